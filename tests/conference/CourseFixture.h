/*
 * Builds a small course world in the test database for the tests deriving from TCourseTest, and
 * gives them short writers for further rows. SetUp first creates the conference tables in a
 * committed work and then fills them with those same writers. A booking is spread over several
 * tables that meet on the reference and guest number: Person writes the stay and the address,
 * CourseLine the booked line, Participant ties a person to a line, and Link hangs a reservation
 * under its course. Rows turns an opened query into short texts, so that a test can compare a
 * whole result at once.
 */
#pragma once
// One course beside the settings (system date 5 January 2024), with the
// conference area registered and its functions made:
//   main reservation 500 (hotel 1): head confirmed, course line 5000 on hall 1
//     (type 16, product 900 "Climbing basic") 10 Jan 09:00 to 12 Jan 16:00,
//     MaxPax 20; its person 1 is the instructor (customer 70) on line 5003 of
//     type 17 without a hall;
//   attendee 501: head and persons 1 (Anna Berg, 10 adults, own stay 9 to 13
//     January) and 2 (Bo/Ek, 2 adults) on its course line 5001 (hall 1, the
//     course's period), the head on it with no persons;
//   attendee 502: person 1 (no name) on the waiting list with 3 adults on line
//     5002 (hall 1, one minute later);
//   the instructor halls 30 and 31 (type 17), customer 70 bound to none.
// Rows are written and read with the test's own connection.

#include "HallsFixture.h"
#include "conference/RegisterConference.h"
#include "conference/procedures/CourseFunctions.h"
#include "data/DbState.h"
#include "data/XState.h"
#include "types/HallTypeResourceType.h"
#include "schema/DatabaseSchema.h"

#include <QSqlQuery>

namespace vendrix {

class TCourseTest : public THallsTest {
protected:
    // Some tests repeat these references as plain numbers in their SQL, for example 501 in an
    // UPDATE, and Person derives the address numbers from them. A changed value here has to be
    // changed there too.
    static constexpr int kMain = 500;
    static constexpr int kAttendee = 501;
    static constexpr int kWaiting = 502;
    static constexpr int kInstructor = 70;

