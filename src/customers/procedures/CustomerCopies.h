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
// Registered by RegisterCustomers().

void RegisterCustomerCopies();

} // namespace vendrix
