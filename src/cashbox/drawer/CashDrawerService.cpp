#include "cashbox/drawer/CashDrawerService.h"

#include "core/Log.h"

#include <QCoreApplication>
#include <QTcpSocket>
#include <QTimer>
#include <QtEndian>

namespace vendrix {

// Lives in the service's thread: every member is touched there only.
class TCashDrawerWorker : public QObject {
public:
    TCashDrawerWorker(TCashDrawerService* AService, const QString& ADrawerId, const QString& AConnectStrDrawer,
                      const QString& AConnectStrSocket, int ACommandTimeout, int AFrameWait)
        : FService(AService), FDrawerId(ADrawerId), FConnectStrDrawer(AConnectStrDrawer),
          FCommandTimeout(ACommandTimeout), FFrameWait(AFrameWait)
    {
        const qsizetype colon = AConnectStrSocket.indexOf(QLatin1Char(':'));
        FHost = colon < 0 ? AConnectStrSocket : AConnectStrSocket.left(colon);
        FPort = colon < 0 ? 0 : AConnectStrSocket.mid(colon + 1).toUShort();
    }

    void Start(TCashDrawerCommand ACommand)
    {
        Prepare();
        if (FBusy) {
            Event(cdsStatus, QCoreApplication::translate("TCashDrawerService", "Busy"), 0, true);
            return;
        }
        FBusy = true;
        FCommand = ACommand;
        FTimeout->start(FCommandTimeout);
        if (FClient->state() == QAbstractSocket::ConnectedState) {
            Send();
        } else if (FClient->state() == QAbstractSocket::UnconnectedState) {
            FConnecting = true;
            FClient->connectToHost(FHost, FPort);
        }
        // Still connecting: the request goes when the connection stands.
    }

    void Close()
    {
        if (FClient)
            FClient->abort();
        FBuffer.clear();
        FConnecting = false;
    }

    // Ends the socket and the timers in the thread that made them.
    void Release()
    {
        delete FClient;
        delete FTimeout;
        delete FFrameTimer;
        FClient = nullptr;
        FTimeout = FFrameTimer = nullptr;
    }

private:
    void Prepare()
    {
        if (FClient)
            return;
        FClient = new QTcpSocket;
        FTimeout = new QTimer;
        FTimeout->setSingleShot(true);
        FFrameTimer = new QTimer;
        FFrameTimer->setSingleShot(true);
        QObject::connect(FClient, &QTcpSocket::connected, FClient, [this] { Connected(); });
        QObject::connect(FClient, &QTcpSocket::readyRead, FClient, [this] { Received(); });
        QObject::connect(FClient, &QTcpSocket::errorOccurred, FClient,
                         [this](QAbstractSocket::SocketError AError) { SocketError(AError); });
        QObject::connect(FTimeout, &QTimer::timeout, FTimeout, [this] { TimedOut(); });
        QObject::connect(FFrameTimer, &QTimer::timeout, FFrameTimer, [this] { FrameIncomplete(); });
    }

    void Event(TCashDrawerState AState, const QString& AText, int ACode, bool ARefusal = false)
    {
        emit FService->StateChange(AState, ACode, AText, ARefusal);
    }

    // Busy cleared; the request given up.
    void Idle()
    {
        FBusy = false;
        FCommand = cdcNone;
        FTimeout->stop();
    }

    void Connected()
    {
        FConnecting = false;
        if (FBusy && FCommand != cdcNone)
            Send();
    }

    void Send()
    {
        const QByteArray frame = CashDrawerFrame(CashDrawerRequestText(FCommand, FDrawerId, FConnectStrDrawer));
        if (FClient->write(frame) != frame.size()) {
            Idle();
            Event(cdsStatus, QCoreApplication::translate("TCashDrawerService", "Socket Send failed, please retry"), 0);
        }
    }

    void TimedOut()
    {
        const QString name = CashDrawerCommandName(FCommand);
        FConnecting = false;
        Idle();
        Event(cdsStatus, QString(), 0);
        if (FClient->state() == QAbstractSocket::ConnectedState)
            Event(cdsError,
                  QCoreApplication::translate("TCashDrawerService",
                                              "TCashDrawerService.Execute: Timeout on command %1 > %2 sek")
                      .arg(name)
                      .arg((FCommandTimeout + 999) / 1000),
                  0);
    }

    // Ends the request in progress without an answer of the service: its
    // question is answered now with the state "status", so that no caller waits
    // for an answer that will not come.
    void GiveUp()
    {
        const bool waiting = FBusy;
        Idle();
        if (waiting)
            Event(cdsStatus, QString(), 0);
    }

    // Bytes that cannot be read as a message of the service: within a stream of
    // frames nothing tells where the next frame begins, so the connection is
    // dropped with them and the next request builds it anew. What was dropped is
    // logged (its size and its first bytes).
    void DropConnection(const QString& AReason)
    {
        if (GetGlobalLog())
            Log().Add(letError, QStringLiteral("TCashDrawerService.DoRead"), AReason,
                      QStringLiteral("CashDrawerCommand;DroppedBytes;FirstBytes"),
                      {TVarRec(CashDrawerCommandName(FCommand)), TVarRec(int(FBuffer.size())),
                       TVarRec(QString::fromLatin1(FBuffer.left(48).toHex(' ')))},
                      ppsBasic);
        FFrameTimer->stop();
        Close();
        GiveUp();
    }

