/*
 * Turns the bonus points report into the order book's rows. The three public methods differ in the
 * customers, period, hotels and expiry choice they pass to ReportRows, which opens the report and
 * copies its rows in the order the statement gives them.
 */
#include "gift/OrderBookBonusPoints.h"

#include "gift/BonusPointsManualFX.h"

#include <QStringList>

namespace vendrix {

namespace {

// Commas without blanks, as the report's list conditions need: 12 and 5 become "12,5".
QString NumberText(const QList<int>& ANumbers)
{
    QStringList texts;
    for (int number : ANumbers)
        texts << QString::number(number);
    return texts.join(QLatin1Char(','));
}

QList<TOrderBookBonusRow> ReportRows(const QList<int>& ACustomers, const QDate& AFrom, const QDate& ATo,
                                     const QList<int>& AHotels, bool AIncludeExpired)
{
    TBonusPointsManualFX q;
    q.SelectBonusReport(1, NumberText(ACustomers), AFrom, ATo, QStringLiteral("DateStamp"), NumberText(AHotels), false,
                        AIncludeExpired);
    q.Open();
    QList<TOrderBookBonusRow> rows;
    // The 0 is the hotel, which the report has no column for. A manual points row arrives with
    // folio 0.
    for (q.First(); !q.Eof(); q.Next())
        rows << TOrderBookBonusRow{
            q.GetAsDateTime(QStringLiteral("DateStamp")).date(), 0, q.GetAsInteger(QStringLiteral("FolioNumber")),
            q.GetAsCurrency(QStringLiteral("BonusPointsMinusTotal")), q.GetAsInteger(QStringLiteral("CustomerNumber"))};
    return rows;
}

} // namespace

TCurrency TGiftOrderBookBonusPoints::CustomerTotal(int ACustomerNumber)
{
    TCurrency total;
    // No dates and no hotels are given, and expired rows are left out, so the sum covers what
    // still counts. Without rows it stays at zero.
    for (const TOrderBookBonusRow& row : ReportRows({ACustomerNumber}, QDate(), QDate(), {}, false))
        total += row.Points;
    return total;
}

QList<TOrderBookBonusRow> TGiftOrderBookBonusPoints::Rows(int ACustomerNumber, const QDate& AFrom, const QDate& ATo,
                                                          const QList<int>& AHotels)
{
    return ReportRows({ACustomerNumber}, AFrom, ATo, AHotels, true);
}

QList<TOrderBookBonusRow> TGiftOrderBookBonusPoints::CustomersRows(const QList<int>& ACustomers, const QDate& AFrom,
                                                                   const QDate& ATo, const QList<int>& AHotels)
{
    return ReportRows(ACustomers, AFrom, ATo, AHotels, true);
}

} // namespace vendrix
