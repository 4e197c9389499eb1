#include "core/platform/ModuleChannel.h"

#include "core/Folders.h"
#include "core/Log.h"
#include "core/ModuleRecords.h"
#include "core/ServicePoint.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QTimer>
#include <QtEndian>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vendrix {

namespace {

// Frame: "VXMC", version (16 bits), kind (16 bits), data identifier (32 bits),
// payload size (32 bits), all little-endian, then the payload. A reply has the same
// header with the kind of the request and a status byte first in its payload.
constexpr char Magic[4] = {'V', 'X', 'M', 'C'};
constexpr quint16 FrameVersion = 1;
constexpr int HeaderSize = 16;
// Nothing the modules exchange comes near this; a larger size is a broken or
// hostile peer, not something to buffer.
constexpr quint32 MaxPayload = 64 * 1024;
constexpr int ConnectionTimeoutMs = 10'000;

enum TFrameKind : quint16 { fkPing = 1, fkActivate = 2, fkRecord = 3, fkHandOver = 4 };
enum TReplyStatus : char { rsAccepted = 0, rsRefusedStatus = 1 };

struct Frame {
    quint16 Version = 0;
    quint16 Kind = 0;
    quint32 DataId = 0;
    QByteArray Payload;
};

QByteArray BuildFrame(quint16 AVersion, quint16 AKind, quint32 ADataId, const QByteArray& APayload)
{
    QByteArray out(HeaderSize, '\0');
    std::memcpy(out.data(), Magic, 4);
    qToLittleEndian(AVersion, out.data() + 4);
    qToLittleEndian(AKind, out.data() + 6);
    qToLittleEndian(ADataId, out.data() + 8);
    qToLittleEndian(static_cast<quint32>(APayload.size()), out.data() + 12);
    return out + APayload;
}

enum class ParseResult { Incomplete, Complete, Broken };

// Takes one frame from the front of buffer when it is complete.
ParseResult ParseFrame(QByteArray& ABuffer, Frame& AFrame)
{
    if (ABuffer.size() < HeaderSize)
        return std::memcmp(ABuffer.constData(), Magic, static_cast<size_t>(std::min<qsizetype>(ABuffer.size(), 4))) == 0
                   ? ParseResult::Incomplete
                   : ParseResult::Broken;
    if (std::memcmp(ABuffer.constData(), Magic, 4) != 0)
        return ParseResult::Broken;
    const quint32 size = qFromLittleEndian<quint32>(ABuffer.constData() + 12);
    if (size > MaxPayload)
        return ParseResult::Broken;
    if (ABuffer.size() < HeaderSize + static_cast<qsizetype>(size))
        return ParseResult::Incomplete;
    AFrame.Version = qFromLittleEndian<quint16>(ABuffer.constData() + 4);
    AFrame.Kind = qFromLittleEndian<quint16>(ABuffer.constData() + 6);
    AFrame.DataId = qFromLittleEndian<quint32>(ABuffer.constData() + 8);
    AFrame.Payload = ABuffer.mid(HeaderSize, size);
    ABuffer.remove(0, HeaderSize + size);
    return ParseResult::Complete;
}

qint64 NowMs()
{
    return QDateTime::currentMSecsSinceEpoch();
}

// One request and its reply on a fresh connection; nothing when the module does not
// run, is not of this user or did not answer in time.
std::optional<Frame> Exchange(const QString& APath, quint16 AVersion, quint16 AKind, quint32 ADataId,
                              const QByteArray& APayload, int ATimeoutMs, bool* ARunning = nullptr)
{
    if (ARunning)
        *ARunning = false;
    if (APath.isEmpty())
        return std::nullopt;
    QLocalSocket socket;
    socket.connectToServer(APath);
    if (!socket.waitForConnected(ATimeoutMs))
        return std::nullopt;
    const TPeerCredentials server = ReadPeerCredentials(socket.socketDescriptor());
    if (!PeerIsSameUser(server)) {
        Log().Add(letError, QStringLiteral("TModuleChannel.Exchange"),
                  QStringLiteral("The module at %1 runs as another user (uid %2); nothing was sent")
                      .arg(APath)
                      .arg(server.Uid));
        return std::nullopt;
    }
    if (ARunning)
        *ARunning = true;
    socket.write(BuildFrame(AVersion, AKind, ADataId, APayload));
    const qint64 deadline = NowMs() + ATimeoutMs;
    while (socket.bytesToWrite() > 0)
        if (!socket.waitForBytesWritten(static_cast<int>(std::max<qint64>(1, deadline - NowMs()))))
            return std::nullopt;
    QByteArray buffer;
    Frame reply;
    for (;;) {
        buffer += socket.readAll();
        switch (ParseFrame(buffer, reply)) {
        case ParseResult::Complete:
            return reply;
        case ParseResult::Broken:
            return std::nullopt;
        case ParseResult::Incomplete:
            break;
        }
        const qint64 left = deadline - NowMs();
        if (left <= 0 || socket.state() != QLocalSocket::ConnectedState)
            return std::nullopt;
        socket.waitForReadyRead(static_cast<int>(left));
    }
}

TServicePoint<TModuleServer*> OwnServer("core: own module server", "shell, at start-up");

QString PeerText(const TPeerCredentials& APeer)
{
    return APeer.Valid ? QStringLiteral("pid %1, uid %2").arg(APeer.Pid).arg(APeer.Uid)
                       : QStringLiteral("unknown peer");
}

} // namespace

