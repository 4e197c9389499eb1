// The room and room type pickers' windows as staff use them: a room chosen by
// typing its number, Backspace, OK on a side house and on an empty list; a room
// type chosen with Enter or left with Escape, for a number of persons.

#include "RoomHousekeepingFixture.h"

#include "controls/ui/ExtendedStringGrid.h"
#include "core/Dialog.h"
#include "rooms/RoomFX.h"
#include "rooms/ui/FormSelectRoom.h"
#include "rooms/ui/RoomTypeSelectForm.h"
#include "schema/defs/AllocationProfileDef.h"
#include "schema/defs/RoomAllocationProfileXTabDef.h"
#include "settings/HotelSetupTX.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

namespace vendrix {

namespace {

class RoomPickersWindows : public TRoomHousekeepingTest {
protected:
    void SetUp() override
    {
        TRoomHousekeepingTest::SetUp();
        db.CreateTable(OrvantaDef().AllocationProfile());
        db.CreateTable(OrvantaDef().RoomAllocationProfileXTab());
        AddRoom(104, 120, 1, doubleType, 0);
        AddRoom(105, 2, 1, doubleType, 0);
        db.Exec("UPDATE RoomTypes SET MaxPax = 2 WHERE Type = 'DBL'");
        db.Exec("UPDATE RoomTypes SET MaxPax = 3 WHERE Type = 'SGL'");
    }

    // The picker of hotel 1's rooms, shown (numbers 1, 2, 11, 12, 120).
    std::unique_ptr<TformSelectRoom> ShownRooms(const QString& AHotels = QStringLiteral("1"))
    {
        auto form = std::make_unique<TformSelectRoom>();
        form->Criteria().HotelNumberAsString = AHotels;
        form->Criteria().IncludeAllRooms = true;
        form->show();
        QApplication::processEvents();
        return form;
    }

    static QString SelectedNumber(TformSelectRoom& AForm)
    {
        return AForm.XStringGrid1()->Cells(TformSelectRoom::colNumber, AForm.XStringGrid1()->Row());
    }

    // Acts on the modal room type picker once it is shown.
    static void WhenTypePickerShows(std::function<void(TRoomTypeSelectForm*)> AAct)
    {
        auto* timer = new QTimer;
        timer->setInterval(20);
        QObject::connect(timer, &QTimer::timeout, [timer, AAct] {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (auto* form = qobject_cast<TRoomTypeSelectForm*>(top);
                    form && form->isVisible() && form->IsModal()) {
                    timer->stop();
                    timer->deleteLater();
                    AAct(form);
                    return;
                }
        });
        timer->start();
    }
};

} // namespace

// Each digit narrows the choice, Backspace widens it again, and OK hands back the
// chosen room's number and id.
TEST_F(RoomPickersWindows, TypingANumberSelectsTheFirstRoomBeginningSo)
{
    auto form = ShownRooms();
    TExtendedStringGrid* grid = form->XStringGrid1();
    const struct {
        Qt::Key Key;
        const char* Typed;
        const char* Selected;
    } steps[] = {{Qt::Key_1, "1", "1"},           {Qt::Key_2, "12", "12"},       {Qt::Key_0, "120", "120"},
                 {Qt::Key_Backspace, "12", "12"}, {Qt::Key_Backspace, "1", "1"}, {Qt::Key_1, "11", "11"}};
    for (const auto& step : steps) {
        QTest::keyClick(grid, step.Key);
        EXPECT_EQ(form->edRoomNumber()->text(), QLatin1String(step.Typed));
        EXPECT_EQ(SelectedNumber(*form), QLatin1String(step.Selected)) << step.Typed;
    }
    QTest::keyClick(grid, Qt::Key_Down);
    EXPECT_EQ(SelectedNumber(*form), QStringLiteral("12"));
    EXPECT_EQ(form->edRoomNumber()->text(), QStringLiteral("12")) << "the arrows show the row's number";
    QTest::mouseClick(form->bbOK(), Qt::LeftButton);
    EXPECT_EQ(form->ModalResult(), mrOk);
    EXPECT_EQ(form->SelectedRoom(), 12);
    EXPECT_EQ(form->SelectedRoomNumber(), 103);
}

// OK on a side house gives its number and no room id; on an empty list 0 and 0.
TEST_F(RoomPickersWindows, ASideHouseAndAnEmptyListHandBackNoRoom)
{
    db.Exec("UPDATE Rooms SET SideHouseNumber = 501 WHERE RoomNumber = 101");
    ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsSideHouseEnabled, true, 0));
    TRoomFX::ReloadShared();
    auto form = ShownRooms();
    QTest::keyClicks(form->XStringGrid1(), QStringLiteral("50"));
    ASSERT_EQ(SelectedNumber(*form), QStringLiteral("501"));
    QTest::keyClick(form->XStringGrid1(), Qt::Key_Return);
    EXPECT_EQ(form->SelectedRoom(), 501);
    EXPECT_EQ(form->SelectedRoomNumber(), 0);

    auto empty = ShownRooms(QStringLiteral("9"));
    EXPECT_EQ(empty->XStringGrid1()->RowCount(), 2) << "one empty row";
    QTest::mouseClick(empty->bbOK(), Qt::LeftButton);
    EXPECT_EQ(empty->SelectedRoom(), 0);
    EXPECT_EQ(empty->SelectedRoomNumber(), 0);
}

