/*
 * Gives each test a temporary data folder and the means to run programs in it and look at the
 * database they leave. A test usually takes a name from NewDatabase, writes it to the settings
 * file, runs the program through Start and Finish, then reads the result over a connection of its
 * own. The connection parameters split in SetUp feed nearly all of these steps, and TearDown drops
 * the server databases that were handed out.
 */
#pragma once
// The fixture of the robustness cases that run the real program (and helper
// processes) against a database of their own on the engine under test.

#include "core/Passwords.h"
#include "data/Nexus.h"
#include "data/SqlFunctions.h"
#include "data/StatePool.h"
#include "data/XState.h"
#include "numbers/IdentityFX.h"
#include "numbers/RegisterNumbers.h"
#include "schema/DatabaseSchema.h"
#include "schema/RDBFX.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <memory>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vendrix {

// An unset, non-numeric, zero or negative variable reads as no request: Trials(4) is 4 then, and
// 200 when the variable says 200.
inline int Trials(int AShortRun)
{
    const int asked = qEnvironmentVariableIntValue("VENDRIX_ROBUSTNESS_TRIALS");
    return asked > 0 ? asked : AShortRun;
}

struct TRun {
    // Stays -1 for a run that crashed or timed out, so a comparison with 0 fails for those too.
    int ExitCode = -1;
    QString Out;
    QString Err;
};

