// The read-only questions about hall lines on a database: counts of a
// reservation's lines by guest, kind and status, the first start and the last
// end, the plenary and table rows of lines already opened, the price of one day
// of a line's product, the persons of a course and their overflow, whether a
// plenary line on a hall carries another product, and the values of one line.

#include "HallsFixture.h"
#include "conference/halls/HallLineFX.h"
#include "data/XState.h"
#include "data/sets/StoredProc.h"
#include "rooms/RoomFXReads.h"
#include "schema/defs/FolioRestResTableChairsXTabDef.h"
#include "schema/defs/ProductsDef.h"
#include "schema/defs/TransactionsDef.h"
#include "schema/defs/ReservationMeetingXTabDef.h"
#include "schema/defs/ReservationReservationXtabDef.h"

#include "support/ProductPricesDayStandIn.h"

#include <gtest/gtest.h>

namespace vendrix {

namespace {

const QDate kDay1(2024, 1, 10);
const QDate kDay2(2024, 1, 11);

class HallLookups : public THallsTest {
protected:
    void SetUp() override
    {
        THallsTest::SetUp();
        const TOrvantaDef& c = OrvantaDef();
        // These tables belong to only some of the tests, but products and the two link tables are
        // read by several lookups, so they are created once for the class.
        for (const TTableDef* def : std::initializer_list<const TTableDef*>{&c.Products(), &c.ReservationMeetingXTab(),
                                                                            &c.ReservationReservationXtab()})
            db.CreateTable(*def);
        AddType(1, QStringLiteral("M"), 1, int(htrtHall));
        AddType(16, QStringLiteral("C"), 1, int(htrtMainReservation));
        AddHall(1, 1);
        AddReservation(100, 0);
    }

    void Set(int ALine, const QString& AAssignments)
    {
        // The assignments go into the statement as written, which lets one call set several
        // columns, or set NULL, without binding. They have to be valid SQL of the test's own.
        db.Exec(QStringLiteral("UPDATE ReservationConferenceLine SET %1 WHERE ReservationConfLineNumber = %2")
                    .arg(AAssignments)
                    .arg(ALine));
    }

