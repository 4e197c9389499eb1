/*
 * Extends the reservation row fixture with the further tables that reservation queries join, and
 * fills them by plain SQL inserts instead of through the reservation classes. Every test starts
 * with these tables newly created, one System row and an empty hotel setup cache. A test first
 * writes its rows, tying lines and addresses to a person by reference and guest number. It then
 * opens a TReservationFX query, whose result can be reduced to short strings for comparison. The
 * helpers check nothing, so numbers that have to match across tables are up to the caller.
 */
#pragma once
// The reservation tables with what the search, the detail lookups and the front
// desk's list read besides (rooms, halls, cards, addresses, countries, zip codes,
// locks, tablets, settings), and ways to write reservations, lines and addresses
// behind the queries' back.

#include "ReservationRowsFixture.h"
#include "SettingsFixture.h"
#include "reservations/ReservationFX.h"
#include "reservations/RegisterReservations.h"
#include "schema/defs/ConferenceRoomTypesDef.h"
#include "schema/defs/ConferenceRoomsDef.h"
#include "schema/defs/CountriesDef.h"
#include "schema/defs/CustomerDef.h"
#include "schema/defs/LockedReservationsDef.h"
#include "schema/defs/ProductsDef.h"
#include "schema/defs/ReservationCardXTabDef.h"
#include "schema/defs/ReservationConferenceLineDef.h"
#include "schema/defs/ReservationMeetingXTabDef.h"
#include "schema/defs/ReservationTabletDef.h"
#include "schema/defs/RoomTypesDef.h"
#include "schema/defs/RoomsDef.h"
#include "schema/defs/ZipCodesDef.h"
#include "settings/HotelSetupTX.h"

#include <QSet>

namespace vendrix {

class TReservationSearchTest : public TReservationRowsTest {
protected:
    // GoogleTest calls this once for each suite built on the fixture, so the registration can run
    // several times in one process.
    static void SetUpTestSuite() { RegisterReservations(); }

    void SetUp() override
    {
        // The base set-up comes before the first use of db here, and TearDown mirrors the order by
        // calling its base last.
        TReservationRowsTest::SetUp();
        CreateSettingsTables(db);
        const TOrvantaDef& c = OrvantaDef();
        // A table that a query joins must be listed even if a test leaves it empty, because the
        // statement fails on a missing table. Naming the element type lets each definition's
        // address convert to const TTableDef*.
        for (const TTableDef* def : std::initializer_list<const TTableDef*>{
                 &c.Rooms(), &c.RoomTypes(), &c.Products(), &c.ReservationConferenceLine(), &c.ConferenceRoomTypes(),
                 &c.ConferenceRooms(), &c.LockedReservations(), &c.ReservationCardXTab(), &c.ReservationMeetingXTab(),
                 &c.Countries(), &c.ZipCodes(), &c.ReservationTablet(), &c.Customer()})
            db.CreateTable(*def);
        // This is also the default arrival in TRes and TLine, so a row written with the defaults
        // arrives on the system date and leaves two days later.
        db.Exec("INSERT INTO System (Number, SystemDate) VALUES (1, '20240610')");
        // The cache outlives a single test object, so it is emptied here and again in TearDown;
        // otherwise one test could read another's settings.
        THotelSetupTX::CacheClear(true);
    }
    void TearDown() override
    {
        THotelSetupTX::CacheClear(true);
        TReservationRowsTest::TearDown();
    }

