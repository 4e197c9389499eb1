// The number fields of the report windows: lists and ranges read, anything else
// refused as a whole, and one-number fields refusing lists and ranges.

#include "reports/ReportNumberFilter.h"

#include <gtest/gtest.h>

namespace vendrix {

// Feeds raw field texts to the two static readers of ReportNumberFilter and compares each result
// with a row of a table. NumberList gives a comma list with its ranges written out, OneNumber
// gives a single int, and in both an empty optional means that the text is refused. Blank input is
// no refusal: it reads as an empty list or as 0.
TEST(ReportNumberFilter, ListsAreReadAndAnythingElseIsRefused)
{
    struct Case {
        const char* Text;
        std::optional<QString> List;
    };
    // A range becomes its single numbers without spaces, so 15-17 gives 15,16,17 and 3 - 3 gives
    // one 3. One bad part refuses the whole text.
    const Case cases[] = {
        {"", QString()},
        {"   ", QString()},
        {"12", QStringLiteral("12")},
        {"12, 15-17", QStringLiteral("12,15,16,17")},
        {" 3 - 3 ,9", QStringLiteral("3,9")},
        {"100-98", std::nullopt},
        {"1,,2", std::nullopt},
        {"1,", std::nullopt},
        {"-5", std::nullopt},
        {"5-", std::nullopt},
        {"1-2-3", std::nullopt},
        {"12a", std::nullopt},
        {"1.5", std::nullopt},
        {"1;2", std::nullopt},
        {"1-10001", std::nullopt},
        {"1234567890", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        const std::optional<QString> list = ReportNumberFilter::NumberList(QLatin1String(c.Text));
        // QString treats null and empty as equal, so a blank row accepts either.
        EXPECT_EQ(list, c.List);
    }
    // The longest range still reads.
    EXPECT_EQ(ReportNumberFilter::NumberList(QStringLiteral("1-10000"))->count(QLatin1Char(',')), 9999);
}

TEST(ReportNumberFilter, OneNumberFieldsTakeOneNumberOrNone)
{
    struct Case {
        const char* Text;
        std::optional<int> Number;
    };
    const Case cases[] = {
        {"", 0},
        {" 42 ", 42},
        {"0", 0},
        {"1-5", std::nullopt},
        {"7, 8", std::nullopt},
        {"4x", std::nullopt},
        {"-3", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(ReportNumberFilter::OneNumber(QLatin1String(c.Text)), c.Number);
    }
}

} // namespace vendrix
