// The lines booked on wares in a period, for the ware capacity checks and the ware
// picker. Lists reach the statement only as the numbers they hold; days, times and
// reservation numbers bound.

#include "conference/arrangements/ArrangementLineFX.h"

#include "core/NumberList.h"

namespace vendrix {

// Composes one SELECT over the arrangement lines booked on wares, with its parameters, and leaves
// running it to the caller. Control enters through one of two methods, which differ mainly in how
// they word the reservation status criterion; both hand it as finished SQL to ComposeBetweenDates,
// which adds joins, criteria and bound values. The optional pieces depend on each other: a join is
// added only when a later criterion needs it, and a parameter is bound under the same condition
// that put its placeholder into the text.
void TArrangementLineFX::OpenBetweenDates(const QDateTime& AStartDate, const QDateTime& AEndDate,
                                          bool AIncludeTentativeInArrReports, bool AUseWareGroups,
                                          const QString& AItems, const QString& AHotelNumbersCSV,
                                          const QString& AWareTypes, bool ADepartureTimeRequired,
                                          bool AIncludeOutOfHouse, int AReferenceNumber,
                                          bool ASearchMainCourseReference)
{
    // Status 6 is admitted only with AIncludeOutOfHouse; 7 and 8 stay out in both cases. Each
    // piece starts with blanks and AND, so pieces can be strung together after the WHERE line:
    // with both flags false the result excludes 6, 7 and 8 and then 4 as well.
    QString statuses = AIncludeOutOfHouse ? QStringLiteral("  AND Reservations.Status NOT IN (7, 8)")
                                          : QStringLiteral("  AND Reservations.Status NOT IN (6, 7, 8)");
    if (!AIncludeTentativeInArrReports)
        statuses += QStringLiteral("  AND Reservations.Status <> 4");
    ComposeBetweenDates(QStringLiteral("OpenBetweenDates"), AStartDate, AEndDate, statuses, AUseWareGroups, AItems,
                        AHotelNumbersCSV, AWareTypes, ADepartureTimeRequired, AReferenceNumber,
                        ASearchMainCourseReference);
}

void TArrangementLineFX::SelectForBanketPlan(const QDateTime& AStartDate, const QDateTime& AEndDate,
                                             const QString& AStatuses, bool AUseWareGroups, const QString& AItems,
                                             const QString& AHotelNumbersCSV, const QString& AWareTypes,
                                             int AReferenceNumber, bool ASearchMainCourseReference)
{
    const QString method = QStringLiteral("SelectForBanketPlan");
    // The statuses are numbers written anew; an empty list admits none.
    const QString statuses = CheckedNumberList(AStatuses, ClassName(), method, true);
    // IN () without a value is not valid standard SQL, so an empty list becomes IN (-1). The false
    // asks for no departure time, which keeps open-ended lines in the plan.
    ComposeBetweenDates(
        method, AStartDate, AEndDate,
        QStringLiteral("  AND Reservations.Status IN (%1)").arg(statuses.isEmpty() ? QStringLiteral("-1") : statuses),
        AUseWareGroups, AItems, AHotelNumbersCSV, AWareTypes, false, AReferenceNumber, ASearchMainCourseReference);
}

// AStatusCriterion goes into the statement unchecked, so a caller must pass finished SQL that
// begins with AND and is built from constants or checked numbers.
void TArrangementLineFX::ComposeBetweenDates(const QString& AMethod, const QDateTime& AStartDate,
                                             const QDateTime& AEndDate, const QString& AStatusCriterion,
                                             bool AUseWareGroups, const QString& AItems,
                                             const QString& AHotelNumbersCSV, const QString& AWareTypes,
                                             bool ADepartureTimeRequired, int AReferenceNumber,
                                             bool ASearchMainCourseReference)
{
    const QString& method = AMethod;
    const QString items = CheckedNumberList(AItems, ClassName(), method, true);
    // "-4" means no hotel restriction, the same as an empty list; without this test it would be
    // looked up as a hotel number.
    const QString hotels = AHotelNumbersCSV.trimmed() == QLatin1String("-4")
                               ? QString()
                               : CheckedNumberList(AHotelNumbersCSV, ClassName(), method, true);
    const QString types = CheckedNumberList(AWareTypes, ClassName(), method, true);
    // A reference above 0 works in one of two ways. With 12 and the flag off, only lines of
    // reservation 12 are found; with the flag on, those of the reservations linked under 12. Zero
    // or less searches neither way.
    const bool mainCourse = AReferenceNumber > 0 && ASearchMainCourseReference;
    SetSelectMode(TSelectModeSet{smCustom});
    // The link table has a row per guest, and the guest number is not selected, so DISTINCT folds
    // a line shared by several guests into one row. A line shared by two reservations still gives
    // two rows, because ReferenceNumber is selected.
    SelectSQL().Add(ClassName(), method,
                    QStringLiteral("SELECT DISTINCT ArrangementLines.ArrangementLineNumber, ArrangementLines.Date,"
                                   " ArrangementLines.Time, ArrangementLines.DepartureTime, ArrangementLines.Pieces,"
                                   " ArrangementLines.WareNumber, ArrangementReservationsXtab.ReferenceNumber,"
                                   " WareGroups.WareGroupNumber, Ware.WareLinkNumber, Ware.Payment"
                                   " FROM ArrangementReservationsXtab"));
    // The reference sits in the ON part of a LEFT JOIN, so by itself it removes nothing: links of
    // other reservations merely get a NULL status. The status criterion in the WHERE then drops
    // them, since NULL passes neither IN nor NOT IN. Without that criterion the reference would
    // not restrict the result.
    SelectSQL().Add(QStringLiteral("LEFT JOIN Reservations ON Reservations.ReferenceNumber"
                                   " = ArrangementReservationsXtab.ReferenceNumber"
                                   " AND Reservations.GuestNumber = ArrangementReservationsXtab.GuestNumber")
                    + (AReferenceNumber > 0 && !ASearchMainCourseReference
                           ? QStringLiteral(" AND Reservations.ReferenceNumber = :Reference")
                           : QString()));
    SelectSQL().Add(QStringLiteral("LEFT JOIN ArrangementLines ON ArrangementLines.ArrangementLineNumber"
                                   " = ArrangementReservationsXtab.ArrangementLineNumber"));
    SelectSQL().Add(QStringLiteral("INNER JOIN Ware ON Ware.WareNumber = ArrangementLines.WareNumber"));
    SelectSQL().Add(QStringLiteral("LEFT JOIN WareGroups ON WareGroups.WareGroupNumber = Ware.WareGroupNumber"));
    // Both the hotel criterion and the join on linked reservations below name ReservationMain, so
    // this condition has to cover both uses, and this join has to come first.
    if (!hotels.isEmpty() || mainCourse)
        SelectSQL().Add(QStringLiteral("INNER JOIN ReservationMain ON ReservationMain.ReferenceNumber"
                                       " = ArrangementReservationsXtab.ReferenceNumber"));
    if (mainCourse)
        SelectSQL().Add(QStringLiteral("INNER JOIN ReservationReservationXtab ON"
                                       " ReservationReservationXtab.FK_ReferenceNumberSub"
                                       " = ReservationMain.ReferenceNumber"
                                       " AND ReservationReservationXtab.FK_ReferenceNumber = :Reference"));
    SelectSQL().Add(QStringLiteral("WHERE ArrangementLines.Date >= :FromDay AND ArrangementLines.Date <= :ToDay"));
    SelectSQL().Add(AStatusCriterion);
    // A start at midnight means whole days, and the end time is then ignored. Otherwise the times
    // apply to each day separately: from the 1st at 10:00 to the 3rd at 12:00 finds lines between
    // 10:00 and 12:00 on all three days.
    if (AStartDate.time() > QTime(0, 0)) {
        // Both bounds are strict: for 10:00 to 12:00 a line from 09:30 to 10:30 counts, one ending
        // at 10:00 or starting at 12:00 does not. Either ending closes the outer bracket opened
        // here; the second also admits lines whose departure time is NULL or empty.
        SelectSQL().Add(QStringLiteral("  AND ((ArrangementLines.Time < :ToTime AND ArrangementLines.DepartureTime"
                                       " > :FromTime)")
                        + (ADepartureTimeRequired
                               ? QStringLiteral(")")
                               : QStringLiteral(" OR COALESCE(ArrangementLines.DepartureTime, '') = '')")));
        Params().Set(QStringLiteral("FromTime"), AStartDate.time().toString(QStringLiteral("HH:mm")));
        Params().Set(QStringLiteral("ToTime"), AEndDate.time().toString(QStringLiteral("HH:mm")));
    }
    // The flag decides what AItems holds: ware group numbers here, ware numbers in the other
    // branch. AWareTypes is read only on this side.
    if (AUseWareGroups) {
        if (types.toInt() > 0)
            SelectSQL().Add(QStringLiteral("  AND Ware.Type IN (%1)").arg(types));
        else if (!items.isEmpty())
            SelectSQL().Add(QStringLiteral("  AND WareGroups.WareGroupNumber IN (%1)").arg(items));
    } else if (!items.isEmpty()) {
        SelectSQL().Add(QStringLiteral("  AND ArrangementLines.WareNumber IN (%1)").arg(items));
    }
    if (!hotels.isEmpty())
        SelectSQL().Add(QStringLiteral("  AND ReservationMain.HotelNumber IN (%1)").arg(hotels));
    Params().Set(QStringLiteral("FromDay"), AStartDate.date().toString(QStringLiteral("yyyyMMdd")));
    Params().Set(QStringLiteral("ToDay"), AEndDate.date().toString(QStringLiteral("yyyyMMdd")));
    // The two places that write :Reference exclude each other and together cover every reference
    // above 0, so this test binds it exactly when the text contains it.
    if (AReferenceNumber > 0)
        Params().Set(QStringLiteral("Reference"), AReferenceNumber);
}

} // namespace vendrix
