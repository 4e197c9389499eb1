/*
 * Works out what the main window's bars show for a user and how high their parts are, without
 * touching a widget. UserBars feeds access rights, the user's chosen button sets and the feature
 * switches through a small builder, which collects the results under action and widget names. The
 * remaining rules are separate calculations: whether the layout must be redone, how the right
 * bar's groups share its height, and how large buttons fill a dock. Results come back as values
 * for the caller to apply.
 */
#include "shell/mainwindow/ButtonBarRules.h"

namespace vendrix {

namespace {

using V = TVendrix;

// Till functions that stand for themselves in the bars (area ppVendrix).
enum : int {
    // These numbers go unchanged to the access lookups, so they must agree with the numbering used
    // there. Functions 0 to 6 have no name here because the loops in UserBars use their index as
    // the function number.
    kFnExchange = 7,
    kFnSettlement = 8,
    kFnTurnover = 9,
    kFnBillNumber = 10,
    kFnTransactions = 11,
    kFnDebtor = 12,
    kFnBillBatch = 13,
    kFnBillReprint = 15,
    kFnBillCopy = 16,
    kFnPreBill = 17,
    kFnStatement = 18,
    kFnBill = 19,
    kFnCheckout = 20,
    kFnKitchen = 21,
    kFnPreCharge = 22,
    kFnAutoDeposit = 23,
    kFnNotCharged = 24,
    kFnGiftCertificate = 26,
    kFnBillCancel = 27,
    kFnDeleteTransaction = 28,
    kFnGiftCertificateReport = 29,
    kFnXZReport = 30,
    kFnDiscount = 33,
    kFnReportAutomation = 34,
    kFnAccountsReceivable = 35,
};

// Collects the results for one UserBars call. It holds only a reference to the input, which must
// therefore outlive the builder.
class TBarsBuilder {
public:
    explicit TBarsBuilder(const TUserBarsInput& AInput) : FInput(AInput) {}

    // A lookup that was not supplied counts as no access. Any level other than alNoAccess is
    // enough.
    bool Allowed(int AFunction) const { return FInput.Access && FInput.Access(AFunction) != alNoAccess; }
    bool CachedAllowed(int AFunction) const
    {
        // Asks the second lookup, which is independent of Access: one may be set while the other
        // is missing. Each button in UserBars has to stay with the lookup it uses.
        return FInput.CachedAccess && FInput.CachedAccess(AFunction) != alNoAccess;
    }

