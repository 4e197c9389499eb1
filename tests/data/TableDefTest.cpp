/*
 * Checks how a table definition keeps its columns: adding, finding, renaming, deleting, prefixing
 * and copying them, and the search criteria set on them. Most tests start from the small Rooms()
 * definition, change it through one or more writers and read the result back by position. Names
 * are matched regardless of case, while the stored spelling stays as it was first given. Copies
 * made with Assign() take the columns without criteria or prefixes, and columns that come from a
 * TDatabaseDef template stay shared until a copy changes them. The later tests run tables of
 * cases, with SCOPED_TRACE naming the case that failed.
 */
#include "core/OrvantaException.h"
#include "data/TableDef.h"

#include <QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace vendrix {

namespace {

// Builds a new definition on each call, so a test may change it freely. The three sort numbers 1,
// 0 and -2 differ on purpose of the checks: they show whether a copy or a clear kept them,
// negative ones included. Only RoomNumber is a key column.
TTableDef Rooms()
{
    TTableDef def(QStringLiteral("Rooms"));
    def.Add(QStringLiteral("RoomNumber"), ftInteger, 4, true, true, true, 1, 0);
    def.Add(QStringLiteral("RoomType"), ftString, 10, false, true, false, 0, 2);
    def.Add(QStringLiteral("Floor"), ftSmallint, 2, false, true, false, -2, 0);
    return def;
}

} // namespace

TEST(TableDef, AddOfAnExistingNameInOtherCaseChangesOnlyTypeAndRelationKeys)
{
    TTableDef def = Rooms();
    // Each argument differs from what RoomType already holds, so a value that was taken over shows
    // up below. The type and the two key name strings are taken; the size stays 10 although 99 is
    // passed, and the sort number stays 0 although 7 is passed. The return value is the position
    // of the existing column.
    const int pos = def.Add(QStringLiteral("roomtype"), ftWideString, 99, true, false, true, 7, 7, QStringLiteral("K"),
                            QStringLiteral("FK"), QStringLiteral("Other"), QStringLiteral("R"));
    ASSERT_EQ(pos, 1);
    const TAttribute& a = def.Items(1);
    EXPECT_EQ(a.FieldName, QStringLiteral("RoomType"));
    EXPECT_EQ(a.DataType, ftWideString);
    EXPECT_EQ(a.KeyNames, QStringLiteral("K"));
    EXPECT_EQ(a.FKeyNames, QStringLiteral("FK"));
    EXPECT_EQ(a.FieldSize, 10);
    EXPECT_FALSE(a.Required);
    EXPECT_TRUE(a.Visible);
    EXPECT_FALSE(a.KeyField);
    EXPECT_EQ(a.SortNumber, 0);
    EXPECT_TRUE(a.FTableName.isEmpty());
    EXPECT_EQ(def.Count(), 3);
}

TEST(TableDef, NewColumnsStartFromTheirDocumentedDefaults)
{
    // A bare attribute differs from one made by Add(): its precision is -1 instead of 0 and its
    // operator set is empty instead of holding oiwEquals.
    const TAttribute bare;
    EXPECT_EQ(bare.Precision, -1);
    EXPECT_TRUE(bare.FieldOperator.IsEmpty());
    EXPECT_FALSE(bare.IsAssigned());

    TTableDef def = Rooms();
    const TAttribute& added = def.Items(0);
    EXPECT_EQ(added.Precision, 0);
    EXPECT_TRUE(added.Original);
    EXPECT_EQ(added.FieldOperator, TOperatorInWhereSet{oiwEquals});
    EXPECT_EQ(added.FieldNull, niwNone);

    // This overload takes a flag and the precision before the data type; the 2 is read back as
    // Precision below.
    const int special = def.Add(QStringLiteral("Price"), true, 2, ftCurrency, 0, false, true, false, 0, 0);
    EXPECT_TRUE(def.Items(special).IsSpecial);
    EXPECT_TRUE(def.Items(special).IsCurrency);
    EXPECT_EQ(def.Items(special).Precision, 2);
}

