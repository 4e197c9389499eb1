// The selections behind the reservation reports whose statements the system
// writes itself: rooms per room type for the arrangement report, leads, turned
// away business, advance deposits, provisions and the course certificate.
// Number lists are checked (CheckedNumberList); a list a statement always tests
// gives no rows when it is empty. Dates are 'yyyymmdd' texts, bound. A room line
// may be linked to the head and to several persons: a sum of its rooms takes each
// line once, never once a link.

#include "core/NumberList.h"
#include "data/sets/BaseQuery.h"
#include "reservations/ReservationFX.h"
#include "reservations/selections/SelectionTextFX.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupTX.h"
#include "settings/SettingsTable.h"

#include <QDate>
#include <QRegularExpression>

namespace vendrix {

namespace {

// The helpers below are free functions without an object, so they cannot ask ClassName(). They
// give this name to the list checks together with the method's.
const QString kClass = QStringLiteral("TReservationFX");

// Both ends of a period go through this one conversion, so they have the same form. The statements
// compare days as texts and rely on that.
QString Day(const QDate& ADate)
{
    return SelectionDay(ADate);
}

// Returns the checked list for pasting into IN (...) or for binding. It can come back empty, and
// IN () is not valid SQL, so a caller that pastes it tests isEmpty() first, as SelectForLeads and
// SetupForAdvDepositReport do.
QString List(const QString& ACSV, const QString& AMethod)
{
    return CheckedNumberList(ACSV, kClass, AMethod, true);
}

// For lists where empty means no restriction. The callers append the result straight after a
// finished condition without testing it, so it has to bring its own AND whenever it is not empty.
QString InWhenGiven(const QString& AColumn, const QString& ACSV, const QString& AMethod)
{
    return SelectionInWhenGiven(AColumn, ACSV, kClass, AMethod);
}

// For lists that are tested even when empty. The AND is put in front here, so the result can only
// follow an existing condition and never open a WHERE.
QString AlwaysIn(const QString& AColumn, const QString& ACSV, const QString& AMethod)
{
    return QStringLiteral(" AND ") + SelectionAlwaysIn(AColumn, ACSV, kClass, AMethod);
}

// The row's stay value: the person's own for a person row, the room line's for a head.
QString RowOrLine(const QString& ARow, const QString& ALine, const QString& AColumn)
{
    // RowOrLine("r", "rl", "ArrivalDate") gives CASE WHEN r.GuestNumber > 0 THEN r.ArrivalDate
    // ELSE rl.ArrivalDate END. Both aliases must already be joined where the text is used.
    return QStringLiteral("CASE WHEN %1.GuestNumber > 0 THEN %1.%3 ELSE %2.%3 END").arg(ARow, ALine, AColumn);
}

// The owner rule over the guest address AAddress and the allocated room ARoom.
QString OwnerCondition(TReportOwnerReservation AOwner, const QString& AAddress, const QString& ARoom)
{
    // COALESCE turns a missing link or room customer into -1, because a comparison with null would
    // drop the row. A guest with LINK 12 in a room of customer 12 is left out; in a room of
    // customer 30, or with no room (-1), the guest stays. The second test keeps guests without a
    // positive link: null against null compares as -1 and -1, which the first test alone would
    // leave out.
    if (AOwner == rorExcluded)
        return QStringLiteral(" AND (COALESCE(%1.LINK, -1) <> COALESCE(%2.CustomerNumber, -1)"
                              " OR COALESCE(%1.LINK, -1) <= 0)")
            .arg(AAddress, ARoom);
    // Here null may fail the comparison: a guest without a link, or a line without an allocated
    // room, belongs to no owner stay and is left out.
    if (AOwner == rorOnly)
        return QStringLiteral(" AND %1.LINK = %2.CustomerNumber").arg(AAddress, ARoom);
    // Any other value, such as rorIncluded, adds no condition. The aliases are then not named,
    // which lets SelectForLeads leave out the address join.
    return QString();
}

// The first last name (or column) of the person's address of that type.
QString AddressValue(const QString& ARow, int AType, const QString& AColumn, const QString& AAs)
{
    // A subquery in the select list adds no rows, unlike a join, but may return only one value.
    // MIN sees to that when the person has several addresses of the type, and gives null when
    // there is none. It works per column, so a name and a phone are each picked on their own. Each
    // arg() call fills the lowest numbers still open, hence the order row, type, then column and
    // result name.
    return QStringLiteral("(SELECT MIN(XA.%3) FROM ReservationAddressXTab XX INNER JOIN ReservationAddress XA"
                          " ON XA.AddressNumber = XX.ADDRESSNUMBER WHERE XX.REFERENCENUMBER = %1.ReferenceNumber"
                          " AND XX.GUESTNUMBER = %1.GuestNumber AND XA.ADDRESSTYPE = %2) AS %4")
        .arg(ARow)
        .arg(AType)
        .arg(AColumn, AAs);
}

// The customer number of the hotel, for its settings.
int HotelCustomer(int AHotelNumber)
{
    // A negative number means no particular hotel, as in the AHotelNumber test of SelectForLeads.
    // The settings of the signed-in hotel apply then, and customer 0 is used when nobody is signed
    // in.
    if (AHotelNumber < 0) {
        TLoginSMX* login = GetLoginSMX();
        return login && login->SignedIn() ? login->HotelCustomerNumber() : 0;
    }
    TBaseQuery q;
    // MIN settles on the lowest customer number should several customers match the hotel.
    q.SetCommand(QStringLiteral("/*TReservationFX.SelectForLeads*/SELECT MIN(CustomerNumber) FROM Customer"
                                " WHERE CustomerTypeNumber = 7 AND HotelNumber = :HotelNumber"));
    q.CommandParams().Set(QStringLiteral("HotelNumber"), AHotelNumber);
    q.Open();
    // MIN without GROUP BY returns one row even when nothing matches, and that row holds null. The
    // null test is therefore what turns an unknown hotel into 0.
    return q.IsEmpty() || q.FieldValue(0).isNull() ? 0 : q.FieldValue(0).toInt();
}

} // namespace

// Sums the rooms per room type and reservation for stays that touch the period. A line of 3 rooms
// linked to the head and to two persons joins to three rows; DISTINCT folds them into one, so the
// sum adds 3 and not 9. LINENUMBER must stay in the inner select, since it keeps two different
// lines with equal rooms and type apart.
void TReservationFX::SelectForArrangementReport(const QString& AFromDate, const QString& AToDate)
{
    // Static, so the pattern is built once. It demands exactly eight digits but tests the form
    // only: '99999999' passes.
    static const QRegularExpression day(QStringLiteral("^\\d{8}$"));
    // The statement compares days as texts, and that follows the calendar only when year, month
    // and day have fixed widths in this order. The test runs before any part of the statement is
    // touched.
    if (!day.match(AFromDate).hasMatch() || !day.match(AToDate).hasMatch())
        Raise(QStringLiteral("SelectForArrangementReport"), QStringLiteral("The dates must be yyyymmdd."));
    // The hint is put directly behind the table aliases, with no blank added, so a hint that is
    // not empty has to start with its own.
    const QString hint = GetTableHintSQL();
    // Each room line once: the line's links to the head and to its persons would
    // each add its rooms again.
    SelectSQL().Add(
        ClassName(), QStringLiteral("SelectForArrangementReport"),
        QStringLiteral("SELECT SUM(lines.NumberOfRooms) AS NumberOfRooms, lines.Type, lines.ReferenceNumber"
                       " FROM (SELECT DISTINCT rl.LINENUMBER, rl.NumberOfRooms, rt.Type, r.ReferenceNumber"
                       " FROM ReservationRoomline rl")
            + hint + QStringLiteral(" INNER JOIN ReservationRoomLineXTab rlx") + hint
            + QStringLiteral(" ON rlx.LINENUMBER = rl.LINENUMBER INNER JOIN Reservations r") + hint
            + QStringLiteral(" ON r.ReferenceNumber = rlx.ReferenceNumber AND r.GuestNumber = rlx.GuestNumber"
                             " AND r.ReferenceNumber > 0 AND ")
            + RowOrLine(QStringLiteral("r"), QStringLiteral("rl"), QStringLiteral("DepartureDate"))
            + QStringLiteral(" > :FromDay AND ")
            + RowOrLine(QStringLiteral("r"), QStringLiteral("rl"), QStringLiteral("ArrivalDate"))
            + QStringLiteral(" <= :ToDay INNER JOIN RoomTypes rt") + hint
            + QStringLiteral(" ON rt.RoomTypeNumber = rl.BookedTypeNumber) lines"
                             " GROUP BY lines.Type, lines.ReferenceNumber"));
    // The period is tested in the joins of the inner select, so no separate WHERE part may remain
    // from an earlier selection.
    WhereSQL().Clear();
    SetOrderBySQL(QString());
    CreateSQL();
    // The first day is exclusive for departures and the last day inclusive for arrivals. For a
    // period from day 10 to day 12, a stay from 8 to 10 is out, one from 9 to 11 is in, and one
    // from 12 to 14 is in.
    Params().Set(QStringLiteral("FromDay"), AFromDate);
    Params().Set(QStringLiteral("ToDay"), AToDate);
}

// Gives a row for each link between a reservation row and a room line, so the rooms of one line
// can appear several times. The statement grows in steps, and the setting, the owner rule and the
// room type list each bring the joins that their columns or conditions need.
void TReservationFX::SelectForLeads(const QDate& AStartDate, const QDate& AEndDate, int AHotelNumber,
                                    TReportOwnerReservation AOwnerExcluded, const QString& ARoomTypeCSV)
{
    const QString method = QStringLiteral("SelectForLeads");
    const QString hint = GetTableHintSQL();
    // Decides both the ParentRoomTypeNumber column and the RoomTypes join further down. The two
    // must stay under the same flag, because the column cannot be read without the join. Finding
    // the hotel's customer may run a query of its own first.
    const bool roomInRoom = THotelSetupTX::SettingBool(hsEnableRoomInRoom, HotelCustomer(AHotelNumber));
    const QString roomTypes = List(ARoomTypeCSV, method);
    // OwnerCondition names RA and RO for the other two rules, so this flag has to bring in both
    // joins.
    const bool ownerRule = AOwnerExcluded != rorIncluded;
    // The finished text goes to the Add that takes only a text, so it carries the class and method
    // mark itself. The columns starting with Spec hold the room line's own stay beside that of the
    // reservation row.
    QString sql = QStringLiteral(
        "/*TReservationFX.SelectForLeads*/SELECT Reservations.ReferenceNumber, Reservations.GuestNumber, "
        "Reservations.Status,"
        " Reservations.ArrivalDate, Reservations.ArrivalTime, Reservations.DepartureDate,"
        " Reservations.DepartureTime, Reservations.Adults, Reservations.Children1, Reservations.Children2,"
        " RL.NumberOfRooms AS SpecNumberOfRooms, RL.ArrivalDate AS SpecArrivalDate, RL.ArrivalTime AS"
        " SpecArrivalTime, RL.DepartureDate AS SpecDepartureDate, RL.DepartureTime AS SpecDepartureTime,"
        " RL.Adults AS SpecAdults, RL.Children1 AS SpecChildren1, RL.Children2 AS SpecChildren2,"
        " RL.LINENUMBER, ReservationMain.HOTELNUMBER");
    if (roomInRoom)
        sql += QStringLiteral(", RoomTypes.ParentRoomTypeNumber");
    // LinkedRes counts all links of the line. A line of 2 rooms linked to the head and two persons
    // gives 3, which tells the reader of the rows that these 2 rooms may come up in several rows
    // and must not be added each time.
    sql += QStringLiteral(", (SELECT COUNT(*) FROM ReservationRoomLineXTab LX WHERE LX.LINENUMBER = RL.LINENUMBER)"
                          " AS LinkedRes FROM Reservations")
           + hint + QStringLiteral(" INNER JOIN ReservationMain") + hint
           + QStringLiteral(" ON ReservationMain.ReferenceNumber = Reservations.ReferenceNumber"
                            " INNER JOIN ReservationRoomLineXTab RLX")
           + hint
           + QStringLiteral(" ON RLX.ReferenceNumber = Reservations.ReferenceNumber"
                            " AND RLX.GuestNumber = Reservations.GuestNumber INNER JOIN ReservationRoomline RL")
           + hint + QStringLiteral(" ON RL.LINENUMBER = RLX.LINENUMBER AND RL.NumberOfRooms > 0");
    // An inner join: with the setting on, a line whose booked type has no RoomTypes row drops out.
    if (roomInRoom)
        sql += QStringLiteral(" INNER JOIN RoomTypes") + hint
               + QStringLiteral(" ON RoomTypes.RoomTypeNumber = RL.BookedTypeNumber");
    // Joined only for the owner rule, as it also filters: a reservation row without an address of
    // type 1 is then left out, under rorExcluded as well as rorOnly.
    if (ownerRule)
        sql += QStringLiteral(" INNER JOIN ReservationAddressXTab RAX") + hint
               + QStringLiteral(" ON RAX.REFERENCENUMBER = Reservations.ReferenceNumber"
                                " AND RAX.GUESTNUMBER = Reservations.GuestNumber INNER JOIN ReservationAddress RA")
               + hint + QStringLiteral(" ON RA.AddressNumber = RAX.ADDRESSNUMBER AND RA.ADDRESSTYPE = 1");
    // The owner rule and the room type list both read RO, so one test covers them and the alias is
    // joined once. The left join keeps lines that have no room allocated yet for the conditions
    // below to judge.
    if (ownerRule || !roomTypes.isEmpty())
        sql += QStringLiteral(" LEFT JOIN ROOMS RO") + hint + QStringLiteral(" ON RO.RoomNumber = RL.RoomNumber");
    // Both ends of the period count here. For day 10 to day 12, a stay that departs on day 10 is
    // in, while the arrangement report leaves it out.
    sql += QStringLiteral(" WHERE Reservations.ReferenceNumber > 0 AND ")
           + RowOrLine(QStringLiteral("Reservations"), QStringLiteral("RL"), QStringLiteral("ArrivalDate"))
           + QStringLiteral(" <= :EndDay AND ")
           + RowOrLine(QStringLiteral("Reservations"), QStringLiteral("RL"), QStringLiteral("DepartureDate"))
           + QStringLiteral(" >= :StartDay AND Reservations.Status IN (0, 1, 2, 3, 4, 5, 7, 8)");
    // Hotel 0 is a number like any other; only a negative one lifts the restriction. An int can be
    // written into the text directly.
    if (AHotelNumber >= 0)
        sql += QStringLiteral(" AND ReservationMain.HotelNumber = %1").arg(AHotelNumber);
    sql += OwnerCondition(AOwnerExcluded, QStringLiteral("RA"), QStringLiteral("RO"));
    // This looks at the type of the allocated room, not at the booked type. A line without a room
    // has null here and fails the IN, so giving a list also removes the lines not yet allocated.
    if (!roomTypes.isEmpty())
        sql += QStringLiteral(" AND RO.RoomTypeNumber IN (%1)").arg(roomTypes);
    SelectSQL().Add(sql);
    WhereSQL().Clear();
    SetOrderBySQL(QString());
    CreateSQL();
    // Bound after CreateSQL, as in the other selections. :StartDay is compared with the departure
    // and :EndDay with the arrival.
    Params().Set(QStringLiteral("StartDay"), Day(AStartDate));
    Params().Set(QStringLiteral("EndDay"), Day(AEndDate));
}

// Lists reservation rows that have a TurnawayNumber and a follow-up of SubType 3 created within
// the period, so the dates are about the follow-up and not about the stay. The type list is always
// tested, while empty hotel and reason lists restrict nothing.
void TReservationFX::SelectForTurnAwayReport(const QString& AHotelNumbersSelectedCSV, const QString& ATypeListCSV,
                                             const QDate& AFromDate, const QDate& AToDate,
                                             TReportOwnerReservation AOwner, const QString& ATurnawayReasonCSV)
{
    const QString method = QStringLiteral("SelectForTurnAwayReport");
    const QString hint = GetTableHintSQL();
    // A head row (GuestNumber 0) counts by its line: 2 adults and 1 child in 3 rooms give a Pax of
    // (2 + 1 + 0) * 3 = 9, whereas a person row counts its own guests and 1 room. For a head with
    // lines of 2 and 3 rooms, NumberOfRooms is 5 on both rows and NumberOfRooms1 is 2 and 3. The
    // IN over the links counts each line once however many persons share it. TotalAmount adds up
    // three parts, each with COALESCE, since a single null would empty the whole total.
    QString sql =
        QStringLiteral(
            "/*TReservationFX.SelectForTurnAwayReport*/SELECT DISTINCT RL.LINENUMBER, R.ReferenceNumber, "
            "R.GuestNumber, R.PURPOSECODE, R.ArrivalDate,"
            " R.DepartureDate, CASE WHEN R.GuestNumber = 0 THEN (COALESCE(RL.Adults, 0) + COALESCE(RL.Children1, 0)"
            " + COALESCE(RL.Children2, 0)) * COALESCE(RL.NumberOfRooms, 0) ELSE COALESCE(R.Adults, 0)"
            " + COALESCE(R.Children1, 0) + COALESCE(R.Children2, 0) END AS Pax,"
            " CASE WHEN R.GuestNumber = 0 THEN COALESCE((SELECT SUM(NL.NumberOfRooms) FROM ReservationRoomline NL"
            " WHERE NL.LINENUMBER IN (SELECT NX.LINENUMBER FROM ReservationRoomLineXTab NX"
            " WHERE NX.ReferenceNumber = R.ReferenceNumber)), 0) ELSE 1 END AS NumberOfRooms,"
            " CASE WHEN R.GuestNumber = 0 THEN COALESCE(RL.NumberOfRooms, 0) ELSE 1 END AS NumberOfRooms1,"
            " CASE WHEN R.GuestNumber = 0 THEN COALESCE(RL.TotalPrice, 0) ELSE COALESCE(R.TotalPrice, 0) END"
            " + COALESCE((SELECT SUM(HL.TotalPrice) FROM ReservationConferenceLine HL"
            " WHERE HL.ReferenceNumber = R.ReferenceNumber AND COALESCE(HL.GuestNo, 0) = R.GuestNumber), 0)"
            " + COALESCE((SELECT SUM(AL.Pieces * AL.Price) FROM ArrangementReservationsXtab AX"
            " INNER JOIN ArrangementLines AL ON AL.ArrangementLineNumber = AX.ArrangementLinenumber"
            " INNER JOIN Departments DP ON DP.PK_Department = AL.FK_ExDepartment AND DP.AutoCharge = 1"
            " WHERE AX.ReferenceNumber = R.ReferenceNumber AND AX.GuestNumber = R.GuestNumber), 0) AS TotalAmount, ")
        + Dialect().DayTextSQL(QStringLiteral("F.CreatedDate"))
        + QStringLiteral(" AS Cancelleddate, (SELECT MIN(PE.UserIdCode) FROM Personel PE"
                         " WHERE PE.UserIDNumber = F.CreatedBy) AS UserIDCode, RA.LASTNAME AS LastName,"
                         " RA.FIRSTNAME AS FirstName, ")
        + AddressValue(QStringLiteral("R"), 2, QStringLiteral("LASTNAME"), QStringLiteral("CompanyName"))
        + QStringLiteral(", ")
        + AddressValue(QStringLiteral("R"), 3, QStringLiteral("LASTNAME"), QStringLiteral("AgencyName"))
        + QStringLiteral(", ")
        + AddressValue(QStringLiteral("R"), 4, QStringLiteral("LASTNAME"), QStringLiteral("AgentName"))
        + QStringLiteral(", ")
        + AddressValue(QStringLiteral("R"), 2, QStringLiteral("PHONE"), QStringLiteral("CompanyPHONE"))
        + QStringLiteral(", ")
        + AddressValue(QStringLiteral("R"), 3, QStringLiteral("PHONE"), QStringLiteral("AgencyPHONE"))
        + QStringLiteral(", ")
        + AddressValue(QStringLiteral("R"), 2, QStringLiteral("ATTENTIONNAME"), QStringLiteral("CompanyContact"))
        + QStringLiteral(", ")
        + AddressValue(QStringLiteral("R"), 3, QStringLiteral("ATTENTIONNAME"), QStringLiteral("AgencyContact"))
        + QStringLiteral(", ")
        + AddressValue(QStringLiteral("R"), 2, QStringLiteral("EMAIL"), QStringLiteral("CompanyEMail"))
        + QStringLiteral(", ")
        + AddressValue(QStringLiteral("R"), 3, QStringLiteral("EMAIL"), QStringLiteral("AgencyEMail"))
        + QStringLiteral(", CC.Text AS Reason, CC.Number AS ReasonId, (SELECT SUM(HN.NumberOfRooms)"
                         " FROM ReservationConferenceLine HN WHERE HN.ReferenceNumber = R.ReferenceNumber)"
                         " AS HallsNumberOfRooms FROM Reservations R")
        + hint + QStringLiteral(" INNER JOIN ReservationFollowUpXTab FX") + hint
        + QStringLiteral(" ON FX.ReferenceNumber = R.ReferenceNumber AND FX.GuestNumber = R.GuestNumber"
                         " INNER JOIN FollowUp F")
        + hint + QStringLiteral(" ON F.FollowUpNumber = FX.FollowUpNumber AND ")
        + Dialect().DayTextSQL(QStringLiteral("F.CreatedDate"))
        + QStringLiteral(" BETWEEN :FromDay AND :ToDay INNER JOIN RESERVATIONMAIN RM") + hint
        + QStringLiteral(" ON RM.REFERENCENUMBER = R.ReferenceNumber")
        + InWhenGiven(QStringLiteral("RM.HotelNumber"), AHotelNumbersSelectedCSV, method)
        + AlwaysIn(QStringLiteral("RM.ReservationType"), ATypeListCSV, method)
        + QStringLiteral(" LEFT JOIN CancellationCodes CC") + hint
        + QStringLiteral(" ON CC.Number = R.TurnawayNumber LEFT JOIN ReservationRoomLineXTab RLX") + hint
        + QStringLiteral(" ON RLX.ReferenceNumber = R.ReferenceNumber AND RLX.GuestNumber = R.GuestNumber"
                         " LEFT JOIN ReservationRoomline RL")
        + hint + QStringLiteral(" ON RL.LINENUMBER = RLX.LINENUMBER LEFT JOIN Rooms RO") + hint
        + QStringLiteral(" ON RO.RoomNumber = RL.RoomNumber INNER JOIN ReservationAddressXTab RAX") + hint
        + QStringLiteral(" ON RAX.REFERENCENUMBER = R.ReferenceNumber AND RAX.GUESTNUMBER = R.GuestNumber"
                         " LEFT JOIN ReservationAddress RA")
        + hint
        + QStringLiteral(" ON RA.AddressNumber = RAX.ADDRESSNUMBER WHERE R.TurnawayNumber IS NOT NULL"
                         " AND F.SubType = 3 AND RA.ADDRESSTYPE = 1")
        + OwnerCondition(AOwner, QStringLiteral("RA"), QStringLiteral("RO"))
        + InWhenGiven(QStringLiteral("R.TurnawayNumber"), ATurnawayReasonCSV, method);
    // Room lines and rooms are left-joined, so turned away business without a room line still
    // appears, a head then with 0 guests. The address is different: the test on ADDRESSTYPE in the
    // WHERE demands a row of type 1, although its join is a left join too.
    SelectSQL().Add(sql);
    WhereSQL().Clear();
    SetOrderBySQL(QString());
    CreateSQL();
    // CreatedDate is cut to its day text before the comparison, so a follow-up created late on the
    // last day still falls within the BETWEEN, which includes both ends.
    Params().Set(QStringLiteral("FromDay"), Day(AFromDate));
    Params().Set(QStringLiteral("ToDay"), Day(AToDate));
}

// Lists reservation rows by arrival day with their deposit figures, which database functions
// compute from the reference and guest number. No column comes from the room line, so DISTINCT
// folds a guest with two lines into one row. A reservation row without a room line or without an
// address of type 1 does not appear.
void TReservationFX::SetupForAdvDepositReport(const QDate& AFromDate, const QDate& AToDate,
                                              const QString& AHotelNumberCSV, const QString& AStatusCSV,
                                              const QString& ATypeCSV, const QString& AAdvanceWareNumberCSV)
{
    const QString method = QStringLiteral("SetupForAdvDepositReport");
    const QString hint = GetTableHintSQL();
    // Fetched before the statement is put together, because an empty list needs a different
    // condition and not just an empty IN.
    const QString hotels = List(AHotelNumberCSV, method);
    // The hotel of the booked room type decides; that of the main reservation counts only when no
    // room type is found. With hotel 3 chosen, a line booked on a room type of hotel 5 is out even
    // if the main reservation belongs to hotel 3. An empty list gives 1 = 0 and so no rows.
    const QString hotelTest = hotels.isEmpty() ? QStringLiteral("1 = 0")
                                               : QStringLiteral("((rt.RoomTypeNumber IS NULL AND rm.HotelNumber IN"
                                                                " (%1)) OR rt.HotelNumber IN (%1))")
                                                     .arg(hotels);
    // Unlike the hotels, this list is bound: it is one text argument of
    // GetFolioBalanceByReference. An empty list therefore affects the amount at most and never the
    // number of rows.
    const QString wares = List(AAdvanceWareNumberCSV, method);
    // FullName puts a blank between the names only when there is a first name: 'Ann' and 'Berg'
    // give 'Ann Berg', while an empty or missing first name gives 'Berg' without a leading blank.
    SelectSQL().Add(
        ClassName(), method,
        QStringLiteral("SELECT DISTINCT r.ReferenceNumber, r.GuestNumber, CASE WHEN COALESCE(ra.FIRSTNAME, '') <> ''"
                       " THEN ra.FIRSTNAME || ' ' || ra.LASTNAME ELSE ra.LASTNAME END AS FullName,"
                       " GetReservationExternalReference(r.ReferenceNumber, r.GuestNumber, 'CONFIRMATION')"
                       " AS CRSConfNumber, GetReservationExternalReference(r.ReferenceNumber, r.GuestNumber, 'LEG')"
                       " AS CRSLegNo, GetFolioBalanceByReference(r.ReferenceNumber, r.GuestNumber, :AdvanceWares)"
                       " AS AdvDepositAmountOTA, DepositumDiff(r.ReferenceNumber, r.GuestNumber, 2)"
                       " AS AdvDepositAmount FROM Reservations r")
            + hint + QStringLiteral(" INNER JOIN ReservationMain rm") + hint
            + QStringLiteral(" ON rm.ReferenceNumber = r.ReferenceNumber INNER JOIN ReservationRoomLineXTab rlx") + hint
            + QStringLiteral(" ON rlx.ReferenceNumber = r.ReferenceNumber AND rlx.GuestNumber = r.GuestNumber"
                             " INNER JOIN ReservationRoomline rl")
            + hint + QStringLiteral(" ON rl.LINENUMBER = rlx.LINENUMBER INNER JOIN ReservationAddressXTab rax") + hint
            + QStringLiteral(" ON rax.REFERENCENUMBER = r.ReferenceNumber AND rax.GUESTNUMBER = r.GuestNumber"
                             " INNER JOIN ReservationAddress ra")
            + hint
            + QStringLiteral(" ON ra.AddressNumber = rax.ADDRESSNUMBER AND ra.ADDRESSTYPE = 1 LEFT JOIN RoomTypes rt")
            + hint + QStringLiteral(" ON rt.RoomTypeNumber = rl.BookedTypeNumber WHERE ")
            + RowOrLine(QStringLiteral("r"), QStringLiteral("rl"), QStringLiteral("ArrivalDate"))
            + QStringLiteral(" BETWEEN :FromDay AND :ToDay AND ") + hotelTest
            + QStringLiteral(" AND r.ReferenceNumber > 0")
            // The report's status and type choices, when it makes any.
            + InWhenGiven(QStringLiteral("r.Status"), AStatusCSV, method)
            + InWhenGiven(QStringLiteral("rm.ReservationType"), ATypeCSV, method));
    WhereSQL().Clear();
    SetOrderBySQL(QString());
    CreateSQL();
    Params().Set(QStringLiteral("FromDay"), Day(AFromDate));
    Params().Set(QStringLiteral("ToDay"), Day(AToDate));
    Params().Set(QStringLiteral("AdvanceWares"), wares);
}

// Gives rows per provision address, so a reservation whose company and agency both carry a chosen
// provision type appears twice. The address must be linked to a customer through LINK. Provision
// types and room types are always tested; the customer, hotel and address type lists only when
// given.
void TReservationFX::SelectForProvisionReport(const QDate& AFromDate, const QDate& AToDate,
                                              TDateSortOrder ADateSortOrder, const QString& ACustomerNumberCSV,
                                              const QString& AHotelNumbersSelectedCSV, const QString& AAddressTypeCSV,
                                              const QString& AProvisionTypeCSV, const QString& ARoomTypeCSV)
{
    const QString method = QStringLiteral("SelectForProvisionReport");
    const QString hint = GetTableHintSQL();
    QString period;
    // The period text starts with OR because it continues "(1 = 2" in the statement. With
    // dsoArrival or dsoDeparture one of its branches can hold; with another sort order the bracket
    // stays (1 = 2) and no row is returned.
    if (ADateSortOrder == dsoArrival || ADateSortOrder == dsoDeparture) {
        const QString column = ADateSortOrder == dsoArrival ? QStringLiteral("ArrivalDate")
                                                            : QStringLiteral("DepartureDate");
        // %1 stands in both branches, and arg() replaces both, so person rows and head rows are
        // tested on the same kind of date: the person's own, or the room line's for a head.
        period = QStringLiteral(" OR (r.GuestNumber > 0 AND r.%1 BETWEEN :FromDay AND :ToDay)"
                                " OR (r.GuestNumber = 0 AND rl.%1 BETWEEN :FromDay AND :ToDay)")
                     .arg(column);
    }
    // The fixed -1 and 0 columns, such as FolioNumber, Debit and Payment, fill places for which
    // this selection reads no transactions; they are not amounts found in the data. ProjectCodes
    // is left-joined, so a reservation without a project code keeps its row.
    SelectSQL().Add(
        ClassName(), method,
        QStringLiteral("SELECT DISTINCT CASE WHEN r.GuestNumber > 0 THEN rl.ArrivalDate ELSE r.ArrivalDate END"
                       " AS ArrivalDate, CASE WHEN r.GuestNumber > 0 THEN rl.DepartureDate ELSE r.DepartureDate END"
                       " AS DepartureDate, r.ReferenceNumber, r.GuestNumber, -1 AS TransactionGuestNumber,"
                       " r.AltResNo, rt.Text AS RoomType, rt.Type AS RoomTypeType, rt.HotelNumber, ")
            + AddressValue(QStringLiteral("r"), 1, QStringLiteral("LASTNAME"), QStringLiteral("GuestName"))
            + QStringLiteral(", ")
            + AddressValue(QStringLiteral("r"), 2, QStringLiteral("LASTNAME"), QStringLiteral("CompanyName"))
            + QStringLiteral(", ")
            + AddressValue(QStringLiteral("r"), 3, QStringLiteral("LASTNAME"), QStringLiteral("AgencyName"))
            + QStringLiteral(", ")
            + AddressValue(QStringLiteral("r"), 4, QStringLiteral("LASTNAME"), QStringLiteral("AgentName"))
            + QStringLiteral(", r.VOUCHER AS Voucher, ra.ADDRESSTYPE AS AddressType, ra.FIRSTNAME AS FirstName,"
                             " ra.LASTNAME AS LastName, ra.ADDRESS1 AS Address1, ra.COUNTRYCODE AS CountryCode,"
                             " ra.ZIPCODE AS ZipCode, ra.CITY AS City, ra.PROVISIONTYPE AS ProvisionType,"
                             " ROUND(ra.PROVISIONRATE, 2) AS ProvisionRate, -1 AS FolioNumber,"
                             " COALESCE(r.Adults, 0) + COALESCE(r.Children1, 0) + COALESCE(r.Children2, 0) AS Pax,"
                             " c.CustomerNumber, 0 AS Priceoverwrite, 0 AS Debit, -1 AS TransactionNumber,"
                             " 0 AS Payment, rm.HotelNumber AS ReservationHotelNumber,"
                             " ProjectCodes.number AS ProjectCodeNumber FROM ReservationRoomline rl")
            + hint + QStringLiteral(" INNER JOIN ReservationRoomLineXTab rlx") + hint
            + QStringLiteral(" ON rlx.LINENUMBER = rl.LINENUMBER INNER JOIN Reservations r") + hint
            + QStringLiteral(" ON r.ReferenceNumber = rlx.ReferenceNumber AND r.GuestNumber = rlx.GuestNumber"
                             " AND r.Status IN (5, 6) AND (1 = 2")
            + period + QStringLiteral(") INNER JOIN ReservationMain rm") + hint
            + QStringLiteral(" ON rm.ReferenceNumber = r.ReferenceNumber INNER JOIN ReservationAddressXTab rax") + hint
            + QStringLiteral(" ON rax.REFERENCENUMBER = r.ReferenceNumber AND rax.GUESTNUMBER = r.GuestNumber"
                             " INNER JOIN ReservationAddress ra")
            + hint + QStringLiteral(" ON ra.AddressNumber = rax.ADDRESSNUMBER")
            + InWhenGiven(QStringLiteral("ra.ADDRESSTYPE"), AAddressTypeCSV, method)
            + AlwaysIn(QStringLiteral("ra.PROVISIONTYPE"), AProvisionTypeCSV, method)
            + QStringLiteral(" INNER JOIN Customer c") + hint + QStringLiteral(" ON c.CustomerNumber = ra.LINK")
            + InWhenGiven(QStringLiteral("c.CustomerNumber"), ACustomerNumberCSV, method)
            + QStringLiteral(" LEFT JOIN ProjectCodes") + hint
            + QStringLiteral(" ON ProjectCodes.PK_ProjectCode = rm.FK_ProjectCode INNER JOIN RoomTypes rt") + hint
            + QStringLiteral(" ON rt.RoomTypeNumber = rl.BookedTypeNumber")
            + InWhenGiven(QStringLiteral("rt.HotelNumber"), AHotelNumbersSelectedCSV, method)
            + AlwaysIn(QStringLiteral("rt.RoomTypeNumber"), ARoomTypeCSV, method));
    // All conditions stand in the joins, where for an inner join they filter just as in a WHERE.
    WhereSQL().Clear();
    SetOrderBySQL(QString());
    CreateSQL();
    Params().Set(QStringLiteral("FromDay"), Day(AFromDate));
    Params().Set(QStringLiteral("ToDay"), Day(AToDate));
}

// Reads the attendee's name and the course data for one person of one reservation. The link table
// leads from the attendee (FK_ReferenceNumberSub) to the course (FK_ReferenceNumber), so an
// attendee linked to two courses gets a row for each, and one linked to none gets no row.
void TReservationFX::SelectForCourseCertificate(int AReferenceNumber, int AGuestNumber)
{
    const QString hint = GetTableHintSQL();
    // The course is the main reservation the attendee's reservation is linked
    // to; its first hall line (by arrival) gives the product.
    const QString firstLine = QStringLiteral(
        "(SELECT FL.ReservationConfLineNumber FROM ReservationConferenceLine FL WHERE FL.ReferenceNumber ="
        " L.FK_ReferenceNumber ORDER BY FL.ArrivalDate, FL.ArrivalTime, FL.ReservationConfLineNumber LIMIT 1)");
    // The subquery for the first line reads L, so the link table has to be joined before HL. Its
    // LIMIT 1 makes it a single value, and the line number as last sort key settles halls that
    // start at the same time. The left joins keep the attendee when the course has no hall line or
    // its product is missing. The dates span the whole course: lines from day 3 to 4 and from day
    // 6 to 7 give an arrival on 3 and a departure on 7.
    SelectSQL().Add(
        ClassName(), QStringLiteral("SelectForCourseCertificate"),
        QStringLiteral("SELECT r.ReferenceNumber, r.GuestNumber, ")
            + AddressValue(QStringLiteral("r"), 1, QStringLiteral("FIRSTNAME"), QStringLiteral("FirstName"))
            + QStringLiteral(", ")
            + AddressValue(QStringLiteral("r"), 1, QStringLiteral("LASTNAME"), QStringLiteral("LastName"))
            + QStringLiteral(", L.FK_ReferenceNumber AS CourseReferenceNumber, HL.ProductNumber, P.ProductName,"
                             " (SELECT MIN(CL.ArrivalDate) FROM ReservationConferenceLine CL"
                             " WHERE CL.ReferenceNumber = L.FK_ReferenceNumber) AS ArrivalDate,"
                             " (SELECT MAX(CL.DepartureDate) FROM ReservationConferenceLine CL"
                             " WHERE CL.ReferenceNumber = L.FK_ReferenceNumber) AS DepartureDate FROM Reservations r")
            + hint + QStringLiteral(" INNER JOIN ReservationReservationXtab L") + hint
            + QStringLiteral(" ON L.FK_ReferenceNumberSub = r.ReferenceNumber LEFT JOIN ReservationConferenceLine HL")
            + hint + QStringLiteral(" ON HL.ReservationConfLineNumber = ") + firstLine
            + QStringLiteral(" LEFT JOIN Products P") + hint
            + QStringLiteral(" ON P.ProductNumber = HL.ProductNumber WHERE r.ReferenceNumber = :ReferenceNumber"
                             " AND r.GuestNumber = :GuestNumber"));
    WhereSQL().Clear();
    SetOrderBySQL(QString());
    CreateSQL();
    // Both keys are needed: the reference number alone would return the head and each person of
    // the reservation.
    Params().Set(QStringLiteral("ReferenceNumber"), AReferenceNumber);
    Params().Set(QStringLiteral("GuestNumber"), AGuestNumber);
}

} // namespace vendrix
