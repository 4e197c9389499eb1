/*
 * Turns plain lines into a ready preview request by building a one-column dataset and a layout
 * with a single detail band in memory. The name Lines ties together the layout's main pipeline,
 * its pipeline entry and the bound dataset, so it must be the same in all three.
 */
#include "reports/engine/ReportPreviewer.h"

#include "data/sets/DataSet.h"
#include "reports/engine/Report.h"

namespace vendrix {

TReportPreviewRequest LinesPreview(const QString& ADocument, const QStringList& ALines, const TReportFont& AFont,
                                   TPreviewZoom AZoom)
{
    auto rows = std::make_shared<TRowSet>(QList<TFieldDef>{TFieldDef{QStringLiteral("Line"), ftString, 200}});
    for (const QString& line : ALines)
        rows->LoadRow({line});
    TReportLayout layout;
    layout.Name = QStringLiteral("Lines");
    layout.MainPipeline = QStringLiteral("Lines");
    layout.Pipelines.push_back({QStringLiteral("Lines"), QString(), {}});
    TReportBand detail;
    detail.Kind = TBandKind::Detail;
    // Points to millimetres with some leading: a 10 pt font, about 3.5 mm high, gets a band of 4.5
    // mm.
    detail.Height = AFont.Size * 0.45;
    TReportComponent line;
    line.Kind = TComponentKind::DBText;
    line.Name = QStringLiteral("txtLine");
    line.Width = layout.PageWidth - 20;
    line.Height = detail.Height;
    line.Field = QStringLiteral("Line");
    line.Font = AFont;
    detail.Components.push_back(line);
    layout.Bands.push_back(detail);
    auto report = std::make_shared<TReport>(layout);
    // The report gets a bare pointer; the request returned below carries rows as its Data, which
    // keeps the dataset alive.
    report->BindPipeline(QStringLiteral("Lines"), rows.get());
    report->DocumentName = ADocument;
    return {report, rows, ADocument, AZoom, false};
}

} // namespace vendrix
