// The lines one department, one table booking or one day of a booking has to
// deliver, as statements for the caller to open. Numbers are written as the
// integers they are, dates as the 'yyyymmdd' texts made here; the day start is
// bound.

#include "conference/arrangements/ArrangementDay.h"
#include "conference/arrangements/ArrangementLineFX.h"

namespace vendrix {

namespace {

// Composes the statements for the lines of one booking or one of its guests, to be opened by the
// caller. The two department selections share the helpers for the person criteria and the pieces
// columns, which rely on the aliases X for the link table and A for the lines. Their SELECT text
// ends in WHERE (1=1), so that criteria starting with AND can follow through WhereSQL, and the
// order is set apart. The table booking plan instead writes its whole statement, order included,
// in one text.
QString PersonCriteria(int AReference, int AGuest)
{
    // A number of zero or less adds no criterion, so 12 and 0 give only the reference, and 0 and 0
    // give an empty text that leaves the selection open to all bookings.
    QString criteria;
    if (AReference > 0)
        criteria += QStringLiteral(" AND X.ReferenceNumber = %1").arg(AReference);
    if (AGuest > 0)
        criteria += QStringLiteral(" AND X.GuestNumber = %1").arg(AGuest);
    return criteria;
}

// A person's share of a line, or the line's pieces for the whole booking.
QString PiecesColumns(int AReference, int AGuest)
{
    // The result has to stand directly after SELECT, because the second form starts with DISTINCT;
    // that folds a line linked to several guests into one row. Both forms deliver a Pieces column,
    // but only the second returns ReferenceNumber.
    return AGuest > 0
               ? QStringLiteral("X.ArrangementLineNumber, GetArrPax(A.ArrangementLineNumber, %1, %2, 0) AS Pieces")
                     .arg(AReference)
                     .arg(AGuest)
               : QStringLiteral("DISTINCT X.ArrangementLineNumber, X.ReferenceNumber, A.Pieces");
}

} // namespace

// A department of 0 or more restricts the lines here, so "all departments" has to be passed as a
// negative number; SelectWithDepartment already treats 0 as all.
void TArrangementLineFX::SelectForArrangementVendrix(int AReferenceNumber, int AGuestNumber, const QDate& ADate,
                                                     int APK_DepartmentNumber)
{
    ClearSQL(false);
    SetSelectMode(TSelectModeSet{smCustom});
    // Lines and wares are joined with INNER JOIN, so a line without a known ware is missing, while
    // one without a conference room, department or ware group stays with NULL in those columns.
    // The two-argument arg fills both places in one pass, so nothing inside the inserted SQL is
    // taken for a placeholder.
    SelectSQL().Add(
        ClassName(), QStringLiteral("SelectForArrangementVendrix"),
        QStringLiteral(
            "SELECT %1, A.Date, D.DepartmentNumber AS DepartmentNumber, A.FK_ExDepartment, A.Price, A.TotalPrice,"
            " GetArrangementLineDepartmentStr(A.ArrangementLineNumber, 0, 0) AS Departments,"
            " GetArrangementLineDepartmentStr(A.ArrangementLineNumber, 1, 1) AS PKDepartments, A.Time,"
            " A.DepartureTime, A.WareNumber, A.WareText, COALESCE(A.PacketItemNumber, 0) AS PacketItemNumber,"
            " A.PlaceText, A.HallNumber, CAST(A.Note AS VARCHAR(2000)) AS Note, %2 AS OrvantaDateTimeOrder,"
            " C.Number, C.Name, CAST(G.SortNumber AS VARCHAR(5)) AS GroupSortNumber, G.Text AS WareGroupName,"
            " G.WareGroupNumber, CAST(W.SortNumber AS VARCHAR(5)) AS WareSortNumber,"
            " CAST('' AS VARCHAR(255)) AS CalculatedWareDepartments FROM ArrangementReservationsXtab X"
            " INNER JOIN ArrangementLines A ON A.ArrangementLineNumber = X.ArrangementLineNumber"
            " LEFT JOIN ConferenceRooms C ON C.ConferenceRoomNumber = A.HallNumber"
            " INNER JOIN Ware W ON W.WareNumber = A.WareNumber LEFT JOIN Departments D ON D.PK_Department ="
            " A.FK_ExDepartment LEFT JOIN Waregroups G ON G.WareGroupNumber = W.WareGroupNumber WHERE (1=1)")
            .arg(PiecesColumns(AReferenceNumber, AGuestNumber), DateTimeOrderSQL(QStringLiteral("A."))));
    // The day criterion is added in every case, unlike the person criteria, so the result covers a
    // single day and the order below needs no date column.
    WhereSQL().Add(PersonCriteria(AReferenceNumber, AGuestNumber)
                   + QStringLiteral(" AND A.Date = '%1'").arg(ADate.toString(QStringLiteral("yyyyMMdd"))));
    // A table-booking ware of the department, or a packet line it delivers.
    if (APK_DepartmentNumber >= 0)
        WhereSQL().Add(QStringLiteral(" AND (EXISTS (SELECT 1 FROM WareDepartmentsXtab WD WHERE WD.WareNumber ="
                                      " A.WareNumber AND WD.Type = 3 AND WD.FK_Department = %1)"
                                      " OR (COALESCE(A.PacketItemNumber, 0) > 0 AND EXISTS (SELECT 1 FROM"
                                      " ArrangementLineDepartmentXTab LD WHERE LD.FK_ArrangementLineNumber ="
                                      " A.ArrangementLineNumber AND LD.FK_DepartmentNumber = %1)))")
                           .arg(APK_DepartmentNumber));
    SetOrderBySQL(QStringLiteral("ORDER BY OrvantaDateTimeOrder"));
    // The day start is the only bound value; booking, guest, day and department already stand in
    // the text.
    Params().Set(QStringLiteral("DayStart"), ArrangementDayStart());
}

void TArrangementLineFX::SelectWithDepartment(int AReferenceNumber, int AGuestNumber, int APKDepartment,
                                              const QString& ADate)
{
    ClearSQL(false);
    SetSelectMode(TSelectModeSet{smCustom});
    // A.Time is selected only for the whole booking, so a reader of the guest form finds no Time
    // field. The inner joins demand more than in SelectForArrangementVendrix: the ware needs a
    // group, and FK_ExDepartment has to name an existing department, even when the line is found
    // through its department links.
    SelectSQL().Add(
        ClassName(), QStringLiteral("SelectWithDepartment"),
        QStringLiteral("SELECT %1%2, G.SortNumber AS GroupSortNumber, W.SortNumber AS WareSortNumber, A.WareText,"
                       " A.Price, A.TotalPrice, A.Date, CAST(A.Note AS VARCHAR(1000)) AS Note,"
                       " %3 AS OrvantaDateTimeOrder, A.FK_ExDepartment FROM ArrangementReservationsXtab X"
                       " INNER JOIN ArrangementLines A ON A.ArrangementLineNumber = X.ArrangementLineNumber"
                       " LEFT JOIN Ware W ON W.WareNumber = A.WareNumber"
                       " INNER JOIN Waregroups G ON G.WareGroupNumber = W.WareGroupNumber"
                       " INNER JOIN Departments D ON D.PK_Department = A.FK_ExDepartment WHERE (1=1)")
            .arg(PiecesColumns(AReferenceNumber, AGuestNumber),
                 AGuestNumber > 0 ? QString() : QStringLiteral(", A.Time"), DateTimeOrderSQL(QStringLiteral("A."))));
    QString criteria = PersonCriteria(AReferenceNumber, AGuestNumber);
    // A line belongs to the department either by its own FK_ExDepartment or by a row in the link
    // table. One arg call fills both %1, as arg replaces each occurrence of the lowest number.
    if (APKDepartment > 0)
        criteria += QStringLiteral(" AND (A.FK_ExDepartment = %1 OR EXISTS (SELECT 1 FROM ArrangementLineDepartmentXTab"
                                   " LD WHERE LD.FK_ArrangementLineNumber = A.ArrangementLineNumber"
                                   " AND LD.FK_DepartmentNumber = %1))")
                        .arg(APKDepartment);
    // Only a day's text of eight digits reaches the statement.
    const QString day = ADate.trimmed();
    // An empty day means all days. A text that is no date, such as "2024-03-05", turns into an
    // empty string after parsing; the criterion then compares with '' instead of falling away, so
    // bad input does not widen the selection to every day.
    if (!day.isEmpty())
        criteria += QStringLiteral(" AND A.Date = '%1'")
                        .arg(QDate::fromString(day, QStringLiteral("yyyyMMdd")).toString(QStringLiteral("yyyyMMdd")));
    WhereSQL().Add(criteria);
    // The date leads because without a day criterion the lines of several days come together.
    SetOrderBySQL(QStringLiteral("ORDER BY Date, OrvantaDateTimeOrder"));
    Params().Set(QStringLiteral("DayStart"), ArrangementDayStart());
}

void TArrangementLineFX::SelectForTablebookingPlan(int AReferenceNumber, int AGuestNumber,
                                                   const QDateTime& AStartDatetime, const QDateTime& AEndDatetime)
{
    // The plan shows the lines of the booking's own day only.
    Q_UNUSED(AEndDatetime)
    ClearSQL(false);
    SetSelectMode(TSelectModeSet{smCustom});
    // Reference and guest are always compared, even when 0, because PersonCriteria is not used
    // here. The order is the plain clock time, so 01:00 comes before 18:00, and no day start has
    // to be bound.
    SelectSQL().Add(ClassName(), QStringLiteral("SelectForTablebookingPlan"),
                    QStringLiteral("SELECT A.* FROM ArrangementLines A INNER JOIN ArrangementReservationsXtab X"
                                   " ON X.ArrangementLineNumber = A.ArrangementLineNumber AND X.ReferenceNumber = %1"
                                   " AND X.GuestNumber = %2 WHERE A.Date = '%3' ORDER BY A.Time")
                        .arg(AReferenceNumber)
                        .arg(AGuestNumber)
                        .arg(AStartDatetime.date().toString(QStringLiteral("yyyyMMdd"))));
}

} // namespace vendrix
