// The functions stored layouts call, through a layout as a layout calls them:
// due dates past the weekend, the Luhn check digit, sums, counts and joined texts
// over a pipeline, a detail band that calls one on its own pipeline, and errors.

#include "ReportEngineFixture.h"

#include "reports/engine/ReportExpression.h"
#include "reports/engine/ReportFunctions.h"

#include <gtest/gtest.h>

using namespace vendrix;
using namespace vendrix::test;

namespace {

// Evaluates AExpression as a report's expression over ARows bound as "Lines".
class TCall : public IReportContext {
public:
    // The row set is borrowed and must outlive this object; rows loaded into it later are seen by
    // the next call. Without one, "Lines" resolves to null and a field gives an empty QVariant.
    explicit TCall(TDataSet* ARows = nullptr) : FRows(ARows) {}
    QVariant operator()(const QString& AExpression) { return TReportExpression::Parse(AExpression)->Evaluate(*this); }
    bool Variable(const QString&, QVariant&) override { return false; }
    TDataSet* PipelineDataSet(const QString& AName) override
    {
        return AName.compare(QLatin1String("Lines"), Qt::CaseInsensitive) == 0 ? FRows : nullptr;
    }
    // The pipeline name is ignored: a field is read from the current row of FRows whichever name
    // comes with it.
    QVariant FieldValue(const QString&, const QString& AField) override
    {
        return FRows ? FRows->FieldByName(AField) : QVariant();
    }

private:
    TDataSet* FRows;
};

TEST(ReportEngineFunctions, TheEightAreRegisteredUnderTheirNamesAndSignatures)
{
    const QStringList names = ReportFunctionNames();
    for (const char* name : {"CommaStr", "Forfaldsdato", "ForfaldsdatoStr", "Summering", "SummeringWithOption",
                             "TotalAntal", "TotalStatus", "Modulus10"})
        EXPECT_TRUE(names.contains(QLatin1String(name))) << name;
    // Asked in lower case and answered in the declared spelling, so the lookup must not depend on
    // case.
    EXPECT_EQ(ReportFunctionSignature(QStringLiteral("summeringwithoption")),
              QStringLiteral("Function SummeringWithOption(Pipeline : TppDBPipeline; const S, N : string; const V : "
                             "Variant): Double;"));
}

TEST(ReportEngineFunctions, DueDatesSkipTheWeekendAndKeepTheTime)
{
    // The days are calendar days, and only the result is moved off a weekend, always forward.
    // Monday - 1 is the case that shows it: counting working days would give Friday the 15th,
    // while here Sunday the 17th becomes Monday the 18th.
    struct TCase {
        QDate From;
        int Days;
        QDate Due;
    } const cases[] = {
        {QDate(2026, 5, 15), 1, QDate(2026, 5, 18)},  // Friday + 1: Saturday -> Monday
        {QDate(2026, 5, 14), 2, QDate(2026, 5, 18)},  // Thursday + 2
        {QDate(2026, 5, 13), 0, QDate(2026, 5, 13)},  // Wednesday + 0
        {QDate(2026, 5, 16), 1, QDate(2026, 5, 18)},  // Saturday + 1: Sunday -> Monday
        {QDate(2026, 5, 18), -1, QDate(2026, 5, 18)}, // Monday - 1: Sunday -> Monday
    };
    for (const TCase& c : cases) {
        const QDateTime due = Forfaldsdato(QDateTime(c.From, QTime(14, 15)), c.Days);
        EXPECT_EQ(due, QDateTime(c.Due, QTime(14, 15))) << c.From.toString(Qt::ISODate).toStdString();
    }
    // Called wrongly, a function gives its neutral value.
    TCall call;
    // An empty QVariant also converts to 0 or to an empty string, so these checks accept either
    // form of neutral value.
    EXPECT_EQ(call(QStringLiteral("Forfaldsdato(1)")).toInt(), 0);
    EXPECT_EQ(call(QStringLiteral("ForfaldsdatoStr()")).toString(), QString());
    EXPECT_EQ(call(QStringLiteral("Modulus10()")).toString(), QString());
}

TEST(ReportEngineFunctions, Modulus10AppendsTheLuhnCheckDigit)
{
    // From the right, every second digit is doubled, starting with the last, and 9 is taken off
    // results above 9. For "18" that is 16 - 9 = 7, plus 1 makes 8, so the check digit is 2. A
    // letter counts as zero but keeps its place: "1a2" gives 4 + 0 + 2 = 6 and so 4, where "12"
    // would give 5. Empty input sums to 0 and yields "0".
    const std::pair<const char*, const char*> cases[] = {
        {"123", "1230"}, {"18", "182"}, {"7992739871", "79927398713"}, {"", "0"}, {"1a2", "1a24"}, {"0", "00"},
    };
    TCall call;
    for (const auto& [in, out] : cases) {
        EXPECT_EQ(Modulus10(QLatin1String(in)), QLatin1String(out)) << in;
        EXPECT_EQ(call(QStringLiteral("Modulus10('%1')").arg(QLatin1String(in))).toString(), QLatin1String(out));
    }
}

TEST(ReportEngineFunctions, PipelineFunctionsCountAndSumWithoutMovingTheCursor)
{
    TRowSet lines;
    FillLines(lines, 5, 2);
    // Added after the rows are loaded and not filled afterwards, so no row holds 'OK' in it for
    // the TotalStatus check below.
    lines.AddField(TFieldDef{QStringLiteral("PladsStatus"), ftString, 10});
    // A row in the middle, so a function that leaves the cursor at either end is noticed.
    lines.SetRecNo(2);
    TCall call(&lines);
    EXPECT_EQ(call(QStringLiteral("TotalAntal(Lines, '')")).toInt(), 5);
    // 18517.5 - 10000 = 8517.5.
    EXPECT_DOUBLE_EQ(call(QStringLiteral("Summering(Lines, 'Amount')")).toDouble(),
                     1234.5 * 15 - 2 * 5000); // rows 1 and 4 are 5000 lower
    // Dept 2 holds rows 3 and 4: 3703.5 - 62 = 3641.5.
    EXPECT_DOUBLE_EQ(call(QStringLiteral("SummeringWithOption(Lines, 'Amount', 'Department', 'Dept 2')")).toDouble(),
                     1234.5 * 3 + 1234.5 * 4 - 5000);
    EXPECT_DOUBLE_EQ(call(QStringLiteral("SummeringWithOption(Lines, 'Amount', 'Department', 'None')")).toDouble(), 0);
    EXPECT_EQ(call(QStringLiteral("CommaStr(Lines, 'Department')")).toString(),
              QStringLiteral("Dept 1, Dept 1, Dept 2, Dept 2, Dept 3"));
    EXPECT_EQ(lines.RecNo(), 2) << "the cursor stays where the band had it";

    // Errors give the neutral value: an unknown field, no pipeline.
    EXPECT_EQ(call(QStringLiteral("CommaStr(Lines, 'Nope')")).toString(), QString());
    // The quotes make the first argument a text instead of a pipeline, which is the error tested
    // here.
    EXPECT_EQ(call(QStringLiteral("Summering('Lines', 'Amount')")).toDouble(), 0);
    EXPECT_EQ(call(QStringLiteral("TotalStatus(Lines, 'OK')")).toInt(), 0);

    TRowSet empty;
    empty.SetFields({TFieldDef{QStringLiteral("Text"), ftString, 10}});
    TCall none(&empty);
    EXPECT_EQ(none(QStringLiteral("CommaStr(Lines, 'Text')")).toString(), QString());
    // The same TCall now finds one row, and a single value must come out without a separator.
    empty.LoadRow({QStringLiteral("alone")});
    EXPECT_EQ(none(QStringLiteral("CommaStr(Lines, 'Text')")).toString(), QStringLiteral("alone"));
}

TEST(ReportEngineFunctions, ADetailBandCallingOneOnItsOwnPipelineKeepsPrintingItsRows)
{
    TRowSet lines;
    FillLines(lines, 4, 4);
    TReportLayout layout;
    layout.MainPipeline = QStringLiteral("Lines");
    // The count runs over the very rows the band is stepping through, and Text is read after it in
    // the same expression. A cursor left elsewhere would show at once as a wrong line text, or as
    // rows skipped.
    layout.Bands.push_back(
        Band(TBandKind::Detail, 5,
             {Data(QStringLiteral("txtText"), 0, 30, QStringLiteral("Text")),
              Expr(QStringLiteral("lblCount"), 40, 30, QStringLiteral("TotalAntal(Lines, '') + ' / ' + Text"))}));
    TReport report(layout);
    report.BindPipeline(QStringLiteral("Lines"), &lines);
    const QString dump = Dump(report);
    // The expected text includes the quotes the dump puts around an item, so the whole text has to
    // match and not just a part of it.
    for (int i = 1; i <= 4; ++i)
        EXPECT_TRUE(dump.contains(QStringLiteral("\"4 / Line %1\"").arg(i))) << dump.toStdString();
}

} // namespace
