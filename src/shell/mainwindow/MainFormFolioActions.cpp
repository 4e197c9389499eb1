// The main window's actions on the active folio window: the bill and check-out
// runs (the folio manager's FolioAction drives them; the payment and the folio
// controller finish them), the batch check-out of a list window, the print type of
// the next bill print, bill cancel, the correction-only menu, the marks and the
// folio housekeeping commands. The decisions are FolioActionRules'.

#include "controls/ui/SpeedButtonPanel.h"
#include "core/Dialog.h"
#include "core/Log.h"
#include "core/platform/ModuleComCL.h"
#include "core/ui/FormRegistry.h"
#include "customers/addresses/AddressML.h"
#include "customers/addresses/ReservationAddressFX.h"
#include "folio/client/FolioCX.h"
#include "folio/controller/FolioXX.h"
#include "folio/manager/FolioMX.h"
#include "folio/screens/FolioBaseForm.h"
#include "folio/screens/FolioCommonForm.h"
#include "folio/screens/FolioWindow.h"
#include "folio/store/FolioFX.h"
#include "folio/store/TransactionFX.h"
#include "products/PostProductFX.h"
#include "products/ui/PostProductForm.h"
#include "receipts/OutputReceipt.h"
#include "receipts/ReceiptMX.h"
#include "frontdesk/ui/MultiPurposeForm.h"
#include "receipts/ui/InvoiceViewForm.h"
#include "session/LoginSMX.h"
#include "session/output/OutputRuleClientMX.h"
#include "settings/HotelSetupMX.h"
#include "settings/HotelSetupTX.h"
#include "shell/mainwindow/FolioActionRules.h"
#include "shell/mainwindow/MainForm.h"
#include "shell/TopBar.h"
#include "wares/DepartmentFX.h"
#include "wares/PaymentData.h"
#include "wares/WareFX.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScopeGuard>
#include <optional>

