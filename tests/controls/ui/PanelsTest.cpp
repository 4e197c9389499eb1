// The command column's pieces: the flow panel's pages and grid, the canvas button's
// clicks and looks, and the string grid helpers.

#include "controls/ui/CanvasPanel.h"
#include "controls/ui/ControlFlowPanel.h"
#include "controls/ui/StringGridCL.h"

#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace vendrix {

namespace {
// Lays real push buttons into a TControlFlowPanel, clicks and paints a TCanvasPanel, and sorts,
// deletes and clears rows of a QTableWidget through TStringGridCL. For the flow panel, AddButtons
// supplies the children, Realign places them, and their geometry shows the page, flow style or
// column they landed in. The canvas tests read the state after each click and the painted buffer
// after each grab. The grid test is one chain in which each step works on the rows the step before
// left.
QList<QPushButton*> AddButtons(TControlFlowPanel& APanel, int ACount)
{
    QList<QPushButton*> buttons;
    // Each button is a child of the panel, which therefore deletes it, and the creation order is
    // the order in which the tests expect the cells to fill.
    for (int i = 0; i < ACount; ++i)
        buttons << new QPushButton(QStringLiteral("B%1").arg(i + 1), &APanel);
    return buttons;
}

// Looks at the top left corner alone. That is enough because controls off the current page are
// expected at negative coordinates; one pushed out to the right or below would still count as
// inside.
bool Inside(const QWidget* AW)
{
    return AW->x() >= 0 && AW->y() >= 0;
}
} // namespace

// 200 / 100 gives two columns and 60 / 30 two rows, so a page holds four controls and five need
// two pages. The last page is filled backwards from the last control, showing indexes 1 to 4
// instead of index 4 alone.
TEST(ControlFlowPanel, PagesShowAFullGridAndTheLastPageEndsWithTheLastControl)
{
    TControlFlowPanel panel;
    panel.ApproxWidth = 100;
    panel.ApproxHeight = 30;
    panel.resize(200, 60);
    const QList<QPushButton*> b = AddButtons(panel, 5);
    panel.show();
    panel.Realign();
    EXPECT_EQ(panel.Columns(), 2);
    EXPECT_EQ(panel.Rows(), 2);
    EXPECT_EQ(panel.PageCount(), 2);
    EXPECT_EQ(b[0]->geometry(), QRect(0, 0, 101, 31)) << "a pixel past its cell";
    EXPECT_EQ(b[1]->geometry(), QRect(101, 0, 100, 31));
    EXPECT_EQ(b[2]->pos(), QPoint(0, 31));
    EXPECT_FALSE(Inside(b[4]));

    panel.SetPage(1);
    EXPECT_FALSE(Inside(b[0])) << "the second page shows the second to the fifth";
    for (int i = 1; i < 5; ++i)
        EXPECT_TRUE(Inside(b[i])) << i;
    EXPECT_EQ(b[1]->pos(), QPoint(0, 0));
    // Pages count from zero, so with two pages the highest is 1.
    panel.SetPage(7);
    EXPECT_EQ(panel.Page(), 1) << "clamped";

    // Hidden controls take no cell. Three remain for four cells, so Realign drops to one page and
    // has to pull the current page back from 1 to 0.
    b[4]->hide();
    b[3]->hide();
    panel.Realign();
    EXPECT_EQ(panel.PageCount(), 1);
    EXPECT_EQ(panel.Page(), 0);
    panel.ClearControls();
    EXPECT_EQ(panel.VisibleCount(), 0);
}

TEST(ControlFlowPanel, FlowStylesStartInTheirCornerAndFillTheirWay)
{
    struct Case {
        TFlowStyle style;
        QPoint first, second, third;
    };
    // 2 x 2 cells of 100 x 30 in a panel 200 x 60; each control reaches a pixel
    // past its cell, so a flow to the left or upwards steps a pixel further.
    const Case cases[] = {
        {fsLeftRightTopBottom, {0, 0}, {101, 0}, {0, 31}},
        {fsRightLeftTopBottom, {100, 0}, {-1, 0}, {98, 31}},
        {fsLeftRightBottomTop, {0, 30}, {101, 30}, {0, -1}},
        {fsTopBottomLeftRight, {0, 0}, {0, 31}, {101, 0}},
        {fsTopBottomRightLeft, {100, 0}, {100, 31}, {-1, 0}},
    };
    // From the right, the first control starts at 200 - 100 = 100 and the next at 100 - 101 = -1,
    // while the second row starts at 98. From the bottom, 60 - 30 = 30 is followed by 30 - 31 =
    // -1. Three controls are enough to show both the direction within a line and where the next
    // line begins.
    for (const Case& c : cases) {
        TControlFlowPanel panel;
        panel.ApproxWidth = 100;
        panel.ApproxHeight = 30;
        panel.FlowStyle = c.style;
        panel.resize(200, 60);
        const QList<QPushButton*> b = AddButtons(panel, 3);
        panel.Realign();
        EXPECT_EQ(b[0]->pos(), c.first) << int(c.style);
        EXPECT_EQ(b[1]->pos(), c.second) << int(c.style);
        EXPECT_EQ(b[2]->pos(), c.third) << int(c.style);
    }
}

