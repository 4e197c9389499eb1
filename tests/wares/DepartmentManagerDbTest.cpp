// The department manager on a database made by the schema code: the pickers'
// selection mode (hotels per user group, marking, reading back) and the set-up
// list's editing rules (characters, sort numbers, default payment, validation, one
// short save), and the auto-charge department of a ware.

#include "data/DbState.h"
#include "DepartmentsFixture.h"
#include "session/Hotels.h"
#include "session/LoginSMX.h"
#include "wares/DepartmentMX.h"
#include "wares/WareDepartmentsXtabFX.h"
#include "wares/WareFX.h"

namespace vendrix {

namespace {

// Runs TDepartmentMX in its two roles. As a picker it holds a list whose ticks are set by Prepare
// or Validate, read back as keys or characters, and undone by Unprepare. As the set-up list it
// works on a writable state: RefreshData reads the rows, edits and appends stay in memory,
// ValidateData checks them, and ApplyData writes them in a transaction of its own. The tests
// compare the list in memory with the table itself, since several rules concern what must not
// reach the database.
bool IsSet(const QVariant& AV)
{
    return !AV.isNull() && AV.toBool();
}

// Adds to the department fixture a row builder and one writable state that is shared by the
// managers of a test.
class DepartmentManager : public TDepartmentsTest {
protected:
    void SetUp() override
    {
        TDepartmentsTest::SetUp();
        // The hotel list is kept outside the fixture, so it is reset here to keep one test's
        // hotels out of the next.
        THotelList::Reset();
    }
    void TearDown() override
    {
        // The state goes before the base class takes down what lies under it; tests that did not
        // call Writable() have none to drop.
        if (state)
            TXState::Drop(state, false);
        GetLoginSMX()->Logout(false, false);
        TDepartmentsTest::TearDown();
    }

    // A department; the key is given or the database's.
    int Add(const QString& ACharacter, const QString& AName, const QString& AHotel, int ASortNumber = 0, int AKey = 0,
            const QString& AMore = QString())
    {
        // The hotel is passed as text and put into the SQL unquoted, so a test can give "NULL" for
        // a department without a hotel. A key of 0 leaves the column out, and the database then
        // numbers the row.
        const QString columns = QStringLiteral("DepartmentNumber, Name, HotelNumber, SortNumber, MarkAsDeleted")
                                + (AKey ? QStringLiteral(", PK_Department") : QString());
        const QString values = QStringLiteral("'%1', '%2', %3, %4, 0").arg(ACharacter, AName, AHotel).arg(ASortNumber)
                               + (AKey ? QStringLiteral(", %1").arg(AKey) : QString());
        db.Exec(QStringLiteral("INSERT INTO Departments (%1) VALUES (%2)").arg(columns, values));
        // Takes the highest key as the new row's, which holds while the database numbers upwards.
        const int added = AKey ? AKey : Scalar("SELECT MAX(PK_Department) FROM Departments");
        // AMore is the SET part of an UPDATE that runs after the insert, so it can also override a
        // column the insert has filled, such as MarkAsDeleted.
        if (!AMore.isEmpty())
            db.Exec(QStringLiteral("UPDATE Departments SET %1 WHERE PK_Department = %2").arg(AMore).arg(added));
        return added;
    }

    // A writable state without a transaction, as a set-up form's controller holds one.
    TDbState* Writable()
    {
        // Created on first use and then handed out again, so managers made one after another in a
        // loop share the same state.
        if (!state)
            state = TXState::Get(QStringLiteral("DepartmentManagerDbTest"), nullptr, false);
        return state;
    }

    // The sort numbers of the edited list in character order.
    static QString SortNumbersByCharacter(TBasicClient& ARows)
    {
        // QMap keeps its keys sorted, which gives the character order whatever order the rows
        // have. Two rows with the same character would fall together into one entry.
        QMap<QString, int> numbers;
        for (const TRowSetRow& row : ARows.AllRows())
            numbers[row.Current.at(ARows.FieldIndex("DepartmentNumber")).toString()] =
                row.Current.at(ARows.FieldIndex("SortNumber")).toInt();
        QStringList out;
        for (auto it = numbers.cbegin(); it != numbers.cend(); ++it)
            out << it.key() + QLatin1Char('=') + QString::number(it.value());
        return out.join(QLatin1Char(' '));
    }

