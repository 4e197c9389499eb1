// The working list's popup menu without its window: which entries each mode
// shows to users of each access level and under which hotel settings, and the
// separators between them.

#include "frontdesk/multipurpose/MultiPurposeMenu.h"

#include <gtest/gtest.h>

#include <QMap>

namespace vendrix {

namespace {

// Builds the popup menu of each working list mode from plain conditions and compares the entries
// with expected captions, with no window or database behind it. A test starts from WithAccess,
// which answers each question about a right with the same level, switches on the hotel conditions
// it is about and passes them to BuildPopupMenu. The result is a list of entry numbers, which
// Texts turns into captions so that the tables of cases can name entries as the user sees them.
// MenuEntries, by contrast, gives a mode's list before any condition is applied.
TMultiPurposeMenuConditions WithAccess(TAccessLevel ALevel)
{
    TMultiPurposeMenuConditions c;
    c.Access = [ALevel](int) { return ALevel; };
    return c;
}

// Keeps the order and the ampersands of the captions, and a separator becomes "-". Expected texts
// must therefore be written with their ampersand, as in "Cop&y".
QStringList Texts(const QList<int>& AEntries)
{
    QStringList texts;
    for (const int index : AEntries)
        texts << TMultiPurposeKL::MenuText(index);
    return texts;
}

// The modes that have a menu. A new mode with entries has to be added here to be covered by the
// separator test.
const TMultiPurposeFunctionMode kModes[] = {mpfmArrival, mpfmInhouse,  mpfmDeparture, mpfmAllocate,
                                            mpfmCheckIn, mpfmCheckOut, mpfmGroup};

} // namespace

TEST(MultiPurposeMenu, EachModeListsItsEntriesInOrder)
{
    // The sizes of the lists before rights and settings thin them out. Adding or removing an entry
    // of a mode means changing its number here.
    const QMap<TMultiPurposeFunctionMode, int> counts = {{mpfmArrival, 46},  {mpfmInhouse, 50}, {mpfmDeparture, 45},
                                                         {mpfmAllocate, 23}, {mpfmCheckIn, 26}, {mpfmCheckOut, 24},
                                                         {mpfmGroup, 22}};
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        EXPECT_EQ(TMultiPurposeKL::MenuEntries(it.key()).size(), it.value()) << int(it.key());
    // Modes without a menu give an empty list and not an error.
    EXPECT_TRUE(TMultiPurposeKL::MenuEntries(mpfmNotAssigned).isEmpty());
    EXPECT_TRUE(TMultiPurposeKL::MenuEntries(mpfmUnhandledArrivals).isEmpty());
    // Numbers outside the table give an empty text: 0 lies below the first entry, and 51 just
    // above the last, "Print tickets" at 50.
    EXPECT_EQ(TMultiPurposeKL::MenuText(0), QString());
    EXPECT_EQ(TMultiPurposeKL::MenuText(49), QStringLiteral("Precharge"));
    EXPECT_EQ(TMultiPurposeKL::MenuText(50), QStringLiteral("Print tickets"));
    EXPECT_EQ(TMultiPurposeKL::MenuText(51), QString());
    // The guests' tickets follow their cards in the lists of guests who come and stay.
    for (const TMultiPurposeFunctionMode mode : {mpfmArrival, mpfmInhouse, mpfmCheckIn}) {
        const QList<int> entries = TMultiPurposeKL::MenuEntries(mode);
        // If both entries were missing, indexOf would give -1 for each and -1 would be compared
        // with 0, so the check fails then as well.
        EXPECT_EQ(entries.indexOf(mpmPrintTickets), entries.indexOf(mpmSwipeCard) + 1) << int(mode);
    }

    const QList<int> arrival = BuildPopupMenu(mpfmArrival, WithAccess(alReadWrite));
    // Stops before the first three entries are taken, so a menu that is too short is reported as
    // such.
    ASSERT_GE(arrival.size(), 3);
    EXPECT_EQ(Texts(arrival.mid(0, 3)),
              (QStringList{QStringLiteral("Check-&In"), QStringLiteral("Precharge"), QStringLiteral("-")}));
}

TEST(MultiPurposeMenu, AnEntryNeedsItsRightAndItsOwnRule)
{
    // Each row changes one thing against a neighbour. "Check-&Out", for example, is absent with
    // full rights alone, present once VendrixDisabled is set, and absent again when the level
    // drops to read-only.
    const struct {
        TMultiPurposeFunctionMode Mode;
        TAccessLevel Level;
        bool VendrixDisabled;
        const char* Entry;
        bool Shown;
    } cases[] = {
        // Read-only users keep what changes no stay.
        {mpfmInhouse, alReadOnly, false, "Cop&y", true},
        {mpfmInhouse, alReadOnly, false, "&Change", true},
        {mpfmInhouse, alReadOnly, false, "C&ancel/Rebook", false},
        {mpfmArrival, alReadOnly, false, "Check-&In", false},
        {mpfmInhouse, alReadOnly, false, "Letter", false},
        {mpfmInhouse, alReadOnly, false, "Undo CheckIn", false},
        {mpfmInhouse, alReadOnly, false, "Check-In Camping card", false},
        {mpfmInhouse, alReadOnly, false, "Open PayTV", true},
        {mpfmInhouse, alReadWrite, false, "Letter", true},
        {mpfmArrival, alReadWrite, false, "Check-&In", true},
        // The entries that show whatever the settings still need the right.
        {mpfmInhouse, alNoAccess, false, "Open PayTV", false},
        {mpfmCheckOut, alNoAccess, false, "Swipe card", false},
        {mpfmCheckOut, alReadWrite, false, "Swipe card", true},
        {mpfmCheckOut, alReadWrite, false, "Close PayTV", true},
        {mpfmCheckOut, alNoAccess, false, "&Change", false},
        // Check-out: the disabled till and the right, both.
        {mpfmCheckOut, alReadWrite, false, "Check-&Out", false},
        {mpfmCheckOut, alReadWrite, true, "Check-&Out", true},
        {mpfmCheckOut, alReadOnly, true, "Check-&Out", false},
        {mpfmCheckOut, alNoAccess, true, "Check-&Out", false},
        {mpfmCheckOut, alReadWrite, false, "Open Reservation", true},
        {mpfmInhouse, alReadWrite, false, "Open Reservation", false},
    };
    for (const auto& c : cases) {
        // Built afresh for each case, so nothing carries over. Conditions not named in the table
        // keep their defaults.
        TMultiPurposeMenuConditions conditions = WithAccess(c.Level);
        conditions.VendrixDisabled = c.VendrixDisabled;
        // The caption is compared exactly. A misspelt one is not found, which would let a row that
        // expects absence pass without testing anything, so copy captions from the menu's own
        // table.
        EXPECT_EQ(Texts(BuildPopupMenu(c.Mode, conditions)).contains(QLatin1String(c.Entry)), c.Shown)
            << c.Entry << " mode " << int(c.Mode) << " level " << int(c.Level);
    }
}

TEST(MultiPurposeMenu, TheKeyEntriesFollowTheKeySystemAndTheLibrary)
{
    // System 1 with the library brings the Roger entries, and without it only the queue flush
    // stays. System 2 has the pin code and the copy of a key instead, and system 0 has none of
    // them.
    const struct {
        int KeySystem;
        bool Library;
        QStringList Shown;
        QStringList Absent;
    } cases[] = {
        {1,
         true,
         {QStringLiteral("&Make new key"), QStringLiteral("Remove Key"), QStringLiteral("Deactivate Key"),
          QStringLiteral("Activate Key"), QStringLiteral("List Key"), QStringLiteral("Flush Roger Key queue")},
         {QStringLiteral("Copy of current key"), QStringLiteral("Send new pin code")}},
        {1,
         false,
         {QStringLiteral("Flush Roger Key queue")},
         {QStringLiteral("&Make new key"), QStringLiteral("Remove Key"), QStringLiteral("List Key")}},
        {2,
         true,
         {QStringLiteral("Send new pin code"), QStringLiteral("Copy of current key"), QStringLiteral("&Make new key")},
         {QStringLiteral("Remove Key"), QStringLiteral("Flush Roger Key queue")}},
        {0,
         false,
         {},
         {QStringLiteral("Send new pin code"), QStringLiteral("&Make new key"), QStringLiteral("Copy of current key")}},
    };
    for (const auto& c : cases) {
        TMultiPurposeMenuConditions conditions = WithAccess(alReadWrite);
        conditions.KeySystem = c.KeySystem;
        conditions.KeyCardLibrary = c.Library;
        // The in-house menu serves all cases, so the differences come from the key system and the
        // library alone.
        const QStringList shown = Texts(BuildPopupMenu(mpfmInhouse, conditions));
        // Both lists are checked against the same menu: Shown alone would not notice an entry that
        // appears under the wrong system.
        for (const QString& entry : c.Shown)
            EXPECT_TRUE(shown.contains(entry)) << entry.toStdString() << " system " << c.KeySystem;
        for (const QString& entry : c.Absent)
            EXPECT_FALSE(shown.contains(entry)) << entry.toStdString() << " system " << c.KeySystem;
    }
}

// The till's Rooms list offers the guests' key list and card management as the
// front desk's lists do: each only with its own rule and the right.
TEST(MultiPurposeMenu, TheRoomsListOffersTheKeyListAndCardManagementByTheirRules)
{
    // "Manage card(s)" depends on the card type even with key system 0, while "List Key" needs
    // both system 1 and the library: system 2 with the library does not show it.
    const struct {
        TAccessLevel Level;
        int KeySystem;
        bool Library;
        bool CardType;
        const char* Entry;
        bool Shown;
    } cases[] = {
        {alReadWrite, 0, false, true, "Manage card(s)", true},
        {alReadWrite, 0, false, false, "Manage card(s)", false},
        {alNoAccess, 0, false, true, "Manage card(s)", false},
        {alReadWrite, 1, true, false, "List Key", true},
        {alReadWrite, 1, false, false, "List Key", false},
        {alReadWrite, 2, true, false, "List Key", false},
        {alNoAccess, 1, true, false, "List Key", false},
        // The Roger keys of the front desk's other lists stay theirs.
        {alReadWrite, 1, true, false, "Remove Key", false},
    };
    for (const auto& c : cases) {
        TMultiPurposeMenuConditions conditions = WithAccess(c.Level);
        conditions.KeySystem = c.KeySystem;
        conditions.KeyCardLibrary = c.Library;
        // Set separately from the key system, so a case can offer cards without keys or keys
        // without cards.
        conditions.CardTypeEnabled = c.CardType;
        EXPECT_EQ(Texts(BuildPopupMenu(mpfmCheckOut, conditions)).contains(QLatin1String(c.Entry)), c.Shown)
            << c.Entry << " level " << int(c.Level) << " system " << c.KeySystem;
    }
}

TEST(MultiPurposeMenu, TheInterfaceEntriesFollowTheAdvancedDialog)
{
    TMultiPurposeMenuConditions plain = WithAccess(alReadWrite);
    // Stays on in the copy made below, so when "Open telephone" disappears there, the advanced
    // dialog is the cause.
    plain.TelephoneOpenClose = true;
    QStringList shown = Texts(BuildPopupMenu(mpfmInhouse, plain));
    EXPECT_TRUE(shown.contains(QStringLiteral("Open telephone")));
    EXPECT_TRUE(shown.contains(QStringLiteral("Open/Close"))) << "without the advanced dialog the right decides";

    // A copy, so the two sets of conditions differ only in what is set from here on.
    TMultiPurposeMenuConditions advanced = plain;
    advanced.AdvancedInterfaceDialog = true;
    shown = Texts(BuildPopupMenu(mpfmInhouse, advanced));
    EXPECT_FALSE(shown.contains(QStringLiteral("Open telephone")));
    EXPECT_FALSE(shown.contains(QStringLiteral("Open/Close"))) << "the interface offers no choice dialog";
    // With the advanced dialog on, this flag decides about "Open/Close": absent without it, back
    // with it.
    advanced.InterfaceChoice = true;
    EXPECT_TRUE(Texts(BuildPopupMenu(mpfmInhouse, advanced)).contains(QStringLiteral("Open/Close")));
}

TEST(MultiPurposeMenu, SeparatorsNeverLeadFollowOneAnotherOrClose)
{
    // Seven modes, three levels and two sets of conditions make 42 menus. Thinning out entries is
    // what could leave a separator at an edge or beside another, so both sparse and full menus are
    // tried.
    for (const TMultiPurposeFunctionMode mode : kModes)
        for (const TAccessLevel level : {alReadWrite, alReadOnly, alNoAccess})
            for (const bool everything : {false, true}) {
                TMultiPurposeMenuConditions c = WithAccess(level);
                if (everything) {
                    c.VendrixDisabled = c.KeyCardLibrary = c.PayTVMessages = c.TelephoneOpenClose = true;
                    c.TableBooking = c.CardTypeEnabled = c.InternetAccess = c.TabletRegistration = true;
                    // Key system 1 is the one that adds the most key entries in the in-house menu.
                    // The advanced interface dialog is left off, since it would take "Open
                    // telephone" away.
                    c.KeySystem = 1;
                }
                const QList<int> entries = BuildPopupMenu(mode, c);
                // Names the failing menu as mode/level. It is called only when a check needs its
                // message.
                const auto trace = [&] {
                    return QString::number(int(mode)) + QLatin1Char('/') + QString::number(level);
                };
                // A menu left without entries has no first or last one to look at, and first()
                // must not be called on an empty list.
                if (entries.isEmpty())
                    continue;
                EXPECT_NE(entries.first(), int(mpmSeparator)) << trace().toStdString();
                EXPECT_NE(entries.last(), int(mpmSeparator)) << trace().toStdString();
                // Starts at the second entry because each one is compared with the one before it.
                for (int i = 1; i < entries.size(); ++i)
                    EXPECT_FALSE(entries[i] == mpmSeparator && entries[i - 1] == mpmSeparator)
                        << trace().toStdString() << " at " << i;
            }
    // With no right only what needs none shows: nothing but separators would be left.
    EXPECT_TRUE(BuildPopupMenu(mpfmGroup, WithAccess(alNoAccess)).isEmpty());
}

} // namespace vendrix
