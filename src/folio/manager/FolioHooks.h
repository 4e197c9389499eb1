#pragma once
// What the folio manager asks of the areas above it, as service points: the
// cash box area answers for the fiscal control unit and the cash drawer, the
// receipt store cancels a bill and counts its related bills, the reservation
// area tells whether a guest may check out, the gift area whether a gift
// certificate can be sold. Until an area installs its answer a folio has no
// fiscal control unit, no drawer, a bill cannot be cancelled from here, no bill
// has related bills and neither a reservation nor a gift certificate sale raises
// an objection.

#include "core/ServicePoint.h"
#include "types/ResultCodeFolio.h"
#include "types/YesNo.h"

#include <QString>

#include <functional>

class QObject;

namespace vendrix {

class TDbState;

namespace TFolioHooks {

// The hotel's fiscal control unit: ynUndefined none, ynYes ready, ynNo present
// but not active.
using TFiscalUnit = std::function<TYesNo(int AHotelCustomerNumber)>;
// A cash drawer reports a state that is neither closed nor in emergency mode.
using TDrawerOpen = std::function<bool()>;
// Asks the till's drawer for a fresh state before a fiscal payment, without
// waiting: true when the question went out, and AAnswered then runs once, queued
// on AContext's thread, when the drawer answered or its time-out passed (dropped
// when AContext is gone first); false when the state known now answers (no
// drawer in use, emergency mode).
using TDrawerAsk = std::function<bool(QObject* AContext, std::function<void()> AAnswered)>;
// Cancels the bill (with its cancellation in the journal, and lets go of its
// lines) in the caller's unit of work for the user; false when it could not.
using TCancelBill = std::function<bool(TDbState* AState, int APkInvoice, int AUserIdNumber)>;
// The number of bills related to the bill (credit notes, copies).
using TInvoiceRelated = std::function<int(int APkInvoice)>;
// Whether the reservation guest may check out now (rcfNone) or why not: the
// guest of the folio, whether early check-out is allowed, the loaded guest.
using TReservationCheckout =
    std::function<TResultCodeFolio(int AReferenceNumber, int AGuestNumber, bool AEarlyAllowed, int ALoadedGuest)>;
// Why the till cannot make the gift certificate that a sale of the ware at the
// hotel sells (ANumberDrawn: its number is to be drawn from the series), as the
// cashier reads it; empty when it can.
using TGiftCertificateSale = std::function<QString(int AWareNumber, int AHotelCustomerNumber, bool ANumberDrawn)>;

TServicePoint<TFiscalUnit>& FiscalUnit();
TServicePoint<TDrawerOpen>& DrawerOpen();
TServicePoint<TDrawerAsk>& DrawerAsk();
TServicePoint<TCancelBill>& CancelBill();
TServicePoint<TInvoiceRelated>& InvoiceRelated();
TServicePoint<TReservationCheckout>& ReservationCheckout();
TServicePoint<TGiftCertificateSale>& GiftCertificateSale();

TYesNo FiscalUnitOf(int AHotelCustomerNumber);
inline bool HasFiscalUnit(int AHotelCustomerNumber)
{
    return FiscalUnitOf(AHotelCustomerNumber) != ynUndefined;
}
bool IsDrawerOpen();
bool AskDrawer(QObject* AContext, std::function<void()> AAnswered);
bool CancelBillOf(TDbState* AState, int APkInvoice, int AUserIdNumber);
int RelatedBills(int APkInvoice);
TResultCodeFolio CheckoutAnswer(int AReferenceNumber, int AGuestNumber, bool AEarlyAllowed, int ALoadedGuest);
QString GiftCertificateSaleRefusal(int AWareNumber, int AHotelCustomerNumber, bool ANumberDrawn);

} // namespace TFolioHooks

} // namespace vendrix
