// The online priority dialog offscreen: the two lists as read, the moves of its
// buttons, saving the changed positions, a user who may only look, and a save
// that fails part-way; with its picture.

#include "ProductStoreFixture.h"
#include "products/ui/ProductOnlinePriorityForm.h"
#include "support/RecordingPrompter.h"

#include <QDir>
#include <QPushButton>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace vendrix {

namespace {

// Works the online priority dialog through its own buttons and compares the two grids and the
// ProductExtended rows with what each step should leave. A product whose sort number is empty or 0
// is in the default list, one with a higher number in the high list. Moves change only the lists
// in the window; Save/Close writes the changed positions, counted from 1, and 0 for a product
// taken out of the high list. Messages end up in a recording prompter, so a failed save can be
// checked without a box waiting for an answer.
class OnlinePriority : public TProductStoreTest {
protected:
    void SetUp() override
    {
        TProductStoreTest::SetUp();
        TDialog::SetPrompter(&FPrompter);
        // High: Delta 1, Zeta 2, Gamma 3; default: alpha (empty), Beta 0. Not
        // listed: a deleted product and one without an extension row.
        Product(1, "Beta", 0);
        // A null QVariant is stored as NULL, so this product has a row but no number.
        Product(2, "alpha", QVariant());
        Product(3, "Gamma", 3);
        Product(4, "Delta", 1);
        Product(8, "Zeta", 2);
        // It has Zeta's number, so it would turn up in the high list if deleted products were not
        // left out.
        Product(6, "Deleted", 2, true);
        AddProduct({.Number = 7, .Name = "No extension"});
    }

    void TearDown() override
    {
        // The prompter is a member of this fixture, so the dialogs must let go of it before it is
        // destroyed.
        TDialog::SetPrompter(nullptr);
        TProductStoreTest::TearDown();
    }

    void Product(int ANumber, const QString& AName, const QVariant& ASort, bool ADeleted = false)
    {
        AddProduct({.Number = ANumber, .Name = AName, .Deleted = ADeleted});
        db.Exec("INSERT INTO ProductExtended (FK_ProductNumber, OnlineProductSortNumber) VALUES (:n, :s)",
                P({{"n", ANumber}, {"s", ASort}}));
    }

    // "name=sort" of every extension row, by product number.
    QStringList Stored()
    {
        // Deleted products are included, so a save that touched their rows would show. The order
        // by product number gives fixed places: Beta, alpha, Gamma, Delta, Deleted, Zeta. A NULL
        // is written as "-", which keeps it apart from 0.
        QSqlQuery q = db.Exec(
            "SELECT Products.ProductName, ProductExtended.OnlineProductSortNumber FROM ProductExtended"
            " INNER JOIN Products ON Products.ProductNumber = ProductExtended.FK_ProductNumber"
            " ORDER BY Products.ProductNumber");
        QStringList out;
        while (q.next())
            out << q.value(0).toString() + QLatin1Char('=')
                       + (q.value(1).isNull() ? QStringLiteral("-") : q.value(1).toString());
        return out;
    }

    static QStringList Names(QTableWidget* AGrid)
    {
        QStringList names;
        for (int row = 0; row < AGrid->rowCount(); ++row)
            names << AGrid->item(row, 0)->text();
        return names;
    }

    // Sets the current cell, which Focused() reads back, and selects the row as well, as a click
    // on it would.
    static void Focus(QTableWidget* AGrid, int ARow)
    {
        AGrid->setCurrentCell(ARow, 0);
        AGrid->selectRow(ARow);
    }

    static int Focused(QTableWidget* AGrid)
    {
        return AGrid->currentIndex().isValid() ? AGrid->currentIndex().row() : -1;
    }

    std::unique_ptr<TformProductOnlinePriority> Open(bool ACanEdit = true)
    {
        auto form = std::make_unique<TformProductOnlinePriority>();
        // Nobody is signed in during these tests, so UserMayEdit() is false and the right is set
        // by hand, before Load and before the window shows.
        form->Controller().CanEdit = ACanEdit;
        form->Load();
        form->show();
        return form;
    }

