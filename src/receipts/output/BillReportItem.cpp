/*
 * Turns the receipt manager's current bill, or one sold gift certificate, into text lines, a PDF
 * or another report file, and delivers it to the output device the manager names. DoPrintReport is
 * the hub: it switches on the device and hands over to WriteFile, PrintOnPinpad or Print2Device,
 * with preview, opening or mailing after a successful write. WriteFile leaves the path in
 * FFileName, which those later steps use, so it has to run first. The bill, ware, VAT and payment
 * datasets belong to the manager and are shared, cursor included: Lines walks them to their ends,
 * while the certificate code reads whichever ware line is current.
 */
#include "receipts/output/BillReportItem.h"

#include "cashbox/cards/CreditCardMX.h"
#include "core/Currency.h"
#include "core/Dialog.h"
#include "core/Folders.h"
#include "core/Log.h"
#include "core/OrvantaException.h"
#include "core/platform/PrintSpooler.h"
#include "data/DbUser.h"
#include "folio/store/ExchangeCalculatorCL.h"
#include "receipts/ReceiptMX.h"
#include "receipts/output/BillOnScreen.h"
#include "types/PaymentType.h"
#include "receipts/output/EscPosText.h"
#include "reports/engine/Report.h"
#include "reports/engine/ReportWriters.h"
#include "receipts/output/BillReportCollection.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QGuiApplication>
#include <QLocale>

