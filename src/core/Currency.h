#pragma once
// Money: a 64-bit count of ten-thousandths, so amounts add and compare exactly.
// Conversions from floating point round an exact half away from zero at the
// fourth decimal; texts are read and written in the invariant form ("1234.5").

#include <QMetaType>
#include <QString>
#include <QVariant>
#include <compare>
#include <cstdint>
#include <optional>

class TCurrency {
public:
    static constexpr std::int64_t Scale = 10000;

    constexpr TCurrency() = default;
    static constexpr TCurrency FromUnits(std::int64_t units) { TCurrency c; c.FUnits = units; return c; }
    static TCurrency FromDouble(double value);
    static constexpr TCurrency FromInt(std::int64_t value) { return FromUnits(value * Scale); }
    // Reads "-1234.5678", "12", "0.5"; more than four decimals round half away from
    // zero. Anything else gives nothing.
    static std::optional<TCurrency> FromString(const QString& text);

    constexpr std::int64_t Units() const { return FUnits; }

    // Value helpers of displays, receipts and looked-up amounts (CurrencyValues.cpp).
    // The amount in the locale's form when above 0; "" for 0 and negative amounts.
    static QString BlankCurrToStr(TCurrency ACurrency);
    // The amount cut towards zero (never rounded) to ANumberOfDecimals decimals:
    // 1.2399 to 2 gives 1.23, -1.2399 gives -1.23; a negative count cuts to tens,
    // hundreds; four or more leave it as it is.
    static TCurrency TruncateDecimals(TCurrency ACurrency, int ANumberOfDecimals);
    // The decimals needed to show the value: from ADecimals up, at most 3 (12.5
    // from 0 gives 1, 12.1234 gives 3); a start of 3 or more is returned as it is.
    static int VarDec(TCurrency AValue, int ADecimals);
    // A looked-up value as an amount; ADefaultValue for NULL or what is no number.
    static TCurrency VarToCurrencyDef(const QVariant& AValue, TCurrency ADefaultValue);
    double ToDouble() const { return static_cast<double>(FUnits) / Scale; }
    // Invariant text with exactly four decimals: "-12.3400".
    QString ToString() const;

    constexpr TCurrency operator-() const { return FromUnits(-FUnits); }
    constexpr TCurrency operator+(TCurrency o) const { return FromUnits(FUnits + o.FUnits); }
    constexpr TCurrency operator-(TCurrency o) const { return FromUnits(FUnits - o.FUnits); }
    constexpr TCurrency& operator+=(TCurrency o) { FUnits += o.FUnits; return *this; }
    constexpr TCurrency& operator-=(TCurrency o) { FUnits -= o.FUnits; return *this; }
    constexpr TCurrency operator*(std::int64_t factor) const { return FromUnits(FUnits * factor); }

    // The amount to `decimals` decimals, an exact half away from zero (2.345 gives
    // 2.35, -2.345 gives -2.35). A negative count rounds to tens, hundreds and so
    // on (1250 to -2 gives 1300); four or more decimals leave the amount as it is.
    TCurrency Round(int decimals) const;
    constexpr auto operator<=>(const TCurrency&) const = default;

private:
    std::int64_t FUnits = 0;
};

Q_DECLARE_METATYPE(TCurrency)
