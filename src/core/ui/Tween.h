#pragma once
// A small tween for smooth movements of controls (the main window's scrolling bar of
// module buttons): for a given time it hands an eased progress to a callback that
// moves the control, sleeping between steps on the calling thread.

#include <functional>

namespace vendrix {

// Progress 0..1 in, eased value out.
using TEasingFunction = long double (*)(double);

long double LinearEasing(double AP);
// Overshoots to about 1.1 before settling at 1 (the back-out easing, constant 1.70158).
long double BackOutEasing(double AP);
// The easing of the scroll actions; set once at start-up.
extern TEasingFunction DefaultEasing;

// Calls Callback with the eased progress until DurationMs have passed: at once with
// 0 unless WaitFirst, then about every IntervalMs (as fast as possible with 0), the
// last time with 1. The callback repaints what it moves: no events are processed in
// between. A negative duration makes no call; a duration of 0 one call with 1.
void RunAnimation(TEasingFunction AEasing, int ADurationMs, int AIntervalMs, bool AWaitFirst,
                  const std::function<void(double)>& ACallback);

} // namespace vendrix
