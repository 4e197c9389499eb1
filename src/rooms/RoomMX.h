#pragma once
// The room manager behind the room set-up: the editable rooms with their postal
// addresses and, per room, the check list of its features; the rows' checks by
// code, and the writes of rooms, addresses and features in one unit of work.
// Its class functions find a room by its visible number, tell whether a room
// is in use, remove its out-of-order and out-for-service bookings, and say
// whether a room can be given for a stay, its parent room included where the
// hotel sells rooms in rooms.
//
// The rooms are read without locks: nothing is held while a person edits. A
// deleted room takes its clean-status log and its features with it when the
// changes are applied; until then nothing is written, and discarding loses
// nothing.

#include "data/framework/BaseMX.h"
#include "rooms/RoomTL.h"
#include "core/EnumSet.h"

#include <QDateTime>
#include <QList>
#include <memory>

namespace vendrix {

class TRoomFX;
class TRoomTypeFX;
class TRoomPeriodList;
class TRoomSubTypeXTabFX;

enum TRoomInUseWhere { riuwReservation, riuwAllocationProfile };
using TRoomInUseWhereSet = TEnumSet<TRoomInUseWhere>;

class TRoomMX : public TBaseMX {
public:
    // The codes of a room row's checks.
    static constexpr int kNumberBelowOne = 5101;
    static constexpr int kNumberTwiceInHotel = 5102;
    static constexpr int kRuleMissing = 5103;
    static constexpr int kNoRoomType = 5201;
    static constexpr int kNoHotel = 5301;
    static constexpr int kHotelOfTypeDiffers = 5302;

    explicit TRoomMX(TDbState* AState = nullptr);
    ~TRoomMX() override;
    QString ClassName() const override { return QStringLiteral("TRoomMX"); }
    // Moves the queries with their rows: read on the default state, saved on a
    // unit of work's.
    void SetState(TDbState* AValue) override;

    // Reads the rooms with their addresses and the feature lists (always true).
    bool RefreshData() override;
    bool ValidateData() override;
    void ValidateRowData(TDataSet* ADataSet) override;
    // Rooms before features for inserts, features before rooms for deletes, in
    // one unit of work of its own (or a savepoint of the caller's).
    bool ApplyData() override;
    void DiscardData() override {}
    bool GetModified() override;
    TBasicClient* GetMasterDataset() override;
    TBasicClient* GetDetailDataset() override;
    std::vector<TBasicClient*> Clients() override;

    // A new room in the current room's hotel; its id.
    int AppendRoom();
    // The room (-1: the current one) and its features become pending deletes;
    // false when it is not in the list or is in use (AReason then says why).
    bool DeleteRoom(int ARoomNumber);
    bool DeleteRoom(int ARoomNumber, QString& AReason);

    // The visible number, hotel or room type of the row with that record number.
    bool GetRoomNumber(int ARecordNumber, int& ARoomNumber);
    bool GetHotelNumber(int ARecordNumber, int& AHotelNumber);
    bool SetRoomNumber(int ARecordNumber, int ARoomNumber);
    bool SetRoomTypeNumber(int ARecordNumber, int ARoomTypeNumber);

    // The id of the room with that visible number in the customer's hotel.
    static bool GetRoomKey(int ARoomNumber, int AHotelCustomerNumber, int& ARoomKey);
    static int GetHotelCustomerNumber(int ARoomNumber);
    // Where the room is used: allocation profiles, and booking lines (of guests
    // only unless ACheckOOOOFS, which counts the markers too).
    static TRoomInUseWhereSet IsRoomInUse(int ARoomNumber, bool ACheckOOOOFS);
    // Deletes the room's out-of-order and out-for-service bookings on AState, in
    // its unit of work; the rows deleted.
    static int DeleteOutOfOrderAndOutForService(TDbState* AState, int ARoomNumber);

    // Parent-room checks (availability/RoomMXAvailability.cpp). ARoomHotelCustomerNumber
    // answers the room's hotel, the logged-in hotel for a room below 1.
    static bool IsRoomAvailable(int ARoomNumber, int ALineNumber, const QDateTime& AArrival,
                                const QDateTime& ADeparture, TRoomNotAvailableReason& ANotAvailableReason,
                                int& ARoomHotelCustomerNumber);
    // The booking line's own room.
    static bool IsRoomAvailable(int ALineNumber, const QDateTime& AArrival, const QDateTime& ADeparture,
                                TRoomNotAvailableReason& ANotAvailableReason, int& ARoomHotelCustomerNumber);
    // False when on a day of the stay without an occupied child the parent's room
    // type has nothing vacant or occupied left but rooms sold.
    static bool IsParentRoomAvailable(int ARoomNumber, const QDateTime& AArrival, const QDateTime& ADeparture);
    // The rooms free for their stays; with rooms in rooms checked only child rooms
    // whose parents allow them.
    static QList<int> AvailableRooms(const QList<TRoomPeriodRec>& ARooms);
    // The child rooms of the list whose parent room type has a vacant unit on each
    // day the parent has no occupied child.
    static QList<int> isParentRoomsAvailable(const TRoomPeriodList& ARooms);
    // Whether a room moved from the old room to the new one crosses between a
    // mother room type and a child type; false when either id is below 1.
    static bool IsRoomChangedBetweenMotherAndChild(int ANewRoomNumberID, int AOldRoomNumberID);

private:
    void OnRoomEvent(int AEvent);
    void NewRoomDefaults();
    void FilterFeatures();
    void CompleteFeatures(int ARoomNumber, bool AChecked);
    bool ApplyRooms();
    bool ApplyFeatures();
    void SaveAddresses();
    bool LocateRecord(int ARecordNumber, const QString& AFunction);

    std::unique_ptr<TRoomFX> FRooms;
    std::unique_ptr<TRoomSubTypeXTabFX> FFeatures;
    std::unique_ptr<TqxObserver> FRoomObserver;
    // The rows' lookups: room types, cleaning stations, sectors and the five owner
    // settlement types with their texts.
    std::unique_ptr<TRoomTypeFX> FRoomTypeLookup;
    std::unique_ptr<class TCleaningStationFX> FCleaningStationLookup;
    std::unique_ptr<class TSectorFX> FSectorLookup;
    std::unique_ptr<class TRowSet> FSettlementTypes;
    QList<int> FDeletedRooms; // their clean-status logs go when the changes are applied
};

} // namespace vendrix
