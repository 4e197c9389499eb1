#pragma once
// The table rows of the table booking form without their grid: one row per booked
// table, 14 text cells each (status, type, table number, arrival date and time,
// departure date and time, adults, children 1 and 2, smoker, and the hidden
// modified flag, line id and busy flag). Row 0 is the title row; booking rows
// start at row 1. Dates are in the short date format, times "HH:mm".
//
// The rows know the rules of moving between cells (defaults from the row above,
// each cell normalised when it is left, a complete row checked when it is left),
// of making rows for chosen tables and of inserting and deleting rows. What needs
// the database comes in through the handlers: the availability check, the type
// and table lookups, the table picker and the stored status of a line.

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace vendrix {

// A table a row is made for.
struct TTableRowSeed {
    QString Type;
    int ScrTableNumber = 0;
    int Adults = 0;
};

class TTableRows {
public:
    enum TColumn {
        colStatus = 0,
        colType,
        colNumber,
        colArrDate,
        colArrTime,
        colDepDate,
        colDepTime,
        colAdults,
        colChildren1,
        colChildren2,
        colSmoker,
        colModified,
        colLineId,
        colNotAvail
    };
    static constexpr int kColumnCount = 14;
    static constexpr int kStartRowCount = 10;

    TTableRows();

    // ---- What the rows are judged by
    QDate SystemDate = QDate::currentDate();
    // hsArr24HoursStarts: a time before it belongs to the next calendar day.
    QString DayStart = QStringLiteral("07:00");
    // hsUseChild2InHalls: the second children column can be entered.
    bool UseChild2 = false;
    // hsTimeOfArrivalForTables, hsTimeOfDepartureForTables (raw texts).
    QString ArrivalTimeSetting;
    QString DepartureTimeSetting;
    // The booking's status, given to new rows.
    int Status = 0;

    // The table of the row is free for its period (AShowMessage: tell the user when not).
    std::function<bool(int ARow, bool AShowMessage)> CheckTableAvailable;
    // The type (column 1) or table number (column 2) of the row was resolved; false
    // when nothing of that text exists (the table picker opens then).
    std::function<bool(int ARow, int ACol)> LookupCell;
    // The table picker for the row: fills columns 1 and 2, or clears them when cancelled.
    std::function<void(int ARow)> PickTable;
    // A type or table cell was emptied.
    std::function<void(int ACol)> CellCleared;
    // The stored status of a table line; -1 when there is none.
    std::function<int(int ALineId)> LineStatus;
    // Messages to the user.
    std::function<void(const QString& AText)> Inform;

    // ---- Cells
    int RowCount() const { return static_cast<int>(FRows.size()); }
    QString Cell(int ACol, int ARow) const;
    void SetCell(int ACol, int ARow, const QString& AText);
    int Col() const { return FCol; }
    int Row() const { return FRow; }
    void SetCurrent(int ACol, int ARow);
    // The title row in the current language.
    void RetranslateTitles();
    // Every booking row blank, FRowCount rows again.
    void Clear();
    void AddRow();
    bool IsRowEmpty(int ARow) const;
    bool RowIsComplete(int ARow) const;
    // The row holds type, dates and times, wherever the cursor is: a row to write.
    bool HasBookingCells(int ARow) const;
    // The first empty booking row; the row count when every row is filled.
    int FirstEmptyRow() const;
    // The booking rows that hold anything.
    QList<int> FilledRows() const;
    // The line ids of the rows deleted since the load (to delete when saving).
    const QList<int>& DeletedLines() const { return FDeletedLines; }

    // ---- Editing
    // Remembers the cell's text at edit start.
    void BeginEdit(int ACol, int ARow);
    // The edited text: the changed flag and the row's modified mark.
    void EndEdit(int ACol, int ARow, const QString& AText);
    bool Changed() const { return FChanged; }

    // The move from the current cell to (ACol, ARow); the target may be changed
    // (column 9 skipped, past the last column to the next row). False when refused.
    bool SelectCell(int& ACol, int& ARow);
    // Fills the blank cells of ARow from the row above, up to the target column.
    void FillRowDefaults(int ARow, int ATargetCol);
    // Normalises and checks the cell being left; false refuses the move.
    bool ValidateTableCell(int ACol, int ARow, int ATargetCol, bool AChanged);

    // ---- Making, inserting and deleting rows
    // A row for a chosen table on ADay from AStart to AEnd (times "HH:mm"); the
    // table number is dropped when the table is busy. The row's index.
    int AddTableRow(const TTableRowSeed& ASeed, const QDate& ADay, const QString& AStart, const QString& AEnd);
    // One row per table, checked without message; a busy table keeps its number.
    void AddTableRowsFromList(const QList<TTableRowSeed>& ASeeds, const QDate& ADay, const QString& AStart,
                              const QString& AEnd);
    // A stored line as a row (the day-start shift undone).
    int AddStoredRow(int AStatus, const QString& AType, int AScrTableNumber, const QDate& AArrivalDate,
                     const QString& AArrivalTime, const QDate& ADepartureDate, const QString& ADepartureTime,
                     int AAdults, int AChildren1, int AChildren2, bool ASmoker, int ALineId);
    // "Insert Line": false with the message when the current row is not complete.
    bool InsertLine();
    // Removes the row; false when its line is in house or later (it stays).
    bool DeleteTableRow(int ARow);

    // ---- The calendar day of a cell
    // The date of a date column qualified against the system date; invalid when none.
    QDate DateOf(int ACol, int ARow) const;
    // The moment of the row's start (arrival columns) or end, shifted a day when
    // the time lies before the day start and AShift.
    QDateTime Moment(int ARow, bool AEnd, bool AShift) const;
    // Stored date of a shown date: a day later for a time before the day start.
    static QDate StoredDate(const QDate& AShown, const QString& ATime, const QString& ADayStart);
    static QDate ShownDate(const QDate& AStored, const QString& ATime, const QString& ADayStart);
    static QString DateText(const QDate& ADate);
    static QString YesText();
    static QString NoText();

private:
    QString QualifiedDefault(const QString& ASetting, const QString& AFallback) const;
    QString TimeCellText(const QString& AText, bool& AOk) const;
    QString DefaultDate(int AFromRow, int ACol) const;

    QList<QStringList> FRows;
    QList<int> FDeletedLines;
    int FCol = 2;
    int FRow = 1;
    QString FEditText;
    bool FChanged = false;
};

} // namespace vendrix
