/*
 * Checks how subjects and observers stay linked and how a notice travels between them. An observer
 * belongs to one subject at a time, and Notify runs the handlers of the attached observers in
 * order, on the calling thread. Either side may go first: a subject releases its observers, and an
 * observer takes itself off its subject, waiting for a call that another thread has in progress.
 */
#include "core/OrvantaException.h"
#include "data/Observer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace vendrix {

TEST(Observer, AttachIsIdempotentAndDetachOfAStrangerChangesNothing)
{
    TqxSubject subject;
    TqxSubject other;
    TqxObserver observer;
    subject.Attach(&observer);
    // Were the second attach counted, the observer would be called twice for each notice.
    subject.Attach(&observer);
    EXPECT_EQ(subject.Count(), 1);
    EXPECT_EQ(observer.Subject(), &subject);

    TqxObserver stranger;
    stranger.SetSubject(&other);
    subject.Detach(&stranger);
    EXPECT_EQ(stranger.Subject(), &other) << "still attached where it is";
    EXPECT_EQ(subject.Count(), 1);

    observer.SetSubject(&other); // moves: detached from the former subject first
    EXPECT_EQ(subject.Count(), 0);
    EXPECT_TRUE(other.HasObserver(&observer));
}

TEST(Observer, UpdatingSilencesOnUpdateButNotOnCall)
{
    TqxSubject subject;
    int updates = 0;
    int calls = 0;
    TqxObserver observer;
    observer.OnUpdate = [&](TqxObserver*, int, void*) { ++updates; };
    observer.OnCall = [&](TqxObserver*, int, void*, const QVariantList&) { ++calls; };
    subject.Attach(&observer);
    observer.BeginUpdate();
    // The calls nest: after two BeginUpdate and one EndUpdate the observer is still updating, so
    // OnUpdate stays silent until the second EndUpdate.
    observer.BeginUpdate();
    observer.EndUpdate();
    subject.Notify(7, nullptr);
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(calls, 1);
    observer.EndUpdate();
    subject.Notify(7, nullptr);
    EXPECT_EQ(updates, 1);
    subject.Enabled = false;
    subject.Notify(7, nullptr);
    // Still 2 from the earlier notices: a disabled subject reaches neither handler.
    EXPECT_EQ(calls, 2);
}

TEST(Observer, AnObserversErrorStopsTheNoticeAndNamesItsPosition)
{
    TOrvantaBroadcaster broadcaster;
    int reached = 0;
    auto first = broadcaster.CreateAttached(TqxUpdateNotifyEvent([&](TqxObserver*, int, void*) { ++reached; }));
    auto failing = broadcaster.CreateAttached(
        TqxUpdateNotifyEvent([](TqxObserver*, int, void*) { throw EOrvantaException("TFoo", "Bar", "boom"); }));
    auto last = broadcaster.CreateAttached(TqxUpdateNotifyEvent([&](TqxObserver*, int, void*) { ++reached; }));
    try {
        broadcaster.Notify(40, nullptr);
        FAIL() << "no error";
    } catch (const EOrvantaException& e) {
        // Notify adds its own line with the zero-based position of the failing observer, here 1
        // for the second of three.
        EXPECT_EQ(e.Message(), QStringLiteral("TFoo.Bar: boom\rTOrvantaBroadcaster.Notify: 1"));
    }
    EXPECT_EQ(reached, 1);
}

TEST(Observer, ASubjectThatGoesLeavesItsObserversDetachedAndAlive)
{
    TqxObserver a;
    TqxObserver b;
    {
        TqxSubject subject;
        subject.Attach(&a);
        subject.Attach(&b);
    }
    EXPECT_EQ(a.Subject(), nullptr);
    EXPECT_EQ(b.Subject(), nullptr);
}

TEST(Observer, AnObserverDestroyedWhileAnotherThreadCallsItGoesOnlyAfterTheCall)
{
    TqxSubject subject;
    std::atomic<bool> inCall{false};
    std::atomic<bool> callEnded{false};
    auto observer = subject.CreateAttached([&](TqxObserver*, int, void*) {
        inCall = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        callEnded = true;
    });
    std::thread sender([&subject] { subject.Notify(1, nullptr); });
    // Waits until the handler is running, so that the reset below falls within its 200 ms pause.
    while (!inCall)
        std::this_thread::yield();
    observer.reset();
    // EXPECT rather than ASSERT: leaving the test here would destroy a thread not yet joined,
    // which ends the program.
    EXPECT_TRUE(callEnded) << "the observer went in the middle of its call";
    sender.join();
    EXPECT_EQ(subject.Count(), 0);

    // An observer that detaches itself in its own call does not wait for itself.
    auto self = subject.CreateAttached([&subject](TqxObserver* itself, int, void*) { subject.Detach(itself); });
    subject.Notify(2, nullptr);
    EXPECT_EQ(self->Subject(), nullptr);
    EXPECT_EQ(subject.Count(), 0);
}

} // namespace vendrix
