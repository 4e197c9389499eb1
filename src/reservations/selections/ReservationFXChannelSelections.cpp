// The channel's lists: the stays that the channel has not confirmed (no external
// reference of the qualifier, neither the person's own nor that of another
// person on the same room line), the persons for whom it sent a cancellation,
// and the reservations never passed to it. The reference trees are walked by a
// recursive common table expression: root, group, value.

#include "core/OrvantaException.h"
#include "core/NumberList.h"
#include "reservations/ReservationFX.h"

#include <QDate>
#include <QRegularExpression>

namespace vendrix {

namespace {

const QString kClass = QStringLiteral("TReservationFX");

QString Day(const QDate& ADate)
{
    return ADate.toString(QStringLiteral("yyyyMMdd"));
}

QString LineValue(const QString& AColumn)
{
    return QStringLiteral("CASE WHEN r.GuestNumber = 0 THEN rr.%1 ELSE r.%1 END").arg(AColumn);
}

// The room lines, their persons' rows and reservations (of the hotels listed).
QString LinesAndPersons(const QString& AHotelNumberCSV, const QString& AMethod, const QString& APersonConditions)
{
    const QString hotels = CheckedNumberList(AHotelNumberCSV, kClass, AMethod, true);
    return QStringLiteral(" FROM ReservationRoomline rr INNER JOIN ReservationRoomLineXTab rlx"
                          " ON rlx.LINENUMBER = rr.LINENUMBER"
                          " INNER JOIN ReservationMain RMN ON RMN.ReferenceNumber = rlx.ReferenceNumber")
           + (hotels.isEmpty() ? QString() : QStringLiteral(" AND RMN.HotelNumber IN (%1)").arg(hotels))
           + QStringLiteral(" INNER JOIN Reservations r ON r.ReferenceNumber = rlx.ReferenceNumber"
                            " AND r.GuestNumber = rlx.GuestNumber AND r.ReferenceNumber > 0")
           + APersonConditions;
}

} // namespace

void TReservationFX::SelectForNoCRSConfirmation(const QDate& AFromDate, const QDate& AToDate,
                                                const QString& AReservationTypeCSV,
                                                const QString& AReservationStatusCSV, const QString& AHotelNumberCSV,
                                                const QString& AOrderBy, const QString& AExtRefQualifier,
                                                bool AIgnoreExtRef)
{
    const QString method = QStringLiteral("SelectForNoCRSConfirmation");
    // The order names result columns; nothing else reaches the statement.
    static const QRegularExpression orderBy(QStringLiteral("^[A-Za-z0-9_., ]*$"));
    if (!orderBy.match(AOrderBy).hasMatch())
        throw EOrvantaException(kClass, method, QStringLiteral("Not an order of columns: %1").arg(AOrderBy));
    QString period;
    if (!AFromDate.isValid() && AToDate.isValid())
        period = QStringLiteral(" AND ") + LineValue(QStringLiteral("ArrivalDate")) + QStringLiteral(" <= :ToDate");
    else if (AFromDate.isValid() && !AToDate.isValid())
        period = QStringLiteral(" AND ") + LineValue(QStringLiteral("ArrivalDate")) + QStringLiteral(" >= :FromDate");
    else if (AFromDate.isValid())
        period = QStringLiteral(" AND ") + LineValue(QStringLiteral("DepartureDate"))
                 + QStringLiteral(" > :FromDate AND ") + LineValue(QStringLiteral("ArrivalDate"))
                 + QStringLiteral(" <= :ToDate");
    const QString statuses = CheckedNumberList(AReservationStatusCSV, kClass, method, true);
    const QString types = CheckedNumberList(AReservationTypeCSV, kClass, method, true);
    const QString personConditions = period
                                     + (statuses.isEmpty() ? QStringLiteral(" AND 1 = 0")
                                                           : QStringLiteral(" AND r.Status IN (%1)").arg(statuses))
                                     + (types.isEmpty()
                                            ? QString()
                                            : QStringLiteral(" AND RMN.ReservationType IN (%1)").arg(types));
    // The persons on a room line with a holder of the reference.
    const QString covered = QStringLiteral(
        " WITH RECURSIVE Tree (ID, RootID, Depth) AS (SELECT E.ID, E.ID, 0 FROM ExternalReference E"
        " WHERE EXISTS (SELECT 1 FROM ReservationExternalRefXtab X WHERE X.FK_ExternalRefID = E.ID)"
        " UNION ALL SELECT C.ID, T.RootID, T.Depth + 1 FROM ExternalReference C INNER JOIN Tree T ON C.ParentID = T.ID"
        " WHERE T.Depth < 2),"
        " Holders AS (SELECT DISTINCT X.FK_ReferenceNumber, X.FK_GuestNumber FROM Tree T"
        " INNER JOIN ExternalReference V ON V.ID = T.ID"
        " INNER JOIN ReservationExternalRefXtab X ON X.FK_ExternalRefID = T.RootID"
        " WHERE T.Depth = 2 AND V.Qualifier = :Qualifier),"
        " Covered AS (SELECT DISTINCT L.ReferenceNumber, L.GuestNumber FROM Holders H"
        " INNER JOIN ReservationRoomLineXTab HL ON HL.ReferenceNumber = H.FK_ReferenceNumber"
        " AND HL.GuestNumber = H.FK_GuestNumber INNER JOIN ReservationRoomLineXTab L ON L.LINENUMBER = "
        "HL.LINENUMBER) ");
    SelectSQL().Add(
        ClassName(), method,
        (AIgnoreExtRef ? QString() : covered)
            + QStringLiteral(
                "SELECT r.ReferenceNumber AS ReferenceNumber, r.GuestNumber AS GuestNumber, r.Status AS Status, ")
            + LineValue(QStringLiteral("ArrivalDate")) + QStringLiteral(" AS ArrivalDate, ")
            + LineValue(QStringLiteral("DepartureDate"))
            + QStringLiteral(
                " AS DepartureDate, CASE WHEN COALESCE(ra.FirstName, '') = '' THEN ra.LastName"
                " ELSE ra.LastName || ', ' || ra.FirstName END AS FullName, rt.Type AS RoomType,"
                " rm.Number AS RoomNumber, rlx.LINENUMBER AS LineNumber, rtBook.HotelNumber AS HotelNumber,"
                " C.CustomerNumber AS HotelCustomerNumber")
            + LinesAndPersons(AHotelNumberCSV, method, personConditions)
            + QStringLiteral(" INNER JOIN ReservationAddressXTab rax ON rax.ReferenceNumber = r.ReferenceNumber"
                             " AND rax.GuestNumber = r.GuestNumber"
                             " INNER JOIN ReservationAddress ra ON ra.AddressNumber = rax.AddressNumber"
                             " AND ra.AddressType = 1"
                             " LEFT JOIN Rooms rm ON rm.RoomNumber = rr.RoomNumber"
                             " LEFT JOIN RoomTypes rt ON rt.RoomTypeNumber = rm.RoomTypeNumber"
                             " LEFT JOIN RoomTypes rtBook ON rtBook.RoomTypeNumber = rr.BookedTypeNumber"
                             " LEFT JOIN Customer C ON C.HotelNumber = rtBook.HotelNumber AND C.CustomerTypeNumber = 7"
                             " AND COALESCE(C.MarkAsDeleted, 0) = 0")
            + (AIgnoreExtRef ? QString()
                             : QStringLiteral(" WHERE NOT EXISTS (SELECT 1 FROM Covered V"
                                              " WHERE V.ReferenceNumber = r.ReferenceNumber"
                                              " AND V.GuestNumber = r.GuestNumber)")));
    WhereSQL().Clear();
    SetOrderBySQL(AOrderBy.trimmed().isEmpty() ? QString() : QStringLiteral("ORDER BY ") + AOrderBy);
    CreateSQL();
    if (AFromDate.isValid())
        Params().Set(QStringLiteral("FromDate"), Day(AFromDate));
    if (AToDate.isValid())
        Params().Set(QStringLiteral("ToDate"), Day(AToDate));
    if (!AIgnoreExtRef)
        Params().Set(QStringLiteral("Qualifier"), AExtRefQualifier);
}

void TReservationFX::SelectForRebookCRSCancelledRes(const QDate& AToDate, const QString& AHotelNumberCSV)
{
    const QString method = QStringLiteral("SelectForRebookCRSCancelledRes");
    SelectSQL().Add(ClassName(), method,
                    QStringLiteral("SELECT r.ReferenceNumber, r.GuestNumber, rlx.LINENUMBER AS LineNumber,"
                                   " rtBook.HotelNumber")
                        + LinesAndPersons(AHotelNumberCSV, method,
                                          QStringLiteral(" AND ") + LineValue(QStringLiteral("ArrivalDate"))
                                              + QStringLiteral(" <= :ToDate AND r.Status < 5"))
                        + QStringLiteral(" LEFT JOIN RoomTypes rtBook ON rtBook.RoomTypeNumber = rr.BookedTypeNumber"
                                         " WHERE COALESCE(GetReservationExternalReference(r.ReferenceNumber,"
                                         " r.GuestNumber, :Qualifier), '') <> ''"));
    WhereSQL().Clear();
    SetOrderBySQL(QString());
    CreateSQL();
    Params().Set(QStringLiteral("ToDate"), Day(AToDate));
    Params().Set(QStringLiteral("Qualifier"), QStringLiteral("CANCEL"));
}

void TReservationFX::SelectNontransferedReservations(TReservationStatusSet AReservationStatusSet)
{
    const QString statuses = StatusSetAsSQLList(AReservationStatusSet);
    SelectSQL().Add(
        ClassName(), QStringLiteral("SelectNontransferedReservations"),
        QStringLiteral("SELECT DISTINCT ReferenceNumber, (SELECT COUNT(*) FROM Reservations A") + GetTableHintSQL()
            + QStringLiteral(" WHERE A.ReferenceNumber = Reservations.ReferenceNumber AND A.GuestNumber > 0)"
                             " AS SubReservations FROM Reservations")
            + GetTableHintSQL());
    WhereSQL().Clear();
    WhereSQL().Add(QStringLiteral("WHERE ReferenceNumber > 0 AND GuestNumber = 0"));
    WhereSQL().Add(statuses.isEmpty() ? QStringLiteral("AND Status < 5") : QStringLiteral("AND Status IN ") + statuses);
    WhereSQL().Add(QStringLiteral("AND COALESCE(AltResNo, '') = ''"));
    SetOrderBySQL(QStringLiteral("ORDER BY ReferenceNumber"));
    CreateSQL();
}

} // namespace vendrix
