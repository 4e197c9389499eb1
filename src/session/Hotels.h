#pragma once
// Lookups of the chain's hotels: each hotel is a customer row (type 7) with a
// hotel number and a customer number. Unknown hotels give empty text or -1.

#include "data/BaseQuery.h"

#include <QString>
#include <memory>

namespace THotelSMX {
QString HotelName(int AHotelNumber, bool ARelaxed = false);
// The names of every hotel joined by ADelimiter.
QString HotelNames(const QString& ADelimiter);
int CustomerNumberFromHotelNumber(int AHotelNumber);
int HotelNumberByCustomerNumber(int ACustomerNumber);
// Every hotel of the chain (all Customer columns, deleted hotels left out), in the
// order of the setting hsSortHotelList: by number, by name or as stored.
std::unique_ptr<TBaseQuery> SharedHotels();
// The hotels the logged-in user may work in, in the same order; none when nobody
// is signed in.
std::unique_ptr<TBaseQuery> SharedHotelsLogin();
// Whether hotel lists offer "<All>": the user may work in every hotel and there
// is more than one.
bool ShowAllInHotelList();
} // namespace THotelSMX

namespace THotelSelect {
// Whether the comma list holds the hotel number as a whole entry ("11,12" holds
// no hotel 1).
bool ListContainsHotel(const QString& AHotelNumbers, int AHotelNumber);
// The selected hotels, prefixed by "-1, " when they hold the local hotel.
QString HotelNumbersSelectedCom(const QString& AHotelNumbersSelected, int ALocalHotelNumber);
} // namespace THotelSelect