class Campaign : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FHome.isValid());
        for (const QString& part : db.ConnectionString().split(';')) {
            // Only the first '=' splits, so a value may contain more of them: "Port=5432" is
            // stored as Port and 5432.
            const int eq = part.indexOf('=');
            FConnection.insert(part.left(eq), part.mid(eq + 1));
        }
    }
    void TearDown() override
    {
        QSqlDatabase::removeDatabase(QStringLiteral("campaign_check"));
        // Empty on SQLite, where the database files lie in FHome and go with it.
        for (const QString& name : FCreated)
            DropDatabase(name);
        RestartNexusForTests();
    }

    static bool Postgres() { return TTestDatabase::UsePostgres(); }
    QString Home() const { return FHome.path(); }

    // A database of its own for one trial: on PostgreSQL a name the server does not
    // have yet (the program creates it), on SQLite a file that does not exist yet.
    QString NewDatabase(const QString& ASuffix)
    {
        if (!Postgres())
            return FHome.filePath(ASuffix + QStringLiteral(".db"));
        const QString name = FConnection[QStringLiteral("Database")] + QLatin1Char('_') + ASuffix;
        // Noted before the database exists, so one whose creation was cut short is dropped as
        // well.
        FCreated << name;
        return name;
    }
    // The connection settings file naming the database, in the data folder.
    void WriteSettings(const QString& ADatabase, const QString& AFolder = QString())
    {
        const QString dir = AFolder.isEmpty() ? Home() : AFolder;
        QFile settings(dir + QStringLiteral("/UserID.sys"));
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QString ini = QStringLiteral("[Database]\nProvider=") + FConnection[QStringLiteral("Provider")]
                      + QStringLiteral("\nDatabaseName=") + ADatabase + QLatin1Char('\n');
        if (Postgres())
            ini += QStringLiteral("ServerName=%1\nPort=%2\nUserName=%3\n")
                       .arg(FConnection[QStringLiteral("HostName")], FConnection[QStringLiteral("Port")],
                            FConnection[QStringLiteral("User_Name")]);
        settings.write(ini.toUtf8());
    }
    QString ConnectionString(const QString& ADatabase) const
    {
        QString text = db.ConnectionString();
        // The key is replaced together with its value, so the same name elsewhere, say as the
        // user, stays as it is.
        return text.replace(QStringLiteral("Database=") + FConnection[QStringLiteral("Database")],
                            QStringLiteral("Database=") + ADatabase);
    }

    // A plain start opens its windows where there is a display; without one it ends
    // after the database step.
    static QHash<QString, QString> WithoutDisplay()
    {
        // The values are null, not merely empty: Start removes a variable given as null and would
        // set one given as "".
        return {{QStringLiteral("DISPLAY"), QString()},
                {QStringLiteral("WAYLAND_DISPLAY"), QString()},
                {QStringLiteral("QT_QPA_PLATFORM"), QString()}};
    }
    std::unique_ptr<QProcess> Start(const QString& AProgram, const QStringList& AArgs,
                                    const QHash<QString, QString>& AEnv = {})
    {
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        // Set before AEnv is applied, so a caller can point the program at another folder.
        e.insert(QStringLiteral("ORVANTA_HOME"), Home());
        for (auto it = AEnv.begin(); it != AEnv.end(); ++it)
            if (it.value().isNull())
                e.remove(it.key());
            else
                e.insert(it.key(), it.value());
        process->setProcessEnvironment(e);
        process->start(AProgram, AArgs);
        // A failed start is recorded but does not stop the test; the caller still gets a process
        // object, and owns it.
        EXPECT_TRUE(process->waitForStarted(10000));
        return process;
    }
    TRun Finish(QProcess& AProcess, const QByteArray& AInput = {}, int ATimeoutMs = 180000)
    {
        AProcess.write(AInput);
        // A child that reads its input to the end would otherwise wait for more until the timeout.
        AProcess.closeWriteChannel();
        TRun run;
        // Also false for a process that never started. The output is dropped then, and ExitCode
        // keeps its -1.
        if (!AProcess.waitForFinished(ATimeoutMs)) {
            AProcess.kill();
            AProcess.waitForFinished();
            run.Err = QStringLiteral("<did not finish>");
            return run;
        }
        run.ExitCode = AProcess.exitStatus() == QProcess::NormalExit ? AProcess.exitCode() : -1;
        run.Out = QString::fromUtf8(AProcess.readAllStandardOutput());
        run.Err += QString::fromUtf8(AProcess.readAllStandardError());
        return run;
    }
    TRun Vendrix(const QStringList& AArgs = {}, const QByteArray& AInput = {}, const QHash<QString, QString>& AEnv = {})
    {
        auto process = Start(QStringLiteral(VENDRIX_EXE), QStringList{QStringLiteral("--create-database")} + AArgs, AEnv);
        return Finish(*process, AInput);
    }

    // A connection of the test's own to a database the program made.
    QSqlDatabase Open(const QString& ADatabase)
    {
        // Every Open reuses one connection name, so callers must let go of the earlier
        // QSqlDatabase and its queries first; Qt cannot remove a connection cleanly while they are
        // in use.
        QSqlDatabase::removeDatabase(QStringLiteral("campaign_check"));
        QSqlDatabase check = QSqlDatabase::addDatabase(Postgres() ? QStringLiteral("QPSQL") : QStringLiteral("QSQLITE"),
                                                       QStringLiteral("campaign_check"));
        check.setDatabaseName(ADatabase);
        check.setHostName(FConnection[QStringLiteral("HostName")]);
        check.setPort(FConnection[QStringLiteral("Port")].toInt());
        check.setUserName(FConnection[QStringLiteral("User_Name")]);
        EXPECT_TRUE(check.open()) << check.lastError().text().toStdString();
        if (!Postgres())
            TSqlFunctionRegistry::InstallOnSQLite(check); // text columns use the program's collation
        return check;
    }
    QString Scalar(const QString& ADatabase, const QString& ASql)
    {
        QString value = QStringLiteral("<no row>");
        {
            QSqlDatabase check = Open(ADatabase);
            QSqlQuery q(check);
            // A query without a row takes the other branch just as a failed one does, and its
            // "<error>" text can equal no expected count.
            if (q.exec(ASql) && q.next())
                value = q.value(0).toString();
            else
                value = QStringLiteral("<error> ") + q.lastError().text();
            check.close();
        }
        // Comes after the inner block, which has by then destroyed the query and the handle that
        // used the connection.
        QSqlDatabase::removeDatabase(QStringLiteral("campaign_check"));
        return value;
    }
    // What a complete creation leaves: every migration recorded once, one hotel, one
    // supervisor, every setting's default once. Empty when all is there.
    QString Incomplete(const QString& ADatabase)
    {
        // Matched with the expected values by position, so both lists must change together. The
        // fourth is 0 only without repeated numbers: 2100 rows with 2099 different ones give 1.
        const QStringList checks = {
            QStringLiteral("SELECT COUNT(*) FROM ScriptsOnce WHERE FileName LIKE 'MIGRATION%'"),
            QStringLiteral("SELECT COUNT(*) FROM Customer"),
            QStringLiteral("SELECT COUNT(*) FROM Personel WHERE UserIDCode = 'SUPERVISOR'"),
            QStringLiteral("SELECT COUNT(*) - COUNT(DISTINCT Number) FROM HotelSetup_DefaultValues"),
            QStringLiteral("SELECT CASE WHEN COUNT(*) > 2000 THEN 1 ELSE 0 END FROM HotelSetup_DefaultValues")};
        // Every migration once.
        const QStringList expected = {QString::number(TDatabaseSchema::Migrations().size()), QStringLiteral("1"),
                                      QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("1")};
        QStringList wrong;
        for (int i = 0; i < checks.size(); ++i) {
            const QString value = Scalar(ADatabase, checks[i]);
            if (value != expected[i])
                wrong << checks[i] + QStringLiteral(" = ") + value;
        }
        return wrong.join(QStringLiteral("; "));
    }
    void DropDatabase(const QString& AName)
    {
        // PostgreSQL refuses to drop the database a session is connected to, hence the connection
        // to another one. FORCE ends sessions still open on the target, which would block the
        // drop.
        QSqlDatabase server = Open(QStringLiteral("postgres"));
        QSqlQuery q(server);
        q.exec(QStringLiteral("DROP DATABASE IF EXISTS \"%1\" WITH (FORCE)").arg(AName));
        server.close();
    }

    TTestDatabase db;
    QTemporaryDir FHome;
    // Filled by SetUp from the test database's connection string; the helpers that build names,
    // settings and connections need it.
    QHash<QString, QString> FConnection;
    QStringList FCreated;
};

} // namespace vendrix
