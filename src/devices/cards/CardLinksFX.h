#pragma once
// The links of cards to their owners: a reservation guest, a folio, a customer, a
// user. A link is active while its LogNumberDelete is empty; it is closed by the
// change-log row that records the removal, never deleted, and the row stays as
// the card's history.

#include "schema/fx/BaseCustomerCardXTabFX.h"
#include "schema/fx/BaseFolioCardXTabFX.h"
#include "schema/fx/BasePersonnelCardXTabFX.h"
#include "schema/fx/BaseReservationCardXTabFX.h"
#include "types/CardType.h"
#include "wares/CardTemplates.h"

#include <QDateTime>
#include <QList>

namespace vendrix {

class TDbState;

// Which link table a card row belongs to.
enum TCardXTab { cxReservation, cxCustomer, cxPersonnel, cxFolio };

// An owner of a link: one key (PrimaryKey2 -1) or two.
struct TCardXTabPrimaryKey {
    int PrimaryKey1 = 0;
    int PrimaryKey2 = -1;
};
using TCardXTabPrimaryKeys = QList<TCardXTabPrimaryKey>;

// The change of one link, recorded in the change log as the user's at the moment.
struct TCardLinkChange {
    TCardXTab Table = cxReservation;
    TCardXTabPrimaryKey Owner;
    int FK_Card = 0;
    int UserIDNumber = 0;
    QDateTime Moment;
    QString Text;
};

class TCardLinks {
public:
    // Opens the link with a change-log row of the text; its number.
    static int Open(TDbState* AState, const TCardLinkChange& AChange);
    // Closes the owner's active link of the card with a change-log row of the
    // text; its number. A link that is not active (closed already, or never made)
    // is left as it is and no log row is written: 0.
    static int Close(TDbState* AState, const TCardLinkChange& AChange);
    // Whether the owner has an active link of the card, on the state.
    static bool Active(TDbState* AState, TCardXTab ATable, const TCardXTabPrimaryKey& AOwner, int AFK_Card);
    // The owner of the newest active link of a card string; false, -1, -1 and
    // ctUnknown when none (the kind: of an enabled type the card carries). A
    // reservation guest counts while the reservation's status is 5 or lower, a
    // folio while it is open (AInvoiceFoliosOnly: an open invoice folio). Read on
    // AState (a unit's own links are seen), else on the thread's default state.
    static bool FindByCardString(TCardXTab ATable, const QString& ACardString, int& APrimaryKey1, int& APrimaryKey2,
                                 TCardType& ACardType, TDbState* AState = nullptr, bool AInvoiceFoliosOnly = false);
    // Whether a card with the string (letter case aside) and the kind is on an
    // active link of a reservation guest or a folio.
    static bool CardStringActive(const QString& ACardString, TCardType ACardType, TDbState* AState = nullptr);
};

// One row of a guest's card list.
struct TReservationCardListRow {
    int ReferenceNumber = 0;
    int GuestNumber = 0;
    bool Inactive = false;
    QString CardString; // the digits of the card string
    int PK_Card = 0;
    int RoomNumber = 0;
    QString RealCardString;
    int PK_CardType = 0;
    QString CardTypeName;
    QVariant ExternalCardId;
    QString ControlNo;
};

// One reservation row with its active link (empty link columns when it has none).
struct TReservationLinkRow {
    int ReferenceNumber = 0;
    int GuestNumber = 0;
    QVariant FK_Card;
    QVariant LogNumberCreate;
    QString Note;
    int Status = 0;
    QString CardString;
    QVariant Type;
};

// One card of a guest's removal list.
struct TReservationRemoveRow {
    int PK_Card = 0;
    QString CardString;
    bool Inactive = false;
    int ReferenceNumber = 0;
    int GuestNumber = 0;
};

// One active folio link with its card and an enabled kind it carries.
struct TFolioLinkRow {
    int FolioNumber = 0;
    int FK_Card = 0;
    int LogNumberCreate = 0;
    bool OpenFolio = false;
    QString CardString;
    TCardType Type = ctUnknown;
};

// One row of a customer's card list.
struct TCustomerCardListRow {
    int CustomerNumber = 0;
    int FK_Card = 0;
    int LogNumberCreate = 0;
    QString LastName;
    QString CardString;
    TCardType Type = ctUnknown;
    QString CardTypeName;
    QVariant ExternalCardId;
};

// One Roger card to delete: the guest out of house who departs on the day, its
// stay, its room (shown number and key) and the room's hotel.
struct TRogerDeleteRow {
    int ReferenceNumber = 0;
    int GuestNumber = 0;
    int FK_Card = 0;
    QString CardString; // the digits of the card string
    int Status = 0;
    int RoomNumber = 0; // the room's visible number
    QString FirstName;
    QString LastName;
    int Adults = 0;
    int Children1 = 0;
    int Children2 = 0;
    QString ArrivalDate; // 'yyyymmdd'
    QString ArrivalTime;
    QString DepartureDate;
    QString DepartureTime;
    int HotelNumber = 0;
    int RoomID = 0;               // the room's key
    int HotelCustomerNumber = -1; // the room's hotel's customer; -1 when none
};

// A reservation guest's credit and first room, for the key-code grid.
struct TReservationStayRow {
    bool Found = false;
    double CreditMax = 0;
    int RoomNumber = 0; // the room's visible number
    QString RoomName;
    int HotelNumber = 0;
};

class TReservationCardXTabFX : public TBaseReservationCardXTabFX {
public:
    explicit TReservationCardXTabFX(TDbState* AState = nullptr);

