// The hall picker as staff use it, on both engines: Cancel and OK on an empty
// list hand back no hall, a second showing lists the halls once, the row chosen
// is the hall handed back even where two hotels number a hall alike, tables of a
// day, and personnel scheduling leaving out the halls no staff member has.

#include "HallsFixture.h"
#include "conference/ui/FormSelectConfRoom.h"
#include "controls/ui/ExtendedStringGrid.h"
#include "core/Dialog.h"
#include "schema/defs/PersonelDef.h"
#include "settings/HotelSetupTX.h"
#include "types/HallTypeResourceType.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace vendrix {

namespace {

class HallPicker : public THallsTest {
protected:
    void SetUp() override
    {
        THallsTest::SetUp();
        db.CreateTable(OrvantaDef().Personel());
        AddType(1, QStringLiteral("MR"), 1, int(htrtHall));
        // Hall 3 of hotel 1 (id 31) and of hotel 2 (id 32), hall 5 of hotel 1.
        for (auto [id, number, hotel, name] :
             {std::tuple{31, 3, 1, "Aurora"}, std::tuple{32, 3, 2, "Borealis"}, std::tuple{51, 5, 1, "Cedar"}})
            db.Exec("INSERT INTO ConferenceRooms (ConferenceRoomNumber, Number, Name, ConferenceRoomTypeNumber,"
                    " HotelNumber, Istable) VALUES (:i, :n, :m, 1, :h, 0)",
                    P({{"i", id}, {"n", number}, {"m", QString::fromLatin1(name)}, {"h", hotel}}));
    }

    std::unique_ptr<TformSelectConfRoom> Shown(int AHotel)
    {
        auto form = std::make_unique<TformSelectConfRoom>();
        form->HotelNumber = AHotel;
        form->show();
        QApplication::processEvents();
        return form;
    }

    static QStringList Column(TformSelectConfRoom& AForm, int AColumn)
    {
        QStringList cells;
        for (int row = 1; row < AForm.Ext1()->RowCount(); ++row)
            cells << AForm.Ext1()->Cells(AColumn, row);
        return cells;
    }
};

} // namespace

TEST_F(HallPicker, CancelAndAnEmptyListHandBackNoHall)
{
    auto form = Shown(1);
    EXPECT_EQ(Column(*form, TformSelectConfRoom::colNumber), (QStringList{"3", "5"}));
    EXPECT_EQ(Column(*form, TformSelectConfRoom::colType), (QStringList{"MR", "MR"}));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Please select a hall"));
    QTest::mouseClick(form->bbCancel(), Qt::LeftButton);
    EXPECT_EQ(form->ModalResult(), mrCancel);
    EXPECT_EQ(form->SelectedConfRoomNumber(), -1);
    EXPECT_EQ(form->SelectedConfRoom(), QStringLiteral("-1"));

    auto empty = Shown(9);
    EXPECT_EQ(empty->Ext1()->RowCount(), 2) << "one empty row under the titles";
    QTest::mouseClick(empty->bbOK(), Qt::LeftButton);
    EXPECT_EQ(empty->ModalResult(), mrOk);
    EXPECT_EQ(empty->SelectedConfRoomNumber(), -1);
    EXPECT_EQ(empty->SelectedConfRoom(), QString());
}

TEST_F(HallPicker, ShownTwiceListsTheHallsOnce)
{
    auto form = Shown(1);
    form->hide();
    form->show();
    QApplication::processEvents();
    EXPECT_EQ(Column(*form, TformSelectConfRoom::colName), (QStringList{"Aurora", "Cedar"}));
}

TEST_F(HallPicker, TheChosenRowsHallIsHandedBackWhereHotelsNumberAlike)
{
    auto form = Shown(-1);
    ASSERT_EQ(Column(*form, TformSelectConfRoom::colName), (QStringList{"Aurora", "Cedar", "Borealis"}));
    // A double click on the third row takes it.
    QTest::mouseClick(form->Ext1()->viewport(), Qt::LeftButton, {},
                      form->Ext1()->visualItemRect(form->Ext1()->item(2, TformSelectConfRoom::colName)).center());
    QTest::mouseDClick(form->Ext1()->viewport(), Qt::LeftButton, {},
                       form->Ext1()->visualItemRect(form->Ext1()->item(2, TformSelectConfRoom::colName)).center());
    EXPECT_EQ(form->ModalResult(), mrOk);
    EXPECT_EQ(form->SelectedConfRoom(), QStringLiteral("3"));
    EXPECT_EQ(form->SelectedConfRoomNumber(), 32) << "the second hall numbered 3, not the first";
    EXPECT_EQ(form->SelectedConfRoomType(), QStringLiteral("MR"));
    EXPECT_EQ(form->SelectedConfRoomTypeNumber(), 1);
    // Setting the number by hand finds the first of that number.
    form->SetSelectedConfRoom(QStringLiteral("3"));
    EXPECT_EQ(form->SelectedConfRoomNumber(), 31);
    form->SetSelectedConfRoomNumber(51);
    EXPECT_EQ(form->SelectedConfRoom(), QStringLiteral("5"));
}

TEST_F(HallPicker, PersonnelSchedulingLeavesOutHallsWithoutStaff)
{
    db.Exec("INSERT INTO Personel (UserIDNumber, UserIDCode, FirstName, LastName, PasswordHash, UserGroup,"
            " UserTypeNumber, ActivePerson, MarkAsDeleted, FK_HallNumber)"
            " VALUES (1, 'ANNA', 'Anna', 'Berg', '', 2, 3, 1, 0, 51), (2, 'BO', 'Bo', 'Lund', '', 2, 3, 1, 0, NULL)");
    ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsPersonnelSchedulingEnabled, true, 0));
    auto form = Shown(1);
    EXPECT_EQ(Column(*form, TformSelectConfRoom::colName), (QStringList{"Cedar"}));
}

TEST_F(HallPicker, TheTablesOfADay)
{
    db.Exec("INSERT INTO ConferenceRooms (ConferenceRoomNumber, Number, Name, ConferenceRoomTypeNumber, HotelNumber,"
            " Istable, TableDate) VALUES (71, 1, 'Window', 1, 1, 1, :d), (72, 2, 'Door', 1, 1, 1, :e)",
            P({{"d", QDateTime(QDate(2024, 1, 10), QTime(0, 0))}, {"e", QDateTime(QDate(2024, 1, 11), QTime(0, 0))}}));
    auto form = std::make_unique<TformSelectConfRoom>();
    form->ShowTables = true;
    form->TableDate = QDate(2024, 1, 10);
    form->show();
    QApplication::processEvents();
    EXPECT_EQ(Column(*form, TformSelectConfRoom::colName), (QStringList{"Window"}));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Please select a table"));
    EXPECT_EQ(form->Ext1()->Titles().value(TformSelectConfRoom::colNumber), QStringLiteral("Tab. no"));
}

} // namespace vendrix
