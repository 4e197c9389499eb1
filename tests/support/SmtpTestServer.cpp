/*
 * Runs a small SMTP server on a thread of its own. The constructor writes the certificate, starts
 * the thread and has the listener open its port there; the listener then makes one session for
 * each client, which cuts the input into lines and answers them one by one. Sessions and the
 * test's thread meet in TPrivate, where accepted mails and clear-text commands are touched only
 * under Lock. The destructor deletes the listener in its own thread before stopping that thread.
 */
#include "support/SmtpTestServer.h"

#include "support/TestCertificate.h"

#include <QFile>
#include <QMetaObject>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QThread>
#include <mutex>
#include <stdexcept>

namespace vendrix {

// Lock guards Mails and PlainCommands. OfferTls, CAFile and Tls need no lock: they are set before
// the thread starts and only read afterwards. Dir removes the PEM file, so CAFile is good only
// while the server lives.
struct TSmtpTestServer::TPrivate {
    bool OfferTls = true;
    QTemporaryDir Dir;
    QString CAFile;
    QSslConfiguration Tls;
    QThread Thread;
    QTcpServer* Server = nullptr;
    quint16 Port = 0;
    mutable std::mutex Lock;
    std::vector<TMail> Mails;
    QStringList PlainCommands;
};

namespace {

// One client's conversation.
class TSession : public QObject {
public:
    TSession(TSmtpTestServer::TPrivate* AServer, QSslSocket* ASocket) : FServer(AServer), FSocket(ASocket)
    {
        ASocket->setParent(this);
        connect(ASocket, &QSslSocket::readyRead, this, &TSession::Read);
        connect(ASocket, &QSslSocket::disconnected, this, &QObject::deleteLater);
        // An unfinished line left from the plain connection must not become the start of the first
        // command sent over TLS.
        connect(ASocket, &QSslSocket::encrypted, this, [this] { FBuffer.clear(); });
        Reply("220 localhost ESMTP test");
    }

private:
    void Reply(const QByteArray& ALine) { FSocket->write(ALine + "\r\n"); }

    void Read()
    {
        FBuffer += FSocket->readAll();
        // One read may bring several lines or part of one: "NOOP\r\nQU" runs NOOP and keeps "QU"
        // until the rest arrives.
        for (qsizetype end = FBuffer.indexOf("\r\n"); end >= 0; end = FBuffer.indexOf("\r\n")) {
            const QByteArray line = FBuffer.left(end);
            FBuffer.remove(0, end + 2);
            Line(line);
            // After QUIT, lines still in the buffer are not answered. The session itself still
            // exists here, since deleteLater waits for the event loop.
            if (FSocket->state() != QAbstractSocket::ConnectedState)
                return;
        }
    }

    void Line(const QByteArray& ALine)
    {
        // Message text is handled before anything else, so a text line such as "QUIT" is not taken
        // for a command and does not get into PlainCommands.
        if (FInData) {
            if (ALine == ".") {
                FInData = false;
                std::lock_guard lock(FServer->Lock);
                // The mail is stored before the reply goes out, so a client that has seen the 250
                // finds it in Mails().
                FServer->Mails.push_back(FMail);
                FMail = {};
                Reply("250 2.0.0 queued");
            } else {
                // Undoes the client's dot stuffing: "..end" is kept as ".end".
                FMail.Data += (ALine.startsWith("..") ? ALine.mid(1) : ALine) + "\r\n";
            }
            return;
        }
        if (!FSocket->isEncrypted()) {
            std::lock_guard lock(FServer->Lock);
            // Noted before the AUTH check below, so credentials sent as a line of their own in the
            // clear are recorded too.
            FServer->PlainCommands << QString::fromUtf8(ALine);
        }
        if (FAwaitingAuth) {
            FAwaitingAuth = false;
            Authenticate(ALine);
            return;
        }
        const qsizetype blank = ALine.indexOf(' ');
        const QByteArray command = (blank < 0 ? ALine : ALine.left(blank)).toUpper();
        if (command == "EHLO" || command == "HELO") {
            QByteArray reply = "250-localhost\r\n";
            // With TLS on offer, AUTH is announced only in the EHLO that follows the handshake; a
            // client has to say EHLO again to see it.
            if (FServer->OfferTls && !FSocket->isEncrypted())
                reply += "250-STARTTLS\r\n";
            else
                reply += "250-AUTH PLAIN\r\n";
            // The blank after 250 marks the last line of the reply; "250-" says more follow.
            reply += "250 8BITMIME";
            Reply(reply);
        } else if (command == "STARTTLS" && FServer->OfferTls) {
            Reply("220 2.0.0 Ready to start TLS");
            // The 220 has to leave unencrypted, before the socket turns to the handshake.
            FSocket->flush();
            FSocket->setSslConfiguration(FServer->Tls);
            FSocket->startServerEncryption();
        } else if (command == "AUTH") {
            // "AUTH PLAIN abc" has three parts and is checked at once; "AUTH PLAIN" has two, so
            // the credentials are awaited as the next line.
            const QList<QByteArray> parts = ALine.split(' ');
            if (parts.size() >= 3)
                Authenticate(parts[2]);
            else {
                FAwaitingAuth = true;
                Reply("334 ");
            }
        } else if (command == "MAIL") {
            FMail = {};
            // The angle brackets stay: "MAIL FROM:<a@b>" gives "<a@b>". Without a colon indexOf is
            // -1 and the whole line is taken.
            FMail.From = QString::fromUtf8(ALine.mid(ALine.indexOf(':') + 1)).trimmed();
            FMail.Encrypted = FSocket->isEncrypted();
            FMail.AuthUser = FAuthUser;
            Reply("250 2.1.0 OK");
        } else if (command == "RCPT") {
            FMail.To << QString::fromUtf8(ALine.mid(ALine.indexOf(':') + 1)).trimmed();
            Reply("250 2.1.5 OK");
        } else if (command == "DATA") {
            FInData = true;
            Reply("354 End data with <CR><LF>.<CR><LF>");
        } else if (command == "QUIT") {
            Reply("221 2.0.0 Bye");
            FSocket->flush();
            FSocket->disconnectFromHost();
        } else if (command == "RSET" || command == "NOOP") {
            Reply("250 OK");
        } else {
            Reply("502 5.5.2 Command not recognised");
        }
    }

