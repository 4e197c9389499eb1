#pragma once
// A process-wide list of the wares area: a component of the nexus found by its
// name, made and opened by AMake on first use and kept until the nexus goes.

#include "data/Nexus.h"

#include <functional>
#include <memory>

namespace vendrix {

template <typename T>
T& SharedWaresList(const QString& AName, const std::function<void(T&)>& AMake)
{
    using TShared = TObjectComponent<T>;
    TShared& shared = GetNexus().FindOrCreate<TShared>(AName, [&] {
        auto list = std::make_unique<T>();
        AMake(*list);
        return std::make_unique<TShared>(AName, std::move(list));
    });
    return *shared.Item;
}

} // namespace vendrix