namespace vendrix {

namespace {

// This has to equal the context in the QT_TRANSLATE_NOOP marks below. The macro only marks a text
// for extraction and leaves it as it is; Tr looks it up under this context at run time. If the two
// differ, no translation is found and the English source text is printed.
const char* const kContext = "TBillReportItem";
const char* const kCopy = QT_TRANSLATE_NOOP("TBillReportItem", "COPY");
const char* const kOrgNo = QT_TRANSLATE_NOOP("TBillReportItem", "Org. no. %1");
const char* const kBillNo = QT_TRANSLATE_NOOP("TBillReportItem", "Bill no.");
const char* const kDate = QT_TRANSLATE_NOOP("TBillReportItem", "Date");
const char* const kRegister = QT_TRANSLATE_NOOP("TBillReportItem", "Cash register");
const char* const kCashId = QT_TRANSLATE_NOOP("TBillReportItem", "Cash id");
const char* const kControlCode = QT_TRANSLATE_NOOP("TBillReportItem", "Control code");
const char* const kTotal = QT_TRANSLATE_NOOP("TBillReportItem", "Total");
const char* const kVat = QT_TRANSLATE_NOOP("TBillReportItem", "VAT %1 % of %2");
const char* const kGiro = QT_TRANSLATE_NOOP("TBillReportItem", "Giro");
const char* const kGiven = QT_TRANSLATE_NOOP("TBillReportItem", "Cash given");
const char* const kChange = QT_TRANSLATE_NOOP("TBillReportItem", "Change");
const char* const kRate = QT_TRANSLATE_NOOP("TBillReportItem", "at %1 per 100 %2");
const char* const kDocument = QT_TRANSLATE_NOOP("TBillReportItem", "Bill %1");
const char* const kPreBill = QT_TRANSLATE_NOOP("TBillReportItem", "Pre-bill");
const char* const kNotABill = QT_TRANSLATE_NOOP("TBillReportItem", "This is not a bill");
const char* const kNotOnTerminal = QT_TRANSLATE_NOOP("TBillReportItem", "The payment terminal did not print the bill.");
const char* const kFileFailed = QT_TRANSLATE_NOOP("TBillReportItem", "%1 could not be written as a file: %2");
const char* const kGiftDocument = QT_TRANSLATE_NOOP("TBillReportItem", "Gift Certificate Bill %1");
const char* const kGiftTitle = QT_TRANSLATE_NOOP("TBillReportItem", "Gift Certificate");
const char* const kGiftNumber = QT_TRANSLATE_NOOP("TBillReportItem", "Gift Cert. Number");
const char* const kGiftType = QT_TRANSLATE_NOOP("TBillReportItem", "Type");
const char* const kGiftAmount = QT_TRANSLATE_NOOP("TBillReportItem", "Amount");
const char* const kGiftExpires = QT_TRANSLATE_NOOP("TBillReportItem", "Expire Date");
const char* const kGiftChain = QT_TRANSLATE_NOOP("TBillReportItem", "Chain");

QString Tr(const char* AText)
{
    return QCoreApplication::translate(kContext, AText);
}

// The default locale sets the separators and there are always two decimals, so 1234.5 reads
// "1,234.50" in US English. The conversion to double is for display only; no sum is calculated
// from it.
QString Money(TCurrency AValue)
{
    return QLocale().toString(AValue.ToDouble(), 'f', 2);
}

QString Money(const QVariant& AValue)
{
    return Money(TCurrency::VarToCurrencyDef(AValue, TCurrency()));
}

// A null field and a field of blanks both come out as an empty string, which is the test the
// callers use to leave a line out.
QString Text(const TDataSet& ADataset, const char* AField)
{
    return ADataset.FieldByName(QLatin1String(AField)).toString().trimmed();
}

// Only the left side is padded and the division rounds down: "COPY" on 42 characters gets (42 - 4)
// / 2 = 19 spaces, a text of 5 gets 18. A text wider than the line is cut first, so the padding
// cannot become negative.
QString Center(const QString& AText, int AWidth)
{
    const QString text = AText.left(AWidth);
    return QString((AWidth - text.size()) / 2, QLatin1Char(' ')) + text;
}

// The left text, cut where it would meet the right one, and the right text at the end.
QString LeftRight(const QString& ALeft, const QString& ARight, int AWidth)
{
    // The right text, usually an amount, has priority and the left one gives way. With a width of
    // 24 and "1,234.50" (8 characters) the left text has 24 - 8 - 1 = 15 characters; a name of 20
    // is cut to 15 and one space separates the two.
    const QString right = ARight.left(AWidth);
    // The lower limit of 0 matters because QString::left returns the whole string for a negative
    // count, so a wide right text would bring back the uncut left one.
    const int room = std::max(0, AWidth - int(right.size()) - 1);
    const QString left = ALeft.left(room);
    return left + QString(std::max(1, AWidth - int(left.size()) - int(right.size())), QLatin1Char(' ')) + right;
}

// A part of a file name: nothing that leaves the folder or that a file system refuses.
QString FileNamePart(const QString& AText)
{
    // Each refused character becomes one underscore, so the length stays the same and "Spa/Day"
    // turns into "Spa_Day". An empty text stays empty.
    QString part = AText.trimmed();
    for (QChar& c : part)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c == QLatin1Char('*')
            || c == QLatin1Char('?') || c == QLatin1Char('"') || c == QLatin1Char('<') || c == QLatin1Char('>')
            || c == QLatin1Char('|') || c.category() == QChar::Other_Control)
            c = QLatin1Char('_');
    // These two consist of permitted characters but name a folder, so they are replaced as a
    // whole.
    return part == QLatin1String("..") || part == QLatin1String(".") ? QStringLiteral("_") : part;
}

} // namespace

QString GiftCertificateDocument(const TDataSet& ABill)
{
    // Without an open bill that has a row, the number stays blank and no field is read.
    return Tr(kGiftDocument).arg(ABill.Active() && !ABill.IsEmpty() ? Text(ABill, "Bill") : QString());
}

