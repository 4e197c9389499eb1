// The room of a hall booker as the hall lists show it: the name and shown number
// of the room of the person's first room booking line that has one, '' without.

#include "ListFixture.h"
#include "reports/lists/RegisterReportsLists.h"
#include "reports/lists/procedures/ListFunctions.h"

namespace vendrix {

namespace {

class ListFunctions : public TListTest {
protected:
    static void SetUpTestSuite()
    {
        TFolioReservationTest::SetUpTestSuite();
        RegisterReportsLists();
    }

    void SetUp() override
    {
        TListTest::SetUp();
        if (TTestDatabase::UsePostgres())
            for (const TSqlFunction& function : vendrix::ListFunctions())
                db.Exec(function.PostgreSQLCreate);
    }

    QString RoomOf(int AReference, int AGuest)
    {
        QSqlQuery q = db.Exec("SELECT GetRoomNameFromRefNo(:r, :g), GetRoomNumberFromRefNo(:r, :g)",
                              P({{"r", AReference}, {"g", AGuest}}));
        EXPECT_TRUE(q.next());
        return q.value(0).toString() + QLatin1Char('/') + q.value(1).toString();
    }
};

} // namespace

TEST_F(ListFunctions, APersonsRoomIsTheRoomOfItsFirstLineThatHasOne)
{
    Group();
    // Person 4 has a line without a room before one on room 102; person 5 only a
    // line without a room; person 6 no line at all.
    Line({3, QStringLiteral("20240610"), QStringLiteral("20240612"), 0, 1});
    Line({4, QStringLiteral("20240610"), QStringLiteral("20240612"), 2, 1});
    Person(42, 4, 3, QStringLiteral("Di"), QStringLiteral("Eng"), QStringLiteral("20240610"));
    Link(42, 4, 4);
    Person(42, 5, 3, QStringLiteral("Ed"), QStringLiteral("Fink"), QStringLiteral("20240610"));
    const struct {
        int Reference, Guest;
        const char* Room;
    } cases[] = {{42, 0, "Sea view/101"},
                 {42, 2, "Sea view/101"},
                 {42, 3, "Garden/102"},
                 {42, 4, "Garden/102"},
                 {42, 5, "/"},
                 {42, 6, "/"},
                 {43, 0, "/"}};
    for (const auto& c : cases)
        EXPECT_EQ(RoomOf(c.Reference, c.Guest), QLatin1String(c.Room)) << c.Reference << "/" << c.Guest;
}

TEST_F(ListFunctions, AReservationsRoomsInAllAreItsLinesRoomsEachLineOnce)
{
    Group();
    // Line 1 (two rooms) has the head and two persons, line 2 one room.
    for (const auto& [reference, rooms] : {std::pair{42, 3}, std::pair{43, 0}}) {
        QSqlQuery q = db.Exec("SELECT GetTotalNumberOfRooms(:r)", P({{"r", reference}}));
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toInt(), rooms) << reference;
    }
}

TEST_F(ListFunctions, ARowsStatusAtADateIsItsLatestLoggedStatusAndAReservationsFirstIsItsCreationsStatus)
{
    Group();
    db.Exec("UPDATE Reservations SET Status = 7 WHERE ReferenceNumber = 42 AND GuestNumber = 1");
    const auto at = [&](int ADay, int AHour) {
        return db.Dialect().DateTimeParam(QDateTime(QDate(2024, 6, ADay), QTime(AHour, 0)));
    };
    // Bo's log: created provisional, confirmed, changed without a status,
    // cancelled; the head's two creation entries.
    struct TEntry {
        int Number, Guest, Day, SubType;
        QVariant Status;
    } const entries[] = {{1, 1, 1, 1, 1}, {2, 1, 5, 2, 0}, {3, 1, 8, 2, QVariant()}, {4, 1, 9, 3, 7},
                         {5, 0, 1, 1, 2}, {6, 0, 2, 1, 4}, {7, 0, 3, 2, 0}};
    for (const TEntry& e : entries) {
        db.Exec("INSERT INTO FollowUp (FollowUpNumber, Date, SubType, ReservationStatus) VALUES (:n, :d, :s, :r)",
                P({{"n", e.Number}, {"d", at(e.Day, 10)}, {"s", e.SubType}, {"r", e.Status}}));
        db.Exec("INSERT INTO ReservationFollowUpXTab (FollowUpNumber, ReferenceNumber, GuestNumber) VALUES (:n, 42,"
                " :g)",
                P({{"n", e.Number}, {"g", e.Guest}}));
    }
    const struct {
        int Guest, Day, Hour, Status;
    } cases[] = {{1, 31 - 30, 9, 7}, {1, 1, 10, 1}, {1, 6, 0, 0}, {1, 8, 12, 0},
                 {1, 10, 0, 7},      {2, 9, 0, 0},  {9, 9, 0, -1}};
    for (const auto& c : cases) {
        QSqlQuery q = db.Exec("SELECT GetReservationStatusAtDateFollowup(42, :g, :d)",
                              P({{"g", c.Guest}, {"d", at(c.Day, c.Hour)}}));
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toInt(), c.Status) << c.Guest << " on " << c.Day << " at " << c.Hour;
    }
    for (const auto& [reference, status] : {std::pair{42, 2}, std::pair{43, -1}}) {
        QSqlQuery q = db.Exec("SELECT GetReservationCreateStatus(:r)", P({{"r", reference}}));
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toInt(), status) << reference;
    }
}

} // namespace vendrix
