/*
 * Passes invoice-list rows to the folio controller; the two check-out answers live in members
 * between PreCharge calls, so one object must serve a whole run.
 */
#include "folio/client/InvoiceViewActions.h"

#include "data/XState.h"
#include "folio/controller/FolioTX.h"
#include "folio/controller/PreCharge.h"

namespace vendrix {

bool TInvoiceViewFolioActions::Total0(QObject* AOwner, const TInvoiceViewRow& ARow)
{
    // The row's own departure date wins over the hall's; with neither valid, Total0 gets a null
    // QDateTime.
    const QDate departure = ARow.DepartureDate.isValid() ? ARow.DepartureDate : ARow.HallDepartureDate;
    return TFolioTX::Total0(AOwner, departure.isValid() ? departure.startOfDay() : QDateTime(),
                            TLineType(ARow.LineType), ARow.HotelCustomerNumber, ARow.FolioNumber, ARow.ReferenceNumber,
                            ARow.GuestNumber, false, 0);
}

bool TInvoiceViewFolioActions::PreCharge(int AReferenceNumber, int AGuestNumber, bool AFirst)
{
    // Without this reset a new run would start with the previous run's answers.
    if (AFirst) {
        FGuestLeave = coNotDefined;
        FGuestPay = coNotDefined;
    }
    TCheckoutOptions leave = TCheckoutOptions(FGuestLeave);
    TCheckoutOptions pay = TCheckoutOptions(FGuestPay);
    // The first guest's dialog is shown with no unit open; each charge has its own.
    TXStateGuard work(QStringLiteral("TInvoice_SearchresultForm.ProcessNode"), false, false);
    TPreCharge::PreChargeReservation(AReferenceNumber, AGuestNumber, work.State(), leave, pay, ufaPreCharge);
    work.Commit();
    // Reached only after the commit, so a charge that throws does not overwrite the stored
    // answers.
    FGuestLeave = leave;
    FGuestPay = pay;
    return leave != coNotDefined;
}

bool TInvoiceViewFolioActions::ChangeStatus(int, int, TReservationStatus)
{
    return false;
}

} // namespace vendrix
