#pragma once
// The outcome of a folio check or operation that was refused for an expected
// reason (a failed check, a payment not granted, a lock held): one value per
// reason, turned into the user's message in one place by the folio area. The set
// collects the codes of one user action.

#include <QString>
#include <bitset>

namespace vendrix {

enum TResultCodeFolio {
    rcfNone, rcfAddressCompanyForm, rcfAddressEanFormat, rcfAddressEanFormatPeriod, rcfAddressEmail,
    rcfAddressAccessReplace, rcfAddressLastName, rcfAddressPaymentMissing, rcfCustomerExists,
    rcfReceiptTemplate, rcfReceiptCancelCard, rcfReceiptCancelOnDate, rcfReceiptInvoiceRelated,
    rcfReceiptOcrCreditor, rcfBalanceFolio, rcfReceiptMailSendErr, rcfReceiptOngoing, rcfAccess,
    rcfCardCreditOnly, rcfCCICancel, rcfCCICancelCarged, rcfCCICardExist, rcfCreateFolio, rcfCreateInvoice,
    rcfCCTCheckout, rcfFcuRequired, rcfFcuNotReady, rcfFiscalLock, rcfFiscalLockSpec, rcfFiscalPaymentExist,
    rcfFiscalWarelistLimit, rcfFiscalDrawerOpen, rcfFiscalCopyPrinted, rcfFiscalReprint, rcfFolioClosed,
    rcfFolioLocked, rcfFolioRollback, rcfFunctionSupport, rcfHotelDiff, rcfIsLoggedIn, rcfKitchen,
    rcfKitchenPrinter, rcfKitchenPrinterHandler, rcfMoveRozude, rcfMoveLedger, rcfNoChargeOnDayRoom,
    rcfPaymentGeneral, rcfPaymentCCFeeMissing, rcfPaymentCCIDeactivated, rcfPaymentCCIDebitRestricted,
    rcfPaymentChargeCardFailed, rcfPaymentCheckoutCardFailed, rcfPaymentCreditLimit, rcfPaymentDenied,
    rcfPaymentPriceLow, rcfPaymentLedger, rcfPaymentLedgerAddress, rcfPaymentLedgerCity,
    rcfPaymentLedgerLastName, rcfPaymentLedgerZipCode, rcfPaymentLedgerTodayRq, rcfPaymentLedgerRq,
    rcfPaymentLedgerDebtorAccount, rcfPaymentOngoing, rcfPaymentOnResStatus, rcfPaymentLoyalty, rcfPrintDevice,
    rcfPrintDeviceWindows, rcfReservationLinkedNone, rcfReservationLinkedOpen, rcfReservationMainOpen,
    rcfReservationNotDeparture, rcfReservationSaveRequired, rcfReservationCheckoutError,
    rcfSubReservationExist, rcfSomeCCTOpen, rcfTableCheck, rcfBalanceReceipt, rcfBalanceCheckout,
    rcfBalanceEInvoice, rcfTransactionsOnOutOfHouse, rcfTransactionsUnprinted,
    rcfTransactionIgnore0PriceUnprinted, rcfTransactionInvalidSelection, rcfTransactionCreateSQL,
    rcfTransactionCreateValidation, rcfValidateInvoice, rcfXPMS, rcfConsumptionMissing,
    rcfRecievedDepositChange, rcfeInvoiceRqAttentionPerson, rcfeInvoiceRqId, rcfUblNoKidOrCreditor,
    rcfUblNoBankAccount, rcfGlobalGiftCertificate, rcfXDevice, rcfPostItemOnSetupDepartment,
    rcfSideorderOngoing, rcfBonusConfirmation, rcfBonusWarning, rcfDataRetrival, rcfGeneral,
};

inline constexpr int ResultCodeFolioCount = 102;

class TResultCodeFolioSet {
public:
    TResultCodeFolioSet() = default;
    TResultCodeFolioSet(std::initializer_list<TResultCodeFolio> ACodes)
    {
        for (TResultCodeFolio code : ACodes)
            Include(code);
    }
    bool Contains(TResultCodeFolio ACode) const { return FBits.test(ACode); }
    bool IsEmpty() const { return FBits.none(); }
    TResultCodeFolioSet& Include(TResultCodeFolio ACode) { FBits.set(ACode); return *this; }
    TResultCodeFolioSet& Exclude(TResultCodeFolio ACode) { FBits.reset(ACode); return *this; }
    void Clear() { FBits.reset(); }
    bool operator==(const TResultCodeFolioSet&) const = default;

private:
    std::bitset<ResultCodeFolioCount> FBits;
};

// The enumeration name of a code ("rcfAccess"); empty outside the enumeration.
QString ResultCodeFolioName(TResultCodeFolio ACode);
// The names of the set's codes in value order joined by ", "; empty for the empty set.
QString ResultCodeFolioSetToStr(const TResultCodeFolioSet& ASet);

} // namespace vendrix
