#pragma once
// The account unit's kinds and their translated captions: the kind of a ledger
// account (Accounts.AccountType) and its balance kind (Accounts.Balance). The
// account reloader (TAccountRAH) reads the captions again when the user switches
// language.

#include "core/EnumSet.h"
#include "core/Translation.h"

#include <QString>

namespace vendrix {

// Accounts.AccountType. The captions of 8 and 9 ("Due deposit", "Wanted deposit")
// are older than the names and stay as users know them.
enum TAccountType {
    atNotDefined,
    atStock,
    atVAT,
    atWare,
    atPayment,
    atDebitor,
    atPackageDebitor,
    atDiff,
    atWantedDeposit,
    atReceivedDeposit,
    atForfaitRevenue,
    atForfaitRebooked,
    atAccountReceivable,
};
using TAccountTypes = TEnumSet<TAccountType>;

// Accounts.Balance: 1 a result (income) account, 2 a balance account.
enum TAccountBalance { abNotDefined, abResult, abBalance };

// The groupings and orders of the account report (TAccountFX::SelectForAccountReport).
enum TAccountSortOrder {
    asAccountNo,
    asAccountGroup,
    asTurnOver,
    asDate,
    asDepartment,
    asAccountGroupSpecified,
    asTurnoverSpecified,
    asAccountType,
    asDateAccount,
    asProjectAccount,
    asProductAccount,
};

// Which accounts the set-up report lists by their soft deletion.
enum TAccountIncludeType { aicAll, aicActive, aicInactive };

namespace TAccountKL {
// "Notdefined", "Stock", "VAT", … "Acc. Receivable"; empty outside the kinds.
QString AccountTypeCaption(int AAccountType);
// "Notdefined", "Result", "Balance".
QString BalanceCaption(int ABalance);
// "Default", "Custom", "Overnight".
QString DefaultCaption();
QString CustomCaption();
QString OvernightCaption();
void ReloadTexts();
} // namespace TAccountKL

class TAccountRAH : public TRessourceArrayHandler {
public:
    void ReloadTexts() override { TAccountKL::ReloadTexts(); }
};

} // namespace vendrix
