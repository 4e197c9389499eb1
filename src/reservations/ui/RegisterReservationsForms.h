#pragma once

namespace vendrix {

// The reservations' windows: the reservation totals window in the form registry
// and as the folio client's total-on-reservation window ("folio/client: total on
// reservation window"), opened over the main window's document area.
void RegisterReservationsForms();

struct TTotalOnReservationRequest;
// What is installed there: the totals of the request's reservation, modal and
// centred over the main window's document area.
void ShowTotalOnReservation(const TTotalOnReservationRequest& ARequest);

} // namespace vendrix
