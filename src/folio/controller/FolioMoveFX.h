#pragma once
// What the folio controller's moves, deletions and transfers read of lines and
// addresses beyond the folio content: the line in the destination that a
// reduction of a partial move or split stands against, the address of a
// reservation guest by its type, and the name of a folio's address.

#include "types/AddressType.h"

#include <QString>

namespace vendrix {

class TDbState;

class TFolioMoveFX {
public:
    // For a live reduction line of a partial move or split whose part is still live
    // in the destination: the line of the source folio the part was cut from; 0
    // for any other line. Read on the state (the read state when none).
    static int ReductionOrigin(int ATransactionNumber, TDbState* AState = nullptr);
    // The address of the reservation guest of that type; 0 when it has none.
    static int GuestAddress(int AReferenceNumber, int AGuestNumber, TAddressType AAddressType);
    // First and last name of the folio's address; empty without one.
    static QString FolioAddressName(int AFolioNumber);
};

} // namespace vendrix
