#pragma once
// The questions the till asks of the card system's own table of card
// authorisations on reservations (IntCreditCardsOnReservations).

#include "core/Currency.h"
#include "schema/fx/BaseIntCreditCardsOnReservationsFX.h"

namespace vendrix {

class TCardAuthorizationsFX : public TBaseIntCreditCardsOnReservationsFX {
public:
    explicit TCardAuthorizationsFX(TDbState* AState = nullptr,
                                   const QString& AClassName = QStringLiteral("TCardAuthorizationsFX"));

    // An open, unclosed authorisation of the reservation guest (AGuest below 0:
    // any guest of the reservation); False when the table cannot be read.
    static bool CardAuthorized(int AReference, int AGuest);
    // The authorised amount of the open transactions of "<reference>/<guest>"
    // ("F<folio>" for a guest below 0); 0 without any.
    static TCurrency AutorizedAmount(int AReference, int AGuest);
    // The transactions of the identifier that were charged only and are not closed.
    static int ChargedOnlyTransactionCount(int AReference, int AGuest);
};

} // namespace vendrix
