#include "core/Currency.h"

#include <gtest/gtest.h>

TEST(Currency, ConversionsRoundHalfAwayFromZeroAtTheFourthDecimal)
{
    struct Case {
        double value;
        std::int64_t units;
    };
    const Case cases[] = {
        {1.00005, 10001}, {-1.00005, -10001}, {1.00004, 10000}, {12.34567, 123457},
        {0.1 + 0.2, 3000}, {-0.00004, 0}, {1e10, 100000000000000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TCurrency::FromDouble(c.value).Units(), c.units) << c.value;
}

TEST(Currency, TextsAreReadAndWrittenInvariantly)
{
    EXPECT_EQ(TCurrency::FromString("-1234.5").value().Units(), -12345000);
    EXPECT_EQ(TCurrency::FromString("0.00005").value().Units(), 1);
    EXPECT_EQ(TCurrency::FromString(" 12 ").value().Units(), 120000);
    for (const char* bad : {"", "1,5", "abc", "1.2.3", "-", "."})
        EXPECT_FALSE(TCurrency::FromString(bad).has_value()) << bad;
    EXPECT_EQ(TCurrency::FromUnits(-123400).ToString(), QStringLiteral("-12.3400"));
    EXPECT_EQ(TCurrency::FromUnits(5).ToString(), QStringLiteral("0.0005"));
}

TEST(Currency, SumsAreExact)
{
    TCurrency total;
    for (int i = 0; i < 10; ++i)
        total += TCurrency::FromDouble(0.1);
    EXPECT_EQ(total, TCurrency::FromInt(1));
}
