/*
 * Holds the room types and their alternative room types as an editable master and detail, checks
 * them and writes both in one unit. RefreshData() builds or reopens the sets and has to come
 * first, since the editing methods return false or do nothing until both are open. Scroll and post
 * events of the master lead to AfterScroll(), which refits the dependent lists. Edits stay in the
 * clients until ApplyData(), which does not validate, so ValidateData() is a separate step before
 * it. The remaining methods answer questions about use, parents and vacancy from queries and
 * shared lists, without the loaded rows.
 */
#include "rooms/roomtypes/RoomTypeMX.h"

#include "rooms/availability/AvailabilityTL.h"
#include "rooms/availability/RoomBookingStatusFX.h"
#include "rooms/roomtypes/ChainRoomTypeFX.h"
#include "rooms/roomtypes/OnlineRoomTypes.h"
#include "rooms/roomtypes/RoomSubTypeFX.h"
#include "rooms/roomtypes/RoomTypeFX.h"
#include "rooms/roomtypes/RoomTypeKL.h"
#include "rooms/roomtypes/RoomTypeRoomTypeXTABFX.h"

#include "customers/CustomerFX.h"
#include "data/DbState.h"
#include "data/sets/DataSet.h"
#include "data/UnitOrSavepoint.h"
#include "settings/HotelSetupTX.h"
#include "wares/WareFX.h"
#include "wares/WareGroupFX.h"

#include <QSet>
#include <map>

