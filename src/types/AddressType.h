#pragma once
// The kind of a reservation address (whom a folio or payment bills), stored by its
// ordinal; atNone is no address.

enum TAddressType {
    atNone,
    atGuest,
    atCompany,
    atAgency,
    atAgent,
    atCompanyCorp,
    atCustomer,
    atSalesChannel,
};
