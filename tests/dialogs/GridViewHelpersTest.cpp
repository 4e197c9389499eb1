// The grid helpers over a table view of a row set: hiding columns, record values and the exact search by typing.

#include "data/sets/RowSetModel.h"
#include "dialogs/cxGridDBTableViewCL.h"

#include "core/OrvantaException.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTableView>
#include <gtest/gtest.h>

namespace vendrix {

namespace {
// The order of the members matters: the model takes the address of the rows, and the view,
// declared last, is destroyed before the model it shows.
struct TGrid {
    TGrid()
    {
        rows.SetFields({TFieldDef{QStringLiteral("Id"), ftInteger, 4}, TFieldDef{QStringLiteral("Name"), ftString, 20},
                        TFieldDef{QStringLiteral("Amount"), ftInteger, 4}});
        rows.LoadRow({1, QStringLiteral("Abc"), 5});
        // The missing amount is there for GetRecordValue, which must turn a null into 0.
        rows.LoadRow({2, QStringLiteral("Xyz"), QVariant()});
        // "Abcd" also begins with "Abc", so a search for "Abc" has to settle on the whole text in
        // row 0.
        rows.LoadRow({3, QStringLiteral("Abcd"), 7});
        // The rows were loaded behind the model's back, after it was built, so it has to read them
        // again before the view uses it.
        model.Reload();
        view.setModel(&model);
    }
    TRowSet rows;
    TRowSetModel model{&rows};
    QTableView view;
};
} // namespace

TEST(GridViewHelpers, ColumnsByFieldNameAndRecordValues)
{
    TGrid g;
    // The flag true means hide, and only the named column is touched.
    TcxGridDBTableViewCL::HideColumn(&g.view, QStringLiteral("Name"), true);
    EXPECT_TRUE(g.view.isColumnHidden(1));
    EXPECT_FALSE(g.view.isColumnHidden(0));
    TcxGridDBTableViewCL::HideColumn(&g.view, QString(), false);
    for (int c = 0; c < 3; ++c)
        EXPECT_TRUE(g.view.isColumnHidden(c)) << "an empty field name hides every column whatever the flag";
    // ColumnSetup shows the hidden column again and moves it to the front. Only the visual
    // position changes: the column keeps its index 2 in the model, which is why the header text is
    // still read there.
    TcxGridDBTableViewCL::ColumnSetup(&g.view, QStringLiteral("Amount"), 0, 80, QStringLiteral("Amount due"));
    EXPECT_FALSE(g.view.isColumnHidden(2));
    EXPECT_EQ(g.view.horizontalHeader()->visualIndex(2), 0);
    EXPECT_EQ(g.model.headerData(2, Qt::Horizontal).toString(), QStringLiteral("Amount due"));

    // Row 1 is the record loaded without an amount.
    EXPECT_EQ(TcxGridDBTableViewCL::GetRecordValue(&g.view, 1, QStringLiteral("Amount")), QVariant(0))
        << "a null cell gives 0";
    EXPECT_EQ(TcxGridDBTableViewCL::GetRecordValue(&g.view, 2, QStringLiteral("Amount")).toInt(), 7);
    EXPECT_EQ(TcxGridDBTableViewCL::GetGridText(&g.view, 1, QStringLiteral("Name")), QStringLiteral("Xyz"));
    // An unknown field gives -1 and does not raise.
    EXPECT_EQ(TcxGridDBTableViewCL::ColumnOfField(&g.view, QStringLiteral("Missing")), -1);
}

TEST(GridViewHelpers, TheSearchByTypingAnswersOnlyAnExactText)
{
    TGrid g;
    // Starting on row 1 makes a move of the focus to row 0 visible.
    g.view.setCurrentIndex(g.model.index(1, 0));
    // "Ab" is only the beginning of "Abc" in row 0. The search moves the focus there but still
    // answers -1, because the whole text differs, so a result of -1 does not mean that the focus
    // stayed put.
    EXPECT_EQ(TcxGridDBTableViewCL::SearchCellWithIncremental(&g.view, QStringLiteral("Name"), QStringLiteral("Ab")), -1);
    EXPECT_EQ(g.view.currentIndex().row(), 0) << "the row found stays focused";
    // The same row now answers with its number, since the typed text equals the cell's.
    EXPECT_EQ(TcxGridDBTableViewCL::SearchCellWithIncremental(&g.view, QStringLiteral("Name"), QStringLiteral("Abc")), 0);
    EXPECT_EQ(g.view.currentIndex().column(), 1) << "the column is focused";
    g.view.setCurrentIndex(g.model.index(1, 0));
    EXPECT_EQ(TcxGridDBTableViewCL::SearchCellWithIncremental(&g.view, QStringLiteral("Name"), QStringLiteral("Q")), -1);
    EXPECT_EQ(g.view.currentIndex().row(), 1) << "nothing found goes back to the focused row";
    // A column of -1, as ColumnOfField gives for an unknown field, finds nothing, although "Abc"
    // is in the grid.
    EXPECT_EQ(TcxGridDBTableViewCL::SearchCellWithIncremental(&g.view, -1, QStringLiteral("Abc")), -1);
}

TEST(GridViewHelpers, SelectionCounts)
{
    TGrid g;
    g.view.setSelectionBehavior(QAbstractItemView::SelectRows);
    // In this mode selectRow adds to the selection instead of replacing it, so the second call
    // below leaves two rows selected.
    g.view.setSelectionMode(QAbstractItemView::MultiSelection);
    EXPECT_FALSE(TcxGridDBTableViewCL::MoreThanZeroSelected(&g.view));
    g.view.selectRow(0);
    EXPECT_TRUE(TcxGridDBTableViewCL::OneSelected(&g.view));
    EXPECT_FALSE(TcxGridDBTableViewCL::MoreThanOneSelected(&g.view));
    g.view.selectRow(2);
    EXPECT_FALSE(TcxGridDBTableViewCL::OneSelected(&g.view));
    EXPECT_TRUE(TcxGridDBTableViewCL::MoreThanOneSelected(&g.view));
    // The star of the numeric keypad counts too: the keypad modifier does not get in the way.
    EXPECT_TRUE(TcxGridDBTableViewCL::IsStarKey(Qt::Key_Asterisk, Qt::KeypadModifier));
    EXPECT_FALSE(TcxGridDBTableViewCL::IsStarKey(Qt::Key_Slash, Qt::NoModifier));
}

TEST(GridViewHelpers, AGroupRowCountsItsRowsInTheSelection)
{
    struct TCase {
        const char* name;
        QVariant children; // empty for a data row
        int groupCount;
        bool one;
        bool moreThanOne;
    };
    // A group row stands for its children, so one selected row with two children counts as 2 and
    // as more than one. An empty group counts as 0 and yet OneSelected holds for it, so that
    // answer is not the same as a count of exactly 1.
    const QList<TCase> cases = {
        {"data row", QVariant(), 1, true, false},
        {"group of two", 2, 2, false, true},
        {"group of one", 1, 1, true, false},
        {"empty group", 0, 0, true, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        QStandardItemModel model(3, 2);
        // The child count sits in its own role on column 0. An invalid value, as in the first
        // case, leaves a plain data row, which counts as 1.
        model.setData(model.index(0, 0), c.children, TcxGridDBTableViewCL::GroupChildCountRole);
        QTableView view;
        view.setModel(&model);
        view.setSelectionBehavior(QAbstractItemView::SelectRows);
        // Just one row is ever selected, so the differing counts can come only from the child
        // count.
        view.selectRow(0);
        EXPECT_EQ(TcxGridDBTableViewCL::OneSelectedGroupCount(&view), c.groupCount);
        EXPECT_EQ(TcxGridDBTableViewCL::OneSelected(&view), c.one);
        EXPECT_EQ(TcxGridDBTableViewCL::MoreThanOneSelected(&view), c.moreThanOne);
    }
}

namespace {
// A grid for drops and cell editors, which need a laid-out view; the members are ordered as in
// TGrid for the same reason.
struct TSortGrid {
    TSortGrid()
    {
        rows.SetFields({TFieldDef{QStringLiteral("Name"), ftString, 20}, TFieldDef{QStringLiteral("SortNumber"), ftInteger, 4},
                        TFieldDef{QStringLiteral("Department"), ftInteger, 4}});
        rows.LoadRow({QStringLiteral("Coffee"), 10, 1});
        rows.LoadRow({QStringLiteral("Tea"), 20, 2});
        // Juice has no department, which gives the lookup test a null field to fill.
        rows.LoadRow({QStringLiteral("Juice"), 30, QVariant()});
        model.Reload();
        view.setModel(&model);
        // Cell positions are wanted below, so the view gets a fixed size and is shown, which lays
        // out its rows and columns.
        view.resize(400, 200);
        view.show();
    }
    // visualRect works in the coordinates of the viewport, without the headers, and the points
    // handed to the drop helpers are meant the same way.
    QPoint CellCentre(int ARow, int AColumn) const { return view.visualRect(model.index(ARow, AColumn)).center(); }
    TRowSet rows;
    TRowSetModel model{&rows};
    QTableView view;
};
} // namespace

TEST(GridViewHelpers, ADropReadsTheSortNumberOfTheRecordUnderThePoint)
{
    TSortGrid g;
    const QPoint tea = g.CellCentre(1, 0);
    TDataSet* dataSet = nullptr;
    EXPECT_EQ(TcxGridDBTableViewCL::GetIndexFromPoint(&g.view, tea.x(), tea.y()), 1);
    // The point lies within the view but below its three rows, so no record is hit.
    EXPECT_EQ(TcxGridDBTableViewCL::GetIndexFromPoint(&g.view, 5, 190), -1);
    // The target of the drop may be the viewport, from which the helper finds its view; the call
    // on the view itself further down works too. The last argument brings back the data set behind
    // the grid.
    EXPECT_EQ(TcxGridDBTableViewCL::GetDropRecSortNumberValue(g.view.viewport(), tea.x(), tea.y(),
                                                              QStringLiteral("SortNumber"), &dataSet),
              20);
    EXPECT_EQ(dataSet, &g.rows);
    // Without a record under the point the sort number is 0, not an error.
    EXPECT_EQ(TcxGridDBTableViewCL::GetDropRecSortNumberValue(&g.view, 5, 190, QStringLiteral("SortNumber")), 0);

    QWidget notAGrid;
    // The pointer still holds the rows from the earlier call, so the null check below shows that
    // it is reset when the widget is no grid.
    EXPECT_EQ(TcxGridDBTableViewCL::GetDropRecSortNumberValue(&notAGrid, 1, 1, QStringLiteral("SortNumber"), &dataSet),
              0);
    EXPECT_EQ(dataSet, nullptr);

    g.view.setColumnHidden(1, true);
    EXPECT_EQ(TcxGridDBTableViewCL::GetDropRecSortNumberValue(g.view.viewport(), tea.x(), tea.y(),
                                                              QStringLiteral("SortNumber")),
              20) << "a hidden column is still the view's column";
    // "Sort" is only the start of a field name here, and names must match in full, so the call
    // raises. FAIL leaves the test by a plain return and is not caught by the handler below.
    try {
        TcxGridDBTableViewCL::GetDropRecSortNumberValue(g.view.viewport(), tea.x(), tea.y(), QStringLiteral("Sort"));
        FAIL() << "a missing sort-number field must raise";
    } catch (const EOrvantaException& e) {
        // The text is compared to the letter, with the wanted field name put into it.
        EXPECT_STREQ(e.what(),
                     "TcxGridDBTableViewCL.MoveBySortNumber: Field/column 'Sort' not found (in dataset / in cxGridTableView)");
    }
}

TEST(GridViewHelpers, ALookupColumnShowsTheListsTextAndTheStarKeyPostsTheChoice)
{
    TSortGrid g;
    TRowSet departments(QList<TFieldDef>{{"PK_Department", ftInteger, 4}, {"Code", ftString, 4}, {"Name", ftString, 20}});
    departments.LoadRow({1, QStringLiteral("R"), QStringLiteral("Restaurant")});
    departments.LoadRow({2, QStringLiteral("B"), QStringLiteral("Bar")});
    departments.LoadRow({3, QStringLiteral("L"), QStringLiteral("Lobby")});
    // The column stores PK_Department and shows Code and Name; the field list is split at the
    // semicolon and the values are joined with a blank, so the key 2 reads "B Bar".
    TcxGridDBTableViewCL::lcbColumnSetup(&g.view, QStringLiteral("Department"), 0, 120, QStringLiteral("Sold in"),
                                         QStringLiteral("PK_Department"), QStringLiteral("Code;Name"), &departments);
    EXPECT_EQ(g.view.horizontalHeader()->visualIndex(2), 0);
    EXPECT_EQ(g.model.headerData(2, Qt::Horizontal).toString(), QStringLiteral("Sold in"));
    // The translation from key to text is done by the column's delegate, while the model goes on
    // holding the bare key.
    auto* delegate = qobject_cast<QStyledItemDelegate*>(g.view.itemDelegateForColumn(2));
    ASSERT_NE(delegate, nullptr);
    EXPECT_EQ(delegate->displayText(2, QLocale()), QStringLiteral("B Bar"));

    // Row 2 is Juice, the record without a department. The helper below keeps this row and moves
    // only the column, to index 2.
    g.view.setCurrentIndex(g.model.index(2, 0));
    TcxGridDBTableViewCL::FocusAndEditField(&g.view, QStringLiteral("Department"));
    EXPECT_EQ(g.view.currentIndex(), g.model.index(2, 2));
    // The open editor is a descendant of the view, so it can be found by its type.
    auto* combo = g.view.findChild<QComboBox*>();
    ASSERT_NE(combo, nullptr) << "the cell's editor is open";
    ASSERT_EQ(combo->count(), 3);
    // The third entry is Lobby with the key 3. Choosing it in the editor does not yet change the
    // record, as the null check further down shows.
    combo->setCurrentIndex(2);
    // Two refusals come first: a key other than the star, then the star in column 1, which is not
    // the Department column. Neither may post anything.
    EXPECT_FALSE(TcxGridDBTableViewCL::StarKeyHandler(&g.view, 2, QStringLiteral("Department"), combo, Qt::Key_Plus,
                                                      Qt::NoModifier));
    EXPECT_FALSE(TcxGridDBTableViewCL::StarKeyHandler(&g.view, 1, QStringLiteral("Department"), combo,
                                                      Qt::Key_Asterisk, Qt::KeypadModifier))
        << "another column";
    // Fields are read from the current record of the row set, so Juice has to be located before
    // its department is looked at.
    EXPECT_TRUE(g.rows.Locate(QStringLiteral("Name"), {QStringLiteral("Juice")}));
    EXPECT_TRUE(g.rows.IsNull(QStringLiteral("Department")));
    EXPECT_TRUE(TcxGridDBTableViewCL::StarKeyHandler(&g.view, 2, QStringLiteral("Department"), combo,
                                                     Qt::Key_Asterisk, Qt::KeypadModifier));
    // Located once more, so the value is read from Juice whichever record is current after the
    // posting.
    EXPECT_TRUE(g.rows.Locate(QStringLiteral("Name"), {QStringLiteral("Juice")}));
    EXPECT_EQ(g.rows.FieldByName(QStringLiteral("Department")).toInt(), 3) << "the choice is posted";
}

TEST(GridViewHelpers, FormattedColumnsFieldIndexesAndNestedDataSets)
{
    TSortGrid g;
    EXPECT_EQ(TcxGridDBTableViewCL::FormatColumn(&g.view, QStringLiteral("Missing"), QStringLiteral("x"), 10), -1);
    // The result is the index of the column, 1 for SortNumber; a missing field gives -1 and
    // nothing is set up.
    EXPECT_EQ(TcxGridDBTableViewCL::FormatColumn(&g.view, QStringLiteral("SortNumber"), QStringLiteral("Order"), 55,
                                                 Qt::AlignRight),
              1);
    EXPECT_EQ(g.view.columnWidth(1), 55);
    EXPECT_EQ(g.model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Order"));
    g.view.setCurrentIndex(g.model.index(0, 0));
    TcxGridDBTableViewCL::FocusAndEditField(&g.view, QStringLiteral("SortNumber"));
    auto* edit = g.view.findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr) << "the cell's editor is open";
    // The alignment given to FormatColumn applies to the cell's editor as well.
    EXPECT_TRUE(edit->alignment() & Qt::AlignRight);
    // The first row starts at 10, so reading 15 afterwards proves that the edit was posted.
    edit->setText(QStringLiteral("15"));
    g.view.setCurrentIndex(g.model.index(1, 0)); // leaving the cell posts it
    EXPECT_EQ(TcxGridDBTableViewCL::GetRecordValue(&g.view, 0, QStringLiteral("SortNumber")).toInt(), 15);

    // Field names are found whatever their case.
    EXPECT_EQ(TcxGridDBTableViewCL::GetFieldIndexByName(&g.view, QStringLiteral("department")), 2);
    EXPECT_EQ(TcxGridDBTableViewCL::GetFieldIndexByName(&g.view, QStringLiteral("Missing")), -1);

    // A field of type ftDataSet holds a nested data set and has no text to show in a cell.
    TRowSet nested(QList<TFieldDef>{{"Id", ftInteger, 4}, {"Lines", ftDataSet, 0}});
    nested.LoadRow({1, QVariant()});
    TRowSetModel model(&nested);
    model.Reload();
    QTableView view;
    view.setModel(&model);
    // The model does make a column for the nested field, so it is the helper's work that the
    // column is hidden below.
    ASSERT_EQ(model.columnCount(), 2);
    TcxGridDBTableViewCL::RemoveDataSetFields(&view);
    EXPECT_FALSE(view.isColumnHidden(0));
    EXPECT_TRUE(view.isColumnHidden(1)) << "the nested data set's column";
}

TEST(GridViewHelpers, ImageCombosTakeImagesOrRowsAfterTheNullAndPseudoEntries)
{
    QComboBox images;
    QPixmap red(8, 8), blue(8, 8);
    red.fill(Qt::red);
    blue.fill(Qt::blue);
    // Each image becomes an item whose text and value are both its position, counted from 0.
    TcxGridDBTableViewCL::AddImagesToImageCmbBox(&images, {QIcon(red), QIcon(blue)});
    ASSERT_EQ(images.count(), 2);
    EXPECT_EQ(images.itemText(1), QStringLiteral("1"));
    EXPECT_EQ(images.itemData(1).toInt(), 1);
    EXPECT_FALSE(images.itemIcon(1).isNull());

    TRowSet rows(QList<TFieldDef>{{"Id", ftInteger, 4}, {"Code", ftString, 4}, {"Name", ftString, 20},
                                  {"Colour", ftInteger, 4}});
    rows.LoadRow({7, QStringLiteral("DBL"), QStringLiteral("Double room"), 255});
    rows.LoadRow({9, QStringLiteral("SGL"), QStringLiteral("Single room"), 65280});
    // The cursor is left on the last row, so the fill must go back to the first by itself;
    // otherwise the double room would be missing.
    rows.Last();
    QComboBox combo;
    combo.addItem(QStringLiteral("stale"));
    // The texts are built from Code and Name as for the lookup column, and the Colour field goes
    // into a role of its own beside the key.
    TcxGridDBTableViewCL::TocxImageComboItems(&rows, QStringLiteral("Id"), QStringLiteral("Code;Name"), &combo,
                                              QStringLiteral("Colour"), {eqastAll, eqastNone}, true);
    QStringList texts;
    QVariantList values;
    for (int i = 0; i < combo.count(); ++i) {
        texts << combo.itemText(i);
        values << combo.itemData(i);
    }
    // The blank entry with a null value comes first, then the pseudo entries in the reverse of the
    // order given, then the rows. The stale item is gone.
    EXPECT_EQ(texts, (QStringList{"", "<None>", "<All>", "DBL Double room", "SGL Single room"}));
    EXPECT_TRUE(values[0].isNull());
    // Here the pseudo entries have values of their own, -1 for <None> and -4 for <All>, unlike the
    // check combo, where both have the tag 0.
    EXPECT_EQ(values[1].toInt(), -1);
    EXPECT_EQ(values[2].toInt(), -4);
    EXPECT_EQ(values[4].toInt(), 9);
    // Item 3 is the first row, after the blank and the two pseudo entries, so it carries that
    // row's colour value 255.
    EXPECT_EQ(combo.itemData(3, TcxGridDBTableViewCL::TagRole).toInt(), 255);
}

} // namespace vendrix
