/*
 * Declares the hall-side implementation of IHallBookings, so the reservation model can call
 * through the interface without naming the hall classes. It adds no members beyond the overrides
 * and holds no fields.
 */
#pragma once
// What the reservation model asks the halls, answered by the hall register, the
// hall lines and the hall manager; installed by RegisterConference().

#include "reservations/model/HallBookings.h"

namespace vendrix {

class TConferenceHallBookings : public IHallBookings {
public:
    // Gives -1, not 0, when the text is no number or no hall is found.
    int FindHallByScreenNumber(const QString& AScreenNumber, bool AMultiProperty, int AHotelNumber) override;
    TConferenceRoomDetails GetConferenceRoomDetails(int AHallNumber) override;
    bool IsHallAvailable(const THallAvailabilityRequest& ARequest) override;
    // ALineNumbers is a non-const reference handed straight on to the hall lines; it is not
    // cleared on the way.
    bool IsConferenceRoomAvailable(int ARoomNumber, int AConfLineID, const QDateTime& AStart, const QDateTime& AEnd,
                                   QList<int>& ALineNumbers, int AExtraMinutes) override;
    int GetGuestCount(TDbState* AState, int AReferenceNumber) override;
    bool TableExistsAfterDate(int AReferenceNumber, int AGuestNumber, const QDate& ADate) override;
    void CancelTableBookings(TDbState* AState, int AReferenceNumber, int AGuestNumber,
                             const QDate& AAfterDate) override;
    void ChangeStatusForAll(TDbState* AState, int AReferenceNumber, bool AIsTable,
                            const QList<THallTypeResourceType>& AResourceTypes, TReservationStatus AStatus,
                            const QDate& AArrivalDate, bool AIncludeUnallocated, int AGuestNumber) override;
};

} // namespace vendrix
