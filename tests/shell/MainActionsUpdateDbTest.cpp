// The main window's idle pass on a real database: with a sale open and nothing
// changed it runs no statement and writes no control; an idle user is signed
// off after the time-out; the folios a killed program left open reopen; a stay
// asked for by another module is pre-charged before its room folio opens; a
// failed invoice-list batch leaves no forced device behind; and the
// economy-in-balance panel shows its differences.

#include "cashbox/FakeCardTerminal.h"
#include "cashbox/cards/CreditCardMX.h"
#include "shell/MainStatusBar.h"
#include "controls/StdDato.h"
#include "controls/ui/HolidayCalendar.h"
#include "core/ModuleRecords.h"
#include "data/XState.h"
#include "data/sets/BaseQuery.h"
#include "diagnostics/ScriptedPrompter.h"
#include "folio/client/FolioCX.h"
#include "folio/controller/FolioXX.h"
#include "folio/controller/PreChargeForm.h"
#include "folio/manager/FolioMX.h"
#include "folio/screens/FolioClientHost.h"
#include "folio/screens/FolioCommonForm.h"
#include "folio/screens/RegisterScreens.h"
#include "forms/FrameCalendardInfo.h"
#include "forms/bases/FormsDbFixture.h"
#include "receipts/OutputReceipt.h"
#include "receipts/ReceiptMX.h"
#include "receipts/ui/InvoiceViewForm.h"
#include "recent/RecentlyUsedObjectFX.h"
#include "schema/defs/FoliosDef.h"
#include "session/PersonelAccessFX.h"
#include "session/PrivateFolders.h"
#include "session/output/PrintCX.h"
#include "session/output/StringListThread.h"
#include "shell/CalendarPanel.h"
#include "shell/IdleAwareModule.h"
#include "shell/mainwindow/ActionUpdateRules.h"
#include "shell/mainwindow/MainForm.h"

#include <QAbstractButton>
#include <QAction>
#include <QDateEdit>
#include <QLabel>
#include <QFile>
#include <QTemporaryDir>
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QMenu>
#include <QPointer>
#include <QScopeGuard>
#include <QTimer>

namespace vendrix {

// A report window as the system bar sees it: its outputs.
class TExportingReportWindow : public QWidget {
    Q_OBJECT
public:
    // Q_INVOKABLE puts these methods in the meta-object, so the main window can reach them by name
    // without knowing this class. The names are therefore part of the contract. Each one only
    // counts its calls.
    Q_INVOKABLE void Excel() { ++Excels; }
    Q_INVOKABLE void Save2File() { ++Files; }
    Q_INVOKABLE void Preview() { ++Previews; }
    Q_INVOKABLE void Print() { ++Prints; }
    Q_INVOKABLE void Email() { ++Mails; }
    int Excels = 0;
    int Files = 0;
    int Previews = 0;
    int Prints = 0;
    int Mails = 0;
};

namespace {

// A main window that can live inside a test process: it starts no night audit watcher, and ending
// the program does nothing, so a sign-off or a close cannot stop the test run.
class TUpdateMainForm : public TMainForm {
public:
    using TMainForm::TMainForm;

    // The folder the card system's programs are looked for in; the program's own
    // when empty.
    QString Folder;

protected:
    void StartNightAuditWatcher() override {}
    void EndProgram() override {}
    QString ProgramFolder() const override { return Folder.isEmpty() ? TMainForm::ProgramFolder() : Folder; }
};

// The check-out form of the front desk: records the stays it pre-charged and
// how many windows were open meanwhile.
struct TPreChargeLog {
    // Stays and WindowsOpen grow together, one entry for each ShowModal call, so equal indexes
    // belong to the same call. CountWindows is filled in later by the test, once there is a main
    // window to count in.
    QList<QPair<int, int>> Stays;
    QList<int> WindowsOpen;
    std::function<int()> CountWindows;
};

// Stands in for the modal check-out form. The numbers arrive through the two setters, and
// ShowModal writes them to the log at once without waiting for a user. The log is shared because
// the form belongs to whoever asked the factory for it, while the test reads the log afterwards.
class TRecordingPreChargeForm : public TNoPreChargeForm {
public:
    explicit TRecordingPreChargeForm(std::shared_ptr<TPreChargeLog> ALog) : Log(std::move(ALog)) {}
    void SetReferenceNumber(int AValue) override { Reference = AValue; }
    void SetGuestNumber(int AValue) override { Guest = AValue; }
    bool InitSearch() override { return true; }
    bool ShowModal() override
    {
        Log->Stays << qMakePair(Reference, Guest);
        // A missing counter is noted as -1, which no real count can be, so it is not mistaken for
        // "no window open".
        Log->WindowsOpen << (Log->CountWindows ? Log->CountWindows() : -1);
        return true;
    }
    bool ModalResultOk() override { return true; }
    std::shared_ptr<TPreChargeLog> Log;
    int Reference = 0;
    int Guest = 0;
};

// The factory hands the same log to each form it creates, so the log covers all pre-charges of a
// test.
class TRecordingPreChargeForms : public IPreChargeForms {
public:
    explicit TRecordingPreChargeForms(std::shared_ptr<TPreChargeLog> ALog) : Log(std::move(ALog)) {}
    std::unique_ptr<IPreChargeForm> Create(TDbState*) override
    {
        return std::make_unique<TRecordingPreChargeForm>(Log);
    }
    QObject* MainForm() override { return nullptr; }
    std::shared_ptr<TPreChargeLog> Log;
};

// The card terminal that counts its flushes.
class TFlushCountingTerminal : public TFakeCardTerminal {
public:
    using TFakeCardTerminal::TFakeCardTerminal;
    // Does not call the base class, so a flush of all terminals is seen in these two lists only.
    // This keeps it apart from the calls that the shared state records.
    bool FlushAllTerminals(int AHotelCustomerNumber, int AUserIdNumber) override
    {
        Flushes << AUserIdNumber;
        FlushedHotels << AHotelCustomerNumber;
        return true;
    }
    QList<int> Flushes;
    QList<int> FlushedHotels;
};

// A prompter whose every message fails, as a broken printer dialog would.
class TFailingPrompter : public TDialogPrompter {
public:
    // The prompter is in force exactly as long as the object lives. The destructor leaves no
    // prompter installed and does not bring back an earlier one, so code that needs another one
    // after it has to install it.
    TFailingPrompter() { TDialog::SetPrompter(this); }
    ~TFailingPrompter() override { TDialog::SetPrompter(nullptr); }
    int MessageDLG(QObject*, const QString&, TMsgDlgType, TMsgDlgButtons, int) override
    {
        // The exception leaves through the code that asked the question, which is how a test
        // reaches the clean-up of an interrupted batch.
        throw std::runtime_error("the dialog failed");
    }
};

// Signing in and creating the window are left to each test, unlike in a fixture that does both in
// SetUp, because many tests must first store settings or rows, or install a card system, that the
// window is to find.
class MainActionsUpdateDb : public TFormsDbTest {
protected:
    void SetUp() override
    {
        TFormsDbTest::SetUp();
        AddUser(100, "CLERK", 4);
        department = Scalar("SELECT MIN(PK_Department) FROM Departments");
        RegisterScreens();
        // Settings are cached beyond a single test, so each test starts with an empty cache.
        THotelSetupTX::CacheClear(true);
    }
    void TearDown() override
    {
        // The window goes first and its pending events are run, and only then are the idle state
        // and the pre-charge factory reset, so that the window does not outlive what it may still
        // use.
        form.reset();
        QApplication::processEvents();
        TIdleAwareModule::ResetForTests();
        TPreChargeForms::Install(nullptr);
        TFormsDbTest::TearDown();
    }

