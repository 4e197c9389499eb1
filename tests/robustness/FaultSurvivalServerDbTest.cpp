// Tills against a database server that goes away and comes back: a PostgreSQL
// cluster of the test's own is stopped under two tills that post sales and cash
// payments, and started again.

#include "PostingCluster.h"

#include <QDateTime>

namespace vendrix {

namespace {

class FaultSurvivalServer : public TPostingClusterTest {};

// The commit times (ms since the epoch) of the postings a till reported.
QList<qint64> PostingTimes(const QString& AOutput)
{
    QList<qint64> times;
    for (const QString& line : AOutput.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        if (const QStringList parts = line.split(QLatin1Char(' ')); parts.size() == 3)
            times << parts[2].toLongLong();
    return times;
}

} // namespace

// While the server is away each till's postings fail with the server named; once
// it is back, both go on posting within 5 s, and neither ends before its time.
TEST_F(FaultSurvivalServer, TwoTillsGoOnWithinFiveSecondsOfTheServersReturn)
{
    if (!Postgres())
        GTEST_SKIP() << "the embedded database has no server to restart";
    TOwnCluster cluster;
    const QString connection = PostingDatabase(cluster, QStringLiteral("vendrix_tills"));
    ASSERT_FALSE(connection.isEmpty());
    const int seconds = 16;
    std::unique_ptr<QProcess> tills[] = {
        Start(QStringLiteral(POSTING_CHILD), {connection, QStringLiteral("till"), QString::number(seconds)}),
        Start(QStringLiteral(POSTING_CHILD), {connection, QStringLiteral("till"), QString::number(seconds)}),
    };
    for (auto& till : tills)
        ASSERT_TRUE(till->waitForReadyRead(30000)) << "a till never posted";
    QThread::msleep(500);
    ASSERT_TRUE(cluster.Stop());
    QThread::msleep(1500); // the tills meet no server
    ASSERT_TRUE(cluster.Resume());
    const qint64 back = QDateTime::currentMSecsSinceEpoch();

    for (auto& till : tills) {
        const TRun run = Finish(*till, {}, (seconds + 60) * 1000);
        EXPECT_EQ(run.ExitCode, 0) << "the till ended: " << run.Err.right(3000).toStdString();
        EXPECT_TRUE(run.Err.contains(QStringLiteral("127.0.0.1")))
            << "the server away is named: " << run.Err.left(2000).toStdString();
        const QList<qint64> times = PostingTimes(run.Out);
        qint64 first = 0;
        for (qint64 time : times)
            if (time >= back) {
                first = time;
                break;
            }
        ASSERT_GT(first, 0) << "the till never posted again: " << run.Err.right(2500).toStdString();
        EXPECT_LT(first - back, 5000) << "the till went on only " << first - back << " ms after the server's return";
        std::printf("[ figures ] server restart: a till posts again %lld ms after the server's return (%d postings)\n",
                    static_cast<long long>(first - back), int(times.size()));
    }
    RestartNexusForTests();
}

} // namespace vendrix
