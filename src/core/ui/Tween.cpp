#include "core/ui/Tween.h"

#include <QElapsedTimer>
#include <QThread>
#include <algorithm>

namespace vendrix {

long double LinearEasing(double p)
{
    return p;
}

long double BackOutEasing(double p)
{
    const long double a = p - 1.0L;
    return 2.70158L * a * a * a + 1.70158L * a * a + 1.0L;
}

TEasingFunction DefaultEasing = BackOutEasing;

void RunAnimation(TEasingFunction Easing, int DurationMs, int IntervalMs, bool WaitFirst,
                  const std::function<void(double)>& Callback)
{
    if (DurationMs < 0)
        return;
    QElapsedTimer stopwatch;
    stopwatch.start();
    qint64 elapsed = 0;
    bool first = true;
    // Millisecond clocks show 0 for a while after the first call and exactly the
    // duration for a while after the last one: the turn of a step, not the clock's
    // reading, decides whether to sleep, and the call with 1 is the last. A duration
    // of 0 has no time to spread over: one call with 1, where the movement ends.
    for (;;) {
        if ((!first || WaitFirst) && IntervalMs != 0 && elapsed < DurationMs) {
            const qint64 remaining = DurationMs - stopwatch.elapsed();
            if (remaining > 0)
                QThread::msleep(static_cast<unsigned long>(std::min<qint64>(remaining, IntervalMs)));
            elapsed = stopwatch.elapsed();
        }
        first = false;
        if (elapsed >= DurationMs) {
            Callback(static_cast<double>(Easing(1.0)));
            return;
        }
        Callback(static_cast<double>(Easing(static_cast<double>(elapsed) / DurationMs)));
        elapsed = stopwatch.elapsed();
    }
}

} // namespace vendrix
