// Room families, out-of-order periods and double booking on a database: which
// booking lines a family's period sees, the periods and the empty days of a
// parent, the reservation group of a parent's children, the out-of-order and
// out-for-service lines with their notes and the double-bookable rooms.

#include "RoomHousekeepingFixture.h"
#include "core/OrvantaException.h"
#include "data/sets/StoredProc.h"
#include "rooms/DoubleBookingFX.h"
#include "rooms/RoomFX.h"

#include <gtest/gtest.h>

namespace vendrix {

namespace {

// Adds nothing to the base fixture. OutOfOrder and DoubleBooking below are further names for this
// class, which give their tests a suite name of their own.
class RoomFamilies : public TRoomHousekeepingTest {};

// Both ends of the period count: a line that leaves at 11:00, when the period starts, is found,
// while one that leaves at 10:59 is not. GetReservationGroupForParentRoom, tested below, treats
// the same touch as no overlap, so the two must not be exchanged for each other.
TEST_F(RoomFamilies, TheFamilyPeriodSeesTheLinesThatTouchItButNoDayUse)
{
    struct Case {
        const char* Name;
        int Room;
        const char* Arrival;
        const char* ArrivalTime;
        const char* Departure;
        const char* DepartureTime;
        // A reference other than 0 makes the line a guest's, 0 an out-of-order line. The search
        // option picks between them, and srsoAll is used here with guest lines.
        int Reference;
        int Status;
        TSubRoomSearchOption Search;
        bool Found;
    };
    // The period: 12 January 11:00 to 14 January 10:00, asked for bed 103.
    const Case cases[] = {
        {"a line ending at the period start overlaps", 102, "20240110", "14:00", "20240112", "11:00", 1001, 5, srsoAll,
         true},
        {"a line starting at the period end overlaps", 102, "20240114", "10:00", "20240116", "11:00", 1001, 5, srsoAll,
         true},
        {"a day use never counts", 102, "20240113", "08:00", "20240113", "18:00", 1001, 5, srsoAll, false},
        {"a line ending before the period", 102, "20240110", "14:00", "20240112", "10:59", 1001, 5, srsoAll, false},
        {"a line of another family", 201, "20240112", "14:00", "20240113", "11:00", 1001, 5, srsoAll, false},
        {"an out-of-house guest", 102, "20240112", "14:00", "20240113", "11:00", 1001, 6, srsoAll, false},
        {"a guest is booked", 102, "20240112", "14:00", "20240113", "11:00", 1001, 2, srsoOnlyBooked, true},
        {"a guest is not out of order", 102, "20240112", "14:00", "20240113", "11:00", 1001, 2, srsoOnlyOOO, false},
        {"an out-of-order line is", 102, "20240112", "14:00", "20240113", "11:00", 0, 0, srsoOnlyOOO, true},
        {"an out-of-order line is not booked", 102, "20240112", "14:00", "20240113", "11:00", 0, 0, srsoOnlyBooked,
         false},
    };
    for (const Case& c : cases) {
        // Each case writes its line under number 1, so the last one has to go first.
        ClearLines();
        AddLine(1, c.Room, c.Arrival, c.ArrivalTime, c.Departure, c.DepartureTime, c.Reference, c.Status);
        EXPECT_EQ(TRoomFX::ExistsOtherRoomsWithSameParent(103, At("20240112 11:00"), At("20240114 10:00"), c.Search),
                  c.Found)
            << c.Name;
    }
    ClearLines();
    AddLine(1, 101, "20240112", "14:00", "20240113", "11:00", 1001, 2);
    EXPECT_TRUE(TRoomFX::ExistsOtherReservedRoomsWithSameParent(101, At("20240112 11:00"), At("20240114 10:00")))
        << "a parent room sees its own lines";
    EXPECT_FALSE(TRoomFX::ExistsOtherReservedRoomsWithSameParent(103, At("20240112 11:00"), At("20240114 10:00")))
        << "a bed does not see its parent's lines";
}

TEST_F(RoomFamilies, ParentsChildrenAndTheirNumbers)
{
    EXPECT_EQ(TRoomFX::GetParentRoomID(102), 101);
    // A room without a parent gives 0 and an unknown room -1. A caller therefore has to test for a
    // value above 0, as a test for "not 0" would take -1 for a parent.
    EXPECT_EQ(TRoomFX::GetParentRoomID(201), 0) << "NULL";
    EXPECT_EQ(TRoomFX::GetParentRoomID(101), 0);
    EXPECT_EQ(TRoomFX::GetParentRoomID(999), -1);
    EXPECT_TRUE(TRoomFX::HasChilds(101));
    EXPECT_FALSE(TRoomFX::HasChilds(102));

    struct Case {
        int Room;
        const char* Delimiter;
        const char* Expected;
    };
    // The text holds the visible numbers 11 and 12, whereas GetChildRoomNumber below returns the
    // room ids 102 and 103. An empty delimiter runs the numbers together, and a room without
    // children gives an empty text.
    for (const Case& c :
         {Case{101, ", ", "11, 12"}, Case{101, "", "1112"}, Case{101, ";", "11;12"}, Case{201, ";", ""}})
        EXPECT_EQ(TRoomFX::GetChildNumbersCSV(c.Room, QString::fromLatin1(c.Delimiter)), QLatin1String(c.Expected))
            << c.Room << " '" << c.Delimiter << "'";
    EXPECT_EQ(TRoomFX::GetChildRoomNumber(101), (QList<int>{102, 103}));
    const TRoomDataList children = TRoomFX::GetChildList(101);
    ASSERT_EQ(children.size(), 2);
    EXPECT_EQ(children[1].RoomNumber, 103);
    EXPECT_EQ(children[1].Number, 12);

    // The query comes back already open and belongs to the caller. Two children of one parent give
    // a single row.
    std::unique_ptr<TRoomFX> parents = TRoomFX::GetParentRooms(QStringLiteral("102,103"));
    ASSERT_FALSE(parents->Eof());
    EXPECT_EQ(parents->FieldByName(QStringLiteral("ParentRoomNumber")).toInt(), 101);
    EXPECT_EQ(parents->RecordCount(), 1);
}

TEST_F(RoomFamilies, MinMaxDatesPeriodsAndOccupationMarkers)
{
    // The two dates go in as the period to search and come back as the earliest arrival and the
    // latest departure found. When no line is found both are overwritten with invalid dates.
    QDateTime from = At("20240101 00:00");
    QDateTime to = At("20240131 00:00");
    TRoomFX::GetMinMaxDatesSameParent(102, from, to, false);
    EXPECT_FALSE(from.isValid()) << "no line gives 0";
    EXPECT_FALSE(to.isValid());

    AddLine(1, 102, "20240110", "14:00", "20240112", "11:00", 1001);
    AddLine(2, 103, "20240112", "11:00", "20240114", "10:00", 1002);
    AddLine(3, 102, "20240120", "14:00", "20240122", "11:00", 1003);
    AddLine(4, 103, "20240110", "14:00", "20240111", "11:00", TRoomMarker::Occupied);
    // The call above has made both dates invalid, so the search period must be set again.
    from = At("20240101 00:00");
    to = At("20240131 00:00");
    TRoomFX::GetMinMaxDatesSameParent(102, from, to, false);
    EXPECT_EQ(from, At("20240110 14:00"));
    EXPECT_EQ(to, At("20240122 11:00"));

    const std::vector<TRoomPeriod> periods = TRoomFX::GetPeriodsWithSameParent(102, At("20240101 00:00"),
                                                                               At("20240131 00:00"), false);
    ASSERT_EQ(periods.size(), 2u) << "touching lines merge";
    EXPECT_EQ(periods[0].StartDate, At("20240111 14:00")) << "cut by the marker: its departure, its arrival's time";
    EXPECT_EQ(periods[0].EndDate, At("20240114 10:00"));
    EXPECT_EQ(periods[1].StartDate, At("20240120 14:00"));
    EXPECT_EQ(periods[1].EndDate, At("20240122 11:00"));
}

TEST_F(RoomFamilies, AParentIsEmptyOnTheDaysNoChildIsOccupied)
{
    // One marker lies on a child and the other on the parent itself, since the functions below
    // look at different ones.
    AddLine(1, 102, "20240110", "14:00", "20240112", "11:00", TRoomMarker::Occupied);
    AddLine(2, 101, "20240120", "14:00", "20240122", "11:00", TRoomMarker::SecondOccupied);
    EXPECT_EQ(TRoomFX::GetNumberOfOccupiedRoomsInParentRoom(101, QDate(2024, 1, 11)), 1);
    EXPECT_EQ(TRoomFX::GetNumberOfOccupiedRoomsInParentRoom(101, QDate(2024, 1, 12)), 0) << "the departure day";
    EXPECT_TRUE(TRoomFX::ExistsOccupiedParentRoom(103, QDate(2024, 1, 21)));
    EXPECT_FALSE(TRoomFX::ExistsOccupiedParentRoom(103, QDate(2024, 1, 11)));

    // Collects the days without an occupied child. The end date is not looked at: up to the 12th
    // just the 10th and 11th are asked, both occupied, and up to the 13th the free 12th is added.
    // True therefore means that at least one day is empty, not that the parent is empty
    // throughout. Equal dates span no day and give false.
    QList<QDateTime> empty;
    EXPECT_FALSE(TRoomFX::isParentRoomEmpty(101, At("20240110 00:00"), At("20240110 00:00"), empty)) << "equal dates";
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_FALSE(TRoomFX::isParentRoomEmpty(101, At("20240110 00:00"), At("20240112 00:00"), empty));
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_TRUE(TRoomFX::isParentRoomEmpty(101, At("20240110 00:00"), At("20240113 00:00"), empty));
    EXPECT_EQ(empty, (QList<QDateTime>{At("20240112 00:00")}));
}

TEST_F(RoomFamilies, TheChildrenOfAParentAreSoldToOneReservationGroup)
{
    // The last argument is the reservation group, 5 for the staying guest and 8 for the cancelled
    // one.
    AddLine(1, 102, "20240110", "14:00", "20240112", "11:00", 1001, 5, 0, 5);
    AddLine(2, 102, "20240115", "14:00", "20240116", "11:00", 1002, 7, 0, 8);
    const QDateTime arrival = At("20240111 14:00");
    const QDateTime departure = At("20240113 11:00");
    // Bed 103 has no line of its own; the group comes from its sibling 102, whose stay overlaps
    // the night of 11 January.
    EXPECT_EQ(TRoomFX::GetReservationGroupForParentRoom(103, arrival, departure), 5);
    EXPECT_EQ(TRoomFX::GetReservationGroupForRoom(103, arrival, departure), 5);
    EXPECT_EQ(TRoomFX::GetReservationGroupForParentRoom(102, arrival, departure), 0) << "its own line is not asked";
    EXPECT_EQ(TRoomFX::GetReservationGroupForParentRoom(201, arrival, departure), 0) << "no parent";
    EXPECT_EQ(TRoomFX::GetReservationGroupForParentRoom(103, At("20240112 11:00"), At("20240113 11:00")), 0)
        << "the guest leaves as the stay begins";
    EXPECT_EQ(TRoomFX::GetReservationGroupForParentRoom(103, At("20240115 14:00"), At("20240116 11:00")), 0)
        << "a cancelled line";

    struct Case {
        int Group;
        int Room;
        bool Matches;
    };
    // Once a sibling is sold to group 5, the parent takes that group alone: group 6 and a
    // reservation without group, 0, are both refused. Room 201 without a parent and the unknown
    // room 999 have nothing to match and accept any group.
    for (const Case& c :
         {Case{5, 103, true}, Case{6, 103, false}, Case{0, 103, false}, Case{6, 201, true}, Case{6, 999, true}})
        EXPECT_EQ(TRoomFX::IsReservationGroupMatchingRoom(c.Group, c.Room, arrival, departure), c.Matches)
            << c.Group << " on " << c.Room;
    // The parent is passed before the room. Without a line on its children in these days any group
    // fits.
    EXPECT_TRUE(TRoomFX::IsReservationGroupMatchingParentRoom(6, 101, 103, At("20240120 14:00"), At("20240121 11:00")))
        << "no group in the period";
}

using OutOfOrder = RoomFamilies;

TEST_F(OutOfOrder, TheLinesOfAPeriodAndTheirNotes)
{
    AddLine(10, 101, "20240108", "12:00", "20240110", "12:00", TRoomMarker::OutOfOrder, 0);
    AddNote(10, QStringLiteral("Paint"));
    AddLine(31, 201, "20240110", "00:00", "20240115", "00:00", TRoomMarker::OutOfOrder, 0);
    AddLine(30, 201, "20240111", "00:00", "20240116", "00:00", TRoomMarker::OutOfOrder, 0);
    AddLine(40, 301, "20240110", "00:00", "20240111", "00:00", TRoomMarker::OutForService, 0);
    AddNote(40, QStringLiteral("Boiler"));

    struct Case {
        const char* Name;
        int Room;
        bool ForService;
        const char* Arrival;
        const char* Departure;
        int Line;
        const char* Note;
    };
    const Case cases[] = {
        {"out of order at the arrival", 101, false, "20240110 12:00", "20240112 10:00", 10, "Paint"},
        {"ended a minute before", 101, false, "20240110 12:01", "20240112 10:00", -1, ""},
        {"begins at the departure", 101, false, "20240105 12:00", "20240108 12:00", 10, "Paint"},
        {"not out for service", 101, true, "20240109 12:00", "20240112 10:00", -1, ""},
        {"of two lines the lowest number", 201, false, "20240112 00:00", "20240113 00:00", 30, ""},
        {"out for service", 301, true, "20240110 10:00", "20240110 12:00", 40, "Boiler"},
        {"not out of order", 301, false, "20240110 10:00", "20240110 12:00", -1, ""},
    };
    for (const Case& c : cases) {
        QDateTime from;
        QDateTime to;
        QString note;
        // Returns the number of the line found, or -1 with an empty note. A line without a note
        // also gives an empty text, so the note alone does not tell whether the room is out of
        // order.
        const int line = c.ForService
                             ? TRoomFX::IsRoomOutForService(c.Room, At(c.Arrival), At(c.Departure), from, to, note)
                             : TRoomFX::IsRoomOutOfOrder(c.Room, At(c.Arrival), At(c.Departure), from, to, note);
        EXPECT_EQ(line, c.Line) << c.Name;
        EXPECT_EQ(note, QLatin1String(c.Note)) << c.Name;
        const QString text = c.ForService ? TRoomFX::GetOutForServiceNote(c.Room, At(c.Arrival), At(c.Departure))
                                          : TRoomFX::GetOutOfOrderNote(c.Room, At(c.Arrival), At(c.Departure));
        EXPECT_EQ(text, QLatin1String(c.Note)) << c.Name;
        // The dates handed back are those of the line itself, not the part of it that lies in the
        // stay asked for.
        if (line == 10) {
            EXPECT_EQ(from, At("20240108 12:00"));
            EXPECT_EQ(to, At("20240110 12:00"));
        }
    }
    // This form answers true or false and hands back the line number, which becomes -1 when
    // nothing is found.
    int line = 0;
    QString note;
    EXPECT_TRUE(TRoomFX::IsRoomOutOfOrder(201, At("20240112 00:00"), At("20240113 00:00"), line, note));
    EXPECT_EQ(line, 30);
    EXPECT_FALSE(TRoomFX::IsRoomOutForService(201, At("20240112 00:00"), At("20240113 00:00"), line, note));
    EXPECT_EQ(line, -1);
}

TEST_F(OutOfOrder, UntilWhenARoomIsOutOfOrderOrInOrder)
{
    // The system date is 5 January 2024.
    AddLine(1, 101, "20240103", "12:00", "20240106", "18:00", TRoomMarker::OutOfOrder, 0);
    AddLine(2, 201, "20240108", "14:00", "20240110", "12:00", TRoomMarker::OutOfOrder, 0);
    AddLine(3, 201, "20240112", "14:00", "20240113", "12:00", TRoomMarker::OutOfOrder, 0);
    AddLine(4, 301, "20240101", "14:00", "20240110", "12:00", TRoomMarker::OutForService, 0);
    struct Case {
        int Room;
        QDateTime OutOfOrderUntil;
        QDateTime InOrderUntil;
    };
    // Room 101 is inside its period on the 5th, so it has an end and no date until which it is in
    // order. Room 201 is in order until 8 January 14:00, the nearer of its two periods. Room 301
    // is out for service, which counts for neither date.
    for (const Case& c : {Case{101, At("20240106 18:00"), QDateTime()}, Case{201, QDateTime(), At("20240108 14:00")},
                          Case{301, QDateTime(), QDateTime()}}) {
        TRoomFX room;
        // Both dates are those of the current row, so the room has to be chosen and the query
        // opened first.
        room.Properties().SetRoomNumber(c.Room);
        room.Open();
        EXPECT_EQ(room.OutOfOrderUntilDate(), c.OutOfOrderUntil) << c.Room;
        EXPECT_EQ(room.InOrderUntilDate(), c.InOrderUntil) << c.Room;
    }
    TRoomFX none;
    EXPECT_FALSE(none.OutOfOrderUntilDate().isValid()) << "no current room";
}

TEST_F(OutOfOrder, RoomsWhoseOutOfOrderPeriodEndsOnADayLeaveOutOwnerRooms)
{
    // The owner is the one thing that keeps 301 out, as its line has the same dates as that of
    // 101. Room 201 is left out as out for service and 102 because its period ends a day later.
    db.Exec("UPDATE Rooms SET CustomerNumber = 55 WHERE RoomNumber = 301");
    AddLine(1, 101, "20240103", "12:00", "20240105", "12:00", TRoomMarker::OutOfOrder, 0);
    AddLine(2, 301, "20240103", "12:00", "20240105", "12:00", TRoomMarker::OutOfOrder, 0);
    AddLine(3, 201, "20240103", "12:00", "20240105", "12:00", TRoomMarker::OutForService, 0);
    AddLine(4, 102, "20240103", "12:00", "20240106", "12:00", TRoomMarker::OutOfOrder, 0);
    TRoomFX rooms;
    rooms.SelectOOORoomsOnDeparture(QDate(2024, 1, 5));
    rooms.Open();
    QList<int> ids;
    for (rooms.First(); !rooms.Eof(); rooms.Next())
        ids << rooms.FieldByName(QStringLiteral("RoomNumber")).toInt();
    EXPECT_EQ(ids, QList<int>{101});

    TRoomFX counts;
    // On 4 January each of the four lines is running, so the count depends on the hotel and the
    // kind of line, not on the dates.
    counts.SelectCountPerRoomTypeOfRoomsOutOfOrderService(1, QString(), QDate(2024, 1, 4), false);
    counts.Open();
    ASSERT_FALSE(counts.Eof());
    EXPECT_EQ(counts.FieldByName(QStringLiteral("ReferenceNumber")).toInt(), 0);
    EXPECT_EQ(counts.FieldByName(QStringLiteral("cnt")).toInt(), 2) << "101 and 102 of hotel 1";
}

TEST_F(OutOfOrder, AllFutureNeedsTheReservationsProcedure)
{
    // With the procedure taken out of the registry the call has to fail with an error that names
    // it, instead of returning as if the work were done.
    TStoredProcRegistry::Unregister(QStringLiteral("SetOutOfOrderRoomAllFuture"));
    TXStateGuard work("OutOfOrder.AllFuture");
    try {
        TRoomFX::SetOutOfOrderRoomAllFuture(work.State(), 101);
        // FAIL records the failure and leaves the test; it is not caught by the handler below.
        FAIL() << "no error";
    } catch (const EOrvantaException& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("SetOutOfOrderRoomAllFuture"))) << e.what();
    }
}

