// A sub-report's rows found by the master's link values through the pass's index
// as the values compare; hooks reading the row printing; one PDF file of pages of
// several reports and page lists, each at its own size; dates and numbers a
// database gives as text taking the formats.

#include "ReportEngineFixture.h"
#include "reports/engine/ReportExpression.h"
#include "reports/engine/ReportFormat.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace vendrix {

using namespace test;

namespace {

// Masters with a key and the items linked to them by it.
TReportLayout LinkedLayout()
{
    // The link is declared in the outer layout, as a pair of field names for Items under Masters;
    // the inner layout merely names Items as its main pipeline. The sub-report band follows the
    // detail band, so a master's name is printed before its items.
    TReportLayout layout;
    layout.MainPipeline = QStringLiteral("Masters");
    layout.Pipelines.push_back({QStringLiteral("Masters"), QString(), {}});
    layout.Pipelines.push_back(
        {QStringLiteral("Items"), QStringLiteral("Masters"), {{QStringLiteral("Key"), QStringLiteral("Key")}}});
    layout.Bands.push_back(
        Band(TBandKind::Detail, 4, {Data(QStringLiteral("txtName"), 0, 40, QStringLiteral("Name"))}));
    auto items = std::make_shared<TReportLayout>();
    items->MainPipeline = QStringLiteral("Items");
    items->Bands.push_back(
        Band(TBandKind::Detail, 4, {Data(QStringLiteral("txtItem"), 10, 40, QStringLiteral("Item"))}));
    TReportBand band;
    band.Kind = TBandKind::SubReport;
    band.SubReport = items;
    layout.Bands.push_back(band);
    return layout;
}

// Collects the printed texts in page and item order, so a comparison with a list checks the order
// and the absence of extra items as well.
QStringList Texts(TReport& AReport)
{
    QStringList texts;
    AReport.RenderAll([&](const TReportPage& APage) {
        for (const TPageItem& item : APage.Items)
            texts << item.Text;
    });
    return texts;
}

} // namespace

TEST(ReportEngineLinks, ASubReportsRowsAreThoseWhoseLinkValuesCompareEqualToTheMasters)
{
    // Each master lists the items expected under it, in the order the item rows are loaded. The
    // number 5 matches 5.0 and the text "5" but not " 5", an empty key matches the empty key, "x"
    // does not match "X", and 9 finds nothing.
    const struct {
        const char* Name;
        QVariant Key;
        QStringList Items;
    } masters[] = {
        {"int 5", 5, {QStringLiteral("int"), QStringLiteral("double"), QStringLiteral("text")}},
        {"no key", QVariant(), {QStringLiteral("null")}},
        {"text x", QStringLiteral("x"), {QStringLiteral("x")}},
        {"day", QDate(2026, 5, 17), {QStringLiteral("day")}},
        {"none", 9, {}},
    };
    TRowSet rows, items;
    rows.SetFields({TFieldDef{QStringLiteral("Name"), ftString, 20}, TFieldDef{QStringLiteral("Key"), ftVariant}});
    items.SetFields({TFieldDef{QStringLiteral("Key"), ftVariant}, TFieldDef{QStringLiteral("Item"), ftString, 20}});
    for (const auto& m : masters)
        rows.LoadRow({QLatin1String(m.Name), m.Key});
    const std::pair<QVariant, const char*> lines[] = {{5, "int"},
                                                      {5.0, "double"},
                                                      {QStringLiteral("5"), "text"},
                                                      {QStringLiteral(" 5"), "spaced"},
                                                      {6, "other"},
                                                      {QVariant(), "null"},
                                                      {QStringLiteral("x"), "x"},
                                                      {QStringLiteral("X"), "upper"},
                                                      {QDate(2026, 5, 17), "day"}};
    for (const auto& [key, item] : lines)
        items.LoadRow({key, QLatin1String(item)});
    // One run per way of finding rows; apart from the dated item itself, both must give the same
    // result.
    for (bool dated : {true, false}) {
        SCOPED_TRACE(dated ? "a date among the keys: scanned" : "indexed");
        TRowSet keys;
        keys.SetFields({TFieldDef{QStringLiteral("Key"), ftVariant}, TFieldDef{QStringLiteral("Item"), ftString, 20}});
        for (const auto& [key, item] : lines)
            if (dated || key.typeId() != QMetaType::QDate)
                keys.LoadRow({key, QLatin1String(item)});
        TReport report(LinkedLayout());
        report.BindPipeline(QStringLiteral("Masters"), &rows);
        report.BindPipeline(QStringLiteral("Items"), &keys);
        QStringList expected;
        for (const auto& m : masters) {
            // The master's name is added before the filter on items, so "day" is expected twice in
            // the dated run, as master and as item, and once in the other.
            expected << QLatin1String(m.Name);
            for (const QString& item : m.Items)
                if (dated || item != QLatin1String("day"))
                    expected << item;
        }
        EXPECT_EQ(Texts(report), expected);
    }
}

