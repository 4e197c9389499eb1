#include "data/Catalogue.h"

#include <atomic>

namespace {
std::atomic<const TDatabaseDef*> registered{nullptr};
}

void SetCatalogue(const TDatabaseDef* catalogue)
{
    registered = catalogue;
}

const TDatabaseDef* Catalogue()
{
    return registered;
}
