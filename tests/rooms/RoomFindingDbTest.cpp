// The room checks on a database: why a room is not free for a period, which line
// blocks it, whether a guest past departure is still in it, and the rooms free
// for a period.

#include "RoomHousekeepingFixture.h"
#include "rooms/RoomFX.h"
#include "schema/defs/RoomAllocationProfileXTabDef.h"

#include <functional>
#include <gtest/gtest.h>

namespace vendrix {

namespace {

// Adds one helper to the housekeeping fixture. Every test below works the same way: it writes
// booking lines with plain SQL through AddLine, changes settings if the case needs it, and then
// asks TRoomFX or a database function. Because the rows go in behind the room code, a changed
// setting has to be followed by a cache clear before the question is asked.
class RoomFinding : public TRoomHousekeepingTest {
protected:
    // Double booking has two switches, a flag on the room and a setting for the whole database,
    // and both are turned on here. The cache is cleared last, so the next question reads the
    // stored setting and not a value remembered from before.
    void AllowDoubleBooking(int ARoom)
    {
        db.Exec(QStringLiteral("UPDATE Rooms SET DoubleBookingAllowed = 1 WHERE RoomNumber = %1").arg(ARoom));
        StoreGlobal(hsEnableDoubleBooking, "1");
        THotelSetupTX::CacheClear(true);
    }
};

TEST_F(RoomFinding, TheRoomStatusGivesEachReason)
{
    // Room 501 names 777 as its parent, and no room 777 is added. That alone makes it unavailable,
    // without a booking line on it.
    AddRoom(501, 50, 1, bedType, 777);
    // A null Departure means that no line is written at all. Status counts for guest references;
    // the marker rows pass 0 there and are told apart by their Reference.
    struct Case {
        const char* Name;
        int Room;
        int Reference;
        int Status;
        const char* Departure;
        TRoomNotAvailableReason Reason;
    };
    // The stay: 10 January 14:00 to 12 January 11:00 on line 99.
    const Case cases[] = {
        {"no line", 201, 0, 0, nullptr, rnaNone},
        {"a booked guest", 201, 1001, 2, "20240111", rnaBooked},
        {"an in-house guest", 201, 1001, 5, "20240111", rnaInhouse},
        {"out of order", 201, TRoomMarker::OutOfOrder, 0, "20240111", rnaOutOfOrder},
        {"out for service", 201, TRoomMarker::OutForService, 0, "20240111", rnaOutForService},
        {"occupied", 201, TRoomMarker::Occupied, 0, "20240111", rnaOccupied},
        {"no parent room", 501, 0, 0, nullptr, rnaNoParentRoom},
        {"a line ending as the stay begins", 201, 1001, 5, "20240110", rnaNone},
        {"a cancelled guest", 201, 1001, 7, "20240111", rnaNone},
        {"a marker that leaves the room free", 201, TRoomMarker::Available, 0, "20240111", rnaNone},
    };
    for (const Case& c : cases) {
        // AddLine writes a reservation row only when none exists for that reference and guest.
        // Without this clearing, reference 1001 would keep status 2 from the booked case, and the
        // in-house case would be tested with the wrong status.
        ClearLines();
        // Each line runs to 14:00 on its departure date. With 20240110 it ends at the very minute
        // the stay begins, and the room counts as free: touching periods do not overlap here.
        if (c.Departure)
            AddLine(1, c.Room, "20240108", "14:00", QString::fromLatin1(c.Departure), "14:00", c.Reference, c.Status);
        // Starts at a reason other than rnaNone, so that the cases with a free room show that the
        // call writes the reason back and does not leave the old one.
        TRoomNotAvailableReason reason = rnaBooked;
        EXPECT_EQ(TRoomFX::IsRoomAvailable(c.Room, 99, At("20240110 14:00"), At("20240112 11:00"), reason),
                  c.Reason == rnaNone)
            << c.Name;
        EXPECT_EQ(reason, c.Reason) << c.Name;
    }

    ClearLines();
    AddLine(99, 201, "20240110", "14:00", "20240112", "11:00", 1002, 2);
    AddLine(1, 201, "20240111", "14:00", "20240113", "11:00", TRoomMarker::OutOfOrder, 0);
    AddLine(2, 201, "20240111", "14:00", "20240113", "11:00", 1001, 5);
    TRoomNotAvailableReason reason = rnaNone;
    EXPECT_FALSE(TRoomFX::IsRoomAvailable(99, At("20240110 14:00"), At("20240112 11:00"), reason))
        << "the line's own room, the line itself left out";
    EXPECT_EQ(reason, rnaOutOfOrder) << "a marker weighs more than a guest";

    AllowDoubleBooking(201);
    db.Exec("DELETE FROM ReservationRoomLineXTab WHERE LineNumber = 1");
    EXPECT_TRUE(TRoomFX::IsRoomAvailable(99, At("20240110 14:00"), At("20240112 11:00"), reason))
        << "guests share a double-bookable room";
}

TEST_F(RoomFinding, TheBlockingLineIsNeverOutForService)
{
    // VendrixEnabled is handed to the call as an argument and not stored as a setting. It decides
    // about status 6: with true the out-of-house guest is passed over, with false the same line
    // blocks.
    struct Case {
        const char* Name;
        int Reference;
        int Status;
        bool VendrixEnabled;
        bool DoubleBooking;
        bool Found;
    };
    const Case cases[] = {
        {"a booked guest", 1001, 2, true, false, true},
        {"out of order", TRoomMarker::OutOfOrder, 0, true, false, true},
        {"out for service", TRoomMarker::OutForService, 0, true, false, false},
        {"out for service without the setting", TRoomMarker::OutForService, 0, false, false, false},
        {"an out-of-house guest", 1001, 6, true, false, false},
        {"an out-of-house guest blocks without the setting", 1001, 6, false, false, true},
        {"a cancelled guest", 1001, 7, false, false, false},
        {"a double-bookable room", 1001, 2, true, true, false},
    };
    for (const Case& c : cases) {
        ClearLines();
        // Settings and room flags are put back for every case, so that double booking switched on
        // by one row of the table cannot reach another. The cache goes after the deletes, as it
        // could still hold the removed values.
        db.Exec("DELETE FROM HotelSetup");
        db.Exec("UPDATE Rooms SET DoubleBookingAllowed = 0");
        THotelSetupTX::CacheClear(true);
        if (c.DoubleBooking)
            AllowDoubleBooking(201);
        // The line ends on 10 January at 14:00, exactly when the stay begins. Here that counts as
        // blocking, whereas IsRoomAvailable treats the same touch as free, so the two calls can
        // answer differently for one pair of periods.
        AddLine(7, 201, "20240108", "14:00", "20240110", "14:00", c.Reference, c.Status, 1);
        // The outputs start at -9, a value no case expects. A result of 0 therefore proves that
        // the call resets its outputs when nothing is found.
        int reference = -9;
        int guest = -9;
        int room = -9;
        int line = -9;
        QDateTime from;
        QDateTime to;
        EXPECT_EQ(TRoomFX::FindBlockingReservation(201, 99, At("20240110 14:00"), At("20240112 11:00"),
                                                   c.VendrixEnabled, reference, guest, room, line, from, to),
                  c.Found)
            << c.Name;
        if (c.Found) {
            EXPECT_EQ(reference, c.Reference) << c.Name;
            EXPECT_EQ(guest, 1) << c.Name;
            // The room is asked for by its key 201 but reported by its visible number 1, so the
            // output must not be used as a key.
            EXPECT_EQ(room, 1) << "the visible number";
            EXPECT_EQ(line, 7);
            EXPECT_EQ(from, At("20240108 14:00"));
            EXPECT_EQ(to, At("20240110 14:00")) << "both ends included";
        } else {
            // Without a blocking line the numbers come back as 0 and the dates as invalid, which
            // lets a caller tell an empty answer from a real one.
            EXPECT_EQ(reference, 0) << c.Name;
            EXPECT_EQ(line, 0) << c.Name;
            EXPECT_FALSE(from.isValid()) << c.Name;
        }
    }
}

TEST_F(RoomFinding, AGuestPastDepartureStillInTheRoomOrItsFamily)
{
    AddLine(1, 102, "20240101", "14:00", "20240104", "11:00", 1001, 5, 0);
    AddLine(2, 201, "20240101", "14:00", "20240106", "11:00", 1002, 5, 0);
    AddLine(3, 301, "20240101", "14:00", "20240104", "11:00", 1003, 6, 0);
    struct Case {
        const char* Name;
        int Room;
        int Line;
        int Reference;
    };
    const Case cases[] = {
        {"a bed of the room", 101, 0, 1001},
        {"the room itself", 102, 0, 1001},
        {"the root room's other bed is not asked", 103, 0, -666},
        {"the line being moved", 102, 1, -666},
        {"departs later", 201, 0, -666},
        {"has left", 301, 0, -666},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TRoomFX::IsRoomDeparting(c.Room, c.Line, QDate(2024, 1, 5)).ReferenceNumber, c.Reference) << c.Name;
    // A guest in root room 101 is now overdue as well. Asking for bed 103 goes up to the root and
    // finds 1004, while the guest in sibling bed 102 was not found from 103 before.
    AddLine(4, 101, "20240101", "14:00", "20240103", "11:00", 1004, 5, 0);
    const TRoomGuest guest = TRoomFX::IsRoomDeparting(103, 0, QDate(2024, 1, 5));
    EXPECT_EQ(guest.ReferenceNumber, 1004) << "the root room of a bed";
    EXPECT_EQ(guest.LineNumber, 4);

    AllowDoubleBooking(102);
    EXPECT_EQ(TRoomFX::IsRoomDeparting(102, 0, QDate(2024, 1, 5)).ReferenceNumber, -666);
}

TEST_F(RoomFinding, TheRoomsNoBookingHoldsAtAnArrival)
{
    // Collects the room keys in the order the query returns them. GetAllAvailableRooms opens the
    // set itself, so the loop starts at the current record without Open or First. The check inside
    // is an EXPECT because an ASSERT cannot be used in a function that returns a value.
    const auto freeRooms = [](int AHotel) {
        TRoomFX rooms;
        EXPECT_TRUE(rooms.GetAllAvailableRooms(At("20240110 14:00"), AHotel));
        QList<int> out;
        for (; !rooms.Eof(); rooms.Next())
            out << rooms.GetAsInteger("RoomNumber");
        return out;
    };
    EXPECT_EQ(freeRooms(1), QList<int>({101, 102, 103})) << "by visible number";
    // Rooms 101 and 201 share the visible number 1 in different hotels, so they come together
    // ahead of 102 with number 11; 301 with number 99 closes the list. A hotel of -1 drops the
    // hotel filter.
    EXPECT_EQ(freeRooms(-1), QList<int>({101, 201, 102, 103, 301})) << "every hotel";

    // The question names one moment, 10 January 14:00, and no departure. A line arriving on the
    // 12th therefore leaves the room free, as does one that departs on the 10th at 11:00, three
    // hours before.
    struct Case {
        const char* Name;
        const char* Arrival;
        const char* Departure;
        int Reference;
        int Status;
        bool VendrixDisabled;
        bool Free;
    };
    const Case cases[] = {
        {"a booked guest", "20240108", "20240111", 1001, 2, false, false},
        {"an in-house guest", "20240108", "20240111", 1001, 5, false, false},
        {"left before the arrival", "20240108", "20240110", 1001, 5, false, true},
        {"arrives later", "20240112", "20240114", 1001, 2, false, true},
        {"out of order", "20240108", "20240111", TRoomMarker::OutOfOrder, 0, false, false},
        {"out for service", "20240108", "20240111", TRoomMarker::OutForService, 0, false, true},
        {"checked out", "20240108", "20240111", 1001, 6, false, true},
        {"checked out, own guest handling off", "20240108", "20240111", 1001, 6, true, false},
        {"cancelled", "20240108", "20240111", 1001, 7, true, true},
    };
    for (const Case& c : cases) {
        ClearLines();
        // The stored settings are emptied, the one setting written if asked for, and then the
        // cache cleared. In another order the status 6 cases, which differ in nothing but this
        // setting, could see each other's value.
        db.Exec("DELETE FROM HotelSetup");
        if (c.VendrixDisabled)
            StoreGlobal(hsVendrixDisabled, "1");
        THotelSetupTX::CacheClear(true);
        AddLine(1, 102, QString::fromLatin1(c.Arrival), "14:00", QString::fromLatin1(c.Departure), "11:00", c.Reference,
                c.Status);
        // Looks just for bed 102, which carries the line. Whether its parent 101 stays in the list
        // is left open here.
        EXPECT_EQ(freeRooms(1).contains(102), c.Free) << c.Name;
    }

    ClearLines();
    // The next line on room 101 begins two days after the asked arrival. The room is still listed,
    // and that line's beginning becomes its AvailToDate.
    AddLine(1, 101, "20240112", "14:00", "20240114", "11:00", 1001, 2);
    db.Exec("UPDATE RoomTypes SET MaxPax = 3");
    TRoomFX rooms;
    rooms.GetAllAvailableRooms(At("20240110 14:00"), 1);
    // Read from the first record straight after the call: 101 has the lowest visible number of
    // hotel 1.
    EXPECT_EQ(rooms.GetAsInteger("RoomNumber"), 101);
    EXPECT_EQ(rooms.GetAsInteger("MaxPax"), 3);
    EXPECT_EQ(rooms.GetAsString("AvailToDate"), QStringLiteral("20240112 14:00")) << "free until its next line";
}

TEST_F(RoomFinding, TheRootRoomIsTheTopOfTheParents)
{
    // A bed of a bed: 104 in 102 in 101.
    AddRoom(104, 13, 1, bedType, 102);
    struct Case {
        int Room;
        int Root;
    };
    // The function climbs until a room has no parent: 104 goes to 102 and on to 101. A room
    // without a parent is its own root, and the unknown number 999 comes back unchanged instead of
    // failing.
    for (const Case& c : {Case{104, 101}, Case{102, 101}, Case{101, 101}, Case{201, 201}, Case{999, 999}})
        EXPECT_EQ(Scalar(QStringLiteral("SELECT GetRootRoomNumber(%1)").arg(c.Room)), c.Root) << c.Room;
}

TEST_F(RoomFinding, AGuestOrAnOccupationMarkerIsInHouse)
{
    // Three kinds of line over the same days: a guest in house, an occupation marker, and a guest
    // who is booked but has not arrived.
    AddLine(1, 201, "20240104", "14:00", "20240106", "11:00", 1001, 5);
    AddLine(2, 301, "20240104", "14:00", "20240106", "11:00", TRoomMarker::Occupied, 0);
    AddLine(3, 103, "20240104", "14:00", "20240106", "11:00", 1003, 2);
    struct Case {
        int Room;
        int Line;
        QDate Date;
        bool Inhouse;
    };
    for (const Case& c : {Case{201, 0, QDate(2024, 1, 5), true}, Case{201, 1, QDate(2024, 1, 5), false},
                          Case{201, 0, QDate(2024, 1, 6), false}, Case{301, 0, QDate(2024, 1, 4), true},
                          Case{103, 0, QDate(2024, 1, 5), false}})
        EXPECT_EQ(TRoomFX::IsRoomInhouse(c.Room, c.Line, c.Date), c.Inhouse) << c.Room << " " << c.Line;
    AllowDoubleBooking(201);
    EXPECT_FALSE(TRoomFX::IsRoomInhouse(201, 0, QDate(2024, 1, 5)));

    // The count for 101 includes the guest in its bed 102. The count for 103 stays 0, since
    // neither its own booked guest nor the guest in the neighbouring bed is added.
    AddLine(4, 102, "20240104", "14:00", "20240106", "11:00", 1004, 5);
    EXPECT_EQ(TRoomFX::GetNumberOfInhouseReservationsOnRoom(101, QDate(2024, 1, 5)), 1) << "its bed";
    EXPECT_EQ(TRoomFX::GetNumberOfInhouseReservationsOnRoom(103, QDate(2024, 1, 5)), 0) << "booked, not in house";
}

TEST_F(RoomFinding, ALineDepartingOnTheArrivalBlocksTheRoomsOfThePeriod)
{
    AddLine(1, 102, "20240108", "14:00", "20240110", "11:00", 1001, 5);
    AddLine(2, 103, "20240112", "14:00", "20240113", "11:00", 1002, 2);
    AddLine(3, 101, "20240105", "14:00", "20240109", "11:00", TRoomMarker::OutOfOrder, 0);
    struct Case {
        const char* Name;
        QString Types;
        QList<int> Rooms;
    };
    const Case cases[] = {
        {"every type", QString(), {101, 103}},
        {"the beds", QString::number(bedType), {103}},
    };
    for (const Case& c : cases) {
        TRoomFX rooms;
        // The 10 is the customer number of hotel 1, not its hotel number. An empty type list means
        // no filter on the type. The call prepares the query, and Open then runs it.
        rooms.SelectRoomsAvailableInPeriod(QDate(2024, 1, 10), QDate(2024, 1, 12), 10, c.Types);
        rooms.Open();
        QList<int> ids;
        for (rooms.First(); !rooms.Eof(); rooms.Next())
            ids << rooms.FieldByName(QStringLiteral("RoomNumber")).toInt();
        EXPECT_EQ(ids, c.Rooms) << c.Name;
    }
}

TEST_F(RoomFinding, AMarkerKeepsItsRoomWhetherOrNotItsReservationRowIsThere)
{
    // The two flags record where the questions part ways. Out for service makes the room
    // unavailable, yet it is neither reported as blocking nor missing from the arrival list. The
    // occupation markers do block, but the arrival list still shows the room.
    struct Case {
        const char* Name;
        int Reference;
        TRoomNotAvailableReason Reason;
        bool Blocking;      // reported by FindBlockingReservation
        bool FreeAtArrival; // listed by GetAllAvailableRooms
    };
    const Case cases[] = {
        {"out of order", TRoomMarker::OutOfOrder, rnaOutOfOrder, true, false},
        {"out for service", TRoomMarker::OutForService, rnaOutForService, false, true},
        {"occupied", TRoomMarker::Occupied, rnaOccupied, true, true},
        {"occupied by the second marker", TRoomMarker::SecondOccupied, rnaOccupied, true, true},
    };
    const QString arrival = QStringLiteral("'20240110 14:00'");
    const QString departure = QStringLiteral("'20240112 11:00'");
    for (const Case& c : cases)
        for (const bool withRow : {true, false}) {
            const std::string name = std::string(c.Name) + (withRow ? ", with its row" : ", without its row");
            // Bed 102 (number 11) of room 101 carries the marker over the stay.
            ClearLines();
            AddLine(1, 102, "20240109", "14:00", "20240113", "11:00", c.Reference, 0);
            // With the reservation row gone, a marker can be recognised only by the reference in
            // the link table. The same answers are expected in both rounds, so none of the queries
            // may depend on a matching reservation.
            if (!withRow)
                db.Exec("DELETE FROM Reservations");

            TRoomNotAvailableReason reason = rnaNone;
            EXPECT_FALSE(TRoomFX::IsRoomAvailable(102, 99, At("20240110 14:00"), At("20240112 11:00"), reason)) << name;
            EXPECT_EQ(reason, c.Reason) << name;
            // Puts the question of the C++ call above to the database function of the same name,
            // so that the two cannot drift apart unnoticed.
            EXPECT_EQ(Scalar(QStringLiteral("SELECT IsRoomAvailable(102, 99, %1, %2, 0)").arg(arrival, departure)), 0)
                << name;
            // The marker already covers the arrival, so no free minutes are left from that moment
            // on.
            EXPECT_EQ(Scalar(QStringLiteral("SELECT GetAvailableMins(102, %1, 1)").arg(arrival)), 0) << name;
            EXPECT_EQ(
                Scalar(QStringLiteral("SELECT GetNumberOfAvailableSubRooms(101, %1, %2)").arg(arrival, departure)), 1)
                << name << ": the other bed";

            // The search may take any bed of hotel 1. With 102 held by the marker, 103 is the one
            // left, and the period query further down has to agree.
            TGetAvailableRoomRec q;
            q.Arrival = At("20240110 14:00");
            q.Departure = At("20240112 11:00");
            q.HotelNumber = 1;
            q.HotelCustomerNumber = 10;
            q.RoomTypes = QString::number(bedType);
            int room = 0;
            EXPECT_TRUE(TRoomFX::GetAvailableRoom(room, q)) << name;
            EXPECT_EQ(room, 103) << name << ": the other bed";

            TRoomFX rooms;
            rooms.SelectRoomsAvailableInPeriod(QDate(2024, 1, 10), QDate(2024, 1, 12), 10, QString::number(bedType));
            rooms.Open();
            QList<int> ids;
            for (rooms.First(); !rooms.Eof(); rooms.Next())
                ids << rooms.FieldByName(QStringLiteral("RoomNumber")).toInt();
            EXPECT_EQ(ids, QList<int>{103}) << name;
            TRoomFX atArrival;
            atArrival.GetAllAvailableRooms(At("20240110 14:00"), 1);
            QList<int> free;
            for (; !atArrival.Eof(); atArrival.Next())
                free << atArrival.GetAsInteger("RoomNumber");
            EXPECT_EQ(free.contains(102), c.FreeAtArrival) << name;

            int reference = -9, guest = -9, number = -9, line = -9;
            QDateTime from, to;
            EXPECT_EQ(TRoomFX::FindBlockingReservation(102, 99, At("20240110 14:00"), At("20240112 11:00"), true,
                                                       reference, guest, number, line, from, to),
                      c.Blocking)
                << name;
            EXPECT_EQ(reference, c.Blocking ? c.Reference : 0) << name;
            EXPECT_EQ(number, c.Blocking ? 11 : 0) << name;

            // Asked from bed 103, which has no line of its own. The answer comes from its
            // neighbour 102 under the same parent: srsoAll accepts any of the markers, srsoOnlyOOO
            // just the out-of-order one.
            EXPECT_TRUE(
                TRoomFX::ExistsOtherRoomsWithSameParent(103, At("20240110 14:00"), At("20240112 11:00"), srsoAll))
                << name << ": the family's booked periods";
            EXPECT_EQ(
                TRoomFX::ExistsOtherRoomsWithSameParent(103, At("20240110 14:00"), At("20240112 11:00"), srsoOnlyOOO),
                c.Reference == TRoomMarker::OutOfOrder)
                << name;
        }
}

} // namespace

} // namespace vendrix

