// The room-service list: what is to be brought to which room on the days of a
// period. Every list reaches the statement only as the numbers it holds, the
// days are bound and the order is one of the known orders.

#include "conference/arrangements/ArrangementLineFX.h"
#include "conference/halls/HallOverlap.h"
#include "core/CodeTexts.h"
#include "core/NumberList.h"

namespace vendrix {

namespace {

// The person's addresses: the guest (type 1) as "LastName, FirstName" and the
// first address of another type by its last name.
const QString kGuestName = QStringLiteral(
    "(SELECT CASE WHEN TRIM(COALESCE(GA.FIRSTNAME, '')) = '' THEN GA.LASTNAME"
    " ELSE GA.LASTNAME || ', ' || GA.FIRSTNAME END FROM ReservationAddressXTab GX INNER JOIN ReservationAddress GA"
    " ON GA.AddressNumber = GX.ADDRESSNUMBER WHERE GX.REFERENCENUMBER = RS.ReferenceNumber"
    " AND GX.GUESTNUMBER = RS.GuestNumber AND GA.ADDRESSTYPE = 1 ORDER BY GA.AddressNumber LIMIT 1)");
// An address without a type counts as 0 and so qualifies here. The lowest type wins and then the
// lowest address number, so a person with addresses of type 3 and type 2 is shown by the last name
// of type 2.
const QString kCompanyName = QStringLiteral(
    "(SELECT CA.LASTNAME FROM ReservationAddressXTab CX INNER JOIN ReservationAddress CA"
    " ON CA.AddressNumber = CX.ADDRESSNUMBER WHERE CX.REFERENCENUMBER = RS.ReferenceNumber"
    " AND CX.GUESTNUMBER = RS.GuestNumber AND COALESCE(CA.ADDRESSTYPE, 0) <> 1"
    " ORDER BY CA.ADDRESSTYPE, CA.AddressNumber LIMIT 1)");
// The hotel is that of the department (alias d in the outer statement), not that of the
// reservation, so the statement that embeds this text must join Departments under that alias.
// LIMIT 1 keeps the subquery to one value when several customers carry the same hotel number.
const QString kHotelName = QStringLiteral(
    "(SELECT HC.LASTNAME FROM Customer HC WHERE HC.CustomerTypeNumber = 7 AND COALESCE(HC.MARKASDELETED, 0) = 0"
    " AND HC.HotelNumber = d.HotelNumber ORDER BY HC.CustomerNumber LIMIT 1)");

} // namespace

// Returns one of four fixed texts, so no caller's text gets into the ORDER BY. The names Dato,
// RoomNumberSort, WareGroupSortNumber, WareSortNumber and GuestName are column aliases of the
// SelectForRoomService statement and must change together with it. The day comes first in each
// order, and the line number comes last to settle ties.
QString TArrangementLineFX::RoomServiceOrderSQL(TRoomServiceOrder AOrder)
{
    switch (AOrder) {
    case rsoTime:
        return QStringLiteral("ORDER BY Dato, AL.Time, RoomNumberSort, AL.ArrangementLineNumber");
    case rsoWare:
        return QStringLiteral("ORDER BY Dato, WareGroupSortNumber, WareSortNumber, RoomNumberSort,"
                              " AL.ArrangementLineNumber");
    case rsoGuest:
        return QStringLiteral("ORDER BY Dato, GuestName, RoomNumberSort, AL.ArrangementLineNumber");
    // The room order is also the fallback: an enum value without a case of its own ends at the
    // return below.
    case rsoRoom:
        break;
    }
    // RoomNumberSort is the bare room number. The displayed RoomNumber is text, by which room 10
    // would come before room 9.
    return QStringLiteral("ORDER BY Dato, RoomNumberSort, AL.Time, AL.ArrangementLineNumber");
}

// Builds the statement from left to right: each optional " AND ..." belongs to the join written
// just before it, so a condition can't be moved past the next join. DISTINCT folds the rows of a
// line that is linked to several departments of one hotel, because no department column is
// selected.
void TArrangementLineFX::SelectForRoomService(const TRoomServiceSelect& AFilter)
{
    const QString method = QStringLiteral("SelectForRoomService");
    // Each list is checked under this class and method name before it is joined into the text. An
    // empty result switches its condition off further down, since "IN ()" is not valid SQL.
    const auto list = [&](const QString& AList) { return CheckedNumberList(AList, ClassName(), method, true); };
    const QString hotels = list(AFilter.HotelNumbers);
    const QString departments = list(AFilter.Departments);
    const QString wareGroups = list(AFilter.WareGroups);
    const QString wares = list(AFilter.Wares);
    const QString types = TStringRes::ReservationTypeToCSV(AFilter.ReservationTypes);
    // One arg call with five texts fills %1 to %5 in a single pass. For guest number 0 the pieces
    // come from the line and the persons from the room line, for example 2 adults and 1 child give
    // Pax 3; for other guests both are worked out per person. With ShowRoomBed, a room 2 under
    // parent 101 gives master 101 and sub 2, while a room 101 without a parent gives 101 and -1.
    QString sql =
        QStringLiteral(
            "/*TArrangementLineFX.SelectForRoomService*/SELECT DISTINCT WG.SortNumber AS WareGroupSortNumber, "
            "W.SortNumber AS WareSortNumber, W.WareGroupNumber,"
            " AL.Date AS Dato, AL.ArrangementLineNumber, AL.WareText, AL.WareNumber, RS.ReferenceNumber, RS.Status,"
            " RS.GuestNumber, %1 AS RoomNumber, RM.Number AS RoomNumberSort, AL.Time,"
            " CASE WHEN RS.GuestNumber = 0 THEN AL.Pieces"
            " ELSE GetArrPax(AL.ArrangementLineNumber, RS.ReferenceNumber, RS.GuestNumber, 0) END AS Pieces,"
            " COALESCE(RS.Adults, 0) AS Adults, COALESCE(RS.Children1, 0) AS Children1,"
            " COALESCE(RS.Children2, 0) AS Children2, CASE WHEN RS.GuestNumber = 0"
            " THEN COALESCE(RL.Adults, 0) + COALESCE(RL.Children1, 0) + COALESCE(RL.Children2, 0)"
            " ELSE COALESCE(RS.Adults, 0) + COALESCE(RS.Children1, 0) + COALESCE(RS.Children2, 0) END AS Pax,"
            " %2 AS GuestName, %3 AS CompanyName, RS.ArrivalDate, %4, %5 AS HotelName"
            " FROM ArrangementReservationsXtab ARX INNER JOIN Reservations RS ON RS.ReferenceNumber = "
            "ARX.ReferenceNumber"
            " AND RS.GuestNumber = ARX.GuestNumber AND RS.Status NOT IN (7, 8)"
            " INNER JOIN ReservationMain RMN ON RMN.REFERENCENUMBER = ARX.ReferenceNumber")
            .arg(AFilter.ShowRoomName ? QStringLiteral("CASE WHEN TRIM(COALESCE(RM.Name, '')) <> ''"
                                                       " THEN RM.Name ELSE CAST(RM.Number AS VARCHAR(20)) END")
                                      : QStringLiteral("CAST(RM.Number AS VARCHAR(20))"),
                 kGuestName, kCompanyName,
                 AFilter.ShowRoomBed ? QStringLiteral("COALESCE(PR.Number, RM.Number) AS MasterRoomNumber, CASE WHEN"
                                                      " RM.ParentRoomNumber IS NULL THEN -1 ELSE RM.Number END"
                                                      " AS SubRoomNumber")
                                     : QStringLiteral("0 AS MasterRoomNumber, -1 AS SubRoomNumber"),
                 kHotelName);
    // This condition and the hotel condition extend the ON of the ReservationMain join, so they
    // must be added before the ArrangementLines join begins. An empty type list lets all
    // reservation types through.
    if (!types.isEmpty())
        sql += QStringLiteral(" AND RMN.ReservationType IN (%1)").arg(types);
    if (!hotels.isEmpty())
        sql += QStringLiteral(" AND RMN.HOTELNUMBER IN (%1)").arg(hotels);
    sql += QStringLiteral(" INNER JOIN ArrangementLines AL ON AL.ArrangementLineNumber = ARX.ArrangementLineNumber"
                          " INNER JOIN Ware W ON W.WareNumber = AL.WareNumber AND W.MarkAsDeleted IS NULL");
    // The listed ware groups and wares are left out.
    if (!wares.isEmpty())
        sql += QStringLiteral(" AND W.WareNumber NOT IN (%1)").arg(wares);
    sql += QStringLiteral(" INNER JOIN Waregroups WG ON WG.WareGroupNumber = W.WareGroupNumber"
                          " AND COALESCE(WG.MarkAsDeleted, '0') = '0'");
    if (!wareGroups.isEmpty())
        sql += QStringLiteral(" AND WG.WareGroupNumber NOT IN (%1)").arg(wareGroups);
    // As an inner join this drops lines that have no department link. It also supplies the d that
    // the hotel name subquery reads.
    sql += QStringLiteral(" INNER JOIN ArrangementLineDepartmentXTab ad ON ad.FK_ArrangementLineNumber"
                          " = AL.ArrangementLineNumber INNER JOIN Departments d"
                          " ON d.PK_Department = ad.FK_DepartmentNumber");
    // The departments listed are the ones kept, the reverse of the ware and ware group lists.
    if (!departments.isEmpty())
        sql += QStringLiteral(" AND d.PK_Department IN (%1)").arg(departments);
    // A left join keeps persons who have no room, with empty room columns; the inner join drops
    // them.
    const QString roomJoin = AFilter.IncludeNoRoomNumber ? QStringLiteral(" LEFT JOIN") : QStringLiteral(" INNER JOIN");
    sql += QStringLiteral(" LEFT JOIN ReservationRoomLineXTab RLX ON RLX.ReferenceNumber = RS.ReferenceNumber"
                          " AND RLX.GuestNumber = RS.GuestNumber"
                          " LEFT JOIN ReservationRoomline RL ON RL.LINENUMBER = RLX.LINENUMBER")
           + roomJoin + QStringLiteral(" Rooms RM ON RM.RoomNumber = RL.RoomNumber")
           + QStringLiteral(" LEFT JOIN Rooms PR ON PR.RoomNumber = RM.ParentRoomNumber");
    // Both ends count, so the same day in both parameters selects that one day.
    sql += QStringLiteral(" WHERE AL.Date >= :FromDate AND AL.Date <= :ToDate");
    // A line counts as a packet line here when it has a row in ArrangementRoomXtab. EXISTS only
    // tests for the link and so adds no rows, however many links a line has.
    const QString roomLink = QStringLiteral(
        "EXISTS (SELECT 1 FROM ArrangementRoomXtab RX WHERE RX.ArrangementLineNumber = AL.ArrangementLineNumber)");
    // A status other than these two adds no condition, and both kinds of line are listed.
    if (AFilter.ArrStatus == asOnlyExtra)
        sql += QStringLiteral(" AND NOT ") + roomLink;
    else if (AFilter.ArrStatus == asOnlyPacket)
        sql += QStringLiteral(" AND ") + roomLink;
    if (AFilter.DateStatus == dsOnlyArrival)
        sql += QStringLiteral(" AND AL.Date = RS.ArrivalDate");
    else if (AFilter.DateStatus == dsOnlyDeparture)
        sql += QStringLiteral(" AND AL.Date = RS.DepartureDate");
    // Beyond what the inner join already drops, this removes rooms whose number is 0 or negative.
    if (!AFilter.IncludeNoRoomNumber)
        sql += QStringLiteral(" AND RM.Number > 0");
    // Persons without a room pass this test too when the left join is used, as their parent number
    // is also null. The bed test below removes them. With both flags set no row is left.
    if (AFilter.IncludeOnlyRoom)
        sql += QStringLiteral(" AND RM.ParentRoomNumber IS NULL");
    if (AFilter.IncludeOnlyBed)
        sql += QStringLiteral(" AND RM.ParentRoomNumber IS NOT NULL");
    SetSelectMode(TSelectModeSet{smCustom});
    SelectSQL().Add(sql);
    SetOrderBySQL(RoomServiceOrderSQL(AFilter.Order));
    // Only the date part of the filter values is used, so a time of day in them does not shift the
    // period.
    Params().Set(QStringLiteral("FromDate"), HallDayText(AFilter.FromDate.date()));
    Params().Set(QStringLiteral("ToDate"), HallDayText(AFilter.ToDate.date()));
    CreateSQL();
}

} // namespace vendrix
