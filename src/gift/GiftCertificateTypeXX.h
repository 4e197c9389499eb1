#pragma once
// The controller of the gift certificate types' window: the manager's type list on
// the controller's state. A save checks every type's sort number (the findings are
// handed to the window's invalid-data handler with the manager's error list) and
// writes in one short unit of work; the shared type lists are read again after its
// commit, so the posting and the service see the change at once. The set-up loads
// and saves only for a user with the hotel set-up right; the pick list of a
// cashier choosing a chain-wide issuer needs none and saves nothing.

#include "data/framework/BaseXX.h"
#include "gift/GiftCertificateTypeMX.h"

#include <memory>

namespace vendrix {

class TGiftCertificateTypeXX : public TBaseXX {
public:
    TGiftCertificateTypeXX();
    ~TGiftCertificateTypeXX() override;
    QString ClassName() const override { return QStringLiteral("TGiftCertificateTypeXX"); }
    TGiftCertificateTypeMX* MX() const { return FMX.get(); }
    // The types to edit, or (APickList) to choose from; false when the user may not
    // (Refusal says why, nothing loaded).
    bool LoadData(bool APickList = false);
    bool PickList() const { return FPickList; }

    void SetHandleInvalidData(THandleInvalidData AValue) override;
    bool ApplyData() override;
    bool GetModified() override;
    bool RefreshData() override;
    void DiscardData() override {}
    bool ValidateData() override;
    bool SaveData(bool AIsDeleting = false) override;

protected:
    std::vector<TBasicClient*> Clients() override { return FMX->Clients(); }

private:
    std::unique_ptr<TGiftCertificateTypeMX> FMX;
    bool FPickList = false;
};

} // namespace vendrix
