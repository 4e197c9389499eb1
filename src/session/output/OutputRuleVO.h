#pragma once
// The output-rule manager's current rule: the outcome of the last look-up, which
// callers read right after their request or have copied into their own record.
// Setting the kind filters the manager's rule rows (OnOutputKindChange).

#include "session/output/OutputBase.h"

namespace vendrix {

class TOutputRuleVO : public TOutputBase {
public:
    // Stores the kind, then raises OnOutputKindChange.
    void SetOutputKind(TDocumentType AValue);
    // Kind, device and template number together, without the event.
    void SetOutputKindDirect(TDocumentType AKind, TOutputDevice ADevice, int ATemplateNumber);
    // No kind, no printers (main and cash drawer), no template or terminal name.
    void Clear();
    void ClearOutputDevice() { FOutputDevice = pdNone; }
    void ClearTemplate() { FTemplateNumber = 0; }

    void SetPrinter4Client(const QString& APrinterName, const QString& AEscapeCode, int APrinterNumber,
                           int AApkInvoiceLayout, int AOutputDevice);
    void SetPrinterName4Tray(const QString& APrinterName) { FPrinterRecord.PrinterName = APrinterName; }
    void SetTemplate4Client(const QString& ATemplateName, int ATemplateNumber, int ALangPk);
    void SetTerminalName4Client(const QString& ATerminalName) { FTerminalName = ATerminalName; }
    void SetupNoSale(const QString& APrinterName, const QString& AEscapeCode, int APrinterNumber);
    void SetPrintType(TBillPrintType AValue) { FPrintType = AValue; }

    // The payment wares the rule rows are filtered by (with PaymentFilter as their
    // text); empty for no payment condition.
    QList<int> PaymentWares;
};

} // namespace vendrix
