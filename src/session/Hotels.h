#pragma once
// Lookups of the chain's hotels: each hotel is a customer row with a hotel number
// and a customer number, read from the one hotel list (settings/HotelList.h) that
// the customer register keeps. Unknown hotels give empty text or -1.

#include "data/sets/DataSet.h"
#include "settings/HotelList.h"

#include <QString>
#include <memory>
#include <optional>

namespace vendrix {

// Master data of a hotel. On a multi-property database (central-office type
// cotMPMS) each hotel's data is its customer row in the hotel list; otherwise the
// database holds one hotel whose data are the global settings. An unknown hotel
// gives empty text, 0 or False.
namespace THotelSMX {
bool IsMultiProperty();
QString HotelName(int AHotelNumber, bool ARelaxed = false);
// Multi-property: the names of every hotel joined by ADelimiter; else the setting.
QString HotelNames(const QString& ADelimiter);
QString Address(int AHotelNumber);
QString ZipCode(int AHotelNumber);
QString City(int AHotelNumber);
QString PhoneNumber(int AHotelNumber);
QString CVRNumber(int AHotelNumber);
// The hotel's default mail address; the setting when not multi-property, or
// when ARelaxed and the hotel has none.
QString EmailAddress(int AHotelNumber, bool ARelaxed = false);
QString JournalNumber(int AHotelNumber);
int CountryNumber(int AHotelNumber);
QString CountryCode(int AHotelNumber);
QString CurrencyCode(int AHotelNumber);
// True with the value when the hotel's figure is a whole number.
bool GetNumberOfBeds(int AHotelNumber, int& AValue);
bool GetNumberOfConferenceRooms(int AHotelNumber, int& AValue);
bool GetNumberOfConferenceSquareMeters(int AHotelNumber, int& AValue);
bool GetNumberOfConferenceParticipants(int AHotelNumber, int& AValue);
bool GetNumberOfStars(int AHotelNumber, int& AValue);
int NumberOfBeds(int AHotelNumber);
// The hotel's currency (a country number): hsHotelCurrency, or the country when
// it is -1.
int Currency();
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

} // namespace vendrix