TEST(ReportEngineLinks, AHookReadsTheRowPrintingThroughTheRunContext)
{
    TRowSet lines;
    FillLines(lines, 3, 3);
    TReportLayout layout = SalesLayout();
    // The component's own text is empty, so whatever is printed in it must come from the hook.
    TReportComponent hooked = Text(QStringLiteral("lblRow"), 150, 40, QString());
    hooked.OnGetText = QStringLiteral("RowText");
    layout.Bands[2].Components.push_back(hooked);
    TReport report(layout);
    report.BindPipeline(QStringLiteral("Lines"), &lines);
    // The hook captures the report by reference and is held by that same report, so the report
    // must stay where it is while the hook is in use.
    report.SetGetTextHook(QStringLiteral("RowText"), [&report](const TReportComponent&, QString& AText) {
        QVariant page;
        // A failed ASSERT here leaves the hook alone, not the test; it keeps the lines below from
        // using a null context.
        ASSERT_NE(report.RunContext(), nullptr);
        report.RunContext()->Variable(QStringLiteral("Page"), page);
        AText = report.RunContext()->FieldValue(QStringLiteral("Lines"), QStringLiteral("Text")).toString()
                + QStringLiteral(" on ") + page.toString();
    });
    // The context exists just while pages are being printed: null before the run, set inside the
    // hook, null again after it.
    EXPECT_EQ(report.RunContext(), nullptr);
    const QStringList texts = Texts(report);
    // All rows land on page 1: header 8, group header 6, three details of 5, footer 6 and summary
    // 6 make 41 of the 297 available.
    for (const char* text : {"Line 1 on 1", "Line 2 on 1", "Line 3 on 1"})
        EXPECT_TRUE(texts.contains(QLatin1String(text))) << text;
    EXPECT_EQ(report.RunContext(), nullptr);
}

