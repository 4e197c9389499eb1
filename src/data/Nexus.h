#pragma once
// The nexus owns the objects that exist once per process (the state pool, shared
// business objects, observers) under fixed names and frees them at shutdown, after
// which it refuses to hand anything out.

#include "data/Component.h"

#include <QString>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace vendrix {

class TNexus {
public:
    TComponent* FindComponent(const QString& AName) const;
    // Takes ownership; the component is found again by its name.
    TComponent& Add(std::unique_ptr<TComponent> AComponent);
    // The component of that name, created by create() when missing (under the lock).
    template <typename T>
    T& FindOrCreate(const QString& AName, const std::function<std::unique_ptr<T>()>& ACreate)
    {
        std::lock_guard lock(FLock);
        if (TComponent* found = FindComponentLocked(AName))
            return dynamic_cast<T&>(*found);
        return dynamic_cast<T&>(AddLocked(ACreate()));
    }
    ~TNexus();

private:
    TComponent* FindComponentLocked(const QString& AName) const;
    TComponent& AddLocked(std::unique_ptr<TComponent> AComponent);
    mutable std::recursive_mutex FLock;
    std::vector<std::unique_ptr<TComponent>> FComponents;
};

// The nexus, created on first use; raises after DoneNexus.
TNexus& GetNexus();
bool NexusDestroyed();
// Runs AWork unless the nexus is gone or going: a clean-up at a thread's end that
// touches pooled objects never runs while DoneNexus frees them. True when it ran.
bool WithLiveNexus(const std::function<void()>& AWork);
// Shutdown: frees the nexus and everything it owns, last created first.
void DoneNexus();
// Tests only: frees the nexus and allows a new one.
void RestartNexusForTests();

} // namespace vendrix
