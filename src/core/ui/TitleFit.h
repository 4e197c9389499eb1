#pragma once
// A dialog as wide as its title bar needs to show the whole title beside the
// bar's icon and buttons, whatever the language makes of the title.

class QWidget;

namespace vendrix {

// Sets ADialog's minimum width from its window title; call it again when the
// title changes.
void FitTitle(QWidget* ADialog);

} // namespace vendrix
