// The writing side of the price grid on a database: rescaling to a new currency
// rate (by country, by product, and the manager that stores the rate and logs it),
// one column over a period, and the rows of discounted products derived again
// from their main product; and the product log. Expected prices are recounted
// here from the prices the test wrote.

#include "ProductStoreFixture.h"
#include "data/XState.h"
#include "products/ProductLogFX.h"
#include "products/ProductPriceFX.h"
#include "schema/defs/CountriesDef.h"
#include "schema/defs/PersonelDef.h"
#include "schema/defs/ProductLogDef.h"
#include "schema/defs/ProductProductDiscountXTabDef.h"

#include <gtest/gtest.h>

namespace vendrix {

namespace {

// Three of the 108 money columns: a price, a child's add-on and the last
// departure add-on.
const char* const kColumns = "AdultPrice1, Children1StayAddon2, AdultDepartureAddon9";

// Priced writes a product's starting prices, InUnit runs and commits the update, and Grid, Rate
// and Log read back what it left. Each product has the same prices to begin with, so a difference
// between two of them comes from its currency, rate or flag.
class PriceUpdates : public TProductStoreTest {
protected:
    void SetUp() override
    {
        TProductStoreTest::SetUp();
        const TOrvantaDef& c = OrvantaDef();
        for (const TTableDef* def : std::initializer_list<const TTableDef*>{
                 &c.Countries(), &c.ProductLog(), &c.Personel(), &c.ProductProductDiscountXTab()})
            db.CreateTable(*def);
        // The currency code is needed for the text of the log, which names DKK for country 45.
        db.Exec("INSERT INTO Countries (CountryNumber, CountryGroupNumber, CurrencyCode) VALUES (45, 1, 'DKK'), (46, "
                "1, 'SEK')");
    }

    // The three values are bound in the order of kColumns, and Grid prints them in that order too.
    // The room type is fixed at 5.
    void Price(int AProduct, const QString& ADay, double APrice, double AAddon, double ALast)
    {
        db.Exec(QStringLiteral("INSERT INTO ProductPrice (ProductNumber, RoomtypeNumber, DateStamp, %1)"
                               " VALUES (:p, 5, :d, :a, :b, :c)")
                    .arg(QLatin1String(kColumns)),
                P({{"p", AProduct}, {"d", ADay}, {"a", APrice}, {"b", AAddon}, {"c", ALast}}));
    }

    // A product priced 100 / 55 / 21 on the 4th (before the from-date) and the
    // 10th; with an extension row in the currency at the rate and the flag (null:
    // empty) unless ACurrency is 0.
    void Priced(int AProduct, int ACurrency, int ARate, const QVariant& AFollows)
    {
        AddProduct({.Number = AProduct, .Name = QStringLiteral("P%1").arg(AProduct)});
        Price(AProduct, "20240104", 100, 55, 21);
        Price(AProduct, "20240110", 100, 55, 21);
        // Without a currency the rate and the flag are ignored, and the product has no rate of its
        // own.
        if (ACurrency > 0)
            db.Exec("INSERT INTO ProductExtended (FK_ProductNumber, ProductCurrencyCode, ProductCurrencyRate,"
                    " RecalcPricesOnCurrRateChg) VALUES (:p, :c, :r, :f)",
                    P({{"p", AProduct}, {"c", ACurrency}, {"r", ARate}, {"f", AFollows}}));
    }

    // "day=price/addon/last" of the product's rows, in day order.
    QStringList Grid(int AProduct)
    {
        QSqlQuery q = db.Exec(QStringLiteral("SELECT DateStamp, %1 FROM ProductPrice WHERE ProductNumber = :p"
                                             " ORDER BY DateStamp")
                                  .arg(QLatin1String(kColumns)),
                              P({{"p", AProduct}}));
        // The rows before the from-date are read along with the others, so each comparison also
        // shows that they were left alone.
        QStringList out;
        while (q.next())
            out << QStringLiteral("%1=%2/%3/%4")
                       .arg(q.value(0).toString())
                       .arg(q.value(1).toDouble())
                       .arg(q.value(2).toDouble())
                       .arg(q.value(3).toDouble());
        return out;
    }

    double Rate(int AProduct)
    {
        QSqlQuery q = db.Exec("SELECT ProductCurrencyRate FROM ProductExtended WHERE FK_ProductNumber = :p",
                              P({{"p", AProduct}}));
        // -1 stands for a product without an extension row, which no real rate can be mistaken
        // for.
        return q.next() ? q.value(0).toDouble() : -1;
    }

