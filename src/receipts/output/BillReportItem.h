#pragma once
// The bill report item: the print datasets of a receipt manager printed through
// the output rule's layout (a report of reports/engine), or, for a rule without
// one, the fixed, simple layout (hotel, numbers, fiscal ids, wares, total, VAT,
// payments, giro line, "COPY" on copies) of text lines; and the output by the
// manager's device. Screen, file and mail get the report's PDF (the bill
// dataset's mail file name with ".pdf"), which a mailed bill then sends
// (SendMail), and the screen shows the report in the print preview; a receipt
// printer set up as raw in the workstation's UserID.sys gets the text lines as
// ESC/POS bytes through the print spooler (drawer kick first when asked); any
// other printer gets the PDF as its job. A printer named "SCREEN" shows the bill
// as the screen does; without any printer installed the bill's PDF is opened
// for the user.
//
// A generation run reaches its item through the pool: AssignReceipt, the report
// step of the receipt manager, takes an item for the manager, sends the receipt
// to the fiscal control unit and makes the item the manager's OnPrintReport, so
// the bill is printed with the unit's answer.

#include "receipts/ReceiptMX.h"
#include "reports/engine/ReportWriters.h"

#include "data/PoolableItem.h"
#include "data/UserIdFile.h"

#include <QByteArray>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

namespace vendrix {

class TDataSet;
class TReport;
class TRowSet;

// A receipt printer of the workstation ([ReceiptPrinter<n>] Name, Type=raw,
// Width, CodePage).
struct TReceiptPrinterSetup {
    bool Raw = false;
    int Width = 42;
    int CodePage = 1252;
};

struct TCopyDecision;
class TBillReportItem;
// The bill report collection's event of a mailed bill.
using TBillLinkEvent = std::function<void(TBillReportItem* Sender)>;

// "Gift Certificate Bill %1" with the bill's number.
QString GiftCertificateDocument(const TDataSet& ABill);
// "<MailFileName>_<GiftTokenTypeText>_<GiftTokenNumber>" of the current ware
// line (type and number made safe as parts of a file name); empty without a
// MailFileName.
QString GiftCertificateFileBase(TReceiptMX& AManager);

class TBillReportItem : public TPoolableItem {
public:
    explicit TBillReportItem(TReceiptMX& AManager) : FManager(&AManager) {}

    // The set-up of the printer in the workstation's file (not raw when the file
    // names none).
    static TReceiptPrinterSetup ReceiptPrinter(const TUserIdFile& ASettings, const QString& APrinterName);
    static TReceiptPrinterSetup ReceiptPrinter(const QString& APrinterName);
    // When set, the set-up used in place of the workstation's.
    std::optional<TReceiptPrinterSetup> PrinterSetup;

    // The current bill's lines, AWidth characters wide.
    QStringList Lines(int AWidth) const;
    // The bill as a PDF of its report (Report()); empty with AError when it
    // cannot be made.
    QByteArray Pdf(QString* AError = nullptr);
    // ESC/POS: initialise, the code page, the drawer kick when asked, the lines
    // as printable characters of the code page (1252; EscPosText: no text of the
    // bill can become a printer command), feed and cut.
    static QByteArray EscPos(const QStringList& ALines, int ACodePage, bool ADrawerKick);

    // Outputs the bill by the manager's device; the drawer kick goes with a raw
    // receipt printer's job. False with the manager's ResultCode rcfPrintDevice
    // when the output failed.
    bool DoPrintReport(bool ADrawerKick);
    // Where the last PDF was written (screen, file, mail).
    QString FileName() const { return FFileName; }

    // --- The pooled item of a generation run --------------------------------
    // The report step of AManager's run: the manager's item of the pool takes
    // its datasets, sends the receipt to the fiscal control unit
    // (SendFiscalReceipt; not for screen output of anything but a bill) and
    // becomes the manager's OnPrintReport (a bill paid with a payment type of
    // hsOpenCashBoxPaymentTypeSet kicks the drawer; a fiscal receipt's printed
    // copy is marked; a manager with OnSendEscape opens the drawer itself, and
    // its bill carries no kick). False without printing when the send fails, or with
    // ResultCode rcfFiscalLock for a copy or reprint of a fiscal receipt the
    // one-copy rule refuses. While the manager walks its sold gift
    // certificates (GiftCertificateRun) each current certificate gets an item of
    // its own: the template and printer of the certificate's rule or else the
    // receipt's (a rule naming none: the built-in "ppGiftCertificateBill"), the
    // document "Gift Certificate Bill <bill>", the file "<MailFileName>_<type>_<number>",
    // the bill, ware (the certificate current), itemisation and name lists but
    // no payments or VAT; it is never sent to the unit and never a copy.
    static bool AssignReceipt(TReceiptMX* AManager, const std::optional<TReceiptPrinterSetup>& APrinterSetup = {});
    // The printed certificates of AManager's list that do not go with the
    // mail of the bill (hsAttachGiftCert2InvoiceMail off) given back to the pool.
    static void ReturnPrintedGiftCertificates(TReceiptMX& AManager);
    // The manager's item; nullptr when it holds none.
    static TBillReportItem* Pooled(const TReceiptMX& AManager);
    // Gives the manager's item back to the pool and clears its OnPrintReport.
    static void Release(TReceiptMX& AManager);
    // The items made so far, held or free.
    static int PoolSize();

