#pragma once
// The currencies (table Currency): the number of a currency code, the list of
// currencies with the names of their countries, and the conversion of a dataset's
// amounts into a foreign currency.

#include "core/Currency.h"
#include "schema/fx/BaseCurrencyFX.h"

#include <QStringList>

namespace vendrix {

class TRowSet;

class TCurrencyFX : public TBaseCurrencyFX {
public:
    explicit TCurrencyFX(TDbState* AState = nullptr);

    // The number (PK_Currency) of the currency with the ISO code; 0 when unknown.
    static int GetCurrencyNumberFromCode(const QString& ACurrencyCode);
    // The old country number (Countries.CountryNumber, which reservations name as
    // their currency) of a country that uses the currency, the lowest when several
    // do; 0 when none does.
    static int GetOldCountryNumber(int APkCurrency);
    // Converts the named amount fields of every row into the foreign currency of
    // the rate (value × 100 ÷ rate, TExchangeCalculatorCL), in place, and leaves
    // the dataset on its first row. A rate of 0 or below, and a value of 0 or
    // NULL, stay as they are; no dataset, nothing happens.
    static void ExchangeDS(TRowSet* ADataset, const QStringList& AFieldList, TCurrency ACurrencyRate);
    // Every currency with the country and currency names of its countries, one row
    // per country; with AddTableMapping also the mapping column. The country
    // number does not narrow the list.
    void SelectWithTranslation(int ACountryNumber, bool AAddTableMapping);
};

} // namespace vendrix
