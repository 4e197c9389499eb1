// The main window's bars as worked out for a user: access levels, the chosen bar
// sets and hotel settings decide each action's visibility and enabling; a layout
// refresh tells a user change from a resize and from nothing; the right-hand bar's
// heights and the folio action bar's large buttons share the space they have.

#include "shell/mainwindow/ButtonBarRules.h"

#include <gtest/gtest.h>

#include <QSet>

namespace vendrix {

namespace {

using V = TVendrix;

// Everything chosen and allowed, every setting on: each case takes one thing away.
TUserBarsInput Everything(QSet<int> ANoAccess = {})
{
    // The rows start from this input, so a result that differs from the full state comes from the
    // row's own change or from a default left as it is here.
    TUserBarsInput in;
    // Function numbers in ANoAccess are refused and the rest get read-write: Everything({0})
    // answers alNoAccess for 0 and alReadWrite for 19. The set is captured by value because the
    // lambda is called after this function has returned.
    in.Access = [ANoAccess](int fn) { return ANoAccess.contains(fn) ? alNoAccess : alReadWrite; };
    // A second lookup with the same answers. A case that replaces only this one, as the bill and
    // reprint cases do, shows that the action follows the cached level while Access still allows
    // it.
    in.CachedAccess = in.Access;
    in.TopBar = V::Full<V::TTopBar>(V::TopBarCount);
    in.FolioBar = V::Full<V::TActionFolioBar>(V::ActionFolioBarCount);
    in.TransactionBar = V::Full<V::TActionTransactionBar>(V::ActionTransactionBarCount);
    in.ReceiptBar = V::Full<V::TActionReceiptBar>(V::ActionReceiptBarCount);
    in.ReportBar = V::Full<V::TRightReportBar>(V::RightReportBarCount);
    in.OtherBar = V::Full<V::TRightOtherBar>(V::RightOtherBarCount);
    in.SystemBar = V::Full<V::TRightSystemBar>(V::RightSystemBarCount);
    // A flag not named in these assignments keeps the default of TUserBarsInput. The heat and
    // product cases depend on that: they change nothing and still expect a hidden action.
    in.MasterLogin = in.JournalAvailable = in.ShowExchangeBtnInTopbar = in.ShowTodoBtnInTopbar = true;
    in.GiftCertificateEnable = in.EnableAccountsReceivable = in.PowerCharge = in.CardTerminalSystem = true;
    in.EnvironmentFeeWare = in.EnableServiceCharge = in.ShowDeleteTransaction = in.CityTaxEnable = true;
    in.AddImage = in.BonusSystemEnabled = in.FiscalPrinterSweden = in.ProjectSystemAdvancedEnabled = true;
    in.OnScreenKeyboard = in.NotPostedView = true;
    return in;
}

// The state of an action that is both visible and enabled. The second member is optional:
// std::nullopt means the rules leave the enabling alone, which is not the same as false.
TActionBarState Shown()
{
    return {true, true};
}

} // namespace

TEST(SaleScreenBars, EachActionFollowsItsFunctionItsBarMemberAndItsSetting)
{
    struct Case {
        const char* Why;
        // Receives the full input by reference. It may alter one field, or assign a new
        // Everything({n}) over the whole input to refuse function n in both lookups.
        std::function<void(TUserBarsInput&)> Change;
        const char* Action;
        // Compared as a whole, so {false, false} and {false, std::nullopt} are different results:
        // a top bar button is hidden and disabled, a menu action is only hidden.
        TActionBarState Expected;
    };
    // Rows with an empty change record what the full input gives. The to-do pair shows the use:
    // the same action is shown in one row and hidden in the other, with only its setting between
    // them.
    const Case cases[] = {
        {"everything allowed", [](TUserBarsInput&) {}, "ActionSales", Shown()},
        {"no sales function: no Sales button, and disabled with it",
         [](TUserBarsInput& in) { in = Everything({0}); },
         "ActionSales",
         {false, false}},
        {"the sales button not chosen",
         [](TUserBarsInput& in) { in.TopBar.Exclude(V::btbSales); },
         "ActionSales",
         {false, false}},
        {"the table/room entry is function 6",
         [](TUserBarsInput& in) { in = Everything({6}); },
         "ActionTableRoom",
         {false, false}},
        {"to-do chosen but not shown in the top bar",
         [](TUserBarsInput& in) { in.ShowTodoBtnInTopbar = false; },
         "ActionTodo",
         {false, false}},
        {"to-do chosen and shown", [](TUserBarsInput&) {}, "ActionTodo", Shown()},
        {"exchange needs its setting",
         [](TUserBarsInput& in) { in.ShowExchangeBtnInTopbar = false; },
         "ActionExchange",
         {false, false}},
        {"bill by the cached bill level",
         [](TUserBarsInput& in) { in.CachedAccess = Everything({19}).Access; },
         "ActionBill",
         {false, false}},
        {"a hidden menu action keeps its enabling",
         [](TUserBarsInput& in) { in = Everything({23}); },
         "aliActionAutoDeposit",
         {false, std::nullopt}},
        {"gift certificates need the setting",
         [](TUserBarsInput& in) { in.GiftCertificateEnable = false; },
         "aliActionGiftCertificate",
         {false, std::nullopt}},
        {"the reprint button by its cached level",
         [](TUserBarsInput& in) { in.CachedAccess = Everything({15}).Access; },
         "aliBillReprint",
         {false, std::nullopt}},
        {"delete needs the setting as well",
         [](TUserBarsInput& in) { in.ShowDeleteTransaction = false; },
         "aliTransactionDelete",
         {false, std::nullopt}},
        {"heat charging waits for a heat or meter system",
         [](TUserBarsInput&) {},
         "aliFolioChargeHeat",
         {false, std::nullopt}},
        {"product posting waits for its area", [](TUserBarsInput&) {}, "aliFolioChargeProduct", {false, std::nullopt}},
        {"the X/Z report needs the Swedish fiscal printer",
         [](TUserBarsInput& in) { in.FiscalPrinterSweden = false; },
         "aliFiscalPrinter",
         {false, std::nullopt}},
        {"the keyboard needs an on-screen keyboard",
         [](TUserBarsInput& in) { in.OnScreenKeyboard = false; },
         "aliKeyboard",
         {false, std::nullopt}},
        {"the system bar's e-mail member",
         [](TUserBarsInput& in) { in.SystemBar.Exclude(V::bsbEmail); },
         "aliMail",
         {false, std::nullopt}},
        {"the system bar's close member", [](TUserBarsInput&) {}, "aliCloseChild", Shown()},
        {"a button whose window is not there stays hidden",
         [](TUserBarsInput& in) { in.Unavailable.insert(QStringLiteral("ActionKitchen")); },
         "ActionKitchen",
         {false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Why);
        // Built anew for each row, so that one row's change can't reach the next.
        TUserBarsInput in = Everything();
        c.Change(in);
        const TUserBars bars = TButtonBarRules::UserBars(in);
        // value() returns a default state for a name that is not in the map, so a renamed or
        // dropped action has to be caught here. A failure ends the whole test, and the rows after
        // it do not run.
        ASSERT_TRUE(bars.Actions.contains(QString::fromLatin1(c.Action)));
        EXPECT_EQ(bars.Actions.value(QString::fromLatin1(c.Action)), c.Expected);
    }
}

TEST(SaleScreenBars, WithoutTheSalesFunctionTheBookingModuleCannotBeStarted)
{
    // Function 0 is the sales function, as in the table above. With 0 and 4 both refused, two of
    // the four program entries are disabled; the other two must stay enabled, so the refusal does
    // not spread to the whole menu.
    const TUserBars bars = TButtonBarRules::UserBars(Everything({0, 4}));
    // The fallback given to value() is the opposite of what is expected, here and in the next
    // three lines, so a missing entry fails instead of passing by chance.
    EXPECT_FALSE(bars.Enabled.value(QStringLiteral("aliProgramBooking"), true));
    EXPECT_TRUE(bars.Enabled.value(QStringLiteral("aliProgramVendrix"), false));
    EXPECT_FALSE(bars.Enabled.value(QStringLiteral("aliProgramHotelSetup"), true));
    EXPECT_TRUE(bars.Enabled.value(QStringLiteral("aliProgramReports"), false));
}

TEST(SaleScreenBars, NotChargedIsEnabledOnlyWhereTheViewOfLinesNotPostedOpens)
{
    for (const bool view : {false, true}) {
        SCOPED_TRACE(view ? "the view opens" : "no view of lines not posted");
        TUserBarsInput in = Everything();
        in.NotPostedView = view;
        const TUserBars bars = TButtonBarRules::UserBars(in);
        // Visibility comes from Actions and does not depend on the view; the enabling is read from
        // the separate Enabled map.
        EXPECT_TRUE(bars.Actions.value(QStringLiteral("aliActionNotCharged")).Visible);
        // When view is false, a missing entry would also read as false, so its presence is checked
        // first.
        ASSERT_TRUE(bars.Enabled.contains(QStringLiteral("aliActionNotCharged")));
        EXPECT_EQ(bars.Enabled.value(QStringLiteral("aliActionNotCharged")), view);
    }
}

TEST(SaleScreenBars, AGroupShowsExactlyWhenItsSetIsNotEmpty)
{
    struct Case {
        const char* Why;
        std::function<void(TUserBarsInput&)> Change;
        const char* Widget;
        bool Visible;
    };
    // Emptying a set hides its group, and the report row with a single member shows that one is
    // enough to bring the group back.
    const Case cases[] = {
        {"an empty report set hides the report group", [](TUserBarsInput& in) { in.ReportBar = {}; }, "pnlReportOwner",
         false},
        {"the report group with one member", [](TUserBarsInput& in) { in.ReportBar = {V::brbDebtor}; },
         "pnlReportOwner", true},
        {"an empty other set", [](TUserBarsInput& in) { in.OtherBar = {}; }, "pnlOtherOwner", false},
        {"an empty system set", [](TUserBarsInput& in) { in.SystemBar = {}; }, "pnlSystemOwner", false},
        {"the folio caption also heads the sales button", [](TUserBarsInput& in) { in.FolioBar = {}; },
         "dxBarStaticFolio", true},
        {"no folio member and no sales button",
         [](TUserBarsInput& in) {
             // Both changes are needed: the caption stays as long as either a folio member or the
             // sales button is left, as the row before this one shows.
             in.FolioBar = {};
             in.TopBar.Exclude(V::btbSales);
         },
         "dxBarStaticFolio", false},
        {"an empty transaction set", [](TUserBarsInput& in) { in.TransactionBar = {}; }, "dxBarStaticTransaction",
         false},
        {"an empty receipt set", [](TUserBarsInput& in) { in.ReceiptBar = {}; }, "dxBarStaticReceipt", false},
        {"the bonus card panel follows this user's bonus button",
         [](TUserBarsInput& in) { in.ReportBar.Exclude(V::brbBonusPoints); }, "PanelBonusCard", false},
        {"the bonus card panel with the bonus system", [](TUserBarsInput&) {}, "PanelBonusCard", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Why);
        TUserBarsInput in = Everything();
        c.Change(in);
        const TUserBars bars = TButtonBarRules::UserBars(in);
        // Seven of the ten rows expect false, which value() would also return for a widget missing
        // from the map.
        ASSERT_TRUE(bars.Widgets.contains(QString::fromLatin1(c.Widget)));
        EXPECT_EQ(bars.Widgets.value(QString::fromLatin1(c.Widget)), c.Visible);
    }
    // The multiply and service menu results are plain members of the bars, not map entries, so
    // they are checked outside the table. Everything() leaves OneClickPosting at its default, and
    // the raised button two lines on depends on that.
    TUserBarsInput oneClick = Everything();
    oneClick.OneClickPosting = true;
    EXPECT_FALSE(TButtonBarRules::UserBars(oneClick).MultiplyRaised);
    EXPECT_TRUE(TButtonBarRules::UserBars(Everything()).MultiplyRaised);
    TUserBarsInput clerk = Everything();
    clerk.MasterLogin = false;
    EXPECT_FALSE(TButtonBarRules::UserBars(clerk).ServiceMenuVisible);
}

TEST(SaleScreenBars, ALayoutRefreshTellsAUserChangeFromAResizeAndFromNothing)
{
    // Serves both as the stored bounds handed to LayoutChange and as the current bounds of the
    // rows that do not resize.
    const QRect was(0, 0, 1024, 768);
    struct Case {
        const char* Why;
        // When this is false the user numbers are not compared: the last row has user 0 against a
        // stored 7 and still gives lcNone.
        bool SignedIn;
        int User;
        int Stored;
        QRect Bounds;
        TButtonBarRules::TLayoutChange Expected;
    };
    // The fourth row changes both user and bounds and expects lcUserChange, so the user has to be
    // tested before the bounds.
    const Case cases[] = {
        {"same bounds, same user", true, 7, 7, was, TButtonBarRules::lcNone},
        {"new bounds, same user", true, 7, 7, QRect(0, 0, 1280, 800), TButtonBarRules::lcResize},
        {"another user, same bounds", true, 8, 7, was, TButtonBarRules::lcUserChange},
        {"another user wins over a resize", true, 8, 7, QRect(0, 0, 1280, 800), TButtonBarRules::lcUserChange},
        {"nobody signed in is no user change", false, 0, 7, was, TButtonBarRules::lcNone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Why);
        // Current value first, stored value second, for the user and for the bounds. Each pair has
        // a single type, so swapped arguments would still compile.
        EXPECT_EQ(TButtonBarRules::LayoutChange(c.SignedIn, c.User, c.Stored, c.Bounds, was), c.Expected);
    }
}

TEST(SaleScreenBars, TheRightBarSharesItsHeightAmongItsButtonsOnATablet)
{
    struct Case {
        const char* Why;
        bool Tablet;
        // Numbers of buttons in the three groups. The report header is taken off the height even
        // with no report buttons, while the other two headers count only for groups that have
        // buttons: 3, 0, 0 loses 20, but 0, 2, 2 loses 60.
        int Reports, Others, System;
        // Empty off a tablet, and on a tablet with no buttons at all, where there is nothing to
        // divide the height by.
        std::optional<int> Button;
        // Integer arithmetic throughout. Off a tablet 440 * 7 / 11 + 18 gives 298. With 7, 4 and 7
        // buttons on a tablet, 640 / 18 gives 35 a button, so the report group is 20 + 7 * 35 =
        // 265 high and 10 pixels remain unused.
        int ReportOwner;
        std::optional<int> SystemOwner;
    };
    // A bar of 700 with headers of 20 and a system panel of 260.
    const Case cases[] = {
        {"off a tablet: seven elevenths of what the system group leaves", false, 7, 4, 7, std::nullopt,
         (700 - 260) * 7 / 11 + 18, std::nullopt},
        {"a tablet with all three groups", true, 7, 4, 7, (700 - 3 * 20) / 18, 20 + 7 * ((700 - 60) / 18),
         20 + 7 * ((700 - 60) / 18)},
        {"a tablet with reports only", true, 3, 0, 0, (700 - 20) / 3, 20 + 3 * ((700 - 20) / 3), std::nullopt},
        {"a tablet without report buttons keeps only the header", true, 0, 2, 2, (700 - 60) / 4, 20,
         20 + 2 * ((700 - 60) / 4)},
        {"a tablet without any button", true, 0, 0, 0, std::nullopt, 20, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Why);
        const auto h = TButtonBarRules::RightBarHeights(c.Tablet, c.Reports, c.Others, c.System, 700, 20, 260);
        // An optional without a value is not equal to one holding 0, so "no height given" and
        // "height 0" can't be confused here.
        EXPECT_EQ(h.ButtonHeight, c.Button);
        EXPECT_EQ(h.ReportOwnerHeight, c.ReportOwner);
        EXPECT_EQ(h.SystemOwnerHeight, c.SystemOwner);
    }
}

TEST(SaleScreenBars, TheFolioActionBarsLargeButtonsShareTheDockAndMultiplyTakesTheRest)
{
    using Item = TButtonBarRules::TActionPanelItem;
    // Each item holds its name, whether it is visible, whether it is large, and its height. The
    // caption is visible but not large, so it only takes room from the dock; Split is large but
    // hidden, so it takes no share.
    const QList<Item> items = {
        {QStringLiteral("dxBarStaticFolio"), true, false, 16},
        {QStringLiteral("dxBarLargeButtonNewFolio"), true, true, 40},
        {QStringLiteral("dxBarLargeButtonMultiply"), true, true, 40},
        {QStringLiteral("dxBarLargeButtonZoom"), true, true, 40},
        {QStringLiteral("dxBarLargeButtonSplit"), false, true, 40},
    };
    // New folio, Multiply and Zoom: the caption is not large and Split is not visible.
    EXPECT_EQ(TButtonBarRules::LargeButtonCount(items), 3);
    // 400 less the caption (16 + 4) less 8 leaves 372 for three buttons.
    const QMap<QString, int> heights = TButtonBarRules::LargeButtonHeights(items, 400);
    EXPECT_EQ(heights.value(QStringLiteral("dxBarLargeButtonNewFolio")), 124);
    EXPECT_EQ(heights.value(QStringLiteral("dxBarLargeButtonZoom")), 124);
    EXPECT_EQ(heights.value(QStringLiteral("dxBarLargeButtonMultiply")), 124);
    EXPECT_FALSE(heights.contains(QStringLiteral("dxBarLargeButtonSplit"))) << "a hidden button keeps its height";
    // One pixel more leaves 373. The other buttons get 373 / 3 = 124, and Multiply gets 373 - 2 *
    // 124 = 125, so the division leaves no gap.
    const QMap<QString, int> uneven = TButtonBarRules::LargeButtonHeights(items, 401);
    EXPECT_EQ(uneven.value(QStringLiteral("dxBarLargeButtonZoom")), 124);
    EXPECT_EQ(uneven.value(QStringLiteral("dxBarLargeButtonMultiply")), 125);

    QList<Item> hidden = items;
    // The caption is not large and stays visible, so the result below depends on the large buttons
    // alone.
    for (Item& item : hidden)
        if (item.Large)
            item.Visible = false;
    const QMap<QString, int> idle = TButtonBarRules::LargeButtonHeights(hidden, 400);
    // With no large button shown, the four large ones are all listed, Split included, although it
    // was left out while others were visible. The caption never gets an entry.
    ASSERT_EQ(idle.size(), 4);
    for (int height : idle)
        EXPECT_EQ(height, TButtonBarRules::kLargeButtonIdleHeight) << "no large button shown: all are 15 high";
    // A dock too short for its buttons still gives each one the idle height.
    EXPECT_EQ(TButtonBarRules::LargeButtonHeights(items, 10).value(QStringLiteral("dxBarLargeButtonZoom")),
              TButtonBarRules::kLargeButtonIdleHeight);
}

} // namespace vendrix
