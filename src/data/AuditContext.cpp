/*
 * Carries the user, cash box and time of a change from the registered provider to the database
 * connection, where the audit triggers read them. Apply runs at the start of a writing unit. On
 * PostgreSQL it writes session settings and, once the unit commits, remembers them so that the
 * next equal unit can skip the statement; on SQLite it stores the values in a map that SQLiteValue
 * reads when SQL calls it. One mutex guards the provider, the flag and both maps.
 */
#include "data/AuditContext.h"

#include "core/OrvantaException.h"
#include "data/DbState.h"
#include "data/SqlDialect.h"

#include <QHash>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <mutex>
#include <sqlite3.h>

namespace vendrix {

namespace {

// Not recursive: Current and SessionHolds take it themselves, so neither may be called while it is
// held. The functions that return the static objects below do not lock; their callers do.
std::mutex contextLock;
// Once a provider was registered, every unit of work hands its values on, so that
// a removed provider leaves no values of the last one behind.
bool everProvided = false;

TAuditContext::TProvider& Provider()
{
    static TAuditContext::TProvider provider;
    return provider;
}

// SQLite: the values last handed to each open connection, by its handle.
QHash<sqlite3*, TAuditContextValues>& Kept()
{
    static QHash<sqlite3*, TAuditContextValues> kept;
    return kept;
}

// PostgreSQL: the values a session holds as settings since a committed unit set
// them, by state and the state's session (PreparedGeneration, which changes
// with the session and never repeats).
struct TSessionValues {
    quint64 Session = 0;
    TAuditContextValues Values;
};
QHash<const TDbState*, TSessionValues>& Committed()
{
    static QHash<const TDbState*, TSessionValues> committed;
    return committed;
}

// True only for the same session, user and cash box. If user 12 at cash box 3 was committed in
// session 7, a unit with 12 and 3 in session 7 matches, while session 8 or cash box 4 does not.
bool SessionHolds(const TDbState& AState, const TAuditContextValues& AValues)
{
    std::lock_guard lock(contextLock);
    const auto found = Committed().constFind(&AState);
    return found != Committed().constEnd() && found->Session == AState.PreparedGeneration()
           && found->Values.UserIdNumber == AValues.UserIdNumber && found->Values.CashBox == AValues.CashBox
           && !found->Values.Time.isValid();
}

// An invalid time gives an empty but non-null text, so an empty string is bound and not NULL. The
// SQL function turns it back into NULL.
QString TimeText(const QDateTime& ATime)
{
    return ATime.isValid() ? ATime.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")) : QStringLiteral("");
}

} // namespace

void TAuditContext::SetProvider(TProvider AProvider)
{
    std::lock_guard lock(contextLock);
    everProvided = everProvided || bool(AProvider);
    Provider() = std::move(AProvider);
}

TAuditContextValues TAuditContext::Current()
{
    // The provider is copied under the lock and called after its release, so it may take its time
    // or use this class itself without a deadlock.
    TProvider provider;
    {
        std::lock_guard lock(contextLock);
        provider = Provider();
    }
    return provider ? provider() : TAuditContextValues{};
}

bool TAuditContext::SessionHoldsCurrent(const TDbState& AState)
{
    {
        std::lock_guard lock(contextLock);
        if (!everProvided)
            return true;
    }
    // True on SQLite too, because Apply runs no statement there. It still stores the values in
    // Kept, so true does not mean that Apply has no effect.
    if (!AState.Writeable() || AState.Dialect().Provider() != TDbProvider::PostgreSQL)
        return true;
    const TAuditContextValues values = Current();
    return !values.Time.isValid() && SessionHolds(AState, values);
}

void TAuditContext::Apply(TDbState& AState)
{
    {
        std::lock_guard lock(contextLock);
        if (!everProvided)
            return;
    }
    if (!AState.Writeable())
        return;
    const TAuditContextValues values = Current();
    if (AState.Dialect().Provider() == TDbProvider::PostgreSQL) {
        // The session keeps what a committed unit set (a unit rolled back undoes
        // its own): a unit of the same user and cash box on the database's clock
        // sends nothing.
        const bool reusable = !values.Time.isValid();
        if (reusable && SessionHolds(AState, values))
            return;
        // The last argument false makes each setting last for the session. With true it would end
        // with the transaction, and no later unit could rely on it.
        const QString sql = QStringLiteral(
            "/*TAuditContext.Apply*/SELECT set_config('vendrix.audit_userid', :UserIdNumber, false),"
            " set_config('vendrix.audit_cashbox', :CashBox, false),"
            " set_config('vendrix.audit_time', :Time, false)");
        QSqlQuery& set = AState.PreparedQuery(sql);
        set.bindValue(QStringLiteral(":UserIdNumber"), QString::number(values.UserIdNumber));
        set.bindValue(QStringLiteral(":CashBox"),
                      values.CashBox > 0 ? QString::number(values.CashBox) : QStringLiteral(""));
        set.bindValue(QStringLiteral(":Time"), TimeText(values.Time));
        const bool ok = set.exec();
        // The error is copied first, because finish and ForgetPrepared act on the very query it
        // comes from.
        const QSqlError error = set.lastError();
        set.finish();
        if (!ok) {
            AState.ForgetPrepared(sql);
            throw EOrvantaException(QStringLiteral("TAuditContext"), QStringLiteral("Apply"), error.text());
        }
        TDbState* state = &AState;
        const quint64 session = AState.PreparedGeneration();
        const TAuditContextValues sent = values;
        // Runs only after a commit, so a rollback leaves the entry matching the settings
        // PostgreSQL restores. A unit with its own time removes the entry: the session then holds
        // that fixed time, and the next unit must send again to clear it. The callback takes
        // contextLock itself.
        AState.AfterCommit([state, session, sent, reusable] {
            std::lock_guard lock(contextLock);
            if (reusable)
                Committed().insert(state, {session, sent});
            else
                Committed().remove(state);
        });
        return;
    }
    const QVariant handle = AState.Database().driver()->handle();
    // The cast below is valid only for this handle type; with any other driver nothing is kept.
    if (qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return;
    sqlite3* connection = *static_cast<sqlite3* const*>(handle.constData());
    std::lock_guard lock(contextLock);
    Kept().insert(connection, values);
}

void TAuditContext::SQLiteValue(sqlite3_context* AContext, int AArgc, sqlite3_value** AArgv)
{
    if (AArgc != 1 || sqlite3_value_type(AArgv[0]) == SQLITE_NULL) {
        sqlite3_result_null(AContext);
        return;
    }
    const QString name = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(AArgv[0])));
    TAuditContextValues values;
    {
        std::lock_guard lock(contextLock);
        const auto it = Kept().constFind(sqlite3_context_db_handle(AContext));
        if (it == Kept().constEnd()) {
            sqlite3_result_null(AContext);
            return;
        }
        // Copied so that the lock is not held while the text is built.
        values = *it;
    }
    QString text;
    // Names match in any case, as with lower() in the PostgreSQL function. An unknown name leaves
    // the text empty and gives NULL, as does cash box 0, whereas user 0 gives "0".
    if (name.compare(QLatin1String("UserIdNumber"), Qt::CaseInsensitive) == 0)
        text = QString::number(values.UserIdNumber);
    else if (name.compare(QLatin1String("CashBox"), Qt::CaseInsensitive) == 0)
        text = values.CashBox > 0 ? QString::number(values.CashBox) : QString();
    else if (name.compare(QLatin1String("Time"), Qt::CaseInsensitive) == 0)
        text = TimeText(values.Time);
    if (text.isEmpty()) {
        sqlite3_result_null(AContext);
        return;
    }
    const QByteArray utf8 = text.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed because utf8 is gone when the
    // function returns.
    sqlite3_result_text(AContext, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

QString TAuditContext::PostgreSQLCreate()
{
    // The setting names must stay the same as in Apply. The argument true makes a setting that was
    // never set read as NULL instead of raising an error, and NULLIF does the same for an empty
    // one.
    return QStringLiteral(
        "CREATE OR REPLACE FUNCTION AuditContextValue(AName TEXT) RETURNS TEXT LANGUAGE sql STABLE AS $body$"
        " SELECT NULLIF(current_setting(CASE lower($1) WHEN 'useridnumber' THEN 'vendrix.audit_userid'"
        " WHEN 'cashbox' THEN 'vendrix.audit_cashbox' WHEN 'time' THEN 'vendrix.audit_time' END, true), '') $body$");
}

} // namespace vendrix
