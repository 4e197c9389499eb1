#pragma once
// A stand-in SOAP server on 127.0.0.1 for the card and ticket service tests: one
// request at a time on its own thread; it keeps the last request (headers and body)
// and answers with the status and body it was given.

#include <QByteArray>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>
#include <atomic>
#include <future>
#include <memory>
#include <mutex>
#include <thread>

namespace vendrix {

// The client of an accepted connection, over TLS when ATls is given; null when a
// client refuses the certificate and leaves without a request.
inline std::unique_ptr<QTcpSocket> AcceptHttpClient(qintptr ADescriptor, const QSslConfiguration* ATls)
{
    if (!ATls) {
        auto client = std::make_unique<QTcpSocket>();
        client->setSocketDescriptor(ADescriptor);
        return client;
    }
    auto tls = std::make_unique<QSslSocket>();
    tls->setSocketDescriptor(ADescriptor);
    tls->setSslConfiguration(*ATls);
    tls->startServerEncryption();
    if (!tls->waitForEncrypted(5000))
        return nullptr;
    return tls;
}

// One HTTP request (headers and a body of its Content-Length) as it came in;
// AHeaderEnd is where its headers end. A TLS socket may hold it decrypted already
// when the handshake is over.
inline QByteArray ReadHttpRequest(QTcpSocket& AClient, qsizetype& AHeaderEnd, int AWaitMs = 5000)
{
    QByteArray raw;
    qsizetype length = -1;
    AHeaderEnd = -1;
    const auto complete = [&] {
        raw += AClient.readAll();
        if (AHeaderEnd < 0 && (AHeaderEnd = raw.indexOf("\r\n\r\n")) >= 0) {
            for (const QByteArray& line : raw.left(AHeaderEnd).split('\n'))
                if (line.toLower().startsWith("content-length:"))
                    length = line.mid(15).trimmed().toLongLong();
        }
        return AHeaderEnd >= 0 && raw.size() >= AHeaderEnd + 4 + qMax<qsizetype>(length, 0);
    };
    while (!complete() && AClient.waitForReadyRead(AWaitMs)) {
    }
    return raw;
}

class TMiniHttpServer {
public:
    struct TAnswer {
        int Status = 200;
        QByteArray Body;
    };
    TMiniHttpServer(int AStatus, QByteArray ABody) : TMiniHttpServer(QList<TAnswer>{{AStatus, std::move(ABody)}}) {}
    // Answers the requests in turn with AAnswers, the last one again for the rest.
    explicit TMiniHttpServer(QList<TAnswer> AAnswers) : FAnswers(std::move(AAnswers)) { Start(); }
    ~TMiniHttpServer()
    {
        FStop = true;
        FThread.join();
    }
    QString Address() const { return QStringLiteral("http://127.0.0.1:%1/service").arg(FPort); }
    QByteArray Request() const
    {
        std::lock_guard lock(FLock);
        return FRequests.isEmpty() ? QByteArray() : FRequests.last();
    }
    QList<QByteArray> Requests() const
    {
        std::lock_guard lock(FLock);
        return FRequests;
    }

private:
    class TListener : public QTcpServer {
    public:
        QList<qintptr> Pending;

    protected:
        void incomingConnection(qintptr ADescriptor) override { Pending << ADescriptor; }
    };

    void Start()
    {
        std::promise<quint16> ready;
        auto port = ready.get_future();
        FThread = std::thread([this, &ready] { Run(ready); });
        FPort = port.get();
    }

    void Run(std::promise<quint16>& AReady)
    {
        TListener server;
        server.listen(QHostAddress::LocalHost, 0);
        AReady.set_value(server.serverPort());
        while (!FStop) {
            if (server.Pending.isEmpty() && !server.waitForNewConnection(50))
                continue;
            if (server.Pending.isEmpty())
                continue;
            const qintptr descriptor = server.Pending.takeFirst();
            std::unique_ptr<QTcpSocket> client = AcceptHttpClient(descriptor, nullptr);
            if (!client)
                continue;
            qsizetype headerEnd = -1;
            const QByteArray request = ReadHttpRequest(*client, headerEnd, 2000);
            TAnswer answer;
            {
                std::lock_guard lock(FLock);
                FRequests << request;
                answer = FAnswers.at(qMin(FRequests.size(), FAnswers.size()) - 1);
            }
            client->write("HTTP/1.1 " + QByteArray::number(answer.Status)
                          + " X\r\nContent-Type: text/xml\r\nContent-Length: " + QByteArray::number(answer.Body.size())
                          + "\r\nConnection: close\r\n\r\n" + answer.Body);
            client->waitForBytesWritten(2000);
            client->disconnectFromHost();
            if (client->state() != QAbstractSocket::UnconnectedState)
                client->waitForDisconnected(2000);
        }
    }

    QList<TAnswer> FAnswers;
    quint16 FPort = 0;
    std::atomic<bool> FStop{false};
    mutable std::mutex FLock;
    QList<QByteArray> FRequests;
    std::thread FThread;
};

inline QByteArray Envelope(const QByteArray& ABody)
{
    return "<?xml version=\"1.0\"?><soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
           + ABody + "</soap:Body></soap:Envelope>";
}

inline QByteArray BodyOf(const QByteArray& ARequest)
{
    return ARequest.mid(ARequest.indexOf("\r\n\r\n") + 4);
}

} // namespace vendrix
