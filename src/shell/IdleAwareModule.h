#pragma once
// Whether somebody works at the program: active (1) while input arrives, idle (2)
// after 120 seconds without any. Input to the program's own windows is seen by an
// application event filter (Install) and reported through HandleIdleEvent. The
// state is checked at each input and at each tick of a 120-second timer, so it
// turns idle between 120 and 240 seconds after the last input and active again
// at the next input; each change is broadcast once as message 45 (no data) for
// observers to read State.

#include <QtGlobal>
#include <functional>

class QObject;

namespace vendrix {

class TIdleAwareModule {
public:
    static constexpr int StateActive = 1;
    static constexpr int StateIdle = 2;
    static constexpr int IdleMessage = 45;
    static constexpr int IdleSeconds = 120;
    static constexpr int TimerInterval = 120000;

    // Whole seconds since the last input to the program; 0 when no input was seen
    // yet or the clock stands before the input time.
    static quint32 SecondsIdle();
    // Input was seen: the first call starts the timer in the active state, later
    // calls check the state at once.
    static void HandleIdleEvent();
    // The timer's tick (and the check after input).
    static void CheckIdle();
    // 0 before the first input, then StateActive or StateIdle.
    static int State();
    static bool TimerActive();

    // Watches the application's keyboard and mouse input (once per process).
    static void Install();

    // The millisecond clock input times are taken from (a monotonic clock by
    // default); tests give their own.
    static void SetClock(std::function<qint64()> AClock);
    // Tests only: back to no input seen and no timer (the clock is a service point).
    static void ResetForTests();
};

} // namespace vendrix
