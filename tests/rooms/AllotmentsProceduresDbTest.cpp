// The booked rooms of an allotment and the allotments' procedures on a database:
// which bookings count, the count per room type and date, the overbooking answer,
// the raise after an allocation, the period from the lines, the clearing on a
// change of hotel, the three copies and the deletion of old allotments.

#include "AllotmentsFixture.h"
#include "data/XState.h"
#include "rooms/allotments/AllotmentCurrentCount.h"
#include "rooms/allotments/AllotmentFX.h"

#include <functional>
#include <gtest/gtest.h>

namespace vendrix {

namespace {

// The rule for booked rooms exists three times, in C++, as a database function and in a procedure.
// The helper here holds all three to the same number, so a change to one of them has to be made in
// the others.
class AllotmentsProcedures : public TAllotmentsTest {
protected:
    // The night of 11 January counted three ways: the C++ rule, the database
    // function and the procedure's rows.
    void ExpectBooked(int AType, int AExpected, const char* AWhat)
    {
        EXPECT_EQ(AllotmentBookedRooms(*TXState::GetDefaultState(), 1, AType, Day(20240111)), AExpected) << AWhat;
        EXPECT_EQ(Scalar(QStringLiteral("SELECT GetCurrentCount(1, %1, '20240111')").arg(AType)), AExpected) << AWhat;
        TAllotmentCurrentCount count;
        count.OpenWithRoomType(1, Day(20240111), Day(20240111), AType);
        // The procedure gives no row for a night without bookings, so a failed Find is read as 0.
        // CurrentCount is read only once Find has moved to the row.
        EXPECT_EQ(count.Find(AType, Day(20240111)) ? count.GetAsInteger(QStringLiteral("CurrentCount")) : 0, AExpected)
            << AWhat;
    }
};

TEST_F(AllotmentsProcedures, TheBookedRoomsCountOnlyWhatHoldsTheNight)
{
    // Double and Single are the rooms expected for the night of 11 January, the one night the
    // helper counts.
    struct Case {
        const char* What;
        std::function<void()> Book;
        int Double;
        int Single;
    };
    const Case cases[] = {
        {"nothing booked", [] {}, 0, 0},
        {"a confirmed booking of two rooms", [this] { AddBooking(1, 1, doubleType, 0, "20240110", "20240112", 2); }, 2,
         0},
        {"confirmed (0), guaranteed (2), tentative (4) and in house (5) count",
         [this] {
             // Four bookings of one room each, one per status, so a status wrongly left out would
             // lower the count of 4.
             AddBooking(1, 0, doubleType, 0, "20240111", "20240112");
             AddBooking(1, 2, doubleType, 0, "20240111", "20240112");
             AddBooking(1, 4, doubleType, 0, "20240111", "20240112");
             AddBooking(1, 5, doubleType, 0, "20240111", "20240112");
         },
         4, 0},
        {"waiting list (3), checked out (6), cancelled (7) and no-show (8) do not",
         [this] {
             AddBooking(1, 3, doubleType, 0, "20240111", "20240112");
             AddBooking(1, 6, doubleType, 0, "20240111", "20240112");
             AddBooking(1, 7, doubleType, 0, "20240111", "20240112");
             AddBooking(1, 8, doubleType, 0, "20240111", "20240112");
         },
         0, 0},
        {"the departure night and nights after it do not count",
         [this] {
             // A stay from the 9th to the 11th covers the nights of the 9th and 10th, and the next
             // one covers the 12th, so neither holds the 11th.
             AddBooking(1, 1, doubleType, 0, "20240109", "20240111");
             AddBooking(1, 1, doubleType, 0, "20240112", "20240113");
         },
         0, 0},
        {"an allocated room counts on its own type",
         [this] { AddBooking(1, 1, doubleType, 201, "20240111", "20240112"); }, 0, 1},
        {"another allotment's booking does not count",
         [this] { AddBooking(2, 1, doubleType, 0, "20240111", "20240112"); }, 0, 0},
        {"a line of two guests counts once; a cancelled head's line goes whatever its name list",
         [this] {
             // Both guests link to the one line, which must still count as one room.
             AddBooking(1, 1, doubleType, 0, "20240111", "20240112", 1, {1});
             // The head is cancelled but the second guest has status 1. The head's status decides,
             // so the line adds nothing and the total stays 1.
             AddBooking(1, 7, doubleType, 0, "20240111", "20240112", 1, {1});
         },
         1, 0},
    };
    for (const Case& c : cases) {
        // The bookings of the previous case would otherwise add up: the two rooms of the second
        // case would turn the 4 of the third into 6.
        db.Exec("DELETE FROM ReservationRoomLineXTab");
        db.Exec("DELETE FROM Reservations");
        db.Exec("DELETE FROM ReservationRoomline");
        db.Exec("DELETE FROM ReservationMain");
        c.Book();
        ExpectBooked(doubleType, c.Double, c.What);
        ExpectBooked(singleType, c.Single, c.What);
    }
}

TEST_F(AllotmentsProcedures, TheCurrentCountQueryAnswersItsEdgeCases)
{
    // DBL has one room on the nights of 10, 11 and 12 January, and SGL has two rooms on the 11th.
    AddBooking(1, 1, doubleType, 0, "20240110", "20240113", 1);
    AddBooking(1, 1, singleType, 0, "20240111", "20240112", 2);
    TAllotmentCurrentCount count;
    EXPECT_FALSE(count.Find(doubleType, Day(20240110))) << "Find before any open";
    EXPECT_EQ(count.AllotmentCount(1, -1, Day(20240111), QDate()), 0) << "hotel -1 has no room type";
    // Hotel 1 owns DBL only; an invalid end counts the one day.
    EXPECT_EQ(count.AllotmentCount(1, 1, Day(20240111), QDate()), 1);
    // One DBL room on three nights gives 3: the count adds up nights and is not a number of
    // bookings.
    EXPECT_EQ(count.AllotmentCount(1, 1, Day(20240110), Day(20240112)), 3);
    // Hotel 2 owns SGL, so its two rooms on the 11th count. The hotel is matched through the room
    // type here; allotment 1 is not linked to hotel 2.
    EXPECT_EQ(count.AllotmentCount(1, 2, Day(20240110), Day(20240112)), 2);
    // Opening again on the same object replaces the earlier result.
    count.OpenWithRoomType(1, Day(20240110), Day(20240112), 0);
    EXPECT_TRUE(count.Find(singleType, Day(20240111))) << "room type 0 asks for every room type";
    EXPECT_TRUE(count.Find(doubleType, Day(20240112)));
    // SGL is booked for the 11th alone, and a night without bookings has no row.
    EXPECT_FALSE(count.Find(singleType, Day(20240112)));
}

TEST_F(AllotmentsProcedures, OverbookingAnswersNoLineEnoughOrOverbooked)
{
    // Four of the five rooms are taken on each of the three nights, which leaves exactly one.
    AddBooking(1, 1, doubleType, 0, "20240110", "20240113", 4);
    struct Case {
        const char* What;
        int Type;
        int From, To, Wanted;
        TOverBookType Expected;
    };
    // The wanted rooms are added to the booked ones: 4 + 1 fits into 5, 4 + 2 does not. No line
    // during the whole stay gives obNone, but one missing night gives obTotal. From the 12th to
    // the 14th the night of the 13th has no line, while a stay ending on the 13th does not need
    // one.
    const Case cases[] = {
        {"a type without lines", singleType, 20240110, 20240112, 0, obNone},
        {"a period without lines", doubleType, 20240201, 20240203, 0, obNone},
        {"one room free on every night", doubleType, 20240110, 20240113, 1, obType},
        {"the booked rooms themselves", doubleType, 20240110, 20240113, 0, obType},
        {"two wanted, one free", doubleType, 20240110, 20240113, 2, obTotal},
        {"a night of the stay without a line", doubleType, 20240112, 20240114, 1, obTotal},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TAllotmentFX::CheckForOverbookingOnAllotment(1, c.Type, Day(c.From), Day(c.To), c.Wanted), c.Expected)
            << c.What;
}

TEST_F(AllotmentsProcedures, ModifyRaisesTheAllocatedTypeWhereItIsOverbooked)
{
    // SGL holds one room on the 10th and has no line on the 11th. The bookings then take two rooms
    // on the 10th, one of them through the allocated room 201, and one room on the 11th.
    AddLine(1, singleType, "20240110", 1);
    AddBooking(1, 1, doubleType, 201, "20240110", "20240112", 1);
    AddBooking(1, 1, singleType, 0, "20240110", "20240111", 1);
    {
        TXStateGuard work(QStringLiteral("AllotmentsProcedures.Modify"));
        EXPECT_TRUE(TAllotmentFX::Modify(work.State(), 1, Day(20240110), Day(20240112), singleType));
        work.Commit();
    }
    EXPECT_EQ(Held(1, singleType, "20240110"), 2) << "raised to the two booked";
    EXPECT_EQ(Held(1, singleType, "20240111"), 1) << "made for the one booked";
    // The new line keeps InitialCount 0, so the one room it holds is in TotalChange. The raise
    // stays apart from the rooms first agreed.
    EXPECT_EQ(Scalar("SELECT InitialCount FROM AllotmentLines WHERE RoomTypeNumber = " + QString::number(singleType)
                     + " AND DateStamp = '20240111'"),
              0);
    // The first booking was made as DBL but sits in an SGL room, and only the type passed to
    // Modify is raised.
    EXPECT_EQ(Held(1, doubleType, "20240110"), 5) << "another type untouched";
}

TEST_F(AllotmentsProcedures, ThePeriodComesFromTheLinesThatHoldRooms)
{
    // A line of 0 rooms must not pull the start back to the 8th, while 2 - 1 = 1 room on the 15th
    // is enough to move the end.
    AddLine(1, doubleType, "20240108", 0);
    AddLine(1, singleType, "20240115", 2, -1);
    QDate start, end;
    {
        TXStateGuard work(QStringLiteral("AllotmentsProcedures.Period"));
        // The dates come back through start and end and are also written to the allotment, so both
        // are checked.
        TAllotmentFX::UpdateStartAndEndDate(work.State(), 1, start, end);
        work.Commit();
    }
    EXPECT_EQ(start, Day(20240110));
    EXPECT_EQ(end, Day(20240115));
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Allotments WHERE StartDate = '20240110' AND EndDate = '20240115'"), 1);
    AddAllotment(2, "Empty", "20240101", "20240102", 0, 10);
    {
        TXStateGuard work(QStringLiteral("AllotmentsProcedures.Period"));
        // The variables still hold the dates of allotment 1. An invalid start afterwards proves
        // that the call reset them.
        TAllotmentFX::UpdateStartAndEndDate(work.State(), 2, start, end);
        work.Commit();
    }
    EXPECT_FALSE(start.isValid());
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Allotments WHERE AllotmentNumber = 2 AND StartDate = '20240101'"), 1)
        << "an allotment without lines keeps its dates";
}

TEST_F(AllotmentsProcedures, ChangingTheHotelClearsTheOtherHotels)
{
    AddLine(1, singleType, "20240110", 3);
    // Allotment 1 is now linked to customers 10 and 20, with DBL lines for hotel 1 and an SGL line
    // for hotel 2.
    db.Exec("INSERT INTO AllotmentHotelXTAB (AllotmentNumber, HotelCustomerNumber) VALUES (1, 20)");
    {
        TXStateGuard work(QStringLiteral("AllotmentsProcedures.Clear"));
        // The hotel to keep, 2, comes before the allotment, 1. Swapping the two would keep hotel
        // 1's rows instead.
        TAllotmentFX::ClearAllotmentWhenChangingHotel(work.State(), 2, 1);
        work.Commit();
    }
    // The three DBL lines of hotel 1 go and the SGL line stays.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM AllotmentLines"), 1);
    EXPECT_EQ(Held(1, singleType, "20240110"), 3);
    EXPECT_EQ(Ints("SELECT HotelCustomerNumber FROM AllotmentHotelXTAB"), QList<int>{20});
}

TEST_F(AllotmentsProcedures, TheCopiesLandOnTheirDestinationDates)
{
    // Monday 8 January holds 1, Wednesday 10 January 5 (the fixture's), Sunday 14
    // January 7; SGL of hotel 2 holds 9 on the 10th.
    AddLine(1, doubleType, "20240108", 1);
    AddLine(1, doubleType, "20240114", 7);
    // Hotel 1 has no SGL rooms, so the copies made for customer 10 must pass this line by.
    AddLine(1, singleType, "20240110", 9);
    struct Case {
        const char* What;
        std::function<void(TDbState*)> Copy;
        std::vector<std::tuple<int, const char*, int>> Expected; // type, day, held (-1 none)
    };
    // The week copy moves each day by seven: Monday the 8th to the 15th, Wednesday the 10th to the
    // 17th, Sunday the 14th to the 21st. Tuesday the 9th has no line, so the 16th gets none.
    const Case cases[] = {
        {"a week, weekday on weekday",
         [](TDbState* s) { TAllotmentFX::CopyWeekToPeriod(s, 1, 10, Day(20240108), Day(20240115), Day(20240121)); },
         {{doubleType, "20240115", 1},
          {doubleType, "20240116", -1},
          {doubleType, "20240117", 5},
          {doubleType, "20240118", 5},
          {doubleType, "20240121", 7},
          {singleType, "20240117", -1}}},
        {"a day onto a period, of the hotel's room types only",
         [](TDbState* s) { TAllotmentFX::CopyDayToPeriod(s, 1, 10, Day(20240110), Day(20240201), Day(20240202)); },
         {{doubleType, "20240201", 5}, {doubleType, "20240202", 5}, {singleType, "20240201", -1}}},
        {"a day without a line removes the destination's line",
         [](TDbState* s) { TAllotmentFX::CopyDayToPeriod(s, 1, 10, Day(20240109), Day(20240111), Day(20240111)); },
         {{doubleType, "20240111", -1}, {doubleType, "20240112", 5}}},
        {"one room type",
         [this](TDbState* s) {
             // This copy names a room type instead of a hotel, so it can reach SGL, and the DBL
             // line of the 12th keeps its 5.
             TAllotmentFX::CopyRoomTypeToPeriod(s, 1, singleType, Day(20240110), Day(20240111), Day(20240112));
         },
         {{singleType, "20240111", 9}, {singleType, "20240112", 9}, {doubleType, "20240112", 5}}},
    };
    // The cases share one database and run in order. The week copy takes the 18th from the 11th,
    // whose DBL line the third case removes, so it has to run before that.
    for (const Case& c : cases) {
        {
            TXStateGuard work(QStringLiteral("AllotmentsProcedures.Copy"));
            c.Copy(work.State());
            work.Commit();
        }
        for (const auto& [type, day, held] : c.Expected)
            EXPECT_EQ(Held(1, type, QLatin1String(day)), held) << c.What << " " << day;
    }
    // The copied rooms are held in InitialCount alone.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM AllotmentLines WHERE TotalChange <> 0"), 0);
}

TEST_F(AllotmentsProcedures, OldAllotmentsGoUnlessALiveReservationUsesThem)
{
    // Allotments that ended before 1 January 2024 may go. The fixture's own ends on 12 January and
    // stays.
    THotelSetupTX::SetSettingDateTime(hsAllotmentsDeletedBefore, Day(20240101).startOfDay(), 0);
    // This one has no end date, so the deletion mark alone must be enough to remove it.
    AddAllotment(2, "Marked", "20230101", QVariant(), 0, 10);
    db.Exec("UPDATE Allotments SET MarkAsDeleted = '2023-06-01 00:00:00' WHERE AllotmentNumber = 2");
    AddAllotment(3, "Ended", "20231201", "20231231", 0, 10);
    AddLine(3, doubleType, "20231231", 2);
    AddAllotment(4, "Ended but in use", "20231201", "20231231", 0, 10);
    // Status 1 is a live reservation and keeps allotment 4, although it ended on the same day as
    // 3.
    AddBooking(4, 1, doubleType, 0, "20231230", "20231231");
    AddAllotment(5, "Ended, its guests gone", "20231201", "20231220", 0, 10);
    // Status 6, checked out, no longer protects an allotment, so 5 goes even though a reservation
    // still names it.
    AddBooking(5, 6, doubleType, 0, "20231218", "20231219");
    // Without an end date or a mark, an early start is no reason to delete.
    AddAllotment(6, "Open-ended", "20231201", QVariant(), 0, 10);
    db.Exec("INSERT INTO CustomerAllotmentsXTab (AllotmentNumber, CustomerNumber, HotelNumber) VALUES (3, 77, 1)");
    db.Exec("INSERT INTO CustomerAllotmentsXTab (AllotmentNumber, CustomerNumber, HotelNumber) VALUES (4, 77, 1)");
    const TDeleteInfo info = TAllotmentFX::DeleteOldAllotments(nullptr, ppAll);
    // Allotments 2, 3 and 5 go.
    EXPECT_EQ(info.Deleted, 3);
    EXPECT_EQ(Ints("SELECT AllotmentNumber FROM Allotments ORDER BY AllotmentNumber"), (QList<int>{1, 4, 6}));
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM AllotmentLines WHERE AllotmentNumber = 3"), 0);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM AllotmentHotelXTAB WHERE AllotmentNumber IN (2, 3, 5)"), 0);
    EXPECT_EQ(Ints("SELECT AllotmentNumber FROM CustomerAllotmentsXTab"), QList<int>{4});
    // The line and the customer link of 3, the hotel links of 2, 3, 5 and the allotment rows.
    EXPECT_EQ(info.TotalRowsAffected, 8);
}

} // namespace

} // namespace vendrix
