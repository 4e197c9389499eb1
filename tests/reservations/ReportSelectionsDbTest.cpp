// The reservation lists of batch jobs and the report selections on a database
// (system date 2024-06-10): departures, the rows of a hotel, heads left behind at
// check-in, missing name lists, leads, turned-away business, advance deposits,
// provisions, the course certificate and the room lines' cleaning and week-plan
// reports.

#include "SelectionsFixture.h"
#include "reservations/ReservationFX.h"
#include "reservations/procedures/ReportFunctions.h"
#include "reservations/roomlines/ReservationRoomLineFX.h"
#include "schema/defs/ArrangementLinesDef.h"
#include "schema/defs/ArrangementReservationsXtabDef.h"
#include "schema/defs/CancellationCodesDef.h"
#include "schema/defs/CountriesDef.h"
#include "schema/defs/DepartmentsDef.h"
#include "schema/defs/ExternalReferenceDef.h"
#include "schema/defs/PersonelDef.h"
#include "schema/defs/ProjectCodesDef.h"
#include "schema/defs/ReservationExternalRefXtabDef.h"
#include "schema/defs/ReservationsExtDef.h"
#include "schema/procedures/ReservationExternalReference.h"
#include "data/sets/StoredProc.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace vendrix {

namespace {

using TKeys = std::set<std::pair<int, int>>;

// Seeds whole stays with a few helpers and compares the keys or the numbers each selection lists.
// The seeded rows differ from each other in one respect at a time, such as the status, a date, the
// hotel or the number of rooms, so that a missing or extra number points to the condition that
// went wrong.
class ReportSelections : public TSelectionsTest {
protected:
    static void SetUpTestSuite()
    {
        TSqlFunctionRegistry::Register(GetReservationExternalReferenceFunction());
        TSelectionsTest::SetUpTestSuite();
    }
    void SetUp() override
    {
        TSelectionsTest::SetUp();
        const TOrvantaDef& c = OrvantaDef();
        for (const TTableDef* def : std::initializer_list<const TTableDef*>{
                 &c.ExternalReference(), &c.ReservationExternalRefXtab(), &c.ReservationsExt(), &c.Countries(),
                 &c.Personel(), &c.ProjectCodes(), &c.CancellationCodes(), &c.ArrangementLines(),
                 &c.ArrangementReservationsXtab(), &c.Departments()})
            db.CreateTable(*def);
        // On PostgreSQL the functions used inside the selections must exist in the database before
        // a query names them.
        if (TTestDatabase::UsePostgres()) {
            db.Exec(GetReservationExternalReferenceFunction().PostgreSQLCreate);
            db.Exec(GetFolioBalanceByReferenceFunction().PostgreSQLCreate);
        }
        db.Exec("INSERT INTO RoomTypes (RoomTypeNumber, HotelNumber, Type, Text) VALUES (1, 1, 'DBL', 'Double')");
        db.Exec("INSERT INTO RoomTypes (RoomTypeNumber, HotelNumber, Type, Text) VALUES (2, 2, 'SGL', 'Single')");
        // Both rooms are of type 1 in hotel 1. Room 11 has customer 500 as its owner and room 12
        // has none, which is what separates owner stays from the others in the leads and turn-away
        // selections.
        db.Exec("INSERT INTO Rooms (RoomNumber, Number, HotelNumber, RoomTypeNumber, CustomerNumber)"
                " VALUES (11, 101, 1, 1, 500)");
        db.Exec("INSERT INTO Rooms (RoomNumber, Number, HotelNumber, RoomTypeNumber, CustomerNumber)"
                " VALUES (12, 102, 1, 1, NULL)");
    }

    // A reservation head (hotel 1 unless told) on its own room line (the
    // reference's number) of booked type 1, with a guest address (number
    // reference * 10) linked to ALink.
    struct TStay {
        int Reference;
        QString Arrival = QStringLiteral("20240612");
        QString Departure = QStringLiteral("20240615");
        int Status = 0;
        int Room = 11;
        int Rooms = 1;
        int Link = 0;
        int Hotel = 1;
    };
    void Stay(const TStay& AStay)
    {
        Main(AStay.Reference, 0, AStay.Hotel);
        AddRow({AStay.Reference, 0, AStay.Arrival, "", AStay.Departure, "", 0, 0, 0, AStay.Status});
        Line({AStay.Reference, AStay.Arrival, AStay.Departure, AStay.Room, AStay.Rooms});
        // The line helper takes no booked type and no adults, so both are filled in here;
        // selections that filter by type or count persons depend on them.
        Set(QStringLiteral("UPDATE ReservationRoomline SET BookedTypeNumber = 1, Adults = 2 WHERE LINENUMBER = %1")
                .arg(AStay.Reference));
        Link(AStay.Reference, 0, AStay.Reference);
        Address({AStay.Reference * 10, AStay.Reference, 0, 1, 1, "Anna", QStringLiteral("Guest%1").arg(AStay.Reference),
                 "", "", AStay.Link});
    }
    // A name-list person of the reservation on the head's line.
    void Person(int AReference, int AGuest, const QString& AArrival, const QString& ADeparture, int AStatus)
    {
        // Adds no room line and no address: the person is linked to the line that carries the
        // reference's number and so shares it with whoever is already there.
        AddRow({AReference, AGuest, AArrival, "", ADeparture, "", 0, 0, 0, AStatus});
        Link(AReference, AGuest, AReference);
    }

