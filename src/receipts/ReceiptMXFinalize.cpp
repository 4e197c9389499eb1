// The fiscal send event, the finalisation that makes a stored receipt valid and
// the receipt's fiscal row.
#include "receipts/ReceiptMX.h"

#include "core/Log.h"
#include "data/DbState.h"
#include "folio/store/FolioFX.h"
#include "schema/fx/BaseReceiptFiscalFX.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupTX.h"
#include "wares/WareTL.h"

namespace vendrix {

namespace {

// A closed or empty bill gives empty text, so callers need no test of their own before they read a
// field.
QString BillText(TBasicClient& ABill, const char* AField)
{
    return ABill.Active() && !ABill.IsEmpty() ? ABill.FieldByName(QLatin1String(AField)).toString() : QString();
}

} // namespace

// GenerateReceiptMx asks before the receipt is built and, if the drawer is still shut, again after
// it, when a new bill's payments are known.
bool TReceiptMX::OpenCashBoxNeeded()
{
    // Only a signed-in user's bill opens the drawer.
    TLoginSMX* login = GetLoginSMX();
    if (OutputReceipt().PrintType() != bptBill || !login || !login->SignedIn())
        return false;
    TBasicClient& payments = PaymentCD();
    if (!payments.Active())
        return false;
    const TSetOfPaymentTypes opening = CSV2PaymentTypeSet(
        THotelSetupTX::Setting(hsOpenCashBoxPaymentTypeSet, HotelCustomerNumber()));
    // The walk moves the cursor of the shared payment dataset and leaves it on the payment that
    // decided, or at the end.
    for (payments.First(); !payments.Eof(); payments.Next()) {
        const int type = payments.FieldByName(QStringLiteral("PaymentType")).toInt();
        // The range is tested before the cast, so an unknown number does not become a payment
        // type. A total of 0 does not count, but a refund of -50 does.
        if (type >= 0 && type <= static_cast<int>(ptBonus) && opening.Contains(static_cast<TPaymentType>(type))
            && TCurrency::VarToCurrencyDef(payments.FieldByName(QStringLiteral("Total")), {}) != TCurrency())
            return true;
    }
    return false;
}

bool TReceiptMX::SendFiscalReceipt()
{
    // A code left by an earlier run would make FinalizeReceipt refuse, so it is cleared first.
    ResultCode = rcfNone;
    const TBillPrintType printType = OutputReceipt().PrintType();
    const TReceiptNotifyEvent onFcu = ClassState().OnFCU;
    // No fiscal step is due in these cases, and that counts as success.
    if (printType == bptReprint || printType == bptStatement || !onFcu)
        return true;
    // The event returns nothing and answers through SuccessFCU. Set to false first, a handler that
    // does not report success counts as a failure.
    SuccessFCU = false;
    onFcu(this);
    if (!SuccessFCU)
        ResultCode = rcfFcuRequired;
    return SuccessFCU;
}

bool TReceiptMX::FinalizeReceipt(TResultCodeFolio& AResultCode, QString& AFileName, TReceiptFX& AReceipt,
                                 int AFolioNumber)
{
    // A code left by an earlier step, such as rcfFcuRequired from SendFiscalReceipt, stops the
    // receipt before the database is touched.
    AResultCode = ResultCode;
    if (AResultCode != rcfNone)
        return false;
    // The legacy fiscal printer driven through command files is not supported.
    if (OutputDevice() == pdFiscalPrinter) {
        AResultCode = ResultCode = rcfPrintDevice;
        return false;
    }
    AFileName.clear();
    // The receipt's own state goes first, so that the total check and UnCancelBill run in the same
    // transaction as its update and see it.
    TDbState* state = AReceipt.State() ? AReceipt.State() : State();
    // A running transaction is joined. One started here is not committed in this method, so ending
    // it is up to the caller.
    if (state && !state->InTransaction())
        state->BeginTransOnFirstStatement();
    if (!AReceipt.UpdateFiscalData(BillText(BillCD(), "GiroIdentificationNumber"),
                                   BillText(BillCD(), "CreditorNumber")))
        return false;
    const int key = AReceipt.CurrentPkInvoice();
    TCurrency front, behind, net, tax;
    // The order matters: only a receipt whose totals balance is made valid by UnCancelBill, and
    // AfterReceipt runs only once that has worked.
    if (TFolioFX::GetTotalCheck(front, behind, net, tax, AFolioNumber, key, state)) {
        if (!TReceiptFX::UnCancelBill(state, key))
            return false;
        if (AfterReceipt)
            AfterReceipt(this);
        return true;
    }
    if (Folio)
        Log().Add(letError, QStringLiteral("TReceiptMX.FinalizeReceipt GetTotalCheck = False"),
                  Folio->GetTotalCheckMsg(front, behind, net, tax));
    FinalizeReceiptObjects(false);
    AResultCode = ResultCode = rcfBalanceReceipt;
    return false;
}

void TReceiptMX::FinalizeReceiptObjects(bool AResult)
{
    if (!AResult && !ReportItemList.isEmpty())
        ReportItemList.first().FileName.clear();
    AfterGenerate(AResult);
    Finished = AResult;
}

void TReceiptMX::AfterGenerate(bool& AResult)
{
    // The export handler and the export file are for a successful result with an open bill;
    // AfterGenerateReceipt below runs for a failed one too.
    if (AResult && BillCD().Active()) {
        if (const TReceiptNotifyEvent onBillExport = ClassState().OnBillExport)
            onBillExport(this);
        ExportToFile();
    }
    if (AfterGenerateReceipt)
        AfterGenerateReceipt(this);
    AResult = ResultCode == rcfNone;
}

void TReceiptMX::ReceiptFiscalInsert(TDbState* AState, const QString& ATerminal)
{
    const int key = Receipt().CurrentPkInvoice();
    if (key <= 0 || !AState)
        return;
    // Without a marking there is no fiscal row to write. A marking also proves that the bill is
    // open and has a row, so CashId can be read directly further down.
    const QString marking = BillText(BillCD(), "CashRegisterMarking");
    if (marking.isEmpty())
        return;
    // As in FinalizeReceipt, the transaction is left open for the caller to end.
    if (!AState->InTransaction())
        AState->BeginTrans();
    TBaseReceiptFiscalFX fiscal(AState);
    // Insert comes before the values and ExecSQL after them, so the row goes out with all of them
    // set.
    fiscal.Insert();
    fiscal.Properties().SetFkInvoice(key);
    fiscal.Properties().SetCashId(BillCD().FieldByName(QStringLiteral("CashId")).toInt());
    fiscal.Properties().SetExternalNumber(BillText(BillCD(), "ExternalNumber"));
    fiscal.Properties().SetManufactIdFCU(BillText(BillCD(), "ManufactIdFCU"));
    fiscal.Properties().SetCashRegisterMarking(marking);
    fiscal.Properties().SetTerminal(ATerminal);
    fiscal.ExecSQL();
}

} // namespace vendrix
