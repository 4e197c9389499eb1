// The till's main window on a database of the engine under test: the first show
// runs the first login's steps once, the same login again rebuilds nothing; card
// reads are followed only where cards are in use; a logout asks for the next
// user; another module's request is kept until taken and its activation raises
// the window; a child window that refuses to close keeps the window and its
// timers.

#include "controls/ColorCL.h"
#include "core/platform/ModuleChannel.h"
#include "core/ui/FormRegistry.h"
#include "diagnostics/ScriptedPrompter.h"
#include "forms/DMStyleRepository.h"
#include "forms/bases/FormsDbFixture.h"
#include "session/PrivateFolders.h"
#include "shell/CalendarPanel.h"
#include "shell/mainwindow/MainForm.h"
#include "shell/MainStatusBar.h"
#include "folio/screens/VendrixGuiModule.h"

#include "reports/engine/EmailInfo.h"
#include "reports/engine/FileInfo.h"
#include "session/Notification.h"
#include "session/PersonelAccessFX.h"
#include "settings/HotelSetupTX.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <future>
#include <memory>

namespace vendrix {

namespace {

// The till's main window without the night-audit watcher thread and with an end
// of the program that is only counted.
class TMainFormTestFrame : public TMainForm {
public:
    using TMainForm::TMainForm;
    int Ends = 0;

protected:
    void StartNightAuditWatcher() override {}
    void EndProgram() override { ++Ends; }
};

// A child window that refuses to close while Refuse is set.
class TStubbornChild : public QWidget {
public:
    // Starts set, so the first attempt to close is refused until the test clears it.
    bool Refuse = true;

protected:
    // An event that is not accepted makes QWidget::close() return false and leaves the widget
    // open; the subwindow around it stays as well.
    void closeEvent(QCloseEvent* AEvent) override { AEvent->setAccepted(!Refuse); }
};

// A child that posts on a folio of its own, as the gift certificate list does.
class TPostingChild : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    // Nothing in this file calls this directly. Q_INVOKABLE lets code that holds only a QWidget
    // pointer reach it by name through Qt's meta-object.
    Q_INVOKABLE void SetShowDate(const QDate& AValue) { Shown = AValue; }
    // Invalid until the first call, so it cannot equal the tested day by chance.
    QDate Shown;
signals:
    // Emitted by the test in place of a real posting; the window has to have connected itself to
    // it when it opened the child.
    void ChargeRequested();
};

// Separators are actions too in a Qt menu and would add entries to the list. Mnemonic ampersands
// stay in the texts, so expected values must contain them, as in "&Exit".
QStringList Texts(const QMenu* AMenu)
{
    QStringList texts;
    for (const QAction* action : AMenu->actions())
        if (!action->isSeparator())
            texts << action->text();
    return texts;
}

// The fixture prepares two users and the module, but signs nobody in. A test calls SignIn first
// and ShownWindow after it, because the first show applies the login that is there. Settings,
// forms and rights that the window reads at its start have to be written before that.
class MainFormDb : public TFormsDbTest {
protected:
    void SetUp() override
    {
        TFormsDbTest::SetUp();
        // The numbers come back as LoginInfo().UserID, which is how the tests tell the clerk (100)
        // from the waiter (101).
        AddUser(100, "CLERK", 4);
        AddUser(101, "WAITER", 4);
        department = Scalar("SELECT MIN(PK_Department) FROM Departments");
        gui = std::make_unique<TVendrixGuiModule>();
    }
    void TearDown() override
    {
        // Ends the module while the base fixture is still set up; left to the member's destructor,
        // it would go only after the base's TearDown.
        gui.reset();
        TFormsDbTest::TearDown();
    }
    TLoginError SignIn(const char* ACode)
    {
        // Clears the earlier user, so that SignIn can also change users in the middle of a test.
        // The second argument is false here; the logout test passes true and gets the sign-in
        // dialog. Tests that want an open window to follow the new user send the notification
        // themselves.
        GetLoginSMX()->Logout(false, false);
        return GetLoginSMX()->Login(afExecVendrix, QString::fromLatin1(ACode), QStringLiteral("Secret-1"), department,
                                    1);
    }
    std::unique_ptr<TMainFormTestFrame> ShownWindow()
    {
        auto form = std::make_unique<TMainFormTestFrame>();
        form->resize(1366, 768);
        form->show();
        // Lets the events queued by the show run before the caller checks anything. The caller
        // owns the window, and the end of its scope destroys it.
        QApplication::processEvents();
        return form;
    }

