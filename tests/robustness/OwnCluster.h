#pragma once
// A PostgreSQL cluster of a test's own, in a temporary folder on a free loopback
// port, which the test may restart: the shared test server stays untouched. Only
// where and how it listens is set: every other setting is the server's default. As
// root the server runs as the postgres user. It is stopped and removed with the
// object.

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vendrix {

class TOwnCluster {
public:
    ~TOwnCluster()
    {
        if (!FStarted)
            return;
        Ctl({QStringLiteral("-m"), QStringLiteral("immediate"), QStringLiteral("stop")});
    }
    bool Start(QString& AWhy)
    {
        FFolder.setAutoRemove(true);
        if (!FFolder.isValid()) {
            AWhy = QStringLiteral("no temporary folder");
            return false;
        }
        ::chmod(QFile::encodeName(FFolder.path()).constData(), 0755);
        if (::geteuid() == 0) {
            FAsPostgres = {QStringLiteral("-u"), QStringLiteral("postgres"), QStringLiteral("--")};
            FUser = QStringLiteral("postgres");
            if (!Run(QStringLiteral("chown"), {QStringLiteral("postgres:postgres"), FFolder.path()}, AWhy))
                return false;
        } else {
            FUser = qEnvironmentVariable("USER");
        }
        if (!Run(Bin(QStringLiteral("initdb")),
                 {QStringLiteral("-D"), Data(), QStringLiteral("-U"), FUser, QStringLiteral("-A"),
                  QStringLiteral("trust"), QStringLiteral("-E"), QStringLiteral("UTF8"), QStringLiteral("--no-sync")},
                 AWhy))
            return false;
        // Below the kernel's range of client ports, which a busy machine's own
        // connections hold without listening; another test's cluster may still
        // take the port between the look and the start, so a few are tried.
        FPort = 20000 + int(QCoreApplication::applicationPid() % 12000);
        for (int attempt = 0; attempt < 5; ++attempt, FPort += 17) {
            while (PortInUse(FPort))
                ++FPort;
            if ((FStarted = StartServer(&AWhy)))
                break;
        }
        if (!FStarted)
            AWhy += ServerLog();
        return FStarted;
    }
    bool Restart()
    {
        return Ctl({QStringLiteral("-w"), QStringLiteral("-m"), QStringLiteral("fast"), QStringLiteral("restart")});
    }
    // The server goes away (its sessions ended at once) until Resume.
    bool Stop()
    {
        return Ctl({QStringLiteral("-w"), QStringLiteral("-m"), QStringLiteral("fast"), QStringLiteral("stop")});
    }
    bool Resume() { return StartServer(); }
    bool Started() const { return FStarted; }
    // The cluster in the form of VENDRIX_TEST_PG.
    QString Spec() const { return QStringLiteral("host=127.0.0.1 port=%1 user=%2").arg(FPort).arg(FUser); }
    // The pool's connection parameters for ADatabase on this cluster.
    QString ConnectionString(const QString& ADatabase) const
    {
        return QStringLiteral("Provider=postgres;HostName=127.0.0.1;Port=%1;Database=%2;User_Name=%3;Password=")
            .arg(FPort)
            .arg(ADatabase, FUser);
    }

private:
    bool StartServer(QString* AWhy = nullptr)
    {
        return Ctl(
            {QStringLiteral("-l"), FFolder.path() + QStringLiteral("/server.log"), QStringLiteral("-w"),
             QStringLiteral("-o"),
             QStringLiteral("-c listen_addresses=127.0.0.1 -p %1 -k %2 -c fsync=off").arg(FPort).arg(FFolder.path()),
             QStringLiteral("start")},
            AWhy);
    }
    static bool PortInUse(int APort)
    {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(quint16(APort));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        const bool used = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        ::close(fd);
        return used;
    }
    // The end of the server's log, where it says why it did not start.
    QString ServerLog() const
    {
        QFile log(FFolder.path() + QStringLiteral("/server.log"));
        if (!log.open(QIODevice::ReadOnly))
            return {};
        return QStringLiteral("\n") + QString::fromLocal8Bit(log.readAll().right(2000));
    }
    static QString Bin(const QString& AName) { return QStringLiteral("/usr/lib/postgresql/15/bin/") + AName; }
    QString Data() const { return FFolder.path() + QStringLiteral("/data"); }
    bool Ctl(const QStringList& AArguments, QString* AWhy = nullptr)
    {
        QString why;
        const bool ok = Run(Bin(QStringLiteral("pg_ctl")), QStringList{QStringLiteral("-D"), Data()} + AArguments, why);
        if (AWhy)
            *AWhy = why;
        return ok;
    }
    bool Run(const QString& AProgram, const QStringList& AArguments, QString& AWhy)
    {
        QProcess process;
        if (FAsPostgres.isEmpty() || AProgram == QLatin1String("chown"))
            process.start(AProgram, AArguments);
        else
            process.start(QStringLiteral("runuser"), FAsPostgres + QStringList{AProgram} + AArguments);
        if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit
            || process.exitCode() != 0) {
            AWhy = AProgram + QStringLiteral(": ") + QString::fromLocal8Bit(process.readAllStandardError());
            return false;
        }
        return true;
    }

    QTemporaryDir FFolder{QStringLiteral("/tmp/vendrix-restart-XXXXXX")};
    QStringList FAsPostgres;
    QString FUser;
    int FPort = 0;
    bool FStarted = false;
};

} // namespace vendrix
