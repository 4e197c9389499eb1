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
    static void Add(TRecentlyUsedObjectTypes aType, int aUserNumber, const QDateTime& aTimeStamp,
                    const QString& ObjectString, int ObjectNumber, const QString& ObjectString2, int ObjectNumber2);
};

} // namespace vendrix