    // A visible action is enabled; one that hides keeps its enabling, except on the
    // top bar, where a hidden button is also disabled.
    void Show(const char* AName, bool AVisible, bool ATopBar = false)
    {
        // A name listed as unavailable is hidden whatever the rights and button sets say.
        AVisible = AVisible && !FInput.Unavailable.contains(QString::fromLatin1(AName));
        TActionBarState state;
        state.Visible = AVisible;
        // For a hidden action outside the top bar, Enabled is not assigned, so the state carries
        // no decision about it.
        if (AVisible || ATopBar)
            state.Enabled = AVisible;
        FBars.Actions.insert(QString::fromLatin1(AName), state);
    }
    // Goes into a collection of its own, beside the states recorded by Show, and says nothing
    // about visibility.
    void Enable(const char* AName, bool AEnabled) { FBars.Enabled.insert(QString::fromLatin1(AName), AEnabled); }
    void Widget(const char* AName, bool AVisible) { FBars.Widgets.insert(QString::fromLatin1(AName), AVisible); }
    TUserBars& Bars() { return FBars; }

private:
    const TUserBarsInput& FInput;
    TUserBars FBars;
};

} // namespace

// A button generally needs its place in the user's set, plus the right and the feature switch
// where it has them. The action names are plain strings and must match the names the caller looks
// up.
TUserBars TButtonBarRules::UserBars(const TUserBarsInput& AInput)
{
    TBarsBuilder b(AInput);
    const TUserBarsInput& in = AInput;

    // The top bar: the first seven buttons are the functions 0 to 6 in bar order.
    const char* const firstSeven[] = {"ActionSales",       "ActionInvoices", "ActionInvoice",  "ActionRooms",
                                      "ActionReservation", "ActionTables",   "ActionTableRoom"};
    // The index serves as name position, function number and offset from btbSales at once, so all
    // three must stay in the same order: i = 3 is ActionRooms, function 3 and btbSales + 3.
    for (int i = 0; i < 7; ++i)
        b.Show(firstSeven[i], b.Allowed(i) && in.TopBar.Contains(V::TTopBar(V::btbSales + i)), true);
    b.Show("ActionExchange", b.Allowed(kFnExchange) && in.TopBar.Contains(V::btbExchange) && in.ShowExchangeBtnInTopbar,
           true);
    b.Show("ActionPreCharge", b.Allowed(kFnPreCharge) && in.TopBar.Contains(V::btbPrecharge), true);
    b.Show("ActionKitchen", b.Allowed(kFnKitchen) && in.TopBar.Contains(V::btbKitchen), true);
    b.Show("ActionBill", b.CachedAllowed(kFnBill) && in.TopBar.Contains(V::btbBill), true);
    b.Show("ActionCheckout", b.CachedAllowed(kFnCheckout) && in.TopBar.Contains(V::btbCheckout), true);
    // Has no access function of its own; the set and the switch decide.
    b.Show("ActionTodo", in.TopBar.Contains(V::btbTodo) && in.ShowTodoBtnInTopbar, true);

    // The menus.
    b.Show("aliActionAutoDeposit", b.Allowed(kFnAutoDeposit));
    b.Show("aliActionNotCharged", b.Allowed(kFnNotCharged));
    b.Enable("aliActionNotCharged", in.NotPostedView);
    b.Show("aliActionGiftCertificate", b.Allowed(kFnGiftCertificate) && in.GiftCertificateEnable);
    // Worked out once because two actions must show the same.
    const bool receivable = b.Allowed(kFnAccountsReceivable) && in.EnableAccountsReceivable;
    b.Show("aliAccountsReceivable", receivable);
    b.Show("aAccountsReceivable", receivable);
    b.Show("aliReportAutomation", b.Allowed(kFnReportAutomation));
    b.Show("aliBillBatch", b.Allowed(kFnBillBatch));
    b.Show("aliGiftCertificate", b.Allowed(kFnGiftCertificateReport) && in.GiftCertificateEnable);
    b.Show("aliTurnoverPerHour", b.Allowed(kFnTurnover));
    b.Show("aliTurnoverPerDay", b.Allowed(kFnTurnover));
    b.Show("aliTurnoverPerTimeInterval", b.Allowed(kFnTurnover));
    b.Enable("aliTurnoverPerTimeInterval", in.TimeIntervalsAvailable);
    b.Show("aliTurnoverPerMonth", b.Allowed(kFnTurnover));
    // Depends on the master login alone, not on an access function.
    b.Bars().ServiceMenuVisible = in.MasterLogin;
    b.Enable("aliJournalReport", in.JournalAvailable);

    // The folio action bar; its caption also heads the sales button's group.
    const char* const folioBar[] = {"aliFolioCustomer", "aliFolioOpenRes", "aliEarlyPay",
                                    "aliFolioZoom",     "aliFolioNew",     "aliFolioSplit"};
    // The names must follow the order of TActionFolioBar and number ActionFolioBarCount, since the
    // index is cast to that type.
    for (int i = 0; i < V::ActionFolioBarCount; ++i)
        b.Show(folioBar[i], in.FolioBar.Contains(V::TActionFolioBar(i)));
    b.Widget("dxBarStaticFolio", !in.FolioBar.IsEmpty() || in.TopBar.Contains(V::btbSales));

    // The transaction bar.
    const auto& tb = in.TransactionBar;
    b.Show("aliFolioTransMarkWares", tb.Contains(V::atbMarkWares));
    b.Show("aliFolioTransMarkAll", tb.Contains(V::atbMarkAll));
    b.Show("aliFolioChargeHeat", in.HeatOrMeterSystem && tb.Contains(V::atbChargeHeat));
    b.Show("aliFolioChargeProduct", in.ProductPosting && tb.Contains(V::atbChargeProduct));
    b.Show("aliFolioChargePower", in.PowerCharge && tb.Contains(V::atbChargePower));
    b.Show("aliFolioCancelCards", in.CardTerminalSystem && tb.Contains(V::atbCancelCards));
    b.Show("aliFolioEnviromentFee", in.EnvironmentFeeWare && tb.Contains(V::atbEnviromentFee));
    b.Show("aliFolioChargeService", in.EnableServiceCharge && tb.Contains(V::atbServicecharge));
    b.Show("aliTransactionDelete",
           b.CachedAllowed(kFnDeleteTransaction) && in.ShowDeleteTransaction && tb.Contains(V::atbDeleteTrans));
    b.Show("aliFolioDiscount", b.CachedAllowed(kFnDiscount) && tb.Contains(V::atbDiscount));
    b.Show("aliFolioMultiply", tb.Contains(V::atbMultiply));
    b.Bars().MultiplyRaised = !in.OneClickPosting;
    b.Show("aliCreditCityTax", in.CityTaxEnable && tb.Contains(V::atbCreditCityTax));
    b.Show("aliMove2Room", tb.Contains(V::atbMove));
    // The caption follows the user's set, not the outcome of the lines above: a set holding only
    // atbChargeHeat keeps it even without a heat or meter system.
    b.Widget("dxBarStaticTransaction", !tb.IsEmpty());

    // The receipt bar.
    const auto& rb = in.ReceiptBar;
    b.Show("aliFolioNote", rb.Contains(V::arbNote));
    b.Show("aliInvoiceSpecified", rb.Contains(V::arbInvoiceSpec));
    b.Show("aliBillReprint", b.CachedAllowed(kFnBillReprint) && rb.Contains(V::arbReprint));
    b.Show("aliBillCopy", b.CachedAllowed(kFnBillCopy) && rb.Contains(V::arbBillCopy));
    b.Show("aliBillPre", b.CachedAllowed(kFnPreBill) && rb.Contains(V::arbPrebill));
    b.Show("aliStatement", b.CachedAllowed(kFnStatement) && rb.Contains(V::arbStatement));
    b.Show("aliBillCancel", b.CachedAllowed(kFnBillCancel) && rb.Contains(V::arbCancel));
    b.Show("aliFolioAddImage", in.AddImage && rb.Contains(V::arbAddImage));
    b.Widget("dxBarStaticReceipt", !rb.IsEmpty());

    // The right-hand report group. The bonus card panel follows the bonus button as
    // this user gets it (not as the previous user had it).
    const auto& rr = in.ReportBar;
    // Kept in a variable so that the button and the panel get the same answer within this call.
    const bool bonus = rr.Contains(V::brbBonusPoints) && in.BonusSystemEnabled;
    b.Show("aliBonusPoints", bonus);
    b.Widget("PanelBonusCard", bonus);
    b.Show("aliSettlement", b.Allowed(kFnSettlement) && rr.Contains(V::brbSettlement));
    b.Show("aliTurnover", b.Allowed(kFnTurnover) && rr.Contains(V::brbTurnover));
    b.Show("aliBillReport", b.Allowed(kFnBillNumber) && rr.Contains(V::brbBillNo));
    b.Show("aliTransactions", b.Allowed(kFnTransactions) && rr.Contains(V::brbTransactions));
    b.Show("aliInHouseSaldo", b.Allowed(kFnDebtor) && rr.Contains(V::brbDebtor));
    b.Show("aliFiscalPrinter", b.Allowed(kFnXZReport) && rr.Contains(V::brbXZReport) && in.FiscalPrinterSweden);
    b.Widget("pnlReportOwner", !rr.IsEmpty());

    // The other group.
    const auto& ro = in.OtherBar;
    b.Show("aliProject", ro.Contains(V::bobChangeProject) && in.ProjectSystemAdvancedEnabled);
    b.Show("aliKeyboard", ro.Contains(V::bobKeyboard) && in.OnScreenKeyboard);
    b.Show("aliEnter", ro.Contains(V::bobEnter));
    b.Show("aliCashbox", ro.Contains(V::bobCashbox) && in.FiscalPrinterSweden);
    b.Widget("pnlOtherOwner", !ro.IsEmpty());

    // The system group, in bar order.
    const char* const systemBar[] = {"aliRefresh", "aliPrint", "aliPreview",   "aliExcel",
                                     "aliFile",    "aliMail",  "aliCloseChild"};
    // Same pairing as the folio bar: the names must stay in the order of TRightSystemBar.
    for (int i = 0; i < V::RightSystemBarCount; ++i)
        b.Show(systemBar[i], in.SystemBar.Contains(V::TRightSystemBar(i)));
    b.Widget("pnlSystemOwner", !in.SystemBar.IsEmpty());

    // The other modules follow the functions 0 to 5.
    const char* const programs[] = {"aliProgramBooking",    "aliProgramVendrix",    "aliProgramMarketing",
                                    "aliProgramManagement", "aliProgramHotelSetup", "aliProgramReports"};
    // These are only enabled or disabled; their visibility is not decided here.
    for (int i = 0; i < 6; ++i)
        b.Enable(programs[i], b.Allowed(i));
    return b.Bars();
}

TButtonBarRules::TLayoutChange TButtonBarRules::LayoutChange(bool ASignedIn, int AUserId, int AStoredUserId,
                                                             const QRect& ABounds, const QRect& APreviousBounds)
{
    // A change of user wins over a change of size, so both at once report lcUserChange. While
    // nobody is signed in, a differing user id is ignored and only the bounds count.
    if (ASignedIn && AUserId != AStoredUserId)
        return lcUserChange;
    return ABounds == APreviousBounds ? lcNone : lcResize;
}

TButtonBarRules::TRightBarHeights TButtonBarRules::RightBarHeights(bool ATablet, int AReportButtons, int AOtherButtons,
                                                                   int ASystemButtons, int ABarHeight,
                                                                   int AHeaderHeight, int ASystemPanelHeight)
{
    TRightBarHeights heights;
    if (!ATablet) {
        // Multiplies before dividing to lose less to integer rounding. A bar of 700 with a system
        // panel of 150 gives 550 * 7 / 11 + 18 = 368. The other heights keep their defaults.
        heights.ReportOwnerHeight = (ABarHeight - ASystemPanelHeight) * 7 / 11 + 18;
        return heights;
    }
    // The report group always counts, even without buttons; the other two count only when they
    // have some.
    const int groups = 1 + (AOtherButtons > 0 ? 1 : 0) + (ASystemButtons > 0 ? 1 : 0);
    const int buttons = AReportButtons + AOtherButtons + ASystemButtons;
    heights.ReportOwnerHeight = AHeaderHeight;
    // Leaves the report group at its header height and avoids a division by zero.
    if (buttons < 1)
        return heights;
    // All groups share one button height. A bar of 700 with headers of 20 and 5, 3 and 4 buttons
    // leaves 640 / 12 = 53; the report group then takes 20 + 265 = 285 and the system group 20 +
    // 212 = 232.
    const int height = (ABarHeight - groups * AHeaderHeight) / buttons;
    heights.ButtonHeight = height;
    heights.ReportOwnerHeight = AHeaderHeight + AReportButtons * height;
    if (ASystemButtons > 0)
        heights.SystemOwnerHeight = AHeaderHeight + ASystemButtons * height;
    return heights;
}

int TButtonBarRules::LargeButtonCount(const QList<TActionPanelItem>& AItems)
{
    int count = 0;
    for (const TActionPanelItem& item : AItems)
        count += item.Visible && item.Large ? 1 : 0;
    return count;
}

// Shares the dock's height among the visible large buttons after taking off the small ones. Only
// large buttons appear in the result, so a caller must expect names to be missing.
QMap<QString, int> TButtonBarRules::LargeButtonHeights(const QList<TActionPanelItem>& AItems, int ADockHeight)
{
    const int count = LargeButtonCount(AItems);
    int others = 0;
    for (const TActionPanelItem& item : AItems)
        if (item.Visible && !item.Large)
            others += item.Height + 4;
    QMap<QString, int> heights;
    // With no visible large button there is nothing to divide by, so the hidden ones get the idle
    // height. Once at least one is visible, hidden ones are left out of the map.
    if (count == 0) {
        for (const TActionPanelItem& item : AItems)
            if (item.Large)
                heights.insert(item.Name, kLargeButtonIdleHeight);
        return heights;
    }
    // A bar too short for its buttons still gives each the idle height.
    const int space = std::max(ADockHeight - others - 8, count * kLargeButtonIdleHeight);
    // The division's remainder goes to the multiply button. A dock of 500 with one small button of
    // 30 leaves 500 - 34 - 8 = 458; if that exceeds four idle heights, four buttons get 114 each
    // and the multiply button 116.
    for (const TActionPanelItem& item : AItems)
        if (item.Large && item.Visible)
            heights.insert(item.Name,
                           space / count + (item.Name == QLatin1String(kMultiplyButton) ? space % count : 0));
    return heights;
}

} // namespace vendrix
