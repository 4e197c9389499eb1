#pragma once
// The business object of ReservationAddressXTab: which address of each type a
// reservation guest has (guest 0 is the reservation head). Several guests may
// share one address; a guest has at most one address of a type (the key).

#include "schema/fx/BaseReservationAddressXTabFX.h"
#include "types/AddressType.h"

namespace vendrix {

class TReservationAddressXTabFX : public TBaseReservationAddressXTabFX {
public:
    explicit TReservationAddressXTabFX(TDbState* AState = nullptr);

    // The link rows of the reservation, ordered by guest and type; with a guest
    // above 0 only those of the guests sharing a room line with it (itself
    // included), with a type other than atNone only that type.
    void SelectByReferenceNumber(int AReferenceNumber, int AGuestNumber, TAddressType AAddressType);
    // LocaleId of one guest's address: its country's alternative master-template
    // country, else its country. Parameters :REFERENCENUMBER, :GUESTNUMBER and
    // :AddressTypeNumber (the address row's own type).
    void SelectLocale();
    // Every address of the reservation with the mail addresses of its customer and
    // contact person (confirmation and default mail).
    void SelectMailAddresses(int AReferenceNumber);

    // Read on AState (the read-only state when none); 0 when the guest has no
    // address of the type.
    static int GetReservationAddressNumber(int AReferenceNumber, int AGuestNumber, TAddressType AAddressType,
                                           TDbState* AState = nullptr);
    static void DeleteAddressNumber(TDbState* AState, int AAddressNumber);
    static bool Exists(int AReferenceNumber, int AGuestNumber);
    // The customer behind the guest's own address; 0 when none.
    static int GuestCustomer(int AReferenceNumber, int AGuestNumber);
    // Another guest sharing the guest's own guest address, read on AState (the
    // read-only state when none); -1 when none.
    static int GetCorrespondingGuestNumberByAddressNumber(int AReferenceNumber, int AGuestNumber,
                                                          TDbState* AState = nullptr);
};

} // namespace vendrix