    void OpenPostingChild(bool AForced);

    TPrivateFolders folders;
    // Collects the messages the window would put before the user. Tests clear Messages before a
    // step and compare the list after it.
    TScriptedPrompter prompter;
    std::unique_ptr<TVendrixGuiModule> gui;
    int department = -1;
};

} // namespace

TEST_F(MainFormDb, TheFirstShowRunsTheFirstLoginOnceAndTheSameLoginAgainRebuildsNothing)
{
    ASSERT_EQ(SignIn("CLERK"), erNone);
    EXPECT_EQ(gui->LoginInfo().DepartmentId, 0) << "nothing applied before the window";
    // Both shared objects are dropped first, so finding them again after the show proves that the
    // window's first login made them.
    FreeEmailInfo();
    FreeFileInfo();
    // Has to be written before the window exists; the value "0" is what the check of ".htm" below
    // rests on.
    ASSERT_TRUE(THotelSetupTX::SetSetting(hsReportFileExt, QStringLiteral("0"), 0));
    auto form = ShownWindow();
    EXPECT_EQ(form->FirstLoginCount(), 1);
    // Report mail and files take the login hotel's settings.
    ASSERT_NE(EmailInfo(), nullptr);
    EXPECT_EQ(EmailInfo()->ReportFileExt, QStringLiteral(".htm"));
    ASSERT_NE(FileInfo(), nullptr);
    EXPECT_EQ(FileInfo()->DeviceType(), QStringLiteral("XLSReport"));
    EXPECT_EQ(form->AfterLoginCount(), 1);
    EXPECT_EQ(gui->LoginInfo().DepartmentId, department);
    EXPECT_EQ(gui->LoginInfo().UserID, 100);
    EXPECT_TRUE(GetLoginSMX()->OnSignInDialog) << "the window signs users in from now on";

    // The same login again: the after-login steps run, the first login's do not.
    GetNotificationSMX()->DoNotify(nullptr, ntLogin);
    // Both counters stood at 1 after the show. The repeated notification moves only this one to 2,
    // so work that belongs to each login must not sit in the first login's steps, and the other
    // way round.
    EXPECT_EQ(form->AfterLoginCount(), 2);
    EXPECT_EQ(form->FirstLoginCount(), 1);

    // What the empty window shows: menus, the ware columns in the calendar's place,
    // status bar, a running clock.
    EXPECT_EQ(Texts(form->miFile), (QStringList{"&Switch user", "Logout", "&Language...", "&Exit"}));
    EXPECT_EQ(Texts(form->miProgram),
              (QStringList{"Booking", "Vendrix", "Marketing", "Management", "Hotel Setup", "Reports"}));
    EXPECT_EQ(form->Frame()->statusBar(), form->stbVendrix);
    EXPECT_EQ(form->stbVendrix->objectName(), QStringLiteral("stbVendrix"));
    EXPECT_FALSE(form->pnlCalendar->isVisible()) << "the sale screen shows its ware columns instead";
    EXPECT_TRUE(form->PanelWGContainer->isVisible());
    EXPECT_TRUE(form->PanelWContainer->isVisible());
    EXPECT_EQ(form->GetDate().date(), form->pnlCalendar->GetDate());
    EXPECT_TRUE(form->SysClock->isActive());
    // In milliseconds, so the clock ticks once a minute.
    EXPECT_EQ(form->SysClock->interval(), 60000);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Folio")) << "the platform adds the program's name";
    EXPECT_FALSE(form->ProjectStrip()->isVisible()) << "no project system, no strip";
    EXPECT_TRUE(prompter.Messages.isEmpty()) << prompter.Messages.join(u'|').toStdString();
    EXPECT_EQ(form->pnlCalendar->palette().color(QPalette::Highlight), form->ModuleTheme().ColorBase)
        << "the module theme reaches the calendar from the start";
    // The repository holds its own colour type, so the value is converted to QColor before the
    // comparison.
    EXPECT_EQ(TColorCL::ToQColor(DMStyleRepository().Style(QStringLiteral("cxHeaderStyleVendrix")).Color),
              form->ModuleTheme().ColorBase)
        << "and the till's grid headers";

    // The picture goes to the working directory under a fixed name, and each run replaces it. The
    // check covers only the saving, not what is drawn.
    const QString picture = QDir::current().filePath(QStringLiteral("MainForm.png"));
    EXPECT_TRUE(form->grab().save(picture)) << picture.toStdString();
}

