// One reservation, one person or one room line with what its reader needs: the
// reservation model (linked rooms, rows with their lines, the persons of a
// line), the key-card encoder, the card form, the digital check-in, the
// registration tablet, the name-list update of hall guests and the persons of an
// arrival. Every value reaches the statement bound.

#include "reservations/ReservationFX.h"

#include "data/XState.h"
#include "data/sets/BaseQuery.h"
#include "reservations/selections/ReservationSearchFX.h"

namespace vendrix {

namespace {

using TReservationSearch::DateTimeSQL;
using TReservationSearch::TimeSQL;

// The persons of the reservation (status out of house or before) that share a
// room line with row R.
const QString kLinkedPersons = QStringLiteral(
    "FROM Reservations LP INNER JOIN ReservationRoomLineXTab LPX ON LPX.ReferenceNumber = LP.ReferenceNumber"
    " AND LPX.GuestNumber = LP.GuestNumber INNER JOIN ReservationRoomLineXTab LOX ON LOX.LINENUMBER = LPX.LINENUMBER"
    " WHERE LOX.ReferenceNumber = R.ReferenceNumber AND LOX.GuestNumber = R.GuestNumber"
    " AND LP.ReferenceNumber = R.ReferenceNumber AND LP.GuestNumber > 0 AND LP.Status <= 6");

} // namespace

// Each row carries figures over the lines it shares with others. LinkedCount counts the link rows
// on those lines, the head (guest 0) and the row itself included, while LinkedArrival and
// LinkedDeparture look at persons above 0 with status up to 6 only. With guests 0, 1 and 2 on one
// line, each of the three rows gets count 3, but the dates span guests 1 and 2 alone. Without such
// a person both dates are NULL.
void TReservationFX::SelectLinkedInfo(int AReferenceNumber, int AGuestNumber, bool AOnlySubReservations)
{
    // The statement reads Reservations under the alias R, and the subqueries read the same table
    // again as LP, so the attributes need the R prefix to stay unambiguous.
    TableDef()->PrefixAllAttr(QStringLiteral("R"));
    // kLinkedPersons goes in twice, once for the earliest arrival and once for the latest
    // departure. It refers to R from inside the subquery, so the outer alias must remain R. Date
    // and time are joined into one value before MIN and MAX, so two arrivals on the same day are
    // still ranked by their time.
    SelectSQL().Add(ClassName(), QStringLiteral("SelectLinkedInfo"),
                    QStringLiteral("SELECT R.*, (SELECT COUNT(*) FROM ReservationRoomLineXTab LX WHERE LX.LINENUMBER IN"
                                   " (SELECT OX.LINENUMBER FROM ReservationRoomLineXTab OX"
                                   " WHERE OX.ReferenceNumber = R.ReferenceNumber AND OX.GuestNumber = R.GuestNumber))"
                                   " AS LinkedCount, (SELECT MIN(")
                        + DateTimeSQL(QStringLiteral("LP.ArrivalDate"), QStringLiteral("LP.ArrivalTime"))
                        + QStringLiteral(") ") + kLinkedPersons + QStringLiteral(") AS LinkedArrival, (SELECT MAX(")
                        + DateTimeSQL(QStringLiteral("LP.DepartureDate"), QStringLiteral("LP.DepartureTime"))
                        + QStringLiteral(") ") + kLinkedPersons
                        + QStringLiteral(") AS LinkedDeparture FROM Reservations R"));
    SelectSQL().Add(QStringLiteral("WHERE R.ReferenceNumber = :pReference"));
    Params().Set(QStringLiteral("pReference"), AReferenceNumber);
    // A guest number of 0 or more picks exactly that row, the head included, and
    // AOnlySubReservations is then ignored. With a negative number the flag decides: true leaves
    // out the head, false returns the head and the persons together.
    if (AGuestNumber >= 0) {
        SelectSQL().Add(QStringLiteral("AND R.GuestNumber = :pGuest"));
        Params().Set(QStringLiteral("pGuest"), AGuestNumber);
    } else if (AOnlySubReservations) {
        SelectSQL().Add(QStringLiteral("AND R.GuestNumber > 0"));
    }
    SetOrderBySQL(QStringLiteral("ORDER BY R.GuestNumber"));
}

// Returns one row per reservation row and line, so a person on two lines comes twice. A reference
// of 0 or less means no filter on the reservation, whereas hotel number 0 is a real filter and
// only a negative one turns the hotel off. Without a hotel, rows that have no line stay in the
// result with a NULL LineNumber.
void TReservationFX::SelectWithLineNumber(int AReferenceNumber, int ASearchHotelNumber)
{
    const bool hotel = ASearchHotelNumber >= 0;
    // The rows are wrapped as a derived table L because the hotel branch makes a UNION of them,
    // and PostgreSQL sorts a UNION directly only by its output column names, not by an expression
    // such as the COALESCE used below.
    QString rows = QStringLiteral("/*TReservationFX.SelectWithLineNumber*/ SELECT * FROM (SELECT Reservations.*,"
                                  " RESERVATIONROOMLINEXTAB.LINENUMBER AS LineNumber, 0 AS MarkedForBW"
                                  " FROM Reservations LEFT OUTER JOIN ReservationRoomLineXTab RESERVATIONROOMLINEXTAB"
                                  " ON RESERVATIONROOMLINEXTAB.ReferenceNumber = Reservations.ReferenceNumber"
                                  " AND RESERVATIONROOMLINEXTAB.GuestNumber = Reservations.GuestNumber");
    // The booked type of the line decides the hotel here, not the room assigned to it. These joins
    // are added only when the hotel filter needs them.
    if (hotel)
        rows += QStringLiteral(" LEFT OUTER JOIN ReservationRoomline ON ReservationRoomline.LINENUMBER ="
                               " RESERVATIONROOMLINEXTAB.LINENUMBER LEFT OUTER JOIN RoomTypes ON"
                               " RoomTypes.RoomTypeNumber = ReservationRoomline.BookedTypeNumber");
    // The constant condition lets each optional filter start with AND, whichever of them is
    // present.
    rows += QStringLiteral(" WHERE 1 = 1");
    if (AReferenceNumber > 0) {
        rows += QStringLiteral(" AND Reservations.ReferenceNumber = :pReference");
        Params().Set(QStringLiteral("pReference"), AReferenceNumber);
    }
    // The condition on RoomTypes.HotelNumber also drops rows without a line, since their hotel is
    // NULL after the outer joins. The second half of the UNION has to deliver its columns in the
    // same order as the first: the Reservations columns, then NULL for LineNumber, then 0 for
    // MarkedForBW. A column added to one half must be added to the other.
    if (hotel) {
        // The head stays, without a line, when another hotel's types are booked
        // on its lines, as long as the reservation has a name list.
        rows += QStringLiteral(" AND RoomTypes.HotelNumber = :pHotel UNION SELECT Reservations.*, NULL, 0"
                               " FROM Reservations WHERE Reservations.GuestNumber = 0");
        // The reference filter is repeated because the condition in the first half of the UNION
        // does not reach the second. It has its own parameter name, so each placeholder occurs
        // once in the statement, and the value is set below under the same condition.
        if (AReferenceNumber > 0)
            rows += QStringLiteral(" AND Reservations.ReferenceNumber = :pReferenceHead");
        rows += QStringLiteral(" AND EXISTS (SELECT 1 FROM Reservations G WHERE G.ReferenceNumber ="
                               " Reservations.ReferenceNumber AND G.GuestNumber = 1)");
        Params().Set(QStringLiteral("pHotel"), ASearchHotelNumber);
        if (AReferenceNumber > 0)
            Params().Set(QStringLiteral("pReferenceHead"), AReferenceNumber);
    }
    SelectSQL().Add(rows + QStringLiteral(") L"));
    SetOrderBySQL(QStringLiteral("ORDER BY COALESCE(L.LineNumber, 0), L.GuestNumber"));
    TTableDef& def = *TableDef();
    // These two columns are supplied by the statement, not by the Reservations table, so they are
    // added to the definition of this object. Their names must match the aliases in the SQL apart
    // from case.
    def.Add(QStringLiteral("LINENUMBER"), ftInteger, 0, false, true, false, 0, 0);
    def.Add(QStringLiteral("MarkedForBW"), ftBoolean, 0, false, true, false, 0, 0);
    // The set is copied, extended and written back, so modes that were already chosen stay in
    // force next to smAuto.
    TSelectModeSet mode = SelectMode();
    mode.Include(smAuto);
    SetSelectMode(mode);
}

// The inner joins leave out rows without a room line, and a person on two lines is returned once
// for each, with that line's type and room. A reference of 0 or less and a negative guest number
// each switch off their filter; with both off, the reservations of the whole table that have a
// line are read.
void TReservationFX::SelectWithRoomType(int AReferenceNumber, int AGuestNumber)
{
    SelectSQL().Add(
        ClassName(), QStringLiteral("SelectWithRoomType"),
        QStringLiteral("SELECT Reservations.*, ReservationRoomline.BookedTypeNumber,"
                       " ReservationRoomline.RoomNumber FROM Reservations"
                       " INNER JOIN ReservationRoomLineXTab X ON X.ReferenceNumber = Reservations.ReferenceNumber"
                       " AND X.GuestNumber = Reservations.GuestNumber INNER JOIN ReservationRoomline"
                       " ON ReservationRoomline.LINENUMBER = X.LINENUMBER WHERE 1 = 1"));
    if (AReferenceNumber > 0) {
        SelectSQL().Add(QStringLiteral("AND Reservations.ReferenceNumber = :pReference"));
        Params().Set(QStringLiteral("pReference"), AReferenceNumber);
    }
    if (AGuestNumber >= 0) {
        SelectSQL().Add(QStringLiteral("AND Reservations.GuestNumber = :pGuest"));
        Params().Set(QStringLiteral("pGuest"), AGuestNumber);
    }
    SetOrderBySQL(QStringLiteral("ORDER BY Reservations.GuestNumber, X.LINENUMBER"));
}

// Returns the reservation rows on one line with the name from their address of type 1. The address
// joins are inner joins, so a row without such an address is missing from the result. There is no
// filter on status or guest number, so the head appears too if it has that address.
void TReservationFX::SelectForLineNumber(int ALineNumber)
{
    SelectSQL().Add(ClassName(), QStringLiteral("SelectForLineNumber"),
                    QStringLiteral("SELECT RA.FIRSTNAME AS FirstName, RA.LASTNAME AS LastName, Reservations.*"
                                   " FROM Reservations INNER JOIN ReservationRoomLineXTab X"
                                   " ON X.ReferenceNumber = Reservations.ReferenceNumber"
                                   " AND X.GuestNumber = Reservations.GuestNumber INNER JOIN ReservationAddressXTab AX"
                                   " ON AX.REFERENCENUMBER = Reservations.ReferenceNumber"
                                   " AND AX.GUESTNUMBER = Reservations.GuestNumber INNER JOIN ReservationAddress RA"
                                   " ON RA.AddressNumber = AX.ADDRESSNUMBER AND RA.ADDRESSTYPE = 1"
                                   " WHERE X.LINENUMBER = :pLine"));
    Params().Set(QStringLiteral("pLine"), ALineNumber);
    SetOrderBySQL(QStringLiteral("ORDER BY Reservations.GuestNumber"));
}

// One row per line of the given person or head. The head (guest 0) takes its stay, products and
// head counts from the room line, so it can show different values on each line, while a person
// shows the values of his own reservation row on all of them.
void TReservationFX::SelectReservationDetails(int AReferenceNumber, int AGuestNumber, TAddressType AAddressType)
{
    // Statement, parameters and attribute values of an earlier selection are dropped first, so the
    // object can be used again without old SQL or values mixing into this one.
    ClearSQL(true);
    Params().Clear();
    TableDef()->ClearAttrValues(true);
    // Builds one stay column that picks its source by guest number. For ArrivalTime it puts
    // RL.ArrivalTime and R.ArrivalTime through TimeSQL and names the result ArrivalTime; date
    // columns go through DateTimeSQL with NULL in place of a time.
    const auto stay = [](const char* AColumn, bool ATime) {
        const QString column = QString::fromLatin1(AColumn);
        const QString date = QString(column).replace(QLatin1String("Time"), QLatin1String("Date"));
        const auto value = [&](const QString& AAlias) {
            return ATime ? TimeSQL(AAlias + column) : DateTimeSQL(AAlias + date, QStringLiteral("NULL"));
        };
        // The form of arg with several arguments replaces all markers in one pass, so a percent
        // sign inside an SQL fragment is not taken for a marker. The closing comma is needed
        // because further columns always follow.
        return QStringLiteral(" CASE WHEN R.GuestNumber <= 0 THEN %1 ELSE %2 END AS %3,")
            .arg(value(QStringLiteral("RL.")), value(QStringLiteral("R.")), column);
    };
    SelectSQL().Add(ClassName(), QStringLiteral("SelectReservationDetails"), QStringLiteral("SELECT"));
    SelectSQL().Add(stay("ArrivalDate", false) + stay("ArrivalTime", true) + stay("DepartureDate", false)
                    + stay("DepartureTime", true));
    // The single argument fills every %1 in the text. ProductNumber2 becomes a CASE between
    // RL.ProductNumber2 and R.ProductNumber2 under the alias ProductNumber2.
    for (const char* product : {"ProductNumber", "ProductNumber2", "ProductNumber3", "ProductNumber4"})
        SelectSQL().Add(QStringLiteral(" CASE WHEN R.GuestNumber <= 0 THEN RL.%1 ELSE R.%1 END AS %1,")
                            .arg(QString::fromLatin1(product)));
    // The hotel follows the assigned room; as long as RoomNumber is NULL or 0 it comes from the
    // booked type. A line booked with a type of hotel 1 and then given a room of hotel 2 therefore
    // reports hotel 2.
    SelectSQL().Add(QStringLiteral(
        " CASE WHEN RL.LINENUMBER IS NULL THEN RM.HOTELNUMBER WHEN COALESCE(RL.RoomNumber, 0) = 0 THEN RT.HotelNumber"
        " ELSE Rooms.HotelNumber END AS HotelNumber, R.ReferenceNumber, R.GuestNumber, RM.ReservationType, R.AltResNo,"
        " R.PassPortNumber, RA.FIRSTNAME, RA.LASTNAME, RA.ADDRESS1, RA.ADDRESS2, RA.ADDRESS3, RA.ZIPCODE, RA.CITY,"
        " RA.PHONE, RA.Cell AS CELL, RA.EMAIL AS Email, RA.LINK AS CustomerNumber, C.CountryNumber, C.CountryCode,"
        " C.CountryName, C.LanguageCode AS OnlineLanguageCode, Z.ZipCodeNumber, Z.ZipCode, Z.CityName,"
        " Rooms.Number AS Room, RL.RoomNumber, Rooms.Name AS RoomName, Rooms.Description AS RoomDescription,"
        " R.GuestIsSmoker, '' AS WINDAId, RL.KeyPinCode, R.FK_InvoiceAutoSettingId,"
        " CASE WHEN R.GuestNumber = 0 THEN RL.Adults ELSE R.Adults END AS Adults,"
        " CASE WHEN R.GuestNumber = 0 THEN RL.Children1 ELSE R.Children1 END AS Children1,"
        " CASE WHEN R.GuestNumber = 0 THEN RL.Children2 ELSE R.Children2 END AS Children2"));
    // The address type is tested in the join condition and not in WHERE. A person without an
    // address of that type is thus still returned, with NULL in the address, country and zip
    // columns; moved to WHERE, the test would remove the row.
    SelectSQL().Add(QStringLiteral(
        "FROM ReservationRoomLineXTab RLX INNER JOIN ReservationMain RM ON RM.REFERENCENUMBER = RLX.ReferenceNumber"
        " INNER JOIN ReservationRoomline RL ON RL.LINENUMBER = RLX.LINENUMBER"
        " INNER JOIN Reservations R ON R.ReferenceNumber = RLX.ReferenceNumber AND R.GuestNumber = RLX.GuestNumber"
        " LEFT OUTER JOIN Rooms ON Rooms.RoomNumber = RL.RoomNumber"
        " LEFT OUTER JOIN RoomTypes RT ON RT.RoomTypeNumber = RL.BookedTypeNumber"
        " LEFT OUTER JOIN ReservationAddressXTab RAX ON RAX.REFERENCENUMBER = R.ReferenceNumber"
        " AND RAX.GUESTNUMBER = R.GuestNumber AND RAX.AddressTypeNumber = :AddressType"
        " LEFT OUTER JOIN ReservationAddress RA ON RA.AddressNumber = RAX.ADDRESSNUMBER"
        " LEFT OUTER JOIN Countries C ON C.CountryNumber = RA.CountryNumber"
        " LEFT OUTER JOIN ZipCodes Z ON Z.CountryNumber = RA.CountryNumber AND Z.ZipCode = RA.ZIPCODE"
        " WHERE RLX.ReferenceNumber = :ReferenceNumber AND RLX.GuestNumber = :GuestNumber"));
    SetOrderBySQL(QStringLiteral("ORDER BY RL.LINENUMBER"));
    CreateSQL();
    Params().Set(QStringLiteral("ReferenceNumber"), AReferenceNumber);
    Params().Set(QStringLiteral("GuestNumber"), AGuestNumber);
    // The enum is bound as its integer, which is compared with AddressTypeNumber.
    Params().Set(QStringLiteral("AddressType"), int(AAddressType));
}

// Here the stay comes from the reservation row for the head as well, unlike in
// SelectReservationDetails. A row needs a line, a booked type, an address of type 1 and a customer
// for its hotel, otherwise nothing is returned. The room itself is optional, and Rooms.Number is
// NULL until one is assigned. Segment, point of sale, guest type and purpose read as -1 when they
// are not set.
void TReservationFX::SelectForKeyCard(int AReferenceNumber, int AGuestNumber)
{
    // This expression is used twice, as the HotelNumber column and as the join to Customer, so
    // that HotelCustomerNumber belongs to the hotel reported beside it. It uses the assigned room
    // first and the booked type when there is none.
    const QString hotel = QStringLiteral("CASE WHEN COALESCE(RL.RoomNumber, 0) = 0 THEN RT.HotelNumber"
                                         " ELSE Rooms.HotelNumber END");
    SelectSQL().Add(
        QStringLiteral("/*TReservationFX.SelectForKeyCard*/ SELECT R.Status, R.Adults, R.Children1, R.Children2, ")
        + DateTimeSQL(QStringLiteral("R.ArrivalDate"), QStringLiteral("NULL")) + QStringLiteral(" AS ArrivalDate, ")
        + TimeSQL(QStringLiteral("R.ArrivalTime")) + QStringLiteral(" AS ArrivalTime, ")
        + DateTimeSQL(QStringLiteral("R.DepartureDate"), QStringLiteral("NULL")) + QStringLiteral(" AS DepartureDate, ")
        + TimeSQL(QStringLiteral("R.DepartureTime"))
        + QStringLiteral(
            " AS DepartureTime, COALESCE(R.MARKETSEGMENT, -1) AS Segment, COALESCE(R.POINTOFSALE, -1) AS POS,"
            " COALESCE(R.GUESTTYPE, -1) AS GuestType, COALESCE(R.PURPOSECODE, -1) AS Purpose, ")
        + hotel
        + QStringLiteral(" AS HotelNumber, HC.CustomerNumber AS HotelCustomerNumber, RA.LASTNAME AS LastName,"
                         " RA.FIRSTNAME AS FirstName, Rooms.Number"
                         " FROM Reservations R INNER JOIN ReservationRoomLineXTab RLX"
                         " ON RLX.ReferenceNumber = R.ReferenceNumber AND RLX.GuestNumber = R.GuestNumber"
                         " AND R.ReferenceNumber = :pReference AND R.GuestNumber = :pGuest"
                         " INNER JOIN ReservationRoomline RL ON RL.LINENUMBER = RLX.LINENUMBER"
                         " INNER JOIN ReservationAddressXTab RAX ON RAX.REFERENCENUMBER = R.ReferenceNumber"
                         " AND RAX.GUESTNUMBER = R.GuestNumber AND RAX.AddressTypeNumber = 1"
                         " INNER JOIN ReservationAddress RA ON RA.AddressNumber = RAX.ADDRESSNUMBER"
                         " INNER JOIN RoomTypes RT ON RT.RoomTypeNumber = RL.BookedTypeNumber"
                         " LEFT OUTER JOIN Rooms ON Rooms.RoomNumber = RL.RoomNumber"
                         " INNER JOIN Customer HC ON HC.HotelNumber = ")
        + hotel);
    Params().Set(QStringLiteral("pReference"), AReferenceNumber);
    Params().Set(QStringLiteral("pGuest"), AGuestNumber);
    SetOrderBySQL(QStringLiteral("ORDER BY RL.LINENUMBER"));
}

// Mail address, phone and room must all match, on a row with status 5 and an address of type 1.
// CITEXT makes the text comparisons ignore case. The room is compared by Rooms.Number and not by
// the key RoomNumber that joins the tables, and a line without an assigned room finds nothing.
void TReservationFX::SelectReservationByEMail(const QString& AMailAddress, const QString& APhone, int ARoomNumber)
{
    SelectSQL().Add(ClassName(), QStringLiteral("SelectReservationByEMail"),
                    QStringLiteral("SELECT r.ReferenceNumber, r.GuestNumber FROM Reservations r"
                                   " INNER JOIN ReservationAddressXTab rax ON rax.REFERENCENUMBER = r.ReferenceNumber"
                                   " AND rax.GUESTNUMBER = r.GuestNumber AND rax.AddressTypeNumber = 1"
                                   " INNER JOIN ReservationAddress ra ON ra.AddressNumber = rax.ADDRESSNUMBER"
                                   " INNER JOIN ReservationRoomLineXTab rlx ON rlx.ReferenceNumber = r.ReferenceNumber"
                                   " AND rlx.GuestNumber = r.GuestNumber"
                                   " INNER JOIN ReservationRoomline rl ON rl.LINENUMBER = rlx.LINENUMBER"
                                   " INNER JOIN Rooms ro ON ro.RoomNumber = rl.RoomNumber"
                                   " WHERE r.Status = 5 AND ra.EMAIL = CAST(:pMail AS CITEXT)"
                                   " AND (ra.Cell = CAST(:pPhone AS CITEXT) OR ra.PHONE = CAST(:pPhoneToo AS CITEXT))"
                                   " AND ro.Number = :pRoom"));
    Params().Set(QStringLiteral("pMail"), AMailAddress);
    Params().Set(QStringLiteral("pPhone"), APhone);
    // The phone may be stored as Cell or as PHONE, so the same value is bound twice, once for each
    // side of the OR.
    Params().Set(QStringLiteral("pPhoneToo"), APhone);
    Params().Set(QStringLiteral("pRoom"), ARoomNumber);
    SetOrderBySQL(QStringLiteral("ORDER BY r.ReferenceNumber, r.GuestNumber"));
}

// The same Rooms.Number can exist in several hotels, so the rows carry the name and customer
// number of the room's hotel. The hotel filter works on another field, the FkCustomerHotel of the
// reservation. DISTINCT folds together rows that repeat because a person is on several lines.
void TReservationFX::SelectByStatusAndRoomNumber(int AStatus, int ARoomNumber, int AHotelCustomerNumber)
{
    SelectSQL().Add(
        ClassName(), QStringLiteral("SelectByStatusAndRoomNumber"),
        QStringLiteral("SELECT DISTINCT C.LastName AS HotelName, r.ReferenceNumber, r.GuestNumber,"
                       " ra.FIRSTNAME AS FirstName, ra.LASTNAME AS LastName, ra.ADDRESSTYPE, ro.Number,"
                       " C.CustomerNumber FROM Reservations r"
                       " INNER JOIN ReservationAddressXTab rax ON rax.REFERENCENUMBER = r.ReferenceNumber"
                       " AND rax.GUESTNUMBER = r.GuestNumber AND rax.AddressTypeNumber = 1"
                       " INNER JOIN ReservationAddress ra ON ra.AddressNumber = rax.ADDRESSNUMBER"
                       " INNER JOIN ReservationRoomLineXTab rlx ON rlx.ReferenceNumber = r.ReferenceNumber"
                       " AND rlx.GuestNumber = r.GuestNumber"
                       " INNER JOIN ReservationRoomline rl ON rl.LINENUMBER = rlx.LINENUMBER"
                       " INNER JOIN Rooms ro ON ro.RoomNumber = rl.RoomNumber"
                       " INNER JOIN ReservationMain rrm ON rrm.REFERENCENUMBER = r.ReferenceNumber"
                       " INNER JOIN Customer C ON C.HotelNumber = ro.HotelNumber AND C.CustomerTypeNumber = 7"
                       " WHERE r.Status = :pStatus AND ro.Number = :pRoom AND ra.ADDRESSTYPE = 1"
                       " AND (:pAllHotels = 1 OR rrm.FkCustomerHotel = :pHotelCustomer)"));
    Params().Set(QStringLiteral("pStatus"), AStatus);
    Params().Set(QStringLiteral("pRoom"), ARoomNumber);
    // A hotel customer of -1 sets the switch to 1, which makes the whole OR true and the second
    // value irrelevant. With 42 the switch is 0 and only reservations whose FkCustomerHotel is 42
    // remain.
    Params().Set(QStringLiteral("pAllHotels"), AHotelCustomerNumber == -1 ? 1 : 0);
    Params().Set(QStringLiteral("pHotelCustomer"), AHotelCustomerNumber);
    // With DISTINCT, PostgreSQL allows sorting only by expressions of the select list, so a new
    // sort column must be selected too.
    SetOrderBySQL(QStringLiteral("ORDER BY C.CustomerNumber, r.ReferenceNumber, r.GuestNumber"));
}

// Both results are set to -1 before the search and keep that value when it returns false. The
// query runs on a local object, so a selection held by this one is not disturbed.
bool TReservationFX::GetReservationByMailAddressAndPhone(const QString& AMailAddress, const QString& APhone,
                                                         int ARoomNumber, int& AReferenceNumber, int& AGuestNumber)
{
    AReferenceNumber = -1;
    AGuestNumber = -1;
    TReservationFX q;
    q.SelectReservationByEMail(AMailAddress, APhone, ARoomNumber);
    q.Open();
    if (q.IsEmpty())
        return false;
    // If several reservations match, the first one in the sort order wins, that is the lowest
    // reference and then the lowest guest number. The fields are read by position, so 0 and 1
    // depend on the column order in SelectReservationByEMail.
    AReferenceNumber = q.FieldValue(0).toInt();
    AGuestNumber = q.FieldValue(1).toInt();
    return true;
}

// Afterwards the user has one row and the person has one row, and it is the same one. If user 3
// had 100/1 and user 4 had 200/1, sending 200/1 for user 3 deletes both rows and inserts 200/1 for
// user 3; user 4 is left without any.
void TReservationFX::SendToTablet(TDbState* AState, int AReferenceNumber, int AGuestNumber, int AUserID)
{
    // The two statements are kept in one lambda that takes the state, so they run the same way in
    // the caller's state and in an own one. The delete must come first, as it would otherwise
    // remove the new row as well.
    const auto run = [&](TDbState* AOn) {
        TSqlParams params;
        params.Set(QStringLiteral("pUser"), AUserID);
        params.Set(QStringLiteral("pReference"), AReferenceNumber);
        params.Set(QStringLiteral("pGuest"), AGuestNumber);
        TBaseQuery remove(AOn);
        remove.SetCommand(QStringLiteral("/*TReservationFX.SendToTablet*/DELETE FROM ReservationTablet"
                                         " WHERE UserIDNumber = :pUser"
                                         " OR (ReferenceNumber = :pReference AND GuestNumber = :pGuest)"));
        remove.CommandParams() = params;
        remove.ExecSQL();
        TBaseQuery insert(AOn);
        insert.SetCommand(QStringLiteral("/*TReservationFX.SendToTabletInsert*/INSERT INTO ReservationTablet"
                                         " (ReferenceNumber, GuestNumber, UserIDNumber) VALUES (:pReference, :pGuest,"
                                         " :pUser)"));
        insert.CommandParams() = params;
        insert.ExecSQL();
    };
    // With a state passed in, nothing is committed here; that remains with the caller, so the
    // change can be part of a larger unit of work.
    if (AState) {
        run(AState);
        return;
    }
    // Without a state the method opens its own and commits only after both statements have run, so
    // the delete is not committed without the insert.
    TXStateGuard work(QStringLiteral("TReservationFX.SendToTablet"));
    run(work.State());
    work.Commit();
}

// The link to a meeting decides who is returned, whatever the status or guest number. A person
// linked to several meetings comes once for each link.
void TReservationFX::SelectNLHallGuests(int AReferenceNumber)
{
    SelectSQL().Add(ClassName(), QStringLiteral("SelectNLHallGuests"),
                    QStringLiteral("SELECT Reservations.* FROM Reservations INNER JOIN ReservationMeetingXTab M"
                                   " ON M.ReferenceNumber = Reservations.ReferenceNumber"
                                   " AND M.GuestNumber = Reservations.GuestNumber"
                                   " WHERE Reservations.ReferenceNumber = :pReference"));
    Params().Set(QStringLiteral("pReference"), AReferenceNumber);
    SetOrderBySQL(QStringLiteral("ORDER BY Reservations.GuestNumber"));
}

// Returns the persons, without the head, who arrive on the given day and whose status is below 5,
// once for each of their lines.
void TReservationFX::SelectSubRes(const QDateTime& AArrivalDate, int AReferenceNumber)
{
    ClearSQL(false);
    SelectSQL().Add(
        ClassName(), QStringLiteral("SelectSubRes"),
        QStringLiteral("SELECT RLX.LINENUMBER, R.* FROM ReservationRoomLineXTab RLX"
                       " INNER JOIN Reservations R ON R.ReferenceNumber = RLX.ReferenceNumber"
                       " AND R.GuestNumber = RLX.GuestNumber WHERE RLX.GuestNumber > 0"
                       " AND RLX.ReferenceNumber = :pReference AND R.ArrivalDate = :pArrival AND R.Status < 5"));
    Params().Set(QStringLiteral("pReference"), AReferenceNumber);
    // Only the day counts: 5 March 2024, 14:30 is bound as the text 20240305, the form in which
    // ArrivalDate is compared here.
    Params().Set(QStringLiteral("pArrival"), AArrivalDate.date().toString(QStringLiteral("yyyyMMdd")));
    SetOrderBySQL(QStringLiteral("ORDER BY R.GuestNumber, RLX.LINENUMBER"));
}

} // namespace vendrix
