#pragma once
// Who and where a change was made, for the audit trail the database keeps: the
// database's audit triggers read the user, the cash box and the time of the unit
// of work that changed an audited column. The session registers the provider;
// every writing state hands its values to its connection when it begins a
// transaction (PostgreSQL: settings of the session, SQLite: values kept for the
// connection), and the triggers read them with AuditContextValue(name), name one
// of "UserIdNumber", "CashBox", "Time".

#include <QDateTime>
#include <functional>

struct sqlite3_context;
struct sqlite3_value;

namespace vendrix {

class TDbState;

struct TAuditContextValues {
    int UserIdNumber = 0;
    int CashBox = 0;
    // Invalid: the database's own clock.
    QDateTime Time;
};

class TAuditContext {
public:
    using TProvider = std::function<TAuditContextValues()>;
    // Replaces the provider; an empty one gives user 0, no cash box, the database's clock.
    static void SetProvider(TProvider AProvider);
    static TAuditContextValues Current();
    // Hands the current values to the state's connection (a writing state only).
    static void Apply(TDbState& AState);
    // Whether Apply would send nothing on AState now: its session already holds
    // the current values, or there is nothing to hold.
    static bool SessionHoldsCurrent(const TDbState& AState);
    // The SQLite body of AuditContextValue(name): the value kept for the calling
    // connection as text, NULL when none.
    static void SQLiteValue(sqlite3_context* AContext, int AArgc, sqlite3_value** AArgv);
    // The PostgreSQL function AuditContextValue(name), safe to run again.
    static QString PostgreSQLCreate();
};

} // namespace vendrix
