#pragma once
// A dialog as wide as its title bar needs to show the whole title beside the
// bar's icon and buttons, whatever the language makes of the title.

class QString;
class QWidget;

namespace vendrix {

// The title as the title bar shows it: the platform adds the program's name to a
// title that does not end with it.
QString ShownTitle(const QString& ATitle);

// Sets ADialog's minimum width from its window title as the title bar shows it;
// call it again when the title changes.
void FitTitle(QWidget* ADialog);

} // namespace vendrix
