// Error reports stored in the error-log table and its queries, on the engine under
// test.

#include "DiagnosticsFixture.h"

#include "diagnostics/ErrorLogStore.h"

#include <QSqlQuery>
#include <thread>

namespace vendrix {

namespace {

// Checks both ways into the error-log table. Reports raised through TMadExceptDebugHandler reach
// it by way of the store that SetUp installs, while AddRow writes rows of a given date and state
// straight through TErrorLogFX. The results are read with plain SQL or through the selections of
// TErrorLogFX, which Numbers() walks. Units of work are ended before the rows are counted, since
// the counts are read outside them.
class ErrorLog : public TDiagnosticsTest {
protected:
    // The base class goes first: it creates the tables and clears the handler, and the store is
    // installed on top of that.
    void SetUp() override
    {
        TDiagnosticsTest::SetUp();
        TErrorLogStore::Install();
    }
    // Works in two steps, as Add takes no state. The inner block commits and ends the unit of work
    // before the UPDATE, which runs outside it and on SQLite needs the writer to be free.
    qint64 AddRow(const QDateTime& ADate, int AState, const QString& ANote = QStringLiteral("n"))
    {
        qint64 number = 0;
        {
            TXStateGuard work(QStringLiteral("ErrorLog.Seed"));
            number = TErrorLogFX::Add(work.State(), ADate, ANote, QByteArray(), "m");
            work.Commit();
        }
        db.Exec(QStringLiteral("UPDATE ErrorLog SET State = %1 WHERE ErrorLogNumber = %2").arg(AState).arg(number));
        return number;
    }
    // Expects a selection to have been made on AFx. It returns the numbers in the order of the
    // query and closes it again, so that the same object can take the next selection.
    QList<int> Numbers(TErrorLogFX& AFx)
    {
        QList<int> numbers;
        AFx.Open();
        for (AFx.First(); !AFx.Eof(); AFx.Next())
            numbers << AFx.ErrorLogNumber();
        AFx.Close();
        return numbers;
    }
};

} // namespace

TEST_F(ErrorLog, AReportIsStoredAsOnePendingRowOfTheBusinessDate)
{
    TMadExceptDebugHandler::SetScreenShotTaker([](TScreenShotType) { return QByteArray("\xff\xd8 jpeg", 7); });
    Exception e(QStringLiteral("Drawer not closed"));
    TMadExceptDebugHandler::InvokeSilently(&e);
    // A null exception still gives a report. This call stores no screenshot, although the taker
    // set above is still in place.
    TMadExceptDebugHandler::InvokeSilentlyNS(nullptr);

    QSqlQuery q = db.Exec("SELECT Date, State, Note, ScreenDump, LogFile FROM ErrorLog ORDER BY ErrorLogNumber");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toDateTime().date(), kToday) << "the hotel's business date, not the computer's";
    EXPECT_EQ(q.value(1).toInt(), int(eltPending));
    EXPECT_TRUE(q.value(2).toString().contains(QStringLiteral("  2.6 Message       : Drawer not closed\r\n")));
    EXPECT_EQ(q.value(3).toByteArray(), QByteArray("\xff\xd8 jpeg", 7));
    // The log file column holds the message of the exception alone, while the note holds the full
    // report.
    EXPECT_EQ(q.value(4).toByteArray(), QByteArray("Drawer not closed"));
    ASSERT_TRUE(q.next());
    EXPECT_TRUE(q.value(3).isNull()) << "no screenshot leaves the column empty";
    EXPECT_FALSE(q.next());
}

// Three equal errors make one row. The pauses of 2 ms put the reports at different times, so a
// time that differs must not make them count as different errors.
TEST_F(ErrorLog, TheSameErrorTwiceIsStoredOnce)
{
    for (int i = 0; i < 3; ++i) {
        TMadExceptDebugHandler::InvokeSilently(std::runtime_error("Printer offline"));
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ErrorLog"), 1);
}

TEST_F(ErrorLog, AReportOutlivesTheRollBackOfTheCodeThatFailed)
{
    // On SQLite the failing unit of work holds the only writer: the report waits
    // for its roll-back and is stored then.
    {
        TXStateGuard work(QStringLiteral("ErrorLog.Failing"));
        // Writes something first, so that the unit of work really holds the writer and has a row
        // that the roll-back must remove.
        TLogOrvantaFX::Log(work.State(), QDateTime::currentDateTime(), 1, QStringLiteral("half done"));
        TMadExceptDebugHandler::InvokeSilently(std::runtime_error("posting failed"));
        work.Rollback();
    }
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM LogOrvanta"), 0);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ErrorLog"), 1);
}

