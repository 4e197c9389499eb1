#pragma once
// What the end-of-day statements (journal, grand totals, X/Z data) share: the few
// expressions in which the two engines differ, number lists made safe, and the
// parts that tell a receipt's fiscal payment total and its day's sale lines.

#include "data/SqlDialect.h"

#include <QString>

namespace vendrix {

struct TEndOfDaySql {
    explicit TEndOfDaySql(const TSqlDialect& ADialect);

    const TSqlDialect& Dialect;
    bool Pg = false;

    QString Money(const QString& AExpression) const;
    QString Int(const QString& AExpression) const;
    QString Text(const QString& AExpression) const;
    QString Time(const QString& AExpression) const;
    // The day as text yyyymmdd.
    QString DayText(const QString& AExpression) const;
    // The day's start as a time stamp.
    QString DayStart(const QString& AExpression) const;
    // The exact sum of money.
    QString Sum(const QString& AExpression) const { return Dialect.MoneySumSQL(AExpression); }

    // The fiscal payment types as a list of numbers; "-1" (no type) for none.
    static QString FiscalTypes();
    // The VAT of a line: that of its posting on its folio, its live counter-lines
    // on VAT accounts, credit positive (NULL when none); read by the posting's
    // key, so its cost does not grow with the store.
    QString TaxAmount(const QString& ALine) const;
    // The receipt's fiscal payment total on a folio (all folios when AFolio is
    // empty): the sum of its live fiscal payment lines, a payment taken as
    // negative, NULL when it has none. Above 0 the receipt pays out: a return.
    // Read per receipt, so its cost does not grow with the stored receipts.
    static QString FiscalTotal(const QString& AReceipt, const QString& AFolio);
    // 1 when the receipt is a return, else 0.
    static QString IsReturn(const QString& AReceipt, const QString& AFolio);
    // FROM and WHERE of the sale lines of the live bills and invoices made
    // (CreatedDate) from :DateStart to before :DateEnd whose folio holds a fiscal
    // payment taken at a real cash box: every such line, whoever posted it and
    // on whichever day, sold at that box (CB): TR the line, I the receipt, W and
    // WG its ware and group. Lines of payment groups, tips (the staff's,
    // whatever group their ware is in) and package lines are not sales.
    static QString SaleLines();
    // FROM and WHERE of the package lines (a product's share, ProductWareLinkNumber
    // above 0) of live bills and invoices, tied to a real cash box, posted from
    // :DateStart to before :DateEnd, with the same aliases: the debtor line the bill
    // shows, counted on the day it was posted, as the bill's specification and the
    // X/Z data count it.
    static QString PackageLines();
    // The line's amount, a sale positive.
    static QString SignedPrice(const QString& ALine);
};

// A comma list reduced to its numbers ("1, x,3" gives "1,3"); empty for none.
QString EndOfDayNumbers(const QString& ACsv);

} // namespace vendrix
