// The report engine on small sales lists: the layout blob, groups with their
// sums, keep-together and new-page groups, "Page x of y", sub-reports, display
// formats and run-time columns, against goldens of the page model and of the
// PDF's text, alike under foreign locales; the page list replays the same pages.

#include "ReportEngineFixture.h"

#include "core/OrvantaException.h"
#include "core/Translation.h"
#include "reports/engine/ReportExpression.h"
#include "reports/engine/FileInfo.h"
#include "reports/engine/LayoutBuilding.h"
#include "reports/engine/ReportFormat.h"
#include "reports/engine/ReportPrinting.h"
#include "reports/engine/ReportTemplates.h"
#include "reports/engine/VendrixReport.h"
#include "support/GoldenFile.h"
#include "support/RecordingPrintSpooler.h"
#include "support/RecordingPrompter.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTranslator>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <optional>
#include <gtest/gtest.h>

using namespace vendrix;
using namespace vendrix::test;

namespace {

// Case serves as the golden's name and as the test's name. Build gets the report and two empty row
// sets. The test binds the first one to "Lines" after Build returns; a case that uses the second
// must bind it itself.
struct TGoldenReport {
    const char* Case;
    std::function<void(TReport&, TRowSet&, TRowSet&)> Build;
};

void Groups(TReport& AReport, TRowSet& ALines, TRowSet&)
{
    FillLines(ALines, 9, 4);
    AReport.SetLayout(SalesLayout());
}

// Three departments of 12 lines on short pages: without keep-together the second
// department would start at the foot of page 1.
void KeepTogether(TReport& AReport, TRowSet& ALines, TRowSet&)
{
    FillLines(ALines, 30, 12);
    AReport.SetLayout(SalesLayout(110, true));
}

// New page per department and a page count known on every page.
void PageXOfY(TReport& AReport, TRowSet& ALines, TRowSet&)
{
    FillLines(ALines, 7, 3);
    AReport.SetLayout(SalesLayout(297, false, true));
}

// Each line with its items, linked by the line's text.
void SubReport(TReport& AReport, TRowSet& ALines, TRowSet& AItems)
{
    FillLines(ALines, 3, 3);
    AItems.SetFields({TFieldDef{QStringLiteral("Line"), ftString, 50}, TFieldDef{QStringLiteral("Item"), ftString, 50},
                      TFieldDef{QStringLiteral("Pcs"), ftInteger, 0}});
    AItems.LoadRow({QStringLiteral("Line 1"), QStringLiteral("Coffee"), 2});
    AItems.LoadRow({QStringLiteral("Line 3"), QStringLiteral("Tea"), 1});
    AItems.LoadRow({QStringLiteral("Line 1"), QStringLiteral("Cake"), 3});
    TReportLayout layout = SalesLayout();
    auto items = std::make_shared<TReportLayout>();
    items->MainPipeline = QStringLiteral("Items");
    items->Bands.push_back(
        Band(TBandKind::Detail, 4,
             {Data(QStringLiteral("txtItem"), 40, 40, QStringLiteral("Item")),
              Data(QStringLiteral("txtPcs"), 80, 10, QStringLiteral("Pcs"), QString(), TTextAlign::Right)}));
    items->Bands.push_back(Band(TBandKind::Summary, 4,
                                {Calc(QStringLiteral("calcPcs"), 60, QStringLiteral("Pcs"), TCalcKind::Sum, QString(),
                                      QStringLiteral("0 pcs"))}));
    // The sub-report's pipeline hangs on "Lines" by a pair of fields: the master's Text must equal
    // the item's Line. The band added below only tells where the items print.
    layout.Pipelines.push_back(
        {QStringLiteral("Items"), QStringLiteral("Lines"), {{QStringLiteral("Text"), QStringLiteral("Line")}}});
    TReportBand band;
    band.Kind = TBandKind::SubReport;
    band.SubReport = items;
    layout.Bands.push_back(band);
    AReport.SetLayout(layout);
    // The test binds only "Lines". Without this binding the run would raise, as it does for every
    // unbound pipeline it needs.
    AReport.BindPipeline(QStringLiteral("Items"), &AItems);
}

// Formats of numbers and dates, blank-when-zero, a memo that wraps, visibility by
// expression, hooks by name and a column added at run time.
void Formats(TReport& AReport, TRowSet& ALines, TRowSet&)
{
    FillLines(ALines, 4, 10);
    // One row gets the amount zero through an edit and a post, so that the blank-when-zero setting
    // below has something to act on.
    ALines.SetRecNo(1);
    ALines.Edit();
    ALines.SetFieldByName(QStringLiteral("Amount"), 0.0);
    ALines.Post();
    TReportLayout layout = SalesLayout();
    // The detail band and its components are reached by their place in SalesLayout. A band or
    // column put in before them there would silently turn these changes on another one.
    TReportBand& detail = layout.Bands[2];
    detail.Components[2].BlankWhenZero = true;
    TReportComponent memo = Text(QStringLiteral("memoNote"), 145, 30,
                                 QStringLiteral("A note long enough to wrap over more than one line"));
    memo.Kind = TComponentKind::Memo;
    memo.WordWrap = true;
    memo.Visible = QStringLiteral("Text = 'Line 3'");
    detail.Components.push_back(memo);
    TReportComponent hooked = Data(QStringLiteral("txtHook"), 180, 15, QStringLiteral("Text"));
    hooked.OnGetText = QStringLiteral("ShortText");
    hooked.OnBeforePrint = QStringLiteral("HideFirst");
    detail.Components.push_back(hooked);
    AReport.SetLayout(layout);
    AReport.SetGetTextHook(QStringLiteral("ShortText"),
                           [](const TReportComponent&, QString& AText) { AText = AText.right(1); });
    AReport.SetBeforePrintHook(QStringLiteral("HideFirst"), [](TBeforePrintArgs& AArgs) {
        AArgs.Visible = AArgs.Context->FieldValue(QString(), QStringLiteral("Text")) != QStringLiteral("Line 1");
        AArgs.Left -= 2;
    });
    // Columns a form adds at run time.
    TReportLayout& edited = AReport.EditLayout();
    edited.Bands.push_back(Band(TBandKind::Title, 5, {}));
    AddReportDBText(edited.Bands.back(), QStringLiteral("txtDayLong"), QString(), QStringLiteral("Day"),
                    QStringLiteral("dddd d. mmmm yy"), false, 8, {0, 35, 60, 3.26}, TTextAlign::Left);
    // The reference is taken after the title band was added, because adding a band can move the
    // others in memory and leave an older reference dangling. The new band went in at the end, so
    // the index 4 still means the same band as in SalesLayout.
    TReportBand& summary = edited.Bands[4];
    AddReportLabel(summary, QStringLiteral("lblLines"), QStringLiteral("Lines:"), 8, {0, 145, 15, 3.969},
                   TTextAlign::Right);
    // The columns lie edge to edge: the label starts at 145 and is 15 wide, so the count starts at
    // 160, and with its width of 10 the next one starts at 170.
    AddReportDBCalc(summary, QStringLiteral("calcLines"), QString(), QStringLiteral("Amount"), QString(), false, 8,
                    {0, 160, 10, 3.26}, TTextAlign::Right, TCalcKind::Count, QString(), true);
    // Apart from its name and place this differs from calcLines only in the last argument, so the
    // golden shows what that flag does.
    AddReportDBCalc(summary, QStringLiteral("calcHidden"), QString(), QStringLiteral("Amount"), QString(), false, 8,
                    {0, 170, 10, 3.26}, TTextAlign::Right, TCalcKind::Count, QString(), false);
}

// Itemised bill lines: Content 1 and 2 shift their prices, Content 3 prints no VAT
// percent and stays out of the totals.
void FillSpec(TRowSet& ASpec)
{
    // LoadRow takes its values by position, so each row below must keep this order of columns.
    ASpec.SetFields(
        {TFieldDef{QStringLiteral("Date"), ftDate, 0}, TFieldDef{QStringLiteral("Pcs"), ftInteger, 0},
         TFieldDef{QStringLiteral("Text"), ftString, 250}, TFieldDef{QStringLiteral("Price"), ftCurrency, 0},
         TFieldDef{QStringLiteral("PriceXVat"), ftCurrency, 0}, TFieldDef{QStringLiteral("VatPercent"), ftCurrency, 0},
         TFieldDef{QStringLiteral("Content"), ftInteger, 0}});
    ASpec.LoadRow({QDate(2026, 5, 1), 2,
                   QStringLiteral("Double room 101, two nights with breakfast for two persons and late check-out"),
                   2400.0, 2142.86, 12.0, 0});
    ASpec.LoadRow({QDate(2026, 5, 2), 1, QStringLiteral("Dinner"), 450.0, 360.0, 25.0, 1});
    ASpec.LoadRow({QDate(2026, 5, 2), 3, QStringLiteral("Minibar"), 90.0, 72.0, 25.0, 2});
    ASpec.LoadRow({QDate(2026, 5, 3), 1, QStringLiteral("Deposit paid"), -500.0, -500.0, 0.0, 3});
}

void BillSpec(TReport& AReport, TRowSet&, TRowSet& ASpec)
{
    FillSpec(ASpec);
    // Taking over the module's report replaces everything this one held, so the binding and the
    // variables have to come after it. The test sets its format settings and the time only after
    // Build for the same reason.
    AReport = GetVendrixReportModule().BillSpec();
    AReport.BindPipeline(QStringLiteral("dbplBillSpec"), &ASpec);
    AReport.SetVariable(QStringLiteral("Bill"), 1234);
    AReport.SetVariable(QStringLiteral("Title"), QStringLiteral("Invoice to Hansen AS"));
}

void CCSlip(TReport& AReport, TRowSet&, TRowSet&)
{
    AReport = GetVendrixReportModule().CCSlip();
    // The slip has no rows of its own. Its whole text comes in as one variable, with line feeds
    // between the lines.
    AReport.SetVariable(QStringLiteral("ccText"),
                        QStringLiteral("VISA\n**** **** **** 1234\nAmount NOK 450,00\nApproved 123456"));
}

const TGoldenReport kGoldenReports[] = {
    {"groups", Groups},   {"keep_together", KeepTogether}, {"page_x_of_y", PageXOfY}, {"subreport", SubReport},
    {"formats", Formats}, {"bill_spec", BillSpec},         {"cc_slip", CCSlip},
};

class ReportEngineGolden : public ::testing::TestWithParam<TGoldenReport> {};

// Both locales are held against the same golden, so a number, date or change of case that followed
// the process locale would show as a difference. Norwegian writes a decimal comma, and Turkish has
// its own rules for the letter i.
TEST_P(ReportEngineGolden, PrintsThePagesOfItsGoldenUnderEveryLocale)
{
    const TGoldenReport& c = GetParam();
    const TGoldenCase golden(QStringLiteral("reports/engine"), QLatin1String(c.Case));
    for (const char* locale : {"nb_NO.UTF-8", "tr_TR.UTF-8"}) {
        SCOPED_TRACE(locale);
        TForeignLocale foreign(locale);
        // Skipping returns from the whole test, so when the first locale is not there the second
        // is not tried either.
        if (!foreign.Available())
            GTEST_SKIP() << locale << " is not installed (scripts/setup.sh)";
        TRowSet lines, items;
        TReport report;
        c.Build(report, lines, items);
        report.BindPipeline(QStringLiteral("Lines"), &lines);
        report.SetFormatSettings(ReportSettings());
        // A fixed time stands in for the clock; otherwise a golden that prints it would differ on
        // every run.
        report.SetVariable(QStringLiteral("Now"), QDateTime(QDate(2026, 5, 17), QTime(12, 30)));
        report.Prepare();
        EXPECT_TRUE(golden.Matches(Dump(report).toUtf8(), QStringLiteral("pages.txt")));
        // The dump takes each page as text and lets it go before the next one is drawn, so no more
        // than one page was alive at once, however long the report.
        EXPECT_EQ(report.PagesHeld(), 1);

        QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("report.pdf"));
        // The PDF is drawn in a pass of its own after the dump, so this also shows that a report
        // can be put out a second time.
        report.SaveToPdf(pdf);
        EXPECT_TRUE(golden.Matches(PdfText(pdf), QStringLiteral("report.pdf.txt")));
        // Page pictures beside the test output, for a reader to look at.
        QProcess::execute(QStringLiteral("pdftoppm"),
                          {QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-png"), pdf,
                           QDir(golden.Folder()).filePath(QStringLiteral("report.pdf.actual"))});
    }
}

