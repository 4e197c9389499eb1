#pragma once
// The colour helpers (controls/ColorCL.h) and what they do on a window: painting a
// form's caption bar in its own colour.

#include "controls/ColorCL.h"

class QWidget;

namespace vendrix {

namespace TColorCL {
// Paints the caption bar of AForm's document window in AColor with the contrasting
// text colour. The window manager owns the bar of a top-level window: false there.
bool DrawCaptionColor(QWidget* AForm, TColor AColor);
} // namespace TColorCL

} // namespace vendrix
