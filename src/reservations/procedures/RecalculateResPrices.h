#pragma once
// RecalculateResPrices (TheProductNumber), on the caller's state: the room lines
// of the stays still to arrive (arrival today or later, the booking confirmed,
// provisional, guaranteed, on the waiting list or tentative) whose product, in
// any rate period, is TheProductNumber (-1: every product) are priced again
// through the rate pricing, period by period as a line is; an overwritten period
// keeps its day price, a period the pricing cannot price keeps its prices. Each
// line whose first-day price or total changed is written and returned as a row:
// ReferenceNumber, GuestNumber, LineNumber, OldArrivalPrice, OldTotalPrice,
// NewArrivalPrice, NewTotalPrice and Descrip (the first period's product name).

namespace vendrix {

void RegisterRecalculateResPrices();

} // namespace vendrix
