#pragma once
// A print spooler for tests: a fixed list of installed printers; every job is
// recorded, none printed. Installed for the object's life.

#include "core/platform/PrintSpooler.h"

#include <vector>

namespace vendrix {

class TRecordingPrintSpooler : public TPrintSpooler {
public:
    struct Job {
        QString Printer;
        QString DocumentName;
        QByteArray Data;   // a raw job's bytes
        QStringList Lines; // a text job's lines
        bool Raw = true;
        int Copies = 1; // a PDF job's copies and tray
        QString MediaSource;
    };

    explicit TRecordingPrintSpooler(QStringList APrinters = {}) : Installed(std::move(APrinters))
    {
        SetPrintSpooler(this);
    }
    ~TRecordingPrintSpooler() override { SetPrintSpooler(nullptr); }

    QStringList Printers() override
    {
        ++PrinterReads;
        return Installed;
    }
    bool PrintRaw(const QString& APrinter, const QString& ADocumentName, const QByteArray& AData) override
    {
        return Take({APrinter, ADocumentName, AData, {}, true, 1, {}});
    }
    bool PrintText(const QString& APrinter, const QString& ADocumentName, const QStringList& ALines) override
    {
        return Take({APrinter, ADocumentName, {}, ALines, false, 1, {}});
    }
    bool PrintPdf(const QString& APrinter, const QString& ADocumentName, const QByteArray& APdf,
                  const TPrintJobOptions& AOptions) override
    {
        return Take({APrinter, ADocumentName, APdf, {}, true, AOptions.Copies, AOptions.MediaSource});
    }
    QStringList MediaSources(const QString& APrinter) override
    {
        return Installed.contains(APrinter) ? Trays : QStringList();
    }
    QString LastError() const override { return FError; }
    // Busy while BusyChecks is above 0 (each question counts one down) until aborted.
    bool Printing(const QString& APrinter) override
    {
        Q_UNUSED(APrinter)
        if (BusyChecks <= 0)
            return false;
        --BusyChecks;
        return true;
    }
    void AbortPrinting(const QString& APrinter) override
    {
        Aborted << APrinter;
        BusyChecks = 0;
    }

    QStringList Installed;
    QStringList Trays; // every installed printer's
    std::vector<Job> Jobs;
    // When set, jobs are refused with this text: every job, or with FailFromJob
    // those from that one on (counting from 1 every job asked for).
    QString FailWith;
    int FailFromJob = 1;
    int JobsAsked = 0;
    int PrinterReads = 0;
    int BusyChecks = 0;
    QStringList Aborted;

private:
    bool Take(Job AJob)
    {
        ++JobsAsked;
        FError = !FailWith.isEmpty() && JobsAsked >= FailFromJob ? FailWith
                 : !Installed.contains(AJob.Printer)             ? QStringLiteral("The printer does not exist")
                                                                 : QString();
        if (!FError.isEmpty())
            return false;
        Jobs.push_back(std::move(AJob));
        return true;
    }
    QString FError;
};

} // namespace vendrix
