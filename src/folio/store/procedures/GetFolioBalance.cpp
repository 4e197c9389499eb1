#include "folio/store/procedures/GetFolioBalance.h"

#include "data/SqlDialect.h"

#include <sqlite3.h>

#include <memory>

namespace vendrix {

namespace {

// The debtor accounts: atDebitor and atPackageDebitor.
const QString kDebtorTypes = QStringLiteral("5, 6");

// A line's amount signed by its side: debit positive; ALines the lines' alias.
QString Signed(const QString& ALines = QStringLiteral("T"))
{
    return QStringLiteral("CASE WHEN %1.Debit <> 0 THEN %1.PriceOverwrite ELSE -%1.PriceOverwrite END").arg(ALines);
}
const QString kSigned = Signed();

// The folio's lines on the debtor accounts; %1 the folio number, ALines and
// AAccounts the aliases of the lines and their accounts. The lines are found
// through the index of Transactions by folio (IX_Transactions_Folio_GTN_Balance).
QString FolioLines(const QString& AFolio, const QString& ALines = QStringLiteral("T"),
                   const QString& AAccounts = QStringLiteral("A"))
{
    return QStringLiteral(" FROM Transactions %3 INNER JOIN Accounts %4 ON %4.AccountNumber = %3.AccountNumber"
                          " WHERE %3.FolioNumber = %1 AND %4.AccountType IN (%2)")
        .arg(AFolio, kDebtorTypes, ALines, AAccounts);
}

// The same lines of every folio of a reservation guest billed to an address of
// one type; %1 reference, %2 guest (any guest when below 0), %3 address type.
QString AddressTypeLines(const QString& AReference, const QString& AGuest, const QString& AType)
{
    return QStringLiteral(" FROM Folios F"
                          " INNER JOIN ReservationAddress RA ON RA.AddressNumber = F.ReservationAddressNumber"
                          " INNER JOIN Transactions T ON T.FolioNumber = F.FolioNumber"
                          " INNER JOIN Accounts A ON A.AccountNumber = T.AccountNumber"
                          " WHERE F.ReferenceNumber = %1 AND (%2 < 0 OR F.GuestNumber = %2) AND RA.ADDRESSTYPE = %3"
                          " AND A.AccountType IN (%4)")
        .arg(AReference, AGuest, AType, kDebtorTypes);
}

// SQLite keeps money as it came, possibly REAL: the lines are added as whole
// ten-thousandths, so no float error enters a balance.
QString SQLiteSum(const QString& ASigned)
{
    return QStringLiteral("COALESCE(SUM(CAST(ROUND(") + ASigned + QStringLiteral(" * 10000) AS INTEGER)), 0)");
}
QByteArray SQLiteSelect(const QString& AFrom)
{
    return (QStringLiteral("/*GetFolioBalance.Sum*/SELECT ") + SQLiteSum(kSigned) + AFrom).toUtf8();
}

// Runs ASql with the function's arguments as whole numbers and gives the money
// amount; NULL when an argument is NULL.
void SQLiteMoney(sqlite3_context* AContext, int AArgc, sqlite3_value** AArgv, const QByteArray& ASql)
{
    for (int i = 0; i < AArgc; ++i)
        if (sqlite3_value_type(AArgv[i]) == SQLITE_NULL) {
            sqlite3_result_null(AContext);
            return;
        }
    sqlite3* db = sqlite3_context_db_handle(AContext);
    const auto fail = [&](int ACode) {
        sqlite3_result_error(AContext, sqlite3_errmsg(db), -1);
        sqlite3_result_error_code(AContext, ACode);
    };
    sqlite3_stmt* raw = nullptr;
    if (const int rc = sqlite3_prepare_v2(db, ASql.constData(), static_cast<int>(ASql.size()), &raw, nullptr);
        rc != SQLITE_OK)
        return fail(rc);
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> lines(raw, &sqlite3_finalize);
    for (int i = 0; i < AArgc; ++i)
        sqlite3_bind_int64(raw, i + 1, sqlite3_value_int64(AArgv[i]));
    if (const int rc = sqlite3_step(raw); rc != SQLITE_ROW)
        return fail(rc);
    // Whole ten-thousandths, so the value is the money amount to the last digit.
    sqlite3_result_double(AContext, static_cast<double>(sqlite3_column_int64(raw, 0)) / 10000.0);
}

void SQLiteGetFolioBalance(sqlite3_context* AContext, int AArgc, sqlite3_value** AArgv)
{
    static const QByteArray sql = SQLiteSelect(FolioLines(QStringLiteral("?1")));
    SQLiteMoney(AContext, AArgc, AArgv, sql);
}

void SQLiteGetBalanceAddressType(sqlite3_context* AContext, int AArgc, sqlite3_value** AArgv)
{
    static const QByteArray sql = SQLiteSelect(
        AddressTypeLines(QStringLiteral("?1"), QStringLiteral("?2"), QStringLiteral("?3")));
    SQLiteMoney(AContext, AArgc, AArgv, sql);
}

QString PostgreSQLSum(const QString& AFrom)
{
    return QStringLiteral(" SELECT CAST(COALESCE(SUM(") + kSigned + QStringLiteral("), 0) AS NUMERIC(19,4))") + AFrom
           + QStringLiteral(" $body$");
}

const TSqlFunction kFolioBalance{
    QStringLiteral("GetFolioBalance"), 1, &SQLiteGetFolioBalance,
    QStringLiteral("/*GetFolioBalance.Create*/CREATE OR REPLACE FUNCTION GetFolioBalance(AFolioNumber INTEGER)"
                   " RETURNS NUMERIC(19,4) LANGUAGE sql STABLE AS $body$")
        + PostgreSQLSum(FolioLines(QStringLiteral("$1")))};

const TSqlFunction kBalanceAddressType{
    QStringLiteral("GetBalanceAddressType"), 3, &SQLiteGetBalanceAddressType,
    QStringLiteral("/*GetBalanceAddressType.Create*/CREATE OR REPLACE FUNCTION GetBalanceAddressType(AReferenceNumber "
                   "INTEGER, AGuestNumber INTEGER,"
                   " AAddressType INTEGER) RETURNS NUMERIC(19,4) LANGUAGE sql STABLE AS $body$")
        + PostgreSQLSum(AddressTypeLines(QStringLiteral("$1"), QStringLiteral("$2"), QStringLiteral("$3")))};

} // namespace

const TSqlFunction& GetFolioBalanceFunction()
{
    return kFolioBalance;
}

const TSqlFunction& GetBalanceAddressTypeFunction()
{
    return kBalanceAddressType;
}

QString FolioBalanceSQL(const TSqlDialect& ADialect, const QString& AFolio)
{
    // PostgreSQL plans the body of a function of SQL that reads a table anew in
    // every statement that calls it; the body written into the statement is
    // planned with the statement, once for a kept one.
    if (ADialect.Provider() != TDbProvider::SQLite)
        return QStringLiteral("(SELECT CAST(COALESCE(SUM(%1), 0) AS NUMERIC(19,4))%2)")
            .arg(Signed(QStringLiteral("BT")), FolioLines(AFolio, QStringLiteral("BT"), QStringLiteral("BA")));
    // The function's own sum and its result: NULL for no folio, whole
    // ten-thousandths made money.
    return QStringLiteral("CASE WHEN %1 IS NULL THEN NULL ELSE (SELECT %2%3) / 10000.0 END")
        .arg(AFolio, SQLiteSum(Signed(QStringLiteral("BT"))),
             FolioLines(AFolio, QStringLiteral("BT"), QStringLiteral("BA")));
}

} // namespace vendrix
