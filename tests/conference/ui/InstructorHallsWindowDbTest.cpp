// The instructor hall dialog as staff use it, on both engines: Save/Close before
// a row is clicked asks to choose a hall, links nothing and stays open; the row
// clicked is the hall linked, and the dialog opens on it the next time.

#include "HallsFixture.h"
#include "conference/ui/CustomerInstructorHallsForm.h"
#include "core/Dialog.h"
#include "schema/defs/CustomerConferenceRoomXtabDef.h"
#include "support/RecordingPrompter.h"
#include "types/HallTypeResourceType.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace vendrix {

namespace {

class InstructorHallsWindow : public THallsTest {
protected:
    void SetUp() override
    {
        THallsTest::SetUp();
        db.CreateTable(OrvantaDef().CustomerConferenceRoomXtab());
        TDialog::SetPrompter(&Prompter);
        AddType(17, QStringLiteral("INS"), 1, int(htrtInstructor));
        AddHall(30, 30, 17);
        AddHall(31, 31, 17);
    }
    void TearDown() override
    {
        TDialog::SetPrompter(nullptr);
        THallsTest::TearDown();
    }

    QVariant LinkedHall()
    {
        return Value(QStringLiteral("SELECT FK_ConferenceRoomNumber FROM CustomerConferenceRoomXtab"));
    }

    TRecordingPrompter Prompter;
};

TEST_F(InstructorHallsWindow, SaveCloseLinksTheRowClicked)
{
    // Closed without a modal loop, the window frees itself.
    QPointer<TCustomerInstructorHallsForm> form = new TCustomerInstructorHallsForm();
    form->SetCustomerNumber(70);
    form->show();
    QApplication::processEvents();
    QTableWidget* grid = form->grdInstructorHall;
    ASSERT_EQ(grid->rowCount(), 2);

    QTest::mouseClick(form->bbSaveClose, Qt::LeftButton);
    EXPECT_EQ(Prompter.Messages, QStringList{QStringLiteral("Choose a hall")});
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(LinkedHall().isValid());

    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(1, 0)).center());
    QTest::mouseClick(form->bbSaveClose, Qt::LeftButton);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form.isNull());
    EXPECT_EQ(LinkedHall().toInt(), 31);
    EXPECT_EQ(Prompter.Messages.size(), 1);

    auto again = std::make_unique<TCustomerInstructorHallsForm>();
    again->SetCustomerNumber(70);
    again->show();
    QApplication::processEvents();
    EXPECT_EQ(again->grdInstructorHall->currentRow(), 1);
    delete form.data();
}

} // namespace

} // namespace vendrix
