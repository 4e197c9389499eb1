/*
 * Looks up cities by zip code and country, through a query built for each call or through the list
 * shared by the process.
 */
#include "customers/ZipCodeFX.h"

#include "core/NumberList.h"
#include "data/sets/SharedQuery.h"

#include <QCoreApplication>

namespace vendrix {

TZipCodeFX::TZipCodeFX(TDbState* AState) : TBaseZipCodesFX(AState, QStringLiteral("TZipCodeFX")) {}

void TZipCodeFX::SelectCityByZipcode()
{
    SelectSQL().Add(ClassName(), QStringLiteral("SelectCityByZipcode"),
                    QStringLiteral("SELECT CityName FROM ZipCodes WHERE CountryNumber = :CountryNumber"
                                   " AND REPLACE(ZipCode, ' ', '') = :ZipCode ORDER BY ZipCodeNumber"));
}

QString TZipCodeFX::GetCity(const QString& aZipCode, int aCountryNumber, bool& aDuplicates)
{
    // Cleared first, so the flag is also defined when no city is found.
    aDuplicates = false;
    TZipCodeFX q;
    q.SelectCityByZipcode();
    q.Params().Set(QStringLiteral("CountryNumber"), aCountryNumber);
    q.Params().Set(QStringLiteral("ZipCode"), aZipCode.left(30));
    q.Open();
    // An unknown zip code gives a translated text, not an empty string, so a caller cannot test
    // the result for emptiness.
    if (q.IsEmpty())
        return QCoreApplication::translate("TZipCodeFX", "No city found");
    // With several cities the first by ZipCodeNumber is returned, and the flag tells the caller
    // that there are others.
    aDuplicates = q.RecordCount() > 1;
    q.First();
    return q.FieldByName(QStringLiteral("CityName")).toString();
}

bool TZipCodeFX::FindByZipcodeAndCountry(const QString& aZipCode, int aCountryNumber)
{
    return Locate(QStringLiteral("ZipCode;CountryNumber"), {aZipCode, aCountryNumber});
}

TZipCodeFX& TZipCodeFX::Shared()
{
    return SharedOpenQuery<TZipCodeFX>(QStringLiteral("TZipCodeFX.Shared"), [](TZipCodeFX&) {});
}

} // namespace vendrix