    // Null until Writable() is called; TearDown drops it.
    TDbState* state = nullptr;
};

TEST_F(DepartmentManager, OrdinaryAndPowerUsersSeeOnlyTheLoginHotelsDepartments)
{
    const int bar = Add("1", "Bar", "1", 1, 0, "Autocharge = 1");
    Add("2", "Restaurant", "2");
    Add("3", "Pool", "1");
    struct Case {
        const char* who;
        TUserGroup group; // ugNone: nobody signed in
        bool ignoreLogin;
        // 3 means the departments of both hotels; 2 means just Bar and Pool of hotel 1.
        int rows;
    } cases[] = {
        {"nobody signed in", ugNone, false, 3},
        {"maker's support", ugLumivert, false, 3},
        {"supervisor", ugSupervisor, false, 3},
        {"power user", ugPowerUser, false, 2},
        {"ordinary user", ugUser, false, 2},
        {"ordinary user, login ignored", ugUser, true, 3},
    };
    int user = 300;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.who);
        GetLoginSMX()->Logout(false, false);
        if (c.group != ugNone) {
            // A new number for each signed-in case keeps the inserts from colliding, as the users
            // of earlier cases stay in the table.
            ++user;
            db.Exec(QStringLiteral("INSERT INTO Personel (UserIDNumber, UserIDCode, FirstName, LastName, PasswordHash,"
                                   " UserGroup, UserTypeNumber, ActivePerson, MarkAsDeleted) VALUES (%1, 'U%1', '',"
                                   " 'U%1', '', %2, %3, 1, 0)")
                        .arg(user)
                        .arg(int(c.group))
                        .arg(int(utAutoDay)));
            // The link to Bar ties the user to hotel 1, the hotel whose departments the restricted
            // groups are expected to see.
            db.Exec(QStringLiteral("INSERT INTO PersonelDepartmentsXtab (UserIDNumber, FK_Department) VALUES (%1, %2)")
                        .arg(user)
                        .arg(bar));
            ASSERT_EQ(GetLoginSMX()->LoginByUserIdNumber(user, 1), erNone);
        }
        TDepartmentMX manager;
        // Both hotels are asked for in all cases; a restricted login narrows the request without
        // making the call fail.
        EXPECT_TRUE(manager.SetupForHotel("1,2", c.ignoreLogin));
        EXPECT_EQ(manager.Department().RecordCount(), c.rows);
        // The narrowed hotel list can be read back: two rows go with "1", three with the list as
        // it was asked for.
        EXPECT_EQ(manager.HotelNumberStr(), c.rows == 2 ? "1" : "1,2");
    }
}

