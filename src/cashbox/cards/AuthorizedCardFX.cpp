#include "cashbox/cards/AuthorizedCardFX.h"

namespace vendrix {

TAuthorizedCardFX::TAuthorizedCardFX(TDbState* AState, const QString& AClassName)
    : TBaseIntCreditCardsOnReservationsFX(AState, AClassName)
{
}

void TAuthorizedCardFX::SelectAuthorizedCards(int AReference, int AGuest)
{
    Reset();
    SelectSQL().Add(ClassName(), QStringLiteral("SelectAuthorizedCards"),
                    QStringLiteral("SELECT TRIM(CardType) AS CardType, AuthorizationAmount"
                                   " FROM IntCreditCardsOnReservations")
                        + GetTableHintSQL());
    WhereSQL().Add(QStringLiteral("AND OpenTransaction = 1 AND (RecordClosed IS NULL OR RecordClosed = 0)"));
    WhereSQL().Add(QStringLiteral("AND HotReservationIdentifier LIKE :HotReservationIdentifier"));
    SetOrderBySQL(QStringLiteral("ORDER BY HotReservationIdentifier DESC, AuthorizationAmount DESC"));
    // The identifier is "<reference>/<guest>"; every guest's when AGuest is below 0.
    Params().Set(QStringLiteral("HotReservationIdentifier"),
                 AGuest < 0 ? QStringLiteral("%1/%").arg(AReference) : QStringLiteral("%1/%2").arg(AReference).arg(AGuest));
}

} // namespace vendrix
