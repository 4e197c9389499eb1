#pragma once
// The swipe-card managers: plain cards (wristbands, club and charge cards) linked
// to reservation guests (TSwipeCardReservationMX) or folios (TSwipeCardFolioMX) by
// swiping them, and found again at the till. A manager is given its owners, loads
// their active links, appends a swiped card to one owner (the card row and its
// card type link made when missing) and closes links; each change is written on
// the caller's state at once, with its change-log row.
//
// TSwipeCardFinder::Find tells which owner a card string belongs to: a reservation
// guest (status 5 or lower) first, then an open invoice folio, then any open folio.
// A card string linked to an active owner is never linked to a second one.

#include "core/OrvantaException.h"
#include "core/ServicePoint.h"
#include "devices/cards/CardLinksFX.h"
#include "wares/SwipeCardManager.h"

#include <QList>
#include <QPair>
#include <QString>
#include <functional>
#include <memory>
#include <utility>

namespace vendrix {

class TDbState;

enum TSwipeCardStatus { scsSuccess, scsException, scsUsed, scsReuse, scsUnknownType };

// The texts a manager gives the swipe-card windows.
enum TSwipeCardText {
    sctManagerHeader,
    sctManagerHeaderInfo,
    sctLocateHeader,
    sctLocateHeaderInfo,
    sctPrimaryKey1,
    sctPrimaryKey2
};

class ESwipeCard : public EOrvantaException {
public:
    ESwipeCard(const QString& AMessage, TSwipeCardStatus AStatus)
        : EOrvantaException(QString(), QString(), AMessage), Status(AStatus)
    {
    }
    TSwipeCardStatus Status;
};

// One active link of an owner.
struct TSwipeCardLink {
    TCardXTabPrimaryKey Owner;
    int FK_Card = 0;
    QString CardString;
    TCardType Type = ctUnknown;
};

class TSwipeCardMX : public ISwipeCardMX {
public:
    QString CardString;
    // The control number delivered with the card, stored with a new card row.
    QString ControlNo;
    // The card type of the card being appended, or of the current link.
    TCardType CardType = ctUnknown;
    // Allows a card string that has a Card row already (a card used before).
    bool AllowReuse = false;

    TCardType Type() const override { return CardType; }
    int GetPrimaryKey(TPrimaryKey AIndex) const override;
    virtual void SetPrimaryKey(TPrimaryKey AIndex, int AValue);
    virtual TCardXTab Table() const = 0;
    // The windows' text of the manager's kind of owner (translated); empty for a
    // key the owners do not have.
    virtual QString Texts(TSwipeCardText AText) const = 0;
    // The owner of the kind whose active link holds the card string, in the
    // database; false and -1 keys when none.
    bool FindByCardString(const QString& ACardString, int& APrimaryKey1, int& APrimaryKey2) const;

    // Appends one owner (the hotel is not kept).
    void AddPrimaryKey(int APrimaryKey1, int APrimaryKey2, int AHotelCustomerNumber);
    // Replaces the owners by the list (AReplace), else appends each.
    void AddPrimaryKey(const TCardXTabPrimaryKeys& APrimaryKeys, bool AReplace);
    bool HasPrimaryKeys() const { return !FAddedPrimaryKeys.isEmpty(); }
    const TCardXTabPrimaryKeys& AddedPrimaryKeys() const { return FAddedPrimaryKeys; }

    // Loads the owners' active links afresh (on AState, else the thread's default
    // state) and positions on the first; clears Modified and DataApplied.
    bool RefreshData(TDbState* AState = nullptr);
    const QList<TSwipeCardLink>& Links() const { return FLinks; }
    // Whether a change was written since the last refresh.
    bool Modified() const { return FModified; }

    // Links CardString with CardType to the owner in the manager's keys, on the
    // caller's state. scsUsed when the card string is linked to an active owner
    // (the message names it), scsReuse when it has a Card row and AllowReuse is
    // off, scsUnknownType when the type is not enabled; those raise ESwipeCard
    // when ARaiseException. Other errors are raised.
    TSwipeCardStatus Append(TDbState* AState, bool ARaiseException);
    // Positions on the active link whose card string is CardString (letter case
    // aside); false when there is none.
    bool Locate();
    // Closes the current link with the change-log row "Card removed".
    void Delete(TDbState* AState);

protected:
    virtual QList<TSwipeCardLink> OpenLinks(const TCardXTabPrimaryKeys& AOwners) const = 0;
    // The owner of the current keys.
    TCardXTabPrimaryKey FKeys;

private:
    void ReadCurrentRow();
    TCardXTabPrimaryKeys FAddedPrimaryKeys;
    QList<TSwipeCardLink> FLinks;
    qsizetype FCurrent = -1;
    bool FModified = false;
};

class TSwipeCardReservationMX : public TSwipeCardMX {
public:
    TSwipeCardMember MemberOf() const override { return scmReservation; }
    TCardXTab Table() const override { return cxReservation; }
    QString Texts(TSwipeCardText AText) const override;
    int ReferenceNumber() const { return FKeys.PrimaryKey1; }
    int GuestNumber() const { return FKeys.PrimaryKey2; }

protected:
    QList<TSwipeCardLink> OpenLinks(const TCardXTabPrimaryKeys& AOwners) const override;
};

class TSwipeCardFolioMX : public TSwipeCardMX {
public:
    TSwipeCardMember MemberOf() const override { return scmFolio; }
    TCardXTab Table() const override { return cxFolio; }
    QString Texts(TSwipeCardText AText) const override;
    int GetPrimaryKey(TPrimaryKey AIndex) const override;
    void SetPrimaryKey(TPrimaryKey AIndex, int AValue) override;
    int FolioNumber() const { return FKeys.PrimaryKey1; }
    // Finding looks at open invoice folios only.
    bool InvoiceMode = false;

protected:
    QList<TSwipeCardLink> OpenLinks(const TCardXTabPrimaryKeys& AOwners) const override;
};

class TSwipeCardFinder : public ISwipeCardRegistry {
public:
    // The manager of the owner whose active link holds the card string, keyed by
    // it: a reservation guest, then an open invoice folio, then an open folio;
    // none for an empty string, an unknown one or a failed look-up. Read on AState
    // (a unit's own links are seen), else on the thread's default state.
    static std::shared_ptr<TSwipeCardMX> FindOwner(const QString& ACardString, TDbState* AState = nullptr);
    std::shared_ptr<ISwipeCardMX> Find(const QString& ACardString) override { return FindOwner(ACardString); }
};

// The swipe-card window over reservation persons (reference and guest numbers),
// which the devices' windows show; false when it was not shown.
using TSwipeCardWindow =
    std::function<bool(QObject* AOwner, const QList<QPair<int, int>>& APersons, bool AAllowCardReuse)>;
TServicePoint<TSwipeCardWindow>& SwipeCardWindowPoint();

} // namespace vendrix
