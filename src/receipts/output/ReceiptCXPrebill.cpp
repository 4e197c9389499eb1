/*
 * Answers whether a receipt has to be treated as fiscal, and for a pre-bill makes that receipt
 * first. The pre-bill gets a unit of work of its own: manager and receipt switch to its state, the
 * receipt is made, its numbers go to the bill row, and both then get their former state back, also
 * after an exception. Any other print type makes nothing and is judged by its payments.
 */
#include "cashbox/CashBoxFX.h"
#include "data/DbState.h"
#include "data/XState.h"
#include "folio/store/TransactionFX.h"
#include "receipts/output/ReceiptCX.h"
#include "session/LoginSMX.h"

namespace vendrix {

namespace {

// The new receipt's numbers on the bill row.
void AssignNumbers(TReceiptMX& AMx)
{
    TBasicClient& bill = AMx.BillCD();
    if (!bill.Active() || bill.IsEmpty())
        return;
    // PkInvoice is written in any case, the other numbers only when above 0, so a receipt without
    // them leaves the row's values standing.
    const auto& receipt = AMx.Receipt().Properties();
    bill.Edit();
    bill.SetFieldByName(QStringLiteral("PkInvoice"), receipt.PkInvoice());
    if (receipt.BillNumber() > 0)
        bill.SetFieldByName(QStringLiteral("Bill"), receipt.BillNumber());
    if (receipt.ReceiptNumber() > 0) {
        bill.SetFieldByName(QStringLiteral("ReceiptNumber"), QString::number(receipt.ReceiptNumber()));
        bill.SetFieldByName(QStringLiteral("ReceiptType"), receipt.ReceiptType());
    }
    bill.Post();
}

} // namespace

bool TReceiptCX::PrepareFiscalReceipt(TReceiptMX& AMx)
{
    const TBillPrintType printType = AMx.OutputReceipt().PrintType();
    TLoginSMX* login = GetLoginSMX();
    if (printType == bptPreBill) {
        // The cash box number is tested before the lookup, so no search is made for 0 or less.
        if (AMx.OutputDevice() == pdScreen || !login || !login->SignedIn() || CashBoxLogin <= 0
            || !TCashBoxFX::Shared().FindById(CashBoxLogin))
            return false;
        // The output rules may ask the user (a template or printer missing):
        // asked before the unit of work begins.
        if (!AMx.PrepareOutput(AMx.OutputReceipt().LanguageCountryPk()))
            return false;
        // Kept to be put back on both ways out: neither manager nor receipt may go on with a state
        // that has been dropped.
        TDbState* previous = AMx.State();
        const QString name = ClassName() + QStringLiteral(".Prebill");
        TDbState* work = TXState::Get(name);
        bool made = false;
        try {
            AMx.SetState(work);
            AMx.Receipt().SetState(work);
            made = AMx.MakeReceipt(idtPrebill, login->UserIDNumber(), true);
            if (made) {
                // Opened while the new state is still set, since AssignNumbers reads the numbers
                // from the receipt's current row.
                AMx.Receipt().Open();
                AssignNumbers(AMx);
            }
            TXState::Drop(work, made);
        } catch (...) {
            // The unit of work is ended first, then the former states return, and only then does
            // the exception go on.
            TXState::DropAfterFailure(work, name);
            AMx.SetState(previous);
            AMx.Receipt().SetState(previous);
            throw;
        }
        AMx.SetState(previous);
        AMx.Receipt().SetState(previous);
        return made;
    }
    TBasicClient& bill = AMx.BillCD();
    // Without a bill row the key is 0 and the payments are still checked.
    const int pkInvoice = bill.Active() && !bill.IsEmpty() ? bill.FieldByName(QStringLiteral("PkInvoice")).toInt() : 0;
    return TTransactionFX::AnyFiscalPayment(AMx.PaymentCD(), true, pkInvoice, true);
}

} // namespace vendrix
