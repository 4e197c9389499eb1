#include "folio/procedures/FolioContentViews.h"

#include "schema/DatabaseSchema.h"

const char* const kFolioContentMigration = "FOLIO_CONTENT_VIEWS";

void CreateFolioContentObjects(TDbState& AState)
{
    // GetTransactionCount on PostgreSQL (SQLite connections get it when they open).
    TDatabaseSchema::CreateSqlFunctions(&AState);
}
