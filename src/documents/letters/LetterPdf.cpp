/*
 * Lays rich-text documents out on A4 pages, paints them into PDF bytes held in memory, and saves,
 * encrypts or prints those bytes. Every page that is painted goes through Print, after the set-up
 * and layout that PageCount also uses, so a page number counted by the one is valid for the other.
 * FromFile chooses the reader by the file's extension; ConvertFile adds encryption and a file, and
 * the printing functions hand the bytes to the print spooler. Failure is an empty result or false,
 * with the reason in AError where the function takes one.
 */
#include "documents/letters/LetterPdf.h"

#include "core/RtfBridge.h"
#include "core/platform/PrintSpooler.h"
#include "session/LoginSMX.h"
#include "session/output/PaperTraySetupFX.h"
#include "session/output/PrinterFX.h"
#include "session/output/PrinterTypeFX.h"

// qpdf's own shared pointers only: no PointerHolder.
#define POINTERHOLDER_TRANSITION 4
#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFWriter.hh>

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QAbstractTextDocumentLayout>
#include <QTextDocument>
#include <map>
#include <memory>

namespace vendrix {

namespace {

QString Tr(const char* AText)
{
    return QCoreApplication::translate("vendrix::TLetterPdf", AText);
}

// Must run before LayOut, which takes the page size in pixels from the resolution and margins set
// here. A4 is 210 by 297 mm; less 20 mm on each side that leaves 170 by 257 mm, about 2008 by 3035
// pixels at 300 to the inch.
void SetUp(QPdfWriter& AWriter, const QString& ATitle)
{
    AWriter.setTitle(ATitle);
    AWriter.setCreator(QStringLiteral("Vendrix"));
    AWriter.setResolution(300);
    AWriter.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 20, 20, 20),
                                      QPageLayout::Millimeter));
}

// Lays the document out on the writer's pages: printed as it is, without page numbers added.
void LayOut(QTextDocument& ADocument, QPdfWriter& AWriter)
{
    // With the writer as paint device the layout measures its fonts at 300 dots to the inch, in
    // the same pixels as the page size below. With screen metrics the text would not fit the
    // page's scale.
    ADocument.documentLayout()->setPaintDevice(&AWriter);
    ADocument.setPageSize(AWriter.pageLayout().paintRectPixels(AWriter.resolution()).size());
}

// Pages count from 0. A negative AToPage means the last page, and one beyond the end is cut back
// to it. ADocument is laid out anew here, so callers that must keep theirs pass a clone.
QByteArray Print(QTextDocument& ADocument, const QString& ATitle, int AFromPage = 0, int AToPage = -1)
{
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner block destroys the painter and then the writer before pdf is returned, so that
        // the PDF is completed in the buffer first.
        QPdfWriter writer(&buffer);
        SetUp(writer, ATitle);
        LayOut(ADocument, writer);
        const int last = AToPage < 0 ? ADocument.pageCount() - 1 : std::min(AToPage, ADocument.pageCount() - 1);
        const QSizeF page = ADocument.pageSize();
        QPainter painter(&writer);
        for (int number = AFromPage; number <= last; ++number) {
            // A new writer already stands on its first page; asking for one here as well would put
            // a blank page in front.
            if (number > AFromPage)
                writer.newPage();
            painter.save();
            // The layout is one tall strip of pages. With a page height of 3035, page 2 starts at
            // 6070: the painter moves up by 6070 and only the strip from 6070 to 9105 is drawn,
            // which lands at the top of the sheet. Save and restore keep the shifts from adding
            // up.
            painter.translate(0, -number * page.height());
            ADocument.drawContents(&painter, QRectF(QPointF(0, number * page.height()), page));
            painter.restore();
        }
    }
    return pdf;
}

// The PDF encrypted (AES-256) with printing and copying allowed and no other
// change: readable without a password; the owner's password is random and kept
// nowhere, so nobody can lift the restrictions with a password of the program's.
QByteArray Encrypted(const QByteArray& APdf, QString& AError)
{
    try {
        QPDF document;
        // qpdf reads from this memory without copying it, so APdf has to outlive the document; the
        // caller's reference sees to that.
        document.processMemoryFile("letter", APdf.constData(), size_t(APdf.size()));
        QPDFWriter writer(document);
        writer.setOutputMemory();
        quint32 words[8];
        // Eight words of 32 bits are 32 random bytes. In hex they make 64 printable characters, so
        // no zero byte can end the C string early.
        QRandomGenerator::system()->fillRange(words);
        const QByteArray owner = QByteArray(reinterpret_cast<const char*>(words), sizeof words).toHex();
        // The flags in order: accessibility and extraction allowed; assembling, annotating, form
        // filling and other changes refused; printing in full quality; the metadata encrypted too.
        writer.setR6EncryptionParameters("", owner.constData(), true, true, false, false, false, false, qpdf_r3p_full,
                                         true);
        writer.write();
        const std::shared_ptr<Buffer> out = writer.getBufferSharedPointer();
        // Copies the bytes, because the buffer is released with its shared pointer on return.
        return QByteArray(reinterpret_cast<const char*>(out->getBuffer()), qsizetype(out->getSize()));
    } catch (const std::exception& e) {
        // qpdf reports errors by throwing; they end here, so callers need only test for an empty
        // result.
        AError = QString::fromUtf8(e.what());
        return QByteArray();
    }
}

