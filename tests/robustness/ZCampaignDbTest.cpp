// The day's grand totals stored as a Z report stores them, by a till killed with
// SIGKILL at random instants of the store: after the kill the day's totals are
// either those of the day's sales, whole, or not there at all, never some boxes or
// some figures; the next start's store gives the day's totals. The whole Z killed
// so leaves each number it drew with every box's eventReport, whose grand totals
// are the day's, or neither. A till killed between any two receipts of its run,
// the next one half made, leaves a day whose Z (each box's eventReport and
// grand-total row) is that of the receipts it acknowledged.

#include "CashDayTotals.h"
#include "EndOfDayFixture.h"
#include "ProgramFixture.h"
#include "ZStore.h"

#include <QDeadlineTimer>
#include <QDomDocument>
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

// A till's run of receipts at both boxes (EndOfDayFixture.h), rung up by the test
// and billed by the till process, killed in a gap of the run.
class ZRunKilled : public TEndOfDayTest {
protected:
    // A receipt of the run, rung up and not billed yet: its folio, box and lines.
    struct Rung {
        Kind Of = Cash;
        int Folio = 0, Box = 0;
        Lines Content;
    };

    // The lines of a receipt of the kind (cash, card, split or a cash refund), two to
    // four wares at every rate, its payment with them; nothing billed.
    Rung Ring(Kind AKind, int ASeed)
    {
        static const Ware wares[] = {{1, 25, 1}, {13, 15, 1}, {8, 12, 1}, {14, 0, 1}};
        Rung rung{AKind, NewFolio(), box, {}};
        const int sign = AKind == Return ? -1 : 1;
        for (int i = 0; i < 2 + ASeed % 3; ++i) {
            const Ware& ware = wares[(ASeed + i) % 4];
            const int pieces = 1 + (ASeed * 7 + i) % 3;
            const Cents each = 395 + (ASeed * 137 + i * 61) % 4000;
            Post(rung.Folio, ware.Number, sign * pieces, each);
            const Cents line = sign * pieces * each;
            rung.Content.Gross[ware.Rate] += line;
            rung.Content.Vat[ware.Rate] += LineVat(line, ware.Rate);
            rung.Content.Total += line;
        }
        const Cents total = rung.Content.Total;
        if (AKind == Card) {
            Post(rung.Folio, kCard, 1, total);
        } else if (AKind == Split) {
            Post(rung.Folio, kCash, 1, total / 3);
            Post(rung.Folio, kCard, 1, total - total / 3);
        } else {
            Post(rung.Folio, kCash, sign, sign * total);
        }
        return rung;
    }

    // An acknowledged receipt into its box's book.
    void Acknowledge(const Rung& ARung)
    {
        Book& book = books[ARung.Box];
        const Cents total = ARung.Content.Total;
        Count(book, ARung.Content, 1);
        switch (ARung.Of) {
        case Return:
            book.Refunds += -total;
            book.CashBack += -total;
            ++book.Returns;
            return;
        case Card:
            book.Card += total;
            break;
        case Split:
            book.Cash += total / 3;
            book.Card += total - total / 3;
            break;
        default:
            book.Cash += total;
        }
        book.Sales += total;
        ++book.Receipts;
    }

    static QString Child(const QDomElement& AParent, const char* AName)
    {
        return AParent.firstChildElement(QLatin1String(AName)).text();
    }

    // The figures of a stored eventReport as "name value" lines.
    static QStringList Filed(const QString& AXml)
    {
        QDomDocument document;
        if (!document.setContent(AXml))
            return {QStringLiteral("not XML")};
        const QDomElement report = document.documentElement();
        QStringList out;
        for (const char* figure : {"reportReceiptNum", "reportReturnNum", "reportReturnAmnt", "reportGrandTotalSales",
                                   "reportGrandTotalReturn", "reportGrandTotalSalesNet"})
            out << QStringLiteral("%1 %2").arg(QLatin1String(figure), Child(report, figure));
        out << QStringLiteral("cash sales %1")
                   .arg(Child(report.firstChildElement(QStringLiteral("reportTotalCashSales")), "totalCashSaleAmnt"));
        const QDomElement vats = report.firstChildElement(QStringLiteral("reportCashSalesVat"));
        for (QDomElement vat = vats.firstChildElement(); !vat.isNull(); vat = vat.nextSiblingElement())
            out << QStringLiteral("VAT %1 net %2 VAT %3")
                       .arg(qRound(Child(vat, "vatPerc").toDouble()))
                       .arg(Child(vat, "cashSaleAmnt"), Child(vat, "vatAmnt"));
        const QDomElement payments = report.firstChildElement(QStringLiteral("reportPayments"));
        for (QDomElement payment = payments.firstChildElement(); !payment.isNull();
             payment = payment.nextSiblingElement())
            out << QStringLiteral("payment %1 %2").arg(Child(payment, "paymentType"), Child(payment, "paymentAmnt"));
        out.sort();
        return out;
    }

