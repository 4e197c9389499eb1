#pragma once
// The send state of the rows of a reservation object towards the channel: which
// rows (by guest number or line number) were inserted or edited since the state
// was last reset. A row never entered reads rView.

#include "reservations/ReservationTL.h"

#include <map>

namespace vendrix {

class TSendStateList {
public:
    // Replaces the state of an entered id or enters it; gives its place in the
    // list, which stays sorted by id.
    int Add(int AID, TReservationState ASendState);
    TReservationState GetSendState(int AID) const;
    void Clear() { FStates.clear(); }
    int Count() const { return int(FStates.size()); }

private:
    std::map<int, TReservationState> FStates;
};

} // namespace vendrix
