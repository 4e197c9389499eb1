// The posting of a priced product (procedure PostProduct): the charge is the
// price times the pieces less the discount (a typed price is the charge itself),
// the pieces carry the sign, the packages' items are parts of the charge, every
// line carries the product and one product-ware link, each posting balances in
// the folio, and a refusal writes nothing. The bookkeeping ware of
// GetVatValueAndAccountnumbers for a product, a room type and a segment, also
// through the transaction store. A stay's
// price and VAT per account group against a recount, and when a hall guest still
// needs the day product's departure charge.

#include "ChargeProductFixture.h"

#include "data/XState.h"
#include "folio/store/TransactionFX.h"
#include "products/PostProductFX.h"
#include "reservations/ReservationFX.h"
#include "wares/WareTL.h"

#include <gtest/gtest.h>

namespace vendrix {

namespace {

// Cases start from the arguments Args builds, change the fields they are about and post through
// Post. The checks then read the stored lines and the folio's balance, so nothing here depends on
// a value returned by the procedure beyond its success.
class PostProduct : public TChargeProductTest {
protected:
    // A charge that posts as it stands: folio 1, product 1, product ware 11. The two adults matter
    // as soon as a package is added, because its items are counted per adult and per piece; the
    // plain charge does not multiply by them.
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
        // The price date has no time of day here. AHallGuestNeedsTheDepartureChargeUntilItIsPosted
        // replaces it with another day at nine o'clock and turns AChargeOnSystemDate off along
        // with it.
        a.AProductPriceDate = Day().startOfDay();
        a.AChargeOnSystemDate = true;
        a.ABillText = QStringLiteral("Meeting day");
        return a;
    }

