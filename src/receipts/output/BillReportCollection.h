#pragma once
// The pool of bill report items and the decisions the items print by.
//
// Items are kept in the process-wide bill collection (capacity 50) under a key of
// template and hotel: a free item of the same template and hotel is taken again,
// an item in use is never shared, and a full collection raises. The collection
// owns the receipt report observer, which prints the items of a committed receipt
// when the folio controller broadcasts bmReceiptCommitted.
//
// The decisions (copy preparation, output, devices, trays) are pure functions of
// their inputs (BillReportCopies.cpp), so the item's datasets only feed them.

#include "data/Observer.h"
#include "data/PoolMetaRange.h"
#include "data/PoolableCollection.h"
#include "receipts/output/BillReportItem.h"
#include "reports/engine/ReportPrinting.h"

#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

namespace vendrix {

// The key of a bill item's template when the output rule names none: the
// built-in bill layout.
inline constexpr const char* kDefaultBillTemplate = "Bill";
// The built-in layout of a sold gift certificate when neither the certificate's
// rule nor the receipt's names one.
inline constexpr const char* kGiftCertificateTemplate = "ppGiftCertificateBill";

// The key of a pooled report item.
class TBaseReportMeta : public TPoolMetaRange {
public:
    explicit TBaseReportMeta(const QString& ARangeName);

    int HotelId = 0;
    QString TemplateName;
    QString ServerName;
    QString DatabaseName;

    void Assign(const TBaseReportMeta& ASource);
    // The range's match, the same hotel and the three names equal ignoring case.
    bool Equals(const TPoolMeta& ASource) const;
    // A key names a template.
    bool Validate() const { return !TemplateName.isEmpty(); }

    bool Matches(const TPoolMeta& AOther) const override { return Equals(AOther); }
    bool IsValid() const override { return Validate(); }
    QString ClassName() const override { return QStringLiteral("TBaseReportMeta"); }
};

// Prints the report items of a receipt on bmReceiptCommitted.
class TReceiptReportObserver : public TOrvantaObserver {
public:
    void Update(int AMsg, void* AData) override;
    // The first item, then the others from the last down to the second,
    // stopping at the first that fails. False when one failed.
    static bool PrintItems(int ACount, const std::function<bool(int AIndex)>& APrint);
};

class TBillReportCollection : public TPoolableCollection {
public:
    TBillReportCollection();
    ~TBillReportCollection() override;

    static std::unique_ptr<TBaseReportMeta> GetMeta(const QString& ATemplateName, int AHotelId);
    static std::unique_ptr<TBaseReportMeta> GetMeta(const QString& ATemplateName, int AHotelId,
                                                    const QString& AServerName, const QString& ADatabaseName);
    // A free item of the key, else a new one; raises on a key without template
    // or a full collection.
    TBillReportItem* GetReportItem(std::unique_ptr<TBaseReportMeta> AItemMeta);
    // The item in use for AManager's receipt; nullptr when none.
    TBillReportItem* GetReportItem(const TReceiptMX& AManager) const;
    // Clears the item's device id and gives it back.
    void Return(TPoolableItem* AItem) override;
    // Cancels the busy print jobs of till documents (receipt printers).
    void EndDirtyJobs();
    // Items in use.
    int InUseCount() const;

    // Fills an item's Link while its bill is mailed; none when empty.
    TBillLinkEvent OnLink() const;
    void SetOnLink(TBillLinkEvent AOnLink);

