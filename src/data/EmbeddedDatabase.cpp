#include "data/EmbeddedDatabase.h"

#include "core/Folders.h"
#include "core/OrvantaException.h"
#include "data/SqlFunctions.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

QString DefaultEmbeddedDatabasePath()
{
    return VendrixDataFolder() + QStringLiteral("/vendrix.db");
}

QSqlDatabase OpenEmbeddedDatabase(const QString& path, const QString& connectionName, bool* created)
{
    const QString cls = QStringLiteral("TEmbeddedDatabase");
    const QFileInfo info(path);
    if (!MakePrivateFolder(info.absolutePath()))
        throw EOrvantaException(cls, QStringLiteral("Open"),
                                QStringLiteral("Cannot create the folder %1").arg(info.absolutePath()));
    const bool isNew = !info.exists();
    if (isNew)
        MakePrivateFile(path);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
    db.setDatabaseName(path);
    if (!db.open())
        throw EOrvantaException(cls, QStringLiteral("Open"),
                                QStringLiteral("Cannot open %1: %2").arg(path, db.lastError().text()));
    TSqlFunctionRegistry::InstallOnSQLite(db);
    QSqlQuery q(db);
    for (const char* pragma : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL", "PRAGMA foreign_keys=ON"}) {
        if (!q.exec(QString::fromLatin1(pragma)))
            throw EOrvantaException(cls, QStringLiteral("Open"),
                                    QStringLiteral("%1 failed on %2: %3").arg(QString::fromLatin1(pragma), path,
                                                                              q.lastError().text()));
    }
    if (created)
        *created = isNew;
    return db;
}
