#include "folio/RegisterFolio.h"

#include "folio/procedures/BillSpecViews.h"
#include "folio/procedures/GetTransactionNew.h"
#include "folio/procedures/GetTransactions.h"
#include "folio/procedures/Postering.h"
#include "schema/DatabaseSchema.h"

void RegisterFolio()
{
    RegisterPostingProcedures();
    RegisterGetTransactionNew();
    RegisterGetTransactions();
    TDatabaseSchema::SetMigrationStep(QString::fromLatin1(kBillSpecificationMigration),
                                      [](TDbState& state, const TSchemaProgress&) { CreateBillSpecificationObjects(state); });
}
