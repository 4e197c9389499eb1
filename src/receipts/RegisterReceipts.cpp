#include "receipts/RegisterReceipts.h"

#include "folio/manager/FolioHooks.h"
#include "receipts/ReceiptFX.h"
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
    // A bill that a credit note or another receipt corrects is not cancelled again.
    TFolioHooks::InvoiceRelated().Install(
        [](int APkInvoice) { return TReceiptFX::InvoiceRelated(APkInvoice) > 0 ? 1 : 0; });
}

} // namespace vendrix
