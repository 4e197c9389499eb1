#pragma once

namespace vendrix {

// What the halls register: the hall register's procedures (SetOutOfOrderHall,
// SetInOrderHall, GetClimbingSchedulePaxInfo).

void RegisterConference();

} // namespace vendrix
