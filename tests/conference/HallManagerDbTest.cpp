// The hall manager on a database: the hall line of an arrangement line (reused,
// the hall's type as fallback, none without a type), the instructor's line, the
// next screen line, opening hours of ordinary and staff halls, the climbing
// places, the per-hall lists as quoted texts, the charge departments in the
// caller's unit of work, the table bookings at check-out, and the reservation
// model's hall questions answered by the halls.

#include "HallsFixture.h"
#include "conference/RegisterConference.h"
#include "conference/halls/HallMX.h"
#include "data/XState.h"
#include "folio/client/CheckoutServices.h"
#include "reservations/model/HallBookings.h"
#include "rooms/RoomFXReads.h"
#include "schema/defs/ArrangementLinesDef.h"
#include "schema/defs/ArrangementReservationConferenceLineXtabDef.h"
#include "schema/defs/ConferenceRoomSubTypeRoomsEXTabDef.h"
#include "schema/defs/ConferenceroomSetupDef.h"
#include "schema/defs/ConferenceroomTablesDef.h"
#include "schema/defs/PacketDef.h"
#include "schema/defs/ProductPricePacketDef.h"
#include "schema/defs/ConferenceroomSubtypesDef.h"
#include "schema/defs/DepartmentsDef.h"
#include "schema/defs/OnlineBookTypeDef.h"
#include "schema/defs/OnlineBookTypeHallXTabDef.h"
#include "schema/defs/ReservationMainDef.h"
#include "schema/defs/ReservationReservationXtabDef.h"
#include "schema/defs/ScheduleDef.h"

#include <climits>
#include <gtest/gtest.h>

namespace vendrix {

namespace {

// A Wednesday. The staff schedule test depends on that weekday, and the "20240110" texts in the
// lines below spell the same date, so the two must change together.
const QDate kDay(2024, 1, 10);

QDateTime At(int AHour, int AMinute = 0, const QDate& ADay = kDay)
{
    return QDateTime(ADay, QTime(AHour, AMinute));
}

// The common ground of these tests: hall 1 has the ordinary type 4, hall 2 the staff schedule type
// 13 and hall 3 the climbing type 6. Reservation 100 owns most of the lines. Type 1 exists but
// belongs to none of these three halls, so a booked type 1 can be told from a fallback to the
// hall's type.
class HallManager : public THallsTest {
protected:
    void SetUp() override
    {
        // The base class goes first: the tables for halls, hall types and conference lines are
        // written to below but are not among those created here.
        THallsTest::SetUp();
        RegisterConference();
        const TOrvantaDef& c = OrvantaDef();
        for (const TTableDef* def : std::initializer_list<const TTableDef*>{
                 &c.ReservationMain(), &c.ReservationReservationXtab(), &c.ArrangementLines(),
                 &c.ArrangementReservationConferenceLineXtab(), &c.ConferenceroomSubtypes(),
                 &c.ConferenceRoomSubTypeRoomsEXTab(), &c.OnlineBookType(), &c.OnlineBookTypeHallXTab(),
                 &c.Departments(), &c.Schedule()})
            db.CreateTable(*def);
        AddType(1, QStringLiteral("M"), 1, int(htrtHall));
        AddType(4, QStringLiteral("B"), 1, int(htrtHall));
        AddType(13, QStringLiteral("S"), 1, int(htrtStaffSchedule));
        AddType(6, QStringLiteral("K"), 1, int(htrtClimbing));
        AddHall(1, 1, 4);
        AddHall(2, 2, 13);
        AddHall(3, 3, 6);
        AddReservation(100, 0);
        // The hotel number matters: the charge department test compares a department's hotel with
        // hotel 1 of this row.
        db.Exec("INSERT INTO ReservationMain (ReferenceNumber, HotelNumber, ReservationType) VALUES (100, 1, 0)");
        db.Exec("INSERT INTO ArrangementLines (ArrangementLineNumber) VALUES (70)");
    }

    // Gives -1 for NULL. Without the COALESCE a NULL would convert to 0 and could not be told from
    // a stored 0, which is what one of the cases expects.
    int HallLineOfArrangement()
    {
        return Value("SELECT COALESCE(FK_HallLineNumber, -1) FROM ArrangementLines WHERE ArrangementLineNumber = 70")
            .toInt();
    }