    void SetUp() override
    {
        // The base set-up comes first, because db and the helpers AddType and AddHall used below
        // are inherited from it.
        THallsTest::SetUp();
        RegisterConference();
        {
            // The tables get a work of their own, committed before the first insert: the rows
            // below are written through db, a different connection, which cannot count on seeing
            // tables that are not committed yet.
            TXStateGuard work(QStringLiteral("CourseTest.Create"));
            TDatabaseSchema::CreateTables(work.State(), {QStringLiteral("ReservationMeetingXTab"),
                                                         QStringLiteral("ReservationReservationXtab"),
                                                         QStringLiteral("ReservationMain"),
                                                         QStringLiteral("ReservationAddressXTab"),
                                                         QStringLiteral("ReservationAddress"),
                                                         QStringLiteral("Products"),
                                                         QStringLiteral("ProductExtended"),
                                                         QStringLiteral("ReservationGroup"),
                                                         QStringLiteral("ReservationNotes"),
                                                         QStringLiteral("GuestTypes"),
                                                         QStringLiteral("Ware"),
                                                         QStringLiteral("Translation"),
                                                         QStringLiteral("ReservationRoomline"),
                                                         QStringLiteral("ReservationRoomLineXTab"),
                                                         QStringLiteral("ProductCertificate"),
                                                         QStringLiteral("ReservationTemplateProductXtab"),
                                                         QStringLiteral("CustomerProductCatGroupXtab"),
                                                         QStringLiteral("Category"),
                                                         QStringLiteral("CategoryGroup"),
                                                         QStringLiteral("CustomerConferenceRoomXtab"),
                                                         QStringLiteral("FollowUp"),
                                                         QStringLiteral("ReservationFollowUpXTab"),
                                                         QStringLiteral("CustomerProductPassed"),
                                                         QStringLiteral("ReservationsExt")});
            // Only PostgreSQL gets the database function for the instructor roles. It is made in
            // the same work as the tables and after them, so both are committed together.
            if (work.State()->Dialect().Provider() == TDbProvider::PostgreSQL)
                work.State()->Execute(GetGuestInstructorRolesFunction().PostgreSQLCreate);
            work.Commit();
        }
        // The last argument gives a type its kind. CoursePlans::Recount filters on type 16 by its
        // number, so that number cannot be changed here alone.
        AddType(1, QStringLiteral("M"), 1, int(htrtHall));
        AddType(16, QStringLiteral("KURS"), 1, int(htrtMainReservation));
        AddType(17, QStringLiteral("INS"), 1, int(htrtInstructor));
        AddHall(1, 1, 1);
        AddHall(30, 30, 17);
        AddHall(31, 31, 17);
        // Hall 1 keeps the name it got from AddHall, which the week plan test expects to be
        // "Hall". Number is cast because || joins texts.
        db.Exec("UPDATE ConferenceRooms SET Name = 'Wall ' || CAST(Number AS VARCHAR(10))"
                " WHERE ConferenceRoomNumber > 1");
        AddProduct(900, QStringLiteral("Climbing basic"), false);
        AddProduct(901, QStringLiteral("Diving"), true);
        // The course is linked to itself too (500 under 500), so a query starting from the link
        // table finds the main reservation's own persons along with those of 501 and 502.
        for (int reference : {kMain, kAttendee, kWaiting})
            Link(kMain, reference);
        Person(kMain, 0, 0, QStringLiteral("Course"), QStringLiteral("Main"));
        Person(kMain, 1, 0, QStringLiteral("Ida"), QStringLiteral("Holm"), kInstructor);
        Person(kAttendee, 0, 0, QStringLiteral("Firm"), QStringLiteral("Head"));
        Person(kAttendee, 1, 0, QStringLiteral("Anna"), QStringLiteral("Berg"), 0, QStringLiteral("20240109"),
               QStringLiteral("20240113"));
        Person(kAttendee, 2, 0, QStringLiteral("Bo"), QStringLiteral("/Ek"));
        Person(kWaiting, 0, 0, QStringLiteral("Waiting"), QStringLiteral("Head"));
        // Status 3, the waiting list, stands on person 1 only; the head of 502 has status 0.
        Person(kWaiting, 1, 3, QString(), QString());
        // The values follow the field order of TCourseLine: number, reference, guest, type, hall,
        // arrival time, MaxPax. The dates and the product are left to their defaults.
        CourseLine({5000, kMain, 0, 16, 1, QStringLiteral("09:00"), 20});
        CourseLine({5003, kMain, 1, 17, 0, QStringLiteral("09:00"), 0});
        CourseLine({5001, kAttendee, 0, 16, 1, QStringLiteral("09:00"), 0});
        CourseLine({5002, kWaiting, 0, 16, 1, QStringLiteral("09:01"), 0});
        // The adults on 5001 come to 0 + 10 + 2 = 12, and 5002 adds 3 waiting. Of the 20 places
        // that leaves 5, the number the plan tests expect. The instructor's 1 is on 5003 and takes
        // no place.
        Participant(kMain, 1, 5003, 1);
        Participant(kAttendee, 0, 5001, 0);
        Participant(kAttendee, 1, 5001, 10);
        Participant(kAttendee, 2, 5001, 2);
        Participant(kWaiting, 1, 5002, 3);
    }

    // Runs AWork on the state of a new work and commits once it returns. A failed EXPECT does not
    // stop it, and a failed ASSERT inside the lambda leaves just the lambda, so the commit still
    // follows. What was written can be read through db after InWork has returned.
    template <typename F>
    void InWork(F AWork)
    {
        TXStateGuard work(QStringLiteral("CourseTest.Work"));
        AWork(work.State());
        work.Commit();
    }

    // The name is bound once and stored as both ProductName and Description.
    void AddProduct(int ANumber, const QString& AName, bool AFixed)
    {
        db.Exec("INSERT INTO Products (ProductNumber, ProductName, Description, FixedPrice, DayProduct, MarkAsDeleted,"
                " PriceOverWrite) VALUES (:n, :p, :p, :f, 1, 0, 0)",
                P({{"n", ANumber}, {"p", AName}, {"f", AFixed ? 1 : 0}}));
    }

    // AMain is the course and ASub a reservation belonging to it. A course is linked to itself by
    // passing its number twice.
    void Link(int AMain, int ASub)
    {
        db.Exec("INSERT INTO ReservationReservationXtab (FK_ReferenceNumber, FK_ReferenceNumberSub) VALUES (:m, :s)",
                P({{"m", AMain}, {"s", ASub}}));
    }

