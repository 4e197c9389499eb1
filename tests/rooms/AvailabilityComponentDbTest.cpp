// The availability figures on hand-counted hotels, through the program's own
// reads: unit totals, the corrections of the vacant rooms (free allotment rooms,
// overbooking covered by alternative room types), the occupancy percentages and
// rows, the formula text, a worker thread's count, and the year plan.
//
// Hotel 1 (customer 10): A rooms 101-110, B rooms 201-205, C beds 301-304 in room
// 101 (C's parent is A). Hotel 2 (customer 20): P room 401, S rooms 501 and 502;
// S is P's alternative. Hotel 3 has no room types. The system date is 5 January
// 2024.

#include "data/XState.h"
#include "data/sets/BasicClient.h"
#include "rooms/availability/AvailabilityComponent.h"
#include "rooms/availability/VacantRoomsFX.h"
#include "rooms/procedures/AvailabilityProcedures.h"
#include "rooms/roomtypes/RoomTypeFX.h"
#include "schema/defs/AllotmentLinesDef.h"
#include "schema/defs/AllotmentsDef.h"
#include "schema/defs/ReservationAddressDef.h"
#include "schema/defs/ReservationAddressXTabDef.h"
#include "schema/defs/ReservationMainDef.h"
#include "schema/defs/ReservationReservationXtabDef.h"
#include "schema/defs/SegmentsDef.h"
#include "schema/defs/RoomBookingStatusYieldDef.h"
#include "schema/defs/PointOfSalesDef.h"
#include "schema/defs/ReservationRoomLineXTabDef.h"
#include "schema/defs/ReservationRoomlineDef.h"
#include "schema/defs/ReservationsDef.h"
#include "schema/defs/RoomBookingStatusDef.h"
#include "schema/defs/RoomBookingStatusInsaleDef.h"
#include "schema/defs/RoomTypesDef.h"
#include "schema/defs/RoomsDef.h"
#include "schema/defs/RoomtypeRoomTypeXTABDef.h"
#include "settings/SettingsFixture.h"

#include <gtest/gtest.h>
#include <map>
#include <thread>

// Checks the availability component against figures worked out by hand. AvailabilityFixture
// creates the tables, two hotels with their room types and the helpers that add bookings; its two
// derived suites test the count itself and the year plan built from it. A test usually adds
// bookings or settings, describes the period in a record, runs CalculateAvailability and reads the
// component's datasets. Room types and settings are cached, so changes to them are followed by a
// reload or a cache clear. PrintTo stands in the global namespace, where QString lives, so that
// googletest finds it and prints readable texts.
inline void PrintTo(const QString& AText, std::ostream* AOut)
{
    *AOut << AText.toStdString();
}

namespace vendrix {

namespace {

QDateTime At(int AYear, int AMonth, int ADay)
{
    return QDateTime(QDate(AYear, AMonth, ADay), QTime(0, 0));
}

// The units the expected figures build on: hotel 1 has 10 A + 5 B + 4 beds of C = 19, hotel 2 has
// 1 P + 2 S = 3, together 22.
class AvailabilityFixture : public TSettingsTest {
protected:
    void SetUp() override
    {
        TSettingsTest::SetUp();
        const TOrvantaDef& c = OrvantaDef();
        for (const TTableDef* def : std::initializer_list<const TTableDef*>{
                 &c.Rooms(), &c.RoomTypes(), &c.ReservationRoomline(), &c.ReservationRoomLineXTab(), &c.Reservations(),
                 &c.ReservationMain(), &c.ReservationReservationXtab(), &c.ReservationAddressXTab(),
                 &c.ReservationAddress(), &c.AllotmentLines(), &c.Allotments(), &c.RoomBookingStatus(),
                 &c.RoomBookingStatusInsale(), &c.RoomtypeRoomTypeXTAB(), &c.RoomBookingStatusYield(), &c.Segments(),
                 &c.PointOfSales()})
            db.CreateTable(*def);
        RegisterAvailabilityProcedures();
        // A must be added before C, because C's row stores A's number as its parent.
        typeA = AddType("A", 1, 0, {101, 102, 103, 104, 105, 106, 107, 108, 109, 110});
        typeB = AddType("B", 1, 0, {201, 202, 203, 204, 205});
        typeC = AddType("C", 1, typeA, {301, 302, 303, 304});
        typeP = AddType("P", 2, 0, {401});
        typeS = AddType("S", 2, 0, {501, 502});
        // The link runs one way: P's overbooking may go to S, but S has no alternative of its own.
        db.Exec("INSERT INTO RoomtypeRoomTypeXTAB (PrimaryRoomTypeNumber, Priority, SecondayRoomTypeNumber)"
                " VALUES (:p, 1, :s)",
                P({{"p", typeP}, {"s", typeS}}));
        // Runs after the types and their link are stored, so that the shared room types match this
        // test's database.
        TRoomTypeFX::ReloadShared();
    }

