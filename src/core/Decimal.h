#pragma once
// An exact decimal factor for money arithmetic: a quantity (1.5 pieces), a price
// factor or a rate (25 %, 0.125). Kept as an integer and a count of decimals, so
// "12.3456" is 123456 at 4 decimals and nothing is lost on the way to TCurrency.

#include <QString>
#include <cstdint>
#include <optional>

namespace vendrix {

class TDecimal {
public:
    // At most 18 decimals: 10^18 still fits the 64-bit integer.
    static constexpr int MaxDecimals = 18;

    constexpr TDecimal() = default;
    constexpr TDecimal(std::int64_t AValue) : FMantissa(AValue) {}
    // Mantissa × 10^-decimals; decimals outside 0..18 raise.
    static TDecimal FromParts(std::int64_t AMantissa, int ADecimals);
    // Reads "-12.5", "3", "0.125" (invariant, a point as separator); too many digits,
    // anything else gives nothing.
    static std::optional<TDecimal> FromString(const QString& AText);
    // The shortest decimal text that gives the double back (0.1 is 1 at 1 decimal).
    // Not finite or beyond the range raises.
    static TDecimal FromDouble(double AValue);

    constexpr std::int64_t Mantissa() const { return FMantissa; }
    constexpr int Decimals() const { return FDecimals; }
    constexpr bool IsZero() const { return FMantissa == 0; }
    QString ToString() const;

private:
    std::int64_t FMantissa = 0;
    int FDecimals = 0;
};

} // namespace vendrix
