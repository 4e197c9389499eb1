// The sale screen's widget-free rules: the columns' widths for every bar width
// choice, which ware group a login selects, and the side panels and left-panel
// layout of each environment.

#include "shell/mainwindow/SaleScreenWareRules.h"

#include <gtest/gtest.h>

namespace vendrix {

// A signed-in user's choice 1 gives 150 and choice 2 gives 200. The other choices tried, negative
// ones included, fall back to 100, so a stray stored value still yields a usable column. Without a
// login the choice is ignored: choice 2 gives 100.
TEST(SaleScreenWaresRules, ColumnsAreAHundredPixelsWideUnlessTheChoiceIsOneOrTwo)
{
    const struct {
        bool SignedIn;
        int Choice;
        int Width;
    } cases[] = {{true, 0, 100},  {true, 1, 150},  {true, 2, 200}, {true, 3, 100},
                 {true, -1, 100}, {true, -2, 100}, {false, 2, 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "choice " << c.Choice << " signed in " << c.SignedIn);
        EXPECT_EQ(TSaleScreenWareRules::ColumnWidth(c.SignedIn, c.Choice), c.Width);
    }
    EXPECT_EQ(TSaleScreenWareRules::MasterTextLeft(150), 330);
}

// A small screen narrows the columns so a folio keeps room beside them.
TEST(SaleScreenWaresRules, ColumnsNarrowBelow1366PixelsToTheLeastAt1024)
{
    // Between 1024 and 1366 pixels the part above 100 shrinks in proportion to the window. At 1195
    // the window is 171 of those 342 pixels above the minimum, so 150 becomes 100 + 50 * 171 / 342
    // = 125 and 200 becomes 150. At 1365 the 200 column gets 100 + 99.7, cut to 199. Below 1024
    // the width stays at 100, and a column already at 100 isn't narrowed.
    const struct {
        int Width;
        int Window;
        int Fitted;
    } cases[] = {{150, 1920, 150}, {150, 1366, 150}, {150, 1024, 100}, {150, 800, 100},
                 {150, 1195, 125}, {200, 1195, 150}, {100, 1024, 100}, {200, 1365, 199}};
    for (const auto& c : cases)
        EXPECT_EQ(TSaleScreenWareRules::FittedColumnWidth(c.Width, c.Window), c.Fitted)
            << c.Width << " in " << c.Window;
}

TEST(SaleScreenWaresRules, OnlyATabletSizesThePaymentColumnByItsOwnChoice)
{
    // The second flag decides which of the two choices counts: when it is off, choice 1 gives 150,
    // and when it is on, choice 2 gives 200. The fallback to 100 still applies to an unlisted
    // choice and to a missing login.
    EXPECT_EQ(TSaleScreenWareRules::PaymentColumnWidth(true, false, 1, 2), 150);
    EXPECT_EQ(TSaleScreenWareRules::PaymentColumnWidth(true, true, 1, 2), 200);
    EXPECT_EQ(TSaleScreenWareRules::PaymentColumnWidth(true, true, 1, 3), 100);
    EXPECT_EQ(TSaleScreenWareRules::PaymentColumnWidth(false, true, 1, 2), 100);
}

TEST(SaleScreenWaresRules, TheGroupChoiceFollowsTheSettingTheDepartmentAndTheLastGroup)
{
    // Group 0 stands for no group. An asked group gives way to the first one only when the
    // department changed and the setting is on; either condition alone keeps group 7. With nothing
    // asked, the setting picks the first group, which is 0 again when there are no buttons.
    const struct {
        const char* Name;
        int Asked;
        bool SameDepartment;
        bool SelectFirst;
        int First;
        int Chosen;
    } asked[] = {
        {"kept in the same department", 7, true, true, 3, 7},
        {"replaced by the first after a department change", 7, false, true, 3, 3},
        {"kept after a change without the setting", 7, false, false, 3, 7},
        {"none asked, first group by the setting", 0, true, true, 3, 3},
        {"none asked, no buttons", 0, true, true, 0, 0},
        {"none asked without the setting", 0, true, false, 3, 0},
    };
    for (const auto& c : asked) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(TSaleScreenWareRules::RequestedWareGroup(c.Asked, c.SameDepartment, c.SelectFirst, c.First),
                  c.Chosen);
    }
    // With the flag set the first group 3 wins over the last group 9; without it the last group is
    // taken as it is, even when that is 0.
    EXPECT_EQ(TSaleScreenWareRules::DefaultWareGroup(true, 3, 9), 3) << "the first group, whatever the last was";
    EXPECT_EQ(TSaleScreenWareRules::DefaultWareGroup(false, 3, 9), 9);
    EXPECT_EQ(TSaleScreenWareRules::DefaultWareGroup(false, 3, 0), 0) << "no last group selects none";
}

