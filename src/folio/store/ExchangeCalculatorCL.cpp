#include "folio/store/ExchangeCalculatorCL.h"

#include "core/OrvantaException.h"

#include <limits>

namespace vendrix {

namespace {
const QString kClass = QStringLiteral("TExchangeCalculatorCL");
} // namespace

TCurrency TExchangeCalculatorCL::Convert(TCurrency AAmount, TCurrency AMultiplier, TCurrency ADivisor)
{
    if (ADivisor.Units() == 0)
        throw EOrvantaException(kClass, QStringLiteral("Convert"), QStringLiteral("Division by a rate of 0"));
    // Both rates carry the same four decimals, so their ratio is the ratio of their
    // units; the product of two 64-bit counts fits 128 bits.
    const __int128 numerator = static_cast<__int128>(AAmount.Units()) * AMultiplier.Units();
    const __int128 divisor = ADivisor.Units();
    const bool negative = (numerator < 0) != (divisor < 0);
    const __int128 n = numerator < 0 ? -numerator : numerator;
    const __int128 d = divisor < 0 ? -divisor : divisor;
    __int128 quotient = n / d;
    const __int128 twiceRest = (n % d) * 2;
    if (twiceRest > d || (twiceRest == d && (quotient & 1) != 0))
        ++quotient;
    if (quotient > std::numeric_limits<std::int64_t>::max())
        throw EOrvantaException(kClass, QStringLiteral("Convert"),
                                QStringLiteral("%1 × %2 ÷ %3 is beyond the range of money")
                                    .arg(AAmount.ToString(), AMultiplier.ToString(), ADivisor.ToString()));
    const auto units = static_cast<std::int64_t>(quotient);
    return TCurrency::FromUnits(negative ? -units : units);
}

TCurrency TExchangeCalculatorCL::ConvertPriceFromOldToNewCurrencyRate(TCurrency AAmount, TCurrency AOldCurrencyRate,
                                                                      TCurrency ANewCurrencyRate)
{
    if (AOldCurrencyRate <= TCurrency())
        return AAmount;
    return Convert(AAmount, ANewCurrencyRate, AOldCurrencyRate);
}

} // namespace vendrix
