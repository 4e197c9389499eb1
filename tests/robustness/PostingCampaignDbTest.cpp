// Postings through the charge facade by a till killed with SIGKILL at random
// instants: every posting stored balances in each of its folios, and every posting
// the till reported as done is stored.

#include "ProgramFixture.h"

#include "core/Currency.h"

#include <QMap>
#include <QPair>

namespace vendrix {

namespace {

// Runs posting tills one after another on a single database, kills each that is still running and
// gathers the number pairs it printed. After the last one, a single read of the Transactions table
// settles both questions: every pair must sum to zero, and each gathered pair must be among the
// stored ones. Later tills post on top of what earlier kills left behind.
class ChargeFacadeCampaign : public Campaign {};

} // namespace

TEST_F(ChargeFacadeCampaign, PostingsKilledAtAnyInstantBalanceAndEveryReportedOneIsStored)
{
    const QString database = NewDatabase(QStringLiteral("postings"));
    WriteSettings(database);
    ASSERT_EQ(Vendrix().ExitCode, 0);
    {
        auto setup = Start(QStringLiteral(POSTING_CHILD), {ConnectionString(database), QStringLiteral("setup")});
        const TRun run = Finish(*setup);
        ASSERT_EQ(run.ExitCode, 0) << run.Err.toStdString();
    }
    const int trials = Trials(4);
    QSet<QPair<int, int>> reported;
    int kills = 0;
    for (int trial = 0; trial < trials; ++trial) {
        auto child = Start(QStringLiteral(POSTING_CHILD), {ConnectionString(database), QStringLiteral("post")});
        // Killed while posting: after its first posting, at a random instant.
        child->waitForReadyRead(60000);
        QThread::msleep(QRandomGenerator::global()->bounded(400));
        // processId() is 0 once a child has ended, and kill() on 0 signals the caller's whole
        // process group, so only a running child is signalled.
        if (child->state() == QProcess::Running) {
            ::kill(pid_t(child->processId()), SIGKILL);
            ++kills;
        }
        child->waitForFinished();
        // Death by a signal counts as CrashExit, so a till that ended by itself, even with code 0,
        // fails here.
        EXPECT_EQ(child->exitStatus(), QProcess::CrashExit) << child->readAllStandardError().toStdString();
        for (const QByteArray& line : child->readAllStandardOutput().split('\n')) {
            const QList<QByteArray> parts = line.split(' ');
            // "17 2" gives two parts, posting 17 and folio 2; the empty piece after the final line
            // break gives one and is dropped.
            if (parts.size() == 2)
                reported.insert({parts[0].toInt(), parts[1].toInt()});
        }
    }
    EXPECT_FALSE(reported.isEmpty()) << "the till posted nothing";

    // Per posting and folio: debit less credit, and how many lines.
    QMap<QPair<int, int>, TCurrency> balance;
    {
        QSqlDatabase check = Open(database);
        QSqlQuery q(check);
        ASSERT_TRUE(q.exec(QStringLiteral("SELECT GlobalTransactionNumber, FolioNumber, Debit, PriceOverwrite FROM"
                                          " Transactions")))
            << q.lastError().text().toStdString();
        while (q.next()) {
            const TCurrency amount = TCurrency::VarToCurrencyDef(q.value(3), {});
            // A new pair starts at zero; a debit of 50 and a credit of 50 bring it back there.
            balance[{q.value(0).toInt(), q.value(1).toInt()}] += q.value(2).toInt() ? amount : -amount;
        }
        check.close();
    }
    int unbalanced = 0, missing = 0;
    for (auto it = balance.cbegin(); it != balance.cend(); ++it)
        if (it.value() != TCurrency()) {
            ++unbalanced;
            ADD_FAILURE() << "posting " << it.key().first << " in folio " << it.key().second << " is off by "
                          << it.value().ToString().toStdString();
        }
    // Only this direction is checked: a kill can fall between commit and report, so a stored but
    // unreported posting is no failure.
    for (const auto& posting : reported)
        if (!balance.contains(posting)) {
            ++missing;
            ADD_FAILURE() << "reported posting " << posting.first << " in folio " << posting.second << " is gone";
        }
    std::printf("[ figures ] facade postings: %d trials, %d kills, %d reported, %d stored, %d unbalanced, %d missing\n",
                trials, kills, int(reported.size()), int(balance.size()), unbalanced, missing);
}

} // namespace vendrix