    // An ASSERT inside a helper returns from the helper only. After a failed login the test itself
    // goes on, with the failure already recorded.
    void SignIn()
    {
        ASSERT_EQ(
            GetLoginSMX()->Login(afExecVendrix, QStringLiteral("CLERK"), QStringLiteral("Secret-1"), department, 1),
            erNone);
    }
    // The window with its idle timer stopped: the test runs the passes itself.
    TUpdateMainForm& Form()
    {
        // The new window is built before the assignment destroys an old one. Tests that make
        // several windows in a loop therefore call form.reset() at the end of each round, so that
        // two never exist at once.
        form = std::make_unique<TUpdateMainForm>();
        form->resize(1366, 768);
        form->show();
        form->ActionUpdateTimer->stop();
        QApplication::processEvents();
        return *form;
    }
    // Returns the folio's number, or 0 if no folio window came up; callers therefore assert a
    // value above 0. The messages of the prompter are added to the failure, as they usually tell
    // why the folio did not open.
    int OpenSale()
    {
        QObject* window = form->FolioCX().OpenFolioParam(QStringLiteral("test"), ftSales, 0, -1, 0, 0, -1, false,
                                                         false);
        auto* folio = qobject_cast<TFolioCommonForm*>(window);
        EXPECT_TRUE(folio && folio->FolioXX()) << prompter.Messages.join(u'|').toStdString();
        return folio && folio->FolioXX() ? folio->FolioXX()->FolioMX().FolioId() : 0;
    }
    QStringList OpenFolioClasses() const
    {
        QStringList names;
        for (QMdiSubWindow* sub : form->MdiArea()->subWindowList())
            names << ClassNameKey(sub->widget()->metaObject());
        return names;
    }

    TPrivateFolders folders;
    TScriptedPrompter prompter;
    // Declared after the folders and the prompter, so it would be destroyed before them even
    // without the reset in TearDown.
    std::unique_ptr<TUpdateMainForm> form;
    int department = -1;
};

} // namespace

// Two global counters are compared before and after a pass in which nothing has changed. The
// second half changes one thing and expects the write counter to move, which proves that the pass
// was really looking and the counter really counting.
TEST_F(MainActionsUpdateDb, AnIdlePassWithASaleOpenAndNothingChangedRunsNoStatementAndWritesNoControl)
{
    SignIn();
    TUpdateMainForm& main = Form();
    ASSERT_GT(OpenSale(), 0);
    auto* folio = qobject_cast<TFolioCommonForm*>(main.ActiveChild());
    ASSERT_TRUE(folio);
    // The first passes bring the controls to the folio's state.
    main.ActionUpdateIdlePass();
    // A second pass settles whatever the first one set off; the counters are read only after that.
    main.ActionUpdateIdlePass();
    EXPECT_EQ(main.Enviroment(), ccftFolio);
    EXPECT_TRUE(main.aliCloseChild->isEnabled());

    // The pass runs on this thread; the log writer and other background work may
    // send their own statements meanwhile.
    const quint64 statements = TBaseQuery::StatementsRunOnThisThread();
    const quint64 writes = TControlWrites::Count();
    main.ActionUpdateIdlePass();
    EXPECT_EQ(TBaseQuery::StatementsRunOnThisThread(), statements) << "no statement";
    EXPECT_EQ(TControlWrites::Count(), writes) << "no control written";

    // A change is seen at the next pass: a bill under way may not be closed.
    folio->FolioXX()->FolioMX().SetFolioAction(faBill);
    main.ActionUpdateIdlePass();
    EXPECT_FALSE(main.aliCloseChild->isEnabled());
    EXPECT_GT(TControlWrites::Count(), writes);
    // Taken back, so that the window does not go into teardown with a bill still asked for.
    folio->FolioXX()->FolioMX().SetFolioAction(faNone);
}

// The time-out is stored in seconds and the idle time counted in milliseconds: 300 s is 300'000
// ms. At 299'000 the user stays, at exactly 300'000 he is signed off, so the limit itself counts
// as reached. A time-out of 0 turns the check off, however long the user is idle.
TEST_F(MainActionsUpdateDb, AnIdleUserIsSignedOffAfterTheTimeOutOnlyWhenOneIsSet)
{
    struct Case {
        const char* Why;
        int TimeOut;
        qint64 IdleMs;
        bool SignedOff;
    };
    const Case cases[] = {
        {"299 s of 300", 300, 299'000, false},
        {"300 s of 300", 300, 300'000, true},
        {"no time-out", 0, 100'000'000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Why);
        // The time-out takes effect for the departments named in this setting, so the clerk's own
        // department has to be in it.
        ASSERT_TRUE(THotelSetupTX::SetSetting(hsAutomaticLogoutDepartmentStr, QString::number(department), 0));
        ASSERT_TRUE(THotelSetupTX::SetSettingInt(hsAutomaticLogout, c.TimeOut, 0));
        THotelSetupTX::CacheClear(true);
        qint64 now = 1'000'000;
        TIdleAwareModule::ResetForTests();
        // The clock reads now by reference, so adding IdleMs to the variable is all it takes to
        // let time pass; the test never waits.
        TIdleAwareModule::SetClock([&now] { return now; });
        SignIn();
        TUpdateMainForm& main = Form();
        // Nobody answers the sign-in that a sign-off asks for.
        TMainForm::SetSignInDialog([](QWidget*, bool) { return 2; });
        prompter.Answers = {7, 7, 7};
        // Marks the present clock time as the user's last activity. The idle time is counted from
        // here, so this must come before now is moved.
        TIdleAwareModule::HandleIdleEvent();
        now += c.IdleMs;
        main.aliMainFormUpdate();
        EXPECT_EQ(!GetLoginSMX()->SignedIn(), c.SignedOff);
        // The dialog hook is static and would otherwise stay in force for later windows.
        TMainForm::SetSignInDialog(nullptr);
        // The window is taken down before the logout, and the logout runs even where the user was
        // signed off already, so each row starts from the same state.
        form.reset();
        GetLoginSMX()->Logout(false, false);
    }
}

// Three folios are stored as left open, 71 and 72 for the signed-in user and 73 for user 101. The
// first update must open the user's two and take away their open mark, and must leave the third as
// it is.
TEST_F(MainActionsUpdateDb, AfterAKilledProgramTheUsersTwoOpenFoliosReopen)
{
    SignIn();
    const int user = GetLoginSMX()->UserIDNumber();
    // Two sales and one of another user, marked open when the program died.
    for (const auto& [folio, owner] : {std::pair{71, user}, std::pair{72, user}, std::pair{73, 101}})
        db.Exec(QStringLiteral("INSERT INTO Folios (FolioNumber, HotelCustomerNumber, OpenFolio) VALUES (%1, 1, 1)")
                    .arg(folio));
    {
        // The recent entries are written in one unit of work and count only after the Commit
        // below.
        TXStateGuard unit(QStringLiteral("test"));
        const QDateTime stamp = QDateTime::currentDateTime();
        // The folio number is added as seconds, so the three entries get different times, one
        // second apart.
        for (const auto& [folio, owner] : {std::pair{71, user}, std::pair{72, user}, std::pair{73, 101}})
            TRecentlyUsedObjectFX::Add(unit.State(), recentFolio, stamp.addSecs(folio), owner, 1, folio, 0,
                                       QStringLiteral("Sale %1").arg(folio), QString());
        unit.Commit();
    }
    // Recovery is a setting and has to be on before the window runs its first update.
    ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsRecoverFolio, true, 1));
    THotelSetupTX::CacheClear(true);

    TUpdateMainForm& main = Form();
    main.aliMainFormUpdate();
    QList<int> reopened;
    for (QMdiSubWindow* sub : main.MdiArea()->subWindowList())
        if (auto* folio = qobject_cast<TFolioCommonForm*>(sub->widget()); folio && folio->FolioXX())
            reopened << folio->FolioXX()->FolioMX().FolioId();
    // The order in which the windows opened is not what is tested, so the numbers are sorted
    // before comparing.
    std::sort(reopened.begin(), reopened.end());
    EXPECT_EQ(reopened, (QList<int>{71, 72})) << prompter.Messages.join(u'|').toStdString();
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM RecentlyUsedObjects WHERE Status = 1 AND UserIDNumber = %1")
                         .arg(user)),
              0)
        << "no longer marked open";
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM RecentlyUsedObjects WHERE Status = 1 AND UserIDNumber = 101"), 1)
        << "another user's folio stays his";

    // The next pass recovers nothing again.
    const int windows = main.MdiChildCount();
    // The open marks are gone after the first update, so a second one finds nothing and the number
    // of windows stays the same.
    main.aliMainFormUpdate();
    EXPECT_EQ(main.MdiChildCount(), windows);
}

