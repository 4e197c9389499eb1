// A short chain's load: eight till processes (bench/chain/chain_till, built on
// the program's composition root) bill at once on the database their setup made
// with the sample bar, each on a cash box of its own, every bill put out by the
// receipt output and registered with the fiscal unit's simulator. Every bill a
// till acknowledged is stored with its fiscal row, the bill numbers are unique
// and without gaps, and so are each box's cash ids. On a server, once every till
// has made its connections (its first bill), the bills open next to no session
// and no till holds more than two connections.

#include "session/SystemConstants.h"
#include "support/TestDatabase.h"

#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSet>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace vendrix {

namespace {

constexpr int kTills = 8;
constexpr int kBills = 8;

// Sessions the server opened on the database since it started.
qint64 SessionsOpened(TTestDatabase& ADb)
{
    QSqlQuery q = ADb.Exec(QStringLiteral("SELECT sessions FROM pg_stat_database WHERE datname = current_database()"));
    return q.next() ? q.value(0).toLongLong() : -1;
}

// The connections of the database now, the test's own left out.
int Connections(TTestDatabase& ADb)
{
    QSqlQuery q = ADb.Exec(QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE datname = current_database()"
                                          " AND backend_type = 'client backend' AND pid <> pg_backend_pid()"));
    return q.next() ? q.value(0).toInt() : 0;
}

