// vendrix-channelsim: the suite's central channel service (IOrvantaDirect) for
// tests and for trying the channel link without it (see Simulator.h for what it
// plays).
//
//   vendrix-channelsim --journal <file> [--script <file>] [--namespace <uri>]
//                      [--cert <pem> --key <pem>] [--port <port>] [--database <file>]
//                      [--loyalty <opening balance>]
//
// It listens on 127.0.0.1 (the port given, or one the system picks), over https
// when a certificate and its key are given, else over http. Its first line on
// standard output is its base address ("https://127.0.0.1:7400"); the endpoint
// is any path below it. It answers one connection at a time and runs until it is
// stopped. With --database (a file holding the connection words of the hotel's
// database) it composes the OTA documents the service forwards (Documents.h).

#include "Simulator.h"

#include <QCoreApplication>
#include <QFile>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>

#include <cstdio>
#include <memory>

namespace {

// Takes the connections over so that they can be given TLS before a word is read.
class TListener : public QTcpServer {
public:
    QList<qintptr> Pending;

protected:
    void incomingConnection(qintptr ADescriptor) override { Pending << ADescriptor; }
};

QByteArray ReadFile(const QString& AName)
{
    QFile file(AName);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("vendrix-channelsim: cannot read %s", qPrintable(AName));
    return file.readAll();
}

// One HTTP request, headers and the body of its Content-Length; what came when
// the client stops sending.
QByteArray ReadRequest(QTcpSocket& AClient)
{
    QByteArray raw;
    qsizetype headerEnd = -1;
    qsizetype length = 0;
    for (;;) {
        raw += AClient.readAll();
        if (headerEnd < 0 && (headerEnd = raw.indexOf("\r\n\r\n")) >= 0)
            for (const QByteArray& line : raw.left(headerEnd).split('\n'))
                if (line.toLower().startsWith("content-length:"))
                    length = line.mid(15).trimmed().toLongLong();
        if (headerEnd >= 0 && raw.size() >= headerEnd + 4 + length)
            return raw;
        if (!AClient.waitForReadyRead(5000))
            return raw;
    }
}

void Serve(channelsim::TSimulator& ASimulator, QTcpSocket& AClient)
{
    const QByteArray request = ReadRequest(AClient);
    if (request.isEmpty())
        return;
    const channelsim::TAnswer answer = ASimulator.Handle(request);
    if (answer.Delivery == channelsim::TDelivery::Silence) {
        // Held open without a word until the client gives up.
        while (AClient.state() == QAbstractSocket::ConnectedState)
            AClient.waitForReadyRead(100);
        return;
    }
    const QByteArray head = "HTTP/1.1 " + QByteArray::number(answer.Status)
                            + (answer.Status == 200 ? " OK" : " Internal Server Error")
                            + "\r\nContent-Type: text/xml; charset=utf-8\r\nContent-Length: "
                            + QByteArray::number(answer.Body.size()) + "\r\nConnection: close\r\n\r\n";
    if (answer.Delivery == channelsim::TDelivery::Dropped) {
        AClient.write(head + answer.Body.left(answer.Body.size() / 2));
        AClient.waitForBytesWritten(2000);
        AClient.abort();
        return;
    }
    AClient.write(head + answer.Body);
    AClient.waitForBytesWritten(2000);
    AClient.disconnectFromHost();
    if (AClient.state() != QAbstractSocket::UnconnectedState)
        AClient.waitForDisconnected(2000);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QString journal, script, certificate, key, database, loyalty;
    QString ns = QStringLiteral("http://vendrix-chain.net/channel");
    quint16 port = 0;
    const QStringList args = QCoreApplication::arguments();
    for (qsizetype i = 1; i + 1 < args.size(); i += 2) {
        const QString& name = args.at(i);
        const QString& value = args.at(i + 1);
        if (name == QLatin1String("--journal"))
            journal = value;
        else if (name == QLatin1String("--script"))
            script = value;
        else if (name == QLatin1String("--namespace"))
            ns = value;
        else if (name == QLatin1String("--cert"))
            certificate = value;
        else if (name == QLatin1String("--key"))
            key = value;
        else if (name == QLatin1String("--database"))
            database = value;
        else if (name == QLatin1String("--loyalty"))
            loyalty = value;
        else if (name == QLatin1String("--port"))
            port = quint16(value.toUInt());
        else
            qFatal("vendrix-channelsim: unknown option %s", qPrintable(name));
    }
    if (journal.isEmpty() || certificate.isEmpty() != key.isEmpty())
        qFatal("usage: vendrix-channelsim --journal <file> [--script <file>] [--namespace <uri>]"
               " [--cert <pem> --key <pem>] [--port <port>] [--database <file>] [--loyalty <opening balance>]");
    std::unique_ptr<QSslConfiguration> tls;
    if (!certificate.isEmpty()) {
        tls = std::make_unique<QSslConfiguration>(QSslConfiguration::defaultConfiguration());
        tls->setLocalCertificate(QSslCertificate(ReadFile(certificate), QSsl::Pem));
        QSslKey privateKey(ReadFile(key), QSsl::Ec, QSsl::Pem);
        if (privateKey.isNull())
            privateKey = QSslKey(ReadFile(key), QSsl::Rsa, QSsl::Pem);
        tls->setPrivateKey(privateKey);
        tls->setPeerVerifyMode(QSslSocket::VerifyNone);
    }
    channelsim::TSimulator simulator(ns, journal, script, database, loyalty);
    TListener server;
    if (!server.listen(QHostAddress::LocalHost, port))
        qFatal("vendrix-channelsim: cannot listen: %s", qPrintable(server.errorString()));
    std::printf("%s://127.0.0.1:%u\n", tls ? "https" : "http", unsigned(server.serverPort()));
    std::fflush(stdout);
    for (;;) {
        if (server.Pending.isEmpty() && !server.waitForNewConnection(1000))
            continue;
        if (server.Pending.isEmpty())
            continue;
        const qintptr descriptor = server.Pending.takeFirst();
        std::unique_ptr<QTcpSocket> client;
        if (tls) {
            auto secure = std::make_unique<QSslSocket>();
            secure->setSocketDescriptor(descriptor);
            secure->setSslConfiguration(*tls);
            secure->startServerEncryption();
            // A client that refuses the certificate leaves without a request.
            if (!secure->waitForEncrypted(5000))
                continue;
            client = std::move(secure);
        } else {
            client = std::make_unique<QTcpSocket>();
            client->setSocketDescriptor(descriptor);
        }
        Serve(simulator, *client);
    }
}