QString GiftCertificateFileBase(TReceiptMX& AManager)
{
    TBasicClient& bill = AManager.BillCD();
    TBasicClient& wares = AManager.WareCD();
    // FieldExists comes before the read because the bill dataset may lack this field; the result
    // is then the same as for an empty name.
    const QString base = bill.Active() && !bill.IsEmpty() && bill.FieldExists(QStringLiteral("MailFileName"))
                             ? Text(bill, "MailFileName")
                             : QString();
    // Without a ware line there is no certificate to name, and the bill's own base is returned
    // without a suffix.
    if (base.isEmpty() || !wares.Active() || wares.IsEmpty())
        return base;
    // The base is the path that WriteFile later completes with an extension, so its separators
    // must stay; a slash in the type or number would change the folder. Base "B12", type "Spa/Day"
    // and number "77" give "B12_Spa_Day_77". Passing three arguments at once fills the places in
    // one pass, so a "%2" inside the base is not taken for a place.
    return QStringLiteral("%1_%2_%3")
        .arg(base, FileNamePart(Text(wares, "GiftTokenTypeText")), FileNamePart(Text(wares, "GiftTokenNumber")));
}

TReceiptPrinterSetup TBillReportItem::ReceiptPrinter(const TUserIdFile& ASettings, const QString& APrinterName)
{
    TReceiptPrinterSetup setup;
    // Sections count from 1 without gaps, and the first one lacking a Name ends the search: with
    // no ReceiptPrinter2, a ReceiptPrinter3 is never reached. The first matching name wins,
    // compared without case or outer blanks. If none matches, the defaults are returned: not raw,
    // 42 characters.
    for (int i = 1;; ++i) {
        const QString section = QStringLiteral("ReceiptPrinter%1/").arg(i);
        if (!ASettings.Contains(section + QStringLiteral("Name")))
            break;
        if (ASettings.Value(section + QStringLiteral("Name"))
                .trimmed()
                .compare(APrinterName.trimmed(), Qt::CaseInsensitive)
            != 0)
            continue;
        setup.Raw = ASettings.Value(section + QStringLiteral("Type"))
                        .trimmed()
                        .compare(QLatin1String("raw"), Qt::CaseInsensitive)
                    == 0;
        bool valid = false;
        const int width = ASettings.Value(section + QStringLiteral("Width")).toInt(&valid);
        // A width that is missing, not a number or outside 24 to 80 leaves the default of 42;
        // "100" and "wide" both end there.
        if (valid && width >= 24 && width <= 80)
            setup.Width = width;
        const QString codePage = ASettings.Value(section + QStringLiteral("CodePage"), QStringLiteral("1252"))
                                     .trimmed();
        // Another code page is only reported in the log; the set-up keeps its 1252. A missing
        // entry reads as 1252 and so gives no warning.
        if (codePage != QLatin1String("1252"))
            Log().Add(letWarning, QStringLiteral("TBillReportItem.ReceiptPrinter"),
                      QStringLiteral("code page %1 of %2 is not supported; 1252 is used").arg(codePage, APrinterName));
        break;
    }
    return setup;
}

TReceiptPrinterSetup TBillReportItem::ReceiptPrinter(const QString& APrinterName)
{
    const QString file = FindDbUserFile();
    return file.isEmpty() ? TReceiptPrinterSetup() : ReceiptPrinter(TUserIdFile::Read(file), APrinterName);
}

