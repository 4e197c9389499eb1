/*
 * Holds the choices for an allocation: a grid of check boxes with a row per added room type and a
 * boolean column per room type of the hotel, and an option record that owns this grid. The columns
 * are fixed at construction from the shared room type list, and their names carry the type number,
 * which is how checked cells are turned back into numbers. Rows come in through Add, the
 * SetChecked methods tick cells, and GetRoomTypes reads a row back as a comma list.
 */
#include "frontdesk/commands/AllocationOptions.h"

#include "rooms/roomtypes/RoomTypeFX.h"

namespace vendrix {

namespace {

constexpr int kAllHotels = -4;
const QString kPrefix = QStringLiteral("RT:");

TFieldDef Field(const QString& AName, TFieldType AType, int ASize = 0)
{
    TFieldDef def;
    def.Name = AName;
    def.DataType = AType;
    def.Size = ASize;
    return def;
}

} // namespace

TAllocationRoomTypeDataSet::TAllocationRoomTypeDataSet(int AHotelNumber) : FHotelNumber(AHotelNumber)
{
    QList<TFieldDef> fields{Field(QLatin1String(kButtons), ftString, 40),
                            Field(QLatin1String(kRoomTypeNumber), ftInteger),
                            Field(QLatin1String(kRoomType), ftString, 40)};
    TRoomTypeFX& shared = TRoomTypeFX::Shared();
    // Without an active shared list the grid has no check columns, and GetRoomTypes falls back to
    // the row's own type.
    if (shared.Active()) {
        const int number = shared.FieldIndex(QStringLiteral("RoomTypeNumber"));
        const int hotel = shared.FieldIndex(QStringLiteral("HotelNumber"));
        // Type 12 becomes the column "RT:12". kAllHotels takes the types of every hotel.
        for (int row = 0; row < shared.RecordCount(); ++row)
            if (AHotelNumber == kAllHotels || shared.ValueInRow(row, hotel).toInt() == AHotelNumber)
                fields << Field(kPrefix + QString::number(shared.ValueInRow(row, number).toInt()), ftBoolean);
    }
    SetFields(fields);
}

int TAllocationRoomTypeDataSet::RoomTypeNumber() const
{
    return IsEmpty() ? 0 : FieldValue(FieldIndex(QLatin1String(kRoomTypeNumber))).toInt();
}

QString TAllocationRoomTypeDataSet::RoomType() const
{
    return IsEmpty() ? QString() : FieldValue(FieldIndex(QLatin1String(kRoomType))).toString();
}

void TAllocationRoomTypeDataSet::Add(int ARoomTypeNumber)
{
    // Numbers of 0 or below and types that already have a row are ignored, so a type has at most
    // one row.
    if (ARoomTypeNumber <= 0 || Locate(QLatin1String(kRoomTypeNumber), {ARoomTypeNumber}))
        return;
    Append();
    SetFieldByName(QLatin1String(kRoomTypeNumber), ARoomTypeNumber);
    SetFieldByName(QLatin1String(kRoomType), TRoomTypeFX::GetRoomType(ARoomTypeNumber));
    // Gives each check box a definite false instead of leaving it unset.
    for (int field = 0; field < FieldCount(); ++field)
        if (FieldDefs(field).DataType == ftBoolean)
            SetFieldValue(field, false);
    Post();
}

int TAllocationRoomTypeDataSet::ExtractRoomTypeNumberFromFieldName(int AFieldIndex) const
{
    if (AFieldIndex < 0 || AFieldIndex >= FieldCount())
        return 0;
    // "RT:12" splits into two parts and gives 12, while "RoomType" has one part and gives 0, which
    // callers skip as not being a check column.
    const QStringList parts = FieldDefs(AFieldIndex).Name.split(QLatin1Char(':'));
    return parts.size() == 2 ? parts[1].toInt() : 0;
}

void TAllocationRoomTypeDataSet::SetField(int AField, bool AChecked)
{
    // Works on the current row and does not check the index; callers pass a valid one.
    Edit();
    SetFieldValue(AField, AChecked);
    Post();
}

void TAllocationRoomTypeDataSet::SetRowChecked(bool AChecked)
{
    if (IsEmpty())
        return;
    const int rowType = RoomTypeNumber();
    for (int field = 0; field < FieldCount(); ++field) {
        const int type = ExtractRoomTypeNumberFromFieldName(field);
        // Only columns whose type matches the row's as parent or sub type are changed; the others
        // keep their value.
        if (type > 0 && TRoomTypeFX::IsRoomtypesMatchingParentSub(type, rowType))
            SetField(field, AChecked);
    }
}

void TAllocationRoomTypeDataSet::SetAllRowsChecked(bool AChecked)
{
    for (First(); !Eof(); Next())
        SetRowChecked(AChecked);
}

void TAllocationRoomTypeDataSet::SetColumnChecked(const QString& AFieldName, bool AChecked)
{
    const int field = FieldIndex(AFieldName);
    if (field < 0)
        return;
    // Unlike SetRowChecked, this sets the column in each row without matching the types.
    for (First(); !Eof(); Next())
        SetField(field, AChecked);
}

QString TAllocationRoomTypeDataSet::GetRoomTypes(int ARoomTypeNumber)
{
    QStringList numbers;
    if (ARoomTypeNumber > 0 && Locate(QLatin1String(kRoomTypeNumber), {ARoomTypeNumber}))
        for (int field = 0; field < FieldCount(); ++field) {
            const int type = ExtractRoomTypeNumberFromFieldName(field);
            if (type > 0 && FieldValue(field).toBool())
                numbers << QString::number(type);
        }
    // With "RT:5" and "RT:8" checked, row 5 gives "5,8". With nothing checked, or no such row, it
    // gives "5", so the list is never empty.
    return numbers.isEmpty() ? QString::number(ARoomTypeNumber) : numbers.join(QLatin1Char(','));
}

TAllocationOptionRecord::TAllocationOptionRecord(int AHotelNumber)
    : FHotelNumber(AHotelNumber), FRoomTypes(std::make_unique<TAllocationRoomTypeDataSet>(AHotelNumber))
{
    // Clear empties the grid, so it can run only once FRoomTypes has been created.
    Clear();
}

TAllocationOptionRecord::~TAllocationOptionRecord() = default;

void TAllocationOptionRecord::Clear()
{
    UseCampaignCodeProfile = false;
    AllocationProfile = 0;
    AllocationProfileType = aptNormal;
    StartRoom = 0;
    EndRoom = 0;
    OnlyCleanRooms = false;
    // Removes the rows but keeps the grid object, so the types have to be added again afterwards.
    FRoomTypes->EmptyDataSet();
    SubTypes.clear();
    Sectors.clear();
    SubTypesBoolFunction = bfAND;
    BestFit = false;
    ExternalRoomtype = false;
    FunctionMode = mpfmAllocate;
}

} // namespace vendrix
