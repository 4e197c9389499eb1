/*
 * Moves one booking line with a single update, picking among three fixed statements and binding
 * the values by name. Neither method looks at the line or the target table first, and neither
 * reports whether a row was changed: an unknown line number simply updates nothing.
 */
#include "conference/halls/TableLineMoveFX.h"

#include "data/sets/BaseQuery.h"

namespace vendrix {

namespace {

const QString kMoveLine = QStringLiteral(
    "/*TTableLineMoveFX.MoveLine*/UPDATE ReservationConferenceLine SET ConferenceRoomNumber = :Table"
    " WHERE ReservationConfLineNumber = :Line");
const QString kMoveLineType = QStringLiteral(
    "/*TTableLineMoveFX.MoveLineType*/UPDATE ReservationConferenceLine SET ConferenceRoomNumber = :Table,"
    " BookedConferenceRoomTypeNumber = :Type WHERE ReservationConfLineNumber = :Line");
// The booked type is not among the columns, so a move to other days keeps the type the line had.
const QString kMoveLineToDay = QStringLiteral(
    "/*TTableLineMoveFX.MoveLineToDay*/UPDATE ReservationConferenceLine SET ConferenceRoomNumber = :Table,"
    " ArrivalDate = :ArrivalDate, DepartureDate = :DepartureDate WHERE ReservationConfLineNumber = :Line");

} // namespace

void TTableLineMoveFX::MoveLine(TDbState* AState, int ALineNumber, int ATableNumber, int ATypeNumber)
{
    TBaseQuery q(AState);
    // The choice of statement and the binding of Type below hang on the same condition and must
    // change together, as only kMoveLineType has that parameter.
    q.SetCommand(ATypeNumber > 0 ? kMoveLineType : kMoveLine);
    q.CommandParams().Set(QStringLiteral("Table"), ATableNumber);
    if (ATypeNumber > 0)
        q.CommandParams().Set(QStringLiteral("Type"), ATypeNumber);
    q.CommandParams().Set(QStringLiteral("Line"), ALineNumber);
    q.ExecSQL();
}

void TTableLineMoveFX::MoveLineToDay(TDbState* AState, int ALineNumber, int ATableNumber, const QString& AArrivalDate,
                                     const QString& ADepartureDate)
{
    TBaseQuery q(AState);
    q.SetCommand(kMoveLineToDay);
    q.CommandParams().Set(QStringLiteral("Table"), ATableNumber);
    // The days are bound as the text received, without a check of their form or order.
    q.CommandParams().Set(QStringLiteral("ArrivalDate"), AArrivalDate);
    q.CommandParams().Set(QStringLiteral("DepartureDate"), ADepartureDate);
    q.CommandParams().Set(QStringLiteral("Line"), ALineNumber);
    q.ExecSQL();
}

} // namespace vendrix