    // Opens the query, collects one column and closes it again, so parameters must be set before
    // the call. The values go into a set: a reservation listed once per guest or per line appears
    // a single time, and the order of the rows is not compared.
    template <class TQuery>
    static std::set<int> Ints(TQuery& AQuery, const QString& AColumn)
    {
        AQuery.Open();
        std::set<int> out;
        for (AQuery.First(); !AQuery.Eof(); AQuery.Next())
            out.insert(AQuery.FieldByName(AColumn).toInt());
        AQuery.Close();
        return out;
    }
};

TEST_F(ReportSelections, BatchListsCountBothEndDaysAndFindHeadsLeftBehind)
{
    // The departures are the 11th, 12th, 15th and 16th. Asked for the 12th to the 16th, the list
    // must drop only reservation 1; 2 and 4 lie exactly on the two limits.
    Stay({1, "20240608", "20240611"});
    Stay({2, "20240608", "20240612"});
    Stay({3, "20240608", "20240615"});
    Stay({4, "20240608", "20240616", 0, 11, 1, 0, 2});
    {
        TReservationFX q;
        q.SelectByDepartureDate(QDate(2024, 6, 12), QDate(2024, 6, 16));
        EXPECT_EQ(Keys(q), (TKeys{{2, 0}, {3, 0}, {4, 0}})) << "both end days count";
        TReservationFX hotel;
        hotel.SelectByHotel(2);
        EXPECT_EQ(Keys(hotel), (TKeys{{4, 0}}));
    }
    // 1's person is in house, 2's has left, 3's not arrived; 4's head is in house.
    Person(1, 1, "20240608", "20240611", 5);
    // Status 6, a person who has already left, also shows that the reservation has been checked
    // in, so its head counts as left behind just like that of reservation 1.
    Person(2, 1, "20240608", "20240612", 6);
    Person(3, 1, "20240608", "20240615", 0);
    Person(4, 1, "20240608", "20240616", 5);
    // With the head in house itself there is nothing left behind, although its person is in house
    // too. Reservation 3 is out for the opposite reason: nobody of it has arrived.
    Set("UPDATE Reservations SET Status = 5 WHERE ReferenceNumber = 4 AND GuestNumber = 0");
    TReservationFX all;
    all.SelectMissingMainResCheckin(0);
    EXPECT_EQ(Ints(all, QStringLiteral("ReferenceNumber")), (std::set<int>{1, 2})) << "0: every such head";
    TReservationFX one;
    // A reference other than 0 narrows the same list to that reservation.
    one.SelectMissingMainResCheckin(2);
    EXPECT_EQ(Ints(one, QStringLiteral("ReferenceNumber")), (std::set<int>{2}));
}

TEST_F(ReportSelections, BatchListsFindMissingNameListsByArrivalOrCreationDay)
{
    // Heads still holding their lines: 1 arrives on the 12th, 2 on the 20th, 3
    // has its name list made (its line passed to a person), 4 is in house.
    Stay({1, "20240612", "20240615"});
    Stay({2, "20240620", "20240622"});
    Stay({3, "20240612", "20240615"});
    Set("UPDATE ReservationRoomLineXTab SET GuestNumber = 1 WHERE ReferenceNumber = 3");
    Stay({4, "20240612", "20240615", 5});
    // Reservation 2 is created at 23:00 and the others at 8:00, so the creation day must be
    // matched as a whole day and not by the time.
    for (int reference = 1; reference <= 4; ++reference)
        CreatedAt(reference, QDateTime(QDate(2024, 6, 9), QTime(reference == 2 ? 23 : 8, 0)));
    TReservationFX arrival;
    // Of the three arrivals on the 12th, 3 has its name list and 4 is in house, which leaves
    // reservation 1.
    arrival.SelectMissingNameListArrival(QDate(2024, 6, 12), 101);
    EXPECT_EQ(Keys(arrival), (TKeys{{1, 0}}));
    TReservationFX otherHotel;
    otherHotel.SelectMissingNameListArrival(QDate(2024, 6, 12), 102);
    EXPECT_EQ(Keys(otherHotel), TKeys{});
    // Reservation 1 arrives three days after its creation and reservation 2 eleven days after.
    // With 0 both are listed, 5 drops the first, and 11 drops the second as well.
    const struct {
        int Days;
        TKeys Listed;
    } cases[] = {{0, {{1, 0}, {2, 0}}}, {5, {{2, 0}}}, {11, {}}};
    for (const auto& c : cases) {
        TReservationFX created;
        created.SelectMissingNameListCreate(QDate(2024, 6, 9), 101, c.Days);
        EXPECT_EQ(Keys(created), c.Listed) << c.Days << " days before arrival";
    }
    TReservationFX otherDay;
    // All four were created on the 9th, so the day before has none.
    otherDay.SelectMissingNameListCreate(QDate(2024, 6, 8), 101, 0);
    EXPECT_EQ(Keys(otherDay), TKeys{});
}

// The period is 10 to 20 June. Cancelled and no-show stays remain in the list because they were
// leads as well; a departed guest, a line with no rooms and a stay that ended before the period do
// not.
TEST_F(ReportSelections, LeadsKeepCancelledAndNoShowsButNotDepartedOrRoomlessLines)
{
    Stay({1});
    Stay({2, "20240612", "20240615", 7});
    Stay({3, "20240612", "20240615", 8});
    Stay({4, "20240612", "20240615", 6});
    // The line books 0 rooms, the only thing that sets this stay apart from reservation 1.
    Stay({5, "20240612", "20240615", 0, 11, 0});
    Stay({6, "20240601", "20240605"});
    Stay({7, "20240612", "20240615", 0, 11, 1, 500}); // the room's owner
    // Belongs to hotel 2 while its room and its booked type are hotel 1's. It is missing from the
    // hotel 1 case, so the filter goes by the reservation's hotel and not by the room's.
    Stay({8, "20240612", "20240615", 0, 12, 1, 0, 2});
    // An empty room type list sets no limit, while a type that nobody booked leaves nothing.
    // Leaving owner stays out must not also drop guests whose address has no customer link, as is
    // the case for 1, 2, 3 and 8.
    const struct {
        const char* Name;
        int Hotel;
        TReportOwnerReservation Owner;
        const char* RoomTypes;
        std::set<int> Listed;
    } cases[] = {
        {"every hotel", -1, rorIncluded, "", {1, 2, 3, 7, 8}},
        {"hotel 1", 1, rorIncluded, "", {1, 2, 3, 7}},
        {"owner stays only", -1, rorOnly, "", {7}},
        {"owner stays left out, no link kept", -1, rorExcluded, "", {1, 2, 3, 8}},
        {"allocated room types", -1, rorIncluded, "1", {1, 2, 3, 7, 8}},
        {"another room type", -1, rorIncluded, "2", {}},
    };
    for (const auto& c : cases) {
        TReservationFX q;
        q.SelectForLeads(QDate(2024, 6, 10), QDate(2024, 6, 20), c.Hotel, c.Owner, QString::fromLatin1(c.RoomTypes));
        EXPECT_EQ(Ints(q, QStringLiteral("ReferenceNumber")), c.Listed) << c.Name;
    }
}

// The limits are not alike at the two ends: a stay leaving on the first day, the 12th, is out,
// while one arriving on the last day, the 15th, is in. Reservation 1 counts 2 because its single
// line books two rooms.
TEST_F(ReportSelections, ArrangementReportCountsRoomsPerTypeOfTheStaysTouchingThePeriod)
{
    Stay({1, "20240612", "20240615", 0, 11, 2});
    Stay({2, "20240605", "20240612"}); // leaves on the first day
    Stay({3, "20240615", "20240616"});
    Stay({4, "20240616", "20240618"});
    TReservationFX q;
    q.SelectForArrangementReport(QStringLiteral("20240612"), QStringLiteral("20240615"));
    q.Open();
    std::map<int, int> rooms;
    for (q.First(); !q.Eof(); q.Next()) {
        EXPECT_EQ(q.FieldByName(QStringLiteral("Type")).toString(), QStringLiteral("DBL"));
        // Added up over the rows instead of overwritten, so a line returned more than once would
        // show as too many rooms.
        rooms[q.FieldByName(QStringLiteral("ReferenceNumber")).toInt()] +=
            q.FieldByName(QStringLiteral("NumberOfRooms")).toInt();
    }
    EXPECT_EQ(rooms, (std::map<int, int>{{1, 2}, {3, 1}}));
    TReservationFX bad;
    // The dates are passed as text and must have the eight-digit form. Anything else is refused by
    // the select call itself, before the query is opened.
    EXPECT_THROW(bad.SelectForArrangementReport(QStringLiteral("2024061' OR 1=1"), QStringLiteral("20240615")),
                 std::exception);
}

// A room line's rooms count once in the room sums, whoever of the reservation is
// linked to it: the arrangement report's rooms per reservation, the turned-away
// head's rooms and the week plan's lines, recounted from the seeded lines.
TEST_F(ReportSelections, EachRoomLineCountsOnceWhoeverIsLinkedToIt)
{
    const QString arrival = QStringLiteral("20240612");
    const QString departure = QStringLiteral("20240615");
    // 1: the head alone on its line.
    Stay({1});
    // 2: the head and two persons on a 1-room line.
    Stay({2});
    Person(2, 1, arrival, departure, 0);
    Person(2, 2, arrival, departure, 0);
    // 3: a 2-room line with the head and one person.
    Stay({3, arrival, departure, 0, 11, 2});
    Person(3, 1, arrival, departure, 0);
    // 4: two persons sharing a line, the head not linked to it.
    Main(4);
    AddRow({4, 0, arrival, "", departure, "", 0, 0, 0, 0});
    Line({4, arrival, departure, 12, 1});
    Set("UPDATE ReservationRoomline SET BookedTypeNumber = 1, Adults = 2 WHERE LINENUMBER = 4");
    Person(4, 1, arrival, departure, 0);
    Person(4, 2, arrival, departure, 0);
    // 5: two lines of one reservation, the second a person's of its own.
    Stay({5});
    // The person has a row and then a line of its own, number 55, so this reservation really has
    // two rooms on two lines.
    AddRow({5, 1, arrival, "", departure, "", 0, 0, 0, 0});
    Line({55, arrival, departure, 12, 1});
    Set("UPDATE ReservationRoomline SET BookedTypeNumber = 1, Adults = 1 WHERE LINENUMBER = 55");
    Link(5, 1, 55);
    // The rooms each reservation books, taken from the lines seeded above whoever is linked to
    // them: 2 for reservation 3 with its one two-room line, and 2 for reservation 5 with its two
    // one-room lines.
    const std::map<int, int> recount{{1, 1}, {2, 1}, {3, 2}, {4, 1}, {5, 2}};
    // Differs from the rooms only for reservation 3, whose two rooms are a single line in the week
    // plan.
    const std::map<int, int> lines{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 2}};

