// A customer's EAN numbers, terms per hotel, categories and the category
// discounts of wares, on a database made by the schema code.

#include "customers/categories/CategoryFX.h"
#include "customers/profile/CustomerFieldsPerHotelFX.h"
#include "customers/ean/EANFX.h"
#include "data/PoolFixture.h"
#include "schema/DatabaseSchema.h"
#include "settings/HotelSetupTX.h"
#include "wares/WareCategoryDiscountXTabFX.h"

namespace vendrix {

namespace {

// Runs the FX classes for EAN numbers, hotel terms, categories and ware discounts against a real
// schema, with a company 100, its contact person 101 and an unlinked contact person 102. The
// helpers insert rows by plain SQL and read them back as compact strings, so one comparison covers
// order, content and missing rows. Settings are cached outside the database, which is why the
// cache is cleared around each test and after a setting changes. CategoryDiscounts extends the
// fixture with discounts and folio lines.
class CustomerTerms : public TPoolTest {
protected:
    void SetUp() override
    {
        // The base comes first because the schema update and the inserts need its database. The
        // settings cache is cleared after the update, before a test reads any setting.
        TPoolTest::SetUp();
        TDatabaseSchema::Update();
        THotelSetupTX::CacheClear(true);
        // Only type 1 has its own EANText. Types 0 and 2 keep NULL there, so their names must come
        // from EANText_Default.
        for (int type = 0; type < 3; ++type)
            db.Exec(QStringLiteral("INSERT INTO CustomerEANSDef (EANType, EANText_Default, EANText, EANDescription)"
                                   " VALUES (%1, 'Type %1', %2, 'Default description %1')")
                        .arg(type)
                        .arg(type == 1 ? QStringLiteral("'Own name'") : QStringLiteral("NULL")));
        AddCustomer(100, ctCompany);
        AddCustomer(101, ctContactPerson);
        AddCustomer(102, ctContactPerson); // linked to nobody
        db.Exec("INSERT INTO CustomerLinks (CustomerNumber, CustomerLinkNumber, LinkTypeNumber) VALUES (100, 101, 1)");
    }
    void TearDown() override
    {
        // Settings cached from this test's database must not reach the next test.
        THotelSetupTX::CacheClear(true);
        TPoolTest::TearDown();
    }
    void AddCustomer(int ANumber, TChosenType AKind)
    {
        // QString::arg replaces both places marked %1, so customer 100 gets the last name 'Name
        // 100'.
        db.Exec(QStringLiteral("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, LASTNAME, MarkAsDeleted)"
                               " VALUES (%1, %2, 'Name %1', 0)")
                    .arg(ANumber)
                    .arg(int(AKind)));
    }
    // Writes to the table directly, so tests of reading do not depend on TEANFX::Save. The
    // description stays NULL. AEan is placed between quotes as it is and must not contain one
    // itself.
    void AddEAN(int ACustomer, int AType, const char* AEan)
    {
        db.Exec(QStringLiteral("INSERT INTO CustomerEANS (CustomerNumber, EANType, EAN) VALUES (%1, %2, '%3')")
                    .arg(ACustomer)
                    .arg(AType)
                    .arg(QString::fromLatin1(AEan)));
    }
    // Gives one "type=number/description" entry per row in type order. NULL is spelled out so that
    // a missing description differs from an empty one.
    QString Stored(int ACustomer)
    {
        QSqlQuery q = db.Exec(QStringLiteral("SELECT EANType, EAN, EANDescription FROM CustomerEANS"
                                             " WHERE CustomerNumber = %1 ORDER BY EANType")
                                  .arg(ACustomer));
        QStringList rows;
        while (q.next())
            rows << QStringLiteral("%1=%2/%3").arg(q.value(0).toInt()).arg(q.value(1).toString(),
                                                                           q.value(2).isNull() ? QStringLiteral("NULL")
                                                                                               : q.value(2).toString());
        return rows.join(QLatin1Char(' '));
    }
    // Follows the path of an edit in the register: load the full list, change it in memory through
    // AEdit, then save it as a whole and commit. What AEdit leaves alone is saved as it was
    // loaded.
    void SaveList(int ACustomer, const std::function<void(TCustomerEANDataset&)>& AEdit)
    {
        TCustomerEANDataset list;
        list.LoadAll(ACustomer);
        AEdit(list);
        TXStateGuard work(QStringLiteral("CustomerTerms.SaveList"));
        TEANFX::Save(work.State(), ACustomer, list);
        work.Commit();
    }
    // Returns void because FAIL() returns from the function it stands in. The loop stops at the
    // first row of the type, and a missing type fails the test instead of leaving the edit undone
    // unnoticed.
    static void SetType(TCustomerEANDataset& AList, int AType, const QString& AEan, const QString& ADescription)
    {
        for (AList.First(); !AList.Eof(); AList.Next())
            if (AList.EANType() == AType) {
                AList.SetEAN(AEan);
                AList.SetEANDescription(ADescription);
                return;
            }
        FAIL() << "no row of type " << AType;
    }
    QString Loaded(int ACustomer, int AMode)
    {
        // The setting is stored for hotel 0, and the cache is cleared so that UpdateDataset sees
        // this mode and not the one from the previous case.
        EXPECT_TRUE(THotelSetupTX::SetSettingInt(hsCopyEANToBookingMode, AMode, 0));
        THotelSetupTX::CacheClear(true);
        TCustomerEANDataset list;
        list.UpdateDataset(ACustomer);
        QStringList rows;
        // The customer number goes into each entry because the rows can belong to the contact
        // person, to the company or to both.
        for (list.First(); !list.Eof(); list.Next())
            rows << QStringLiteral("%1:%2").arg(list.FieldByName(QStringLiteral("CustomerNumber")).toInt()).arg(list.EAN());
        return rows.join(QLatin1Char(' '));
    }
};

TEST_F(CustomerTerms, TheNumberOfATypeFallsBackToTheDefaultType)
{
    AddEAN(100, 0, "5790000000001");
    AddEAN(100, 2, "5790000000003");
    EXPECT_EQ(TEANFX::GetEAN(100, EAN3), QStringLiteral("5790000000003"));
    // The enumerators start at type 0, so EAN2 is type 1. Customer 100 has no such number and gets
    // the one of type 0 instead.
    EXPECT_EQ(TEANFX::GetEAN(100, EAN2), QStringLiteral("5790000000001"));
    // Without even a number of type 0 the answer is empty. The linked company's numbers are not
    // borrowed here.
    EXPECT_EQ(TEANFX::GetEAN(101, EAN2), QString());
    EXPECT_EQ(TEANFX::GetEANCount(100), 2);
}

TEST_F(CustomerTerms, TheListShowsEveryTypeWithItsNameAndTheCustomersDescriptionOrTheTypes)
{
    AddEAN(100, 1, "111");
    db.Exec("UPDATE CustomerEANS SET EANDescription = 'Mine' WHERE CustomerNumber = 100");
    TCustomerEANDataset list;
    list.LoadAll(100);
    // One row for each defined type, though the customer has a number for type 1 only. The others
    // come with an empty number so that they can be filled in.
    ASSERT_EQ(list.RecordCount(), 3);
    QStringList rows;
    for (list.First(); !list.Eof(); list.Next())
        rows << QStringLiteral("%1|%2|%3|%4")
                    .arg(list.EANType())
                    .arg(list.FieldByName(QStringLiteral("EAN type")).toString(), list.EANDescription(), list.EAN());
    EXPECT_EQ(rows.join(QLatin1Char(' ')), QStringLiteral("0|Type 0|Default description 0| 1|Own name|Mine|111 "
                                                          "2|Type 2|Default description 2|"));
    EXPECT_TRUE(list.FieldDefs(list.FieldIndex(QStringLiteral("EANType"))).ReadOnly);
}

TEST_F(CustomerTerms, SavingTheListKeepsExactlyTheTypesWithANumber)
{
    AddEAN(100, 0, "000");
    AddEAN(100, 2, "222");
    // A dropped type goes, a new one comes, a quote in a description is stored as typed.
    SaveList(100, [](TCustomerEANDataset& list) {
        SetType(list, 1, QStringLiteral(" 111 "), QStringLiteral("O'Brien's"));
        SetType(list, 2, QStringLiteral("  "), QString());
    });
    // The number is stored trimmed, and type 2 is gone because only blanks were left in it. Type 0
    // was inserted without a description, but the list showed the type's default text and the save
    // wrote that text to the customer's row.
    EXPECT_EQ(Stored(100), QStringLiteral("0=000/Default description 0 1=111/O'Brien's"));
    // Every number blank: the customer loses them all.
    SaveList(100, [](TCustomerEANDataset& list) {
        for (list.First(); !list.Eof(); list.Next())
            list.SetEAN(QString());
    });
    EXPECT_EQ(Stored(100), QString());
}

TEST_F(CustomerTerms, SavingOneTypeUpdatesInsertsOrDeletes)
{
    TXStateGuard work(QStringLiteral("CustomerTerms.SaveOne"));
    // The three saves share one transaction. The first inserts, the second finds that uncommitted
    // row and updates it, and the third has no number and so creates nothing, whatever its
    // description says.
    TEANFX::Save(work.State(), 100, EAN2, QStringLiteral("1"), QStringLiteral("a"));
    TEANFX::Save(work.State(), 100, EAN2, QStringLiteral("2"), QString());
    TEANFX::Save(work.State(), 100, EAN3, QString(), QStringLiteral("ignored"));
    work.Commit();
    // The empty description of the second save replaced "a" with NULL. It did not mean that the
    // old text should be kept.
    EXPECT_EQ(Stored(100), QStringLiteral("1=2/NULL"));
    TXStateGuard again(QStringLiteral("CustomerTerms.SaveOne"));
    TEANFX::Save(again.State(), 100, EAN2, QString(), QString());
    again.Commit();
    EXPECT_EQ(Stored(100), QString());
}

TEST_F(CustomerTerms, BookingsLoadTheNumbersOfTheContactPersonAndItsCompanyByTheSetting)
{
    AddEAN(100, 0, "C");
    AddEAN(101, 0, "P");
    AddEAN(102, 0, "L");
    struct Case {
        int customer;
        int mode;
        const char* rows;
    } cases[] = {
        {101, 0, "101:P"},       {101, 1, "100:C"}, {101, 2, "101:P 100:C"}, {101, 7, ""},
        {102, 1, ""},            {102, 2, "102:L"}, // contact person linked to nobody
        {100, 1, "100:C"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Loaded(c.customer, c.mode), QString::fromLatin1(c.rows)) << c.customer << " mode " << c.mode;
    TCustomerEANDataset list;
    EXPECT_EQ(list.EAN(), QString()); // nothing loaded: empty values, no error
    EXPECT_EQ(list.EANType(), 0);
}

// ---------------------------------------------------------------- terms per hotel

TEST_F(CustomerTerms, WritingOneColumnCreatesTheRowAndMinusOneClearsAnInteger)
{
    {
        TXStateGuard work(QStringLiteral("CustomerTerms.Fields"));
        // No row exists yet for this customer and hotel, so the first write creates it. The second
        // must find the same row, or the count below would be 2.
        TCustomerFieldsPerHotelFX::SaveFieldValue(work.State(), 2, 100, QStringLiteral("OvernightProductNumber3"), 17);
        TCustomerFieldsPerHotelFX::SaveFieldValue(work.State(), 2, 100, QStringLiteral("DiscountAll"),
                                                  TCurrency::FromUnits(125000));
        work.Commit();
    }
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM CustomerFieldsPerHotel WHERE CustomerNumber = 100 AND HotelNumber = 2"), 1);
    EXPECT_EQ(Scalar("SELECT OvernightProductNumber3 FROM CustomerFieldsPerHotel WHERE CustomerNumber = 100"), 17);
    // Currency units are ten-thousandths, so 125000 units are stored as 12.5.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM CustomerFieldsPerHotel WHERE DiscountAll = 12.5"), 1);
    {
        TXStateGuard work(QStringLiteral("CustomerTerms.Fields"));
        // For an integer column -1 stands for no value and is stored as NULL, which the count
        // below looks for.
        TCustomerFieldsPerHotelFX::SaveFieldValue(work.State(), 2, 100, QStringLiteral("OvernightProductNumber3"), -1);
        work.Commit();
    }
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM CustomerFieldsPerHotel WHERE OvernightProductNumber3 IS NULL"), 1);

    TXStateGuard work(QStringLiteral("CustomerTerms.Fields"));
    // SaveFieldValue takes the column name as text, so it has to refuse what is not a column it
    // may write. That includes names unknown to the table, text holding further SQL, and
    // HotelNumber, which selects the row.
    for (const char* name : {"NoSuchColumn", "DiscountAll = 0; DROP TABLE Customer; --", "HotelNumber",
                             "CUSTOMERFIELDSPERHOTEL_CUSTOMER"})
        EXPECT_ANY_THROW(TCustomerFieldsPerHotelFX::SaveFieldValue(work.State(), 2, 100, QString::fromLatin1(name), 1))
            << name;
}

TEST_F(CustomerTerms, OnlyRowsWithProductsOrProvisionsAreContentAndBillBeatsNetto)
{
    db.Exec("INSERT INTO CustomerFieldsPerHotel (CustomerNumber, HotelNumber, DiscountAll) VALUES (100, 1, 10)");
    db.Exec("INSERT INTO CustomerFieldsPerHotel (CustomerNumber, HotelNumber, ProvisionBill, ProvisionNetto)"
            " VALUES (100, 2, 5, 1)");
    db.Exec("INSERT INTO CustomerFieldsPerHotel (CustomerNumber, HotelNumber, ProvisionNetto) VALUES (100, 3, 1)");
    // SelectForCustomer returns only rows with content. Hotel 1 has just a DiscountAll, which does
    // not count, while hotel 2 has provisions.
    auto content = [](int hotel) {
        TCustomerFieldsPerHotelFX q;
        q.SelectForCustomer(100, hotel);
        q.Open();
        return q.RecordCount();
    };
    EXPECT_EQ(content(1), 0);
    EXPECT_EQ(content(2), 1);
    struct Case {
        int hotel;
        TProvisionType kind;
    } cases[] = {{1, ptNone}, {2, ptBill}, {3, ptNetto}, {4, ptNone}};
    // OpenCustomerAndHotel also finds rows without content. Hotel 2 has both provisions set and
    // answers ptBill. Hotel 4 has no row at all and answers ptNone, as does the query below that
    // was never opened.
    for (const Case& c : cases) {
        TCustomerFieldsPerHotelFX q;
        q.OpenCustomerAndHotel(100, c.hotel);
        EXPECT_EQ(q.GetProvisionType(), c.kind) << c.hotel;
    }
    EXPECT_EQ(TCustomerFieldsPerHotelFX().GetProvisionType(), ptNone);
}

// ---------------------------------------------------------------- categories

TEST_F(CustomerTerms, EditingACategoryTrimsAndLeavesAMissingOneAlone)
{
    db.Exec("INSERT INTO Category (CategoryNumber, Text, Description) VALUES (4, 'Old', 'Old')");
    TXStateGuard work(QStringLiteral("CustomerTerms.Category"));
    TCategoryFX::EditCategory(work.State(), 4, QStringLiteral("  Gold "), QStringLiteral(" Best\t"));
    // There is no category 9. The edit must neither fail nor insert it, which the single row read
    // below confirms.
    TCategoryFX::EditCategory(work.State(), 9, QStringLiteral("x"), QStringLiteral("y"));
    work.Commit();
    QSqlQuery q = db.Exec("SELECT Text, Description FROM Category ORDER BY CategoryNumber");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("Gold"));
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("Best"));
    EXPECT_FALSE(q.next());
    EXPECT_EQ(TCategoryFX().MaxIdentity(), 4);
}

TEST_F(CustomerTerms, ACategoryInTwoDiscountGroupsIsListedTwiceAndSalesChannelsSeeProperties)
{
    // On an empty table the highest number is 0, not an error or NULL. This has to be checked
    // before the inserts.
    EXPECT_EQ(TCategoryFX().MaxIdentity(), 0);
    db.Exec("INSERT INTO Category (CategoryNumber, Text) VALUES (1, 'Gold')");
    db.Exec("INSERT INTO Category (CategoryNumber, Text) VALUES (2, 'Room view')");
    db.Exec("INSERT INTO CategoryGroup (GroupNumber, GText, Type) VALUES (10, 'Discount A', 18)");
    db.Exec("INSERT INTO CategoryGroup (GroupNumber, GText, Type) VALUES (11, 'Discount B', 18)");
    db.Exec("INSERT INTO CategoryGroup (GroupNumber, GText, Type) VALUES (12, 'Properties', 17)");
    db.Exec("INSERT INTO CategoryXTabCategoryGroup (CategoryNumber, GroupNumber, CustomerNumber) VALUES (1, 10, -1)");
    db.Exec("INSERT INTO CategoryXTabCategoryGroup (CategoryNumber, GroupNumber, CustomerNumber) VALUES (1, 11, -1)");
    db.Exec("INSERT INTO CategoryXTabCategoryGroup (CategoryNumber, GroupNumber, CustomerNumber) VALUES (2, 12, -1)");
    // Gold is in groups 10 and 11, giving two rows here, one per group. Shared() lists categories
    // without their groups, so its two rows are Gold and Room view.
    EXPECT_EQ(TCategoryFX::SharedDiscount().RecordCount(), 2);
    EXPECT_EQ(TCategoryFX::Shared().RecordCount(), 2);
    auto included = [](TChosenType kind) {
        TCategoryFX q;
        q.SelectCategories();
        // Asked for group type 18, a company sees Gold, and only once despite its two groups. For
        // a sales channel the property groups of type 17 are added, so Room view comes along and
        // the count is 2.
        q.SelectOnlyIncluded(QStringLiteral("18"), kind);
        q.Open();
        return q.RecordCount();
    };
    EXPECT_EQ(included(ctCompany), 1);
    EXPECT_EQ(included(ctSalesChannel), 2);
    TCategoryFX members;
    // Gold enters through group 10 and Room view through group 12. Group 11 is not asked for, so
    // Gold is not repeated.
    members.SelectCategoryGroupMembers(QStringLiteral("10,12"), -1, true);
    members.Open();
    EXPECT_EQ(members.RecordCount(), 2);
    // These selections are only opened, to show that the SQL built for each overload and for empty
    // group lists is accepted by the database. Their rows are not compared.
    const std::function<void(TCategoryFX&)> selections[] = {
        [](TCategoryFX& q) { q.SelectCategoryGroupMembers(int(cgtDiscount)); },
        [](TCategoryFX& q) { q.SelectCategoryGroupMembers(10, -1); },
        [](TCategoryFX& q) { q.SelectCategoryGroupMembers(QString(), -1, false); },
        [](TCategoryFX& q) { q.SelectCategoryGroupMembers(QStringLiteral("1"), QStringLiteral("10"), -1); },
        [](TCategoryFX& q) { q.SelectCategoryGroupMembers(QString(), QString(), -1); },
        [](TCategoryFX& q) { q.SelectForHallSetup(18); },
        [](TCategoryFX& q) {
            q.SelectCategories();
            q.SelectOnlyActive();
        },
    };
    for (const auto& select : selections) {
        // A new query for each selection keeps conditions from one from adding to the next.
        TCategoryFX q;
        select(q);
        EXPECT_NO_THROW(q.Open());
    }
}

// ---------------------------------------------------------------- category discounts of wares

class CategoryDiscounts : public CustomerTerms {
protected:
    void SetUp() override
    {
        // The base makes the tables and customer 100, which the rows below refer to.
        CustomerTerms::SetUp();
        // Customer 100 is in categories 1 and 2; category 3 is someone else's.
        db.Exec("INSERT INTO CategoryXTabCustomer (CategoryNumber, CustomerNumber) VALUES (1, 100)");
        db.Exec("INSERT INTO CategoryXTabCustomer (CategoryNumber, CustomerNumber) VALUES (2, 100)");
        Discount(1, 7, 5, 1);
        Discount(2, 7, 10, 1);  // 5 % and 10 % for the same rule set: 10 %
        Discount(3, 7, 50, 1);  // not the customer's category
        Discount(1, 8, 4, 3);   // cash and transfer
        Discount(2, 8, 6, 0);   // another rule set, higher: the ware's best
        Discount(1, 9, 20, 2);  // ware 9 stands only on a moved, a deleted and a hidden line
        Line(7, 1, 0);
        Line(8, 1, 0);
        Line(9, 1, 1);
        Line(9, 0, 0);
    }
    void Discount(int ACategory, int AWare, double ADiscount, int ARules)
    {
        db.Exec(QStringLiteral("INSERT INTO WareCategoryDiscountXTab (CategoryNumber, WareNumber, Discount, RuleSet)"
                               " VALUES (%1, %2, %3, %4)")
                    .arg(ACategory)
                    .arg(AWare)
                    .arg(ADiscount)
                    .arg(ARules));
    }
    // Adds a line for the ware to folio 500. Only the ware, ShowOnBillFlag and MovedDeleted matter
    // to these tests; the remaining columns hold fixed filler values.
    void Line(int AWare, int AShown, int AMovedDeleted)
    {
        db.Exec(QStringLiteral(
                    "INSERT INTO Transactions (AccountNumber, CurrencyNumber, DateStamp, Debit, FK_DepartmentNumber,"
                    " FolioNumber, GlobalTransactionNumber, MovedDeleted, OriginalGlobalTransactionNumber, Payment,"
                    " Pieces, PriceOverwrite, RealDateTimeforTransaction, ShowOnBillFlag, TextOverwrite, UserIDNumber,"
                    " WareNumber) VALUES (0, 0, '2024-01-01 00:00:00', 1, 1, 500, 0, %1, 0, 0, 1, 0,"
                    " '2024-01-01 00:00:00', %2, '', 1, %3)")
                    .arg(AMovedDeleted)
                    .arg(AShown)
                    .arg(AWare));
    }
};

TEST_F(CategoryDiscounts, EachWareOnTheFolioGetsItsHighestDiscountForTheCustomersCategories)
{
    TWareCategoryDiscountXTabFX q;
    q.SelectCustomerDiscountOnFolio();
    // 500 is the folio and 100 the customer. The folio decides which wares are loaded, the
    // customer which categories count.
    q.Reload(500, 100);
    struct Case {
        int ware;
        std::int64_t units;
        TWareDiscountRuleSet rules;
    } cases[] = {
        {7, 100000, {wdrCash}},
        {8, 60000, {}},
        {9, 0, {}},  // moved, deleted or hidden lines bring none
        {42, 0, {}}, // not on the folio
    };
    for (const Case& c : cases) {
        // Starts with a rule that none of the cases expects, so GetDiscount must replace the set
        // even when it finds no discount.
        TWareDiscountRuleSet rules{wdrTransfer};
        EXPECT_EQ(q.GetDiscount(c.ware, rules), TCurrency::FromUnits(c.units)) << c.ware;
        EXPECT_EQ(rules, c.rules) << c.ware;
    }
    EXPECT_TRUE(q.Equals(500, 100));
    EXPECT_FALSE(q.Equals(500, 101));
    // The same pair keeps the loaded rows; another pair reads anew.
    Discount(1, 42, 1, 0);
    Line(42, 1, 0);
    TWareDiscountRuleSet rules;
    // The new discount and line are already in the database, but 500 and 100 are still the loaded
    // pair, so nothing is read and ware 42 has no discount yet.
    q.Reload(500, 100);
    EXPECT_EQ(q.GetDiscount(42, rules), TCurrency());
    // Switching to customer 101 drops the loaded pair, so the next call for 100 has to read again
    // and finds the 1 percent.
    q.Reload(500, 101);
    q.Reload(500, 100);
    EXPECT_EQ(q.GetDiscount(42, rules), TCurrency::FromInt(1));
}

TEST_F(CategoryDiscounts, RuleSetNumbersReadAsCashWhenOddAndTransferFromTwo)
{
    EXPECT_EQ(WareDiscountRuleSetFromNumber(0), TWareDiscountRuleSet{});
    EXPECT_EQ(WareDiscountRuleSetFromNumber(1), TWareDiscountRuleSet{wdrCash});
    EXPECT_EQ(WareDiscountRuleSetFromNumber(2), TWareDiscountRuleSet{wdrTransfer});
    // The number works as two bits, 1 for cash and 2 for transfer, so 3 gives both.
    EXPECT_EQ(WareDiscountRuleSetFromNumber(3), (TWareDiscountRuleSet{wdrCash, wdrTransfer}));
}

TEST_F(CategoryDiscounts, AWareAtAPointOfSaleGetsItsHighestDiscountOrFalseAndZero)
{
    // Point of sale 5 is linked to categories 1 and 2 but not to 3. Ware 7 therefore gets 10
    // percent there and not 50, although no customer is involved.
    db.Exec("INSERT INTO CategoryPosXTab (FkCategory, FkPos) VALUES (1, 5)");
    db.Exec("INSERT INTO CategoryPosXTab (FkCategory, FkPos) VALUES (2, 5)");
    TWareCategoryDiscountXTabFX q;
    q.SelectWareDiscount();
    // 99 is none of the expected rates, so an output left unwritten would show.
    TCurrency rate = TCurrency::FromInt(99);
    EXPECT_TRUE(q.GetDiscountPos(8, 5, rate));
    EXPECT_EQ(rate, TCurrency::FromInt(6));
    EXPECT_TRUE(q.GetDiscountPos(7, 5, rate));
    EXPECT_EQ(rate, TCurrency::FromInt(10));
    // Point of sale 6 has no categories. The answer is false and the rate is reset to zero, so the
    // 10 from the call before does not linger.
    EXPECT_FALSE(q.GetDiscountPos(7, 6, rate));
    EXPECT_EQ(rate, TCurrency());
    // Counts all rows inserted by SetUp, including the one of category 3, with no regard to
    // customer or point of sale.
    EXPECT_EQ(TWareCategoryDiscountXTabFX::GetDiscountCount(), 6);
    // Without the table the count is 0 instead of an exception, so a caller can ask before the
    // table exists.
    db.Exec("DROP TABLE WareCategoryDiscountXTab");
    EXPECT_EQ(TWareCategoryDiscountXTabFX::GetDiscountCount(), 0);
}

} // namespace

} // namespace vendrix
