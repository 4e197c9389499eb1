// The extended string grid: rows inserted and deleted in place, empty-row tests,
// titles and widths as lists, stored sort columns and the edit events.

#include "controls/ui/ExtendedStringGrid.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace vendrix {

namespace {
// A grid of three columns with the title row and data rows "a1 b1 c1" …
void Fill(TExtendedStringGrid& AGrid, int ARows)
{
    AGrid.SetColCount(3);
    AGrid.SetRowCount(ARows + 1);
    AGrid.SetTitles({QStringLiteral("No."), QStringLiteral("Ware"), QStringLiteral("Price")});
    for (int r = 1; r <= ARows; ++r)
        for (int c = 0; c < 3; ++c)
            AGrid.SetCells(c, r, QString(QLatin1Char('a' + c)) + QString::number(r));
}

QStringList Column(const TExtendedStringGrid& AGrid, int ACol)
{
    QStringList cells;
    for (int r = 0; r < AGrid.RowCount(); ++r)
        cells << AGrid.Cells(ACol, r);
    return cells;
}
} // namespace

TEST(ExtendedStringGrid, ANewGridHasOneFixedRowNoFixedColumnAndRowsOf18)
{
    TExtendedStringGrid grid;
    EXPECT_EQ(grid.FixedRows(), 1);
    EXPECT_EQ(grid.FixedCols(), 0);
    EXPECT_EQ(grid.rowHeight(0), 18);
    EXPECT_EQ(grid.SortColumn1(), -1);
    EXPECT_FALSE(grid.KeepSelection);
    EXPECT_EQ(grid.KeepSelectionKey, 17);
}

TEST(ExtendedStringGrid, InsertAndDeleteMoveRowsAndKeepOneDataRow)
{
    TExtendedStringGrid grid;
    Fill(grid, 3);
    QStringList events;
    grid.BeforeInsert = [&](TExtendedStringGrid*) { events << QStringLiteral("before insert"); };
    grid.AfterInsert = [&](TExtendedStringGrid*) { events << QStringLiteral("after insert"); };
    grid.BeforeDelete = [&](TExtendedStringGrid*) { events << QStringLiteral("before delete"); };
    grid.AfterDelete = [&](TExtendedStringGrid*) { events << QStringLiteral("after delete"); };

    grid.InsertRow(2);
    EXPECT_EQ(Column(grid, 0), (QStringList{"No.", "a1", "", "a2", "a3"}));
    EXPECT_TRUE(grid.IsRowEmpty(2));
    EXPECT_EQ(grid.Row(), 2);

    grid.InsertRow(9);
    EXPECT_EQ(grid.RowCount(), 6) << "beyond the last row only an empty row is added";
    EXPECT_EQ(grid.Row(), 5);

    grid.DeleteRow(2);
    EXPECT_EQ(Column(grid, 1), (QStringList{"Ware", "b1", "b2", "b3", ""}));
    EXPECT_EQ(grid.Row(), 2);
    EXPECT_EQ(events, (QStringList{"before insert", "after insert", "before insert", "after insert", "before delete",
                                   "after delete"}));

    TExtendedStringGrid single;
    Fill(single, 1);
    single.DeleteRow(1);
    EXPECT_EQ(single.RowCount(), 2) << "the only data row is emptied, not removed";
    EXPECT_TRUE(single.IsRowEmpty(1));
    EXPECT_EQ(single.Cells(1, 0), QStringLiteral("Ware")) << "the title row stays";
}

