// The customer card as it opens: an unknown customer, a new one that is closed
// again, the lease that keeps a second card (here or in another till) read-only,
// what the header shows and which pages and controls a customer gets.

#include "CustomerDbFixture.h"
#include "core/StringFormat.h"
#include "core/TextCipher.h"
#include "customers/locks/LockedCustomersFX.h"
#include "customers/card/CustomerCardXX.h"
#include "settings/SettingList.h"
#include "settings/HotelSetupTX.h"
#include "customers/geography/CountryFX.h"
#include "data/sets/BaseQuery.h"
#include "session/LeaseService.h"
#include "settings/SettingsTable.h"
#include "support/RecordingPrompter.h"

// Must stand before the include, so that the macro already names the customer peer while the
// header is read. The TLockPeer objects below then answer for customers.
#define RESERVATION_LOCK_PEER CUSTOMER_LOCK_PEER
#include "ReservationLockPeer.h"

#include <QSqlQuery>
#include <memory>

namespace vendrix {

namespace {

class CustomerCard : public TCustomerDbTest {
protected:
    void SetUp() override
    {
        TCustomerDbTest::SetUp();
        TLeaseService::SetTimes({});
        TDialog::SetPrompter(&Prompter);
        // Customer 500 is a guest whose stored name starts with # and whose title is the text 3;
        // customer 600 is a sales channel with a hotel number. The tests on names, titles and the
        // chain hotel rule depend on these values.
        db.Exec("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, LastName, FirstName, GenderTitle,"
                " MarkAsDeleted) VALUES (500, 1, '#Berg', 'Anna', '3', 0)");
        db.Exec("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, LastName, HotelNumber, MarkAsDeleted)"
                " VALUES (600, 7, 'Harbour Hotel', 4, 0)");
    }
    void TearDown() override
    {
        // Releases what a test that stopped half-way may still hold. The prompter is a member of
        // the fixture, so the static pointer to it must be cleared before it goes.
        TLockedCustomersFX::Unlock(500);
        TLockedCustomersFX::Unlock(600);
        TDialog::SetPrompter(nullptr);
        TCustomerDbTest::TearDown();
    }
    // Returns the card unopened, so that a test can still set presets, the type and single
    // settings, which have to be in place before Open. Giving it Settings keeps Open from taking
    // the stored ones. SetInitialized is left to the test, and without it no edit counts. The
    // caller owns the card, and destroying it also gives up its lease.
    std::unique_ptr<TCustomerCardXX> Card(int ACustomer, TAccessLevel AAccess = alReadWrite, TUserGroup AGroup = ugUser)
    {
        auto card = std::make_unique<TCustomerCardXX>();
        card->CustomerNumber = ACustomer;
        card->AccessLevel = AAccess;
        card->User = TCardUser{301, QStringLiteral("Clerk"), AGroup, false, 0};
        card->Settings = TCardSettings{};
        return card;
    }
    // Counts the rows of all customers, so 0 means that no card at all holds a lease.
    int LockRows() { return Scalar("SELECT COUNT(*) FROM LockedCustomers"); }
    TRecordingPrompter Prompter;
};

} // namespace

TEST_F(CustomerCard, AnUnknownCustomerClosesTheCardAndLeavesNoLease)
{
    auto card = Card(4711);
    EXPECT_FALSE(card->Open());
    EXPECT_EQ(Prompter.Messages, QStringList{"Customer not found"});
    EXPECT_FALSE(card->Locked());
    // A failed Open must leave neither the customer's lock row nor a row in the general lock
    // table, as no later close would clear them.
    EXPECT_EQ(LockRows(), 0);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ObjectLocks"), 0);
}

TEST_F(CustomerCard, ANewCustomerClosedOrDestroyedWritesNothing)
{
    const int customers = Scalar("SELECT COUNT(*) FROM Customer");
    // The first round cancels the card and then destroys it; the second destroys it without a
    // Cancel. Neither way may write.
    for (const bool cancel : {true, false}) {
        auto card = Card(0);
        card->NewCustomer = true;
        card->CustomerType = ctCompany;
        card->Presets.LastName = QStringLiteral("#Nordic Tools");
        card->Presets.FirstName = QStringLiteral("Per");
        ASSERT_TRUE(card->Open());
        EXPECT_FALSE(card->ReadOnly()) << "a new customer's card is never read-only by locks";
        EXPECT_FALSE(card->Locked());
        // Presets go through the same clean-up as stored names, so the leading # is dropped here
        // too.
        EXPECT_EQ(card->Header().LastName, QStringLiteral("Nordic Tools"));
        EXPECT_EQ(card->Header().FirstName, QString()) << "a company keeps no first name";
        card->SetInitialized();
        card->Edit(QStringLiteral("edtPhone"), QStringLiteral("555"));
        EXPECT_TRUE(card->SomethingChange());
        // Taken after Open and Edit, whose own statements do not matter here. Equality afterwards
        // means that closing ran no statement whatever, not even a query, although the card has an
        // unsaved edit.
        const quint64 before = TBaseQuery::StatementsRun();
        if (cancel) {
            card->Cancel();
            EXPECT_EQ(card->CloseCode(), cccCancelled);
        }
        card.reset();
        EXPECT_EQ(TBaseQuery::StatementsRun(), before) << (cancel ? "closed" : "destroyed");
    }
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Customer"), customers);
    EXPECT_EQ(LockRows(), 0);
}

TEST_F(CustomerCard, CardLockDecidesEditableOrReadOnly)
{
    // An editable card holds the lease and a read-only one does not, so ReadOnly and Locked are
    // opposites in each case. Under the Swedish rule customer 600 is read-only for an ordinary
    // user, but a supervisor may edit it; guest 500 is not touched by the rule.
    const struct {
        const char* Case;
        int Customer;
        TAccessLevel Access;
        TUserGroup Group;
        bool Sweden;
        bool ReadOnly;
        bool Locked;
        QStringList Messages;
    } cases[] = {
        {"read-write access", 500, alReadWrite, ugUser, false, false, true, {}},
        {"read-only access",
         500,
         alReadOnly,
         ugUser,
         false,
         true,
         false,
         {"Your Access to this Customer is Read-Only"}},
        {"no access opens read-only",
         500,
         alNoAccess,
         ugUser,
         false,
         true,
         false,
         {"Your Access to this Customer is Read-Only"}},
        {"a chain hotel under the Swedish rule",
         600,
         alReadWrite,
         ugUser,
         true,
         true,
         false,
         {"Your Access to this Customer is Read-Only"}},
        {"a chain hotel, Swedish rule, supervisor", 600, alReadWrite, ugSupervisor, true, false, true, {}},
        {"a chain hotel without the rule", 600, alReadWrite, ugUser, false, false, true, {}},
        {"a guest under the Swedish rule", 500, alReadWrite, ugUser, true, false, true, {}},
    };
    for (const auto& c : cases) {
        Prompter.Messages.clear();
        auto card = Card(c.Customer, c.Access, c.Group);
        // Set between construction and Open, because Open decides about access and lease.
        card->Settings->FiscalPrinterSweden = c.Sweden;
        ASSERT_TRUE(card->Open()) << c.Case;
        EXPECT_EQ(card->ReadOnly(), c.ReadOnly) << c.Case;
        EXPECT_EQ(card->Locked(), c.Locked) << c.Case;
        EXPECT_EQ(LockRows(), c.Locked ? 1 : 0) << c.Case;
        EXPECT_EQ(Prompter.Messages, c.Messages) << c.Case;
        // These cards were given read-write access and a rule took it away. The card must then
        // lower its own AccessLevel, so that code asking for the level agrees with ReadOnly.
        if (c.ReadOnly && c.Access == alReadWrite) {
            EXPECT_EQ(card->AccessLevel, alReadOnly) << c.Case;
        }
        // Destroys the card without a Cancel, which must release the lease just the same;
        // otherwise the next case for this customer would be refused.
        card.reset();
        EXPECT_EQ(LockRows(), 0) << c.Case << ": the lease goes with the card";
    }
}

TEST_F(CustomerCard, CardLockASecondCardOfTheSameTillIsReadOnly)
{
    auto first = Card(500);
    ASSERT_TRUE(first->Open());
    ASSERT_TRUE(first->Locked());
    // The first card is still open here. The lease is bound to the card that took it and not just
    // to the till or the clerk, so the same user is refused as well and the message says
    // "Yourself".
    auto second = Card(500);
    ASSERT_TRUE(second->Open());
    EXPECT_TRUE(second->ReadOnly());
    ASSERT_EQ(Prompter.Messages.size(), 1);
    EXPECT_TRUE(Prompter.Messages[0].startsWith("Customer number 500 is locked by Username Clerk (Yourself) on "));
    // Both cards stand for the same customer in the same process, and HeldHere asks by customer
    // number. If the second card released without having locked, it would free the first card's
    // lease.
    second->Cancel();
    EXPECT_TRUE(TLockedCustomersFX::HeldHere(500)) << "the read-only card let nothing go";
    first->Cancel();
    EXPECT_FALSE(TLockedCustomersFX::HeldHere(500));
}

TEST_F(CustomerCard, CardLockAgainstAnotherTill)
{
    {
        // The other till holds the customer: the card is read-only and names it.
        TLockPeer other(db.ConnectionString(), 302);
        // The peer answers "1" when it gets the lease, and "0 " followed by the message when it is
        // refused.
        ASSERT_EQ(other.Ask("lock 500"), "1");
        auto card = Card(500);
        ASSERT_TRUE(card->Open());
        EXPECT_TRUE(card->ReadOnly());
        EXPECT_FALSE(card->Locked());
        ASSERT_EQ(Prompter.Messages.size(), 1);
        EXPECT_TRUE(Prompter.Messages[0].startsWith("Customer number 500 is locked by Username TILL-302 on "))
            << Prompter.Messages[0].toStdString();
        EXPECT_TRUE(Prompter.Messages[0].endsWith("Consequently this instance is readonly"));

        // Killed, the other till's lease is taken over by the next card.
        other.Kill();
        Prompter.Messages.clear();
        auto next = Card(500);
        ASSERT_TRUE(next->Open());
        EXPECT_FALSE(next->ReadOnly());
        EXPECT_TRUE(next->Locked());
        EXPECT_TRUE(Prompter.Messages.isEmpty());
    }
    // This card holds the customer; closing it frees it for the other till.
    TLockPeer other(db.ConnectionString(), 302);
    auto card = Card(500);
    ASSERT_TRUE(card->Open());
    ASSERT_TRUE(card->Locked());
    // The refusal names the clerk without "(Yourself)", since the question comes from another
    // till.
    EXPECT_TRUE(other.Ask("lock 500").startsWith("0 Customer number 500 is locked by Username Clerk on "));
    card->Cancel();
    EXPECT_EQ(other.Ask("lock 500"), "1");
    // This lease belongs to the peer, so the peer gives it back itself.
    EXPECT_EQ(other.Ask("unlock 500"), "ok");
}

TEST_F(CustomerCard, CardLoadingShowsTheRowAndMarksNothing)
{
    db.Exec("UPDATE Customer SET Address1 = 'Main Street 1', ZipCodeOverwrite = '2100', CityOverwrite = 'Lund',"
            " PhoneNumber = '1234', ExternDebitorNumber = 0, NotWanted = 1 WHERE CustomerNumber = 500");
    auto card = Card(500);
    ASSERT_TRUE(card->Open());
    // A reference into the card, valid only while the card lives.
    const TCardHeader& h = card->Header();
    EXPECT_EQ(h.LastName, QStringLiteral("Berg")) << "the leading # is dropped";
    EXPECT_EQ(h.FirstName, QStringLiteral("Anna"));
    // The header keeps the title as an index into GenderTitles; the stored text 3 becomes index 3,
    // "Mr.".
    EXPECT_EQ(TCustomerCardXX::GenderTitles().value(h.GenderTitle), QStringLiteral("Mr."));
    EXPECT_EQ(h.Address1, QStringLiteral("Main Street 1"));
    EXPECT_EQ(h.ZipCode, QStringLiteral("2100"));
    EXPECT_EQ(h.City, QStringLiteral("Lund"));
    EXPECT_EQ(h.Phone, QStringLiteral("1234"));
    EXPECT_EQ(h.ExternDebitor, QString()) << "a debtor number of 0 shows nothing";
    EXPECT_TRUE(h.NotWanted);
    EXPECT_EQ(card->Caption(), QStringLiteral("Customer Anna Berg  [%1]").arg(TString::FormatReferenceNumber(500)));

    // Loading is no edit; edits count once the card is initialised.
    EXPECT_FALSE(card->SomethingChange());
    // Before SetInitialized both an edit and an explicit SetSomethingChange(true) are ignored, and
    // the edit is not recorded either. This is what keeps filling the controls while loading from
    // counting as the user's change.
    card->Edit(QStringLiteral("edtLastName"), QStringLiteral("Lund"));
    card->SetSomethingChange(true);
    EXPECT_FALSE(card->SomethingChange());
    EXPECT_TRUE(card->Changes().IsEmpty());
    card->SetInitialized();
    // The same edit as above now counts and is kept under the control's name.
    card->Edit(QStringLiteral("edtLastName"), QStringLiteral("Lund"));
    EXPECT_TRUE(card->SomethingChange());
    EXPECT_EQ(card->Changes().Value(QStringLiteral("edtLastName")), QStringLiteral("Lund"));
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Customer WHERE LastName = '#Berg'"), 1) << "nothing written";
}

TEST_F(CustomerCard, CardLoadingGenderTitlesNamesAndCards)
{
    // Enciphered with the current key, as a stored card number is. Nobody is signed in during the
    // test, so the card must show the mask and not the number.
    const QString enciphered = EncryptText(QStringLiteral("4000123412341234"), TCipherKeys::Installed().Current);
    // Index 0 is a real title, "Hr.", so a missing title must not be read as 0. Text that is no
    // number counts as 1, "Fru", while 9 lies past the list and shows nothing.
    const struct {
        const char* Case;
        QString GenderTitle;
        QString LastName;
        QString MemberCard;
        bool CardIsAltResNo;
        QString ShowsTitle;
        QString ShowsName;
        QString ShowsCard;
    } cases[] = {
        {"a numeric title", "3", "Berg", "", false, "Mr.", "Berg", ""},
        {"a text title counts as 1", "Dr", "Berg", "", false, "Fru", "Berg", ""},
        {"no title", "", "Berg", "", false, "", "Berg", ""},
        {"a title outside the seven", "9", "Berg", "", false, "", "Berg", ""},
        {"an ampersand in the name", "0", "Berg & Co", "", false, "Hr.", "Berg & Co", ""},
        {"a card nobody signed in may see", "0", "Berg", enciphered, false, "Hr.", "Berg", TSettingsTable::MaskText},
        {"a card that is an alternative number", "0", "Berg", "AB-77", true, "Hr.", "Berg", "AB-77"},
    };
    for (const auto& c : cases) {
        // The values are bound as parameters, so names and enciphered text need no quoting.
        TSqlParams values;
        values.Set(QStringLiteral("title"), c.GenderTitle);
        values.Set(QStringLiteral("name"), c.LastName);
        values.Set(QStringLiteral("card"), c.MemberCard);
        db.Exec("UPDATE Customer SET GenderTitle = :title, LastName = :name, MemberCardNumber = :card"
                " WHERE CustomerNumber = 500",
                values);
        THotelSetupTX::SetSettingBool(hsMapMemberCardToAltResNo, c.CardIsAltResNo, 0);
        // Opened read-only, so no lease is taken and the cases do not depend on one another's
        // locks.
        auto card = Card(500, alReadOnly);
        ASSERT_TRUE(card->Open()) << c.Case;
        EXPECT_EQ(TCustomerCardXX::GenderTitles().value(card->Header().GenderTitle), c.ShowsTitle) << c.Case;
        EXPECT_EQ(card->Header().LastName, c.ShowsName) << c.Case;
        EXPECT_EQ(card->Header().MemberCard, c.ShowsCard) << c.Case;
        // A single ampersand in a caption marks a shortcut key, so the caption doubles it while
        // the header keeps the name as stored. "Berg & Co" has one & and its caption must have one
        // &&.
        EXPECT_EQ(card->Caption().count(QStringLiteral("&&")), c.LastName.count(QLatin1Char('&'))) << c.Case;
    }
}

TEST_F(CustomerCard, CardLoadingANewCustomerGetsTheInstallationsDefaults)
{
    // Only countries not yet in the table are added, so a database that has them already keeps its
    // own rows.
    for (const auto& [number, code] : {std::pair{45, "DK"}, std::pair{46, "S"}, std::pair{47, "N"}})
        if (Scalar(QStringLiteral("SELECT COUNT(*) FROM Countries WHERE CountryNumber = %1").arg(number)) == 0)
            db.Exec(QStringLiteral("INSERT INTO Countries (CountryNumber, CountryCode, CountryName, CountryGroupNumber,"
                                   " MarkAsDeleted) VALUES (%1, '%2', 'Land %2', 0, 0)")
                        .arg(number)
                        .arg(QLatin1String(code)));
    // These lists are shared and may have been loaded before the rows above were inserted. Closing
    // and opening them makes them read the table again.
    for (TCountryFX* list : {&TCountryFX::Shared(), &TCountryFX::SharedActive()}) {
        list->Close();
        list->Open();
    }
    // Worked out from the table, since the lowest number depends on which countries the database
    // holds.
    const int first = Scalar("SELECT MIN(CountryNumber) FROM Countries WHERE MarkAsDeleted = 0");
    const struct {
        const char* Case;
        const char* CountrySetting; // hsCountryCode: a country number
        const char* PresetCode;
        int PresetPOS;
        const char* POSSetting;
        int Country;
        int POS;
    } cases[] = {
        {"no installation country: DK", "0", "", 0, "-1", 45, -1},
        {"the installation's country number", "46", "", 0, "3", 46, 3},
        {"an unknown installation country: DK", "999", "", 0, "-1", 45, -1},
        {"a preset code wins", "46", "N", 7, "3", 47, 7},
        {"an unknown preset code: the first country", "46", "XX", 0, "-1", first, -1},
    };
    for (const auto& c : cases) {
        THotelSetupTX::SetSetting(hsCountryCode, QString::fromLatin1(c.CountrySetting), 0);
        THotelSetupTX::SetSetting(hsDefaultPOS, QString::fromLatin1(c.POSSetting), 0);
        // Without this the card could still see the previous case's settings.
        THotelSetupTX::CacheClear(true);
        auto card = Card(0);
        card->NewCustomer = true;
        card->CustomerType = ctGuest;
        card->Presets.CountryCode = QString::fromLatin1(c.PresetCode);
        card->Presets.PointOfSale = c.PresetPOS;
        ASSERT_TRUE(card->Open()) << c.Case;
        EXPECT_EQ(card->Header().CountryNumber, c.Country) << c.Case;
        const TCardInput in = card->InputAsLoaded();
        EXPECT_EQ(in.Salesman, 301) << c.Case << ": the clerk is the salesman";
        EXPECT_EQ(in.PointOfSale, c.POS) << c.Case;
        // Defaults filled in by the card are not the user's edits, so an untouched new card can be
        // closed as unchanged.
        EXPECT_FALSE(card->SomethingChange()) << c.Case;
        card->Cancel();
    }
    // Puts neutral values back and clears the cache, so that the last case's settings do not reach
    // the next test.
    THotelSetupTX::SetSetting(hsCountryCode, QStringLiteral("0"), 0);
    THotelSetupTX::SetSetting(hsDefaultPOS, QStringLiteral("-1"), 0);
    THotelSetupTX::CacheClear(true);
}

TEST_F(CustomerCard, CardLoadingANewCustomerTakesThePresetClassificationElseTheInstallationsDefault)
{
    // A preset of 0 means none and a setting of -1 means no default, in which case the input holds
    // -1. With preset 6 and setting 4 the result is 6.
    const struct {
        const char* Case;
        int Preset; // the same for segment, purpose and guest type
        const char* Setting;
        int Expected;
    } cases[] = {
        {"no preset, no default", 0, "-1", -1},
        {"the installation's defaults", 0, "4", 4},
        {"a preset wins", 6, "4", 6},
    };
    for (const auto& c : cases) {
        for (TSetting setting : {hsDefaultSegment, hsDefaultPurpose, hsDefaultGuestType})
            THotelSetupTX::SetSetting(setting, QString::fromLatin1(c.Setting), 0);
        THotelSetupTX::CacheClear(true);
        auto card = Card(0);
        card->NewCustomer = true;
        card->CustomerType = ctGuest;
        // One value serves all three fields, so a case covers the same rule for each of them.
        card->Presets.Segment = card->Presets.Purpose = card->Presets.GuestType = c.Preset;
        ASSERT_TRUE(card->Open()) << c.Case;
        const TCardInput in = card->InputAsLoaded();
        EXPECT_EQ(in.Segment, c.Expected) << c.Case;
        EXPECT_EQ(in.Purpose, c.Expected) << c.Case;
        EXPECT_EQ(in.GuestType, c.Expected) << c.Case;
        EXPECT_FALSE(card->SomethingChange()) << c.Case;
        card->Cancel();
    }
    // All three settings go back to -1, followed by the cache, for the same reason as in the test
    // before.
    for (TSetting setting : {hsDefaultSegment, hsDefaultPurpose, hsDefaultGuestType})
        THotelSetupTX::SetSetting(setting, QStringLiteral("-1"), 0);
    THotelSetupTX::CacheClear(true);
}

TEST_F(CustomerCard, CardLoadingTellsOnlyWhetherAnOnlinePasswordIsSet)
{
    THotelSetupTX::SetSettingBool(hsEnableInetLogin, true, 0);
    // The stored password is a hash. The header passes on the login, but of the password only a
    // flag saying that there is one.
    db.Exec("INSERT INTO InetCustomer (CustomerNumber, Customerlogin, CustomerPassword)"
            " VALUES (500, 'anna', 'sha256$x$y')");
    auto card = Card(500);
    ASSERT_TRUE(card->Open());
    EXPECT_EQ(card->Header().OnlineLogin, QStringLiteral("anna"));
    EXPECT_TRUE(card->Header().OnlinePasswordSet);
}

TEST_F(CustomerCard, CardVisibilityByTypeAndSettings)
{
    db.Exec("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, LastName, MarkAsDeleted)"
            " VALUES (700, 8, 'Holm', 0), (800, 2, 'Nordic Tools', 0)");
    using TTabs = std::vector<TCardTab>;
    // Shown and Hidden name only the pages that tell the types apart; a page in neither list is
    // not checked. The last two cases use the same customer and differ in the OTA setting alone:
    // its page appears, yet the card still opens on the agreements.
    const struct {
        const char* Case;
        int Customer;
        bool OTA;
        TTabs Shown;
        TTabs Hidden;
        TCardTab First;
    } cases[] = {
        {"a guest",
         500,
         false,
         {ctbAgreementsGuest, ctbProducts, ctbLinks, ctbGDPR, ctbOrderBook},
         {ctbAgreements, ctbContacts, ctbOTA, ctbPreferences},
         ctbAgreementsGuest},
        {"a contact person",
         700,
         false,
         {ctbLinks, ctbNotes},
         {ctbAgreementsGuest, ctbAgreements, ctbProducts, ctbContacts},
         ctbLinks},
        {"a company",
         800,
         false,
         {ctbAgreements, ctbProducts, ctbContacts, ctbLinks},
         {ctbAgreementsGuest},
         ctbAgreements},
        {"a sales channel", 600, false, {ctbAgreements, ctbOnline}, {ctbLinks, ctbGDPR, ctbOTA}, ctbAgreements},
        {"a sales channel with the channel link", 600, true, {ctbOTA}, {ctbLinks}, ctbAgreements},
    };
    for (const auto& c : cases) {
        // Read-only access takes no lease, which leaves customer 600 free to be opened again
        // below.
        auto card = Card(c.Customer, alReadOnly);
        card->Settings->OTAEnabled = c.OTA;
        ASSERT_TRUE(card->Open()) << c.Case;
        const TCardVisibility& v = card->Visibility();
        for (TCardTab tab : c.Shown)
            EXPECT_TRUE(v.Tab(tab)) << c.Case << ": page " << int(tab);
        for (TCardTab tab : c.Hidden)
            EXPECT_FALSE(v.Tab(tab)) << c.Case << ": page " << int(tab);
        EXPECT_EQ(card->FirstTab(), c.First) << c.Case;
        EXPECT_FALSE(v.Shown(ccoHotelCombo)) << c.Case << ": one hotel never shows the hotel choice";
    }

    // The header of a sales channel and of a guest.
    auto channel = Card(600, alReadOnly);
    ASSERT_TRUE(channel->Open());
    // Refers to the channel's own visibility, so the channel must stay alive for the checks that
    // follow.
    const TCardVisibility& sc = channel->Visibility();
    EXPECT_TRUE(sc.Shown(ccoHotelNumber));
    EXPECT_FALSE(sc.Enabled(ccoHotelNumber)) << "only a new sales channel under a master login";
    EXPECT_TRUE(sc.Shown(ccoDIBSHotelID));
    EXPECT_FALSE(sc.Shown(ccoPersonNames));
    EXPECT_FALSE(sc.Shown(ccoNotWanted));
    EXPECT_EQ(sc.LastNameLabel, QStringLiteral("Name:"));
    // Opened with read-write access, unlike the cards above, because the anonymise control is
    // expected to be enabled and not merely shown.
    auto guest = Card(500);
    ASSERT_TRUE(guest->Open());
    const TCardVisibility& g = guest->Visibility();
    EXPECT_TRUE(g.Shown(ccoPersonNames));
    EXPECT_TRUE(g.Shown(ccoPassPort));
    EXPECT_FALSE(g.Shown(ccoEAN));
    EXPECT_FALSE(g.Shown(ccoCVRSE));
    EXPECT_TRUE(g.Shown(ccoDoAnonymize) && g.Enabled(ccoDoAnonymize));
    EXPECT_EQ(g.LastNameLabel, QStringLiteral("Last Name:"));
}

TEST_F(CustomerCard, CardVisibilityReadsTheStoredSettings)
{
    THotelSetupTX::SetSettingBool(hsShowPreferences, true, 0);
    THotelSetupTX::SetSettingBool(hsIsBestWestern, true, 0);
    auto card = Card(500);
    // With no settings given, Open reads the stored ones. The cards of the other tests bring their
    // own, which would hide the two values set here.
    card->Settings.reset();
    ASSERT_TRUE(card->Open());
    EXPECT_TRUE(card->Visibility().Tab(ctbPreferences));
    EXPECT_TRUE(card->Visibility().Tab(ctbBestWestern));
    EXPECT_TRUE(card->Visibility().Shown(ccoMiddleNames));
    EXPECT_FALSE(card->Visibility().Tab(ctbOTA));
}

TEST_F(CustomerCard, CardVisibilityDecidesTheKeysOfThePages)
{
    db.Exec("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, LastName, MarkAsDeleted)"
            " VALUES (700, 8, 'Holm', 0)");
    auto contact = Card(700, alReadOnly);
    ASSERT_TRUE(contact->Open());
    // Handled says whether the card knows the letter, and Page where it leads. For a contact
    // person D is known but its page is hidden, so the key is taken and no page opens; X is
    // unknown and is left to others.
    const struct {
        QChar Letter;
        bool Handled;
        std::optional<TCardTab> Page;
    } cases[] = {
        {'D', true, std::nullopt}, // the products page is hidden
        {'G', true, std::nullopt}, // neither agreements page
        {'I', true, ctbLinks},      {'C', true, ctbVarious},   {'R', true, ctbOrderBook},
        {'T', true, ctbCategories}, {'P', true, std::nullopt}, {'X', false, std::nullopt},
    };
    for (const auto& c : cases) {
        bool handled = false;
        EXPECT_EQ(contact->TabForAltKey(c.Letter, handled), c.Page) << QString(c.Letter).toStdString();
        EXPECT_EQ(handled, c.Handled) << QString(c.Letter).toStdString();
    }
    // Ctrl+Tab goes round the visible pages only.
    EXPECT_EQ(contact->NextVisibleTab(ctbLinks, false), ctbOrderBook);
    EXPECT_EQ(contact->NextVisibleTab(ctbLinks, true), ctbPicture);
    EXPECT_EQ(contact->NextVisibleTab(ctbPicture, false), ctbLinks);
}

TEST_F(CustomerCard, EachPageLoadsOnItsFirstShowing)
{
    auto card = Card(500, alReadOnly);
    int loads = 0;
    // The loader is installed before Open, so the final count of 1 also shows that opening the
    // card does not load the page by itself.
    card->SetTabLoader(ctbNotes, [&](TCustomerCardXX&) { ++loads; });
    ASSERT_TRUE(card->Open());
    // ShowTab returns true only for the showing that loads the page; the second call finds it
    // loaded and does not run the loader again.
    EXPECT_TRUE(card->ShowTab(ctbNotes));
    EXPECT_FALSE(card->ShowTab(ctbNotes));
    EXPECT_TRUE(card->ShowTab(ctbLinks)) << "a page without a loader is marked loaded too";
    EXPECT_EQ(loads, 1);
    EXPECT_TRUE(card->TabLoaded(ctbNotes));
}

} // namespace vendrix
