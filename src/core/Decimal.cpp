/*
 * Turns text and doubles into an integer mantissa with a count of decimals, and back into text.
 * FromDouble prints the double and lets FromString read it, and FromString ends in FromParts, so
 * the limit on decimals is checked there for all of them.
 */
#include "core/Decimal.h"

#include "core/OrvantaException.h"

#include <charconv>
#include <cmath>

namespace vendrix {

TDecimal TDecimal::FromParts(std::int64_t AMantissa, int ADecimals)
{
    if (ADecimals < 0 || ADecimals > MaxDecimals)
        throw EOrvantaException(QStringLiteral("TDecimal"), QStringLiteral("FromParts"),
                                QStringLiteral("%1 decimals are not supported").arg(ADecimals));
    TDecimal d;
    d.FMantissa = AMantissa;
    d.FDecimals = ADecimals;
    return d;
}

std::optional<TDecimal> TDecimal::FromString(const QString& AText)
{
    const QString t = AText.trimmed();
    int i = 0;
    bool negative = false;
    if (!t.isEmpty() && (t[0] == QLatin1Char('-') || t[0] == QLatin1Char('+'))) {
        negative = t[0] == QLatin1Char('-');
        ++i;
    }
    std::int64_t mantissa = 0;
    int digits = 0;
    // -1 means no point seen yet. A second point fails the digit test below and refuses the text.
    int decimals = -1;
    for (; i < t.size(); ++i) {
        if (t[i] == QLatin1Char('.') && decimals < 0) {
            decimals = 0;
            continue;
        }
        // isDigit also accepts the digits of other scripts, hence the ASCII limit.
        if (!t[i].isDigit() || t[i].unicode() > 127)
            return std::nullopt;
        // Tested before multiplying, so that mantissa * 10 + 9 still fits 64 bits.
        if (mantissa > (INT64_MAX - 9) / 10)
            return std::nullopt;
        mantissa = mantissa * 10 + t[i].digitValue();
        ++digits;
        // Trailing zeros count: "1.50" becomes 150 at 2 decimals.
        if (decimals >= 0 && ++decimals > MaxDecimals)
            return std::nullopt;
    }
    // Refuses "", "-" and ".", while ".5" and "5." pass.
    if (digits == 0)
        return std::nullopt;
    return FromParts(negative ? -mantissa : mantissa, decimals < 0 ? 0 : decimals);
}

TDecimal TDecimal::FromDouble(double AValue)
{
    char buffer[64];
    // Without a precision to_chars writes the shortest text that reads back as the same double. A
    // text longer than the buffer ends in an error and so in the exception.
    const auto result = std::isfinite(AValue) ? std::to_chars(buffer, buffer + sizeof buffer, AValue,
                                                             std::chars_format::fixed)
                                             : std::to_chars_result{buffer, std::errc::invalid_argument};
    std::optional<TDecimal> d;
    if (result.ec == std::errc())
        d = FromString(QString::fromLatin1(buffer, static_cast<int>(result.ptr - buffer)));
    if (!d)
        throw EOrvantaException(QStringLiteral("TDecimal"), QStringLiteral("FromDouble"),
                                QStringLiteral("%1 is no decimal factor").arg(AValue));
    return *d;
}

QString TDecimal::ToString() const
{
    const bool negative = FMantissa < 0;
    // Negated as unsigned, because the smallest 64-bit value has no positive counterpart.
    QString digits = QString::number(negative ? 0 - static_cast<std::uint64_t>(FMantissa)
                                              : static_cast<std::uint64_t>(FMantissa));
    if (FDecimals > 0) {
        // Padding keeps a digit before the point: 5 at 3 decimals becomes "0005", then "0.005".
        digits = digits.rightJustified(FDecimals + 1, QLatin1Char('0'));
        digits.insert(digits.size() - FDecimals, QLatin1Char('.'));
    }
    return negative ? QLatin1Char('-') + digits : digits;
}

} // namespace vendrix