    // --- The payment link of a mailed bill (BillReportItemLink.cpp) ----------
    // The bill's datasets the item prints.
    TBasicClient& BillCD() const { return FManager->BillCD(); }
    // What the mail of a mailed bill carries besides the bill: emptied before each
    // mailed bill, then OnLink may add to it.
    QString Link;
    // The collection's event of every item, fired while a mailed bill is made;
    // none when empty.
    static void SetOnLink(TBillLinkEvent AOnLink);
    static TBillLinkEvent OnLink();

    // --- The mail of a mailed bill (BillReportItemMail.cpp) -------------------
    // Mails AFiles, one PDF per item of the mail, to the bill's Email: from the
    // hotel (its name and address on the bill with
    // hsReceiptMailFromAddressOverrideByHotel, else the hotel's own), the signed-in
    // user's signature as the body with the payment link before its first
    // "</body>" (or at its end), a blind copy to the hotel's copy address of
    // invoices (owner settlements for a creditor's bill). False when it was not
    // sent: the manager's ResultCode rcfReceiptMailSendErr and the reason in its
    // StatusMsg. The log names the mail but never its body.
    bool SendMail(const QStringList& AFiles);
    // The payment link ALink put into ABody before the first "</body>" in any
    // case, or at its end when there is none.
    static QString PlaceLink(const QString& ABody, const QString& ALink);

    // --- The bill's layout (BillReportLayout.cpp) ------------------------------
    // The report the bill prints through, made on first use with the default
    // layout and kept by the pooled item: the output rule's template (a stored
    // layout of ours or a built-in one), else the default, the bill's lines in
    // a fixed-pitch font as the text pages of a receipt printer draw them.
    TReport& Report();
    // Loads the layout named AName; an empty name, or one without a layout of
    // ours (a row without a document, a document of another format), gives the
    // default (told once in the log). The same name again loads nothing;
    // another forgets both sub-reports.
    void SetTemplateName(const QString& AName);
    const QString& TemplateName() const { return FTemplateName; }
    bool DefaultLayout() const { return FDefaultLayout; }
    // How many layouts the item loaded so far.
    int LayoutLoads() const { return FLayoutLoads; }
    // The manager's datasets on the pipelines, the stand-by datasets where the
    // manager has no itemisation or name list.
    void BindPipelines();
    // The itemisation sub-report "SubRep" (a copy of pprBillSpec, in the
    // summary band) shown when the itemisation has rows, and the name-list
    // sub-report "SubRepNamelist" (the layout of the name-list bill template)
    // shown when a name list has rows; each made the first time it is shown.
    void DoInitialize();
    // The empty, open datasets of a pipeline whose dataset is missing, made once
    // for the process.
    static TDataSet& StandByDataSet(const QString& AName);

