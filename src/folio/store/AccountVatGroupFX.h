#pragma once
// The VAT groups of the ledger accounts (table AccountVatGroup), the tax profile
// of an account: the receipt prints one VAT line per group, in OrderNumber order.
// Profile 0 marks the default group; a new group gets profile 1 and the next
// order number.

#include "schema/fx/BaseAccountVatGroupFX.h"

#include <memory>

namespace vendrix {

class TqxObserver;

class TAccountVatGroupFX : public TBaseAccountVatGroupFX {
public:
    explicit TAccountVatGroupFX(TDbState* AState = nullptr);
    ~TAccountVatGroupFX() override;

    // Every group ordered by Name, opened on first use and kept for the process.
    static TAccountVatGroupFX& Shared();
    // Prepares the set-up grid: every column, the key neither shown nor asked
    // for, and new rows numbered after the highest OrderNumber in the grid.
    void SelectForSetup();
    // The group of profile 0; without one, while the rows are only browsed, the
    // first group; 0 when there is none. The current row stays.
    int GetDefaultProfileTaxGroupPk();

    // The highest OrderNumber in the grid when the last new row was started.
    int LOrderNoMax = 0;

private:
    void BeforeInsert();
    void NewRecord();
    std::unique_ptr<TqxObserver> FClientObserver;
};

} // namespace vendrix
