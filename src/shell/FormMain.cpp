/*
 * Builds the main window round a document area and ties it to sign-in, language, log, night audit,
 * card terminal and screen placement. The constructor sets up frame, top bar and timers, then lets
 * PrepareAfterLogin open the session and switch the language, which leads on to
 * AfterLanguageChangeUpdate for the log; after that it subscribes to notifications, and
 * NotifyHandler reacts to later sign-ins, user changes and night audits. The language question,
 * user change dialog, receipt queue and instance limit are fetched at the moment of use from
 * service points that the setters here fill. FLanguageIDCurrent and FLanguageIDPending are shared
 * by all language paths, FPlacing guards the placement. The destructor needs its order: UI state
 * is saved while the session still exists, then listener, watcher and session go.
 */
#include "shell/FormMain.h"

#include "controls/ui/HolidayCalendar.h"
#include "core/ApplicationEnd.h"
#include "core/ClassNameKey.h"
#include "core/Dialog.h"
#include "core/ErrorReport.h"
#include "core/FileCL.h"
#include "core/Log.h"
#include "core/platform/PrintSpooler.h"
#include "core/ServicePoint.h"
#include "core/Translation.h"
#include "core/Win32CL.h"
#include "core/ui/FormLanguageSelect.h"
#include "core/ui/ScreenFit.h"
#include "core/ui/ThemeIcon.h"
#include "core/ui/FormReportError.h"
#include "customers/calendar/CalendarNoteFX.h"
#include "data/DbState.h"
#include "data/XState.h"
#include "forms/CommonGUIModule.h"
#include "forms/FormSplash.h"
#include "forms/TForm.h"
#include "session/DmMaxInstance.h"
#include "session/LoginSMX.h"
#include "session/NightAuditThread.h"
#include "session/PersonnelFX.h"
#include "session/SessionOrvanta.h"
#include "session/SystemConstants.h"
#include "settings/HotelSetupTX.h"
#include "shell/NightAuditTimerForm.h"
#include "shell/StartScreen.h"
#include "shell/TopBar.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QResizeEvent>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindowStateChangeEvent>
#include <algorithm>