// ------------------------------------------------------------ peer credentials

TPeerCredentials ReadPeerCredentials(qintptr ASocketDescriptor)
{
    TPeerCredentials result;
    struct ucred cred {};
    socklen_t length = sizeof cred;
    if (ASocketDescriptor >= 0
        && ::getsockopt(static_cast<int>(ASocketDescriptor), SOL_SOCKET, SO_PEERCRED, &cred, &length) == 0
        && length == sizeof cred) {
        result.Valid = true;
        result.Pid = cred.pid;
        result.Uid = cred.uid;
    }
    return result;
}

bool PeerIsSameUser(const TPeerCredentials& APeer, quint32 AOwnUid)
{
    return APeer.Valid && APeer.Uid == AOwnUid;
}

bool PeerIsSameUser(const TPeerCredentials& APeer)
{
    return PeerIsSameUser(APeer, getuid());
}

QString ModuleSocketPath(const QString& ATerminal, TProgramPart APart)
{
    const QString base = VendrixRuntimeFolder();
    if (base.isEmpty())
        return {};
    QString terminal = SafeFileName(ATerminal);
    const QString module = ModuleName(APart);
    // A socket's path has room for about 107 bytes; a long terminal name is
    // replaced by its digest, which every module computes the same way.
    if (QFile::encodeName(base + u'/' + terminal + u'/' + module).size() > 100)
        terminal = QString::fromLatin1(
            QCryptographicHash::hash(ATerminal.toUtf8(), QCryptographicHash::Sha256).toHex().left(16));
    return base + u'/' + terminal + u'/' + module;
}

// -------------------------------------------------------------- TModuleServer

TModuleServer::TModuleServer(const QString& ATerminal, TProgramPart APart, QSet<int> AAcceptedSizes, QObject* AParent)
    : QObject(AParent), FTerminal(ATerminal), FPart(APart), FAcceptedSizes(std::move(AAcceptedSizes)),
      FPath(ModuleSocketPath(ATerminal, APart))
{
}

TModuleServer::~TModuleServer()
{
    OwnServer.Replace(this, nullptr);
    if (FServer)
        FServer->close();
}

TModuleServer* TModuleServer::Own()
{
    return OwnServer.Get();
}

void TModuleServer::SetOwn(TModuleServer* AServer)
{
    OwnServer.Install(AServer);
}

bool TModuleServer::IsListening() const
{
    return FServer && FServer->isListening();
}

