// Which ware picker the till shows, worked out once per login from two hotel
// settings and the login department, and the top-ware list it reads: a ware that
// is gone or deleted keeps its place as a gap.

#include "wares/TopWareFixture.h"
#include "wares/BigWareWindowXX.h"
#include "wares/TopWareListFX.h"

#include <gtest/gtest.h>

namespace vendrix {

namespace {

// Drives the static state of TBigWareWindowXX through logins and direct setters, and reads back
// the picker mode, the visibility of the ware buttons and the row counts. Settings and department
// columns have to be written before SignIn, because the mode is fixed at login and later changes
// do not move it. In the expected values, mode 0 means no list, 1 the big list and 2 the top list.
// The remaining tests check the top-ware rows and the arithmetic that fits buttons into a width.
class BigWareWindow : public TTopWareTest {
protected:
    // A fresh process on the same database: shared lists and the kept mode go.
    void RestartProcess()
    {
        // Logs out first, while the old state still exists; the state collection is then set up
        // again on the same connection string, and the settings cache is cleared last so that the
        // next read comes from the database.
        GetLoginSMX()->Logout(false, false);
        RestartNexusForTests();
        GetStateCollection()->Init(ptNormal, db.ConnectionString());
        THotelSetupTX::CacheClear(true);
    }
};

} // namespace

TEST_F(BigWareWindow, TheTopListWinsWhenItHasRowsAndTheBigListFollowsTheDepartment)
{
    struct Case {
        bool topList, bigList, topRows, asDefault;
        int mode;
        bool showWareButtons;
        const char* rule;
    };
    const Case cases[] = {
        {false, false, true, false, 0, true, "neither setting: the ware buttons"},
        {true, false, false, false, 0, true, "top list on, no top rows: the ware buttons stay"},
        {true, false, true, false, 2, false, "top list with rows"},
        {true, true, true, true, 2, false, "the top list wins over the big list"},
        {false, true, false, true, 1, false, "big list shown by default"},
        {false, true, true, false, 1, true, "big list beside the ware buttons"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        RestartProcess();
        db.Exec("DELETE FROM TopWareList");
        if (c.topRows)
            TopWare(Ware(QStringLiteral("Coffee")), 1);
        // There is no WHERE clause, so the login department gets the values whichever one it is.
        db.Exec(QStringLiteral("UPDATE Departments SET BigWareListAsDefault = %1, BigWareListRowCount = 3")
                    .arg(c.asDefault ? 1 : 0));
        ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsEnableTopList, c.topList, 0));
        ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsBigWareList, c.bigList, 0));
        // The settings are already stored, yet the mode stays 0 until someone signs in.
        EXPECT_EQ(TBigWareWindowXX::GetWareListMode(), 0) << "nobody is logged in";
        SignIn();
        EXPECT_EQ(TBigWareWindowXX::GetWareListMode(), c.mode);
        EXPECT_EQ(TBigWareWindowXX::ShowWareButtons(), c.showWareButtons);
        EXPECT_EQ(TBigWareWindowXX::DepartmentRowCount(), 3);

        // Kept for the login: the main window's own change is put back on demand.
        ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsBigWareList, !c.bigList, 0));
        // Both the stored setting and the button flag are now the opposite of the case. The mode
        // must not follow, and ResetGridMode must restore the flag that the login worked out.
        TBigWareWindowXX::SetShowWareButtons(!c.showWareButtons);
        EXPECT_EQ(TBigWareWindowXX::GetWareListMode(), c.mode);
        TBigWareWindowXX::ResetGridMode();
        EXPECT_EQ(TBigWareWindowXX::ShowWareButtons(), c.showWareButtons);
    }
}

TEST_F(BigWareWindow, ATopWareRowWhoseWareIsGoneOrDeletedIsAGap)
{
    const int coffee = Ware(QStringLiteral("Coffee"));
    const int deleted = Ware(QStringLiteral("Old tea"), 0, "'2024-03-01 10:00:00'");
    // The second argument is the place in the list. The rows are inserted out of order, so the
    // deleted ware at 1 comes first, coffee second and the unknown number third.
    TopWare(coffee, 2, 0xFF);
    TopWare(deleted, 1);
    TopWare(999999, 3);
    SignIn();
    ASSERT_TRUE(TBigWareWindowXX::LoadTopWareList());
    TTopWareListFX* list = TBigWareWindowXX::TopWareList();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->RecordCount(), 3);
    list->First();
    EXPECT_TRUE(list->FieldByName(QStringLiteral("WareNumber")).isNull()) << "deleted: no button to post";
    list->Next();
    EXPECT_EQ(list->GetAsInteger(QStringLiteral("WareNumber")), coffee);
    EXPECT_EQ(list->GetAsString(QStringLiteral("WareName")), QStringLiteral("Coffee"));
    EXPECT_EQ(list->GetAsInteger(QStringLiteral("Color")), 0xFF);
    list->Next();
    EXPECT_TRUE(list->FieldByName(QStringLiteral("WareNumber")).isNull()) << "a ware that does not exist";

    TTopWareListFX fx;
    EXPECT_TRUE(fx.Exists(department));
    EXPECT_FALSE(fx.Exists(department + 1000));
    // The answer is the next free place, one past the highest: 3 gives 4, and a department without
    // rows starts at 1.
    EXPECT_EQ(fx.GetMaxSortNumber(department), 4);
    EXPECT_EQ(fx.GetMaxSortNumber(department + 1000), 1);
}

TEST_F(BigWareWindow, RowsForButtonsFitTheWidthWithinTheRowLimit)
{
    TBigWareWindowXX::SetDefaultRowLimit(10);
    // A department count of 0 means that it has none of its own, so the default limit applies.
    TBigWareWindowXX::SetDepartmentRowCount(0);
    EXPECT_EQ(TBigWareWindowXX::RowsForButtons(25, 100, 520), 5) << "ceiling(25 x 104 / 520)";
    // One more button makes 26 x 104 = 2704, which no longer fits five rows of 520.
    EXPECT_EQ(TBigWareWindowXX::RowsForButtons(26, 100, 520), 6);
    EXPECT_EQ(TBigWareWindowXX::RowsForButtons(25, 100, 0), 1) << "no width set yet: one row, no division";
    TBigWareWindowXX::SetDefaultRowLimit(3);
    EXPECT_EQ(TBigWareWindowXX::RowsForButtons(25, 100, 520), 3) << "the default limit";
    TBigWareWindowXX::SetDepartmentRowCount(4);
    // Five rows are needed: the default would allow 3, the department allows 4.
    EXPECT_EQ(TBigWareWindowXX::RowsForButtons(25, 100, 520), 4) << "the department's own count wins";
    TBigWareWindowXX::LimitRowCount(6);
    EXPECT_EQ(TBigWareWindowXX::DepartmentRowCount(), 4) << "it fits";
    TBigWareWindowXX::LimitRowCount(3);
    EXPECT_EQ(TBigWareWindowXX::DepartmentRowCount(), 0) << "more rows than fit: dropped";
    EXPECT_EQ(TBigWareWindowXX::RowsForButtons(25, 100, 520), 3);
}

} // namespace vendrix