// With AutoSize no approximate cell size is set: the seven controls share the panel's height. The
// first is 32 high and the rest 31, so the last starts at 32 + 5 * 31 = 187 and ends a pixel past
// the panel, as the 76 wide controls do in a 75 wide one.
TEST(ControlFlowPanel, AutoSizeStacksTheControlsInOneColumn)
{
    TControlFlowPanel panel;
    panel.AutoSize = true;
    panel.resize(75, 217);
    const QList<QPushButton*> b = AddButtons(panel, 7);
    panel.Realign();
    EXPECT_EQ(panel.Columns(), 1);
    EXPECT_EQ(panel.Rows(), 7);
    EXPECT_EQ(b[0]->geometry(), QRect(0, 0, 76, 32));
    EXPECT_EQ(b[6]->geometry(), QRect(0, 187, 76, 31)) << "217 / 7 = 31 high each, the first a pixel more";
}

TEST(CanvasPanel, ADownButtonWithoutAllowUpStaysDownAndStillReportsTheClick)
{
    TCanvasPanel panel;
    panel.SetCaption(QStringLiteral("Turnover"));
    int clicks = 0, enters = 0;
    // The two counters tell a click from a change of state: OnClick runs for each click,
    // OnMouseEnter just when Down turned.
    panel.OnClick = [&clicks] { ++clicks; };
    panel.OnMouseEnter = [&enters] { ++enters; };
    panel.show();
    QTest::mouseClick(&panel, Qt::LeftButton);
    EXPECT_TRUE(panel.Down());
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(enters, 1) << "a change repaints with the hover look";
    QTest::mouseClick(&panel, Qt::LeftButton);
    EXPECT_TRUE(panel.Down()) << "without AllowUp";
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(enters, 1) << "nothing changed";

    panel.AllowUp = true;
    QTest::mouseClick(&panel, Qt::LeftButton);
    EXPECT_FALSE(panel.Down());
    EXPECT_EQ(clicks, 3);
}

TEST(CanvasPanel, FewColoursShowFlatBackgroundsEvenWithPictures)
{
    QPixmap picture(75, 31);
    picture.fill(Qt::darkGreen);
    TCanvasPanel panel;
    // The panel is given the picture's address, so the picture is declared first and outlives the
    // panel.
    panel.BitmapNormal = &picture;
    panel.BackGroundNormal = RGBColor(200, 0, 0);
    panel.show();
    // Buffer is read after a grab because grabbing forces a paint with the current settings.
    // Without the second grab the buffer could still hold the picture from before ColorDepth
    // changed.
    panel.grab();
    EXPECT_EQ(panel.Buffer().toImage().pixelColor(70, 2), QColor(Qt::darkGreen));
    panel.ColorDepth = 8;
    panel.grab();
    EXPECT_EQ(panel.Buffer().toImage().pixelColor(70, 2), QColor(200, 0, 0));
    panel.ColorDepth = 32;
    panel.SetCaption(QStringLiteral("Bill report"));
    panel.SetActive(true);
    // Saved for looking at; no check depends on it.
    panel.grab().save(QStringLiteral("CanvasPanel.png"));
}

TEST(StringGridCL, RowsSortAsTextClearKeepsTheRowsAboveAndDeletingMovesRowsUp)
{
    QTableWidget grid(4, 2);
    const char* cells[4][2] = {{"10", "b"}, {"9", "a"}, {"100", "c"}, {"10", "a"}};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 2; ++c)
            grid.setItem(r, c, new QTableWidgetItem(QString::fromLatin1(cells[r][c])));
    // Compared as text, "10" is the start of "100" and so comes before it, and "9" comes last
    // because '9' is greater than '1'. The two "10" rows are decided by column 1, a before b.
    TStringGridCL::SortOnCol(&grid, 0);
    QStringList order;
    for (int r = 0; r < 4; ++r)
        order << grid.item(r, 0)->text() + grid.item(r, 1)->text();
    EXPECT_EQ(order, (QStringList{"10a", "10b", "100c", "9a"})) << "numbers sort as text, ties by the next column";

    TStringGridCL::SortOnCol(&grid, 1);
    EXPECT_EQ(grid.item(0, 1)->text(), QStringLiteral("a"));
    EXPECT_EQ(grid.item(3, 1)->text(), QStringLiteral("c")) << "back in its column";

    // Column 1 now reads a, a, b, c. Taking out row 1 leaves a, b, c, so b moves up into row 1.
    TStringGridCL::DeleteRowInStringGrid(&grid, 1);
    EXPECT_EQ(grid.rowCount(), 3);
    EXPECT_EQ(grid.item(1, 1)->text(), QStringLiteral("b"));
    // Without a row argument the current cell's row goes, here the last one.
    grid.setCurrentCell(2, 0);
    TStringGridCL::DeleteRowInStringGrid(&grid);
    EXPECT_EQ(grid.rowCount(), 2);

    TStringGridCL::ClearStringGrid(&grid, 1);
    EXPECT_EQ(grid.item(0, 0)->text(), QStringLiteral("10")) << "the row above the first stays";
    // Clearing empties the text but keeps the row and its items; these checks read through the
    // item pointers and need them to be there.
    EXPECT_TRUE(grid.item(1, 0)->text().isEmpty());
    EXPECT_TRUE(grid.item(1, 1)->text().isEmpty());
}

} // namespace vendrix