    static void CardAdd(TDbState* AState, int AReferenceNumber, int AGuestNumber, int AFK_Card, int ALogNumberCreate,
                        const QString& ANote = {});
    // Closes the guest's active links of the card; false when there was none.
    static bool CardDelete(TDbState* AState, int AReferenceNumber, int AGuestNumber, int AFK_Card,
                           int ALogNumberDelete);
    // The reservation rows of the owners (reference, guest) with their active
    // links, one row per enabled kind a linked card carries; none for no owner.
    static QList<TReservationLinkRow> OpenByPrimaryKey(const TCardXTabPrimaryKeys& APrimaryKeys);
    // The guest's active cards with their kinds (all kinds for an empty set) and
    // the room of each of the guest's room lines.
    static QList<TReservationCardListRow> SelectForCardList(int AReferenceNumber, int AGuestNumber,
                                                            TCardTypeSet ACardTypeSet);
    static TReservationStayRow SelectStay(int AReferenceNumber, int AGuestNumber);
    // Whether the guest has an active card of an enabled kind.
    static bool CardExist(int AReferenceNumber, int AGuestNumber, TCardType ACardType);
    // The cards linked to the guest (closed links too unless AOnlyOpenLinks).
    static QList<TReservationRemoveRow> SelectForRemove(int AReferenceNumber, int AGuestNumber, bool AOnlyOpenLinks);
    // Every link of one card, with its guest.
    static QList<TReservationRemoveRow> SelectForRemove(int APK_Card, bool AOnlyOpenLinks);
};

// The reservation guests' links the Roger key cards and the multi-purpose list
// read, narrowed by the criteria set before a list is read.
class TReservationCardXtabRealFX {
public:
    // Only open links (LogNumberDelete empty).
    void SelectEmptyLogDelete() { FEmptyLogDelete = true; }
    // AActivate: only the cards to be activated (inactive ones); else only the
    // active ones (Inactive false or empty).
    void SelectOnlyActive(bool AActivate) { FOnlyInactive = AActivate ? 1 : 0; }
    // The cards linked to the guest.
    QList<TReservationRemoveRow> SelectForRemove(int AReferenceNumber, int AGuestNumber) const;
    // Every link of one card, with its guest.
    QList<TReservationRemoveRow> SelectForRemove(int APK_Card) const;
    // The active Roger cards of guests out of house (status 6) who depart on
    // ASystemDate: a name-list person by its own departure, the head by its room
    // line's, one row per room line.
    static QList<TRogerDeleteRow> SelectForDeleteRoger(const QDate& ASystemDate);

private:
    bool FEmptyLogDelete = false;
    int FOnlyInactive = -1; // -1: either
};

class TFolioCardXTabFX : public TBaseFolioCardXTabFX {
public:
    explicit TFolioCardXTabFX(TDbState* AState = nullptr);

