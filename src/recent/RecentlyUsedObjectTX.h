#pragma once
// Records one use of an object in the user's recently used list, in a unit of
// work of its own: committed when the use was recorded, rolled back (and the
// error passed on) when it was not.

#include "session/SystemConstants.h"

#include <QDateTime>
#include <QString>

namespace vendrix {

class TRecentlyUsedObjectTX {
public:
    static void Add(TRecentlyUsedObjectTypes AType, int AUserNumber, const QDateTime& ATimeStamp,
                    const QString& AObjectString, int AObjectNumber, const QString& AObjectString2, int AObjectNumber2);
};

} // namespace vendrix
