#include "data/EmbeddedDatabase.h"

#include "core/Folders.h"
#include "core/Log.h"
#include "core/OrvantaException.h"
#include "data/SqlFunctions.h"

#include <QDir>
#include <QElapsedTimer>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <fcntl.h>
#include <mutex>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

namespace vendrix {

QString DefaultEmbeddedDatabasePath()
{
    return VendrixDataFolder() + QStringLiteral("/vendrix.db");
}

// A savepoint inside a unit of work (a procedure's, the charge facade's attempt)
// keeps the pages it may undo in a sub-journal, which SQLite moves to a temporary
// file once it passes 64 KiB. A sale touches the lines table and its nine
// indexes, 70 to 90 KiB, so every posting made, wrote and removed such a file.
// The sub-journal is never synced and goes with its unit of work in a crash, so
// memory serves as well up to a bound, past which a large unit still spills.
// 128 KiB at most: SQLite 3.40 fails the spill of a larger in-memory journal with
// "database or disk is full". SQLite takes the bound only before its first
// connection opens; a refusal is logged and the default stays.
void ConfigureEmbeddedEngine()
{
    static std::once_flag once;
    std::call_once(once, [] {
        if (sqlite3_config(SQLITE_CONFIG_STMTJRNL_SPILL, 128 * 1024) != SQLITE_OK)
            Log().Add(letWarning, QStringLiteral("TEmbeddedDatabase.ConfigureEmbeddedEngine"),
                      QStringLiteral("SQLite was started before its sub-journal bound could be set"));
    });
}

QSqlDatabase OpenEmbeddedDatabase(const QString& APath, const QString& AConnectionName, bool* ACreated)
{
    ConfigureEmbeddedEngine();
    const QString cls = QStringLiteral("TEmbeddedDatabase");
    const QFileInfo info(APath);
    if (!MakePrivateFolder(info.absolutePath()))
        throw EOrvantaException(cls, QStringLiteral("Open"),
                                QStringLiteral("Cannot create the folder %1").arg(info.absolutePath()));
    const bool isNew = !info.exists();
    if (isNew)
        MakePrivateFile(APath);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), AConnectionName);
    db.setDatabaseName(APath);
    if (!db.open())
        throw EOrvantaException(cls, QStringLiteral("Open"),
                                QStringLiteral("Cannot open %1: %2").arg(APath, db.lastError().text()));
    TSqlFunctionRegistry::InstallOnSQLite(db);
    QSqlQuery q(db);
    for (const char* pragma : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL", "PRAGMA foreign_keys=ON"}) {
        if (!q.exec(QString::fromLatin1(pragma)))
            throw EOrvantaException(
                cls, QStringLiteral("Open"),
                QStringLiteral("%1 failed on %2: %3").arg(QString::fromLatin1(pragma), APath, q.lastError().text()));
    }
    if (ACreated)
        *ACreated = isNew;
    return db;
}

