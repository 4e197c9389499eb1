#pragma once
// The wait cursor while the card reader reads: on when a read starts
// (ntCardReadStart), back when it ends in any way (ntCardReadCancel,
// ntCardReadError, ntCardReadDone). Each subscriber of the reader keeps one.

#include "session/Notification.h"

#include <functional>
#include <optional>

namespace vendrix {

// The hourglass for the life of a scope, restored also on a failure (nothing
// without a GUI application).
class TCardWaitCursor {
public:
    TCardWaitCursor();
    ~TCardWaitCursor();
    TCardWaitCursor(const TCardWaitCursor&) = delete;
    TCardWaitCursor& operator=(const TCardWaitCursor&) = delete;

private:
    bool FSet = false;
};

class TCardReadCursor {
public:
    // Puts a window's own wait cursor on (true) or the normal one back (false).
    using TSetWait = std::function<void(bool AWait)>;

    // A window's own cursor is told at every start and every end (setting it
    // again does no harm). Without a setter the application's override cursor
    // is used: pushed once however often a read starts, and popped only when
    // this one pushed it.
    explicit TCardReadCursor(TSetWait ASetWait = {});
    // A read still open at the end gives the cursor back.
    ~TCardReadCursor();
    TCardReadCursor(const TCardReadCursor&) = delete;
    TCardReadCursor& operator=(const TCardReadCursor&) = delete;

    // Follows one notification; true when a read ended with a card
    // (ntCardReadDone).
    bool Follow(TNotificationType ANotifyEvent);
    bool Waiting() const { return FWaiting; }

private:
    void Wait(bool AWait);

    TSetWait FSetWait;
    std::optional<TCardWaitCursor> FOverride;
    bool FWaiting = false;
};

} // namespace vendrix