    // Links the card: a folio whose first link is this card has it opened again,
    // else a row is added.
    static void FolioCardAdd(TDbState* AState, int AFolioNumber, int AFK_Card, int ALogNumberAdd);
    // Closes the first active link of the folio and card; false when none.
    static bool FolioCardDelete(TDbState* AState, int AFolioNumber, int AFK_Card, int ALogNumberDelete);
    static bool FolioCardExists(int AFolioNumber, int& AFK_Card, TDbState* AState = nullptr);
    static bool FolioCardExistsIncludeDeleted(int AFolioNumber, int& AFK_Card, TDbState* AState = nullptr);
    // The active links of the folios (by their first keys; second keys are not
    // read) whose cards carry an enabled kind, one row per kind; none for no folio.
    static QList<TFolioLinkRow> OpenByPrimaryKey(const TCardXTabPrimaryKeys& APrimaryKeys);
    // The folios the card was ever linked to (closed links too).
    static QList<int> FoliosOfCard(TDbState* AState, int AFK_Card);
};

class TCustomerCardXTabFX : public TBaseCustomerCardXTabFX {
public:
    explicit TCustomerCardXTabFX(TDbState* AState = nullptr);

    // Links the card, or opens the pair's closed link again.
    static void CustomerCardAdd(TDbState* AState, int ACustomerNumber, int AFK_Card, int ALogNumberAdd);
    // Closes the pair's active links; false when none.
    static bool CustomerCardDelete(TDbState* AState, int ACustomerNumber, int AFK_Card, int ALogNumberDelete);
    // The customer of the card's newest link when that link is active.
    static bool CustomerCardAssigned(int AFK_Card, int& ACustomerNumber);
    // The kind and card of the customer's first active card of the kinds (all for
    // an empty set); 0 and 0 when none.
    static int GetCustomerCardType(int& ACardNumber, int ACustomerNumber, TCardTypeSet ACardTypeSet);
    // Every customer link of the card string as a card of the enabled kind, the
    // newest first: the customer and whether the link is active.
    static QList<std::pair<int, bool>> SelectHolders(const QString& ACardString, TCardType ACardType,
                                                     TDbState* AState = nullptr);
    // The customer's active cards with their kinds (all kinds for an empty set).
    static QList<TCustomerCardListRow> SelectByCustomerNumber(int ACustomerNumber, TCardTypeSet ACardTypeSet);
};

class TPersonnelCardXTabFX : public TBasePersonnelCardXTabFX {
public:
    explicit TPersonnelCardXTabFX(TDbState* AState = nullptr);

    static void PersonnelCardAdd(TDbState* AState, int AUserIDNumber, int AFK_Card, int ALogNumberAdd);
    static bool PersonnelCardDelete(TDbState* AState, int AUserIDNumber, int AFK_Card, int ALogNumberDelete);
    // The user of the card's active link.
    static bool PersonnelCardAssigned(int AFK_Card, int& AUserIDNumber);
    // The card of the user's first active link.
    static bool PersonnelCardExists(int AUserIDNumber, int& AFK_Card);
    // The user code of the card's active link when the card carries the enabled
    // kind ACardType; a card stands for its user, so no password hash is read.
    static bool GetUserInfoFromCard(int AFK_Card, TCardType ACardType, QString& AUserIDCode);
};

} // namespace vendrix
