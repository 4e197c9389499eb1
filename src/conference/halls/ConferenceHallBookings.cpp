/*
 * Adapts the reservation model's hall questions to the static functions of the hall and
 * reservation classes. Most of the work is translation: a typed screen number becomes an int, a
 * request object becomes an argument list, a list becomes a set, and one details struct is copied
 * into another. The class keeps no data, so the calls here set no order among themselves.
 */
#include "conference/halls/ConferenceHallBookings.h"

#include "conference/halls/HallFX.h"
#include "conference/halls/HallLineFX.h"
#include "conference/halls/HallMX.h"
#include "reservations/ReservationFX.h"

namespace vendrix {

int TConferenceHallBookings::FindHallByScreenNumber(const QString& AScreenNumber, bool AMultiProperty, int AHotelNumber)
{
    bool isNumber = false;
    const int screenNumber = AScreenNumber.trimmed().toInt(&isNumber);
    // Text that is not a whole number, the empty text included, ends here, so it is never looked
    // up as the 0 that toInt returns on failure. " 12 " is trimmed and looked up as 12, while
    // "12a" gives -1.
    if (!isNumber)
        return -1;
    const int hall = THallFX::GetHallNumber(screenNumber, AMultiProperty, AHotelNumber);
    // Results of 0 and below are folded into -1, so callers have a single value for no hall.
    return hall > 0 ? hall : -1;
}

TConferenceRoomDetails TConferenceHallBookings::GetConferenceRoomDetails(int AHallNumber)
{
    const THallLineFX::TConferenceRoomDetails hall = THallLineFX::GetConferenceRoomDetails(AHallNumber);
    // The two structs share a name but are separate types, so the fields are copied one by one; a
    // field added to both must be added here too.
    TConferenceRoomDetails details;
    details.ResourceType = hall.ResourceType;
    details.IsTable = hall.IsTable;
    details.WasFound = hall.WasFound;
    return details;
}

bool TConferenceHallBookings::IsHallAvailable(const THallAvailabilityRequest& ARequest)
{
    // The request is unpacked by position, so the order must follow the parameters of
    // THallMX::IsHallAvailable.
    return THallMX::IsHallAvailable(ARequest.ReferenceNumber, ARequest.HallNumber, ARequest.HallLineID,
                                    ARequest.SystemDate, ARequest.Start, ARequest.End,
                                    ARequest.InternalCourseProduction, ARequest.ExtraMinutes,
                                    ARequest.CheckMainResStatus, ARequest.UseBookTimes);
}

bool TConferenceHallBookings::IsConferenceRoomAvailable(int ARoomNumber, int AConfLineID, const QDateTime& AStart,
                                                        const QDateTime& AEnd, QList<int>& ALineNumbers,
                                                        int AExtraMinutes)
{
    return THallLineFX::IsConferenceRoomAvailable(ARoomNumber, AConfLineID, AStart, AEnd, ALineNumbers, AExtraMinutes);
}

int TConferenceHallBookings::GetGuestCount(TDbState* AState, int AReferenceNumber)
{
    // The count comes from the reservation register, not from the hall lines.
    return TReservationFX::GetGuestCount(AState, AReferenceNumber);
}

bool TConferenceHallBookings::TableExistsAfterDate(int AReferenceNumber, int AGuestNumber, const QDate& ADate)
{
    return THallMX::TableExistsAfterDate(AReferenceNumber, AGuestNumber, ADate);
}

void TConferenceHallBookings::CancelTableBookings(TDbState* AState, int AReferenceNumber, int AGuestNumber,
                                                  const QDate& AAfterDate)
{
    THallMX::CancelTableBookings(AState, AReferenceNumber, AGuestNumber, AAfterDate);
}

void TConferenceHallBookings::ChangeStatusForAll(TDbState* AState, int AReferenceNumber, bool AIsTable,
                                                 const QList<THallTypeResourceType>& AResourceTypes,
                                                 TReservationStatus AStatus, const QDate& AArrivalDate,
                                                 bool AIncludeUnallocated, int AGuestNumber)
{
    // The hall lines take a set where the interface has a list, so the order of the kinds is lost;
    // an empty list adds no kind.
    THallTypeResourceTypeSet kinds;
    for (THallTypeResourceType kind : AResourceTypes)
        kinds.Include(kind);
    THallLineFX::ChangeStatusForAll(AState, AReferenceNumber, AIsTable, kinds, AStatus, AArrivalDate,
                                    AIncludeUnallocated, AGuestNumber);
}

} // namespace vendrix
