#pragma once
// The process-wide opened instance of a query class under a name: made, selected
// by ASelect and opened on the first call, owned by the nexus and freed with it at
// the program's end. Later calls get the same instance, whatever they would select.

#include "data/Component.h"
#include "data/Nexus.h"

#include <memory>

namespace vendrix {

template <typename TQuery, typename TSelect>
TQuery& SharedOpenQuery(const QString& AName, TSelect ASelect)
{
    using TShared = TObjectComponent<TQuery>;
    TShared& shared = GetNexus().FindOrCreate<TShared>(AName, [&] {
        auto query = std::make_unique<TQuery>();
        ASelect(*query);
        query->Open();
        return std::make_unique<TShared>(AName, std::move(query));
    });
    return *shared.Item;
}

} // namespace vendrix
