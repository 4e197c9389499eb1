/*
 * Checks the statement text and the parameters that the composer produces, for SQLite and
 * PostgreSQL, without running anything. Criteria, NULL rules and operators are put on the
 * composer's table definition, and CreateSQL turns them into a list of lines plus named
 * parameters. For writing statements a Begin...Mode call comes first and ExecSQLBuild composes the
 * text. The parameterised suite compares whole SELECT texts per dialect, while the single tests
 * after it look at bound values, refusals, the writing statements and when a text is composed
 * again.
 */
#include "core/Currency.h"
#include "core/OrvantaException.h"
#include "data/sets/SqlComposer.h"
#include "TestTable.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>
#include <cctype>
#include <functional>

namespace vendrix {

namespace {

// The fixture table: every kind of column the statements treat differently.

const TSqlDialect* const kDialects[] = {&TSqlDialect::SQLite(), &TSqlDialect::PostgreSQL()};

} // namespace

// Statement texts per case: `sqlite` holds for both engines unless `postgres` is given.
struct TextCase {
    const char* name;
    std::function<void(TSqlComposer&)> setup;
    // One entry per line of the statement, compared exactly. Blanks count, so "WHERE  T.Note IS
    // NULL" with two blanks differs from the same text with one.
    QStringList sqlite;
    // An empty list means that PostgreSQL is held to the sqlite list. A case needs its own entry
    // here just where the texts differ, as with the FOR UPDATE line of the row lock.
    QStringList postgres;
};

// GoogleTest finds this function through the namespace of TextCase, so it has to stay beside the
// type. With it a failing case is reported by its name instead of a dump of the object's bytes.
void PrintTo(const TextCase& ATc, std::ostream* AOs)
{
    *AOs << ATc.name;
}

class SqlComposerText : public ::testing::TestWithParam<TextCase> {};

TEST_P(SqlComposerText, ComposesTheExpectedStatementPerDialect)
{
    const TextCase& tc = GetParam();
    const TTableDef t = MakeTestTable();
    // Each dialect gets a new composer, and the case's setup runs again on it, so a setup must be
    // repeatable and may not keep state of its own between the two runs.
    for (const TSqlDialect* dialect : kDialects) {
        TSqlComposer c(*dialect, QStringLiteral("TTestFX"));
        c.SetTableDef(&t);
        tc.setup(c);
        c.CreateSQL();
        const QStringList& expected = (dialect->Provider() == TDbProvider::PostgreSQL && !tc.postgres.isEmpty())
                                          ? tc.postgres
                                          : tc.sqlite;
        EXPECT_EQ(c.SQL(), expected) << tc.name << " on " << dialect->Name().toStdString() << "\n"
                                     << c.SQLText().toStdString();
    }
}

namespace {
// The leading comment joins the class name given to the composer with the method that wrote the
// text. The blank at the end belongs to the line and is compared too.
const QString kSelect = QStringLiteral("/*TTestFX.CreateSQL*/ SELECT * FROM T ");
} // namespace

// Each entry holds a name, the setup, the SQLite lines and the PostgreSQL lines. The setup runs
// before CreateSQL, so it only describes the query. What the NULL rules give depends on whether
// the column also has a value: niwOR on Status with value 1 becomes a COALESCE comparison, while
// on Note without a value it becomes "OR T.Note IS NULL" behind the preceding condition.
INSTANTIATE_TEST_SUITE_P(
    Criteria, SqlComposerText,
    ::testing::Values(
        TextCase{"no criteria", [](TSqlComposer&) {}, {kSelect}, {}},
        TextCase{"one criterion", [](TSqlComposer& c) { Set(c, "Status", 12); },
                 {kSelect, "WHERE T.Status=:Status"}, {}},
        TextCase{"second criterion joins with AND",
                 [](TSqlComposer& c) { Set(c, "Id", 1); Set(c, "Status", 2); },
                 {kSelect, "WHERE T.Id=:Id", "AND T.Status=:Status"}, {}},
        TextCase{"IS NULL rule as first criterion", [](TSqlComposer& c) { Null(c, "Note", niwAND); },
                 {kSelect, "WHERE  T.Note IS NULL"}, {}},
        TextCase{"IS NULL rule ignores a value", [](TSqlComposer& c) { Set(c, "Note", "x"); Null(c, "Note", niwAND); },
                 {kSelect, "WHERE  T.Note IS NULL"}, {}},
        TextCase{"OR NULL without value joins the preceding condition",
                 [](TSqlComposer& c) { Set(c, "Status", 2); Null(c, "Note", niwOR); },
                 {kSelect, "WHERE T.Status=:Status", " OR T.Note IS NULL"}, {}},
        TextCase{"OR NULL with value", [](TSqlComposer& c) { Set(c, "Status", 1); Null(c, "Status", niwOR); },
                 {kSelect, "WHERE COALESCE(T.Status, :Status) = :Status"}, {}},
        TextCase{"NOR with value", [](TSqlComposer& c) { Set(c, "Status", 1); Null(c, "Status", niwNOR); },
                 {kSelect, "WHERE COALESCE(T.Status, :Status) <> :Status"}, {}},
        TextCase{"NAND without value, first and second",
                 [](TSqlComposer& c) { Null(c, "Name", niwNAND); Null(c, "Note", niwNAND); },
                 {kSelect, "WHERE  NOT T.Name IS NULL", " AND NOT T.Note IS NULL"}, {}},
        TextCase{"NAND with value", [](TSqlComposer& c) { Set(c, "Status", 3); Null(c, "Status", niwNAND); },
                 {kSelect, "WHERE T.Status=:Status"}, {}},
        TextCase{"NOR without value writes nothing and the next condition starts the WHERE",
                 [](TSqlComposer& c) { Null(c, "Name", niwNOR); Set(c, "Status", 1); },
                 {kSelect, "WHERE T.Status=:Status"}, {}},
        TextCase{"greater or equal as second criterion",
                 [](TSqlComposer& c) { Set(c, "Id", 1); Set(c, "Status", 2); Op(c, "Status", {oiwGreaterThan, oiwEquals}); },
                 {kSelect, "WHERE T.Id=:Id", "AND T.Status>=:Status"}, {}},
        TextCase{"operators",
                 [](TSqlComposer& c) {
                     // Status is set before Name here, yet the expected text has Name first. The
                     // order in which criteria are set does not decide the order of the
                     // conditions.
                     Set(c, "Id", 1); Op(c, "Id", {oiwLessThan});
                     Set(c, "Status", 2); Op(c, "Status", {oiwNotEquals});
                     Set(c, "Name", "A%"); Op(c, "Name", {oiwLIKE});
                     Set(c, "Rate", 0.5); Op(c, "Rate", {});
                 },
                 {kSelect, "WHERE T.Id<:Id", "AND T.Name LIKE :Name", "AND T.Status <> :Status", "AND T.Rate:Rate"}, {}},
        TextCase{"value list", [](TSqlComposer& c) { c.TableDef()->Add("Status", TValueList{{"1", 1}, {"3", 3}, {"5", 5}}); },
                 {kSelect, "WHERE T.Status in (1,3,5)"}, {}},
        TextCase{"CSV of numbers is parsed",
                 [](TSqlComposer& c) { Set(c, "Status", " 1, 3,5 "); Op(c, "Status", {oiwIN}); },
                 {kSelect, "WHERE T.Status in (1,3,5)"}, {}},
        TextCase{"NOT IN of numbers",
                 [](TSqlComposer& c) { Set(c, "Status", "2,3"); Op(c, "Status", {oiwNotIN}); },
                 {kSelect, "WHERE T.Status not in (2,3)"}, {}},
        TextCase{"IN of texts binds each entry",
                 [](TSqlComposer& c) { Set(c, "Name", "'Alpha','O''Neil'"); Op(c, "Name", {oiwIN}); },
                 {kSelect, "WHERE T.Name in (:Name_In1,:Name_In2)"}, {}},
        TextCase{"empty IN list selects nothing",
                 [](TSqlComposer& c) { Set(c, "Status", ""); Op(c, "Status", {oiwIN}); },
                 {kSelect, "WHERE 1=0"}, {}},
        TextCase{"alias prefix", [](TSqlComposer& c) { Set(c, "Status", 1); c.TableDef()->PrefixAllAttr("x"); },
                 {kSelect, "WHERE x.Status=:Status"}, {}},
        TextCase{"run-time column is not qualified",
                 [](TSqlComposer& c) { c.TableDef()->RenameAttribute("Status", "S2"); Set(c, "S2", 1); },
                 {kSelect, "WHERE S2=:S2"}, {}},
        TextCase{"parameter already in a custom statement gets no condition",
                 [](TSqlComposer& c) {
                     // The first two arguments of Add form the leading comment of the statement.
                     // As the text already names :Status, a second condition on it would be
                     // redundant. Id is not named there, so it is added, and with AND because the
                     // text has its own WHERE.
                     c.SelectSQL().Add("TTestFX", "ByStatus", " SELECT * FROM T WHERE Status = :Status");
                     Set(c, "Status", 1); Set(c, "Id", 2);
                 },
                 {"/*TTestFX.ByStatus*/ SELECT * FROM T WHERE Status = :Status", "AND T.Id=:Id"}, {}},
        TextCase{"a list or NULL rule is written although the statement names the parameter",
                 [](TSqlComposer& c) {
                     c.SelectSQL().Add("TTestFX", "ByStatus",
                                       " SELECT * FROM T WHERE Status = :Status AND Note = :Note AND Id = :Id");
                     // A list cannot be expressed by the single :Status in the text, so its
                     // condition is written all the same, and so is the one for the NULL rule on
                     // Note. Id has a plain value and is the counter-example: its parameter is in
                     // the text and no condition follows.
                     Set(c, "Status", "2,3"); Op(c, "Status", {oiwIN});
                     Set(c, "Note", "x"); Null(c, "Note", niwOR);
                     Set(c, "Id", 4);
                 },
                 {"/*TTestFX.ByStatus*/ SELECT * FROM T WHERE Status = :Status AND Note = :Note AND Id = :Id",
                  "AND T.Status in (2,3)", " OR T.Note IS NULL"}, {}},
        TextCase{"parameter name that only starts another one still gets its condition",
                 [](TSqlComposer& c) {
                     // The text contains ":Name" only as the beginning of ":NameLike". Parameter
                     // names have to be compared whole, otherwise the criterion on Name would be
                     // dropped silently and the query would return too many rows.
                     c.SelectSQL().Add("TTestFX", "ByName", " SELECT * FROM T WHERE Note = :NameLike");
                     Set(c, "Name", "A");
                 },
                 {"/*TTestFX.ByName*/ SELECT * FROM T WHERE Note = :NameLike", "AND T.Name=:Name"}, {}},
        TextCase{"no rows", [](TSqlComposer& c) {
                     // Both a criterion and an extra condition are present, to show that smNone
                     // replaces them: the single condition 1=2 is all that remains.
                     Set(c, "Status", 1); c.WhereSQL().Add("AND Status < 6"); c.SetSelectMode({smNone}); },
                 {kSelect, "WHERE 1=2"}, {}},
        TextCase{"extra condition starts the WHERE", [](TSqlComposer& c) { c.WhereSQL().Add("AND Status < 6"); },
                 {kSelect, "WHERE Status < 6"}, {}},
        TextCase{"extra condition after criteria stays",
                 [](TSqlComposer& c) { Set(c, "Id", 1); c.WhereSQL().Add("AND Status < 6"); },
                 {kSelect, "WHERE T.Id=:Id", "AND Status < 6"}, {}},
        TextCase{"extra condition without AND",
                 [](TSqlComposer& c) { c.WhereSQL().Add("Status < 6"); },
                 {kSelect, "WHERE Status < 6"}, {}},
        TextCase{"sort numbers",
                 [](TSqlComposer& c) { c.TableDef()->GetItem("Name").SortNumber = 2; c.TableDef()->GetItem("Status").SortNumber = -1; },
                 {kSelect, "ORDER BY T.Status DESC,T.Name"}, {}},
        TextCase{"custom order and having",
                 [](TSqlComposer& c) {
                     // The custom ORDER BY takes the place of the one that SortNumber 2 would
                     // give. The text set as HAVING is put at the very end, after the order, which
                     // is why a LIMIT works there.
                     c.TableDef()->GetItem("Name").SortNumber = 2; c.SetOrderBySQL("ORDER BY Id"); c.SetHavingSQL("LIMIT 3"); },
                 {kSelect, "ORDER BY Id", "LIMIT 3"}, {}},
        TextCase{"extra condition continues a WHERE on a line after the join",
                 [](TSqlComposer& c) {
                     c.SelectSQL().Add("TTestFX", "Joined", " SELECT T.* FROM T");
                     c.SelectSQL().Add("JOIN U ON U.Id = T.Id");
                     // This WHERE comes after the last JOIN and so belongs to the outer statement.
                     // The extra condition can continue it and keeps its AND.
                     c.SelectSQL().Add("WHERE U.Id > 0");
                     c.WhereSQL().Add("AND Status < 6");
                 },
                 {"/*TTestFX.Joined*/ SELECT T.* FROM T", "JOIN U ON U.Id = T.Id", "WHERE U.Id > 0", "AND Status < 6"}, {}},
        TextCase{"a WHERE before the last FROM is a sub-select's: the extra condition opens its own",
                 [](TSqlComposer& c) {
                     // The WHERE in this line stands before the outer FROM and belongs to the
                     // sub-select. Taking it for the statement's own would leave "FROM T AND
                     // Status < 6", which is no valid SQL, so the AND has to become a WHERE.
                     c.SelectSQL().Add("TTestFX", "Sub", " SELECT Id, (SELECT 1 FROM U WHERE U.Id = T.Id) AS One");
                     c.SelectSQL().Add("FROM T");
                     c.WhereSQL().Add("AND Status < 6");
                 },
                 {"/*TTestFX.Sub*/ SELECT Id, (SELECT 1 FROM U WHERE U.Id = T.Id) AS One", "FROM T", "WHERE Status < 6"},
                 {}},
        TextCase{"a WHERE before the last JOIN opens one too",
                 [](TSqlComposer& c) {
                     // Here the inner WHERE follows the last FROM, so looking at FROM alone would
                     // not be enough. The JOIN in the next line shows that the inner query has
                     // ended.
                     c.SelectSQL().Add("TTestFX", "SubJoin", " SELECT * FROM (SELECT * FROM T WHERE Id > 0) X");
                     c.SelectSQL().Add("JOIN U ON U.Id = X.Id");
                     c.WhereSQL().Add("AND Status < 6");
                 },
                 {"/*TTestFX.SubJoin*/ SELECT * FROM (SELECT * FROM T WHERE Id > 0) X", "JOIN U ON U.Id = X.Id",
                  "WHERE Status < 6"},
                 {}},
        TextCase{"read hints and planner options leave no text",
                 [](TSqlComposer& c) { c.SetTableHintSet({sthReadCommitted, sthNoLock}); c.SetOptionFast(10); },
                 {kSelect}, {}},
        TextCase{"row lock", [](TSqlComposer& c) { Set(c, "Id", 1); c.SetTableHintSet({sthRowLock}); },
                 {kSelect, "WHERE T.Id=:Id"}, {kSelect, "WHERE T.Id=:Id", "FOR UPDATE"}},
        TextCase{"count", [](TSqlComposer& c) { c.SelectCount(); Set(c, "Status", 1); },
                 {"/*TTestFX.SelectCount*/ SELECT COUNT(*) FROM T ", "WHERE T.Status=:Status"}, {}},
        TextCase{"mapping column",
                 [](TSqlComposer& c) { c.AddMappingFieldStr(); },
                 {"/*TTestFX.AddMappingFieldStr*/ SELECT *,printf('%4095s', '') AS TABLE_MAPPING FROM T "},
                 {"/*TTestFX.AddMappingFieldStr*/ SELECT *,repeat(' ', 4095) AS TABLE_MAPPING FROM T "}},
        TextCase{"parameters from name lists",
                 [](TSqlComposer& c) { c.CreateParams("Status;?", "pStatus;pHotel"); },
                 {kSelect, "WHERE Status = :pStatus", "AND -1 <> :pHotel"}, {}},
        TextCase{"inserted select column",
                 [](TSqlComposer& c) {
                     // The sub-select has a "from" of its own, in lower case. The new column must
                     // go before the outer FROM, which gives ",Name FROM T", and not into the
                     // brackets.
                     c.SelectSQL().Add("TTestFX", "Sel", " SELECT Id, (SELECT 1 from U) AS One");
                     c.SelectSQL().Add("FROM T"); c.SelectSQL().InsertField("Name"); },
                 {"/*TTestFX.Sel*/ SELECT Id, (SELECT 1 from U) AS One", ",Name FROM T"}, {}}),
    [](const ::testing::TestParamInfo<TextCase>& info) {
        // GoogleTest accepts only letters, digits and underscores in these names and wants them
        // unique, so "row lock" becomes "row_lock". Two case names that differ only in blanks or
        // punctuation would collide. The cast to unsigned char is needed because isalnum is
        // undefined for negative values.
        std::string name;
        for (const char* p = info.param.name; *p; ++p)
            name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return name;
    });

namespace {

// Joins a table definition and a composer that points at it. The definition is declared first, so
// it is built before the composer and destroyed after it.
struct Fixture {
    explicit Fixture(const TSqlDialect& ADialect = TSqlDialect::SQLite()) : c(ADialect, QStringLiteral("TTestFX"))
    {
        c.SetTableDef(&t);
    }
    TTableDef t = MakeTestTable();
    TSqlComposer c;
};

} // namespace

TEST(SqlComposer, CriteriaValuesAreBoundTypedAndOnlyWhereTheStatementUsesThem)
{
    Fixture f;
    Set(f.c, "Id", 12);
    Set(f.c, "Note", "x");
    Null(f.c, "Note", niwAND); // the IS NULL rule does not bind its value
    // The quoted list is split into two texts, each with a parameter of its own. Together with Id
    // this makes the three expected parameters, as the value of Note is left out.
    Set(f.c, "Name", "'A','B'");
    Op(f.c, "Name", {oiwIN});
    f.c.CreateSQL();
    const TSqlParams bound = f.c.BoundParams();
    EXPECT_EQ(bound.Count(), 3);
    EXPECT_EQ(bound.Value("Id"), QVariant(12));
    EXPECT_EQ(bound.Value("Name_In1"), QVariant(QStringLiteral("A")));
    EXPECT_EQ(bound.Value("Name_In2"), QVariant(QStringLiteral("B")));
    EXPECT_FALSE(bound.Contains("Note"));
}

TEST(SqlComposer, InListsRefuseAnythingButNumbers)
{
    // Numbers of a list are written into the statement text itself, so each entry has to be a
    // plain finite number. One bad entry refuses the whole list, as "1,2,x" shows. "1e999" looks
    // like a number but exceeds the range of a double, and "inf" and "nan" are no numbers SQL
    // could compare with as bare words.
    const std::pair<const char*, const char*> cases[] = {
        {"Status", "1;DELETE FROM T"}, {"Status", "1) OR (1=1"}, {"Status", "1,2,x"}, {"Status", "0x10"},
        {"Rate", "1.5,inf"},           {"Rate", "nan"},          {"Rate", "-inf"},    {"Rate", "1e999"}};
    for (const auto& [column, bad] : cases) {
        Fixture f;
        Set(f.c, column, bad);
        Op(f.c, column, {oiwIN});
        EXPECT_THROW(f.c.CreateSQL(), EOrvantaException) << column << " " << bad;
    }
}

TEST(SqlComposer, FloatsAreBoundAsDoublesAndMoneyAsExactDecimals)
{
    for (const TSqlDialect* dialect : kDialects) {
        Fixture f(*dialect);
        Set(f.c, "Rate", 12.34567);
        // The same input is given to both columns to show the difference: the float keeps
        // 12.34567, while money is rounded to four decimals, 12.3457. PostgreSQL receives it as
        // decimal text, SQLite as a double.
        Set(f.c, "Amount", 12.34567);
        f.c.CreateSQL();
        EXPECT_EQ(f.c.Params().Value("Rate").typeId(), QMetaType::Double);
        EXPECT_DOUBLE_EQ(f.c.Params().Value("Rate").toDouble(), 12.34567);
        if (dialect->Provider() == TDbProvider::PostgreSQL)
            EXPECT_EQ(f.c.Params().Value("Amount"), QVariant(QStringLiteral("12.3457")));
        else
            EXPECT_DOUBLE_EQ(f.c.Params().Value("Amount").toDouble(), 12.3457);
    }
    Fixture f;
    // A unit is a ten-thousandth, so 15 units are 0.0015. A currency value has to arrive with this
    // scale and not as the number 15.
    Set(f.c, "Amount", QVariant::fromValue(TCurrency::FromUnits(15)));
    f.c.CreateSQL();
    EXPECT_DOUBLE_EQ(f.c.Params().Value("Amount").toDouble(), 0.0015);
}

TEST(SqlComposer, ParameterOfAColumnTypeWithoutParametersNamesColumnValueAndType)
{
    TTableDef def(QStringLiteral("P"));
    def.Add(QStringLiteral("Pic"), ftBlob, 0, false, true, false, 0, 0);
    TSqlComposer c(TSqlDialect::SQLite(), QStringLiteral("TPicFX"));
    c.SetTableDef(&def);
    c.TableDef()->SetValues(QStringLiteral("Pic"), 5);
    // The exception is caught by hand because the whole message is compared: it has to name the
    // class, the column, the type of the value and the type of the column. FAIL ends the test if
    // nothing is thrown.
    try {
        c.CreateSQL();
        FAIL() << "no error";
    } catch (const EOrvantaException& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("TPicFX.CreateParamSQL: : Variant Field \"Pic\" Value of type \"int\" "
                                              "does not match the original Field DataType \"ftBlob\""));
    }
}

