#pragma once
// "Hyperlink" of the letter editor: the text shown and the address it links to.
// OK puts the link in place of the letter's selection (or at the cursor); an
// empty address takes the link off the selection. Only web, FTP and mail
// addresses are linked: a letter goes to guests, and another kind of address
// (a script, a file of this machine) is refused with a message.

#include "forms/FormOrvanta.h"

class QLineEdit;
class QPushButton;
class QTextEdit;

namespace vendrix {

class TLetterHyperlinkDialog : public TFormOrvanta {
    Q_OBJECT
public:
    // AEditor: the letter's text (none: the dialog shows and links nothing).
    explicit TLetterHyperlinkDialog(QWidget* AOwner = nullptr, QTextEdit* AEditor = nullptr);

    // Whether AAddress may be linked: a web, FTP or mail address.
    static bool LinkableAddress(const QString& AAddress);

    void btnOKClick();

    QLineEdit* edText;
    QLineEdit* edAddress;
    QPushButton* btnOK;
    QPushButton* btnCancel;

private:
    QTextEdit* FEditor;
};

} // namespace vendrix
