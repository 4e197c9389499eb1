/*
 * Pairs a client of ware groups as master with a discount grid as detail. RefreshData builds both
 * on its first call in lsDiscount; until then the two dataset getters give null and ApplyData
 * gives false in that state.
 */
#include "wares/WareMX.h"

#include "wares/SharedList.h"
#include "wares/WareDiscountGrid.h"
#include "wares/WareGroupFX.h"

namespace vendrix {

TWareMX::TWareMX(TDbState* AState) : TBaseMX(AState) {}

TWareMX::~TWareMX() = default;

bool TWareMX::ApplyData()
{
    if (FLogicState != lsDiscount)
        return true;
    return FGrid && FGrid->Apply(FState);
}

TBasicClient* TWareMX::GetMasterDataset()
{
    return FLogicState == lsDiscount && FWareGroup ? &FWareGroup->Client() : nullptr;
}

TBasicClient* TWareMX::GetDetailDataset()
{
    return FLogicState == lsDiscount && FGrid ? &FGrid->Grid() : nullptr;
}

bool TWareMX::RefreshData()
{
    if (FLogicState != lsDiscount)
        return TBaseMX::RefreshData();
    // FGrid is set last, so an exception while the master is opened leaves it null and the next
    // call builds the pair anew.
    if (!FGrid) {
        FWareGroup = std::make_unique<TWareGroupFX>(FState);
        FWareGroup->SelectOnlyActive();
        FWareGroup->Properties().SetPayment(wgtware);
        FWareGroup->Client().Open();
        FGrid = std::make_unique<TWareDiscountGrid>();
    }
    return FGrid->Refresh(FWareGroup.get(), FState);
}

TWareMX& TWareMX::Shared()
{
    return SharedWaresList<TWareMX>(QStringLiteral("TWareMX_Shared"), [](TWareMX&) {});
}

} // namespace vendrix
