/*
 * Gives out hotel rows and country texts as copies taken from the process-wide lists. Every public
 * method here works under the same lock, so copying, resetting and searching never overlap between
 * callers of this class. The returned values stay usable after a reset, as they do not point into
 * the lists.
 */
#include "customers/hotels/SharedHotelList.h"

#include "customers/geography/CountryFX.h"
#include "customers/CustomerFX.h"
#include "data/sets/BasicClient.h"
#include "schema/defs/CustomerDef.h"

#include <mutex>

namespace vendrix {

namespace {

// The lists are read by the areas below from any thread; the rows are copied
// under one lock.
std::mutex& ListLock()
{
    // Created on first use, which C++ makes thread-safe. The mutex is not recursive, so code that
    // holds it must not call another method that takes it.
    static std::mutex lock;
    return lock;
}

QList<THotelRow> Rows(TCustomerFX& AList)
{
    TBasicClient& client = AList.Client();
    // The column positions are looked up once, before the loop, and then used for each row.
    const int customer = client.FieldIndex(TCustomerDef::CustomerNumber());
    const int hotel = client.FieldIndex(TCustomerDef::HotelNumber());
    const int local = client.FieldIndex(TCustomerDef::LocalHotel());
    const int first = client.FieldIndex(TCustomerDef::FIRSTNAME());
    const int name = client.FieldIndex(TCustomerDef::LASTNAME());
    const int company = client.FieldIndex(TCustomerDef::COMPANYNUMBER());
    const int colour = client.FieldIndex(TCustomerDef::ColourSetting());
    const int address = client.FieldIndex(TCustomerDef::ADDRESS1());
    const int zip = client.FieldIndex(TCustomerDef::ZipCodeOverwrite());
    const int city = client.FieldIndex(TCustomerDef::CityOverWrite());
    const int phone = client.FieldIndex(TCustomerDef::PHONENUMBER());
    const int country = client.FieldIndex(TCustomerDef::CountryNumber());
    QList<THotelRow> rows;
    // Walks the rows directly instead of moving the list's current row. The caller must hold the
    // lock.
    for (const TRowSetRow& row : client.AllRows()) {
        THotelRow r;
        r.CustomerNumber = row.Current.at(customer).toInt();
        if (r.CustomerNumber < 0)
            continue; // the "<All>" entry of a hotel box
        r.HotelNumber = row.Current.at(hotel).toInt();
        r.LocalHotel = row.Current.at(local).toInt() != 0;
        r.FirstName = row.Current.at(first).toString();
        r.Name = row.Current.at(name).toString();
        r.CompanyNumber = row.Current.at(company).toString().trimmed();
        r.ColourSetting = row.Current.at(colour).toInt();
        r.Address = row.Current.at(address).toString();
        r.ZipCode = row.Current.at(zip).toString().trimmed();
        r.City = row.Current.at(city).toString();
        r.PhoneNumber = row.Current.at(phone).toString().trimmed();
        // The country column may be absent from the list, shown by a negative index; the number is
        // then 0. The other columns are read without such a test and must be present.
        r.CountryNumber = country < 0 ? 0 : row.Current.at(country).toInt();
        rows << r;
    }
    return rows;
}

} // namespace

QList<THotelRow> TSharedHotelList::Hotels()
{
    // The lock covers both fetching the shared list and copying it, so a reset cannot come in
    // between.
    std::lock_guard lock(ListLock());
    return Rows(TCustomerFX::SharedHotels());
}

QList<THotelRow> TSharedHotelList::LoginHotels()
{
    std::lock_guard lock(ListLock());
    return Rows(TCustomerFX::SharedHotelsLogin());
}

void TSharedHotelList::Reset()
{
    std::lock_guard lock(ListLock());
    TCustomerFX::ResetSharedHotels();
}

namespace {
// A column of the country in the process-wide country list (every country).
QString CountryText(int ACountryNumber, const char* AColumn)
{
    // Find and the read belong together under the lock: the text comes from the row Find stopped
    // at, and another search in between could change it. An unknown number gives an empty text.
    std::lock_guard lock(ListLock());
    TCountryFX& list = TCountryFX::SharedByCode();
    return list.Find(ACountryNumber) ? list.GetAsString(AColumn).trimmed() : QString();
}
} // namespace

QString TSharedHotelList::CountryCode(int ACountryNumber)
{
    return CountryText(ACountryNumber, "CountryCode");
}

QString TSharedHotelList::CurrencyCode(int ACountryNumber)
{
    return CountryText(ACountryNumber, "CurrencyCode");
}

} // namespace vendrix
