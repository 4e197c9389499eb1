// The invoice view's reservations through the source the program installs: which
// reservations the room, hall and table views list, the departure window by the
// hotel day, and what a row carries (first folio, the head's names, the note,
// the member card, the hall's dates and the balance recounted from the folios'
// lines).

#include "SelectionsFixture.h"
#include "receipts/InvoiceViewXX.h"

#include <gtest/gtest.h>

#include <set>

namespace vendrix {

namespace {

using TKeys = std::set<std::pair<int, int>>;

// Builds reservations row by row and compares what the installed source lists with the expected
// reference and guest pairs. The helpers write the head, the persons and the lines; Query makes
// the request and Keys reduces the rows to pairs. Later tests read single rows in full, and the
// last one goes through TInvoiceViewXX instead of the source. Which view a reservation belongs to
// depends on its name list and on the kind of its lines, so each setup chooses these with care.
class InvoiceViewSelections : public TSelectionsTest {
protected:
    // A reservation with a head and, with APersons, name-list persons; every row
    // departs on ADeparture at ATime.
    void Reservation(int AReference, int APersons, const QString& ADeparture = "20240612",
                     const QString& ATime = "11:00", int AStatus = 5)
    {
        Main(AReference);
        // Guest 0 is the head, so APersons = 1 writes two rows, and 0 writes a head without a name
        // list.
        for (int guest = 0; guest <= APersons; ++guest)
            AddRow({AReference, guest, "20240608", "", ADeparture, ATime, 0, 0, 0, AStatus});
    }
    void RoomLine(int ALine, int AReference, int AGuest)
    {
        Line({ALine, "20240608", "20240612"});
        Link(AReference, AGuest, ALine);
    }
    // Without an end the period is the start day alone. The dates may be left out for mode 1,
    // which lists departures of any day. Cancelled is not among the statuses, so a test that wants
    // it has to set it.
    static TInvoiceViewQuery Query(int AMode, const QDate& AStart = QDate(), const QDate& AEnd = QDate())
    {
        TInvoiceViewQuery query;
        query.DateMode = AMode;
        query.StartDate = QDateTime(AStart, QTime(0, 0));
        query.EndDate = QDateTime(AEnd.isValid() ? AEnd : AStart, QTime(0, 0));
        query.Statuses = TReservationStatusSet{rsConfirmed, rsInhouse, rsOutOfHouse};
        return query;
    }
    // A set drops order and repeats: the comparison shows which persons are listed, not how often.
    static TKeys Keys(const QList<TInvoiceViewRow>& ARows)
    {
        TKeys keys;
        for (const TInvoiceViewRow& row : ARows)
            keys.insert({row.ReferenceNumber, row.GuestNumber});
        return keys;
    }
    // Asks for the source anew at each call, so the tests use whatever the program has installed.
    static std::shared_ptr<IInvoiceViewReservations> Source() { return TInvoiceViewReservations::Get(); }
};

TEST_F(InvoiceViewSelections, EachViewListsItsKindOfReservation)
{
    // 10 a head with its name list and a room line; 11 a head alone; 20 a hall
    // booking with a name list; 21 a hall line linked to another line only; 30
    // tables alone; 31 a room reservation whose person 1 also has a room line and
    // a table, person 2 a table only; 40 a cancelled room reservation.
    Reservation(10, 1);
    RoomLine(1, 10, 0);
    Reservation(11, 0);
    RoomLine(2, 11, 0);
    Reservation(20, 1);
    HallLine(1, 20, 0, 0);
    Reservation(21, 1);
    HallLine(2, 21, 0, 0);
    // A hall line linked to another line does not count as a booking of its own, which keeps 21
    // out of the hall view although it has a name list.
    Set("UPDATE ReservationConferenceLine SET LinkLineNumber = 1 WHERE ReservationConfLineNumber = 2");
    Reservation(30, 0);
    HallLine(3, 30, 0, 1);
    Reservation(31, 2);
    RoomLine(3, 31, 0);
    RoomLine(4, 31, 1);
    HallLine(4, 31, 1, 1);
    HallLine(5, 31, 2, 1);
    Reservation(40, 1, "20240612", "11:00", 7);
    RoomLine(5, 40, 0);

    const TInvoiceViewQuery all = Query(1);
    // 11 has a room line but no name list and is not listed here; 40 fails on its status.
    EXPECT_EQ(Keys(Source()->Main(all)), (TKeys{{10, 0}, {31, 0}}));
    EXPECT_EQ(Keys(Source()->HallAndTable(all, false)), (TKeys{{20, 0}}));
    // Person 1 of 31 has a table too, but the room line keeps that person out of this view; person
    // 2, with a table alone, is listed.
    EXPECT_EQ(Keys(Source()->HallAndTable(all, true)), (TKeys{{30, 0}, {31, 2}}));

    TInvoiceViewQuery none = all;
    // An empty set of statuses selects nothing; it does not mean that all are wanted.
    none.Statuses = {};
    EXPECT_TRUE(Source()->Main(none).isEmpty());
    EXPECT_TRUE(Source()->HallAndTable(none, false).isEmpty());
    // The counterpart to the first query: 40 is listed as soon as its status is asked for, so
    // nothing else kept it out.
    TInvoiceViewQuery cancelled = all;
    cancelled.Statuses = TReservationStatusSet{rsCancelled};
    EXPECT_EQ(Keys(Source()->Main(cancelled)), (TKeys{{40, 0}}));
}

TEST_F(InvoiceViewSelections, DeparturesCountByTheHotelDay)
{
    // From here a departure before 06:00 belongs to the hotel day before it.
    ASSERT_TRUE(THotelSetupTX::SetSetting(hsArr24HoursStarts, QStringLiteral("06:00"), 0));
    const QDate s(2024, 6, 10);
    struct TDeparture {
        int Reference;
        const char* Date;
        const char* Time;
    };
    const TDeparture departures[] = {
        {1, "20240609", "10:00"}, {2, "20240610", "05:00"},  {3, "20240610", "10:00"}, {4, "20240611", "05:30"},
        {5, "20240611", "06:00"}, {6, "20240611", "07:00"},  {7, "20240612", "05:30"}, {8, "20240612", "10:00"},
        {9, "20240613", "05:30"}, {10, "20240613", "07:00"},
    };
    // These reservations have a name list but no lines at all, and the room view still lists them.
    for (const TDeparture& d : departures)
        Reservation(d.Reference, 1, QString::fromLatin1(d.Date), QString::fromLatin1(d.Time));
    struct Case {
        const char* Name;
        TInvoiceViewQuery Query;
        std::set<int> Listed;
    };
    // For the 10th the window runs from the 10th at 06:00 to the 11th at 06:00, with that last
    // minute included: 5 at 06:00 is in, 6 at 07:00 is out, and 2 at 05:00 on the 10th counts for
    // the 9th. The period up to the 12th ends on the 13th at 06:00, so 9 is in and 10 is out. The
    // open-ended query drops the lower bound alone.
    const Case cases[] = {
        {"one day: on it after the change, the next day up to it", Query(2, s), {3, 4, 5}},
        {"a period: its days after the change, the day after each up to it",
         Query(2, s, s.addDays(2)),
         {3, 4, 5, 6, 7, 8, 9}},
        {"until the day", Query(3, s), {1, 2, 3, 4, 5}},
        {"all", Query(1), {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
    };
    for (const Case& c : cases) {
        std::set<int> listed;
        for (const TInvoiceViewRow& row : Source()->Main(c.Query))
            listed.insert(row.ReferenceNumber);
        EXPECT_EQ(listed, c.Listed) << c.Name;
    }
}

TEST_F(InvoiceViewSelections, ARowCarriesFolioNamesNoteCardAndBalance)
{
    Reservation(10, 1);
    RoomLine(1, 10, 0);
    // Goes to the head alone. Both values are set so that the setting changed at the end of the
    // test has something to switch between.
    Set("UPDATE Reservations SET AltResNo = 'ALT-10', CREDITCARDNUMBER = '4111111111111111' WHERE GuestNumber = 0");
    Address({1, 10, 0, 1, 1, "Anna", "Berg"});
    Address({2, 10, 0, 2, 2, "", "Firm"});
    Address({3, 10, 0, 3, 3, "", "Agency"});
    Address({4, 10, 1, 1, 1, "Per", "Son"});
    // The head's folios 7 (to the company) and 5 (to the guest), the person's 9.
    Folio(7, 10, 0, 2);
    Folio(5, 10, 0, 1);
    Folio(9, 10, 1, 4);
    const std::pair<int, const char*> sales[] = {{5, "100.25"}, {7, "40"}, {9, "12.5"}};
    const std::pair<int, const char*> payments[] = {{5, "30"}, {9, "2.5"}};
    // Sales are 100.25 + 40 + 12.5 = 152.75 and payments 30 + 2.5 = 32.5, which leaves 120.25. The
    // person's folio 9 is part of it, so the head's row has to carry the balance of the whole
    // reservation.
    double owed = 0; // what the reservation's folios still owe
    for (const auto& [folio, amount] : sales) {
        Posting(folio, true, QString::fromLatin1(amount));
        owed += QString::fromLatin1(amount).toDouble();
    }
    for (const auto& [folio, amount] : payments) {
        Posting(folio, false, QString::fromLatin1(amount));
        owed -= QString::fromLatin1(amount).toDouble();
    }
    // The note is 600 characters long and the row is expected to carry the first 500. The second
    // page, written below, must not appear.
    db.Exec("INSERT INTO ReservationNotes (ReferenceNumber, GuestNumber, NotePage, Text, FK_HotelCustomerNumber)"
            " VALUES (10, 0, 1, :t, 101)",
            P({{"t", QString(600, QLatin1Char('n'))}}));
    db.Exec("INSERT INTO ReservationNotes (ReferenceNumber, GuestNumber, NotePage, Text, FK_HotelCustomerNumber)"
            " VALUES (10, 0, 2, 'later', 101)");

    TInvoiceViewQuery query = Query(1);
    // The balance is worked out on request only; the second query switches this off and expects 0.
    query.Balance = true;
    QList<TInvoiceViewRow> rows = Source()->Main(query);
    ASSERT_EQ(rows.size(), 1);
    TInvoiceViewRow row = rows.first();
    EXPECT_EQ(row.LineType, TInvoiceViewLine::Room);
    EXPECT_EQ(row.FolioNumber, 5);
    EXPECT_EQ(row.AddressNumber, 1);
    EXPECT_EQ(row.FirstName, QStringLiteral("Anna"));
    EXPECT_EQ(row.LastName, QStringLiteral("Berg"));
    EXPECT_EQ(row.CompanyName, QStringLiteral("Firm"));
    EXPECT_EQ(row.AgencyName, QStringLiteral("Agency"));
    EXPECT_EQ(row.Note, QString(500, QLatin1Char('n')));
    EXPECT_EQ(row.ArrivalDate, QDate(2024, 6, 8));
    EXPECT_EQ(row.DepartureDate, QDate(2024, 6, 12));
    EXPECT_EQ(row.HotelCustomerNumber, 101);
    // Sixteen digits come back as twelve stars and the last four digits.
    EXPECT_EQ(row.MemberCardNumber, QStringLiteral("************1111"));
    EXPECT_DOUBLE_EQ(row.Balance.ToDouble(), owed);

    // With this setting the member card is read from AltResNo, and that value is shown in full.
    ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsMapMemberCardToAltResNo, true, 0));
    query.Balance = false;
    rows = Source()->Main(query);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.first().MemberCardNumber, QStringLiteral("ALT-10"));
    EXPECT_EQ(rows.first().Balance.ToDouble(), 0.0);
}

TEST_F(InvoiceViewSelections, AHallRowShowsItsHallAndTheHotelDayOfItsLastLine)
{
    ASSERT_TRUE(THotelSetupTX::SetSetting(hsArr24HoursStarts, QStringLiteral("06:00"), 0));
    Reservation(20, 1, "20240610", "10:00");
    // The key 3 and the Number 33 differ, so the check on HallNumber shows that the row carries
    // the hall's Number and not its key.
    db.Exec("INSERT INTO ConferenceRooms (ConferenceRoomNumber, Name, Number, HotelNumber, Istable)"
            " VALUES (3, 'Hall', 33, 1, 0)");
    struct TLine {
        int Line;
        const char* Arrival;
        const char* ArrivalTime;
        const char* Departure;
        const char* DepartureTime;
    };
    // The last line ends after midnight: its hotel day is the 9th.
    const TLine lines[] = {{1, "20240608", "09:00", "20240608", "17:00"},
                           {2, "20240609", "09:00", "20240610", "02:00"}};
    for (const TLine& l : lines) {
        HallLine(l.Line, 20, 0, 0);
        // HallLine takes no dates or hall, so these are set afterwards.
        db.Exec(
            "UPDATE ReservationConferenceLine SET ConferenceRoomNumber = 3, ArrivalDate = :a, ArrivalTime = :at,"
            " DepartureDate = :d, DepartureTime = :dt WHERE ReservationConfLineNumber = :l",
            P({{"a", l.Arrival}, {"at", l.ArrivalTime}, {"d", l.Departure}, {"dt", l.DepartureTime}, {"l", l.Line}}));
    }
    const QList<TInvoiceViewRow> rows = Source()->HallAndTable(Query(3, QDate(2024, 6, 10)), false);
    // Two hall lines of one booking still make a single row.
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.first().LineType, TInvoiceViewLine::Hall);
    EXPECT_EQ(rows.first().HallNumber, 33);
    EXPECT_EQ(rows.first().HallArrivalDate, QDate(2024, 6, 8));
    EXPECT_EQ(rows.first().HallDepartureDate, QDate(2024, 6, 9));
}

