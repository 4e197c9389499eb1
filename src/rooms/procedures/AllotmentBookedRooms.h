#pragma once
// The rooms booked against an allotment, the one rule every allotment figure
// counts by: the rooms (NumberOfRooms) of the room booking lines whose
// reservation's head row (ReferenceNumber above 0, linked to the line with
// GuestNumber 0) has a sold status (SoldStatusCondition), of a reservation whose
// ReservationMain.AllotmentNumber is the allotment; a line holds the nights from
// its arrival up to, not including, its departure; it counts on the type of its
// allocated room, else on its booked type. A line shared by several guests counts
// once. These are the very rooms the availability procedures count as sold, so
// the free rooms of an allotment (held less booked) and the sold rooms never
// count one room twice.
//
// AllotmentBookedRooms answers one room type and night; AllotmentBookedRoomsInPeriod
// every room type and night of a period from one read; the database function
// GetCurrentCount(AllotmentNumber, RoomTypeNumber, DateStamp 'yyyymmdd') is the
// same count inside a statement (registered by RegisterRooms(): every SQLite
// connection gets it when it opens, the schema maintenance creates it on
// PostgreSQL).

#include "data/SqlFunctions.h"

#include <QDate>
#include <QString>
#include <map>
#include <utility>

namespace vendrix {

class TDbState;

// The statuses that sell a room, in the availability figures and in an
// allotment's booked rooms alike, tested on the reservation's head row:
// confirmed 0, provisional 1, guaranteed 2, tentative 4 and in house 5. A
// waiting list (3) holds no room, an out-of-house guest (6) has left it, and a
// cancelled (7) or no-show (8) reservation never took it. The condition on the
// status expression AStatus, for a statement.
QString SoldStatusCondition(const QString& AStatus);

int AllotmentBookedRooms(TDbState& AState, int AAllotmentNumber, int ARoomTypeNumber, const QDate& ADate);

// The booked rooms per room type and night of the period (both dates included);
// only pairs with rooms booked are present. ARoomTypeNumber below 1: every type.
using TAllotmentBookedRooms = std::map<std::pair<int, QDate>, int>;
TAllotmentBookedRooms AllotmentBookedRoomsInPeriod(TDbState& AState, int AAllotmentNumber, const QDate& AStartDate,
                                                   const QDate& AEndDate, int ARoomTypeNumber = -1);

const TSqlFunction& GetCurrentCountFunction();

// The database function GetLeadDays(AllotmentNumber, RoomTypeNumber, DateStamp):
// the days from booking (the reservation head's ReservationCreateDate) to arrival,
// summed over the counted lines of the room type that hold the night; a line
// without a booking date adds nothing.
const TSqlFunction& GetLeadDaysFunction();

} // namespace vendrix
