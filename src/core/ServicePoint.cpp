/*
 * Keeps one process-wide table of service points, sorted by name and guarded by a mutex, and walks
 * it to ask, keep or restore each point. The installed values stay in the points; the table
 * reaches them through the callbacks handed to Add.
 */
#include "core/ServicePoint.h"

#include "core/Log.h"

#include <QMap>
#include <QMutex>

namespace vendrix {

namespace {

struct TList {
    QMutex Lock;
    QMap<QString, TServicePoints::TEntry> Entries;
};

// Made on first use: points are defined in many files, in no set order.
TList& List()
{
    static TList list;
    return list;
}

// Gives a copy, so that callbacks run with the table's lock released: QMutex is not recursive, and
// a callback that came back to this table would wait for itself.
QList<TServicePoints::TEntry> Entries()
{
    QMutexLocker locker(&List().Lock);
    return List().Entries.values();
}

} // namespace

void TServicePoints::Add(TEntry AEntry)
{
    QMutexLocker locker(&List().Lock);
    const QString name = AEntry.Name;
    List().Entries.insert(name, std::move(AEntry));
}

QStringList TServicePoints::Names()
{
    QMutexLocker locker(&List().Lock);
    return List().Entries.keys();
}

QStringList TServicePoints::Unfilled()
{
    QStringList unfilled;
    for (const TEntry& entry : Entries())
        if (!entry.Installed())
            unfilled << entry.Name;
    return unfilled;
}

QString TServicePoints::Owner(const QString& AName)
{
    QMutexLocker locker(&List().Lock);
    const auto found = List().Entries.constFind(AName);
    return found == List().Entries.constEnd() ? QString() : found->Owner;
}

void TServicePoints::KeepAll()
{
    for (const TEntry& entry : Entries())
        entry.Keep();
}

void TServicePoints::RestoreAll()
{
    for (const TEntry& entry : Entries())
        entry.Restore();
}

void TServicePoints::LogUnfilled()
{
    const QStringList unfilled = Unfilled();
    if (!unfilled.isEmpty())
        Log().Add(letInfo, QStringLiteral("TServicePoints.LogUnfilled"),
                  QStringLiteral("Service points not filled (their stand-ins answer): ")
                      + unfilled.join(QStringLiteral("; ")));
}

} // namespace vendrix
