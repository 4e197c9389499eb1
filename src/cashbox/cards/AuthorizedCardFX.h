#pragma once
// The cards authorised on reservations that are still open at the card system
// (IntCreditCardsOnReservations, written by the card interface), read by the card
// terminal manager to offer a reservation's authorised cards.

#include "schema/fx/BaseIntCreditCardsOnReservationsFX.h"

namespace vendrix {

class TAuthorizedCardFX : public TBaseIntCreditCardsOnReservationsFX {
public:
    explicit TAuthorizedCardFX(TDbState* AState = nullptr, const QString& AClassName = QStringLiteral("TAuthorizedCardFX"));

    // The open, unclosed authorisations of the reservation guest (AGuest below 0:
    // every guest of the reservation), the largest amounts first: the card type
    // (CardType, trimmed) and the amount (AuthorizationAmount).
    void SelectAuthorizedCards(int AReference, int AGuest);
};

} // namespace vendrix