    // ASSERT_TRUE leaves only this helper, not the calling test. When PostProduct answers false,
    // Commit is not reached and the caller runs on, so its own checks on the lines and the balance
    // fail as well.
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
    // 3 x 99.99 is 299.97, and 90 percent of that is 269.973, so the third decimal has to survive.
    // A typed charge skips both steps: 333.33 for two pieces at 25 percent stays 333.33. Its sign
    // still comes from the pieces, so 80 typed with -2 pieces gives -80.
    const TCase cases[] = {
        {"one piece", 1, "250", 0, false, "250"},
        {"three pieces, 10 %", 3, "99.99", 10, false, "269.973"},
        {"a correction of one", -1, "250", 0, false, "-250"},
        {"a typed charge of two pieces", 2, "333.33", 25, true, "333.33"},
        {"a typed correction", -2, "80", 0, true, "-80"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Folio 1 is used by each case, so the lines of the case before must go first; otherwise
        // the balance would add up and the query below would find more than one shown line.
        db.Exec("DELETE FROM Transactions");
        TTransactionFX::TPostProductArgs a = Args(c.Pieces, c.Price, c.Discount);
        a.APriceOverwritten = c.Overwritten;
        Post(a);
        EXPECT_EQ(Balance(1), Money(c.Balance));
        EXPECT_EQ(Unbalanced(1), TCurrency());
        // The flag narrows the result to the lines shown on the bill. Without a package there must
        // be exactly one, which the first next() and the last one prove together.
        QSqlQuery shown = db.Exec("SELECT Pieces, ProductNumber, WareNumber, TextOverwrite, ProductWareLinkNumber,"
                                  " OriginalDate FROM Transactions WHERE ShowOnBillFlag = 1");
        ASSERT_TRUE(shown.next());
        EXPECT_EQ(shown.value(0).toInt(), c.Pieces);
        EXPECT_EQ(shown.value(1).toInt(), 1);
        EXPECT_EQ(shown.value(2).toInt(), 11);
        EXPECT_EQ(shown.value(3).toString(), QStringLiteral("Meeting day"));
        // The number is given by the posting, so the check is only that the line has a link at
        // all.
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
    // The second package field is used here, while the city tax and refusal cases use
    // APackageNumber, so both ways to add a package are covered.
    a.APackageNumber2 = 70;
    a.AExtraPackageExists = true;
    Post(a);
    EXPECT_EQ(Balance(1), Money("300"));
    EXPECT_EQ(Unbalanced(1), TCurrency());
    QSqlQuery lines = db.Exec("SELECT WareNumber, Pieces, PriceOverwrite, PackageNumber, TextOverwrite,"
                              " ProductWareLinkNumber FROM Transactions WHERE ShowOnBillFlag = 1"
                              " ORDER BY TransactionNumber");
    // The list keeps the order of the transaction numbers, so the product's own line must be
    // written before its items. The set folds equal links together, so its size tells how many
    // different links the lines carry.
    QStringList seen;
    QSet<int> links;
    while (lines.next()) {
        // PriceOverwrite holds the amount of the whole line, not of one piece: the item lines read
        // 4 pieces and 40, at 10.00 each.
        seen << QStringLiteral("%1 %2 %3 %4 %5")
                    .arg(lines.value(0).toInt())
                    .arg(lines.value(1).toInt())
                    .arg(TCurrency::VarToCurrencyDef(lines.value(2), {}).ToDouble())
                    .arg(lines.value(3).toInt())
                    .arg(lines.value(4).toString());
        links << lines.value(5).toInt();
    }
    // The product's line is what the items leave over: 2 x 150 = 300, less 40 for the coffee and
    // 40 for the beer, is 220. The three lines add up to 300 again, so the packages do not raise
    // the charge.
    EXPECT_EQ(seen, (QStringList{QStringLiteral("11 2 220 0 Meeting day"), QStringLiteral("1 4 40 70 Coffee"),
                                 QStringLiteral("1 4 40 70 Beer")}));
    // One link for the product line and both items is what lets the parts of a charge be found
    // together later, as CityTaxGetAmount does from a link number.
    EXPECT_EQ(links.size(), 1);
}

TEST_F(PostProduct, TheCityTaxOfAChargeIsFoundByItsLink)
{
    // The ware's Type marks it as city tax. The number comes from the enumeration, so the row
    // follows the code if the value changes.
    db.Exec(QStringLiteral("INSERT INTO Ware (WareNumber, WareGroupNumber, Payment, ResultAccountNumber, WareName,"
                           " SortNumber, Arrangement, Type) VALUES (14, 1, 0, 2000, 'City tax', 14, 0, %1)")
                .arg(int(wtCityTax)));
    db.Exec("INSERT INTO PacketItem_New (PacketItemNumber, PacketNumber, WareNumber, PriceOverwrite, SortNumber)"
            " VALUES (3, 71, 14, 2.5, 1)");
    TTransactionFX::TPostProductArgs a = Args(1, "100");
    a.APackageNumber = 71;
    Post(a);
    // The test posts once, so the highest link is the one of this charge, and the number after it
    // belongs to no line.
    const int link = Scalar(QStringLiteral("SELECT MAX(ProductWareLinkNumber) FROM Transactions"));
    // Starting at -1 keeps a ware that was not written apart from the answer 0 for none found.
    int ware = -1;
    TCurrency amount;
    TTransactionFX::CityTaxGetAmount(link, ware, amount);
    // Two adults at 2.50.
    EXPECT_EQ(ware, 14);
    EXPECT_EQ(amount, Money("5"));
    // The tax of 5 is contained in the 100, not added to it.
    EXPECT_EQ(Balance(1), Money("100"));
    // The variables still hold 14 and 5 from the first call, so the zeros below show that a link
    // without city tax overwrites both of them.
    TTransactionFX::CityTaxGetAmount(link + 1, ware, amount);
    EXPECT_EQ(ware, 0);
    EXPECT_EQ(amount, TCurrency());
}

TEST_F(PostProduct, ARefusedChargeWritesNothing)
{
    // Change spoils one thing in arguments that would otherwise post, so a refusal can be laid to
    // that thing alone.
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
             // Package 70 has two items at 10.00. For two adults and one piece they come to 2 x 2
             // x 10 = 40, more than the 15 charged, and would leave the product a negative rest.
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
        // A refusal arrives as an exception, not as a false answer, so the caller still holds the
        // open unit of work and has to roll it back itself.
        EXPECT_ANY_THROW(TTransactionFX::PostProduct(work.State(), a));
        work.Rollback();
        // The condition holds for any row, so the count is not narrowed to the folio that was
        // asked for.
        EXPECT_EQ(Count(QStringLiteral("1 = 1")), 0);
    }
}

TEST_F(PostProduct, TheBookkeepingNumberNamesTheWare)
{
    // Product 2 has two wares and the first case expects ware 1 of them. Product 1 gets no row
    // here, which makes it the product without wares.
    db.Exec("INSERT INTO ProductWareXtab (ProductNumber, WareNumber) VALUES (2, 1)");
    db.Exec("INSERT INTO ProductWareXtab (ProductNumber, WareNumber) VALUES (2, 13)");
    struct TCase {
        const char* Name;
        bool DayProduct;
        int Number;
        int Type;
        int Ware;
    };
    // Type decides what Number refers to: with 3 it is a product, with 2 a room type, and with 0
    // or 1 the segment and the point of sale. The same number 5 gives ware 11 or 13 depending on
    // the type and the day product flag. A type outside these gives 0 instead of an error.
    const TCase cases[] = {
        {"the product's first ware", false, 2, 3, 1},   {"a product without wares", false, 1, 3, 0},
        {"the room type's own ware", false, 4, 2, 13},  {"a segment of a day product", true, 5, 0, 11},
        {"a point of sale of a stay", false, 5, 1, 13}, {"an unknown kind", false, 5, 9, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // The answer for no ware is 0, so -1 shows whether the call wrote anything.
        int ware = -1;
        TCurrency vat;
        TPostProductFX::GetVatValueAndAccountnumbers(c.DayProduct, c.Number, c.Type, ware, vat);
        EXPECT_EQ(ware, c.Ware);
        // The transaction store's call of the same procedure answers the same.
        int storeWare = -1;
        // The store hands the VAT out as a float and the other class as a currency amount, so the
        // float is converted before the two are compared. The VAT has no expected figure of its
        // own; only the agreement of the two calls is checked.
        float storeVat = -1;
        EXPECT_TRUE(TTransactionFX::GetVatValueAndAccountnumbers(c.DayProduct, c.Number, c.Type, storeWare, storeVat));
        EXPECT_EQ(storeWare, ware);
        EXPECT_EQ(TCurrency::FromDouble(storeVat), vat);
    }
}

// One row of GetPriceByAccountGroup4Reservation.
struct TGroupRow {
    // The group's GroupNumber, by which the rows are sorted; 0 when the price belongs to no group.
    int OrderNumber;
    QString Name;
    TCurrency Price;
    TCurrency Tax;
    // Lets whole vectors of rows be compared at once, member by member, including the exact
    // amounts.
    bool operator==(const TGroupRow&) const = default;
};

// GoogleTest prints rows that differ through this operator. It finds it by the type's namespace,
// so it has to stay in the same one as TGroupRow.
std::ostream& operator<<(std::ostream& AOut, const TGroupRow& ARow)
{
    return AOut << ARow.OrderNumber << " " << ARow.Name.toStdString() << " " << ARow.Price.ToString().toStdString()
                << " " << ARow.Tax.ToString().toStdString();
}

TEST_F(PostProduct, TheStaysPriceIsSplitByAccountGroupWithItsVat)
{
    THotelSetupTX::SetSetting(hsVATValue1, QStringLiteral("25"), 0);
    // Account 2000 (VAT slot 1) is lodging, the new VAT-free 2100 meetings.
    db.Exec("INSERT INTO AccountGroups (AccountGroupNumber, GroupName, GroupNumber) VALUES (10, 'Lodging', 2)");
    // The two orders are crossed on purpose: group 10 has GroupNumber 2 and group 11 has 1, so
    // Meetings comes before Lodging only if the rows are sorted by GroupNumber.
    db.Exec("INSERT INTO AccountGroups (AccountGroupNumber, GroupName, GroupNumber) VALUES (11, 'Meetings', 1)");
    db.Exec("UPDATE Accounts SET AccountGroupNumber = 10 WHERE AccountNumber = 2000");
    db.Exec("INSERT INTO Accounts (AccountNumber, AccountType, VatAccountNumber, VATValueNumber, AccountText,"
            " AccountGroupNumber) VALUES (2100, 3, 0, 0, 'Halls', 11)");
    db.Exec("INSERT INTO Ware (WareNumber, WareGroupNumber, Payment, ResultAccountNumber, WareName, SortNumber,"
            " Arrangement) VALUES (14, 8, 0, 2100, 'Hall hire', 14, 0)");
    // A price finds its group from product to ware to result account to account group. Product 2
    // gets there by ware 13 and product 1 by ware 14. Product 3 has no ware, so its 50 ends in a
    // row without a name and without VAT.
    db.Exec("INSERT INTO ProductWareXtab (ProductNumber, WareNumber) VALUES (2, 13)");
    db.Exec("INSERT INTO ProductWareXtab (ProductNumber, WareNumber) VALUES (1, 14)");
    // Guest 1 of booking 7: the room product for 300 and product 3 (no ware) for
    // 50 in its periods, a hall line of the meeting for 200; the head has one
    // booking line of the room product for 100.
    db.Exec("INSERT INTO ReservationMain (REFERENCENUMBER, ReservationType, FkCustomerHotel, HOTELNUMBER)"
            " VALUES (7, 1, 1, 1)");
    // TotalPrice is the sum of the two periods. The expected rows take 300 and 50 apart, since
    // each period has its own product.
    db.Exec("INSERT INTO Reservations (ReferenceNumber, GuestNumber, ProductNumber, ProductNumber2, TotalPrice1,"
            " TotalPrice2, TotalPrice, DiscountCustomerType) VALUES (7, 1, 2, 3, 300, 50, 350, 1)");
    db.Exec("INSERT INTO Reservations (ReferenceNumber, GuestNumber, ProductNumber, TotalPrice)"
            " VALUES (7, 0, 2, 100)");
    db.Exec("INSERT INTO ReservationConferenceLine (ReservationConfLineNumber, ReferenceNumber, GuestNo,"
            " ProductNumber, TotalPrice) VALUES (1, 7, 1, 1, 200)");
    db.Exec("INSERT INTO ReservationRoomline (LINENUMBER, ArrivalDate, DepartureDate, NumberOfRooms, ProductNumber,"
            " TotalPrice1, TotalPrice) VALUES (1, '20260517', '20260518', 1, 2, 100, 100)");
    // The room line hangs on guest 0, the head, so its 100 must not show among the rows of guest
    // 1.
    db.Exec("INSERT INTO ReservationRoomLineXTab (LINENUMBER, ReferenceNumber, GuestNumber) VALUES (1, 7, 0)");
    // The guest's room discount: 10 percent.
    db.Exec("INSERT INTO ReservationAddress (AddressNumber, LASTNAME, ADDRESSTYPE, RoomDiscountRate)"
            " VALUES (50, 'Guest', 1, 10)");
    db.Exec("INSERT INTO ReservationAddressXTab (ADDRESSNUMBER, AddressTypeNumber, REFERENCENUMBER, GUESTNUMBER)"
            " VALUES (50, 1, 7, 1)");

    // A gross amount at 25 % holds a fifth of itself as VAT: 300 -> 60.
    struct TCase {
        const char* Name;
        int Guest;
        bool Discount;
        std::vector<TGroupRow> Rows;
    };
    // The discount lowers each row, the hall line too: 50, 200 and 300 become 45, 180 and 270, and
    // the VAT is taken from the lowered price, 270 / 5 = 54. For the head, 100 holds 20.
    const TCase cases[] = {
        {"the guest's periods and hall line",
         1,
         false,
         {{0, QString(), Money("50"), {}},
          {1, QStringLiteral("Meetings"), Money("200"), {}},
          {2, QStringLiteral("Lodging"), Money("300"), Money("60")}}},
        {"less the room discount",
         1,
         true,
         {{0, QString(), Money("45"), {}},
          {1, QStringLiteral("Meetings"), Money("180"), {}},
          {2, QStringLiteral("Lodging"), Money("270"), Money("54")}}},
        {"the head's booking lines", 0, false, {{2, QStringLiteral("Lodging"), Money("100"), Money("20")}}},
        {"an unknown booking", 9, false, {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TExtStoredProc proc(QStringLiteral("GetPriceByAccountGroup4Reservation"));
        // Guest 9 is only a mark for the unknown booking: it is asked for as booking 9, guest 1.
        proc.ParamByName(QStringLiteral("ReferenceNumber")).Value = c.Guest == 9 ? 9 : 7;
        proc.ParamByName(QStringLiteral("GuestNumber")).Value = c.Guest == 9 ? 1 : c.Guest;
        proc.ParamByName(QStringLiteral("DiscountInc")).Value = c.Discount;
        proc.ExecProc();
        std::vector<TGroupRow> rows;
        TCurrency exVat;
        // A missing row set counts as no rows, which is what the unknown booking expects either
        // way.
        if (const std::shared_ptr<TRowSet>& r = proc.ResultRows())
            for (r->First(); !r->Eof(); r->Next()) {
                rows.push_back({r->FieldByName(QStringLiteral("OrderNumber")).toInt(),
                                r->FieldByName(QStringLiteral("Name")).toString(),
                                TCurrency::VarToCurrencyDef(r->FieldByName(QStringLiteral("Price")), {}),
                                TCurrency::VarToCurrencyDef(r->FieldByName(QStringLiteral("Tax")), {})});
            }
        EXPECT_EQ(rows, c.Rows);
        // The reservation's total without VAT is the recount's.
        TCurrency expected;
        // For guest 1 this gives 50 + 200 + (300 - 60) = 490, with the discount 45 + 180 + (270 -
        // 54) = 441, for the head 80 and for the unknown booking 0.
        for (const TGroupRow& row : c.Rows)
            expected += row.Price - row.Tax;
        EXPECT_EQ(
            TReservationFX::GetReservationTotalPriceExVAT(c.Guest == 9 ? 9 : 7, c.Guest == 9 ? 1 : c.Guest, c.Discount),
            expected);
    }
}

TEST_F(PostProduct, AHallGuestNeedsTheDepartureChargeUntilItIsPosted)
{
    // Guest 1 of booking 8 leaves today with the meeting product, whose price
    // row of the day has a departure add-on of 7; folio 4 is the guest's.
    db.Exec("INSERT INTO Reservations (ReferenceNumber, GuestNumber, ProductNumber, ArrivalDate, DepartureDate)"
            " VALUES (8, 1, 1, '20260516', '20260517')");
    db.Exec("INSERT INTO Folios (FolioNumber, HotelCustomerNumber, OpenFolio, ReferenceNumber, GuestNumber)"
            " VALUES (4, 1, 1, 8, 1)");
    // Posts to the guest's folio on a day of the caller's choice. The time of nine o'clock means a
    // charge has to be recognised by its day, not by an equal timestamp.
    auto chargeOn = [&](const QDate& ADay) {
        TTransactionFX::TPostProductArgs a = Args(1, "100");
        a.AFolioNumber = 4;
        a.AChargeOnSystemDate = false;
        a.AProductPriceDate = ADay.startOfDay().addSecs(9 * 3600);
        Post(a);
    };
    struct TCase {
        const char* Name;
        std::function<void()> Change;
        bool Needed;
    };
    // The cases are steps of one story: each changes the data the one before left behind, so they
    // cannot be reordered or run alone.
    const TCase cases[] = {
        {"leaving today with a departure price", [] {}, true},
        {"a guest without a product",
         [&] {
             db.Exec("UPDATE Reservations SET ProductNumber = 0 WHERE"
                     " ReferenceNumber = 8");
         },
         false},
        {"the product back, charged yesterday",
         [&] {
             db.Exec("UPDATE Reservations SET ProductNumber = 1 WHERE ReferenceNumber = 8");
             // A charge from the day before does not settle today's departure, so the answer stays
             // true.
             chargeOn(Day().addDays(-1));
         },
         true},
        {"charged today", [&] { chargeOn(Day()); }, false},
        {"leaving tomorrow",
         [&] {
             // Today's charge has to go, or it would explain the false answer by itself instead of
             // the new departure date.
             db.Exec("DELETE FROM Transactions");
             db.Exec("UPDATE Reservations SET DepartureDate = '20260518' WHERE ReferenceNumber = 8");
         },
         false},
        {"today again, without a departure price of the day",
         [&] {
             db.Exec("UPDATE Reservations SET DepartureDate = '20260517' WHERE ReferenceNumber = 8");
             // With no charge posted and the guest leaving today, only the missing add-on can make
             // the answer false.
             db.Exec("UPDATE ProductPrice SET AdultDepartureAddon = 0 WHERE ProductNumber = 1"
                     " AND DateStamp = '20260517'");
         },
         false},
        {"a child's departure price",
         [&] {
             // The adult add-on is still 0 here, so a child's add-on of 4 is enough by itself.
             db.Exec("UPDATE ProductPrice SET Children1DepartureAddon = 4 WHERE ProductNumber = 1"
                     " AND DateStamp = '20260517'");
         },
         true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        c.Change();
        EXPECT_EQ(TPostProductFX::NeedDayProductDepartureCharge(8, 1), c.Needed);
    }
    // Booking 8 has no guest 2, and a guest that is not found needs nothing.
    EXPECT_FALSE(TPostProductFX::NeedDayProductDepartureCharge(8, 2));
}

} // namespace

} // namespace vendrix
