#pragma once
// The parties of a reservation (guest, company, agency, agent and the others) are
// copies of customers in ReservationAddress, bound to the reservation guest and
// type by a ReservationAddressXTab row. TReservationAddressMX makes these copies,
// refreshes them when the customer changes, deletes them and answers the small
// questions about them. Class functions only; the class is never made.
//
// Writes run in the caller's state and inside its unit of work: nothing here
// commits or rolls back. Only UpdateFromCustomer by party turns a failure into a
// message; every other failure reaches the caller, whose unit of work is then
// rolled back by the caller.

#include "data/framework/BaseMX.h"
#include "types/AddressType.h"
#include "types/ReservationStatus.h"

#include <QString>

namespace vendrix {

class TReservationAddressMX : public TBaseMX {
public:
    TReservationAddressMX() = delete;

    // ------------------------------------------------------------ copies of a customer
    // A new address copied from the customer (empty customer columns when there is
    // no such customer) and its link to the reservation guest as AGuestType; the
    // new address number. The number is drawn from the address series.
    static int InsertFromCustomer(TDbState* AState, int AReferenceNumber, int AGuestNumber, int ACustomerNumber,
                                  TAddressType AGuestType);
    // Refreshes the guest's address of the type from the customer; nothing happens
    // when there is no such customer. A failure of the write is returned in
    // AErrorMessage (empty when it went well) and undone, while the caller's unit
    // of work goes on.
    static void UpdateFromCustomer(TDbState* AState, int AReferenceNumber, int AGuestNumber, int ACustomerNumber,
                                   TAddressType AAddressType, QString& AErrorMessage);
    // Makes the address a guest address copied from the customer, with the
    // customer's terms of the hotel.
    static void UpdateFromCustomer(TDbState* AState, int ACustomerNumber, int AAddressNumber, int AHotelNumber);
    // Refreshes every address copied from the customer, in one statement; their
    // attention names are cleared. Nothing happens when there is no such customer.
    static void UpdateAllReservationsForCustomer(TDbState* AState, int ACustomerNumber);
    // Sets the contact person of the guest's address of the type, when there is one.
    static void SetContactpersonCustomerNumber(TDbState* AState, int AReferenceNumber, int AGuestNumber,
                                               TAddressType AGuestType, int AContactpersonCustomerNumber);
    // Deletes the guest's address of the type with its links, and the same of the
    // guest that shares the guest's own guest address.
    static void DeleteAddress(TDbState* AState, int AReferenceNumber, int AGuestNumber, TAddressType AAddressType);

    // ------------------------------------------------------------ look-ups
    // A type of atNone stands for every type; -1, 0 or an empty text when there is
    // no address. Read on AState where one is taken, else on the read-only state.

    // The first address by type and last name; with a guest above 0 among the
    // addresses of the guests sharing a room line with it, else of the reservation.
    static int GetReservationAddressNumber(TDbState* AState, int AReferenceNumber, int AGuestNumber,
                                           TAddressType AGuestType);
    // The first address of exactly that reservation guest.
    static int GetReservationAddressNumberForRefAndGuest(TDbState* AState, int AReferenceNumber, int AGuestNumber,
                                                         TAddressType AGuestType);
    static int GetNLHallReservationAddressNumber(TDbState* AState, int AReferenceNumber, int AGuestNumber,
                                                 TAddressType AGuestType);
    static bool HasGuestType(TDbState* AState, int AReferenceNumber, int AGuestNumber, TAddressType AAdressType);
    static bool HasNLHallGuestType(TDbState* AState, int AReferenceNumber, int AGuestNumber,
                                   TAddressType AAdressType);
    // Whether the first address (as GetReservationAddressNumber) has a contact
    // person whose full name is its ADDRESS1.
    static bool CheckContactNameAndCustomerNumber(TDbState* AState, int AReferenceNumber, int AGuestNumber,
                                                  TAddressType AGuestType);
    // ADDRESS1 of the guest's address of the type (the guest address for atNone).
    static QString GetAddress1(int AReferenceNumber, int AGuestNumber, TAddressType AAddressType);
    // "First Last" (the last name alone without a first name), and the last name.
    static QString GetFullname(int AReferenceNumber, int AGuestNumber, TAddressType AAddressType);
    static QString GetLastname(int AReferenceNumber, int AGuestNumber, TAddressType AAddressType);
    static QString GetAttentionName(TDbState* AState, int AReferenceNumber, int AGuestNumber,
                                    TAddressType AAddressType);
    static int GetContactPersonCustomerNumber(TDbState* AState, int AReferenceNumber, int AGuestNumber,
                                              TAddressType AAddressType);
    static QString GetEmailAddressFromReservation(int AReferenceNumber, int AGuestNumber, TAddressType AGuestType);
    // The buyer's order id of the guest's guest address, whatever type is given.
    static QString GetOrderIDFromReservation(TDbState* AState, int AReferenceNumber, int AGuestNumber,
                                             TAddressType AGuestType);

    // Whether the address may be anonymised: not when it is already, nor while the
    // reservation is not yet out of house (in house or earlier), nor while
    // anything of the address is left to bill, nor while its customer (1 or
    // above) has an active newsletter or customer-register consent.
    static bool ReservationAddressAnonymizeAllowed(int AAddressNumber, int ACustomerNumber, bool AAddressAnonymized,
                                                   TReservationStatus AReservationStatus);
};

} // namespace vendrix
