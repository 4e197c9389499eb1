#pragma once
// "Find" and "Replace" of the letter editor over the letter's text: the next
// place of the text sought from the cursor on (the search goes round the letter
// once), in its case and as a whole word when asked; "Replace" puts the new text
// in place of a found one and finds the next, "Replace all" replaces every place
// in one step that one undo takes back, and says how many there were. A text
// that is not there is said so.

#include "forms/FormOrvanta.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;

namespace vendrix {

class TLetterFindDialog : public TFormOrvanta {
    Q_OBJECT
public:
    // AReplace: the replace dialog (else find only). AEditor: the letter's text
    // (none: nothing is found).
    explicit TLetterFindDialog(QWidget* AOwner = nullptr, QTextEdit* AEditor = nullptr, bool AReplace = false);

    // Each answers whether the text was found (replaced).
    bool FindNext();
    bool Replace();
    // The number of places replaced.
    int ReplaceAll();

    QLineEdit* edFind;
    QLabel* lblReplace;
    QLineEdit* edReplace;
    QCheckBox* chkMatchCase;
    QCheckBox* chkWholeWords;
    QPushButton* btnFindNext;
    QPushButton* btnReplace;
    QPushButton* btnReplaceAll;
    QPushButton* btnClose;

private:
    // Whether the letter's selection is the text sought.
    bool SelectionIsSought() const;
    void UpdateButtons();
    QTextEdit* FEditor;
};

} // namespace vendrix
