#pragma once
// Bonus cards and member cards. A bonus card is linked to its customer; while it is
// linked to a folio the folio's sales earn the customer points, and bonus wares on
// the folio spend them. Its track is "%ZRMK^" + the hotel's bonus-card name (blanks
// as "$") + "^" + the card number + two blanks + "?". A hostel also registers the
// hostel and association member cards on customers.
//
// Every writing operation works on the caller's state, inside its unit of work,
// and records what it did in the change log. The points are the customer's total
// of the bonus points (TOrderBookBonusPoints).

#include "core/Currency.h"
#include "types/CardType.h"

#include <QDate>
#include <QString>

namespace vendrix {

class TDbState;

class TBonusCardMX {
public:
    // ---- card strings
    // hsBonusCardHotelName, else the local hotel's name; blanks as "$".
    static QString GetBonusCardHotelNameHS();
    static QString CreateValidBonusCardHotelName(const QString& AHotelName);
    // The track of a bonus card: empty when a part is missing; the string of an
    // existing card of the number; else the track made of the two parts.
    static QString CardCodeGenerate(const QString& ABonusCardHotelName, const QString& ACardNumber);
    // A string with the bonus tag read by a bonus template of the hotel, in the
    // current layout; any other string as it is.
    static QString ReformatCard(const QString& ACardString, int AHotelCustomerNumber);
    static bool HasBonusTag(const QString& ACardString);
    // The card number of a card; false when the card is missing or no template reads it.
    static bool GetCardNumber(int AFK_Card, QString& ACardNumber);

    // ---- cards on customers
    // Links the card (made, or its old layout brought up to date, when needed) to
    // the customer; false when the type has no row.
    static bool AssignCustomerCard(TDbState* AState, const QString& ACardString, int ACustomerNumber,
                                   TCardType ACardType);
    static bool CustomerCardAssigned(const QString& ACardString, int& AFK_Card, int& ACustomerNumber);
    // The key of the customer's active card of the enabled type; -1 when none.
    static int CardExists(int ACustomerNumber, TCardType ACardType);
    // Whether the card string of the enabled type has a customer link that is
    // active, or that belongs to another customer (closed or not); AHolder its customer.
    static bool BlockAssignment(int ACustomerNumber, int& AHolder, TCardType ACardType, const QString& ACardString,
                                TDbState* AState = nullptr);
    // Takes the card from the customer; AEmptyCard also takes it from every folio
    // it was on (its points go with it). Raises on a failure; the caller rolls back.
    static void DeleteCustomerCard(TDbState* AState, int ACustomerNumber, int AFK_Card, bool AEmptyCard);
    // The customer of the folio's active bonus card.
    static bool GetCustomerNumber(int AFolioNumber, int& ACustomerNumber);
    // Registers a member card of a hostel on the customer; false when refused.
    static bool RegisterCard(TDbState* AState, TCardType ACardType, const QString& ACardString, int ACustomerNumber);

    // ---- cards on folios
    static bool AssignCardToFolio(TDbState* AState, const QString& ACardString, int AFolioNumber, TCardType ACardType);
    static bool AssignCardToFolio(TDbState* AState, int APK_Card, int AFolioNumber, TCardType ACardType);
    // On every open folio of the reservation guest.
    static bool AssignCardToMultipleFolios(TDbState* AState, const QString& ACardString, int AReferenceNumber,
                                           int AGuestNumber, TCardType ACardType);
    static bool AssignCardToMultipleFolios(TDbState* AState, int APK_Card, int AReferenceNumber, int AGuestNumber,
                                           TCardType ACardType);
    static void DeleteFolioCard(TDbState* AState, int AFolioNumber, int AFK_Card);
    static void DeleteCardFromMultipleFolios(TDbState* AState, int AReferenceNumber, int AGuestNumber, int AFK_Card);
    static bool FolioCardExists(int AFolioNumber, int& AFK_Card);

    // ---- points
    static bool GetBonusPoints(int ACustomerNumber, double& APoints);
    // Whether a bonus ware that adds APlus and withdraws AMinus points may be posted
    // on the folio: AErrorCode 0, else 10001 (too few points), 10002 (no bonus card
    // on the folio) or 1 (the points could not be read). Without the card-based
    // system (or with the 2019 points) every ware may.
    static bool CanPostBonusWare(TCurrency APlus, TCurrency AMinus, int AFolioNumber, int& AErrorCode);
    // The expiry date moved by AIncreaseByMonths until it plus AOlderThanMonths
    // is no longer before the system date. An increase of 0 or fewer months
    // moves nothing.
    static QDate CalcIncreasedBonusPointsExpiredDate(const QDate& AExpiredDate, const QDate& ASystemDate,
                                                     int AOlderThanMonths, int AIncreaseByMonths);
    // With hsUseBonusPointsExpiredAutoIncrement: writes the moved expiry date on
    // the state; true when it changed.
    static bool IncreaseBonusPointExpiredDate(TDbState* AState);
};

} // namespace vendrix
