// The main window's idle pass: the central cycle (folio actions, payment buttons,
// the sale converted to an invoice, the one-time start-up, requests of other
// modules, the sign-off), the close update (environment, maximise once, the folio
// controller's events) and the calendar's hand-over to the active child window.
// Every control write is guarded, so an idle pass without changes writes nothing.

#include "cashbox/CashBoxMX.h"
#include "cashbox/cards/CreditCardMX.h"
#include "cashbox/drawer/CashDrawer.h"
#include "folio/controller/PreCharge.h"
#include "cashbox/fiscal/FiscalControlUnit.h"
#include "controls/ui/HolidayCalendar.h"
#include "controls/ui/SpeedButtonPanel.h"
#include "core/Log.h"
#include "core/ModuleRecords.h"
#include "data/DbState.h"
#include "data/XState.h"
#include "forms/FrameCalendardInfo.h"
#include "folio/client/FolioCX.h"
#include "folio/controller/FolioXX.h"
#include "folio/manager/FolioMX.h"
#include "folio/screens/FolioCommonForm.h"
#include "folio/screens/VendrixGuiModule.h"
#include "folio/store/FolioFX.h"
#include "receipts/output/KitchenPrinting.h"
#include "restaurant/ui/TablesForm.h"
#include "receipts/output/ReceiptWCX.h"
#include "frontdesk/ui/MultiPurposeForm.h"
#include "receipts/ui/InvoiceViewForm.h"
#include "recent/RecentlyUsedObjectFX.h"
#include "schema/defs/FoliosDef.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupTX.h"
#include "shell/CalendarPanel.h"
#include "shell/IdleAwareModule.h"
#include "shell/mainwindow/ActionUpdateRules.h"
#include "shell/mainwindow/MainForm.h"
#include "wares/WareFX.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDateEdit>
#include <QMdiArea>
#include <QMouseEvent>
#include <QMdiSubWindow>
#include <QMetaEnum>
#include <QPalette>
#include <QScopeGuard>
#include <QTimer>

