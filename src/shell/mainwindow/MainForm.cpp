#include "shell/mainwindow/MainForm.h"
#include "core/LibraryCall.h"
#include "devices/libraries/BaseDll.h"
#include "folio/client/FolioCX.h"

#include "cashbox/drawer/DrawerLogin.h"
#include "cashbox/drawer/DrawerOpening.h"
#include "cashbox/fiscal/CashBoxEventFX.h"
#include "controls/ui/SpeedButtonPanel.h"
#include "controls/ColorCL.h"
#include "controls/ui/HolidayCalendar.h"
#include "customers/followup/FollowUpFX.h"
#include "core/Dialog.h"
#include "core/Log.h"
#include "core/ServicePoint.h"
#include "core/ui/FormRegistry.h"
#include "forms/DMStyleRepository.h"
#include "login/ui/FormLogin.h"
#include "reports/ReportOutputSettings.h"
#include "receipts/output/ReceiptWCX.h"
#include "restaurant/ui/TablesForm.h"
#include "customers/calendar/CalendarNoteFX.h"
#include "session/LoginSMX.h"
#include "session/output/OutputRuleClientMX.h"
#include "settings/HotelSetupMX.h"
#include "settings/HotelSetupTX.h"
#include "shell/CalendarPanel.h"
#include "session/output/PrintCX.h"
#include "session/output/PrinterFX.h"
#include "shell/MainStatusBar.h"
#include "shell/StartScreen.h"
#include "folio/screens/VendrixGuiModule.h"
#include "wares/ProjectCodesFX.h"

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QCloseEvent>
#include <QDialog>
#include <QDropEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMap>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QResizeEvent>
#include <QTimer>
#include <QVBoxLayout>
#include <atomic>
#include <climits>

