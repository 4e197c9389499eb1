/*
 * Pins how loosely typed dates, times, years, amounts, numbers and names become exact values or
 * display text. The table-driven tests send typed text and a settings object through a TString
 * function and compare the result with the expected text, which is empty where the input has no
 * valid reading. Settings and the current date are passed in as arguments, so those cases do not
 * depend on the clock or the workstation. TCurrency counts ten-thousandths, so FromUnits(125000)
 * is 12.5.
 */
#include "core/StringFormat.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace vendrix {

namespace {

// The settings of the worked examples: "-" between date parts, day first.
TFormatSettings DashSettings()
{
    TFormatSettings fs;
    fs.DateSeparator = QLatin1Char('-');
    fs.ShortDateFormat = QStringLiteral("dd-MM-yyyy");
    fs.TimeSeparator = QLatin1Char(':');
    fs.DecimalSeparator = QLatin1Char(',');
    fs.ThousandSeparator = QLatin1Char('.');
    return fs;
}

// A fixed Friday in March 2024. Missing parts of a typed date are filled from it, so "5" becomes 5
// March 2024.
const QDate Today(2024, 3, 15);

} // namespace

TEST(StringFormat, QualifyDateCompletesTypedDatesAgainstTheSystemDate)
{
    struct Case {
        const char* typed;
        const char* expected;
    };
    // Bare digits are read by their count: up to two are a day, four are day and month, six add a
    // two-digit year and eight a full year. Eight digits may start with either end: "20241205" has
    // no month 24 when read day first, so it is year first. The year 24 becomes 2024 but 80
    // becomes 1980. Three or seven digits have no reading, and 31 February is refused rather than
    // moved into March.
    const Case cases[] = {
        {"5", "05-03-2024"},          {"31", "31-03-2024"},          {"0512", "05-12-2024"},
        {"051224", "05-12-2024"},     {"20241205", "05-12-2024"},    {"05122024", "05-12-2024"},
        {"05.12.2024", "05-12-2024"}, {"2024-12-05", "05-12-2024"},  {" 5-12 ", "05-12-2024"},
        {"5-12-24", "05-12-2024"},    {"5-12-80", "05-12-1980"},     {"32", ""},
        {"123", ""},                  {"0", ""},                     {"ab", ""},
        {"31022024", ""},             {"", ""},                      {"1234567", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TString::QualifyDate(Today, c.typed, QString(), DashSettings()), QString(c.expected)) << c.typed;

    // April has 30 days, so day 31 gives nothing instead of rolling over to 1 May.
    EXPECT_EQ(TString::QualifyDate(QDate(2024, 4, 10), "31", QString(), DashSettings()), QString());
    // A format given by the caller wins over ShortDateFormat in the settings.
    EXPECT_EQ(TString::QualifyDate(Today, "5", "yyyyMMdd", DashSettings()), QString("20240305"));
}

TEST(StringFormat, QualifyTimeCompletesToHoursAndMinutes)
{
    struct Case {
        const char* typed;
        const char* expected;
    };
    // One or two digits are an hour, and with three the first alone is the hour, so "930" is
    // 09:30. Point, comma and colon are accepted alike. Seconds may be typed but are cut off, not
    // rounded: 23:59:59 stays 23:59. Hour 24 is refused.
    const Case cases[] = {
        {"9", "09:00"},     {"930", "09:30"},  {"0930", "09:30"},  {"09.30", "09:30"}, {"09,30", "09:30"},
        {"9:30", "09:30"},  {"093015", "09:30"}, {"23:59:59", "23:59"}, {" 0 ", "00:00"}, {"24", ""},
        {"ab1", ""},        {"ab", "00:00"},   {"25:00", ""},      {"", ""},           {"1234567", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TString::QualifyTime(c.typed, DashSettings()), QString(c.expected)) << c.typed;

    // The settings decide only the separator that is written; a colon is still understood when
    // typing.
    TFormatSettings dotted = DashSettings();
    dotted.TimeSeparator = QLatin1Char('.');
    EXPECT_EQ(TString::QualifyTime("9:30", dotted), QString("09.30"));
}

TEST(StringFormat, CompletionLeavesTheProcessFormatsAlone)
{
    // This must be a copy. The later read binds a reference to the current formats, and two
    // references to the same object would compare equal even after a change.
    const TFormatSettings before = TFormatSettings::Current();
    // These calls pass no settings, and their input has seconds, a foreign separator or a short
    // year, the cases where changing the shared formats for a moment would be tempting.
    TString::QualifyTime("093015");
    TString::QualifyTime("09:30");
    TString::QualifyDate(Today, "05.12.24");
    const TFormatSettings& after = TFormatSettings::Current();
    EXPECT_EQ(after.LongTimeFormat, before.LongTimeFormat);
    EXPECT_EQ(after.ShortTimeFormat, before.ShortTimeFormat);
    EXPECT_EQ(after.ShortDateFormat, before.ShortDateFormat);
}

TEST(StringFormat, ToTimeAndToDateTimeGiveNothingForEmptyOrImpossibleInput)
{
    EXPECT_FALSE(TString::ToTime("", DashSettings()).isValid());
    EXPECT_FALSE(TString::ToTime("25:00", DashSettings()).isValid());
    // The seconds are dropped here as well, so the result agrees with what QualifyTime shows for
    // the same text.
    EXPECT_EQ(TString::ToTime("093015", DashSettings()), QTime(9, 30));

    EXPECT_FALSE(TString::ToDateTime("", DashSettings(), Today).isValid());
    // The blank divides the text into a date and a time, and each half is completed by its own
    // rules: "5" gives 5 March and "930" gives 09:30.
    EXPECT_EQ(TString::ToDateTime("5 930", DashSettings(), Today), QDateTime(QDate(2024, 3, 5), QTime(9, 30)));
    EXPECT_EQ(TString::QualifyDateTime("5 930", DashSettings(), Today), QString("05-03-2024 09:30"));
    // Without a typed time the text stays a plain date; no 00:00 is added.
    EXPECT_EQ(TString::QualifyDateTime("5", DashSettings(), Today), QString("05-03-2024"));
    EXPECT_FALSE(TString::ToDateTime("nonsense", DashSettings(), Today).isValid());
}

TEST(StringFormat, QualifyYearAndDatetime2Str)
{
    // Two-digit years turn at 50: 50 is 2050 while 51 is 1951. Zero, three digits and letters give
    // an empty text.
    const std::pair<const char*, const char*> years[] = {
        {"1999", "1999"}, {"51", "1951"}, {"50", "2050"}, {"1", "2001"}, {"0", ""}, {"100", ""}, {"x", ""}};
    for (const auto& [typed, expected] : years)
        EXPECT_EQ(TString::QualifyYear(typed), QString(expected)) << typed;

    // A time of exactly midnight counts as no time and is left out.
    EXPECT_EQ(TString::Datetime2Str(QDateTime(Today, QTime(0, 0)), DashSettings()), QString("15-03-2024"));
    // Milliseconds follow after a blank, filled to three digits, so 42 is written 042.
    EXPECT_EQ(TString::Datetime2Str(QDateTime(Today, QTime(9, 5, 7, 42)), DashSettings()),
              QString("15-03-2024 09:05:07 042"));
}

TEST(StringFormat, AmountsAreReadFromLooseText)
{
    const TFormatSettings comma = DashSettings();
    // Blanks and the trailing letters are skipped: 1234.50 times 10000 is 12345000 units.
    EXPECT_EQ(TString::ToCurrDef("1 234,50 kr", TCurrency::FromInt(0), comma), TCurrency::FromUnits(12345000));
    EXPECT_EQ(TString::ToCurrDef("abc", TCurrency::FromInt(7), comma), TCurrency::FromInt(7));
    EXPECT_EQ(TString::ToCurrDef("  ", TCurrency::FromInt(7), comma), TCurrency::FromInt(7));
    // Decimals beyond the fourth are rounded, not cut: -12.345678 is -123456.78 units and becomes
    // -123457.
    EXPECT_EQ(TString::ToCurrDef("-12,345678", TCurrency(), comma), TCurrency::FromUnits(-123457));

    // A point-decimal workstation still takes an amount typed the Danish way.
    TFormatSettings point = comma;
    point.DecimalSeparator = QLatin1Char('.');
    EXPECT_EQ(TString::ToCurr("12.5", point), TCurrency::FromUnits(125000));
    EXPECT_DOUBLE_EQ(TString::ToFloatDef("2,5", 9.0, comma), 2.5);
    // Plain numbers are read more strictly than amounts. With a decimal comma, "2.5" is not taken
    // as 2.5 or 25; the default comes back.
    EXPECT_DOUBLE_EQ(TString::ToFloatDef("2.5", 9.0, comma), 9.0);

    // The outputs start with recognisable values so that the blank text can be seen to leave both
    // untouched.
    TCurrency value = TCurrency::FromInt(99);
    QString code = "old";
    TString::ExtractCurrencyNumberAndCurrencyCode("  ", value, code, comma);
    EXPECT_EQ(value, TCurrency::FromInt(99));
    EXPECT_EQ(code, QString("old"));
    TString::ExtractCurrencyNumberAndCurrencyCode("1.250,00 DKK", value, code, comma);
    EXPECT_EQ(value, TCurrency::FromInt(1250));
    EXPECT_EQ(code, QString("DKK"));
    // A no-break space may group the digits, and blanks inside the code are removed.
    TString::ExtractCurrencyNumberAndCurrencyCode(QString("1\u00A0250,5 E U R"), value, code, comma);
    EXPECT_EQ(value, TCurrency::FromUnits(12505000));
    EXPECT_EQ(code, QString("EUR"));
    // The number has to come first. Otherwise the amount becomes zero and the whole text, without
    // its blanks, ends up in the code.
    TString::ExtractCurrencyNumberAndCurrencyCode("DKK 100", value, code, comma);
    EXPECT_EQ(value, TCurrency());
    EXPECT_EQ(code, QString("DKK100"));
}

TEST(StringFormat, ReservationNumbersAndPadding)
{
    EXPECT_EQ(TString::FormatCompleteNumber(123, 2, false, '/'), QString("000123/002"));
    // The four blanks are as wide as "/002", so numbers with and without a second part line up in
    // a column.
    EXPECT_EQ(TString::FormatCompleteNumber(123, 0, true, '/'), QString("000123    "));
    EXPECT_EQ(TString::FormatCompleteNumber(123, 0, false, '/'), QString("000123"));
    // The width is a minimum, so a longer number keeps its digits. A minus sign counts towards the
    // width: -5 in three places is "-05".
    EXPECT_EQ(TString::FormatNumber(1234567, 6), QString("1234567"));
    EXPECT_EQ(TString::FormatNumber(-5, 3), QString("-05"));

    struct Split {
        const char* text;
        int reference, guest;
        bool ok;
    };
    // A missing separator means second part 0 and is accepted. A part that cannot be read becomes
    // -1 and the call returns false, yet the other part is still delivered. The second part is cut
    // to three digits, so 12345 gives 123.
    const Split splits[] = {{"123/2", 123, 2, true}, {"123", 123, 0, true}, {"x/2", -1, 2, false},
                            {"123/", 123, -1, false}, {" 7 / 12345", 7, 123, true}};
    for (const Split& s : splits) {
        int reference = 0, guest = 0;
        EXPECT_EQ(TString::UnformatCompleteNumber(s.text, reference, guest), s.ok) << s.text;
        EXPECT_EQ(reference, s.reference) << s.text;
        EXPECT_EQ(guest, s.guest) << s.text;
    }

    // Too long a number loses its leading digits here, whereas LeftPadStr below keeps the left
    // end: "abcdef" becomes "abc".
    EXPECT_EQ(TString::LeadingZeros(3, 12345), QString("345"));
    EXPECT_EQ(TString::LeadingZeros(5, 42), QString("00042"));
    // A width of 20 is not honoured; the number comes back without padding.
    EXPECT_EQ(TString::LeadingZeros(20, 42), QString("42"));
    // Blanks inside the text turn into zeros along with the padding.
    EXPECT_EQ(TString::LeadingZeros(5, QString("1 2")), QString("00102"));
    EXPECT_EQ(TString::LeadingZeros(2, QString("abc")), QString("bc"));
    EXPECT_EQ(TString::LeftPadStr("abcdef", '0', 3), QString("abc"));
    EXPECT_EQ(TString::LeftPadStr("7", '0', 3), QString("007"));
    EXPECT_EQ(TString::StrToStringGrid("0"), QString());
    EXPECT_EQ(TString::StrToStringGrid("-1"), QString("1"));
    EXPECT_EQ(TString::QXIntToStrNoZero(0), QString());
}

TEST(StringFormat, PricesForScreensFollowTheLocaleAndForFilesNever)
{
    const TFormatSettings danish = DashSettings();
    EXPECT_EQ(TString::Decimals(0), QString());
    EXPECT_EQ(TString::Decimals(2), QString(".00"));
    EXPECT_EQ(TString::FormatPrice(2, TCurrency::FromUnits(12345678900), danish), QString("1.234.567,89"));
    // Halves are rounded away from zero: 1234.50 becomes 1235, and -0.125 in the next case becomes
    // -0.13.
    EXPECT_EQ(TString::FormatPrice(0, TCurrency::FromUnits(12345000), danish), QString("1.235"));
    EXPECT_EQ(TString::FormatPrice(2, TCurrency::FromUnits(-1250), danish), QString("-0,13"));
    // -0.004 rounds to zero, and the minus sign must go with it.
    EXPECT_EQ(TString::FormatPrice(2, TCurrency::FromUnits(-40), danish), QString("0,00"));
    EXPECT_EQ(TString::FormatPrice(6, TCurrency::FromUnits(15), danish), QString("0,001500"));

    // Files and web services read "." and no grouping, whatever the workstation uses.
    EXPECT_EQ(TString::FormatPriceSOAP(0, TCurrency::FromInt(1234)), QString("1234"));
    EXPECT_EQ(TString::FormatPriceSOAP(2, TCurrency::FromUnits(12345000)), QString("1234.50"));
    EXPECT_EQ(TString::FormatPriceSOAP(2, TCurrency::FromUnits(-12345678900)), QString("-1234567.89"));
}

TEST(StringFormat, FullNamesFollowTheirPattern)
{
    struct Case {
        const char *pattern, *first, *last, *middle, *expected;
    };
    // F, M and L stand for the names in either case. The rest of the pattern is copied in
    // capitals, so "dr." comes out as "DR.". An empty name takes its separator along, leaving "Yb"
    // and not "Yb, ". Without a pattern the order is first, middle, last, and the middle name is
    // dropped when there is no first name.
    const Case cases[] = {
        {"L, F", "Xa", "Yb", "", "Yb, Xa"},  {"L, F", "", "Yb", "", "Yb"},
        {"F M L", "Xa", "Yb", "", "Xa Yb"},   {"F M L", "Xa", "Yb", "Zc", "Xa Zc Yb"},
        {"(L)", "Xa", "Yb", "", "(Yb)"},      {"l, f", "Xa", "Yb", "", "Yb, Xa"},
        {"dr. L", "Xa", "Yb", "", "DR. Yb"},  {"", "Xa", "Yb", "Zc", "Xa Zc Yb"},
        {"", "Xa", "Yb", "", "Xa Yb"},        {"", "", "Yb", "Zc", "Yb"},
        {"F L", "", "Yb", "", "Yb"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TString::FormatFullName(c.pattern, c.first, c.last, c.middle), QString(c.expected)) << c.pattern;
}

TEST(StringFormat, UpcaseFirstCharCapitalisesNames)
{
    // A capital follows a blank, an apostrophe, a hyphen and a leading "mc" in a word; other
    // letters are lowered. The Danish letters show that this is not limited to ASCII.
    const std::pair<const char*, const char*> cases[] = {
        {"AB O'CD-EF", "Ab O'Cd-Ef"}, {"mcxyz", "McXyz"}, {"ab mcxyz", "Ab McXyz"}, {"", ""}, {"æble ø", "Æble Ø"}};
    for (const auto& [in, out] : cases)
        EXPECT_EQ(TString::UpcaseFirstChar(QString::fromUtf8(in)), QString::fromUtf8(out)) << in;
}

TEST(StringFormat, SmallTexts)
{
    EXPECT_EQ(TString::VarToStrDef(QVariant(), "d"), QString("d"));
    // This variant has a type but holds a null value, and it must yield the default just like one
    // without a type.
    EXPECT_EQ(TString::VarToStrDef(QVariant(QMetaType(QMetaType::Int)), "d"), QString("d"));
    EXPECT_EQ(TString::VarToStrDef(12, "d"), QString("12"));
    EXPECT_EQ(TString::Empty("  x "), QString("x"));
    EXPECT_EQ(TString::Empty("  "), QString("(Empty)"));
    EXPECT_EQ(TString::ModalResultToText(1), QString("mrOK"));
    EXPECT_EQ(TString::ModalResultToText(8), QString("mrAll"));
    // A result without a name shows its number, so it can still be traced.
    EXPECT_EQ(TString::ModalResultToText(0), QString("mrNotDefined=0"));
    EXPECT_EQ(TString::Space(true), QString(" "));
}

} // namespace vendrix
