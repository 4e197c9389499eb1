#pragma once
// The chain's hotels as the areas below the customer register read them. The
// customer register keeps the one hotel list (its shared hotel list and the
// signed-in user's hotels) and registers it here when it starts; the areas below
// it never read the hotel rows themselves.

#include <QList>
#include <QString>
#include <memory>

namespace vendrix {

// One hotel of the list.
struct THotelRow {
    int CustomerNumber = 0; // the hotel customer number, key of per-hotel data
    int HotelNumber = 0;    // the hotel number of reservations and rooms
    bool LocalHotel = false;
    QString FirstName;
    QString Name;           // the hotel's name (LASTNAME)
    QString CompanyNumber;  // the organisation number
    int ColourSetting = 0;
    QString Address;
    QString ZipCode;
    QString City;
    QString PhoneNumber;
    int CountryNumber = 0;  // the hotel's country (0 when none)
};

class IHotelListProvider {
public:
    virtual ~IHotelListProvider() = default;
    // Every hotel, in the order of the hotel list.
    virtual QList<THotelRow> Hotels() = 0;
    // The hotels the signed-in user may work in.
    virtual QList<THotelRow> LoginHotels() = 0;
    // Forgets the hotel list, so that the next reader sees changed hotel rows.
    virtual void Reset() = 0;
    // The country code and currency code of a country of the country list; empty
    // when the country is unknown.
    virtual QString CountryCode(int ACountryNumber) = 0;
    virtual QString CurrencyCode(int ACountryNumber) = 0;
};

namespace THotelList {
// Installs the provider (none removes it); gives the one it replaces.
std::shared_ptr<IHotelListProvider> SetProvider(std::shared_ptr<IHotelListProvider> AProvider);
// The lists raise when no provider is registered: an empty list would read as a
// database without hotels.
QList<THotelRow> Hotels();
QList<THotelRow> LoginHotels();
void Reset();
// The hotel of that hotel number or hotel customer number, looked up in the list;
// a row with CustomerNumber and HotelNumber -1 when the list has none.
THotelRow ByHotelNumber(int AHotelNumber);
THotelRow ByCustomerNumber(int AHotelCustomerNumber);
QString CountryCode(int ACountryNumber);
QString CurrencyCode(int ACountryNumber);
} // namespace THotelList

} // namespace vendrix