TEST(SqlComposer, InsertListsAssignedColumnsInReverseOrderAndWritesExplicitNulls)
{
    Fixture f;
    // Both a sort number and a custom order are set to prove that neither gets into the INSERT.
    f.t.GetItem("Name").SortNumber = 1;
    f.c.SetTableDef(&f.t);
    f.c.SetOrderBySQL("ORDER BY Id");
    f.c.BeginInsertMode();
    Set(f.c, "Name", "Alpha");
    Set(f.c, "Status", 1);
    // An explicit NULL counts as an assigned value: the column is listed and a null parameter
    // bound. A column that is never assigned, such as Id here, does not appear in the statement at
    // all.
    Set(f.c, "Note", TAttribute::NullValue());
    f.c.ExecSQLBuild();
    EXPECT_EQ(f.c.SQL(), QStringList{"/*TTestFX.ExecSQLBuild.SQLInsertBuild*/ INSERT INTO T (Note,Status,Name) "
                                     "VALUES (:Note,:Status,:Name)"});
    EXPECT_EQ(f.c.ExecSQLMode(), esqlValues);
    EXPECT_TRUE(f.c.Params().Contains("Note"));
    EXPECT_TRUE(f.c.Params().Value("Note").isNull());
    EXPECT_EQ(f.c.Params().Value("Name"), QVariant(QStringLiteral("Alpha")));
}