// The last extension in lower case, without the dot: "Offer.2.RTF" gives "rtf".
QString Suffix(const QString& AFileName)
{
    return QFileInfo(AFileName).suffix().toLower();
}

} // namespace

bool TLetterPdf::Converts(const QString& AFileName)
{
    const QString suffix = Suffix(AFileName);
    return suffix == QLatin1String("rtf") || suffix == QLatin1String("txt") || suffix == QLatin1String("pdf");
}

QByteArray TLetterPdf::FromRtf(const QString& ARtf, const QString& ATitle, QString& AError)
{
    QTextDocument document;
    const TRtfReadResult read = TRtfBridge::Read(ARtf, document);
    if (!read.Ok) {
        AError = read.Error;
        return QByteArray();
    }
    return Print(document, ATitle);
}

QByteArray TLetterPdf::FromText(const QString& AText, const QString& ATitle)
{
    QTextDocument document;
    document.setPlainText(AText);
    return Print(document, ATitle);
}

QByteArray TLetterPdf::FromDocument(const QTextDocument& ADocument, const QString& ATitle)
{
    return FromDocumentPages(ADocument, ATitle, 0, -1);
}

QByteArray TLetterPdf::FromDocumentPages(const QTextDocument& ADocument, const QString& ATitle, int AFromPage,
                                         int AToPage)
{
    // LayOut changes the page size and paint device of the document it gets, so a clone takes
    // those changes instead of the editor's document.
    const std::unique_ptr<QTextDocument> copy(ADocument.clone());
    return Print(*copy, ATitle, AFromPage, AToPage);
}

// Nothing is painted: the writer serves only as the device to measure against. SetUp and LayOut
// must stay the same as in Print, or PrintOnTrays would split a letter by a wrong count.
int TLetterPdf::PageCount(const QTextDocument& ADocument)
{
    const std::unique_ptr<QTextDocument> copy(ADocument.clone());
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    SetUp(writer, QString());
    LayOut(*copy, writer);
    return copy->pageCount();
}

QByteArray TLetterPdf::FromFile(const QString& AFileName, QString& AError)
{
    QFile in(AFileName);
    // The kind is checked before the file is opened, so an unsupported one gets this message even
    // when it does not exist.
    if (!Converts(AFileName)) {
        AError = Tr("This kind of document cannot be converted to PDF: %1").arg(QFileInfo(AFileName).fileName());
        return QByteArray();
    }
    if (!in.open(QIODevice::ReadOnly)) {
        AError = in.errorString();
        return QByteArray();
    }
    const QByteArray content = in.readAll();
    const QString suffix = Suffix(AFileName);
    // Only the last extension is dropped: "Offer.2.rtf" is titled "Offer.2".
    const QString title = QFileInfo(AFileName).completeBaseName();
    if (suffix == QLatin1String("pdf"))
        return content;
    if (suffix == QLatin1String("txt"))
        return FromText(QString::fromUtf8(content), title);
    // RTF is 7-bit text; other characters stand in it as escapes.
    return FromRtf(QString::fromLatin1(content), title, AError);
}

QString TLetterPdf::ConvertFile(const QString& AFileName, QString& AError)
{
    // A PDF is neither opened nor encrypted here; its own path is the result.
    if (Suffix(AFileName) == QLatin1String("pdf"))
        return AFileName;
    const QByteArray plain = FromFile(AFileName, AError);
    // An empty result of FromFile is passed on unencrypted, which keeps the AError it has set.
    const QByteArray pdf = plain.isEmpty() ? plain : Encrypted(plain, AError);
    if (pdf.isEmpty())
        return QString();
    const QFileInfo info(AFileName);
    const QString target = info.absolutePath() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".pdf");
    // QSaveFile writes to a temporary file and replaces the target only on commit. When writing
    // fails, a PDF already there under that name stays as it was.
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly) || out.write(pdf) != pdf.size() || !out.commit()) {
        AError = out.errorString();
        return QString();
    }
    return target;
}

// The printer gets the plain PDF; only ConvertFile encrypts.
bool TLetterPdf::PrintFile(const QString& AFileName, QString& AError)
{
    const QByteArray pdf = FromFile(AFileName, AError);
    return !pdf.isEmpty() && PrintPdf(pdf, QFileInfo(AFileName).fileName(), AError);
}

