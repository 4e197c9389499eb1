// The status bar after real logins on the engine under test: ten panels without a
// cash box, twelve with one (its marking and state before the messages), the
// pooled states for the support login, and the payment types the cash box counts
// emptied where the hotel has no fiscal control unit. In the till's main window:
// each login rebuilds the panels, a logout leaves the captions, and two minutes
// without input stop the clock until the next key. A till whose database server
// went away says so until it is back.

#include "core/LibraryCall.h"
#include "core/Passwords.h"
#include "data/StatePool.h"
#include "data/DbState.h"
#include "data/XState.h"
#include "robustness/OwnCluster.h"
#include "schema/RDBFX.h"
#include "diagnostics/ScriptedPrompter.h"
#include "folio/store/TransactionFX.h"
#include "forms/bases/FormsDbFixture.h"
#include "settings/HotelSetupTX.h"
#include "session/Notification.h"
#include "session/PersonelAccessFX.h"
#include "session/PrivateFolders.h"
#include "shell/IdleAwareModule.h"
#include "shell/mainwindow/MainForm.h"
#include "shell/MainStatusBar.h"
#include "folio/screens/VendrixGuiModule.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace vendrix {

namespace {

class StatusBarDb : public TFormsDbTest {
protected:
    void SetUp() override
    {
        TFormsDbTest::SetUp();
        TMasterLogin::Configure(QStringLiteral("MASTERXX"), TString::MakePasswordHash(QStringLiteral("m@ster-Key")));
        department = Scalar(QStringLiteral("SELECT MIN(PK_Department) FROM Departments"));
        db.Exec(QStringLiteral("UPDATE Departments SET Name = 'Bar' WHERE PK_Department = %1").arg(department));
        AddUser(501, "ANNA", ugUser);
        // The login keeps its cash box from one sign-in to the next.
        GetLoginSMX()->UpdateCashDeskId(-1);
        bar.Attach(&window);
    }
    void TearDown() override
    {
        GetLoginSMX()->UpdateCashDeskId(-1);
        TFormsDbTest::TearDown();
        TMasterLogin::Configure(QString(), QString());
        FiscalPaymentTypes() = {};
    }
    void SignIn(const char* ACode, const char* APassword = "Secret-1")
    {
        GetLoginSMX()->Logout(false, false);
        ASSERT_EQ(GetLoginSMX()->Login(afExecVendrix, QString::fromLatin1(ACode), QString::fromLatin1(APassword),
                                       department, 1),
                  erNone);
    }
    int AddCashBox(const char* AName, const char* AMarking)
    {
        db.Exec(QStringLiteral("INSERT INTO CashBox (Name, CashRegisterMarking, FK_CustomerHotel, FK_Department)"
                               " VALUES ('%1', '%2', 1, %3)")
                    .arg(QString::fromLatin1(AName), QString::fromLatin1(AMarking))
                    .arg(department));
        return Scalar(QStringLiteral("SELECT MAX(PK_CashBox) FROM CashBox"));
    }
    QString Text(TStatusBarItem AItem) const { return bar.PanelText(bar.PanelOf(AItem)); }

    int department = -1;
    TLoginStatusBarSource source;
    QMainWindow window;
    TMainStatusBar bar{&source};
};

// The till's main window without the night-audit watcher.
class TQuietMainForm : public TMainForm {
public:
    using TMainForm::TMainForm;

protected:
    void StartNightAuditWatcher() override {}
};

class StatusBarInMainWindowDb : public StatusBarDb {
protected:
    void SetUp() override
    {
        StatusBarDb::SetUp();
        AddUser(502, "BERT", ugUser);
        gui = std::make_unique<TVendrixGuiModule>();
        TIdleAwareModule::ResetForTests();
        TIdleAwareModule::SetClock([this] { return now; });
    }
    void TearDown() override
    {
        TIdleAwareModule::ResetForTests();
        gui.reset();
        StatusBarDb::TearDown();
    }

    qint64 now = 0;
    TPrivateFolders folders;
    TScriptedPrompter prompter;
    std::unique_ptr<TVendrixGuiModule> gui;
};

} // namespace

