// Departments and their links on a database made by the schema code: the readers'
// defaults, the shared lists, the auto-charge department and the link writes.

#include "DepartmentsFixture.h"
#include "session/LoginDepartments.h"
#include "wares/DepartmentFX.h"
#include "wares/PersonelDepartmentsXtabFX.h"
#include "wares/WareDepartmentsXtabFX.h"

namespace vendrix {

namespace {

// Runs the department, user-link and ware-link classes against a database built by the schema code
// and checks the rows and texts they give back. Each test starts from the same five departments:
// Bar and Pool in hotel 1, Restaurant in hotel 2, the inactive Old and the hotel-less Kiosk. Their
// generated keys are kept in members, so expected values are built from them instead of from fixed
// numbers. Further users, links and guests are written with plain SQL, which keeps the class under
// test out of its own setup.
class Departments : public TDepartmentsTest {
protected:
    void SetUp() override
    {
        // The base goes first: it builds the schema, empties the departments and adds hotel 2,
        // which Restaurant needs.
        TDepartmentsTest::SetUp();
        bar = Add("'1', 'Bar', 1, 0, 0", "BillPrintCorrOnlyTypes", "'1,5,x,9'");
        restaurant = Add("'2', 'Restaurant', 2, 0, 1", "BarWareWidth", "2");
        pool = Add("'B', 'Pool', 1, 0, 1", "DefaultPayment", "0");
        old = Add("'4', 'Old', 1, 1, 0", "Internal", "0");
        // NULL as hotel is on purpose: Kiosk belongs to no single hotel, so hotel filters and
        // membership checks can be told apart.
        kiosk = Add("'7', 'Kiosk', NULL, 0, 0", "PinpadLogin", "1");
    }

    // AValues holds five SQL values in the order of the fixed columns, and AColumn names one extra
    // column for AValue. Both are pasted in as SQL, so text needs its own quotes, as in
    // "'1,5,x,9'". The highest key is returned as the new row's key, which relies on keys rising
    // with each insert.
    int Add(const char* AValues, const char* AColumn, const char* AValue)
    {
        db.Exec(QStringLiteral(
                    "INSERT INTO Departments (DepartmentNumber, Name, HotelNumber, MarkAsDeleted, Autocharge, %1)"
                    " VALUES (%2, %3)")
                    .arg(QString::fromLatin1(AColumn), QString::fromLatin1(AValues), QString::fromLatin1(AValue)));
        return Scalar("SELECT MAX(PK_Department) FROM Departments");
    }

    // The one argument replaces each %1, so user 42 also gets the code and last name U42.
    void AddUser(int AUser)
    {
        db.Exec(QStringLiteral("INSERT INTO Personel (UserIDNumber, UserIDCode, FirstName, LastName, PasswordHash,"
                               " UserGroup, UserTypeNumber, ActivePerson, MarkAsDeleted) VALUES (%1, 'U%1', '', 'U%1',"
                               " '', 4, 1, 1, 0)")
                    .arg(AUser));
    }

    void Link(int AUser, int ADepartment)
    {
        db.Exec(QStringLiteral("INSERT INTO PersonelDepartmentsXtab (UserIDNumber, FK_Department) VALUES (%1, %2)")
                    .arg(AUser)
                    .arg(ADepartment));
    }

