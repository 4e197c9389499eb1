// The decisions behind the main window's folio actions: the print buttons choose
// the next bill's print type and toggle back to the bill, the print bar follows
// printed bills, lines and the user's levels, the mark captions follow their Tags,
// the correction-only set toggles by menu Tag, a bill run goes again only once its
// payment state is there, the payment before a bill, and who checks out from where.

#include "shell/mainwindow/FolioActionRules.h"

#include <gtest/gtest.h>

namespace vendrix {

namespace {

using R = TFolioActionRules;

} // namespace

// The two functions are run as a loop, the way the buttons use them: PrintBar says which button is
// lowered, and NextPrintType takes that as its second argument. Reprint with false gives
// bptReprint, which lowers button 0; Reprint with true gives bptBill, which raises all four.
TEST(MainActionsRules, PressingAPrintButtonTwiceReturnsToTheBillAndRaisesAllFour)
{
    R::TPrintBarInput in;
    // Lines, printed bills and all rights are present, so only the print type can change the bar
    // in this test.
    in.PrintedBills = in.TransactionsPresent = true;
    in.Reprint = in.Copy = in.PreBill = in.Statement = alReadWrite;

    // Reprint pressed once: the reprint type, its button lowered, preview and print on.
    in.PrintType = R::NextPrintType(bptReprint, false);
    ASSERT_EQ(in.PrintType, bptReprint);
    R::TPrintBar bar = R::PrintBar(in);
    EXPECT_EQ(bar.Lowered, (std::array<bool, 4>{true, false, false, false}));
    EXPECT_TRUE(bar.PreviewAndPrintEnabled);

    // Pressed again while lowered: the ordinary bill, all four raised, preview and print off.
    in.PrintType = R::NextPrintType(bptReprint, bar.Lowered[0]);
    EXPECT_EQ(in.PrintType, bptBill);
    bar = R::PrintBar(in);
    // The value-initialised array holds four times false.
    EXPECT_EQ(bar.Lowered, (std::array<bool, 4>{}));
    EXPECT_FALSE(bar.PreviewAndPrintEnabled);

    // Another button while one is lowered chooses its own type.
    in.PrintType = bptCopy;
    // With the copy chosen, slot 2 is not lowered, so the press counts as a first press and
    // returns its own type. A lowered slot would have returned bptBill.
    EXPECT_EQ(R::NextPrintType(bptStatement, R::PrintBar(in).Lowered[2]), bptStatement);
    // The button's index is added to bptReprint, so the four print types must stay consecutive in
    // the enum and in the order of the buttons.
    for (int button = 0; button < 4; ++button)
        EXPECT_EQ(R::PrintTypeOfButton(button), TBillPrintType(bptReprint + button));
}

// Two conditions meet for each button. Reprint and Copy need printed bills, Statement and PreBill
// need lines, and each needs its own level above no access. The second row has lines but no
// printed bills, so with full rights it gives false, false, true, true.
TEST(MainActionsRules, ThePrintButtonsFollowPrintedBillsLinesAndLevels)
{
    struct Case {
        const char* Why;
        bool Printed, Lines;
        TAccessLevel Reprint, Copy, PreBill, Statement;
        // The expected columns do not follow the order of the levels above: here Statement comes
        // before PreBill. Keep this in mind when adding a row, since all of them are plain bools.
        bool ReprintOn, CopyOn, StatementOn, PreBillOn;
    };
    const TAccessLevel rw = alReadWrite, no = alNoAccess, ro = alReadOnly;
    const Case cases[] = {
        {"all allowed, printed bills and lines", true, true, rw, rw, rw, rw, true, true, true, true},
        {"no printed bills: no reprint or copy whatever the rights", false, true, rw, rw, rw, rw, false, false, true,
         true},
        {"no lines: no statement or pre-bill", true, false, rw, rw, rw, rw, true, true, false, false},
        {"read-only levels count as allowed", true, true, ro, ro, ro, ro, true, true, true, true},
        {"no access to each", true, true, no, no, no, no, false, false, false, false},
        {"copy only", true, true, no, rw, no, no, false, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Why);
        R::TPrintBarInput in;
        in.PrintedBills = c.Printed;
        in.TransactionsPresent = c.Lines;
        in.Reprint = c.Reprint;
        in.Copy = c.Copy;
        in.PreBill = c.PreBill;
        in.Statement = c.Statement;
        const R::TPrintBar bar = R::PrintBar(in);
        EXPECT_EQ(bar.ReprintEnabled, c.ReprintOn);
        EXPECT_EQ(bar.CopyEnabled, c.CopyOn);
        EXPECT_EQ(bar.StatementEnabled, c.StatementOn);
        EXPECT_EQ(bar.PreBillEnabled, c.PreBillOn);
    }
}

// The first argument is the Tag, 0 for marking and 1 for unmarking; the second adds the words
// about wares. The ampersand stands before the same letter in all four captions, so the shortcut
// key does not change with the Tag.
TEST(MainActionsRules, TheMarkCaptionsFollowTheirTags)
{
    EXPECT_EQ(R::MarkCaption(0, true), QStringLiteral("&Mark ware(s)"));
    EXPECT_EQ(R::MarkCaption(0, false), QStringLiteral("&Mark"));
    EXPECT_EQ(R::MarkCaption(1, true), QStringLiteral("Un&mark ware(s)"));
    EXPECT_EQ(R::MarkCaption(1, false), QStringLiteral("Un&mark"));
}

// A toggle touches only the type of its Tag and keeps the rest: {ftSales, ftTable} with Tag 1
// gives {ftTable}. A Tag without a type, here 4 and 0, returns the set as it came.
TEST(MainActionsRules, TheCorrectionOnlyMenuTogglesTheFolioTypeOfItsTag)
{
    struct Case {
        const char* Why;
        TFolioTypeSet Before;
        int Tag;
        TFolioTypeSet After;
    };
    const Case cases[] = {
        {"sales in", {}, 1, {ftSales}},
        {"sales out again", {ftSales, ftTable}, 1, {ftTable}},
        {"invoices", {}, 2, {ftInvoice}},
        {"reservations", {ftSales}, 3, {ftSales, ftRoom}},
        {"tables", {}, 5, {ftTable}},
        {"halls have no item", {}, 4, {}},
        {"nor has anything else", {ftSales}, 0, {ftSales}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Why);
        EXPECT_EQ(R::ToggleCorrectionOnly(c.Before, c.Tag), c.After);
    }
}

// Only the first row runs again. Each of the others differs from it in exactly one input, so a
// failing row points straight at the condition that broke.
TEST(MainActionsRules, ABillRunGoesAgainOnlyOnceItsPaymentStateIsThere)
{
    struct Case {
        const char* Why;
        TFolioAction Action, Ongoing;
        bool PaymentState;
        bool Again;
    };
    const Case cases[] = {
        {"a bill waiting with its payment made", faBill, faNone, true, true},
        {"a bill that stopped (reset to none)", faNone, faNone, true, false},
        {"no payment state yet: the update only enables", faBill, faNone, false, false},
        {"a payment still going on", faBill, faPayment, true, false},
        {"a bill still going on", faBill, faBill, true, false},
        {"a written bill waiting for its final step", faBill, faBillFinal, true, false},
        {"a check-out is the controller's", faCheckout, faNone, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Why);
        EXPECT_EQ(R::BillRunsAgain(c.Action, c.Ongoing, c.PaymentState), c.Again);
    }
}

// A bill that is being written or finished holds the check-out back whatever action is asked. A
// bill that is only asked does so while nothing is going on. The row with faPayment shows that a
// running payment does not count as a bill to wait for.
TEST(MainActionsRules, ACheckoutWaitsForABillThatIsAskedOrStillBeingFinished)
{
    struct Case {
        const char* Why;
        TFolioAction Action, Ongoing;
        bool Waits;
    };
    const Case cases[] = {
        {"no bill: the check-out goes on at once", faNone, faNone, false},
        {"a bill asked, not begun yet", faBill, faNone, true},
        {"a bill being written", faBill, faBill, true},
        {"a written bill waiting for its final step", faBill, faBillFinal, true},
        {"a check-out asked over a bill that is finishing", faCheckout, faBillFinal, true},
        {"a payment before the bill: refused, not kept", faBill, faPayment, false},
        {"a check-out already asked", faCheckout, faNone, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Why);
        EXPECT_EQ(R::CheckoutWaitsForTheBill(c.Action, c.Ongoing), c.Waits);
    }
}

// The stored balance decides first: in balance means nothing to pay, even if the window shows an
// amount. If it is out of balance, a window at 0 refuses and any other amount is paid. The number
// pad is left out only for a default payment, such as 3, with NumberPadPayment off.
TEST(MainActionsRules, WhatIsPaidBeforeABill)
{
    struct Case {
        const char* Why;
        bool StoreInBalance, WindowZero;
        int DefaultPayment;
        bool NumberPadPayment;
        R::TPaymentBeforeReceipt Step;
        bool NumberPad;
    };
    const Case cases[] = {
        {"in balance in the database: no payment", true, true, 0, true, R::pbrNothing, true},
        {"in balance even when the window shows an amount", true, false, 0, true, R::pbrNothing, true},
        {"an amount without default payment: the number pad", false, false, 0, false, R::pbrPay, true},
        {"a default payment with one-click override: no number pad", false, false, 3, false, R::pbrPay, false},
        {"a default payment without the override: the number pad", false, false, 3, true, R::pbrPay, true},
        {"the window shows 0 while the store does not balance: refused", false, true, 3, false, R::pbrRefuse, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Why);
        const R::TPaymentBefore before = R::PaymentBeforeReceipt(c.StoreInBalance, c.WindowZero, c.DefaultPayment,
                                                                 c.NumberPadPayment);
        EXPECT_EQ(before.Step, c.Step);
        // Only a payment uses the number pad, so the last column is not compared for the rows that
        // pay nothing or refuse.
        if (c.Step == R::pbrPay) {
            EXPECT_EQ(before.NumberPad, c.NumberPad);
        }
    }
}

// The window's kind picks the level that counts: the check-out level for a folio window, either
// batch level for a list, and none that helps for other windows. Somebody must also be signed in.
TEST(MainActionsRules, WhoChecksOutFromWhere)
{
    const TAccessLevel rw = alReadWrite, no = alNoAccess;
    // Counts over all rows how often CanCheckout calls the manager callback. The callback answers
    // true, so a false result cannot come from it.
    int asked = 0;
    const auto manager = [&] {
        ++asked;
        return true;
    };
    struct Case {
        const char* Why;
        R::TCheckoutWindow Window;
        bool SignedIn;
        TAccessLevel Checkout, Batch, Owner;
        bool Can;
    };
    const Case cases[] = {
        {"a folio window with the check-out level", R::cwFolio, true, rw, no, no, true},
        {"a folio window without it", R::cwFolio, true, no, rw, rw, false},
        {"nobody signed in", R::cwFolio, false, rw, rw, rw, false},
        {"no child window", R::cwNone, true, rw, rw, rw, false},
        {"a list with neither batch level", R::cwList, true, rw, no, no, false},
        {"a list with the batch level", R::cwList, true, no, rw, no, true},
        {"a list with the owner batch level", R::cwList, true, no, no, rw, true},
        {"any other window", R::cwOther, true, rw, rw, rw, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Why);
        EXPECT_EQ(R::CanCheckout(c.Window, c.SignedIn, c.Checkout, c.Batch, c.Owner, manager), c.Can);
    }
    // Of the three folio rows, one lacks the level and one has nobody signed in. Both must be
    // turned down before the manager is asked, which leaves a single call.
    EXPECT_EQ(asked, 1) << "only a folio window with the level asks its manager";
    EXPECT_FALSE(R::BatchDefaultsToYes(no));
    EXPECT_TRUE(R::BatchDefaultsToYes(alReadOnly));
}

} // namespace vendrix
