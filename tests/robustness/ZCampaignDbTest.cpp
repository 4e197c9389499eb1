// The day's grand totals stored as a Z report stores them, by a till killed with
// SIGKILL at random instants of the store: after the kill the day's totals are
// either those of the day's sales, whole, or not there at all, never some boxes or
// some figures; the next start's store gives the day's totals. The whole Z killed
// so leaves each number it drew with every box's eventReport, whose grand totals
// are the day's, or neither.

#include "CashDayTotals.h"
#include "ProgramFixture.h"
#include "ZStore.h"

#include <QXmlStreamReader>
#include <functional>

namespace vendrix {

namespace {

class ZCampaign : public TCashDayTotalsTest {
protected:
    // The till started with the arguments at each trial and killed at a random
    // instant of its stores; AKilled checks what the kill left (true when it left
    // nothing), ANextStart stores as the next start would.
    void Campaign(const QStringList& AArguments, const std::function<bool()>& AKilled,
                  const std::function<void()>& ANextStart, const char* AName);

    // Per box name the stored Z reports' grand totals of sales and returns, each
    // report number's boxes counted in ABoxes.
    QMap<QString, QSet<QPair<double, double>>> StoredReports(QMap<int, int>& ABoxes)
    {
        QMap<QString, QSet<QPair<double, double>>> reports;
        QSqlQuery q = db.Exec("SELECT R.ReportId, CB.Name, R.XML FROM CashBoxReport R"
                              " INNER JOIN CashBox CB ON CB.PK_CashBox = R.FK_CashBoxId WHERE R.ReportType = 0");
        while (q.next()) {
            ++ABoxes[q.value(0).toInt()];
            QXmlStreamReader xml(q.value(2).toString());
            double sales = -1, returns = -1;
            while (!xml.atEnd())
                if (xml.readNext() == QXmlStreamReader::StartElement) {
                    if (xml.name() == QLatin1String("reportGrandTotalSales"))
                        sales = xml.readElementText().toDouble();
                    else if (xml.name() == QLatin1String("reportGrandTotalReturn"))
                        returns = xml.readElementText().toDouble();
                }
            reports[q.value(1).toString()].insert({sales, returns});
        }
        return reports;
    }

    // The numbers the Z series of the hotel gave.
    int Drawn()
    {
        return Scalar(QStringLiteral("SELECT COALESCE(MAX(IdentityField), 0) FROM IdentityFields"
                                     " WHERE DBTableName = 'CASHBOXREPORTPRINTIDENTITY' AND HotelCustomerNumber = %1")
                          .arg(kHotel));
    }
};

} // namespace

TEST_F(ZCampaign, TheDaysTotalsKilledAtAnyInstantAreStoredWholeOrNotAtAll)
{
    MakeDay();
    const QMap<QString, QPair<double, double>> sold = Sold();
    int rows = 0;
    Campaign(
        {db.ConnectionString(), day.toString(Qt::ISODate)},
        [&] {
            const QMap<QString, QPair<double, double>> left = Stored(rows);
            if (left.isEmpty())
                return true;
            EXPECT_EQ(left, sold) << "the day's totals whole";
            EXPECT_EQ(rows, int(sold.size())) << "one row a box and day";
            return false;
        },
        [&] {
            TCashBoxMX::UpdateGrandTotals(day);
            EXPECT_EQ(Stored(rows), sold);
            EXPECT_EQ(rows, int(sold.size()));
        },
        "Z totals");
}

TEST_F(ZCampaign, TheDaysZKilledAtAnyInstantLeavesEachNumberWithEveryBoxsReportOrNeither)
{
    MakeDay();
    // The fixture's own reports aside: what is left is the campaign's.
    db.Exec("DELETE FROM CashBoxReport");
    const QMap<QString, QPair<double, double>> sold = Sold();
    const int first = Drawn();
    const auto whole = [&] {
        QMap<int, int> boxes;
        const QMap<QString, QSet<QPair<double, double>>> reports = StoredReports(boxes);
        for (auto it = boxes.cbegin(); it != boxes.cend(); ++it)
            EXPECT_EQ(it.value(), 2) << "report " << it.key() << " of Front and Bar";
        EXPECT_EQ(int(boxes.size()), Drawn() - first) << "a number drawn is a number stored";
        for (auto it = reports.cbegin(); it != reports.cend(); ++it)
            EXPECT_EQ(it.value(), (QSet<QPair<double, double>>{sold.value(it.key())})) << it.key().toStdString();
        return boxes.isEmpty();
    };
    Campaign(
        {db.ConnectionString(), day.toString(Qt::ISODate), QStringLiteral("z")}, whole,
        [&] {
            StoreZ(day, 1, kHotel);
            EXPECT_FALSE(whole());
        },
        "Z reports");
}

void ZCampaign::Campaign(const QStringList& AArguments, const std::function<bool()>& AKilled,
                         const std::function<void()>& ANextStart, const char* AName)
{
    const int trials = Trials(12);
    // How long a till takes to its first store, and one store (microseconds),
    // measured by the first trial.
    qint64 starting = 0, storing = 0;
    int kills = 0, none = 0, whole = 0;
    for (int trial = 0; trial <= trials; ++trial) {
        SCOPED_TRACE("trial " + std::to_string(trial));
        // Every other trial starts from a day without totals, so kills fall into a first store too.
        if (trial % 2 == 1)
            db.Exec("DELETE FROM CashBoxGrandTotal");
        QProcess till;
        QElapsedTimer clock;
        clock.start();
        till.start(QStringLiteral(TOTALS_CHILD), AArguments);
        ASSERT_TRUE(till.waitForStarted(10000));
        if (trial == 0) {
            while (!till.canReadLine() && till.state() == QProcess::Running && clock.elapsed() < 60000)
                till.waitForReadyRead(20);
            starting = clock.nsecsElapsed() / 1000;
            till.readAll();
            clock.restart();
            qint64 stores = 0;
            while (clock.elapsed() < 300 && till.state() == QProcess::Running) {
                till.waitForReadyRead(10);
                stores += till.readAll().count('\n');
            }
            storing = clock.nsecsElapsed() / 1000 / qMax<qint64>(stores, 1);
            ASSERT_EQ(till.state(), QProcess::Running) << till.readAllStandardError().toStdString();
        } else {
            // Every other kill anywhere from the start through the first stores,
            // the others within a store of a till that has stored before.
            const bool stored = trial % 2 == 0;
            if (stored)
                till.waitForReadyRead(30000);
            const qint64 window = (stored ? 0 : starting) + 2 * storing;
            QThread::usleep(ulong(QRandomGenerator::global()->bounded(qMax<qint64>(window, 100) + 1)));
        }
        if (till.state() == QProcess::Running) {
            ::kill(pid_t(till.processId()), SIGKILL);
            ++kills;
        }
        ASSERT_TRUE(till.waitForFinished(60000));

        if (AKilled())
            ++none;
        else
            ++whole;
        // The next start's store.
        ANextStart();
    }
    std::printf("[ figures ] %s killed: %d trials, %d kills, a till's first store after %lld us, a store %lld"
                " us; left none %d, whole %d\n",
                AName, trials, kills, static_cast<long long>(starting), static_cast<long long>(storing), none, whole);
}

} // namespace vendrix
