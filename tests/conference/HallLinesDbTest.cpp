// The hall booking lines on a database: whether a hall is free for a span under
// the one overlap rule (edges, the system date, pauses, how often a hall may be
// booked, which lines never block, out-of-order rows, combined halls, under any
// locale), and the lines' status changes, copies and lookups.

#include "HallsFixture.h"
#include "conference/halls/HallLineFX.h"
#include "data/XState.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace vendrix {

namespace {

// Exercises the static calls of THallLineFX that decide whether a hall is free and that change,
// copy, find and delete lines, and at the end the pieces that narrow a query. Most tests use
// tables of cases: rows are written for a case, one call is made, and the answer or the stored
// rows are compared. Changes run on the state of a TXStateGuard and are committed before the final
// rows are read. The reservations from SetUp are shared by the tests, while halls and lines are
// added where they are needed. Cases that reuse hall or line numbers first delete the rows of the
// case before.
const QDate kDay1(2024, 1, 10);
const QDate kDay2(2024, 1, 11);

QDateTime At(const QDate& ADay, int AHour, int AMinute = 0)
{
    return QDateTime(ADay, QTime(AHour, AMinute));
}

class HallLines : public THallsTest {
protected:
    void SetUp() override
    {
        // Reservations 100 and 101 are open, 107 has status 7 and 108 status 8. The last two exist
        // only so that a line on them can be shown not to block.
        THallsTest::SetUp();
        AddType(1, QStringLiteral("M"), 1, int(htrtHall));
        AddReservation(100, 0);
        AddReservation(101, 0);
        AddReservation(107, 7);
        AddReservation(108, 8);
    }
};

TEST_F(HallLines, AHallIsFreeUnlessAnOpenLineOverlapsBeyondWhatTheHallAllows)
{
    using TLine = THallsTest::TLine;
    // One question to IsConferenceRoomAvailable with the lines already on hall 1. Numbers is what
    // the call must report, which is not always empty when the hall is free. The defaulted members
    // stand last, so a case names only the first ones it needs.
    struct Case {
        const char* Name;
        QList<TLine> Lines;
        QDateTime Start;
        QDateTime End;
        bool Free;
        QList<int> Numbers;
        // The pause widens the overlap: a line ending 09:45 with 30 minutes reaches 10:15 and so
        // blocks a span from 10:00, while with 0 it does not.
        int ExtraMinutes = 0;
        // Left NULL, the hall takes one booking at a time. With 3, two overlapping lines leave
        // room for a third and the hall is free, though both lines are still reported; three lines
        // fill it.
        QVariant AllowedBookTimes = QVariant();
        // The line being moved or edited, which must not block itself, and neither must a line
        // linked to it. 0 stands for a new line. A line whose link is 0 must still block then, so
        // the link may be compared only when there is a line to exclude.
        int ConfLineID = 0;
    };
    const QString d1 = QStringLiteral("20240110");
    const QString d2 = QStringLiteral("20240111");
    const QString d0 = QStringLiteral("20240103");
    // Edges are half open: a line ending at 12:00 leaves a span from 12:00 free, one ending at
    // 12:01 does not. Reservation 555 was never added and its line does not block, yet reservation
    // 0 has no row either and does, so a plain join on Reservations cannot serve both. A span
    // ending before it begins is refused with an empty list.
    const std::vector<Case> cases = {
        {"a line ending as the span begins", {{1, 1}}, At(kDay1, 12), At(kDay1, 14), true, {}},
        {"a line ending a minute later",
         {{1, 1, 100, d1, "10:00", d1, "12:01"}},
         At(kDay1, 12),
         At(kDay1, 14),
         false,
         {1}},
        {"a line beginning as the span ends",
         {{1, 1, 100, d1, "14:00", d1, "16:00"}},
         At(kDay1, 12),
         At(kDay1, 14),
         true,
         {}},
        {"overnight line, the next morning (5)",
         {{1, 1, 100, d1, "14:00", d2, "10:00"}},
         At(kDay2, 9),
         At(kDay2, 11),
         false,
         {1}},
        {"overnight line, the first afternoon (4)",
         {{1, 1, 100, d1, "14:00", d2, "10:00"}},
         At(kDay1, 15),
         At(kDay1, 16),
         false,
         {1}},
        {"overnight line, the first morning",
         {{1, 1, 100, d1, "14:00", d2, "10:00"}},
         At(kDay1, 8),
         At(kDay1, 9),
         true,
         {}},
        {"the same day, overlapping (2)", {{1, 1}}, At(kDay1, 11), At(kDay1, 13), false, {1}},
        {"a span over the line's days (1)", {{1, 1}}, At(kDay1.addDays(-1), 8), At(kDay2, 8), false, {1}},
        {"a pause of 30 minutes after a line ending 09:45",
         {{1, 1, 100, d1, "08:00", d1, "09:45"}},
         At(kDay1, 10),
         At(kDay1, 11),
         false,
         {1},
         30},
        {"no pause after a line ending 09:45",
         {{1, 1, 100, d1, "08:00", d1, "09:45"}},
         At(kDay1, 10),
         At(kDay1, 11),
         true,
         {}},
        {"a span wholly before the system date",
         {{1, 1, 100, d0, "08:00", d0, "20:00"}},
         At(kDay1.addDays(-7), 9),
         At(kDay1.addDays(-7), 11),
         true,
         {}},
        {"a span ending before it begins", {}, At(kDay1, 12), At(kDay1, 10), false, {}},
        {"booked 3 times allowed, two lines", {{1, 1}, {2, 1, 101}}, At(kDay1, 11), At(kDay1, 13), true, {1, 2}, 0, 3},
        {"booked 3 times allowed, three lines",
         {{1, 1}, {2, 1, 101}, {3, 1}},
         At(kDay1, 11),
         At(kDay1, 13),
         false,
         {1, 2, 3},
         0,
         3},
        {"booked once allowed, one line", {{1, 1}}, At(kDay1, 11), At(kDay1, 13), false, {1}, 0, 1},
        {"a cancelled reservation", {{1, 1, 107}}, At(kDay1, 11), At(kDay1, 13), true, {}},
        {"a no-show reservation", {{1, 1, 108}}, At(kDay1, 11), At(kDay1, 13), true, {}},
        {"a line out of house", {{1, 1, 100, d1, "10:00", d1, "12:00", 6}}, At(kDay1, 11), At(kDay1, 13), true, {}},
        {"a cancelled line", {{1, 1, 100, d1, "10:00", d1, "12:00", 7}}, At(kDay1, 11), At(kDay1, 13), true, {}},
        {"a no-show line", {{1, 1, 100, d1, "10:00", d1, "12:00", 8}}, At(kDay1, 11), At(kDay1, 13), true, {}},
        {"an in-house line", {{1, 1, 100, d1, "10:00", d1, "12:00", 5}}, At(kDay1, 11), At(kDay1, 13), false, {1}},
        {"a pattern line",
         {{1, 1, 100, d1, "10:00", d1, "12:00", QVariant(), 1}},
         At(kDay1, 11),
         At(kDay1, 13),
         true,
         {}},
        {"out for service", {{1, 1, -2}}, At(kDay1, 11), At(kDay1, 13), true, {}},
        {"out of order, no reservation 0", {{1, 1, 0}}, At(kDay1, 11), At(kDay1, 13), false, {1}},
        {"the line itself left out", {{1, 1}}, At(kDay1, 11), At(kDay1, 13), true, {}, 0, QVariant(), 1},
        {"a line linked to it left out",
         {{2, 1, 100, d1, "10:00", d1, "12:00", QVariant(), QVariant(), 1}},
         At(kDay1, 11),
         At(kDay1, 13),
         true,
         {},
         0,
         QVariant(),
         1},
        {"a line of an unasked reservation", {{1, 1, 555}}, At(kDay1, 11), At(kDay1, 13), true, {}},
        {"a line linked to nothing (0), for a new line",
         {{1, 1, 100, d1, "10:00", d1, "12:00", QVariant(), QVariant(), 0}},
         At(kDay1, 11),
         At(kDay1, 13),
         false,
         {1}},
    };
    // Times and days never follow the workstation's format.
    for (const char* locale : {"C", "tr_TR", "en_US"}) {
        // The default locale is global to the process and changes how dates and numbers are turned
        // into text, so the same cases run under three of them.
        QLocale::setDefault(QLocale(QString::fromLatin1(locale)));
        for (const Case& c : cases) {
            // Lines, halls and hall links are all cleared, because AddHall below writes hall 1
            // afresh with the number of bookings this case allows.
            db.Exec("DELETE FROM ReservationConferenceLine");
            db.Exec("DELETE FROM ConferenceRooms");
            db.Exec("DELETE FROM ConferenceroomsXTab");
            AddHall(1, 1, 1, c.AllowedBookTimes);
            for (const TLine& line : c.Lines)
                AddLine(line);
            // The 99 is a leftover that the call has to remove. It would show in cases that expect
            // an empty list, the refused span among them.
            QList<int> numbers{99};
            EXPECT_EQ(THallLineFX::IsConferenceRoomAvailable(1, c.ConfLineID, c.Start, c.End, numbers, c.ExtraMinutes),
                      c.Free)
                << c.Name << " (" << locale << ")";
            EXPECT_EQ(numbers, c.Numbers) << c.Name << " (" << locale << ")";
        }
    }
    // Restored for the tests that follow in the same process, as the last round leaves en_US in
    // place.
    QLocale::setDefault(QLocale::c());
}

TEST_F(HallLines, ASpanBegunBeforeTodayIsExaminedFromTodayAtMidnight)
{
    for (const TSystemDateCase& c : SystemDateCases()) {
        db.Exec("DELETE FROM ReservationConferenceLine");
        db.Exec("DELETE FROM ConferenceRooms");
        db.Exec("DELETE FROM ConferenceroomsXTab");
        AddHall(1, 1);
        AddLine(c.Line);
        QList<int> numbers;
        EXPECT_EQ(THallLineFX::IsConferenceRoomAvailable(1, 0, c.Start, c.End, numbers), c.Free) << c.Name;
        EXPECT_EQ(numbers, c.Free ? QList<int>() : QList<int>{1}) << c.Name;
    }
}

TEST_F(HallLines, OutOfOrderRowsBlockWhateverReservationZeroHolds)
{
    AddHall(1, 1);
    AddLine({1, 1, 0});
    QList<int> numbers;
    EXPECT_FALSE(THallLineFX::IsConferenceRoomAvailable(1, 0, At(kDay1, 11), At(kDay1, 13), numbers));
    // Reservation 0 now exists with a status that would free the hall for an ordinary line. The
    // block must come from the line's reference being 0, not from the status of whatever row
    // carries that number.
    AddReservation(0, 7);
    EXPECT_FALSE(THallLineFX::IsConferenceRoomAvailable(1, 0, At(kDay1, 11), At(kDay1, 13), numbers))
        << "a cancelled reservation 0 does not free an out-of-order hall";
    // The same list went through two calls and holds one entry, so each call rebuilds the list
    // instead of adding to it.
    EXPECT_EQ(numbers, (QList<int>{1}));
}

TEST_F(HallLines, CombinedHallsBlockTheirPartsAndArePartsBlocked)
{
    // C (3) is A1 (1) and A2 (2): the rows both ways besides the own rows.
    AddHall(1, 1);
    AddHall(2, 2);
    AddHall(3, 3);
    // Each link is written in both directions, because a booking of the whole must block a part
    // and a booking of a part must block the whole.
    for (auto [hall, collects] : {std::pair{3, 1}, {3, 2}, {1, 3}, {2, 3}})
        Collects(hall, collects);
    struct Case {
        int BookedHall;
        int AskedHall;
        bool Free;
    };
    // Halls 1 and 2 are both linked to 3 but not to each other, and a booking of one leaves the
    // other free. Links are followed one step only; going on from 1 through 3 to 2 would block it
    // wrongly.
    for (const Case& c : {Case{1, 3, false}, Case{2, 3, false}, Case{3, 1, false}, Case{3, 2, false}, Case{1, 2, true},
                          Case{2, 1, true}, Case{1, 1, false}}) {
        // The lines alone are cleared here, since the halls and their links are the same for each
        // case.
        db.Exec("DELETE FROM ReservationConferenceLine");
        AddLine({10, c.BookedHall});
        QList<int> numbers;
        EXPECT_EQ(THallLineFX::IsConferenceRoomAvailable(c.AskedHall, 0, At(kDay1, 11), At(kDay1, 13), numbers), c.Free)
            << "booked " << c.BookedHall << ", asked " << c.AskedHall;
        EXPECT_EQ(numbers.size(), c.Free ? 0 : 1);
    }
}

TEST_F(HallLines, TheLineOfAReservationIsFoundByHallAndSpan)
{
    AddHall(1, 1);
    AddLine({1, 1, 100, "20240110", "14:00", "20240111", "10:00"});
    AddLine({2, 1, 101});
    struct Case {
        const char* Name;
        int Reference;
        QDateTime Start;
        QDateTime End;
        int Line;
    };
    for (const Case& c : {Case{"overlapping", 100, At(kDay2, 9), At(kDay2, 11), 1},
                          Case{"touching", 100, At(kDay2, 10), At(kDay2, 11), 0},
                          Case{"another reservation's line", 101, At(kDay1, 11), At(kDay1, 12), 2},
                          Case{"nothing that day", 101, At(kDay2, 11), At(kDay2, 12), 0}})
        EXPECT_EQ(THallLineFX::GetHallLineIDForArr(nullptr, c.Reference, 1, c.Start, c.End), c.Line) << c.Name;
    THallLineParam record;
    record.ReferenceNumber = 100;
    record.ConferenceRoomNumber = 1;
    record.ArrivalDatetime = At(kDay1, 14);
    record.DepartureDatetime = At(kDay2, 10);
    EXPECT_EQ(THallLineFX::GetHallLineID(nullptr, record), 1);
    record.ProductNumber = 4;
    EXPECT_EQ(THallLineFX::GetHallLineID(nullptr, record), 0);
    EXPECT_EQ(THallLineFX::GetHallLineID(nullptr, 1, 101, 0), 2);
    EXPECT_EQ(THallLineFX::GetHallLineID(nullptr, 1, 101, 1), 0);
    // This overload needs neither hall nor slot. Reservation 102 has no line, and the answer is 0,
    // as in the other lookups that find nothing.
    EXPECT_EQ(THallLineFX::GetHallLineID(100, 0), 1);
    EXPECT_EQ(THallLineFX::GetHallLineID(102, 0), 0);
}

TEST_F(HallLines, StatusChangesReachTheChosenLines)
{
    AddType(2, QStringLiteral("BOWL"), 1, int(htrtBowling));
    AddType(3, QStringLiteral("TAB"), 1, int(htrtTable));
    AddHall(1, 1, 1);                // a meeting room
    AddHall(2, 2, 2, QVariant(), 1); // a bowling lane, a table
    AddHall(3, 3, 3, QVariant(), 1); // a restaurant table
    // 1 meeting room day 1, 2 lane day 1, 3 lane day 2, 4 restaurant table day 1,
    // 5 unallocated table booking of a lane, 6 another reservation's lane.
    AddLine({1, 1});
    AddLine({2, 2});
    AddLine({3, 2, 100, "20240111", "10:00", "20240111", "12:00"});
    AddLine({4, 3});
    AddLine({5, 0, 100, "20240110", "10:00", "20240110", "12:00", QVariant(), QVariant(), QVariant(), 1, 2});
    AddLine({6, 2, 101});
    struct Case {
        const char* Name;
        bool IsTable;
        THallTypeResourceTypeSet Kinds;
        QDate Day;
        bool IncludeUnallocated;
        QList<int> Changed;
    };
    for (const Case& c : {
             Case{"every table, any day, any kind", true, {}, QDate(), false, {2, 3, 4}},
             Case{"every hall", false, {}, QDate(), false, {1}},
             Case{"bowling tables, any day", true, {htrtBowling, htrtBowlingSchedule}, QDate(), false, {2, 3}},
             Case{"bowling tables of day 1 and the unallocated", true, {htrtBowling}, kDay1, true, {2, 5}},
             Case{"restaurant tables of day 2", true, {htrtTable}, kDay2, false, {}},
         }) {
        // Without this reset the lines changed by an earlier case would be counted again in the
        // next.
        db.Exec("UPDATE ReservationConferenceLine SET TableStatus = NULL");
        TXStateGuard work(QStringLiteral("HallLinesTest"));
        THallLineFX::ChangeStatusForAll(work.State(), 100, c.IsTable, c.Kinds, rsOutOfHouse, c.Day,
                                        c.IncludeUnallocated, 0);
        work.Commit();
        EXPECT_EQ(Ints("SELECT ReservationConfLineNumber FROM ReservationConferenceLine WHERE TableStatus = 6"
                       " ORDER BY 1"),
                  c.Changed)
            << c.Name;
    }
    db.Exec("UPDATE ReservationConferenceLine SET TableStatus = NULL, TableBooking = 1 WHERE"
            " ReservationConfLineNumber IN (2, 4)");
    TXStateGuard work(QStringLiteral("HallLinesTest"));
    THallLineFX::SetTableStatus(work.State(), 100, rsCancelled);
    THallLineFX::SetTableLineIDStatus(work.State(), 1, rsGuaranteed);
    THallLineFX::SetTableLineIDStatus(work.State(), 5, rsInhouse);
    THallLineFX::ChangeStatus(work.State(), 6, rsNoShow);
    work.Commit();
    EXPECT_EQ(
        Ints("SELECT COALESCE(TableStatus, -1) FROM ReservationConferenceLine ORDER BY ReservationConfLineNumber"),
        (QList<int>{-1, 7, -1, 7, 5, 8}))
        << "table statuses on the table bookings only";
}

TEST_F(HallLines, HallsAndSetUpsLeaveLinesAndBlocksGo)
{
    AddHall(1, 1);
    AddHall(2, 2);
    AddLine({1, 1});
    AddLine({2, 1, 0});
    AddLine({3, 1, -2});
    AddLine({4, 2});
    db.Exec("UPDATE ReservationConferenceLine SET ConferenceRoomSetupNumber = 9 WHERE ReservationConfLineNumber < 3");
    TXStateGuard work(QStringLiteral("HallLinesTest"));
    THallLineFX::DeleteOutOfOrder(work.State(), 2);
    THallLineFX::DeleteOutForService(work.State(), 2);
    EXPECT_EQ(Ints("SELECT COUNT(*) FROM ReservationConferenceLine"), (QList<int>{4})) << "another hall's blocks stay";
    THallLineFX::DeleteOutOfOrder(work.State(), 1);
    THallLineFX::DeleteOutForService(work.State(), 1);
    THallLineFX::ClearTableSetup(work.State(), 9);
    THallLineFX::LinkToOtherLine(work.State(), 1, 4);
    THallLineFX::DeAllocate(work.State(), 2);
    THallLineFX::AddHallNumber(work.State(), 4, 1);
    THallLineFX::RemoveHallNumber(work.State(), 1);
    work.Commit();
    EXPECT_EQ(Ints("SELECT ReservationConfLineNumber * 100 + COALESCE(ConferenceRoomNumber, 0) * 10"
                   " + COALESCE(ConferenceRoomSetupNumber, 0) FROM ReservationConferenceLine ORDER BY 1"),
              (QList<int>{100, 410}));
    EXPECT_EQ(Value("SELECT FK_HallLineLinkNumber FROM ReservationConferenceLine WHERE ReservationConfLineNumber = 1")
                  .toInt(),
              4);
    TXStateGuard more(QStringLiteral("HallLinesTest"));
    THallLineFX::DeleteHallLine(more.State(), 1);
    more.Commit();
    EXPECT_EQ(Ints("SELECT ReservationConfLineNumber FROM ReservationConferenceLine"), (QList<int>{4}));
}

TEST_F(HallLines, ACopyTakesTheSlotAndOnlyThePersonsThereAre)
{
    AddHall(1, 1);
    AddLine({1, 1, 100, "20240110", "14:00", "20240111", "10:00", 2});
    // The source gets zeros where the copy should have NULL (Adults, ProductNumber) and real
    // values that the copy should not take over (Price, Plenum, and the status 2 given above).
    db.Exec("UPDATE ReservationConferenceLine SET Adults = 0, Children1 = 2, Price = 50, TotalPrice = 100,"
            " NumberOfRooms = 1, BookedConferenceRoomTypeNumber = 1, ProductNumber = 0, Plenum = 1"
            " WHERE ReservationConfLineNumber = 1");
    TXStateGuard work(QStringLiteral("HallLinesTest"));
    const int copy = THallLineFX::CopyHallLine(work.State(), 1, 101, 2);
    // A missing source line gives 0 and writes nothing, so the caller can tell it from a new
    // line's number.
    EXPECT_EQ(THallLineFX::CopyHallLine(work.State(), 77, 101, 2), 0) << "no such line";
    work.Commit();
    EXPECT_EQ(copy, 5000);
    QSqlQuery q = db.Exec(QStringLiteral("SELECT ReferenceNumber, GuestNo, ArrivalDate, ArrivalTime, DepartureDate, "
                                         "DepartureTime, ConferenceRoomNumber,"
                                         " BookedConferenceRoomTypeNumber, NumberOfRooms, Adults, Children1, "
                                         "ProductNumber, Price, TableStatus, Plenum"
                                         " FROM ReservationConferenceLine WHERE ReservationConfLineNumber = %1")
                              .arg(copy));
    ASSERT_TRUE(q.next());
    QStringList values;
    // The bound equals the number of columns selected above, so a column added there has to be
    // counted here too. NULL is shown as a dash to keep it apart from a stored 0.
    for (int i = 0; i < 15; ++i)
        values << (q.value(i).isNull() ? QStringLiteral("-") : q.value(i).toString());
    // The reservation and guest are the new ones, while the slot, hall, booked type, units and 2
    // children come from the source. The dashes are Adults, ProductNumber, Price, TableStatus and
    // Plenum.
    EXPECT_EQ(values.join(QLatin1Char('/')), "101/2/20240110/14:00/20240111/10:00/1/1/1/-/2/-/-/-/-");
}

TEST_F(HallLines, AHallsDetailsAndATypesKind)
{
    AddType(3, QStringLiteral("TAB"), 1, int(htrtTable));
    // Type 4 exists without a kind and type 9 does not exist; both give htrtUndefined, so that
    // answer alone does not prove a type is missing.
    AddType(4, QStringLiteral("NONE"), 1, QVariant());
    AddHall(1, 1, 1);
    AddHall(2, 2, 3, QVariant(), 1);
    EXPECT_EQ(THallLineFX::GetConferenceRoomType(3), htrtTable);
    EXPECT_EQ(THallLineFX::GetConferenceRoomType(4), htrtUndefined);
    EXPECT_EQ(THallLineFX::GetConferenceRoomType(9), htrtUndefined);
    const THallLineFX::TConferenceRoomDetails table = THallLineFX::GetConferenceRoomDetails(2);
    EXPECT_TRUE(table.WasFound);
    EXPECT_TRUE(table.IsTable);
    EXPECT_EQ(table.ResourceType, htrtTable);
    const THallLineFX::TConferenceRoomDetails room = THallLineFX::GetConferenceRoomDetails(1);
    EXPECT_TRUE(room.WasFound && !room.IsTable && room.ResourceType == htrtHall);
    // WasFound is what tells a missing hall apart, so it is read before the other members are
    // relied on.
    EXPECT_FALSE(THallLineFX::GetConferenceRoomDetails(9).WasFound);
}

TEST_F(HallLines, StatementPiecesNarrowTheLines)
{
    AddHall(1, 1);
    AddLine({1, 1, 100, "20240110", "10:00", "20240110", "12:00", 7});
    AddLine({2, 1, 100, "20240110", "10:00", "20240110", "12:00", 2});
    AddLine({3, 1, 101});
    // The booked type is made equal to the line number, so a list of types can be checked directly
    // against the lines found.
    db.Exec("UPDATE ReservationConferenceLine SET BookedConferenceRoomTypeNumber = ReservationConfLineNumber,"
            " GuestNo = CASE WHEN ReservationConfLineNumber = 3 THEN 1 ELSE 0 END");
    const auto numbers = [](THallLineFX& AQuery) {
        // The order is added after the case has chosen its selection and before Open, which makes
        // the list comparable whatever order the rows are stored in.
        AQuery.SetOrderBySQL(QStringLiteral("ORDER BY ReservationConfLineNumber"));
        AQuery.Open();
        QList<int> out;
        for (AQuery.First(); !AQuery.Eof(); AQuery.Next())
            out << AQuery.Properties().ReservationConfLineNumber();
        return out;
    };
    struct Case {
        const char* Name;
        std::function<void(THallLineFX&)> Select;
        QList<int> Lines;
    };
    // A filter given nothing does not narrow: no statuses, an empty type list and guest -1 each
    // return the three lines. The status filter also needs hltTable among the kinds; with hltHall
    // alone the cancelled status is ignored.
    for (const Case& c : std::vector<Case>{
             {"tables of a status", [](THallLineFX& q) { q.SelectByStatus({rsCancelled}, {hltTable}); }, {1}},
             {"no table kind", [](THallLineFX& q) { q.SelectByStatus({rsCancelled}, {hltHall}); }, {1, 2, 3}},
             {"no status", [](THallLineFX& q) { q.SelectByStatus({}, {hltTable}); }, {1, 2, 3}},
             {"booked types", [](THallLineFX& q) { q.SelectByBookedConferenceRoomTypeNumber("2, 3"); }, {2, 3}},
             {"no booked types", [](THallLineFX& q) { q.SelectByBookedConferenceRoomTypeNumber(""); }, {1, 2, 3}},
             {"numbers", [](THallLineFX& q) { q.SelectWithCSV("1,3"); }, {1, 3}},
             {"guest 1", [](THallLineFX& q) { q.SelectWithGuestNumber(1); }, {3}},
             {"any guest", [](THallLineFX& q) { q.SelectWithGuestNumber(-1); }, {1, 2, 3}},
         }) {
        THallLineFX query;
        c.Select(query);
        EXPECT_EQ(numbers(query), c.Lines) << c.Name;
    }
    THallLineFX count;
    // SelectCount yields one row with the count in its first field, so it is read by position.
    count.SelectCount();
    count.Open();
    EXPECT_EQ(count.FieldValue(0).toInt(), 3);
}

} // namespace

} // namespace vendrix