TEST(TableDef, GetItemOfAMissingColumnNamesTableAndColumn)
{
    TTableDef def = Rooms();
    try {
        def.GetItem(QStringLiteral("X"));
        // FAIL() records the failure and returns from the test, so a call that does not throw
        // can't slip past the message check.
        FAIL() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(),
                  QStringLiteral("TTableDef.GetItem: TableDef 'Rooms' does not contain an item named 'X'!"));
    }
    // The writers that address a column by name throw on an unknown one; they don't add it.
    EXPECT_THROW(def.SetValues(QStringLiteral("X"), 1), Exception);
    EXPECT_THROW(def.SetNullExt(QStringLiteral("X"), niwOR), Exception);
    EXPECT_THROW(def.RenameAttribute(QStringLiteral("X"), QStringLiteral("Y")), Exception);
    // Comparing addresses shows that the lookup by name, here in another case, hands out the
    // column itself and not a copy of it.
    EXPECT_EQ(&def[QStringLiteral("roomnumber")], &def.Items(0));
}

TEST(TableDef, KeyFieldNamesJoinTheKeyColumnsInOrder)
{
    TTableDef def(QStringLiteral("T"));
    EXPECT_EQ(def.GetKeyFieldNames(), QString());
    def.Add(QStringLiteral("A"), ftInteger, 4, true, true, true, 0, 0);
    // X is required but no key, and stands between the two key columns: it must be left out
    // without leaving an empty place between the semicolons, giving "A;B".
    def.Add(QStringLiteral("X"), ftInteger, 4, true, true, false, 0, 0);
    def.Add(QStringLiteral("B"), ftInteger, 4, true, true, true, 0, 0);
    EXPECT_EQ(def.GetKeyFieldNames(), QStringLiteral("A;B"));
}

TEST(TableDef, AssignedFieldValuesDescribeEveryCriterion)
{
    TTableDef folios(QStringLiteral("Folios"));
    folios.Add(QStringLiteral("FolioNumber"), ftInteger, 4, true, true, true, 0, 0);
    folios.Add(QStringLiteral("Name"), ftString, 40, false, true, false, 0, 0);
    folios.Add(QStringLiteral("Status"), ftInteger, 4, false, true, false, 0, 0);
    folios.SetValues(QStringLiteral("FolioNumber"), 12);
    EXPECT_EQ(folios.GetAssignedFieldValues(), QStringLiteral("Folios params: FolioNumber=12;"));

    folios.SetValues(QStringLiteral("Name"), QStringLiteral("Ann Lee"));
    // Adding a value list under an existing name puts the list on that column as its criterion. In
    // the text below the items are joined by commas, and an item that itself holds a space or a
    // comma is put in quotes: "Name=Ann Lee;" and "Status=1,5;" are quoted, FolioNumber=12; is
    // not.
    folios.Add(QStringLiteral("Status"), TValueList{{QStringLiteral("1"), 1}, {QStringLiteral("5"), 5}});
    EXPECT_EQ(folios.GetAssignedFieldValues(),
              QStringLiteral("Folios params: FolioNumber=12;,\"Name=Ann Lee;\",\"Status=1,5;\""));
}

TEST(TableDef, ClearAttrValuesKeepsOrDropsSortNumbersAndEmptiesLists)
{
    // Both passes clear the criteria; only the full one also resets the sort numbers, so
    // RoomNumber's 1 and Floor's -2 stay after the first pass and become 0 in the second.
    for (const bool full : {false, true}) {
        TTableDef def = Rooms();
        def.SetValues(QStringLiteral("RoomNumber"), 5);
        def.SetNullExt(QStringLiteral("RoomType"), niwAND);
        def.SetOperatorExt(QStringLiteral("Floor"), {oiwGreaterThan});
        def.Add(QStringLiteral("Floor"), TValueList{{QStringLiteral("1"), 1}});
        def.ClearAttrValues(full);
        EXPECT_FALSE(def.Items(0).IsAssigned());
        EXPECT_EQ(def.Items(1).FieldNull, niwNone);
        EXPECT_EQ(def.Items(2).FieldOperator, TOperatorInWhereSet{oiwEquals});
        // Must hold before the next line dereferences the optional.
        ASSERT_TRUE(def.Items(2).FieldValues.has_value()) << "the list object stays";
        EXPECT_TRUE(def.Items(2).FieldValues->empty());
        EXPECT_EQ(def.Items(0).SortNumber, full ? 0 : 1);
        EXPECT_EQ(def.Items(2).SortNumber, full ? 0 : -2);
    }
}