namespace vendrix {

namespace {

// Forgotten when the start-up that made it goes.
TServicePoint<QPointer<TDmMaxInstance>> instanceLimit("shell: instance limit", "shell/mainwindow, at start-up");
// UserChange tests the installed function before the call, so with none installed a user change
// simply answers false.
TServicePoint<std::function<bool(QWidget*)>> userChangeDialog("shell: user change dialog",
                                                              "shell/mainwindow, with the main window");
// The first text is the hotel's slip, the second the customer's. CardTerminalMessage fills one of
// them per call and passes an empty string for the other.
TServicePoint<std::function<bool(const QString&, const QString&)>>
    receiptQueue("shell: card-slip receipt queue", "shell/mainwindow, with the main window");

// The dialog result itself is used as the language number, and a cancelled form gives 0. Callers
// treat 0 as no choice: PrepareAfterLogin falls back to kLanguageEnglish, ChooseLanguage returns
// false.
int AskLanguageWithForm(QWidget* AParent)
{
    TFormLanguageSelect form(AParent);
    const int result = form.exec();
    return result == QDialog::Rejected ? 0 : result;
}
TServicePoint<std::function<int(QWidget*)>> languageAsker("shell: language asker", TServicePoints::kStandInAnswers,
                                                          AskLanguageWithForm);

// Taken when the language question stays unanswered, and as the current language when nobody is
// signed in and none has been set yet.
constexpr int kLanguageEnglish = 9;

// Watches the document area for windows that go.
class TChildWatcher : public QObject {
public:
    TChildWatcher(QObject* AOwner, std::function<void()> AOnRemoved)
        : QObject(AOwner), FOnRemoved(std::move(AOnRemoved))
    {
    }
    bool eventFilter(QObject*, QEvent* AEvent) override
    {
        // Qt sends ChildRemoved to the parent when a child leaves it, so the filter has to sit on
        // the viewport, which is the parent of the sub-windows. The callback also runs for other
        // children of the viewport that go.
        if (AEvent->type() == QEvent::ChildRemoved)
            FOnRemoved();
        return false;
    }

private:
    std::function<void()> FOnRemoved;
};

// A child window that fills the document area (as Maximize leaves it) keeps filling
// it when the area changes size: one left at the old size would stand beyond a
// smaller area, whose scroll bars then take room and keep the window beyond it.
class TFilledChildren : public QObject {
public:
    // The area is both parent and target, so the filter can't outlive the pointer it holds.
    explicit TFilledChildren(QMdiArea* AArea) : QObject(AArea), FArea(AArea) {}
    bool eventFilter(QObject*, QEvent* AEvent) override
    {
        if (AEvent->type() != QEvent::Resize)
            return false;
        const auto* resize = static_cast<QResizeEvent*>(AEvent);
        // A child counts as filling when its geometry equals the old area exactly. If the area
        // shrinks from 1000 x 700 to 800 x 700, a child at (0, 0) with 1000 x 700 becomes 800 x
        // 700, while one at (10, 10) or with another size keeps its place. Qt resizes maximised
        // children itself, so they are passed over.
        const QRect filled(QPoint(0, 0), resize->oldSize());
        for (QMdiSubWindow* sub : FArea->subWindowList())
            if (!sub->isMaximized() && !sub->isMinimized() && sub->geometry() == filled)
                sub->setGeometry(QRect(QPoint(0, 0), resize->size()));
        return false;
    }

private:
    QMdiArea* FArea;
};

} // namespace

TFormMain::TFormMain(QWidget* AOwner) : TFormMainFront(AOwner)
{
    setObjectName(QStringLiteral("FormMain"));
    // The exception dialog belongs to the main window while it exists.
    TfrmReportError::InstallAsExceptionHook([this] { EndProgram(); });

    FFrame = new QMainWindow(this);
    FFrame->setObjectName(QStringLiteral("Frame"));
    // QMainWindow makes itself a top-level window in its constructor. Without this flag change the
    // frame would open as a window of its own instead of lying in this window's layout.
    FFrame->setWindowFlags(Qt::Widget);
    FMdiArea = new QMdiArea(FFrame);
    FMdiArea->setObjectName(QStringLiteral("MdiArea"));
    // QMdiArea shows no scroll bars by default; with these policies a document window that reaches
    // beyond the area can still be scrolled to.
    FMdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    FMdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    FMdiArea->viewport()->installEventFilter(new TFilledChildren(FMdiArea));
    // The document windows open within the area, beside the calendar column and
    // the bars, on a till's small screen too.
    TScreenFit::KeepInside(FMdiArea);
    // The client area: the top bar above the document area.
    auto* client = new QWidget(FFrame);
    client->setObjectName(QStringLiteral("ClientArea"));
    auto* clientLayout = new QVBoxLayout(client);
    clientLayout->setContentsMargins(0, 0, 0, 0);
    clientLayout->setSpacing(0);
    FTopBar = new TTopBar(client);
    // QT_TR_NOOP only marks the text for extraction, and the lookup happens in FollowLanguage. The
    // context string must therefore name this class exactly, or the translation isn't found.
    FActionExit = FollowLanguage(new QAction(TThemeIcon::Get(QStringLiteral("application-exit")), QString(), this),
                                 "vendrix::TFormMain", QT_TR_NOOP("Exit"));
    FActionExit->setObjectName(QStringLiteral("ActionExit"));
    FActionExit->setToolTip(tr("Exit this Orvanta module"));
    connect(FActionExit, &QAction::triggered, this, [this] { close(); });
    FTopBar->ButtonExit()->setDefaultAction(FActionExit);
    clientLayout->addWidget(FTopBar);
    clientLayout->addWidget(FMdiArea, 1);
    FFrame->setCentralWidget(client);
    CreateStartScreen();
    CreatePanelBitmaps();
    fWaitForAppDone = new QTimer(this);
    fWaitForAppDone->setObjectName(QStringLiteral("fWaitForAppDone"));
    fWaitForAppDone->setSingleShot(true);
    fWaitForAppDone->setInterval(AppDoneWaitMs);
    // FAppDone turns true once the wait has run its full length. The splash may have gone by then,
    // hence the check.
    connect(fWaitForAppDone, &QTimer::timeout, this, [this] {
        FAppDone = true;
        fWaitForAppDone->stop();
        if (FSplash)
            FSplash->close();
    });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FFrame);
    // ChildRemoved arrives while the sub-window is still being taken out. The zero timer puts the
    // check off until the event loop runs again, when MdiChildCount no longer includes it; with
    // this window as context, the call is dropped if the window goes first.
    FMdiArea->viewport()->installEventFilter(
        new TChildWatcher(this, [this] { QTimer::singleShot(0, this, [this] { SwitchPendingLanguage(); }); }));
    // The window paints all of itself.
    setAttribute(Qt::WA_OpaquePaintEvent);

    VersionNumber = TWin32CL::GetFileVersion(TFileCL::ModuleFileName());
    TSystemConstants::SetVersionText(QStringLiteral("%1.%2.%3.%4")
                                         .arg(VersionNumber.V1)
                                         .arg(VersionNumber.V2)
                                         .arg(VersionNumber.V3)
                                         .arg(VersionNumber.V4));
    FLanguageIDCurrent = 0;
    // Runs after the top bar, the document area and the exit action exist, because a language
    // switch inside it updates the top bar and the child windows.
    PrepareAfterLogin(this);
    // Subscribed after the first PrepareAfterLogin, so that pass is over before NotifyHandler can
    // be called. The destructor removes the same listener.
    GetNotificationSMX()->Add(this, TNotificationSet{ntLogin, ntUserChange, ntLanguageChanged, ntNightAuditStarted});
    FNotifications = TNotificationSet{ntLogin, ntUserChange, ntLanguageChanged, ntNightAuditStarted};
    ApplyModuleColors();
    SetupModuleTheme();
}

