// The cash box register and its manager on a database: the "System" box, look-ups
// by marking, petty cash and drawer openings, the edit list with its cash ids and
// markings, and the link tables of users and terminals.

#include "CashBoxFixture.h"
#include "cashbox/CashBoxMX.h"
#include "cashbox/CashBoxPersonelXTabFX.h"
#include "cashbox/CashboxTerminalXTabFX.h"
#include "data/sets/BasicClient.h"
#include "data/XState.h"
#include "numbers/IdentityInvoiceFX.h"
#include "schema/DatabaseSchema.h"

namespace vendrix {

namespace {

// A state without a transaction, as the edit list's window holds one: the list
// writes in units of work of its own.
class TEditState {
public:
    TEditState() : FState(TXState::Get("TCashBoxForm.Edit", nullptr, false)) {}
    // Releasing the state in the destructor also covers a test that an ASSERT_ ends early. The
    // tests declare this object before their TCashBoxMX, so the manager that was loaded with the
    // state is destroyed first.
    ~TEditState() { TXState::Drop(FState, true); }
    TDbState* State() const { return FState; }

private:
    TDbState* FState;
};

class CashBoxRegister : public TCashBoxTest {
protected:
    // Leaves the set at its end, so a caller must move to a row again, with First or Locate,
    // before it reads or edits a field.
    QStringList Names(TDataSet& ARows)
    {
        QStringList names;
        for (ARows.First(); !ARows.Eof(); ARows.Next())
            names << ARows.FieldByName("Name").toString();
        return names;
    }
    // AIndex is the box's cash identity index, the number after the marking in AddBox, and not its
    // primary key; the series keeps it in FkDepartment. AHotel is the hotel's customer number.
    void AddSeries(int AIndex, int ACounter, int AHotel = 10)
    {
        db.Exec("INSERT INTO IdentityInvoice (DbTableName, FkDepartment, HotelCustomerNumber, IdentityField)"
                " VALUES ('CASHIDENTITY', :i, :h, :c)",
                P({{"i", AIndex}, {"h", AHotel}, {"c", ACounter}}));
    }
    int Series(int AIndex)
    {
        return Scalar(QStringLiteral("SELECT IdentityField FROM IdentityInvoice WHERE DbTableName = 'CASHIDENTITY'"
                                     " AND FkDepartment = %1")
                          .arg(AIndex));
    }
};

} // namespace

// Valid judges the number and not the table: front + 500 has no row and still passes, while the
// System box has a row and fails. Whether a box exists shows in a later step, as when LogOpenTray
// returns false for 9999.
TEST_F(CashBoxRegister, OnlyARealBoxIsValidAndLookupsByMarkingFindIt)
{
    const int front = AddBox("Front", 10, "5566778899000101", 1);
    EXPECT_EQ(TCashBoxFX::GetSystemId(), systemBox);
    for (const auto& [box, valid] : std::initializer_list<std::pair<int, bool>>{
             {0, false}, {-1, false}, {systemBox, false}, {front, true}, {front + 500, true}})
        EXPECT_EQ(TCashBoxFX::Valid(box), valid) << box;

    EXPECT_EQ(TCashBoxFX::GetIdByMarking("5566778899000101"), front);
    EXPECT_EQ(TCashBoxFX::GetNameByMarking("5566778899000101"), QStringLiteral("Front"));
    EXPECT_EQ(TCashBoxFX::GetIdByMarking("5566778899000199"), 0);
    EXPECT_EQ(TCashBoxFX::GetNameByMarking("5566778899000199"), QString());
    EXPECT_EQ(TCashBoxFX::GetIdByMarking(QString()), 0) << "the System box's empty marking is no marking";
    // An unknown marking gives an empty name, but the text System comes back as itself, so a name
    // returned here does not prove that a box carries the marking.
    EXPECT_EQ(TCashBoxFX::GetNameByMarking("System"), QStringLiteral("System")) << "no box has that marking";
}

// The boxes differ so that each rule drops another one: Bar is in another hotel and department,
// Blank has no marking, Old is marked as deleted, and System and Old are given no department.
TEST_F(CashBoxRegister, TheSelectionsListTheirBoxes)
{
    AddBox("Front", 10, "5566778899000101", 1);
    AddBox("Bar", 30, "1112223334000301", 2);
    AddBox("Blank", 20, "", 3);
    AddBox("Old", 10, "5566778899000102", 4, true);
    db.Exec("UPDATE CashBox SET FK_Department = 5 WHERE Name IN ('Front', 'Blank')");
    db.Exec("UPDATE CashBox SET FK_Department = 7 WHERE Name = 'Bar'");
    struct Case {
        const char* Why;
        std::function<void(TCashBoxFX&)> Select;
        QStringList Names;
        bool Ordered = false; // else compared as sets
    };
    const Case cases[] = {
        {"the edit list's columns", [](TCashBoxFX& q) { q.SelectForEditList(); },
         {"System", "Front", "Bar", "Blank", "Old"}},
        {"by hotel number, then name", [](TCashBoxFX& q) { q.SelectWithHotelName(); },
         {"Front", "Old", "System", "Blank", "Bar"}, true},
        {"active real boxes",
         [](TCashBoxFX& q) {
             q.Select4Edit();
             q.ExcludeSystem();
             q.SelectOnlyActive();
         },
         {"Front", "Bar", "Blank"}},
        {"boxes a user may choose",
         [](TCashBoxFX& q) {
             q.SelectWithHotelName();
             q.SelectSelectable();
         },
         {"Front", "Bar"}},
        {"departments, whatever else the list holds",
         [](TCashBoxFX& q) {
             // Split at the commas, the list has three parts: 7 and 5 count and the middle one is
             // dropped. If its OR 1=1 reached the query, System and Old would be listed too.
             q.SelectForEditList();
             q.SelectForDepartment("7, x;1 OR 1=1,5");
         },
         {"Front", "Bar", "Blank"}},
        {"an empty department list adds nothing",
         [](TCashBoxFX& q) {
             // With no department given there is no condition, so all five boxes stay; an empty
             // list does not mean "no boxes".
             q.SelectForEditList();
             q.SelectForDepartment("");
         },
         {"System", "Front", "Bar", "Blank", "Old"}},
    };
    for (const Case& c : cases) {
        // A new query for each case, because the selections add to what the object already holds.
        TCashBoxFX query;
        c.Select(query);
        query.Open();
        QStringList names;
        for (query.First(); !query.Eof(); query.Next())
            names << query.GetAsString("Name");
        QStringList expected = c.Names;
        if (!c.Ordered) {
            names.sort();
            expected.sort();
        }
        EXPECT_EQ(names, expected) << c.Why;
    }
}

TEST_F(CashBoxRegister, PettyCashAndDrawerOpeningsChangeOnlyTheirBox)
{
    const int front = AddBox("Front", 10, "5566778899000101", 1);
    const int bar = AddBox("Bar", 10, "5566778899000102", 2);
    {
        TXStateGuard work("CashBoxRegister.Test");
        EXPECT_TRUE(TCashBoxFX::UpdatePettyCash(work.State(), front, TCurrency::FromString("250.50").value()));
        EXPECT_FALSE(TCashBoxFX::UpdatePettyCash(work.State(), 9999, TCurrency::FromInt(1)));
        EXPECT_TRUE(TCashBoxFX::LogOpenTray(work.State(), front));
        EXPECT_TRUE(TCashBoxFX::LogOpenTray(work.State(), front));
        EXPECT_FALSE(TCashBoxFX::LogOpenTray(work.State(), 9999));
        work.Commit();
    }
    // Built without the state above, so the changes must be committed before it reads. The key is
    // set before Open, which then loads that one row.
    TCashBoxFX boxes;
    boxes.Properties().SetPK_CashBox(front);
    boxes.Open();
    EXPECT_EQ(boxes.Properties().Amount(), TCurrency::FromString("250.50").value());
    EXPECT_EQ(boxes.Properties().OpenCount(), 2);
    // Bar must keep its NULL amount and its zero count, which shows that the updates are limited
    // to the box they were given.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM CashBox WHERE Amount IS NULL AND OpenCount = 0"
                                    " AND PK_CashBox = %1").arg(bar)),
              1);
}

