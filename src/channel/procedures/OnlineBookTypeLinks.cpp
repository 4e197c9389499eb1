/*
 * Supplies one SQL function for two engines from a single inner SELECT, so that both list the same
 * links in the same order. SQLite calls a C callback that runs the SELECT and joins the rows
 * itself, while PostgreSQL gets a CREATE FUNCTION statement whose body does the joining with
 * string_agg.
 */
#include "channel/procedures/OnlineBookTypeLinks.h"

#include <QByteArray>
#include <QStringList>
#include <sqlite3.h>

namespace vendrix {

namespace {

// The linked booking types' names (?2 = 0) or keys of booking type ?1.
const char* const kLinksSelect =
    "/*GetOnlineBookTypeLinks.Select*/SELECT CASE WHEN %2 <> 0 THEN CAST(x.OnlineBookTypeLinkNumber AS VARCHAR(20))"
    " ELSE COALESCE(t.Name, '') END AS v, x.OnlineBookTypeLinkNumber AS o"
    " FROM OnlineBookTypeXTab x LEFT OUTER JOIN OnlineBookType t ON t.OnLineBookTypeNumber = x.OnlineBookTypeLinkNumber"
    " WHERE x.OnlineBookTypeNumber = %1";

void SQLiteOnlineBookTypeLinks(sqlite3_context* AContext, int, sqlite3_value** AArgv)
{
    static const QByteArray sql = (QStringLiteral("/*GetOnlineBookTypeLinks.List*/SELECT l.v FROM (")
                                   + QString::fromLatin1(kLinksSelect).arg(QStringLiteral("?1"), QStringLiteral("?2"))
                                   + QStringLiteral(") l ORDER BY l.o"))
                                      .toUtf8();
    // The statement runs on the connection that called the function, so it also sees that
    // connection's uncommitted links.
    sqlite3* db = sqlite3_context_db_handle(AContext);
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db, sql.constData(), static_cast<int>(sql.size()), &statement, nullptr);
    QStringList items;
    if (rc == SQLITE_OK) {
        sqlite3_bind_value(statement, 1, AArgv[0]);
        sqlite3_bind_value(statement, 2, AArgv[1]);
        // The loop leaves rc at SQLITE_DONE or at the step's error, and a failed prepare leaves
        // its own code there, so the one test below covers both.
        while ((rc = sqlite3_step(statement)) == SQLITE_ROW)
            items << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
        sqlite3_finalize(statement);
    }
    if (rc != SQLITE_DONE) {
        // The calling statement fails with this one's error.
        sqlite3_result_error(AContext, sqlite3_errmsg(db), -1);
        // The code has to follow the text, because sqlite3_result_error sets the code back to
        // SQLITE_ERROR.
        sqlite3_result_error_code(AContext, rc);
        return;
    }
    const QByteArray text = items.join(QLatin1Char(',')).toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed because text ends with this
    // call.
    sqlite3_result_text(AContext, text.constData(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

} // namespace

TSqlFunction OnlineBookTypeLinksFunction()
{
    // string_agg gives null over no rows; COALESCE turns that into the empty text the SQLite join
    // yields.
    return {
        QStringLiteral("GetOnlineBookTypeLinks"), 2, &SQLiteOnlineBookTypeLinks,
        QStringLiteral("/*GetOnlineBookTypeLinks.Create*/CREATE OR REPLACE FUNCTION GetOnlineBookTypeLinks("
                       "AOnlineBookTypeNumber INTEGER, AKeys INTEGER) RETURNS VARCHAR LANGUAGE sql STABLE AS $body$"
                       " SELECT CAST(COALESCE(string_agg(l.v, ',' ORDER BY l.o), '') AS VARCHAR) FROM (%1) l $body$")
            .arg(QString::fromLatin1(kLinksSelect).arg(QStringLiteral("$1"), QStringLiteral("$2")))};
}

} // namespace vendrix