TEST_F(ErrorLog, AReportThatCannotBeStoredIsLostQuietly)
{
    // With the table gone, storing is bound to fail. Neither the handler nor a direct SaveToDb may
    // pass that on, as reporting an error must not raise another.
    db.Exec("DROP TABLE ErrorLog");
    EXPECT_NO_THROW(TMadExceptDebugHandler::InvokeSilently(std::runtime_error("nowhere to go")));
    EXPECT_NO_THROW(TMadExceptDebugHandler::SaveToDb(QStringLiteral("again")));
}

TEST_F(ErrorLog, SelectionsByStateAndTheCountOfPendingReports)
{
    // The rows are added out of date order: pendingLate falls on 4 May, sent on 2 May,
    // pendingEarly on 3 May at 10:00 and pendingMiddle, 60 hours after the start, on 3 May at
    // 22:00. Sorting by number would therefore give another result than sorting by date.
    const QDateTime t0(QDate(2024, 5, 1), QTime(10, 0));
    const qint64 none = AddRow(t0, eltNone);
    const qint64 pendingLate = AddRow(t0.addDays(3), eltPending);
    const qint64 sent = AddRow(t0.addDays(1), eltSendt);
    const qint64 pendingEarly = AddRow(t0.addDays(2), eltPending);
    const qint64 pendingMiddle = AddRow(t0.addSecs(60 * 60 * 60), eltPending);

    TErrorLogFX fx;
    fx.SelectErrorLogs({eltPending, eltSendt});
    QList<int> numbers = Numbers(fx);
    // This selection is compared without regard to its order, so the numbers are sorted first.
    std::sort(numbers.begin(), numbers.end());
    EXPECT_EQ(numbers, QList<int>({int(pendingLate), int(sent), int(pendingEarly), int(pendingMiddle)}));
    fx.SelectErrorLogs({eltNone});
    EXPECT_EQ(Numbers(fx), QList<int>({int(none)}));
    // An empty set of states is refused; it means neither all rows nor none.
    EXPECT_THROW(fx.SelectErrorLogs({}), EOrvantaException);

    // Two of the three pending rows are asked for, and the latest one is left out.
    fx.SelectNotMailedErrorLogs(2);
    EXPECT_EQ(Numbers(fx), QList<int>({int(pendingEarly), int(pendingMiddle)})) << "the oldest first";
    // Zero means no limit.
    fx.SelectNotMailedErrorLogs(0);
    EXPECT_EQ(Numbers(fx).size(), 3);
    EXPECT_EQ(fx.GetNotMailedErrorLogCount(), 3);
    // Both rows of 3 May count, the one at 10:00 and the one at 22:00.
    EXPECT_EQ(fx.GetErrorLogCount(QDate(2024, 5, 3)), 2) << "a whole day";
    // An invalid date drops the condition on the day and counts all five rows, whatever their
    // state.
    EXPECT_EQ(fx.GetErrorLogCount(QDate()), 5);
}

TEST_F(ErrorLog, DeleteCsvTakesOnlyNumbers)
{
    const QDateTime t0(QDate(2024, 5, 1), QTime(10, 0));
    QList<qint64> numbers;
    for (int i = 0; i < 4; ++i)
        numbers << AddRow(t0, eltPending);
    TXStateGuard work(QStringLiteral("ErrorLog.Delete"));
    TErrorLogFX fx(work.State());
    // An empty list deletes nothing, and neither does one without a number in it.
    fx.DeleteCsv(QString());
    fx.DeleteCsv(QStringLiteral("x, ;"));
    // The list is split at commas and a part counts if it is a number once trimmed. The first and
    // third numbers are deleted; "x" is skipped, and so is the whole part in which text follows
    // the second number. Rows 1 and 3 of the list remain.
    fx.DeleteCsv(QStringLiteral("%1, x ,%2;DROP TABLE ErrorLog, %3 ").arg(numbers[0]).arg(numbers[1]).arg(numbers[2]));
    work.Commit();
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ErrorLog"), 2);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM ErrorLog WHERE ErrorLogNumber IN (%1, %2)")
                         .arg(numbers[1])
                         .arg(numbers[3])),
              2);
}

} // namespace vendrix
