#pragma once
// The workstation's print spooler as the program sees it: the installed printers,
// a raw job (bytes handed to the printer unchanged, for receipt printers and their
// control codes) and a text job (lines laid out on pages). Logic prints only
// through the spooler installed here; the program uses the CUPS spooler, tests
// install one that records the jobs.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

namespace vendrix {

// How a printer prints one document: copies and the tray (IPP "media-source",
// empty for the printer's default).
struct TPrintJobOptions {
    int Copies = 1;
    QString MediaSource;
};

class TPrintSpooler {
public:
    virtual ~TPrintSpooler();

    // The names of the installed printers, in the spooler's order.
    virtual QStringList Printers() = 0;
    // Sends AData unchanged to APrinter as one job named ADocumentName. True when
    // the spooler took every byte; false with LastError() otherwise.
    virtual bool PrintRaw(const QString& APrinter, const QString& ADocumentName, const QByteArray& AData) = 0;
    // Prints ALines top to bottom in a fixed-pitch font, continuing on new pages.
    // True when the job was queued; false with LastError() otherwise.
    virtual bool PrintText(const QString& APrinter, const QString& ADocumentName, const QStringList& ALines) = 0;
    // Sends a PDF document to APrinter as one job with the copies and tray asked.
    virtual bool PrintPdf(const QString& APrinter, const QString& ADocumentName, const QByteArray& APdf,
                          const TPrintJobOptions& AOptions) = 0;
    // The trays (IPP "media-source-supported") of APrinter; empty when it names
    // none, or with LastError() when the printer could not be asked.
    virtual QStringList MediaSources(const QString& APrinter) = 0;
    // Why the last job or printer list failed; empty after a success.
    virtual QString LastError() const = 0;
    // Whether a job of this program is still printing on APrinter.
    virtual bool Printing(const QString& APrinter)
    {
        Q_UNUSED(APrinter)
        return false;
    }
    // Cancels this program's jobs still printing on APrinter.
    virtual void AbortPrinting(const QString& APrinter) { Q_UNUSED(APrinter) }
};

// How long (ms) a print job may wait for the print server before the caller is
// told that the server did not answer (ORVANTA_PRINT_TIMEOUT in seconds; 5 s when
// unset): at most kPrintTimeOutBound seconds, whatever the setting or the value set.
inline constexpr int kPrintTimeOutBound = 60;
int PrintTimeOut();
// Sets the time-out (ms) in place of the setting's; -1 reads the setting again.
void SetPrintTimeOut(int AMilliseconds);

// One print job: the calls to the print server made while it lives (the printer
// list, the trays, the document, whether it still prints) share one time-out:
// together they wait PrintTimeOut() at most, whatever else the job does between
// them (a fiscal unit's send, a person's answer). Jobs nest: the outermost one's
// time counts. A call outside a job is a job alone.
class TPrintJobTime {
public:
    TPrintJobTime();
    ~TPrintJobTime();
    TPrintJobTime(const TPrintJobTime&) = delete;
    TPrintJobTime& operator=(const TPrintJobTime&) = delete;
    // What is left (ms) of the running job's time on this thread, PrintTimeOut()
    // when none runs; 0 when it is used up.
    static int Remaining();
    // A call of the running job waited AMilliseconds for the server.
    static void Waited(qint64 AMilliseconds);
};

// How a wait for the print server is shown: with ACaption (the printer), until
// AAnswered() says the server answered or ADeadlineMs (ms since the epoch of
// QDateTime::currentMSecsSinceEpoch) is reached; false when the person cancelled
// the wait. Only the GUI thread shows it; unset, the wait is not shown.
using TPrintWaitWindow =
    std::function<bool(const QString& ACaption, qint64 ADeadlineMs, const std::function<bool()>& AAnswered)>;
void SetPrintWaitWindow(TPrintWaitWindow AWindow);
TPrintWaitWindow PrintWaitWindow();

// The installed spooler: the one set by SetPrintSpooler, else the CUPS spooler.
TPrintSpooler& GetPrintSpooler();
// Installs ASpooler (it stays the caller's); nullptr goes back to CUPS.
void SetPrintSpooler(TPrintSpooler* ASpooler);

} // namespace vendrix
