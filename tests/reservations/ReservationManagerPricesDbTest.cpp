// The reservation manager's changes on the loaded rows of reservation 500 and
// the prices they recalculate, against the fake rate: 100 a night and person for
// products 1 and 11, 50 for product 12 (line 2: type 12, two adults, 1 to 5 May
// from 14:00 to 11:00; guest 1 alone on line 4, guests 2 and 3 sharing line 3).

#include "ReservationManagerFixture.h"
#include "rooms/RoomFX.h"
#include "rooms/roomtypes/RoomTypeFX.h"
#include "schema/defs/ReservationAddressDef.h"

namespace vendrix {

// Adds nothing to the fixture; TEST_F takes the suite name from the class.
class ReservationManagerPrices : public TReservationManagerTest {};

TEST_F(ReservationManagerPrices, APersonsStayIsPricedByTheRules)
{
    const struct {
        const char* Name;
        const char* Setup;
        int Guest;
        bool OnePersonPaysForAll;
        // Value of hsDiscountAsNettoPrice, which together with the guest also picks the change
        // made below: only guest 1 with it set gets a second adult.
        bool Netto;
        double Price;
        double Total;
    } cases[] = {
        // 2 adults and a child, typed price 100, per-person product, 3 nights.
        {"an overwritten per-person product",
         "PriceOverwritten = 1, Price = 100, Adults = 2, Children1 = 1,"
         " ProductNumber = 12",
         1, false, false, 100, 900},
        {"one person pays for all", "PriceOverwritten = 1, Price = 100, Adults = 2, Children1 = 1, ProductNumber = 12",
         1, true, false, 100, 300},
        // Guest 2 shares line 3 and pays for nobody.
        {"a sharer paying for nobody", "PaysAdults = 0, PaysChildren1 = 0, PaysChildren2 = 0", 2, false, true, 0, 0},
        // Two adults at 100 for 5 nights is 1000; the room discount of 10 % takes 100.
        {"the net discount", "DepartureDate = '20240506', DiscountCustomerType = 1", 1, false, true, 180, 900},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        auto pricing = Pricing();
        // Product 12 counts persons: two adults and a child at 100 make 300 a night, 900 for three
        // nights. When one person pays for all, the 100 is taken once a night, which gives 300.
        pricing->NameLists[12] = nlsNameListPerPerson;
        THotelSetupTX::SetSettingBool(hsOnePersonPaysForAll, c.OnePersonPaysForAll, 0);
        THotelSetupTX::SetSettingBool(hsDiscountAsNettoPrice, c.Netto, 0);
        THotelSetupTX::CacheClear(true);
        // Each address offers the 10 % room discount, but just the last case sets
        // DiscountCustomerType and shows it: 200 a night less 20 is 180, and five nights make 900.
        db.Exec("UPDATE ReservationAddress SET DISCOUNTRATE = 0, RoomDiscountRate = 10");
        db.Exec(QStringLiteral("UPDATE Reservations SET %1 WHERE ReferenceNumber = 500 AND GuestNumber = %2")
                    .arg(QLatin1String(c.Setup))
                    .arg(c.Guest));
        TReservationMX& manager = Load();
        // The discount case adds an adult, the others move the departure to the 4th.
        if (c.Netto && c.Guest == 1)
            ASSERT_TRUE(manager.SetAdults(PersonRecNo(c.Guest), c.Guest, 2));
        else
            ASSERT_TRUE(
                manager.SetDepartureDate(PersonRecNo(c.Guest), c.Guest, QDateTime(QDate(2024, 5, 4), QTime(11, 0))));
        // Puts the dataset back on the guest, as the change may have moved it; the number itself
        // is not needed.
        PersonRecNo(c.Guest);
        EXPECT_EQ(PersonValue(QStringLiteral("Price")).value<TCurrency>(), Money(c.Price));
        EXPECT_EQ(PersonValue(QStringLiteral("TotalPrice")).value<TCurrency>(), Money(c.Total));
        unit->Rollback();
        // Adults goes back to 1 so that the last case makes a real change: with two adults left
        // from an earlier case, SetAdults(2) would find nothing to do.
        db.Exec("UPDATE Reservations SET PriceOverwritten = 0, Price = 100, Adults = 1, Children1 = 0,"
                " ProductNumber = 11, PaysAdults = NULL, DepartureDate = '20240505', DiscountCustomerType = NULL");
    }
}

TEST_F(ReservationManagerPrices, TheLineChangesAndWhatTheyStore)
{
    auto pricing = Pricing();
    // Product 12 refuses typed prices, so choosing it for a period must drop that period's
    // overwritten flag.
    pricing->NoTypedPrice = {12};
    // All four flags start set and the children start at 1, so that each clearing below can be
    // seen.
    db.Exec("UPDATE ReservationRoomline SET Children1 = 1, PriceOverwritten = 1, PriceOverwritten2 = 1,"
            " PriceOverwritten3 = 1, PriceOverwritten4 = 1, FirstPrice1 = 90, ProductNumber2 = NULL,"
            " ProductNumber3 = NULL, ProductNumber4 = NULL WHERE LINENUMBER = 2");
    TReservationMX& manager = Load();
    const int line2 = LineRecNo(2);

    // The same adults: nothing posted, nothing priced.
    pricing->Calls = 0;
    EXPECT_TRUE(manager.SetAdults(line2, 0, 2));
    EXPECT_FALSE(manager.Modified());
    EXPECT_EQ(pricing->Calls, 0);

    // A departure at 10:00 on an arrival at 14:00 leaves at 14:01.
    ASSERT_TRUE(manager.SetDepartureDate(line2, 0, QDateTime(QDate(2024, 5, 3), QTime(10, 0))));
    // The clock times are compared even though two days lie between: 10:00 is not after 14:00, so
    // the departure becomes one minute past the arrival time.
    EXPECT_EQ(LineValue(QStringLiteral("DepartureDate")).toString(), QStringLiteral("20240503"));
    EXPECT_EQ(LineValue(QStringLiteral("DepartureTime")).toString(), QStringLiteral("14:01"));

    // The adults of a line clear its children even when the adults stay.
    ASSERT_TRUE(manager.SetPaxOnAdults(line2, 0, 2));
    // SetAdults with the same count left the data unmodified above; this method must not stop
    // there, as it has the child to clear.
    EXPECT_EQ(LineValue(QStringLiteral("Children1")).toInt(), 0);
    EXPECT_EQ(LineValue(QStringLiteral("Adults")).toInt(), 2);

    // An unknown product raises before anything changes; 0 writes NULL.
    EXPECT_THROW(manager.SetProductNumber(line2, 0, 77, QString()), Exception);
    EXPECT_EQ(manager.GetProductNumber(line2, 0, QString()), 1);
    ASSERT_TRUE(manager.SetProductNumber(line2, 0, 0, QStringLiteral("ProductNumber")));
    EXPECT_TRUE(LineValue(QStringLiteral("ProductNumber")).isNull());
    // A product without typed prices clears only its own period's flag.
    ASSERT_TRUE(manager.SetProductNumber(line2, 0, 12, QStringLiteral("ProductNumber3")));
    // The suffix of the field name selects the period, so 12 lands in ProductNumber3 and
    // PriceOverwritten3 is cleared, while the flags of periods 1, 2 and 4 stay set.
    EXPECT_EQ(manager.GetProductNumber(line2, 0, QStringLiteral("ProductNumber3")), 12);
    EXPECT_EQ(LineValue(QStringLiteral("PriceOverwritten")).toBool(), true);
    EXPECT_EQ(LineValue(QStringLiteral("PriceOverwritten2")).toBool(), true);
    EXPECT_EQ(LineValue(QStringLiteral("PriceOverwritten3")).toBool(), false);
    EXPECT_EQ(LineValue(QStringLiteral("PriceOverwritten4")).toBool(), true);

    // Deallocating: a line without a room, one with a room, nothing loaded.
    EXPECT_EQ(manager.Deallocate(line2), deWasNotAllocated);
    EXPECT_EQ(manager.Deallocate(LineRecNo(1)), deNoErrors);
    EXPECT_TRUE(LineValue(QStringLiteral("RoomNumber")).isNull());
    EXPECT_EQ(TReservationMX().Deallocate(0), deUnknownError);

    int guest = 0;
    EXPECT_TRUE(manager.GetGuestNumberFromLineNumber(4, guest));
    EXPECT_EQ(guest, 1);
    EXPECT_FALSE(manager.GetGuestNumberFromLineNumber(99, guest));
    // A miss overwrites the output with -1, so the 1 from the call before cannot be mistaken for a
    // result.
    EXPECT_EQ(guest, -1);
    int segment = 0;
    int pointOfSale = 0;
    // Guest 9 has no row in the reservation.
    EXPECT_FALSE(manager.GetSegmentAndPointOfSale(500, 9, segment, pointOfSale));
    EXPECT_TRUE(manager.GetSegmentAndPointOfSale(500, 2, segment, pointOfSale));

    // ApplyData must come before Commit, which ends the unit; Stored then reads the tables and not
    // the loaded rows.
    manager.ApplyData(true);
    Commit();
    EXPECT_EQ(Stored(2, QStringLiteral("DepartureTime")).toString(), QStringLiteral("14:01"));
    EXPECT_TRUE(Stored(2, QStringLiteral("ProductNumber")).isNull());
    EXPECT_TRUE(Stored(1, QStringLiteral("RoomNumber")).isNull());
}

TEST_F(ReservationManagerPrices, ThePeriodsOfAProduct)
{
    // Arriving on the 1st at 15:00, period 2 from day 3, no period 3.
    db.Exec("UPDATE ReservationRoomline SET ArrivalTime = '15:00', Day2 = 3, Day3 = NULL WHERE LINENUMBER = 2");
    TReservationMX& manager = Load();
    const struct {
        const char* Field;
        QDateTime Arrival;
        QDateTime Departure;
    } cases[] = {
        {"ProductNumber", {QDate(2024, 5, 1), QTime(15, 0)}, {QDate(2024, 5, 3), QTime(15, 0)}},
        {"ProductNumber2", {QDate(2024, 5, 3), QTime(15, 0)}, {QDate(2024, 5, 5), QTime(11, 0)}},
        {"Price", {QDate(2024, 5, 1), QTime(15, 0)}, {QDate(2024, 5, 5), QTime(11, 0)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Field);
        QDateTime arrival;
        QDateTime departure;
        // Day numbers count the arrival as day 1: with Day2 = 3 the first period ends on 1 May
        // plus two days, at the arrival time 15:00, and the second starts at that same moment. The
        // last period and a field naming no period, such as Price, end at the real departure, 5
        // May 11:00.
        ASSERT_TRUE(manager.GetArrivalAndDeparture(LineRecNo(2), 0, arrival, departure, QLatin1String(c.Field)));
        EXPECT_EQ(arrival, c.Arrival);
        EXPECT_EQ(departure, c.Departure);
    }
    QDateTime arrival;
    QDateTime departure;
    EXPECT_FALSE(manager.GetArrivalAndDeparture(-1, arrival, departure, QString()));
}

TEST_F(ReservationManagerPrices, APreChargePricesTheBookedOrTheGivenType)
{
    auto pricing = Pricing();
    // With periods 2 to 4 empty the stay has one product, so one price call is expected for each
    // charge.
    db.Exec("UPDATE ReservationRoomline SET ProductNumber2 = NULL, ProductNumber3 = NULL, ProductNumber4 = NULL");
    TReservationMX& manager = Load();
    for (int type : {-1, 21}) {
        SCOPED_TRACE(type);
        // The rate lives through both rounds, so the list is emptied to hold one round's call. A
        // type of -1 stands for the booked type 12, while 21 is priced as given.
        pricing->PricedTypes.clear();
        TCurrency first;
        TCurrency total;
        // Two adults at 100 for the two nights up to the 3rd.
        ASSERT_TRUE(manager.PriceCalculatePreCharge(LineRecNo(2), 0, QDateTime(QDate(2024, 5, 3), QTime(11, 0)), type,
                                                    first, total));
        EXPECT_EQ(first, Money(200));
        EXPECT_EQ(total, Money(400));
        EXPECT_EQ(pricing->PricedTypes, QList<int>{type == -1 ? 12 : type});
    }
    EXPECT_FALSE(manager.Modified()) << "nothing is stored";
    TCurrency first;
    TCurrency total;
    EXPECT_FALSE(manager.PriceCalculatePreCharge(LineRecNo(3, 2), 0, QDateTime(QDate(2024, 5, 3), QTime(11, 0)), -1,
                                                 first, total))
        << "a name-list person's line is no head line";
    EXPECT_FALSE(manager.PriceCalculatePreCharge(0, -1, QDateTime(), -1, first, total));
}

TEST_F(ReservationManagerPrices, ABookedRoomTypeIsChangedOnlyWhenItDiffers)
{
    auto pricing = Pricing();
    db.Exec("UPDATE ReservationRoomline SET ProductNumber2 = NULL, ProductNumber3 = NULL, ProductNumber4 = NULL");
    TReservationMX& manager = Load();
    const int line2 = LineRecNo(2);
    // Type 0 and the type already booked are both refused with false and leave the rows
    // unmodified.
    EXPECT_FALSE(manager.SetBookedTypeNumber(line2, 0, true));
    EXPECT_FALSE(manager.SetBookedTypeNumber(line2, 12, true)) << "line 2 has type 12";
    EXPECT_FALSE(manager.Modified());
    // Forgets earlier calls, so the list below proves that this one change priced once, with the
    // new type 11 and not 12.
    pricing->PricedTypes.clear();
    ASSERT_TRUE(manager.SetBookedTypeNumber(line2, 11, true));
    EXPECT_EQ(manager.GetRoomTypeNumberFromRL(line2), 11);
    EXPECT_EQ(pricing->PricedTypes, QList<int>{11}) << "priced as the new type";
    EXPECT_EQ(LineValue(QStringLiteral("TotalPrice")).value<TCurrency>(), Money(800)) << "two adults, four nights";
    EXPECT_EQ(manager.GetPAXFromRL(line2), 2);
    EXPECT_EQ(manager.GetGuestNumber(PersonRecNo(3)), 3);
}

TEST_F(ReservationManagerPrices, PlusProductsSplitTheNameListPersonsAndLeaveTheOthers)
{
    // Product 11 splits into product 11 for two days and product 12 from day 3;
    // product 12 has no periods.
    class TSplitting : public TManagerRatePricing {
    public:
        bool RateCalculator(TDbState*, const TPlusProductParams& AParams, TPlusProductRec& ARec) override
        {
            // Cleared first, so a product that is not split hands back an empty record along with
            // false.
            ARec.Clear();
            if (AParams.ProductNumber != 11)
                return false;
            // Each entry starts with its first day and ends with its product: 11 from day 1 at 100
            // makes 200 for two nights, 12 from day 3 at 50 makes 100 for the other two. These
            // totals come back below as TotalPrice1 and TotalPrice2, and the 3 as Day2.
            ARec.PlusProductData[0] = {1, false, Money(100), Money(200), 11};
            ARec.PlusProductData[1] = {3, true, Money(50), Money(100), 12};
            return true;
        }
    };
    TRatePricing::Install(std::make_shared<TSplitting>());
    // Guest 3 books product 12, for which RateCalculator returns false, so this row shows that an
    // unsplit product is left alone.
    db.Exec("UPDATE Reservations SET ProductNumber = 12 WHERE ReferenceNumber = 500 AND GuestNumber = 3");
    TRoomTypeFX::ReloadShared();
    TRoomFX::ReloadShared();
    ASSERT_TRUE(TReservationMX().GenerateAutoPlusProductForReservation(500));
    const struct {
        int Guest;
        const char* Split;
    } cases[] = {{0, "11/0/0/0/0"}, {1, "11/3/1/200/100"}, {2, "11/3/1/200/100"}, {3, "12/0/0/0/0"}};
    for (const auto& c : cases) {
        // A NULL column reads as 0 here, so the zeros in the expected text cover both NULL and 0.
        const auto value = [&](const char* AColumn) { return StoredRow(c.Guest, QLatin1String(AColumn)).toInt(); };
        EXPECT_EQ(QStringLiteral("%1/%2/%3/%4/%5")
                      .arg(value("ProductNumber"))
                      .arg(value("Day2"))
                      .arg(value("AutoPlusProduct"))
                      .arg(value("TotalPrice1"))
                      .arg(value("TotalPrice2")),
                  QLatin1String(c.Split))
            << "guest " << c.Guest;
    }
    EXPECT_EQ(LockRows(), QStringList{}) << "its locks end with its unit";
}

} // namespace vendrix