// Builds the bill from top to bottom. The ware, VAT and payment cursors stand at their ends
// afterwards, although the method is const, so a caller that needs a current line must position it
// again. A closed or empty bill gives an empty list.
QStringList TBillReportItem::Lines(int AWidth) const
{
    TBasicClient& bill = FManager->BillCD();
    QStringList lines;
    if (!bill.Active() || bill.IsEmpty())
        return lines;
    // This has to come before the ware loop below: the certificate is the current ware line, and
    // First() would move to another one.
    if (FGiftCertificate)
        return GiftCertificateLines(AWidth);
    const QString separator(AWidth, QLatin1Char('-'));
    const bool copy = CopyMarked();
    for (const char* field : {"HotelName", "HotelAddress"})
        if (!Text(bill, field).isEmpty())
            lines << Center(Text(bill, field), AWidth);
    // Trimming the joined text removes the space between the two when either the zip code or the
    // city is missing.
    const QString city = (Text(bill, "HotelZipCode") + QLatin1Char(' ') + Text(bill, "HotelCity")).trimmed();
    if (!city.isEmpty())
        lines << Center(city, AWidth);
    if (!Text(bill, "HotelSeNo").isEmpty())
        lines << Center(Tr(kOrgNo).arg(Text(bill, "HotelSeNo")), AWidth);
    lines << QString();
    if (copy)
        lines << Center(Tr(kCopy), AWidth);
    // A pre-bill has no bill number: it says what it is instead.
    const bool preBill = PreBill();
    if (preBill) {
        lines << Center(Tr(kPreBill), AWidth) << Center(Tr(kNotABill), AWidth);
    } else {
        // toInt gives 0 for a blank or non-numeric field, and then the invoice number is printed
        // instead: 1042 prints as "1042", 0 prints InvoiceNumber.
        const int number = bill.FieldByName(QStringLiteral("Bill")).toInt();
        lines << LeftRight(Tr(kBillNo), number > 0 ? QString::number(number) : Text(bill, "InvoiceNumber"), AWidth);
    }
    lines << LeftRight(
        Tr(kDate), bill.FieldByName(QStringLiteral("Now")).toDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm")),
        AWidth);
    // The cash id and the control code depend on the register marking: without it neither is
    // printed, even when the bill holds them.
    if (!Text(bill, "CashRegisterMarking").isEmpty()) {
        lines << LeftRight(Tr(kRegister), Text(bill, "CashRegisterMarking"), AWidth);
        if (bill.FieldByName(QStringLiteral("CashId")).toInt() > 0)
            lines << LeftRight(Tr(kCashId), Text(bill, "CashId"), AWidth);
        if (!Text(bill, "ExternalNumber").isEmpty())
            lines << LeftRight(Tr(kControlCode), Text(bill, "ExternalNumber"), AWidth);
    }
    lines << separator;
    TBasicClient& wares = FManager->WareCD();
    for (wares.First(); !wares.Eof(); wares.Next())
        lines << LeftRight(Text(wares, "Pcs") + QLatin1Char(' ') + Text(wares, "Text"),
                           Money(wares.FieldByName(QStringLiteral("Total"))), AWidth);
    lines << separator;
    lines << LeftRight(Tr(kTotal), Money(bill.FieldByName(QStringLiteral("WaresResultPrice"))), AWidth);
    TBasicClient& vat = FManager->VatCD();
    // A row with a rate of 25, a net price of 80 and a tax of 20 prints "VAT 25 % of 80.00" on the
    // left and "20.00" on the right. The rate has no fixed number of decimals, unlike the amounts.
    for (vat.First(); !vat.Eof(); vat.Next())
        lines << LeftRight(
            Tr(kVat).arg(QLocale().toString(
                             TCurrency::VarToCurrencyDef(vat.FieldByName(QStringLiteral("VatValue")), {}).ToDouble()),
                         Money(vat.FieldByName(QStringLiteral("PriceExclVat")))),
            Money(vat.FieldByName(QStringLiteral("VatResult"))), AWidth);
    lines << separator;
    TBasicClient& payments = FManager->PaymentCD();
    const TReceiptMX::TCashTender& tender = FManager->CashTender;
    // Lets the cash given and the change appear once only, under the first matching cash payment;
    // a second cash row with the same total would otherwise repeat them.
    bool tendered = false;
    for (payments.First(); !payments.Eof(); payments.Next()) {
        const TCurrency total = TCurrency::VarToCurrencyDef(payments.FieldByName(QStringLiteral("Total")), {});
        const QString code = Text(payments, "CurrencyCode");
        // A row counts as foreign only with both a currency code and a rate above zero, which also
        // keeps a zero rate away from the conversion.
        const TCurrency rate = TCurrency::VarToCurrencyDef(payments.FieldByName(QStringLiteral("ExchangeRate")), {});
        if (!code.isEmpty() && rate > TCurrency()) {
            // Foreign money: the amount taken in its own currency, and what it
            // is worth here at the rate it was taken at.
            const int decimals = TExchangeCalculatorCL::CurrencyDecimals(code);
            // Total is in the house currency and is converted back for this line. At 745.00 per
            // 100 EUR, a Total of 372.50 prints "EUR 50.00" here and 372.50 on the line below. The
            // decimals follow the currency, so one without minor units prints none.
            lines << LeftRight(
                Text(payments, "Text"),
                code + QLatin1Char(' ')
                    + QLocale().toString(TExchangeCalculatorCL::ToForeign(total, rate, decimals).ToDouble(), 'f',
                                         decimals),
                AWidth);
            lines << LeftRight(QStringLiteral("  ") + Tr(kRate).arg(QLocale().toString(rate.ToDouble(), 'f', 2), code),
                               Money(total), AWidth);
            // A foreign row ends here and never shows the cash given or the change, even when it
            // was paid in cash.
            continue;
        }
        lines << LeftRight(Text(payments, "Text"), Money(total), AWidth);
        // The cash handed over for this payment, and the change given back.
        if (!tendered && tender.Change > TCurrency() && total == tender.Paid
            && payments.FieldByName(QStringLiteral("PaymentType")).toInt() == int(ptCash)) {
            // What was handed over is not stored but is the sum of both parts: Paid 180.00 and
            // Change 20.00 print "Cash given" 200.00 and "Change" 20.00. When there is no change,
            // neither line appears.
            tendered = true;
            lines << LeftRight(QStringLiteral("  ") + Tr(kGiven), Money(tender.Paid + tender.Change), AWidth);
            lines << LeftRight(QStringLiteral("  ") + Tr(kChange), Money(tender.Change), AWidth);
        }
    }
    if (!Text(bill, "GiroIdentificationNumber").isEmpty())
        lines << QString() << LeftRight(Tr(kGiro), Text(bill, "GiroIdentificationNumber"), AWidth);
    if (copy)
        lines << QString() << Center(Tr(kCopy), AWidth);
    if (preBill)
        lines << QString() << Center(Tr(kPreBill), AWidth);
    return lines;
}

