/*
 * Keeps a row of labels in step with the texts that the source object supplies. Attach creates the
 * designed panels, the hooks, the observers and the running clock; RebuildStatusBar then picks the
 * items for the signed-in user, and RefreshStatusBar rewrites their texts at each clock tick.
 * FStatusBarArray and FPanels run in parallel, so panel n shows item n of the array. Until the
 * first rebuild that array is empty, and whatever looks a panel up through PanelOf, such as
 * messages and the idle switch, does nothing.
 */
#include "shell/MainStatusBar.h"

#include "controls/ColorCL.h"
#include "controls/ui/Hook.h"
#include "core/Dialog.h"
#include "core/FormatSettings.h"
#include "data/ServerReach.h"
#include "shell/IdleAwareModule.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLocale>
#include <QMainWindow>
#include <QMouseEvent>
#include <QStatusBar>
#include <QTimer>

namespace vendrix {

namespace {

// The idle markers of the time and the message panel.
const QString kSleepTime = QStringLiteral("Zzz..");
const QString kSleepMessage = QStringLiteral("Zzzz...Zzzz...");

// The text is the untranslated source string: QT_TRANSLATE_NOOP only marks it for translation, and
// Attach translates it when the panel is made.
struct TDesignedPanel {
    const char* Text;
    int Width;
};

// The designed panels, one per item in item order.
const TDesignedPanel kDesigned[] = {
    {QT_TRANSLATE_NOOP("vendrix::TMainStatusBar", "Date"), 65},
    {QT_TRANSLATE_NOOP("vendrix::TMainStatusBar", "Time:"), 40},
    {QT_TRANSLATE_NOOP("vendrix::TMainStatusBar", "Version:"), 100},
    {QT_TRANSLATE_NOOP("vendrix::TMainStatusBar", "User:"), 120},
    {QT_TRANSLATE_NOOP("vendrix::TMainStatusBar", "Department"), 130},
    {QT_TRANSLATE_NOOP("vendrix::TMainStatusBar", "Hotel"), 130},
    {QT_TRANSLATE_NOOP("vendrix::TMainStatusBar", "Terminal"), 130},
    {QT_TRANSLATE_NOOP("vendrix::TMainStatusBar", "Session"), 50},
    {QT_TRANSLATE_NOOP("vendrix::TMainStatusBar", "OS user"), 150},
    {QT_TRANSLATE_NOOP("vendrix::TMainStatusBar", "CashMR"), 50},
    {QT_TRANSLATE_NOOP("vendrix::TMainStatusBar", "CB: CashBox-State"), 130},
    {QT_TRANSLATE_NOOP("vendrix::TMainStatusBar", "StatePoolItemCount"), 50},
    {"", 50},
};
// The table is indexed by item number, so a new item without a row here must not compile.
static_assert(std::size(kDesigned) == sbiMsg + 1);

QDateTime WorkstationNow()
{
    return QDateTime::currentDateTime();
}

} // namespace

// -------------------------------------------------------------------- TIdleAwareModuleObserver

TIdleAwareModuleObserver::TIdleAwareModuleObserver(std::function<void(bool AActive)> AOnSwitch)
    : FOnSwitch(std::move(AOnSwitch))
{
}

// The message carries no data, so the new state is read from the detector, which sets it before it
// notifies.
void TIdleAwareModuleObserver::Update(int AMsg, void* AData)
{
    TqxObserver::Update(AMsg, AData);
    if (AMsg == TIdleAwareModule::IdleMessage && FOnSwitch)
        FOnSwitch(TIdleAwareModule::State() == TIdleAwareModule::StateActive);
}

// -------------------------------------------------------------------- TMainStatusBar

TMainStatusBar::TMainStatusBar(IStatusBarSource* ASource, QObject* AOwner)
    : QObject(AOwner), FSource(ASource), FSysClock(new QTimer(this)), FFollowupCountTimer(new QTimer(this)),
      FTimerScrollText(new QTimer(this)), FTimerScrollTextBWStatus(new QTimer(this)), FNow(WorkstationNow)
{
    FSysClock->setObjectName(QStringLiteral("SysClock"));
    FSysClock->setInterval(ClockInterval);
    FFollowupCountTimer->setObjectName(QStringLiteral("FollowupCountTimer"));
    FFollowupCountTimer->setInterval(FollowUpCountDesignInterval);
    FTimerScrollText->setObjectName(QStringLiteral("TimerScrollText"));
    // 0 means this blinker is switched off: SetTimersActive starts it only once another interval
    // has been set.
    FTimerScrollText->setInterval(0);
    FTimerScrollTextBWStatus->setObjectName(QStringLiteral("TimerScrollTextBWStatus"));
    FTimerScrollTextBWStatus->setInterval(BlinkInterval);
    connect(FSysClock, &QTimer::timeout, this, &TMainStatusBar::SysClockTimer);
    connect(FFollowupCountTimer, &QTimer::timeout, this, &TMainStatusBar::FollowupCountTimerTimer);
    connect(FTimerScrollText, &QTimer::timeout, this, &TMainStatusBar::TimerScrollTextTimer);
    connect(FTimerScrollTextBWStatus, &QTimer::timeout, this, &TMainStatusBar::TimerScrollTextBWStatusTimer);
}

TMainStatusBar::~TMainStatusBar()
{
    // The observers go first, so that no idle or server message reaches an object that is being
    // torn down. SetTimersActive then stops the timers if the message panel still exists.
    FServerObserver.reset();
    FIdleObserver.reset();
    SetTimersActive(false);
}

void TMainStatusBar::Attach(QMainWindow* AWindow)
{
    Attach(AWindow->statusBar());
}

void TMainStatusBar::Attach(QStatusBar* AStatusBar)
{
    // A second call would double the panels and the hooks, so only the first bar counts.
    if (stbVendrix || !AStatusBar)
        return;
    stbVendrix = AStatusBar;
    stbVendrix->setSizeGripEnabled(false);
    // The blinkers change the palette's background colour, which shows only if the bar fills its
    // own background.
    stbVendrix->setAutoFillBackground(true);
    // Brings the bar's mouse releases and language changes to eventFilter.
    stbVendrix->installEventFilter(this);
    // The panels go with the bar (the window may end before this object).
    connect(stbVendrix, &QObject::destroyed, this, [this] { FPanels.clear(); });
    for (int item = sbiDate; item <= sbiMsg; ++item) {
        QLabel* panel = AddPanel(TStatusBarItem(item));
        if (*kDesigned[item].Text)
            panel->setText(tr(kDesigned[item].Text));
    }

    FTimerScrollText->stop();
    FTimerScrollTextBWStatus->stop();
    // Every input to the program's windows is activity for the idle detector.
    FMouseHook = new TMouseHook(this);
    FKeyboardHook = new TKeyboardHook(this);
    const auto activity = [](THook*, THookMsg&) { TIdleAwareModule::HandleIdleEvent(); };
    FMouseHook->OnPostExecute = activity;
    FKeyboardHook->OnPostExecute = activity;
    FMouseHook->SetActive(true);
    FKeyboardHook->SetActive(true);

    const int interval = FSource->FollowUpCountInterval();
    // An interval of 0 or less from the source falls back to the designed 300000 ms; a timer at 0
    // would fire without pause.
    FFollowupCountTimer->setInterval(interval > 0 ? interval : FollowUpCountDesignInterval);
    if (OnTaskFlash)
        OnTaskFlash(FSource->FlashNumberOfTodos());
    FFollowupCountTimer->start();

    FIdleObserver = std::make_unique<TIdleAwareModuleObserver>([this](bool AActive) { SetTimersActive(AActive); });
    // The states tell on the thread that met the server away or back; the panel
    // is written on this object's.
    FServerObserver = std::make_unique<TOrvantaObserver>();
    FServerObserver->OnUpdate = [this](TqxObserver*, int AMsg, void*) {
        // The message number is copied into the queued call, which Qt drops if this object is
        // destroyed before it runs.
        if (AMsg == bmServerUnreachable || AMsg == bmServerReachable)
            QMetaObject::invokeMethod(
                this, [this, AMsg] { ServerReach(AMsg == bmServerReachable); }, Qt::QueuedConnection);
    };
    FSysClock->start(ClockInterval);
}

QString TMainStatusBar::ServerAwayText()
{
    return tr("The database server cannot be reached; the till goes on when it is back.");
}

void TMainStatusBar::ServerReach(bool AReachable)
{
    // Passes real changes only. At the start FServerAway is false, so "reachable" returns here and
    // "unreachable" goes on; a second "unreachable" returns again, and the text remembered for the
    // first is left alone.
    if (AReachable == !FServerAway)
        return;
    FServerAway = !AReachable;
    if (FServerAway)
        ShowStatusMessage(ServerAwayText());
    else
        EndStatusMessage(ServerAwayText());
}

QLabel* TMainStatusBar::AddPanel(TStatusBarItem AItem)
{
    auto* panel = new QLabel(stbVendrix);
    // Named by position, not by item: the first panel is stbPanel0. Panels are added and removed
    // only at the end, so names and positions stay matched.
    panel->setObjectName(QStringLiteral("stbPanel%1").arg(FPanels.size()));
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    panel->setFixedWidth(kDesigned[AItem].Width);
    stbVendrix->addWidget(panel);
    FPanels << panel;
    return panel;
}

QString TMainStatusBar::DesignedText(TStatusBarItem AItem)
{
    return QString::fromLatin1(kDesigned[AItem].Text);
}

int TMainStatusBar::DesignedWidth(TStatusBarItem AItem)
{
    return kDesigned[AItem].Width;
}

void TMainStatusBar::RebuildStatusBar(bool AAskPettyCash)
{
    if (!FSource->SignedIn())
        return;
    // The cash desk choice, and which payments the cash box counts, need a fiscal
    // control unit in the login hotel.
    TSetOfPaymentTypes cashTypes;
    const int hotel = FSource->HotelNumber();
    if (hotel > 0 && FSource->FiscalControlUnitExists()) {
        FSource->ChooseCashDesk(AAskPettyCash);
        cashTypes = {ptVoucher, ptCash, ptCreditCard, ptCurrency, ptGiftCertificateRedeem};
    }
    // An empty set is handed over too, so the types of an earlier login do not linger.
    FSource->SetCashPaymentTypes(cashTypes);

    // Nine items from date to OS user and the message are always in, which makes 10 panels with
    // the message at index 9. A cash box adds two, the support login one, up to 13. Cash box
    // number 0 counts as a cash box.
    FStatusBarSet = {};
    for (int item = sbiDate; item <= sbiWindowsLogin; ++item)
        FStatusBarSet.Include(TStatusBarItem(item));
    FStatusBarSet.Include(sbiMsg);
    if (FSource->CashBox() >= 0)
        FStatusBarSet.Include(sbiCashRegisterMark).Include(sbiCashBoxState);
    if (FSource->IsSupportLogin())
        FStatusBarSet.Include(sbiStatePoolItemCount);
    // Filled in enum order, which keeps the time at position 1, where SetTimersActive expects it,
    // and the message last.
    FStatusBarArray.clear();
    for (int item = sbiDate; item <= sbiMsg; ++item)
        if (FStatusBarSet.Contains(TStatusBarItem(item)))
            FStatusBarArray << TStatusBarItem(item);

    if (stbVendrix) {
        // One panel per item: a set that grew after a smaller one gets its panels
        // back, so every item (the messages last) keeps a place.
        while (FPanels.size() > FStatusBarArray.size())
            delete FPanels.takeLast();
        while (FPanels.size() < FStatusBarArray.size())
            AddPanel(FStatusBarArray.at(FPanels.size()));
        // A kept panel may now stand for another item. Going from 13 panels to 10, panel 9 turns
        // from the cash register mark into the message panel, and since a refresh never writes
        // there, the old mark would stay without this.
        for (QLabel* panel : std::as_const(FPanels))
            panel->clear();
    }
    RefreshStatusBar();
}

QString TMainStatusBar::ItemText(TStatusBarItem AItem)
{
    const TFormatSettings& format = TFormatSettings::Current();
    switch (AItem) {
    // The date takes its format from the default locale, the time below from the current format
    // settings.
    case sbiDate:
        // In the user's language: the language's locale is the default one.
        return FSource->SystemDate().toString(TFormatSettings::FromLocale(QLocale()).ShortDateFormat);
    case sbiTime:
        return FNow().time().toString(format.ShortTimeFormat);
    case sbiVersion:
        return FSource->Version();
    case sbiUser:
        return FSource->SignedIn() ? tr("User: ") + FSource->UserName() : QString();
    case sbiDepartment:
        return FSource->SignedIn() ? tr("Dep: ") + FSource->DepartmentName() : QString();
    case sbiHotel:
        return FSource->SignedIn() ? FSource->HotelName() : QString();
    case sbiTerminal:
        return FSource->SignedIn() ? tr("PC: ") + FSource->Terminal() : QString();
    case sbiRdsName:
        // Both values go into one arg call, so a name that itself contains %1 or %2 is not taken
        // for a placeholder.
        return QStringLiteral("%1: %2").arg(tr("Session"), FSource->TerminalServer());
    case sbiWindowsLogin:
        return QStringLiteral("%1: %2").arg(tr("OS user"), FSource->WindowsUser());
    case sbiCashRegisterMark:
        return tr("CashRM: ") + FSource->CashRegisterMarking();
    case sbiCashBoxState: {
        if (!FSource->SignedIn())
            return {};
        // A known drawer state wins; without one the panel falls back to whether the fiscal
        // control unit is active.
        const std::optional<TCashDrawerState> drawer = FSource->DrawerState();
        const QString state = drawer ? CashDrawerStateName(*drawer)
                                     : (FSource->FiscalControlUnitActive() ? tr("On") : tr("Off"));
        return QStringLiteral("%1: %2 - %3").arg(tr("CB"), FSource->CashBoxName(), state);
    }
    case sbiStatePoolItemCount:
        return QStringLiteral("%1: %2").arg(tr("StatePool")).arg(FSource->StatePoolItemCount());
    // There is nothing to work out for messages; the empty text tells RefreshStatusBar to leave
    // the panel alone.
    case sbiMsg:
        return {};
    }
    return {};
}

void TMainStatusBar::RefreshStatusBar()
{
    for (int n = 0; n < FStatusBarArray.size(); ++n) {
        const TStatusBarItem item = FStatusBarArray.at(n);
        const QString text = ItemText(item);
        // value() gives null past the end, which happens when a rebuild ran without a bar or the
        // bar has been destroyed.
        QLabel* panel = FPanels.value(n);
        if (!panel || panel->text() == text)
            continue;
        if (!text.isEmpty() || item != sbiMsg)
            SetPanelText(panel, text);
    }
}

void TMainStatusBar::SetPanelText(QLabel* APanel, const QString& AText, int AMinWidth)
{
    APanel->setText(AText);
    // A text 60 pixels wide gets a 70 pixel panel. A message 30 pixels wide would get 40 but is
    // held at its designed 50, so a short or empty message does not shrink the panel.
    APanel->setFixedWidth(qMax(AMinWidth, QFontMetrics(stbVendrix->font()).horizontalAdvance(AText) + 10));
}

int TMainStatusBar::PanelOf(TStatusBarItem AItem) const
{
    // indexOf gives -1 for an item outside the set and that passes straight through; a position
    // without a panel becomes -1 as well. Callers may hand the result to FPanels.value(), which
    // answers -1 with null, but must check it before at().
    const int n = int(FStatusBarArray.indexOf(AItem));
    return n < FPanels.size() ? n : -1;
}

QString TMainStatusBar::PanelText(int AIndex) const
{
    const QLabel* panel = FPanels.value(AIndex);
    return panel ? panel->text() : QString();
}

void TMainStatusBar::ShowStatusMessage(const QString& AText)
{
    QLabel* panel = FPanels.value(PanelOf(sbiMsg));
    if (!panel)
        return;
    // With A in the panel, showing B and then C still remembers A, so one restore brings A back.
    // An empty string stands for nothing remembered.
    if (FStatusbarMsg.isEmpty())
        FStatusbarMsg = panel->text();
    SetPanelText(panel, AText, DesignedWidth(sbiMsg));
}

void TMainStatusBar::RestoreStatusMessage()
{
    QLabel* panel = FPanels.value(PanelOf(sbiMsg));
    if (!panel)
        return;
    // The text is written before it is forgotten; clearing first would always blank the panel.
    SetPanelText(panel, FStatusbarMsg, DesignedWidth(sbiMsg));
    FStatusbarMsg.clear();
}

void TMainStatusBar::EndStatusMessage(const QString& AText)
{
    const QLabel* panel = FPanels.value(PanelOf(sbiMsg));
    if (panel && panel->text() == AText)
        RestoreStatusMessage();
}

void TMainStatusBar::ShowLoggedOut()
{
    if (FSource->SignedIn())
        return;
    const int user = PanelOf(sbiUser);
    if (user < 0)
        return;
    SetPanelText(FPanels.at(user), tr("User: "));
    if (const int department = PanelOf(sbiDepartment); department >= 0)
        SetPanelText(FPanels.at(department), tr("Dept: "));
}

// Reached through the idle observer and from the destructor. Each timer is checked before it is
// started, so a repeated call with the same state does not set a running countdown back.
void TMainStatusBar::SetTimersActive(bool AActive)
{
    QLabel* message = FPanels.value(PanelOf(sbiMsg));
    if (!message)
        return;
    if (AActive) {
        if (!FSysClock->isActive()) {
            FSysClock->start();
            // The time panel shows the time again at once, not "Zzz.." until the
            // next tick.
            RefreshStatusBar();
        }
        // A timer with interval 0 fires at every pass of the event loop, so an unset blinker must
        // not be started.
        if (!FTimerScrollText->isActive() && FTimerScrollText->interval() != 0) {
            FTimerScrollText->start();
            // Only the sleep marker is removed; a message shown in the meantime stays.
            if (message->text() == kSleepMessage)
                message->clear();
        }
        if (!FFollowupCountTimer->isActive())
            FFollowupCountTimer->start();
        if (OnTaskFlash)
            OnTaskFlash(FSource->FlashNumberOfTodos());
    } else {
        if (FSysClock->isActive()) {
            FSysClock->stop();
            // Position 1 is the time, since date and time are in every set that RebuildStatusBar
            // builds.
            if (QLabel* time = FPanels.value(1))
                SetPanelText(time, kSleepTime);
        }
        // The message gives way to the sleep marker only if this blinker was running; otherwise it
        // stays readable through the idle time. An empty panel stays empty.
        if (FTimerScrollText->isActive()) {
            FTimerScrollText->stop();
            if (!message->text().isEmpty())
                SetPanelText(message, kSleepMessage, DesignedWidth(sbiMsg));
        }
        FFollowupCountTimer->stop();
        if (OnTaskFlash)
            OnTaskFlash(false);
    }
}

void TMainStatusBar::SetNow(std::function<QDateTime()> ANow)
{
    // ItemText calls FNow without testing it, and calling an empty std::function throws, so the
    // default steps in.
    FNow = ANow ? std::move(ANow) : std::function<QDateTime()>(WorkstationNow);
}

void TMainStatusBar::SysClockTimer()
{
    RefreshStatusBar();
}

void TMainStatusBar::FollowupCountTimerTimer()
{
    // Stopped during the update, so a slow one is not entered again by its own timer. The interval
    // counts from the end: with 300 seconds set and an update of 20, ticks are 320 seconds apart.
    FFollowupCountTimer->stop();
    // The counts come back with the next tick even when this one failed.
    struct TRestart {
        QTimer* Timer;
        ~TRestart() { Timer->start(); }
    } restart{FFollowupCountTimer};
    if (OnUpdateFollowUpCounts)
        OnUpdateFollowUpCounts();
}

QColor TMainStatusBar::Color() const
{
    return stbVendrix ? stbVendrix->palette().color(stbVendrix->backgroundRole()) : QColor();
}

void TMainStatusBar::SwapColor()
{
    if (!stbVendrix)
        return;
    const QColor face = TColorCL::ToQColor(clBtnFace);
    QPalette palette = stbVendrix->palette();
    // Any colour other than the button face turns into the face, and the face turns into silver.
    // Both blinkers come through here, so with both running each tick flips what the other left.
    palette.setColor(stbVendrix->backgroundRole(), Color() == face ? QColor(BlinkColor) : face);
    stbVendrix->setPalette(palette);
}

void TMainStatusBar::TimerScrollTextTimer()
{
    SwapColor();
}

void TMainStatusBar::TimerScrollTextBWStatusTimer()
{
    SwapColor();
}

void TMainStatusBar::stbVendrixMouseUp(Qt::MouseButton AButton)
{
    if (AButton != Qt::RightButton)
        return;
    TDialog::MessageDLGCenter(tr("StatePool list (CSV): %1").arg(FSource->StatePoolItemNames()));
}

bool TMainStatusBar::eventFilter(QObject* AWatched, QEvent* AEvent)
{
    if (AWatched == stbVendrix && AEvent->type() == QEvent::MouseButtonRelease)
        stbVendrixMouseUp(static_cast<QMouseEvent*>(AEvent)->button());
    // The panels' words and the date in the language now in use.
    if (AWatched == stbVendrix && AEvent->type() == QEvent::LanguageChange && FSource->SignedIn())
        RefreshStatusBar();
    // The base class returns false, so the bar still handles both events itself.
    return QObject::eventFilter(AWatched, AEvent);
}

} // namespace vendrix
