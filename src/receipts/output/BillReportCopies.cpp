// The decisions a bill item prints by: copies, devices, dialogs, files, the
// printer check and the paper trays of its pages.
#include "receipts/output/BillReportCollection.h"

#include "core/Folders.h"
#include "core/Log.h"
#include "core/OrvantaException.h"
#include "reports/engine/Report.h"
#include "core/platform/PrintSpooler.h"
#include "session/LoginSMX.h"
#include "session/output/PrinterTypeFX.h"
#include "session/output/PaperTraySetupFX.h"

#include <QCoreApplication>
#include <algorithm>

namespace vendrix {

namespace {

// QT_TRANSLATE_NOOP only marks the text for the translators; the lookup happens at each use, and
// its context there has to be "TBillReportItem" again or the translation is not found.
const char* const kNoPrinters = QT_TRANSLATE_NOOP("TBillReportItem", "No printers were found.");
const char* const kNotPrinted = QT_TRANSLATE_NOOP("TBillReportItem", "Document could not be printed.");

bool IsScreenName(const QString& AName)
{
    return AName.compare(QLatin1String("SCREEN"), Qt::CaseInsensitive) == 0;
}

// A closed dataset or one without a row answers false, so callers may read or write the field
// after a true result without testing further.
bool FieldIs(const TDataSet& ADataset, const QString& AName)
{
    return ADataset.Active() && !ADataset.IsEmpty() && ADataset.FieldExists(AName);
}

// AValue as the bill's Copy, posted (the item prints the manager's own bill
// dataset, so the manager's bill takes it too).
void WriteCopy(TBasicClient& ABill, const QVariant& AValue)
{
    if (!FieldIs(ABill, QStringLiteral("Copy")))
        return;
    ABill.Edit();
    ABill.SetFieldByName(QStringLiteral("Copy"), AValue);
    ABill.Post();
}

} // namespace

int CopyStateOf(const QVariant& ACopy)
{
    // The null test has to come first: toBool of a null value is false, which would turn "not
    // decided yet" (2) into "original" (0).
    if (ACopy.isNull() || !ACopy.isValid())
        return 2;
    return ACopy.toBool() ? 1 : 0;
}

int CopyCountOf(TBillPrintType APrintType, const QVariant& ACopy, int AConfiguredCopies)
{
    if (APrintType != bptBill)
        return 1;
    return CopyStateOf(ACopy) == 1 ? AConfiguredCopies : 1;
}

// Each call flips the bill between original and copy. A bill to a printer with an empty Copy and
// two configured copies first gets Copy false, CopyCount 1, IsCopy false and Output true. Called
// again with that false, it gets Copy true, CopyCount 2, IsCopy true and Output true.
TCopyDecision DecideCopy(const TCopyInput& AInput)
{
    TCopyDecision result;
    QVariant copy = AInput.Copy;
    const bool wasEmpty = CopyStateOf(copy) == 2;
    // The second pass needs a count of 0 after an empty Copy on a printer, which only an annex
    // with FirstItemCopies 0 reaches, as CopyCountOf gives 1 there. For an ordinary bill's annex
    // Copy goes to false, then to true, and Output ends false.
    for (int pass = 0; pass < 2; ++pass) {
        // On the screen, or when the bill's PrintType field holds 2, Copy is neither flipped nor
        // marked as written, so a preview does not use up the original.
        if (AInput.Device != pdScreen && !AInput.PrintTypeField2) {
            bool value;
            // An empty Copy starts as the original, except for a bill sent by mail or e-invoice
            // and for a bptCopy print, which start as a copy at once.
            if (CopyStateOf(copy) == 2)
                value = ((AInput.Device == pdEmail || AInput.Device == pdEInvoice) && AInput.PrintType == bptBill)
                        || AInput.PrintType == bptCopy;
            else
                value = !copy.toBool() && !AInput.GiftCertificate;
            copy = value;
            result.CopyWritten = true;
        }
        result.CopyCount = AInput.Annex ? AInput.FirstItemCopies
                                        : CopyCountOf(AInput.PrintType, copy, AInput.ConfiguredCopies);
        // An original printed nowhere is prepared once more, as its copy.
        if (!(wasEmpty && result.CopyCount == 0 && AInput.Device == pdPrinter) || pass == 1)
            break;
    }
    result.Copy = copy;
    // An empty Copy counts as a copy here: a bill shown on the screen with Copy undecided has
    // IsCopy true and CopyCount 1, and is still output.
    result.IsCopy = AInput.PrintType == bptBill && !AInput.GiftCertificate && CopyStateOf(copy) != 0;
    // Has to precede Output, which tests the count: with 0 a bill's copy is not output in trace
    // mode.
    if (AInput.Trace && result.IsCopy)
        result.CopyCount = 0;
    // A copy needs a count above 0 and must not be an annex. What is no copy goes out, unless it
    // is an e-invoice without the bill attached; a bptCopy print passes even then if it is no
    // annex.
    result.Output = (!AInput.Annex
                     && (AInput.PrintType == bptCopy
                         || (result.IsCopy && !AInput.GiftCertificate && result.CopyCount > 0)))
                    || (!result.IsCopy && (AInput.WithAttachment || AInput.Device != pdEInvoice));
    return result;
}

TOutputDevice OutputDeviceFor(TOutputDevice ACurrent, TOutputDevice AValue, const QString& ADeviceId)
{
    if (AValue == ACurrent || AValue == pdLast)
        return ACurrent;
    // An item whose rule says "SCREEN" keeps its device when a printer is asked for; one that is
    // at pdEmail may still go back to the printer.
    if (AValue == pdPrinter && IsScreenName(ADeviceId) && ACurrent != pdEmail)
        return ACurrent;
    return AValue;
}

// For a printer item, "SCREEN" gives dialog on and pdScreen, while a real printer name gives
// dialog off and pdNone. A file output keeps its dialog setting but not its device; mail,
// e-invoice and payment terminal keep both.
TDeviceIdEffect DeviceIdEffect(TOutputDevice ADevice, const QString& AValue)
{
    TDeviceIdEffect effect;
    effect.Device = ADevice;
    const bool mail = ADevice == pdEmail || ADevice == pdEInvoice;
    if (ADevice != pdFile && ADevice != pdPinpad && !mail)
        effect.PrintDialog = AValue.isEmpty() || IsScreenName(AValue) ? 1 : 0;
    if (!mail && ADevice != pdPinpad)
        effect.Device = IsScreenName(AValue) ? pdScreen : pdNone;
    return effect;
}

bool PrintDialogForPrint(bool ADialog, bool ATrace, const QString& AReportPrinter, const QString& ADeviceId,
                         TOutputDevice ADevice, bool AIsCopy, TBillPrintType APrintType)
{
    // This test comes first, so a mailed copy also asks when the report's printer differs from the
    // device id.
    if (!ATrace && AReportPrinter.compare(ADeviceId, Qt::CaseInsensitive) != 0)
        return true;
    if ((ADevice == pdEmail || ADevice == pdEInvoice) && AIsCopy && APrintType == bptBill)
        return false;
    return ADialog;
}

bool ReceiptToBePrinted(bool AListEmpty, TOutputDevice ADevice, bool AWithAttachment, TBillPrintType APrintType,
                        int AConfiguredCopies)
{
    // Only the first receipt of a run is held back; once the list has an entry, the later ones
    // pass whatever their device.
    if (!AListEmpty || ADevice != pdEInvoice || AWithAttachment)
        return true;
    if (APrintType == bptReprint)
        return false;
    if (APrintType == bptBill)
        return AConfiguredCopies > 0;
    return true;
}

TDialogDecision DecideDialogs(bool AMailingSelectedInvoices, TBillPrintType APrintType, TOutputDevice ADevice,
                              int AInstalledPrinters, const QString& APrinterName)
{
    TDialogDecision decision;
    decision.Device = ADevice;
    if (AMailingSelectedInvoices) {
        decision.CancelDialog = false;
        return decision;
    }
    const bool ownPrint = APrintType == bptBill || APrintType == bptStatement || APrintType == bptPreBill;
    // Reprints, copies and other kinds that do not go to a printer show neither dialog and keep
    // their device.
    if (!ownPrint && ADevice != pdPrinter) {
        decision.CancelDialog = false;
        return decision;
    }
    switch (ADevice) {
    case pdPrinter:
        // Without a printer name the user has to choose, so the dialog shows. The name is tested
        // before the missing printers: "SCREEN" on a workstation with no printer gives Redirected
        // 1, any other name there gives 2.
        if (AInstalledPrinters > 0 && !IsScreenName(APrinterName)) {
            decision.PrintDialog = APrinterName.isEmpty();
        } else {
            decision.Device = pdScreen;
            decision.Redirected = IsScreenName(APrinterName) ? 1 : 2;
        }
        break;
    case pdEmail:
    case pdFile:
    case pdIgnore:
    case pdPinpad:
        decision.CancelDialog = false;
        break;
    default:
        decision.PrintDialog = APrinterName.isEmpty();
        break;
    }
    return decision;
}

// With the folder "/out", the name "C:\till\bill.txt" splits into "C:", "till" and "bill.txt". The
// drive is skipped, and "till" and "bill.txt" each pass through SafeFileName before they are
// joined below "/out".
QString OutputFileIn(const QString& AFolder, const QString& APrinterName, const QString& ADefaultFile)
{
    // An empty folder would make the joined path start at the root of the file system.
    if (AFolder.isEmpty())
        return {};
    QStringList parts = QString(APrinterName).replace(QLatin1Char('\\'), QLatin1Char('/')).split(QLatin1Char('/'));
    // split returns at least one part, even for an empty name, so takeLast has something to take.
    // A name ending in a separator leaves the file part empty and gets the default file.
    QString file = parts.takeLast();
    if (file.isEmpty())
        file = ADefaultFile;
    QString path = AFolder;
    for (const QString& part : parts) {
        // A drive and the empty parts of separators at the start or doubled
        // name no folder of ours.
        if (part.isEmpty() || part == QLatin1String(".") || part.endsWith(QLatin1Char(':')))
            continue;
        // A step upwards refuses the whole name instead of being dropped, so the caller gets an
        // empty path and must test for it.
        if (part == QLatin1String(".."))
            return {};
        path += QLatin1Char('/') + SafeFileName(part);
    }
    if (file.isEmpty() || file == QLatin1String(".."))
        return {};
    return path + QLatin1Char('/') + SafeFileName(file);
}

QString FileDeviceName(TReportFileType AFileType)
{
    switch (AFileType) {
    case rftLotus:
        return QStringLiteral("LotusFile");
    case rftQuattro:
        return QStringLiteral("QuattroFile");
    case rftExcel:
        return QStringLiteral("XLSReport");
    case rftGraphic:
        return QStringLiteral("GraphicFile");
    case rftHTML:
        return QStringLiteral("HTMLFile");
    case rftXHTML:
        return QStringLiteral("XHTMLFile");
    case rftRTF:
        return QStringLiteral("RTFFile");
    case rtfPDF:
        return QStringLiteral("PDFFile");
    // This kind, and a value outside the enumeration, ends at the plain printer file below.
    case rftPrinter:
        break;
    }
    return QStringLiteral("PrinterFile");
}

QString DebtorExportFolder()
{
    return PrivateTemporaryFolder(QStringLiteral("DebtorExport"));
}

QString PinpadFolder()
{
    return PrivateTemporaryFolder(QStringLiteral("Pinpad"));
}

// AResultCode is reset on each call, while AStatus is written only on failure.
bool PrinterAvailable(bool AScreenOrPdf, int AInstalledPrinters, int& AResultCode, QString& AStatus)
{
    AResultCode = 0;
    if (AScreenOrPdf || AInstalledPrinters > 0)
        return true;
    AResultCode = 67;
    AStatus = QCoreApplication::translate("TBillReportItem", kNoPrinters);
    return false;
}

// The earlier status stays in front, so a message already collected for the receipt is not lost.
QString PrintFailedStatus(const QString& AStatus, const QString& AError)
{
    return AStatus + QCoreApplication::translate("TBillReportItem", kNotPrinted) + QLatin1Char('\r') + AError;
}

int DocumentPartOf(int APage, int APageCount, bool ACopy)
{
    // The first page is tested before the last, so a single page is part 1. Four pages give 1, 2,
    // 2, 3, and as a copy 4, 5, 5, 6.
    const int part = APage <= 1 ? 1 : APage >= APageCount ? 3 : 2;
    return ACopy ? part + 3 : part;
}

int PageBin(const std::vector<TTrayRow>& ARows, int ADocTypeNumber, int APart, int ABinCount)
{
    if (ARows.empty())
        return -1;
    // The first matching row wins when the set-up holds the same kind and part twice.
    const auto find = [&](int APartWanted) -> const TTrayRow* {
        for (const TTrayRow& row : ARows)
            if (row.DocTypeNumber == ADocTypeNumber && row.DocumentPart == APartWanted)
                return &row;
        return nullptr;
    };
    // A tray number the printer lacks becomes bin 0. A negative one passes through, and PageTrayOf
    // treats it as "bin stays".
    const auto binOf = [&](const TTrayRow& ARow) { return ARow.Tray < ABinCount ? ARow.Tray : 0; };
    if (const TTrayRow* row = find(APart))
        return binOf(*row);
    const bool lastPart = APart == 3 || APart == 6;
    // A last page without a row takes the middle part's bin; only when that is missing too does it
    // get -1, while other parts get bin 0.
    if (const TTrayRow* middle = find(APart > 3 ? 5 : 2))
        return binOf(*middle);
    return lastPart ? -1 : 0;
}

std::vector<int> PageBins(const std::vector<TTrayRow>& ARows, int ADocTypeNumber, int APageCount, bool ACopy,
                          int ABinCount)
{
    std::vector<int> bins;
    for (int page = 1; page <= APageCount; ++page)
        bins.push_back(PageBin(ARows, ADocTypeNumber, DocumentPartOf(page, APageCount, ACopy), ABinCount));
    return bins;
}

TPageTray PageTrayOf(const std::vector<int>& ABins, const QStringList& ATrays)
{
    // The vectors are captured by value because the function is called later, during printing,
    // when the arguments may be gone.
    return [ABins, ATrays](int APage) {
        if (APage < 1 || APage > int(ABins.size()))
            return QString();
        // A page whose bin stays prints from the bin the page before chose.
        QString tray;
        // Walking from page 1 on each call makes the answer independent of the order in which
        // pages are asked for. Bins 1, -1, 5 with trays A and B give B, B and an empty name, the
        // printer's default.
        for (int page = 1; page <= APage; ++page)
            if (const int bin = ABins[size_t(page - 1)]; bin >= 0)
                tray = bin < ATrays.size() ? ATrays.at(bin) : QString();
        return tray;
    };
}

TPageTray BillPageTray(const TBillReportItem& AItem, int APageCount, const QString& APrinter)
{
    TReceiptMX* manager = AItem.Manager();
    // An empty function is returned here and when there are no tray rows, which leaves the trays
    // to the printer.
    if (!manager || !FieldIs(manager->BillCD(), QStringLiteral("Copy")))
        return {};
    TLoginSMX* login = GetLoginSMX();
    const std::vector<TTrayRow> rows = TerminalTrays(login && login->SignedIn() ? login->Terminal() : QString());
    if (rows.empty())
        return {};
    const QStringList trays = GetPrintSpooler().MediaSources(APrinter);
    // Only a true Copy uses the rows of parts 4 to 6; an undecided one prints by the original's.
    // The state must therefore be settled by PrepareCopy before this call.
    const bool copy = AItem.GetCopyState() == 1;
    return PageTrayOf(
        PageBins(rows, TPrinterTypeFX::Shared().PkByKind(AItem.DocumentType), APageCount, copy, int(trays.size())),
        trays);
}

std::vector<TTrayRow> TerminalTrays(const QString& ATerminal)
{
    std::vector<TTrayRow> rows;
    TPaperTraySetupFX& setup = TPaperTraySetupFX::SharedSetup(ATerminal);
    if (!setup.Active())
        return rows;
    // The set-up dataset is shared and this loop moves its cursor to the end, so the rows are
    // copied out for the callers.
    for (setup.First(); !setup.Eof(); setup.Next())
        rows.push_back(
            {setup.Properties().DocTypeNumber(), setup.Properties().DocumentPart(), setup.Properties().Tray()});
    return rows;
}

// --- The item's copy state, devices and copy flags ---------------------------

int TBillReportItem::GetCopyState() const
{
    // The item's own value wins over the bill's field; an annex relies on this, as its decision is
    // not written to the bill.
    if (FCopy)
        return CopyStateOf(*FCopy);
    if (!FManager)
        return 2;
    TBasicClient& bill = FManager->BillCD();
    return FieldIs(bill, QStringLiteral("Copy")) ? CopyStateOf(bill.FieldByName(QStringLiteral("Copy"))) : 2;
}

int TBillReportItem::GetCopyCount() const
{
    if (!FManager || PrintType != bptBill || GetCopyState() != 1)
        return 1;
    return TReceiptMX::GetCopyCount(DocumentType, FManager->BillCD());
}

void TBillReportItem::SetOutputDevice(TOutputDevice AValue)
{
    FOutputDevice = OutputDeviceFor(FOutputDevice, AValue, FDeviceId);
}

QString TBillReportItem::GetDeviceId() const
{
    return FOutputDevice == pdFile ? FDeviceId : FPrinterName;
}

// The old output device decides whether FPrinterName follows, so it is replaced last. Since a
// printer item falls to pdNone here, a caller sets the device after the id, not before.
void TBillReportItem::SetDeviceId(const QString& AValue)
{
    FDeviceId = AValue;
    const TDeviceIdEffect effect = DeviceIdEffect(FOutputDevice, AValue);
    if (FOutputDevice != pdFile && FOutputDevice != pdPinpad)
        FPrinterName = AValue;
    if (effect.PrintDialog >= 0)
        PrintDialog = effect.PrintDialog == 1;
    FOutputDevice = effect.Device;
}

// FManager must be set. The call changes state: each run starts from the FCopy the last one left,
// so calling it twice for one print would skip the original or a copy.
TCopyDecision TBillReportItem::PrepareCopy()
{
    TBasicClient& bill = FManager->BillCD();
    TCopyInput input;
    input.PrintType = PrintType;
    input.Device = FOutputDevice;
    input.Copy = FCopy                                   ? *FCopy
                 : FieldIs(bill, QStringLiteral("Copy")) ? bill.FieldByName(QStringLiteral("Copy"))
                                                         : QVariant();
    input.PrintTypeField2 = FieldIs(bill, QStringLiteral("PrintType"))
                            && bill.FieldByName(QStringLiteral("PrintType")).toInt() == 2;
    input.GiftCertificate = FGiftCertificate;
    input.Trace = TraceMode();
    input.WithAttachment = FOutputDevice == pdEInvoice && FManager->eInvoiceWithAttachment();
    input.Annex = FieldIs(bill, QStringLiteral("IsAnnex")) && bill.FieldByName(QStringLiteral("IsAnnex")).toBool();
    // Without a usable first item the count stays at its default of 1. The first item must have
    // been prepared by now, which the print order of PrintItems ensures.
    if (input.Annex)
        if (auto* first = FManager->ReportItemList.isEmpty()
                              ? nullptr
                              : dynamic_cast<TBillReportItem*>(FManager->ReportItemList.first().Item))
            input.FirstItemCopies = first->CopyCount;
    // The first decision runs with one configured copy and only tells whether a copy is due. If
    // so, it is repeated from the same input with the real count, so Copy is not flipped twice.
    TCopyDecision decision = DecideCopy(input);
    // The printer type's copies count only for a bill's copies.
    if (PrintType == bptBill && !input.Annex && CopyStateOf(decision.Copy) == 1) {
        input.ConfiguredCopies = TReceiptMX::GetCopyCount(DocumentType, bill);
        decision = DecideCopy(input);
    }
    // The bill is posted only when its state differs, which spares an edit of the shared dataset.
    if (decision.CopyWritten) {
        FCopy = decision.Copy;
        // The receipt's own bill takes it too, an annex's not.
        if (!input.Annex && FieldIs(bill, QStringLiteral("Copy"))
            && CopyStateOf(bill.FieldByName(QStringLiteral("Copy"))) != CopyStateOf(decision.Copy))
            WriteCopy(bill, decision.Copy);
    }
    CopyCount = decision.CopyCount;
    if (CopyStateOf(decision.Copy) == 1)
        FManager->CopyCount = decision.CopyCount;
    FIsCopy = decision.IsCopy;
    FCopyMark = decision.IsCopy || PrintType == bptCopy;
    // CopyCount may be 0, as in trace mode, but FCopies stays at least 1; whether to print at all
    // is told by the decision's Output.
    FCopies = std::max(1, decision.CopyCount);
    return decision;
}

bool TBillReportItem::Print2Device(int ACopies, const QString& APrinter, const QString& ADocument, bool ADrawerKick)
{
    ResultCode = 0;
    // The printer list, the trays and the document wait one time-out together.
    const TPrintJobTime job;
    TPrintSpooler& spooler = GetPrintSpooler();
    QString status;
    // A print server that could not list its printers is no workstation without
    // printers: the job is asked for and fails with the server's words.
    const int printers = int(spooler.Printers().size());
    // The first argument is true as well when the spooler reports an error, so "No printers were
    // found." appears only if the list was read and is empty.
    if (!PrinterAvailable(printers > 0 || !spooler.LastError().isEmpty(), printers, ResultCode, status)) {
        FManager->ResultCode = rcfPrintDevice;
        FManager->StatusMsg = status;
        return false;
    }
    const TReceiptPrinterSetup setup = PrinterSetup ? *PrinterSetup : ReceiptPrinter(APrinter);
    QString error;
    bool done = true;
    if (setup.Raw) {
        // A receipt printer prints each copy as a job of its own; the drawer
        // opens with the first.
        const QStringList lines = Lines(setup.Width);
        // With three copies and ADrawerKick set, three jobs go out and only the first opens the
        // drawer. A failed job stops the rest, and a count of 0 still prints one.
        for (int copy = 0; done && copy < std::max(1, ACopies); ++copy)
            done = spooler.PrintRaw(APrinter, ADocument, EscPos(lines, setup.CodePage, ADrawerKick && copy == 0));
        if (!done)
            error = spooler.LastError();
    } else {
        try {
            TReport& report = ReadyReport();
            report.DocumentName = ADocument;
            // Prepare comes before the print because the tray of each page depends on the page
            // count: the last page has a part of its own.
            const int pages = report.Prepare();
            done = vendrix::PrintReport(report, APrinter, ACopies, BillPageTray(*this, pages, APrinter), &error);
        } catch (const EOrvantaException& e) {
            error = e.Message();
            done = false;
        }
    }
    if (!done) {
        // The same code as for a missing printer, set on the item; the receipt gets rcfPrintDevice
        // and the error text added to its status.
        ResultCode = 67;
        Log().Add(letError, QStringLiteral("TBillReportItem.Print2Device Post"), error);
        FManager->ResultCode = rcfPrintDevice;
        FManager->StatusMsg = PrintFailedStatus(FManager->StatusMsg, error);
    }
    return done;
}

void TBillReportItem::ClearCopyFlags()
{
    // A certificate never touched the bill's flag.
    if (!FManager || PrintType == bptCopy || FGiftCertificate)
        return;
    // The item prints the manager's own bill dataset: one flag for both.
    TBasicClient& bill = FManager->BillCD();
    // An already empty flag is left alone, so nothing is posted for it.
    if (FieldIs(bill, QStringLiteral("Copy")) && CopyStateOf(bill.FieldByName(QStringLiteral("Copy"))) != 2)
        WriteCopy(bill, QVariant());
}

void TBillReportItem::AfterGenerate(TReceiptMX* ASender)
{
    if (!ASender)
        return;
    if (PrintType != bptCopy && !FGiftCertificate && GetCopyState() != 2)
        WriteCopy(ASender->BillCD(), false);
    // Code 15 is passed on as a mail error, any other failure as a device error. A result of 0
    // leaves the receipt's own code untouched.
    if (ResultCode != 0)
        ASender->ResultCode = ResultCode == 15 ? rcfReceiptMailSendErr : rcfPrintDevice;
    // Read before the loop, which may give this very item back to the pool.
    const bool withAttachment = FOutputDevice == pdEInvoice && ASender->eInvoiceWithAttachment();
    // The files stay: the preview, the viewer of a workstation without
    // printers and a reprint's caller read them after the run.
    TBillReportCollection& pool = GetBillReportCollection();
    while (!ASender->ReportItemList.isEmpty()) {
        // Each entry leaves the list before its item is returned, so the list does not keep a
        // pointer to a free item; entries of another class are just dropped.
        const TReportItemEntry entry = ASender->ReportItemList.takeLast();
        auto* item = dynamic_cast<TBillReportItem*>(entry.Item);
        if (!item)
            continue;
        // The order counts: ClearCopyFlags needs FManager, and both fields must be empty before
        // Return, after which the item may serve another receipt.
        item->ClearCopyFlags();
        item->FCopy.reset();
        item->FManager = nullptr;
        pool.Return(item);
    }
    if (withAttachment)
        ASender->AttachmentList().clear();
}

} // namespace vendrix
