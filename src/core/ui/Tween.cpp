#include "core/ui/Tween.h"

#include <QElapsedTimer>
#include <QThread>
#include <algorithm>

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
    if (DurationMs == 0) {
        // No time to spread over: the movement ends where it would have ended.
        Callback(static_cast<double>(Easing(1.0)));
        return;
    }
    QElapsedTimer stopwatch;
    stopwatch.start();
    qint64 elapsed = 0;
    while (elapsed <= DurationMs) {
        if ((elapsed > 0 || WaitFirst) && IntervalMs != 0 && elapsed < DurationMs) {
            const qint64 remaining = DurationMs - stopwatch.elapsed();
            if (remaining > 0)
                QThread::msleep(static_cast<unsigned long>(std::min<qint64>(remaining, IntervalMs)));
            elapsed = stopwatch.elapsed();
        }
        if (elapsed > DurationMs)
            elapsed = DurationMs;
        Callback(static_cast<double>(Easing(static_cast<double>(elapsed) / DurationMs)));
        elapsed = stopwatch.elapsed();
    }
}