// Entering insert mode alone assigns no column, and with nothing to write the build throws instead
// of composing an INSERT.
TEST(SqlComposer, InsertWithoutValuesIsRefused)
{
    Fixture f;
    f.c.BeginInsertMode();
    EXPECT_THROW(f.c.ExecSQLBuild(), EOrvantaException);
}

TEST(SqlComposer, UpdateTakesTheCriteriaBeforeEditAsItsWhere)
{
    Fixture f;
    Set(f.c, "Id", 5);
    // This call divides the two roles of a value: what was set before it becomes the WHERE, what
    // is set after it becomes the SET list. Id = 5 must therefore be set first, and its value
    // still has to be bound after the definition has been cleared.
    f.c.BeginUpdateMode();
    EXPECT_FALSE(f.c.TableDef()->GetItem("Id").IsAssigned()) << "criteria are cleared for the new values";
    Set(f.c, "Name", "New");
    Set(f.c, "Note", TAttribute::NullValue());
    f.c.ExecSQLBuild();
    EXPECT_EQ(f.c.SQL(), (QStringList{"/*TTestFX.ExecSQLBuild.SQLUpdateBuild*/ UPDATE T SET Name=:Name", ",Note=:Note",
                                      "WHERE T.Id=:Id"}));
    EXPECT_EQ(f.c.Params().Value("Id"), QVariant(5));
    EXPECT_TRUE(f.c.Params().Value("Note").isNull());
}

