#pragma once
// The main window's idle-time decisions as plain rules over plain values, so each
// can be tested without a window: the sign-off time-out, when a request of another
// module is taken up, which environment and maximise-once a child window's class
// gives, which payment buttons a list window enables, the folios to recover and
// the economy-in-balance figures. TControlWrites counts what the idle pass writes
// to the controls: it must write nothing when nothing changed.

#include "core/Currency.h"
#include "shell/ChosenChildFormType.h"
#include "types/PaymentType.h"
#include "types/YesNo.h"

#include <QList>
#include <QString>
#include <QtGlobal>

namespace vendrix {

class TActionUpdateRules {
public:
    // A sign-off time-out below 1 second never signs off.
    static bool IsAutoSignOffDue(int ASignOffTimeOut, quint32 ASecondsIdle);

    // What an idle pass does with a waiting request of another module.
    enum TComDecision { cdNothing, cdAskSignIn, cdKeep, cdTake };
    // Nobody signed in: ask for a sign-in and keep the request. A fiscal control
    // unit without the login's cash box keeps it too, unless the unit's last
    // answer was a success.
    static TComDecision ComDecision(bool AHasRecord, bool ASignedIn, bool AFiscalUnitExists, int ALoginCashBox,
                                    bool AResponseSuccessFCU);

    // The environment and maximise-once of the active child window by its class
    // (the class names up its inheritance chain, most derived first); AChanged is
    // False when the class leaves the environment as it is.
    struct TChildEnvironment {
        bool Changed = false;
        TChosenChildFormType Enviroment = ccftNone;
        bool MaximizeOnce = false;
    };
    static TChildEnvironment ChildEnvironment(const QStringList& AClassChain, TChosenChildFormType ACurrent);

    // A payment button on an invoice or multi-purpose list: the payments a list
    // can take, unless the card terminal's relation check excluded the ware or the
    // drawer answered no for a card payment.
    static bool ListPaymentEnabled(TPaymentType APaymentType, bool AExcluded, TYesNo ADrawer);
    // The payments a list window can take (ledger, voucher, cash, card, currency,
    // other, creditor).
    static TSetOfPaymentTypes ListPaymentTypes();
    // Whether a payment ware is allowed at all (before the folio's own rules).
    static bool PaymentAllowed(int AWareNumber, TPaymentType APaymentType, const QList<int>& AExcluded, TYesNo ADrawer);

    // The customer menu of the active folio: a search while the folio holds no
    // lock entry and either a sale may become an invoice or the folio's address
    // list is open; editing also needs a customer on that address (LINK above 0).
    struct TCustomerMenu {
        bool SearchEnabled = false;
        bool EditEnabled = false;
    };
    static TCustomerMenu CustomerMenu(bool ALockEntriesEmpty, bool AConvertSale2Invoice, bool AAddressOpen,
                                      int AAddressLink);

    // The folio numbers of the recovery list's text (",12,0,13"): numbers above 0,
    // in order.
    static QList<int> RecoveryFolioNumbers(const QString& AList);

    // The economy-in-balance panel's figures from the five amounts of the balance
    // procedure, and which of them show red.
    struct TEconomyInBalance {
        TCurrency DebtorAll, DebtorDeposit, DebtorBalance, InhouseBalance, InhouseDifference, DueDepositBalance,
            WantedDepositBalance, DepositBalance, DebtorDeposit2, DepositDifference, TotalDifference;
        bool InhouseDifferenceRed = false;
        bool DepositDifferenceRed = false;
        bool TotalDifferenceRed = false;
        // "Post Dep Diff" may run.
        bool PostDepositDiffEnabled = false;
    };
    static TEconomyInBalance EconomyInBalance(TCurrency AInhouseSaldo, TCurrency ADueDepSaldo,
                                              TCurrency AWantedDepSaldo, TCurrency ADebtorAllSaldo,
                                              TCurrency ADebtorDepositSaldo, bool AMasterLogin);
};

// Counts the property writes of the idle pass; every write is guarded by a
// comparison with the current value, and only a write that happens is counted.
class TControlWrites {
public:
    static quint64 Count();
    static void Note();
    // Writes AValue through ASet when it differs from ACurrent; True when written.
    template <class T, class TSetter>
    static bool SetIfDiffers(const T& ACurrent, const T& AValue, TSetter ASet)
    {
        if (ACurrent == AValue)
            return false;
        ASet(AValue);
        Note();
        return true;
    }
};

} // namespace vendrix
