/*
 * Answers questions about hall types in two ways: with one-value SQL reads, and by searching the
 * rows of an open query. The static getters pass a number, a code or a booking line to a fixed
 * statement and turn a missing row into a default such as 0 or an empty text. The Find methods and
 * the two builders of number lists scan open rows instead, so they see what was read at opening.
 * The Select methods only change the SQL text of an object, so they belong before its opening.
 */
#include "conference/halls/HallTypeFX.h"

#include "conference/halls/HallReads.h"
#include "core/NumberList.h"
#include "data/sets/SharedQuery.h"

namespace vendrix {

namespace {

const QString kClass = QStringLiteral("THallTypeFX");

const QString kResourceType = QStringLiteral(
    "/*THallTypeFX.GetResourceType*/SELECT ResourceType FROM ConferenceRoomTypes"
    " WHERE ConferenceRoomTypeNumber = :Number");
// Several types can share a code, for example in different hotels. Ordering by number makes the
// pick repeatable: if types 7 and 12 both have the code, 7 is read, and the other statements by
// code pick the same type.
const QString kResourceTypeOfCode = QStringLiteral(
    "/*THallTypeFX.GetHallTypeResourceTypeFromHallTypeText*/SELECT ResourceType FROM ConferenceRoomTypes"
    " WHERE Type = :Type ORDER BY ConferenceRoomTypeNumber LIMIT 1");
const QString kNumberOfCode = QStringLiteral(
    "/*THallTypeFX.GetHallTypeID*/SELECT ConferenceRoomTypeNumber FROM ConferenceRoomTypes"
    " WHERE Type = :Type ORDER BY ConferenceRoomTypeNumber LIMIT 1");
const QString kCode = QStringLiteral(
    "/*THallTypeFX.GetHalltypeText*/SELECT Type FROM ConferenceRoomTypes WHERE ConferenceRoomTypeNumber = :Number");
const QString kTypeOfLine = QStringLiteral(
    "/*THallTypeFX.GetHalltypeIDFromHallID*/SELECT BookedConferenceRoomTypeNumber FROM ReservationConferenceLine"
    " WHERE ReservationConfLineNumber = :Line");
// The join leads from the line's booked type to the halls of that type. A line without a booked
// type counts 0, because null equals nothing.
const QString kTypeHasHalls = QStringLiteral(
    "/*THallTypeFX.HasHalltypeHalls*/SELECT COUNT(*) FROM ConferenceRooms H"
    " INNER JOIN ReservationConferenceLine L ON L.BookedConferenceRoomTypeNumber = H.ConferenceRoomTypeNumber"
    " WHERE L.ReservationConfLineNumber = :Line");
const QString kHotelOfCode = QStringLiteral(
    "/*THallTypeFX.GetHallTypeHotelNumber*/SELECT HotelNumber FROM ConferenceRoomTypes"
    " WHERE Type = :Type ORDER BY ConferenceRoomTypeNumber LIMIT 1");
const QString kTypeOfKind = QStringLiteral(
    "/*THallTypeFX.GetHallTypeNumberIDResourceType*/SELECT ConferenceRoomTypeNumber FROM ConferenceRoomTypes"
    " WHERE ResourceType = :Kind AND HotelNumber = :Hotel ORDER BY ConferenceRoomTypeNumber LIMIT 1");
const QString kMaxPax = QStringLiteral(
    "/*THallTypeFX.GetMaxPax*/SELECT MaxPax FROM ConferenceRoomTypes WHERE ConferenceRoomTypeNumber = :Number");
const QString kChargeDepartment = QStringLiteral(
    "/*THallTypeFX.GetChargeDepartmentFK*/SELECT FK_ChargeDepartment FROM ConferenceRoomTypes"
    " WHERE ConferenceRoomTypeNumber = :Number");
const QString kNextSortNumber = QStringLiteral(
    "/*THallTypeFX.GetNextSortNumber*/SELECT MAX(SortNumber) + 1 FROM ConferenceRoomTypes");
const QString kKinds = QStringLiteral(
    "/*THallTypeFX.GetNumberOfResourceType*/SELECT COUNT(DISTINCT ResourceType) FROM ConferenceRoomTypes");
// Only lines with exactly the given start and end are summed; one that merely overlaps the slot is
// left out. Null person counts are read as 0, since one null would make the whole line's sum null:
// 10 adults, null and 2 children give 12. A null GuestNo is matched to guest 0 of the reservation.
const QString kTotalPax = QStringLiteral(
    "/*THallTypeFX.GetTotalPaxCount*/SELECT SUM(COALESCE(L.Adults, 0) + COALESCE(L.Children1, 0)"
    " + COALESCE(L.Children2, 0)) FROM ReservationConferenceLine L"
    " INNER JOIN Reservations R ON R.ReferenceNumber = L.ReferenceNumber"
    " AND R.GuestNumber = COALESCE(L.GuestNo, 0)"
    " WHERE L.ConferenceRoomNumber = :Hall AND COALESCE(L.TableBooking, 0) = 0"
    " AND L.ArrivalDate = :ArrivalDate AND L.ArrivalTime = :ArrivalTime"
    " AND L.DepartureDate = :DepartureDate AND L.DepartureTime = :DepartureTime AND R.Status <= 5");
const QString kExists = QStringLiteral(
    "/*THallTypeFX.Exists*/SELECT 1 FROM ConferenceRoomTypes WHERE ConferenceRoomTypeNumber = :Number");
const QString kPlenum = QStringLiteral("/*THallTypeFX.IsHallTypePlenum*/SELECT IsPlenum FROM ConferenceRoomTypes WHERE "
                                       "ConferenceRoomTypeNumber = :Number");
const QString kHotelOfType = QStringLiteral(
    "/*TConferenceRoomTypeFX.GetHotelNumber*/SELECT COALESCE(HotelNumber, 0) FROM ConferenceRoomTypes"
    " WHERE ConferenceRoomTypeNumber = :Number");

int ByNumber(const QString& ASql, int ANumber, int ANull = 0)
{
    return RoomScalarInt(nullptr, ASql, HallParams({{QStringLiteral("Number"), ANumber}}), ANull);
}

// Hands back the raw value for the caller to convert; for an unknown code the conversion with
// toInt gives 0.
QVariant ByCode(const QString& ASql, const QString& ACode)
{
    return RoomScalar(nullptr, ASql, HallParams({{QStringLiteral("Type"), ACode}}));
}

// The row of the first type with that code (and, with AHotelNumber >= 0, that
// hotel) in the open rows; -1 when none.
int RowOfCode(TDataSet& ARows, const QString& ACode, int AHotelNumber)
{
    const int type = ARows.FieldIndex(QStringLiteral("Type"));
    const int hotel = ARows.FieldIndex(QStringLiteral("HotelNumber"));
    // The row order decides which of several equal codes wins: in THallTypeFX::Shared that is
    // SortNumber and then Type, not the lowest number as in the SQL lookups. A null hotel converts
    // to 0, so a type without a hotel matches when hotel 0 is asked for.
    return FirstRowWhere(ARows, [&](int ARow) {
        return SameValue(ARows.ValueInRow(ARow, type), ACode, true)
               && (AHotelNumber < 0 || ARows.ValueInRow(ARow, hotel).toInt() == AHotelNumber);
    });
}

int NumberInRow(TDataSet& ARows, int ARow)
{
    return ARows.ValueInRow(ARow, ARows.FieldIndex(QStringLiteral("ConferenceRoomTypeNumber"))).toInt();
}

// SkipEmptyParts drops "" but not an entry of blanks, hence the second test on the trimmed text:
// "A, ,b" gives "A" and "b".
QStringList Codes(const QString& AList)
{
    QStringList codes;
    for (const QString& code : AList.split(QLatin1Char(','), Qt::SkipEmptyParts))
        if (!code.trimmed().isEmpty())
            codes << code.trimmed();
    return codes;
}

} // namespace

THallTypeFX::THallTypeFX(TDbState* AState) : TBaseConferenceRoomTypesFX(AState, kClass)
{
    // Type takes sort place 2, which leaves place 1 free for SortNumber in Shared. Where no place
    // 1 is set, Type leads the order.
    TableDef()->GetItem(QStringLiteral("Type")).SortNumber = 2;
}

THallTypeFX& THallTypeFX::Shared()
{
    return SharedOpenQuery<THallTypeFX>(QStringLiteral("THallTypeFX.Shared"), [](THallTypeFX& AQuery) {
        AQuery.TableDef()->GetItem(QStringLiteral("SortNumber")).SortNumber = 1;
    });
}

THallTypeResourceType THallTypeFX::GetResourceType(int AConferenceRoomTypeNumber)
{
    // A number below 1 needs no query. A read that finds nothing gives ordinal 0, which leads to
    // the same result.
    if (AConferenceRoomTypeNumber < 1)
        return htrtUndefined;
    return HallTypeResourceTypeFromOrdinal(ByNumber(kResourceType, AConferenceRoomTypeNumber));
}

THallTypeResourceType THallTypeFX::GetHallTypeResourceTypeFromHallTypeText(const QString& AHallTypeText)
{
    return HallTypeResourceTypeFromOrdinal(ByCode(kResourceTypeOfCode, AHallTypeText).toInt());
}

int THallTypeFX::GetHallTypeID(const QString& AHallType)
{
    return ByCode(kNumberOfCode, AHallType).toInt();
}

QString THallTypeFX::GetHalltypeText(int AConferenceRoomTypeNumber)
{
    return RoomScalar(nullptr, kCode, HallParams({{QStringLiteral("Number"), AConferenceRoomTypeNumber}})).toString();
}

int THallTypeFX::GetHalltypeIDFromHallID(int AHallID)
{
    return RoomScalarInt(nullptr, kTypeOfLine, HallParams({{QStringLiteral("Line"), AHallID}}), 0);
}

bool THallTypeFX::HasHalltypeHalls(int AHallLineID)
{
    return RoomScalarInt(nullptr, kTypeHasHalls, HallParams({{QStringLiteral("Line"), AHallLineID}}), 0) > 0;
}

int THallTypeFX::GetHallTypeHotelNumber(const QString& AHallTypeText)
{
    return ByCode(kHotelOfCode, AHallTypeText).toInt();
}

int THallTypeFX::GetHallTypeNumberIDResourceType(THallTypeResourceType AResourceType, int AHotelNumber)
{
    return RoomScalarInt(nullptr, kTypeOfKind,
                         HallParams({{QStringLiteral("Kind"), static_cast<int>(AResourceType)},
                                     {QStringLiteral("Hotel"), AHotelNumber}}),
                         0);
}

int THallTypeFX::GetMaxPax(int AHallTypeID)
{
    return ByNumber(kMaxPax, AHallTypeID);
}

int THallTypeFX::GetChargeDepartmentFK(int AConferenceRoomTypeNumber)
{
    return ByNumber(kChargeDepartment, AConferenceRoomTypeNumber);
}

int THallTypeFX::GetNextSortNumber()
{
    // With 40 as the highest SortNumber this gives 41. MAX over no rows is null, which becomes the
    // 0 passed here.
    return RoomScalarInt(nullptr, kNextSortNumber, TSqlParams(), 0);
}

int THallTypeFX::GetNumberOfResourceType()
{
    return RoomScalarInt(nullptr, kKinds, TSqlParams(), 0);
}

int THallTypeFX::GetTotalPaxCount(int AConferenceRoomNumber, const QDateTime& AArrivalDatetime,
                                  const QDateTime& ADepartureDatetime)
{
    // The slot is sent as text to the minute, so seconds in the arguments are dropped: 09:30:45 is
    // looked up as 09:30.
    const QString day = QStringLiteral("yyyyMMdd");
    const QString time = QStringLiteral("HH:mm");
    return RoomScalarInt(nullptr, kTotalPax,
                         HallParams({{QStringLiteral("Hall"), AConferenceRoomNumber},
                                     {QStringLiteral("ArrivalDate"), AArrivalDatetime.toString(day)},
                                     {QStringLiteral("ArrivalTime"), AArrivalDatetime.toString(time)},
                                     {QStringLiteral("DepartureDate"), ADepartureDatetime.toString(day)},
                                     {QStringLiteral("DepartureTime"), ADepartureDatetime.toString(time)}}),
                         0);
}

bool THallTypeFX::Exists(int AHallTypeID)
{
    // The statement selects a constant, so a valid value means that a row was found, whatever the
    // type's columns hold.
    return RoomScalar(nullptr, kExists, HallParams({{QStringLiteral("Number"), AHallTypeID}})).isValid();
}

bool THallTypeFX::IsHallTypePlenum(int AHallTypeID)
{
    return ByNumber(kPlenum, AHallTypeID) > 0;
}

bool THallTypeFX::IsHallTypePlenum(const QString& AHallType)
{
    return IsHallTypePlenum(GetHallTypeID(AHallType));
}

bool THallTypeFX::IsHallInstructor(const QString& AHallType)
{
    return GetHallTypeResourceTypeFromHallTypeText(AHallType) == htrtInstructor;
}

bool THallTypeFX::IsHallMainReservation(const QString& AHallType)
{
    return GetHallTypeResourceTypeFromHallTypeText(AHallType) == htrtMainReservation;
}

QString THallTypeFX::CreateHallTypeNumberList(const QString& AHallTypeList, int AHotelNumber)
{
    TDataSet& rows = Shared().ActiveDataset();
    QStringList numbers;
    for (const QString& code : Codes(AHallTypeList)) {
        // If A is number 3 and B number 5 in hotel 2, the list "B,x,A" for that hotel gives "5,3".
        // A code listed twice yields its number twice.
        int row = AHotelNumber >= 0 ? RowOfCode(rows, code, AHotelNumber) : -1;
        // Only exactly -1 opens the search to any hotel. A code missing in a given hotel does not
        // fall back to another hotel's type.
        if (row < 0 && AHotelNumber == -1)
            row = RowOfCode(rows, code, -1);
        if (row >= 0)
            numbers << QString::number(NumberInRow(rows, row));
    }
    return numbers.join(QLatin1Char(','));
}

bool THallTypeFX::Find(const QString& AHallType, bool ARozudeEnabled, int AHotelNumber)
{
    TDataSet& rows = ActiveDataset();
    // Without ARozudeEnabled the hotel is replaced by -1, so Find("A", false, 3) accepts a type of
    // any hotel. A negative hotel has the same effect when the flag is on.
    const int row = RowOfCode(rows, AHallType, ARozudeEnabled ? AHotelNumber : -1);
    if (row >= 0)
        rows.SetRecNo(row);
    return row >= 0;
}

bool THallTypeFX::FindNumber(int AHallTypeNumber)
{
    TDataSet& rows = ActiveDataset();
    const int row = FirstRowWhere(rows, [&](int ARow) { return NumberInRow(rows, ARow) == AHallTypeNumber; });
    // On a miss the current row is not moved, so a caller has to test the result before reading
    // fields.
    if (row >= 0)
        rows.SetRecNo(row);
    return row >= 0;
}

void THallTypeFX::Refresh()
{
    // Rows are read at opening, so later changes to the table appear only after this. No row
    // position is saved or restored here.
    Close();
    Open();
}

void THallTypeFX::SelectForHallTypeSetup()
{
    SelectSQL().Clear();
    // Departments is not read from the table: each row gets an empty text typed as VARCHAR(255).
    SelectSQL().Add(ClassName(), QStringLiteral("SelectForHallTypeSetup"),
                    QStringLiteral("SELECT ConferenceRoomTypeNumber, Type, Text, MaxPax, DefaultPax, SortNumber,"
                                   " HotelNumber, CAST('' AS VARCHAR(255)) AS Departments, FK_ChargeDepartment,"
                                   " ResourceType, CollectGroup, DoCopyType, IsPlenum, DefaultTableBookingMinutes"
                                   " FROM ConferenceRoomTypes%1")
                        .arg(GetTableHintSQL()));
}

void THallTypeFX::SelectForOTATablemapping()
{
    SelectSQL().Clear();
    SelectSQL().Add(ClassName(), QStringLiteral("SelectForOTATablemapping"),
                    QStringLiteral("SELECT ConferenceRoomTypeNumber, Type, Text, ResourceType"
                                   " FROM ConferenceRoomTypes%1")
                        .arg(GetTableHintSQL()));
    WhereSQL().Add(QStringLiteral("AND ResourceType IN (%1, %2)").arg(int(htrtTable)).arg(int(htrtTableSchedule)));
}

void THallTypeFX::SelectOnlyTypesWithHalls()
{
    // Adds a condition and leaves the select text alone, so it combines with
    // SelectForHallTypeSetup in either order of calls.
    WhereSQL().Add(QStringLiteral("AND ConferenceRoomTypeNumber IN (SELECT ConferenceRoomTypeNumber FROM"
                                  " ConferenceRooms WHERE ConferenceRoomTypeNumber IS NOT NULL)"));
}

void THallTypeFX::SelectWithHotelNumberCSV(const QString& AHotelNumberCSV)
{
    // The list becomes part of the SQL text, so the result of CheckedNumberList is used, not the
    // argument itself. An empty result adds no condition and keeps the types of every hotel.
    const QString hotels = CheckedNumberList(AHotelNumberCSV, ClassName(), QStringLiteral("SelectWithHotelNumberCSV"));
    if (!hotels.isEmpty())
        WhereSQL().Add(QStringLiteral("AND HotelNumber IN (%1)").arg(hotels));
}

void THallTypeFX::SelectWithResourceTypes(THallTypeResourceTypeSet AResourceTypeSet)
{
    // An empty IN list is not valid SQL, so an empty set adds nothing and all kinds stay.
    if (!AResourceTypeSet.IsEmpty())
        WhereSQL().Add(QStringLiteral("AND ResourceType IN (%1)").arg(HallTypeResourceTypeToCSV(AResourceTypeSet)));
}

void THallTypeFX::SelectWithOpenCloseTimeFields()
{
    SelectSQL().Clear();
    // Both times are null in each row as read; the casts give the columns a timestamp type, which
    // a bare NULL does not state.
    SelectSQL().Add(ClassName(), QStringLiteral("SelectWithOpenCloseTimeFields"),
                    QStringLiteral("SELECT CAST(NULL AS TIMESTAMP) AS OpenTime, CAST(NULL AS TIMESTAMP) AS CloseTime,"
                                   " ConferenceRoomTypes.* FROM ConferenceRoomTypes%1")
                        .arg(GetTableHintSQL()));
}

TConferenceRoomTypeFX::TConferenceRoomTypeFX(TDbState* AState)
    : TBaseConferenceRoomTypesFX(AState, QStringLiteral("TConferenceRoomTypeFX"))
{
}

TConferenceRoomTypeFX& TConferenceRoomTypeFX::Shared()
{
    return SharedOpenQuery<TConferenceRoomTypeFX>(QStringLiteral("TConferenceRoomTypeFX.Shared"),
                                                  [](TConferenceRoomTypeFX&) {});
}

int TConferenceRoomTypeFX::GetHotelNumber(int ARoomTypeNumber)
{
    // The -1 is left for an unknown type, because the statement already turns the null hotel of an
    // existing type into 0.
    return ByNumber(kHotelOfType, ARoomTypeNumber, -1);
}

QString TConferenceRoomTypeFX::TypeToConferenceRoomTypeNumber(const QString& ATypeStr)
{
    TDataSet& rows = Shared().ActiveDataset();
    QStringList numbers;
    for (const QString& code : Codes(ATypeStr)) {
        const int row = RowOfCode(rows, code, -1);
        if (row >= 0)
            numbers << QString::number(NumberInRow(rows, row));
    }
    return numbers.join(QLatin1Char(','));
}

void TConferenceRoomTypeFX::SelectHotelNumberList(const QString& AHotelNumberList)
{
    // Listing -1 beside 2 keeps the types of hotel 2 and those without a hotel.
    // SelectWithHotelNumberCSV leaves the latter out, as a null matches no list entry.
    const QString hotels = CheckedNumberList(AHotelNumberList, ClassName(), QStringLiteral("SelectHotelNumberList"));
    if (!hotels.isEmpty())
        WhereSQL().Add(QStringLiteral("AND COALESCE(HotelNumber, -1) IN (%1)").arg(hotels));
}

} // namespace vendrix
