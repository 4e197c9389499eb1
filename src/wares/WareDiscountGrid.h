#pragma once
// The discount grid of the ware set-up managers: one row per ware of the ware
// groups of kind wgtware, and per discount category of customers a discount
// column (named by the category's number) and a rule column ("Rule" + number).
// Its categories are those of the first refresh; it is saved into
// WareCategoryDiscountXTab.

#include "data/sets/BasicClient.h"
#include "data/sets/ExtQuery.h"
#include "wares/DiscountCategories.h"

namespace vendrix {

class TWareGroupFX;

class TWareDiscountGrid {
public:
    TWareDiscountGrid();
    ~TWareDiscountGrid();

    // The grid's rows.
    TBasicClient& Grid() { return FGrid->Client(); }

    // Fills the grid once, when AMaster (the open ware-group master) and the
    // shared active wares hold rows; true then. A discount row of a category the
    // grid has no column for is skipped and logged. A grid with rows is kept.
    bool Refresh(TWareGroupFX* AMaster, TDbState* AState);
    // Writes the grid's discounts in AState: a value of 0 or less deletes the
    // ware's row of the category, a changed value or rule updates it, a new one
    // is added. False when there is nothing to save or no change; the grid ends
    // on its first row.
    bool Apply(TDbState* AState);

private:
    void Create();
    void Fill(TDbState* AState);

    std::unique_ptr<TExtQuery> FGrid; // holds the grid as its client
    QList<TDiscountCategory> FCategories;
};

} // namespace vendrix
