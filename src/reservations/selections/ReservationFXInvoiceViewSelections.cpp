// The invoice view's reservations: room reservations with a name list, hall
// bookings and restaurant-table bookings, each with its first head folio, the
// head's names, the first note page, the member card and, on request, the
// balance. Departures are measured by the hotel day, which starts at the day
// change hsArr24HoursStarts: a departure at or before it belongs to the day
// before.

#include "reservations/ReservationFX.h"
#include "settings/HotelSetupTX.h"

#include <QDate>

namespace vendrix {

namespace {

// Year, month and day in fixed width sort as text just as they do as dates, which the "<=" and
// ">=" of the departure window rely on.
QString Day(const QDate& ADate)
{
    return ADate.toString(QStringLiteral("yyyyMMdd"));
}

// A column of the reservation head's first folio (folio number above 0, by folio
// number and address number).
QString HeadFolio(const QString& AColumn)
{
    // Refers to RR, so it works only inside a statement that gives Reservations this alias.
    // AColumn needs its prefix, F for the folio or FA for its address. Because the order is the
    // same in each call, the folio number, address number and address type of a row come from the
    // same folio. A folio without an address still counts, and a head without a folio gives null.
    return QStringLiteral("(SELECT %1 FROM Folios F LEFT JOIN ReservationAddress FA"
                          " ON FA.AddressNumber = F.ReservationAddressNumber"
                          " WHERE F.ReferenceNumber = RR.ReferenceNumber AND F.GuestNumber = 0 AND F.FolioNumber > 0"
                          " ORDER BY F.FolioNumber, F.ReservationAddressNumber LIMIT 1)")
        .arg(AColumn);
}

// A name of the head's first address of the type.
QString HeadName(const QString& AColumn, int AAddressType)
{
    // The lowest address number decides, so the first and last name of a guest come from the same
    // address. AColumn is given without a prefix, unlike in HeadFolio, and the result is null if
    // the head has no address of the type.
    return QStringLiteral("(SELECT A.%1 FROM ReservationAddress A INNER JOIN ReservationAddressXTab AX"
                          " ON AX.AddressNumber = A.AddressNumber WHERE AX.ReferenceNumber = RR.ReferenceNumber"
                          " AND AX.GuestNumber = 0 AND A.AddressType = %2 ORDER BY A.AddressNumber LIMIT 1)")
        .arg(AColumn)
        .arg(AAddressType);
}

// Address type 1 supplies the guest, 2 the company and 3 the agency. Companies and agencies have
// their name in LastName, so no first name is read for them.
QString Names()
{
    return HeadName(QStringLiteral("FirstName"), 1) + QStringLiteral(" AS GuestFirstName, ")
           + HeadName(QStringLiteral("LastName"), 1) + QStringLiteral(" AS GuestLastName, ")
           + HeadName(QStringLiteral("LastName"), 2) + QStringLiteral(" AS CompanyName, ")
           + HeadName(QStringLiteral("LastName"), 3) + QStringLiteral(" AS AgencyName");
}

// The row's member card: its alternative reservation number, or the stored card
// number that the reader shows masked.
QString MemberCard()
{
    // The two cases give the column different names, MemberCardNumber or CREDITCARDNUMBER, so code
    // that reads the rows has to expect either.
    return THotelSetupTX::SettingBool(hsMapMemberCardToAltResNo, 0) ? QStringLiteral("RR.AltResNo AS MemberCardNumber")
                                                                    : QStringLiteral("RR.CREDITCARDNUMBER");
}

// The text brings its own leading comma and must therefore follow another column. If it is not
// requested the column is absent rather than null, and GetBalance is not called for the rows.
QString Balance(bool ABalance)
{
    return ABalance ? QStringLiteral(", GetBalance(RR.ReferenceNumber, RR.GuestNumber) AS Balance") : QString();
}

// The window's dates as the statement binds them.
struct TWindow {
    // Only states 2 and 3 restrict the departure; with any other value the dates below are not
    // used.
    int State;
    QDate Start, End;
    // An invalid end date means a window of one day, so Last gives the start in that case. An end
    // before the start is kept as it is and makes a range that no departure can meet.
    bool OneDay() const { return !End.isValid() || Start == End; }
    QDate Last() const { return OneDay() ? Start : End; }
};

// The departure of RR by the hotel day: from the start day to the end day (state
// 2) or up to the start day (state 3); no condition otherwise.
QString DepartureWindow(const TWindow& AWindow)
{
    // Take a day change at 06:00 and a window from the 10th to the 12th. A departure on the 10th
    // at 05:00 belongs to the 9th and fails both branches, as the second one starts at the 11th. A
    // departure on the 13th at 05:00 belongs to the 12th and passes the second branch, which ends
    // at the 13th. A departure exactly at 06:00 also falls under the second branch.
    if (AWindow.State == 2)
        return QStringLiteral("AND ((RR.DepartureDate >= :WindowStart AND RR.DepartureDate <= :WindowEnd"
                              " AND RR.DepartureTime > :DayChange)"
                              " OR (RR.DepartureDate >= :WindowStart1 AND RR.DepartureDate <= :WindowEnd1"
                              " AND RR.DepartureTime <= :DayChange))");
    // There is no lower bound here, and BindWindow puts the start day into :WindowEnd. With a
    // start on the 10th, departures on the 11th up to the day change still count.
    if (AWindow.State == 3)
        return QStringLiteral("AND ((RR.DepartureDate <= :WindowEnd AND RR.DepartureTime > :DayChange)"
                              " OR (RR.DepartureDate <= :WindowEnd1 AND RR.DepartureTime <= :DayChange))");
    // An empty text stands for no condition; AddLines leaves it out of the WHERE part.
    return QString();
}

// The hall lines whose dates are shown: those departing by the second day after
// the window's last day.
QString HallLineWindow(const TWindow& AWindow)
{
    // This limits the lines from which the hall dates are read and does not remove a reservation.
    // The bound lies one calendar day beyond the latest departure date that DepartureWindow
    // admits.
    return AWindow.State == 2 || AWindow.State == 3 ? QStringLiteral(" AND HL.DepartureDate <= :WindowEnd2")
                                                    : QString();
}

// Binds just the placeholders that DepartureWindow and HallLineWindow write, so the three have to
// be changed together. AHallLines must be true exactly when the statement contains the
// HallLineWindow text.
void BindWindow(TSqlParams& AParams, const TWindow& AWindow, bool AHallLines)
{
    if (AWindow.State != 2 && AWindow.State != 3)
        return;
    // State 3 looks back from the start day, so an end date passed with it has no effect.
    const QDate last = AWindow.State == 3 ? AWindow.Start : AWindow.Last();
    if (AWindow.State == 2) {
        AParams.Set(QStringLiteral("WindowStart"), Day(AWindow.Start));
        AParams.Set(QStringLiteral("WindowStart1"), Day(AWindow.Start.addDays(1)));
    }
    // Counting with addDays carries over the end of a month: with the last day on the 31st, the
    // two following bounds are the 1st and the 2nd of the next month.
    AParams.Set(QStringLiteral("WindowEnd"), Day(last));
    AParams.Set(QStringLiteral("WindowEnd1"), Day(last.addDays(1)));
    if (AHallLines)
        AParams.Set(QStringLiteral("WindowEnd2"), Day(last.addDays(2)));
    // Both branches of the departure window use this one value, which is read with hotel 0 even if
    // the view is limited to one hotel.
    AParams.Set(QStringLiteral("DayChange"), THotelSetupTX::Setting(hsArr24HoursStarts, 0));
}

// An empty status set selects nothing instead of dropping the condition, which would show
// reservations of every status. No parentheses are added here, so the list has to bring its own.
QString StatusCondition(TReservationStatusSet AStatuses)
{
    const QString list = TReservationFX::StatusSetAsSQLList(AStatuses);
    return list.isEmpty() ? QStringLiteral("AND 1 = 0") : QStringLiteral("AND RR.Status IN ") + list;
}

// The hotel's own customer record, type 7, is joined from the left: a hotel without one keeps its
// reservations, with a null HotelCustomerNumber. NoteJoin and the column lists use the alias C, so
// this text has to come before NoteJoin.
QString HotelJoins(const QString& AHint)
{
    return QStringLiteral(" INNER JOIN ReservationMain RM") + AHint
           + QStringLiteral(" ON RM.ReferenceNumber = RR.ReferenceNumber"
                            " LEFT JOIN Customer C ON C.HotelNumber = RM.HotelNumber AND C.CustomerTypeNumber = 7"
                            " AND COALESCE(C.MarkAsDeleted, 0) = 0");
}

// The page number is tested in the join and not in the WHERE part, so reservations without a note
// stay in the view. With notes per hotel the join also needs C from HotelJoins; if that customer
// is missing, the note is null.
QString NoteJoin()
{
    return QStringLiteral(" LEFT JOIN ReservationNotes N ON N.ReferenceNumber = RR.ReferenceNumber"
                          " AND N.GuestNumber = RR.GuestNumber AND N.NotePage = 1")
           + (THotelSetupTX::SettingBool(hsNotesPerHotel, 0)
                  ? QStringLiteral(" AND N.FK_HotelCustomerNumber = C.CustomerNumber")
                  : QString());
}

// Hotel number 0 is a hotel like any other here; only a negative number means all hotels.
QString HotelCondition(int AHotelNumber)
{
    return AHotelNumber >= 0 ? QStringLiteral("AND RM.HotelNumber = %1").arg(AHotelNumber) : QString();
}

// Lets callers list their conditions without testing each one, since helpers return an empty text
// when they have nothing to restrict.
void AddLines(TStringListFX& AList, const QStringList& ALines)
{
    for (const QString& line : ALines)
        if (!line.isEmpty())
            AList.Add(line);
}

} // namespace

// StatusCondition tests this text for being empty and otherwise places it directly behind IN.
QString TReservationFX::StatusSetAsSQLList(TReservationStatusSet AStatusSet)
{
    return StatusSetToCSV(AStatusSet, true);
}

// Gives one line per reservation head that has at least one person with a guest number above 0.
// HallNumber is selected as null, so the column exists here as it does in the hall and table view.
// The note is cut to its first 500 characters, while the other view returns it in full.
void TReservationFX::SelectInvoiceViewMain(int AHotelNumber, TReservationStatusSet AReservationStatusSet, int AState,
                                           const QDate& AStartDate, const QDate& AEndDate, bool ABalance)
{
    const TWindow window{AState, AStartDate, AEndDate};
    const QString hint = GetTableHintSQL();
    SelectSQL().Add(
        ClassName(), QStringLiteral("SelectInvoiceViewMain"),
        QStringLiteral("SELECT ") + HeadFolio(QStringLiteral("F.FolioNumber")) + QStringLiteral(" AS FolioNumber, ")
            + HeadFolio(QStringLiteral("F.ReservationAddressNumber")) + QStringLiteral(" AS AddressNumber, ") + Names()
            + QStringLiteral(", NULL AS HallNumber, RR.ArrivalDate, RR.DepartureDate, ") + MemberCard()
            + QStringLiteral(", RR.Status, RR.ReferenceNumber, RR.GuestNumber,"
                             " SUBSTR(N.Text, 1, 500) AS ReservationNote,"
                             " C.CustomerNumber AS HotelCustomerNumber")
            + Balance(ABalance) + QStringLiteral(" FROM Reservations RR") + hint + HotelJoins(hint) + NoteJoin());
    WhereSQL().Clear();
    // The first entry carries the WHERE and must stay first and never be empty, as the others
    // begin with AND. On the conference lines: one hall line excludes the reservation even if it
    // has rooms, a table line excludes it only if there is no room line, and a table together with
    // a room stays in.
    AddLines(WhereSQL(),
             {QStringLiteral("WHERE RR.GuestNumber = 0 AND EXISTS (SELECT 1 FROM Reservations P") + hint
                  + QStringLiteral(" WHERE P.ReferenceNumber = RR.ReferenceNumber AND P.GuestNumber > 0)"),
              HotelCondition(AHotelNumber),
              // Neither a hall booking nor a booking of tables alone.
              QStringLiteral("AND NOT EXISTS (SELECT 1 FROM ReservationConferenceLine HL") + hint
                  + QStringLiteral(
                      " WHERE HL.ReferenceNumber = RR.ReferenceNumber"
                      " AND (COALESCE(HL.TableBooking, 0) = 0 OR NOT EXISTS"
                      " (SELECT 1 FROM ReservationRoomLineXTab X WHERE X.ReferenceNumber = RR.ReferenceNumber)))"),
              DepartureWindow(window), StatusCondition(AReservationStatusSet)});
    SetOrderBySQL(QStringLiteral("ORDER BY RR.ReferenceNumber, RR.ArrivalDate"));
    CreateSQL();
    // No hall dates are read in this statement, so :WindowEnd2 does not occur and must not be
    // bound.
    BindWindow(Params(), window, false);
}

// Serves two views with nearly the same columns: halls by reservation head, tables by person. A
// reservation can therefore appear several times in the table view, once for each person with a
// table, while names and folio still come from its head.
void TReservationFX::SelectInvoiceViewHallTable(int AHotelNumber, int AHotelCustomerNumber,
                                                TReservationStatusSet AReservationStatusSet, int AState,
                                                const QDate& AStartDate, const QDate& AEndDate, bool ATable,
                                                bool ABalance)
{
    const TWindow window{AState, AStartDate, AEndDate};
    const QString hint = GetTableHintSQL();
    // The setting is read for the hotel customer, whereas the rows are limited by AHotelNumber;
    // the caller has to pass both for the same hotel.
    const bool course = THotelSetupTX::SettingBool(hsInternalCourseProduction, AHotelCustomerNumber);
    const QString tableBooking = ATable ? QStringLiteral("1") : QStringLiteral("0");
    // Shared by the arrival and departure subqueries, and left open at its end so that each can
    // add its own order. The earliest arrival and the latest departure may come from different
    // lines: lines from the 3rd to the 4th and from the 6th to the 8th give the 3rd and the 8th.
    // In state 2 with the 5th as last day, only lines departing by the 7th count, which gives the
    // 3rd and the 4th.
    const QString hallLines = QStringLiteral(" FROM ReservationConferenceLine HL") + hint
                              + QStringLiteral(" WHERE HL.ReferenceNumber = RR.ReferenceNumber"
                                               " AND COALESCE(HL.LinkLineNumber, 0) = 0"
                                               " AND COALESCE(HL.TableBooking, 0) = ")
                              + tableBooking + HallLineWindow(window);
    // HallNumber looks for hall lines in both views and does not use the shared text. It needs an
    // unlinked line on the reservation's own arrival date in a room that is not a table, and is
    // null otherwise. ReferenceLinkNumber exists only with course production and takes the lowest
    // main number if there are several.
    SelectSQL().Add(
        ClassName(), ATable ? QStringLiteral("SelectInvoiceViewTable") : QStringLiteral("SelectInvoiceViewHall"),
        QStringLiteral(" SELECT ") + HeadFolio(QStringLiteral("F.FolioNumber")) + QStringLiteral(" AS FolioNumber, ")
            + HeadFolio(QStringLiteral("F.ReservationAddressNumber")) + QStringLiteral(" AS AddressNumber, ")
            + HeadFolio(QStringLiteral("FA.AddressType")) + QStringLiteral(" AS AddressTypeNumber, ") + Names()
            + QStringLiteral(", (SELECT CR.Number FROM ReservationConferenceLine HL") + hint
            + QStringLiteral(" INNER JOIN ConferenceRooms CR ON CR.ConferenceRoomNumber = HL.ConferenceRoomNumber"
                             " AND COALESCE(CR.Istable, 0) = 0 WHERE HL.ReferenceNumber = RR.ReferenceNumber"
                             " AND HL.ArrivalDate = RR.ArrivalDate AND COALESCE(HL.LinkLineNumber, 0) = 0"
                             " AND COALESCE(HL.TableBooking, 0) = 0"
                             " ORDER BY HL.ArrivalDate, HL.ArrivalTime LIMIT 1) AS HallNumber,"
                             " (SELECT HL.ArrivalDate")
            + hallLines
            + QStringLiteral(" ORDER BY HL.ArrivalDate, HL.ArrivalTime LIMIT 1) AS HallArrivalDate,"
                             " (SELECT GetArrDepartureDate(HL.DepartureDate, HL.DepartureTime)")
            + hallLines
            + QStringLiteral(" ORDER BY HL.DepartureDate DESC, HL.DepartureTime DESC LIMIT 1) AS HallDepartureDate,"
                             " RR.ArrivalDate, RR.DepartureDate, ")
            + MemberCard()
            + QStringLiteral(", RR.Status, RR.ReferenceNumber, RR.GuestNumber, N.Text AS ReservationNote")
            + (course ? QStringLiteral(", (SELECT L.FK_ReferenceNumber FROM ReservationReservationXtab L WHERE"
                                       " L.FK_ReferenceNumberSub = RR.ReferenceNumber"
                                       " ORDER BY L.FK_ReferenceNumber LIMIT 1) AS ReferenceLinkNumber")
                      : QString())
            + QStringLiteral(", C.CustomerNumber AS HotelCustomerNumber") + Balance(ABalance)
            + QStringLiteral(" FROM Reservations RR") + hint + HotelJoins(hint) + NoteJoin());
    WhereSQL().Clear();
    // The first condition also supplies the WHERE that the following AND lines need, whichever
    // view is built.
    QStringList lines{QStringLiteral("WHERE RR.ReferenceNumber > 0"), HotelCondition(AHotelNumber)};
    // All three tests compare the guest number too, so a hall or room line of another person in
    // the reservation does not keep this person's table out of the view.
    if (ATable) {
        // A table booking of a person without a hall line or a room line.
        lines << QStringLiteral("AND EXISTS (SELECT 1 FROM ReservationConferenceLine T") + hint
                     + QStringLiteral(" WHERE T.ReferenceNumber = RR.ReferenceNumber AND T.GuestNo = RR.GuestNumber"
                                      " AND T.TableBooking = 1)")
              << QStringLiteral("AND NOT EXISTS (SELECT 1 FROM ReservationConferenceLine H") + hint
                     + QStringLiteral(" WHERE H.ReferenceNumber = RR.ReferenceNumber AND H.GuestNo = RR.GuestNumber"
                                      " AND COALESCE(H.TableBooking, 0) = 0)")
              << QStringLiteral("AND NOT EXISTS (SELECT 1 FROM ReservationRoomLineXTab X") + hint
                     + QStringLiteral(
                         " WHERE X.ReferenceNumber = RR.ReferenceNumber AND X.GuestNumber = RR.GuestNumber)");
    } else {
        // The head of a reservation with an unlinked hall line; with course
        // production a sub-reservation of another main, or one with a folio.
        lines << QStringLiteral("AND RR.GuestNumber = 0 AND COALESCE(RR.ArrivalDate, '') <> ''"
                                " AND EXISTS (SELECT 1 FROM ReservationConferenceLine H")
                     + hint
                     + QStringLiteral(" WHERE H.ReferenceNumber = RR.ReferenceNumber"
                                      " AND COALESCE(H.LinkLineNumber, 0) = 0 AND COALESCE(H.TableBooking, 0) = 0)");
        // Course production narrows the halls further. A link of a reservation to itself does not
        // count, and for the second way in a folio of any guest of the reservation is enough, not
        // only one of the head.
        if (course)
            lines << QStringLiteral("AND (EXISTS (SELECT 1 FROM ReservationReservationXtab L") + hint
                         + QStringLiteral(
                             " WHERE L.FK_ReferenceNumberSub = RR.ReferenceNumber"
                             " AND L.FK_ReferenceNumber <> RR.ReferenceNumber)"
                             " OR EXISTS (SELECT 1 FROM Folios F WHERE F.ReferenceNumber = RR.ReferenceNumber))");
    }
    lines << DepartureWindow(window) << StatusCondition(AReservationStatusSet);
    AddLines(WhereSQL(), lines);
    SetOrderBySQL(QStringLiteral("ORDER BY RR.ReferenceNumber, RR.ArrivalDate"));
    CreateSQL();
    // The hall dates above use :WindowEnd2 in states 2 and 3, so it has to be bound here.
    BindWindow(Params(), window, true);
}

} // namespace vendrix
