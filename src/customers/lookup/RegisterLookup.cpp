/*
 * Installs the relation manager export service; until RegisterLookup runs, this code installs
 * nothing.
 */
#include "customers/lookup/RegisterLookup.h"

#include "customers/lookup/export/RelationManager.h"

#include <memory>

namespace vendrix {

void RegisterLookup()
{
    TRelationManagerExport::Install(std::make_shared<TRelationManagerExportService>());
}

} // namespace vendrix
