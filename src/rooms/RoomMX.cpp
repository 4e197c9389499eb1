#include "rooms/RoomMX.h"

#include "rooms/CleanStatusLogFX.h"
#include "rooms/HousekeepingFX.h"
#include "rooms/RoomKL.h"
#include "rooms/RoomFX.h"
#include "rooms/roomtypes/RoomSubTypeFX.h"
#include "rooms/roomtypes/RoomSubTypeXTabFX.h"
#include "rooms/roomtypes/RoomTypeFX.h"
#include "rooms/roomtypes/RoomTypeMX.h"

#include "customers/addresses/AddressFX.h"
#include "customers/CustomerFX.h"
#include "data/DbState.h"
#include "data/UnitOrSavepoint.h"
#include "data/sets/DataSet.h"
#include "data/sets/StoredProc.h"
#include "numbers/CentralOfficeSMX.h"
#include "numbers/IdentityFX.h"
#include "schema/OrvantaDef.h"
#include "schema/defs/AddressDef.h"

#include <QCoreApplication>
#include <QSet>
#include <cmath>

namespace vendrix {

namespace {

const QString kRooms = QStringLiteral("Rooms");
const QString kRoomNumber = QStringLiteral("RoomNumber");
const QString kNumber = QStringLiteral("Number");
const QString kHotelNumber = QStringLiteral("HotelNumber");
const QString kRoomTypeNumber = QStringLiteral("RoomTypeNumber");

// The address columns that come with each room and are written to its address.
const QStringList& AddressColumns()
{
    static const QStringList columns =
        QStringLiteral("Id StreetName StreetNumber Floor Address2 Address3 ZipCode City Region WGSLongitude"
                       " WGSLatitude FK_CountryNumber")
            .split(QLatin1Char(' '));
    return columns;
}

int IntOf(const QVariant& AValue, int ANull = 0)
{
    return AValue.isNull() || !AValue.isValid() ? ANull : AValue.toInt();
}

// The next room id of the chain-wide series. A series that is missing or lags
// behind the stored rooms (rooms made before it) is first raised past them.
int NextRoomId()
{
    const int id = TIdentityFX::GetNextAutoCreate(idtRoom, -1, nullptr);
    if (!TRoomFX::RoomIdExists(id))
        return id;
    TIdentityFX::CreateOrUpdateIdentity(idtRoom, TRoomFX::GetMaxRoomId() + 1, -1, nullptr);
    return TIdentityFX::GetNext(idtRoom, 1, -1, -1, QDateTime(), nullptr);
}

} // namespace

TRoomMX::TRoomMX(TDbState* AState) : TBaseMX(AState) {}

TRoomMX::~TRoomMX() = default;

void TRoomMX::SetState(TDbState* AValue)
{
    TBaseMX::SetState(AValue);
    if (FRooms)
        FRooms->SetState(AValue);
    if (FFeatures)
        FFeatures->SetState(AValue);
}

bool TRoomMX::RefreshData()
{
    if (FFeatures) {
        FFeatures->Client().Close();
    } else {
        FFeatures = std::make_unique<TRoomSubTypeXTabFX>(FState);
        FFeatures->SelectWithChecked(true);
    }
    FFeatures->Client().Open();
    if (FRooms) {
        FRooms->Client().Close();
    } else {
        FRooms = std::make_unique<TRoomFX>(FState);
        FRooms->SetSelectMode(TSelectModeSet(FRooms->SelectMode()).Include(smAuto));
        // The room rows show the texts of their room type (of the types without
        // container), cleaning station, sector, hotel and owner settlement type. The
        // lists are the manager's own: a lookup opens its list's rows, which the
        // process's shared lists keep for their own readers.
        FRoomTypeLookup = std::make_unique<TRoomTypeFX>(FState);
        FRoomTypeLookup->SelectWithJoinedFields();
        FRoomTypeLookup->SelectWithoutContainer();
        FCleaningStationLookup = std::make_unique<TCleaningStationFX>(FState);
        FSectorLookup = std::make_unique<TSectorFX>(FState);
        for (const auto& [relation, lookup] :
             {std::pair<QString, TDataSet*>{QStringLiteral("ROOMTYPES1"), FRoomTypeLookup.get()},
              {QStringLiteral("CLEANINGSTATIONS"), FCleaningStationLookup.get()},
              {QStringLiteral("SECTORS1"), FSectorLookup.get()}}) {
            TAttribute& column = FRooms->TableDef()->GetItem(relation);
            column.Visible = true;
            column.BasicTab = lookup;
        }
        FRooms->SelectAddress();
        const TTableDef& address = OrvantaDef().Address();
        for (const QString& column : AddressColumns())
            if (FRooms->TableDef()->Exist(column) < 0)
                FRooms->TableDef()->Add(address.GetItem(column), column);
        FRooms->TableDef()->GetItem(kHotelNumber).SortNumber = 1;
        FRooms->TableDef()->GetItem(kNumber).SortNumber = 2;
        FRoomObserver = FRooms->Client().EventSubject().CreateAttached(
            TqxUpdateNotifyEvent([this](TqxObserver*, int AMsg, void*) { OnRoomEvent(AMsg); }));
    }
    FDeletedRooms.clear();
    const bool first = FRooms->Client().FieldCount() == 0;
    if (!first)
        for (TExtQuery* lookup : std::initializer_list<TExtQuery*>{FRoomTypeLookup.get(), FCleaningStationLookup.get(),
                                                                   FSectorLookup.get()}) {
            lookup->Client().Close();
            lookup->Client().Open();
        }
    FRooms->Client().Open();
    // The client's own lookup columns go on its fields, made by the first opening.
    if (first) {
        FRooms->AddHotelLookupField(&TCustomerFX::SharedHotels().Client());
        FSettlementTypes = std::make_unique<TRowSet>(QList<TFieldDef>{
            {QStringLiteral("PK_OwnerSettlementType"), ftInteger}, {QStringLiteral("Text"), ftString, 50}});
        const QStringList names = TRoomKL::OwnerSettlementTypeNames();
        for (int i = 0; i < names.size(); ++i)
            FSettlementTypes->LoadRow({i, names.at(i)});
        FRooms->AddOwnerSettlementTypeLookupField(FSettlementTypes.get());
    }
    FilterFeatures();
    return true;
}

void TRoomMX::OnRoomEvent(int AEvent)
{
    // Nothing is written while a person edits, so the mode does not apply what is
    // pending when it changes: it only orders the writes of the one save.
    switch (AEvent) {
    case reAfterInsert:
        NewRoomDefaults();
        FilterFeatures();
        break;
    case reAfterPost:
    case reAfterScroll:
        FilterFeatures();
        break;
    default:
        break;
    }
}

void TRoomMX::NewRoomDefaults()
{
    TBasicClient& rooms = FRooms->Client();
    rooms.SetFieldByName(kRoomNumber, NextRoomId());
    rooms.SetFieldByName(QStringLiteral("KeyPuncher"), true);
    rooms.SetFieldByName(QStringLiteral("ChargeHeat"), true);
}

void TRoomMX::FilterFeatures()
{
    if (!FFeatures || !FRooms || !FFeatures->Client().Active())
        return;
    TBasicClient& features = FFeatures->Client();
    TBasicClient& rooms = FRooms->Client();
    // No room: a filter nothing passes.
    const int room = rooms.Active() && !rooms.IsEmpty() ? IntOf(rooms.FieldByName(kRoomNumber), -666) : -666;
    const int column = features.FieldIndex(kRoomNumber);
    features.SetFilter([column, room](const QVariantList& AValues) { return IntOf(AValues.at(column)) == room; });
    features.SetFiltered(true);
    if (room != -666)
        CompleteFeatures(room, false);
}

void TRoomMX::CompleteFeatures(int ARoomNumber, bool AChecked)
{
    TBasicClient& features = FFeatures->Client();
    TRoomSubTypeFX& subTypes = TRoomSubTypeFX::Shared();
    if (features.RecordCount() == subTypes.RecordCount())
        return;
    const int subTypeColumn = features.FieldIndex(QStringLiteral("SubTypeNumber"));
    QSet<int> present;
    for (int row = 0; row < features.RecordCount(); ++row)
        present.insert(IntOf(features.ValueInRow(row, subTypeColumn)));
    for (subTypes.First(); !subTypes.Eof(); subTypes.Next()) {
        const int subType = subTypes.Properties().RoomSubTypeNumber();
        if (present.contains(subType))
            continue;
        const QString text = subTypes.Properties().Text();
        features.Append();
        features.SetFieldByName(kRoomNumber, ARoomNumber);
        features.SetFieldByName(QStringLiteral("SubTypeNumber"), subType);
        features.SetFieldByName(QStringLiteral("Text"), text.isEmpty() ? QStringLiteral("<Missing text>") : text);
        features.SetFieldByName(QStringLiteral("SortNumber"), subTypes.Properties().SortNumber());
        features.SetFieldByName(QStringLiteral("Checked"), AChecked);
        features.Post();
    }
}

void TRoomMX::ValidateRowData(TDataSet* ADataSet)
{
    if (!FRooms || ADataSet != &FRooms->Client())
        throw EOrvantaException(ClassName(), QStringLiteral("ValidateRowData"),
                                QStringLiteral("%1.ValidateRowData2: Unhandled dataset %2!")
                                    .arg(ClassName(), ADataSet ? ADataSet->DataSetClassName() : QString()));
    TBasicClient& rooms = FRooms->Client();
    TValidateDataSet& errors = ValidateDataSet();
    const int record = rooms.RecNo();
    errors.ErrorDeleteAll(kRooms, record);
    const int number = IntOf(rooms.FieldByName(kNumber));
    const QVariant hotel = rooms.FieldByName(kHotelNumber);
    const int type = IntOf(rooms.FieldByName(kRoomTypeNumber));
    if (number < 1)
        errors.ErrorAdd(kRooms, record, kNumberBelowOne, kNumber);
    if (TCentralOfficeSMX::CentralBookingType() == cotMPMS) {
        TRoomTypeFX& types = TRoomTypeFX::WithoutContainer();
        if (hotel.isNull())
            errors.ErrorAdd(kRooms, record, kNoHotel, kHotelNumber);
        else if (types.Locate(kRoomTypeNumber, {type}) && IntOf(types.FieldByName(kHotelNumber)) != hotel.toInt())
            errors.ErrorAdd(kRooms, record, kHotelOfTypeDiffers, kHotelNumber);
    }
    // The second row of the hotel with that number carries the error.
    int same = 0;
    const int numberColumn = rooms.FieldIndex(kNumber);
    const int hotelColumn = rooms.FieldIndex(kHotelNumber);
    for (int row = 0; row < rooms.RecordCount() && same < 2; ++row)
        if (IntOf(rooms.ValueInRow(row, numberColumn)) == number
            && IntOf(rooms.ValueInRow(row, hotelColumn)) == IntOf(hotel))
            if (++same == 2 && row == record)
                errors.ErrorAdd(kRooms, record, kNumberTwiceInHotel, kNumber);
    if (type < 1)
        errors.ErrorAdd(kRooms, record, kNoRoomType, kRoomTypeNumber);
    // A rule settlement names its rule by the whole part of the percentage.
    if (IntOf(rooms.FieldByName(QStringLiteral("OwnerSettlementType"))) == 4) {
        const int rule = static_cast<int>(
            std::trunc(rooms.FieldByName(QStringLiteral("OwnerSettlementPercent")).toDouble()));
        if (!TRulesFX::Exists(FState, rule))
            errors.ErrorAdd(kRooms, record, kRuleMissing, QStringLiteral("OwnerSettlementType"));
    }
}

bool TRoomMX::ValidateData()
{
    TValidateDataSet& errors = ValidateDataSet();
    while (errors.Count() > 0)
        errors.ErrorDeleteAll(errors.Items(0).DataSetName, errors.Items(0).RecordNo);
    if (FRooms && FRooms->Client().Active() && FRooms->Client().UpdatesPending()) {
        TBasicClient& rooms = FRooms->Client();
        const int at = rooms.RecNo();
        for (int row = rooms.RecordCount() - 1; row >= 0; --row) {
            rooms.SetRecNo(row);
            ValidateRowData(&rooms);
        }
        if (at >= 0 && at < rooms.RecordCount())
            rooms.SetRecNo(at);
    }
    return errors.Count() == 0;
}

bool TRoomMX::GetModified()
{
    if (TBaseMX::GetModified())
        return true;
    if (!FFeatures || !FFeatures->Client().Active())
        return false;
    // Unchecked features are no change: only ticks and unticks of stored rows are.
    FFeatures->DeleteUncheckedRows();
    const bool modified = FFeatures->Client().UpdatesPending();
    if (FRooms && FRooms->Client().Active() && !FRooms->Client().IsEmpty())
        CompleteFeatures(IntOf(FRooms->Client().FieldByName(kRoomNumber)), false);
    return modified || !FDeletedRooms.isEmpty();
}

bool TRoomMX::ApplyData()
{
    if (!FRooms || !FRooms->Client().Active())
        return false;
    TDbState* state = FState;
    if (!state || !state->Writeable())
        throw EOrvantaException(ClassName(), QStringLiteral("ApplyData"),
                                QStringLiteral("ApplyUpdates on ReadOnly state not permited!"));
    TBasicClient& rooms = FRooms->Client();
    if (rooms.State() == dsEdit || rooms.State() == dsInsert)
        rooms.Post();
    // Rooms, addresses, features and the deleted rooms' logs in one unit of work.
    bool done = false;
    InUnitOrSavepoint(*state, [&] {
        // Deleted rooms lose their features first; new rooms are written before theirs.
        if (rooms.DeletedRows().empty())
            done = ApplyRooms() && ApplyFeatures();
        else
            done = ApplyFeatures() && ApplyRooms();
        for (const int room : FDeletedRooms)
            if (done && !TCleanStatusLogFX::DeleteLogsForRoom(state, room))
                done = false;
        if (!done)
            throw EOrvantaException(ClassName(), QStringLiteral("ApplyData"),
                                    QStringLiteral("The rooms could not be saved"));
    });
    FDeletedRooms.clear();
    FilterFeatures();
    return true;
}

bool TRoomMX::ApplyRooms()
{
    SaveAddresses();
    return FRooms->Client().ExtApplyUpdates();
}

bool TRoomMX::ApplyFeatures()
{
    if (!FRooms || !FFeatures)
        return false;
    FFeatures->DeleteUncheckedRows();
    return FFeatures->Client().ExtApplyUpdates();
}

void TRoomMX::SaveAddresses()
{
    TBasicClient& rooms = FRooms->Client();
    const int at = rooms.RecNo();
    for (int row = 0; row < rooms.RecordCount(); ++row) {
        rooms.SetRecNo(row);
        const auto text = [&rooms](const char* AColumn) {
            return rooms.FieldByName(QString::fromLatin1(AColumn)).toString();
        };
        const int country = IntOf(rooms.FieldByName(QStringLiteral("FK_CountryNumber")));
        if (text("StreetName").isEmpty() || text("StreetNumber").isEmpty() || country <= 0)
            continue;
        const int existing = IntOf(rooms.FieldByName(QStringLiteral("FK_AddressId")));
        TAddressFX address(FRooms->State());
        if (existing > 0) {
            address.Properties().SetId(existing);
            address.Edit();
        } else {
            address.Insert();
        }
        address.Properties().SetStreetName(text("StreetName"));
        address.Properties().SetStreetNumber(text("StreetNumber"));
        address.Properties().SetFloor(text("Floor"));
        address.Properties().SetAddress2(text("Address2"));
        address.Properties().SetAddress3(text("Address3"));
        address.Properties().SetZipCode(text("ZipCode"));
        address.Properties().SetCity(text("City"));
        address.Properties().SetRegion(text("Region"));
        address.Properties().SetFK_CountryNumber(country);
        address.Properties().SetWGSLongitude(text("WGSLongitude"));
        address.Properties().SetWGSLatitude(text("WGSLatitude"));
        address.ExecSQL();
        qint64 identity = 0;
        if (existing <= 0 && address.GetIdentity(identity)) {
            rooms.Edit();
            rooms.SetFieldByName(QStringLiteral("FK_AddressId"), static_cast<int>(identity));
            rooms.Post();
        }
    }
    if (at >= 0 && at < rooms.RecordCount())
        rooms.SetRecNo(at);
}

TBasicClient* TRoomMX::GetMasterDataset()
{
    return FRooms ? &FRooms->Client() : nullptr;
}

TBasicClient* TRoomMX::GetDetailDataset()
{
    return FFeatures ? &FFeatures->Client() : nullptr;
}

std::vector<TBasicClient*> TRoomMX::Clients()
{
    std::vector<TBasicClient*> clients;
    if (FRooms)
        clients.push_back(&FRooms->Client());
    if (FFeatures)
        clients.push_back(&FFeatures->Client());
    return clients;
}

int TRoomMX::AppendRoom()
{
    TBasicClient& rooms = FRooms->Client();
    const QVariant hotel = rooms.IsEmpty() ? QVariant() : rooms.FieldByName(kHotelNumber);
    rooms.Append();
    rooms.SetFieldByName(kHotelNumber, hotel);
    return IntOf(rooms.FieldByName(kRoomNumber));
}

bool TRoomMX::DeleteRoom(int ARoomNumber)
{
    QString reason;
    return DeleteRoom(ARoomNumber, reason);
}

bool TRoomMX::DeleteRoom(int ARoomNumber, QString& AReason)
{
    AReason.clear();
    if (!FRooms || !FRooms->Client().Active() || FRooms->Client().IsEmpty())
        return false;
    TBasicClient& rooms = FRooms->Client();
    if (ARoomNumber != -1 && !rooms.Locate(kRoomNumber, {ARoomNumber}))
        return false;
    const int room = IntOf(rooms.FieldByName(kRoomNumber));
    if (ARoomNumber != -1 && room != ARoomNumber)
        return false;
    // A room with bookings or in an allocation profile stays.
    const TRoomInUseWhereSet use = IsRoomInUse(room, true);
    if (use.Contains(riuwReservation)) {
        AReason = QCoreApplication::translate("TRoomMX", "The room has bookings.");
        return false;
    }
    if (use.Contains(riuwAllocationProfile)) {
        AReason = QCoreApplication::translate("TRoomMX", "The room is in an allocation profile.");
        return false;
    }
    TBasicClient& features = FFeatures->Client();
    while (features.RecordCount() > 0) {
        features.First();
        features.Delete();
    }
    rooms.Delete();
    FDeletedRooms << room;
    return true;
}

bool TRoomMX::LocateRecord(int ARecordNumber, const QString& AFunction)
{
    return FRooms && FRooms->Client().Active() && FRooms->Client().LocateByRecNo(ARecordNumber, AFunction);
}

bool TRoomMX::GetRoomNumber(int ARecordNumber, int& ARoomNumber)
{
    ARoomNumber = 0;
    if (!LocateRecord(ARecordNumber, ClassName() + QStringLiteral(".GetRoomNumber")))
        return false;
    ARoomNumber = IntOf(FRooms->Client().FieldByName(kNumber));
    return true;
}

bool TRoomMX::GetHotelNumber(int ARecordNumber, int& AHotelNumber)
{
    AHotelNumber = -1;
    if (!LocateRecord(ARecordNumber, ClassName() + QStringLiteral(".GetHotelNumber")))
        return false;
    AHotelNumber = IntOf(FRooms->Client().FieldByName(kHotelNumber), -1);
    return true;
}

namespace {

// Changes the column of the located row when the value differs, posting at once
// a row that was only being looked at.
void SetValue(TBasicClient& ARows, const QString& AColumn, int AValue)
{
    const QVariant current = ARows.FieldByName(AColumn);
    if (!current.isNull() && current.toInt() == AValue)
        return;
    const bool browsing = ARows.State() == dsBrowse;
    if (browsing)
        ARows.Edit();
    ARows.SetFieldByName(AColumn, AValue);
    if (browsing)
        ARows.Post();
}

} // namespace

bool TRoomMX::SetRoomNumber(int ARecordNumber, int ARoomNumber)
{
    if (ARoomNumber <= 0 || !LocateRecord(ARecordNumber, ClassName() + QStringLiteral(".SetRoomNumber")))
        return false;
    SetValue(FRooms->Client(), kNumber, ARoomNumber);
    return true;
}

bool TRoomMX::SetRoomTypeNumber(int ARecordNumber, int ARoomTypeNumber)
{
    if (ARoomTypeNumber < 1 || !LocateRecord(ARecordNumber, QStringLiteral("TRoomMX.SetRoomTypeNumber")))
        return false;
    SetValue(FRooms->Client(), kRoomTypeNumber, ARoomTypeNumber);
    return true;
}

bool TRoomMX::GetRoomKey(int ARoomNumber, int AHotelCustomerNumber, int& ARoomKey)
{
    ARoomKey = -1;
    int hotel = 0;
    if (!TCustomerFX::GetHotelNumberFromCustomerNumber(AHotelCustomerNumber, hotel))
        return false;
    TRoomFX& rooms = TRoomFX::Shared();
    if (!rooms.Locate(QStringLiteral("Number;HotelNumber"), {ARoomNumber, hotel}))
        return false;
    ARoomKey = rooms.Properties().RoomNumber();
    return true;
}

int TRoomMX::GetHotelCustomerNumber(int ARoomNumber)
{
    int customer = 0;
    TCustomerFX::GetCustomerNumberFromHotelNumber(TRoomFX::GetHotelNumber(ARoomNumber), customer);
    return customer;
}

TRoomInUseWhereSet TRoomMX::IsRoomInUse(int ARoomNumber, bool ACheckOOOOFS)
{
    TRoomInUseWhereSet use;
    if (TRoomFX::CountAllocationProfileLinks(ARoomNumber) > 0)
        use.Include(riuwAllocationProfile);
    if (TRoomFX::CountBookingLines(ARoomNumber, ACheckOOOOFS) > 0)
        use.Include(riuwReservation);
    return use;
}

int TRoomMX::DeleteOutOfOrderAndOutForService(TDbState* AState, int ARoomNumber)
{
    const QString name = QStringLiteral("DeleteOutOfOrderAndOutForService");
    if (!TStoredProcRegistry::Find(name))
        throw EOrvantaException(QStringLiteral("TRoomMX"), name,
                                QStringLiteral("The procedure %1 is not installed").arg(name));
    TExtStoredProc proc(name, AState);
    proc.ParamByName(kRoomNumber).Value = ARoomNumber;
    proc.ExecProc();
    return proc.ParamByName(QStringLiteral("DeletedRows")).AsInteger();
}

bool TRoomMX::IsRoomChangedBetweenMotherAndChild(int ANewRoomNumberID, int AOldRoomNumberID)
{
    if (ANewRoomNumberID < 1 || AOldRoomNumberID < 1)
        return false;
    TRoomFX& rooms = TRoomFX::Shared();
    const auto typeOf = [&rooms](int ARoom) {
        return rooms.Locate(QStringLiteral("RoomNumber"), {ARoom}) ? IntOf(rooms.FieldByName(kRoomTypeNumber)) : 0;
    };
    const int newType = typeOf(ANewRoomNumberID);
    return TRoomTypeMX::IsRoomTypeChangedBetweenMotherAndChild(newType, typeOf(AOldRoomNumberID));
}

} // namespace vendrix
