#pragma once
// The senders the program runs beside its windows: the channel area's outbox
// sender starts once the user has logged in and the database answers, so that the
// messages an earlier run left pending go out on their own, and is stopped and
// joined when the program ends.

#include <functional>

namespace vendrix {

namespace TStartedSenders {
// Starts a sender; what it returns stops and joins it.
using TStart = std::function<std::function<void()>()>;
// The channel area installs its outbox sender.
void Install(TStart AStart);
// Starts the installed sender (the program's start); what it returns stops and
// joins it (nothing to do while none is installed).
std::function<void()> Start();
} // namespace TStartedSenders

} // namespace vendrix
