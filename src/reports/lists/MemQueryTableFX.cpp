/*
 * Builds the SQL behind the hall, name, room and change-log lists, and runs the small lookups that
 * add amounts, notes and texts to their rows. The InitializeQuery and Select methods close the
 * query, clear its parameters and set a new command text, but do not open it; the caller opens it
 * and reads the columns by their aliases. The lookups that return a container run on a query
 * object of their own, so an open list is not disturbed. Throughout, GuestNumber 0 is the head of
 * a reservation and higher numbers are its persons. A head mostly takes its values from its room
 * line (RL), a person from its own Reservations row (R).
 */
#include "reports/lists/MemQueryTableFX.h"

#include "data/SqlDialect.h"
#include "data/sets/StoredProc.h"
#include "reports/lists/ListSql.h"
#include "types/PaymentType.h"

#include <QStringList>
#include <tuple>
#include <utility>

namespace vendrix {

namespace {

// The first address of that type of the row's guest.
QString AddressOf(const TSqlDialect& ADialect, const QString& AColumn, const QString& AGuest, int AType)
{
    // This is a scalar subselect, so a row without such an address gets NULL instead of dropping
    // out, and several addresses still give one value, that of the lowest AddressNumber. AGuest is
    // SQL text and not a bound value: "R.GuestNumber" reads the row's own address, "0" the head's.
    // The surrounding query must have Reservations under the alias R. The arg calls fill the
    // lowest free placeholder in turn: %1 guest, %2 type, then %3 row limit and %4 column
    // together.
    return QStringLiteral("(SELECT A.LASTNAME FROM ReservationAddressXTab X INNER JOIN ReservationAddress A"
                          " ON A.AddressNumber = X.ADDRESSNUMBER WHERE X.REFERENCENUMBER = R.ReferenceNumber"
                          " AND X.GUESTNUMBER = %1 AND X.AddressTypeNumber = %2 ORDER BY A.AddressNumber%3) AS %4")
        .arg(AGuest)
        .arg(AType)
        .arg(ADialect.RowLimitSQL(QStringLiteral("1")), AColumn);
}

// Course main reservations (a course link whose main is the sub itself) left
// out (AExcluded), or the sub reservations of another left out.
QString CourseMainCondition(const QString& AReference, bool AExcluded)
{
    // Take main 100 with the links 100-100 and 100-101. With "=" the link 100-100 removes
    // reservation 100 and 101 stays; with "<>" the link 100-101 removes 101 and 100 stays. A
    // reservation without links passes both ways, since there is nothing for NOT EXISTS to find.
    // AReference is the column to test, because the hall list and the room list hold the reference
    // under different aliases.
    return QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM ReservationReservationXtab CM WHERE"
                          " CM.FK_ReferenceNumberSub = %1 AND CM.FK_ReferenceNumber %2 CM.FK_ReferenceNumberSub)")
        .arg(AReference, AExcluded ? QStringLiteral("=") : QStringLiteral("<>"));
}

// The first note text of the row on that page, cut to 2500 characters; with
// AHotelCondition only the notes it admits (N the note).
QString NoteOf(const TSqlDialect& ADialect, int APage, const QString& AColumn,
               const QString& AHotelCondition = QString(), const QString& AGuest = QStringLiteral("R.GuestNumber"))
{
    // With several notes on the page, the one with the lowest FK_HotelCustomerNumber is taken;
    // with none the column is NULL and the row stays. AHotelCondition must start with " AND",
    // since it is set directly behind the page number. It may hold a subselect of its own: the
    // last arg call fills %2 to %5 in one pass, so the inserted text is not searched for
    // placeholders again.
    return QStringLiteral("(SELECT SUBSTR(N.Text, 1, 2500) FROM ReservationNotes N WHERE N.ReferenceNumber ="
                          " R.ReferenceNumber AND N.GuestNumber = %5 AND N.NotePage = %1%4"
                          " ORDER BY N.FK_HotelCustomerNumber%2) AS %3")
        .arg(APage)
        .arg(ADialect.RowLimitSQL(QStringLiteral("1")), AColumn, AHotelCondition, AGuest);
}

// Heads by their line's four products, persons by their own four.
QString ProductCondition(TSqlParams& AParams, const QList<int>& AProducts)
{
    // BindList is called once and its text is inserted eight times, so the numbers are bound a
    // single time under the prefix "Product". The query needs the aliases R and RL. A person on a
    // line whose product matches is still left out when none of its own four products does, and a
    // head without a room line cannot match, because its RL columns are NULL.
    return QStringLiteral(" AND ((R.GuestNumber = 0 AND (RL.ProductNumber IN (%1) OR RL.ProductNumber2 IN (%1)"
                          " OR RL.ProductNumber3 IN (%1) OR RL.ProductNumber4 IN (%1))) OR (R.GuestNumber > 0"
                          " AND (R.ProductNumber IN (%1) OR R.ProductNumber2 IN (%1) OR R.ProductNumber3 IN (%1)"
                          " OR R.ProductNumber4 IN (%1))))")
        .arg(BindList(AParams, QStringLiteral("Product"), AProducts));
}

// The persons and units of the reservation's hall lines (ATable 0) or of the
// row's table lines (1), as <Adults|Children1|Children2>AName and
// SpecNumberOf<AName>.
QString ConferencePax(int ATable, const QString& AName)
{
    // Hall lines are summed over the whole reservation, so the head and each of its persons show
    // the same hall figures. Table lines are tied to the row by GuestNo, where a missing GuestNo
    // counts as the head's. A NULL TableBooking makes a hall line, hence the COALESCE in the first
    // text; the second needs none, as NULL is not equal to 1.
    const QString lines = ATable == 0
                              ? QStringLiteral(
                                  "FROM ReservationConferenceLine CP WHERE CP.ReferenceNumber = R.ReferenceNumber AND"
                                  " COALESCE(CP.TableBooking, 0) = 0")
                              : QStringLiteral(
                                  "FROM ReservationConferenceLine CP WHERE CP.ReferenceNumber = R.ReferenceNumber AND"
                                  " CP.TableBooking = 1 AND COALESCE(CP.GuestNo, 0) = R.GuestNumber");
    // Each column starts with its own comma, so the result can only follow a column that is
    // already in the select list. With AName "Halls" the four aliases become AdultsHalls,
    // Children1Halls, Children2Halls and SpecNumberOfHalls. A reservation without such lines gets
    // 0, because the sum over no rows is NULL and COALESCE replaces it.
    QString columns;
    for (const auto& [column, alias] :
         {std::pair{"Adults", QStringLiteral("Adults%1")}, std::pair{"Children1", QStringLiteral("Children1%1")},
          std::pair{"Children2", QStringLiteral("Children2%1")},
          std::pair{"NumberOfRooms", QStringLiteral("SpecNumberOf%1")}})
        columns += QStringLiteral(", (SELECT COALESCE(SUM(CP.%1), 0) %2) AS %3")
                       .arg(QLatin1String(column), lines, alias.arg(AName));
    return columns;
}

// The columns of a log entry's row (TRoomListCriteria::NewChanged).
QString NewChangedColumns(const TSqlDialect& ADialect, const TRoomListCriteria& ACriteria)
{
    // The aliases F and PE exist only in the tables NewChangedTables adds, so these columns belong
    // in a query that uses both functions. The total dates are read from the head's rows: a
    // person's entry shows the reservation's dates next to its own. MaxFollowPage takes the
    // highest Tag of the follow-ups linked to this very row, whatever their kind or date, and so
    // can come from an entry the list itself does not show.
    QString sql = QStringLiteral(
        ", GetReservationCreateStatus(R.ReferenceNumber) AS CreatedStatus, (SELECT MIN(TA.ArrivalDate) FROM"
        " Reservations TA WHERE TA.ReferenceNumber = R.ReferenceNumber AND TA.GuestNumber = 0) AS TotalArrivalDate,"
        " (SELECT MAX(TA.DepartureDate) FROM Reservations TA WHERE TA.ReferenceNumber = R.ReferenceNumber AND"
        " TA.GuestNumber = 0) AS TotalDepartureDate, SUBSTR(F.Note, 1, 80) AS LogNote, F.SubType AS LogType, F.Date"
        " AS LogStamp, F.CreatedDate AS LogCreated, PE.UserIDCode AS LoggedBy, R.ReservationCreateDate AS"
        " ResCreated, F.FollowUpNumber, (SELECT MAX(MF.Tag) FROM ReservationFollowUpXTab MX INNER JOIN FollowUp MF"
        " ON MF.FollowUpNumber = MX.FollowUpNumber WHERE MX.ReferenceNumber = R.ReferenceNumber AND MX.GuestNumber ="
        " R.GuestNumber) AS MaxFollowPage");
    if (ACriteria.HallPax)
        sql += ConferencePax(0, QStringLiteral("Halls"));
    if (ACriteria.TablePax)
        sql += ConferencePax(1, QStringLiteral("Tables"));
    // One product stands for the conference part of the reservation. The sort puts hall lines (0)
    // before table lines (1) and then takes the lowest line number, so a table's product appears
    // only when the reservation has no hall line with a product. WithKinds asks for the column
    // too, even if neither pax group is shown.
    if (ACriteria.HallPax || ACriteria.TablePax || !ACriteria.WithKinds.isEmpty())
        sql += QStringLiteral(", (SELECT CPP.ProductName FROM ReservationConferenceLine CP INNER JOIN Products CPP ON"
                              " CPP.ProductNumber = CP.ProductNumber WHERE CP.ReferenceNumber = R.ReferenceNumber"
                              " ORDER BY COALESCE(CP.TableBooking, 0), CP.ReservationConfLineNumber%1) AS"
                              " ConferenceProduct")
                   .arg(ADialect.RowLimitSQL(QStringLiteral("1")));
    return sql;
}

// The tables of the log entries' rows: each entry of the kinds dated in the
// period, its reservation row and the row's own room lines.
QString NewChangedTables(const TSqlDialect& ADialect, TSqlParams& AParams, const TRoomListCriteria& ACriteria)
{
    // A period given backwards is the same period.
    QDate from = QDate::fromString(ACriteria.FromDate, QStringLiteral("yyyyMMdd"));
    // Dates travel as yyyyMMdd texts in the criteria. They are parsed here because the log's
    // F.Date is compared with a point in time, and the day after the last one has to be computed.
    QDate to = QDate::fromString(ACriteria.ToDate, QStringLiteral("yyyyMMdd"));
    // The swap must come before the limits are bound. With 20240105 to 20240103 it gives 3 January
    // as the start and 5 January as the end; unswapped, the range would be empty.
    if (from > to)
        std::swap(from, to);
    // The upper limit is midnight after the last day and is compared with "<". For 3 to 5 January
    // the limits are 3 January 00:00 and 6 January 00:00, so an entry of 5 January at 23:59 is
    // still in, without relying on how finely the time is stored.
    AParams.Set(QStringLiteral("LogFrom"), ADialect.DateTimeParam(from.startOfDay()));
    AParams.Set(QStringLiteral("LogTo"), ADialect.DateTimeParam(to.addDays(1).startOfDay()));
    // The joins to the log and to Personel are inner joins: a reservation row without a matching
    // entry drops out, as does an entry whose CreatedBy has no Personel row. A reservation row
    // with three matching entries appears three times, once for each. The text ends inside the ON
    // clause of the Personel join, which the next condition relies on.
    QString sql = QStringLiteral(
                      " FROM ReservationMain RM INNER JOIN Reservations R ON R.ReferenceNumber = RM.REFERENCENUMBER"
                      " INNER JOIN ReservationFollowUpXTab FX ON FX.ReferenceNumber = R.ReferenceNumber AND"
                      " FX.GuestNumber = R.GuestNumber INNER JOIN FollowUp F ON F.FollowUpNumber = FX.FollowUpNumber"
                      " AND F.SubType IN (%1) AND F.Date >= :LogFrom AND F.Date < :LogTo INNER JOIN Personel PE ON"
                      " PE.UserIDNumber = F.CreatedBy")
                      .arg(BindList(AParams, QStringLiteral("LogKind"), ACriteria.LogKinds));
    // This extends the ON clause of the Personel join and therefore has to be added before the
    // LEFT JOINs below. An empty list means entries by whoever made them.
    if (!ACriteria.LoggedBy.isEmpty())
        sql += QStringLiteral(" AND PE.UserIDNumber IN (%1)")
                   .arg(BindList(AParams, QStringLiteral("LoggedBy"), ACriteria.LoggedBy));
    // The row's own lines, by the row's key: a person is not repeated for the
    // other lines of its reservation.
    return sql
           + QStringLiteral(" LEFT JOIN ReservationRoomLineXTab RLX ON RLX.ReferenceNumber = R.ReferenceNumber AND"
                            " RLX.GuestNumber = R.GuestNumber LEFT JOIN ReservationRoomline RL ON RL.LINENUMBER ="
                            " RLX.LINENUMBER");
}

// The rows of the log entries: heads unless with persons, the arrival window,
// the reservation's rooms in all and the kinds booked.
QString NewChangedConditions(TSqlParams& AParams, const TRoomListCriteria& ACriteria)
{
    // The result starts with " AND", or is empty when no condition is set, so it can only be added
    // behind an existing WHERE condition. It uses the aliases R and RL, the latter from a LEFT
    // JOIN: entries of reservations without a room line are still here to be judged.
    QString sql;
    if (!ACriteria.WithPersons)
        sql += QStringLiteral(" AND R.GuestNumber = 0");
    // ArrivalFrom alone switches the window on. ArrivalTo is bound along with it without a check
    // of its own, so the criteria must fill both. Both ends are included.
    if (!ACriteria.ArrivalFrom.isEmpty()) {
        AParams.Set(QStringLiteral("ArrivalFrom"), ACriteria.ArrivalFrom);
        AParams.Set(QStringLiteral("ArrivalTo"), ACriteria.ArrivalTo);
        sql += QStringLiteral(" AND R.ArrivalDate BETWEEN :ArrivalFrom AND :ArrivalTo");
    }
    // The limit is included: with 10, a reservation of exactly ten rooms is listed. The group
    // filter of the room list compares its own limit with ">" instead.
    if (ACriteria.MinTotalRooms > 0) {
        AParams.Set(QStringLiteral("MinTotalRooms"), ACriteria.MinTotalRooms);
        sql += QStringLiteral(" AND GetTotalNumberOfRooms(R.ReferenceNumber) >= :MinTotalRooms");
    }
    if (!ACriteria.WithKinds.isEmpty()) {
        // The kinds are alternatives. "1=2" is a false start that lets each kind add its text with
        // OR, in whatever combination they are asked for. Kind 0 stands for rooms, 1 for hall
        // lines and 2 for the row's own table lines; a list with none of these would match
        // nothing.
        sql += QStringLiteral(" AND (1=2");
        // The room line is left-joined, so NumberOfRooms is NULL for a reservation that has none.
        // COALESCE turns that into 0, which fails this kind but leaves the other two open.
        if (ACriteria.WithKinds.contains(0))
            sql += QStringLiteral(" OR COALESCE(RL.NumberOfRooms, 0) > 0");
        if (ACriteria.WithKinds.contains(1))
            sql += QStringLiteral(" OR EXISTS (SELECT 1 FROM ReservationConferenceLine KH WHERE KH.ReferenceNumber ="
                                  " R.ReferenceNumber AND COALESCE(KH.TableBooking, 0) = 0 AND KH.NumberOfRooms > 0)");
        if (ACriteria.WithKinds.contains(2))
            sql += QStringLiteral(" OR EXISTS (SELECT 1 FROM ReservationConferenceLine KT WHERE KT.ReferenceNumber ="
                                  " R.ReferenceNumber AND KT.TableBooking = 1 AND COALESCE(KT.GuestNo, 0) ="
                                  " R.GuestNumber AND KT.NumberOfRooms > 0)");
        sql += QLatin1Char(')');
    }
    return sql;
}

} // namespace

