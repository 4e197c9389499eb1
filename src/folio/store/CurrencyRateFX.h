#pragma once
// The dated rates of the currencies (table CurrencyRate). A row's Product is the
// rate the system converts with, the price of 100 foreign units; an empty Product
// counts as parity (100), and one of 0 or below is never used.

#include "core/Currency.h"
#include "schema/fx/BaseCurrencyRateFX.h"

#include <QDateTime>

namespace vendrix {

class TCurrencyRateFX : public TBaseCurrencyRateFX {
public:
    explicit TCurrencyRateFX(TDbState* AState = nullptr);

    // The rate in force at aStamp for the currency of a country, named by its old
    // country number (Countries.CountryNumber, as reservations name their
    // currency): the latest usable row dated strictly before the stamp. Found is
    // true only for a row with a Product; without one the rate is 100. When no row
    // is that old, aTwice is set and the hotel converts with its internal rates
    // (hsInternalCourseProduction), the rate in force now is taken instead.
    static TCurrency GetCurrencyRate(int ACurrency, const QDateTime& AStamp, bool& AFound, bool ATwice);
    // The rate of the currency coded "EUR" in force now, looked up through a
    // country that uses it; 0 when there is no such currency, no country uses it
    // or it has no rate.
    static TCurrency GetEuroRate();
};

} // namespace vendrix
