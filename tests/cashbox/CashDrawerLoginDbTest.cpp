// The cash drawer of a signed-in user in the Norwegian fiscal mode, against a
// service on 127.0.0.1: the connection after login names the drawer of the login's
// cash box, an opening is counted and sent to the service, a drawer out of service
// offers the emergency mode once; and the login's look-up of its cash boxes.

#include "FakeDrawerService.h"
#include "cashbox/drawer/CashDrawer.h"
#include "cashbox/drawer/DrawerLogin.h"
#include "cashbox/drawer/DrawerOpening.h"
#include "core/Dialog.h"
#include "data/sets/DataSet.h"
#include "data/PoolFixture.h"
#include "schema/DatabaseSchema.h"
#include "session/LoginSMX.h"
#include "session/PersonelAccessFX.h"
#include "settings/HotelSetupTX.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

namespace vendrix {

namespace {

// Signs a user in on the test database and follows the way from the login's cash box to the drawer
// service. SetUp() writes the user, the boxes and their links, stores the settings and then logs
// in. The drawer tests pick a box with UpdateCashDeskId(), connect with
// ConnectCashDrawerForLogin() and run the event loop through WaitFor() until the client reaches
// the expected state. Questions to the user go to a prompter that answers by itself and keeps them
// for the checks, and TearDown() takes prompter and login back.
bool WaitFor(const std::function<bool()>& ACondition, int AMilliseconds = 5000)
{
    QElapsedTimer timer;
    timer.start();
    while (!ACondition()) {
        if (timer.elapsed() > AMilliseconds)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(2);
    }
    return true;
}

// Answers every question with Answer and keeps them.
class TAnsweringPrompter : public TDialogPrompter {
public:
    int MessageDLG(QObject*, const QString& AMsg, TMsgDlgType, TMsgDlgButtons, int) override
    {
        Questions << AMsg;
        return Answer;
    }
    QStringList Questions;
    // Read anew at each question, so a test can change the answer between two steps.
    int Answer = mrYes;
};

// The user has three boxes: one with a drawer address, one without, and one that is marked as
// deleted although it has an address.
class CashDrawerLogin : public TPoolTest {
protected:
    void SetUp() override
    {
        TPoolTest::SetUp();
        TDatabaseSchema::Update();
        // Drops cached settings, so that what an earlier test stored is not read in place of the
        // values set below.
        THotelSetupTX::CacheClear(true);
        db.Exec("INSERT INTO Departments (PK_Department, DepartmentNumber, Name, HotelNumber, SortNumber,"
                " MarkAsDeleted, Autocharge) VALUES (21, 'B', 'Bar', 1, 1, 0, 1)");
        db.Exec("INSERT INTO Personel (UserIDNumber, UserIDCode, FirstName, LastName, PasswordHash, UserGroup,"
                " UserTypeNumber, ActivePerson, MarkAsDeleted) VALUES (301, 'KAJ', 'Kari', 'Aas', '', 2, 3, 1, 0)");
        db.Exec("INSERT INTO PersonelDepartmentsXtab (UserIDNumber, FK_Department) VALUES (301, 21)");
        bar = AddBox("Bar till", "10.0.0.9:9100", false);
        lobby = AddBox("Lobby till", "", false);
        AddBox("Old till", "10.0.0.8:9100", true);
        // The three boxes are inserted one after the other, so bar + 2 is the key of the deleted
        // one. It is linked as well, which leaves its mark as the reason for the look-up to drop
        // it.
        for (int box : {bar, lobby, bar + 2})
            db.Exec(QStringLiteral("INSERT INTO CashBoxPersonelXTab (FK_CashBox, FK_Personel) VALUES (%1, 301)").arg(box));
        ASSERT_TRUE(THotelSetupTX::SetSetting(hsFiscalPrinterNorway, QStringLiteral("1"), 0));
        ASSERT_TRUE(THotelSetupTX::SetSetting(hsCashDrawerServiceConnectString, service.ConnectString(), 0));
        // The access object is shared beyond a single test. It is emptied after the user's rows
        // were written and before the login uses them.
        TPersonelAccessFX::Shared().Invalidate();
        ASSERT_EQ(GetLoginSMX()->LoginByUserIdNumber(301, 1), erNone);
        TDialog::SetPrompter(&prompter);
    }
    void TearDown() override
    {
        // The prompter is a member of the fixture and ends with it, so the pointer must be
        // withdrawn here.
        TDialog::SetPrompter(nullptr);
        GetLoginSMX()->Logout(false, false);
        THotelSetupTX::CacheClear(true);
        TPoolTest::TearDown();
    }

    // Adds a box with amount 250 and an opening count of 0 and returns its key. The deletion mark
    // of a box is a time, or NULL for a live one, unlike the 0 and 1 of departments and users. An
    // empty drawer text means a box without a drawer.
    int AddBox(const QString& AName, const QString& ADrawer, bool ADeleted)
    {
        db.Exec(QStringLiteral("INSERT INTO CashBox (Name, FK_CustomerHotel, FK_Department, Amount, CashIdentityIndex,"
                               " OpenCount, ConnectionFCU, MarkAsDeleted) VALUES ('%1', 1, 21, 250, -1, 0, '%2', %3)")
                    .arg(AName, ADrawer, ADeleted ? QStringLiteral("CURRENT_TIMESTAMP") : QStringLiteral("NULL")));
        // The highest key is the new row's, as nothing else inserts boxes in between.
        return Scalar("SELECT MAX(PK_CashBox) FROM CashBox");
    }

