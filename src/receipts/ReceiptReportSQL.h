#pragma once
// SQL pieces the report selections of the receipt store share.

#include "data/SqlDialect.h"

#include <QString>

namespace vendrix {

namespace ReceiptReportSQL {

// A number list that is empty or "-1" filters nothing.
inline bool FiltersAll(const QString& ANumbers)
{
    return ANumbers.isEmpty() || ANumbers == QLatin1String("-1");
}

// The day of a date and time column.
inline QString DayOf(const TSqlDialect& ADialect, const QString& AColumn)
{
    return ADialect.Provider() == TDbProvider::PostgreSQL ? QStringLiteral("CAST(%1 AS DATE)").arg(AColumn)
                                                          : QStringLiteral("date(%1)").arg(AColumn);
}

// A receipt's due date: its creation (AInvoice.CreatedDate) plus the payment terms
// of the address AAddress (a term without value counts 0), in the column's form.
inline QString DueDate(const TSqlDialect& ADialect, const QString& AInvoice, const QString& AAddress)
{
    if (ADialect.Provider() == TDbProvider::PostgreSQL)
        return QStringLiteral("(%1.CreatedDate + make_interval(months => COALESCE(%2.PaymentAfterMonth, 0),"
                              " days => COALESCE(%2.PaymentAfterDays, 0)))")
            .arg(AInvoice, AAddress);
    return QStringLiteral(
               "strftime('%Y-%m-%d %H:%M:%f', %1.CreatedDate, printf('%+d months', COALESCE(%2.PaymentAfterMonth, 0)),"
               " printf('%+d days', COALESCE(%2.PaymentAfterDays, 0)))")
        .arg(AInvoice, AAddress);
}

// A receipt's amount on a ledger line: the signed price grossed up by its VAT
// unless the account carries none.
inline QString LedgerAmount()
{
    return QStringLiteral(
        "Transactions.PriceOverwrite * (CASE Transactions.Debit WHEN 1 THEN 1 ELSE -1 END)"
        " * (CASE WHEN Accounts.AccountType IN (4,5,6) THEN 1 ELSE 1+(Transactions.VATValue/100.0) END)");
}

// The lines that make a receipt a claim: ledger, voucher and creditor payments
// shown on the bill.
inline QString LedgerLines()
{
    return QStringLiteral("Transactions.Payment IN (1,2,14) AND Transactions.ShowOnBillFlag = 1");
}

} // namespace ReceiptReportSQL

} // namespace vendrix
