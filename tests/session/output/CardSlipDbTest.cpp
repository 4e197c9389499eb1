// Card slips: queued copies printed one at a time on the card-slip rule's printer,
// in order, named after the count and the slip's reference; a busy printer, a
// failing printer and a terminal without slip printer.

#include "OutputRulesFixture.h"

#include "session/output/PrintCX.h"
#include "session/output/StringListThread.h"
#include "support/RecordingLog.h"

namespace vendrix {

namespace {

// Stands in for the real waiting: each requested pause is noted in milliseconds and returns at
// once, so the retry and busy tests take no time and can check the exact sequence of waits.
class TCountingClock : public TSlipClock {
public:
    void Sleep(int AMilliseconds) override { Sleeps << AMilliseconds; }
    QList<int> Sleeps;
};

// Puts a card-slip rule and a sale rule on TILL-1 and opens a queue that the tests serve by hand.
// TPrintCX is used through static calls, so the slip printer is reset both before and after a
// test; otherwise one test would start with the printer another had found.
class CardSlip : public TOutputRulesTest {
protected:
    void SetUp() override
    {
        TOutputRulesTest::SetUp();
        Rule(1, 3, 1, 1, -1, 0); // card slips on the receipt printer
        // The sale rule names a different printer (2, Office HP), so finding "Receipt" proves that
        // the card-slip rule was the one used.
        Rule(1, 14, 1, 2, -1, 10);
        TPrintCX::ResetSlipPrinter();
        TPrintCX::SetClock(&clock);
        TPrintCX::SetOnStatusMessage([this](const QString& AText) { status << AText; });
        TPrintCX::InitReceipt(false);
    }
    void TearDown() override
    {
        TPrintCX::DoneReceipt();
        TPrintCX::ResetSlipPrinter();
        TOutputRulesTest::TearDown();
    }
    // Dereferences the queue pointer, so call it only between InitReceipt and DoneReceipt.
    TStringListThread& Queue() { return *TPrintCX::Queue(); }
    void ServeAll()
    {
        // A slip that cannot be served stays queued, so the turn limit makes a stuck queue fail
        // the test instead of hanging it.
        for (int turns = 0; Queue().Count() > 0 && turns < 10; ++turns)
            TPrintCX::ServeQueue(Queue());
    }