TEST(SqlComposer, UpdateOfACriterionColumnKeepsTheOldValueInItsWhere)
{
    Fixture f;
    Set(f.c, "Status", 1);
    f.c.WhereSQL().Add("AND Id > 0");
    f.c.BeginUpdateMode();
    // Status is now needed twice, with 1 to find the rows and 2 to write. The new value gets the
    // name Status_New, since one shared parameter would make the statement look for the rows that
    // already hold 2.
    Set(f.c, "Status", 2);
    f.c.ExecSQLBuild();
    EXPECT_EQ(f.c.SQL(), (QStringList{"/*TTestFX.ExecSQLBuild.SQLUpdateBuild*/ UPDATE T SET Status=:Status_New",
                                      "WHERE T.Status=:Status", "AND Id > 0"}));
    EXPECT_EQ(f.c.Params().Value("Status"), QVariant(1));
    EXPECT_EQ(f.c.Params().Value("Status_New"), QVariant(2));
}

// An UPDATE or DELETE without a WHERE would hit the entire table, so a forgotten criterion must
// end in an exception. In the third block SetAllRows(true) states the intent, and the bare DELETE
// is composed.
TEST(SqlComposer, UpdateAndDeleteWithoutConditionAreRefusedUnlessEveryRowIsAsked)
{
    {
        Fixture f;
        f.c.BeginUpdateMode();
        Set(f.c, "Status", 1);
        EXPECT_THROW(f.c.ExecSQLBuild(), EOrvantaException);
    }
    {
        Fixture f;
        f.c.BeginDeleteMode();
        EXPECT_THROW(f.c.ExecSQLBuild(), EOrvantaException);
    }
    {
        Fixture f;
        f.c.SetAllRows(true);
        f.c.BeginDeleteMode();
        f.c.ExecSQLBuild();
        EXPECT_EQ(f.c.SQL(), QStringList{"/*TTestFX.ExecSQLBuild*/ DELETE FROM T"});
    }
}