namespace vendrix {

namespace {

// Opens the to-do list when the calendar's number of tasks is clicked.
class TTaskCountClick : public QObject {
public:
    TTaskCountClick(TCalendarPanel* ACalendar, QObject* AOwner) : QObject(AOwner), FCalendar(ACalendar) {}

protected:
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override
    {
        if (AEvent->type() == QEvent::MouseButtonRelease
            && static_cast<QMouseEvent*>(AEvent)->button() == Qt::LeftButton) {
            FCalendar->lblFollowUpsClick();
            return true;
        }
        return QObject::eventFilter(AWatched, AEvent);
    }

private:
    TCalendarPanel* FCalendar;
};

// Often enough that the buttons seem to follow the folio at once.
constexpr int kActionUpdateIntervalMs = 200;

QStringList ClassChain(const QObject* AObject)
{
    QStringList chain;
    for (const QMetaObject* meta = AObject->metaObject(); meta; meta = meta->superClass())
        chain << ClassNameKey(meta);
    return chain;
}

void SetEnabledGuarded(QAction* AAction, bool AValue)
{
    if (AAction)
        TControlWrites::SetIfDiffers(AAction->isEnabled(), AValue, [AAction](bool v) { AAction->setEnabled(v); });
}

void SetEnabledGuarded(QWidget* AWidget, bool AValue)
{
    if (AWidget)
        TControlWrites::SetIfDiffers(AWidget->isEnabled(), AValue, [AWidget](bool v) { AWidget->setEnabled(v); });
}

} // namespace

void TMainForm::BuildActionUpdate()
{
    aliMainForm = FollowLanguage(new QAction(this), "vendrix::TMainForm", QT_TR_NOOP("Vendrix Main Form"));
    aliMainForm->setObjectName(QStringLiteral("aliMainForm"));
    aliCloseChild = FollowLanguage(new QAction(this), "vendrix::TMainForm", QT_TR_NOOP("Close"));
    aliCloseChild->setObjectName(QStringLiteral("aliCloseChild"));
    aliCloseChild->setEnabled(false);
    connect(aliCloseChild, &QAction::triggered, this, &TMainForm::aliCloseChildExecute);
    aliCalendar = new QAction(this);
    aliCalendar->setObjectName(QStringLiteral("aliCalendar"));
    connect(aliCalendar, &QAction::triggered, this, &TMainForm::aliCalendarExecute);
    connect(pnlCalendar, &TCalendarPanel::CalendarAction, aliCalendar, &QAction::trigger);
    FrameCalendardInfo = new TFrameCalendardInfo(pnlCalendar);
    FrameCalendardInfo->setObjectName(QStringLiteral("FrameCalendardInfo"));
    pnlCalendar->SetFrameCalendardInfo(FrameCalendardInfo);
    // A click on the number of tasks opens the to-do list.
    FrameCalendardInfo->LayoutGroupTasks->installEventFilter(new TTaskCountClick(pnlCalendar, FrameCalendardInfo));
    UpdateCalendarInfo(pnlCalendar->MonthCalendar1);
    addActions({aliMainForm, aliCloseChild, aliCalendar});

    ActionUpdateTimer = new QTimer(this);
    ActionUpdateTimer->setObjectName(QStringLiteral("ActionUpdateTimer"));
    ActionUpdateTimer->setInterval(kActionUpdateIntervalMs);
    connect(ActionUpdateTimer, &QTimer::timeout, this, &TMainForm::ActionUpdateIdlePass);
    ActionUpdateTimer->start();
}

void TMainForm::ActionUpdateIdlePass()
{
    aliMainFormUpdate();
    FolioActionsUpdate();
    aliCloseChildUpdate();
    SystemActionsUpdate();
    // A folio's pending bill, check-out or close runs last, once the controls show
    // that it is pending and its payment and lock allow; without it a paid sale
    // stayed open with its bill never made.
    ActionListUpdate();
    RunCheckoutAfterBill();
}

QWidget* TMainForm::ActiveChild() const
{
    const QMdiSubWindow* sub = MdiArea() ? MdiArea()->activeSubWindow() : nullptr;
    return sub ? sub->widget() : nullptr;
}

bool TMainForm::IsAutoSignOffDue() const
{
    TLoginSMX* login = GetLoginSMX();
    return login->SignedIn()
           && TActionUpdateRules::IsAutoSignOffDue(login->SignOffTimeOut(), TIdleAwareModule::SecondsIdle());
}

void TMainForm::aliMainFormUpdate()
{
    QWidget* child = ActiveChild();
    auto* folioForm = qobject_cast<TFolioCommonForm*>(child);
    if (TFolioXX* controller = folioForm ? folioForm->FolioXX() : nullptr) {
        TFolioMX& manager = controller->FolioMX();
        TFolioFX& folio = manager.Folio();
        const bool hasAddress = folio.HasClient() && folio.Client().Active()
                                && folio.Client().FieldByName(TFoliosDef::ReservationAddressNumber()).toInt() > 0;
        if (manager.FolioType() == ftSales && hasAddress) {
            // The sale got a reservation address: it goes on as the address's invoice.
            const int folioNumber = manager.FolioId();
            if (QMdiSubWindow* sub = MdiArea()->activeSubWindow())
                sub->close();
            FolioCX().OpenFolioParam(QStringLiteral("Sale2InvoiceConvert"), ftInvoice, 0, -1, folioNumber, 0, 0, false,
                                     false);
        } else {
            {
                const TQuietFolioChecks quiet(manager, folioForm->StatusCodeHandler());
                UpdateFolioActions(controller);
            }
            if (manager.FolioAction() == faNone)
                EnableWarePanels(true);
        }
    } else {
        QWidget* payments = PanelPContainerMain;
        if (payments && payments->isVisible() && payments->isEnabled())
            UpdatePaymentButtons(nullptr);
        EnableWarePanels(true);
        // The tables overview or the rooms list in front pre-charges the reservations
        // selected in it; an empty list, or any other window in front, has none.
        if (ActionPreCharge && ActionPreCharge->isVisible()) {
            bool offered = qobject_cast<TTablesForm*>(child) != nullptr;
            if (auto* rooms = qobject_cast<TformMultiPurposeVendrix*>(child))
                offered = !rooms->SelectedNodes().isEmpty();
            SetEnabledGuarded(ActionPreCharge, offered);
        }
    }
    // After a currency payment the column turns back to the payment buttons.
    if (FSwitchPaymentPanels)
        PanelcurrenciesClick();

    FirstUpdateAfterLogin();
    DoHandleCom();
    // The maker's support login sees the status bar's figures as they change.
    if (TLoginSMX* login = GetLoginSMX(); login->SignedIn() && login->IsMasterLogin())
        RefreshStatusBar();

    auto* loginDialog = findChild<QWidget*>(QStringLiteral("FormLogin"));
    if (!(loginDialog && loginDialog->isVisible()) && IsAutoSignOffDue())
        GetLoginSMX()->Logout(false, true);
}

void TMainForm::UpdateFolioActions(TFolioXX* AFolioXX)
{
    if (!AFolioXX)
        return;
    TFolioMX& manager = AFolioXX->FolioMX();
    if (auto* multiply = findChild<QAbstractButton*>(QStringLiteral("dxBarLargeButtonMultiply")))
        AFolioXX->Multiple = multiply->isChecked();
    // The charges follow whether the folio takes postings now; asked only while
    // one of them is shown.
    const bool chargesShown = (aliFolioChargeProduct && aliFolioChargeProduct->isVisible())
                              || (aliFolioChargeHeat && aliFolioChargeHeat->isVisible())
                              || (aliFolioChargePower && aliFolioChargePower->isVisible());
    if (chargesShown) {
        TLoginSMX* login = GetLoginSMX();
        const bool posting = login->SignedIn() && manager.CanPost(login->HotelCustomerNumber(), true);
        for (QAction* charge : {aliFolioChargeProduct, aliFolioChargeHeat})
            if (charge && charge->isVisible())
                SetEnabledGuarded(charge, posting);
        if (aliFolioChargePower && aliFolioChargePower->isVisible())
            SetEnabledGuarded(aliFolioChargePower, posting && manager.RoomNumber() > 0);
    }
    UpdateCustomerMenu(AFolioXX);
    QWidget* payments = PanelPContainerMain;
    if (payments && payments->isVisible() && manager.FolioActionOngoing() != faPayment) {
        SetEnabledGuarded(payments, true);
        UpdatePaymentButtons(AFolioXX);
    }
    const TFolioType type = manager.FolioType();
    SetEnabledGuarded(aliInvoiceSpecified, type == ftInvoice || type == ftRoom || type == ftHall);
    // A pre-charge charges a reservation's stay: only a folio of a reservation has one.
    if (ActionPreCharge && ActionPreCharge->isVisible())
        SetEnabledGuarded(ActionPreCharge, manager.LoadedReferenceNumber() > 0);
    // Only a folio that sends to a kitchen has a kitchen order; one is running
    // while its manager holds an action.
    TKitchenPrinting* kitchen = WireKitchen(AFolioXX);
    if (ActionKitchen && ActionKitchen->isVisible())
        SetEnabledGuarded(ActionKitchen, kitchen && kitchen->ActionKi == faNone);
}

void TMainForm::UpdatePaymentButtons(TFolioXX* AFolioXX)
{
    TLoginSMX* login = GetLoginSMX();
    if (!login->SignedIn())
        return;
    TWareFX* paymentList = &TWareFX::DepartmentPaymentList();
    if (!paymentList->Active())
        return;
    auto* buttonPanel = findChild<QWidget*>(QStringLiteral("dsbPanelPaymentList"));
    if (!buttonPanel)
        return;
    const bool onList = qobject_cast<TInvoiceViewForm*>(ActiveChild()) != nullptr;
    TYesNo drawer = ynYes;
    TSetOfPaymentTypes types;
    if (!onList) {
        // The folio controller says first whether anything changed at all.
        if (!TFolioXX::IsUpdateCheckPossible(drawer, AFolioXX,
                                             TCashDrawer::Existing() && TCashDrawer::Existing()->OnStateChange))
            return;
        if (!TFolioXX::PaymentEnabledUpdateNeeded(AFolioXX, drawer, types))
            return;
    }
    const QList<int> excluded = TCreditCardMX::UnboundWareNumbers();
    const QList<QAbstractButton*> buttons = buttonPanel->findChildren<QAbstractButton*>(QString(),
                                                                                        Qt::FindDirectChildrenOnly);
    bool colourChanged = false;
    int index = 0;
    for (paymentList->First(); !paymentList->Eof() && index < buttons.size(); paymentList->Next(), ++index) {
        const int ware = paymentList->Properties().WareNumber();
        const auto type = static_cast<TPaymentType>(paymentList->Properties().Payment());
        const bool allowed = TActionUpdateRules::PaymentAllowed(ware, type, excluded, drawer);
        bool enabled = true;
        if (onList)
            enabled = TActionUpdateRules::ListPaymentEnabled(type, !allowed, drawer);
        else if (AFolioXX)
            enabled = allowed && TFolioMX::GetPaymentEnabledStatus(&AFolioXX->FolioMX(), ware, type, types);
        QAbstractButton* button = buttons.at(index);
        const QColor colour = QApplication::palette().color(enabled ? QPalette::WindowText : QPalette::PlaceholderText);
        QPalette palette = button->palette();
        colourChanged |= TControlWrites::SetIfDiffers(palette.color(QPalette::ButtonText), colour,
                                                      [&](const QColor& c) {
                                                          palette.setColor(QPalette::ButtonText, c);
                                                          button->setPalette(palette);
                                                      });
    }
    // The folio manager's payment buttons now show a list's payments.
    if (colourChanged && onList) {
        TFolioMX::PaymentButtonSet() = TActionUpdateRules::ListPaymentTypes();
        TFolioMX::PaymentButtonFolio() = 0;
    }
}

void TMainForm::EnableWarePanels(bool AValue)
{
    // A bill or check-out turns the ware columns off around the buttons; they
    // come back with them, or the till took no ware after its first bill.
    SetEnabledGuarded(PanelWGContainer, AValue);
    SetEnabledGuarded(PanelWContainer, AValue);
    SetEnabledGuarded(DSBPanelWares, AValue);
    SetEnabledGuarded(findChild<QWidget*>(QStringLiteral("FBigWareWindow")), AValue);
}

void TMainForm::FirstUpdateAfterLogin()
{
    TLoginSMX* login = GetLoginSMX();
    if (!login->SignedIn())
        return;
    if (!FFirstUpdateDone) {
        FFirstUpdateDone = true;
        // Every bill a folio window writes goes out through the login's receipt
        // writer.
        if (!FolioCX().OnReceiptWrite)
            FolioCX().OnReceiptWrite = ReceiptWriteHandler();
        ShowCardTools();
        // The task bar in the till's colours, with the till button font.
        TVendrixGuiModule* gui = GuiModule();
        const QFont* font = gui && gui->BtnFontVendrix() ? &gui->BtnFontVendrix()->Font : nullptr;
        SetupTaskBar(TaskBar, font);
        RecoverFolios();
    }
}

void TMainForm::RecoverFolios()
{
    TLoginSMX* login = GetLoginSMX();
    if (!login->SignedIn() || !THotelSetupTX::SettingBool(hsRecoverFolio, login->HotelCustomerNumber()))
        return;
    QList<int> folios;
    {
        TRecentlyUsedObjectFX recovery;
        recovery.SelectRecovery(login->UserIDNumber());
        recovery.Open();
        if (!recovery.IsEmpty()) {
            TXStateGuard unit(QStringLiteral("Recover"));
            const QDateTime stamp(THotelSetupTX::SystemDateGet(), QTime::currentTime());
            for (recovery.First(); !recovery.Eof(); recovery.Next()) {
                const int folio = recovery.FieldByName(QStringLiteral("FolioNumber")).toInt();
                folios << folio;
                TRecentlyUsedObjectFX::Update(unit.State(), recentFolio, stamp, login->UserIDNumber(), 0, folio,
                                              QString());
            }
            unit.Commit();
        }
    }
    for (const int folio : folios) {
        if (folio < 1)
            continue;
        const std::unique_ptr<TFolioFX> typed = TFolioFX::GetFolioWithType(folio);
        if (typed->IsEmpty())
            continue;
        const auto type = static_cast<TFolioType>(typed->FieldByName(QStringLiteral("FolioType")).toInt());
        FolioCX().OpenFolioParam(QStringLiteral("Recover"), type, 0, 0, folio, 0, 0, false, false);
    }
}

void TMainForm::DoHandleCom()
{
    TLoginSMX* login = GetLoginSMX();
    const bool fiscal = [login] {
        if (!login->SignedIn())
            return false;
        IFiscalControlUnit* unit = TFiscalDLL::GetFCU(login->HotelCustomerNumber());
        return unit && unit->SystemExists();
    }();
    switch (TActionUpdateRules::ComDecision(CommunicationRecord() != nullptr, login->SignedIn(), fiscal,
                                            login->SignedIn() ? login->CashBox() : 0,
                                            TCashBoxMX::Shared().ResponseSuccessFCU())) {
    case TActionUpdateRules::cdNothing:
    case TActionUpdateRules::cdKeep:
        return;
    case TActionUpdateRules::cdAskSignIn:
        login->Logout(false, true);
        return;
    case TActionUpdateRules::cdTake:
        break;
    }
    const std::unique_ptr<TCommunicationRecord> record = TakeCommunicationRecord();
    const QString method = ClassName() + QStringLiteral(".DoHandleCom");
    Log().Add(letInfo, method,
              QStringLiteral("Action;ReferenceNumber;GuestNumber;CashBoxId=%1;%2;%3;%4")
                  .arg(CommunicationActionName(record->Action))
                  .arg(record->ReferenceNumber)
                  .arg(record->GuestNumber)
                  .arg(login->CashBox()));
    switch (record->Action) {
    case caOpenFolioInvoice:
        FolioCX().OpenFolioParam(QStringLiteral("ComOpenInvoiceEvent"), ftInvoice, 0, 0, record->ReferenceNumber, 0, 0,
                                 false, true);
        break;
    case caOpenFolio:
        FolioCX().OpenFolioParam(QStringLiteral("ComOpenFolioEvent"), ftRoom, record->ReferenceNumber,
                                 record->GuestNumber, 0, 0, 0, false, true);
        break;
    case caPostStay: {
        // The stay is pre-charged and committed first, in the charge's own unit
        // (the dialog is shown with none open); a failed pre-charge rolls back and
        // opens no folio.
        {
            TXStateGuard unit(ClassName() + QStringLiteral(".DoHandleComAfterLoginCompleted Precharge"), false, false);
            TCheckoutOptions leave = coNotDefined;
            TCheckoutOptions pay = coNotDefined;
            try {
                TPreCharge::PreChargeReservation(record->ReferenceNumber, record->GuestNumber, unit.State(), leave, pay,
                                                 ufaPreCharge);
            } catch (const std::exception& e) {
                unit.Rollback();
                Log().Add(letError, method, QString::fromUtf8(e.what()));
                return;
            }
            unit.Commit();
        }
        FolioCX().OpenFolioParam(QStringLiteral("ComPostStayEvent"), ftRoom, record->ReferenceNumber,
                                 record->GuestNumber, 0, 0, 0, false, true);
        break;
    }
    default:
        break;
    }
}

void TMainForm::MaximizeOnce(QWidget* AChild)
{
    if (AChild == FFormMaximizeOnce)
        return;
    // Remembered first: a failed maximise is not tried again at every pass.
    FFormMaximizeOnce = AChild;
    if (!AChild)
        return;
    for (QMdiSubWindow* sub : MdiArea()->subWindowList())
        if (sub->widget() != AChild)
            sub->hide();
    Maximize(AChild);
    if (QWidget* frame = AChild->parentWidget())
        frame->show();
    TControlWrites::Note();
}

void TMainForm::aliCloseChildUpdate()
{
    QWidget* child = ActiveChild();
    auto* folioForm = qobject_cast<TFolioCommonForm*>(child);
    if (TFolioXX* controller = folioForm ? folioForm->FolioXX() : nullptr) {
        TFolioMX& manager = controller->FolioMX();
        SetEnabledGuarded(aliCloseChild, manager.FolioActionOngoing() != faPayment
                                             && manager.FolioAction() != faCheckout && manager.FolioAction() != faBill);
        TControlWrites::SetIfDiffers(Enviroment(), ccftFolio, [this](TChosenChildFormType v) { SetEnviroment(v); });
        // However the folio came to the front (a task it already had, the table
        // or room it already showed), it is worked with its bars.
        if (ActionPanel && !ActionPanel->isVisible()) {
            FolioEnvironment();
            TControlWrites::Note();
        }
        if (!controller->OnReceiptWrite)
            controller->OnReceiptWrite = ReceiptWriteHandler();
        return;
    }
    if (child) {
        SetEnabledGuarded(aliCloseChild, true);
        SetEnabledGuarded(findChild<QAction*>(QStringLiteral("ActionKitchen")), false);
        const TActionUpdateRules::TChildEnvironment e = TActionUpdateRules::ChildEnvironment(ClassChain(child),
                                                                                             Enviroment());
        if (e.Changed) {
            SetEnviroment(e.Enviroment);
            TControlWrites::Note();
        }
        if (e.MaximizeOnce)
            MaximizeOnce(child);
        // The invoice lists and search windows show a period.
        if (THolidayCalendar* calendar = pnlCalendar->MonthCalendar1)
            TControlWrites::SetIfDiffers(calendar->MultiSelect(), true,
                                         [this, calendar](bool v) { SetCalendarMultiSelect(calendar, v); });
        return;
    }
    const QList<QMdiSubWindow*> children = MdiArea()->subWindowList();
    if (!children.isEmpty()) {
        // While a window outside the document area is the active one (a bill's
        // approval window) no child is active, yet the one in front stays the
        // cashier's: it is not replaced by another.
        if (QMdiSubWindow* current = MdiArea()->currentSubWindow(); current && current->isVisible())
            return;
        // A window the folio environment set aside comes back when it is the one left.
        if (children.first()->isHidden())
            children.first()->show();
        MdiArea()->setActiveSubWindow(children.first());
        TControlWrites::Note();
        return;
    }
    SetEnabledGuarded(findChild<QAction*>(QStringLiteral("ActionKitchen")), false);
    SetEnabledGuarded(aliCloseChild, false);
    TControlWrites::SetIfDiffers(Enviroment(), ccftNone, [this](TChosenChildFormType v) { SetEnviroment(v); });
    if (ActionPanel && ActionPanel->isVisible()) {
        ActionPanel->hide();
        TControlWrites::Note();
    }
}

void TMainForm::aliCloseChildExecute()
{
    FFormMaximizeOnce = nullptr;
    TLoginSMX* login = GetLoginSMX();
    if (!login->SignedIn())
        login->Logout(false, true);
    QWidget* child = ActiveChild();
    if (!login->SignedIn() || !child)
        return;
    QWidget* system = pnlSystemOwner;
    if (system)
        system->setEnabled(false);
    const auto enableSystem = qScopeGuard([system] {
        if (system)
            system->setEnabled(true);
    });
    // A bill asked for and not begun is left to the close, which writes it first.
    if (auto* folioForm = qobject_cast<TFolioCommonForm*>(child);
        folioForm && folioForm->FolioXX() && folioForm->FolioXX()->FolioMX().FolioAction() != faBill)
        folioForm->FolioXX()->FolioMX().SetFolioAction(faClose);
    if (QMdiSubWindow* sub = MdiArea()->activeSubWindow())
        sub->close();
    if (THotelSetupTX::SettingBool(hsAutoLoginOnClose, login->HotelCustomerNumber()))
        login->Logout(false, true);
}

void TMainForm::aliCalendarExecute()
{
    THolidayCalendar* calendar = pnlCalendar->MonthCalendar1;
    if (!calendar)
        return;
    UpdateCalendarInfo(calendar);
    const QDate from = calendar->Date();
    const QDate to = calendar->MultiSelect() && calendar->EndDate().isValid() ? calendar->EndDate() : from;
    if (pnlCalendar->dtpFrom->date() != from)
        pnlCalendar->dtpFrom->setDate(from);
    if (pnlCalendar->dtpTo->date() != to)
        pnlCalendar->dtpTo->setDate(to);
    ReloadTablesForm();
    // A report window takes the calendar's day or period.
    if (QWidget* child = ActiveChild(); child && child->metaObject()->indexOfMethod("SetPeriod(QDate,QDate)") >= 0)
        QMetaObject::invokeMethod(child, "SetPeriod", Q_ARG(QDate, from), Q_ARG(QDate, to));
    if (auto* list = qobject_cast<TInvoiceViewForm*>(ActiveChild())) {
        list->XX().ShowStartDate = QDateTime(from, QTime());
        list->XX().ShowEndDate = QDateTime(to, QTime());
        if (auto* dateFilter = list->findChild<QAbstractButton*>(QStringLiteral("sbDate")))
            dateFilter->setChecked(true);
        list->LoadData();
    }
    if (auto* rooms = qobject_cast<TformMultiPurposeVendrix*>(ActiveChild())) {
        rooms->SetShowEndDate(to);
        rooms->SetShowDate(from);
    }
    calendar->SetPeriod(from, to);
}

void TMainForm::UpdateCalendarInfo(THolidayCalendar* ACalendar)
{
    if (!ACalendar || !FrameCalendardInfo)
        return;
    const QDate date = ACalendar->Date();
    if (FrameCalendardInfo->Date() != date)
        FrameCalendardInfo->SetDate(date);
    QString holiday;
    try {
        holiday = ACalendar->GetHelligDagName(date);
        if (holiday == ACalendar->SundayStr() || holiday == QLatin1String("Sunday"))
            holiday.clear();
    } catch (const std::exception&) {
        // A calendar without its holiday tables names no holiday.
        holiday.clear();
    }
    if (FrameCalendardInfo->HolidayName() != holiday)
        FrameCalendardInfo->SetHolidayName(holiday);
}

} // namespace vendrix
