// The catalogue as a whole: its tables in their order, the totals of columns,
// lookup columns and relations, and the rules every definition keeps.

#include "schema/OrvantaDef.h"
#include "schema/defs/AccountDailyDef.h"
#include "schema/defs/CustomerDef.h"
#include "schema/defs/OTAAliasesDef.h"
#include "schema/defs/OrvantaExecuterLogDef.h"
#include "schema/defs/ReservationCheckListDef.h"
#include "schema/defs/ReservationConferenceLineDef.h"
#include "schema/defs/ReservationRoomlineDef.h"
#include "schema/defs/RoomMeterEXtDef.h"
#include "schema/defs/ZipCodesDef.h"
#include "schema/defs/stockDef.h"

#include <gtest/gtest.h>

#include <QSet>
#include <map>

namespace vendrix {

namespace {

// The three predicates sort an entry by two fields, its related table and its result field.
// IsLookup looks at the result field alone, while IsColumn looks at the table name alone. They
// divide the entries without overlap as long as a lookup also names its table, which the totals
// below confirm: 3674 columns, 284 lookups and 832 relations make 4790 attributes.
bool IsLookup(const TAttribute& AA)
{
    return !AA.ResultField.isEmpty();
}

// A relation names a table but shows none of its columns. Without the second condition each lookup
// would count here as well, and the three totals would exceed the number of attributes.
bool IsRelation(const TAttribute& AA)
{
    return !AA.FTableName.isEmpty() && AA.ResultField.isEmpty();
}

bool IsColumn(const TAttribute& AA)
{
    return AA.FTableName.isEmpty();
}

// The fields stand in the order in which the expected rows of the totals test fill them, so moving
// one changes the meaning of every row there.
struct Totals {
    int tables = 0;
    int attributes = 0;
    int columns = 0;
    int lookups = 0;
    int relations = 0;
};

// Compares the name exactly, unlike GetTableByName, which ignores case. An unknown name fails the
// test without ending it and gives -1, on which the callers' loops do not run.
int IndexOf(const QString& ATable)
{
    const TOrvantaDef& db = OrvantaDef();
    for (int i = 0; i < db.Count(); ++i)
        if (db.Items(i).TableName == ATable)
            return i;
    ADD_FAILURE() << "no table " << ATable.toStdString();
    return -1;
}

// Totals of the tables from first to last, both included, in catalogue order.
Totals Count(const QString& AFirst, const QString& ALast)
{
    Totals t;
    const TOrvantaDef& db = OrvantaDef();
    const int end = IndexOf(ALast);
    // Both bounds are inclusive. If either name is unknown its position is -1 and the loop ends at
    // once, so the totals stay zero; the same happens when the first table stands after the last.
    for (int i = IndexOf(AFirst); i >= 0 && i <= end; ++i) {
        const TTableDef& def = db.Items(i);
        ++t.tables;
        t.attributes += def.Count();
        for (int j = 0; j < def.Count(); ++j) {
            const TAttribute& a = def.Items(j);
            // Each predicate adds 0 or 1, so an entry raises exactly the totals of the kinds it
            // matches.
            t.columns += IsColumn(a);
            t.lookups += IsLookup(a);
            t.relations += IsRelation(a);
        }
    }
    return t;
}

// Counts key columns, not keys: a table with a composite key of three columns gives 3, and a table
// without a key gives 0.
int KeyCount(const TTableDef& ADef)
{
    int keys = 0;
    for (int j = 0; j < ADef.Count(); ++j)
        keys += ADef.Items(j).KeyField;
    return keys;
}

} // namespace

// The counts include what the till added to the transcribed catalogue: the tables
// LoginFailures, ReservationTablet and OnlineReservationOrder, Personel.PasswordTag, the two consent sequences of
// GDPRApproveCustomerXTab, and the tables of its own after the shared database's.
TEST(Catalogue, HoldsEveryTableOnceInCreationOrder)
{
    const TOrvantaDef& db = OrvantaDef();
    // Fatal, because the fixed positions read further down, up to 458, need a catalogue of this
    // size.
    ASSERT_EQ(db.Count(), 467);
    EXPECT_TRUE(db.DatabaseName.isEmpty());

    // Lower-cased before they are collected, since tables are found without regard to case: two
    // names differing only in capitals would fall together here and leave fewer than 467.
    QSet<QString> names;
    for (int i = 0; i < db.Count(); ++i)
        names.insert(db.Items(i).TableName.toLower());
    EXPECT_EQ(names.size(), 467);

    // Two tables stand outside the alphabetical order: the catalogue's order
    // decides the positions, and every accessor reads its own position.
    struct Case {
        int index;
        const TTableDef* def;
        const char* name;
    };
    const Case cases[] = {
        {0, &db.AccountDaily(), "AccountDaily"},
        {99, &db.Customer(), "Customer"},
        {244, &db.OTAAliases(), "OTAAliases"},
        {263, &db.OrvantaExecuterLog(), "OrvantaExecuterLog"},
        {336, &db.ReservationCheckList(), "ReservationCheckList"},
        {337, &db.ReservationConferenceLine(), "ReservationConferenceLine"},
        {399, &db.stock(), "stock"},
        {458, &db.ZipCodes(), "ZipCodes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Addresses are compared, not contents: the accessor has to return the very definition
        // stored at that position, and an equal copy would fail.
        EXPECT_EQ(&db.Items(c.index), c.def);
        EXPECT_EQ(c.def->TableName, QString::fromLatin1(c.name));
    }
    // These two neighbours pin down the exceptions to the alphabet. OTARequestor at 243 comes
    // directly before OTAAliases at 244, and PersonnelSignatureXtab at 262 directly before
    // OrvantaExecuterLog at 263.
    EXPECT_EQ(db.Items(243).TableName, "OTARequestor");
    EXPECT_EQ(db.Items(262).TableName, "PersonnelSignatureXtab");
}

// The expected value is the address that the table's accessor gives, so a spelling in other
// capitals must lead to the same definition. A name that is not defined gives a null pointer, and
// so does an empty name.
TEST(Catalogue, FindsTablesByNameWithoutRegardToCase)
{
    const TOrvantaDef& db = OrvantaDef();
    EXPECT_EQ(db.GetTableByName("zipcodes"), &db.ZipCodes());
    EXPECT_EQ(db.GetTableByName("ZIPCODES"), &db.ZipCodes());
    EXPECT_EQ(db.GetTableByName("Stock"), &db.stock());
    EXPECT_EQ(db.GetTableByName("ReservationRoomLine"), &db.ReservationRoomline());
    EXPECT_EQ(db.GetTableByName("RoomMeterExt"), &db.RoomMeterEXt());
    // Named by relations only, never defined.
    for (const char* name : {"WareDaily", "Invoices", "SubtypeGroup", "OnlineReservationOrderItem", ""})
        EXPECT_EQ(db.GetTableByName(name), nullptr) << name;
}

// The rows check each other. The two halves add up to the first row, 337 + 122 = 459 tables, and
// the smaller groups add up to their half: 40 + 59 + 25 + 46 + 41 + 59 + 32 + 35 = 337. A table
// added inside a group therefore changes three rows: its group, its half and the whole. The first
// row ends at ZipCodes, so the 8 tables that follow it, up to 467, are not in these totals.
TEST(Catalogue, TotalsOfEachHalfAndOfEachGroupOfTables)
{
    struct Case {
        const char* first;
        const char* last;
        Totals expected;
    };
    const Case cases[] = {
        {"AccountDaily", "ZipCodes", {459, 4790, 3674, 284, 832}},
        {"AccountDaily", "ReservationCheckList", {337, 3318, 2513, 193, 612}},
        {"ReservationConferenceLine", "ZipCodes", {122, 1472, 1161, 91, 220}},
        {"AccountDaily", "BudgetMonth", {40, 373, 311, 15, 47}},
        {"CalenderNotes", "CurrencyRate", {59, 440, 330, 25, 85}},
        {"Customer", "CustomerXTABFollowUP", {25, 482, 339, 38, 105}},
        {"DebtorAccounting", "HotelTrendLog", {46, 383, 277, 31, 75}},
        {"IdentityFields", "MISTotals", {41, 370, 313, 24, 33}},
        {"Newsletter", "PrinterTypeTemplateXtab", {59, 497, 355, 36, 106}},
        {"ProductAllotmentXtab", "ProductWareXtab", {32, 438, 339, 6, 93}},
        {"ProjectCodes", "ReservationCheckList", {35, 335, 249, 18, 68}},
        {"ReservationConferenceLine", "ResvConfLineConfRmStatusXtab", {21, 363, 294, 13, 56}},
        {"RoomAllocationProfileXTab", "RoomXTab", {23, 262, 198, 20, 44}},
        {"Rules", "TimeRegistration", {32, 296, 247, 13, 36}},
        {"Titles", "Wakeup", {17, 144, 106, 12, 26}},
        {"Ware", "WareXTab", {18, 228, 160, 22, 46}},
        {"Yield", "ZipCodes", {11, 179, 156, 11, 12}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " to " + c.last);
        const Totals t = Count(c.first, c.last);
        EXPECT_EQ(t.tables, c.expected.tables);
        EXPECT_EQ(t.attributes, c.expected.attributes);
        EXPECT_EQ(t.columns, c.expected.columns);
        EXPECT_EQ(t.lookups, c.expected.lookups);
        EXPECT_EQ(t.relations, c.expected.relations);
    }
}

TEST(Catalogue, SizesOfTheLargestTables)
{
    struct Case {
        const char* table;
        int columns;
        int relations; // lookups included
    };
    const Case cases[] = {
        {"Customer", 105, 67},
        {"Reservations", 92, 27},
        {"Transactions", 37, 17},
        {"Ware", 83, 40},
        {"ReservationConferenceLine", 41, 11},
    };
    for (const Case& c : cases) {
        const TTableDef* def = OrvantaDef().GetTableByName(c.table);
        ASSERT_NE(def, nullptr) << c.table;
        int columns = 0;
        for (int j = 0; j < def->Count(); ++j)
            columns += IsColumn(def->Items(j));
        EXPECT_EQ(columns, c.columns) << c.table;
        // Whatever is not a column names another table, so the remainder holds relations and
        // lookups together. For Customer, 105 columns and 67 others make 172 entries.
        EXPECT_EQ(def->Count() - columns, c.relations) << c.table;
    }
}

// Covers the tables up to and including ReservationCheckList, position 336. The map goes from a
// number of key columns to the number of tables having that many, and its expected counts add up
// to those 337 tables: 29 + 171 + 90 + 31 + 11 + 2 + 1 + 2.
TEST(Catalogue, KeysOfTheFirstHalf)
{
    const TOrvantaDef& db = OrvantaDef();
    std::map<int, int> tablesByKeyCount;
    int tablesWithoutRelations = 0;
    int autoincTables = 0;
    QStringList autoincNotKey;
    int furtherRequired = 0;
    const int lastOfFirstHalf = IndexOf("ReservationCheckList");
    for (int i = 0; i <= lastOfFirstHalf; ++i) {
        const TTableDef& def = db.Items(i);
        ++tablesByKeyCount[KeyCount(def)];
        bool hasRelation = false;
        int autoincs = 0;
        for (int j = 0; j < def.Count(); ++j) {
            const TAttribute& a = def.Items(j);
            hasRelation |= !IsColumn(a);
            if (a.DataType == ftAutoInc) {
                ++autoincs;
                if (!a.KeyField)
                    autoincNotKey << a.FieldName;
            }
            // Counts columns that must have a value although they are not part of a key. Key
            // columns are left out because their Required flag follows a rule of its own, checked
            // in the test of the entries' rules.
            furtherRequired += a.Required && !a.KeyField;
        }
        tablesWithoutRelations += !hasRelation;
        // With at most one self-numbering column per table, the sum of these columns is also the
        // number of tables that have one, which is how autoincTables is used below.
        EXPECT_LE(autoincs, 1) << def.TableName.toStdString();
        autoincTables += autoincs;
    }
    const std::map<int, int> expected = {{0, 29}, {1, 171}, {2, 90}, {3, 31}, {4, 11}, {5, 2}, {6, 1}, {16, 2}};
    EXPECT_EQ(tablesByKeyCount, expected);
    EXPECT_EQ(tablesWithoutRelations, 95);
    EXPECT_EQ(autoincTables, 124);
    // Bare column names in catalogue order. The comparison is sensitive to order, so moving one of
    // their tables breaks it too.
    EXPECT_EQ(autoincNotKey, QStringList({"CarResJourneyListID", "CarResReservationID", "PK_CategoryTypeNumber",
                                          "ProductWareXtabID"}));
    EXPECT_EQ(furtherRequired, 399);
}

// Runs over the whole catalogue, the 8 tables after ZipCodes included. The expected counts add up
// to 3731, which is 57 more than the 3674 columns counted up to ZipCodes.
TEST(Catalogue, ColumnsPerFieldType)
{
    std::map<TFieldType, int> columns;
    const TOrvantaDef& db = OrvantaDef();
    for (int i = 0; i < db.Count(); ++i)
        for (int j = 0; j < db.Items(i).Count(); ++j)
            if (IsColumn(db.Items(i).Items(j)))
                ++columns[db.Items(i).Items(j).DataType];
    const std::map<TFieldType, int> expected = {
        {ftString, 674}, {ftSmallint, 307},  {ftInteger, 1439}, {ftBoolean, 377}, {ftFloat, 27},
        {ftBCD, 125},    {ftDate, 2},        {ftTime, 2},       {ftAutoInc, 170}, {ftBlob, 19},
        {ftMemo, 34},    {ftTimeStamp, 211}, {ftFMTBcd, 186},   {ftWideMemo, 26}, {ftByte, 132}};
    EXPECT_EQ(columns, expected);
}

// The rules every entry keeps, checked over the whole catalogue.
TEST(Catalogue, EveryEntryFollowsTheRulesOfItsKind)
{
    const TOrvantaDef& db = OrvantaDef();
    int currencyColumns = 0;
    for (int i = 0; i < db.Count(); ++i) {
        const TTableDef& def = db.Items(i);
        // Filled in a pass of its own before the entries are checked, because a relation may stand
        // after the column it names, and the visibility rule needs the full set.
        QSet<QString> relationColumns;
        QSet<QString> names;
        for (int j = 0; j < def.Count(); ++j) {
            const TAttribute& a = def.Items(j);
            if (!IsColumn(a))
                for (const QString& c : a.KeyNames.split(';'))
                    relationColumns.insert(c.toLower());
        }
        for (int j = 0; j < def.Count(); ++j) {
            const TAttribute& a = def.Items(j);
            const std::string where = def.TableName.toStdString() + "." + a.FieldName.toStdString();
            SCOPED_TRACE(where);
            // Gathered in lower case, so names that differ only in capitals count as a repetition
            // when the size of the set is compared with the number of entries.
            names.insert(a.FieldName.toLower());
            EXPECT_TRUE(a.Original);
            EXPECT_EQ(a.SortNumber, 0);
            EXPECT_EQ(a.GroupNumber, 0);
            EXPECT_FALSE(a.HasValue());
            EXPECT_EQ(a.FieldOperator, TOperatorInWhereSet{oiwEquals});
            // Money is a real column of type ftBCD. An ftFMTBcd column is not money by this rule,
            // and neither is a lookup that shows a money column. The number of matches must equal
            // the 125 ftBCD columns counted per type above.
            const bool currency = IsColumn(a) && a.DataType == ftBCD;
            currencyColumns += currency;
            EXPECT_EQ(a.IsSpecial, currency);
            EXPECT_EQ(a.IsCurrency, currency);
            EXPECT_EQ(a.Precision, currency ? 10 : 0);
            if (IsColumn(a)) {
                EXPECT_TRUE(a.KeyNames.isEmpty() && a.FKeyNames.isEmpty());
                EXPECT_NE(a.DataType, ftUnknown);
                if (a.KeyField) {
                    // A key column must be given a value, unless the database numbers it: then
                    // Required has to be false.
                    EXPECT_EQ(a.Required, a.DataType != ftAutoInc);
                }
                if (a.DataType == ftAutoInc) {
                    EXPECT_FALSE(a.Required);
                }
                // Hidden exactly when a key, a blob or a column that a relation of its
                // table names; one relation column is shown.
                const bool hidden = a.KeyField || a.DataType == ftBlob
                                    || relationColumns.contains(a.FieldName.toLower());
                const bool shownRelationColumn = def.TableName == "Transactions"
                                                 && a.FieldName == "FK_ArrangementLineNumber";
                EXPECT_EQ(a.Visible, !hidden || shownRelationColumn);
            } else {
                EXPECT_FALSE(a.Required || a.Visible || a.KeyField);
                // Both lists are separated by semicolons and pair up by position, so they need the
                // same number of separators: two columns on one side, one semicolon, need two on
                // the other.
                EXPECT_EQ(a.KeyNames.count(';'), a.FKeyNames.count(';'));
                EXPECT_FALSE(a.KeyNames.isEmpty());
                // Lookups are left out here because they carry a type and size of their own,
                // compared with the shown column in the next test.
                if (IsRelation(a)) {
                    EXPECT_EQ(a.DataType, ftUnknown);
                    EXPECT_EQ(a.FieldSize, 0);
                }
            }
        }
        // Add would merge a repeated name into the first entry.
        EXPECT_EQ(names.size(), def.Count()) << def.TableName.toStdString();
    }
    // Transactions.PriceOverwrite is money.
    EXPECT_EQ(currencyColumns, 125);
}

// A lookup column takes its type and size from the column it shows.
TEST(Catalogue, LookupColumnsHaveTheTypeOfTheirResultColumn)
{
    const TOrvantaDef& db = OrvantaDef();
    int checked = 0;
    for (int i = 0; i < db.Count(); ++i) {
        const TTableDef& def = db.Items(i);
        for (int j = 0; j < def.Count(); ++j) {
            const TAttribute& a = def.Items(j);
            if (!IsLookup(a))
                continue;
            const TTableDef* related = db.GetTableByName(a.FTableName);
            if (!related)
                continue;
            SCOPED_TRACE(def.TableName.toStdString() + "." + a.FieldName.toStdString());
            // Gives the position of the column, negative when the table lacks it. The fatal check
            // that follows keeps a negative position from being used as an index.
            const int at = related->Exist(a.ResultField);
            ASSERT_GE(at, 0);
            EXPECT_EQ(a.DataType, related->Items(at).DataType);
            EXPECT_EQ(a.FieldSize, related->Items(at).FieldSize);
            for (const QString& column : a.FKeyNames.split(';'))
                EXPECT_GE(related->Exist(column), 0) << column.toStdString();
            // Lookups into tables that are not defined were skipped above, so this count shows
            // that the loop really compared the 284 expected and did not pass by skipping.
            ++checked;
        }
    }
    EXPECT_EQ(checked, 284);
}

// An entry is listed when it names a table that GetTableByName does not find. The size catches a
// new dangling relation, while the names tell which must be defined and which may stay outside.
TEST(Catalogue, RelationsToTablesOutsideTheCatalogue)
{
    const TOrvantaDef& db = OrvantaDef();
    QStringList outside;
    for (int i = 0; i < db.Count(); ++i)
        for (int j = 0; j < db.Items(i).Count(); ++j) {
            const TAttribute& a = db.Items(i).Items(j);
            if (!IsColumn(a) && !db.GetTableByName(a.FTableName))
                outside << db.Items(i).TableName + "." + a.FieldName;
        }
    EXPECT_EQ(outside.size(), 17);
    // The country tables of the rate look-up are in it.
    for (const char* name :
         {"Currency.CountryCurrencyXTab", "LogOrvanta.Country", "Reservations.OnlineReservationOrder"})
        EXPECT_FALSE(outside.contains(name)) << name;
    for (const char* name :
         {"RoomSubTypes.SUBTYPEGROUP", "Transactions.OnlineReservationOrderItem", "Ware.Invoices", "Ware.WareDaily"})
        EXPECT_TRUE(outside.contains(name)) << name;
}

} // namespace vendrix
