#pragma once
// The cancellation codes (table CancellationCodes): the reasons for cancelling a
// reservation (type 1), for deleting a posted transaction (type 2) and the codes
// of the channel link (type 3). A retired code has MarkAsDeleted set; NULL counts
// as in use. The shared lists are read once.

#include "schema/fx/BaseCancellationCodesFX.h"

namespace vendrix {

enum TCancellationCodeType { cctReservation = 1, cctTransaction = 2, cctChannel = 3 };

class TCancellationCodeFX : public TBaseCancellationCodesFX {
public:
    explicit TCancellationCodeFX(TDbState* AState = nullptr);

    // The reservation codes, retired ones included.
    static TCancellationCodeFX& Shared();
    // The reservation codes in use.
    static TCancellationCodeFX& SharedActive();
    // The transaction deletion reasons, retired ones included.
    static TCancellationCodeFX& SharedTransactions();
    // The reservation and channel codes in use.
    static TCancellationCodeFX& SharedActiveInclOTA();

    void SelectOnlyActive();
    void SelectReservationAndOTA();
};

} // namespace vendrix
