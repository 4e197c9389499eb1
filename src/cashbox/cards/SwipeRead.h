#pragma once
// The characters of one swipe of a keyboard-wedge card reader, as the keyboard
// reader collects them: a burst that begins with a track start character ("%",
// "+", ";", "?") and ends with Enter; Escape or a time-out interrupts it. The
// characters are card data: an interrupted swipe is dropped, never handed back,
// except a lone start character, which is what a person typing "%" looks like.

#include <QChar>
#include <QString>

namespace vendrix {

class TSwipeRead {
public:
    enum TStep {
        srOutside,   // no swipe under way: the character is not the reader's
        srStarted,   // a start character began a swipe
        srCollected, // one more character of the swipe
        srDone,      // Enter ended the swipe: Card() and Failed() tell
        srCancelled, // Escape interrupted it
    };

    bool IncludeStartChar = true;
    bool IncludeEndChar = false;
    // A read whose tracks carry the reader's error mark ("E?") fails.
    bool ErrorChecking = false;

    static bool IsStartChar(QChar AC);

    TStep Add(QChar AC);
    // The time-out: the swipe under way is dropped.
    void Cancel();
    bool Reading() const { return FReading; }
    QChar StartChar() const { return FStartChar; }
    // The card string of the last srDone; emptied by the next swipe.
    QString Card() const { return FCard; }
    bool Failed() const { return FFailed; }
    // After srCancelled or Cancel: how many of the swipe's keys may be typed back
    // into the focused field (1 for a lone start character, else 0).
    int KeysToTypeBack() const { return FTypeBack; }

private:
    void Finish();

    bool FReading = false;
    QChar FStartChar;
    QString FBuffer;
    int FCount = 0;
    QString FCard;
    bool FFailed = false;
    int FTypeBack = 0;
};

} // namespace vendrix
