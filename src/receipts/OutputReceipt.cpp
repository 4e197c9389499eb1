/*
 * Fills in the settings that decide how one receipt is printed. The short InitOutputReceipt passes
 * on to the long one, and InitLayout reads the print type stored there, so it has to run after it.
 */
#include "receipts/OutputReceipt.h"

namespace vendrix {

void TOutputReceipt::InitOutputReceipt(TDocumentType AOutputKind, TBillPrintType APrintType,
                                       TOutputDevice AOutputDevice, int ALanguageCountryPk, int ATemplateNumber,
                                       int ACopyCount)
{
    FOutputKind = AOutputKind;
    FLanguageCountryPk = ALanguageCountryPk;
    FTemplateNumber = ATemplateNumber;
    FPrintType = APrintType;
    CopyCount = ACopyCount;
    // A device still at pdNone takes whatever is passed, even pdIgnore.
    if (AOutputDevice != pdIgnore || FOutputDevice == pdNone)
        FOutputDevice = AOutputDevice;
}

void TOutputReceipt::InitOutputReceipt(TDocumentType AOutputKind, TBillPrintType APrintType,
                                       TOutputDevice AOutputDevice, int ALanguageCountryPk)
{
    InitOutputReceipt(AOutputKind, APrintType, AOutputDevice, ALanguageCountryPk, FTemplateNumber, CopyCount);
}

void TOutputReceipt::InitLayout(int AReceiptLayoutPk, int AFolioLayoutPk)
{
    // A reprint replaces even a layout already chosen. Otherwise only a key of 0 or below gives
    // way: with 4 chosen and folio layout 7, 4 stays.
    if (FPrintType == bptReprint || FPrintType == bptCopy)
        FInvoiceLayoutPk = AReceiptLayoutPk;
    else if (FInvoiceLayoutPk <= 0)
        FInvoiceLayoutPk = AFolioLayoutPk;
}

void TOutputReceipt::SetPaymentFlags(bool ALedgerVoucher, bool AFiscalPayment)
{
    LedgerVoucher = ALedgerVoucher;
    FiscalPayment = AFiscalPayment;
}

} // namespace vendrix