    void AddProduct(int ANumber, bool AFixedPrice)
    {
        // The flags the price lookup may read are written explicitly, so only FixedPrice differs
        // between the products.
        db.Exec("INSERT INTO Products (ProductNumber, DayProduct, FixedPrice, MarkAsDeleted, PriceOverWrite)"
                " VALUES (:n, 0, :f, 0, 0)",
                P({{"n", ANumber}, {"f", AFixedPrice ? 1 : 0}}));
    }
};

TEST_F(HallLookups, CountsOfAReservationsLinesByGuestKindAndStatus)
{
    // 1 guest 0, 2 guest NULL, 3 guest 1, 4 a cancelled table of guest 0, 5 a
    // confirmed table of guest 0.
    for (int line = 1; line <= 5; ++line)
        AddLine({line, 1});
    db.Exec("UPDATE ReservationConferenceLine SET TableBooking = 0");
    Set(2, QStringLiteral("GuestNo = NULL"));
    Set(3, QStringLiteral("GuestNo = 1"));
    Set(4, QStringLiteral("TableBooking = 1, TableStatus = 7"));
    Set(5, QStringLiteral("TableBooking = 1, TableStatus = 0"));
    const THallLineTypeSet tables{hltTable};
    struct Case {
        const char* Name;
        int Reference;
        int Guest;
        THallLineTypeSet Kinds;
        TReservationStatusSet Statuses;
        int Count;
    };
    for (const Case& c : {
             Case{"reservation 0", 0, -1, {}, {}, 0},
             Case{"guest 0 with NULL", 100, 0, {}, {}, 4},
             Case{"guest 1", 100, 1, {}, {}, 1},
             Case{"every guest", 100, -1, {}, {}, 5},
             Case{"tables", 100, -1, tables, {}, 2},
             Case{"cancelled tables", 100, -1, tables, {rsCancelled}, 1},
             Case{"confirmed or cancelled tables of guest 0", 100, 0, tables, {rsConfirmed, rsCancelled}, 2},
         })
        EXPECT_EQ(THallLineFX::Count(c.Reference, c.Guest, c.Kinds, c.Statuses), c.Count) << c.Name;
    EXPECT_EQ(THallLineFX::GetCount(100), 5);
    EXPECT_EQ(THallLineFX::Exists(100, true), 1) << "open tables only";
    EXPECT_EQ(THallLineFX::Exists(100, false), 3);
    // The table line returned is 4 although it is cancelled, so this lookup does not go by status.
    EXPECT_EQ(THallLineFX::GetTableLineID(100, 0), 4);
    EXPECT_TRUE(THallLineFX::HallExists(1));
    EXPECT_FALSE(THallLineFX::HallExists(2));
}

TEST_F(HallLookups, TheFirstStartAndTheLastEndAreThoseOfWholeLines)
{
    // Day 1 10:00-23:00 and day 2 07:00-08:00.
    AddLine({1, 1, 100, "20240110", "10:00", "20240110", "23:00"});
    // The later day has the earlier hours on purpose. Taking the greatest date and the greatest
    // time apart would give day 2 at 23:00, and the least of each day 1 at 07:00, neither of which
    // is the edge of a line.
    AddLine({2, 1, 100, "20240111", "07:00", "20240111", "08:00"});
    EXPECT_EQ(THallLineFX::GetMaxDepartureTime(nullptr, 100), QDateTime(kDay2, QTime(8, 0)));
    EXPECT_EQ(THallLineFX::GetMinArrivaltime(nullptr, 100), QDateTime(kDay1, QTime(10, 0)));
    EXPECT_FALSE(THallLineFX::GetMaxDepartureTime(nullptr, 101).isValid()) << "no lines";
}

TEST_F(HallLookups, ThePlenaryAndTableRowsOfOpenedLines)
{
    AddLine({1, 1, 100, "20240110", "08:00", "20240110", "09:00"});
    AddLine({2, 1, 100, "20240110", "10:00", "20240110", "12:00"});
    Set(2, QStringLiteral("TableBooking = 1"));
    THallLineFX lines;
    // On an object not yet opened the readers answer 0 or an empty string and neither fail nor
    // open it themselves.
    EXPECT_EQ(lines.GetPlenumPAX(), 0) << "closed";
    EXPECT_EQ(lines.GetTableArrivalTime(), QString()) << "closed";
    lines.Properties().SetReferenceNumber(100);
    lines.Open();
    EXPECT_EQ(lines.GetPlenumPAX(), 0) << "without a plenary line";
    EXPECT_EQ(lines.GetPlenumArrivalDate(), QString());
    EXPECT_EQ(lines.GetTableArrivalTime(), QStringLiteral("10:00"));
    EXPECT_EQ(lines.GetTableDepartureTime(), QStringLiteral("12:00"));
    // The object is closed before the update and opened again after it, so that its rows include
    // the new plenary values. The reference set on the properties still applies.
    lines.Close();
    Set(1, QStringLiteral("Plenum = 1, Adults = 3, Children1 = 1, Children2 = 0, NumberOfRooms = 2"));
    lines.Open();
    // The persons of the plenary line are multiplied by its units: 4 persons in 2 units make 8.
    EXPECT_EQ(lines.GetPlenumPAX(), (3 + 1 + 0) * 2);
    EXPECT_EQ(lines.GetPlenumArrivalTime(), QStringLiteral("08:00"));
    EXPECT_EQ(lines.GetPlenumDepartureDate(), QStringLiteral("20240110"));
    EXPECT_EQ(THallLineFX::GetPlenumCount(nullptr, 100), 1);
    EXPECT_EQ(THallLineFX::GetPlenumHallLineID(nullptr, 100), 1);
    EXPECT_TRUE(THallLineFX::IsHallNumberPlenum(nullptr, 1, 100, 0));
    EXPECT_FALSE(THallLineFX::IsHallNumberPlenum(nullptr, 1, 100, 1));
}

// A day costs 100 an adult, 40 a child of group 1 and 20 of group 2, with an
// add-on of 5 a room.
int DayPrice(TDbState&, TProcParams& AParams)
{
    const int rooms = AParams.ParamByName(QStringLiteral("NumberOfRooms")).AsInteger();
    // The price and the add-on are separate outputs, and the caller has to add them up. For 2
    // adults in one room they are 200 and 5, which makes the 205 expected below.
    AParams.ParamByName(QStringLiteral("CalcPriceDay"))
        .Value = 100 * AParams.ParamByName(QStringLiteral("AdultPax")).AsInteger()
                 + 40 * AParams.ParamByName(QStringLiteral("Child1Pax")).AsInteger()
                 + 20 * AParams.ParamByName(QStringLiteral("Child2Pax")).AsInteger();
    AParams.ParamByName(QStringLiteral("Addon")).Value = 5 * rooms;
    return 0;
}

TEST_F(HallLookups, TheDayPriceOfALinesProduct)
{
    RegisterProductPricesDay(&DayPrice);
    AddProduct(5, false);
    AddProduct(6, true);
    // Day 1 to day 2, 2 adults and 1 child of group 1.
    AddLine({1, 1, 100, "20240110", "10:00", "20240111", "12:00"});
    Set(1, QStringLiteral("Adults = 2, Children1 = 1, Children2 = 0, Price = 80"));
    const TPersonTypeSet adults{ptAdult};
    const TPersonTypeSet all{ptAdult, ptChild1, ptChild2};
    const TPersonTypeSet children{ptChild1, ptChild2};
    struct Case {
        const char* Name;
        int Product;
        bool Overwritten;
        QDate Day;
        // The rooms reach only the add-on of a calculated price: everyone on day 2 in two rooms
        // costs 200 + 40 + 10 = 250. An overwritten price is multiplied by them instead, 80 * 2
        // rooms * 2 adults = 320.
        int Rooms;
        TPersonTypeSet Persons;
        double Price;
    };
    // The departure day still has a price, the day after it has none. An overwritten price is
    // given even for that day, so the overwrite is looked at before the span. For everyone in one
    // room it is 80 * 3 persons = 240.
    for (const Case& c : {
             Case{"the adults of day 1", 5, false, kDay1, 1, adults, 2 * 100 + 5},
             Case{"everyone in two rooms on day 2", 5, false, kDay2, 2, all, 2 * 100 + 40 + 5 * 2},
             Case{"a day outside the span", 5, false, kDay2.addDays(1), 1, all, 0},
             Case{"overwritten, outside the span", 5, true, kDay2.addDays(1), 2, adults, 80 * 2 * 2},
             Case{"overwritten, everyone", 5, true, kDay1, 1, all, 80 * 1 * 3},
             Case{"a fixed price for the adults", 6, false, kDay1, 1, adults, 2 * 100 + 5},
             Case{"a fixed price for everyone", 6, false, kDay1, 1, all, 2 * 100 + 40 + 5},
         }) {
        Set(1, QStringLiteral("ProductNumber = %1, PriceOverWritten = %2").arg(c.Product).arg(c.Overwritten ? 1 : 0));
        // The -1 shows that the call fills in the product itself, and it does so even when the day
        // lies outside the span and the price is 0.
        int product = -1;
        EXPECT_DOUBLE_EQ(
            THallLineFX::GetProductDayPriceFromReservation(1, c.Day, c.Rooms, c.Persons, product).ToDouble(), c.Price)
            << c.Name;
        EXPECT_EQ(product, c.Product) << c.Name;
    }
    Set(1, QStringLiteral("ProductNumber = 6, PriceOverWritten = 0, Children1 = 0"));
    int product = -1;
    // The price is 0 and not 5: where none of the persons asked for are on the line, the add-on is
    // not charged either.
    EXPECT_DOUBLE_EQ(THallLineFX::GetProductDayPriceFromReservation(1, kDay1, 1, children, product).ToDouble(), 0)
        << "a fixed price for children only on a line without children";
    // For a line that does not exist the output is left alone, so the caller's own value survives
    // and must not be taken for an answer.
    product = 42;
    EXPECT_DOUBLE_EQ(THallLineFX::GetProductDayPriceFromReservation(9, kDay1, 1, all, product).ToDouble(), 0);
    EXPECT_EQ(product, 42) << "no such line keeps the product";
    TStoredProcRegistry::Unregister(QStringLiteral("ProductPricesDay"));
}

TEST_F(HallLookups, ThePersonsOfLinesReservationsAndCourses)
{
    // Course 500: attendee 501 (confirmed, 10 adults in 2 units), 502 cancelled
    // (4 adults), 503 on the waiting list with participants 2 + 1.
    for (auto [reference, status] : {std::pair{500, 0}, {501, 0}, {502, 7}, {503, 3}}) {
        AddReservation(reference, status);
        db.Exec("INSERT INTO ReservationReservationXtab (FK_ReferenceNumber, FK_ReferenceNumberSub) VALUES (500, :r)",
                P({{"r", reference}}));
    }
    AddLine({1, 1, 501});
    AddLine({2, 1, 502});
    AddLine({3, 1, 503});
    AddLine({4, 1, 100});
    db.Exec("UPDATE ReservationConferenceLine SET BookedConferenceRoomTypeNumber = 16 WHERE ReferenceNumber > 500");
    Set(1, QStringLiteral("Adults = 10, NumberOfRooms = 2"));
    Set(2, QStringLiteral("Adults = 4, NumberOfRooms = 1"));
    Set(3, QStringLiteral("Adults = 0, NumberOfRooms = 1"));
    // Children2 is NULL on purpose. It has to count as 0, since in SQL 3 + 2 + NULL would be NULL
    // and the reservation's persons would be lost.
    Set(4, QStringLiteral("Adults = 3, Children1 = 2, Children2 = NULL, NumberOfRooms = 2"));
    for (auto [line, reference, guest, adults, children] :
         {std::tuple{3, 503, 0, 2, 1}, {4, 100, 0, 1, 1}, {4, 502, 0, 5, 0}}) {
        db.Exec("INSERT INTO ReservationMeetingXTab (ReservationConfLineNumber, ReferenceNumber, GuestNumber, Adults,"
                " Children, Children2) VALUES (:l, :r, :g, :a, :c, NULL)",
                P({{"l", line}, {"r", reference}, {"g", guest}, {"a", adults}, {"c", children}}));
    }
    EXPECT_EQ(THallLineFX::GetUsedPaxCountForMainReferenceNumber(500), 10 + 0) << "not times the units";
    EXPECT_EQ(THallLineFX::GetWaitinglistPaxCountForMainReferenceNumber(500), 2 + 1);
    EXPECT_EQ(THallLineFX::GetHallPaxCountForReservation(100), (3 + 2) * 2);
    EXPECT_EQ(THallLineFX::GetPaxCountForHallLineID(nullptr, 1), 10 * 2);
    EXPECT_EQ(THallLineFX::GetPaxCountForReferenceNumber(100), 1 + 1) << "the cancelled person left out";
    EXPECT_EQ(THallLineFX::GetHallPaxCountForReservation(999), 0);
    EXPECT_TRUE(THallLineFX::NameListExists(4));
    EXPECT_FALSE(THallLineFX::NameListExists(1));

    // Each column fits by itself but the product does not: 98301 persons * 32767 units is
    // 3221028867, above 2147483647. The calls have to throw instead of returning a wrapped number,
    // so the product needs a wider type.
    Set(4, QStringLiteral("Adults = 32767, Children1 = 32767, Children2 = 32767, NumberOfRooms = 32767"));
    EXPECT_THROW(THallLineFX::GetHallPaxCountForReservation(100), EOrvantaException) << "beyond the integer range";
    EXPECT_THROW(THallLineFX::GetPaxCountForHallLineID(nullptr, 4), EOrvantaException);
}

TEST_F(HallLookups, TheMeetingHeadCountOfACourseCountsItsAttendeesStillBooked)
{
    // Course 600 with the attendee reservations 601 and 602; persons by status.
    AddReservation(600, 0);
    // 600 is the main side of each link. That is why asking for 601 gives 0 further down, although
    // it has persons and a course line.
    for (const int reference : {600, 601, 602})
        db.Exec("INSERT INTO ReservationReservationXtab (FK_ReferenceNumber, FK_ReferenceNumberSub) VALUES (600, :r)",
                P({{"r", reference}}));
    // The persons are written directly, because each has its own guest number and status. Guest 0
    // is the reservation's head.
    for (auto [reference, guest, status] :
         {std::tuple{601, 0, 0}, {601, 1, 0}, {601, 2, 3}, {602, 0, 0}, {602, 1, 5}, {602, 2, 7}})
        db.Exec("INSERT INTO Reservations (ReferenceNumber, GuestNumber, Status, MARKETSEGMENT, POINTOFSALE)"
                " VALUES (:r, :g, :s, 1, 1)",
                P({{"r", reference}, {"g", guest}, {"s", status}}));
    AddLine({11, 1, 601});
    AddLine({12, 1, 602});
    AddLine({13, 1, 602});
    db.Exec("UPDATE ReservationConferenceLine SET BookedConferenceRoomTypeNumber = 16"
            " WHERE ReservationConfLineNumber IN (11, 12)");
    Set(13, QStringLiteral("BookedConferenceRoomTypeNumber = 1"));
    for (auto [line, reference, guest, adults, children, children2] : {
             std::tuple{11, 601, 1, 2, 1, 0}, // counted: 3
             {11, 601, 2, 1, 0, 0},           // on the waiting list
             {11, 601, 0, 6, 0, 0},           // the reservation head
             {12, 602, 1, 2, 0, 1},           // counted: 3
             {12, 602, 2, 4, 0, 0},           // cancelled
             {13, 602, 1, 5, 0, 0},           // not on a course line
         })
        db.Exec("INSERT INTO ReservationMeetingXTab (ReservationConfLineNumber, ReferenceNumber, GuestNumber, Adults,"
                " Children, Children2) VALUES (:l, :r, :g, :a, :c, :c2)",
                P({{"l", line}, {"r", reference}, {"g", guest}, {"a", adults}, {"c", children}, {"c2", children2}}));
    // A participant counts with adults and both child groups if the guest is not the head, the
    // status is neither waiting nor cancelled and the line is a course line. That leaves 2 + 1 + 0
    // for 601 and 2 + 0 + 1 for 602.
    EXPECT_EQ(THallLineFX::GetHallMeetingPaxCount(nullptr, 600), 3 + 3);
    TXStateGuard work(QStringLiteral("HallLookupsTest"));
    EXPECT_EQ(THallLineFX::GetHallMeetingPaxCount(work.State(), 600), 3 + 3) << "on the state given";
    EXPECT_EQ(THallLineFX::GetHallMeetingPaxCount(work.State(), 601), 0) << "an attendee reservation is no course";
    EXPECT_EQ(THallLineFX::GetHallMeetingPaxCount(work.State(), 999), 0);
}

TEST_F(HallLookups, ATableBookingWithoutPostingsHasNoEconomy)
{
    const TOrvantaDef& c = OrvantaDef();
    // The check follows a line to its folio and the folio to its transactions, so both tables must
    // exist even for the line without postings.
    db.CreateTable(c.FolioRestResTableChairsXTab());
    db.CreateTable(c.Transactions());
    AddLine({1, 1});
    AddLine({2, 1});
    db.Exec("UPDATE ReservationConferenceLine SET TableBooking = 1");
    for (auto [line, folio] : {std::pair{1, 11}, {2, 12}})
        db.Exec("INSERT INTO FolioRestResTableChairsXTab (RestaurantReservationNumber, FolioNumber, TableNumber,"
                " ChairNumber) VALUES (:l, :f, 1, 1)",
                P({{"l", line}, {"f", folio}}));
    db.Exec("INSERT INTO Transactions (AccountNumber, CurrencyNumber, DateStamp, Debit, FK_DepartmentNumber,"
            " FolioNumber, GlobalTransactionNumber, MovedDeleted, OriginalGlobalTransactionNumber, Payment, Pieces,"
            " PriceOverwrite, RealDateTimeforTransaction, ShowOnBillFlag, TextOverwrite, UserIDNumber, WareNumber)"
            " VALUES (1000, 1, :d, 1, 1, 12, 1, 0, 1, 0, 1, 100, :d, 1, 'Soup', 7, 2)",
            P({{"d", RoomTimeStamp(QDateTime(kDay1, QTime(19, 0)))}}));
    EXPECT_TRUE(THallLineFX::CheckNoEconomyOnTable(nullptr, 1));
    EXPECT_FALSE(THallLineFX::CheckNoEconomyOnTable(nullptr, 2));
    // A line that does not exist counts as having no economy, so true does not prove that the line
    // is there.
    EXPECT_TRUE(THallLineFX::CheckNoEconomyOnTable(nullptr, 3)) << "no such line";
}

TEST_F(HallLookups, APlenaryLineOnTheHallWithAnotherProductMakesTheProductInvalid)
{
    AddReservation(107, 7);
    // The one plenary line on hall 1 has product 5. The call asks whether another product may be
    // used in the same slot, and each case changes the question or the line's owner.
    AddLine({1, 1, 100, "20240110", "10:00", "20240110", "12:00"});
    Set(1, QStringLiteral("Plenum = 1, ProductNumber = 5"));
    struct Case {
        const char* Name;
        int Reference;
        int Product;
        // The day may be typed short: 10 is completed to 20240110 and then meets the plenary line,
        // so it gives the same refusal as the full date.
        QString ArrivalDate;
        // The slot has to match exactly. With 10:01 the plenary line is not met at all, and
        // product 6 is allowed although the hours overlap.
        QString ArrivalTime;
        bool Valid;
    };
    for (const Case& c : {
             Case{"the same product", 100, 5, "20240110", "10:00", true},
             Case{"another product", 100, 6, "20240110", "10:00", false},
             Case{"another product, a day typed short", 100, 6, "10", "10:00", false},
             Case{"another product a minute off", 100, 6, "20240110", "10:01", true},
             Case{"another product of a cancelled reservation", 107, 6, "20240110", "10:00", true},
         }) {
        // The case's reservation is written onto the line and not passed to the call. Under 107,
        // which is cancelled, the line no longer stands in the way.
        db.Exec("UPDATE ReservationConferenceLine SET ReferenceNumber = :r", P({{"r", c.Reference}}));
        EXPECT_EQ(THallLineFX::IsHallProductValid(1, c.Product, c.ArrivalDate, c.ArrivalTime, "20240110", "12:00"),
                  c.Valid)
            << c.Name;
    }
}

TEST_F(HallLookups, TheValuesOfOneLine)
{
    AddLine({1, 1, 100, "20240110", "10:00", "20240111", "12:00"});
    // The values differ where they can, so that a lookup reading the wrong column gives a wrong
    // number. The hall is of type 1 and the booked type is 16, which shows that the line's kind
    // follows the booked type.
    Set(1, QStringLiteral("GuestNo = 2, ProductNumber = 5, PackageNumber = 8, AllocationLocked = 1,"
                          " BookedConferenceRoomTypeNumber = 16, NumberOfRooms = 3, RebookedUnderLineNumber = 4,"
                          " Price = 12.5, TableStatus = 5, TableBooking = 1, ScreenLine = 7, SchemePattern = 7"));
    AddLine({2, 1, 100});
    Set(2, QStringLiteral("GuestNo = 2, ProductNumber = 6"));
    struct Case {
        const char* Name;
        // Lookups with one number and an int result are passed as they are; those that need a
        // state or return an enum are wrapped in a lambda.
        std::function<int(int)> Read;
        int Value;
    };
    for (const Case& c : {
             Case{"guest", THallLineFX::GetGuestNumber, 2},
             Case{"reservation", THallLineFX::GetReferenceNumber, 100},
             Case{"hall", THallLineFX::GetConferenceRoomNumber, 1},
             Case{"product", THallLineFX::GetProductNumber, 5},
             Case{"packet", [](int ALine) { return THallLineFX::GetPacketNumber(nullptr, ALine); }, 8},
             Case{"booked type", THallLineFX::GetHallLineBookedConferenceTypeNumber, 16},
             Case{"units", THallLineFX::GetHallLineNumberOfRooms, 3},
             Case{"rebooked under", THallLineFX::GetHallLineRebookedID, 4},
             Case{"status", [](int ALine) { return int(THallLineFX::GetTableStatus(ALine)); }, int(rsInhouse)},
             Case{"kind", [](int ALine) { return int(THallLineFX::GetHallLineResourceType(ALine)); },
                  int(htrtMainReservation)},
         }) {
        EXPECT_EQ(c.Read(1), c.Value) << c.Name;
        // 0 for a missing line can also be a real value, such as guest 0 or the confirmed status.
        // ExistsHallLineID is the call that tells the two apart.
        EXPECT_EQ(c.Read(99), 0) << c.Name << " of no line";
    }
    EXPECT_TRUE(THallLineFX::GetHallLineAllocationLocked(nullptr, 1));
    EXPECT_TRUE(THallLineFX::IsTableBooking(1));
    EXPECT_FALSE(THallLineFX::IsTableBooking(2));
    EXPECT_TRUE(THallLineFX::HasProduct(1));
    EXPECT_TRUE(THallLineFX::ExistsHallLineID(nullptr, 2));
    EXPECT_FALSE(THallLineFX::ExistsHallLineID(nullptr, 99));
    EXPECT_DOUBLE_EQ(THallLineFX::GetHallLineFirstDayPrice(nullptr, 1).ToDouble(), 12.5);
    EXPECT_EQ(THallLineFX::GetArrivalDatetime(1), QDateTime(kDay1, QTime(10, 0)));
    EXPECT_EQ(THallLineFX::GetDepartureDatetime(1), QDateTime(kDay2, QTime(12, 0)));
    EXPECT_FALSE(THallLineFX::GetArrivalDatetime(99).isValid());
    int reference = -1;
    int guest = -1;
    THallLineFX::GetHallLineRefAndGuestNo(1, reference, guest);
    EXPECT_EQ(std::pair(reference, guest), std::pair(100, 2));
    // Unlike the product of the day price, both outputs are overwritten with 0 when there is no
    // such line.
    THallLineFX::GetHallLineRefAndGuestNo(99, reference, guest);
    EXPECT_EQ(std::pair(reference, guest), std::pair(0, 0));
    EXPECT_EQ(THallLineFX::GetProductNumberList(nullptr, 100, 2), QStringLiteral("5,6"));
    EXPECT_EQ(THallLineFX::GetProductNumberList(nullptr, 100, 0), QString());
    EXPECT_EQ(THallLineFX::GetScreenLineCount(nullptr, 100, 2), 7);
    EXPECT_EQ(THallLineFX::GetScreenLineCount(nullptr, 100, 5), 0);
    EXPECT_EQ(THallLineFX::GetTreaterHallLineID(nullptr, 100, 1), 1);
    EXPECT_TRUE(THallLineFX::HasHallResourceType(100, htrtMainReservation));
    EXPECT_FALSE(THallLineFX::HasHallResourceType(100, htrtBowling));
    EXPECT_EQ(THallLineFX::GetProductNumberForResourceType(100, htrtMainReservation), 5);
    EXPECT_TRUE(THallLineFX::IsDayInException(100, kDay2)) << "an exception line over the day";
    EXPECT_FALSE(THallLineFX::IsDayInException(100, kDay2.addDays(1)));
}

} // namespace

} // namespace vendrix
