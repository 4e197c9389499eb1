/*
 * Answers the idle pass's questions from the arguments alone: each rule returns a value or a small
 * struct and touches no control. The rules do not call on each other, except that the list payment
 * check uses the list's set of payment types. A fixed table of class names backs the child window
 * rule. The only state that lasts between calls is the write counter at the end, which
 * TControlWrites raises and reads.
 */
#include "shell/mainwindow/ActionUpdateRules.h"

#include <QStringList>
#include <atomic>

namespace vendrix {

namespace {

// Atomic, so noting and reading are sound from different threads. It starts at 0 and is not reset
// here, so a caller compares two readings.
std::atomic<quint64> controlWrites{0};

TCurrency Abs(TCurrency AValue)
{
    return AValue < TCurrency() ? -AValue : AValue;
}

// The environment a child window's class gives; the first class of the chain
// found in the table wins. AKeepOn: environments the class leaves as they are.
struct TClassEnvironment {
    const char* ClassName;
    TChosenChildFormType Enviroment;
    bool MaximizeOnce;
    // When the current environment is one of these two, it is kept even though the class names
    // another.
    TChosenChildFormType KeepOn1;
    TChosenChildFormType KeepOn2;
};

// Only the child windows the till has; a class not listed leaves the environment.
constexpr TClassEnvironment kClassEnvironments[] = {
    {"TInvoiceViewForm", ccftTransactions, true, ccftCheckoutPayment, ccftTransactions},
    {"TformSearchResultInvoice", ccftTransactions, true, ccftCheckoutPayment, ccftTransactions},
    {"TformMultiPurposeVendrix", ccftTransactions, false, ccftCheckoutPayment, ccftTransactions},
    {"TfrmSearchCriteriaInvoiceOld", ccftSearch, false, ccftNotDefined, ccftNotDefined},
    {"TFormGuiOptionsVendrix", ccftTableBooking, true, ccftNotDefined, ccftNotDefined},
    {"TReservationList", ccftTransactions, true, ccftNotDefined, ccftNotDefined},
    // The report windows: the calendar stands beside each, its day theirs.
    {"TTSCommonChildForm", ccftSettlement, true, ccftNotDefined, ccftNotDefined},
    {"TBillReportForm", ccftBillNo, false, ccftNotDefined, ccftNotDefined},
    {"TBillPerCustomerReportForm", ccftBillNo, false, ccftNotDefined, ccftNotDefined},
    {"TDebtorReportForm", ccftDebtor, false, ccftNotDefined, ccftNotDefined},
    {"TformBaseSearchCriteria", ccftSearch, false, ccftNotDefined, ccftNotDefined},
    {"TGiftCertificateForm", ccftSettlement, false, ccftNotDefined, ccftNotDefined},
    {"TNewFollowupForm", ccftSettlement, false, ccftNotDefined, ccftNotDefined},
    {"TDebtorAccounting", ccftSettlement, false, ccftNotDefined, ccftNotDefined},
    {"TGiftCertificateReportForm", ccftGiftCertificate, true, ccftNotDefined, ccftNotDefined},
    {"TTellerReport", ccftTeller, true, ccftNotDefined, ccftNotDefined},
    {"TReportBillSum", ccftBillSumReport, true, ccftNotDefined, ccftNotDefined},
    {"TJournalReportFrm", ccftJournalReport, true, ccftNotDefined, ccftNotDefined},
    {"TEconomyInBalanceReportForm", ccftFoliosWithDiff, true, ccftNotDefined, ccftNotDefined},
    {"TTurnoverPerHourFrm", ccftTurnoverHour, true, ccftNotDefined, ccftNotDefined},
    {"TTurnoverPerDay", ccftTurnoverDay, true, ccftNotDefined, ccftNotDefined},
    {"TCashBoxReportForm", ccftCashBoxReport, true, ccftNotDefined, ccftNotDefined},
};

} // namespace

bool TActionUpdateRules::IsAutoSignOffDue(int ASignOffTimeOut, quint32 ASecondsIdle)
{
    // The test for at least 1 comes first because a negative time-out cast to unsigned would
    // become a huge number. With 300 the sign-off is due at 300 idle seconds, not at 299.
    return ASignOffTimeOut >= 1 && ASecondsIdle >= static_cast<quint32>(ASignOffTimeOut);
}

TActionUpdateRules::TComDecision TActionUpdateRules::ComDecision(bool AHasRecord, bool ASignedIn,
                                                                 bool AFiscalUnitExists, int ALoginCashBox,
                                                                 bool AResponseSuccessFCU)
{
    if (!AHasRecord)
        return cdNothing;
    if (!ASignedIn)
        return cdAskSignIn;
    // Only a negative number counts as no cash box: -1 without a success keeps the request, while
    // 0 lets it be taken.
    if (AFiscalUnitExists && ALoginCashBox < 0 && !AResponseSuccessFCU)
        return cdKeep;
    return cdTake;
}

TActionUpdateRules::TChildEnvironment TActionUpdateRules::ChildEnvironment(const QStringList& AClassChain,
                                                                           TChosenChildFormType ACurrent)
{
    TChildEnvironment result;
    result.Enviroment = ACurrent;
    // The class chain is the outer loop, so the most derived class wins whatever the order of the
    // table. A TBillReportForm derived from TTSCommonChildForm gets ccftBillNo, although the base
    // class has the earlier row.
    for (const QString& name : AClassChain) {
        for (const TClassEnvironment& row : kClassEnvironments) {
            if (name != QLatin1String(row.ClassName))
                continue;
            // Set even when the environment stays: TInvoiceViewForm during ccftCheckoutPayment
            // reports no change but still asks to be maximised once.
            result.MaximizeOnce = row.MaximizeOnce;
            if (ACurrent != row.KeepOn1 && ACurrent != row.KeepOn2 && ACurrent != row.Enviroment) {
                result.Changed = true;
                result.Enviroment = row.Enviroment;
            }
            return result;
        }
    }
    return result;
}

bool TActionUpdateRules::ListPaymentEnabled(TPaymentType APaymentType, bool AExcluded, TYesNo ADrawer)
{
    // Only a clear ynNo from the drawer blocks a card; other answers let it pass.
    if (AExcluded || (APaymentType == ptCreditCard && ADrawer == ynNo))
        return false;
    return ListPaymentTypes().Contains(APaymentType);
}

TSetOfPaymentTypes TActionUpdateRules::ListPaymentTypes()
{
    return TSetOfPaymentTypes{ptLedger, ptVoucher, ptCash, ptCreditCard, ptCurrency, ptOther, ptCreditor};
}

bool TActionUpdateRules::PaymentAllowed(int AWareNumber, TPaymentType APaymentType, const QList<int>& AExcluded,
                                        TYesNo ADrawer)
{
    // Unlike ListPaymentEnabled, this looks the ware up in the exclusions itself and does not
    // limit the payment type to those a list takes.
    return !AExcluded.contains(AWareNumber) && !(APaymentType == ptCreditCard && ADrawer == ynNo);
}

TActionUpdateRules::TCustomerMenu TActionUpdateRules::CustomerMenu(bool ALockEntriesEmpty, bool AConvertSale2Invoice,
                                                                   bool AAddressOpen, int AAddressLink)
{
    TCustomerMenu menu;
    menu.SearchEnabled = ALockEntriesEmpty && (AConvertSale2Invoice || AAddressOpen);
    // Editing builds on the search, so it is never enabled alone.
    menu.EditEnabled = menu.SearchEnabled && AAddressLink > 0;
    return menu;
}

QList<int> TActionUpdateRules::RecoveryFolioNumbers(const QString& AList)
{
    QList<int> numbers;
    for (const QString& entry : AList.split(u',', Qt::SkipEmptyParts)) {
        bool ok = false;
        const int number = entry.trimmed().toInt(&ok);
        // Text that is no number, or one too large for int, fails the conversion and is skipped
        // like 0 and negatives. "12,x,0, 13" gives 12 and 13; duplicates are kept.
        if (ok && number > 0)
            numbers << number;
    }
    return numbers;
}

TActionUpdateRules::TEconomyInBalance
TActionUpdateRules::EconomyInBalance(TCurrency AInhouseSaldo, TCurrency ADueDepSaldo, TCurrency AWantedDepSaldo,
                                     TCurrency ADebtorAllSaldo, TCurrency ADebtorDepositSaldo, bool AMasterLogin)
{
    TEconomyInBalance e;
    e.DebtorAll = ADebtorAllSaldo;
    e.DebtorDeposit = ADebtorDepositSaldo;
    // The two debtor amounts are subtracted with their signs and only the result loses its sign.
    // With 500 and 100 the balance is 400; an in-house saldo of -350 counts as 350 and leaves a
    // difference of 50.
    e.DebtorBalance = Abs(ADebtorAllSaldo - ADebtorDepositSaldo);
    e.InhouseBalance = Abs(AInhouseSaldo);
    e.DueDepositBalance = Abs(ADueDepSaldo);
    e.WantedDepositBalance = Abs(AWantedDepSaldo);
    e.DepositBalance = e.DueDepositBalance - e.WantedDepositBalance;
    e.InhouseDifference = e.DebtorBalance - e.InhouseBalance;
    e.DebtorDeposit2 = Abs(ADebtorDepositSaldo);
    e.DepositDifference = e.DueDepositBalance - e.WantedDepositBalance - e.DebtorDeposit2;
    // A deposit counted on both sides of the books shows as twice the balance (or
    // minus twice the wanted deposit); that is no difference.
    if (e.DepositDifference == e.DepositBalance * 2 || e.DepositDifference == -(e.WantedDepositBalance * 2))
        e.DepositDifference = TCurrency();
    // Uses the deposit difference after the correction above, so the order matters.
    e.TotalDifference = e.DebtorBalance - e.InhouseBalance - e.DepositDifference;
    const TCurrency zero;
    // Needs the master login and a real in-house difference that the deposit difference matches in
    // size, with either sign. Two zeros do not qualify.
    e.PostDepositDiffEnabled = AMasterLogin && e.InhouseDifference != zero
                               && (e.DepositDifference == e.InhouseDifference
                                   || e.DepositDifference == -e.InhouseDifference);
    e.InhouseDifferenceRed = e.InhouseDifference != zero;
    e.DepositDifferenceRed = e.DepositDifference != zero;
    e.TotalDifferenceRed = e.TotalDifference != zero;
    return e;
}

quint64 TControlWrites::Count()
{
    return controlWrites.load();
}

void TControlWrites::Note()
{
    ++controlWrites;
}

} // namespace vendrix
