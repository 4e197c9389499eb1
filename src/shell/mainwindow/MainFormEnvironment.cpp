// The sale screen's side panels per environment, the folio environment, the
// after-login and sign-in steps of the ware columns, the double calendar, and the
// keys that reach every button of the sale screen.

#include "controls/ui/SpeedButtonPanel.h"
#include "core/Dialog.h"
#include "folio/client/FolioCX.h"
#include "folio/controller/FolioXX.h"
#include "folio/manager/FolioMX.h"
#include "folio/screens/FolioCommonForm.h"
#include "folio/screens/VendrixGuiModule.h"
#include "folio/store/TransactionFX.h"
#include "receipts/ReceiptMX.h"
#include "session/LoginSMX.h"
#include "session/TerminalFX.h"
#include "settings/HotelSetupTX.h"
#include "shell/CalendarPanel.h"
#include "shell/TopBar.h"
#include "shell/mainwindow/MainForm.h"
#include "shell/mainwindow/SaleScreenWareRules.h"
#include "wares/BigWareWindowXX.h"
#include "wares/WareFX.h"
#include "wares/ui/BigWareWindow.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTextEdit>
#include <QTimer>

namespace vendrix {

namespace {

// The sale screen's keys wherever the focus is inside the window.
class TSaleScreenKeys : public QObject {
public:
    TSaleScreenKeys(TMainForm* AForm, std::function<bool(QObject*, QKeyEvent*)> AHandler)
        : QObject(AForm), FForm(AForm), FHandler(std::move(AHandler))
    {
    }

protected:
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override
    {
        if (AEvent->type() != QEvent::KeyPress)
            return false;
        auto* widget = qobject_cast<QWidget*>(AWatched);
        if (!widget || widget->window() != FForm->window() || !FForm->isAncestorOf(widget))
            return false;
        return FHandler(AWatched, static_cast<QKeyEvent*>(AEvent));
    }

private:
    TMainForm* FForm;
    std::function<bool(QObject*, QKeyEvent*)> FHandler;
};

// A dialog or message box that closes: when it belonged to the till or to no
// window, the till is asked to take the keyboard back once the closing is done,
// and the folio window it was opened over (the one active as it showed) gets the
// front and the keyboard again.
class TDialogCloseWatch : public QObject {
public:
    TDialogCloseWatch(TMainForm* AForm, std::function<QObject*()> AActiveFolio,
                      std::function<void(QPointer<QObject>)> AAfterClose)
        : QObject(AForm), FForm(AForm), FActiveFolio(std::move(AActiveFolio)), FAfterClose(std::move(AAfterClose))
    {
    }

protected:
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override
    {
        if (AEvent->type() != QEvent::Hide && AEvent->type() != QEvent::Show)
            return false;
        auto* widget = qobject_cast<QWidget*>(AWatched);
        if (!widget || widget == FForm || !widget->isWindow()
            || (widget->windowType() != Qt::Dialog && !qobject_cast<QDialog*>(widget)))
            return false;
        if (QWidget* owner = widget->parentWidget(); owner && owner->window() != FForm)
            return false;
        if (AEvent->type() == QEvent::Show) {
            if (!widget->property(kOpenedOver).isValid())
                widget->setProperty(kOpenedOver, QVariant::fromValue(FActiveFolio()));
            return false;
        }
        const QPointer<QObject> folio = widget->property(kOpenedOver).value<QObject*>();
        widget->setProperty(kOpenedOver, QVariant());
        QTimer::singleShot(0, this, [this, folio] { FAfterClose(folio); });
        return false;
    }

private:
    static constexpr const char* kOpenedOver = "vendrixOpenedOverFolio";
    TMainForm* FForm;
    std::function<QObject*()> FActiveFolio;
    std::function<void(QPointer<QObject>)> FAfterClose;
};

// A document window that belongs to a folio window (the kitchen order, the
// reservation search of a transfer) and leaves the front: its folio window comes
// back in front, not whichever window the document area would take next.
class TOwnedWindowWatch : public QObject {
public:
    TOwnedWindowWatch(TMainForm* AForm, std::function<void(QPointer<QObject>)> ABack)
        : QObject(AForm), FBack(std::move(ABack))
    {
    }