TFormMain::~TFormMain()
{
    FTopBar->Destroying = true;
    delete FSplash;
    FSplash = nullptr;
    const QString className = ClassName();
    Log().Add(letInfo, className + QStringLiteral(".TFormMain.Destroy. First"));
    try {
        // The UI state belongs to a user, so it is saved only with a session or a sign-in. A
        // changed placement is saved with true, other changed values alone with false.
        if (FSession || GetLoginSMX()->SignedIn()) {
            TCommonGUIModule& gui = CommonGUIModule();
            if (gui.HasMainFormPlacementChanged())
                gui.SaveUi(true);
            else if (gui.GetVariableModified())
                gui.SaveUi(false);
        }
    } catch (const std::exception& E) {
        Log().Add(letError,
                  className + QStringLiteral(".Destroy. An exception occured ") + QString::fromUtf8(E.what()));
    }
    // From here on no notification may reach the window, since the session that its handlers use
    // is about to go.
    GetNotificationSMX()->Remove(this);
    // The reference is empty when the watcher was never started or has already ended and freed
    // itself.
    if (FNightAuditThread)
        FNightAuditThread->Terminate();
    // An exception that leaves a destructor ends the program at once, so a failure while closing
    // the session is logged with its call stack and goes no further.
    try {
        // The hook installed in the constructor calls EndProgram on this window, so an empty one
        // replaces it before the window is gone.
        TMadExceptDebugHandler::SetExceptionHook({});
        FSession.reset();
    } catch (const std::exception& E) {
        Log().Add(letError, className + QStringLiteral(".Destroy. An exception occured. Stack trace will follow."));
        Log().Add(letError, className + QStringLiteral(".Destroy. An exception occured ") + QString::fromUtf8(E.what())
                                + QStringLiteral(". [")
                                + TMadExceptDebugHandler::CurrentCallStack().join(QLatin1Char('\n'))
                                + QStringLiteral("]"));
    }
    Log().Add(letInfo, className + QStringLiteral(".TFormMain.Destroy Last"));
}

// ---------------------------------------------------------------- environment

void TFormMain::SetEnviroment(TChosenChildFormType AValue)
{
    // ccftPrevious is not stored as a kind; it swaps the two values. With current A and previous B
    // it gives current B and previous A, so a second call leads back to A.
    if (AValue == ccftPrevious) {
        std::swap(FEnviroment, FEnviromentPrev);
        return;
    }
    // Setting the current kind again must not touch FEnviromentPrev. Otherwise both values would
    // be equal and ccftPrevious would have nothing to go back to.
    if (AValue == FEnviroment)
        return;
    FEnviromentPrev = FEnviroment;
    FEnviroment = AValue;
}

// ---------------------------------------------------------------- notifications

void TFormMain::SetNotifications(TNotificationSet AValue)
{
    // Whatever set the caller passes, the night audit notification stays in it.
    AValue.Include(ntNightAuditStarted);
    FNotifications = AValue;
}

bool TFormMain::LogNotifications() const
{
    // Without a global log there is nothing to write to, so the setting isn't read. With one, the
    // setting is read for the signed-in hotel, or for hotel 0 when nobody is signed in.
    if (!GetGlobalLog())
        return false;
    TLoginSMX* login = GetLoginSMX();
    return THotelSetupTX::SettingBool(hsLogNightAuditRunningReaction,
                                      login->SignedIn() ? login->HotelCustomerNumber() : 0);
}

void TFormMain::NotifyHandler(void* ASender, TNotificationType ANotifyEvent, void* ACustomData, bool& AStop)
{
    Q_UNUSED(ASender);
    Q_UNUSED(ACustomData);
    Q_UNUSED(AStop);
    const bool logIt = LogNotifications();
    if (logIt)
        Log().Add(letDebug, ClassName() + QStringLiteral(".NotifyHandler"), QStringLiteral("Notification received"));
    TLoginSMX* login = GetLoginSMX();
    // 0 stands both for nobody signed in and for a user without a preferred language; the cases
    // below test for a positive number, so neither switches nor warns.
    const int languageId = login->SignedIn() ? login->PreferredLanguageID() : 0;
    switch (ANotifyEvent) {
    case ntLogin:
        if (languageId > 0)
            SwitchLanguage(languageId);
        break;
    // Unlike ntLogin, a change of user leaves the language as it is and only tells a user whose
    // preference differs to sign in again.
    case ntUserChange:
        if (languageId >= 1 && languageId != FLanguageIDCurrent)
            TDialog::MessageDLGCenter(
                this,
                tr("You have a different preferred language than the previous user. It is currently not possible "
                   "to change this at runtime.")
                    + QStringLiteral("\r\r") + tr("Please exit the module and login via the Selector.")
                    + QStringLiteral("\r\r") + tr("We are sorry about this inconvenience!"),
                mtInformation, TMsgDlgButtons{mbOK});
        break;
    case ntLanguageChanged:
        THotelSetupTX::CacheClear(true);
        break;
    case ntNightAuditStarted:
        NightAuditCountDown(ANotifyEvent);
        break;
    default:
        break;
    }
}

