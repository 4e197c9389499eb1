#pragma once
// A string grid addressed the way the till's forms address one: Cells(column, row)
// with the fixed title row 0 (and, when set, the fixed column 0) counted in, so row
// 1 is the first data row. The fixed row is the grid's header and the fixed column
// its row header; they stay in place while the data scrolls. On top of the plain
// grid: row insertion and deletion with events around them, empty-row tests, titles
// and column widths as lists, an in-place editor that can be refused and reports
// each changed text, and a selection that a click with a key held leaves alone.

#include <QTableWidget>
#include <functional>

namespace vendrix {

class TExtendedStringGrid : public QTableWidget {
    Q_OBJECT
public:
    explicit TExtendedStringGrid(QWidget* AParent = nullptr);

    static constexpr int DefaultRowHeight = 18;
    static constexpr int DefaultColWidth = 64;

    // Sizes count the fixed row and column.
    int RowCount() const;
    void SetRowCount(int AValue);
    int ColCount() const;
    void SetColCount(int AValue);
    // 0 or 1 each.
    int FixedRows() const { return FFixedRows; }
    void SetFixedRows(int AValue);
    int FixedCols() const { return FFixedCols; }
    void SetFixedCols(int AValue);
    QString Cells(int ACol, int ARow) const;
    void SetCells(int ACol, int ARow, const QString& AValue);
    // The selected row and column; -1 when none.
    int Row() const;
    void SetRow(int ARow);
    int Col() const;
    // A width of -1 hides the column.
    int ColWidths(int ACol) const;
    void SetColWidths(int ACol, int AWidth);

    // The cells of row 0 and of column 0.
    QStringList Titles() const;
    void SetTitles(const QStringList& AValue);
    QStringList RowTitles() const;
    void SetRowTitles(const QStringList& AValue);
    // One width per column as decimal text; assigning sets the first min(count,
    // columns) widths, a text that is no number giving 0.
    QStringList ColumnWidths() const;
    void SetColumnWidths(const QStringList& AValue);
    // Stored sort columns 1 to 6; a value below -1 or at or beyond the column
    // count reads -1.
    int SortColumn(int AIndex) const;
    void SetSortColumn(int AIndex, int AValue);
    int SortColumn1() const { return SortColumn(1); }
    int SortColumn2() const { return SortColumn(2); }
    int SortColumn3() const { return SortColumn(3); }
    int SortColumn4() const { return SortColumn(4); }
    int SortColumn5() const { return SortColumn(5); }
    int SortColumn6() const { return SortColumn(6); }

    // A click with KeepSelectionKey held (a virtual key: 16 Shift, 17 Ctrl, 18 Alt)
    // does not move the selection.
    bool KeepSelection = false;
    int KeepSelectionKey = 17;

    std::function<void(TExtendedStringGrid*)> BeforeInsert;
    std::function<void(TExtendedStringGrid*)> AfterInsert;
    std::function<void(TExtendedStringGrid*)> BeforeDelete;
    std::function<void(TExtendedStringGrid*)> AfterDelete;
    // May refuse the in-place editor (CanShow starts true).
    std::function<void(TExtendedStringGrid*, bool& CanShow)> OnCanShowEdit;
    std::function<void(TExtendedStringGrid*)> OnAfterPaint;
    // After an edit stored a cell's text.
    std::function<void(TExtendedStringGrid*, int ACol, int ARow, const QString& PrevValue, const QString& NewValue)>
        OnSetAdvancedTextValue;
    std::function<void(TExtendedStringGrid*, QMouseEvent*)> OnMouseDown;

    // Adds a row, moves rows ARow … down and leaves ARow empty and selected.
    void InsertRow(int ARow);
    // Moves the later rows up and removes the last while more than one data row
    // remains (the only data row is emptied); selects ARow.
    void DeleteRow(int ARow);
    void FillCell(int AX, int AY, const QString& AValue) { SetCells(AX, AY, AValue); }
    // Empties the data cells, or every cell with IncludeFixed.
    void Clear(bool AIncludeFixed);
    // False beyond the last row; else whether every data cell is blank.
    bool IsRowEmpty(int ARow) const;
    // The first data row whose cell in ACol is blank; -1 when none.
    int FirstEmptyCell(int ACol) const;
    // The first empty data row, else the row count; -1 for a grid without rows.
    int FirstEmptyRow() const;

    // Whether the virtual key is held now (Shift, Ctrl and Alt can be asked).
    static bool KeyHeld(int AVirtualKey);

protected:
    bool edit(const QModelIndex& AIndex, EditTrigger ATrigger, QEvent* AEvent) override;
    void mousePressEvent(QMouseEvent* AEvent) override;
    void mouseReleaseEvent(QMouseEvent* AEvent) override;
    void paintEvent(QPaintEvent* AEvent) override;

private:
    friend class TExtendedStringGridDelegate;
    void TextEdited(const QModelIndex& AIndex, const QString& APrevValue);
    int FFixedRows = 1;
    int FFixedCols = 0;
    QString FCorner;
    int FSortColumns[6] = {-1, -1, -1, -1, -1, -1};
    bool FKeepNoted = false;
};

} // namespace vendrix
