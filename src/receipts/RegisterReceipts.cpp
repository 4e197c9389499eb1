#include "receipts/RegisterReceipts.h"

#include "schema/DatabaseSchema.h"

namespace vendrix {

void RegisterReceipts()
{
    // Invoice gains FkStaffCancel; the catalogue adds the columns a table lacks.
    TDatabaseSchema::SetMigrationStep(QStringLiteral("INVOICE_CANCELLING_STAFF"),
                                      [](TDbState& state, const TSchemaProgress& progress) {
                                          if (progress)
                                              progress(QStringLiteral("Adding the cancelling user of receipts"));
                                          TDatabaseSchema::CreateCatalogueTables(&state);
                                      });
}

} // namespace vendrix