TEST_F(DepartmentManager, MarkingTicksTheNamedDepartmentsAndKeepsWhatTheHelperHolds)
{
    // The keys are chosen so that 37 contains the digits of both 3 and 7, which a search for a
    // piece of text in the list would confuse.
    Add("1", "Bar", "1", 0, 3);
    Add("2", "Restaurant", "1", 0, 7);
    Add("3", "Pool", "1", 0, 37);
    Add("4", "Old", "2", 0, 40, "MarkAsDeleted = 1");
    TDepartmentMX manager;
    // Set before the list is loaded, so that the inactive department is among the four rows.
    manager.SetOnlyActive(false);
    manager.SetupForHotel("");
    ASSERT_EQ(manager.Department().RecordCount(), 4);
    EXPECT_EQ(manager.SelectedPK_DepartmentCSV(), "") << "nothing ticked";

    TDepartmentFX& active = TDepartmentFX::Shared();
    // The helper list decides which rows stay, and the key list decides which of them are ticked.
    manager.Prepare(active, "3,7", "PK_Department");
    EXPECT_EQ(manager.SelectedPK_DepartmentCSV(), "3,7") << "37 holds 3 and 7 but is not named";
    // The same ticks read as characters: keys 3 and 7 belong to the departments "1" and "2".
    EXPECT_EQ(manager.SelectedDepartments(), "12");
    EXPECT_EQ(manager.Department().RecordCount(), 3) << "the helper lacks the inactive department";
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Departments"), 4) << "dropped from the list only";
    EXPECT_FALSE(manager.ApplyData()) << "a picker's marks are never written";
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Departments"), 4);

    // Brings back the row that Prepare took out and clears the ticks, so the next Prepare starts
    // from the full list.
    manager.Unprepare();
    EXPECT_EQ(manager.Department().RecordCount(), 4);
    EXPECT_EQ(manager.SelectedPK_DepartmentCSV(), "");

    // In this overload the text comes first and holds department characters, not keys: "13" means
    // "1" and "3", whose keys are 3 and 37.
    manager.Prepare("13", active, "PK_Department");
    EXPECT_EQ(manager.SelectedPK_DepartmentCSV(), "3,37");
    manager.Unprepare();

    // An empty hotel list puts no limit on the rows. "1" leaves out the inactive department of
    // hotel 2, and the order of the numbers in "2,1" does not matter.
    struct Case {
        QString hotels;
        int rows;
        QString ticked;
    } cases[] = {
        {"", 4, "7"},
        {"1", 3, "7"},
        {"2,1", 4, "7"},
        {"11", 0, ""}, // hotel 1 is no entry of "11"
    };
    // The choices can also come from a row set whose key field has another name; "Key" is matched
    // against PK_Department below.
    TRowSet chosen({TFieldDef{QStringLiteral("Key"), ftInteger}});
    chosen.LoadRow({7});
    for (const Case& c : cases) {
        // This helper includes inactive departments, so all four rows can remain, unlike with the
        // active list above.
        manager.Prepare(chosen, TDepartmentFX::SharedInclDisabled(), "Key", "PK_Department", c.hotels);
        EXPECT_EQ(manager.Department().RecordCount(), c.rows) << c.hotels.toStdString();
        EXPECT_EQ(manager.SelectedPK_DepartmentCSV(), c.ticked) << c.hotels.toStdString();
        manager.Unprepare();
    }
}

TEST_F(DepartmentManager, CharacterChecksAndTheLinesOfChosenDepartments)
{
    // The character 1 is used twice, in hotel 1 and hotel 2, and the list below is not limited to
    // one hotel, so the character alone does not name a single department.
    const int bar = Add("1", "Bar", "1");
    Add("2", "Restaurant", "1");
    Add("1", "Lounge", "2");
    const int old = Add("4", "Old", "2", 0, 0, "MarkAsDeleted = 1");
    const int homeless = Add("5", "Kiosk", "NULL");
    TDepartmentMX manager;
    manager.SetupForHotel("");
    TBasicClient& rows = manager.Department();
    // Validate does more than answer: it ticks the departments it finds on the way.
    EXPECT_TRUE(manager.Validate(rows, "DepartmentNumber", "2"));
    EXPECT_FALSE(manager.Validate(rows, "DepartmentNumber", "21")) << "two rows share 1";
    EXPECT_FALSE(manager.Validate(rows, "DepartmentNumber", "9")) << "no such character";
    EXPECT_TRUE(manager.Validate(rows, "DepartmentNumber", ""));
    // The ticks of "21" are still there after the calls with "9" and with empty text, so neither
    // of those clears them.
    EXPECT_EQ(manager.SelectedDepartments(), "12") << "the shared character was ticked before it failed";
    EXPECT_EQ(TDepartmentMX::CompareChecked(rows, "Checked", "12"), 0);
    // The text names department 3, which is not ticked, so the comparison is no longer 0.
    EXPECT_EQ(TDepartmentMX::CompareChecked(rows, "Checked", "123"), 1);
    EXPECT_EQ(rows.RecNo(), 0);

    const QString hotel1 = THotelSMX::HotelName(1);
    // The list mixes an active department, text that is no number, an inactive one, one without a
    // hotel and an unknown key. Two lines remain, joined by a carriage return, and the inactive
    // one is marked as such.
    EXPECT_EQ(manager.SelectedDepartmentsWithHotelInfo(
                  QStringLiteral("%1,x,%2,%3,999").arg(bar).arg(old).arg(homeless)),
              QStringLiteral("1. Bar %1\r4. Old Harbour Not active").arg(hotel1))
        << "no number, no hotel and no department are skipped";
}

