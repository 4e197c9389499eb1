/*
 * Sets up a small database and replaces two services, hall bookings and rate pricing, with fakes
 * for as long as a test's fixture object lives. The fakes answer from maps that a test can change
 * at any time and record what they are asked, so a test can check both the written rows and the
 * questions that led to them. SetUp fills the hall tables and the fakes with matching data, and
 * the two have to be kept in step by hand.
 */
#pragma once
// Reservation 500 of hotel 1 with its head row, hall lines and the halls a fake
// hall service knows, for the tests of the manager's hall lines and table
// check-in.

#include "RoomBookingLineFixture.h"
#include "RoomLinesFixture.h"
#include "core/ServicePoint.h"
#include "data/XState.h"
#include "numbers/IdentityFX.h"
#include "reservations/RatePricing.h"
#include "reservations/manager/ReservationMX.h"
#include "reservations/model/HallBookings.h"
#include "schema/defs/ConferenceRoomsDef.h"
#include "schema/defs/ReservationConferenceLineDef.h"
#include "schema/defs/ReservationReservationXtabDef.h"

#include <QMap>
#include <QPair>

namespace vendrix {

// Halls by screen number and hotel; free unless told otherwise.
class TFakeHalls : public TNoHallBookings {
public:
    // Keyed by screen number and hotel; the value is the hall's number. Hotel -1 is the key for a
    // search over all hotels.
    QMap<QPair<QString, int>, int> Screens;
    // Empty unless a test fills it; a hall without an entry gets default details.
    QMap<int, TConferenceRoomDetails> Details;
    bool Free = true;
    // Requests in the order they came, including those that were refused.
    QList<THallAvailabilityRequest> Asked;
    struct TStatusChange {
        int Reference;
        bool Tables;
        QList<THallTypeResourceType> Kinds;
        TReservationStatus Status;
    };
    QList<TStatusChange> StatusChanges;

    int FindHallByScreenNumber(const QString& AScreen, bool, int AHotel) override
    {
        // Matches the pair exactly, so a hall entered for hotel 1 is not found in a search with
        // hotel -1. An unknown pair gives -1.
        return Screens.value({AScreen, AHotel}, -1);
    }
    TConferenceRoomDetails GetConferenceRoomDetails(int AHall) override { return Details.value(AHall); }
    bool IsHallAvailable(const THallAvailabilityRequest& ARequest) override
    {
        Asked << ARequest;
        return Free;
    }
    // Records the call and changes no row. The date, the flag and the number after the status are
    // not kept.
    void ChangeStatusForAll(TDbState*, int AReference, bool ATables, const QList<THallTypeResourceType>& AKinds,
                            TReservationStatus AStatus, const QDate&, bool, int) override
    {
        StatusChanges << TStatusChange{AReference, ATables, AKinds, AStatus};
    }
};

// The flat rate of the room-line fixture; a product without a rate does not exist.
class THallRatePricing : public TFlatRatePricing {
public:
    QList<TProductCalcPriceRecord> Priced;
    bool CalculatePrices(TDbState* AState, const TProductCalcPriceRecord& AR, TCurrency& ATotalPrice,
                         TCurrency& AArrivalPrice, bool& AForce) override
    {
        // Recorded before the rate is worked out, so the list shows a request whatever the result.
        Priced << AR;
        return TFlatRatePricing::CalculatePrices(AState, AR, ATotalPrice, AArrivalPrice, AForce);
    }
    bool ProductExists(int AProductNumber) override { return Rates.contains(AProductNumber); }
};

class THallLinesTest : public TRoomLinesTest {
protected:
    void SetUp() override
    {
        // The base creates the reservation tables that the inserts below write to, so it has to
        // run first.
        TRoomLinesTest::SetUp();
        const TOrvantaDef& c = OrvantaDef();
        for (const TTableDef* def : std::initializer_list<const TTableDef*>{
                 &c.ReservationConferenceLine(), &c.ConferenceRooms(), &c.ReservationReservationXtab()})
            db.CreateTable(*def);
        db.CreateTable(OrvantaDef().IdentityFields());
        // Generated numbers start at 5000, so the low line numbers that tests type in by hand
        // cannot collide with them.
        TIdentityFX::CreateIdentity(idtRoomline, -1, 5000, nullptr);
        db.Exec("INSERT INTO ReservationMain (ReferenceNumber, HotelNumber, ReservationType) VALUES (500, 1, 0)");
        db.Exec("INSERT INTO Reservations (ReferenceNumber, GuestNumber, Status) VALUES (500, 0, 0)");
        // Hall 301 (type 31) and therapist 302 (type 32) of hotel 1; hall 401 of hotel 2.
        db.Exec("INSERT INTO ConferenceRooms (ConferenceRoomNumber, Number, ConferenceRoomTypeNumber, HotelNumber,"
                " IsStaff)"
                " VALUES (301, 1, 31, 1, 0), (302, 2, 32, 1, 1), (401, 9, 41, 2, 0)");
        // Hall 401 belongs to hotel 2 but is entered under -1, so only a search over all hotels
        // finds it.
        halls->Screens = {
            {{QStringLiteral("1"), 1}, 301}, {{QStringLiteral("2"), 1}, 302}, {{QStringLiteral("9"), -1}, 401}};
        // Product 11 is the only one with a rate; for the hall fake's partner any other number is
        // a product that does not exist.
        pricing->Rates = {{11, TCurrency::FromDouble(100)}};
    }

