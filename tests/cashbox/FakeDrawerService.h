/*
 * Plays the drawer's side of the protocol over a loopback socket. Incoming bytes gather in a
 * buffer until a frame is whole; Read then cuts it out, records the request's name and inner
 * message, and hands the name to Respond, which answers at once or after a delay. The Reply field
 * picks the kind of answer, and a test changes it and the other public fields between requests.
 * Everything is driven by Qt signals and timers, so the thread that made the service must run its
 * event loop. Answers go to the newest connection.
 */
#pragma once
// A cash drawer service for tests on 127.0.0.1: it reads the till's frames, keeps
// the requests it got, and answers as told: a connect accepted or refused, the
// drawer open or closed, silence, a frame cut short, an event, or a text without
// the envelope; answers may come late.

#include "cashbox/drawer/CashDrawerProtocol.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QtEndian>

namespace vendrix {

class TFakeDrawerService : public QObject {
public:
    enum TReply {
        // The only kind that looks at the request's name and at AnswerDelay; the others send the
        // same thing, or nothing, for whatever was asked.
        Answer,
        Silence,
        PartialFrame,
        NoEnvelope,
        OversizeFrame,
        UnknownName,  // a whole frame of a message no till knows
        BadInner,     // the right name over an inner message that is no XML
        DocumentType, // the answer with a document type declaring an entity
        SlowSender,   // the right answer, its frame in pieces far apart
    };

    TFakeDrawerService()
    {
        // With no port given the system picks a free one, so services in tests running side by
        // side do not collide; ConnectString reads the chosen port back.
        FServer.listen(QHostAddress::LocalHost);
        QObject::connect(&FServer, &QTcpServer::newConnection, this, [this] {
            // One signal may stand for several waiting connections, so the loop takes them until
            // none is left.
            while (QTcpSocket* socket = FServer.nextPendingConnection()) {
                ++Connections;
                FSocket = socket;
                // Bytes left from a former connection would otherwise be read as the start of the
                // new one's first frame.
                FBuffer.clear();
                QObject::connect(socket, &QTcpSocket::readyRead, this, [this, socket] { Read(socket); });
                QObject::connect(socket, &QTcpSocket::disconnected, this, [this] { ++Disconnects; });
            }
        });
    }

    QString ConnectString() const { return QStringLiteral("127.0.0.1:%1").arg(FServer.serverPort()); }

    // How the next requests are answered.
    bool ConnectAccepted = true;
    QString DrawerStatus = QStringLiteral("CLOSED");
    // RespondNow reads this when the answer goes out, so a change made during AnswerDelay still
    // counts.
    TReply Reply = Answer;
    // Milliseconds an answer waits before it goes out.
    int AnswerDelay = 0;

    // Grows in step with Inner, one entry per whole frame; a text without an envelope adds an
    // empty string to both.
    QStringList Requests;
    // The inner message of each request, unescaped.
    QStringList Inner;
    int Connections = 0;
    int Disconnects = 0;

    // Sends an event message to the connected till.
    void SendEvent(int ACode, const QString& AText)
    {
        Write(Message(QStringLiteral("EventMessage"),
                      QStringLiteral("<VendrixID>T1</VendrixID><EventCode>%1</EventCode><EventText>%2</EventText>")
                          .arg(ACode)
                          .arg(AText)));
    }

private:
    static QString Message(const QString& AName, const QString& AElements)
    {
        // Both values go in with one arg call, so a percent sign inside AElements is not taken for
        // a placeholder.
        QString inner = QStringLiteral(R"(<?xml version="1.0" encoding="utf-16"?><%1>%2</%1>)").arg(AName, AElements);
        // The inner document travels as text inside the Message element, so its tags must not look
        // like tags of the envelope: <Status> becomes &lt;Status&gt;.
        inner.replace(QLatin1Char('<'), QStringLiteral("&lt;")).replace(QLatin1Char('>'), QStringLiteral("&gt;"));
        return QStringLiteral("<CommandMessage><Message>%1</Message><MessageName>%2</MessageName></CommandMessage>")
            .arg(inner, AName);
    }

    void Write(const QString& AText)
    {
        // Before the first connection there is no socket, and the text is dropped.
        if (FSocket)
            FSocket->write(CashDrawerFrame(AText));
    }

    void Read(QTcpSocket* ASocket)
    {
        FBuffer += ASocket->readAll();
        // One readyRead may bring part of a frame or several frames; the loop handles each whole
        // one and needs four bytes to read a count.
        while (FBuffer.size() >= 4) {
            const quint32 count = qFromLittleEndian<quint32>(FBuffer.constData());
            // The count covers the text without its own four bytes. With a count of 200 and 150
            // bytes buffered, 204 are needed, so the bytes stay until the next readyRead.
            if (FBuffer.size() < 4 + qsizetype(count))
                return;
            // The count is in bytes and a UTF-16 unit takes two, so 200 bytes are 100 units. The
            // string is a copy, so removing the frame below does not touch it.
            const QString text = QString::fromUtf16(reinterpret_cast<const char16_t*>(FBuffer.constData() + 4),
                                                    count / 2);
            FBuffer.remove(0, 4 + qsizetype(count));
            const std::optional<TCashDrawerEnvelope> envelope = CashDrawerEnvelope(text);
            // Takes what lies between the MessageName tags: first all after the opening tag, then
            // of that all before the closing one.
            const QString name = envelope ? envelope->Envelope.section(QStringLiteral("<MessageName>"), 1)
                                                .section(QStringLiteral("</MessageName>"), 0, 0)
                                          : QString();
            // Recorded before the answer is chosen, so a request met with silence is seen by the
            // test too.
            Requests << name;
            Inner << (envelope ? envelope->Inner : QString());
            Respond(name);
        }
    }

