// The user lists of pickers and the quick user change, the lookups of a user's row,
// the rights set-up's names and the emptying of the connection log.

#include "core/OrvantaException.h"
#include "data/PoolFixture.h"
#include "schema/DatabaseSchema.h"
#include "session/PersonelAccessFX.h"
#include "session/PersonnelLogInfoFX.h"

namespace vendrix {

namespace {

class Personnel : public TPoolTest {
protected:
    void SetUp() override
    {
        TPoolTest::SetUp();
        TXStateGuard work(QStringLiteral("Personnel.SetUp"));
        TDatabaseSchema::CreateTables(work.State(), {"Personel", "PersonelAccess", "PersonelDepartmentsXtab",
                                                     "Departments", "PersonnelLogInfo"});
        work.Commit();
        // Hotel 1: departments 10 and 11 (11 deleted); hotel 2: department 20; a
        // department without hotel: 30.
        for (const char* d : {"(10, 'Bar', 1, 0)", "(11, 'Old bar', 1, 1)", "(20, 'Spa', 2, 0)",
                              "(30, 'Office', NULL, 0)"})
            db.Exec(QStringLiteral("INSERT INTO Departments (PK_Department, Name, HotelNumber, MarkAsDeleted)"
                                   " VALUES %1")
                        .arg(QString::fromLatin1(d)));
        // id, code, type, active, deleted, departments
        AddUser(1, "BETA", utOrdinary, "1", "0", {10});
        AddUser(2, "ALPHA", utSystem, "NULL", "NULL", {10, 20});
        AddUser(3, "NIGHT", utAutoNight, "1", "0", {10});
        AddUser(4, "GONE", utOrdinary, "1", "1", {10});
        AddUser(5, "IDLE", utOrdinary, "0", "0", {20});
        AddUser(6, "OLDBAR", utOrdinary, "1", "0", {11});
        AddUser(7, "OFFICE", utOrdinary, "1", "0", {30});
        AddUser(8, "DAY", utAutoDay, "1", "0", {});
    }

    void AddUser(int AId, const char* ACode, TUserType AType, const char* AActive, const char* ADeleted, QList<int> ADeps)
    {
        db.Exec(QStringLiteral("INSERT INTO Personel (UserIDNumber, UserIDCode, PasswordHash, FirstName, LastName, UserTypeNumber,"
                               " ActivePerson, MarkAsDeleted) VALUES (%1, '%2', '', 'F%1', 'L%1', %3, %4, %5)")
                    .arg(AId)
                    .arg(QString::fromLatin1(ACode))
                    .arg(int(AType))
                    .arg(QString::fromLatin1(AActive), QString::fromLatin1(ADeleted)));
        for (int d : ADeps)
            db.Exec(QStringLiteral("INSERT INTO PersonelDepartmentsXtab (UserIDNumber, FK_Department) VALUES (%1, %2)")
                        .arg(AId)
                        .arg(d));
    }

