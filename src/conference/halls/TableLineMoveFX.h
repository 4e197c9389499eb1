#pragma once
// The moves of a table booking line (ReservationConferenceLine) that the tables
// overview makes: to another table of its day, or to a table of other days. Both
// write on the caller's unit of work.

#include <QString>

namespace vendrix {

class TDbState;

class TTableLineMoveFX {
public:
    // The line goes to the table (0: no table); a type above 0 becomes its booked type.
    static void MoveLine(TDbState* AState, int ALineNumber, int ATableNumber, int ATypeNumber);
    // The line goes to the table on other days ("yyyyMMdd").
    static void MoveLineToDay(TDbState* AState, int ALineNumber, int ATableNumber, const QString& AArrivalDate,
                              const QString& ADepartureDate);
};

} // namespace vendrix
