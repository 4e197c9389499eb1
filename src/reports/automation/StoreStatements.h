#pragma once
// The two ways the automation store's query classes run their writes.

#include <QString>

namespace vendrix {

class TBaseQuery;
class TDbState;

namespace TReportAutomationStatements {

// Runs ASql with :Id bound to AId on AState.
void ExecWithId(TDbState* AState, const QString& ASql, int AId);
// Runs AWrite, an INSERT … RETURNING its id when AId is below 1, else an UPDATE
// whose :Id is bound to AId; gives the row's id.
int InsertOrUpdate(TBaseQuery& AWrite, int AId);

} // namespace TReportAutomationStatements

} // namespace vendrix
