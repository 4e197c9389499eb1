/*
 * Counts the posted lines of one folio or one reservation with a single SQL text that serves two
 * databases. CountSQL holds the rule; the filter and the switches are put into it as numbered
 * SQLite parameters or as PostgreSQL argument names. On SQLite a C callback normalises its
 * arguments and runs the statement on the calling connection, while on PostgreSQL the same text
 * sits in a plpgsql function. kFunction carries both, so a change to the rule reaches the two
 * together, but the argument handling is written twice and has to be kept alike.
 */
#include "folio/procedures/GetTransactionCount.h"

#include <sqlite3.h>

#include <memory>

namespace vendrix {

namespace {

// The lines counted, %1 the folio filter, %2 the printed switch, %3 the behind
// switch. A line is printed when the live shown line of its posting in its folio
// is on a live bill (a bill link whose bill is neither of ReceiptType 0 nor
// cancelled: the rule of the bill itemisation).
QString CountSQL(const QString& AFolioFilter, const QString& APrinted, const QString& ABehind)
{
    // The printed test looks at S, the shown line of the posting, not at T itself, so a
    // counter-line counts as printed together with its shown line. EXISTS counts a line once
    // however many bill links it has. A link whose bill row is not found passes too, as the left
    // join then gives NULL for both bill columns.
    return QStringLiteral(
               "/*GetTransactionCount.Count*/SELECT COUNT(*) FROM Transactions T WHERE %1 AND T.MovedDeleted = 0"
               " AND (%3 <> 0 OR T.ShowOnBillFlag = 1)"
               " AND (%2 IS NULL OR %2 = CASE WHEN EXISTS (SELECT 1 FROM Transactions S"
               " INNER JOIN InvoiceTransactionXTab X ON X.FkTransaction = S.TransactionNumber"
               " LEFT JOIN Invoice I ON I.PkInvoice = X.FkInvoice"
               " WHERE S.GlobalTransactionNumber = T.GlobalTransactionNumber AND S.FolioNumber = T.FolioNumber"
               " AND S.ShowOnBillFlag = 1 AND S.MovedDeleted = 0 AND COALESCE(I.ReceiptType, 1) <> 0"
               " AND I.CancelDate IS NULL) THEN 1 ELSE 0 END)")
        .arg(AFolioFilter, APrinted, ABehind);
}

QString FolioFilter(const QString& AFolio)
{
    return QStringLiteral("T.FolioNumber = %1").arg(AFolio);
}

QString GuestFilter(const QString& AReference, const QString& AGuest)
{
    return QStringLiteral("T.FolioNumber IN (SELECT F.FolioNumber FROM Folios F WHERE F.ReferenceNumber = %1"
                          " AND (%2 < 0 OR F.GuestNumber = %2))")
        .arg(AReference, AGuest);
}

// ?1 folio or reference, ?2 guest, ?3 printed (NULL, 0, 1), ?4 behind (0, 1).
const QByteArray& SQLiteSelect(bool AFolio)
{
    static const QByteArray folio =
        CountSQL(FolioFilter(QStringLiteral("?1")), QStringLiteral("?3"), QStringLiteral("?4")).toUtf8();
    static const QByteArray guest =
        CountSQL(GuestFilter(QStringLiteral("?1"), QStringLiteral("?2")), QStringLiteral("?3"), QStringLiteral("?4"))
            .toUtf8();
    return AFolio ? folio : guest;
}

qint64 IntArgument(sqlite3_value* AValue, qint64 ADefault)
{
    return sqlite3_value_type(AValue) == SQLITE_NULL ? ADefault : sqlite3_value_int64(AValue);
}

void SQLiteGetTransactionCount(sqlite3_context* AContext, int AArgc, sqlite3_value** AArgv)
{
    if (AArgc != 5) {
        sqlite3_result_null(AContext);
        return;
    }
    const qint64 folio = IntArgument(AArgv[0], 0);
    const qint64 reference = IntArgument(AArgv[1], 0);
    if (folio <= 0 && reference <= 0) {
        sqlite3_result_int(AContext, 0);
        return;
    }
    sqlite3* db = sqlite3_context_db_handle(AContext);
    // The message has to be set before the code, because sqlite3_result_error resets the code to
    // SQLITE_ERROR. SQLite copies the message, so finalizing the statement afterwards does not
    // disturb it.
    const auto fail = [&](int ACode) {
        sqlite3_result_error(AContext, sqlite3_errmsg(db), -1);
        sqlite3_result_error_code(AContext, ACode);
    };
    const QByteArray& sql = SQLiteSelect(folio > 0);
    sqlite3_stmt* raw = nullptr;
    if (const int rc = sqlite3_prepare_v2(db, sql.constData(), static_cast<int>(sql.size()), &raw, nullptr);
        rc != SQLITE_OK)
        return fail(rc);
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> count(raw, &sqlite3_finalize);
    sqlite3_bind_int64(raw, 1, folio > 0 ? folio : reference);
    // The folio statement has no ?2, but its highest parameter is ?4, so this index is still in
    // range and one set of binds serves both statements.
    sqlite3_bind_int64(raw, 2, IntArgument(AArgv[2], -1));
    // NULL must stay NULL to switch the filter off. Other values become 0 or 1, the only results
    // of the CASE they are compared with: -1 is bound as 1.
    if (sqlite3_value_type(AArgv[3]) == SQLITE_NULL)
        sqlite3_bind_null(raw, 3);
    else
        sqlite3_bind_int(raw, 3, sqlite3_value_int64(AArgv[3]) != 0 ? 1 : 0);
    sqlite3_bind_int(raw, 4, IntArgument(AArgv[4], 0) != 0 ? 1 : 0);
    if (const int rc = sqlite3_step(raw); rc != SQLITE_ROW)
        return fail(rc);
    sqlite3_result_int64(AContext, sqlite3_column_int64(raw, 0));
}

QString PostgreSQLCreate()
{
    // The switches are 0/1 as the till binds Booleans (NULL: no printed filter).
    const QString printed = QStringLiteral("SIGN(ABS(APrinted))");
    // A NULL ABehind would make its comparison NULL, so it is read as 0, as the SQLite side does.
    const QString behind = QStringLiteral("COALESCE(ABehind, 0)");
    return QStringLiteral("/*GetTransactionCount.Create*/CREATE OR REPLACE FUNCTION GetTransactionCount(AFolioNumber INTEGER, AFolioReference INTEGER,"
                          " AFolioGuest INTEGER, APrinted INTEGER, ABehind INTEGER) RETURNS INTEGER LANGUAGE plpgsql"
                          " STABLE AS $body$ BEGIN"
                          " IF COALESCE(AFolioNumber, 0) > 0 THEN RETURN (%1);"
                          " ELSIF COALESCE(AFolioReference, 0) > 0 THEN RETURN (%2);"
                          " END IF; RETURN 0; END $body$")
        .arg(CountSQL(FolioFilter(QStringLiteral("AFolioNumber")), printed, behind),
             CountSQL(GuestFilter(QStringLiteral("AFolioReference"), QStringLiteral("COALESCE(AFolioGuest, -1)")),
                      printed, behind));
}

const TSqlFunction kFunction{QStringLiteral("GetTransactionCount"), 5, &SQLiteGetTransactionCount, PostgreSQLCreate()};

} // namespace

const TSqlFunction& GetTransactionCountFunction()
{
    return kFunction;
}

} // namespace vendrix
