#include "core/Currency.h"

#include <charconv>
#include <cmath>

TCurrency TCurrency::FromDouble(double value)
{
    if (!std::isfinite(value))
        return TCurrency();
    // Whole amounts (the common case) need no text.
    if (value == std::trunc(value) && std::fabs(value) < 9.0e14)
        return FromUnits(static_cast<std::int64_t>(value) * Scale);
    // Going through the decimal text at 10 places drops the binary noise of the
    // double (1.00005 is stored as 1.0000499999...), so the half is rounded as written.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 10);
    if (result.ec != std::errc())
        return TCurrency();
    return FromString(QString::fromLatin1(buffer, static_cast<int>(result.ptr - buffer))).value_or(TCurrency());
}

std::optional<TCurrency> TCurrency::FromString(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    int i = 0;
    bool negative = false;
    if (t[0] == QLatin1Char('-') || t[0] == QLatin1Char('+')) {
        negative = t[0] == QLatin1Char('-');
        ++i;
    }
    std::int64_t whole = 0;
    int digits = 0;
    for (; i < t.size() && t[i].isDigit(); ++i, ++digits) {
        if (whole > (INT64_MAX / Scale) / 10)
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
                roundUp = t[i].digitValue() >= 5;
                ++decimals;
            }
        }
    }
    if (i != t.size() || digits == 0)
        return std::nullopt;
    for (int d = std::min(decimals, 4); d < 4; ++d)
        fraction *= 10;
    std::int64_t units = whole * Scale + fraction + (roundUp ? 1 : 0);
    return FromUnits(negative ? -units : units);
}

QString TCurrency::ToString() const
{
    const bool negative = FUnits < 0;
    const std::uint64_t abs = negative ? 0 - static_cast<std::uint64_t>(FUnits) : static_cast<std::uint64_t>(FUnits);
    QString text = QString::number(abs / Scale) + QLatin1Char('.')
                   + QString::number(abs % Scale).rightJustified(4, QLatin1Char('0'));
    return negative ? QLatin1Char('-') + text : text;
}

TCurrency TCurrency::Round(int decimals) const
{
    if (decimals >= 4)
        return *this;
    // 10^19 exceeds every amount twice over, so any coarser step rounds to zero.
    if (4 - decimals > 18)
        return TCurrency();
    std::int64_t step = 1;
    for (int i = decimals; i < 4; ++i)
        step *= 10;
    const std::uint64_t abs = FUnits < 0 ? 0 - static_cast<std::uint64_t>(FUnits) : static_cast<std::uint64_t>(FUnits);
    const std::uint64_t ustep = static_cast<std::uint64_t>(step);
    std::uint64_t whole = abs / ustep;
    if (abs % ustep >= (ustep + 1) / 2)
        ++whole;
    // The rounded magnitude can pass INT64_MAX only for steps the type cannot hold.
    if (whole > static_cast<std::uint64_t>(INT64_MAX) / ustep)
        return *this;
    const std::int64_t units = static_cast<std::int64_t>(whole * ustep);
    return FromUnits(FUnits < 0 ? -units : units);
}
