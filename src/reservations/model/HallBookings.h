#pragma once
// What the reservation model asks the halls: a hall by its screen number, what
// kind of resource it is, whether it is free, the attendees of a course, the
// table bookings after a date and their cancellation, and the status of every
// table line of a kind (the bowling lanes of a table booking), and whether a
// hall is free by the hall lines' one rule. The conference
// area installs its own; until then the model knows no hall: none is found, none
// is free, no course has attendees and no table booking exists.

#include "core/ServicePoint.h"
#include "reservations/ReservationTL.h"
#include "types/HallTypeResourceType.h"

#include <QDate>
#include <QDateTime>
#include <QList>

namespace vendrix {

class TDbState;

struct TConferenceRoomDetails {
    THallTypeResourceType ResourceType = htrtUndefined;
    bool IsTable = false;
    bool WasFound = false;
};

// The values a hall's availability is judged by.
struct THallAvailabilityRequest {
    int ReferenceNumber = 0;
    int HallNumber = 0;
    int HallLineID = 0;
    QDate SystemDate;
    QDateTime Start;
    QDateTime End;
    bool InternalCourseProduction = false;
    int ExtraMinutes = 0;
    bool CheckMainResStatus = true;
    bool UseBookTimes = true;
};

class IHallBookings {
public:
    virtual ~IHallBookings() = default;
    // The hall with that screen number (in the hotel, -1 any); -1 when none.
    virtual int FindHallByScreenNumber(const QString& AScreenNumber, bool AMultiProperty, int AHotelNumber) = 0;
    virtual TConferenceRoomDetails GetConferenceRoomDetails(int AHallNumber) = 0;
    virtual bool IsHallAvailable(const THallAvailabilityRequest& ARequest) = 0;
    // The hall lines' one rule: whether the hall is free from AStart to AEnd,
    // leaving out the line AConfLineID and the lines linked under it; the lines
    // counted go to ALineNumbers.
    virtual bool IsConferenceRoomAvailable(int ARoomNumber, int AConfLineID, const QDateTime& AStart,
                                           const QDateTime& AEnd, QList<int>& ALineNumbers, int AExtraMinutes) = 0;
    virtual int GetGuestCount(TDbState* AState, int AReferenceNumber) = 0;
    virtual bool TableExistsAfterDate(int AReferenceNumber, int AGuestNumber, const QDate& ADate) = 0;
    virtual void CancelTableBookings(TDbState* AState, int AReferenceNumber, int AGuestNumber,
                                     const QDate& AAfterDate) = 0;
    // Gives every hall line of the reservation (its tables when AIsTable) of
    // those resource types the status.
    virtual void ChangeStatusForAll(TDbState* AState, int AReferenceNumber, bool AIsTable,
                                    const QList<THallTypeResourceType>& AResourceTypes, TReservationStatus AStatus,
                                    const QDate& AArrivalDate, bool AIncludeUnallocated, int AGuestNumber) = 0;
};

class TNoHallBookings : public IHallBookings {
public:
    static constexpr const char* kServiceName = "reservations/model: hall bookings";
    static constexpr const char* kServiceOwner = "conference";
    int FindHallByScreenNumber(const QString&, bool, int) override { return -1; }
    TConferenceRoomDetails GetConferenceRoomDetails(int) override { return {}; }
    bool IsHallAvailable(const THallAvailabilityRequest&) override { return false; }
    bool IsConferenceRoomAvailable(int, int, const QDateTime&, const QDateTime&, QList<int>& ALineNumbers, int) override
    {
        ALineNumbers.clear();
        return false;
    }
    int GetGuestCount(TDbState*, int) override { return 0; }
    bool TableExistsAfterDate(int, int, const QDate&) override { return false; }
    void CancelTableBookings(TDbState*, int, int, const QDate&) override {}
    void ChangeStatusForAll(TDbState*, int, bool, const QList<THallTypeResourceType>&, TReservationStatus, const QDate&,
                            bool, int) override
    {
    }
};

using THallBookings = TServiceInterface<IHallBookings, TNoHallBookings>;

} // namespace vendrix
