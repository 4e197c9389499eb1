// Ten tills, each a process with its own connections, post sales and cash
// payments while the PostgreSQL server of the test's own cluster is stopped and
// started again ten times. The embedded database has no server to restart: on
// SQLite the case is skipped with that reason.

#include "PostingCluster.h"
#include "data/XState.h"
#include "data/sets/BaseQuery.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QSet>

namespace vendrix {

namespace {

class ServerRestartTills : public TPostingClusterTest {};

// What a till said: the postings it reported committed, with their times.
struct TTillOutput {
    QString Out;
    QList<qint64> Numbers;
    QList<qint64> Times;
    void Read(QProcess& AProcess)
    {
        Out += QString::fromUtf8(AProcess.readAllStandardOutput());
        while (true) {
            const qsizetype end = Out.indexOf(QLatin1Char('\n'));
            if (end < 0)
                break;
            const QStringList parts = Out.left(end).split(QLatin1Char(' '));
            Out.remove(0, end + 1);
            if (parts.size() == 3) {
                Numbers << parts[0].toLongLong();
                Times << parts[2].toLongLong();
            }
        }
    }
    bool PostedSince(qint64 AMoment) const { return !Times.isEmpty() && Times.last() >= AMoment; }
};

} // namespace

// PostgreSQL only. After each return of the server every till posts again before
// the next stop; at the end every till ended by itself with exit code 0, and each
// posting a till reported committed is in the database.
TEST_F(ServerRestartTills, TenTillsGoOnThroughTenRestartsOfTheirPostgreSQLServerAndLoseNoPosting)
{
    if (!Postgres())
        GTEST_SKIP() << "PostgreSQL only: the embedded database has no server to restart";
    TOwnCluster cluster;
    const QString connection = PostingDatabase(cluster, QStringLiteral("vendrix_restarts"));
    ASSERT_FALSE(connection.isEmpty());
    constexpr int kTills = 10;
    constexpr int kRestarts = 10;
    constexpr int kSeconds = 50; // each till posts this long, longer than the restarts take
    std::vector<std::unique_ptr<QProcess>> tills;
    std::vector<TTillOutput> said(kTills);
    for (int i = 0; i < kTills; ++i)
        tills.push_back(
            Start(QStringLiteral(POSTING_CHILD), {connection, QStringLiteral("till"), QString::number(kSeconds)}));
    const auto allPostedSince = [&](qint64 AMoment, int AWithinMs) {
        QDeadlineTimer deadline(AWithinMs);
        while (!deadline.hasExpired()) {
            bool all = true;
            for (int i = 0; i < kTills; ++i) {
                tills[i]->waitForReadyRead(10);
                said[i].Read(*tills[i]);
                all = all && said[i].PostedSince(AMoment);
            }
            if (all)
                return true;
        }
        return false;
    };
    ASSERT_TRUE(allPostedSince(0, 60000)) << "a till never posted";

    for (int restart = 1; restart <= kRestarts; ++restart) {
        SCOPED_TRACE(restart);
        ASSERT_TRUE(cluster.Stop());
        // The tills meet no server while their postings wait for it to answer.
        for (int i = 0; i < kTills; ++i)
            ASSERT_EQ(tills[i]->state(), QProcess::Running) << "till " << i << " ended while the server was away";
        ASSERT_TRUE(cluster.Resume());
        const qint64 back = QDateTime::currentMSecsSinceEpoch();
        ASSERT_TRUE(allPostedSince(back, 20000)) << "a till did not go on after the server's return";
    }

    QSet<qint64> reported;
    for (int i = 0; i < kTills; ++i) {
        const TRun run = Finish(*tills[i], {}, (kSeconds + 60) * 1000);
        // What Finish read, after a line begun before it.
        for (const QString& line : (said[i].Out + run.Out).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            if (const QStringList parts = line.split(QLatin1Char(' ')); parts.size() == 3)
                said[i].Numbers << parts[0].toLongLong();
        EXPECT_EQ(run.ExitCode, 0) << "till " << i << " ended: " << run.Err.right(3000).toStdString();
        for (qint64 number : said[i].Numbers)
            reported << number;
    }
    // Every posting a till reported committed is in the database.
    TDbState* state = TXState::Get(QStringLiteral("ServerRestartTills.Count"), nullptr, false);
    QSet<qint64> stored;
    {
        TBaseQuery query(state);
        query.SetCommand(QStringLiteral("SELECT GlobalTransactionNumber FROM Transactions"));
        query.Open();
        for (query.First(); !query.Eof(); query.Next())
            stored << query.FieldValue(0).toLongLong();
        query.Close();
    }
    TXState::Drop(state, false);
    EXPECT_GT(reported.size(), kTills * kRestarts);
    for (qint64 number : reported)
        EXPECT_TRUE(stored.contains(number)) << "posting " << number << " was reported but is lost";
    std::printf("[ figures ] %d tills through %d server restarts: %d postings\n", kTills, kRestarts,
                int(reported.size()));
    RestartNexusForTests();
}

} // namespace vendrix