TEST(ReportEngineLinks, APdfFileHoldsPagesOfReportsAndPageListsEachAtItsSize)
{
    TRowSet lines;
    FillLines(lines, 3, 3);
    TReport portrait(SalesLayout());
    portrait.BindPipeline(QStringLiteral("Lines"), &lines);
    TReportLayout wide = SalesLayout();
    wide.Landscape = true;
    TReport landscape(wide);
    landscape.BindPipeline(QStringLiteral("Lines"), &lines);
    // Sends the landscape pages through their stored form and back, so what is added to the file
    // below comes from the archived list and not from the report.
    const TReportPageList archived = TReportPageList::FromBlob(landscape.PageList().ToBlob());
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("both.pdf"));
    {
        // The file is opened with the portrait layout, yet a page added later must keep its own
        // size. The block ends the object's life before another program reads the file.
        TReportPdfFile file(pdf, portrait.Layout(), QStringLiteral("Both"));
        portrait.RenderAll([&](const TReportPage& APage) { file.Add(APage); });
        for (int i = 0; i < archived.Count(); ++i)
            file.Add(archived.Page(i));
        // Prints the first page once more by its number, counted from 1, whereas the archived list
        // above is indexed from 0. One page from each of the three sources makes the 3 expected
        // next.
        file.Add(portrait.RenderPage(1));
        EXPECT_EQ(file.Pages(), 3);
        file.Finish();
    }
    QProcess info;
    // Given a page range, pdfinfo prints a numbered size line for each page, and the pattern below
    // relies on that number.
    info.start(QStringLiteral("pdfinfo"),
               {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("3"), pdf});
    ASSERT_TRUE(info.waitForFinished(30000));
    QStringList sizes;
    // The match iterator keeps its own copy of pattern and text, so both may be temporaries here.
    for (auto it = QRegularExpression(QStringLiteral("Page +\\d+ size: +([\\d.]+ x [\\d.]+)"))
                       .globalMatch(QString::fromUtf8(info.readAllStandardOutput()));
         it.hasNext();)
        sizes << it.next().captured(1);
    // Sizes are in points: 297 mm / 25.4 * 72 is about 842. The swapped pair in the middle is the
    // landscape page.
    EXPECT_EQ(sizes,
              (QStringList{QStringLiteral("595 x 842"), QStringLiteral("842 x 595"), QStringLiteral("595 x 842")}));
    EXPECT_TRUE(QString::fromUtf8(PdfText(pdf)).contains(QStringLiteral("Line 3")));
}

TEST(ReportEngineFormats, ADateOrNumberADatabaseGivesAsTextTakesItsFormats)
{
    // In these formats nn stands for minutes and mm for months. The dot in "12.5000" is read as
    // the decimal point although the report's own separator is a comma, which appears just in the
    // output. Text that is neither a date nor a number comes through unchanged.
    const struct {
        const char* Text;
        const char* Format;
        const char* Expected;
    } cases[] = {
        {"2026-05-17 10:05:09.000", "hh:nn:ss", "10:05:09"},
        {"2026-05-17T10:05:09", "dd-mm-yy hh:nn:ss", "17-05-26 10:05:09"},
        {"2026-05-17", "dd.mm.yyyy", "17.05.2026"},
        {"Beer", "hh:nn", "Beer"},
        {"12.5000", "#0.00", "12,50"},
        {"-30.0000", "#0.##", "-30"},
        {"Beer", "#0.00", "Beer"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatReportValue(QString::fromLatin1(c.Text), QLatin1String(c.Format), false, ReportSettings()),
                  QLatin1String(c.Expected))
            << c.Text << " " << c.Format;
    // Such a number compares with numbers as a number.
    TRowSet lines;
    lines.SetFields({TFieldDef{QStringLiteral("Pieces"), ftString, 20}});
    // "10.0000" is the telling row: compared character by character with "9" it would be the
    // smaller one and txtMany would not print. "2.0000" meets neither condition.
    for (const char* pieces : {"-1.0000", "10.0000", "2.0000"})
        lines.LoadRow({QLatin1String(pieces)});
    TReportLayout layout;
    layout.MainPipeline = QStringLiteral("Lines");
    layout.Pipelines.push_back({QStringLiteral("Lines"), QString(), {}});
    TReportComponent back = Data(QStringLiteral("txtBack"), 0, 30, QStringLiteral("Pieces"), QStringLiteral("0"));
    back.Visible = QStringLiteral("Pieces < 0");
    TReportComponent many = Data(QStringLiteral("txtMany"), 40, 30, QStringLiteral("Pieces"), QStringLiteral("0"));
    many.Visible = QStringLiteral("Pieces > 9");
    layout.Bands.push_back(Band(TBandKind::Detail, 4, {back, many}));
    TReport report(layout);
    report.BindPipeline(QStringLiteral("Lines"), &lines);
    // An invisible component must leave no item at all, not even an empty text, or the list would
    // be longer than these two.
    EXPECT_EQ(Texts(report), (QStringList{QStringLiteral("-1"), QStringLiteral("10")}));
}

} // namespace vendrix
