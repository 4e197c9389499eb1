// The bulk operations on products and their price grid on a database: the three
// copies of a day's prices, the shortening of a product, the rate levels, the
// removal of old products, translations, currency counts and the numbers of a
// list of names. Expected rows are recounted here from what the test wrote.

#include "ProductStoreFixture.h"
#include "data/XState.h"
#include "products/ProductFX.h"
#include "schema/defs/ProductPricePacketDef.h"
#include "schema/defs/ProductProductChangeXtabDef.h"
#include "schema/defs/ProductProductDiscountXTabDef.h"
#include "schema/defs/ProductSegmentsXTabDef.h"
#include "schema/defs/ProductTemplateXtabDef.h"
#include "schema/defs/ReservationConferenceLineDef.h"
#include "schema/defs/ReservationRoomLineXTabDef.h"
#include "schema/defs/ReservationRoomlineDef.h"
#include "schema/defs/TranslationDef.h"

#include <gtest/gtest.h>

namespace vendrix {

namespace {

// Adds the further tables these tests need and helpers that write prices and bookings and read
// them back as short texts, so that a whole price grid can be compared in one check.
class ProductMaintenance : public TProductStoreTest {
protected:
    void SetUp() override
    {
        // The base has to run first, as the tables below are created on the db it provides.
        TProductStoreTest::SetUp();
        const TOrvantaDef& c = OrvantaDef();
        for (const TTableDef* def : std::initializer_list<const TTableDef*>{
                 &c.ReservationRoomline(), &c.ReservationRoomLineXTab(), &c.ProductPricePacket(),
                 &c.ProductProductDiscountXTab(), &c.Translation(), &c.ReservationConferenceLine(),
                 &c.ProductSegmentsXTab(), &c.ProductTemplateXtab(), &c.ProductProductChangeXtab()})
            db.CreateTable(*def);
    }

    // The second adult price is one more than the first, so a copy that drops or mixes up a price
    // column shows in the grid: 100 is written as 100/101.
    void Price(int AProduct, int ARoomType, const QString& ADay, int AAdult1)
    {
        db.Exec("INSERT INTO ProductPrice (ProductNumber, RoomtypeNumber, DateStamp, AdultPrice1, AdultPrice2)"
                " VALUES (:p, :t, :d, :a, :b)",
                P({{"p", AProduct}, {"t", ARoomType}, {"d", ADay}, {"a", AAdult1}, {"b", AAdult1 + 1}}));
    }

    // A booking of the guest with one room line departing ADeparture, the product in
    // slot ASlot (1 to 4).
    void Booking(int AReference, int AStatus, int AProduct, int ASlot, const QString& ADeparture)
    {
        db.Exec("INSERT INTO Reservations (ReferenceNumber, GuestNumber, Status) VALUES (:r, 0, :s)",
                P({{"r", AReference}, {"s", AStatus}}));
        // The first slot's column has no number, the others do: slot 4 is ProductNumber4. A column
        // name cannot be bound as a parameter, so it is put into the SQL text.
        const QString slot = ASlot == 1 ? QStringLiteral("ProductNumber")
                                        : QStringLiteral("ProductNumber%1").arg(ASlot);
        db.Exec(QStringLiteral("INSERT INTO ReservationRoomline (LINENUMBER, ArrivalDate, DepartureDate, NumberOfRooms,"
                               " %1) VALUES (:l, '20240110', :d, 1, :p)")
                    .arg(slot),
                P({{"l", AReference * 10}, {"d", ADeparture}, {"p", AProduct}}));
        db.Exec("INSERT INTO ReservationRoomLineXTab (LINENUMBER, ReferenceNumber, GuestNumber) VALUES (:l, :r, 0)",
                P({{"l", AReference * 10}, {"r", AReference}}));
    }

    // "day:room type=adult price" of the product's rows, in day order.
    QStringList Grid(int AProduct)
    {
        // Ordering by day and then room type fixes the order of the texts, and expected grids must
        // list their rows the same way.
        QSqlQuery q = db.Exec("SELECT DateStamp, RoomtypeNumber, AdultPrice1, AdultPrice2 FROM ProductPrice"
                              " WHERE ProductNumber = :p ORDER BY DateStamp, RoomtypeNumber",
                              P({{"p", AProduct}}));
        QStringList out;
        while (q.next())
            out << QStringLiteral("%1:%2=%3/%4")
                       .arg(q.value(0).toString())
                       .arg(q.value(1).toInt())
                       .arg(q.value(2).toDouble())
                       .arg(q.value(3).toDouble());
        return out;
    }

