// Whether a room is free for a period, which line blocks it, and whether a guest
// is still in it.

#include "rooms/DoubleBookingFX.h"
#include "rooms/RoomFX.h"
#include "rooms/RoomFXReads.h"
#include "rooms/procedures/LinePeriod.h"

#include "core/NumberList.h"
#include "data/sets/StoredProc.h"
#include "settings/HotelSetupTX.h"
#include "settings/SettingList.h"

namespace vendrix {

namespace {

// Handed to CheckedNumberList together with the method name wherever a list of numbers is about to
// go into a statement.
const QString kClass = QStringLiteral("TRoomFX");
// The statements for departing and in-house guests below repeat this status as a literal 5 in
// their text, so a change here has to be made there too.
constexpr int kInhouseStatus = 5;

// The lowest line number wins, so that both engines report the same line.
// clang-format off
const QString kBlocking = QStringLiteral(
    "/*TRoomFX.FindBlockingReservation*/SELECT RLX.ReferenceNumber, RLX.GuestNumber, RL.ArrivalDate,"
    " RL.ArrivalTime, RL.DepartureDate, RL.DepartureTime, RL.LineNumber, Rooms.Number FROM ReservationRoomline RL"
    " INNER JOIN ReservationRoomLineXTab RLX ON RLX.LineNumber = RL.LineNumber"
    " INNER JOIN Rooms ON Rooms.RoomNumber = RL.RoomNumber"
    " AND (:DoubleBooking = 0 OR COALESCE(Rooms.DoubleBookingAllowed, 0) = 0)"
    " WHERE RL.LineNumber <> :LineNumber AND RL.RoomNumber = :RoomNumber AND RLX.ReferenceNumber <> -2"
    " AND " MARKER_OR_GUEST_LINK("RLX", "<= 0", "BR.Status < :StatusBelow")
    " AND " ROOM_LINE_START " <= :Departure AND " ROOM_LINE_END " >= :Arrival ORDER BY RL.LineNumber LIMIT 1");
// clang-format on
const QString kDeparting = QStringLiteral(
    "/*TRoomFX.IsRoomDeparting*/SELECT RLX.ReferenceNumber, RLX.GuestNumber, RL.LineNumber FROM ReservationRoomline RL"
    " INNER JOIN ReservationRoomLineXTab RLX ON RLX.LineNumber = RL.LineNumber"
    " INNER JOIN Reservations R ON R.ReferenceNumber = RLX.ReferenceNumber AND R.GuestNumber = RLX.GuestNumber"
    " AND R.Status = 5 INNER JOIN Rooms ON Rooms.RoomNumber = RL.RoomNumber"
    " WHERE RL.LineNumber <> :LineNumber AND RL.DepartureDate <= :StartDate"
    " AND (RL.RoomNumber = :RoomNumber OR Rooms.ParentRoomNumber = :RoomNumber OR RL.RoomNumber = "
    "GetRootRoomNumber(:RoomNumber))"
    " ORDER BY RL.LineNumber LIMIT 1");
// The outer join keeps links that have no reservation row, so a line with reference -3 counts as
// occupied just like a guest with status 5. The arrival day is included and the departure day is
// not: a line from the 3rd to the 5th matches on the 3rd and 4th.
const QString kInhouse = QStringLiteral(
    "/*TRoomFX.IsRoomInhouse*/SELECT COUNT(*) FROM ReservationRoomline RL"
    " INNER JOIN ReservationRoomLineXTab RLX ON RLX.LineNumber = RL.LineNumber"
    " LEFT JOIN Reservations R ON R.ReferenceNumber = RLX.ReferenceNumber AND R.GuestNumber = RLX.GuestNumber"
    " WHERE RL.RoomNumber = :RoomNumber AND RL.LineNumber <> :LineNumber AND RL.ArrivalDate <= :StartDate"
    " AND RL.DepartureDate > :StartDate AND (R.Status = 5 OR RLX.ReferenceNumber = -3)");

// The line's values as the statements compare them.
TSqlParams LineParams(int ARoomNumber, int ALineNumber)
{
    // Shared by the three statements above. LineNumber is the line to leave out, so that a line
    // already stored on the room does not report itself. Callers assign the result as a whole,
    // which replaces the set they had, so their own parameters must be added afterwards.
    TSqlParams params;
    params.Set(QStringLiteral("RoomNumber"), ARoomNumber);
    params.Set(QStringLiteral("LineNumber"), ALineNumber);
    return params;
}

} // namespace

// The decision is made in the stored procedure GetRoomStatus. Its RoomStatus result is cast to the
// reason without a range check, so the values of TRoomNotAvailableReason must stay in step with
// the procedure's codes. Only rnaNone means available.
bool TRoomFX::IsRoomAvailable(int ARoomNumber, int ALineNumber, const QDateTime& AArrival, const QDateTime& ADeparture,
                              TRoomNotAvailableReason& ANotAvailableReason)
{
    TExtStoredProc proc(QStringLiteral("GetRoomStatus"));
    proc.ParamByName(QStringLiteral("RoomNumber")).Value = ARoomNumber;
    proc.ParamByName(QStringLiteral("LineNumber")).Value = ALineNumber;
    proc.ParamByName(QStringLiteral("Arrival")).Value = AArrival;
    proc.ParamByName(QStringLiteral("Departure")).Value = ADeparture;
    proc.ExecProc();
    ANotAvailableReason = TRoomNotAvailableReason(proc.ParamByName(QStringLiteral("RoomStatus")).AsInteger());
    return ANotAvailableReason == rnaNone;
}

// Asks by line alone. The room number goes to the procedure as -1, so the meaning of that value is
// settled in GetRoomStatus and not here.
bool TRoomFX::IsRoomAvailable(int ALineNumber, const QDateTime& AArrival, const QDateTime& ADeparture,
                              TRoomNotAvailableReason& ANotAvailableReason)
{
    return IsRoomAvailable(-1, ALineNumber, AArrival, ADeparture, ANotAvailableReason);
}

// Returns the first line that touches the period, leaving out ALineNumber and links with reference
// -2. Both bounds are inclusive, so a line that ends at the very moment of the arrival is still
// reported, whereas the search in FindAvailableRoom lets such a line pass.
bool TRoomFX::FindBlockingReservation(int ARoomNumber, int ALineNumber, const QDateTime& AArrival,
                                      const QDateTime& ADeparture, bool AVendrixEnabled, int& AOutReferenceNumber,
                                      int& AOutGuestNumber, int& AOutRoomNumber, int& AOutLineNumber,
                                      QDateTime& AOutArrival, QDateTime& AOutDeparture)
{
    TBaseQuery q;
    q.SetCommand(kBlocking);
    q.CommandParams() = LineParams(ARoomNumber, ALineNumber);
    // With 1, the join to Rooms drops a room whose DoubleBookingAllowed is set, so nothing blocks
    // it. With 0, the room's own flag is ignored and its lines block as usual.
    q.CommandParams().Set(QStringLiteral("DoubleBooking"), DoubleBookingController().DoubleBookingEnabled() ? 1 : 0);
    // The statement compares with "less than": 6 lets reservations up to status 5 block, 7 adds
    // status 6.
    q.CommandParams().Set(QStringLiteral("StatusBelow"), AVendrixEnabled ? 6 : 7);
    q.CommandParams().Set(QStringLiteral("Arrival"), RoomPeriodText(AArrival));
    q.CommandParams().Set(QStringLiteral("Departure"), RoomPeriodText(ADeparture));
    q.Open();
    const bool found = !q.Eof();
    // Fields are read by position, so these indexes must follow the column order of the SELECT.
    // Without a row every output is reset to 0 or a null date and time, so the caller never keeps
    // values from an earlier call.
    AOutReferenceNumber = found ? q.FieldValue(0).toInt() : 0;
    AOutGuestNumber = found ? q.FieldValue(1).toInt() : 0;
    AOutLineNumber = found ? q.FieldValue(6).toInt() : 0;
    // This is Rooms.Number, not the RoomNumber key that was passed in as ARoomNumber.
    AOutRoomNumber = found ? q.FieldValue(7).toInt() : 0;
    AOutArrival = found ? RoomLineMoment(q.FieldValue(2).toString(), q.FieldValue(3).toString()) : QDateTime();
    AOutDeparture = found ? RoomLineMoment(q.FieldValue(4).toString(), q.FieldValue(5).toString()) : QDateTime();
    return found;
}

// Looks for a guest with status 5 whose line ends on or before the given day, so overdue guests
// are found too: asked for the 10th, a guest due out on the 8th and still in house is returned.
// The room itself, its sub rooms and its root room are searched.
TRoomGuest TRoomFX::IsRoomDeparting(int ARoomNumberID, int ALineNumber, const QDate& ADateTime)
{
    TRoomGuest guest;
    // A room that allows double booking is never reported as held by a departing guest. The caller
    // gets the same default TRoomGuest as when no line matches.
    if (DoubleBookingController().DoubleBookingAllowed(ARoomNumberID))
        return guest;
    TBaseQuery q;
    q.SetCommand(kDeparting);
    q.CommandParams() = LineParams(ARoomNumberID, ALineNumber);
    q.CommandParams().Set(QStringLiteral("StartDate"), RoomDayText(ADateTime));
    q.Open();
    if (!q.Eof()) {
        guest.ReferenceNumber = q.FieldValue(0).toInt();
        guest.GuestNumber = q.FieldValue(1).toInt();
        guest.LineNumber = q.FieldValue(2).toInt();
    }
    return guest;
}

// Checks this one room only, without the parent and sub rooms that IsRoomDeparting includes. A
// room that allows double booking counts as not in house whatever its lines say.
bool TRoomFX::IsRoomInhouse(int ARoomNumberID, int ALineNumber, const QDate& ADateTime)
{
    if (DoubleBookingController().DoubleBookingAllowed(ARoomNumberID))
        return false;
    TSqlParams params = LineParams(ARoomNumberID, ALineNumber);
    params.Set(QStringLiteral("StartDate"), RoomDayText(ADateTime));
    return RoomScalarInt(nullptr, kInhouse, params, 0) > 0;
}

// Builds the statement and leaves opening it to the caller. It compares days, not times: a line
// departing on the arrival day still takes the room out, while one arriving on the departure day
// does not. The RL.RoomNumber > 0 condition also keeps nulls out of the subquery, since a single
// null would make NOT IN reject every room.
void TRoomFX::SelectRoomsAvailableInPeriod(const QDate& AArrivalDate, const QDate& ADepartureDate,
                                           int AHotelCustomerNumber, const QString& ARoomTypeCSV)
{
    ClearSQL(false);
    // The list becomes part of the SQL text because one parameter cannot stand for a whole IN
    // list, so it must pass through CheckedNumberList first. An empty result adds no condition and
    // all room types qualify.
    const QString types = CheckedNumberList(ARoomTypeCSV, kClass, QStringLiteral("SelectRoomsAvailableInPeriod"));
    SelectSQL().Add(
        ClassName(), QStringLiteral("SelectRoomsAvailableInPeriod"),
        QStringLiteral("SELECT Rooms.RoomNumber, Rooms.Number, Rooms.RoomTypeNumber, RoomTypes.Type, Rooms.Name,"
                       " Rooms.Description FROM Rooms INNER JOIN RoomTypes"
                       " ON RoomTypes.RoomTypeNumber = Rooms.RoomTypeNumber"
                       " INNER JOIN Customer ON Customer.HotelNumber = Rooms.HotelNumber"));
    // clang-format off
    WhereSQL().Add(QStringLiteral(
        "AND Customer.CustomerNumber = :PeriodHotel AND Rooms.RoomNumber NOT IN (SELECT RL.RoomNumber"
        " FROM ReservationRoomline RL INNER JOIN ReservationRoomLineXTab RLX ON RLX.LineNumber = RL.LineNumber"
        " WHERE RL.RoomNumber > 0 AND " MARKER_OR_GUEST_LINK("RLX", "<= 0", "BR.Status < 6")
        " AND RL.ArrivalDate < :PeriodDeparture AND RL.DepartureDate >= :PeriodArrival)"));
    // clang-format on
    if (!types.isEmpty())
        WhereSQL().Add(QStringLiteral("AND Rooms.RoomTypeNumber IN (%1)").arg(types));
    // The hotel is given by its customer number. The join to Customer turns it into the
    // HotelNumber that the rooms carry.
    Params().Set(QStringLiteral("PeriodHotel"), AHotelCustomerNumber);
    Params().Set(QStringLiteral("PeriodArrival"), RoomDayText(AArrivalDate));
    Params().Set(QStringLiteral("PeriodDeparture"), RoomDayText(ADepartureDate));
    SetOrderBySQL(QStringLiteral("ORDER BY Rooms.Number"));
}

// Unlike the other Select methods here it also opens the query. The result is true even when no
// room was found, so callers have to look at the rows. AvailToDate is the earliest start among the
// room's counted lines and null when there are none. For an arrival on the 10th, a room whose only
// line starts on the 12th is kept with the 12th as AvailToDate.
bool TRoomFX::GetAllAvailableRooms(const QDateTime& AArrivalDateTime, int AHotelNumber)
{
    Close();
    ClearSQL(false);
    // A line counts while it ends after the arrival and its reservations' lowest
    // status is at most 6 (7 while the own guest handling is off); a room stays
    // free when none counts or the first of them starts after the arrival. An
    // out-of-order line counts by its reference alone, as a reservation of the
    // line's stay, whether or not the marker's row is there.
    SelectSQL().Add(
        ClassName(), QStringLiteral("GetAllAvailableRooms"),
        QStringLiteral(
            "SELECT A.RoomNumber, A.MaxPax, A.HotelNumber, A.Number, A.CleanStatus, A.AvailToDate FROM ("
            "SELECT RM.RoomNumber, RoomTypes.MaxPax, RM.HotelNumber, MIN(RM.Number) AS Number,"
            " MIN(RM.CleanStatus) AS CleanStatus, MIN(" ROOM_LINE_START ") AS AvailToDate,"
            " MIN(RL.LineNumber) AS FirstLine,"
            " MIN(CASE WHEN RLX.ReferenceNumber = 0 THEN 0 ELSE R.ReferenceNumber END) AS FirstReservation,"
            " MIN(CASE WHEN RLX.ReferenceNumber = 0 OR R.GuestNumber = 0 THEN " ROOM_LINE_START
            " ELSE R.ArrivalDate || ' ' || COALESCE(NULLIF(R.ArrivalTime, ''), '00:00') END) AS FirstArrival"
            " FROM Rooms RM LEFT JOIN ReservationRoomline RL ON RL.RoomNumber = RM.RoomNumber"
            " AND " ROOM_LINE_END " > :AllArrival AND (SELECT MIN(CASE WHEN X2.ReferenceNumber <= 0 THEN 0"
            " ELSE R2.Status END) FROM ReservationRoomLineXTab X2"
            " LEFT JOIN Reservations R2 ON R2.ReferenceNumber = X2.ReferenceNumber AND R2.GuestNumber = X2.GuestNumber"
            " WHERE X2.LineNumber = RL.LineNumber) <= :AllStatus"
            " LEFT JOIN ReservationRoomLineXTab RLX ON RLX.LineNumber = RL.LineNumber AND RLX.ReferenceNumber >= 0"
            " LEFT JOIN Reservations R ON R.ReferenceNumber = RLX.ReferenceNumber AND R.GuestNumber = RLX.GuestNumber"
            " AND R.Status < :AllStatus"
            " LEFT JOIN RoomTypes ON RoomTypes.RoomTypeNumber = RM.RoomTypeNumber"
            " WHERE (:AllHotel < 0 OR COALESCE(RM.HotelNumber, 0) = :AllHotel)"
            " GROUP BY RM.RoomNumber, RoomTypes.MaxPax, RM.HotelNumber) A"
            " WHERE (A.FirstLine IS NULL OR A.FirstReservation IS NULL OR A.AvailToDate > :AllArrival"
            " OR A.FirstArrival > :AllArrival)"));
    // The value is used in two comparisons: "at most" when a line is joined and "less than" when
    // its reservation is joined. With 6, a line whose only reservation has status 6 still supplies
    // AvailToDate but leaves FirstReservation null, so it does not take the room out.
    const int lowest = THotelSetupTX::SettingBool(hsVendrixDisabled, 0) ? 7 : 6;
    Params().Set(QStringLiteral("AllArrival"), RoomPeriodText(AArrivalDateTime));
    Params().Set(QStringLiteral("AllStatus"), lowest);
    // A negative number selects the rooms of all hotels. 0 selects rooms whose HotelNumber is 0 or
    // null.
    Params().Set(QStringLiteral("AllHotel"), AHotelNumber);
    SetOrderBySQL(QStringLiteral("ORDER BY A.Number"));
    Open();
    return true;
}

// Adds to the statement without clearing it first, so call it on a fresh or cleared object. It
// counts links to reservations, not lines: a line shared by two reservations counts twice. Sub
// rooms are included, and both the arrival and the departure day count.
void TRoomFX::SelectNumberOfReservationsOnRoom(int ARoomNumber, const QDate& ADate)
{
    SelectSQL().Add(ClassName(), QStringLiteral("SelectNumberOfReservationsOnRoom"),
                    QStringLiteral("SELECT COUNT(*) AS cnt FROM ReservationRoomline RL"
                                   " INNER JOIN ReservationRoomLineXTab RLX ON RLX.LineNumber = RL.LineNumber"
                                   " AND RLX.ReferenceNumber > 0"
                                   " INNER JOIN Rooms ON Rooms.RoomNumber = RL.RoomNumber"));
    WhereSQL().Add(QStringLiteral("AND (Rooms.RoomNumber = :CountRoom OR Rooms.ParentRoomNumber = :CountRoom)"
                                  " AND RL.ArrivalDate <= :CountDay AND RL.DepartureDate >= :CountDay"));
    Params().Set(QStringLiteral("CountRoom"), ARoomNumber);
    Params().Set(QStringLiteral("CountDay"), RoomDayText(ADate));
}

void TRoomFX::SelectNumberOfReservationsWithStatusOnRoom(int ARoomNumber, const QDate& ADate, int AStatus)
{
    SelectNumberOfReservationsOnRoom(ARoomNumber, ADate);
    // This join refers to RLX, so it must follow the SELECT text added by the call above. The
    // leading space separates it from that text.
    SelectSQL().Add(QStringLiteral(" INNER JOIN Reservations R ON R.ReferenceNumber = RLX.ReferenceNumber"
                                   " AND R.GuestNumber = RLX.GuestNumber AND R.Status = :CountStatus"));
    Params().Set(QStringLiteral("CountStatus"), AStatus);
}

// A guest leaving on ADate is still counted, and so are guests in sub rooms; IsRoomInhouse leaves
// both out.
int TRoomFX::GetNumberOfInhouseReservationsOnRoom(int ARoomNumber, const QDate& ADate)
{
    // A separate object is used so that the statement and the open rows of this one stay
    // untouched.
    TRoomFX q;
    q.SelectNumberOfReservationsWithStatusOnRoom(ARoomNumber, ADate, kInhouseStatus);
    q.Open();
    return q.Eof() ? 0 : q.FieldByName(QStringLiteral("cnt")).toInt();
}

// Builds one statement from the request and returns the key of the best room, or 0 when none fits.
// There are three forms: external room types, an allocation profile, and the plain room list. The
// room key must stay the first column in each, because a single value is read from the result.
int TRoomFX::FindAvailableRoom(const TGetAvailableRoomRec& AQuery)
{
    const QString method = QStringLiteral("GetAvailableRoom");
    const bool external = AQuery.ExternalRoomtype;
    const bool profile = AQuery.AllocationProfile >= 1;
    const bool roomInRoom = THotelSetupTX::SettingBool(hsEnableRoomInRoom, AQuery.HotelCustomerNumber);
    const bool resGroup = THotelSetupTX::SettingBool(hsResGroupRoomInRoom, AQuery.HotelCustomerNumber);
    const QString excluded = CheckedNumberList(AQuery.ExcludeRoomNumbers, kClass, method);
    const QString types = CheckedNumberList(AQuery.RoomTypes, kClass, method);
    const QString sectors = CheckedNumberList(AQuery.Sectors, kClass, method);
    const QString subTypes = CheckedNumberList(AQuery.SubTypes, kClass, method);
    TSqlParams params;

    QString sql = QStringLiteral("/*TRoomFX.GetAvailableRoom*/SELECT ");
    // This form does not join RoomTypes, so any condition that names that table has to be kept
    // behind a check on external. It also gets no check of the stay.
    if (external) {
        sql += QStringLiteral("Rooms.RoomNumber, Rooms.Number FROM Rooms");
    } else if (!profile) {
        // Needed only to produce the column text. The ordering further down uses MasterNumber and
        // SubNumber, so these columns must be present whenever roomInRoom is set and no profile is
        // used.
        TRoomFX rooms;
        sql += QStringLiteral("Rooms.RoomNumber, Rooms.Number")
               + (roomInRoom ? rooms.AddMasterSubNumberColumns(QStringLiteral("Rooms")) : QString())
               + QStringLiteral(" FROM Rooms INNER JOIN RoomTypes ON RoomTypes.RoomTypeNumber = Rooms.RoomTypeNumber");
    } else {
        // Only rooms listed in the profile are candidates, and their SortNumber later decides the
        // order. Resource type 2 is left out; a missing resource type counts as 0 and stays in.
        sql += QStringLiteral("AP.RoomNumber, AP.SortNumber FROM RoomAllocationProfileXTab AP"
                              " INNER JOIN Rooms ON Rooms.RoomNumber = AP.RoomNumber"
                              " AND AP.AllocationProfileNumber = :Profile"
                              " INNER JOIN RoomTypes ON RoomTypes.RoomTypeNumber = Rooms.RoomTypeNumber"
                              " AND COALESCE(RoomTypes.ResourceTypeNumber, 0) <> 2");
        params.Set(QStringLiteral("Profile"), AQuery.AllocationProfile);
    }
    // Always true, so that each optional condition below can start with AND.
    sql += QStringLiteral(" WHERE 1 = 1");
    // A PAX of 0 or 1 adds no condition. From 2 upwards, a room type without a MaxPax drops out.
    if (!external && AQuery.PAX > 1) {
        sql += QStringLiteral(" AND RoomTypes.MaxPax >= :Pax");
        params.Set(QStringLiteral("Pax"), AQuery.PAX);
    }
    if (!excluded.isEmpty())
        sql += QStringLiteral(" AND Rooms.RoomNumber NOT IN (%1)").arg(excluded);
    // Staying under the previous parent replaces the filters on type, cleanness, sector, number
    // range and sub type. The excluded rooms, the PAX and the check of the stay still apply.
    if (AQuery.UsePrevParentNumber && AQuery.PrevParentRoomNumber > 0) {
        sql += QStringLiteral(" AND Rooms.ParentRoomNumber = :PrevParent");
        params.Set(QStringLiteral("PrevParent"), AQuery.PrevParentRoomNumber);
    } else {
        if (!types.isEmpty())
            sql += QStringLiteral(" AND Rooms.RoomTypeNumber IN (%1)").arg(types);
        if (!external) {
            // Rooms that have a parent pass whatever their own CleanStatus is.
            if (AQuery.OnlyClean)
                sql += QStringLiteral(" AND (Rooms.CleanStatus = 0 OR Rooms.ParentRoomNumber IS NOT NULL) /*Clean*/");
            if (!sectors.isEmpty())
                sql += QStringLiteral(" AND Rooms.Sector IN (%1)").arg(sectors);
            if (AQuery.StartRoom > 0) {
                sql += QStringLiteral(" AND Rooms.Number >= :StartRoom");
                params.Set(QStringLiteral("StartRoom"), AQuery.StartRoom);
            }
            // The upper bound applies only when it lies above the start: 100 and 200 give 100 to
            // 200, while 100 and 0 give 100 upwards. GetAvailableRoom builds its second search on
            // this.
            if (AQuery.StartRoom < AQuery.EndRoom) {
                sql += QStringLiteral(" AND Rooms.Number <= :EndRoom");
                params.Set(QStringLiteral("EndRoom"), AQuery.EndRoom);
            }
            if (!subTypes.isEmpty()) {
                // The line break ends the SQL comment. Without it, the conditions, ordering and
                // LIMIT appended later would become part of the comment.
                sql += QStringLiteral(" AND SubTypesMatch(Rooms.RoomNumber, :SubTypes, :SubTypesFunction) = 1"
                                      " -- 0=AND 1=OR, 2=NOT\n");
                params.Set(QStringLiteral("SubTypes"), subTypes);
                params.Set(QStringLiteral("SubTypesFunction"), int(AQuery.SubTypesBoolFunction));
            }
        }
    }
    QStringList order;
    if (!external) {
        // Free for the whole stay: no blocking line starts before the departure and
        // ends after the arrival (the minutes until the room's next line are at
        // least the stay's). A stay of no time fits any room. A line ending after
        // the arrival departs on its day or later: the room's lines are read from
        // there on the departure index, not from the room's first stay.
        sql += QStringLiteral(" AND (:StayMinutes <= 0 OR NOT EXISTS (SELECT 1" BLOCKING_LINES(
            "Rooms.RoomNumber") " AND RL.DepartureDate >= :ArrivalDay AND " ROOM_LINE_START
                                " < :Departure AND " ROOM_LINE_END " > :Arrival))");
        params.Set(QStringLiteral("Arrival"), RoomPeriodText(AQuery.Arrival));
        params.Set(QStringLiteral("ArrivalDay"), RoomDayText(AQuery.Arrival.date()));
        // Whole minutes, so 14:00 to 11:00 the next day gives 1260. Anything under a minute, a
        // departure before the arrival or an invalid date gives 0 or less, which switches off the
        // check for blocking lines.
        params.Set(QStringLiteral("StayMinutes"), AQuery.Arrival.secsTo(AQuery.Departure) / 60);
        if (resGroup && !profile) {
            sql += QStringLiteral(" AND DoesReservationGroupMatchParentRoom(:ResGroup, Rooms.ParentRoomNumber,"
                                  " Rooms.RoomNumber, :Arrival, :Departure) = 1");
            params.Set(QStringLiteral("ResGroup"), AQuery.ReservationGroup);
        }
        // This is the database function of that name, not the method of this class.
        if (AQuery.NotInhouse)
            sql += QStringLiteral(" AND IsRoomInhouse(Rooms.RoomNumber) = 0");
        // Placed first, so the values of GetAvailableMins decide in ascending order and the sort
        // keys after it only settle ties.
        if (AQuery.BestFit)
            order << QStringLiteral("GetAvailableMins(Rooms.RoomNumber, :Arrival, 1)");
        if (profile)
            order << QStringLiteral("AP.SortNumber");
        else if (roomInRoom)
            order << QStringLiteral("GetNumberOfAvailableSubRooms(Rooms.ParentRoomNumber, :Arrival, :Departure)")
                  << QStringLiteral("MasterNumber") << QStringLiteral("SubNumber");
        order << QStringLiteral("Rooms.Number");
        // Set for every search that is not external, because the check of the stay always names
        // it. The group check and the sub room ordering reuse it.
        params.Set(QStringLiteral("Departure"), RoomPeriodText(AQuery.Departure));
    } else {
        // Any matching room; the lowest id, so that both engines give the same.
        order << QStringLiteral("Rooms.RoomNumber");
    }
    sql += QStringLiteral(" ORDER BY ") + order.join(QStringLiteral(", ")) + QStringLiteral(" LIMIT 1");
    return RoomScalarInt(nullptr, sql, params, 0);
}

// Searches from StartRoom and, if nothing is found, wraps round to the lower numbers. With
// StartRoom 200 and EndRoom 150, the first search takes 200 and up, the second takes everything up
// to 150. With EndRoom 0, the second has no number limits at all.
bool TRoomFX::GetAvailableRoom(int& ARoomNumber, const TGetAvailableRoomRec& AGetAvailableRoomRec)
{
    // A copy, because the second search changes StartRoom and the caller's request must stay as it
    // was.
    TGetAvailableRoomRec query = AGetAvailableRoomRec;
    ARoomNumber = FindAvailableRoom(query);
    // No second search is made for a proper range, where EndRoom is not below StartRoom, so a room
    // outside that range is never offered. It is also skipped when GetFirstNumber gives nothing
    // below StartRoom.
    if (ARoomNumber <= 0 && Shared().GetFirstNumber(query.HotelNumber) < query.StartRoom
        && query.EndRoom < query.StartRoom) {
        query.StartRoom = 0;
        ARoomNumber = FindAvailableRoom(query);
    }
    return ARoomNumber > 0;
}

} // namespace vendrix