    static QStringList Codes(const QList<TPersonnelFX::TUserListRow>& ARows)
    {
        QStringList codes;
        for (const auto& r : ARows)
            codes << r.UserIDCode;
        return codes;
    }
};

TEST_F(Personnel, UserListsOfPickersAndTheQuickUserChange)
{
    struct TCase {
        const char* What;
        QList<TPersonnelFX::TUserListRow> Rows;
        QStringList Codes;
    };
    const TCase cases[] = {
        {"login list, one hotel", TPersonnelFX::SelectPersonelForLogin(2, false, {}),
         {"ALPHA", "BETA", "NIGHT", "OFFICE"}},
        {"login list, multi-property hotel 1", TPersonnelFX::SelectPersonelForLogin(1, true, {}),
         {"ALPHA", "BETA", "NIGHT"}},
        {"login list, multi-property hotel 0 takes the departments without hotel",
         TPersonnelFX::SelectPersonelForLogin(0, true, {}), {"OFFICE"}},
        {"login list of types", TPersonnelFX::SelectPersonelForLogin(1, true, {utSystem, utAutoNight}),
         {"ALPHA", "NIGHT"}},
        {"by department", TPersonnelFX::SelectPersonelByDepartment(20), {"ALPHA", "IDLE"}},
        {"by department list", TPersonnelFX::SelectPersonelByDepartment(QStringLiteral("11, 20")),
         {"ALPHA", "IDLE", "OLDBAR"}},
        {"by an empty department list: every linked user", TPersonnelFX::SelectPersonelByDepartment(QString()),
         {"ALPHA", "BETA", "GONE", "IDLE", "NIGHT", "OFFICE", "OLDBAR"}},
        {"by hotel", TPersonnelFX::SelectPersonelByHotel(1), {"ALPHA", "BETA", "GONE", "NIGHT", "OLDBAR"}},
        {"by key list, active only", TPersonnelFX::SelectPersonelByPKDepartmentStr(QStringLiteral("20"), {}, true),
         {"ALPHA"}},
        {"by key list of types", TPersonnelFX::SelectPersonelByPKDepartmentStr(QStringLiteral("10"), {utOrdinary}, false),
         {"BETA", "GONE"}},
        {"quick user change", TPersonnelFX::SelectOnlyActiveForUserChange(10), {"ALPHA", "BETA"}},
        {"mail group set-up: every user", TPersonnelFX::SelectForMailGroupSetup(),
         {"ALPHA", "BETA", "DAY", "GONE", "IDLE", "NIGHT", "OFFICE", "OLDBAR"}},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(Codes(c.Rows), c.Codes) << c.What;
    EXPECT_THROW(TPersonnelFX::SelectPersonelByDepartment(QStringLiteral("10) OR (1=1")), Exception)
        << "a department list holds numbers only";
}

TEST_F(Personnel, TheUserPickersSearch)
{
    db.Exec("UPDATE Personel SET EMailPrivate = 'beta@home.example' WHERE UserIDNumber = 1");
    db.Exec("UPDATE Personel SET UserTypeNumber = 10 WHERE UserIDNumber = 8"); // an online service user
    struct TCase {
        const char* What;
        const char* Hotels;
        bool Inactive;
        TBooleanFunction Function;
        const char *First, *Last, *Code, *Mail, *Department;
        QStringList Codes;
    };
    const TCase cases[] = {
        {"no hotels: ordinary and service users", "", false, bfAND, "", "", "", "", "", {"BETA", "DAY", "OFFICE", "OLDBAR"}},
        {"inactive and deleted too", "", true, bfAND, "", "", "", "", "", {"BETA", "DAY", "GONE", "IDLE", "OFFICE", "OLDBAR"}},
        {"hotel 1: its users and the automatic ones", "1", false, bfAND, "", "", "", "", "",
         {"BETA", "DAY", "NIGHT", "OLDBAR"}},
        {"last name", "1", false, bfAND, "", "l1", "", "", "", {"BETA"}},
        {"wildcards", "", false, bfAND, "", "", "*BAR", "", "", {"OLDBAR"}},
        {"all criteria must hold", "1", false, bfAND, "F1", "", "NIGHT", "", "", {}},
        {"alternatives", "1", false, bfOR, "F1", "", "NIGHT", "", "", {"BETA", "NIGHT"}},
        {"either mail address", "", false, bfAND, "", "", "", "BETA@", "", {"BETA"}},
        {"department by name", "", false, bfAND, "", "", "", "", "bar", {"BETA"}},
        {"department of the hotels only", "2", true, bfAND, "", "", "", "", "Spa", {"IDLE"}},
        {"department outside the hotels", "1", true, bfAND, "", "", "", "", "Spa", {}},
        {"a quote is only a character", "", false, bfAND, "O'", "", "", "", "", {}},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(Codes(TPersonnelFX::SelectForSearch(c.Hotels, c.Inactive, c.Function, c.First, c.Last, c.Code, c.Mail,
                                                      c.Department)),
                  c.Codes)
            << c.What;
    EXPECT_THROW(TPersonnelFX::SelectForSearch("1) OR (1=1", false, bfAND, "", "", "", "", ""), Exception);
}

TEST_F(Personnel, LookupsOfAUsersRow)
{
    db.Exec("UPDATE Personel SET EMailHotel = 'bar@hotel.example', FK_HallNumber = 4 WHERE UserIDNumber IN (4, 5)");
    db.Exec("UPDATE Personel SET EMailPrivate = 'beta@home.example', FK_HallNumber = 4,"
            " EmailOffice365LoginUsername = 'beta365', NoBackgroundImage = 1 WHERE UserIDNumber = 1");
    struct TMail {
        const char* Address;
        bool Expected;
    };
    const TMail mails[] = {
        {"nobody@hotel.example", true},     // nobody has it
        {"bar@hotel.example", false},       // only a deleted and an inactive user
        {"BETA@home.example", true},        // an active user, compared without regard to case
    };
    for (const TMail& m : mails)
        EXPECT_EQ(TPersonnelFX::GetPersonelActiveByMail(m.Address), m.Expected) << m.Address;

    EXPECT_EQ(TPersonnelFX::GetPersonnelFullNameFromLogin(2), "F2 L2");
    EXPECT_EQ(TPersonnelFX::GetPersonnelFullNameFromLogin(99), "");
    EXPECT_EQ(TPersonnelFX::GetPersonnelFullname(4), "F1 L1") << "the first user of the hall";
    EXPECT_EQ(TPersonnelFX::GetPersonnelFullname(5), "");
    EXPECT_EQ(TPersonnelFX::GetPersonnelHotelEmailAddress(4), "bar@hotel.example");
    EXPECT_EQ(TPersonnelFX::GetPersonnelEmailOffice365Loginusername(1), "beta365");
    EXPECT_TRUE(TPersonnelFX::GetNoBackgroundImage(1));
    EXPECT_FALSE(TPersonnelFX::GetNoBackgroundImage(2));
    EXPECT_EQ(TPersonnelFX::GetAutousers(), "3,8");
    EXPECT_EQ(TPersonnelFX::UserIDCodeNumber(3), "NIGHT");
    TUserType type = utNotDefined;
    EXPECT_TRUE(TPersonnelFX::ExistsUserIDNumber(2, type));
    EXPECT_EQ(type, utSystem);
    EXPECT_FALSE(TPersonnelFX::ExistsUserIDNumber(99, type));

    TXStateGuard work(QStringLiteral("Personnel.WareGroup"));
    EXPECT_TRUE(TPersonnelFX::SetLastWareGroupUsed(work.State(), 1, 12));
    EXPECT_FALSE(TPersonnelFX::SetLastWareGroupUsed(work.State(), 99, 12));
    work.Commit();
    EXPECT_EQ(Scalar("SELECT LastWareGroupNumber FROM Personel WHERE UserIDNumber = 1"), 12);
}

TEST_F(Personnel, RightsNamesHighestFunctionAndCustomerCards)
{
    struct TName {
        int Function;
        TProgramPart Area;
        const char* Expected;
    };
    const TName names[] = {
        {0, ppMarketing, "Guest :"},          {37, ppMarketing, "No Credit On Customer"},
        {38, ppMarketing, ""},                {-1, ppMarketing, ""},
        {32, ppReception, "afExtraHallPlan4"}, {45, ppReception, "Allow ware overbooking"},
        {0, ppVendrix, "Sales"},              {39, ppVendrix, "Ledger&Voucher payment"},
        {33, ppHotelSetup, "Summerhouse portal"}, {34, ppManagement, "Base Price"},
        {18, ppReports, "Worklist"},          {1, ppSelector, "Execute Vendrix"},
        {8, ppSelector, "Dummy"},             {0, ppAll, ""},
        {0, ppNightAudit, ""},
    };
    for (const TName& n : names)
        EXPECT_EQ(TPersonelAccessFX::GetAreaFunctionName(n.Function, n.Area), n.Expected)
            << n.Function << " of " << int(n.Area);

    db.Exec("INSERT INTO PersonelAccess (UserIdNumber, AreaNumber, AreaFunctionNumber, Access) VALUES"
            " (1, 0, 2, 2), (1, 0, 6, 0), (1, 2, 30, 1), (2, 0, 9, 1)");
    EXPECT_EQ(TPersonelAccessFX::SelectMaxAreaFunctionNumber(ppMarketing, 1), 6);
    EXPECT_EQ(TPersonelAccessFX::SelectMaxAreaFunctionNumber(ppVendrix, 1), 30);
    EXPECT_EQ(TPersonelAccessFX::SelectMaxAreaFunctionNumber(ppReports, 1), -1);

    TPersonelAccessFX& access = TPersonelAccessFX::Shared();
    access.Invalidate();
    access.LoadAccessForUser(1);
    struct TCard {
        TChosenType Kind;
        TAccessLevel Expected;
    };
    const TCard cards[] = {
        {ctCompany, alNoAccess}, {ctAgent, alReadOnly}, {ctGuest, alReadWrite}, {ctAgency, alReadWrite},
        {ctNotDefined, alReadWrite},
    };
    for (const TCard& c : cards)
        EXPECT_EQ(access.CheckAccessCustomerForm(c.Kind), c.Expected) << int(c.Kind);
    access.Invalidate();
}

TEST_F(Personnel, TheConnectionLogIsEmptiedForEveryProcess)
{
    TXStateGuard work(QStringLiteral("Personnel.Log"));
    for (int pid : {100, 200})
        TPersonnelLogInfoFX::AddPersonnelLogInfo(
            work.State(), {1, -1, 2, QStringLiteral("TILL-%1").arg(pid), pid, 7, QDateTime::currentDateTime()});
    TPersonnelLogInfoFX::DeleteAll(work.State());
    work.Commit();
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM PersonnelLogInfo"), 0);
}

} // namespace

} // namespace vendrix