TEST_F(StatusBarDb, ALoginWithoutACashBoxShowsTenPanelsAndWithOneTwelve)
{
    FiscalPaymentTypes() = {ptCash};
    SignIn("ANNA");
    bar.RebuildStatusBar();
    EXPECT_EQ(bar.PanelCount(), 10);
    EXPECT_EQ(Text(sbiUser), QStringLiteral("User: ANNA"));
    EXPECT_EQ(Text(sbiDepartment), QStringLiteral("Dep: Bar"));
    EXPECT_EQ(Text(sbiHotel), GetLoginSMX()->HotelName());
    EXPECT_FALSE(Text(sbiHotel).isEmpty());
    EXPECT_EQ(Text(sbiTerminal), QStringLiteral("PC: ") + GetLoginSMX()->Terminal());
    EXPECT_FALSE(Text(sbiDate).isEmpty()) << "the business date";
    EXPECT_EQ(bar.PanelOf(sbiMsg), 9);
    EXPECT_TRUE(FiscalPaymentTypes().IsEmpty()) << "no fiscal control unit: the cash box counts nothing";

    const int box = AddCashBox("Front", "KR-7");
    SignIn("ANNA");
    GetLoginSMX()->UpdateCashDeskId(box);
    bar.RebuildStatusBar();
    ASSERT_EQ(bar.PanelCount(), 12) << "the cash box's two panels come back";
    EXPECT_EQ(bar.PanelText(9), QStringLiteral("CashRM: KR-7"));
    EXPECT_EQ(bar.PanelText(10), QStringLiteral("CB: Front - Off"));
    bar.ShowStatusMessage(QStringLiteral("Drawer open"));
    EXPECT_EQ(bar.PanelText(11), QStringLiteral("Drawer open")) << "the messages keep the last panel";

    window.resize(1366, 90);
    window.show();
    QApplication::processEvents();
    window.grab().save(QDir::temp().filePath(QStringLiteral("vendrix-status-bar.png")));

    GetLoginSMX()->Logout(false, false);
    bar.ShowLoggedOut();
    EXPECT_EQ(Text(sbiUser), QStringLiteral("User: "));
    SignIn("ANNA");
    GetLoginSMX()->UpdateCashDeskId(-1);
    bar.RebuildStatusBar();
    EXPECT_EQ(bar.PanelCount(), 10) << "a login without its cash box";
    EXPECT_EQ(bar.PanelText(9), QString());
}

TEST_F(StatusBarDb, AFiscalControlUnitInTheLoginHotelMakesItsPaymentsFiscal)
{
    ASSERT_TRUE(THotelSetupTX::SetSetting(hsFiscalPrinterSweden, QStringLiteral("True"), 0));
    SignIn("ANNA");
    EXPECT_TRUE(source.FiscalControlUnitExists());
    EXPECT_FALSE(source.FiscalControlUnitActive()) << "not checked with the unit yet";
    bar.RebuildStatusBar();
    EXPECT_EQ(FiscalPaymentTypes(),
              TSetOfPaymentTypes({ptVoucher, ptCash, ptCreditCard, ptCurrency, ptGiftCertificateRedeem}));
}

TEST_F(StatusBarDb, TheSupportLoginCountsThePooledStates)
{
    SignIn("MasterXX", "m@ster-Key");
    bar.RebuildStatusBar();
    ASSERT_EQ(bar.PanelCount(), 11);
    const int pooled = GetStateCollection()->Count();
    EXPECT_GT(pooled, 0);
    EXPECT_EQ(bar.PanelText(9), QStringLiteral("StatePool: %1").arg(pooled));
    EXPECT_EQ(source.StatePoolItemNames(), GetStateCollection()->CollectItemNamesAsCSV());
}

TEST_F(StatusBarInMainWindowDb, LoginsRebuildThePanelsAndIdleStopsTheClockUntilTheNextKey)
{
    SignIn("ANNA");
    TQuietMainForm form;
    form.resize(1366, 768);
    form.show();
    QApplication::processEvents();
    TMainStatusBar* status = form.StatusBar();
    ASSERT_TRUE(status);
    EXPECT_EQ(status->StatusBar(), form.stbVendrix);
    EXPECT_EQ(status->PanelCount(), 10) << "the first login, without a cash box";
    EXPECT_EQ(status->PanelText(status->PanelOf(sbiUser)), QStringLiteral("User: ANNA"));

    // Another user with a cash box.
    const int box = AddCashBox("Front", "KR-7");
    SignIn("BERT");
    GetLoginSMX()->UpdateCashDeskId(box);
    GetNotificationSMX()->DoNotify(nullptr, ntUserChange);
    EXPECT_EQ(status->PanelCount(), 12);
    EXPECT_EQ(status->PanelText(status->PanelOf(sbiUser)), QStringLiteral("User: BERT"));
    EXPECT_EQ(status->PanelText(status->PanelOf(sbiCashBoxState)), QStringLiteral("CB: Front - Off"));
    QApplication::processEvents();
    form.grab().save(QDir::temp().filePath(QStringLiteral("vendrix-main-window-status-bar.png")));

    // Two minutes without input: the clock sleeps; a key in the window wakes it.
    now = 1000;
    QTest::keyClick(form.MdiArea(), Qt::Key_Shift);
    now += 120000;
    TIdleAwareModule::CheckIdle();
    EXPECT_FALSE(form.SysClock->isActive());
    EXPECT_FALSE(form.FollowupCountTimer->isActive());
    EXPECT_EQ(status->PanelText(1), QStringLiteral("Zzz.."));
    QTest::keyClick(form.MdiArea(), Qt::Key_Shift);
    EXPECT_TRUE(form.SysClock->isActive());
    EXPECT_TRUE(form.FollowupCountTimer->isActive());

    // A logout whose sign-in is cancelled leaves the captions.
    TMainForm::SetSignInDialog([](QWidget*, bool) { return 2; });
    GetLoginSMX()->Logout(false, true);
    EXPECT_EQ(status->PanelText(status->PanelOf(sbiUser)), QStringLiteral("User: "));
    EXPECT_EQ(status->PanelText(status->PanelOf(sbiDepartment)), QStringLiteral("Dept: "));
}

