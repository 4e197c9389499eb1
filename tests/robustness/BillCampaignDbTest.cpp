// A till billing a paid folio through the folio controller, the receipt output and
// its fiscal unit, and on a second road checking the billed folio out, killed with
// SIGKILL at random instants of the bill's making, its receipt writing, its send to
// the unit and the check-out: after the next start and the folio's next bill (and
// check-out), each folio has one valid bill with its payment and its fiscal row,
// the unit registered the sale once, a bill a kill interrupted is either cancelled
// without a fiscal row or not there, and a folio is closed only with its bill.

#include "ProgramFixture.h"
#include "BillingTill.h"

#include <QRegularExpression>

namespace vendrix {

namespace {

class BillCampaign : public TBillingTillTest {};

} // namespace

TEST_F(BillCampaign, ABillOrACheckoutKilledAtAnyInstantIsWholeOrNotThereAndTheSaleRegisteredOnce)
{
    struct Road {
        const char* Name;
        bool Checkout; // the till checks the billed folio out too
    };
    const Road roads[] = {{"a bill", false}, {"a bill and the folio's check-out", true}};
    Fiscal();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const int trials = Trials(10);
    int folio = 300;
    for (const Road& road : roads) {
        SCOPED_TRACE(road.Name);
        // How long an unkilled till takes to start and then to bill, measured by the first trial.
        qint64 starting = 0, billing = 0;
        int kills = 0, beforeBill = 0, cancelledPending = 0, whole = 0, closed = 0, cashIdGaps = 0;
        for (int trial = 0; trial <= trials; ++trial) {
            SCOPED_TRACE("trial " + std::to_string(trial));
            ++folio;
            const int lines = PaidSalesFolio(folio);
            const QString journal = folder.filePath(QStringLiteral("unit-%1.journal").arg(folio));

            QProcess till;
            QElapsedTimer clock;
            clock.start();
            StartTill(till, folio, journal, QString(), road.Checkout);
            ASSERT_TRUE(till.waitForStarted(10000));
            if (trial > 0) {
                // Every other kill falls anywhere from the till's start to its end, the
                // others within the bill's making, receipt writing, send and check-out alone.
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
                const QByteArray said = till.readAllStandardOutput();
                EXPECT_TRUE(said.contains("billed 1")) << "an unkilled till bills";
                if (road.Checkout) {
                    EXPECT_TRUE(said.contains("closed 1")) << "and checks the folio out: " << said.toStdString()
                                                           << till.readAllStandardError().toStdString();
                }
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
                    EXPECT_TRUE(row.contains(QLatin1String("fiscal"))) << "a valid bill has its fiscal row";
                } else {
                    EXPECT_FALSE(row.contains(QLatin1String("fiscal"))) << "a cancelled bill has no fiscal row";
                }
            }
            if (!Open(folio)) {
                ++closed;
                EXPECT_TRUE(left.contains(QLatin1String("valid"))) << "a folio is closed only with its valid bill";
            }

            // The next start: the unit outlives the till, the login finishes the send
            // the till left, a folio still open is billed again and, on the check-out's
            // road, checked out.
            Unit = InstallFakeFiscalUnit();
            Unit->JournalFile = journal;
            Output.RegisterForLogin();
            if (!Bills().contains(QLatin1String("valid")))
                BillAgain(folio);
            if (road.Checkout && Open(folio))
                CheckOut(folio);

            const QStringList registrations = FakeUnitJournal(journal);
            EXPECT_EQ(registrations.size(), 1) << registrations.join(QLatin1Char('|')).toStdString();
            const QStringList rows = Bills().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            const QRegularExpression valid(QStringLiteral("^5\\d\\d valid %1 fiscal (\\d+)$").arg(lines));
            EXPECT_EQ(rows.filter(valid).size(), 1) << Bills().toStdString();
            for (const QString& row : rows) {
                const QRegularExpressionMatch match = valid.match(row);
                if (match.hasMatch()) {
                    cashIdGaps += match.captured(1) != QLatin1String("41");
                } else {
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
            EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE FolioNumber = %1").arg(folio)),
                      lines)
                << "the payment is neither reversed nor doubled";
            if (road.Checkout) {
                EXPECT_FALSE(Open(folio)) << "the folio is checked out";
            }

            ForgetFiscalBills();
        }
        std::printf("[ figures ] %s killed: %d trials, %d kills, an unkilled till starts in %lld ms and bills in %lld"
                    " ms; left no bill %d, a cancelled bill with its send on record %d, a valid bill %d, a closed"
                    " folio %d; cash ids skipped %d\n",
                    road.Name, trials, kills, static_cast<long long>(starting), static_cast<long long>(billing),
                    beforeBill, cancelledPending, whole, closed, cashIdGaps);
    }
}

} // namespace vendrix
