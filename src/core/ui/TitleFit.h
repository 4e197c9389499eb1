#pragma once
// A dialog as wide as its title bar needs to show the whole title beside the
// bar's icon and buttons, whatever the language makes of the title; and check
// boxes in a narrow column whose captions take as many lines as the column's
// width asks, whatever the language makes of them.

class QString;
class QWidget;

namespace vendrix {

// The title as the title bar shows it: the platform adds the program's name to a
// title that does not end with it.
QString ShownTitle(const QString& ATitle);

// Sets ADialog's minimum width from its window title as the title bar shows it;
// call it again when the title changes.
void FitTitle(QWidget* ADialog);

// Breaks the caption of each check box and radio button in AColumn at its blanks
// into lines that fit the button's width beside its mark, again whenever the
// width changes; a screen reader reads the caption on one line. A button asks
// its column for the width of its caption's longest word only. Call it again when the window has
// given the buttons new captions (a new language): a text given since the last
// wrap is the new caption.
void WrapCaptions(QWidget* AColumn);

} // namespace vendrix
