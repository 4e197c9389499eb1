// The rooms' families: parents, children and the booked periods of a family.

#include "rooms/RoomFX.h"
#include "rooms/RoomFXReads.h"
#include "rooms/procedures/LinePeriod.h"
#include "rooms/procedures/RoomFunctions.h"

#include "core/NumberList.h"

namespace vendrix {

namespace {

// Answers questions about rooms that share a parent room, through the ParentRoomNumber column of
// Rooms. The Select methods only build query text and parameters; the methods further down open
// such queries, or read a single value, and turn the result into lists, flags or periods. For the
// booked periods the steps must keep their order: the SELECT text first, then the joins, then the
// filter that uses their aliases. Most reads go to the database, but the child number lists come
// from the calling thread's shared rows.
const QString kClass = QStringLiteral("TRoomFX");

// A room without a parent reads as 0, which keeps it apart from a room number that has no row at
// all.
const QString kParentOfRoom = QStringLiteral(
    "/*TRoomFX.GetParentRoomID*/SELECT COALESCE(ParentRoomNumber, 0) FROM Rooms"
    " WHERE RoomNumber = :RoomNumber");
const QString kChildExists = QStringLiteral(
    "/*TRoomFX.HasChilds*/SELECT COUNT(*) FROM Rooms WHERE ParentRoomNumber = :RoomNumber");
// Looks at lines booked on the parent room itself. A line covers its arrival day but not its
// departure day, so one from the 10th to the 12th matches on the 10th and the 11th.
const QString kOccupiedParent = QStringLiteral(
    "/*TRoomFX.ExistsOccupiedParentRoom*/SELECT COUNT(*) FROM ReservationRoomline RL"
    " INNER JOIN ReservationRoomLineXTab RLX ON RLX.LineNumber = RL.LineNumber"
    " WHERE RL.RoomNumber = :ParentRoomNumber AND RLX.ReferenceNumber IN (-3, -4)"
    " AND RL.ArrivalDate <= :DateStamp AND RL.DepartureDate > :DateStamp");
// Looks at lines on the children and adds up their NumberOfRooms, so one line for two rooms counts
// as 2. SUM over no rows is NULL, which COALESCE turns into 0.
const QString kOccupiedChildren = QStringLiteral(
    "/*TRoomFX.GetNumberOfOccupiedRoomsInParentRoom*/SELECT COALESCE(SUM(RL.NumberOfRooms), 0)"
    " FROM ReservationRoomline RL INNER JOIN Rooms R ON R.RoomNumber = RL.RoomNumber"
    " INNER JOIN ReservationRoomLineXTab RLX ON RLX.LineNumber = RL.LineNumber"
    " WHERE R.ParentRoomNumber = :ParentRoomNumber AND RLX.ReferenceNumber IN (-3, -4)"
    " AND RL.ArrivalDate <= :DateStamp AND RL.DepartureDate > :DateStamp");
const QString kGroupForParent = QStringLiteral(
    "/*TRoomFX.GetReservationGroupForParentRoom*/SELECT GetReservationGroupForParentRoom("
    ":ParentRoomNumber, :RoomNumber, :Arrival, :Departure)");
const QString kGroupMatches = QStringLiteral(
    "/*TRoomFX.IsReservationGroupMatchingParentRoom*/SELECT DoesReservationGroupMatchParentRoom("
    ":ResGroup, :ParentRoomNumber, :RoomNumber, :Arrival, :Departure)");

// Also the starting set for the reservation group calls, which add their own parameters to it.
TSqlParams RoomParam(int ARoomId)
{
    TSqlParams params;
    params.Set(QStringLiteral("RoomNumber"), ARoomId);
    return params;
}

TSqlParams ParentOnDate(int AParentRoomId, const QDate& ADate)
{
    TSqlParams params;
    params.Set(QStringLiteral("ParentRoomNumber"), AParentRoomId);
    params.Set(QStringLiteral("DateStamp"), RoomDayText(ADate));
    return params;
}

// A column of the shared rows whose parent is the room, in list order.
QList<int> ChildColumn(int AParentRoomId, const QString& AColumn)
{
    TRoomFX& rooms = TRoomFX::Shared();
    // The column positions are looked up once, ahead of the loop over the whole list.
    const int parent = rooms.FieldIndex(QStringLiteral("ParentRoomNumber"));
    const int column = rooms.FieldIndex(AColumn);
    QList<int> values;
    for (int row = 0; row < rooms.RecordCount(); ++row) {
        const QVariant value = rooms.ValueInRow(row, parent);
        // A null value converts to 0, so without the null test a call with parent 0 would collect
        // the rooms that have no parent.
        if (!value.isNull() && value.toInt() == AParentRoomId)
            values << rooms.ValueInRow(row, column).toInt();
    }
    return values;
}

} // namespace

// Relies on a room without a parent holding NULL, not 0. SelectOnlyBeds is the exact complement,
// so a row belongs to one of the two.
void TRoomFX::SelectOnlyRooms()
{
    WhereSQL().Add(QStringLiteral("AND ParentRoomNumber IS NULL"));
}

void TRoomFX::SelectOnlyBeds()
{
    WhereSQL().Add(QStringLiteral("AND ParentRoomNumber IS NOT NULL"));
}

// Takes the rooms that have no parent themselves, whether or not they have children.
void TRoomFX::SelectAllParentRooms()
{
    SelectOnlyRooms();
    OrderByNumber();
}

// Drops the conditions added earlier, so further filters have to be added after this call.
void TRoomFX::SelectChilds(int ARoomID)
{
    WhereSQL().Clear();
    WhereSQL().Add(QStringLiteral("AND ParentRoomNumber = :ChildsOf"));
    Params().Set(QStringLiteral("ChildsOf"), ARoomID);
}

// Yields only the ParentRoomNumber column, each parent once. Rooms without a parent together
// contribute one NULL row.
void TRoomFX::SelectParentRoomIDs(const QString& ARoomNumberCSV)
{
    const QString rooms = CheckedNumberList(ARoomNumberCSV, kClass, QStringLiteral("SelectParentRoomIDs"));
    SelectSQL().Add(ClassName(), QStringLiteral("SelectParentRoomIDs"),
                    QStringLiteral("SELECT DISTINCT ParentRoomNumber FROM Rooms") + GetTableHintSQL());
    // An empty list becomes IN (NULL), which is valid SQL and matches no row, whereas IN () would
    // be a syntax error on common engines.
    WhereSQL().Add(QStringLiteral("AND RoomNumber IN (%1)").arg(rooms.isEmpty() ? QStringLiteral("NULL") : rooms));
}

// Joins two sets: rooms whose type is the parent type of some other type, and rooms that have a
// parent room. The second set keeps children in the result although their own type need not be a
// parent type.
void TRoomFX::SelectParentRooms(int AHotelNumber)
{
    const QString hotel = AHotelNumber >= 0
                              ? QStringLiteral(" AND (R.HotelNumber = :ParentHotel OR R.HotelNumber IS NULL)")
                              : QString();
    // QString::arg replaces every %1 at once, so one column text serves both halves with their
    // different aliases. UNION needs the same columns in the same order on both sides.
    const QString columns = QStringLiteral("R.RoomNumber, R.ParentRoomNumber, R.Number, %1.Type, R.RoomTypeNumber,"
                                           " %1.Text, %1.NumberOfSubRooms, C.LASTNAME AS HotelStr FROM Rooms R");
    // Both halves carry their conditions inside the select text, because a condition in the where
    // text would follow the second half only. DISTINCT is needed as RT1 repeats a room for each
    // child type, and WHERE 1 = 1 gives the hotel text something to attach its AND to.
    SelectSQL().Add(ClassName(), QStringLiteral("SelectParentRooms"),
                    QStringLiteral("SELECT DISTINCT ") + columns.arg(QStringLiteral("RT"))
                        + QStringLiteral(" INNER JOIN Customer C ON C.HotelNumber = R.HotelNumber"
                                         " INNER JOIN RoomTypes RT ON RT.RoomTypeNumber = R.RoomTypeNumber"
                                         " INNER JOIN RoomTypes RT1 ON RT1.ParentRoomTypeNumber = RT.RoomTypeNumber"
                                         " WHERE 1 = 1")
                        + hotel + QStringLiteral(" UNION SELECT ") + columns.arg(QStringLiteral("RT2"))
                        + QStringLiteral(" INNER JOIN Customer C ON C.HotelNumber = R.HotelNumber"
                                         " INNER JOIN RoomTypes RT2 ON RT2.RoomTypeNumber = R.RoomTypeNumber"
                                         " WHERE COALESCE(R.ParentRoomNumber, 0) > 0")
                        + hotel);
    // Set under the same test that put the name into the text, so the parameter exists exactly
    // when the SQL uses it.
    if (AHotelNumber >= 0)
        Params().Set(QStringLiteral("ParentHotel"), AHotelNumber);
}

// Goes by the room type: a room qualifies when its type has a parent type, even if the room
// already has a parent.
void TRoomFX::SelectPossibleChilds(int AHotelNumber)
{
    SelectSQL().Add(ClassName(), QStringLiteral("SelectPossibleChilds"),
                    QStringLiteral("SELECT R.RoomTypeNumber, R.RoomNumber, R.ParentRoomNumber, R.Number, RT.Type,"
                                   " RT.ParentRoomTypeNumber, RT.Text, RT.NumberOfRoomsAllowed,"
                                   " C.LASTNAME AS HotelStr FROM Rooms R")
                        + GetTableHintSQL()
                        + QStringLiteral(" INNER JOIN RoomTypes RT ON RT.RoomTypeNumber = R.RoomTypeNumber"
                                         " INNER JOIN Customer C ON C.HotelNumber = R.HotelNumber"));
    // HotelNumber exists in both Rooms and Customer here, so the condition needs the alias.
    SelectHotelNumber(AHotelNumber, QStringLiteral("R"));
    WhereSQL().Add(QStringLiteral("AND COALESCE(RT.ParentRoomTypeNumber, 0) > 0"));
    SetOrderBySQL(QStringLiteral("ORDER BY R.Number"));
}

// Restricts a query on room lines to one family and one period. The select text must already name
// the lines RL and the rooms r, as the three callers here do.
void TRoomFX::AddFamilyPeriodFilter(int ARoomNumberID, const QDateTime& AStartDate, const QDateTime& AEndDate,
                                    bool AIsParentRoom)
{
    // Both bounds are inclusive, so a line that merely touches the period counts: for a period
    // ending on the 12th at 11:00, a line starting at that very moment is included. Lines that
    // arrive and depart on the same date are left out.
    WhereSQL().Add(QStringLiteral("AND " ROOM_LINE_START " <= :FamilyEnd AND " ROOM_LINE_END " >= :FamilyStart"
                                  " AND RL.ArrivalDate <> RL.DepartureDate"));
    // For a parent room its own lines are taken. Otherwise the lines of all children of the same
    // parent are taken, those of the given room included. A room without a parent finds nothing,
    // since a comparison with NULL is never true.
    if (AIsParentRoom)
        WhereSQL().Add(QStringLiteral("AND RL.RoomNumber = :FamilyRoom"));
    else
        WhereSQL().Add(QStringLiteral("AND r.ParentRoomNumber = (SELECT F.ParentRoomNumber FROM Rooms F"
                                      " WHERE F.RoomNumber = :FamilyRoom)"));
    Params().Set(QStringLiteral("FamilyStart"), RoomPeriodText(AStartDate));
    Params().Set(QStringLiteral("FamilyEnd"), RoomPeriodText(AEndDate));
    Params().Set(QStringLiteral("FamilyRoom"), ARoomNumberID);
}

// Appends joins to the select text, so the SELECT and FROM part on RL must have been added before.
void TRoomFX::AddReservedLineJoins(TSubRoomSearchOption ASubRoomSearch)
{
    // A marker's line counts by its reference, a guest's while its row is not out
    // of house, cancelled or a no-show.
    QString joins = QStringLiteral(" INNER JOIN Rooms r ON r.RoomNumber = RL.RoomNumber"
                                   " INNER JOIN ReservationRoomLineXTab rlx ON rlx.LineNumber = RL.LineNumber"
                                   " AND " MARKER_OR_GUEST_LINK("rlx", "<= 0", "BR.Status < 6"));
    // Positive references are bookings and 0 is the out-of-order case. Negative markers such as -3
    // pass only with the remaining option, which adds no condition.
    if (ASubRoomSearch == srsoOnlyBooked)
        joins += QStringLiteral(" AND rlx.ReferenceNumber > 0");
    else if (ASubRoomSearch == srsoOnlyOOO)
        joins += QStringLiteral(" AND rlx.ReferenceNumber = 0");
    SelectSQL().Add(joins);
}

// Returns whole room lines. A line linked to several matching rows comes back once for each, so
// callers must not take the row count for a number of rooms.
void TRoomFX::SelectReservedRoomsWithSameParent(int ARoomNumberID, const QDateTime& AStartDate,
                                                const QDateTime& AEndDate, bool AIsParentRoom,
                                                TSubRoomSearchOption ASubRoomSearch)
{
    SelectSQL().Add(ClassName(), QStringLiteral("SelectReservedRoomsWithSameParent"),
                    QStringLiteral("SELECT RL.* FROM ReservationRoomline RL"));
    AddReservedLineJoins(ASubRoomSearch);
    AddFamilyPeriodFilter(ARoomNumberID, AStartDate, AEndDate, AIsParentRoom);
    // GetPeriodsWithSameParent merges the lines in one pass and depends on this order by arrival.
    SetOrderBySQL(QStringLiteral("ORDER BY RL.ArrivalDate, RL.ArrivalTime"));
}

// Uses the same joins and filter as the list of lines, so both agree on what counts. As an
// aggregate without grouping it gives exactly one row, even when nothing matches; NumberOfRooms is
// then 0 and both dates are NULL.
void TRoomFX::SelectMinMaxDatesOnReservedRoomsWithSameParent(int ARoomNumberID, const QDateTime& AStartDate,
                                                             const QDateTime& AEndDate, bool AIsParentRoom)
{
    SelectSQL().Add(ClassName(), QStringLiteral("SelectMinMaxDatesOnReservedRoomsWithSameParent"),
                    QStringLiteral("SELECT MIN(" ROOM_LINE_START ") AS MinDate, MAX(" ROOM_LINE_END ") AS MaxDate,"
                                   " COUNT(*) AS NumberOfRooms FROM ReservationRoomline RL"));
    AddReservedLineJoins(srsoAll);
    AddFamilyPeriodFilter(ARoomNumberID, AStartDate, AEndDate, AIsParentRoom);
    // There is only one row, and sorting by a plain line column would be invalid beside the
    // aggregates.
    SetOrderBySQL(QString());
}

// Narrower than SelectReservedRoomsWithSameParent: only lines with the marker -3 are returned, for
// the same family and period rules.
void TRoomFX::SelectOccupiedWithinPeriod(int ARoomNumberID, const QDateTime& AStartDate, const QDateTime& AEndDate,
                                         bool AIsParentRoom)
{
    SelectSQL().Add(ClassName(), QStringLiteral("SelectOccupiedWithinPeriod"),
                    QStringLiteral("SELECT RL.* FROM ReservationRoomline RL"
                                   " INNER JOIN Rooms r ON r.RoomNumber = RL.RoomNumber"
                                   " INNER JOIN ReservationRoomLineXTab rlx ON rlx.LineNumber = RL.LineNumber"
                                   " AND rlx.ReferenceNumber = -3"));
    AddFamilyPeriodFilter(ARoomNumberID, AStartDate, AEndDate, AIsParentRoom);
    SetOrderBySQL(QStringLiteral("ORDER BY RL.ArrivalDate, RL.ArrivalTime"));
}

// Gives the parent's number, 0 for a room without a parent, or -1 when the room number is unknown.
// Callers therefore test for a positive number.
int TRoomFX::GetParentRoomID(int ARoomNumberID, TDbState* AState)
{
    return RoomScalarInt(AState, kParentOfRoom, RoomParam(ARoomNumberID), -1);
}

bool TRoomFX::HasChilds(int ARoomNumberID, TDbState* AState)
{
    return RoomScalarInt(AState, kChildExists, RoomParam(ARoomNumberID), 0) > 0;
}

// The caller owns the returned query, which is already open and holds the parents' numbers only,
// not their full rows.
std::unique_ptr<TRoomFX> TRoomFX::GetParentRooms(const QString& ARoomNumberCSV)
{
    auto rooms = std::make_unique<TRoomFX>();
    rooms->SelectParentRoomIDs(ARoomNumberCSV);
    rooms->Open();
    return rooms;
}

// Reads the children from the database in number order, while GetChildNumber and
// GetChildRoomNumber take them from the shared rows in the order of that list.
TRoomDataList TRoomFX::GetChildList(int ARoomNumber)
{
    TRoomFX q;
    q.SelectChilds(ARoomNumber);
    q.OrderByNumber();
    q.Open();
    TRoomDataList list;
    for (q.First(); !q.Eof(); q.Next())
        list.Add(q.Properties().RoomNumber(), q.Properties().Number());
    return list;
}

QList<int> TRoomFX::GetChildNumber(int ARoomNumber)
{
    return ChildColumn(ARoomNumber, QStringLiteral("Number"));
}

QList<int> TRoomFX::GetChildRoomNumber(int ARoomNumber)
{
    return ChildColumn(ARoomNumber, QStringLiteral("RoomNumber"));
}

// Gives an empty text when the room has no children.
QString TRoomFX::GetChildNumbersCSV(int ARoomNumber, const QString& ADelimiter)
{
    QStringList numbers;
    for (int number : GetChildNumber(ARoomNumber))
        numbers << QString::number(number);
    return numbers.join(ADelimiter);
}

// HasChilds decides which lines are searched: a room with children is checked by its own lines,
// another room by those of its parent's children. One row is enough for a yes, so nothing is read
// beyond the first.
bool TRoomFX::ExistsOtherRoomsWithSameParent(int ARoomNumberID, const QDateTime& AStartDate, const QDateTime& AEndDate,
                                             TSubRoomSearchOption ASubRoomSearch, TDbState* AState)
{
    TRoomFX q(AState);
    q.SelectReservedRoomsWithSameParent(ARoomNumberID, AStartDate, AEndDate, HasChilds(ARoomNumberID, AState),
                                        ASubRoomSearch);
    q.Open();
    return !q.Eof();
}

bool TRoomFX::ExistsOtherReservedRoomsWithSameParent(int ARoomNumberID, const QDateTime& AStartDate,
                                                     const QDateTime& AEndDate, TDbState* AState)
{
    return ExistsOtherRoomsWithSameParent(ARoomNumberID, AStartDate, AEndDate, srsoOnlyBooked, AState);
}

bool TRoomFX::ExistsOtherOOORoomsWithSameParent(int ARoomNumberID, const QDateTime& AStartDate,
                                                const QDateTime& AEndDate, TDbState* AState)
{
    return ExistsOtherRoomsWithSameParent(ARoomNumberID, AStartDate, AEndDate, srsoOnlyOOO, AState);
}

// The two dates are input and output at once: they first bound the search and are then replaced by
// the earliest start and latest end found. Callers that still need the original period must keep a
// copy.
void TRoomFX::GetMinMaxDatesSameParent(int ARoomNumberID, QDateTime& AStartDate, QDateTime& AEndDate,
                                       bool AIsParentRoom, TDbState* AState)
{
    TRoomFX q(AState);
    q.SelectMinMaxDatesOnReservedRoomsWithSameParent(ARoomNumberID, AStartDate, AEndDate, AIsParentRoom);
    q.Open();
    // The aggregate row is there even without a match, so the count decides. With a count of 0
    // both dates become invalid QDateTime values.
    const bool found = !q.Eof() && q.FieldByName(QStringLiteral("NumberOfRooms")).toInt() > 0;
    AStartDate = found ? RoomPeriodMoment(q.FieldByName(QStringLiteral("MinDate"))) : QDateTime();
    AEndDate = found ? RoomPeriodMoment(q.FieldByName(QStringLiteral("MaxDate"))) : QDateTime();
}

// Works in two passes. The first merges overlapping or touching lines into continuous periods, the
// second moves the start of a period past the lines marked -3 within it.
std::vector<TRoomPeriod> TRoomFX::GetPeriodsWithSameParent(int ARoomNumberID, const QDateTime& AStartDate,
                                                           const QDateTime& AEndDate, bool AIsParentRoom,
                                                           TDbState* AState)
{
    std::vector<TRoomPeriod> periods;
    {
        TRoomFX lines(AState);
        lines.SelectReservedRoomsWithSameParent(ARoomNumberID, AStartDate, AEndDate, AIsParentRoom, srsoAll);
        lines.Open();
        for (lines.First(); !lines.Eof(); lines.Next()) {
            const QDateTime arrival = RoomLineMoment(lines.FieldByName(QStringLiteral("ArrivalDate")).toString(),
                                                     lines.FieldByName(QStringLiteral("ArrivalTime")).toString());
            const QDateTime departure = RoomLineMoment(lines.FieldByName(QStringLiteral("DepartureDate")).toString(),
                                                       lines.FieldByName(QStringLiteral("DepartureTime")).toString());
            // A line from the 1st 14:00 to the 3rd 11:00 and one from the 2nd 14:00 to the 5th
            // 11:00 merge into the 1st 14:00 to the 5th 11:00. A line starting on the 5th at 11:00
            // would still join; one starting at 14:00 opens a new period. Since lines come sorted
            // by arrival, comparing with the last period is enough, and a repeated line changes
            // nothing.
            if (periods.empty() || periods.back().EndDate < arrival)
                periods.push_back({arrival, departure});
            else if (periods.back().EndDate < departure)
                periods.back().EndDate = departure;
        }
    }
    // Taken by reference because the start is changed in place. The query is bound to the period
    // as merged, before that change.
    for (TRoomPeriod& period : periods) {
        TRoomFX occupied(AState);
        occupied.SelectOccupiedWithinPeriod(ARoomNumberID, period.StartDate, period.EndDate, AIsParentRoom);
        occupied.Open();
        for (occupied.First(); !occupied.Eof(); occupied.Next()) {
            const QDateTime arrival = RoomLineMoment(occupied.FieldByName(QStringLiteral("ArrivalDate")).toString(),
                                                     occupied.FieldByName(QStringLiteral("ArrivalTime")).toString());
            const QDateTime departure = RoomLineMoment(
                occupied.FieldByName(QStringLiteral("DepartureDate")).toString(),
                occupied.FieldByName(QStringLiteral("DepartureTime")).toString());
            // The new start takes the departure's date and the arrival's time of day. With a
            // period from the 1st 14:00, an occupied line until the 3rd 11:00 moves the start to
            // the 3rd 14:00. Later lines are compared with the moved start, so it never goes back
            // to an earlier date.
            if (departure > period.StartDate)
                period.StartDate = QDateTime(departure.date(), arrival.time());
        }
    }
    return periods;
}

// Takes any room of the family, looks up its parent and checks the parent's own lines, not those
// of its children.
bool TRoomFX::ExistsOccupiedParentRoom(int ARoomID, const QDate& ADate, TDbState* AState)
{
    return RoomScalarInt(AState, kOccupiedParent, ParentOnDate(GetParentRoomID(ARoomID, AState), ADate), 0) > 0;
}

// Expects the parent's number itself, unlike ExistsOccupiedParentRoom, which starts from a child.
int TRoomFX::GetNumberOfOccupiedRoomsInParentRoom(int AParentRoomID, const QDate& ADate, TDbState* AState)
{
    return RoomScalarInt(AState, kOccupiedChildren, ParentOnDate(AParentRoomID, ADate), 0);
}

// True when at least one day of the stay has no occupied child, not only when the whole stay is
// free. The free days are appended to AEmptyDates, which is not cleared first. If both moments are
// equal the loop never runs and the answer is false.
bool TRoomFX::isParentRoomEmpty(int AParentRoomID, const QDateTime& AArrivalDate, const QDateTime& ADepartureDate,
                                QList<QDateTime>& AEmptyDates)
{
    bool empty = false;
    if (ADepartureDate < AArrivalDate)
        return false;
    // From the 10th 14:00 to the 12th 11:00 this checks the 10th and the 11th; the next step, the
    // 12th 14:00, is past the departure. Each day costs one database read.
    for (QDateTime day = AArrivalDate; day < ADepartureDate; day = day.addDays(1)) {
        if (GetNumberOfOccupiedRoomsInParentRoom(AParentRoomID, day.date()) == 0) {
            AEmptyDates << day;
            empty = true;
        }
    }
    return empty;
}

// Despite the name it takes the room's own number and finds the parent itself. 0 stands for no
// group, which is also the answer for a room without a parent.
int TRoomFX::GetReservationGroupForParentRoom(int ARoomID, const QDateTime& AArrivalDate,
                                              const QDateTime& ADepartureDate)
{
    const int parent = GetParentRoomID(ARoomID);
    if (parent <= 0)
        return 0;
    TSqlParams params = RoomParam(ARoomID);
    params.Set(QStringLiteral("ParentRoomNumber"), parent);
    params.Set(QStringLiteral("Arrival"), RoomPeriodText(AArrivalDate));
    params.Set(QStringLiteral("Departure"), RoomPeriodText(ADepartureDate));
    return RoomScalarInt(nullptr, kGroupForParent, params, 0);
}

int TRoomFX::GetReservationGroupForRoom(int ARoomID, const QDateTime& AArrivalDate, const QDateTime& ADepartureDate)
{
    return GetReservationGroupForParentRoom(ARoomID, AArrivalDate, ADepartureDate);
}

// The database function decides, and only a 1 counts as a match. A read without a value falls back
// to 0 and so means no match.
bool TRoomFX::IsReservationGroupMatchingParentRoom(int AResGroup, int AParentRoomID, int ARoomID,
                                                   const QDateTime& AArrivalDate, const QDateTime& ADepartureDate)
{
    TSqlParams params = RoomParam(ARoomID);
    params.Set(QStringLiteral("ResGroup"), AResGroup);
    params.Set(QStringLiteral("ParentRoomNumber"), AParentRoomID);
    params.Set(QStringLiteral("Arrival"), RoomPeriodText(AArrivalDate));
    params.Set(QStringLiteral("Departure"), RoomPeriodText(ADepartureDate));
    return RoomScalarInt(nullptr, kGroupMatches, params, 0) == 1;
}

bool TRoomFX::IsReservationGroupMatchingRoom(int AResGroup, int ARoomID, const QDateTime& AArrivalDate,
                                             const QDateTime& ADepartureDate)
{
    const int parent = GetParentRoomID(ARoomID);
    // Without a parent there is no family the group could conflict with, so every group matches.
    // This covers 0 as well as the -1 of an unknown room.
    if (parent < 1)
        return true;
    return IsReservationGroupMatchingParentRoom(AResGroup, parent, ARoomID, AArrivalDate, ADepartureDate);
}

} // namespace vendrix