    void Watch(QMdiSubWindow* ASub, QObject* AOwner)
    {
        ASub->setProperty(kOwner, QVariant::fromValue(AOwner));
        ASub->removeEventFilter(this);
        ASub->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override
    {
        auto* sub = qobject_cast<QMdiSubWindow*>(AWatched);
        if (!sub || AEvent->type() != QEvent::Hide || !sub->mdiArea())
            return false;
        // A window only set aside while the folio windows are laid out shows
        // again; one that left while another came to the front leaves that one.
        const QPointer<QObject> owner = sub->property(kOwner).value<QObject*>();
        QTimer::singleShot(0, this, [this, owner, left = QPointer<QMdiSubWindow>(sub)] {
            QMdiArea* area = left ? left->mdiArea() : nullptr;
            QMdiSubWindow* active = area ? area->activeSubWindow() : nullptr;
            if ((!left || !left->isVisible()) && (!active || active == left || active->widget() == owner))
                FBack(owner);
        });
        return false;
    }

private:
    static constexpr const char* kOwner = "vendrixOwnerFolio";
    std::function<void(QPointer<QObject>)> FBack;
};

// Exit takes the keyboard only from the cashier (Tab, a click, a shortcut): a
// focus that falls on it when a window closes or the till is activated goes
// back to the sale, so that the next key is the sale's.
class TExitFocusGuard : public QObject {
public:
    TExitFocusGuard(QWidget* AExit, std::function<void()> AToTheSale)
        : QObject(AExit), FExit(AExit), FToTheSale(std::move(AToTheSale))
    {
        AExit->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override
    {
        if (AWatched != FExit || AEvent->type() != QEvent::FocusIn)
            return false;
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(AEvent)->reason();
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::MouseFocusReason
            || reason == Qt::ShortcutFocusReason)
            return false;
        QTimer::singleShot(0, this, [this] {
            if (FExit->hasFocus())
                FToTheSale();
        });
        return false;
    }

private:
    QWidget* FExit;
    std::function<void()> FToTheSale;
};

// The focusable buttons under APanel that are shown, in their layout order.
QList<QWidget*> ShownButtons(QWidget* APanel)
{
    QList<QWidget*> buttons;
    if (!APanel || !APanel->isVisible())
        return buttons;
    for (QAbstractButton* button : APanel->findChildren<QAbstractButton*>())
        if (button->isVisibleTo(APanel) && button->isEnabled() && button->focusPolicy() != Qt::NoFocus)
            buttons << button;
    return buttons;
}

// Scrolls a speed-button column until AButton lies inside it.
void ScrollIntoView(QWidget* AButton)
{
    auto* panel = qobject_cast<TSpeedButtonPanel*>(AButton->parentWidget());
    if (!panel)
        if (QWidget* parent = AButton->parentWidget())
            panel = qobject_cast<TSpeedButtonPanel*>(parent->parentWidget());
    if (!panel)
        return;
    for (int guard = 0; guard < panel->Buttons().size() && AButton->y() < 0; ++guard)
        panel->Scroll(TSpeedButtonPanel::ssUp);
    for (int guard = 0;
         guard < panel->Buttons().size() && AButton->geometry().bottom() >= panel->ButtonParent()->height(); ++guard)
        panel->Scroll(TSpeedButtonPanel::ssDown);
}

} // namespace

// ---------------------------------------------------------------- construction

void TMainForm::ConnectSaleScreen()
{
    DSBPanelWareGroups->ClickProc = [this](TColorSpeedButton* button) { WareGroupClick(button); };
    DSBPanelWares->ClickProc = [this](TColorSpeedButton* button) { WareClick(button); };
    PanelWarePlan->setText(tr("Ware plan"));
    connect(PanelWarePlan, &QPushButton::clicked, this, [this] { PanelWareListClick(); });
    OnFindMakePost = [this](QObject* sender) { FolioCX().DoFindMakePost(sender); };
    // After a transaction and before a folio opens, bill and check-out wait for
    // the action update to allow them again.
    const auto disableBilling = [this] {
        for (const char* name : {"ActionCheckout", "ActionBill", "aliCheckout", "aliBill"})
            if (auto* action = findChild<QAction*>(QString::fromLatin1(name)))
                action->setEnabled(false);
    };
    FolioCX().AfterTransactionEvent = [this, disableBilling](TFolioMX*) {
        disableBilling();
        PanelPContainerMain->setEnabled(false);
    };
    FolioCX().BeforeOpenFolio = [disableBilling](TFolioCX*) { disableBilling(); };
    FolioCX().OnFolioEnvmt = [this](TFolioXX*) { FolioEnvironment(); };
    FPostWareId = 0;
    // The payment buttons' states are worked out anew.
    TFolioMX::PaymentButtonSet() = TSetOfPaymentTypes{ptNotDefined};
    // A folio window brought forward is worked in the folio environment; already
    // in it, the environment is laid out again (a task bar click hid the bars).
    auto* owned = new TOwnedWindowWatch(this, [this](QPointer<QObject> AFolio) { HandBackToFolio(AFolio); });
    connect(MdiArea(), &QMdiArea::subWindowActivated, this, [this, owned](QMdiSubWindow* ASub) {
        if (QObject* owner = ASub ? FolioCX().Host().FolioOwnerOf(ASub->widget()) : nullptr)
            owned->Watch(ASub, owner);
        UpdateFrontWindowActions();
        if (!FFolioCX || !ActiveFolioWindow())
            return;
        if (Enviroment() == ccftFolio)
            FolioEnvironment();
        else
            SetEnviroment(ccftFolio);
    });
    connect(pnlCalendar, &TCalendarPanel::DoubleToggled, this, [this](bool on) { DoubleToggled(on); });
    qApp->installEventFilter(
        new TSaleScreenKeys(this, [this](QObject* watched, QKeyEvent* key) { return SaleScreenKey(watched, key); }));
    qApp->installEventFilter(new TDialogCloseWatch(
        this, [this] { return FFolioCX ? ActiveFolioWindow() : nullptr; },
        [this](QPointer<QObject> AFolio) {
            // Only while the document area has put nothing else in front since.
            const QObject* active = FolioCX().Host().ActiveMdiChild();
            if (AFolio && (!active || active == AFolio))
                HandBackToFolio(AFolio);
            RegainKeyboard();
        }));
    new TExitFocusGuard(TopBar()->ButtonExit(), [this] { GiveKeyboardToTheSale(); });
}

// ---------------------------------------------------------------- after login

void TMainForm::SaleScreenAfterLogin(bool AFirst)
{
    TLoginSMX* login = GetLoginSMX();
    if (!login->SignedIn())
        return;
    if (AFirst) {
        // The ware buttons take the left panel's font and the till's buttons the
        // window's while the user has chosen none.
        if (TVendrixGuiModule* gui = TVendrixGuiModule::Instance()) {
            const bool hold = gui->HoldFire;
            gui->HoldFire = true;
            if (!gui->WareBtnFont() || gui->WareBtnFont()->Font.pointSizeF() <= 0)
                gui->SetWareBtnFont(TGuiFont{PanelLeft->font(), 0});
            if (!gui->BtnFontVendrix() || gui->BtnFontVendrix()->Font.pointSizeF() <= 0)
                gui->SetBtnFontVendrix(TGuiFont{font(), 0});
            gui->HoldFire = hold;
        }
        ApplyWarePanelWidths();
        PlaceBigWareWindow();
    }
    // A department whose provision wares are gone has no discount to give.
    if (FWareGroupsDepartment != login->PK_Department())
        if (auto* discount = findChild<QAction*>(QStringLiteral("aliFolioDiscount")); discount && discount->isVisible())
            discount->setEnabled(TWareFX::SharedProvision().FindByHcn(login->HotelCustomerNumber()));
    LoadWareGroups(0);
}

// ---------------------------------------------------------------- sign-in

void TMainForm::AfterSignIn(int AWareGroup, int AWare, int ADepartment)
{
    TLoginSMX* login = GetLoginSMX();
    if (!login->SignedIn())
        return;
    LoadWareGroups(AWareGroup);
    if (FPostWareId <= 0 || FPostWareId != AWare)
        return;
    SelectButton(DSBPanelWares, AWare, 0, true);
    TColorSpeedButton* group = DSBPanelWareGroups->ActiveButton();
    TColorSpeedButton* ware = DSBPanelWares->ActiveButton();
    const bool moved = !group || group->Tag != AWareGroup || !ware || ware->Tag != AWare;
    if (moved && login->PK_Department() != ADepartment) {
        FPostWareId = 0;
        TDialog::MessageDLGCenter(this,
                                  tr("Selected ware does not belong to current department and cannot be posted upon "
                                     "department change. Please try again."),
                                  mtInformation, TMsgDlgButtons{mbOK});
    }
}

// ---------------------------------------------------------------- environment

void TMainForm::SetEnviroment(TChosenChildFormType AValue)
{
    if (AValue == Enviroment())
        return;
    const bool gridShown = FBigWareWindow && WareGridShown();
    const bool folioBefore = Enviroment() == ccftFolio;
    TFormMain::SetEnviroment(AValue);
    if (!PanelLeft)
        return;
    LayoutLeftPanels();
    const TSaleScreenWareRules::TSidePanels panels = TSaleScreenWareRules::SidePanels(
        AValue, AValue == ccftTableBooking && TTerminalFX().IsCalendarVisible(GetLoginSMX()->Terminal()));
    if (panels.Payments)
        PanelPContainerMain->setVisible(*panels.Payments);
    if (panels.FolioEnvironment)
        FolioEnvironment();
    else if (panels.ActionPanel)
        ActionPanel->setVisible(*panels.ActionPanel);
    if (panels.WareColumns) {
        PanelWContainer->setVisible(*panels.WareColumns);
        PanelWGContainer->setVisible(*panels.WareColumns);
    }
    if (panels.Calendar)
        pnlCalendar->setVisible(*panels.Calendar);
    if (panels.Left)
        PanelLeft->setVisible(*panels.Left);
    if (gridShown && folioBefore != (AValue == ccftFolio))
        PlaceBigWareWindow();
}

void TMainForm::LayoutLeftPanels()
{
    TSaleScreenWareRules::TLeftState state;
    state.BigWareGridShown = FBigWareWindow && WareGridShown() && FWareGridActive;
    state.BigWareListMode = TBigWareWindowXX::GetWareListMode() == bwmBigWareList;
    IFolioClientHost& host = FolioCX().Host();
    QObject* active = host.ActiveMdiChild();
    state.ActiveIsFolio = active && host.KindOf(active) == IFolioClientHost::ckFolio;
    state.ActiveIsKitchen = active && host.KindOf(active) == IFolioClientHost::ckKitchen;
    state.BothColumnsShown = PanelWGContainer->isVisibleTo(PanelLeft) && PanelWContainer->isVisibleTo(PanelLeft);
    state.Enviroment = Enviroment();
    switch (TSaleScreenWareRules::LeftLayout(state)) {
    case TSaleScreenWareRules::llGroupsOnly:
        PanelWContainer->hide();
        PanelWGContainer->show();
        break;
    case TSaleScreenWareRules::llCalendarOnly:
        PanelWContainer->hide();
        PanelWGContainer->hide();
        pnlCalendar->show();
        break;
    case TSaleScreenWareRules::llBothColumns:
        PanelWGContainer->show();
        PanelWContainer->show();
        break;
    case TSaleScreenWareRules::llUnchanged:
        break;
    }
    PanelWarePlan->setFixedWidth(PanelWContainer->width());
}

void TMainForm::FolioEnvironment()
{
    IFolioClientHost& host = FolioCX().Host();
    const QList<QObject*> children = host.MdiChildren();
    // Other windows step aside while the panels change, folio windows come back.
    for (QObject* child : children)
        if (host.KindOf(child) != IFolioClientHost::ckFolio && host.StateOf(child) != IFolioClientHost::csMinimized)
            host.SetShown(child, false);
    pnlCalendar->hide();
    PanelLeft->show();
    PanelWGContainer->setEnabled(true);
    PanelWGContainer->show();
    const bool payments = TTerminalFX().IsPaymentBarVisible(GetLoginSMX()->Terminal());
    if (payments != PanelPContainerMain->isVisible() || !ActionPanel->isVisible()) {
        PanelPContainerMain->hide();
        ActionPanel->hide();
        PanelPContainerMain->setVisible(payments);
        ActionPanel->show();
    }
    InstallActionPanelResize();
    for (QObject* child : children)
        if (host.KindOf(child) == IFolioClientHost::ckFolio && host.StateOf(child) != IFolioClientHost::csMinimized)
            host.SetShown(child, true);
}

// ---------------------------------------------------------------- pending folio actions

void TMainForm::ActionListUpdate()
{
    QObject* window = ActiveFolioWindow();
    TFolioXX* controller = window ? FolioCX().Host().FolioXXOf(window) : nullptr;
    if (!controller)
        return;
    // The receipt window of a bill or check-out shows on the task bar as its folio.
    const TFolioAction action = controller->FolioMX().FolioAction();
    if ((action == faCheckout || action == faBill) && controller->ReceiptMX())
        controller->ReceiptMX()->BeforeGenerateReceiptGui = [this](TReceiptMX*) { TaskBarUseOwner(); };
    controller->ExecuteFolioAction();
    // A sale checked out is done: the cashier's next Enter starts the next one,
    // whatever button the closed window leaves the keyboard on.
    const auto afterCheckout = [this, action] {
        if (action == faCheckout)
            QTimer::singleShot(0, this, [this] {
                if (!ActiveFolioWindow())
                    GiveKeyboardToTheSale();
            });
    };
    // The action may have closed or replaced the window already.
    if (ActiveFolioWindow() != window) {
        afterCheckout();
        return;
    }
    if (controller->FolioMX().FolioAction() == faClose)
        if (QMdiSubWindow* sub = MdiArea()->activeSubWindow()) {
            sub->close();
            afterCheckout();
        }
}

// ---------------------------------------------------------------- double calendar

void TMainForm::DoubleToggled(bool ADouble)
{
    const int grow = TCalendarPanel::DoubleWidth - TCalendarPanel::SingleWidth;
    QMdiSubWindow* active = MdiArea()->activeSubWindow();
    const QList<QMdiSubWindow*> children = MdiArea()->subWindowList();
    QList<QMdiSubWindow*> hidden;
    for (QMdiSubWindow* child : children)
        if (child->isVisible() && !child->isMinimized()) {
            child->hide();
            hidden << child;
        }
    pnlCalendar->setFixedWidth(ADouble ? TCalendarPanel::DoubleWidth : TCalendarPanel::SingleWidth);
    PanelLeft->setMinimumWidth(std::max(0, PanelLeft->minimumWidth() + (ADouble ? grow : -grow)));
    // The panels take their widths when the layouts run: they run now (an
    // earlier toggle's may still be pending), so whether the active window
    // still fits is judged by the width the left panel has taken.
    for (int pass = 0; pass < 3; ++pass)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    for (QMdiSubWindow* child : hidden)
        child->show();
    if (ADouble && active) {
        const int room = width() - PanelLeft->width() - pnlButtonBar->width();
        const int high = MdiArea()->height() - 10;
        if (room < active->width() || high < active->height())
            active->showMaximized();
    }
}

// ---------------------------------------------------------------- keys

// The controls Tab visits, in order. Only a control that can take the focus is a
// stop: a disabled one would keep the focus where it was.
QList<QWidget*> TMainForm::TabStops() const
{
    QList<QWidget*> stops;
    for (TTopBarButton* button : FTopBarButtons)
        if (button->isVisibleTo(TopBar()) && button->isEnabled())
            stops << button;
    for (TDataSpeedButtonPanel* panel : {DSBPanelWareGroups, DSBPanelWares})
        if (panel->isVisible())
            for (TColorSpeedButton* button : panel->Buttons())
                if (button->isEnabled())
                    stops << button;
    if (PanelWarePlan->isVisible() && PanelWarePlan->isEnabled())
        stops << PanelWarePlan;
    if (QMdiSubWindow* folio = MdiArea()->activeSubWindow())
        stops << folio;
    stops << ShownButtons(PanelPContainerMain) << ShownButtons(ActionPanel) << ShownButtons(pnlButtonBar);
    return stops;
}

void TMainForm::RegainKeyboard()
{
    // A dialog without an owner hands the activation to nobody when it closes,
    // and a cashier without a mouse could not go on. A window that is still
    // named active but is hidden has only not been told yet.
    const auto shown = [](QWidget* AWidget) { return AWidget && AWidget->isVisible(); };
    QWidget* focused = QApplication::focusWidget();
    if (!isVisible() || QApplication::activeModalWidget() || shown(QApplication::activeWindow())
        || (shown(focused) && shown(focused->window())))
        return;
    // The till's own last focus (or one given to it since, e.g. the folio
    // window's for the scanner) gets the keyboard.
    QWidget* target = shown(focusWidget()) && focusWidget()->isEnabled() ? focusWidget() : nullptr;
    if (!target)
        if (QMdiSubWindow* folio = MdiArea()->activeSubWindow(); folio && folio->widget())
            target = folio->widget()->focusWidget() ? folio->widget()->focusWidget() : folio->widget();
    activateWindow();
    if (target)
        target->setFocus(Qt::ActiveWindowFocusReason);
}

void TMainForm::HandBackToFolio(QObject* AFolio)
{
    IFolioClientHost& host = FolioCX().Host();
    if (!AFolio || QApplication::activeModalWidget() || !host.MdiChildren().contains(AFolio)
        || host.KindOf(AFolio) != IFolioClientHost::ckFolio)
        return;
    if (host.ActiveMdiChild() != AFolio)
        host.BringToFront(AFolio);
    // Its own last focus while that is still shown, else its lines: the
    // cashier's digits and Enter are the folio's again.
    auto* window = qobject_cast<QWidget*>(AFolio);
    QWidget* target = window->focusWidget();
    if (!target || !target->isVisible() || !window->isAncestorOf(target)) {
        auto* form = qobject_cast<TFolioCommonForm*>(window);
        auto* lines = form ? qobject_cast<QWidget*>(form->FolioTransactionView) : nullptr;
        target = lines && lines->isVisible() && lines->isEnabled() ? lines : window;
    }
    target->setFocus(Qt::OtherFocusReason);
    if (!QApplication::activeWindow() && isVisible())
        activateWindow();
}

void TMainForm::GiveKeyboardToTheSale()
{
    QWidget* target = nullptr;
    if (QMdiSubWindow* folio = MdiArea()->activeSubWindow(); folio && folio->widget())
        target = folio->widget()->focusWidget() ? folio->widget()->focusWidget() : folio->widget();
    else if (TTopBarButton* sales = TopBarButton(ActionSales); sales && sales->isVisibleTo(this) && sales->isEnabled())
        target = sales;
    else if (DSBPanelWareGroups->isVisibleTo(this) && !DSBPanelWareGroups->Buttons().isEmpty())
        target = DSBPanelWareGroups->Buttons().first();
    if (target)
        target->setFocus(Qt::OtherFocusReason);
}

QObject* TMainForm::FolioForScan()
{
    if (QObject* window = ActiveFolioWindow())
        return window;
    if (!THotelSetupTX::SettingBool(hsAutoOpenSalesFolioOnWareClick, 0)) {
        TDialog::MessageDLGCenter(this, tr("Open a sale before scanning a ware."), mtInformation, TMsgDlgButtons{mbOK});
        return nullptr;
    }
    ActionSales->trigger();
    return ActiveFolioWindow();
}

bool TMainForm::SaleScreenKey(QObject* AWatched, QKeyEvent* AEvent)
{
    auto* widget = static_cast<QWidget*>(AWatched);
    const int key = AEvent->key();
    if (key == Qt::Key_F12 && AEvent->modifiers() == Qt::NoModifier)
        return FormShortCut(key);
    auto* button = qobject_cast<QAbstractButton*>(widget);
    const bool onSaleScreen = button
                              && (TopBar()->isAncestorOf(button) || PanelLeft->isAncestorOf(button)
                                  || PanelPContainerMain->isAncestorOf(button) || ActionPanel->isAncestorOf(button)
                                  || pnlButtonBar->isAncestorOf(button));
    QMdiSubWindow* folio = MdiArea()->activeSubWindow();
    const bool inFolio = folio && (folio == widget || folio->isAncestorOf(widget));
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
        if (!onSaleScreen && !inFolio)
            return false;
        // A window other than a folio's (the open-invoices list, a set-up) keeps
        // its own Tab order, through its buttons to its rows.
        if (inFolio && !qobject_cast<TFolioCommonForm*>(folio->widget()))
            return false;
        // Fields of the folio window keep their own Tab order; from its grids and
        // buttons Tab goes on to the payments.
        if (inFolio
            && (qobject_cast<QLineEdit*>(widget) || qobject_cast<QAbstractSpinBox*>(widget)
                || qobject_cast<QTextEdit*>(widget) || qobject_cast<QPlainTextEdit*>(widget)
                || qobject_cast<QComboBox*>(widget)))
            return false;
        const QList<QWidget*> stops = TabStops();
        if (stops.isEmpty())
            return false;
        int index = stops.indexOf(inFolio ? folio : widget);
        const int step = key == Qt::Key_Backtab ? -1 : 1;
        index = index < 0 ? 0 : (index + step + int(stops.size())) % int(stops.size());
        QWidget* next = stops.at(index);
        if (next == folio) {
            // The folio window's stop is its line grid, where the arrows move the
            // current line; a window without one keeps its own last focus.
            QWidget* inner = folio->widget() && folio->widget()->focusWidget() ? folio->widget()->focusWidget()
                                                                               : folio->widget();
            if (auto* form = qobject_cast<TFolioCommonForm*>(folio->widget()))
                if (auto* lines = qobject_cast<QWidget*>(form->FolioTransactionView);
                    lines && lines->isVisible() && lines->isEnabled())
                    inner = lines;
            (inner ? inner : folio)->setFocus(Qt::TabFocusReason);
        } else {
            ScrollIntoView(next);
            next->setFocus(Qt::TabFocusReason);
        }
        return true;
    }
    // An arrow that cannot move on (the first or last line, or the only one)
    // chooses the line the folio window's lines stand on when none is chosen yet,
    // as a move onto it would.
    if ((key == Qt::Key_Up || key == Qt::Key_Down) && inFolio && AEvent->modifiers() == Qt::NoModifier)
        if (auto* view = qobject_cast<QTableView*>(widget); view && view->model() && view->selectionModel()
                                                            && !view->selectionModel()->hasSelection()
                                                            && view->currentIndex().isValid()) {
            const int row = view->currentIndex().row();
            if ((key == Qt::Key_Up && row == 0) || (key == Qt::Key_Down && row == view->model()->rowCount() - 1)) {
                view->setCurrentIndex(view->currentIndex());
                return true;
            }
        }
    if (!onSaleScreen)
        return false;
    // The close key of the document windows closes the active one from the
    // sale screen's buttons as well, as its Close button does; inside the
    // window its own key does.
    if (AEvent->matches(QKeySequence::Close)) {
        if (!folio || !aliCloseChild->isEnabled())
            return false;
        aliCloseChild->trigger();
        return true;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
        // Enter is the key of the sale's amounts and dialogs, pressed often and
        // fast: it never ends the program, only Space or a click on Exit does.
        if (button == TopBar()->ButtonExit() && key != Qt::Key_Space)
            return true;
        button->click();
        return true;
    }
    const bool topBar = TopBar()->isAncestorOf(button);
    const bool back = topBar ? key == Qt::Key_Left : key == Qt::Key_Up;
    const bool ahead = topBar ? key == Qt::Key_Right : key == Qt::Key_Down;
    if (!back && !ahead)
        return false;
    // Arrows move within the button's own column (or along the top bar).
    QList<QWidget*> line;
    if (topBar) {
        for (TTopBarButton* candidate : FTopBarButtons)
            if (candidate->isVisibleTo(TopBar()))
                line << candidate;
    } else if (auto* panel = qobject_cast<TSpeedButtonPanel*>(button->parentWidget()->parentWidget());
               panel && panel->Buttons().contains(static_cast<TColorSpeedButton*>(button))) {
        for (TColorSpeedButton* candidate : panel->Buttons())
            line << candidate;
    } else if (auto* panel = qobject_cast<TSpeedButtonPanel*>(button->parentWidget());
               panel && panel->Buttons().contains(static_cast<TColorSpeedButton*>(button))) {
        for (TColorSpeedButton* candidate : panel->Buttons())
            line << candidate;
    } else {
        line = ShownButtons(button->parentWidget());
    }
    const int at = int(line.indexOf(button));
    if (at < 0)
        return true;
    // A disabled button cannot take the keyboard: the arrow goes on to the next.
    int to = at + (back ? -1 : 1);
    while (to >= 0 && to < line.size() && !line.at(to)->isEnabled())
        to += back ? -1 : 1;
    if (to < 0 || to >= line.size())
        return true;
    QWidget* next = line.at(to);
    if (topBar
        && (next->x() + next->width() > TopBar()->Panel()->width() - TopBar()->StripLeft()
            || next->x() < -TopBar()->StripLeft()))
        TopBar()->ScrollBy(back ? 1 : -1, false);
    ScrollIntoView(next);
    next->setFocus(Qt::TabFocusReason);
    return true;
}

} // namespace vendrix
