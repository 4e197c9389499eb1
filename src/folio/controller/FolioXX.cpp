#include "folio/controller/FolioXX.h"

#include "folio/controller/KitchenOrders.h"

#include "cashbox/CashBoxFX.h"
#include "core/Log.h"
#include "customers/addresses/AddressML.h"
#include "data/DbState.h"
#include "data/StatePool.h"
#include "data/XState.h"
#include "folio/manager/Charge.h"
#include "folio/manager/FolioMX.h"
#include "folio/store/FolioFX.h"
#include "folio/store/TransactionFX.h"
#include "receipts/ReceiptMX.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupTX.h"
#include "wares/PaymentData.h"
#include "wares/WareML.h"

namespace vendrix {

// ---- Checks for the buttons --------------------------------------------------------

TQuietFolioChecks::TQuietFolioChecks(TFolioMX& AManager, TStatusCodeHandler* AHandler)
    : FManager(AManager), FHandler(AHandler), FWasEnabled(AHandler && AHandler->Enabled()),
      FStatusCode(AManager.StatusCode()), FStatusMethodName(AManager.StatusMethodName)
{
    if (FHandler)
        FHandler->SetEnabled(false);
}

TQuietFolioChecks::~TQuietFolioChecks()
{
    // Set back while the handler is still off: the code is not reported again.
    FManager.SetStatusCode(FStatusCode);
    FManager.StatusMethodName = FStatusMethodName;
    if (FHandler)
        FHandler->SetEnabled(FWasEnabled);
}

// ---- The status-code handler ------------------------------------------------------

TFolioStatusCodeHandler::TFolioStatusCodeHandler(TFolioXX* AController, QObject* AOwner)
    : TStatusCodeHandler(AOwner), FController(AController)
{
}

bool TFolioStatusCodeHandler::HandleStatusCode(QObject* ASender)
{
    Q_UNUSED(ASender)
    TFolioMX& manager = FController->FolioMX();
    const TResultCodeFolio code = manager.StatusCode();
    if (code != rcfNone)
        ResultCodeSet.Include(code);
    const bool reported = ReportStatusCodes();
    // Reported: the same refusal may be reported again.
    if (reported && code != rcfNone)
        manager.SetStatusCode(rcfNone);
    return reported;
}

bool TFolioStatusCodeHandler::ReportStatusCodes()
{
    if (CollectMode())
        return false;
    if (OnReport)
        return OnReport(this);
    const TResultCodeFolio code = FController->FolioMX().StatusCode();
    if (ResultCodeSet.IsEmpty() && code != rcfNone)
        ResultCodeSet.Include(code);
    return false;
}

// ---- Creation and lifecycle -----------------------------------------------------------

TFolioXX::TFolioXX() : TBaseXX(false, QStringLiteral("TFolioXX"))
{
    FLocked = false;
    // The window's connection serves the short units of work begun while it is idle.
    if (TStateCollection* pool = GetStateCollection())
        pool->LendWhileIdle(State());
    FAddressML = std::make_unique<TAddressML>(State());
    FFolioMX = std::make_unique<TFolioMX>(ftNotDefined, State());
    TFolioMX& manager = *FFolioMX;
    manager.BeforeTransaction = [this](TCharge* ACharge) { DoBeforeTransaction(ACharge); };
    manager.AfterTransaction = [this](TCharge* ACharge) { DoAfterTransaction(ACharge); };
    manager.AfterChargePayment = [this](TFolioMX*) { DoAfterChargePayment(); };
    manager.OnDeleteTransaction = [this](TFolioMX* sender) { DoDeleteTransaction(sender); };
    TAddressML* address = FAddressML.get();
    manager.OnUpdateInvoiceFee = [address](TPaymentData* AEntry) { address->DoUpdateInvoiceFee(AEntry); };
    manager.FolioAddress = &FAddressML->Address();
    WireStatusCodeHandler();
    WireAddressEvents();
    WireViewState();
    WireCards();
}

TFolioXX::~TFolioXX()
{
    // A bill whose approval window is still open ends refused with its folio,
    // as "No" ends it: no answer can reach the folio once it is gone.
    try {
        if (FReceiptMX)
            FReceiptMX->EndApprovalUnanswered();
    } catch (const std::exception& e) {
        Log().Add(letError, ClassName() + QStringLiteral(".Destroy"), QString::fromUtf8(e.what()));
    }
    try {
        DropPaymentState(ClassName() + QStringLiteral(".Destroy"), false, false, false);
    } catch (const std::exception& e) {
        Log().Add(letError, ClassName() + QStringLiteral(".Destroy"), QString::fromUtf8(e.what()));
    }
    // A destructor lets no error out: what closing cannot write (a lost
    // connection, a server shutting down) is logged, and the rest is let go.
    try {
        ReleaseReservationLock();
    } catch (const std::exception& e) {
        Log().Add(letError, ClassName() + QStringLiteral(".Destroy"), QString::fromUtf8(e.what()));
    }
    // The receipt manager works on the folio manager's queries: it goes first.
    FReceiptMX.reset();
    FReceiptFolio.reset();
    // The lease goes with the manager, also after a failed save.
    try {
        FFolioMX->CloseMX();
    } catch (const std::exception& e) {
        Log().Add(letError, ClassName() + QStringLiteral(".Destroy"), QString::fromUtf8(e.what()));
    }
    FFolioMX.reset();
    FAddressML.reset();
}

std::unique_ptr<TFolioXX> TFolioXX::CreateNew(TFolioItem AFolioItem)
{
    if (!TFolioMX::OpenFolioValidate(AFolioItem)) {
        TFolioMX::UpdateFolioType(AFolioItem, AFolioItem.PkInvoice);
        if (!TFolioMX::OpenFolioValidate(AFolioItem))
            return nullptr;
    }
    auto controller = std::make_unique<TFolioXX>();
    TFolioMX& manager = controller->FolioMX();
    const int hotel = GetLoginSMX()->SignedIn() ? GetLoginSMX()->HotelCustomerNumber() : 0;
    manager.CanSaveUnpaidSales = THotelSetupTX::SettingBool(hsSaveUnpayedSales, hotel);
    if (AFolioItem.FolioType == ftTable && AFolioItem.CustomerNumber <= 0)
        AFolioItem.PkInvoice = -1;
    if (AFolioItem.CallFunction == QLatin1String("Recover"))
        manager.LockEntrySet.Include(leRecover);
    manager.SetFolioItem(AFolioItem);
    controller->NewInstance = true;
    return controller;
}

void TFolioXX::SetHandleInvalidData(THandleInvalidData AValue)
{
    TBaseXX::SetHandleInvalidData(AValue);
    FFolioMX->HandleInvalidData = std::move(AValue);
}

void TFolioXX::LoadData()
{
    PrepareReservationLock();
    FinishLoadData(RefreshData());
    CreditCardOnFolio();
}

bool TFolioXX::RefreshData()
{
    bool result = false;
    try {
        // While a kitchen order is followed, a refresh reloads only the kitchen.
        if (OnAfterKitchen && FKitchenMX) {
            result = FKitchenMX->RefreshData();
            NewInstance = false;
            return result;
        }
        result = FFolioMX->RefreshData();
        FLockAwaited = !result && FFolioMX->FolioId() > 0 && FFolioMX->PendingLockProbes() > 0;
        DoAfterRefreshData(*FFolioMX);
    } catch (const std::exception& e) {
        Log().Add(letError, ClassName() + QStringLiteral(".RefreshData Exception"), QString::fromUtf8(e.what()));
        result = false;
    }
    SetEditable(result);
    if (result)
        result = SaveData(true);
    NewInstance = false;
    return result;
}

bool TFolioXX::GetModified()
{
    return Editable()
           && ((FKitchenMX && FKitchenMX->GetModified()) || FFolioMX->GetModified() || FAddressML->GetModified());
}

bool TFolioXX::ValidateData()
{
    return Editable() && FFolioMX->ValidateData() && (!FKitchenMX || FKitchenMX->ValidateData());
}

void TFolioXX::DiscardData()
{
    FFolioMX->DiscardData();
    FAddressML->DiscardData();
    if (FKitchenMX)
        FKitchenMX->DiscardData();
}

bool TFolioXX::ApplyData()
{
    if (!GetModified())
        return true;
    bool result = true;
    const bool writable = !FFolioMX->ReservationLocked() && !FFolioMX->FolioLocked();
    if (writable) {
        result = FAddressML->ApplyData();
        if (result)
            result = FFolioMX->ApplyData();
    }
    // The kitchen statement and its line links go in the same unit of work.
    if (result && FKitchenMX)
        result = FKitchenMX->ApplyData(State());
    if (result)
        DiscardData();
    return result;
}

bool TFolioXX::SaveData(bool AContinueTran)
{
    TYesNo commit = ynUndefined;
    bool result = true;
    if (Editable() && GetModified()) {
        // One short unit of work; a failure leaves nothing written.
        try {
            result = TBaseXX::SaveData(false);
        } catch (const std::exception& e) {
            ErrorMessage = QString::fromUtf8(e.what());
            result = false;
        }
        commit = result ? ynYes : ynNo;
    }
    HandleMainTransaction(commit, AContinueTran);
    return result;
}

TFolioXX::TLockDecision TFolioXX::LockDecision(TYesNo ACommit, bool AStart)
{
    TFolioMX& manager = *FFolioMX;
    const int folio = manager.FolioId();
    if (folio < 1 || (ACommit == ynUndefined && !AStart))
        return ldLeave;
    const bool held = manager.LockedFolio() == folio;
    if ((manager.FolioAction() == faClose || manager.FolioAction() == faCheckout) && !manager.GetModified())
        return ldLeave;
    const TPaymentType payment = manager.PaymentDataFolio().PaymentType;
    if (payment == ptTransfer || payment == ptChargeCard || held || NewInstance)
        return ldNow;
    if (manager.LockedFolio() <= 0 && manager.FolioLocked())
        return ldLeave;
    return ldBackground;
}

void TFolioXX::HandleMainTransaction(TYesNo ACommit, bool AStart)
{
    if (!State())
        return;
    // The save already ended its unit of work; only the lease is left to decide.
    switch (LockDecision(ACommit, AStart)) {
    case ldBackground:
        FFolioMX->LockFolioStart(FFolioMX->FolioId());
        break;
    case ldNow:
        FFolioMX->LockFolio(FFolioMX->FolioId());
        break;
    case ldLeave:
        break;
    }
}

void TFolioXX::ExecuteFolioAction()
{
    TFolioMX& manager = *FFolioMX;
    const TFolioAction action = manager.FolioAction();
    // A written and approved bill waits in faBillFinal for its final step,
    // whatever has been asked since (the asked action may be none, or the
    // final step itself when the approval came after the write had ended).
    const bool billFinal = manager.FolioActionOngoing() == faBillFinal;
    if (action == faNone && !billFinal) {
        KitchenReset();
        return;
    }
    // Unsent kitchen lines are printed before the folio is closed or billed.
    if (FKitchenMX && FKitchenMX->ActionKi == faNone
        && (action == faClose || action == faCheckout || action == faBill)) {
        FKitchenMX->SelectedList.clear();
        if (KitchenBegin())
            return;
    }
    if (manager.FolioActionOngoing() != faNone && !billFinal)
        return;
    KitchenReset();
    const bool billOrCheckout = action == faCheckout || action == faBill || action == faBillFinal;
    // A loaded reservation folio is billed before it is checked out.
    if (billFinal)
        BillWriteFinal(false);
    else if (action == faBill || (action == faCheckout && manager.IsLoadedResFolio()))
        ReceiptWriteNew();
    // The output or the approval of the bill is still pending; another asked
    // action (a close) stays the window's.
    if (!billOrCheckout || manager.FolioActionOngoing() != faNone)
        return;
    const bool done = action == faCheckout && Checkout();
    manager.SetFolioAction(done ? faClose : faNone);
}

bool TFolioXX::CanCloseFolio(TResultCodeFolio& AResultCode)
{
    AResultCode = rcfNone;
    TFolioMX& manager = *FFolioMX;
    if (manager.FolioAction() == faExit || manager.FolioAction() == faExitForced)
        return true;
    bool result = manager.CanCloseFolio(AResultCode, true);
    if (AResultCode == rcfValidateInvoice) {
        AResultCode = rcfNone;
        result = manager.FolioAction() != faNone;
    }
    return result;
}

bool TFolioXX::CloseXX(QObject* ASender, TResultCodeFolioSet& AResultCodeSet)
{
    Q_UNUSED(ASender)
    AResultCodeSet = {};
    TFolioMX& manager = *FFolioMX;
    // A bill that a payment asked for and that has not begun yet (the idle step
    // writes it for the window in front) is written now: a sale settled from
    // another window, as by a transfer, closes with its bill.
    // Its final step follows at once when it was approved.
    if (manager.FolioAction() == faBill && manager.FolioActionOngoing() == faNone) {
        ExecuteFolioAction();
        if (manager.FolioAction() == faBill && manager.FolioActionOngoing() == faBillFinal)
            ExecuteFolioAction();
    }
    if (manager.FolioAction() == faNone)
        manager.SetFolioAction(faClose);
    const TFolioAction action = manager.FolioAction();
    if (action == faExitForced)
        return true;
    // Refused while another action is under way. A payment, a bill or a side
    // order says so; the other actions keep their own window in front. An exit
    // (to change the reservation) waits too for a payment or a bill under way:
    // gone, the folio would miss the answer of its bill's approval.
    const TFolioAction ongoing = manager.FolioActionOngoing();
    const bool exitWaits = action == faExit && (ongoing == faPayment || ongoing == faBill || ongoing == faBillFinal);
    if (exitWaits || (action != faExit && action != faClose && action != faCheckout)) {
        if (ongoing == faPayment)
            AResultCodeSet.Include(rcfPaymentOngoing);
        else if (action == faBill || action == faBillFinal || ongoing == faBill || ongoing == faBillFinal)
            AResultCodeSet.Include(rcfReceiptOngoing);
        else if (action == faSideorder)
            AResultCodeSet.Include(rcfSideorderOngoing);
        return false;
    }
    // The window stays open until the kitchen order is done.
    if (KitchenBegin())
        return false;
    TResultCodeFolio code = rcfNone;
    bool result = CanCloseFolio(code);
    // A writable sale that may close and has every line billed is checked out
    // with it; one with unbilled lines stays open as an unpaid sale.
    if (result && action != faExit && manager.FolioType() == ftSales && !manager.FolioLocked()
        && manager.TransactionAllPrinted(false)) {
        const bool checkedOut = Checkout();
        if (action == faCheckout)
            result = checkedOut;
    }
    if (!result && code != rcfNone)
        AResultCodeSet.Include(code);
    if (result && !manager.FolioLocked() && manager.FolioType() != ftSales)
        SaveData(true);
    return result;
}

void TFolioXX::CloseFinally()
{
    LockReservation(false);
    FFolioMX->CloseMX();
    FStatusCodeHandlerX = nullptr;
    WireStatusCodeHandler();
}

void TFolioXX::HandleErrorMessage(QObject* ASender, int AErrorCode, const QString& AErrorMessage)
{
    Q_UNUSED(ASender)
    Q_UNUSED(AErrorCode)
    ErrorMessage = AErrorMessage;
}

// ---- Status codes ------------------------------------------------------------------

TFolioStatusCodeHandler& TFolioXX::StatusCodeHandler()
{
    WireStatusCodeHandler();
    return *FStatusCodeHandlerUsed;
}

void TFolioXX::SetStatusCodeHandler(TFolioStatusCodeHandler* AHandler)
{
    FStatusCodeHandlerX = AHandler;
    WireStatusCodeHandler();
}

void TFolioXX::WireStatusCodeHandler()
{
    if (!FStatusCodeHandlerX && !FStatusCodeHandler)
        FStatusCodeHandler = std::make_unique<TFolioStatusCodeHandler>(this);
    TFolioStatusCodeHandler* used = FStatusCodeHandlerX ? FStatusCodeHandlerX : FStatusCodeHandler.get();
    if (used == FStatusCodeHandlerUsed)
        return;
    FStatusCodeHandlerUsed = used;
    FFolioMX->OnStatusCode = [used](TFolioMX*) { used->DoStatusCode(nullptr); };
}

} // namespace vendrix
