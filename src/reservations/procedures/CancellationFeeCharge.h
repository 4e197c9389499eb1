#pragma once

namespace vendrix {

// ChargeAndCalcCancellationFee(ReferenceNumber, GuestNumber, FK_Department,
// UserIDNumber, CountryNumber, AllGuestNumbers, FirstAddressNumber,
// IgnoreReservationStatuses, IncludeOutOfHouse; out TotalAmount,
// CancellationFeeAmount), on the caller's state inside its transaction: the
// cancellation fee of the guest (of every row of the reservation with
// AllGuestNumbers) is posted once on the guest's folio, only for a row that is
// cancelled or a no-show, or for any row with IgnoreReservationStatuses. The
// fee posted and the stay total of those rows are answered; nothing is posted
// when the fee is 0 or no cancellation-fee ware exists.
void RegisterCancellationFeeCharge();

} // namespace vendrix
