#pragma once
// The SQL functions the reservation statements call, each on both engines:
// GetEarlyCheckoutType (reference, guest, system date 'yyyymmdd'): 2 when the
// row arrives on its departure date, 1 when it is in house before its departure
// date, else 0; GetRoomIdFromReservation (reference, guest): the room id of the
// row's first room booking line that has a room, 0 without one;
// IsNamelistNeeded (reference): 1 for a group head (status confirmed,
// provisional, guaranteed or tentative) that holds a room booking line no person
// of its name list shares, else 0; DepositumDiff (reference, guest, kind): the
// deposit still missing, 0 as long as no deposit is asked;
// NeedDayProductDepartureCharge (reference, guest, system date): 0, until the
// rate products answer it.

#include "data/SqlFunctions.h"

#include <QStringList>
#include <vector>

namespace vendrix {

const std::vector<TSqlFunction>& ReservationFunctions();
// The answer of the function named AName as an expression of a statement, for
// statements that ask it once per row: its own statement as a scalar subquery
// over the arguments given as expressions (0 when it gives no row); empty for a
// name it does not know.
QString ReservationFunctionExpression(const QString& AName, const QStringList& AArguments);
// GetEarlyCheckoutType's answer over a Reservations row the statement already
// reads under AAlias: the function's CASE on the row's own columns, without
// finding the row again; ASystemDate the system date as an expression.
QString EarlyCheckoutTypeOfRow(const QString& AAlias, const QString& ASystemDate);

// The procedure GetDepositumDiff (ref, GuestNumber): one row, the person's
// DepositumDiff; its body is the function's.
void RegisterDepositumDiffProcedure();

} // namespace vendrix