QStringList TBillReportItem::GiftCertificateLines(int AWidth) const
{
    // The certificate on the current ware line; the run walks the lines itself.
    TBasicClient& bill = FManager->BillCD();
    TBasicClient& wares = FManager->WareCD();
    QStringList lines;
    for (const char* field : {"HotelName", "HotelAddress"})
        if (!Text(bill, field).isEmpty())
            lines << Center(Text(bill, field), AWidth);
    lines << QString() << Center(Tr(kGiftTitle), AWidth) << QString();
    lines << LeftRight(Tr(kGiftNumber), Text(wares, "GiftTokenNumber"), AWidth);
    if (!Text(wares, "GiftTokenTypeText").isEmpty())
        lines << LeftRight(Tr(kGiftType), Text(wares, "GiftTokenTypeText"), AWidth);
    lines << LeftRight(Tr(kGiftAmount), Money(wares.FieldByName(QStringLiteral("Total"))), AWidth);
    // An empty or unreadable date makes an invalid QDateTime, and the expiry line is then left
    // out.
    const QDateTime expires = wares.FieldByName(QStringLiteral("GiftTokenExpireDate")).toDateTime();
    if (expires.isValid())
        lines << LeftRight(Tr(kGiftExpires), expires.date().toString(QStringLiteral("yyyy-MM-dd")), AWidth);
    // The field is looked for before it is read, as the ware dataset may not have it; an id of 0
    // counts as no chain.
    if (wares.FieldExists(QStringLiteral("GiftTokenChainId"))
        && wares.FieldByName(QStringLiteral("GiftTokenChainId")).toInt() > 0)
        lines << LeftRight(Tr(kGiftChain), Text(wares, "GiftTokenChainId"), AWidth);
    lines << QString() << LeftRight(Tr(kBillNo), Text(bill, "Bill"), AWidth);
    lines << LeftRight(
        Tr(kDate), bill.FieldByName(QStringLiteral("Now")).toDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm")),
        AWidth);
    return lines;
}