    // A person with a guest address (linked to ACustomer when above 0); the head
    // also gets the reservation's hotel.
    void Person(int AReference, int AGuest, int AStatus, const QString& AFirstName, const QString& ALastName,
                int ACustomer = 0, const QString& AArrival = QStringLiteral("20240110"),
                const QString& ADeparture = QStringLiteral("20240112"))
    {
        db.Exec("INSERT INTO Reservations (ReferenceNumber, GuestNumber, Status, ArrivalDate, ArrivalTime,"
                " DepartureDate, DepartureTime, MARKETSEGMENT, POINTOFSALE) VALUES (:r, :g, :s, :a, '08:00', :d,"
                " '18:00', 1, 1)",
                P({{"r", AReference}, {"g", AGuest}, {"s", AStatus}, {"a", AArrival}, {"d", ADeparture}}));
        // Gives person 1 of 501 the address 5011. The numbers stay distinct only for guests 0 to
        // 9: guest 10 of 500 would also get 5010, the head of 501.
        const int address = AReference * 10 + AGuest;
        // Qt binds a null QString as NULL, so a missing name is turned into an empty text first. A
        // customer of 0 does become NULL, which means no customer is linked.
        db.Exec("INSERT INTO ReservationAddress (AddressNumber, ADDRESSTYPE, FIRSTNAME, LASTNAME, LINK)"
                " VALUES (:a, 1, :f, :l, :c)",
                P({{"a", address},
                   {"f", AFirstName.isNull() ? QStringLiteral("") : AFirstName},
                   {"l", ALastName.isNull() ? QStringLiteral("") : ALastName},
                   {"c", ACustomer > 0 ? QVariant(ACustomer) : QVariant()}}));
        db.Exec("INSERT INTO ReservationAddressXTab (REFERENCENUMBER, GUESTNUMBER, AddressTypeNumber, ADDRESSNUMBER)"
                " VALUES (:r, :g, 1, :a)",
                P({{"r", AReference}, {"g", AGuest}, {"a", address}}));
        // ReservationMain has one row for a reservation, not one for a person, so it is written
        // with guest 0 alone.
        if (AGuest == 0)
            db.Exec("INSERT INTO ReservationMain (ReferenceNumber, HotelNumber, ReservationType) VALUES (:r, 1, 0)",
                    P({{"r", AReference}}));
    }

    // Filled by position in the tests, so moving a field would silently change what their values
    // mean. The fields with defaults stand last and can be left out.
    struct TCourseLine {
        int Number;
        int Reference;
        int Guest;
        int Type;
        int Hall;
        QString ArrivalTime;
        int MaxPax;
        QString ArrivalDate = QStringLiteral("20240110");
        QString DepartureDate = QStringLiteral("20240112");
        int Product = 900;
    };

    void CourseLine(const TCourseLine& ALine)
    {
        // A hall of 0 is stored as NULL, meaning no hall. The departure time is fixed at 16:00
        // whatever arrival time is given.
        db.Exec("INSERT INTO ReservationConferenceLine (ReservationConfLineNumber, ReferenceNumber, GuestNo,"
                " BookedConferenceRoomTypeNumber, ConferenceRoomNumber, ArrivalDate, ArrivalTime, DepartureDate,"
                " DepartureTime, MaxPax, ProductNumber, NumberOfRooms, ScreenLine)"
                " VALUES (:n, :r, :g, :t, :h, :ad, :at, :dd, '16:00', :m, :p, 1, 1)",
                P({{"n", ALine.Number},
                   {"r", ALine.Reference},
                   {"g", ALine.Guest},
                   {"t", ALine.Type},
                   {"h", ALine.Hall > 0 ? QVariant(ALine.Hall) : QVariant()},
                   {"ad", ALine.ArrivalDate},
                   {"at", ALine.ArrivalTime},
                   {"dd", ALine.DepartureDate},
                   {"m", ALine.MaxPax},
                   {"p", ALine.Product}}));
    }

    void Participant(int AReference, int AGuest, int ALine, int AAdults)
    {
        // The medicals flag starts at 0, so a test that sets it can find its own row by the value
        // 1.
        db.Exec("INSERT INTO ReservationMeetingXTab (ReferenceNumber, GuestNumber, ReservationConfLineNumber, Adults,"
                " Children, Children2, IsMedicalsDelivered, IsProductPassed) VALUES (:r, :g, :l, :a, 0, 0, 0, 0)",
                P({{"r", AReference}, {"g", AGuest}, {"l", ALine}, {"a", AAdults}}));
    }

    int Status(int AReference, int AGuest)
    {
        return Value(QStringLiteral("SELECT Status FROM Reservations WHERE ReferenceNumber = %1 AND GuestNumber = %2")
                         .arg(AReference)
                         .arg(AGuest))
            .toInt();
    }

    // The rows of an opened query as texts of the named columns joined by "/".
    template <typename Q>
    static QStringList Rows(Q& AQuery, const QStringList& AColumns)
    {
        // Starts from the first row and keeps the order the query returns, so a test that does not
        // care about order has to sort. A NULL field becomes an empty cell: a participant without
        // a role ends in a slash, as in "501/1/10/".
        QStringList rows;
        for (AQuery.First(); !AQuery.Eof(); AQuery.Next()) {
            QStringList cells;
            for (const QString& column : AColumns)
                cells << AQuery.FieldByName(column).toString();
            rows << cells.join(QLatin1Char('/'));
        }
        return rows;
    }
};

} // namespace vendrix
