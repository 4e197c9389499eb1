// The hall register on a database: whether a hall is free for a span (the
// system date, hall 0, edges, book times, own rows, statuses, the reservation's
// status and hotel, out-of-order and out-for-service periods), several halls at
// once, the screen numbers, the lookups and their not-found answers, deleting a
// hall, the statistics, and out-of-order periods set and cleared through the
// procedures.

#include "HallsFixture.h"
#include "conference/RegisterConference.h"
#include "conference/halls/HallFX.h"
#include "data/XState.h"
#include "schema/defs/ConferenceroomSetupDef.h"
#include "schema/defs/InUseNoteDef.h"
#include "schema/defs/InUseNoteXTABDef.h"
#include "schema/defs/ReservationMainDef.h"
#include "schema/defs/ReservationReservationXtabDef.h"
#include "schema/defs/WareHallXTabDef.h"

#include <gtest/gtest.h>

namespace vendrix {

namespace {

// Today for the checks below. Most spans lie on 10 January and so in the future; those on 3 and 4
// January test the past and the change of day.
const QDate kSystemDate(2024, 1, 5);

// The month is fixed to January 2024, so At(10, 11) reads as the 10th at 11:00.
QDateTime At(int ADay, int AHour, int AMinute = 0)
{
    return QDateTime(QDate(2024, 1, ADay), QTime(AHour, AMinute));
}

class HallRegister : public THallsTest {
protected:
    // The order matters: the base set-up comes first, then the tables are created, and only then
    // can the types and reservations be written into them.
    void SetUp() override
    {
        THallsTest::SetUp();
        RegisterConference();
        const TOrvantaDef& c = OrvantaDef();
        for (const TTableDef* def : std::initializer_list<const TTableDef*>{
                 &c.ReservationMain(), &c.ReservationReservationXtab(), &c.InUseNote(), &c.InUseNoteXTAB(),
                 &c.WareHallXTab(), &c.ConferenceroomSetup()})
            db.CreateTable(*def);
        // The type numbers 1, 2 and 3 are what the tests pass to AddHall as its third argument: 1
        // a meeting hall, 2 wellness, 3 a table.
        AddType(1, QStringLiteral("M"), 1, int(htrtHall));
        AddType(2, QStringLiteral("W"), 1, int(htrtWellness));
        AddType(3, QStringLiteral("T"), 1, int(htrtTable));
        // Reservations 100 to 102 are ordinary ones of hotel 1. 107 is cancelled (status 7) and
        // 200 belongs to hotel 2, so a test picks the condition it needs by the reference number
        // of its line.
        for (auto [reference, status, hotel] :
             {std::tuple{100, 0, 1}, {101, 0, 1}, {102, 0, 1}, {107, 7, 1}, {200, 0, 2}}) {
            AddReservation(reference, status);
            db.Exec("INSERT INTO ReservationMain (ReferenceNumber, HotelNumber, ReservationType) VALUES (:r, :h, 0)",
                    P({{"r", reference}, {"h", hotel}}));
        }
    }

