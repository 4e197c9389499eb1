// The report engine against bare QPainter: a sales list of 100 pages (groups by
// department, their sums and counts, the report's sum, "Page x of y") printed to
// PDF in memory by the engine's two passes (RenderReport), and the same strings
// at the same places in the same fonts drawn straight on a QPdfWriter
// (RawPainterText). PagesHeld counts the pages the engine held at once.
// LinkedSubReport: a master of many lines with a sub-report linked by a key.

#include "reports/engine/ReportEngineFixture.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <benchmark/benchmark.h>

using namespace vendrix;

namespace {

// Rows enough for APages pages of the sales list.
void FillRows(TRowSet& ARows, int APages)
{
    test::FillLines(ARows, APages * 4745 / 100, 20);
}

void SetUpWriter(QPdfWriter& AWriter)
{
    AWriter.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
}

void RenderReport(benchmark::State& AState)
{
    TRowSet lines;
    FillRows(lines, int(AState.range(0)));
    TReport report(test::SalesLayout());
    report.BindPipeline(QStringLiteral("Lines"), &lines);
    int pages = 0;
    for (auto _ : AState) {
        report.SetLayout(test::SalesLayout()); // both passes every time
        const QByteArray pdf = report.ToPdf();
        benchmark::DoNotOptimize(pdf.data());
        pages = report.PageCount();
    }
    AState.counters["Pages"] = pages;
    AState.counters["PagesHeld"] = report.PagesHeld();
}

// Both passes without drawing: what the engine adds to the painting.
void LayoutReport(benchmark::State& AState)
{
    TRowSet lines;
    FillRows(lines, int(AState.range(0)));
    TReport report(test::SalesLayout());
    report.BindPipeline(QStringLiteral("Lines"), &lines);
    for (auto _ : AState) {
        report.SetLayout(test::SalesLayout());
        report.Prepare();
        report.RenderAll([](const TReportPage& APage) { benchmark::DoNotOptimize(APage.Items.data()); });
    }
}

// The same texts at the same places, laid out once before the clock runs.
void RawPainterText(benchmark::State& AState)
{
    TRowSet lines;
    FillRows(lines, int(AState.range(0)));
    TReport report(test::SalesLayout());
    report.BindPipeline(QStringLiteral("Lines"), &lines);
    const TReportPageList list = report.PageList();
    for (auto _ : AState) {
        QByteArray pdf;
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        {
            QPdfWriter writer(&buffer);
            SetUpWriter(writer);
            QPainter painter(&writer);
            const double perMm = writer.logicalDpiX() / 25.4;
            QFont font(QStringLiteral("Arial"));
            font.setPointSizeF(8);
            painter.setFont(font);
            for (int p = 0; p < list.Count(); ++p) {
                if (p > 0)
                    writer.newPage();
                for (const TPageItem& item : list.Page(p).Items) {
                    const QRectF r(item.Rect.left() * perMm, item.Rect.top() * perMm, item.Rect.width() * perMm,
                                   item.Rect.height() * perMm);
                    painter.drawText(r,
                                     Qt::AlignTop | (item.Align == TTextAlign::Right ? Qt::AlignRight : Qt::AlignLeft),
                                     item.Text);
                }
            }
        }
        benchmark::DoNotOptimize(pdf.data());
    }
    AState.counters["Pages"] = list.Count();
}

// A long journal's shape: range(0) master lines, every tenth with a receipt row of
// a sub-report linked by its key, both passes without drawing. The pass finds
// each line's receipt through its link index, so the time grows with the lines.
void LinkedSubReport(benchmark::State& AState)
{
    TRowSet lines, receipts;
    lines.SetFields({TFieldDef{QStringLiteral("Text"), ftString, 20}, TFieldDef{QStringLiteral("Pk"), ftInteger}});
    receipts.SetFields({TFieldDef{QStringLiteral("Pk"), ftInteger}, TFieldDef{QStringLiteral("Ids"), ftString, 20}});
    for (int i = 0; i < AState.range(0); ++i) {
        lines.LoadRow({QStringLiteral("Line %1").arg(i), i % 10 == 9 ? QVariant(i) : QVariant()});
        if (i % 10 == 9)
            receipts.LoadRow({i, QStringLiteral("Receipt %1").arg(i)});
    }
    TReportLayout layout;
    layout.MainPipeline = QStringLiteral("Lines");
    layout.Pipelines.push_back({QStringLiteral("Lines"), QString(), {}});
    layout.Pipelines.push_back(
        {QStringLiteral("Receipts"), QStringLiteral("Lines"), {{QStringLiteral("Pk"), QStringLiteral("Pk")}}});
    layout.Bands.push_back(
        test::Band(TBandKind::Detail, 4, {test::Data(QStringLiteral("txtText"), 0, 40, QStringLiteral("Text"))}));
    auto sub = std::make_shared<TReportLayout>();
    sub->MainPipeline = QStringLiteral("Receipts");
    sub->Bands.push_back(
        test::Band(TBandKind::Detail, 4, {test::Data(QStringLiteral("txtIds"), 10, 40, QStringLiteral("Ids"))}));
    TReportBand band;
    band.Kind = TBandKind::SubReport;
    band.SubReport = sub;
    layout.Bands.push_back(band);
    TReport report(layout);
    report.BindPipeline(QStringLiteral("Lines"), &lines);
    report.BindPipeline(QStringLiteral("Receipts"), &receipts);
    for (auto _ : AState)
        report.RenderAll([](const TReportPage& APage) { benchmark::DoNotOptimize(APage.Items.data()); });
    AState.counters["Pages"] = report.PageCount();
    AState.counters["PagesHeld"] = report.PagesHeld();
}

BENCHMARK(RenderReport)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(LinkedSubReport)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(RawPainterText)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(LayoutReport)->Arg(100)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
