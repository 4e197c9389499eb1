// The posting hooks of the folio controller and its payment state.

#include "folio/controller/FolioXX.h"

#include "cashbox/CashBoxFX.h"
#include "core/Log.h"
#include "core/OrvantaException.h"
#include "customers/addresses/AddressML.h"
#include "data/XState.h"
#include "folio/manager/Charge.h"
#include "folio/manager/FolioMX.h"
#include "folio/manager/TransactionTX.h"
#include "folio/manager/XpmsSMX.h"
#include "folio/store/TransactionFX.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupTX.h"
#include "wares/PaymentData.h"

#include <QScopeGuard>

namespace vendrix {

namespace {

// The least form of the helper library's after-call: a log line.
void HelperAfterCall(const TCharge& ACharge)
{
    Log().Add(letDebug, QStringLiteral("THelperDll.AfterCall"),
              QStringLiteral("Folio=%1;Transaction=%2").arg(ACharge.FolioNumber).arg(ACharge.TransNrShowOnBillOnAdd));
}

} // namespace

// ---- The payment state -----------------------------------------------------------

TFolioPaymentState::TFolioPaymentState() = default;
TFolioPaymentState::~TFolioPaymentState() = default;

// The state keeps its own copy of the charge, so DropPaymentState can still build a correction
// after the caller has changed or freed the posted one.
void TFolioPaymentState::Add(const TCharge& APosted)
{
    auto copy = std::make_unique<TPaymentTransaction>();
    copy->Assign(APosted);
    FPostings.push_back(std::move(copy));
}

// Ends the payment state: AValue true lets its postings stand, false reverses them first. The
// answer is false only when there was no state. A correction that fails throws before the state is
// replaced, so its postings stay remembered.
bool TFolioXX::DropPaymentState(const QString& AFunctionName, bool AValue, bool AKeep, bool ARefresh)
{
    if (!FPaymentState)
        return false;
    if (!AValue && FPaymentState->Count() > 0) {
        // Every posting of the state is reversed by a correction, all or none.
        TXStateGuard unit(AFunctionName + QStringLiteral(".PaymentStateRollback"));
        // A posting of 2 pieces with number 815 gets a correction of -2 pieces whose
        // MovedTransactionNumber is 815. Its own number and result code are cleared, as Assign may
        // have brought over those of the posting, and the check below must judge the correction
        // alone.
        for (const auto& posted : FPaymentState->Postings()) {
            TPaymentTransaction correction;
            correction.Assign(*posted);
            correction.Correction = true;
            correction.Pieces = -posted->Pieces;
            correction.MovedTransactionNumber = posted->TransNrShowOnBillOnAdd;
            correction.TransNrShowOnBillOnAdd = 0;
            correction.ResultCode = rcfNone;
            correction.XPMSTransfer = false;
            if (!TTransactionTX::Charge(posted->HotelCustomerNumber, correction, unit.State(), false)
                || correction.ResultCode != rcfNone) {
                unit.Rollback();
                throw EOrvantaException(
                    ClassName(), QStringLiteral("DropPaymentState"),
                    QStringLiteral("Correction of transaction %1 failed").arg(posted->TransNrShowOnBillOnAdd));
            }
        }
        unit.Commit();
    }
    // An empty state is not the same as none: CityTaxCredit skips its work while a state exists.
    if (AKeep)
        FPaymentState = std::make_unique<TFolioPaymentState>();
    else
        FPaymentState.reset();
    if (ARefresh)
        FFolioMX->RefreshTransaction();
    return true;
}

// ---- Posting ------------------------------------------------------------------------

bool TFolioXX::FiscalFolio()
{
    return THotelSetupTX::SettingBool(hsFiscalPrinterSweden, FFolioMX->HotelCustomerNumber());
}

// Decides whether a payment may be posted. A user who is not signed in is refused without a status
// code; the other two refusals leave their code on the manager, where DoBeforeTransaction picks it
// up.
bool TFolioXX::ValidateTransAction(int ATransactionNumber, TPaymentType APaymentType, bool ACorrection, bool AMove)
{
    Q_UNUSED(ATransactionNumber)
    Q_UNUSED(AMove)
    TLoginSMX* login = GetLoginSMX();
    if (!login->SignedIn())
        return false;
    TFolioMX& manager = *FFolioMX;
    // With the setting on, a folio of hotel 2 is refused to a user signed in at hotel 1, and this
    // holds for corrections as well.
    if (THotelSetupTX::SettingBool(hsBookkeepingPerHotel, 0)
        && manager.HotelCustomerNumber() != login->HotelCustomerNumber()) {
        manager.SetStatusCode(rcfHotelDiff);
        return false;
    }
    if (!TTransactionFX::IsFiscalPayment(APaymentType, FiscalFolio()))
        return true;
    // A correction needs no valid cash box, so a fiscal payment can be reversed from a till that
    // could not take one.
    if (ACorrection || TCashBoxFX::Valid(login->CashBox()))
        return true;
    manager.SetStatusCode(rcfFcuRequired);
    return false;
}

void TFolioXX::DoBeforeTransaction(TCharge* ASender)
{
    TLoginSMX* login = GetLoginSMX();
    if (!login->SignedIn())
        return;
    TFolioMX& manager = *FFolioMX;
    TPaymentData& entry = manager.PaymentDataFolio();
    if (!ValidateTransAction(0, ASender->Payment, ASender->Correction, ASender->MovedFolioNumber > 0)) {
        entry.PaymentDataResult = false;
        // A refusal must carry a code other than rcfNone, so the general one fills in when the
        // manager has none.
        ASender->ResultCode = manager.StatusCode() != rcfNone ? manager.StatusCode() : rcfPaymentGeneral;
        return;
    }
    auto* transaction = dynamic_cast<TTransaction*>(ASender);
    // Fiscal and external-PMS payments are committed at once, each in its own
    // unit of work; the payment state remembers them until the bill.
    const bool paymentState = ASender->XPMSTransfer || TTransactionFX::IsFiscalPayment(ASender->Payment, FiscalFolio());
    // The state is made before the charge, so Add below has one to write to; a charge that then
    // fails adds nothing to it.
    if (paymentState && !FPaymentState)
        SetPaymentState(std::make_unique<TFolioPaymentState>());
    if (ASender->Payment != ptNotDefined)
        RedStaticTextVisible = true;
    bool posted = false;
    if (transaction) {
        // A caller that posts several lines all or none lends its unit of work.
        transaction->State = FPostingUnit;
        // A bonus payment is posted by a thread of its own after its loyalty card
        // was drawn on; its end comes back to this folio's manager, unless the
        // window closed meanwhile. A synchronous posting is followed up by the
        // manager's own posting step.
        const std::weak_ptr<TFolioXX*> self = FSelf;
        // The transaction pointer caught here is only compared, not followed, since that charge
        // may be gone when another thread ends. The weak pointer yields nothing once the
        // controller has let go of FSelf.
        TTransactionTX::OnAfterCharge.Install([self, transaction](TTransaction* ACharge) {
            if (ACharge == transaction)
                return;
            if (const auto controller = self.lock())
                (*controller)->FolioMX().DoAfterTransaction(ACharge);
        });
        posted = TTransactionTX::Charge(login->HotelCustomerNumber(), *transaction);
        // The unit belongs to the lender and may end before the transaction does, so the pointer
        // is not left behind.
        transaction->State = nullptr;
    } else {
        posted = TTransactionTX::Charge(login->HotelCustomerNumber(), *ASender, FPostingUnit, false);
    }
    entry.PaymentDataResult = posted;
    if (!posted && ASender->ResultCode == rcfNone)
        ASender->ResultCode = rcfTransactionCreateSQL;
    // Only a charge with a transaction number is remembered, because its correction has to name
    // that number.
    if (posted && paymentState && ASender->ResultCode == rcfNone && ASender->TransNrShowOnBillOnAdd > 0)
        FPaymentState->Add(*ASender);
}

// Follows up one charge, then settles the payment as a whole when its last one arrives. A plain
// TCharge stops after handing over its error text.
void TFolioXX::DoAfterTransaction(TCharge* ASender)
{
    if (!ASender->ErrorMsg.isEmpty())
        ErrorMessage = ASender->ErrorMsg;
    auto* payment = dynamic_cast<TPaymentTransaction*>(ASender);
    if (!payment)
        return;
    TPaymentData& copy = payment->PaymentDataCopy();
    // TransCount holds the charges still to come back. With 3 of them the first two calls leave 2
    // and 1 and return early; the third leaves 0 and goes on to the settlement.
    --copy.TransCount;
    DoCreditCardSaveInfo(ASender);
    HelperAfterCall(*ASender);
    if (copy.TransCount >= 1)
        return;
    RedStaticTextVisible = false;
    if (ASender->XPMSTransfer && ASender->ResultCode == rcfNone) {
        // The whole amount is sent, so 2 pieces at 150 go out as 300. A refusal sets rcfXPMS, and
        // that code then makes DropPaymentState reverse the committed postings; if a correction
        // fails there, its exception leaves this method.
        if (!TXpmsSMX::Singleton().Post(MainWindowHandle, ASender->Price * ASender->Pieces))
            ASender->ResultCode = rcfXPMS;
        // The transfer is settled at once: kept when sent, reversed when refused.
        if (FPaymentState)
            DropPaymentState(QStringLiteral("TFolioXX.DoAfterTransaction"), ASender->ResultCode == rcfNone, false,
                             false);
    }
    if (ASender->ResultCode != rcfNone)
        ASender->TransNrShowOnBillOnAdd = 0;
}

void TFolioXX::DoAfterChargePayment()
{
    TFolioMX& manager = *FFolioMX;
    TPaymentData& entry = manager.PaymentDataFolio();
    if (entry.PaymentDataResult) {
        CreateDeposit(entry.Ware.WareNumber, entry.PaymentType, entry.ReferenceNumber, entry.GuestNumber);
        if (entry.PaymentType == ptLedger || entry.PaymentType == ptVoucher) {
            SaveData(true);
            manager.RefreshFolio();
        }
    }
    if (AfterChargePayment)
        AfterChargePayment(this);
}

void TFolioXX::CreateDeposit(int AWareNumber, TPaymentType APaymentType, int AReferenceNumber, int AGuestNumber)
{
    Q_UNUSED(AWareNumber)
    if (APaymentType != ptReceivedDeposit)
        return;
    // The deposit dialog may change the reservation: it is let go meanwhile.
    LockReservation(false);
    // The guard takes the reservation back on every way out, an exception from the dialog
    // included.
    const auto retake = qScopeGuard([this] { LockReservation(true); });
    TFolioMX& manager = *FFolioMX;
    if (manager.Status() != rsGuaranteed) {
        TPaymentData& entry = manager.PaymentDataFolio();
        entry.ReferenceNumber = AReferenceNumber;
        entry.GuestNumber = AGuestNumber;
        if (OnCreateDeposit)
            OnCreateDeposit(this);
        SaveData(true);
    }
    manager.UpdateNextDepositFollowupInfo(AReferenceNumber, AGuestNumber);
}

bool TFolioXX::CanPostLedger()
{
    TFolioMX& manager = *FFolioMX;
    const TPaymentType type = manager.PaymentDataFolio().PaymentType;
    if (type != ptLedger && type != ptVoucher && type != ptCreditor)
        return true;
    TResultCodeFolioSet codes;
    const bool result = FAddressML->CanPostLedger(codes);
    // Codes are reported even when the posting is allowed, so the answer and the messages are
    // independent.
    if (!codes.IsEmpty())
        manager.ProcessResultCodeSet(codes);
    return result;
}

bool TFolioXX::CreatePaymentXX(QObject* AForm, int AWareNumber, bool ANumberPadOn)
{
    TFolioMX& manager = *FFolioMX;
    TPaymentData& entry = manager.PaymentDataFolio();
    entry.FormOfTransaction = AForm;
    entry.NumberPadOn = ANumberPadOn;
    entry.Ware.WareNumber = AWareNumber;
    // The user's own payment may wait for the drawer; one inside a lent unit of
    // work may not.
    const bool result = FPostingUnit ? manager.ChargePayment() : manager.ChargePaymentAfterDrawer();
    // Called for its messages only: it reports why the ledger refuses, and its answer does not
    // change the failed result.
    if (!result)
        CanPostLedger();
    return result;
}

bool TFolioXX::CreatePaymentXX(bool ANumberPadOn)
{
    TFolioStatusCodeHandler& handler = StatusCodeHandler();
    // The earlier mode is kept and given to DoCollected on both ways out, because the caller may
    // already be collecting.
    const bool mode = handler.CollectMode();
    handler.SetCollectMode(true);
    bool result = false;
    try {
        FFolioMX->PaymentDataFolio().NumberPadOn = ANumberPadOn;
        result = FPostingUnit ? FFolioMX->ChargePayment() : FFolioMX->ChargePaymentAfterDrawer();
    } catch (...) {
        handler.DoCollected(mode);
        throw;
    }
    // The user sees one message for every code of the payment.
    handler.DoCollected(mode);
    return result;
}

// Pays with the caller's data and returns the codes in AResultCodeSet instead of showing them,
// which is why the mode is put back with SetCollectMode and not DoCollected.
bool TFolioXX::ChargePaymentCollect(TResultCodeFolioSet& AResultCodeSet, const TPaymentData& APaymentData)
{
    TFolioStatusCodeHandler& handler = StatusCodeHandler();
    const bool mode = handler.CollectMode();
    handler.SetCollectMode(true);
    TFolioMX& manager = *FFolioMX;
    bool result = false;
    try {
        TPaymentData& entry = manager.PaymentDataFolio();
        entry.Assign(APaymentData);
        entry.NumberPadOn = false;
        manager.CanPostLedger = FAddressML->CanPostLedger(AResultCodeSet);
        result = manager.ChargePayment();
    } catch (...) {
        handler.SetCollectMode(mode);
        throw;
    }
    for (int code = 0; code <= int(rcfGeneral); ++code)
        if (handler.ResultCodeSet.Contains(TResultCodeFolio(code)))
            AResultCodeSet.Include(TResultCodeFolio(code));
    handler.SetCollectMode(mode);
    return result;
}

// Checks each line as a correction, so no cash box is asked for and a refusal can come only from
// the sign-in or the hotel. It stops at the first refused line; without an open transaction there
// is nothing to refuse.
bool TFolioXX::CheckClosedCreditCards()
{
    TFolioMX& manager = *FFolioMX;
    if (!manager.HasTransaction() || !manager.Transaction().Client().Active())
        return true;
    TDataSet& lines = manager.Transaction().ActiveDataset();
    for (lines.First(); !lines.Eof(); lines.Next())
        if (!ValidateTransAction(lines.FieldByName(QStringLiteral("TransactionNumber")).toInt(),
                                 TPaymentType(lines.FieldByName(QStringLiteral("Payment")).toInt()), true, false))
            return false;
    return true;
}

} // namespace vendrix
