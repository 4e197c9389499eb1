/*
 * Builds DDL text around SQL fragments supplied by TTransactionFX and runs it statement by
 * statement on the caller's state. Both engines get the two views; PostgreSQL also gets a
 * function. Each object is dropped before it is created, so a rerun replaces its definition.
 */
#include "folio/procedures/BillSpecViews.h"

#include "data/DbState.h"
#include "data/SqlDialect.h"
#include "folio/store/TransactionFX.h"

namespace vendrix {

// The header's extern declarations give these constants external linkage; a namespace-scope const
// is otherwise local to its source file.
const char* const kBillItemisationMigration = "BILL_SPECIFICATION_VIEWS";
const char* const kTaxSummaryByKeyMigration = "VAT_SUMMARY_BY_KEY";

namespace {

QString PriceViewSQL(const TSqlDialect& ADialect, const QString& AView, const QString& AColumn, int ABalance)
{
    // The single arg call fills all four places in one pass, so a percent sign and digit inside an
    // inserted fragment is not taken for a placeholder.
    return QStringLiteral("/*CreateBillItemisationObjects.PriceView*/CREATE VIEW %1 AS SELECT "
                          "T.GlobalTransactionNumber, T.FolioNumber, %2 AS %3 %4"
                          " GROUP BY T.GlobalTransactionNumber, T.FolioNumber")
        .arg(AView, TTransactionFX::PostingPriceSumSQL(ADialect, QStringLiteral("T")), AColumn,
             TTransactionFX::PostingPriceLinesSQL(QStringLiteral("T"), QStringLiteral("A"), ABalance));
}

} // namespace

void CreateBillItemisationObjects(TDbState& AState)
{
    const TSqlDialect& dialect = AState.Dialect();
    const bool pg = dialect.Provider() == TDbProvider::PostgreSQL;
    const QString origin = QStringLiteral("/*CreateBillItemisationObjects*/");
    // PostgreSQL identifies a function by its argument types, so this list must match the CREATE
    // below, which has no OR REPLACE and fails if the function still exists.
    if (pg)
        AState.Execute(origin + QStringLiteral("DROP FUNCTION IF EXISTS GetTaxSpecReceipt(INTEGER, INTEGER)"));
    for (const auto& [view, column, balance] :
         {std::tuple{QStringLiteral("TPriceTaxView"), QStringLiteral("PriceTax"), 2},
          std::tuple{QStringLiteral("TPriceXTaxView"), QStringLiteral("PriceXTax"), 1}}) {
        // Without CASCADE, PostgreSQL refuses this drop while another view depends on this one.
        AState.Execute(origin + QStringLiteral("DROP VIEW IF EXISTS ") + view);
        AState.Execute(origin + PriceViewSQL(dialect, view, column, balance));
    }
    // In the function below, use_column settles names that are both result columns and query
    // columns, which plpgsql otherwise rejects as ambiguous.
    if (!pg)
        return;
    // A bill's or a folio's summary, each its own statement so that either reads
    // by its key (one statement for both is planned for both and reads every line).
    AState.Execute(
        origin
        + QStringLiteral("CREATE FUNCTION GetTaxSpecReceipt(AFolioNumber INTEGER, APkInvoice INTEGER)"
                         " RETURNS TABLE (TaxPercent NUMERIC, FkAccountTaxGroup INTEGER, Tax INTEGER,"
                         " Amount NUMERIC, AmountRaw NUMERIC) LANGUAGE plpgsql STABLE AS $body$"
                         " #variable_conflict use_column\n BEGIN IF APkInvoice > 0 THEN RETURN QUERY ")
        + TTransactionFX::TaxSpecReceiptSQL(dialect, QStringLiteral("AFolioNumber"), QStringLiteral("APkInvoice"), true)
        + QStringLiteral("; ELSE RETURN QUERY ")
        + TTransactionFX::TaxSpecReceiptSQL(dialect, QStringLiteral("AFolioNumber"), QStringLiteral("APkInvoice"),
                                            false)
        + QStringLiteral("; END IF; END $body$"));
}

} // namespace vendrix
