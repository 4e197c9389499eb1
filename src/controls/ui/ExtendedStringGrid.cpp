/*
 * Lays a grid whose title row and title column count as cells over a QTableWidget, which keeps
 * those texts in its headers. Positions are given in whole-grid numbers and shifted by FFixedRows
 * and FFixedCols on their way to the table; the inherited rowCount, columnCount and item do not
 * count the titles. Cells and SetCells choose between header and table, and titles, clearing and
 * the searches for empty places build on them. Edits made in place come back through the delegate
 * to TextEdited.
 */
#include "controls/ui/ExtendedStringGrid.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QStyledItemDelegate>

namespace vendrix {

// The in-place editor: remembers the cell's text before the edit is stored and
// reports both texts afterwards.
class TExtendedStringGridDelegate : public QStyledItemDelegate {
public:
    explicit TExtendedStringGridDelegate(TExtendedStringGrid* AGrid) : QStyledItemDelegate(AGrid), FGrid(AGrid) {}
    void setModelData(QWidget* AEditor, QAbstractItemModel* AModel, const QModelIndex& AIndex) const override
    {
        // Read before the base class stores the editor's text; afterwards the index would give the
        // new one.
        const QString previous = AIndex.data().toString();
        QStyledItemDelegate::setModelData(AEditor, AModel, AIndex);
        FGrid->TextEdited(AIndex, previous);
    }

private:
    TExtendedStringGrid* FGrid;
};

TExtendedStringGrid::TExtendedStringGrid(QWidget* AParent) : QTableWidget(AParent)
{
    // The view does not own its delegate; the grid frees it as its parent, so FGrid stays valid
    // while the delegate is in use.
    setItemDelegate(new TExtendedStringGridDelegate(this));
    verticalHeader()->setMinimumSectionSize(DefaultRowHeight);
    verticalHeader()->setDefaultSectionSize(DefaultRowHeight);
    horizontalHeader()->setDefaultSectionSize(DefaultColWidth);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setVisible(false);
    setWordWrap(false);
    // A new grid: five columns and five rows, the first of them the title row.
    setColumnCount(5);
    setRowCount(4);
}

int TExtendedStringGrid::RowCount() const
{
    return rowCount() + FFixedRows;
}

void TExtendedStringGrid::SetRowCount(int AValue)
{
    // With a title row, 10 gives 9 table rows, and 0 still leaves RowCount() at 1.
    setRowCount(qMax(0, AValue - FFixedRows));
}

int TExtendedStringGrid::ColCount() const
{
    return columnCount() + FFixedCols;
}

void TExtendedStringGrid::SetColCount(int AValue)
{
    setColumnCount(qMax(0, AValue - FFixedCols));
}

void TExtendedStringGrid::SetFixedRows(int AValue)
{
    // The total is read before the title row changes and applied again after, so it stays the
    // same. Going from 1 to 0 with 5 rows makes the table grow from 4 to 5; going back drops its
    // last row. Header texts are not moved into cells.
    const int rows = RowCount();
    FFixedRows = qBound(0, AValue, 1);
    horizontalHeader()->setVisible(FFixedRows == 1);
    SetRowCount(rows);
}

void TExtendedStringGrid::SetFixedCols(int AValue)
{
    const int cols = ColCount();
    FFixedCols = qBound(0, AValue, 1);
    verticalHeader()->setVisible(FFixedCols == 1);
    SetColCount(cols);
}

QString TExtendedStringGrid::Cells(int ACol, int ARow) const
{
    if (ACol < 0 || ARow < 0 || ACol >= ColCount() || ARow >= RowCount())
        return QString();
    const QTableWidgetItem* cell = nullptr;
    // The headers have no item where they meet, so that text lives in FCorner.
    if (ARow < FFixedRows && ACol < FFixedCols)
        return FCorner;
    // The table takes row before column: with a title row and no title column, Cells(2, 3) reads
    // item(2, 2). A cell without an item reads as empty.
    if (ARow < FFixedRows)
        cell = horizontalHeaderItem(ACol - FFixedCols);
    else if (ACol < FFixedCols)
        cell = verticalHeaderItem(ARow - FFixedRows);
    else
        cell = item(ARow - FFixedRows, ACol - FFixedCols);
    return cell ? cell->text() : QString();
}

void TExtendedStringGrid::SetCells(int ACol, int ARow, const QString& AValue)
{
    if (ACol < 0 || ARow < 0 || ACol >= ColCount() || ARow >= RowCount())
        return;
    if (ARow < FFixedRows && ACol < FFixedCols) {
        FCorner = AValue;
        return;
    }
    if (ARow < FFixedRows) {
        setHorizontalHeaderItem(ACol - FFixedCols, new QTableWidgetItem(AValue));
        return;
    }
    if (ACol < FFixedCols) {
        setVerticalHeaderItem(ARow - FFixedRows, new QTableWidgetItem(AValue));
        return;
    }
    // Changing the text in place keeps the item's colours and flags, which a new item would lose.
    if (QTableWidgetItem* existing = item(ARow - FFixedRows, ACol - FFixedCols))
        existing->setText(AValue);
    else
        setItem(ARow - FFixedRows, ACol - FFixedCols, new QTableWidgetItem(AValue));
}

int TExtendedStringGrid::Row() const
{
    return currentRow() < 0 ? -1 : currentRow() + FFixedRows;
}

void TExtendedStringGrid::SetRow(int ARow)
{
    // The title row and rows out of range are ignored, leaving the current cell as it was.
    const int row = ARow - FFixedRows;
    if (row < 0 || row >= rowCount())
        return;
    setCurrentCell(row, qMax(0, currentColumn()));
}

int TExtendedStringGrid::Col() const
{
    return currentColumn() < 0 ? -1 : currentColumn() + FFixedCols;
}

int TExtendedStringGrid::ColWidths(int ACol) const
{
    if (ACol < FFixedCols)
        return verticalHeader()->isVisible() ? verticalHeader()->width() : 0;
    const int column = ACol - FFixedCols;
    // -1 stands for a hidden column, and SetColWidths hides on a negative width, so hidden columns
    // survive ColumnWidths and SetColumnWidths.
    return isColumnHidden(column) ? -1 : columnWidth(column);
}

void TExtendedStringGrid::SetColWidths(int ACol, int AWidth)
{
    if (ACol < FFixedCols) {
        verticalHeader()->setFixedWidth(qMax(0, AWidth));
        return;
    }
    const int column = ACol - FFixedCols;
    setColumnHidden(column, AWidth < 0);
    if (AWidth >= 0)
        setColumnWidth(column, AWidth);
}

QStringList TExtendedStringGrid::Titles() const
{
    QStringList titles;
    for (int c = 0; c < ColCount(); ++c)
        titles << Cells(c, 0);
    return titles;
}

void TExtendedStringGrid::SetTitles(const QStringList& AValue)
{
    for (int c = 0; c < qMin(int(AValue.size()), ColCount()); ++c)
        SetCells(c, 0, AValue.at(c));
}

QStringList TExtendedStringGrid::RowTitles() const
{
    QStringList titles;
    for (int r = 0; r < RowCount(); ++r)
        titles << Cells(0, r);
    return titles;
}

void TExtendedStringGrid::SetRowTitles(const QStringList& AValue)
{
    for (int r = 0; r < qMin(int(AValue.size()), RowCount()); ++r)
        SetCells(0, r, AValue.at(r));
}

QStringList TExtendedStringGrid::ColumnWidths() const
{
    QStringList widths;
    for (int c = 0; c < ColCount(); ++c)
        widths << QString::number(ColWidths(c));
    return widths;
}

void TExtendedStringGrid::SetColumnWidths(const QStringList& AValue)
{
    for (int c = 0; c < qMin(int(AValue.size()), ColCount()); ++c) {
        bool ok = false;
        const int width = AValue.at(c).trimmed().toInt(&ok);
        // The list "80", "x", "-1" gives a width of 80, a width of 0 and a hidden column.
        SetColWidths(c, ok ? width : 0);
    }
}

int TExtendedStringGrid::SortColumn(int AIndex) const
{
    if (AIndex < 1 || AIndex > 6)
        return -1;
    const int value = FSortColumns[AIndex - 1];
    // Checked on reading, since the number of columns can change after the value is stored: 7
    // reads as -1 with 5 columns and as 7 with 8.
    return value < -1 || value >= ColCount() ? -1 : value;
}

void TExtendedStringGrid::SetSortColumn(int AIndex, int AValue)
{
    if (AIndex >= 1 && AIndex <= 6)
        FSortColumns[AIndex - 1] = AValue;
}

void TExtendedStringGrid::InsertRow(int ARow)
{
    if (BeforeInsert)
        BeforeInsert(this);
    const int row = qMax(ARow, FFixedRows);
    // Any place past the end appends just one row: InsertRow(50) on a grid of 5 rows makes row 5
    // and selects it.
    if (row >= RowCount()) {
        setRowCount(rowCount() + 1);
        SetRow(RowCount() - 1);
    } else {
        insertRow(row - FFixedRows);
        SetRow(row);
    }
    if (AfterInsert)
        AfterInsert(this);
}

void TExtendedStringGrid::DeleteRow(int ARow)
{
    if (BeforeDelete)
        BeforeDelete(this);
    // For a title row or a row out of range nothing is deleted, yet both handlers still run.
    if (ARow >= FFixedRows && ARow < RowCount()) {
        // One row below the titles is kept: the last one is emptied instead of removed, and its
        // own title stays.
        if (RowCount() > FFixedRows + 1)
            removeRow(ARow - FFixedRows);
        else
            for (int c = FFixedCols; c < ColCount(); ++c)
                SetCells(c, ARow, QString());
        // RowCount() is the new count by now, so deleting the bottom row selects the one above it.
        SetRow(qMin(ARow, RowCount() - 1));
    }
    if (AfterDelete)
        AfterDelete(this);
}

void TExtendedStringGrid::Clear(bool AIncludeFixed)
{
    const int firstRow = AIncludeFixed ? 0 : FFixedRows;
    const int firstCol = AIncludeFixed ? 0 : FFixedCols;
    for (int r = firstRow; r < RowCount(); ++r)
        for (int c = firstCol; c < ColCount(); ++c)
            SetCells(c, r, QString());
}

bool TExtendedStringGrid::IsRowEmpty(int ARow) const
{
    if (ARow >= RowCount())
        return false;
    // The row's title is not looked at, and blanks count as empty.
    for (int c = FFixedCols; c < ColCount(); ++c)
        if (!Cells(c, ARow).trimmed().isEmpty())
            return false;
    return true;
}

int TExtendedStringGrid::FirstEmptyCell(int ACol) const
{
    for (int r = FFixedRows; r < RowCount(); ++r)
        if (Cells(ACol, r).trimmed().isEmpty())
            return r;
    return -1;
}

int TExtendedStringGrid::FirstEmptyRow() const
{
    if (RowCount() == 0)
        return -1;
    for (int r = FFixedRows; r < RowCount(); ++r)
        if (IsRowEmpty(r))
            return r;
    // One past the end when no row is empty, a number with which InsertRow appends; FirstEmptyCell
    // gives -1 instead.
    return RowCount();
}

bool TExtendedStringGrid::KeyHeld(int AVirtualKey)
{
    const Qt::KeyboardModifiers held = QGuiApplication::queryKeyboardModifiers();
    switch (AVirtualKey) {
    case 16:
        return held.testFlag(Qt::ShiftModifier);
    case 17:
        return held.testFlag(Qt::ControlModifier);
    case 18:
        return held.testFlag(Qt::AltModifier);
    // With any other number as KeepSelectionKey, the selection is therefore not kept.
    default:
        return false;
    }
}

bool TExtendedStringGrid::edit(const QModelIndex& AIndex, EditTrigger ATrigger, QEvent* AEvent)
{
    bool canShow = true;
    // Asked before the base class decides whether this trigger opens an editor, so a call here
    // does not mean that one appears.
    if (OnCanShowEdit && ATrigger != QAbstractItemView::NoEditTriggers)
        OnCanShowEdit(this, canShow);
    return canShow && QTableWidget::edit(AIndex, ATrigger, AEvent);
}

void TExtendedStringGrid::TextEdited(const QModelIndex& AIndex, const QString& APrevValue)
{
    // Runs after each stored edit, even one that leaves the text the same.
    if (OnSetAdvancedTextValue)
        OnSetAdvancedTextValue(this, AIndex.column() + FFixedCols, AIndex.row() + FFixedRows, APrevValue,
                               AIndex.data().toString());
}

void TExtendedStringGrid::mousePressEvent(QMouseEvent* AEvent)
{
    // The selection is kept if the key was held both at the last release and at this press: the
    // base class then never gets the press. The note serves one press only, and OnMouseDown runs
    // either way.
    const bool keep = FKeepNoted && KeyHeld(KeepSelectionKey);
    FKeepNoted = false;
    if (!keep)
        QTableWidget::mousePressEvent(AEvent);
    if (OnMouseDown)
        OnMouseDown(this, AEvent);
}

void TExtendedStringGrid::mouseReleaseEvent(QMouseEvent* AEvent)
{
    FKeepNoted = KeepSelection && KeyHeld(KeepSelectionKey);
    QTableWidget::mouseReleaseEvent(AEvent);
}

void TExtendedStringGrid::paintEvent(QPaintEvent* AEvent)
{
    // The cells are painted first, so what the handler draws lies on top of them.
    QTableWidget::paintEvent(AEvent);
    if (OnAfterPaint)
        OnAfterPaint(this);
}

} // namespace vendrix
