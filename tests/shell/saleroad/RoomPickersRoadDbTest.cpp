// The room pickers of the Hotel menu, as the hotel's staff use them on the sample
// hotel with its rooms: opened from the main window's menu by the mouse or by keys,
// a room found by typing its number or clicked, a room type chosen; each hands
// back the row chosen and closes.

#include "SaleRoadSale.h"

#include "controls/ui/ExtendedStringGrid.h"
#include "rooms/ui/FormSelectRoom.h"
#include "rooms/ui/RoomTypeSelectForm.h"

#include <QLineEdit>
#include <QPointer>

namespace vendrix {

namespace {

class RoomPickersRoad : public SaleRoadSale {
protected:
    // The hotel's staff have set up its room types and rooms, and one room of
    // another hotel.
    void BeforeTheTillStarts() override
    {
        db.Exec(QStringLiteral("INSERT INTO RoomTypes (RoomTypeNumber, Type, Text, HotelNumber, MaxPax, SortNumber,"
                               " UseType) VALUES (1, 'DBL', 'Double room', %1, 2, 1, 0)")
                    .arg(sample.HotelNumber));
        db.Exec(QStringLiteral("INSERT INTO RoomTypes (RoomTypeNumber, Type, Text, HotelNumber, MaxPax, SortNumber,"
                               " UseType) VALUES (2, 'FAM', 'Family room', %1, 4, 2, 0)")
                    .arg(sample.HotelNumber));
        const struct {
            int Id;
            int Number;
            int Hotel;
            int Type;
        } rooms[] = {{1, 101, sample.HotelNumber, 1},
                     {2, 102, sample.HotelNumber, 1},
                     {3, 110, sample.HotelNumber, 2},
                     {4, 301, sample.HotelNumber + 1, 1}};
        for (const auto& room : rooms)
            db.Exec(QStringLiteral("INSERT INTO Rooms (RoomNumber, Number, HotelNumber, RoomTypeNumber, Name,"
                                   " CleanStatus) VALUES (%1, %2, %3, %4, 'Room %2', 0)")
                        .arg(room.Id)
                        .arg(room.Number)
                        .arg(room.Hotel)
                        .arg(room.Type));
    }

    // The Hotel menu's entry of AClassName chosen, and the window it opened as the
    // till's active document.
    template <typename TWindow>
    TWindow* Open(const QString& AClassName)
    {
        auto* bar = Till()->findChild<QMenuBar*>();
        EXPECT_TRUE(bar && bar->isVisible()) << "the till shows no menus";
        QAction* entry = nullptr;
        for (QAction* top : bar ? bar->actions() : QList<QAction*>())
            if (top->menu() && top->menu()->objectName() == QLatin1String("miHotel"))
                for (QAction* action : top->menu()->actions())
                    if (action->data().toString() == AClassName)
                        entry = action;
        EXPECT_TRUE(entry && entry->isEnabled()) << AClassName.toStdString() << " is not offered";
        if (!entry)
            return nullptr;
        ChooseMenuItem(entry, GetParam());
        TWindow* window = OpenedWindow<TWindow>(AClassName.toLatin1().constData());
        if (window && !QTest::qWaitForWindowActive(Till(), 1000))
            Activate(Till());
        return window;
    }
};

} // namespace

// The room list shows the login hotel's rooms; typing "11" finds room 110 by keys,
// a click on room 102 by the mouse; OK hands back its number and id and closes.
TEST_P(RoomPickersRoad, TheRoomListFindsARoomOfTheHotelAndHandsItBack)
{
    if (KeysNeedAnXServer())
        GTEST_SKIP() << "the keys' road of a menu needs a real X server (the saleroad run under Xvfb)";
    QPointer<TformSelectRoom> form = Open<TformSelectRoom>(QStringLiteral("TformSelectRoom"));
    ASSERT_TRUE(form);
    TExtendedStringGrid* grid = form->XStringGrid1();
    QStringList numbers;
    for (int row = 1; row < grid->RowCount(); ++row)
        numbers << grid->Cells(TformSelectRoom::colNumber, row);
    EXPECT_EQ(numbers, (QStringList{"101", "102", "110"})) << "the login hotel's rooms";
    Picture(QStringLiteral("1-room-list"), form);
    int chosen = -1;
    int id = -1;
    QObject::connect(form->bbOK(), &QPushButton::clicked, form, [&] {
        chosen = form->SelectedRoom();
        id = form->SelectedRoomNumber();
    });
    if (GetParam() == byKeys) {
        grid->setFocus();
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("11"));
        EXPECT_EQ(form->edRoomNumber()->text(), QStringLiteral("11"));
        EXPECT_EQ(grid->Cells(TformSelectRoom::colNumber, grid->Row()), QStringLiteral("110"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    } else {
        const QRect row = grid->visualRect(grid->model()->index(1, 3));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, row.center());
        EXPECT_EQ(form->edRoomNumber()->text(), QStringLiteral("102"));
        Click(form->bbOK());
    }
    EXPECT_EQ(chosen, GetParam() == byKeys ? 110 : 102);
    EXPECT_EQ(id, GetParam() == byKeys ? 3 : 2);
    EXPECT_TRUE(QTest::qWaitFor([&] { return form.isNull() || !form->isVisible(); }, 3000)) << "the list stays open";
}

// The room types of the login hotel with their persons; Enter or a double click
// chooses one and closes the window.
TEST_P(RoomPickersRoad, TheRoomTypesOfTheHotelAreChosenAndTheWindowCloses)
{
    if (KeysNeedAnXServer())
        GTEST_SKIP() << "the keys' road of a menu needs a real X server (the saleroad run under Xvfb)";
    QPointer<TRoomTypeSelectForm> form = Open<TRoomTypeSelectForm>(QStringLiteral("TRoomTypeSelectForm"));
    ASSERT_TRUE(form);
    TExtendedStringGrid* grid = form->cxRoomTypes();
    ASSERT_EQ(grid->RowCount(), 3) << "two room types of the hotel";
    EXPECT_EQ(grid->Cells(0, 2), QStringLiteral("FAM"));
    EXPECT_EQ(grid->Cells(1, 2), QStringLiteral("4"));
    Picture(QStringLiteral("2-room-types"), form);
    int chosen = -1;
    if (GetParam() == byKeys) {
        grid->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        chosen = form->SelectedTypeNumber();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    } else {
        const QRect row = grid->visualRect(grid->model()->index(1, 0));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, row.center());
        chosen = form->SelectedTypeNumber();
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, row.center());
    }
    EXPECT_EQ(chosen, 2);
    EXPECT_TRUE(QTest::qWaitFor([&] { return form.isNull() || !form->isVisible(); }, 3000)) << "the list stays open";
}

INSTANTIATE_TEST_SUITE_P(SaleRoad, RoomPickersRoad, ::testing::Values(TSaleRoad::byMouse, TSaleRoad::byKeys),
                         [](const ::testing::TestParamInfo<TSaleRoad::TBy>& AInfo) {
                             return AInfo.param == TSaleRoad::byMouse ? "ByMouse" : "ByKeys";
                         });

} // namespace vendrix