    QString ClassName() const override { return QStringLiteral("TBillReportCollection"); }

private:
    std::unique_ptr<TReceiptReportObserver> FObserver;
};

// The process-wide bill collection, made on first use.
TBillReportCollection& GetBillReportCollection();

// --- Decisions of a bill item (BillReportCopies.cpp) -------------------------

// 2 when Copy is empty, 1 when true, 0 when false.
int CopyStateOf(const QVariant& ACopy);
// Copies of a bill item: the configured copies (TReceiptMX::GetCopyCount) for
// a bill whose Copy is true, else 1.
int CopyCountOf(TBillPrintType APrintType, const QVariant& ACopy, int AConfiguredCopies);

// What the copy preparation and the output condition of one print are given.
struct TCopyInput {
    TBillPrintType PrintType = bptBill;
    TOutputDevice Device = pdPrinter;
    QVariant Copy;                // the bill's Copy; null when empty
    bool PrintTypeField2 = false; // the bill's PrintType field holds 2
    bool GiftCertificate = false;
    bool Annex = false;
    bool WithAttachment = false; // an e-invoice that carries the bill
    int ConfiguredCopies = 1;    // of the printer type of the document kind
    int FirstItemCopies = 1;     // an annex prints as the receipt's first item
    bool Trace = false;
};
struct TCopyDecision {
    QVariant Copy; // written into the bill
    bool CopyWritten = false;
    int CopyCount = 0;
    bool IsCopy = false;
    bool Output = false;
};
TCopyDecision DecideCopy(const TCopyInput& AInput);

// The device an item takes when asked for AValue: pdLast changes nothing, a
// printer only when the device id is not "SCREEN" or the device is mail.
TOutputDevice OutputDeviceFor(TOutputDevice ACurrent, TOutputDevice AValue, const QString& ADeviceId);
// A device id set on an item: whether the print dialog shows (unset: left as
// it is) and the device that follows.
struct TDeviceIdEffect {
    int PrintDialog = -1; // -1 unchanged, 0 off, 1 on
    TOutputDevice Device = pdNone;
};
TDeviceIdEffect DeviceIdEffect(TOutputDevice ADevice, const QString& AValue);

// Whether the print dialog shows for one print (ADialog: the item's own
// choice): outside trace mode a report printer other than the item's device id
// asks; a bill's copies of a mail or an e-invoice print without it.
bool PrintDialogForPrint(bool ADialog, bool ATrace, const QString& AReportPrinter, const QString& ADeviceId,
                         TOutputDevice ADevice, bool AIsCopy, TBillPrintType APrintType);

// The first receipt of a run that is an e-invoice without the bill attached
// prints only as a bill with copies configured, never as a reprint.
bool ReceiptToBePrinted(bool AListEmpty, TOutputDevice ADevice, bool AWithAttachment, TBillPrintType APrintType,
                        int AConfiguredCopies);

// Dialogs and the screen redirection of AssignReceipt.
struct TDialogDecision {
    bool PrintDialog = false;
    bool CancelDialog = true;
    TOutputDevice Device = pdNone;
    // 0 none, 1 the printer is "SCREEN", 2 no printer is installed.
    int Redirected = 0;
};
TDialogDecision DecideDialogs(bool AMailingSelectedInvoices, TBillPrintType APrintType, TOutputDevice ADevice,
                              int AInstalledPrinters, const QString& APrinterName);

// The file of a file or payment-terminal output: AFolder joined with the folder
// part of APrinterName, then its file part (ADefaultFile when there is none).
// Nothing of the name leaves AFolder: empty when it would.
QString OutputFileIn(const QString& AFolder, const QString& APrinterName, const QString& ADefaultFile);
// The device name of a file rule's file type.
QString FileDeviceName(TReportFileType AFileType);
// Where bills written to file go (a folder of the program's own).
QString DebtorExportFolder();
// Where the PDF of a payment terminal's print is written.
QString PinpadFolder();

// Whether a print to a real printer can start: false with ResultCode 67 and
// "No printers were found." when none is installed.
bool PrinterAvailable(bool AScreenOrPdf, int AInstalledPrinters, int& AResultCode, QString& AStatus);
// The print status after a failed print with AError.
QString PrintFailedStatus(const QString& AStatus, const QString& AError);

// The part of a document a page is (1 first, 2 middle, 3 last; a copy's 4, 5,
// 6); a single page is the first.
int DocumentPartOf(int APage, int APageCount, bool ACopy);
// A tray row: the document kind (printer-type key), part and tray.
struct TTrayRow {
    int DocTypeNumber = 0;
    int DocumentPart = 0;
    int Tray = 0;
};
// The bin of a page: the tray of the part's row when the printer has it, else
// bin 0; a missing part takes the middle part's row (a missing last part
// changes nothing). -1: the printer's bin stays (also without any tray rows).
int PageBin(const std::vector<TTrayRow>& ARows, int ADocTypeNumber, int APart, int ABinCount);
// The bins of every page of a document (-1 where the bin stays).
std::vector<int> PageBins(const std::vector<TTrayRow>& ARows, int ADocTypeNumber, int APageCount, bool ACopy,
                          int ABinCount);
// The tray of each page for the report engine's print (PrintReport): bin n is
// the printer's n-th tray; a page whose bin stays keeps the tray of the page
// before (the printer's default on the first page), a bin the printer lacks
// takes the printer's default.
TPageTray PageTrayOf(const std::vector<int>& ABins, const QStringList& ATrays);
// The trays of the pages of AItem's bill on APrinter: by the signed-in
// terminal's tray set-up for the printer type of the item's kind; none when
// its bill has no Copy field.
TPageTray BillPageTray(const TBillReportItem& AItem, int APageCount, const QString& APrinter);
// The rows of the terminal's tray set-up.
std::vector<TTrayRow> TerminalTrays(const QString& ATerminal);

} // namespace vendrix