// The test framework allows only letters, digits and underscores in these names, which limits what
// a Case may be called.
INSTANTIATE_TEST_SUITE_P(Cases, ReportEngineGolden, ::testing::ValuesIn(kGoldenReports),
                         [](const auto& AInfo) { return std::string(AInfo.param.Case); });

TEST(ReportEngine, TheItemisedBillsTotalsAndVatAreThoseOfItsLinesButContent3)
{
    TRowSet spec;
    FillSpec(spec);
    double price = 0, priceXVat = 0;
    for (int row = 0; row < spec.RecordCount(); ++row) {
        // Summed here from the rows themselves: 2400 + 450 + 90 = 2940 with VAT and 2142.86 + 360
        // + 72 = 2574.86 without, so the VAT is 365.14. With the deposit of -500 the first total
        // would be 2440.
        if (spec.ValueInRow(row, spec.FieldIndex(QStringLiteral("Content"))).toInt() == 3)
            continue;
        price += spec.ValueInRow(row, spec.FieldIndex(QStringLiteral("Price"))).toDouble();
        priceXVat += spec.ValueInRow(row, spec.FieldIndex(QStringLiteral("PriceXVat"))).toDouble();
    }
    TReport report = GetVendrixReportModule().BillSpec();
    report.BindPipeline(QStringLiteral("dbplBillSpec"), &spec);
    report.SetFormatSettings(ReportSettings());
    const QString dump = Dump(report);
    // The quotation marks belong to the text searched for. The total must be the whole text of a
    // component, so its digits inside a longer number do not count.
    for (double total : {price, priceXVat, price - priceXVat})
        EXPECT_TRUE(
            dump.contains(QLatin1Char('"') + FormatReportNumber(kMoney, total, ReportSettings()) + QLatin1Char('"')))
            << total << "\n"
            << dump.toStdString();
    EXPECT_TRUE(dump.contains(QStringLiteral("\"Invoice specification\""))) << "no bill number: the plain title";
}

