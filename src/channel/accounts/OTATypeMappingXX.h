#pragma once
// The controller of one mapping grid: the mappings of one kind for one requestor
// of a hotel's channel account. Its manager writes in the state the owner gives
// it (SetMyState: the account dialog's save unit) or in the controller's own when
// it saves alone (SaveData: one short unit of work).

#include "channel/accounts/OTATypeMappingMX.h"
#include "data/framework/BaseXX.h"

namespace vendrix {

class TOTATypeMappingXX : public TBaseXX {
public:
    TOTATypeMappingXX();
    QString ClassName() const override { return QStringLiteral("TOTATypeMappingXX"); }

    int RequestorID = -1;
    TOTAAliasKind Kind = oakRoomType;
    int HotelNumber = -1;
    int HotelCustomerNumber = -1;

    TOTATypeMappingMX& MX() { return FMX; }
    TDbState* MyState() const { return FMyState; }
    // The state the manager reads and writes in; none: the controller's own.
    void SetMyState(TDbState* AValue);
    void SetHandleInvalidData(THandleInvalidData AValue) override;

    bool LoadData() { return RefreshData(); }
    // Reads the mappings of the requestor and kind; a failed read leaves the
    // controller read-only.
    bool RefreshData() override;
    bool GetModified() override { return true; }
    void DiscardData() override {}
    bool ValidateData() override;
    bool ApplyData() override;

protected:
    std::vector<TBasicClient*> Clients() override { return FMX.Clients(); }

private:
    TOTATypeMappingMX FMX;
    TDbState* FMyState = nullptr;
};

} // namespace vendrix
