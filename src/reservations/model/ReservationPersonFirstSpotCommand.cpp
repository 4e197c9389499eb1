/*
 * Answers the getters of TFirstSpotCommandOverrides by forwarding to the TReservationPerson handed
 * to the constructor. Nothing is cached, so moving that person set to another row changes what the
 * next getter returns. The pointer is neither checked nor owned: it must be non-null and outlive
 * this object.
 */
#include "reservations/model/ReservationPersonFirstSpotCommand.h"

#include "customers/addresses/ReservationAddressComponent.h"
#include "reservations/model/ReservationPerson.h"
#include "rooms/RoomFX.h"

namespace vendrix {

TReservationPersonFirstSpotCommand::TReservationPersonFirstSpotCommand(TReservationPerson* AReservationPerson)
    : FReservationPerson(AReservationPerson)
{
}

int TReservationPersonFirstSpotCommand::HotelNumber() const
{
    return FReservationPerson->HotelNumber();
}

int TReservationPersonFirstSpotCommand::ReferenceNumber() const
{
    return FReservationPerson->ReferenceNumber();
}

int TReservationPersonFirstSpotCommand::GuestNumber() const
{
    return FReservationPerson->GuestNumber();
}

int TReservationPersonFirstSpotCommand::RoomNumber() const
{
    return FReservationPerson->RoomLine().RoomNumber();
}

QString TReservationPersonFirstSpotCommand::Room() const
{
    // RoomNumber() yields the room's ID; this is the number looked up for that ID, so the two
    // getters can differ for one room.
    return QString::number(TRoomFX::GetRoomNumberFromRoomID(RoomNumber()));
}

QString TReservationPersonFirstSpotCommand::FirstName() const
{
    return FReservationPerson->Address().FirstName();
}

QString TReservationPersonFirstSpotCommand::LastName() const
{
    return FReservationPerson->Address().LastName();
}

QString TReservationPersonFirstSpotCommand::Address1() const
{
    return FReservationPerson->Address().Address1();
}

QString TReservationPersonFirstSpotCommand::Zip() const
{
    return FReservationPerson->Address().ZipCode();
}

QString TReservationPersonFirstSpotCommand::City() const
{
    return FReservationPerson->Address().City();
}

QString TReservationPersonFirstSpotCommand::CountryNumber() const
{
    // The country goes out as its number in decimal text, and CountryName() returns the same text.
    return QString::number(FReservationPerson->Address().CountryNumber());
}

QString TReservationPersonFirstSpotCommand::PassportNumber() const
{
    return FReservationPerson->PassPortNumber();
}

QString TReservationPersonFirstSpotCommand::PhoneNumber() const
{
    return FReservationPerson->Address().Phone();
}

QDateTime TReservationPersonFirstSpotCommand::CheckOutDateTime() const
{
    TRoomBookingLine& line = FReservationPerson->RoomLine();
    // A line without a valid departure time counts as leaving at 00:00 on the departure date, so
    // the time part is valid either way.
    return QDateTime(line.DepartureDate(), line.DepartureTime().isValid() ? line.DepartureTime() : QTime(0, 0));
}

} // namespace vendrix