    TReservationFX arrangements;
    arrangements.SelectForArrangementReport(arrival, departure);
    arrangements.Open();
    std::map<int, int> rooms;
    // The sum runs over all rows of a reservation, so it fits both one row per line and one row
    // per reservation.
    for (arrangements.First(); !arrangements.Eof(); arrangements.Next())
        rooms[arrangements.FieldByName(QStringLiteral("ReferenceNumber")).toInt()] +=
            arrangements.FieldByName(QStringLiteral("NumberOfRooms")).toInt();
    EXPECT_EQ(rooms, recount) << "the arrangement report's rooms";

    // Every head turned away on the 13th: its rooms are its lines' rooms.
    Set("UPDATE Reservations SET TurnawayNumber = 4 WHERE GuestNumber = 0");
    Set("INSERT INTO CancellationCodes (Number, Text, CancellationCodeType) VALUES (4, 'Full', 1)");
    for (const auto& [reference, count] : recount) {
        // The turn-away day is taken from a follow-up entry, not from the reservation. Each head
        // therefore gets one, numbered 90 plus its reference, and the link row after it ties the
        // two together.
        db.Exec(
            "INSERT INTO FollowUp (FollowUpNumber, Date, CreatedDate, CreatedBy, Type, SubType)"
            " VALUES (:f, :d, :d, 9, 5, 3)",
            P({{"f", 90 + reference}, {"d", db.Dialect().DateTimeParam(QDateTime(QDate(2024, 6, 13), QTime(10, 0)))}}));
        db.Exec("INSERT INTO ReservationFollowUpXTab (FollowUpNumber, ReferenceNumber, GuestNumber) VALUES (:f, :r, 0)",
                P({{"f", 90 + reference}, {"r", reference}}));
    }
    TReservationFX turned;
    turned.SelectForTurnAwayReport(QString(), QStringLiteral("0"), QDate(2024, 6, 10), QDate(2024, 6, 14), rorIncluded,
                                   QStringLiteral("4"));
    turned.Open();
    std::map<int, int> headRooms;
    // The persons' rows are skipped, since only the head's figure is meant to be the rooms of the
    // whole line or lines.
    for (turned.First(); !turned.Eof(); turned.Next())
        if (turned.FieldByName(QStringLiteral("GuestNumber")).toInt() == 0)
            headRooms[turned.FieldByName(QStringLiteral("ReferenceNumber")).toInt()] =
                turned.FieldByName(QStringLiteral("NumberOfRooms")).toInt();
    // The head of 4 is on no line, so only its persons' rows are listed.
    std::map<int, int> heads = recount;
    heads.erase(4);
    EXPECT_EQ(headRooms, heads) << "the turned-away heads' rooms";