namespace vendrix {

namespace {

std::atomic<bool> fiscalPrinterNorway{false};
// The child windows whose shown day follows the calendar's.
const QStringList kFollowsCalendar{QStringLiteral("TNewFollowupForm"), QStringLiteral("TGiftCertificateForm")};
TServicePoint<std::function<int(QWidget*, bool)>> signInDialog("shell: sign-in dialog",
                                                               TServicePoints::kStandInAnswers);

constexpr TNotificationType kCardReads[] = {ntCardReadStart, ntCardReadCancel, ntCardReadDone, ntCardReadError};
constexpr TNotificationType kProjectChanges[] = {ntProjectChangeFolioOnly, ntProjectChangeEntireApplication,
                                                 ntProjectChangeCancel};

template <std::size_t N>
TNotificationSet With(TNotificationSet ASet, const TNotificationType (&AMembers)[N])
{
    for (TNotificationType member : AMembers)
        ASet.Include(member);
    return ASet;
}
// The identifier of a request record's data block.
constexpr quint32 kCommunicationDataId = 2;

// A project code by its key: its colour, name and number; not found: colour -1.
struct TProjectInfo {
    bool Found = false;
    int Color = -1;
    QString Name;
    QString Number;
};

TProjectInfo ProjectInfo(int AProjectKey)
{
    TProjectInfo info;
    if (AProjectKey < 1)
        return info;
    TProjectCodesFX codes;
    codes.GetActiveProject(QDateTime::currentDateTime());
    codes.Open();
    if (codes.Find(AProjectKey)) {
        info.Found = true;
        info.Color = codes.Properties().Color();
        info.Name = codes.Properties().Name();
        info.Number = codes.Properties().Number();
    }
    return info;
}

} // namespace

TMainForm::TMainForm(QWidget* AOwner) : TFormMain(AOwner)
{
    setObjectName(QStringLiteral("MainForm"));
    ApplyTitles();

    // Menus, status bar, the project strip above the document area.
    Frame()->setAutoFillBackground(true);
    MainMenu = new QMenuBar(Frame());
    MainMenu->setObjectName(QStringLiteral("MainMenu"));
    Frame()->setMenuBar(MainMenu);
    stbVendrix = new QStatusBar(Frame());
    stbVendrix->setObjectName(QStringLiteral("stbVendrix"));
    // The window paints all of itself: its bars fill their own background.
    stbVendrix->setAutoFillBackground(true);
    Frame()->setStatusBar(stbVendrix);
    FProjectStrip = new QLabel(Frame()->centralWidget());
    FProjectStrip->setObjectName(QStringLiteral("ProjectStrip"));
    FProjectStrip->setAutoFillBackground(true);
    FProjectStrip->setContentsMargins(4, 2, 4, 2);
    FProjectStrip->hide();
    if (auto* client = qobject_cast<QVBoxLayout*>(Frame()->centralWidget()->layout()))
        client->insertWidget(1, FProjectStrip);

    ActionOpenTray = FollowLanguage(new QAction(this), "vendrix::TMainForm", QT_TR_NOOP("Open Tray"));
    ActionOpenTray->setObjectName(QStringLiteral("ActionOpenTray"));
    ActionOpenTray->setVisible(false);
    connect(ActionOpenTray, &QAction::triggered, this, [this] { sbOpenTrayClick(ActionOpenTray); });
    // The choice of the login's cash box, with the petty cash, where the hotel has
    // a fiscal control unit.
    aliActionCashDesk = FollowLanguage(new QAction(this), "vendrix::TMainForm", QT_TR_NOOP("Cashbox Login..."));
    aliActionCashDesk->setObjectName(QStringLiteral("aliActionCashDesk"));
    aliActionCashDesk->setVisible(false);
    connect(aliActionCashDesk, &QAction::triggered, this, [this] { FStatusBar->RebuildStatusBar(true); });
    aliActionNotCharged = FollowLanguage(new QAction(this), "vendrix::TMainForm", QT_TR_NOOP("Not Charged"));
    aliActionNotCharged->setObjectName(QStringLiteral("aliActionNotCharged"));
    // Enabled only where the view of lines not posted can open
    // (NotPostedViewAvailable); a view that does not open is told to the cashier.
    connect(aliActionNotCharged, &QAction::triggered, this, [this] {
        TDialog::MessageDLGCenter(this, tr("View not posted did not succeded."), mtInformation, TMsgDlgButtons{mbOK});
    });
    // The follow-up of invoices sent on account (shown with its right and setting).
    aliAccountsReceivable = FollowLanguage(new QAction(this), "vendrix::TMainForm", QT_TR_NOOP("Accounts Receivable"));
    aliAccountsReceivable->setObjectName(QStringLiteral("aliAccountsReceivable"));
    aliAccountsReceivable->setVisible(false);
    connect(aliAccountsReceivable, &QAction::triggered, this, [this] {
        TLoginSMX* login = GetLoginSMX();
        if (!login->SignedIn())
            login->Logout(false, true);
        if (login->SignedIn())
            OpenForm(QStringLiteral("TDebtorAccounting"));
    });
    miFolioRealDelete = FollowLanguage(new QAction(this), "vendrix::TMainForm", QT_TR_NOOP("Real Delete"));
    miFolioRealDelete->setObjectName(QStringLiteral("miFolioRealDelete"));
    miFolioRealDelete->setVisible(false);
    miFolioRealDelete->setEnabled(false);
    // The sale screen's panels and the top bar's till buttons.
    BuildSaleScreen();
    BuildTaskBar();
    ConnectSaleScreen();
    ListenForScanner();
    BuildMenus();
    // The folio actions and the folio action bar's buttons (MainFormFolioActions.cpp).
    BuildFolioActions();
    BuildActionPanelButtons();
    // A layout refresh builds the ware columns and the payment buttons again.
    OnLayoutWarePanels = [this](bool userChange) {
        if (userChange)
            ApplyWarePanelWidths();
        LoadWareGroups(CurrentWareGroupNumber());
    };
    OnLayoutPaymentPanel = [this] {
        if (!AppDone())
            return;
        LoadPaymentList();
        BuildPaymentButtons();
    };
    // The function keys of a sale (MainFormKeys.cpp).
    BuildSaleKeys();

    FStatusBarSource = MakeStatusBarSource();
    FStatusBar = new TMainStatusBar(FStatusBarSource.get(), this);
    // A call into an outside library or device shows in the status bar and keeps
    // input away from the windows until it returns; the call waits without
    // running the event loop, so nothing else runs meanwhile.
    LibraryCall::SetHooks(
        [this] {
            FLibraryCallText = QCoreApplication::translate("vendrix::TMainForm", "Exec: %1")
                                   .arg(LibraryCall::Current());
            FStatusBar->ShowStatusMessage(FLibraryCallText);
            setEnabled(false);
        },
        [this] {
            setEnabled(true);
            FStatusBar->EndStatusMessage(FLibraryCallText);
        });
    SysClock = FStatusBar->SysClock();
    FollowupCountTimer = FStatusBar->FollowupCountTimer();

    GetHotelSetupSettings();

    // The month calendar: holidays of the hotel's country and language, week
    // numbers, any length of period.
    THolidayCalendar* calendar = pnlCalendar->MonthCalendar1;
    calendar->SetMaxSelectRange(INT_MAX);
    ApplyHolidaySettings();

    // Card reads are followed only where cards are in use.
    if (THotelSetupTX::SettingBool(hsLoginCardEnabled, 0) || THotelSetupTX::SettingBool(hsBonusSystemEnabled, 0)
        || THotelSetupTX::SettingBool(hsChargeCardEnabled, 0)) {
        SetNotifications(With(Notifications(), kCardReads));
        FCardReadsSubscribed = true;
        if (CardReader().SetEnabled)
            CardReader().SetEnabled(true, QStringLiteral("TMainForm.FormCreate"));
    }
    if (THotelSetupTX::SettingBool(hsProjectSystemAdvancedEnabled, 0)) {
        SetNotifications(With(Notifications(), kProjectChanges));
        FProjectChangesSubscribed = true;
    }
    GetNotificationSMX()->Add(this, Notifications());

    // The status bar's panels and timers; its input hooks tell the idle detector of
    // every input to the program's windows, and idle stops the timers.
    FStatusBar->OnUpdateFollowUpCounts = [this] { pnlCalendar->UpdateFollowUpCount(); };
    // The calendar's to-do counts: the signed-in user's open to-dos on and up to
    // the chosen day, of any hotel.
    pnlCalendar->FollowUpCounter = [](const QDate& ADate, const QDate& ASystemDate, bool AOnlyOnDate) {
        return TFollowUPFX::ShowActiveFollowUpCount(ASystemDate, THotelSetupMX::CurrentUser().UserIdNumber,
                                                    {futReservation, futInternal, futPersonal, futCallSlip}, -1, ADate,
                                                    AOnlyOnDate);
    };
    // The days with a calendar note are bold; "Add Note" and a double click on such
    // a day open the day's note.
    pnlCalendar->MonthCalendar1->OnGetMonthInfo = [this](QObject* ACalendar, int AYear, int AMonth,
                                                         quint32& AMonthBoldInfo) {
        try {
            MonthCalendarGetMonthBoldInfo(ACalendar, AYear, AMonth, AMonthBoldInfo);
        } catch (const std::exception&) {
            // A calendar that cannot read the notes shows no marks.
        }
    };
    connect(pnlCalendar, &TCalendarPanel::TodoRequested, this, [this] { OpenTodoList(); });
    connect(pnlCalendar, &TCalendarPanel::SelectedDateChanged, this, [this](const QDate& ADay) {
        for (QMdiSubWindow* sub : MdiArea()->subWindowList())
            if (sub->widget() && kFollowsCalendar.contains(sub->widget()->property("VendrixOpenedAs").toString()))
                QMetaObject::invokeMethod(sub->widget(), "SetShowDate", Q_ARG(QDate, ADay));
    });
    connect(pnlCalendar, &TCalendarPanel::AddNoteRequested, this,
            [this](const QDate& ADay) { OpenCalendarNote(ADay); });
    connect(pnlCalendar, &TCalendarPanel::CalendarDoubleClicked, this, [this](const QDate& ADay, const QDate&) {
        if (TCalendarNoteFX::ExistsNote(0, ADay.startOfDay()))
            OpenCalendarNote(ADay);
    });
    // A table booking dragged from the tables overview onto a day moves there.
    pnlCalendar->AddDropHandler({[this](const QDropEvent& AEvent, const QDate&) {
                                     TTablesForm* tables = TablesForm();
                                     return tables && tables->OwnsDrag(AEvent.mimeData());
                                 },
                                 [this](const QDropEvent& AEvent, const QDate& ADate) {
                                     if (TTablesForm* tables = TablesForm())
                                         tables->MoveSelectedToDay(AEvent.mimeData(), ADate);
                                 }});
    FStatusBar->Attach(stbVendrix);
    // The base window applied the module theme before this window's controls
    // existed; they take it now.
    ApplyModuleTheme(ModuleTheme());
    // The idle pass, the system bar's actions and the economy check.
    BuildActionUpdate();
    BuildSystemActions();
    BuildEconomyCheck();
    BuildCardTools();
    BuildFileActions();
    InstallWindowHooks();
}

TMainForm::~TMainForm()
{
    LibraryCall::SetHooks({}, {});
    if (DllWindows::App() == static_cast<TWindowToken>(winId()))
        DllWindows::Set(0, 0);
    // The MDI area outlives this part of the window and reports its children's
    // activations while they close: nothing of the sale screen may answer them.
    if (MdiArea())
        disconnect(MdiArea(), nullptr, this, nullptr);
    if (!FClosed)
        FormClose(false);
    // The status bar (its timers stopped) goes before the source it reads.
    delete FStatusBar;
    FStatusBar = nullptr;
    SysClock = FollowupCountTimer = nullptr;
    TLoginSMX* login = GetLoginSMX();
    if (login)
        login->OnSignInDialog = nullptr;
    RemoveWindowHooks();
}

// What the lower areas ask of the main window while it lives: the card terminal's
// slips go to the slip printer's queue, whose trouble shows in the status bar, and
// a user change signs the next user in.
void TMainForm::InstallWindowHooks()
{
    const QPointer<TMainForm> self(this);
    SetReceiptQueue(&TPrintCX::AddReceipt);
    TPrintCX::SetOnStatusMessage([self](const QString& AText) {
        if (self && self->StatusBar())
            self->StatusBar()->ShowStatusMessage(AText);
    });
    TPrinterFX::SetOnProblem([self](const QString& AText) {
        if (self && self->StatusBar())
            self->StatusBar()->ShowStatusMessage(AText);
    });
    SetUserChangeDialog([self](QWidget*) {
        if (!self)
            return false;
        self->DoQuickLogin(GetLoginSMX());
        return GetLoginSMX()->SignedIn();
    });
}

void TMainForm::RemoveWindowHooks()
{
    SetReceiptQueue({});
    TPrintCX::SetOnStatusMessage({});
    TPrinterFX::SetOnProblem({});
    SetUserChangeDialog({});
}

void TMainForm::BuildMenus()
{
    miFile = MainMenu->addMenu(QString());
    FollowLanguage(miFile->menuAction(), "vendrix::TMainForm", QT_TR_NOOP("&File"));
    miFile->setObjectName(QStringLiteral("miFile"));
    aliFileUserSwitch = FollowLanguage(miFile->addAction(QString()), "vendrix::TMainForm", QT_TR_NOOP("&Switch user"));
    aliFileUserSwitch->setObjectName(QStringLiteral("aliFileUserSwitch"));
    connect(aliFileUserSwitch, &QAction::triggered, this, [this] {
        DoQuickLogin(GetLoginSMX());
        if (TVendrixGuiModule* gui = GuiModule())
            gui->FireGUIChange(this);
    });
    aliFileLogout = FollowLanguage(miFile->addAction(QString()), "vendrix::TMainForm", QT_TR_NOOP("Logout"));
    aliFileLogout->setObjectName(QStringLiteral("aliFileLogout"));
    connect(aliFileLogout, &QAction::triggered, this, [] { GetLoginSMX()->Logout(false, true); });
    aliFileLanguage = FollowLanguage(miFile->addAction(QString()), "vendrix::TMainForm", QT_TR_NOOP("&Language..."));
    aliFileLanguage->setObjectName(QStringLiteral("aliFileLanguage"));
    connect(aliFileLanguage, &QAction::triggered, this, [this] { ChooseLanguage(); });
    miFile->addSeparator();
    aliFileExit = FollowLanguage(ActionExit(), "vendrix::TMainForm", QT_TR_NOOP("&Exit"));
    aliFileExit->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
    miFile->addAction(aliFileExit);

    miProgram = MainMenu->addMenu(QString());
    FollowLanguage(miProgram->menuAction(), "vendrix::TMainForm", QT_TR_NOOP("&Program"));
    miProgram->setObjectName(QStringLiteral("miProgram"));
    const struct {
        const char* Name;
        const char* Text;
        int Tag;
    } programs[] = {
        {"aliProgramBooking", QT_TR_NOOP("Booking"), 0},        {"aliProgramVendrix", QT_TR_NOOP("Vendrix"), 1},
        {"aliProgramMarketing", QT_TR_NOOP("Marketing"), 2},    {"aliProgramManagement", QT_TR_NOOP("Management"), 3},
        {"aliProgramHotelSetup", QT_TR_NOOP("Hotel Setup"), 4}, {"aliProgramReports", QT_TR_NOOP("Reports"), 5}};
    for (const auto& program : programs) {
        QAction* action = FollowLanguage(miProgram->addAction(QString()), "vendrix::TMainForm", program.Text);
        action->setObjectName(QString::fromLatin1(program.Name));
        action->setProperty("Tag", program.Tag);
        action->setShortcut(QKeySequence(Qt::Key_F2 + program.Tag));
        connect(action, &QAction::triggered, this, [this, action] { RunProgramClick(action); });
    }
    QMenu* miAction = MainMenu->addMenu(QString());
    FollowLanguage(miAction->menuAction(), "vendrix::TMainForm", QT_TR_NOOP("&Action"));
    miAction->setObjectName(QStringLiteral("miAction"));
    miAction->addAction(ActionOpenTray);
    miAction->addAction(aliActionCashDesk);
    miAction->addAction(aliActionNotCharged);
    miAction->addAction(aliAccountsReceivable);
    miAction->addAction(miFolioRealDelete);
    BuildRegisteredMenus(miAction);
    BuildServiceAndHelpMenus(MainMenu);
}

void TMainForm::BuildRegisteredMenus(QMenu* AActionMenu)
{
    QMap<QString, QMenu*> menus{{QStringLiteral("&Action"), AActionMenu}};
    for (const TFormRegistry::TEntry& entry : TFormRegistry::MenuEntries()) {
        const QString place = QString::fromLatin1(entry.MenuPlace);
        QMenu*& menu = menus[place];
        if (!menu) {
            menu = MainMenu->addMenu(QCoreApplication::translate("TFormMenu", entry.MenuPlace));
            menu->setObjectName(QStringLiteral("mi") + QString(place).remove(QLatin1Char('&')));
        }
        QAction* action = menu->addAction(QCoreApplication::translate("TFormMenu", entry.Caption));
        action->setObjectName(QStringLiteral("ali") + entry.ClassName);
        action->setData(entry.ClassName);
        connect(action, &QAction::triggered, this, [this, name = entry.ClassName] { OpenMenuForm(name); });
        FRegisteredActions << action;
    }
    UpdateRegisteredMenus();
}

void TMainForm::UpdateRegisteredMenus()
{
    TLoginSMX* login = GetLoginSMX();
    const bool signedIn = login && login->SignedIn();
    QMap<QString, TFormRegistry::TEntry> entries;
    for (const TFormRegistry::TEntry& entry : TFormRegistry::MenuEntries())
        entries.insert(entry.ClassName, entry);
    for (QAction* action : FRegisteredActions) {
        const TFormRegistry::TEntry entry = entries.value(action->data().toString());
        const TFormRegistry::TAccessRight& right = entry.Right;
        action->setEnabled(signedIn && (!right.Needed() || login->HasAccess(right.Area, right.Function) != alNoAccess)
                           && (!entry.Allowed || entry.Allowed()));
    }
}

void TMainForm::BringForward(QMdiSubWindow* ASub)
{
    if (ASub->isMinimized())
        ASub->showNormal();
    ASub->show();
    MdiArea()->setActiveSubWindow(ASub);
}

QWidget* TMainForm::OpenForm(const QString& AClassName)
{
    // The name the window was opened by, not its class: a factory may make a form of
    // a base class.
    static const char* const kOpenedAs = "VendrixOpenedAs";
    for (QMdiSubWindow* sub : MdiArea()->subWindowList())
        if (sub->widget() && sub->widget()->property(kOpenedAs).toString() == AClassName) {
            BringForward(sub);
            return sub->widget();
        }
    QWidget* form = TFormRegistry::Create(AClassName, this);
    if (!form)
        return nullptr;
    return ShowChildForm(form, AClassName);
}

QWidget* TMainForm::OpenMenuForm(const QString& AClassName)
{
    // The windows the main window keeps an opener of its own for open as its top bar
    // opens them; a window the hotel does not use says so instead of doing nothing.
    if (AClassName == QLatin1String("TTablesForm")) {
        tbTablesClick();
        return TablesForm();
    }
    if (AClassName == QLatin1String("TNewFollowupForm")) {
        if (!THotelSetupTX::SettingBool(hsIncludeFollowUp, 0)) {
            TDialog::MessageDLGCenter(this, tr("This hotel does not use the to-do list."), mtInformation,
                                      TMsgDlgButtons{mbOK});
            return nullptr;
        }
        return OpenTodoList();
    }
    return OpenForm(AClassName);
}

QWidget* TMainForm::OpenTodoList()
{
    if (!THotelSetupTX::SettingBool(hsIncludeFollowUp, 0))
        return nullptr;
    const QString name = QStringLiteral("TNewFollowupForm");
    bool open = false;
    for (QMdiSubWindow* sub : MdiArea()->subWindowList())
        open = open || (sub->widget() && sub->widget()->property("VendrixOpenedAs").toString() == name);
    QWidget* list = OpenForm(name);
    if (!list)
        return nullptr;
    if (!open)
        connect(list, SIGNAL(TodoCountChanged(QString)), pnlCalendar, SLOT(TodoListChanged(QString)));
    QMetaObject::invokeMethod(list, "SetShowDate", Q_ARG(QDate, pnlCalendar->GetDate()));
    for (QMdiSubWindow* sub : MdiArea()->subWindowList())
        if (sub->widget() == list)
            sub->showMaximized();
    return list;
}

QWidget* TMainForm::OpenCalendarNote(const QDate& ADay)
{
    static const char* const kNoteDay = "VendrixNoteDay";
    for (QMdiSubWindow* sub : MdiArea()->subWindowList())
        if (sub->widget() && sub->widget()->property(kNoteDay).toDate() == ADay) {
            MdiArea()->setActiveSubWindow(sub);
            return sub->widget();
        }
    QWidget* form = TFormRegistry::Create(QStringLiteral("TFormCalenderNoteNew"), this);
    if (!form)
        return nullptr;
    form->setProperty(kNoteDay, ADay);
    QMetaObject::invokeMethod(form, "SetDay", Q_ARG(QDate, ADay));
    QMetaObject::invokeMethod(form, "SetCalendarWidget", Q_ARG(QObject*, pnlCalendar->MonthCalendar1));
    // A stored note shows as a bold day at once.
    connect(form, &QObject::destroyed, pnlCalendar, &TCalendarPanel::RefreshMonthMarks);
    return ShowChildForm(form, QStringLiteral("TFormCalenderNoteNew"));
}

QWidget* TMainForm::ShowChildForm(QWidget* AForm, const QString& AClassName)
{
    static const char* const kOpenedAs = "VendrixOpenedAs";
    QWidget* form = AForm;
    form->setProperty(kOpenedAs, AClassName);
    form->setAttribute(Qt::WA_DeleteOnClose);
    if (auto* dialog = qobject_cast<QDialog*>(form)) {
        dialog->open();
        return form;
    }
    form->setParent(nullptr);
    QMdiSubWindow* sub = MdiArea()->addSubWindow(form);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    // A window closed by its own OK, Cancel or Close takes its frame with it.
    connect(form, &QObject::destroyed, sub, [sub] {
        QTimer::singleShot(0, sub, [sub] {
            if (!sub->widget())
                sub->close();
        });
    });
    sub->show();
    // A window posting on a folio of its own asks first whether the operator must
    // be chosen, and takes the whole document area.
    const bool posts = form->metaObject()->indexOfSignal("ChargeRequested()") >= 0;
    if (posts)
        connect(form, SIGNAL(ChargeRequested()), this, SLOT(ChargeEvent()));
    // A report window takes the whole document area, as the plans do.
    if (posts || form->metaObject()->indexOfMethod("SetPeriod(QDate,QDate)") >= 0)
        Maximize(form);
    return form;
}

// ---------------------------------------------------------------- settings

void TMainForm::GetHotelSetupSettings()
{
    FBookkeepingReportType = THotelSetupTX::SettingInt(hsBookkeepingReport, 0);
    aliActionNotCharged->setEnabled(NotPostedViewAvailable());
    fiscalPrinterNorway = THotelSetupTX::SettingBool(hsFiscalPrinterNorway, 0);
}

bool TMainForm::NotPostedViewAvailable()
{
    // The view is the suite's own library, which this installation does not have.
    constexpr bool installed = false;
    return installed && THotelSetupTX::SettingBool(hsNotChargedEnabled, 0);
}

bool TMainForm::FiscalPrinterNorway()
{
    return fiscalPrinterNorway.load();
}

void TMainForm::ApplyHolidaySettings()
{
    for (THolidayCalendar* calendar : {pnlCalendar->MonthCalendar1, pnlCalendar->MonthCalendar2}) {
        const int language = THotelSetupTX::SettingInt(hsHolidayCalendarLanguage, 0);
        const int country = THotelSetupTX::SettingInt(hsHolidayCalendarCountryLocale, 0);
        const bool sundays = THotelSetupTX::SettingBool(hsHolidayCalendarMarkSundays, 0);
        const bool holidays = THotelSetupTX::SettingBool(hsHolidayCalendarMarkHolidays, 0);
        if (calendar->Language() != language)
            calendar->SetLanguage(language);
        if (calendar->Country() != country)
            calendar->SetCountry(country);
        if (calendar->MarkSunday() != sundays)
            calendar->SetMarkSunday(sundays);
        if (calendar->MarkHolidays() != holidays)
            calendar->SetMarkHolidays(holidays);
    }
}

// ---------------------------------------------------------------- first show

void TMainForm::resizeEvent(QResizeEvent* AEvent)
{
    TFormMain::resizeEvent(AEvent);
    // The side columns narrow on a small screen and widen again on a large one.
    if (FFirstShowDone && AEvent->size().width() != AEvent->oldSize().width())
        ApplyWarePanelWidths();
}

void TMainForm::showEvent(QShowEvent* AEvent)
{
    TFormMain::showEvent(AEvent);
    if (FFirstShowDone)
        return;
    FFirstShowDone = true;
    // The till takes the keyboard as it opens: the login dialog that had it is
    // gone, and a till may run without a window manager to hand it on.
    activateWindow();
    SetupButtonBar();
    pnlCalendar->sbTodayClick();
    // Logins, logouts and user changes from now on; card reads and project
    // changes stay subscribed when construction subscribed them.
    TNotificationSet wanted{ntLogin, ntLogout, ntUserChange, ntLoginFailed};
    if (FCardReadsSubscribed)
        wanted = With(wanted, kCardReads);
    if (FProjectChangesSubscribed)
        wanted = With(wanted, kProjectChanges);
    SetNotifications(wanted);
    GetNotificationSMX()->Add(this, Notifications());
    // The login that started the program counts as this window's first login.
    GetNotificationSMX()->DoNotify(GetFormLogin(), ntLogin);
    SetEnviroment(ccftNone);
    GiveKeyboardToTheSale();
}

// ---------------------------------------------------------------- notifications

void TMainForm::NotifyHandler(void* ASender, TNotificationType ANotifyEvent, void* ACustomData, bool& AStop)
{
    TLoginSMX* login = GetLoginSMX();
    switch (ANotifyEvent) {
    case ntLogin:
        TCashBoxEventFX::LoggedIn();
        StartReceiptWriter();
        AfterLogin();
        ApplyHolidaySettings();
        break;
    case ntLogout:
        TCashBoxEventFX::LoggedOut();
        EndReceiptWriter();
        ForgetDeleteNote();
        setEnabled(false);
        FStatusBar->ShowLoggedOut();
        try {
            DoQuickLogin(login);
        } catch (...) {
            setEnabled(true);
            throw;
        }
        setEnabled(true);
        // The window took the keyboard away while it was disabled.
        if (login->SignedIn())
            GiveKeyboardToTheSale();
        break;
    case ntUserChange:
        TCashBoxEventFX::LoggedOut();
        TCashBoxEventFX::LoggedIn();
        ForgetDeleteNote();
        StartReceiptWriter();
        AfterLogin();
        BigWareWindowUserChange();
        RefreshStatusBar();
        break;
    case ntCardReadStart:
        QApplication::setOverrideCursor(Qt::WaitCursor);
        break;
    case ntCardReadCancel:
    case ntCardReadDone:
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
        break;
    case ntCardReadError:
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
        TDialog::MessageDLGCenter(this, tr("Card read failed. Please try again"), mtError, TMsgDlgButtons{mbOK});
        break;
    case ntProjectChange:
    case ntProjectChangeFolioOnly:
        // The data is the project's key; below 1 or unknown paints no project.
        PaintProjectTitle(ProjectInfo(ACustomData ? *static_cast<int*>(ACustomData) : 0).Color);
        break;
    case ntProjectChangeEntireApplication: {
        const int project = ACustomData ? *static_cast<int*>(ACustomData) : -1;
        if (project >= 0 && login->SignedIn()) {
            login->SetLoggedInProjectNumberPK(project);
            login->SetLoggedInProjectColor(ProjectInfo(project).Color);
            PaintProjectTitle(login->LoggedInProjectColor());
        } else {
            PaintProjectTitle(-1);
        }
        break;
    }
    case ntProjectChangeCancel:
        PaintProjectTitle(ACustomData ? *static_cast<int*>(ACustomData) : -1);
        break;
    default:
        TFormMain::NotifyHandler(ASender, ANotifyEvent, ACustomData, AStop);
        break;
    }
}

// ---------------------------------------------------------------- after login

TVendrixGuiModule* TMainForm::GuiModule() const
{
    return TVendrixGuiModule::Instance();
}

void TMainForm::AfterLogin()
{
    TLoginSMX* login = GetLoginSMX();
    if (!login->SignedIn())
        return;
    ++FAfterLoginCount;
    // The window the card terminal library reports to and prints over.
    if (DllWindows::App() == 0)
        DllWindows::Set(static_cast<TWindowToken>(winId()), static_cast<TWindowToken>(winId()));
    // Who asks a guarded property while nobody is signed in gets this dialog.
    login->OnSignInDialog = [this] { DoQuickLogin(GetLoginSMX()); };
    TVendrixGuiModule* gui = GuiModule();
    const bool first = !gui || gui->LoginInfo().DepartmentId < 1;
    if (first) {
        ++FFirstLoginCount;
        PrepareAfterLogin(qApp);
        // Requests of the suite's other modules arrive from now on.
        ListenForModules();
        // New till GUI options lay the window out again.
        if (gui)
            gui->OnGUIChange = [this](QObject* ASender) { RefreshLayout(ASender); };
        ConnectPayments();
    }
    const bool wasUpdating = updatesEnabled();
    setUpdatesEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        if (first) {
            TOutputRuleClientMX::Init(login->Terminal());
            ConnectOutputRuleProblems();
            const bool canNoSale = GetOutputRuleClientMX() && GetOutputRuleClientMX()->CanNoSale();
            ActionOpenTray->setVisible(login->SignedIn() && canNoSale);
            ActionOpenTray->setEnabled(login->HasAccess(afExecVendrix, TillFunctionOpenTray) != alNoAccess);
        }
        // The sender and file kind of report mail and the folder of report files
        // are the login hotel's.
        TReportOutputSettings::Init();
        UpdateRegisteredMenus();
        aliActionCashDesk->setVisible(FStatusBarSource->FiscalControlUnitExists());
        // Real deletion of transactions is for the one user the settings name.
        if (!gui || gui->LoginInfo().UserID != login->UserIDNumber()) {
            const QString user = login->UserName().trimmed().toUpper();
            miFolioRealDelete->setVisible(
                user.length() > 1
                && user == THotelSetupTX::Setting(hsRealDeleteTransactionUserID, 0).trimmed().toUpper());
        }
        SetupBackground(StartScreen()->LabelMasterText);
        // The ware columns of this login's department and user.
        SaleScreenAfterLogin(first);
        // The bars, buttons and rights now follow this user and department.
        RefreshLayout(this);
        if (gui
            && (gui->LoginInfo().UserID != login->UserIDNumber()
                || gui->LoginInfo().DepartmentId != login->PK_Department()))
            gui->UpdateLoginInfo(login->PK_Department(), login->UserIDNumber());
        if (ProjectTitleBarActive())
            PaintProjectTitle(login->LoggedInProjectColor());
        else
            FProjectStrip->hide();
    } catch (...) {
        QApplication::restoreOverrideCursor();
        setUpdatesEnabled(wasUpdating);
        throw;
    }
    QApplication::restoreOverrideCursor();
    setUpdatesEnabled(wasUpdating);
    // A new login may bring or drop the cash box's panels.
    FStatusBar->RebuildStatusBar();
    // The login's cash box may name a drawer driven by the cash drawer service.
    ConnectCashDrawerForLogin(this, [this](const QString& AText) { FStatusBar->ShowStatusMessage(AText); });
    // The window's first update after a login is done: the launchers answer from
    // now on (unless a module launched a moment ago is still being waited for).
    if (!WaitForAppDone()->isActive())
        SetAppDone(true);
    LoadPaymentList();
}

