// The room booking lines on a database: the stay and product periods of a line,
// the lookups of a reservation's lines, the writes of one line in a unit of work
// and the selections of lines by reservation, person or line.

#include "RoomLinesFixture.h"
#include "data/DbState.h"
#include "data/XState.h"
#include "data/sets/BaseQuery.h"
#include "reservations/roomlines/ReservationRoomLineFX.h"

#include <functional>
#include <gtest/gtest.h>

namespace vendrix {

namespace {

class RoomLines : public TRoomLinesTest {
protected:
    // Line 1 of reservation 500 (head and guest 1) in room 101 of hotel 1, line 2
    // (two rooms, no room yet) of the head in hotel 2.
    void TwoHotels()
    {
        // The fields left out take the defaults of TLine: 1 May 14:00 to 5 May 11:00, one room,
        // product 1.
        AddLine({1, 11, 101});
        AddLine({2, 21, QVariant(), "20240503", "", "20240506", "", 0, 0, 0, 2, 2, 5});
        AddRow(500, 0);
        AddRow(500, 1, 5);
        Link(500, 0, 1);
        Link(500, 0, 2);
        Link(500, 1, 1);
    }

    static QDateTime At(int AMonth, int ADay, int AHour = 0, int AMinute = 0)
    {
        return QDateTime(QDate(2024, AMonth, ADay), QTime(AHour, AMinute));
    }
};

TEST_F(RoomLines, TheProductPeriodsOfALineFollowItsDays)
{
    // Each case writes one line and lists the start and end of its four periods, in order.
    struct Case {
        const char* Name;
        TLine Line;
        QList<QDateTime> Starts; // periods 1..4
        QList<QDateTime> Ends;
    };
    const QDateTime arrival = At(5, 1, 14);
    const QDateTime departure = At(5, 5, 11);
    // A period that is not used (its day 0) starts the day before arrival and is
    // never reached: the period before it runs to the departure.
    const QDateTime unused = At(4, 30, 14);
    // A period starts at the arrival plus its day number less one: Day2 = 3 gives 1 May + 2 days =
    // 3 May 14:00, and day 0 gives 30 April 14:00. A period ends where the next used one starts,
    // or at the departure when none follows.
    const Case cases[] = {
        {"no later period: one period over the stay",
         {1},
         {arrival, unused, unused, unused},
         {departure, departure, departure, departure}},
        {"Day2 3: period 2 from the third day",
         {2, 11, QVariant(), "20240501", "14:00", "20240505", "11:00", 3},
         {arrival, At(5, 3, 14), unused, unused},
         {At(5, 3, 14), departure, departure, departure}},
        {"an empty time is midnight",
         {3, 11, QVariant(), "20240501", "", "20240505", "", 2},
         {At(5, 1), At(5, 2), At(4, 30), At(4, 30)},
         {At(5, 2), At(5, 5), At(5, 5), At(5, 5)}},
    };
    // The lines are all written before the first one is read, so each query must pick its own line
    // by number.
    for (const Case& c : cases)
        AddLine(c.Line);
    for (const Case& c : cases) {
        TReservationRoomLineFX q;
        // The line number has to be set before Open, which loads the row with that key.
        q.Properties().SetLINENUMBER(c.Line.Line);
        q.Open();
        ASSERT_FALSE(q.Eof()) << c.Name;
        // The extra parentheses keep the commas of the braced list from being taken as separators
        // of the macro's arguments.
        EXPECT_EQ((QList<QDateTime>{q.Arrival1(), q.Arrival2(), q.Arrival3(), q.Arrival4()}), c.Starts) << c.Name;
        EXPECT_EQ((QList<QDateTime>{q.Departure1(), q.Departure2(), q.Departure3(), q.Departure4()}), c.Ends) << c.Name;
    }
}

TEST_F(RoomLines, AnEarlierDepartureEndsOnlyThePeriodsStartingAfterIt)
{
    // Period 2 starts on 3 May 14:00 and period 3 on 4 May 14:00, as Day2 is 3 and Day3 is 4.
    AddLine({1, 11, QVariant(), "20240501", "14:00", "20240505", "11:00", 3, 4});
    TReservationRoomLineFX q;
    q.Properties().SetLINENUMBER(1);
    q.Open();
    // The new departure, 4 May 11:00, lies after the start of period 2 but three hours before that
    // of period 3, so Day3 is set to 0 while Day2 stays. The comparison needs the time as well as
    // the date: by date alone period 3 would start on the day of departure.
    q.SetDeparture(At(5, 4, 11));
    EXPECT_EQ(q.Properties().DepartureDate(), QStringLiteral("20240504"));
    EXPECT_EQ(q.Properties().DepartureTime(), QStringLiteral("11:00"));
    EXPECT_EQ(q.Properties().Day2(), 3) << "period 2 starts on 3 May 14:00";
    EXPECT_EQ(q.Properties().Day3(), 0) << "period 3 would start on 4 May 14:00";
}

TEST_F(RoomLines, TheLookupsOfAReservationWithLinesInTwoHotels)
{
    TwoHotels();
    EXPECT_EQ(TReservationRoomLineFX::GetCount(500), 2) << "each line once, though two rows use line 1";
    EXPECT_EQ(TReservationRoomLineFX::GetNumberOfRooms(500), 3);
    EXPECT_EQ(TReservationRoomLineFX::GetHotelNumbersForReferenceNumber(nullptr, 500), QStringLiteral("1,2"));
    // The answer is the visible number 1 of the room, as text, not its key 101.
    EXPECT_EQ(TReservationRoomLineFX::GetFirstRoomNumber(500), QStringLiteral("1"));
    EXPECT_EQ(TReservationRoomLineFX::GetMinimumArrivalDate(2), At(5, 3));
    // A hotel without lines gives an invalid date, so a caller has to test isValid() before using
    // it.
    EXPECT_FALSE(TReservationRoomLineFX::GetMinimumArrivalDate(3).isValid()) << "a hotel without lines";
    EXPECT_TRUE(TReservationRoomLineFX::Exists(nullptr, 2));
    EXPECT_FALSE(TReservationRoomLineFX::Exists(nullptr, 3));
    EXPECT_TRUE(TReservationRoomLineFX::IsRoomlineInhouse(1)) << "guest 1 is in house";
    EXPECT_FALSE(TReservationRoomLineFX::IsRoomlineInhouse(2));
    QDateTime arrival;
    QDateTime departure;
    // The arrival and departure come back through the two reference arguments; the return value
    // tells whether the line was found, so it is asserted before they are read.
    ASSERT_TRUE(TReservationRoomLineFX::FindExistingArrivalAndDeparture(2, arrival, departure));
    EXPECT_EQ(arrival, At(5, 3));
    EXPECT_EQ(departure, At(5, 6));

    struct Case {
        int Reference;
        int Guest;
        int Room;
        int RoomType;
        int Product;
        int KeySystem;
    };
    const Case persons[] = {
        {500, 1, 101, 11, 1, 4},
        {500, 9, 0, 0, 0, 0}, // no such person
        {501, 0, 0, 0, 0, 0}, // no such reservation
    };
    for (const Case& c : persons) {
        EXPECT_EQ(TReservationRoomLineFX::GetRoomNumber(c.Reference, c.Guest), c.Room) << c.Guest;
        EXPECT_EQ(TReservationRoomLineFX::GetRoomTypeNumber(c.Reference, c.Guest), c.RoomType) << c.Guest;
        EXPECT_EQ(TReservationRoomLineFX::GetProductNumber(c.Reference, c.Guest), c.Product) << c.Guest;
        EXPECT_EQ(TReservationRoomLineFX::GetKeySystemFromRoom(c.Reference, c.Guest), c.KeySystem) << c.Guest;
    }
}

TEST_F(RoomLines, AnUnallocatedLineHasRoomNothing)
{
    // An unallocated line may hold NULL or 0 in its room column, and both have to read the same.
    for (const QVariant& room : {QVariant(), QVariant(0)}) {
        db.Exec("DELETE FROM ReservationRoomline");
        db.Exec("DELETE FROM ReservationRoomLineXTab");
        AddLine({1, 11, room});
        Link(600, 0, 1);
        EXPECT_EQ(TReservationRoomLineFX::GetRoomNumber(600, 0), 0) << room.toString().toStdString();
        EXPECT_EQ(TReservationRoomLineFX::GetKeySystemFromRoom(600, 0), 0);
        // The lookups answer "no room" in different ways: 0 where the result is a number, an empty
        // string where it is text.
        EXPECT_EQ(TReservationRoomLineFX::GetFirstRoomNumber(600), QString()) << "no room, no number";
    }
}

TEST_F(RoomLines, WithoutAFirstLineTheFirstRoomIsEmpty)
{
    AddLine({1, 11, 101, "20240501", "14:00", "20240505", "11:00", 0, 0, 0, 1, 2});
    Link(700, 0, 1);
    EXPECT_EQ(TReservationRoomLineFX::GetFirstRoomNumber(700), QString());
    EXPECT_EQ(TReservationRoomLineFX::GetFirstRoomNumber(701), QString()) << "no lines at all";
}

TEST_F(RoomLines, TheSelectionsByReservationPersonAndLine)
{
    TwoHotels();
    using TRows = QList<QPair<int, int>>; // (line, guest)
    // Select makes the selection on a fresh query; the loop below adds the order and opens it, so
    // a case must not call Open itself.
    struct Case {
        const char* Name;
        std::function<void(TReservationRoomLineFX&)> Select;
        TRows Rows;
    };
    const Case cases[] = {
        {"every row of the reservation",
         [](TReservationRoomLineFX& q) { q.SelectFromReservationNumber(500, -1); },
         {{1, 0}, {1, 1}, {2, 0}}},
        {"the head's lines",
         [](TReservationRoomLineFX& q) { q.SelectFromReservationNumber(500, 0); },
         {{1, 0}, {2, 0}}},
        {"the person's line", [](TReservationRoomLineFX& q) { q.SelectFromReservationNumber(500, 1); }, {{1, 1}}},
        {"the persons of a line",
         [](TReservationRoomLineFX& q) { q.SelectFromReservationRoomLineNumber(1); },
         {{1, 0}, {1, 1}}},
        {"hotel 2's lines of the reservation",
         [](TReservationRoomLineFX& q) {
             q.SelectFromReservationNumber(500, -1);
             q.SelectBySearchHotelNumber(2);
         },
         {{2, 0}}},
        {"no hotel asked",
         [](TReservationRoomLineFX& q) {
             q.SelectFromReservationNumber(500, 0);
             // A hotel of -1 leaves the selection as it was, so callers can pass it on without
             // testing it first.
             q.SelectBySearchHotelNumber(-1);
         },
         {{1, 0}, {2, 0}}},
    };
    for (const Case& c : cases) {
        TReservationRoomLineFX q;
        c.Select(q);
        // The rows are compared as a list, so the order has to be fixed here; a database promises
        // none without an ORDER BY.
        q.SetOrderBySQL(QStringLiteral("ORDER BY ReservationRoomline.LINENUMBER, ReservationRoomLineXTab.GuestNumber"));
        q.Open();
        TRows rows;
        for (q.First(); !q.Eof(); q.Next())
            rows.append({q.Properties().LINENUMBER(), q.FieldByName(QStringLiteral("GuestNumber")).toInt()});
        EXPECT_EQ(rows, c.Rows) << c.Name;
    }

    TReservationRoomLineFX persons;
    persons.SelectFromReservationNumberNew(500, -1);
    persons.SetOrderBySQL(QStringLiteral("ORDER BY Reservations.GuestNumber, ReservationRoomline.BookedTypeNumber"));
    persons.Open();
    QList<QPair<int, int>> types; // (guest, booked type)
    for (persons.First(); !persons.Eof(); persons.Next())
        types.append({persons.FieldByName(QStringLiteral("GuestNumber")).toInt(),
                      persons.FieldByName(QStringLiteral("BookedTypeNumber")).toInt()});
    EXPECT_EQ(types, (QList<QPair<int, int>>{{0, 11}, {0, 21}, {1, 11}}));
}

TEST_F(RoomLines, TheWritesOfOneLineRunInTheCallersUnitOfWork)
{
    AddLine({1});
    {
        // The three writes share one state and are kept together by Commit; the values are read
        // back after the guard's block has ended.
        TXStateGuard work(QStringLiteral("RoomLines.Writes"));
        // AddLine writes the line unlocked, so the first toggle gives 1.
        EXPECT_TRUE(TReservationRoomLineFX::ToggleAllocationLocked(work.State(), 1));
        EXPECT_TRUE(TReservationRoomLineFX::UpdateKeyPinCode(work.State(), 1, QStringLiteral("4711")));
        // Only the time is checked afterwards: it is stored as text in hours and minutes, 9:30 as
        // "09:30".
        TReservationRoomLineFX::ModifyArrivalTime(work.State(), 1, At(5, 1, 9, 30));
        work.Commit();
    }
    EXPECT_EQ(Scalar("SELECT AllocationLocked FROM ReservationRoomline WHERE LINENUMBER = 1"), 1);
    QSqlQuery row = db.Exec("SELECT KeyPinCode, ArrivalTime FROM ReservationRoomline WHERE LINENUMBER = 1");
    ASSERT_TRUE(row.next());
    EXPECT_EQ(row.value(0).toString(), QStringLiteral("4711"));
    EXPECT_EQ(row.value(1).toString(), QStringLiteral("09:30"));
    {
        TXStateGuard work(QStringLiteral("RoomLines.Writes"));
        // Within this unit of work the lock goes from 1 to 0 by the toggle and back to 1 by the
        // set, which writes the value given whatever stood there before.
        EXPECT_TRUE(TReservationRoomLineFX::ToggleAllocationLocked(work.State(), 1)) << "back to unlocked";
        EXPECT_TRUE(TReservationRoomLineFX::SetAllocationLocked(work.State(), 1, true));
        work.Commit();
    }
    EXPECT_EQ(Scalar("SELECT AllocationLocked FROM ReservationRoomline WHERE LINENUMBER = 1"), 1);
}

// Only PostgreSQL locks rows and spoils a unit of work with a failed statement.
TEST_F(RoomLines, ARefusedWriteAnswersFalseAndTheUnitOfWorkGoesOn)
{
    if (!TTestDatabase::UsePostgres())
        GTEST_SKIP() << "SQLite has no row locks";
    AddLine({1});
    AddLine({2});
    TXStateGuard other(QStringLiteral("OtherUser"));
    TBaseQuery hold(other.State());
    hold.SetCommand(QStringLiteral("UPDATE ReservationRoomline SET KeyPinCode = 'held' WHERE LINENUMBER = 1"));
    hold.ExecSQL();
    TXStateGuard work(QStringLiteral("RoomLines.Refused"));
    work.State()->SetLockTimeOut(200);
    // This write comes before the refused ones on purpose: the final check shows that the refusals
    // did not undo it.
    EXPECT_TRUE(TReservationRoomLineFX::SetAllocationLocked(work.State(), 2, true));
    // The data layer logs to Qt's log while the program's log does not exist.
    static QStringList logged;
    // Qt takes a plain function pointer as handler, so the lambda cannot capture and the list has
    // to be static. It is emptied because it would keep its lines if the test were run again in
    // the same process.
    logged.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& AText) { logged << AText; });
    EXPECT_FALSE(TReservationRoomLineFX::ToggleAllocationLocked(work.State(), 1)) << "line 1 is held";
    // The former handler goes back before the assertion below, which leaves the test at once when
    // it fails and would otherwise leave this one installed.
    qInstallMessageHandler(previous);
    ASSERT_EQ(logged.size(), 1);
    EXPECT_TRUE(logged[0].contains(QLatin1String("Line 1 not written: the line is locked by another user")))
        << logged[0].toStdString();
    EXPECT_FALSE(TReservationRoomLineFX::UpdateKeyPinCode(work.State(), 1, QStringLiteral("1")));
    EXPECT_TRUE(TReservationRoomLineFX::UpdateKeyPinCode(work.State(), 2, QStringLiteral("2222")))
        << "the next statement of the unit of work runs";
    work.Commit();
    other.Rollback();
    QSqlQuery row = db.Exec("SELECT AllocationLocked, KeyPinCode FROM ReservationRoomline WHERE LINENUMBER = 2");
    ASSERT_TRUE(row.next());
    EXPECT_EQ(row.value(0).toInt(), 1) << "the write before the refusal stays";
    EXPECT_EQ(row.value(1).toString(), QStringLiteral("2222"));
    EXPECT_EQ(Scalar("SELECT AllocationLocked FROM ReservationRoomline WHERE LINENUMBER = 1"), 0);
}

} // namespace

} // namespace vendrix
