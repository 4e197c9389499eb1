// A channel hotel killed with SIGKILL at random instants while its outbox sender
// delivers to vendrix-channelsim: after a restart, which starts the sender as the
// program's start does, every message the hotel committed reaches the channel and
// is applied there exactly once, by its echo token, and none is left pending.

#include "ChannelSimulator.h"
#include "ProgramFixture.h"

#include <QMap>

namespace vendrix {

namespace {

class OutboxKillCampaign : public Campaign {};

} // namespace

TEST_F(OutboxKillCampaign, ASenderKilledMidSendDeliversEveryMessageOnceAfterARestart)
{
    TChannelSimulator sim(QStringLiteral("http://vendrix-chain.net/channel"));
    const QString database = NewDatabase(QStringLiteral("outbox"));
    WriteSettings(database);
    ASSERT_EQ(Vendrix().ExitCode, 0);
    {
        auto setup = Start(QStringLiteral(OUTBOX_CHILD),
                           {ConnectionString(database), QStringLiteral("setup"), sim.BaseAddress()});
        const TRun run = Finish(*setup);
        ASSERT_EQ(run.ExitCode, 0) << run.Err.toStdString();
    }
    const int trials = Trials(3);
    int kills = 0;
    for (int trial = 0; trial < trials; ++trial) {
        auto child = Start(QStringLiteral(OUTBOX_CHILD),
                           {ConnectionString(database), QStringLiteral("send"), sim.CaFile(), QStringLiteral("40")});
        // Killed while its sender delivers: after its first commit, at a random instant.
        child->waitForReadyRead(60000);
        QThread::msleep(QRandomGenerator::global()->bounded(300));
        ASSERT_EQ(child->state(), QProcess::Running) << child->readAllStandardError().toStdString();
        ::kill(pid_t(child->processId()), SIGKILL);
        ++kills;
        child->waitForFinished();
    }
    {
        auto drain = Start(QStringLiteral(OUTBOX_CHILD),
                           {ConnectionString(database), QStringLiteral("drain"), sim.CaFile()});
        const TRun run = Finish(*drain);
        QString errors;
        if (run.ExitCode != 0) {
            QSqlDatabase check = Open(database);
            QSqlQuery q(check);
            q.exec(QStringLiteral("SELECT State, Tries, LastError FROM OTAPostSendState"));
            while (q.next())
                errors += QStringLiteral("%1 %2 %3\n")
                              .arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString());
            check.close();
        }
        ASSERT_EQ(run.ExitCode, 0) << run.Err.toStdString() << errors.toStdString();
    }

    QStringList committed;
    int unsent = 0;
    {
        QSqlDatabase check = Open(database);
        QSqlQuery q(check);
        ASSERT_TRUE(q.exec(QStringLiteral("SELECT m.EchoToken, s.State FROM OTAPostMain m INNER JOIN"
                                          " OTAPostSendState s ON s.FK_OTAPostMainId = m.Id ORDER BY m.Id")))
            << q.lastError().text().toStdString();
        while (q.next()) {
            committed << q.value(0).toString();
            if (q.value(1).toInt() != 1)
                ++unsent;
        }
        check.close();
    }
    QMap<QString, int> applied;
    int calls = 0;
    for (const TChannelSimulator::TRequest& r : sim.Journal()) {
        ++calls;
        if (r.Applied)
            ++applied[r.EchoToken];
    }
    EXPECT_FALSE(committed.isEmpty()) << "the hotel committed no message";
    EXPECT_EQ(unsent, 0);
    for (const QString& token : committed)
        EXPECT_EQ(applied.value(token), 1) << "message " << token.toStdString();
    EXPECT_EQ(applied.size(), committed.size()) << "the channel applied a message the hotel did not commit";
    std::printf("[ figures ] outbox: %d trials, %d kills, %d committed, %d calls\n", trials, kills,
                int(committed.size()), calls);
}

} // namespace vendrix
