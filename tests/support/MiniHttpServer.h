#pragma once
// A stand-in SOAP server on 127.0.0.1 for the card and ticket service tests: one
// request at a time on its own thread; it keeps the last request (headers and body)
// and answers with the status and body it was given.

#include <QByteArray>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>
#include <atomic>
#include <future>
#include <memory>
#include <mutex>
#include <thread>

namespace vendrix {

class TMiniHttpServer {
public:
    struct TAnswer {
        int Status = 200;
        QByteArray Body;
    };
    TMiniHttpServer(int AStatus, QByteArray ABody) : TMiniHttpServer(QList<TAnswer>{{AStatus, std::move(ABody)}}) {}
    // Answers the requests in turn with AAnswers, the last one again for the rest.
    explicit TMiniHttpServer(QList<TAnswer> AAnswers) : FAnswers(std::move(AAnswers))
    {
        std::promise<quint16> ready;
        auto port = ready.get_future();
        FThread = std::thread([this, &ready] { Run(ready); });
        FPort = port.get();
    }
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
    void Run(std::promise<quint16>& AReady)
    {
        QTcpServer server;
        server.listen(QHostAddress::LocalHost, 0);
        AReady.set_value(server.serverPort());
        while (!FStop) {
            if (!server.waitForNewConnection(50))
                continue;
            std::unique_ptr<QTcpSocket> client(server.nextPendingConnection());
            QByteArray request;
            qsizetype length = -1;
            qsizetype headerEnd = -1;
            while (client->waitForReadyRead(2000)) {
                request += client->readAll();
                if (headerEnd < 0 && (headerEnd = request.indexOf("\r\n\r\n")) >= 0) {
                    for (const QByteArray& line : request.left(headerEnd).split('\n'))
                        if (line.toLower().startsWith("content-length:"))
                            length = line.mid(15).trimmed().toLongLong();
                }
                if (headerEnd >= 0 && request.size() >= headerEnd + 4 + qMax<qsizetype>(length, 0))
                    break;
            }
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
