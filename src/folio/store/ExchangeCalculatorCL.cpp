/*
 * Does the money arithmetic for exchange rates in whole units of a ten-thousandth, with 128-bit
 * intermediates so that no digit is lost before the single rounding. Convert is the general
 * product and quotient, and re-pricing between two rates is built on it. ToForeign works on its
 * own because it rounds to the decimals of the target currency, which CurrencyDecimals can supply,
 * and treats ties differently. Both check the range before narrowing to 64 bits.
 */
#include "folio/store/ExchangeCalculatorCL.h"

#include "core/OrvantaException.h"

#include <QStringList>

#include <algorithm>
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
    // The sign is set aside and the division done on magnitudes, so an amount and its negative
    // round alike.
    const bool negative = (numerator < 0) != (divisor < 0);
    const __int128 n = numerator < 0 ? -numerator : numerator;
    const __int128 d = divisor < 0 ? -divisor : divisor;
    __int128 quotient = n / d;
    const __int128 twiceRest = (n % d) * 2;
    // Doubling the rest compares it with one half without fractions. 0.0001 × 50 ÷ 100 is half a
    // unit and stays at the even 0, while 0.0003 × 50 ÷ 100 is 1.5 units and goes up to 2.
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
    // The new rate multiplies and the old one divides: 149 computed at 745 becomes 149 × 750 ÷ 745
    // = 150 at a rate of 750.
    return Convert(AAmount, ANewCurrencyRate, AOldCurrencyRate);
}

int TExchangeCalculatorCL::CurrencyDecimals(const QString& ACode)
{
    static const QStringList none{
        QStringLiteral("BIF"), QStringLiteral("CLP"), QStringLiteral("DJF"), QStringLiteral("GNF"),
        QStringLiteral("ISK"), QStringLiteral("JPY"), QStringLiteral("KMF"), QStringLiteral("KRW"),
        QStringLiteral("PYG"), QStringLiteral("RWF"), QStringLiteral("UGX"), QStringLiteral("VND"),
        QStringLiteral("VUV"), QStringLiteral("XAF"), QStringLiteral("XOF"), QStringLiteral("XPF")};
    static const QStringList three{QStringLiteral("BHD"), QStringLiteral("IQD"), QStringLiteral("JOD"),
                                   QStringLiteral("KWD"), QStringLiteral("LYD"), QStringLiteral("OMR"),
                                   QStringLiteral("TND")};
    // Case and outer blanks do not matter; an empty or unlisted code ends up with 2 decimals.
    const QString code = ACode.trimmed().toUpper();
    if (none.contains(code))
        return 0;
    return three.contains(code) ? 3 : 2;
}

TCurrency TExchangeCalculatorCL::ToForeign(TCurrency AAmount, TCurrency ARate, int ADecimals)
{
    if (ARate <= TCurrency())
        throw EOrvantaException(kClass, QStringLiteral("ToForeign"), QStringLiteral("Division by a rate of 0"));
    const int decimals = std::clamp(ADecimals, 0, 4);
    // The step is the smallest amount kept, in units: 10000 for 0 decimals, 100 for 2, and 1 for
    // 4.
    std::int64_t step = 1;
    for (int i = decimals; i < 4; ++i)
        step *= 10;
    // units × 100 ÷ rate units gives whole foreign units; counted in steps of
    // the decimals kept, the quotient is rounded once.
    const __int128 numerator = static_cast<__int128>(AAmount.Units()) * 100 * TCurrency::Scale;
    // 100.00 at a rate of 745 with 2 decimals gives 1342.28 steps of 0.01, rounded to 1342, which
    // is 13.42.
    const __int128 divisor = static_cast<__int128>(ARate.Units()) * step;
    const bool negative = numerator < 0;
    const __int128 n = negative ? -numerator : numerator;
    __int128 quotient = n / divisor;
    // A tie always raises the magnitude, unlike in Convert: at parity and 2 decimals 0.125 becomes
    // 0.13 and -0.125 becomes -0.13.
    if ((n % divisor) * 2 >= divisor)
        ++quotient;
    // Steps are turned back into units before the range test, since this product is what has to
    // fit 64 bits.
    const __int128 units = quotient * step;
    if (units > std::numeric_limits<std::int64_t>::max())
        throw EOrvantaException(
            kClass, QStringLiteral("ToForeign"),
            QStringLiteral("%1 at %2 is beyond the range of money").arg(AAmount.ToString(), ARate.ToString()));
    return TCurrency::FromUnits(negative ? -static_cast<std::int64_t>(units) : static_cast<std::int64_t>(units));
}

} // namespace vendrix
