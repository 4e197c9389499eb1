/*
 * Runs an FTP server on a thread of its own, with Qt's blocking waits in place of an event loop,
 * and starts sshd as a child process. The FTP constructor returns once the port is known; from
 * then on Run takes one client after another and Session answers its commands line by line. STOR,
 * NLST and RETR go on to Store or Send, which both get their data connection from OpenData. The
 * test's thread and the server thread share the command lists and DataEncrypted under Lock, while
 * the settings are filled in before the thread starts. The sshd constructor returns early on a
 * failed step, and its server counts as running only after a connection to it succeeded.
 */
#include "support/FtpTestServer.h"

#include "support/DescriptorServer.h"
#include "support/TestCertificate.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QThread>
#include <atomic>
#include <future>
#include <mutex>
#include <pwd.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace vendrix {

namespace {

// A file that cannot be opened reads as empty, so PublicKey() is then empty too.
QByteArray ReadFile(const QString& AFile)
{
    QFile in(AFile);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

} // namespace

struct TFtpTestServer::TPrivate {
    // Root is compared as a plain text prefix of resolved paths, so it must be a clean path
    // without a slash at its end. Cwd is the folder as the client sees it, starting with "/", and
    // belongs to the server thread.
    QString Root, User, Password, Cwd;
    bool Tls = false;
    QByteArray Certificate, Key;
    QTemporaryDir Folder;
    // Atomic because the destructor sets it from another thread; the accept and command loops look
    // at it between waits of 50 ms.
    std::atomic<bool> Stop{false};
    std::thread Thread;
    quint16 Port = 0;
    mutable std::mutex Lock;
    QStringList Commands, PlainCommands;
    // Starts true and is only ever narrowed: one data connection in the clear makes it false for
    // good, and without a transfer it stays true.
    bool DataEncrypted = true;

    // The thread's body. AReady is a local of the constructor waiting for it, so nothing after
    // set_value may touch it.
    void Run(std::promise<quint16>& AReady)
    {
        // Made here and not in the constructor, since a Qt socket has to be used in the thread it
        // lives in. Port 0 lets the system choose a free one.
        TDescriptorServer control;
        control.listen(QHostAddress::LocalHost, 0);
        AReady.set_value(control.serverPort());
        while (!Stop) {
            // Without an event loop this wait is what accepts connections and fills Pending.
            control.waitForNewConnection(50);
            while (!control.Pending.isEmpty()) {
                QSslSocket client;
                client.setSocketDescriptor(control.Pending.takeFirst());
                // Blocks until the client is gone; further clients wait their turn.
                Session(client);
            }
        }
    }

    void Reply(QSslSocket& AS, const QByteArray& ALine)
    {
        AS.write(ALine + "\r\n");
        AS.flush();
        // No event loop would send the rest later, and one wait may write only part of it. A
        // failed or timed-out wait ends the loop without an error.
        while (AS.bytesToWrite() > 0 && AS.waitForBytesWritten(2000)) {
        }
    }

    // The server's side of the TLS handshake, for the control connection after AUTH and for
    // protected data connections. False when it fails or takes over 5 seconds.
    bool Encrypt(QSslSocket& AS)
    {
        AS.setLocalCertificate(QSslCertificate(Certificate, QSsl::Pem));
        AS.setPrivateKey(QSslKey(Key, QSsl::Ec, QSsl::Pem));
        // The client is not asked for a certificate of its own.
        AS.setPeerVerifyMode(QSslSocket::VerifyNone);
        AS.startServerEncryption();
        return AS.waitForEncrypted(5000);
    }

    QString Resolve(const QString& AName) const
    {
        // With Root "/tmp/r" and Cwd "/in", "a.txt" becomes "/tmp/r/in/a.txt" and "/a.txt" becomes
        // "/tmp/r/a.txt"; cleanPath folds doubled slashes and "..". An empty name gives the
        // current folder.
        const QString path = AName.startsWith(u'/') ? AName : Cwd + u'/' + AName;
        return QDir::cleanPath(Root + u'/' + path);
    }

