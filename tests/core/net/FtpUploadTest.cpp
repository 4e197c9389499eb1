// Uploads to servers on the loopback started by the tests: a small FTP server of
// our own, and OpenSSH's server for the host-key checks of SFTP.

#include "core/net/FTPCL.h"

#include "support/QtPrinters.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <atomic>
#include <future>
#include <gtest/gtest.h>
#include <mutex>
#include <pwd.h>
#include <thread>
#include <unistd.h>

namespace vendrix {

namespace {

// An FTP server for one client at a time: USER, PASS, PWD, CWD, TYPE, PASV, EPSV,
// PORT, EPRT, STOR, DELE, RNFR, RNTO, QUIT; refuses AUTH (it has no TLS). Files go
// below its root folder; it remembers every command it received.
class TMiniFtpServer {
public:
    TMiniFtpServer(QString ARoot, QString AUser, QString APassword)
        : FRoot(std::move(ARoot)), FUser(std::move(AUser)), FPassword(std::move(APassword))
    {
        std::promise<quint16> ready;
        auto port = ready.get_future();
        FThread = std::thread([this, &ready] { Run(ready); });
        FPort = port.get();
    }
    ~TMiniFtpServer()
    {
        FStop = true;
        FThread.join();
    }
    quint16 Port() const { return FPort; }
    QStringList Commands() const
    {
        std::lock_guard lock(FLock);
        return FCommands;
    }

private:
    void Run(std::promise<quint16>& AReady)
    {
        QTcpServer control;
        control.listen(QHostAddress::LocalHost, 0);
        AReady.set_value(control.serverPort());
        while (!FStop) {
            if (!control.waitForNewConnection(50))
                continue;
            std::unique_ptr<QTcpSocket> client(control.nextPendingConnection());
            Session(*client);
        }
    }

    void Reply(QTcpSocket& AS, const QByteArray& ALine)
    {
        AS.write(ALine + "\r\n");
        AS.waitForBytesWritten(2000);
    }

    QString Resolve(const QString& AName) const
    {
        const QString path = AName.startsWith(u'/') ? AName : FCwd + u'/' + AName;
        return QDir::cleanPath(FRoot + u'/' + path);
    }

