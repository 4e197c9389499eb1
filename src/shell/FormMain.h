#pragma once
// The base of the suite's main windows, what does not depend on the till: a frame
// (a QMainWindow inside the form) whose document area holds the child windows; the
// subscription to the broadcaster (language at login, the message at a change to a
// user of another language, the settings cache at a language switch, the
// night-audit count-down to the program's end); the user's language and its
// switch; the session file of the running program; helpers to find, count, size
// and close child windows, to check printers and to time slow steps; the window's
// placement; the title in the task bar; the exception dialog; the card terminal's
// messages.

#include "core/ClassNameKey.h"
#include "core/VersionNumber.h"
#include "cashbox/cards/CardReaderSwitch.h"
#include "forms/FormOrvanta.h"
#include "session/Notification.h"
#include "shell/ChosenChildFormType.h"
#include "shell/FormMainFront.h"

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QMenu>
#include <QPointer>
#include <QRect>
#include <functional>
#include <memory>

class QAction;
class QLabel;
class QMainWindow;
class QMdiArea;
class QMdiSubWindow;
class QMenuBar;
class QPixmap;
class QTimer;

namespace vendrix {

class TCanvasPanel;
class TDmMaxInstance;
class TFormSplash;
class THolidayCalendar;
class TModuleServer;
class TNightAuditThread;
class TPictureList;
class TQXTaskBar;
class TSessionOrvanta;
class TStartScreen;
class TTopBar;

// A duration being timed; Start invalid while none runs.
struct TProbe {
    QDateTime Start;
    QString Name;
    int mSecMax = 0;
};

// The colours of the module theme the top bar and the main window take.
struct TOrvantaModuleTheme {
    QColor ColorBase, ColorBaseText, ColorHot, ColorHotText, ColorSelected, ColorSelectedText, ColorWindow;
};

// A main window that applies the module theme to its own controls.
class IOrvantaThemedModule {
public:
    virtual ~IOrvantaThemedModule() = default;
    virtual void ApplyModuleTheme(const TOrvantaModuleTheme& ATheme) = 0;
};

// Where the start screen's and the Help menu's links go (the maker's pages, one per
// group of country codes); each address is a setting, empty hides its link.
enum TStartScreenLink { sslManual, sslSupport, sslNewsletter, sslOperationInformation, sslVideoTips, sslReleaseNotes };

class TFormMain : public TFormMainFront, public INotifySubscriber {
    Q_OBJECT
public:
    // The main window's own size on a screen large enough for it.
    static constexpr int DesignWidth = 1366;
    static constexpr int DesignHeight = 768;
    // The smallest the window can be made.
    static constexpr int MinimumWidth = 800;
    static constexpr int MinimumHeight = 560;
    static constexpr int NightAuditPollInterval = 30;
    // What the card-terminal library sends through its window message.
    enum TCardTerminalMessage {
        ctmShowText = 3074,
        ctmCustomerReceipt = 3076,
        ctmHotelReceipt = 3077,
        ctmWifiPinpad = 3078
    };
    static constexpr int CardTerminalMessageId = 3073;

    explicit TFormMain(QWidget* AOwner = nullptr);
    ~TFormMain() override;

    QMainWindow* Frame() const { return FFrame; }
    QMdiArea* MdiArea() const { return FMdiArea; }

    // ------------------------------------------------------------ environment
    TChosenChildFormType Enviroment() const { return FEnviroment; }
    TChosenChildFormType EnviromentPrev() const { return FEnviromentPrev; }
    // ccftPrevious swaps the current and the previous kind.
    virtual void SetEnviroment(TChosenChildFormType AValue);

    // ------------------------------------------------------------ notifications
    TNotificationSet Notifications() const override { return FNotifications; }
    // Always keeps ntNightAuditStarted.
    void SetNotifications(TNotificationSet AValue) override;
    void NotifyHandler(void* ASender, TNotificationType ANotifyEvent, void* ACustomData, bool& AStop) override;
    QString ClassName() const override { return ClassNameKey(metaObject()); }

    // The program file's version, read at construction; its "V1.V2.V3.V4" is the
    // process-wide version text the version display shows unless hsSEVersionNumber
    // is filled.
    TVersionNumber VersionNumber;