    for (const auto& [reference, count] : lines) {
        TReservationRoomLineFX plan;
        plan.SelectForWeekPlanReport(QStringLiteral("0"));
        // The selection leaves Ref and Date open as parameters, so both must be set between the
        // select call and Open. The same goes for the other room line reports below.
        plan.Params().Set(QStringLiteral("Ref"), reference);
        plan.Params().Set(QStringLiteral("Date"), QStringLiteral("20240613"));
        plan.Open();
        // Counts rows and not distinct lines, so a line repeated for each linked guest would fail
        // here.
        EXPECT_EQ(plan.RecordCount(), count) << "the week plan of " << reference << " lists each line once";
    }
}

// TotalAmount is put together from three sources: the price of the stay on the room line, the hall
// lines, and the pieces times the price of those arrangement lines whose department is charged
// automatically. Each seeded amount differs from the others, so a source that is missing or
// counted twice changes the sum in its own way.
TEST_F(ReportSelections, TurnAwayCountsStayHallsAndAutoChargedArrangements)
{
    Stay({1});
    Stay({2});
    // A head's stay price is its room line's.
    Set("UPDATE Reservations SET TurnawayNumber = 4, TotalPrice = 1 WHERE GuestNumber = 0");
    // The line gets 500 where the head's row was given 1. Taking the price from the head would end
    // in 301 instead of 800.
    Set("UPDATE ReservationRoomline SET TotalPrice = 500");
    Set("INSERT INTO CancellationCodes (Number, Text, CancellationCodeType) VALUES (4, 'Full', 1)");
    HallLine(71, 1, 0, 0, 120);
    HallLine(72, 1, 0, 0, 80);
    // The two departments differ in Autocharge, and that alone decides which of the two
    // arrangement lines below is part of the amount.
    Set("INSERT INTO Departments (PK_Department, DepartmentNumber, Name, Autocharge) VALUES (1, 1, 'Bar', 1)");
    Set("INSERT INTO Departments (PK_Department, DepartmentNumber, Name, Autocharge) VALUES (2, 2, 'Shop', 0)");
    // Price is per piece, so this line adds 2 × 50 = 100. The next one, 3 × 70 = 210, belongs to
    // the department without automatic charging and must not be added.
    Set("INSERT INTO ArrangementLines (ArrangementLineNumber, Pieces, Price, FK_ExDepartment) VALUES (81, 2, 50, 1)");
    Set("INSERT INTO ArrangementLines (ArrangementLineNumber, Pieces, Price, FK_ExDepartment) VALUES (82, 3, 70, 2)");
    for (int line : {81, 82})
        Set(QStringLiteral(
                "INSERT INTO ArrangementReservationsXtab (ArrangementLineNumber, ReferenceNumber, GuestNumber,"
                " PlusProductLineNumber) VALUES (%1, 1, 0, 0)")
                .arg(line));
    // The user who wrote the follow-ups below; the report turns the number 9 in CreatedBy into the
    // code ANN.
    Set("INSERT INTO Personel (UserIDNumber, UserIDCode, FirstName, LastName, PasswordHash) VALUES (9, 'ANN', 'Ann', "
        "'Holm', 'x')");
    // 1 turned away on the 9th, 2 on the 1st (outside the period).
    const auto turnAway = [&](int AFollowUp, int AReference, const QDate& AOn) {
        // The time goes through the dialect's own conversion, so that both engines store it in the
        // form their queries compare with.
        db.Exec("INSERT INTO FollowUp (FollowUpNumber, Date, CreatedDate, CreatedBy, Type, SubType)"
                " VALUES (:f, :d, :d, 9, 5, 3)",
                P({{"f", AFollowUp}, {"d", db.Dialect().DateTimeParam(QDateTime(AOn, QTime(10, 0)))}}));
        db.Exec("INSERT INTO ReservationFollowUpXTab (FollowUpNumber, ReferenceNumber, GuestNumber) VALUES (:f, :r, 0)",
                P({{"f", AFollowUp}, {"r", AReference}}));
    };
    turnAway(91, 1, QDate(2024, 6, 9));
    // The first of June lies before the period that starts on the 5th. The stay dates of both
    // reservations are equal, so only this day can keep reservation 2 out.
    turnAway(92, 2, QDate(2024, 6, 1));
    TReservationFX q;
    q.SelectForTurnAwayReport(QString(), QStringLiteral("0"), QDate(2024, 6, 5), QDate(2024, 6, 10), rorIncluded,
                              QStringLiteral("4"));
    q.Open();
    ASSERT_FALSE(q.Eof());
    // Recounted: stay 500 + halls 120 + 80 + 2 x 50 auto-charged; 3 x 70 is not.
    EXPECT_DOUBLE_EQ(q.FieldByName(QStringLiteral("TotalAmount")).toDouble(), 500.0 + 120 + 80 + 2 * 50);
    EXPECT_EQ(q.FieldByName(QStringLiteral("ReferenceNumber")).toInt(), 1);
    EXPECT_EQ(q.FieldByName(QStringLiteral("Cancelleddate")).toString(), QStringLiteral("20240609"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("UserIDCode")).toString(), QStringLiteral("ANN"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("Reason")).toString(), QStringLiteral("Full"));
    // The two persons are the adults that Stay writes on the room line.
    EXPECT_EQ(q.FieldByName(QStringLiteral("Pax")).toInt(), 2);
    q.Next();
    EXPECT_TRUE(q.Eof()) << "2 was turned away outside the period";
    q.Close();
    // The two lists treat an empty text differently: without a type nothing is listed, without a
    // reason the reasons are not limited. Reason 5 gives no row, since the reservations carry
    // reason 4.
    const struct {
        const char* Types;
        const char* Reasons;
        size_t Rows;
    } cases[] = {{"", "", 0}, {"1", "", 0}, {"0", "5", 0}, {"0", "", 1}};
    for (const auto& c : cases) {
        TReservationFX lists;
        lists.SelectForTurnAwayReport(QString(), QString::fromLatin1(c.Types), QDate(2024, 6, 5), QDate(2024, 6, 10),
                                      rorIncluded, QString::fromLatin1(c.Reasons));
        EXPECT_EQ(Keys(lists).size(), c.Rows) << "types '" << c.Types << "' reasons '" << c.Reasons << "'";
    }
}

