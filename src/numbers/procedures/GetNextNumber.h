#pragma once
// The database procedure GetNextNumber: advances the counter of a number series
// by an increase n, atomically, and gives the first of the n numbers.
//
// Parameters: TableName (the series name), Increase (n, 1 or more),
// HotelCustomerNumber (-1 chain-wide), PkDepartment (-1 none), AChangeDate (the
// caller's date as "yyyymmdd", not needed here) and the output Identity.
//
// The series row that serves the hotel and department is advanced in one
// statement, so concurrent callers never get the same number; a series without a
// serving row is created first (see TSeriesRowsFX). Inside the caller's
// transaction the draw is part of it; outside one it is committed at once.

#include "data/sets/StoredProc.h"

namespace vendrix {

int GetNextNumber(TDbState& AState, TProcParams& AParams);

// Registers the procedure (RegisterNumbers does).
void RegisterGetNextNumber();
// Whether the procedure is registered.
bool GetNextNumberRegistered();

} // namespace vendrix
