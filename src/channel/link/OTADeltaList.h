#pragma once
// The delta list as the direct service takes it: {"OTADeltaList":[[...],...]},
// one inner array of nine values per delta, in list order, compact. A date is
// its day count from 30 December 1899 with the time of day as fraction; numbers
// have at most 15 significant digits and a point, a whole day no fraction;
// Booleans are 1 or 0.

#include "channel/link/OTATypes.h"

namespace vendrix {

QString DeltaListToJSON(const TOTADeltaList& AList);

// The day serial of a moment: days from 30 December 1899, fraction the time of day.
double OleDaySerial(const QDateTime& AMoment);

// One list per whole day of the deltas, in list order: for each delta and each day
// from the day of its FromDate to the day of its ToDate, a copy of it whose
// FromDate and ToDate are that day (for the accounts that take one message a
// day).
QList<TOTADeltaList> DeltaListPerDay(const TOTADeltaList& AList);

} // namespace vendrix
