#pragma once
// A dialog as wide as its title bar needs to show the whole title beside the
// bar's icon and buttons, whatever the language makes of the title; and a check
// box, radio button or label whose caption takes as many lines as a narrow column asks.

class QAbstractButton;
class QLabel;
class QString;
class QWidget;

namespace vendrix {

// The title as the title bar shows it: the platform adds the program's name to a
// title that does not end with it.
QString ShownTitle(const QString& ATitle);

// Sets ADialog's minimum width from its window title as the title bar shows it;
// call it again when the title changes.
void FitTitle(QWidget* ADialog);

// Breaks AButton's caption at its blanks into lines that fit ARoom pixels beside
// its mark (a word longer than that stands on a line of its own); ARoom 0 puts it
// back on one line. The caption is the text the window gave the button last, so
// a new language's caption is wrapped anew; a screen reader reads it on one line.
// The lines depend on the caption and the room only.
void WrapCaption(QAbstractButton* AButton, int ARoom);
// The same for a label's plain text.
void WrapCaption(QLabel* ALabel, int ARoom);

} // namespace vendrix
