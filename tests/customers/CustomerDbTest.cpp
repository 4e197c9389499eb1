// The customer register on a database made by the schema code: the closed-query
// criteria, the hotel lists and their conversions, and the single-customer
// lookups, on both engines.

#include "core/Passwords.h"
#include "customers/CustomerFX.h"
#include "data/PoolFixture.h"
#include "numbers/IdentitySetup.h"
#include "schema/DatabaseSchema.h"
#include "session/Hotels.h"
#include "session/LoginSMX.h"
#include "settings/HotelList.h"
#include "settings/HotelSetupTX.h"
#include "settings/SettingsTable.h"

namespace vendrix {

namespace {

// Checks the queries, hotel lists and lookups of TCustomerFX against a small register that SetUp()
// writes with direct SQL. The shared hotel list behind THotelList and THotelSMX is kept in memory:
// once it has been read, a new hotel or sort setting shows only after a reset. The settings cache
// is a second such state, cleared before and after each test. Tests of what a user may see call
// SignInWithHotels() first, and TearDown() ends that session.
class Customers : public TPoolTest {
protected:
    void SetUp() override
    {
        TPoolTest::SetUp();
        TDatabaseSchema::Update(); // hotel 1 (customer 1), the local hotel
        THotelSetupTX::CacheClear(true);
        // The customer number is ten times the hotel number, so a lookup that mixes up the two
        // gives a wrong answer instead of passing by chance. Only hotel 1 has the same number for
        // both.
        AddHotel(20, 2, "Harbour");
        AddHotel(30, 3, "Fjord");
        AddHotel(40, 4, "Closed");
        // The row keeps hotel number 4, which lets the tests tell lookups that skip deleted hotels
        // from those that count them.
        db.Exec("UPDATE Customer SET MarkAsDeleted = 1 WHERE CustomerNumber = 40");
        // The blanks around the company number are deliberate: the lookup is expected to return it
        // trimmed.
        db.Exec("UPDATE Customer SET ColourSetting = 255, COMPANYNUMBER = ' 12345678 ', DIBSHotelID = 77 "
                "WHERE CustomerNumber = 20");
        AddCustomer(100, ctGuest, "Hansen", "Jens");
        AddCustomer(101, ctCompany, "Acme", "");
        // Gives 101 a value for each of the lookups by outside key. 100 gets the same card number
        // below, so the card alone doesn't identify a customer.
        db.Exec("UPDATE Customer SET COMPANYNUMBER = 'DK1', PHONENUMBER = '555', ExternalID = 'x-1', FLAGD = 'D1', "
                "MemberCardNumber = 'CARD', SplitBillNumber = 3, DebtorAccount = '4000' WHERE CustomerNumber = 101");
        db.Exec("UPDATE Customer SET MemberCardNumber = 'CARD' WHERE CustomerNumber = 100");
    }
    void TearDown() override
    {
        // Tests that never signed in have no session to end. The logout comes before the base
        // fixture is torn down.
        if (GetLoginSMX()->SignedIn())
            GetLoginSMX()->Logout(false, false);
        THotelSetupTX::CacheClear(true);
        TPoolTest::TearDown();
    }
    // The name is pasted into the statement, so it must not contain a single quote. The same holds
    // for the names given to AddCustomer().
    void AddHotel(int ACustomer, int AHotel, const char* AName)
    {
        db.Exec(QStringLiteral("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, HotelNumber, LASTNAME, "
                               "MarkAsDeleted) VALUES (%1, 7, %2, '%3', 0)")
                    .arg(ACustomer)
                    .arg(AHotel)
                    .arg(QString::fromLatin1(AName)));
    }
    void AddCustomer(int ANumber, TChosenType AKind, const char* ALast, const char* AFirst)
    {
        db.Exec(QStringLiteral("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, LASTNAME, FIRSTNAME, "
                               "MarkAsDeleted) VALUES (%1, %2, '%3', '%4', 0)")
                    .arg(ANumber)
                    .arg(int(AKind))
                    .arg(QString::fromLatin1(ALast), QString::fromLatin1(AFirst)));
    }
    // Signs a user in whose departments lie in the given hotels.
    void SignInWithHotels(const QList<int>& AHotelCustomers)
    {
        // The hash must be made from the same password that Login() gets below.
        const QString hash = TString::MakePasswordHash(QStringLiteral("Secret-1"));
        db.Exec(QStringLiteral("INSERT INTO Personel (UserIDNumber, UserIDCode, FirstName, LastName, PasswordHash,"
                               " UserGroup, UserTypeNumber, ActivePerson, MarkAsDeleted) VALUES (300, 'CLERK',"
                               " 'First', 'Clerk', '%1', 4, 1, 1, 0)")
                    .arg(hash));
        // The same department is linked to the user and passed to Login(), so the login names one
        // that the user belongs to.
        const int department = Scalar("SELECT MIN(PK_Department) FROM Departments");
        db.Exec(QStringLiteral("INSERT INTO PersonelDepartmentsXtab (UserIDNumber, FK_Department) VALUES (300, %1)")
                    .arg(department));
        // These are customer numbers of hotels, not hotel numbers: {1, 30} stands for hotels 1 and
        // 3.
        for (int hotel : AHotelCustomers)
            db.Exec(QStringLiteral("INSERT INTO PersonelHotelXTab (FK_UserIdNumber, FK_HotelCustomerNumber) "
                                   "VALUES (300, %1)")
                        .arg(hotel));
        // A fatal assertion leaves only this helper, not the calling test. After a failed login
        // the test goes on, and its later failures may stem from here.
        ASSERT_EQ(GetLoginSMX()->Login(afExecVendrix, "CLERK", "Secret-1", department, 1), erNone);
    }
};

// Keeps the order of the rows, so the comparisons check the sorting as well as the content.
QList<int> CustomerNumbers(const QList<THotelRow>& ARows)
{
    QList<int> numbers;
    for (const THotelRow& row : ARows)
        numbers << row.CustomerNumber;
    return numbers;
}

} // namespace

TEST_F(Customers, AClosedQueryCombinesItsCriteria)
{
    TCustomerFX one;
    one.Properties().SetCustomerNumber(101);
    one.Open();
    ASSERT_EQ(one.RecordCount(), 1);
    EXPECT_EQ(one.Properties().LASTNAME(), "Acme");

    TCustomerFX unknown;
    unknown.Properties().SetCustomerNumber(999);
    unknown.Open();
    EXPECT_TRUE(unknown.IsEmpty());

    // The criteria are joined with AND: DK1 exists, but together with ctGuest it finds nothing.
    const struct {
        const char* CompanyNumber;
        TChosenType Kind;
        int Rows;
    } cases[] = {{"DK1", ctCompany, 1}, {"DK1", ctGuest, 0}, {"DK2", ctCompany, 0}};
    for (const auto& c : cases) {
        TCustomerFX two;
        two.Properties().SetCOMPANYNUMBER(QString::fromLatin1(c.CompanyNumber));
        two.Properties().SetCustomerTypeNumber(c.Kind);
        two.Open();
        EXPECT_EQ(two.RecordCount(), c.Rows) << c.CompanyNumber << " " << int(c.Kind);
    }
}

TEST_F(Customers, TheSharedHotelListHoldsTheLiveHotelsInTheSetUpOrder)
{
    // This first read also fills the shared list, which the check for "kept until reset" below
    // depends on.
    EXPECT_EQ(CustomerNumbers(THotelList::Hotels()), (QList<int>{1, 20, 30})) << "deleted hotel 40 and customers left out";
    EXPECT_TRUE(TCustomerFX::HotelNumberExists(4)) << "a deleted hotel still holds its number";
    EXPECT_FALSE(TCustomerFX::HotelNumberExists(9));

    db.Exec(QStringLiteral("INSERT INTO HotelSetup (SearchKey, KeyValue) VALUES ('%1', '1')")
                .arg(TSettingsTable::Record(hsSortHotelList).SearchKey));
    // Clearing the settings cache makes the new sort setting readable, but the list has already
    // been built. Only ResetSharedHotels() has it built again in the new order.
    THotelSetupTX::CacheClear(true);
    EXPECT_EQ(CustomerNumbers(THotelList::Hotels()), (QList<int>{1, 20, 30})) << "kept until reset";
    TCustomerFX::ResetSharedHotels();
    EXPECT_EQ(CustomerNumbers(THotelList::Hotels()), (QList<int>{30, 20, 1})) << "by name: Fjord, Harbour, Hotel";
}

TEST_F(Customers, HotelAndCustomerNumbersTranslateInMemory)
{
    // One variable serves all the calls, so the checks for -1 show that a failed lookup overwrites
    // the earlier result instead of leaving 20 or 3 in it.
    int number = 0;
    EXPECT_TRUE(TCustomerFX::GetCustomerNumberFromHotelNumber(2, number));
    EXPECT_EQ(number, 20);
    EXPECT_FALSE(TCustomerFX::GetCustomerNumberFromHotelNumber(4, number)) << "deleted";
    EXPECT_EQ(number, -1);
    EXPECT_TRUE(TCustomerFX::GetHotelNumberFromCustomerNumber(30, number));
    EXPECT_EQ(number, 3);
    EXPECT_FALSE(TCustomerFX::GetHotelNumberFromCustomerNumber(100, number));
    EXPECT_EQ(number, -1);

    // Hotel 9 doesn't exist and is dropped without an error, and the result keeps the order of the
    // input: " 3 ,2" gives "30,20".
    const struct {
        const char* Hotels;
        const char* Customers;
    } lists[] = {{"2,9, 3", "20,30"}, {"", ""}, {"1", "1"}, {" 3 ,2", "30,20"}};
    for (const auto& c : lists) {
        EXPECT_EQ(TCustomerFX::GetCustomerNumbersFromHotelNumbers(QString::fromLatin1(c.Hotels)),
                  QString::fromLatin1(c.Customers))
            << c.Hotels;
    }
    // 77 is no customer number, so it is dropped. Text that is not a number is treated differently
    // and throws, as the "2,x" below shows.
    EXPECT_EQ(TCustomerFX::GetHotelNumbersFromCustomerNumbers("20, 77,1"), "2,1");
    EXPECT_EQ(TCustomerFX::GetHotelNumbersFromCustomerNumbers(""), "");
    EXPECT_THROW(TCustomerFX::GetCustomerNumbersFromHotelNumbers("2,x"), EOrvantaException);

    EXPECT_EQ(TCustomerFX::GetHotelNameFromHotelNumber(2), "Harbour");
    EXPECT_EQ(TCustomerFX::GetHotelNameFromHotelNumber(9), "");
    EXPECT_EQ(TCustomerFX::LookupHotelOrgNoByCustomerNumber(20), "12345678");
    int dibs = 0;
    EXPECT_TRUE(TCustomerFX::GetDIBSHotelIDFromHotelNumber(2, dibs));
    EXPECT_EQ(dibs, 77);
}

TEST_F(Customers, OneHotelShowsNoAllEntry)
{
    // Leaves hotel 1 as the only live hotel, so the user's hotels and all hotels are the same
    // single row.
    db.Exec("UPDATE Customer SET MarkAsDeleted = 1 WHERE CustomerNumber IN (20, 30)");
    SignInWithHotels({1});
    EXPECT_FALSE(TCustomerFX::ShowAllInHotelList());
    TCustomerFX hotels;
    hotels.SelectForSharedHotels();
    hotels.SelectHotelsOnly();
    hotels.Client().Open();
    // The client dataset must be open before the entry can be added. With one hotel the call is
    // expected to change nothing, so the count stays 1.
    hotels.InsertAllItem();
    EXPECT_EQ(hotels.Client().RecordCount(), 1);
}

TEST_F(Customers, AUserInTwoOfThreeHotelsSeesTwo)
{
    SignInWithHotels({1, 30});
    EXPECT_EQ(CustomerNumbers(THotelList::LoginHotels()), (QList<int>{1, 30}));
    EXPECT_EQ(CustomerNumbers(THotelSMX::UserHotels()), (QList<int>{1, 30}));
    EXPECT_FALSE(TCustomerFX::ShowAllInHotelList());

    // The list holds hotel numbers, so "3" checks customer 30. With false the rows are limited to
    // the user's own hotels, two here; with true, as below, all three live hotels come back.
    const auto mine = TCustomerFX::CreateCheckedHotelDataset("3", false);
    ASSERT_EQ(mine->RecordCount(), 2);
    mine->First();
    EXPECT_EQ(mine->FieldByName("CustomerNumber").toInt(), 1);
    EXPECT_EQ(mine->FieldByName("Checked").toInt(), 0);
    mine->Next();
    EXPECT_EQ(mine->FieldByName("Name").toString(), "Fjord");
    EXPECT_EQ(mine->FieldByName("Checked").toInt(), 1);
    EXPECT_EQ(TCustomerFX::CreateCheckedHotelDataset("1,2", true)->RecordCount(), 3);

    TCustomerFX checked;
    // Hotel 2 is in the list but not among the hotels of user 300, so it gives no row. Sorted by
    // name, Fjord comes before Hotel, which puts the checked row first.
    checked.SelectWithHotelsChecked("2, 3", 300, hsoName);
    checked.Open();
    ASSERT_EQ(checked.RecordCount(), 2) << "the user's hotels";
    EXPECT_EQ(checked.FieldByName("Name").toString(), "Fjord");
    EXPECT_EQ(checked.FieldByName("Checked").toInt(), 1);
    checked.Next();
    EXPECT_EQ(checked.FieldByName("Checked").toInt(), 0);
    // The list is refused when the select is built, before anything is opened.
    EXPECT_THROW(checked.SelectWithHotelsChecked("2) OR (1=1", 300, hsoName), EOrvantaException);
}

TEST_F(Customers, AllHotelsOfAllUsersShowTheAllEntry)
{
    // The deleted hotel 40 is not needed for "all": having the three live ones is enough.
    SignInWithHotels({1, 20, 30});
    EXPECT_TRUE(TCustomerFX::ShowAllInHotelList());
    // A reference to the shared list itself, not a copy. The entry with id -1 therefore goes into
    // the data that THotelList reads, and Hotels() has to leave it out.
    TCustomerFX& hotels = TCustomerFX::SharedHotels();
    hotels.InsertAllItem();
    EXPECT_TRUE(hotels.LocateById(-1));
    EXPECT_EQ(CustomerNumbers(THotelList::Hotels()), (QList<int>{1, 20, 30})) << "the entry is no hotel";
    EXPECT_TRUE(hotels.LocateHotel(3));
    EXPECT_EQ(hotels.HotelNumberByCustomerNumber(20), 2);
    EXPECT_EQ(hotels.HotelNumberByCustomerNumber(100), -1);
}

TEST_F(Customers, AHotelAddedAfterAResetReachesTheSessionAndTheNumberSeries)
{
    // This failed lookup loads the list before hotel 5 exists. Without it, the next check would
    // not prove that the list is kept.
    EXPECT_EQ(THotelSMX::CustomerNumberFromHotelNumber(5), -1);
    AddHotel(50, 5, "New");
    EXPECT_EQ(THotelSMX::CustomerNumberFromHotelNumber(5), -1) << "the list is kept";
    TXStateGuard work(QStringLiteral("Customers.Series"));
    TIdentityMX series(work.State());
    series.RefreshData(work.State(), {idtBill});
    EXPECT_EQ(THotelSMX::CustomerNumberFromHotelNumber(5), 50) << "the set-up's refresh resets the list";
    EXPECT_EQ(THotelSMX::HotelName(5), "New");
    EXPECT_TRUE(series.GetDetailDataset()->Locate("DBTableName;HotelCustomerNumber", {"BILLIDENTITY", 50}, true));
}

TEST_F(Customers, HotelRowLookups)
{
    // The second argument says which kind of number the first one is: customer 20 and hotel 2 are
    // the same row.
    EXPECT_EQ(TCustomerFX::CustomerColor(20, ccnCustomerNumber), 255u);
    EXPECT_EQ(TCustomerFX::CustomerColor(2, ccnHotelNumber), 255u);
    EXPECT_EQ(TCustomerFX::CustomerColor(999, ccnCustomerNumber), clActiveCaption) << "not black";
    EXPECT_EQ(TCustomerFX::GetHotelNumberFromLastName("Fjord"), 3);
    // The text is taken as a plain name, so nothing matches. Not found is 0 here, while the number
    // conversions give -1.
    EXPECT_EQ(TCustomerFX::GetHotelNumberFromLastName("Fjord' OR '1'='1"), 0);
    EXPECT_EQ(TCustomerFX::GetLocalHotelName(), "Hotel");
    EXPECT_FALSE(TCustomerFX::AllowLocalHotelSetting(ctSalesChannel)) << "hotel 1 is the local hotel";
    EXPECT_FALSE(TCustomerFX::AllowLocalHotelSetting(ctCompany));
    // With no local hotel left, ctSalesChannel is allowed, while ctCompany is refused in both
    // situations.
    db.Exec("UPDATE Customer SET LocalHotel = 0");
    EXPECT_TRUE(TCustomerFX::AllowLocalHotelSetting(ctSalesChannel));
    EXPECT_FALSE(TCustomerFX::AllowLocalHotelSetting(ctCompany));

    // The two lists run in parallel: index 1 is hotel 2 in numbers and Harbour in lines. The part
    // before the comma is empty for this hotel.
    QStringList lines;
    QList<int> numbers;
    TCustomerFX::HotelsOnlyAsStrings(lines, numbers);
    EXPECT_EQ(numbers, (QList<int>{1, 2, 3}));
    EXPECT_EQ(lines.value(1), ", Harbour");
}

TEST_F(Customers, ResettingAllHotelsClearsTheirNumbersOnTheCallersState)
{
    {
        // The inner block ends the guard after Commit(), so the counts below read the committed
        // result.
        TXStateGuard work(QStringLiteral("Customers.ResetAllHotels"));
        TCustomerFX::ResetAllHotels(work.State());
        work.Commit();
    }
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Customer WHERE HotelNumber IS NOT NULL AND MarkAsDeleted = 0"), 0);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Customer WHERE LocalHotel = 1"), 0);
    EXPECT_EQ(Scalar("SELECT HotelNumber FROM Customer WHERE CustomerNumber = 40"), 4) << "deleted rows stay";
}