TMemQueryTableFX::TMemQueryTableFX() : TBaseQuery(nullptr) {}

QList<int> TMemQueryTableFX::SubReservations(int AMainReferenceNumber)
{
    // A local query keeps the command and rows of the object the caller may be working with
    // untouched. The numbers come back in ascending order. A course main that is linked to itself
    // is found by this condition as well, so its own number is then part of the list.
    TMemQueryTableFX q;
    q.SetCommand(QStringLiteral("/*TMemQueryTableFX.SubReservations*/SELECT FK_ReferenceNumberSub FROM"
                                " ReservationReservationXtab WHERE FK_ReferenceNumber = :Main"
                                " ORDER BY FK_ReferenceNumberSub"));
    q.CommandParams().Set(QStringLiteral("Main"), AMainReferenceNumber);
    q.Open();
    QList<int> subs;
    for (q.First(); !q.Eof(); q.Next())
        subs << q.FieldByName(QStringLiteral("FK_ReferenceNumberSub")).toInt();
    return subs;
}

// Builds the hall and table list with one row per conference line, multiplied by participants,
// collecting halls or certificates where the criteria ask for them. The text is put together in
// SQL order: columns, joins, conditions, sort. The aliases LX, SX, SH, MX, PX, PA, PC, R0, PE and
// PCF exist only under their options, so a column or condition that uses one must depend on the
// same option as its join.
void TMemQueryTableFX::InitializeQueryHalls(const THallListCriteria& ACriteria)
{
    Close();
    const TSqlDialect& dialect = StateDialect();
    TSqlParams& params = CommandParams();
    params.Clear();
    // The first address of that type of the line's person.
    const bool nameList = ACriteria.NameList;
    // In a name list the row's person is the line's participant (MX), whose
    // own addresses are read; a participant takes the head's (R0) figures.
    const QString person = nameList ? QStringLiteral("COALESCE(MX.GuestNumber, 0)") : QStringLiteral("R.GuestNumber");
    // AColumn must exist in Reservations. In a name list, participant 3 takes the column from R0,
    // the head's row joined further down; a line without participants takes it from R, which is
    // then the row of the line's own person. Outside a name list R0 is not joined, so the plain R
    // form is needed.
    const auto own = [&](const QString& AColumn) {
        return nameList ? QStringLiteral("CASE WHEN MX.GuestNumber > 0 THEN R0.%1 ELSE R.%1 END").arg(AColumn)
                        : QStringLiteral("R.") + AColumn;
    };
    // Same pattern as AddressOf, but with a free choice of the address column. An empty AGuest
    // means the row's person, which in a name list is the participant or 0. The last arg call
    // fills %3, %4 and %5 in one pass, in the order row limit, alias and guest.
    const auto address = [&](const QString& AColumn, int AType, const QString& AAlias,
                             const QString& AGuest = QString()) {
        return QStringLiteral("(SELECT A.%1 FROM ReservationAddressXTab X INNER JOIN ReservationAddress A ON"
                              " A.AddressNumber = X.ADDRESSNUMBER WHERE X.REFERENCENUMBER = R.ReferenceNumber AND"
                              " X.GUESTNUMBER = %5 AND X.AddressTypeNumber = %2 ORDER BY"
                              " A.AddressNumber%3) AS %4")
            .arg(AColumn)
            .arg(AType)
            .arg(dialect.RowLimitSQL(QStringLiteral("1")), AAlias, AGuest.isEmpty() ? person : AGuest);
    };
    QString sql = QStringLiteral("/*TMemQueryTableFX.InitializeQueryHalls*/SELECT L.ReferenceNumber, RM.HOTELNUMBER AS"
                                 " HotelNumber, %1 AS PassportNumber, R.GuestNumber, ")
                      .arg(own(QStringLiteral("PassPortNumber")));
    // Type 1 supplies the person's name, 2 the company and 3 the agency; the last two keep their
    // name in LASTNAME as well. Each is a separate subselect, so a missing company leaves NULL in
    // its column and the row stays.
    sql += address(QStringLiteral("LASTNAME"), 1, QStringLiteral("LastName")) + QStringLiteral(", ")
           + address(QStringLiteral("FIRSTNAME"), 1, QStringLiteral("FirstName")) + QStringLiteral(", ")
           + address(QStringLiteral("LASTNAME"), 2, QStringLiteral("CompanyName")) + QStringLiteral(", ")
           + address(QStringLiteral("LASTNAME"), 3, QStringLiteral("AgencyName"));
    if (nameList) {
        for (const auto& [column, type, alias] :
             {std::tuple{"LINK", 1, "GuestCustomerNumber"}, std::tuple{"TITLE", 1, "GuestTitle"},
              std::tuple{"EMAIL", 1, "GuestEmail"}, std::tuple{"Cell", 1, "GuestCell"},
              std::tuple{"LINK", 2, "CompanyCustomerNumber"}, std::tuple{"CompanyForm", 1, "GuestCompanyForm"}})
            sql += QStringLiteral(", ") + address(QLatin1String(column), type, QLatin1String(alias));
        // The order numbers are read with guest "0", that is from the head's addresses, so
        // participants of one reservation show the same ones whichever person the row is about.
        sql += QStringLiteral(", ")
               + address(QStringLiteral("BuyersOrderID"), 2, QStringLiteral("CompanyBuyersOrderID"),
                         QStringLiteral("0"))
               + QStringLiteral(", ")
               + address(QStringLiteral("BuyersOrderID"), 1, QStringLiteral("GuestBuyersOrderID"), QStringLiteral("0"));
        // These columns need MX, PA and PC, which are joined for name lists only.
        // MainReferenceNumber takes the lowest main the reservation is linked to, so a sub with
        // two mains still gives one value. AddressNumber picks the same address as the name
        // columns above: the lowest of type 1 for the row's person.
        sql += QStringLiteral(
                   ", MX.GuestNumber AS rmxtGuestNumber, MX.IsMedicalsDelivered, MX.IsProductPassed,"
                   " MX.GWOExpiryDate, MX.Adults AS mnlAdults, MX.Children AS mnlChildren1, MX.Children2 AS"
                   " mnlChildren2, PA.LASTNAME AS mnlLastName, PA.FIRSTNAME AS mnlFirstName, PC.MemberCardNumber AS"
                   " mnlMemberCardNumber, PC.WindaId AS WINDAId, PC.IATANumber,"
                   " (SELECT MR.FK_ReferenceNumber FROM ReservationReservationXtab MR WHERE MR.FK_ReferenceNumberSub ="
                   " L.ReferenceNumber ORDER BY MR.FK_ReferenceNumber%1) AS MainReferenceNumber,"
                   " (SELECT PE.UserIDCode FROM Personel PE WHERE PE.UserIDNumber = RM.StaffID) AS"
                   " SalesPersonUserIdCode, (SELECT AX.ADDRESSNUMBER FROM ReservationAddressXTab AX WHERE"
                   " AX.REFERENCENUMBER = R.ReferenceNumber AND AX.GUESTNUMBER = %2 AND AX.AddressTypeNumber = 1"
                   " ORDER BY AX.ADDRESSNUMBER%1) AS AddressNumber")
                   .arg(dialect.RowLimitSQL(QStringLiteral("1")), person);
    }
    // Adds up the participants over the subs of the lowest main this reservation hangs under,
    // counting persons with a status up to 6 on lines of resource type 16. If two subs have 3 and
    // 4 heads, rows of both show 7. Only when that sum finds no row at all, and is therefore NULL,
    // does COALESCE go on to the pax of the reservation's own plenum lines; a sum of 0 is kept.
    if (ACriteria.BookedPax) {
        sql += QStringLiteral(
                   ", COALESCE((SELECT SUM(COALESCE(BM.Adults, 0) + COALESCE(BM.Children, 0) + COALESCE(BM.Children2,"
                   " 0)) FROM ReservationReservationXtab BX INNER JOIN ReservationMeetingXTab BM ON BM.ReferenceNumber"
                   " = BX.FK_ReferenceNumberSub INNER JOIN Reservations BR ON BR.ReferenceNumber = BM.ReferenceNumber"
                   " AND BR.GuestNumber = BM.GuestNumber INNER JOIN ReservationConferenceLine BL ON"
                   " BL.ReservationConfLineNumber = BM.ReservationConfLineNumber INNER JOIN ConferenceRoomTypes BT ON"
                   " BT.ConferenceRoomTypeNumber = BL.BookedConferenceRoomTypeNumber WHERE BX.FK_ReferenceNumber ="
                   " (SELECT BMR.FK_ReferenceNumber FROM ReservationReservationXtab BMR WHERE"
                   " BMR.FK_ReferenceNumberSub = L.ReferenceNumber ORDER BY BMR.FK_ReferenceNumber%1) AND"
                   " BM.GuestNumber > 0 AND BR.Status <= 6 AND BT.ResourceType = 16), (SELECT"
                   " SUM(COALESCE(PL.Adults, 0) + COALESCE(PL.Children1, 0) + COALESCE(PL.Children2, 0)) FROM"
                   " ReservationConferenceLine PL WHERE PL.ReferenceNumber = L.ReferenceNumber AND PL.Plenum = 1))"
                   " AS BookedPax")
                   .arg(dialect.RowLimitSQL(QStringLiteral("1")));
    }
    // The joins for certificates use the participant (MX), which exists only in a name list.
    // Outside one the option is dropped here, so that columns, joins and sort agree on the same
    // flag.
    const bool certificates = nameList && ACriteria.Certificates;
    if (certificates)
        sql += QStringLiteral(", PCF.PK_ProductCertificateId AS CertificateId, PCF.CertificateNumber, PCF.ExpireDate,"
                              " PE.ProductCourseNumber AS CourseCode, PE.IsOPITOCourse, PE.IsGWOCourse");
    if (ACriteria.OnlyTables && ACriteria.ShowRoomName)
        sql += QStringLiteral(", GetRoomNameFromRefNo(L.ReferenceNumber, COALESCE(L.GuestNo, 0)) AS RoomName");
    if (ACriteria.OnlyTables && ACriteria.ShowRoomNumber)
        sql += QStringLiteral(", GetRoomNumberFromRefNo(L.ReferenceNumber, COALESCE(L.GuestNo, 0)) AS RoomNumber");
    // With the collecting halls a line's pax count on its own hall's row (or,
    // without a hall, on its one row) only.
    const auto pax = [&](const char* AColumn) {
        // Example: a line for 20 adults in hall 5, which hall 9 collects, gives two rows. The row
        // of hall 5 carries 20 and the row of hall 9 carries 0, so adding up the column still
        // gives 20. Without Linked there is one row per hall and the plain column will do.
        return ACriteria.Linked ? QStringLiteral("CASE WHEN LX.ConferenceRoomNumber IS NULL OR"
                                                 " LX.CollectsConferenceRoomNumber = L.ConferenceRoomNumber THEN"
                                                 " COALESCE(L.%1, 0) ELSE 0 END AS %1")
                                      .arg(QLatin1String(AColumn))
                                : QStringLiteral("L.") + QLatin1String(AColumn);
    };
    // CT is the booked hall type and CT1 the type of the hall assigned. With Linked, Number shows
    // the collecting hall while RealConferenceRoomNumber and Name remain those of the line's own
    // hall; Number falls back to the own hall if no link is found. Prices and NumberOfRooms are
    // repeated on each linked row, so only the pax columns may be added up across them.
    sql += QStringLiteral(
               ", %1, CT.MaxPax, CT1.MaxPax AS roomMaxPax, CT.Type, CT.Type AS RoomType, CTB.Text, R.Status,"
               " L.TableStatus, L.ArrivalDate, L.ArrivalTime, L.DepartureDate, L.DepartureTime, P.ProductName,"
               " P.Description AS ProductDescription, RM.ReservationType, CR.Name,"
               " L.Price, L.NumberOfRooms, %2, %3, %4, L.TotalPrice, L.ReservationConfLineNumber,"
               " CR.ConferenceRoomNumber AS RealConferenceRoomNumber, L.Plenum")
               .arg(ACriteria.Linked ? QStringLiteral("COALESCE(LH.Number, CR.Number) AS Number")
                                     : QStringLiteral("CR.Number"),
                    pax("Adults"), pax("Children1"), pax("Children2"));
    // WorkStation is the capacity of the hall's setup with the lowest number. The subselect keeps
    // a hall with several setups on one row.
    if (ACriteria.Office)
        sql += QStringLiteral(", CR.Description AS SquareMeter, (SELECT CS.MaxPax FROM ConferenceroomSetup CS WHERE"
                              " CS.ConferenceRoomNumber = L.ConferenceRoomNumber ORDER BY"
                              " CS.ConferenceRoomSetupNumber%1) AS WorkStation")
                   .arg(dialect.RowLimitSQL(QStringLiteral("1")));
    for (const auto& [column, alias] :
         {std::pair{"CREDITMAX", "CreditMax"}, std::pair{"MARKETSEGMENT", "SegmentsNumber"},
          std::pair{"AltResNo", "AltResNo"}, std::pair{"POINTOFSALE", "PointOfSaleNumber"},
          std::pair{"GUESTTYPE", "GuestTypeNumber"}, std::pair{"METHODOFPAYMENT", "MethodOfPayment"}})
        sql += QStringLiteral(", %1 AS %2").arg(own(QLatin1String(column)), QLatin1String(alias));
    if (ACriteria.TableSetupNote)
        sql += QStringLiteral(", L.TableSetupNote");
    // The guest part is passed to NoteOf as SQL text. Outside a name list it is the line's person;
    // in a name list it is 0 for the head's notes or the participant's number, which itself
    // becomes 0 on a line without participants.
    if (ACriteria.IncludeNotes) {
        // A name list shows the participant's notes, or the head's when asked.
        const QString notesOf = !nameList                ? QStringLiteral("R.GuestNumber")
                                : ACriteria.NoteFromMain ? QStringLiteral("0")
                                                         : person;
        for (const auto& [page, alias] :
             {std::pair{1, "ReceptionNote"}, std::pair{3, "SalesNote"}, std::pair{2, "ArrangementNote"}})
            sql += QStringLiteral(", ") + NoteOf(dialect, page, QLatin1String(alias), QString(), notesOf);
    }
    // Same function as the deposit column below, but called with guest 0: the head's figure,
    // repeated on each row of the reservation, for use where the list breaks by group.
    if (ACriteria.GroupSeparator)
        sql += QStringLiteral(", DepositumDiff(R.ReferenceNumber, 0, 0) AS MainDepDiff");
    if (ACriteria.IncludeDeposit)
        sql += QStringLiteral(", DepositumDiff(R.ReferenceNumber, R.GuestNumber, 0) AS DepDiff");
    const QString first = dialect.RowLimitSQL(QStringLiteral("1"));
    // Finds the room product of the line's person: its first room line by ScreenLine, and then,
    // for the head, the product of that line, for a person the one on its own row. If the hall
    // line belongs to guest 2, whose row has product 15 on a line with product 12, the column
    // names product 15.
    if (ACriteria.ProductRoom)
        sql += QStringLiteral(", (SELECT PR.ProductName FROM ReservationRoomline RL2 INNER JOIN ReservationRoomLineXTab"
                              " X2 ON X2.LINENUMBER = RL2.LINENUMBER INNER JOIN Reservations R2 ON R2.ReferenceNumber"
                              " = X2.ReferenceNumber AND R2.GuestNumber = X2.GuestNumber LEFT JOIN Products PR ON"
                              " PR.ProductNumber = CASE WHEN R2.GuestNumber = 0 THEN RL2.ProductNumber ELSE"
                              " R2.ProductNumber END WHERE X2.ReferenceNumber = L.ReferenceNumber AND X2.GuestNumber ="
                              " COALESCE(L.GuestNo, 0) ORDER BY RL2.ScreenLine, RL2.LINENUMBER%1) AS ProductRoom")
                   .arg(first);
    // The counterpart for halls: the first line of the same person that is not a table. On a
    // table's row this shows which hall product goes with it; a NULL GuestNo is treated as 0 on
    // both sides, so that the head's lines find each other.
    if (ACriteria.ProductHall)
        sql += QStringLiteral(", (SELECT PH.ProductName FROM ReservationConferenceLine L3 LEFT JOIN Products PH ON"
                              " PH.ProductNumber = L3.ProductNumber WHERE L3.ReferenceNumber = L.ReferenceNumber AND"
                              " COALESCE(L3.GuestNo, 0) = COALESCE(L.GuestNo, 0) AND COALESCE(L3.TableBooking, 0)"
                              " <> 1 ORDER BY L3.ScreenLine, L3.ReservationConfLineNumber%1) AS ProductHall")
                   .arg(first);
    if (ACriteria.ScreenHall)
        sql += QStringLiteral(", SH.Number AS ScreenHall, SH.Name AS ScreenHallName");
    // Only under rule 1, which keeps the course mains and leaves out subs of other reservations.
    // Both columns use the same sort and limit, so name and description come from the same line:
    // the first of resource type 16 that has a product.
    if (ACriteria.CourseMainRule == 1)
        for (const auto& [column, alias] : {std::pair{"ProductName", "MainCourseProductName"},
                                            std::pair{"Description", "MainCourseProductDescription"}})
            sql += QStringLiteral(", (SELECT PM.%1 FROM ReservationConferenceLine LM INNER JOIN ConferenceRoomTypes TM"
                                  " ON TM.ConferenceRoomTypeNumber = LM.BookedConferenceRoomTypeNumber INNER JOIN"
                                  " Products PM ON PM.ProductNumber = LM.ProductNumber WHERE LM.ReferenceNumber ="
                                  " L.ReferenceNumber AND TM.ResourceType = 16 ORDER BY LM.ScreenLine,"
                                  " LM.ReservationConfLineNumber%2) AS %3")
                       .arg(QLatin1String(column), first, QLatin1String(alias));
    sql += QStringLiteral(
        " FROM ReservationConferenceLine L INNER JOIN Reservations R ON R.ReferenceNumber = L.ReferenceNumber");
    // For a plain list this text goes on with the ON clause of the join before it, so nothing may
    // be placed between the two. It leaves one reservation row per line. In a name list R stays
    // joined to the head and all persons of the reservation, and the WHERE part later picks the
    // one that fits the participant.
    sql += nameList ? QStringLiteral(" INNER JOIN Reservations R0 ON R0.ReferenceNumber = L.ReferenceNumber AND"
                                     " R0.GuestNumber = 0")
                    : QStringLiteral(" AND R.GuestNumber = COALESCE(L.GuestNo, 0)");
    // These are left joins so that a line without hall, setup or product is kept. For RM and CT
    // that holds only at this point: the conditions on ReservationType and on a filled CT.Type
    // below remove lines without a partner there.
    sql += QStringLiteral(
        " LEFT JOIN ReservationMain RM ON RM.REFERENCENUMBER = L.ReferenceNumber"
        " LEFT JOIN ConferenceRoomTypes CT ON CT.ConferenceRoomTypeNumber = L.BookedConferenceRoomTypeNumber"
        " LEFT JOIN ConferenceRooms CR ON CR.ConferenceRoomNumber = L.ConferenceRoomNumber"
        " LEFT JOIN ConferenceRoomTypes CT1 ON CT1.ConferenceRoomTypeNumber = CR.ConferenceRoomTypeNumber"
        " LEFT JOIN ConferenceroomTables CTB ON CTB.ConferenceRoomTableNumber = L.ConferenceRoomSetupNumber"
        " LEFT JOIN Products P ON P.ProductNumber = L.ProductNumber");
    // The line's own hall and every hall that collects it, each once.
    if (ACriteria.Linked)
        sql += QStringLiteral(" LEFT JOIN (SELECT ConferenceRoomNumber, CollectsConferenceRoomNumber FROM"
                              " ConferenceroomsXTab UNION SELECT ConferenceRoomNumber, ConferenceRoomNumber FROM"
                              " ConferenceRooms) LX ON LX.ConferenceRoomNumber = L.ConferenceRoomNumber LEFT JOIN"
                              " ConferenceRooms LH ON LH.ConferenceRoomNumber = LX.CollectsConferenceRoomNumber");
    // SX gives a row for each hall that collects the line's hall, or a single one with NULL if
    // none does. The filter on hall numbers below uses SX as well and tests the same option.
    if (ACriteria.ScreenHall)
        sql += QStringLiteral(" LEFT JOIN ConferenceroomsXTab SX ON SX.ConferenceRoomNumber = L.ConferenceRoomNumber"
                              " LEFT JOIN ConferenceRooms SH ON SH.ConferenceRoomNumber ="
                              " SX.CollectsConferenceRoomNumber");
    // The participants of the line, or with HallRoomNameList those of the
    // reservation who are its persons; each with its own address and customer.
    if (nameList)
        sql += (ACriteria.HallRoomNameList
                    ? QStringLiteral(" INNER JOIN ReservationMeetingXTab MX ON MX.ReferenceNumber = R.ReferenceNumber"
                                     " AND MX.GuestNumber = R.GuestNumber")
                    : QStringLiteral(" LEFT JOIN ReservationMeetingXTab MX ON MX.ReservationConfLineNumber ="
                                     " L.ReservationConfLineNumber"))
               + QStringLiteral(" LEFT JOIN ReservationAddressXTab PX ON PX.REFERENCENUMBER = L.ReferenceNumber AND"
                                " PX.GUESTNUMBER = MX.GuestNumber LEFT JOIN ReservationAddress PA ON"
                                " PA.AddressNumber = PX.ADDRESSNUMBER LEFT JOIN Customer PC ON PC.CustomerNumber ="
                                " PA.LINK");
    // The certificates the participant holds for the line's product.
    if (certificates)
        sql += QStringLiteral(
            " LEFT JOIN ProductExtended PE ON PE.FK_ProductNumber = L.ProductNumber LEFT JOIN"
            " ReservationTemplateProductXtab RTP ON RTP.ReferenceNumber = L.ReferenceNumber AND RTP.GuestNumber ="
            " MX.GuestNumber AND RTP.FK_TemplateProductXtabId IN (SELECT TPX.PK_TemplateProductXtabId FROM"
            " TemplateProductXtab TPX WHERE TPX.FK_ProductNumber = L.ProductNumber AND COALESCE(TPX.MarkAsDeleted,"
            " 0) = 0) LEFT JOIN ProductCertificate PCF ON PCF.PK_ProductCertificateId = RTP.FK_ProductCertificateId");
    // The dates are bound as yyyyMMdd texts, whose alphabetical order is their date order.
    // DayAfter is computed through QDate and not on the text, so 20240131 becomes 20240201.
    params.Set(QStringLiteral("FromDate"), ACriteria.FromDate);
    params.Set(QStringLiteral("ToDate"), ACriteria.ToDate);
    params.Set(QStringLiteral("DayAfter"), QDate::fromString(ACriteria.ToDate, QStringLiteral("yyyyMMdd"))
                                               .addDays(1)
                                               .toString(QStringLiteral("yyyyMMdd")));
    // A working day runs from DayStart to DayStart of the next calendar day. The period therefore
    // reaches into the early hours of DayAfter, in each of the period forms below.
    params.Set(QStringLiteral("DayStart"), ACriteria.DayStart);
    // In-house means that the line overlaps the period. The last alternative adds what lies wholly
    // in the night after it: with ToDate 20240510 and a day start of 06:00, a line on the 11th
    // from 01:00 to 02:00 arrives after ToDate and fails the first test, but still belongs to the
    // 10th.
    if (ACriteria.Period == rlpInHouse) {
        sql += QStringLiteral(" WHERE ((L.ArrivalDate <= :ToDate AND L.DepartureDate >= :FromDate)"
                              " OR (L.ArrivalDate = :FromDate AND L.ArrivalTime >= :DayStart)"
                              " OR (L.DepartureDate = :DayAfter AND L.DepartureTime < :DayStart))");
    } else {
        // A period other than in-house and arrival is treated as departure. For the single day
        // 20240510 with a day start of 06:00, 05:30 on the 10th is out, as it belongs to the day
        // before, and 05:30 on the 11th is in. The third alternative covers the later days of a
        // longer period, where the time no longer matters; for a single day it matches nothing.
        const QString side = ACriteria.Period == rlpArrival ? QStringLiteral("Arrival") : QStringLiteral("Departure");
        sql += QStringLiteral(" WHERE ((L.%1Date = :FromDate AND L.%1Time >= :DayStart)"
                              " OR (L.%1Date = :DayAfter AND L.%1Time < :DayStart)"
                              " OR (L.%1Date > :FromDate AND L.%1Date <= :ToDate))")
                   .arg(side);
    }
    // A recurring booking lists its occurrences, not the pattern.
    sql += QStringLiteral(" AND (COALESCE(L.SchemePattern, 0) = 0 OR L.LinkLineNumber IS NOT NULL)");
    // An empty list means no restriction, so the condition is left out altogether. The prefix
    // names the bound values, so two lists in one command need different prefixes. Types, statuses
    // and hotels further down do not go through here and are set into the text even when their
    // list is empty.
    const auto inList = [&](const QString& AColumn, const QString& APrefix, const QList<int>& ANumbers) {
        if (!ANumbers.isEmpty())
            sql += QStringLiteral(" AND %1 IN (%2)").arg(AColumn, BindList(params, APrefix, ANumbers));
    };
    inList(QStringLiteral("L.BookedConferenceRoomTypeNumber"), QStringLiteral("HallType"), ACriteria.HallTypes);
    // In a name list the customer is looked for among the addresses of the participant alone. A
    // line without participants has a NULL guest number, which matches no address, so it is not
    // listed while this filter is on.
    if (!ACriteria.Customers.isEmpty())
        sql += QStringLiteral(" AND EXISTS (SELECT 1 FROM ReservationAddressXTab CX INNER JOIN ReservationAddress CA"
                              " ON CA.AddressNumber = CX.ADDRESSNUMBER WHERE CX.REFERENCENUMBER = R.ReferenceNumber"
                              " AND CX.GUESTNUMBER = %2 AND CA.LINK IN (%1))")
                   .arg(BindList(params, QStringLiteral("Customer"), ACriteria.Customers),
                        nameList ? QStringLiteral("MX.GuestNumber") : QStringLiteral("R.GuestNumber"));
    inList(QStringLiteral("P.ProductNumber"), QStringLiteral("Product"), ACriteria.Products);
    // With the collecting hall shown, asking for hall 9 finds lines booked in hall 9 and lines in
    // halls that hall 9 collects. The numbers are the shown ones, so the collecting halls have to
    // be translated to their keys by the inner subselect. The bound list is used at both places.
    if (ACriteria.ScreenHall && !ACriteria.HallNumbers.isEmpty())
        sql += QStringLiteral(" AND (CR.Number IN (%1) OR SX.CollectsConferenceRoomNumber IN (SELECT"
                              " HN.ConferenceRoomNumber FROM ConferenceRooms HN WHERE HN.Number IN (%1)))")
                   .arg(BindList(params, QStringLiteral("Hall"), ACriteria.HallNumbers));
    else
        inList(QStringLiteral("CR.Number"), QStringLiteral("Hall"), ACriteria.HallNumbers);
    // Reservations with a number of 0 or below are left out of a general list, but can be asked
    // for by naming them.
    if (ACriteria.ReferenceNumbers.isEmpty())
        sql += QStringLiteral(" AND L.ReferenceNumber > 0");
    inList(QStringLiteral("L.ReferenceNumber"), QStringLiteral("Reference"), ACriteria.ReferenceNumbers);
    // On a pure table list the line's own TableStatus is what counts, so the reservation's status
    // is not tested there. The numbers in Statuses must therefore be meant for the column this
    // option picks.
    sql += QStringLiteral(" AND RM.ReservationType IN (%1) AND %2 IN (%3)")
               .arg(BindList(params, QStringLiteral("Type"), ACriteria.Types),
                    ACriteria.OnlyTables ? QStringLiteral("L.TableStatus") : QStringLiteral("R.Status"),
                    BindList(params, QStringLiteral("Status"), ACriteria.Statuses));
    sql += QStringLiteral(" AND RM.HOTELNUMBER IN (%1)")
               .arg(BindList(params, QStringLiteral("Hotel"), ACriteria.HotelNumbers));
    sql += QStringLiteral(" AND COALESCE(CT.Type, '') <> ''");
    // OnlyTables wins over IncludeTables, which is looked at only if the first is off. With both
    // off, halls alone remain, including lines whose TableBooking is NULL.
    if (ACriteria.OnlyTables)
        sql += QStringLiteral(" AND L.TableBooking = 1");
    else if (!ACriteria.IncludeTables)
        sql += QStringLiteral(" AND COALESCE(L.TableBooking, 0) = 0");
    inList(QStringLiteral("CT.ResourceType"), QStringLiteral("Resource"), ACriteria.ResourceKinds);
    if (!ACriteria.ArrivalTimeBefore.isEmpty()) {
        params.Set(QStringLiteral("ArrivalBefore"), ACriteria.ArrivalTimeBefore);
        sql += QStringLiteral(" AND L.ArrivalTime <= :ArrivalBefore");
    }
    if (!ACriteria.ArrivalTimeAfter.isEmpty()) {
        params.Set(QStringLiteral("ArrivalAfter"), ACriteria.ArrivalTimeAfter);
        sql += QStringLiteral(" AND L.ArrivalTime >= :ArrivalAfter");
    }
    // This removes halls numbered 0 or below and also lines without a hall: CR is left-joined, and
    // NULL > 0 is not true.
    if (!ACriteria.IncludeUnAllocated)
        sql += QStringLiteral(" AND CR.Number > 0");
    // A flag column, a small integer on PostgreSQL.
    if (ACriteria.OnlyPlenum)
        sql += QStringLiteral(" AND L.Plenum = 1");
    // A participant's row is its own person's, a line without participants
    // its booker's; a participant's address is a guest's.
    if (nameList) {
        // R was joined to the head and the persons of the reservation, so without this condition
        // each participant would be repeated for each of them. For participant 3 only the row with
        // guest 3 passes; for a line without participants only the one of its GuestNo. PX holds
        // addresses of several types, and the last condition keeps type 1 or, with COALESCE, the
        // case where there is none.
        sql += QStringLiteral(" AND ((MX.GuestNumber > 0 AND R.GuestNumber = MX.GuestNumber) OR"
                              " (COALESCE(MX.GuestNumber, 0) = 0 AND R.GuestNumber = COALESCE(L.GuestNo, 0)))"
                              " AND COALESCE(PX.AddressTypeNumber, 1) = 1");
        // The number comes from the customer linked to the participant's address. Lines without
        // participants, or with a participant without a customer, have NULL here and drop out.
        if (ACriteria.OnlyWithIATA)
            sql += QStringLiteral(" AND COALESCE(PC.IATANumber, '') <> ''");
    }
    inList(QStringLiteral("R.POINTOFSALE"), QStringLiteral("PointOfSale"), ACriteria.PointsOfSale);
    // Rule 0 leaves out the course mains, rule 1 the subs of other reservations. Other values add
    // no condition, so both kinds are listed.
    if (ACriteria.CourseMainRule == 0 || ACriteria.CourseMainRule == 1)
        sql += CourseMainCondition(QStringLiteral("L.ReferenceNumber"), ACriteria.CourseMainRule == 0);
    // Rows of one reservation and of one line come out next to each other. The sort keys added
    // below follow the options that multiply a line's rows, in the same way as their joins, so
    // that the order stays fixed inside a line too.
    sql += QStringLiteral(" ORDER BY L.ReferenceNumber, L.ScreenLine, L.ReservationConfLineNumber");
    if (ACriteria.Linked)
        sql += QStringLiteral(", LX.CollectsConferenceRoomNumber");
    if (nameList)
        sql += QStringLiteral(", MX.GuestNumber");
    if (certificates)
        sql += QStringLiteral(", PCF.PK_ProductCertificateId");
    SetCommand(sql);
}

