#pragma once
// The process's one object of a type, kept in the nexus under a fixed name. A
// process-wide object that holds rows read from the database lives here rather than
// in a function's static, so that it goes with the state pool it read them through
// (and a test's fresh database never meets an earlier test's rows).

#include "data/Nexus.h"

#include <memory>

namespace vendrix {

// The object of type T named AName, made by T's default constructor on first use.
template <typename T>
T& NexusObject(const QString& AName)
{
    using TKept = TObjectComponent<T>;
    return *GetNexus()
                .FindOrCreate<TKept>(AName, [&AName] { return std::make_unique<TKept>(AName, std::make_unique<T>()); })
                .Item;
}

} // namespace vendrix
