/*
 * Writes the statements behind the arrangement list, one for a period (CreateQuery) and one for a
 * single reservation (CreateQueryRef), and looks up hall keys. Both share the columns of
 * SharedColumns and the conditions of BuildExtraCriteria, which are plain text and so rely on
 * fixed table aliases: X for the link of reservation and line, AL for the line, R for the
 * reservation, W and WG for ware and group, RM for the reservation's main record. Values are bound
 * as parameters in step with the text, after the parameter set has been cleared. The statement is
 * only set here; the caller opens it, and its reading loop depends on the sort order chosen.
 */
#include "reports/lists/ArrangementQueryFX.h"

#include "data/SqlDialect.h"
#include "reports/lists/ListSql.h"

#include <QStringList>

namespace vendrix {

namespace {

// The reservation kinds of the set, one placeholder each ("-1" when empty).
QString TypeList(TSqlParams& AParams, const QString& APrefix, TReservationTypeSet ATypes)
{
    QList<int> types;
    // Walks the enumeration from first to last, so a kind added outside these two bounds would not
    // be found.
    for (int type = rtSingle; type <= rtOther2; ++type)
        if (ATypes.Contains(TReservationType(type)))
            types << type;
    return BindList(AParams, APrefix, types);
}

// The status condition on the reservation row R.
QString StatusCondition(TSqlParams& AParams, const TArrangementCriteria& ACriteria, const QString& AAlias)
{
    // A given list replaces the default entirely, so status 4 or 7 can be asked for by name. The
    // text starts with " AND" and can therefore follow a join condition as well as a WHERE.
    if (!ACriteria.Statuses.isEmpty())
        return QStringLiteral(" AND %1.Status IN (%2)")
            .arg(AAlias, BindList(AParams, QStringLiteral("xStatus"), ACriteria.Statuses));
    return QStringLiteral(" AND %1.Status < 7 AND %1.Status <> 4").arg(AAlias);
}

// The first address of the type of the reservation's person.
QString AddressOf(const TSqlDialect& ADialect, const QString& AColumn, const QString& AReference, const QString& AGuest,
                  int AType, const QString& AAs)
{
    // AReference and AGuest are SQL expressions of the outer query, not values. With several
    // addresses of the type the lowest address number wins, and with none the column is null. The
    // sort is needed for the row limit to pick the same address each time.
    return QStringLiteral("(SELECT A.%1 FROM ReservationAddressXTab AX INNER JOIN ReservationAddress A"
                          " ON A.AddressNumber = AX.ADDRESSNUMBER WHERE AX.REFERENCENUMBER = %2"
                          " AND AX.GUESTNUMBER = %3 AND AX.AddressTypeNumber = %4 ORDER BY A.AddressNumber%5) AS %6")
        .arg(AColumn, AReference, AGuest)
        .arg(AType)
        .arg(ADialect.RowLimitSQL(QStringLiteral("1")), AAs);
}

// A column of the first hall booking line of the reservation in the line's hall.
QString HallLineOf(const TSqlDialect& ADialect, const QString& AExpression, const QString& AExtra = QString())
{
    // Refers to X and AL of the outer query, so both must be in its sources. The lowest booking
    // line number wins; the result is null when the reservation has no booking for that hall. The
    // caller adds the column name, as the text is also used inside larger expressions.
    return QStringLiteral("(SELECT %1 FROM ReservationConferenceLine RC LEFT JOIN ConferenceroomTables CT"
                          " ON CT.ConferenceRoomTableNumber = RC.ConferenceRoomSetupNumber WHERE RC.ReferenceNumber ="
                          " X.ReferenceNumber AND RC.ConferenceRoomNumber = AL.HallNumber%2"
                          " ORDER BY RC.ReservationConfLineNumber%3)")
        .arg(AExpression, AExtra, ADialect.RowLimitSQL(QStringLiteral("1")));
}

// The line's window of the day, when both ends are set.
QString TimeWindow(TSqlParams& AParams, const TArrangementCriteria& ACriteria, const QString& ALine)
{
    // One end alone sets no limit. Both ends are included: 08:00 to 12:00 keeps a line at 12:00.
    if (ACriteria.FromTime.isEmpty() || ACriteria.ToTime.isEmpty())
        return {};
    AParams.Set(QStringLiteral("xFromTime"), ACriteria.FromTime);
    AParams.Set(QStringLiteral("xToTime"), ACriteria.ToTime);
    return QStringLiteral(" AND %1.Time <= :xToTime AND %1.Time >= :xFromTime").arg(ALine);
}

// The department part of the extra condition (on D, the line's departments).
QString DepartmentCondition(TSqlParams& AParams, const TArrangementCriteria& ACriteria)
{
    // Callers put " AND" around this text, so it may not be empty. It may not mention D either,
    // because DepartmentJoins adds no such table without departments.
    if (ACriteria.Departments.isEmpty())
        return QStringLiteral("1=1");
    const QString list = BindList(AParams, QStringLiteral("xDepartment"), ACriteria.Departments);
    // A line without a department has a null key, which counts as -1 and so matches. This needs
    // the LEFT joins that DepartmentJoins chooses by the same flag.
    if (ACriteria.IncludeLinesWithOutDepartment)
        return QStringLiteral("COALESCE(D.PK_Department, -1) IN (-1, %1)").arg(list);
    return QStringLiteral("D.PK_Department IN (%1)").arg(list);
}

// The line's departments as D; outer joins when lines without one count too.
QString DepartmentJoins(const TArrangementCriteria& ACriteria, const QString& ALine)
{
    // A line in two of the departments is joined twice. The column lists do not include D, so
    // SELECT DISTINCT folds such rows together again.
    if (ACriteria.Departments.isEmpty())
        return {};
    const QString join = ACriteria.IncludeLinesWithOutDepartment ? QStringLiteral("LEFT") : QStringLiteral("INNER");
    return QStringLiteral(" %1 JOIN ArrangementLineDepartmentXTab AD ON AD.FK_ArrangementLineNumber ="
                          " %2.ArrangementLineNumber %1 JOIN Departments D ON D.PK_Department = AD.FK_DepartmentNumber")
        .arg(join, ALine);
}

} // namespace

TArrangementQueryFX::TArrangementQueryFX() : TBaseQuery(nullptr) {}

// Runs a statement of its own and leaves out halls marked as tables. The shown numbers are matched
// against Number; the keys returned are what the lines store.
QList<int> TArrangementQueryFX::GetHallNumbers(const QList<int>& AShownNumbers)
{
    TArrangementQueryFX q;
    const QString shown = BindList(q.CommandParams(), QStringLiteral("Number"), AShownNumbers);
    q.SetCommand(QStringLiteral("/*TArrangementQueryFX.GetHallNumbers*/SELECT ConferenceRoomNumber FROM ConferenceRooms"
                                " WHERE Number IN (%1) AND COALESCE(IsTable, 0) <> 1 ORDER BY ConferenceRoomNumber")
                     .arg(shown));
    q.Open();
    // With -1 in front the list is never empty, so hall numbers that match nothing select no real
    // hall instead of lifting the filter.
    QList<int> keys{-1};
    for (q.First(); !q.Eof(); q.Next())
        keys << q.FieldByName(QStringLiteral("ConferenceRoomNumber")).toInt();
    return keys;
}

// Returns a condition without a leading " AND", to be placed where D, WG, AL and RM are known, and
// ARO too with OnlyManualLines. Its parameter prefixes start with "x", which keeps them apart from
// CreateQuery's own "Group", "Ware", "Type" and "Hotel" in the same set.
QString TArrangementQueryFX::BuildExtraCriteria(const TArrangementCriteria& ACriteria, TSqlParams& AParams)
{
    QString sql = DepartmentCondition(AParams, ACriteria);
    const QString groups = BindList(AParams, QStringLiteral("xGroup"), ACriteria.WareGroups);
    const QString wares = BindList(AParams, QStringLiteral("xWare"), ACriteria.Wares);
    // A line without a ware has null for both numbers. Here the group counts as -1, which is in
    // the list, and the ware as -2, so with groups 5, -1 and wares 9, -1 the line is kept. In the
    // other form a comparison with null is not true and the line drops out.
    if (ACriteria.FirmDay)
        sql += QStringLiteral("\r\nAND COALESCE(WG.WareGroupNumber, -1) IN (%1)\r\nAND COALESCE(AL.WareNumber, -2)"
                              " NOT IN (%2)")
                   .arg(groups, wares);
    else
        sql += QStringLiteral("\r\nAND WG.WareGroupNumber IN (%1)\r\nAND AL.WareNumber NOT IN (%2)").arg(groups, wares);
    // An empty set of kinds becomes IN (-1), so it does not mean all kinds.
    sql += QStringLiteral(" AND RM.ReservationType IN (%1)")
               .arg(TypeList(AParams, QStringLiteral("xType"), ACriteria.ReservationTypes));
    if (!ACriteria.HotelNumbers.isEmpty())
        sql += QStringLiteral(" AND (RM.HOTELNUMBER IN (%1)) ")
                   .arg(BindList(AParams, QStringLiteral("xHotel"), ACriteria.HotelNumbers));
    if (ACriteria.OnlyManualLines)
        sql += QStringLiteral(" AND ARO.PacketItemNumber IS NULL");
    return sql;
}

// Returns the columns both statements select, beginning without a comma so that it can follow
// SELECT DISTINCT directly. It may bind a parameter, so it must be called after the parameters
// were cleared. AReference is the expression the row's reservation number is taken from.
QString TArrangementQueryFX::SharedColumns(const TArrangementCriteria& ACriteria, const QString& AReference)
{
    const TSqlDialect& dialect = StateDialect();
    QString sql = QStringLiteral(
        " R.Status, AL.ArrangementLineNumber, AL.Date AS Date1, AL.PacketItemNumber, AL.Time AS Time1,"
        " AL.DepartureTime, AL.Price, R.AltResNo, AL.WareText, AL.Note AS LineNote, DEP.Name AS ExDepartment,"
        " AL.PlaceText, AL.WareNumber, COALESCE(AL.HallNumber, 0) AS HallNumber, W.PLUNumber AS PluNumber,"
        " W.SortNumber AS WareSortNumber, WG.SortNumber AS WgrpSortNumber, WG.WareGroupNumber, WG.Text AS"
        " WareGroupText, W.WareName AS RealWareName, X.GuestNumber, COALESCE(CR.Number, 0) AS Number,"
        " AL.Priority, SH.ConferenceRoomNumber AS StaffHall, ");
    // Gives -1 for a line without a hall, and null for a hall in which the reservation has no
    // booking line.
    sql += QStringLiteral("CASE WHEN COALESCE(AL.HallNumber, 0) > 0 THEN %1 ELSE -1 END AS ResConfLineNumber, ")
               .arg(HallLineOf(dialect, QStringLiteral("RC.ReservationConfLineNumber")));
    sql += HallLineOf(dialect, QStringLiteral("RC.TableSetupNote")) + QStringLiteral(" AS TableSetupNote");
    // The earliest of the person's lines that day.
    sql += QStringLiteral(", (SELECT MIN(AL3.Time) FROM ArrangementReservationsXtab X3 INNER JOIN ArrangementLines AL3"
                          " ON AL3.ArrangementLineNumber = X3.ArrangementLineNumber WHERE X3.ReferenceNumber ="
                          " X.ReferenceNumber AND X3.GuestNumber = X.GuestNumber AND AL3.Date = AL.Date)"
                          " AS FirstArrlineTime");
    // The first matching booking line by screen order supplies the text. Only this mode has the
    // column, and the reading loop asks for it under the same condition.
    if (ACriteria.SortByMainCourseRef)
        sql += QStringLiteral(", (SELECT PR.Description FROM ReservationConferenceLine RC INNER JOIN Products PR"
                              " ON PR.ProductNumber = RC.ProductNumber INNER JOIN ConferenceRoomTypes RCT"
                              " ON RCT.ConferenceRoomTypeNumber = RC.BookedConferenceRoomTypeNumber"
                              " WHERE RC.ReferenceNumber = %1 AND RCT.ResourceType = 16"
                              " ORDER BY RC.ScreenLine, RC.ReservationConfLineNumber%2) AS ProductDescription")
                   .arg(AReference, dialect.RowLimitSQL(QStringLiteral("1")));
    // When sorting by main course this is the main reservation's number, which lets the reading
    // loop merge lines of different sub reservations.
    sql += QStringLiteral(", %1 AS ReferenceNumber").arg(AReference);
    // The reservation head's note pages 1 to 3.
    if (ACriteria.IncludeNotes && !ACriteria.FirmDay) {
        // Bound only together with the columns that use it. The reading code skips the pages under
        // the same firm/day condition.
        CommandParams().Set(QStringLiteral("NoteHotel"), ACriteria.NoteHotelKey);
        for (int page = 1; page <= 3; ++page)
            sql += QStringLiteral(
                       ", (SELECT N.Text FROM ReservationNotes N WHERE N.ReferenceNumber = %1"
                       " AND N.GuestNumber = 0 AND N.NotePage = %2 AND N.FK_HotelCustomerNumber = :NoteHotel)"
                       " AS ReservationNote%2")
                       .arg(AReference)
                       .arg(page);
    }
    return sql;
}

// The outer query yields a row per line and reservation or person, with names and halls; a
// sub-select on AL.ArrangementLineNumber decides which lines qualify. For a period the lines are
// picked by their own date, for a firm/day report by the reservations staying in it.
void TArrangementQueryFX::CreateQuery(const TArrangementCriteria& ACriteria, bool AFirmDayReport)
{
    Close();
    const TSqlDialect& dialect = StateDialect();
    TSqlParams& params = CommandParams();
    params.Clear();
    const bool course = ACriteria.SortByMainCourseRef;
    const bool names = ACriteria.IncludeNameListRes;
    // The reservation the row counts under: a course's main reservation for the
    // lines of its sub reservations.
    const QString person = course && !names ? QStringLiteral("CASE WHEN COALESCE(RRX.FK_ReferenceNumber, 0) > 0"
                                                             " THEN RRX.FK_ReferenceNumber ELSE X.ReferenceNumber END")
                                            : QStringLiteral("X.ReferenceNumber");
    // Outside name lists the names come from the reservation head, guest 0, whichever person the
    // line is linked to.
    const QString guest = names ? QStringLiteral("X.GuestNumber") : QStringLiteral("0");
    QString sql = QStringLiteral("/*TArrangementQueryFX.CreateQuery*/SELECT DISTINCT")
                  + SharedColumns(ACriteria, names ? QStringLiteral("X.ReferenceNumber") : person);
    // The head's row keeps the line's full pieces and total. A person's row gets that person's
    // share: if GetArrPax returns 2 and the price is 15, it has 2 pieces and a total of 30.
    if (names)
        sql += QStringLiteral(", CASE WHEN X.GuestNumber = 0 THEN AL.Pieces ELSE GetArrPax(AL.ArrangementLineNumber,"
                              " X.ReferenceNumber, X.GuestNumber, 0) END AS Pieces, CASE WHEN X.GuestNumber = 0"
                              " THEN AL.TotalPrice ELSE GetArrPax(AL.ArrangementLineNumber, X.ReferenceNumber,"
                              " X.GuestNumber, 0) * AL.Price END AS TotalPrice");
    else
        sql += QStringLiteral(", AL.Pieces, AL.TotalPrice");
    const QString own = QStringLiteral("X.ReferenceNumber");
    // The guest's name and street come from the reservation the row counts under; phone, company,
    // agency and agent come from the line's own one. The number selects the address type: 1 guest,
    // 2 company, 3 agency, 4 agent.
    sql += QStringLiteral(", ") + AddressOf(dialect, QStringLiteral("FIRSTNAME"), person, guest, 1, "FirstName");
    sql += QStringLiteral(", ") + AddressOf(dialect, QStringLiteral("LASTNAME"), person, guest, 1, "LastName");
    sql += QStringLiteral(", ") + AddressOf(dialect, QStringLiteral("PHONE"), own, guest, 1, "Phone");
    sql += QStringLiteral(", ") + AddressOf(dialect, QStringLiteral("LASTNAME"), own, guest, 2, "CompanyName");
    sql += QStringLiteral(", ") + AddressOf(dialect, QStringLiteral("LASTNAME"), own, guest, 3, "AgencyName");
    sql += QStringLiteral(", ") + AddressOf(dialect, QStringLiteral("LASTNAME"), own, guest, 4, "AgentName");
    sql += QStringLiteral(", ")
           + AddressOf(dialect, QStringLiteral("ATTENTIONNAME"), own, "X.GuestNumber", 2, "CompanyAttention");
    sql += QStringLiteral(", ")
           + AddressOf(dialect, QStringLiteral("ATTENTIONNAME"), own, "X.GuestNumber", 3, "AgencyAttention");
    sql += QStringLiteral(", ")
           + AddressOf(dialect, QStringLiteral("ATTENTIONNAME"), own, "X.GuestNumber", 4, "AgentAttention");
    sql += QStringLiteral(", ") + AddressOf(dialect, QStringLiteral("ADDRESS1"), person, guest, 1, "GuestAddress1");
    // Fixed to guest 0, so in a name list the rows of all persons carry the head's last name.
    sql += QStringLiteral(", ") + AddressOf(dialect, QStringLiteral("LASTNAME"), person, "0", 1, "ArrName");
    sql += QStringLiteral(
        ", R.ArrivalDate, R.DepartureDate, COALESCE(CR.Name, '') AS HallName,"
        " COALESCE(CRT.Text, '') AS HallType, CASE WHEN COALESCE(AL.HallNumber, 0) > 0 THEN COALESCE(");
    // Completes the COALESCE opened in the text above. A line in a hall counts the people of its
    // booking line, for example 20 + 3 + 0 = 23, or 0 without one; a line without a hall counts
    // those of the reservation.
    sql += HallLineOf(dialect,
                      QStringLiteral("COALESCE(RC.Adults, 0) + COALESCE(RC.Children1, 0) + COALESCE(RC.Children2, 0)"));
    sql += QStringLiteral(
        ", 0) ELSE COALESCE(R.Adults, 0) + COALESCE(R.Children1, 0) + COALESCE(R.Children2, 0) END AS Pax, ");
    // Unlike the other booking columns, this one asks for a booking that arrives on the line's own
    // day, as the setup may change from day to day.
    sql += HallLineOf(dialect, QStringLiteral("CT.Text"), QStringLiteral(" AND RC.ArrivalDate = AL.Date"))
           + QStringLiteral(" AS TableSetup");
    if (ACriteria.ShowAdultsFromConf)
        for (const char* column : {"Adults", "Children1", "Children2"})
            sql += QStringLiteral(", ") + HallLineOf(dialect, QStringLiteral("RC.") + QLatin1String(column))
                   + QStringLiteral(" AS ") + QLatin1String(column) + QStringLiteral("Conf");
    sql += QStringLiteral(", SH.Name AS StaffHallName, P.UserIDCode AS UserIdCode");

    // Sources.
    sql += QStringLiteral(" FROM ArrangementReservationsXtab X LEFT JOIN ArrangementLines AL"
                          " ON AL.ArrangementLineNumber = X.ArrangementLineNumber");
    // The priority and hall conditions sit on the outer join. A line failing them leaves AL null,
    // and the WHERE on AL.ArrangementLineNumber then removes the row. Lines with no priority or
    // with 0 are kept whatever the list holds.
    if (!ACriteria.Priority.isEmpty())
        sql += QStringLiteral(" AND (AL.Priority IS NULL OR AL.Priority = 0 OR AL.Priority NOT IN (%1))")
                   .arg(BindList(params, QStringLiteral("Priority"), ACriteria.Priority));
    if (ACriteria.HallFilter) {
        const QString halls = BindList(params, QStringLiteral("Hall"), ACriteria.HallKeys);
        // With departure times in use a line also counts for its second hall, FK_HallNumber, so a
        // hall's list shows lines whose main hall is another. The one list of placeholders serves
        // both tests.
        sql += ACriteria.UseDepartureTimes
                   ? QStringLiteral(" AND (AL.HallNumber IN (%1) OR AL.FK_HallNumber IN (%1))").arg(halls)
                   : QStringLiteral(" AND AL.HallNumber IN (%1)").arg(halls);
    }
    // On the outer join, so a reservation with an unwanted status keeps its row but loses its R
    // columns. The reading loop drops rows whose Status is null.
    sql += QStringLiteral(" LEFT JOIN Reservations R ON R.ReferenceNumber = X.ReferenceNumber"
                          " AND R.GuestNumber = X.GuestNumber")
           + StatusCondition(params, ACriteria, QStringLiteral("R"));
    sql += QStringLiteral(
        " LEFT JOIN Ware W ON W.WareNumber = AL.WareNumber LEFT JOIN Waregroups WG ON WG.WareGroupNumber ="
        " W.WareGroupNumber INNER JOIN ReservationMain RM ON RM.REFERENCENUMBER = X.ReferenceNumber"
        " LEFT JOIN ConferenceRooms CR ON CR.ConferenceRoomNumber = AL.HallNumber LEFT JOIN ConferenceRoomTypes CRT"
        " ON CRT.ConferenceRoomTypeNumber = CR.ConferenceRoomTypeNumber LEFT JOIN Departments DEP"
        " ON DEP.PK_Department = AL.FK_ExDepartment");
    sql += DepartmentJoins(ACriteria, QStringLiteral("AL"));
    sql += QStringLiteral(" LEFT JOIN ConferenceRooms SH ON SH.ConferenceRoomNumber = AL.FK_HallNumber"
                          " LEFT JOIN Personel P ON P.UserIDNumber = RM.StaffID");
    // The CASE expression for the main reservation and the course conditions further down read
    // RRX, so this join depends on the same flag.
    if (course)
        sql += QStringLiteral(
            " LEFT JOIN ReservationReservationXtab RRX ON RRX.FK_ReferenceNumberSub = X.ReferenceNumber");

    // The qualifying lines. The inner names shadow the outer ones, so that the
    // extra condition reads the same here and in the reservation statement.
    QString lines = QStringLiteral(
        " WHERE AL.ArrangementLineNumber IN (SELECT AL.ArrangementLineNumber FROM Reservations R2 INNER JOIN "
        "ArrangementReservationsXtab X2"
        " ON X2.ReferenceNumber = R2.ReferenceNumber AND X2.GuestNumber = R2.GuestNumber INNER JOIN ArrangementLines AL"
        " ON AL.ArrangementLineNumber = X2.ArrangementLineNumber");
    params.Set(QStringLiteral("FromDate"), ACriteria.FromDate);
    params.Set(QStringLiteral("ToDate"), ACriteria.ToDate);
    // An inner join, so the condition on the period removes lines just as it would in the WHERE.
    if (!AFirmDayReport)
        lines += QStringLiteral(" AND AL.Date BETWEEN :FromDate AND :ToDate");
    lines += DepartmentJoins(ACriteria, QStringLiteral("AL"));
    lines += QStringLiteral(" INNER JOIN ReservationMain RM ON RM.REFERENCENUMBER = R2.ReferenceNumber");
    // A firm/day run gets its hotels and kinds from BuildExtraCriteria below instead.
    if (!AFirmDayReport) {
        if (!ACriteria.HotelNumbers.isEmpty())
            lines += QStringLiteral(" AND RM.HOTELNUMBER IN (%1)")
                         .arg(BindList(params, QStringLiteral("Hotel"), ACriteria.HotelNumbers));
        QList<int> types;
        for (int type = rtSingle; type <= rtOther2; ++type)
            if (ACriteria.ReservationTypes.Contains(TReservationType(type)))
                types << type;
        // Keeps the list from being empty: with no kind chosen it is -1 alone.
        types << -1;
        lines += QStringLiteral(" AND RM.ReservationType IN (%1)").arg(BindList(params, QStringLiteral("Type"), types));
    }
    lines += QStringLiteral(" LEFT JOIN Ware W ON W.WareNumber = AL.WareNumber");
    // On an outer join, this does not remove a line of another ware type by itself; the line just
    // gets no W and hence no WG. A plain condition on WG.WareGroupNumber below then fails for it.
    if (!ACriteria.WareTypes.isEmpty())
        lines += QStringLiteral(" AND W.Type IN (%1)")
                     .arg(BindList(params, QStringLiteral("WareType"), ACriteria.WareTypes));
    lines += QStringLiteral(" LEFT JOIN Waregroups WG ON WG.WareGroupNumber = W.WareGroupNumber"
                            " LEFT JOIN ConferenceRooms CR2 ON CR2.ConferenceRoomNumber = AL.HallNumber"
                            " LEFT JOIN ArrangementRoomXtab ARO ON ARO.ArrangementLineNumber = AL.ArrangementLineNumber"
                            " WHERE 1=1");
    if (ACriteria.LimitBetweenDays) {
        // A period run already has its dates on the join and needs only the time window here. A
        // firm/day run otherwise takes all days of the reservations it finds.
        if (AFirmDayReport)
            lines += QStringLiteral(" AND AL.Date BETWEEN :FromDate AND :ToDate");
        lines += TimeWindow(params, ACriteria, QStringLiteral("AL"));
    }
    if (AFirmDayReport) {
        // Listed reservations replace the search by stay, so neither the period nor the status
        // condition chooses among them.
        if (!ACriteria.SpecialSeries.isEmpty())
            lines += QStringLiteral(" AND X2.ReferenceNumber IN (%1)")
                         .arg(BindList(params, QStringLiteral("Series"), ACriteria.SpecialSeries));
        else
            lines += QStringLiteral(" AND X2.ReferenceNumber IN (SELECT H.ReferenceNumber FROM Reservations H"
                                    " WHERE H.GuestNumber = 0 AND H.ArrivalDate <= :ToDate AND H.DepartureDate >="
                                    " :FromDate")
                     + StatusCondition(params, ACriteria, QStringLiteral("H")) + QStringLiteral(")");
        lines += QStringLiteral(" AND X2.ReferenceNumber > 0 AND ") + BuildExtraCriteria(ACriteria, params);
    } else {
        // Groups and wares are tested only when they were set; a list never set must not act as
        // "-1" here.
        lines += QStringLiteral(" AND (1=1");
        if (ACriteria.WareGroupsSet)
            lines += QStringLiteral(" AND WG.WareGroupNumber IN (%1)")
                         .arg(BindList(params, QStringLiteral("Group"), ACriteria.WareGroups));
        if (ACriteria.WaresSet)
            lines += QStringLiteral(" AND AL.WareNumber NOT IN (%1)")
                         .arg(BindList(params, QStringLiteral("Ware"), ACriteria.Wares));
        if (ACriteria.OnlyManualLines)
            lines += QStringLiteral(" AND ARO.PacketItemNumber IS NULL");
        // A line with no ware number would fail a group or ware test, since comparing null is not
        // true, so this branch lets it in. The manual-lines test is repeated because the branch
        // would otherwise admit packet lines too.
        lines += QStringLiteral(") OR (COALESCE(AL.WareNumber, 0) = 0");
        if (ACriteria.OnlyManualLines)
            lines += QStringLiteral(" AND ARO.PacketItemNumber IS NULL");
        lines += QStringLiteral(")");
    }
    sql += lines + QLatin1Char(')');

    // A firm/day run has this condition inside the sub-select already, through BuildExtraCriteria.
    if (!AFirmDayReport && !ACriteria.Departments.isEmpty())
        sql += QStringLiteral(" AND ") + DepartmentCondition(params, ACriteria);
    // Reservations whose staff member is not found count as -1 and stay in the list whichever
    // users are chosen.
    if (!ACriteria.UserIds.isEmpty())
        sql += QStringLiteral(" AND COALESCE(P.UserIDNumber, -1) IN (-1, %1)")
                   .arg(BindList(params, QStringLiteral("User"), ACriteria.UserIds));
    params.Set(QStringLiteral("Reference"), ACriteria.ReferenceNumber);
    if (ACriteria.MainCourseNotInOrderBook && course) {
        // Leaves out a course linked to itself, while reservations without a link stay. The
        // reference may then be either the line's own reservation or the main one it is linked
        // under.
        sql += QStringLiteral(" AND (RRX.FK_ReferenceNumber IS NULL OR RRX.FK_ReferenceNumber <>"
                              " RRX.FK_ReferenceNumberSub)");
        if (ACriteria.ReferenceNumber > 0)
            sql += QStringLiteral(" AND (X.ReferenceNumber = :Reference OR RRX.FK_ReferenceNumber = :Reference)");
    } else if (ACriteria.ReferenceNumber > 0) {
        sql += QStringLiteral(" AND X.ReferenceNumber = :Reference");
        // Here -1 stands for every person. The criteria's usual 0 restricts the statement to the
        // rows of the reservation head.
        if (ACriteria.GuestNumber != -1) {
            params.Set(QStringLiteral("Guest"), ACriteria.GuestNumber);
            sql += QStringLiteral(" AND X.GuestNumber = :Guest");
        }
    }
    // The reading loop relies on both orders. In a name list persons must come before guest 0, so
    // that the head's row can be dropped when a person has the line; otherwise rows of one line
    // must be adjacent to be skipped together.
    sql += names ? QStringLiteral(" ORDER BY X.ReferenceNumber, X.GuestNumber DESC, AL.ArrangementLineNumber")
                 : QStringLiteral(" ORDER BY AL.ArrangementLineNumber");
    SetCommand(sql);
}

// A leaner statement without names, addresses, pax or hall names; the reading code tests for such
// columns before copying them. It has no status condition, which leaves that test to the reading
// loop, and it does not read IncludeNameListRes.
void TArrangementQueryFX::CreateQueryRef(const TArrangementCriteria& ACriteria, int AReferenceNumber, int AGuestNumber)
{
    Close();
    TSqlParams& params = CommandParams();
    params.Clear();
    const bool course = ACriteria.SortByMainCourseRef;
    const QString reference = course ? QStringLiteral("CASE WHEN COALESCE(RRX.FK_ReferenceNumber, 0) > 0"
                                                      " THEN RRX.FK_ReferenceNumber ELSE X.ReferenceNumber END")
                                     : QStringLiteral("X.ReferenceNumber");
    QString sql = QStringLiteral("/*TArrangementQueryFX.CreateQueryRef*/SELECT DISTINCT")
                  + SharedColumns(ACriteria, reference) + QStringLiteral(", AL.TotalPrice, AL.Pieces");
    sql += QStringLiteral(
        " FROM ArrangementReservationsXtab X LEFT JOIN ArrangementLines AL ON AL.ArrangementLineNumber ="
        " X.ArrangementLineNumber LEFT JOIN Reservations R ON R.ReferenceNumber = X.ReferenceNumber"
        " AND R.GuestNumber = X.GuestNumber LEFT JOIN Ware W ON W.WareNumber = AL.WareNumber LEFT JOIN Waregroups WG"
        " ON WG.WareGroupNumber = W.WareGroupNumber LEFT JOIN ConferenceRooms CR ON CR.ConferenceRoomNumber ="
        " AL.HallNumber INNER JOIN ReservationMain RM ON RM.REFERENCENUMBER = X.ReferenceNumber"
        " LEFT JOIN Departments DEP ON DEP.PK_Department = AL.FK_ExDepartment");
    sql += DepartmentJoins(ACriteria, QStringLiteral("AL"));
    sql += QStringLiteral(" LEFT JOIN ConferenceRooms SH ON SH.ConferenceRoomNumber = AL.FK_HallNumber");
    // The packet link, which the manual-lines condition reads.
    if (ACriteria.OnlyManualLines)
        sql += QStringLiteral(
            " LEFT JOIN ArrangementRoomXtab ARO ON ARO.ArrangementLineNumber = AL.ArrangementLineNumber");
    if (course)
        sql += QStringLiteral(
            " LEFT JOIN ReservationReservationXtab RRX ON RRX.FK_ReferenceNumberSub = X.ReferenceNumber");
    params.Set(QStringLiteral("Reference"), AReferenceNumber);
    // For a course the reservations are chosen at the end of the statement, and the guest number
    // is not used.
    if (course) {
        sql += QStringLiteral(" WHERE 1=1");
    } else {
        sql += QStringLiteral(" WHERE X.ReferenceNumber = :Reference");
        if (AGuestNumber > 0) {
            params.Set(QStringLiteral("Guest"), AGuestNumber);
            sql += QStringLiteral(" AND X.GuestNumber = :Guest");
        }
    }
    // A single day takes precedence over the period. The time window applies in both cases, and
    // with neither of them lines of all days and times are returned.
    if (!ACriteria.SpecificDate.isEmpty()) {
        sql += TimeWindow(params, ACriteria, QStringLiteral("AL"));
        params.Set(QStringLiteral("aDate"), ACriteria.SpecificDate);
        sql += QStringLiteral(" AND AL.Date = :aDate");
    } else if (ACriteria.LimitBetweenDays) {
        sql += TimeWindow(params, ACriteria, QStringLiteral("AL"));
        params.Set(QStringLiteral("perFromDate"), ACriteria.FromDate);
        params.Set(QStringLiteral("perToDate"), ACriteria.ToDate);
        sql += QStringLiteral(" AND AL.Date BETWEEN :perFromDate AND :perToDate");
    }
    // No priority counts as 0 here, so a list containing 0 also leaves out the lines without one.
    if (!ACriteria.Priority.isEmpty())
        sql += QStringLiteral(" AND COALESCE(AL.Priority, 0) NOT IN (%1)")
                   .arg(BindList(params, QStringLiteral("Priority"), ACriteria.Priority));
    sql += QStringLiteral(" AND ") + BuildExtraCriteria(ACriteria, params);
    // Takes the course itself and the reservations linked under it: for 200 with 205 and 206 below
    // it, the lines of all three. The second half of the UNION keeps a course that has no links.
    if (course)
        sql += QStringLiteral(" AND X.ReferenceNumber IN (SELECT FK_ReferenceNumberSub FROM ReservationReservationXtab"
                              " WHERE FK_ReferenceNumber = :Reference UNION SELECT ReferenceNumber FROM"
                              " ReservationMain WHERE ReferenceNumber = :Reference)");
    // The reading loop skips repeated rows of a line, one per person or department link, by
    // reading on until the number changes.
    sql += QStringLiteral(" ORDER BY AL.ArrangementLineNumber");
    SetCommand(sql);
}

} // namespace vendrix