bool TModuleServer::Listen()
{
    if (IsListening())
        return true;
    if (FPath.isEmpty())
        return false;
    QDir().mkpath(QFileInfo(FPath).absolutePath());
    ::chmod(QFile::encodeName(QFileInfo(FPath).absolutePath()).constData(), 0700);
    if (QFileInfo::exists(FPath)) {
        // A module that still answers keeps its name; a file left by one that is
        // gone is removed.
        QLocalSocket probe;
        probe.connectToServer(FPath);
        if (probe.waitForConnected(500)) {
            Log().Add(letWarning, QStringLiteral("TModuleServer.Listen"),
                      QStringLiteral("%1 runs already on terminal %2").arg(ModuleName(FPart), FTerminal));
            return false;
        }
        QLocalServer::removeServer(FPath);
    }
    FServer = new QLocalServer(this);
    FServer->setSocketOptions(QLocalServer::UserAccessOption);
    if (!FServer->listen(FPath)) {
        Log().Add(letError, QStringLiteral("TModuleServer.Listen"),
                  QStringLiteral("Cannot listen on %1: %2").arg(FPath, FServer->errorString()));
        return false;
    }
    connect(FServer, &QLocalServer::newConnection, this, &TModuleServer::NewConnection);
    return true;
}

void TModuleServer::AddHandOver(qint64 APid, const TModuleHandOver& AHandOver, int AValidMs)
{
    FHandOvers.insert(APid, PendingHandOver{AHandOver, NowMs() + AValidMs});
}

void TModuleServer::Refuse(const QString& AReason, const TPeerCredentials& APeer)
{
    Log().Add(letWarning, QStringLiteral("TModuleServer.Refuse"),
              QStringLiteral("%1 refused a request (%2): %3").arg(ModuleName(FPart), PeerText(APeer), AReason));
}

void TModuleServer::NewConnection()
{
    while (QLocalSocket* socket = FServer->nextPendingConnection()) {
        const TPeerCredentials peer = ReadPeerCredentials(socket->socketDescriptor());
        if (!PeerAllowed(peer)) {
            Refuse(QStringLiteral("the peer is not of this user"), peer);
            socket->abort();
            socket->deleteLater();
            continue;
        }
        FPeers.insert(socket, peer);
        FBuffers.insert(socket, {});
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { Serve(socket); });
        connect(socket, &QLocalSocket::disconnected, this, [this, socket] {
            FBuffers.remove(socket);
            FPeers.remove(socket);
            socket->deleteLater();
        });
        // A peer that never completes its frame does not keep the connection.
        QTimer::singleShot(ConnectionTimeoutMs, socket, [socket] { socket->abort(); });
        if (socket->bytesAvailable() > 0)
            Serve(socket);
    }
}

void TModuleServer::Serve(QLocalSocket* ASocket)
{
    auto buffer = FBuffers.find(ASocket);
    if (buffer == FBuffers.end())
        return;
    *buffer += ASocket->readAll();
    Frame frame;
    const ParseResult parsed = ParseFrame(*buffer, frame);
    if (parsed == ParseResult::Incomplete)
        return;
    const TPeerCredentials peer = FPeers.value(ASocket);
    FBuffers.remove(ASocket);
    if (parsed == ParseResult::Broken) {
        Refuse(QStringLiteral("not a module frame"), peer);
        ASocket->abort();
        return;
    }
    QByteArray reply;
    if (frame.Version != FrameVersion) {
        Refuse(QStringLiteral("frame version %1, expected %2").arg(frame.Version).arg(FrameVersion), peer);
        reply = QByteArray(1, rsRefusedStatus);
    } else {
        reply = Handle(frame.Kind, frame.DataId, frame.Payload, peer);
    }
    // The handler may have run a nested event loop in which the peer went away.
    if (FPeers.contains(ASocket)) {
        ASocket->write(BuildFrame(FrameVersion, frame.Kind, frame.DataId, reply));
        ASocket->flush();
        ASocket->disconnectFromServer();
    }
}

