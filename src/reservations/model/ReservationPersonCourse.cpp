// The course rooms of a reservation's person set: the course line's rooms kept in
// step with the attendees that have a room, and whether enough are booked.

#include "reservations/model/ReservationPerson.h"

#include "reservations/ReservationReservationXtabFX.h"
#include "reservations/roomlines/CourseRoomLineFX.h"
#include "settings/HotelSetupTX.h"

namespace vendrix {

void TReservationPerson::UpdateNumberOfRooms()
{
    if (!THotelSetupTX::SettingBool(hsRoomAssignmentBasedOnMainReservation, HotelCustomerNumber())
        || !RoomlinesExists())
        return;
    TRoomBookingLine& line = RoomLine();
    const int reference = ReferenceNumber();
    const int rooms = TCourseRoomLineFX::UpdateNumberOfRooms(
        XState(), line.LineNumber(), reference, TReservationReservationXtabFX::IsMainReservation(reference));
    // A line not stored yet has nothing to count against.
    if (rooms < 0)
        return;
    if (line.NumberOfRooms() != rooms) {
        line.Edit();
        line.SetNumberOfRooms(rooms);
        line.Post();
    }
    line.ApplyUpdates();
}

bool TReservationPerson::EnoughRooms(int ANumberOfWantedRooms)
{
    const int customer = HotelCustomerNumber();
    if (THotelSetupTX::SettingBool(hsAllowCourseOverbookingOfRoom, customer)
        || !THotelSetupTX::SettingBool(hsRoomAssignmentBasedOnMainReservation, customer))
        return true;
    TRoomBookingLine& line = RoomLine();
    if (!line.Active() || line.LineCount() == 0)
        return true;
    return line.NumberOfRooms() >= ANumberOfWantedRooms;
}

} // namespace vendrix
