/*
 * Finds cities by zip code and country in two ways: GetCity runs a fresh query each time, while
 * FindByZipcodeAndCountry searches the rows the object already holds.
 */
#include "customers/geography/ZipCodeFX.h"

#include "core/NumberList.h"
#include "data/sets/SharedQuery.h"

#include <QCoreApplication>

namespace vendrix {

TZipCodeFX::TZipCodeFX(TDbState* AState) : TBaseZipCodesFX(AState, QStringLiteral("TZipCodeFX")) {}

void TZipCodeFX::SelectCityByZipcode()
{
    // Blanks are removed from the stored side only: a stored "123 45" is found with the parameter
    // "12345".
    SelectSQL().Add(ClassName(), QStringLiteral("SelectCityByZipcode"),
                    QStringLiteral("SELECT CityName FROM ZipCodes WHERE CountryNumber = :CountryNumber"
                                   " AND REPLACE(ZipCode, ' ', '') = :ZipCode ORDER BY ZipCodeNumber"));
}

QString TZipCodeFX::GetCity(const QString& AZipCode, int ACountryNumber, bool& ADuplicates)
{
    ADuplicates = false;
    TZipCodeFX q;
    q.SelectCityByZipcode();
    q.Params().Set(QStringLiteral("CountryNumber"), ACountryNumber);
    q.Params().Set(QStringLiteral("ZipCode"), AZipCode.left(30));
    q.Open();
    if (q.IsEmpty())
        return QCoreApplication::translate("TZipCodeFX", "No city found");
    // Rows are counted, not different names, so two rows with the same city also set the flag. The
    // city returned is the one with the lowest ZipCodeNumber.
    ADuplicates = q.RecordCount() > 1;
    q.First();
    return q.FieldByName(QStringLiteral("CityName")).toString();
}

bool TZipCodeFX::FindByZipcodeAndCountry(const QString& AZipCode, int ACountryNumber)
{
    return Locate(QStringLiteral("ZipCode;CountryNumber"), {AZipCode, ACountryNumber});
}

TZipCodeFX& TZipCodeFX::Shared()
{
    return SharedOpenQuery<TZipCodeFX>(QStringLiteral("TZipCodeFX.Shared"), [](TZipCodeFX&) {});
}

} // namespace vendrix
