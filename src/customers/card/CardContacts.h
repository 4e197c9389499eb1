#pragma once
// The card's "&Contacts" page: the customer's to-do list (read once until a
// follow-up is completed or cancelled from the card, each in a short unit of its
// own), the customer's reservations and the customer log.

#include "customers/card/CustomerCardXX.h"
#include "types/FollowUpTypes.h"

#include <QVariant>
#include <memory>
#include <optional>

namespace vendrix {

class TBaseQuery;
class TReservationFX;

// The state icon of a to-do row.
enum TFollowUpIcon { fuiNone, fuiQuestion, fuiCancel, fuiCheck };

class TCardContacts {
public:
    struct TFollowUpButtons {
        bool Cancel = false;
        bool Done = false;
        bool operator==(const TFollowUpButtons&) const = default;
    };

    explicit TCardContacts(TCustomerCardXX& ACard);
    ~TCardContacts();

    // ------------------------------------------------ to-do list
    // Reads the customer's follow-ups unless they were read since the last reset;
    // true when it read them.
    bool ShowFollowUps();
    bool FollowUpsOpen() const;
    // The rows (open once ShowFollowUps ran).
    TBaseQuery& FollowUps();
    // The icon of a row of type AType in state AState.
    static TFollowUpIcon StateIcon(int AType, int AState);
    // Which of "Cancel" and "Done" a focused row of AType in AState allows; none
    // on a read-only card (the buttons stay as they are).
    std::optional<TFollowUpButtons> ButtonStates(int AType, int AState) const;
    // "Done" (fusDone) and "Cancel" (fusCanclled) on follow-up ANumber: the state
    // is written in a short unit, then the list is read again. False (nothing
    // done) while the list is not open or on a read-only card.
    bool SetFollowUpState(int ANumber, TFollowUpState AState);
    // The created moment as "hh:mm"; a text that is no moment gives the time now.
    static QString TimeText(const QVariant& ACreated);

    // ------------------------------------------------ reservations
    // Reads the customer's reservations once; true when it read them.
    bool ShowCustomerReservations();
    // Null until ShowCustomerReservations ran.
    TReservationFX* Reservations() const { return FReservations.get(); }

    // ------------------------------------------------ customer log
    // Reads (again) the customer's log entries.
    void ShowCustomerLog();
    // Null until ShowCustomerLog ran.
    TBaseQuery* Log() const { return FLog.get(); }

private:
    TCustomerCardXX& FCard;
    std::unique_ptr<TBaseQuery> FFollowUps;
    bool FFollowUpLoaded = false;
    std::unique_ptr<TReservationFX> FReservations;
    std::unique_ptr<TBaseQuery> FLog;
};

} // namespace vendrix
