/*
 * Prepares the database a reservation test starts from and fills it one row at a time. SetUp
 * extends the base fixture's tables, creates the SQL functions on PostgreSQL and sets the system
 * date; the helpers then insert straight into the tables through db. Rows hang together only by
 * the numbers a test passes: Main and Line each write one side, and Link joins them by reference,
 * guest and line number.
 */
#pragma once
// A folio's reservation in a fresh database: the reservation tables with the
// course links, hall lines, addresses, the system date and the fee ware, the
// reservations' SQL functions and procedures registered as the program
// registers them, and ways to write main rows, room booking lines, links and
// addresses behind the queries' back.

#include "ReservationRowsFixture.h"
#include "reservations/RegisterReservations.h"
#include "schema/defs/ConferenceRoomTypesDef.h"
#include "schema/defs/CustomerDef.h"
#include "schema/defs/ProductsDef.h"
#include "schema/defs/ReservationConferenceLineDef.h"
#include "schema/defs/ReservationMeetingXTabDef.h"
#include "schema/defs/ReservationReservationXtabDef.h"
#include "schema/defs/RoomTypesDef.h"
#include "schema/defs/RoomsDef.h"
#include "schema/defs/SystemDef.h"
#include "schema/defs/WareDef.h"
#include "schema/defs/WaregroupsDef.h"
#include "reservations/procedures/ReservationFunctions.h"
#include "settings/HotelSetupTX.h"

namespace vendrix {

class TFolioReservationTest : public TReservationRowsTest {
protected:
    // Before the pool's connections open, so that SQLite ones get the functions.
    static void SetUpTestSuite() { RegisterReservations(); }

    // The base runs first because these tables are added to its database, and the date comes last
    // because it is written into the System table the loop creates.
    void SetUp() override
    {
        TReservationRowsTest::SetUp();
        const TOrvantaDef& c = OrvantaDef();
        for (const TTableDef* def : std::initializer_list<const TTableDef*>{
                 &c.System(), &c.ReservationReservationXtab(), &c.ReservationConferenceLine(),
                 &c.ReservationMeetingXTab(), &c.Customer(), &c.Ware(), &c.Waregroups(), &c.Rooms(), &c.RoomTypes(),
                 &c.Products(), &c.ConferenceRoomTypes()})
            db.CreateTable(*def);
        // PostgreSQL keeps its functions in the database itself, so their create statements have
        // to run for every test's fresh one.
        if (TTestDatabase::UsePostgres())
            for (const TSqlFunction& function : ReservationFunctions())
                db.Exec(function.PostgreSQLCreate);
        SetSystemDate("20240610");
    }

    void SetSystemDate(const QString& ADate)
    {
        // Emptying the table first keeps it at one row, however often a test moves the date.
        db.Exec("DELETE FROM System");
        db.Exec("INSERT INTO System (Number, SystemDate) VALUES (1, :d)", P({{"d", ADate}}));
        // Has to follow the insert, so that THotelSetupTX takes up the new date and not one read
        // earlier.
        THotelSetupTX::SystemDateReload();
    }

    // The hotel's customer number is derived from the hotel: hotel 1 gives 101, hotel 2 gives 102.
    void Main(int AReference, int AType = 0, int AHotel = 1)
    {
        db.Exec("INSERT INTO ReservationMain (REFERENCENUMBER, ReservationType, HOTELNUMBER, FkCustomerHotel)"
                " VALUES (:r, :t, :h, :c)",
                P({{"r", AReference}, {"t", AType}, {"h", AHotel}, {"c", 100 + AHotel}}));
    }

    // A test may stop after the dates: {1, "20240610", "20240612"} is one room with room number 0
    // and a NULL price.
    struct TLine {
        int Line;
        QString ArrivalDate;
        QString DepartureDate;
        int Room = 0;
        int Rooms = 1;
        QVariant TotalPrice = QVariant();
    };
    // The row names no reservation; it belongs to one only once Link is called with the same line
    // number.
    void Line(const TLine& ALine)
    {
        db.Exec("INSERT INTO ReservationRoomline (LINENUMBER, ArrivalDate, DepartureDate, RoomNumber, NumberOfRooms,"
                " TotalPrice) VALUES (:l, :a, :d, :room, :n, :p)",
                P({{"l", ALine.Line},
                   {"a", ALine.ArrivalDate},
                   {"d", ALine.DepartureDate},
                   {"room", ALine.Room},
                   {"n", ALine.Rooms},
                   {"p", ALine.TotalPrice}}));
    }
    void Link(int AReference, int AGuest, int ALine)
    {
        db.Exec("INSERT INTO ReservationRoomLineXTab (ReferenceNumber, GuestNumber, LINENUMBER) VALUES (:r, :g, :l)",
                P({{"r", AReference}, {"g", AGuest}, {"l", ALine}}));
    }
    void Course(int AMain, int ASub)
    {
        db.Exec("INSERT INTO ReservationReservationXtab (FK_ReferenceNumber, FK_ReferenceNumberSub) VALUES (:m, :s)",
                P({{"m", AMain}, {"s", ASub}}));
    }
    // Books one room and leaves the dates and the plenum mark unset; a test that needs them
    // updates the row afterwards.
    void HallLine(int ALine, int AReference, int AGuest, int ATableBooking, QVariant ATotal = QVariant())
    {
        db.Exec("INSERT INTO ReservationConferenceLine (ReservationConfLineNumber, ReferenceNumber, GuestNo,"
                " TableBooking, NumberOfRooms, TotalPrice) VALUES (:l, :r, :g, :t, 1, :p)",
                P({{"l", ALine}, {"r", AReference}, {"g", AGuest}, {"t", ATableBooking}, {"p", ATotal}}));
    }
    // Reference, Guest and Role go to the link row, the rest to the address row, and Number to
    // both.
    struct TAddress {
        int Number;
        int Reference;
        int Guest;
        int Role = 1; // AddressTypeNumber of the link
        int Type = 1; // ADDRESSTYPE
        QString FirstName = QString();
        QString LastName = QString();
        QString Address1 = QString();
        QString Attention = QString();
        int Link = 0;
        int ContactPerson = 0;
    };
    // A first name left out is stored as NULL, whereas one given as "" is stored as an empty
    // string.
    void Address(const TAddress& AAddress)
    {
        db.Exec("INSERT INTO ReservationAddress (AddressNumber, ADDRESSTYPE, FIRSTNAME, LASTNAME, ADDRESS1,"
                " ATTENTIONNAME, LINK, ContactpersonCustomerNumber) VALUES (:n, :t, :f, :l, :a, :at, :link, :cp)",
                P({{"n", AAddress.Number},
                   {"t", AAddress.Type},
                   {"f", AAddress.FirstName.isNull() ? QVariant() : QVariant(AAddress.FirstName)},
                   {"l", AAddress.LastName},
                   {"a", AAddress.Address1},
                   {"at", AAddress.Attention},
                   {"link", AAddress.Link},
                   {"cp", AAddress.ContactPerson}}));
        db.Exec("INSERT INTO ReservationAddressXTab (ADDRESSNUMBER, AddressTypeNumber, GUESTNUMBER, REFERENCENUMBER)"
                " VALUES (:n, :role, :g, :r)",
                P({{"n", AAddress.Number}, {"role", AAddress.Role}, {"g", AAddress.Guest}, {"r", AAddress.Reference}}));
    }
    // Binds no parameters, so values stand in the statement text; meant for columns the other
    // helpers do not fill.
    void Set(const QString& ASql) { db.Exec(ASql); }
};

} // namespace vendrix
