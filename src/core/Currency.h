#pragma once
// Money: a 64-bit count of ten-thousandths, so amounts add and compare exactly.
// Conversions from floating point round an exact half away from zero at the
// fourth decimal; texts are read and written in the invariant form ("1234.5").
// Products, quotients and percentages are computed exactly and rounded once, to
// four decimals, in a named rounding mode. A result beyond the 64-bit range raises
// EOrvantaException instead of wrapping around.

#include "core/Decimal.h"

#include <QMetaType>
#include <QString>
#include <QVariant>
#include <compare>
#include <cstdint>
#include <optional>
#include <vector>

namespace vendrix {

// How an exact value between two steps becomes one of them.
enum TRoundMode {
    rmHalfAwayFromZero, // 2.345 -> 2.35, -2.345 -> -2.35 (the system's usual rounding)
    rmHalfEven,         // 2.345 -> 2.34, 2.355 -> 2.36 (banker's rounding)
    rmTowardZero,       // 2.349 -> 2.34, -2.349 -> -2.34 (truncation)
};

class TCurrency {
public:
    static constexpr std::int64_t Scale = 10000;

    constexpr TCurrency() = default;
    static constexpr TCurrency FromUnits(std::int64_t AUnits) { TCurrency c; c.FUnits = AUnits; return c; }
    static TCurrency FromDouble(double AValue);
    static constexpr TCurrency FromInt(std::int64_t AValue) { return FromUnits(Checked(Mul64(AValue, Scale), "FromInt")); }
    // Reads "-1234.5678", "12", "0.5"; more than four decimals round half away from
    // zero. Anything else gives nothing.
    static std::optional<TCurrency> FromString(const QString& AText);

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

    constexpr TCurrency operator-() const { return FromUnits(Checked(Sub64(0, FUnits), "Negate")); }
    constexpr TCurrency operator+(TCurrency AO) const { return FromUnits(Checked(Add64(FUnits, AO.FUnits), "Add")); }
    constexpr TCurrency operator-(TCurrency AO) const { return FromUnits(Checked(Sub64(FUnits, AO.FUnits), "Subtract")); }
    constexpr TCurrency& operator+=(TCurrency AO) { return *this = *this + AO; }
    constexpr TCurrency& operator-=(TCurrency AO) { return *this = *this - AO; }
    constexpr TCurrency operator*(std::int64_t AFactor) const { return FromUnits(Checked(Mul64(FUnits, AFactor), "Multiply")); }

    // The amount times a quantity or rate (1.5 pieces × 12.3456 gives 18.5184),
    // rounded to four decimals.
    TCurrency Mul(const TDecimal& AFactor, TRoundMode AMode = rmHalfAwayFromZero) const;
    // The amount divided by a quantity (100 / 3 gives 33.3333); a divisor of 0 raises.
    TCurrency Div(const TDecimal& ADivisor, TRoundMode AMode = rmHalfAwayFromZero) const;
    // `rate` per cent of the amount (25 % of 80 gives 20).
    TCurrency Percent(const TDecimal& ARate, TRoundMode AMode = rmHalfAwayFromZero) const;

    // The amount to `decimals` decimals in the given mode. A negative count rounds to
    // tens, hundreds and so on (1250 to -2 gives 1300); four or more decimals leave
    // the amount as it is.
    TCurrency Round(int ADecimals, TRoundMode AMode = rmHalfAwayFromZero) const;
    // The two decimals the fiscal control unit takes, an exact half away from zero.
    TCurrency RoundFiscal() const { return Round(2, rmHalfAwayFromZero); }

    // Splits the amount into `parts` amounts of `decimals` decimals that add up to it
    // exactly: 100 in 3 gives 33.34, 33.33, 33.33. The larger parts come first; what
    // is finer than `decimals` (an amount with more decimals) goes to the first part.
    // Fewer than one part raises.
    std::vector<TCurrency> Allocate(int AParts, int ADecimals = 2) const;
    // Splits the amount in proportion to `weights` (non-negative, not all 0), at
    // `decimals` decimals, adding up to it exactly: the steps left over after every
    // part got its share rounded toward zero go to the parts with the largest
    // remainders, the first of equal ones first.
    std::vector<TCurrency> Allocate(const std::vector<std::int64_t>& AWeights, int ADecimals = 2) const;
    constexpr auto operator<=>(const TCurrency&) const = default;

private:
    struct TChecked {
        std::int64_t Value;
        bool Overflow;
    };
    static constexpr TChecked Add64(std::int64_t AA, std::int64_t AB) { TChecked r{}; r.Overflow = __builtin_add_overflow(AA, AB, &r.Value); return r; }
    static constexpr TChecked Sub64(std::int64_t AA, std::int64_t AB) { TChecked r{}; r.Overflow = __builtin_sub_overflow(AA, AB, &r.Value); return r; }
    static constexpr TChecked Mul64(std::int64_t AA, std::int64_t AB) { TChecked r{}; r.Overflow = __builtin_mul_overflow(AA, AB, &r.Value); return r; }
    static constexpr std::int64_t Checked(TChecked AR, const char* AOperation)
    {
        if (AR.Overflow)
            RaiseOverflow(AOperation);
        return AR.Value;
    }
    [[noreturn]] static void RaiseOverflow(const char* AOperation);

    std::int64_t FUnits = 0;
};

// A gross amount split at a VAT rate in per cent: the exact net rounded once to
// `decimals` decimals (an exact half away from zero) and the VAT as the rest, so
// net + VAT is the gross exactly and a negative gross mirrors a positive one. A
// rate of -100 or below raises.
struct TGrossSplit {
    TCurrency Net;
    TCurrency VAT;
};
TGrossSplit SplitGross(TCurrency AGross, TCurrency ARate, int ADecimals);
// The split every amount printed or sent at 2 decimals takes (receipt VAT lines,
// the fiscal control unit, X/Z reports, SAF-T, itemisations): 0.70 at 12 %
// gives 0.63 + 0.07, 1.06 at 11 % gives 0.95 + 0.11, never a net rounded twice.
inline TGrossSplit SplitGross2(TCurrency AGross, TCurrency ARate) { return SplitGross(AGross, ARate, 2); }

} // namespace vendrix

Q_DECLARE_METATYPE(vendrix::TCurrency)
