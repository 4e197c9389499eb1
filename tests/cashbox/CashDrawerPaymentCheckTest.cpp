// The drawer's question before a fiscal payment against a service on 127.0.0.1:
// asked without waiting, answered queued once the state or the time-out came,
// while the till's event loop keeps running.

#include "FakeDrawerService.h"
#include "cashbox/drawer/CashDrawer.h"
#include "cashbox/drawer/DrawerPaymentCheck.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

namespace vendrix {

namespace {

// Checks the question a fiscal payment puts to the drawer. AskDrawerBeforePayment() returns true
// when an answer will follow through the event loop, and false when the known state decides at
// once; DrawerNotClosedForPayment() then says whether the payment is refused. The fixture holds
// the client through its owner and counts answers and refusals as busy. The tests that use a
// service connect, ask, let the loop run in WaitFor() and then compare the counts and the client's
// state.
constexpr int kTimeout = 1000;

bool WaitFor(const std::function<bool()>& ACondition, int AMilliseconds = 5000)
{
    QElapsedTimer timer;
    timer.start();
    while (!ACondition()) {
        if (timer.elapsed() > AMilliseconds)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(2);
    }
    return true;
}

class CashDrawerPaymentCheck : public ::testing::Test {
protected:
    void SetUp() override { NewDrawer(); }

    // The till's one client, as the main window makes it after login.
    void NewDrawer()
    {
        // The assignment deletes the former owner and its children before Get() runs, so a case
        // does not begin with the client of the one before.
        owner = std::make_unique<QObject>();
        drawer = &TCashDrawer::Get(owner.get());
        drawer->SetConnectStrDrawer(QStringLiteral("10.0.0.9:9100"));
        drawer->SetCommandTimeout(kTimeout);
        drawer->OnStateChange = [this](TCashDrawer& ASender) {
            // Recognised by its text, because a refusal is reported under cdsStatus, which other
            // changes use too.
            if (ASender.ErrorText() == QLatin1String("Busy"))
                ++busy;
        };
    }

    bool Ask()
    {
        // The context object ties the callback to the asker's life: once it is destroyed, the
        // answer is dropped.
        return AskDrawerBeforePayment(&context, [this] { ++answered; });
    }