// ---------------------------------------------------------------- sign-in

void TMainForm::SetSignInDialog(std::function<int(QWidget*, bool)> ADialog)
{
    signInDialog.Install(std::move(ADialog));
}

void TMainForm::DoQuickLogin(TLoginSMX* ASender)
{
    Q_UNUSED(ASender);
    TFormLogin* form = GetFormLogin();
    // A sign-in under way is the one the cashier answers: a guarded read while it
    // waits must not open a second one, which would return at once as cancelled
    // and ask to end the program again and again.
    if (form->IsModal())
        return;
    if (form->isVisible()) {
        form->close();
        Log().Add(letDebug, QStringLiteral("TMainForm.DoQuickLogin"), QStringLiteral("Form.Visible Why?"));
        QApplication::processEvents();
    }
    // The ware click under way, and where it was, outlive the sign-in.
    const int wareGroup = CurrentWareGroupNumber();
    const int ware = CurrentWareNumber();
    const int previousUser = GetLoginSMX()->SignedIn() ? GetLoginSMX()->UserIDNumber() : FWareGroupsUser;
    const int department = FWareGroupsDepartment;
    // Cancel is always offered here: a cancelled user switch keeps the user; after a
    // logout nobody is signed in, so Cancel asks whether to end the program.
    for (;;) {
        const auto dialog = signInDialog.Get();
        const int result = dialog ? dialog(this, true) : form->ShowModal(true);
        if (result == mrOk) {
            SaveLastWareGroupUsed(wareGroup, previousUser);
            AfterSignIn(wareGroup, ware, department);
            activateWindow();
            GiveKeyboardToTheSale();
        }
        if (result == mrOk || GetLoginSMX()->SignedIn())
            return;
        const int answer = TDialog::MessageDLGCenter(this, tr("Nobody is logged in. Do you want to end Vendrix?"),
                                                     mtConfirmation, TMsgDlgButtons{mbYes, mbNo});
        if (answer == mrYes) {
            EndProgram();
            return;
        }
        if (answer != mrNo)
            return;
    }
}

