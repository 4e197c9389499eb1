/*
 * Turns input into an active or idle state and broadcasts the switches between the two. Input from
 * the event filter or from other callers ends in HandleIdleEvent, which stamps the time and, after
 * the first input, has CheckIdle weigh its age; the timer runs the same check while no input
 * comes. Stamp, state and timer sit in one TIdleState that is shared without a lock, so the calls
 * belong on the application's thread.
 */
#include "shell/IdleAwareModule.h"

#include "core/ServicePoint.h"
#include "data/Observer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QTimer>

namespace vendrix {

namespace {

// Counts from its own first call, so a reading is never negative and -1 stays free to mean no
// input.
qint64 MonotonicNow()
{
    static QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return clock.elapsed();
}

TServicePoint<std::function<qint64()>> idleClock("shell: idle clock", TServicePoints::kStandInAnswers, MonotonicNow);

struct TIdleState {
    // -1 until the first input.
    qint64 LastInput = -1;
    int State = 0;
    QPointer<QTimer> Timer;
    QPointer<QObject> Filter;
};

TIdleState& Idle()
{
    static TIdleState state;
    return state;
}

// Keyboard and mouse input anywhere in the program.
class TIdleInputFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override
    {
        Q_UNUSED(AWatched);
        // An input passed on to parent widgets is seen again; the state changes
        // once all the same.
        switch (AEvent->type()) {
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::TouchBegin:
            TIdleAwareModule::HandleIdleEvent();
            break;
        default:
            break;
        }
        return false;
    }
};

void StartTimer()
{
    TIdleState& s = Idle();
    if (!s.Timer) {
        s.Timer = new QTimer(QCoreApplication::instance());
        s.Timer->setInterval(TIdleAwareModule::TimerInterval);
        QObject::connect(s.Timer, &QTimer::timeout, [] { TIdleAwareModule::CheckIdle(); });
    }
    s.Timer->start(TIdleAwareModule::TimerInterval);
}

} // namespace

quint32 TIdleAwareModule::SecondsIdle()
{
    const TIdleState& s = Idle();
    if (s.LastInput < 0)
        return 0;
    const qint64 now = idleClock.Get()();
    if (now < s.LastInput)
        return 0;
    // 119999 ms gives 119, still active; 120000 ms gives 120, the first value CheckIdle takes as
    // idle.
    return quint32((now - s.LastInput) / 1000);
}

void TIdleAwareModule::HandleIdleEvent()
{
    TIdleState& s = Idle();
    // Stamped before the check, so that CheckIdle sees an age near 0 and can leave the idle state.
    s.LastInput = idleClock.Get()();
    if (!s.Timer) {
        s.State = StateActive;
        StartTimer();
        return;
    }
    CheckIdle();
}

void TIdleAwareModule::CheckIdle()
{
    // The state stays as it is without a broadcaster, so a later check can still make the change
    // and announce it.
    if (!BroadcasterAvailable())
        return;
    TIdleState& s = Idle();
    if (s.State == StateActive && SecondsIdle() >= quint32(IdleSeconds)) {
        // Set before Notify, because observers read State() while they are being told.
        s.State = StateIdle;
        GetBroadcaster()->Notify(IdleMessage, nullptr);
        // Input runs the check itself, so no tick is needed to end the idle state.
        if (s.Timer)
            s.Timer->stop();
    } else if (s.State == StateIdle && SecondsIdle() < quint32(IdleSeconds)) {
        s.State = StateActive;
        GetBroadcaster()->Notify(IdleMessage, nullptr);
        StartTimer();
    }
}

int TIdleAwareModule::State()
{
    return Idle().State;
}

bool TIdleAwareModule::TimerActive()
{
    return Idle().Timer && Idle().Timer->isActive();
}

void TIdleAwareModule::Install()
{
    TIdleState& s = Idle();
    if (s.Filter || !QCoreApplication::instance())
        return;
    s.Filter = new TIdleInputFilter(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(s.Filter);
}

void TIdleAwareModule::SetClock(std::function<qint64()> AClock)
{
    idleClock.Install(std::move(AClock));
}

void TIdleAwareModule::ResetForTests()
{
    TIdleState& s = Idle();
    // This also nulls the QPointer, so the next input counts as a first one and builds a new
    // timer.
    delete s.Timer;
    s.LastInput = -1;
    s.State = 0;
}

} // namespace vendrix
