// The capacity a rate product has left in a period (the procedure
// GetUsedPaxOnProduct) on the engine under test: the room lines holding the
// product in any slot and sharing a night with the period take their persons and
// rooms from it, by the hotels asked for, the line being booked left out. The
// expected figures are recounted here from the lines the test writes.

#include "ProductStoreFixture.h"
#include "core/CodeTexts.h"
#include "data/XState.h"
#include "data/sets/StoredProc.h"
#include "products/ProductFX.h"
#include "products/procedures/CapacityProcedures.h"
#include "schema/defs/ReservationRoomlineDef.h"
#include "schema/defs/RoomTypesDef.h"

#include <gtest/gtest.h>

namespace vendrix {

namespace {

// A room line as the test writes it and as Recount reads it, so both sides work from the same
// data. Dates are texts yyyymmdd; a departure equal to the arrival makes a day line. The persons
// are those of one room.
struct TLine {
    int Number;
    int Slot; // the product slot 1 to 4 holding product 1; 0: product 2 in slot 1
    int Type; // 11 of hotel 1, 21 of hotel 2
    const char* Arrival;
    const char* Departure;
    int Rooms, Adults, Children1, Children2;
    int Status;
};

const TLine kLines[] = {
    {1, 1, 11, "20240501", "20240505", 1, 2, 1, 0, rsInhouse},
    {2, 3, 11, "20240503", "20240504", 2, 1, 0, 0, rsConfirmed},
    {3, 1, 11, "20240501", "20240505", 1, 4, 0, 0, rsCancelled},
    {4, 2, 21, "20240501", "20240502", 1, 2, 0, 0, rsConfirmed},
    {5, 0, 11, "20240501", "20240505", 1, 3, 0, 0, rsConfirmed},
    {6, 4, 11, "20240505", "20240507", 1, 1, 0, 0, rsConfirmed},
    {7, 1, 11, "20240502", "20240502", 0, 1, 0, 0, rsNoShow},
    {8, 1, 11, "20240502", "20240502", 0, 1, 0, 1, rsConfirmed},
};

class ProductValidityCapacity : public TProductStoreTest {
protected:
    void SetUp() override
    {
        TProductStoreTest::SetUp();
        db.CreateTable(OrvantaDef().ReservationRoomline());
        db.CreateTable(OrvantaDef().RoomTypes());
        // Has to run before a test asks for the procedure by its name.
        RegisterCapacityProcedures();
        AddProduct({1, QStringLiteral("Package")});
        AddProduct({2, QStringLiteral("Other")});
        // The limits all expected figures start from. The 20 is repeated in Recount and both
        // limits in the checks, so they change together.
        db.Exec("UPDATE Products SET MaxPax = 20, MaxRooms = 10 WHERE ProductNumber = 1");
        // The lines carry no hotel number; their hotel follows from the booked room type.
        db.Exec("INSERT INTO RoomTypes (RoomTypeNumber, Type, Text, HotelNumber) VALUES (11, 'A', 'A', 1),"
                " (21, 'B', 'B', 2)");
        for (const TLine& l : kLines) {
            // Slots 0 and 1 both use the column without a digit, slots 2 to 4 the columns
            // ProductNumber2 to ProductNumber4. Slot 0 differs only in that product 2 is stored
            // there.
            const QString slot = l.Slot <= 1 ? QStringLiteral("ProductNumber")
                                             : QStringLiteral("ProductNumber%1").arg(l.Slot);
            // The column name goes into the text because a name cannot be bound as a parameter;
            // the values are bound.
            db.Exec(QStringLiteral("INSERT INTO ReservationRoomline (LINENUMBER, %1, BookedTypeNumber, ArrivalDate,"
                                   " DepartureDate, NumberOfRooms, Adults, Children1, Children2, StatusRL)"
                                   " VALUES (:n, :p, :t, :a, :d, :r, :ad, :c1, :c2, :s)")
                        .arg(slot),
                    P({{"n", l.Number},
                       {"p", l.Slot == 0 ? 2 : 1},
                       {"t", l.Type},
                       {"a", QString::fromLatin1(l.Arrival)},
                       {"d", QString::fromLatin1(l.Departure)},
                       {"r", l.Rooms},
                       {"ad", l.Adults},
                       {"c1", l.Children1},
                       {"c2", l.Children2},
                       {"s", l.Status}}));
        }
    }

    // The four output values of the procedure, in the order in which Ask fills them.
    struct TAnswer {
        int AvailablePax = 0, UsedRooms = 0, MaxPax = 0, MaxRooms = 0;
    };

    // Calls the procedure directly in a unit of work of its own: the inputs are set by name, and
    // the outputs can be read only after ExecProc. ALine is the line being booked, 0 for none.
    TAnswer Ask(const QString& AHotels, int AProduct, const QDate& AArrival, const QDate& ADeparture, int ALine)
    {
        TXStateGuard unit(QStringLiteral("ProductValidityCapacity.Ask"));
        TExtStoredProc proc(QStringLiteral("GetUsedPaxOnProduct"), unit.State());
        proc.ParamByName(QStringLiteral("HotelNumbers")).Value = AHotels;
        proc.ParamByName(QStringLiteral("ProductNumber")).Value = AProduct;
        // With the usual hours, a period of one day runs from 14:00 back to 11:00 on the same
        // date. It must still count as that day, so the times may not decide.
        proc.ParamByName(QStringLiteral("ArrivalDate")).Value = QDateTime(AArrival, QTime(14, 0));
        proc.ParamByName(QStringLiteral("DepartureDate")).Value = QDateTime(ADeparture, QTime(11, 0));
        proc.ParamByName(QStringLiteral("RoomLineNumber")).Value = ALine;
        proc.ExecProc();
        return {proc.ParamByName(QStringLiteral("AvailablePax")).AsInteger(),
                proc.ParamByName(QStringLiteral("UsedRooms")).AsInteger(),
                proc.ParamByName(QStringLiteral("MaxPax")).AsInteger(),
                proc.ParamByName(QStringLiteral("MaxRooms")).AsInteger()};
    }