// Each countdown shown uses up one warning. With 2 left, the first two notifications show the form
// and the third ends the program without showing it.
void TFormMain::NightAuditCountDown(TNotificationType ANotifyEvent)
{
    const bool logIt = LogNotifications();
    const QString source = ClassName() + QStringLiteral(".NotifyHandler");
    auto note = [&](const QString& AText) {
        if (logIt)
            Log().Add(letDebug, source, AText);
    };
    try {
        note(QStringLiteral("Creating and showing count down form"));
        if (TNightAuditTimerForm::WarningsLeft() < 1) {
            note(QStringLiteral("Creating and showing count down form - not more tried left!"));
            EndProgram();
            return;
        }
        // The watcher's poll interval is also the length of the countdown in seconds. It is 0 when
        // no watcher runs: then no form appears and no warning is used up.
        if (const int seconds = NightAuditWatcherInterval(); seconds > 0) {
            ShowNightAuditCountDown(seconds);
            TNightAuditTimerForm::SetWarningsLeft(TNightAuditTimerForm::WarningsLeft() - 1);
            if (logIt)
                Log().Add(letDebug, QStringLiteral("TNightAuditTimerForm.NotifyHandler"),
                          QStringLiteral("Creating and showing count down  form - user interruption!"));
        }
        note(QStringLiteral("OK must have been pressed"));
    } catch (const std::exception& E) {
        // When the countdown itself fails, the program is ended rather than left running into the
        // night audit. The error is logged and reported without a dialog first, because EndProgram
        // has to be the last step.
        const QString message = QString::fromUtf8(E.what());
        Log().Add(letError, ClassName() + QStringLiteral(".NotifyHandler Forced ShutDown caused by Exception"),
                  QStringLiteral("Notification;TriesBeforeShutDown;Exception"),
                  TConstArray{NotificationTypeName(ANotifyEvent), TNightAuditTimerForm::WarningsLeft(), message},
                  ppsBasic);
        EOrvantaException report(ClassName(), QStringLiteral("NotifyHandler Forced ShutDown caused by Exception"),
                                 QStringLiteral("Notification = '%1'; TriesBeforeShutDown = '%2'; Exception: %3")
                                     .arg(NotificationTypeName(ANotifyEvent))
                                     .arg(TNightAuditTimerForm::WarningsLeft())
                                     .arg(message));
        TMadExceptDebugHandler::InvokeSilently(&report);
        EndProgram();
    }
}

int TFormMain::NightAuditWatcherInterval() const
{
    return FNightAuditThread ? FNightAuditThread->PollInterval() : 0;
}

void TFormMain::StartNightAuditWatcher()
{
    // showEvent comes here on every show, so a running watcher is kept. One that has ended has
    // cleared the reference, and the next show starts a new one.
    if (FNightAuditThread)
        return;
    // The watcher frees itself when it ends; the reference clears then.
    FNightAuditThread = new TNightAuditThread(NightAuditPollInterval);
}

void TFormMain::ShowNightAuditCountDown(int ASeconds)
{
    TNightAuditTimerForm form(this);
    form.SetUsedBy(ProgramPart());
    form.SetSeconds(ASeconds);
    form.ShowModal();
}

// Waiting events are handled inside this call, so other handlers of the window may run before it
// returns. Callers do nothing afterwards but return.
void TFormMain::EndProgram()
{
    TApplicationEnd::Terminate();
    QCoreApplication::processEvents();
}

// ---------------------------------------------------------------- language

bool TFormMain::SwitchLanguage(int ALanguageId)
{
    // False also means that there was nothing to do, so callers can't read it as an error.
    // FLanguageIDCurrent changes only after a successful switch.
    if (ALanguageId < 1 || ALanguageId == FLanguageIDCurrent)
        return false;
    // Open child windows are read again in the new language with the rest.
    const int result = TLocalization::LanguageChange(ALanguageId, true);
    if (result == TLocalization::lcDone) {
        FLanguageIDCurrent = ALanguageId;
        // A switch that worked settles any waiting request, so SwitchPendingLanguage doesn't
        // repeat it when the next child window closes.
        FLanguageIDPending = 0;
        TRessourceHandlerList::Shared().ChangeLanguage();
        ApplyModuleColors();
        // The bar stays locked while the theme is set up and its update requested, so the changes
        // reach it together at the unlock.
        LockUpdateTopBar();
        SetupModuleTheme();
        RequestTopBarUpdate();
        UnlockUpdateTopBar();
        return true;
    }
    // A language that isn't extracted gives false without a message; any other failure is shown to
    // the user.
    if (result != TLocalization::lcNotExtracted)
        TDialog::MessageDLGCenter(this, tr("Cannot switch language! An unknown problem occured."), mtInformation,
                                  TMsgDlgButtons{mbOK});
    return false;
}

void TFormMain::SwitchPendingLanguage()
{
    // The waiting language is taken up once the last child window has gone. If the switch fails,
    // the number stays and is tried again after the next removal.
    if (FLanguageIDPending > 0 && MdiChildCount() == 0)
        FLanguageSet = SwitchLanguage(FLanguageIDPending);
}

void TFormMain::SetLanguageAsker(std::function<int(QWidget*)> AAsker)
{
    languageAsker.Install(std::move(AAsker));
}

void TFormMain::PrepareAfterLogin(QObject* AOwner)
{
    Q_UNUSED(AOwner);
    TLoginSMX* login = GetLoginSMX();
    if (login && login->SignedIn()) {
        // A session that exists is kept, so this method can run again without opening a second
        // one.
        if (!FSession)
            // Kept by the window, not by the owner: the file goes with the window.
            FSession = std::make_unique<TSessionOrvanta>(nullptr, ppVendrix, login->Terminal(), login->TerminalServer(),
                                                         login->UserName(), true);
        int languageId = login->PreferredLanguageID();
        if (languageId != FLanguageIDCurrent) {
            if (languageId == 0) {
                // A preference of 0 means that none is stored. An answer of 0 or less becomes
                // kLanguageEnglish, and that fallback is stored too, like a real choice.
                languageId = languageAsker.Get()(this);
                if (languageId <= 0)
                    languageId = kLanguageEnglish;
                StorePreferredLanguage(languageId);
            }
            FLanguageSet = SwitchLanguage(languageId);
        } else {
            FLanguageSet = false;
        }
        // Needs the session made above, since the log is opened with its Guid. It runs even when
        // the language stayed the same, because the user or the hotel's log setting may differ.
        AfterLanguageChangeUpdate();
    } else if (FLanguageIDCurrent == 0) {
        FLanguageSet = false;
        FLanguageIDCurrent = kLanguageEnglish;
    }
}