bool TBillReportItem::PreBill() const
{
    // Asks the manager's current output receipt, not the item's own PrintType member.
    return FManager->OutputReceipt().PrintType() == bptPreBill;
}

// The certificate test comes first, so a certificate keeps its own title whatever the print type
// of the receipt. The text serves as the PDF's document name, the print job's name and the name in
// messages.
QString TBillReportItem::DocumentTitle() const
{
    TBasicClient& bill = FManager->BillCD();
    if (FGiftCertificate)
        return GiftCertificateDocument(bill);
    return PreBill() ? Tr(kPreBill)
                     : Tr(kDocument).arg(bill.Active() && !bill.IsEmpty() ? Text(bill, "Bill") : QString());
}

bool TBillReportItem::CopyMarked() const
{
    // A mark from the copy preparation wins even when it is false; the bill's Copy counts only
    // when there is no mark. The argument of value_or is evaluated in either case, so the bill's
    // field is read each time.
    return FCopyMark.value_or(FManager->BillCD().FieldByName(QStringLiteral("Copy")).toBool());
}

// An empty result means failure, and AError, which may be null, gets the reason. Only
// EOrvantaException is converted this way; other exceptions go on to the caller.
QByteArray TBillReportItem::Pdf(QString* AError)
{
    // Fonts exist only with a GUI application object (the offscreen platform will do).
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        if (AError)
            *AError = QStringLiteral("The bill needs a GUI application object for its fonts");
        return {};
    }
    try {
        TReport& report = ReadyReport();
        // The item keeps its report object from one bill to the next, so the name is set for each
        // PDF; otherwise it would still carry the previous bill's title.
        report.DocumentName = DocumentTitle();
        return report.ToPdf();
    } catch (const EOrvantaException& e) {
        if (AError)
            *AError = e.Message();
        return {};
    }
}

QByteArray TBillReportItem::EscPos(const QStringList& ALines, int ACodePage, bool ADrawerKick)
{
    Q_UNUSED(ACodePage)
    return EscPosJob(ALines, ADrawerKick);
}

bool TBillReportItem::WriteFile(const QString& ADocument, QString& AError)
{
    // A file rule's bill is written in the rule's file type; screen and mail get
    // the PDF, and so does a file type the program does not write.
    TReportFileKind kind = rfkPdf;
    // Only file output looks at the receipt's FileType; every other device keeps the PDF kind set
    // above.
    if (FManager->OutputDevice() == pdFile) {
        const QString device = FileDeviceName(FManager->OutputReceipt().FileType);
        bool replaced = false;
        kind = ReportFileKindOfDevice(device, &replaced);
        if (replaced)
            Log().Add(letInfo, QStringLiteral("TBillReportItem.WriteFile"),
                      QStringLiteral("%1 is written as PDF").arg(device));
    }
    // A PDF is made in memory, while the other kinds are written to a temporary file and read
    // back. Either way, empty data means failure with the reason in AError.
    const QByteArray data = kind == rfkPdf ? Pdf(&AError) : FileOfKind(kind, AError);
    const QString base = FGiftCertificate ? FGiftFileBase : Text(FManager->BillCD(), "MailFileName");
    const QString extension = ReportFileExtension(kind);
    // An empty base stays empty and does not become a bare ".pdf", because the check for a missing
    // folder below relies on it. FFileName is also set when the write fails later, so callers must
    // look at the result first.
    FFileName = base.isEmpty() ? QString() : base + extension;
    // A copy or reprint never takes the place of the bill's own file, nor of an
    // earlier copy: each gets the next free number.
    const TBillPrintType printType = FManager->OutputReceipt().PrintType();
    // For base "B12" the first pass always takes "B12_copy_1.pdf" without looking at the disk. If
    // that file exists, the next pass takes "B12_copy_2.pdf", and so on until a name is free.
    // Certificates keep their one name.
    if (!base.isEmpty() && !FGiftCertificate && (printType == bptCopy || printType == bptReprint))
        for (int copy = 1; copy == 1 || QFileInfo::exists(FFileName); ++copy)
            FFileName = QStringLiteral("%1_copy_%2%3").arg(base).arg(copy).arg(extension);
    if (data.isEmpty())
        return false;
    bool done = false;
    if (FFileName.isEmpty())
        AError = QStringLiteral("no private folder for the bill's file");
    else
        done = WritePrivateFile(FFileName, data, AError);
    // A file that is not there would be mailed or shown as nothing: the user hears why.
    if (!done)
        TDialog::MessageDLGCenter(nullptr, Tr(kFileFailed).arg(ADocument, AError), mtError, TMsgDlgButtons{mbOK});
    return done;
}

