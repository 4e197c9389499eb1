/*
 * Composes three SELECT statements over the rate products' policies and leaves opening them to the
 * caller. Two of them turn a date range into a one-column table of bound days, join it to the
 * validity periods in a common table expression, and so return a row for each policy and covered
 * day. They share the helpers for the day list and the view, and differ in their filters and
 * columns. The third needs no day list: it aggregates the policies begun by one date into a row
 * per product.
 */
#include "reservations/codes/GuaranteeCancelPolicyFX.h"

#include "core/NumberList.h"

#include <QStringList>

namespace vendrix {

namespace {

// The dates of the range as the rows of a VALUES list, one bound value each.
QString RangeDays(TSqlComposer& AQuery, const QDate& AFromDate, const QDate& AToDate)
{
    // A bare parameter in VALUES is text to PostgreSQL; SQLite keeps time stamps as text.
    const bool typed = AQuery.Dialect().Name() == QLatin1String("postgres");
    // The day rows are built as text while their values are bound on AQuery, so the call has a
    // side effect on the query that will run the text. A range from 1 to 3 March gives
    // (:Day0),(:Day1),(:Day2), with the CAST around each name on PostgreSQL.
    QStringList days;
    int i = 0;
    // Both ends are included. An invalid start date or a start after the end yields no day at all.
    for (QDate day = AFromDate; day.isValid() && day <= AToDate; day = day.addDays(1), ++i) {
        const QString name = QStringLiteral("Day%1").arg(i);
        AQuery.Params().Set(name, QDateTime(day, QTime(0, 0)));
        days << (typed ? QStringLiteral("(CAST(:%1 AS TIMESTAMP))") : QStringLiteral("(:%1)")).arg(name);
    }
    // VALUES needs at least one row to be valid SQL. Comparing NULL with a policy's dates is never
    // true, so an empty range selects nothing instead of failing.
    if (days.isEmpty())
        days << QStringLiteral("(NULL)");
    return days.join(QLatin1Char(','));
}

// The policies spread over the days they cover, as the view's columns.
QString PolicyDays(const QString& AHint)
{
    // Start and end date both count: a policy from 1 to 3 March against the days 2 to 5 March
    // gives rows for the 2nd and the 3rd. Policies that overlap each give their own row for a
    // shared day. The text refers to Days, so it must follow that table's definition in the same
    // WITH clause.
    return QStringLiteral(
               "GuaranteeCancelPolicyView (View_Id, View_FK_ProductNumber, View_DateStamp) AS"
               " (SELECT Policy.Id, Policy.FK_ProductNumber, Days.DateStamp FROM GuaranteeCancelPolicy Policy%1"
               " INNER JOIN Days ON Days.DateStamp >= Policy.StartDate AND Days.DateStamp <= Policy.EndDate)")
        .arg(AHint);
}

} // namespace

TGuaranteeCancelPolicyFX::TGuaranteeCancelPolicyFX(TDbState* AState)
    : TBaseGuaranteeCancelPolicyFX(AState, QStringLiteral("TGuaranteeCancelPolicyFX"))
{
}

void TGuaranteeCancelPolicyFX::SelectForSetup(const QString& AProductNumberCSV, const QDate& AFromDate,
                                              const QDate& AToDate)
{
    // The numbers go into the IN list as text, not as parameters, so the list passes
    // CheckedNumberList first.
    const QString products = CheckedNumberList(AProductNumberCSV, ClassName(), QStringLiteral("SelectForSetup"));
    const QString hint = GetTableHintSQL();
    ClearSQL(true);
    SelectSQL().Add(
        ClassName(), QStringLiteral("SelectForSetup"),
        QStringLiteral("WITH Days (DateStamp) AS (VALUES %1), %2"
                       " SELECT GuaranteeCancelPolicyView.*, GuaranteeCancelPolicy.*"
                       " FROM GuaranteeCancelPolicyView INNER JOIN GuaranteeCancelPolicy%3"
                       " ON GuaranteeCancelPolicy.Id = GuaranteeCancelPolicyView.View_Id"
                       " INNER JOIN Products%3 ON Products.ProductNumber = GuaranteeCancelPolicy.FK_ProductNumber")
            .arg(RangeDays(*this, AFromDate, AToDate), PolicyDays(hint), hint));
    // An empty list means no product, not every product: IN (NULL) matches no row, where IN ()
    // would be a syntax error on PostgreSQL.
    WhereSQL().Add(QStringLiteral("AND GuaranteeCancelPolicyView.View_FK_ProductNumber IN (%1)")
                       .arg(products.isEmpty() ? QStringLiteral("NULL") : products));
    SetOrderBySQL(QStringLiteral("ORDER BY GuaranteeCancelPolicyView.View_FK_ProductNumber,"
                                 " GuaranteeCancelPolicyView.View_DateStamp"));
}

void TGuaranteeCancelPolicyFX::SelectForSetup(int AProductNumber, const QDate& AFromDate, const QDate& AToDate)
{
    SelectForSetup(QString::number(AProductNumber), AFromDate, AToDate);
}

void TGuaranteeCancelPolicyFX::SelectForOTAUpdate(int AHotelNumber, const QDate& AFromDate, const QDate& AToDate,
                                                  int AProductNumber, bool AGroup)
{
    const QString hint = GetTableHintSQL();
    ClearSQL(true);
    // Zero and negative numbers add no product condition.
    const QString product = AProductNumber > 0 ? QStringLiteral(" AND Products.ProductNumber = %1").arg(AProductNumber)
                                               : QString();
    // A NULL IsGroupRateCode counts as not being a group rate, so those products stay in.
    const QString group = AGroup ? QString() : QStringLiteral(" AND COALESCE(ProductExtended.IsGroupRateCode, 0) = 0");
    // The filters stand in the ON clauses; as the joins are inner ones, they drop rows just as
    // WHERE conditions would. A product without a ProductExtended row is left out too.
    SelectSQL().Add(
        ClassName(), QStringLiteral("SelectForOTAUpdate"),
        QStringLiteral("WITH Days (DateStamp) AS (VALUES %1), %2"
                       " SELECT Products.ProductNumber, Products.ProductName, GuaranteeCancelPolicyView.View_DateStamp,"
                       " GuaranteeCancelPolicy.* FROM GuaranteeCancelPolicyView INNER JOIN GuaranteeCancelPolicy%3"
                       " ON GuaranteeCancelPolicy.Id = GuaranteeCancelPolicyView.View_Id"
                       " INNER JOIN Products%3 ON Products.ProductNumber = GuaranteeCancelPolicy.FK_ProductNumber%4"
                       " INNER JOIN ProductExtended%3 ON ProductExtended.FK_ProductNumber = Products.ProductNumber"
                       " AND ProductExtended.SendGTDToCRS = 1%5"
                       " AND ProductHotelNumber(Products.ProductNumber, '%6', 1) = 1")
            .arg(RangeDays(*this, AFromDate, AToDate), PolicyDays(hint), hint, product, group,
                 QString::number(AHotelNumber)));
    SetOrderBySQL(QStringLiteral("ORDER BY Products.ProductNumber, GuaranteeCancelPolicyView.View_DateStamp"));
}

void TGuaranteeCancelPolicyFX::SelectForNightAuditExtend(const QDate& ADate)
{
    // The last covered date up to the day is the earlier of a policy's end and
    // the day, over the policies begun by then.
    const QString hint = GetTableHintSQL();
    ClearSQL(true);
    // With an audit date of 10 March and policies for 1 to 5 March and 8 to 20 March, the CASE
    // gives the 5th and the 10th, and the maximum is the 10th. The two MAX values are taken
    // independently, so Id need not be the policy that supplied EndDate.
    SelectSQL().Add(
        ClassName(), QStringLiteral("SelectForNightAuditExtend"),
        QStringLiteral(
            "SELECT MAX(CASE WHEN GuaranteeCancelPolicy.EndDate < :AuditDate THEN GuaranteeCancelPolicy.EndDate"
            " ELSE :AuditDate END) AS EndDate, MAX(GuaranteeCancelPolicy.Id) AS Id, Products.ProductNumber"
            " FROM Products%1 INNER JOIN GuaranteeCancelPolicy%1"
            " ON GuaranteeCancelPolicy.FK_ProductNumber = Products.ProductNumber"
            " INNER JOIN ProductExtended%1 ON ProductExtended.FK_ProductNumber = Products.ProductNumber")
            .arg(hint));
    WhereSQL().Add(QStringLiteral("AND GuaranteeCancelPolicy.StartDate <= :AuditDate"));
    WhereSQL().Add(QStringLiteral("AND ProductExtended.SendGTDToCRS = 1"));
    // GROUP BY has to stand between the WHERE conditions and ORDER BY, so it is passed in with the
    // sort order.
    SetOrderBySQL(QStringLiteral("GROUP BY Products.ProductNumber ORDER BY Products.ProductNumber"));
    Params().Set(QStringLiteral("AuditDate"), QDateTime(ADate, QTime(0, 0)));
}

} // namespace vendrix
