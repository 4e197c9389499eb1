#pragma once
// The rate products' report procedure, registered by RegisterProducts(); it runs
// on the caller's state and only reads.
//
//   ProductReportWithPackInfo(AFromDate, AToDate, AProductNumberCSV,
//     ADayProduct): one row per product and calendar day of AFromDate..AToDate
//     (both included; none when the end is before the start), by product name,
//     product number and day. The products are those of AProductNumberCSV (a
//     comma list of whole numbers, refused otherwise), or every product when the
//     list is empty; in both cases only products not deleted and of the kind
//     (day products with ADayProduct, else overnight products). Columns:
//       ProductNumber, ProductName, DayProduct (0/1), Date (text yyyymmdd),
//       ArrivalPacketNumber, ArrivalPacketName, StayPacketNumber,
//       StayPacketName, DeparturePacketNumber, DeparturePacketName:
//     the packet each part of a stay uses on that day, by the products' packet
//     rule (the newest link valid that day wins, a link without a packet never
//     does); 0 and an empty name when none. The links are read once for the
//     whole period.

namespace vendrix {

void RegisterProductReportProcedures();

} // namespace vendrix
