#pragma once

class QTableWidget;

namespace vendrix {

// Clearing, deleting rows from and sorting the plain string grids of customer
// lookups and search forms. The grid's header is its fixed row, so every row of
// the table is a data row.


namespace TStringGridCL {
// Empties every cell of every column from AFirstRow to the last row.
void ClearStringGrid(QTableWidget* AGrid, int AFirstRow);
// Deletes the current row (nothing without one) or the given one: the rows below
// move up by one.
void DeleteRowInStringGrid(QTableWidget* AGrid);
void DeleteRowInStringGrid(QTableWidget* AGrid, int ARow);
// Sorts the rows by the text of ASortColumn, ties by the other columns from left to
// right, as text without regard to case in the locale's order (numbers sort as
// text: 10, 100, 9).
void SortOnCol(QTableWidget* AGrid, int ASortColumn);
} // namespace TStringGridCL

} // namespace vendrix
