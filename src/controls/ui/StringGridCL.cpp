/*
 * Empties, deletes and sorts rows of a table widget by working on the cell texts. SortOnCol copies
 * the whole grid into string lists, sorts row numbers by a key built from each row, then writes
 * the texts back. A cell may have no item: reading treats it as empty text, clearing skips it, and
 * the write-back of a sort creates it.
 */
#include "controls/ui/StringGridCL.h"

#include <QCollator>
#include <QStringList>
#include <QTableWidget>
#include <algorithm>
#include <numeric>

namespace vendrix {

namespace {

QString CellText(const QTableWidget* AGrid, int ARow, int AColumn)
{
    const QTableWidgetItem* item = AGrid->item(ARow, AColumn);
    return item ? item->text() : QString();
}

// A row as comma text: each cell quoted when it is empty or holds a blank, a comma
// or a quote (quotes doubled), the cells separated by commas.
QString CommaText(const QStringList& ACells)
{
    QStringList parts;
    for (const QString& cell : ACells) {
        const bool quote = cell.isEmpty() || std::any_of(cell.begin(), cell.end(), [](QChar c) {
                               return c.unicode() <= ' ' || c == QLatin1Char(',') || c == QLatin1Char('"');
                           });
        parts << (quote ? QLatin1Char('"') + QString(cell).replace(QLatin1Char('"'), QStringLiteral("\"\""))
                              + QLatin1Char('"')
                        : cell);
    }
    return parts.join(QLatin1Char(','));
}

} // namespace

namespace TStringGridCL {

// A negative AFirstRow counts as 0; one past the last row clears nothing.
void ClearStringGrid(QTableWidget* AGrid, int AFirstRow)
{
    for (int row = qMax(AFirstRow, 0); row < AGrid->rowCount(); ++row)
        for (int column = 0; column < AGrid->columnCount(); ++column)
            if (QTableWidgetItem* item = AGrid->item(row, column))
                item->setText(QString());
}

void DeleteRowInStringGrid(QTableWidget* AGrid)
{
    DeleteRowInStringGrid(AGrid, AGrid->currentRow());
}

void DeleteRowInStringGrid(QTableWidget* AGrid, int ARow)
{
    // currentRow is -1 when no cell is current, so this range check also covers the overload
    // without a row.
    if (ARow >= 0 && ARow < AGrid->rowCount())
        AGrid->removeRow(ARow);
}

void SortOnCol(QTableWidget* AGrid, int ASortColumn)
{
    const int rows = AGrid->rowCount();
    const int columns = AGrid->columnCount();
    if (ASortColumn < 0 || ASortColumn >= columns)
        return;
    // The sort column first, then the others from left to right.
    QList<int> order{ASortColumn};
    // With three columns and ASortColumn 1 the order is 1, 0, 2.
    for (int c = 0; c < columns; ++c)
        if (c != ASortColumn)
            order << c;
    QList<QStringList> cells(rows);
    QStringList keys;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c)
            cells[r] << CellText(AGrid, r, c);
        QStringList ordered;
        for (int c : order)
            ordered << cells[r].at(c);
        keys << CommaText(ordered);
    }
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // byKey holds row numbers: for the keys b, a it becomes 1, 0, so row 0 receives the texts of
    // old row 1. The stable sort keeps rows with equal keys in their order.
    QList<int> byKey(rows);
    std::iota(byKey.begin(), byKey.end(), 0);
    std::stable_sort(byKey.begin(), byKey.end(),
                     [&](int a, int b) { return collator.compare(keys.at(a), keys.at(b)) < 0; });
    // The texts come from the copy in cells, because the grid's own rows are overwritten one after
    // another here.
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            QTableWidgetItem* item = AGrid->item(r, c);
            if (!item)
                AGrid->setItem(r, c, item = new QTableWidgetItem);
            item->setText(cells.at(byKey.at(r)).at(c));
        }
}

} // namespace TStringGridCL

} // namespace vendrix