TEST_F(Customers, SingleCustomerLookupsAndTheirDefaults)
{
    EXPECT_FALSE(TCustomerFX::Exists(0));
    EXPECT_TRUE(TCustomerFX::Exists(100));
    EXPECT_FALSE(TCustomerFX::Exists(999));
    // -1 means that there is no such customer, while 0 means a customer without a split bill
    // number, as 100.
    EXPECT_EQ(TCustomerFX::GetCustomerSplitBill(999), -1);
    EXPECT_EQ(TCustomerFX::GetCustomerSplitBill(100), 0);
    EXPECT_EQ(TCustomerFX::GetCustomerSplitBill(101), 3);
    EXPECT_EQ(TCustomerFX::GetCustomerTypeNumber(101), ctCompany);
    EXPECT_EQ(TCustomerFX::GetCustomerTypeNumber(999), ctDummy);
    EXPECT_EQ(TCustomerFX::GetDebitorAccount(101), "4000");
    EXPECT_EQ(TCustomerFX::GetDebitorAccount(0), "");
    EXPECT_EQ(TCustomerFX::GetMaxCustomerNumber(nullptr), 101);
    EXPECT_FALSE(TCustomerFX::IsCustomerMarkedAsDeleted(100));
    EXPECT_TRUE(TCustomerFX::IsCustomerMarkedAsDeleted(40));

    // The last argument puts the customer number in front of the name. When the customer is
    // unknown the name is emptied, so "Acme" from the call before doesn't remain.
    QString name;
    EXPECT_TRUE(TCustomerFX::GetCustomerFullName(100, name, true));
    EXPECT_EQ(name, "100: Jens Hansen");
    EXPECT_TRUE(TCustomerFX::GetCustomerFullName(101, name, false));
    EXPECT_EQ(name, "Acme") << "no double blank";
    EXPECT_FALSE(TCustomerFX::GetCustomerFullName(999, name, true));
    EXPECT_EQ(name, "");

    // Keys from outside are bound, never pasted.
    EXPECT_EQ(TCustomerFX::GetCustomerNumberFromCVRNumber(" DK1 ", ctCompany), 101);
    EXPECT_EQ(TCustomerFX::GetCustomerNumberFromCVRNumber("DK1' OR '1'='1", ctCompany), -1);
    EXPECT_EQ(TCustomerFX::GetCustomerNumberFromPhoneNumber("555", ctCompany), 101);
    // The number belongs to a company, so asking for a guest finds nothing: key and kind must both
    // match.
    EXPECT_EQ(TCustomerFX::GetCustomerNumberFromPhoneNumber("555", ctGuest), -1);
    EXPECT_EQ(TCustomerFX::GetCustomerNumberFromExternalID("x-1"), 101);
    EXPECT_EQ(TCustomerFX::GetCustomerNumberFromFlagD(nullptr, "D1"), 101);
    // 100 and 101 share this card, and the kind ctGuest picks 100.
    EXPECT_EQ(TCustomerFX::GetCustomerNumberFromMemberCardNumber("CARD", ctGuest), 100);

    // The six are 1, 20, 30, 40, 100 and 101, so the deleted hotel is counted.
    EXPECT_EQ(TCustomerFX::CustomersByPersonelCount("", false), 6);
    EXPECT_THROW(TCustomerFX::CustomersByPersonelCount("1; DROP TABLE Customer", false), EOrvantaException);
}