TEST(TableDef, CopiesDropCriteriaAndRunTimeColumnsAreNotOriginal)
{
    TTableDef source = Rooms();
    // The value and the prefix are set on the source first, so their absence from the copy proves
    // that Assign() drops them. The sort number -2 belongs to the column's definition and is
    // carried over.
    source.SetValues(QStringLiteral("RoomNumber"), 7);
    source.Items(0).FieldNamePrefix = QStringLiteral("r");
    TTableDef copy;
    copy.Assign(source);
    EXPECT_EQ(copy.TableName, QStringLiteral("Rooms"));
    ASSERT_EQ(copy.Count(), 3);
    EXPECT_FALSE(copy.Items(0).IsAssigned());
    EXPECT_TRUE(copy.PrefixOf(copy.Items(0)).isEmpty());
    EXPECT_EQ(copy.Items(2).SortNumber, -2);

    // The source column counts as original, but its copy under a new name does not; renaming a
    // column in place has the same effect.
    const int renamed = copy.Add(source.Items(1), QStringLiteral("TypeCopy"));
    EXPECT_FALSE(copy.Items(renamed).Original);
    copy.RenameAttribute(QStringLiteral("Floor"), QStringLiteral("Level"));
    EXPECT_FALSE(copy.GetItem(QStringLiteral("Level")).Original);

    // The lookup column takes its data type and size from RoomType in the source, hence ftString
    // and 10.
    TAttribute& lookup = copy.AddLookup(QStringLiteral("TYPENAME"), source, nullptr, QStringLiteral("RoomType"),
                                        QStringLiteral("RoomType"), QStringLiteral("RoomType"));
    EXPECT_EQ(lookup.DataType, ftString);
    EXPECT_EQ(lookup.FieldSize, 10);
    EXPECT_EQ(lookup.FTableName, QStringLiteral("virtuel"));
    EXPECT_FALSE(lookup.Original);
}

