/*
 * Computes the moment from which, or until which, a key card is valid. Both public functions
 * bundle their own settings and hand them to Validity, which finds the hotel's customer, reads the
 * mode for it and builds the moment from the stay's date and time.
 */
#include "rooms/KeyCardCL.h"

#include "customers/CustomerFX.h"
#include "settings/HotelSetupMX.h"
#include "settings/HotelSetupTX.h"

namespace vendrix {

namespace {

// The callers fill this by position and the members share one type, so a changed order would still
// compile but read the wrong settings.
struct TValiditySettings {
    TSetting Mode;
    TSetting SpecificTime;
    TSetting AddReservation;
    TSetting AddDefault;
    TSetting DefaultTime;
};

QDateTime Validity(const TValiditySettings& ASettings, const QDate& ADate, const QTime& ATime, int AHotelNumber)
{
    // Without a valid date the result is invalid in every mode, even mode 4, which otherwise
    // ignores the date.
    if (!ADate.isValid())
        return {};
    // Settings are kept by customer, not by hotel number; a hotel without a customer reads them
    // with 0.
    int customer = 0;
    if (!TCustomerFX::GetCustomerNumberFromHotelNumber(AHotelNumber, customer))
        customer = 0;
    const QTime time = ATime.isValid() ? ATime : QTime(0, 0);
    switch (THotelSetupTX::SettingInt(ASettings.Mode, customer)) {
    case 1:
        return QDateTime(ADate, THotelSetupTX::SettingTime(ASettings.SpecificTime, customer));
    case 2:
        // Minutes become seconds, and the sum may pass midnight: 23:50 plus 20 minutes is 00:10 on
        // the next day.
        return QDateTime(ADate, time).addSecs(60LL * THotelSetupTX::SettingInt(ASettings.AddReservation, customer));
    case 3:
        return QDateTime(ADate, THotelSetupTX::SettingTime(ASettings.DefaultTime, 0))
            .addSecs(60LL * THotelSetupTX::SettingInt(ASettings.AddDefault, customer));
    case 4:
        return QDateTime(THotelSetupMX::SystemDate(), QTime::currentTime());
    default:
        return QDateTime(ADate, time);
    }
}

} // namespace

QDateTime TKeyCardCL::GetArrivalDate(const QDate& AArrivalDate, const QTime& AArrivalTime, int AHotelNumber)
{
    return Validity({hsKeyCardArrivalTime, hsKeycardArrivalSpecificTime, hsKeyCardArrivalAddReservation,
                     hsKeyCardArrivalAddDefault, hsTimeOfArrivalForRes},
                    AArrivalDate, AArrivalTime, AHotelNumber);
}

QDateTime TKeyCardCL::GetDepartureDate(const QDate& ADepartureDate, const QTime& ADepartureTime, int AHotelNumber)
{
    return Validity({hsKeyCardDepartureTime, hsKeycardDepartureSpecificTime, hsKeyCardDepartureAddReservation,
                     hsKeyCardDepartureAddDefault, hsTimeOfDepartureForRes},
                    ADepartureDate, ADepartureTime, AHotelNumber);
}

} // namespace vendrix