// A failure here is reported silently and not passed on, so the caller still goes on to switch the
// language for the running program.
void TFormMain::StorePreferredLanguage(int ALanguageId)
{
    try {
        TXStateGuard work(ClassName() + QStringLiteral(".Create: Set preferred language"));
        TPersonnelFX::SetLanguageID(work.State(), GetLoginSMX()->UserIDNumber(), ALanguageId);
        work.Commit();
    } catch (const std::exception& E) {
        // The choice is asked again at the next sign-in.
        TMadExceptDebugHandler::InvokeSilentlyNS(E, ClassName() + QStringLiteral(".PrepareAfterLogin"));
    }
}

// True means that a language was chosen, not that the switch worked: picking the current language
// also returns true. False comes from a cancelled question or a missing asker.
bool TFormMain::ChooseLanguage()
{
    const auto asker = languageAsker.Get();
    const int languageId = asker ? asker(this) : 0;
    if (languageId <= 0)
        return false;
    // Stored before the switch, so the choice is kept for the user even if the switch doesn't
    // succeed now.
    if (GetLoginSMX()->SignedIn())
        StorePreferredLanguage(languageId);
    if (SwitchLanguage(languageId))
        AfterLanguageChangeUpdate();
    return true;
}

// Keeps context and source text as properties of the action, from which RetranslateActions can
// look the text up again after each language change. QByteArray copies both strings, so the
// pointers needn't outlive the call.
QAction* TFormMain::FollowLanguage(QAction* AAction, const char* AContext, const char* ASource)
{
    AAction->setProperty("TranslationContext", QByteArray(AContext));
    AAction->setProperty("TranslationSource", QByteArray(ASource));
    AAction->setText(QCoreApplication::translate(AContext, ASource));
    return AAction;
}

void TFormMain::RetranslateActions()
{
    // Finds actions at any depth, but only those owned by this window or its children. Actions
    // that never went through FollowLanguage have no source property and keep their text.
    for (QAction* action : findChildren<QAction*>()) {
        const QByteArray context = action->property("TranslationContext").toByteArray();
        const QByteArray source = action->property("TranslationSource").toByteArray();
        if (!source.isEmpty())
            action->setText(QCoreApplication::translate(context.constData(), source.constData()));
    }
}

void TFormMain::SetInstanceLimit(TDmMaxInstance* AInstanceLimit)
{
    // Held as a QPointer, which turns null when the object is deleted, so users must test what
    // they get.
    instanceLimit.Install(AInstanceLimit);
}

TDmMaxInstance* TFormMain::InstanceLimit()
{
    return instanceLimit.Get();
}

void TFormMain::AfterLanguageChangeUpdate()
{
    TLoginSMX* login = GetLoginSMX();
    // The handle is written only while the window is visible, so the first call from the
    // constructor skips this step.
    TDmMaxInstance* limit = instanceLimit.Get();
    if (limit && isVisible())
        limit->WriteHandleToRegistry(QGuiApplication::applicationDisplayName(),
                                     TDmMaxInstance::OwnWindow(login->Terminal()));
    const int hotel = login->SignedIn() ? login->HotelCustomerNumber() : 0;
    const bool toDatabase = FSession && THotelSetupTX::SettingBool(hsLogToDatabase, hotel);
    // The start-up's file log gives way to the database log once the hotel's
    // setting asks for it.
    const TAbstractLogBase* current = GetGlobalLog();
    // A log is opened in two cases: none exists yet, or the hotel wants the database log, one is
    // registered and the current log doesn't write there. Once the current log writes to the
    // database, later calls go to the branch below and only change the user number.
    if (FSession && (!current || (toDatabase && DatabaseLogRegistered() && !current->WritesToDatabase()))) {
        TGetFilelogCommonParams params;
        params.ALogToDataBase = toDatabase;
        params.AGuid = FSession->Guid();
        // The master login has no user number (0): the log then names no user,
        // since 0 is refused as a user's number.
        const int user = login->SignedIn() ? login->UserIDNumber() : 0;
        params.AUserIdNumber = user > 0 ? user : -1;
        params.ALogFilePath = THotelSetupTX::Setting(hsLogFilePath, hotel);
        if (TXState::GetDefaultStateAssigned()) {
            params.AServerName = TXState::GetDefaultState()->GetServerName();
            params.ADatabaseName = TXState::GetDefaultState()->GetDatabaseName();
        } else {
            params.AServerName = QStringLiteral("Default State not assigned");
            params.ADatabaseName = QStringLiteral("TODO: log in assigned StatePool.OnDefaultStateConnect handler");
        }
        // Has to come before the App Start entry, so that the entry is written to the log opened
        // here.
        GetFilelog(params);
        // With no screen the size is an invalid QSize, and the entry reads -1 x -1.
        const QSize screenSize = screen() ? screen()->size() : QSize();
        const TSessionAccess& session = FSession->Data().Access();
        // Names and values are paired by position, 13 of each. A value left out would shift all
        // that follow it under the wrong name.
        Log().Add(letInfo, ClassName() + QStringLiteral(".AfterLanguageChangeUpdate App Start"),
                  QStringLiteral("PID;Terminal;HCN;Department;User;Ver;Rev;Comments;TerminalServer;ScreenRes;SqlSrv;"
                                 "SqlDb;SystemDate"),
                  TConstArray{session.PID(), login->Terminal(), hotel, QString::number(login->Record().DepartmentId()),
                              login->UserName(), QCoreApplication::applicationVersion(), QString(), QString(),
                              login->TerminalServer(),
                              QStringLiteral("%1 x %2").arg(screenSize.width()).arg(screenSize.height()),
                              params.AServerName, params.ADatabaseName,
                              THotelSetupTX::SystemDateGet().toString(Qt::ISODate)},
                  ppsBasic);
    } else if (GetGlobalLog() && login->SignedIn() && login->UserIDNumber() > 0) {
        // The log stays and only its user changes. Number 0, the master login, is passed over
        // because it would be refused.
        GetGlobalLog()->SetUserNumber(login->UserIDNumber());
    }
}

