// The main window's idle-time rules alone: sign-off, requests of other modules,
// the environment of a child window, the payment buttons of a list window, the
// recovery list and the economy-in-balance figures.

#include "shell/mainwindow/ActionUpdateRules.h"

#include <gtest/gtest.h>

namespace vendrix {

using R = TActionUpdateRules;

// The time-out switches the rule on only when it is above zero, and the idle seconds then have to
// reach it, not pass it. With 300 the answer changes between 299 and 300; with 0 or -5 even 100000
// idle seconds sign nobody off. The row with 1 and 0 keeps a till that was just used signed in
// under the shortest time-out.
TEST(MainActionsUpdateRules, SignOffIsDueOnlyWithATimeOutReachedByTheIdleSeconds)
{
    struct Case {
        int TimeOut;
        quint32 Idle;
        bool Due;
    };
    const Case cases[] = {
        {300, 299, false},   {300, 300, true}, {300, 100000, true}, {0, 100000, false},
        {-5, 100000, false}, {1, 0, false},    {1, 1, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(R::IsAutoSignOffDue(c.TimeOut, c.Idle), c.Due) << c.TimeOut << " after " << c.Idle;
}

// Without a record there is nothing to do, even for a signed-in user, and a record without a
// signed-in user asks for one. The cash box matters only for a fiscal unit: there -1 keeps the
// record waiting unless Success is set, while box 0 already counts as a box and lets the record be
// taken.
TEST(MainActionsUpdateRules, ARequestWaitsForASignInAndForTheFiscalUnitsCashBox)
{
    struct Case {
        bool Record, SignedIn, Fiscal;
        int CashBox;
        bool Success;
        R::TComDecision Decision;
    };
    const Case cases[] = {
        {false, true, false, 1, false, R::cdNothing}, {true, false, false, 1, false, R::cdAskSignIn},
        {true, true, false, -1, false, R::cdTake},    {true, true, true, -1, false, R::cdKeep},
        {true, true, true, -1, true, R::cdTake},      {true, true, true, 0, false, R::cdTake},
        {true, true, true, 3, false, R::cdTake},
    };
    for (const Case& c : cases)
        EXPECT_EQ(R::ComDecision(c.Record, c.SignedIn, c.Fiscal, c.CashBox, c.Success), c.Decision)
            << c.Record << c.SignedIn << c.Fiscal << " box " << c.CashBox << " success " << c.Success;
}

TEST(MainActionsUpdateRules, AChildWindowsClassGivesItsEnvironmentAndMaximiseOnce)
{
    // The window's own class stands first and its bases follow. The first name the table knows
    // decides, so TMyInvoiceList, which it does not know, falls through to TInvoiceViewForm and
    // gets ccftTransactions.
    struct Case {
        QStringList Chain;
        TChosenChildFormType Current;
        bool Changed;
        TChosenChildFormType Expected;
        // This does not follow Changed: the third row already stands in ccftTransactions and
        // changes nothing, yet still asks to be maximised, while the search and debtor rows change
        // the environment without asking for it.
        bool Maximize;
    };
    // The second row is the exception to a plain lookup: an invoice view opened in
    // ccftCheckoutPayment leaves that environment alone, though the same class turns ccftFolio
    // into ccftTransactions.
    const Case cases[] = {
        {{"TInvoiceViewForm", "TFormOrvanta"}, ccftFolio, true, ccftTransactions, true},
        {{"TInvoiceViewForm"}, ccftCheckoutPayment, false, ccftCheckoutPayment, true},
        {{"TInvoiceViewForm"}, ccftTransactions, false, ccftTransactions, true},
        {{"TformSearchResultInvoice"}, ccftNone, true, ccftTransactions, true},
        {{"TfrmSearchCriteriaInvoiceOld"}, ccftNone, true, ccftSearch, false},
        {{"TFormGuiOptionsVendrix", "TFormOrvanta_LW10"}, ccftFolio, true, ccftTableBooking, true},
        // A report window brings the calendar's environment of its kind.
        {{"TCashBoxReportForm", "TStandardReportModulForm_W10", "TqxhReportMDIForm_W10"},
         ccftFolio,
         true,
         ccftCashBoxReport,
         true},
        {{"TJournalReportFrm"}, ccftCashBoxReport, true, ccftJournalReport, true},
        {{"TDebtorReportForm"}, ccftNone, true, ccftDebtor, false},
        {{"TfrmSearchCriteriaRes", "TformBaseSearchCriteria"}, ccftFolio, true, ccftSearch, false},
        // A class the table does not know, nor its bases: nothing changes.
        {{"TSomeDialog", "TFormOrvanta"}, ccftFolio, false, ccftFolio, false},
        // The most derived class listed decides.
        {{"TMyInvoiceList", "TInvoiceViewForm"}, ccftNone, true, ccftTransactions, true},
    };
    for (const Case& c : cases) {
        const R::TChildEnvironment e = R::ChildEnvironment(c.Chain, c.Current);
        EXPECT_EQ(e.Changed, c.Changed) << c.Chain.join(u',').toStdString();
        // An unchanged result still carries the current environment, so Enviroment can be used
        // without looking at Changed first.
        EXPECT_EQ(e.Enviroment, c.Expected) << c.Chain.join(u',').toStdString();
        EXPECT_EQ(e.MaximizeOnce, c.Maximize) << c.Chain.join(u',').toStdString();
    }
}

// One refusal is enough: a type outside the seven, the exclusion, or the drawer. The drawer counts
// only against credit cards and only with an explicit ynNo; cash stays enabled with ynNo, and
// ynUndefined refuses nothing.
TEST(MainActionsUpdateRules, AListWindowEnablesTheSevenPaymentsItCanTakeUnlessExcluded)
{
    struct Case {
        TPaymentType Type;
        bool Excluded;
        TYesNo Drawer;
        bool Enabled;
    };
    const Case cases[] = {
        {ptCash, false, ynYes, true},
        {ptLedger, false, ynYes, true},
        {ptVoucher, false, ynYes, true},
        {ptCreditCard, false, ynYes, true},
        {ptCurrency, false, ynYes, true},
        {ptOther, false, ynYes, true},
        {ptCreditor, false, ynYes, true},
        {ptTips, false, ynYes, false},
        {ptTransfer, false, ynYes, false},
        {ptExpenses, false, ynYes, false},
        {ptReceivedDeposit, false, ynYes, false},
        {ptCheckInDeposit, false, ynYes, false},
        {ptCash, true, ynYes, false},
        {ptCreditCard, false, ynNo, false},
        {ptCash, false, ynNo, true},
        {ptCreditCard, false, ynUndefined, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(R::ListPaymentEnabled(c.Type, c.Excluded, c.Drawer), c.Enabled)
            << "type " << c.Type << " excluded " << c.Excluded << " drawer " << c.Drawer;
    // The first argument is looked up in the list of excluded numbers: 7 is in {3, 7}, so even
    // cash is refused.
    EXPECT_FALSE(R::PaymentAllowed(7, ptCash, {3, 7}, ynYes)) << "excluded by the card terminal's relation check";
    EXPECT_TRUE(R::PaymentAllowed(8, ptCash, {3, 7}, ynNo));
    // An empty list excludes nothing, so this refusal comes from ynNo with a credit card alone.
    EXPECT_FALSE(R::PaymentAllowed(8, ptCreditCard, {}, ynNo));
}

// The value 16606 is 2 + 4 + 8 + 16 + 64 + 128 + 16384, seven bits for the seven types enabled in
// the test above. Adding or dropping a type changes the sum.
TEST(MainActionsUpdateRules, TheListsPaymentTypesAreTheSevenOfTheFolioManagersListSet)
{
    // The folio manager keeps a list's payment buttons as this set value.
    EXPECT_EQ(R::ListPaymentTypes().Bits(), 16606u);
}

TEST(MainActionsUpdateRules, TheRecoveryListGivesItsFolioNumbersAboveZero)
{
    EXPECT_EQ(R::RecoveryFolioNumbers(QStringLiteral("12,0,13")), (QList<int>{12, 13}));
    // Entries that are empty, negative or not a number are passed over singly and do not end the
    // reading: the 6 behind x and -2 still arrives.
    EXPECT_EQ(R::RecoveryFolioNumbers(QStringLiteral(",5,,x,-2,6")), (QList<int>{5, 6}));
    // A null text gives an empty list, not a list with a zero in it.
    EXPECT_TRUE(R::RecoveryFolioNumbers(QString()).isEmpty());
}

// The rows fit these sums: the deposit balance is Due - Wanted, the deposit difference takes
// DebtorDeposit off that balance, the in-house difference is Inhouse + DebtorAll + DebtorDeposit,
// and the total is the in-house less the deposit difference. A figure is red when it is not zero,
// whatever its sign.
TEST(MainActionsEconomyRules, TheFiguresTheirRedAndThePostingOfTheDepositDifference)
{
    const auto c = [](int AValue) { return TCurrency::FromInt(AValue); };
    struct Case {
        const char* Name;
        int Inhouse, Due, Wanted, DebtorAll, DebtorDeposit;
        bool Master;
        int DepositDifference, InhouseDifference, Total;
        bool InhouseRed, DepositRed, TotalRed, Post;
    };
    // Two results of the deposit subtraction are set to zero. "twice the balance" gives 50 - 150 -
    // 100 = -200, twice the balance of -100. "minus twice the wanted" gives 10 - 40 - 50 = -80,
    // which is not twice -30 but is -2 * 40. Posting compares amounts without their sign, so -100
    // matches 100, and two zeros leave nothing to post.
    const Case cases[] = {
        // Due deposit 100, wanted and debtor deposit 0: the deposit balance is 100
        // and the difference 100, which is not twice the balance, so it stays.
        {"due deposit 100", 0, 100, 0, 0, 0, true, 100, 0, -100, false, true, true, false},
        {"all 0", 0, 0, 0, 0, 0, true, 0, 0, 0, false, false, false, false},
        // The deposit sits on both sides: twice the deposit balance is no difference.
        {"twice the balance", 0, 50, 150, 0, 100, true, 0, 100, 100, true, false, true, false},
        // The in-house difference matches the deposit difference: the master login
        // may post it, nobody else.
        {"differing, master", -50, 100, 0, 0, 0, true, 100, -50, -150, true, true, true, false},
        {"matching +, master", 0, 150, 50, 100, 0, true, 100, 100, 0, true, true, false, true},
        {"matching +, clerk", 0, 150, 50, 100, 0, false, 100, 100, 0, true, true, false, false},
        {"matching -, master", 0, 50, 150, 100, 0, true, -100, 100, 200, true, true, true, true},
        {"minus twice the wanted", 0, 10, 40, 0, 50, true, 0, 50, 50, true, false, true, false},
    };
    for (const Case& k : cases) {
        const R::TEconomyInBalance e = R::EconomyInBalance(c(k.Inhouse), c(k.Due), c(k.Wanted), c(k.DebtorAll),
                                                           c(k.DebtorDeposit), k.Master);
        EXPECT_EQ(e.DepositDifference, c(k.DepositDifference)) << k.Name;
        EXPECT_EQ(e.InhouseDifference, c(k.InhouseDifference)) << k.Name;
        EXPECT_EQ(e.TotalDifference, c(k.Total)) << k.Name;
        EXPECT_EQ(e.InhouseDifferenceRed, k.InhouseRed) << k.Name;
        EXPECT_EQ(e.DepositDifferenceRed, k.DepositRed) << k.Name;
        EXPECT_EQ(e.TotalDifferenceRed, k.TotalRed) << k.Name;
        EXPECT_EQ(e.PostDepositDiffEnabled, k.Post) << k.Name;
    }
}

TEST(MainActionsUpdateRules, AGuardedWriteHappensAndCountsOnlyWhenTheValueDiffers)
{
    int value = 3;
    // The counter is shared by the whole process, so the test compares it with its value at the
    // start and not with a fixed number.
    const quint64 before = TControlWrites::Count();
    // A needless write would put the same 3 back and go unseen in the value; only the return value
    // and the counter can show it.
    EXPECT_FALSE(TControlWrites::SetIfDiffers(value, 3, [&](int v) { value = v; }));
    EXPECT_EQ(TControlWrites::Count(), before);
    EXPECT_TRUE(TControlWrites::SetIfDiffers(value, 4, [&](int v) { value = v; }));
    EXPECT_EQ(value, 4);
    EXPECT_EQ(TControlWrites::Count(), before + 1);
}

// Searching needs LockEmpty together with Convert or AddressOpen. Editing also needs a Link above
// zero: 0 and -1 both leave the search on and the edit off, and with LockEmpty false even link 7
// enables neither.
TEST(MainActionsUpdateRules, TheCustomerMenuSearchesAnUnlockedFolioAndEditsOnlyAnAddressWithACustomer)
{
    struct Case {
        bool LockEmpty, Convert, AddressOpen;
        int Link;
        bool Search, Edit;
    };
    const Case cases[] = {
        {true, true, false, 0, true, false},   {true, false, true, 0, true, false},
        {true, false, true, 7, true, true},    {true, true, true, 7, true, true},
        {true, false, false, 7, false, false}, {false, true, true, 7, false, false},
        {true, true, true, -1, true, false},
    };
    for (const Case& c : cases) {
        const R::TCustomerMenu menu = R::CustomerMenu(c.LockEmpty, c.Convert, c.AddressOpen, c.Link);
        EXPECT_EQ(menu.SearchEnabled, c.Search) << c.LockEmpty << c.Convert << c.AddressOpen << " link " << c.Link;
        EXPECT_EQ(menu.EditEnabled, c.Edit) << c.LockEmpty << c.Convert << c.AddressOpen << " link " << c.Link;
    }
}

} // namespace vendrix
