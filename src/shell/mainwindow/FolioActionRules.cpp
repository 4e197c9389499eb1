/*
 * Turns access levels, flags and folio states passed in by the caller into answers on printing,
 * marking, bill runs, payment and check-out. Nothing is stored between calls, so an answer is only
 * as current as its arguments. PrintBar relies on the button order that PrintTypeOfButton defines,
 * and both bill-run tests weigh the folio's action against the ongoing one.
 */
#include "shell/mainwindow/FolioActionRules.h"

namespace vendrix {

TBillPrintType TFolioActionRules::NextPrintType(TBillPrintType AButtonType, bool AButtonWasLowered)
{
    return AButtonWasLowered ? bptBill : AButtonType;
}

TFolioActionRules::TPrintBar TFolioActionRules::PrintBar(const TPrintBarInput& AInput)
{
    TPrintBar bar;
    bar.ReprintEnabled = AInput.PrintedBills && AInput.Reprint != alNoAccess;
    bar.CopyEnabled = AInput.PrintedBills && AInput.Copy != alNoAccess;
    bar.StatementEnabled = AInput.TransactionsPresent && AInput.Statement != alNoAccess;
    bar.PreBillEnabled = AInput.TransactionsPresent && AInput.PreBill != alNoAccess;
    bar.PreviewAndPrintEnabled = AInput.PrintType != bptBill;
    // Index i stands for type bptReprint + i, so a chosen type of bptReprint + 2 lowers only
    // Lowered[2].
    for (int i = 0; i < 4; ++i)
        bar.Lowered[i] = AInput.PrintType == PrintTypeOfButton(i);
    return bar;
}

QString TFolioActionRules::MarkCaption(int ATag, bool AWares)
{
    const QString text = ATag == 1 ? tr("Un&mark") : tr("&Mark");
    return AWares ? text + tr(" ware(s)") : text;
}

TFolioTypeSet TFolioActionRules::ToggleCorrectionOnly(TFolioTypeSet ASet, int ATag)
{
    // The tag is a plain int, so it is checked before the cast; 4 returns the set unchanged.
    if (ATag != ftSales && ATag != ftInvoice && ATag != ftRoom && ATag != ftTable)
        return ASet;
    const auto type = TFolioType(ATag);
    return ASet.Contains(type) ? ASet.Exclude(type) : ASet.Include(type);
}

bool TFolioActionRules::BillRunsAgain(TFolioAction AFolioAction, TFolioAction AOngoing, bool APaymentStatePresent)
{
    return AFolioAction == faBill && AOngoing != faBill && AOngoing != faBillFinal && AOngoing != faPayment
           && APaymentStatePresent;
}

bool TFolioActionRules::CheckoutWaitsForTheBill(TFolioAction AFolioAction, TFolioAction AOngoing)
{
    // With faBill asked and faPayment ongoing this is false: the request counts only while nothing
    // runs.
    return AOngoing == faBill || AOngoing == faBillFinal || (AFolioAction == faBill && AOngoing == faNone);
}

TFolioActionRules::TPaymentBefore TFolioActionRules::PaymentBeforeReceipt(bool AStoreInBalance, bool AWindowBalanceZero,
                                                                          int ADefaultPaymentId, bool ANumberPadPayment)
{
    TPaymentBefore before;
    if (AStoreInBalance)
        return before;
    // Tested after the stored balance, so a window showing 0 is refused only when the database
    // disagrees.
    if (AWindowBalanceZero) {
        before.Step = pbrRefuse;
        return before;
    }
    before.Step = pbrPay;
    // A default payment ware pays without the pad where the one-click override says so.
    before.NumberPad = ADefaultPaymentId >= 1 ? ANumberPadPayment : true;
    return before;
}

bool TFolioActionRules::CanCheckout(TCheckoutWindow AWindow, bool ASignedIn, TAccessLevel ACheckout,
                                    TAccessLevel ABatch, TAccessLevel AOwnerBatch,
                                    const std::function<bool()>& AManagerAllows)
{
    if (AWindow == cwNone || !ASignedIn)
        return false;
    switch (AWindow) {
    case cwFolio:
        // Calling an empty std::function throws, hence the test first; the manager is asked last,
        // once the level allows it.
        return ACheckout != alNoAccess && AManagerAllows && AManagerAllows();
    case cwList:
        return ABatch != alNoAccess || AOwnerBatch != alNoAccess;
    default:
        return false;
    }
}

} // namespace vendrix