    void Session(QTcpSocket& AS)
    {
        FCwd = QStringLiteral("/");
        bool loggedIn = false;
        QString user;
        QString renameFrom;
        std::unique_ptr<QTcpServer> passive;
        QString activeHost;
        quint16 activePort = 0;
        Reply(AS, "220 mini ftp");
        while (!FStop && AS.state() == QAbstractSocket::ConnectedState) {
            if (!AS.canReadLine() && !AS.waitForReadyRead(50))
                continue;
            const QString line = QString::fromUtf8(AS.readLine()).trimmed();
            {
                std::lock_guard lock(FLock);
                FCommands << line;
            }
            const QString verb = line.section(u' ', 0, 0).toUpper();
            const QString arg = line.section(u' ', 1);
            if (verb == QLatin1String("USER")) {
                user = arg;
                Reply(AS, "331 password please");
            } else if (verb == QLatin1String("PASS")) {
                loggedIn = user == FUser && arg == FPassword;
                Reply(AS, loggedIn ? "230 welcome" : "530 login incorrect");
            } else if (verb == QLatin1String("QUIT")) {
                Reply(AS, "221 bye");
                return;
            } else if (!loggedIn) {
                Reply(AS, "530 not logged in");
            } else if (verb == QLatin1String("PWD")) {
                Reply(AS, "257 \"" + FCwd.toUtf8() + "\"");
            } else if (verb == QLatin1String("CWD")) {
                const QString target = Resolve(arg);
                if (QDir(target).exists() && target.startsWith(FRoot)) {
                    FCwd = target.mid(FRoot.size());
                    if (FCwd.isEmpty())
                        FCwd = QStringLiteral("/");
                    Reply(AS, "250 ok");
                } else {
                    Reply(AS, "550 no such folder");
                }
            } else if (verb == QLatin1String("TYPE")) {
                Reply(AS, "200 type set");
            } else if (verb == QLatin1String("EPSV") || verb == QLatin1String("PASV")) {
                passive = std::make_unique<QTcpServer>();
                passive->listen(QHostAddress::LocalHost, 0);
                const quint16 p = passive->serverPort();
                Reply(AS, verb == QLatin1String("EPSV")
                             ? "229 Entering Extended Passive Mode (|||" + QByteArray::number(p) + "|)"
                             : "227 Entering Passive Mode (127,0,0,1," + QByteArray::number(p / 256) + ','
                                   + QByteArray::number(p % 256) + ')');
            } else if (verb == QLatin1String("EPRT")) {
                const QStringList f = arg.split(u'|');
                activeHost = f.value(2);
                activePort = static_cast<quint16>(f.value(3).toUInt());
                passive.reset();
                Reply(AS, "200 ok");
            } else if (verb == QLatin1String("PORT")) {
                const QStringList f = arg.split(u',');
                activeHost = f.mid(0, 4).join(u'.');
                activePort = static_cast<quint16>(f.value(4).toUInt() * 256 + f.value(5).toUInt());
                passive.reset();
                Reply(AS, "200 ok");
            } else if (verb == QLatin1String("STOR")) {
                QFile file(Resolve(arg));
                if (!file.open(QIODevice::WriteOnly)) {
                    Reply(AS, "553 cannot store");
                    continue;
                }
                std::unique_ptr<QTcpSocket> data;
                if (passive) {
                    Reply(AS, "150 go ahead");
                    if (passive->waitForNewConnection(5000)) {
                        data.reset(passive->nextPendingConnection());
                        data->setParent(nullptr);
                    }
                } else {
                    data = std::make_unique<QTcpSocket>();
                    data->connectToHost(activeHost, activePort);
                    if (!data->waitForConnected(5000))
                        data.reset();
                    Reply(AS, "150 go ahead");
                }
                if (!data) {
                    Reply(AS, "425 no data connection");
                    continue;
                }
                while (data->state() == QAbstractSocket::ConnectedState || data->bytesAvailable() > 0) {
                    if (data->bytesAvailable() == 0)
                        data->waitForReadyRead(100);
                    file.write(data->readAll());
                }
                file.write(data->readAll());
                file.close();
                passive.reset();
                Reply(AS, "226 stored");
            } else if (verb == QLatin1String("DELE")) {
                Reply(AS, QFile::remove(Resolve(arg)) ? "250 deleted" : "550 no such file");
            } else if (verb == QLatin1String("RNFR")) {
                renameFrom = Resolve(arg);
                Reply(AS, QFile::exists(renameFrom) ? "350 ready" : "550 no such file");
            } else if (verb == QLatin1String("RNTO")) {
                Reply(AS, QFile::rename(renameFrom, Resolve(arg)) ? "250 renamed" : "553 rename failed");
            } else {
                Reply(AS, "502 not implemented");
            }
        }
    }

    QString FRoot, FUser, FPassword, FCwd;
    std::atomic<bool> FStop{false};
    std::thread FThread;
    quint16 FPort = 0;
    mutable std::mutex FLock;
    QStringList FCommands;
};

QByteArray SomeBytes(int ASize)
{
    QByteArray bytes(ASize, '\0');
    QRandomGenerator generator(7);
    for (char& c : bytes)
        c = static_cast<char>(generator.bounded(256));
    // Line ends that a text-mode transfer would change.
    bytes.replace(1000, 4, "\r\n\n\r");
    return bytes;
}

QByteArray ReadAll(const QString& AFile)
{
    QFile in(AFile);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("<missing>");
}

class FtpUploadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FDir.isValid());
        FRoot = FDir.filePath(QStringLiteral("server"));
        ASSERT_TRUE(QDir().mkpath(FRoot + QStringLiteral("/reports")));
        FServer = std::make_unique<TMiniFtpServer>(FRoot, QStringLiteral("anna"), QStringLiteral("s3cret;x"));
        FLocal = FDir.filePath(QStringLiteral("export-4711.pdf"));
        FBytes = SomeBytes(3 * 1024 * 1024 + 17);
        QFile out(FLocal);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(FBytes);
    }

    bool Upload(const QString& AFile, const QString& ADir, const QString& ARealName, bool APassive = true,
                bool ASsl = false, bool ATls = false, const QString& APassword = QStringLiteral("s3cret;x"))
    {
        return TFTPCL::UploadFile(AFile, ADir, QStringLiteral("127.0.0.1"), QStringLiteral("anna"), APassword, ARealName,
                                  FServer->Port(), APassive, ASsl, ATls, FError);
    }

    QTemporaryDir FDir;
    QString FRoot;
    QString FLocal;
    QByteArray FBytes;
    QString FError;
    std::unique_ptr<TMiniFtpServer> FServer;
};

} // namespace