TEST(ReportEngine, Save2FileWritesThePdfTheFileSettingsName)
{
    TRowSet lines;
    FillLines(lines, 3, 3);
    TReport report(SalesLayout());
    report.BindPipeline(QStringLiteral("Lines"), &lines);
    // The file settings are shared by the whole process. Freeing them first makes the
    // missing-settings check hold whatever test ran before.
    FreeFileInfo();
    try {
        TReportBuilderComponent::Save2File(report);
        ADD_FAILURE() << "no file settings yet";
    } catch (const EOrvantaException& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("TReportBuilderComponent.Save2File: Needed global object not assigned!"));
    }
    QTemporaryDir folder;
    // Asking for the settings creates the object whose absence made Save2File raise just above;
    // Init then gives it the folder for the files.
    TFileInfo& info = GetFileInfo();
    info.Init(folder.path());
    EXPECT_EQ(info.DeviceType(), QStringLiteral("XLSReport"));
    EXPECT_EQ(TReportBuilderComponent::Save2File(report), folder.filePath(QStringLiteral("Report.xlsx")))
        << "the layout as a sheet, named Report without a mail subject";
    info.SetDeviceType(QStringLiteral("PDFFile"));
    EXPECT_EQ(info.DeviceType(), QStringLiteral("pdf"));
    EXPECT_EQ(TReportBuilderComponent::Save2File(report), folder.filePath(QStringLiteral("Report.pdf")));
    // The folder "out" does not exist yet, and nothing in the test makes it, so writing the file
    // has to create it.
    info.TextFileName = folder.filePath(QStringLiteral("out/sales.pdf"));
    const QString file = TReportBuilderComponent::Save2File(report);
    EXPECT_EQ(file, folder.filePath(QStringLiteral("out/sales.pdf")));
    EXPECT_TRUE(PdfText(file).contains("Department total"));
    // A typed file name counts for one output only and is cleared by it. That is why the loop
    // below sets the name again on each round.
    EXPECT_TRUE(info.TextFileName.isEmpty());

    // A file that cannot be made (its folder is a file) is told in the user's
    // language and ends the output.
    QFile blocker(folder.filePath(QStringLiteral("blocker")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    TRecordingPrompter prompter;
    TDialog::SetPrompter(&prompter);
    QTranslator norwegian;
    ASSERT_TRUE(norwegian.load(QStringLiteral(":/i18n/vendrix_no.qm")));
    // The first round runs without a translator, the second with the Norwegian one, installed only
    // around the call. The message must therefore be put into words while Save2File runs, not when
    // it is read here.
    for (QTranslator* language : {static_cast<QTranslator*>(nullptr), &norwegian}) {
        if (language)
            QCoreApplication::installTranslator(language);
        info.TextFileName = folder.filePath(QStringLiteral("blocker/sales.pdf"));
        EXPECT_TRUE(TReportBuilderComponent::Save2File(report).isEmpty());
        if (language)
            QCoreApplication::removeTranslator(language);
    }
    // The prompter is a local object and is taken out before its messages are compared, since an
    // assertion failing below leaves the test at once.
    TDialog::SetPrompter(nullptr);
    // Each message is the user's language's, and the cause follows it.
    const QStringList told{QStringLiteral("Error creating Report. The selected file is probably already open!\r\n"
                                          "Please try again with a new file name.\r\n"),
                           QStringLiteral("Feil ved oppretting av rapporten. Den valgte filen er sannsynligvis "
                                          "allerede åpen!\r\nPrøv igjen med et nytt filnavn.\r\n")};
    ASSERT_EQ(prompter.Messages.size(), told.size());
    for (qsizetype i = 0; i < told.size(); ++i) {
        EXPECT_TRUE(prompter.Messages[i].startsWith(told[i])) << prompter.Messages[i].toStdString();
        // The fixed text ends with a line break and the reason follows it, so a message no longer
        // than the fixed text would have lost the reason.
        EXPECT_GT(prompter.Messages[i].size(), told[i].size()) << "the cause is told";
    }
    EXPECT_EQ(prompter.Types, (QList<TMsgDlgType>{mtError, mtError}));
    FreeFileInfo();
}

// The typed name's extension chooses the writer whatever the device: a sheet
// device does not put XLSX under a ".pdf" name; a name without an extension gets
// the device's; an extension no writer makes is refused, told and writes nothing.
TEST(ReportFileNames, TheTypedExtensionChoosesTheWriterOrTheNameIsRefused)
{
    TRowSet lines;
    FillLines(lines, 3, 3);
    TReport report(SalesLayout());
    report.BindPipeline(QStringLiteral("Lines"), &lines);
    QTemporaryDir folder;
    TFileInfo& info = GetFileInfo();
    info.Init(folder.path());
    TRecordingPrompter prompter;
    TDialog::SetPrompter(&prompter);
    // Reads the first 64 bytes, enough to tell the formats apart: a PDF starts with %PDF, an XLSX
    // file is a zip archive and starts with PK.
    const auto starts = [](const QString& AFile) {
        QFile file(AFile);
        return file.open(QIODevice::ReadOnly) ? file.read(64) : QByteArray();
    };
    struct TCase {
        const char* Device;
        const char* Typed;
        const char* Written; // empty: refused
        QByteArray Start;
    };
    // Three rules show in the table. A known extension beats the device and keeps its case, as
    // with journal.PDF. The name journal.xls is written as journal.xlsx. Without an extension
    // XLSReport adds .xlsx and PDFFile adds .pdf.
    for (const TCase& c :
         {TCase{"XLSReport", "journal.pdf", "journal.pdf", "%PDF"},
          TCase{"XLSReport", "journal.PDF", "journal.PDF", "%PDF"},
          TCase{"XLSReport", "journal.htm", "journal.htm", "<!DOCTYPE html>"},
          TCase{"PDFFile", "journal.xlsx", "journal.xlsx", "PK"}, TCase{"PDFFile", "journal.xls", "journal.xlsx", "PK"},
          TCase{"XLSReport", "journal.csv", "journal.csv", ""}, TCase{"XLSReport", "journal", "journal.xlsx", "PK"},
          TCase{"PDFFile", "journal", "journal.pdf", "%PDF"}, TCase{"XLSReport", "journal.doc", "", ""},
          TCase{"PDFFile", "journal.txt", "", ""}}) {
        SCOPED_TRACE(std::string(c.Device) + " " + c.Typed);
        // The checks below count the messages of one case, so those of the case before must go
        // first.
        prompter.Messages.clear();
        info.SetDeviceType(QLatin1String(c.Device));
        info.TextFileName = folder.filePath(QLatin1String(c.Typed));
        const QString file = TReportBuilderComponent::Save2File(report);
        EXPECT_TRUE(info.TextFileName.isEmpty());
        if (*c.Written == 0) {
            EXPECT_TRUE(file.isEmpty());
            EXPECT_FALSE(QFile::exists(folder.filePath(QLatin1String(c.Typed))));
            ASSERT_EQ(prompter.Messages.size(), 1);
            // The refusal has to name the extension that was typed, "doc" or "txt", so that the
            // user can see what was wrong with the name.
            EXPECT_TRUE(prompter.Messages.first().contains(QFileInfo(QLatin1String(c.Typed)).suffix()))
                << prompter.Messages.first().toStdString();
            continue;
        }
        EXPECT_EQ(file, folder.filePath(QLatin1String(c.Written)));
        EXPECT_TRUE(prompter.Messages.isEmpty());
        const QByteArray start = starts(file);
        // CSV is plain text without a mark of its own at the start, so that case can only check
        // that the content is neither a PDF nor a zip archive.
        if (!c.Start.isEmpty())
            EXPECT_TRUE(start.startsWith(c.Start)) << start.toStdString();
        else
            EXPECT_FALSE(start.startsWith("%PDF") || start.startsWith("PK")) << start.toStdString();
        // Several cases write the same name, journal.xlsx for one. A file left behind could pass
        // for the output of a later case that wrote nothing.
        QFile::remove(file);
    }
    TDialog::SetPrompter(nullptr);
    FreeFileInfo();
}

TEST(ReportEngine, ABuiltInLayoutPrintsItsTextsInTheUsersLanguage)
{
    QTranslator norwegian;
    ASSERT_TRUE(norwegian.load(QStringLiteral(":/i18n/vendrix_no.qm")));
    // The translator is in only while the layout is built and is gone before anything prints.
    // Norwegian text in the dump therefore shows that the texts are translated when the layout is
    // made and stay so.
    QCoreApplication::installTranslator(&norwegian);
    TReportLayout layout;
    ASSERT_TRUE(BuiltInReportLayout(QStringLiteral("pprBillSpec"), layout));
    QCoreApplication::removeTranslator(&norwegian);
    TRowSet spec;
    FillSpec(spec);
    TReport report = GetVendrixReportModule().BillSpec();
    // Replaces the layout the module's report came with, which was taken after the translator was
    // removed.
    report.SetLayout(layout);
    report.BindPipeline(QStringLiteral("dbplBillSpec"), &spec);
    report.SetVariable(QStringLiteral("Bill"), 7);
    const QString dump = Dump(report);
    for (const char* text : {"Fakturaspesifikasjon for kvittering nr. 7", "1 av 1", "Sum mva:", "Pris m/mva"})
        EXPECT_TRUE(dump.contains(QLatin1String(text))) << text << "\n" << dump.toStdString();
}

TEST(ReportEngine, TheItemisedBillPrintsInTheLanguageSwitchedToBetweenTwoUses)
{
    // A switch runs the text-reload handlers after the new translator is in.
    const auto switchTo = [](QTranslator* ATranslator, QTranslator* AOld) {
        if (AOld)
            QCoreApplication::removeTranslator(AOld);
        if (ATranslator)
            QCoreApplication::installTranslator(ATranslator);
        // Must come last: the handlers fetch their texts anew, and run any earlier they would
        // fetch them in the old language.
        TRessourceHandlerList::Shared().ChangeLanguage();
    };
    QTranslator norwegian;
    ASSERT_TRUE(norwegian.load(QStringLiteral(":/i18n/vendrix_no.qm")));
    TRowSet spec;
    FillSpec(spec);
    // Each use takes the module's report as it is then.
    const auto use = [&] {
        // The report is taken into a local copy on every use, so the binding and the variable are
        // set on that copy.
        TReport bill = GetVendrixReportModule().BillSpec();
        bill.BindPipeline(QStringLiteral("dbplBillSpec"), &spec);
        bill.SetVariable(QStringLiteral("Bill"), 7);
        return Dump(bill);
    };
    const QString english = use();
    EXPECT_TRUE(english.contains(QStringLiteral("Invoice specification of Bill No 7"))) << english.toStdString();
    switchTo(&norwegian, nullptr);
    const QString norsk = use();
    switchTo(nullptr, &norwegian);
    EXPECT_TRUE(norsk.contains(QStringLiteral("Fakturaspesifikasjon for kvittering nr. 7"))) << norsk.toStdString();
    EXPECT_TRUE(norsk.contains(QStringLiteral("Sum mva:")));
    // Compares the whole dump, so one text left in Norwegian after switching back would fail it.
    EXPECT_EQ(use(), english) << "back in English";
}

TEST(ReportEngine, AnyPageOnDemandIsThatPageOfTheWholeRunAndThePageListReplaysIt)
{
    TRowSet lines;
    FillLines(lines, 60, 7);
    TReport report(SalesLayout(150));
    report.BindPipeline(QStringLiteral("Lines"), &lines);
    // More than three pages are needed so that the last page, page 1 and page 3 asked for below
    // are three different ones.
    ASSERT_GT(report.Prepare(), 3);
    std::vector<QString> pages;
    report.RenderAll([&](const TReportPage& APage) { pages.push_back(DumpReportPage(APage)); });
    ASSERT_EQ(int(pages.size()), report.PageCount());
    // The last page is asked for first and page 1 after it. A page on demand may therefore not
    // depend on the one drawn before it, as it would if groups, sums or the place in the rows were
    // simply carried on.
    for (int n : {report.PageCount(), 1, 3})
        EXPECT_EQ(DumpReportPage(report.RenderPage(n)), pages[size_t(n - 1)]) << "page " << n;
    EXPECT_THROW(report.RenderPage(report.PageCount() + 1), EOrvantaException);

    // The list goes to bytes and back before it is compared, so the pages are checked as they
    // would be read from storage.
    const TReportPageList archived = TReportPageList::FromBlob(report.PageList().ToBlob());
    ASSERT_EQ(archived.Count(), report.PageCount());
    for (int i = 0; i < archived.Count(); ++i)
        EXPECT_EQ(DumpReportPage(archived.Page(i)), pages[size_t(i)]);
    // Replayed on a picture the page shows ink.
    QImage picture(210, 297, QImage::Format_RGB32);
    // 1000 dots per metre is one pixel per millimetre, so the picture of 210 by 297 pixels stands
    // for an A4 page.
    picture.setDotsPerMeterX(1000);
    picture.setDotsPerMeterY(1000);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    // Pages of the list count from 0, while RenderPage above counts from 1: this is the page
    // RenderPage(1) gives.
    archived.Replay(0, painter);
    // Painting has to be ended before the picture is compared, as the painter is still at work on
    // it until then.
    painter.end();
    EXPECT_NE(picture, [&] {
        QImage blank(picture.size(), picture.format());
        blank.fill(Qt::white);
        return blank;
    }());
    EXPECT_THROW(TReportPageList::FromBlob(QByteArrayLiteral("VXPL\x09garbage")), EOrvantaException);
}

TEST(ReportEngine, APageHeaderOrFooterWhoseExpressionSaysNoIsLeftOffThatPage)
{
    struct Case {
        const char* Why;
        QString Header, Footer;
        bool LaterHeaders, Footers;
    };
    const Case cases[] = {
        {"always", QString(), QString(), true, true},
        {"header on the first page only", QStringLiteral("Page = 1"), QString(), false, true},
        {"no footer", QString(), QStringLiteral("1 = 0"), true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Why);
        TRowSet lines;
        FillLines(lines, 60, 60);
        TReportLayout layout = SalesLayout(150);
        layout.Bands.push_back(
            Band(TBandKind::PageFooter, 6, {Text(QStringLiteral("lblFoot"), 0, 60, QStringLiteral("Page end"))}));
        // The expressions go to the bands by kind, so the header that SalesLayout brings is
        // covered too. An empty expression leaves the band visible on every page.
        for (TReportBand& band : layout.Bands) {
            if (band.Kind == TBandKind::PageHeader)
                band.Visible = c.Header;
            if (band.Kind == TBandKind::PageFooter)
                band.Visible = c.Footer;
        }
        TReport report(layout);
        report.BindPipeline(QStringLiteral("Lines"), &lines);
        // With a single page "header on the first page only" could not be told from "always".
        ASSERT_GE(report.Prepare(), 2);
        std::vector<QString> pages;
        report.RenderAll([&](const TReportPage& APage) { pages.push_back(DumpReportPage(APage)); });
        for (size_t i = 0; i < pages.size(); ++i) {
            // Page 1 has its header in every case. With "Page = 1" the expression is true there
            // and false from page 2 on, so it has to be worked out anew for each page.
            EXPECT_EQ(pages[i].contains(QStringLiteral("Sales by department")), i == 0 || c.LaterHeaders)
                << "page " << i + 1;
            EXPECT_EQ(pages[i].contains(QStringLiteral("Page end")), c.Footers) << "page " << i + 1;
        }
    }
}

// The text of a PDF held in memory.
QString PdfBytesText(const QByteArray& APdf)
{
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("out.pdf")));
    // The failure comes back as the text, so the comparison in the calling test fails and shows
    // the reason.
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("cannot write %1").arg(file.fileName());
    file.write(APdf);
    // Closing writes out what is still buffered; the file is read by its name right after.
    file.close();
    return QString::fromUtf8(PdfText(file.fileName()));
}