// ---------------------------------------------------------------- child windows

QWidget* TFormMain::LocateSingleInstance(const QMetaObject& AClass)
{
    // In creation order, so the oldest window wins when several fit. Windows of derived classes
    // fit too.
    for (QMdiSubWindow* sub : FMdiArea->subWindowList(QMdiArea::CreationOrder)) {
        QWidget* form = sub->widget();
        if (!form || !form->metaObject()->inherits(&AClass))
            continue;
        // A minimised window is restored, so that the caller gets one the user can see.
        // LocateAllInstances leaves the windows as they are.
        if (sub->isMinimized())
            sub->showNormal();
        return form;
    }
    return nullptr;
}

QList<QWidget*> TFormMain::LocateAllInstances(const QMetaObject& AClass) const
{
    QList<QWidget*> result;
    for (QMdiSubWindow* sub : FMdiArea->subWindowList(QMdiArea::CreationOrder))
        if (sub->widget() && sub->widget()->metaObject()->inherits(&AClass))
            result << sub->widget();
    return result;
}

// Compares the exact class name, while the overload below also counts derived classes. With one
// window of class A and one of B derived from A, asking for A by name gives 1, by meta object 2.
int TFormMain::ChildCount(const QString& AClassName) const
{
    int count = 0;
    for (QMdiSubWindow* sub : FMdiArea->subWindowList())
        if (sub->widget() && ClassNameKey(sub->widget()->metaObject()) == AClassName)
            ++count;
    return count;
}

int TFormMain::ChildCount(const QMetaObject& AClass) const
{
    return int(LocateAllInstances(AClass).size());
}

int TFormMain::MdiChildCount() const
{
    return int(FMdiArea->subWindowList().size());
}

void TFormMain::Maximize(QWidget* AForm)
{
    TTForm::Maximize(this, AForm);
}

void TFormMain::Maximize(QWidget* AForm, bool ARefresh)
{
    // With ARefresh a minimised window is brought back to its normal state before it is maximised;
    // otherwise it goes to TTForm::Maximize as it is.
    QMdiSubWindow* sub = TTForm::MdiSubWindow(AForm);
    if (ARefresh && sub && sub->isMinimized())
        sub->showNormal();
    TTForm::Maximize(this, AForm);
}

bool TFormMain::IsFormAlive(const QWidget* AFrm)
{
    if (!AFrm)
        return false;
    // Compares addresses and never reads through AFrm, so a pointer to a deleted window may be
    // passed. True says that a widget lives at that address now.
    for (QWidget* w : QApplication::allWidgets())
        if (w == AFrm)
            return true;
    return false;
}

void TFormMain::CloseAllChildren(QObject* ASender)
{
    Q_UNUSED(ASender);
    for (QMdiSubWindow* sub : FMdiArea->subWindowList()) {
        // Closing can delete the sub-window, so the guard tells the catch block whether it still
        // exists. The caption is read beforehand for the same reason. An exception from one window
        // is logged and the loop goes on; a window that refuses to close stays open.
        QPointer<QMdiSubWindow> guard(sub);
        const QString caption = sub->windowTitle();
        try {
            sub->close();
        } catch (const std::exception& E) {
            Log().Add(letDebug, QStringLiteral("Error close MDIChildren: ")
                                    + (guard ? caption : QStringLiteral("Unknown. ")) + QStringLiteral("Error: ")
                                    + QString::fromUtf8(E.what()));
        }
    }
}

void TFormMain::MinimizeAllChildren(QObject* ASender)
{
    Q_UNUSED(ASender);
    const QList<QMdiSubWindow*> snapshot = FMdiArea->subWindowList();
    for (QMdiSubWindow* sub : snapshot)
        sub->showMinimized();
}

bool TFormMain::CheckNoBlockingChild(QString& ACaption)
{
    ACaption.clear();
    return true;
}

// ---------------------------------------------------------------- helpers

