#pragma once
// Card readers that type their data through the clipboard: while active, every
// new clipboard text becomes a card read (ntCardReadStart, then ntCardReadDone
// with the text, or ntCardReadCancel when the clipboard cannot be read). The same
// text copied again is not a new read; an empty text is none. A text already on
// the clipboard when listening starts is read at once.
//
// The reader listens to the clipboard's change signal on the GUI thread; there is
// no polling thread.

#include <QObject>
#include <QString>

namespace vendrix {

class TClipBrdReader : public QObject {
    Q_OBJECT
public:
    // The one reader of the process (kept under the application object as
    // "TClipBrdReader_Instance"); nullptr while the application shuts down.
    static TClipBrdReader* Create();

    bool Active() const { return FActive; }
    void SetActive(bool AValue);
    // How many times listening started (each activation after a stop starts anew).
    int Listeners() const { return FListeners; }

private:
    explicit TClipBrdReader(QObject* AOwner);
    void ClipboardChanged();
    void CardRead();

    bool FActive = false;
    int FListeners = 0;
    QString FClipBrdValue;
    QMetaObject::Connection FConnection;
};

} // namespace vendrix
