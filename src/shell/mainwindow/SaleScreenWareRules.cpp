/*
 * Computes column widths, ware group choices and panel layouts from plain values, holding no state
 * between calls. Widths come in two stages: a department's choice gives a nominal width, which can
 * then be narrowed to the window. Panel answers may be left open, by an empty optional or
 * llUnchanged, and that differs from an answer of false.
 */
#include "shell/mainwindow/SaleScreenWareRules.h"

#include <cmath>
#include <initializer_list>

namespace vendrix {

namespace {

bool OneOf(TChosenChildFormType AValue, std::initializer_list<TChosenChildFormType> AList)
{
    for (TChosenChildFormType member : AList)
        if (member == AValue)
            return true;
    return false;
}

} // namespace

int TSaleScreenWareRules::ColumnWidth(bool ASignedIn, int AChoice)
{
    if (!ASignedIn)
        return 100;
    const double factor = AChoice * 0.5 + 1;
    // Choice 1 gives 1.5 and so 150; choices 3 (2.5) and -1 (0.5) fall outside and get 100.
    if (factor < 1 || factor > 2)
        return 100;
    return int(std::trunc(factor * 100));
}

int TSaleScreenWareRules::FittedColumnWidth(int AWidth, int AWindowWidth)
{
    constexpr int least = 100;
    constexpr int small = 1024;
    constexpr int full = 1366;
    if (AWidth <= least || AWindowWidth >= full)
        return AWidth;
    if (AWindowWidth <= small)
        return least;
    // Multiplying before dividing matters in integers, as the window fraction alone would be 0.
    // Width 200 in a window of 1195 gives 100 + 100 * 171 / 342 = 150.
    return least + (AWidth - least) * (AWindowWidth - small) / (full - small);
}

int TSaleScreenWareRules::PaymentColumnWidth(bool ASignedIn, bool ATablet, int AWareChoice, int APaymentChoice)
{
    return ColumnWidth(ASignedIn, ATablet ? APaymentChoice : AWareChoice);
}

int TSaleScreenWareRules::DefaultWareGroup(bool ASelectFirst, int AFirstGroup, int ALastGroup)
{
    return ASelectFirst ? AFirstGroup : ALastGroup;
}

int TSaleScreenWareRules::RequestedWareGroup(int AGroup, bool ASameDepartment, bool ASelectFirst, int AFirstGroup)
{
    if (AGroup > 0 && ASameDepartment)
        return AGroup;
    // Asked for group 7 of another department with first group 3, the answer is 3, or 7 when
    // ASelectFirst is off.
    if (ASelectFirst && AFirstGroup > 0)
        return AFirstGroup;
    return AGroup;
}

TSaleScreenWareRules::TSidePanels TSaleScreenWareRules::SidePanels(TChosenChildFormType AValue, bool ATerminalCalendar)
{
    TSidePanels panels;
    // Each list names the kinds that leave its member empty. ccftNotDefined, ccftPrevious and
    // ccftTurnoverDay are in all of them, so they change no panel.
    if (!OneOf(AValue, {ccftFolio, ccftNotDefined, ccftPrevious, ccftTurnoverDay}))
        panels.Payments = AValue == ccftCheckoutPayment;
    if (AValue == ccftFolio)
        panels.FolioEnvironment = true;
    else if (!OneOf(AValue, {ccftNotDefined, ccftCheckoutPayment, ccftPrevious, ccftTurnoverDay}))
        panels.ActionPanel = false;
    if (!OneOf(AValue, {ccftFolio, ccftBillPreview, ccftNotDefined, ccftPreCharge, ccftCheckoutPayment, ccftPrevious,
                        ccftTurnoverDay}))
        panels.WareColumns = AValue == ccftNone;
    if (!OneOf(AValue, {ccftNotDefined, ccftPreCharge, ccftCheckoutPayment, ccftPrevious, ccftTurnoverDay})) {
        const bool calendar = OneOf(AValue,
                                    {ccftSettlement, ccftDebtor, ccftTurnover, ccftTransactions, ccftBillNo, ccftStock,
                                     ccftBonusSystem, ccftPlan, ccftOwnerBalance, ccftGiftCertificate,
                                     ccftCashBoxReport, ccftTurnoverHour, ccftFoliosWithDiff, ccftTeller,
                                     ccftJournalReport, ccftAccountReceivable, ccftBillSumReport, ccftSearch})
                              || (AValue == ccftTableBooking && ATerminalCalendar);
        panels.Calendar = calendar;
        // These two kinds show the left panel only together with the calendar; ccftBillPreview
        // therefore hides both.
        panels.Left = OneOf(AValue, {ccftBillPreview, ccftTableBooking}) ? calendar : true;
    }
    return panels;
}

TSaleScreenWareRules::TLeftLayout TSaleScreenWareRules::LeftLayout(const TLeftState& AState)
{
    if (AState.BigWareGridShown)
        return AState.BigWareListMode ? llGroupsOnly : llBothColumns;
    const bool otherWork = !OneOf(AState.Enviroment, {ccftNone, ccftFolio}) || AState.ActiveIsKitchen;
    // Columns already shown lead here even with an active folio, so ccftPlan still switches to the
    // calendar alone.
    if ((!AState.ActiveIsFolio && otherWork) || AState.BothColumnsShown) {
        if (OneOf(AState.Enviroment, {ccftTransactions, ccftPlan, ccftTableBooking}))
            return llCalendarOnly;
        return llUnchanged;
    }
    return llBothColumns;
}

} // namespace vendrix
