/*
 * Defines the SQL function GiftTokenStatus for two databases from one macro: a callback that runs
 * the statement for SQLite, and a CREATE FUNCTION text for the server. A change to the macro
 * therefore reaches both.
 */
#include "gift/procedures/GiftFunctions.h"

#include "wares/procedures/SQLiteRows.h"

namespace vendrix {

namespace {

// The order of the cases decides: rows of 6 and 2 give 2 even after the expiry, while a lone 6
// past its expiry gives 4. With a null moment the comparison is not true, so the expiry has no
// effect. The number is pasted in several times and must be text that can be repeated.
#define GIFT_TOKEN_STATUS(number, moment)                                                                              \
    "SELECT CASE WHEN EXISTS (SELECT 1 FROM GiftToken C WHERE C.GiftTokenNumber = " number                             \
    " AND C.Status IN (2, 3, 5)) THEN (SELECT MAX(C.Status) FROM GiftToken C WHERE C.GiftTokenNumber = " number        \
    " AND C.Status IN (2, 3, 5)) WHEN EXISTS (SELECT 1 FROM GiftToken G INNER JOIN GiftTokenExpire E"                  \
    " ON E.FK_GiftTokenId = G.Id WHERE G.GiftTokenNumber = " number " AND E.ExpireDate < " moment ") THEN 4"           \
    " ELSE COALESCE((SELECT MAX(A.Status) FROM GiftToken A WHERE A.GiftTokenNumber = " number "), 0) END"

// Numbered parameters let one bound value serve each place the macro repeats it.
const char* const kStatusSQLite = "/*GiftTokenStatus*/" GIFT_TOKEN_STATUS("?1", "?2");

void StatusSQLite(sqlite3_context* AContext, int AArgc, sqlite3_value** AArgv)
{
    bool given = false;
    SQLiteEachRowBound(
        AContext, QByteArray(kStatusSQLite),
        [&](sqlite3_stmt* AStatement) {
            // SQLite counts parameters from 1, the arguments from 0.
            for (int i = 0; i < AArgc; ++i)
                sqlite3_bind_value(AStatement, i + 1, AArgv[i]);
        },
        [&](sqlite3_stmt* AStatement) {
            // The first row sets the result, and any later one is ignored. The value is copied
            // here, while the statement still stands on its row.
            if (!given)
                sqlite3_result_value(AContext, sqlite3_column_value(AStatement, 0));
            given = true;
        });
}

} // namespace

TSqlFunction GiftTokenStatusFunction()
{
    return {QStringLiteral("GiftTokenStatus"), 2, &StatusSQLite,
            QStringLiteral("/*GiftTokenStatus.Create*/CREATE OR REPLACE FUNCTION GiftTokenStatus(ANumber TEXT,"
                           " AMoment TIMESTAMP) RETURNS INTEGER LANGUAGE sql STABLE AS $body$ "
                           "SELECT CAST((" GIFT_TOKEN_STATUS("ANumber", "AMoment") ") AS INTEGER) $body$")};
}

#undef GIFT_TOKEN_STATUS

} // namespace vendrix
