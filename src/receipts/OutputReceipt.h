#pragma once
// The output of one receipt: document kind, print type, device, language, bill
// layout, template and copy count, on the output-rule record.

#include "session/output/OutputBase.h"

namespace vendrix {

class TOutputReceipt : public TOutputBase {
public:
    // Kind, language, template, print type and copies; the device too, except that
    // pdIgnore keeps a device already chosen.
    void InitOutputReceipt(TDocumentType AOutputKind, TBillPrintType APrintType, TOutputDevice AOutputDevice,
                           int ALanguageCountryPk, int ATemplateNumber, int ACopyCount);
    // The same with the record's own template and copies.
    void InitOutputReceipt(TDocumentType AOutputKind, TBillPrintType APrintType, TOutputDevice AOutputDevice,
                           int ALanguageCountryPk);
    // A reprint or copy prints with the receipt's layout; otherwise the layout
    // already chosen, else the folio's.
    void InitLayout(int AReceiptLayoutPk, int AFolioLayoutPk);
    void SetPaymentFlags(bool ALedgerVoucher, bool AFiscalPayment);
    void SetOutputDevice(TOutputDevice AValue) { FOutputDevice = AValue; }
    void SetPrintType(TBillPrintType AValue) { FPrintType = AValue; }
    void SetLanguageCountryPk(int AValue) { FLanguageCountryPk = AValue; }
    void SetInvoiceLayoutPk(int AValue) { FInvoiceLayoutPk = AValue; }
    void SetTemplateName(const QString& AValue) { FTemplateName = AValue; }
    void SetPrinterName(const QString& AValue) { FPrinterRecord.PrinterName = AValue; }
};

} // namespace vendrix
