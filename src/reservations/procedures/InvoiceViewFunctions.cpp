/*
 * Builds two SQL functions from shared statement texts, so that SQLite and PostgreSQL apply the
 * same rules. PostgreSQL gets the text as the body of a CREATE FUNCTION; on SQLite a callback
 * prepares and runs it at each call. The builders take placeholders and engine-specific
 * expressions as arguments, and only these differ between the two.
 */
#include "reservations/procedures/InvoiceViewFunctions.h"

#include "settings/SettingsTable.h"

#include <QString>
#include <memory>
#include <sqlite3.h>

namespace vendrix {

namespace {

// The day change as a statement's expression: the global value, else the
// setting's built-in default.
QString DayChange()
{
    const TSettingRecord& record = TSettingsTable::Record(hsArr24HoursStarts);
    // Key and default become part of the text, while the value is looked up when the statement
    // runs. NULLIF turns an empty value into NULL, so that COALESCE moves on to the default.
    return QStringLiteral("COALESCE(NULLIF(GetHotelSetupKeyValue('%1', 0), ''), '%2')")
        .arg(record.SearchKey, record.Default);
}

// %1 the date argument, %2 the time argument, %3 the day before the date.
QString HotelDay(const QString& ADate, const QString& ATime, const QString& ADayBefore)
{
    // Times are compared as text, which needs two-digit hours. With a day change of 06:00, 05:30
    // and 06:00 give the day before and 06:01 the date itself; an empty time also keeps the date.
    // An empty or NULL date is caught first, before any day is computed from it.
    return QStringLiteral("/*GetArrDepartureDate.Day*/SELECT CASE WHEN COALESCE(%1, '') = '' THEN %1"
                          " WHEN COALESCE(%2, '') <> '' AND %2 <= %4 THEN %3 ELSE %1 END")
        .arg(ADate, ATime, ADayBefore, DayChange());
}

QString FolioSum(const QString& ASum, const QString& AReference, const QString& AGuest)
{
    // The guest placeholder appears twice, so it has to be a numbered one, such as ?2 or $2, that
    // can repeat.
    return QStringLiteral("/*GetBalance.Sum*/SELECT %1 FROM Folios F WHERE F.ReferenceNumber = %2 AND (%3 <= 0 OR "
                          "F.GuestNumber = %3)")
        .arg(ASum, AReference, AGuest);
}

// Runs the statement with the function's arguments bound as ?1, ?2 and answers its
// first value (NULL without a row).
void SQLiteScalar(sqlite3_context* AContext, int AArgc, sqlite3_value** AArgv, const QByteArray& ASql)
{
    // The connection that is evaluating the function, so the statement also sees that connection's
    // uncommitted changes.
    sqlite3* db = sqlite3_context_db_handle(AContext);
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db, ASql.constData(), static_cast<int>(ASql.size()), &raw, nullptr);
    // Finalizes the statement on every way out, and only after the result is set, because the
    // column value belongs to the statement. A failed prepare leaves a null pointer, for which no
    // finalize is called.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(raw, &sqlite3_finalize);
    // rc carries the first failure past the remaining steps to the error branch below.
    for (int i = 0; rc == SQLITE_OK && i < AArgc; ++i)
        rc = sqlite3_bind_value(raw, i + 1, AArgv[i]);
    if (rc == SQLITE_OK)
        rc = sqlite3_step(raw);
    if (rc == SQLITE_ROW)
        sqlite3_result_value(AContext, sqlite3_column_value(raw, 0));
    else if (rc == SQLITE_DONE)
        sqlite3_result_null(AContext);
    else {
        // The message has to be set first: sqlite3_result_error also sets a general error code,
        // which the next call replaces with the real one.
        sqlite3_result_error(AContext, sqlite3_errmsg(db), -1);
        sqlite3_result_error_code(AContext, rc);
    }
}

// Amounts of 10.10 and 0.20 become 101000 and 2000, and their sum 103000 comes back as 10.3. The
// divisor is written 10000.0 because dividing two integers in SQLite would drop the decimals. The
// text is built once, at the first call.
void SQLiteGetBalance(sqlite3_context* AContext, int AArgc, sqlite3_value** AArgv)
{
    // Whole ten-thousandths are added, so no float error enters the sum.
    static const QByteArray sql =
        FolioSum(QStringLiteral("COALESCE(SUM(CAST(ROUND(GetFolioBalance(F.FolioNumber) * 10000) AS INTEGER)), 0)"
                                " / 10000.0"),
                 QStringLiteral("?1"), QStringLiteral("?2"))
            .toUtf8();
    SQLiteScalar(AContext, AArgc, AArgv, sql);
}

void SQLiteGetArrDepartureDate(sqlite3_context* AContext, int AArgc, sqlite3_value** AArgv)
{
    // SQLite's date function needs dashes, so the text is cut into year, month and day, moved back
    // one day and formatted without dashes again.
    static const QByteArray sql = HotelDay(
                                      QStringLiteral("?1"), QStringLiteral("?2"),
                                      QStringLiteral(
                                          "strftime('%Y%m%d', date(substr(?1, 1, 4) || '-' || substr(?1, 5, 2) || '-'"
                                          " || substr(?1, 7, 2), '-1 day'))"))
                                      .toUtf8();
    SQLiteScalar(AContext, AArgc, AArgv, sql);
}

} // namespace

const std::vector<TSqlFunction>& InvoiceViewFunctions()
{
    // The 2 is the argument count, which must agree with the parameters in the CREATE text and
    // with the placeholders used.
    static const std::vector<TSqlFunction> functions{
        {QStringLiteral("GetBalance"), 2, &SQLiteGetBalance,
         QStringLiteral("/*GetBalance.Create*/CREATE OR REPLACE FUNCTION GetBalance(AReferenceNumber INTEGER,"
                        " AGuestNumber INTEGER) RETURNS NUMERIC(19,4) LANGUAGE sql STABLE AS $body$ ")
             + FolioSum(QStringLiteral("CAST(COALESCE(SUM(GetFolioBalance(F.FolioNumber)), 0) AS NUMERIC(19,4))"),
                        QStringLiteral("$1"), QStringLiteral("$2"))
             + QStringLiteral(" $body$")},
        {QStringLiteral("GetArrDepartureDate"), 2, &SQLiteGetArrDepartureDate,
         QStringLiteral("/*GetArrDepartureDate.Create*/CREATE OR REPLACE FUNCTION GetArrDepartureDate(ADate VARCHAR,"
                        " ATime VARCHAR) RETURNS VARCHAR LANGUAGE sql STABLE AS $body$ ")
             + HotelDay(QStringLiteral("$1"), QStringLiteral("$2"),
                        QStringLiteral("to_char(to_date($1, 'YYYYMMDD') - 1, 'YYYYMMDD')"))
             + QStringLiteral(" $body$")},
    };
    return functions;
}

} // namespace vendrix