TEST_F(MainFormDb, CardReadsAreFollowedOnlyWhereCardsAreInUse)
{
    ASSERT_EQ(SignIn("CLERK"), erNone);
    const struct {
        const char* Case;
        TSetting Setting;
        bool Follow;
    } cases[] = {{"no cards", hsLoginCardEnabled, false},
                 {"login cards", hsLoginCardEnabled, true},
                 {"bonus cards", hsBonusSystemEnabled, true},
                 {"charge cards", hsChargeCardEnabled, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        // All three settings are written in every round, so that nothing stays on from the round
        // before: "bonus cards" writes false, true, false. In "no cards" the Setting only fills
        // the field, since Follow is false and switches all three off.
        for (TSetting s : {hsLoginCardEnabled, hsBonusSystemEnabled, hsChargeCardEnabled})
            ASSERT_TRUE(THotelSetupTX::SetSettingBool(s, c.Follow && s == c.Setting, 0));
        // Drops the cached settings before the window is made, so that it works from the values
        // just written.
        THotelSetupTX::CacheClear(true);
        QStringList switched;
        TFormMain::SetCardReader({[] { return false; },
                                  [&](bool AValue, const QString& ASource) {
                                      // The bool is written as 1 or 0, so switching on from
                                      // FormCreate reads "1 TMainForm.FormCreate".
                                      switched << QStringLiteral("%1 %2").arg(AValue).arg(ASource);
                                  }});
        prompter.Messages.clear();
        auto form = ShownWindow();
        EXPECT_EQ(form->CardReadsSubscribed(), c.Follow);
        EXPECT_EQ(form->Notifications().Contains(ntCardReadError), c.Follow) << "also after the first show";
        // Comparing the whole list also proves that the reader is switched on just once, and not
        // at all where no cards are used.
        EXPECT_EQ(switched, c.Follow ? QStringList{"1 TMainForm.FormCreate"} : QStringList{});
        GetNotificationSMX()->DoNotify(nullptr, ntCardReadError);
        // The notification goes out in every round, but only a subscribed window reports it. A
        // count of exactly 1 also rules out a second subscription made by the first show.
        EXPECT_EQ(prompter.Messages.count(QStringLiteral("Card read failed. Please try again")), c.Follow ? 1 : 0);
    }
}

TEST_F(MainFormDb, ALogoutOrAUserSwitchAsksForTheNextUserAndEnablesTheWindowAgain)
{
    ASSERT_EQ(SignIn("CLERK"), erNone);
    auto form = ShownWindow();
    QList<bool> cancelShown;
    // Starts as true, so a dialog that is never called fails the check below as well.
    bool enabledDuringDialog = true;
    // Takes the place of the real dialog and signs the waiter in as a user would. The window gets
    // only mrOk or mrCancel back, so the result has to follow from whether the login succeeded.
    TMainForm::SetSignInDialog([&](QWidget*, bool AShowCancel) {
        cancelShown << AShowCancel;
        enabledDuringDialog = form->isEnabled();
        return GetLoginSMX()->Login(afExecVendrix, QStringLiteral("WAITER"), QStringLiteral("Secret-1"), department, 1)
                       == erNone
                   ? int(mrOk)
                   : int(mrCancel);
    });
    // The dialog runs inside this call: the checks follow directly, without any event processing
    // between them.
    GetLoginSMX()->Logout(false, true);
    EXPECT_EQ(cancelShown, QList<bool>{true}) << "Cancel is always there after a logout";
    EXPECT_FALSE(enabledDuringDialog);
    EXPECT_TRUE(form->isEnabled());
    EXPECT_EQ(GetLoginSMX()->UserName(), QStringLiteral("WAITER"));
    EXPECT_EQ(gui->LoginInfo().UserID, 101) << "the new user's bars and rights";
    EXPECT_EQ(form->FirstLoginCount(), 1);

    // And for the user switch.
    form->ToolButtonChangeUserClick();
    // The second entry belongs to the user switch, which offers Cancel too.
    EXPECT_EQ(cancelShown, (QList<bool>{true, true}));
    EXPECT_TRUE(form->isEnabled());
    EXPECT_TRUE(GetLoginSMX()->SignedIn());
}

TEST_F(MainFormDb, ARequestOfAnotherModuleIsKeptUntilTakenAndAnActivationRaisesTheWindow)
{
    ASSERT_EQ(SignIn("CLERK"), erNone);
    auto form = ShownWindow();
    ASSERT_NE(form->ModuleServer(), nullptr);
    ASSERT_TRUE(form->ModuleServer()->IsListening());
    const QString terminal = GetLoginSMX()->Terminal();

    TCommunicationRecord request;
    request.Action = caOpenFolio;
    request.ReferenceNumber = 4711;
    request.GuestNumber = 12;
    auto send = [&](quint32 AId, const QByteArray& ABytes) {
        // The window's server answers from this thread's event loop. Sending from here would block
        // that loop while waiting for its own answer, so the sender runs on another thread while
        // qWaitFor keeps the events moving. The identifier and the bytes are copied into the task.
        auto result = std::async(std::launch::async, [&, AId, ABytes] {
            return TModuleChannel::SendRecord(terminal, ppVendrix, AId, ABytes, 10'000);
        });
        // EXPECT and not ASSERT, because ASSERT can stand only in a function without a return
        // value. If the wait runs out, get() below still blocks until the sender returns.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }, 10'000));
        return result.get();
    };
    EXPECT_EQ(send(2, request.Encode()), TModuleChannel::srAccepted);
    // The accepted record stays with the window and can be read here without using it up; only
    // TakeCommunicationRecord hands over ownership and leaves null behind.
    ASSERT_NE(form->CommunicationRecord(), nullptr);
    EXPECT_EQ(form->CommunicationRecord()->Action, caOpenFolio);
    EXPECT_EQ(form->CommunicationRecord()->ReferenceNumber, 4711);
    EXPECT_EQ(form->CommunicationRecord()->GuestNumber, 12);
    std::unique_ptr<TCommunicationRecord> taken = form->TakeCommunicationRecord();
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(form->CommunicationRecord(), nullptr) << "taken once";

    // Another data block identifier is refused and leaves nothing behind.
    EXPECT_EQ(send(3, request.Encode()), TModuleChannel::srRefused);
    EXPECT_EQ(form->CommunicationRecord(), nullptr);

    // Minimised first, so that the activation has something visible to undo.
    form->showMinimized();
    QApplication::processEvents();
    // Runs on another thread for the same reason as the requests above: this thread has to process
    // events to answer it.
    auto activated = std::async(std::launch::async, [&] { return TModuleChannel::Activate(terminal, ppVendrix); });
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return activated.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }, 10'000));
    EXPECT_TRUE(activated.get());
    EXPECT_FALSE(form->isMinimized());
}

TEST_F(MainFormDb, AChildThatRefusesToCloseKeepsTheWindowAndItsTimersRunning)
{
    ASSERT_EQ(SignIn("CLERK"), erNone);
    auto form = ShownWindow();
    // Not deleted here: the subwindow takes the widget over, and the document area owns the
    // subwindow.
    auto* child = new TStubbornChild;
    QMdiSubWindow* sub = form->MdiArea()->addSubWindow(child);
    sub->show();
    QApplication::processEvents();

    // One refusing child is enough to cancel the close. The clock may stop only once the close is
    // certain; stopped earlier, it would stand still in a window that stays open.
    EXPECT_FALSE(form->close());
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(prompter.Messages,
              QStringList{"Unable to close all windows. Please remaining folios need to be closed separately."});
    EXPECT_TRUE(form->SysClock->isActive());
    EXPECT_EQ(form->MdiChildCount(), 1);

    child->Refuse = false;
    EXPECT_TRUE(form->close());
    EXPECT_FALSE(form->SysClock->isActive()) << "every timer stops at the close";
    // Lets the events left over from the close run before the document area is counted.
    QApplication::processEvents();
    EXPECT_EQ(form->MdiArea()->subWindowList().size(), 0);
}

TEST_F(MainFormDb, TheProjectStripShowsTheLoginsProjectInItsColourOnlyWithTheProjectSystem)
{
    // The colour 255 is 0x0000FF. Read as BGR, its lowest byte is red, which gives QColor(255, 0,
    // 0) below; read as RGB it would be blue.
    db.Exec(
        "INSERT INTO ProjectCodes (PK_ProjectCode, Number, Name, Color, Period) VALUES (7, 'P-7', 'Wedding', 255, 0)");
    ASSERT_EQ(SignIn("CLERK"), erNone);
    {
        // The block destroys this window before the setting changes, so only the second window can
        // react to the later notifications.
        auto plain = ShownWindow();
        EXPECT_FALSE(plain->ProjectChangesSubscribed());
        // The notification carries a pointer to the key, so the variable has to live until
        // DoNotify returns.
        int project = 7;
        GetNotificationSMX()->DoNotify(nullptr, ntProjectChangeEntireApplication, &project);
        EXPECT_FALSE(plain->ProjectStrip()->isVisible()) << "no project system";
    }
    ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsProjectSystemAdvancedEnabled, true, 0));
    THotelSetupTX::CacheClear(true);
    // Puts the login back to no project, so that the second window starts with a hidden strip and
    // the notification alone can show it.
    GetLoginSMX()->SetLoggedInProjectNumberPK(0);
    auto form = ShownWindow();
    EXPECT_TRUE(form->ProjectChangesSubscribed());
    EXPECT_FALSE(form->ProjectStrip()->isVisible()) << "no project at login";

    int project = 7;
    GetNotificationSMX()->DoNotify(nullptr, ntProjectChangeEntireApplication, &project);
    // The change for the entire application also moves the login's own project, not just what the
    // strip shows.
    EXPECT_EQ(GetLoginSMX()->LoggedInProjectNumberPK(), 7);
    ASSERT_TRUE(form->ProjectStrip()->isVisible());
    EXPECT_TRUE(form->ProjectStrip()->text().contains(QStringLiteral("Projectname: Wedding")))
        << form->ProjectStrip()->text().toStdString();
    EXPECT_TRUE(form->ProjectStrip()->text().contains(QStringLiteral("ProjectNumber: P-7")));
    EXPECT_TRUE(form->ProjectStrip()->text().startsWith(QStringLiteral("Folio ")));
    EXPECT_EQ(form->ProjectStrip()->palette().color(QPalette::Window), QColor(255, 0, 0)) << "the stored colour is BGR";
    const QString picture = QDir::current().filePath(QStringLiteral("MainFormProject.png"));
    EXPECT_TRUE(form->grab().save(picture));

    // A project that is not found paints none.
    int unknown = 99;
    GetNotificationSMX()->DoNotify(nullptr, ntProjectChangeFolioOnly, &unknown);
    EXPECT_FALSE(form->ProjectStrip()->isVisible());
}