TEST_F(ReportSelections, AdvanceDepositsByTheBookedTypesHotelElseTheReservations)
{
    // Its booked type 1 belongs to hotel 1, and this decides the hotel it is listed under.
    Stay({1});
    Stay({2, "20240612", "20240615", 1, 11, 1, 0, 2});
    // Without a booked type the hotel can come only from the reservation itself, which is 2. The
    // room is of hotel 1, so the room does not decide it.
    Set("UPDATE ReservationRoomline SET BookedTypeNumber = 0 WHERE LINENUMBER = 2");
    Stay({3, "20240620", "20240622"});
    Folio(31, 1, 0, 10);
    // A prepayment of 300 by ware 7 and a sale of 40 by ware 8 on 1's folio.
    Posting(31, false, QStringLiteral("300.00"));
    // Runs while the prepayment is the only posting, so no condition is needed. The sale is posted
    // afterwards and picked out as the one that is not ware 7; in another order both would get the
    // same ware.
    Set("UPDATE Transactions SET WareNumber = 7");
    Posting(31, true, QStringLiteral("40.00"));
    Set("UPDATE Transactions SET WareNumber = 8 WHERE WareNumber <> 7");
    // No hotel means no rows, while an empty status list does not filter. In the third case both
    // hotels are asked for and the status decides: reservation 2 has status 1 and reservation 1
    // has 0.
    const struct {
        const char* Hotels;
        const char* Statuses;
        TKeys Listed;
    } cases[] = {
        {"1", "", {{1, 0}}},
        {"2", "", {{2, 0}}},
        {"1,2", "1", {{2, 0}}},
        {"", "", {}},
    };
    for (const auto& c : cases) {
        TReservationFX q;
        q.SetupForAdvDepositReport(QDate(2024, 6, 12), QDate(2024, 6, 12), QString::fromLatin1(c.Hotels),
                                   QString::fromLatin1(c.Statuses), QString(), QStringLiteral("7, 9"));
        EXPECT_EQ(Keys(q), c.Listed) << "hotels " << c.Hotels << " statuses " << c.Statuses;
    }
    TReservationFX q;
    q.SetupForAdvDepositReport(QDate(2024, 6, 12), QDate(2024, 6, 12), QStringLiteral("1"), QString(), QString(),
                               QStringLiteral("7, 9"));
    q.Open();
    ASSERT_FALSE(q.Eof());
    EXPECT_EQ(q.FieldByName(QStringLiteral("FullName")).toString(), QStringLiteral("Anna Guest1"));
    // A prepayment lowers the balance of the folio, so 300 appears as -300. The sale of 40 is not
    // in the sum because ware 8 is not on the list of wares passed.
    EXPECT_DOUBLE_EQ(q.FieldByName(QStringLiteral("AdvDepositAmountOTA")).toDouble(), -300.0)
        << "the prepayment by ware 7 alone";
}

