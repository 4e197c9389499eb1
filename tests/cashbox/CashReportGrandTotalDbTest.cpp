// The cash boxes' grand totals rebuilt from the day's posted lines: the same rows
// every time, nothing changed by a rebuild that fails, returns as positive amounts,
// package lines on the day they were posted, a sale's discount deducted, and the report's
// sums up to a day.

#include "CashDayFixture.h"
#include "cashbox/fiscal/CashBoxGrandTotalFX.h"

namespace vendrix {

namespace {

class CashReportGrandTotal : public TCashDayTest {
protected:
    // "day box hotel sale return" per row.
    QStringList Rows()
    {
        QSqlQuery q = db.Exec("SELECT G.DateStamp, CB.Name, G.HotelCustomerNumber, G.SaleAmount, G.ReturnAmount"
                              " FROM CashBoxGrandTotal G INNER JOIN CashBox CB ON CB.PK_CashBox = G.FK_CashBoxId"
                              " ORDER BY G.DateStamp, CB.Name");
        QStringList rows;
        while (q.next())
            rows << QStringLiteral("%1 %2 %3 %4 %5")
                        .arg(q.value(0).toDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm")),
                             q.value(1).toString(), q.value(2).toString(),
                             QString::number(q.value(3).toDouble(), 'f', 2),
                             QString::number(q.value(4).toDouble(), 'f', 2));
        return rows;
    }

    QStringList Report(const QDate& ADay, int AHotel)
    {
        TCashBoxGrandTotalFX report;
        report.SelectForCashBoxReport(ADay, AHotel);
        report.Open();
        QStringList rows;
        for (report.First(); !report.Eof(); report.Next())
            rows << QStringLiteral("%1 %2 %3")
                        .arg(report.FieldByName(QStringLiteral("Name")).toString(),
                             QString::number(report.FieldByName(QStringLiteral("SaleAmount")).toDouble(), 'f', 2),
                             QString::number(report.FieldByName(QStringLiteral("ReturnAmount")).toDouble(), 'f', 2));
        return rows;
    }

    const QDate day{2026, 5, 17};
    const QStringList dayRows{"2026-05-17 00:00 Bar 1000 50.00 0.00", "2026-05-17 00:00 Front 1000 55.00 30.00",
                              "2026-05-17 00:00 Pier 2000 40.00 0.00"};
};

} // namespace

TEST_F(CashReportGrandTotal, ARebuildCountsTheDaysSalesAndReturnsTheSameEachTime)
{
    EXPECT_FALSE(TCashBoxGrandTotalFX::GetLastCalcDate().isValid()) << "nothing counted yet";
    MakeDay();
    // An older day counted before stays as it is.
    db.Exec("INSERT INTO CashBoxGrandTotal (DateStamp, FK_CashBoxId, HotelCustomerNumber, SaleAmount, ReturnAmount)"
            " VALUES ('2026-05-10 00:00:00.000', "
            + QString::number(front) + ", 1000, 5, 1)");
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        TCashBoxMX::UpdateGrandTotals(day);
        EXPECT_EQ(Rows(), QStringList{"2026-05-10 00:00 Front 1000 5.00 1.00"} + dayRows);
    }
    EXPECT_EQ(TCashBoxGrandTotalFX::GetLastCalcDate(), day);
    // The report's sums up to and including a day, of one hotel or all.
    EXPECT_EQ(Report(day.addDays(-1), -1), QStringList{"Front 5.00 1.00"});
    EXPECT_EQ(Report(day, -1), (QStringList{"Front 60.00 31.00", "Bar 50.00 0.00", "Pier 40.00 0.00"}));
    EXPECT_EQ(Report(day, kOtherHotel), QStringList{"Pier 40.00 0.00"});
}

TEST_F(CashReportGrandTotal, ARebuildThatFailsChangesNothing)
{
    MakeDay();
    TCashBoxMX::UpdateGrandTotals(day);
    // The database refuses the row of one box, after it took the day's delete.
    if (TTestDatabase::UsePostgres()) {
        db.Exec("CREATE FUNCTION RefuseBar() RETURNS trigger LANGUAGE plpgsql AS $b$ BEGIN"
                " RAISE EXCEPTION 'refused'; END $b$");
        db.Exec("CREATE TRIGGER RefuseBar BEFORE INSERT ON CashBoxGrandTotal FOR EACH ROW WHEN (NEW.FK_CashBoxId = "
                + QString::number(bar) + ") EXECUTE FUNCTION RefuseBar()");
    } else {
        db.Exec("CREATE TRIGGER RefuseBar BEFORE INSERT ON CashBoxGrandTotal WHEN NEW.FK_CashBoxId = "
                + QString::number(bar) + " BEGIN SELECT RAISE(ABORT, 'refused'); END");
    }
    db.Exec("UPDATE Transactions SET PriceOverwrite = PriceOverwrite * 2");
    EXPECT_ANY_THROW(TCashBoxMX::UpdateGrandTotals(day));
    EXPECT_EQ(Rows(), dayRows);
}

TEST_F(CashReportGrandTotal, PackageLinesCountOnTheirPostingDayAndARefundOfOneIsAReturn)
{
    MakeDay();
    // Front's 55 holds the beer (10) and both nights of the package (50), whose
    // second night is served the next day, less the bill's discount (5).
    TCashBoxMX::UpdateGrandTotals(day);
    EXPECT_EQ(Rows(), dayRows);
    // A rebuild from the next day (the last day counted, say) keeps the night.
    TCashBoxMX::UpdateGrandTotals(day.addDays(1));
    EXPECT_EQ(Rows(), dayRows);
    // The next day the package is refunded at the bar: -100 of a night, paid back.
    user = 7;
    box = bar;
    clock = QDateTime(day.addDays(1), QTime(9, 0));
    db.Exec("INSERT INTO Folios (HotelCustomerNumber, OpenFolio) VALUES (1000, 1)");
    Line(7, 1, -1, "100", 700, bar, kHotel, {QStringLiteral("ProductWareLinkNumber=8")});
    Line(7, 2, -1, "100", 701, bar);
    Bill(7, idtBill, 6, bar);
    TCashBoxMX::UpdateGrandTotals(day.addDays(1));
    EXPECT_EQ(Rows(), dayRows + QStringList{"2026-05-18 00:00 Bar 1000 0.00 100.00"});
}

} // namespace vendrix