    QString EndDate(int AProduct)
    {
        QSqlQuery q = db.Exec("SELECT ProductEndDate FROM Products WHERE ProductNumber = :p", P({{"p", AProduct}}));
        // A product without an end date gives "null" and a product that does not exist gives an
        // empty text, so the two cannot be confused in a comparison.
        return q.next() ? (q.value(0).isNull() ? QStringLiteral("null") : q.value(0).toString()) : QString();
    }
};

TEST_F(ProductMaintenance, ACopyWritesTheSourceDaysRowsOverEachDestinationDay)
{
    AddProduct({.Number = 1, .Name = "Room"});
    struct Case {
        const char* Name;
        std::function<void(TDbState*)> Copy;
        QStringList Grid;
    };
    const Case cases[] = {
        {"a day over a period, the day's own rows replaced",
         [](TDbState* s) {
             // The period includes the source day itself, whose rows must come through unchanged.
             // The 11th loses its own 111/112 and gets both room types of the 10th.
             TProductFX::CopyMonthToPeriod(s, 1, QDate(2024, 1, 10), QDate(2024, 1, 10), QDate(2024, 1, 12));
         },
         {"20240108:5=8/9", "20240109:5=9/10", "20240110:5=100/101", "20240110:6=200/201", "20240111:5=100/101",
          "20240111:6=200/201", "20240112:5=100/101", "20240112:6=200/201"}},
        {"a day over the Mondays and Fridays (bits 0 and 4)",
         [](TDbState* s) {
             // The mask is 17. From 15 to 26 January 2024 the Mondays are the 15th and 22nd and
             // the Fridays the 19th and 26th, so both ends of the period count.
             TProductFX::CopyWeekdaytoWeekdays(s, 1, QDate(2024, 1, 11), 1 | 16, QDate(2024, 1, 15),
                                               QDate(2024, 1, 26));
         },
         {"20240108:5=8/9", "20240109:5=9/10", "20240110:5=100/101", "20240110:6=200/201", "20240111:5=111/112",
          "20240115:5=111/112", "20240119:5=111/112", "20240122:5=111/112", "20240126:5=111/112"}},
        {"no weekday copies nothing",
         [](TDbState* s) {
             TProductFX::CopyWeekdaytoWeekdays(s, 1, QDate(2024, 1, 11), 0, QDate(2024, 1, 15), QDate(2024, 1, 26));
         },
         {"20240108:5=8/9", "20240109:5=9/10", "20240110:5=100/101", "20240110:6=200/201", "20240111:5=111/112"}},
        {"a week: each day takes its weekday's rows; days without source rows stay",
         [](TDbState* s) {
             // The source week runs from Monday the 8th and has rows up to Thursday the 11th.
             // Wednesday the 17th takes both rows of the 10th, the 19th to 21st get none, and the
             // second week stops at the 24th, so Thursday the 25th stays empty.
             TProductFX::CopyWeekToPeriod(s, 1, QDate(2024, 1, 8), QDate(2024, 1, 15), QDate(2024, 1, 24));
         },
         {"20240108:5=8/9", "20240109:5=9/10", "20240110:5=100/101", "20240110:6=200/201", "20240111:5=111/112",
          "20240115:5=8/9", "20240116:5=9/10", "20240117:5=100/101", "20240117:6=200/201", "20240118:5=111/112",
          "20240122:5=8/9", "20240123:5=9/10", "20240124:5=100/101", "20240124:6=200/201"}},
    };
    for (const Case& c : cases) {
        // Each case starts from the same five rows, since the copies overwrite and add days that
        // would otherwise reach the next case.
        db.Exec("DELETE FROM ProductPrice");
        Price(1, 5, "20240108", 8);
        Price(1, 5, "20240109", 9);
        Price(1, 5, "20240110", 100);
        Price(1, 6, "20240110", 200);
        Price(1, 5, "20240111", 111);
        TXStateGuard work(QStringLiteral("ProductMaintenance.Copy"));
        c.Copy(work.State());
        work.Commit();
        EXPECT_EQ(Grid(1), c.Grid) << c.Name;
    }
}

TEST_F(ProductMaintenance, AProductEndsOnlyAfterTheBookingsThatUseItAndAfterTheSystemDate)
{
    // The system date is 5 January 2024. Product 1 is booked (confirmed) to the
    // 20th in slot 1, product 2 to the 20th in slot 4; product 1 also by a
    // cancelled booking to the 24th.
    AddProduct({.Number = 1, .Name = "Room"});
    AddProduct({.Number = 2, .Name = "Suite"});
    AddProduct({.Number = 3, .Name = "Unbooked"});
    // The arguments are reference, status, product and slot, all plain integers that are easily
    // swapped. The last call is booking 3 with status 2 for product 2 in slot 4.
    Booking(1, 1, 1, 1, "20240120");
    Booking(2, 7, 1, 1, "20240124");
    Booking(3, 2, 2, 4, "20240120");
    struct Case {
        const char* Name;
        int Product;
        QDate End;
        bool Shortened;
        int PricesLeft;
        QString EndDate;
        int PacketsLeft;
    };
    // Prices cover the 15th to the 25th, 11 days. Ending on the 21st leaves the six days from the
    // 15th to the 20th, so the new end date itself loses its price. When no price day is left, the
    // end date becomes null instead of the date asked for.
    const Case cases[] = {
        {"before the system date", 1, QDate(2024, 1, 4), false, 11, "20241231", 2},
        {"on the booking's departure", 1, QDate(2024, 1, 20), false, 11, "20241231", 2},
        {"the day after it; the cancelled booking does not block", 1, QDate(2024, 1, 21), true, 6, "20240121", 1},
        {"fourth slot on the departure", 2, QDate(2024, 1, 20), false, 11, "20241231", 2},
        {"fourth slot the day after", 2, QDate(2024, 1, 21), true, 6, "20240121", 1},
        {"no product", 0, QDate(2024, 1, 21), false, 11, "20241231", 2},
        {"every price day removed", 3, QDate(2024, 1, 6), true, 0, "null", 0},
    };
    for (const Case& c : cases) {
        db.Exec("DELETE FROM ProductPrice");
        db.Exec("DELETE FROM ProductPricePacket");
        // Has no condition on purpose of the reset: all three products get their end date back,
        // whichever one the case before shortened.
        db.Exec("UPDATE Products SET ProductEndDate = '20241231'");
        for (int product : {1, 2, 3})
            for (int day = 15; day <= 25; ++day)
                Price(product, 5, QStringLiteral("202401%1").arg(day), 100);
        // Packet 1 ends on the 19th and packet 2 on the 22nd. An end on the 21st falls between
        // them and costs one packet, and an end on the 6th costs both. The empty QTime stands for
        // midnight.
        for (int product : {1, 2, 3})
            db.Exec("INSERT INTO ProductPricePacket (FK_PacketNumber, FK_ProductNumber, PacketType, StartDate, EndDate)"
                    " VALUES (1, :p, 0, :s, :e), (2, :p, 0, :s, :f)",
                    P({{"p", product},
                       {"s", QDateTime(QDate(2024, 1, 10), QTime())},
                       {"e", QDateTime(QDate(2024, 1, 19), QTime())},
                       {"f", QDateTime(QDate(2024, 1, 22), QTime())}}));
        TXStateGuard work(QStringLiteral("ProductMaintenance.End"));
        // A refusal is told by the return value, not by an exception. The commit follows either
        // way, so a refused case also proves that nothing was changed before the refusal.
        EXPECT_EQ(TProductFX::ChangeEndDate(work.State(), c.Product, c.End), c.Shortened) << c.Name;
        work.Commit();
        // Product 0 has no rows to count, so that case looks at product 1, which must be
        // untouched.
        const int product = c.Product > 0 ? c.Product : 1;
        EXPECT_EQ(Grid(product).size(), c.PricesLeft) << c.Name;
        EXPECT_EQ(EndDate(product), c.EndDate) << c.Name;
        EXPECT_EQ(
            Scalar(QStringLiteral("SELECT COUNT(*) FROM ProductPricePacket WHERE FK_ProductNumber = %1").arg(product)),
            c.PacketsLeft)
            << c.Name;
    }
}

TEST_F(ProductMaintenance, OldDeletedProductsGoWithTheirRowsInBatches)
{
    // Removed: deleted, no price day from the system date (5 January) on and no
    // booking line. Kept: 2 has a price on the 5th, 3 is on a room line's third
    // slot, 4 on a reservation, 5 on a hall line, 6 is not deleted.
    const int old = 60; // more than one batch
    for (int n = 100; n < 100 + old; ++n)
        AddProduct({.Number = n, .Name = QStringLiteral("Old %1").arg(n), .Deleted = true});
    // These are marked deleted like the old ones, so what keeps them is their use alone.
    for (int n = 2; n <= 5; ++n)
        AddProduct({.Number = n, .Name = QStringLiteral("Kept %1").arg(n), .Deleted = true});
    AddProduct({.Number = 6, .Name = "Active"});
    // One day before the system date, so it does not hold product 100 back, and the price row has
    // to go with the product. The price on the 5th, the system date itself, does keep product 2.
    Price(100, 5, "20240104", 10);
    Price(2, 5, "20240105", 10);
    Price(6, 5, "20240101", 10);
    // The departure on the 3rd is already past, yet the line still keeps product 3: a booking
    // counts whatever its date.
    Booking(1, 1, 3, 3, "20240103");
    db.Exec("INSERT INTO Reservations (ReferenceNumber, GuestNumber, Status, ProductNumber) VALUES (9, 0, 8, 4)");
    db.Exec("INSERT INTO ReservationConferenceLine (ReservationConfLineNumber, ProductNumber) VALUES (1, 5)");
    // One packet belongs to a removed product and one to a kept product, as do the two hotel links
    // below, so a removal that takes too much shows as well as one that takes too little.
    db.Exec("INSERT INTO ProductPricePacket (FK_PacketNumber, FK_ProductNumber, PacketType, StartDate, EndDate)"
            " VALUES (1, 101, 0, :d, :d), (1, 2, 0, :d, :d)",
            P({{"d", QDateTime(QDate(2023, 1, 1), QTime())}}));
    db.Exec("INSERT INTO ProductHotelXTAB (HotelCustomerNumber, ProductNumber) VALUES (10, 102), (10, 6)");
    db.Exec("INSERT INTO ProductExtended (FK_ProductNumber) VALUES (103)");
    // Product 104 stands once on each side of a discount. Both rows must go, even the one that
    // belongs to the kept product 6.
    db.Exec("INSERT INTO ProductProductDiscountXTab (FK_ProductNumber, FK_ProductNumberDiscounted, PaxType)"
            " VALUES (6, 104, 0), (104, 6, 0)");
    // The additions come to the ten rows written above outside Products: three prices, two
    // packets, two hotel links, one extended row and two discounts. With 65 products that makes
    // 75.
    const int rowsBefore = Scalar(QStringLiteral("SELECT COUNT(*) FROM Products")) + 3 + 3 + 1 + 3;

    const TDeleteInfo info = TProductFX::DeleteOldProducts(nullptr, ppVendrix);
    EXPECT_EQ(info.Deleted, old);
    EXPECT_EQ(Ints(QStringLiteral("SELECT ProductNumber FROM Products ORDER BY ProductNumber")),
              (QList<int>{2, 3, 4, 5, 6}));
    const int rowsAfter = Scalar(QStringLiteral("SELECT COUNT(*) FROM Products"))
                          + Scalar(QStringLiteral("SELECT COUNT(*) FROM ProductPrice"))
                          + Scalar(QStringLiteral("SELECT COUNT(*) FROM ProductPricePacket"))
                          + Scalar(QStringLiteral("SELECT COUNT(*) FROM ProductExtended"))
                          + Scalar(QStringLiteral("SELECT COUNT(*) FROM ProductHotelXTAB"))
                          + Scalar(QStringLiteral("SELECT COUNT(*) FROM ProductProductDiscountXTab"));
    // The terms follow the order of the counts above: five products, the prices of 2 and 6, the
    // packet of 2, no extended row, the hotel link of 6 and no discount.
    EXPECT_EQ(rowsAfter, 5 + 2 + 1 + 0 + 1 + 0);
    // The total counts rows of all these tables, not just products: 75 less 9 is 66, of which 60
    // are products.
    EXPECT_EQ(info.TotalRowsAffected, rowsBefore - rowsAfter);
    EXPECT_EQ(TProductFX::DeleteOldProducts(nullptr, ppVendrix).Deleted, 0) << "nothing left to remove";
}

TEST_F(ProductMaintenance, RateLevelsTranslationsCurrenciesAndNumbersOfNames)
{
    AddProduct({.Number = 1, .Name = "Room"});
    AddProduct({.Number = 2, .Name = "Suite"});
    AddProduct({.Number = 3, .Name = "Discounted", .Deleted = true});
    db.Exec("UPDATE Products SET FKRateLevelId = 7, CurrencyNumber = 45 WHERE ProductNumber = 1");
    db.Exec("UPDATE Products SET CurrencyNumber = 45 WHERE ProductNumber = 3");
    db.Exec("INSERT INTO ProductProductDiscountXTab (FK_ProductNumber, FK_ProductNumberDiscounted, PaxType)"
            " VALUES (2, 3, 0)");
    {
        TXStateGuard work(QStringLiteral("ProductMaintenance.RateLevel"));
        // The master comes first and the product that takes over its level second, so 7 goes from
        // product 1 to product 2.
        TProductFX::UpdateRateLevel(work.State(), 1, 2);
        work.Commit();
    }
    EXPECT_EQ(Ints(QStringLiteral("SELECT FKRateLevelId FROM Products WHERE ProductNumber = 2")), QList<int>{7});
    {
        TXStateGuard work(QStringLiteral("ProductMaintenance.RateLevel"));
        // Product 2 is named but product 3 is written, because the discount row above makes 3 its
        // discounted product.
        TProductFX::UpdateRateLevelOnDiscounted(work.State(), 2, 9);
        TProductFX::UpdateRateLevel(work.State(), 99, 1);
        work.Commit();
    }
    EXPECT_EQ(Ints(QStringLiteral("SELECT FKRateLevelId FROM Products WHERE ProductNumber = 3")), QList<int>{9});
    // Null is tested in the SQL, where it cannot be mistaken for a level 0.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM Products WHERE ProductNumber = 1 AND FKRateLevelId IS NULL")),
              1)
        << "a master that does not exist gives none";