    // The same figures recounted from the box's book, the grand totals carried
    // from the days before.
    static QStringList Recounted(const Book& ABook, const Book& ABefore)
    {
        const Cents sales = ABefore.Sales + ABook.Sales, returns = ABefore.Refunds + ABook.Refunds;
        QStringList out{QStringLiteral("reportReceiptNum %1").arg(ABook.Receipts),
                        QStringLiteral("reportReturnNum %1").arg(ABook.Returns),
                        QStringLiteral("reportReturnAmnt %1").arg(Text(ABook.Refunds)),
                        QStringLiteral("reportGrandTotalSales %1").arg(Text(sales)),
                        QStringLiteral("reportGrandTotalReturn %1").arg(Text(returns)),
                        QStringLiteral("reportGrandTotalSalesNet %1").arg(Text(sales - returns)),
                        QStringLiteral("cash sales %1").arg(Text(ABook.Sales))};
        for (int rate : {25, 15, 12}) {
            const Cents vat = ABook.VatTenths.value(rate) / 100;
            out << QStringLiteral("VAT %1 net %2 VAT %3").arg(rate).arg(Text(ABook.Gross.value(rate) - vat), Text(vat));
        }
        if (ABook.Gross.contains(0))
            out << QStringLiteral("VAT 0 net %1 VAT 0.00").arg(Text(ABook.Gross.value(0)));
        if (ABook.Cash != 0 || ABook.CashBack != 0)
            out << QStringLiteral("payment %1 %2")
                       .arg(TCashBoxFX::PaymentTypeCodes(ptCash))
                       .arg(Text(ABook.Cash - ABook.CashBack));
        if (ABook.Card != 0)
            out << QStringLiteral("payment %1 %2")
                       .arg(TCashBoxFX::PaymentTypeCodes(ptCreditCard))
                       .arg(Text(ABook.Card));
        if (ABook.Cash == 0 && ABook.CashBack == 0 && ABook.Card == 0)
            out << QStringLiteral("payment NONE 0.00");
        out.sort();
        return out;
    }
};

} // namespace

TEST_F(ZRunKilled, ATillKilledBetweenAnyTwoReceiptsLeavesTheZOfTheReceiptsItAcknowledged)
{
    THotelSetupTX::SetSettingBool(hsFiscalPrinterNorway, true, 0);
    THotelSetupTX::CacheClear(true);
    // The run: cash, card, split and refunds, the boxes taking turns.
    const Kind run[] = {Cash, Card, Return, Split, Cash, Return, Card, Cash};
    constexpr int kRun = int(std::size(run));
    QMap<int, Book> before; // the receipts of the days before, whose Z the day's grand totals carry
    // Each gap of the run on a day of its own: before the first receipt (0), after
    // receipt n, after the last (the till ends by itself).
    for (int stop = 0; stop <= kRun; ++stop) {
        const QDate runDay = day.addDays(stop);
        SCOPED_TRACE("killed after receipt " + std::to_string(stop));
        QList<Rung> rung;
        QStringList arguments{db.ConnectionString(), runDay.toString(Qt::ISODate), QStringLiteral("bill"),
                              QString::number(stop)};
        for (int k = 0; k < kRun; ++k) {
            box = k % 2 == 0 ? front : bar;
            user = 7;
            clock = QDateTime(runDay, QTime(8, 0).addSecs(k * 240));
            rung << Ring(run[k], k + stop);
            arguments << QStringLiteral("%1:%2:%3").arg(rung.last().Folio).arg(box).arg(100 * (stop + 1) + k);
        }
        QProcess till;
        till.start(QStringLiteral(TOTALS_CHILD), arguments);
        ASSERT_TRUE(till.waitForStarted(10000));
        // The till's own word: the receipts it acknowledged, then the next one in making.
        QByteArray said;
        const auto acknowledged = [&] { return int(said.count("receipt ")); };
        const auto reached = [&] { return acknowledged() == stop && (stop == kRun || said.contains("making")); };
        QDeadlineTimer limit(180000);
        while (!reached() && till.state() == QProcess::Running && !limit.hasExpired()) {
            till.waitForReadyRead(100);
            said += till.readAllStandardOutput();
        }
        said += till.readAllStandardOutput();
        ASSERT_TRUE(reached()) << said.toStdString() << till.readAllStandardError().toStdString();
        if (till.state() == QProcess::Running)
            ::kill(pid_t(till.processId()), SIGKILL);
        ASSERT_TRUE(till.waitForFinished(60000));
        EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM Invoice WHERE CreatedDate >= '%1' AND CreatedDate < '%2'")
                             .arg(runDay.toString(Qt::ISODate), runDay.addDays(1).toString(Qt::ISODate))),
                  stop)
            << "the receipt in making left nothing";

        books.clear();
        for (int k = 0; k < stop; ++k)
            Acknowledge(rung[k]);
        const int z = StoreZ(runDay, 1, kHotel);
        QMap<int, QString> filed;
        QSqlQuery reports = db.Exec(
            QStringLiteral("SELECT FK_CashBoxId, XML FROM CashBoxReport WHERE ReportId = %1").arg(z));
        while (reports.next())
            filed[reports.value(0).toInt()] = Filed(reports.value(1).toString()).join(QLatin1Char('\n'));
        QMap<int, QString> recounted;
        for (int each : {front, bar})
            recounted[each] = Recounted(books.value(each), before.value(each)).join(QLatin1Char('\n'));
        EXPECT_EQ(filed, recounted);

        // The day's grand-total rows, from which the next day starts: a box's row
        // once it has a receipt.
        QMap<int, QString> sold;
        for (auto it = books.cbegin(); it != books.cend(); ++it)
            sold[it.key()] = QStringLiteral("sales %1 returns %2").arg(Text(it->Sales), Text(it->Refunds));
        EXPECT_EQ(StoredGrandTotals(runDay), sold);
        for (auto it = books.cbegin(); it != books.cend(); ++it) {
            before[it.key()].Sales += it->Sales;
            before[it.key()].Refunds += it->Refunds;
        }
    }
}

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
