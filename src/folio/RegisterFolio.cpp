#include "folio/RegisterFolio.h"

#include "folio/FolioStoreService.h"
#include "folio/procedures/BillSpecViews.h"
#include "folio/procedures/Postering.h"
#include "schema/DatabaseSchema.h"

void RegisterFolio()
{
    RegisterPostingProcedures();
    InstallFolioStoreService();
    TDatabaseSchema::SetMigrationStep(QString::fromLatin1(kBillSpecificationMigration),
                                      [](TDbState& state, const TSchemaProgress&) { CreateBillSpecificationObjects(state); });
}
