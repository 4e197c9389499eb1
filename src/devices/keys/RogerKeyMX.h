#pragma once
// Roger key cards: a guest's key is a card that already carries a number; the
// card's digits are given to the guest's room in the Roger lock system through
// the key encoder, and the card register keeps which card belongs to which
// reservation guest as a card link, with a change-log row for every creation and
// removal. Every write runs on the caller's state; the caller commits.
//
// No question is asked here (the callers hold a unit of work open): a card on a
// guest whose stay has ended is moved, a card on a guest still staying is not.
// A further card of a guest who holds one is a copy of the key, unless the
// guest's add-key action says new: then the other cards are taken away first.
// A move is made in the lock system first and only then in the links: when the
// removal or the new assignment fails, the card stays with its old guest (in the
// lock system too) and the answer is false with the reason.

#include "types/KeyCardActions.h"
#include "types/KeyCards.h"

#include <QString>

namespace vendrix {

class TDbState;

class TRogerKeyMX {
public:
    enum TErrorCode {
        ecNone = 0,
        ecOtherReservation = 24001, // the card is another reservation's and was not moved
        ecSameGuest = 24002,        // the card is this guest's already
        ecLibrary = 24004,          // the key encoder failed
    };
    // The pending action of the next key-system call.
    enum TAction { raNew = 0, raCopy = 1, raRemove = 2 };

    TRogerKeyMX(TDbState* AState, const TRogerKey& AKey);
    // A reservation guest's request as the database holds the stay.
    static TRogerKey OfGuest(int AReferenceNumber, int AGuestNumber);

    // The swiped card; its digits are the card number the lock system knows.
    void SetCardString(const QString& ACardString);
    QString CardString() const { return FCardString; }

    // The guest (reference, guest) the card is linked to, and the card's key;
    // false and 0 when the card is unknown or on no open link.
    static bool GetCardAssigned(const QString& ACardString, int& AReferenceNumber, int& AGuestNumber, int& APK_Card);

    // Gives the card to the guest, moving it from a guest whose stay has ended.
    bool AssignCard();
    // Takes the card from the guest: from the lock system (its failure ignored
    // when ADepartureDate is before the system date) and the link.
    bool RemoveSingleCard(bool AFromKeySystem, const QDate& ADepartureDate = {});
    // Every open card of the guest taken away; true when all were.
    bool RemoveCardsFromReservation(bool AFromKeySystem);
    // The guest's cards blocked (AActivate false) or given again.
    bool DeactivateCardsFromReservation(bool AActivate);
    // The link alone: 24001 when the card has any link, else it is linked: 0.
    int HandleCard();
    // One key-system call for the card's digits with the pending action.
    bool CallMakeKey(const QString& ADigits, TAction AAction);

    // The guest's add-key action and the extra value its keys carry, from the
    // reservation code the hotel's hsRogerKeyCardInfo names (guest type, point of
    // sale, purpose or market segment); akaNone and 0 when the code is unknown.
    void ReadAddKeyAction();
    TAddKeyAction AddKeyAction() const { return FAddKeyAction; }
    int ExtraValue() const { return FExtraValue; }

    int ErrorCode = ecNone;
    // Why the last operation failed (empty when it did not).
    QString Reason;

private:
    bool Link(int& APK_Card);
    bool Unlink(int AReferenceNumber, int AGuestNumber, int APK_Card);

    TDbState* FState;
    TRogerKey FKey;
    QString FCardString;
    QString FDigits;
    TAddKeyAction FAddKeyAction = akaNone;
    int FExtraValue = 0;
};

} // namespace vendrix