TEST(ExtendedStringGrid, EmptyRowsAndCellsIgnoreBlanks)
{
    TExtendedStringGrid grid;
    Fill(grid, 3);
    EXPECT_EQ(grid.FirstEmptyRow(), 4) << "all rows filled: the index a new row would get";
    EXPECT_EQ(grid.FirstEmptyCell(1), -1);
    EXPECT_FALSE(grid.IsRowEmpty(7)) << "beyond the last row";
    grid.SetCells(0, 2, QStringLiteral("   "));
    grid.SetCells(1, 2, QString());
    grid.SetCells(2, 2, QStringLiteral(" "));
    EXPECT_TRUE(grid.IsRowEmpty(2)) << "a cell of blanks is empty";
    EXPECT_EQ(grid.FirstEmptyRow(), 2);
    EXPECT_EQ(grid.FirstEmptyCell(0), 2);

    grid.Clear(false);
    EXPECT_EQ(grid.FirstEmptyRow(), 1);
    EXPECT_EQ(grid.Cells(0, 0), QStringLiteral("No.")) << "the titles stay";
    grid.Clear(true);
    EXPECT_EQ(grid.Cells(0, 0), QString());

    TExtendedStringGrid none;
    none.SetFixedRows(0);
    none.SetRowCount(0);
    EXPECT_EQ(none.FirstEmptyRow(), -1);
}

TEST(ExtendedStringGrid, TitlesWidthsAndSortColumnsAsLists)
{
    TExtendedStringGrid grid;
    Fill(grid, 2);
    grid.SetColCount(4);
    EXPECT_EQ(grid.Titles(), (QStringList{"No.", "Ware", "Price", ""}));
    grid.SetColumnWidths({QStringLiteral("40"), QStringLiteral("wide"), QStringLiteral("70"), QStringLiteral("30"),
                          QStringLiteral("99")});
    EXPECT_EQ(grid.ColumnWidths(), (QStringList{"40", "0", "70", "30"})) << "no number gives 0; extra entries are ignored";
    grid.SetColWidths(2, -1);
    EXPECT_TRUE(grid.isColumnHidden(2));

    grid.SetSortColumn(3, 99);
    EXPECT_EQ(grid.SortColumn3(), -1);
    grid.SetSortColumn(3, -7);
    EXPECT_EQ(grid.SortColumn3(), -1);
    grid.SetSortColumn(3, 2);
    EXPECT_EQ(grid.SortColumn3(), 2);

    TExtendedStringGrid rows;
    rows.SetFixedCols(1);
    rows.SetColCount(2);
    rows.SetRowCount(3);
    rows.SetRowTitles({QStringLiteral(""), QStringLiteral("Mon"), QStringLiteral("Tue")});
    rows.SetCells(1, 2, QStringLiteral("x"));
    EXPECT_EQ(rows.RowTitles(), (QStringList{"", "Mon", "Tue"}));
    EXPECT_FALSE(rows.IsRowEmpty(2));
    EXPECT_TRUE(rows.IsRowEmpty(1)) << "the fixed column does not count";
}

TEST(ExtendedStringGrid, AnEditReportsBothTextsAndCanBeRefused)
{
    TExtendedStringGrid grid;
    Fill(grid, 2);
    grid.resize(300, 200);
    grid.show();
    QList<QStringList> reported;
    grid.OnSetAdvancedTextValue = [&](TExtendedStringGrid*, int ACol, int ARow, const QString& APrev,
                                      const QString& ANew) {
        reported << QStringList{QString::number(ACol), QString::number(ARow), APrev, ANew};
    };
    bool allow = false;
    grid.OnCanShowEdit = [&](TExtendedStringGrid*, bool& CanShow) { CanShow = allow; };
    grid.setCurrentCell(1, 1);
    grid.editItem(grid.item(1, 1));
    EXPECT_EQ(grid.findChild<QLineEdit*>(), nullptr) << "the editor was refused";

    allow = true;
    grid.editItem(grid.item(1, 1));
    auto* editor = grid.findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->setText(QStringLiteral("new"));
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents(); // the editor commits on a queued call
    EXPECT_EQ(grid.Cells(1, 2), QStringLiteral("new"));
    ASSERT_EQ(reported.size(), 1);
    EXPECT_EQ(reported[0], (QStringList{"1", "2", "b2", "new"}));
}

} // namespace vendrix
