#pragma once

namespace vendrix {

// The front desk's start-up: the set of minor check-out errors is made before any
// command runs.
void RegisterFrontdesk();

} // namespace vendrix
