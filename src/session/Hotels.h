#pragma once
// Lookups of the chain's hotels: each hotel is a customer row with a hotel number
// and a customer number, read from the one hotel list (settings/HotelList.h) that
// the customer register keeps. Unknown hotels give empty text or -1.

#include "data/DataSet.h"
#include "settings/HotelList.h"

#include <QString>
#include <memory>
#include <optional>

namespace THotelSMX {
QString HotelName(int AHotelNumber, bool ARelaxed = false);
// The names of every hotel joined by ADelimiter.
QString HotelNames(const QString& ADelimiter);
int CustomerNumberFromHotelNumber(int AHotelNumber);
int HotelNumberByCustomerNumber(int ACustomerNumber);
// The hotel of that hotel number; none when the hotel list does not hold it.
std::optional<THotelRow> Hotel(int AHotelNumber);
// Every hotel of the chain, in the hotel list's order (deleted hotels left out).
QList<THotelRow> Hotels();
// The hotels the signed-in user may work in, in the same order; none when nobody
// is signed in.
QList<THotelRow> UserHotels();
// The same as rows for pickers and hotel boxes: CustomerNumber, HotelNumber,
// LocalHotel, FIRSTNAME, LASTNAME, COMPANYNUMBER and ColourSetting.
std::unique_ptr<TRowSet> SharedHotels();
std::unique_ptr<TRowSet> SharedHotelsLogin();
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