// Each output, whether page list, file or print job, is brought down to text, so that one set of
// checks serves them all.
struct TWholeOutput {
    const char* Name;
    std::function<QString(TReport&)> Text;
};

TEST(ReportEngine, EveryWholeReportOutputCountsThePagesOfTheRowsAsTheyAreNowOrGivesTheKeptOnes)
{
    const TWholeOutput outputs[] = {
        {"page list",
         [](TReport& AReport) {
             const TReportPageList list = AReport.PageList();
             QString out;
             for (int i = 0; i < list.Count(); ++i)
                 out += DumpReportPage(list.Page(i));
             return out;
         }},
        {"pages", [](TReport& AReport) { return Dump(AReport); }},
        {"PDF", [](TReport& AReport) { return PdfBytesText(AReport.ToPdf()); }},
        {"PDF file",
         [](TReport& AReport) {
             QTemporaryDir folder;
             const QString file = folder.filePath(QStringLiteral("report.pdf"));
             AReport.SaveToPdf(file);
             return QString::fromUtf8(PdfText(file));
         }},
        {"printer",
         [](TReport& AReport) {
             TRecordingPrintSpooler spooler({QStringLiteral("Office")});
             // Without a tray function the whole report is expected as one job, whose data then
             // holds every page.
             if (!PrintReport(AReport, QStringLiteral("Office"), 1, nullptr) || spooler.Jobs.size() != 1)
                 return QStringLiteral("not printed");
             return PdfBytesText(spooler.Jobs[0].Data);
         }},
    };
    // The pages of ARows counted by a report of their own.
    const auto pagesOf = [](TRowSet& ARows) {
        // The expected count comes from a new report over the same rows. Asking the report under
        // test would prepare it and could hide a count it had failed to renew.
        TReport fresh(SalesLayout(120));
        fresh.BindPipeline(QStringLiteral("Lines"), &ARows);
        return fresh.Prepare();
    };
    for (const TWholeOutput& o : outputs) {
        SCOPED_TRACE(o.Name);
        TRowSet lines;
        FillLines(lines, 20, 8);
        TReport report(SalesLayout(120));
        report.BindPipeline(QStringLiteral("Lines"), &lines);
        const int before = pagesOf(lines);
        const QString first = o.Text(report);
        // Both markers take the same number, as in "Page 2 of 2" for two pages. That text is found
        // only if the last page exists and the total printed on it is right.
        EXPECT_TRUE(first.contains(QStringLiteral("Page %1 of %1").arg(before))) << first.toStdString();
        // Rows added to the bound dataset after the first output.
        for (int i = 0; i < 40; ++i)
            lines.LoadRow({QStringLiteral("Dept 9"), QStringLiteral("Late %1").arg(i), 10.0, QDate(2026, 6, 1)});
        const int after = pagesOf(lines);
        // The 40 new rows must add pages, or a report still holding the old count would pass the
        // next check.
        ASSERT_GT(after, before);
        const QString second = o.Text(report);
        EXPECT_TRUE(second.contains(QStringLiteral("Page %1 of %1").arg(after))) << second.toStdString();
        EXPECT_TRUE(second.contains(QStringLiteral("Late 39")));
        // One pass's pages kept: every output gives them as they were drawn,
        // whatever rows came after.
        report.KeepPages(report.PageList());
        for (int i = 0; i < 40; ++i)
            lines.LoadRow({QStringLiteral("Dept 9"), QStringLiteral("Later %1").arg(i), 10.0, QDate(2026, 6, 1)});
        EXPECT_EQ(report.Prepare(), after);
        EXPECT_EQ(o.Text(report).toStdString(), second.toStdString());
    }
}

