/*
 * Gives the folio manager plain functions to call for answers that other areas own. Each question
 * has one service point, created here with a default answer, an accessor through which an area
 * installs its own, and a wrapper that runs whatever Get() returns at that moment. The wrappers
 * keep no answer, so a caller that needs a stable value within one operation must hold on to it
 * itself.
 */
#include "folio/manager/FolioHooks.h"

namespace vendrix {

namespace {

// ynUndefined is the value HasFiscalUnit compares with, so by default it answers false; ynNo still
// counts as having a unit.
TServicePoint<TFolioHooks::TFiscalUnit> fiscalUnit("folio manager: fiscal control unit", "cashbox",
                                                   [](int) { return ynUndefined; });
TServicePoint<TFolioHooks::TDrawerOpen> drawerOpen("folio manager: cash drawer open", "cashbox", [] { return false; });
// The default returns false without running AAnswered. A caller that gets false must carry on by
// itself, because no callback will follow.
TServicePoint<TFolioHooks::TDrawerAsk> drawerAsk("folio manager: cash drawer asked before a payment", "cashbox",
                                                 [](QObject*, std::function<void()>) { return false; });
// The default leaves the caller's unit of work untouched and reports false, so the caller must
// treat the bill as not cancelled.
TServicePoint<TFolioHooks::TCancelBill> cancelBill("folio manager: bill cancel", "cashbox",
                                                   [](TDbState*, int, int) { return false; });
TServicePoint<TFolioHooks::TInvoiceRelated> invoiceRelated("folio manager: related bills", "receipts",
                                                           [](int) { return 0; });
TServicePoint<TFolioHooks::TReservationCheckout> reservationCheckout("folio manager: reservation check-out",
                                                                     "reservations",
                                                                     [](int, int, bool, int) { return rcfNone; });
// The text is a refusal reason, so the empty default lets the sale go on.
TServicePoint<TFolioHooks::TGiftCertificateSale> giftCertificateSale("folio manager: gift certificate sale", "gift",
                                                                     [](int, int, bool) { return QString(); });

} // namespace

TServicePoint<TFolioHooks::TFiscalUnit>& TFolioHooks::FiscalUnit()
{
    return fiscalUnit;
}

TServicePoint<TFolioHooks::TDrawerOpen>& TFolioHooks::DrawerOpen()
{
    return drawerOpen;
}

TServicePoint<TFolioHooks::TDrawerAsk>& TFolioHooks::DrawerAsk()
{
    return drawerAsk;
}

TServicePoint<TFolioHooks::TCancelBill>& TFolioHooks::CancelBill()
{
    return cancelBill;
}

TServicePoint<TFolioHooks::TInvoiceRelated>& TFolioHooks::InvoiceRelated()
{
    return invoiceRelated;
}

TServicePoint<TFolioHooks::TReservationCheckout>& TFolioHooks::ReservationCheckout()
{
    return reservationCheckout;
}

TServicePoint<TFolioHooks::TGiftCertificateSale>& TFolioHooks::GiftCertificateSale()
{
    return giftCertificateSale;
}

TYesNo TFolioHooks::FiscalUnitOf(int AHotelCustomerNumber)
{
    return fiscalUnit.Get()(AHotelCustomerNumber);
}

bool TFolioHooks::IsDrawerOpen()
{
    return drawerOpen.Get()();
}

bool TFolioHooks::AskDrawer(QObject* AContext, std::function<void()> AAnswered)
{
    // The callback is moved into the installed answer, which from then on decides when it runs and
    // how long it lives.
    return drawerAsk.Get()(AContext, std::move(AAnswered));
}

bool TFolioHooks::CancelBillOf(TDbState* AState, int APkInvoice, int AUserIdNumber)
{
    return cancelBill.Get()(AState, APkInvoice, AUserIdNumber);
}

int TFolioHooks::RelatedBills(int APkInvoice)
{
    return invoiceRelated.Get()(APkInvoice);
}

TResultCodeFolio TFolioHooks::CheckoutAnswer(int AReferenceNumber, int AGuestNumber, bool AEarlyAllowed,
                                             int ALoadedGuest)
{
    return reservationCheckout.Get()(AReferenceNumber, AGuestNumber, AEarlyAllowed, ALoadedGuest);
}

QString TFolioHooks::GiftCertificateSaleRefusal(int AWareNumber, int AHotelCustomerNumber, bool ANumberDrawn)
{
    return giftCertificateSale.Get()(AWareNumber, AHotelCustomerNumber, ANumberDrawn);
}

} // namespace vendrix
