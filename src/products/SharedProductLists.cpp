/*
 * Keeps a mutex-guarded set of the tables whose lists owe a read. Names are lower-cased on both
 * sides, so spelling differences in case do not matter, and several writes before a read make one
 * debt.
 */
#include "products/SharedProductLists.h"

#include "data/StatePool.h"

#include <QMutex>
#include <QSet>

namespace vendrix {

namespace {

QMutex owedLock;
QSet<QString>& Owed()
{
    static QSet<QString> owed;
    return owed;
}

bool UnitOfWorkOpen()
{
    TStateCollection* pool = GetStateCollection();
    return pool && pool->ThreadWriterInTransaction();
}

} // namespace

void TSharedProductLists::Written(const QString& ATable)
{
    QMutexLocker lock(&owedLock);
    Owed().insert(ATable.toLower());
}

bool TSharedProductLists::TakeOwedRead(const QString& ATable)
{
    QMutexLocker lock(&owedLock);
    // Tested before the removal, so an open transaction leaves the debt for a later call.
    if (Owed().isEmpty() || UnitOfWorkOpen())
        return false;
    return Owed().remove(ATable.toLower());
}

} // namespace vendrix
