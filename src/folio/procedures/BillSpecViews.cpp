#include "folio/procedures/BillSpecViews.h"

#include "data/DbState.h"
#include "data/SqlDialect.h"
#include "folio/store/TransactionFX.h"

const char* const kBillSpecificationMigration = "BILL_SPECIFICATION_VIEWS";

namespace {

QString PriceViewSQL(const TSqlDialect& ADialect, const QString& AView, const QString& AColumn, int ABalance)
{
    return QStringLiteral("CREATE VIEW %1 AS SELECT T.GlobalTransactionNumber, T.FolioNumber, %2 AS %3"
                          " FROM Transactions T INNER JOIN Accounts A ON A.AccountNumber = T.AccountNumber"
                          " WHERE T.MovedDeleted = 0 AND A.Balance = %4 AND A.AccountType NOT IN (5, 6)"
                          " GROUP BY T.GlobalTransactionNumber, T.FolioNumber")
        .arg(AView,
             ADialect.MoneySumSQL(QStringLiteral("T.PriceOverwrite * (CASE WHEN T.Debit = 1 THEN -1 ELSE 1 END)")),
             AColumn)
        .arg(ABalance);
}

} // namespace

void CreateBillSpecificationObjects(TDbState& AState)
{
    const TSqlDialect& dialect = AState.Dialect();
    const bool pg = dialect.Provider() == TDbProvider::PostgreSQL;
    const QString origin = QStringLiteral("/*CreateBillSpecificationObjects*/");
    if (pg)
        AState.Execute(origin + QStringLiteral("DROP FUNCTION IF EXISTS GetTaxSpecReceipt(INTEGER, INTEGER)"));
    for (const auto& [view, column, balance] : {std::tuple{QStringLiteral("TPriceTaxView"), QStringLiteral("PriceTax"), 2},
                                                std::tuple{QStringLiteral("TPriceXTaxView"), QStringLiteral("PriceXTax"), 1}}) {
        AState.Execute(origin + QStringLiteral("DROP VIEW IF EXISTS ") + view);
        AState.Execute(origin + PriceViewSQL(dialect, view, column, balance));
    }
    if (!pg)
        return;
    AState.Execute(origin
                   + QStringLiteral("CREATE FUNCTION GetTaxSpecReceipt(AFolioNumber INTEGER, APkInvoice INTEGER)"
                                    " RETURNS TABLE (TaxPercent NUMERIC, FkAccountTaxGroup INTEGER, Tax INTEGER,"
                                    " Amount NUMERIC, AmountRaw NUMERIC) LANGUAGE sql STABLE AS $body$")
                   + TTransactionFX::TaxSpecReceiptSQL(dialect, QStringLiteral("$1"), QStringLiteral("$2"))
                   + QStringLiteral("$body$"));
}