    // One client from greeting to QUIT or disconnect. Login, protection, rename source and data
    // address are locals, so the next client starts afresh. The order of the branches counts:
    // those below the loggedIn check need a login, those above it do not.
    void Session(QSslSocket& AS)
    {
        Cwd = QStringLiteral("/");
        bool loggedIn = false, protectData = false;
        QString user, renameFrom, activeHost;
        std::unique_ptr<TDescriptorServer> passive;
        quint16 activePort = 0;
        Reply(AS, "220 test ftp");
        while (!Stop && AS.state() == QAbstractSocket::ConnectedState) {
            // A line already in the buffer is taken without waiting, as perhaps no further data
            // comes to end the wait.
            if (!AS.canReadLine() && !AS.waitForReadyRead(50))
                continue;
            const QString line = QString::fromUtf8(AS.readLine()).trimmed();
            {
                // Recorded before it is answered, so a test that has seen the reply finds the
                // command in the list. AUTH itself counts as plain, because encryption starts
                // after it.
                std::lock_guard lock(Lock);
                Commands << line;
                if (!AS.isEncrypted())
                    PlainCommands << line;
            }
            const QString verb = line.section(u' ', 0, 0).toUpper();
            // Everything after the first space, so "STOR a b.txt" keeps the name "a b.txt".
            const QString arg = line.section(u' ', 1);
            // Without TLS, or when already encrypted, AUTH falls through to 530 before the login
            // and 502 after it.
            if (verb == QLatin1String("AUTH") && Tls && !AS.isEncrypted()) {
                // This reply must leave in the clear, before the handshake; Reply waits for it to
                // be written.
                Reply(AS, "234 go ahead");
                if (!Encrypt(AS))
                    return;
            } else if (verb == QLatin1String("PBSZ") && AS.isEncrypted()) {
                Reply(AS, "200 PBSZ=0");
            } else if (verb == QLatin1String("PROT") && AS.isEncrypted()) {
                // Any letter but P is accepted as well and leaves the data connections in the
                // clear.
                protectData = arg.toUpper() == QLatin1String("P");
                Reply(AS, "200 ok");
            } else if (verb == QLatin1String("USER")) {
                user = arg;
                Reply(AS, "331 password please");
            } else if (verb == QLatin1String("PASS")) {
                // Name and password are checked together, so an unknown user gets the same answer
                // as a wrong password. A failed PASS also ends an earlier login.
                loggedIn = user == User && arg == Password;
                Reply(AS, loggedIn ? "230 welcome" : "530 login incorrect");
            } else if (verb == QLatin1String("QUIT")) {
                Reply(AS, "221 bye");
                return;
            } else if (!loggedIn) {
                Reply(AS, "530 not logged in");
            } else if (verb == QLatin1String("PWD")) {
                Reply(AS, "257 \"" + Cwd.toUtf8() + "\"");
            } else if (verb == QLatin1String("CWD")) {
                const QString target = Resolve(arg);
                if (QDir(target).exists() && target.startsWith(Root)) {
                    // With Root "/tmp/r" the target "/tmp/r/in" leaves "/in"; Root itself leaves
                    // nothing, which becomes "/".
                    Cwd = target.mid(Root.size());
                    if (Cwd.isEmpty())
                        Cwd = QStringLiteral("/");
                    Reply(AS, "250 ok");
                } else {
                    Reply(AS, "550 no such folder");
                }
            } else if (verb == QLatin1String("MKD")) {
                const QString target = Resolve(arg);
                // mkdir makes one level only: a missing parent or an existing folder gives 550.
                Reply(AS, target.startsWith(Root) && QDir().mkdir(target) ? "257 created" : "550 cannot create");
            } else if (verb == QLatin1String("TYPE")) {
                // Accepted whatever the type; transfers pass the bytes on unchanged.
                Reply(AS, "200 type set");
            } else if (verb == QLatin1String("EPSV") || verb == QLatin1String("PASV")) {
                // Each command opens a new listener and drops the one before. PASV sends the port
                // as two bytes: 50000 goes out as 195,80, since 195 * 256 + 80 = 50000.
                passive = std::make_unique<TDescriptorServer>();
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
                // OpenData prefers a listener when there is one, so it must go for the active
                // address to be used.
                passive.reset();
                Reply(AS, "200 ok");
            } else if (verb == QLatin1String("PORT")) {
                const QStringList f = arg.split(u',');
                activeHost = f.mid(0, 4).join(u'.');
                activePort = static_cast<quint16>(f.value(4).toUInt() * 256 + f.value(5).toUInt());
                passive.reset();
                Reply(AS, "200 ok");
            } else if (verb == QLatin1String("STOR")) {
                Store(AS, Resolve(arg), passive.get(), activeHost, activePort, protectData);
                // A listener serves one transfer, whether that succeeded or not.
                passive.reset();
            } else if (verb == QLatin1String("NLST")) {
                const QDir folder(Resolve(arg));
                if (!folder.exists() || !folder.absolutePath().startsWith(Root)) {
                    Reply(AS, "550 no such folder");
                } else {
                    QByteArray names;
                    // Bare names of files without folders, sorted so that a listing comes in a
                    // steady order.
                    for (const QString& name : folder.entryList(QDir::Files | QDir::System, QDir::Name))
                        names += name.toUtf8() + "\r\n";
                    Send(AS, names, passive.get(), activeHost, activePort, protectData);
                }
                passive.reset();
            } else if (verb == QLatin1String("RETR")) {
                QFile file(Resolve(arg));
                if (!file.open(QIODevice::ReadOnly))
                    Reply(AS, "550 no such file");
                else
                    Send(AS, file.readAll(), passive.get(), activeHost, activePort, protectData);
                passive.reset();
            } else if (verb == QLatin1String("SIZE")) {
                const QFileInfo info(Resolve(arg));
                // A folder has no size here and gets 550 like a missing file.
                Reply(AS, info.isFile() ? "213 " + QByteArray::number(info.size()) : QByteArray("550 no such file"));
            } else if (verb == QLatin1String("DELE")) {
                Reply(AS, QFile::remove(Resolve(arg)) ? "250 deleted" : "550 no such file");
            } else if (verb == QLatin1String("RNFR")) {
                // Kept for the RNTO that follows, even when the file is missing; the rename then
                // fails there.
                renameFrom = Resolve(arg);
                Reply(AS, QFile::exists(renameFrom) ? "350 ready" : "550 no such file");
            } else if (verb == QLatin1String("RNTO")) {
                // QFile::rename does not overwrite, so an existing target gives 553, as does RNTO
                // without an RNFR before it.
                Reply(AS, QFile::rename(renameFrom, Resolve(arg)) ? "250 renamed" : "553 rename failed");
            } else {
                Reply(AS, "502 not implemented");
            }
        }
    }