TEST(SaleScreenWaresRules, EachEnvironmentSetsItsSidePanels)
{
    // -1: left as it is.
    const struct {
        // The two table booking rows differ only in the terminal calendar flag, which switches on
        // both the calendar and the left panel.
        TChosenChildFormType Value;
        bool TerminalCalendar;
        int Payments, Action, Wares, Calendar, Left;
        bool Folio;
    } cases[] = {
        {ccftNone, false, 0, 0, 1, 0, 1, false},
        {ccftFolio, false, -1, -1, -1, 0, 1, true},
        {ccftCheckoutPayment, false, 1, -1, -1, -1, -1, false},
        {ccftTransactions, false, 0, 0, 0, 1, 1, false},
        {ccftBillPreview, false, 0, 0, -1, 0, 0, false},
        {ccftTableBooking, false, 0, 0, 0, 0, 0, false},
        {ccftTableBooking, true, 0, 0, 0, 1, 1, false},
        {ccftPreCharge, false, 0, 0, -1, -1, -1, false},
        {ccftNotDefined, false, -1, -1, -1, -1, -1, false},
        {ccftPrevious, false, -1, -1, -1, -1, -1, false},
        {ccftTurnoverDay, false, -1, -1, -1, -1, -1, false},
        {ccftSearch, false, 0, 0, 0, 1, 1, false},
    };
    // Folds the three states of an optional into one int, so a panel left alone (-1) can't pass
    // for one that is switched off (0).
    const auto value = [](const std::optional<bool>& AValue) { return AValue ? int(*AValue) : -1; };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "environment " << int(c.Value) << " terminal calendar "
                                        << c.TerminalCalendar);
        const TSaleScreenWareRules::TSidePanels panels = TSaleScreenWareRules::SidePanels(c.Value, c.TerminalCalendar);
        EXPECT_EQ(value(panels.Payments), c.Payments);
        EXPECT_EQ(value(panels.ActionPanel), c.Action);
        EXPECT_EQ(value(panels.WareColumns), c.Wares);
        EXPECT_EQ(value(panels.Calendar), c.Calendar);
        EXPECT_EQ(value(panels.Left), c.Left);
        // A plain bool with no "left as it is" state, so environments that change no panel still
        // report false here.
        EXPECT_EQ(panels.FolioEnvironment, c.Folio);
    }
}

TEST(SaleScreenWaresRules, TheLeftPanelShowsTheColumnsTheBigWareWindowAndTheWorkLeaveRoomFor)
{
    using R = TSaleScreenWareRules;
    // The states are filled by position and their five flags are all bools, so reordering the
    // fields would still compile but silently change what the rows test. Compare rows to see what
    // each flag does: the first two differ only in the second flag, and "no child" differs from
    // the kitchen window only in the fourth.
    const struct {
        const char* Name;
        R::TLeftState State;
        R::TLeftLayout Layout;
    } cases[] = {
        {"big ware list: groups only", {true, true, false, false, false, ccftNone}, R::llGroupsOnly},
        {"top list: both columns", {true, false, false, false, false, ccftNone}, R::llBothColumns},
        {"a plan over the sale: calendar only",
         {false, false, false, false, false, ccftTransactions},
         R::llCalendarOnly},
        {"a report keeps what is shown", {false, false, false, false, false, ccftTurnover}, R::llUnchanged},
        {"a folio: both columns", {false, false, true, false, false, ccftFolio}, R::llBothColumns},
        {"no child: both columns", {false, false, false, false, false, ccftNone}, R::llBothColumns},
        {"a kitchen window keeps what is shown", {false, false, false, true, false, ccftNone}, R::llUnchanged},
        {"both shown, table booking: calendar only",
         {false, false, true, false, true, ccftTableBooking},
         R::llCalendarOnly},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(R::LeftLayout(c.State), c.Layout);
    }
}

} // namespace vendrix
