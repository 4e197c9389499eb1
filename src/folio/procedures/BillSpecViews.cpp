#include "folio/procedures/BillSpecViews.h"

#include "data/DbState.h"
#include "data/SqlDialect.h"
#include "folio/store/TransactionFX.h"

namespace vendrix {

const char* const kBillItemisationMigration = "BILL_SPECIFICATION_VIEWS";

namespace {

// The signed sum (credit positive) of the lines ALine.
QString SignedSumSQL(const TSqlDialect& ADialect, const QString& ALine)
{
    return ADialect.MoneySumSQL(QStringLiteral("%1.PriceOverwrite * (CASE WHEN %1.Debit = 1 THEN -1 ELSE 1 END)").arg(ALine));
}

// The live lines ALine on non-debtor accounts AAccount of Balance ABalance.
QString PriceLinesSQL(const QString& ALine, const QString& AAccount, int ABalance)
{
    return QStringLiteral("FROM Transactions %1 INNER JOIN Accounts %2 ON %2.AccountNumber = %1.AccountNumber"
                          " WHERE %1.MovedDeleted = 0 AND %2.Balance = %3 AND %2.AccountType NOT IN (5, 6)")
        .arg(ALine, AAccount)
        .arg(ABalance);
}

QString PriceViewSQL(const TSqlDialect& ADialect, const QString& AView, const QString& AColumn, int ABalance)
{
    return QStringLiteral("/*CreateBillItemisationObjects.PriceView*/CREATE VIEW %1 AS SELECT T.GlobalTransactionNumber, T.FolioNumber, %2 AS %3 %4"
                          " GROUP BY T.GlobalTransactionNumber, T.FolioNumber")
        .arg(AView, SignedSumSQL(ADialect, QStringLiteral("T")), AColumn,
             PriceLinesSQL(QStringLiteral("T"), QStringLiteral("A"), ABalance));
}

} // namespace

QString PostingPriceSQL(const TSqlDialect& ADialect, int ABalance, const QString& AGTN, const QString& AFolio)
{
    return QStringLiteral("(SELECT %1 %2 AND P.GlobalTransactionNumber = %3 AND P.FolioNumber = %4)")
        .arg(SignedSumSQL(ADialect, QStringLiteral("P")), PriceLinesSQL(QStringLiteral("P"), QStringLiteral("PA"), ABalance),
             AGTN, AFolio);
}

void CreateBillItemisationObjects(TDbState& AState)
{
    const TSqlDialect& dialect = AState.Dialect();
    const bool pg = dialect.Provider() == TDbProvider::PostgreSQL;
    const QString origin = QStringLiteral("/*CreateBillItemisationObjects*/");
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

} // namespace vendrix