    void TearDown() override
    {
        TRoomTypeFX::ReloadShared();
        TSettingsTest::TearDown();
    }

    // Returns the number of the new type, read back as the highest one, which relies on numbers
    // being handed out in rising order. With a parent type, the rooms are all placed in room 101,
    // so AParent has to be the type that holds that room; without one, their parent room is NULL.
    int AddType(const QString& AType, int AHotel, int AParent, std::initializer_list<int> ARooms)
    {
        db.Exec("INSERT INTO RoomTypes (Type, Text, HotelNumber, ParentRoomTypeNumber) VALUES (:t, :t, :h, :p)",
                P({{"t", AType}, {"h", AHotel}, {"p", AParent}}));
        const int number = Scalar("SELECT MAX(RoomTypeNumber) FROM RoomTypes");
        for (int room : ARooms)
            db.Exec("INSERT INTO Rooms (RoomNumber, Number, HotelNumber, RoomTypeNumber, ParentRoomNumber)"
                    " VALUES (:r, :r, :h, :t, :p)",
                    P({{"r", room}, {"h", AHotel}, {"t", number}, {"p", AParent > 0 ? QVariant(101) : QVariant()}}));
        return number;
    }

    // A confirmed (status 0) or tentative (4) booking of one room without a room.
    void Book(int AType, int AHotel, const char* AArrival, const char* ADeparture, int AStatus = 0)
    {
        // The counter goes up for each booking and never restarts, so line and reference numbers
        // stay unique even after a test deletes the room lines but leaves the reservation rows
        // behind.
        ++line;
        db.Exec("INSERT INTO ReservationRoomline (LINENUMBER, ArrivalDate, DepartureDate, NumberOfRooms,"
                " BookedTypeNumber, Price, ProductNumber, Adults) VALUES (:l, :a, :d, 1, :t, 100, 7, 1)",
                P({{"l", line}, {"a", AArrival}, {"d", ADeparture}, {"t", AType}}));
        db.Exec("INSERT INTO ReservationRoomLineXTab (LINENUMBER, ReferenceNumber, GuestNumber) VALUES (:l, :r, 0)",
                P({{"l", line}, {"r", 1000000 + line}}));
        db.Exec("INSERT INTO Reservations (ReferenceNumber, GuestNumber, Status) VALUES (:r, 0, :s)",
                P({{"r", 1000000 + line}, {"s", AStatus}}));
        db.Exec("INSERT INTO ReservationMain (REFERENCENUMBER, ReservationType, HOTELNUMBER) VALUES (:r, 0, :h)",
                P({{"r", 1000000 + line}, {"h", AHotel}}));
    }

    // Both dates are counted, so the same date twice gives one night. Whatever is not set here
    // keeps the record's default, and tests change it on the returned copy.
    static TCalculateAvailabilityRec Period(const QString& AHotels, const QDateTime& AFirst, const QDateTime& ALast)
    {
        TCalculateAvailabilityRec r;
        r.HotelNumberCSV = AHotels;
        r.StartDate = AFirst;
        r.EndDate = ALast;
        return r;
    }

    // Vacant and sold per night and room type of the component's vacant rooms.
    static std::map<std::pair<QString, int>, std::pair<int, int>> Rows(TAvailabilityComponent& AComponent)
    {
        // Keyed by night and room type, so two counts compare equal whatever the order of their
        // rows. A second row with the same key would replace the first.
        std::map<std::pair<QString, int>, std::pair<int, int>> rows;
        TVacantRoomsFX& q = AComponent.VacantRooms();
        // Moves the component's own cursor and leaves it behind the last row.
        for (q.Client().First(); !q.Client().Eof(); q.Client().Next())
            rows[{q.DateStampStr(), q.RoomTypeNumber()}] = {q.Vacant(), q.Sold()};
        return rows;
    }

