/*
 * Finds the lines without a room link that fall outside a stay and has TArrangementLineFX delete
 * them one by one, and looks up a department's visible number by its key. ClearManualLines reads
 * and deletes on the caller's state, while DepartmentNumber reads with a null state.
 */
#include "conference/arrangements/ArrangementLinesStoreFX.h"

#include "conference/arrangements/ArrangementLineFX.h"
#include "conference/halls/HallReads.h"

namespace vendrix {

namespace {

// Dates compare as yyyymmdd texts and both ends of the stay belong to it: with a departure of
// 20240512 a line of that day stays and one of 20240513 goes. DISTINCT lists a line once even when
// several persons share it.
const QString kOutsideStay = QStringLiteral(
    "/*TArrangementLinesStoreFX.ClearManualLines*/SELECT DISTINCT A.ArrangementLineNumber FROM ArrangementLines A"
    " INNER JOIN ArrangementReservationsXtab X ON X.ArrangementLineNumber = A.ArrangementLineNumber"
    " WHERE X.ReferenceNumber = :Reference AND (A.Date < :Arrival OR A.Date > :Departure)"
    " AND NOT EXISTS (SELECT 1 FROM ArrangementRoomXtab R WHERE R.ArrangementLineNumber = A.ArrangementLineNumber)"
    " ORDER BY A.ArrangementLineNumber");
const QString kDepartmentNumber = QStringLiteral(
    "/*TArrangementLinesStoreFX.DepartmentNumber*/SELECT DepartmentNumber FROM Departments"
    " WHERE PK_Department = :pPK_Department");

} // namespace

void TArrangementLinesStoreFX::ClearManualLines(TDbState* AState, const QDate& AArrival, const QDate& ADeparture,
                                                int AReferenceNumber)
{
    // The numbers are collected and the query ends with its block before the first delete, so no
    // cursor is open on the tables being changed.
    QList<int> lines;
    {
        TBaseQuery q(AState);
        q.SetCommand(kOutsideStay);
        q.CommandParams() = HallParams(
            {{QStringLiteral("Reference"), AReferenceNumber},
             {QStringLiteral("Arrival"), AArrival.toString(QStringLiteral("yyyyMMdd"))},
             {QStringLiteral("Departure"), ADeparture.toString(QStringLiteral("yyyyMMdd"))}});
        q.Open();
        for (; !q.Eof(); q.Next())
            lines << q.FieldValue(0).toInt();
    }
    for (int line : lines)
        TArrangementLineFX::DeleteArrangementLine(AState, line);
}

QString TArrangementLinesStoreFX::DepartmentNumber(int APK_Department)
{
    if (APK_Department <= 0)
        return {};
    const QVariant number = RoomScalar(nullptr, kDepartmentNumber,
                                       HallParams({{QStringLiteral("pPK_Department"), APK_Department}}));
    return number.isNull() ? QString() : number.toString().trimmed();
}

} // namespace vendrix
