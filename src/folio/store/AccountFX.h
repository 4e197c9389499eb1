#pragma once
// The chart of accounts (table Accounts): every posting carries the number of a
// ledger account. The selections narrow the chart for pickers and reports; an
// account is active while its MarkAsDeleted is missing, empty or "0".

#include "folio/store/AccountKL.h"
#include "folio/store/EconomySMX.h"
#include "schema/fx/BaseAccountsFX.h"
#include "types/YesNo.h"

#include <QDate>

namespace vendrix {

// The filters of the account report. The lists are comma lists of whole numbers
// (any other piece is refused), except AltResNoCSV, a comma list of alternative
// reservation numbers (texts); an empty list filters nothing.
struct TAccountReportArgs {
    bool Totals = false;              // one row per group instead of one per line
    bool VatCalculation = false;      // sums with the line's VAT added (not on payment and debtor accounts)
    bool ShowAllTransactions = false; // with a reference, folio, bill or alternative number list: any date
    bool NightAudit = false;          // every line registered before the end of DateBegin
    bool IncludeResult = false;       // result accounts (Balance 1); with neither, the balance accounts
    bool IncludeBalance = false;      // balance accounts (Balance 2)
    bool IncludeVAT = false;          // VAT accounts (type 2)
    bool IncludeStock = false;        // stock accounts (type 1)
    TAccountSortOrder AccountSortOrder = asAccountNo;
    QString HotelCustomerNumberStr, ReferenceNumberStr, FolioNumber, BillNumber, CustomerNumberCSV, AccountGroupRecords,
        TurnOverGroupRecords, DepartmentStr, AccountNumber;
    QDate DateEnd, DateBegin;        // whole days, both counted
    TYesNo Correction = ynUndefined; // ynNo live lines only, ynYes moved and deleted only
    TYesNo Deposit = ynUndefined;    // ynNo without deposits, ynYes deposits only
    bool CalcWithAndWithoutVAT = false;
    bool OrderByBalRes = false;
    bool ExcludeAccountNumbers = false, ExcludeReferenceNumbers = false, ExcludeFolioNumbers = false,
         ExcludeBillNumbers = false, ExcludeCustomerNumber = false;
    QString ProjectCodeCSV;
    bool ShowLastName = false;
    QString AltResNoCSV;
    bool ExcludeAltResNo = false, ShowAltResNo = false;
};

class TAccountFX : public TBaseAccountsFX {
public:
    explicit TAccountFX(TDbState* AState = nullptr);

    // Only active accounts.
    void SelectOnlyActive();
    // Only accounts of these types; the empty set narrows nothing.
    void SelectByAccountTypes(const TAccountTypes& AAccountTypeSet);
    // The active accounts of these types (every type for the empty set) by number.
    void SelectActiveByAccountTypes(const TAccountTypes& AAccountTypeSet);
    // Only accounts on these VAT rate slots; the empty set selects none.
    void SelectByVatValueNumber(const TVATValueNumbers& AVatValueNumbers);
    // Whether forfait postings can be booked: an account of type
    // atForfaitRevenue and one of type atForfaitRebooked both exist.
    static bool PostForfaitEnabled();
    // The chart for the set-up report: with hotel numbers (a comma list) only the
    // accounts linked to a department of those hotels; active, inactive or all.
    void SelectForAccountSetupReport(const QString& AHotelNumberStr, TAccountSortOrder AAccountSortOrder,
                                     TAccountIncludeType AIncludeType);
    // The account report over the transactions (rules in AccountFXReport.cpp).
    void SelectForAccountReport(const TAccountReportArgs& AArgs);
    // The VAT slot of a ledger account (Accounts.VATValueNumber); 0 without one.
    static int VatSlotOf(int AAccountNumber);
};

} // namespace vendrix
