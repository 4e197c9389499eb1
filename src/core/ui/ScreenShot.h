#pragma once
// Pictures of the program's own windows for error reports. Only the program's
// windows are taken, never the rest of the desktop: a report goes to support and
// must not carry what other programs show. Must run on the main thread.

#include "core/ErrorReport.h"

#include <QByteArray>
#include <QImage>

namespace vendrix {

namespace TScreenShot {

// sstActiveWindow and sstActiveClientArea: the active window; sstPrimaryMonitor: every
// visible window of the program, placed as on the screen (the active one on top);
// sstDesktop: nothing. A null image when there is no such window.
QImage Grab(TScreenShotType AType);
// The same as JPEG data; empty for a null image.
QByteArray GrabJpeg(TScreenShotType AType);
// Makes GrabJpeg the screenshot taker of the error reports.
void Install();

} // namespace TScreenShot

} // namespace vendrix