    // APrice goes into both Price and TotalPrice. A test gives a value the calculation would not
    // produce, such as 55, and can then see whether the line was priced again.
    void AddHallLine(int ALine, int AGuest, const QString& AArrival, const QString& AArrivalTime,
                     const QString& ADeparture, const QString& ADepartureTime, int AProduct = 0,
                     int APriceOverwritten = 0, double APrice = 0, int AAdults = 2, int ATableStatus = 0,
                     int AHall = 301, int ATableBooking = 0)
    {
        db.Exec("INSERT INTO ReservationConferenceLine (ReservationConfLineNumber, ReferenceNumber, GuestNo,"
                " ConferenceRoomNumber, ArrivalDate, ArrivalTime, DepartureDate, DepartureTime, ProductNumber,"
                " PriceOverWritten, Price, TotalPrice, Adults, Children1, Children2, NumberOfRooms, TableStatus,"
                " TableBooking) VALUES (:n, 500, :g, :h, :ad, :at, :dd, :dt, :p, :o, :pr, :pr, :a, 0, 0, 1, :ts, :tb)",
                P({{"n", ALine},
                   {"g", AGuest},
                   {"h", AHall},
                   {"ad", AArrival},
                   {"at", AArrivalTime},
                   {"dd", ADeparture},
                   {"dt", ADepartureTime},
                   {"p", AProduct},
                   {"o", APriceOverwritten},
                   {"pr", APrice},
                   {"a", AAdults},
                   {"ts", ATableStatus},
                   {"tb", ATableBooking}}));
    }
    QVariant HallLineValue(int ALine, const QString& AColumn)
    {
        QSqlQuery q = db.Exec(QStringLiteral("SELECT %1 FROM ReservationConferenceLine WHERE"
                                             " ReservationConfLineNumber = %2")
                                  .arg(AColumn)
                                  .arg(ALine));
        return q.next() ? q.value(0) : QVariant(QStringLiteral("no line"));
    }
    // -1 means that the statement gave no row, which keeps it apart from a count of 0.
    int Count(const QString& ASql)
    {
        QSqlQuery q = db.Exec(ASql);
        return q.next() ? q.value(0).toInt() : -1;
    }

    // Members are built in the order they are declared, so each fake has to stand before the
    // install that takes it. The pointer is shared with the install, so a change such as
    // halls->Free = false reaches the code under test at once.
    std::shared_ptr<TFakeHalls> halls = std::make_shared<TFakeHalls>();
    TServiceInstall<THallBookings, IHallBookings> hallsInstalled{halls};
    std::shared_ptr<THallRatePricing> pricing = std::make_shared<THallRatePricing>();
    TServiceInstall<TRatePricing, IRatePricing> pricingInstalled{pricing};
};

} // namespace vendrix