    // Head fills this by position, so the order of the first four fields matters. Group and
    // AltResNo are stored as SQL NULL when the string is null, while an empty but non-null string
    // is stored as text.
    struct TRes {
        int Reference;
        int Guest;
        int Status = 0;
        QString Arrival = QStringLiteral("20240610");
        QString Departure = QStringLiteral("20240612");
        QString Group = QString();
        QString AltResNo = QString();
        int Adults = 1;
    };
    // The times are fixed at 14:00 and 11:00, whereas Line writes 15:00 and 10:00, so a time in a
    // result shows which table it came from.
    void Res(const TRes& ARes)
    {
        db.Exec("INSERT INTO Reservations (ReferenceNumber, GuestNumber, Status, ArrivalDate, ArrivalTime,"
                " DepartureDate, DepartureTime, GroupName, AltResNo, Adults, Children1, Children2)"
                " VALUES (:r, :g, :s, :a, '14:00', :d, '11:00', :gr, :alt, :ad, 0, 0)",
                P({{"r", ARes.Reference},
                   {"g", ARes.Guest},
                   {"s", ARes.Status},
                   {"a", ARes.Arrival},
                   {"d", ARes.Departure},
                   {"gr", ARes.Group.isNull() ? QVariant() : QVariant(ARes.Group)},
                   {"alt", ARes.AltResNo.isNull() ? QVariant() : QVariant(ARes.AltResNo)},
                   {"ad", ARes.Adults}}));
    }
    // The customer number is derived from the hotel, for example 101 for hotel 1, which keeps the
    // two columns distinguishable in a result.
    void Main(int AReference, int AType = 0, int AHotel = 1, int ACancellation = 0)
    {
        db.Exec("INSERT INTO ReservationMain (REFERENCENUMBER, ReservationType, HOTELNUMBER, FkCustomerHotel,"
                " CancellationNumber) VALUES (:r, :t, :h, :c, :x)",
                P({{"r", AReference}, {"t", AType}, {"h", AHotel}, {"c", 100 + AHotel}, {"x", ACancellation}}));
    }
    // A head (and its main row) with one line of its own.
    void Head(int AReference, int AStatus = 0, const QString& AArrival = QStringLiteral("20240610"))
    {
        Main(AReference);
        Res({AReference, 0, AStatus, AArrival});
        Line({AReference, AArrival});
        Link(AReference, 0, AReference);
    }
    struct TLine {
        int Line;
        QString Arrival = QStringLiteral("20240610");
        QString Departure = QStringLiteral("20240612");
        int Room = 0;
        int Type = 1;
        int Rooms = 1;
        int Adults = 2;
    };
    // Writes the line alone. It belongs to nobody until Link names a person, and several Link
    // calls can share one line.
    void Line(const TLine& ALine)
    {
        db.Exec("INSERT INTO ReservationRoomline (LINENUMBER, ArrivalDate, ArrivalTime, DepartureDate, DepartureTime,"
                " RoomNumber, BookedTypeNumber, NumberOfRooms, Adults, Children1, Children2)"
                " VALUES (:l, :a, '15:00', :d, '10:00', :room, :t, :n, :ad, 0, 0)",
                P({{"l", ALine.Line},
                   {"a", ALine.Arrival},
                   {"d", ALine.Departure},
                   {"room", ALine.Room},
                   {"t", ALine.Type},
                   {"n", ALine.Rooms},
                   {"ad", ALine.Adults}}));
    }
    void Link(int AReference, int AGuest, int ALine)
    {
        db.Exec("INSERT INTO ReservationRoomLineXTab (ReferenceNumber, GuestNumber, LINENUMBER) VALUES (:r, :g, :l)",
                P({{"r", AReference}, {"g", AGuest}, {"l", ALine}}));
    }
    // AId is the key that a line's Room refers to, and ANumber is the number in the name: Room(3,
    // 101) gives key 3 and "Room 101".
    void Room(int AId, int ANumber, int AHotel = 1, int AType = 1)
    {
        db.Exec("INSERT INTO Rooms (RoomNumber, Number, HotelNumber, RoomTypeNumber, Name) VALUES (:id, :n, :h, :t,"
                " :name)",
                P({{"id", AId},
                   {"n", ANumber},
                   {"h", AHotel},
                   {"t", AType},
                   {"name", QStringLiteral("Room %1").arg(ANumber)}}));
    }
    struct TAddress {
        int Reference;
        int Guest;
        QString LastName;
        QString FirstName = QString();
        int Role = 1; // AddressTypeNumber of the link
        QString Phone = QString();
        QString Cell = QString();
        QString Zip = QString();
        int Anonymised = 0;
        int Link = 0;
        QString Mail = QString();
        int Country = 0;
    };
    void Address(const TAddress& AAddress)
    {
        const TAddress& A = AAddress;
        // Starts at 1 in each test, since GoogleTest builds a new fixture object every time, and
        // joins the two inserts below.
        const int number = ++FAddressNumber;
        const auto v = [](const QString& AText) { return AText.isNull() ? QVariant() : QVariant(AText); };
        db.Exec("INSERT INTO ReservationAddress (AddressNumber, ADDRESSTYPE, LASTNAME, FIRSTNAME, PHONE, Cell, ZIPCODE,"
                " AddressAnonymized, LINK, EMAIL, CountryNumber) VALUES (:n, :t, :l, :f, :p, :c, :z, :an, :link, :m,"
                " :co)",
                P({{"n", number},
                   {"t", A.Role},
                   {"l", A.LastName},
                   {"f", v(A.FirstName)},
                   {"p", v(A.Phone)},
                   {"c", v(A.Cell)},
                   {"z", v(A.Zip)},
                   {"an", A.Anonymised},
                   {"link", A.Link},
                   {"m", v(A.Mail)},
                   {"co", A.Country}}));
        // Each call makes a new address with one link, so two persons never share an address
        // written here.
        db.Exec("INSERT INTO ReservationAddressXTab (ADDRESSNUMBER, AddressTypeNumber, GUESTNUMBER, REFERENCENUMBER)"
                " VALUES (:n, :role, :g, :r)",
                P({{"n", number}, {"role", A.Role}, {"g", A.Guest}, {"r", A.Reference}}));
    }

    // The rows of an opened query as "reference/guest", in order.
    static QStringList Rows(TReservationFX& AQuery)
    {
        QStringList rows;
        // First rewinds, so the query may already have been read; afterwards it stands at its end.
        // Duplicates are kept.
        for (AQuery.First(); !AQuery.Eof(); AQuery.Next())
            rows << QStringLiteral("%1/%2")
                        .arg(AQuery.FieldByName(QStringLiteral("ReferenceNumber")).toInt())
                        .arg(AQuery.FieldByName(QStringLiteral("GuestNumber")).toInt());
        return rows;
    }
    // The rows found, each once, sorted.
    static QStringList Distinct(const QStringList& ARows)
    {
        // A QSet has no fixed order, hence the sort. It compares text, so "10/0" comes before
        // "9/0" and expected lists must follow that.
        QStringList rows = QSet<QString>(ARows.begin(), ARows.end()).values();
        rows.sort();
        return rows;
    }

private:
    int FAddressNumber = 0;
};

} // namespace vendrix