    // Fills in the hall, the span and the system date. The checks of reservation status and hotel
    // stay at their defaults; a test that needs them sets them on the result.
    static THallCheck Check(int AHall, const QDateTime& AStart, const QDateTime& AEnd)
    {
        THallCheck check;
        check.HallNumber = AHall;
        check.SystemDate = kSystemDate;
        check.Start = AStart;
        check.End = AEnd;
        return check;
    }
};

// Each case puts lines on one hall and asks for one span. Ends that touch do not collide: a line
// until 10:00 leaves the hall free from 10:00. Out of order (reference 0) blocks even when status
// and hotel are checked, out for service (reference -2) does not block.
TEST_F(HallRegister, AHallIsFreeUnlessBlockingLinesFillIt)
{
    using TLine = THallsTest::TLine;
    // The members with defaults stand last and in a fixed order, because the cases are filled by
    // position. To change the hall, the "hall 0" case has to spell out the members before it as
    // well.
    struct Case {
        const char* Name;
        QList<TLine> Lines;
        QDateTime Start;
        QDateTime End;
        bool Free;
        // How many lines may share the hall at one time. With 3, two overlapping lines leave room
        // for one more and the third fills the hall; with 1, a single line does. Left null, one
        // line blocks, as the "overlapping" case shows.
        QVariant AllowedBookTimes = QVariant();
        // A line can be cancelled itself or belong to a cancelled reservation. The first kind
        // stops blocking without further ado; the second, a line of 107, blocks until this flag is
        // set.
        bool CheckMain = false;
        // -1 leaves the hotel out of the check. With 1, a line of reservation 200 from hotel 2 no
        // longer blocks.
        int Hotel = -1;
        // False removes the hall's row from ConferenceroomsXTab. The hall then reads as free
        // although a line overlaps the span, so a hall depends on that row for its bookings to
        // count.
        bool OwnRow = true;
        int Hall = 1;
    };
    const QString d3 = QStringLiteral("20240103");
    const QString d5 = QStringLiteral("20240105");
    const QString d10 = QStringLiteral("20240110");
    const std::vector<Case> cases = {
        {"before the system date", {{1, 1, 100, d3, "08:00", d3, "20:00"}}, At(3, 9), At(3, 11), true},
        {"from yesterday 14:00: today's morning line",
         {{1, 1, 100, d5, "09:00", d5, "10:00"}},
         At(4, 14),
         At(6, 12),
         false},
        {"from yesterday 14:00: today's afternoon line",
         {{1, 1, 100, d5, "15:00", d5, "16:00"}},
         At(4, 14),
         At(6, 12),
         false},
        {"hall 0", {{1, 1}}, At(10, 10), At(10, 12), true, QVariant(), false, -1, true, 0},
        {"equal ends", {}, At(10, 10), At(10, 10), false},
        {"touching", {{1, 1, 100, d10, "08:00", d10, "10:00"}}, At(10, 10), At(10, 12), true},
        {"overlapping", {{1, 1}}, At(10, 11), At(10, 13), false},
        {"book times 3, two lines", {{1, 1}, {2, 1, 101}}, At(10, 11), At(10, 13), true, 3},
        {"book times 3, three lines", {{1, 1}, {2, 1, 101}, {3, 1, 102}}, At(10, 11), At(10, 13), false, 3},
        {"book times 1, one line", {{1, 1}}, At(10, 11), At(10, 13), false, 1},
        {"no own row", {{1, 1}}, At(10, 11), At(10, 13), true, QVariant(), false, -1, false},
        {"a cancelled line", {{1, 1, 100, d10, "10:00", d10, "12:00", 7}}, At(10, 11), At(10, 13), true},
        {"a cancelled reservation", {{1, 1, 107}}, At(10, 11), At(10, 13), false},
        {"a cancelled reservation, its status checked", {{1, 1, 107}}, At(10, 11), At(10, 13), true, QVariant(), true},
        {"another hotel's reservation", {{1, 1, 200}}, At(10, 11), At(10, 13), true, QVariant(), false, 1},
        {"out of order", {{1, 1, 0}}, At(10, 11), At(10, 13), false},
        {"out of order, status and hotel checked", {{1, 1, 0}}, At(10, 11), At(10, 13), false, QVariant(), true, 1},
        {"out for service", {{1, 1, -2}}, At(10, 11), At(10, 13), true},
        {"a table booking on a hall",
         {{1, 1, 100, d10, "10:00", d10, "12:00", QVariant(), QVariant(), QVariant(), 1}},
         At(10, 11),
         At(10, 13),
         true},
    };
    for (const Case& c : cases) {
        db.Exec("DELETE FROM ReservationConferenceLine");
        db.Exec("DELETE FROM ConferenceRooms");
        db.Exec("DELETE FROM ConferenceroomsXTab");
        AddHall(1, 1, 1, c.AllowedBookTimes);
        // Has to follow AddHall, which writes the row that is taken away here.
        if (!c.OwnRow)
            db.Exec("DELETE FROM ConferenceroomsXTab");
        for (const TLine& line : c.Lines)
            AddLine(line);
        THallCheck check = Check(c.Hall, c.Start, c.End);
        check.DoCheckMainResStatus = c.CheckMain;
        check.HotelNumber = c.Hotel;
        EXPECT_EQ(THallFX::IsHallAvailable(check), c.Free) << c.Name;
    }
    // Clears the line of the last case but keeps its hall 1, with its own row and no book times,
    // for the checks that follow.
    db.Exec("DELETE FROM ReservationConferenceLine");
    AddLine({4, 1, 101});
    AddLine({3, 1});
    EXPECT_EQ(THallFX::GetHallLineOccupying(Check(1, At(10, 11), At(10, 13))), 3) << "the first by number";
    EXPECT_EQ(THallFX::GetHallLineOccupying(Check(1, At(10, 12), At(10, 13))), 0) << "touching";
    // Here an empty span answers 0, no line, whereas IsHallAvailable says "not free" for one with
    // equal ends. A 0 from this lookup therefore does not mean that the hall can be booked.
    EXPECT_EQ(THallFX::GetHallLineOccupying(Check(1, At(10, 13), At(10, 11))), 0) << "an empty span";
    THallCheck past = Check(1, At(10, 11), At(10, 13));
    // With 20 January as the system date the whole span is past. IsHallAvailable calls past spans
    // free without regard to lines, but the occupying line is still looked up and found.
    past.SystemDate = QDate(2024, 1, 20);
    EXPECT_EQ(THallFX::GetHallLineOccupying(past), 3) << "the past is examined too";
}

// A start on 4 January at 14:00 becomes 5 January at 00:00, not at 14:00. Keeping the hour would
// miss a line on the 5th from 09:00 to 10:00. The three ways of asking have to agree on this.
TEST_F(HallRegister, ASpanBegunBeforeTodayIsExaminedFromTodayAtMidnight)
{
    for (const TSystemDateCase& c : SystemDateCases()) {
        db.Exec("DELETE FROM ReservationConferenceLine");
        db.Exec("DELETE FROM ConferenceRooms");
        db.Exec("DELETE FROM ConferenceroomsXTab");
        AddHall(1, 1);
        AddLine(c.Line);
        EXPECT_EQ(THallFX::IsHallAvailable(Check(1, c.Start, c.End)), c.Free) << c.Name;
        EXPECT_EQ(
            THallFX::IsHallsAvailable(QStringLiteral("1"), QStringLiteral("9"), kSystemDate, c.Start, c.End, 0, true),
            c.Free)
            << c.Name << " (several halls)";
        // The past shortcut aside, the occupying line follows the same rule.
        if (c.End.date() >= kSystemDate) {
            // The expected line is 1 where the hall is not free. Cases that end before the system
            // date are left out, because there the hall counts as free while a line may still be
            // found.
            EXPECT_EQ(THallFX::GetHallLineOccupying(Check(1, c.Start, c.End)), c.Free ? 0 : 1) << c.Name;
        }
    }
}

TEST_F(HallRegister, SeveralHallsAreFreeWhenNoneOfThemIsBooked)
{
    AddHall(1, 1);
    AddHall(2, 2);
    AddLine({7, 2});
    struct Case {
        const char* Halls;
        const char* Lines;
        bool Free;
    };
    // An empty or blank hall list has nothing to block and is free. The second list names lines to
    // ignore, so with "7" or "3,7" the booking on hall 2 no longer counts, as when a reservation
    // checks its own line.
    for (const Case& c : {Case{"", "", true}, Case{" ", "7", true}, Case{"1", "", true}, Case{"1,2", "", false},
                          Case{"1,2", "7", true}, Case{"2", "3,7", true}})
        EXPECT_EQ(THallFX::IsHallsAvailable(QString::fromLatin1(c.Halls), QString::fromLatin1(c.Lines), kSystemDate,
                                            At(10, 11), At(10, 13), 0, true),
                  c.Free)
            << c.Halls << " / " << c.Lines;
}

// Periods are stored as conference lines with special reference numbers, 0 for out of order and -2
// for out for service. Setting them adds lines and clearing them removes the lines together with
// their notes.
TEST_F(HallRegister, AnOutOfOrderPeriodSetAndClearedShowsAndGoes)
{
    AddHall(1, 1);
    AddHall(2, 2, 3, QVariant(), 1); // a table
    TXStateGuard work(QStringLiteral("HallRegisterTest"));
    EXPECT_TRUE(THallFX::SetOutOfOrder(work.State(), 1, At(10, 8), At(10, 18), QStringLiteral("Paint")));
    EXPECT_TRUE(THallFX::SetOutForService(work.State(), 1, At(11, 8), At(11, 18), QString()));
    EXPECT_TRUE(THallFX::SetOutOfOrder(work.State(), 2, At(10, 8), At(10, 18), QString()));
    // The refused calls share the unit of work with the successful ones. They answer false and
    // leave no line behind, so the commit stores just the three accepted periods.
    EXPECT_FALSE(THallFX::SetOutOfOrder(work.State(), 9, At(10, 8), At(10, 18), QString())) << "no such hall";
    EXPECT_FALSE(THallFX::SetOutOfOrder(work.State(), 1, At(10, 18), At(10, 8), QString())) << "an empty span";
    EXPECT_FALSE(THallFX::SetInOrder(work.State(), 9, At(10, 8), At(10, 18))) << "no such hall";
    work.Commit();
    EXPECT_EQ(Ints("SELECT ReferenceNumber FROM ReservationConferenceLine ORDER BY ReservationConfLineNumber"),
              (QList<int>{0, -2, 0}));
    // The first period has the lowest line number and the second the one after it, which is why
    // line + 1 leads to the out for service period. Its note was empty and reads back as empty.
    const int line = Ints("SELECT MIN(ReservationConfLineNumber) FROM ReservationConferenceLine").first();
    EXPECT_EQ(THallFX::GetOutOfOrderNote(line), "Paint");
    EXPECT_EQ(THallFX::GetOutForServiceNote(line + 1), QString());
    EXPECT_FALSE(THallFX::IsHallAvailable(Check(1, At(10, 12), At(10, 13))));
    EXPECT_TRUE(THallFX::IsHallAvailable(Check(1, At(11, 12), At(11, 13)))) << "out for service never blocks";
    EXPECT_FALSE(THallFX::IsHallAvailable(Check(2, At(10, 12), At(10, 13)))) << "a table out of order";
    TXStateGuard clear(QStringLiteral("HallRegisterTest"));
    // The span 12:00 to 13:00 lies inside the period from 08:00 to 18:00, yet the whole period
    // goes and is not cut in two. An overlap is enough.
    EXPECT_TRUE(THallFX::SetInOrder(clear.State(), 1, At(10, 12), At(10, 13)));
    // The other way round: the span from the 9th to the 12th encloses the period on the 11th and
    // clears it as well.
    EXPECT_TRUE(THallFX::SetInService(clear.State(), 1, At(9, 0), At(12, 0)));
    clear.Commit();
    EXPECT_TRUE(THallFX::IsHallAvailable(Check(1, At(10, 12), At(10, 13))));
    EXPECT_EQ(Ints("SELECT ReferenceNumber FROM ReservationConferenceLine"), (QList<int>{0})) << "the table's stays";
    // The table's period is still there but had an empty note. A count of 0 therefore shows that
    // "Paint" went with its line and that an empty note is not stored as a row.
    EXPECT_EQ(Ints("SELECT COUNT(*) FROM InUseNote"), (QList<int>{0}));
    EXPECT_EQ(Ints("SELECT COUNT(*) FROM InUseNoteXTAB"), (QList<int>{0}));
}

// A hall has an internal number and a screen number, and the screen number can occur in several
// hotels. The flag decides whether the hotel is looked at: for 5 in hotel 2 it gives hall 12 with
// true and hall 11 with false.
TEST_F(HallRegister, ScreenNumbersLeadToHalls)
{
    // Screen number 5 in hotels 1 and 2, 6 in hotel 2.
    AddHall(11, 5);
    AddHall(12, 5);
    AddHall(13, 6);
    db.Exec("UPDATE ConferenceRooms SET HotelNumber = 2 WHERE ConferenceRoomNumber IN (12, 13)");
    EXPECT_EQ(THallFX::GetHallNumber(5, true, 2), 12);
    EXPECT_EQ(THallFX::GetHallNumber(5, false, 2), 11);
    // The form for one number answers 0 when nothing fits, the form for lists "-1". A caller that
    // changes from one to the other has to change its test for "not found" too.
    EXPECT_EQ(THallFX::GetHallNumber(7, false, -1), 0);
    EXPECT_EQ(THallFX::GetHallNumber(QStringLiteral("5,6"), QStringLiteral("2")), "12,13");
    EXPECT_EQ(THallFX::GetHallNumber(QStringLiteral("5"), QStringLiteral("-1")), "11");
    EXPECT_EQ(THallFX::GetHallNumber(QStringLiteral("7"), QString()), "-1");
    EXPECT_EQ(THallFX::GetHallID(nullptr, 5, true, 2, QDate()), 12);
    EXPECT_EQ(THallFX::GetHallID(nullptr, 5, false, 2, QDate()), 0) << "no table numbered 5";
    // Stored last, because it changes the answer to a call made above: GetHallNumber(5, true, 2)
    // gave 12 and now gives 11.
    StoreGlobal(hsBookMixedResourcesEnabled, 1);
    THotelSetupTX::CacheClear(true);
    EXPECT_EQ(THallFX::GetHallNumber(5, true, 2), 11) << "mixed resources: the first hall 5 of any hotel";
}

// What a lookup answers for an unknown hall depends on its type: an empty string for texts, 0 for
// numbers and htrtUndefined for the kind.
TEST_F(HallRegister, LookupsAnswerTheHallOrTheirNotFoundValue)
{
    // Halls 1 and 2 get the screen numbers 10 and 20 so that a mix-up shows. GetHallName(2) takes
    // the internal number, IsHallWellness(20) the screen number and GetHallDisplayname(5) the
    // number of a line.
    AddHall(1, 10, 1);
    AddHall(2, 20, 2);
    db.Exec("UPDATE ConferenceRooms SET Name = 'Spa', IsStaff = 1, PauseInMinutes = 15 WHERE ConferenceRoomNumber = 2");
    db.Exec("INSERT INTO WareHallXTab (FK_HallNumber, FK_WareNumber) VALUES (2, 44)");
    AddLine({5, 2, 100, "20240110", "10:00", "20240110", "12:00", QVariant(), 1});
    db.Exec("UPDATE ReservationConferenceLine SET ScreenLine = 3, SchemeWeekDays = '1'");
    EXPECT_EQ(THallFX::GetHallName(2), "Spa");
    EXPECT_EQ(THallFX::GetHallName(9), QString());
    EXPECT_EQ(THallFX::GetHallHotelNumber(2), 1);
    EXPECT_EQ(THallFX::GetHallHotelNumber(9), 0);
    EXPECT_EQ(THallFX::GetScrHallNumber(2), 20);
    EXPECT_EQ(THallFX::GetScrHallNumber(9), 0);
    EXPECT_EQ(THallFX::GetHallType(2), "W");
    EXPECT_EQ(THallFX::GetHallTypeNumber(9), 0);
    EXPECT_EQ(THallFX::GetHallIDResourcetype(2), htrtWellness);
    EXPECT_EQ(THallFX::GetHallIDResourcetype(9), htrtUndefined);
    EXPECT_FALSE(THallFX::IsHallTable(2));
    EXPECT_TRUE(THallFX::IsHallStaff(2));
    EXPECT_TRUE(THallFX::HallNumberLinkedToWare(20, 44, 1));
    EXPECT_FALSE(THallFX::HallNumberLinkedToWare(20, 44, 2));
    EXPECT_TRUE(THallFX::IsHallWellness(20));
    EXPECT_TRUE(THallFX::IsHallIDWellness(2));
    EXPECT_TRUE(THallFX::IsHallBowlingOrWellness(20));
    EXPECT_FALSE(THallFX::IsHallBowlingOrWellness(10));
    EXPECT_EQ(THallFX::GetHallPauseInMinutes(20), 15);
    EXPECT_EQ(THallFX::GetHallDisplayname(5), "Spa");
    EXPECT_EQ(THallFX::GetHallDisplayNumber(5), "20");
    EXPECT_EQ(THallFX::GetHallDisplayNumber(9), QString());
    EXPECT_EQ(THallFX::GetHallLinesForRefNo(100), "5");
    EXPECT_EQ(THallFX::GetNextScreenLine(100), 4);
    EXPECT_EQ(THallFX::GetNextScreenLine(101), 1);
    EXPECT_EQ(THallFX::GetHallBookingArrivalTime(100, 20), At(10, 10));
    EXPECT_EQ(THallFX::GetHallBookingDepartureTime(100, 20), At(10, 12));
    // The hall with screen number 10 exists but 100 has not booked it, so the time is invalid
    // rather than a default date. Callers have to check isValid.
    EXPECT_FALSE(THallFX::GetHallBookingArrivalTime(100, 10).isValid());
    EXPECT_TRUE(THallFX::IsHallInReservation(2, 100, At(10, 10), At(10, 12)));
    // The line ends at 12:00. A span until 13:00 is not covered by it, and partial overlap does
    // not count as being in the reservation.
    EXPECT_FALSE(THallFX::IsHallInReservation(2, 100, At(10, 10), At(10, 13)));
    EXPECT_TRUE(THallFX::IsSchemaBooking(100));
    EXPECT_FALSE(THallFX::IsSchemaBooking(101));
}

TEST_F(HallRegister, AHallBookedAheadIsNotDeletedAndNamesItsReservations)
{
    AddHall(1, 1);
    AddLine({1, 1, 100});
    AddLine({2, 1, 101, "20240103", "10:00", "20240103", "12:00"}); // before the system date
    AddLine({3, 1, 107});                                           // cancelled
    AddLine({4, 1, 0});                                             // out of order
    AddLine({5, 1, 102});
    QString references;
    EXPECT_FALSE(THallFX::CanDeleteHallInHotelSetup(1, references));
    EXPECT_EQ(references, "100,102");
    EXPECT_TRUE(THallFX::CanDeleteHallInHotelSetup(2, references));
    // The text still held "100,102" from the call before. It is emptied when the hall can be
    // deleted, so old references do not linger.
    EXPECT_EQ(references, QString());
    TXStateGuard work(QStringLiteral("HallRegisterTest"));
    // Marks the hall although the check above has just refused it. The check is not repeated here;
    // a caller has to ask CanDeleteHallInHotelSetup first.
    THallFX::SetHallDeleted(work.State(), 1);
    THallFX::ChangeCleanStatus(work.State(), 1, csDirty);
    EXPECT_TRUE(THallFX::SaveHallNote(work.State(), 1, QStringLiteral("Keys at the desk")));
    EXPECT_FALSE(THallFX::SaveHallNote(work.State(), 9, QStringLiteral("x")));
    work.Commit();
    // Packs two columns into one number: deleted 1 times 10 plus the clean status 1 gives 11.
    EXPECT_EQ(Value("SELECT MarkAsDeleted * 10 + CleanStatusNumber FROM ConferenceRooms").toInt(), 11);
    EXPECT_EQ(Value("SELECT Notes FROM ConferenceRooms").toString(), "Keys at the desk");
}

// Tables are left out: neither hall 4 nor its 99 square metres appear in a sum. The square metres
// are read from the description text, where "ca. 20" is not a number and counts as 0.
TEST_F(HallRegister, StatisticsCountTheHallsOfTheHotelsAsked)
{
    // Halls 1 (hotel 1, 40 m², set-ups 30 and 10), 2 (hotel 2, "ca. 20" m²),
    // 3 (no hotel, no type), 4 a table.
    AddHall(1, 1);
    AddHall(2, 2);
    AddHall(3, 3);
    AddHall(4, 4, 3, QVariant(), 1);
    db.Exec("UPDATE ConferenceRooms SET Description = '40' WHERE ConferenceRoomNumber = 1");
    db.Exec("UPDATE ConferenceRooms SET Description = 'ca. 20', HotelNumber = 2 WHERE ConferenceRoomNumber = 2");
    db.Exec("UPDATE ConferenceRooms SET Description = '15', HotelNumber = NULL, ConferenceRoomTypeNumber = NULL"
            " WHERE ConferenceRoomNumber = 3");
    db.Exec("UPDATE ConferenceRooms SET Description = '99' WHERE ConferenceRoomNumber = 4");
    db.Exec("INSERT INTO ConferenceroomSetup (ConferenceRoomNumber, ConferenceRoomTableNumber, MaxPax) VALUES"
            " (1, 1, 30), (1, 2, 10), (2, 1, 8)");
    struct Case {
        const char* Hotels;
        int Halls;
        int SquareMetres;
        int WorkStations;
    };
    // The empty list asks for all hotels: 40 + 0 + 15 = 55 square metres. Work stations take the
    // largest set-up of each hall, not the sum of its set-ups: 30 for hall 1 and 8 for hall 2 make
    // 38, where adding the 10 would give 48.
    for (const Case& c :
         {Case{"", 3, 55, 38}, Case{"1", 1, 40, 30}, Case{"2", 1, 0, 8}, Case{"-1", 1, 0, 0}, Case{"1,2", 2, 40, 38}}) {
        EXPECT_EQ(THallFX::NumberOfHalls(QString::fromLatin1(c.Hotels)), c.Halls) << c.Hotels;
        EXPECT_EQ(THallFX::NumberOfSqM(QString::fromLatin1(c.Hotels)), c.SquareMetres) << c.Hotels;
        EXPECT_EQ(THallFX::NumberOfWorkStations(QString::fromLatin1(c.Hotels)), c.WorkStations) << c.Hotels;
    }
    EXPECT_EQ(THallFX::NumberOfHalls(2), 1);
}

// A hall without a hotel belongs to all of them, so hall 3 shows up for hotel 1 as well as for
// hotel 2. Deleted hall 4 appears in a single case, the one that asks for it.
TEST_F(HallRegister, ListsSelectTheHallsAsked)
{
    // 1 hotel 1 meeting room, 2 hotel 2 wellness staff linked to ware 44, 3 no
    // hotel, 4 deleted, 5 a table of 10 January, 6 hotel 1 numbered before 1.
    AddHall(1, 30, 1);
    AddHall(2, 20, 2);
    AddHall(3, 10, 1);
    AddHall(4, 40, 1, QVariant(), 0, true);
    AddHall(5, 50, 3, QVariant(), 1);
    AddHall(6, 5, 1);
    db.Exec("UPDATE ConferenceRooms SET HotelNumber = 2, IsStaff = 1 WHERE ConferenceRoomNumber = 2");
    db.Exec("UPDATE ConferenceRooms SET HotelNumber = NULL WHERE ConferenceRoomNumber = 3");
    // A table is valid for its day: it can be moved on 10 January and is not found on the 11th.
    db.Exec("UPDATE ConferenceRooms SET TableDate = :d WHERE ConferenceRoomNumber = 5",
            P({{"d", QDateTime(QDate(2024, 1, 10), QTime(0, 0))}}));
    // Ware 45 is linked to hall 1, which is not staff. The staff selection for that ware therefore
    // comes back empty although a link exists.
    db.Exec("INSERT INTO WareHallXTab (FK_HallNumber, FK_WareNumber) VALUES (2, 44), (1, 45)");
    struct Case {
        const char* Name;
        std::function<void(THallFX&)> Select;
        // The order is part of the expectation. OpenHalls sorts by hotel and then by screen
        // number: hall 3 without a hotel, then 6 (screen 5) and 1 (screen 30), then 2 of hotel 2.
        // The selection by type with deleted halls goes by screen number alone: 5, 10, 30, 40 for
        // 6, 3, 1, 4.
        QList<int> Halls;
    };
    for (const Case& c : std::vector<Case>{
             {"halls of hotel 1, any hotel's too", [](THallFX& q) { q.OpenHalls(1, 0, QString()); }, {3, 6, 1}},
             {"every hotel", [](THallFX& q) { q.OpenHalls(-1, 0, QString()); }, {3, 6, 1, 2}},
             {"a ware's halls", [](THallFX& q) { q.OpenHalls(-1, 44, QString()); }, {2}},
             {"types", [](THallFX& q) { q.OpenHalls(-1, 0, QStringLiteral("2")); }, {2}},
             {"by type, hotel 2", [](THallFX& q) { q.OpenHallsByHallType(QStringLiteral("1,2"), 2); }, {3, 2}},
             {"by type, deleted too",
              [](THallFX& q) { q.OpenHallsByHallType(QStringLiteral("1"), QString()); },
              {6, 3, 1, 4}},
             {"by hotel list, no hotel as 0",
              [](THallFX& q) { q.OpenHallsByHotelNumberStr(QStringLiteral("0,2")); },
              {3, 2}},
             {"halls of hotel 2", [](THallFX& q) { q.SelectHalls(2); }, {3, 2}},
             {"staff", [](THallFX& q) { q.SelectStaff(); }, {2}},
             {"staff of ware 44", [](THallFX& q) { q.SelectOnlyLinkedWares(44); }, {2}},
             {"no staff of ware 45", [](THallFX& q) { q.SelectOnlyLinkedWares(45); }, {}},
             {"kinds",
              [](THallFX& q) {
                  // These two selections add up on one query: active halls first, then narrowed to
                  // wellness and tables.
                  q.SelectOnlyActive();
                  q.SelectResourceType({htrtWellness, htrtTable});
              },
              {2, 5}},
             {"set-up", [](THallFX& q) { q.SelectForHallSetup(1); }, {6, 3, 1}},
             {"a hall to move", [](THallFX& q) { q.SelectForHallMove(1, 1, false, QDate()); }, {1}},
             {"a hall to move, another hotel", [](THallFX& q) { q.SelectForHallMove(1, 2, false, QDate()); }, {}},
             {"a table to move", [](THallFX& q) { q.SelectForHallMoveSwitch(5, true, QDate(2024, 1, 10)); }, {5}},
             {"a table of another day", [](THallFX& q) { q.SelectForHallMoveSwitch(5, true, QDate(2024, 1, 11)); }, {}},
             {"collects set-up", [](THallFX& q) { q.SelectForHallCollectsSetup(); }, {6, 3, 2, 1}},
         }) {
        // A new query for each case, so that conditions of one selection do not carry over to the
        // next.
        THallFX query;
        c.Select(query);
        // The "kinds" selection brings no order of its own. Without one the database could return
        // 5 before 2 and the comparison of lists would fail by chance.
        if (query.OrderBySQL().isEmpty() && QString::fromLatin1(c.Name).startsWith(QLatin1String("kinds")))
            query.SetOrderBySQL(QStringLiteral("ORDER BY ConferenceRoomNumber"));
        query.Open();
        QList<int> halls;
        for (query.First(); !query.Eof(); query.Next())
            halls << query.GetAsInteger(QStringLiteral("ConferenceRoomNumber"));
        EXPECT_EQ(halls, c.Halls) << c.Name;
    }
}

// Shared hands out a list that readers hold on to. A write replaces it with a new list at commit
// instead of changing the old one, so rows do not move under a reader.
TEST_F(HallRegister, TheSharedListIsASnapshotReadAgainAfterWrites)
{
    AddHall(1, 1);
    const std::shared_ptr<THallFX> before = THallFX::Shared();
    EXPECT_EQ(before->RecordCount(), 1);
    // Written straight to the database and not through THallFX, so nothing tells the shared list
    // to read again; it stays at one row while the table has two.
    AddHall(2, 2);
    EXPECT_EQ(THallFX::Shared()->RecordCount(), 1) << "another program's hall shows after a restart";
    TXStateGuard work(QStringLiteral("HallRegisterTest"));
    THallFX::SetHallDeleted(work.State(), 1);
    // The pointers are compared, not the contents: inside the unit of work it is the very same
    // list, since the deletion could still be rolled back.
    EXPECT_EQ(THallFX::Shared(), before) << "not read again inside the unit of work";
    work.Commit();
    const std::shared_ptr<THallFX> after = THallFX::Shared();
    EXPECT_EQ(after->RecordCount(), 1);
    // The number of rows is 1 before and after, as hall 2 came in and the deleted hall 1 dropped
    // out. The hall number is what proves the new reading.
    EXPECT_EQ(after->Properties().ConferenceRoomNumber(), 2);
    EXPECT_EQ(before->RecordCount(), 1);
    EXPECT_EQ(before->Properties().ConferenceRoomNumber(), 1) << "the earlier reader keeps its rows";
}

// The places are those of the hall, 20, less the adults on lines that overlap the window. The
// window begins at 10:10 and lasts 30 minutes, until 10:40.
TEST_F(HallRegister, AClimbingHallsPlacesAreWhatTheWindowsLinesLeave)
{
    AddHall(1, 1);
    db.Exec("UPDATE ConferenceRooms SET Pax = 20");
    // 4 persons 10:00-11:00, 3 from 10:30 to 12:00, 5 cancelled, 2 from 09:00 to 10:15.
    for (auto [line, from, to, adults, status] : {std::tuple{1, "10:00", "11:00", 4, QVariant()},
                                                  {2, "10:30", "12:00", 3, QVariant()},
                                                  {3, "10:00", "11:00", 5, QVariant(7)},
                                                  {4, "09:00", "10:15", 2, QVariant()}}) {
        AddLine({line, 1, 100, "20240110", from, "20240110", to, status});
        db.Exec(QStringLiteral("UPDATE ReservationConferenceLine SET Adults = %1 WHERE ReservationConfLineNumber = %2")
                    .arg(adults)
                    .arg(line));
    }
    // Both start at -1, a value the calculation does not give here, so a result that was not
    // written would be noticed.
    int available = -1;
    int starting = -1;
    THallFX::GetHallClimbingPaxInfo(nullptr, 1, 0, At(10, 10, 10), 30, available, starting);
    EXPECT_EQ(available, 20 - 4 - 3 - 2);
    EXPECT_EQ(starting, 20 - 3) << "only line 2 starts in the window";
    THallFX::GetHallClimbingPaxInfo(nullptr, 1, 1, At(10, 10, 10), 30, available, starting);
    EXPECT_EQ(available, 20 - 3 - 2) << "the line asked about is left out";
}

} // namespace

} // namespace vendrix
