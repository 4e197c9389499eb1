/*
 * Finds the rate of a currency at a moment and, built on that, the present Euro rate.
 * GetCurrencyRate always returns a rate that can be divided by, falling back to 100, and reports
 * through AFound whether a stored Product stands behind it. GetEuroRate goes from code to currency
 * to country before asking, and uses that flag to turn the fallback into 0.
 */
#include "folio/store/CurrencyRateFX.h"

#include "folio/store/CurrencyFX.h"
#include "settings/HotelSetupMX.h"
#include "settings/HotelSetupTX.h"

namespace vendrix {

namespace {

// Product is selected twice: moderated to 100 for calculating, and raw so that an empty one can be
// told from a stored 100.
const QString kCurrencyRate = QStringLiteral(
    "/*TCurrencyRateFX.GetCurrencyRate*/SELECT CR1.DateStamp, CR1.Product,"
    " COALESCE(CR1.Product, 100) AS MODERATED_PRODUCT FROM CurrencyRate CR1"
    " INNER JOIN Currency ON Currency.PK_Currency = CR1.FK_Currency"
    " INNER JOIN CountryCurrencyXTab ON CountryCurrencyXTab.FK_Currency = Currency.PK_Currency"
    " INNER JOIN Country ON Country.PK_Country = CountryCurrencyXTab.FK_Country"
    " WHERE COALESCE(CR1.Product, 100) > 0 AND Country.FK_OldCountry = :CURRENCY AND CR1.DateStamp < :STAMP"
    " ORDER BY CR1.DateStamp DESC LIMIT 1");

} // namespace

TCurrencyRateFX::TCurrencyRateFX(TDbState* AState) : TBaseCurrencyRateFX(AState, QStringLiteral("TCurrencyRateFX")) {}

TCurrency TCurrencyRateFX::GetCurrencyRate(int ACurrency, const QDateTime& AStamp, bool& AFound, bool ATwice)
{
    AFound = false;
    TBaseQuery query;
    query.SetCommand(kCurrencyRate);
    query.CommandParams().Set(QStringLiteral("CURRENCY"), ACurrency);
    query.CommandParams().Set(QStringLiteral("STAMP"), query.StateDialect().DateTimeParam(AStamp));
    query.Open();
    if (!query.IsEmpty()) {
        query.First();
        // A row with an empty Product ends the search here with 100 and AFound false; the second
        // attempt below is only for no row at all.
        AFound = !query.IsNull(QStringLiteral("Product"));
        return TCurrency::VarToCurrencyDef(query.FieldByName(QStringLiteral("MODERATED_PRODUCT")),
                                           TCurrency::FromInt(100));
    }
    if (ATwice && THotelSetupTX::SettingBool(hsInternalCourseProduction, THotelSetupMX::CurrentHotel()))
        return GetCurrencyRate(ACurrency, QDateTime::currentDateTime(), AFound, false);
    return TCurrency::FromInt(100);
}

TCurrency TCurrencyRateFX::GetEuroRate()
{
    const int euro = TCurrencyFX::GetCurrencyNumberFromCode(QStringLiteral("EUR"));
    if (euro < 1)
        return TCurrency();
    const int country = TCurrencyFX::GetOldCountryNumber(euro);
    if (country < 1)
        return TCurrency();
    bool found = false;
    const TCurrency rate = GetCurrencyRate(country, QDateTime::currentDateTime(), found, true);
    // Without this test a missing rate would come back as 100 and pass for a Euro at parity.
    return found ? rate : TCurrency();
}

} // namespace vendrix