    // The recount: the lines of product 1, neither cancelled nor no-shows, of the
    // hotels asked for (types 11 and 21), sharing a night with [first, end).
    static std::pair<int, int> Recount(const QSet<int>& AHotels, const QDate& AFirst, const QDate& AEnd, int ALine)
    {
        int persons = 0;
        int rooms = 0;
        // An end not after the start is moved to the next day, so a one-day period covers one
        // night.
        const QDate end = AEnd > AFirst ? AEnd : AFirst.addDays(1);
        for (const TLine& l : kLines) {
            const QDate arrival = QDate::fromString(QString::fromLatin1(l.Arrival), QStringLiteral("yyyyMMdd"));
            QDate departure = QDate::fromString(QString::fromLatin1(l.Departure), QStringLiteral("yyyyMMdd"));
            if (departure <= arrival)
                departure = arrival.addDays(1);
            const int hotel = l.Type == 11 ? 1 : 2;
            // Both intervals exclude their end: a line departing on the first day or arriving on
            // the end day shares no night. An empty set of hotels means every hotel.
            if (l.Slot == 0 || l.Number == ALine || l.Status == rsCancelled || l.Status == rsNoShow
                || (!AHotels.isEmpty() && !AHotels.contains(hotel)) || arrival >= end || departure <= AFirst)
                continue;
            const int r = qMax(1, l.Rooms);
            rooms += r;
            persons += r * (l.Adults + l.Children1 + l.Children2);
        }
        return {20 - persons, rooms};
    }
};

TEST_F(ProductValidityCapacity, TheLinesSharingANightWithThePeriodTakeTheirPersonsAndRooms)
{
    const QDate d1(2024, 5, 1);
    // Hotels is the text given to the procedure and HotelSet the same choice for the recount; the
    // two must agree in each case.
    struct Case {
        const char* Name;
        QString Hotels;
        QSet<int> HotelSet;
        QDate Arrival, Departure;
        int Line;
        int AvailablePax, UsedRooms; // as counted by hand
    } const cases[] = {
        {"every hotel", "", {}, d1, d1.addDays(4), 0, 11, 5},
        {"hotel 1", "1", {1}, d1, d1.addDays(4), 0, 13, 4},
        {"hotels 1 and 2, blanks", " 1, 2 ", {1, 2}, d1, d1.addDays(4), 0, 11, 5},
        {"the booked line left out", "", {}, d1, d1.addDays(4), 1, 14, 4},
        {"a line departing on the arrival day", "", {}, d1.addDays(4), d1.addDays(5), 0, 19, 1},
        {"one day, a day line on it", "", {}, d1.addDays(1), d1.addDays(1), 0, 15, 2},
        {"a line arriving on the departure day", "", {}, d1.addDays(5), d1.addDays(9), 0, 19, 1},
        {"nothing booked", "", {}, d1.addDays(10), d1.addDays(12), 0, 20, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto [available, rooms] = Recount(c.HotelSet, c.Arrival, c.Departure, c.Line);
        // The recount is first held against figures worked out by hand, so a mistake in it stops
        // the test before it can serve as the expected value.
        ASSERT_EQ(available, c.AvailablePax) << "the hand count";
        ASSERT_EQ(rooms, c.UsedRooms) << "the hand count";
        const TAnswer a = Ask(c.Hotels, 1, c.Arrival, c.Departure, c.Line);
        EXPECT_EQ(a.AvailablePax, available);
        EXPECT_EQ(a.UsedRooms, rooms);
        EXPECT_EQ(a.MaxPax, 20);
        EXPECT_EQ(a.MaxRooms, 10);
        // The same question through the rate products, where the line number comes before the
        // dates and no state is passed.
        const TProductFX::TProductCapacity viaProducts = TProductFX::GetUsedPaxOnProduct(
            c.Hotels, 1, c.Line, QDateTime(c.Arrival, QTime(14, 0)), QDateTime(c.Departure, QTime(11, 0)));
        EXPECT_EQ(viaProducts.AvailablePax, available) << "the rate products' call on the default state";
        EXPECT_EQ(viaProducts.UsedRooms, rooms);
        EXPECT_EQ(viaProducts.MaxPax, 20);
        EXPECT_EQ(viaProducts.MaxRooms, 10);
    }
}

// An unknown product answers zeros and raises no error, whereas a list with an entry that is not a
// number is an error, even when a valid hotel stands before it.
TEST_F(ProductValidityCapacity, AnUnknownProductHasNoCapacityAndAHotelListOfTextIsRefused)
{
    const TAnswer none = Ask(QString(), 99, QDate(2024, 5, 1), QDate(2024, 5, 5), 0);
    EXPECT_EQ(none.MaxPax, 0);
    EXPECT_EQ(none.MaxRooms, 0);
    EXPECT_EQ(none.UsedRooms, 0);
    EXPECT_EQ(none.AvailablePax, 0);
    EXPECT_ANY_THROW(Ask(QStringLiteral("1,x"), 1, QDate(2024, 5, 1), QDate(2024, 5, 5), 0));
}

} // namespace

} // namespace vendrix
