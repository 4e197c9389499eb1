#pragma once
// The rooms' enumerations and records: clean statuses, what a room count shows
// (rooms, beds or both), why a room is not available, overbooking, the request of
// a room search, and the reference numbers of the booking lines that mark a room
// instead of belonging to a guest.

#include "types/BooleanFunction.h"

#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>

namespace vendrix {

enum TCleaningStatus {
    csClean = 0,
    csDirty = 1,
    csPickup = 2,
    csUrgent = 3,
    csOngoing = 4,
    csNoCleanStatus = 5,
    csDeparture = 6,
    csStay = 7
};
using TCleaningStatusSet = QList<TCleaningStatus>;

// Rooms are the rows without a parent room, beds those with one.
enum TShowRoomOption { sroRooms = 0, sroBeds = 1, sroBoth = 2 };

enum TSubRoomSearchOption { srsoAll = 0, srsoOnlyBooked = 1, srsoOnlyOOO = 2 };

enum TRoomNotAvailableReason {
    rnaNone = 0,
    rnaBooked = 1,
    rnaInhouse = 2,
    rnaOutOfOrder = 3,
    rnaOutForService = 4,
    rnaOccupied = 5,
    rnaNoParentRoom = 6
};

enum TOverBookType { obNone = 0, obType = 1, obTotal = 2, obTypeClosed = 3, obTotalClosed = 4 };

enum TOverbookedAcceptedType { oatNotAsked = 0, oatType = 1, oatTotal = 2, oatTypeTotal = 3 };

// The kind of an allocation profile (AllocationProfile.Type): made by hand, or one
// of the automatic kinds the database orders once a day for the whole year.
enum TAllocationProfileType { aptNormal = 0, aptEqualStays = 1, aptEqualDays = 2, aptRoomNoSort = 3, aptTurnover = 4 };

enum TRoomNumberPlanFrequence { rnfDay = 0, rnfWeek = 1, rnfMonth = 2 };

// The statements of the maintenance view; of them only pqOOO and pqOFS add
// columns to the room statement.
enum TPreparedQuery {
    pqRoom = 0,
    pqLastStay = 1,
    pqNextStay = 2,
    pqCurrentStay = 3,
    pqOOO = 4,
    pqOFS = 5,
    pqNewestTodos = 6,
    pqExtrasInHouse = 7,
    pqExtrasLastStay = 8,
    pqExtrasNextStay = 9
};
using TPreparedQueries = QSet<TPreparedQuery>;

// The reference numbers of booking lines that mark a room instead of belonging to
// a guest (guest reservations are above 0).
namespace TRoomMarker {
constexpr int OutOfOrder = 0;
// Leaves the room's sales status available.
constexpr int Available = -1;
constexpr int OutForService = -2;
// Taken because a related parent or child room is booked.
constexpr int Occupied = -3;
// Counted together with Occupied whenever a parent room's occupation is measured.
constexpr int SecondOccupied = -4;
} // namespace TRoomMarker

// A room by its id and by the number users see.
struct TRoomData {
    int RoomNumber = 0;
    int Number = 0;
};

struct TRoomPeriodRec {
    int RoomNumber = 0;
    int LineNumber = 0;
    QDateTime ArrivalDate;
    QDateTime DepartureDate;
    void Clear() { *this = TRoomPeriodRec(); }
};

// What a room search asks for. Start and end rooms are visible numbers; the lists
// are comma lists of ids.
struct TGetAvailableRoomRec {
    int AllocationProfile = 0;
    QDateTime Arrival;
    QDateTime Departure;
    int StartRoom = 0;
    int EndRoom = 0;
    int PAX = 0;
    bool OnlyClean = false;
    QString RoomTypes;
    QString SubTypes;
    QString Sectors;
    TBooleanFunction SubTypesBoolFunction = bfOR;
    bool BestFit = false;
    bool NotInhouse = false;
    int PrevParentRoomNumber = 0;
    bool UsePrevParentNumber = false;
    bool ExternalRoomtype = false;
    int ReservationGroup = 0;
    QString ExcludeRoomNumbers;
    int HotelCustomerNumber = 0;
    int HotelNumber = -1;
    bool IsParentRoomType = true;

    // Everything empty, false or 0, but any sub-type matches, every hotel, parent types.
    void Clear() { *this = TGetAvailableRoomRec(); }
};

class TRoomDataList : public QList<TRoomData> {
public:
    void Add(int ARoomNumber, int ANumber) { append(TRoomData{ARoomNumber, ANumber}); }
};

} // namespace vendrix
