/*
 * Answers whether data of a kind may be sent for a customer or a guest, and holds the editable
 * list of approvals with its checks. The sending test first asks whether the kind needs a personal
 * consent at all and only then looks for the customer's answer. For the set-up, RefreshData must
 * run first, since it creates the query that ApplyData, the datasets and the validation work on.
 * ValidateData goes through the rows and collects the errors found by ValidateRowData.
 */
#include "customers/consents/GDPRMX.h"

#include "customers/consents/GDPRApproveCustomerXTabFX.h"
#include "customers/addresses/ReservationAddressXTabFX.h"
#include "data/sets/BasicClient.h"

namespace vendrix {

namespace {

const QString kDataSetName = QStringLiteral("GDPRApprove");

} // namespace

TGDPRMX::TGDPRMX(TDbState* AState) : TBaseMX(AState) {}

TGDPRMX::~TGDPRMX() = default;

// Looks only at the first approval of the kind. If it is outside the common terms and has the
// check switched on, the result is false and a personal consent is needed.
bool TGDPRMX::IsGeneralApprovementSet(TGDPRApproveType AGDPRApproveType, bool AEmptyAsError)
{
    TGDPRApproveFX q;
    q.SelectOfType(AGDPRApproveType);
    q.Open();
    // With AEmptyAsError a kind without approval is not generally allowed. IsConsented then finds
    // no approval either, so nothing may be sent.
    if (q.IsEmpty())
        return !AEmptyAsError;
    return q.Properties().IncludedInCommonTerms() || !q.Properties().EnableForSendDataCheck();
}

bool TGDPRMX::AllowedToSendData(TGDPRApproveType AGDPRApproveType, int AReferenceNumber, int AGuestNumber)
{
    // Asked first, so the guest's customer is looked up only when a personal consent matters.
    if (IsGeneralApprovementSet(AGDPRApproveType, true))
        return true;
    const int customer = TReservationAddressXTabFX::GuestCustomer(AReferenceNumber, AGuestNumber);
    return customer > 0 && TGDPRApproveCustomerXTabFX::IsConsented(nullptr, customer, AGDPRApproveType);
}

// The type of the third argument picks the overload: an int means a guest number, a bool means
// this one. Passing 1 instead of true would therefore ask about guest 1 of a reservation.
bool TGDPRMX::AllowedToSendData(TGDPRApproveType AGDPRApproveType, int ACustomerNumber, bool AEmptyAsError)
{
    // Comes before the check of the customer number, so a kind that needs no personal consent is
    // allowed even for customer 0.
    if (IsGeneralApprovementSet(AGDPRApproveType, AEmptyAsError))
        return true;
    if (ACustomerNumber < 1)
        return false;
    return TGDPRApproveCustomerXTabFX::IsConsented(nullptr, ACustomerNumber, AGDPRApproveType);
}

bool TGDPRMX::RefreshData(TDbState* AState)
{
    SetState(AState);
    return RefreshData();
}

// The query object is created once and used again later, so the observer is attached once and
// pointers handed out by Approvals and GetDetailDataset keep pointing to a living object.
bool TGDPRMX::RefreshData()
{
    if (!FApprovals) {
        FApprovals = std::make_unique<TGDPRApproveFX>(State());
        // Presets the check on a new row, so that the kind needs a personal consent until someone
        // switches the check off or puts it under the common terms.
        FNewRowObserver = FApprovals->Client().EventSubject().CreateAttached([this](TqxObserver*, int Msg, void*) {
            if (Msg == reNewRecord)
                FApprovals->Client().SetFieldByName(QStringLiteral("EnableForSendDataCheck"), true);
        });
    } else {
        // Statement and state are replaced only after the old rows are closed.
        FApprovals->Client().Close();
        FApprovals->Reset();
        FApprovals->SetState(State());
    }
    FApprovals->SelectForSetup();
    FApprovals->Client().Open();
    return true;
}

// Returns false when RefreshData has not run yet, as there is nothing to write.
bool TGDPRMX::ApplyData()
{
    return FApprovals && FApprovals->Client().ExtApplyUpdates();
}

TBasicClient* TGDPRMX::GetDetailDataset()
{
    return FApprovals ? &FApprovals->Client() : nullptr;
}

std::vector<TBasicClient*> TGDPRMX::Clients()
{
    return FApprovals ? std::vector<TBasicClient*>{&FApprovals->Client()} : std::vector<TBasicClient*>{};
}

bool TGDPRMX::ValidateData()
{
    TValidateDataSet& errors = ValidateDataSet();
    // Each pass removes the errors of the row that the first entry belongs to, until none are
    // left, so errors of rows that have since gone disappear too.
    while (errors.Count() > 0)
        errors.ErrorDeleteAll(errors.Items(0).DataSetName, errors.Items(0).RecordNo);
    // Without pending changes no row is checked and the result is true, even if a stored row is
    // incomplete.
    if (FApprovals && FApprovals->Client().Active() && FApprovals->Client().UpdatesPending()) {
        TBasicClient& rows = FApprovals->Client();
        // Runs from the last row to the first, which leaves the cursor at the beginning.
        for (rows.Last(); !rows.Bof(); rows.Prior())
            ValidateRowData(&rows);
    }
    return errors.Count() == 0;
}

void TGDPRMX::ValidateRowData(TDataSet* ADataSet)
{
    if (!ADataSet)
        return;
    TValidateDataSet& errors = ValidateDataSet();
    const int record = ADataSet->RecNo();
    // The row's old errors go first, so that checking it again does not list them twice.
    errors.ErrorDeleteAll(kDataSetName, record);
    if (!FApprovals || ADataSet != &FApprovals->Client() || record < 0)
        return;
    // An empty kind reads as 0 and is caught by the test below 1. A row with a newsletter but no
    // kind gets two errors, 28003 and 28004.
    const int type = ADataSet->FieldByName(QStringLiteral("GDPRApprovalType")).toInt();
    if (ADataSet->FieldByName(QStringLiteral("Name")).toString().trimmed().isEmpty())
        errors.ErrorAdd(kDataSetName, record, ecNameEmpty, QStringLiteral("Name"));
    if (ADataSet->FieldByName(QStringLiteral("DescriptionShort")).toString().trimmed().isEmpty())
        errors.ErrorAdd(kDataSetName, record, ecDescriptionShortEmpty, QStringLiteral("DescriptionShort"));
    if (type < 1)
        errors.ErrorAdd(kDataSetName, record, ecApprovalTypeMissing, QStringLiteral("GDPRApprovalType"));
    if (ADataSet->FieldByName(QStringLiteral("FK_NewsletterId")).toInt() > 0 && type != TGDPRatNewsLetter)
        errors.ErrorAdd(kDataSetName, record, ecNewsletterOnOtherType, QStringLiteral("FK_NewsletterId"));
}

} // namespace vendrix
