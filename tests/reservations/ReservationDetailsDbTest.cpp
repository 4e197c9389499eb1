// The detail lookups of one reservation, person or room line on a database: the
// linked-room information, the rows with their lines, the stay details of the
// card form, the key card's rows, the digital check-in's person, the tablets and
// the persons arriving.

#include "ReservationSearchFixture.h"
#include "data/XState.h"

namespace vendrix {

namespace {

// Builds one reservation whose persons, lines and links overlap in known ways and checks the
// detail selections of TReservationFX against it. Reservation must be called by a test that wants
// this data; the check-in and tablet tests bring their own. The dates of the rows and of the lines
// differ on purpose, so a result shows which of the two it was taken from. The tests read results
// by field name, and the tablet test also reads its table directly.
class ReservationDetails : public TReservationSearchTest {
protected:
    // 500: a head on its own line 1 and two persons sharing line 2 (person 2 also
    // on line 3); person 1 arrives on the 11th, person 2 on the 12th.
    void Reservation()
    {
        Main(500);
        Res({500, 0, 0, "20240610", "20240615"});
        Res({500, 1, 0, "20240611", "20240614"});
        Res({500, 2, 0, "20240612", "20240613"});
        // The head's line runs from the 9th to the 16th, a day wider at both ends than the head's
        // own stay, and is the one line of the three with a room.
        Line({1, "20240609", "20240616", 11});
        Line({2, "20240611", "20240614"});
        Line({3, "20240612", "20240613"});
        Link(500, 0, 1);
        Link(500, 1, 2);
        Link(500, 2, 2);
        Link(500, 2, 3);
        Room(11, 101);
        // The booked type belongs to hotel 4 while room 101 is expected in hotel 1, so a hotel
        // number tells whether it came from the room or from the type.
        db.Exec("INSERT INTO RoomTypes (RoomTypeNumber, HotelNumber, Text) VALUES (1, 4, 'Double')");
        for (int guest : {0, 1, 2})
            Address({500, guest, QStringLiteral("Last%1").arg(guest), QStringLiteral("First%1").arg(guest)});
    }
    // Cuts a date and time down to its day, as in "2024-06-11". A NULL gives an empty string,
    // which is how a missing date is compared.
    static QString Day(const QVariant& AValue) { return AValue.toString().left(10); }
};

TEST_F(ReservationDetails, LinkedInfoCountsTheLinksOfTheRowsLines)
{
    Reservation();
    struct Row {
        int Guest;
        int LinkedCount;
        const char* Arrival; // "" when no person shares a line
        const char* Departure;
    };
    const struct {
        const char* Name;
        int Guest;
        bool OnlySub;
        QList<Row> Rows;
    } cases[] = {
        {"every row for no guest number",
         -1,
         false,
         {{0, 1, "", ""}, {1, 2, "2024-06-11", "2024-06-14"}, {2, 3, "2024-06-11", "2024-06-14"}}},
        {"the persons only", -1, true, {{1, 2, "2024-06-11", "2024-06-14"}, {2, 3, "2024-06-11", "2024-06-14"}}},
        {"one person", 1, true, {{1, 2, "2024-06-11", "2024-06-14"}}},
    };
    for (const auto& c : cases) {
        TReservationFX q;
        q.SelectLinkedInfo(500, c.Guest, c.OnlySub);
        q.Open();
        // Must stop the test on a difference, because the loop below uses the row position as an
        // index into the expected rows.
        ASSERT_EQ(q.RecordCount(), c.Rows.size()) << c.Name;
        int i = 0;
        for (q.First(); !q.Eof(); q.Next(), ++i) {
            const Row& row = c.Rows[i];
            EXPECT_EQ(q.FieldByName(QStringLiteral("GuestNumber")).toInt(), row.Guest) << c.Name;
            EXPECT_EQ(q.FieldByName(QStringLiteral("LinkedCount")).toInt(), row.LinkedCount) << c.Name;
            EXPECT_EQ(Day(q.FieldByName(QStringLiteral("LinkedArrival"))), QLatin1String(row.Arrival)) << c.Name;
            EXPECT_EQ(Day(q.FieldByName(QStringLiteral("LinkedDeparture"))), QLatin1String(row.Departure)) << c.Name;
        }
    }
}

TEST_F(ReservationDetails, TheDetailsOfAHeadAreItsLinesAndOfAPersonItsOwn)
{
    Reservation();
    const struct {
        const char* Name;
        int Guest;
        QStringList Arrivals;
        QStringList Departures;
        QList<int> Adults;
    } cases[] = {
        {"the head: its line's stay and pax", 0, {"2024-06-09"}, {"2024-06-16"}, {2}},
        {"a person on two lines: its own stay on each",
         2,
         {"2024-06-12", "2024-06-12"},
         {"2024-06-13", "2024-06-13"},
         {1, 1}},
    };
    for (const auto& c : cases) {
        TReservationFX q;
        q.SelectReservationDetails(500, c.Guest, atGuest);
        q.Open();
        QStringList arrivals, departures;
        QList<int> adults;
        for (q.First(); !q.Eof(); q.Next()) {
            arrivals << Day(q.FieldByName(QStringLiteral("ArrivalDate")));
            departures << Day(q.FieldByName(QStringLiteral("DepartureDate")));
            adults << q.FieldByName(QStringLiteral("Adults")).toInt();
            // Checked on each row, since a join over a shared line could bring in the name of the
            // other person.
            EXPECT_EQ(q.FieldByName(QStringLiteral("LASTNAME")).toString(), QStringLiteral("Last%1").arg(c.Guest))
                << c.Name;
        }
        EXPECT_EQ(arrivals, c.Arrivals) << c.Name;
        EXPECT_EQ(departures, c.Departures) << c.Name;
        EXPECT_EQ(adults, c.Adults) << c.Name;
    }
    TReservationFX head;
    head.SelectReservationDetails(500, 0, atGuest);
    head.Open();
    // The room's number 101 is returned, not its key 11.
    EXPECT_EQ(head.FieldByName(QStringLiteral("Room")).toInt(), 101);
    EXPECT_EQ(head.FieldByName(QStringLiteral("HotelNumber")).toInt(), 1) << "the allocated room's hotel";
    TReservationFX person;
    person.SelectReservationDetails(500, 1, atGuest);
    person.Open();
    EXPECT_EQ(person.FieldByName(QStringLiteral("HotelNumber")).toInt(), 4) << "no room: the booked type's hotel";
}

TEST_F(ReservationDetails, RowsWithTheirLinesAndThePersonsOfALine)
{
    Reservation();
    TReservationFX lines;
    // A hotel number of -1 sets no limit on the hotel.
    lines.SelectWithLineNumber(500, -1);
    lines.Open();
    QStringList found;
    for (lines.First(); !lines.Eof(); lines.Next())
        found << QStringLiteral("%1@%2")
                     .arg(lines.FieldByName(QStringLiteral("GuestNumber")).toInt())
                     .arg(lines.FieldByName(QStringLiteral("LineNumber")).toInt());
    EXPECT_EQ(found, (QStringList{"0@1", "1@2", "2@2", "2@3"})) << "a person once per line";

    TReservationFX ofHotel;
    // Hotel 9 has no line here. The head must survive the join with a NULL line number, while the
    // persons drop out.
    ofHotel.SelectWithLineNumber(500, 9);
    ofHotel.Open();
    ASSERT_EQ(ofHotel.RecordCount(), 1) << "another hotel's lines leave the head alone, without a line";
    EXPECT_EQ(ofHotel.FieldByName(QStringLiteral("GuestNumber")).toInt(), 0);
    EXPECT_TRUE(ofHotel.FieldByName(QStringLiteral("LineNumber")).isNull());

    TReservationFX persons;
    persons.SelectForLineNumber(2);
    persons.Open();
    QStringList names;
    for (persons.First(); !persons.Eof(); persons.Next())
        names << persons.FieldByName(QStringLiteral("LastName")).toString();
    EXPECT_EQ(names, (QStringList{"Last1", "Last2"}));

    TReservationFX arriving;
    arriving.SelectSubRes(QDateTime(QDate(2024, 6, 12), QTime()), 500);
    arriving.Open();
    QStringList sub;
    for (arriving.First(); !arriving.Eof(); arriving.Next())
        sub << QStringLiteral("%1@%2")
                   .arg(arriving.FieldByName(QStringLiteral("GuestNumber")).toInt())
                   .arg(arriving.FieldByName(QStringLiteral("LINENUMBER")).toInt());
    EXPECT_EQ(sub, (QStringList{"2@2", "2@3"})) << "the person arriving that day, once per line";
}

// Mail, phone and room must all match, but either of the two stored phone numbers will do, 555 or
// 777. The room is given by its number 101, not by its key 11. The apostrophe in the stored mail
// is part of the test: it must reach the comparison as plain text, as must the quotes of the last
// case, which match no person.
TEST_F(ReservationDetails, TheDigitalCheckInFindsAnInHousePersonByMailPhoneAndRoom)
{
    Room(11, 101);
    Main(600);
    Res({600, 0, rsInhouse});
    Line({60, "20240610", "20240612", 11});
    Link(600, 0, 60);
    Address({600,
             0,
             QStringLiteral("Ann"),
             {},
             1,
             QStringLiteral("555"),
             QStringLiteral("777"),
             {},
             0,
             0,
             QStringLiteral("o'hara@example.com")});
    const struct {
        const char* Name;
        const char* Mail;
        const char* Phone;
        int Room;
        int Found;
    } cases[] = {
        {"mail and mobile", "o'hara@example.com", "777", 101, 1},
        {"mail and phone, the mail in capitals", "O'HARA@example.com", "555", 101, 1},
        {"another room", "o'hara@example.com", "777", 102, 0},
        {"another phone", "o'hara@example.com", "000", 101, 0},
        {"a mail that is SQL", "' OR '1'='1", "777", 101, 0},
    };
    for (const auto& c : cases) {
        TReservationFX q;
        // The selection and the static lookup below get the same input in each case, so the two
        // must agree on whether a person is found.
        q.SelectReservationByEMail(QString::fromLatin1(c.Mail), QString::fromLatin1(c.Phone), c.Room);
        q.Open();
        EXPECT_EQ(q.RecordCount(), c.Found) << c.Name;
        // Starts at 0 so that the -1 expected for a failed lookup proves that the call has written
        // both numbers.
        int reference = 0;
        int guest = 0;
        EXPECT_EQ(TReservationFX::GetReservationByMailAddressAndPhone(
                      QString::fromLatin1(c.Mail), QString::fromLatin1(c.Phone), c.Room, reference, guest),
                  c.Found == 1)
            << c.Name;
        EXPECT_EQ(std::pair(reference, guest), c.Found ? std::pair(600, 0) : std::pair(-1, -1)) << c.Name;
    }
}

// Both sides are unique: sending a person to a tablet replaces what that user had and takes the
// person away from any other user.
TEST_F(ReservationDetails, ATabletShowsOnePersonAndAPersonOneTablet)
{
    struct Step {
        const char* Name;
        int Reference, Guest, User;
        QStringList Rows; // "user:reference/guest" afterwards
    };
    // Each step builds on the rows left by the one before, so their order matters. In the third,
    // user 1's row changes from 500/0 to 501/0 and user 2 is untouched. In the fourth, 500/1 goes
    // to user 3 and user 2 is left without a row.
    const Step steps[] = {
        {"a first person on user 1's tablet", 500, 0, 1, {"1:500/0"}},
        {"user 2 shows another person", 500, 1, 2, {"1:500/0", "2:500/1"}},
        {"user 1 shows a third person instead", 501, 0, 1, {"1:501/0", "2:500/1"}},
        {"user 3 takes user 2's person", 500, 1, 3, {"1:501/0", "3:500/1"}},
    };
    for (const Step& step : steps) {
        // No state is passed, and the read below must already see the change.
        TReservationFX::SendToTablet(nullptr, step.Reference, step.Guest, step.User);
        QStringList rows;
        QSqlQuery q = db.Exec("SELECT UserIDNumber, ReferenceNumber, GuestNumber FROM ReservationTablet"
                              " ORDER BY UserIDNumber");
        while (q.next())
            rows << QStringLiteral("%1:%2/%3").arg(q.value(0).toInt()).arg(q.value(1).toInt()).arg(q.value(2).toInt());
        EXPECT_EQ(rows, step.Rows) << step.Name;
    }
    {
        // On the caller's unit of work, which decides.
        TXStateGuard work(QStringLiteral("ReservationDetails.Tablet"));
        TReservationFX::SendToTablet(work.State(), 700, 0, 1);
        work.Rollback();
    }
    // Reservation 501 comes from the third step. If the call had committed by itself, 700 would be
    // here in spite of the rollback.
    EXPECT_EQ(Scalar("SELECT ReferenceNumber FROM ReservationTablet WHERE UserIDNumber = 1"), 501);
}

} // namespace

} // namespace vendrix
