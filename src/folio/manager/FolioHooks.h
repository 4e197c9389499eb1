#pragma once
// What the folio manager asks of the areas above it: the cash box area answers
// for the fiscal control unit and the cash drawer, the receipt store cancels a
// bill, the reservation area tells whether a guest may check out. Until an area
// installs its answers a folio has no fiscal control unit, no drawer, a bill
// cannot be cancelled from here and a reservation raises no objection.

#include "types/ResultCodeFolio.h"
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
    // Whether the reservation guest may check out now (rcfNone) or why not; the
    // guest of the folio, whether early check-out is allowed, the loaded guest.
    std::function<TResultCodeFolio(int AReferenceNumber, int AGuestNumber, bool AEarlyAllowed, int ALoadedGuest)>
        ReservationCanCheckout;
    // The number of bills related to the bill (credit notes, copies); 0 when none.
    std::function<int(int APkInvoice)> InvoiceRelated;

    // The installed answers (GUI thread only). Areas set single members.
    static TFolioHooks& Installed();

    static TYesNo FiscalUnitOf(int AHotelCustomerNumber);
    static bool HasFiscalUnit(int AHotelCustomerNumber) { return FiscalUnitOf(AHotelCustomerNumber) != ynUndefined; }
    static bool IsDrawerOpen();
    // rcfNone until the reservation area answers.
    static TResultCodeFolio ReservationCheckout(int AReferenceNumber, int AGuestNumber, bool AEarlyAllowed,
                                                int ALoadedGuest);
};