// The request travels as an encoded record: ReceiveModuleRecord keeps it, and the next update
// takes it up, pre-charges the stay and then opens the folio. The order is proved by the window
// count noted during the pre-charge, which must still be 0.
TEST_F(MainActionsUpdateDb, APostStayRequestPreChargesTheStayThenOpensTheRoomFolio)
{
    auto log = std::make_shared<TPreChargeLog>();
    TPreChargeForms::Install(std::make_shared<TRecordingPreChargeForms>(log));
    // The room folio window in the place of the real one: the reservation does
    // not exist here.
    QList<QPair<int, int>> opened;
    // The maker is called with the finished controller, so the stay it was opened for can be read
    // there. It captures the local list by reference and is static, so it has to be unregistered
    // before the test returns.
    TFolioClientHost::RegisterWindowMaker(fwkClassic,
                                          [&](std::unique_ptr<TFolioXX>& controller, TFolioCX&, QWidget* owner) {
                                              opened << qMakePair(controller->FolioMX().FolioItem().ReferenceNumber,
                                                                  controller->FolioMX().FolioItem().GuestNumber);
                                              return new QWidget(owner);
                                          });
    // Guest 1 of reservation 5 in room 101, in house, with its address.
    db.Exec("INSERT INTO ReservationMain (REFERENCENUMBER, FkCustomerHotel, HOTELNUMBER, ReservationType)"
            " VALUES (5, 1, 1, 0)");
    // Two rows for reservation 5: guest number 0 and guest number 1. The request names guest 1,
    // and the address and the room line below are tied to that guest.
    db.Exec("INSERT INTO Reservations (ReferenceNumber, GuestNumber, Status, CREDITMAX) VALUES (5, 0, 5, 0),"
            " (5, 1, 5, 0)");
    db.Exec("INSERT INTO Rooms (RoomNumber, Number, RoomTypeNumber) VALUES (101, 101, 3)");
    db.Exec("INSERT INTO ReservationRoomline (LINENUMBER, ArrivalDate, DepartureDate, NumberOfRooms, RoomNumber)"
            " VALUES (50, '20260517', '20260519', 1, 101)");
    db.Exec("INSERT INTO ReservationRoomLineXTab (LINENUMBER, ReferenceNumber, GuestNumber) VALUES (50, 5, 1)");
    db.Exec("INSERT INTO ReservationAddress (AddressNumber, ADDRESSTYPE, FIRSTNAME, LASTNAME) VALUES"
            " (502, 1, 'Bo', 'Lund')");
    db.Exec("INSERT INTO ReservationAddressXTab (ADDRESSNUMBER, AddressTypeNumber, GUESTNUMBER, REFERENCENUMBER)"
            " VALUES (502, 1, 1, 5)");
    SignIn();
    TUpdateMainForm& main = Form();
    // The counter can be set only now, because it needs the window. The factory already holds the
    // same log, so the form will find it.
    log->CountWindows = [&main] { return main.MdiChildCount(); };

    TCommunicationRecord record;
    record.Action = caPostStay;
    record.ReferenceNumber = 5;
    record.GuestNumber = 1;
    // Receiving only stores the request; nothing is pre-charged or opened before the update on the
    // next line.
    ASSERT_TRUE(main.ReceiveModuleRecord(2, record.Encode()));
    main.aliMainFormUpdate();
    TFolioClientHost::RegisterWindowMaker(fwkClassic, nullptr);

    EXPECT_EQ(log->Stays, (QList<QPair<int, int>>{{5, 1}})) << "pre-charged";
    EXPECT_EQ(log->WindowsOpen, QList<int>{0}) << "before any window opened";
    EXPECT_EQ(opened, (QList<QPair<int, int>>{{5, 1}}))
        << "then the room folio of that guest " << prompter.Messages.join(u'|').toStdString();
    // A record that stayed would be carried out again at the next update.
    EXPECT_EQ(main.CommunicationRecord(), nullptr) << "taken up once";
}

// The prompter throws in the middle of the batch, so the batch ends by an exception and not by its
// last line. The device is held in two places, the global BatchOutputDevice and the receipt
// manager's class state, and both must be back at pdNone; otherwise later receipts would go to the
// batch's device.
TEST_F(MainActionsUpdateDb, AFailedInvoiceListBatchStillPutsTheDeviceBackToNone)
{
    SignIn();
    TUpdateMainForm& main = Form();
    auto* list = new TInvoiceViewForm;
    main.MdiArea()->addSubWindow(list)->show();
    main.MdiArea()->setActiveSubWindow(main.MdiArea()->subWindowList().first());
    ASSERT_EQ(main.ActiveChild(), list);
    struct Case {
        const char* Why;
        TBillPrintType Type;
    };
    for (const Case& c : {Case{"pre-bills", bptPreBill}, Case{"statements", bptStatement}}) {
        SCOPED_TRACE(c.Why);
        // Created for each row, so it is the prompter in force while the batch runs and is gone
        // again before the next row.
        TFailingPrompter failing;
        EXPECT_ANY_THROW(main.InvoiceListBatch(list, c.Type, pdPrinter));
        EXPECT_EQ(BatchOutputDevice, pdNone);
        EXPECT_EQ(TReceiptMX::ClassState().ForcedOutputDevice, pdNone);
    }
}

// The test keeps the state object that the fake terminal reads, so it can change the card system
// under a running window. Initialize then reads it again, and the status, the bar's text, the
// blinking and the tools must all agree with the row.
TEST_F(MainActionsUpdateDb, TheCardSystemsStateShowsInTheStatusBarAndTheCardToolsWorkOnlyWhileItIsActive)
{
    // The interface must be switched on in the settings and the terminal installed before the
    // window is created.
    ASSERT_TRUE(THotelSetupTX::SetSettingInt(hsCreditCardInterFace, 1, 1));
    auto state = std::make_shared<TFakeCardTerminalState>();
    state->Connected = false;
    state->Active = false;
    TCreditCardDLL::Install(std::make_shared<TFakeCardTerminal>(state));
    // The terminal is installed globally. The guard takes it out even when an ASSERT ends the test
    // early.
    const auto uninstall = qScopeGuard([] { TCreditCardDLL::Install(nullptr); });
    SignIn();
    TUpdateMainForm& main = Form();
    main.ActionUpdateIdlePass();
    TMainStatusBar* bar = main.StatusBar();
    ASSERT_GE(bar->PanelOf(sbiMsg), 0) << "the till's status bar has no message panel";
    struct Case {
        const char* Why;
        bool Exists, Connected, Active;
        TCreditCardInterfaceStatus Status;
        bool Blinks, ToolsEnabled;
    };
    const Case cases[] = {
        {"a terminal that cannot be reached", true, false, false, cisTerminalNotReachable, false, false},
        {"a card system that is gone", false, false, false, cisNotRunning, true, false},
        {"an active system whose tips ware is not the department's", true, true, true, cisTipsNotRelated, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Why);
        state->Exists = c.Exists;
        state->Connected = c.Connected;
        state->Active = c.Active;
        // No idle pass runs between this call and the checks, so the status bar and the tools have
        // to follow from the initialisation itself.
        TCreditCardMX::Initialize(false);
        EXPECT_EQ(TCreditCardMX::InterfaceStatus(), c.Status);
        EXPECT_EQ(bar->PanelText(bar->PanelOf(sbiMsg)), TCreditCardMX::InterfaceStatusText(c.Status));
        // Only the card system that is gone makes the panel blink, every 2000 ms. A terminal out
        // of reach and a wrong tips ware are shown as still text.
        EXPECT_EQ(bar->TimerScrollText()->isActive(), c.Blinks);
        if (c.Blinks) {
            EXPECT_EQ(bar->TimerScrollText()->interval(), 2000);
        }
        // The third row shows that a warning text alone does not grey the tools: the system is
        // active, so they stay on although the tips ware does not fit.
        for (QAction* tool : {main.aliFolioCancelCards, main.aliFlushTerminal, main.aliSelectTerminal})
            EXPECT_EQ(tool->isEnabled(), c.ToolsEnabled) << tool->objectName().toStdString();
    }
}

