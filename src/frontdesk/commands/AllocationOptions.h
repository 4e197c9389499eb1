#pragma once
// The options of an automatic room allocation, chosen in the allocation options
// dialog and passed on by the list of arrivals: the profile, the room-number range,
// only clean rooms, sub-types and sectors, best fit, and, per booked room type,
// which other room types may be given instead (TAllocationRoomTypeDataSet: one row
// per booked type, one Boolean column "RT:<number>" per room type of the hotel).
//
//     TAllocationOptionRecord options(hotel);
//     options.RoomTypes().Add(3);                       // a row for booked type 3
//     options.RoomTypes().SetRowChecked(true);           // its matching types allowed
//     options.RoomTypes().GetRoomTypes(3);               // "3,7", or "3" when none is

#include "core/BooleanFunction.h"
#include "data/sets/DataSet.h"
#include "reservations/selections/ReservationSearchTL.h"
#include "rooms/RoomTL.h"

#include <memory>

namespace vendrix {

class TAllocationRoomTypeDataSet : public TRowSet {
public:
    static constexpr const char* kButtons = "Buttons";
    static constexpr const char* kRoomTypeNumber = "RoomTypeNumber";
    static constexpr const char* kRoomType = "RoomType";

    // The fields of the hotel's room types (-4: of every hotel), opened empty.
    explicit TAllocationRoomTypeDataSet(int AHotelNumber);
    int HotelNumber() const { return FHotelNumber; }

    // The current row's.
    int RoomTypeNumber() const;
    QString RoomType() const;

    // A row for a room type above 0 not yet present, every "RT:" field off.
    void Add(int ARoomTypeNumber);
    // The number after the ":" of "RT:<n>"; 0 for any other name or a rest that
    // is not a number.
    int ExtractRoomTypeNumberFromFieldName(int AFieldIndex) const;
    // In the current row, the fields of the types that match its room type as
    // parent or sub type.
    void SetRowChecked(bool AChecked);
    void SetAllRowsChecked(bool AChecked);
    void SetColumnChecked(const QString& AFieldName, bool AChecked);
    // The checked types of that room type's row, comma-separated in field order;
    // the room type's own number when it has no row or none is checked.
    QString GetRoomTypes(int ARoomTypeNumber);

private:
    void SetField(int AField, bool AChecked);

    int FHotelNumber = 0;
};

class TAllocationOptionRecord {
public:
    explicit TAllocationOptionRecord(int AHotelNumber);
    ~TAllocationOptionRecord();
    TAllocationOptionRecord(const TAllocationOptionRecord&) = delete;
    TAllocationOptionRecord& operator=(const TAllocationOptionRecord&) = delete;

    // Every option to its default; the room-type rows go, their fields stay.
    void Clear();

    int HotelNumber() const { return FHotelNumber; }
    TAllocationRoomTypeDataSet& RoomTypes() const { return *FRoomTypes; }

    bool UseCampaignCodeProfile = false;
    int AllocationProfile = 0;
    TAllocationProfileType AllocationProfileType = aptNormal;
    int StartRoom = 0;
    int EndRoom = 0;
    bool OnlyCleanRooms = false;
    QString SubTypes;
    QString Sectors;
    TBooleanFunction SubTypesBoolFunction = bfAND;
    bool BestFit = false;
    bool ExternalRoomtype = false;
    TMultiPurposeFunctionMode FunctionMode = mpfmAllocate;

private:
    int FHotelNumber = 0;
    std::unique_ptr<TAllocationRoomTypeDataSet> FRoomTypes;
};

} // namespace vendrix
