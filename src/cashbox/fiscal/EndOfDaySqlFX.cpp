/*
 * Builds pieces of SQL text; nothing here runs a statement. SaleLines and PackageLines give a FROM
 * and WHERE part, and the caller puts a select list before it, for which SignedPrice and TaxAmount
 * supply columns when given the alias TR. Both parts carry the placeholders :DateStart and
 * :DateEnd, which the caller must bind. FiscalTotal and IsReturn are subqueries tied to a receipt
 * of the surrounding statement, so their arguments are SQL expressions such as a column, not
 * values.
 */
#include "cashbox/fiscal/EndOfDaySqlFX.h"

#include "cashbox/CashBoxFX.h"
#include "folio/store/TaxAmountFX.h"
#include "types/PaymentType.h"

#include <QStringList>

namespace vendrix {

// The dialect is kept as a reference, so it must outlive this object.
TEndOfDaySql::TEndOfDaySql(const TSqlDialect& ADialect)
    : Dialect(ADialect), Pg(ADialect.Provider() == TDbProvider::PostgreSQL)
{
}

QString TEndOfDaySql::Money(const QString& AExpression) const
{
    // PostgreSQL gets an exact decimal with four places; the other engine has no such storage type
    // and gets a floating-point REAL, which is why totals go through Sum instead.
    return Pg ? QStringLiteral("CAST(%1 AS NUMERIC(19,4))").arg(AExpression)
              : QStringLiteral("CAST(%1 AS REAL)").arg(AExpression);
}

QString TEndOfDaySql::Int(const QString& AExpression) const
{
    return QStringLiteral("CAST(%1 AS INTEGER)").arg(AExpression);
}

QString TEndOfDaySql::Text(const QString& AExpression) const
{
    return Pg ? QStringLiteral("CAST(%1 AS VARCHAR)").arg(AExpression)
              : QStringLiteral("CAST(%1 AS TEXT)").arg(AExpression);
}

QString TEndOfDaySql::Time(const QString& AExpression) const
{
    // Only PostgreSQL needs the cast; on the other engine the expression passes unchanged, as time
    // stamps are handled there as text.
    return Pg ? QStringLiteral("CAST(%1 AS TIMESTAMP)").arg(AExpression) : AExpression;
}

QString TEndOfDaySql::DayText(const QString& AExpression) const
{
    // Both branches give the same text, so days compare and group alike: 5 March 2024 14:30
    // becomes 20240305.
    return Pg ? QStringLiteral("to_char(%1, 'YYYYMMDD')").arg(AExpression)
              : QStringLiteral("strftime('%Y%m%d', %1)").arg(AExpression);
}

QString TEndOfDaySql::DayStart(const QString& AExpression) const
{
    // PostgreSQL returns a time stamp here, the other engine a text ending in 00:00:00.000.
    return Pg ? QStringLiteral("date_trunc('day', %1)").arg(AExpression)
              : QStringLiteral("(date(%1) || ' 00:00:00.000')").arg(AExpression);
}

QString TEndOfDaySql::FiscalTypes()
{
    // The result goes between the brackets of an IN, where PostgreSQL rejects an empty list; -1
    // keeps the statement valid when no type is left.
    const QString types = EndOfDayNumbers(GetFiscalPaymentTypeCSV());
    return types.isEmpty() ? QStringLiteral("-1") : types;
}

QString TEndOfDaySql::TaxAmount(const QString& ALine) const
{
    return TaxAmountSQL(Dialect, ALine);
}

namespace {

QString FiscalLines(const QString& AReceipt, const QString& AFolio)
{
    // All three arguments are filled in by one call, so a percent sign inside an argument is not
    // taken for a placeholder. An empty folio removes its condition altogether.
    return QStringLiteral(
               " FROM InvoiceTransactionXTab PX INNER JOIN Transactions PT ON PT.TransactionNumber = PX.FkTransaction"
               " WHERE PX.FkInvoice = %1%2 AND PT.ShowOnBillFlag = 1 AND PT.MovedDeleted = 0"
               " AND PT.Payment IN (%3)")
        .arg(AReceipt, AFolio.isEmpty() ? QString() : QStringLiteral(" AND PT.FolioNumber = ") + AFolio,
             TEndOfDaySql::FiscalTypes());
}

} // namespace

QString TEndOfDaySql::FiscalTotal(const QString& AReceipt, const QString& AFolio)
{
    // A line with Debit = 1 counts negative: a payment of 100 with Debit = 1 gives -100, a payout
    // of 40 with Debit = 0 gives 40. This is the opposite sign to SignedPrice.
    return QStringLiteral("(SELECT SUM(CASE WHEN PT.Debit = 1 THEN -PT.PriceOverwrite ELSE PT.PriceOverwrite END)")
           + FiscalLines(AReceipt, AFolio) + QStringLiteral(")");
}

QString TEndOfDaySql::IsReturn(const QString& AReceipt, const QString& AFolio)
{
    // A receipt without fiscal payment lines has a NULL total; the comparison is then not true and
    // the result is 0, as for a sale.
    return QStringLiteral("CASE WHEN %1 > 0 THEN 1 ELSE 0 END").arg(FiscalTotal(AReceipt, AFolio));
}

QString TEndOfDaySql::SaleLines()
{
    // The receipts made in the period with the box of their fiscal payments (the
    // lowest when several), per folio of the receipt: the box that took the
    // money is the box that sold, whoever posted the lines and whenever (a
    // night posted by the night audit and paid at the bar is the bar's sale).
    const QString paid =
        QStringLiteral("(SELECT PX.FkInvoice, PT.FolioNumber, MIN(PR.FK_CashBox) AS FK_CashBox FROM Invoice PI"
                       " INNER JOIN InvoiceTransactionXTab PX ON PX.FkInvoice = PI.PkInvoice"
                       " INNER JOIN Transactions PT ON PT.TransactionNumber = PX.FkTransaction"
                       " INNER JOIN TransactionsRelation PR ON PR.FK_TransactionNumber = PT.TransactionNumber"
                       " INNER JOIN CashBox PB ON PB.PK_CashBox = PR.FK_CashBox AND PB.Name <> 'System'"
                       " WHERE PI.CreatedDate >= :DateStart AND PI.CreatedDate < :DateEnd AND PI.CancelDate IS NULL"
                       " AND PI.ReceiptType <> 0 AND PT.ShowOnBillFlag = 1 AND PT.MovedDeleted = 0"
                       " AND PT.Payment IN (%1) GROUP BY PX.FkInvoice, PT.FolioNumber)")
            .arg(FiscalTypes());
    // The grouped subquery holds one row per receipt and folio, so joining it on both does not
    // multiply the sale lines. With folio 1 paid at boxes 3 and 5 and folio 2 at box 4, the lines
    // of folio 1 go to box 3 and those of folio 2 to box 4. The subquery must be filled in before
    // the tips type: its own placeholder is already replaced by numbers, so only %2 is left for
    // the second call.
    return QStringLiteral(" FROM Transactions TR"
                          " INNER JOIN InvoiceTransactionXTab ITX ON ITX.FkTransaction = TR.TransactionNumber"
                          " INNER JOIN Invoice I ON I.PkInvoice = ITX.FkInvoice AND I.CancelDate IS NULL"
                          " AND I.ReceiptType <> 0"
                          " INNER JOIN %1 RP ON RP.FkInvoice = I.PkInvoice AND RP.FolioNumber = TR.FolioNumber"
                          " INNER JOIN CashBox CB ON CB.PK_CashBox = RP.FK_CashBox"
                          " INNER JOIN Ware W ON W.WareNumber = TR.WareNumber"
                          " INNER JOIN WareGroups WG ON WG.WareGroupNumber = W.WareGroupNumber"
                          " WHERE TR.ShowOnBillFlag = 1 AND TR.MovedDeleted = 0 AND WG.Payment <> 1"
                          " AND W.Payment <> %2 AND COALESCE(TR.ProductWareLinkNumber, 0) = 0")
        .arg(paid)
        .arg(int(ptTips));
}

QString TEndOfDaySql::PackageLines()
{
    // Unlike in SaleLines, the box comes from the line's own TransactionsRelation row and the
    // period tests the line's DateStamp, not the receipt's CreatedDate. The link number above 0 is
    // the exact counterpart of the = 0 there, so no line can be in both.
    return QStringLiteral(" FROM Transactions TR"
                          " INNER JOIN Accounts A ON A.AccountNumber = TR.AccountNumber AND A.AccountType IN (5, 6)"
                          " INNER JOIN TransactionsRelation REL ON REL.FK_TransactionNumber = TR.TransactionNumber"
                          " INNER JOIN CashBox CB ON CB.PK_CashBox = REL.FK_CashBox AND CB.Name <> 'System'"
                          " INNER JOIN InvoiceTransactionXTab ITX ON ITX.FkTransaction = TR.TransactionNumber"
                          " INNER JOIN Invoice I ON I.PkInvoice = ITX.FkInvoice AND I.CancelDate IS NULL"
                          " AND I.ReceiptType <> 0"
                          " INNER JOIN Ware W ON W.WareNumber = TR.WareNumber"
                          " INNER JOIN WareGroups WG ON WG.WareGroupNumber = W.WareGroupNumber"
                          " WHERE TR.MovedDeleted = 0 AND COALESCE(TR.ProductWareLinkNumber, 0) > 0"
                          " AND TR.DateStamp >= :DateStart AND TR.DateStamp < :DateEnd");
}

QString TEndOfDaySql::SignedPrice(const QString& ALine)
{
    // ALine is a table alias, used for each column: a line with Debit = 1 and a price of 25 gives
    // 25, one without gives -25.
    return QStringLiteral("(CASE WHEN %1.Debit = 1 THEN %1.PriceOverwrite ELSE -%1.PriceOverwrite END)").arg(ALine);
}

QString EndOfDayNumbers(const QString& ACsv)
{
    // Each part is parsed and written anew, so only digits, minus signs and commas reach the
    // statement. A part that is not a whole number in the 64-bit range is dropped without notice:
    // "007,1.5,-2" gives "7,-2".
    QStringList numbers;
    for (const QString& part : ACsv.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const qlonglong value = part.trimmed().toLongLong(&ok);
        if (ok)
            numbers << QString::number(value);
    }
    return numbers.join(QLatin1Char(','));
}

} // namespace vendrix
