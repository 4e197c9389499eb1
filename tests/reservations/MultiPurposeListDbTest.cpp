// The front desk's multi-purpose list on a database: which rows each mode and
// date finds (heads by their room line, persons by their own row), the rooms a
// row counts, the hall reservations, the minimum of rooms and the arrival hour.

#include "MultiPurposeListFixture.h"

namespace vendrix {

namespace {

using MultiPurposeList = TMultiPurposeListTest;

// Each row's own dates differ from those of its line, so every expected list shows which of the
// two was compared: heads go by the line, persons by the row.
TEST_F(MultiPurposeList, HeadsAreFoundByTheirLinePersonsByTheirOwnDates)
{
    Row(100, 0, "20240609", "20240613"); // its line arrives on the 10th, departs on the 12th
    Line({1, "20240610", "20240612"});
    Link(100, 0, 1);
    Row(100, 1, "20240610", "20240611"); // on the 10th, departing on the 11th
    Row(100, 2, "20240611", "20240613"); // on the 11th
    Line({2, "20240611", "20240613"});
    Link(100, 1, 2);
    Link(100, 2, 2);
    // The opposite trap: the row itself says the 10th to the 12th, so a search by the head's own
    // dates would list 110/0 too early both in the arrivals of the 10th and in the departures
    // until the 12th.
    Row(110, 0, "20240610", "20240612"); // its line arrives on the 11th
    Line({3, "20240611", "20240614"});
    Link(110, 0, 3);
    const struct {
        const char* Name;
        std::function<void(TSelectMultiPurposeParams&)> Setup;
        QStringList Rows;
    } cases[] = {
        {"arrivals of a day",
         [](auto& p) {
             p.FunctionMode = mpfmArrival;
             p.ArrivalDate = D(10);
         },
         {"100/0", "100/1"}},
        {"arrivals of a period",
         [](auto& p) {
             p.FunctionMode = mpfmArrival;
             p.ArrivalDate = D(10);
             p.ArrivalDateEnd = D(11);
         },
         {"100/0", "100/1", "100/2", "110/0"}},
        {"departures until a day",
         [](auto& p) {
             // Until includes the day itself: 100/0 leaves on the 12th by its line and 100/1 on
             // the 11th, while 100/2 leaves on the 13th and 110/0 on the 14th by its line.
             p.FunctionMode = mpfmDeparture;
             p.DepartureDate = D(12);
             p.DateType = dstUntil;
         },
         {"100/0", "100/1"}},
        {"departures on a day",
         [](auto& p) {
             p.FunctionMode = mpfmDeparture;
             p.DepartureDate = D(11);
         },
         {"100/1"}},
        {"departures of every day",
         [](auto& p) {
             // With dstAll the date set above has no effect, so all four rows come back although
             // only 100/1 departs on the 11th.
             p.DepartureDate = D(11);
             p.DateType = dstAll;
         },
         {"100/0", "100/1", "100/2", "110/0"}},
        {"no status asked: no rows", [](auto& p) { p.ReservationStatusSet = {}; }, {}},
        {"one person",
         [](auto& p) {
             p.ReferenceNumber = 100;
             p.GuestNumber = 2;
         },
         {"100/2"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(List(c.Setup), c.Rows) << c.Name;
}

TEST_F(MultiPurposeList, ARoomLineCountsItsRoomsOnce)
{
    // A line of two rooms shared by three persons arriving with it; a shared
    // line in house whose person has no pax; and a line of its own.
    Row(200, 0, "20240610");
    // Head 200/0 gets no room line of its own, and so it is missing from the expected rows below.
    for (int guest : {1, 2, 3}) {
        Row(200, guest, "20240610");
        Link(200, guest, 20);
    }
    Line({20, "20240610", "20240612", 0, 1, 2});
    Row(210, 0, "20240608", "20240612", rsInhouse);
    Row(210, 1, "20240608", "20240612", rsInhouse);
    Row(210, 2, "20240609", "20240612", rsInhouse);
    Line({21, "20240608", "20240612", 0, 1, 1, 0});
    Link(210, 1, 21);
    Link(210, 2, 21);
    Row(220, 0, "20240608", "20240612", rsInhouse, 2);
    Line({22, "20240608", "20240612", 0, 1, 3});
    Link(220, 0, 22);
    // A confirmed reservation with a plain line, there to be left out when more than one room is
    // asked for.
    Row(230, 0, "20240610");
    Line({23, "20240610", "20240612"});
    Link(230, 0, 23);
    // The line's two rooms are put on 200/1, the first person sharing it; 200/2 and 200/3 show 0,
    // so a sum over the rows gives 2 and not 6.
    EXPECT_EQ(List([](auto& p) { p.ReferenceNumber = 200; }, "SpecNumberOfRooms"),
              (QStringList{"200/1=2", "200/2=0", "200/3=0"}));
    EXPECT_EQ(List(
                  [](auto& p) {
                      p.FunctionMode = mpfmInhouse;
                      p.ReservationStatusSet = TReservationStatusSet{rsInhouse};
                      p.InhouseDate = D(10);
                  },
                  "SpecNumberOfRooms"),
              (QStringList{"210/1=0", "210/2=0", "220/0=3"}))
        << "a shared line whose person arrives with it and has no pax counts none; the others after the first none";
    // The minimum is compared with the rooms of the line, not with the counted column: 200/2 and
    // 200/3 count 0 but stay, as their line has two rooms and 2 > 1. The in-house rows drop out
    // through the status List sets by default.
    EXPECT_EQ(List([](auto& p) { p.MinimumNumberOfRooms = 1; }), (QStringList{"200/1", "200/2", "200/3"}))
        << "more rooms than the minimum";
}

TEST_F(MultiPurposeList, HallReservationsOfADayLeaveTableLinesOfStatusFiveOut)
{
    // Rows 300, 310 and 320 have only a conference line, 330 only a room line, so each side of the
    // search can be told apart.
    Row(300, 0, "20240610");
    db.Exec("INSERT INTO ReservationConferenceLine (ReservationConfLineNumber, ReferenceNumber, GuestNo, TableStatus)"
            " VALUES (1, 300, 0, 0), (2, 310, 0, 5), (3, 320, 0, 2)");
    Row(310, 0, "20240610");
    Row(320, 0, "20240611");
    Row(330, 0, "20240610");
    Line({33, "20240610", "20240612"});
    Link(330, 0, 33);
    // 310 is left out by its table status 5 and 320 by its arrival on the 11th; the room
    // reservation 330 stays in the list beside the hall reservation 300.
    EXPECT_EQ(List([](auto& p) {
                  p.IncludeHallReservations = true;
                  p.ArrivalDate = D(10);
              }),
              (QStringList{"300/0", "330/0"}));
    EXPECT_EQ(List([](auto& p) { p.ArrivalDate = D(10); }), QStringList{"330/0"}) << "rooms only without halls";
}

TEST_F(MultiPurposeList, AnArrivalHourIsATime)
{
    int reference = 400;
    for (const char* time : {"08:59", "09:00", "10:00", "23:59"}) {
        // The number is raised first, so the times belong to 401 up to 404, and each number serves
        // as the line number as well.
        Row(++reference, 0, "20240610");
        db.Exec(QStringLiteral("UPDATE Reservations SET ArrivalTime = '%1' WHERE ReferenceNumber = %2")
                    .arg(QLatin1String(time))
                    .arg(reference));
        Line({reference, "20240610", "20240612"});
        Link(reference, 0, reference);
    }
    // The hour is an exclusive bound: 08:59 passes, 09:00 itself does not.
    EXPECT_EQ(List([](auto& p) { p.ArrivalTime = 9; }), QStringList{"401/0"}) << "before nine only";
    // 24 is no time of the clock but has to work as the end of the day, so that 23:59 is still
    // found.
    EXPECT_EQ(List([](auto& p) { p.ArrivalTime = 24; }).size(), 4);
}

TEST_F(MultiPurposeList, TheNotesAreJoinedInSql)
{
    // The setting is stored for hotel customer 101, so the search below must ask for the same
    // customer to have the pages joined.
    ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsShowAllNotesInPreview, true, 101));
    Row(500, 0, "20240610");
    Line({50, "20240610", "20240612"});
    Link(500, 0, 50);
    db.Exec("INSERT INTO ReservationNotes (ReferenceNumber, GuestNumber, NotePage, FK_HotelCustomerNumber, Text)"
            " VALUES (500, 0, 1, 101, 'Late'), (500, 0, 3, 101, 'Quiet room')");
    const auto ofHotel = [](TSelectMultiPurposeParams& p) { p.HotelCustomerNumber = 101; };
    // Pages 1 and 3 are joined by one line break; the missing page 2 leaves no empty line.
    // FieldNote holds page 1 alone.
    EXPECT_EQ(List(ofHotel, "Note"), QStringList{"500/0=Late\nQuiet room"});
    EXPECT_EQ(List(ofHotel, "FieldNote"), QStringList{"500/0=Late"});
}

} // namespace

} // namespace vendrix
