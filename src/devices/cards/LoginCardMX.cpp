/*
 * Ties login cards to users by combining the card register, the card kinds and the personnel
 * links. The writing methods work on the caller's state and do not commit, so card, link and
 * change-log rows stand or fall together. The look-ups chain the register's own queries and stop
 * at the first one that fails.
 */
#include "devices/cards/LoginCardMX.h"

#include "core/OrvantaException.h"
#include "devices/cards/CardLinksFX.h"
#include "devices/cards/CardRegisterFX.h"
#include "diagnostics/LogOrvantaFX.h"
#include "session/LoginSMX.h"
#include "session/PersonnelFX.h"
#include "settings/HotelSetupMX.h"

namespace vendrix {

namespace {

// The change-log row of a card change: the signed-in user, the system date with
// the time of day.
int ChangeLog(TDbState* AState, const QString& AText)
{
    TLoginSMX* login = GetLoginSMX();
    // With nobody signed in, the change is recorded under user 0.
    const int user = login && login->SignedIn() ? login->UserIDNumber() : 0;
    return TLogOrvantaFX::Log(AState, QDateTime(THotelSetupMX::SystemDate(), QTime::currentTime()), user, AText);
}

} // namespace

void TLoginCardMX::AssignCard(TDbState* AState, const QString& ACardString, int AUserIDNumber)
{
    int type = 0;
    // Checked before anything is written; the key itself is not used further, as RegisterCard
    // takes the kind.
    if (!TCardTypeFX::GetPK_CardType(ctLogin, type, AState))
        throw EOrvantaException(QStringLiteral("TLoginCardMX"), QStringLiteral("AssignCard"),
                                QStringLiteral("Invalid card type"));
    TLoginSMX* login = GetLoginSMX();
    // The card must be registered first, since the link stores its key.
    const int card = TCardTypeXTabFX::RegisterCard(AState, ACardString, ctLogin,
                                                   login && login->SignedIn() ? login->UserIDNumber() : 0,
                                                   QDateTime(THotelSetupMX::SystemDate(), QTime::currentTime()));
    // The change-log row is written before the link, because its number is an argument of the
    // call.
    TPersonnelCardXTabFX::PersonnelCardAdd(AState, AUserIDNumber, card,
                                           ChangeLog(AState, QStringLiteral("Assigned card to Personnel")));
}

void TLoginCardMX::DeleteCard(TDbState* AState, int AUserIDNumber, int AFK_Card)
{
    TPersonnelCardXTabFX::PersonnelCardDelete(AState, AUserIDNumber, AFK_Card,
                                              ChangeLog(AState, QStringLiteral("Personnel card deleted")));
}

bool TLoginCardMX::CardExists(int AUserIDNumber, int& AFK_Card)
{
    return TPersonnelCardXTabFX::PersonnelCardExists(AUserIDNumber, AFK_Card);
}

bool TLoginCardMX::CardAssigned(const QString& ACardString, int& AFK_Card, int& AUserIDNumber, TCardType ACardType)
{
    AUserIDNumber = 0;
    int type = 0;
    // A known card without the kind returns false with AFK_Card set and AUserIDNumber still 0, so
    // the outputs alone do not prove an assignment.
    return TCardFX::CardExist(ACardString, AFK_Card) && TCardTypeFX::GetPK_CardType(ACardType, type)
           && TCardTypeXTabFX::CardTypeExist(type, AFK_Card)
           && TPersonnelCardXTabFX::PersonnelCardAssigned(AFK_Card, AUserIDNumber);
}

bool TLoginCardMX::CardAssigned(const QString& ACardString, int& AFK_Card, int& AUserIDNumber)
{
    AUserIDNumber = 0;
    return TCardFX::CardExist(ACardString, AFK_Card)
           && TPersonnelCardXTabFX::PersonnelCardAssigned(AFK_Card, AUserIDNumber);
}

bool TLoginCardMX::GetUserFullName(int AUserIDNumber, QString& AUserFullname)
{
    // A name made up only of blanks counts as no user, because it is trimmed before the test.
    AUserFullname = TPersonnelFX::GetPersonnelFullNameFromLogin(AUserIDNumber).trimmed();
    return !AUserFullname.isEmpty();
}

} // namespace vendrix