QByteArray TBillReportItem::FileOfKind(TReportFileKind AKind, QString& AError)
{
    // Written in a folder of its own first: the private file takes the bytes.
    QTemporaryDir folder;
    if (!folder.isValid()) {
        AError = QStringLiteral("no temporary folder for the bill's file: %1").arg(folder.errorString());
        return {};
    }
    const QString file = folder.filePath(QStringLiteral("bill") + ReportFileExtension(AKind));
    try {
        // The report writer needs a path, hence the detour over the disk. A std::exception it
        // throws becomes an error text, so WriteFile can treat this kind of failure like one of
        // the PDF.
        WriteReportFile(ReadyReport(), AKind, file);
    } catch (const std::exception& e) {
        AError = QString::fromUtf8(e.what());
        return {};
    }
    // Declared after the folder, the file is closed before the folder is removed with its contents
    // on return. That order matters on Windows, where an open file cannot be deleted.
    QFile written(file);
    if (!written.open(QIODevice::ReadOnly)) {
        AError = QStringLiteral("%1 could not be read back").arg(file);
        return {};
    }
    return written.readAll();
}

bool TBillReportItem::ReceiptPrinterDocument() const
{
    const TDocumentType kind = FManager->GetDocumentType();
    return kind == dtKitchen || kind == dtSale || kind == dtTable;
}

// For this device the device id is the path of the file that the terminal prints. The steps depend
// on each other: make the PDF, prepare the folder, write the file, hand the path to the terminal.
// The first failure stops the rest and its reason is kept for the status.
bool TBillReportItem::PrintOnPinpad(const QString& ADocument)
{
    QString error;
    const QByteArray data = Pdf(&error);
    bool done = !data.isEmpty() && !FDeviceId.isEmpty();
    if (done) {
        // The folder is made private before the bill is put into it, so the file does not spend
        // time in an open folder.
        done = MakePrivateFolder(QFileInfo(FDeviceId).path());
        if (!done)
            error = QStringLiteral("%1 could not be made private").arg(QFileInfo(FDeviceId).path());
        else
            done = WritePrivateFile(FDeviceId, data, error);
        FFileName = FDeviceId;
    } else if (error.isEmpty()) {
        // Reached with an empty error only when the PDF succeeded but there is no device id; a
        // failed PDF has already given its own reason.
        error = QStringLiteral("no private folder for the terminal's file");
    }
    if (done && !TCreditCardMX::PrintPDFOnWiFiTerm(FDeviceId)) {
        done = false;
        error = Tr(kNotOnTerminal);
    }
    if (!done) {
        // The item and the manager each keep a result code of their own, with different values,
        // and both have to be set for the failure to be seen on either side.
        ResultCode = 67;
        Log().Add(letError, QStringLiteral("TBillReportItem.PrintPDFOnWiFiTerm"),
                  ADocument + QStringLiteral(": ") + error);
        FManager->ResultCode = rcfPrintDevice;
        FManager->StatusMsg = PrintFailedStatus(FManager->StatusMsg, error);
    }
    return done;
}

