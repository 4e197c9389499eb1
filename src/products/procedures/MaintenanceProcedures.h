#pragma once
// The maintenance procedures of the price grid and the product list, registered
// by RegisterProducts(); they run on the caller's state, inside its transaction.
//
//   CopyMonthToPeriod(ProductNumber, SourceDay, DestStartDate, DestEndDate): the
//     source day's price rows (every room type, with their packets) are written
//     over each day from DestStartDate to DestEndDate, both included: the day's
//     own rows are replaced. The source day itself is left as it is, and a
//     source day without rows changes nothing.
//   CopyWeekdayToWeekdays(AProductNumber, ASourceDay, ADayType, ADestStartDate,
//     ADestEndDate): the same for the destination days whose weekday is in
//     ADayType, a bit set with Monday bit 0 to Sunday bit 6 (0 copies nothing).
//   CopyWeekToPeriod(OldProductNumber, SourceMonday, DestStartDate,
//     DestEndDate): each destination day takes the rows of the day of the week
//     from SourceMonday with the same weekday; the source week is left as it is.
//   DeleteOldProducts(DeletedFrom, BatchSize): removes the products (at most
//     BatchSize of them, 0 no limit) that are marked deleted, have no price day
//     from the system date on and are used by no booking line (a room line in any
//     of its four product slots, a reservation, a hall line), with their price
//     rows, packets and link rows. Answers Deleted (the products removed),
//     TotalRowsAffected (every row removed) and TimeSpent (milliseconds). The
//     module asking (DeletedFrom) changes nothing.

namespace vendrix {

// The products a short unit of work of the removal takes.
constexpr int kOldProductsBatch = 50;

void RegisterMaintenanceProcedures();

} // namespace vendrix
