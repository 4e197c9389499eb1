#pragma once
// The room type manager behind the editing of room types: the room types of one
// hotel (or of every hotel) with their alternative room types and the pick lists
// the editing needs, the rows' checks by code, and one save of both tables. Its
// class functions tell where a room type is in use, whether a room's change of
// room type crosses between a mother type and a child type, whether a room has
// one of a list of features, and which candidate types are free for a stay.
//
// The rows are read without locks and nothing is written while a person edits:
// the save writes both tables in one unit of work of its own (or a savepoint of
// the caller's), alternative types first when a room type was deleted.

#include "core/EnumSet.h"
#include "data/framework/BaseMX.h"
#include "rooms/roomtypes/RoomTypeTL.h"

#include <QDateTime>
#include <QList>
#include <memory>

namespace vendrix {

class TRoomTypeFX;
class TRoomTypeRoomTypeXTABFX;
class TWareGroupFX;
class TWareFX;
class TDataSet;
class TRowSet;

using TRoomTypeInUseWhereSet = TEnumSet<TRoomTypeInUseWhere>;

class TRoomTypeMX : public TBaseMX {
public:
    static constexpr int kNoCode = 5201;
    static constexpr int kCodeTwiceInHotel = 5202;
    static constexpr int kNoSecondaryType = 5501;

    explicit TRoomTypeMX(TDbState* AState = nullptr);
    ~TRoomTypeMX() override;
    QString ClassName() const override { return QStringLiteral("TRoomTypeMX"); }
    void SetState(TDbState* AValue) override;

    // Loads (or reloads) the room types of HotelNumber (-1: every hotel) on
    // AState (the read-only default state when none).
    bool RefreshData(TDbState* AState);
    int HotelNumber = -1;

    // An alternative room type row for the current room type, and its removal.
    void AddAltRoomtype();
    void DeleteAltRoomType();
    // The room type (-1: the current one) and its alternative rows become
    // pending deletes; false when the list does not hold it.
    bool RoomTypeDelete(int ARoomTypeNumber);
    bool GetRoomTypeType(int ARecordNumber, QString& ARoomType);
    bool SetRoomTypeType(int ARecordNumber, const QString& ARoomType);

    void DiscardData() override {}
    bool ApplyData() override;
    TBasicClient* GetMasterDataset() override;
    TBasicClient* GetDetailDataset() override;
    std::vector<TBasicClient*> Clients() override;
    void ValidateRowData(TDataSet* ADataSet) override;
    bool ValidateData() override;
    // False only when the bookkeeping report is by room ware (or AIgnoreSetting)
    // and there are fewer room wares than room types.
    bool IsBookkeepingOK(bool AIgnoreSetting);

    // The pick lists: every room type but the current one, the resource and use
    // kinds, the ticket-fee ware groups and their wares (of the current row's
    // ware group).
    TRoomTypeFX* RoomtypeList() const { return FRoomTypeListFX.get(); }
    TRowSet* ResourceTypes() const { return FResourceTypeClient.get(); }
    TRowSet* UseTypes() const { return FUseTypeClient.get(); }

    static TRoomTypeInUseWhereSet IsRoomTypeInUse(TDbState* AState, int ARoomTypeNumber);
    static bool IsRoomTypeChangedBetweenMotherAndChild(int ANewRoomTypeID, int AOldRoomTypeID);
    static bool RoomHasRoomSubType(int ARoomNumber, const QList<int>& ARoomSubTypeNumbers);
    // The candidates of ARoomTypeCSV with a free unit on every night of the stay;
    // empty when none has.
    static QString RoomTypesAvailableOnDate(int AOrgRoomType, const QString& ARoomTypeCSV,
                                            const QDateTime& AArrivalDate, const QDateTime& ADepartureDate,
                                            int AHotelNumber);

private:
    void OnRoomTypeEvent(int AEvent);
    void AfterScroll();
    bool Loaded() const;

    std::unique_ptr<TRoomTypeFX> FRoomTypeFX;
    std::unique_ptr<TRoomTypeRoomTypeXTABFX> FRoomTypeRoomTypeXTABFX;
    // The online room types with their texts, the lookup of the rows' online type
    // (none without the channel area).
    std::unique_ptr<TDataSet> FOnlineRoomTypeFX;
    std::unique_ptr<TRowSet> FResourceTypeClient;
    std::unique_ptr<TRowSet> FUseTypeClient;
    std::unique_ptr<TWareGroupFX> FTicketFeeWareGroup;
    std::unique_ptr<TWareFX> FTicketFeeWare;
    std::unique_ptr<TRoomTypeFX> FRoomTypeListFX;
    std::unique_ptr<TqxObserver> FObserver;
    bool FLinked = false;
};

} // namespace vendrix
