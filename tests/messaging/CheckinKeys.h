#pragma once
// A check-in that makes the guest's key, as the front desk's list runs it, with
// a Tesa key system whose every key gets a pin code (kept apart: the operation
// components name the SMS kinds by number).

namespace vendrix {

// Sets the key system to Tesa and makes the guest's key; true when the command
// succeeded.
bool CheckinMakesTesaKey(int AReferenceNumber, int AGuestNumber);

} // namespace vendrix
