#pragma once
// Zip codes and their cities per country.

#include "schema/fx/BaseZipCodesFX.h"

namespace vendrix {

class TZipCodeFX : public TBaseZipCodesFX {
public:
    explicit TZipCodeFX(TDbState* AState = nullptr);

    // The city of the zip code in the country, blanks in stored zip codes not
    // counted; "No city found" when none, aDuplicates when several.
    static QString GetCity(const QString& AZipCode, int ACountryNumber, bool& ADuplicates);
    bool FindByZipcodeAndCountry(const QString& AZipCode, int ACountryNumber);
    // Parameters CountryNumber and ZipCode.
    void SelectCityByZipcode();
    static TZipCodeFX& Shared();
};

} // namespace vendrix
