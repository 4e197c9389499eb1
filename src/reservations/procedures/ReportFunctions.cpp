/*
 * Defines one SQL function for two engines out of shared pieces of SQL: the sign of a line's
 * amount and the joins that choose the lines. On SQLite a callback runs the statement on the
 * connection that called it; on PostgreSQL the same pieces become the body of a created function.
 * A change to a shared piece therefore reaches both.
 */
#include "reservations/procedures/ReportFunctions.h"

#include <sqlite3.h>

#include <memory>

namespace vendrix {

namespace {

// The person's lines on the debtor accounts (atDebitor, atPackageDebitor) made
// with a ware of the list; %1 reference, %2 guest, %3 the list, %4 the ware
// number as text. The list is matched as text, so nothing of it enters a
// statement.
QString WareLines(const QString& AReference, const QString& AGuest, const QString& AList, const QString& AWare)
{
    // Commas are put around both the list and the number, so only whole numbers match: the list
    // "12, 15" becomes ",12,15,", which holds ",12," but not ",1,". The spaces are removed first,
    // as ", 15" would not match.
    return QStringLiteral(" FROM Folios F INNER JOIN Transactions T ON T.FolioNumber = F.FolioNumber"
                          " INNER JOIN Accounts A ON A.AccountNumber = T.AccountNumber"
                          " WHERE F.ReferenceNumber = %1 AND F.GuestNumber = %2 AND A.AccountType IN (5, 6)"
                          " AND (',' || REPLACE(%3, ' ', '') || ',') LIKE ('%,' || %4 || ',%')")
        .arg(AReference, AGuest, AList, AWare);
}

const QString kSigned = QStringLiteral("CASE WHEN T.Debit <> 0 THEN T.PriceOverwrite ELSE -T.PriceOverwrite END");

void SQLiteGetFolioBalanceByReference(sqlite3_context* AContext, int AArgc, sqlite3_value** AArgv)
{
    // Answers NULL before anything is read; the COALESCE in the statement would turn the empty sum
    // into 0.
    for (int i = 0; i < AArgc; ++i)
        if (sqlite3_value_type(AArgv[i]) == SQLITE_NULL) {
            sqlite3_result_null(AContext);
            return;
        }
    static const QByteArray sql = (QStringLiteral("/*GetFolioBalanceByReference.Sum*/SELECT COALESCE(SUM(CAST(ROUND(")
                                   + kSigned + QStringLiteral(" * 10000) AS INTEGER)), 0)")
                                   + WareLines(QStringLiteral("?1"), QStringLiteral("?2"), QStringLiteral("?3"),
                                               QStringLiteral("CAST(T.WareNumber AS TEXT)")))
                                      .toUtf8();
    sqlite3* db = sqlite3_context_db_handle(AContext);
    sqlite3_stmt* raw = nullptr;
    if (const int rc = sqlite3_prepare_v2(db, sql.constData(), static_cast<int>(sql.size()), &raw, nullptr);
        rc != SQLITE_OK) {
        // The message is set before the code, because sqlite3_result_error puts the code back to
        // the general error.
        sqlite3_result_error(AContext, sqlite3_errmsg(db), -1);
        sqlite3_result_error_code(AContext, rc);
        return;
    }
    // Finalizes the statement on each way out below, the error return included.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> lines(raw, &sqlite3_finalize);
    sqlite3_bind_int64(raw, 1, sqlite3_value_int64(AArgv[0]));
    sqlite3_bind_int64(raw, 2, sqlite3_value_int64(AArgv[1]));
    sqlite3_bind_text(raw, 3, reinterpret_cast<const char*>(sqlite3_value_text(AArgv[2])), -1, SQLITE_TRANSIENT);
    // A sum without GROUP BY gives one row even when no line matches, so anything but a row here
    // is a failure.
    if (const int rc = sqlite3_step(raw); rc != SQLITE_ROW) {
        sqlite3_result_error(AContext, sqlite3_errmsg(db), -1);
        sqlite3_result_error_code(AContext, rc);
        return;
    }
    // Whole ten-thousandths, so the value is the money amount to the last digit.
    sqlite3_result_double(AContext, static_cast<double>(sqlite3_column_int64(raw, 0)) / 10000.0);
}

} // namespace

const TSqlFunction& GetFolioBalanceByReferenceFunction()
{
    // PostgreSQL adds exact numerics, so this body sums the amounts directly, without the whole
    // ten-thousandths that the SQLite statement uses.
    static const TSqlFunction function{
        QStringLiteral("GetFolioBalanceByReference"), 3, &SQLiteGetFolioBalanceByReference,
        QStringLiteral("/*GetFolioBalanceByReference.Create*/CREATE OR REPLACE FUNCTION GetFolioBalanceByReference("
                       "AReferenceNumber INTEGER, AGuestNumber INTEGER, AWareNumbers TEXT) RETURNS NUMERIC(19,4)"
                       " LANGUAGE sql STABLE AS $body$ SELECT CAST(COALESCE(SUM(")
            + kSigned + QStringLiteral("), 0) AS NUMERIC(19,4))")
            + WareLines(QStringLiteral("$1"), QStringLiteral("$2"), QStringLiteral("$3"),
                        QStringLiteral("CAST(T.WareNumber AS TEXT)"))
            + QStringLiteral(" $body$")};
    return function;
}

} // namespace vendrix
