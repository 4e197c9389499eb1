/*
 * Answers one line per connection, over TLS or in the clear, from a thread of its own. Run accepts
 * the connections and Serve handles them one at a time: it reads up to the first line end, records
 * the line, asks the Answer callback and sends what that returns. The recorded lines and the
 * connection count are shared with the test's thread under Lock. A client of the TLS server needs
 * Trust() before it connects, unless it is given the certificate otherwise.
 */
#include "support/LineTestServer.h"

#include "support/DescriptorServer.h"
#include "support/TestCertificate.h"

#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <atomic>
#include <future>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace vendrix {

struct TLineTestServer::TPrivate {
    // Called on the server thread, so whatever it shares with the test needs its own guard.
    TAnswer Answer;
    bool Tls = true;
    QByteArray Certificate;
    QByteArray Key;
    quint16 Port = 0;
    std::atomic<bool> Stop{false};
    mutable std::mutex Lock;
    QList<QByteArray> Lines;
    int Connections = 0;
    std::thread Thread;

    void Serve(qintptr ADescriptor)
    {
        QSslSocket socket;
        socket.setSocketDescriptor(ADescriptor);
        {
            std::lock_guard lock(Lock);
            // Counted before the handshake, so a client that refuses the certificate counts too.
            ++Connections;
        }
        if (Tls) {
            socket.setLocalCertificate(QSslCertificate(Certificate, QSsl::Pem));
            socket.setPrivateKey(QSslKey(Key, QSsl::Ec, QSsl::Pem));
            socket.setPeerVerifyMode(QSslSocket::VerifyNone);
            socket.startServerEncryption();
            if (!socket.waitForEncrypted(5000))
                return;
        }
        // What came with the handshake is read first: a wait is for more.
        QByteArray received = socket.readAll();
        // A line may come in pieces. The wait ends when the client closes or is silent for 5
        // seconds, and without a full line nothing is recorded or answered.
        while (!received.contains("\r\n") && !Stop && socket.waitForReadyRead(5000))
            received += socket.readAll();
        const qsizetype end = received.indexOf("\r\n");
        if (end < 0)
            return;
        // Without the line end; anything after it is ignored.
        const QByteArray line = received.left(end);
        {
            std::lock_guard lock(Lock);
            Lines << line;
        }
        const std::optional<QByteArray> answer = Answer(line);
        // No value means no answer, which lets a test try its client's timeout; an empty value
        // closes the connection without a byte.
        if (!answer) {
            // Silent: the client gives up and closes.
            while (!Stop && socket.state() == QAbstractSocket::ConnectedState)
                socket.waitForDisconnected(50);
            return;
        }
        socket.write(*answer);
        socket.flush();
        while (socket.bytesToWrite() > 0 && socket.waitForBytesWritten(5000)) {
        }
        // The close marks the end of the answer.
        socket.disconnectFromHost();
        if (socket.state() != QAbstractSocket::UnconnectedState)
            socket.waitForDisconnected(5000);
    }

    void Run(std::promise<quint16>& AReady)
    {
        TDescriptorServer server;
        // Port 0 asks the system for a free port.
        server.listen(QHostAddress::LocalHost, 0);
        AReady.set_value(server.serverPort());
        while (!Stop) {
            server.waitForNewConnection(50);
            while (!server.Pending.isEmpty())
                Serve(server.Pending.takeFirst());
        }
    }
};

TLineTestServer::TLineTestServer(TAnswer AAnswer, bool ATls) : d(std::make_unique<TPrivate>())
{
    d->Answer = std::move(AAnswer);
    d->Tls = ATls;
    MakeTestCertificate(d->Certificate, d->Key);
    std::promise<quint16> ready;
    auto port = ready.get_future();
    d->Thread = std::thread([this, &ready] { d->Run(ready); });
    // Waits until the thread has tried to listen, so clients can connect once the constructor
    // returns.
    d->Port = port.get();
    if (d->Port == 0)
        throw std::runtime_error("the test line server cannot listen");
}

TLineTestServer::~TLineTestServer()
{
    // Must precede the join: the thread ends only when it sees Stop.
    d->Stop = true;
    d->Thread.join();
}

quint16 TLineTestServer::Port() const
{
    return d->Port;
}

void TLineTestServer::Trust() const
{
    // Only this server's certificate beside the system's: the servers' certificates
    // share their subject, and one trusted at a time keeps the chain unambiguous.
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setCaCertificates(QSslConfiguration::systemCaCertificates()
                                    << QSslCertificate(d->Certificate, QSsl::Pem));
    // Holds for the whole process and for sockets made from now on, and replaces what an earlier
    // Trust() set.
    QSslConfiguration::setDefaultConfiguration(configuration);
}

QList<QByteArray> TLineTestServer::Lines() const
{
    // The caller gets a copy, as the thread may add lines meanwhile.
    std::lock_guard lock(d->Lock);
    return d->Lines;
}

int TLineTestServer::Connections() const
{
    std::lock_guard lock(d->Lock);
    return d->Connections;
}

} // namespace vendrix
