#pragma once
// A card read on the reservation search result: while the result window is the
// active one, a Roger key card swiped on the reader is encoded for the reservation
// of the selected row. The window hands its card-read notices to this handler and
// tells it the selected row, whether it is active, and how to set its cursor; the
// handler's messages are centred over the window.
//
// Only a Roger key card is kept from the other subscribers: a bonus, login or any
// other card goes on. Before anything is written the user must have the key-card
// right (TKeyCardRight), the reservation must not be cancelled, a no-show or out of
// house, the row must have a room and the user must confirm the room and guest.
// The card is assigned in one short unit of work, which a failed assignment rolls
// back; the card string is never logged.

#include "core/Dialog.h"
#include "session/CardReadCursor.h"
#include "session/Notification.h"
#include "types/KeyCards.h"

#include <QCoreApplication>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

namespace vendrix {

class TSearchResultKeyCardHandler {
    Q_DECLARE_TR_FUNCTIONS(vendrix::TSearchResultKeyCardHandler)

public:
    // What became of a card read.
    enum TOutcome {
        kcoNone,     // no card read ended, or the window is not active
        kcoPassedOn, // no Roger key card: left to the next subscriber
        kcoNoRight,  // the user may not make key cards
        kcoRefused,  // cancelled, no-show or out-of-house reservation
        kcoDeclined, // the user did not confirm
        kcoFailed,   // no row, no room, or the lock system did not assign it
        kcoAssigned  // assigned and committed
    };

    // The selected row as a key request; none when the grid has no row.
    std::function<std::optional<TRogerKey>()> SelectedRow;
    // Whether the result window is the active window.
    std::function<bool()> IsActiveWindow;
    // The window's wait cursor on (true) or the normal one back (false).
    std::function<void(bool AWait)> SetWaitCursor;
    // The window the messages are centred over.
    QObject* MessageParent = nullptr;

    // The window's INotifySubscriber handler: ACustomData is the read card string
    // (a QString) with ntCardReadDone. AStop is set only for a Roger key card.
    void NotifyHandler(TNotificationType ANotifyEvent, void* ACustomData, bool& AStop);
    // What the last card read came to.
    TOutcome LastOutcome() const { return FLastOutcome; }

    // The unit of work a card is assigned in.
    static QString UnitName() { return QStringLiteral("TformMultiPurpose.NotifyHandler1"); }

private:
    void CardRead(const QString& ACardString, bool& AStop);
    TOutcome AssignCard(const QString& ACardString, const TRogerKey& AKey);
    void Message(const QString& AText, TMsgDlgType AType) const;

    TOutcome FLastOutcome = kcoNone;
    TCardReadCursor FCursor{[this](bool AWait) {
        if (SetWaitCursor)
            SetWaitCursor(AWait);
    }};
};

} // namespace vendrix
