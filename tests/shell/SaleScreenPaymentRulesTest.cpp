// The sale screen's payment rules on plain inputs: which wares get a payment
// button in which view, when a payment opens the number pad, when a disabled
// button is refused for the fiscal unit, what follows a posted payment and the
// cash desk step.

#include "shell/mainwindow/SaleScreenPaymentRules.h"

#include <gtest/gtest.h>

namespace vendrix {

namespace {

using TRules = TSaleScreenPaymentRules;

// Lets the case tables below hold plain ints: an amount written as 5 becomes a TCurrency of 5
// whole units.
TCurrency Amount(int AValue)
{
    return TCurrency::FromInt(AValue);
}

} // namespace

// The filter text and the predicate state the same rule in two forms, one for the ware query and
// one in code, so each row checks both. The text is compared character by character; a changed
// blank fails as surely as a changed condition.
TEST(SaleScreenPayments, TheFilterShowsCurrenciesOnlyInTheirViewAndTipsOnlyWhenTheSettingAsks)
{
    struct Case {
        const char* Name;
        bool Currencies, Tips;
        const char* Filter;
        TSetOfPaymentTypes Shown;
    } cases[] = {
        {"payments without tips", false, false, "Payment <> 6 and Payment <> 9",
         TSetOfPaymentTypes{ptCash, ptCreditCard, ptTransfer, ptChargeCard}},
        {"payments with tips", false, true, "Payment <> 6",
         TSetOfPaymentTypes{ptCash, ptCreditCard, ptTransfer, ptTips}},
        {"currencies, tips setting off", true, false, "Payment = 6", TSetOfPaymentTypes{ptCurrency}},
        {"currencies, tips setting on", true, true, "Payment = 6", TSetOfPaymentTypes{ptCurrency}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(TRules::PaymentFilterText(c.Currencies, c.Tips), QString::fromLatin1(c.Filter));
        // This check runs one way: a type in Shown must be shown, but a type left out of it is not
        // claimed to be hidden. The row with tips leaves out ptChargeCard, for instance, and
        // nothing here fails whichever way the rule answers for it.
        for (TPaymentType payment : {ptCash, ptCreditCard, ptTransfer, ptCurrency, ptTips, ptChargeCard}) {
            if (c.Shown.Contains(payment)) {
                EXPECT_TRUE(TRules::PaymentShown(payment, c.Currencies, c.Tips)) << payment;
            }
        }
        // Tips, currency and cash are checked both ways. In the currency view tips stay hidden
        // even with the setting on, since that row's set holds ptCurrency alone, and cash and
        // currency never share a view.
        EXPECT_EQ(TRules::PaymentShown(ptTips, c.Currencies, c.Tips), c.Shown.Contains(ptTips));
        EXPECT_EQ(TRules::PaymentShown(ptCurrency, c.Currencies, c.Tips), c.Currencies);
        EXPECT_EQ(TRules::PaymentShown(ptCash, c.Currencies, c.Tips), !c.Currencies);
    }
}

// The ware's type outranks the stored payment for transfers only. An ordinary ware keeps its row's
// value, and ptNotDefined is passed through rather than replaced by some default.
TEST(SaleScreenPayments, ATransferWarePaysAsATransferWhateverItsRowHolds)
{
    for (TPaymentType stored : {ptNotDefined, ptCash, ptTransfer, ptCurrency})
        EXPECT_EQ(TRules::LoadedPayment(wtTransfer, stored), ptTransfer) << stored;
    EXPECT_EQ(TRules::LoadedPayment(wtWare, ptCash), ptCash);
    EXPECT_EQ(TRules::LoadedPayment(wtWare, ptNotDefined), ptNotDefined);
}

// The pad is skipped in a single combination, override on and balance not zero, because then the
// open balance itself can serve as the amount. With a balance of 0 there is no amount to take
// over, so it has to be typed.
TEST(SaleScreenPayments, TheOneClickOverrideSkipsTheNumberPadOnlyWhileSomethingIsLeftToPay)
{
    struct Case {
        const char* Name;
        bool Override, BalanceZero, Pad;
    } cases[] = {{"no override, balance", false, false, true},
                 {"no override, balance 0", false, true, true},
                 {"override, balance: paid at once", true, false, false},
                 {"override, balance 0: the amount is typed", true, true, true}};
    for (const Case& c : cases)
        EXPECT_EQ(TRules::NumberPadShown(c.Override, c.BalanceZero), c.Pad) << c.Name;
}

// A refusal needs the update check to be possible, the ware to be in the list and an answer that
// concerns the payment. ynNo refuses cash and card, ynUndefined refuses cash alone and ynYes
// refuses nothing; a transfer passes even under ynNo.
TEST(SaleScreenPayments, ADisabledButtonIsRefusedForTheFiscalUnitOnlyForTheFiscalPaymentsOfItsCase)
{
    struct Case {
        const char* Name;
        bool Possible;
        // Three-valued on purpose: as the case names tell, ynNo means no valid cash box,
        // ynUndefined a box without a drawer and ynYes both ready. Folding ynUndefined into ynNo
        // would refuse cards that need no drawer.
        TYesNo Answer;
        bool InList;
        TPaymentType Payment;
        bool Refused;
    } cases[] = {{"no valid cash box: cash", true, ynNo, true, ptCash, true},
                 {"no valid cash box: card", true, ynNo, true, ptCreditCard, true},
                 {"no valid cash box: transfer", true, ynNo, true, ptTransfer, false},
                 {"without drawer: cash", true, ynUndefined, true, ptCash, true},
                 {"without drawer: card", true, ynUndefined, true, ptCreditCard, false},
                 {"box and drawer ready", true, ynYes, true, ptCash, false},
                 {"no update check", false, ynNo, true, ptCash, false},
                 {"ware not in the list", true, ynNo, false, ptCash, false}};
    for (const Case& c : cases)
        EXPECT_EQ(TRules::FcuRequired(c.Possible, c.Answer, c.InList, c.Payment), c.Refused) << c.Name;
}

TEST(SaleScreenPayments, APostedPaymentBillsAndChecksOutByItsKindChangeAndBalance)
{
    using TStep = TRules::TAfterPaymentStep;
    // Builds an expected step from four flags in the order switch, bill, check-out, reset. All
    // four are bools, so two swapped arguments still compile and merely expect the wrong thing.
    const auto step = [](bool ASwitch, bool ABill, bool ACheckout, bool AReset) {
        TStep s;
        s.SwitchPaymentPanels = ASwitch;
        s.RunBill = ABill;
        s.RunCheckout = ACheckout;
        s.ResetPendingAction = AReset;
        return s;
    };
    struct Case {
        const char* Name;
        bool Posted;
        TPaymentType Payment;
        int Change;
        // When false, the Balance beside it carries no meaning. The row with a fiscal unit and a
        // balance not found holds 0 there and still expects no bill, so an unknown balance must
        // not pass for a settled one.
        bool Found;
        int Balance;
        // Changes what calls for the bill after cash. With change 0 and balance 0 the bill runs if
        // a unit exists and does not if there is none; without a unit it is the change, such as 5,
        // that brings the bill.
        bool Fcu;
        TFolioType Folio;
        // Whether the ware checks out this kind of folio by itself. It still waits for the
        // balance: a card on a room folio gives bill and check-out at 0, but nothing at 10.
        bool AutoType;
        // The action waiting on the folio before the payment. A payment that was not posted drops
        // a waiting bill or check-out but leaves faClose alone; a posted one without change and
        // unit drops the bill and keeps the check-out.
        TFolioAction Pending;
        TStep Expected;
    } cases[] = {
        {"a currency leaves bill and check-out to the user", true, ptCurrency, 5, true, 0, false, ftSales, true, faNone,
         step(true, false, false, false)},
        {"cash with change, no unit: bill, and the sales folio at 0 checks out", true, ptCash, 5, true, 0, false,
         ftSales, false, faNone, step(false, true, true, false)},
        {"cash with change, no unit, room folio: bill only", true, ptCash, 5, true, 0, false, ftRoom, false, faNone,
         step(false, true, false, false)},
        {"cash with change at a table folio left open", true, ptCash, 5, true, 20, false, ftTable, false, faNone,
         step(false, true, false, false)},
        {"a charge card at 0: bill, never its own check-out", true, ptChargeCard, 0, true, 0, false, ftSales, false,
         faNone, step(false, true, false, false)},
        {"a charge card with something left: nothing", true, ptChargeCard, 0, true, 30, false, ftSales, false, faNone,
         step(false, false, false, false)},
        {"cash at 0 with a fiscal unit: bill", true, ptCash, 0, true, 0, true, ftSales, false, faNone,
         step(false, true, false, false)},
        {"cash with change and a fiscal unit at 0: bill", true, ptCash, 5, true, 0, true, ftSales, false, faNone,
         step(false, true, false, false)},
        {"cash with a fiscal unit, balance not found: nothing", true, ptCash, 0, false, 0, true, ftSales, false, faBill,
         step(false, false, false, false)},
        {"cash without change and unit: a waiting bill is dropped", true, ptCash, 0, true, 0, false, ftSales, false,
         faBill, step(false, false, false, true)},
        {"cash without change and unit: a waiting check-out stays", true, ptCash, 0, true, 0, false, ftSales, false,
         faCheckout, step(false, false, false, false)},
        {"the ware checks this folio kind out at 0", true, ptCreditCard, 0, true, 0, true, ftRoom, true, faNone,
         step(false, true, true, false)},
        {"the ware's automatic check-out waits for 0", true, ptCreditCard, 0, true, 10, true, ftRoom, true, faNone,
         step(false, false, false, false)},
        {"not posted: a waiting check-out is dropped", false, ptCash, 0, true, 0, false, ftSales, false, faCheckout,
         step(false, false, false, true)},
        {"not posted: a waiting bill is dropped", false, ptCash, 0, true, 0, false, ftSales, false, faBill,
         step(false, false, false, true)},
        {"not posted: another action stays", false, ptCash, 0, true, 0, false, ftSales, false, faClose,
         step(false, false, false, false)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TRules::TAfterPayment paid;
        paid.Posted = c.Posted;
        paid.PaymentType = c.Payment;
        paid.Change = Amount(c.Change);
        paid.BalanceFound = c.Found;
        paid.Balance = Amount(c.Balance);
        paid.FiscalUnitExists = c.Fcu;
        paid.FolioType = c.Folio;
        paid.AutoCheckoutFolioType = c.AutoType;
        paid.PendingAction = c.Pending;
        const TStep got = TRules::AfterPayment(paid);
        // Comparing flag by flag makes a failure name the step that differs, next to the case name
        // from the trace.
        EXPECT_EQ(got.SwitchPaymentPanels, c.Expected.SwitchPaymentPanels);
        EXPECT_EQ(got.RunBill, c.Expected.RunBill);
        EXPECT_EQ(got.RunCheckout, c.Expected.RunCheckout);
        EXPECT_EQ(got.ResetPendingAction, c.Expected.ResetPendingAction);
    }
}

TEST(SaleScreenPayments, TheCashDeskStepFollowsTheAskTheLoginsBoxAndTheBoxesOffered)
{
    struct Case {
        const char* Name;
        bool Ask, HasBox;
        // The number of boxes offered. Without a box of the login's own, 0 leads to the system
        // box, 1 to that single box and 2 to the choice. Asking opens the choice even for 1 box,
        // but with 0 rows there is nothing to choose and the login keeps its box.
        int Rows;
        TRules::TCashDeskStep Step;
        // Whether the petty cash question is put (else its default answers).
        bool ListOpen, ListCash, Asked;
    } cases[] = {
        {"asked with one box: the choice", true, true, 1, TRules::cdsChoose, true, true, true},
        {"no box, two offered: the choice", false, false, 2, TRules::cdsChoose, true, false, false},
        {"no box, one offered", false, false, 1, TRules::cdsSingle, true, true, true},
        {"no box, none offered: the system box", false, false, 0, TRules::cdsSystem, false, false, true},
        {"a box and not asked: kept", false, true, 3, TRules::cdsKeep, true, true, true},
        {"asked, nothing offered, a box: kept", true, true, 0, TRules::cdsKeep, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(TRules::CashDeskStep(c.Ask, c.HasBox, c.Rows), c.Step);
        // Independent of the step above; the rows merely carry both checks. ListCash counts while
        // the list is open: open with false suppresses the question, closed with false still puts
        // it.
        EXPECT_EQ(TRules::AskCashChange(c.ListOpen, c.ListCash), c.Asked);
    }
}

} // namespace vendrix
