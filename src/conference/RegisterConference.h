#pragma once

namespace vendrix {

// What the halls register: the hall register's procedures (SetOutOfOrderHall,
// SetInOrderHall, GetClimbingSchedulePaxInfo), the hall schedule's
// GetSchedulerExpressData and the reservation model's hall bookings.

void RegisterConference();

} // namespace vendrix
