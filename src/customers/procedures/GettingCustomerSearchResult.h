#pragma once

namespace vendrix {

// The customer search procedure GettingCustomerSearchResult, registered by
// RegisterCustomers(). Its twenty inputs, in order: IncludeDeleted,
// IncludeLinkRecords, ExcludeSalesChannels, SwitchNameOrder (flags, 0 or 1),
// RoomNumber, CustomerType, CustomerNumber (0: none), FirstName, LastName, Phone,
// Mobile, MemberCard, MemberCardEncrypted (enciphered here when empty),
// IATANumber, CompanyNumber, DebtorAccount, MailAddress, EAN, CardString and
// Criteria (must be empty: a condition text is refused). It returns the rows of
// the search-result query for the same criteria: the same columns (notes and
// salesman included) and the same matching, the customer number exactly.

void RegisterGettingCustomerSearchResult();

} // namespace vendrix