TEST_F(MainFormDb, TheVersionPanelShowsTheProgramsVersionUnlessTheSettingsNameOne)
{
    ASSERT_EQ(SignIn("CLERK"), erNone);
    {
        auto form = ShownWindow();
        const TMainStatusBar* status = form->StatusBar();
        const QString shown = status->PanelText(status->PanelOf(sbiVersion));
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d+\\.\\d+\\.\\d+\\.\\d+$")).match(shown).hasMatch())
            << "the program file's version, not an empty panel: " << shown.toStdString();
        EXPECT_EQ(shown, QStringLiteral("%1.%2.%3.%4")
                             .arg(form->VersionNumber.V1)
                             .arg(form->VersionNumber.V2)
                             .arg(form->VersionNumber.V3)
                             .arg(form->VersionNumber.V4));
    }
    // The setting replaces the whole text and need not look like a version: "7.3 SE" would fail
    // the pattern above.
    ASSERT_TRUE(THotelSetupTX::SetSetting(hsSEVersionNumber, QStringLiteral("7.3 SE"), 0));
    THotelSetupTX::CacheClear(true);
    auto form = ShownWindow();
    const TMainStatusBar* status = form->StatusBar();
    EXPECT_EQ(status->PanelText(status->PanelOf(sbiVersion)), QStringLiteral("7.3 SE"));
}

