// The chart of accounts, the VAT groups and the bill types on a database made by
// the schema code, on both engines: the selections of the chart, the forfait
// switch, the default tax group, the numbering of new VAT groups, the shared
// group list, and the bill-type table with its generated classes.

#include "data/sets/BasicClient.h"
#include "data/sets/RowSetModel.h"
#include "folio/store/AccountFX.h"
#include "folio/store/AccountVatGroupFX.h"
#include "schema/DatabaseSchema.h"
#include "schema/defs/BILLTYPESDef.h"
#include "schema/fx/BaseBILLTYPESFX.h"
#include "settings/SettingsFixture.h"

#include <QSet>

namespace vendrix {

namespace {

// Fixture for the tests of this file. The helpers put rows in with plain SQL through db, so a test
// can set up marks, slots and profiles freely and then see what the query classes make of them.
class LedgerChart : public TSettingsTest {
protected:
    void SetUp() override
    {
        TSettingsTest::SetUp();
        TXStateGuard work(QStringLiteral("LedgerChart.SetUp"));
        TDatabaseSchema::CreateTables(work.State(), {QStringLiteral("Accounts"), QStringLiteral("AccountVatGroup"),
                                                     QStringLiteral("BILLTYPES")});
        // Committed before a test starts, because the helpers write through db and are not handed
        // this guard's state.
        work.Commit();
    }

    // Account number, type, VAT slot and deletion mark (NULL when empty).
    void AddAccount(int ANumber, int AType, int ASlot, const char* AMark)
    {
        // A nullptr mark is bound as a null of string type, while "" is bound as an empty string.
        // The two stay apart on the way in, so the tests can show that both mean an active
        // account.
        db.Exec(QStringLiteral("INSERT INTO Accounts (AccountNumber, AccountType, VATValueNumber, MarkAsDeleted,"
                               " AccountText) VALUES (:n, :t, :s, :m, 'A')"),
                P({{"n", ANumber}, {"t", AType}, {"s", ASlot},
                   {"m", AMark ? QVariant(QString::fromLatin1(AMark)) : QVariant(QMetaType::fromType<QString>())}}));
    }

    // AProfile is a QVariant so that a case can pass QVariant() for a group with an empty profile,
    // which an int could not express.
    int AddGroup(const char* AName, int AOrder, QVariant AProfile)
    {
        db.Exec(QStringLiteral("INSERT INTO AccountVatGroup (Name, OrderNumber, Profile) VALUES (:n, :o, :p)"),
                P({{"n", QString::fromLatin1(AName)}, {"o", AOrder}, {"p", AProfile}}));
        // The new key is read back as the largest one. That holds while keys grow and nothing else
        // inserts between the two statements.
        return Scalar(QStringLiteral("SELECT MAX(PkAccountVatGroup) FROM AccountVatGroup"));
    }

