#pragma once
// How the suite's modules of one user and terminal reach each other: each running
// module listens on a local socket named after the user, the terminal and the
// module; another module finds it there, asks it to come to the front and hands it
// a request record, and waits until the receiver has handled it.
//
// Both ends check who is on the other side (the peer's user id from the socket
// itself, not from anything the peer says): only a process of the same user is
// served, and a client only talks to a server of its own user. A frame of another
// version or a record of a size the module does not take is logged and dropped.
//
// A module started by another one gets no password on its command line. It asks
// its starter over the socket for a hand-over; the starter gives the single-use
// login token once, and only to the process it started (the peer's process id).

#include "core/SystemCL.h"

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QLocalServer;
class QLocalSocket;

namespace vendrix {

// Who is on the other end of a local socket, as the kernel reports it.
struct TPeerCredentials {
    bool Valid = false;
    qint64 Pid = -1;
    quint32 Uid = 0xFFFFFFFFu;
};
TPeerCredentials ReadPeerCredentials(qintptr ASocketDescriptor);
// Only a process of the user this process runs as is a peer.
bool PeerIsSameUser(const TPeerCredentials& APeer);
bool PeerIsSameUser(const TPeerCredentials& APeer, quint32 AOwnUid);

// The socket file of a module of a terminal: in the user's runtime folder (a folder
// only the user can enter), one folder per terminal.
QString ModuleSocketPath(const QString& ATerminal, TProgramPart APart);

// What a started module receives from its starter.
struct TModuleHandOver {
    QString Token;      // single-use: the login accepts it once instead of a password
    QStringList Values; // what the starter's login hands along (user, hotel, ...)
};

// The listening end of a module. Lives on the thread that runs its event loop.
class TModuleServer : public QObject {
    Q_OBJECT
public:
    // AAcceptedSizes: the record sizes this module takes (541 for the suite's
    // modules, 268 for the mail program).
    TModuleServer(const QString& ATerminal, TProgramPart APart, QSet<int> AAcceptedSizes, QObject* AParent = nullptr);
    ~TModuleServer() override;

    // Starts listening; a socket file left by a module that is gone is replaced, one
    // that still answers is not (false then).
    bool Listen();
    bool IsListening() const;
    QString SocketPath() const { return FPath; }
    TProgramPart Part() const { return FPart; }
    QString Terminal() const { return FTerminal; }

    // Called for every accepted record before the sender's wait ends; false refuses it.
    std::function<bool(quint32 ADataId, const QByteArray& ARecord, const TPeerCredentials& APeer)> OnRecord;
    // Brings the main window to the front; returns whether it is visible now. Without
    // a handler the module counts as shown.
    std::function<bool()> OnActivate;

    // Keeps a hand-over for the process APid that this module started; it is given
    // once, to that process only, within AValidMs.
    void AddHandOver(qint64 APid, const TModuleHandOver& AHandOver, int AValidMs = 60'000);
    int PendingHandOvers() const { return static_cast<int>(FHandOvers.size()); }

    // Whether a connection from this peer is served; a peer of another user is not.
    virtual bool PeerAllowed(const TPeerCredentials& APeer) const { return PeerIsSameUser(APeer); }

    // The process-wide server of the running module (the one that hands over logins).
    static TModuleServer* Own();
    static void SetOwn(TModuleServer* AServer);

private:
    void NewConnection();
    void Serve(QLocalSocket* ASocket);
    QByteArray Handle(quint16 AKind, quint32 ADataId, const QByteArray& APayload, const TPeerCredentials& APeer);
    void Refuse(const QString& AReason, const TPeerCredentials& APeer);

    struct PendingHandOver {
        TModuleHandOver HandOver;
        qint64 ExpiresAt = 0;
    };

    QString FTerminal;
    TProgramPart FPart;
    QSet<int> FAcceptedSizes;
    QString FPath;
    QLocalServer* FServer = nullptr;
    QHash<QLocalSocket*, QByteArray> FBuffers;
    QHash<QLocalSocket*, TPeerCredentials> FPeers;
    QHash<qint64, PendingHandOver> FHandOvers;
};

// The calling end. Each call blocks until the module answered or ATimeoutMs passed;
// it must not be made on the thread that runs the addressed server.
namespace TModuleChannel {

enum TSendResult { srAccepted, srRefused, srNotRunning, srNoAnswer };

// Whether the module runs and answers.
bool Ping(const QString& ATerminal, TProgramPart APart, int ATimeoutMs = 2000);
// Asks the module to come to the front; its answer (visible), or false when it
// does not answer.
bool Activate(const QString& ATerminal, TProgramPart APart, int ATimeoutMs = 5000);
// The same for the module that listens at ASocketPath.
bool ActivateAt(const QString& ASocketPath, int ATimeoutMs = 5000);
// Hands the record to the module and waits until it was handled.
TSendResult SendRecord(const QString& ATerminal, TProgramPart APart, quint32 ADataId, const QByteArray& ARecord,
                       int ATimeoutMs = 30'000);
// Asks the starter AFrom for this process's hand-over.
std::optional<TModuleHandOver> RequestHandOver(const QString& ATerminal, TProgramPart AFrom, int ATimeoutMs = 5000);

// Sends a raw frame of the given version (for checking that a receiver refuses
// what it does not understand).
TSendResult SendFrame(const QString& ASocketPath, quint16 AVersion, quint16 AKind, quint32 ADataId,
                      const QByteArray& APayload, int ATimeoutMs);

} // namespace TModuleChannel

} // namespace vendrix
