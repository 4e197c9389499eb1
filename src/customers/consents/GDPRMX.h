#pragma once
// The approvals' set-up with its validation, and whether data of one kind may be
// sent for a customer or a reservation guest.

#include "customers/consents/GDPRApproveFX.h"
#include "data/framework/BaseMX.h"

#include <memory>

namespace vendrix {

class TGDPRMX : public TBaseMX {
public:
    explicit TGDPRMX(TDbState* AState = nullptr);
    ~TGDPRMX() override;
    QString ClassName() const override { return QStringLiteral("TGDPRMX"); }

    // Validation codes of an approval row.
    static constexpr int ecNameEmpty = 28001;
    static constexpr int ecDescriptionShortEmpty = 28002;
    static constexpr int ecApprovalTypeMissing = 28003;
    static constexpr int ecNewsletterOnOtherType = 28004;

    // True when data of the kind needs no personal consent: no approval of the
    // kind (unless AEmptyAsError), or the first one is part of the common terms or
    // needs no check before sending.
    static bool IsGeneralApprovementSet(TGDPRApproveType AGDPRApproveType, bool AEmptyAsError);
    // For the guest of a reservation: the guest's customer must have consented.
    static bool AllowedToSendData(TGDPRApproveType AGDPRApproveType, int AReferenceNumber, int AGuestNumber);
    // For a customer.
    static bool AllowedToSendData(TGDPRApproveType AGDPRApproveType, int ACustomerNumber, bool AEmptyAsError);

    // Reads every approval for the set-up (on AState from now on); a new row
    // needs the customer's consent before data is sent.
    bool RefreshData(TDbState* AState);
    bool RefreshData() override;
    void DiscardData() override {}
    bool ApplyData() override;
    TBasicClient* GetMasterDataset() override { return nullptr; }
    TBasicClient* GetDetailDataset() override;
    bool ValidateData() override;
    void ValidateRowData(TDataSet* ADataSet) override;
    std::vector<TBasicClient*> Clients() override;

    TGDPRApproveFX* Approvals() const { return FApprovals.get(); }

private:
    std::unique_ptr<TGDPRApproveFX> FApprovals;
    std::unique_ptr<TqxObserver> FNewRowObserver;
};

} // namespace vendrix
