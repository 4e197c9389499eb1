#pragma once

namespace vendrix {

// What the cash box area registers: the workstation's fiscal control unit, the
// "System" cash box of a new database, the masking of stored card numbers, and the
// card terminal manager that answers a folio's card payment events.

void RegisterCashbox();

} // namespace vendrix