namespace vendrix {

namespace {

// Hotel 3's rooms 100, 110, 260, 270 and 280 of a type for two and 290 of a type
// for four; 260 is booked for the stay asked for. The search asks for these types.
class RoomFindingSearch : public TRoomHousekeepingTest {
protected:
    void SetUp() override
    {
        // The base set-up has to run first, as it prepares the database and the tables that the
        // following statements write to.
        TRoomHousekeepingTest::SetUp();
        db.CreateTable(OrvantaDef().RoomAllocationProfileXTab());
        standard = AddType("STD", 3, 0, 3);
        big = AddType("BIG", 3, 0, 4);
        db.Exec("UPDATE RoomTypes SET MaxPax = 2 WHERE RoomTypeNumber = :t", P({{"t", standard}}));
        db.Exec("UPDATE RoomTypes SET MaxPax = 4 WHERE RoomTypeNumber = :t", P({{"t", big}}));
        // Keys and visible numbers differ, and the cases below mix them: 601 is number 100, 602 is
        // 110, 603 is 260, 604 is 270, 605 is 280 and 606 is 290. Ranges are given in visible
        // numbers, results and exclusions in keys.
        int id = 601;
        for (int number : {100, 110, 260, 270, 280})
            AddRoom(id++, number, 3, standard, QVariant());
        AddRoom(606, 290, 3, big, QVariant());
        AddLine(1, 603, "20240109", "14:00", "20240111", "11:00", 1001, 2);
        // The types and rooms were written with plain SQL, so the shared room data is loaded again
        // after the last of them.
        TRoomFX::ReloadShared();
    }