bool TFormMain::PrinterExists()
{
    if (!GetPrintSpooler().Printers().isEmpty())
        return true;
    TLoginSMX* login = GetLoginSMX();
    // The master login may go on without a printer; other users get the message and false.
    if (login->SignedIn() && login->IsMasterLogin())
        return true;
    TDialog::MessageDLGCenter(
        this, tr("No printers available.") + QStringLiteral("\r\r") + tr("Contact your System Administrator"),
        mtInformation, TMsgDlgButtons{mbOK});
    return false;
}

bool TFormMain::UserChange()
{
    const auto dialog = userChangeDialog.Get();
    return dialog && dialog(this);
}

void TFormMain::SetUserChangeDialog(std::function<bool(QWidget*)> ADialog)
{
    userChangeDialog.Install(std::move(ADialog));
}

void TFormMain::ProbeStart(const QString& AValue, int AMSecMax, bool AOverwrite)
{
    // A valid start time means that a probe is running. It is kept unless AOverwrite is set, so an
    // inner call doesn't restart the outer measurement.
    if (FDebugProbe.Start.isValid() && !AOverwrite)
        return;
    FDebugProbe.Start = QDateTime::currentDateTime();
    FDebugProbe.Name = AValue;
    FDebugProbe.mSecMax = AMSecMax;
    Log().Add(letDebug, FDebugProbe.Name, QStringLiteral("probe pre (Max = %1)").arg(AMSecMax));
}

void TFormMain::ProbeUpdate(int AMSec)
{
    // Moves the start later, which takes that time out of the measurement. With a maximum of 500,
    // a start at 0 and 800 ms spent waiting, ProbeUpdate(800) makes an end at 1000 count as 200,
    // and no error is logged.
    if (FDebugProbe.Start.isValid())
        FDebugProbe.Start = FDebugProbe.Start.addMSecs(AMSec);
}

void TFormMain::ProbeEnd()
{
    if (!FDebugProbe.Start.isValid())
        return;
    const qint64 elapsed = FDebugProbe.Start.msecsTo(QDateTime::currentDateTime());
    // A duration equal to the maximum still passes; only a longer one is logged.
    if (elapsed > FDebugProbe.mSecMax)
        Log().Add(letError, FDebugProbe.Name,
                  QStringLiteral("probe post duration = %1 (Max = %2)").arg(elapsed).arg(FDebugProbe.mSecMax));
    // An invalid start marks the probe as ended, so a second ProbeEnd does nothing and the next
    // ProbeStart is accepted.
    FDebugProbe.Start = QDateTime();
}

void TFormMain::SetCalendarMultiSelect(THolidayCalendar* ACalendar, bool AValue)
{
    if (!ACalendar || ACalendar->MultiSelect() == AValue)
        return;
    TTForm::LockControlPaint(ACalendar, true);
    const QDate date = ACalendar->Date();
    ACalendar->SetMultiSelect(AValue);
    // The end is cleared before the date moves, so that the old period doesn't stretch over the
    // dates passed through. Afterwards start and end are both the old date: a chosen period
    // shrinks to one day.
    ACalendar->SetEndDate(QDate());
    // Through another year and the business date, so that the control redraws.
    ACalendar->SetDate(date.addDays(365));
    ACalendar->SetDate(THotelSetupTX::SystemDateGet());
    ACalendar->SetDate(date);
    ACalendar->SetEndDate(date);
    TTForm::LockControlPaint(ACalendar, false);
}

void TFormMain::MonthCalendarGetMonthBoldInfo(QObject* ACalendar, int AYear, int AMonth, quint32& AMonthBoldInfo)
{
    Q_UNUSED(ACalendar);
    // Both values are held in range so that the dates built below exist; month 0 is treated as 1,
    // month 13 as 12.
    const int year = std::clamp(AYear, 1, 9999);
    const int month = std::clamp(AMonth, 1, 12);
    TCalendarNoteFX& notes = TCalendarNoteFX::RefreshPeriod(TCalendarNoteFX::DayNumber(QDate(year, 1, 1)),
                                                            TCalendarNoteFX::DayNumber(QDate(year + 1, 1, 1)));
    int collected = 0;
    for (notes.First(); !notes.Eof() && collected < 31; notes.Next()) {
        const QDate day = TCalendarNoteFX::DateOfDayNumber(notes.Properties().NoteDate());
        if (day.month() != month || notes.Properties().Note().trimmed().isEmpty())
            continue;
        // Bit 0 is the first of the month: day 5 sets 1 << 4, or 0x10, and day 31 sets bit 30.
        // Bits the caller has already set are kept, and two notes on one day set the same bit.
        AMonthBoldInfo |= 1u << (day.day() - 1);
        ++collected;
    }
}

// ---------------------------------------------------------------- card terminal

void TFormMain::CardTerminalMessage(int AKind, const QByteArray& AText, qint64 AValue)
{
    // The text ends at the first zero byte or at the end of the array, whichever comes first. A
    // 64-byte buffer that starts with OK and a zero byte gives just OK.
    const QString text = QString::fromLatin1(AText.constData(), int(qstrnlen(AText.constData(), size_t(AText.size()))));
    switch (AKind) {
    case ctmShowText:
        TDialog::MessageDLGCenter(this, text, mtInformation, TMsgDlgButtons{mbOK});
        break;
    case ctmCustomerReceipt:
        if (const auto queue = receiptQueue.Get())
            queue(QString(), text);
        break;
    case ctmHotelReceipt:
        if (const auto queue = receiptQueue.Get())
            queue(text, QString());
        break;
    // The one kind that uses AValue; it ignores the text, and anything above 0 means available.
    case ctmWifiPinpad:
        GetLoginSMX()->SetWifiPinpadIsAvailable(AValue > 0);
        break;
    default:
        break;
    }
}

