#include "gift/OrderBookBonusPoints.h"

#include "gift/BonusPointsManualFX.h"

#include <QStringList>

namespace vendrix {

namespace {

QList<TOrderBookBonusRow> ReportRows(int ACustomerNumber, const QDate& AFrom, const QDate& ATo,
                                     const QList<int>& AHotels, bool AIncludeExpired)
{
    QStringList hotels;
    for (int hotel : AHotels)
        hotels << QString::number(hotel);
    TBonusPointsManualFX q;
    q.SelectBonusReport(1, QString::number(ACustomerNumber), AFrom, ATo, QStringLiteral("DateStamp"),
                        hotels.join(QLatin1Char(',')), false, AIncludeExpired);
    q.Open();
    QList<TOrderBookBonusRow> rows;
    for (q.First(); !q.Eof(); q.Next())
        rows << TOrderBookBonusRow{q.GetAsDateTime(QStringLiteral("DateStamp")).date(), 0,
                                   q.GetAsInteger(QStringLiteral("FolioNumber")),
                                   q.GetAsCurrency(QStringLiteral("BonusPointsMinusTotal"))};
    return rows;
}

} // namespace

TCurrency TGiftOrderBookBonusPoints::CustomerTotal(int ACustomerNumber)
{
    TCurrency total;
    for (const TOrderBookBonusRow& row : ReportRows(ACustomerNumber, QDate(), QDate(), {}, false))
        total += row.Points;
    return total;
}

QList<TOrderBookBonusRow> TGiftOrderBookBonusPoints::Rows(int ACustomerNumber, const QDate& AFrom, const QDate& ATo,
                                                          const QList<int>& AHotels)
{
    return ReportRows(ACustomerNumber, AFrom, ATo, AHotels, true);
}

} // namespace vendrix
