// The search manager and controller bases on the engine under test: the fields a
// search selects from the user's saved grid layout, the recently used objects of
// its kind, and the controller's flags and refused short constructors.

#include "core/Passwords.h"
#include "data/PoolFixture.h"
#include "recent/RecentlyUsedObjectFX.h"
#include "schema/DatabaseSchema.h"
#include "search/framework/BaseSearchXX.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupTX.h"
#include "types/ChosenType.h"
#include "uisettings/ColumnLayout.h"
#include "uisettings/UISettingMX.h"

namespace vendrix {

namespace {

// Drives the search manager and controller bases against a pooled test database as a signed-in
// clerk. Small subclasses fill in the overrides, with criteria that report they exist and a
// refresh whose outcome a test sets through Found. The fixture updates the schema, adds the clerk
// and signs in before a test body runs. Its helpers commit layouts and recent objects in units of
// work of their own, so the manager has to find them in the tables.
struct TAnyCriteria : TBaseCriteria {
    bool Exist() const override { return true; }
};

class TTestSearchMX : public TBaseSearchMX {
public:
    using TBaseSearchMX::TBaseSearchMX;
    TBaseCriteria* Criteria() override { return &FCriteria; }
    void DiscardData() override {}
    bool ApplyData() override { return false; }
    TBasicClient* GetMasterDataset() override { return nullptr; }
    bool RefreshData() override { return Found; }
    bool Found = false;

private:
    TAnyCriteria FCriteria;
};

class TTestSearchXX : public TBaseSearchXX {
public:
    // The base is built before FMX, so the state, settings name and recent kind passed to it are
    // already there when the manager asks for them. The -1 asks for no particular sub type.
    TTestSearchXX()
        : TBaseSearchXX(false, QStringLiteral("TformTest"), recentProducts, QStringLiteral("TTestSearchXX")),
          FMX(State(), PropSaverName(), RecentObjectType(), -1)
    {
    }
    // The refused short forms.
    explicit TTestSearchXX(bool AStartTransaction) : TBaseSearchXX(AStartTransaction, QStringLiteral("TTestSearchXX"))
    {
    }
    // The base constructor gets the class name and raises, so FMX is not built in the refused
    // forms.
    explicit TTestSearchXX(const QString& AClassName) : TBaseSearchXX(AClassName) {}
    // Returns the test's own manager type so that a test can set Found without a cast. The
    // const_cast holds only while the controller itself is not declared const.
    TTestSearchMX* MX() const override { return const_cast<TTestSearchMX*>(&FMX); }

private:
    TTestSearchMX FMX;
};

const QString kGrid = QStringLiteral("TformSearchResultReservation");
constexpr int kClerk = 300;
constexpr int kHotelUser = 310;

class SearchFrameworkDb : public TPoolTest {
protected:
    // A failed login is a fatal failure here, so googletest skips the test body but still calls
    // TearDown.
    void SetUp() override
    {
        TPoolTest::SetUp();
        TDatabaseSchema::Update();
        THotelSetupTX::CacheClear(true);
        // Has to be known before AddUser, which links the new user to this department.
        department = Scalar("SELECT MIN(PK_Department) FROM Departments");
        AddUser(kClerk, "CLERK", 1);
        ASSERT_EQ(GetLoginSMX()->Login(afExecVendrix, "CLERK", "Secret-1", department, 1), erNone);
    }
    // Checks for a session first, because a test may have signed out itself or the login may have
    // failed.
    void TearDown() override
    {
        if (GetLoginSMX()->SignedIn())
            GetLoginSMX()->Logout(false, false);
        THotelSetupTX::CacheClear(true);
        TPoolTest::TearDown();
    }
    void AddUser(int AUser, const char* ACode, int AType)
    {
        db.Exec(QStringLiteral("INSERT INTO Personel (UserIDNumber, UserIDCode, FirstName, LastName, PasswordHash,"
                               " UserGroup, UserTypeNumber, ActivePerson, MarkAsDeleted) VALUES (%1, '%2', 'A', 'B',"
                               " '%3', 4, %4, 1, 0)")
                    .arg(AUser)
                    .arg(QLatin1String(ACode))
                    .arg(TString::MakePasswordHash(QStringLiteral("Secret-1")))
                    .arg(AType));
        db.Exec(QStringLiteral("INSERT INTO PersonelDepartmentsXtab (UserIDNumber, FK_Department) VALUES (%1, %2)")
                    .arg(AUser)
                    .arg(department));
    }
    // Stores the layout as ini text under the grid's name for one user; saving again replaces that
    // user's columns. An empty list is stored as well. If saving fails, the assertion returns
    // before the commit.
    void SaveLayout(int AUser, const QStringList& AColumns)
    {
        TIniText ini;
        TColumnLayout::WriteVisibleColumns(ini, kGrid, AColumns);
        TXStateGuard work(QStringLiteral("SearchFrameworkDb.SaveLayout"));
        ASSERT_TRUE(TUISettingMX::SaveSetting(work.State(), kGrid, AUser, ini.Text(), uistRosiIniFile));
        work.Commit();
    }
    // The object number gives the minute, which sets the order of the list: 500 % 60 is 20 and 501
    // % 60 is 21, so 501 is the newer one and comes first. Numbers on either side of a multiple of
    // 60 would turn that round.
    void Recent(TRecentlyUsedObjectTypes AKind, int AObject, int AObject2, const QString& AText,
                const QString& AText2 = QString())
    {
        TXStateGuard work(QStringLiteral("SearchFrameworkDb.Recent"));
        TRecentlyUsedObjectFX::Add(work.State(), AKind, QDateTime(QDate(2024, 3, 1), QTime(9, AObject % 60)), kClerk, 0,
                                   AObject, AObject2, AText, AText2);
        work.Commit();
    }
    static QStringList Texts(TRecentlyUsedObjectFX& AList)
    {
        QStringList texts;
        for (AList.First(); !AList.Eof(); AList.Next())
            texts << AList.GetAsString(QStringLiteral("ObjectString"));
        return texts;
    }
    int department = 0;
};

TEST_F(SearchFrameworkDb, VisibleFieldsComeFromTheUsersOrTheDefaultUsersLayout)
{
    TTestSearchMX mx(nullptr, kGrid, recentReservations, -1);
    EXPECT_EQ(mx.VisibleFieldNames(kGrid), "") << "no layout saved: every field";

    // The fallback is expected after three steps: a user of type utHotel in the clerk's
    // department, a hotel number on that department, and a layout saved for that user.
    AddUser(kHotelUser, "HOTEL", int(utHotel));
    db.Exec(QStringLiteral("UPDATE Departments SET HotelNumber = 1 WHERE PK_Department = %1").arg(department));
    SaveLayout(kHotelUser, {"Hotel", "Room"});
    EXPECT_EQ(mx.VisibleFieldNames(kGrid), ";Hotel;Room;") << "the default user's layout";

    SaveLayout(kClerk, {"ArrivalDate", "Status"});
    EXPECT_EQ(mx.VisibleFieldNames(kGrid), ";ArrivalDate;Status;") << "the user's own layout first";
    // The hotel user's layout is still stored, so the empty result shows that a layout of the
    // clerk's without columns does not fall back to it.
    SaveLayout(kClerk, {});
    EXPECT_EQ(mx.VisibleFieldNames(kGrid), "") << "a layout without visible columns";

    TTestSearchMX unnamed(nullptr);
    EXPECT_EQ(unnamed.VisibleFieldNames(kGrid), "") << "no settings name";
    GetLoginSMX()->Logout(false, false);
    EXPECT_EQ(mx.VisibleFieldNames(kGrid), "") << "nobody signed in";
}

TEST_F(SearchFrameworkDb, TheOpenGridsFieldsWinWithoutReadingTheSettings)
{
    SaveLayout(kClerk, {"ArrivalDate", "Status"});
    TTestSearchMX mx(nullptr, kGrid, recentReservations, -1);
    mx.SetVisibleFieldNames(QStringLiteral(";Room;"));
    // With the table gone a read of the settings raises, so the next line passes only if the names
    // set above are used.
    db.Exec("DROP TABLE UISetting");
    EXPECT_EQ(mx.VisibleFieldNames(kGrid), ";Room;");
    mx.SetVisibleFieldNames(QString());
    EXPECT_ANY_THROW(mx.VisibleFieldNames(kGrid)) << "cleared: the settings are read again";
}

TEST_F(SearchFrameworkDb, RecentObjectsAreThoseOfTheSearchsKind)
{
    db.Exec("INSERT INTO Reservations (ReferenceNumber, GuestNumber, Status) VALUES (500, 0, 0)");
    db.Exec("INSERT INTO Reservations (ReferenceNumber, GuestNumber, Status) VALUES (501, 0, 0)");
    db.Exec("INSERT INTO Reservations (ReferenceNumber, GuestNumber, Status) VALUES (502, 0, 0)");
    db.Exec("INSERT INTO Customer (CustomerNumber, LASTNAME, CustomerTypeNumber) VALUES (900, 'Guest', 1)");
    db.Exec("INSERT INTO Customer (CustomerNumber, LASTNAME, CustomerTypeNumber) VALUES (901, 'Firm', 2)");
    Recent(recentReservations, 500, 0, "500/0");
    Recent(recentReservations, 501, 0, "501/0");
    Recent(recentCustomers, 900, 0, "Guest", "1");
    Recent(recentCustomers, 901, 0, "Firm", "2");
    // No case below lists this kind; the entry shows that it stays out of the other lists.
    Recent(RecentPackets, 7, 0, "Packet");

    // The copy and check-in kinds list what was stored as recentReservations. For customers, -1
    // lists both, while ctCompany leaves just the firm.
    const struct {
        TRecentlyUsedObjectTypes Kind;
        int SubType;
        QStringList Listed;
    } cases[] = {
        {recentReservations, -1, {"501/0", "500/0"}},       {RecentReservationCopy, -1, {"501/0", "500/0"}},
        {RecentReservationCheckin, -1, {"501/0", "500/0"}}, {recentCustomers, -1, {"Firm", "Guest"}},
        {recentCustomers, int(ctCompany), {"Firm"}},        {RecentHotels, -1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(TSystemConstants::RecentlyUsedObjectTypeCaption(c.Kind).toStdString());
        TTestSearchMX mx(nullptr, kGrid, c.Kind, c.SubType);
        mx.RefreshRecent();
        TRecentlyUsedObjectFX* list = mx.RecentObject();
        ASSERT_TRUE(list->Active()) << "the first read fills the list";
        EXPECT_EQ(Texts(*list), c.Listed);
        // Added after the first read, so the second refresh has to read the table again to show
        // it.
        Recent(recentReservations, 502, 0, "502/0");
        mx.RefreshRecent();
        EXPECT_EQ(Texts(*list).contains("502/0"), c.Kind == recentReservations || c.Kind == RecentReservationCopy
                                                      || c.Kind == RecentReservationCheckin);
        // Puts the table back for the next case, whose expected list does not hold 502.
        db.Exec("DELETE FROM RecentlyUsedObjects WHERE ObjectNumber = 502");
    }
}

TEST_F(SearchFrameworkDb, AControllerKeepsAndIsNeverEditable)
{
    TTestSearchXX xx;
    EXPECT_TRUE(xx.Keep);
    EXPECT_FALSE(xx.Locked());
    EXPECT_FALSE(xx.Editable());
    EXPECT_EQ(xx.MX()->PropSaverName(), "TformTest");
    EXPECT_EQ(xx.MX()->ObjectType(), recentProducts);
    EXPECT_EQ(xx.MX()->State(), xx.State());
    xx.MX()->Found = true;
    EXPECT_TRUE(xx.ReloadData());
    EXPECT_FALSE(xx.Editable());
    // Raised before the empty reload, so that the last expectation tests more than the starting
    // value.
    xx.SetEditable(true);
    xx.MX()->Found = false;
    EXPECT_FALSE(xx.ReloadData());
    EXPECT_FALSE(xx.Editable()) << "nothing found";
}

TEST_F(SearchFrameworkDb, TheShortConstructorsRaise)
{
    const QString message = QStringLiteral("TTestSearchXX.Create: Use new constructor with transaction parameter!");
    for (int form = 0; form < 3; ++form) {
        SCOPED_TRACE(form);
        try {
            if (form == 0)
                TTestSearchXX refused(false);
            else if (form == 1)
                TTestSearchXX refused(true);
            else
                TTestSearchXX refused(QStringLiteral("TTestSearchXX"));
            // Reached only when the constructor returns. An exception of another type is not
            // caught here and fails the test as well.
            FAIL() << "no error";
        } catch (const EOrvantaException& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), message);
        }
    }
}

} // namespace

} // namespace vendrix
