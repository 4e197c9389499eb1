/*
 * Runs a delete procedure once and collects its output parameters, or repeats such a run in
 * separately committed units and adds up the answers.
 */
#include "data/sets/DeleteProcedure.h"

#include "data/XState.h"
#include "data/sets/StoredProc.h"

#include <algorithm>

namespace vendrix {

TDeleteInfo ExecDeleteProcedure(const QString& AName, TDbState* AState, int ADeletedFrom, const QString& ABatchParam,
                                int ABatchSize)
{
    TExtStoredProc proc(AName, AState);
    proc.ParamByName(QStringLiteral("DeletedFrom")).Value = ADeletedFrom;
    // Without a name the procedure has no batch parameter, and asking for one would address a
    // parameter it does not declare.
    if (!ABatchParam.isEmpty())
        proc.ParamByName(ABatchParam).Value = ABatchSize;
    proc.ExecProc();
    TDeleteInfo info;
    info.Deleted = proc.ParamByName(QStringLiteral("Deleted")).AsInteger();
    info.TotalRowsAffected = proc.ParamByName(QStringLiteral("TotalRowsAffected")).AsInteger();
    info.TimeSpentMSec = proc.ParamByName(QStringLiteral("TimeSpent")).Value.toLongLong();
    return info;
}

TDeleteInfo DeleteInUnits(const QString& AUnitName, int ABatch, int AMaximum,
                          const std::function<TDeleteInfo(TDbState*, int)>& ARun)
{
    TDeleteInfo total;
    while (AMaximum < 0 || total.Deleted < AMaximum) {
        // With a batch of 500 and a maximum of 1200 the sizes are 500, 500 and 200.
        const int size = AMaximum < 0 ? ABatch : std::min(ABatch, AMaximum - total.Deleted);
        TXStateGuard work(AUnitName);
        const TDeleteInfo batch = ARun(work.State(), size);
        // If ARun throws, this batch is not committed, while the batches before it stay deleted.
        work.Commit();
        total.Deleted += batch.Deleted;
        total.TotalRowsAffected += batch.TotalRowsAffected;
        total.TimeSpentMSec += batch.TimeSpentMSec;
        if (batch.Deleted < size)
            break;
    }
    return total;
}

} // namespace vendrix
