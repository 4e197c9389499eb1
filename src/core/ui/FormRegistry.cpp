/*
 * Keeps one process-wide table of form entries behind one mutex. The Register overloads all end in
 * the one that takes a whole entry, and the lookups hand out copies, so a caller holds no
 * reference into the table once the lock is gone.
 */
#include "core/ui/FormRegistry.h"

#include "core/Dialog.h"

#include <QMap>
#include <QMutex>
#include <QWidget>

namespace vendrix {

namespace {

QMutex& Lock()
{
    static QMutex mutex;
    return mutex;
}

// Each name stands once in Order and has its entry in ByName, which sorts by name.
struct TEntries {
    QMap<QString, TFormRegistry::TEntry> ByName;
    QStringList Order; // first registration first
};

TEntries& Entries()
{
    static TEntries entries;
    return entries;
}

} // namespace

void TFormRegistry::Register(TEntry AEntry)
{
    QMutexLocker locker(&Lock());
    TEntries& entries = Entries();
    // A class registered again keeps its first place: A, B, A leaves the order A, B with the newer
    // entry for A.
    if (!entries.ByName.contains(AEntry.ClassName))
        entries.Order << AEntry.ClassName;
    const QString name = AEntry.ClassName;
    entries.ByName.insert(name, std::move(AEntry));
}

void TFormRegistry::Register(const QString& AClassName, TFactory AFactory)
{
    Register(AClassName, {}, std::move(AFactory));
}

void TFormRegistry::Register(const QString& AClassName, QList<TRoad> ARoads, TFactory AFactory)
{
    TEntry entry;
    entry.ClassName = AClassName;
    entry.Factory = std::move(AFactory);
    entry.Roads = std::move(ARoads);
    Register(std::move(entry));
}

QList<TFormRegistry::TRoad> TFormRegistry::Roads(const QString& AClassName)
{
    QMutexLocker locker(&Lock());
    const auto it = Entries().ByName.constFind(AClassName);
    return it != Entries().ByName.constEnd() ? it->Roads : QList<TRoad>();
}

QStringList TFormRegistry::ClassNames()
{
    QMutexLocker locker(&Lock());
    return Entries().ByName.keys();
}

QList<TFormRegistry::TEntry> TFormRegistry::MenuEntries()
{
    QMutexLocker locker(&Lock());
    QList<TEntry> onMenu;
    for (const QString& name : Entries().Order) {
        const TEntry& entry = Entries().ByName[name];
        if (entry.OnMenu())
            onMenu << entry;
    }
    return onMenu;
}

QWidget* TFormRegistry::Create(const QString& AClassName, QWidget* AParent)
{
    // The factory is copied out and run after the lock is released: a form that consults the
    // registry while it is built would otherwise block on this non-recursive mutex.
    TFactory factory;
    {
        QMutexLocker locker(&Lock());
        const auto it = Entries().ByName.constFind(AClassName);
        if (it != Entries().ByName.constEnd())
            factory = it->Factory;
    }
    return factory ? factory(AParent) : nullptr;
}

QWidget* TFormRegistry::Refused(QWidget* AParent, QWidget* AForm, const QString& ARefusal)
{
    // The form is gone before the message comes up; the caller must not use AForm afterwards.
    delete AForm;
    TDialog::MessageDLGCenter(AParent, ARefusal, mtError, {mbOK});
    return nullptr;
}

} // namespace vendrix
