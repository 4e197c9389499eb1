#pragma once
// A file the program saved for the user, opened in the desktop's viewer of its
// kind. A workstation without one (no launcher, nothing that opens the kind) is
// told where the file was saved, so that no saved file is left unseen and
// unfound.

#include <QString>
#include <functional>

namespace vendrix {

namespace TFileViewer {

// Hands AFileName to the desktop's viewer; false when none took it, after the
// user was told where the file is (and the log says so).
bool Open(const QString& AFileName);

// What hands a file to the desktop: true when a viewer took it. The desktop's
// own, unless a test installs another (nullptr goes back to it).
using TDesktopOpener = std::function<bool(const QString& AFileName)>;
void SetDesktopOpener(TDesktopOpener AOpener);

// The words the user is given for AFileName, saved and not shown.
QString SavedNotShownText(const QString& AFileName);

} // namespace TFileViewer

} // namespace vendrix
