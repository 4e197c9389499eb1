#include "recent/RecentlyUsedObjectTX.h"

#include "data/XState.h"
#include "recent/RecentlyUsedObjectFX.h"

namespace vendrix {

void TRecentlyUsedObjectTX::Add(TRecentlyUsedObjectTypes aType, int aUserNumber, const QDateTime& aTimeStamp,
                                const QString& ObjectString, int ObjectNumber, const QString& ObjectString2,
                                int ObjectNumber2)
{
    TXStateGuard work(QStringLiteral("TRecentlyUsedObjectTX.Add"));
    TRecentlyUsedObjectFX::Add(work.State(), aType, aTimeStamp, aUserNumber, 0, ObjectNumber, ObjectNumber2,
                               ObjectString, ObjectString2);
    work.Commit();
}

} // namespace vendrix
