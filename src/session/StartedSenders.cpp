/*
 * Holds one start function in a service point and runs it on request; with none installed the
 * caller still gets a callable, which does nothing.
 */
#include "session/StartedSenders.h"

#include "core/ServicePoint.h"

namespace vendrix {

namespace {

TServicePoint<TStartedSenders::TStart> outboxSender("session: channel outbox sender", "channel");

} // namespace

void TStartedSenders::Install(TStart AStart)
{
    outboxSender.Install(std::move(AStart));
}

std::function<void()> TStartedSenders::Start()
{
    const TStart start = outboxSender.Get();
    if (!start)
        return [] {};
    return start();
}

} // namespace vendrix
