// The table booking form's rows without grid or database: cells normalised when
// they are left, defaults from the row above, the moves between cells, rows made
// for chosen tables, stored lines shown on their business day, and deletion.

#include "restaurant/TableRows.h"

#include <gtest/gtest.h>

namespace vendrix {

namespace {

// Rows judged on 1 March 2026 with the day starting at 07:00; every type and
// table is found and every table is free unless a test says otherwise.
struct TRows : TTableRows {
    // Stands in for the grid and the database through three hooks, so the row logic runs by
    // itself. The availability hook reads Free at each call, which lets a test make the tables
    // busy after the rows are filled. The hooks hold a pointer to this object, so it must not be
    // copied or moved.
    TRows()
    {
        SystemDate = QDate(2026, 3, 1);
        DayStart = QStringLiteral("07:00");
        LookupCell = [](int, int) { return true; };
        CheckTableAvailable = [this](int, bool) { return Free; };
        Inform = [this](const QString& AText) { Messages << AText; };
    }
    // Writes the cells directly, without the checks made when a cell is left, so past dates and
    // odd times can be set up. Arrival and departure get the same day and the table number equals
    // the row number. The guest and status cells stay as they were.
    void Fill(int ARow, const QDate& ADay, const QString& AStart, const QString& AEnd)
    {
        SetCell(colType, ARow, QStringLiteral("T"));
        SetCell(colNumber, ARow, QString::number(ARow));
        SetCell(colArrDate, ARow, DateText(ADay));
        SetCell(colArrTime, ARow, AStart);
        SetCell(colDepDate, ARow, DateText(ADay));
        SetCell(colDepTime, ARow, AEnd);
    }
    bool Free = true;
    QStringList Messages;
};

} // namespace

TEST(TableRows, TableRowsCellsAreNormalisedWhenLeft)
{
    const struct {
        const char* Why;
        int Col;
        const char* Text;
        // Serves as the row's departure time in every case, but its result is compared only where
        // the arrival time is edited. There an arrival of 20:00 against a departure of 19:00
        // pushes the departure to 20:30, while 21:00 stays after an arrival of 18:30.
        const char* Other; // the departure time beforehand (column 4 cases)
        const char* Result;
        const char* OtherResult;
    } cases[] = {
        {"a type is upper-cased", TTableRows::colType, "t", "", "T", ""},
        {"a departure before the arrival moves half an hour after it", TTableRows::colArrTime, "20:00", "19:00",
         "20:00", "20:30"},
        {"a later departure stays", TTableRows::colArrTime, "1830", "21:00", "18:30", "21:00"},
        {"guests that are no number count none", TTableRows::colAdults, "x", "", "0", ""},
        {"a smoker cell holding Y is Y", TTableRows::colSmoker, "y", "", "Y", ""},
        {"any other smoker text is N", TTableRows::colSmoker, "q", "", "N", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        TRows rows;
        rows.Fill(1, QDate(2026, 3, 1), QStringLiteral("18:00"), QLatin1String(c.Other));
        // Overwrites what Fill put there, as typing would; the text is normalised in the next
        // call.
        rows.SetCell(c.Col, 1, QLatin1String(c.Text));
        EXPECT_TRUE(rows.ValidateTableCell(c.Col, 1, c.Col + 1, true));
        EXPECT_EQ(rows.Cell(c.Col, 1), QLatin1String(c.Result));
        if (c.Col == TTableRows::colArrTime) {
            EXPECT_EQ(rows.Cell(TTableRows::colDepTime, 1), QLatin1String(c.OtherResult));
        }
        // Leaving the cell marks the row as modified in all of these cases, whichever column was
        // edited.
        EXPECT_EQ(rows.Cell(TTableRows::colModified, 1), QStringLiteral("1"));
    }
}

TEST(TableRows, TableRowsAPastDateIsResetToTodayAndABadTimeRefusesTheMove)
{
    TRows rows;
    rows.Fill(1, QDate(2026, 3, 1), QStringLiteral("18:00"), QStringLiteral("19:00"));
    rows.SetCell(TTableRows::colArrDate, 1, TTableRows::DateText(QDate(2026, 2, 20)));
    // A past date is corrected and reported, yet the move goes on. The bad time further down is
    // the other way round: the move is refused and the cell emptied.
    EXPECT_TRUE(rows.ValidateTableCell(TTableRows::colArrDate, 1, 4, true));
    EXPECT_EQ(rows.DateOf(TTableRows::colArrDate, 1), QDate(2026, 3, 1));
    // Must hold before the first message is read.
    ASSERT_EQ(rows.Messages.size(), 1);
    EXPECT_TRUE(rows.Messages.first().startsWith(QStringLiteral("You cannot book in the past!")));
    rows.SetCell(TTableRows::colArrTime, 1, QStringLiteral("xx"));
    EXPECT_FALSE(rows.ValidateTableCell(TTableRows::colArrTime, 1, 5, true));
    EXPECT_TRUE(rows.Cell(TTableRows::colArrTime, 1).isEmpty());
}

TEST(TableRows, TableRowsASecondRowTakesItsBlanksFromTheRowAbove)
{
    const struct {
        const char* Why;
        QDate Above;
        QDate Expected;
    } cases[] = {
        {"a coming day is taken", QDate(2026, 3, 4), QDate(2026, 3, 4)},
        {"a past day gives today", QDate(2026, 2, 27), QDate(2026, 3, 1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        TRows rows;
        // The status of the new row comes from this field. Fill writes no status into row 1, so
        // there is none to copy from above.
        rows.Status = 4;
        rows.Fill(1, c.Above, QStringLiteral("19:30"), QStringLiteral("21:00"));
        rows.SetCell(TTableRows::colAdults, 1, QStringLiteral("3"));
        rows.SetCell(TTableRows::colType, 2, QStringLiteral("T"));
        // Row 2 has just its type, so the other cells up to the given column are blank and get
        // filled. A row above dated 27 February gives 1 March for both dates, while its times and
        // guests are taken over unchanged.
        rows.FillRowDefaults(2, TTableRows::colSmoker);
        EXPECT_EQ(rows.DateOf(TTableRows::colArrDate, 2), c.Expected);
        EXPECT_EQ(rows.DateOf(TTableRows::colDepDate, 2), c.Expected);
        EXPECT_EQ(rows.Cell(TTableRows::colArrTime, 2), QStringLiteral("19:30"));
        EXPECT_EQ(rows.Cell(TTableRows::colDepTime, 2), QStringLiteral("21:00"));
        EXPECT_EQ(rows.Cell(TTableRows::colAdults, 2), QStringLiteral("3"));
        EXPECT_EQ(rows.Cell(TTableRows::colStatus, 2), QStringLiteral("4"));
    }
    // Only up to the column the move goes to.
    TRows rows;
    rows.Fill(1, QDate(2026, 3, 2), QStringLiteral("19:30"), QStringLiteral("21:00"));
    rows.SetCell(TTableRows::colType, 2, QStringLiteral("T"));
    // The limit includes its own column: the arrival time is filled, and the departure date after
    // it stays blank.
    rows.FillRowDefaults(2, TTableRows::colArrTime);
    EXPECT_FALSE(rows.Cell(TTableRows::colArrTime, 2).isEmpty());
    EXPECT_TRUE(rows.Cell(TTableRows::colDepDate, 2).isEmpty());
}

TEST(TableRows, TableRowsMovesBetweenCells)
{
    const struct {
        const char* Why;
        bool Child2;
        // Column 9 is passed over unless UseChild2 is set, in the direction of travel: from 8 it
        // leads to 10, from 10 back to 8. Leaving column 10 of a complete row leads to column 1 of
        // the next.
        int FromCol, ToCol, ToRow;
        bool Accepted;
        int Col, Row;
    } cases[] = {
        {"c2 is skipped to the right", false, 8, 9, 1, true, 10, 1},
        {"c2 is skipped to the left", false, 10, 9, 1, true, 8, 1},
        {"c2 is entered when used", true, 8, 9, 1, true, 9, 1},
        {"the status column is never entered", false, 2, 0, 1, false, 2, 1},
        {"past the last column a complete row goes on to the next", false, 10, 11, 1, true, 1, 2},
        {"no gap below the rows", false, 2, 2, 3, false, 2, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        TRows rows;
        rows.UseChild2 = c.Child2;
        rows.Fill(1, QDate(2026, 3, 1), QStringLiteral("18:00"), QStringLiteral("19:00"));
        // The starting cell has to be set before the move, because it decides the direction and is
        // where a refused move remains.
        rows.SetCurrent(c.FromCol, 1);
        int col = c.ToCol;
        int row = c.ToRow;
        // Accepted doesn't mean that the requested cell was entered. The position is therefore
        // read from Col() and Row(), which show where the move ended.
        EXPECT_EQ(rows.SelectCell(col, row), c.Accepted);
        EXPECT_EQ(rows.Col(), c.Col);
        EXPECT_EQ(rows.Row(), c.Row);
    }
}

TEST(TableRows, TableRowsTabbingOutOfTheCompleteLastRowAddsARow)
{
    TRows rows;
    // Booking rows are counted from 1, so the last one is RowCount() - 1. All of them are filled,
    // since an empty row further down would leave room to move on without adding one.
    const int last = rows.RowCount() - 1;
    for (int row = 1; row <= last; ++row)
        rows.Fill(row, QDate(2026, 3, 1), QStringLiteral("18:00"), QStringLiteral("19:00"));
    rows.SetCurrent(TTableRows::colSmoker, last);
    int col = TTableRows::colModified;
    int row = last;
    EXPECT_TRUE(rows.SelectCell(col, row));
    // One row more than before: RowCount() was last + 1 and is now last + 2.
    EXPECT_EQ(rows.RowCount(), last + 2);
    EXPECT_EQ(rows.Row(), last + 1);
    EXPECT_EQ(rows.Col(), TTableRows::colType);
}

TEST(TableRows, TableRowsLeavingABusyRowFlagsItAndStays)
{
    TRows rows;
    rows.Fill(1, QDate(2026, 3, 1), QStringLiteral("18:00"), QStringLiteral("19:00"));
    // Set after the row is filled, so the row is complete and being busy is the one reason to
    // refuse.
    rows.Free = false;
    rows.SetCurrent(TTableRows::colNumber, 1);
    int col = TTableRows::colNumber;
    int row = 2;
    EXPECT_FALSE(rows.SelectCell(col, row));
    EXPECT_EQ(rows.Row(), 1);
    EXPECT_EQ(rows.Cell(TTableRows::colNotAvail, 1), QStringLiteral("1"));
}

TEST(TableRows, TableRowsStoredTimesBeforeTheDayStartShowOnTheDayBefore)
{
    TRows rows;
    // With the day starting at 07:00, 00:30 on 4 March still belongs to the business day of 3
    // March, so the date shown is one day earlier and the time is unchanged.
    const int row = rows.AddStoredRow(0, QStringLiteral("T"), 12, QDate(2026, 3, 4), QStringLiteral("00:30"),
                                      QDate(2026, 3, 4), QStringLiteral("02:00"), 2, 0, 0, false, 5001);
    EXPECT_EQ(rows.DateOf(TTableRows::colArrDate, row), QDate(2026, 3, 3));
    EXPECT_EQ(rows.Cell(TTableRows::colArrTime, row), QStringLiteral("00:30"));
    // Written back, the row is on 4 March again.
    EXPECT_EQ(rows.Moment(row, false, true), QDateTime(QDate(2026, 3, 4), QTime(0, 30)));
    // 19:00 is not before the day start, so here the stored date equals the date shown.
    EXPECT_EQ(TTableRows::StoredDate(QDate(2026, 3, 3), QStringLiteral("19:00"), QStringLiteral("07:00")),
              QDate(2026, 3, 3));
}

TEST(TableRows, TableRowsAnInHouseLineIsNotDeleted)
{
    TRows rows;
    int status = 5;
    // Reads the variable at each call, so the status can change after the rows are added.
    rows.LineStatus = [&status](int) { return status; };
    rows.AddStoredRow(5, QStringLiteral("T"), 1, QDate(2026, 3, 1), QStringLiteral("18:00"), QDate(2026, 3, 1),
                      QStringLiteral("19:00"), 2, 0, 0, false, 5001);
    rows.AddStoredRow(0, QStringLiteral("T"), 2, QDate(2026, 3, 1), QStringLiteral("18:00"), QDate(2026, 3, 1),
                      QStringLiteral("19:00"), 2, 0, 0, false, 5002);
    // A refusal leaves the row and its line number in place.
    EXPECT_FALSE(rows.DeleteTableRow(1));
    EXPECT_EQ(rows.Messages, QStringList{QStringLiteral("You can not delete the table line because of its status!")});
    EXPECT_EQ(rows.Cell(TTableRows::colLineId, 1), QStringLiteral("5001"));
    status = 0;
    EXPECT_TRUE(rows.DeleteTableRow(2));
    // The line number is remembered although the row itself is now empty; without it nothing would
    // tell which stored line to remove.
    EXPECT_EQ(rows.DeletedLines(), QList<int>{5002});
    EXPECT_TRUE(rows.IsRowEmpty(2));
}

TEST(TableRows, TableRowsABusyTableOfANewBookingLeavesTheRowWithoutTable)
{
    TRows rows;
    rows.Free = false;
    // The last value of the choice is the number of guests, and 0 gives 2. The list below shows a
    // given number being kept: 4 stays 4.
    const int row = rows.AddTableRow({QStringLiteral("T"), 7, 0}, QDate(2026, 3, 1), QStringLiteral("18:00"),
                                     QStringLiteral("19:00"));
    EXPECT_EQ(row, 1);
    EXPECT_TRUE(rows.Cell(TTableRows::colNumber, row).isEmpty());
    EXPECT_EQ(rows.Cell(TTableRows::colNotAvail, row), QStringLiteral("1"));
    EXPECT_EQ(rows.Cell(TTableRows::colAdults, row), QStringLiteral("2"));
    // Several tables keep their numbers when busy.
    TRows several;
    several.Free = false;
    several.AddTableRowsFromList({{QStringLiteral("T"), 7, 4}, {QStringLiteral("T"), 8, 0}}, QDate(2026, 3, 1),
                                 QStringLiteral("18:00"), QStringLiteral("19:00"));
    // Being busy is flagged here as well, but the number stays in the row, unlike for the single
    // table above.
    EXPECT_EQ(several.Cell(TTableRows::colNumber, 2), QStringLiteral("8"));
    EXPECT_EQ(several.Cell(TTableRows::colNotAvail, 2), QStringLiteral("1"));
    EXPECT_EQ(several.Cell(TTableRows::colAdults, 1), QStringLiteral("4"));
}

} // namespace vendrix
