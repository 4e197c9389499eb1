#pragma once
// Conversions between the hotel's currency and foreign ones. A rate is the price,
// in the hotel's currency, of 100 units of the foreign currency (100 is parity).
// Every conversion is one exact product and quotient, rounded once to four
// decimals, half to even; a result beyond the range of money raises.

#include "core/Currency.h"

#include <QString>

namespace vendrix {

class TExchangeCalculatorCL {
public:
    // AAmount × AMultiplier ÷ ADivisor, rounded once to four decimals, half to
    // even. A divisor of 0 raises.
    static TCurrency Convert(TCurrency AAmount, TCurrency AMultiplier, TCurrency ADivisor);
    // An amount computed with the old rate, re-priced for the new one: equal rates
    // give the amount back. An old rate of 0 or below leaves the amount as it is.
    static TCurrency ConvertPriceFromOldToNewCurrencyRate(TCurrency AAmount, TCurrency AOldCurrencyRate,
                                                          TCurrency ANewCurrencyRate);
    // The decimals an amount of the currency of ISO 4217 code ACode is counted
    // in (its minor unit): 0 for the yen, 3 for the dinars of the Gulf, else 2.
    static int CurrencyDecimals(const QString& ACode);
    // AAmount of the hotel's currency in the foreign one at ARate (the price of
    // 100 units), rounded once to ADecimals (0 to 4), half away from zero. A rate
    // of 0 or below raises.
    static TCurrency ToForeign(TCurrency AAmount, TCurrency ARate, int ADecimals);
};

} // namespace vendrix
