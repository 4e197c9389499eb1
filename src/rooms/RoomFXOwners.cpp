// Rooms that a customer owns and the winter rules of owner-settled rooms: in
// winter such a room keeps a gap between its guest stays and may be booked for
// only so many nights and five-week blocks (the settings give the limits, for
// the candidate list and the check alike). The rules are the SQL functions of
// procedures/RoomFunctions.h.

#include "rooms/RoomFX.h"

#include "core/NumberList.h"
#include "data/sets/BaseQuery.h"
#include "schema/OrvantaDef.h"
#include "schema/defs/RoomTypesDef.h"
#include "settings/HotelSetupTX.h"

namespace vendrix {

namespace {

// Builds room selections by owner and applies the winter limits to rooms. WinterRules holds the
// conditions as text and BindWinter supplies their values, and both the candidate list and the
// single-room check go through this pair, so a rule changed there changes both. The check and the
// settlement question also read the shared rooms dataset. The select methods prepare a statement
// on the object and leave opening it to the caller.
const QString kClass = QStringLiteral("TRoomFX");

// Gives a text that sorts in time order, such as 20240305 09:30 for half past nine on 5 March
// 2024. Seconds are cut off.
QString Period(const QDateTime& AMoment)
{
    return AMoment.toString(QStringLiteral("yyyyMMdd HH:mm"));
}

QString Day(const QDate& ADay)
{
    return ADay.toString(QStringLiteral("yyyyMMdd"));
}

// The upper bounds and the gap that the winter conditions compare with; filled by WinterLimits and
// used only while binding.
struct TWinterLimits {
    int Gap;
    int MaxDays;
    int MaxFiveWeeks;
};

TWinterLimits WinterLimits()
{
    // The 0 stands where GetKeySystem passes a customer number to the same SettingInt, so it is
    // not a fallback value.
    return {THotelSetupTX::SettingInt(hsWinterReservationGap, 0), THotelSetupTX::SettingInt(hsWinterMaxDaysAllowed, 0),
            THotelSetupTX::SettingInt(hsWinterMaxFiveWeeks, 0)};
}

// The winter rules as conditions on Rooms, with the values they bind.
QString WinterRules()
{
    // The text starts with AND and names Rooms without an alias, so it fits only behind an
    // existing WHERE in a statement that reads from Rooms under that name. Both counts must be
    // strictly below their limit: with a MaxDays of 42, a count of 41 passes and 42 fails. With a
    // limit of 0, a count of 0 already fails.
    return QStringLiteral(
        " AND ReservationGap(Rooms.RoomNumber, :LineNumber, :Gap, :ArrivalDay, :DepartureDay) = 1"
        " AND NumberOfDaysBookedInWinter(Rooms.RoomNumber, :WinterStart, :WinterEnd, :MaxDays) < :MaxDays"
        " AND FiveWeekPeriodInWinter(Rooms.RoomNumber, :WinterStart, :WinterEnd, :MaxFiveWeeks) < :MaxFiveWeeks");
}

// The names must match the placeholders of WinterRules. LineNumber also serves IsRoomAvailable in
// SelectWithOwnerSettlement, and ArrivalDay its Departure column. Only the day of arrival and
// departure is bound; the times are dropped.
void BindWinter(TSqlParams& AParams, int ALineNumber, const QDateTime& AArrival, const QDateTime& ADeparture,
                const QDate& AWinterStart, const QDate& AWinterEnd)
{
    const TWinterLimits limits = WinterLimits();
    AParams.Set(QStringLiteral("LineNumber"), ALineNumber);
    AParams.Set(QStringLiteral("Gap"), limits.Gap);
    AParams.Set(QStringLiteral("MaxDays"), limits.MaxDays);
    AParams.Set(QStringLiteral("MaxFiveWeeks"), limits.MaxFiveWeeks);
    AParams.Set(QStringLiteral("ArrivalDay"), Day(AArrival.date()));
    AParams.Set(QStringLiteral("DepartureDay"), Day(ADeparture.date()));
    AParams.Set(QStringLiteral("WinterStart"), Day(AWinterStart));
    AParams.Set(QStringLiteral("WinterEnd"), Day(AWinterEnd));
}

} // namespace

// Adds a condition for two of the values; any other value leaves owned and unowned rooms in. A
// NULL customer number counts as no owner.
void TRoomFX::SelectWithOwnerRoom(TReportOwnerReservation AOwnerRooms)
{
    if (AOwnerRooms == rorOnly)
        WhereSQL().Add(QStringLiteral("AND COALESCE(Rooms.CustomerNumber, 0) > 0"));
    else if (AOwnerRooms == rorExcluded)
        WhereSQL().Add(QStringLiteral("AND COALESCE(Rooms.CustomerNumber, 0) = 0"));
    SetSqlChanged(true);
}

// For a hotel number of 0 or more, rooms whose own hotel number is 0 or NULL count as well. A
// negative number asks about all rooms. LIMIT 1 is enough, because only the existence of a row
// matters.
bool TRoomFX::GetAnyOwnerRooms(int AHotelNumber)
{
    TBaseQuery q;
    q.SetCommand(
        QStringLiteral("/*TRoomFX.GetAnyOwnerRooms*/SELECT 1 FROM Rooms WHERE COALESCE(CustomerNumber, 0) > 0")
        + (AHotelNumber >= 0 ? QStringLiteral(" AND COALESCE(HotelNumber, 0) IN (0, :HotelNumber)") : QString())
        + QStringLiteral(" LIMIT 1"));
    q.CommandParams().Set(QStringLiteral("HotelNumber"), AHotelNumber);
    q.Open();
    return !q.Eof();
}

bool TRoomFX::OwnerSettlementEnabled()
{
    TRoomFX& rooms = Shared();
    const int percent = rooms.FieldIndex(QStringLiteral("OwnerSettlementPercent"));
    // Reads the shared dataset by row index instead of stepping through it with Next. One room
    // with a percentage other than 0 is enough to end the search; an empty column reads as 0.
    for (int row = 0; row < rooms.RecordCount(); ++row)
        if (rooms.ValueInRow(row, percent).toDouble() != 0)
            return true;
    return false;
}

// Combines the owner's rooms with the listed ones. The list holds visible numbers (Number), not
// the key RoomNumber. With an ACustNo of 0 the owner part matches the rooms without an owner.
void TRoomFX::SelectRoomsByOwnerOrRoomNumbers(int ACustNo, const QString& ARoomNumbers)
{
    const QString numbers = CheckedNumberList(ARoomNumbers, kClass, QStringLiteral("SelectRoomsByOwnerOrRoomNumbers"));
    SelectSQL().Add(ClassName(), QStringLiteral("SelectRoomsByOwnerOrRoomNumbers"),
                    QStringLiteral("SELECT Rooms.* FROM Rooms") + GetTableHintSQL());
    WhereSQL().Clear();
    // The brackets keep the OR together, so that a condition added later with AND limits both
    // halves. The list is written into the text because one bound value cannot stand for a whole
    // IN list, which is why it goes through CheckedNumberList first.
    WhereSQL().Add(QStringLiteral("WHERE (COALESCE(Rooms.CustomerNumber, 0) = :OwnerNumber")
                   + (numbers.isEmpty() ? QString() : QStringLiteral(" OR Rooms.Number IN (%1)").arg(numbers))
                   + QStringLiteral(")"));
    SetOrderBySQL(QStringLiteral("ORDER BY Rooms.Number"));
    CreateSQL();
    Params().Set(QStringLiteral("OwnerNumber"), ACustNo);
}

// Here the list narrows the result instead of widening it. For customer 7 and the list 101,102,
// room 101 owned by customer 9 is returned; room 102 owned by 7 is not, and neither is an unlisted
// room 103 of customer 9.
void TRoomFX::SelectRoomsAssignedToOtherCustomers(int ACustNo, const QString& ARoomNumbers)
{
    const QString numbers = CheckedNumberList(ARoomNumbers, kClass,
                                              QStringLiteral("SelectRoomsAssignedToOtherCustomers"));
    SelectSQL().Add(ClassName(), QStringLiteral("SelectRoomsAssignedToOtherCustomers"),
                    QStringLiteral("SELECT Rooms.* FROM Rooms") + GetTableHintSQL());
    WhereSQL().Clear();
    WhereSQL().Add(
        QStringLiteral("WHERE COALESCE(Rooms.CustomerNumber, 0) > 0 AND Rooms.CustomerNumber <> :OwnerNumber"));
    if (!numbers.isEmpty())
        WhereSQL().Add(QStringLiteral("AND Rooms.Number IN (%1)").arg(numbers));
    SetOrderBySQL(QStringLiteral("ORDER BY Rooms.Number"));
    CreateSQL();
    Params().Set(QStringLiteral("OwnerNumber"), ACustNo);
}

// Lists the rooms of one type that are free for the stay. The winter flag decides both the two
// extra columns and the winter conditions, so FiveWeekPeriod and Departure are in the result only
// when it is true.
void TRoomFX::SelectWithOwnerSettlement(int ARoomTypeNumber, int ALineNumber, const QDateTime& AArrival,
                                        const QDateTime& ADeparture, const QDate& AWinterStart, const QDate& AWinterEnd,
                                        bool AReservationIsInWinterPeriod)
{
    const QString type = TRoomTypesDef::Type_();
    // RoomTypes.Type comes from a joined table, so its definition is added to this table's
    // definition; the test keeps a second call from adding it twice.
    if (TableDef()->Exist(type) < 0)
        TableDef()->Add(OrvantaDef().RoomTypes().GetItem(type), type);
    const QString hint = GetTableHintSQL();
    // A guest's earlier stay on the room, not one of an owner-settlement product.
    const QString departure = QStringLiteral(
        ", (SELECT MAX(RL.DepartureDate || ' ' || COALESCE(NULLIF(RL.DepartureTime, ''), '00:00'))"
        " FROM ReservationRoomline RL INNER JOIN ReservationRoomLineXTab X ON X.LineNumber = RL.LineNumber"
        " INNER JOIN Reservations R ON R.ReferenceNumber = X.ReferenceNumber AND R.GuestNumber = X.GuestNumber"
        " LEFT JOIN Products P ON P.ProductNumber = RL.ProductNumber"
        " WHERE RL.RoomNumber = Rooms.RoomNumber AND X.ReferenceNumber > 0 AND RL.ArrivalDate <= :ArrivalDay"
        " AND R.Status <= 6 AND COALESCE(P.OwnerSettlement, 0) = 0) AS Departure");
    // FiveWeekPeriod passes 1 as the limit instead of the setting, since it only reports whether
    // there is a block at all. Departure looks at lines with a reference number above 0, which
    // leaves out the markers, and a line without a product counts as an ordinary stay.
    SelectSQL().Add(
        ClassName(), QStringLiteral("SelectWithOwnerSettlement"),
        QStringLiteral("SELECT Rooms.RoomNumber, Rooms.Number, RoomTypes.Type")
            + (AReservationIsInWinterPeriod
                   ? QStringLiteral(", CASE WHEN FiveWeekPeriodInWinter(Rooms.RoomNumber, :WinterStart, :WinterEnd, 1)"
                                    " > 0 THEN 1 ELSE 0 END AS FiveWeekPeriod")
                         + departure
                   : QString())
            + QStringLiteral(", ") + Dialect().SpaceSQL(1024) + QStringLiteral(" AS RoomSubTypes FROM Rooms") + hint
            + QStringLiteral(" INNER JOIN RoomTypes") + hint
            + QStringLiteral(" ON RoomTypes.RoomTypeNumber = Rooms.RoomTypeNumber"));
    WhereSQL().Clear();
    WhereSQL().Add(QStringLiteral("WHERE Rooms.RoomTypeNumber = :RoomTypeNumber"
                                  " AND IsRoomAvailable(Rooms.RoomNumber, :LineNumber, :Arrival, :Departure, 1) = 1"));
    if (AReservationIsInWinterPeriod)
        WhereSQL().Add(WinterRules());
    SetOrderBySQL(QStringLiteral("ORDER BY Rooms.Number"));
    CreateSQL();
    Params().Set(QStringLiteral("RoomTypeNumber"), ARoomTypeNumber);
    Params().Set(QStringLiteral("Arrival"), Period(AArrival));
    Params().Set(QStringLiteral("Departure"), Period(ADeparture));
    // Needed outside winter too, because the availability condition above uses LineNumber in
    // either case.
    BindWinter(Params(), ALineNumber, AArrival, ADeparture, AWinterStart, AWinterEnd);
}

// Unlike the candidate list, this check also needs the winter rules to be switched on and the room
// to have a settlement percentage. In all other cases, an unknown room included, it reports no
// violation.
bool TRoomFX::RoomViolatesOwnerSettlementRules(int ARoomNumber, int ALineNumber, const QDateTime& AArrival,
                                               const QDateTime& ADeparture, const QDate& AWinterStart,
                                               const QDate& AWinterEnd, bool AReservationIsInWinterPeriod)
{
    if (!THotelSetupTX::SettingBool(hsWinterOwnerRulesEnabled, 0) || !AReservationIsInWinterPeriod)
        return false;
    TRoomFX& rooms = Shared();
    // Locate moves the cursor of the shared dataset, so code that relies on its current row must
    // not expect it to stay put.
    if (!rooms.Locate(QStringLiteral("RoomNumber"), {ARoomNumber})
        || rooms.FieldByName(QStringLiteral("OwnerSettlementPercent")).toDouble() == 0)
        return false;
    TBaseQuery q;
    q.SetCommand(QStringLiteral("/*TRoomFX.RoomViolatesOwnerSettlementRules*/SELECT COUNT(*) FROM Rooms"
                                " WHERE Rooms.RoomNumber = :RoomNumber")
                 + WinterRules());
    q.CommandParams().Set(QStringLiteral("RoomNumber"), ARoomNumber);
    BindWinter(q.CommandParams(), ALineNumber, AArrival, ADeparture, AWinterStart, AWinterEnd);
    q.Open();
    // The count is 1 when the room meets every rule and 0 when one fails, so 0 means a violation.
    // COUNT gives a row even then, which makes an Eof test unnecessary.
    return q.FieldValue(0).toInt() != 1;
}

} // namespace vendrix
