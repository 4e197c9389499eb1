#include "reservations/ui/RegisterReservationsForms.h"

#include "core/ui/FormRegistry.h"
#include "folio/client/FolioCX.h"
#include "forms/TForm.h"
#include "reservations/ui/TotalOnReservationForm.h"

#include <QApplication>

namespace vendrix {

void ShowTotalOnReservation(const TTotalOnReservationRequest& ARequest)
{
    // The main window, else the window the folio's balance was clicked in.
    QWidget* main = TTForm::MainWindow() ? TTForm::MainWindow() : QApplication::activeWindow();
    TTotalOnReservationForm form(main);
    form.setWindowFlag(Qt::Dialog);
    form.setWindowModality(Qt::ApplicationModal);
    form.TotalOnReferenceNumber = ARequest.ReferenceNumber;
    form.TotalOnGuestNumber = ARequest.GuestNumber;
    form.HotelCustomerNumber = ARequest.HotelCustomerNumber;
    form.OverwriteTotal = ARequest.OverwriteTotal;
    form.Status = ARequest.Status;
    form.CenterOver = main;
    // Placed by its size once the panels are known, before it shows.
    form.FormShow();
    form.ShowModal();
}

void RegisterReservationsForms()
{
    TFormRegistry::Register(QStringLiteral("TTotalOnReservationForm"),
                            {TFormRegistry::NoRoad("the reservation window's totals, which Booking opens")},
                            [](QWidget* AParent) { return new TTotalOnReservationForm(AParent); });
    TFolioCX::InstallTotalOnReservation(&ShowTotalOnReservation);
}

} // namespace vendrix