    void Received()
    {
        FBuffer += FClient->readAll();
        while (FBuffer.size() >= 4) {
            const quint32 count = qFromLittleEndian<quint32>(FBuffer.constData());
            if (count > kCashDrawerMaxFrameBytes) {
                DropConnection(QStringLiteral("Frame length %1 above the limit").arg(count));
                return;
            }
            if (FBuffer.size() < 4 + qsizetype(count)) {
                if (!FFrameTimer->isActive())
                    FFrameTimer->start(FFrameWait);
                return;
            }
            FFrameTimer->stop();
            QString text(qsizetype(count / 2), Qt::Uninitialized);
            for (qsizetype i = 0; i < text.size(); ++i)
                text[i] = QChar(qFromLittleEndian<quint16>(FBuffer.constData() + 4 + 2 * i));
            if (!CashDrawerEnvelope(text)) {
                ReadCashDrawerText(text); // logs the text
                DropConnection(QStringLiteral("Message without envelope"));
                return;
            }
            FBuffer.remove(0, 4 + qsizetype(count));
            const std::optional<TCashDrawerAnswer> answer = ReadCashDrawerText(text);
            if (!answer) {
                // A whole frame of a message the till cannot read (an unknown name,
                // an inner message that is no such message, a document type): it
                // is dropped, and the frames after it are read as before.
                if (GetGlobalLog())
                    Log().Add(letError, QStringLiteral("TCashDrawerService.DoRead Message dropped"), text.left(300),
                              QStringLiteral("CashDrawerCommand"), {TVarRec(CashDrawerCommandName(FCommand))},
                              ppsBasic);
                GiveUp();
                continue;
            }
            Idle();
            Event(answer->State, answer->Text, answer->Code);
        }
        if (!FBuffer.isEmpty() && !FFrameTimer->isActive())
            FFrameTimer->start(FFrameWait);
    }

    // The rest of a begun frame did not come in time (cut short, or a sender too
    // slow): the begun frame is dropped with the connection, and the request given
    // up at once.
    void FrameIncomplete() { DropConnection(QStringLiteral("Message unreadable: a frame was not completed in time")); }

    void SocketError(QAbstractSocket::SocketError AError)
    {
        const bool connecting = FConnecting;
        FConnecting = false;
        FFrameTimer->stop();
        Idle();
        const int code = int(AError);
        const auto closed = [&](const char* AKind) {
            Close();
            Event(cdsError,
                  QCoreApplication::translate("TCashDrawerService", "Service Socket: %1").arg(QLatin1String(AKind)),
                  code);
        };
        if (AError == QAbstractSocket::HostNotFoundError)
            closed("eeLookup");
        else if (connecting)
            Event(cdsError,
                  QCoreApplication::translate("TCashDrawerService", "Service Connection timeout (%1:%2)")
                      .arg(FHost)
                      .arg(FPort),
                  code);
        else if (AError == QAbstractSocket::RemoteHostClosedError)
            closed("eeDisconnect");
        else
            closed("eeGeneral");
    }

    TCashDrawerService* FService;
    QString FDrawerId;
    QString FConnectStrDrawer;
    QString FHost;
    quint16 FPort = 0;
    int FCommandTimeout;
    int FFrameWait;
    QTcpSocket* FClient = nullptr;
    QTimer* FTimeout = nullptr;
    QTimer* FFrameTimer = nullptr;
    // The request in progress (sent, or waiting for the connection).
    TCashDrawerCommand FCommand = cdcNone;
    bool FBusy = false;
    bool FConnecting = false;
    QByteArray FBuffer;
};

TCashDrawerService::TCashDrawerService(QObject* AOwner, const QString& ADrawerId, const QString& AConnectStrDrawer,
                                       const QString& AConnectStrSocket, int ACommandTimeout, int AFrameWait)
    : QThread(AOwner),
      FWorker(new TCashDrawerWorker(this, ADrawerId, AConnectStrDrawer, AConnectStrSocket, ACommandTimeout, AFrameWait))
{
    setObjectName(QStringLiteral("TCashDrawerService"));
    FWorker->moveToThread(this);
    start();
}

TCashDrawerService::~TCashDrawerService()
{
    quit();
    wait();
    delete FWorker;
}

void TCashDrawerService::SetCommand(TCashDrawerCommand AValue)
{
    TCashDrawerWorker* worker = FWorker;
    QMetaObject::invokeMethod(
        FWorker, [worker, AValue] { worker->Start(AValue); }, Qt::QueuedConnection);
}

void TCashDrawerService::CloseClient()
{
    TCashDrawerWorker* worker = FWorker;
    QMetaObject::invokeMethod(
        FWorker, [worker] { worker->Close(); }, Qt::QueuedConnection);
}

void TCashDrawerService::run()
{
    exec();
    FWorker->Release();
}

} // namespace vendrix