    // The data connection of the next transfer, passive or active; False when
    // none came (425 sent).
    bool OpenData(QSslSocket& AS, QSslSocket& AData, TDescriptorServer* APassive, const QString& AActiveHost,
                  quint16 AActivePort, bool AProtect)
    {
        bool connected = false;
        if (APassive) {
            // A client may hold its connection back until it reads the 150, so that goes out
            // before the wait. One that connected earlier is picked up by the same wait.
            Reply(AS, "150 go ahead");
            if (APassive->Pending.isEmpty())
                APassive->waitForNewConnection(5000);
            connected = !APassive->Pending.isEmpty() && AData.setSocketDescriptor(APassive->Pending.takeFirst());
        } else {
            AData.connectToHost(AActiveHost, AActivePort);
            connected = AData.waitForConnected(5000);
            // Sent even when the connection failed; the 425 below then follows it.
            Reply(AS, "150 go ahead");
        }
        // This end is the TLS server also when it opened the connection itself.
        if (connected && AProtect)
            connected = Encrypt(AData);
        if (!connected) {
            Reply(AS, "425 no data connection");
            return false;
        }
        std::lock_guard lock(Lock);
        // Listings and downloads count here as well as stored files.
        DataEncrypted = DataEncrypted && AData.isEncrypted();
        return true;
    }