void TFormMain::SetReceiptQueue(std::function<bool(const QString&, const QString&)> AQueue)
{
    receiptQueue.Install(std::move(AQueue));
}

// ---------------------------------------------------------------- placement

QRect TFormMain::WorkArea() const
{
    QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    // With no screen at all, the design size at the origin serves as the work area.
    return s ? s->availableGeometry() : QRect(0, 0, DesignWidth, DesignHeight);
}

void TFormMain::ApplyPlacement()
{
    // Setting the state or geometry below can send a WindowStateChange, and changeEvent calls back
    // into this method. FPlacing stops that nested call. A main window embedded in another widget
    // isn't placed at all.
    if (FPlacing || !isWindow())
        return;
    FPlacing = true;
    const QRect work = WorkArea();
    // Bounds are chosen in this order: those of an earlier placement, the user's saved ones if the
    // saved state is normal, the design size centred, and last the whole area.
    QRect wanted = FBoundsRect;
    TLoginSMX* login = GetLoginSMX();
    if (TTForm::MainWindow() == this && login->SignedIn()) {
        TCommonGUIModule& gui = CommonGUIModule();
        gui.ReadUpdateUi();
        if (gui.WindowState() == Qt::WindowMaximized && !isMaximized())
            setWindowState(Qt::WindowMaximized);
        if (wanted.isEmpty() && gui.WindowState() == Qt::WindowNoState && !gui.Bounds().isEmpty())
            wanted = gui.Bounds();
    }
    // The window's own frame (title bar, borders) must fit the work area too.
    const QRect frame = frameGeometry();
    // The frame is known only once the window is shown. If the frame starts at 0 and the content
    // at 8, the left margin is 8. Before that the margins are empty, and a later placement takes
    // the frame into account.
    const QMargins margins = isVisible() && frame.contains(geometry())
                                 ? QMargins(geometry().left() - frame.left(), geometry().top() - frame.top(),
                                            frame.right() - geometry().right(), frame.bottom() - geometry().bottom())
                                 : QMargins();
    const QRect inside = work.marginsRemoved(margins);
    // Centred only if the area is larger than the design size both ways. If DesignWidth were 1000,
    // an area 1920 wide at 0 would leave 920, so the left edge would be 460.
    if (wanted.isEmpty() && inside.width() > DesignWidth && inside.height() > DesignHeight)
        wanted = QRect(inside.left() + (inside.width() - DesignWidth) / 2,
                       inside.top() + (inside.height() - DesignHeight) / 2, DesignWidth, DesignHeight);
    else if (wanted.isEmpty())
        wanted = inside;
    else if (!inside.contains(wanted)) {
        // Bounds kept from a larger screen are brought onto this one.
        wanted.setSize(wanted.size().boundedTo(inside.size()));
        // QRect::right() is the last pixel inside, hence the + 1. In an area from 0 with width
        // 1280, a window 1000 wide and kept at 1500 moves to 280. The size must be cut down first,
        // since std::clamp needs a lower limit that isn't above the upper one.
        wanted.moveLeft(std::clamp(wanted.left(), inside.left(), inside.right() + 1 - wanted.width()));
        wanted.moveTop(std::clamp(wanted.top(), inside.top(), inside.bottom() + 1 - wanted.height()));
    }
    // Small enough to share the screen with another window.
    setMinimumSize(QSize(MinimumWidth, MinimumHeight).boundedTo(inside.size()));
    FPrevBoundsRect = geometry();
    if (!wanted.isEmpty()) {
        FBoundsRect = wanted;
        // A maximised window keeps the screen's placement; restoring it comes back here.
        if (!(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
            setGeometry(wanted);
    }
    FPlacing = false;
}

void TFormMain::showEvent(QShowEvent* AEvent)
{
    // A spontaneous show comes from the window system, for instance on restoring, and doesn't
    // place the window here; changeEvent handles the change of state.
    TFormMainFront::showEvent(AEvent);
    if (!AEvent->spontaneous())
        ApplyPlacement();
    StartNightAuditWatcher();
}

void TFormMain::changeEvent(QEvent* AEvent)
{
    // Qt sends LanguageChange when translators change, so the texts of the actions follow every
    // switch without a call from SwitchLanguage.
    TFormMainFront::changeEvent(AEvent);
    if (AEvent->type() == QEvent::LanguageChange)
        RetranslateActions();
    if (AEvent->type() != QEvent::WindowStateChange)
        return;
    // Both directions update the title, but placement waits until the window is no longer
    // minimised.
    UpdateTaskBarTitle(windowState() & Qt::WindowMinimized);
    // Restored or maximised: placed again.
    if (!(windowState() & Qt::WindowMinimized))
        ApplyPlacement();
}

void TFormMain::UpdateTaskBarTitle(bool AMinimised)
{
    if (!TTForm::MainWindow() || TTForm::MainWindow() != this)
        return;
    // The application title is renewed in either state; the window's own title is set only when
    // the window isn't minimised.
    const QString title = UpdateApplicationTitle();
    if (!AMinimised)
        setWindowTitle(title);
}

} // namespace vendrix
