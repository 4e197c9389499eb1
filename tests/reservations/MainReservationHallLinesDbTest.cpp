// The hall lines a reservation keeps, on both engines: loaded with the
// reservation (its table bookings only when asked), written back in the caller's
// unit of work, converted to a new currency rate, and read as defaults while closed.

#include "RoomLinesFixture.h"
#include "data/XState.h"
#include "reservations/model/ConfRoomBookingLine.h"
#include "schema/defs/ReservationConferenceLineDef.h"

#include <gtest/gtest.h>
#include <memory>

namespace vendrix {

namespace {

// Runs a reservation's hall lines against real rows: the fixture seeds four lines over two
// reservations, and Open sets the reservation and the kind of line before it loads. The tests then
// read through the set or look at the table with plain SQL. Those that write open the lines on a
// unit of work's state, apply the pending changes into it and commit it before they expect to find
// them stored. The expected types, counts and prices rest on the seeded rows, so a changed row
// there changes the cases below.
class MainReservationHallLines : public TRoomLinesTest {
protected:
    void SetUp() override
    {
        TRoomLinesTest::SetUp();
        db.CreateTable(OrvantaDef().ReservationConferenceLine());
        // Reservation 500: hall lines 1 (guest 0) and 2 (guest 1), table booking 3;
        // reservation 600: hall line 4.
        db.Exec("INSERT INTO ReservationConferenceLine (ReservationConfLineNumber, ReferenceNumber, GuestNo,"
                " BookedConferenceRoomTypeNumber, DepartureDate, DepartureTime, TableBooking, TableStatus, Price,"
                " TotalPrice) VALUES (1, 500, 0, 31, '20240502', '17:30', 0, NULL, 1000, 3000),"
                " (2, 500, 1, 32, '20240503', '12:00', NULL, NULL, 10, 10),"
                " (3, 500, 0, 33, '20240502', '20:00', 1, 0, 50, 50),"
                " (4, 600, 0, 31, '20240502', '17:30', 0, NULL, 5, 5)");
    }
    // Halls leaves both switches in Open off, Tables turns on the table reservation switch, and
    // Both turns on LoadHallsAndTables alone.
    enum TKinds { Halls, Tables, Both };
    std::unique_ptr<TConfRoomBookingLine> Open(TDbState* AState, int AReference, TKinds AKinds = Halls)
    {
        auto lines = std::make_unique<TConfRoomBookingLine>(AState);
        // The reference and the kind are set while the set is still closed, because the load in
        // Open already selects by them.
        lines->SetReferenceNumber(AReference);
        lines->SetIsTableReservation(AKinds == Tables);
        lines->LoadHallsAndTables = AKinds == Both;
        lines->Open();
        return lines;
    }
};

TEST_F(MainReservationHallLines, TheReservationsLinesAreLoadedAndItsTablesOnlyWhenAsked)
{
    struct Case {
        const char* Name;
        TKinds Kinds;
        QList<int> HallTypes;
    };
    // Type 32 belongs to guest 1 and its TableBooking is NULL, yet it counts as a hall: the load
    // takes the lines of all guests, and NULL reads as no table booking. A line of reservation 600
    // would show up as a second 31.
    for (const Case& c :
         {Case{"halls", Halls, {31, 32}}, Case{"tables", Tables, {33}}, Case{"halls and tables", Both, {31, 32, 33}}}) {
        const auto lines = Open(nullptr, 500, c.Kinds);
        QList<int> types;
        for (lines->First(); !lines->IsEOF(); lines->Next())
            types << lines->BookedHallTypeNumber();
        // Sorted because the test fixes which lines are loaded, not the order they come in.
        std::sort(types.begin(), types.end());
        EXPECT_EQ(types, c.HallTypes) << c.Name;
        EXPECT_EQ(lines->Count(), c.HallTypes.size()) << c.Name;
    }
    TConfRoomBookingLine closed;
    closed.Open();
    EXPECT_FALSE(closed.Active()) << "no reservation to load";
    EXPECT_EQ(closed.TableStatus(), rsNone);
    EXPECT_EQ(closed.BookedHallTypeNumber(), -1) << "no hall type";
    EXPECT_FALSE(closed.DepartureDate().isValid());
}

TEST_F(MainReservationHallLines, ChangesAreWrittenInTheCallersUnitOfWork)
{
    {
        TXStateGuard work(QStringLiteral("MainReservationHallLines"));
        const auto lines = Open(work.State(), 500, Both);
        ASSERT_EQ(lines->Count(), 3);
        for (lines->First(); !lines->IsEOF(); lines->Next()) {
            lines->SetTableStatus(rsInhouse); // not in edit state: ignored
            if (lines->BookedHallTypeNumber() == 33) {
                EXPECT_EQ(lines->TableStatus(), rsConfirmed);
                EXPECT_EQ(lines->DepartureDate(), QDate(2024, 5, 2));
                EXPECT_EQ(lines->DepartureTime(), QTime(20, 0));
                lines->Edit();
                lines->SetTableStatus(rsInhouse);
                lines->Post();
            }
        }
        // Post only makes the change pending in memory; ApplyUpdates then writes it into the
        // caller's unit of work.
        EXPECT_TRUE(lines->UpdatesPending());
        lines->ApplyUpdates();
        EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ReservationConferenceLine WHERE TableStatus = 5"), 0)
            << "not before the caller commits";
        work.Commit();
    }
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ReservationConferenceLine WHERE TableStatus = 5"), 1);
    EXPECT_EQ(Scalar("SELECT ReservationConfLineNumber FROM ReservationConferenceLine WHERE TableStatus = 5"), 3);
}

TEST_F(MainReservationHallLines, ANewCurrencyRateConvertsEveryLinesPrices)
{
    TXStateGuard work(QStringLiteral("MainReservationHallLines"));
    const auto lines = Open(work.State(), 500);
    // 1000 at the old rate 8 is 125 in the home currency, 1250 at the new rate 10;
    // the table booking is not loaded and the other reservation not touched.
    lines->UpdatePricesWithNewCurrencyRate(TCurrency::FromInt(8), TCurrency::FromInt(10));
    // The conversion reaches the table in two steps, applied and then committed; the queries below
    // run outside this unit of work and need both.
    lines->ApplyUpdates();
    work.Commit();
    struct Case {
        int Line;
        double Price;
        double Total;
    };
    for (const Case& c : {Case{1, 1250, 3750}, Case{2, 12.5, 12.5}, Case{3, 50, 50}, Case{4, 5, 5}}) {
        QSqlQuery q = db.Exec(
            QStringLiteral(
                "SELECT Price, TotalPrice FROM ReservationConferenceLine WHERE ReservationConfLineNumber = %1")
                .arg(c.Line));
        ASSERT_TRUE(q.next());
        EXPECT_DOUBLE_EQ(q.value(0).toDouble(), c.Price) << c.Line;
        EXPECT_DOUBLE_EQ(q.value(1).toDouble(), c.Total) << c.Line;
    }
}

} // namespace

} // namespace vendrix
