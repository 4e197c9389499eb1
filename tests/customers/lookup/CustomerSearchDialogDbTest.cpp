// The search dialog's controller on a register: the modes the hotel offers, a
// unique key that chooses at once against a name that shows the grid, the last
// used customers the arrow keys walk and the not-wanted warning.

#include "LookupFixture.h"
#include "core/StringFormat.h"
#include "customers/lookup/CustomerSearchResultXX.h"
#include "customers/lookup/CustomerSearchXX.h"
#include "recent/RecentlyUsedObjectTX.h"
#include "settings/HotelSetupTX.h"

namespace vendrix {

namespace {

class CustomerSearchDialogDb : public TLookupTest {};

TEST_F(CustomerSearchDialogDb, OffersTheModesOfTheHotelsSettings)
{
    struct Case {
        const char* Name;
        std::vector<TSetting> On;
        bool BestWesternEnabled;
        std::vector<TCustomerSearchMode> Modes;
    };
    // The lists are compared as vectors, so the order counts as well: own register first, then the
    // directory, the two loyalty modes and the hostel mode.
    const Case cases[] = {
        {"own register only: the group is hidden", {}, true, {csmOrvanta}},
        {"a directory country", {hsEniroSweden}, true, {csmOrvanta, csmEniro}},
        {"loyalty", {hsIsBestWestern}, true, {csmOrvanta, csmBWR, csmBWCorp}},
        {"loyalty turned off by the dialog", {hsIsBestWestern}, false, {csmOrvanta}},
        {"all",
         {hsEniroNorway, hsIsBestWestern, hsIsRidIzavud},
         true,
         {csmOrvanta, csmEniro, csmBWR, csmBWCorp, csmRidIzavud}},
    };
    for (const Case& c : cases) {
        // Settings outlive a case, so all five are switched off before the row's own go on.
        // Otherwise hsEniroSweden from the second row would still add csmEniro to the third.
        for (TSetting setting : {hsEniroDenmark, hsEniroSweden, hsEniroNorway, hsIsBestWestern, hsIsRidIzavud})
            THotelSetupTX::SetSettingBool(setting, false, Hotel());
        for (TSetting setting : c.On)
            THotelSetupTX::SetSettingBool(setting, true, Hotel());
        EXPECT_EQ(TCustomerSearchXX::OfferedModes(c.BestWesternEnabled), c.Modes) << c.Name;
    }
    // The stored value is an index into the offered modes. With 5 modes index 3 exists and is
    // used; with 2 modes only 0 and 1 exist, so 3 falls back to 0.
    THotelSetupTX::SetSettingInt(hsCustomerSearchOptions, 3, Hotel());
    EXPECT_EQ(TCustomerSearchXX::StartModeIndex(5), 3);
    EXPECT_EQ(TCustomerSearchXX::StartModeIndex(2), 0) << "out of range starts on the first";
}

TEST_F(CustomerSearchDialogDb, AUniqueKeyWithOneHitChoosesAtOnceANameShowsTheGrid)
{
    struct Case {
        const char* Name;
        TSearchField Field;
        const char* Text;
        bool GridShown;
        int Chosen;
    };
    // Customer 20 is reached by number, by IATA number and by company name. Each search has a
    // single hit, so it is the field typed, not the number of hits, that decides whether the grid
    // opens.
    const Case cases[] = {
        {"a unique customer number closes at once", sfCustomerNo, "20", false, 20},
        {"a unique IATA number closes at once", sfIATAno, "7001", false, 20},
        {"a last name with one hit shows the grid", sfGuestLastName, "Roomowner", true, 30},
        {"a company with one hit shows the grid", sfCompanyName, "Nordic", true, 20},
    };
    for (const Case& c : cases) {
        TCustomerSearchXX search;
        search.SetText(c.Field, QString::fromUtf8(c.Text));
        bool shown = false;
        // The callback stands in for showing the grid and runs only when the grid is needed, which
        // is what the flag records. It chooses the first row and answers as the grid's window
        // would.
        const TCustomerSearchAnswer answer = search.Search([&shown](TCustomerSearchResultXX& AGrid) {
            shown = true;
            QString refusal;
            return AGrid.Choose(0, refusal) ? mrOk : mrNone;
        });
        EXPECT_EQ(shown, c.GridShown) << c.Name;
        // Both ways end in mrOk with the customer's number, so the caller need not know whether a
        // grid was shown.
        EXPECT_EQ(answer.ModalResult, mrOk) << c.Name;
        EXPECT_EQ(answer.CustomerNumber, c.Chosen) << c.Name;
    }
}

TEST_F(CustomerSearchDialogDb, NothingFoundKeepsTheDialogOpenAndTheGridsAnswerIsTaken)
{
    TCustomerSearchXX search;
    search.SetText(sfGuestLastName, QStringLiteral("Nobody"));
    // The callback would answer mrOk, so the mrNone below shows that a search without hits does
    // not take its result from the grid.
    const TCustomerSearchAnswer none = search.Search([](TCustomerSearchResultXX&) { return int(mrOk); });
    EXPECT_TRUE(none.NotFound);
    EXPECT_EQ(none.ModalResult, mrNone);

    // The same controller goes on after the failed search; typing in the field replaces "Nobody".
    search.SetText(sfGuestLastName, QStringLiteral("Hansen"));
    // Each pair is the grid's answer and what the dialog makes of it. A cancel is passed on and
    // closes the dialog too, while an abort is turned into mrNone, which leaves it open.
    const std::pair<int, int> answers[] = {{mrCancel, mrCancel}, {mrAbort, mrNone}, {mrNone, mrNone}};
    for (const auto& [grid, dialog] : answers)
        EXPECT_EQ(search.Search([grid](TCustomerSearchResultXX&) { return grid; }).ModalResult, dialog) << grid;

    // The room owner's room comes back as its id in the login hotel.
    search.SetText(sfGuestLastName, QStringLiteral("Roomowner"));
    const TCustomerSearchAnswer owner = search.Search([](TCustomerSearchResultXX& AGrid) {
        QString refusal;
        return AGrid.Choose(0, refusal) ? mrOk : mrNone;
    });
    EXPECT_EQ(owner.CustomerName, QStringLiteral("Roomowner Rita")) << "the register's order of a person's names";
    EXPECT_EQ(owner.OwnerHouseNumber, 7);
}

TEST_F(CustomerSearchDialogDb, TheArrowKeysWalkTheLastUsedCustomersOnceEach)
{
    const int user = GetLoginSMX()->UserIDNumber();
    // One moment is shared by the three records, so they lie exactly ten seconds apart however
    // slowly the test runs.
    const QDateTime now = QDateTime::currentDateTime();
    TRecentlyUsedObjectTX::Add(recentCustomers, user, now.addSecs(-30), QStringLiteral("Bo Hansen"), 11, "1", 0);
    TRecentlyUsedObjectTX::Add(recentCustomers, user, now.addSecs(-20), QStringLiteral("Nordic Foods"), 20, "2", 0);
    // Customer 11 is used a second time, with a later time, so three uses must give a list of two.
    TRecentlyUsedObjectTX::Add(recentCustomers, user, now.addSecs(-10), QStringLiteral("Bo Hansen"), 11, "1", 0);
    TCustomerSearchXX search;
    search.LoadLastUsed(user, true);
    ASSERT_EQ(search.LastUsed().size(), 2u) << "each customer once";
    // Keyed by customer number, so the texts are checked without relying on the order of the list.
    QMap<int, QString> shown;
    for (const TLastUsedCustomer& used : search.LastUsed())
        shown.insert(used.CustomerNumber, used.Number + QLatin1Char('|') + used.Name);
    EXPECT_EQ(shown.value(11), TString::FormatCompleteNumber(11, 0, false) + QStringLiteral("|Bo Hansen"));
    EXPECT_EQ(shown.value(20), TString::FormatCompleteNumber(20, 0, false) + QStringLiteral("|Nordic Foods"));
    // Enter with nothing typed picks the highlighted one (the search is disabled).
    EXPECT_FALSE(search.AnyCriterion());
    // With two customers the index stops at both ends and does not wrap: a step back stays on 0, a
    // step forward gives 1, another stays on 1, and a step back returns to 0.
    const int moves[] = {-1, +1, +1, -1};
    const int expected[] = {0, 1, 1, 0};
    for (int i = 0; i < 4; ++i) {
        search.MoveLastUsed(moves[i]);
        EXPECT_EQ(search.LastUsedIndex(), expected[i]) << "move " << i;
    }
}

TEST_F(CustomerSearchDialogDb, ANotWantedCustomerIsWarnedWithTheSettingAndTheFirstNotePage)
{
    THotelSetupTX::SetSetting(hsNotWantedMessage, QStringLiteral("Not welcome here"), Hotel());
    // The hotel's text comes first and the customer's note follows on a line of its own.
    EXPECT_EQ(TCustomerSearchXX::NotWantedText(40), QStringLiteral("Not welcome here\nBroke the lamp"));
    // An empty text means that there is nothing to warn about, both for an ordinary customer and
    // for number 0, where there is no customer.
    EXPECT_TRUE(TCustomerSearchXX::NotWantedText(10).isEmpty());
    EXPECT_TRUE(TCustomerSearchXX::NotWantedText(0).isEmpty());
}

} // namespace

} // namespace vendrix
