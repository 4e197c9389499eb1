/*
 * Clears the owner room of the address a folio points to, reading and writing through one guarded
 * state that is committed last. A missing folio or address answers false before anything is
 * written.
 */
#include "customers/addresses/ReservationAddressFX.h"
#include "data/XState.h"
#include "folio/store/FolioFX.h"
#include "receipts/InvoiceViewXX.h"

namespace vendrix {

bool TInvoiceViewXX::WriteNoHouseOwner(int AFolioNumber)
{
    TXStateGuard work(QStringLiteral("TInvoiceViewForm.RemoveHouseowner1Click"));
    TFolioFX folio(work.State());
    folio.Properties().SetFolioNumber(AFolioNumber);
    folio.Open();
    if (folio.IsEmpty() || folio.Properties().ReservationAddressNumber() <= 0)
        return false;
    TReservationAddressFX::UpdateHouseOwner(work.State(), folio.Properties().ReservationAddressNumber(), 0);
    work.Commit();
    return true;
}

} // namespace vendrix
