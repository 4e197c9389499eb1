/*
 * Checks money arithmetic that must be exact to the last digit. TCurrency holds a 64-bit count of
 * ten-thousandths, TDecimal an exact factor made of a mantissa and a number of decimals; an
 * operation combines the two and rounds its result once, in the mode the caller names. Most tests
 * are tables of texts, which Money and Factor turn into values, so that no binary fraction gets
 * into the expected results. Input that cannot be represented gives an empty optional when read
 * from text and an EOrvantaException when calculated.
 */
#include "core/Currency.h"
#include "core/OrvantaException.h"

#include <gtest/gtest.h>

namespace vendrix {

TEST(Currency, ConversionsRoundHalfAwayFromZeroAtTheFourthDecimal)
{
    // The value is scaled by 10000 and rounded to a whole unit: 1.00005 is 10000.5 units and
    // becomes 10001, and its negative mirrors that. The sum 0.1 + 0.2 is slightly above 0.3 as a
    // double, and the rounding removes that error.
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
    // Reading rounds half away from zero as well: 0.00005 is half a unit and becomes 1. Blanks
    // around the number are accepted, a decimal comma is not. The last rejected text would round
    // to the value of INT64_MIN and is refused all the same.
    EXPECT_EQ(TCurrency::FromString("-1234.5").value().Units(), -12345000);
    EXPECT_EQ(TCurrency::FromString("0.00005").value().Units(), 1);
    EXPECT_EQ(TCurrency::FromString(" 12 ").value().Units(), 120000);
    for (const char* bad : {"", "1,5", "abc", "1.2.3", "-", ".", "922337203685477.5827", "-922337203685477.58079"})
        EXPECT_FALSE(TCurrency::FromString(bad).has_value()) << bad;
    EXPECT_EQ(TCurrency::FromString("922337203685477.5807").value().Units(), INT64_MAX);
    // Writing always shows four decimals, padded with zeros where needed: 5 units become 0.0005.
    EXPECT_EQ(TCurrency::FromUnits(-123400).ToString(), QStringLiteral("-12.3400"));
    EXPECT_EQ(TCurrency::FromUnits(5).ToString(), QStringLiteral("0.0005"));
}

TEST(Currency, SumsAreExact)
{
    // Each 0.1 is stored as 1000 units, so ten of them make exactly 10000, which is 1. Adding 0.1
    // ten times as a double ends just below 1.
    TCurrency total;
    for (int i = 0; i < 10; ++i)
        total += TCurrency::FromDouble(0.1);
    EXPECT_EQ(total, TCurrency::FromInt(1));
}

// The expected values below were computed with an arbitrary-precision decimal
// calculator (quantize to 0.0001 or 0.01 in the named mode), not with this code.
namespace {

// An unreadable text makes value() throw, so a typing error in a table stops the test instead of
// being compared as some amount. Amounts need at most four decimals here, as further ones would be
// rounded away before the operation under test.
TCurrency Money(const char* AText)
{
    return TCurrency::FromString(QString::fromLatin1(AText)).value();
}

// Keeps decimals that an amount cannot hold, such as 3.14159.
TDecimal Factor(const char* AText)
{
    return TDecimal::FromString(QString::fromLatin1(AText)).value();
}

struct ModeCase {
    const char* amount;
    const char* factor;
    // Half away from zero, half to even, toward zero.
    const char* expected[3];
};

// The order has to match the columns of expected, because CheckModes uses one index for both.
constexpr TRoundMode Modes[] = {rmHalfAwayFromZero, rmHalfEven, rmTowardZero};

// Checks each case in each mode: operation(amount, factor, mode) gives the expected text.
template <std::size_t N, typename Operation>
void CheckModes(const ModeCase (&ACases)[N], const char* ASign, Operation AOperation)
{
    for (const ModeCase& c : ACases)
        for (int m = 0; m < 3; ++m)
            EXPECT_EQ(AOperation(Money(c.amount), Factor(c.factor), Modes[m]).ToString(), QString::fromLatin1(c.expected[m]))
                << c.amount << ASign << c.factor << " mode " << m;
}

} // namespace

TEST(Currency, ProductsWithQuantitiesAndRatesAreRoundedOnceInTheNamedMode)
{
    // Products that fall on or near a tie tell the modes apart: 19.99 x 0.075 is 1.49925, giving
    // 1.4993 away from zero but 1.4992 to even and toward zero. A result rounded to zero carries
    // no minus sign. The last amount is an odd number of units above 2^53, which a double could
    // not hold.
    const ModeCase cases[] = {
        {"12.3456", "1.5", {"18.5184", "18.5184", "18.5184"}},
        {"12.3456", "0.25", {"3.0864", "3.0864", "3.0864"}},
        {"0.3333", "0.15", {"0.0500", "0.0500", "0.0499"}},
        {"-0.3333", "0.15", {"-0.0500", "-0.0500", "-0.0499"}},
        {"19.99", "0.075", {"1.4993", "1.4992", "1.4992"}},
        {"1234.5678", "3.14159", {"3878.5059", "3878.5059", "3878.5058"}},
        {"-0.0001", "0.5", {"-0.0001", "0.0000", "0.0000"}},
        {"0.0003", "0.5", {"0.0002", "0.0002", "0.0001"}},
        {"922337203685.4775", "1", {"922337203685.4775", "922337203685.4775", "922337203685.4775"}},
    };
    CheckModes(cases, " x ", [](TCurrency a, TDecimal f, TRoundMode m) { return a.Mul(f, m); });
}

TEST(Currency, QuotientsAreRoundedOnceInTheNamedMode)
{
    // 0.0005 / 2 is 0.00025, so half to even keeps the 2, while 0.0007 / 2 is 0.00035 and goes up
    // to the even 4. The sign may come from either operand, and rounding toward zero shortens
    // negative results too.
    const ModeCase cases[] = {
        {"100", "3", {"33.3333", "33.3333", "33.3333"}},
        {"-100", "3", {"-33.3333", "-33.3333", "-33.3333"}},
        {"200", "3", {"66.6667", "66.6667", "66.6666"}},
        {"0.0005", "2", {"0.0003", "0.0002", "0.0002"}},
        {"0.0007", "2", {"0.0004", "0.0004", "0.0003"}},
        {"10", "0.3", {"33.3333", "33.3333", "33.3333"}},
        {"1", "1.5", {"0.6667", "0.6667", "0.6666"}},
        {"-0.0003", "2", {"-0.0002", "-0.0002", "-0.0001"}},
        {"1", "-1.5", {"-0.6667", "-0.6667", "-0.6666"}},
    };
    CheckModes(cases, " / ", [](TCurrency a, TDecimal f, TRoundMode m) { return a.Div(f, m); });
    // A zero divisor raises the project's exception; it yields neither infinity nor a zero amount.
    EXPECT_THROW(Money("1").Div(TDecimal(0)), EOrvantaException);
}

TEST(Currency, PercentagesAreRoundedOnceInTheNamedMode)
{
    // Multiplying by the rate and dividing by 100 count as one operation with one rounding: 12.5
    // percent of 123.45 is 15.43125, so only the modes that treat the tie differently part ways.
    const ModeCase cases[] = {
        {"80", "25", {"20.0000", "20.0000", "20.0000"}},
        {"199.99", "25", {"49.9975", "49.9975", "49.9975"}},
        {"123.45", "12.5", {"15.4313", "15.4312", "15.4312"}},
        {"-0.02", "25", {"-0.0050", "-0.0050", "-0.0050"}},
        {"1000", "0.125", {"1.2500", "1.2500", "1.2500"}},
        {"99.95", "15", {"14.9925", "14.9925", "14.9925"}},
    };
    CheckModes(cases, " % ", [](TCurrency a, TDecimal f, TRoundMode m) { return a.Percent(f, m); });
}

TEST(Currency, RoundingToTwoDecimalsFollowsTheNamedMode)
{
    struct Case {
        const char* amount;
        const char* expected[3];
    };
    // Half to even looks at the cent before the tie: 0.015 goes up to 0.02, while 0.025 stays at
    // 0.02. Just past a tie, as with -2.3451, both half modes agree.
    const Case cases[] = {
        {"0.005", {"0.0100", "0.0000", "0.0000"}},   {"-0.005", {"-0.0100", "0.0000", "0.0000"}},
        {"0.015", {"0.0200", "0.0200", "0.0100"}},   {"0.025", {"0.0300", "0.0200", "0.0200"}},
        {"-0.025", {"-0.0300", "-0.0200", "-0.0200"}}, {"2.345", {"2.3500", "2.3400", "2.3400"}},
        {"2.355", {"2.3600", "2.3600", "2.3500"}},   {"2.3449", {"2.3400", "2.3400", "2.3400"}},
        {"-2.3451", {"-2.3500", "-2.3500", "-2.3400"}}, {"0.0049", {"0.0000", "0.0000", "0.0000"}},
        {"1.0050", {"1.0100", "1.0000", "1.0000"}},  {"1.0150", {"1.0200", "1.0200", "1.0100"}},
    };
    for (const Case& c : cases) {
        for (int m = 0; m < 3; ++m)
            EXPECT_EQ(Money(c.amount).Round(2, Modes[m]).ToString(), QString::fromLatin1(c.expected[m]))
                << c.amount << " mode " << m;
        // RoundFiscal is held to the first column: two decimals, half away from zero.
        EXPECT_EQ(Money(c.amount).RoundFiscal().ToString(), QString::fromLatin1(c.expected[0])) << c.amount;
    }
}

TEST(Currency, AllocationsAddUpExactlyToTheAmount)
{
    struct Case {
        const char* amount;
        std::vector<std::int64_t> weights;
        std::vector<const char*> expected;
    };
    // Each part first gets its share cut to whole cents, and the cents left over go to the parts
    // that lost most, the earlier one on a tie. For 100 by 3, 3, 1 the cut shares are 42.85, 42.85
    // and 14.28, and the two spare cents go to the first two. For 0, 1, 2 the spare cent goes to
    // the last part, which lost two thirds of a cent.
    const Case cases[] = {
        {"100", {1, 1, 1}, {"33.3400", "33.3300", "33.3300"}},
        {"100", {3, 3, 1}, {"42.8600", "42.8600", "14.2800"}},
        {"1000", {50, 30, 20}, {"500.0000", "300.0000", "200.0000"}},
        {"0.01", {1, 1, 1}, {"0.0100", "0.0000", "0.0000"}},
        {"123.45", {1, 2, 3, 4}, {"12.3500", "24.6900", "37.0300", "49.3800"}},
        {"100", {0, 1, 2}, {"0.0000", "33.3300", "66.6700"}},
        {"999.99", {1, 1, 1, 1, 1, 1, 1},
         {"142.8600", "142.8600", "142.8600", "142.8600", "142.8500", "142.8500", "142.8500"}},
        {"-100", {1, 1, 1}, {"-33.3400", "-33.3300", "-33.3300"}},
        // Finer than cents: the rest of the tenth-of-a-cent stays with the first part.
        {"0.0150", {1, 1}, {"0.0150", "0.0000"}},
    };
    for (const Case& c : cases) {
        const std::vector<TCurrency> parts = Money(c.amount).Allocate(c.weights);
        ASSERT_EQ(parts.size(), c.expected.size()) << c.amount;
        TCurrency sum;
        for (std::size_t i = 0; i < parts.size(); ++i) {
            EXPECT_EQ(parts[i].ToString(), QString::fromLatin1(c.expected[i])) << c.amount << " part " << i;
            sum += parts[i];
        }
        // Rounding each share by itself could lose or add a cent; the parts together must give
        // back the amount.
        EXPECT_EQ(sum, Money(c.amount)) << c.amount;
    }
    const std::vector<TCurrency> thirds = Money("100").Allocate(3);
    EXPECT_EQ(thirds, (std::vector<TCurrency>{Money("33.34"), Money("33.33"), Money("33.33")}));
    // The second argument is the number of decimals to split at: with 4, the one unit left over is
    // 0.0001 instead of a cent.
    EXPECT_EQ(Money("100").Allocate(3, 4).front(), Money("33.3334"));
    // With no parts, or with weights that sum to zero, the amount would have nowhere to go. A
    // negative weight is refused even though the sum of 2 and -1 is positive.
    EXPECT_THROW(Money("1").Allocate(0), EOrvantaException);
    EXPECT_THROW(Money("1").Allocate(std::vector<std::int64_t>{0, 0}), EOrvantaException);
    EXPECT_THROW(Money("1").Allocate(std::vector<std::int64_t>{2, -1}), EOrvantaException);
}

TEST(Currency, ResultsBeyondTheRangeRaiseInsteadOfWrappingAround)
{
    const TCurrency max = TCurrency::FromUnits(INT64_MAX);
    const TCurrency min = TCurrency::FromUnits(INT64_MIN);
    EXPECT_THROW(max + TCurrency::FromUnits(1), EOrvantaException);
    EXPECT_THROW(min - TCurrency::FromUnits(1), EOrvantaException);
    // The negative range reaches one unit further than the positive one, so the smallest amount
    // has no counterpart.
    EXPECT_THROW(-min, EOrvantaException);
    EXPECT_THROW(max * 2, EOrvantaException);
    EXPECT_THROW(TCurrency::FromInt(INT64_MAX / 1000), EOrvantaException);
    EXPECT_THROW(max.Mul(Factor("1.0001")), EOrvantaException);
    EXPECT_THROW(max.Div(Factor("0.5")), EOrvantaException);
    EXPECT_THROW(max.Percent(Factor("101")), EOrvantaException);
    EXPECT_THROW(max.Round(0), EOrvantaException) << "922337203685477.5807 rounds up past the range";
    TCurrency total = max;
    EXPECT_THROW(total += TCurrency::FromUnits(1), EOrvantaException);
    EXPECT_EQ(total, max) << "a failed sum leaves the amount as it was";
    // At the edge, nothing raises.
    EXPECT_EQ((max - max + min + max).Units(), -1);
    EXPECT_EQ(max.Mul(Factor("1")), max);
    // INT64_MAX is odd, so the halves differ by one unit, and adding their units must not lose it.
    EXPECT_EQ(max.Allocate(2, 4)[0].Units() + max.Allocate(2, 4)[1].Units(), INT64_MAX);
}

TEST(PostingModelVat, SplitGross2RoundsTheNetOnceAndLeavesTheRestToVAT)
{
    struct Case {
        const char* Gross;
        const char* Rate;
        const char* Net;
        const char* VAT;
    };
    // The net is gross x 100 / (100 + rate), rounded once to cents, and VAT is the gross minus
    // that net, so the two always add up. For 0.01 at 25 the net of 0.008 rounds to 0.01 and no
    // VAT remains.
    const Case cases[] = {
        {"0.70", "12", "0.6300", "0.0700"},          // exact net 0.625: half away from zero
        {"1.06", "11", "0.9500", "0.1100"},          // 0.95495...: a net rounded first to 4 decimals would give 0.96
        {"1099.98", "12", "982.1300", "117.8500"},   // exact net 982.125
        {"100", "25", "80.0000", "20.0000"},
        {"-0.70", "12", "-0.6300", "-0.0700"},       // negative amounts mirror
        {"-1099.98", "12", "-982.1300", "-117.8500"},
        {"19.99", "0", "19.9900", "0.0000"},
        {"0.01", "25", "0.0100", "0.0000"},
    };
    for (const Case& c : cases) {
        const TGrossSplit split = SplitGross2(*TCurrency::FromString(QLatin1String(c.Gross)),
                                              *TCurrency::FromString(QLatin1String(c.Rate)));
        EXPECT_EQ(split.Net.ToString(), QLatin1String(c.Net)) << c.Gross << " at " << c.Rate;
        EXPECT_EQ(split.VAT.ToString(), QLatin1String(c.VAT)) << c.Gross << " at " << c.Rate;
    }
    // A rate of -100 makes the divisor 100 + rate zero.
    EXPECT_THROW(SplitGross2(TCurrency::FromInt(10), TCurrency::FromInt(-100)), EOrvantaException);
}

TEST(Decimal, FactorsAreReadExactly)
{
    EXPECT_EQ(Factor("12.3456").Mantissa(), 123456);
    EXPECT_EQ(Factor("12.3456").Decimals(), 4);
    EXPECT_EQ(Factor("-0.5").ToString(), QStringLiteral("-0.5"));
    // The double is taken at its short decimal text, not at its full binary expansion, so 0.1
    // stays one decimal long.
    EXPECT_EQ(TDecimal::FromDouble(0.1).ToString(), QStringLiteral("0.1"));
    EXPECT_EQ(TDecimal::FromDouble(1.5).ToString(), QStringLiteral("1.5"));
    EXPECT_EQ(TDecimal(25).ToString(), QStringLiteral("25"));
    // The text with 19 decimals has digits that would fit into 64 bits; it fails on the number of
    // decimals, as FromParts does below. The text of twenty nines fails on size.
    for (const char* bad : {"", "1,5", "1.2.3", "-", ".", "0.1234567890123456789", "99999999999999999999"})
        EXPECT_FALSE(TDecimal::FromString(QString::fromLatin1(bad)).has_value()) << bad;
    EXPECT_THROW(TDecimal::FromParts(1, 19), EOrvantaException);
}

} // namespace vendrix