    // ------------------------------------------------------------ language
    int LanguageIdCurrent() const { return FLanguageIDCurrent; }
    bool LanguageSet() const { return FLanguageSet; }
    // False for an id below 1 or the current one. While child windows are open the
    // id is only noted as wanted (the switch runs when the last one closes).
    virtual bool SwitchLanguage(int ALanguageId);
    // The language wanted while child windows were open; 0 when none waits.
    int LanguageIdPending() const { return FLanguageIDPending; }
    // Session file, preferred language (asked for when the user has none) and the
    // process log, after a sign-in.
    void PrepareAfterLogin(QObject* AOwner);
    virtual void AfterLanguageChangeUpdate();
    // The language choice from the menu: asks with the language form, stores the
    // answer as the user's preferred language and switches to it (when child
    // windows are open, once the last one closes). False after Cancel.
    bool ChooseLanguage();
    // An action whose text is ASource translated in AContext: after a language
    // switch it shows the new language's text.
    static QAction* FollowLanguage(QAction* AAction, const char* AContext, const char* ASource);
    // The texts of every such action of the window again.
    void RetranslateActions();
    TSessionOrvanta* Session() const { return FSession.get(); }
    // Asks a user without a preferred language for one: the chosen id, 0 after
    // Cancel. The language form by default (and after an empty asker).
    static void SetLanguageAsker(std::function<int(QWidget* AParent)> AAsker);
    // Where the window is noted for the suite's other modules; set by the start-up.
    static void SetInstanceLimit(TDmMaxInstance* AInstanceLimit);
    static TDmMaxInstance* InstanceLimit();

    // ------------------------------------------------------------ child windows
    // The first child window (in creation order) of the class or a descendant; a
    // minimised one is restored first. None when there is no such window.
    QWidget* LocateSingleInstance(const QMetaObject& AClass);
    template <class T>
    T* LocateSingleInstance()
    {
        return qobject_cast<T*>(LocateSingleInstance(T::staticMetaObject));
    }
    // Every child window of the class or a descendant, in creation order.
    QList<QWidget*> LocateAllInstances(const QMetaObject& AClass) const;
    // Child windows whose class is exactly AClassName.
    int ChildCount(const QString& AClassName) const;
    // Child windows of the class or a descendant.
    int ChildCount(const QMetaObject& AClass) const;
    int MdiChildCount() const;
    void Maximize(QWidget* AForm);
    void Maximize(QWidget* AForm, bool ARefresh);
    using TFormOrvanta::Maximize;
    static bool IsFormAlive(const QWidget* AFrm);
    void CloseAllChildren(QObject* ASender = nullptr);
    void MinimizeAllChildren(QObject* ASender = nullptr);
    // False with the caption of a child window that must not be closed.
    virtual bool CheckNoBlockingChild(QString& ACaption);

    // ------------------------------------------------------------ helpers
    bool PrinterExists();
    // The sign-in form in user-change mode; True when it closed with OK. The form
    // is set by the login area; without one nobody can change.
    bool UserChange();
    static void SetUserChangeDialog(std::function<bool(QWidget* AParent)> ADialog);
    void ProbeStart(const QString& AValue, int AMSecMax, bool AOverwrite = false);
    void ProbeUpdate(int AMSec);
    void ProbeEnd();
    const TProbe& Probe() const { return FDebugProbe; }
    void SetCalendarMultiSelect(THolidayCalendar* ACalendar, bool AValue);
    // The bold days of a month: days with a calendar note that is not blank.
    void MonthCalendarGetMonthBoldInfo(QObject* ACalendar, int AYear, int AMonth, quint32& AMonthBoldInfo);
    virtual void Print(QObject* ASender) { Q_UNUSED(ASender); }
    // Readies the window for the result of a customer search; the search dialogs
    // call it by name, below the window's area.
    Q_INVOKABLE virtual void PrepareForSearch() {}
    virtual QDateTime GetDate() { return {}; }

