#pragma once
// Process-wide business-object lists of the register (countries, zip codes,
// categories): one query per name, kept by the nexus, created by the given set-up
// on first use and opened again whenever it was closed.

#include "core/NumberList.h"
#include "data/Component.h"
#include "data/Nexus.h"

#include <QString>
#include <functional>
#include <memory>
#include <mutex>

template <class FX>
class TSharedQuery : public TComponent {
public:
    using TComponent::TComponent;
    std::recursive_mutex Lock;
    std::unique_ptr<FX> Query;
};

template <class FX>
FX& SharedQuery(const QString& AName, const std::function<void(FX&)>& ASetUp)
{
    auto& shared = GetNexus().FindOrCreate<TSharedQuery<FX>>(
        AName, [&] { return std::make_unique<TSharedQuery<FX>>(AName); });
    std::lock_guard lock(shared.Lock);
    if (!shared.Query) {
        shared.Query = std::make_unique<FX>();
        ASetUp(*shared.Query);
    }
    if (!shared.Query->Active())
        shared.Query->Open();
    return *shared.Query;
}