    QStringList Log()
    {
        // By ID, the entries come in the order they were written.
        QSqlQuery q = db.Exec("SELECT FK_ProductNumber, LogType, Description FROM ProductLog ORDER BY ID");
        QStringList out;
        while (q.next())
            out << QStringLiteral("%1:%2:%3")
                       .arg(q.value(0).toInt())
                       .arg(q.value(1).toInt())
                       .arg(q.value(2).toString());
        return out;
    }

    // The work gets the state of a unit that is committed only after it returns. An exception from
    // the work skips the commit.
    template <typename F>
    void InUnit(F AWork)
    {
        TXStateGuard work(QStringLiteral("PriceUpdates.Work"));
        AWork(work.State());
        work.Commit();
    }

    void RateChangesApplyToAll()
    {
        StoreGlobal(hsCurrencyRateChangesAppliesToProducts, QStringLiteral("1"));
        // The settings are read through a cache, so without clearing it the stored value might not
        // be seen.
        THotelSetupTX::CacheClear(true);
    }
};

TEST_F(PriceUpdates, ANewRateRescalesTheFollowingProductsFromTheFromDateAndOnlyTheyTakeAndLogIt)
{
    Priced(1, 45, 100, QVariant()); // follows (empty flag)
    Priced(2, 45, 100, 0);          // does not follow
    Priced(3, 0, 0, QVariant());    // no extension row
    Priced(4, 46, 100, 1);          // another currency
    const QStringList unchanged{"20240104=100/55/21", "20240110=100/55/21"};
    // The caller gives only the new rate; the old one, 100, is read from the product's extension
    // row.
    InUnit([](TDbState* s) { TProductPriceMX::UpdatePrices(s, QDate(2024, 1, 5), 45, TCurrency::FromInt(110)); });
    // 100 x 110 / 100, 55 x 110 / 100, 21 x 110 / 100 from the 5th on.
    EXPECT_EQ(Grid(1), (QStringList{"20240104=100/55/21", "20240110=110/60.5/23.1"}));
    EXPECT_EQ(Rate(1), 110);
    for (int product : {2, 3, 4})
        EXPECT_EQ(Grid(product), unchanged) << product;
    EXPECT_EQ(Rate(2), 100) << "a product left alone keeps the rate its prices were made with";
    // One entry in all: the products that were passed over leave no trace in the log. It names the
    // old rate and the new one.
    EXPECT_EQ(Log(), (QStringList{"1:2:Updated prices from DKK currencyrate: 100.0000 to currencyrate: 110.0000"}));

    // The stored rate is now 110, so the factor is 110 / 110 = 1. Had the first run not stored it,
    // the price would grow to 121 here.
    InUnit([](TDbState* s) { TProductPriceMX::UpdatePrices(s, QDate(2024, 1, 5), 45, TCurrency::FromInt(110)); });
    EXPECT_EQ(Grid(1), (QStringList{"20240104=100/55/21", "20240110=110/60.5/23.1"})) << "the same rate again";
}

TEST_F(PriceUpdates, ByCountryAndByProductFollowTheSettingAndTheProductsOwnRate)
{
    // Product 1 has the rate 200, unlike the others, to show which old rate the update divides by.
    Priced(1, 45, 200, 1);
    Priced(2, 45, 100, 0);
    Priced(3, 0, 0, QVariant());
    // Rows is the number of price rows the update reports. Tenth is the expected row of the 10th;
    // the one of the 4th lies before the from-date and is the same in each case.
    struct Case {
        const char* Name;
        bool AllProducts;
        std::function<int(TDbState*)> Update;
        int Rows;
        int Product;
        QString Tenth;
    };
    // The old rate handed in is 1, but the product's own rate goes before it: 100 x 300 / 200 =
    // 150, not 30000. With the setting on, product 2 joins in at its rate of 100 and becomes 300,
    // so two rows change. Product 3 has no rate, so its prices count as made at 100: 100 x 150 /
    // 100 = 150.
    const Case cases[] = {
        {"by country at the stored rate 200", false,
         [](TDbState* s) {
             return TProductPriceFX::UpdatePrices(s, QDate(2024, 1, 5), 45, TCurrency::FromInt(1),
                                                  TCurrency::FromInt(300));
         },
         1, 1, "20240110=150/82.5/31.5"},
        {"by country, a product that does not follow", false,
         [](TDbState* s) {
             return TProductPriceFX::UpdatePrices(s, QDate(2024, 1, 5), 45, TCurrency::FromInt(1),
                                                  TCurrency::FromInt(300));
         },
         1, 2, "20240110=100/55/21"},
        {"by country with the setting on", true,
         [](TDbState* s) {
             return TProductPriceFX::UpdatePrices(s, QDate(2024, 1, 5), 45, TCurrency::FromInt(1),
                                                  TCurrency::FromInt(300));
         },
         2, 2, "20240110=300/165/63"},
        {"by product without a row, setting off", false,
         [](TDbState* s) { return TProductPriceFX::UpdatePrices(s, QDate(2024, 1, 5), 3, TCurrency::FromInt(150)); }, 0,
         3, "20240110=100/55/21"},
        {"by product without a row, setting on: over 100", true,
         [](TDbState* s) { return TProductPriceFX::UpdatePrices(s, QDate(2024, 1, 5), 3, TCurrency::FromInt(150)); }, 1,
         3, "20240110=150/82.5/31.5"},
    };
    for (const Case& c : cases) {
        db.Exec("UPDATE ProductPrice SET AdultPrice1 = 100, Children1StayAddon2 = 55, AdultDepartureAddon9 = 21");
        // The setting of the case before has to leave both the table and the cache, or a case with
        // the setting off would still run with it on.
        db.Exec("DELETE FROM HotelSetup");
        THotelSetupTX::CacheClear(true);
        if (c.AllProducts)
            RateChangesApplyToAll();
        // -1 is no possible count, so a call that never ran cannot pass for the expected 0.
        int rows = -1;
        InUnit([&](TDbState* s) { rows = c.Update(s); });
        EXPECT_EQ(rows, c.Rows) << c.Name;
        EXPECT_EQ(Grid(c.Product), (QStringList{"20240104=100/55/21", c.Tenth})) << c.Name;
    }
}

TEST_F(PriceUpdates, OneColumnTakesTheBoundAmountAndOnlyAMoneyColumn)
{
    Priced(1, 0, 0, QVariant());
    // Two more days put rows both inside the period and right after it.
    Price(1, "20240111", 100, 55, 21);
    Price(1, "20240112", 100, 55, 21);
    InUnit([](TDbState* s) {
        // 123.4567 is rounded to the two decimals asked for, 123.46. The 10th and the 11th are
        // both included, the 12th is not, and the other two columns keep their amounts.
        EXPECT_TRUE(TProductPriceFX::UpdatePrices(s, QDate(2024, 1, 10), QDate(2024, 1, 11), 1, 5,
                                                  TCurrency::FromDouble(123.4567), QStringLiteral("AdultPrice1"), 2));
    });
    EXPECT_EQ(Grid(1), (QStringList{"20240104=100/55/21", "20240110=123.46/55/21", "20240111=123.46/55/21",
                                    "20240112=100/55/21"}));
    InUnit([](TDbState* s) {
        // With 0 decimals 7.5 is rounded up to 8.
        TProductPriceFX::UpdatePrices(s, QDate(2024, 1, 12), QDate(2024, 1, 12), 1, 5, TCurrency::FromDouble(7.5),
                                      QStringLiteral("Children1StayAddon2"), 0);
        // The product's rows are of room type 5, so an update for type 6 must leave the row of the
        // 4th as it is, although the day fits.
        TProductPriceFX::UpdatePrices(s, QDate(2024, 1, 4), QDate(2024, 1, 4), 1, 6, TCurrency::FromInt(1),
                                      QStringLiteral("AdultPrice1"), 0);
    });
    EXPECT_EQ(Grid(1).last(), QStringLiteral("20240112=100/8/21")) << "0 decimals; another room type untouched";
    EXPECT_EQ(Grid(1).first(), QStringLiteral("20240104=100/55/21"));
    // Refused are key columns of the row, a piece of SQL that begins with a valid name, and a name
    // in another case with a person beyond 9. The period takes in all four rows, so a name let
    // through would have something to change.
    for (const char* name : {"ProductNumber", "RoomtypeNumber", "AdultPrice1 = 0, AdultPrice2", "adultprice10", ""}) {
        TXStateGuard work(QStringLiteral("PriceUpdates.Column"));
        EXPECT_ANY_THROW(TProductPriceFX::UpdatePrices(work.State(), QDate(2024, 1, 1), QDate(2024, 12, 31), 1, 5,
                                                       TCurrency::FromInt(0), QString::fromLatin1(name), 2))
            << name;
    }
    EXPECT_EQ(Grid(1).size(), 4);
    EXPECT_EQ(Grid(1).at(1), QStringLiteral("20240110=123.46/55/21")) << "a refused name changes nothing";
}

TEST_F(PriceUpdates, ADiscountedProductFollowsItsMainProductFromTheSystemDate)
{
    // Main product 1; product 5 at 12.5 % off for adults, product 6 at 30 off for
    // adults and first-category children. The system date is 5 January.
    Priced(1, 0, 0, QVariant());
    AddProduct({.Number = 5, .Name = "Ten off"});
    AddProduct({.Number = 6, .Name = "Thirty off"});
    // The row of the 4th lies before the system date and must keep its 777. The 20th has no row in
    // the main product, so that row of product 5 disappears when its days are derived again.
    Price(5, "20240104", 777, 777, 777);
    Price(5, "20240110", 999, 999, 999);
    Price(5, "20240120", 999, 999, 999);
    // PaxType 0 stands for adults and 1 for the first category of children; DiscountType 0 is a
    // percentage and 1 an amount. Product 5 has no line for children, so its child add-on stays at
    // the main product's 55.
    db.Exec(
        "INSERT INTO ProductProductDiscountXTab (FK_ProductNumber, FK_ProductNumberDiscounted, PaxType, DiscountType,"
        " Discountvalue) VALUES (1, 5, 0, 0, 12.5), (1, 6, 0, 1, 30), (1, 6, 1, 1, 30)");
    struct Step {
        const char* Name;
        double MainPrice;
        QStringList Five;
        QStringList Six;
    };
    // Adults 100 - 12.5 % and 100 - 30, 21 - 30 is no price below 0; the child's
    // add-on 55 only for product 6: 55 - 30.
    const Step steps[] = {
        {"derived", 100, {"20240104=777/777/777", "20240110=87.5/55/18.375"}, {"20240110=70/25/0"}},
        {"the main product changed", 200, {"20240104=777/777/777", "20240110=175/55/18.375"}, {"20240110=170/25/0"}},
    };
    for (const Step& step : steps) {
        // Sets the price on both days of the main product, which is why its row of the 4th reads
        // 200 at the end.
        db.Exec("UPDATE ProductPrice SET AdultPrice1 = :p WHERE ProductNumber = 1", P({{"p", step.MainPrice}}));
        InUnit([](TDbState* s) { EXPECT_TRUE(TProductPriceFX::UpdateDiscountProducts(s, 1)); });
        EXPECT_EQ(Grid(5), step.Five) << step.Name;
        EXPECT_EQ(Grid(6), step.Six) << step.Name;
    }
    EXPECT_EQ(Grid(1).first(), QStringLiteral("20240104=200/55/21")) << "the main product's own rows stay";
}

TEST_F(PriceUpdates, ProductLogListsAKindsEntriesOfKnownUsersNewestFirst)
{
    // Only user 7 exists, so the entry of user 8 has no user to be shown with and must be left out
    // of the list.
    db.Exec("INSERT INTO Personel (UserIDNumber, UserIDCode, FirstName, LastName, PasswordHash, UserGroup,"
            " UserTypeNumber, ActivePerson, MarkAsDeleted) VALUES (7, 'ANNA', 'Anna', 'Berg', 'x', 4, 1, 1, 0)");
    // The entries follow each other within one unit of work, so their time stamps may be equal.
    // The list must still put the second before the first, which a sort by the stamp alone would
    // not ensure.
    InUnit([](TDbState* s) {
        TProductLogFX::Add(s, 1, 7, pltExchangeRate, QStringLiteral("first"));
        TProductLogFX::Add(s, 1, 8, pltExchangeRate, QStringLiteral("by a removed user"));
        TProductLogFX::Add(s, 1, 7, pltExchangeRate, QStringLiteral("second, same second"));
        TProductLogFX::Add(s, 1, 7, pltChanged, QStringLiteral("another kind"));
        TProductLogFX::Add(s, 2, 7, pltExchangeRate, QStringLiteral("another product"));
    });
    TProductLogFX log;
    log.SelectForProductView(1, pltExchangeRate);
    log.Open();
    QStringList listed;
    for (; !log.Eof(); log.Next())
        listed << log.FieldByName(QStringLiteral("Description")).toString() + QLatin1Char('/')
                      + log.FieldByName(QStringLiteral("UserIDCode")).toString();
    EXPECT_EQ(listed, (QStringList{"second, same second/ANNA", "first/ANNA"}));
    // The stamp's date follows the system date of the hotel, 5 January 2024, and not the clock of
    // the computer.
    QSqlQuery stamp = db.Exec("SELECT DateStamp FROM ProductLog ORDER BY ID");
    ASSERT_TRUE(stamp.next());
    EXPECT_EQ(stamp.value(0).toDateTime().date(), QDate(2024, 1, 5)) << "the system date";
}

} // namespace

} // namespace vendrix