    // --- The pooled item (BillReportCollection.cpp, BillReportCopies.cpp) ----
    QString ClassName() const override { return QStringLiteral("TBillReportItem"); }
    // The receipt manager the item outputs for; nullptr while free.
    TReceiptMX* Manager() const { return FManager; }
    // The output kind and print type of the receipt it was given.
    TDocumentType DocumentType = dtNone;
    TBillPrintType PrintType = bptBill;
    // The configured copies of the last copy preparation.
    int CopyCount = 0;
    // 0 fine, 67 printing failed, 15 mail failed.
    int ResultCode = 0;
    // Whether its receipt was output since it was given (the committed-receipt
    // notice prints the others).
    bool Printed = false;
    // Set by Initialize; the first print after it chooses the paper trays.
    bool FirstPrint = false;
    TOutputDevice OutputDevice() const { return FOutputDevice; }
    void SetOutputDevice(TOutputDevice AValue);
    // The file of pdFile and pdPinpad, else the printer's name.
    QString GetDeviceId() const;
    void SetDeviceId(const QString& AValue);
    // Whether the print dialog is to show (a device id of none or "SCREEN").
    bool PrintDialog = false;
    bool CancelDialog = true;
    // 2 when the item's Copy (else the bill's) is empty, 1 when true, 0 when false.
    int GetCopyState() const;
    int GetCopyCount() const;
    // Resets the item for a print of its receipt.
    void Initialize();
    // The copy preparation of a print to a printer, a mail or an e-invoice: the
    // bill's Copy written (an original's copy flag turns the next print into the
    // copies; a mailed bill and an e-invoice print the bill's configured paper
    // copies), the copies and whether anything is output; the manager's
    // CopyCount takes a copy's count. In trace mode copies print nothing.
    TCopyDecision PrepareCopy();
    // The trace mode of the manager's connection (its parameter "Direct" not 0):
    // each print is logged, and a bill's copies are not printed.
    bool TraceMode() const;
    // Whether the text lines carry the "COPY" mark: a copy print, or the copies
    // of a bill by the last copy preparation.
    bool CopyMarked() const;
    // A pre-bill: it says so, on paper, on the screen and in its file, and has no bill number.
    bool PreBill() const;
    // "Bill %1" with the bill's number; "Pre-bill" for a pre-bill; "Gift
    // Certificate Bill %1" for a gift certificate.
    QString DocumentTitle() const;
    // Whether the item prints a sold gift certificate.
    bool GiftCertificate() const { return FGiftCertificate; }
    // The bill to APrinter, ACopies times (a receipt printer gets as many jobs;
    // any other printer one job of that many copies, each page from the tray of
    // the terminal's set-up). False with ResultCode 67 and the manager's status
    // ("No printers were found." without any printer, else "Document could not
    // be printed." and the spooler's words; a spooler that could not list its
    // printers is asked for the job).
    bool Print2Device(int ACopies, const QString& APrinter, const QString& ADocument, bool ADrawerKick);
    // Prints the receipt it was given (the committed-receipt notice).
    bool PrintReport();
    // The copy flags of the bill (and of the manager's bill) emptied.
    void ClearCopyFlags();
    // The end of the receipt's output: copy flags, the manager's result code,
    // the files and items of its report item list given back.
    void AfterGenerate(TReceiptMX* ASender);

private:
    TBillReportItem() = default;
    // The output the last AssignReceipt prepared.
    bool PrintAssigned();
    // The current gift certificate through its layout, once and never as a
    // copy; a layout that cannot be found fails with code 67 and "Template %1
    // not found on property %2" in the manager's status.
    bool PrintGiftCertificate();
    // A certificate on a receipt printer: hotel, number, type, amount, expiry,
    // chain, bill.
    QStringList GiftCertificateLines(int AWidth) const;
    // Writes the bill as FFileName: the PDF, or a file rule's bill in the rule's
    // file type; the user hears of a failure.
    bool WriteFile(const QString& ADocument, QString& AError);
    // The bill's report as a file of AKind; empty with AError when it failed.
    QByteArray FileOfKind(TReportFileKind AKind, QString& AError);
    // A kitchen, sale or table document, which a receipt printer prints.
    bool ReceiptPrinterDocument() const;
    // A mailed bill or an e-invoice: its copies on paper (the rule's printer),
    // an e-invoice's attachment (the bill's PDF, added to the manager's
    // attachments), then the mail.
    bool PrintMailOutput(bool ATrace);
    // A fiscal bill's copy (a user signed in, not a kitchen document, the
    // bill's control code set) registered with the control unit again; it then
    // prints once. False, with the manager's result code, when the unit refused.
    bool ResendFiscalCopy(const TCopyDecision& ADecision);
    // The print dialog of this print, when it is to show: it chooses APrinter
    // and ACopies. False when cancelled (nothing is printed).
    bool AskPrinter(const QString& ADocument, QString& APrinter, int& ACopies, bool ATrace) const;
    // The bill's PDF written as the file of a payment terminal's print and
    // printed on the terminal.
    bool PrintOnPinpad(const QString& ADocument);

    TReceiptMX* FManager = nullptr;
    QString FFileName;
    bool FDrawerKick = false;
    bool FMarkCopy = false;
    // A fiscal bill's copy or reprint shown on the screen is not printed from
    // its preview: its one copy is printed, and registered, by the bill's print.
    bool FPreviewPrintable = true;
    bool FGiftCertificate = false;
    // A certificate's layout and file (without extension).
    QString FGiftTemplate;
    QString FGiftFileBase;
    // The mark of the last copy preparation; the bill's Copy without one.
    std::optional<bool> FCopyMark;
    // The item's own Copy, taken from the bill when it was given: the items of
    // one receipt prepare their copies each by its own.
    std::optional<QVariant> FCopy;
    int FCopies = 1;
    // Whether the last copy preparation made this print a bill's copies.
    bool FIsCopy = false;

    // The bill's report set up for output: the rule's layout, its pipelines and
    // sub-reports.
    TReport& ReadyReport();
    // The report in the preview window, over copies of the datasets it reads.
    bool PreviewReport(const QString& ADocument);
    std::shared_ptr<TReport> FReport;
    std::shared_ptr<TRowSet> FDefaultLines;
    QString FTemplateName;
    bool FLayoutLoaded = false;
    bool FDefaultLayout = true;
    int FLayoutLoads = 0;
    // A certificate's empty payment and VAT lines.
    std::shared_ptr<TRowSet> FNoPayments;
    std::shared_ptr<TRowSet> FNoVat;

    friend class TBillReportCollection;
    TOutputDevice FOutputDevice = pdNone;
    QString FDeviceId;
    QString FPrinterName;
};

} // namespace vendrix