    // ------------------------------------------------------------ card terminal
    // A message of the card-terminal library: AText is its zero-terminated 8-bit
    // text (AValue for the pin pad's state).
    void CardTerminalMessage(int AKind, const QByteArray& AText, qint64 AValue);
    // Queues the card slips of the hotel and of the customer; set by the card-slip
    // printing queue.
    static void SetReceiptQueue(std::function<bool(const QString& AHotReceipt, const QString& ACustReceipt)> AQueue);

    // ------------------------------------------------------------ placement
    bool AppDone() const { return FAppDone; }
    void SetAppDone(bool AValue) { FAppDone = AValue; }
    // Places the window on the work area: the saved placement when there is one,
    // else a centred window of the design size when the work area is larger; the
    // minimum size is the design size or the work area when smaller.
    void ApplyPlacement();
    QRect BoundsRect() const { return FBoundsRect; }

    // ------------------------------------------------------------ start screen
    TStartScreen* StartScreen() const { return FStartScreen; }
    // Lays the start screen out for the login: the information text in ALabel for
    // the master login and users who want no pictures, else the pictures with the
    // launchers the user may log in to. True.
    bool SetupBackground(QLabel* ALabel);
    // "Not logged in!", the master's four lines, or hotel, department and user.
    static QString StartScreenInformation();
    // The address of a link for the hotel's country code ("UK" when none is found);
    // empty when no address is set for its group.
    static QString LinkAddress(TStartScreenLink ALink, const QString& ACountryCode);
    // The hotel's country code, upper case; "UK" when none is found.
    static QString HotelCountryCode();
    // Opens the page of ALink through the desktop; nothing when it has no address.
    void OpenLink(TStartScreenLink ALink);
    // The box about the program, its version and the user signed in (Help and the
    // start screen's maker and module pictures open it).
    void ShowAboutBox();
    // How pages are opened; the desktop by default (and after an empty opener).
    static void SetPageOpener(std::function<void(const QString& AAddress)> AOpener);
    // Enables the link pictures and Help items that have an address; the others
    // name the missing setting in their tooltip.
    void UpdateLinkStates();
    // Why a link has no address: the setting to fill.
    static QString MissingLinkText(TStartScreenLink ALink, const QString& ACountryCode);

    // ------------------------------------------------------------ module launcher
    // Starts or brings forward the module of the selector area in Sender's "Tag"
    // property (a launcher, an action or a menu item). Nothing for a tag of 7 or
    // more, or while AppDone is False.
    void RunProgramClick(QObject* ASender);
    // The module program of a selector area: a fixed name, blanks removed; empty
    // for an area without a program.
    static QString ModuleProgramName(int AArea);
    // A program name as a file name: without blanks.
    static QString ProgramFileName(const QString& AModuleName);
    // Whether the module program of a selector area is in the program's folder.
    bool ModuleInstalled(int AArea) const;
    // "<module> is not installed on this workstation."
    static QString ModuleMissingText(int AArea);
    // Milliseconds after a launch before the launchers answer again.
    static constexpr int AppDoneWaitMs = 2000;
    TFormSplash* Splash() const { return FSplash; }
    QTimer* WaitForAppDone() const { return fWaitForAppDone; }
    static void SetCardReader(TCardReaderSwitch AReader);
    // Listens on this module's channel for the suite's other modules (when nothing
    // else of this program does); True when this window's server listens.
    bool ListenForModules();
    TModuleServer* ModuleServer() const { return FModuleServer; }
    static TCardReaderSwitch CardReader();

    // ------------------------------------------------------------ menus
    // The Service menu for the master login (hidden for others) and, once, the Help
    // menu.
    void BuildServiceAndHelpMenus(QMenuBar* AMenu);
    QMenu* MenuService() const { return miMenuService; }
    QMenu* MenuHelp() const { return miMenuHelp; }
    QWidget* ErrorLogForm() const { return FErrorLogForm; }

    // ------------------------------------------------------------ panel buttons
    void SetupPanelButton(TCanvasPanel* APanel, QAction* AAction, int AGlyphIndex, const TPictureList* AImages);
    void SetupPanelCaption(TCanvasPanel* APanel, QAction* AAction, int AGlyphIndex, const TPictureList* AImages,
                           const QColor& ABackground, const QColor& AText);
    // The painted panel that last invoked AAction is pressed exactly while
    // AComponent exists and marked active while it is the active child window.
    void UpdatePanelButtonState(QAction* AAction, QObject* AComponent);
    // The painted panel that last invoked AAction; none when another control did.
    static TCanvasPanel* InvokingPanel(const QAction* AAction);
    void SetupTaskBar(TQXTaskBar* ATaskBar, const QFont* AFont);

