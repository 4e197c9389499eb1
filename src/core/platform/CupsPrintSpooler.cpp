#include "core/platform/CupsPrintSpooler.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QDateTime>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QThread>
#include <chrono>
#include <cups/cups.h>
#include <future>
#include <thread>

namespace vendrix {

namespace {

// One CUPS job of one document; the job is cancelled when it does not finish.
bool SendDocument(const QString& APrinter, const QString& ADocumentName, const char* AFormat, const QByteArray& AData,
                  const TPrintJobOptions& AOptions, QString& AError)
{
    const QByteArray printer = APrinter.toUtf8();
    const QByteArray title = ADocumentName.toUtf8();
    int count = 0;
    cups_option_t* options = nullptr;
    if (AOptions.Copies > 1)
        count = cupsAddOption("copies", QByteArray::number(AOptions.Copies).constData(), count, &options);
    if (!AOptions.MediaSource.isEmpty())
        count = cupsAddOption("media-source", AOptions.MediaSource.toUtf8().constData(), count, &options);
    const int job = cupsCreateJob(CUPS_HTTP_DEFAULT, printer.constData(), title.constData(), count, options);
    cupsFreeOptions(count, options);
    if (job == 0) {
        AError = QString::fromUtf8(cupsLastErrorString());
        return false;
    }
    bool ok = cupsStartDocument(CUPS_HTTP_DEFAULT, printer.constData(), job, title.constData(), AFormat, 1)
              == HTTP_STATUS_CONTINUE;
    if (ok && !AData.isEmpty())
        ok = cupsWriteRequestData(CUPS_HTTP_DEFAULT, AData.constData(), size_t(AData.size())) == HTTP_STATUS_CONTINUE;
    if (ok)
        ok = cupsFinishDocument(CUPS_HTTP_DEFAULT, printer.constData()) == IPP_STATUS_OK;
    if (!ok) {
        AError = QString::fromUtf8(cupsLastErrorString());
        cupsCancelJob2(CUPS_HTTP_DEFAULT, printer.constData(), job, 0);
    }
    return ok;
}

// What one call to the server gave: its result and, on failure, why.
template <typename R>
struct TServerAnswer {
    R Result{};
    QString Error;
};

// Runs AWork (which owns copies of everything it uses) on a thread of its own and
// waits for it at most the print time-out. libcups keeps its default connection
// per thread, so a call that hangs holds no connection another call needs.
// The wait is what is left of the print job's one time-out (TPrintJobTime); on
// the GUI thread it is shown, with a way to cancel it.
template <typename R>
TServerAnswer<R> AskServer(const QString& ACaption, std::function<TServerAnswer<R>()> AWork, bool& ATimedOut)
{
    const int total = PrintTimeOut();
    const int limit = TPrintJobTime::Remaining();
    const QString late = QStringLiteral("the server did not answer in %1 s").arg((total + 999) / 1000);
    ATimedOut = limit <= 0;
    if (ATimedOut)
        return {R{}, late};
    QElapsedTimer waited;
    waited.start();
    const auto counted = qScopeGuard([&waited] { TPrintJobTime::Waited(waited.elapsed()); });
    std::packaged_task<TServerAnswer<R>()> task(std::move(AWork));
    std::future<TServerAnswer<R>> answer = task.get_future();
    std::thread(std::move(task)).detach();
    const auto answered = [&answer] { return answer.wait_for(std::chrono::seconds(0)) == std::future_status::ready; };
    const TPrintWaitWindow window = PrintWaitWindow();
    QCoreApplication* app = QCoreApplication::instance();
    if (window && app && QThread::currentThread() == app->thread()) {
        const qint64 deadline = QDateTime::currentMSecsSinceEpoch() + limit;
        if (!window(ACaption, deadline, answered) && !answered()) {
            ATimedOut = true;
            return {R{}, QStringLiteral("the wait for the server was cancelled")};
        }
        // The window closes at the deadline; what is left of a tick is waited here.
        const qint64 left = deadline - QDateTime::currentMSecsSinceEpoch();
        if (!answered() && left > 0)
            answer.wait_for(std::chrono::milliseconds(left));
    } else {
        answer.wait_for(std::chrono::milliseconds(limit));
    }
    ATimedOut = !answered();
    if (ATimedOut)
        return {R{}, late};
    return answer.get();
}

// Why a call failed in words: an unreachable server is named as such rather than
// by the socket error libcups reports ("Bad file descriptor").
QString FailureInWords(const QString& ACupsError)
{
    QString reason;
    if (!TCupsPrintSpooler::ServerReachable(&reason))
        return reason;
    return ACupsError;
}

} // namespace

QStringList TCupsPrintSpooler::Printers()
{
    FLastError.clear();
    bool timedOut = false;
    const TServerAnswer<QStringList> answer = AskServer<QStringList>(
        QStringLiteral("The printer list"),
        [] {
            TServerAnswer<QStringList> result;
            cups_dest_t* dests = nullptr;
            const int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
            for (int i = 0; i < count; ++i)
                if (!dests[i].instance) // an instance is a set of options of a printer listed already
                    result.Result << QString::fromUtf8(dests[i].name);
            cupsFreeDests(count, dests);
            if (count == 0 && cupsLastError() >= IPP_STATUS_ERROR_BAD_REQUEST)
                result.Error = FailureInWords(QString::fromUtf8(cupsLastErrorString()));
            return result;
        },
        timedOut);
    if (!answer.Error.isEmpty())
        Fail(QStringLiteral("The printer list: %1").arg(answer.Error));
    return answer.Result;
}

bool TCupsPrintSpooler::Send(const QString& APrinter, const QString& ADocumentName, const char* AFormat,
                             const QByteArray& AData, const TPrintJobOptions& AOptions)
{
    bool timedOut = false;
    const TServerAnswer<bool> answer = AskServer<bool>(
        APrinter,
        [APrinter, ADocumentName, AFormat, AData, AOptions] {
            TServerAnswer<bool> result;
            result.Result = SendDocument(APrinter, ADocumentName, AFormat, AData, AOptions, result.Error);
            if (!result.Result)
                result.Error = FailureInWords(result.Error);
            return result;
        },
        timedOut);
    return answer.Result || Fail(QStringLiteral("Printer %1: %2").arg(APrinter, answer.Error));
}

bool TCupsPrintSpooler::PrintRaw(const QString& APrinter, const QString& ADocumentName, const QByteArray& AData)
{
    FLastError.clear();
    return Send(APrinter, ADocumentName, CUPS_FORMAT_RAW, AData);
}

bool TCupsPrintSpooler::PrintText(const QString& APrinter, const QString& ADocumentName, const QStringList& ALines)
{
    FLastError.clear();
    QString error;
    const QByteArray pdf = RenderTextPages(ADocumentName, ALines, &error);
    if (pdf.isEmpty())
        return Fail(QStringLiteral("Printer %1: %2").arg(APrinter, error));
    return Send(APrinter, ADocumentName, CUPS_FORMAT_PDF, pdf);
}

bool TCupsPrintSpooler::PrintPdf(const QString& APrinter, const QString& ADocumentName, const QByteArray& APdf,
                                 const TPrintJobOptions& AOptions)
{
    FLastError.clear();
    return Send(APrinter, ADocumentName, CUPS_FORMAT_PDF, APdf, AOptions);
}

QStringList TCupsPrintSpooler::MediaSources(const QString& APrinter)
{
    FLastError.clear();
    bool timedOut = false;
    const TServerAnswer<QStringList> answer = AskServer<QStringList>(
        APrinter,
        [APrinter] {
            TServerAnswer<QStringList> result;
            char uri[HTTP_MAX_URI];
            httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof(uri), "ipp", nullptr, "localhost", 0, "/printers/%s",
                             APrinter.toUtf8().constData());
            ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
            ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
            ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                         "media-source-supported");
            ipp_t* response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
            // A response may come with a refusal (an unknown printer): its status says so.
            if (!response || cupsLastError() > IPP_STATUS_OK_CONFLICTING) {
                ippDelete(response);
                result.Error = FailureInWords(QString::fromUtf8(cupsLastErrorString()));
                return result;
            }
            if (ipp_attribute_t* trays = ippFindAttribute(response, "media-source-supported", IPP_TAG_ZERO))
                for (int i = 0; i < ippGetCount(trays); ++i)
                    result.Result << QString::fromUtf8(ippGetString(trays, i, nullptr));
            ippDelete(response);
            return result;
        },
        timedOut);
    if (!answer.Error.isEmpty())
        Fail(QStringLiteral("Printer %1: %2").arg(APrinter, answer.Error));
    return answer.Result;
}