namespace vendrix {

namespace {

using R = TFolioActionRules;

// Till functions whose levels the folio manager caches.
constexpr int kFnBillReprint = 15;
// These numbers are the keys handed to TFolioMX::TillAccess. Four of them, reprint, copy, pre-bill
// and statement, are read together in aBillPrintUpdate and decide which print type buttons are
// offered.
constexpr int kFnBillCopy = 16;
constexpr int kFnPreBill = 17;
constexpr int kFnStatement = 18;
// Check-out has three levels: this one for the folio window, and the two batch levels below for a
// list window. CanCheckout passes all three to the rules together with the kind of window in
// front.
constexpr int kFnCheckout = 20;
constexpr int kFnDeleteTransaction = 28;
constexpr int kFnCheckoutBatch = 31;
constexpr int kFnCheckoutOwnerBatch = 32;
constexpr int kFnDiscount = 33;

// The process-wide set of folio types whose bills print only on a correction; the
// department's set replaces it at each login.
TFolioTypeSet& CorrectionRuleSet()
{
    // A function-local static is built on first use, so the set exists however early it is asked
    // for. It is returned by reference because callers assign the whole set through it.
    static TFolioTypeSet set;
    return set;
}

// Accepts null, so callers can pass the result of a findChild that found nothing. The update
// methods call this again and again; an action already in the wanted state is left untouched.
void SetEnabledIfDifferent(QAction* AAction, bool AEnabled)
{
    if (AAction && AAction->isEnabled() != AEnabled)
        AAction->setEnabled(AEnabled);
}

// Asks without prompting, unlike EnsureSignedIn, and is therefore the one for update methods. No
// login object counts as nobody signed in.
bool SignedIn()
{
    TLoginSMX* login = GetLoginSMX();
    return login && login->SignedIn();
}

// Asks for a sign-in when nobody is signed in; whether somebody is now.
bool EnsureSignedIn()
{
    // The state is read again after the prompt rather than assumed, so a sign-in that was
    // abandoned gives false and the caller stops.
    TLoginSMX* login = GetLoginSMX();
    if (!login)
        return false;
    if (!login->SignedIn())
        login->Logout(false, true);
    return login->SignedIn();
}

// Decides whether CanCheckout sees a batch list in front. The second class is recognised by the
// end of its class name, so the namespace in front of the name does not matter, but a class
// derived from it under another name would not match.
bool IsListWindow(QObject* AChild)
{
    if (!AChild)
        return false;
    const QString name = QString::fromLatin1(AChild->metaObject()->className());
    return qobject_cast<TInvoiceViewForm*>(AChild) || name.endsWith(QLatin1String("TformMultiPurposeVendrix"));
}

// Works on the object names given in BuildFolioActions, so renaming an action there changes its
// print type here. A name not listed falls through to the pre-bill, which is how aliBillPre gets
// its type.
TBillPrintType ActionPrintType(const QString& AName)
{
    if (AName == QLatin1String("aliBillReprint"))
        return bptReprint;
    if (AName == QLatin1String("aliBillCopy"))
        return bptCopy;
    if (AName == QLatin1String("aliStatement"))
        return bptStatement;
    return bptPreBill;
}

} // namespace

// ---------------------------------------------------------------- making the actions

void TMainForm::BuildFolioActions()
{
    // The field is taken by reference, so it is filled before anything is connected to it. The
    // object name matters as much as the pointer: findChild and ActionPrintType go by it. The main
    // window is the parent and deletes the action.
    const auto make = [this](QAction*& AField, const char* AName, const char* ACaption) {
        AField = FollowLanguage(new QAction(this), "vendrix::TMainForm", ACaption);
        AField->setObjectName(QString::fromLatin1(AName));
        return AField;
    };
    make(aliBill, "aliBill", QT_TR_NOOP("     Bill      "));
    aliBill->setToolTip(tr("Make Bill"));
    make(aliCheckout, "aliCheckout", QT_TR_NOOP("Checkout (Batch)"));
    // The handler receives the action that was pressed, because it greys that one while it works.
    // The top bar's twin passes itself in the same way.
    connect(aliBill, &QAction::triggered, this, [this] { ActionBillExecute(aliBill); });
    connect(aliCheckout, &QAction::triggered, this, [this] { ActionCheckoutExecute(aliCheckout); });
    // The top bar's actions of the same names share the handlers.
    if (auto* bill = findChild<QAction*>(QStringLiteral("ActionBill")))
        connect(bill, &QAction::triggered, this, [this, bill] { ActionBillExecute(bill); });
    // findChild sees what exists at this moment, so the top bar has to be built before this method
    // runs. If its action is not there, nothing is connected and nothing fails.
    if (auto* checkout = findChild<QAction*>(QStringLiteral("ActionCheckout")))
        connect(checkout, &QAction::triggered, this, [this, checkout] { ActionCheckoutExecute(checkout); });

    // The print type of the next bill print: one lowered button at most.
    for (QAction** field : {&aliBillReprint, &aliBillCopy, &aliStatement, &aliBillPre}) {
        // The loop goes over the addresses of the fields because the actions do not exist yet; the
        // address tells which field is being filled and so which name and caption belong to it.
        const char* name = field == &aliBillReprint ? "aliBillReprint"
                           : field == &aliBillCopy  ? "aliBillCopy"
                           : field == &aliStatement ? "aliStatement"
                                                    : "aliBillPre";
        const char* caption = field == &aliBillReprint ? QT_TR_NOOP("Reprint")
                              : field == &aliBillCopy  ? QT_TR_NOOP("Bill Copy")
                              : field == &aliStatement ? QT_TR_NOOP("State")
                                                       : QT_TR_NOOP("Prebill");
        QAction* action = make(*field, name, caption);
        // Qt flips a checkable action on the click itself, before triggered is sent. SetPrintType
        // therefore ends in aBillPrintUpdate, which puts the four checks back in line with the
        // receipt's real print type.
        action->setCheckable(true);
        connect(action, &QAction::triggered, this,
                [this, action] { SetPrintType(action, ActionPrintType(action->objectName())); });
    }
    make(aliBillCancel, "aliBillCancel", QT_TR_NOOP("Cancel"));
    // The folio window is looked up when the action is triggered, not when it is connected. With
    // no folio in front the press does nothing; most handlers below follow the same pattern.
    connect(aliBillCancel, &QAction::triggered, this, [this] {
        if (TFolioCommonForm* window = ActiveFolioForm())
            FolioCX().CancelBill(window);
    });

    // Bills printed only on a correction, per folio type; nothing is stored.
    miBillPrintCorrectionRule = new QMenu(this);
    miBillPrintCorrectionRule->setObjectName(QStringLiteral("miBillPrintCorrectionRule"));
    FollowLanguage(miBillPrintCorrectionRule->menuAction(), "vendrix::TMainForm",
                   QT_TR_NOOP("Print Bill On Correction Only Rule"));
    const struct {
        const char* Caption;
        TFolioType Type;
    } rules[] = {{QT_TR_NOOP("Sales"), ftSales},
                 {QT_TR_NOOP("Invoices"), ftInvoice},
                 {QT_TR_NOOP("Reservations"), ftRoom},
                 {QT_TR_NOOP("Tables"), ftTable}};
    for (const auto& rule : rules) {
        QAction* item = FollowLanguage(miBillPrintCorrectionRule->addAction(QString()), "vendrix::TMainForm",
                                       rule.Caption);
        item->setObjectName(QStringLiteral("miBillPrintCorrectionRule%1").arg(int(rule.Type)));
        item->setCheckable(true);
        // The folio type travels as a number in this property; the toggle and the aboutToShow
        // handler both turn it back into a member of the set.
        item->setProperty("Tag", int(rule.Type));
        connect(item, &QAction::triggered, this, [item] {
            // Changes the set and passes it to the receipts directly instead of through
            // SetBillPrintCorrectionRuleSet. That setter hides the menu for an empty set, so
            // unticking the last type would take the menu away from the user.
            CorrectionRuleSet() = R::ToggleCorrectionOnly(CorrectionRuleSet(), item->property("Tag").toInt());
            TReceiptMX::SetBillCorrectionRuleSet(CorrectionRuleSet());
        });
    }
    // The ticks are set from the shared set each time the menu opens, since the setter can replace
    // the set without touching the items.
    connect(miBillPrintCorrectionRule, &QMenu::aboutToShow, this, [this] {
        for (QAction* item : miBillPrintCorrectionRule->actions())
            item->setChecked(CorrectionRuleSet().Contains(TFolioType(item->property("Tag").toInt())));
    });

    make(aliInvoiceSpecified, "aliInvoiceSpecified", QT_TR_NOOP("Invoice Spec"));
    aliInvoiceSpecified->setToolTip(tr("EU required specifikation to the bill (On Invoices and reservations)"));
    aliInvoiceSpecified->setCheckable(true);
    // The argument is the state after the click and is written straight to the folio.
    // FolioActionsUpdate reads it back from the folio in front, so the tick follows when another
    // folio is activated.
    connect(aliInvoiceSpecified, &QAction::triggered, this, [this](bool checked) {
        if (TFolioCommonForm* window = ActiveFolioForm())
            window->FolioXX()->FolioMX().Folio().SetInvoiceSpecified(checked);
    });
    make(aliEarlyPay, "aliEarlyPay", QT_TR_NOOP("Early-Pay/Out"));
    // Early check-out exists on TMDIfolio alone. The cast gives null for another kind of folio
    // window and for no window, and the press is then ignored.
    connect(aliEarlyPay, &QAction::triggered, this, [this] {
        if (auto* folio = qobject_cast<TMDIfolio*>(ActiveFolioForm()))
            folio->EarlyCheckOut();
    });
    make(aliCreditCityTax, "aliCreditCityTax", QT_TR_NOOP("Credit CityTax"));
    connect(aliCreditCityTax, &QAction::triggered, this, [this] {
        if (TFolioCommonForm* window = ActiveFolioForm())
            window->FolioXX()->CityTaxCredit();
    });
    make(aliMove2Room, "aliMove2Room", QT_TR_NOOP("Move"));
    connect(aliMove2Room, &QAction::triggered, this, [this] {
        TFolioCommonForm* window = ActiveFolioForm();
        if (!window)
            return;
        // No line chosen moves them all; the move is entered like a transfer payment.
        auto* grid = qobject_cast<TFolioBaseForm*>(window);
        // A grid window hands over the grid the selection is in, any other folio window its
        // transaction view. The same object is later recorded as the form of the transaction.
        QObject* source = grid ? static_cast<QObject*>(grid->SelectedGrid()) : window->FolioTransactionView;
        // This has to come before GetSelectedProperties, which collects the chosen lines: marking
        // everything afterwards would leave the move with an empty selection.
        if (window->SelectedCount() == 0)
            window->SetSelectAllGridNotes(true);
        window->GetSelectedProperties(source, tmMove);
        TFolioXX* controller = window->FolioXX();
        // This is the manager's own payment record, not a copy, and CreatePaymentBeforeReceipt
        // uses the same one. It is cleared before being filled, since clearing later would lose
        // the transfer type and the ware number.
        TPaymentData& payment = controller->FolioMX().PaymentDataFolio();
        payment.Clear();
        payment.PaymentType = ptTransfer;
        payment.Text = QStringLiteral("Move");
        payment.Ware.AllowZeroPrice = true;
        payment.FormOfTransaction = source ? source : window;
        // The move is posted as the department's transfer payment.
        TWareFX& list = controller->FolioMX().DepartmentPaymentList ? *controller->FolioMX().DepartmentPaymentList
                                                                    : TWareFX::SharedPayment();
        // The list may not have been read yet. The search below skips its loop for a closed
        // dataset and would then report that no transfer payment is set up.
        if (list.HasClient() && !list.Client().Active())
            list.Client().Open();
        TDataSet& payments = list.ActiveDataset();
        // The search stops at the first transfer row with a usable ware number. If row 2 is a
        // transfer with ware 0 and row 5 a transfer with ware 40, row 2 is passed over and 40 is
        // taken. Rows count from 0 here.
        for (int i = 0; payments.Active() && i < payments.RecordCount() && payment.Ware.WareNumber < 1; ++i) {
            payments.SetRecNo(i);
            if (payments.FieldByName(QStringLiteral("Payment")).toInt() == int(ptTransfer))
                payment.Ware.WareNumber = payments.FieldByName(QStringLiteral("WareNumber")).toInt();
        }
        // Reached when the list is closed, empty or holds no usable transfer row. Nothing has been
        // posted by then, so the method can simply leave.
        if (payment.Ware.WareNumber < 1) {
            TDialog::MessageDLGCenter(this, tr("No transfer payment is set up: the lines cannot be moved."),
                                      mtInformation, TMsgDlgButtons{mbOK});
            return;
        }
        controller->CreatePaymentXX(true);
    });
    make(aliFolioNew, "aliFolioNew", QT_TR_NOOP("New Folio"));
    connect(aliFolioNew, &QAction::triggered, this, [this] {
        TFolioCommonForm* window = ActiveFolioForm();
        if (!window)
            return;
        // The rule is asked again at the press, although the action is also greyed by it, because
        // the folio may have changed since the last update. The zeros and ptNotDefined pass no
        // preselected address.
        if (window->FolioXX()->FolioMX().CanNewFolio())
            FolioCX().OpenAddressType(window, window->FolioXX(), 0, 0, 0, ptNotDefined);
        else
            TDialog::MessageDLGCenter(this,
                                      tr("Function is not supported.") + QLatin1Char('\r')
                                          + tr("Only Hall and Room reservations can have more than one folio / up "
                                               "to 4 folios (1/addresstype)"),
                                      mtInformation, TMsgDlgButtons{mbOK});
    });
    make(aliFolioSplit, "aliFolioSplit", QT_TR_NOOP("Split amount"));
    aliFolioSplit->setCheckable(true);
    connect(aliFolioSplit, &QAction::triggered, this, [this] {
        // The button stays lowered while the split runs, whatever the click itself did to its
        // check. The guard raises it again on every way out, also when the window in front has no
        // grid to split.
        aliFolioSplit->setChecked(true);
        const auto raise = qScopeGuard([this] { aliFolioSplit->setChecked(false); });
        if (auto* grid = qobject_cast<TFolioBaseForm*>(ActiveFolioForm()))
            grid->Split();
    });
    make(aliFolioTransMarkWares, "aliFolioTransMarkWares", QT_TR_NOOP("Mark Wares"));
    make(aliFolioTransMarkAll, "aliFolioTransMarkAll", QT_TR_NOOP("Mark All"));
    for (QAction* mark : {aliFolioTransMarkWares, aliFolioTransMarkAll}) {
        // Tag holds what the last press did: 0 for nothing marked, 1 for marked. MarkExecute flips
        // it and the caption is derived from it, so both must start at 0.
        mark->setProperty("Tag", 0);
        connect(mark, &QAction::triggered, this, [this, mark] { MarkExecute(mark, mark == aliFolioTransMarkWares); });
    }
    make(aliFolioZoom, "aliFolioZoom", QT_TR_NOOP("Zoom"));
    connect(aliFolioZoom, &QAction::triggered, this, [this] {
        if (TFolioCommonForm* window = ActiveFolioForm()) {
            TFolioXX* controller = window->FolioXX();
            // The override is set before the visibility changes, so it is already in place while
            // SetInfoVisible runs.
            controller->ZoomOverride = true;
            controller->SetInfoVisible(!controller->InfoVisible());
        }
    });
    make(aliFolioOpenRes, "aliFolioOpenRes", QT_TR_NOOP("Open Res"));
    connect(aliFolioOpenRes, &QAction::triggered, this, [this] {
        TFolioCommonForm* window = ActiveFolioForm();
        if (!window)
            return;
        TFolioXX* controller = window->FolioXX();
        TFolioMX& manager = controller->FolioMX();
        // Both numbers are copied now, because the folio window and the manager behind it may be
        // closed before the reservation is opened at the end.
        const int reference = manager.LoadedReferenceNumber();
        const int guest = manager.LoadedGuestNumber();
        // A folio without a reservation has no reference number to open, so the user is not asked
        // anything.
        if (reference <= 0)
            return;
        const int answer = TDialog::MessageDLGCenter(
            this,
            tr("Do you want to be able to change reservation?") + QStringLiteral("\r\r")
                + tr("Yes - Folio will be closed, and you are able to change reservation") + QStringLiteral("\r\n")
                + tr("No - Folio will remains open and you are only able to view reservation"),
            mtConfirmation, TMsgDlgButtons{mbYes, mbNo}, mrYes, 0);
        // A payment or a bill under way (its approval window open) keeps the
        // folio: its close says so, and the reservation opens to be viewed.
        if (answer == mrYes && manager.FolioActionOngoing() == faNone) {
            // The order matters: the folio is marked as leaving and the reservation is unlocked
            // while the window still exists, and the close comes last. An unlock after the close
            // would go through a controller that may be gone.
            manager.SetFolioAction(faExit);
            controller->LockReservation(false);
            if (auto* close = findChild<QAction*>(QStringLiteral("aliCloseChild")))
                close->trigger();
        } else if (answer == mrYes) {
            // Here faExit is not set and the reservation stays locked, so this is an ordinary
            // close request that the folio can turn down.
            if (QMdiSubWindow* sub = MdiArea()->activeSubWindow())
                sub->close();
        }
        // Viewed or changed, the reservation opens in the front desk.
        TModuleComCL::OpenOtherModule(caOpenReservation, reference, guest, 0, QString(), QString(), QDateTime(),
                                      ppReception, QCoreApplication::applicationFilePath(), this, this, QDateTime());
    });
    make(aliFolioNote, "aliFolioNote", QT_TR_NOOP("Note"));
    connect(aliFolioNote, &QAction::triggered, this, [this] {
        if (TFolioCommonForm* window = ActiveFolioForm())
            window->FolioXX()->ShowNote(nullptr);
    });
    make(aliFolioCustomer, "aliFolioCustomer", QT_TR_NOOP("Customer"));
    BuildCustomerMenu();
    make(aliFolioDiscount, "aliFolioDiscount", QT_TR_NOOP("Discount"));
    connect(aliFolioDiscount, &QAction::triggered, this, [this] {
        if (TFolioCommonForm* window = ActiveFolioForm())
            window->CreateDiscountCustom();
    });
    make(aliFolioEnviromentFee, "aliFolioEnviromentFee", QT_TR_NOOP("Envirmnt Fee"));
    connect(aliFolioEnviromentFee, &QAction::triggered, this, [this] {
        // The fee is charged on the hotel's system date, which need not be the date of the
        // computer's clock.
        if (TFolioCommonForm* window = ActiveFolioForm())
            window->FolioXX()->FolioMX().ChargeEnviromentFee(THotelSetupMX::SystemDate(), false);
    });
    // Shown by the user's transaction bar (hsEnableServiceCharge); no update of its own.
    make(aliFolioChargeService, "aliFolioChargeService", QT_TR_NOOP("Service Charge"));
    connect(aliFolioChargeService, &QAction::triggered, this, [this] {
        if (auto* folio = qobject_cast<TMDIfolio*>(ActiveFolioForm()))
            folio->CreateServiceCharge();
    });
    make(aliFolioChargeProduct, "aliFolioChargeProduct", QT_TR_NOOP("Charge Product"));
    connect(aliFolioChargeProduct, &QAction::triggered, this, [this] { ChargeProduct(); });
    make(aliFolioChargeHeat, "aliFolioChargeHeat", QT_TR_NOOP("Charge Heat"));
    make(aliFolioChargePower, "aliFolioChargePower", QT_TR_NOOP("Charge power"));
    connect(aliFolioChargePower, &QAction::triggered, this, [this] {
        aliFolioChargePower->setEnabled(false);
        TFolioCommonForm* window = ActiveFolioForm();
        if (!window)
            return;
        // Power is charged with a power ware: without one there is nothing to charge it as.
        if (TWareFX::GetNumberOfConsumptionWare(-1, wtPower) < 1) {
            TDialog::MessageDLGCenter(this, tr("No Power ware defined. Can not charge Power."), mtInformation,
                                      TMsgDlgButtons{mbOK});
            return;
        }
        // The action goes along as the sender, together with the manager of the folio in front, so
        // the consumption is charged to that folio even if another window is activated later.
        FolioCX().ChargeConsumption(aliFolioChargePower, &window->FolioXX()->FolioMX());
    });
    // Products, heat and meters come with their areas: hidden until the user's
    // bars show them.
    for (QAction* hidden : {aliFolioChargeProduct, aliFolioChargeHeat})
        hidden->setVisible(false);
    make(aliFolioCancelCards, "aliFolioCancelCards", QT_TR_NOOP("Cancel Cards"));
    connect(aliFolioCancelCards, &QAction::triggered, this, [this] {
        TFolioCommonForm* window = ActiveFolioForm();
        if (!window)
            return;
        TFolioXX* controller = window->FolioXX();
        // Written before the cancel is tried, so the press and the user are on record however the
        // cancel ends.
        Log().Add(letInfo, QStringLiteral("Log : CancelCards button click (User=%1; Folio=%2)")
                               .arg(GetLoginSMX()->UserName())
                               .arg(controller->FolioMX().FolioId()));
        // CancelCC reports through this variable. The result is handed on in every case, so a code
        // of rcfNone also reaches the manager.
        TResultCodeFolio code = rcfNone;
        controller->CancelCC(code, true);
        controller->FolioMX().SetStatusCode(code);
    });
    make(aliFolioMultiply, "aliFolioMultiply", QT_TR_NOOP("Multiply"));
    aliFolioMultiply->setCheckable(true);
    // The folio row keeps no picture yet: the image button stays hidden.
    make(aliFolioAddImage, "aliFolioAddImage", QT_TR_NOOP("Add Image"));
    aliFolioAddImage->setVisible(false);
    make(aliFolioRealDelete, "aliFolioRealDelete", QT_TR_NOOP("Real Delete"));
    make(aliTransactionDelete, "aliTransactionDelete", QT_TR_NOOP("Delete trans."));
    connect(aliTransactionDelete, &QAction::triggered, this, [this] {
        // Greyed at once so that a second press cannot start another deletion. FolioActionsUpdate
        // enables it again when the folio, the till level and the sign-in allow.
        aliTransactionDelete->setEnabled(false);
        if (TFolioCommonForm* window = ActiveFolioForm())
            window->DeleteLines();
    });
    make(aliFolioOutputRuleReset, "aliFolioOutputRuleReset", QT_TR_NOOP("Clear Output Rules Cache"));
    connect(aliFolioOutputRuleReset, &QAction::triggered, this, [] {
        if (TOutputRuleClientMX* rules = GetOutputRuleClientMX())
            rules->CloseData4Refresh();
    });
    // The real deletion of the active folio window's lines, for the one user the
    // setting names (the Action menu's item shows only to that user).
    connect(aliFolioRealDelete, &QAction::triggered, this, [this] {
        if (TFolioCommonForm* window = ActiveFolioForm())
            window->RealDeleteSelected();
    });
    // The menu item triggers the action instead of having a handler of its own, so both run the
    // same deletion. A disabled action ignores the trigger.
    connect(miFolioRealDelete, &QAction::triggered, aliFolioRealDelete, &QAction::trigger);
    // Both start off (no folio window yet), or the item missed the first change.
    aliFolioRealDelete->setEnabled(false);
    miFolioRealDelete->setEnabled(false);
    connect(aliFolioRealDelete, &QAction::enabledChanged, miFolioRealDelete, &QAction::setEnabled);
    make(aliFolioArrange, "aliFolioArrange", QT_TR_NOOP("&Arrange"));
    // The folio windows are arranged as when one of them opens: restored and tiled.
    connect(aliFolioArrange, &QAction::triggered, this, [this] {
        // With some other window in front, the folio window created first takes the role of the
        // front one. Once a folio is found the condition skips the remaining windows.
        QWidget* folio = ActiveFolioForm();
        for (QMdiSubWindow* sub : MdiArea()->subWindowList(QMdiArea::CreationOrder))
            if (!folio && qobject_cast<TFolioCommonForm*>(sub->widget()))
                folio = sub->widget();
        // The cached count is reset before arranging, so ArrangeFolios does not start from the
        // number of an earlier arrangement.
        FolioCX().SetCachedFolioCount(0);
        FolioCX().ArrangeFolios(folio, true);
    });
    make(aliFolioMinimizeAll, "aliFolioMinimizeAll", QT_TR_NOOP("&Minimize All"));
    connect(aliFolioMinimizeAll, &QAction::triggered, this, [this] {
        // A copy of the window list is walked from the newest to the oldest, so activation
        // changing while windows are minimised does not disturb the loop.
        const QList<QMdiSubWindow*> children = MdiArea()->subWindowList(QMdiArea::CreationOrder);
        for (auto it = children.crbegin(); it != children.crend(); ++it)
            (*it)->showMinimized();
    });

    // The folio menu holds what has no bar button.
    QMenu* miFolio = MainMenu->addMenu(QString());
    FollowLanguage(miFolio->menuAction(), "vendrix::TMainForm", QT_TR_NOOP("F&olio"));
    miFolio->setObjectName(QStringLiteral("miFolio"));
    miFolio->addAction(aliBill);
    miFolio->addAction(aliCheckout);
    miFolio->addMenu(miBillPrintCorrectionRule);
    miFolio->addSeparator();
    miFolio->addAction(aliFolioArrange);
    miFolio->addAction(aliFolioMinimizeAll);
    // Starts with no correction-only types, which also hides the menu. It has to stay after
    // miBillPrintCorrectionRule is made, because the setter uses that menu without testing it.
    SetBillPrintCorrectionRuleSet({});
}

TFolioTypeSet TMainForm::BillPrintCorrectionRuleSet()
{
    // Hands out a copy; changing the result has no effect. A change has to go through the setter
    // to reach the receipts and the menu as well.
    return CorrectionRuleSet();
}

void TMainForm::SetBillPrintCorrectionRuleSet(TFolioTypeSet AValue)
{
    // The set lives in two places, here and in the receipts, and both are written together so the
    // ticks and the printing agree. The menu is visible only while the department has at least one
    // type in the set.
    CorrectionRuleSet() = AValue;
    TReceiptMX::SetBillCorrectionRuleSet(AValue);
    miBillPrintCorrectionRule->menuAction()->setVisible(!AValue.IsEmpty());
}

// ---------------------------------------------------------------- the active folio window

void TMainForm::ChargeProduct()
{
    // Fills the product dialog's controller from the folio in front and then shows the dialog.
    // Without a folio, or with nobody signed in, it leaves quietly.
    TFolioCommonForm* window = ActiveFolioForm();
    TLoginSMX* login = GetLoginSMX();
    if (!window || !login || !login->SignedIn())
        return;
    // The form is made on the first charge and kept for later ones. Values from the previous folio
    // would therefore linger, which is why the fields below are set even when they are just 0 or
    // empty. A failed creation leaves the field null and is tried again next time.
    if (!FPostProductForm) {
        FPostProductForm = qobject_cast<TPostProductForm*>(
            TFormRegistry::Create(QStringLiteral("TPostProductForm"), this));
        if (!FPostProductForm)
            return;
    }
    TFolioMX& folio = window->FolioXX()->FolioMX();
    TPostProductXX& charge = FPostProductForm->Controller();
    // The reset comes first, as it would otherwise undo the values set after it.
    charge.ResetForShowing();
    charge.SetHotelCustomerNumber(login->HotelCustomerNumber());
    charge.SetDefaultDate(THotelSetupMX::SystemDate());
    charge.UserIDNumber = login->UserIDNumber();
    // Zero stands for no discount and remains when the folio has no open address row. Otherwise an
    // earlier guest's rates could be applied to this folio.
    charge.AllDiscount = charge.HallDiscount = charge.DaymeetingDiscount = 0;
    if (TReservationAddressFX* address = folio.FolioAddress; address && address->Active() && !address->Eof()) {
        charge.AllDiscount = address->FieldByName(QStringLiteral("DISCOUNTRATE")).toDouble();
        charge.HallDiscount = address->FieldByName(QStringLiteral("HallDiscountRate")).toDouble();
        charge.DaymeetingDiscount = address->FieldByName(QStringLiteral("MeetingDiscountRate")).toDouble();
    }
    // The room number becomes the note on the charge. A folio without a room has number 0 and gets
    // an empty note, not "0".
    charge.Note = folio.RoomNumber() > 0 ? QString::number(folio.RoomNumber()) : QString();
    charge.FolioNumber = folio.FolioId();
    charge.BookkeepingReportType = THotelSetupTX::SettingInt(hsBookkeepingReport, 0);
    const TFolioType type = folio.FolioType();
    // Defaults for a folio without a reservation, such as a sale. Only the room, hall and table
    // types overwrite them below.
    charge.SegmentNumber = charge.PointOfSaleNumber = 0;
    charge.ChargeDayProductFromReservationNumber = charge.ChargeDayProductFromReservationGuestNumber = 0;
    charge.DayProductsButtonVisible = false;
    if (type == ftRoom || type == ftHall || type == ftTable) {
        const TFolioReservation& reservation = folio.Reservation();
        charge.ChargeDayProductFromReservationNumber = reservation.ReferenceNumber;
        charge.ChargeDayProductFromReservationGuestNumber = reservation.GuestNumber;
        // Segment and point of sale are filled in through the last two arguments, looked up by
        // reservation and guest number.
        TPostProductFX::ReservationSegmentAndPOS(reservation.ReferenceNumber, reservation.GuestNumber,
                                                 charge.SegmentNumber, charge.PointOfSaleNumber);
        // Day products are offered when the reservation has table lines or hall lines; a plain
        // room reservation keeps the button hidden.
        charge.DayProductsButtonVisible = reservation.HasTableLines || reservation.HasHallLines;
    }
    // The id is fixed here and captured by value, so the callback refreshes the folio that was
    // charged and not whichever is in front when it runs.
    const int charged = folio.FolioId();
    charge.onAfterCharge = [this, charged](bool, TProductType AKind) {
        // Remembered so that the next opening of the dialog starts on the kind of product charged
        // last.
        FLastChargedProductKind = AKind;
        // Every window that shows the charged folio reads it again.
        for (QMdiSubWindow* sub : MdiArea()->subWindowList())
            if (auto* shown = qobject_cast<TFolioCommonForm*>(sub->widget());
                shown && shown->FolioXX() && shown->FolioXX()->FolioMX().FolioId() == charged) {
                // The folio is read again before the window redraws its lines; the other way round
                // the window would show the lines from before the charge.
                shown->FolioXX()->FolioMX().RefreshFolio();
                shown->RefreshTransactions();
            }
    };
    charge.SetSelectedProductType(TProductType(FLastChargedProductKind));
    FPostProductForm->Refresh();
    // ShowModal waits until the dialog is closed, so everything the dialog needs, the callback
    // included, must be in place above this line.
    FPostProductForm->ShowModal();
}

TFolioCommonForm* TMainForm::ActiveFolioForm() const
{
    // The folio manager's host is asked first and the MDI area is the fallback, for when there is
    // no folio manager yet or its host names no active window.
    QObject* child = FFolioCX ? FFolioCX->Host().ActiveMdiChild() : nullptr;
    if (!child)
        if (QMdiSubWindow* sub = MdiArea()->activeSubWindow())
            child = sub->widget();
    auto* window = qobject_cast<TFolioCommonForm*>(child);
    // A window whose controller is missing counts as no folio window. Callers rely on this: they
    // use FolioXX() on the result without testing it.
    return window && window->FolioXX() ? window : nullptr;
}

void TMainForm::UpdateFrontWindowActions()
{
    // Covers the actions that depend on which window is in front. The login is asked once and the
    // answer shared by all of them.
    const bool signedIn = SignedIn();
    // Enter presses Return in the window in front, Ware plan posts to the folio in
    // front, Discount gives the folio in front its discount.
    SetEnabledIfDifferent(aliEnter, signedIn && ActiveChild() != nullptr);
    if (PanelWarePlan)
        PanelWarePlan->setEnabled(signedIn && ActiveFolioWindow() != nullptr);
    // A hidden button is skipped, which saves the till lookup. This is the place that enables the
    // discount; FolioActionsUpdate can only grey it. The front window itself must be a folio
    // window, as ActiveFolioForm alone may answer with the host's window.
    if (aliFolioDiscount && aliFolioDiscount->isVisible())
        SetEnabledIfDifferent(aliFolioDiscount, signedIn && qobject_cast<TFolioCommonForm*>(ActiveChild())
                                                    && ActiveFolioForm() != nullptr
                                                    && TFolioMX::TillAccess(kFnDiscount) != alNoAccess);
}

bool TMainForm::CanMakeReceiptNow()
{
    // The balance comes from the window, so the decision is made on what the user sees.
    // ActionBillUpdate makes the same call, which keeps the button and the press in agreement.
    TFolioCommonForm* window = ActiveFolioForm();
    return window && window->FolioXX()->FolioMX().CanMakeReceipt(window->Balance(), SignedIn(), false);
}

bool TMainForm::CanCheckout(TResultCodeFolio& AResultCode, bool AForBtnUpdate)
{
    // Cleared first because the folio's own check, which fills it, runs only if the rules call it.
    // A caller then never reads a code left from an earlier question.
    AResultCode = rcfNone;
    QObject* child = FFolioCX ? FFolioCX->Host().ActiveMdiChild() : nullptr;
    if (!child)
        if (QMdiSubWindow* sub = MdiArea()->activeSubWindow())
            child = sub->widget();
    TFolioCommonForm* window = ActiveFolioForm();
    // A folio window is recognised before a list window, and a window that is neither becomes
    // cwOther. An address window in front, for example, gives cwOther, while an empty main window
    // gives cwNone.
    const R::TCheckoutWindow kind = !child                ? R::cwNone
                                    : window              ? R::cwFolio
                                    : IsListWindow(child) ? R::cwList
                                                          : R::cwOther;
    TLoginSMX* login = GetLoginSMX();
    // The folio's check is passed as a function because it uses the window and the login, which
    // are known to exist only for cwFolio with a user signed in. The rules must not call it in
    // another case. The three levels are looked up either way.
    return R::CanCheckout(kind, SignedIn(), TFolioMX::TillAccess(kFnCheckout), TFolioMX::TillAccess(kFnCheckoutBatch),
                          TFolioMX::TillAccess(kFnCheckoutOwnerBatch), [&] {
                              return window->FolioXX()->FolioMX().CanCheckOut(AResultCode, window->Balance(),
                                                                              login->PK_Department(), AForBtnUpdate);
                          });
}

bool TMainForm::CreatePaymentBeforeReceipt(QObject* AFolioWindow)
{
    // True means the caller may go on, false that the payment was not made or had to be refused.
    // Something that is not a folio window has nothing to pay and gives true.
    auto* window = qobject_cast<TFolioCommonForm*>(AFolioWindow);
    if (!window || !window->FolioXX())
        return true;
    TFolioXX* controller = window->FolioXX();
    TFolioMX& manager = controller->FolioMX();
    // During a check-out the missing consumption is dealt with first, and the balance is read
    // after it. Reading the balance earlier could decide on an amount that is already out of date.
    if (manager.FolioAction() == faCheckout) {
        const int hotel = manager.HotelCustomerNumber();
        manager.GetConsumptionMissing(THotelSetupMX::SystemDate(),
                                      THotelSetupTX::SettingBool(hsFlexControlInterface, hotel));
    }
    const int folio = manager.FolioId();
    const TCurrency balance = window->Balance();
    // The number pad is used unless the user's one-click payment applies for the controller's
    // Multiple. With no login object the inner test is false, so the pad is used.
    const bool numberPadPayment = !(GetLoginSMX() && GetLoginSMX()->GetOneClickPaymentOverride(controller->Multiple));
    // Two views of the balance go in: whether the stored lines balance and whether the window
    // shows zero. Together they separate a settled folio from one that shows zero over unbalanced
    // lines.
    const R::TPaymentBefore before = R::PaymentBeforeReceipt(TFolioFX::InBalance(folio), balance == TCurrency(),
                                                             manager.DefaultPaymentId, numberPadPayment);
    switch (before.Step) {
    case R::pbrNothing:
        return true;
    case R::pbrPay: {
        // Clears what an earlier action, such as a move to another room, left in the shared
        // payment record. The result of the payment becomes the result of this method.
        manager.PaymentDataFolio().Clear();
        return controller->CreatePaymentXX(window, manager.DefaultPaymentId, before.NumberPad);
    }
    case R::pbrRefuse:
        break;
    }
    // The window shows 0 while the stored lines do not balance: nothing is posted.
    TCurrency stored;
    // Read for the log alone. The user is told the folio number, while the stored amount goes to
    // the log beside the 0 shown on screen.
    TFolioFX::GetBalance(stored, folio);
    const QString source = window->ClassName() + QStringLiteral(".CreatePaymentBeforeReceipt");
    Log().Add(letError, source,
              QStringLiteral("Transaction accounts not in balance (GUI=%1 # Behind=%2 UDF dbo.GetFolioBalance(%3))")
                  .arg(0)
                  .arg(stored.ToString())
                  .arg(folio));
    TDialog::MessageDLGCenter(this,
                              tr("Transaction accounts on folio %1 are not in balance.").arg(folio) + QLatin1Char('\r')
                                  + tr("Unable to perform requested operation. Contact your System Administrator "
                                       "(Look in Logs for details)"),
                              mtError, TMsgDlgButtons{mbOK});
    return false;
}

// ---------------------------------------------------------------- bill

void TMainForm::StopBillRun(TFolioCommonForm* AWindow)
{
    // Ends a bill run and nothing else: a folio in faCheckout or faExit keeps its action. Null is
    // accepted, so callers need not test the window first.
    if (AWindow && AWindow->FolioXX() && AWindow->FolioXX()->FolioMX().FolioAction() == faBill)
        AWindow->FolioXX()->FolioMX().SetFolioAction(faNone);
}

void TMainForm::EnableSalePanels(bool AEnabled)
{
    // The panels are found by object name, and one that does not exist is skipped. Disabling a
    // panel disables the buttons on it, so no ware can be added while a bill or check-out is being
    // made.
    for (const char* name : {"PanelPContainerMain", "PanelWGContainer", "PanelWContainer"})
        if (auto* panel = findChild<QWidget*>(QString::fromLatin1(name)))
            panel->setEnabled(AEnabled);
}

void TMainForm::ActionBillExecute(QAction* ASender)
{
    // Reached from a press, from ActionBillUpdate picking up a waiting bill, and from a check-out
    // that is not yet possible.
    TFolioCommonForm* window = ActiveFolioForm();
    // The sign-in comes first, since CanMakeReceiptNow is false while nobody is signed in.
    if (!EnsureSignedIn() || !CanMakeReceiptNow()) {
        // Without this a folio already in faBill would stay there, and ActionBillUpdate could
        // start the refused bill again at a later update.
        StopBillRun(window);
        return;
    }
    // Fetched again because the sign-in can change which window is in front. It cannot be null
    // here: CanMakeReceiptNow was true, and that needs an active folio window.
    window = ActiveFolioForm();
    // Prevents a second press while the payment is being made. ActionBillUpdate works out the
    // state again at the next update.
    if (ASender)
        ASender->setEnabled(false);
    EnableSalePanels(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The guard gives the cursor back on every way out. Override cursors are stacked in Qt, so
    // each one set needs exactly one restore.
    const auto cursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    // Set before the payment is tried, so the folio is already known to be on its way to a bill
    // when the payment brings it into balance.
    window->FolioXX()->FolioMX().SetFolioAction(faBill);
    // The receipt follows once the folio balances (the controller's idle step); a
    // refused payment leaves no bill waiting.
    if (!CreatePaymentBeforeReceipt(window))
        StopBillRun(window);
}

void TMainForm::ActionBillUpdate(QAction* AAction)
{
    // More than an update of the button: a bill that has to continue is started again from here,
    // and the greying is then left to ActionBillExecute.
    TFolioCommonForm* window = ActiveFolioForm();
    if (!window) {
        SetEnabledIfDifferent(AAction, false);
        return;
    }
    TFolioXX* controller = window->FolioXX();
    TFolioMX& manager = controller->FolioMX();
    if (R::BillRunsAgain(manager.FolioAction(), manager.FolioActionOngoing(), controller->GetPaymentState())) {
        ActionBillExecute(AAction);
        return;
    }
    // Lives to the end of the method and covers the receipt check, which is repeated at updates
    // and not asked for by the user. It is created after the branch above, so a real bill run is
    // not made under it.
    const TQuietFolioChecks quiet(manager, window->StatusCodeHandler());
    SetEnabledIfDifferent(AAction, manager.CanMakeReceipt(window->Balance(), SignedIn(), false));
}

// ---------------------------------------------------------------- check-out

void TMainForm::ActionCheckoutExecute(QAction* ASender)
{
    // A press made with nobody signed in asks for the sign-in and then continues with the
    // check-out if it succeeded.
    if (!EnsureSignedIn())
        return;
    QObject* child = FFolioCX ? FFolioCX->Host().ActiveMdiChild() : nullptr;
    if (!child)
        if (QMdiSubWindow* sub = MdiArea()->activeSubWindow())
            child = sub->widget();
    if (!child)
        return;
    // Pressed by the keyboard or a click, the button has the keyboard: greyed,
    // it would hand it to the next one (PreCharge, or User, whose Enter logs
    // out); the folio in front keeps it until the check-out closes it.
    if (TTopBarButton* button = TopBarButton(ASender); button && button->hasFocus())
        if (auto* window = qobject_cast<QWidget*>(child))
            (window->focusWidget() ? window->focusWidget() : window)->setFocus(Qt::OtherFocusReason);
    // Must come after the focus was moved above, because Qt passes the focus on as soon as the
    // focused button is disabled.
    if (ASender)
        ASender->setEnabled(false);
    // An earlier batch run may still be waiting for a payment button. A new press of check-out
    // gives that up and starts over from the previous environment.
    if (Enviroment() == ccftCheckoutPayment)
        SetEnviroment(ccftPrevious);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto cursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    // A folio window is handled completely in this block and returns. Only another kind of window
    // reaches BatchCheckout, which sorts out whether it is a list.
    if (TFolioCommonForm* window = ActiveFolioForm()) {
        TFolioMX& manager = window->FolioXX()->FolioMX();
        // Pressed while the bill is still being finished: the check-out follows at
        // the idle pass once the bill is done.
        if (R::CheckoutWaitsForTheBill(manager.FolioAction(), manager.FolioActionOngoing())) {
            // Remembers the window and not just the wish, so the check-out later goes to the folio
            // it was pressed for.
            FCheckoutAfterBill = window;
            return;
        }
        TResultCodeFolio code = rcfNone;
        const bool reservation = manager.IsLoadedResFolio();
        // Four cases. Allowed without a reservation: the check-out starts at once. Allowed with
        // one: the payment comes first, and a refused payment leaves the action unchanged. Not
        // allowed with a reservation: a bill is made instead. Not allowed without one: nothing
        // happens.
        if (CanCheckout(code, false)) {
            if (!reservation || CreatePaymentBeforeReceipt(window)) {
                EnableSalePanels(false);
                // Set last, after the payment has gone through, because from here on the folio
                // manager drives the check-out.
                manager.SetFolioAction(faCheckout);
            }
        } else if (reservation) {
            // The top bar's action is the one greyed for the bill. If it is not found the sender
            // is null, which ActionBillExecute accepts.
            ActionBillExecute(findChild<QAction*>(QStringLiteral("ActionBill")));
        }
        return;
    }
    BatchCheckout();
}

void TMainForm::ActionCheckoutUpdate(QAction* AAction)
{
    // Needs a folio window to be built, yet has to live until the end of the method, hence the
    // optional. With a list window in front it stays empty.
    std::optional<TQuietFolioChecks> quiet;
    if (TFolioCommonForm* window = ActiveFolioForm())
        quiet.emplace(window->FolioXX()->FolioMX(), window->StatusCodeHandler());
    TResultCodeFolio code = rcfNone;
    const bool can = CanCheckout(code, true);
    SetEnabledIfDifferent(AAction, can);
    // A check-out can be allowed and still carry a result code. Picture 34 then marks it, and
    // picture 19 is used when there is none. While the check-out is not allowed, the picture stays
    // as it was.
    if (can && AAction)
        AAction->setProperty("ImageIndex", code != rcfNone ? 34 : 19);
}

void TMainForm::BatchCheckout()
{
    QObject* child = FFolioCX ? FFolioCX->Host().ActiveMdiChild() : nullptr;
    if (!child)
        if (QMdiSubWindow* sub = MdiArea()->activeSubWindow())
            child = sub->widget();
    // One of the two casts succeeds for a list window and the other gives null; the rest of the
    // method tells the lists apart by that. For any other window both are null and nothing is
    // asked.
    auto* list = qobject_cast<TInvoiceViewForm*>(child);
    auto* rooms = qobject_cast<TformMultiPurposeVendrix*>(child);
    if (!list && !rooms)
        return;
    // Both pointers lead to the same object and one of them owns it, so they are cleared together.
    // Deleting null is allowed, which covers the first run.
    delete FOwnedBatchPayment;
    FOwnedBatchPayment = nullptr;
    FPaymentData = nullptr;
    // The payment belongs to this one run and is released on every way out, also when the run
    // stops to let the user pick a payment button.
    const auto freed = qScopeGuard([this] {
        delete FOwnedBatchPayment;
        FOwnedBatchPayment = nullptr;
        FPaymentData = nullptr;
    });
    const int answer = TDialog::MessageDLGCenter(
        this,
        tr("Balance with payment?") + QStringLiteral("\r\r") + tr("ATTENTION!") + QLatin1Char('\r')
            + tr("Yes:    Continue with payment (As next step, choose default or an payment from payment list at "
                 "right)")
            + QLatin1Char('\r') + tr("No:     Continue without payment = skip unbalanced folios") + QLatin1Char('\r')
            + tr("Cancel: Cancel the checkout."),
        mtConfirmation, TMsgDlgButtons{mbYes, mbNo, mbCancel},
        R::BatchDefaultsToYes(TFolioMX::TillAccess(kFnCheckoutOwnerBatch)) ? mrYes : mrNo, 0);
    // Stays false for Cancel as well as for Yes. Yes can still turn it true, once a default
    // payment has been accepted.
    bool checkOutNow = answer == mrNo;
    if (answer == mrYes) {
        FOwnedBatchPayment = new TPaymentData;
        FPaymentData = FOwnedBatchPayment;
        FPaymentData->Clear();
        TDepartmentFX department;
        int ware = 0;
        bool useDefault = false;
        // A department without a default payment, or with ware number 0, leaves useDefault false,
        // and the user goes on to the payment column without being asked.
        if (department.GetDefaultPaymentById(GetLoginSMX()->PK_Department(), ware) && ware > 0) {
            // Fills the ware and the note of the batch payment directly; the question then takes
            // the payment's name from there. When the ware is not found the question is skipped.
            if (TWareFX::SharedActive().GetPaymentInfo(ware, FPaymentData->Ware, FPaymentData->Note))
                useDefault = TDialog::MessageDLGCenter(this,
                                                       tr("\"%1\" is default payment.").arg(FPaymentData->Ware.Text)
                                                           + QLatin1Char('\r') + tr("Use the default payment?"),
                                                       mtConfirmation, TMsgDlgButtons{mbYes, mbNo}, mrYes, 0)
                             == mrYes;
        }
        // Without a default the user picks a payment button next (its batch path);
        // the keyboard goes to the payment column, since the list keeps Tab to itself.
        if (!useDefault) {
            // Puts the window into the state where a payment button continues the batch.
            // ActionCheckoutExecute leaves this state when check-out is pressed again.
            SetEnviroment(ccftCheckoutPayment);
            if (dsbPanelPaymentList)
                for (TColorSpeedButton* button : dsbPanelPaymentList->Buttons())
                    if (button->isVisible() && button->isEnabled()) {
                        button->setFocus(Qt::OtherFocusReason);
                        break;
                    }
        }
        checkOutNow = useDefault;
    }
    // Goes on for No, and for Yes with the default payment accepted. It stops for Cancel, and for
    // Yes when the payment is still to be picked.
    if (!checkOutNow)
        return;
    // A null payment is how No reaches the batch: unbalanced folios are then skipped. The payment
    // object is deleted when this method returns, so CheckoutBatch may use it during the call but
    // must not keep the pointer.
    FolioCX().CheckoutBatch(list ? list->GetSelectedFolioItemArray() : rooms->GetSelectedFolioItemArray(),
                            answer == mrYes ? FPaymentData : nullptr);
    // The checked-out folios have to disappear from the list. The room list reloads itself, while
    // the invoice list is reloaded through the common refresh action.
    if (rooms)
        rooms->UpdateScreen(false);
    else if (auto* refresh = findChild<QAction*>(QStringLiteral("aliRefresh")))
        refresh->trigger();
}

// ---------------------------------------------------------------- print type of the next bill

void TMainForm::SetPrintType(QAction* ASender, TBillPrintType AType)
{
    TFolioCommonForm* window = ActiveFolioForm();
    if (!window)
        return;
    TFolioXX* controller = window->FolioXX();
    // A reprint needs a chosen bill and the controller's consent. When either is missing the code
    // goes to the manager, and the update raises the button that the click had already lowered.
    if (AType == bptReprint) {
        int invoice = 0;
        QDate date;
        if (!window->SelectedBill(invoice, date) || !controller->CanReprint(invoice)) {
            controller->FolioMX().SetStatusCode(rcfFiscalReprint);
            aBillPrintUpdate();
            return;
        }
    }
    TReceiptMX* receipt = controller->ReceiptMX();
    if (!receipt)
        return;
    TOutputReceipt& output = receipt->OutputReceipt();
    // Pressing the lowered button returns to the ordinary bill.
    const TBillPrintType type = R::NextPrintType(AType, output.PrintType() == AType);
    // Only the print type changes; kind, device and language are passed back as they were.
    // Pressing Copy on an ordinary bill gives bptCopy, and pressing it again while bptCopy is set
    // returns to the ordinary type.
    output.InitOutputReceipt(output.OutputKind(), type, output.OutputDevice(), output.LanguageCountryPk());
    Q_UNUSED(ASender)
    aBillPrintUpdate();
}

void TMainForm::aBillPrintUpdate()
{
    // Without a folio window the buttons are left as they are, since there is no receipt to take
    // their state from.
    TFolioCommonForm* window = ActiveFolioForm();
    if (!window)
        return;
    TFolioXX* controller = window->FolioXX();
    TFolioMX& manager = controller->FolioMX();
    // The state is gathered first and judged in one call to PrintBar, so the four print buttons,
    // preview and print are set from the same snapshot.
    R::TPrintBarInput in;
    in.PrintedBills = window->ActiveFolioPrintedBills();
    // The lines as the window shows them.
    in.TransactionsPresent = manager.HasTransaction() && manager.Transaction().Client().Active()
                             && manager.Transaction().Client().RecordCount() > 0;
    TReceiptMX* receipt = controller->ReceiptMX();
    // A folio that has no receipt object yet is treated as one with the ordinary bill chosen.
    in.PrintType = receipt ? receipt->OutputReceipt().PrintType() : bptBill;
    in.Reprint = TFolioMX::TillAccess(kFnBillReprint);
    in.Copy = TFolioMX::TillAccess(kFnBillCopy);
    in.PreBill = TFolioMX::TillAccess(kFnPreBill);
    in.Statement = TFolioMX::TillAccess(kFnStatement);
    const R::TPrintBar bar = R::PrintBar(in);
    SetEnabledIfDifferent(aliBillReprint, bar.ReprintEnabled);
    SetEnabledIfDifferent(aliBillCopy, bar.CopyEnabled);
    SetEnabledIfDifferent(aliStatement, bar.StatementEnabled);
    SetEnabledIfDifferent(aliBillPre, bar.PreBillEnabled);
    // These two actions are made elsewhere in the main window and may not be found;
    // SetEnabledIfDifferent accepts null for them.
    QAction* preview = findChild<QAction*>(QStringLiteral("aliPreview"));
    QAction* print = findChild<QAction*>(QStringLiteral("aliPrint"));
    SetEnabledIfDifferent(preview, bar.PreviewAndPrintEnabled);
    SetEnabledIfDifferent(print, bar.PreviewAndPrintEnabled);
    // The order must match that of bar.Lowered: 0 reprint, 1 copy, 2 statement, 3 pre-bill.
    // Swapping two entries would lower the wrong button.
    QAction* const buttons[] = {aliBillReprint, aliBillCopy, aliStatement, aliBillPre};
    // setChecked does not send triggered, so correcting a button here does not call SetPrintType
    // again.
    for (int i = 0; i < 4; ++i)
        if (buttons[i]->isChecked() != bar.Lowered[i])
            buttons[i]->setChecked(bar.Lowered[i]);
}

// ---------------------------------------------------------------- marks

void TMainForm::MarkExecute(QAction* ASender, bool AWares)
{
    TFolioCommonForm* window = ActiveFolioForm();
    // Flips between 0 and 1: a first press gives 1 - 0 = 1 and marks, the next gives 1 - 1 = 0 and
    // clears.
    const int tag = 1 - ASender->property("Tag").toInt();
    ASender->setProperty("Tag", tag);
    if (window) {
        // The wares button leaves payments out, the other takes every line. Each keeps its own
        // tag, so pressing one does not change what the other will do next.
        if (AWares)
            window->SetSelectAllExceptPaymentsGridNotes(tag == 1);
        else
            window->SetSelectAllGridNotes(tag == 1);
    }
    // The caption is derived from the new tag by the same rule that FolioActionsUpdate uses, so
    // the two cannot disagree.
    const QString caption = R::MarkCaption(tag, AWares);
    if (ASender->text() != caption) {
        ASender->setText(caption);
        ASender->setToolTip(caption);
    }
}

// ---------------------------------------------------------------- the update of every folio action

void TMainForm::FolioActionsUpdate()
{
    TFolioCommonForm* window = ActiveFolioForm();
    const bool signedIn = SignedIn();
    // Arrange has folio windows to arrange, Minimize All a window not yet minimised.
    SetEnabledIfDifferent(aliFolioArrange, ChildCount(TFolioCommonForm::staticMetaObject) > 0);
    // One visible window that is not minimised is enough. A hidden window does not count, since
    // there is nothing on screen to minimise.
    bool unminimised = false;
    if (QMdiArea* area = MdiArea())
        for (QMdiSubWindow* sub : area->subWindowList())
            unminimised = unminimised || (sub->isVisible() && !sub->isMinimized());
    SetEnabledIfDifferent(aliFolioMinimizeAll, unminimised);
    // The menu's action and the top bar's are updated one after the other by the same method. The
    // second is looked up by name and may be missing.
    for (QAction* bill : {aliBill, findChild<QAction*>(QStringLiteral("ActionBill"))})
        if (bill)
            ActionBillUpdate(bill);
    for (QAction* checkout : {aliCheckout, findChild<QAction*>(QStringLiteral("ActionCheckout"))})
        if (checkout)
            ActionCheckoutUpdate(checkout);
    aBillPrintUpdate();
    if (window) {
        TFolioMX& manager = window->FolioXX()->FolioMX();
        const TQuietFolioChecks quiet(manager, window->StatusCodeHandler());
        // Offered for a chosen line on a bill: without one there is nothing to cancel.
        const QDate billDate = window->BillDateSelected();
        // The valid date is tested before CanCancelBill, which is told whether the bill is from
        // the current system date. A line that is on no bill has an invalid date and stops there.
        SetEnabledIfDifferent(aliBillCancel, signedIn && billDate.isValid()
                                                 && manager.CanCancelBill(billDate == THotelSetupMX::SystemDate()));
        SetEnabledIfDifferent(aliEarlyPay, signedIn && manager.CanEarlyCheckout());
        SetEnabledIfDifferent(aliFolioOpenRes, signedIn && manager.LoadedReferenceNumber() > 0);
        // Null for a folio window of another class. New folio and zoom are then greyed whatever
        // the folio itself would allow.
        auto* classic = qobject_cast<TMDIfolio*>(window);
        // Reads the state that aliFolioOpenRes was given just above, so that line has to stay
        // first. A new folio thereby also requires a loaded reservation.
        SetEnabledIfDifferent(aliFolioNew,
                              classic && signedIn && aliFolioOpenRes->isEnabled() && manager.CanNewFolio());
        // Zoom shows the reservation address: only while its rows are open.
        SetEnabledIfDifferent(aliFolioZoom,
                              classic && signedIn && window->FolioXX()->AddressML().Address().ActiveDataset().Active());
        // A folio split off another is not split again.
        const auto splitAllowed = [&manager] {
            // Splitting is allowed when the split data is closed or empty, or when FkFolio is 0. A
            // value such as 512 names a parent folio and refuses it. The emptiness is tested
            // before the field is read.
            const TDataSet& split = manager.Folio().Split().ActiveDataset();
            return !split.Active() || split.IsEmpty() || split.FieldByName(QStringLiteral("FkFolio")).toInt() == 0;
        };
        SetEnabledIfDifferent(aliFolioSplit, qobject_cast<TFolioBaseForm*>(window) != nullptr && splitAllowed());
        // Follows the menu item's visibility, so a user who is not shown the item cannot use the
        // button either. The enabledChanged connection then carries the new state over to the
        // item.
        SetEnabledIfDifferent(aliFolioRealDelete,
                              miFolioRealDelete->isVisible() && manager.LockEntrySet.IsEmpty() && signedIn);
        // A hidden button is not looked after, which saves the till lookup. The level alone is not
        // enough: a locked folio refuses deletion for everyone.
        if (aliTransactionDelete->isVisible())
            SetEnabledIfDifferent(aliTransactionDelete, !manager.FolioLocked()
                                                            && TFolioMX::TillAccess(kFnDeleteTransaction) != alNoAccess
                                                            && signedIn);
        // A user whose discount level was taken away gives no discount.
        if (aliFolioDiscount->isEnabled() && PanelPContainerMain && PanelPContainerMain->isEnabled())
            SetEnabledIfDifferent(aliFolioDiscount, TFolioMX::TillAccess(kFnDiscount) != alNoAccess);
        // The folio decides and the button follows. setChecked does not send triggered, so the
        // value is not written back to the folio.
        const bool specified = manager.Folio().InvoiceSpecified();
        if (aliInvoiceSpecified->isChecked() != specified)
            aliInvoiceSpecified->setChecked(specified);
    } else {
        // These actions get their state from a folio, so without one they are greyed explicitly;
        // otherwise they would keep the state of the window that was closed last.
        SetEnabledIfDifferent(aliFolioNew, false);
        SetEnabledIfDifferent(aliFolioZoom, false);
        SetEnabledIfDifferent(aliFolioSplit, false);
        SetEnabledIfDifferent(aliFolioRealDelete, false);
        SetEnabledIfDifferent(aliFolioOpenRes, false);
        SetEnabledIfDifferent(aliFolioDiscount, false);
        // The folio refresh sets the customer menu only with a folio window.
        UpdateCustomerMenu(nullptr);
    }
    // Enabled when at least one of the two menu items can be used. It comes after
    // UpdateCustomerMenu above, so that it reads the items' new state.
    SetEnabledIfDifferent(aliFolioCustomer,
                          signedIn && (MenuItemSearchforcustomer->isEnabled() || MenuItemEditCustomer->isEnabled()));
    if (aliFolioTransMarkAll->isEnabled())
        for (QAction* mark : {aliFolioTransMarkWares, aliFolioTransMarkAll}) {
            // The caption is made again from the stored tag without changing it, so a text that
            // was replaced in the meantime, for instance by a language change, is put right.
            const QString caption = R::MarkCaption(mark->property("Tag").toInt(), mark == aliFolioTransMarkWares);
            if (mark->text() != caption) {
                mark->setText(caption);
                mark->setToolTip(caption);
            }
        }
}

} // namespace vendrix
