/*
 * Keeps row states in a map sorted by id, so Add answers a zero-based place found by walking from
 * the start.
 */
#include "reservations/model/SendStateList.h"

#include <iterator>

namespace vendrix {

int TSendStateList::Add(int AID, TReservationState ASendState)
{
    const auto entry = FStates.insert_or_assign(AID, ASendState).first;
    return int(std::distance(FStates.begin(), entry));
}

TReservationState TSendStateList::GetSendState(int AID) const
{
    const auto entry = FStates.find(AID);
    return entry == FStates.end() ? rView : entry->second;
}

} // namespace vendrix
