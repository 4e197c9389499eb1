/*
 * Composes a correlated scalar subquery: the alias of the outer line goes in twice to tie it to
 * that line's posting and folio, and the dialect supplies the engine's money sum.
 */
#include "folio/store/TaxAmountFX.h"

namespace vendrix {

QString TaxAmountSQL(const TSqlDialect& ADialect, const QString& ALine)
{
    return QStringLiteral("(SELECT %1 FROM Transactions VT INNER JOIN Accounts VA ON VA.AccountNumber = VT.AccountNumber"
                          " WHERE VT.FolioNumber = %2.FolioNumber AND VT.GlobalTransactionNumber = %2.GlobalTransactionNumber"
                          " AND VT.MovedDeleted = 0 AND VA.Balance = 2 AND VA.AccountType NOT IN (5, 6))")
        .arg(ADialect.MoneySumSQL(QStringLiteral("VT.PriceOverwrite * (CASE WHEN VT.Debit = 1 THEN -1 ELSE 1 END)")), ALine);
}

} // namespace vendrix
