#include "folio/store/procedures/GetFolioBalance.h"

#include <sqlite3.h>

#include <memory>

namespace {

// The account type of the debtor accounts.
constexpr int kDebtorAccountType = 5;

// The signed lines of one folio on the debtor accounts; %1 the folio number.
QString DebtorLines(const QString& AFolio)
{
    return QStringLiteral(" FROM Transactions T INNER JOIN Accounts A ON A.AccountNumber = T.AccountNumber"
                          " WHERE T.FolioNumber = %1 AND A.AccountType = %2")
        .arg(AFolio)
        .arg(kDebtorAccountType);
}

// SQLite keeps money as it came, possibly REAL: the lines are added as whole
// ten-thousandths, so no float error enters a balance.
const QByteArray& SQLiteSelect()
{
    static const QByteArray sql =
        (QStringLiteral("SELECT COALESCE(SUM(CAST(ROUND(CASE WHEN T.Debit <> 0 THEN T.PriceOverwrite"
                        " ELSE -T.PriceOverwrite END * 10000) AS INTEGER)), 0)")
         + DebtorLines(QStringLiteral("?1")))
            .toUtf8();
    return sql;
}

void SQLiteGetFolioBalance(sqlite3_context* context, int argc, sqlite3_value** argv)
{
    if (argc != 1 || sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    sqlite3* db = sqlite3_context_db_handle(context);
    const auto fail = [&](int ACode) {
        sqlite3_result_error(context, sqlite3_errmsg(db), -1);
        sqlite3_result_error_code(context, ACode);
    };
    const QByteArray& sql = SQLiteSelect();
    sqlite3_stmt* raw = nullptr;
    if (const int rc = sqlite3_prepare_v2(db, sql.constData(), static_cast<int>(sql.size()), &raw, nullptr);
        rc != SQLITE_OK)
        return fail(rc);
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> lines(raw, &sqlite3_finalize);
    sqlite3_bind_int64(raw, 1, sqlite3_value_int64(argv[0]));
    if (const int rc = sqlite3_step(raw); rc != SQLITE_ROW)
        return fail(rc);
    // Whole ten-thousandths, so the value is the money amount to the last digit.
    sqlite3_result_double(context, static_cast<double>(sqlite3_column_int64(raw, 0)) / 10000.0);
}

const TSqlFunction kFunction{
    QStringLiteral("GetFolioBalance"), 1, &SQLiteGetFolioBalance,
    QStringLiteral("CREATE OR REPLACE FUNCTION GetFolioBalance(AFolioNumber INTEGER)"
                   " RETURNS NUMERIC(19,4) LANGUAGE sql STABLE AS $body$"
                   " SELECT CAST(COALESCE(SUM(CASE WHEN T.Debit <> 0 THEN T.PriceOverwrite"
                   " ELSE -T.PriceOverwrite END), 0) AS NUMERIC(19,4))%1 $body$")
        .arg(DebtorLines(QStringLiteral("$1")))};

} // namespace

const TSqlFunction& GetFolioBalanceFunction()
{
    return kFunction;
}