// The drawer kick is passed on only to Print2Device; the other outputs do without it. Branches
// that return directly report their own failures, and those that break leave it to the block at
// the end.
bool TBillReportItem::DoPrintReport(bool ADrawerKick)
{
    TBasicClient& bill = FManager->BillCD();
    if (!bill.Active() || bill.IsEmpty())
        return false;
    const TOutputDevice device = FManager->OutputDevice();
    const QString document = DocumentTitle();
    QString error;
    bool done = false;
    switch (device) {
    // No output is wanted from this item here, so this counts as success and FFileName is not
    // touched.
    case pdIgnore:
    case pdEInvoice: // the e-invoice builder writes its own file
        return true;
    case pdPrinter:
    case pdLast: {
        // A certificate goes to the printer of its own rule.
        const QString printer = FGiftCertificate ? FPrinterName : FManager->PrinterNameX();
        // A rule's printer "SCREEN" shows the bill in the preview; a workstation
        // without any printer writes the bill's PDF and opens it for the user.
        if (printer.compare(QLatin1String("SCREEN"), Qt::CaseInsensitive) == 0) {
            Log().Add(letInfo, QStringLiteral("TBillReportItem.PrintInvoice"),
                      QStringLiteral("Output redirected from Printer to Screen Doc;OutputDevice;LDeviceId: %1;%2;%3")
                          .arg(document)
                          .arg(int(device))
                          .arg(printer));
            // The result tells whether the file was written; what the preview returns does not
            // change it.
            done = WriteFile(document, error);
            if (done)
                PreviewReport(document);
            break;
        }
        // A workstation without printers has nowhere to print: the bill is
        // written as its PDF (a copy's file of its own) and opened for the user.
        // So has one whose print server does not answer when the output names
        // no printer: a print dialog would offer nothing to choose. A printer
        // the rule names but the server cannot be asked for is printed to below
        // and fails with the server's words, never turned into a file unasked.
        const QStringList printers = GetPrintSpooler().Printers();
        // Has to be read right after Printers(): it tells an empty list of printers from a server
        // that did not answer, and a further spooler call could replace it.
        const QString unlisted = GetPrintSpooler().LastError();
        if (printers.isEmpty() && (unlisted.isEmpty() || printer.trimmed().isEmpty())) {
            Log().Add(
                letError, QStringLiteral("TBillReportItem.PrintInvoice"),
                QStringLiteral("Output redirected from Printer to Screen. HW Info: WinPrinterCount;Doc;Printer: "
                               "0;%1;%2%3")
                    .arg(document, printer, unlisted.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(unlisted)));
            done = WriteFile(document, error);
            if (done)
                TBillOnScreen::OpenFile(FFileName);
            break;
        }
        // Print2Device tells the user and the manager itself; a print dialog
        // the user cancelled prints nothing.
        QString chosen = printer;
        // Works on local copies, so what the user picks in the dialog holds for this print only
        // and FCopies keeps the prepared number.
        int copies = FCopies;
        // A cancelled dialog returns true, since the user's choice is not a failed print and must
        // not set an error on the manager.
        if (!AskPrinter(document, chosen, copies, TraceMode()))
            return true;
        return Print2Device(copies, chosen, document, ADrawerKick);
    }
    case pdPinpad:
        return PrintOnPinpad(document);
    case pdScreen:
    case pdFile:
    case pdEmail: {
        // Preview and mail follow only after a successful write. SendMail's result is returned
        // directly because it sets its own mail error on the manager, which the block at the end
        // would replace with the one for a print device.
        done = WriteFile(document, error);
        if (done && device == pdScreen)
            PreviewReport(document);
        else if (done && device == pdEmail)
            return SendMail({FFileName});
        break;
    }
    default:
        error = QStringLiteral("no bill output for device %1").arg(int(device));
        break;
    }
    // Shared ending for the branches that left the switch with a break; error holds the reason
    // from WriteFile or from the default branch.
    if (!done) {
        Log().Add(letError, QStringLiteral("TBillReportItem.DoPrintReport"), error);
        FManager->ResultCode = rcfPrintDevice;
        FManager->StatusMsg = error;
    }
    return done;
}

} // namespace vendrix