    int typeA = 0, typeB = 0, typeC = 0, typeP = 0, typeS = 0;
    int line = 0;
};

// Adds nothing; it gives the tests of the count a suite name apart from the year plan's.
class AvailabilityComponent : public AvailabilityFixture {};

// A hotel without room types is a valid count with no rows, not a failure: the result is true and
// both datasets are empty under all three room filters.
TEST_F(AvailabilityComponent, NoRowsGiveEmptyDatasetsAndTrue)
{
    TAvailabilityComponent component(cfOccupancy);
    EXPECT_TRUE(component.CalculateAvailability(Period("3", At(2024, 3, 1), At(2024, 3, 4)), false));
    for (TShowRoomOption filter : {sroRooms, sroBeds, sroBoth}) {
        EXPECT_TRUE(component.OccupancyPercent(filter).IsEmpty()) << filter;
        EXPECT_TRUE(component.OccupancyTotal(filter).IsEmpty()) << filter;
    }
}

TEST_F(AvailabilityComponent, UnitTotalsOfRoomsAndBeds)
{
    // Units are rooms plus beds. Types A and C of hotel 1 give 10 + 4 = 14; hotels 1 and 2 give 15
    // + 3 = 18 rooms and 4 beds. An empty hotel list counts all hotels, hence the same 22 as
    // "1,2".
    struct Case {
        const char* Hotels;
        QString RoomTypes;
        int Units, Rooms, SubRooms;
    } cases[] = {
        {"1", QString(), 19, 15, 4},
        {"1", QStringLiteral("%1,%2").arg(typeA).arg(typeC), 14, 10, 4},
        {"1,2", QString(), 22, 18, 4},
        {"", QString(), 22, 18, 4},
    };
    for (const Case& c : cases) {
        TCalculateAvailabilityRec r = Period(QString::fromLatin1(c.Hotels), At(2024, 3, 1), At(2024, 3, 1));
        r.RoomTypeCSV = c.RoomTypes;
        TAvailabilityComponent component(cfOccupancy);
        ASSERT_TRUE(component.CalculateAvailability(r, false)) << c.Hotels;
        EXPECT_EQ((std::array<int, 3>{component.TotalUnits(), component.TotalRooms(), component.TotalSubRooms()}),
                  (std::array<int, 3>{c.Units, c.Rooms, c.SubRooms}))
            << "hotels '" << c.Hotels << "' types '" << c.RoomTypes.toStdString() << "'";
    }
}

TEST_F(AvailabilityComponent, TheHotelWhoseSettingsCount)
{
    // Stored under customer 20, which is hotel 2, so hotel 1 does not sell rooms in rooms.
    THotelSetupTX::SetSettingBool(hsEnableRoomInRoom, true, 20);
    THotelSetupTX::CacheClear(true);
    struct Case {
        const char* Hotels;
        int HotelCustomerNumber;
        // A single hotel supplies its own customer number. With several, none is chosen unless one
        // sells rooms in rooms, so "1,3" gives 0. The empty list gives 0 as well, although it
        // counts the rooms of all hotels, and a hotel named twice is listed once.
        QList<int> RoomInRoom;
    } cases[] = {
        {"", 0, {}},
        {"1", 10, {}},
        {"2", 20, {20}},
        // Of several hotels the one selling rooms in rooms; nobody is signed in here.
        {"1,2", 20, {20}},
        {"1,3", 0, {}},
        {"2,1,2", 20, {20}},
    };
    for (const Case& c : cases) {
        TAvailabilityComponent component(cfOccupancy);
        ASSERT_TRUE(component.CalculateAvailability(
            Period(QString::fromLatin1(c.Hotels), At(2024, 3, 1), At(2024, 3, 1)), false));
        EXPECT_EQ(component.HotelCustomerNumber, c.HotelCustomerNumber) << "hotels '" << c.Hotels << "'";
        EXPECT_EQ(component.HotelList().RoomInRoomList(), c.RoomInRoom) << "hotels '" << c.Hotels << "'";
    }
}

TEST_F(AvailabilityComponent, OverbookingMovesToTheAlternativeRoomType)
{
    // P has one room for three bookings: 1 - 3 = -2 vacant. S has two rooms and one booking, so it
    // can take just one more.
    for (int i = 0; i < 3; ++i)
        Book(typeP, 2, "20240301", "20240302");
    Book(typeS, 2, "20240301", "20240302");
    // With alternatives one booking moves from P to S: P goes from -2 to -1 vacant and from 3 to 2
    // sold, S from 1 to 0 vacant and from 1 to 2 sold. The second overbooked room stays with P
    // because S is then full.
    struct Case {
        bool Alternatives;
        std::pair<int, int> P, S; // vacant, sold
    } cases[] = {{false, {-2, 3}, {1, 1}}, {true, {-1, 2}, {0, 2}}};
    for (const Case& c : cases) {
        TCalculateAvailabilityRec r = Period("2", At(2024, 3, 1), At(2024, 3, 1));
        r.CalculateAlternativeAvailability = c.Alternatives;
        TAvailabilityComponent component(cfOccupancy);
        ASSERT_TRUE(component.CalculateAvailability(r, false));
        const auto rows = Rows(component);
        EXPECT_EQ(rows.at({"20240301", typeP}), c.P) << "alternatives " << c.Alternatives;
        EXPECT_EQ(rows.at({"20240301", typeS}), c.S) << "alternatives " << c.Alternatives;
        // Counted again from the rows read: the move starts from the procedure's figures.
        ASSERT_TRUE(component.CalculateAvailabilityNoRead(r));
        EXPECT_EQ(Rows(component), rows) << "alternatives " << c.Alternatives;
    }
}

TEST_F(AvailabilityComponent, FreeAllotmentRoomsCountAsVacantFromTheSystemDate)
{
    // The two nights lie on either side of the system date of 5 January, and both are covered by
    // the booking below.
    for (const char* night : {"20240104", "20240106"})
        db.Exec("INSERT INTO AllotmentLines (AllotmentNumber, DateStamp, RoomTypeNumber, InitialCount, TotalChange)"
                " VALUES (1, :d, :t, 2, 0)",
                P({{"d", night}, {"t", typeA}}));
    // This stay is not booked on the allotment, so both allotment rooms stay free on each of the
    // two nights.
    Book(typeA, 1, "20240104", "20240107");
    using TFigures = std::pair<int, int>; // vacant, sold
    // Type A has 10 rooms with 1 sold, so 9 are vacant, or 7 once the two free allotment rooms are
    // taken off. With InclAllotment those two also count as sold: 1 + 2 = 3. Only the first case
    // treats the two nights differently.
    struct Case {
        bool Setting;
        bool InclAllotment;
        // A on the 4th (before the system date) and the 6th
        TFigures Before, After;
    } cases[] = {
        // The procedure took the two free rooms off; from today they are vacant again.
        {true, false, {7, 1}, {9, 1}},
        {true, true, {7, 3}, {7, 3}},
        {false, true, {7, 3}, {7, 3}},
        {false, false, {9, 1}, {9, 1}},
    };
    for (const Case& c : cases) {
        // Stored under 0 and not under hotel 1's customer 10, yet the count of hotel 1 follows it.
        THotelSetupTX::SetSettingBool(hsVacantRoomsInclAllotment, c.Setting, 0);
        THotelSetupTX::CacheClear(true);
        TCalculateAvailabilityRec r = Period("1", At(2024, 1, 3), At(2024, 1, 7));
        r.InclAllotment = c.InclAllotment;
        TAvailabilityComponent component(cfOccupancy);
        ASSERT_TRUE(component.CalculateAvailability(r, false));
        const auto rows = Rows(component);
        EXPECT_EQ(rows.at({"20240104", typeA}), c.Before) << c.Setting << c.InclAllotment;
        EXPECT_EQ(rows.at({"20240106", typeA}), c.After) << c.Setting << c.InclAllotment;
    }
}

// Builds the figures of one day by hand, so percentages can be checked without bookings. Clear
// comes first, as it would otherwise wipe the values set here.
TOccupanyCountRec Count(int AUnits, int ASold, int AOccupied, int AOOO = 0, int AOFS = 0)
{
    TOccupanyCountRec r;
    r.Clear(false);
    r.ID = 20240301;
    r.TotalUnits = AUnits;
    r.Sold = ASold;
    r.Occupied = AOccupied;
    r.OOO = AOOO;
    r.OFS = AOFS;
    return r;
}

TEST_F(AvailabilityComponent, OccupancyPercentages)
{
    // The rule decides where the 2 occupied units go: on top of the sold ones, (10 + 2) / 20 = 60;
    // nowhere, 10 / 20 = 50; or off the total, 10 / (20 - 2). The settings take 4 out-of-order or
    // 5 out-for-service units off the total in the same way, and Ignore keeps them in. When the
    // total drops to 0, as in 20 - 20 or 4 - 4, the result is 0 and nothing is divided.
    struct Case {
        const char* Name;
        TUseOccupied Rule;
        bool OOOSetting, OFSSetting, Ignore;
        TOccupanyCountRec Count;
        double Want;
    } cases[] = {
        {"occupied added to sold", uoAddToSold, false, false, false, Count(20, 10, 2), 60},
        {"occupied not used", uoDontUse, false, false, false, Count(20, 10, 2), 50},
        {"occupied off the total", uoSubtractFromTotal, false, false, false, Count(20, 10, 2), 10.0 / 18 * 100},
        {"every unit left occupied", uoSubtractFromTotal, false, false, false, Count(20, 0, 20), 0},
        {"out of order off the total", uoDontUse, true, false, false, Count(20, 10, 0, 4), 10.0 / 16 * 100},
        {"out of order setting ignored", uoDontUse, true, false, true, Count(20, 10, 0, 4), 50},
        {"out for service off the total", uoDontUse, false, true, false, Count(20, 10, 0, 0, 5), 10.0 / 15 * 100},
        {"no unit left", uoDontUse, true, false, false, Count(4, 1, 0, 4), 0},
    };
    for (const Case& c : cases) {
        THotelSetupTX::SetSettingBool(hsPercentOfOccupiedBedsDependsOnOOO, c.OOOSetting, 0);
        THotelSetupTX::SetSettingBool(hsPercentOfOccupiedBedsDependsOnOOS, c.OFSSetting, 0);
        THotelSetupTX::CacheClear(true);
        TAvailabilityComponent component(cfOccupancy);
        component.SetUseOccupied(c.Rule);
        EXPECT_DOUBLE_EQ(component.OccupancyPercentage(c.Count, c.Ignore), c.Want) << c.Name;
    }
}

TEST_F(AvailabilityComponent, PercentRowsAndTotalRows)
{
    // Out of 20 units with 10 sold and 4 out of order, the first percentage is 50 or 62.5
    // depending on the setting, while the second is 62.5 either way. A day without units still
    // gets a percent row, with zeros, but no total row.
    struct Case {
        const char* Name;
        bool OOOSetting;
        TOccupanyCountRec Count;
        double Percent, MinusOutOfOrder;
        bool TotalRow;
    } cases[] = {
        {"plain", false, Count(20, 10, 0, 4), 50, 10.0 / 16 * 100, true},
        // Out-of-order units leave the last percentage whatever the setting says.
        {"out of order setting on", true, Count(20, 10, 0, 4), 10.0 / 16 * 100, 10.0 / 16 * 100, true},
        {"no units", false, Count(0, 3, 0), 0, 0, false},
    };
    for (const Case& c : cases) {
        THotelSetupTX::SetSettingBool(hsPercentOfOccupiedBedsDependsOnOOO, c.OOOSetting, 0);
        THotelSetupTX::CacheClear(true);
        TAvailabilityComponent component(cfOccupancy);
        component.SetUseOccupied(uoDontUse);
        // Datasets of the test's own, so the rows come from the two calls below and not from a
        // count.
        TOccupancyPercentClient percents;
        TOccupancyTotalClient totals(false);
        component.AddPercentRow(percents, c.Count);
        component.AddTotalRow(totals, c.Count, false);
        ASSERT_EQ(percents.RecordCount(), 1) << c.Name;
        EXPECT_EQ(percents.Number(), 20240301) << c.Name;
        EXPECT_DOUBLE_EQ(percents.Percent(), c.Percent) << c.Name;
        EXPECT_DOUBLE_EQ(percents.PercentMinusOutOfOrder(), c.MinusOutOfOrder) << c.Name;
        EXPECT_EQ(totals.RecordCount(), c.TotalRow ? 1 : 0) << c.Name;
        // Without units there is no total row whose colour could be read.
        if (c.TotalRow) {
            EXPECT_EQ(totals.DayColor(), -1) << c.Name << ": no colour without the rate products";
        }
    }
}

TEST_F(AvailabilityComponent, FormulaText)
{
    // Each setting adds its own term, and the carriage return parts the sold line from the total
    // line. "Occ." moves from the first line to the second with the rule, and it is missing in the
    // first case although the rule there is to add it, because rooms in rooms are switched off.
    struct Case {
        bool On;
        TUseOccupied Rule;
        const char* Want;
    } cases[] = {
        {false, uoAddToSold, "((Sold) /\r(Total)) * 100"},
        {true, uoAddToSold, "((Sold (incl. tentative) + Allot. + Occ.) /\r(Total - OOO - OFS)) * 100"},
        {true, uoSubtractFromTotal, "((Sold (incl. tentative) + Allot.) /\r(Total - OOO - OFS - Occ.)) * 100"},
    };
    for (const Case& c : cases) {
        for (TSetting s : {hsIncludeTentative, hsVacantRoomsInclAllotment, hsPercentOfOccupiedBedsDependsOnOOO,
                           hsPercentOfOccupiedBedsDependsOnOOS})
            THotelSetupTX::SetSettingBool(s, c.On, 0);
        // This one is stored under customer 10, so the component has to be working for that hotel
        // to see it.
        THotelSetupTX::SetSettingBool(hsEnableRoomInRoom, c.On, 10);
        THotelSetupTX::CacheClear(true);
        TAvailabilityComponent component(cfOccupancy);
        // No count runs in this test, so the hotel whose settings apply is set by hand.
        component.HotelCustomerNumber = 10;
        component.SetUseOccupied(c.Rule);
        EXPECT_EQ(component.FormulaText(), QString::fromLatin1(c.Want));
    }
}

TEST_F(AvailabilityComponent, AWorkerThreadCountsTheVacantRoomsOfTheGuiThread)
{
    // Three bookings for P's one room leave it two short, and S has both its rooms free to take
    // them.
    for (int i = 0; i < 3; ++i)
        Book(typeP, 2, "20240301", "20240302");
    Book(typeA, 1, "20240301", "20240303");
    TCalculateAvailabilityRec r = Period("1,2", At(2024, 3, 1), At(2024, 3, 1));
    // Only the vacant rooms are compared, so the percentages are left out.
    r.CalculatePercents = false;
    r.CalculateAlternativeAvailability = true;
    TAvailabilityComponent gui(cfOccupancy);
    ASSERT_TRUE(gui.CalculateAvailability(r, false));
    const auto onGui = Rows(gui);
    // -2 + 2 = 0. Checked on its own because two counts that both failed to move the rooms would
    // still agree with each other.
    EXPECT_EQ(onGui.at({"20240301", typeP}).first, 0) << "two of P's overbooked rooms moved to S";
    std::map<std::pair<QString, int>, std::pair<int, int>> onWorker;
    bool done = false;
    // The worker builds its own component and shares only the period record, which neither side
    // changes while it runs. The second argument is true for a count off the GUI thread.
    std::thread worker([&] {
        TAvailabilityComponent component(cfOccupancy);
        done = component.CalculateAvailability(r, true);
        onWorker = Rows(component);
    });
    // The results are plain variables without a lock, so they may be read only after the join.
    worker.join();
    EXPECT_TRUE(done);
    EXPECT_EQ(onWorker, onGui);
    // A, B and C of hotel 1 plus P and S of hotel 2.
    EXPECT_EQ(onGui.size(), 5u) << "a row per room type of both hotels";
}

TEST_F(AvailabilityComponent, ExtendedTotalsBreakTheDayDown)
{
    UseHotelList({10, 20, 30});
    // Fixes the order of the room type columns: RT0 is A, RT1 is B and RT2 is C.
    db.Exec("UPDATE RoomTypes SET SortNumber = RoomTypeNumber");
    Book(typeA, 1, "20240304", "20240305");
    Book(typeC, 1, "20240304", "20240305");
    // A colour and note for the 4th alone; the 5th then shows what a day without such a row gets,
    // colour -1 and an empty note.
    db.Exec(
        "INSERT INTO RoomBookingStatusYield (DateStamp, HotelNumber, DayColor, SalesNote) VALUES (:d, 1, 5, 'Fair')",
        P({{"d", At(2024, 3, 4)}}));
    TCalculateAvailabilityRec r = Period("1", At(2024, 3, 4), At(2024, 3, 5));
    r.PopulateExtendedData = edRoomType;
    TAvailabilityComponent component(cfRoomtype);
    ASSERT_TRUE(component.CalculateAvailability(r, false));
    TOccupancyTotalClient& totals = component.OccupancyTotal();
    ASSERT_TRUE(totals.ExtendedDataSet());
    ASSERT_EQ(totals.RecordCount(), 2);
    // On the 4th one A room and one C bed are sold: 9 + 5 rooms and 3 beds stay vacant, and 2 of
    // 19 units is 10.5 %, shown as 11. Day counts from Monday as 0. The 4th is a Monday and
    // carries ISO week 10, while the Tuesday has 0 there.
    struct Want {
        int Number, Vacant, SubVacant, Sold, SubSold, Day, WeekNo, DayColor;
        QString SalesNote;
        std::array<int, 3> RoomTypes;
        int Percent;
    } wants[] = {
        // Rooms only in Vacant and Sold: the bed is in the Sub columns.
        {20240304, 9 + 5, 3, 1, 1, 0, 10, 5, QStringLiteral("Fair"), {9, 5, 3}, 11},
        {20240305, 10 + 5, 4, 0, 0, 1, 0, -1, QString(), {10, 5, 4}, 0},
    };
    for (const Want& w : wants) {
        ASSERT_TRUE(totals.Locate(QStringLiteral("Number"), {w.Number})) << w.Number;
        EXPECT_EQ(totals.Vacant(), w.Vacant) << w.Number;
        EXPECT_EQ(totals.Int(QStringLiteral("SubVacant")), w.SubVacant) << w.Number;
        EXPECT_EQ(totals.Sold(), w.Sold) << w.Number;
        EXPECT_EQ(totals.Int(QStringLiteral("SubSold")), w.SubSold) << w.Number;
        EXPECT_EQ(totals.DateStamp(), TAvailabilityCL::IDToDate(w.Number).date());
        EXPECT_EQ(totals.Day(), w.Day) << w.Number;
        EXPECT_EQ(totals.WeekNo(), w.WeekNo) << w.Number;
        EXPECT_EQ(totals.DayColor(), w.DayColor) << w.Number;
        EXPECT_EQ(totals.SalesNote(), w.SalesNote) << w.Number;
        EXPECT_EQ((std::array<int, 3>{totals.Indexed("RT", 0), totals.Indexed("RT", 1), totals.Indexed("RT", 2)}),
                  w.RoomTypes)
            << w.Number;
        EXPECT_EQ(totals.Int(QStringLiteral("OccupancyPercent")), w.Percent) << w.Number;
    }
    // The columns count from 0, so the third and last type is RT2.
    EXPECT_FALSE(totals.FieldExists(QStringLiteral("RT3"))) << "as many room type columns as the hotel has";
    EXPECT_FALSE(totals.FieldExists(QStringLiteral("C0"))) << "no channel";
}

// Tests the year plan, a grid with a row per day number, then summary lines, and a column per
// month. Plan books, counts one February and fills the grid; ARooms chooses between sold and
// vacant units. The returned component belongs to the fixture and is replaced by the next call, so
// a reference to an earlier plan must not be used after it.
class OccupancyPlan : public AvailabilityFixture {
protected:
    // February 2024 (or 2023) per month: A is sold on the 1st and 2nd, one B
    // tentative on the 10th.
    TAvailabilityComponent& Plan(int AYear, bool ARooms)
    {
        // Each call adds these two bookings again, so a test that calls Plan in a loop deletes the
        // room lines after each pass.
        Book(typeA, 1, AYear == 2024 ? "20240201" : "20230201", AYear == 2024 ? "20240203" : "20230203");
        Book(typeB, 1, AYear == 2024 ? "20240210" : "20230210", AYear == 2024 ? "20240211" : "20230211", 4);
        // The period ends on the month's real last day, the 29th in 2024 and the 28th in 2023.
        TCalculateAvailabilityRec r = Period("1", At(AYear, 2, 1), At(AYear, 2, QDate(AYear, 2, 1).daysInMonth()));
        r.OccFrequence = ocMonth;
        component = std::make_unique<TAvailabilityComponent>(cfOccupancy);
        // EXPECT and not ASSERT, because googletest's fatal checks return without a value and this
        // method has to return a reference.
        EXPECT_TRUE(component->CalculateAvailability(r, false));
        component->PopulateOccupancyPlan(ARooms, false);
        return *component;
    }

