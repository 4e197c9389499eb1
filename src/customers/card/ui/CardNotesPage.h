#pragma once
// The card's "N&otes" page: three note pages under their headlines, each with
// its enlarge button (the note window over the card) and its name stamp.

#include "customers/card/CardNotes.h"

#include <QObject>
#include <array>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace vendrix {

class TKunde;

class TCardNotesPage : public QObject {
    Q_OBJECT
public:
    explicit TCardNotesPage(TKunde& ACard);

    TCardNotes& Notes() { return FNotes; }
    // Opens page APage (1..3) in the note window; its text comes back on OK.
    void BitBtnIncreaseNoteOneClick(int APage);
    // The user's name and the time after the caret's line of page APage.
    void btnNameNoteClick(int APage);

    std::array<QLabel*, TCardNotes::PageCount> LabelNotePage{};
    std::array<QPlainTextEdit*, TCardNotes::PageCount> RichEdit{};
    std::array<QPushButton*, TCardNotes::PageCount> BitBtnIncreaseNote{};
    std::array<QPushButton*, TCardNotes::PageCount> btnNameNote{};

private:
    void DisplayNotes();
    TKunde& FCard;
    TCardNotes FNotes;
    bool FFilling = false;
};

} // namespace vendrix
