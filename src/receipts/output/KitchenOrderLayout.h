#pragma once
// The kitchen order as a kitchen printer prints it, AWidth characters a line:
// the table and chair (or the room), the order's statement number, the time and
// the waiter; then each line's pieces and text with its note beneath; then the
// call notes and the common note. The print rows are those of one printer, in
// the layout of the kitchen's print rows (KitchenStatementNumber, StatementNote,
// Note, Changed, TextOverwrite, Pieces, UserCode, TableNumber, ChairNumber,
// RoomNumber); a row without a line (Pieces 0, no text) adds no line.

#include <QDateTime>
#include <QStringList>

namespace vendrix {

class TDataSet;

QStringList KitchenOrderLines(TDataSet& ARows, int AWidth, const QStringList& ACallNotes, const QDateTime& AWhen);

} // namespace vendrix
