#pragma once
// The hotel the SMS tests send for: hotel 3 (customer 900) on the system date
// 2027-01-05, with Denmark (country 7) in the country list, on a database the
// schema code made.

#include "settings/HotelSetupTX.h"
#include "support/TestDatabase.h"

namespace vendrix {

inline void AddSmsHotel(TTestDatabase& ADb)
{
    THotelSetupTX::CacheClear(true);
    ADb.Exec("DELETE FROM System");
    ADb.Exec("INSERT INTO System (Number, SystemDate) VALUES (1, '20270105')");
    THotelSetupTX::SystemDateReload();
    ADb.Exec("INSERT INTO Customer (CustomerNumber, HotelNumber, LASTNAME, CustomerTypeNumber)"
             " VALUES (900, 3, 'Hotel Nord', 7)");
    ADb.Exec("INSERT INTO Countries (CountryNumber, CountryCode, CountryName, CountryGroupNumber, ISO_3166_A2,"
             " LanguageCode) VALUES (7, 'DAN', 'Danmark', 1, 'DK', 'da')");
}

} // namespace vendrix
