// The posting of a priced product (procedure PostProduct): the charge is the
// price times the pieces less the discount (a typed price is the charge itself),
// the pieces carry the sign, the packages' items are parts of the charge, every
// line carries the product and one product-ware link, each posting balances in
// the folio, and a refusal writes nothing. The bookkeeping ware of
// GetVatValueAndAccountnumbers for a product, a room type and a segment.

#include "ChargeProductFixture.h"

#include "data/XState.h"
#include "folio/store/TransactionFX.h"
#include "products/PostProductFX.h"
#include "wares/WareTL.h"

#include <gtest/gtest.h>

namespace vendrix {

namespace {

class PostProduct : public TChargeProductTest {
protected:
    TTransactionFX::TPostProductArgs Args(int APieces, const char* APrice, float ADiscount = 0)
    {
        TTransactionFX::TPostProductArgs a;
        a.AFolioNumber = 1;
        a.AProductNumber = 1;
        a.AProductWareNumber = 11;
        a.ADayProduct = true;
        a.APieces = APieces;
        a.APrice = Money(APrice);
        a.ADiscountRate = ADiscount;
        a.AAdult = 2;
        a.AUserIdNumber = 301;
        a.AHotelCustomerNumber = 1;
        a.AProductPriceDate = Day().startOfDay();
        a.AChargeOnSystemDate = true;
        a.ABillText = QStringLiteral("Meeting day");
        return a;
    }

