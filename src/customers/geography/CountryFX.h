#pragma once
// Countries with their codes, currency and exchange figures, languages and phone
// format: the selections, the process-wide country lists and the lookups between
// codes, numbers, names, currencies and languages.

#include "core/Currency.h"
#include "schema/fx/BaseCountriesFX.h"

namespace vendrix {

// The country a phone number belongs to.
struct TCountryData {
    bool Found = false;
    int CountryNumber = -1;
    QString CurrencyCode;
    QString CurrencyName;
    QString CountryCode;
    QString CountryName;
    QString PhoneNumber; // as given
};

class TCountryFX : public TBaseCountriesFX {
public:
    explicit TCountryFX(TDbState* AState = nullptr);

    // ------------------------------------------------------------ selections
    void SelectActive();
    void SelectOnlyActive();
    void SelectUsed();
    void SelectAllCountries();
    void SelectDefaultCountries();
    // ACountryNumberCSV: a comma list of country numbers; none when empty.
    void SelectWithCSV(const QString& ACountryNumberCSV);
    void SelectOnlyWithCurrencyProduct();
    void SelectOnlyWithCurrencyCode();
    void SelectWithoutMemberOfEUMoney();
    void SelectOrderBySortNumber();
    void SelectPayments();
    void SelectTemplateRel();
    bool Find(int ACountryPk);
    // The country numbers of the open query's rows, comma-separated, in row order.
    QString GetCSVKeys();

    // ------------------------------------------------------------ lookups
    static QString CountryCode(int ACountryNumber);
    // The signed-in hotel's country code (hsCountryCode in the country list), upper
    // case; "UK" when it is not found or no database answers.
    static QString HotelCountryCode();
    // The code of the country group whose pages are the same: "DK" (DK, GL), "SE"
    // (S, SE), "NO" (NO, N), else "*".
    static QString PageCountryGroup(const QString& ACountryCode);
    static QString CountryName(int ACountryNumber);
    static int CountryNumber(const QString& ACountryCode);
    static QString CurrencyCode(int ACountryNumber);
    static QString GetCurrencyCodeById(int ACountryNumber);
    // 100 when the country is missing.
    static TCurrency GetCurrencyLatest(int ACountryNumber);
    // The rate a payment in the country's currency is settled at; 100 when the
    // country is missing.
    static TCurrency GetCurrencySettlement(int ACountryNumber);
    static TCurrency GetCurrencyFromCurrencyCode(const QString& ACurrencyCode);
    // The product rate of the euro row ("EMU"); 0 when there is none.
    static TCurrency GetEURORate();
    // -1 when no country has the currency.
    static int GetCountryIDFromCurrencyCode(const QString& ACurrencyCode);
    static QString GetLanguageCode(int ACountryNumber);
    // 'en' for a country without a language code; empty for a missing country.
    static QString GetLanguage(int ACountryNumber);
    static QString GetLanguage(const QString& ACountryCode);
    static QString CountryCodeFromISO3(const QString& AISO3);
    static bool IsISO2(const QString& AISO2);
    static QString ISO2FromCountryCode(const QString& ACountryCode);
    static QString ISO2FromCountryName(const QString& ACountryName);
    static QString ISO2FromCountryNumber(int ACountryNumber);
    static QString ISO3FromCountryNumber(int ACountryNumber);
    static int CountryNumberFromISO2(const QString& AISO2);
    static int CountryNumberFromISO3(const QString& AISO3);
    static int CountryNumberFromContryName(const QString& ACountryName);
    // True for an existing country that no row of the register refers to.
    static bool CanBeDeleted(int ACountryNumber);
    // The first active country whose phone format matches the number's start.
    static TCountryData PhoneToCountry(const QString& APhoneNumber);
    // Whether the phone format matches the cleaned number (first five characters).
    static bool PhoneFormatMatches(const QString& AFormat, const QString& APhone);

    // ------------------------------------------------------------ countries with translations
    static QString GetCSVKeysForWare(TDbState* AState, int ATranslationType, int AWareGroupNumber);
    static QString GetCSVKeysForProducts(TDbState* AState);
    static QString GetCSVKeysForRoomSubTypes(TDbState* AState);
    static QString GetCSVKeysForHalls(TDbState* AState);
    static QString GetCSVKeysForTableSetups(TDbState* AState);
    static QString GetCSVKeysForHallTypes(TDbState* AState);
    static QString GetCSVKeysForProductGroup(TDbState* AState);
    static QString GetCSVKeysForRoomTypes(TDbState* AState);
    static QString GetCSVKeysForColors(TDbState* AState);
    static QString GetCSVKeysForGDPR(TDbState* AState);
    static QString GetCSVKeysForImageSelector(TDbState* AState);
    static QString GetCSVKeysForWareGroups(TDbState* AState);
    static QString GetCSVKeysForReceiptLayoutWaregroup(TDbState* AState);
    static QString GetCSVKeysForFacilityGroup(TDbState* AState);
    static QString GetCSVKeysForFacilityItem(TDbState* AState);

    // ------------------------------------------------------------ shared lists
    static TCountryFX& Shared();
    static TCountryFX& SharedActive();
    static TCountryFX& SharedUsed();
    static TCountryFX& SharedByCode();
};

} // namespace vendrix