// The forced device exists only while the batch runs, so it cannot be seen from outside. The
// prompter reads it at the moment the question is asked, and the test checks afterwards that it is
// gone.
TEST_F(MainActionsUpdateDb, EMailOnAnInvoiceListAsksTheBatchCheckoutsQuestionWithTheMailDeviceForced)
{
    // Answers the batch's question and notes the device forced while it is asked.
    struct TAskingPrompter : TDialogPrompter {
        TAskingPrompter() { TDialog::SetPrompter(this); }
        ~TAskingPrompter() override { TDialog::SetPrompter(nullptr); }
        int MessageDLG(QObject*, const QString& AMsg, TMsgDlgType, TMsgDlgButtons, int) override
        {
            // Only the first line of the question is kept; the text after the first carriage
            // return is not part of this test.
            Messages << AMsg.section(QLatin1Char('\r'), 0, 0);
            Devices << BatchOutputDevice;
            // Cancel ends the batch at its first question, so one message and one device are
            // expected. It also covers the reset of the device after a cancelled batch.
            return mrCancel;
        }
        QStringList Messages;
        QList<TOutputDevice> Devices;
    };
    SignIn();
    TUpdateMainForm& main = Form();
    auto* list = new TInvoiceViewForm;
    main.MdiArea()->addSubWindow(list)->show();
    main.MdiArea()->setActiveSubWindow(main.MdiArea()->subWindowList().first());
    main.ActionUpdateIdlePass();
    // A disabled action would ignore the trigger below, and the test would then miss the question
    // for the wrong reason.
    ASSERT_TRUE(main.aliMail->isEnabled());
    TAskingPrompter asking;
    main.aliMail->trigger();
    EXPECT_EQ(asking.Messages, QStringList{QStringLiteral("Balance with payment?")});
    EXPECT_EQ(asking.Devices, QList<TOutputDevice>{pdEmail});
    EXPECT_EQ(BatchOutputDevice, pdNone) << "the device stayed forced after the batch";
    EXPECT_EQ(TReceiptMX::ClassState().ForcedOutputDevice, pdNone);
}

// The check runs twice on the same panel, first over empty books and then over a single deposit
// line. So the second run also has to replace the figures and colours of the first.
TEST_F(MainActionsUpdateDb, TheEconomyCheckShowsTheDueDepositAsADifferenceInRed)
{
    SignIn();
    TUpdateMainForm& main = Form();
    // The fields are found by object name. findChild returns null for an unknown name and the
    // callers use the result directly, so a field renamed on the panel must be renamed here too.
    const auto amount = [&](const char* AName) {
        return main.pnlBalanceEconomy->findChild<QLineEdit*>(QLatin1String(AName));
    };
    // The colour is read from the text role of the field's palette, which is where the panel marks
    // a difference.
    const auto red = [&](const char* AName) {
        return amount(AName)->palette().color(QPalette::Text) == QColor(Qt::red);
    };

    // Nothing posted: every difference is 0 and nothing is red.
    main.aliServiceEconomyInBalanceExecute();
    EXPECT_TRUE(main.pnlBalanceEconomy->isVisible());
    for (const char* name : {"edInhouseDifference", "edDepositDifference", "edTotalDifference"}) {
        EXPECT_EQ(TCurrency::FromString(amount(name)->text()), TCurrency()) << name;
        EXPECT_FALSE(red(name)) << name;
    }
    EXPECT_TRUE(prompter.Messages.isEmpty());
    main.pnlBalanceEconomy->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
    EXPECT_FALSE(main.pnlBalanceEconomy->isVisible());

    // A received deposit of 100 for a guest still to come.
    db.Exec("INSERT INTO Accounts (AccountNumber, AccountType, AccountText) VALUES (3200, 9, 'Received deposit')");
    db.Exec("INSERT INTO Folios (FolioNumber, HotelCustomerNumber, OpenFolio, ReferenceNumber, GuestNumber)"
            " VALUES (90, 1, 1, 6, 0)");
    // Ties the deposit to a guest still to come: folio 90 and this row share reference 6 and guest
    // 0.
    db.Exec("INSERT INTO Reservations (ReferenceNumber, GuestNumber, Status) VALUES (6, 0, 1)");
    db.Exec("INSERT INTO Transactions (AccountNumber, CurrencyNumber, DateStamp, Debit, FK_DepartmentNumber,"
            " FolioNumber, GlobalTransactionNumber, HotelCustomerNumber, MovedDeleted, OriginalGlobalTransactionNumber,"
            " Payment, Pieces, PriceOverwrite, RealDateTimeforTransaction, ShowOnBillFlag, TextOverwrite, UserIDNumber,"
            " WareNumber) VALUES (3200, 1, '2026-05-17 10:00:00', 1, 1, 90, 1, 1, 0, 1, 12, 1, 100,"
            " '2026-05-17 10:00:00', 1, 'Deposit', 100, 0)");
    main.aliServiceEconomyInBalanceExecute();
    EXPECT_EQ(TCurrency::FromString(amount("edDueDepositBalance")->text()), TCurrency::FromInt(100));
    EXPECT_EQ(TCurrency::FromString(amount("edDepositDifference")->text()), TCurrency::FromInt(100));
    // The in-house difference is still 0, so the whole total comes from the deposit, counted with
    // the opposite sign: 100 due gives -100.
    EXPECT_EQ(TCurrency::FromString(amount("edTotalDifference")->text()), TCurrency::FromInt(-100))
        << "the deposit difference counts in the total";
    EXPECT_TRUE(red("edDepositDifference"));
    EXPECT_TRUE(red("edTotalDifference"));
    EXPECT_FALSE(red("edInhouseDifference"));
    // The first run gave no message, so the list holds exactly the one of this run.
    EXPECT_EQ(prompter.Messages, QStringList{QStringLiteral("Yikes, it does not balance :-(")});
    EXPECT_FALSE(main.pnlBalanceEconomy->findChild<QPushButton*>(QStringLiteral("btnPostDepositDiff"))->isEnabled())
        << "not for a clerk, and the differences do not match";
}

