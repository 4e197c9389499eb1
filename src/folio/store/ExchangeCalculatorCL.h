#pragma once
// Conversions between the hotel's currency and foreign ones. A rate is the price,
// in the hotel's currency, of 100 units of the foreign currency (100 is parity).
// Every conversion is one exact product and quotient, rounded once to four
// decimals, half to even; a result beyond the range of money raises.

#include "core/Currency.h"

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
};

} // namespace vendrix