TEST_F(ReportSelections, ProvisionsNeedADateKindAndListEachProvisionAddress)
{
    // The period asked for is 8 to 10 June. This stay leaves on the 9th, inside it, while
    // reservation 2 leaves on the 20th, and both arrived before it began.
    Stay({1, "20240605", "20240609", 6});
    Stay({2, "20240605", "20240620", 5});
    Set("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, LASTNAME) VALUES (300, 3, 'Agency')");
    Set("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, LASTNAME) VALUES (301, 2, 'Firm')");
    // Reservation 1 gets two addresses with a provision, an agency and a firm, next to its guest
    // address 10 without one. Two rows are therefore expected for it, one for each customer.
    Address({15, 1, 0, 3, 3, "", "Agency", "", "", 300});
    Address({16, 1, 0, 2, 2, "", "Firm", "", "", 301});
    Address({25, 2, 0, 3, 3, "", "Agency", "", "", 300});
    Set("UPDATE ReservationAddress SET PROVISIONTYPE = 1, PROVISIONRATE = 10.126 WHERE LINK IN (300, 301)");
    // Runs the report and collects reservation and customer as pairs. A multiset keeps repeated
    // pairs, so an address listed twice would make the comparison fail.
    const auto rows = [&](TReservationFX::TDateSortOrder AOrder, const QString& AProvisionTypes,
                          const QString& ARoomTypes) {
        TReservationFX q;
        q.SelectForProvisionReport(QDate(2024, 6, 8), QDate(2024, 6, 10), AOrder, QString(), QString(), QString(),
                                   AProvisionTypes, ARoomTypes);
        q.Open();
        std::multiset<std::pair<int, int>> out;
        for (q.First(); !q.Eof(); q.Next())
            out.insert({q.FieldByName(QStringLiteral("ReferenceNumber")).toInt(),
                        q.FieldByName(QStringLiteral("CustomerNumber")).toInt()});
        q.Close();
        return out;
    };
    using TRows = std::multiset<std::pair<int, int>>;
    // Without a kind of date the period cannot be applied, and the report gives no rows instead of
    // all.
    EXPECT_EQ(rows(TReservationFX::dsoNone, "1", "1"), TRows{});
    EXPECT_EQ(rows(TReservationFX::dsoDeparture, "1", "1"), (TRows{{1, 300}, {1, 301}}));
    EXPECT_EQ(rows(TReservationFX::dsoArrival, "1", "1"), TRows{}) << "both arrived on the 5th";
    // An empty type list is not read as no limit here, unlike the room types of the leads.
    EXPECT_EQ(rows(TReservationFX::dsoDeparture, "", "1"), TRows{}) << "no provision type: no rows";
    EXPECT_EQ(rows(TReservationFX::dsoDeparture, "1", ""), TRows{}) << "no room type: no rows";
}

TEST_F(ReportSelections, CourseCertificateNamesTheAttendeeAndTheCoursesFirstHallProduct)
{
    Set("INSERT INTO Products (ProductNumber, ProductName, DayProduct, FixedPrice, MarkAsDeleted, PriceOverWrite) "
        "VALUES (5, 'First aid', 0, 0, 0, 0)");
    Set("INSERT INTO Products (ProductNumber, ProductName, DayProduct, FixedPrice, MarkAsDeleted, PriceOverWrite) "
        "VALUES (6, 'Dinner', 0, 0, 0, 0)");
    Main(1);
    AddRow({1, 0, "20240612", "", "20240614"});
    Main(2);
    AddRow({2, 0, "20240612", "", "20240614"});
    Address({20, 2, 0, 1, 1, "Bo", "Berg"});
    // Ties the attendee's reservation 2 to the course, reservation 1. The halls belong to the
    // course and the name to the attendee, so the certificate has to follow this link.
    Course(1, 2);
    HallLine(41, 1, 0, 0);
    HallLine(42, 1, 0, 0);
    Set("UPDATE ReservationConferenceLine SET ProductNumber = 6, ArrivalDate = '20240613', DepartureDate = '20240614'"
        " WHERE ReservationConfLineNumber = 41");
    Set("UPDATE ReservationConferenceLine SET ProductNumber = 5, ArrivalDate = '20240612', DepartureDate = '20240612'"
        " WHERE ReservationConfLineNumber = 42");
    TReservationFX q;
    q.SelectForCourseCertificate(2, 0);
    q.Open();
    ASSERT_FALSE(q.Eof());
    EXPECT_EQ(q.FieldByName(QStringLiteral("LastName")).toString(), QStringLiteral("Berg"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("ProductName")).toString(), QStringLiteral("First aid"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("ArrivalDate")).toString(), QStringLiteral("20240612"));
    // The course runs on to the 14th, although the hall line that names the product ends on the
    // 12th; the date is not taken from that line.
    EXPECT_EQ(q.FieldByName(QStringLiteral("DepartureDate")).toString(), QStringLiteral("20240614"));
}