    TCountingClock clock;
    QStringList status;
};

TEST_F(CardSlip, CopiesAreQueuedOnlyWhenGivenAndOnlyWithAQueue)
{
    EXPECT_TRUE(TPrintCX::AddReceipt("", ""));
    EXPECT_EQ(Queue().Count(), 0);
    EXPECT_TRUE(TPrintCX::AddReceipt("", "customer copy"));
    EXPECT_EQ(Queue().Count(), 1);
    EXPECT_FALSE(TPrintCX::ServeQueue(Queue())) << "the slip waits while the slip printer is not known";
    EXPECT_EQ(Queue().Count(), 1);

    TPrintCX::DoneReceipt();
    EXPECT_FALSE(TPrintCX::AddReceipt("hotel copy", "customer copy")) << "no queue: not printed";
}

TEST_F(CardSlip, SlipsPrintInOrderNamedAfterTheQueueAndTheirReference)
{
    auto rules = Manager("TILL-1");
    TPrintCX::InitSlipPrinter(*rules, Hotel);
    EXPECT_EQ(TPrintCX::CCPrinterName(), "Receipt");
    // The two copies differ on purpose: CRLF against LF line ends, and "REF.:" against "Ref.:", so
    // line splitting and the case-insensitive search are both covered.
    ASSERT_TRUE(TPrintCX::AddReceipt("HOTEL COPY\r\nAmount 100.00\r\nREF.: 4711 0815\r\nThank you",
                                     "CUSTOMER COPY\nRef.: 4712"));
    ServeAll();
    ASSERT_EQ(spooler.Jobs.size(), 2u);
    EXPECT_EQ(spooler.Jobs[0].Printer, "Receipt");
    EXPECT_EQ(spooler.Jobs[0].Lines.first(), "HOTEL COPY");
    // The number counts the slips still waiting, this one included: two queued copies give 2 and
    // then 1.
    EXPECT_EQ(spooler.Jobs[0].DocumentName, "CC Receipt 2: 4711 0815");
    EXPECT_EQ(spooler.Jobs[1].Lines.first(), "CUSTOMER COPY");
    EXPECT_EQ(spooler.Jobs[1].DocumentName, "CC Receipt 1: 4712");
    EXPECT_TRUE(clock.Sleeps.isEmpty());

    // The last case cuts a reference of 25 digits down to its first 19.
    struct Case {
        QStringList Lines;
        QString Reference;
    } cases[] = {{{"AMOUNT 100.00"}, ""},
                 {{"REF.:"}, ""},          // the reference would start past the end
                 {{"xx REF.: 99", "REF.: 2"}, "99"}, // the first line holding REF counts
                 {{"REF.: 1234567890123456789012345"}, "1234567890123456789"}};
    for (const Case& c : cases)
        EXPECT_EQ(TPrintCX::SlipReference(c.Lines), c.Reference) << c.Lines.join('|').toStdString();
}

TEST_F(CardSlip, APrinterBusyForMoreThanFourSecondsIsAbortedAndTheSlipPrinted)
{
    auto rules = Manager("TILL-1");
    TPrintCX::InitSlipPrinter(*rules, Hotel);
    spooler.BusyChecks = 100;
    TPrintCX::AddReceipt("HOTEL COPY", "");
    ServeAll();
    // Four waits of 1000 ms use up the four seconds; then the job blocking the printer is aborted
    // and the slip goes out once, without a fifth wait.
    EXPECT_EQ(clock.Sleeps, (QList<int>{1000, 1000, 1000, 1000}));
    EXPECT_EQ(spooler.Aborted, QStringList{"Receipt"});
    EXPECT_EQ(spooler.Jobs.size(), 1u);
}

TEST_F(CardSlip, AFailingPrinterIsTriedThreeTimesMoreThenTheUserIsTold)
{
    auto rules = Manager("TILL-1");
    TPrintCX::InitSlipPrinter(*rules, Hotel);
    spooler.FailWith = QStringLiteral("Out of paper");
    TRecordingLog log;
    SetGlobalLog(&log);
    TPrintCX::AddReceipt("HOTEL COPY", "CUSTOMER COPY");
    // One call deals with one slip, retries included, which is why the customer copy is still
    // there afterwards. ServeAll would go on to that copy as well.
    TPrintCX::ServeQueue(Queue());
    // The first try has no wait before it, so three pauses of 2000 ms mean four attempts in all.
    EXPECT_EQ(clock.Sleeps, (QList<int>{2000, 2000, 2000})) << "three retries, spaced";
    EXPECT_EQ(status.size(), 1);
    EXPECT_EQ(Queue().Count(), 1) << "the next slip is still queued";
    // Only errors logged under this method name count, so four failed attempts must end in a
    // single report.
    int reports = 0;
    for (const auto& entry : log.Posted)
        if (entry->EntryType == letError && entry->MethodName == QLatin1String("TPrintCX.ServeQueue"))
            ++reports;
    EXPECT_EQ(reports, 1);
    EXPECT_FALSE(TPrintCX::PrintCCReceipt("HOTEL COPY", "1")) << "nothing printed is no success";
}

TEST_F(CardSlip, ATerminalWithoutSlipPrinterDropsItsSlipsSayingSoOnce)
{
    // SetUp gives rules to terminal 1 alone, so no slip printer can be found for TILL-2.
    auto rules = Manager("TILL-2");
    TPrintCX::InitSlipPrinter(*rules, Hotel);
    EXPECT_EQ(TPrintCX::CCPrinterName(), "");
    TRecordingLog log;
    SetGlobalLog(&log);
    TPrintCX::AddReceipt("HOTEL COPY", "CUSTOMER COPY");
    ServeAll();
    EXPECT_EQ(Queue().Count(), 0);
    EXPECT_TRUE(spooler.Jobs.empty());
    // Entries of whatever type count here: two slips are dropped, but only the first may leave a
    // message.
    int said = 0;
    for (const auto& entry : log.Posted)
        if (entry->MethodName == QLatin1String("TPrintCX.ServeQueue"))
            ++said;
    EXPECT_EQ(said, 1);
}

} // namespace

} // namespace vendrix