TEST_F(DepartmentManager, ANewDepartmentTakesTheFirstFreeCharacterAndTheNextSortNumber)
{
    // Character 3 is left open between 2 and 4, so a rule that simply took the one after the
    // highest would be caught.
    Add("1", "Bar", "1", 1);
    Add("2", "Restaurant", "1", 2);
    Add("4", "Pool", "1", 3);
    TDepartmentMX manager(Writable());
    ASSERT_TRUE(manager.RefreshData());
    EXPECT_FALSE(state->InTransaction()) << "nothing stays open while a person edits";
    TBasicClient& rows = manager.Department();
    ASSERT_EQ(rows.RecordCount(), 3);
    QString character, free;
    // Given an empty character, the call answers false but fills both arguments: the first free
    // character, and the list of all free ones, where 4 is missing because Pool has it.
    EXPECT_FALSE(manager.ValidateDepartmentNumber(character, free));
    EXPECT_EQ(character, "3");
    EXPECT_EQ(free.left(4), "3567");

    rows.Append();
    EXPECT_EQ(rows.FieldByName("DepartmentNumber").toString(), "3");
    // Three rows give 4. The new number follows the row count, as the case with 1, 1, 2 in the
    // renumbering test shows.
    EXPECT_EQ(rows.FieldByName("SortNumber").toInt(), 4);
    EXPECT_FALSE(IsSet(rows.FieldByName("MarkAsDeleted")));
    EXPECT_FALSE(rows.FieldByName("Autocharge").isNull()) << "the switches start off, not unset";
    // Character and sort number were filled in by the append, so the missing name is what fails
    // here.
    EXPECT_FALSE(manager.ValidateData());
    EXPECT_TRUE(manager.ValidateDataSet().ErrorExist("Departments", rows.RecNo(), TDepartmentMX::kNoName));
    rows.SetFieldByName("Name", "Spa");
    // Zero is accepted by the validation and turned into NULL on the way to the table.
    rows.SetFieldByName("DefaultPayment", 0);
    EXPECT_TRUE(manager.ValidateData());
    ASSERT_TRUE(manager.ApplyData());
    // The state outlives the save and can be used for the next one, but the transaction must not.
    EXPECT_FALSE(state->InTransaction()) << "the save's transaction ended with it";
    EXPECT_EQ(Scalar("SELECT SortNumber FROM Departments WHERE DepartmentNumber = '3'"), 4);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Departments WHERE DepartmentNumber = '3' AND DefaultPayment IS NULL"), 1)
        << "a default payment of 0 is stored as NULL";
}

