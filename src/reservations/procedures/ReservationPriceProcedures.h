#pragma once
// The reservations' price procedures, on the caller's state:
// GetTotalPriceFromReservation (ReferenceNumber, GuestNumber, FirstAddressNumber,
// IgnoreStatus, IncludeOutOfHouse): one row, TotalPrice, the stay of the head's
// room booking lines or of the person's own row, with the row's hall lines; a
// cancelled or no-show row counts only with IgnoreStatus, an out-of-house row
// only with IncludeOutOfHouse, else 0; no row for an unknown person.
// GetCancellationFeeFromReservation (ReferenceNumber, GuestNumber,
// FirstAddressNumber, IgnoreStatus): one row, Fee, the row's CancellationPercent
// of that total when the cancellation-fee ware is priced in percent, else the
// amount itself.
// GetProvisionRateNEW (AReferenceNumber, AGuestNumber, ASplitBillNumber,
// AUserIdNumber; out AProvisionRate): the provision rate of the person's agency
// address, 0 without one.
// GetRoomDiscountRate (AReferenceNumber, AGuestNumber, ASplitBillNumber; out
// ARoomDiscountRate, AAddressType): the room discount rate of the person's address
// of its discount customer type, and that type; 0 and 0 without one.

namespace vendrix {

void RegisterReservationPriceProcedures();

} // namespace vendrix
