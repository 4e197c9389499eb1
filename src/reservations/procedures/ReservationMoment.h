#pragma once
// The SQL function ReservationMoment (day 'yyyymmdd', time 'hh:mm'), SQLite's
// only: the moment as the text "yyyy-mm-dd hh:mm:00", the time "00:00" when it
// is NULL or empty; NULL when the day is NULL or empty. The search lists show a
// stay so on every row, where formatting the text with printf() in the
// statement took SQLite about 3,700 instructions a call. PostgreSQL's statements
// write the text out (TReservationSearch::DateTimeSQL).

#include "data/SqlFunctions.h"

namespace vendrix {

const TSqlFunction& ReservationMomentFunction();

} // namespace vendrix
