// Idle detection on a clock of the test's own: idle at the first check that finds
// 120 seconds without input, active again at the next input, message 45 once per
// change; input to the program's windows counts through the event filter.

#include "data/Observer.h"
#include "shell/IdleAwareModule.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>
#include <gtest/gtest.h>

namespace vendrix {

namespace {

// Replaces the module's clock by a number that a test sets in seconds and records the module's
// state at each idle message. HandleIdleEvent plays the part of input and CheckIdle that of the
// timer's tick, so minutes pass without waiting. The module's state is static and is therefore
// reset both before and after a test.
class IdleAware : public ::testing::Test {
protected:
    void SetUp() override
    {
        TIdleAwareModule::ResetForTests();
        TIdleAwareModule::SetClock([this] { return now; });
        // The state is read while the message is being delivered, so the recorded list also shows
        // that the state changes before the message goes out.
        observer = GetBroadcaster()->CreateAttached([this](TqxObserver*, int AMsg, void*) {
            if (AMsg == TIdleAwareModule::IdleMessage)
                states << TIdleAwareModule::State();
        });
    }
    void TearDown() override
    {
        // The observer's callback writes into this fixture, so it goes before the module is reset.
        observer.reset();
        TIdleAwareModule::ResetForTests();
    }
    // The module's clock counts milliseconds; the value is widened before it is multiplied.
    void At(int ASeconds) { now = qint64(ASeconds) * 1000; }

    qint64 now = 0;
    QList<int> states;
    std::unique_ptr<TqxObserver> observer;
};

} // namespace

TEST_F(IdleAware, GoesIdleAtTheFirstCheckAfter120SecondsAndBackOnInputOnceEachWay)
{
    EXPECT_EQ(TIdleAwareModule::State(), 0);
    At(1000);
    TIdleAwareModule::HandleIdleEvent();
    EXPECT_EQ(TIdleAwareModule::State(), TIdleAwareModule::StateActive);
    EXPECT_TRUE(TIdleAwareModule::TimerActive());

    At(1119);
    TIdleAwareModule::CheckIdle();
    EXPECT_EQ(TIdleAwareModule::State(), TIdleAwareModule::StateActive) << "119 s is not yet idle";
    // Input came at 1000, so 1119 gives 119 seconds and 1120 gives exactly 120: the limit itself
    // already counts as idle.
    At(1120);
    TIdleAwareModule::CheckIdle();
    EXPECT_EQ(TIdleAwareModule::State(), TIdleAwareModule::StateIdle);
    EXPECT_FALSE(TIdleAwareModule::TimerActive()) << "no ticks while idle";
    At(1500);
    TIdleAwareModule::CheckIdle();
    EXPECT_EQ(states, QList<int>{TIdleAwareModule::StateIdle}) << "one message for the change";

    TIdleAwareModule::HandleIdleEvent();
    EXPECT_EQ(TIdleAwareModule::State(), TIdleAwareModule::StateActive);
    EXPECT_TRUE(TIdleAwareModule::TimerActive());
    // Input while already active sends nothing, so the list stays at two entries.
    TIdleAwareModule::HandleIdleEvent();
    EXPECT_EQ(states, (QList<int>{TIdleAwareModule::StateIdle, TIdleAwareModule::StateActive}));
}

TEST_F(IdleAware, SecondsIdleIsZeroBeforeInputAndWhenTheClockStandsBeforeIt)
{
    At(50);
    EXPECT_EQ(TIdleAwareModule::SecondsIdle(), 0u) << "no input seen yet";
    TIdleAwareModule::HandleIdleEvent();
    // The clock now stands 40 seconds before the input at 50. The result is unsigned, so a plain
    // subtraction would give a huge number instead of 0.
    At(10);
    EXPECT_EQ(TIdleAwareModule::SecondsIdle(), 0u);
    // 172 less the input at 50 gives 122.
    At(172);
    EXPECT_EQ(TIdleAwareModule::SecondsIdle(), 122u);
}

TEST_F(IdleAware, InputToAWindowOfTheProgramCountsAsActivity)
{
    // Puts the event filter in place; the other tests call HandleIdleEvent themselves.
    TIdleAwareModule::Install();
    QWidget w;
    w.show();
    At(10);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    // sendEvent delivers at once and does not take the event over, so the same local object can be
    // sent again later.
    QCoreApplication::sendEvent(&w, &press);
    EXPECT_EQ(TIdleAwareModule::State(), TIdleAwareModule::StateActive);
    At(200);
    TIdleAwareModule::CheckIdle();
    ASSERT_EQ(TIdleAwareModule::State(), TIdleAwareModule::StateIdle);
    At(201);
    QCoreApplication::sendEvent(&w, &press);
    EXPECT_EQ(TIdleAwareModule::State(), TIdleAwareModule::StateActive);
    EXPECT_EQ(TIdleAwareModule::SecondsIdle(), 0u);
}

} // namespace vendrix
