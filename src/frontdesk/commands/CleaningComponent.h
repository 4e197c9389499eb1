#pragma once
// The housekeeping plan when a guest leaves a room before the end of the stay
// (deallocated, moved, put out of the room): the room left needs cleaning and the
// room moved into gets its cleaning dates started. All on the caller's state, by
// the hotel's cleaning set-up: cleaning by sub-room, stay cleaning intervals, or
// the clean status of the room left.
//
//     TCleaningComponent::ChangeRoom(unit.State(), oldRoom, newRoom, arrival, departure, systemDate);

#include <QDateTime>

namespace vendrix {

class TDbState;

class TCleaningComponent {
public:
    // Rooms are given by their keys; a destination of 0 or below gets nothing.
    static void ChangeRoom(TDbState* AState, int ASourceRoomNumber, int ADestRoomNumber, const QDateTime& AArrivalDate,
                           const QDateTime& ADepartureDate, const QDateTime& ACleaningDate);
    // The departure and stay cleaning dates of a room nobody is in house in on
    // the cleaning date, when its type has a stay interval or sub-rooms are
    // cleaned on their own.
    static void SetCleaningDatesOnEmptyRoom(TDbState* AState, int ARoomNumber, const QDateTime& ACleaningDate);
    // The same for the room's parent, or the room itself when it has none.
    static void SetCleaningDatesOnEmptyParentRoom(TDbState* AState, int ARoomNumber, const QDateTime& ACleaningDate);

private:
    static QString ClassName() { return QStringLiteral("TCleaningComponent"); }
};

} // namespace vendrix
