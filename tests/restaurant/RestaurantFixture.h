/*
 * Sets up one business day of a restaurant and gives tests short ways to add rows and read them
 * back. SetUp runs after the folio manager's own and fixes the date and the number ranges before
 * it adds rooms and seatings through the same AddHall and AddSeating that tests can call. The
 * writers bind their values through P and turn dates into text with Stamp. Value, Texts and Notes
 * read straight from the tables, so a test sees what was stored and not what a controller holds.
 */
#pragma once
// The restaurant on the folio manager tests' till, business date 1 March 2026 with
// the day starting at 07:00: table type 3, tables 1, 2 and 3 of the day (ids 301 to
// 303) and chair 1 of table 1 (id 304), hall 310 of a hall type, and the seatings
// 18:00-21:00 (1) and 22:00-02:00 (2) of the table type. Rows are written and read
// with the test's own connection.

#include "FolioManagerFixture.h"
#include "numbers/IdentityFX.h"
#include "settings/HotelSetupMX.h"
#include "types/HallTypeResourceType.h"

#include <QSqlQuery>

namespace vendrix {

class TRestaurantTest : public TFolioManagerTest {
protected:
    void SetUp() override
    {
        TFolioManagerTest::SetUp();
        db.Exec("UPDATE System SET SystemDate = '20260301'");
        // The settings keep the system date in memory, so the changed row has to be loaded again
        // before code under test asks for the date.
        THotelSetupMX::SystemDateReload();
        // Reservation numbers are set up under both -1 and hotel 1, with the same start value.
        for (int hotel : {-1, 1})
            TIdentityFX::CreateOrUpdateIdentity(idtReservation, 1000, hotel, nullptr);
        TIdentityFX::CreateOrUpdateIdentity(idtRoomline, 5000, -1, nullptr);
        // Folios the check-in makes come after those a test writes by number.
        if (TTestDatabase::UsePostgres())
            db.Exec("SELECT setval(pg_get_serial_sequence('folios', 'folionumber'), 1000)");
        else
            db.Exec("INSERT INTO Folios (FolioNumber, OpenFolio) VALUES (1000, 0)");
        // The type numbers 3 and 4 are what AddHall and AddSeating refer to; the resource type,
        // filled in from the enumeration, tells tables from halls.
        db.Exec(QStringLiteral(
                    "INSERT INTO ConferenceRoomTypes (ConferenceRoomTypeNumber, Type, Text, HotelNumber,"
                    " ResourceType, SortNumber) VALUES (3, 'T', 'Tables', 1, %1, 1), (4, 'H', 'Halls', 1, %2, 2)")
                    .arg(int(htrtTable))
                    .arg(int(htrtHall)));
        // Rows 301 and 304 are both table 1 and differ only in the chair: 0 is the table itself, 1
        // its first chair.
        for (const auto& [id, number, chair] :
             std::initializer_list<std::tuple<int, int, int>>{{301, 1, 0}, {302, 2, 0}, {303, 3, 0}, {304, 1, 1}})
            AddHall(id, number, 3, 1, chair);
        // Not a table, so AddHall leaves its TableDate empty and the hall is not tied to one day.
        AddHall(310, 10, 4, 0, 0);
        AddSeating(1, QTime(18, 0), QTime(21, 0));
        // Runs past midnight. Both times are stored on the same placeholder day, so the end,
        // 02:00, is earlier than the start, 22:00.
        AddSeating(2, QTime(22, 0), QTime(2, 0));
    }

    // A hall or a table of the day (the business date unless given) with its own
    // combined-hall row.
    void AddHall(int AId, int ANumber, int AType, int AIsTable, int AChair, const QDate& ADay = QDate(2026, 3, 1))
    {
        // A table gets midnight of its day as TableDate, for instance 2026-03-01 00:00:00, while a
        // hall gets NULL. The same table on another day is thus a row of its own and needs another
        // id.
        db.Exec("INSERT INTO ConferenceRooms (ConferenceRoomNumber, Number, Name, ConferenceRoomTypeNumber, Istable,"
                " ChairNumber, TableDate, HotelNumber, MarkAsDeleted, WarnIfTableIsBooked)"
                " VALUES (:n, :s, 'T', :t, :i, :c, :d, 1, 0, 0)",
                P({{"n", AId},
                   {"s", ANumber},
                   {"t", AType},
                   {"i", AIsTable},
                   {"c", AChair},
                   {"d", AIsTable ? QVariant(Stamp(ADay, QTime(0, 0))) : QVariant()}}));
        // The room is entered as a collection of itself, with the one value bound to both columns.
        db.Exec("INSERT INTO ConferenceroomsXTab (ConferenceRoomNumber, CollectsConferenceRoomNumber) VALUES (:a, :a)",
                P({{"a", AId}}));
    }

