#include "core/ui/Tween.h"

#include <QElapsedTimer>
#include <QThread>
#include <algorithm>

namespace vendrix {

long double LinearEasing(double AP)
{
    return AP;
}

long double BackOutEasing(double AP)
{
    const long double a = AP - 1.0L;
    return 2.70158L * a * a * a + 1.70158L * a * a + 1.0L;
}

TEasingFunction DefaultEasing = BackOutEasing;

void RunAnimation(TEasingFunction AEasing, int ADurationMs, int AIntervalMs, bool AWaitFirst,
                  const std::function<void(double)>& ACallback)
{
    if (ADurationMs < 0)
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
        if ((!first || AWaitFirst) && AIntervalMs != 0 && elapsed < ADurationMs) {
            const qint64 remaining = ADurationMs - stopwatch.elapsed();
            if (remaining > 0)
                QThread::msleep(static_cast<unsigned long>(std::min<qint64>(remaining, AIntervalMs)));
            elapsed = stopwatch.elapsed();
        }
        first = false;
        if (elapsed >= ADurationMs) {
            ACallback(static_cast<double>(AEasing(1.0)));
            return;
        }
        ACallback(static_cast<double>(AEasing(static_cast<double>(elapsed) / ADurationMs)));
        elapsed = stopwatch.elapsed();
    }
}

} // namespace vendrix
