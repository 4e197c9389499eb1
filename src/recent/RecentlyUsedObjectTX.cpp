/*
 * Opens a guarded state, lets TRecentlyUsedObjectFX::Add write on it and commits last, so an
 * exception on the way skips the commit.
 */
#include "recent/RecentlyUsedObjectTX.h"

#include "data/XState.h"
#include "recent/RecentlyUsedObjectFX.h"

namespace vendrix {

void TRecentlyUsedObjectTX::Add(TRecentlyUsedObjectTypes AType, int AUserNumber, const QDateTime& ATimeStamp,
                                const QString& AObjectString, int AObjectNumber, const QString& AObjectString2,
                                int AObjectNumber2)
{
    TXStateGuard work(QStringLiteral("TRecentlyUsedObjectTX.Add"));
    // Status 0 keeps the row out of the open-folio rows that recovery selects.
    TRecentlyUsedObjectFX::Add(work.State(), AType, ATimeStamp, AUserNumber, 0, AObjectNumber, AObjectNumber2,
                               AObjectString, AObjectString2);
    work.Commit();
}

} // namespace vendrix