TEST_F(FtpUploadTest, UploadArrivesWholeAndShowsOnlyUnderItsFinalName)
{
    QFile old(FRoot + QStringLiteral("/reports/daily.pdf"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("yesterday");
    old.close();

    ASSERT_TRUE(Upload(FLocal, QStringLiteral("reports"), QStringLiteral("daily.pdf"))) << FError.toStdString();
    EXPECT_TRUE(FError.isEmpty());
    EXPECT_TRUE(ReadAll(FRoot + QStringLiteral("/reports/daily.pdf")) == FBytes) << "bytes unaltered, none missing";
    EXPECT_FALSE(QFile::exists(FRoot + QStringLiteral("/reports/export-4711.pdf")));
    const QStringList commands = FServer->Commands();
    const qsizetype stored = commands.indexOf(QStringLiteral("STOR export-4711.pdf"));
    ASSERT_GE(stored, 0) << commands.join(u'|').toStdString();
    EXPECT_EQ(commands.mid(stored + 1, 3), (QStringList{QStringLiteral("DELE daily.pdf"),
                                                        QStringLiteral("RNFR export-4711.pdf"),
                                                        QStringLiteral("RNTO daily.pdf")}));
}

TEST_F(FtpUploadTest, ActiveModeAndTheFilesOwnName)
{
    ASSERT_TRUE(Upload(FLocal, QStringLiteral("/reports"), QString(), false)) << FError.toStdString();
    EXPECT_TRUE(ReadAll(FRoot + QStringLiteral("/reports/export-4711.pdf")) == FBytes);
    const QStringList commands = FServer->Commands();
    EXPECT_TRUE(commands.filter(QRegularExpression(QStringLiteral("^(EPRT|PORT) "))).size() == 1)
        << commands.join(u'|').toStdString();
    EXPECT_TRUE(commands.filter(QStringLiteral("RNFR")).isEmpty());
}

TEST_F(FtpUploadTest, AFinalNameEqualToTheLocalNameDoesNotDeleteTheUpload)
{
    ASSERT_TRUE(Upload(FLocal, QStringLiteral("reports"), QStringLiteral("export-4711.pdf"))) << FError.toStdString();
    EXPECT_TRUE(ReadAll(FRoot + QStringLiteral("/reports/export-4711.pdf")) == FBytes);
    EXPECT_EQ(QDir(FRoot + QStringLiteral("/reports")).entryList(QDir::Files),
              QStringList{QStringLiteral("export-4711.pdf")});
}

TEST_F(FtpUploadTest, FailuresAreReportedWithTheirTexts)
{
    struct Case {
        const char* name;
        std::function<bool()> upload;
        QString errorStart;
    };
    const QString missing = FDir.filePath(QStringLiteral("nothing.pdf"));
    const Case cases[] = {
        {"missing file", [&] { return Upload(missing, QString(), QString()); },
         QStringLiteral("File does not exists. File name: ") + missing},
        {"wrong password", [&] { return Upload(FLocal, QString(), QString(), true, false, false, QStringLiteral("no")); },
         QStringLiteral("Error connecting to '127.0.0.1'! The following error occured: ")},
        {"missing folder", [&] { return Upload(FLocal, QStringLiteral("nowhere"), QStringLiteral("x.pdf")); },
         QStringLiteral("Error upload file to '127.0.0.1'! The following error occured: ")},
        {"line break in a name", [&] { return Upload(FLocal, QString(), QStringLiteral("a\r\nDELE b")); },
         QStringLiteral("Error connecting to '127.0.0.1'! The following error occured: ")},
    };
    for (const Case& c : cases) {
        FError.clear();
        EXPECT_FALSE(c.upload()) << c.name;
        EXPECT_TRUE(FError.startsWith(c.errorStart)) << c.name << ": " << FError.toStdString();
        if (c.errorStart.startsWith(QLatin1String("File"))) {
            EXPECT_EQ(FError, c.errorStart);
        }
    }
    EXPECT_TRUE(FServer->Commands().filter(QStringLiteral("STOR")).isEmpty());
    EXPECT_EQ(FServer->Commands().filter(QStringLiteral("USER")).size(), 2)
        << "neither the missing file nor the bad name reached the server";
}

TEST_F(FtpUploadTest, TlsModeNeverFallsBackToPlainText)
{
    EXPECT_FALSE(Upload(FLocal, QString(), QStringLiteral("daily.pdf"), true, false, true));
    EXPECT_TRUE(FError.startsWith(QStringLiteral("Error connecting to '127.0.0.1' using TLS! The following error occured: ")))
        << FError.toStdString();
    const QStringList commands = FServer->Commands();
    EXPECT_TRUE(commands.filter(QStringLiteral("PASS")).isEmpty()) << "the password never went in clear text";
    EXPECT_TRUE(commands.filter(QStringLiteral("STOR")).isEmpty());
}

namespace {

// OpenSSH's server on a loopback port with a host key of its own, run as an
// unprivileged user (as root: "nobody").
class TSshServer {
public:
    explicit TSshServer(const QString& AFolder) : FFolder(AFolder)
    {
        FHostKey = AFolder + QStringLiteral("/hostkey");
        if (!QFile::exists(QStringLiteral("/usr/sbin/sshd")) || !MakeKey(FHostKey))
            return;
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        FPort = probe.serverPort();
        probe.close();
        QStringList args{QStringLiteral("/usr/sbin/sshd"), QStringLiteral("-D"), QStringLiteral("-e"),
                         QStringLiteral("-f"), QStringLiteral("/dev/null"), QStringLiteral("-p"),
                         QString::number(FPort), QStringLiteral("-o"), QStringLiteral("HostKey=") + FHostKey,
                         QStringLiteral("-o"), QStringLiteral("ListenAddress=127.0.0.1"), QStringLiteral("-o"),
                         QStringLiteral("PidFile=none"), QStringLiteral("-o"), QStringLiteral("UsePAM=no")};
        if (geteuid() == 0) {
            // sshd started as root wants its system folders; as another user it
            // needs none, and the key must be that user's.
            const passwd* nobody = getpwnam("nobody");
            if (!nobody)
                return;
            ::chmod(QFile::encodeName(AFolder).constData(), 0755);
            if (::chown(QFile::encodeName(FHostKey).constData(), nobody->pw_uid, nobody->pw_gid) != 0)
                return;
            args.prepend(QStringLiteral("--"));
            args.prepend(QStringLiteral("nobody"));
            args.prepend(QStringLiteral("-u"));
            FProcess.start(QStringLiteral("runuser"), args);
        } else {
            FProcess.start(args.takeFirst(), args);
        }
        if (!FProcess.waitForStarted(5000))
            return;
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 10'000 && FProcess.state() == QProcess::Running) {
            QTcpSocket s;
            s.connectToHost(QHostAddress::LocalHost, FPort);
            if (s.waitForConnected(200)) {
                FRunning = true;
                return;
            }
            QThread::msleep(50);
        }
    }
    ~TSshServer()
    {
        FProcess.terminate();
        if (!FProcess.waitForFinished(3000))
            FProcess.kill();
        FProcess.waitForFinished(3000);
    }
    bool Running() const { return FRunning; }
    quint16 Port() const { return FPort; }
    QString PublicKey() const { return ReadAll(FHostKey + QStringLiteral(".pub")).trimmed(); }
    QString Log() { return QString::fromUtf8(FProcess.readAllStandardError()); }

    static bool MakeKey(const QString& AFile)
    {
        return QProcess::execute(QStringLiteral("ssh-keygen"),
                                 {QStringLiteral("-q"), QStringLiteral("-t"), QStringLiteral("ed25519"),
                                  QStringLiteral("-N"), QString(), QStringLiteral("-f"), AFile})
               == 0;
    }

private:
    QString FFolder;
    QString FHostKey;
    QProcess FProcess;
    quint16 FPort = 0;
    bool FRunning = false;
};

void WriteFile(const QString& AFile, const QByteArray& AContent)
{
    QFile out(AFile);
    out.open(QIODevice::WriteOnly);
    out.write(AContent);
}

} // namespace

TEST(SftpUploadTest, AServerIsOnlyTrustedWithTheKeyOfTheKnownHostsFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    TSshServer server(dir.path());
    if (!server.Running())
        GTEST_SKIP() << "OpenSSH's server could not be started";
    const QString file = dir.filePath(QStringLiteral("report.pdf"));
    WriteFile(file, "report");
    const QString knownHosts = dir.filePath(QStringLiteral("known_hosts"));
    const QString other = dir.filePath(QStringLiteral("otherkey"));
    ASSERT_TRUE(TSshServer::MakeKey(other));
    const QByteArray hostName = "[127.0.0.1]:" + QByteArray::number(server.Port()) + ' ';
    TFTPCL::SetKnownHostsFile(knownHosts);
    struct Restore {
        ~Restore() { TFTPCL::SetKnownHostsFile(QString()); }
    } restore;
    auto upload = [&](QString& error) {
        return TFTPCL::UploadFile(file, QString(), QStringLiteral("127.0.0.1"), QStringLiteral("nobody"),
                                  QStringLiteral("guess"), QStringLiteral("report.pdf"), server.Port(), true, true,
                                  false, error);
    };
    const QString prefix = QStringLiteral("Error connecting to '127.0.0.1' using SSL! The following error occured: ");

    QString noFile;
    EXPECT_FALSE(upload(noFile));
    EXPECT_TRUE(noFile.startsWith(prefix + QStringLiteral("The known-hosts file "))) << noFile.toStdString();

    WriteFile(knownHosts, hostName + ReadAll(other + QStringLiteral(".pub")));
    QString wrongKey;
    EXPECT_FALSE(upload(wrongKey));
    EXPECT_TRUE(wrongKey.startsWith(prefix)) << wrongKey.toStdString();
    EXPECT_TRUE(wrongKey.contains(QStringLiteral("remote key was not OK"))) << wrongKey.toStdString();

    WriteFile(knownHosts, "[127.0.0.1]:1 " + server.PublicKey().toUtf8() + '\n');
    QString unknownHost;
    EXPECT_FALSE(upload(unknownHost)) << "the key of another host does not vouch for this one";
    EXPECT_EQ(unknownHost, wrongKey);

    // With the server's own key the check passes, and the upload fails only later,
    // at the (wrong) password.
    WriteFile(knownHosts, hostName + server.PublicKey().toUtf8() + '\n');
    QString rightKey;
    EXPECT_FALSE(upload(rightKey));
    EXPECT_TRUE(rightKey.startsWith(prefix)) << rightKey.toStdString();
    EXPECT_NE(rightKey, wrongKey) << rightKey.toStdString();
    EXPECT_FALSE(rightKey.contains(QStringLiteral("remote key"))) << rightKey.toStdString();
    EXPECT_TRUE(rightKey.contains(QStringLiteral("Authentication"))) << rightKey.toStdString();
}

} // namespace vendrix