TEST(SqlComposer, DeleteCarriesItsConditionsAndNoOrderBy)
{
    Fixture f;
    f.t.GetItem("Name").SortNumber = 1;
    f.c.SetTableDef(&f.t);
    f.c.BeginDeleteMode();
    // For a delete the criteria are set after the mode has begun, unlike an update, because there
    // are no new values to keep apart from them.
    Set(f.c, "Id", 3);
    f.c.ExecSQLBuild();
    EXPECT_EQ(f.c.SQL(), (QStringList{"/*TTestFX.ExecSQLBuild*/ DELETE FROM T", "WHERE T.Id=:Id"}));
}

TEST(SqlComposer, StatementIsComposedAgainOnlyAfterAChange)
{
    Fixture f;
    f.c.CreateSQL();
    EXPECT_FALSE(f.c.SqlChanged());
    Set(f.c, "Id", 1); // a criterion set on the definition alone does not mark the statement
    f.c.CreateSQL();
    // Id has been set by now, but the text was not marked as changed, so CreateSQL kept the single
    // SELECT line.
    EXPECT_EQ(f.c.SQL().size(), 1);
    f.c.WhereSQL().Add("AND Status = 1");
    EXPECT_TRUE(f.c.SqlChanged());
    f.c.CreateSQL();
    // The added condition marks the statement, and the new composition also picks up the earlier
    // Id: SELECT, the condition on Id and the extra condition make three lines.
    EXPECT_EQ(f.c.SQL().size(), 3);
    f.c.ClearSQL(true);
    EXPECT_TRUE(f.c.SqlChanged());
    EXPECT_TRUE(f.c.SQL().isEmpty());
}

TEST(SqlComposer, FieldExistQuestionIsBoundNotPasted)
{
    Fixture f;
    // The table name is a value to look up and not part of the statement. Its quote and semicolon
    // must come back unchanged in pTableName and leave no trace in the text.
    f.c.SelectFieldExist("T'; DROP TABLE T; --", "Name");
    f.c.CreateSQL();
    EXPECT_FALSE(f.c.SQLText().contains("DROP"));
    EXPECT_EQ(f.c.BoundParams().Value("pTableName"), QVariant(QStringLiteral("T'; DROP TABLE T; --")));
}

} // namespace vendrix