TEST_F(DepartmentManager, SortNumbersPastTheRowCountAreRenumberedBeforeAnInsert)
{
    // The three numbers belong to characters 1, 2 and 4; the appended row takes 3. With 9, 1, 2
    // the highest exceeds the three rows, so they are numbered again by their old order: character
    // 2 gets 1, character 4 gets 2, character 1 gets 3, and the new row 4.
    struct Case {
        int first, second, third;
        QString after;
    } cases[] = {
        {1, 2, 9, "1=1 2=2 3=4 4=3"},
        {9, 1, 2, "1=3 2=1 3=4 4=2"}, // in the order of the numbers, not of the rows
        {1, 1, 2, "1=1 2=1 3=4 4=2"}, // no number past the row count: left as they are
    };
    for (const Case& c : cases) {
        // The cases use the same characters, so the rows of the previous one have to go first.
        db.Exec("DELETE FROM Departments");
        Add("1", "Bar", "1", c.first);
        Add("2", "Restaurant", "1", c.second);
        Add("4", "Pool", "1", c.third);
        TDepartmentMX manager(Writable());
        manager.RefreshData();
        TBasicClient& rows = manager.Department();
        rows.Append();
        rows.SetFieldByName("Name", "Spa");
        rows.Post();
        EXPECT_EQ(SortNumbersByCharacter(rows), c.after) << c.first << c.second << c.third;
        ASSERT_TRUE(manager.ApplyData());
        // Picks the fourth entry of the expected text, such as "4=3", and the number after its
        // equals sign. Character 4 was not edited by the test itself, so this proves that the
        // renumbering is saved as well.
        EXPECT_EQ(Scalar("SELECT SortNumber FROM Departments WHERE DepartmentNumber = '4'"),
                  c.after.section(' ', 3, 3).section('=', 1).toInt());
    }
}

TEST_F(DepartmentManager, ThePaymentChoicesAreEachDepartmentsPaymentWaresAfterAnEmptyOne)
{
    // Ware 77 is inserted further down; the department holds its number already, so that its name
    // can be shown next to it.
    const int bar = Add("1", "Bar", "1", 1, 0, "DefaultPayment = 77");
    const int pool = Add("2", "Pool", "1", 2);
    db.Exec("INSERT INTO Waregroups (WareGroupNumber, Payment, SortNumber, Text) VALUES (9, 1, 1, 'Payments')");
    // Inserts a ware and its link to one department. The ware number serves as the sort number
    // too, which makes the order of the choices known.
    const auto ware = [&](int number, const char* name, int payment, int type, int department) {
        db.Exec(QStringLiteral("INSERT INTO Ware (WareNumber, WareGroupNumber, SortNumber, WareName, Payment, Type,"
                               " Arrangement) VALUES (%1, 9, %1, '%2', %3, %4, 0)")
                    .arg(number)
                    .arg(QString::fromLatin1(name))
                    .arg(payment)
                    .arg(type));
        db.Exec(QStringLiteral("INSERT INTO WareDepartmentsXtab (WareNumber, FK_Department, Type) VALUES (%1, %2, 1)")
                    .arg(number)
                    .arg(department));
    };
    ware(77, "Card", 1, 0, bar);
    // A ware of type 4 counts as a payment even with its Payment flag at 0, while Beer has neither
    // and must be missing.
    ware(78, "Transfer", 0, 4, pool);
    ware(79, "Beer", 0, 0, bar); // no payment ware
    TDepartmentMX manager(Writable());
    manager.RefreshData();
    TBasicClient& payments = manager.PaymentList()->Client();
    // The empty choice, Card and Transfer.
    ASSERT_EQ(payments.RecordCount(), 3);
    payments.First();
    EXPECT_TRUE(payments.FieldByName("WareNumber").isNull()) << "the first choice is no default payment";
    ASSERT_TRUE(manager.Department().Locate("PK_Department", {bar}));
    // The default payment 77 is shown in the department's row by the name of its ware.
    EXPECT_EQ(manager.Department().FieldByName("PaymentList").toString(), "Card");
    manager.ApplyFilter2PaymentListByDepartment(pool);
    EXPECT_EQ(payments.RecordCount(), 3) << "the filter is set, not switched on";
    payments.SetFiltered(true);
    // With the filter on, the empty choice is hidden along with the other department's ware.
    ASSERT_EQ(payments.RecordCount(), 1);
    EXPECT_EQ(payments.FieldByName("WareName").toString(), "Transfer");
}

