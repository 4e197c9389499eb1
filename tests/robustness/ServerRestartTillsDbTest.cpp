// Ten tills, each a process with its own connections, post sales and cash
// payments, or make whole bills with their fiscal units, while the PostgreSQL
// server of the test's own cluster is stopped and started again ten times. The
// embedded database has no server to restart: on SQLite the case is skipped with
// that reason.

#include "PostingCluster.h"
#include "data/XState.h"
#include "data/sets/BaseQuery.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QHash>
#include <QSet>
#include <QTemporaryDir>

namespace vendrix {

namespace {

// What a till said: the postings or bills it reported committed, with their
// times; a line of AFields words, the number at ANumberAt, the time last.
struct TTillOutput {
    int Fields = 3;
    int NumberAt = 0;
    QString Out;
    QList<qint64> Numbers;
    QList<qint64> Times;
    void Take(const QString& ALine, bool ATime)
    {
        const QStringList parts = ALine.split(QLatin1Char(' '));
        if (parts.size() != Fields)
            return;
        Numbers << parts[NumberAt].toLongLong();
        if (ATime)
            Times << parts.last().toLongLong();
    }
    void Read(QProcess& AProcess)
    {
        Out += QString::fromUtf8(AProcess.readAllStandardOutput());
        while (true) {
            const qsizetype end = Out.indexOf(QLatin1Char('\n'));
            if (end < 0)
                break;
            Take(Out.left(end), true);
            Out.remove(0, end + 1);
        }
    }
    bool PostedSince(qint64 AMoment) const { return !Times.isEmpty() && Times.last() >= AMoment; }
};

// The end of what a till wrote on standard error, without the driver's notes on
// statements it could not free on a connection already gone.
QString TillSaid(QProcess& ATill)
{
    QStringList kept;
    for (const QString& line : QString::fromUtf8(ATill.readAllStandardError()).split(QLatin1Char('\n')))
        if (!line.trimmed().isEmpty() && !line.startsWith(QLatin1String("Unable to free statement"))
            && !line.contains(QLatin1String("no connection to the server")))
            kept << line;
    return kept.join(QLatin1Char('\n')).right(3000);
}

constexpr int kTills = 10;
constexpr int kRestarts = 10;

class ServerRestartTills : public TPostingClusterTest {
protected:
    // Stops and starts the cluster under the tills ten times: the tills meet no server
    // while it is away, and after each return every till reports again before the next
    // stop. Then waits for every till to end by itself, each with exit code 0, and
    // gives the numbers they reported.
    QSet<qint64> ThroughTenRestarts(TOwnCluster& ACluster, std::vector<std::unique_ptr<QProcess>>& ATills,
                                    std::vector<TTillOutput>& ASaid, int ASeconds)
    {
        const auto allPostedSince = [&](qint64 AMoment, int AWithinMs) {
            QDeadlineTimer deadline(AWithinMs);
            while (!deadline.hasExpired()) {
                bool all = true;
                for (int i = 0; i < kTills; ++i) {
                    ATills[i]->waitForReadyRead(10);
                    ASaid[i].Read(*ATills[i]);
                    all = all && ASaid[i].PostedSince(AMoment);
                }
                if (all)
                    return true;
            }
            return false;
        };
        QSet<qint64> reported;
        if (!allPostedSince(0, 60000)) {
            ADD_FAILURE() << "a till never reported";
            return reported;
        }
        for (int restart = 1; restart <= kRestarts; ++restart) {
            SCOPED_TRACE(restart);
            if (!ACluster.Stop()) {
                ADD_FAILURE() << "the server did not stop";
                return reported;
            }
            for (int i = 0; i < kTills; ++i)
                EXPECT_EQ(ATills[i]->state(), QProcess::Running) << "till " << i << " ended while the server was away";
            if (!ACluster.Resume()) {
                ADD_FAILURE() << "the server did not start again";
                return reported;
            }
            const qint64 back = QDateTime::currentMSecsSinceEpoch();
            if (!allPostedSince(back, 20000)) {
                for (int i = 0; i < kTills; ++i)
                    if (!ASaid[i].PostedSince(back))
                        ADD_FAILURE() << "till " << i << " did not go on after the server's return: "
                                      << TillSaid(*ATills[i]).toStdString();
                return reported;
            }
        }
        for (int i = 0; i < kTills; ++i) {
            const TRun run = Finish(*ATills[i], {}, (ASeconds + 60) * 1000);
            // What Finish read, after a line begun before it.
            for (const QString& line : (ASaid[i].Out + run.Out).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
                ASaid[i].Take(line, false);
            EXPECT_EQ(run.ExitCode, 0) << "till " << i << " ended: " << run.Err.right(3000).toStdString();
            for (qint64 number : ASaid[i].Numbers)
                reported << number;
        }
        return reported;
    }
};

// The first column of every row the query gives, counted.
QHash<qint64, int> Stored(const QString& ASQL)
{
    TDbState* state = TXState::Get(QStringLiteral("ServerRestartTills.Count"), nullptr, false);
    QHash<qint64, int> stored;
    {
        TBaseQuery query(state);
        query.SetCommand(ASQL);
        query.Open();
        for (query.First(); !query.Eof(); query.Next())
            ++stored[query.FieldValue(0).toLongLong()];
        query.Close();
    }
    TXState::Drop(state, false);
    return stored;
}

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
    constexpr int kSeconds = 50; // each till posts this long, longer than the restarts take
    std::vector<std::unique_ptr<QProcess>> tills;
    std::vector<TTillOutput> said(kTills);
    for (int i = 0; i < kTills; ++i)
        tills.push_back(
            Start(QStringLiteral(POSTING_CHILD), {connection, QStringLiteral("till"), QString::number(kSeconds)}));
    const QSet<qint64> reported = ThroughTenRestarts(cluster, tills, said, kSeconds);
    ASSERT_FALSE(HasFailure());
    // Every posting a till reported committed is in the database.
    const QHash<qint64, int> stored = Stored(QStringLiteral("SELECT GlobalTransactionNumber FROM Transactions"));
    EXPECT_GT(reported.size(), kTills * kRestarts);
    for (qint64 number : reported)
        EXPECT_TRUE(stored.contains(number)) << "posting " << number << " was reported but is lost";
    std::printf("[ figures ] %d tills through %d server restarts: %d postings\n", kTills, kRestarts,
                int(reported.size()));
    RestartNexusForTests();
}

// PostgreSQL only. The tills make whole bills: a sales folio, a beer sold and paid
// in cash, its bill registered by the till's fiscal unit. A server that shuts down
// or refuses the connection just after the unit registered a bill is logged, the
// bill stays as the till's recovery leaves it and the till goes on with its next
// folio. At the end every till ended by itself with exit code 0, and each bill a
// till reported is in the database once, valid, with one fiscal row and the only
// valid bill of its folio.
TEST_F(ServerRestartTills, TenTillsBillThroughTenRestartsOfTheirPostgreSQLServerAndLoseNoBill)
{
    if (!Postgres())
        GTEST_SKIP() << "PostgreSQL only: the embedded database has no server to restart";
    TOwnCluster cluster;
    const QString connection = PostingDatabase(cluster, QStringLiteral("vendrix_restart_bills"));
    ASSERT_FALSE(connection.isEmpty());
    const TRun setup = Finish(*Start(QStringLiteral(FISCAL_CHILD), {connection, QStringLiteral("setup")}));
    ASSERT_EQ(setup.ExitCode, 0) << setup.Err.toStdString();
    const QString box = setup.Out.trimmed().section(QLatin1Char(' '), 1, 1);
    ASSERT_FALSE(box.isEmpty()) << setup.Out.toStdString();
    QTemporaryDir units;
    ASSERT_TRUE(units.isValid());
    constexpr int kSeconds = 50; // each till bills this long, longer than the restarts take
    std::vector<std::unique_ptr<QProcess>> tills;
    std::vector<TTillOutput> said(kTills, TTillOutput{4, 2, {}, {}, {}});
    // Each till's folios lie apart from every other's: a till that ran into the
    // next one's would skip the folios that till billed and then bill beside it,
    // two tills on one folio, which is no till's work.
    constexpr int kFoliosOfATill = 1000000;
    for (int i = 0; i < kTills; ++i)
        tills.push_back(
            Start(QStringLiteral(FISCAL_CHILD), {connection, QStringLiteral("till"), QString::number(kSeconds),
                                                 units.filePath(QStringLiteral("unit-%1.journal").arg(i)), box,
                                                 QString::number(kFoliosOfATill * (i + 1))}));
    const QSet<qint64> reported = ThroughTenRestarts(cluster, tills, said, kSeconds);
    ASSERT_FALSE(HasFailure());

    // Per bill: once in the database, valid, one fiscal row; per folio one valid bill.
    const QHash<qint64, int> valid = Stored(QStringLiteral("SELECT PkInvoice FROM Invoice WHERE CancelDate IS NULL"));
    const QHash<qint64, int> fiscal = Stored(QStringLiteral("SELECT FkInvoice FROM ReceiptFiscal"));
    const QHash<qint64, int> billsOfFolio = Stored(QStringLiteral(
        "SELECT T.FolioNumber FROM Invoice I INNER JOIN InvoiceTransactionXTab X ON X.FkInvoice = I.PkInvoice"
        " INNER JOIN Transactions T ON T.TransactionNumber = X.FkTransaction WHERE I.CancelDate IS NULL"
        " GROUP BY I.PkInvoice, T.FolioNumber"));
    EXPECT_GT(reported.size(), kTills * kRestarts);
    for (qint64 bill : reported) {
        EXPECT_EQ(valid.value(bill), 1) << "bill " << bill << " was reported but is not there as a valid bill";
        EXPECT_EQ(fiscal.value(bill), 1) << "bill " << bill << " has not one fiscal row";
    }
    for (auto it = billsOfFolio.cbegin(); it != billsOfFolio.cend(); ++it)
        EXPECT_EQ(it.value(), 1) << "folio " << it.key() << " has " << it.value() << " valid bills";
    std::printf("[ figures ] %d tills through %d server restarts: %d bills\n", kTills, kRestarts, int(reported.size()));
    RestartNexusForTests();
}

} // namespace vendrix
