#pragma once
// The print spooler of the workstation's CUPS server. The installed printers are
// the CUPS destinations; raw jobs go out in the raw format, so the queue passes
// the bytes to the device untouched; text jobs are laid out as PDF pages and the
// server's filters print them. Every call to the server runs on a thread of its
// own and the caller waits at most PrintTimeOut() for it: a server that takes the
// connection but never answers cannot hold up the till (the call is left to end
// on its own). A failure names the printer and says why in words.

#include "core/platform/PrintSpooler.h"

namespace vendrix {

class TCupsPrintSpooler : public TPrintSpooler {
public:
    QStringList Printers() override;
    bool PrintRaw(const QString& APrinter, const QString& ADocumentName, const QByteArray& AData) override;
    bool PrintText(const QString& APrinter, const QString& ADocumentName, const QStringList& ALines) override;
    bool PrintPdf(const QString& APrinter, const QString& ADocumentName, const QByteArray& APdf,
                  const TPrintJobOptions& AOptions) override;
    QStringList MediaSources(const QString& APrinter) override;
    QString LastError() const override { return FLastError; }
    // Asks for this program's active jobs on APrinter; cancelling cancels each.
    bool Printing(const QString& APrinter) override;
    void AbortPrinting(const QString& APrinter) override;

    // Whether a CUPS server answers at the configured address (CUPS_SERVER, the
    // client configuration or the local socket); AReason says why not.
    static bool ServerReachable(QString* AReason = nullptr);

private:
    bool Fail(const QString& AMessage);
    // One document to the server, waited for at most the print time-out.
    bool Send(const QString& APrinter, const QString& ADocumentName, const char* AFormat, const QByteArray& AData,
              const TPrintJobOptions& AOptions = {});
    QString FLastError;
};

// Lays ALines out on A4 pages with QPainter and returns the PDF; empty with
// AError when no page could be drawn (no application object with fonts).
QByteArray RenderTextPages(const QString& ADocumentName, const QStringList& ALines, QString* AError = nullptr);

} // namespace vendrix
