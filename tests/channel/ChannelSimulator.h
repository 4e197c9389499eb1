#pragma once
// vendrix-channelsim started for one test on 127.0.0.1 over https, with a
// certificate made for the run (or over plain http when asked); stopped when the
// object goes. The calls it took
// are read back from its journal, and the next answers of an operation are
// scripted through its fault script: a text, a SOAP fault, HTTP 500 without a
// fault, silence past the client's time-out, a connection dropped mid-answer,
// the product list an OTA_HotelProductRQ gets or an OTA_ErrorRS in its place,
// and HTTP 200 answers without the call's result (an empty Body, another
// operation's response, the response without its result).
// Given the test's database, it composes the OTA documents the service forwards
// for the notifications it takes (each call's Document).

#include "support/TestCertificate.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vendrix {

class TChannelSimulator {
public:
    enum TFault {
        sfText,
        sfSoapFault,
        sfHttp500,
        sfSilence,
        sfDropped,
        sfProducts,
        sfOtaError,
        sfProfile,
        // HTTP 200 answers that are no answer, the call not applied: an empty
        // Body, the response of the operation AText names, the operation's
        // response without its result.
        sfEmptyBody,
        sfOtherResponse,
        sfNoResult
    };
    // One call as the journal has it.
    struct TRequest {
        QByteArray Path;
        QByteArray Action;
        QString Operation;
        QString EchoToken;
        bool Applied = false;
        QJsonObject Arguments;
        QByteArray Body;
        QString Document;
        QJsonObject Books;
    };

    // ADatabase: the connection words of the test's database
    // (TTestDatabase::ConnectionString), none to compose no documents.
    // ALoyaltyOpening: the opening balance of every card in the simulator's
    // loyalty books, none for its fixed loyalty answer.
    // AHttps false: plain http.
    explicit TChannelSimulator(const QString& ANamespace, const QString& ADatabase = {},
                               const QString& ALoyaltyOpening = {}, bool AHttps = true)
    {
        QByteArray certificate, key;
        MakeTestCertificate(certificate, key);
        Write(CaFile(), certificate);
        Write(File("channel-key.pem"), key);
        Write(File("script.json"), QJsonDocument(QJsonObject{{"faults", QJsonArray()}}).toJson());
        QStringList arguments{QStringLiteral("--journal"), File("journal.jsonl"),         QStringLiteral("--script"),
                              File("script.json"),         QStringLiteral("--namespace"), ANamespace};
        if (AHttps)
            arguments << QStringLiteral("--cert") << CaFile() << QStringLiteral("--key") << File("channel-key.pem");
        if (!ADatabase.isEmpty()) {
            Write(File("database.txt"), ADatabase.toUtf8());
            arguments << QStringLiteral("--database") << File("database.txt");
        }
        if (!ALoyaltyOpening.isEmpty())
            arguments << QStringLiteral("--loyalty") << ALoyaltyOpening;
        FProcess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        FProcess.start(QStringLiteral(CHANNELSIM), arguments);
        // The address is its first line; wait for it, not for a time.
        while (FProcess.state() != QProcess::NotRunning && !FProcess.canReadLine())
            FProcess.waitForReadyRead(1000);
        FAddress = QString::fromUtf8(FProcess.readLine()).trimmed();
    }
    ~TChannelSimulator()
    {
        FProcess.kill();
        FProcess.waitForFinished(5000);
    }

    // The service's base address, ending in a backslash as some accounts have it.
    QString BaseAddress() const { return FAddress + QStringLiteral("/svc\\"); }
    QString CaFile() const { return File("channel-ca.pem"); }

    QList<TRequest> Journal() const
    {
        QList<TRequest> calls;
        QFile file(File("journal.jsonl"));
        if (!file.open(QIODevice::ReadOnly))
            return calls;
        for (const QByteArray& line : file.readAll().split('\n')) {
            if (line.trimmed().isEmpty())
                continue;
            const QJsonObject o = QJsonDocument::fromJson(line).object();
            calls << TRequest{o.value("path").toString().toUtf8(),
                              o.value("action").toString().toUtf8(),
                              o.value("operation").toString(),
                              o.value("echoToken").toString(),
                              o.value("applied").toBool(),
                              o.value("arguments").toObject(),
                              o.value("envelope").toString().toUtf8(),
                              o.value("document").toString(),
                              o.value("books").toObject()};
        }
        return calls;
    }
    int RequestCount() const { return int(Journal().size()); }
    TRequest LastRequest() const
    {
        const QList<TRequest> calls = Journal();
        return calls.isEmpty() ? TRequest() : calls.last();
    }

    // The next answer of AOperation: AFault with AText (the result text, or the
    // fault's text).
    void Script(const QString& AOperation, TFault AFault, const QString& AText = {})
    {
        static const char* const kinds[] = {"text",      "soapFault",     "http500",  "silence",
                                            "dropped",   "products",      "otaError", "profile",
                                            "emptyBody", "otherResponse", "noResult"};
        QFile file(File("script.json"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QJsonObject script = QJsonDocument::fromJson(file.readAll()).object();
        file.close();
        QJsonArray faults = script.value("faults").toArray();
        faults.append(QJsonObject{{"operation", AOperation}, {"fault", kinds[AFault]}, {"text", AText}});
        script.insert("faults", faults);
        Write(File("script.json"), QJsonDocument(script).toJson());
    }

private:
    QString File(const char* AName) const { return FDir.filePath(QString::fromLatin1(AName)); }
    static void Write(const QString& AFile, const QByteArray& AData)
    {
        QFile file(AFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(AData);
    }

    QTemporaryDir FDir;
    QProcess FProcess;
    QString FAddress;
};

} // namespace vendrix