QByteArray TModuleServer::Handle(quint16 AKind, quint32 ADataId, const QByteArray& APayload,
                                 const TPeerCredentials& APeer)
{
    const QByteArray refused(1, rsRefusedStatus);
    const QByteArray accepted(1, rsAccepted);
    switch (AKind) {
    case fkPing:
        return accepted;
    case fkActivate:
        return accepted + char(!OnActivate || OnActivate() ? 1 : 0);
    case fkRecord:
        if (!FAcceptedSizes.contains(static_cast<int>(APayload.size()))) {
            Refuse(QStringLiteral("a record of %1 bytes").arg(APayload.size()), APeer);
            return refused;
        }
        if (OnRecord && !OnRecord(ADataId, APayload, APeer)) {
            Refuse(QStringLiteral("the module did not take the record"), APeer);
            return refused;
        }
        return accepted;
    case fkHandOver: {
        auto it = FHandOvers.find(APeer.Pid);
        if (it == FHandOvers.end() || it->ExpiresAt < NowMs()) {
            if (it != FHandOvers.end())
                FHandOvers.erase(it);
            Refuse(QStringLiteral("no hand-over is kept for this process"), APeer);
            return refused;
        }
        const TModuleHandOver handOver = it->HandOver;
        FHandOvers.erase(it); // single use
        QByteArray data;
        QDataStream out(&data, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_6_4);
        out << handOver.Token << handOver.Values;
        return accepted + data;
    }
    default:
        Refuse(QStringLiteral("unknown request kind %1").arg(AKind), APeer);
        return refused;
    }
}

// -------------------------------------------------------------- TModuleChannel

namespace TModuleChannel {

bool Ping(const QString& ATerminal, TProgramPart APart, int ATimeoutMs)
{
    const auto reply = Exchange(ModuleSocketPath(ATerminal, APart), FrameVersion, fkPing, 0, {}, ATimeoutMs);
    return reply && reply->Payload.startsWith(char(rsAccepted));
}

bool Activate(const QString& ATerminal, TProgramPart APart, int ATimeoutMs)
{
    return ActivateAt(ModuleSocketPath(ATerminal, APart), ATimeoutMs);
}

bool ActivateAt(const QString& ASocketPath, int ATimeoutMs)
{
    const auto reply = Exchange(ASocketPath, FrameVersion, fkActivate, 0, {}, ATimeoutMs);
    return reply && reply->Payload.size() == 2 && reply->Payload[0] == rsAccepted && reply->Payload[1] == 1;
}

TSendResult SendFrame(const QString& ASocketPath, quint16 AVersion, quint16 AKind, quint32 ADataId,
                      const QByteArray& APayload, int ATimeoutMs)
{
    bool running = false;
    const auto reply = Exchange(ASocketPath, AVersion, AKind, ADataId, APayload, ATimeoutMs, &running);
    if (!reply)
        return running ? srNoAnswer : srNotRunning;
    return reply->Payload.startsWith(char(rsAccepted)) ? srAccepted : srRefused;
}

TSendResult SendRecord(const QString& ATerminal, TProgramPart APart, quint32 ADataId, const QByteArray& ARecord,
                       int ATimeoutMs)
{
    return SendFrame(ModuleSocketPath(ATerminal, APart), FrameVersion, fkRecord, ADataId, ARecord, ATimeoutMs);
}

std::optional<TModuleHandOver> RequestHandOver(const QString& ATerminal, TProgramPart AFrom, int ATimeoutMs)
{
    const auto reply = Exchange(ModuleSocketPath(ATerminal, AFrom), FrameVersion, fkHandOver, 0, {}, ATimeoutMs);
    if (!reply || !reply->Payload.startsWith(char(rsAccepted)))
        return std::nullopt;
    QDataStream in(reply->Payload.mid(1));
    in.setVersion(QDataStream::Qt_6_4);
    TModuleHandOver handOver;
    in >> handOver.Token >> handOver.Values;
    if (in.status() != QDataStream::Ok)
        return std::nullopt;
    return handOver;
}

} // namespace TModuleChannel

} // namespace vendrix