// Lists the halls as such, without looking at bookings: which of them are empty is not decided in
// this query. Halls marked as tables are left out, and the inner join also leaves out a hall whose
// type does not exist. An empty hotel list means halls of whichever hotel.
void TMemQueryTableFX::SelectEmptyHalls(const QList<int>& AHotelNumbers)
{
    Close();
    TSqlParams& params = CommandParams();
    params.Clear();
    QString sql = QStringLiteral(
        "/*TMemQueryTableFX.SelectEmptyHalls*/SELECT CR.ConferenceRoomNumber, CR.Name, CR.Number,"
        " CR.ConferenceRoomTypeNumber, CT.Type FROM ConferenceRooms CR INNER JOIN ConferenceRoomTypes CT ON"
        " CT.ConferenceRoomTypeNumber = CR.ConferenceRoomTypeNumber WHERE COALESCE(CR.Istable, 0) = 0");
    if (!AHotelNumbers.isEmpty())
        sql += QStringLiteral(" AND CR.HotelNumber IN (%1)")
                   .arg(BindList(params, QStringLiteral("Hotel"), AHotelNumbers));
    sql += QStringLiteral(" ORDER BY CR.Number");
    SetCommand(sql);
}

// Translates room numbers as shown to the user into the keys of Rooms. The numbers are texts, so
// each is bound here by hand: "101" and "102" give IN (:Number0, :Number1). The list must not be
// empty, or the command would contain "IN ()"; RoomIds returns before that can happen.
void TMemQueryTableFX::SelectRoomIds(const QStringList& AShownNumbers)
{
    Close();
    CommandParams().Clear();
    QStringList names;
    for (int i = 0; i < AShownNumbers.size(); ++i) {
        CommandParams().Set(QStringLiteral("Number%1").arg(i), AShownNumbers[i]);
        names << QStringLiteral(":Number%1").arg(i);
    }
    SetCommand(QStringLiteral("/*TMemQueryTableFX.RoomIds*/SELECT RoomNumber FROM Rooms WHERE Number IN (%1)"
                              " ORDER BY RoomNumber")
                   .arg(names.join(QStringLiteral(", "))));
}

