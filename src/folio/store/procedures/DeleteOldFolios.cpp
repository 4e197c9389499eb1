/*
 * Runs one DELETE and hands its row count and duration back through the output parameters.
 * RegisterDeleteOldFolios gives the procedure's name, parameter list and function to
 * TStoredProcRegistry; the output names declared there have to match those the function fills.
 */
#include "folio/store/procedures/DeleteOldFolios.h"

#include "data/sets/BaseQuery.h"
#include "data/sets/StoredProc.h"

#include <QElapsedTimer>

namespace vendrix {

namespace {

const QString kDeleteOldFolios = QStringLiteral("DeleteOldFolios");

// A NULL in OpenFolio counts as closed. Each NOT EXISTS covers one table that can still refer to
// the folio, and a single row in one of them keeps it: one transaction line is enough, even when
// the other three find nothing.
const QString kDelete = QStringLiteral(
    "/*DeleteOldFolios.Delete*/DELETE FROM Folios WHERE COALESCE(OpenFolio, 0) = 0"
    " AND NOT EXISTS (SELECT 1 FROM Transactions T WHERE T.FolioNumber = Folios.FolioNumber)"
    " AND NOT EXISTS (SELECT 1 FROM Folios S WHERE S.FkFolio = Folios.FolioNumber)"
    " AND NOT EXISTS (SELECT 1 FROM FolioRestResTableChairsXTab X WHERE X.FolioNumber = Folios.FolioNumber)"
    " AND NOT EXISTS (SELECT 1 FROM FolioCardXTab C WHERE C.FolioNumber = Folios.FolioNumber)");

int DeleteOldFolios(TDbState& AState, TProcParams& AParams)
{
    QElapsedTimer spent;
    spent.start();
    TBaseQuery q(&AState);
    q.SetCommand(kDelete);
    const int deleted = q.ExecSQL();
    // One DELETE feeds both counters, so they are equal.
    AParams.ParamByName(QStringLiteral("Deleted")).Value = deleted;
    AParams.ParamByName(QStringLiteral("TotalRowsAffected")).Value = deleted;
    AParams.ParamByName(QStringLiteral("TimeSpent")).Value = spent.elapsed();
    return 0;
}

} // namespace

void RegisterDeleteOldFolios()
{
    TStoredProcRegistry::Register(kDeleteOldFolios,
                                  {TProcParam{QStringLiteral("DeletedFrom"), ftInteger, ptInput, {}},
                                   TProcParam{QStringLiteral("Deleted"), ftInteger, ptOutput, {}},
                                   TProcParam{QStringLiteral("TotalRowsAffected"), ftInteger, ptOutput, {}},
                                   TProcParam{QStringLiteral("TimeSpent"), ftLargeint, ptOutput, {}}},
                                  &DeleteOldFolios);
}

} // namespace vendrix
