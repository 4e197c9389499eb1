#pragma once
// The ware set-up manager: the discount grid of wares by customer category
// (LogicState lsDiscount) over its own ware-group master, and the shared savers
// and checks of TWareSetupCL.

#include "data/framework/BaseMX.h"
#include "wares/WareSetupCL.h"

#include <memory>

namespace vendrix {

class TWareDiscountGrid;
class TWareGroupFX;

class TWareMX : public TBaseMX, public TWareSetupCL {
public:
    explicit TWareMX(TDbState* AState = nullptr);
    ~TWareMX() override;
    QString ClassName() const override { return QStringLiteral("TWareMX"); }

    TLogicState LogicState() const { return FLogicState; }
    void SetLogicState(TLogicState AValue) { FLogicState = AValue; }

    void DiscardData() override {}
    // In lsDiscount the discount grid's save; otherwise nothing to save (true).
    bool ApplyData() override;
    // In lsDiscount the ware-group master's rows, else none.
    TBasicClient* GetMasterDataset() override;
    // In lsDiscount the discount grid, else none.
    TBasicClient* GetDetailDataset() override;
    // In lsDiscount fills the discount grid (made with the master on first use).
    bool RefreshData() override;

    // One process-wide manager without a state.
    static TWareMX& Shared();

private:
    TLogicState FLogicState = lsWare;
    std::unique_ptr<TWareGroupFX> FWareGroup;
    std::unique_ptr<TWareDiscountGrid> FGrid;
};

} // namespace vendrix