TEST_F(MainFormDb, RealDeletionIsOfferedOnlyToTheUserTheSettingsNameWithMoreThanOneCharacter)
{
    AddUser(102, "X", 4);
    // " clerk " matches CLERK, so blanks around the name and its case do not count. CLERKS does
    // not, so a mere beginning is not enough. The user X is refused even with an exact match,
    // because the name has a single character.
    const struct {
        const char* User;
        const char* Setting;
        bool Shown;
    } cases[] = {{"CLERK", "", false}, {"CLERK", " clerk ", true}, {"WAITER", "CLERK", false},
                 {"X", "X", false},    {"X", "x", false},          {"CLERK", "CLERKS", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.User) + " / '" + c.Setting + "'");
        ASSERT_TRUE(THotelSetupTX::SetSetting(hsRealDeleteTransactionUserID, QString::fromLatin1(c.Setting), 0));
        THotelSetupTX::CacheClear(true);
        // Empties the module's login information, so that the next sign-in counts as a new one and
        // the right is decided again. Without it a round with the same user would keep the earlier
        // decision.
        gui->UpdateLoginInfo(0, 0);
        ASSERT_EQ(SignIn(c.User), erNone);
        auto form = ShownWindow();
        // Visible and enabled are separate: the user's name decides whether the entry is seen,
        // while the empty window keeps it disabled in each round.
        EXPECT_EQ(form->miFolioRealDelete->isVisible(), c.Shown);
        EXPECT_FALSE(form->miFolioRealDelete->isEnabled()) << "it acts only in a folio window";
    }

    // The same user again keeps what the first login decided; another user is
    // decided anew.
    ASSERT_TRUE(THotelSetupTX::SetSetting(hsRealDeleteTransactionUserID, QStringLiteral("CLERK"), 0));
    THotelSetupTX::CacheClear(true);
    gui->UpdateLoginInfo(0, 0);
    ASSERT_EQ(SignIn("CLERK"), erNone);
    auto form = ShownWindow();
    ASSERT_TRUE(form->miFolioRealDelete->isVisible());
    ASSERT_EQ(SignIn("WAITER"), erNone);
    // The sign-in alone does not rebuild the menu here; the open window decides anew on this
    // notification.
    GetNotificationSMX()->DoNotify(nullptr, ntUserChange);
    EXPECT_FALSE(form->miFolioRealDelete->isVisible());
}

