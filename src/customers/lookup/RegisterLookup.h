#pragma once

namespace vendrix {

// The customer lookups' hooks: the relation manager export of departed guests.
void RegisterLookup();

} // namespace vendrix
