/*
 * Keeps one catalogue pointer for the whole process in a service point: SetCatalogue installs it,
 * Catalogue reads it.
 */
#include "data/Catalogue.h"

#include "core/ServicePoint.h"

namespace vendrix {

namespace {
TServicePoint<const TDatabaseDef*> registered("data: table catalogue", "schema");
}

void SetCatalogue(const TDatabaseDef* ACatalogue)
{
    registered.Install(ACatalogue);
}

const TDatabaseDef* Catalogue()
{
    return registered.Get();
}

} // namespace vendrix