    TFakeDrawerService service;
    TAnsweringPrompter prompter;
    QObject window;
    int bar = 0;
    int lobby = 0;
};

} // namespace

TEST_F(CashDrawerLogin, TheLoginsLookupListsItsLiveBoxesWithTheirColumns)
{
    TLoginSMX* login = GetLoginSMX();
    login->RefreshCashBoxCD();
    TRowSet& boxes = login->CashBoxCD();
    EXPECT_EQ(login->CashBoxCDHotel(), 1);
    ASSERT_EQ(boxes.RecordCount(), 2) << "the deleted box is left out";
    // The cash desk choice works on these same columns, so a missing one would break the window
    // that lists the boxes.
    for (const char* field : {"FK_CashBox", "FK_Personel", "PK_CashBox", "Name", "Amount", "CashRegisterMarking"})
        EXPECT_TRUE(boxes.FieldExists(QString::fromLatin1(field))) << field;
    // Locate() also moves to the row it finds, and the next line reads the key from there.
    EXPECT_TRUE(boxes.Locate(QStringLiteral("Name"), {QStringLiteral("Lobby till")}));
    EXPECT_EQ(boxes.FieldByName(QStringLiteral("PK_CashBox")).toInt(), lobby);
}

TEST_F(CashDrawerLogin, TheLoginsBoxNamesTheDrawerTheClientConnectsTo)
{
    // No box, or a box without a drawer: nothing to connect.
    EXPECT_FALSE(ConnectCashDrawerForLogin(&window, {}));
    GetLoginSMX()->UpdateCashDeskId(lobby);
    EXPECT_FALSE(ConnectCashDrawerForLogin(&window, {}));

    GetLoginSMX()->UpdateCashDeskId(bar);
    QStringList shown;
    // True means that connecting has begun, not that it succeeded; the state has to be awaited.
    // The callback collects the texts meant for display.
    ASSERT_TRUE(ConnectCashDrawerForLogin(&window, [&](const QString& AText) { shown << AText; }));
    TCashDrawer* drawer = TCashDrawer::Existing();
    ASSERT_NE(drawer, nullptr);
    ASSERT_TRUE(WaitFor([&] { return drawer->State() == cdsConnected; }));
    ASSERT_EQ(service.Inner.size(), 1);
    const QString id = CashDrawerIdOfLogin();
    EXPECT_TRUE(id.endsWith(QStringLiteral("_1")));
    EXPECT_TRUE(service.Inner.first().contains(QStringLiteral("<VendrixID>%1</VendrixID>").arg(id)));
    // The box's one address text reaches the service split at the colon, with host and port in
    // elements of their own.
    EXPECT_TRUE(service.Inner.first().contains(QStringLiteral("<CashDrawerIP>10.0.0.9</CashDrawerIP>")));
    EXPECT_TRUE(service.Inner.first().contains(QStringLiteral("<CashDrawerPort>9100</CashDrawerPort>")));
    EXPECT_FALSE(shown.isEmpty());

    // The drawer button counts the opening, then the service opens the drawer.
    EXPECT_TRUE(OpenCashDrawer(1, bar));
    ASSERT_TRUE(WaitFor([&] { return drawer->State() == cdsOpen; }));
    EXPECT_EQ(service.Requests.last(), QStringLiteral("OpenDrawMessageRequest"));
    // The count was 0 when the box was added, so one opening makes it 1.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT OpenCount FROM CashBox WHERE PK_CashBox = %1").arg(bar)), 1);
    EXPECT_TRUE(prompter.Questions.isEmpty());
}

TEST_F(CashDrawerLogin, ADrawerOutOfServiceOffersTheEmergencyModeOnce)
{
    // Set before connecting, as the refusal of the connect request is what puts the drawer out of
    // service here.
    service.ConnectAccepted = false;
    GetLoginSMX()->UpdateCashDeskId(bar);
    ASSERT_TRUE(ConnectCashDrawerForLogin(&window, {}));
    TCashDrawer* drawer = TCashDrawer::Existing();
    // The refusal raises the question, the prompter answers it with its preset mrYes, and the
    // client enters the mode. The next check shows that it was asked once.
    ASSERT_TRUE(WaitFor([&] { return drawer->State() == cdsEmergencyModeOn; }));
    EXPECT_EQ(prompter.Questions, QStringList{QStringLiteral("Cash drawer is out of service. Activate Emergency mode?")});

    // In the emergency mode nothing goes to the service; every request reminds of
    // the mode, and the drawer is counted as closed before a fiscal payment.
    prompter.Answer = mrNo;
    // Taken after the refused connect request, so any later growth would be a request sent despite
    // the mode.
    const int sent = service.Requests.size();
    EXPECT_TRUE(OpenCashDrawer(1, bar));
    std::optional<TCashDrawerState> state;
    drawer->GetState([&](TCashDrawerState AState) { state = AState; });
    ASSERT_TRUE(state);
    EXPECT_EQ(*state, cdsEmergencyModeOn);
    // One question offered the mode, one came from OpenCashDrawer() and one from GetState(): three
    // in all. Answering No to the last two kept the mode.
    ASSERT_EQ(prompter.Questions.size(), 3);
    EXPECT_TRUE(prompter.Questions.last().startsWith(QStringLiteral("Critical state reminder")));
    // Yes to the reminder leaves the mode.
    prompter.Answer = mrYes;
    drawer->UpdateState();
    EXPECT_EQ(drawer->State(), cdsStatus);
    WaitFor([] { return false; }, 200);
    // Still the same number, so even the UpdateState() that ended the mode sent nothing.
    EXPECT_EQ(service.Requests.size(), sent);
}

} // namespace vendrix
