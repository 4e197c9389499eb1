#include "core/OrvantaException.h"
#include "data/Observer.h"

#include <gtest/gtest.h>

namespace vendrix {

TEST(Observer, AttachIsIdempotentAndDetachOfAStrangerChangesNothing)
{
    TqxSubject subject;
    TqxSubject other;
    TqxObserver observer;
    subject.Attach(&observer);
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
    EXPECT_EQ(calls, 2);
}

TEST(Observer, AnObserversErrorStopsTheNoticeAndNamesItsPosition)
{
    TOrvantaBroadcaster broadcaster;
    int reached = 0;
    auto first = broadcaster.CreateAttached(TqxUpdateNotifyEvent([&](TqxObserver*, int, void*) { ++reached; }));
    auto failing = broadcaster.CreateAttached(TqxUpdateNotifyEvent(
        [](TqxObserver*, int, void*) { throw EOrvantaException("TFoo", "Bar", "boom"); }));
    auto last = broadcaster.CreateAttached(TqxUpdateNotifyEvent([&](TqxObserver*, int, void*) { ++reached; }));
    try {
        broadcaster.Notify(40, nullptr);
        FAIL() << "no error";
    } catch (const EOrvantaException& e) {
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

TEST(Observer, BroadcasterIsGoneAfterFinalisation)
{
    RestartBroadcasterForTests();
    ASSERT_NE(GetBroadcaster(), nullptr);
    TOrvantaObserver attached;
    EXPECT_TRUE(GetBroadcaster()->HasObserver(&attached));
    FinalizeBroadcaster();
    EXPECT_EQ(attached.Subject(), nullptr);
    EXPECT_FALSE(BroadcasterAvailable());
    EXPECT_EQ(GetBroadcaster(), nullptr);
    TOrvantaObserver late;
    EXPECT_EQ(late.Subject(), nullptr);
    RestartBroadcasterForTests();
}

} // namespace vendrix