TEST_F(CashBoxRegister, AnOpenedDrawerWithoutABoxIsRefusedOnlyWhereAUnitSystemExists)
{
    const int front = AddBox("Front", 10, "5566778899000101", 1);
    EXPECT_TRUE(TCashBoxMX::LogOpenTray(10, 0)) << "no unit system";
    EXPECT_TRUE(TCashBoxMX::ValidAndReady(0, 10));
    // The same call with box 0 passes before this setting and is refused after it, so the order of
    // these lines is part of the test.
    Setting(hsFiscalPrinterSweden, "True");
    EXPECT_FALSE(TCashBoxMX::LogOpenTray(10, 0));
    EXPECT_FALSE(TCashBoxMX::LogOpenTray(10, -1));
    EXPECT_TRUE(TCashBoxMX::LogOpenTray(10, front));
    EXPECT_FALSE(TCashBoxMX::LogOpenTray(10, 9999)) << "a box that does not exist";
    // The sum runs over every box, System included: of the five LogOpenTray calls above, the one
    // for Front after the setting is the only one that counts.
    EXPECT_EQ(Scalar("SELECT SUM(OpenCount) FROM CashBox"), 1);
}

TEST_F(CashBoxRegister, TheEditListHidesDeletedAndSystemBoxesAndShowsCashIds)
{
    AddBox("Front", 10, "5566778899000101", 1);
    AddBox("Bar", 10, "5566778899000102", 2);
    AddBox("Old", 10, "5566778899000103", 3, true);
    AddSeries(1, 41);
    AddSeries(3, 9);
    TEditState work;
    TCashBoxMX mx;
    ASSERT_TRUE(mx.RefreshData(work.State()));
    TBasicClient& rows = *mx.GetMasterDataset();
    EXPECT_EQ(Names(rows), (QStringList{"Front", "Bar"}));
    rows.First();
    EXPECT_EQ(rows.FieldByName("Id").toInt(), 41);
    rows.Next();
    EXPECT_TRUE(rows.FieldByName("Id").isNull()) << "no series row yet";
    // Id is a value of IdentityInvoice shown beside the box. If filling it in counted as an edit,
    // a list that was merely opened would have rows to write.
    EXPECT_FALSE(rows.UpdatesPending()) << "showing cash ids is no change";
    EXPECT_TRUE(mx.ApplyData()) << "nothing to write";
}

