// The pooled bill report items of the generation runs: the report step that
// takes an item of the receipt's template and hotel, sends the receipt to the
// fiscal control unit before it is printed and gives the items back at the end.
#include "receipts/output/BillReportCollection.h"

#include "cashbox/CashBoxMX.h"
#include "cashbox/fiscal/FiscalControlUnit.h"
#include "core/Log.h"
#include "core/OrvantaException.h"
#include "core/platform/PrintSpooler.h"
#include "data/DbState.h"
#include "data/DbUser.h"
#include "data/XState.h"
#include "reports/engine/ReportPreviewer.h"
#include "reports/engine/ReportPrinting.h"
#include "reports/engine/ReportTemplates.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupTX.h"

#include <QCoreApplication>

namespace vendrix {

namespace {

const char* const kTemplateNotFound = QT_TRANSLATE_NOOP("TBillReportItem", "Template %1 not found on property %2");
const char* const kTemplateMissing = QT_TRANSLATE_NOOP(
    "TBillReportItem", "Template or relation to property for the output kind is missing");

// A receipt with a fiscal payment in a hotel whose control unit is in use.
bool IsFiscalReceipt(TReceiptMX& AManager)
{
    TBasicClient& bill = AManager.BillCD();
    if (!bill.Active() || bill.IsEmpty() || bill.FieldByName(QStringLiteral("CashPayment")).toInt() <= 0)
        return false;
    IFiscalControlUnit* unit = TFiscalDLL::GetFCU(AManager.HotelCustomerNumber());
    return unit && unit->SystemExists();
}

QVariant BillValue(TBasicClient& ABill, const char* AField)
{
    const QString name = QLatin1String(AField);
    return ABill.Active() && !ABill.IsEmpty() && ABill.FieldExists(name) ? ABill.FieldByName(name) : QVariant();
}

// The manager's entry of an item of the key's template and hotel: a batch run
// prints its receipts of one layout with one item.
TReportItemEntry* EntryOf(TReceiptMX& AManager, const QString& ATemplateName, int AHotelId)
{
    for (TReportItemEntry& entry : AManager.ReportItemList) {
        const auto* item = dynamic_cast<TBillReportItem*>(entry.Item);
        const auto* meta = item ? dynamic_cast<const TBaseReportMeta*>(&item->PoolMeta()) : nullptr;
        if (meta && meta->HotelId == AHotelId && meta->TemplateName.compare(ATemplateName, Qt::CaseInsensitive) == 0)
            return &entry;
    }
    return nullptr;
}

void LogRedirection(int AReason, const QString& ADocument, TOutputDevice ADevice, const QString& APrinter,
                    int APrinters)
{
    const QString source = QStringLiteral("TBillReportItem.PrintInvoice Output redirected from Printer to Screen");
    if (AReason == 1) {
        Log().Add(letInfo, source, QStringLiteral("Doc;OutputDevice;LDeviceId"),
                  TConstArray{ADocument, int(ADevice), APrinter}, ppsBasic);
        return;
    }
    TLoginSMX* login = GetLoginSMX();
    const bool signedIn = login && login->SignedIn();
    Log().Add(letError, source + QStringLiteral(". HW Info:"),
              QStringLiteral("WinPrinterCount;Doc;Terminal;TerminalServer;Printer"),
              TConstArray{APrinters, ADocument, signedIn ? login->Terminal() : QString(),
                          signedIn ? login->TerminalServer() : QString(), APrinter},
              ppsBasic);
}

// The item's device id: the mail address or printer, or the file of a file or
// payment-terminal output inside a folder of the program's own.
QString DeviceIdOf(TOutputDevice ADevice, const QString& APrinterName, const QString& ADocument,
                   TReportFileType AFileType, bool& ACancelDialog, QString& ADeviceName)
{
    switch (ADevice) {
    case pdPinpad:
        ACancelDialog = false;
        ADeviceName = QStringLiteral("PDFFile");
        return OutputFileIn(PinpadFolder(), APrinterName, ADocument + QStringLiteral(".pdf"));
    case pdFile:
        ACancelDialog = false;
        ADeviceName = FileDeviceName(AFileType);
        return OutputFileIn(DebtorExportFolder(), APrinterName, QString());
    default:
        return APrinterName;
    }
}

} // namespace

TBillReportItem* TBillReportItem::Pooled(const TReceiptMX& AManager)
{
    for (const TReportItemEntry& entry : AManager.ReportItemList)
        if (auto* item = dynamic_cast<TBillReportItem*>(entry.Item))
            return item;
    return nullptr;
}

void TBillReportItem::Release(TReceiptMX& AManager)
{
    if (TBillReportItem* item = Pooled(AManager))
        item->AfterGenerate(&AManager);
    AManager.ReportItemList.clear();
    AManager.OnPrintReport = nullptr;
}

int TBillReportItem::PoolSize()
{
    return GetBillReportCollection().Count();
}

bool TBillReportItem::AssignReceipt(TReceiptMX* AManager, const std::optional<TReceiptPrinterSetup>& APrinterSetup)
{
    if (!AManager)
        return false;
    TReceiptMX& manager = *AManager;
    TBasicClient& bill = manager.BillCD();
    const bool gift = manager.GiftCertificateRun();
    // The certificates printed before are done with: the pool holds no more
    // items than one receipt prints at a time.
    ReturnPrintedGiftCertificates(manager);
    const TDocumentType kind = gift ? dtGiftCard : manager.OutputReceipt().OutputKind();
    TOutputDevice device = manager.OutputDevice();
    const TBillPrintType printType = manager.OutputReceipt().PrintType();

    // An e-invoice that does not carry the bill is printed only when copies of
    // a bill are configured: the report step has nothing to do.
    const bool withAttachment = device == pdEInvoice && manager.eInvoiceWithAttachment();
    const bool checkCopies = manager.ReportItemList.isEmpty() && device == pdEInvoice && !withAttachment
                             && printType == bptBill;
    const bool result = ReceiptToBePrinted(manager.ReportItemList.isEmpty(), device, withAttachment, printType,
                                           checkCopies ? TReceiptMX::GetCopyCount(kind, bill) : 1);
    if (!result) {
        manager.OnPrintReport = [](TReceiptMX*) { return true; };
        return true;
    }

    QString templateName = manager.TemplateNameX();
    QString printer = manager.PrinterNameX();
    if (gift) {
        if (!manager.OutputGiftCert().TemplateName().isEmpty())
            templateName = manager.OutputGiftCert().TemplateName();
        if (!manager.OutputGiftCert().PrinterName().isEmpty())
            printer = manager.OutputGiftCert().PrinterName();
    }
    // A rule without a template prints with the built-in layout: the bill's
    // fixed lines, a certificate's own layout.
    if (templateName.isEmpty())
        templateName = QLatin1String(gift ? kGiftCertificateTemplate : kDefaultBillTemplate);
    const QString document = gift ? GiftCertificateDocument(bill)
                                  : QStringLiteral("Bill ") + BillValue(bill, "Bill").toString();
    const int hotel = BillValue(bill, "HotelNumber").toInt();
    const QString fileName = gift ? GiftCertificateFileBase(manager) : BillValue(bill, "MailFileName").toString();

    // Each certificate is a document of its own: its own item and file.
    TBillReportItem* item = nullptr;
    if (TReportItemEntry* entry = gift ? nullptr : EntryOf(manager, templateName, hotel)) {
        entry->FileName = fileName;
        item = static_cast<TBillReportItem*>(entry->Item);
    } else {
        try {
            TBillReportCollection& pool = GetBillReportCollection();
            item = pool.GetReportItem(TBillReportCollection::GetMeta(templateName, hotel));
        } catch (const EOrvantaException& e) {
            throw EOrvantaException(QString(), QString(),
                                    QCoreApplication::translate("TBillReportItem", kTemplateNotFound)
                                            .arg(templateName, BillValue(bill, "HotelName").toString())
                                        + QLatin1Char('\r')
                                        + QCoreApplication::translate("TBillReportItem", kTemplateMissing)
                                        + QLatin1Char('\r') + e.Message());
        }
        manager.ReportItemList.append(TReportItemEntry(fileName, item));
    }

    const TDialogDecision dialogs = DecideDialogs(
        false, printType, device, device == pdPrinter ? int(GetPrintSpooler().Printers().size()) : 1, printer);
    if (dialogs.Redirected > 0)
        LogRedirection(dialogs.Redirected, document, device, printer, int(GetPrintSpooler().Printers().size()));
    device = dialogs.Device;

    item->FManager = AManager;
    item->DocumentType = kind;
    item->PrintType = printType;
    item->PrintDialog = dialogs.PrintDialog;
    item->CancelDialog = dialogs.CancelDialog;
    item->PrinterSetup = APrinterSetup;
    item->FFileName.clear();
    item->FDrawerKick = false;
    item->FMarkCopy = false;
    item->FCopyMark.reset();
    item->FCopy = bill.Active() && !bill.IsEmpty() && bill.FieldExists(QStringLiteral("Copy"))
                      ? std::optional<QVariant>(bill.FieldByName(QStringLiteral("Copy")))
                      : std::nullopt;
    item->FCopies = 1;
    item->FGiftCertificate = gift;
    item->FGiftTemplate = gift ? templateName : QString();
    item->FGiftFileBase = gift ? fileName : QString();
    item->Printed = false;
    item->ResultCode = 0;
    manager.OnPrintReport = [item](TReceiptMX*) { return item->PrintReport(); };

    item->FPreviewPrintable = true;
    if (!gift) {
        const bool fiscal = IsFiscalReceipt(manager);
        const bool again = printType == bptCopy || printType == bptReprint;
        // A copy shown on the screen is printed nowhere and never reaches the
        // unit: the one-copy rule is for the copy that is printed.
        if (fiscal && again && manager.OutputDevice() != pdScreen) {
            // Decided before the unit hears of the copy: a refused one is neither
            // registered nor printed, and the code names the rule.
            if (!TCashBoxMX::CanPrintCopy(bill.FieldByName(QStringLiteral("CopyPrinted")).toBool(), true, printType)) {
                manager.ResultCode = printType == bptReprint ? rcfFiscalReprint : rcfFiscalCopyPrinted;
                return false;
            }
        }
        item->FPreviewPrintable = !(fiscal && again);
        if (!(manager.OutputDevice() == pdScreen && printType != bptBill) && !manager.SendFiscalReceipt())
            return false;
        // A manager with a drawer handler has the drawer opened by it (the printer's
        // own code, counted first); the kick in the bill as well opened it twice.
        item->FDrawerKick = !manager.OnSendEscape && manager.OpenCashBoxNeeded();
        item->FMarkCopy = fiscal && printType == bptCopy;
    }

    item->FOutputDevice = pdNone;
    item->SetOutputDevice(device);
    QString deviceName;
    bool cancelDialog = item->CancelDialog;
    const QString deviceId = DeviceIdOf(device, printer, document, manager.OutputReceipt().FileType, cancelDialog,
                                        deviceName);
    item->CancelDialog = cancelDialog;
    item->SetDeviceId(deviceId);
    item->Initialize();
    item->SetOutputDevice(device);
    return result;
}

void TBillReportItem::Initialize()
{
    // The window of an earlier print of this item goes before the next print.
    TReportPreviewer::Get()->Close(this);
    FirstPrint = true;
}

bool TBillReportItem::PrintReport()
{
    if (Printed)
        return true;
    const bool printed = PrintAssigned();
    Printed = true;
    return printed;
}

bool TBillReportItem::PrintAssigned()
{
    if (!FManager)
        return false;
    if (FGiftCertificate)
        return PrintGiftCertificate();
    const bool trace = TraceMode();
    const QString document = QStringLiteral("Bill ") + BillValue(FManager->BillCD(), "Bill").toString();
    if (trace)
        Log().Add(letDebug, ClassName() + QStringLiteral(".PrintReport Pre"), document);
    bool printed = true;
    if (FOutputDevice == pdEmail || FOutputDevice == pdEInvoice) {
        printed = PrintMailOutput(trace);
    } else if (FOutputDevice == pdPrinter
               && (FManager->OutputDevice() == pdPrinter || FManager->OutputDevice() == pdLast)) {
        // A print to a printer prepares its copies first: what is output, how
        // often, and whether it carries the copy mark.
        const TCopyDecision decision = PrepareCopy();
        if (decision.Output && ResendFiscalCopy(decision))
            printed = DoPrintReport(FDrawerKick);
        else
            printed = !decision.Output;
    } else {
        printed = DoPrintReport(FDrawerKick);
    }
    if (printed && FMarkCopy)
        FManager->DoMarkCopyPrinted();
    if (!printed)
        Log().Add(letError, ClassName() + QStringLiteral(".PrintReport Output Result = False"),
                  QStringLiteral("IsBonPrinter;IsCopy;CopyCount;PrintDialogChangedHere"),
                  TConstArray{ReceiptPrinterDocument(), FIsCopy, CopyCount, false}, ppsBasic);
    if (trace)
        Log().Add(letDebug, ClassName() + QStringLiteral(".PrintReport Post"), document);
    return printed;
}

bool TBillReportItem::PrintGiftCertificate()
{
    const QString document = DocumentTitle();
    const QString number = FManager->WareCD().FieldByName(QStringLiteral("GiftTokenNumber")).toString();
    // The fixed lines of a bill are no certificate: without its layout nothing
    // is printed, and the user hears why. (Read, not yet made into the report:
    // a receipt printer prints the certificate's lines.)
    QString reason;
    try {
        LoadReportLayout(FGiftTemplate);
    } catch (const Exception& e) {
        reason = e.Message();
    }
    if (!reason.isEmpty()) {
        const QString error = QCoreApplication::translate("TBillReportItem", kTemplateNotFound)
                                  .arg(FGiftTemplate, BillValue(FManager->BillCD(), "HotelName").toString())
                              + QLatin1Char('\r') + QCoreApplication::translate("TBillReportItem", kTemplateMissing)
                              + QLatin1Char('\r') + reason;
        ResultCode = 67;
        FManager->ResultCode = rcfPrintDevice;
        FManager->StatusMsg = PrintFailedStatus(FManager->StatusMsg, error);
        Log().Add(letError, ClassName() + QStringLiteral(".Print2Device Post"),
                  QStringLiteral("%1 (%2): %3").arg(document, number, error));
        return false;
    }
    // A certificate is never a copy: it prints once and leaves the receipt's copy flag alone.
    FIsCopy = false;
    FCopyMark = false;
    FCopies = 1;
    CopyCount = 1;
    const bool printed = DoPrintReport(false);
    if (!printed)
        Log().Add(letError, ClassName() + QStringLiteral(".PrintReport Output Result = False"),
                  QStringLiteral("%1 (%2)").arg(document, number));
    return printed;
}

void TBillReportItem::ReturnPrintedGiftCertificates(TReceiptMX& AManager)
{
    if (THotelSetupTX::SettingBool(hsAttachGiftCert2InvoiceMail, AManager.HotelCustomerNumber()))
        return;
    TBillReportCollection& pool = GetBillReportCollection();
    for (qsizetype i = AManager.ReportItemList.size() - 1; i >= 0; --i) {
        auto* item = dynamic_cast<TBillReportItem*>(AManager.ReportItemList[i].Item);
        if (!item || !item->FGiftCertificate || !item->Printed)
            continue;
        AManager.ReportItemList.removeAt(i);
        item->FCopy.reset();
        item->FManager = nullptr;
        pool.Return(item);
    }
}

bool TBillReportItem::TraceMode() const
{
    TDbState* state = FManager ? FManager->State() : nullptr;
    return state && state->DbUser && state->DbUser->Value(QStringLiteral("Direct")).toInt() != 0;
}

bool TBillReportItem::ResendFiscalCopy(const TCopyDecision& ADecision)
{
    TBasicClient& bill = FManager->BillCD();
    TLoginSMX* login = GetLoginSMX();
    if (!ADecision.IsCopy || DocumentType == dtKitchen || !login || !login->SignedIn()
        || BillValue(bill, "ExternalNumber").toString().trimmed().isEmpty())
        return true;
    // The control unit registers each copy of a fiscal bill, which then prints once.
    const QString name = ClassName() + QStringLiteral(".PrintReport SendReceipt2FCU");
    TDbState* state = TXState::Get(name, nullptr, false);
    bool sent = false;
    try {
        sent = TCashBoxMX::Shared().SendReceipt2FCU(FManager, state, login->CashBox(), &bill, &FManager->VatCD());
    } catch (...) {
        TXState::DropAfterFailure(state, name);
        throw;
    }
    TXState::Drop(state, false);
    if (!sent) {
        // A copy the unit did not register is not printed.
        if (FManager->ResultCode == rcfNone)
            FManager->ResultCode = rcfFcuRequired;
        Log().Add(letWarning, name, QStringLiteral("the control unit refused the copy of %1").arg(FDeviceId));
        return false;
    }
    CopyCount = 1;
    FCopies = 1;
    return true;
}

bool TBillReportItem::PrintMailOutput(bool ATrace)
{
    TBasicClient& bill = FManager->BillCD();
    const bool hasCopy = bill.Active() && !bill.IsEmpty() && bill.FieldExists(QStringLiteral("Copy"));
    const QVariant before = hasCopy ? bill.FieldByName(QStringLiteral("Copy")) : QVariant();
    const bool withAttachment = FOutputDevice == pdEInvoice && FManager->eInvoiceWithAttachment();
    const QString document = QStringLiteral("Bill ") + BillValue(bill, "Bill").toString();
    const TCopyDecision decision = PrepareCopy();
    bool printed = true;
    if (decision.Output && decision.IsCopy && decision.CopyCount > 0) {
        // The configured paper copies of a mailed bill or an e-invoice go to
        // the rule's printer.
        if (ResendFiscalCopy(decision)) {
            QString printer = FPrinterName;
            int copies = FCopies;
            if (AskPrinter(document, printer, copies, ATrace))
                printed = Print2Device(copies, printer, document, false);
        } else {
            printed = false;
        }
    }
    // The e-invoice carries the bill's PDF: a new bill's original, beside the
    // paper copies printed above, or the copy or reprint asked for.
    if (printed && withAttachment && (decision.IsCopy || decision.Output)) {
        if (decision.IsCopy)
            FCopyMark = false;
        QString error;
        printed = WriteFile(document, error);
        if (printed && !FManager->AttachmentList().contains(FFileName))
            FManager->AttachmentList().append(FFileName);
    }
    // The receipt's own bill keeps its state for what follows the output (the
    // e-invoice tells an original by it; the mail sends the original).
    if (hasCopy && CopyStateOf(bill.FieldByName(QStringLiteral("Copy"))) != CopyStateOf(before)) {
        bill.Edit();
        bill.SetFieldByName(QStringLiteral("Copy"), before);
        bill.Post();
    }
    if (FOutputDevice == pdEInvoice && PrintType == bptReprint && !decision.IsCopy && hasCopy
        && bill.FieldByName(QStringLiteral("Copy")).toBool()) {
        bill.Edit();
        bill.SetFieldByName(QStringLiteral("Copy"), false);
        bill.Post();
    }
    FCopyMark.reset();
    if (!printed || FOutputDevice != pdEmail)
        return printed;
    return DoPrintReport(FDrawerKick);
}

bool TBillReportItem::AskPrinter(const QString& ADocument, QString& APrinter, int& ACopies, bool ATrace) const
{
    if (!PrintDialogForPrint(PrintDialog, ATrace, FPrinterName, FDeviceId, FOutputDevice, FIsCopy, PrintType))
        return true;
    // A dialog without a printer would offer nothing to choose: the print goes
    // to the printer asked for and fails with the spooler's words.
    if (GetPrintSpooler().Printers().isEmpty())
        return true;
    TReportPrintChoice choice{APrinter, ACopies};
    if (!ChooseReportPrint(ADocument, choice)) {
        Log().Add(letInfo, ClassName() + QStringLiteral(".Print2Device"),
                  QStringLiteral("%1: the print dialog was cancelled").arg(ADocument));
        return false;
    }
    APrinter = choice.Printer;
    ACopies = choice.Copies;
    return true;
}

} // namespace vendrix
