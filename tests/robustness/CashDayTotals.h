#pragma once
// The grand totals of the cash day's tills (CashDayFixture.h), recounted from
// what the day sold, and read back as stored.

#include "CashDayFixture.h"

#include <QMap>
#include <QPair>

namespace vendrix {

class TCashDayTotalsTest : public TCashDayTest {
protected:
    const QDate day{2026, 5, 17};

    // Per box: the day's sales net of their discounts, and the refunds of returns.
    static QMap<QString, QPair<double, double>> Sold()
    {
        return {
            {QStringLiteral("Front"), {10 + 25 + 25 - 5, 30}}, // a beer, a two nights' package less its discount; a
                                                               // book's refund
            {QStringLiteral("Bar"), {20 + 30, 0}},             // two beers and a book
            {QStringLiteral("Pier"), {40, 0}},                 // a beer at the other hotel
        };
    }

    // Per box as stored: sales and returns, and how many rows hold them (ARows).
    QMap<QString, QPair<double, double>> Stored(int& ARows)
    {
        QMap<QString, QPair<double, double>> stored;
        ARows = 0;
        QSqlQuery q = db.Exec(
            "SELECT CB.Name, SUM(G.SaleAmount), SUM(G.ReturnAmount), COUNT(*) FROM CashBoxGrandTotal G"
            " INNER JOIN CashBox CB ON CB.PK_CashBox = G.FK_CashBoxId GROUP BY CB.Name");
        while (q.next()) {
            stored.insert(q.value(0).toString(), {q.value(1).toDouble(), q.value(2).toDouble()});
            ARows += q.value(3).toInt();
        }
        return stored;
    }
};

} // namespace vendrix
