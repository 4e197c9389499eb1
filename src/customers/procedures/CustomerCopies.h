#pragma once

namespace vendrix {

// The database procedures that copy one customer's settings to another, run on
// the caller's state inside its transaction:
//   CopyAllotments(BaseCustomer, TargetCustomer, HotelNumber): the base
//     customer's allotment links (CustomerAllotmentsXTab) of the hotel are given
//     to the target too; links the target has already are kept as they are.
//   CopyCustomerAttachments(FromCustomerNumber, ToCustomerNumber): the target is
//     linked to each attachment of the base (the attachments are shared, not
//     copied); links it has already are kept.
//   CopyCustomerProfile: chosen values of CustomerNumberFrom given to
//     CustomerNumberTo.
//   CustomerProfile: 18 characters, "1" for a value to copy (position 10, the
//     notes: "1" appended to the target's pages, "2" in their place):
//      1 allotment links of the hotel (added, kept where present)
//      2 products of the per-hotel rows, 3 the next products and their dates,
//      4 payment days and month, currency and credit maximum,
//      5 provision terms and the per-hotel discount rates and provisions,
//      6 segment, 7 point of sale, 8 purpose code, 9 guest type, 11 IATA number,
//     12 category links (added), 13 debtor account and external debtor number,
//     14 web address, 15 company number, 16 attachment links (added),
//     17 the flags A-D, 18 the split bill.
//     Per-hotel values go to the target's rows of the hotels both customers
//     have a row of (HotelNumber, or every hotel for -1).
//   CopyDownTo: 6 characters for guest, company, agency, company corp., agency
//     corp. and agent: a target of a type with "0" (or of another type) gets nothing.
//   NumberOfLinks: the targets the call considered (0 or 1); NumberOfLocks: those
//     of them left alone because a card holds their lease.
//   CustomerTypeNumber, UserID, Date and FullName are taken for the caller's
//     records; the target's own row decides its type.
// Registered by RegisterCustomers().

void RegisterCustomerCopies();

} // namespace vendrix
