#pragma once
// What the wares' SQLite function bodies share: running a select on the calling
// statement's own connection and handing its rows on, errors set on the context.

#include <QByteArray>
#include <initializer_list>
#include <sqlite3.h>

namespace vendrix {

inline void SQLiteResultError(sqlite3_context* AContext, sqlite3* ADb, int ARc)
{
    sqlite3_result_error(AContext, sqlite3_errmsg(ADb), -1);
    sqlite3_result_error_code(AContext, ARc);
}

// Runs a select on the calling statement's connection with the parameters bound
// by ABind(statement) and hands each row to ARow; false (with the error set on the
// context) when it fails.
template <typename B, typename F>
bool SQLiteEachRowBound(sqlite3_context* AContext, const QByteArray& ASql, B ABind, F ARow)
{
    sqlite3* db = sqlite3_context_db_handle(AContext);
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db, ASql.constData(), static_cast<int>(ASql.size()), &statement, nullptr);
    if (rc != SQLITE_OK) {
        SQLiteResultError(AContext, db, rc);
        return false;
    }
    ABind(statement);
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW)
        ARow(statement);
    sqlite3_finalize(statement);
    if (rc != SQLITE_DONE) {
        SQLiteResultError(AContext, db, rc);
        return false;
    }
    return true;
}

// The same with integer parameters ?1, ?2, … in order.
template <typename F>
bool SQLiteEachRow(sqlite3_context* AContext, const QByteArray& ASql, std::initializer_list<sqlite3_int64> AArgs, F ARow)
{
    return SQLiteEachRowBound(
        AContext, ASql,
        [&](sqlite3_stmt* statement) {
            int index = 1;
            for (sqlite3_int64 arg : AArgs)
                sqlite3_bind_int64(statement, index++, arg);
        },
        ARow);
}

} // namespace vendrix