// For the arrivals in room 11 from the 5th to the 12th both limits count, which gives 2 and 3.
// Reservation 1 arrived earlier, 4 arrived within the period but is cancelled, and 5 has another
// room.
TEST_F(ReportSelections, CleaningReportListsArrivalsAndTheLastDeparture)
{
    Stay({1, "20240601", "20240605"});
    Stay({2, "20240605", "20240608"});
    Stay({3, "20240612", "20240615"});
    Stay({4, "20240608", "20240609", 7});
    Stay({5, "20240612", "20240613", 0, 12});
    TReservationRoomLineFX arrivals;
    arrivals.SelectForCleaningReport();
    arrivals.Params().Set(QStringLiteral("FromDate"), QStringLiteral("20240605"));
    arrivals.Params().Set(QStringLiteral("MaxDate"), QStringLiteral("20240612"));
    arrivals.Params().Set(QStringLiteral("RoomNumber"), 11);
    EXPECT_EQ(Ints(arrivals, QStringLiteral("ReferenceNumber")), (std::set<int>{2, 3}));
    TReservationRoomLineFX last;
    last.SelectForCleaningReportDep();
    // Asks for the last stay that ended before the 10th. Reservation 4 left latest, on the 9th,
    // but is cancelled; of the remaining two, the 8th is later than the 5th, so 2 is listed and 1
    // is not.
    last.Params().Set(QStringLiteral("FromDate"), QStringLiteral("20240610"));
    last.Params().Set(QStringLiteral("RoomNumber"), 11);
    EXPECT_EQ(Ints(last, QStringLiteral("ReferenceNumber")), (std::set<int>{2})) << "the latest, not cancelled";
}

TEST_F(ReportSelections, WeekPlanFiltersByDateTypeStatusesAndOutOfOrderRows)
{
    Stay({1, "20240612", "20240615"});
    Stay({2, "20240701", "20240705"});
    Stay({3, "20240612", "20240615", 7});
    Stay({4, "20240612", "20240615", 0, 12, 1, 0, 2});
    // An out-of-order marker on room 12.
    Main(0);
    // The marker has the form of a stay of reservation 0, with its own line and a link, and so can
    // be listed among the others when it is asked for.
    AddRow({0, 0, "20240612", "", "20240613"});
    Line({90, "20240612", "20240613", 12});
    Link(0, 0, 90);
    Address({900, 0, 0, 1, 1, "", "OOO"});
    CreatedAt(2, QDateTime(QDate(2024, 6, 9), QTime(9, 0)));
    // Keeps the period at 10 to 20 June and the type at 0, and varies the kind of date, the
    // statuses, the marker and the hotel. An empty hotel list sets no limit.
    const auto detail = [&](TShowForDateType AType, const QString& AStatuses, bool AOutOfOrder,
                            const QString& AHotels = QString()) {
        TWeekPlanDetailParams params;
        params.FromDate = QDate(2024, 6, 10);
        params.ToDate = QDate(2024, 6, 20);
        params.Statuses = AStatuses;
        params.Types = QStringLiteral("0");
        params.HotelNumbers = AHotels;
        params.DateType = AType;
        params.IncludeOutOfOrder = AOutOfOrder;
        TReservationRoomLineFX q;
        q.SelectForWeekPlanReportDetail(params);
        return Ints(q, QStringLiteral("ReferenceNumber"));
    };
    // Reservation 2 arrives in July, outside the period. The cancelled 3 is listed because 7 is
    // among the statuses; with 0 alone it drops out.
    EXPECT_EQ(detail(sfdtArrivalDate, "0,7", false), (std::set<int>{1, 3, 4}));
    // The same call with the departure kind also lists 2, which leaves on 5 July, so this kind
    // leaves the period out altogether.
    EXPECT_EQ(detail(sfdtDepartureDate, "0,7", false), (std::set<int>{1, 2, 3, 4})) << "no date filter";
    EXPECT_EQ(detail(sfdtArrivalDate, "0", true), (std::set<int>{0, 1, 4})) << "out of order when asked";
    // Only reservation 4 belongs to hotel 2, though its room is one of hotel 1's.
    EXPECT_EQ(detail(sfdtArrivalDate, "0", false, "2"), (std::set<int>{4}));
    EXPECT_EQ(detail(sfdtCreateDate, "0", false), (std::set<int>{})) << "created on the 9th, before the period";
    EXPECT_EQ(detail(sfdtArrivalDate, "", true), (std::set<int>{})) << "an empty status list, no rows";

    TReservationRoomLineFX week;
    week.SelectForWeekPlanReport(QStringLiteral("0"));
    week.Params().Set(QStringLiteral("Ref"), 1);
    // The 15th is the day reservation 1 leaves, the last day on which its line is still expected.
    week.Params().Set(QStringLiteral("Date"), QStringLiteral("20240615"));
    EXPECT_EQ(Ints(week, QStringLiteral("LineNumber")), (std::set<int>{1})) << "the departure day counts";
    TReservationRoomLineFX none;
    // With an empty list nothing is listed, although the day asked for is the arrival day of the
    // same reservation.
    none.SelectForWeekPlanReport(QString());
    none.Params().Set(QStringLiteral("Ref"), 1);
    none.Params().Set(QStringLiteral("Date"), QStringLiteral("20240612"));
    EXPECT_EQ(Ints(none, QStringLiteral("LineNumber")), (std::set<int>{}));
}

// The report procedures' bodies are the database's: stand-ins that declare the
// procedures' inputs and keep what each call passed, by the input's name.
QList<std::pair<QString, QVariant>> gPassed;

// The body shared by all the declared procedures. It keeps the arguments of the latest call only,
// so a test must read them before the next procedure runs.
int RecordArguments(TDbState&, TProcParams& AParams)
{
    gPassed.clear();
    for (int i = 0; i < AParams.Count(); ++i)
        gPassed << std::pair{AParams.Items(i).Name, AParams.Items(i).Value};
    // A single row is handed back so that the calling query has a result to open and is not at its
    // end, which Passed checks.
    AParams.ResultRows = std::make_shared<TRowSet>();
    AParams.ResultRows->SetFields({TFieldDef{QStringLiteral("Done"), ftInteger, 0}});
    AParams.ResultRows->LoadRow({1});
    return 0;
}