namespace {

const QString kCheck = QStringLiteral("TEmbeddedDatabase");

[[noreturn]] void Damaged(const QString& APath, const QString& AWhy)
{
    throw EDamagedDatabase(QString(), QString(),
                           QStringLiteral("The database file %1 is damaged (%2). It was not changed. Restore it from "
                                          "the last backup (see \"A damaged database file\" in the README).")
                               .arg(APath, AWhy));
}

// Whether no other program of ours has the file open: the users' lock of the
// file, taken alone for a moment. Each program keeps it shared while it runs.
// The mark of a creation not yet done, beside the database file.
QString CreationMark(const QString& APath)
{
    return APath + QStringLiteral("-creating");
}

bool AloneWith(const QString& APath)
{
    // Kept open (shared) for the process's life, so the others see it in use.
    static int fd = -1;
    if (fd < 0)
        fd = ::open(QFile::encodeName(APath + QStringLiteral("-users")).constData(), O_RDWR | O_CREAT | O_CLOEXEC,
                    0600);
    if (fd < 0)
        return false;
    const bool alone = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::flock(fd, LOCK_SH);
    return alone;
}

// The day the file last passed its quick check (or was created), kept beside it.
QString CheckMark(const QString& APath)
{
    return APath + QStringLiteral("-checked");
}

bool CheckedToday(const QString& APath)
{
    QFile mark(CheckMark(APath));
    if (!mark.open(QIODevice::ReadOnly))
        return false;
    return QDate::fromString(QString::fromLatin1(mark.read(10)), Qt::ISODate) == QDate::currentDate();
}

void MarkChecked(const QString& APath)
{
    QFile mark(CheckMark(APath));
    if (mark.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        mark.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        mark.write(QDate::currentDate().toString(Qt::ISODate).toLatin1());
    }
}

QStringList QuickCheck(const QString& APath)
{
    const QString name = QStringLiteral("vendrix_quick_check");
    QStringList problems;
    ConfigureEmbeddedEngine();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(APath);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (!db.open()) {
            problems << db.lastError().text();
        } else {
            // Indexes on text are ordered by the program's collation.
            TSqlFunctionRegistry::InstallOnSQLite(db);
            QSqlQuery q(db);
            if (!q.exec(QStringLiteral("PRAGMA quick_check(10)")))
                problems << q.lastError().text();
            while (q.next())
                if (q.value(0).toString() != QLatin1String("ok"))
                    problems << q.value(0).toString();
            q.finish();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
    return problems;
}

} // namespace

void CheckEmbeddedDatabaseFile(const QString& APath, bool AAsked, const std::function<void(const QString&)>& AProgress)
{
    if (APath.isEmpty() || APath.startsWith(QLatin1Char(':')) || APath.startsWith(QLatin1String("file:")))
        return;
    // Taken at every start, first: it marks this program as one of the file's
    // users, also while it creates the file.
    const bool alone = AloneWith(APath);
    QFile file(APath);
    const QString creating = CreationMark(APath);
    if (!file.exists()) {
        // This start creates the file: until the creation is done, an empty file
        // is its own work, which the next start completes after a kill.
        QFile mark(creating);
        if (mark.open(QIODevice::WriteOnly))
            mark.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        return;
    }
    if (!file.open(QIODevice::ReadOnly))
        throw EOrvantaException(kCheck, QStringLiteral("Check"),
                                QStringLiteral("Cannot read the database file %1: %2").arg(APath, file.errorString()));
    const QByteArray header = file.read(16);
    file.close();
    // An empty file another program of ours has open is one it is creating; one
    // with the creation's mark is what a creation that was stopped left.
    if (header.isEmpty() && (!alone || QFile::exists(creating)))
        return;
    if (header.isEmpty())
        Damaged(APath, QStringLiteral("it is empty"));
    if (header != QByteArray("SQLite format 3", 16))
        Damaged(APath, QStringLiteral("it does not begin as a SQLite database does"));
    const QFileInfo log(APath + QStringLiteral("-wal"));
    const bool unclean = alone && log.exists() && log.size() > 0;
    // A damaged page shows only to a read: the file is read at least once a day.
    if (!AAsked && !unclean && CheckedToday(APath))
        return;
    if (AProgress)
        AProgress(unclean ? QStringLiteral("The last program did not end cleanly: checking the database file")
                          : QStringLiteral("Checking the database file"));
    QElapsedTimer timer;
    timer.start();
    const QStringList problems = QuickCheck(APath);
    if (!problems.isEmpty())
        Damaged(APath, problems.join(QStringLiteral("; ")));
    MarkChecked(APath);
    if (AProgress)
        AProgress(QStringLiteral("The database file is sound (checked in %1 s)")
                      .arg(double(timer.elapsed()) / 1000.0, 0, 'f', 1));
}

void EmbeddedDatabaseCreated(const QString& APath)
{
    if (APath.isEmpty())
        return;
    QFile::remove(CreationMark(APath));
    MarkChecked(APath);
}

} // namespace vendrix