// The keys come back in ascending order and not in the order of the shown numbers. There is no
// hotel in the condition, so a number used in two hotels gives two keys, while a number without a
// room gives none. The two lists cannot be matched up by position.
QList<int> TMemQueryTableFX::RoomIds(const QStringList& AShownNumbers)
{
    QList<int> ids;
    if (AShownNumbers.isEmpty())
        return ids;
    TMemQueryTableFX q;
    q.SelectRoomIds(AShownNumbers);
    q.Open();
    for (q.First(); !q.Eof(); q.Next())
        ids << q.FieldByName(QStringLiteral("RoomNumber")).toInt();
    return ids;
}

// Returned as a set for quick membership tests while rows are gone through. The products are read
// afresh at each call, so a caller with many rows should keep the result.
QSet<int> TMemQueryTableFX::OwnerProducts()
{
    TMemQueryTableFX q;
    q.SetCommand(QStringLiteral("/*TMemQueryTableFX.OwnerProducts*/SELECT ProductNumber FROM Products"
                                " WHERE IsOwnerProduct = 1"));
    q.Open();
    QSet<int> products;
    for (q.First(); !q.Eof(); q.Next())
        products.insert(q.FieldByName(QStringLiteral("ProductNumber")).toInt());
    return products;
}

// A guest can have several folios, and their balances are added into one row per reservation and
// guest. A guest without a folio has no row. The alias Balance is the name that Balances passes on
// to AmountsByGuest, so the two must be changed together.
void TMemQueryTableFX::SelectBalances(const QList<int>& AReferenceNumbers)
{
    Close();
    CommandParams().Clear();
    SetCommand(QStringLiteral("/*TMemQueryTableFX.Balances*/SELECT F.ReferenceNumber, F.GuestNumber,"
                              " SUM(GetFolioBalance(F.FolioNumber)) AS Balance FROM Folios F"
                              " WHERE F.ReferenceNumber IN (%1) GROUP BY F.ReferenceNumber, F.GuestNumber")
                   .arg(BindList(CommandParams(), QStringLiteral("Reference"), AReferenceNumbers)));
}

// Asks the stored procedure for the price of each day of a stay, for one room, and returns it by
// day. A product number of 0 or below or an invalid date gives an empty result without a call to
// the database. Days the procedure does not return are missing from the hash, so a caller must
// tell "no price" from a price of zero with contains.
QHash<QDate, TCurrency> TMemQueryTableFX::ProductDayPrices(int AProductNumber, const QDate& AArrival,
                                                           const QDate& ADeparture, int ARoomTypeNumber, int AAdults,
                                                           int AChildren1, int AChildren2)
{
    QHash<QDate, TCurrency> prices;
    if (AProductNumber <= 0 || !AArrival.isValid() || !ADeparture.isValid())
        return prices;
    TExtStoredProc range(QStringLiteral("ProductPricesDayRange"));
    range.ParamByName(QStringLiteral("OldProductNumber")).Value = AProductNumber;
    range.ParamByName(QStringLiteral("ArrivalDate")).Value = AArrival.startOfDay();
    range.ParamByName(QStringLiteral("DepartureDate")).Value = ADeparture.startOfDay();
    range.ParamByName(QStringLiteral("OldRoomTypeNumber")).Value = ARoomTypeNumber;
    range.ParamByName(QStringLiteral("NumberOfRooms")).Value = 1;
    range.ParamByName(QStringLiteral("AdultPax")).Value = AAdults;
    range.ParamByName(QStringLiteral("Child1Pax")).Value = AChildren1;
    range.ParamByName(QStringLiteral("Child2Pax")).Value = AChildren2;
    range.ExecProc();
    // The procedure may come back without a result set. That is treated like a stay without prices
    // and must be tested before the pointer is used.
    if (!range.ResultRows())
        return prices;
    TRowSet& rows = *range.ResultRows();
    // The fields are read by position: 0 is the day as yyyyMMdd, 1 and 2 are two amounts that
    // together make the day's price. With 800 and 150 the entry is 950. If the procedure returns a
    // day twice, insert replaces the earlier entry, so the last row counts.
    for (rows.First(); !rows.Eof(); rows.Next())
        prices.insert(QDate::fromString(rows.FieldValue(0).toString(), QStringLiteral("yyyyMMdd")),
                      TCurrency::VarToCurrencyDef(rows.FieldValue(1), TCurrency())
                          + TCurrency::VarToCurrencyDef(rows.FieldValue(2), TCurrency()));
    return prices;
}

// The sort by hotel before date is what DayNotes builds on when it picks one note per day.
void TMemQueryTableFX::SelectDayNotes(const QDate& AFrom, const QDate& ATo)
{
    Close();
    CommandParams().Clear();
    // Days compared as the span from midnight to the next, the same on both engines.
    CommandParams().Set(QStringLiteral("FromDay"), StateDialect().DateParam(AFrom));
    // The upper limit is the midnight after ATo and is compared with "<", so the last day is in
    // whatever time its stamp carries. For ATo 10 May the limit is 11 May.
    CommandParams().Set(QStringLiteral("StopDay"), StateDialect().DateParam(ATo.addDays(1)));
    SetCommand(QStringLiteral("/*TMemQueryTableFX.DayNotes*/SELECT DateStamp, SalesNote, ActivityNote FROM"
                              " RoomBookingStatusYield WHERE DateStamp >= :FromDay AND DateStamp < :StopDay"
                              " ORDER BY HotelNumber, DateStamp"));
}

// Gives one pair per day, the sales note first and the activity note second. Days without a stored
// row are missing from the result.
QHash<QDate, std::pair<QString, QString>> TMemQueryTableFX::DayNotes(const QDate& AFrom, const QDate& ATo)
{
    QHash<QDate, std::pair<QString, QString>> notes;
    TMemQueryTableFX q;
    q.SelectDayNotes(AFrom, ATo);
    q.Open();
    for (q.First(); !q.Eof(); q.Next()) {
        const QDate day = q.FieldByName(QStringLiteral("DateStamp")).toDateTime().date();
        // The first row of a day wins. Rows come sorted by hotel, so if hotels 1 and 2 both have a
        // row for 10 May, the notes of hotel 1 are returned, even when its texts are empty. The
        // two notes of a pair therefore come from the same row.
        if (!notes.contains(day))
            notes.insert(day, {q.FieldByName(QStringLiteral("SalesNote")).toString(),
                               q.FieldByName(QStringLiteral("ActivityNote")).toString()});
    }
    return notes;
}

// Adds up arrangement lines that have a price and an FK_ExDepartment and are not linked to a room
// through ArrangementRoomXtab. Price decides whether a line counts, TotalPrice is what is added. A
// guest without such lines has no row.
void TMemQueryTableFX::SelectExtras(const QList<int>& AReferenceNumbers)
{
    Close();
    CommandParams().Clear();
    SetCommand(QStringLiteral("/*TMemQueryTableFX.Extras*/SELECT X.ReferenceNumber, X.GuestNumber,"
                              " SUM(A.TotalPrice) AS Extras FROM ArrangementReservationsXtab X INNER JOIN"
                              " ArrangementLines A ON A.ArrangementLineNumber = X.ArrangementLineNumber WHERE"
                              " X.ReferenceNumber IN (%1) AND COALESCE(A.FK_ExDepartment, 0) <> 0 AND"
                              " COALESCE(A.Price, 0) <> 0 AND NOT EXISTS (SELECT 1 FROM ArrangementRoomXtab AR WHERE"
                              " AR.ArrangementLineNumber = A.ArrangementLineNumber) GROUP BY X.ReferenceNumber,"
                              " X.GuestNumber")
                   .arg(BindList(CommandParams(), QStringLiteral("Reference"), AReferenceNumbers)));
}

QHash<std::pair<int, int>, TCurrency> TMemQueryTableFX::Extras(const QList<int>& AReferenceNumbers)
{
    return AmountsByGuest(AReferenceNumbers, &TMemQueryTableFX::SelectExtras, QStringLiteral("Extras"));
}

// Debit entries count as negative: a deposit of 500 and a debit entry of 200 leave 300. Only
// transactions shown on the bill and not moved or deleted are counted. They are found through
// their folio, so the result is grouped by the folio's reservation and guest.
void TMemQueryTableFX::SelectReceivedDeposits(const QList<int>& AReferenceNumbers)
{
    Close();
    CommandParams().Clear();
    CommandParams().Set(QStringLiteral("Deposit"), int(ptReceivedDeposit));
    SetCommand(QStringLiteral("/*TMemQueryTableFX.ReceivedDeposits*/SELECT F.ReferenceNumber, F.GuestNumber,"
                              " SUM(CASE WHEN T.Debit = 1 THEN -T.PriceOverwrite ELSE T.PriceOverwrite END) AS"
                              " Deposits FROM Transactions T INNER JOIN Folios F ON F.FolioNumber = T.FolioNumber"
                              " WHERE F.ReferenceNumber IN (%1) AND T.Payment = :Deposit AND T.ShowOnBillFlag = 1 AND"
                              " T.MovedDeleted = 0 GROUP BY F.ReferenceNumber, F.GuestNumber")
                   .arg(BindList(CommandParams(), QStringLiteral("Reference"), AReferenceNumbers)));
}

QHash<std::pair<int, int>, TCurrency> TMemQueryTableFX::ReceivedDeposits(const QList<int>& AReferenceNumbers)
{
    return AmountsByGuest(AReferenceNumbers, &TMemQueryTableFX::SelectReceivedDeposits, QStringLiteral("Deposits"));
}

// The head's total is the sum of its room lines, a person's the TotalPrice on its own row; both
// then get the conference lines booked under their guest number. A head with room lines of 1000
// and 800 and a hall of 300 gives 2100. Each part falls back to 0, because one NULL would make the
// whole sum NULL. Unlike the other amounts, a row is returned for guests with nothing to pay as
// well.
void TMemQueryTableFX::SelectStayTotals(const QList<int>& AReferenceNumbers)
{
    Close();
    CommandParams().Clear();
    SetCommand(QStringLiteral("/*TMemQueryTableFX.StayTotals*/SELECT R.ReferenceNumber, R.GuestNumber, CASE WHEN"
                              " R.GuestNumber = 0 THEN COALESCE((SELECT SUM(SL.TotalPrice) FROM ReservationRoomline SL"
                              " INNER JOIN ReservationRoomLineXTab SX ON SX.LINENUMBER = SL.LINENUMBER WHERE"
                              " SX.ReferenceNumber = R.ReferenceNumber AND SX.GuestNumber = 0), 0) ELSE"
                              " COALESCE(R.TotalPrice, 0) END + COALESCE((SELECT SUM(SC.TotalPrice) FROM"
                              " ReservationConferenceLine SC WHERE SC.ReferenceNumber = R.ReferenceNumber AND"
                              " COALESCE(SC.GuestNo, 0) = R.GuestNumber), 0) AS StayTotal FROM Reservations R"
                              " WHERE R.ReferenceNumber IN (%1)")
                   .arg(BindList(CommandParams(), QStringLiteral("Reference"), AReferenceNumbers)));
}

