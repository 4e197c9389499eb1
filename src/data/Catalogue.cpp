#include "data/Catalogue.h"

#include "core/ServicePoint.h"

namespace {
TServicePoint<const TDatabaseDef*> registered("data: table catalogue");
}

void SetCatalogue(const TDatabaseDef* catalogue)
{
    registered.Install(catalogue);
}

const TDatabaseDef* Catalogue()
{
    return registered.Get();
}