TEST_F(CashBoxRegister, ATypedCashIdRaisesItsSeriesButNeverLowersIt)
{
    AddBox("Front", 10, "5566778899000101", 1);
    AddBox("Bar", 10, "5566778899000102", 2);
    AddBox("Lobby", 20, "5566778899000201", 4);
    AddSeries(1, 41);
    AddSeries(4, 12, 20);
    TEditState work;
    TCashBoxMX mx;
    ASSERT_TRUE(mx.RefreshData(work.State()));
    TBasicClient& rows = *mx.GetMasterDataset();
    // 30 lies below Front's 41 and is ignored; 70 meets no series for Bar and makes one; 15 is
    // above the 12 Lobby had when the list was loaded, but below the 16 it has at saving.
    const std::pair<const char*, int> typed[] = {{"Front", 30}, {"Bar", 70}, {"Lobby", 15}};
    for (const auto& [name, id] : typed) {
        ASSERT_TRUE(rows.Locate("Name", {QString::fromLatin1(name)}));
        rows.Edit();
        rows.SetFieldByName("Id", id);
        rows.Post();
    }
    // Meanwhile a till draws cash id 12 of the lobby's box.
    db.Exec("UPDATE IdentityInvoice SET IdentityField = 16 WHERE FkDepartment = 4");
    // The typed value is compared with the counter as it stands in the database now. A comparison
    // with the loaded 12 would write 15 over 16, and cash ids could be given out twice.
    ASSERT_TRUE(mx.ApplyData());
    EXPECT_EQ(Series(1), 41) << "30 would hand out numbers again";
    EXPECT_EQ(Series(2), 70) << "a new series row";
    EXPECT_EQ(Series(4), 16) << "a number drawn since the list was loaded counts";
    EXPECT_EQ(Scalar("SELECT HotelCustomerNumber FROM IdentityInvoice WHERE FkDepartment = 2"), 10);
}

