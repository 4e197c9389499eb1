// The folio grid repaints the rows from an inserted or removed row down and
// nothing above it; a reset or a sort repaints every row.

#include "folio/screens/FolioGridView.h"

#include <QApplication>
#include <QHeaderView>
#include <QPaintEvent>
#include <QStandardItemModel>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace vendrix {

namespace {

// Gathers the areas of the paint events it sees. Returning false lets each event go on to the
// view, so watching does not change the drawing.
struct TPainted : QObject {
    QRegion Region;
    bool eventFilter(QObject*, QEvent* AEvent) override
    {
        if (AEvent->type() == QEvent::Paint)
            Region += static_cast<QPaintEvent*>(AEvent)->region();
        return false;
    }
};

// clear() resets the model, so calling this on a shown model is the case of lines being read
// again, even though the same four lines return.
void Fill(QStandardItemModel& AModel, int ARows)
{
    AModel.clear();
    for (int row = 0; row < ARows; ++row)
        AModel.appendRow(
            {new QStandardItem(QStringLiteral("Line %1").arg(row)), new QStandardItem(QString::number(row))});
}

} // namespace

TEST(FolioGridView, ARowInsertedOrRemovedRepaintsFromThatRowDownAndAnyOtherLayoutEveryRow)
{
    struct Case {
        const char* Why;
        std::function<void(QStandardItemModel&)> Change;
        // A row index as it was before the change. For the appended line it is 4, one past the
        // last of the four rows.
        int FirstRepainted; // -1: every row
    };
    const Case cases[] = {
        {"a line appended", [](QStandardItemModel& m) { m.appendRow(new QStandardItem(QStringLiteral("New"))); }, 4},
        {"a line inserted between two",
         [](QStandardItemModel& m) { m.insertRow(2, new QStandardItem(QStringLiteral("New"))); }, 2},
        {"a line removed", [](QStandardItemModel& m) { m.removeRow(1); }, 1},
        {"the last line removed", [](QStandardItemModel& m) { m.removeRow(3); }, 3},
        {"the lines sorted", [](QStandardItemModel& m) { m.sort(0, Qt::DescendingOrder); }, -1},
        {"the lines read again", [](QStandardItemModel& m) { Fill(m, 4); }, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Why);
        QStandardItemModel model;
        Fill(model, 4);
        TFolioGridView view;
        view.setModel(&model);
        view.resize(300, 300);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
        // Lets the first drawing finish before the filter is installed; otherwise it would count
        // as a repaint of every row.
        QApplication::processEvents();
        // Where the rows were before the change: every one of them stays in view.
        QList<QRect> before;
        // Measured before the change, because a removed row has no position afterwards.
        for (int row = 0; row < model.rowCount(); ++row)
            before << QRect(0, view.rowViewportPosition(row), view.viewport()->width(), view.rowHeight(row));
        TPainted painted;
        // Item views paint on their viewport, so a filter on the view itself would miss the rows.
        view.viewport()->installEventFilter(&painted);
        c.Change(model);
        QApplication::processEvents();
        QApplication::processEvents();
        const QRect port = view.viewport()->rect();
        if (c.FirstRepainted < 0) {
            EXPECT_EQ(painted.Region.intersected(port), QRegion(port));
            continue;
        }
        // For the line inserted at 2, rows 0 and 1 must stay untouched and everything from the old
        // top of row 2 down must be painted.
        for (int row = 0; row < c.FirstRepainted; ++row)
            EXPECT_FALSE(painted.Region.intersects(before.at(row))) << "row " << row << " is drawn as it was";
        // The changed row, every row below it and the space a removed last row left.
        const int top = c.FirstRepainted < before.size() ? before.at(c.FirstRepainted).top()
                                                         : before.last().bottom() + 1;
        const QRect below(0, top, port.width(), port.height() - top);
        EXPECT_EQ(painted.Region.intersected(below), QRegion(below));
    }
}

} // namespace vendrix