    db.Exec("UPDATE Products SET Description = 'Double room' WHERE ProductNumber = 1");
    // The first row has a name but no description, so country 45 gets the translated name with the
    // product's own description. The second row is of type 1 and is not used for a product, so
    // country 46 gets both texts from the product.
    db.Exec("INSERT INTO Translation (ObjectNumber, Type, CountryNumber, Name, Description1)"
            " VALUES (1, 2, 45, 'Vaerelse', NULL), (1, 1, 46, 'Rum', 'Dubbelrum')");
    struct TranslationCase {
        int Product;
        int Country;
        bool Found;
        QString Name;
        QString Description;
    };
    for (const TranslationCase& c :
         {TranslationCase{1, 45, true, "Vaerelse", "Double room"}, TranslationCase{1, 46, true, "Room", "Double room"},
          TranslationCase{9, 45, false, "kept", "kept"}}) {
        QString name = QStringLiteral("kept");
        QString description = QStringLiteral("kept");
        // True means that the product was found, not that a translation was: country 46 has none
        // that applies and still gives true. For the unknown product 9 both texts must keep what
        // the caller put in.
        EXPECT_EQ(TProductFX::GetTranslations(c.Product, c.Country, name, description), c.Found) << c.Country;
        EXPECT_EQ(name, c.Name);
        EXPECT_EQ(description, c.Description);
    }

    EXPECT_EQ(TProductFX::CountWithCurrency(45), 2) << "deleted ones too";
    EXPECT_EQ(TProductFX::CountWithCurrency(46), 0);

    struct NamesCase {
        QString Names;
        QString Numbers;
    };
    // Each name gives one number in the same place: the product's number, -1 for NUL, -2 for a
    // name no product has and -3 for empty. The last case shows that surrounding spaces are
    // dropped and that the two special words may be in either case.
    for (const NamesCase& c : {NamesCase{"Room,NUL,Nowhere,empty", "1,-1,-2,-3"}, NamesCase{"", ""},
                               NamesCase{" Suite ,nul,EMPTY", "2,-1,-3"}})
        EXPECT_EQ(TProductFX::GetProductNumbers(c.Names), c.Numbers) << c.Names.toStdString();
}

} // namespace

} // namespace vendrix
