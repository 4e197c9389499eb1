#pragma once
// A card read on the reservation search window: while the window is the active
// one, a swiped Roger key card opens the reservation it is assigned to in the
// reception module. A card no reservation holds opens nothing and is told; a read
// while another window is active is left to the other subscribers.

#include "session/CardReadCursor.h"
#include "session/Notification.h"

#include <QCoreApplication>
#include <QObject>
#include <QString>
#include <functional>

namespace vendrix {

class TSearchCriteriaCardRead {
    Q_DECLARE_TR_FUNCTIONS(vendrix::TSearchCriteriaCardRead)

public:
    // What became of a card read.
    enum TOutcome {
        crNone,        // no card read ended, or the window is not active
        crNotRoger,    // handled, but no Roger key card
        crNotAssigned, // a Roger card no reservation holds
        crOpened       // its reservation asked to be opened
    };

    // Whether the search window is the active window.
    std::function<bool()> IsActiveWindow;
    // The window's wait cursor on (true) or the normal one back (false).
    std::function<void(bool AWait)> SetWaitCursor;
    // Opens the reservation guest in the reception module.
    std::function<void(int AReferenceNumber, int AGuestNumber)> OpenReservation;
    // The window the message is centred over.
    QObject* MessageParent = nullptr;

    // The window's INotifySubscriber handler: ACustomData is the read card string
    // (a QString) with ntCardReadDone.
    void NotifyHandler(TNotificationType ANotifyEvent, void* ACustomData, bool& AStop);
    TOutcome LastOutcome() const { return FLastOutcome; }

private:
    TOutcome FLastOutcome = crNone;
    TCardReadCursor FCursor{[this](bool AWait) {
        if (SetWaitCursor)
            SetWaitCursor(AWait);
    }};
};

} // namespace vendrix