    // An empty QVariant is bound as NULL, which is how a case leaves out one of the two times.
    void Opening(int AHall, const QVariant& AOpening, const QVariant& AClosing)
    {
        db.Exec("UPDATE ConferenceRooms SET OpeningTime = :o, CloseTime = :c WHERE ConferenceRoomNumber = :h",
                P({{"o", AOpening}, {"c", AClosing}, {"h", AHall}}));
    }
};

TEST_F(HallManager, AnArrangementLineGetsAHallLineReusedOrNew)
{
    struct Case {
        const char* Name;
        QList<THallsTest::TLine> Lines;
        int BookedType;
        int Hall;
        int Line;         // the line found, 0 for none, -1 for a new line
        QVariant NewType; // the booked type of the new line
    };
    for (const Case& c : {
             Case{"an overlapping line of the reservation on the hall", {{9, 1, 100}}, 1, 1, 9, QVariant()},
             Case{"a line of another reservation", {{9, 1, 101}}, 1, 1, -1, 1},
             Case{"a missing type falls back to the hall's", {}, 77, 1, -1, 4},
             Case{"hall 0 and a missing type", {}, 77, 0, 0, QVariant()},
         }) {
        db.Exec("DELETE FROM ReservationConferenceLine");
        db.Exec("DELETE FROM ArrangementReservationConferenceLineXtab");
        for (const THallsTest::TLine& line : c.Lines)
            AddLine(line);
        TXStateGuard work(QStringLiteral("HallManagerTest"));
        const int line = THallMX::CreateNewHallReservation(work.State(), 100, 0, c.BookedType, c.Hall, At(11), At(13),
                                                           2, 70, true);
        // The checks read through the fixture's own database object, so the unit is committed
        // first. A guard that leaves its scope without Commit rolls back.
        work.Commit();
        // Lines put in by the cases have small numbers such as 9, so the range from 5000 up picks
        // out the lines made by the call.
        const QList<int> made = Ints("SELECT ReservationConfLineNumber FROM ReservationConferenceLine"
                                     " WHERE ReservationConfLineNumber >= 5000");
        if (c.Line < 0) {
            // An ASSERT rather than an EXPECT, because the next check takes the first element and
            // the list must not be empty there.
            ASSERT_EQ(made.size(), 1) << c.Name;
            EXPECT_EQ(line, made.first()) << c.Name;
            EXPECT_EQ(Ints("SELECT ReservationConfLineNumber FROM ArrangementReservationConferenceLineXtab"), made)
                << c.Name;
            EXPECT_EQ(Value("SELECT BookedConferenceRoomTypeNumber FROM ReservationConferenceLine"
                            " WHERE ReservationConfLineNumber >= 5000")
                          .toInt(),
                      c.NewType.toInt())
                << c.Name;
            EXPECT_EQ(Value("SELECT ArrivalDate || ' ' || ArrivalTime || '-' || DepartureTime FROM"
                            " ReservationConferenceLine WHERE ReservationConfLineNumber >= 5000")
                          .toString(),
                      QStringLiteral("20240110 11:00-13:00"))
                << c.Name;
        } else {
            EXPECT_TRUE(made.isEmpty()) << c.Name;
            EXPECT_EQ(line, c.Line) << c.Name;
        }
        EXPECT_EQ(HallLineOfArrangement(), line) << c.Name;
    }
}

TEST_F(HallManager, AnInstructorLineIsAlwaysNewAndTheNextScreenLineFollowsTheLast)
{
    EXPECT_EQ(THallMX::GetNextScreenLine(100), 1);
    AddLine({9, 1, 100});
    db.Exec("UPDATE ReservationConferenceLine SET ScreenLine = 4");
    EXPECT_EQ(THallMX::GetNextScreenLine(100), 5);
    TXStateGuard work(QStringLiteral("HallManagerTest"));
    const int line = THallMX::CreateNewHallInstructorLine(work.State(), 100, 1, 77, 1, At(10), At(12), 0, 5);
    work.Commit();
    EXPECT_EQ(Ints("SELECT ReservationConfLineNumber FROM ReservationConferenceLine ORDER BY 1"), (QList<int>{9, line}))
        << "no overlap search";
    EXPECT_EQ(Value("SELECT BookedConferenceRoomTypeNumber FROM ReservationConferenceLine"
                    " WHERE ReservationConfLineNumber = :l",
                    P({{"l", line}}))
                  .toInt(),
              77)
        << "no fallback to the hall's type";
}

// Moving a course must not be blocked by the course's own lines, including those of its attendees,
// while a line of any unrelated reservation on the hall does block it.
TEST_F(HallManager, ACourseMovesWhenItsHallsAreFreeOfOtherBookings)
{
    // Course 500 with attendee 501 on hall 1 from 10:00 to 12:00; reservation 100
    // on hall 1 from 14:00 to 16:00.
    for (int reference : {500, 501}) {
        // The course is linked to itself as well as to its attendee, so the cross table alone
        // yields both references, 500 and 501.
        AddReservation(reference, 0);
        db.Exec("INSERT INTO ReservationReservationXtab (FK_ReferenceNumber, FK_ReferenceNumberSub) VALUES (500, :r)",
                P({{"r", reference}}));
    }
    AddLine({1, 1, 501});
    AddLine({2, 1, 100, "20240110", "14:00", "20240110", "16:00"});
    struct Case {
        const char* Name;
        QDateTime From;
        QDateTime To;
        bool Free;
    };
    // 13:00 to 15:00 runs into the booking that starts at 14:00. 11:00 to 13:00 overlaps the
    // attendee's line until 12:00 but ends before 14:00, so it counts as free.
    for (const Case& c : {
             Case{"over the other booking", At(13), At(15), false},
             Case{"after it", At(17), At(18), true},
             Case{"over the course's own span", At(11), At(13), true},
         })
        EXPECT_EQ(THallMX::IsHallsAvailable(nullptr, 1, c.From, c.To, QStringLiteral("ignored")), c.Free) << c.Name;
    EXPECT_TRUE(THallMX::IsHallsAvailable(nullptr, 99, At(13), At(15), QString())) << "no lines";
}

// Both limits are inclusive: 08:00 to 17:00 is open, and one minute beyond either end is closed.
// The hours count when the setting is on and both times are filled in; with an opening time alone
// even 06:00 to 20:00 is open.
TEST_F(HallManager, AnOrdinaryHallIsOpenWithinItsHours)
{
    struct Case {
        const char* Name;
        bool UseDepartureTimes;
        QVariant Opening;
        QVariant Closing;
        QDateTime From;
        QDateTime To;
        bool Open;
    };
    // The opening hours are stored on 30 December 1899, the zero day of OLE dates, so they stand
    // for a time of day. The bookings lie in 2024, so the comparison has to leave the date out:
    // compared as full time stamps, 07:59 would come after this opening time.
    const QVariant eight = RoomTimeStamp(QDateTime(QDate(1899, 12, 30), QTime(8, 0)));
    const QVariant five = RoomTimeStamp(QDateTime(QDate(1899, 12, 30), QTime(17, 0)));
    for (const Case& c : {
             Case{"the setting off", false, eight, five, At(6), At(20), true},
             Case{"08:00 to 17:00", true, eight, five, At(8), At(17), true},
             Case{"from 07:59", true, eight, five, At(7, 59), At(17), false},
             Case{"until 17:01", true, eight, five, At(8), At(17, 1), false},
             Case{"only an opening time", true, eight, QVariant(), At(6), At(20), true},
         }) {
        // The old setting goes before the new one is stored, and the cache is cleared before the
        // hall is asked. Otherwise a case could be answered with the value of the case before it.
        db.Exec("DELETE FROM HotelSetup");
        StoreGlobal(hsUseDepTimeInArrangement, c.UseDepartureTimes ? "1" : "0");
        THotelSetupTX::CacheClear(true);
        Opening(1, c.Opening, c.Closing);
        EXPECT_EQ(THallMX::IsHallOpen(1, c.From, c.To), c.Open) << c.Name;
    }
}

// A staff hall takes its hours from the schedule of its type, not from the hall's own opening
// times. The stored event lies on Monday 8 January, so the Wednesday cases can succeed through the
// recurrence alone.
TEST_F(HallManager, AStaffScheduleIsOpenWithinItsEventsHours)
{
    StoreGlobal(hsUseDepTimeInArrangement, "1");
    // The staff's type 13: Monday 8 January 09:00-15:00, every week on Mondays
    // and Wednesdays.
    db.Exec("INSERT INTO Schedule (ResourceID, Start, Finish, RecurrenceInfoTranslated) VALUES (13, :s, :f, :r)",
            P({{"s", RoomTimeStamp(At(9, 0, QDate(2024, 1, 8)))},
               {"f", RoomTimeStamp(At(15, 0, QDate(2024, 1, 8)))},
               {"r", "0,0,0,20240131,13,1,1,20240108,0"}}));
    struct Case {
        const char* Name;
        int Hall;
        QDateTime From;
        QDateTime To;
        bool Open;
    };
    // The event's ends are inclusive, as 09:00 to 15:00 shows, and starting one minute early is
    // refused. Hall 1 is refused because of its type, whatever the time.
    for (const Case& c : {
             Case{"a hall that is no staff schedule", 1, At(10), At(11), false},
             Case{"Wednesday within the hours", 2, At(9), At(15), true},
             Case{"Wednesday from 08:59", 2, At(8, 59), At(11), false},
             Case{"Thursday", 2, At(10, 0, kDay.addDays(1)), At(11, 0, kDay.addDays(1)), false},
         }) {
        EXPECT_EQ(THallMX::IsStaffOpen(c.Hall, c.From, c.To), c.Open) << c.Name;
        // The two questions part on Thursday: IsStaffOpen says no because no event falls on that
        // day, while IsHallOpen says yes. At 08:59 on Wednesday there are hours to break, so both
        // say no.
        if (c.Hall == 2) {
            // A scheduled hall without hours on the day stays open.
            EXPECT_EQ(THallMX::IsHallOpen(c.Hall, c.From, c.To), c.Open || c.From.date() != kDay) << c.Name;
        }
    }
    // Hall 1 has no bookings in this test, so the refusal comes from its not being a staff
    // schedule.
    EXPECT_FALSE(THallMX::IsStaffAvailable(1, At(10), At(11)));
}

// Two limits are checked against the hall's 10 places: the climbers who start within the booking
// interval, and those present during the longer availability check. Each has its own message.
TEST_F(HallManager, ClimbersNeedStartingPlacesAndPlaces)
{
    StoreGlobal(hsHallClimbingBookingIntervalInMinutes, "30");
    StoreGlobal(hsHallClimbingAvailabilityCheckInMinutes, "30");
    db.Exec("UPDATE ConferenceRooms SET Pax = 10 WHERE ConferenceRoomNumber = 3");
    AddLine({1, 3, 100, "20240110", "10:00", "20240110", "11:00"});
    db.Exec("UPDATE ReservationConferenceLine SET Adults = 7");
    QString message = QStringLiteral("untouched");
    // The three counts are added up: 2 + 1 + 0 = 3 climbers fit beside the 7 already booked. On
    // success the message keeps what the caller put in it.
    EXPECT_TRUE(THallMX::IsHallClimbingAvailable(nullptr, 3, 0, At(10), 2, 1, 0, message));
    EXPECT_EQ(message, QStringLiteral("untouched"));
    EXPECT_FALSE(THallMX::IsHallClimbingAvailable(nullptr, 3, 0, At(10), 2, 1, 1, message)) << "4 climbers";
    EXPECT_EQ(message, QStringLiteral("There are no more available starting places.\r\nAvailable for starting is: 3"));
    // INT_MAX + 1 does not fit an int. The call has to throw, since a sum that wrapped to a
    // negative number would look like a group that fits.
    EXPECT_THROW(THallMX::IsHallClimbingAvailable(nullptr, 3, 0, At(10), INT_MAX, 1, 0, message), EOrvantaException);
    // Climbers starting at 10:00 for whom the start is free, but not the two hours.
    db.Exec("UPDATE ReservationConferenceLine SET ArrivalTime = '10:45', DepartureTime = '11:30'");
    // The settings change in the middle of the test, so the old rows are removed and the cache is
    // cleared before the next call. The check now spans 10:00 to 12:00, which contains the moved
    // line of 10:45 to 11:30; the start interval of 10:00 to 10:30 does not touch it.
    db.Exec("DELETE FROM HotelSetup");
    StoreGlobal(hsHallClimbingBookingIntervalInMinutes, "30");
    StoreGlobal(hsHallClimbingAvailabilityCheckInMinutes, "120");
    THotelSetupTX::CacheClear(true);
    // Four climbers pass the start check, as nobody starts between 10:00 and 10:30, but exceed the
    // 10 - 7 = 3 places left over the two hours.
    EXPECT_FALSE(THallMX::IsHallClimbingAvailable(nullptr, 3, 0, At(10), 4, 0, 0, message));
    EXPECT_EQ(message, QStringLiteral("Hall is not available. There are 3 available places left"));
}

// Items are compared together with their quotes, so a name or number that is part of a longer one
// is not taken for it.
TEST_F(HallManager, ThePerHallListsAreQuotedItems)
{
    AddHall(12, 12);
    AddHall(13, 13);
    Collects(1, 12);
    Collects(1, 99); // a hall deleted since
    // Hall 1 is listed although it was not added as collected, hall 99 is dropped because it has
    // no hall row, and each item ends with a comma, the last one too.
    EXPECT_EQ(THallMX::GetCollectedHalls(1), QStringLiteral("\"1\",\"12\","));
    struct Case {
        const char* Name;
        QString Text;
        QList<int> Collected;
    };
    // Each save replaces the former list, so 13 is gone again in the third case. The hall itself
    // is stored even when the text is empty or does not name it.
    for (const Case& c : {
             Case{"an empty text", QString(), {1}},
             Case{"3 is not in 13", QStringLiteral("\"13\""), {1, 13}},
             Case{"two halls", QStringLiteral("\"3\",\"12\""), {1, 3, 12}},
         }) {
        TXStateGuard work(QStringLiteral("HallManagerTest"));
        THallMX::SaveCollectedHalls(work.State(), false, 1, 1, c.Text);
        work.Commit();
        EXPECT_EQ(Ints("SELECT CollectsConferenceRoomNumber FROM ConferenceroomsXTab WHERE ConferenceRoomNumber = 1"
                       " ORDER BY 1"),
                  c.Collected)
            << c.Name;
    }
    // The names are chosen so that one is contained in the other: "A" in "AB" here and "Web" in
    // "Webshop" below. A plain substring search would also save sub type 1 for the text "AB".
    for (auto [number, text] : {std::pair{1, "A"}, {2, "AB"}})
        db.Exec("INSERT INTO ConferenceroomSubtypes (ConferenceRoomSubTypeNumber, Text, SortNumber) VALUES (:n, :t, 1)",
                P({{"n", number}, {"t", text}}));
    for (auto [number, name] : {std::pair{1, "Web"}, {2, "Webshop"}})
        db.Exec("INSERT INTO OnlineBookType (OnLineBookTypeNumber, Name, Number) VALUES (:n, :t, :s)",
                P({{"n", number}, {"t", name}, {"s", number}}));
    TXStateGuard work(QStringLiteral("HallManagerTest"));
    THallMX::SaveSubTypes(work.State(), 1, QStringLiteral("\"AB\""));
    THallMX::SaveOnlineBookTypes(work.State(), 1, QStringLiteral("\"Web\",\"Webshop\""));
    work.Commit();
    EXPECT_EQ(THallMX::GetSubTypes(1), QStringLiteral("\"AB\""));
    // This list comes back without quotes, unlike the sub types above, so its text does not have
    // the form that SaveOnlineBookTypes is given here.
    EXPECT_EQ(THallMX::GetOnlineBookTypes(1), QStringLiteral("Web,Webshop"));
}

// A line needs a department once it has a price, and that department has to belong to the
// reservation's hotel, which is hotel 1 here.
TEST_F(HallManager, ChargeDepartmentsAreCheckedAndRemovedInTheCallersUnit)
{
    db.Exec("INSERT INTO Departments (PK_Department, Name, HotelNumber) VALUES (1, 'Own', 1), (2, 'Other', 2)");
    AddLine({1, 1});
    struct Case {
        const char* Name;
        QVariant Price;
        QVariant Department;
        bool Invalid;
    };
    for (const Case& c : {
             Case{"a priced line without a department", 10, QVariant(), true},
             Case{"a free line without a department", 0, QVariant(), false},
             Case{"the reservation's hotel", 10, 1, false},
             Case{"another hotel", 10, 2, true},
         }) {
        // No WHERE is needed, as there is a single line. The last case leaves department 2 on it,
        // and the removal checks below start from that value.
        db.Exec("UPDATE ReservationConferenceLine SET TotalPrice = :p, FK_ChargeDepartment = :d",
                P({{"p", c.Price}, {"d", c.Department}}));
        EXPECT_EQ(THallMX::HasInvalidChargeDepartment(100), c.Invalid) << c.Name;
    }
    StoreGlobal(hsEnableBudgetPerDepartment, "1");
    {
        // The guard leaves this block without Commit. If the removal worked in a transaction of
        // its own, the department would be gone afterwards in spite of the rollback.
        TXStateGuard work(QStringLiteral("HallManagerTest"));
        EXPECT_TRUE(THallMX::RemoveHallLinesChargeDepartment(work.State(), 100));
    } // rolled back
    EXPECT_EQ(Value("SELECT FK_ChargeDepartment FROM ReservationConferenceLine").toInt(), 2)
        << "nothing outside the caller's unit";
    TXStateGuard work(QStringLiteral("HallManagerTest"));
    THallMX::RemoveHallLinesChargeDepartment(work.State(), 100);
    work.Commit();
    EXPECT_TRUE(Value("SELECT FK_ChargeDepartment FROM ReservationConferenceLine").isNull());
}

// Cancelling is limited by date and by status: tables from the given day on become status 7,
// except those with status 5, 6 or 8, which keep theirs.
TEST_F(HallManager, TableBookingsAtCheckOut)
{
    AddType(9, QStringLiteral("BW"), 1, int(htrtBowling));
    // Tables of statuses NULL and 0 to 8 on day 10 (lines 1-10) and day 11 (11-20).
    int line = 1;
    for (const QString& day : {QStringLiteral("20240110"), QStringLiteral("20240111")})
        for (QVariant status : {QVariant(), QVariant(0), QVariant(1), QVariant(2), QVariant(3), QVariant(4),
                                QVariant(5), QVariant(6), QVariant(7), QVariant(8)})
            AddLine({line++, 1, 100, day, "19:00", day, "21:00", status, QVariant(), QVariant(), 1});
    // Twenty lines exist, yet none counts as a hall, because table bookings are left out of this
    // question.
    EXPECT_FALSE(THallMX::ReservationHasHalls(100));
    EXPECT_FALSE(THallMX::CanCheckoutReservation(100));
    // The given day itself is included: the last tables are on day 11, so asking from day 11 finds
    // them and asking from day 12 does not.
    EXPECT_TRUE(THallMX::TableExistsAfterDate(100, 0, kDay.addDays(1)));
    EXPECT_FALSE(THallMX::TableExistsAfterDate(100, 0, kDay.addDays(2)));
    EXPECT_FALSE(THallMX::AnyWithResourceType(100, htrtBowling));
    EXPECT_FALSE(TClientHallBookings::AnyWithResourceType.Get()(100, htrtBowling));
    // Changing the booked type of one line is enough, though hall 1 itself stays of type 4. The
    // answer goes by the type booked, not by the hall's type.
    db.Exec(
        "UPDATE ReservationConferenceLine SET BookedConferenceRoomTypeNumber = 9 WHERE ReservationConfLineNumber = 1");
    EXPECT_TRUE(THallMX::AnyWithResourceType(100, htrtBowling));
    EXPECT_TRUE(TClientHallBookings::AnyWithResourceType.Get()(100, htrtBowling))
        << "the till's pre-charge asks through the program's own registration";
    {
        TXStateGuard work(QStringLiteral("HallManagerTest"));
        THallMX::CancelTableBookings(work.State(), 100, 0, kDay.addDays(1));
        work.Commit();
    }
    EXPECT_EQ(Ints("SELECT ReservationConfLineNumber FROM ReservationConferenceLine WHERE TableStatus = 7 ORDER BY 1"),
              (QList<int>{9, 11, 12, 13, 14, 15, 16, 19}))
        << "day 11's open tables; in house, out of house, cancelled and no show kept";
    {
        TXStateGuard work(QStringLiteral("HallManagerTest"));
        THallMX::CancelTableBookings(work.State(), 100, 0, QDate());
        work.Commit();
    }
    EXPECT_EQ(Ints("SELECT ReservationConfLineNumber FROM ReservationConferenceLine WHERE TableStatus IN (5, 6, 8)"
                   " ORDER BY 1"),
              (QList<int>{7, 8, 10, 17, 18, 20}));
    EXPECT_EQ(Ints("SELECT ReservationConfLineNumber FROM ReservationConferenceLine WHERE TableStatus = 7 ORDER BY 1"),
              (QList<int>{1, 2, 3, 4, 5, 6, 9, 11, 12, 13, 14, 15, 16, 19}))
        << "every day's open tables";
    // The final 0 makes this a hall line rather than a table, and one such line is enough for
    // ReservationHasHalls.
    AddLine({30, 1, 100, "20240110", "08:00", "20240110", "09:00", QVariant(), QVariant(), QVariant(), 0});
    EXPECT_TRUE(THallMX::ReservationHasHalls(100));
}

TEST_F(HallManager, AHallsTypeAreaAndOccupant)
{
    const TOrvantaDef& c = OrvantaDef();
    for (const TTableDef* def : std::initializer_list<const TTableDef*>{
             &c.ConferenceroomSetup(), &c.ConferenceroomTables(), &c.Packet(), &c.ProductPricePacket()})
        db.CreateTable(*def);
    EXPECT_EQ(THallMX::HallTypeGet(1), QStringLiteral("B"));
    EXPECT_EQ(THallMX::HallTypeGet(42), QString());
    // The comparison ignores case. "M" is refused although such a type exists, because hall 1 has
    // type "B".
    EXPECT_TRUE(THallMX::IsHallTypeValid(nullptr, 1, QStringLiteral("b")));
    EXPECT_FALSE(THallMX::IsHallTypeValid(nullptr, 1, QStringLiteral("M")));
    EXPECT_FALSE(THallMX::IsHallTypeValid(nullptr, 1, QStringLiteral("none")));

    db.Exec("INSERT INTO ConferenceroomTables (ConferenceRoomTableNumber, Text, SortNumber) VALUES (1, 'U', 1)");
    db.Exec("INSERT INTO ConferenceRoomSetup (ConferenceRoomSetupNumber, ConferenceRoomNumber,"
            " ConferenceRoomTableNumber, MaxPax) VALUES (1, 1, 1, 12)");
    struct Case {
        const char* Name;
        int Hall;
        QString Description;
        int PerWorkStation;
    };
    // The area is read from the hall's description and divided by the stations of its set-up in
    // whole numbers: 100 / 12 gives 8. A text that is no number gives 0, and so does a missing
    // set-up, where there is nothing to divide by.
    for (const Case& c : {
             Case{"100 square metres, 12 stations", 1, "100", 100 / 12},
             Case{"no number", 1, "large", 0},
             Case{"a hall without set-ups", 2, "100", 0},
             Case{"hall 0", 0, "100", 0},
         }) {
        // Each hall gets the description, so the 0 for hall 2 comes from its missing set-up and
        // not from a missing area.
        db.Exec("UPDATE ConferenceRooms SET Description = :d", P({{"d", c.Description}}));
        EXPECT_EQ(THallMX::NumberOfSqMPerWorkStation(c.Hall), c.PerWorkStation) << c.Name;
    }

    AddLine({1, 1, 100});
    db.Exec("UPDATE ReservationConferenceLine SET GuestNo = 3");
    int reference = -1;
    int guest = -1;
    THallMX::GetReferenceNumberOccupying(reference, guest, 1, 0, QDate(2024, 1, 5), At(11), At(13), false, 0, true,
                                         true);
    EXPECT_EQ(std::pair(reference, guest), std::pair(100, 3));
    // The line ends at 12:00, so 13:00 to 14:00 is free. Both results must be set to 0, or the
    // caller would keep the 100 and 3 of the previous call.
    THallMX::GetReferenceNumberOccupying(reference, guest, 1, 0, QDate(2024, 1, 5), At(13), At(14), false, 0, true,
                                         true);
    EXPECT_EQ(std::pair(reference, guest), std::pair(0, 0));
    EXPECT_FALSE(THallMX::IsHallInstructorAvailable(1, 0, QDate(2024, 1, 5), At(11), At(13), false, 0, true, false));
    // The second argument names a line to leave out of the search, so a booking can be checked
    // without colliding with itself; 0 leaves out none.
    EXPECT_TRUE(THallMX::IsHallInstructorAvailable(1, 1, QDate(2024, 1, 5), At(11), At(13), false, 0, true, false))
        << "its own line";

    // Product 5's arrival packet 8 from 1 January, a stay packet 9 and a deleted one.
    db.Exec("INSERT INTO Packet (PacketNumber, Text) VALUES (8, 'Arrival'), (9, 'Stay')");
    db.Exec("INSERT INTO Packet (PacketNumber, Text, MarkAsdeleted) VALUES (10, 'Old', :d)",
            P({{"d", RoomTimeStamp(At(8, 0, QDate(2023, 12, 1)))}}));
    // The three packets share product and dates, so the choice between them rests on the packet
    // type and the deletion mark: 9 has the wrong type, 10 is deleted, and 8 remains.
    for (auto [packet, type] : {std::pair{8, 0}, {9, 1}, {10, 0}})
        db.Exec("INSERT INTO ProductPricePacket (FK_PacketNumber, FK_ProductNumber, PacketType, StartDate, EndDate)"
                " VALUES (:p, 5, :t, :s, :e)",
                P({{"p", packet},
                   {"t", type},
                   {"s", RoomTimeStamp(QDateTime(QDate(2024, 1, 1), QTime(0, 0)))},
                   {"e", RoomTimeStamp(QDateTime(QDate(2024, 12, 31), QTime(0, 0)))}}));
    AddType(17, QStringLiteral("I"), 1, int(htrtInstructor));
    db.Exec("UPDATE ConferenceRoomTypes SET IsPlenum = 1 WHERE ConferenceRoomTypeNumber = 17");
    TXStateGuard work(QStringLiteral("HallManagerTest"));
    const int line = THallMX::CreateNewHallInstructorLine(work.State(), 100, 1, 17, 1, At(10), At(12), 5, 2);
    work.Commit();
    QSqlQuery q = db.Exec("SELECT ProductNumber, PackageNumber, Plenum, ScreenLine FROM ReservationConferenceLine"
                          " WHERE ReservationConfLineNumber = :l",
                          P({{"l", line}}));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 5);
    EXPECT_EQ(q.value(1).toInt(), 8) << "the arrival packet of the arrival day";
    EXPECT_EQ(q.value(2).toInt(), 1) << "a plenary type";
    EXPECT_EQ(q.value(3).toInt(), 2);
}

// The same halls are asked here through the IHallBookings interface that the reservation model
// uses, so these checks cover the forwarding of arguments and results.
TEST_F(HallManager, TheReservationModelsHallQuestionsAreAnsweredByTheHalls)
{
    IHallBookings& halls = *THallBookings::Get();
    EXPECT_EQ(halls.FindHallByScreenNumber(QStringLiteral("2"), false, 1), 2);
    // Both an unknown number and a text that is no number give -1, not 0 and not an exception.
    EXPECT_EQ(halls.FindHallByScreenNumber(QStringLiteral("42"), false, 1), -1);
    EXPECT_EQ(halls.FindHallByScreenNumber(QStringLiteral("x"), false, 1), -1);
    const TConferenceRoomDetails staff = halls.GetConferenceRoomDetails(2);
    EXPECT_TRUE(staff.WasFound);
    EXPECT_EQ(staff.ResourceType, htrtStaffSchedule);
    THallAvailabilityRequest request;
    request.ReferenceNumber = 100;
    request.HallNumber = 1;
    request.SystemDate = QDate(2024, 1, 5);
    request.Start = At(10);
    request.End = At(12);
    EXPECT_TRUE(halls.IsHallAvailable(request));
    AddLine({1, 1, 100});
    EXPECT_FALSE(halls.IsHallAvailable(request));
    // The same line is turned from a hall booking into a table booking, so that the two table
    // calls below apply to it.
    db.Exec("UPDATE ReservationConferenceLine SET TableBooking = 1");
    EXPECT_TRUE(halls.TableExistsAfterDate(100, 0, kDay));
    TXStateGuard work(QStringLiteral("HallManagerTest"));
    halls.CancelTableBookings(work.State(), 100, 0, QDate());
    work.Commit();
    EXPECT_EQ(Value("SELECT TableStatus FROM ReservationConferenceLine").toInt(), int(rsCancelled));
}

} // namespace

} // namespace vendrix