TEST(ChainLoad, EightFiscalTillsBillAtOnceOnTheirConnectionsAndEveryAcknowledgedBillIsStoredWhole)
{
#ifndef CHAIN_TILL
    GTEST_SKIP() << "built without the benchmarks";
#else
    TTestDatabase db;
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString go = home.filePath(QStringLiteral("go"));
    // The tills share the installation's data folder, as the tills of one hotel do.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("ORVANTA_HOME"), home.path());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("CHAIN_GO"), go);
    const auto run = [&](const QStringList& AArgs) {
        auto process = std::make_unique<QProcess>();
        process->setProcessEnvironment(environment);
        process->start(QStringLiteral(CHAIN_TILL), AArgs);
        return process;
    };

    const std::unique_ptr<QProcess> setup = run(
        {QStringLiteral("setup"), db.ConnectionString(), QString::number(kTills)});
    ASSERT_TRUE(setup->waitForFinished(-1));
    ASSERT_EQ(setup->exitCode(), 0) << setup->readAllStandardError().toStdString();
    const QStringList bar = QString::fromUtf8(setup->readAllStandardOutput()).trimmed().split(QLatin1Char(' '));
    ASSERT_EQ(bar.size(), 7);

    std::vector<std::unique_ptr<QProcess>> tills;
    std::vector<QByteArray> said(kTills);
    for (int t = 0; t < kTills; ++t)
        tills.push_back(run(QStringList{QStringLiteral("till"), db.ConnectionString(), QString::number(kBills)}
                            + bar.mid(0, 6) + QStringList{QString::number(t + 1)}));
    // A process reads its pipe only while it is waited for.
    const auto readAll = [&] {
        for (int t = 0; t < kTills; ++t) {
            tills[t]->waitForReadyRead(5);
            said[t] += tills[t]->readAllStandardOutput();
        }
    };
    const auto ended = [&](bool AEvery) {
        for (const std::unique_ptr<QProcess>& till : tills)
            if ((till->state() == QProcess::NotRunning) != AEvery)
                return !AEvery;
        return AEvery;
    };
    const auto finished = [&] { return ended(true); };
    // Every till has billed once and waits, or one has ended already.
    QElapsedTimer bound;
    bound.start();
    for (bool ready = false; !ready && !ended(false) && bound.elapsed() < 600000;) {
        readAll();
        ready = true;
        for (const QByteArray& lines : said)
            ready = ready && lines.contains("\nready\n");
    }
    const bool server = TTestDatabase::UsePostgres();
    const qint64 sessionsBefore = server ? SessionsOpened(db) : 0;
    {
        QFile file(go);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    int mostConnections = 0;
    while (!finished() && bound.elapsed() < 600000) {
        if (server)
            mostConnections = std::max(mostConnections, Connections(db));
        readAll();
    }
    QSet<int> acknowledged;
    QStringList giveUps;
    for (int t = 0; t < kTills; ++t) {
        if (tills[t]->state() != QProcess::NotRunning) {
            ASSERT_TRUE(tills[t]->waitForFinished(-1));
        }
        EXPECT_EQ(tills[t]->exitCode(), 0) << tills[t]->readAllStandardError().toStdString();
        said[t] += tills[t]->readAllStandardOutput();
        for (const QByteArray& line : said[t].split('\n')) {
            if (line.startsWith("bill "))
                acknowledged.insert(line.split(' ').value(1).toInt());
            else if (!line.isEmpty() && line != "ready")
                giveUps << QString::fromUtf8(line);
        }
    }
    EXPECT_TRUE(giveUps.isEmpty()) << giveUps.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(acknowledged.size(), kTills * kBills);
    if (server) {
        const int windowBills = kTills * (kBills - 1);
        // A session's end has it counted, if its start was not counted already.
        const qint64 opened = SessionsOpened(db) - sessionsBefore;
        EXPECT_LE(opened * 50, windowBills) << opened << " sessions opened for " << windowBills << " bills";
        EXPECT_LE(mostConnections, 2 * kTills) << "the most connections of " << kTills << " tills";
    }

    QMap<int, int> stored; // PkInvoice -> BillNumber
    QSqlQuery q = db.Exec(QStringLiteral("SELECT PkInvoice, BillNumber FROM Invoice WHERE CancelDate IS NULL"));
    while (q.next())
        stored.insert(q.value(0).toInt(), q.value(1).toInt());
    for (const int bill : acknowledged)
        EXPECT_TRUE(stored.contains(bill)) << "acknowledged bill " << bill << " is missing or cancelled";
    QList<int> numbers = stored.values();
    std::sort(numbers.begin(), numbers.end());
    ASSERT_FALSE(numbers.isEmpty());
    for (int i = 1; i < numbers.size(); ++i)
        EXPECT_EQ(numbers[i], numbers[i - 1] + 1) << "bill numbers unique and without gaps";

    // Each acknowledged bill has one fiscal row; each box's cash ids run 1, 2, ...
    QMap<QString, QList<int>> cashIds; // register marking -> cash ids
    QSet<int> registered;
    q = db.Exec(QStringLiteral("SELECT FkInvoice, CashRegisterMarking, CashId FROM ReceiptFiscal"));
    while (q.next()) {
        EXPECT_FALSE(registered.contains(q.value(0).toInt())) << "bill " << q.value(0).toInt() << " registered twice";
        registered.insert(q.value(0).toInt());
        cashIds[q.value(1).toString()] << q.value(2).toInt();
    }
    for (const int bill : acknowledged)
        EXPECT_TRUE(registered.contains(bill)) << "acknowledged bill " << bill << " has no fiscal row";
    EXPECT_EQ(cashIds.size(), kTills) << "each till on its own box";
    for (auto box = cashIds.begin(); box != cashIds.end(); ++box) {
        QList<int> ids = box.value();
        std::sort(ids.begin(), ids.end());
        for (int i = 0; i < ids.size(); ++i)
            EXPECT_EQ(ids[i], i + 1) << "cash ids of " << box.key().toStdString() << " unique and without gaps";
    }
    // Each till's closing of its billed folio window recorded the folio as a bill used recently.
    q = db.Exec(
        QStringLiteral("SELECT COUNT(DISTINCT ObjectNumber) FROM RecentlyUsedObjects WHERE ObjectTypeNumber = %1")
            .arg(int(RecentInvoice)));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), kTills * kBills) << "folios recorded as recently used bills at their window's close";
    q = db.Exec(QStringLiteral("SELECT COUNT(*) FROM ReceiptFiscalPending"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 0) << "no send left pending";
#endif
}

} // namespace

} // namespace vendrix
