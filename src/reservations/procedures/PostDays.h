#pragma once

namespace vendrix {

// PostDays (ReferenceNumber, GuestNumber, DayProduct, PostFromDateStr,
// PostToDateStr, UserIDNumber, FK_TurnoverDepartment, ChargeAllDayProducts,
// ChargeCancellationFee, ChargeTables): the nights of a reservation row from the
// first to the last date ("yyyymmdd", both included, only nights of the stay:
// from the arrival to the day before the departure) posted as sales on the row's
// folio, in the caller's unit of work. Each night is priced from the row's stored
// period totals (TotalPrice1..4 over the nights of its period, the period's last
// night taking what the division leaves, so the nights add up to the period's
// total), posted as one piece of the period product's first ware (ProductWareXtab)
// with the night as its service day (OriginalDate) and the product. A night that
// already has a live shown line of that product and service day in one of the
// row's folios is left alone, so a second call for the same range posts nothing.
// Refused: a row that does not exist, a product without a ware, a row without a
// folio. The day products of the arrangements, the cancellation fee and the
// restaurant tables wait for their areas: those flags are taken and not used.
void RegisterPostDays();

} // namespace vendrix
