#pragma once
// Money: a 64-bit count of ten-thousandths, so amounts add and compare exactly.
// Conversions from floating point round an exact half away from zero at the
// fourth decimal; texts are read and written in the invariant form ("1234.5").

#include <QMetaType>
#include <QString>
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
