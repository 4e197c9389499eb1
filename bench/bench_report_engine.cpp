// The report engine against bare QPainter: a sales list of 100 pages (groups by
// department, their sums and counts, the report's sum, "Page x of y") printed to
// PDF in memory by the engine's two passes (RenderReport), and the same strings
// at the same places in the same fonts drawn straight on a QPdfWriter
// (RawPainterText). PagesHeld counts the pages the engine held at once.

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

BENCHMARK(RenderReport)->Arg(100)->Unit(benchmark::kMillisecond);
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