using DoubleBooking = RoomFamilies;

TEST_F(DoubleBooking, TheSettingAndTheRoomsFlagAllowIt)
{
    db.Exec("UPDATE Rooms SET DoubleBookingAllowed = 1 WHERE RoomNumber = 101");
    // NULL is a case of its own beside 0: both mean that the room may not be double booked.
    db.Exec("UPDATE Rooms SET DoubleBookingAllowed = NULL WHERE RoomNumber = 102");
    db.Exec("UPDATE Rooms SET DoubleBookingAllowed = 0 WHERE RoomNumber = 103");
    TDoubleBookingController& controller = DoubleBookingController();
    EXPECT_FALSE(controller.DoubleBookingEnabled());
    EXPECT_FALSE(controller.DoubleBookingAllowed(101)) << "off, whatever the flag";
    // CanDoubleBook looks at the room's flag alone and says yes while the setting is off. The
    // controller needs both.
    EXPECT_TRUE(TRoomFX::CanDoubleBook(101));

    // The controller fetched above is used again after this change, so it must not hold on to the
    // setting it has read before.
    StoreGlobal(hsEnableDoubleBooking, "1");
    THotelSetupTX::CacheClear(true);
    struct Case {
        int Room;
        bool Allowed;
    };
    for (const Case& c : {Case{101, true}, Case{102, false}, Case{103, false}, Case{999, false}}) {
        // The three forms, by room, by reservation and by period, have to agree for each room,
        // including 999, which does not exist.
        EXPECT_EQ(controller.DoubleBookingAllowed(c.Room), c.Allowed) << c.Room;
        EXPECT_EQ(controller.DoubleBookingAllowed(c.Room, 1001, 0), c.Allowed) << c.Room;
        EXPECT_EQ(controller.DoubleBookingAllowed(c.Room, At("20240110 00:00"), At("20240111 00:00")), c.Allowed)
            << c.Room;
    }
    // Permission to double book is not a double booking: no line lies on 101, so the type is
    // single.
    EXPECT_EQ(controller.BookingType(101, At("20240110 00:00"), At("20240111 00:00")), dbtSingle);
}

