#include "folio/manager/FolioHooks.h"

TFolioHooks& TFolioHooks::Installed()
{
    static TFolioHooks hooks;
    return hooks;
}

TYesNo TFolioHooks::FiscalUnitOf(int AHotelCustomerNumber)
{
    const TFolioHooks& hooks = Installed();
    return hooks.FiscalUnit ? hooks.FiscalUnit(AHotelCustomerNumber) : ynUndefined;
}

bool TFolioHooks::IsDrawerOpen()
{
    const TFolioHooks& hooks = Installed();
    return hooks.DrawerOpen && hooks.DrawerOpen();
}

TResultCodeFolio TFolioHooks::ReservationCheckout(int AReferenceNumber, int AGuestNumber, bool AEarlyAllowed,
                                                  int ALoadedGuest)
{
    const TFolioHooks& hooks = Installed();
    return hooks.ReservationCanCheckout
               ? hooks.ReservationCanCheckout(AReferenceNumber, AGuestNumber, AEarlyAllowed, ALoadedGuest)
               : rcfNone;
}
