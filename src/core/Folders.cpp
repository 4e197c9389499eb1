#include "core/Folders.h"

#include <QDir>
#include <QStandardPaths>

QString VendrixDataFolder()
{
    const QString home = qEnvironmentVariable("ORVANTA_HOME");
    if (!home.isEmpty())
        return QDir::cleanPath(home);
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty())
        base = QDir::homePath() + QStringLiteral("/.local/share");
    return base + QStringLiteral("/vendrix");
}
