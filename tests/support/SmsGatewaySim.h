/*
 * Starts a Python child process in the constructor, waits for the line of JSON it prints on stdout
 * and builds the base addresses from the ports in that object. The child is given a temporary
 * folder, and Requests() reads the log there anew on each call. Started() has to be asked first:
 * after a failed start the JSON object is empty and Error() holds what the child wrote to stderr.
 */
#pragma once
// The test SMS gateway tests/support/sms_gateway_sim.py as a child process (Python's
// http.server with TLS and a certificate made for the run), answering from the
// recorded replies AFixtures; the requests it got read back in order.
// VENDRIX_PROJECT_DIR names the checkout.

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrlQuery>

namespace vendrix {

struct TGatewayRequest {
    QString Port; // "tls", "plain" or "slowtls"
    QString Method;
    QString Path;
    QString Query; // as sent
    QList<std::pair<QString, QString>> Params;
    QString Body;
    QString Auth; // the Basic user:password
    QString Param(const char* AName) const
    {
        // A name may occur more than once in Params; the first one wins, and an absent name gives
        // a null string.
        for (const auto& [name, value] : Params)
            if (name == QLatin1String(AName))
                return value;
        return {};
    }
};

class TSmsGatewaySim {
public:
    // AHandshakeDelayS > 0: SlowTlsBase() answers the TLS handshake that late.
    explicit TSmsGatewaySim(const QString& AFixtures, double AHandshakeDelayS = 0)
    {
        QStringList arguments{QStringLiteral(VENDRIX_PROJECT_DIR "/tests/support/sms_gateway_sim.py"),
                              QStringLiteral("--dir"), FDir.path(), QStringLiteral("--fixtures"), AFixtures};
        if (AHandshakeDelayS > 0)
            arguments << QStringLiteral("--handshake-delay") << QString::number(AHandshakeDelayS);
        FProcess.start(QStringLiteral("/usr/bin/python3"), arguments);
        QByteArray line;
        // The line may come in pieces, so reading goes on until its newline. The 60 seconds count
        // for each wait, not for the whole start; a child that has exited ends the loop early.
        while (!line.contains('\n') && FProcess.waitForReadyRead(60000))
            line += FProcess.readAllStandardOutput();
        FPorts = QJsonDocument::fromJson(line).object();
        // Text that is no JSON object parses to an empty one, so a garbled line counts as a failed
        // start too.
        if (FPorts.isEmpty())
            FError = QString::fromUtf8(FProcess.readAllStandardError());
    }
    ~TSmsGatewaySim()
    {
        // The child first gets end of file on its stdin; if it still runs after 10 seconds it is
        // killed.
        FProcess.closeWriteChannel();
        if (!FProcess.waitForFinished(10000)) {
            FProcess.kill();
            FProcess.waitForFinished();
        }
    }

    bool Started() const { return !FPorts.isEmpty(); }
    QString Error() const { return FError; }
    QString TlsBase() const { return QStringLiteral("https://127.0.0.1:%1").arg(FPorts.value("tls").toInt()); }
    QString SlowTlsBase() const { return QStringLiteral("https://127.0.0.1:%1").arg(FPorts.value("slowtls").toInt()); }
    QString PlainBase() const { return QStringLiteral("http://127.0.0.1:%1").arg(FPorts.value("plain").toInt()); }
    QString CAFile() const { return FPorts.value(QStringLiteral("ca")).toString(); }

    // Every request so far, oldest first.
    QList<TGatewayRequest> Requests() const
    {
        QList<TGatewayRequest> requests;
        QFile log(FDir.filePath(QStringLiteral("requests.jsonl")));
        if (!log.open(QIODevice::ReadOnly))
            return requests;
        // The newline after the last entry leaves an empty piece: "a\nb\n" splits into "a", "b"
        // and "".
        for (const QByteArray& line : log.readAll().split('\n')) {
            if (line.isEmpty())
                continue;
            const QJsonObject o = QJsonDocument::fromJson(line).object();
            TGatewayRequest r{o.value("port").toString(),
                              o.value("method").toString(),
                              o.value("path").toString(),
                              o.value("query").toString(),
                              {},
                              o.value("body").toString(),
                              o.value("auth").toString()};
            for (const QJsonValue& pair : o.value("params").toArray())
                r.Params.append({pair.toArray().at(0).toString(), pair.toArray().at(1).toString()});
            requests << r;
        }
        return requests;
    }

private:
    // Declared before FProcess and so destroyed after it: the folder outlasts the child that works
    // in it.
    QTemporaryDir FDir;
    QProcess FProcess;
    QJsonObject FPorts;
    QString FError;
};

} // namespace vendrix