QHash<std::pair<int, int>, TCurrency> TMemQueryTableFX::StayTotals(const QList<int>& AReferenceNumbers)
{
    return AmountsByGuest(AReferenceNumbers, &TMemQueryTableFX::SelectStayTotals, QStringLiteral("StayTotal"));
}

// ArrangementTexts reads these columns by position, so their order is fixed: reference, guest,
// date, time, text. The rows must also stay sorted by date and time within a guest, since the
// texts are joined in the order they arrive. Both dates are yyyyMMdd texts and both days are
// included.
void TMemQueryTableFX::SelectArrangementLines(const QList<int>& AReferenceNumbers, const QString& AFromDate,
                                              const QString& AToDate)
{
    Close();
    CommandParams().Clear();
    CommandParams().Set(QStringLiteral("FromDate"), AFromDate);
    CommandParams().Set(QStringLiteral("ToDate"), AToDate);
    SetCommand(
        QStringLiteral("/*TMemQueryTableFX.ArrangementLines*/SELECT X.ReferenceNumber, X.GuestNumber, A.Date,"
                       " TRIM(COALESCE(A.Time, '')) AS Time, TRIM(COALESCE(A.WareText, '')) AS WareText FROM"
                       " ArrangementLines A INNER JOIN ArrangementReservationsXtab X ON X.ArrangementLineNumber ="
                       " A.ArrangementLineNumber WHERE X.ReferenceNumber IN (%1) AND A.Date BETWEEN :FromDate"
                       " AND :ToDate ORDER BY X.ReferenceNumber, X.GuestNumber, A.Date, A.Time,"
                       " A.ArrangementLineNumber")
            .arg(BindList(CommandParams(), QStringLiteral("Reference"), AReferenceNumbers)));
}

// Joins a guest's arrangement lines into one text with a line for each, such as "10.05 19:00
// Dinner" for a date format of dd.MM. Guests without lines in the period have no entry. An empty
// list of reservations returns at once, without a query.
QHash<std::pair<int, int>, QString> TMemQueryTableFX::ArrangementTexts(const QList<int>& AReferenceNumbers,
                                                                       const QDate& AFrom, const QDate& ATo,
                                                                       const QString& ADateFormat)
{
    QHash<std::pair<int, int>, QString> texts;
    if (AReferenceNumbers.isEmpty())
        return texts;
    TMemQueryTableFX q;
    q.SelectArrangementLines(AReferenceNumbers, AFrom.toString(QStringLiteral("yyyyMMdd")),
                             ATo.toString(QStringLiteral("yyyyMMdd")));
    q.Open();
    for (q.First(); !q.Eof(); q.Next()) {
        // The bracket operator creates an empty text for a guest seen for the first time. The
        // reference is used only until the end of this pass, before another lookup can move the
        // hash's entries.
        QString& text = texts[{q.FieldValue(0).toInt(), q.FieldValue(1).toInt()}];
        // The break goes in front of each line except a guest's first, so the text does not end
        // with an empty line.
        if (!text.isEmpty())
            text += QStringLiteral("\r\n");
        const QDate day = QDate::fromString(q.FieldValue(2).toString().trimmed(), QStringLiteral("yyyyMMdd"));
        // Trimming the joined line takes care of missing outer parts: without a readable date or
        // without a text, no blank is left at that end.
        text += (day.toString(ADateFormat) + QLatin1Char(' ') + q.FieldValue(3).toString() + QLatin1Char(' ')
                 + q.FieldValue(4).toString())
                    .trimmed();
    }
    return texts;
}

QHash<std::pair<int, int>, TCurrency> TMemQueryTableFX::Balances(const QList<int>& AReferenceNumbers)
{
    return AmountsByGuest(AReferenceNumbers, &TMemQueryTableFX::SelectBalances, QStringLiteral("Balance"));
}

// The shared path of Balances, Extras, ReceivedDeposits and StayTotals. ASelect sets up the
// command on a query of its own, and AColumn names the amount among its columns; the select must
// also return ReferenceNumber and GuestNumber. An empty list returns before ASelect is called, so
// the selects are not asked to build a command without reservations. A guest missing from the
// result had no row, which for the grouped selects means nothing was found to add up.
QHash<std::pair<int, int>, TCurrency>
TMemQueryTableFX::AmountsByGuest(const QList<int>& AReferenceNumbers,
                                 void (TMemQueryTableFX::*ASelect)(const QList<int>&), const QString& AColumn)
{
    QHash<std::pair<int, int>, TCurrency> amounts;
    if (AReferenceNumbers.isEmpty())
        return amounts;
    TMemQueryTableFX q;
    (q.*ASelect)(AReferenceNumbers);
    q.Open();
    // The key is reservation and guest together, so 100/0 is the head's amount and 100/1 that of
    // its first person. They are separate amounts: the head's does not contain those of its
    // persons.
    for (q.First(); !q.Eof(); q.Next())
        amounts.insert({q.FieldByName(QStringLiteral("ReferenceNumber")).toInt(),
                        q.FieldByName(QStringLiteral("GuestNumber")).toInt()},
                       TCurrency::VarToCurrencyDef(q.FieldByName(AColumn), TCurrency()));
    return amounts;
}

// Builds the name list: one row per guest and room line, for guests with a main address and a room
// line. The columns come first, then the tables, then one of two sets of conditions, by
// reservation number or by period. The filters for owner, time and out-of-order reservations stand
// after that choice and so apply to both.
void TMemQueryTableFX::InitializeQuery(const TNameListCriteria& ACriteria)
{
    Close();
    const TSqlDialect& dialect = StateDialect();
    TSqlParams& params = CommandParams();
    params.Clear();
    // Bound once and used at several places in the text: in the GroupRooms column and in whichever
    // status condition is chosen below. A second BindList with the same prefix is not needed.
    const QString statuses = BindList(params, QStringLiteral("Status"), ACriteria.Statuses);
    // With mixed resources the room may belong to another hotel than the reservation. The hotel is
    // then that of the allocated room, else that of the booked room type, else the reservation's
    // own.
    const QString hotel = ACriteria.MixedResources
                              ? QStringLiteral("COALESCE(RO.HotelNumber, RT.HotelNumber, RM.HOTELNUMBER)")
                              : QStringLiteral("RM.HOTELNUMBER");
    QString sql = QStringLiteral("/*TMemQueryTableFX.InitializeQuery*/SELECT DISTINCT R.SPLITBILL AS SplitBill,"
                                 " R.ReferenceNumber, R.GuestNumber, R.Status, %1 AS HotelNumber,"
                                 " RL.Day2 AS SpecDay2, RA.AddressNumber")
                      .arg(hotel);
    // Adds up the rooms of the whole reservation. Several persons can share a line, so the line
    // numbers are gathered with IN, which takes each line once: a line of 2 rooms with the head
    // and three persons on it counts 2 and not 8. If no row of the reservation has one of the
    // wanted statuses, the result is NULL.
    sql += QStringLiteral(", (SELECT SUM(L2.NumberOfRooms) FROM ReservationRoomLine L2 WHERE L2.LINENUMBER IN"
                          " (SELECT X2.LINENUMBER FROM ReservationRoomLineXTab X2 WHERE X2.ReferenceNumber ="
                          " R.ReferenceNumber) AND EXISTS (SELECT 1 FROM Reservations R2 WHERE R2.ReferenceNumber ="
                          " R.ReferenceNumber AND R2.Status IN (%1))) AS GroupRooms")
               .arg(statuses);
    sql += QStringLiteral(", RA.LASTNAME AS LastName, RA.FIRSTNAME AS FirstName, ");
    sql += AddressOf(dialect, QStringLiteral("CompanyName"), QStringLiteral("R.GuestNumber"), 2) + QStringLiteral(", ");
    sql += AddressOf(dialect, QStringLiteral("AgencyName"), QStringLiteral("R.GuestNumber"), 3);
    // The two maxima tell whether names exist beyond the head: the first among the guests on this
    // room line, the second in the whole reservation. A value of 0 means there is only the head.
    sql += QStringLiteral(", RT.Type AS BookedType, RT.Type AS SpecBookedType, RA.COUNTRYCODE AS CountryCode,"
                          " (SELECT MAX(X3.GuestNumber) FROM ReservationRoomLineXTab X3 WHERE X3.LINENUMBER ="
                          " RL.LINENUMBER) AS MaxLineGuestNumber, (SELECT MAX(R3.GuestNumber) FROM Reservations R3"
                          " WHERE R3.ReferenceNumber = R.ReferenceNumber) AS MaxGuestNumber");
    if (ACriteria.IncludeNotes)
        sql += QStringLiteral(", ") + NoteOf(dialect, 1, QStringLiteral("ReceptionNote")) + QStringLiteral(", ")
               + NoteOf(dialect, 2, QStringLiteral("SalesNote")) + QStringLiteral(", ")
               + NoteOf(dialect, 3, QStringLiteral("ArrangementNote"));
    sql += QStringLiteral(
        ", (SELECT P.ProductName FROM Products P WHERE P.ProductNumber = RL.ProductNumber) AS SpecProduct,"
        " RO.Sector AS SpecSectorRoomNumber, RO.Number AS SpecRoomNumber, RO.Name AS SpecRoomName,"
        " GT.Text AS GuestType, (SELECT T2.Type FROM RoomTypes T2 WHERE T2.RoomTypeNumber = RO.RoomTypeNumber)"
        " AS AllocatedType, (SELECT P.ProductName FROM Products P WHERE P.ProductNumber = R.ProductNumber)"
        " AS Product, (SELECT COUNT(*) FROM ReservationRoomLineXTab X4 WHERE X4.LINENUMBER = RL.LINENUMBER)"
        " AS LinkedRes, (SELECT COUNT(*) FROM ReservationRoomLineXTab X5 WHERE X5.ReferenceNumber ="
        " R.ReferenceNumber) AS NumberOfRoomlines");
    // The plain names are the values of the guest's own row, the names with Spec those of its room
    // line. Both are returned because the head is described by the line and a person by its own
    // row, and the choice is left to whoever reads the result.
    sql += QStringLiteral(
        ", AL.Name AS AllotmentName, RL.BookedTypeNumber, R.AltResNo, R.ArrivalDate, R.ArrivalTime,"
        " R.CREDITMAX AS CreditMax, R.DepartureDate, R.DepartureTime, R.Adults, R.Children1, R.Children2,"
        " RL.NumberOfRooms AS SpecNumberOfRooms, RL.ArrivalDate AS SpecArrivalDate, RL.ArrivalTime AS"
        " SpecArrivalTime, RL.DepartureDate AS SpecDepartureDate, RL.DepartureTime AS SpecDepartureTime,"
        " RL.Adults AS SpecAdults, RL.Children1 AS SpecChildren1, RL.Children2 AS SpecChildren2, R.Day2,"
        " R.ProductNumber, RL.LINENUMBER AS LineNumber, RM.ReservationType, RL.ProductNumber AS SpecProductNumber,"
        " RL.Price AS SpecPrice, RL.TotalPrice AS SpecTotalPrice, RL.BookedTypeNumber AS SpecBookedTypeNumber,"
        " RL.RoomNumber AS SpecRoomNumberID, R.Price, R.TotalPrice, R.POINTOFSALE, R.MARKETSEGMENT,"
        " W.WareName AS MethodOfPayment, PC.Number AS ProjectCodeNumber, R.FK_CampaignCode,"
        " CASE WHEN R.DiscountCustomerType = 1 THEN RA.RoomDiscountRate ELSE 0 END AS GuestRoomDiscountValue, ");
    // The head's last name is added to each row, so that a person can be shown together with the
    // name its reservation stands under.
    sql += AddressOf(dialect, QStringLiteral("ArrName"), QStringLiteral("0"), 1);
    sql += QStringLiteral(" FROM ReservationMain RM INNER JOIN Reservations R ON R.ReferenceNumber = RM.REFERENCENUMBER"
                          " INNER JOIN ReservationAddressXTab RAX ON RAX.REFERENCENUMBER = R.ReferenceNumber"
                          " AND RAX.GUESTNUMBER = R.GuestNumber AND RAX.AddressTypeNumber = 1"
                          " INNER JOIN ReservationAddress RA ON RA.AddressNumber = RAX.ADDRESSNUMBER");
    // This goes on with the ON clause of the address join above and must stay directly behind it.
    // Since that is an inner join, guests with a generated name drop out altogether and are not
    // shown without a name.
    if (!ACriteria.IncludeNameAutoGenerated)
        sql += QStringLiteral(" AND COALESCE(RA.IsNameAutoGenerated, 0) = 0");
    // Guests without a room line are not part of this list, because RLX and RL are inner joins; a
    // line without an allocated room is kept. "WHERE 1=1" lets each condition below start with
    // AND, whichever of them is the first.
    sql += QStringLiteral(
        " INNER JOIN ReservationRoomLineXTab RLX ON RLX.ReferenceNumber = R.ReferenceNumber"
        " AND RLX.GuestNumber = R.GuestNumber INNER JOIN ReservationRoomline RL ON RL.LINENUMBER = RLX.LINENUMBER"
        " LEFT JOIN Ware W ON W.WareNumber = R.METHODOFPAYMENT LEFT JOIN GuestTypes GT ON GT.TypeNumber ="
        " R.GUESTTYPE LEFT JOIN Allotments AL ON AL.AllotmentNumber = RM.AllotmentNumber"
        " LEFT JOIN Rooms RO ON RO.RoomNumber = RL.RoomNumber LEFT JOIN RoomTypes RT ON RT.RoomTypeNumber ="
        " RL.BookedTypeNumber LEFT JOIN ProjectCodes PC ON PC.PK_ProjectCode = RM.FK_ProjectCode WHERE 1=1");

    // Reservations that are named are taken as they are: only their status is tested, while types,
    // period, hotels and products are not looked at.
    if (!ACriteria.ReferenceNumbers.isEmpty()) {
        sql += QStringLiteral(" AND R.ReferenceNumber IN (%1) AND R.Status IN (%2)")
                   .arg(BindList(params, QStringLiteral("Reference"), ACriteria.ReferenceNumbers), statuses);
    } else {
        sql += QStringLiteral(" AND RM.ReservationType IN (%1) AND R.Status IN (%2)")
                   .arg(BindList(params, QStringLiteral("Type"), ACriteria.Types), statuses);
        params.Set(QStringLiteral("FromDate"), ACriteria.FromDate);
        params.Set(QStringLiteral("ToDate"), ACriteria.ToDate);
        // Here each row must itself arrive in the period, the head by its room line and a person
        // by its own date. The other branch asks whether the reservation has such a row, and then
        // lists its other guests as well.
        if (ACriteria.GroupByHotel) {
            sql += QStringLiteral(" AND ((R.GuestNumber = 0 AND RL.ArrivalDate BETWEEN :FromDate AND :ToDate)"
                                  " OR (R.GuestNumber > 0 AND R.ArrivalDate BETWEEN :FromDate AND :ToDate))");
        } else {
            QString period;
            // Lists who is staying and not who arrives. For the single day 20240510 a stay from
            // the 8th to the 10th is out, since it leaves that day, and one from the 10th to the
            // 12th is in. A stay from the 10th to the 10th fails the first test, as its departure
            // is not after the day, and is let in by the second.
            if (ACriteria.PerDay) {
                period = QStringLiteral(
                    "(P.GuestNumber = 0 AND ((PL.DepartureDate > :FromDate AND PL.ArrivalDate <= :ToDate)"
                    " OR (PL.DepartureDate = PL.ArrivalDate AND PL.ArrivalDate BETWEEN :FromDate AND :ToDate)))"
                    " OR (P.GuestNumber > 0 AND ((P.DepartureDate > :FromDate AND P.ArrivalDate <= :ToDate)"
                    " OR (P.DepartureDate = P.ArrivalDate AND P.ArrivalDate BETWEEN :FromDate AND :ToDate)))");
                // Late departures still use the room: with a limit of 16:00, a guest leaving at
                // 18:00 on the first day is listed although the overlap test above leaves that day
                // out.
                if (!ACriteria.DayRoomLaterThan.isEmpty()) {
                    params.Set(QStringLiteral("LaterThan"), ACriteria.DayRoomLaterThan);
                    period += QStringLiteral(
                        " OR (P.GuestNumber = 0 AND PL.DepartureDate = :FromDate AND P.DepartureTime > :LaterThan)"
                        " OR (P.GuestNumber > 0 AND PL.DepartureDate = :FromDate AND PL.DepartureTime > :LaterThan)");
                }
            } else {
                period = QStringLiteral("(P.GuestNumber = 0 AND PL.ArrivalDate BETWEEN :FromDate AND :ToDate)"
                                        " OR (P.GuestNumber > 0 AND P.ArrivalDate BETWEEN :FromDate AND :ToDate)");
            }
            // One guest in the period brings in the whole reservation, so a group stays complete
            // when its persons arrive on different days. Rows with a status of 7 or above do not
            // count as that one guest. The period is a chain of alternatives and needs the
            // brackets around %1; without them its ORs would escape the conditions on the
            // reservation and status.
            sql += QStringLiteral(" AND EXISTS (SELECT 1 FROM Reservations P INNER JOIN ReservationRoomLineXTab PX"
                                  " ON PX.ReferenceNumber = P.ReferenceNumber AND PX.GuestNumber = P.GuestNumber"
                                  " INNER JOIN ReservationRoomline PL ON PL.LINENUMBER = PX.LINENUMBER"
                                  " WHERE P.ReferenceNumber = R.ReferenceNumber AND P.Status < 7 AND (%1))")
                       .arg(period);
        }
        if (!ACriteria.HotelNumbers.isEmpty())
            sql += QStringLiteral(" AND %1 IN (%2)")
                       .arg(ACriteria.MixedResources ? QStringLiteral("RT.HotelNumber")
                                                     : QStringLiteral("RM.HOTELNUMBER"),
                            BindList(params, QStringLiteral("Hotel"), ACriteria.HotelNumbers));
        if (!ACriteria.Products.isEmpty())
            sql += ProductCondition(params, ACriteria.Products);
    }
    // The owner of the allocated room: the guest's customer link.
    if (ACriteria.OwnerRule == 1)
        sql += QStringLiteral(" AND RA.LINK = RO.CustomerNumber");
    else if (ACriteria.OwnerRule == 0)
        sql += QStringLiteral(" AND (COALESCE(RA.LINK, -1) <> COALESCE(RO.CustomerNumber, -1)"
                              " OR COALESCE(RA.LINK, 0) <= 0)");
    // Stored times are "HH:mm" texts: the limits are bound in the same form.
    if (!ACriteria.ArrivalTimeBefore.isEmpty()) {
        // The limit is included, and "09:30" sorts before "10:00" as text only because hours have
        // two digits. The head is judged by its room line and a person by its own row, like the
        // dates. The same name is used twice in the text but bound once.
        params.Set(QStringLiteral("TimeBefore"), ACriteria.ArrivalTimeBefore);
        sql += QStringLiteral(" AND ((R.GuestNumber = 0 AND RL.ArrivalTime <= :TimeBefore)"
                              " OR (R.GuestNumber > 0 AND R.ArrivalTime <= :TimeBefore))");
    }
    if (!ACriteria.ArrivalTimeAfter.isEmpty()) {
        params.Set(QStringLiteral("TimeAfter"), ACriteria.ArrivalTimeAfter);
        sql += QStringLiteral(" AND ((R.GuestNumber = 0 AND RL.ArrivalTime >= :TimeAfter)"
                              " OR (R.GuestNumber > 0 AND R.ArrivalTime >= :TimeAfter))");
    }
    if (!ACriteria.IncludeOutOfOrder)
        sql += QStringLiteral(" AND R.ReferenceNumber > 0");
    // Guests on the same room line come out next to each other, the head first. With SELECT
    // DISTINCT, PostgreSQL accepts only sort expressions that are in the select list, so
    // LINENUMBER and GuestNumber must stay among the columns.
    sql += QStringLiteral(" ORDER BY RL.LINENUMBER, R.GuestNumber");
    SetCommand(sql);
}

