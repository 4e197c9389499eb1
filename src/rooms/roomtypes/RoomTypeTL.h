#pragma once
// What a room type stands for and how it is used (stored as their ordinals in
// RoomTypes.ResourceTypeNumber and UseType), and the sorted list of room types with
// their room counts that an availability calculation builds.

#include <QList>
#include <cstdint>
#include <memory>
#include <vector>

namespace vendrix {

enum TRoomTypeResource { rtrNone = 0, rtrRoom = 1, rtrSummerhouse = 2, rtrApartment = 3 };
using TRoomTypeResources = QList<TRoomTypeResource>;

enum TRoomTypeUse { rtuInternal = 0, rtuExternal = 1, rtuVirtual = 2 };

// Where a room type is in use: rooms of the type, booked lines, room types
// upgrading to it, online room types, product prices, allotment lines, the
// availability rows; the yield is never reported.
enum TRoomTypeInUseWhere {
    rtiuwRoom,
    rtiuwReservation,
    rtiuwRoomType,
    rtiuwOnlineRoomType,
    rtiuwProduct,
    rtiuwAllotment,
    rtiuwBookingStatus,
    rtiuwYield,
};

// One room type in a calculation. A room type with a parent is a sub-room type:
// its units are beds in rooms of the parent type.
struct TRoomTypeInfo {
    int32_t RoomTypeNumber = 0;
    uint16_t NumberOfRooms = 0;
    int32_t ParentRoomTypeNumber = 0;
};

// Owns its items and stays sorted by room type number; equal numbers both stay.
class TRoomTypeList {
public:
    // Takes the item; the index it was appended at (the count before), not its
    // place after the sort.
    int Add(std::unique_ptr<TRoomTypeInfo> AValue);
    int Count() const { return static_cast<int>(FItems.size()); }
    const TRoomTypeInfo& operator[](int AIndex) const { return *FItems.at(static_cast<size_t>(AIndex)); }
    TRoomTypeInfo& operator[](int AIndex) { return *FItems.at(static_cast<size_t>(AIndex)); }
    void Delete(int AIndex);
    void Clear() { FItems.clear(); }
    // The index of the room type found by binary search; -1 when it is not listed.
    int BinarySearch(int ARoomTypeNumber) const;

private:
    std::vector<std::unique_ptr<TRoomTypeInfo>> FItems;
};

} // namespace vendrix