void TMainForm::ChargeEvent()
{
    TLoginSMX* login = GetLoginSMX();
    if (login->SignedIn() && login->ForceUponOperator() && !login->IsMasterLogin())
        ToolButtonChangeUserClick();
}

void TMainForm::ToolButtonChangeUserClick()
{
    TLoginSMX* login = GetLoginSMX();
    login->Logout(false, true);
    if (login->SignedIn())
        if (TVendrixGuiModule* gui = GuiModule())
            gui->FireGUIChange(this);
}

// ---------------------------------------------------------------- project strip

bool TMainForm::ProjectTitleBarActive() const
{
    TLoginSMX* login = GetLoginSMX();
    return login && THotelSetupTX::SettingBool(hsProjectSystemAdvancedEnabled, 0) && login->SignedIn()
           && login->LoggedInProjectNumberPK() > 0;
}

void TMainForm::PaintProjectTitle(int AColor)
{
    TLoginSMX* login = GetLoginSMX();
    if (AColor < 0 || !ProjectTitleBarActive()) {
        FProjectStrip->hide();
        return;
    }
    QString text = windowTitle() + QStringLiteral("      ");
    const TProjectInfo project = ProjectInfo(login->LoggedInProjectNumberPK());
    if (project.Found)
        text += tr("       Projectname: ") + project.Name + tr("       ProjectNumber: ") + project.Number;
    const TColor color = TColor(AColor);
    QPalette palette = FProjectStrip->palette();
    palette.setColor(QPalette::Window, TColorCL::ToQColor(color));
    palette.setColor(QPalette::WindowText, TColorCL::ToQColor(TColorCL::GetContrastingColor(color)));
    FProjectStrip->setPalette(palette);
    FProjectStrip->setFont(font());
    FProjectStrip->setText(text);
    FProjectStrip->show();
}

