/*
 * Does the money arithmetic that needs more than a checked 64-bit operation: reading and writing
 * texts, scaling, rounding and splitting. Mul, Div, Percent and Round work in 128 bits, round once
 * in DivideRounded and let ToUnits refuse what does not fit 64 bits. Allocate and SplitGross count
 * in whole steps of the wanted decimals and assign the rest explicitly, so their parts add up to
 * the amount exactly.
 */
#include "core/Currency.h"

#include "core/OrvantaException.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numeric>

namespace vendrix {

namespace {

using Int128 = __int128;

// Exponents up to 38 fit 128 bits, and callers must stay within that; 0 or less gives 1.
Int128 PowerOfTen(int AExponent)
{
    Int128 p = 1;
    for (int i = 0; i < AExponent; ++i)
        p *= 10;
    return p;
}

// numerator / denominator rounded to a whole number in the given mode.
Int128 DivideRounded(Int128 ANumerator, Int128 ADenominator, TRoundMode AMode)
{
    // With the sign moved to the numerator, the comparisons below need only a positive
    // denominator.
    if (ADenominator < 0) {
        ANumerator = -ANumerator;
        ADenominator = -ADenominator;
    }
    Int128 quotient = ANumerator / ADenominator;
    const Int128 remainder = ANumerator % ADenominator;
    // Comparing twice the remainder with the denominator finds the half without fractions: 23450 /
    // 100 gives 234, remainder 50, and 100 equals 100. Half away from zero makes that 235, half
    // even keeps 234.
    const Int128 twice = 2 * (remainder < 0 ? -remainder : remainder);
    // Taken from the numerator, because a quotient of 0 has lost the sign: -60 / 100 must become
    // -1.
    const int away = ANumerator < 0 ? -1 : 1;
    switch (AMode) {
    case rmHalfAwayFromZero:
        if (twice >= ADenominator)
            quotient += away;
        break;
    case rmHalfEven:
        if (twice > ADenominator || (twice == ADenominator && quotient % 2 != 0))
            quotient += away;
        break;
    case rmTowardZero:
        break;
    }
    return quotient;
}

// The step of `decimals` decimals in units, for allocations: 100 for cents.
std::int64_t AllocationStep(int ADecimals, const char* AOperation)
{
    // The lowest accepted count, -14, gives a step of 10^18, the largest power of ten that fits 64
    // bits.
    if (ADecimals < 4 - 18)
        throw EOrvantaException(QStringLiteral("TCurrency"), QString::fromLatin1(AOperation),
                                QStringLiteral("%1 decimals are not supported").arg(ADecimals));
    return static_cast<std::int64_t>(PowerOfTen(std::max(0, 4 - ADecimals)));
}

} // namespace

void TCurrency::RaiseOverflow(const char* AOperation)
{
    throw EOrvantaException(QStringLiteral("TCurrency"), QString::fromLatin1(AOperation),
                            QStringLiteral("The amount is out of range"));
}

TCurrency TCurrency::FromDouble(double AValue)
{
    // Infinity and NaN give 0, as do values too long for the buffer or beyond the range further
    // down; this conversion does not raise.
    if (!std::isfinite(AValue))
        return TCurrency();
    // Whole amounts (the common case) need no text.
    if (AValue == std::trunc(AValue) && std::fabs(AValue) < 9.0e14)
        return FromUnits(static_cast<std::int64_t>(AValue) * Scale);
    // Going through the decimal text at 10 places drops the binary noise of the
    // double (1.00005 is stored as 1.0000499999...), so the half is rounded as written.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, AValue, std::chars_format::fixed, 10);
    if (result.ec != std::errc())
        return TCurrency();
    return FromString(QString::fromLatin1(buffer, static_cast<int>(result.ptr - buffer))).value_or(TCurrency());
}

std::optional<TCurrency> TCurrency::FromString(const QString& AText)
{
    const QString t = AText.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    int i = 0;
    bool negative = false;
    if (t[0] == QLatin1Char('-') || t[0] == QLatin1Char('+')) {
        negative = t[0] == QLatin1Char('-');
        ++i;
    }
    std::int64_t whole = 0;
    // Counts the digits on both sides of the point, so ".5" and "5." are read while "." or a lone
    // sign is refused.
    int digits = 0;
    for (; i < t.size() && t[i].isDigit(); ++i, ++digits) {
        // The whole part must fit in units; its decimals are checked below.
        constexpr std::int64_t limit = INT64_MAX / Scale;
        if (whole > (limit - t[i].digitValue()) / 10)
            return std::nullopt;
        whole = whole * 10 + t[i].digitValue();
    }
    std::int64_t fraction = 0;
    int decimals = 0;
    bool roundUp = false;
    if (i < t.size() && t[i] == QLatin1Char('.')) {
        ++i;
        for (; i < t.size() && t[i].isDigit(); ++i, ++digits) {
            if (decimals < 4) {
                fraction = fraction * 10 + t[i].digitValue();
                ++decimals;
            } else if (decimals == 4) {
                // The fifth decimal alone decides the rounding, because half or more goes away
                // from zero whatever follows. Later digits are only checked to be digits.
                roundUp = t[i].digitValue() >= 5;
                ++decimals;
            }
        }
    }
    // Anything left unread, such as a decimal comma or an exponent, makes the whole text invalid.
    if (i != t.size() || digits == 0)
        return std::nullopt;
    // Brings the fraction to ten-thousandths: "12.5" has fraction 5 with one decimal, which
    // becomes 5000, and the units are 125000.
    for (int d = std::min(decimals, 4); d < 4; ++d)
        fraction *= 10;
    // The whole part's check above still lets the decimals carry past the range.
    std::int64_t units = 0;
    if (__builtin_mul_overflow(whole, std::int64_t(Scale), &units) || __builtin_add_overflow(units, fraction, &units)
        || __builtin_add_overflow(units, roundUp ? 1 : 0, &units))
        return std::nullopt;
    return FromUnits(negative ? -units : units);
}

QString TCurrency::ToString() const
{
    const bool negative = FUnits < 0;
    // The unsigned negation also covers the smallest amount. Since the sign is kept apart, -0.5
    // does not lose its minus in a whole part of 0.
    const std::uint64_t abs = negative ? 0 - static_cast<std::uint64_t>(FUnits) : static_cast<std::uint64_t>(FUnits);
    QString text = QString::number(abs / Scale) + QLatin1Char('.')
                   + QString::number(abs % Scale).rightJustified(4, QLatin1Char('0'));
    return negative ? QLatin1Char('-') + text : text;
}

namespace {

// ARaise must not return, or the cast below would cut the value. It is passed in because
// RaiseOverflow is private to TCurrency and this function is no member.
std::int64_t ToUnits(Int128 AValue, const char* AOperation, void (*ARaise)(const char*))
{
    if (AValue > INT64_MAX || AValue < INT64_MIN)
        ARaise(AOperation);
    return static_cast<std::int64_t>(AValue);
}

} // namespace

TCurrency TCurrency::Mul(const TDecimal& AFactor, TRoundMode AMode) const
{
    // 12.3456 times 1.5, with mantissa 15 and one decimal, is 123456 * 15 = 1851840, divided by 10
    // gives 185184 units.
    const Int128 exact = static_cast<Int128>(FUnits) * AFactor.Mantissa();
    return FromUnits(ToUnits(DivideRounded(exact, PowerOfTen(AFactor.Decimals()), AMode), "Mul", RaiseOverflow));
}

TCurrency TCurrency::Div(const TDecimal& ADivisor, TRoundMode AMode) const
{
    if (ADivisor.IsZero())
        throw EOrvantaException(QStringLiteral("TCurrency"), QStringLiteral("Div"), QStringLiteral("Division by zero"));
    // The divisor's decimals scale the numerator up, so nothing is lost before the one rounding:
    // 100 / 3 is 1000000 / 3, which gives 333333 units or 33.3333.
    const Int128 exact = static_cast<Int128>(FUnits) * PowerOfTen(ADivisor.Decimals());
    return FromUnits(ToUnits(DivideRounded(exact, ADivisor.Mantissa(), AMode), "Div", RaiseOverflow));
}

TCurrency TCurrency::Percent(const TDecimal& ARate, TRoundMode AMode) const
{
    const Int128 exact = static_cast<Int128>(FUnits) * ARate.Mantissa();
    return FromUnits(ToUnits(DivideRounded(exact, PowerOfTen(ARate.Decimals()) * 100, AMode), "Percent", RaiseOverflow));
}

TCurrency TCurrency::Round(int ADecimals, TRoundMode AMode) const
{
    if (ADecimals >= 4)
        return *this;
    // 10^38 is the largest step the exact arithmetic holds; any coarser step is more
    // than twice every amount, which so rounds to zero.
    if (4 - ADecimals > 38)
        return TCurrency();
    // 1250 to -2 decimals: 12500000 units over a step of 1000000 are 12.5 steps, rounded to 13,
    // which gives 1300. Rounding up near the limit can leave the range, hence ToUnits.
    const Int128 step = PowerOfTen(4 - ADecimals);
    return FromUnits(ToUnits(DivideRounded(FUnits, step, AMode) * step, "Round", RaiseOverflow));
}

std::vector<TCurrency> TCurrency::Allocate(int AParts, int ADecimals) const
{
    if (AParts < 1)
        throw EOrvantaException(QStringLiteral("TCurrency"), QStringLiteral("Allocate"),
                                QStringLiteral("%1 parts cannot be allocated").arg(AParts));
    // Equal weights of 1 make this a special case of the weighted split.
    return Allocate(std::vector<std::int64_t>(static_cast<std::size_t>(AParts), 1), ADecimals);
}

std::vector<TCurrency> TCurrency::Allocate(const std::vector<std::int64_t>& AWeights, int ADecimals) const
{
    const std::int64_t step = AllocationStep(ADecimals, "Allocate");
    Int128 total = 0;
    for (std::int64_t w : AWeights) {
        if (w < 0)
            throw EOrvantaException(QStringLiteral("TCurrency"), QStringLiteral("Allocate"),
                                    QStringLiteral("A weight below zero cannot be allocated"));
        total += w;
    }
    // Also the way out for an empty list; past this point at least one weight is above zero.
    if (total == 0)
        throw EOrvantaException(QStringLiteral("TCurrency"), QStringLiteral("Allocate"),
                                QStringLiteral("The weights add up to zero"));
    // The magnitude is split; a negative amount gives the same parts negated.
    const Int128 magnitude = FUnits < 0 ? -static_cast<Int128>(FUnits) : static_cast<Int128>(FUnits);
    // 100 in 3 parts at 2 decimals: 10000 steps give each part 3333 with remainder 1. One step is
    // left, and the first part takes it for 33.34.
    const Int128 steps = magnitude / step;
    const Int128 residue = magnitude % step;
    std::vector<Int128> shares(AWeights.size());
    std::vector<Int128> remainders(AWeights.size());
    Int128 given = 0;
    for (std::size_t i = 0; i < AWeights.size(); ++i) {
        shares[i] = steps * AWeights[i] / total;
        remainders[i] = steps * AWeights[i] % total;
        given += shares[i];
    }
    std::vector<std::size_t> order(AWeights.size());
    std::iota(order.begin(), order.end(), std::size_t(0));
    // The stable sort keeps parts with equal remainders in their order, so the earlier one gets
    // the extra step.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return remainders[a] > remainders[b]; });
    // The remainders add up to left times total and each is below total, so fewer steps are left
    // than parts have a remainder. A part of weight 0 therefore never gets one.
    for (Int128 left = steps - given, k = 0; k < left; ++k)
        ++shares[order[static_cast<std::size_t>(k)]];
    // What is finer than a step goes to the first part with a weight above zero, so parts of
    // weight 0 stay at 0. 10.0001 in 2 parts gives 5.0001 and 5.0000.
    const auto first = static_cast<std::size_t>(
        std::find_if(AWeights.begin(), AWeights.end(), [](std::int64_t w) { return w > 0; }) - AWeights.begin());
    std::vector<TCurrency> result;
    result.reserve(AWeights.size());
    for (std::size_t i = 0; i < AWeights.size(); ++i) {
        const Int128 units = shares[i] * step + (i == first ? residue : 0);
        result.push_back(FromUnits(static_cast<std::int64_t>(FUnits < 0 ? -units : units)));
    }
    return result;
}

TGrossSplit SplitGross(TCurrency AGross, TCurrency ARate, int ADecimals)
{
    // net = gross x 100 / (100 + rate); in units: gross x 10^6 / (10^6 + rate).
    const Int128 denominator = Int128(100 * TCurrency::Scale) + ARate.Units();
    if (denominator <= 0)
        throw EOrvantaException(QStringLiteral("TCurrency"), QStringLiteral("SplitGross"),
                                QStringLiteral("%1 is no VAT rate").arg(ARate.ToString()));
    const std::int64_t step = AllocationStep(std::min(ADecimals, 4), "SplitGross");
    // The step is part of the divisor, so the net is rounded only once. 1.06 at 11 % is 95.495
    // cents and gives 0.95; rounding to 0.9550 first would end in 0.96.
    const Int128 steps = DivideRounded(Int128(AGross.Units()) * (100 * TCurrency::Scale), denominator * step,
                                       rmHalfAwayFromZero);
    const TCurrency net = TCurrency::FromUnits(static_cast<std::int64_t>(steps * step));
    // The VAT is the difference, not a second rounded product, which keeps net and VAT together
    // equal to the gross.
    return {net, AGross - net};
}

} // namespace vendrix
