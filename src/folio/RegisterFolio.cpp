/*
 * Hooks the folio area into the program: its procedures, its answers to the customer register, the
 * transaction count function and the migration steps that create its database objects. Several
 * migrations share one creating function, so a migration's name decides when the objects are
 * created and not what is created.
 */
#include "folio/RegisterFolio.h"

#include "folio/FolioStoreService.h"
#include "folio/procedures/BillSpecViews.h"
#include "folio/procedures/CorrectionProcedures.h"
#include "folio/procedures/EconomyBalance.h"
#include "folio/procedures/FindFolioNumber.h"
#include "folio/procedures/GetTransactionNew.h"
#include "folio/procedures/GetTransactions.h"
#include "folio/procedures/FolioContentViews.h"
#include "folio/procedures/GetTransactionCount.h"
#include "folio/procedures/OwnerProcedures.h"
#include "folio/procedures/Postering.h"
#include "schema/DatabaseSchema.h"

namespace vendrix {

void RegisterFolio()
{
    RegisterPostingProcedures();
    RegisterCorrectionProcedures();
    RegisterEconomyBalanceProcedures();
    RegisterOwnerProcedures();
    RegisterFolioPlacementProcedures();
    RegisterGetTransactionNew();
    RegisterGetTransactions();
    InstallFolioStoreService();
    TDatabaseSchema::SetMigrationStep(
        QString::fromLatin1(kBillItemisationMigration),
        [](TDbState& state, const TSchemaProgress&) { CreateBillItemisationObjects(state); });
    // Runs the same function as the step before it, so a database that passes through both creates
    // the bill itemisation objects twice, each time in their current form.
    TDatabaseSchema::SetMigrationStep(
        QString::fromLatin1(kTaxSummaryByKeyMigration),
        [](TDbState& state, const TSchemaProgress&) { CreateBillItemisationObjects(state); });
    TSqlFunctionRegistry::Register(GetTransactionCountFunction());
    TDatabaseSchema::SetMigrationStep(
        QString::fromLatin1(kFolioContentMigration),
        [](TDbState& state, const TSchemaProgress&) { CreateFolioContentObjects(state); });
    // The step captures nothing from the loop: the three later migrations all do the same work as
    // kFolioContentMigration above.
    for (const char* migration :
         {kFolioContentByLineMigration, kFolioContentBillByKeyMigration, kFolioContentBillOnceMigration})
        TDatabaseSchema::SetMigrationStep(QString::fromLatin1(migration), [](TDbState& state, const TSchemaProgress&) {
            CreateFolioContentObjects(state);
        });
}

} // namespace vendrix