TEST(ReportEngine, PagesHeldCountsThePagesAliveAtOnce)
{
    TRowSet lines;
    FillLines(lines, 60, 7);
    TReport report(SalesLayout(150));
    report.BindPipeline(QStringLiteral("Lines"), &lines);
    const int pages = report.Prepare();
    // With more than three pages the expected figures 1, 2 and all pages cannot be mistaken for
    // one another.
    ASSERT_GT(pages, 3);
    struct TCase {
        const char* Name;
        std::function<void()> Pass;
        int Held;
    };
    // Both are declared outside the passes so that what a pass stores in them outlives it.
    std::optional<TReportPage> kept;
    std::optional<TReportPageList> list;
    // In the second case the copy of page 1 is still alive while page 2 is drawn, which makes two.
    // Storing page 2 lets page 1 go, so it never comes to three. The PDF after the page list shows
    // that the figure is counted for each pass anew.
    const TCase cases[] = {
        {"each page let go", [&] { report.RenderAll([](const TReportPage&) {}); }, 1},
        {"the last page kept", [&] { report.RenderAll([&](const TReportPage& APage) { kept = APage; }); }, 2},
        {"a page list keeps every page", [&] { list = report.PageList(); }, pages},
        {"a PDF", [&] { report.ToPdf(); }, 1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // What an earlier case kept is let go first, so that each pass starts with no page alive.
        kept.reset();
        list.reset();
        c.Pass();
        EXPECT_EQ(report.PagesHeld(), c.Held);
    }
}

TEST(ReportEngine, ALayoutGoesThroughItsBlobUnchangedAndANewerOrDamagedOneIsRefused)
{
    TReportLayout layout = SalesLayout();
    layout.Landscape = true;
    layout.Bands[2].Components[0].Font = TReportFont{QStringLiteral("Liberation Serif"), 10, true, true};
    TReportBand summarySub = Band(TBandKind::SubReport, 0, {});
    summarySub.InSummary = true;
    // The nested layout is a whole layout of its own, so the blob has to carry layouts within
    // layouts.
    summarySub.SubReport = std::make_shared<TReportLayout>(SalesLayout());
    layout.Bands.push_back(summarySub);
    const QByteArray blob = layout.ToBlob();
    EXPECT_TRUE(blob.startsWith("VXRL\x01"));
    EXPECT_EQ(TReportLayout::FromBlob(blob).ToJson(), layout.ToJson());
    EXPECT_TRUE(TReportLayout::FromBlob(blob).Bands.back().InSummary);

    QByteArray newer = blob;
    // The blob starts with four letters and then the version byte, at index 4. Only that byte
    // changes, so the refusal is due to the version and not to the contents.
    newer[4] = 2;
    EXPECT_THROW(TReportLayout::FromBlob(newer), EOrvantaException);
    // The first 12 bytes keep a valid start and version but cut the contents short, which must
    // raise and not give a part of a layout.
    EXPECT_THROW(TReportLayout::FromBlob(blob.left(12)), EOrvantaException);
    // A font that names no family keeps the default one.
    const TReportLayout sized = TReportLayout::FromJsonText(
        "{\"version\": 1, \"bands\": [{\"kind\": \"detail\", \"height\": 5, \"components\": [{\"kind\": "
        "\"label\", \"name\": \"lblBig\", \"rect\": [0, 0, 40, 6], \"font\": {\"size\": 12}}]}]}");
    EXPECT_EQ(sized.Bands.at(0).Components.at(0).Font.Family, QStringLiteral("Arial"));
    EXPECT_EQ(sized.Bands.at(0).Components.at(0).Font.Size, 12);
    // Plain JSON text has a version of its own, and a newer one is refused there just as in the
    // blob. A kind of band that is not known raises too, so no band is dropped unseen.
    EXPECT_THROW(TReportLayout::FromJsonText("{\"version\": 2, \"bands\": []}"), EOrvantaException);
    EXPECT_THROW(TReportLayout::FromJsonText("{\"version\": 1, \"bands\": [{\"kind\": \"nonsense\"}]}"),
                 EOrvantaException);
}

TEST(ReportEngine, AnUnboundPipelineAnUnknownFieldOrHookFailsTheRun)
{
    TRowSet lines;
    FillLines(lines, 2, 2);
    // In all three parts the report is made and bound without complaint and the error comes from
    // Prepare. A form that changes a layout learns of a wrong name only when the report runs.
    TReport unbound(SalesLayout());
    EXPECT_THROW(unbound.Prepare(), EOrvantaException);

    TReportLayout layout = SalesLayout();
    layout.Bands[2].Components[0].Field = QStringLiteral("Nope");
    TReport unknown(layout);
    unknown.BindPipeline(QStringLiteral("Lines"), &lines);
    EXPECT_THROW(unknown.Prepare(), EOrvantaException);

    layout = SalesLayout();
    layout.Bands[2].Components[0].OnGetText = QStringLiteral("Missing");
    TReport hookless(layout);
    hookless.BindPipeline(QStringLiteral("Lines"), &lines);
    EXPECT_THROW(hookless.Prepare(), EOrvantaException);
}

struct TNumberCase {
    const char* Format;
    double Value;
    const char* Expected;
};

TEST(ReportEngineFormats, NumbersShowByTheirSectionsWithTheReportsSeparators)
{
    // Sections go by positive, negative and zero, and the sign chooses before rounding: -0.4 takes
    // the second section and gives " -0", with the blank the section starts with. With one
    // section, -0.001 rounds to 0,00 and loses its minus. Without a third section zero takes the
    // first, and a negative section supplies its own sign, as in (2,00).
    const TNumberCase cases[] = {
        {"#,###,##0.00; -#,###,##0.00", 1234567.891, "1.234.567,89"},
        {"#,###,##0.00; -#,###,##0.00", -1234.5, " -1.234,50"},
        {"#,###,##0.00; -#,###,##0.00", 0, "0,00"},
        {"#,###,##0; -#,###,##0", 25, "25"},
        {"#,###,##0; -#,###,##0", -0.4, " -0"},
        {"0.00", -0.001, "0,00"},
        {"0.##", 2.5, "2,5"},
        {"0.##", 2, "2"},
        {"000", 7, "007"},
        {"#.00", 0.5, ",50"},
        {"0 pcs", 3, "3 pcs"},
        {"0.00;(0.00);nil", 0, "nil"},
        {"0.00;(0.00);nil", -2, "(2,00)"},
    };
    for (const TNumberCase& c : cases)
        EXPECT_EQ(FormatReportNumber(QLatin1String(c.Format), c.Value, ReportSettings()), QLatin1String(c.Expected))
            << c.Format << " " << c.Value;
    // Zero prints nothing when asked to be blank, and a null value prints nothing even when not
    // asked.
    EXPECT_EQ(FormatReportValue(0.0, QStringLiteral("0.00"), true, ReportSettings()), QString());
    EXPECT_EQ(FormatReportValue(QVariant(), QStringLiteral("0.00"), false, ReportSettings()), QString());
    EXPECT_EQ(FormatReportValue(QDate(2026, 3, 9), QString(), false, ReportSettings()), QStringLiteral("09.03.2026"));
    // "mm" means the month after "dd" but minutes after "hh": the same letters give 03 and then
    // 05.
    EXPECT_EQ(FormatReportDate(QStringLiteral("dd.mm.yyyy hh:mm"), QDateTime(QDate(2026, 3, 9), QTime(7, 5))),
              QStringLiteral("09.03.2026 07:05"));
    EXPECT_EQ(FormatReportDate(QStringLiteral("ddd d mmm yy"), QDateTime(QDate(2026, 3, 9), QTime())),
              QStringLiteral("Mon 9 Mar 26"));
    EXPECT_EQ(
        FormatReportDate(QStringLiteral("ddddd hh:nn"), QDateTime(QDate(2026, 3, 9), QTime(7, 5)), ReportSettings()),
        QStringLiteral("09.03.2026 07:05"))
        << "ddddd: the report's short date";
    // A text that holds a date and time is read as one when the format is a date format, so it
    // prints like a real date value.
    EXPECT_EQ(
        FormatReportValue(QStringLiteral("2026-03-09 07:05:00"), QStringLiteral("ddddd"), false, ReportSettings()),
        QStringLiteral("09.03.2026"));
}

TEST(ReportFormExcelNumbers, DisplayFormatsBecomeTheSheetsNumberFormats)
{
    // Digit groups shrink to the sheet's usual form, and plain words are put in quotes so that the
    // sheet does not read their letters as codes. An empty last section is dropped. An empty
    // middle one becomes the first with a minus, so "0.00;;-" gives "0.00;-0.00;-"; a sheet would
    // show nothing for a negative number there.
    const struct Case {
        const char* Format;
        const char* Number;
    } numbers[] = {
        {"###,##0.00", "#,##0.00"},
        {"#,###,##0.00; -#,###,##0.00", "#,##0.00; -#,##0.00"},
        {"#0.00;-#0.00", "0.00;-0.00"},
        {"#0.00;-#0.00;", "0.00;-0.00"},
        {"#,###,### pcs", "#,###\" pcs\""},
        {"0 pcs", "0\" pcs\""},
        {"0.##", "0.##"},
        {"000", "000"},
        {"#.00", "#.00"},
        {"0.00;;-", "0.00;-0.00;-"},
        {"", ""},
    };
    for (const Case& c : numbers)
        EXPECT_EQ(SheetNumberFormat(QLatin1String(c.Format)), QLatin1String(c.Number)) << c.Format;
    // Minutes written "nn" become "mm", which a sheet reads as minutes after "hh". An empty format
    // and "ddddd" both take the short date, whose capital MM turns to small letters and whose
    // single quotes turn to double ones.
    const struct DateCase {
        const char* Format;
        const char* ShortDate;
        const char* Sheet;
    } dates[] = {
        {"dd.mm.yyyy", "dd.MM.yyyy", "dd.mm.yyyy"},
        {"dd-mm-yyyy hh:nn", "dd.MM.yyyy", "dd-mm-yyyy hh:mm"},
        {"dd.mm.yy hh:nn:ss", "dd.MM.yyyy", "dd.mm.yy hh:mm:ss"},
        {"ddddd hh:nn", "dd.MM.yyyy", "dd.mm.yyyy hh:mm"},
        {"", "yyyy-MM-dd", "yyyy-mm-dd"},
        {"", "d 'de' MMMM yyyy", "d \"de\" mmmm yyyy"},
        {"ddd d mmm yy", "dd.MM.yyyy", "ddd d mmm yy"},
    };
    for (const DateCase& c : dates) {
        // Each case starts from new settings and changes the short date alone, so no case sees the
        // date form of the one before.
        TFormatSettings settings = ReportSettings();
        settings.ShortDateFormat = QLatin1String(c.ShortDate);
        EXPECT_EQ(SheetDateFormat(QLatin1String(c.Format), settings), QLatin1String(c.Sheet)) << c.Format;
    }
}

} // namespace