    // ------------------------------------------------------------ top bar
    TTopBar* TopBar() const { return FTopBar; }
    QAction* ActionExit() const { return FActionExit; }
    void LockUpdateTopBar();
    void UnlockUpdateTopBar();
    void RequestTopBarUpdate();
    bool ShowTopBar();
    const TOrvantaModuleTheme& ModuleTheme() const { return FModuleTheme; }
    // The default theme, then the top bar's; the window's own controls follow.
    void SetupModuleTheme();
    virtual void ApplyTopBarTheme();
    // The lighter hot and pressed colours of a top-bar button of this background.
    static void DeriveTopBarColors(const QColor& ABase, QColor& AHot, QColor& APressed);

protected:
    void showEvent(QShowEvent* AEvent) override;
    void changeEvent(QEvent* AEvent) override;
    // The screen's available area.
    virtual QRect WorkArea() const;
    // The watcher's poll interval when it runs; 0 without one.
    virtual int NightAuditWatcherInterval() const;
    virtual void StartNightAuditWatcher();
    // Shows the count-down modally.
    virtual void ShowNightAuditCountDown(int ASeconds);
    // Ends the program (the night-audit shut-down, the exception dialog).
    virtual void EndProgram();
    // The folder the suite's module programs are looked for in: this program's.
    virtual QString ProgramFolder() const;
    // Brings the module forward when it runs already for this session.
    virtual bool BringModuleForward(TProgramPart APart);
    // A request record of another module; False refuses it (nobody here takes
    // requests by default).
    virtual bool ReceiveModuleRecord(quint32 ADataId, const QByteArray& ARecord)
    {
        Q_UNUSED(ADataId);
        Q_UNUSED(ARecord);
        return false;
    }
    void resizeEvent(QResizeEvent* AEvent) override;

private:
    void NightAuditCountDown(TNotificationType ANotifyEvent);
    void SwitchPendingLanguage();
    void StorePreferredLanguage(int ALanguageId);
    void ChildClosed(QObject* AChild);
    void UpdateTaskBarTitle(bool AMinimised);
    bool LogNotifications() const;

    QMainWindow* FFrame = nullptr;
    QMdiArea* FMdiArea = nullptr;
    TChosenChildFormType FEnviroment = ccftNotDefined;
    TChosenChildFormType FEnviromentPrev = ccftNone;
    TNotificationSet FNotifications;
    bool FAppDone = false;
    int FLanguageIDCurrent = 0;
    int FLanguageIDPending = 0;
    bool FLanguageSet = false;
    std::unique_ptr<TSessionOrvanta> FSession;
    QPointer<TNightAuditThread> FNightAuditThread;
    QRect FBoundsRect;
    QRect FPrevBoundsRect;
    TProbe FDebugProbe;
    bool FPlacing = false;

    void CreateStartScreen();
    void CreatePanelBitmaps();
    void StartModule(int AArea);
    void OpenErrorLog();
    void OpenLogFile();
    TStartScreen* FStartScreen = nullptr;
    TFormSplash* FSplash = nullptr;
    QTimer* fWaitForAppDone = nullptr;
    QPointer<QMenu> miMenuService;
    QPointer<QMenu> miMenuHelp;
    QPointer<QAction> miHelpManual;
    QPointer<QAction> miHelpReleaseNotes;
    QPointer<QWidget> FErrorLogForm;
    TModuleServer* FModuleServer = nullptr;
    // The bitmaps of the painted panel buttons.
    std::unique_ptr<QPixmap> imgButtonCaption, imgButtonNormal, imgButtonMouseOver, imgButtonDown,
        imgButtonMouseOverDown, imgButtonDisabled, imgButtonActiveIndicator;
    TTopBar* FTopBar = nullptr;
    QAction* FActionExit = nullptr;
    TOrvantaModuleTheme FModuleTheme;
};

} // namespace vendrix
