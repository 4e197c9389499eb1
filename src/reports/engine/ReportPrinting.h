#pragma once
// A report on a page printer: PDF jobs through the installed print spooler, each
// with the copies asked and its tray. A run of pages from one tray is one job, so
// a tray change inside a report splits it into consecutive jobs. Also the printer
// trays the output rules offer.

#include <QList>
#include <QPair>
#include <QString>
#include <functional>

namespace vendrix {

class TReport;

// The tray of a page (from 1); empty for the printer's default.
using TPageTray = std::function<QString(int APage)>;

// True when every job was taken; false with AError (the spooler's words) at the
// first refused job, the jobs after it not sent.
bool PrintReport(TReport& AReport, const QString& APrinter, int ACopies, const TPageTray& ATrayOfPage,
                 QString* AError = nullptr);
// Cancels this program's jobs still printing on APrinter.
void CancelReportPrinting(const QString& APrinter);

// What the print dialog of a report's print chose for the spooler's job.
struct TReportPrintChoice {
    QString Printer;
    int Copies = 1;
};
// The print dialog of a print the program starts by itself (a bill without a
// printer of its own): the engine's forms install the window; until then the
// choice stays as given. False when the user cancelled.
using TReportPrintDialog = std::function<bool(const QString& ADocument, TReportPrintChoice& AChoice)>;
void SetReportPrintDialog(TReportPrintDialog ADialog);
bool ChooseReportPrint(const QString& ADocument, TReportPrintChoice& AChoice);

// Data module of the printer trays.
class TDmReportCommon {
public:
    // The bins of APrinter (its "media-source-supported"), each with its index.
    static QList<QPair<int, QString>> DoUpdatePrinterTrays(const QString& APrinter);
};

} // namespace vendrix