    void Respond(const QString& AName)
    {
        if (AnswerDelay > 0 && Reply == Answer)
            QTimer::singleShot(AnswerDelay, this, [this, AName] { RespondNow(AName); });
        else
            RespondNow(AName);
    }

    void RespondNow(const QString& AName)
    {
        switch (Reply) {
        case Silence:
            return;
        case NoEnvelope:
            Write(QStringLiteral("<Status>OPEN</Status>"));
            return;
        case OversizeFrame: {
            // A count above what a frame may hold, then the start of a message.
            QByteArray frame(4, '\0');
            qToLittleEndian(quint32(70000), frame.data());
            // The frame's real count is cut off with mid(4), so the till reads 70000 followed by
            // only a short text.
            FSocket->write(frame + CashDrawerFrame(QStringLiteral("<CommandMessage>")).mid(4));
            return;
        }
        case PartialFrame: {
            QByteArray frame = CashDrawerFrame(
                Message(QStringLiteral("OpenDrawMessageResponse"), QStringLiteral("<HasError>false</HasError>")));
            // The count arrives whole but promises more bytes than come, and the connection stays
            // open.
            FSocket->write(frame.left(frame.size() / 2));
            return;
        }
        case UnknownName:
            Write(Message(QStringLiteral("StatusMessageReply"), QStringLiteral("<Status>OPEN</Status>")));
            return;
        case BadInner:
            // Unescaped, the inner message breaks off inside its closing Status tag, while the
            // envelope around it is complete.
            Write(QStringLiteral("<CommandMessage><Message>&lt;StatusMessageResponse&gt;&lt;Status&gt;OPEN&lt;/Sta"
                                 "</Message><MessageName>StatusMessageResponse</MessageName></CommandMessage>"));
            return;
        case DocumentType: {
            // Written out by hand because Message leaves no room for a document type between the
            // XML declaration and the root element. The status is only a reference to the entity.
            QString inner = QStringLiteral(R"(<?xml version="1.0" encoding="utf-16"?><!DOCTYPE StatusMessageResponse )"
                                           R"([<!ENTITY a "OPENOPENOPEN">]><StatusMessageResponse><VendrixID>T1)"
                                           "</VendrixID><HasError>false</HasError><Status>&a;</Status>"
                                           "</StatusMessageResponse>");
            inner.replace(QLatin1Char('<'), QStringLiteral("&lt;")).replace(QLatin1Char('>'), QStringLiteral("&gt;"));
            Write(QStringLiteral("<CommandMessage><Message>%1</Message><MessageName>StatusMessageResponse"
                                 "</MessageName></CommandMessage>")
                      .arg(inner));
            return;
        }
        case SlowSender: {
            const QByteArray frame = CashDrawerFrame(
                Message(QStringLiteral("StatusMessageResponse"),
                        QStringLiteral("<VendrixID>T1</VendrixID><HasError>false</HasError><Status>OPEN</Status>")));
            // Rounded up so that four pieces cover the frame: 400 bytes give pieces of 101, 101,
            // 101 and 97, as mid stops at the end.
            const qsizetype piece = frame.size() / 4 + 1;
            for (int i = 0; i < 4; ++i)
                QTimer::singleShot(i * 350, this, [this, part = frame.mid(i * piece, piece)] {
                    if (FSocket)
                        FSocket->write(part);
                });
            return;
        }
        case Answer:
            break;
        }
        const QString ok = QStringLiteral("<VendrixID>T1</VendrixID><HasError>%1</HasError><ErrorCode>%2</ErrorCode>"
                                          "<ErrorText>%3</ErrorText>");
        // A refusal shows twice in the answer, as HasError with code 3 and as CashDrawerConnected
        // false. A name that matches none of the three branches gets no answer.
        if (AName == QLatin1String("ConnectMessageRequest"))
            Write(Message(QStringLiteral("ConnectMessageResponse"),
                          (ConnectAccepted ? ok.arg(QStringLiteral("false")).arg(0).arg(QString())
                                           : ok.arg(QStringLiteral("true")).arg(3).arg(QStringLiteral("No drawer")))
                              + QStringLiteral("<CashDrawerConnected>%1</CashDrawerConnected>")
                                    .arg(ConnectAccepted ? QStringLiteral("true") : QStringLiteral("false"))));
        else if (AName == QLatin1String("OpenDrawMessageRequest"))
            Write(Message(QStringLiteral("OpenDrawMessageResponse"),
                          ok.arg(QStringLiteral("false")).arg(0).arg(QString())));
        else if (AName == QLatin1String("StatusMessageRequest"))
            Write(Message(QStringLiteral("StatusMessageResponse"),
                          ok.arg(QStringLiteral("false")).arg(0).arg(QString())
                              + QStringLiteral("<Status>%1</Status>").arg(DrawerStatus)));
    }

    QTcpServer FServer;
    // Points to the newest connection without owning it; the sockets belong to FServer.
    QTcpSocket* FSocket = nullptr;
    QByteArray FBuffer;
};

} // namespace vendrix
