#include "reports/engine/ReportPrinting.h"

#include "core/platform/PrintSpooler.h"
#include "reports/engine/Report.h"

namespace vendrix {

bool PrintReport(TReport& AReport, const QString& APrinter, int ACopies, const TPageTray& ATrayOfPage, QString* AError)
{
    if (!AReport.Prepared())
        AReport.Prepare();
    TPrintSpooler& spooler = GetPrintSpooler();
    const int pages = AReport.PageCount();
    for (int first = 1; first <= pages;) {
        const QString tray = ATrayOfPage ? ATrayOfPage(first) : QString();
        int last = first;
        while (last < pages && (ATrayOfPage ? ATrayOfPage(last + 1) : QString()) == tray)
            ++last;
        if (!spooler.PrintPdf(APrinter, AReport.DocumentName, AReport.ToPdf(first, last),
                              TPrintJobOptions{std::max(1, ACopies), tray})) {
            if (AError)
                *AError = spooler.LastError();
            return false;
        }
        first = last + 1;
    }
    return true;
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
    for (int i = 0; i < names.size(); ++i)
        trays.append({i, names[i]});
    return trays;
}

} // namespace vendrix