// The window's menus come from the form registry: an entry stands in the menu it
// names (made when the window has none by that text), opens its form by name as a
// child window (a second click brings the same one forward) and is enabled by the
// signed-in user's right to its function.
TEST_F(MainFormDb, RegisteredFormsStandInTheirMenusAndOpenByNameWithTheirRight)
{
    constexpr int kFunction = 901;
    // Counts how often the factory runs, which tells a new window from one that was brought
    // forward.
    int made = 0;
    // Both forms are registered before the window is made, because its menus are filled from the
    // registry. The -1 stands where the other form names its function, and this entry stays
    // enabled even for the waiter.
    TFormRegistry::Register(
        {QStringLiteral("TRegistryTestWindow"), "Test window", "&Setup", {afExecVendrix, -1}, [&made](QWidget* parent) {
             ++made;
             auto* form = new QWidget(parent);
             form->setWindowTitle(QStringLiteral("Test window"));
             return form;
         }});
    TFormRegistry::Register({QStringLiteral("TRegistryGuardedWindow"),
                             "Guarded window",
                             "&Action",
                             {afExecVendrix, kFunction},
                             [](QWidget* parent) { return new QWidget(parent); }});
    // The row bars only user 101 from the function. The clerk has no row at all, which counts as
    // allowed.
    db.Exec(QStringLiteral("INSERT INTO PersonelAccess (UserIdNumber, AreaNumber, AreaFunctionNumber, Access)"
                           " VALUES (101, %1, %2, %3)")
                .arg(int(ppVendrix))
                .arg(kFunction)
                .arg(int(alNoAccess)));
    // The row was written straight to the table, so the shared rights have to be read again.
    TPersonelAccessFX::Shared().Invalidate();
    ASSERT_EQ(SignIn("CLERK"), erNone);
    auto form = ShownWindow();
    // Object names come from the registration: the menu "&Setup" is found as miSetup, and an
    // action as ali followed by the form's name.
    auto* setup = form->MainMenu->findChild<QMenu*>(QStringLiteral("miSetup"));
    ASSERT_NE(setup, nullptr);
    EXPECT_TRUE(Texts(setup).contains(QStringLiteral("Test window")));
    auto* open = form->findChild<QAction*>(QStringLiteral("aliTRegistryTestWindow"));
    auto* guarded = form->findChild<QAction*>(QStringLiteral("aliTRegistryGuardedWindow"));
    ASSERT_NE(open, nullptr);
    ASSERT_NE(guarded, nullptr);
    EXPECT_TRUE(form->findChild<QMenu*>(QStringLiteral("miAction"))->actions().contains(guarded));
    EXPECT_TRUE(open->isEnabled());
    EXPECT_TRUE(guarded->isEnabled()) << "no rights row: the function is allowed";

    open->trigger();
    open->trigger();
    QApplication::processEvents();
    EXPECT_EQ(made, 1) << "the open window is brought forward";
    EXPECT_EQ(form->MdiArea()->subWindowList().size(), 1);
    // An unknown name gives null and opens nothing.
    EXPECT_EQ(form->OpenForm(QStringLiteral("TNoSuchWindow")), nullptr);

    ASSERT_EQ(SignIn("WAITER"), erNone);
    // The window stays open and its entries are judged again for the new user; the unguarded entry
    // shows that this does not disable everything.
    GetNotificationSMX()->DoNotify(nullptr, ntLogin);
    EXPECT_FALSE(guarded->isEnabled()) << "the waiter has no access to the function";
    EXPECT_TRUE(open->isEnabled());
}