TEST_F(CashBoxRegister, ABoxWithoutMarkingIsNotSaved)
{
    AddBox("Front", 10, "5566778899000101", 1);
    TEditState work;
    TCashBoxMX mx;
    ASSERT_TRUE(mx.RefreshData(work.State()));
    TBasicClient& rows = *mx.GetMasterDataset();
    // Hotel 4 has no company number, so it gets no marking.
    AddHotel(40, 4, "No company number");
    const QString marking = mx.GenerateCashRegisterMarking(4);
    EXPECT_EQ(marking, QString());
    rows.Append();
    rows.SetFieldByName("Name", "Terrace");
    rows.SetFieldByName("FK_CustomerHotel", 40);
    rows.SetFieldByName("CashRegisterMarking", marking);
    rows.Post();
    // The refused row stays pending in the list, and the table still holds just System and Front.
    // The error can be read from ValidateDataSet afterwards.
    EXPECT_FALSE(mx.ApplyData());
    ASSERT_EQ(mx.ValidateDataSet().Count(), 1);
    EXPECT_EQ(mx.ValidateDataSet().Items(0).ErrorCode, TCashBoxMX::kNoRegisterMarking);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM CashBox"), 2);

    // The refused row is still the current one, so it is corrected in place and the next ApplyData
    // writes it.
    rows.Edit();
    rows.SetFieldByName("CashRegisterMarking", "5566778899000401");
    rows.Post();
    EXPECT_TRUE(mx.ApplyData());
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM CashBox WHERE Name = 'Terrace'"), 1);
}

TEST_F(CashBoxRegister, AMarkingCountsOnFromTheHotelsHighestBox)
{
    AddHotel(40, 12345, "Big");
    AddHotel(50, 4, "No company number");
    db.Exec("UPDATE Customer SET COMPANYNUMBER = 'SE 556677-8899 01' WHERE CustomerNumber = 40");
    AddBox("Front", 10, "5566778899000101", 1);
    AddBox("Old", 10, "5566778899000103", 2, true);
    AddBox("Lobby", 20, "5566778899000207", 3);
    AddBox("Odd", 20, "55667788990002xy", 4);
    AddBox("Short", 10, "1234", 5);
    TEditState work;
    TCashBoxMX mx;
    ASSERT_TRUE(mx.RefreshData(work.State()));
    // A marking is ten digits of the company number, four of the hotel number and a counter of
    // two: 5566778899, 0001, 04. The digits of "SE 556677-8899 01" are cut to ten, so its last 01
    // is left out. Hotel 1 gets 04 although 02 is free: the count goes on from the highest and
    // fills no gap.
    const std::pair<int, const char*> cases[] = {
        {1, "5566778899000104"},     // after 01 and the deleted box's 03
        {2, "5566778899000208"},     // a counter that is no number counts as 0
        {3, "1112223334000301"},     // the first box of a hotel of another company
        {12345, "5566778899123401"}, // the hotel number cut to four places
        {4, ""},                     // no company number: no marking
        {7, ""},                     // no such hotel
    };
    for (const auto& [hotel, expected] : cases)
        EXPECT_EQ(mx.GenerateCashRegisterMarking(hotel), QLatin1String(expected)) << hotel;
}

TEST_F(CashBoxRegister, ADeletedBoxLeavesTheListAndKeepsItsRow)
{
    const int front = AddBox("Front", 10, "5566778899000101", 1);
    AddBox("Bar", 10, "5566778899000102", 2);
    TCashBoxMX unloaded;
    unloaded.Delete(); // nothing loaded: nothing happens
    db.Exec("UPDATE System SET SystemDate = '20260517'");
    // The date was changed by plain SQL, which the cached hotel setup does not notice; without the
    // clearing it could go on giving the old one.
    THotelSetupTX::CacheClear(true);
    TEditState work;
    TCashBoxMX mx;
    ASSERT_TRUE(mx.RefreshData(work.State()));
    TBasicClient& rows = *mx.GetMasterDataset();
    ASSERT_TRUE(rows.Locate("Name", {"Front"}));
    // Works on the current row, so Locate must have found Front first. The row leaves the list at
    // once, while the table is checked after ApplyData.
    mx.Delete();
    EXPECT_EQ(Names(rows), (QStringList{"Bar"}));
    ASSERT_TRUE(mx.ApplyData());
    EXPECT_EQ(Texts("SELECT Name FROM CashBox WHERE MarkAsDeleted IS NOT NULL"), (QStringList{"Front"}));
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM CashBox"), 3);
    EXPECT_EQ(Scalar("SELECT PK_CashBox FROM CashBox WHERE MarkAsDeleted IS NOT NULL"), front);
}

