/*
 * Keeps named components in one process-wide registry, built on the first GetNexus call and torn
 * down by DoneNexus. nexusLock covers the pointer while it is created or taken away, FLock covers
 * the component list, and nexusLifetime keeps the work of WithLiveNexus and the freeing apart.
 * After DoneNexus, GetNexus raises until RestartNexusForTests clears the flag.
 */
#include "data/Nexus.h"

#include "core/OrvantaException.h"

#include <atomic>
#include <shared_mutex>

namespace vendrix {

namespace {
std::mutex nexusLock;
TNexus* nexus = nullptr;
std::atomic<bool> nexusDestroyed{false};
// Held shared by clean-ups of other threads, exclusively while the nexus is freed.
std::shared_mutex nexusLifetime;
} // namespace

TNexus::~TNexus()
{
    // Last created first: later components may use earlier ones while they go.
    while (!FComponents.empty())
        FComponents.pop_back();
}

TComponent* TNexus::FindComponentLocked(const QString& AName) const
{
    // Adding does not check for duplicate names, so of two components with one name the older is
    // found.
    for (const auto& c : FComponents)
        if (c->Name() == AName)
            return c.get();
    return nullptr;
}

TComponent& TNexus::AddLocked(std::unique_ptr<TComponent> AComponent)
{
    FComponents.push_back(std::move(AComponent));
    return *FComponents.back();
}

TComponent* TNexus::FindComponent(const QString& AName) const
{
    std::lock_guard lock(FLock);
    return FindComponentLocked(AName);
}

TComponent& TNexus::Add(std::unique_ptr<TComponent> AComponent)
{
    std::lock_guard lock(FLock);
    return AddLocked(std::move(AComponent));
}

TNexus& GetNexus()
{
    std::lock_guard lock(nexusLock);
    if (nexusDestroyed)
        throw EOrvantaException(QStringLiteral("Context"), QStringLiteral("InitNexus_"),
                                QStringLiteral("Singleton Nexus is by design after destruction inaccessible. "
                                               "Use it before or postpone destruction."));
    if (!nexus)
        nexus = new TNexus();
    return *nexus;
}

bool NexusDestroyed()
{
    return nexusDestroyed;
}

bool WithLiveNexus(const std::function<void()>& AWork)
{
    // Never waits: the freeing may itself wait for this thread's end.
    std::shared_lock life(nexusLifetime, std::try_to_lock);
    if (!life.owns_lock() || nexusDestroyed)
        return false;
    AWork();
    return true;
}

void DoneNexus()
{
    std::unique_lock life(nexusLifetime);
    TNexus* instance = nullptr;
    {
        // The pointer is cleared and the flag set under nexusLock, but the delete comes after its
        // release: a component destructor that calls GetNexus then gets the exception instead of
        // blocking on a mutex its own thread holds.
        std::lock_guard lock(nexusLock);
        instance = nexus;
        nexus = nullptr;
        nexusDestroyed = true;
    }
    delete instance;
}

void RestartNexusForTests()
{
    DoneNexus();
    nexusDestroyed = false;
}

} // namespace vendrix