TEST_F(Customers, MemberCardSiblingsLeaveOutTheAskingCustomer)
{
    EXPECT_EQ(TCustomerFX::GetMemberCardSiblings(100, "CARD", ""), QStringList{"Customer 101, Acme"});
    // 100 still has the card itself, so the empty answer shows that the asking customer is not
    // listed as its own sibling.
    db.Exec("UPDATE Customer SET MemberCardNumber = NULL WHERE CustomerNumber = 101");
    EXPECT_TRUE(TCustomerFX::GetMemberCardSiblings(100, "CARD", "CARD").isEmpty());
}

TEST_F(Customers, DisplayNamesAndLedgerPosting)
{
    // Switch 1 turns "Hansen, Jens" round when the whole name stands in the last name. With a
    // separate first name a guest is shown last name first, a contact person first name first, and
    // a company by its last name alone.
    const struct {
        TChosenType Kind;
        const char* First;
        const char* Last;
        int Switch;
        const char* Name;
    } cases[] = {{ctGuest, "", "Hansen, Jens", 1, "Jens Hansen"}, {ctGuest, "", "Hansen, Jens", 0, "Hansen, Jens"},
                 {ctGuest, "Jens", "Hansen", 1, "Hansen, Jens"},  {ctContactPerson, "Jens", "Hansen", 0, "Jens Hansen"},
                 {ctCompany, "Jens", "Acme", 1, "Acme"}};
    int number = 200;
    for (const auto& c : cases) {
        AddCustomer(number, c.Kind, c.Last, c.First);
        TCustomerFX q;
        // The number moves on only after it has been used here, so each case reads the customer it
        // has just added.
        q.Properties().SetCustomerNumber(number++);
        q.Open();
        EXPECT_EQ(q.GetFullName(c.Switch), QString::fromLatin1(c.Name)) << c.Last << "/" << c.Switch;
        // The set starts with a code that doesn't belong there, so the comparison shows that
        // CanPostLedger() replaces the content instead of adding to it. AddCustomer() sets no
        // debtor account, which is why each case is refused.
        TResultCodeFolioSet codes{rcfAccess};
        EXPECT_TRUE(q.CanPostLedger(false)) << "no check, even without a debtor account";
        EXPECT_FALSE(q.CanPostLedger(codes, true));
        EXPECT_EQ(codes, TResultCodeFolioSet{rcfPaymentLedgerDebtorAccount});
    }
}