    // Opens the query, so selections have to be made on it before the call. The fixed order lets
    // the result be compared with a plain list of numbers.
    static QList<int> Numbers(TAccountFX& AQuery)
    {
        AQuery.SetOrderBySQL(QStringLiteral("ORDER BY AccountNumber"));
        AQuery.Open();
        QList<int> numbers;
        for (AQuery.First(); !AQuery.Eof(); AQuery.Next())
            numbers << AQuery.Properties().AccountNumber();
        return numbers;
    }
};

// The seven accounts are chosen so that each selection keeps some and drops others: three ware
// accounts with different marks, both deposit types, and VAT slots 0 to 3.
TEST_F(LedgerChart, SelectionsNarrowTheChartToActiveAccountsOfTheTypesAndVatSlotsAsked)
{
    AddAccount(1000, atDebitor, 0, nullptr);
    AddAccount(2000, atWare, 1, "0");
    AddAccount(2100, atWare, 3, "");
    AddAccount(2200, atWare, 1, "1"); // deleted
    AddAccount(3100, atWantedDeposit, 0, nullptr);
    AddAccount(3200, atReceivedDeposit, 0, "20240101"); // deleted on a date
    AddAccount(4000, atPayment, 2, nullptr);

    // A number cast to the type without being one of the account types. Asked for together with
    // atDebitor it must change nothing, so only account 1000 comes back.
    const TAccountType beyond = static_cast<TAccountType>(40);
    struct Case {
        const char* Why;
        std::function<void(TAccountFX&)> Select;
        QList<int> Expected;
    };
    // Selections are independent of each other: asking for slots 0 and 1 still returns the deleted
    // accounts 2200 and 3200, since SelectOnlyActive was not called. The two empty sets behave in
    // opposite ways: no types means every account, no VAT slots means none.
    const std::vector<Case> cases = {
        {"no selection", [](TAccountFX&) {}, {1000, 2000, 2100, 2200, 3100, 3200, 4000}},
        {"missing, empty and \"0\" marks are active", [](TAccountFX& q) { q.SelectOnlyActive(); },
         {1000, 2000, 2100, 3100, 4000}},
        {"ware accounts", [](TAccountFX& q) { q.SelectByAccountTypes({atWare}); }, {2000, 2100, 2200}},
        {"type 8 is the wanted deposit", [](TAccountFX& q) { q.SelectByAccountTypes({atWantedDeposit}); }, {3100}},
        {"type 9 is the received deposit", [](TAccountFX& q) { q.SelectByAccountTypes({atReceivedDeposit}); },
         {3200}},
        {"the empty type set narrows nothing", [](TAccountFX& q) { q.SelectByAccountTypes({}); },
         {1000, 2000, 2100, 2200, 3100, 3200, 4000}},
        {"a member beyond the types is not sent",
         [&](TAccountFX& q) { q.SelectByAccountTypes({atDebitor, beyond}); }, {1000}},
        {"active payment and ware accounts",
         [](TAccountFX& q) {
             // Two selections on one query must both hold. The types give 2000, 2100, 2200 and
             // 4000, and the mark "1" then removes 2200.
             q.SelectOnlyActive();
             q.SelectByAccountTypes({atPayment, atWare});
         },
         {2000, 2100, 4000}},
        {"VAT slots 0 and 1", [](TAccountFX& q) { q.SelectByVatValueNumber(TVATValueNumbers().Include(0).Include(1)); },
         {1000, 2000, 2200, 3100, 3200}},
        {"no VAT slot, no account", [](TAccountFX& q) { q.SelectByVatValueNumber({}); }, {}},
    };
    // Each case gets a new query, because selections add up on the same object and would leak into
    // the next case.
    for (const Case& c : cases) {
        TAccountFX query;
        c.Select(query);
        EXPECT_EQ(Numbers(query), c.Expected) << c.Why;
    }

    // Equal rows alone would not prove this, as a condition that is true for every row returns the
    // same accounts. Hence the statement texts are compared.
    TAccountFX plain, emptySet;
    emptySet.SelectByAccountTypes({});
    plain.CreateSQL();
    emptySet.CreateSQL();
    EXPECT_EQ(emptySet.SQLText(), plain.SQLText()) << "the empty type set adds nothing to the statement";
}

// The captions do not follow the enumerator names: "Wanted deposit" belongs to atReceivedDeposit,
// and atWantedDeposit reads "Due deposit". Bringing them in line with the names would change what
// users read.
TEST_F(LedgerChart, AccountTypesKeepTheCaptionsUsersKnow)
{
    EXPECT_EQ(TAccountKL::AccountTypeCaption(atWantedDeposit), QStringLiteral("Due deposit"));
    EXPECT_EQ(TAccountKL::AccountTypeCaption(atReceivedDeposit), QStringLiteral("Wanted deposit"));
    EXPECT_EQ(TAccountKL::AccountTypeCaption(atAccountReceivable), QStringLiteral("Acc. Receivable"));
}

TEST_F(LedgerChart, ForfaitPostingNeedsBothForfaitAccounts)
{
    struct Case {
        const char* Why;
        QList<std::pair<int, int>> Accounts; // number, type
        bool Expected;
    };
    const std::vector<Case> cases = {
        {"no forfait account", {{2000, atWare}}, false},
        {"only the revenue account", {{6000, atForfaitRevenue}}, false},
        {"only the rebooked account", {{6100, atForfaitRebooked}}, false},
        {"both", {{6000, atForfaitRevenue}, {6100, atForfaitRebooked}}, true},
        {"an account number 0 does not count", {{0, atForfaitRevenue}, {6100, atForfaitRebooked}}, false},
    };
    for (const Case& c : cases) {
        // Without emptying the table, account 6000 of the second case would still be there when
        // the third adds 6100, and the switch would be on.
        db.Exec(QStringLiteral("DELETE FROM Accounts"));
        for (const auto& [number, type] : c.Accounts)
            AddAccount(number, type, 0, nullptr);
        // The expected answer goes from false to true and back within one run, so it must follow
        // the table and not be remembered from an earlier call.
        EXPECT_EQ(TAccountFX::PostForfaitEnabled(), c.Expected) << c.Why;
    }
}

TEST_F(LedgerChart, TheDefaultTaxGroupIsTheProfileZeroGroupElseTheFirstWhileBrowsing)
{
    struct Case {
        const char* Why;
        QList<std::tuple<const char*, int, QVariant>> Groups; // name, order, profile
        bool Editing;
        const char* Expected; // the name of the group, or "" for 0
    };
    // "First" means first in the query's order, not first inserted: Alcohol has order number 1 and
    // is added after Drinks, yet it is the fallback.
    const std::vector<Case> cases = {
        {"the profile-0 group", {{"Food", 1, 1}, {"Standard", 2, 0}, {"Split", 3, 2}}, false, "Standard"},
        {"the profile-0 group while a row is edited", {{"Food", 1, 1}, {"Standard", 2, 0}}, true, "Standard"},
        {"no profile-0 group: the first", {{"Drinks", 2, 1}, {"Alcohol", 1, 2}}, false, "Alcohol"},
        {"an empty profile is no profile 0", {{"Drinks", 1, 1}, {"Alcohol", 2, QVariant()}}, false, "Drinks"},
        {"no profile-0 group while a row is edited", {{"Drinks", 2, 1}, {"Alcohol", 1, 2}}, true, ""},
        {"no group", {}, false, ""},
    };
    for (const Case& c : cases) {
        db.Exec(QStringLiteral("DELETE FROM AccountVatGroup"));
        // Key 0 maps to an empty name, so a result of 0 matches the expected "". A key that
        // belongs to no group gives "<unknown>" and fails the case.
        QHash<int, QString> names{{0, QString()}};
        for (const auto& [name, order, profile] : c.Groups)
            names.insert(AddGroup(name, order, profile), QString::fromLatin1(name));
        TAccountVatGroupFX groups;
        groups.SetOrderBySQL(QStringLiteral("ORDER BY OrderNumber"));
        groups.Client().Open();
        // Starting on the last row tells the fallback to the first group apart from simply taking
        // the current one, and makes a moved cursor visible.
        if (!groups.Client().IsEmpty())
            groups.Client().Last();
        const int keep = groups.Client().RecNo();
        if (c.Editing)
            groups.Client().Edit();
        EXPECT_EQ(names.value(groups.GetDefaultProfileTaxGroupPk(), QStringLiteral("<unknown>")),
                  QString::fromLatin1(c.Expected))
            << c.Why;
        EXPECT_EQ(groups.Client().RecNo(), keep) << c.Why << ": the current row stays";
    }

    // The shared list, whose client is never opened, answers from its rows.
    db.Exec(QStringLiteral("DELETE FROM AccountVatGroup"));
    // Both groups go in before Shared() is called, because the list is read once and a repeated
    // call runs no new statement.
    AddGroup("Food", 1, 1);
    const int standard = AddGroup("Standard", 2, 0);
    EXPECT_EQ(TAccountVatGroupFX::Shared().GetDefaultProfileTaxGroupPk(), standard);
}

TEST_F(LedgerChart, ANewVatGroupTakesTheNextOrderNumberAndProfileOne)
{
    AddGroup("Standard", 4, 0);
    AddGroup("Food", 7, 1);
    TXStateGuard work(QStringLiteral("LedgerChart.Setup"));
    TAccountVatGroupFX groups(work.State());
    groups.SelectForSetup();
    groups.Client().Open();
    EXPECT_FALSE(groups.TableDef()->GetItem(QStringLiteral("PkAccountVatGroup")).Visible);
    EXPECT_FALSE(groups.Client().FieldDefs(groups.Client().FieldIndex(QStringLiteral("PkAccountVatGroup"))).Visible)
        << "the grid does not show the key";

    // Both rows are appended before anything is saved, so the number for Zero cannot come from the
    // database alone. The stored maximum is 7, Split takes 8, and Zero must count that pending row
    // to get 9.
    for (const char* name : {"Split", "Zero"}) {
        groups.Client().Append();
        groups.Client().SetFieldByName(QStringLiteral("Name"), QString::fromLatin1(name));
        groups.Client().Post();
    }
    // The value is 8 and not 9: it is the highest number found ahead of Zero, which then takes the
    // next one.
    EXPECT_EQ(groups.LOrderNoMax, 8) << "the row added before the save counts";
    ASSERT_TRUE(groups.Client().ApplyUpdates());
    work.Commit();

    QSqlQuery rows = db.Exec(QStringLiteral("SELECT Name, OrderNumber, Profile FROM AccountVatGroup ORDER BY OrderNumber"));
    QStringList stored;
    while (rows.next())
        stored << QStringLiteral("%1 %2 %3").arg(rows.value(0).toString()).arg(rows.value(1).toInt()).arg(rows.value(2).toInt());
    EXPECT_EQ(stored, (QStringList{"Standard 4 0", "Food 7 1", "Split 8 1", "Zero 9 1"}));
}

TEST_F(LedgerChart, TheSharedVatGroupsAreReadOnceInNameOrder)
{
    AddGroup("Standard", 1, 0);
    AddGroup("Alcohol", 2, 1);
    AddGroup("Food", 3, 1);
    // The counter is a running total that includes earlier work, so only the difference across the
    // two Shared() calls is meaningful.
    const quint64 before = TBaseQuery::StatementsRun();
    TAccountVatGroupFX& first = TAccountVatGroupFX::Shared();
    TAccountVatGroupFX& second = TAccountVatGroupFX::Shared();
    EXPECT_EQ(TBaseQuery::StatementsRun() - before, 1u);
    EXPECT_EQ(&first, &second);
    QStringList names;
    for (first.First(); !first.Eof(); first.Next())
        names << first.Properties().Name();
    // The order numbers would give Standard, Alcohol, Food, so this result can only come from
    // sorting by name.
    EXPECT_EQ(names, (QStringList{"Alcohol", "Food", "Standard"}));
}

TEST_F(LedgerChart, BillTypesHaveTheirColumnsAnIdentityKeyAndTheirOwnTextLookedUp)
{
    struct Column {
        const char* Name;
        TFieldType Type;
        int Size;
        bool Key;
        bool Visible;
    };
    const Column columns[] = {
        {"BillTypeNumber", ftAutoInc, 4, true, false}, {"Description", ftString, 50, false, true},
        {"Kind", ftSmallint, 2, false, true},          {"OrderByDate", ftBoolean, 1, false, true},
        {"SortNumber", ftInteger, 4, false, true},     {"Text", ftString, 30, false, true},
    };
    const TTableDef& def = OrvantaDef().BILLTYPES();
    for (const Column& c : columns) {
        SCOPED_TRACE(c.Name);
        const TAttribute& a = def.GetItem(QLatin1String(c.Name));
        EXPECT_EQ(a.DataType, c.Type);
        EXPECT_EQ(a.FieldSize, c.Size);
        EXPECT_EQ(a.KeyField, c.Key);
        EXPECT_EQ(a.Visible, c.Visible);
        EXPECT_FALSE(a.Required);
    }
    const TAttribute& lookup = def.GetItem(QStringLiteral("BILLTYPES_BILLTYPES"));
    // Compared in lower case, so the test does not depend on how the definition spells the table
    // name.
    EXPECT_EQ(lookup.FTableName.toLower(), QStringLiteral("billtypes"));
    EXPECT_EQ(lookup.ResultField, QStringLiteral("Text"));
    EXPECT_EQ(lookup.FieldSize, 30);
    QSet<QString> referring;
    // Items that name a table but have no result field are the references from other tables. The
    // lookup checked above has a result field and is therefore left out.
    for (int i = 0; i < def.Count(); ++i)
        if (!def.Items(i).FTableName.isEmpty() && def.Items(i).ResultField.isEmpty())
            referring.insert(def.Items(i).FTableName + QLatin1Char('.') + def.Items(i).FKeyNames);
    EXPECT_EQ(referring, (QSet<QString>{"Folios.BillTypeNumber", "Invoice.FkBillLayout", "PrinterSetupXTab.FkInvoiceLayout",
                                        "WareBillSortTypesXTab.BillTypeNumber", "WareGroupBillSortTypesXTab.BillTypeNumber"}));

    // The database numbers new bill types.
    TXStateGuard work(QStringLiteral("LedgerChart.BillTypes"));
    QList<qint64> numbers;
    for (const auto& [text, kind] : std::initializer_list<std::pair<const char*, int>>{{"Invoice", 0}, {"Receipt", 1}, {"Split", 1}}) {
        TBaseBILLTYPESFX insert(work.State());
        insert.Insert();
        insert.Properties().SetText(QString::fromLatin1(text));
        insert.Properties().SetKind(kind);
        // The size is read before this row's number is added, so the rows get sort numbers 1, 2
        // and 3.
        insert.Properties().SetSortNumber(int(numbers.size()) + 1);
        insert.ExecSQL();
        qint64 number = 0;
        // Read right after the insert on the same query object; the test stops here if no key is
        // returned, since the comparisons below need all three.
        ASSERT_TRUE(insert.GetIdentity(number));
        numbers << number;
    }
    work.Commit();
    // Only growth is checked, not the exact keys, so gaps or another starting value are fine.
    EXPECT_LT(numbers[0], numbers[1]);
    EXPECT_LT(numbers[1], numbers[2]);

    // A closed query takes criteria through its accessors; open, they read the row.
    TBaseBILLTYPESFX kindOne;
    // Set while the query is closed, this becomes the filter: Receipt and Split have kind 1,
    // Invoice has kind 0 and must not appear.
    kindOne.Properties().SetKind(1);
    EXPECT_EQ(kindOne.Properties().Kind(), 1);
    kindOne.SetOrderBySQL(QStringLiteral("ORDER BY SortNumber"));
    kindOne.Open();
    QStringList texts;
    for (kindOne.First(); !kindOne.Eof(); kindOne.Next())
        texts << kindOne.Properties().Text();
    EXPECT_EQ(texts, (QStringList{"Receipt", "Split"}));

    // A grid over the bill types shows each one's text through the lookup.
    TBaseBILLTYPESFX grid;
    grid.SetSelectMode(grid.SelectMode().Include(smAuto));
    // The lookup column is switched on before the client is opened, and its values are then read
    // by the column's own name.
    grid.TableDef()->GetItem(QStringLiteral("BILLTYPES_BILLTYPES")).Visible = true;
    grid.SetOrderBySQL(QStringLiteral("ORDER BY SortNumber"));
    grid.Client().Open();
    QStringList shown;
    for (grid.Client().First(); !grid.Client().Eof(); grid.Client().Next())
        shown << grid.Client().FieldByName(QStringLiteral("BILLTYPES_BILLTYPES")).toString();
    EXPECT_EQ(shown, (QStringList{"Invoice", "Receipt", "Split"}));
}

} // namespace

} // namespace vendrix
