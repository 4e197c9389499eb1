/*
 * Sends a report to a printer as PDF documents through the print spooler, and keeps the installed
 * print dialog. PrintReport gives ToPdfDocuments two callbacks: one decides where a new document
 * starts, the other hands each document to the spooler.
 */
#include "reports/engine/ReportPrinting.h"

#include "core/ServicePoint.h"
#include "core/platform/PrintSpooler.h"
#include "reports/engine/Report.h"

namespace vendrix {

namespace {

TServicePoint<TReportPrintDialog> printDialog("reports/engine: print dialog", "reports/engine");

} // namespace

void SetReportPrintDialog(TReportPrintDialog ADialog)
{
    printDialog.Install(std::move(ADialog));
}

bool ChooseReportPrint(const QString& ADocument, TReportPrintChoice& AChoice)
{
    const TReportPrintDialog dialog = printDialog.Get();
    return !dialog || dialog(ADocument, AChoice);
}

bool PrintReport(TReport& AReport, const QString& APrinter, int ACopies, const TPageTray& ATrayOfPage, QString* AError)
{
    // Every document of the report waits one time-out together.
    const TPrintJobTime job;
    TPrintSpooler& spooler = GetPrintSpooler();
    // Without a tray function each page has the empty tray, so the report is not split.
    const auto trayOf = [&](int APage) { return ATrayOfPage ? ATrayOfPage(APage) : QString(); };
    // One pass: the pages go into one document until the tray changes.
    bool taken = true;
    // Trays A, A, B, A on pages 1 to 4 make three documents, which start at pages 1, 3 and 4.
    AReport.ToPdfDocuments([&](int APage) { return trayOf(APage) != trayOf(APage - 1); },
                           [&](int AFirstPage, const QByteArray& APdf) {
                               // The pages of a document share one tray, so the first page's
                               // stands for them all. A copy count of 0 or less prints one copy.
                               taken = spooler.PrintPdf(APrinter, AReport.DocumentName, APdf,
                                                        TPrintJobOptions{std::max(1, ACopies), trayOf(AFirstPage)});
                               return taken;
                           });
    if (!taken && AError)
        *AError = spooler.LastError();
    return taken;
}

void CancelReportPrinting(const QString& APrinter)
{
    TPrintSpooler& spooler = GetPrintSpooler();
    if (spooler.Printing(APrinter))
        spooler.AbortPrinting(APrinter);
}

QList<QPair<int, QString>> TDmReportCommon::DoUpdatePrinterTrays(const QString& APrinter)
{
    QList<QPair<int, QString>> trays;
    const QStringList names = GetPrintSpooler().MediaSources(APrinter);
    // The number is only the place in the spooler's list, from 0, so it shifts when the printer
    // reports its trays in another order.
    for (int i = 0; i < names.size(); ++i)
        trays.append({i, names[i]});
    return trays;
}

} // namespace vendrix
