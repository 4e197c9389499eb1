#pragma once
// The statements over ObjectLocks, the leases of locked objects (one row per kind
// and key). Each runs on the query's state; the lease service puts them together
// into its short units of work. Times come from the database's clock (LeaseTime,
// UTC).

#include "schema/fx/BaseObjectLocksFX.h"

#include <QDateTime>
#include <optional>

namespace vendrix {

// Who writes a lease row: the holder's token and the person, terminal, machine and
// process behind it.
struct TObjectLockHolder {
    QString Token;
    int UserIDNumber = 0;
    QString UserName;
    QString TerminalName;
    QString HostName;
    qint64 ProcessId = 0;
};

// A lease row as read, with its times in UTC and whether the database's clock has
// passed its expiry.
struct TObjectLockRow {
    TObjectLockHolder Holder;
    QDateTime Taken;
    QDateTime Renewed;
    QDateTime Expires;
    bool Expired = false;
};

// Outside a unit of work on a server, a write of Insert, Renew and Delete is a
// unit of its own in one round trip whose commit does not wait for the disk
// (TDbState::RunUnflushedAlone): a lease lost with a crashed server is taken
// again by its live holder's next renewal, or expires.
class TObjectLockFX : public TBaseObjectLocksFX {
public:
    explicit TObjectLockFX(TDbState* AState, const QString& AClassName = QStringLiteral("TObjectLockFX"));

    // Writes the row unless one of that kind and key exists; true when written.
    bool Insert(const QString& AKind, const QString& AKey, const TObjectLockHolder& AHolder, qint64 AFreeAfterMs);
    std::optional<TObjectLockRow> SelectLease(const QString& AKind, const QString& AKey);
    // Gives the row to AHolder while AOldToken still holds it; true when it did.
    bool TakeOver(const QString& AKind, const QString& AKey, const TObjectLockHolder& AHolder, const QString& AOldToken,
                  qint64 AFreeAfterMs);
    // Moves the expiry on while AToken holds the row; false when it no longer does.
    bool Renew(const QString& AKind, const QString& AKey, const QString& AToken, qint64 AFreeAfterMs);
    // Deletes the row while AToken holds it.
    bool Delete(const QString& AKind, const QString& AKey, const QString& AToken);
    // PostgreSQL only: whether a session of the process AProcessId on machine
    // AHostName ("program;pid;machine") is connected to the server.
    bool HolderConnected(qint64 AProcessId, const QString& AHostName);

private:
    // Runs AStatement with AParams (":name" first): alone outside a unit of
    // work on a server, else as the state's other statements run. The rows
    // it touched.
    int Write(const QString& AStatement, const TSqlParams& AParams);
};

} // namespace vendrix