    void AddSeating(int ANumber, const QTime& AStart, const QTime& AEnd, int AType = 3)
    {
        // Only the time of day counts here; 1 January 2000 fills the date part of both columns.
        db.Exec("INSERT INTO Seating (SeatingNumber, SeatingName, SeatingStartTime, SeatingEndTime, SeatingMaxPax)"
                " VALUES (:n, 'S', :s, :e, 40)",
                P({{"n", ANumber}, {"s", Stamp(QDate(2000, 1, 1), AStart)}, {"e", Stamp(QDate(2000, 1, 1), AEnd)}}));
        db.Exec("INSERT INTO SeatingConferenceRoomTypesXtab (FK_ConferenceRoomTypeNumber, FK_SeatingNumber)"
                " VALUES (:t, :n)",
                P({{"t", AType}, {"n", ANumber}}));
    }

    // A booked line on the hall of a reservation of hotel 1 (made when missing, with
    // guest address 501).
    void AddLine(int ALine, int AReference, int AHall, const QString& AArrivalDate, const QString& AArrivalTime,
                 const QString& ADepartureDate, const QString& ADepartureTime, int ATableBooking = 1, int AAdults = 2)
    {
        // A second line for the same reservation adds only the line itself; inserting the three
        // reservation rows again would double them.
        if (Scalar(QStringLiteral("SELECT COUNT(*) FROM Reservations WHERE ReferenceNumber = %1").arg(AReference))
            == 0) {
            db.Exec("INSERT INTO ReservationMain (REFERENCENUMBER, FkCustomerHotel, HOTELNUMBER, ReservationType)"
                    " VALUES (:r, 1, 1, 0)",
                    P({{"r", AReference}}));
            db.Exec("INSERT INTO Reservations (ReferenceNumber, GuestNumber, Status) VALUES (:r, 0, 0)",
                    P({{"r", AReference}}));
            db.Exec("INSERT INTO ReservationAddressXTab (ADDRESSNUMBER, AddressTypeNumber, GUESTNUMBER,"
                    " REFERENCENUMBER) VALUES (501, 1, 0, :r)",
                    P({{"r", AReference}}));
        }
        // Dates and times are separate texts, stored as the caller writes them. Some values are
        // fixed: one child and one room, so a line with the default two adults stands for three
        // guests.
        db.Exec("INSERT INTO ReservationConferenceLine (ReservationConfLineNumber, ReferenceNumber, GuestNo,"
                " ConferenceRoomNumber, ArrivalDate, ArrivalTime, DepartureDate, DepartureTime, TableBooking,"
                " TableStatus, Adults, Children1, Children2, NumberOfRooms)"
                " VALUES (:n, :r, 0, :h, :ad, :at, :dd, :dt, :tb, 0, :a, 1, 0, 1)",
                P({{"n", ALine},
                   {"r", AReference},
                   {"h", AHall},
                   {"ad", AArrivalDate},
                   {"at", AArrivalTime},
                   {"dd", ADepartureDate},
                   {"dt", ADepartureTime},
                   {"tb", ATableBooking},
                   {"a", AAdults}}));
    }

    static TSqlParams P(std::initializer_list<std::pair<QString, QVariant>> AValues)
    {
        // Names are given without the colon that the SQL has: {"n", 5} fills :n.
        TSqlParams params;
        for (const auto& [name, value] : AValues)
            params.Set(name, value);
        return params;
    }
    static QString Stamp(const QDate& ADay, const QTime& ATime)
    {
        // HH counts to 24 hours, so 18:00 on 1 March 2026 becomes 2026-03-01 18:00:00, a form that
        // also sorts by time as text.
        return QDateTime(ADay, ATime).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    }

    QVariant Value(const QString& ASql)
    {
        QSqlQuery q = db.Exec(ASql);
        // Reads the first column of the first row. With no row at all the result is an invalid
        // QVariant.
        return q.next() ? q.value(0) : QVariant();
    }
    QStringList Texts(const QString& ASql)
    {
        QSqlQuery q = db.Exec(ASql);
        QStringList out;
        // Takes the first column of each row in the order of the query. A NULL becomes an empty
        // text and keeps its place, so the size of the list is the number of rows.
        while (q.next())
            out << q.value(0).toString();
        return out;
    }
    // The reservation's log notes, oldest first.
    QStringList Notes(int AReference)
    {
        // The order comes from the follow-up number and not from a date, so notes written within
        // the same second still keep their order.
        return Texts(QStringLiteral("SELECT F.Note FROM FollowUp F INNER JOIN ReservationFollowUpXTab X"
                                    " ON X.FollowUpNumber = F.FollowUpNumber WHERE X.ReferenceNumber = %1"
                                    " ORDER BY F.FollowUpNumber")
                         .arg(AReference));
    }
};

} // namespace vendrix