// The rows build on each other: no window is closed in between, and each Arrange brings another
// one to the front. The pass has to follow the active window, not what else is open. A report
// window comes last, as the only kind here that enables all five outputs.
TEST_F(MainActionsUpdateDb, TheSystemActionsFollowTheKindOfTheActiveChildWindow)
{
    SignIn();
    TUpdateMainForm& main = Form();
    struct Case {
        const char* Why;
        std::function<void()> Arrange;
        bool Refresh, Preview, Print, Mail, Excel;
    };
    QWidget* other = nullptr;
    const Case cases[] = {
        {"no child window", [] {}, false, false, false, false, false},
        {"an invoice list",
         [&] {
             main.MdiArea()->addSubWindow(new TInvoiceViewForm)->show();
             // The window just added is the last in the list. It is made active explicitly,
             // because showing a window need not activate it.
             main.MdiArea()->setActiveSubWindow(main.MdiArea()->subWindowList().last());
         },
         true, true, true, true, false},
        {"another window",
         [&] {
             other = new QWidget;
             main.MdiArea()->addSubWindow(other)->show();
             main.MdiArea()->setActiveSubWindow(main.MdiArea()->subWindowList().last());
         },
         true, false, false, false, false},
        // Excel and File are a report window's; a sale's bill is exported from its preview.
        {"a sale with the bill chosen on the receipt bar", [&] { OpenSale(); }, true, false, false, false, false},
        // The receipt bar enables Preview and Print once a print type other than
        // the bill is chosen; E-mail follows the same choice.
        {"a sale with the statement chosen",
         [&] {
             // Works on the sale that the previous row opened and left active, so this row must
             // stay directly after it.
             TFolioXX* controller = qobject_cast<TFolioCommonForm*>(main.ActiveChild())->FolioXX();
             TOutputReceipt& output = controller->ReceiptMX()->OutputReceipt();
             // Only the print type changes to the statement. Kind, device and language are handed
             // back as they were, so the enabled outputs can only come from the type.
             output.InitOutputReceipt(output.OutputKind(), bptStatement, output.OutputDevice(),
                                      output.LanguageCountryPk());
         },
         true, true, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Why);
        c.Arrange();
        main.ActionUpdateIdlePass();
        EXPECT_EQ(main.aliRefresh->isEnabled(), c.Refresh);
        EXPECT_EQ(main.aliPreview->isEnabled(), c.Preview);
        EXPECT_EQ(main.aliPrint->isEnabled(), c.Print);
        EXPECT_EQ(main.aliMail->isEnabled(), c.Mail);
        EXPECT_EQ(main.aliExcel->isEnabled(), c.Excel);
        // File has no column of its own: it goes with Excel in all rows.
        EXPECT_EQ(main.aliFile->isEnabled(), c.Excel);
    }

    // A report window outputs itself: Preview, Print, Email, Excel and File call
    // its outputs.
    auto* report = new TExportingReportWindow;
    main.MdiArea()->addSubWindow(report)->show();
    main.MdiArea()->setActiveSubWindow(main.MdiArea()->subWindowList().last());
    main.ActionUpdateIdlePass();
    for (QAction* action : {main.aliPreview, main.aliPrint, main.aliMail, main.aliExcel, main.aliFile})
        EXPECT_TRUE(action->isEnabled()) << action->objectName().toStdString();
    main.aliExcel->trigger();
    main.aliFile->trigger();
    // File is triggered twice, so its count of 2 cannot be confused with that of another output
    // wired to the wrong action.
    main.aliFile->trigger();
    main.aliPreview->trigger();
    main.aliPrint->trigger();
    main.aliMail->trigger();
    EXPECT_EQ(report->Excels, 1);
    EXPECT_EQ(report->Files, 2);
    EXPECT_EQ(report->Previews, 1);
    EXPECT_EQ(report->Prints, 1);
    EXPECT_EQ(report->Mails, 1);
}

// The calendar marks Sundays as well as holidays, and the frame must name only the holidays. 31
// March 2024 is a Sunday and Easter, so it has a name; 24 March 2024 is just a Sunday and has
// none. A weekday without a holiday and a Christmas Day some years on complete the cases.
TEST_F(MainActionsUpdateDb, TheCalendarsInformationFrameShowsTheDateAndItsHolidayButNoPlainSunday)
{
    SignIn();
    TUpdateMainForm& main = Form();
    THolidayCalendar* calendar = main.pnlCalendar->MonthCalendar1;
    // Country and language decide which days are holidays and how they are called, so both are
    // fixed here and the expected English names do not depend on the settings.
    calendar->SetCountry(Denmark);
    calendar->SetLanguage(hdEnglish);
    calendar->SetMarkSunday(true);
    calendar->SetMarkHolidays(true);
    ASSERT_NE(main.FrameCalendardInfo, nullptr);
    struct Case {
        QDate Date;
        const char* Holiday;
    };
    for (const Case& c : {Case{QDate(2024, 3, 31), "Easter Sunday"}, Case{QDate(2024, 3, 24), ""},
                          Case{QDate(2024, 3, 26), ""}, Case{QDate(2031, 12, 25), "Christmas Day"}}) {
        SCOPED_TRACE(c.Date.toString(Qt::ISODate).toStdString());
        calendar->SetDate(c.Date);
        // Setting the date alone is not what is checked: the action is what passes the date on to
        // the frame.
        main.aliCalendar->trigger();
        EXPECT_EQ(main.FrameCalendardInfo->Date(), c.Date);
        EXPECT_EQ(main.FrameCalendardInfo->HolidayName(), QString::fromUtf8(c.Holiday));
    }
}

// The state with a sale open is checked first, so that the values after the close are a real
// change and not just what a new window starts with.
TEST_F(MainActionsUpdateDb, WithNoChildWindowLeftTheEnvironmentIsNoneAndCloseIsOff)
{
    SignIn();
    TUpdateMainForm& main = Form();
    ASSERT_GT(OpenSale(), 0);
    main.ActionUpdateIdlePass();
    EXPECT_EQ(main.Enviroment(), ccftFolio);
    EXPECT_TRUE(main.aliCloseChild->isEnabled());
    main.aliCloseChild->trigger();
    // The close may finish only in the event loop. The pass has to come after it, or it could
    // still find the window.
    QApplication::processEvents();
    main.ActionUpdateIdlePass();
    EXPECT_EQ(main.MdiChildCount(), 0) << prompter.Messages.join(u'|').toStdString();
    EXPECT_EQ(main.Enviroment(), ccftNone);
    EXPECT_FALSE(main.aliCloseChild->isEnabled());
    // The window remembered as maximised is gone, so the reference to it must be gone as well.
    EXPECT_EQ(main.FormMaximizedOnce(), nullptr);
}

// Counts the line edit's returnPressed signal, which tells a key that was sent twice from one that
// was sent once, where checking the text or the focus would not.
TEST_F(MainActionsUpdateDb, EnterSendsExactlyOneReturnPressToTheFocusedControlOfTheChild)
{
    SignIn();
    TUpdateMainForm& main = Form();
    auto* child = new QWidget;
    auto* edit = new QLineEdit(child);
    main.MdiArea()->addSubWindow(child)->show();
    main.MdiArea()->setActiveSubWindow(main.MdiArea()->subWindowList().last());
    // The key goes to the control with the focus, so the window is activated, the edit focused and
    // the events run before the action is triggered.
    main.activateWindow();
    edit->setFocus();
    QApplication::processEvents();
    int returns = 0;
    QObject::connect(edit, &QLineEdit::returnPressed, [&returns] { ++returns; });
    main.aliEnter->trigger();
    // Some platforms do not grant the focus to the test's window. Then the count means nothing,
    // and the test is skipped rather than failed.
    if (QApplication::focusWidget() == edit)
        EXPECT_EQ(returns, 1);
    else
        GTEST_SKIP() << "the offscreen platform gave the focus elsewhere";
}

// FormMaximizedOnce names the window that the pass has already maximised. While it equals the
// active window the pass leaves the size alone; when another list comes to the front, that one is
// maximised, remembered in its place, and the first is hidden.
TEST_F(MainActionsUpdateDb, SwitchingBetweenTwoListsMaximisesEachOnceAndSwitchingBackNothingMore)
{
    SignIn();
    TUpdateMainForm& main = Form();
    auto* first = new TInvoiceViewForm;
    auto* second = new TInvoiceViewForm;
    QMdiSubWindow* firstSub = main.MdiArea()->addSubWindow(first);
    QMdiSubWindow* secondSub = main.MdiArea()->addSubWindow(second);
    firstSub->show();
    secondSub->show();
    // Both lists are shown, so the active one is set explicitly; otherwise it would depend on the
    // order of showing.
    main.MdiArea()->setActiveSubWindow(firstSub);
    main.ActionUpdateIdlePass();
    EXPECT_EQ(main.FormMaximizedOnce(), first);
    EXPECT_EQ(main.Enviroment(), ccftTransactions);
    // The task bar shows the window it brings to the front.
    secondSub->show();
    main.MdiArea()->setActiveSubWindow(secondSub);
    main.ActionUpdateIdlePass();
    EXPECT_EQ(main.FormMaximizedOnce(), second);
    EXPECT_FALSE(firstSub->isVisible()) << "the others are hidden";
    // Read only after the pass that maximised the second list, so any write counted from here on
    // would be work done again without a change.
    const quint64 writes = TControlWrites::Count();
    main.ActionUpdateIdlePass();
    EXPECT_EQ(TControlWrites::Count(), writes) << "the window maximised once is left as it is";
    EXPECT_EQ(main.FormMaximizedOnce(), second);
}

