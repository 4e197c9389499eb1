#pragma once
// What the key-card encoder does for a guest, as the guest types, purpose codes,
// market segments and points of sale store it (RogerKeyCardAddKeyAction and
// RogerKeyCardCheckOutAction). The hotel's key-card setting chooses which of a
// reservation's codes decides.

namespace vendrix {

// When a key is added for the guest.
enum TAddKeyAction { akaNone = 0, akaNew = 1, akaCopy = 2 };
// At check-out.
enum TCheckoutKeyAction { ckaUnknown = 0, ckaNo = 1, ckaYes = 2 };

} // namespace vendrix
