// The occurrences the ware plan reads: the wares of the ware link groups a
// pattern with a number for sale rules, per stored occurrence, with the pieces
// sold in its window. A line's moment is its day and 'hh:mm' text made into the
// 'yyyymmdd hh:mm:ss.zzz' form of the occurrence's bounds, so both engines
// compare the same texts.

#include "conference/arrangements/ArrangementLineFX.h"
#include "conference/halls/HallOverlap.h"
#include "conference/recurrence/RecurringPatternFX.h"
#include "core/CodeTexts.h"
#include "core/NumberList.h"

namespace vendrix {

// Assembles one statement from the inside out: the test on persons and reservations (persons), the
// pieces sold that use it (sold), then the outer query over occurrences and wares. All lists are
// checked before the query object is touched, so a refused list leaves it as it was.
void TRecurringPatternSpecifiedFX::SelectForWarePlanReport(
    const QDateTime& AStartDateTime, const QDateTime& AEndDateTime, const QString& AWareGroupsCSV,
    const QString& AWareTypeCSV, const QString& AStartTime, const QString& AEndTime, const QString& AHotelNumberCSV,
    const QString& AReservationStatusCSV, TReservationTypeSet AReservationTypeSet, bool AUseTime,
    TWarePlanSearchType ASearchType, const QString& ASearchReferenceNumberCSV)
{
    const QString method = QStringLiteral("SelectForWarePlanReport");
    // An IN list cannot be bound as a single parameter, so these texts become part of the SQL
    // itself. That is why each one goes through the check for numbers and only the checked copies
    // are used below.
    const auto list = [&](const QString& AList) { return CheckedNumberList(AList, ClassName(), method, true); };
    const QString wareGroups = list(AWareGroupsCSV);
    const QString wareTypes = list(AWareTypeCSV);
    const QString hotels = list(AHotelNumberCSV);
    const QString statuses = list(AReservationStatusCSV);
    const QString references = list(ASearchReferenceNumberCSV);
    const QString types = TStringRes::ReservationTypeToCSV(AReservationTypeSet);

    // The window's bounds as SQL expressions giving text. Year, month, day and time stand in that
    // order at fixed width, so comparing the texts compares the moments.
    const QString from = Dialect().DayTextSQL(QStringLiteral("S.StartDateTime")) + QStringLiteral(" || ' ' || ")
                         + Dialect().TimeTextSQL(QStringLiteral("S.StartDateTime"));
    const QString to = Dialect().DayTextSQL(QStringLiteral("S.EndDateTime")) + QStringLiteral(" || ' ' || ")
                       + Dialect().TimeTextSQL(QStringLiteral("S.EndDateTime"));
    // The start belongs to the window and the end does not. In a window from 18:00 to 23:00, a
    // moment of 18:00 counts and 23:00 does not, so back-to-back occurrences do not share a
    // moment.
    const auto inWindow = [&](const QString& ATime) {
        const QString moment = QStringLiteral("AL.Date || ' ' || %1 || ':00.000'").arg(ATime);
        // The three texts go in with one arg call, which replaces all places in a single pass and
        // never searches the inserted SQL for further marks.
        return QStringLiteral("(%1 >= %2 AND %1 < %3)").arg(moment, from, to);
    };
    // EXISTS instead of a join: a line shared by three persons must add its pieces once, not three
    // times.
    QString persons = QStringLiteral(
        " AND EXISTS (SELECT 1 FROM ArrangementReservationsXtab ARX INNER JOIN Reservations RS"
        " ON RS.ReferenceNumber = ARX.ReferenceNumber AND RS.GuestNumber = ARX.GuestNumber");
    if (!statuses.isEmpty())
        persons += QStringLiteral(" AND RS.Status IN (%1)").arg(statuses);
    persons += QStringLiteral(" INNER JOIN ReservationMain RM ON RM.REFERENCENUMBER = ARX.ReferenceNumber");
    if (!hotels.isEmpty())
        persons += QStringLiteral(" AND RM.HOTELNUMBER IN (%1)").arg(hotels);
    if (!types.isEmpty())
        persons += QStringLiteral(" AND RM.ReservationType IN (%1)").arg(types);
    persons += QStringLiteral(" WHERE ARX.ArrangementLineNumber = AL.ArrangementLineNumber")
               + TArrangementLineFX::SearchReferencesSQL(ASearchType, references,
                                                         QStringLiteral("ARX.ReferenceNumber"));

    // Relates to the outer query through W and S, so it is worked out for each ware and
    // occurrence. A line counts when its start or its departure lies in the window, and once when
    // both do. The outer COALESCE turns a ware without such lines into 0 instead of NULL.
    QString sold = QStringLiteral("(SELECT COALESCE(SUM(COALESCE(AL.Pieces, 0)), 0) FROM ArrangementLines AL"
                                  " WHERE AL.WareNumber = W.WareNumber AND AL.Date >= :FromDate AND AL.Date <= :ToDate"
                                  " AND (%1 OR (TRIM(COALESCE(AL.DepartureTime, '')) <> '' AND %2))")
                       .arg(inWindow(QStringLiteral("COALESCE(AL.Time, '00:00')")),
                            inWindow(QStringLiteral("AL.DepartureTime")));
    // An overlap of times: for 18:00 to 20:00, a line from 17:00 to 18:30 counts and one from
    // 17:00 to 18:00 does not. A line without a departure has an open end and needs only to start
    // before 20:00.
    if (AUseTime)
        sold += QStringLiteral(" AND AL.Time < :ToTime AND ((AL.DepartureTime IS NOT NULL AND AL.DepartureTime"
                               " > :FromTime) OR TRIM(COALESCE(AL.DepartureTime, '')) = '')");
    // Closes the EXISTS opened in persons and the subquery opened in sold. Anything added to
    // either must keep its own brackets balanced.
    sold += persons + QStringLiteral("))");

    // The composer heads the statement with its origin.
    QString sql = QStringLiteral(" SELECT W.WareNumber, W.WareName,"
                                 " S.StartDateTime, S.EndDateTime, WG.SortNumber AS WareGroupSortNumber,"
                                 " W.SortNumber AS WareSortNumber, WG.WareGroupNumber, WG.Text AS WareGroupText, ")
                  + sold
                  + QStringLiteral(" AS Sold FROM RecurringPatternSpecified S"
                                   " INNER JOIN RecurringPattern RP ON RP.Id = S.FK_RecurringPatternId"
                                   " INNER JOIN WareLinkGroup LG ON LG.FK_RecurringPatternId = S.FK_RecurringPatternId"
                                   " INNER JOIN Ware W ON W.WareLinkNumber = LG.Id");
    // The optional conditions continue the ON clause of the join written just before them, so
    // these pieces have to stay in this order.
    if (!wareTypes.isEmpty())
        sql += QStringLiteral(" AND W.Type IN (%1)").arg(wareTypes);
    sql += QStringLiteral(" INNER JOIN Waregroups WG ON WG.WareGroupNumber = W.WareGroupNumber");
    if (!wareGroups.isEmpty())
        sql += QStringLiteral(" AND WG.WareGroupNumber IN (%1)").arg(wareGroups);
    // One row per occurrence, also when the pattern has the rule more than once.
    sql += QStringLiteral(" WHERE S.StartDateTime >= :FromDay AND S.StartDateTime <= :AfterDay"
                          " AND (S.Deleted IS NULL OR S.Deleted = :No) AND EXISTS (SELECT 1 FROM RecurringRule R"
                          " WHERE R.FK_RecurringPatternId = S.FK_RecurringPatternId AND R.RuleType = :ForSale)");
    SetSelectMode(TSelectModeSet{smCustom});
    SelectSQL().Add(QStringLiteral("TRecurringPatternMX"), method, sql);
    SetOrderBySQL(QStringLiteral("ORDER BY S.StartDateTime, WG.SortNumber, W.SortNumber, W.WareNumber"));
    Params().Set(QStringLiteral("FromDay"), Dialect().DateParam(AStartDateTime.date()));
    Params().Set(QStringLiteral("AfterDay"), Dialect().DateParam(AEndDateTime.date().addDays(1)));
    // Two pairs of bounds for the same days: the occurrences are compared with the engine's date
    // values, the lines with day texts, as AL.Date holds text.
    Params().Set(QStringLiteral("FromDate"), HallDayText(AStartDateTime.date()));
    Params().Set(QStringLiteral("ToDate"), HallDayText(AEndDateTime.date()));
    Params().Set(QStringLiteral("No"), 0);
    Params().Set(QStringLiteral("ForSale"), int(rtNumberForSale));
    // These two parameters stand in the statement only when the overlap test was added above, so
    // both places depend on the same flag.
    if (AUseTime) {
        Params().Set(QStringLiteral("FromTime"), AStartTime);
        // As text "00:00" is below every other time, so an end at midnight would let no line
        // through the "less than" test.
        Params().Set(QStringLiteral("ToTime"),
                     AEndTime == QStringLiteral("00:00") ? QStringLiteral("23:59") : AEndTime);
    }
    CreateSQL();
}

} // namespace vendrix