// The Hotel menu's to-do list opens through the window's own opener: a hotel that
// does not use the to-do list is told so and gets no window; one that uses it gets
// the list.
TEST_F(MainFormDb, TheToDoListOfTheHotelMenuOpensOnlyWhereTheHotelUsesIt)
{
    int made = 0;
    // The class name matters here: the window checks the hotel's setting for this form, while a
    // form registered under another name opened without such a check in the test above.
    TFormRegistry::Register(
        {QStringLiteral("TNewFollowupForm"), "To-do list...", "&Hotel", {afExecVendrix, -1}, [&made](QWidget* parent) {
             ++made;
             return new QWidget(parent);
         }});
    for (const bool used : {false, true}) {
        SCOPED_TRACE(used ? "used" : "not used");
        ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsIncludeFollowUp, used, 0));
        ASSERT_EQ(SignIn("CLERK"), erNone);
        auto form = ShownWindow();
        auto* hotel = form->MainMenu->findChild<QMenu*>(QStringLiteral("miHotel"));
        ASSERT_NE(hotel, nullptr);
        auto* entry = form->findChild<QAction*>(QStringLiteral("aliTNewFollowupForm"));
        ASSERT_NE(entry, nullptr);
        // The entry stands in the menu in both rounds. The refusal comes only when it is
        // triggered, as a message and not as a disabled entry.
        EXPECT_TRUE(hotel->actions().contains(entry));
        prompter.Messages.clear();
        // Set back because the counter outlives the round, as does the registered factory that
        // raises it.
        made = 0;
        entry->trigger();
        QApplication::processEvents();
        EXPECT_EQ(made, used ? 1 : 0);
        EXPECT_EQ(form->MdiArea()->subWindowList().size(), used ? 1 : 0);
        EXPECT_EQ(prompter.Messages,
                  used ? QStringList() : QStringList{QStringLiteral("This hotel does not use the to-do list.")});
    }
}