TEST_F(DepartmentManager, DefaultPaymentsOfZeroOrLessAreStoredAsNull)
{
    // Starts with a real payment, so the first case has something to replace by NULL.
    const int bar = Add("1", "Bar", "1", 1, 0, "DefaultPayment = 77");
    struct Case {
        QVariant payment;
        // The query below turns NULL into -1 in the same way. The negative input is -3, so a value
        // stored unchanged could not pass for NULL.
        int stored; // -1: NULL
    } cases[] = {{0, -1}, {-3, -1}, {QVariant(), -1}, {5, 5}};
    TDepartmentMX manager(Writable());
    for (const Case& c : cases) {
        // Reads the row again, so each case starts from what the one before has saved. The final 5
        // shows that a positive number is still stored after the NULLs.
        manager.RefreshData();
        TBasicClient& rows = manager.Department();
        rows.Edit();
        rows.SetFieldByName("DefaultPayment", c.payment);
        rows.Post();
        ASSERT_TRUE(manager.ApplyData());
        EXPECT_EQ(Scalar(QStringLiteral("SELECT COALESCE(DefaultPayment, -1) FROM Departments WHERE PK_Department = %1")
                             .arg(bar)),
                  c.stored)
            << c.payment.toString().toStdString();
    }
}

TEST_F(DepartmentManager, WhenEveryCharacterIsTakenANewRowFailsValidation)
{
    // Takes the characters from the code's own alphabet and uses up each one, with sort numbers
    // counting from 1.
    const QString alphabet = TDepartmentFX::DepartmentStr();
    for (int i = 0; i < alphabet.size(); ++i)
        Add(alphabet.mid(i, 1), QStringLiteral("D%1").arg(i), "1", i + 1);
    TDepartmentMX manager(Writable());
    manager.RefreshData();
    TBasicClient& rows = manager.Department();
    rows.Append();
    // With no character free, the append leaves the field null instead of reusing one, and the
    // validation has to catch it.
    EXPECT_TRUE(rows.FieldByName("DepartmentNumber").isNull());
    // 36 is one past the 35 rows, so the sort number is still assigned when the character cannot
    // be.
    EXPECT_EQ(rows.FieldByName("SortNumber").toInt(), 36);
    EXPECT_FALSE(manager.ValidateData());
    // Both errors are recorded for the same row; the check does not stop at the first one.
    EXPECT_TRUE(manager.ValidateDataSet().ErrorExist("Departments", rows.RecNo(), TDepartmentMX::kNoDepartmentNumber));
    EXPECT_TRUE(manager.ValidateDataSet().ErrorExist("Departments", rows.RecNo(), TDepartmentMX::kNoName));
    // Both texts start filled, so the empty results below show that the call cleared them.
    QString character = "Q", free = "x";
    EXPECT_FALSE(manager.ValidateDepartmentNumber(character, free));
    EXPECT_EQ(character, "");
    EXPECT_EQ(free, "");
}

TEST_F(DepartmentManager, ASaveThatFailsWritesNothing)
{
    const int bar = Add("1", "Bar", "1", 1);
    const int pool = Add("2", "Pool", "1", 2);
    TDepartmentMX manager(Writable());
    manager.RefreshData();
    // Another till removes a row meanwhile: the rows were read without locks.
    db.Exec(QStringLiteral("DELETE FROM Departments WHERE PK_Department = %1").arg(pool));
    TBasicClient& rows = manager.Department();
    // Both rows are changed, so that a valid update and one whose row is gone belong to the same
    // save.
    for (rows.First(); !rows.Eof(); rows.Next()) {
        rows.Edit();
        rows.SetFieldByName("Name", rows.FieldByName("Name").toString() + " new");
        rows.Post();
    }
    // An update that finds no row raises an exception instead of passing as a save of nothing.
    EXPECT_ANY_THROW(manager.ApplyData());
    EXPECT_FALSE(state->InTransaction());
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM Departments WHERE PK_Department = %1 AND Name = 'Bar'").arg(bar)), 1)
        << "the first row's change went with the failed one";
}