// Copies of a catalogue template share its unchanged columns: whatever one copy
// changes, through any writer, reaches neither the template nor a second copy.
TEST(TableDef, ACopysChangeReachesNeitherItsTemplateNorAnotherCopy)
{
    TDatabaseDef db;
    // The database definition takes ownership of the template, and the reference is const so that
    // reading through it can't count as a change.
    const TTableDef& rooms = db.Add(std::make_unique<TTableDef>(Rooms()));
    // Each case writes at least to RoomNumber, the column at position 0, because that is the one
    // inspected afterwards.
    const struct {
        const char* Writer;
        std::function<void(TTableDef&)> Change;
    } cases[] = {
        {"SetValues", [](TTableDef& d) { d.SetValues(QStringLiteral("RoomNumber"), 7); }},
        {"SetNullExt", [](TTableDef& d) { d.SetNullExt(QStringLiteral("RoomNumber"), niwAND); }},
        {"SetOperatorExt", [](TTableDef& d) { d.SetOperatorExt(QStringLiteral("RoomNumber"), {oiwGreaterThan}); }},
        {"Items", [](TTableDef& d) { d.Items(0).SortNumber = 9; }},
        {"operator[]", [](TTableDef& d) { d[QStringLiteral("RoomNumber")].FieldSize = 99; }},
        {"PrefixAllAttr", [](TTableDef& d) { d.PrefixAllAttr(QStringLiteral("R")); }},
        {"RenameAttribute",
         [](TTableDef& d) { d.RenameAttribute(QStringLiteral("RoomNumber"), QStringLiteral("No")); }},
        {"Add of an existing name",
         [](TTableDef& d) { d.Add(QStringLiteral("RoomNumber"), ftLargeint, 8, true, true, true, 1, 0); }},
        {"ClearAttrValues", [](TTableDef& d) { d.ClearAttrValues(true); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Writer);
        TTableDef changed;
        changed.Assign(rooms);
        TTableDef other;
        // Assigned before the change, so both copies share the template's columns at the moment
        // one of them is written to.
        other.Assign(rooms);
        c.Change(changed);
        TTableDef copyOfChanged;
        copyOfChanged.Assign(changed);
        // The cast gives both list elements the type const TTableDef*; with differing pointer
        // types the loop's element type could not be deduced.
        for (const TTableDef* d : {&rooms, &static_cast<const TTableDef&>(other)}) {
            // The checks below cover what the cases alter: a leaked rename shows in FieldName, the
            // repeated Add in DataType, operator[] in FieldSize (99 instead of 4), and Items or a
            // full clear in SortNumber (9 or 0 instead of 1).
            const TAttribute& a = d->Items(0);
            EXPECT_EQ(a.FieldName, QStringLiteral("RoomNumber"));
            EXPECT_EQ(a.DataType, ftInteger);
            EXPECT_EQ(a.FieldSize, 4);
            EXPECT_EQ(a.SortNumber, 1);
            EXPECT_FALSE(a.IsAssigned());
            EXPECT_EQ(a.FieldNull, niwNone);
            EXPECT_EQ(a.FieldOperator, TOperatorInWhereSet{oiwEquals});
            EXPECT_TRUE(d->PrefixOf(a).isEmpty());
        }
        // A copy made of the changed copy drops its criteria as every copy does.
        const TAttribute& again = std::as_const(copyOfChanged).Items(0);
        EXPECT_FALSE(again.IsAssigned());
        EXPECT_EQ(again.FieldNull, niwNone);
        EXPECT_TRUE(copyOfChanged.PrefixOf(again).isEmpty());
    }
}

// The prefix each column gets after a run of prefix changes: a definition-wide
// prefix, a column's own (empty: none), a column added afterwards, a copy.
TEST(TableDef, EachColumnTakesItsOwnPrefixOrTheDefinitions)
{
    // Returns a step to be run later, after this call has ended, so the two pointers are captured
    // by value. They point at string literals, which live as long as the program.
    const auto own = [](const char* AName, const char* APrefix) {
        return [=](TTableDef& d) { d.GetItem(QLatin1String(AName)).FieldNamePrefix = QLatin1String(APrefix); };
    };
    const auto all = [](const char* APrefix) { return [=](TTableDef& d) { d.PrefixAllAttr(QLatin1String(APrefix)); }; };
    const auto added = [](TTableDef& d) { d.Add(QStringLiteral("Extra"), ftInteger, 4, false, true, false, 0, 0); };
    const auto cleared = [](TTableDef& d) { d.ClearPrefixes(); };
    // The last change wins: "Floor F, all R" ends with R on Floor, while "all R, Floor F" ends
    // with F. An empty prefix of a column's own holds R off until the next definition-wide prefix,
    // so a following T reaches RoomType too. A column added after "all R" gets none, but one added
    // before it gets R.
    const struct {
        const char* Steps;
        std::vector<std::function<void(TTableDef&)>> Run;
        QStringList Prefixes; // RoomNumber, RoomType, Floor[, Extra]
    } cases[] = {
        {"all R", {all("R")}, {"R", "R", "R"}},
        {"all R, RoomType none", {all("R"), own("RoomType", "")}, {"R", "", "R"}},
        {"all R, Floor F", {all("R"), own("Floor", "F")}, {"R", "R", "F"}},
        {"Floor F, all R", {own("Floor", "F"), all("R")}, {"R", "R", "R"}},
        {"all R, a column added", {all("R"), added}, {"R", "R", "R", ""}},
        {"a column added, all R", {added, all("R")}, {"R", "R", "R", "R"}},
        {"all R, RoomType none, cleared", {all("R"), own("RoomType", ""), cleared}, {"", "", ""}},
        {"all R, RoomType none, all T", {all("R"), own("RoomType", ""), all("T")}, {"T", "T", "T"}},
        {"RoomNumber X, cleared", {own("RoomNumber", "X"), cleared}, {"", "", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Steps);
        TTableDef def = Rooms();
        for (const auto& step : c.Run)
            step(def);
        // The loop below indexes Prefixes by column position, so a case of the wrong length has to
        // stop here. Cases that add a column list four prefixes.
        ASSERT_EQ(def.Count(), c.Prefixes.size());
        for (int i = 0; i < def.Count(); ++i)
            EXPECT_EQ(def.PrefixOf(std::as_const(def).Items(i)), c.Prefixes[i]) << i;
        // A copy starts without prefixes, whether they were set for the whole definition or for
        // one column.
        TTableDef copy;
        copy.Assign(def);
        for (int i = 0; i < copy.Count(); ++i)
            EXPECT_TRUE(copy.PrefixOf(std::as_const(copy).Items(i)).isEmpty()) << i;
    }
}

// Prefixing a copy of a template copies none of the columns it shares.
TEST(TableDef, PrefixingACopyKeepsItsColumnsShared)
{
    TDatabaseDef db;
    const TTableDef& rooms = db.Add(std::make_unique<TTableDef>(Rooms()));
    TTableDef copy;
    copy.Assign(rooms);
    copy.PrefixAllAttr(QStringLiteral("R"));
    // Equal addresses mean that both definitions use the same column object, so the prefix can't
    // be stored in it. as_const matters: Items() on a non-const definition gives a column that may
    // be written to, which can't be the shared one.
    for (int i = 0; i < copy.Count(); ++i)
        EXPECT_EQ(&std::as_const(copy).Items(i), &rooms.Items(i)) << i;
    copy.ClearPrefixes();
    for (int i = 0; i < copy.Count(); ++i)
        EXPECT_EQ(&std::as_const(copy).Items(i), &rooms.Items(i)) << i;
}

TEST(TableDef, DeleteAttributeOfAMissingNameChangesNothing)
{
    TTableDef def = Rooms();
    EXPECT_EQ(def.DeleteAttribute(QStringLiteral("Nope")), -1);
    EXPECT_EQ(def.Count(), 3);
    // Returns the position the column had. The columns after it move up, so Floor goes from 2 to
    // 1.
    EXPECT_EQ(def.DeleteAttribute(QStringLiteral("roomtype")), 1);
    EXPECT_EQ(def.Count(), 2);
    EXPECT_EQ(def.Exist(QStringLiteral("Floor")), 1);
}

TEST(TableDef, AColumnIsFoundWhereverTheHintPoints)
{
    const TTableDef def = Rooms();
    // Name, hint, position: a wrong, negative or past-the-end hint still finds the
    // column; names of another length or case are told apart or matched.
    const std::initializer_list<std::tuple<const char*, int, int>> cases = {
        {"RoomType", 1, 1}, {"roomtype", 1, 1}, {"RoomType", 0, 1}, {"RoomType", -1, 1}, {"Floor", 3, 2},
        {"Floor", 99, 2},   {"Floo", 2, -1},    {"Floors", 2, -1},  {"Nope", 0, -1},
    };
    for (const auto& [name, hint, position] : cases) {
        SCOPED_TRACE(std::string(name) + " at " + std::to_string(hint));
        EXPECT_EQ(def.Exist(QString::fromLatin1(name), hint), position);
        EXPECT_EQ(def.Exist(QString::fromLatin1(name)), position);
    }
}

TEST(TableDef, ColumnNamesMatchInAnyCaseOfTheirLettersOnly)
{
    TTableDef def(QStringLiteral("Stock"));
    for (const char16_t* name : {u"Størrelse", u"Note@", u"Item[1]", u"Cost_A"})
        def.Add(QString::fromUtf16(name), ftString, 10, false, true, false, 0, 0);
    // Letters of either case are the same, other characters only themselves,
    // also those that differ from each other as a letter's two cases do.
    const std::initializer_list<std::pair<const char16_t*, int>> cases = {
        {u"STØRRELSE", 0},
        {u"størrelse", 0},
        {u"Storrelse", -1},
        {u"NOTE@", 1},
        {u"Note`", -1},
        {u"item[1]", 2},
        {u"Item{1]", -1},
        {u"cost_a", 3},
        {u"Cost\x7f"
         u"A",
         -1},
        {u"CostA_", -1},
    };
    for (const auto& [name, position] : cases) {
        const QString text = QString::fromUtf16(name);
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(def.Exist(text), position);
        // A name that exists is tried with the hint on its own position, a missing one with hint
        // 0, so the comparison at the hint has to follow the same rules as the search without one.
        EXPECT_EQ(def.Exist(text, position < 0 ? 0 : position), position);
    }
}

TEST(DatabaseDef, FindsTablesByNameInAnyCase)
{
    TDatabaseDef db;
    db.Add(std::make_unique<TTableDef>(QStringLiteral("stock")));
    db.Add(std::make_unique<TTableDef>(QStringLiteral("Rooms")));
    ASSERT_NE(db.GetTableByName(QStringLiteral("ROOMS")), nullptr);
    // The table found keeps the spelling it was added with, whatever case was asked for; an
    // unknown name gives a null pointer and no exception.
    EXPECT_EQ(db.GetTableByName(QStringLiteral("Stock"))->TableName, QStringLiteral("stock"));
    EXPECT_EQ(db.GetTableByName(QStringLiteral("Nope")), nullptr);
}

} // namespace vendrix
