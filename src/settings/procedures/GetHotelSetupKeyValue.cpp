#include "settings/procedures/GetHotelSetupKeyValue.h"

#include <sqlite3.h>

namespace vendrix {

namespace {

// One statement for both engines: ?1/$1 the search key, ?2/$2 the customer number.
// The first row by HotelSetUpNumber wins should a key have been stored twice.
// The key column compares without regard to case on both engines, through its
// index; PostgreSQL must be told that the parameter is of the column's type.
QString ValueSelect(const QString& AKey, const QString& ACustomer, bool ASqlite)
{
    const QString sameKey = ASqlite ? QStringLiteral("h.SearchKey = %1").arg(AKey)
                                   : QStringLiteral("h.SearchKey = CAST(%1 AS CITEXT)").arg(AKey);
    return QStringLiteral(
               "/*GetHotelSetupKeyValue.Select*/SELECT COALESCE("
               "(SELECT v.KeyValue FROM HotelSetup h"
               " INNER JOIN HotelSetupValueXTab x ON x.HotelSetupNumber = h.HotelSetUpNumber"
               " INNER JOIN HotelSetupValue v ON v.PK_ValueNumber = x.FK_ValueNumber"
               " WHERE %1 AND x.CustomerNumber = %2 AND %2 > 0"
               " ORDER BY h.HotelSetUpNumber LIMIT 1),"
               " (SELECT h.KeyValue FROM HotelSetup h WHERE %1"
               " ORDER BY h.HotelSetUpNumber LIMIT 1))")
        .arg(sameKey, ACustomer);
}

// SQLite: runs the select on the calling statement's own connection.
void SQLiteGetHotelSetupKeyValue(sqlite3_context* AContext, int AArgc, sqlite3_value** AArgv)
{
    if (AArgc != 2 || sqlite3_value_type(AArgv[0]) == SQLITE_NULL) {
        sqlite3_result_null(AContext);
        return;
    }
    static const QByteArray sql = ValueSelect(QStringLiteral("?1"), QStringLiteral("?2"), true).toUtf8();
    sqlite3* db = sqlite3_context_db_handle(AContext);
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db, sql.constData(), static_cast<int>(sql.size()), &statement, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_result_error(AContext, sqlite3_errmsg(db), -1);
        sqlite3_result_error_code(AContext, rc);
        return;
    }
    sqlite3_bind_value(statement, 1, AArgv[0]);
    sqlite3_bind_int64(statement, 2, sqlite3_value_int64(AArgv[1]));
    rc = sqlite3_step(statement);
    if (rc == SQLITE_ROW) {
        sqlite3_result_value(AContext, sqlite3_column_value(statement, 0));
    } else if (rc == SQLITE_DONE) {
        sqlite3_result_null(AContext);
    } else {
        sqlite3_result_error(AContext, sqlite3_errmsg(db), -1);
        sqlite3_result_error_code(AContext, rc);
    }
    sqlite3_finalize(statement);
}

const TSqlFunction kFunction{
    QStringLiteral("GetHotelSetupKeyValue"), 2, &SQLiteGetHotelSetupKeyValue,
    QStringLiteral("/*GetHotelSetupKeyValue.Create*/CREATE OR REPLACE FUNCTION GetHotelSetupKeyValue(ASearchKey VARCHAR, ACustomerNumber INTEGER)"
                   " RETURNS VARCHAR LANGUAGE sql STABLE AS $body$ %1 $body$")
        .arg(ValueSelect(QStringLiteral("$1"), QStringLiteral("$2"), false))};


} // namespace

const TSqlFunction& GetHotelSetupKeyValueFunction()
{
    return kFunction;
}

QString GetHotelSetupKeyValueSelect(bool ASQLite)
{
    return ValueSelect(QStringLiteral(":pSearchKey"), QStringLiteral(":pCustomerNumber"), ASQLite);
}

} // namespace vendrix
