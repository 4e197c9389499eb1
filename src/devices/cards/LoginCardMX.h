#pragma once
// Login cards: a card of the register with the kind ctLogin, linked to a user
// (PersonnelCardXTab) in the user administration. A swiped login card stands for
// its user (the login's card resolver reads the same links); the user's password
// hash never leaves the database for it.

#include "types/CardType.h"

#include <QString>

namespace vendrix {

class TDbState;

class TLoginCardMX {
public:
    // Links the card string (registered when new) to the user on the caller's
    // state, with the change-log rows "Card created" and "Assigned card to
    // Personnel". Raises "TLoginCardMX.AssignCard: Invalid card type" without a
    // ctLogin type row; the caller rolls back.
    static void AssignCard(TDbState* AState, const QString& ACardString, int AUserIDNumber);
    // Closes the user's link to the card with the change-log row "Personnel card deleted".
    static void DeleteCard(TDbState* AState, int AUserIDNumber, int AFK_Card);
    // The card of the user's first active link.
    static bool CardExists(int AUserIDNumber, int& AFK_Card);
    // The card exists, carries ACardType (whose row exists) and is assigned to a
    // user; the outputs are those of the steps reached.
    static bool CardAssigned(const QString& ACardString, int& AFK_Card, int& AUserIDNumber, TCardType ACardType);
    // The card exists and is assigned to a user, whatever its kinds.
    static bool CardAssigned(const QString& ACardString, int& AFK_Card, int& AUserIDNumber);
    // "First Last" of the user; false and empty when the user is not there.
    static bool GetUserFullName(int AUserIDNumber, QString& AUserFullname);
};

} // namespace vendrix