// Builds the room list, and with NewChanged the list of log entries, from the same columns. The
// select list grows in sql while optional joins are gathered in a text of their own, because they
// refer to R and RA and can only follow the main tables. Conditions and sort come last. An option
// that adds columns from a joined table must have its join added under the same condition.
void TMemQueryTableFX::InitializeQueryRooms(const TRoomListCriteria& ACriteria)
{
    Close();
    const TSqlDialect& dialect = StateDialect();
    TSqlParams& params = CommandParams();
    params.Clear();
    // A head's value is its room line's, a person's its own.
    const auto own = [](const QString& AColumn) {
        return QStringLiteral("CASE WHEN R.GuestNumber = 0 THEN RL.%1 ELSE R.%1 END").arg(AColumn);
    };
    const auto productName = [](const QString& ANumber) {
        // A subselect and not a join: the list asks for up to five product names in one row, and a
        // number without a product just leaves NULL. ANumber may be a whole CASE expression, such
        // as the one own returns.
        return QStringLiteral("(SELECT P.ProductName FROM Products P WHERE P.ProductNumber = %1)").arg(ANumber);
    };
    const QString first = dialect.RowLimitSQL(QStringLiteral("1"));
    // The first address of that type of the row (AGuest) or of the head.
    const auto addressNumber = [&](int AType, const QString& AGuest) {
        // Returns only the key, for use in the ON clause of a join. The limit makes it one number
        // at most, so a guest with two company addresses does not turn into two rows. "First" is
        // the lowest ADDRESSNUMBER, the same choice AddressOf makes.
        return QStringLiteral("(SELECT X.ADDRESSNUMBER FROM ReservationAddressXTab X WHERE X.REFERENCENUMBER ="
                              " R.ReferenceNumber AND X.GUESTNUMBER = %1 AND X.AddressTypeNumber = %2 ORDER BY"
                              " X.ADDRESSNUMBER%3)")
            .arg(AGuest)
            .arg(AType)
            .arg(first);
    };
    const bool log = ACriteria.NewChanged;
    // A log entry's row shows its status of the entry's date, and the head's names.
    QString sql = QStringLiteral("/*TMemQueryTableFX.InitializeQueryRooms*/SELECT R.GuestNumber, RM.HOTELNUMBER AS"
                                 " HotelNumber, %1, R.ReferenceNumber")
                      .arg(log && !ACriteria.CurrentStatus
                               ? QStringLiteral("GetReservationStatusAtDateFollowup(R.ReferenceNumber, R.GuestNumber,"
                                                " F.Date) AS Status")
                               : QStringLiteral("R.Status"));
    // An optimized list has no name-list mark, and no company and agency
    // unless the member columns show them.
    const bool optimized = ACriteria.Optimized && !log;
    // The highest guest number is a subselect over the whole reservation for each row, which is
    // the work an optimized list saves. A log list has the column even if Optimized is set.
    if (!optimized)
        sql += QStringLiteral(", (SELECT MAX(R3.GuestNumber) FROM Reservations R3 WHERE R3.ReferenceNumber ="
                              " R.ReferenceNumber) AS MaxGuestNumber");
    // For an entry about person 3 the name shown is still that of the head, read by the number of
    // its first address of type 1. Other lists take the name from RA, the address of the row's own
    // guest.
    if (log)
        sql += QStringLiteral(", (SELECT HG.LASTNAME FROM ReservationAddress HG WHERE HG.AddressNumber = %1) AS"
                              " LastName, (SELECT HG.FIRSTNAME FROM ReservationAddress HG WHERE HG.AddressNumber = %1)"
                              " AS FirstName")
                   .arg(addressNumber(1, QStringLiteral("0")));
    else
        sql += QStringLiteral(", RA.LASTNAME AS LastName, RA.FIRSTNAME AS FirstName");
    // Company and agency follow the same rule as the name above, so that the names in one row
    // belong to the same guest.
    const QString namesOf = log ? QStringLiteral("0") : QStringLiteral("R.GuestNumber");
    if (!optimized || ACriteria.MemberInfo)
        sql += QStringLiteral(", ") + AddressOf(dialect, QStringLiteral("CompanyName"), namesOf, 2)
               + QStringLiteral(", ") + AddressOf(dialect, QStringLiteral("AgencyName"), namesOf, 3);
    sql += QStringLiteral(
        ", RT.Type AS BookedType, RT.Type AS SpecBookedType, RT.RoomTypeNumber AS SpecBookedRoomTypeNumber,"
        " RO.Number AS SpecRoomNumber, RO.Name AS SpecRoomName, RT1.Type AS AllocatedType, RT1.RoomTypeNumber AS"
        " AllocatedRoomTypeNumber, AL.Name AS AllotmentName, R.AltResNo, R.ArrivalDate, R.ArrivalTime,"
        " R.CREDITMAX AS CreditMax, R.DepartureDate, R.DepartureTime, R.SPLITBILL AS SplitBill, R.Adults,"
        " R.Children1, R.Children2, RL.NumberOfRooms AS SpecNumberOfRooms, R.Price, R.TotalPrice,"
        " RL.ArrivalDate AS SpecArrivalDate, RL.ArrivalTime AS SpecArrivalTime, RL.DepartureDate AS"
        " SpecDepartureDate, RL.DepartureTime AS SpecDepartureTime, RL.Adults AS SpecAdults, RL.Children1 AS"
        " SpecChildren1, RL.Children2 AS SpecChildren2, RL.LINENUMBER AS LineNumber, RM.ReservationType,"
        " RL.Price AS SpecPrice, RL.TotalPrice AS SpecTotalPrice, RL.RoomNumber AS SpecRoomNumberID,"
        " R.METHODOFPAYMENT AS MethodOfPayment, R.PaysAdults, R.PaysChildren1, R.PaysChildren2,"
        " R.MARKETSEGMENT AS SegmentsNumber, R.GUESTTYPE AS GuestTypeNumber, GT.Text AS GuestType,"
        " R.POINTOFSALE AS PointOfSaleNumber, R.FK_CampaignCode, R.ProductNumber, RL.ProductNumber AS"
        " SpecProductNumber, R.Day2, R.Day3, R.Day4, RL.Day2 AS SpecDay2, RL.Day3 AS SpecDay3, RL.Day4 AS SpecDay4,"
        " R.PriceOverwritten, R.PriceOverwritten2, R.PriceOverwritten3, R.PriceOverwritten4, R.FirstPrice1 AS"
        " Price1, R.FirstPrice2 AS Price2, R.FirstPrice3 AS Price3, R.FirstPrice4 AS Price4, RL.PriceOverwritten AS"
        " SpecPriceOverwritten, RL.PriceOverwritten2 AS SpecPriceOverwritten2, RL.PriceOverwritten3 AS"
        " SpecPriceOverwritten3, RL.PriceOverwritten4 AS SpecPriceOverwritten4, RL.FirstPrice1 AS SpecPrice1,"
        " RL.FirstPrice2 AS SpecPrice2, RL.FirstPrice3 AS SpecPrice3, RL.FirstPrice4 AS SpecPrice4,"
        " (SELECT COUNT(*) FROM ReservationRoomLineXTab X5 WHERE X5.ReferenceNumber = R.ReferenceNumber)"
        " AS NumberOfRoomlines");
    // The guest's online payment: the first of them, so that a guest paid online
    // twice still makes one row.
    for (const char* column : {"OnlinePaymentId", "OnlineTransactionId"})
        sql += QStringLiteral(", (SELECT OP.%1 FROM ReservationOnlinePaymentXtab OX INNER JOIN OnlinePayment OP ON"
                              " OP.Id = OX.FK_OnlinePaymentId WHERE OX.FK_ReferenceNumber = R.ReferenceNumber AND"
                              " OX.FK_GuestNumber = R.GuestNumber ORDER BY OP.Id%2) AS %1")
                   .arg(QLatin1String(column), first);
    // The room types' texts and persons, the guest's title, customer, country
    // and room discount (its discount customer being the guest), the payment's
    // name, the sales person, the room's parent, the first product's change of
    // bed sheets and the reservation's creation.
    sql += QStringLiteral(
               ", RT.Text AS BookedTypeText, RT.MaxPax AS BookedMaxPax, RT.DefaultPax AS BookedDefaultPax, RT1.Text AS"
               " AllocatedTypeText, RT1.MaxPax AS AllocatedMaxPax, RT1.DefaultPax AS AllocatedDefaultPax,"
               " RT.ParentRoomTypeNumber, RA.LINK AS GuestCustomerNumber, RA.TITLE AS GuestTitle, RA.COUNTRYCODE AS"
               " CountryCode, RA.CountryNumber, CASE WHEN R.DiscountCustomerType = 1 THEN COALESCE(RA.RoomDiscountRate,"
               " 0) ELSE 0 END AS GuestRoomDiscountValue, (SELECT W.WareName FROM Ware W WHERE W.WareNumber ="
               " R.METHODOFPAYMENT) AS MethodOfPaymentText, (SELECT SP.UserIDCode FROM Personel SP WHERE"
               " SP.UserIDNumber = RM.StaffID) AS SalesPersonUserIdCode, COALESCE(RO.ParentRoomNumber, 0) AS"
               " SpecParentRoomNumber, (SELECT PR.Number FROM Rooms PR WHERE PR.RoomNumber = RO.ParentRoomNumber) AS"
               " SpecParentShownNumber, (SELECT P.ChangeOfBedSheets FROM Products P WHERE P.ProductNumber = %1) AS"
               " ChangeOfBedSheets, R.ReservationCreateDate AS ResCreateDate")
               .arg(own(QStringLiteral("ProductNumber")));
    // The guest's country by its number (name, ISO code) and by its code, the
    // country group by the code, else by the number; the row's currency, its
    // purpose (the parent's number unless every purpose counts), market
    // segment and point of sale.
    const auto countryBy = [&](const QString& AColumn, const QString& AKey) {
        // AKey picks the condition: "Code" compares the country code, other values the country
        // number. A code can occur for several countries, and the sort with its limit then takes
        // the lowest CountryNumber. It needs the alias RA.
        return QStringLiteral("(SELECT CN.%1 FROM Countries CN WHERE %2 ORDER BY CN.CountryNumber%3)")
            .arg(AColumn,
                 AKey == QLatin1String("Code") ? QStringLiteral("CN.CountryCode = RA.COUNTRYCODE")
                                               : QStringLiteral("CN.CountryNumber = RA.CountryNumber"),
                 first);
    };
    sql += QStringLiteral(", %1 AS CountryName, %2 AS ISO2, %3 AS CountryCode1")
               .arg(countryBy(QStringLiteral("CountryName"), QStringLiteral("Number")),
                    countryBy(QStringLiteral("ISO_3166_A2"), QStringLiteral("Number")),
                    countryBy(QStringLiteral("CountryCode"), QStringLiteral("Code")));
    // A group of 0 counts as not set. If the country found by code has group 0 and the one found
    // by number has group 3, the result is 3; NULLIF is what makes COALESCE move on.
    for (const auto& [column, alias] :
         {std::pair{"CountryGroupNumber", "GroupNumber"}, std::pair{"CountryGroupNumber2", "GroupNumber2"}})
        sql += QStringLiteral(", COALESCE(NULLIF(%1, 0), %2) AS %3")
                   .arg(countryBy(QLatin1String(column), QStringLiteral("Code")),
                        countryBy(QLatin1String(column), QStringLiteral("Number")), QLatin1String(alias));
    for (const char* column : {"GroupName", "GroupCode", "GroupSortNumber"})
        sql += QStringLiteral(", (SELECT CG.%1 FROM CountryGroups CG WHERE CG.GroupNumber = %2) AS %1")
                   .arg(QLatin1String(column),
                        countryBy(QStringLiteral("CountryGroupNumber"), QStringLiteral("Number")));
    // Purpose 12 under parent 3 gives 3, and with AllPurposes 12. A parent of 0 counts as none, so
    // such a purpose stands for itself. PurposeText is the text of the row's own purpose in both
    // cases. The currency code is found through the country whose new key the reservation stores,
    // and the lowest CountryNumber wins if several share it.
    sql += QStringLiteral(
               ", (SELECT CU.CurrencyCode FROM Countries CU INNER JOIN Country CY ON CY.FK_OldCountry ="
               " CU.CountryNumber WHERE CY.PK_Country = R.Currency ORDER BY CU.CountryNumber%1) AS CurrencyCode, %2 AS"
               " PurposeCodeNumber, (SELECT PT.Text FROM PurposeCodes PT WHERE PT.PurposeCodeNumber = R.PURPOSECODE) AS"
               " PurposeText, (SELECT SG.Text FROM Segments SG WHERE SG.Number = R.MARKETSEGMENT) AS MarketSegment,"
               " (SELECT SG.ExternalAccommodationType FROM Segments SG WHERE SG.Number = R.MARKETSEGMENT) AS"
               " ExternalAccommodationType, (SELECT PS.Text FROM PointOfSales PS WHERE PS.Number = R.POINTOFSALE) AS"
               " PointOfSale")
               .arg(first,
                    ACriteria.AllPurposes
                        ? QStringLiteral("R.PURPOSECODE")
                        : QStringLiteral("COALESCE((SELECT NULLIF(PP.ParentPurposeCodeNumber, 0) FROM PurposeCodes"
                                         " PP WHERE PP.PurposeCodeNumber = R.PURPOSECODE), R.PURPOSECODE)"));
    sql += QStringLiteral(", %1 AS SpecProduct").arg(productName(own(QStringLiteral("ProductNumber"))));
    // A stay can change product up to three times. Period 2 reads ProductNumber2, from the room
    // line for the head and from its own row for a person, and names it SpecProduct2; the first
    // period above has no number in its names.
    for (int period = 2; period <= 4; ++period)
        sql += QStringLiteral(", %1 AS SpecProduct%2")
                   .arg(productName(own(QStringLiteral("ProductNumber%1").arg(period))))
                   .arg(period);
    // Without NotesPerHotel the condition is empty and NoteOf takes the note with the lowest hotel
    // customer number. With it, the hotel's customer must be found: if there is none, the
    // comparison is with NULL and the note columns stay empty.
    if (ACriteria.IncludeNotes) {
        // Notes per hotel: those of the hotel of the line's booked room type.
        const QString hotel =
            ACriteria.NotesPerHotel
                ? QStringLiteral(" AND N.FK_HotelCustomerNumber = (SELECT HC.CustomerNumber FROM Customer HC WHERE"
                                 " HC.CustomerTypeNumber = 7 AND COALESCE(HC.MarkAsDeleted, 0) = 0 AND HC.HotelNumber"
                                 " = RT.HotelNumber ORDER BY HC.CustomerNumber%1)")
                      .arg(dialect.RowLimitSQL(QStringLiteral("1")))
                : QString();
        sql += QStringLiteral(", ") + NoteOf(dialect, 1, QStringLiteral("ReceptionNote"), hotel) + QStringLiteral(", ")
               + NoteOf(dialect, 2, QStringLiteral("ArrangementNote"), hotel) + QStringLiteral(", ")
               + NoteOf(dialect, 3, QStringLiteral("SalesNote"), hotel);
    }
    if (ACriteria.IncludeDeposit)
        sql += QStringLiteral(", DepositumDiff(R.ReferenceNumber, R.GuestNumber, 0) AS DepDiff");
    // Values of the head, repeated on each row, for the heading of a group. The head's deposit
    // difference is added only if deposits were asked for as well.
    if (ACriteria.GroupSeparator) {
        sql += QStringLiteral(", ") + AddressOf(dialect, QStringLiteral("ArrName"), QStringLiteral("0"), 1);
        if (ACriteria.IncludeDeposit)
            sql += QStringLiteral(", DepositumDiff(R.ReferenceNumber, 0, 0) AS MainDepDiff");
    }
    // Pricing day by day needs the numbers of the later products and of the booked type, while the
    // columns above give only their names.
    if (ACriteria.DayPrices) {
        for (int period = 2; period <= 4; ++period)
            sql += QStringLiteral(", %1 AS SpecProductNumber%2")
                       .arg(own(QStringLiteral("ProductNumber%1").arg(period)))
                       .arg(period);
        sql += QStringLiteral(", RL.BookedTypeNumber AS BookedTypeNumber");
    }
    if (ACriteria.Period == rlpDeparture) {
        // The last product in use.
        QString last = own(QStringLiteral("ProductNumber"));
        // Each pass wraps the text built so far, so period 4 ends up outermost and is tested
        // first. With products 5, 8, 0 and 0 the tests for 4 and 3 fail and the result is 8; with
        // 5 alone it falls through to 5. A NULL number is not greater than 0 and is passed over
        // like a 0.
        for (int period = 2; period <= 4; ++period) {
            const QString number = own(QStringLiteral("ProductNumber%1").arg(period));
            last = QStringLiteral("CASE WHEN %1 > 0 THEN %1 ELSE %2 END").arg(number, last);
        }
        sql += QStringLiteral(", %1 AS DepartureProduct").arg(productName(last));
    }
    QString joins;
    if (ACriteria.AdditionalInfo) {
        // The city is looked up by country and zip code only if the address has none of its own.
        // The bill is the earliest invoice, by its key, that has a receipt type above 0, is not
        // cancelled and holds a transaction from one of the guest's folios. Both are limited to
        // one value, and the single arg call fills the limit at both places.
        sql +=
            QStringLiteral(
                ", R.PassPortNumber AS PassportNumber, RA.FIRSTNAME AS GuestFirstName, RA.LASTNAME AS GuestLastName,"
                " RA.ADDRESS1 AS GuestAddress1, RA.ADDRESS2 AS GuestAddress2, RA.ADDRESS3 AS GuestAddress3, RA.ZIPCODE "
                "AS"
                " GuestZip, RA.PHONE AS GuestPhone, RA.Cell AS GuestCell, RA.EMAIL AS GuestEmail, CASE WHEN"
                " COALESCE(RA.CITY, '') = '' THEN (SELECT Z.CityName FROM ZipCodes Z WHERE Z.CountryNumber ="
                " RA.CountryNumber AND Z.ZipCode = RA.ZIPCODE ORDER BY Z.ZipCodeNumber%1) ELSE RA.CITY END AS "
                "GuestCity,"
                " CA.ADDRESS1 AS CompanyAddress1, CA.ADDRESS2 AS CompanyAddress2, CA.ADDRESS3 AS CompanyAddress3,"
                " CA.ZIPCODE AS CompanyZip, CA.CITY AS CompanyCity, CA.PHONE AS CompanyPhone, CA.EMAIL AS CompanyEmail,"
                " CA.FAX AS CompanyFax, (SELECT W.Payment FROM Ware W WHERE W.WareNumber = R.METHODOFPAYMENT) AS"
                " MethodOfPaymentTypeNumber, (SELECT I.BillNumber FROM Invoice I INNER JOIN InvoiceTransactionXTab IX "
                "ON"
                " IX.FkInvoice = I.PkInvoice INNER JOIN Transactions T ON T.TransactionNumber = IX.FkTransaction INNER"
                " JOIN Folios F ON F.FolioNumber = T.FolioNumber WHERE F.ReferenceNumber = R.ReferenceNumber AND"
                " F.GuestNumber = R.GuestNumber AND I.ReceiptType > 0 AND I.CancelDate IS NULL ORDER BY I.PkInvoice%1)"
                " AS InvoiceBillNumber")
                .arg(first);
        // Joined by the key of the first company address and not by type, so a guest with several
        // companies keeps one row, and all CA columns come from the same address.
        joins += QStringLiteral(" LEFT JOIN ReservationAddress CA ON CA.AddressNumber = %1")
                     .arg(addressNumber(2, QStringLiteral("R.GuestNumber")));
        // The GC join is added further down, under a condition that repeats this pair of options.
        // The two must be kept in step, or the columns would name a table that is not joined.
        if (ACriteria.FlagText)
            sql += QStringLiteral(", GC.FLAGA AS GuestFlagA, GC.FLAGB AS GuestFlagB, GC.FLAGC AS GuestFlagC,"
                                  " GC.FLAGD AS GuestFlagD");
    }
    if (ACriteria.MemberInfo) {
        const QString product = own(QStringLiteral("ProductNumber"));
        // AC is the customer behind the row's own address of type 4, while HC, HY and HA are the
        // head's addresses of type 2, 3 and 4. A person's row can therefore show the customer
        // number of its own agent beside the agent name of the head.
        sql += QStringLiteral(
                   ", GC.MemberCardNumber, (SELECT PT.Text FROM Products PP INNER JOIN ProductTypes PT ON"
                   " PT.ProductTypeNumber = PP.ProductTypeNumber WHERE PP.ProductNumber = %1) AS ProductTypeText,"
                   " (SELECT PS.Text FROM Products PP INNER JOIN ProductSubTypes PS ON PS.ProductSubTypeNumber ="
                   " PP.ProductSubtypeNumber WHERE PP.ProductNumber = %1) AS ProductSubTypeText,"
                   " COALESCE(AC.ExternDebitorNumber, 0) AS AgentExternDebitorNumber, AC.MemberCardNumber AS"
                   " AgentMemberCardNumber, R.CancellationPercent, R.ReservationCreateDate, HC.LINK AS"
                   " CompanyCustomerNumber, HY.LINK AS AgencyCustomerNumber, HA.LINK AS AgentCustomerNumber,"
                   " HA.LASTNAME AS AgentName, HA.PHONE AS AgentPhone, HA.ATTENTIONNAME AS AgentAttentionName,"
                   " HC.ATTENTIONNAME AS CompanyAttentionName")
                   .arg(product);
        joins += QStringLiteral(" LEFT JOIN ReservationAddress RAG ON RAG.AddressNumber = %1 LEFT JOIN Customer AC ON"
                                " AC.CustomerNumber = RAG.LINK")
                     .arg(addressNumber(4, QStringLiteral("R.GuestNumber")));
        for (const auto& [alias, type] : {std::pair{"HC", 2}, std::pair{"HY", 3}, std::pair{"HA", 4}})
            joins += QStringLiteral(" LEFT JOIN ReservationAddress %1 ON %1.AddressNumber = %2")
                         .arg(QLatin1String(alias), addressNumber(type, QStringLiteral("0")));
    }
    // Both the flags and the member card read the guest's customer. One shared join serves them,
    // since adding it in each block would define the alias GC twice when both options are on.
    if (ACriteria.MemberInfo || (ACriteria.AdditionalInfo && ACriteria.FlagText))
        joins += QStringLiteral(" LEFT JOIN Customer GC ON GC.CustomerNumber = RA.LINK");
    // The qualifiers are fixed texts from the list below and are set directly into the SQL, unlike
    // values from the criteria, which are bound.
    if (ACriteria.Loyalty) {
        sql += QStringLiteral(", BW.BWR_Status, BW.BWR_Tier, BW.BWR_Program, BW.BWR_Points, BW.BWR_CustomerID");
        for (const auto& [qualifier, alias] : {std::pair{"CONFIRMATION", "CRSConfNumber"}, std::pair{"LEG", "CRSLegNo"},
                                               std::pair{"CANCEL", "CRSCancellationNo"}})
            sql += QStringLiteral(", GetReservationExternalReference(R.ReferenceNumber, R.GuestNumber, '%1') AS %2")
                       .arg(QLatin1String(qualifier), QLatin1String(alias));
    }
    // The loyalty filters choose the rows also when the columns are not shown.
    const bool loyaltyFilter = !ACriteria.LoyaltyTier.isEmpty() || !ACriteria.LoyaltyMemberIds.isEmpty();
    // A left join, so guests without a loyalty record stay in the list when only the columns are
    // wanted. The filters at the end then remove them, since NULL equals no tier and no member
    // number.
    if (ACriteria.Loyalty || loyaltyFilter)
        joins += QStringLiteral(" LEFT JOIN BestWestern BW ON BW.BWR_ID = RA.FK_BestWestern");
    if (log)
        sql += NewChangedColumns(dialect, ACriteria);
    // The two forms start from different tables, but both must supply the aliases RM, R, RLX and
    // RL, on which the joins and conditions below rely. In the log form RL comes from a left join
    // and can be NULL, in the other it is the starting point.
    sql += log ? NewChangedTables(dialect, params, ACriteria)
               : QStringLiteral(
                   " FROM ReservationRoomline RL INNER JOIN ReservationRoomLineXTab RLX ON RLX.LINENUMBER ="
                   " RL.LINENUMBER INNER JOIN Reservations R ON R.ReferenceNumber = RLX.ReferenceNumber AND"
                   " R.GuestNumber = RLX.GuestNumber INNER JOIN ReservationMain RM ON RM.REFERENCENUMBER ="
                   " R.ReferenceNumber");
    // The address of type 1 is an inner join, so a guest without one is not listed. The other
    // tables are left joins: RT is the type that was booked, RT1 the type of the room allocated,
    // and RO and RT1 stay NULL while no room is set.
    sql += QStringLiteral(" INNER JOIN ReservationAddressXTab RAX ON RAX.REFERENCENUMBER = R.ReferenceNumber"
                          " AND RAX.GUESTNUMBER = R.GuestNumber AND RAX.AddressTypeNumber = 1"
                          " INNER JOIN ReservationAddress RA ON RA.AddressNumber = RAX.ADDRESSNUMBER"
                          " LEFT JOIN Allotments AL ON AL.AllotmentNumber = RM.AllotmentNumber"
                          " LEFT JOIN Rooms RO ON RO.RoomNumber = RL.RoomNumber"
                          " LEFT JOIN RoomTypes RT1 ON RT1.RoomTypeNumber = RO.RoomTypeNumber"
                          " LEFT JOIN RoomTypes RT ON RT.RoomTypeNumber = RL.BookedTypeNumber"
                          " LEFT JOIN GuestTypes GT ON GT.TypeNumber = R.GUESTTYPE");
    sql += joins;
    // Blank cards need the columns but no guests, so the false condition returns an empty result
    // with the full set of columns. The conditions below are still added with AND and change
    // nothing about that.
    sql += ACriteria.BlankCards ? QStringLiteral(" WHERE (1=2)") : QStringLiteral(" WHERE (1=1)");
    const auto inList = [&](const QString& AColumn, const QString& APrefix, const QList<int>& ANumbers) {
        if (!ANumbers.isEmpty())
            sql += QStringLiteral(" AND %1 IN (%2)").arg(AColumn, BindList(params, APrefix, ANumbers));
    };
    inList(QStringLiteral("R.ReferenceNumber"), QStringLiteral("Reference"), ACriteria.ReferenceNumbers);
    // Reservations that are named take precedence over customers. A customer counts if the guest
    // itself is linked to it or if one of the other addresses of the row is, such as its company.
    if (ACriteria.ReferenceNumbers.isEmpty() && !ACriteria.Customers.isEmpty())
        sql += QStringLiteral(" AND (RA.LINK IN (%1) OR EXISTS (SELECT 1 FROM ReservationAddressXTab CX INNER JOIN"
                              " ReservationAddress CA ON CA.AddressNumber = CX.ADDRESSNUMBER WHERE CX.REFERENCENUMBER ="
                              " R.ReferenceNumber AND CX.GUESTNUMBER = R.GuestNumber AND CA.LINK IN (%1)))")
                   .arg(BindList(params, QStringLiteral("Customer"), ACriteria.Customers));
    inList(QStringLiteral("R.GuestNumber"), QStringLiteral("Guest"), ACriteria.GuestNumbers);
    // NoRoom widens the filter and does not replace it: the listed rooms and the lines without a
    // room both pass. If it is set without room ids, BindList is given an empty list, and its text
    // must still be valid inside the brackets of IN.
    if (!ACriteria.RoomIds.isEmpty() || ACriteria.NoRoom) {
        const QString rooms = BindList(params, QStringLiteral("Room"), ACriteria.RoomIds);
        sql += ACriteria.NoRoom
                   ? QStringLiteral(" AND (RL.RoomNumber IN (%1) OR COALESCE(RL.RoomNumber, 0) <= 0)").arg(rooms)
                   : QStringLiteral(" AND RL.RoomNumber IN (%1)").arg(rooms);
    }
    // The limit itself is not included: with MinRooms 9 a reservation needs at least ten rooms.
    // One row of the reservation arriving in the period is enough. FromDate and ToDate are bound
    // below, for the log form because of this very condition.
    if (ACriteria.GroupList) {
        params.Set(QStringLiteral("MinRooms"), ACriteria.MinRooms);
        sql += QStringLiteral(" AND GetTotalNumberOfRooms(R.ReferenceNumber) > :MinRooms AND EXISTS (SELECT 1 FROM"
                              " Reservations GR WHERE GR.ReferenceNumber = R.ReferenceNumber AND GR.ArrivalDate"
                              " BETWEEN :FromDate AND :ToDate)");
    }
    if (!ACriteria.Products.isEmpty())
        sql += ProductCondition(params, ACriteria.Products);
    inList(QStringLiteral("R.MARKETSEGMENT"), QStringLiteral("Segment"), ACriteria.Segments);
    inList(QStringLiteral("R.GUESTTYPE"), QStringLiteral("GuestType"), ACriteria.GuestTypes);
    inList(QStringLiteral("R.POINTOFSALE"), QStringLiteral("PointOfSale"), ACriteria.PointsOfSale);
    inList(QStringLiteral("R.FK_CampaignCode"), QStringLiteral("Campaign"), ACriteria.CampaignCodes);
    inList(QStringLiteral("RM.FK_ProjectCode"), QStringLiteral("Project"), ACriteria.ProjectCodes);
    // The allocated room's type, else the booked one.
    inList(QStringLiteral("COALESCE(RT1.RoomTypeNumber, RL.BookedTypeNumber)"), QStringLiteral("RoomType"),
           ACriteria.RoomTypes);
    // A log list without the group filter does not mention these two names, as its period is bound
    // as LogFrom and LogTo. Its Period is not looked at either: the entries are chosen by their
    // own date.
    if (!log || ACriteria.GroupList) {
        params.Set(QStringLiteral("FromDate"), ACriteria.FromDate);
        params.Set(QStringLiteral("ToDate"), ACriteria.ToDate);
    }
    if (log)
        sql += NewChangedConditions(params, ACriteria);
    else
        switch (ACriteria.Period) {
        case rlpArrival:
        case rlpDeparture: {
            // A head by its room line, a person by its own row.
            const QString date = ACriteria.Period == rlpArrival ? QStringLiteral("ArrivalDate")
                                                                : QStringLiteral("DepartureDate");
            // Both days are included. If the line runs from the 8th and person 2 joins on the
            // 10th, an arrival list for the 10th shows that person but not the head.
            sql += QStringLiteral(" AND ((R.GuestNumber = 0 AND RL.%1 BETWEEN :FromDate AND :ToDate)"
                                  " OR (R.GuestNumber > 0 AND R.%1 BETWEEN :FromDate AND :ToDate))")
                       .arg(date);
            break;
        }
        case rlpInHouse: {
            // With the first day on the 10th, a stay from the 8th to the 10th is in with ">=" and
            // out with ">".
            const QString departs = ACriteria.IncludeDepartureOnInhouse ? QStringLiteral(">=") : QStringLiteral(">");
            QString period = QStringLiteral("(R.GuestNumber = 0 AND RL.DepartureDate %1 :FromDate AND RL.ArrivalDate <="
                                            " :ToDate) OR (R.GuestNumber > 0 AND R.DepartureDate %1 :FromDate"
                                            " AND R.ArrivalDate <= :ToDate)")
                                 .arg(departs);
            // Day stays have the same arrival and departure date, so the ">" form misses them on
            // the first day of the period. They are added as alternatives, by the guest's own
            // dates or by those of its line.
            if (ACriteria.IncludeDayReservations) {
                period += QStringLiteral(" OR (R.DepartureDate = R.ArrivalDate AND R.ArrivalDate BETWEEN :FromDate AND"
                                         " :ToDate) OR (RL.DepartureDate = RL.ArrivalDate AND RL.ArrivalDate BETWEEN"
                                         " :FromDate AND :ToDate)");
                // Adds departures on the first day that are later than the limit: with 16:00, a
                // departure at 18:00 that day is listed and one at 11:00 is not, unless the
                // departures are included anyway.
                if (!ACriteria.DayRoomLaterThan.isEmpty()) {
                    params.Set(QStringLiteral("LaterThan"), ACriteria.DayRoomLaterThan);
                    period += QStringLiteral(
                        " OR (R.GuestNumber = 0 AND R.DepartureDate = :FromDate AND R.DepartureTime > :LaterThan)"
                        " OR (R.GuestNumber > 0 AND RL.DepartureDate = :FromDate AND RL.DepartureTime > :LaterThan)");
                }
                sql += QStringLiteral(" AND (%1)").arg(period);
            } else {
                // The period alone would not keep day stays out: from the 9th to the 11th, a stay
                // on the 10th departs after the first day and arrives before the last. Hence the
                // second condition, which asks for at least one night.
                sql += QStringLiteral(" AND (%1) AND ((R.GuestNumber = 0 AND RL.DepartureDate > RL.ArrivalDate)"
                                      " OR (R.GuestNumber > 0 AND R.DepartureDate > R.ArrivalDate))")
                           .arg(period);
            }
            break;
        }
        }
    inList(QStringLiteral("R.METHODOFPAYMENT"), QStringLiteral("Payment"), ACriteria.PaymentTypes);
    // Types and statuses are not optional: they are set into the text without a test for an empty
    // list, so the caller has to fill them.
    sql += QStringLiteral(" AND RM.ReservationType IN (%1) AND R.Status IN (%2)")
               .arg(BindList(params, QStringLiteral("Type"), ACriteria.Types),
                    BindList(params, QStringLiteral("Status"), ACriteria.Statuses));
    inList(QStringLiteral("RM.HOTELNUMBER"), QStringLiteral("Hotel"), ACriteria.HotelNumbers);
    // The owner of the line's room is the customer the guest address links to.
    if (ACriteria.OwnerRule == 1)
        sql += QStringLiteral(" AND RA.LINK = RO.CustomerNumber");
    else if (ACriteria.OwnerRule == 0)
        sql += QStringLiteral(" AND (COALESCE(RA.LINK, -1) <> COALESCE(RO.CustomerNumber, -1)"
                              " OR COALESCE(RA.LINK, 0) <= 0)");
    // Keeps rooms without an owner as well as lines without a room, whose RO columns are NULL. It
    // rules out what OwnerRoomsOnly asks for below, so that option needs IncludeOwnerReservations
    // to be set too.
    if (!ACriteria.IncludeOwnerReservations)
        sql += QStringLiteral(" AND COALESCE(RO.CustomerNumber, 0) = 0");
    // The two exclusions are looked at only in a list of owner rooms. The test above zero also
    // removes lines without an allocated room.
    if (ACriteria.OwnerRoomsOnly) {
        sql += QStringLiteral(" AND RO.CustomerNumber > 0");
        if (ACriteria.ExcludeButton)
            sql += QStringLiteral(" AND COALESCE(R.ExcludeAutoProfile, 0) = 0");
        // Leaves out the owner staying in the own room. A guest without a customer link passes,
        // which the defaults make certain: a missing link becomes -1 in the first test and 0 in
        // the second.
        if (ACriteria.ExcludeGuest)
            sql += QStringLiteral(" AND (COALESCE(RA.LINK, -1) <> RO.CustomerNumber OR COALESCE(RA.LINK, 0) <= 0)");
    }
    // Names are texts and are bound one by one under numbered names, as in SelectRoomIds, while
    // the lists of numbers go through BindList.
    if (!ACriteria.GroupNames.isEmpty()) {
        QStringList names;
        for (int i = 0; i < ACriteria.GroupNames.size(); ++i) {
            params.Set(QStringLiteral("GroupName%1").arg(i), ACriteria.GroupNames[i]);
            names << QStringLiteral(":GroupName%1").arg(i);
        }
        sql += QStringLiteral(" AND R.GroupName IN (%1)").arg(names.join(QStringLiteral(", ")));
    }
    // Stored times are "HH:mm" texts, the limits bound in the same form; an
    // empty time is the date alone.
    const auto arrivalTime = [](const char* ATable) {
        // Turns both NULL and an empty text into "00:00". Such a row passes a "before" filter,
        // whatever its limit, and fails an "after" filter with a limit later than midnight. Left
        // as NULL it would fail both.
        return QStringLiteral("COALESCE(NULLIF(%1.ArrivalTime, ''), '00:00')").arg(QLatin1String(ATable));
    };
    // Both limits share one text and differ in name and comparison. The name serves twice, for the
    // bound value and, behind the colon in the text, for its placeholder.
    for (const auto& [limit, name, comparison] :
         {std::tuple{ACriteria.ArrivalTimeBefore, QStringLiteral("TimeBefore"), QStringLiteral("<=")},
          std::tuple{ACriteria.ArrivalTimeAfter, QStringLiteral("TimeAfter"), QStringLiteral(">=")}}) {
        if (limit.isEmpty())
            continue;
        params.Set(name, limit);
        sql += QStringLiteral(" AND ((R.GuestNumber = 0 AND %1 %3 :%4) OR (R.GuestNumber > 0 AND %2 %3 :%4))")
                   .arg(arrivalTime("RL"), arrivalTime("R"), comparison, name);
    }
    if (!ACriteria.IncludeOutOfOrder)
        sql += QStringLiteral(" AND R.ReferenceNumber > 0");
    // Applies to the log form and to each period, and tests the guest's own dates for the head as
    // well, in contrast to the period conditions above that use the head's line.
    if (!ACriteria.IncludeDayReservations)
        sql += QStringLiteral(" AND R.DepartureDate > R.ArrivalDate");
    inList(QStringLiteral("RM.AllotmentNumber"), QStringLiteral("Allotment"), ACriteria.Allotments);
    if (ACriteria.CourseMainRule == 0 || ACriteria.CourseMainRule == 1)
        sql += CourseMainCondition(QStringLiteral("R.ReferenceNumber"), ACriteria.CourseMainRule == 0);
    // BW is joined even if the loyalty columns are off, because loyaltyFilter tested this same
    // value when the joins were gathered. A new filter on BW has to be added to that flag too.
    if (!ACriteria.LoyaltyTier.isEmpty()) {
        params.Set(QStringLiteral("LoyaltyTier"), ACriteria.LoyaltyTier);
        sql += QStringLiteral(" AND BW.BWR_Tier = :LoyaltyTier");
    }
    // Member numbers are texts, so they are bound one by one as :Member0, :Member1 and so on.
    // Together with a tier both conditions must hold.
    if (!ACriteria.LoyaltyMemberIds.isEmpty()) {
        QStringList names;
        for (int i = 0; i < ACriteria.LoyaltyMemberIds.size(); ++i) {
            params.Set(QStringLiteral("Member%1").arg(i), ACriteria.LoyaltyMemberIds[i]);
            names << QStringLiteral(":Member%1").arg(i);
        }
        sql += QStringLiteral(" AND BW.BWR_CustomerID IN (%1)").arg(names.join(QStringLiteral(", ")));
    }
    // The log entries in the order they were made.
    sql += log ? QStringLiteral(" ORDER BY F.Date, F.FollowUpNumber, R.ReferenceNumber, R.GuestNumber, RL.LINENUMBER")
           : ACriteria.Period == rlpInHouse
               ? QStringLiteral(" ORDER BY RL.LINENUMBER, R.ReferenceNumber, R.GuestNumber, R.ArrivalDate")
               : QStringLiteral(" ORDER BY R.ReferenceNumber, R.GuestNumber, R.ArrivalDate, RL.LINENUMBER");
    // Only sets the text. The values were put into params while the conditions were built, so the
    // query is complete at this point and can be opened.
    SetCommand(sql);
}

} // namespace vendrix
