// A report on a page printer: one PDF job per run of pages from one tray, each
// with the copies asked; a refused job stops the rest with the spooler's words;
// the trays the output rules offer come from the printer.

#include "ReportEngineFixture.h"

#include "reports/engine/ReportPrinting.h"
#include "support/RecordingPrintSpooler.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace vendrix;
using namespace vendrix::test;

namespace {

// Counts page objects by their type entry in the raw bytes. The [^s] keeps the page tree's "/Type
// /Pages" out of the count, and Latin-1 turns each byte into one character, so binary parts do no
// harm.
int PdfPages(const QByteArray& APdf)
{
    return int(QString::fromLatin1(APdf).count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))));
}

// TrayOfPage is what the tray function answers, Jobs what must come out of it. Trays 1, 2, 2, 1, 1
// give three jobs of 1, 2 and 2 pages: a tray that comes back starts a new job and does not join
// its earlier one.
struct TTrayCase {
    const char* Name;
    std::vector<const char*> TrayOfPage;           // by page from 1
    std::vector<std::pair<const char*, int>> Jobs; // tray, pages
};

TEST(ReportEnginePrint, EachRunOfPagesFromOneTrayIsOneJobWithTheCopiesAsked)
{
    const TTrayCase cases[] = {
        {"one tray", {"", "", "", "", ""}, {{"", 5}}},
        {"first page from another tray",
         {"tray-1", "tray-2", "tray-2", "tray-2", "tray-2"},
         {{"tray-1", 1}, {"tray-2", 4}}},
        {"back to the first tray",
         {"tray-1", "tray-2", "tray-2", "tray-1", "tray-1"},
         {{"tray-1", 1}, {"tray-2", 2}, {"tray-1", 2}}},
    };
    TRowSet lines;
    FillLines(lines, 66, 8);
    TReport report(SalesLayout(120));
    report.BindPipeline(QStringLiteral("Lines"), &lines);
    // The title prints once a page: its texts tell how often the pages were laid out.
    report.EditLayout().Bands.at(0).Components.at(0).OnGetText = QStringLiteral("CountTitle");
    int titles = 0;
    report.SetGetTextHook(QStringLiteral("CountTitle"), [&](const TReportComponent&, QString&) { ++titles; });
    // The tray lists above hold five entries each, so the layout and the 66 rows must give exactly
    // five pages. A sixth page would make the at() in the tray function throw.
    ASSERT_EQ(report.Prepare(), 5);
    for (const TTrayCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TRecordingPrintSpooler spooler({QStringLiteral("Office")});
        QString error;
        // The Prepare above has already run the hook, so the count starts again for each case.
        // Printing then lays the five pages out twice, 10 titles; a drawing pass for every job
        // would make it 20 with three jobs.
        titles = 0;
        ASSERT_TRUE(PrintReport(
            report, QStringLiteral("Office"), 3,
            [&](int APage) { return QLatin1String(c.TrayOfPage.at(size_t(APage - 1))); }, &error))
            << error.toStdString();
        EXPECT_EQ(titles, 2 * 5) << "the first pass and one drawing pass, however many jobs";
        // This one asserts, since the loop below indexes both lists by the same number.
        ASSERT_EQ(spooler.Jobs.size(), c.Jobs.size());
        for (size_t i = 0; i < c.Jobs.size(); ++i) {
            EXPECT_EQ(spooler.Jobs[i].MediaSource, QLatin1String(c.Jobs[i].first)) << "job " << i;
            EXPECT_EQ(PdfPages(spooler.Jobs[i].Data), c.Jobs[i].second) << "job " << i;
            EXPECT_EQ(spooler.Jobs[i].Copies, 3);
            EXPECT_EQ(spooler.Jobs[i].DocumentName, QStringLiteral("Report"));
        }
    }
}

TEST(ReportEnginePrint, ARefusedJobStopsTheRestWithTheSpoolersWordsAndOnlyBusyJobsAreCancelled)
{
    TRowSet lines;
    FillLines(lines, 40, 8);
    TReport report(SalesLayout(120));
    report.BindPipeline(QStringLiteral("Lines"), &lines);
    TRecordingPrintSpooler spooler({QStringLiteral("Office")});
    QString error;
    EXPECT_FALSE(PrintReport(report, QStringLiteral("Elsewhere"), 1, nullptr, &error));
    EXPECT_EQ(error, QStringLiteral("The printer does not exist"));
    spooler.FailWith = QStringLiteral("Printer Office: out of paper");
    EXPECT_FALSE(PrintReport(
        report, QStringLiteral("Office"), 1,
        [](int APage) { return APage == 1 ? QStringLiteral("tray-1") : QString(); }, &error));
    EXPECT_EQ(error, QStringLiteral("Printer Office: out of paper"));
    EXPECT_TRUE(spooler.Jobs.empty());

    // Three jobs (a tray each); the second is refused, the third never asked for.
    ASSERT_GE(report.Prepare(), 3);
    // The refused attempts above may have counted too, so the counter starts again here. FailWith
    // still holds the out-of-paper text; FailFromJob now lets job 1 through and refuses from job 2
    // on.
    spooler.JobsAsked = 0;
    spooler.FailFromJob = 2;
    error.clear();
    EXPECT_FALSE(PrintReport(
        report, QStringLiteral("Office"), 1,
        [](int APage) { return APage == 2 ? QStringLiteral("tray-2") : QStringLiteral("tray-1"); }, &error));
    EXPECT_EQ(error, QStringLiteral("Printer Office: out of paper"));
    ASSERT_EQ(spooler.Jobs.size(), 1u);
    EXPECT_EQ(spooler.Jobs[0].MediaSource, QStringLiteral("tray-1"));
    // Two jobs asked for and one kept show that printing ended at the refusal. Pages 1, 2 and 3
    // lie in trays 1, 2 and 1, so a third job was there to ask for.
    EXPECT_EQ(spooler.JobsAsked, 2);

    // Nothing printing: nothing to cancel.
    CancelReportPrinting(QStringLiteral("Office"));
    EXPECT_TRUE(spooler.Aborted.isEmpty());
    spooler.BusyChecks = 5;
    CancelReportPrinting(QStringLiteral("Office"));
    EXPECT_EQ(spooler.Aborted, QStringList{QStringLiteral("Office")});
}

TEST(ReportEnginePrint, TheTraysOfAPrinterAreItsMediaSourcesByIndex)
{
    TRecordingPrintSpooler spooler({QStringLiteral("Office")});
    spooler.Trays = {QStringLiteral("auto"), QStringLiteral("tray-1"), QStringLiteral("manual")};
    const QList<QPair<int, QString>> trays = TDmReportCommon::DoUpdatePrinterTrays(QStringLiteral("Office"));
    ASSERT_EQ(trays.size(), 3);
    // The first of each pair is the tray's place in the spooler's list counted from 0, so
    // "tray-1", the second entry, has 1.
    EXPECT_EQ(trays[1], qMakePair(1, QStringLiteral("tray-1")));
    EXPECT_TRUE(TDmReportCommon::DoUpdatePrinterTrays(QStringLiteral("Elsewhere")).isEmpty());
}

} // namespace
