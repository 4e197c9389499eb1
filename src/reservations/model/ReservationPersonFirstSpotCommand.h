#pragma once
// The current person of a loaded reservation as the internet-access interface
// reads it: the person row, its current room booking line and its current
// address, read at the moment each value is asked for.

#include "data/framework/FirstSpotCommand.h"

namespace vendrix {

class TReservationPerson;

class TReservationPersonFirstSpotCommand : public TFirstSpotCommandOverrides {
public:
    // The person set stays the caller's.
    explicit TReservationPersonFirstSpotCommand(TReservationPerson* AReservationPerson);
    int HotelNumber() const override;
    int ReferenceNumber() const override;
    int GuestNumber() const override;
    int RoomNumber() const override;
    QString Room() const override;
    QString FirstName() const override;
    QString LastName() const override;
    QString Address1() const override;
    QString Zip() const override;
    QString City() const override;
    QString CountryName() const override { return CountryNumber(); }
    QString CountryNumber() const override;
    QString PassportNumber() const override;
    QString PhoneNumber() const override;
    QDateTime CheckOutDateTime() const override;

private:
    TReservationPerson* FReservationPerson = nullptr;
};

} // namespace vendrix