// One calendar change has to reach three places: the list's own period, its date filter button,
// and the two date fields beside the calendar. All three are compared with the same period, 17 to
// 20 May 2026.
TEST_F(MainActionsUpdateDb, ACalendarChangeReloadsTheActiveInvoiceListForThePeriodWithTheDateFilterPressed)
{
    SignIn();
    TUpdateMainForm& main = Form();
    auto* list = new TInvoiceViewForm;
    main.MdiArea()->addSubWindow(list)->show();
    main.MdiArea()->setActiveSubWindow(main.MdiArea()->subWindowList().last());
    auto* dateFilter = list->findChild<QAbstractButton*>(QStringLiteral("sbDate"));
    ASSERT_TRUE(dateFilter);
    list->findChild<QAbstractButton*>()->click();
    THolidayCalendar* calendar = main.pnlCalendar->MonthCalendar1;
    // Several days can be chosen only in multi-select mode, so this comes before the period is
    // set.
    calendar->SetMultiSelect(true);
    calendar->SetPeriod(QDate(2026, 5, 17), QDate(2026, 5, 20));
    main.aliCalendarExecute();
    // The list keeps its limits with a time of day; only the date part is compared.
    EXPECT_EQ(list->XX().ShowStartDate.date(), QDate(2026, 5, 17));
    EXPECT_EQ(list->XX().ShowEndDate.date(), QDate(2026, 5, 20));
    EXPECT_TRUE(dateFilter->isChecked());
    EXPECT_EQ(main.pnlCalendar->dtpFrom->date(), QDate(2026, 5, 17));
    EXPECT_EQ(main.pnlCalendar->dtpTo->date(), QDate(2026, 5, 20));
}

// The same close is run with the setting off and on. Off, the user stays signed in and nobody is
// asked; on, he is signed off and the sign-in dialog comes up.
TEST_F(MainActionsUpdateDb, WithSignInOnCloseEveryCloseOfAChildAsksForTheNextUser)
{
    for (const bool signInOnClose : {false, true}) {
        SCOPED_TRACE(signInOnClose ? "sign-in on close" : "no sign-in on close");
        ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsAutoLoginOnClose, signInOnClose, 1));
        THotelSetupTX::CacheClear(true);
        SignIn();
        TUpdateMainForm& main = Form();
        int asked = 0;
        // Takes the place of the real sign-in dialog, which would wait for a user, and counts how
        // often it is asked for. It captures a local variable, so it is removed again before the
        // round ends.
        TMainForm::SetSignInDialog([&asked](QWidget*, bool) {
            ++asked;
            return 2;
        });
        prompter.Answers = {7, 7, 7};
        main.MdiArea()->addSubWindow(new QWidget)->show();
        main.MdiArea()->setActiveSubWindow(main.MdiArea()->subWindowList().last());
        main.aliCloseChildExecute();
        QApplication::processEvents();
        EXPECT_EQ(main.MdiChildCount(), 0);
        EXPECT_EQ(!GetLoginSMX()->SignedIn(), signInOnClose);
        // What counts is whether the dialog came at all. The number of times is left open, because
        // the sign-in is not completed here.
        EXPECT_EQ(asked > 0, signInOnClose);
        TMainForm::SetSignInDialog(nullptr);
        form.reset();
        GetLoginSMX()->Logout(false, false);
    }
}

// Makes the label differ from the bar's real text behind the bar's back, then runs a pass. If the
// pass refreshes the bar, the date comes back; if not, the false text stays. The clerk and the
// master login go through the same steps, so only the login can make the difference.
TEST_F(MainActionsUpdateDb, OnlyTheMasterLoginsIdlePassRefreshesTheStatusBar)
{
    TMasterLogin::Configure(QStringLiteral("MASTERXX"), TString::MakePasswordHash(QStringLiteral("m@ster-Key")));
    // The master login is configured globally, so the guard takes it back on each way out of the
    // test, a failed ASSERT included.
    const auto configured = qScopeGuard([] { TMasterLogin::Configure(QString(), QString()); });
    struct Case {
        const char* Why;
        const char* Code;
        const char* Password;
        bool Refreshed;
    };
    for (const Case& c :
         {Case{"a clerk", "CLERK", "Secret-1", false}, Case{"the master", "MasterXX", "m@ster-Key", true}}) {
        SCOPED_TRACE(c.Why);
        // The master's code is typed in mixed case while it was configured in capitals, so the
        // login must not depend on the case of the code.
        ASSERT_EQ(GetLoginSMX()->Login(afExecVendrix, QString::fromLatin1(c.Code), QString::fromLatin1(c.Password),
                                       department, 1),
                  erNone);
        TUpdateMainForm& main = Form();
        main.ActionUpdateIdlePass();
        TMainStatusBar* bar = main.StatusBar();
        const int panel = bar->PanelOf(sbiDate);
        ASSERT_GE(panel, 0);
        const QString date = bar->PanelText(panel);
        QLabel* label = nullptr;
        // The bar gives the panel's text but not its label, so the label is found by that text
        // among all labels of the window.
        for (QLabel* candidate : main.findChildren<QLabel*>())
            if (candidate->text() == date)
                label = candidate;
        ASSERT_NE(label, nullptr);
        label->setText(QStringLiteral("stale"));
        main.ActionUpdateIdlePass();
        EXPECT_EQ(label->text(), c.Refreshed ? date : QStringLiteral("stale"));
        form.reset();
        GetLoginSMX()->Logout(false, false);
    }
}