    void Post(const TTransactionFX::TPostProductArgs& AArgs)
    {
        TXStateGuard work(QStringLiteral("PostProductTest.Post"));
        ASSERT_TRUE(TTransactionFX::PostProduct(work.State(), AArgs));
        work.Commit();
    }
};

TEST_F(PostProduct, TheChargeIsThePriceTimesThePiecesLessTheDiscount)
{
    struct TCase {
        const char* Name;
        int Pieces;
        const char* Price;
        float Discount;
        bool Overwritten;
        const char* Balance; // recounted: price x pieces x (100 - discount) / 100
    };
    const TCase cases[] = {
        {"one piece", 1, "250", 0, false, "250"},
        {"three pieces, 10 %", 3, "99.99", 10, false, "269.973"},
        {"a correction of one", -1, "250", 0, false, "-250"},
        {"a typed charge of two pieces", 2, "333.33", 25, true, "333.33"},
        {"a typed correction", -2, "80", 0, true, "-80"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        db.Exec("DELETE FROM Transactions");
        TTransactionFX::TPostProductArgs a = Args(c.Pieces, c.Price, c.Discount);
        a.APriceOverwritten = c.Overwritten;
        Post(a);
        EXPECT_EQ(Balance(1), Money(c.Balance));
        EXPECT_EQ(Unbalanced(1), TCurrency());
        QSqlQuery shown = db.Exec("SELECT Pieces, ProductNumber, WareNumber, TextOverwrite, ProductWareLinkNumber,"
                                  " OriginalDate FROM Transactions WHERE ShowOnBillFlag = 1");
        ASSERT_TRUE(shown.next());
        EXPECT_EQ(shown.value(0).toInt(), c.Pieces);
        EXPECT_EQ(shown.value(1).toInt(), 1);
        EXPECT_EQ(shown.value(2).toInt(), 11);
        EXPECT_EQ(shown.value(3).toString(), QStringLiteral("Meeting day"));
        EXPECT_GT(shown.value(4).toInt(), 0);
        EXPECT_EQ(shown.value(5).toDateTime().date(), Day());
        EXPECT_FALSE(shown.next());
    }
}

TEST_F(PostProduct, ThePackagesItemsArePartsOfTheChargeUnderOneLink)
{
    // Two adults, two pieces: each item 2 x 2 at 10.00, 80 in all; the product
    // takes the rest of 300.
    TTransactionFX::TPostProductArgs a = Args(2, "150");
    a.APackageNumber2 = 70;
    a.AExtraPackageExists = true;
    Post(a);
    EXPECT_EQ(Balance(1), Money("300"));
    EXPECT_EQ(Unbalanced(1), TCurrency());
    QSqlQuery lines = db.Exec("SELECT WareNumber, Pieces, PriceOverwrite, PackageNumber, TextOverwrite,"
                              " ProductWareLinkNumber FROM Transactions WHERE ShowOnBillFlag = 1"
                              " ORDER BY TransactionNumber");
    QStringList seen;
    QSet<int> links;
    while (lines.next()) {
        seen << QStringLiteral("%1 %2 %3 %4 %5")
                    .arg(lines.value(0).toInt())
                    .arg(lines.value(1).toInt())
                    .arg(TCurrency::VarToCurrencyDef(lines.value(2), {}).ToDouble())
                    .arg(lines.value(3).toInt())
                    .arg(lines.value(4).toString());
        links << lines.value(5).toInt();
    }
    EXPECT_EQ(seen, (QStringList{QStringLiteral("11 2 220 0 Meeting day"), QStringLiteral("1 4 40 70 Coffee"),
                                 QStringLiteral("1 4 40 70 Beer")}));
    EXPECT_EQ(links.size(), 1);
}

TEST_F(PostProduct, TheCityTaxOfAChargeIsFoundByItsLink)
{
    db.Exec(QStringLiteral("INSERT INTO Ware (WareNumber, WareGroupNumber, Payment, ResultAccountNumber, WareName,"
                           " SortNumber, Arrangement, Type) VALUES (14, 1, 0, 2000, 'City tax', 14, 0, %1)")
                .arg(int(wtCityTax)));
    db.Exec("INSERT INTO PacketItem_New (PacketItemNumber, PacketNumber, WareNumber, PriceOverwrite, SortNumber)"
            " VALUES (3, 71, 14, 2.5, 1)");
    TTransactionFX::TPostProductArgs a = Args(1, "100");
    a.APackageNumber = 71;
    Post(a);
    const int link = Scalar(QStringLiteral("SELECT MAX(ProductWareLinkNumber) FROM Transactions"));
    int ware = -1;
    TCurrency amount;
    TTransactionFX::CityTaxGetAmount(link, ware, amount);
    // Two adults at 2.50.
    EXPECT_EQ(ware, 14);
    EXPECT_EQ(amount, Money("5"));
    EXPECT_EQ(Balance(1), Money("100"));
    TTransactionFX::CityTaxGetAmount(link + 1, ware, amount);
    EXPECT_EQ(ware, 0);
    EXPECT_EQ(amount, TCurrency());
}

TEST_F(PostProduct, ARefusedChargeWritesNothing)
{
    struct TCase {
        const char* Name;
        std::function<void(TTransactionFX::TPostProductArgs&)> Change;
    };
    const TCase cases[] = {
        {"no pieces", [](TTransactionFX::TPostProductArgs& a) { a.APieces = 0; }},
        {"a negative price", [](TTransactionFX::TPostProductArgs& a) { a.APrice = Money("-5"); }},
        {"a payment ware", [](TTransactionFX::TPostProductArgs& a) { a.AProductWareNumber = 2; }},
        {"packages worth more than the charge",
         [](TTransactionFX::TPostProductArgs& a) {
             a.APrice = Money("15");
             a.APackageNumber = 70;
         }},
        {"no folio", [](TTransactionFX::TPostProductArgs& a) { a.AFolioNumber = 99; }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TTransactionFX::TPostProductArgs a = Args(1, "100");
        c.Change(a);
        TXStateGuard work(QStringLiteral("PostProductTest.Refused"));
        EXPECT_ANY_THROW(TTransactionFX::PostProduct(work.State(), a));
        work.Rollback();
        EXPECT_EQ(Count(QStringLiteral("1 = 1")), 0);
    }
}

TEST_F(PostProduct, TheBookkeepingNumberNamesTheWare)
{
    db.Exec("INSERT INTO ProductWareXtab (ProductNumber, WareNumber) VALUES (2, 1)");
    db.Exec("INSERT INTO ProductWareXtab (ProductNumber, WareNumber) VALUES (2, 13)");
    struct TCase {
        const char* Name;
        bool DayProduct;
        int Number;
        int Type;
        int Ware;
    };
    const TCase cases[] = {
        {"the product's first ware", false, 2, 3, 1},   {"a product without wares", false, 1, 3, 0},
        {"the room type's own ware", false, 4, 2, 13},  {"a segment of a day product", true, 5, 0, 11},
        {"a point of sale of a stay", false, 5, 1, 13}, {"an unknown kind", false, 5, 9, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        int ware = -1;
        TCurrency vat;
        TPostProductFX::GetVatValueAndAccountnumbers(c.DayProduct, c.Number, c.Type, ware, vat);
        EXPECT_EQ(ware, c.Ware);
    }
}

} // namespace

} // namespace vendrix
