/*
 * Answers questions about hotels from one of two sources, chosen by IsMultiProperty: the settings
 * of customer 0 on a single-hotel database, or the hotel rows of THotelList and settings per
 * customer on a multi-property one. Most functions take a hotel number, which
 * CustomerNumberFromHotelNumber translates where a setting or mail address is stored by customer.
 * On a single-hotel database the address, mail, journal, country and figure functions ignore the
 * hotel number. Nothing is cached here.
 */
#include "session/Hotels.h"

#include "numbers/CentralOfficeSMX.h"
#include "session/HotelMailFX.h"
#include "settings/HotelSetupTX.h"

#include <QStringList>

namespace vendrix {

namespace {

// Builds a new dataset at each call, which the caller owns; changing it does not alter the hotel
// list.
std::unique_ptr<TRowSet> AsRows(const QList<THotelRow>& AHotels)
{
    auto rows = std::make_unique<TRowSet>(QList<TFieldDef>{
        TFieldDef{QStringLiteral("CustomerNumber"), ftInteger}, TFieldDef{QStringLiteral("HotelNumber"), ftInteger},
        TFieldDef{QStringLiteral("LocalHotel"), ftBoolean}, TFieldDef{QStringLiteral("FIRSTNAME"), ftString, 50},
        TFieldDef{QStringLiteral("LASTNAME"), ftString, 60}, TFieldDef{QStringLiteral("COMPANYNUMBER"), ftString, 30},
        TFieldDef{QStringLiteral("ColourSetting"), ftInteger}});
    // The values must stand in the order of the field definitions above, as LoadRow gets them
    // without names.
    for (const THotelRow& hotel : AHotels)
        rows->LoadRow({hotel.CustomerNumber, hotel.HotelNumber, hotel.LocalHotel, hotel.FirstName, hotel.Name,
                       hotel.CompanyNumber, hotel.ColourSetting});
    rows->First();
    return rows;
}

} // namespace

namespace THotelSMX {

QString HotelName(int AHotelNumber, bool ARelaxed)
{
    // A relaxed call with no name found falls back to all names joined, such as "North / South",
    // or to the hsHotelName setting on a single-hotel database.
    const QString name = THotelList::ByHotelNumber(AHotelNumber).Name;
    return name.isEmpty() && ARelaxed ? HotelNames(QStringLiteral(" / ")) : name;
}

QString HotelNames(const QString& ADelimiter)
{
    if (!IsMultiProperty())
        return THotelSetupTX::Setting(hsHotelName, 0);
    QStringList names;
    for (const THotelRow& hotel : THotelList::Hotels())
        names << hotel.Name;
    return names.join(ADelimiter);
}

bool IsMultiProperty()
{
    return TCentralOfficeSMX::CentralBookingType() == cotMPMS;
}

namespace {
// The hotel's value on a multi-property database, else the setting.
QString HotelOrSetting(int AHotelNumber, QString THotelRow::*AField, TSetting ASetting)
{
    // On a multi-property database an unknown hotel gives an empty text, not the global setting.
    if (!IsMultiProperty())
        return THotelSetupTX::Setting(ASetting, 0);
    const std::optional<THotelRow> hotel = Hotel(AHotelNumber);
    return hotel ? (*hotel).*AField : QString();
}

// A figure of the statistics: the global setting, or the hotel's own setting on a
// multi-property database, True when it is a whole number.
bool Figure(int AHotelNumber, TSetting ASetting, int& AValue)
{
    if (!IsMultiProperty()) {
        AValue = THotelSetupTX::SettingInt(ASetting, 0);
        return true;
    }
    // A negative customer number means that no hotel was found; the text stays empty and the
    // conversion below fails.
    const int customer = CustomerNumberFromHotelNumber(AHotelNumber);
    const QString text = customer < 0 ? QString() : THotelSetupTX::Setting(ASetting, customer).trimmed();
    bool ok = false;
    const int value = text.toInt(&ok);
    // The caller's variable is written only on success: " 120 " gives 120 and true, while an empty
    // text or "12a" gives false and leaves it untouched.
    if (ok)
        AValue = value;
    return ok;
}
} // namespace

QString Address(int AHotelNumber) { return HotelOrSetting(AHotelNumber, &THotelRow::Address, hsAddress); }
QString ZipCode(int AHotelNumber) { return HotelOrSetting(AHotelNumber, &THotelRow::ZipCode, hsZipCode); }
QString City(int AHotelNumber) { return HotelOrSetting(AHotelNumber, &THotelRow::City, hsCityName); }
QString PhoneNumber(int AHotelNumber) { return HotelOrSetting(AHotelNumber, &THotelRow::PhoneNumber, hsTelephone); }
QString CVRNumber(int AHotelNumber) { return HotelOrSetting(AHotelNumber, &THotelRow::CompanyNumber, hsSENo); }

QString EmailAddress(int AHotelNumber, bool ARelaxed)
{
    QString mail;
    if (IsMultiProperty()) {
        const int customer = CustomerNumberFromHotelNumber(AHotelNumber);
        if (customer >= 0) {
            mail = THotelMailFX::DefaultMailAddress(customer);
        }
        // A strict call returns the hotel's own address even when it is empty; only a relaxed one
        // goes on to the global hsEMail setting.
        if (!ARelaxed || !mail.isEmpty())
            return mail;
    }
    return THotelSetupTX::Setting(hsEMail, 0);
}

QString JournalNumber(int AHotelNumber)
{
    if (!IsMultiProperty())
        return THotelSetupTX::Setting(hsJournalNo, 0);
    const int customer = CustomerNumberFromHotelNumber(AHotelNumber);
    return customer < 0 ? QString() : THotelSetupTX::Setting(hsJournalNo, customer);
}

int CountryNumber(int AHotelNumber)
{
    if (!IsMultiProperty())
        return THotelSetupTX::SettingInt(hsCountryCode, 0);
    const std::optional<THotelRow> hotel = Hotel(AHotelNumber);
    // An unknown hotel gives 0, which CountryCode and CurrencyCode pass on to THotelList.
    return hotel ? hotel->CountryNumber : 0;
}

QString CountryCode(int AHotelNumber)
{
    return THotelList::CountryCode(CountryNumber(AHotelNumber));
}

QString CurrencyCode(int AHotelNumber)
{
    // The currency follows from the hotel's country; the hsHotelCurrency setting, which Currency
    // reads, plays no part.
    return THotelList::CurrencyCode(CountryNumber(AHotelNumber));
}

bool GetNumberOfBeds(int AHotelNumber, int& AValue) { return Figure(AHotelNumber, hsNoOfBeds, AValue); }
bool GetNumberOfConferenceRooms(int AHotelNumber, int& AValue)
{
    return Figure(AHotelNumber, hsNoOfConferenceRooms, AValue);
}
bool GetNumberOfConferenceSquareMeters(int AHotelNumber, int& AValue)
{
    return Figure(AHotelNumber, hsNoOfConferenceSquareMeters, AValue);
}
bool GetNumberOfConferenceParticipants(int AHotelNumber, int& AValue)
{
    return Figure(AHotelNumber, hsNoOfConferenceParticipants, AValue);
}
bool GetNumberOfStars(int AHotelNumber, int& AValue) { return Figure(AHotelNumber, hsNoOfStars, AValue); }

// Folds a missing figure into 0; use GetNumberOfBeds where "not set" must differ from no beds.
int NumberOfBeds(int AHotelNumber)
{
    int beds = 0;
    return GetNumberOfBeds(AHotelNumber, beds) ? beds : 0;
}

int Currency()
{
    const int currency = THotelSetupTX::SettingInt(hsHotelCurrency, 0);
    // A setting of -1 means that the country number serves as the currency number; other values, 0
    // included, are returned as they are.
    return currency == -1 ? THotelSetupTX::SettingInt(hsCountryCode, 0) : currency;
}

int CustomerNumberFromHotelNumber(int AHotelNumber)
{
    return THotelList::ByHotelNumber(AHotelNumber).CustomerNumber;
}

int HotelNumberByCustomerNumber(int ACustomerNumber)
{
    return THotelList::ByCustomerNumber(ACustomerNumber).HotelNumber;
}

// Unlike THotelList::ByHotelNumber, which returns a row directly, this lets the caller tell an
// unknown hotel from one with empty fields.
std::optional<THotelRow> Hotel(int AHotelNumber)
{
    for (const THotelRow& hotel : THotelList::Hotels())
        if (hotel.HotelNumber == AHotelNumber)
            return hotel;
    return std::nullopt;
}

QList<THotelRow> Hotels()
{
    return THotelList::Hotels();
}

QList<THotelRow> UserHotels()
{
    return THotelList::LoginHotels();
}

std::unique_ptr<TRowSet> SharedHotels()
{
    return AsRows(Hotels());
}

std::unique_ptr<TRowSet> SharedHotelsLogin()
{
    return AsRows(UserHotels());
}

bool ShowAllInHotelList()
{
    const qsizetype all = Hotels().size();
    // Compares counts only: 3 hotels with 3 for the login give true, 3 with 2 give false, and a
    // single hotel gives false.
    return all > 1 && UserHotels().size() == all;
}

} // namespace THotelSMX

} // namespace vendrix
