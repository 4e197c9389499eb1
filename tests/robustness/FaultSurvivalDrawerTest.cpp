// The till's cash drawer client against a drawer service that answers what no
// service should: whatever arrives, each question is answered within its
// time-out, and the next question gets the service's real answer.

#include "FakeDrawerService.h"
#include "cashbox/drawer/CashDrawer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <gtest/gtest.h>
#include <functional>
#include <optional>

namespace vendrix {

namespace {

// Checks the condition before the clock, so one that already holds succeeds even with a zero
// limit. Between checks it runs this thread's event loop, without which callbacks delivered
// through that loop would never arrive while the test waits.
bool WaitFor(const std::function<bool()>& ACondition, int AMilliseconds)
{
    QElapsedTimer timer;
    timer.start();
    while (!ACondition()) {
        if (timer.elapsed() > AMilliseconds)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // processEvents returns early when nothing is pending; the pause keeps the loop from
        // spinning.
        QThread::msleep(2);
    }
    return true;
}

} // namespace

TEST(FaultSurvivalDrawer, EachBadAnswerLeavesTheNextQuestionAnswered)
{
    // In milliseconds; the waits below are longer, so a late answer is still received and
    // measured.
    constexpr int kTimeout = 600;
    struct Case {
        const char* Why;
        TFakeDrawerService::TReply Reply;
    };
    const Case cases[] = {
        {"a message of an unknown name", TFakeDrawerService::UnknownName},
        {"an inner message that is no XML", TFakeDrawerService::BadInner},
        {"a document type declaring an entity", TFakeDrawerService::DocumentType},
        {"a frame cut short", TFakeDrawerService::PartialFrame},
        {"a sender too slow for a frame", TFakeDrawerService::SlowSender},
        {"a text without the envelope", TFakeDrawerService::NoEnvelope},
        {"a frame longer than a frame may be", TFakeDrawerService::OversizeFrame},
        {"silence", TFakeDrawerService::Silence},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Why);
        // A new service and client for each case, so that no connection state passes from one bad
        // answer to the next case.
        TFakeDrawerService service;
        TCashDrawer drawer;
        drawer.SetConnectStrDrawer(QStringLiteral("10.0.0.9:9100"));
        drawer.SetCommandTimeout(kTimeout);
        drawer.Connect(service.ConnectString(), QStringLiteral("T1"));
        ASSERT_TRUE(WaitFor([&] { return drawer.State() == cdsConnected; }, 5000));

        // Two questions in a row, each answered badly.
        for (int question = 0; question < 2; ++question) {
            service.Reply = c.Reply;
            // Empty until the callback runs, and new for each question, so an earlier answer
            // cannot end this wait.
            std::optional<TCashDrawerState> answered;
            QElapsedTimer asked;
            asked.start();
            drawer.GetState([&](TCashDrawerState AState) { answered = AState; });
            ASSERT_TRUE(WaitFor([&] { return answered.has_value(); }, 5000)) << "question " << question;
            // 600 + 400 allows 1000 ms from the question to its answer.
            EXPECT_LT(asked.elapsed(), kTimeout + 400) << "question " << question;
            EXPECT_NE(*answered, cdsOpen) << "a bad answer is no state of the drawer";
        }
        // The service answers properly again: so is the next question.
        service.Reply = TFakeDrawerService::Answer;
        // The very state barred after a bad answer, so a leftover result cannot pass for this one.
        service.DrawerStatus = QStringLiteral("OPEN");
        std::optional<TCashDrawerState> answered;
        drawer.GetState([&](TCashDrawerState AState) { answered = AState; });
        // Up to 2600 ms: a question that times out can still report its state and then fail the
        // comparison.
        ASSERT_TRUE(WaitFor([&] { return answered.has_value(); }, kTimeout + 2000));
        EXPECT_EQ(*answered, cdsOpen);
    }
}

} // namespace vendrix