namespace {

// The ids of this program's jobs (the login user's) still active on APrinter.
TServerAnswer<QList<int>> ActiveJobs(const QByteArray& APrinter)
{
    TServerAnswer<QList<int>> result;
    cups_job_t* jobs = nullptr;
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, APrinter.constData(), 1, CUPS_WHICHJOBS_ACTIVE);
    for (int i = 0; i < count; ++i)
        result.Result << jobs[i].id;
    cupsFreeJobs(count, jobs);
    if (count < 0 || (count == 0 && cupsLastError() > IPP_STATUS_OK_CONFLICTING))
        result.Error = FailureInWords(QString::fromUtf8(cupsLastErrorString()));
    return result;
}

} // namespace

bool TCupsPrintSpooler::Printing(const QString& APrinter)
{
    FLastError.clear();
    bool timedOut = false;
    const QByteArray printer = APrinter.toUtf8();
    const TServerAnswer<QList<int>> answer = AskServer<QList<int>>(
        APrinter, [printer] { return ActiveJobs(printer); }, timedOut);
    if (!answer.Error.isEmpty())
        Fail(QStringLiteral("Printer %1: %2").arg(APrinter, answer.Error));
    return !answer.Result.isEmpty();
}

void TCupsPrintSpooler::AbortPrinting(const QString& APrinter)
{
    FLastError.clear();
    bool timedOut = false;
    const QByteArray printer = APrinter.toUtf8();
    const TServerAnswer<bool> answer = AskServer<bool>(
        APrinter,
        [printer] {
            TServerAnswer<bool> result;
            const TServerAnswer<QList<int>> jobs = ActiveJobs(printer);
            result.Error = jobs.Error;
            for (int job : jobs.Result)
                if (cupsCancelJob2(CUPS_HTTP_DEFAULT, printer.constData(), job, 0) > IPP_STATUS_OK_CONFLICTING
                    && result.Error.isEmpty())
                    result.Error = FailureInWords(QString::fromUtf8(cupsLastErrorString()));
            result.Result = result.Error.isEmpty();
            return result;
        },
        timedOut);
    if (!answer.Error.isEmpty())
        Fail(QStringLiteral("Printer %1: %2").arg(APrinter, answer.Error));
}

bool TCupsPrintSpooler::Fail(const QString& AMessage)
{
    FLastError = AMessage;
    return false;
}

bool TCupsPrintSpooler::ServerReachable(QString* AReason)
{
    const char* server = cupsServer();
    http_t* http = httpConnect2(server, ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, 3000, nullptr);
    if (!http) {
        if (AReason)
            *AReason = QStringLiteral("no print server answers at %1")
                           .arg(server[0] == '/'
                                    ? QString::fromUtf8(server)
                                    : QStringLiteral("%1:%2").arg(QString::fromUtf8(server)).arg(ippPort()));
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
        const QFontMetricsF metrics(painter.font(), &writer);
        const qreal lineHeight = metrics.lineSpacing();
        const qreal pageHeight = writer.height();
        qreal y = metrics.ascent();
        for (const QString& line : ALines) {
            if (y + metrics.descent() > pageHeight) {
                writer.newPage();
                y = metrics.ascent();
            }
            painter.drawText(QPointF(0, y), line);
            y += lineHeight;
        }
        painter.end();
    }
    return pdf;
}

} // namespace vendrix