// ---------------------------------------------------------------- other modules

bool TMainForm::ReceiveModuleRecord(quint32 ADataId, const QByteArray& ARecord)
{
    if (ADataId != kCommunicationDataId)
        return false;
    std::optional<TCommunicationRecord> record = TCommunicationRecord::Decode(ARecord);
    if (!record) {
        Log().Add(letInfo, QStringLiteral("TMainForm.WMCopyData EXCEPTION"),
                  QStringLiteral("A request record that could not be read was dropped"));
        return false;
    }
    FCommunicationRecord = std::make_unique<TCommunicationRecord>(*record);
    TLoginSMX* login = GetLoginSMX();
    if (GetGlobalLog() && login->SignedIn())
        Log().Add(letInfo, QStringLiteral("TMainForm.WMCopyData END"),
                  QStringLiteral("Action;ReferenceNumber;GuestNumber=%1;%2;%3")
                      .arg(CommunicationActionName(record->Action))
                      .arg(record->ReferenceNumber)
                      .arg(record->GuestNumber));
    return true;
}

std::unique_ptr<TCommunicationRecord> TMainForm::TakeCommunicationRecord()
{
    return std::move(FCommunicationRecord);
}

// ---------------------------------------------------------------- others

void TMainForm::ApplyTitles()
{
    // The platform adds the program's name to a window title that does not end
    // with it: the window names only what it shows.
    QGuiApplication::setApplicationDisplayName(tr("Vendrix"));
    setWindowTitle(tr("Folio"));
}