TEST_F(CashBoxRegister, UsersAndTerminalsAreLinkedToTheirBoxes)
{
    const int front = AddBox("Front", 10, "5566778899000101", 1);
    const int bar = AddBox("Bar", 30, "1112223334000301", 2);
    const int old = AddBox("Old", 10, "5566778899000102", 3, true);
    db.Exec(QStringLiteral("UPDATE CashBox SET FK_Department = 5"));
    for (const auto& [box, user] : std::initializer_list<std::pair<int, int>>{{front, 7}, {bar, 7}, {front, 8}})
        db.Exec(QStringLiteral("INSERT INTO CashBoxPersonelXTab (FK_CashBox, FK_Personel) VALUES (%1, %2)").arg(box).arg(user));
    for (const auto& [box, terminal] : std::initializer_list<std::pair<int, int>>{{front, 3}, {bar, 3}, {old, 3}})
        db.Exec(QStringLiteral("INSERT INTO CashBoxTerminalXTab (FkCashBox, FkTerminal) VALUES (%1, %2)").arg(box).arg(terminal));

    TCashBoxPersonelXTabFX staff;
    // User 7 in department 5, whatever the hotel: Front and Bar belong to different ones. The
    // terminal list below is narrowed by hotel instead, which drops Bar, and it leaves out the
    // deleted Old.
    staff.SelectWithCashboxInfo(7, 5);
    staff.Open();
    EXPECT_EQ(Names(staff), (QStringList{"Front", "Bar"}));
    TCashboxTerminalXTabFX terminal;
    terminal.SelectWithCashboxInfo(3, 10);
    terminal.Open();
    EXPECT_EQ(Names(terminal), (QStringList{"Front"})) << "the hotel's boxes that are not deleted";

    TXStateGuard work("CashBoxRegister.Links");
    // A number that is no user is accepted and harms no link: if 0 meant every user, the row of
    // user 8 would be gone at the end.
    EXPECT_TRUE(TCashBoxPersonelXTabFX::DeleteForPersonel(work.State(), 0));
    EXPECT_TRUE(TCashBoxPersonelXTabFX::DeleteForPersonel(work.State(), -7));
    EXPECT_TRUE(TCashBoxPersonelXTabFX::DeleteForPersonel(work.State(), 7));
    work.Commit();
    EXPECT_EQ(Texts("SELECT FK_Personel FROM CashBoxPersonelXTab"), (QStringList{"8"}));
}

TEST_F(CashBoxRegister, ANewDatabaseGetsOneSystemBox)
{
    db.Exec("DELETE FROM CashBox");
    TXStateGuard work("CashBoxRegister.Create");
    EXPECT_TRUE(TCashBoxFX::CreateSystemCashBox(work.State()));
    // Runs before the commit in the same unit of work, so it must see the row the first call has
    // just inserted. False means that no box was made and is no error.
    EXPECT_FALSE(TCashBoxFX::CreateSystemCashBox(work.State())) << "run again: nothing to do";
    work.Commit();
    // The dash proves that the marking is NULL; an empty text would read "System:-1:". No real box
    // in these tests uses the index -1.
    EXPECT_EQ(Texts("SELECT Name || ':' || CashIdentityIndex || ':' || COALESCE(CashRegisterMarking, '-') FROM CashBox"),
              (QStringList{"System:-1:-"}));
}

TEST_F(CashBoxRegister, TheDatabaseUpdateMakesTheSystemBoxOnce)
{
    db.Exec("DELETE FROM CashBox");
    TDatabaseSchema::Update();
    // The second pass must find the box of the first and add none. Texts gives one entry for each
    // row, so another System would show.
    TDatabaseSchema::Update();
    EXPECT_EQ(Texts("SELECT Name FROM CashBox"), (QStringList{"System"}));
}

} // namespace vendrix
