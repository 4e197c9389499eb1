#pragma once
// Every window of the program opens within the screen it opens on: a window or
// dialog larger than the screen's work area (QScreen::availableGeometry) is made
// as small as the work area, and one standing partly beyond it is moved in. The
// layouts decide what gives way; a window whose layouts cannot shrink that far
// keeps its smallest size. Full-screen and maximised windows, and the main
// window, are the window system's to place.

class QWidget;
class QRect;

namespace vendrix {

namespace TScreenFit {

// Fits every window of the application as it is shown and when it grows.
void Install();
// Fits AWindow (a top-level widget) within its screen's work area now.
void Fit(QWidget* AWindow);
// The work area of the screen AWidget stands on (the primary screen's when it
// has none).
QRect WorkArea(const QWidget* AWidget);

} // namespace TScreenFit

} // namespace vendrix