void TMainForm::AfterLanguageChangeUpdate()
{
    ApplyTitles();
    TFormMain::AfterLanguageChangeUpdate();
    TLoginSMX* login = GetLoginSMX();
    if (login->SignedIn()) {
        TOutputRuleClientMX::Init(login->Terminal());
        // The texts the window wrote for this login, in the new language.
        SetupBackground(StartScreen()->LabelMasterText);
        if (FStatusBar)
            FStatusBar->RebuildStatusBar();
    }
}

QDateTime TMainForm::GetDate()
{
    return pnlCalendar->GetDate().startOfDay();
}

void TMainForm::ApplyModuleTheme(const TOrvantaModuleTheme& ATheme)
{
    QPalette palette = pnlCalendar->palette();
    palette.setColor(QPalette::Highlight, ATheme.ColorBase);
    palette.setColor(QPalette::HighlightedText, ATheme.ColorBaseText);
    pnlCalendar->setPalette(palette);
    DMStyleRepository().SetStyle(QStringLiteral("cxHeaderStyleVendrix"), TColorCL::FromQColor(ATheme.ColorBase));
}

void TMainForm::RefreshStatusBar()
{
    FStatusBar->RefreshStatusBar();
}

// ---------------------------------------------------------------- shut-down

void TMainForm::LogOff1Click()
{
    if (CloseQuery()) {
        FormClose();
        QCoreApplication::quit();
    } else {
        ShowCannotClose();
    }
}

