#pragma once
// The database objects the arrangement lines are read through, made by the
// numbered migration "ARRANGEMENT_VIEWS" (safe to run again):
//
// - TArrangementLinesView: every line once per reservation it belongs to, with
//   ReferenceNumber, its selling department's DepartmentNumber (ExDepartment),
//   its ware's name (RealWareName), PLU number and sort number (WareSortNumber)
//   and its ware group's number, text (WareGroupName) and sort number
//   (GroupSortNumber).
// - TArrangementExtraView: the same once per person (with GuestNumber).
// - GetArrPax(line, reservation, guest, kind): the pieces that fall to one
//   person of a line. The head (guest 0), and the one person of a line nobody
//   shares, get the line's Pieces; a person on a line several persons share gets
//   its own head count (adults and children of its reservation row), at most
//   Pieces. The kind is not used.
// - GetArrangementLineDepartmentStr(line, keys, separated): the departments of
//   the line by DepartmentNumber: their numbers (keys 0) or keys (1), with ","
//   between them when separated is 1, run together when 0.
// - By the migration "ARRANGEMENT_LINE_FUNCTIONS": ArrangementLineWithinPeriod(
//   reservation, day) 1 when a row of the reservation stays on the day
//   ('yyyymmdd'), else 0; GetArrangementLineText(day, reservation, guest) the
//   person's lines of the day as "time ware text" by time, CR LF between them.
// - The indexes by which lines are found by day and ware, links by line and by
//   reservation and person, and deleted rows by reservation.

#include "data/SqlFunctions.h"

namespace vendrix {

class TDbState;

extern const char* const kArrangementViewsMigration;
extern const char* const kArrangementLineFunctionsMigration;

void CreateArrangementObjects(TDbState& AState);

const TSqlFunction& GetArrPaxFunction();
const TSqlFunction& GetArrangementLineDepartmentStrFunction();
const TSqlFunction& ArrangementLineWithinPeriodFunction();
const TSqlFunction& GetArrangementLineTextFunction();
// The two functions on PostgreSQL (SQLite connections get them when they open).
void CreateArrangementLineFunctions(TDbState& AState);

} // namespace vendrix