TEST_F(Customers, DatabaseFunctionsAnswerTheSameOnBothEngines)
{
    // Whole numbers are compared: 1 is not found in '11,12', and the blank before 3 doesn't
    // matter. An entry such as x is passed over, whereas the list conversions of TCustomerFX throw
    // on it.
    const struct {
        const char* Sql;
        int Expected;
    } cases[] = {{"SELECT IsHotelInHotelList(3, '1, 3,12')", 1}, {"SELECT IsHotelInHotelList(1, '11,12')", 0},
                 {"SELECT IsHotelInHotelList(2, '')", 0},         {"SELECT IsHotelInHotelList(2, 'x,2')", 1}};
    for (const auto& c : cases) {
        TBaseQuery q;
        q.SetCommand(QString::fromLatin1(c.Sql));
        q.Open();
        EXPECT_EQ(q.FieldValue(0).toInt(), c.Expected) << c.Sql;
    }
    db.Exec("INSERT INTO Geographic (GeographicNumber, Text) VALUES (1, 'North'), (2, 'Coast')");
    // Inserted as 2, then 1, but expected as "North,Coast". That is the order of the geographic
    // numbers, neither that of insertion nor the alphabet.
    db.Exec("INSERT INTO CustomerGeographic (CustomerNumber, GeographicNumber) VALUES (100, 2), (100, 1)");
    TCustomerFX geo;
    geo.SelectWithGeographic();
    geo.SetOrderBySQL("ORDER BY CustomerNumber");
    geo.Open();
    ASSERT_TRUE(geo.Locate("CustomerNumber", {100}));
    EXPECT_EQ(geo.FieldByName("CustomerGeographics").toString(), "North,Coast");
    // A customer without geographic rows must stay in the result with an empty text, not drop out
    // of it.
    ASSERT_TRUE(geo.Locate("CustomerNumber", {101}));
    EXPECT_EQ(geo.FieldByName("CustomerGeographics").toString(), "");
}

} // namespace vendrix
