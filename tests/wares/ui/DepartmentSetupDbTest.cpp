// The department set-up window on the engine under test: New gives the first free
// department character and the next sort number with the name open for typing, a
// name is changed in its cell, and the save stores exactly what the window shows;
// a department without a name is refused by the save with what is missing, and
// nothing is written.

#include "WaresUiFixture.h"

#include "core/Dialog.h"
#include "dialogs/cxGridDBTableViewCL.h"
#include "support/RecordingPrompter.h"
#include "wares/DepartmentXX.h"
#include "wares/ui/DepartmentSetupForm.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace vendrix {

namespace {

// SetUp stores three departments and catches the messages, Open puts a loaded controller under the
// window, and NewNamed works the New button and the cell editor as a user would. The tests then
// compare two places: Cell reads what the window shows, and Scalar what the database holds. The
// two may differ until Save is pressed.
class DepartmentSetup : public TWaresUiTest {
protected:
    void SetUp() override
    {
        TWaresUiTest::SetUp();
        // Messages go to the recorder, so a refused save can be checked by its text and no dialog
        // waits for an answer.
        TDialog::SetPrompter(&prompter);
        AddDepartment(QStringLiteral("1"), QStringLiteral("Bar"), 1);
        AddDepartment(QStringLiteral("2"), QStringLiteral("Restaurant"), 1);
        // The characters 1, 2 and 4 are taken, which leaves 3 as the first free one.
        AddDepartment(QStringLiteral("4"), QStringLiteral("Shop"), 1);
        // Sort numbers follow the keys, so the three rows stand in the order they were added and
        // the next number is 4.
        db.Exec("UPDATE Departments SET SortNumber = PK_Department");
    }
    void TearDown() override
    {
        // The window goes first, while the prompter and the database it may use are still there.
        // The prompter is then unhooked before the fixture that owns it is destroyed.
        form.reset();
        TDialog::SetPrompter(nullptr);
        TWaresUiTest::TearDown();
    }

    // The window over its controller for hotel 1, shown.
    void Open()
    {
        auto* xx = new TDepartmentXX;
        ASSERT_TRUE(xx->LoadSetUp(1));
        form = std::make_unique<TDepartmentSetupForm>();
        // The unique_ptr owns the window. If Qt also deleted it on closing, it would be deleted
        // twice.
        form->setAttribute(Qt::WA_DeleteOnClose, false);
        form->SetXX(xx);
        form->show();
        QApplication::processEvents();
    }
    QString Cell(int ARow, const char* AField) const
    {
        // The column is looked up by its field name, so the tests do not depend on the order of
        // the columns.
        QTableView* grid = form->Grid();
        return grid->model()
            ->index(ARow, TcxGridDBTableViewCL::ColumnOfField(grid, QString::fromLatin1(AField)))
            .data()
            .toString();
    }
    // New pressed and ANAme typed into the new department's name.
    void NewNamed(const QString& AName)
    {
        QTest::mouseClick(form->bbInsert, Qt::LeftButton);
        QLineEdit* editor = nullptr;
        // The grid's viewport can hold more than one line edit; the visible one is the editor of
        // the open cell.
        for (QLineEdit* open : form->Grid()->viewport()->findChildren<QLineEdit*>())
            if (open->isVisible())
                editor = open;
        ASSERT_TRUE(editor) << "the new department's name is not open for typing";
        if (!AName.isEmpty())
            QTest::keyClicks(editor, AName);
        QTest::keyClick(editor, Qt::Key_Return);
        // Qt's item delegate commits the text through a queued call after Return, so the events
        // must run before the grid is read.
        QApplication::processEvents();
    }

    // Declared before the form, so it is destroyed after it.
    TRecordingPrompter prompter;
    std::unique_ptr<TDepartmentSetupForm> form;
};

} // namespace

TEST_F(DepartmentSetup, NewAndARenameAreStoredByTheSaveWithTheFreeCharacterAndTheNextSortNumber)
{
    Open();
    ASSERT_EQ(form->Grid()->model()->rowCount(), 3);
    NewNamed(QStringLiteral("Terrace"));
    ASSERT_EQ(form->Grid()->model()->rowCount(), 4) << "the new department shows";
    EXPECT_EQ(Cell(3, "Name"), QStringLiteral("Terrace"));
    EXPECT_EQ(Cell(3, "DepartmentNumber"), QStringLiteral("3")) << "the first free character";
    EXPECT_EQ(Cell(3, "SortNumber"), QStringLiteral("4"));

    // The shop renamed in its cell.
    QTableView* grid = form->Grid();
    // Row 2 is the third department, the shop. The index is used before the save, as the rows are
    // read again afterwards.
    const QModelIndex shop = grid->model()->index(2, TcxGridDBTableViewCL::ColumnOfField(grid, QStringLiteral("Name")));
    ASSERT_EQ(shop.data().toString(), QStringLiteral("Shop"));
    EXPECT_TRUE(grid->model()->setData(shop, QStringLiteral("Kiosk")));
    // The new row and the changed name are held by the controller until Save, so the table still
    // has its three rows.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Departments"), 3) << "nothing before the save";

    QTest::mouseClick(form->bbSave, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(prompter.Messages.isEmpty()) << prompter.Messages.join(u'|').toStdString();
    // One query checks the whole row, including the hotel and the deleted mark, which the test
    // never typed.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Departments WHERE Name = 'Terrace' AND DepartmentNumber = '3'"
                     " AND SortNumber = 4 AND HotelNumber = 1 AND MarkAsDeleted = 0"),
              1);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Departments WHERE Name = 'Kiosk' AND DepartmentNumber = '4'"), 1);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Departments"), 4);
    EXPECT_FALSE(form->DepartmentXX()->Modified());
    QStringList names;
    for (int r = 0; r < form->Grid()->model()->rowCount(); ++r)
        names << Cell(r, "Name");
    // Kiosk keeps the shop's place, as the rename leaves its sort number alone, and Terrace comes
    // last with 4.
    EXPECT_EQ(names, (QStringList{"Bar", "Restaurant", "Kiosk", "Terrace"})) << "read again, as saved";
    EXPECT_TRUE(form->Grid()->isColumnHidden(TcxGridDBTableViewCL::ColumnOfField(grid, QStringLiteral("Internal"))))
        << "the columns stay as set up";
}

TEST_F(DepartmentSetup, ADepartmentWithoutANameIsRefusedByTheSaveAndNothingIsWritten)
{
    Open();
    NewNamed(QString());
    ASSERT_EQ(form->Grid()->model()->rowCount(), 4);
    QTest::mouseClick(form->bbSave, Qt::LeftButton);
    QApplication::processEvents();
    // Comparing the whole list also proves that there was just one message.
    EXPECT_EQ(prompter.Messages, QStringList{"The department with the character \"3\" has no name."});
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Departments"), 3);
    EXPECT_TRUE(form->DepartmentXX()->Modified()) << "the new department waits for its name";
    // The refusal keeps the unsaved row in the window: four rows are shown while the table holds
    // three.
    EXPECT_EQ(form->Grid()->model()->rowCount(), 4);
}

} // namespace vendrix
