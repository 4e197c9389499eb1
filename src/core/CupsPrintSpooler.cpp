/*
 * Sends raw bytes or lines of text to a CUPS printer and lists the printers. Raw data goes to the
 * queue as it is, while text is first laid out as a PDF by RenderTextPages; both then pass through
 * SendDocument as a job with one document. Printing and listing clear FLastError at the start and
 * fill it on failure, so it describes the latest such call.
 */
#include "core/CupsPrintSpooler.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <cups/cups.h>

namespace {

// One CUPS job of one document; the job is cancelled when it does not finish.
bool SendDocument(const QString& APrinter, const QString& ADocumentName, const char* AFormat,
                  const QByteArray& AData, QString& AError)
{
    const QByteArray printer = APrinter.toUtf8();
    const QByteArray title = ADocumentName.toUtf8();
    // From here on the job exists on the server even without data, so every later failure has to
    // cancel it. Job number 0 means that none was created.
    const int job = cupsCreateJob(CUPS_HTTP_DEFAULT, printer.constData(), title.constData(), 0, nullptr);
    if (job == 0) {
        AError = QString::fromUtf8(cupsLastErrorString());
        return false;
    }
    // The final 1 marks this as the last document of the job. HTTP_STATUS_CONTINUE means that the
    // server is ready for data, and each step runs only if the one before succeeded.
    bool ok = cupsStartDocument(CUPS_HTTP_DEFAULT, printer.constData(), job, title.constData(), AFormat, 1)
              == HTTP_STATUS_CONTINUE;
    if (ok && !AData.isEmpty())
        ok = cupsWriteRequestData(CUPS_HTTP_DEFAULT, AData.constData(), size_t(AData.size())) == HTTP_STATUS_CONTINUE;
    if (ok)
        ok = cupsFinishDocument(CUPS_HTTP_DEFAULT, printer.constData()) == IPP_STATUS_OK;
    if (!ok) {
        // Read before the cancel, which is a request of its own and replaces the last error.
        AError = QString::fromUtf8(cupsLastErrorString());
        cupsCancelJob2(CUPS_HTTP_DEFAULT, printer.constData(), job, 0);
    }
    return ok;
}

} // namespace

QStringList TCupsPrintSpooler::Printers()
{
    FLastError.clear();
    cups_dest_t* dests = nullptr;
    const int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
    QStringList names;
    for (int i = 0; i < count; ++i)
        if (!dests[i].instance) // an instance is a set of options of a printer listed already
            names << QString::fromUtf8(dests[i].name);
    cupsFreeDests(count, dests);
    // An empty list alone is no failure; the status tells a server error from a system without
    // printers. Codes from IPP_STATUS_ERROR_BAD_REQUEST upwards are errors.
    if (count == 0 && cupsLastError() >= IPP_STATUS_ERROR_BAD_REQUEST)
        FLastError = QString::fromUtf8(cupsLastErrorString());
    return names;
}

bool TCupsPrintSpooler::PrintRaw(const QString& APrinter, const QString& ADocumentName, const QByteArray& AData)
{
    FLastError.clear();
    QString error;
    return SendDocument(APrinter, ADocumentName, CUPS_FORMAT_RAW, AData, error) || Fail(error);
}

bool TCupsPrintSpooler::PrintText(const QString& APrinter, const QString& ADocumentName, const QStringList& ALines)
{
    FLastError.clear();
    QString error;
    // An empty result stands for failure, with the reason in error.
    const QByteArray pdf = RenderTextPages(ADocumentName, ALines, &error);
    if (pdf.isEmpty())
        return Fail(error);
    return SendDocument(APrinter, ADocumentName, CUPS_FORMAT_PDF, pdf, error) || Fail(error);
}

// Returns false so that callers can store the message and give their result in one expression.
bool TCupsPrintSpooler::Fail(const QString& AMessage)
{
    FLastError = AMessage;
    return false;
}

bool TCupsPrintSpooler::ServerReachable(QString* AReason)
{
    const char* server = cupsServer();
    // Waits at most 3000 ms for the connection, so an unreachable server does not hold the caller
    // for long. Only the connection is tested, no printer.
    http_t* http = httpConnect2(server, ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, 3000, nullptr);
    if (!http) {
        if (AReason)
            *AReason = QStringLiteral("no CUPS server answers at %1").arg(QString::fromUtf8(server));
        return false;
    }
    httpClose(http);
    return true;
}

QByteArray RenderTextPages(const QString& ADocumentName, const QStringList& ALines, QString* AError)
{
    // Fonts exist only with a GUI application object (the offscreen platform will do).
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        if (AError)
            *AError = QStringLiteral("Text pages need a GUI application object for their fonts");
        return {};
    }
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(ADocumentName);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setResolution(300);
        QPainter painter;
        if (!painter.begin(&writer)) {
            if (AError)
                *AError = QStringLiteral("The text pages could not be started");
            return {};
        }
        QFont font(QStringLiteral("Monospace"), 10);
        font.setStyleHint(QFont::TypeWriter);
        painter.setFont(font);
        // Measured against the writer, the metrics are in its units of 1/300 inch: 10 points are
        // about 42 of them. Screen metrics would set the lines far too close.
        const QFontMetricsF metrics(painter.font(), &writer);
        const qreal lineHeight = metrics.lineSpacing();
        const qreal pageHeight = writer.height();
        // drawText places the baseline at y, so the first line starts one ascent below the top
        // edge, here and after each page break.
        qreal y = metrics.ascent();
        for (const QString& line : ALines) {
            // The descent is included so that a last line is not cut off at its lower edge; such a
            // line moves to a new page as a whole.
            if (y + metrics.descent() > pageHeight) {
                writer.newPage();
                y = metrics.ascent();
            }
            painter.drawText(QPointF(0, y), line);
            y += lineHeight;
        }
        // Ending the painter completes the PDF, and the block destroys the writer before the bytes
        // are returned.
        painter.end();
    }
    return pdf;
}
