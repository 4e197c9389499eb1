#pragma once
// Every window of the program opens within the screen it opens on: a window or
// dialog larger than the screen's work area (QScreen::availableGeometry) is made
// as small as the work area, and one standing partly beyond it is moved in. The
// layouts decide what gives way; a window whose layouts cannot shrink that far
// keeps its smallest size. Full-screen and maximised windows, and the main
// window, are the window system's to place.
//
// The document windows of a main window's document area are kept within that
// area the same way: the area is what is left of the screen beside the main
// window's panels (the calendar column, the bars), and a window the area places
// partly beyond its edges (wider than the area, or cascaded after others) would
// show its fields behind them.

class QMdiArea;
class QMdiSubWindow;
class QWidget;
class QRect;

namespace vendrix {

namespace TScreenFit {

// Fits every window of the application as it is shown and when it grows.
void Install();
// Fits AWindow (a top-level widget) within its screen's work area now.
void Fit(QWidget* AWindow);
// Fits every document window of AArea within its visible part as it is shown,
// grows or is moved, and all of them when the area changes size. A window grows to
// what its layouts need, never beyond the area; one made to fill the area is left
// to fill it, and a maximised one fills it exactly, a smallest size its form sets
// giving way as for the others.
void KeepInside(QMdiArea* AArea);
// Fits ASub within its document area's visible part now.
void FitInArea(QMdiSubWindow* ASub);
// The work area of the screen AWidget stands on (the primary screen's when it
// has none).
QRect WorkArea(const QWidget* AWidget);

} // namespace TScreenFit

} // namespace vendrix
