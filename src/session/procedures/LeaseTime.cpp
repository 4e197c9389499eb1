/*
 * Provides one SQL function in two forms, a C++ callback for SQLite and a CREATE statement for
 * PostgreSQL, joined in one TSqlFunction. In both, a NULL offset gives NULL.
 */
#include "session/procedures/LeaseTime.h"

#include <QDateTime>
#include <sqlite3.h>

namespace vendrix {

namespace {

void SQLiteLeaseTime(sqlite3_context* AContext, int AArgc, sqlite3_value** AArgv)
{
    if (AArgc != 1 || sqlite3_value_type(AArgv[0]) == SQLITE_NULL) {
        sqlite3_result_null(AContext);
        return;
    }
    // At 08:30:00.000 UTC an offset of 30000 gives 08:30:30.000, and -30000 gives 08:29:30.000.
    const QByteArray text = QDateTime::currentDateTimeUtc()
                                .addMSecs(sqlite3_value_int64(AArgv[0]))
                                .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"))
                                .toLatin1();
    // SQLITE_TRANSIENT makes SQLite copy the text at once; the buffer is local and ends with this
    // call.
    sqlite3_result_text(AContext, text.constData(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

// clock_timestamp(), not now(): a lease renewed late in a long transaction would
// otherwise be dated at the transaction's start.
const TSqlFunction kFunction{
    QStringLiteral("LeaseTime"), 1, &SQLiteLeaseTime,
    QStringLiteral("/*LeaseTime.Create*/CREATE OR REPLACE FUNCTION LeaseTime(AOffsetMs BIGINT) RETURNS TIMESTAMP LANGUAGE sql VOLATILE"
                   " AS $body$ SELECT (clock_timestamp() AT TIME ZONE 'UTC') + $1 * INTERVAL '1 millisecond' $body$")};

} // namespace

const TSqlFunction& LeaseTimeFunction()
{
    return kFunction;
}

} // namespace vendrix