TEST_F(InvoiceViewSelections, TheTillsListShowsTheReservationsOfEachView)
{
    Reservation(10, 1);
    RoomLine(1, 10, 0);
    Reservation(20, 1);
    HallLine(1, 20, 0, 0);
    Reservation(30, 0);
    HallLine(2, 30, 0, 1);
    TInvoiceViewXX view;
    // The helper's reservations are in house, and the view takes its statuses as text; "I" has to
    // cover them or nothing would be shown.
    view.StatusText = QStringLiteral("I");
    view.DateMode = TInvoiceViewXX::dmAll;
    std::set<std::pair<QString, int>> shown;
    // The hall and table lists are loaded one after the other and their rows collected in one set.
    // The test therefore shows that each kind appears with its letter, but not in which of the two
    // passes.
    for (const bool tables : {false, true}) {
        view.Tables = tables;
        ASSERT_TRUE(view.LoadData());
        for (view.Rows().First(); !view.Rows().Eof(); view.Rows().Next())
            shown.insert({view.Rows().FieldByName(QStringLiteral("LineTypeText")).toString(),
                          view.Rows().FieldByName(QStringLiteral("ReferenceNumber")).toInt()});
    }
    const std::set<std::pair<QString, int>> expected{
        {QStringLiteral("M"), 10}, {QStringLiteral("H"), 20}, {QStringLiteral("T"), 30}};
    EXPECT_EQ(shown, expected);
}

} // namespace

} // namespace vendrix
