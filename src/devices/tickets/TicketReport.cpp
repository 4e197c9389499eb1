#include "devices/tickets/TicketReport.h"

#include "data/sets/DataSet.h"
#include "devices/tickets/TicketML.h"
#include "reports/engine/Report.h"
#include "reports/engine/ReportPrinting.h"
#include "reports/engine/ReportTemplates.h"

#include <exception>

namespace vendrix {

namespace {

const QString kBuiltIn = QStringLiteral("ppTicket");

TReportLayout TicketLayout(const QString& ATemplateName)
{
    try {
        TReportLayout layout = LoadReportLayout(ATemplateName);
        // A layout of another kind of document has nothing to show a ticket's row.
        if (layout.MainPipeline == QLatin1String("ppdbplBill"))
            return layout;
    } catch (const std::exception&) {
    }
    return LoadReportLayout(kBuiltIn);
}

} // namespace

TTicketReport MakeTicketReport(const TTicketML& AModel, const TTicketSpan& ASpan)
{
    TTicketReport out;
    out.Rows = AModel.TicketRows(ASpan);
    const QString templateName = AModel.Lines().at(ASpan.First).TemplateName;
    out.Report = std::make_shared<TReport>(TicketLayout(templateName));
    out.Report->BindPipeline(QStringLiteral("ppdbplBill"), out.Rows.get());
    out.Report->DocumentName = templateName;
    return out;
}

QString PrintTicketReport(const TTicketML& AModel, const TTicketSpan& ASpan, const QString& APrinter)
{
    QString error;
    try {
        TTicketReport ticket = MakeTicketReport(AModel, ASpan);
        if (PrintReport(*ticket.Report, APrinter, 1, {}, &error))
            return {};
    } catch (const std::exception& e) {
        error = QString::fromUtf8(e.what());
    }
    if (!error.isEmpty())
        return error;
    // The spooler refused without a word: the ticket's template and printer named.
    const TTicketLine& first = AModel.Lines().at(ASpan.First);
    return TicketRefusalText(first, {TTicketRefusal::TemplateOrPrinterMissing, first.TemplateName, {}, APrinter, {}});
}

} // namespace vendrix
