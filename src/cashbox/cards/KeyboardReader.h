#pragma once
// Keyboard-wedge card readers: a swipe arrives as a fast burst of keys that begins
// with a track start character ("%", "+", ";", "?") and ends with Enter.
// TKeyboardReader, one per process, watches every key of the application (an
// event filter on the application object while it is enabled), keeps a burst away
// from the focused control and broadcasts it through the notification broadcaster:
// ntCardReadStart, then ntCardReadDone with the card string (a QString) or
// ntCardReadError, or ntCardReadCancel when no key followed within the time-out
// (or Escape was pressed). An interrupted swipe is dropped (TSwipeRead): its keys
// are card data and never reach the focused control, nor the listeners of
// ntCardReadCancel; only a lone start character is typed back. Keys are read as a US keyboard types them, whatever layout the user has,
// and a code typed as Alt + number pad digits counts as its character.
//
// Track data is never logged: a read logs its length and start character only.
//
// TBarcodeReader collects the characters a barcode scanner types until Enter;
// the keys a cashier moves around with are not part of a code.

#include "cashbox/cards/SwipeRead.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <Qt>
#include <vector>

class QKeyEvent;

namespace vendrix {

enum THookState { hstIdle, hstReading, hstCancel };
enum THookBlockMode { hbmDontBlock, hbmBlockWhileReading, hbmBlockAll };

// One key the reader swallowed, kept to be typed back.
struct TKeyPress {
    int Key = 0;
    Qt::KeyboardModifiers Modifiers;
    QString Text;
    quint32 NativeScanCode = 0;
    quint32 NativeVirtualKey = 0;
    quint32 NativeModifiers = 0;
};
using TKeyPresses = std::vector<TKeyPress>;

class TKeyboardReader : public QObject {
    Q_OBJECT
public:
    // The reader of the process, made on first use under the application object;
    // nil without one.
    static TKeyboardReader* Instance();

    bool Enabled() const { return FEnabled; }
    bool OnOff() const { return FOnOff; }
    // Whether the reader is listening to the application's keys (stays so during a
    // read that a disable waits for).
    bool Listening() const { return FHook; }
    THookState State() const { return FState; }
    THookBlockMode BlockMode() const { return FBlockMode; }
    void SetBlockMode(THookBlockMode AValue) { FBlockMode = AValue; }
    int InitialTimeout() const { return FInitialTimeout; }
    void SetInitialTimeout(int AValue) { FInitialTimeout = AValue; }
    int Timeout() const { return FTimeOut; }
    void SetTimeout(int AValue) { FTimeOut = AValue; }
    bool IncludeStartChar() const { return FSwipe.IncludeStartChar; }
    void SetIncludeStartChar(bool AValue) { FSwipe.IncludeStartChar = AValue; }
    bool IncludeEndChar() const { return FSwipe.IncludeEndChar; }
    void SetIncludeEndChar(bool AValue) { FSwipe.IncludeEndChar = AValue; }
    bool ErrorChecking() const { return FSwipe.ErrorChecking; }
    void SetErrorChecking(bool AValue) { FSwipe.ErrorChecking = AValue; }

    // ASource names the caller (a form and its method). A disable during a read
    // takes effect when the read ends.
    void SetEnabled(bool AValue, const QString& ASource);
    // The switch above Enabled, used around card terminal calls: off remembers
    // Enabled and disables; on gives back what off remembered. Switching off again
    // while off changes nothing, so nested calls do not lose the remembered value.
    void SetOnOff(bool AValue, const QString& ASource);

    // The US-layout character of a key, or none (a null QChar).
    static QChar TranslateKey(const QKeyEvent& AEvent);

protected:
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
    explicit TKeyboardReader(QObject* AOwner);
    void SetState(THookState AValue);
    // Handles one character; whether to swallow its key.
    bool HandleKey(QChar AC, const TKeyPress& AKey);
    void ReadDone();
    // The time-out.
    void CancelRead();
    // A swipe interrupted by the time-out or Escape ends.
    void EndInterrupted();
    // Types the first ACount swallowed keys back into the focused control.
    void Replay(int ACount);

    THookState FState = hstIdle;
    bool FEnabled = false;
    bool FSavedEnabled = false;
    THookBlockMode FBlockMode = hbmBlockWhileReading;
    TSwipeRead FSwipe;
    QTimer FTimer;
    int FInitialTimeout = 500;
    int FTimeOut = 500;
    TKeyPresses FKeyPress;
    bool FHook = false;
    QString FTmpBuffer; // the digits of an Alt + number pad entry
    bool FAltHeld = false;
    bool FOnOff = true;
    // The last key read and where: a key a widget ignored travels on to its parents.
    const QEvent* FLastEvent = nullptr;
    QPointer<QObject> FLastWatched;
};

class TBarcodeReader {
public:
    // Enter: a complete code (1) when the typed text is not blank, else -1 and
    // nothing changes; any other character is collected (0).
    int AddChar(QChar AKey);
    // The character a typed key adds to the code: Enter as itself, else the
    // key's text. None (a null QChar) for a key without text and for a key that
    // moves the focus or presses a button: Tab, Shift+Tab, Escape, Backspace,
    // Delete, and Space on a button (AOnButton: the key is typed on a button).
    static QChar CodeChar(const QKeyEvent& AKey, bool AOnButton);
    QString Buffer() const { return FBuffer; }
    void SetBuffer(const QString& AValue);

private:
    QString FBuffer;
    QString FReadBuffer;
};

} // namespace vendrix