    std::unique_ptr<QObject> owner;
    TCashDrawer* drawer = nullptr;
    QObject context;
    int answered = 0;
    int busy = 0;
};

} // namespace

TEST_F(CashDrawerPaymentCheck, WithoutAStateToAskForTheKnownOneAnswersAtOnce)
{
    const struct Case {
        const char* Why;
        bool InUse;
        TCashDrawerState State;
        const char* Service; // the service's connect string, empty: none
        bool Refused;
    } cases[] = {
        {"no drawer in use", false, cdsDisconnected, "", false},
        {"emergency mode", true, cdsEmergencyModeOn, "127.0.0.1:1", false},
        {"no service configured", true, cdsDisconnected, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Why);
        NewDrawer();
        // Without a state handler the client counts as not in use, and the payment goes ahead
        // although the drawer is disconnected.
        if (!c.InUse)
            drawer->OnStateChange = nullptr;
        // Set before Connect(), which does nothing in emergency mode; the state therefore stays as
        // the case wants it.
        drawer->SetState(c.State);
        drawer->Connect(QString::fromLatin1(c.Service), QStringLiteral("T1"));
        answered = 0;
        EXPECT_FALSE(Ask());
        // With a drawer in use but an empty service string, Connect() ends in an error. That is
        // not a closed drawer, so the payment is refused, while the emergency mode lets it pass.
        EXPECT_EQ(DrawerNotClosedForPayment(), c.Refused);
        WaitFor([] { return false; }, 50);
        EXPECT_EQ(answered, 0) << "nothing was asked, so nothing answers later";
    }
}

TEST_F(CashDrawerPaymentCheck, ThePaymentWaitsForTheStateWhileTheTillKeepsWorking)
{
    const struct Case {
        const char* Why;
        bool JustConnected; // asked before the connection's answer came
        const char* Status;
        TFakeDrawerService::TReply Reply;
        int Delay;
        bool Refused;
        const char* Text;
        // The bounds follow from that margin: 300 ms less 5 % is 285, less 5 more is 280, and the
        // time-out gives 1000 * 95 / 100 - 5 = 945.
        int AtLeast; // milliseconds before the answer (timers may fire 5 % early)
    } cases[] = {
        {"a till that has just connected, closed", true, "CLOSED", TFakeDrawerService::Answer, 0, false, "", 0},
        {"closed, answered late", false, "CLOSED", TFakeDrawerService::Answer, 300, false, "", 280},
        {"open", false, "OPEN", TFakeDrawerService::Answer, 0, true, "", 0},
        {"a silent service", false, "CLOSED", TFakeDrawerService::Silence, 0, true,
         "Timeout on command StatusMessageRequest", kTimeout * 95 / 100 - 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Why);
        TFakeDrawerService service;
        NewDrawer();
        drawer->Connect(service.ConnectString(), QStringLiteral("T1"));
        // The first case skips the wait and asks while the connect request is still open.
        if (!c.JustConnected) {
            ASSERT_TRUE(WaitFor([&] { return drawer->State() == cdsConnected; }));
        }
        service.DrawerStatus = QString::fromLatin1(c.Status);
        // Changed after the connection stands, so silence or delay hits the status request. The
        // case that skips the wait uses a plain answer without delay.
        service.Reply = c.Reply;
        service.AnswerDelay = c.Delay;
        answered = 0;
        int ticks = 0;
        // Ticks every 10 ms beside the question. If asking blocked the thread, this timer could
        // not fire.
        QTimer other;
        QObject::connect(&other, &QTimer::timeout, [&] { ++ticks; });
        other.start(10);
        QElapsedTimer clock;
        clock.start();
        ASSERT_TRUE(Ask());
        EXPECT_EQ(answered, 0) << "answered before the drawer did";
        ASSERT_TRUE(WaitFor([&] { return answered > 0; }));
        EXPECT_GE(clock.elapsed(), c.AtLeast);
        // An immediate answer may arrive before the first tick, so ticks are demanded just of the
        // cases that have to wait.
        if (c.AtLeast > 0) {
            EXPECT_GT(ticks, 0) << "the event loop ran while the payment waited";
        }
        EXPECT_EQ(DrawerNotClosedForPayment(), c.Refused);
        if (*c.Text) {
            EXPECT_TRUE(drawer->ErrorText().contains(QString::fromLatin1(c.Text))) << drawer->ErrorText().toStdString();
        }
        // A further pause, so that a second call of the callback would show in the count.
        WaitFor([] { return false; }, 50);
        EXPECT_EQ(answered, 1) << "answered once";
    }
}

TEST_F(CashDrawerPaymentCheck, QuestionsAskedTogetherShareOneRequest)
{
    TFakeDrawerService service;
    drawer->Connect(service.ConnectString(), QStringLiteral("T1"));
    ASSERT_TRUE(WaitFor([&] { return drawer->State() == cdsConnected; }));
    service.AnswerDelay = 100;
    ASSERT_TRUE(Ask());
    // Asked before the loop ran, while the first question is still open. It joins that request:
    // the service sees one status request, and no refusal as busy is counted.
    ASSERT_TRUE(Ask());
    ASSERT_TRUE(WaitFor([&] { return answered == 2; }));
    EXPECT_EQ(service.Requests.count(QStringLiteral("StatusMessageRequest")), 1);
    EXPECT_EQ(busy, 0);
    EXPECT_FALSE(DrawerNotClosedForPayment());
}

TEST_F(CashDrawerPaymentCheck, AQuestionRefusedAsBusyWaitsForTheRequestInProgress)
{
    TFakeDrawerService service;
    drawer->Connect(service.ConnectString(), QStringLiteral("T1"));
    ASSERT_TRUE(WaitFor([&] { return drawer->State() == cdsConnected; }));
    // Keeps the open request in progress long enough for the question to meet it.
    service.AnswerDelay = 150;
    drawer->Open();
    ASSERT_TRUE(Ask());
    ASSERT_TRUE(WaitFor([&] { return busy > 0; }));
    EXPECT_EQ(answered, 0) << "the refusal is no state of the drawer";
    ASSERT_TRUE(WaitFor([&] { return answered == 1; }));
    // The end of the open request supplies the state. The drawer is now open, so the waiting
    // question is answered and the payment refused.
    EXPECT_EQ(drawer->State(), cdsOpen);
    EXPECT_TRUE(DrawerNotClosedForPayment());
}

TEST_F(CashDrawerPaymentCheck, AnAnswerForAPaymentThatIsGoneIsDropped)
{
    TFakeDrawerService service;
    drawer->Connect(service.ConnectString(), QStringLiteral("T1"));
    ASSERT_TRUE(WaitFor([&] { return drawer->State() == cdsConnected; }));
    service.AnswerDelay = 100;
    auto gone = std::make_unique<QObject>();
    ASSERT_TRUE(AskDrawerBeforePayment(gone.get(), [this] { ++answered; }));
    // The asker goes while the service still holds its answer back for 100 ms.
    gone.reset();
    // The answer does reach the client, so the callback is missing because of its lost context and
    // not for want of a reply.
    ASSERT_TRUE(WaitFor([&] { return drawer->State() == cdsClosed; }));
    // 1000 + 2500 = 3500 ms, well past the command's time-out, so a late answer would be caught as
    // well.
    WaitFor([] { return false; }, kTimeout + 2500);
    EXPECT_EQ(answered, 0);
}

} // namespace vendrix