    void Store(QSslSocket& AS, const QString& AName, TDescriptorServer* APassive, const QString& AActiveHost,
               quint16 AActivePort, bool AProtect)
    {
        QFile file(AName);
        // Opened before the data connection, so a bad path is refused without one. If the
        // connection then fails, an empty file stays behind.
        if (!file.open(QIODevice::WriteOnly)) {
            Reply(AS, "553 cannot store");
            return;
        }
        QSslSocket data;
        // OpenData has already sent the 425.
        if (!OpenData(AS, data, APassive, AActiveHost, AActivePort, AProtect))
            return;
        // The client marks the end of the file by closing, and bytes that came with the close are
        // still to be read, hence both conditions.
        while (data.state() == QAbstractSocket::ConnectedState || data.bytesAvailable() > 0) {
            if (data.bytesAvailable() == 0)
                data.waitForReadyRead(100);
            file.write(data.readAll());
        }
        file.write(data.readAll());
        // Closed before the 226, so that the whole file is on disk when the client hears of it.
        file.close();
        Reply(AS, "226 stored");
    }

    // Sends ABytes over the data connection (a file's content, a listing).
    void Send(QSslSocket& AS, const QByteArray& ABytes, TDescriptorServer* APassive, const QString& AActiveHost,
              quint16 AActivePort, bool AProtect)
    {
        QSslSocket data;
        if (!OpenData(AS, data, APassive, AActiveHost, AActivePort, AProtect))
            return;
        data.write(ABytes);
        while (data.bytesToWrite() > 0 && data.waitForBytesWritten(2000)) {
        }
        // Closing the connection is what tells the client that the data is complete, so the 226
        // comes after it.
        if (data.isEncrypted())
            data.disconnectFromHost();
        else
            data.close();
        // Qt warns about this wait on a socket that is already disconnected.
        if (data.state() != QAbstractSocket::UnconnectedState)
            data.waitForDisconnected(2000);
        Reply(AS, "226 sent");
    }
};

TFtpTestServer::TFtpTestServer(QString ARoot, QString AUser, QString APassword, bool ATls)
    : d(std::make_unique<TPrivate>())
{
    d->Root = std::move(ARoot);
    d->User = std::move(AUser);
    d->Password = std::move(APassword);
    d->Tls = ATls;
    if (ATls) {
        // Written before the thread starts, so the client can load CAFile() as soon as the
        // constructor returns.
        MakeTestCertificate(d->Certificate, d->Key);
        QFile ca(CAFile());
        if (ca.open(QIODevice::WriteOnly))
            ca.write(d->Certificate);
    }
    std::promise<quint16> ready;
    auto port = ready.get_future();
    d->Thread = std::thread([this, &ready] { d->Run(ready); });
    // Blocks until the server thread has tried to listen; 0 means that it could not.
    d->Port = port.get();
}

TFtpTestServer::~TFtpTestServer()
{
    // Stop comes before the join, or the thread would not end, and the join before d goes, as the
    // thread works on it.
    d->Stop = true;
    d->Thread.join();
}

quint16 TFtpTestServer::Port() const
{
    return d->Port;
}

QStringList TFtpTestServer::Commands() const
{
    std::lock_guard lock(d->Lock);
    return d->Commands;
}

QStringList TFtpTestServer::PlainCommands() const
{
    std::lock_guard lock(d->Lock);
    return d->PlainCommands;
}

bool TFtpTestServer::DataEncrypted() const
{
    std::lock_guard lock(d->Lock);
    return d->DataEncrypted;
}

QString TFtpTestServer::CAFile() const
{
    // The folder is temporary and goes with the server. Without TLS the path is returned but no
    // file is there.
    return d->Folder.filePath(QStringLiteral("ca.pem"));
}

TSshTestServer::TSshTestServer(const QString& AFolder)
{
    FHostKey = AFolder + QStringLiteral("/hostkey");
    if (!QFile::exists(QStringLiteral("/usr/sbin/sshd")) || !MakeKey(FHostKey))
        return;
    // sshd must be told its port, so a socket asks the system for a free one and is closed before
    // sshd binds it.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    FPort = probe.serverPort();
    probe.close();
    // -D keeps sshd in the foreground, as a child that FProcess can follow, and -f /dev/null keeps
    // the machine's own configuration out. The program's path comes first because runuser needs it
    // among its arguments.
    QStringList args{QStringLiteral("/usr/sbin/sshd"),
                     QStringLiteral("-D"),
                     QStringLiteral("-e"),
                     QStringLiteral("-f"),
                     QStringLiteral("/dev/null"),
                     QStringLiteral("-p"),
                     QString::number(FPort),
                     QStringLiteral("-o"),
                     QStringLiteral("HostKey=") + FHostKey,
                     QStringLiteral("-o"),
                     QStringLiteral("ListenAddress=127.0.0.1"),
                     QStringLiteral("-o"),
                     QStringLiteral("PidFile=none"),
                     QStringLiteral("-o"),
                     QStringLiteral("UsePAM=no")};
    if (geteuid() == 0) {
        // sshd started as root wants its system folders; as another user it
        // needs none, and the key must be that user's.
        const passwd* nobody = getpwnam("nobody");
        if (!nobody)
            return;
        ::chmod(QFile::encodeName(AFolder).constData(), 0755);
        if (::chown(QFile::encodeName(FHostKey).constData(), nobody->pw_uid, nobody->pw_gid) != 0)
            return;
        // Prepended back to front, giving "runuser -u nobody -- /usr/sbin/sshd -D ..."; the "--"
        // keeps runuser from taking sshd's options for its own.
        args.prepend(QStringLiteral("--"));
        args.prepend(QStringLiteral("nobody"));
        args.prepend(QStringLiteral("-u"));
        FProcess.start(QStringLiteral("runuser"), args);
    } else {
        // start() takes the list by reference, so it sees it without the program's path.
        FProcess.start(args.takeFirst(), args);
    }
    if (!FProcess.waitForStarted(5000))
        return;
    QElapsedTimer timer;
    timer.start();
    // A started process is not yet listening, so connections are tried for up to 10 seconds, or
    // until sshd exits.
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

TSshTestServer::~TSshTestServer()
{
    FProcess.terminate();
    // Three seconds to end by itself, then it is killed; the second wait collects the killed
    // process. If nothing was started, the waits return at once.
    if (!FProcess.waitForFinished(3000))
        FProcess.kill();
    FProcess.waitForFinished(3000);
}

QString TSshTestServer::PublicKey() const
{
    return QString::fromUtf8(ReadFile(FHostKey + QStringLiteral(".pub")).trimmed());
}

QByteArray TSshTestServer::KnownHostsLine() const
{
    return "[127.0.0.1]:" + QByteArray::number(FPort) + ' ' + PublicKey().toUtf8() + '\n';
}

bool TSshTestServer::MakeKey(const QString& AFile)
{
    // Writes the private key to AFile and the public one to AFile.pub. -N keeps ssh-keygen from
    // asking for a passphrase; if the program cannot be run, the code is not 0 either.
    return QProcess::execute(QStringLiteral("ssh-keygen"),
                             {QStringLiteral("-q"), QStringLiteral("-t"), QStringLiteral("ed25519"),
                              QStringLiteral("-N"), QString(), QStringLiteral("-f"), AFile})
           == 0;
}

} // namespace vendrix