TEST_F(DoubleBooking, TheDetailsOfTheLinesOnARoom)
{
    AddLine(1, 101, "20240110", "14:00", "20240112", "11:00", 1001, 5, 0, 0, doubleType);
    AddLine(2, 101, "20240112", "11:00", "20240113", "11:00", 1002, 2, 0, 0, singleType);
    AddLine(3, 101, "20240113", "14:00", "20240114", "11:00", 1003, 2, 0, 0, doubleType);
    AddLine(4, 102, "20240110", "14:00", "20240112", "11:00", 1004, 5, 0, 0, bedType);
    const std::shared_ptr<IDoubleBookingRoomDetails> details = DoubleBookingController().RoomDetails(
        101, At("20240111 00:00"), At("20240112 11:00"));
    // Stops the test here when the count is wrong, so the loop does not ask for an item that is
    // not there.
    ASSERT_EQ(details->GetCount(), 2);
    struct Case {
        int Status;
        int Hotel;
        int Reference;
    };
    const Case expected[] = {{5, 1, 1001}, {2, 2, 1002}};
    for (int i = 0; i < 2; ++i) {
        const TDoubleBookingRoomDetail& detail = details->GetItem(i);
        EXPECT_EQ(detail.RoomNumber(), 101);
        EXPECT_EQ(detail.Status(), expected[i].Status) << i;
        EXPECT_EQ(detail.HotelNumber(), expected[i].Hotel) << i;
        EXPECT_EQ(detail.ReferenceNumber(), expected[i].Reference) << i;
        EXPECT_EQ(detail.Pax(), 3) << "two adults and a child";
        // The detail carries no start date here, although both lines have one.
        EXPECT_FALSE(detail.FromDateTime().isValid());
    }
}

} // namespace

} // namespace vendrix
