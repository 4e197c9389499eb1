/*
 * Binds and runs the store's writes, opening an INSERT to read the id it returns and executing an
 * UPDATE.
 */
#include "reports/automation/StoreStatements.h"

#include "data/sets/BaseQuery.h"

namespace vendrix {
namespace TReportAutomationStatements {

void ExecWithId(TDbState* AState, const QString& ASql, int AId)
{
    TBaseQuery query(AState);
    query.SetCommand(ASql);
    query.CommandParams().Set(QStringLiteral("Id"), AId);
    query.ExecSQL();
}

int InsertOrUpdate(TBaseQuery& AWrite, int AId)
{
    if (AId < 1) {
        // RETURNING yields a result row with the new id in its first column, which Open makes
        // readable.
        AWrite.Open();
        return AWrite.FieldValue(0).toInt();
    }
    AWrite.CommandParams().Set(QStringLiteral("Id"), AId);
    AWrite.ExecSQL();
    return AId;
}

} // namespace TReportAutomationStatements
} // namespace vendrix
