#pragma once
// The wanted deposits a status change or a date change proposes, shown to the
// user before the caller's unit of work begins, and the hook that shows them. The
// follow-ups' forms install the wanted-deposit dialog; without them (a program
// without windows) the proposal is taken as it stands.

#include "core/Currency.h"
#include "core/ServicePoint.h"
#include "customers/followup/FollowUpFX.h"
#include "folio/manager/Charge.h"

#include <QDateTime>
#include <QString>
#include <vector>

namespace vendrix {

// One row of the dialog; the previous amount and date only for a recalculation.
struct TDepositDialogRow {
    int RuleNumber = 0;
    QString Note;
    TCurrency Amount;
    QDateTime Date;
    bool HasOld = false;
    TCurrency OldAmount = TCurrency();
    QDateTime OldDate = QDateTime();
};

// What the preparation read and proposes, and the user's answer.
struct TDepositProposal {
    int ReferenceNumber = 0;
    int GuestNumber = 0;
    int CurrencyNumber = 0;
    // The rows shown; the dialog changes them in place.
    std::vector<TDepositDialogRow> Rows;
    // The rows of the deposit calculation, against which an answer counts as
    // overwritten.
    std::vector<TDepositDialogRow> Calculated;
    // The recalculation keeps the guest's deposits (as many as the rules give).
    bool SameCount = false;
    // The recalculation is switched off or has no dates: nothing to do, true.
    bool Stop = false;
    bool ShowCancelButton = true;
    // The guest's open wanted deposits when the proposal was made.
    std::vector<TGuestDeposit> OpenDeposits;
    // Set by the dialog: the user saved.
    bool Saved = false;
};

class IFollowUpDepositDialog {
public:
    virtual ~IFollowUpDepositDialog() = default;
    // Shows the rows (only called when there are rows); true when the user saved.
    virtual bool Show(TDepositProposal& AProposal) = 0;
};

class TNoFollowUpDepositDialog : public IFollowUpDepositDialog {
public:
    static constexpr const char* kServiceName = "customers/followup: deposit dialog";
    static constexpr const char* kServiceOwner = "customers/followup";
    bool Show(TDepositProposal&) override { return true; }
};

using TFollowUpDepositDialog = TServiceInterface<IFollowUpDepositDialog, TNoFollowUpDepositDialog>;

// Where the wanted deposits are posted: the posting manager on the caller's state;
// tests record the postings instead.
class IWantedDepositPosting {
public:
    virtual ~IWantedDepositPosting() = default;
    // False with the manager's message when the posting failed.
    virtual bool Post(TDbState* AState, int ACustomerNumber, TCharge& ACharge, QString& AError) = 0;
};

class TDoChargeDepositPosting : public IWantedDepositPosting {
public:
    static constexpr const char* kServiceName = "customers/followup: wanted deposit posting";
    static constexpr const char* kServiceOwner = TServicePoints::kStandInAnswers;
    bool Post(TDbState* AState, int ACustomerNumber, TCharge& ACharge, QString& AError) override;
};

using TWantedDepositPosting = TServiceInterface<IWantedDepositPosting, TDoChargeDepositPosting>;

// Asks the hook when the proposal has rows; sets and answers Saved.
bool AskDepositProposal(TDepositProposal& AProposal);

} // namespace vendrix