    void Authenticate(const QByteArray& ABase64)
    {
        // The decoded text is identity, user and password with a NUL between them: "\0u\0p" gives
        // "", "u" and "p". The first field is not compared.
        const QList<QByteArray> fields = QByteArray::fromBase64(ABase64).split('\0');
        if (fields.size() == 3 && QString::fromUtf8(fields[1]) == TSmtpTestServer::User()
            && QString::fromUtf8(fields[2]) == TSmtpTestServer::Password()) {
            FAuthUser = QString::fromUtf8(fields[1]);
            Reply("235 2.7.0 Authentication successful");
        } else {
            Reply("535 5.7.8 Authentication failed");
        }
    }

    TSmtpTestServer::TPrivate* FServer;
    QSslSocket* FSocket;
    QByteArray FBuffer;
    bool FInData = false;
    bool FAwaitingAuth = false;
    QString FAuthUser;
    TSmtpTestServer::TMail FMail;
};

// Takes the raw descriptor itself instead of queueing a plain QTcpSocket, since a session needs a
// QSslSocket.
class TListener : public QTcpServer {
public:
    explicit TListener(TSmtpTestServer::TPrivate* AServer) : FServer(AServer) {}

protected:
    void incomingConnection(qintptr ADescriptor) override
    {
        auto* socket = new QSslSocket;
        socket->setSocketDescriptor(ADescriptor);
        // A child of the listener, so that a conversation the client has not
        // closed yet goes with the listener, in the server's thread, and no socket
        // outlives the thread it lives in.
        (new TSession(FServer, socket))->setParent(this);
    }

private:
    TSmtpTestServer::TPrivate* FServer;
};

} // namespace

TSmtpTestServer::TSmtpTestServer(bool AOfferTls) : d(std::make_unique<TPrivate>())
{
    d->OfferTls = AOfferTls;
    QByteArray certificate;
    QByteArray key;
    MakeTestCertificate(certificate, key);
    d->CAFile = d->Dir.filePath(QStringLiteral("smtp-ca.pem"));
    QFile ca(d->CAFile);
    if (!ca.open(QIODevice::WriteOnly) || ca.write(certificate) != certificate.size())
        throw std::runtime_error("cannot write the test certificate");
    ca.close();
    d->Tls = QSslConfiguration::defaultConfiguration();
    d->Tls.setLocalCertificate(QSslCertificate(certificate, QSsl::Pem));
    // The algorithm named here has to match the key that MakeTestCertificate generates.
    d->Tls.setPrivateKey(QSslKey(key, QSsl::Ec, QSsl::Pem));
    d->Tls.setPeerVerifyMode(QSslSocket::VerifyNone);

    d->Thread.start();
    auto* listener = new TListener(d.get());
    // Has to come before listen(): the socket's notifications belong to the thread that opens it.
    // The listener has no parent, as moveToThread requires.
    listener->moveToThread(&d->Thread);
    d->Server = listener;
    QMetaObject::invokeMethod(
        listener,
        [this, listener] {
            // Port 0 lets the system choose a free one. The blocking call makes Port ready before
            // the constructor goes on; it stays 0 if listening failed.
            listener->listen(QHostAddress::LocalHost, 0);
            d->Port = listener->serverPort();
        },
        Qt::BlockingQueuedConnection);
    if (d->Port == 0)
        throw std::runtime_error("the test SMTP server cannot listen");
}

// Deleting the listener takes its open sessions along. The blocking call would deadlock if the
// server's own thread destroyed this object.
TSmtpTestServer::~TSmtpTestServer()
{
    QMetaObject::invokeMethod(
        d->Server, [this] { delete d->Server; }, Qt::BlockingQueuedConnection);
    d->Thread.quit();
    d->Thread.wait();
}

quint16 TSmtpTestServer::Port() const
{
    return d->Port;
}

QString TSmtpTestServer::CAFile() const
{
    return d->CAFile;
}

std::vector<TSmtpTestServer::TMail> TSmtpTestServer::Mails() const
{
    std::lock_guard lock(d->Lock);
    // A copy made under the lock, so the caller can read it while the server goes on receiving.
    return d->Mails;
}

QStringList TSmtpTestServer::PlainCommands() const
{
    std::lock_guard lock(d->Lock);
    return d->PlainCommands;
}

} // namespace vendrix
