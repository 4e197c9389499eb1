#pragma once
// The manager of the gift certificate types' set-up list: every type, read without
// locks; a type needs a sort number of 1 or more (error 15001 on SortNumber,
// shown as "Sort number is required!"). ApplyData writes every change in one short
// unit of work of its own and then reads the shared type lists again, so the
// posting and the service see the change at once; under a caller's unit the caller
// reads them again after its commit (TGiftTokenTypeFX::ReloadShared).

#include "data/framework/BaseMX.h"
#include "gift/GiftTokenTypeFX.h"

#include <memory>

namespace vendrix {

class TGiftCertificateTypeMX : public TBaseMX {
public:
    static constexpr int kSortNumberRequired = 15001;

    explicit TGiftCertificateTypeMX(TDbState* AState = nullptr);
    ~TGiftCertificateTypeMX() override;
    QString ClassName() const override { return QStringLiteral("TGiftCertificateTypeMX"); }

    bool RefreshData() override;
    bool ApplyData() override;
    void DiscardData() override;
    TBasicClient* GetMasterDataset() override { return nullptr; }
    TBasicClient* GetDetailDataset() override;
    // Each row from the last to the first; true when none breaks a rule.
    bool ValidateData() override;
    void ValidateRowData(TDataSet* ADataSet) override;
    std::vector<TBasicClient*> Clients() override;

private:
    std::unique_ptr<TGiftTokenTypeFX> FTypes;
};

} // namespace vendrix