// The chosen room is known by either number; Cancel leaves the choice as it was.
TEST_F(RoomPickersWindows, EitherNumberNamesTheRoomAndCancelKeepsIt)
{
    auto form = ShownRooms();
    form->SetSelectedRoom(11);
    EXPECT_EQ(form->SelectedRoomNumber(), 102);
    form->SetSelectedRoomNumber(104);
    EXPECT_EQ(form->SelectedRoom(), 120);
    QTest::keyClicks(form->XStringGrid1(), QStringLiteral("2"));
    QTest::keyClick(form->XStringGrid1(), Qt::Key_Escape);
    EXPECT_EQ(form->ModalResult(), mrCancel);
    EXPECT_EQ(form->SelectedRoom(), 120);
    EXPECT_EQ(form->SelectedRoomNumber(), 104);
}

// Enter chooses the current room type with its largest number of persons;
// Escape leaves with 0 and 0; a number of persons hides the types too small.
TEST_F(RoomPickersWindows, EnterChoosesARoomTypeAndEscapeLeaves)
{
    int number = -1;
    int maxPax = -1;
    WhenTypePickerShows([](TRoomTypeSelectForm* AForm) {
        EXPECT_EQ(AForm->windowTitle(), QStringLiteral("Singles"));
        EXPECT_EQ(AForm->cxRoomTypes()->RowCount(), 2) << "hotel 2 has one room type";
        QTest::keyClick(AForm->cxRoomTypes(), Qt::Key_Return);
    });
    EXPECT_TRUE(TRoomTypeSelectForm::SelectRoomType(QStringLiteral("Singles"), 2, 3, number, maxPax));
    EXPECT_EQ(number, singleType);
    EXPECT_EQ(maxPax, 3);

    WhenTypePickerShows([](TRoomTypeSelectForm* AForm) {
        EXPECT_EQ(AForm->windowTitle(), QStringLiteral("Select room type"));
        EXPECT_EQ(AForm->cxRoomTypes()->Cells(0, 1), QString()) << "no type of hotel 1 holds 3";
        QTest::keyClick(AForm->cxRoomTypes(), Qt::Key_Escape);
    });
    EXPECT_FALSE(TRoomTypeSelectForm::SelectRoomType(QString(), 1, 3, number, maxPax));
    EXPECT_EQ(number, 0);
    EXPECT_EQ(maxPax, 0);

    WhenTypePickerShows([](TRoomTypeSelectForm* AForm) {
        EXPECT_EQ(AForm->cxRoomTypes()->RowCount(), 4) << "every hotel's room types";
        QTest::mouseClick(AForm->btnClose(), Qt::LeftButton);
    });
    EXPECT_FALSE(TRoomTypeSelectForm::SelectRoomTypeAllHotels(QString(), number));
    EXPECT_EQ(number, 0);
}

} // namespace vendrix
