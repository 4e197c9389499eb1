// Receipt writing from a folio: the bill checks, the numbered bill written and
// committed in one short unit of work of its own before any output, the final
// step after the output or approval, and the undo of a bill that was not put out.

#include "folio/controller/FolioXX.h"

#include "cashbox/cards/CreditCardMX.h"

#include "cashbox/CashBoxMX.h"
#include "cashbox/fiscal/FiscalControlUnit.h"
#include "core/ErrorReport.h"
#include "core/Log.h"
#include "core/OrvantaException.h"
#include "customers/addresses/AddressML.h"
#include "customers/addresses/ReservationAddressFX.h"
#include "data/DbState.h"
#include "data/DbUser.h"
#include "data/Observer.h"
#include "data/XState.h"
#include "folio/manager/FolioMX.h"
#include "folio/store/FolioFX.h"
#include "folio/store/ReceiptContentSP.h"
#include "folio/store/TransactionFX.h"
#include "receipts/ReceiptMX.h"
#include "session/LoginSMX.h"
#include "session/output/OutputRuleClientMX.h"
#include "settings/HotelSetupTX.h"
#include "types/CreditCardVO.h"
#include "wares/PaymentData.h"

#include <QCoreApplication>
#include <QScopeGuard>

#include <utility>

namespace vendrix {

namespace {

QString Text(const char* AText)
{
    return QCoreApplication::translate("vendrix::TFolioXX", AText);
}

const char* const kNotWritten = QT_TRANSLATE_NOOP("vendrix::TFolioXX", "The bill could not be written.");
const char* const kSkippedPayment = QT_TRANSLATE_NOOP("vendrix::TFolioXX", "Skipped (%s): Unable to create payment.");
const char* const kSkippedBalance = QT_TRANSLATE_NOOP("vendrix::TFolioXX", "Skipped (%s): Folio not in balance.");
const char* const kSkippedBill = QT_TRANSLATE_NOOP("vendrix::TFolioXX", "Skipped (%s): Unable to write new bill.");
const char* const kValidNotPrinted = QT_TRANSLATE_NOOP(
    "vendrix::TFolioXX",
    "Bill %1 is valid and paid, but it was not printed (%2). Print it again from the invoice list.");
const char* const kCertificateNotPrinted = QT_TRANSLATE_NOOP(
    "vendrix::TFolioXX", "Bill %1 is valid and paid, but gift certificate %2 was not printed on "
                         "printer %3 (%4). The certificate is issued and can be redeemed by its "
                         "number.");

TLoginSMX* SignedInLogin()
{
    TLoginSMX* login = GetLoginSMX();
    return login && login->SignedIn() ? login : nullptr;
}

bool FiscalUnitExists(int AHotelCustomerNumber)
{
    IFiscalControlUnit* unit = TFiscalDLL::GetFCU(AHotelCustomerNumber);
    return unit && unit->SystemExists();
}

// A roll-back after an error that fails too is logged, so the first error is the one passed on.
void RollBackQuietly(TDbState* AState, const QString& AMethod) noexcept
{
    try {
        if (AState && AState->InTransaction())
            AState->RollBack();
    } catch (const std::exception& e) {
        Log().Add(letError, AMethod, QString::fromUtf8(e.what()));
    } catch (...) {
        Log().Add(letError, AMethod, QStringLiteral("the roll-back failed"));
    }
}

int IntField(TDataSet& ARows, const QString& AName)
{
    return ARows.Active() && !ARows.IsEmpty() && ARows.FieldExists(AName) ? ARows.FieldByName(AName).toInt() : 0;
}

// The folio's last payment, when it was cash handed over above what was due:
// what its bill prints as given and change.
TReceiptMX::TCashTender CashTenderOfLastPayment(TFolioMX& AManager)
{
    const TPaymentData& entry = AManager.PaymentDataFolio();
    const TPaymentType type = entry.PaymentType != ptNotDefined ? entry.PaymentType : entry.Ware.PaymentType;
    if (!entry.PaymentDataResult || type != ptCash || entry.Change <= TCurrency()
        || entry.FolioNumberSource != AManager.FolioId())
        return {};
    return {entry.Price() * entry.Pieces(), entry.Change};
}

} // namespace

TReceiptMX* TFolioXX::ReceiptMX()
{
    if (!FReceiptMX && SignedInLogin()) {
        FReceiptFolio = std::make_unique<TFolioFX>(State());
        FReceiptMX = std::make_unique<TReceiptMX>(State());
        TReceiptMX& receipt = *FReceiptMX;
        receipt.Folio = FReceiptFolio.get();
        receipt.OnReceiptAprovalEnd = [this](TReceiptMX* sender) { DoReceiptAprovalEnd(sender); };
        receipt.BeforeGenerateReceipt = [this](TReceiptMX* sender) { return DoBeforeGenerateReceipt(sender); };
    }
    return FReceiptMX.get();
}

void TFolioXX::OpenReceiptFolio()
{
    TFolioFX& folio = *FReceiptFolio;
    folio.Close();
    folio.Properties().SetFolioNumber(FFolioMX->FolioId());
    folio.Open();
}

bool TFolioXX::ReceiptTraceOn()
{
    TDbState* state = State();
    return state && state->DbUser && state->DbUser->Value(QStringLiteral("Direct")).toInt() != 0;
}

bool TFolioXX::ReceiptWriteNew()
{
    TResultCodeFolio code = rcfNone;
    try {
        return ReceiptWriteNew(code);
    } catch (...) {
        FFolioMX->SetFolioAction(faNone);
        throw;
    }
}

bool TFolioXX::ReceiptWriteNew(TResultCodeFolio& AResultCode)
{
    AResultCode = rcfNone;
    const bool writing = std::exchange(FWritingReceipt, true);
    const auto written = qScopeGuard([this, writing] { FWritingReceipt = writing; });
    TLoginSMX* login = SignedInLogin();
    if (!login)
        return false;
    TFolioMX& manager = *FFolioMX;
    TLogEntryType logLevel = letDebug;
    bool result = false;
    int level = 0;
    const bool trace = ReceiptTraceOn();
    // Nothing was written: the refusal is the answer, never a quiet success.
    const auto refuse = [&](TResultCodeFolio refusal, const QString& message) {
        if (!message.isEmpty() || ErrorMessage.isEmpty())
            ErrorMessage = message.isEmpty() ? Text(kNotWritten) : message;
        AResultCode = refusal;
        manager.SetStatusCode(refusal);
    };
    bool passed = false;
    // The payment types read with the balance serve this bill only.
    manager.TakeBalanceRead();
    // A send of this folio's bill that a till left unfinished is finished first:
    // the unit may hold its sale already, which a new bill would register again.
    // A folio this window made, held by it since, of which this process started
    // no send, has none: nobody else could bill it.
    const bool sendFree = manager.MadeHere(manager.FolioId()) && !TCashBoxMX::SendStartedOn(manager.FolioId());
    if (!manager.FolioLocked() && !sendFree && FiscalUnitExists(login->HotelCustomerNumber())) {
        const TCashBoxMX::TPendingOutcome pending = TCashBoxMX::FinishPendingSends(QString(), manager.FolioId());
        if (pending.Left > 0) {
            AResultCode = rcfFcuNotReady;
            manager.SetStatusCode(rcfFcuNotReady);
            return false;
        }
        if (pending.Finished > 0)
            manager.RefreshTransaction();
    }
    if (!SaveData(true)) {
        refuse(rcfGeneral, QString());
    } else if (manager.FolioLocked()) {
        AResultCode = rcfFolioLocked;
        manager.SetStatusCode(rcfFolioLocked);
    } else if (manager.TransactionAllPrinted(false)) {
        // Every line is on a bill: only the open card payments are left to capture.
        ++level;
        result = CreditCardCheckoutReceipt();
    } else {
        ++level;
        manager.SetStatusCode(rcfNone);
        FAddressML->HandlePaymentTerms();
        if (!SaveData(true)) {
            refuse(rcfGeneral, QString());
        } else {
            TFolioStatusCodeHandler& handler = StatusCodeHandler();
            const bool collecting = handler.CollectMode();
            if (!collecting)
                handler.SetCollectMode(true);
            passed = CanMakeReceiptXX(false);
            if (!passed)
                AResultCode = manager.StatusCode();
            manager.StatusMethodName = QStringLiteral("TFolioXX.CanMakeReceiptXX");
            if (!collecting)
                handler.DoCollected(false);
        }
    }
    try {
        if (passed) {
            ++level;
            manager.SetFolioActionOngoing(faBill);
            TReceiptMX& receipt = *ReceiptMX();
            TOutputReceipt& output = receipt.OutputReceipt();
            output.Clear();
            output.InitOutputReceipt(dtNone, bptBill, manager.OutputDeviceFolio(), FAddressML->LanguageCountryPk());
            receipt.BeforeGenerateReceipt = [this](TReceiptMX* sender) { return DoBeforeGenerateReceipt(sender); };
            receipt.CashTender = CashTenderOfLastPayment(manager);
            receipt.ResultCode = rcfNone;
            receipt.StatusMsg.clear();
            FWrittenPkInvoice = 0;
            OpenReceiptFolio();
            receipt.KnownPaymentTypes = manager.TakeBalanceRead();
            // Number, invoice row and links in one unit of work, committed before
            // the output: a crash leaves the whole bill or none and no number used.
            TDbState* state = State();
            bool made = false;
            // The output rules may ask the user (a template or printer missing):
            // asked before the unit of work begins.
            if (receipt.PrepareOutput(output.LanguageCountryPk())) {
                state->StartTransaction(ClassName() + QStringLiteral(".ReceiptWriteNew"));
                // The unit is committed right below, and the bill's numbers are
                // read from its committed row.
                receipt.NumbersWithCommit = true;
                try {
                    made = receipt.MakeReceipt(login->UserIDNumber(), output.LanguageCountryPk(), true);
                } catch (...) {
                    receipt.NumbersWithCommit = false;
                    RollBackQuietly(state, ClassName() + QStringLiteral(".ReceiptWriteNew"));
                    throw;
                }
                receipt.NumbersWithCommit = false;
                if (state->InTransaction()) {
                    if (made)
                        state->Commit();
                    else
                        state->RollBack();
                }
            }
            if (made) {
                ++level;
                FWrittenPkInvoice = receipt.Receipt().CurrentPkInvoice();
                result = static_cast<bool>(OnReceiptWrite);
                const auto tidy = [&] {
                    receipt.FkInvoiceCancelled = 0;
                    receipt.TransactionReceipt().ReceiptContentSP().Close();
                };
                try {
                    if (OnReceiptWrite)
                        OnReceiptWrite(this, result);
                } catch (...) {
                    result = false;
                    tidy();
                    throw;
                }
                tidy();
            } else if (receipt.ResultCode != rcfNone) {
                AResultCode = receipt.ResultCode;
                manager.SetStatusCode(receipt.ResultCode);
            } else {
                if (receipt.StatusMsg.isEmpty())
                    Log().Add(letError, ClassName() + QStringLiteral(".ReceiptWriteNew"),
                              QStringLiteral("The bill of folio %1 was not made, and no reason was given")
                                  .arg(manager.FolioId()));
                refuse(rcfGeneral, receipt.StatusMsg);
            }
        }
    } catch (...) {
        try {
            ReceiptRollback();
        } catch (const std::exception& e) {
            Log().Add(letError, ClassName() + QStringLiteral(".ReceiptWriteNew"), QString::fromUtf8(e.what()));
        }
        manager.SetFolioActionOngoing(faNone);
        throw;
    }
    // A bill its output made valid is a sale: a print that failed afterwards
    // leaves it valid and unprinted, and the user is told what did not print.
    const bool validUnprinted = !result && passed && WrittenBillValid();
    if (validUnprinted) {
        const TReceiptMX& receipt = *FReceiptMX;
        const int bill = IntField(FReceiptMX->BillCD(), QStringLiteral("ReceiptNumber"));
        const QString reason = receipt.StatusMsg.isEmpty() ? ResultCodeFolioName(receipt.ResultCode)
                                                           : receipt.StatusMsg.trimmed();
        ErrorMessage = receipt.UnprintedGiftCertificates.isEmpty()
                           ? Text(kValidNotPrinted).arg(bill).arg(reason)
                           : Text(kCertificateNotPrinted)
                                 .arg(bill)
                                 .arg(receipt.UnprintedGiftCertificates.join(QStringLiteral(", ")),
                                      FReceiptMX->OutputGiftCert().PrinterName(), reason);
        AResultCode = rcfPrintDeviceWindows;
        manager.SetStatusCode(rcfPrintDeviceWindows);
    }
    if (!result && passed)
        ReceiptRollback();
    const int reports = FReceiptMX ? int(FReceiptMX->ReportItemList.size()) : 0;
    // A bill whose approval window is open waits in faBill for the choice: the
    // folio is not closed, billed again or checked out meanwhile.
    const bool approvalPending = result && FReceiptMX && FReceiptMX->ApprovalPending;
    if (!result || (manager.FolioActionOngoing() != faBillFinal && reports == 0 && !approvalPending))
        manager.SetFolioActionOngoing(faNone);
    // A bill its output finished at once has no final step to reload the
    // folio's lines: they are reloaded here, each on its bill now, so that a
    // check-out after it sees them billed. So are those of a valid bill whose
    // print failed: they are billed all the same.
    if ((result || validUnprinted) && manager.FolioActionOngoing() == faNone)
        manager.RefreshTransaction();
    if (!result && reports == 0)
        logLevel = letError;
    if (trace)
        Log().Add(logLevel, ClassName() + QStringLiteral(".ReceiptWriteNew Final"),
                  QStringLiteral("Result;Level;FolioId;ReportCount;FolioAction;FolioActionOngoing"),
                  TConstArray{result, level, manager.FolioId(), reports, int(manager.FolioAction()),
                              int(manager.FolioActionOngoing())},
                  ppsBasic);
    return result;
}

bool TFolioXX::CanMakeReceiptXX(bool ATranAllPrinted)
{
    if (OnPrepare4Validate)
        OnPrepare4Validate(this);
    TFolioMX& manager = *FFolioMX;
    TReceiptMX* receipt = ReceiptMX();
    const TOutputDevice device = receipt ? receipt->GetOutputDeviceExt(manager.OutputDeviceFolio())
                                         : manager.OutputDeviceFolio();
    TResultCodeFolioSet codes;
    const bool addressPassed = !manager.FolioLocked()
                               && FAddressML->ValidateAddress(codes, TFolioMX::Settings().CompanyFormRequired, device,
                                                              ATranAllPrinted);
    if (!addressPassed) {
        if (manager.FolioLocked())
            codes.Include(rcfFolioLocked);
        if (!codes.IsEmpty())
            manager.ProcessResultCodeSet(codes);
        return false;
    }
    ErrorMessage.clear();
    const TCurrency balance = manager.Transaction().Total({}, false, false);
    if (!manager.CanMakeReceipt(balance, true, true))
        return false;
    const int folio = manager.FolioId();
    // A sale or table folio is billed whatever its sums say: they are not read.
    const TFolioType type = manager.FolioType();
    if (type == ftSales || type == ftTable)
        return true;
    TCurrency front, behind, net, tax;
    bool checked = TFolioFX::GetTotalCheck(front, behind, net, tax, folio, 0);
    if (checked)
        return true;
    const bool departsLater = manager.EarlyCheckoutStatus() == TFolioMX::ecsYes;
    if (!(type != ftInvoice && departsLater) && TTransactionFX::PostMissingPackage(nullptr, folio))
        checked = TFolioFX::GetTotalCheck(front, behind, net, tax, folio, 0);
    if (checked)
        return true;
    ErrorMessage = manager.Folio().GetTotalCheckMsg(front, behind, net, tax);
    // Reported for the developers without bothering the user, who gets the code.
    TMadExceptDebugHandler::InvokeSilentlyNS(
        EOrvantaException(ClassName(), QStringLiteral("CanMakeReceiptXX"), ErrorMessage));
    manager.SetStatusCode(rcfBalanceReceipt);
    return false;
}

bool TFolioXX::BillWriteFinal(bool AValue)
{
    Q_UNUSED(AValue)
    TFolioMX& manager = *FFolioMX;
    if (manager.FolioActionOngoing() != faBillFinal)
        return true;
    TReceiptMX* receipt = ReceiptMX();
    if (!receipt) {
        manager.SetFolioActionOngoing(faNone);
        return false;
    }
    TBasicClient& bill = receipt->BillCD();
    // The bill's folio; a bill that names neither reservation nor folio is of the folio loaded.
    int folioNumber = IntField(bill, QStringLiteral("FolioNumber"));
    if (IntField(bill, QStringLiteral("ReferenceNumber")) == 0 && folioNumber == 0)
        folioNumber = manager.FolioId();
    if (receipt->CCIRecExist && bill.Active() && !bill.IsEmpty() && bill.FieldExists(QStringLiteral("Tips"))) {
        bill.Edit();
        bill.SetFieldByName(QStringLiteral("Tips"), 0);
        bill.Post();
    }
    TResultCodeFolio code = rcfNone;
    QString fileName;
    bool result = false;
    // The receipt output may have finished the bill already (the fiscal unit's
    // answer is written before the print): it is then not exported again.
    const bool finished = receipt->Finished;
    // The finalisation is one unit of work on the state of the written bill.
    TDbState* state = receipt->Receipt().State();
    try {
        result = finished || receipt->FinalizeReceipt(code, fileName, receipt->Receipt(), folioNumber);
    } catch (...) {
        RollBackQuietly(state, ClassName() + QStringLiteral(".BillWriteFinal"));
        manager.SetFolioActionOngoing(faNone);
        throw;
    }
    if (state && state->InTransaction()) {
        if (result)
            state->Commit();
        else
            state->RollBack();
    }
    // The folio's lines are read again once: with the folio's row when that is
    // shown, else after the payments' state went.
    TFolioFX& folioRow = manager.Folio();
    const bool rowShown = folioRow.HasClient() && folioRow.Client().Active();
    DropPaymentState(QStringLiteral("TFolioXX.BillWriteFinal"), result, false, !rowShown);
    manager.RefreshFolio();
    const TOutputDevice realDevice = receipt->OutputReceipt().GetOutputDeviceReal();
    // The report items of the committed receipt that have not printed yet print
    // now (a receipt printed by its output run is not printed again).
    if (result && realDevice != pdIgnore && realDevice != pdScreen)
        if (TOrvantaBroadcaster* broadcaster = GetBroadcaster())
            broadcaster->Notify(bmReceiptCommitted, receipt);
    if (result && realDevice != pdIgnore) {
        if (receipt->ResultCode != rcfNone)
            manager.SetStatusCode(receipt->ResultCode);
        else
            CreditCardCheckoutReceipt();
    }
    manager.SetFolioActionOngoing(faNone);
    manager.PaymentDataFolio().FireChangeEvent();
    if (code == rcfNone && !finished) {
        receipt->FinalizeReceiptObjects(result);
        code = receipt->ResultCode;
    }
    // A bill that was not made valid is no success, also when nobody said why.
    if (!result && code == rcfNone) {
        code = rcfGeneral;
        ErrorMessage = receipt->StatusMsg.isEmpty() ? Text(kNotWritten) : receipt->StatusMsg;
    }
    // A bill that could not be sent by mail stays valid and may be sent again.
    if (code != rcfNone && code != rcfReceiptMailSendErr) {
        CancelWrittenBill();
        manager.RefreshFolio();
    }
    FWrittenPkInvoice = 0;
    manager.SetStatusCode(code);
    return result && code == rcfNone;
}

bool TFolioXX::WrittenBillValid() const
{
    return FWrittenPkInvoice > 0 && FReceiptMX && FReceiptMX->MadeValid;
}

void TFolioXX::CancelWrittenBill()
{
    const int key = FWrittenPkInvoice;
    if (key < 1 || !FReceiptMX)
        return;
    if (WrittenBillValid()) {
        Log().Add(letWarning, ClassName() + QStringLiteral(".CancelWrittenBill"),
                  QStringLiteral("bill %1 is valid and stays so").arg(key));
        return;
    }
    // Cancelled with its void receipt event.
    TLoginSMX* login = GetLoginSMX();
    TCashBoxMX::VoidReceipt(key, login && login->SignedIn() ? login->UserIDNumber() : 0);
}

bool TFolioXX::CreditCardCheckoutReceipt()
{
    TLoginSMX* login = SignedInLogin();
    if (!login || !FReceiptMX || !FReceiptMX->CCIRecExist)
        return true;
    // The window's own capture when it has one, else the folio's card manager.
    TCreditCardMX* cards = OnCardCheckout ? nullptr : CreditCardOnFolio();
    if (!OnCardCheckout && !cards)
        return true;
    TFolioMX& manager = *FFolioMX;
    TFolioFX& folio = manager.Folio();
    TCreditCardVO card;
    card.FolioNumber = manager.FolioId();
    card.ReferenceNumber = IntField(folio.ActiveDataset(), QStringLiteral("ReferenceNumber"));
    card.GuestNumber = IntField(folio.ActiveDataset(), QStringLiteral("GuestNumber"));
    TBasicClient& bill = FReceiptMX->BillCD();
    const TCurrency tips = bill.Active() && !bill.IsEmpty() && bill.FieldExists(QStringLiteral("Tips"))
                               ? TCurrency::VarToCurrencyDef(bill.FieldByName(QStringLiteral("Tips")), {})
                               : TCurrency();
    const int customer = IntField(FAddressML->Address().ActiveDataset(), QStringLiteral("LINK"));
    const TFolioType type = manager.FolioType();
    const bool severalFolios = type == ftRoom || type == ftHall;
    if (!cards)
        return OnCardCheckout(card, tips, customer, login->HotelCustomerNumber(), login->UserIDNumber(), severalFolios);
    return cards->CheckoutCC(card, tips, customer, login->HotelCustomerNumber(), login->UserIDNumber(), severalFolios);
}

bool TFolioXX::DoBeforeGenerateReceipt(TReceiptMX* ASender)
{
    if (!ASender)
        return true;
    TOutputReceipt& output = ASender->OutputReceipt();
    const int hotel = ASender->HotelCustomerNumber();
    const bool fiscal = FiscalUnitExists(hotel);
    bool passes = true;
    if (fiscal && ASender->OutputDevice() != pdScreen) {
        switch (output.PrintType()) {
        case bptReprint:
            passes = ASender->OutputDevice() == pdEInvoice;
            break;
        case bptCopy: {
            TDataSet& stored = ASender->Receipt().ActiveDataset();
            const bool copyPrinted = stored.Active() && !stored.IsEmpty()
                                     && stored.FieldExists(QStringLiteral("CopyPrinted"))
                                     && stored.FieldByName(QStringLiteral("CopyPrinted")).toBool();
            const bool cashPayment = !stored.FieldExists(QStringLiteral("CashId"))
                                     || IntField(stored, QStringLiteral("CashId")) >= 1;
            passes = TCashBoxMX::CanPrintCopy(copyPrinted, cashPayment, bptCopy);
            if (!passes)
                ASender->ResultCode = rcfFiscalCopyPrinted;
            break;
        }
        default:
            break;
        }
    }
    if (!passes)
        return false;
    TOutputRuleClientMX* rules = GetOutputRuleClientMX();
    return !rules || rules->SetupOutputKind(&output, hotel, &ASender->ReceiptPaymentCds());
}

void TFolioXX::DoReceiptAprovalEnd(TReceiptMX* ASender)
{
    TFolioMX& manager = *FFolioMX;
    if (manager.FolioActionOngoing() == faPayment)
        return;
    // A choice that comes when no bill waits for it (the write failed and
    // ended the bill's action) has nothing left to decide.
    if (!FWritingReceipt && manager.FolioActionOngoing() != faBill) {
        Log().Add(letWarning, ClassName() + QStringLiteral(".DoReceiptAprovalEnd"),
                  QStringLiteral("no bill of folio %1 waits for its approval").arg(manager.FolioId()));
        return;
    }
    if (ASender && ASender->Tag == 1 && ASender->Approved) {
        manager.SetFolioActionOngoing(faBillFinal);
        // Given while the bill is written, the write's caller finishes it; given
        // later (the window's Yes), its final step runs now and the asked action
        // (the bill, or the check-out that wrote it) goes on as it would have.
        if (!FWritingReceipt)
            ExecuteFolioAction();
        return;
    }
    manager.SetFolioActionOngoing(faNone);
    manager.SetFolioAction(faNone);
    // The written bill is committed: refused, its number is cancelled rather than
    // rolled back, and the payments made for it are reversed; a bill already made
    // valid keeps both.
    const bool valid = WrittenBillValid();
    CancelWrittenBill();
    FWrittenPkInvoice = 0;
    DropPaymentState(ClassName() + QStringLiteral(".DoReceiptAprovalEnd"), valid, false, true);
    if (FReceiptMX)
        FReceiptMX->DiscardData();
    // A bill that stays valid holds the folio's lines now: they are read again,
    // so that a check-out or close after the refusal sees them billed.
    if (valid)
        manager.RefreshFolio();
}

void TFolioXX::ReceiptRollback()
{
    // A fiscal receipt the unit refused has had its payment reversed by the
    // receipt output already: the payment state is then only forgotten.
    // A bill made valid keeps its payments: they belong to it.
    bool reversed = false;
    if (FReceiptMX) {
        RollBackQuietly(FReceiptMX->State(), QStringLiteral("TFolioXX.ReceiptRollback"));
        reversed = FReceiptMX->ResultCode == rcfFcuRequired || WrittenBillValid();
        CancelWrittenBill();
        FReceiptMX->DiscardData();
    }
    FWrittenPkInvoice = 0;
    DropPaymentState(QStringLiteral("TFolioXX.ReceiptRollback"), reversed, false, true);
}

bool TFolioXX::CanReprint(int AFkInvoice)
{
    TLoginSMX* login = SignedInLogin();
    const bool fiscal = login && FiscalUnitExists(login->HotelCustomerNumber());
    TFolioMX& manager = *FFolioMX;
    bool cashPayment = false;
    if (manager.HasTransaction() && manager.Transaction().ActiveDataset().Active())
        cashPayment = TTransactionFX::AnyFiscalPayment(manager.Transaction().ActiveDataset(), fiscal, AFkInvoice, true);
    return TCashBoxMX::CanPrintCopy(true, cashPayment, bptReprint);
}

bool TFolioXX::SendReceipt(TResultCodeFolio& AResultCode, QString& AResultText, const TPaymentData* APaymentData)
{
    AResultText.clear();
    AResultCode = rcfNone;
    TFolioMX& manager = *FFolioMX;
    TFolioFX& folios = manager.Folio();
    const int loadedGuest = manager.LoadedGuestNumber() < 0 ? 0 : manager.LoadedGuestNumber();
    Log().Add(letInfo, ClassName() + QStringLiteral(".SendReceipt Pre"),
              QStringLiteral("Reference: %1/%2 Folio: %3")
                  .arg(manager.LoadedReferenceNumber())
                  .arg(manager.LoadedGuestNumber())
                  .arg(manager.FolioId()));
    bool result = false;
    try {
        TDataSet& rows = folios.ActiveDataset();
        if (rows.Active()) {
            QList<int> billed;
            for (rows.First(); !rows.Eof(); rows.Next())
                if (rows.FieldByName(QStringLiteral("GuestNumber")).toInt() == loadedGuest)
                    billed << rows.FieldByName(QStringLiteral("FolioNumber")).toInt();
            TFolioStatusCodeHandler& handler = StatusCodeHandler();
            for (const int folio : billed) {
                if (!rows.Locate(QStringLiteral("FolioNumber"), {folio}))
                    continue;
                manager.RefreshFolio();
                TResultCodeFolio code = rcfNone;
                TResultCodeFolioSet collected;
                const TCurrency balance = manager.Transaction().Total({}, false, false);
                if (APaymentData) {
                    TPaymentData payment;
                    payment.Assign(*APaymentData);
                    // The entry pays what the folio owes (its amount is worked out from Total).
                    payment.Total = balance;
                    payment.QualifyPriceAndPieces(balance, TCurrency::FromInt(balance < TCurrency() ? -1 : 1));
                    if (payment.Price() != TCurrency()) {
                        const TAddressType addressType = TAddressType(
                            IntField(FAddressML->Address().ActiveDataset(), QStringLiteral("ADDRESSTYPE")));
                        bool ready = true;
                        if (payment.Ware.WareNumber <= 0)
                            ready = manager.DecoratePayment(payment, addressType, 0);
                        const bool posted = ready && ChargePaymentCollect(collected, payment);
                        if (!posted) {
                            if (AResultText.isEmpty())
                                AResultText = Text(kSkippedPayment);
                            if (collected.IsEmpty() && manager.StatusCode() == rcfNone)
                                code = rcfPaymentGeneral;
                            for (int c = 0; c <= int(rcfGeneral) && code == rcfNone; ++c)
                                if (collected.Contains(TResultCodeFolio(c)))
                                    code = TResultCodeFolio(c);
                        }
                    }
                }
                if (code == rcfNone) {
                    if (!TFolioMX::InBalance(manager.Transaction().Total({}, false, false))) {
                        if (AResultText.isEmpty())
                            AResultText = Text(kSkippedBalance);
                        code = rcfBalanceReceipt;
                    } else if (!ReceiptWriteNew(code) || !BillWriteFinal(false)) {
                        if (AResultText.isEmpty())
                            AResultText = Text(kSkippedBill);
                    }
                }
                if (manager.StatusCode() != rcfNone)
                    code = manager.StatusCode();
                manager.SetStatusCode(code);
                if (IntField(FAddressML->Address().ActiveDataset(), QStringLiteral("ADDRESSTYPE")) == int(atGuest))
                    AResultCode = manager.StatusCode();
                if (code != rcfNone && handler.CollectMode()) {
                    handler.DoCollected(false);
                    handler.SetCollectMode(true);
                }
            }
        }
        result = AResultCode == rcfNone;
    } catch (const std::exception& e) {
        Log().Add(letError, ClassName() + QStringLiteral(".SendReceipt Exception"),
                  QStringLiteral("Reference: %1/%2 Msg: %3")
                      .arg(manager.LoadedReferenceNumber())
                      .arg(manager.LoadedGuestNumber())
                      .arg(QString::fromUtf8(e.what())));
        result = false;
    }
    Log().Add(letInfo, ClassName() + QStringLiteral(".SendReceipt Post"),
              QStringLiteral("Reference: %1/%2; Folio: %3; Msg: %4; Code: %5")
                  .arg(manager.LoadedReferenceNumber())
                  .arg(manager.LoadedGuestNumber())
                  .arg(manager.FolioId())
                  .arg(AResultText, ResultCodeFolioName(AResultCode)));
    return result;
}

} // namespace vendrix