// The figures are the same for both logins, so the differences always match and only the login
// decides whether the button is enabled. The master's press is then carried through to a refusal
// by the procedure, to see that a failure leaves the books and the panel alone.
TEST_F(MainActionsUpdateDb, PostDepDiffIsOfferedOnlyToTheMasterLoginWithMatchingDifferences)
{
    TMasterLogin::Configure(QStringLiteral("MASTERXX"), TString::MakePasswordHash(QStringLiteral("m@ster-Key")));
    const auto configured = qScopeGuard([] { TMasterLogin::Configure(QString(), QString()); });
    // A debtor line of 100 on a walk-in folio, and a guest to come who asked for a
    // deposit of 200 and paid 150: the in-house and the deposit difference are both
    // 100.
    db.Exec("INSERT INTO Accounts (AccountNumber, AccountType, AccountText) VALUES (7001, 5, 'Debtor'),"
            " (7002, 8, 'Wanted deposit'), (7003, 9, 'Received deposit')");
    // Folio 91 has no reservation and carries the debtor line; folio 92 belongs to reservation 6
    // and carries the two deposit lines.
    db.Exec("INSERT INTO Folios (FolioNumber, HotelCustomerNumber, OpenFolio, ReferenceNumber, GuestNumber)"
            " VALUES (91, 1, 1, 0, 0), (92, 1, 1, 6, 0)");
    db.Exec("INSERT INTO Reservations (ReferenceNumber, GuestNumber, Status) VALUES (6, 0, 1)");
    // The account number is also used as the line's transaction number and its original
    // transaction number (%1 appears three times), which gives each of the three lines numbers of
    // its own.
    for (const auto& [account, folio, amount, payment] :
         {std::tuple{7001, 91, 100, 0}, std::tuple{7002, 92, 200, 11}, std::tuple{7003, 92, 150, 12}})
        db.Exec(QStringLiteral("INSERT INTO Transactions (AccountNumber, CurrencyNumber, DateStamp, Debit,"
                               " FK_DepartmentNumber, FolioNumber, GlobalTransactionNumber, HotelCustomerNumber,"
                               " MovedDeleted, OriginalGlobalTransactionNumber, Payment, Pieces, PriceOverwrite,"
                               " RealDateTimeforTransaction, ShowOnBillFlag, TextOverwrite, UserIDNumber, WareNumber)"
                               " VALUES (%1, 1, '2026-05-17 10:00:00', 1, 1, %2, %1, 1, 0, %1, %4, 1, %3,"
                               " '2026-05-17 10:00:00', 1, 'Line', 100, 0)")
                    .arg(account)
                    .arg(folio)
                    .arg(amount)
                    .arg(payment));
    struct Case {
        const char* Why;
        const char* Code;
        const char* Password;
        bool Offered;
    };
    for (const Case& c :
         {Case{"a clerk", "CLERK", "Secret-1", false}, Case{"the master", "MasterXX", "m@ster-Key", true}}) {
        SCOPED_TRACE(c.Why);
        ASSERT_EQ(GetLoginSMX()->Login(afExecVendrix, QString::fromLatin1(c.Code), QString::fromLatin1(c.Password),
                                       department, 1),
                  erNone);
        TUpdateMainForm& main = Form();
        main.ActionUpdateIdlePass();
        // The entry is offered only if the menu exists and shows, holds the action, and the action
        // itself is visible. The null check comes first because the rest goes through the menu's
        // pointer.
        const bool inServiceMenu = main.MenuService() && main.MenuService()->menuAction()->isVisible()
                                   && main.MenuService()->actions().contains(main.aliServiceEconomyInBalance)
                                   && main.aliServiceEconomyInBalance->isVisible();
        EXPECT_EQ(inServiceMenu, c.Offered) << "in the Service menu of the master login only";
        // Called directly and not through the menu, since the clerk has no entry there but his
        // panel is to be checked too.
        main.aliServiceEconomyInBalanceExecute();
        const auto* inhouse = main.pnlBalanceEconomy->findChild<QLineEdit*>(QStringLiteral("edInhouseDifference"));
        const auto* deposit = main.pnlBalanceEconomy->findChild<QLineEdit*>(QStringLiteral("edDepositDifference"));
        EXPECT_EQ(TCurrency::FromString(inhouse->text()), TCurrency::FromInt(100));
        EXPECT_EQ(TCurrency::FromString(deposit->text()), TCurrency::FromInt(100));
        auto* post = main.pnlBalanceEconomy->findChild<QPushButton*>(QStringLiteral("btnPostDepositDiff"));
        EXPECT_EQ(post->isEnabled(), c.Offered);
        if (c.Offered) {
            // The procedure refuses this deposit (its lines do not make it up): the
            // failure is told, nothing is posted and the figures stay.
            const int lines = Scalar("SELECT COUNT(*) FROM Transactions");
            // The economy check may have left messages of its own, so the list is emptied for the
            // count of 1 to mean the press alone.
            prompter.Messages.clear();
            post->click();
            EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Transactions"), lines);
            ASSERT_EQ(prompter.Messages.size(), 1);
            EXPECT_TRUE(prompter.Messages[0].contains(QStringLiteral("PostDepositDiffAll")));
            EXPECT_TRUE(main.pnlBalanceEconomy->isVisible());
        }
        form.reset();
        GetLoginSMX()->Logout(false, false);
    }
}

// The tools need all three: a card system installed, one that exists for the hotel, and one based
// on terminals. The browser needs its file as well. In the first three rows the file is there and
// the browser still stays hidden, so the file alone is not enough.
TEST_F(MainActionsUpdateDb, TheCardToolsShowOnlyWithATerminalBasedCardSystemAndTheBrowserOnlyWhenItsFileIsThere)
{
    struct Case {
        const char* Why;
        bool Installed, Exists, TerminalBased, BrowserFile;
        bool Tools, Browser;
    };
    const Case cases[] = {
        {"no card system", false, false, false, true, false, false},
        {"a card system of another kind", true, true, false, true, false, false},
        {"none for the hotel", true, false, true, true, false, false},
        {"terminal based, no browser", true, true, true, false, true, false},
        {"terminal based with the browser", true, true, true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Why);
        auto state = std::make_shared<TFakeCardTerminalState>();
        state->Exists = c.Exists;
        state->TerminalBased = c.TerminalBased;
        state->Active = false;
        // The terminal and the test share the state, so the test can switch the system to active
        // later on, after the window has been built.
        auto terminal = std::make_shared<TFlushCountingTerminal>(state);
        TCreditCardDLL::Install(c.Installed ? terminal : nullptr);
        QTemporaryDir folder;
        // Opening the file for writing creates it, and an empty file will do, because only its
        // presence matters here. It is closed at the end of this block.
        if (c.BrowserFile) {
            QFile browser(folder.filePath(QStringLiteral("receiptbrowser_loader.exe")));
            ASSERT_TRUE(browser.open(QIODevice::WriteOnly));
        }
        SignIn();
        // Built here and not with Form(), because Folder has to be set before the first pass looks
        // for the browser's file. The window need not be shown: the visibility checked is that of
        // the actions.
        form = std::make_unique<TUpdateMainForm>();
        form->Folder = folder.path();
        form->ActionUpdateTimer->stop();
        form->ActionUpdateIdlePass();
        EXPECT_EQ(form->aliFlushTerminal->isVisible(), c.Tools);
        EXPECT_EQ(form->aliSelectTerminal->isVisible(), c.Tools);
        EXPECT_EQ(form->aliProgramCCI2Output->isVisible(), c.Tools);
        EXPECT_EQ(form->aliProgramCCIReceiptBrowser->isVisible(), c.Browser);
        if (c.Tools) {
            const int user = GetLoginSMX()->UserIDNumber();
            // The Service menu's entry flushes every terminal, this till's tools
            // close its own terminal's heap and choose its terminal.
            form->miServiceFlushAllCCTerminals->trigger();
            // This flush goes out with -1 for the hotel and the signed-in user's number. The
            // actions of this till do not add to these lists, which is checked again below.
            EXPECT_EQ(terminal->Flushes, QList<int>{user});
            EXPECT_EQ(terminal->FlushedHotels, QList<int>{-1});
            // This till's tools work while the card system is active.
            state->Active = true;
            // The card system has to be read again after the state changed; a tool that is still
            // disabled would ignore the trigger.
            TCreditCardMX::Initialize(false);
            form->aliFlushTerminal->trigger();
            form->aliSelectTerminal->trigger();
            // The whole list is compared, so the order, the arguments and the absence of further
            // calls are all checked. Closing the heap passes -1 for the hotel, choosing the
            // terminal passes the user's own hotel.
            EXPECT_EQ(state->Calls,
                      (QStringList{
                          QStringLiteral("CloseHeap -1 %1").arg(user),
                          QStringLiteral("SelectWifiTerm %1 %2").arg(GetLoginSMX()->HotelCustomerNumber()).arg(user)}));
            EXPECT_EQ(terminal->Flushes.size(), 1) << "this till's flush flushed every terminal";
        }
        // The window goes before the temporary folder, which is deleted at the end of the round.
        form.reset();
        GetLoginSMX()->Logout(false, false);
    }
    TCreditCardDLL::Install(nullptr);
}

