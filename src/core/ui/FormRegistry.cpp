#include "core/ui/FormRegistry.h"

#include <QMap>
#include <QMutex>
#include <QWidget>

namespace {

QMutex& Lock()
{
    static QMutex mutex;
    return mutex;
}

QMap<QString, TFormRegistry::TFactory>& Factories()
{
    static QMap<QString, TFormRegistry::TFactory> factories;
    return factories;
}

} // namespace

void TFormRegistry::Register(const QString& AClassName, TFactory AFactory)
{
    QMutexLocker locker(&Lock());
    Factories().insert(AClassName, std::move(AFactory));
}

QStringList TFormRegistry::ClassNames()
{
    QMutexLocker locker(&Lock());
    return Factories().keys();
}

QWidget* TFormRegistry::Create(const QString& AClassName, QWidget* AParent)
{
    TFactory factory;
    {
        QMutexLocker locker(&Lock());
        factory = Factories().value(AClassName);
    }
    return factory ? factory(AParent) : nullptr;
}
