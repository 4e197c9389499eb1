/*
 * Stores object locks as leases, rows of ObjectLocks found by kind and key and owned by whoever
 * knows the row's token. A lock is gained by Insert or, when a row is already there, by reading it
 * with SelectLease and replacing its holder with TakeOver; Renew and Delete then need the same
 * token. Each change tells by its count of affected rows whether it succeeded, so losing to
 * another workstation is a plain False. Times come from LeaseTime inside the statements, and no
 * workstation clock is passed in.
 */
#include "session/ObjectLockFX.h"

#include "data/DbState.h"

namespace vendrix {

namespace {

// The conflict clause turns an existing lock into zero inserted rows instead of an error, which
// would also spoil a surrounding PostgreSQL transaction.
const QString kInsert = QStringLiteral(
    "/*TObjectLockFX.Insert*/INSERT INTO ObjectLocks (LockKind, LockKey, Token, UserIDNumber, UserName,"
    " TerminalName, HostName, ProcessId, Taken, Renewed, Expires) VALUES (:pKind, :pKey, :pToken, :pUserIDNumber,"
    " :pUserName, :pTerminalName, :pHostName, :pProcessId, LeaseTime(0), LeaseTime(0), LeaseTime(:pFreeAfterMs))"
    " ON CONFLICT DO NOTHING");

// Expired is worked out in the query, by the same LeaseTime that set Expires, so callers need not
// compare Expires with their own clock.
const QString kSelectLease = QStringLiteral(
    "/*TObjectLockFX.SelectLease*/SELECT Token, UserIDNumber, UserName, TerminalName, HostName, ProcessId, Taken,"
    " Renewed, Expires, CASE WHEN Expires <= LeaseTime(0) THEN 1 ELSE 0 END AS Expired FROM ObjectLocks"
    " WHERE LockKind = :pKind AND LockKey = :pKey");

// The old token in the condition decides a race: if two workstations read the same row, the first
// update replaces the token and the second matches no row. Expires is not tested here, so the
// caller must have settled that the lease may be taken.
const QString kTakeOver = QStringLiteral(
    "/*TObjectLockFX.TakeOver*/UPDATE ObjectLocks SET Token = :pToken, UserIDNumber = :pUserIDNumber,"
    " UserName = :pUserName, TerminalName = :pTerminalName, HostName = :pHostName, ProcessId = :pProcessId,"
    " Taken = LeaseTime(0), Renewed = LeaseTime(0), Expires = LeaseTime(:pFreeAfterMs)"
    " WHERE LockKind = :pKind AND LockKey = :pKey AND Token = :pOldToken");

// The new Expires counts from the moment of renewal, not from the old Expires, so early renewals
// do not add up.
const QString kRenew = QStringLiteral(
    "/*TObjectLockFX.Renew*/UPDATE ObjectLocks SET Renewed = LeaseTime(0), Expires = LeaseTime(:pFreeAfterMs)"
    " WHERE LockKind = :pKind AND LockKey = :pKey AND Token = :pToken");

const QString kDelete = QStringLiteral(
    "/*TObjectLockFX.Delete*/DELETE FROM ObjectLocks WHERE LockKind = :pKind AND LockKey = :pKey AND Token = :pToken");

// Our connections name themselves "program;pid;machine" (PostgresApplicationName).
const QString kHolderConnected = QStringLiteral(
    "/*TObjectLockFX.HolderConnected*/SELECT COUNT(*) FROM pg_stat_activity"
    " WHERE split_part(application_name, ';', 2) = :pProcessId AND split_part(application_name, ';', 3) = :pHostName");

// The time stamp columns hold UTC; the engines hand them back as a time without a
// zone (PostgreSQL) or as text (SQLite).
QDateTime Utc(const QVariant& AValue)
{
    // A null column, like text that cannot be parsed, gives an invalid QDateTime.
    if (AValue.isNull())
        return {};
    QDateTime read = AValue.typeId() == QMetaType::QDateTime
                         ? AValue.toDateTime()
                         : QDateTime::fromString(AValue.toString().replace(QLatin1Char(' '), QLatin1Char('T')),
                                                 Qt::ISODateWithMs);
    // Relabels the date and time as UTC without converting them: 10:20 stays 10:20. A toUTC()
    // would shift a value that was read as local time by the workstation's offset.
    return read.isValid() ? QDateTime(read.date(), read.time(), Qt::UTC) : QDateTime();
}

void BindKey(TSqlParams& AParams, const QString& AKind, const QString& AKey)
{
    AParams.Set(QStringLiteral("pKind"), AKind);
    AParams.Set(QStringLiteral("pKey"), AKey);
}

void BindHolder(TSqlParams& AParams, const TObjectLockHolder& AHolder, qint64 AFreeAfterMs)
{
    AParams.Set(QStringLiteral("pToken"), AHolder.Token);
    AParams.Set(QStringLiteral("pUserIDNumber"), AHolder.UserIDNumber);
    AParams.Set(QStringLiteral("pUserName"), AHolder.UserName);
    AParams.Set(QStringLiteral("pTerminalName"), AHolder.TerminalName);
    AParams.Set(QStringLiteral("pHostName"), AHolder.HostName);
    AParams.Set(QStringLiteral("pProcessId"), AHolder.ProcessId);
    AParams.Set(QStringLiteral("pFreeAfterMs"), AFreeAfterMs);
}

} // namespace

TObjectLockFX::TObjectLockFX(TDbState* AState, const QString& AClassName) : TBaseObjectLocksFX(AState, AClassName) {}

// Gives the number of affected rows by one of two ways. Inside an open transaction the statement
// runs on that same state, so it is committed or rolled back with the rest; an in-process engine
// takes this way too. Otherwise the statement goes to RunUnflushedAlone.
int TObjectLockFX::Write(const QString& AStatement, const TSqlParams& AParams)
{
    TDbState* state = State();
    if (state->InTransaction() || state->Dialect().InProcess()) {
        TBaseQuery q(state);
        q.SetCommand(AStatement);
        for (const auto& [name, value] : AParams)
            q.CommandParams().Set(name, value);
        return q.ExecSQL();
    }
    QList<std::pair<QString, QVariant>> values;
    // The names are kept without a colon for TBaseQuery, while this list carries it: pKey becomes
    // ":pKey".
    for (const auto& [name, value] : AParams)
        values.append({QLatin1Char(':') + name, value});
    return state->RunUnflushedAlone(AStatement, values);
}

bool TObjectLockFX::Insert(const QString& AKind, const QString& AKey, const TObjectLockHolder& AHolder,
                           qint64 AFreeAfterMs)
{
    TSqlParams params;
    BindKey(params, AKind, AKey);
    BindHolder(params, AHolder, AFreeAfterMs);
    // One row means the lock is ours; zero means that the kind and key were already taken, even if
    // that lease has expired.
    return Write(kInsert, params) == 1;
}

std::optional<TObjectLockRow> TObjectLockFX::SelectLease(const QString& AKind, const QString& AKey)
{
    TBaseQuery q(State());
    q.SetCommand(kSelectLease);
    BindKey(q.CommandParams(), AKind, AKey);
    q.Open();
    // No row means that nobody holds the lock. An expired lease is still returned, with Expired
    // set, because a row stays until it is taken over or deleted.
    if (q.IsEmpty())
        return std::nullopt;
    TObjectLockRow row;
    row.Holder.Token = q.FieldByName(QStringLiteral("Token")).toString();
    row.Holder.UserIDNumber = q.FieldByName(QStringLiteral("UserIDNumber")).toInt();
    row.Holder.UserName = q.FieldByName(QStringLiteral("UserName")).toString();
    row.Holder.TerminalName = q.FieldByName(QStringLiteral("TerminalName")).toString();
    row.Holder.HostName = q.FieldByName(QStringLiteral("HostName")).toString();
    row.Holder.ProcessId = q.FieldByName(QStringLiteral("ProcessId")).toLongLong();
    row.Taken = Utc(q.FieldByName(QStringLiteral("Taken")));
    row.Renewed = Utc(q.FieldByName(QStringLiteral("Renewed")));
    row.Expires = Utc(q.FieldByName(QStringLiteral("Expires")));
    row.Expired = q.FieldByName(QStringLiteral("Expired")).toInt() != 0;
    return row;
}

bool TObjectLockFX::TakeOver(const QString& AKind, const QString& AKey, const TObjectLockHolder& AHolder,
                             const QString& AOldToken, qint64 AFreeAfterMs)
{
    TBaseQuery q(State());
    q.SetCommand(kTakeOver);
    BindKey(q.CommandParams(), AKind, AKey);
    BindHolder(q.CommandParams(), AHolder, AFreeAfterMs);
    // BindHolder has set pToken to the new holder's token; the one to be replaced needs a name of
    // its own.
    q.CommandParams().Set(QStringLiteral("pOldToken"), AOldToken);
    return q.ExecSQL() == 1;
}

bool TObjectLockFX::Renew(const QString& AKind, const QString& AKey, const QString& AToken, qint64 AFreeAfterMs)
{
    TSqlParams params;
    BindKey(params, AKind, AKey);
    params.Set(QStringLiteral("pToken"), AToken);
    params.Set(QStringLiteral("pFreeAfterMs"), AFreeAfterMs);
    // False tells the holder that its row is gone or carries another token, so the lock is lost. A
    // late renewal still succeeds as long as the token is unchanged.
    return Write(kRenew, params) == 1;
}

bool TObjectLockFX::Delete(const QString& AKind, const QString& AKey, const QString& AToken)
{
    TSqlParams params;
    BindKey(params, AKind, AKey);
    params.Set(QStringLiteral("pToken"), AToken);
    // The token keeps a former holder from deleting the lock of the one who took over.
    return Write(kDelete, params) == 1;
}

// Asks pg_stat_activity, which exists only in PostgreSQL. For a connection named "Desk;4711;PC1"
// process 4711 on host PC1 counts as connected.
bool TObjectLockFX::HolderConnected(qint64 AProcessId, const QString& AHostName)
{
    TBaseQuery q(State());
    q.SetCommand(kHolderConnected);
    // Bound as text because split_part yields text.
    q.CommandParams().Set(QStringLiteral("pProcessId"), QString::number(AProcessId));
    q.CommandParams().Set(QStringLiteral("pHostName"), AHostName);
    q.Open();
    return !q.IsEmpty() && q.FieldValue(0).toInt() > 0;
}

} // namespace vendrix