// The change of type is made by the idle pass and not at the moment the address is set. The sale's
// window is closed and the same folio number opened again as an invoice, so the pass replaces the
// window and not the folio.
TEST_F(MainActionsUpdateDb, ASaleGivenAReservationAddressReopensAsAnInvoiceAtTheNextIdlePass)
{
    db.Exec("INSERT INTO ReservationAddress (AddressNumber, ADDRESSTYPE, FIRSTNAME, LASTNAME) VALUES"
            " (501, 1, 'Ada', 'Lund')");
    SignIn();
    TUpdateMainForm& main = Form();
    const int sale = OpenSale();
    ASSERT_GT(sale, 0);
    auto* window = qobject_cast<TFolioCommonForm*>(main.ActiveChild());
    ASSERT_TRUE(window);
    // A pass without an address must not touch the window. This shows that the reopening below is
    // caused by the address.
    main.ActionUpdateIdlePass();
    EXPECT_EQ(main.ActiveChild(), window) << "a sale without an address stays";

    TFolioMX& manager = window->FolioXX()->FolioMX();
    TBasicClient& row = manager.Folio().Client();
    // Edited through the window's own client and not with SQL, so the open folio knows its new
    // address without being loaded again.
    row.Edit();
    row.SetFieldByName(TFoliosDef::ReservationAddressNumber(), 501);
    row.Post();
    int opens = 0;
    // Counts from here on, so the opening of the sale itself is not included and one reopening
    // gives 1.
    main.FolioCX().BeforeOpenFolio = [&opens](TFolioCX*) { ++opens; };
    // A QPointer turns null when its widget is deleted. The check below can therefore accept a
    // deleted window as well as a hidden one without touching freed memory.
    QPointer<QWidget> saleWindow = window;
    main.ActionUpdateIdlePass();
    QApplication::processEvents();
    EXPECT_EQ(opens, 1) << "opened again once";
    EXPECT_TRUE(saleWindow.isNull() || !saleWindow->isVisible()) << "the sale's window is closed";
    auto* invoice = qobject_cast<TFolioCommonForm*>(main.ActiveChild());
    if (invoice && invoice->FolioXX()) {
        EXPECT_EQ(invoice->FolioXX()->FolioMX().FolioType(), ftInvoice);
        // The same number as the sale had: the folio has been reopened, not copied to a new one.
        EXPECT_EQ(invoice->FolioXX()->FolioMX().FolioId(), sale);
    } else {
        // Fails with the collected messages, which tell more than a null pointer would.
        ADD_FAILURE() << "no invoice window: " << prompter.Messages.join(u'|').toStdString();
    }
}

// The file dialog and the program that opens files are replaced by two hooks, so the test decides
// what is chosen and sees what would be opened. The second part uses the same chooser to pick a
// slip and reads the result from the print queue.
TEST_F(MainActionsUpdateDb, TheDepositLogOpensOnlyOneChosenFileAndTheTestReceiptIsMarkedAsASample)
{
    ASSERT_TRUE(THotelSetupTX::SetSetting(hsDepositFileLocation, QStringLiteral("/deposits"), 1));
    THotelSetupTX::CacheClear(true);
    SignIn();
    TUpdateMainForm& main = Form();
    QStringList chosen;
    QString askedFolder, askedTitle;
    // Returns the current value of chosen each time it is asked, so one hook serves all cases and
    // the slip further down.
    TMainForm::SetFileChooser([&](QWidget*, const QString& title, const QString& folder, const QString&) {
        askedTitle = title;
        askedFolder = folder;
        return chosen;
    });
    QStringList opened;
    TMainForm::SetFileOpener([&opened](const QString& file) { opened << file; });
    // The hooks capture local variables. The guard is declared after those variables and so runs
    // before they are destroyed.
    const auto reset = qScopeGuard([] {
        TMainForm::SetFileChooser(nullptr);
        TMainForm::SetFileOpener(nullptr);
    });
    struct Case {
        QStringList Chosen;
        QStringList Opened;
    };
    // Nothing chosen opens nothing, two files open nothing, and exactly one file is opened.
    for (const Case& c : {Case{{}, {}}, Case{{"/deposits/a.LOG", "/deposits/b.LOG"}, {}},
                          Case{{"/deposits/a.LOG"}, {"/deposits/a.LOG"}}}) {
        chosen = c.Chosen;
        opened.clear();
        main.aliActionOpenLogfile->trigger();
        EXPECT_EQ(opened, c.Opened) << c.Chosen.join(u',').toStdString();
    }
    EXPECT_EQ(askedFolder, QStringLiteral("/deposits"));
    EXPECT_EQ(askedTitle, QStringLiteral("Find autocharge deposit logfile"));

    // The test receipt: the chosen slip's first line says it is a sample.
    QTemporaryDir folder;
    const QString slip = folder.filePath(QStringLiteral("slip.txt"));
    {
        QFile file(slip);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("VISA 1234\nAmount 100.00\nApproved\n");
    }
    TPrintCX::InitReceipt(false);
    ASSERT_TRUE(TPrintCX::Queue());
    // The queue is emptied first, so that the count of 1 stands for the test receipt alone.
    TPrintCX::Queue()->Clear();
    chosen = {slip};
    main.aliPrintReceipt->trigger();
    ASSERT_EQ(TPrintCX::Queue()->Count(), 1);
    // The first line is replaced and not preceded by the notice: "VISA 1234" is gone, the two
    // other lines stay as they were, and the line break at the end of the file is dropped.
    EXPECT_EQ(TPrintCX::Queue()->GetStrings(0), QStringLiteral("TEST SAMPLE RECEIPT\nAmount 100.00\nApproved"));
    TPrintCX::Queue()->Clear();
    TPrintCX::DoneReceipt();
}

// A control of the main window that would do nothing where it is pressed is
// greyed: Minimize All with no window left to minimise, PreCharge with the open
// invoices or an empty rooms list in front (it pre-charges a folio's or a list's
// reservations). Where it acts it is offered, and pressed it does what it says.
class ActionEffectGreyed : public MainActionsUpdateDb {};

// The windows pile up from row to row, so Minimize All has something to do from the second row on.
// PreCharge is expected greyed in all three rows, since neither the invoices nor an empty rooms
// list gives it a reservation.
TEST_F(ActionEffectGreyed, AControlThatWouldDoNothingWhereItIsPressedIsGreyed)
{
    SignIn();
    TUpdateMainForm& main = Form();
    // An action counts as offered only if it is both visible and enabled, so hiding it and greying
    // it both pass as not offered.
    const auto offered = [](const QAction* AAction) { return AAction->isVisible() && AAction->isEnabled(); };
    struct TCase {
        const char* Why;
        std::function<void()> Arrange;
        bool MinimizeAll;
    };
    const TCase cases[] = {
        {"no child window", [] {}, false},
        {"the open invoices in front",
         [&] {
             main.MdiArea()->addSubWindow(new TInvoiceViewForm)->show();
             main.MdiArea()->setActiveSubWindow(main.MdiArea()->subWindowList().last());
         },
         true},
        {"an empty rooms list in front", [&] { main.tbRoomsClick(); }, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Why);
        c.Arrange();
        QApplication::processEvents();
        main.ActionUpdateIdlePass();
        EXPECT_FALSE(offered(main.ActionPreCharge)) << "nothing to pre-charge";
        EXPECT_EQ(offered(main.aliFolioMinimizeAll), c.MinimizeAll);
    }
    // If the rooms list had failed to open, the invoices would still be in front and the last row
    // would pass all the same. This check rules that out.
    ASSERT_TRUE(main.RoomsForm()) << "the rooms list opened";

    // Pressed, Minimize All minimises every window; then there is none left to minimise.
    main.aliFolioMinimizeAll->trigger();
    QApplication::processEvents();
    for (QMdiSubWindow* sub : main.MdiArea()->subWindowList())
        EXPECT_TRUE(sub->isMinimized()) << ClassNameKey(sub->widget()->metaObject()).toStdString();
    main.ActionUpdateIdlePass();
    // The windows are still open but all minimised, so the pass must count those left to minimise
    // and not those that exist.
    EXPECT_FALSE(offered(main.aliFolioMinimizeAll));
}

} // namespace vendrix

#include "MainActionsUpdateDbTest.moc"
