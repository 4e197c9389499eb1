#pragma once
// The room types (table RoomTypes) of every hotel: the selection builders, the
// process-wide cached lists and the lookups almost every reader goes through. A
// room type of no hotel belongs to every hotel; one with a parent is a sub-room
// type whose units are beds in rooms of the parent type. Lookups of a room type
// that is not there give a neutral value and never raise.
//
// Shared() holds every room type with four computed columns (UpgradeType,
// NumberOfRooms, NumberOfParentRooms, OwnerSettlement), ordered by hotel, sort
// number and code; like SharedChain() and WithoutContainer() it is opened once and
// read again only by ReloadShared(). ByCustomerNumber() and ExceptThis() select
// anew at every call. Each thread has lists of its own.

#include "rooms/RoomTL.h"
#include "rooms/roomtypes/RoomTypeTL.h"
#include "schema/fx/BaseRoomTypesFX.h"

#include <QList>
#include <QString>

namespace vendrix {

class TDataSet;

class TRoomTypeFX : public TBaseRoomTypesFX {
public:
    explicit TRoomTypeFX(TDbState* AState = nullptr);

    // Cached lists.
    static TRoomTypeFX& Shared();
    static TRoomTypeFX& SharedChain();
    static TRoomTypeFX& WithoutContainer();
    static TRoomTypeFX& ByCustomerNumber(int AHotelCustomerNumber);
    static TRoomTypeFX& ExceptThis(int ARoomtypeNumber);
    static void ReloadShared();

    // Selection builders.
    void SelectWithJoinedFields();
    void SelectWithHotelName();
    void SelectWithDefaultCountry(int ACountryNumber);
    void SelectCount(int AHotelNumber, int APax);
    void SelectChildRoomTypeNumber(int ARoomTypeNumber);
    void SelectHotelNumber(int AHotelNumber);
    void SelectHotelCustomerNumber(int AHotelCustomerNumber);
    void SelectHotelNumberList(const QString& AHotelNumberList);
    void SelectPax(int APax);
    void SelectUseType(TRoomTypeUse AUseType, bool AExclude);
    void SelectByRoomTypeNumber(const QString& ACSV);
    void SelectAllExceptThis(int ARoomtypeNumber);
    void SelectOnlyParent();
    void SelectOnlySub();
    void SelectStayCleanInterval();
    void SelectWithoutContainer();
    void OrderByType();
    void OrderByChain();

    // Lookups on the shared list.
    static int GetParentRoomTypeNumber(int ARoomTypeNumber);
    static int GetMaxChildRooms(int ARoomTypeNumber);
    static bool IsContainer(int ARoomTypeNumber);
    static bool RessourceTypeExists(TRoomTypeResource AResourceType);
    // The room type of the hotel that shares the room type's chain room type; 0
    // when there is none.
    static int MapViaChainRoomType(int ARoomTypeNumber, int AHotelNumber);
    // -1 when the parent has no container child.
    static int GetChildContainerTypeNumber(int ARoomTypeNumber);
    static QList<int> GetChildRoomTypeNumber(int ARoomTypeNumber);
    static bool ExistsStayCleanInterval();
    // Both top-level or both sub-room types.
    static bool IsRoomtypesMatchingParentSub(int ARoomTypeNumber1, int ARoomTypeNumber2);
    bool IsParent(int ARoomTypeNumber);
    // The rooms of the hotel's room types (-1: every hotel); only on Shared().
    int GetNumberOfRoomsInHotel(int AHotelNumber, TShowRoomOption ARoomKind);
    int GetNumberOfRoomsInAllHotels();

    // Lookups with a query of their own.
    static QString GetRoomType(int ARoomTypeNumber);
    static int GetMaxPax(int ARoomTypeNumber);
    static int GetRoomTypeNumberHotelNumber(int ARoomTypeNumber);
    static bool HasChildren(int ARoomTypeNumber);
    static int CountRoomTypes(int AHotelNumber);
    // -1 when no row comes back.
    static int CountRoomTypes(int AHotelNumber, int APax);
    static int CountMaxRoomTypesPerHotel();
    // The rows of the table that AWhere names that refer to the room type (read
    // on AState, the default state when none).
    static int CountUse(TDbState* AState, TRoomTypeInUseWhere AWhere, int ARoomTypeNumber);
    // With one hotel in the database every room type is listed, whatever its hotel.
    static QList<int> GetRoomTypeNumbersAsList(int AHotelNumber, bool AOrderBySortNumber);

    // Lookup columns of the room type manager.
    void AddUpgradeTypeLookupField(TDataSet* ADataSet);
    void AddChainTypeLookupField(TDataSet* ADataSet);
    void AddHotelLookupField(TDataSet* ADataSet);
    void AddOnlineTypeLookupField(TDataSet* ADataSet);
    void AddRoomTypeResourceLookupField(TDataSet* ALookupDataSet);
    void AddRoomTypeUseLookupField(TDataSet* ALookupDataSet);

private:
    void AddLookupColumn(const QString& AName, const QString& AKeyField, TDataSet* ADataSet, const QString& ALookupKey,
                         const QString& AResult);
};

} // namespace vendrix
