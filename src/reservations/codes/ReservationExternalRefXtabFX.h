#pragma once
// The links of reservation persons to the roots of their external-reference
// trees (table ReservationExternalRefXtab): one row per reference, guest number
// (0 the head) and root, stamped when made and when last confirmed.
// TReservationExternalRefXtabMX keeps the links and the trees together.
//
// Lookups read on the state they are given (a unit of work sees its own links),
// else on the read-only default state.

#include "schema/fx/BaseReservationExternalRefXtabFX.h"

namespace vendrix {

class TReservationExternalRefXtabFX : public TBaseReservationExternalRefXtabFX {
public:
    explicit TReservationExternalRefXtabFX(TDbState* AState = nullptr);

    static bool Exists(int AReferenceNumber, int AGuestNumber, int AExternalRef, TDbState* AState = nullptr);
    // Inserts the link with both stamps, or refreshes UpdatedDatetime of a stored one.
    static void Add(TDbState* AState, int AReferenceNumber, int AGuestNumber, int AExternalRef);
    static void Remove(TDbState* AState, int AReferenceNumber, int AGuestNumber, int AExternalRef);
    // The root of the person's first link; -1 when none.
    static int GetExternalRefID(int AReferenceNumber, int AGuestNumber, TDbState* AState = nullptr);
    // The reference of the root's first link; 0 when none.
    static int GetInternalReferenceNumber(int AExternalRefID);
    // False with -1 and -1 when the root has no link.
    static bool GetReferenceAndGuestNumber(int AExternalRefID, int& AReferenceNumber, int& AGuestNumber);
    // The shared query opened anew over the links of the roots (comma list); the
    // caller reads it and does not free it.
    static TReservationExternalRefXtabFX& GetReferenceAndGuestNumbers(const QString& AExternalRefIDs);
};

} // namespace vendrix