namespace {

bool PrintJob(const QString& APrinter, const QByteArray& APdf, const QString& ADocumentName,
              const QString& AMediaSource, QString& AError)
{
    TPrintSpooler& spooler = GetPrintSpooler();
    TPrintJobOptions options;
    options.MediaSource = AMediaSource;
    if (!spooler.PrintPdf(APrinter, ADocumentName, APdf, options)) {
        AError = spooler.LastError();
        return false;
    }
    return true;
}

// One row of the tray set-up: the number of a set-up printer and the position of the tray in its
// list, 1 being the first.
struct TLetterTray {
    int PrinterNumber = 0;
    int Tray = 0;
};

// The installed printer of a set-up printer number; empty for the screen or one not installed.
QString InstalledPrinter(const QString& ATerminal, int APrinterNumber)
{
    TPrinterFX& printers = TPrinterFX::SharedPrinterSetup(ATerminal);
    // Locate also moves the shared set-up to the printer's row, from which the path is read below.
    if (!printers.Active() || !printers.Locate(QStringLiteral("PrinterNumber"), {APrinterNumber}))
        return {};
    const QString path = printers.Properties().FullPath();
    if (path.trimmed().toUpper() == QLatin1String("SCREEN"))
        return {};
    const QString name = TPrinterFX::ExtractPrinterName(path);
    return GetPrintSpooler().Printers().contains(name, Qt::CaseInsensitive) ? name : QString();
}

} // namespace

bool TLetterPdf::PrintOnTrays(const QTextDocument& ADocument, const QString& ADocumentName, int ADocumentType,
                              QString& AError, QStringList* ATrays)
{
    TPrintJobTime job;
    TLoginSMX* login = GetLoginSMX();
    // Without a signed-in user the terminal is empty, and both set-ups are asked for with that.
    const QString terminal = login && login->SignedIn() ? login->Terminal() : QString();
    // The set-up names the printer type of the document's kind.
    const int printerType = TPrinterTypeFX::Shared().PkByKind(ADocumentType);
    std::map<int, TLetterTray> parts;
    TPaperTraySetupFX& setup = TPaperTraySetupFX::SharedSetup2(terminal);
    // Collects the rows of this printer type by document part. try_emplace keeps the first row of
    // a part; later rows for the same part are ignored.
    if (setup.Active())
        for (setup.First(); !setup.Eof(); setup.Next())
            if (setup.Properties().DocTypeNumber() == printerType)
                parts.try_emplace(setup.Properties().DocumentPart(),
                                  TLetterTray{setup.Properties().PrinterNumber(), setup.Properties().Tray()});
    // Tray 1 is index 0. For a position outside the list value() gives an empty string, and the
    // job then names no media source.
    const auto trayOf = [](const QString& APrinter, int ATray) {
        return GetPrintSpooler().MediaSources(APrinter).value(ATray - 1);
    };
    // Part 2, the whole letter, goes before part 1. If the printer of one is the screen or not
    // installed, the next is tried, and after both the first printer at the end.
    for (const int whole : {2, 1})
        if (const auto it = parts.find(whole); it != parts.end()) {
            const QString printer = InstalledPrinter(terminal, it->second.PrinterNumber);
            if (printer.isEmpty())
                continue;
            if (ATrays && ATrays->isEmpty())
                *ATrays = GetPrintSpooler().MediaSources(printer);
            const auto other = parts.find(3);
            // Splitting needs a part 3 on the same printer number and more than one page. A letter
            // of three pages then becomes two jobs, page 0 and pages 1 to 2; a letter of one page
            // stays a single job, as there is nothing for the second.
            const bool split = whole == 1 && other != parts.end()
                               && other->second.PrinterNumber == it->second.PrinterNumber && PageCount(ADocument) > 1;
            // If the first job fails the second is not sent, so the following pages never come out
            // alone.
            if (!PrintJob(printer, FromDocumentPages(ADocument, ADocumentName, 0, split ? 0 : -1), ADocumentName,
                          trayOf(printer, it->second.Tray), AError))
                return false;
            return !split
                   || PrintJob(printer, FromDocumentPages(ADocument, ADocumentName, 1, -1), ADocumentName,
                               trayOf(printer, other->second.Tray), AError);
        }
    return PrintPdf(FromDocument(ADocument, ADocumentName), ADocumentName, AError);
}

bool TLetterPdf::PrintPdf(const QByteArray& APdf, const QString& ADocumentName, QString& AError)
{
    TPrintSpooler& spooler = GetPrintSpooler();
    TPrintJobTime job;
    // value(0) gives an empty name when the list of printers is empty, which the next check
    // reports.
    const QString printer = spooler.Printers().value(0);
    if (printer.isEmpty()) {
        AError = Tr("No printer is installed");
        return false;
    }
    if (!spooler.PrintPdf(printer, ADocumentName, APdf, TPrintJobOptions())) {
        AError = spooler.LastError();
        return false;
    }
    return true;
}

} // namespace vendrix