TEST_F(DepartmentManager, AutoChargeDepartmentOfAWareAndTheCachedKeyOfACharacter)
{
    const int bar = Add("1", "Bar", "1", 1);
    const int pool = Add("2", "Pool", "1", 2);
    // Old is inactive and was added before Spa, so it has the lower key of the two auto-charge
    // departments. That lets the last case tell the two lookups apart.
    const int old = Add("0", "Old", "1", 3, 0, "Autocharge = 1, MarkAsDeleted = 1");
    const int spa = Add("3", "Spa", "2", 1, 0, "Autocharge = 1");
    // Links a ware to a department with type 4, the kind of row that the auto-charge lookups and
    // the deletion below work on.
    const auto link = [&](int ware, int department) {
        db.Exec(QStringLiteral("INSERT INTO WareDepartmentsXtab (WareNumber, FK_Department, Type) VALUES (%1, %2, 4)")
                    .arg(ware)
                    .arg(department));
    };
    // Ware 500 is linked to Pool first, yet Bar is the expected key: the order of insertion does
    // not decide which link comes first.
    link(500, pool);
    link(500, bar);
    link(501, pool);
    // The character and the key do not have to name the same department. For ware 500 the
    // character is empty although a key exists, and for ware 502 the character is Spa's while the
    // key is Old's.
    struct Case {
        int ware;
        QString character;
        QString key;
    } cases[] = {
        {500, "", QString::number(bar)},    // two links: no character, the first link's key
        {501, "2", QString::number(pool)},  // one link
        {502, "3", QString::number(old)},   // none: the first auto-charge department (the key's may be inactive)
    };
    TDepartmentMX manager;
    for (const Case& c : cases) {
        EXPECT_EQ(manager.GetWareDefaultAutoChargeDepartment(c.ware, 1), c.character) << c.ware;
        EXPECT_EQ(manager.GetWareDefaultAutoChargeDepartmentPK(c.ware, 1), c.key) << c.ware;
    }

    // Without a state the deletion is refused and answers false; a key of -1 is refused in the
    // same way below.
    EXPECT_FALSE(TDepartmentMX::DeleteAutoChargeDepartments(nullptr, pool));
    {
        // The inner block ends the work, already committed, before the count reads the table.
        TXStateGuard work(QStringLiteral("DepartmentManagerDbTest.Delete"));
        EXPECT_FALSE(TDepartmentMX::DeleteAutoChargeDepartments(work.State(), -1));
        EXPECT_TRUE(TDepartmentMX::DeleteAutoChargeDepartments(work.State(), pool));
        work.Commit();
    }
    // Pool was linked to both wares, so two of the three links went and the one between ware 500
    // and Bar remains.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM WareDepartmentsXtab"), 1);

    int key = 0;
    // The lookup takes a single character; "12" is not read as a list.
    EXPECT_FALSE(TDepartmentMX::GetPK_Department("12", key));
    EXPECT_TRUE(TDepartmentMX::GetPK_Department("3", key));
    EXPECT_EQ(key, spa);
    // The counter of statements run is compared before and after, which shows a database read that
    // the returned key alone would not.
    const quint64 before = TBaseQuery::StatementsRun();
    key = 0;
    EXPECT_TRUE(TDepartmentMX::GetPK_Department("3", key));
    EXPECT_EQ(key, spa);
    EXPECT_EQ(TBaseQuery::StatementsRun(), before) << "the same character again is answered from memory";
    // A value that is no result here: when the character is unknown, this overload leaves the
    // caller's key untouched.
    key = 5;
    EXPECT_FALSE(TDepartmentMX::GetPK_Department("Q", key));
    EXPECT_EQ(key, 5);
    EXPECT_TRUE(TDepartmentMX::GetPK_Department("2", 1, key));
    EXPECT_EQ(key, pool);
    // The overload with a hotel number behaves differently on a miss: hotel 2 has no department
    // "2", and the key is set to 0.
    EXPECT_FALSE(TDepartmentMX::GetPK_Department("2", 2, key));
    EXPECT_EQ(key, 0);
}

} // namespace

} // namespace vendrix
