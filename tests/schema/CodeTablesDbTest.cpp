// Code tables read and written through their generated classes: countries with
// their currency data, the typed name lists of TypeNoName.

#include "SchemaFixture.h"

#include "schema/TypeNoNameFX.h"
#include "schema/fx/BaseCountriesFX.h"
#include "schema/fx/BaseWareXTabFX.h"

namespace vendrix {

namespace {

// Each test starts with the three tables these classes read and write. The helpers take the state
// from the caller, so that several rows go into one unit of work that the test commits itself.
class CodeTables : public TSchemaTest {
protected:
    void SetUp() override
    {
        // The base class goes first, because it prepares the database in which CreateTables then
        // works.
        TSchemaTest::SetUp();
        CreateTables({"Countries", "TypeNoName", "WareXTab"});
    }

    // Writes one name into a list: AList is the list's number, ANumber the place within it.
    // Type_PK is not set here, so a caller that needs the key has to look it up by name
    // afterwards, as the side order test does.
    static void AddName(TDbState* AState, int AList, int ANumber, const QString& AName)
    {
        TTypeNoNameFX row(AState);
        row.Insert();
        row.Properties().SetType_FK(AList);
        row.Properties().SetNumber(ANumber);
        row.Properties().SetName(AName);
        row.ExecSQL();
    }

    // ASideOrder is the Type_PK of a name, not its Number in the list. It also serves as the
    // link's sort number.
    static void LinkSideOrder(TDbState* AState, int AWare, int ASideOrder)
    {
        TBaseWareXTabFX link(AState);
        link.Insert();
        link.Properties().SetFkWareMain(AWare);
        link.Properties().SetFkWareRelation(ASideOrder);
        link.Properties().SetFkWareItem(0);
        link.Properties().SetSortNumber(ASideOrder);
        link.ExecSQL();
    }

