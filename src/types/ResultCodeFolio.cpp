/*
 * Gives folio result codes a readable form, using one name table indexed by the code's value. The
 * single-code function checks the range itself, while the set function walks the valid values and
 * tests each for membership. Both therefore depend on the table following the enumeration's order
 * exactly.
 */
#include "types/ResultCodeFolio.h"

#include <QStringList>

namespace vendrix {

namespace {

// Position is the only link to the enumeration: rcfAccess has value 17 and its name stands at
// index 17. A code inserted, moved or removed there needs the same change here, or later codes get
// a neighbour's name.
const char* const names[] = {
    "rcfNone", "rcfAddressCompanyForm", "rcfAddressEanFormat", "rcfAddressEanFormatPeriod", "rcfAddressEmail",
    "rcfAddressAccessReplace", "rcfAddressLastName", "rcfAddressPaymentMissing", "rcfCustomerExists",
    "rcfReceiptTemplate", "rcfReceiptCancelCard", "rcfReceiptCancelOnDate", "rcfReceiptInvoiceRelated",
    "rcfReceiptOcrCreditor", "rcfBalanceFolio", "rcfReceiptMailSendErr", "rcfReceiptOngoing", "rcfAccess",
    "rcfCardCreditOnly", "rcfCCICancel", "rcfCCICancelCarged", "rcfCCICardExist", "rcfCreateFolio",
    "rcfCreateInvoice", "rcfCCTCheckout", "rcfFcuRequired", "rcfFcuNotReady", "rcfFiscalLock",
    "rcfFiscalLockSpec", "rcfFiscalPaymentExist", "rcfFiscalWarelistLimit", "rcfFiscalDrawerOpen",
    "rcfFiscalCopyPrinted", "rcfFiscalReprint", "rcfFolioClosed", "rcfFolioLocked", "rcfFolioRollback",
    "rcfFunctionSupport", "rcfHotelDiff", "rcfIsLoggedIn", "rcfKitchen", "rcfKitchenPrinter",
    "rcfKitchenPrinterHandler", "rcfMoveRozude", "rcfMoveLedger", "rcfNoChargeOnDayRoom", "rcfPaymentGeneral",
    "rcfPaymentCCFeeMissing", "rcfPaymentCCIDeactivated", "rcfPaymentCCIDebitRestricted",
    "rcfPaymentChargeCardFailed", "rcfPaymentCheckoutCardFailed", "rcfPaymentCreditLimit", "rcfPaymentDenied",
    "rcfPaymentPriceLow", "rcfPaymentLedger", "rcfPaymentLedgerAddress", "rcfPaymentLedgerCity",
    "rcfPaymentLedgerLastName", "rcfPaymentLedgerZipCode", "rcfPaymentLedgerTodayRq", "rcfPaymentLedgerRq",
    "rcfPaymentLedgerDebtorAccount", "rcfPaymentOngoing", "rcfPaymentOnResStatus", "rcfPaymentLoyalty",
    "rcfPrintDevice", "rcfPrintDeviceWindows", "rcfReservationLinkedNone", "rcfReservationLinkedOpen",
    "rcfReservationMainOpen", "rcfReservationNotDeparture", "rcfReservationSaveRequired",
    "rcfReservationCheckoutError", "rcfSubReservationExist", "rcfSomeCCTOpen", "rcfTableCheck",
    "rcfBalanceReceipt", "rcfBalanceCheckout", "rcfBalanceEInvoice", "rcfTransactionsOnOutOfHouse",
    "rcfTransactionsUnprinted", "rcfTransactionIgnore0PriceUnprinted", "rcfTransactionInvalidSelection",
    "rcfTransactionCreateSQL", "rcfTransactionCreateValidation", "rcfValidateInvoice", "rcfXPMS",
    "rcfConsumptionMissing", "rcfRecievedDepositChange", "rcfeInvoiceRqAttentionPerson", "rcfeInvoiceRqId",
    "rcfUblNoKidOrCreditor", "rcfUblNoBankAccount", "rcfGlobalGiftCertificate", "rcfXDevice",
    "rcfPostItemOnSetupDepartment", "rcfSideorderOngoing", "rcfBonusConfirmation", "rcfBonusWarning",
    "rcfDataRetrival", "rcfGeneral",
};
// Catches a missing or surplus name against ResultCodeFolioCount, but not two names swapped.
static_assert(std::size(names) == ResultCodeFolioCount);

} // namespace

QString ResultCodeFolioName(TResultCodeFolio ACode)
{
    const int code = static_cast<int>(ACode);
    // The last valid index is 101, rcfGeneral; a value cast from outside the range gives an empty
    // string instead of reading past the table.
    return code >= 0 && code < ResultCodeFolioCount ? QString::fromLatin1(names[code]) : QString();
}

QString ResultCodeFolioSetToStr(const TResultCodeFolioSet& ASet)
{
    QStringList members;
    // Walking by value makes the text independent of the order of inclusion: rcfAccess added
    // before rcfNone still gives "rcfNone, rcfAccess". The bound also keeps Contains within the
    // bitset, whose test throws beyond its size.
    for (int code = 0; code < ResultCodeFolioCount; ++code)
        if (ASet.Contains(static_cast<TResultCodeFolio>(code)))
            members << QString::fromLatin1(names[code]);
    return members.join(QStringLiteral(", "));
}

} // namespace vendrix