    int bar = 0, restaurant = 0, pool = 0, old = 0, kiosk = 0;
};

TEST_F(Departments, ReadersGiveTheirDefaultsForNullAndMissingColumns)
{
    TDepartmentFX& shared = TDepartmentFX::Shared();
    // The readers take their values from the row the cursor stands on, so a failed search has to
    // end the test here.
    ASSERT_TRUE(shared.FindPKDepartmentNumber(bar));
    EXPECT_EQ(shared.BarWareWidth(), 1) << "NULL reads as step 1";
    EXPECT_EQ(shared.BarPaymentWidth(), 0);
    EXPECT_FALSE(shared.NoteOnFolioOpen()) << "NULL hides the note panel";
    const TFolioTypeSet set = shared.BillPrintCorrOnlyTypeSet();
    EXPECT_TRUE(set.Contains(ftSales));
    EXPECT_TRUE(set.Contains(ftTable));
    // Contains() would also pass with extra members; comparing the whole set proves that the four
    // pieces of '1,5,x,9' leave just two types.
    EXPECT_EQ(set, TFolioTypeSet({ftSales, ftTable})) << "x reads as 0 and 9 is out of range";
    ASSERT_TRUE(shared.FindPKDepartmentNumber(restaurant));
    EXPECT_EQ(shared.BarWareWidth(), 2);
    EXPECT_TRUE(shared.BillPrintCorrOnlyTypeSet().IsEmpty());

    // A result without the columns.
    TDepartmentFX login;
    // This selection lacks the width columns, and the readers then give -1. That keeps a missing
    // column apart from a NULL, which gave 1 and 0 above.
    login.SelectLoginDepartments();
    login.Open();
    ASSERT_FALSE(login.IsEmpty());
    EXPECT_EQ(login.BarWareWidth(), -1);
    EXPECT_EQ(login.BarPaymentWidth(), -1);
    EXPECT_TRUE(login.NoteOnFolioOpen()) << "a result without the column shows the note panel";
    EXPECT_TRUE(login.BillPrintCorrOnlyTypeSet().IsEmpty());
    // Starting at 7 shows that the failed lookup itself sets the value to 0.
    int payment = 7;
    EXPECT_FALSE(login.GetDefaultPaymentById(bar, payment));
    EXPECT_EQ(payment, 0);
    EXPECT_EQ(login.RecordCount(), 4) << "the inactive department is left out";
}

TEST_F(Departments, SharedListsAnswerKeyLookupsWithoutAStatement)
{
    // Both lists are fetched before the counter is read, so that loading them does not count as a
    // statement of the lookups.
    TDepartmentFX::Shared();
    TDepartmentFX::SharedInclDisabled();
    const quint64 before = TBaseQuery::StatementsRun();
    EXPECT_EQ(TDepartmentFX::DepartmentNumberById(pool), QChar('B'));
    EXPECT_EQ(TDepartmentFX::DepartmentNumberById(old), QChar()) << "inactive departments are not in the shared list";
    // Hotel -1 stands for no hotel filter. Restaurant is in hotel 2, so asking for '2' in hotel 1
    // gives key 0.
    EXPECT_EQ(TDepartmentFX::DepartmentNumberToPK_Department('2', -1), restaurant);
    EXPECT_EQ(TDepartmentFX::DepartmentNumberToPK_Department('2', 1), 0);
    EXPECT_EQ(TDepartmentFX::PK_DepartmentToDepartmentNumber(bar, 1), "1");
    EXPECT_EQ(TDepartmentFX::PK_DepartmentToDepartmentNumber(bar, 2), "");
    // Five rows against the four active ones: this list also holds Old.
    EXPECT_EQ(TDepartmentFX::SharedInclDisabled().RecordCount(), 5);
    const TLoginDepartmentFlags flags = LoginDepartments()->Flags(kiosk);
    EXPECT_TRUE(flags.PinpadLogin);
    EXPECT_FALSE(LoginDepartments()->Flags(bar).PinpadLogin);
    EXPECT_EQ(TBaseQuery::StatementsRun(), before) << "the login's department switches come from memory";
}

TEST_F(Departments, AutoChargeDepartmentOfAHotelOrOfTheLowestHotel)
{
    struct Case {
        int hotel;
        int expected;
        int hotelAfter;
    } cases[] = {
        {-1, pool, 1}, // hotels in order: hotel 1's auto-charge department, and the hotel is set
        {2, restaurant, 2},
        {3, -1, 3}, // no department: the hotel is left alone
    };
    for (const Case& c : cases) {
        // The hotel is passed by reference and may be changed, so each case works on a copy and
        // the table keeps its input.
        int hotel = c.hotel;
        EXPECT_EQ(TDepartmentFX::GetDefaultAutoChargeDepartment(hotel), c.expected) << c.hotel;
        EXPECT_EQ(hotel, c.hotelAfter) << c.hotel;
    }
    // Of a hotel's auto-charge departments the lowest department number serves.
    const int spa = Add("'A', 'Spa', 1, 0, 1", "Internal", "0");
    int first = -1;
    EXPECT_EQ(TDepartmentFX::GetDefaultAutoChargeDepartment(first), spa);
    EXPECT_EQ(first, 1);
    // Bar is still active in hotel 1, but its Autocharge is 0, so nothing is left to choose.
    db.Exec(
        QStringLiteral("UPDATE Departments SET MarkAsDeleted = 1 WHERE PK_Department IN (%1, %2)").arg(pool).arg(spa));
    int hotel = 1;
    EXPECT_EQ(TDepartmentFX::GetDefaultAutoChargeDepartment(hotel), -1) << "an inactive department is no default";
    // Restaurant itself stays active with Autocharge 1; the -1 comes from the removed hotel row
    // alone.
    db.Exec(QStringLiteral("UPDATE Customer SET MarkAsDeleted = 1 WHERE HotelNumber = 2"));
    hotel = 2;
    EXPECT_EQ(TDepartmentFX::GetDefaultAutoChargeDepartment(hotel), -1) << "a removed hotel has no default";
}

TEST_F(Departments, HotelMembershipKeysOfCharactersAndTheNextFreeCharacter)
{
    EXPECT_TRUE(TDepartmentFX::IsDepartmentInHotel('7', 5)) << "a department without hotel belongs to every hotel";
    EXPECT_TRUE(TDepartmentFX::IsDepartmentInHotel('1', 1));
    EXPECT_FALSE(TDepartmentFX::IsDepartmentInHotel('1', 2));
    // X has no row and leaves an empty value between two commas, so positions in the key list
    // still match the characters.
    EXPECT_EQ(TDepartmentFX::PKDepartmentStrList("1X2"), QStringLiteral("%1,,%2").arg(bar).arg(restaurant));
    // The result follows the hotel order 2, 1. In hotel 2, '1' has no row and adds nothing to the
    // blank list, then '2' gives Restaurant; in hotel 1, '1' gives Bar and '2' adds the empty
    // value behind the last comma.
    EXPECT_EQ(TDepartmentFX::PKDepartmentStrList("12", "2,1"), QStringLiteral("%1,%2,").arg(restaurant).arg(bar))
        << "a character without a row adds an empty value once the list is not blank";

    TDepartmentFX q;
    q.Properties().SetHotelNumber(1);
    q.OrderByDepartmentNumber(true);
    q.Open();
    // Old appears as '4' because this query was not limited to active departments; Kiosk is absent
    // because its hotel is NULL.
    EXPECT_EQ(q.GetDepartmentList(), "14B");
    EXPECT_EQ(q.All(), "14B");
    // The search ignores case: 'b' finds Pool, stored as 'B'.
    ASSERT_TRUE(q.FindDepartmentNumber('b'));
    EXPECT_EQ(q.GetNextValid(-1), QChar('C')) << "the character after the hotel's last department";
    int key = 0;
    TDepartmentFX any;
    EXPECT_TRUE(any.GetPK_Department('2', key));
    EXPECT_EQ(key, restaurant);
    // A failed search must leave the caller's variable alone, unlike GetDefaultPaymentById, which
    // resets it.
    key = 99;
    EXPECT_FALSE(any.GetPK_Department('Q', key));
    EXPECT_EQ(key, 99);
}

TEST_F(Departments, SelectWithHotelsKeepsBadHotelPiecesOutOfTheStatement)
{
    // Kiosk is counted in none of the cases, as it has no hotel. The whole text "-1" means every
    // hotel, whereas a piece that is no number matches none.
    struct Case {
        QString hotels;
        int rows;
    } cases[] = {
        {"", 3},                               // every active department of a real hotel
        {"-1", 3},         {"2", 1}, {"x", 0}, // no number: hotel -1, which matches nothing
        {"1) OR (1=1", 0},                     // text of the caller never reaches the statement
    };
    for (const Case& c : cases) {
        TDepartmentFX q;
        q.SelectWithHotels(c.hotels, true);
        q.Open();
        EXPECT_EQ(q.RecordCount(), c.rows) << c.hotels.toStdString();
    }
}

TEST_F(Departments, TheLoginsListsHoldEachDepartmentOnceThoughGuestsCarryTheirHotelsNumber)
{
    // Guests and a company of each hotel: customers that carry the hotel's number
    // beside the hotel's own customer row.
    db.Exec("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, HotelNumber, LASTNAME) VALUES"
            " (30, 1, 1, 'Berg'), (31, 1, 1, 'Hansen'), (32, 2, 1, 'Nordlys'), (33, 1, 2, 'Dahl')");
    // The user is linked to three departments, so a join over the user links could repeat rows as
    // well.
    AddUser(42);
    Link(42, bar);
    Link(42, pool);
    Link(42, restaurant);
    // Sorting makes the comparison independent of the query's order, while a repeated department
    // still shows, as in "Bar,Bar,Pool".
    const auto names = [](TDepartmentFX& AQuery) {
        AQuery.Open();
        QStringList listed;
        for (AQuery.First(); !AQuery.Eof(); AQuery.Next())
            listed << AQuery.FieldByName(QStringLiteral("Name")).toString();
        listed.sort();
        return listed.join(u',').toStdString();
    };
    struct Case {
        QString hotels;
        bool withUsers;
        const char* listed;
    } cases[] = {
        {"1", false, "Bar,Pool"}, {"2", false, "Restaurant"}, {"", false, "Bar,Pool,Restaurant"},
        {"1", true, "Bar,Pool"},  {"2", true, "Restaurant"},
    };
    for (const Case& c : cases) {
        TDepartmentFX q;
        if (c.withUsers)
            q.Select4Selector(c.hotels, true);
        else
            q.SelectWithHotels(c.hotels, true);
        EXPECT_EQ(names(q), c.listed) << c.hotels.toStdString() << (c.withUsers ? " with users" : "");
    }
}

TEST_F(Departments, UserLinksAreWrittenOnceAndTheUsersHotelsListedOnce)
{
    for (int user : {42, 43, 44, 45})
        AddUser(user);
    {
        // The link writes take the caller's state and become lasting through Commit().
        TXStateGuard work(QStringLiteral("DepartmentsDbTest.Links"));
        TPersonelDepartmentsXtabFX::Add(work.State(), 42, bar);
        // The second Add for Bar must not create a row, and removing the absent Kiosk link must do
        // no harm: Bar, Pool and Old make the count of 3.
        TPersonelDepartmentsXtabFX::Add(work.State(), 42, bar);
        TPersonelDepartmentsXtabFX::Add(work.State(), 42, pool);
        TPersonelDepartmentsXtabFX::Add(work.State(), 42, old);
        TPersonelDepartmentsXtabFX::Remove(work.State(), 42, kiosk);
        work.Commit();
    }
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM PersonelDepartmentsXtab WHERE UserIDNumber = 42"), 3);
    EXPECT_TRUE(TPersonelDepartmentsXtabFX::DepartmentBelongsToUser(bar, 42));
    EXPECT_FALSE(TPersonelDepartmentsXtabFX::DepartmentBelongsToUser(restaurant, 42));
    EXPECT_EQ(TPersonelDepartmentsXtabFX::GetHotelNumbersFromUserIDNumber(42, false), "1") << "once, no trailing comma";
    Link(43, restaurant);
    // User 43 is linked in hotel 2 alone, yet with true as second argument both hotels are listed.
    EXPECT_EQ(TPersonelDepartmentsXtabFX::GetHotelNumbersFromUserIDNumber(43, true), "1,2");
    EXPECT_EQ(TPersonelDepartmentsXtabFX::GetHotelNumbersFromUserIDNumber(44, false), "");

    Link(45, old);
    // The starting "x" shows that the text is emptied even when the result is false.
    QString numbers = "x";
    EXPECT_FALSE(TPersonelDepartmentsXtabFX::GetDepartmentNumbers(45, numbers)) << "only inactive departments";
    EXPECT_EQ(numbers, "");
    // The link to Old remains, so "B" also shows that inactive departments are skipped beside
    // active ones.
    Link(45, pool);
    EXPECT_TRUE(TPersonelDepartmentsXtabFX::GetDepartmentNumbers(45, numbers));
    EXPECT_EQ(numbers, "B");

    {
        TXStateGuard work(QStringLiteral("DepartmentsDbTest.Remove"));
        TPersonelDepartmentsXtabFX::Remove(work.State(), 42, bar);
        // Not committed: the unit of work's end undoes it.
    }
    EXPECT_TRUE(TPersonelDepartmentsXtabFX::DepartmentBelongsToUser(bar, 42))
        << "the write was the caller's unit of work";
}

TEST_F(Departments, WareLinksOfATypeInCharacterOrder)
{
    const auto link = [&](int ware, int department, TDepartmentType type) {
        db.Exec(QStringLiteral("INSERT INTO WareDepartmentsXtab (WareNumber, FK_Department, Type) VALUES (%1, %2, %3)")
                    .arg(ware)
                    .arg(department)
                    .arg(int(type)));
    };
    // Links go in as B, 1, 2, so the expected "12B" cannot come from insertion order.
    link(500, pool, dtService);
    link(500, bar, dtService);
    link(500, restaurant, dtService);
    // Same ware and department under another type: without the type filter, '2' would be listed
    // twice for dtService.
    link(500, restaurant, dtVendrix);
    struct Case {
        TDepartmentType type;
        QString hotels;
        QString characters;
        QString keys;
    } cases[] = {
        {dtService, "", "12B", QStringLiteral("%1,%2,%3").arg(bar).arg(restaurant).arg(pool)},
        {dtService, "1", "1B", QStringLiteral("%1,%2").arg(bar).arg(pool)},
        {dtService, "x", "", ""},
        {dtAutoCharge, "", "", ""},
    };
    for (const Case& c : cases) {
        // Both outputs start as junk to prove that they are overwritten, also when nothing
        // matches.
        QString characters = "junk", keys = "junk";
        TWareDepartmentsXtabFX::GetDepartments(c.type, 500, c.hotels, characters, keys);
        EXPECT_EQ(characters, c.characters) << c.type << " " << c.hotels.toStdString();
        EXPECT_EQ(keys, c.keys) << c.type << " " << c.hotels.toStdString();
    }
    EXPECT_TRUE(TWareDepartmentsXtabFX::Exists(500, dtVendrix, restaurant));
    EXPECT_FALSE(TWareDepartmentsXtabFX::Exists(500, dtVendrix, bar));
    // Ware 500 and user 42 now share Restaurant, which is enough for the ware to belong to the
    // user; user 43 has no link here.
    Link(42, restaurant);
    EXPECT_TRUE(TWareDepartmentsXtabFX::DepartmentBelongsToUser(500, 42));
    EXPECT_FALSE(TWareDepartmentsXtabFX::DepartmentBelongsToUser(500, 43));
    TWareDepartmentsXtabFX hotels;
    hotels.SelectWithHotels(500, dtService, "2");
    hotels.Open();
    EXPECT_EQ(hotels.RecordCount(), 1);
    // The shared list spans the types: three dtService links and one dtVendrix link.
    EXPECT_EQ(TWareDepartmentsXtabFX::SharedFiltered().RecordCount(), 4);
}

} // namespace

} // namespace vendrix
