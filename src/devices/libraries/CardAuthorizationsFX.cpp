/*
 * Counts and sums the card authorisations of a reservation guest, with one query for each
 * question. The three static methods run on the default state, not on the one given to the
 * constructor, and match rows by the text identifier made of reservation and guest. CardAuthorized
 * answers false when its query fails; the other two let the exception reach the caller.
 */
#include "devices/libraries/CardAuthorizationsFX.h"

#include "core/Log.h"
#include "data/XState.h"
#include "data/sets/BaseQuery.h"
#include "devices/libraries/CreditCardLibrary.h"

namespace vendrix {

TCardAuthorizationsFX::TCardAuthorizationsFX(TDbState* AState, const QString& AClassName)
    : TBaseIntCreditCardsOnReservationsFX(AState, AClassName)
{
}

bool TCardAuthorizationsFX::CardAuthorized(int AReference, int AGuest)
{
    const QString sql = QStringLiteral(
        "/*TCardAuthorizationsFX.CardAuthorized*/SELECT COUNT(*) FROM IntCreditCardsOnReservations"
        " WHERE (OpenTransaction = 1) AND (RecordClosed IS NULL OR RecordClosed = 0)"
        " AND HotReservationIdentifier LIKE :HotReservationIdentifier");
    // For reservation 123 the pattern 123/% matches 123/1 and 123/2 but not 1234/1, because the
    // slash ends the number.
    try {
        TBaseQuery q(TXState::GetDefaultState());
        q.SetCommand(sql);
        // Without a guest every guest of the reservation; a guest's identifier has
        // no pattern characters, so LIKE matches it alone.
        q.CommandParams().Set(QStringLiteral("HotReservationIdentifier"),
                              AGuest < 0 ? QStringLiteral("%1/%").arg(AReference)
                                         : QStringLiteral("%1/%2").arg(AReference).arg(AGuest));
        q.Open();
        return !q.Eof() && q.FieldValue(0).toInt() > 0;
    } catch (const std::exception& e) {
        Log().Add(letError, QStringLiteral("TBaseQuery.CardAuthorized"),
                  QStringLiteral("Checking if CardAuthorized failed!"), QStringLiteral("SQL;Error"),
                  TConstArray{sql, QString::fromUtf8(e.what())}, ppsBasic);
        // An unreadable table gives the same answer as no authorisation; the log line is what
        // tells the two apart.
        return false;
    }
}

TCurrency TCardAuthorizationsFX::AutorizedAmount(int AReference, int AGuest)
{
    TBaseQuery q(TXState::GetDefaultState());
    q.SetCommand(
        QStringLiteral("/*TCardAuthorizationsFX.AutorizedAmount*/SELECT SUM(AuthorizationAmount) FROM "
                       "IntCreditCardsOnReservations WHERE HotReservationIdentifier = :HotReservationIdentifier"
                       " AND OpenTransaction = 1"));
    q.CommandParams().Set(QStringLiteral("HotReservationIdentifier"), TCreditCardLibrary::HotRefId(AReference, AGuest));
    q.Open();
    // SUM over no rows gives one row holding NULL, which becomes 0 through the default.
    return q.Eof() ? TCurrency() : TCurrency::VarToCurrencyDef(q.FieldValue(0), TCurrency());
}

int TCardAuthorizationsFX::ChargedOnlyTransactionCount(int AReference, int AGuest)
{
    TBaseQuery q(TXState::GetDefaultState());
    q.SetCommand(QStringLiteral("/*TCardAuthorizationsFX.ChargedOnlyTransactionCount*/SELECT COUNT(*) FROM "
                                "IntCreditCardsOnReservations WHERE OTCharged = 1 AND RecordClosed = 0"
                                " AND HotReservationIdentifier LIKE :HotReservationIdentifier"));
    // HotRefId puts no pattern characters into the text, so LIKE compares it whole: guest 2 of 123
    // is 123/2, and a guest below 0 gives F123.
    q.CommandParams().Set(QStringLiteral("HotReservationIdentifier"), TCreditCardLibrary::HotRefId(AReference, AGuest));
    q.Open();
    return q.Eof() ? 0 : q.FieldValue(0).toInt();
}

} // namespace vendrix
