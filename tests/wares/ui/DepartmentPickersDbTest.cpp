// The department list dialog (its size, the hotel column, select and deselect all)
// and the department tick list of the reports (hotels in, hotels out) on the
// engine under test.

#include "WaresUiFixture.h"

#include "data/sets/BasicClient.h"
#include "settings/HotelSetupTX.h"
#include "wares/DepartmentMX.h"
#include "wares/ui/DepartmentListForm.h"
#include "wares/ui/DepartmentsCheckListBox.h"

#include <QHeaderView>
#include <QTableView>

namespace vendrix {

namespace {
// The helpers prepare the Departments and Customer tables, and the tests then build a dialog or a
// tick list over them. Rows have to be in place before SetupForHotel or the tick list's setter
// runs, since those calls load what the widgets show. The number of hotels matters too: the dialog
// has its extra column just when there are two.
class DepartmentPickers : public TWaresUiTest {
protected:
    void AddDepartments(int ACount, int AHotel)
    {
        const QString alphabet = QStringLiteral("123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ");
        // The alphabet has 35 characters and then starts again: department 35 gets "1" like
        // department 0. The names stay different because they carry the running number.
        for (int i = 0; i < ACount; ++i)
            AddDepartment(alphabet.mid(i % alphabet.size(), 1), QStringLiteral("Outlet %1").arg(i), AHotel);
    }
    void LeaveOneHotel()
    {
        // The hotel list is reset after the delete so that a list read earlier does not go on
        // counting the removed hotel.
        db.Exec("DELETE FROM Customer WHERE CustomerNumber = 1002");
        THotelList::Reset();
    }
    static int Ticked(TDepartmentMX& AManager)
    {
        const QString keys = AManager.SelectedPK_DepartmentCSV();
        // Splitting an empty string still gives one empty part, so without this test no ticks
        // would count as 1.
        return keys.isEmpty() ? 0 : int(keys.split(QLatin1Char(',')).size());
    }
};
} // namespace

TEST_F(DepartmentPickers, TheDialogGrowsWithTheListUpToTwentyFiveRows)
{
    LeaveOneHotel();
    struct Case {
        int departments;
        int grows;
    };
    // Each row beyond the eighth adds 17 pixels: 9 rows give 17, 20 rows give 12 * 17 = 204 and 25
    // rows give 17 * 17 = 289. With 40 rows it stays at 289.
    for (const Case& c : QList<Case>{{5, 0}, {8, 0}, {9, 17}, {20, 204}, {25, 289}, {40, 289}}) {
        SCOPED_TRACE(c.departments);
        // The table is emptied first because the rows of the case before are still in it.
        db.Exec("DELETE FROM Departments");
        AddDepartments(c.departments, 1);
        TDepartmentListForm form;
        form.DepartmentMX()->SetupForHotel(QStringLiteral("1"));
        form.show();
        EXPECT_EQ(form.height() - TDepartmentListForm::BaseHeight, c.grows);
        EXPECT_EQ(form.width(), TDepartmentListForm::BaseWidth) << "one hotel: no hotel column";
        EXPECT_TRUE(form.cxGrid()->isColumnHidden(form.ColumnOfField(QStringLiteral("HotelName"))));
        // Showing the form a second time must not add the growth again; 9 rows would then give 34
        // instead of 17.
        form.hide();
        form.show();
        EXPECT_EQ(form.height() - TDepartmentListForm::BaseHeight, c.grows) << "built once";
    }
}

TEST_F(DepartmentPickers, WithTwoHotelsTheDialogShowsTheHotelColumnAndWidens)
{
    // Both departments may carry the character "1" because they belong to different hotels.
    AddDepartment("1", "Bar", 1);
    AddDepartment("1", "Pier bar", 2);
    TDepartmentListForm form;
    form.DepartmentMX()->SetupForHotel(QString());
    form.show();
    const int hotel = form.ColumnOfField(QStringLiteral("HotelName"));
    ASSERT_GE(hotel, 0);
    EXPECT_FALSE(form.cxGrid()->isColumnHidden(hotel));
    EXPECT_EQ(form.cxGrid()->columnWidth(hotel), 100);
    // The column itself is 100 wide and the dialog widens by 110.
    EXPECT_EQ(form.width(), TDepartmentListForm::BaseWidth + 110);
    EXPECT_EQ(form.cxGrid()->model()->headerData(hotel, Qt::Horizontal).toString(), QStringLiteral("Hotel"));
    QStringList hotels;
    for (int row = 0; row < form.cxGrid()->model()->rowCount(); ++row)
        hotels << form.cxGrid()->model()->index(row, hotel).data().toString();
    // Sorted before comparing, so the row order of the grid is not part of this check.
    hotels.sort();
    EXPECT_EQ(hotels, (QStringList{"Harbour Hotel", "Hotel"}));
}

TEST_F(DepartmentPickers, SelectAllTicksEveryRowAndDeselectAllUnticksThem)
{
    LeaveOneHotel();
    AddDepartments(4, 1);
    TDepartmentListForm form;
    TDepartmentMX& manager = *form.DepartmentMX();
    manager.SetupForHotel(QStringLiteral("1"));
    form.show();
    TBasicClient& rows = manager.Department();
    // Section 1 is Deselect All and section 0 Select All. The change count stays 0 because rows
    // that are already unticked are not edited.
    form.HeaderControl1SectionClick(1);
    EXPECT_EQ(rows.ChangeCount(), 0) << "nothing ticked: Deselect All edits no row";
    form.HeaderControl1SectionClick(0);
    EXPECT_EQ(Ticked(manager), 4);
    const QModelIndex first = form.cxGrid()->model()->index(0, form.ColumnOfField(QStringLiteral("Checked")));
    EXPECT_EQ(first.data(Qt::CheckStateRole).toInt(), int(Qt::Checked)) << "the grid shows the ticks";
    // The tick goes through the grid's model, as a click in the cell would, and the manager must
    // count one key less.
    form.cxGrid()->model()->setData(first, Qt::Unchecked, Qt::CheckStateRole);
    EXPECT_EQ(Ticked(manager), 3) << "a tick in the grid marks the row";
    form.HeaderControl1SectionClick(1);
    EXPECT_EQ(Ticked(manager), 0);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM Departments")), 4) << "nothing is written";
}

TEST_F(DepartmentPickers, TheTickListTurnsHotelsIntoDepartmentsAndBack)
{
    const int bar = AddDepartment("1", "Bar", 1);
    AddDepartment("2", "Spa", 1);
    const int pier = AddDepartment("1", "Pier bar", 2);
    TDepartmentsCheckListBox box;
    box.SetCheckedDepartmentsFromHotelNumber(QStringLiteral("1,2"));
    ASSERT_EQ(box.count(), 3);
    EXPECT_EQ(box.CheckedKeys().size(), 3) << "every listed department is ticked";
    // Three ticked departments give two hotels: Bar and Spa both belong to hotel 1, which is named
    // once.
    EXPECT_EQ(box.CheckedDepartmentsFromHotelNumber(), QStringLiteral("1,2"));
    // Leaves just the pier bar ticked, so the way back must give hotel 2 alone.
    for (int i = 0; i < box.count(); ++i)
        if (box.item(i)->data(TDepartmentsCheckListBox::KeyRole).toInt() != pier)
            box.item(i)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(box.CheckedDepartmentsFromHotelNumber(), QStringLiteral("2"));
    for (int i = 0; i < box.count(); ++i)
        box.item(i)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(box.CheckedDepartmentsFromHotelNumber(), QString());

    box.SetCheckedDepartmentsFromHotelNumber(QString());
    EXPECT_EQ(box.count(), 3) << "an empty hotel list changes nothing";
    box.SetCheckedDepartmentsFromHotelNumber(QStringLiteral("1"));
    EXPECT_EQ(box.count(), 2);

    // Economy separated by staff departments: the user's own, whatever hotels.
    SignIn(310, {bar, pier});
    // With this setting on, the user's departments decide: hotel 1 is asked for, yet Bar of hotel
    // 1 and Pier bar of hotel 2 are listed, and Spa is not.
    ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsSeparateEconomyByStaffDep, true, 0));
    box.SetCheckedDepartmentsFromHotelNumber(QStringLiteral("1"));
    QList<int> keys = box.CheckedKeys();
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(keys, (QList<int>{bar, pier}));
    EXPECT_EQ(box.CheckedDepartmentsFromHotelNumber(), QStringLiteral("1,2"));
    // Switched off again so that the setting does not stay on after this test.
    THotelSetupTX::SetSettingBool(hsSeparateEconomyByStaffDep, false, 0);
}

} // namespace vendrix