// Declares a procedure by the names of its inputs. Their order is also the order in which the
// passed values are listed, so the expected lists below follow it. All inputs are declared as
// text, whatever the call binds to them.
void DeclareProcedure(const QString& AName, const QStringList& AInputs)
{
    std::vector<TProcParam> inputs;
    for (const QString& input : AInputs)
        inputs.push_back(TProcParam{input, ftString, ptInput, {}});
    TStoredProcRegistry::Register(AName, inputs, &RecordArguments, true);
}

// What the call passed, "name=value" in the procedure's order.
QStringList Passed(TReservationFX& AQuery)
{
    // Opening the query is what runs the procedure and fills gPassed; before that the select call
    // has only prepared it.
    AQuery.Open();
    EXPECT_FALSE(AQuery.Eof());
    AQuery.Close();
    QStringList out;
    for (const auto& [name, value] : gPassed)
        out << name + QLatin1Char('=') + value.toString();
    return out;
}

TEST_F(ReportSelections, ProcedureCallsBindEveryArgumentInItsForm)
{
    const QStringList hotelManagerRooms{"ARunDate",   "AYear",   "AMonth", "AHotelNumberStr", "ARunType",  "ATotal",
                                        "ARemaining", "AEighth", "AOwner", "AInclNUL",        "AInclEmpty"};
    DeclareProcedure(QStringLiteral("HotelManagerNumberOfRooms"), hotelManagerRooms);
    DeclareProcedure(QStringLiteral("LeadTimeReport"),
                     {"AFromDate", "AToDate", "AHotelNumberCSV", "AReservationTypeCSV", "AReservationStatusCSV",
                      "ASegmentNumberCSV", "APurposeNumberCSV", "APOSCSV", "AGuestTypeCSV", "APerArrivalDate",
                      "ATotalPerType", "AGroupByType", "ACountryCSV"});
    DeclareProcedure(QStringLiteral("InhouseAfterNation"),
                     {"AFromDate", "AToDate", "AStatusString", "ATypeString", "AHotelNumbers"});
    DeclareProcedure(QStringLiteral("HotelmanagerReservations"),
                     {"rundate", "HotelNumberStr", "includedaymeeting", "InclVat", "InclPackage", "AOwner", "AInclNUL",
                      "AInclEmpty", "AAdditionalTO", "AWorkHour", "APerRoomBed", "AIncludeProvision"});

    TReservationFX rooms;
    // Ten arguments meet eleven inputs: AEighth is not among the method's parameters and is passed
    // as a fixed 0. The owner choice travels as a number, 2 for rorIncluded here and 1 for rorOnly
    // in the last call below.
    rooms.SelectHotelManagerNumberOfRooms(QStringLiteral("20240610"), QStringLiteral("2024"), QStringLiteral("6"),
                                          QStringLiteral("1,2"), 3, true, false, rorIncluded, false, true);
    EXPECT_EQ(Passed(rooms), (QStringList{"ARunDate=20240610", "AYear=2024", "AMonth=6", "AHotelNumberStr=1,2",
                                          "ARunType=3", "ATotal=true", "ARemaining=false", "AEighth=0", "AOwner=2",
                                          "AInclNUL=false", "AInclEmpty=true"}));

    TReservationFX lead;
    lead.SelectForLeadTimeReport(QDate(2024, 6, 2), QDate(2024, 7, 1), QStringLiteral("1"), QStringLiteral("0,1"),
                                 QStringLiteral("5"), QString(), QString(), QString(), QString(), true, 1, 2,
                                 QStringLiteral("DK'; DROP"));
    const QStringList leadArgs = Passed(lead);
    // Ends the test on a wrong number of arguments, since the checks after it read by position.
    ASSERT_EQ(leadArgs.size(), 13);
    EXPECT_EQ(leadArgs.at(0), QStringLiteral("AFromDate=20240602")) << "eight digits, year first";
    EXPECT_EQ(leadArgs.at(1), QStringLiteral("AToDate=20240701"));
    // The quote in the country list arrives unchanged, which shows that the value is bound as a
    // parameter and not put into the text of the statement.
    EXPECT_EQ(leadArgs.at(12), QStringLiteral("ACountryCSV=DK'; DROP")) << "a list travels as a text";

    TReservationFX nation;
    nation.InhouseAfterNation(QStringLiteral("20240601"), QStringLiteral("20240630"), QStringLiteral("5,6"),
                              QStringLiteral("0"), QStringLiteral("1"));
    EXPECT_EQ(Passed(nation), (QStringList{"AFromDate=20240601", "AToDate=20240630", "AStatusString=5,6",
                                           "ATypeString=0", "AHotelNumbers=1"}));

    TReservationFX manager;
    manager.SelectHotelManagerReservations(QStringLiteral("20240610"), QStringLiteral("1"), true, false, true, rorOnly,
                                           false, false, TCurrency::FromDouble(12.5), 8, true, false);
    const QStringList managerArgs = Passed(manager);
    ASSERT_EQ(managerArgs.size(), 12);
    EXPECT_EQ(managerArgs.at(5), QStringLiteral("AOwner=1"));
    // Cuts off the name and compares the amount as a number, so the way the currency is written as
    // text, such as trailing zeros, does not matter.
    EXPECT_DOUBLE_EQ(managerArgs.at(8).section(QLatin1Char('='), 1).toDouble(), 12.5);

    for (const char* name :
         {"HotelManagerNumberOfRooms", "LeadTimeReport", "InhouseAfterNation", "HotelmanagerReservations"})
        TStoredProcRegistry::Unregister(QLatin1String(name));
}

} // namespace

} // namespace vendrix
