#pragma once
// The key-code manager: the card codes of a set of reservation guests (or folios)
// as one grid in memory, one row per owner and one column per enabled card type,
// filled from the owners' active card links. Codes are typed, swiped, generated
// at random or removed in the grid only; a save writes the changed columns as
// cards and links (with their change-log rows) in the controller's one short unit
// of work, and mirrors a guest's code as the key PIN code of the guest's room line.
//
// While the grid is open its reservations are leased to this workstation. A
// reservation leased elsewhere makes the whole grid read only, naming the holder;
// a later refresh takes the lease over once it is free. No row lock and no open
// transaction waits for the user.

#include "core/ServicePoint.h"
#include "data/framework/BaseXX.h"
#include "devices/cards/CardLinksFX.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <functional>
#include <memory>

class QObject;

namespace vendrix {

class TReservationLocks;

// One owner's row of the grid.
struct TCardGridRow {
    int HotelCustomerNumber = 0;
    int PrimaryKeyFirst = 0;        // the reference number or the folio number
    int PrimaryKeySecond = 0;       // the guest number; 0 for a folio
    QMap<int, QString> Cards;       // card type -> card string, as edited
    QMap<int, QString> StoredCards; // as the links hold them
    QMap<int, double> CreditMax;    // VIA payment types of a guest
    QMap<int, double> StoredCreditMax;
    QString CardManageNote;
    int RoomNumber = 0; // the room's visible number
    QString RoomName;
    int HotelNumber = 0;
};

class TCardMX {
public:
    explicit TCardMX(TDbState* AState);
    ~TCardMX();
    TCardMX(const TCardMX&) = delete;
    TCardMX& operator=(const TCardMX&) = delete;

    TCardXTab CardXTab() const { return FCardXTab; }
    // Reservation or folio links only, and only before the first refresh.
    void SetCardXTab(TCardXTab AValue);
    // Mirror a guest's code as the key PIN code of the guest's room line.
    bool SaveCardOnReservation = true;

    // An owner to show; with ADoLock its reservation is leased while the grid is open.
    void Add(bool ADoLock, int APrimaryKeyFirst, int APrimaryKeySecond, int AHotelCustomerNumber);
    int Count() const { return static_cast<int>(FKeys.size()); }

    // Leases the reservations (those still not held) and reads the links afresh;
    // false when there is no owner or the grid is read only.
    bool RefreshData();
    // Writes the changed columns on the manager's state (inside the caller's unit
    // of work); false when nothing changed. The grid keeps its values until
    // Committed says they are stored.
    bool ApplyData();
    // The written values became the stored ones (the unit committed).
    void Committed();
    // Lets the leases go.
    void DiscardData();
    bool Modified() const { return FModified; }
    bool ReadOnly() const { return FReadOnly; }
    // Who holds a reservation of the grid elsewhere ("user at terminal"), when read only.
    const QString& LockHolder() const { return FLockHolder; }

    // The card types shown as columns (the enabled ones, by ordinal).
    const QList<TCardType>& CardTypes() const { return FCardTypes; }
    bool CardFieldExist(TCardType ACardType) const { return FCardTypes.contains(ACardType); }
    // A credit column for the type (the VIA payment types of a reservation grid).
    bool CreditFieldExist(TCardType ACardType) const;
    const QList<TCardGridRow>& Rows() const { return FRows; }
    int Current() const { return FCurrent; }
    void SetCurrent(int ARow);
    // The types with a value in any row.
    TCardTypeSet CardTypeSet() const { return FCardTypeSet; }

    // Sets the current row's card of the type; false for an empty string or a type
    // without a column.
    bool CardAdd(TCardType ACardType, const QString& ACardString);
    void CardRemove(TCardType ACardType);
    void SetCreditMax(TCardType ACardType, double AValue);
    // A row has a card of a type in the set (types 1-23; any type for an empty set).
    bool CardTypeExist(TCardTypeSet ACardTypeSet) const;
    static int CardTypeCount(TCardTypeSet ACardTypeSet);
    // The lowest member; ctUnknown for the empty set.
    static TCardType CardTypeFromSet(TCardTypeSet ACardTypeSet);

    // Every row its own random code of the type, unique among the active cards of
    // the type and within the grid; raises when no free code is found.
    void GenerateRandomCodes(TCardType ACardType, int ANumberOfDigits = 4);
    // The code (digits converted with AConvertToHex) for every row; nothing for an empty code.
    void AddCode(TCardType ACardType, const QString& ACode, bool AConvertToHex);
    // The digits of the current row's card of the type.
    QString CodeValueByType(TCardType ACardType) const;
    // The keys of every row, after the save's commit: a made key marks the guest's
    // room key in a unit of work of its own.
    void MakeKeys();
    // The payment cards of the FlexControl interface are in use.
    static bool IsEnabled();

private:
    struct TMasterKey {
        int First = 0;
        int Second = 0;
        int HotelCustomerNumber = 0;
        bool DoLock = false;
    };
    void Lock();
    void ReadLinks();
    void MergeRow(const TCardGridRow& ARow, int AUser, const QDateTime& AMoment);
    void StorePin(const TCardGridRow& ARow, const QString& ACardString);
    TCardGridRow* CurrentRow();

    TDbState* FState;
    TCardXTab FCardXTab = cxReservation;
    bool FRefreshed = false;
    bool FModified = false;
    bool FReadOnly = false;
    QString FLockHolder;
    QList<TMasterKey> FKeys;
    QList<bool> FLocked;
    std::unique_ptr<TReservationLocks> FLocks;
    QList<TCardType> FCardTypes;
    QList<TCardGridRow> FRows;
    int FCurrent = -1;
    TCardTypeSet FCardTypeSet;
};

// The controller over one key-code manager, on the controller's state.
class TCardXX : public TBaseXX {
public:
    TCardXX();
    QString ClassName() const override { return QStringLiteral("TCardXX"); }
    TCardMX& MX() const { return *FMX; }

    // Sets the link kind and refreshes.
    bool LoadData(TCardXTab ACardXTab);
    bool RefreshData() override;
    bool ApplyData() override { return FMX->ApplyData(); }
    bool SaveData(bool AIsDeleting = false) override;
    void DiscardData() override { FMX->DiscardData(); }
    bool GetModified() override { return FMX->Modified(); }
    bool ValidateData() override { return true; }

    // The digits of the reservation guest's card of the type.
    static QString GetCardCode(TCardType ACardType, int AReferenceNumber, int AGuestNumber);
    // The extra value a Roger key carries: by hsRogerKeyCardInfo the guest type (0),
    // point of sale (1), purpose (2) or market segment (3); -1 for a hotel that is
    // not on Roger or another setting.
    static int GetKeyCardExtraParam(int ASegment, int APOS, int AGuestType, int APurpose, int AHotelCustomerNumber);

private:
    std::unique_ptr<TCardMX> FMX;
};

// The card management window over reservation persons (AInHouse: keys are made
// after regenerated codes are saved), which the devices' windows show; false
// when it was not shown.
using TCardManagementWindow =
    std::function<bool(QObject* AOwner, const QList<QPair<int, int>>& APersons, bool AInHouse)>;
TServicePoint<TCardManagementWindow>& CardManagementWindowPoint();
// The Roger key cards of one reservation person, modal over AOwner.
using TRogerKeyListWindow = std::function<void(QObject* AOwner, int AReferenceNumber, int AGuestNumber)>;
TServicePoint<TRogerKeyListWindow>& RogerKeyListWindowPoint();

} // namespace vendrix
