/*
 * Decides from the arguments alone and keeps no state, so the methods can be called in any order.
 * The filter text and the per-ware test describe the same three button views, so a change to one
 * needs the same change in the other. After a payment the answer is a set of flags that starts all
 * false.
 */
#include "shell/mainwindow/SaleScreenPaymentRules.h"

namespace vendrix {

QString TSaleScreenPaymentRules::PaymentFilterText(bool AShowCurrencies, bool AShowTipsPayment)
{
    const QString currency = QString::number(ptCurrency);
    if (AShowCurrencies)
        return QStringLiteral("Payment = ") + currency;
    if (AShowTipsPayment)
        return QStringLiteral("Payment <> ") + currency;
    return QStringLiteral("Payment <> ") + currency + QStringLiteral(" and Payment <> ") + QString::number(ptTips);
}

bool TSaleScreenPaymentRules::PaymentShown(TPaymentType APayment, bool AShowCurrencies, bool AShowTipsPayment)
{
    // Currencies win over tips: with both flags set, only ptCurrency passes.
    if (AShowCurrencies)
        return APayment == ptCurrency;
    return APayment != ptCurrency && (AShowTipsPayment || APayment != ptTips);
}

TPaymentType TSaleScreenPaymentRules::LoadedPayment(TWareTypeWare AWareType, TPaymentType APayment)
{
    return AWareType == wtTransfer ? ptTransfer : APayment;
}

bool TSaleScreenPaymentRules::NumberPadShown(bool AOneClickOverride, bool ABalanceIsZero)
{
    return !AOneClickOverride || ABalanceIsZero;
}

bool TSaleScreenPaymentRules::FcuRequired(bool AUpdateCheckPossible, TYesNo AActiveDisabledOrDrawless,
                                          bool AInPaymentList, TPaymentType APayment)
{
    if (!AUpdateCheckPossible || AActiveDisabledOrDrawless == ynYes || !AInPaymentList)
        return false;
    // An undefined answer refuses cash alone; past this line credit cards are refused too.
    if (AActiveDisabledOrDrawless == ynUndefined)
        return APayment == ptCash;
    return APayment == ptCash || APayment == ptCreditCard;
}

TSaleScreenPaymentRules::TAfterPaymentStep TSaleScreenPaymentRules::AfterPayment(const TAfterPayment& APayment)
{
    TAfterPaymentStep step;
    if (!APayment.Posted) {
        // Without a posting, only a waiting check-out or bill is dropped; other pending actions
        // stay.
        step.ResetPendingAction = APayment.PendingAction == faCheckout || APayment.PendingAction == faBill;
        return step;
    }
    // A currency payment leaves the bill and the check-out to the user.
    if (APayment.PaymentType == ptCurrency) {
        step.SwitchPaymentPanels = true;
        return step;
    }
    const TCurrency zero;
    // A balance that was not found never counts as paid up.
    const bool paidUp = APayment.BalanceFound && APayment.Balance == zero;
    const bool change = APayment.Change > zero;
    bool checkout = false;
    if (APayment.PaymentType == ptChargeCard || (change && !APayment.FiscalUnitExists)) {
        step.RunBill = change || paidUp;
        // Any payment but a charge card has change here, so folio type and balance decide: 20 in
        // change on an ftTable folio at balance 0 gives bill and check-out.
        if (APayment.PaymentType != ptChargeCard)
            checkout = !change || ((APayment.FolioType == ftSales || APayment.FolioType == ftTable) && paidUp);
    } else if (APayment.FiscalUnitExists) {
        step.RunBill = paidUp;
    } else {
        step.ResetPendingAction = APayment.PendingAction == faBill;
    }
    // Can only add a check-out, whichever branch ran above.
    if (APayment.AutoCheckoutFolioType && paidUp)
        checkout = true;
    step.RunCheckout = checkout;
    return step;
}

TSaleScreenPaymentRules::TCashDeskStep TSaleScreenPaymentRules::CashDeskStep(bool AAskPettyCash, bool AHasCashBox,
                                                                             int ACashBoxRows)
{
    // Without a cash box or petty cash request, one row gives cdsSingle and two give cdsChoose;
    // with the request, one row is enough for cdsChoose.
    if ((AAskPettyCash || !AHasCashBox) && ACashBoxRows > 0)
        return AAskPettyCash || ACashBoxRows >= 2 ? cdsChoose : cdsSingle;
    if (ACashBoxRows <= 0 && !AHasCashBox)
        return cdsSystem;
    return cdsKeep;
}

bool TSaleScreenPaymentRules::AskCashChange(bool AListOpen, bool AListHasCash)
{
    return !AListOpen || AListHasCash;
}

} // namespace vendrix
