// The reads of a folio, a receipt, a bill export and the customer card of their
// reservation.

#include "reservations/ReservationFX.h"

#include "data/Component.h"
#include "data/Nexus.h"
#include "data/sets/BaseQuery.h"
#include "reservations/procedures/ReservationFunctions.h"
#include "types/AddressType.h"

#include <optional>

namespace vendrix {

namespace {

// The rows of the given person (:GuestNumber, when above 0) and of the head of
// the reservation (:ReferenceNumber): ABody up to its WHERE, once for each, so
// that each row is found by its key. An OR of the two numbers makes SQLite build
// a temporary index of them on every run. AAlias names the reservation rows,
// with its dot.
QString PersonAndHead(const QString& ABody, const QString& AAlias)
{
    return QStringLiteral("%1 WHERE %2ReferenceNumber = :ReferenceNumber AND %2GuestNumber = :GuestNumber"
                          " AND :GuestNumber > 0 UNION ALL %1 WHERE %2ReferenceNumber = :ReferenceNumber"
                          " AND %2GuestNumber = 0")
        .arg(ABody, AAlias);
}

// The order last asked about and the reservation row it was made for (none when
// the order has no row).
struct TLastOrder {
    int OrderId = 0;
    bool Asked = false;
    std::optional<std::pair<int, int>> Row;
};

// The read statement of SelectForFolio, with the person's linked guest when APerson.
QString FolioReadSQL(bool APerson, const QString& AHint)
{
    // The row's booking lines are counted, and their last departure read, by
    // subqueries on the row's own keys; the system date is the row of the lowest
    // number, joined by its key. A table expression joined to the rows, or one
    // ordered for its first row, makes SQLite build a temporary table (and an
    // index on it) on every run.
    const QString rowLines = QStringLiteral(" FROM ReservationRoomlineXTab X") + AHint;
    const QString onRow = QStringLiteral(
        " WHERE X.ReferenceNumber = R.ReferenceNumber AND X.GuestNumber = R.GuestNumber)");
    const QString count = QStringLiteral("(SELECT COUNT(*)") + rowLines + onRow;
    // A head with exactly one line takes the line's departure: counted and read
    // in one pass over its links (each link joins at most one line, by its key).
    const QString departure = QStringLiteral("(SELECT CASE WHEN COUNT(*) = 1 THEN MAX(RL.DepartureDate)"
                                             " ELSE R.DepartureDate END")
                              + rowLines + QStringLiteral(" LEFT JOIN ReservationRoomline RL") + AHint
                              + QStringLiteral(" ON RL.LINENUMBER = X.LINENUMBER") + onRow;
    QString body =
        QStringLiteral(
            " SELECT R.ReferenceNumber, R.GuestNumber AS GuestNumber, R.Status, R.CREDITMAX, R.VOUCHER,"
            " R.SPLITBILL, R.Currency, R.MARKETSEGMENT, R.POINTOFSALE, R.ArrivalDate, R.ArrivalTime, R.DepartureTime,"
            " R.AltResNo, R.FK_InvoiceAutoSettingId, CASE WHEN R.GuestNumber = 0 THEN %2 ELSE"
            " R.DepartureDate END AS DepartureDate, RM.HOTELNUMBER AS HotelNumber, RM.FkCustomerHotel AS"
            " HotelCustomerNumber, NULLIF(%1, 0) AS RoomlineCount,")
            .arg(count, departure)
        + QStringLiteral(" NeedDayProductDepartureCharge(R.ReferenceNumber, R.GuestNumber, S.SystemDate)"
                         " AS NeedDayProductDepartureCharge,"
                         " (SELECT MIN(RRX.FK_ReferenceNumberSub) FROM ReservationReservationXtab RRX"
                         " WHERE RRX.FK_ReferenceNumber = R.ReferenceNumber) AS FK_ReferenceNumberSub,"
                         " (SELECT COUNT(*) FROM ReservationReservationXtab RRX"
                         " WHERE RRX.FK_ReferenceNumber = R.ReferenceNumber) AS CourseReservationCount, ");
    // Asked once per row: the early check-out kind over the row's own columns
    // (its function would find the row again), the room by its function's
    // statement as a subquery. Their text depends on nothing of this object:
    // made once.
    static const QString functions = [] {
        return EarlyCheckoutTypeOfRow(QStringLiteral("R"), QStringLiteral("S.SystemDate"))
               + QStringLiteral(" AS EarlyCheckoutType, ")
               + ReservationFunctionExpression(QStringLiteral("GetRoomIdFromReservation"),
                                               {QStringLiteral("R.ReferenceNumber"), QStringLiteral("R.GuestNumber")})
               + QStringLiteral(" AS PkRoom");
    }();
    body += functions;
    // The head's group counts, which its check-out asks, come with its row.
    body += QStringLiteral(", ") + TReservationFX::GroupCountColumns(QStringLiteral("R"), AHint);
    if (APerson)
        body += QStringLiteral(
            ", (SELECT MIN(R1.GuestNumber) FROM ReservationRoomlineXTab X1"
            " INNER JOIN Reservations R1 ON R1.ReferenceNumber = X1.ReferenceNumber AND R1.GuestNumber = X1.GuestNumber"
            " WHERE X1.LINENUMBER = RLX.LINENUMBER AND R1.GuestNumber <> R.GuestNumber AND R1.Status = 5"
            " AND R1.DepartureDate = R.DepartureDate) AS LinkedGuestNumber");
    body += QStringLiteral(" FROM Reservations R") + AHint + QStringLiteral(" INNER JOIN ReservationMain RM") + AHint
            + QStringLiteral(" ON RM.REFERENCENUMBER = R.ReferenceNumber LEFT JOIN System S") + AHint
            + QStringLiteral(" ON S.Number = (SELECT MIN(SN.Number) FROM System SN") + AHint + QStringLiteral(")");
    if (APerson)
        body += QStringLiteral(" LEFT JOIN ReservationRoomlineXTab RLX") + AHint
                + QStringLiteral(" ON RLX.ReferenceNumber = R.ReferenceNumber AND RLX.GuestNumber = R.GuestNumber");
    if (APerson)
        return PersonAndHead(body, QStringLiteral("R."));
    // The head alone: its row by its key, without the person's branch (which
    // costs SQLite a second pass over the joined system row).
    return body
           + QStringLiteral(" WHERE R.ReferenceNumber = :ReferenceNumber AND R.GuestNumber = 0"
                            " AND COALESCE(:GuestNumber, 0) <= 0");
}

} // namespace

void TReservationFX::SelectForFolio()
{
    TableDef()->PrefixAllAttr(QStringLiteral("R"));
    const bool person = Properties().GuestNumber() > 0;
    // The text depends on the hint and whether a person is read: written once
    // for each.
    struct TWritten {
        QString Hint;
        QString Text;
    };
    thread_local TWritten written[2];
    TWritten& w = written[person ? 1 : 0];
    const QString hint = GetTableHintSQL();
    if (w.Text.isEmpty() || w.Hint != hint)
        w = {hint, FolioReadSQL(person, hint)};
    SelectSQL().Add(ClassName(), QStringLiteral("SelectForFolio"), w.Text);
    SetOrderBySQL(QStringLiteral("ORDER BY GuestNumber DESC"));
    CreateSQL();
}

void TReservationFX::Select4Folio()
{
    SelectSQL().Add(ClassName(), QStringLiteral("Select4Folio"),
                    PersonAndHead(QStringLiteral("SELECT METHODOFPAYMENT, VOUCHER, CREDITMAX, ReferenceNumber,"
                                                 " GuestNumber FROM ")
                                      + TableDef()->TableName + GetTableHintSQL(),
                                  QString()));
    SetOrderBySQL(QStringLiteral("ORDER BY GuestNumber DESC"));
    CreateSQL();
}

void TReservationFX::Select4Receipt()
{
    TableDef()->PrefixAllAttr(QStringLiteral("R"));
    SelectSQL().Add(
        ClassName(), QStringLiteral("Select4Receipt"),
        QStringLiteral("SELECT R.*, RA.INITIAL AS Initial, RA.FIRSTNAME AS FirstName, RA.LASTNAME AS LastName,"
                       " RA.TITLE AS Title, RA.Cell, RA.FAX AS Fax, RA.AddressNumber, RA.ADDRESSTYPE AS AddressType,"
                       " RA.ADDRESS1 AS Address1, RA.EMAIL AS Email,"
                       " CASE WHEN COALESCE(RA.ATTENTIONNAME, '') <> '' THEN RA.ATTENTIONNAME"
                       " WHEN CC.CustomerNumber IS NULL THEN NULL"
                       " ELSE COALESCE(CC.FIRSTNAME, '') || ' ' || COALESCE(CC.LASTNAME, '') END AS AttentionName,"
                       " GetRoomIdFromReservation(R.ReferenceNumber, R.GuestNumber) AS PkRoom"
                       " FROM Reservations R")
            + GetTableHintSQL() + QStringLiteral(" INNER JOIN ReservationAddressXTab RAX") + GetTableHintSQL()
            + QStringLiteral(" ON RAX.REFERENCENUMBER = R.ReferenceNumber AND RAX.GUESTNUMBER = R.GuestNumber"
                             " INNER JOIN ReservationAddress RA")
            + GetTableHintSQL() + QStringLiteral(" ON RA.AddressNumber = RAX.ADDRESSNUMBER LEFT JOIN Customer CC")
            + GetTableHintSQL() + QStringLiteral(" ON CC.CustomerNumber = RA.ContactpersonCustomerNumber"));
    SelectSQL().Add(QStringLiteral("WHERE R.ReferenceNumber = :ReferenceNumber AND R.GuestNumber = :GuestNumber"
                                   " AND RAX.AddressTypeNumber = 1"));
    SetOrderBySQL(QString());
    CreateSQL();
}

void TReservationFX::SelectBookedGuestList()
{
    const QString hint = GetTableHintSQL();
    SelectSQL().Add(
        ClassName(), QStringLiteral("SelectBookedGuestList"),
        QStringLiteral("SELECT Reservations.ReferenceNumber, Reservations.GuestNumber, Reservations.ArrivalDate,"
                       " Reservations.DepartureDate, ReservationAddress.FIRSTNAME AS Firstname,"
                       " ReservationAddress.LASTNAME AS LastName, ReservationAddress.ADDRESSTYPE AS AddressType,"
                       " ReservationRoomline.RoomNumber FROM Reservations")
            + hint + QStringLiteral(" INNER JOIN ReservationAddressXtab") + hint
            + QStringLiteral(" ON ReservationAddressXtab.REFERENCENUMBER = Reservations.ReferenceNumber"
                             " AND ReservationAddressXtab.GUESTNUMBER = Reservations.GuestNumber"
                             " INNER JOIN ReservationAddress")
            + hint
            + QStringLiteral(" ON ReservationAddress.AddressNumber = ReservationAddressXtab.ADDRESSNUMBER"
                             " INNER JOIN ReservationRoomlineXtab")
            + hint
            + QStringLiteral(" ON ReservationRoomlineXtab.ReferenceNumber = Reservations.ReferenceNumber"
                             " AND ReservationRoomlineXtab.GuestNumber = Reservations.GuestNumber"
                             " INNER JOIN ReservationRoomline")
            + hint + QStringLiteral(" ON ReservationRoomline.LINENUMBER = ReservationRoomlineXtab.LINENUMBER"));
    WhereSQL().Add(QStringLiteral("AND (Reservations.GuestNumber > 0) AND (ReservationAddress.ADDRESSTYPE = 1)"));
    // The bill export prints the persons in their order, each line in its order.
    SetOrderBySQL(QStringLiteral("ORDER BY Reservations.GuestNumber, ReservationRoomline.LINENUMBER"));
}

void TReservationFX::SelectForCustomer(int ACustomer, TChosenType ACustomerType)
{
    const QString hint = GetTableHintSQL();
    const QString customer = ACustomerType == ctContactPerson
                                 ? QStringLiteral(" AND RA.ContactpersonCustomerNumber = %1 AND RA.ADDRESSTYPE < 2")
                                       .arg(ACustomer)
                                 : QStringLiteral(" AND RA.LINK = %1 AND RA.ADDRESSTYPE = %2")
                                       .arg(ACustomer)
                                       .arg(int(OwnAddressType(ACustomerType)));
    const QString address = QStringLiteral(" INNER JOIN ReservationAddressXTAB RAX") + hint
                            + QStringLiteral(" ON RAX.REFERENCENUMBER = R.ReferenceNumber"
                                             " AND RAX.GUESTNUMBER = R.GuestNumber INNER JOIN ReservationAddress RA")
                            + hint + QStringLiteral(" ON RA.AddressNumber = RAX.ADDRESSNUMBER") + customer;
    const QString head = QStringLiteral(
        " R.ReferenceNumber, R.GuestNumber, R.Status,"
        " CASE WHEN RA.FIRSTNAME IS NULL THEN RA.LASTNAME ELSE RA.FIRSTNAME || ' ' || RA.LASTNAME END"
        " AS Name, CAST(R.ReferenceNumber AS VARCHAR(12)) || '/' || CAST(R.GuestNumber AS VARCHAR(6))"
        " AS ConcRes,");
    SelectSQL().Add(
        ClassName(), QStringLiteral("SelectForCustomer"),
        QStringLiteral("SELECT") + head
            + QStringLiteral(" RRL.ArrivalDate, RRL.DepartureDate, RRL.ArrivalTime, RRL.DepartureTime, RRL.Adults,"
                             " RRL.Children1, RRL.Children2, P.ProductName, 0 AS CNTHALLS,"
                             " RRL.NumberOfRooms AS CNTROOMS, RT1.Type AS Allocated, RT2.Type AS BookedType,"
                             " C.LASTNAME AS HotelName FROM Reservations R")
            + hint + QStringLiteral(" INNER JOIN ReservationMain RM") + hint
            + QStringLiteral(" ON RM.REFERENCENUMBER = R.ReferenceNumber INNER JOIN ReservationRoomLineXTAB RRLX")
            + hint
            + QStringLiteral(" ON RRLX.ReferenceNumber = R.ReferenceNumber AND RRLX.GuestNumber = R.GuestNumber"
                             " INNER JOIN ReservationRoomLine RRL")
            + hint + QStringLiteral(" ON RRL.LINENUMBER = RRLX.LINENUMBER") + address
            + QStringLiteral(" LEFT JOIN Rooms RO") + hint
            + QStringLiteral(" ON RO.RoomNumber = RRL.RoomNumber LEFT JOIN RoomTypes RT1") + hint
            + QStringLiteral(" ON RT1.RoomTypeNumber = RO.RoomTypeNumber LEFT JOIN RoomTypes RT2") + hint
            + QStringLiteral(" ON RT2.RoomTypeNumber = RRL.BookedTypeNumber LEFT JOIN Products P") + hint
            + QStringLiteral(" ON P.ProductNumber = COALESCE(R.ProductNumber, RRL.ProductNumber)"
                             " LEFT JOIN Customer C")
            + hint + QStringLiteral(" ON C.HotelNumber = RM.HOTELNUMBER"));
    SelectSQL().Add(
        QStringLiteral("UNION SELECT") + head
        + QStringLiteral(" RCL.ArrivalDate, RCL.DepartureDate, RCL.ArrivalTime, RCL.DepartureTime, RCL.Adults,"
                         " RCL.Children1, RCL.Children2, P.ProductName, RCL.NumberOfRooms AS CNTHALLS, 0 AS CNTROOMS,"
                         " NULL AS Allocated, CRT.Text AS BookedType, C.LASTNAME AS HotelName FROM Reservations R")
        + hint + QStringLiteral(" INNER JOIN ReservationMain RM") + hint
        + QStringLiteral(" ON RM.REFERENCENUMBER = R.ReferenceNumber INNER JOIN ReservationConferenceLine RCL") + hint
        + QStringLiteral(" ON RCL.ReferenceNumber = R.ReferenceNumber AND RCL.GuestNo = R.GuestNumber") + address
        + QStringLiteral(" LEFT JOIN ConferenceRoomTypes CRT") + hint
        + QStringLiteral(" ON CRT.ConferenceRoomTypeNumber = RCL.BookedConferenceRoomTypeNumber LEFT JOIN Products P")
        + hint
        + QStringLiteral(" ON P.ProductNumber = COALESCE(R.ProductNumber, RCL.ProductNumber) LEFT JOIN Customer C")
        + hint + QStringLiteral(" ON C.HotelNumber = RM.HOTELNUMBER"));
    SetOrderBySQL(QString());
}

bool TReservationFX::OrderBelongs(int AOrderId, int AReferenceNumber, int AGuestNumber)
{
    using TShared = TObjectComponent<TLastOrder>;
    const QString name = QStringLiteral("TReservationFX_OrderBelongs");
    TLastOrder& last = *GetNexus()
                            .FindOrCreate<TShared>(
                                name, [&] { return std::make_unique<TShared>(name, std::make_unique<TLastOrder>()); })
                            .Item;
    // The row of the order is remembered, not the answer: the same order asked of
    // another reservation row is answered for that row.
    if (!last.Asked || last.OrderId != AOrderId) {
        TBaseQuery q;
        q.SetCommand(QStringLiteral("/*TReservationFX.SelectOrder*/SELECT ReferenceNumber, GuestNumber"
                                    " FROM OnlineReservationOrder WHERE ReservationOrderId = :OrderId"));
        q.CommandParams().Set(QStringLiteral("OrderId"), AOrderId);
        q.Open();
        last.OrderId = AOrderId;
        last.Asked = true;
        last.Row = q.IsEmpty() ? std::nullopt
                               : std::optional(std::pair(q.FieldValue(0).toInt(), q.FieldValue(1).toInt()));
    }
    return last.Row && *last.Row == std::pair(AReferenceNumber, AGuestNumber);
}

int TReservationFX::RoomLineCount(int AReferenceNumber)
{
    TBaseQuery q;
    q.SetCommand(QStringLiteral("/*TReservationFX.RoomLineCount*/SELECT COUNT(DISTINCT LINENUMBER)"
                                " FROM ReservationRoomLineXTab WHERE ReferenceNumber = :ReferenceNumber"));
    q.CommandParams().Set(QStringLiteral("ReferenceNumber"), AReferenceNumber);
    q.Open();
    return q.IsEmpty() ? 0 : q.FieldValue(0).toInt();
}

void TReservationFX::SelectIsNamelistNeeded(int AReferenceNumber)
{
    SelectSQL().Add(ClassName(), QStringLiteral("SelectIsNamelistNeeded"),
                    QStringLiteral("SELECT IsNamelistNeeded(:ReferenceNumber) AS NamelistNeeded"));
    SetOrderBySQL(QString());
    Properties().SetReferenceNumber(AReferenceNumber);
    CreateSQL();
}

bool TReservationFX::IsNamelistNeeded(int AReferenceNumber)
{
    TReservationFX q;
    q.SelectIsNamelistNeeded(AReferenceNumber);
    q.Open();
    return !q.IsEmpty() && q.FieldByName(QStringLiteral("NamelistNeeded")).toInt() == 1;
}

} // namespace vendrix
