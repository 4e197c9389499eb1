// The grid helpers over a table view of a row set: hiding columns, record values and the exact search by typing.

#include "controls/dialogs/cxGridDBTableViewCL.h"
#include "data/RowSetModel.h"

#include <QHeaderView>
#include <QTableView>
#include <gtest/gtest.h>

namespace {
// A small grid shared by the tests, where fields 0, 1 and 2 are Id, Name and Amount. Members are
// destroyed in reverse order, so the view goes before its model and the model before the rows it
// points to; keep the declarations in this order.
struct TGrid {
    // The fields are set before any row is loaded, and the model reloads once the rows are in
    // place, before the view sees it.
    TGrid()
    {
        rows.SetFields({TFieldDef{QStringLiteral("Id"), ftInteger, 4}, TFieldDef{QStringLiteral("Name"), ftString, 20},
                        TFieldDef{QStringLiteral("Amount"), ftInteger, 4}});
        rows.LoadRow({1, QStringLiteral("Abc"), 5});
        // The only null Amount, in row 1, used to check what a null cell gives.
        rows.LoadRow({2, QStringLiteral("Xyz"), QVariant()});
        rows.LoadRow({3, QStringLiteral("Abcd"), 7});
        model.Reload();
        view.setModel(&model);
    }
    TRowSet rows;
    TRowSetModel model{&rows};
    QTableView view;
};
} // namespace

// The steps build on each other: all columns are hidden before ColumnSetup is called, so that call
// has to show its column again.
TEST(GridViewHelpers, ColumnsByFieldNameAndRecordValues)
{
    TGrid g;
    TcxGridDBTableViewCL::HideColumn(&g.view, QStringLiteral("Name"), true);
    EXPECT_TRUE(g.view.isColumnHidden(1));
    EXPECT_FALSE(g.view.isColumnHidden(0));
    TcxGridDBTableViewCL::HideColumn(&g.view, QString(), false);
    for (int c = 0; c < 3; ++c)
        EXPECT_TRUE(g.view.isColumnHidden(c)) << "an empty field name hides every column whatever the flag";
    TcxGridDBTableViewCL::ColumnSetup(&g.view, QStringLiteral("Amount"), 0, 80, QStringLiteral("Amount due"));
    EXPECT_FALSE(g.view.isColumnHidden(2));
    // The column moves to the front on screen only. Its logical index stays 2, which is why the
    // model is still asked for header 2.
    EXPECT_EQ(g.view.horizontalHeader()->visualIndex(2), 0);
    EXPECT_EQ(g.model.headerData(2, Qt::Horizontal).toString(), QStringLiteral("Amount due"));

    EXPECT_EQ(TcxGridDBTableViewCL::GetRecordValue(&g.view, 1, QStringLiteral("Amount")), QVariant(0))
        << "a null cell gives 0";
    EXPECT_EQ(TcxGridDBTableViewCL::GetRecordValue(&g.view, 2, QStringLiteral("Amount")).toInt(), 7);
    EXPECT_EQ(TcxGridDBTableViewCL::GetGridText(&g.view, 1, QStringLiteral("Name")), QStringLiteral("Xyz"));
    EXPECT_EQ(TcxGridDBTableViewCL::ColumnOfField(&g.view, QStringLiteral("Missing")), -1);
}

// "Abc" and "Abcd" share a beginning, so a match on the beginning can be told apart from an exact
// one.
TEST(GridViewHelpers, TheSearchByTypingAnswersOnlyAnExactText)
{
    TGrid g;
    g.view.setCurrentIndex(g.model.index(1, 0));
    // "Ab" begins the name in row 0, so the focus moves there, but the answer is -1 because the
    // whole text differs.
    EXPECT_EQ(TcxGridDBTableViewCL::SearchCellWithIncremental(&g.view, QStringLiteral("Name"), QStringLiteral("Ab")), -1);
    EXPECT_EQ(g.view.currentIndex().row(), 0) << "the row found stays focused";
    EXPECT_EQ(TcxGridDBTableViewCL::SearchCellWithIncremental(&g.view, QStringLiteral("Name"), QStringLiteral("Abc")), 0);
    EXPECT_EQ(g.view.currentIndex().column(), 1) << "the column is focused";
    // Starting from row 1 again lets a return to the old row be told apart from a jump to row 0.
    g.view.setCurrentIndex(g.model.index(1, 0));
    EXPECT_EQ(TcxGridDBTableViewCL::SearchCellWithIncremental(&g.view, QStringLiteral("Name"), QStringLiteral("Q")), -1);
    EXPECT_EQ(g.view.currentIndex().row(), 1) << "nothing found goes back to the focused row";
    // A column index of -1, as ColumnOfField gives for an unknown field, finds nothing even for a
    // text that exists.
    EXPECT_EQ(TcxGridDBTableViewCL::SearchCellWithIncremental(&g.view, -1, QStringLiteral("Abc")), -1);
}

TEST(GridViewHelpers, SelectionCounts)
{
    TGrid g;
    g.view.setSelectionBehavior(QAbstractItemView::SelectRows);
    // In this mode selecting row 2 adds to row 0 instead of replacing it. Each selected row covers
    // three cells, so the helpers must count rows and not cells.
    g.view.setSelectionMode(QAbstractItemView::MultiSelection);
    EXPECT_FALSE(TcxGridDBTableViewCL::MoreThanZeroSelected(&g.view));
    g.view.selectRow(0);
    EXPECT_TRUE(TcxGridDBTableViewCL::OneSelected(&g.view));
    EXPECT_FALSE(TcxGridDBTableViewCL::MoreThanOneSelected(&g.view));
    g.view.selectRow(2);
    EXPECT_FALSE(TcxGridDBTableViewCL::OneSelected(&g.view));
    EXPECT_TRUE(TcxGridDBTableViewCL::MoreThanOneSelected(&g.view));
    EXPECT_TRUE(TcxGridDBTableViewCL::IsStarKey(Qt::Key_Asterisk, Qt::KeypadModifier));
    EXPECT_FALSE(TcxGridDBTableViewCL::IsStarKey(Qt::Key_Slash, Qt::NoModifier));
}
