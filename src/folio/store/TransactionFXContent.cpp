// The statements of TTransactionFX that read the lines of one folio, reservation
// or posting as the folio window and its companions show them.

#include "folio/store/TransactionFX.h"

#include "data/SqlParams.h"

void TTransactionFX::SelectCount()
{
    Close();
    Reset();
    SetSelectMode(SelectMode().Exclude(smParam));
    // Typed arguments: PostgreSQL finds the function by them.
    SelectSQL().Add(ClassName(), QStringLiteral("SelectCount"),
                    QStringLiteral("SELECT GetTransactionCount(CAST(:FolioNumber AS INTEGER),"
                                   " CAST(:FolioReference AS INTEGER), CAST(:FolioGuest AS INTEGER),"
                                   " CAST(:Printed AS INTEGER), CAST(:Behind AS INTEGER)) AS TransactionCount"));
}
