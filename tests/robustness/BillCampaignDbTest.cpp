// A till billing a paid folio through the folio controller, the receipt output and
// its fiscal unit, killed with SIGKILL at random instants of the bill's making, its
// receipt writing and its send to the unit: after the next start and the folio's
// next bill, each folio has one valid bill with its payment and its fiscal row, the
// unit registered the sale once, and a bill a kill interrupted is either cancelled
// without a fiscal row or not there.

#include "ProgramFixture.h"
#include "BillingTill.h"

#include <QRegularExpression>

namespace vendrix {

namespace {

class BillCampaign : public TBillingTillTest {};

} // namespace

TEST_F(BillCampaign, ABillKilledAtAnyInstantIsWholeOrNotThereAndTheSaleRegisteredOnce)
{
    Fiscal();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const int trials = Trials(12);
    // How long an unkilled till takes to start and then to bill, measured by the first trial.
    qint64 starting = 0, billing = 0;
    int kills = 0, beforeBill = 0, cancelledPending = 0, whole = 0, cashIdGaps = 0;
    for (int trial = 0; trial <= trials; ++trial) {
        SCOPED_TRACE("trial " + std::to_string(trial));
        const int folio = 300 + trial;
        const int lines = PaidSalesFolio(folio);
        const QString journal = folder.filePath(QStringLiteral("unit-%1.journal").arg(folio));

        QProcess till;
        QElapsedTimer clock;
        clock.start();
        StartTill(till, folio, journal);
        ASSERT_TRUE(till.waitForStarted(10000));
        if (trial > 0) {
            // Every other kill falls anywhere from the till's start to its end, the
            // others within the bill's making, receipt writing and send alone.
            const bool inBill = trial % 2 == 0;
            if (inBill) {
                clock.restart();
                while (!till.canReadLine() && till.state() == QProcess::Running && clock.elapsed() < 30000)
                    till.waitForReadyRead(20);
            }
            const qint64 window = inBill ? billing : starting + billing;
            QThread::msleep(QRandomGenerator::global()->bounded(int(qMax<qint64>(window, 20)) + 1));
            if (till.state() == QProcess::Running) {
                ::kill(pid_t(till.processId()), SIGKILL);
                ++kills;
            }
        } else {
            while (!till.canReadLine() && till.state() == QProcess::Running && clock.elapsed() < 30000)
                till.waitForReadyRead(20);
            starting = clock.restart();
        }
        ASSERT_TRUE(till.waitForFinished(60000));
        if (trial == 0) {
            billing = clock.elapsed();
            ASSERT_EQ(till.exitStatus(), QProcess::NormalExit) << till.readAllStandardError().toStdString();
            EXPECT_TRUE(till.readAllStandardOutput().contains("billed 1")) << "an unkilled till bills";
        }

        // What the kill left, before anything finishes it.
        const QString left = Bills();
        if (left.isEmpty())
            ++beforeBill;
        else if (left.contains(QLatin1String("valid")))
            ++whole;
        else
            ++cancelledPending;
        for (const QString& row : left.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            if (row.contains(QLatin1String("valid"))) {
                EXPECT_EQ(row.section(QLatin1Char(' '), 2, 2).toInt(), lines)
                    << "a valid bill holds every line of its folio: " << row.toStdString();
            } else {
                EXPECT_FALSE(row.contains(QLatin1String("fiscal"))) << "a cancelled bill has no fiscal row";
            }
        }

        // The next start: the unit outlives the till, the login finishes the send
        // the till left, and a folio still open is billed again.
        Unit = InstallFakeFiscalUnit();
        Unit->JournalFile = journal;
        Output.RegisterForLogin();
        if (!Bills().contains(QLatin1String("valid"))) {
            BillAgain(folio);
        }

        const QStringList registrations = FakeUnitJournal(journal);
        EXPECT_EQ(registrations.size(), 1) << registrations.join(QLatin1Char('|')).toStdString();
        const QStringList rows = Bills().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        const QRegularExpression valid(QStringLiteral("^5\\d\\d valid %1 fiscal (\\d+)$").arg(lines));
        EXPECT_EQ(rows.filter(valid).size(), 1) << Bills().toStdString();
        for (const QString& row : rows)
            if (valid.match(row).hasMatch() && valid.match(row).captured(1) != QLatin1String("41"))
                ++cashIdGaps;
        for (const QString& row : rows) {
            if (!valid.match(row).hasMatch()) {
                EXPECT_TRUE(row.contains(QLatin1String("cancelled")) && !row.contains(QLatin1String("fiscal")))
                    << row.toStdString();
            }
        }
        QSqlQuery fiscal = db.Exec("SELECT ExternalNumber FROM ReceiptFiscal");
        ASSERT_TRUE(fiscal.next());
        if (!registrations.isEmpty()) {
            EXPECT_EQ(fiscal.value(0).toString(), registrations.first().section(QLatin1Char(' '), -1))
                << "the fiscal row holds the unit's answer";
        }
        EXPECT_FALSE(fiscal.next()) << "one fiscal row";
        EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ReceiptFiscalPending"), 0);
        EXPECT_EQ(Balance(folio), TCurrency()) << "the payment belongs to the bill";
        EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE FolioNumber = %1").arg(folio)), lines)
            << "the payment is neither reversed nor doubled";

        ForgetFiscalBills();
    }
    std::printf("[ figures ] bill kills: %d trials, %d kills, an unkilled till starts in %lld ms and bills in %lld ms; "
                "left no bill %d, a"
                " cancelled bill with its send on record %d, a valid bill %d; cash ids skipped %d\n",
                trials, kills, static_cast<long long>(starting), static_cast<long long>(billing), beforeBill,
                cancelledPending, whole, cashIdGaps);
}

} // namespace vendrix
