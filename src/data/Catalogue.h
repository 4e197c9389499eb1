#pragma once

namespace vendrix {

// The process's table catalogue as the data layer sees it: relations and lookups
// find the definitions of related tables here. The schema library registers the
// generated catalogue at start; tests may register their own.

class TDatabaseDef;

void SetCatalogue(const TDatabaseDef* ACatalogue);
// The registered catalogue, or none.
const TDatabaseDef* Catalogue();

} // namespace vendrix
