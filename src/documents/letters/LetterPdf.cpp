#include "documents/letters/LetterPdf.h"

#include "core/RtfBridge.h"
#include "core/platform/PrintSpooler.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QAbstractTextDocumentLayout>
#include <QTextDocument>
#include <memory>

namespace vendrix {

namespace {

QString Tr(const char* AText)
{
    return QCoreApplication::translate("vendrix::TLetterPdf", AText);
}

QByteArray Print(QTextDocument& ADocument, const QString& ATitle)
{
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(ATitle);
        writer.setCreator(QStringLiteral("Vendrix"));
        writer.setResolution(300);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 20, 20, 20),
                                         QPageLayout::Millimeter));
        // Laid out on the writer's pages: printed as it is, without page numbers added.
        ADocument.documentLayout()->setPaintDevice(&writer);
        ADocument.setPageSize(writer.pageLayout().paintRectPixels(writer.resolution()).size());
        ADocument.print(&writer);
    }
    return pdf;
}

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
    const std::unique_ptr<QTextDocument> copy(ADocument.clone());
    return Print(*copy, ATitle);
}

QByteArray TLetterPdf::FromFile(const QString& AFileName, QString& AError)
{
    QFile in(AFileName);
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
    if (Suffix(AFileName) == QLatin1String("pdf"))
        return AFileName;
    const QByteArray pdf = FromFile(AFileName, AError);
    if (pdf.isEmpty())
        return QString();
    const QFileInfo info(AFileName);
    const QString target = info.absolutePath() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".pdf");
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly) || out.write(pdf) != pdf.size() || !out.commit()) {
        AError = out.errorString();
        return QString();
    }
    return target;
}

bool TLetterPdf::PrintFile(const QString& AFileName, QString& AError)
{
    const QByteArray pdf = FromFile(AFileName, AError);
    return !pdf.isEmpty() && PrintPdf(pdf, QFileInfo(AFileName).fileName(), AError);
}

bool TLetterPdf::PrintPdf(const QByteArray& APdf, const QString& ADocumentName, QString& AError)
{
    TPrintSpooler& spooler = GetPrintSpooler();
    TPrintJobTime job;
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
