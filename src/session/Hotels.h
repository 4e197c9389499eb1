#pragma once
// Lookups of the chain's hotels: each hotel is a customer row with a hotel number
// and a customer number, read from the one hotel list (settings/HotelList.h) that
// the customer register keeps. Unknown hotels give empty text or -1.

#include "settings/HotelList.h"

#include <QString>

namespace THotelSMX {
QString HotelName(int AHotelNumber, bool ARelaxed = false);
// The names of every hotel joined by ADelimiter.
QString HotelNames(const QString& ADelimiter);
int CustomerNumberFromHotelNumber(int AHotelNumber);
int HotelNumberByCustomerNumber(int ACustomerNumber);
// Every hotel of the chain, in the hotel list's order (for hotel pickers).
QList<THotelRow> Hotels();
// The hotels the signed-in user may work in.
QList<THotelRow> UserHotels();
} // namespace THotelSMX

namespace THotelSelect {
// Whether the comma list holds the hotel number as a whole entry ("11,12" holds
// no hotel 1).
bool ListContainsHotel(const QString& AHotelNumbers, int AHotelNumber);
// The selected hotels, prefixed by "-1, " when they hold the local hotel.
QString HotelNumbersSelectedCom(const QString& AHotelNumbersSelected, int ALocalHotelNumber);
} // namespace THotelSelect
