#pragma once
// The outcome of one output-rule lookup, carried from the rule manager to the code
// that prints, mails or files a document: device, printer, template, kind and the
// lookup's result code. While State is dsBlockRead the located values are not
// valid yet and the key values read as zeros (pdNone, dtNone). The rule manager's
// current rule and the receipts' output record derive from it.

#include "data/sets/DataSet.h"
#include "session/output/OutputKinds.h"
#include "session/output/ReportFileType.h"

#include <QString>
#include <functional>

namespace vendrix {

// A printer as a rule names it.
struct TPrinterRecord {
    int PrinterNumber = 0;  // the Printers row; 0 when none
    QString PrinterName;    // the installed printer as located, "SCREEN", or a command-file line
    QString EscapeCode;     // the printer's control code (Printers.EscapeCode)
    bool operator==(const TPrinterRecord&) const = default;
};

// The lookup's outcome codes (values of the folio result codes).
using TOutputResultCode = int;

class TOutputBase {
public:
    TOutputBase();
    virtual ~TOutputBase();
    TOutputBase(const TOutputBase&) = delete;
    TOutputBase& operator=(const TOutputBase&) = delete;

    // Forgets the device and the result of the last lookup; nothing else changes.
    void Clear();
    // Copies a located rule: the key values through AValue's getters (so a source
    // in dsBlockRead gives zeros), its printers, template, terminal, print type,
    // file type, mail settings and copy count; State becomes dsBrowse. The batch
    // flag, payment filter, payment flags, result code and event stay. Nothing
    // happens without a source.
    virtual void Assign(const TOutputBase* AValue);
    // The device that really receives the document: a printer rule whose printer is
    // named "Screen" (any case) previews on screen.
    TOutputDevice GetOutputDeviceReal() const;

    TDataSetState State() const { return FState; }
    int InvoiceLayoutPk() const { return Blocked() ? 0 : FInvoiceLayoutPk; }
    int LanguageCountryPk() const { return Blocked() ? 0 : FLanguageCountryPk; }
    TOutputDevice OutputDevice() const { return Blocked() ? pdNone : FOutputDevice; }
    TDocumentType OutputKind() const { return Blocked() ? dtNone : FOutputKind; }
    int TemplateNumber() const { return Blocked() ? 0 : FTemplateNumber; }

    const TPrinterRecord& PrinterRecord() const { return FPrinterRecord; }
    const TPrinterRecord& NoSalePrinter() const { return FNoSalePrinter; }
    // The printer that receives the drawer-opening code.
    TPrinterRecord EscapeCodePrinter() const { return FNoSalePrinter; }
    const QString& PrinterName() const { return FPrinterRecord.PrinterName; }
    int PrinterNumber() const { return FPrinterRecord.PrinterNumber; }
    const QString& TemplateName() const { return FTemplateName; }
    const QString& TerminalName() const { return FTerminalName; }
    TBillPrintType PrintType() const { return FPrintType; }

    bool BatchRun() const { return FBatchRun; }
    void SetBatchRun(bool AValue) { FBatchRun = AValue; }

    QString PaymentFilter;
    bool LedgerVoucher = false;
    bool FiscalPayment = false;
    TReportFileType FileType = rftPrinter;
    QString MailSrvHost;
    QString MailSrvUser;
    QString MailSrvPass;
    int CopyCount = 0;
    TOutputResultCode ResultCode = 0;
    // Raised by the rule manager's current rule when its kind changes; unused here.
    std::function<void(TOutputBase*)> OnOutputKindChange;

protected:
    bool Blocked() const { return FState == dsBlockRead; }

    TDataSetState FState = dsInactive;
    TPrinterRecord FNoSalePrinter;
    TPrinterRecord FPrinterRecord;
    QString FTemplateName;
    QString FTerminalName;
    int FTemplateNumber = 0; // for kitchen requests: the kitchen printer's number
    TOutputDevice FOutputDevice = pdNone;
    int FInvoiceLayoutPk = 0;
    int FLanguageCountryPk = 0;
    bool FBatchRun = false;
    TBillPrintType FPrintType = bptBill;
    TDocumentType FOutputKind = dtNone;
};

} // namespace vendrix
