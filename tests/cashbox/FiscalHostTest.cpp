// The unit maker's library in the helper process: it answers there as it does in
// the till, and a library that crashes, hangs or answers garbage ends only the
// helper; the call is a refusal with its message, and the next call gets a new one.

#include "MisbehavingFcuLibraries.h"
#include "cashbox/fiscal/FcuHostLibrary.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>

namespace vendrix {

namespace {

TFCUBillData Bill(const char* ANumber)
{
    TFCUBillData bill{};
    bill.BillNo.Assign(QLatin1String(ANumber));
    TFCUBillData::SetMoney(bill.TotalSalesAmount, TCurrency::FromInt(100));
    return bill;
}

bool Runs(pid_t APid)
{
    return APid > 0 && ::kill(APid, 0) == 0;
}

} // namespace

TEST(FiscalHost, TheLibraryAnswersFromTheHelperAsItDoesInTheTill)
{
    TFcuHostLibrary library(QStringLiteral(FCU_TEST_LIBRARY), QStringLiteral(FCU_HOST));
    QString error;
    ASSERT_TRUE(library.Load(error)) << error.toStdString();
    const pid_t helper = library.HostProcess();
    EXPECT_TRUE(Runs(helper));
    EXPECT_NE(helper, ::getpid());

    TFCUResponse answer;
    EXPECT_TRUE(library.IsFiscalControlUnitReady(answer, "tcp://fcu:9100", "5566778899", "5566778899000101"));
    EXPECT_EQ(answer.ErrorText.Text(), QStringLiteral("tcp://fcu:9100|5566778899|5566778899000101"));
    EXPECT_EQ(answer.DeviceManuFactureID.Text(), QStringLiteral("TESTLIB-1"));
    EXPECT_FALSE(library.IsFiscalControlUnitReady(answer, "offline", "5566778899", "5566778899000101"));
    EXPECT_EQ(answer.RetryOption, CallSupport);
    EXPECT_FALSE(library.LastCallUnanswered()) << "a refusal of the library is its answer";

    TFCUBillData bill = Bill("4711");
    bill.BillType = CARBONCOPY;
    EXPECT_TRUE(library.RegisterBillWithFCU(answer, "tcp://fcu:9100", bill));
    EXPECT_EQ(answer.ControlCode.Text(), QStringLiteral("K4711-1"));
    bill.TotalSalesAmount = 0;
    EXPECT_FALSE(library.RegisterBillWithFCU(answer, "tcp://fcu:9100", bill));
    EXPECT_EQ(answer.RetryOption, FixAndRetry);
    EXPECT_EQ(answer.ErrorText.Text(), QStringLiteral("no sales on tcp://fcu:9100"));
    EXPECT_EQ(library.HostProcess(), helper) << "one helper for all calls";
}

TEST(FiscalHost, ALibraryTheTillMayNotLoadIsRefusedBeforeAnyHelperStarts)
{
    QString error;
    TFcuHostLibrary relative(QStringLiteral("libfcu.so"), QStringLiteral(FCU_HOST));
    EXPECT_FALSE(relative.Load(error));
    EXPECT_TRUE(error.contains(QStringLiteral("is refused"))) << error.toStdString();
    EXPECT_EQ(relative.HostProcess(), 0);

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString open = folder.filePath(QStringLiteral("libfcu.so"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(FCU_TEST_LIBRARY), open));
    ASSERT_TRUE(QFile::setPermissions(open, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                                | QFileDevice::WriteOther));
    TFcuHostLibrary writable(open, QStringLiteral(FCU_HOST));
    error.clear();
    EXPECT_FALSE(writable.Load(error));
    EXPECT_TRUE(error.contains(QStringLiteral("may be changed by other users"))) << error.toStdString();
    EXPECT_EQ(writable.HostProcess(), 0);

    TFcuHostLibrary noHelper(QStringLiteral(FCU_TEST_LIBRARY), folder.filePath(QStringLiteral("vendrix-fcu-host")));
    error.clear();
    EXPECT_FALSE(noHelper.Load(error));
    EXPECT_TRUE(error.contains(QStringLiteral("cannot be started"))) << error.toStdString();
}

// Each misbehaving library spoils every receipt but those of the connection
// "good": the refusal, with its message and CallSupport, counts as unanswered
// (the unit may hold the receipt), the helper is gone, and the next receipt is
// registered by a new one. The test process is the till: that it goes on is that
// it lives.
TEST(FiscalHost, ACrashAHangOrAGarbageAnswerIsARefusalAndTheNextCallGetsANewHelper)
{
    constexpr int kTimeOut = 1500;
    for (const TMisbehavingFcuLibrary& c : kMisbehavingFcuLibraries) {
        SCOPED_TRACE(c.Name);
        TFcuHostLibrary library(QLatin1String(c.Library), QStringLiteral(FCU_HOST));
        library.SetTimeOut(kTimeOut);
        QString error;
        ASSERT_TRUE(library.Load(error)) << error.toStdString();
        TFCUResponse answer;
        ASSERT_TRUE(library.IsFiscalControlUnitReady(answer, QStringLiteral("tcp://fcu"), QStringLiteral("5566778899"),
                                                     QStringLiteral("5566778899000101")));
        const pid_t first = library.HostProcess();
        ASSERT_TRUE(Runs(first));

        QElapsedTimer clock;
        clock.start();
        EXPECT_FALSE(library.RegisterBillWithFCU(answer, QStringLiteral("tcp://fcu"), Bill("13")));
        EXPECT_LT(clock.elapsed(), kTimeOut + 1000) << "the refusal comes within the time-out";
        EXPECT_TRUE(answer.ErrorText.Text().contains(QLatin1String(c.Message)))
            << answer.ErrorText.Text().toStdString();
        if (QLatin1String(c.Name) == QLatin1String("a hang")) {
            EXPECT_TRUE(answer.ErrorText.Text().contains(QLatin1String("within 1.5 seconds and was stopped")));
        }
        EXPECT_EQ(answer.RetryOption, CallSupport);
        EXPECT_FALSE(answer.Success);
        EXPECT_TRUE(library.LastCallUnanswered()) << "the unit may hold the receipt";
        EXPECT_FALSE(Runs(first)) << "the helper is ended and reaped";
        EXPECT_EQ(library.HostProcess(), 0);

        ASSERT_TRUE(library.RegisterBillWithFCU(answer, QStringLiteral("good"), Bill("14")))
            << answer.ErrorText.Text().toStdString();
        EXPECT_EQ(answer.ControlCode.Text(), QStringLiteral("OK14"));
        EXPECT_FALSE(library.LastCallUnanswered());
        EXPECT_TRUE(Runs(library.HostProcess()));
        EXPECT_NE(library.HostProcess(), first) << "a new helper";
    }
}

} // namespace vendrix