    // Names of the open query's rows, in their order.
    static QStringList Names(TTypeNoNameFX& AList)
    {
        QStringList names;
        // Starts from the first row each time, so the same query can be listed again whatever row
        // it stood on.
        for (AList.First(); !AList.Eof(); AList.Next())
            names << AList.Properties().Name();
        return names;
    }
};

// For literals that are known to be valid money, since the parsed value is taken without a check.
// Starting from text keeps amounts such as 7.4612 free of binary rounding.
TCurrency Money(const char* AText)
{
    return TCurrency::FromString(QString::fromLatin1(AText)).value();
}

} // namespace

// Writes a row through one object and reads it through another, so the values really pass through
// the database. Columns that were never set show how NULL reads: money as 0 and the flag as false.
TEST_F(CodeTables, CountriesKeepTheirTypedValuesThroughTheAccessors)
{
    {
        TXStateGuard work("CodeTables.AddCountry");
        TBaseCountriesFX denmark(work.State());
        denmark.Insert();
        denmark.Properties().SetCountryName("Danmark");
        denmark.Properties().SetISO_3166_A2("DK");
        denmark.Properties().SetCountryGroupNumber(1);
        denmark.Properties().SetCurrencyBank(Money("7.4612"));
        // Negative and one step of the fourth decimal, so a lost sign or a coarser rounding would
        // show.
        denmark.Properties().SetCurrencyExchange(Money("-0.0001"));
        denmark.Properties().SetMemberOfEU(true);
        denmark.Properties().SetLanguage(45);
        denmark.ExecSQL();
        work.Commit();
    }

    TBaseCountriesFX country;
    // Closed: the accessors set and read the criterion, not a row.
    country.Properties().SetISO_3166_A2("DK");
    EXPECT_EQ(country.Properties().ISO_3166_A2(), "DK");
    EXPECT_EQ(country.Properties().CountryName(), "");
    // Opening turns the ISO code set above into the condition of the query. From here on the same
    // accessors read the row that was found.
    country.Open();
    ASSERT_EQ(country.RecordCount(), 1);
    EXPECT_EQ(country.Properties().CountryName(), "Danmark");
    EXPECT_EQ(country.Properties().CurrencyBank(), Money("7.4612"));
    EXPECT_EQ(country.Properties().CurrencyExchange(), Money("-0.0001"));
    EXPECT_EQ(country.Properties().CurrencyProduct(), TCurrency()) << "NULL money reads as 0";
    EXPECT_TRUE(country.Properties().MemberOfEU());
    EXPECT_FALSE(country.Properties().MemberOfEUMoney());
    EXPECT_EQ(country.Properties().Language(), 45);
    EXPECT_GT(country.Properties().CountryNumber(), 0) << "numbered by the database";

    TBaseCountriesFX none;
    none.Properties().SetISO_3166_A2("SE");
    none.Open();
    EXPECT_TRUE(none.IsEmpty());
}

TEST_F(CodeTables, SideOrdersAreTheRowsOfListThreeThatAWareLinksTo)
{
    {
        TXStateGuard work("CodeTables.AddSideOrders");
        AddName(work.State(), 3, 2, "Salad");
        AddName(work.State(), 3, 1, "Chips");
        AddName(work.State(), 1, 1, "Cash"); // another list
        // Looks the key up on the work state, where the rows just added are visible before the
        // commit. The names used here occur once each, so the first row is the right one.
        auto id = [&](const char* name) {
            TTypeNoNameFX find(work.State());
            find.Properties().SetName(name);
            find.Open();
            return find.Properties().Type_PK();
        };
        LinkSideOrder(work.State(), 100, id("Chips"));
        LinkSideOrder(work.State(), 100, id("Salad"));
        LinkSideOrder(work.State(), 100, id("Cash")); // not a side order
        LinkSideOrder(work.State(), 200, id("Salad"));
        work.Commit();
    }
    struct Case {
        int ware;
        QStringList expected;
    };
    const Case cases[] = {{100, {"Chips", "Salad"}}, {200, {"Salad"}}, {300, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ware);
        // A new object per case, so no criterion or sort order is carried over. Ware 100 links to
        // Chips, Salad and Cash; Type_FK 3 drops Cash, which belongs to list 1, and sorting by
        // Number puts Chips (1) before Salad (2), although Salad was added first. Ware 300 has no
        // links and gives an empty list.
        TTypeNoNameFX sideOrders;
        sideOrders.SelectWareXTabRelated();
        sideOrders.TableDef()->GetItem("Number").SortNumber = 1;
        // Set by name because the column belongs to the joined WareXTab and not to TypeNoName,
        // whose columns Properties covers.
        sideOrders.SetAsInteger("FkWareMain", c.ware);
        sideOrders.Properties().SetType_FK(3);
        sideOrders.Open();
        EXPECT_EQ(Names(sideOrders), c.expected);
    }
}

TEST_F(CodeTables, VirtualTotalIsAZeroColumnBesideEveryRowInNumberOrder)
{
    {
        TXStateGuard work("CodeTables.AddNames");
        AddName(work.State(), 1, 2, "Card");
        AddName(work.State(), 1, 1, "Cash");
        work.Commit();
    }
    TTypeNoNameFX list;
    list.SelectWithVirtualTotal();
    list.Open();
    EXPECT_EQ(Names(list), (QStringList{"Cash", "Card"}));
    list.First();
    // Converted to money before comparing, so the test does not depend on the number type in which
    // each engine returns the computed column.
    EXPECT_EQ(TCurrency::FromDouble(list.FieldByName("Total").toDouble()), TCurrency());
}

// The first call reads the list, so its rows are committed before it. Cash and Voucher share
// Number 1 and are ordered by name, Card has Number 2, and Chips belongs to list 3 and is absent.
// Gift, added later with Number 0, would come first and make 4 rows if the list were read again.
TEST_F(CodeTables, SharedFiscalPaymentIsReadOnceAndKeptForTheProcess)
{
    {
        TXStateGuard work("CodeTables.AddPayments");
        AddName(work.State(), 1, 2, "Card");
        AddName(work.State(), 1, 1, "Voucher");
        AddName(work.State(), 1, 1, "Cash");
        AddName(work.State(), 3, 1, "Chips");
        work.Commit();
    }
    TTypeNoNameFX& shared = TTypeNoNameFX::SharedFiscalPayment();
    EXPECT_EQ(Names(shared), (QStringList{"Cash", "Voucher", "Card"})) << "by Number, then Name";
    {
        TXStateGuard work("CodeTables.AddLater");
        AddName(work.State(), 1, 0, "Gift");
        work.Commit();
    }
    TTypeNoNameFX& again = TTypeNoNameFX::SharedFiscalPayment();
    EXPECT_EQ(&again, &shared);
    EXPECT_EQ(again.RecordCount(), 3) << "not read again";
}

} // namespace vendrix