namespace vendrix {

namespace {

const QString kRoomTypes = QStringLiteral("RoomTypes");
const QString kAlternatives = QStringLiteral("RoomtypeRoomTypeXTAB");
const QString kRoomTypeNumber = QStringLiteral("RoomTypeNumber");
const QString kPrimary = QStringLiteral("PrimaryRoomTypeNumber");
const QString kSecondary = QStringLiteral("SecondayRoomTypeNumber");

// A null or invalid value counts as 0, so a missing number and a stored 0 are the same to every
// caller here.
int IntOf(const QVariant& AValue)
{
    return AValue.isNull() || !AValue.isValid() ? 0 : AValue.toInt();
}

// A pick list of an enumeration: ID the ordinal, Name its text.
std::unique_ptr<TRowSet> PickList(const QStringList& ANames)
{
    // The ID is the position in ANames, so the caller has to pass the texts in the order of the
    // enumeration's ordinals, without gaps.
    auto rows = std::make_unique<TRowSet>(
        QList<TFieldDef>{{QStringLiteral("ID"), ftInteger}, {QStringLiteral("Name"), ftString, 25}});
    for (int i = 0; i < ANames.size(); ++i)
        rows->LoadRow({i, ANames.at(i)});
    rows->First();
    return rows;
}

// Posts a pending edit or insert of the rows.
void PostPending(TBasicClient& ARows)
{
    if (ARows.State() == dsEdit || ARows.State() == dsInsert)
        ARows.Post();
}

} // namespace

TRoomTypeMX::TRoomTypeMX(TDbState* AState) : TBaseMX(AState) {}

TRoomTypeMX::~TRoomTypeMX() = default;

// The sets are made by the first RefreshData(), so either may still be null here.
void TRoomTypeMX::SetState(TDbState* AValue)
{
    TBaseMX::SetState(AValue);
    if (FRoomTypeFX)
        FRoomTypeFX->SetState(AValue);
    if (FRoomTypeRoomTypeXTABFX)
        FRoomTypeRoomTypeXTABFX->SetState(AValue);
}

bool TRoomTypeMX::Loaded() const
{
    return FRoomTypeFX && FRoomTypeFX->Client().Active() && FRoomTypeRoomTypeXTABFX
           && FRoomTypeRoomTypeXTABFX->Client().Active();
}

// The first call creates the sets, their lookup columns and the observer; later calls close them,
// give them the new state and open them again, so pointers to their clients stay valid. It returns
// true on every path that does not raise.
bool TRoomTypeMX::RefreshData(TDbState* AState)
{
    FState = AState;
    if (!FOnlineRoomTypeFX)
        FOnlineRoomTypeFX = TOnlineRoomTypeService::Get()->SelectWithTranslation(
            AState, THotelSetupTX::SettingInt(hsCountryCode, 0), -1);
    // Ware groups, wares and the pick lists below are loaded once and kept across refreshes.
    if (!FTicketFeeWareGroup) {
        FTicketFeeWareGroup = std::make_unique<TWareGroupFX>(AState);
        FTicketFeeWareGroup->SelectOnlyActive();
        FTicketFeeWareGroup->SelectByType(TWareGroupTypeSet{wgtware});
        FTicketFeeWareGroup->Open();
        FTicketFeeWare = std::make_unique<TWareFX>(AState);
        FTicketFeeWare->SelectByWareGroupType(TWareGroupTypeSet{wgtware});
        FTicketFeeWare->Open();
    }
    if (!FResourceTypeClient) {
        QStringList resources;
        for (const TRoomTypeResource resource : {rtrNone, rtrRoom, rtrSummerhouse, rtrApartment})
            resources << TRoomTypeKL::RoomTypeResourceText(resource);
        FResourceTypeClient = PickList(resources);
        QStringList uses;
        for (const TRoomTypeUse use : {rtuInternal, rtuExternal, rtuVirtual})
            uses << TRoomTypeKL::RoomTypeUseText(use);
        FUseTypeClient = PickList(uses);
    }
    if (FRoomTypeFX) {
        FRoomTypeFX->Client().Close();
        FRoomTypeFX->SetState(AState);
    } else {
        FRoomTypeFX = std::make_unique<TRoomTypeFX>(AState);
        // New room types carry temporary numbers their alternatives follow.
        FRoomTypeFX->Client().AutoIncFieldName = kRoomTypeNumber;
        FRoomTypeFX->SetSelectMode(TSelectModeSet(FRoomTypeFX->SelectMode()).Include(smAuto));
        // With Required off, a row can be posted without these values, and ValidateRowData() then
        // reports the empty code and sets a null ContainerSubType to false.
        FRoomTypeFX->TableDef()->GetItem(QStringLiteral("Type")).Required = false;
        FRoomTypeFX->TableDef()->GetItem(QStringLiteral("ContainerSubType")).Required = false;
        FRoomTypeFX->AddUpgradeTypeLookupField(&TRoomTypeFX::Shared());
        FRoomTypeFX->AddChainTypeLookupField(&TChainRoomTypeFX::Shared());
        FObserver = FRoomTypeFX->Client().EventSubject().CreateAttached(
            TqxUpdateNotifyEvent([this](TqxObserver*, int AMsg, void*) { OnRoomTypeEvent(AMsg); }));
    }
    FRoomTypeFX->Reset();
    // A negative HotelNumber adds no restriction, so the room types of all hotels are loaded.
    if (HotelNumber >= 0)
        FRoomTypeFX->SelectHotelNumber(HotelNumber);
    FRoomTypeFX->SetSqlChanged(true);
    if (FRoomTypeRoomTypeXTABFX) {
        FRoomTypeRoomTypeXTABFX->Client().Close();
        FRoomTypeRoomTypeXTABFX->SetState(AState);
    } else {
        FRoomTypeRoomTypeXTABFX = std::make_unique<TRoomTypeRoomTypeXTABFX>(AState);
        FRoomTypeRoomTypeXTABFX->SetSelectMode(TSelectModeSet(FRoomTypeRoomTypeXTABFX->SelectMode()).Include(smAuto));
        FRoomTypeRoomTypeXTABFX->OrderByPrimaryRoomtype();
    }
    // Opened before the room types, because AfterScroll() returns at once while the alternatives
    // are closed, and events of the room types may call it as soon as they open.
    FRoomTypeRoomTypeXTABFX->Client().Open();
    // The alternatives follow the current room type and are written with the room
    // types: deleted ones first, a new type's after it, with its number.
    if (!FLinked) {
        // Linked once only: a refresh closes and reopens the same two clients, so the link lasts
        // and a second call would add the detail again.
        FRoomTypeFX->Client().AddDetail(&FRoomTypeRoomTypeXTABFX->Client(), {kRoomTypeNumber}, {kPrimary});
        FLinked = true;
    }
    if (!FRoomTypeListFX)
        FRoomTypeListFX = std::make_unique<TRoomTypeFX>(AState);
    TBasicClient& types = FRoomTypeFX->Client();
    // Has to be read before Open(), which creates the fields; afterwards the count no longer tells
    // a first opening from a later one.
    const bool first = types.FieldCount() == 0;
    types.Open();
    // The client's own lookup columns go on its fields, made by the first opening.
    if (first) {
        FRoomTypeFX->AddHotelLookupField(&TCustomerFX::SharedHotels().Client());
        if (FOnlineRoomTypeFX)
            FRoomTypeFX->AddOnlineTypeLookupField(FOnlineRoomTypeFX.get());
        FRoomTypeFX->AddRoomTypeResourceLookupField(FResourceTypeClient.get());
        FRoomTypeFX->AddRoomTypeUseLookupField(FUseTypeClient.get());
    }
    types.First();
    // Called directly so that the dependent lists are set even when First() raises no scroll
    // event, for instance on an empty set.
    AfterScroll();
    return true;
}

void TRoomTypeMX::OnRoomTypeEvent(int AEvent)
{
    TBasicClient& types = FRoomTypeFX->Client();
    switch (AEvent) {
    case reNewRecord:
        // Defaults of a new row. HotelNumber and Type are not set here; an empty Type is reported
        // by ValidateRowData().
        types.SetFieldByName(QStringLiteral("NumberOfSubRooms"), 0);
        types.SetFieldByName(QStringLiteral("ContainerSubType"), false);
        types.SetFieldByName(QStringLiteral("AutoAssignRoom"), false);
        types.SetFieldByName(QStringLiteral("AutoCheckIn"), false);
        types.SetFieldByName(QStringLiteral("UseType"), static_cast<int>(rtuInternal));
        break;
    // A post counts like a scroll, since it may have changed the row's ware group, by which the
    // wares are filtered.
    case reAfterPost:
    case reAfterScroll:
        AfterScroll();
        break;
    default:
        break;
    }
}

// The other room types and the ticket-fee wares follow the current room type
// (the alternative rows follow it as the room types' detail).
void TRoomTypeMX::AfterScroll()
{
    if (!FRoomTypeFX || !FRoomTypeRoomTypeXTABFX || !FRoomTypeRoomTypeXTABFX->Client().Active())
        return;
    TBasicClient& types = FRoomTypeFX->Client();
    // Without a current row the list of other types still needs a number to exclude; -666 is
    // passed then, while a row whose number is null gives 0.
    const int current = types.Active() && !types.IsEmpty() ? IntOf(types.FieldByName(kRoomTypeNumber)) : -666;
    if (FRoomTypeListFX) {
        // The list is selected anew for each current type, so every scroll event costs a query.
        // Reset() comes before the new exclusion so that the exclusions of earlier types do not
        // pile up.
        FRoomTypeListFX->Client().Close();
        FRoomTypeListFX->Reset();
        FRoomTypeListFX->SelectAllExceptThis(current);
        FRoomTypeListFX->SetSqlChanged(true);
        FRoomTypeListFX->Client().Open();
    }
    if (FTicketFeeWare && FTicketFeeWare->Active() && types.Active() && !types.IsEmpty()) {
        const int group = IntOf(types.FieldByName(QStringLiteral("FK_Owner_WareGroupNumber")));
        TBasicClient& wares = FTicketFeeWare->Client();
        const int column = wares.FieldIndex(QStringLiteral("WareGroupNumber"));
        // The lambda holds copies of the column and the group, so it has to be replaced whenever
        // the current type changes. With group 12 only wares of group 12 stay visible; a type
        // without a group gives 0 and leaves the wares whose group is null or 0.
        wares.SetFilter([column, group](const QVariantList& AValues) { return IntOf(AValues.at(column)) == group; });
        wares.SetFiltered(true);
    }
}

// Leaves the new row in insert state for the user to complete; ValidateData() or ApplyData() posts
// it if nothing else has. The secondary type 0 means not chosen yet and is reported as
// kNoSecondaryType until it is replaced.
void TRoomTypeMX::AddAltRoomtype()
{
    if (!Loaded())
        return;
    TBasicClient& alternatives = FRoomTypeRoomTypeXTABFX->Client();
    alternatives.Append();
    alternatives.SetFieldByName(kPrimary, IntOf(FRoomTypeFX->Client().FieldByName(kRoomTypeNumber)));
    alternatives.SetFieldByName(kSecondary, 0);
    alternatives.SetFieldByName(QStringLiteral("Priority"), 1);
}

void TRoomTypeMX::DeleteAltRoomType()
{
    if (Loaded() && !FRoomTypeRoomTypeXTABFX->Client().IsEmpty())
        FRoomTypeRoomTypeXTABFX->Client().Delete();
}

// -1 deletes the current room type; any other number is located first, which moves the cursor.
// False means that nothing was deleted.
bool TRoomTypeMX::RoomTypeDelete(int ARoomTypeNumber)
{
    if (!Loaded() || FRoomTypeFX->Client().IsEmpty())
        return false;
    TBasicClient& types = FRoomTypeFX->Client();
    if (ARoomTypeNumber != -1 && !types.Locate(kRoomTypeNumber, {ARoomTypeNumber}))
        return false;
    // Read before Delete(), after which the cursor no longer stands on this row and the number
    // needed for its alternatives would be lost.
    const int type = IntOf(types.FieldByName(kRoomTypeNumber));
    if (ARoomTypeNumber != -1 && type != ARoomTypeNumber)
        return false;
    types.Delete();
    FRoomTypeRoomTypeXTABFX->DeleteByRoomType(type);
    return true;
}

// ARecordNumber is a row position, not a room type number. ARoomType is cleared first, so it is
// empty whenever the result is false; on success the cursor stays on the row found.
bool TRoomTypeMX::GetRoomTypeType(int ARecordNumber, QString& ARoomType)
{
    ARoomType.clear();
    if (!Loaded()
        || !FRoomTypeFX->Client().LocateByRecNo(ARecordNumber, ClassName() + QStringLiteral(".GetRoomTypeType")))
        return false;
    ARoomType = FRoomTypeFX->Client().FieldByName(QStringLiteral("Type")).toString();
    return true;
}

bool TRoomTypeMX::SetRoomTypeType(int ARecordNumber, const QString& ARoomType)
{
    if (ARoomType.isEmpty() || !Loaded()
        || !FRoomTypeFX->Client().LocateByRecNo(ARecordNumber, ClassName() + QStringLiteral(".SetRoomTypeType")))
        return false;
    TBasicClient& types = FRoomTypeFX->Client();
    // A code that differs only in case counts as unchanged: with "DBL" stored, "dbl" writes
    // nothing and the result is still true.
    if (types.FieldByName(QStringLiteral("Type")).toString().compare(ARoomType, Qt::CaseInsensitive) != 0) {
        // Only an edit begun here is posted. A row already being edited or inserted takes the new
        // code and stays open, so that the caller's other changes are not posted early.
        const bool browsing = types.State() == dsBrowse;
        if (browsing)
            types.Edit();
        types.SetFieldByName(QStringLiteral("Type"), ARoomType);
        if (browsing)
            types.Post();
    }
    return true;
}

// Checks the current row of either client and replaces the errors recorded for it, so checking a
// row again does not double them. Any other dataset raises.
void TRoomTypeMX::ValidateRowData(TDataSet* ADataSet)
{
    TValidateDataSet& errors = ValidateDataSet();
    if (FRoomTypeFX && ADataSet == &FRoomTypeFX->Client()) {
        TBasicClient& types = FRoomTypeFX->Client();
        const int record = types.RecNo();
        errors.ErrorDeleteAll(kRoomTypes, record);
        const QString code = types.FieldByName(QStringLiteral("Type")).toString();
        if (code.isEmpty())
            errors.ErrorAdd(kRoomTypes, record, kNoCode, QStringLiteral("Type"));
        if (types.FieldByName(QStringLiteral("ContainerSubType")).isNull()) {
            types.Edit();
            types.SetFieldByName(QStringLiteral("ContainerSubType"), false);
            types.Post();
        }
        // The second row of the hotel with that code, whatever its case, carries the error.
        const int hotel = IntOf(types.FieldByName(QStringLiteral("HotelNumber")));
        const int codeColumn = types.FieldIndex(QStringLiteral("Type"));
        const int hotelColumn = types.FieldIndex(QStringLiteral("HotelNumber"));
        int same = 0;
        // Stops at the second match. With the same code in rows 2, 5 and 7 of one hotel, only row
        // 5 gets the error; checking row 7 ends at row 5 without one. Positions start at 0, as
        // RecNo() is compared with them directly.
        for (int row = 0; row < types.RecordCount() && same < 2; ++row)
            if (IntOf(types.ValueInRow(row, hotelColumn)) == hotel
                && types.ValueInRow(row, codeColumn).toString().compare(code, Qt::CaseInsensitive) == 0)
                if (++same == 2 && row == record)
                    errors.ErrorAdd(kRoomTypes, record, kCodeTwiceInHotel, kRoomTypeNumber);
        return;
    }
    if (FRoomTypeRoomTypeXTABFX && ADataSet == &FRoomTypeRoomTypeXTABFX->Client()) {
        TBasicClient& alternatives = FRoomTypeRoomTypeXTABFX->Client();
        const int record = alternatives.RecNo();
        errors.ErrorDeleteAll(kAlternatives, record);
        if (IntOf(alternatives.FieldByName(kSecondary)) == 0)
            errors.ErrorAdd(kAlternatives, record, kNoSecondaryType, kSecondary);
        return;
    }
    throw EOrvantaException(ClassName(), QStringLiteral("ValidateRowData"),
                            QStringLiteral("%1.ValidateRowData2: Unhandled dataset %2!")
                                .arg(ClassName(), ADataSet ? ADataSet->DataSetClassName() : QString()));
}

// False with an empty error list means that the bookkeeping check failed, as that check records no
// error of its own.
bool TRoomTypeMX::ValidateData()
{
    TValidateDataSet& errors = ValidateDataSet();
    // Each round removes all errors of the first entry's record, that entry included, so the list
    // shrinks until it is empty.
    while (errors.Count() > 0)
        errors.ErrorDeleteAll(errors.Items(0).DataSetName, errors.Items(0).RecordNo);
    if (Loaded()) {
        for (TBasicClient* rows : {&FRoomTypeFX->Client(), &FRoomTypeRoomTypeXTABFX->Client()}) {
            // Posted first, so that a row still being typed counts among the pending updates. A
            // client without any is skipped; with one, all its visible rows are checked, since a
            // changed code can clash with an unchanged row.
            PostPending(*rows);
            if (!rows->UpdatesPending())
                continue;
            for (int row = rows->RecordCount() - 1; row >= 0; --row) {
                rows->SetRecNo(row);
                ValidateRowData(rows);
            }
        }
    }
    return errors.Count() == 0 && IsBookkeepingOK(false);
}

// The check applies only when the setting is 2 or AIgnoreSetting is true. It wants at least as
// many room wares as loaded room types: 12 types with 10 wares fail, with 12 they pass. A ware
// count of -1 passes as well.
bool TRoomTypeMX::IsBookkeepingOK(bool AIgnoreSetting)
{
    if (!AIgnoreSetting && THotelSetupTX::SettingInt(hsBookkeepingReport, 0) != 2)
        return true;
    if (!Loaded())
        RefreshData(nullptr);
    const int roomWares = TWareFX::BookkeepingItemCount(wgtRooms);
    return roomWares == -1 || roomWares >= FRoomTypeFX->Client().RecordCount();
}

// Returns false only when nothing is loaded; a missing or read-only state and a failed write
// raise.
bool TRoomTypeMX::ApplyData()
{
    if (!Loaded())
        return false;
    TDbState* state = FState;
    if (!state || !state->Writeable())
        throw EOrvantaException(ClassName(), QStringLiteral("ApplyData"),
                                QStringLiteral("ApplyUpdates on ReadOnly state not permited!"));
    TBasicClient& types = FRoomTypeFX->Client();
    TBasicClient& alternatives = FRoomTypeRoomTypeXTABFX->Client();
    PostPending(types);
    PostPending(alternatives);
    InUnitOrSavepoint(*state, [&] {
        // The alternatives are written with the room types: deleted ones first,
        // new ones after their room type.
        const bool done = types.ExtApplyUpdates();
        // Raised rather than returned, so that the failure leaves the unit as an exception and the
        // shared lists are not reloaded for rows that were not saved.
        if (!done)
            throw EOrvantaException(ClassName(), QStringLiteral("ApplyData"),
                                    QStringLiteral("The room types could not be saved"));
    });
    TRoomTypeFX::ReloadShared();
    return true;
}

// Null until the first RefreshData(), as is the detail below; Clients() leaves such entries out.
TBasicClient* TRoomTypeMX::GetMasterDataset()
{
    return FRoomTypeFX ? &FRoomTypeFX->Client() : nullptr;
}

TBasicClient* TRoomTypeMX::GetDetailDataset()
{
    return FRoomTypeRoomTypeXTABFX ? &FRoomTypeRoomTypeXTABFX->Client() : nullptr;
}

std::vector<TBasicClient*> TRoomTypeMX::Clients()
{
    std::vector<TBasicClient*> clients;
    for (TBasicClient* rows : {GetMasterDataset(), GetDetailDataset()})
        if (rows)
            clients.push_back(rows);
    return clients;
}

// Runs one count for each place a room type can be referred to; an empty set means that none of
// them has a row for it.
TRoomTypeInUseWhereSet TRoomTypeMX::IsRoomTypeInUse(TDbState* AState, int ARoomTypeNumber)
{
    TRoomTypeInUseWhereSet use;
    for (const TRoomTypeInUseWhere where : {rtiuwRoom, rtiuwReservation, rtiuwRoomType, rtiuwOnlineRoomType,
                                            rtiuwProduct, rtiuwAllotment, rtiuwBookingStatus})
        if (TRoomTypeFX::CountUse(AState, where, ARoomTypeNumber) > 0)
            use.Include(where);
    return use;
}

// True when one type is a sub-room type and the other a top-level type with children; they need
// not be related. From type 11 with parent 10 to type 10 it is true. Two top-level types or two
// sub-room types give false, whatever children they have.
bool TRoomTypeMX::IsRoomTypeChangedBetweenMotherAndChild(int ANewRoomTypeID, int AOldRoomTypeID)
{
    if (ANewRoomTypeID + AOldRoomTypeID <= 0)
        return false;
    const int newParent = TRoomTypeFX::GetParentRoomTypeNumber(ANewRoomTypeID);
    const int oldParent = TRoomTypeFX::GetParentRoomTypeNumber(AOldRoomTypeID);
    if (newParent <= 0 && oldParent <= 0)
        return false;
    // The parents come from the shared list, while HasChildren() runs a query, so it is asked only
    // for a type without a parent.
    return (newParent <= 0 && TRoomTypeFX::HasChildren(ANewRoomTypeID))
           || (oldParent <= 0 && TRoomTypeFX::HasChildren(AOldRoomTypeID));
}

// One matching sub-type is enough, not all of them, and an empty list asks for nothing and is met
// by every room.
bool TRoomTypeMX::RoomHasRoomSubType(int ARoomNumber, const QList<int>& ARoomSubTypeNumbers)
{
    if (ARoomSubTypeNumbers.isEmpty())
        return true;
    TRoomSubTypeFX& features = TRoomSubTypeFX::SharedSubTypes();
    for (const int subType : ARoomSubTypeNumbers)
        if (features.Locate(QStringLiteral("RoomNumber;RoomSubTypeNumber"), {ARoomNumber, subType}))
            return true;
    return false;
}

// Returns, as comma-separated numbers, the candidates that have a unit left on every night
// reported; an empty string means none. The order is not that of ARoomTypeCSV: candidates without
// any status row come first.
QString TRoomTypeMX::RoomTypesAvailableOnDate(int AOrgRoomType, const QString& ARoomTypeCSV,
                                              const QDateTime& AArrivalDate, const QDateTime& ADepartureDate,
                                              int AHotelNumber)
{
    // When the original type is the only candidate, it is returned without looking at its vacancy.
    if (ARoomTypeCSV == QString::number(AOrgRoomType))
        return ARoomTypeCSV;
    int customer = 0;
    TCustomerFX::GetCustomerNumberFromHotelNumber(AHotelNumber, customer);
    const bool outForService = THotelSetupTX::SettingBool(hsOOSDecreaseVacantRooms, 0);
    const bool allotments = THotelSetupTX::SettingBool(hsVacantRoomsInclAllotment, 0);
    const bool occupied = THotelSetupTX::SettingBool(hsEnableRoomInRoom, customer);
    TRoomBookingStatusParams params;
    params.StartDate = AArrivalDate;
    params.EndDate = ADepartureDate;
    params.HotelNumber = AHotelNumber;
    params.RoomTypeNumberStr = ARoomTypeCSV;
    TRoomBookingStatusFX status;
    status.OpenBetweenDates(params);
    // Sold and total units per night and room type.
    struct TNight {
        int Sold = 0;
        QVariant Total;
    };
    std::map<std::pair<QDate, int>, TNight> nights;
    TRoomTypeFX& shared = TRoomTypeFX::Shared();
    for (status.First(); !status.Eof(); status.Next()) {
        const int type = IntOf(status.FieldByName(kRoomTypeNumber));
        int sold = 0;
        // The original type counts as unsold on every night, so it is full only when its total is
        // 0 or unknown.
        if (type != AOrgRoomType) {
            sold = IntOf(status.FieldByName(QStringLiteral("SoldRooms")))
                   + IntOf(status.FieldByName(QStringLiteral("NumberOfOutOfOrder")));
            if (outForService)
                sold += IntOf(status.FieldByName(QStringLiteral("NumberOfOutForService")));
            // An allotment's booked rooms are in SoldRooms already.
            if (allotments)
                sold += IntOf(status.FieldByName(QStringLiteral("FreeRoomsAllotment")));
            if (occupied)
                sold += IntOf(status.FieldByName(QStringLiteral("NumberOfOccupied")));
        }
        // DateStamp is the night's key text 'yyyymmdd'.
        const std::pair<QDate, int> key{
            TAvailabilityCL::IDToDate(status.FieldByName(QStringLiteral("DateStamp")).toString().toInt()).date(), type};
        // Rows of the same night and type are added up, and the total is fetched only with the
        // first. A type not found in the shared list keeps a null total, which reads as 0 and
        // makes the night full.
        auto [night, added] = nights.try_emplace(key);
        night->second.Sold += sold;
        if (added && shared.Locate(kRoomTypeNumber, {type}))
            night->second.Total = shared.FieldByName(QStringLiteral("NumberOfRooms"));
    }
    QStringList result;
    QSet<int> counted;
    for (const auto& [key, night] : nights)
        counted.insert(key.second);
    // A candidate without a status row has nothing sold against it and counts as free.
    for (const QString& candidate : ARoomTypeCSV.split(QLatin1Char(','), Qt::SkipEmptyParts))
        if (!counted.contains(candidate.trimmed().toInt()))
            result << candidate.trimmed();
    QList<int> free;
    QSet<int> full;
    for (const auto& [key, night] : nights) {
        // One full night rules a type out, however many others are free. With 5 units and 3, then
        // 5 sold, the first night puts the type in free and the second in full, so it is dropped
        // below.
        if (night.Sold < IntOf(night.Total)) {
            if (!free.contains(key.second))
                free << key.second;
        } else {
            full.insert(key.second);
        }
    }
    for (const int type : free)
        if (!full.contains(type))
            result << QString::number(type);
    // Every candidate full on some night: none is free.
    return result.join(QLatin1Char(','));
}

} // namespace vendrix
