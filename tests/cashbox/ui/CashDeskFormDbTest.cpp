// The cash desk choice dialog offscreen (its form base reads the hotel's settings):
// the set-up text of an empty list, the pad opening with the drawer for one box, and
// a typed amount replacing the stored one.

#include "cashbox/ui/FormUserCashDesk.h"
#include "controls/ui/FrameNoPad.h"
#include "controls/ui/RCADigital.h"
#include "core/Dialog.h"
#include "data/sets/DataSet.h"
#include "support/ChainDatabase.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace vendrix {

namespace {

// Adds nothing to its base but a suite name of its own.
class CashDeskForm : public TChainDatabaseTest {};

// Builds the dialog's list in memory, one row for each pair of name and amount; an empty list
// still has its columns.
TRowSet Boxes(const QList<std::pair<QString, double>>& ABoxes)
{
    TRowSet rows({{QStringLiteral("FkCashBox"), ftInteger},
                  {QStringLiteral("FkTerminal"), ftInteger},
                  {QStringLiteral("PK_CashBox"), ftInteger},
                  {QStringLiteral("Name"), ftString, 50},
                  {QStringLiteral("Amount"), ftBCD},
                  {QStringLiteral("CashRegisterMarking"), ftString, 16}});
    // The key is raised before use, so the first box gets 4 and the second 5, the ids the tests
    // expect back from the dialog.
    int key = 3;
    for (const auto& [name, amount] : ABoxes) {
        ++key;
        // The key fills both the link and the primary key column. Padded to two digits it also
        // completes the marking to the column's 16 characters: key 4 gives "9988776655000104".
        rows.LoadRow({key, 1, key, name, amount, QStringLiteral("99887766550001%1").arg(key, 2, 10, QLatin1Char('0'))});
    }
    return rows;
}

// Saves a picture of the form, in a folder for each database kind so that a run on one does not
// overwrite the pictures of the other.
void Keep(QWidget& AForm, const char* AName)
{
    const QString folder = QStringLiteral(CASH_DESK_PICTURES_DIR "/")
                           + (TTestDatabase::UsePostgres() ? QStringLiteral("postgresql") : QStringLiteral("sqlite"));
    QDir().mkpath(folder);
    AForm.grab().save(folder + QLatin1Char('/') + QLatin1String(AName) + QStringLiteral(".png"));
}

} // namespace

TEST_F(CashDeskForm, AnEmptyListShowsTheRedSetupText)
{
    // The form is given a pointer to the rows, so they are declared before it and destroyed after
    // it.
    TRowSet none = Boxes({});
    TFormUserCashDesk form;
    form.SetDataSource(&none);
    form.SetUserId(201);
    form.GoUpdateAmount();
    form.show();
    QApplication::processEvents();
    EXPECT_TRUE(form.lblStatus()->text().startsWith(QStringLiteral("No User related Fiscal printer CashDesk found.")));
    EXPECT_TRUE(form.lblStatus()->styleSheet().contains(QStringLiteral("red")));
    EXPECT_FALSE(form.FrameNoPad1()->isVisible());
    Keep(form, "empty");
    // With no row to choose, Enter in the grid closes the dialog as cancelled.
    QTest::keyClick(form.cxGrid(), Qt::Key_Return);
    EXPECT_EQ(form.ModalResult(), mrCancel);
}

TEST_F(CashDeskForm, OneBoxOpensThePadAndTheDrawerOnceAndATypedDigitReplacesTheAmount)
{
    TRowSet one = Boxes({{QStringLiteral("Reception till"), 250}});
    TFormUserCashDesk form;
    int opened = 0;
    // Counts the calls instead of opening a drawer; the count is compared again after Enter to
    // show that typing and accepting add no second opening.
    form.SetOnOpenDrawer([&] { ++opened; });
    form.SetDataSource(&one);
    form.SetUserId(201);
    form.GoUpdateAmount();
    form.show();
    QApplication::processEvents();
    EXPECT_TRUE(form.FrameNoPad1()->isVisible());
    EXPECT_FALSE(form.cxGrid()->isVisible());
    EXPECT_TRUE(form.rcadAmount()->isVisible());
    EXPECT_DOUBLE_EQ(form.rcadAmount()->FloatValue(), 250);
    EXPECT_EQ(opened, 1);
    Keep(form, "pad");

    // The first digit replaces the stored amount, 250 becoming 5. The next is appended, 5 becoming
    // 50, although it comes from the keyboard and not the pad.
    form.FrameNoPad1()->Digit(5)->click();
    EXPECT_DOUBLE_EQ(form.rcadAmount()->FloatValue(), 5);
    QTest::keyClick(&form, Qt::Key_0);
    EXPECT_DOUBLE_EQ(form.rcadAmount()->FloatValue(), 50);
    form.FrameNoPad1()->btnEnter()->click();
    EXPECT_EQ(form.ModalResult(), mrOk);
    EXPECT_EQ(form.Amount(), TCurrency::FromInt(50));
    EXPECT_EQ(form.GetChoosenCashDeskId(), 4);
    EXPECT_EQ(opened, 1);
}

TEST_F(CashDeskForm, SeveralBoxesAreChosenInTheGrid)
{
    TRowSet two = Boxes({{QStringLiteral("Reception till"), 250}, {QStringLiteral("Bar till"), 80.5}});
    TFormUserCashDesk form;
    form.SetDataSource(&two);
    form.SetUserId(201);
    form.show();
    QApplication::processEvents();
    Keep(form, "several");
    EXPECT_TRUE(form.lblStatus()->text().startsWith(QStringLiteral("Several CashDesks found")));
    // Only the name, the amount and the marking show.
    int shown = 0;
    // The row set has six columns; the two link columns and the primary key are to be hidden,
    // which leaves three.
    for (int column = 0; column < form.cxGrid()->model()->columnCount(); ++column)
        shown += form.cxGrid()->isColumnHidden(column) ? 0 : 1;
    EXPECT_EQ(shown, 3);
    // Row 1 is the second box and column 3 its name. visualRect gives viewport coordinates, so the
    // click goes to the viewport and not to the grid.
    const QRect barName = form.cxGrid()->visualRect(form.cxGrid()->model()->index(1, 3));
    QTest::mouseClick(form.cxGrid()->viewport(), Qt::LeftButton, {}, barName.center());
    // One click on a row both chooses the box and closes the dialog; no Enter is needed.
    EXPECT_EQ(form.ModalResult(), mrOk);
    EXPECT_EQ(form.GetChoosenCashDeskId(), 5);
}

} // namespace vendrix
