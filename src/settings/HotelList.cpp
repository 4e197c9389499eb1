/*
 * Forwards each question about the chain's hotels to the one provider installed at run time, so no
 * hotel rows are held here. Provider() is the common gate: it fetches the installed object anew
 * for each call and raises when there is none. The two lookups by number walk the list that
 * Hotels() returns and answer a marker row when nothing matches.
 */
#include "settings/HotelList.h"

#include "core/OrvantaException.h"
#include "core/ServicePoint.h"

namespace vendrix {

namespace {

TServicePoint<std::shared_ptr<IHotelListProvider>> current("settings: hotel list", "customers");

std::shared_ptr<IHotelListProvider> Provider(const char* AMethod)
{
    // The local shared pointer keeps the provider alive through the call, even when SetProvider
    // swaps it meanwhile.
    std::shared_ptr<IHotelListProvider> provider = current.Get();
    if (!provider)
        throw EOrvantaException(QStringLiteral("THotelList"), QString::fromLatin1(AMethod),
                                QStringLiteral("No hotel list is registered"));
    return provider;
}

THotelRow NoHotel()
{
    // A default row carries 0 in both numbers, so -1 has to be set here.
    THotelRow row;
    row.CustomerNumber = -1;
    row.HotelNumber = -1;
    return row;
}

} // namespace

namespace THotelList {

std::shared_ptr<IHotelListProvider> SetProvider(std::shared_ptr<IHotelListProvider> AProvider)
{
    return current.Install(std::move(AProvider));
}

QList<THotelRow> Hotels()
{
    return Provider("Hotels")->Hotels();
}

QList<THotelRow> LoginHotels()
{
    return Provider("LoginHotels")->LoginHotels();
}

void Reset()
{
    Provider("Reset")->Reset();
}

THotelRow ByHotelNumber(int AHotelNumber)
{
    for (const THotelRow& row : Hotels())
        if (row.HotelNumber == AHotelNumber)
            return row;
    return NoHotel();
}

THotelRow ByCustomerNumber(int AHotelCustomerNumber)
{
    for (const THotelRow& row : Hotels())
        if (row.CustomerNumber == AHotelCustomerNumber)
            return row;
    return NoHotel();
}

QString CountryCode(int ACountryNumber)
{
    return Provider("CountryCode")->CountryCode(ACountryNumber);
}

QString CurrencyCode(int ACountryNumber)
{
    return Provider("CurrencyCode")->CurrencyCode(ACountryNumber);
}

} // namespace THotelList

} // namespace vendrix