    TRecordingPrompter FPrompter;
};

TEST_F(OnlinePriority, TheListsAsReadTheMovesAndTheSavedPositions)
{
    const QStringList before = Stored();
    auto form = Open();
    EXPECT_EQ(Names(form->cxGrid1()), (QStringList{"alpha", "Beta"})) << "by name, any letter case";
    EXPECT_EQ(Names(form->cxGrid2()), (QStringList{"Delta", "Zeta", "Gamma"})) << "by sort number";
    // With no row focused after loading, the first step below really presses Add without a product
    // to add.
    EXPECT_EQ(Focused(form->cxGrid1()), -1);
    EXPECT_EQ(Focused(form->cxGrid2()), -1);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Product Online Priority"));

    // A DefaultRow of -1 leaves the default grid's focus as it is; a FocusedHigh of -1 means the
    // focus is not checked. Button points to the form's getter, not to a button, so the table can
    // be written without a form.
    struct Step {
        const char* Name;
        int DefaultRow;
        int HighRow;
        QPushButton* (TformProductOnlinePriority::*Button)() const;
        QStringList Default;
        QStringList High;
        int FocusedHigh;
    };
    // The steps build on each other: the lists expected after one are the start of the next, so a
    // step cannot be moved or removed alone. Add inserts below the focused high row: with Delta
    // (row 0) focused, alpha lands in row 1. The focus follows the moved product, so that pressing
    // Up or Down again moves the same one.
    const Step steps[] = {
        {"add with nothing focused in the default list",
         -1,
         0,
         &TformProductOnlinePriority::cxButtonAdd,
         {"alpha", "Beta"},
         {"Delta", "Zeta", "Gamma"},
         0},
        {"add below the first row: position 2",
         0,
         0,
         &TformProductOnlinePriority::cxButtonAdd,
         {"Beta"},
         {"Delta", "alpha", "Zeta", "Gamma"},
         1},
        {"add with the last row focused appends",
         0,
         3,
         &TformProductOnlinePriority::cxButtonAdd,
         {},
         {"Delta", "alpha", "Zeta", "Gamma", "Beta"},
         4},
        {"remove goes back to the default list",
         -1,
         3,
         &TformProductOnlinePriority::cxButtonRemove,
         {"Gamma"},
         {"Delta", "alpha", "Zeta", "Beta"},
         -1},
        {"up on the first row",
         -1,
         0,
         &TformProductOnlinePriority::cxButtonUp,
         {"Gamma"},
         {"Delta", "alpha", "Zeta", "Beta"},
         0},
        {"down on the last row",
         -1,
         3,
         &TformProductOnlinePriority::cxButtonDown,
         {"Gamma"},
         {"Delta", "alpha", "Zeta", "Beta"},
         3},
        {"down", -1, 1, &TformProductOnlinePriority::cxButtonDown, {"Gamma"}, {"Delta", "Zeta", "alpha", "Beta"}, 2},
        {"up", -1, 3, &TformProductOnlinePriority::cxButtonUp, {"Gamma"}, {"Delta", "Zeta", "Beta", "alpha"}, 2},
    };
    for (const Step& step : steps) {
        if (step.DefaultRow >= 0)
            Focus(form->cxGrid1(), step.DefaultRow);
        Focus(form->cxGrid2(), step.HighRow);
        ((*form).*step.Button)()->click();
        EXPECT_EQ(Names(form->cxGrid1()), step.Default) << step.Name;
        EXPECT_EQ(Names(form->cxGrid2()), step.High) << step.Name;
        if (step.FocusedHigh >= 0) {
            EXPECT_EQ(Focused(form->cxGrid2()), step.FocusedHigh) << step.Name;
        }
    }
    EXPECT_EQ(Stored(), before) << "nothing is written before Save/Close";
    form->bbSaveClose()->click();
    EXPECT_FALSE(form->isVisible());
    // The high list ended as Delta, Zeta, Beta, alpha, hence 1 to 4. Gamma, moved to the default
    // list, gets 0, and the deleted product keeps its 2.
    EXPECT_EQ(Stored(), (QStringList{"Beta=3", "alpha=4", "Gamma=0", "Delta=1", "Deleted=2", "Zeta=2"}));
    EXPECT_TRUE(FPrompter.Messages.isEmpty());
}

TEST_F(OnlinePriority, SavingWithoutChangesWritesNothingAndEqualNumbersBecomeConsecutive)
{
    {
        auto form = Open();
        // Changed behind the open form. Had the save written Delta's position, the 9 would be 1
        // again.
        db.Exec("UPDATE ProductExtended SET OnlineProductSortNumber = 9 WHERE FK_ProductNumber = 4");
        form->bbSaveClose()->click();
        EXPECT_FALSE(form->isVisible());
    }
    EXPECT_EQ(Stored().at(3), QStringLiteral("Delta=9")) << "no change: no statement ran";
    // Gamma already has 3, so now all three products of the high list share one number.
    db.Exec("UPDATE ProductExtended SET OnlineProductSortNumber = 3 WHERE FK_ProductNumber IN (4, 8)");
    auto form = Open();
    // The order among equal numbers is not laid down here, so it is read from the grid and the
    // saved positions are compared with that.
    const QStringList shown = Names(form->cxGrid2());
    ASSERT_EQ(shown.size(), 3);
    // Nothing was moved, yet there is something to write: positions 1 and 2 differ from the stored
    // 3.
    form->bbSaveClose()->click();
    QStringList positions;
    for (const QString& name : shown)
        positions << name + QLatin1Char('=')
                         + QString::number(Scalar(QStringLiteral("SELECT OnlineProductSortNumber FROM ProductExtended"
                                                                 " INNER JOIN Products ON Products.ProductNumber ="
                                                                 " FK_ProductNumber WHERE ProductName = '%1'")
                                                      .arg(name)));
    EXPECT_EQ(positions, (QStringList{shown[0] + "=1", shown[1] + "=2", shown[2] + "=3"}));
}

TEST_F(OnlinePriority, AUserWhoMayOnlyLookSeesBothListsButCannotMoveOrSave)
{
    const QStringList before = Stored();
    auto form = Open(false);
    EXPECT_EQ(Names(form->cxGrid1()).size(), 2);
    EXPECT_EQ(Names(form->cxGrid2()).size(), 3);
    for (QPushButton* button :
         {form->cxButtonAdd(), form->cxButtonRemove(), form->cxButtonUp(), form->cxButtonDown(), form->bbSaveClose()})
        EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
    Focus(form->cxGrid1(), 0);
    // The handlers are called directly, as a click on a disabled button does nothing. They have to
    // refuse by themselves too.
    form->bbAddClick();
    form->bbSaveCloseClick();
    EXPECT_EQ(Names(form->cxGrid1()).size(), 2);
    EXPECT_EQ(Stored(), before);
    EXPECT_FALSE(TProductOnlinePriorityXX::UserMayEdit()) << "nobody signed in";
}

TEST_F(OnlinePriority, ASaveThatFailsPartWayWritesNothingAndKeepsTheLists)
{
    // The second statement (Zeta, moved to position 3) is refused by the database.
    if (TTestDatabase::UsePostgres()) {
        db.Exec("CREATE OR REPLACE FUNCTION RefuseZeta() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN"
                " IF NEW.FK_ProductNumber = 8 THEN RAISE EXCEPTION 'refused'; END IF; RETURN NEW; END $$");
        db.Exec(
            "CREATE TRIGGER RefuseZeta BEFORE UPDATE ON ProductExtended FOR EACH ROW EXECUTE FUNCTION RefuseZeta()");
    } else {
        // ABORT undoes only the failing statement and leaves an open transaction standing, so on
        // SQLite alpha's earlier update disappears only if the save rolls back.
        db.Exec("CREATE TRIGGER RefuseZeta BEFORE UPDATE ON ProductExtended WHEN NEW.FK_ProductNumber = 8"
                " BEGIN SELECT RAISE(ABORT, 'refused'); END");
    }
    const QStringList before = Stored();
    auto form = Open();
    Focus(form->cxGrid1(), 0);
    Focus(form->cxGrid2(), 0);
    // alpha becomes position 2 and pushes Zeta to 3 and Gamma to 4. Delta stays at 1, so alpha is
    // written first and Zeta second, where the trigger strikes.
    form->cxButtonAdd()->click();
    const QStringList high = Names(form->cxGrid2());
    ASSERT_EQ(high, (QStringList{"Delta", "alpha", "Zeta", "Gamma"}));
    form->bbSaveClose()->click();
    EXPECT_EQ(Stored(), before) << "alpha's position, written first, is rolled back";
    ASSERT_EQ(FPrompter.Messages.size(), 1);
    EXPECT_TRUE(FPrompter.Messages.first().contains(QStringLiteral("refused")))
        << FPrompter.Messages.first().toStdString();
    EXPECT_TRUE(form->isVisible()) << "the dialog stays open";
    // The moves are still in the window after the failure, so the user can try again without
    // repeating them.
    EXPECT_EQ(Names(form->cxGrid2()), high);
    EXPECT_EQ(Names(form->cxGrid1()), QStringList{"Beta"});

    const QString folder = QStringLiteral(PRODUCTS_PICTURES_DIR "/")
                           + (TTestDatabase::UsePostgres() ? QStringLiteral("postgresql") : QStringLiteral("sqlite"));
    QDir().mkpath(folder);
    form->grab().save(folder + QStringLiteral("/OnlinePriority.png"));
}

} // namespace

} // namespace vendrix
