#pragma once
// What the folio manager asks of the areas above it: the cash box area answers
// for the fiscal control unit and the cash drawer, the receipt store cancels a
// bill. Until an area installs its answers a folio has no fiscal control unit,
// no drawer, and a bill cannot be cancelled from here.

#include "types/YesNo.h"

#include <functional>

class TDbState;

struct TFolioHooks {
    // The hotel's fiscal control unit: ynUndefined none, ynYes ready, ynNo present
    // but not active.
    std::function<TYesNo(int AHotelCustomerNumber)> FiscalUnit;
    // A cash drawer reports a state that is neither closed nor in emergency mode.
    std::function<bool()> DrawerOpen;
    // Cancels the bill in the caller's unit of work for the user; false when it
    // could not.
    std::function<bool(TDbState* AState, int APkInvoice, int AUserIdNumber)> CancelBill;
    // The number of bills related to the bill (credit notes, copies); 0 when none.
    std::function<int(int APkInvoice)> InvoiceRelated;

    // The installed answers (GUI thread only). Areas set single members.
    static TFolioHooks& Installed();

    static TYesNo FiscalUnitOf(int AHotelCustomerNumber);
    static bool HasFiscalUnit(int AHotelCustomerNumber) { return FiscalUnitOf(AHotelCustomerNumber) != ynUndefined; }
    static bool IsDrawerOpen();
};