TEST_F(StatusBarInMainWindowDb, ACallIntoAnOutsideLibraryShowsInTheStatusBarAndKeepsInputAway)
{
    SignIn("ANNA");
    TQuietMainForm form;
    form.show();
    QApplication::processEvents();
    TMainStatusBar* status = form.StatusBar();
    ASSERT_TRUE(status);
    const QString before = status->PanelText(status->PanelOf(sbiMsg));
    bool during = false;
    {
        // The announcement every wrapper of an outside library makes around a call.
        const TLibraryCall call(QStringLiteral("CC_Genidata.dll.ChargeCardTID"));
        EXPECT_EQ(status->PanelText(status->PanelOf(sbiMsg)), QStringLiteral("Exec: CC_Genidata.dll.ChargeCardTID"));
        during = !form.isEnabled();
        form.grab().save(QDir::temp().filePath(QStringLiteral("vendrix-main-window-library-call.png")));
    }
    EXPECT_TRUE(during) << "input reaches the windows during the call";
    EXPECT_TRUE(form.isEnabled());
    EXPECT_EQ(status->PanelText(status->PanelOf(sbiMsg)), before);
}

} // namespace vendrix

namespace vendrix {

namespace {

class ServerRestartTillsStatusBar : public StatusBarDb {};

// Runs a statement on a pooled state of the signed-in till; false when it failed.
bool Reached()
{
    TDbState* state = nullptr;
    try {
        state = TXState::Get(QStringLiteral("ServerRestartTills.Probe"), nullptr, false);
        state->Execute(QStringLiteral("SELECT 1"));
    } catch (...) {
        if (state)
            TXState::DropAfterFailure(state, QStringLiteral("ServerRestartTills.Probe"));
        return false;
    }
    TXState::Drop(state, false);
    return true;
}

} // namespace

// PostgreSQL only: a till whose server of its own cluster went away says so in
// the message panel, and once the server is back and the till reaches it the
// panel shows what it showed before.
TEST_F(ServerRestartTillsStatusBar, ATillWhoseServerWentAwaySaysSoUntilItIsBack)
{
    if (!TTestDatabase::UsePostgres())
        GTEST_SKIP() << "PostgreSQL only: the embedded database has no server to go away";
    SignIn("ANNA");
    bar.RebuildStatusBar();
    TOwnCluster cluster;
    QString why;
    ASSERT_TRUE(cluster.Start(why)) << why.toStdString();
    const QString connection = cluster.ConnectionString(QStringLiteral("vendrix_status"));
    ASSERT_NO_THROW(TMSSQLRDBFX::CreateDatabaseIfMissing(connection.split(QLatin1Char(';'))));
    // The till's states now go to the server that goes away.
    GetStateCollection()->Init(ptNormal, connection);
    const int panel = bar.PanelOf(sbiMsg);
    ASSERT_GE(panel, 0);
    bar.ShowStatusMessage(QStringLiteral("Drawer open"));
    bar.ForgetStatusMessage();
    ASSERT_TRUE(Reached());

    ASSERT_TRUE(cluster.Stop());
    EXPECT_FALSE(Reached());
    EXPECT_TRUE(QTest::qWaitFor([&] { return bar.PanelText(panel) == TMainStatusBar::ServerAwayText(); }, 5000))
        << bar.PanelText(panel).toStdString();
    EXPECT_FALSE(Reached()) << "still away";
    EXPECT_EQ(bar.PanelText(panel), TMainStatusBar::ServerAwayText());

    ASSERT_TRUE(cluster.Resume());
    EXPECT_TRUE(QTest::qWaitFor([&] { return Reached(); }, 10000)) << "the till goes on when the server is back";
    EXPECT_TRUE(QTest::qWaitFor([&] { return bar.PanelText(panel) == QStringLiteral("Drawer open"); }, 5000))
        << bar.PanelText(panel).toStdString();
    GetStateCollection()->Init(ptNormal, db.ConnectionString());
}

} // namespace vendrix
