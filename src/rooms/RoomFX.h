#pragma once
// The rooms (table Rooms): the selections a room list, plan or report composes
// before it opens the query, the lookups of one room by its id or its visible
// number, the room counts, the lookup columns of the room grids and a room's
// sub-types. Two numbers name a room: the id RoomNumber, which every other table
// stores, and the visible Number, unique within a hotel. Comma lists reach a
// statement only as the numbers they hold.
//
// Shared() is the process-wide list of every room, ordered by hotel and visible
// number, one per default state: the GUI thread's, and one of its own for any
// other thread. The lookups that work on it never query the database, so a room
// made after it was opened is found after ReloadShared().

#include "customers/services/OwnerSettlementService.h"
#include "rooms/RoomTL.h"
#include "schema/fx/BaseRoomsFX.h"

#include <QList>
#include <QString>
#include <QVariant>

namespace vendrix {

class TDataSet;

// One item of a room's sub-type check list: its text, its sub-type and whether
// it is ticked.
struct TSubTypeItem {
    QString Text;
    int SubTypeNumber = 0;
    bool Checked = false;
};

class TRoomFX : public TBaseRoomsFX {
public:
    explicit TRoomFX(TDbState* AState = nullptr);

    // The shared room list of the calling thread's default state.
    static TRoomFX& Shared();
    // Reads the shared list of this thread again, whole.
    static void ReloadShared();
    // Writes a value this process stored for a room into the calling thread's
    // shared list, so its screens see it without a reload.
    static void ChangeSharedRow(int ARoomId, const QString& AFieldName, const QVariant& AValue);

    // Selections.
    void SelectAllRooms();
    void SelectAddress();
    void SelectWithType();
    void SelectWithType(const QString& AHotelNumber);
    void SelectWithTypeOrderByMasterSub();
    void SelectType(int ARoomNumber);
    void SelectRoomTypeText(const QString& ARoomType);
    void SelectCountPerRoomType();
    void SelectByNumber(const QString& ANumberCSV);
    void SelectByStartRoomNumber(int AStartRoomNumber);
    void SelectMinMaxNumber(int AMinNumber, int AMaxNumber);
    // Only rooms of the hotels the user may log into; the SELECT set before ends
    // with the Rooms table.
    void SelectByLoginHotels(int AUseriDNumber);
    // A negative hotel removes every condition; otherwise the one condition is the
    // hotel or no hotel.
    void SelectHotelNumber(int AHotelNumber, const QString& AAlias = QStringLiteral("Rooms"));
    // The rooms of the listed hotels, a room of no hotel counting as hotel 0.
    void SelectHotelNumber(const QString& AHotelNumber, const QString& AAlias = QStringLiteral("Rooms"));
    void SelectHotelNumber(const QString& AHotelNumberCSV, const QString& ARoomTypeCSV, const QString& AAlias);
    void SelectHotelNumber(int AHotelNumber, const QString& ARoomTypeCSV, const QString& AAlias);
    void OrderByNumber();
    void OrderByHotelNumberNumber();
    void SelectWithAllocationProfile(int AAllocationProfile, int ATopLimit);

    // One room.
    static int GetRoomIDFromRoomNumber(int ARoomNumber, int AHotelNumber);
    static int GetRoomNumberFromRoomID(int ARoomNumberPrimaryKey);
    QString GetRoomNumberID(int ARoomNumberID);
    static int GetHotelNumber(int ARoomNumber);
    int GetHotelNumberFromRoomID(int ARoomNumberID);
    static int GetRoomTypeNumber(int ARoomID);
    int RoomTypeNumber(int ARoomNumberID);
    static QString GetRoomType(int ARoomNumber);
    int GetFirstNumber(int AHotelNumber);
    static int GetMaxRoomNumber(int AHotelNumber);
    static bool HasInternet(int ARoomID);
    // True also when the room cannot be read.
    static bool DoCharge(int ARoomID);
    // The shared list on the profile's first room; none without one.
    static TRoomFX* FirstRoomInAllocationProfile(int AAllocationProfileNumber);
    // False when the statement fails.
    static bool SetNote(TDbState* AState, int ARoomNumber, const QString& ANote);

    // The owners and settlement terms of the rooms (only those with an owner when
    // AOnlyWithOwner), restricted to the listed rooms and hotels when the lists
    // are not empty; the writer stores them in the caller's state, an owner of 0
    // as none.
    static std::vector<TOwnerSettlementRoom> SelectOwnerSettlement(bool AOnlyWithOwner, const QString& ARoomNumbers,
                                                                   const QString& AHotelNumbers);
    static void SaveOwnerSettlement(TDbState* AState, const std::vector<TOwnerSettlementRoom>& ARooms);

    // Counts.
    static int NumberOfRooms(int AHotelNumber, TShowRoomOption AShowMode);
    static int NumberOfRooms(const QString& AHotelNumber);
    static int NumberOfRooms(const QString& AHotelNumber, TShowRoomOption AShowMode);
    static int NumberOfRoomsByRoomType(const QString& ARoomTypes, const QString& AHotelNumberStr,
                                       TShowRoomOption AShowMode);

    // Lookup columns of the room grids.
    void AddHotelLookupField(TDataSet* ADataSet);
    void AddOwnerSettlementTypeLookupField(TDataSet* ADataSet);

    // The current room's sub-types.
    bool SubTypesMatch(const QList<TSubTypeItem>& ACheckListBox, TBooleanFunction ABooleanFunction);
    bool UpdateSubTypes(const QList<TSubTypeItem>& ACheckListBox, const QString& ASubtypesStr);

private:
    QString AddMasterSubNumberColumns(const QString& AAlias) const;
    QList<int> CurrentSubTypes();
};

} // namespace vendrix