// A child posting on a folio of its own opened from the menu, with the department
// forcing the operator to be chosen or not: the window fills the document area,
// follows the calendar's day and, before its first posting, the operator is asked
// for only when forced.
void MainFormDb::OpenPostingChild(bool AForced)
{
    // Filled by the factory below, which runs inside OpenForm; it stays null if the window never
    // calls it.
    TPostingChild* child = nullptr;
    TFormRegistry::Register({QStringLiteral("TGiftCertificateForm"),
                             "Posting window",
                             "&Action",
                             {afExecVendrix, -1},
                             [&child](QWidget* parent) {
                                 child = new TPostingChild(parent);
                                 child->setWindowTitle(QStringLiteral("Posting window"));
                                 return child;
                             }});
    // Before the first sign-in reads the departments.
    db.Exec(QStringLiteral("UPDATE Departments SET ForceOnVendrixID = %1 WHERE PK_Department = %2")
                .arg(AForced ? 1 : 0)
                .arg(department));
    ASSERT_EQ(SignIn("CLERK"), erNone);
    // Confirms that the changed department row reached the login before the rest relies on it.
    ASSERT_EQ(GetLoginSMX()->ForceUponOperator(), AForced);
    auto form = ShownWindow();
    ASSERT_NE(form->OpenForm(QStringLiteral("TGiftCertificateForm")), nullptr);
    ASSERT_NE(child, nullptr);
    QApplication::processEvents();
    ASSERT_EQ(form->MdiArea()->subWindowList().size(), 1);
    // The child was given no size of its own, so an equal size shows that the window stretched it
    // over the whole document area.
    EXPECT_EQ(form->MdiArea()->subWindowList().first()->size(), form->MdiArea()->viewport()->size());

    const QDate day(2027, 2, 3);
    // The calendar's signal is emitted directly, with no click. The check follows at once, so the
    // day has to reach the child within this call.
    emit form->pnlCalendar->SelectedDateChanged(day);
    EXPECT_EQ(child->Shown, day);

    int asked = 0;
    // Signs in a different user than the clerk, so the user name at the end shows whether the
    // dialog was used.
    TMainForm::SetSignInDialog([&](QWidget*, bool) {
        ++asked;
        return GetLoginSMX()->Login(afExecVendrix, QStringLiteral("WAITER"), QStringLiteral("Secret-1"), department, 1)
                       == erNone
                   ? int(mrOk)
                   : int(mrCancel);
    });
    emit child->ChargeRequested();
    EXPECT_EQ(asked, AForced ? 1 : 0);
    // When forced, the dialog runs once and the waiter becomes the user. Otherwise it never runs
    // and the clerk stays.
    EXPECT_EQ(GetLoginSMX()->UserName(), QLatin1String(AForced ? "WAITER" : "CLERK"));
}

TEST_F(MainFormDb, AChildPostingOnItsOwnFolioAsksForTheOperatorWhenTheDepartmentForcesIt)
{
    OpenPostingChild(true);
}

TEST_F(MainFormDb, AChildPostingOnItsOwnFolioKeepsTheUserOtherwise)
{
    // The counterpart of the forced case: without it, a window that asked before every posting
    // would pass unnoticed.
    OpenPostingChild(false);
}

} // namespace vendrix

#include "MainFormDbTest.moc"
