// The report step of a generation run: the pooled bill report item sends the
// receipt to the fiscal control unit and prints it.
#include "cashbox/fiscal/FiscalControlUnit.h"
#include "receipts/output/BillReportItem.h"
#include "receipts/output/ReceiptCX.h"

#include "core/FaultPoint.h"

namespace vendrix {

void TReceiptCX::AssignReportHandlers(TReceiptMX& AMx)
{
    AMx.BeforeGenerateReport = [this](TReceiptMX* ASender) { return DoBeforeGenerateReport(ASender); };
    AssignGenerationHandlers(AMx);
    AMx.FiscalUnitExists = [](int AHotelCustomerNumber) {
        IFiscalControlUnit* unit = TFiscalDLL::GetFCU(AHotelCustomerNumber);
        return unit && unit->SystemExists();
    };
}

bool TReceiptCX::DoBeforeGenerateReport(TReceiptMX* ASender)
{
    if (!ASender || !TBillReportItem::AssignReceipt(ASender, PrinterSetup))
        return false;
    // The bill is printed with the unit's answer and its cash id, so it becomes
    // valid between the send and the print; a gift certificate of the same run
    // changes nothing.
    if (ASender != FWriting || FCompleted || ASender->GiftCertificateRun())
        return true;
    FaultPoint("fiscal send answered");
    FCompleted = CompleteReceipt(*ASender);
    return FCompleted;
}

} // namespace vendrix