bool TMainForm::CloseQuery()
{
    // Each child window may refuse; once all agree they close, last first.
    QList<QMdiSubWindow*> children = MdiArea()->subWindowList(QMdiArea::CreationOrder);
    for (QMdiSubWindow* child : children) {
        QCloseEvent query;
        QWidget* form = child->widget() ? child->widget() : child;
        QCoreApplication::sendEvent(form, &query);
        if (!query.isAccepted())
            return false;
    }
    for (auto it = children.crbegin(); it != children.crend(); ++it)
        (*it)->close();
    return true;
}

void TMainForm::ShowCannotClose()
{
    TDialog::MessageDLGCenter(this,
                              tr("Unable to close all windows. Please remaining folios need to be closed separately."),
                              mtInformation, TMsgDlgButtons{mbOK});
}

void TMainForm::closeEvent(QCloseEvent* AEvent)
{
    // A sale still open asks its own question (whether to remove its lines,
    // Cancel keeping the till open); the window asks nothing more.
    if (!CloseQuery()) {
        AEvent->ignore();
        ShowCannotClose();
        return;
    }
    FormClose();
    TFormMain::closeEvent(AEvent);
}

void TMainForm::FormClose(bool AProcessEvents)
{
    if (FClosed)
        return;
    FClosed = true;
    if (AProcessEvents)
        QApplication::processEvents();
    // Every timer of the window stops, last first.
    const QList<QTimer*> timers = findChildren<QTimer*>();
    for (auto it = timers.crbegin(); it != timers.crend(); ++it)
        (*it)->stop();
    // The group the user worked in is where the next sign-in starts.
    if (TLoginSMX* login = GetLoginSMX(); login && login->SignedIn() && DSBPanelWareGroups->ActiveButton())
        SaveLastWareGroupUsed(DSBPanelWareGroups->ActiveButton()->Tag, login->UserIDNumber());
    if (GetGlobalLog())
        Log().Add(letInfo, ClassName() + QStringLiteral(".FormClose"), QString());
    TCashBoxEventFX::ShutDown();
    GetNotificationSMX()->Remove(this);
}

void TMainForm::ConnectOutputRuleProblems()
{
    // A missing template or printer of an output rule is told as it is, not as
    // a bill that could not be written; several fitting rules are chosen from.
    if (TOutputRuleClientMX* rules = GetOutputRuleClientMX()) {
        const QPointer<TMainForm> self(this);
        rules->OnClientDialog = [self, rules] {
            if (self)
                self->FolioCX().DoOutputRuleClientDialog(rules);
        };
        rules->OnNotifyView = [self, rules] {
            if (self)
                self->FolioCX().DoOutputRuleNotifyView(rules);
        };
    }
}

} // namespace vendrix
