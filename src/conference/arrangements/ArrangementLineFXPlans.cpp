// The lines across many reservations of a period: the ware plan's line source and
// the linked wares per ware link group and day (the procedure
// ArrangementCalcLinkedWares). Every list reaches a statement only as the numbers
// it holds; the days, times and numbers are bound.

#include "conference/arrangements/ArrangementLineFX.h"
#include "conference/halls/HallOverlap.h"
#include "core/CodeTexts.h"
#include "core/NumberList.h"
#include "data/sets/StoredProc.h"

namespace vendrix {

namespace {

// A line overlaps the times when it starts before the end and ends after the
// start; a line without an end counts too.
const QString kTimeOverlap = QStringLiteral(
    " AND AL.Time < :ToTime AND ((AL.DepartureTime IS NOT NULL AND AL.DepartureTime > :FromTime)"
    " OR TRIM(COALESCE(AL.DepartureTime, '')) = '')");

// The procedure's rows into ARows (closed and empty when it gave none).
void CopyResultRows(TExtStoredProc& AProc, TRowSet& ARows)
{
    // Closing first makes sure that rows of an earlier call do not remain when the procedure
    // returns no result set.
    ARows.Close();
    const auto& rows = AProc.ResultRows();
    if (!rows)
        return;
    QList<TFieldDef> fields;
    for (int field = 0; field < rows->FieldCount(); ++field)
        fields << rows->FieldDefs(field);
    // The fields are set before any row is loaded, because the values below carry no names and
    // match the fields by position alone.
    ARows.SetFields(fields);
    for (rows->First(); !rows->Eof(); rows->Next()) {
        QVariantList values;
        for (int field = 0; field < rows->FieldCount(); ++field)
            values << rows->FieldValue(field);
        ARows.LoadRow(values);
    }
    // Puts the reader on the first row after the filling; the procedure's own rows have been read
    // to their end.
    ARows.First();
}

} // namespace

// Gives a criterion that starts with AND, or an empty text, so it can be appended to any WHERE
// part. AReferences is inserted as it stands, so the caller has to check the list first, as
// SelectForWarePlan does.
QString TArrangementLineFX::SearchReferencesSQL(TWarePlanSearchType ASearchType, const QString& AReferences,
                                                const QString& AColumn)
{
    if (ASearchType == wpstUnknown || AReferences.isEmpty())
        return {};
    // The listed reservations themselves: "12,15" on ARX.ReferenceNumber gives " AND
    // ARX.ReferenceNumber IN (12,15)".
    if (ASearchType == wpstRef)
        return QStringLiteral(" AND %1 IN (%2)").arg(AColumn, AReferences);
    // Every remaining search type lands here and finds the reservations linked under the listed
    // ones, not the listed ones themselves.
    return QStringLiteral(" AND %1 IN (SELECT S.FK_ReferenceNumberSub FROM ReservationReservationXtab S"
                          " WHERE S.FK_ReferenceNumber IN (%2))")
        .arg(AColumn, AReferences);
}

// Builds the statement in one string, in the order SELECT, joins, WHERE. An empty list adds no
// criterion, which for the statuses is the opposite of SelectForBanketPlan, where it admits none.
// Since most joins are inner, the criteria in their ON parts filter just as they would in the
// WHERE.
void TArrangementLineFX::SelectForWarePlan(const TWarePlanSelect& AFilter)
{
    const QString method = QStringLiteral("SelectForWarePlan");
    const auto list = [&](const QString& AList) { return CheckedNumberList(AList, ClassName(), method, true); };
    const QString wareTypes = list(AFilter.WareTypes);
    const QString hotels = AFilter.HotelNumbers.trimmed() == QStringLiteral("-4") ? QString()
                                                                                  : list(AFilter.HotelNumbers);
    const QString departments = list(AFilter.Departments);
    const QString wareGroups = list(AFilter.WareGroups);
    const QString wares = list(AFilter.Wares);
    const QString statuses = list(AFilter.ReservationStatuses);
    const QString references = list(AFilter.SearchReferenceNumbers);
    const QString types = TStringRes::ReservationTypeToCSV(AFilter.ReservationTypes);
    const bool once = AFilter.ShowOnlyOncePerDepartment;
    // DISTINCT is needed because the link table repeats a line for each guest. With the department
    // joins, a line of two departments still gives two rows; ShowOnlyOncePerDepartment replaces
    // those joins by a single picked department.
    QString sql = QStringLiteral(
        "/*TArrangementLineFX.SelectForWarePlan*/SELECT DISTINCT AL.ArrangementLineNumber, AL.Date, AL.WareText, "
        "AL.Pieces, WG.SortNumber AS "
        "WareGroupSortNumber,"
        " W.SortNumber AS WareSortNumber, AL.WareNumber, W.WareName, WG.WareGroupNumber, WG.Text AS WareGroupText");
    if (AFilter.ShowArrTime)
        sql += QStringLiteral(", AL.Time, AL.DepartureTime");
    // The inner "%1" is put in for itself, which keeps that place open: the template is filled
    // later, once for the number and once for the name. Only the department list is settled here.
    if (once) {
        // Each line's own first department by sort number among the listed ones.
        const QString first = QStringLiteral(
                                  "(SELECT %1 FROM ArrangementLineDepartmentXTab X1 INNER JOIN Departments D1"
                                  " ON D1.PK_Department = X1.FK_DepartmentNumber"
                                  " WHERE X1.FK_ArrangementLineNumber = AL.ArrangementLineNumber%2"
                                  " ORDER BY D1.SortNumber, D1.PK_Department LIMIT 1)")
                                  .arg(QStringLiteral("%1"),
                                       departments.isEmpty()
                                           ? QString()
                                           : QStringLiteral(" AND D1.PK_Department IN (%1)").arg(departments));
        // Both subselects share the same filter and order, with the key deciding between equal
        // sort numbers, so number and name come from the same department. A line without a fitting
        // department stays in the result with NULL in both columns.
        sql += QStringLiteral(", %1 AS FK_DepartmentNumber, %2 AS DepartmentName")
                   .arg(first.arg(QStringLiteral("D1.PK_Department")), first.arg(QStringLiteral("D1.Name")));
    } else {
        // The aliases ad and d exist only through the joins added further down under the same
        // condition, so the two tests have to stay in step.
        sql += QStringLiteral(", ad.FK_DepartmentNumber, d.Name AS DepartmentName");
    }
    sql += QStringLiteral(" FROM ArrangementReservationsXtab ARX INNER JOIN Reservations RS"
                          " ON RS.ReferenceNumber = ARX.ReferenceNumber AND RS.GuestNumber = ARX.GuestNumber");
    if (!statuses.isEmpty())
        sql += QStringLiteral(" AND RS.Status IN (%1)").arg(statuses);
    sql += QStringLiteral(" INNER JOIN ReservationMain RM ON RM.REFERENCENUMBER = ARX.ReferenceNumber");
    if (!hotels.isEmpty())
        sql += QStringLiteral(" AND RM.HOTELNUMBER IN (%1)").arg(hotels);
    if (!types.isEmpty())
        sql += QStringLiteral(" AND RM.ReservationType IN (%1)").arg(types);
    // Lines with ware number 0 or NULL are left out, and both the first and the last day count.
    sql += QStringLiteral(" INNER JOIN ArrangementLines AL ON AL.ArrangementLineNumber = ARX.ArrangementLineNumber"
                          " AND AL.WareNumber > 0 AND AL.Date >= :FromDate AND AL.Date <= :ToDate");
    // The listed wares are left out.
    if (!wares.isEmpty())
        sql += QStringLiteral(" AND AL.WareNumber NOT IN (%1)").arg(wares);
    // For 10:00 to 12:00 this admits a line from 09:30 to 10:30 and one starting at 11:00 without
    // an end, but not one starting at 12:00.
    if (AFilter.UseTime)
        sql += kTimeOverlap;
    sql += QStringLiteral(" INNER JOIN Ware W ON W.WareNumber = AL.WareNumber");
    if (!wareTypes.isEmpty())
        sql += QStringLiteral(" AND W.Type IN (%1)").arg(wareTypes);
    // NULL and 0 both count as belonging to no link group.
    if (AFilter.ExcludeWareLinkGroups)
        sql += QStringLiteral(" AND COALESCE(W.WareLinkNumber, 0) = 0");
    sql += QStringLiteral(" INNER JOIN Waregroups WG ON WG.WareGroupNumber = W.WareGroupNumber");
    if (!wareGroups.isEmpty())
        sql += QStringLiteral(" AND WG.WareGroupNumber IN (%1)").arg(wareGroups);
    if (!once) {
        // The same kind of join serves both tables: an INNER JOIN on Departments after a LEFT JOIN
        // on the links would drop the lines without a department again.
        const QString join = AFilter.IncludeLinesWithOutDepartment ? QStringLiteral(" LEFT JOIN")
                                                                   : QStringLiteral(" INNER JOIN");
        sql += join
               + QStringLiteral(" ArrangementLineDepartmentXTab ad ON ad.FK_ArrangementLineNumber"
                                " = AL.ArrangementLineNumber")
               + join + QStringLiteral(" Departments d ON d.PK_Department = ad.FK_DepartmentNumber");
    }
    sql += QStringLiteral(" WHERE (1=1)");
    // After the LEFT JOIN those lines carry NULL, which no IN list matches, so they need their own
    // condition. With departments 3 and 5 listed, a line without a department stays and one that
    // has only department 7 goes.
    if (!once && !departments.isEmpty())
        sql += AFilter.IncludeLinesWithOutDepartment
                   ? QStringLiteral(" AND (ad.FK_DepartmentNumber IS NULL OR d.PK_Department IN (%1))").arg(departments)
                   : QStringLiteral(" AND d.PK_Department IN (%1)").arg(departments);
    sql += SearchReferencesSQL(AFilter.SearchType, references, QStringLiteral("ARX.ReferenceNumber"));
    // The line's day has to fall within the stay of some guest of the reservation. RP is matched
    // by reference only, so this need not be the guest the line is linked to.
    sql += QStringLiteral(" AND EXISTS (SELECT 1 FROM Reservations RP WHERE RP.ReferenceNumber = ARX.ReferenceNumber"
                          " AND AL.Date >= RP.ArrivalDate AND AL.Date <= RP.DepartureDate)");
    SetSelectMode(TSelectModeSet{smCustom});
    SelectSQL().Add(sql);
    // The three sort columns are also in the select list, which many databases demand of a SELECT
    // DISTINCT.
    SetOrderBySQL(QStringLiteral("ORDER BY AL.Date, WG.SortNumber, W.SortNumber"));
    Params().Set(QStringLiteral("FromDate"), HallDayText(AFilter.StartDate.date()));
    Params().Set(QStringLiteral("ToDate"), HallDayText(AFilter.EndDate.date()));
    // The time placeholders are in the text only under this flag. An end of "00:00" has to be
    // replaced, because no time of day is less than it and only an empty result would follow; with
    // "23:59" a line starting at 23:30 is found.
    if (AFilter.UseTime) {
        Params().Set(QStringLiteral("FromTime"), AFilter.FromTime);
        // The end of the day is the last minute before midnight.
        Params().Set(QStringLiteral("ToTime"),
                     AFilter.ToTime == QStringLiteral("00:00") ? QStringLiteral("23:59") : AFilter.ToTime);
    }
    CreateSQL();
}

void TArrangementLineFX::OpenBetweenDatesSP(const QDateTime& AStartDate, const QDateTime& AEndDate, int AHotelNumber,
                                            bool AUseTimeFields, TWarePlanSearchType ASearchType,
                                            const QString& ASearchReferenceNumberCSV, TRowSet& ARows)
{
    TExtStoredProc proc(QStringLiteral("ArrangementCalcLinkedWares"), State());
    // Only the days are handed over; the clock times of AStartDate and AEndDate are dropped, and
    // AUseTimeFields goes along as a mere 1 or 0.
    proc.ParamByName(QStringLiteral("AFromDate")).Value = HallDayText(AStartDate.date());
    proc.ParamByName(QStringLiteral("AToDate")).Value = HallDayText(AEndDate.date());
    proc.ParamByName(QStringLiteral("AHotelNumber")).Value = AHotelNumber;
    proc.ParamByName(QStringLiteral("AUseTimeFields")).Value = AUseTimeFields ? 1 : 0;
    // The search type travels as its enum number, so reordering TWarePlanSearchType would change
    // what the procedure receives.
    proc.ParamByName(QStringLiteral("ASearchType")).Value = int(ASearchType);
    proc.ParamByName(QStringLiteral("ASearchReferenceNumberCSV")).Value = ASearchReferenceNumberCSV;
    proc.ExecProc();
    // The procedure object ends with this method, so its rows are copied into the caller's set
    // first.
    CopyResultRows(proc, ARows);
}

void TArrangementLineFX::SelectForWareStatReport(const QString& AHotelNumberCSV, const QDateTime& AFromDate,
                                                 const QDateTime& AToDate, TRowSet& ARows)
{
    TExtStoredProc proc(QStringLiteral("WareStatReport"), State());
    proc.ParamByName(QStringLiteral("AHotelNumberCSV")).Value = AHotelNumberCSV;
    // Both ends are cut to midnight but stay date-time values, unlike the day texts given to
    // ArrangementCalcLinkedWares. A time of day in AToDate therefore has no effect.
    proc.ParamByName(QStringLiteral("AFromDate")).Value = QDateTime(AFromDate.date(), QTime(0, 0));
    proc.ParamByName(QStringLiteral("AToDate")).Value = QDateTime(AToDate.date(), QTime(0, 0));
    proc.ExecProc();
    CopyResultRows(proc, ARows);
}

void TArrangementLineFX::SelectForFBReport(const QDateTime& AFromDate, const QDateTime& AToDate,
                                           const QString& AHotelNumbersStr, const QString& AReservationStatusStr,
                                           const QString& ARoomNumberCSV, const QString& AWareLinkGroupCSV)
{
    const QString method = QStringLiteral("SelectForFBReport");
    const auto list = [&](const QString& AList) { return CheckedNumberList(AList, ClassName(), method, true); };
    const QString hotels = list(AHotelNumbersStr);
    const QString statuses = list(AReservationStatusStr);
    const QString rooms = list(ARoomNumberCSV);
    const QString groups = list(AWareLinkGroupCSV);
    // An unfinished subselect that ends right after the room column, blank included; the room
    // criterion below completes it once with IN and once with IS NOT NULL.
    const QString roomLine = QStringLiteral(
        " SELECT 1 FROM ReservationRoomLineXTab RX INNER JOIN ReservationRoomline RL ON RL.LINENUMBER = RX.LINENUMBER"
        " WHERE RX.ReferenceNumber = RS.ReferenceNumber AND RL.RoomNumber ");
    // A line without a room link gives a row per guest. One with a room link has its guest number
    // set to 0, so DISTINCT folds the guests with the same arrival date: three guests arriving
    // together give three rows in the first case and one in the second. Note that WareLinkNumber
    // carries the group's sort number, while its key is in WareLinkGroupId.
    QString sql = QStringLiteral(
        "/*TArrangementLineFX.SelectForFBReport*/SELECT DISTINCT RM.ReservationType, RS.ReferenceNumber, AL.Date, "
        "LG.SortNumber AS WareLinkNumber,"
        " AL.ArrangementLineNumber, AL.Pieces, RS.ArrivalDate, CASE WHEN R.ArrangementLineNumber IS NULL"
        " THEN ARX.GuestNumber ELSE 0 END AS GuestNumber, CASE WHEN R.ArrangementLineNumber IS NULL THEN 0 ELSE 1"
        " END AS PacketLine, LG.Id AS WareLinkGroupId FROM ArrangementReservationsXtab ARX"
        " INNER JOIN Reservations RS ON RS.ReferenceNumber = ARX.ReferenceNumber AND RS.GuestNumber = ARX.GuestNumber");
    if (!statuses.isEmpty())
        sql += QStringLiteral(" AND RS.Status IN (%1)").arg(statuses);
    sql += QStringLiteral(" INNER JOIN ReservationMain RM ON RM.REFERENCENUMBER = ARX.ReferenceNumber");
    // Reservations without a hotel count as hotel -1, so they appear only when the list contains
    // -1 or is empty.
    if (!hotels.isEmpty())
        sql += QStringLiteral(" AND COALESCE(RM.HOTELNUMBER, -1) IN (%1)").arg(hotels);
    sql += QStringLiteral(" INNER JOIN ArrangementLines AL ON AL.ArrangementLineNumber = ARX.ArrangementLineNumber"
                          " INNER JOIN Ware W ON W.WareNumber = AL.WareNumber AND W.WareLinkNumber IS NOT NULL"
                          " INNER JOIN WareLinkGroup LG ON LG.Id = W.WareLinkNumber");
    if (!groups.isEmpty())
        sql += QStringLiteral(" AND LG.Id IN (%1)").arg(groups);
    // The join only marks whether the line has a room, hence LEFT. The DISTINCT inside keeps a
    // line with several rooms from being multiplied.
    sql += QStringLiteral(" LEFT JOIN (SELECT DISTINCT ArrangementLineNumber FROM ArrangementRoomXtab) R"
                          " ON R.ArrangementLineNumber = AL.ArrangementLineNumber"
                          " WHERE AL.Date >= :FromDate AND AL.Date <= :ToDate");
    // "-1" among the rooms admits the reservations without a room.
    if (!rooms.isEmpty())
        sql += QStringLiteral(" AND (EXISTS (%1IN (%2))%3)")
                   .arg(roomLine, rooms,
                        rooms.split(QLatin1Char(',')).contains(QStringLiteral("-1"))
                            ? QStringLiteral(" OR NOT EXISTS (%1IS NOT NULL)").arg(roomLine)
                            : QString());
    SetSelectMode(TSelectModeSet{smCustom});
    SelectSQL().Add(sql);
    SetOrderBySQL(QStringLiteral("ORDER BY AL.ArrangementLineNumber"));
    Params().Set(QStringLiteral("FromDate"), HallDayText(AFromDate.date()));
    Params().Set(QStringLiteral("ToDate"), HallDayText(AToDate.date()));
    CreateSQL();
}

bool TArrangementLineFX::SP_ArrangementCalcLinkedWaresExists()
{
    // Looks up the name that OpenBetweenDatesSP passes to its procedure object, so the two texts
    // have to be changed together. Nothing is executed; the answer only says whether the registry
    // has an entry.
    return TStoredProcRegistry::Find(QStringLiteral("ArrangementCalcLinkedWares")) != nullptr;
}

} // namespace vendrix