    // The plan's row of that day or line caption.
    static bool Seek(TRowSet& APlan, const QString& ADay) { return APlan.Locate(QStringLiteral("Day"), {ADay}); }

    std::unique_ptr<TAvailabilityComponent> component;
};

TEST_F(OccupancyPlan, DaysThatFebruaryHasNotStayEmpty)
{
    TRowSet& plan = Plan(2024, true).OccupancyPlan();
    // Both rows are present, but their month columns are NULL, not 0. January has these days too
    // and is just as empty, since the count covers February alone.
    for (const char* day : {"30", "31"}) {
        ASSERT_TRUE(Seek(plan, QString::fromLatin1(day)));
        for (int m = 1; m <= 12; ++m)
            EXPECT_TRUE(plan.IsNull(QStringLiteral("C%1").arg(m))) << day << " month " << m;
        EXPECT_EQ(plan.FieldByName(QStringLiteral("TotalUnits")).toInt(), 0) << day;
    }
    ASSERT_TRUE(Seek(plan, QStringLiteral("2")));
    // C2 is February. The stay leaves on the 3rd, so the 2nd is its last sold night.
    EXPECT_EQ(plan.FieldByName(QStringLiteral("C2")).toInt(), 1);
    ASSERT_TRUE(Seek(plan, QStringLiteral("Total")));
    // The monthly total is in unit nights: 19 units times 29 days is 551.
    EXPECT_EQ(plan.FieldByName(QStringLiteral("C2")).toInt(), 19 * 29);
    ASSERT_TRUE(Seek(plan, QStringLiteral("Sold - Tentative")));
    // Two nights of A plus one of B, less B's tentative night, leaves 2.
    EXPECT_EQ(plan.FieldByName(QStringLiteral("C2")).toInt(), 2 + 1 - 1);
}

TEST_F(OccupancyPlan, SummaryLinesFollowTheSettings)
{
    // The grid has 31 day rows whatever the month counted. Ten summary lines follow, and the two
    // settings add one each, "Out-for-Service" and "Occupied", so 41 rows become 43.
    struct Case {
        bool On;
        int Rows;
    } cases[] = {{false, 31 + 10}, {true, 31 + 12}};
    for (const Case& c : cases) {
        THotelSetupTX::SetSettingBool(hsOutForServiceEnabled, c.On, 0);
        THotelSetupTX::SetSettingBool(hsEnableRoomInRoom, c.On, 10);
        THotelSetupTX::CacheClear(true);
        TRowSet& plan = Plan(2024, true).OccupancyPlan();
        EXPECT_EQ(plan.RecordCount(), c.Rows) << "settings " << c.On;
        EXPECT_EQ(Seek(plan, QStringLiteral("Out-for-Service")), c.On);
        EXPECT_EQ(Seek(plan, QStringLiteral("Occupied")), c.On);
        db.Exec("DELETE FROM ReservationRoomline");
    }
}

TEST_F(OccupancyPlan, VacantPlanShowsVacantUnits)
{
    TRowSet& plan = Plan(2024, false).OccupancyPlan();
    ASSERT_TRUE(Seek(plan, QStringLiteral("1")));
    // One A room is sold on the 1st, so the day shows 18 of the 19 units.
    EXPECT_EQ(plan.FieldByName(QStringLiteral("C2")).toInt(), 19 - 1);
    EXPECT_FALSE(Seek(plan, QStringLiteral("Sold")));
    ASSERT_TRUE(Seek(plan, QStringLiteral("Vacant")));
    // The tentative night is taken off as well: 551 - 2 - 1 = 548.
    const int vacant = 19 * 29 - 2 - 1;
    EXPECT_EQ(plan.FieldByName(QStringLiteral("C2")).toInt(), vacant);
    EXPECT_EQ(plan.FieldByName(QStringLiteral("LineType")).toInt(), 1);
    ASSERT_TRUE(Seek(plan, QStringLiteral("Sold - Tentative")));
    // The caption is the same as in the sold plan, but the line starts from the vacant nights
    // here: 548 - 1 = 547.
    EXPECT_EQ(plan.FieldByName(QStringLiteral("C2")).toInt(), vacant - 1) << "vacant minus tentative";
    ASSERT_TRUE(Seek(plan, QStringLiteral("Occupied %")));
    EXPECT_TRUE(plan.FieldByName(QStringLiteral("IsPercent")).toBool());
    // Percentages are in the P columns, not the C columns: 3 of 551 unit nights is about 0.54. The
    // tentative night counts as sold here too.
    EXPECT_NEAR(plan.FieldByName(QStringLiteral("P2")).toDouble(), 3.0 / (19 * 29) * 100, 0.0001);
    EXPECT_EQ(component->GetOccupancyPercentFormula(2), component->FormulaText());
    // A month outside the counted period has no formula, so the text is empty.
    EXPECT_TRUE(component->GetOccupancyPercentFormula(3).isEmpty()) << "no March in the count";
}

TEST_F(OccupancyPlan, MonthsBeforeTheSystemDateArePast)
{
    // LessThanToday is the number of months in which that day is already past on 5 January 2024.
    // In 2023 it is 12, even for day 31, which some months lack. In 2024 the 4th is past in
    // January only, giving 1, and the 5th gives 0 because the system date itself is not past.
    struct Case {
        int Year;
        const char* Day;
        QVariant Want;
    } cases[] = {
        {2023, "1", 12}, {2023, "31", 12}, {2024, "4", 1}, {2024, "5", 0}, {2024, "31", 0},
    };
    for (const Case& c : cases) {
        TRowSet& plan = Plan(c.Year, true).OccupancyPlan();
        ASSERT_TRUE(Seek(plan, QString::fromLatin1(c.Day)));
        EXPECT_EQ(plan.FieldByName(QStringLiteral("LessThanToday")), c.Want) << c.Year << " day " << c.Day;
        // Clears the lines before the next pass books again, so bookings do not pile up from case
        // to case.
        db.Exec("DELETE FROM ReservationRoomline");
    }
}

} // namespace

} // namespace vendrix