    // The plain request that each case alters: hotel 3 with its customer number 30, both types,
    // and no range, profile or other condition set.
    TGetAvailableRoomRec Request()
    {
        TGetAvailableRoomRec q;
        q.Arrival = At("20240110 14:00");
        q.Departure = At("20240112 11:00");
        q.HotelNumber = 3;
        q.HotelCustomerNumber = 30;
        q.RoomTypes = QStringLiteral("%1,%2").arg(standard).arg(big);
        return q;
    }

    int Found(const TGetAvailableRoomRec& AQuery)
    {
        // Starts at -1 so that the 0 expected for an empty search must come from the call. The
        // check keeps the return value and the room number in step: true goes with a positive key,
        // false does not.
        int room = -1;
        const bool found = TRoomFX::GetAvailableRoom(room, AQuery);
        EXPECT_EQ(found, room > 0);
        return room;
    }

    int standard = 0;
    int big = 0;
};

TEST_F(RoomFindingSearch, TheRangeTheOrderAndTheConditionsOfTheSearch)
{
    // Status 1 stands for a room that is not clean in these cases. It is given to 601, which the
    // clean search must pass over, and to bed 102, which must be found regardless.
    db.Exec("UPDATE Rooms SET CleanStatus = 1 WHERE RoomNumber = 601");
    db.Exec("UPDATE Rooms SET CleanStatus = 1 WHERE RoomNumber = 102");
    GiveSubType(601, seaView);
    GiveSubType(602, seaView);
    GiveSubType(602, balcony);
    // Sets the end of each free window. Room 601 is free until 13 January 14:00, room 602 until 12
    // January 12:00, one hour after the stay ends, so 602 is the tighter fit.
    AddLine(2, 601, "20240113", "14:00", "20240115", "11:00", 1002, 2);
    AddLine(3, 602, "20240112", "12:00", "20240115", "11:00", 1003, 2);
    // Profile 9 ranks 605 before 601 although its visible number is higher, so the profile's order
    // can be told from the order by number.
    db.Exec("INSERT INTO RoomAllocationProfileXTab (AllocationProfileNumber, RoomNumber, SortNumber)"
            " VALUES (9, 605, 1), (9, 601, 2), (9, 606, 3)");
    const QString both = QStringLiteral("%1,%2").arg(seaView).arg(balcony);
    // Ask changes a fresh request. It is a std::function so that lambdas with and without captures
    // fit the same field. A Room of 0 means that nothing is found.
    struct Case {
        const char* Name;
        std::function<void(TGetAvailableRoomRec&)> Ask;
        int Room;
    };
    const Case cases[] = {
        {"from 250 on first",
         [](TGetAvailableRoomRec& q) {
             // An end below the start makes the range wrap: from 250 up to the highest number,
             // then from the lowest up to 120. Number 260 is booked, so 270, key 604, is the first
             // free one.
             q.StartRoom = 250;
             q.EndRoom = 120;
         },
         604},
        {"past the highest number on from the lowest",
         [](TGetAvailableRoomRec& q) {
             // With 270, 280 and 290 excluded, nothing is left from 250 upwards, and the search
             // goes on at the lowest number, 100. The space after the first comma is accepted.
             q.StartRoom = 250;
             q.EndRoom = 120;
             q.ExcludeRoomNumbers = QStringLiteral("604, 605,606");
         },
         601},
        {"nothing free up to the end either",
         [](TGetAvailableRoomRec& q) {
             // The second leg now ends at 105. Number 100 is excluded and 110 lies beyond the end,
             // so the wrapped search finds nothing.
             q.StartRoom = 250;
             q.EndRoom = 105;
             q.ExcludeRoomNumbers = QStringLiteral("604,605,606,601");
         },
         0},
        {"within the range",
         [](TGetAvailableRoomRec& q) {
             q.StartRoom = 100;
             q.EndRoom = 110;
         },
         601},
        {"in the profile's order", [](TGetAvailableRoomRec& q) { q.AllocationProfile = 9; }, 605},
        {"the tightest window first",
         [](TGetAvailableRoomRec& q) {
             // Numbers 100 and 110 are both free. By number 601 would win, as in the case within
             // the range; BestFit prefers 602 for its shorter window.
             q.StartRoom = 100;
             q.EndRoom = 110;
             q.BestFit = true;
         },
         602},
        {"only clean rooms",
         [](TGetAvailableRoomRec& q) {
             q.StartRoom = 100;
             q.EndRoom = 110;
             q.OnlyClean = true;
         },
         602},
        {"all sub-types",
         [&](TGetAvailableRoomRec& q) {
             // Room 601 has the sea view alone, 602 has both features. bfAND therefore gives 602,
             // while bfOR accepts either and takes 601 by its lower number.
             q.SubTypes = both;
             q.SubTypesBoolFunction = bfAND;
         },
         602},
        {"any sub-type",
         [&](TGetAvailableRoomRec& q) {
             q.SubTypes = both;
             q.SubTypesBoolFunction = bfOR;
         },
         601},
        {"none of the sub-types",
         [&](TGetAvailableRoomRec& q) {
             // Rooms 601 and 602 have the sea view and drop out, 603 is booked, so 604 is the next
             // by number.
             q.SubTypes = QString::number(seaView);
             q.SubTypesBoolFunction = bfNOT;
         },
         604},
        {"among the previous parent's beds, whatever else is asked",
         [](TGetAvailableRoomRec& q) {
             // With a previous parent the search looks among that room's beds and drops the other
             // conditions. Bed 102 belongs to hotel 1, has none of the types, sectors or numbers
             // asked for and is not clean, and is still the answer.
             q.UsePrevParentNumber = true;
             q.PrevParentRoomNumber = 101;
             q.RoomTypes = QStringLiteral("99");
             q.Sectors = QStringLiteral("7");
             q.StartRoom = 500;
             q.EndRoom = 600;
             q.OnlyClean = true;
             q.SubTypes = QStringLiteral("98");
         },
         102},
        {"room for three", [](TGetAvailableRoomRec& q) { q.PAX = 3; }, 606},
        {"a booked room is never taken",
         [](TGetAvailableRoomRec& q) {
             // Number 260 is the one room in this range, and its line overlaps the first night of
             // the stay.
             q.StartRoom = 260;
             q.EndRoom = 265;
         },
         0},
    };
    for (const Case& c : cases) {
        TGetAvailableRoomRec q = Request();
        c.Ask(q);
        EXPECT_EQ(Found(q), c.Room) << c.Name;
    }
}

TEST_F(RoomFindingSearch, AListPieceThatIsNoNumberNeverReachesTheStatement)
{
    TGetAvailableRoomRec q = Request();
    // The text has no comma, so it is a single piece that starts like a number but is not one. The
    // search must throw and not drop the piece or pass it on; the type of exception is left open.
    q.ExcludeRoomNumbers = QStringLiteral("604) OR (1=1");
    int room = 0;
    EXPECT_ANY_THROW(TRoomFX::GetAvailableRoom(room, q));
}

} // namespace

} // namespace vendrix
