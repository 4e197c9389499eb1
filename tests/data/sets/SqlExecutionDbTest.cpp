// Generated statements run on a seeded database of the engine under test and
// touch exactly the expected rows.

#include "core/Currency.h"
#include "data/sets/SqlComposer.h"
#include "TestTable.h"
#include "support/TestDatabase.h"

#include <QDateTime>
#include <QSqlQuery>
#include <functional>
#include <memory>
#include <gtest/gtest.h>

namespace vendrix {

namespace {


// Gives each test a new database with the same five rows. They are inserted in order and get the
// Ids 1 to 5, which the expected lists refer to: Alpha is 1, Beta 2, Anna 3, Gamma 4 and Delta 5.
// Changing or reordering a row affects the expectations of all tests below.
class SqlExecution : public ::testing::Test {
protected:
    void SetUp() override
    {
        db.CreateTable(def);
        struct Row {
            const char* name;
            QVariant status;
            double amount;
            QVariant rate;
            QVariant note;
            QDateTime created;
            bool active;
        };
        // NULLs are spread over different columns: Status of Anna, Rate of Gamma, Note of Beta and
        // Gamma. The amounts include zero and a negative one, and two of the times are midnight,
        // which the comparison with a date alone needs.
        const Row rows[] = {
            {"Alpha", 1, 12.5, 0.25, "n1", QDateTime(QDate(2026, 1, 1), QTime(10, 0)), true},
            {"Beta", 2, 7.25, 0.5, TAttribute::NullValue(), QDateTime(QDate(2026, 2, 1), QTime(0, 0)), false},
            {"Anna", TAttribute::NullValue(), 100, 1.5, "n3", QDateTime(QDate(2026, 3, 1), QTime(8, 30)), true},
            {"Gamma", 1, 0, TAttribute::NullValue(), TAttribute::NullValue(), QDateTime(QDate(2026, 4, 1), QTime(0, 0)), false},
            {"Delta", 3, -5.5, 2.0, "n5", QDateTime(QDate(2026, 5, 1), QTime(23, 59)), true},
        };
        for (const Row& r : rows) {
            // The rows are written by the composer itself, so the seeding also runs the generated
            // INSERT with typed values and explicit NULLs on the engine. A new composer per row
            // keeps values of the previous row out.
            auto owner = Composer();
        TSqlComposer& c = *owner;
            c.BeginInsertMode();
            c.TableDef()->SetValues("Name", QString::fromUtf8(r.name));
            c.TableDef()->SetValues("Status", r.status);
            c.TableDef()->SetValues("Amount", QVariant::fromValue(TCurrency::FromDouble(r.amount)));
            c.TableDef()->SetValues("Rate", r.rate);
            c.TableDef()->SetValues("Note", r.note);
            c.TableDef()->SetValues("Created", r.created);
            c.TableDef()->SetValues("Active", r.active);
            c.ExecSQLBuild();
            EXPECT_EQ(Run(c).numRowsAffected(), 1);
        }
    }

    std::unique_ptr<TSqlComposer> Composer()
    {
        auto c = std::make_unique<TSqlComposer>(db.Dialect(), QStringLiteral("TTestFX"));
        c->SetTableDef(&def);
        return c;
    }

    // Runs reading and writing statements alike. A text already built by ExecSQLBuild has to
    // survive this CreateSQL call, which composes again only after a change. The parameters are
    // fetched after it, since composing is what determines them.
    QSqlQuery Run(TSqlComposer& AC)
    {
        AC.CreateSQL();
        return db.Exec(AC.SQLText(), AC.BoundParams());
    }

    // Reads the table with SQL written by hand, so the effect of a generated statement is not
    // checked by another generated one. The caller passes the word WHERE along with its condition.
    QList<int> Ids(const QString& AWhere = QString())
    {
        QSqlQuery q = db.Exec(QStringLiteral("SELECT Id FROM T ") + AWhere + QStringLiteral(" ORDER BY Id"));
        QList<int> ids;
        while (q.next())
            ids << q.value(0).toInt();
        return ids;
    }

    // Keeps the order in which the rows arrive, so the comparison also checks the sorting. A case
    // that expects more than one row has to set a sort, as SQL promises no order without one.
    QList<int> Select(TSqlComposer& AC)
    {
        QSqlQuery q = Run(AC);
        QList<int> ids;
        while (q.next())
            ids << q.value(QStringLiteral("Id")).toInt();
        return ids;
    }

    TTestDatabase db;
    TTableDef def = MakeTestTable();
};


} // namespace

TEST_F(SqlExecution, SelectsExactlyTheRowsOfEachCriterion)
{
    struct Case {
        const char* name;
        std::function<void(TSqlComposer&)> setup;
        QList<int> ids;
    };
    // Anna's NULL status tells the rules apart. "Not equals" skips her because NULL <> 1 is not
    // true. With niwOR the condition COALESCE(T.Status, 1) = 1 lets her in, giving 1, 3 and 4, and
    // with niwNOR the same COALESCE compared by <> keeps her out. In "descending sort" Delta (3)
    // and Beta (2) come first, and Alpha and Gamma, both 1, are put in order by Id.
    const Case cases[] = {
        {"all rows, ordered", [](TSqlComposer& c) { Sort(c, "Id", 1); }, {1, 2, 3, 4, 5}},
        {"equals", [](TSqlComposer& c) { Set(c, "Status", 1); Sort(c, "Id", 1); }, {1, 4}},
        {"greater or equal", [](TSqlComposer& c) { Set(c, "Status", 2); Op(c, "Status", {oiwGreaterThan, oiwEquals}); Sort(c, "Id", 1); }, {2, 5}},
        {"less than", [](TSqlComposer& c) { Set(c, "Status", 2); Op(c, "Status", {oiwLessThan}); Sort(c, "Id", 1); }, {1, 4}},
        {"not equals skips NULL", [](TSqlComposer& c) { Set(c, "Status", 1); Op(c, "Status", {oiwNotEquals}); Sort(c, "Id", 1); }, {2, 5}},
        {"LIKE is bound", [](TSqlComposer& c) { Set(c, "Name", "A%"); Op(c, "Name", {oiwLIKE}); Sort(c, "Id", 1); }, {1, 3}},
        {"equal or NULL", [](TSqlComposer& c) { Set(c, "Status", 1); Null(c, "Status", niwOR); Sort(c, "Id", 1); }, {1, 3, 4}},
        {"not equal, NULL excluded", [](TSqlComposer& c) { Set(c, "Status", 1); Null(c, "Status", niwNOR); Sort(c, "Id", 1); }, {2, 5}},
        {"IS NULL", [](TSqlComposer& c) { Null(c, "Note", niwAND); Sort(c, "Id", 1); }, {2, 4}},
        {"NOT NULL", [](TSqlComposer& c) { Null(c, "Note", niwNAND); Sort(c, "Id", 1); }, {1, 3, 5}},
        {"or NULL joins the preceding condition",
         [](TSqlComposer& c) { Set(c, "Status", 2); Null(c, "Note", niwOR); Sort(c, "Id", 1); }, {2, 4}},
        {"value list", [](TSqlComposer& c) { c.TableDef()->Add("Id", TValueList{{"2", 2}, {"5", 5}}); Sort(c, "Id", 1); }, {2, 5}},
        {"CSV of numbers", [](TSqlComposer& c) { Set(c, "Id", "1, 3,4"); Op(c, "Id", {oiwIN}); Sort(c, "Id", 1); }, {1, 3, 4}},
        {"NOT IN", [](TSqlComposer& c) { Set(c, "Id", "1,3,4"); Op(c, "Id", {oiwNotIN}); Sort(c, "Id", 1); }, {2, 5}},
        {"texts in a list", [](TSqlComposer& c) { Set(c, "Name", "'Beta','O''Neil',Delta"); Op(c, "Name", {oiwIN}); Sort(c, "Id", 1); }, {2, 5}},
        {"empty list", [](TSqlComposer& c) { Set(c, "Id", ""); Op(c, "Id", {oiwIN}); }, {}},
        {"money compares exactly", [](TSqlComposer& c) { Set(c, "Amount", 7.25); Sort(c, "Id", 1); }, {2}},
        {"money range", [](TSqlComposer& c) { Set(c, "Amount", 0); Op(c, "Amount", {oiwLessThan}); }, {5}},
        {"float", [](TSqlComposer& c) { Set(c, "Rate", 0.5); Op(c, "Rate", {oiwGreaterThan}); Sort(c, "Id", 1); }, {3, 5}},
        {"date-time from", [](TSqlComposer& c) {
             // The limit is exactly the time of Anna's row, so her Id 3 in the result proves that
             // the bound is inclusive to the minute.
             Set(c, "Created", QDateTime(QDate(2026, 3, 1), QTime(8, 30))); Op(c, "Created", {oiwGreaterThan, oiwEquals}); Sort(c, "Id", 1); }, {3, 4, 5}},
        {"date alone", [](TSqlComposer& c) { Set(c, "Created", QDate(2026, 2, 1)); }, {2}},
        {"boolean", [](TSqlComposer& c) { Set(c, "Active", true); Sort(c, "Id", 1); }, {1, 3, 5}},
        {"descending sort", [](TSqlComposer& c) { Sort(c, "Status", -1); Sort(c, "Id", 2); Null(c, "Status", niwNAND); }, {5, 2, 1, 4}},
        {"extra condition", [](TSqlComposer& c) { c.WhereSQL().Add("AND Status < 3"); Sort(c, "Id", 1); }, {1, 2, 4}},
        {"no rows", [](TSqlComposer& c) { c.SetSelectMode({smNone}); }, {}},
        {"row lock", [](TSqlComposer& c) { Set(c, "Id", 3); c.SetTableHintSet({sthRowLock}); }, {3}},
    };
    for (const Case& tc : cases) {
        auto owner = Composer();
        TSqlComposer& c = *owner;
        tc.setup(c);
        EXPECT_EQ(Select(c), tc.ids) << tc.name << "\n" << c.SQLText().toStdString();
    }
}

TEST_F(SqlExecution, CountCountsTheSelectedRows)
{
    auto owner = Composer();
        TSqlComposer& c = *owner;
    c.SelectCount();
    Set(c, "Status", 1);
    QSqlQuery q = Run(c);
    ASSERT_TRUE(q.next());
    // Alpha and Gamma have status 1. The query returns a single row whose first column holds their
    // number.
    EXPECT_EQ(q.value(0).toInt(), 2);
}

TEST_F(SqlExecution, UpdateTouchesOnlyTheRowsOfItsOldValues)
{
    auto owner = Composer();
        TSqlComposer& c = *owner;
    Set(c, "Status", 1);
    c.BeginUpdateMode();
    Set(c, "Status", 2);
    c.ExecSQLBuild();
    // Only Alpha and Gamma still had the old status 1. Beta held 2 before and is not counted here,
    // but it appears in the list of the next check.
    EXPECT_EQ(Run(c).numRowsAffected(), 2);
    EXPECT_EQ(Ids("WHERE Status = 2"), (QList<int>{1, 2, 4}));
}

TEST_F(SqlExecution, UpdateWritesAnExplicitNullAndLeavesUnassignedColumns)
{
    auto owner = Composer();
        TSqlComposer& c = *owner;
    Set(c, "Id", 1);
    c.BeginUpdateMode();
    Set(c, "Note", TAttribute::NullValue());
    // One ten-thousandth is the smallest amount the currency type can hold, so a loss of precision
    // on the way to the column or back would show at once.
    Set(c, "Amount", QVariant::fromValue(TCurrency::FromString("0.0001").value()));
    c.ExecSQLBuild();
    EXPECT_EQ(Run(c).numRowsAffected(), 1);
    // Rows 2 and 4 had no note from the start; only row 1 is new.
    EXPECT_EQ(Ids("WHERE Note IS NULL"), (QList<int>{1, 2, 4}));
    QSqlQuery q = db.Exec("SELECT Name, Amount, Status FROM T WHERE Id = 1");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("Alpha"));
    EXPECT_EQ(TCurrency::FromDouble(q.value(1).toDouble()).Units(), 1);
    EXPECT_EQ(q.value(2).toInt(), 1);
}

TEST_F(SqlExecution, DeleteRemovesOnlyTheSelectedRows)
{
    auto owner = Composer();
        TSqlComposer& c = *owner;
    c.BeginDeleteMode();
    // The criterion is a list, so the DELETE carries the same IN condition as a SELECT would. Two
    // affected rows and the three remaining Ids together show that nothing else was removed.
    Set(c, "Id", "2,4");
    Op(c, "Id", {oiwIN});
    c.ExecSQLBuild();
    EXPECT_EQ(Run(c).numRowsAffected(), 2);
    EXPECT_EQ(Ids(), (QList<int>{1, 3, 5}));
}

TEST_F(SqlExecution, InsertedValuesReadBackUnchanged)
{
    // Delta is read because its values are the telling ones: a negative amount and a time shortly
    // before midnight, which a shift between time zones would move to another day.
    QSqlQuery q = db.Exec("SELECT Name, Amount, Rate, Note, Created, Active FROM T WHERE Id = 5");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("Delta"));
    EXPECT_EQ(TCurrency::FromDouble(q.value(1).toDouble()), TCurrency::FromDouble(-5.5));
    EXPECT_DOUBLE_EQ(q.value(2).toDouble(), 2.0);
    EXPECT_EQ(q.value(3).toString(), QStringLiteral("n5"));
    EXPECT_EQ(q.value(4).toDateTime(), QDateTime(QDate(2026, 5, 1), QTime(23, 59)));
    // Read as a number because SQLite has no boolean type of its own and keeps true as 1.
    EXPECT_EQ(q.value(5).toInt(), 1);
}

TEST_F(SqlExecution, FieldExistAnswersFromTheSchema)
{
    // The answer is whether a row comes back at all, not a value in it. The column is called Name,
    // so "name" also checks that letter case does not matter.
    for (const auto& [field, exists] : {std::pair{"name", true}, std::pair{"Missing", false}}) {
        auto owner = Composer();
        TSqlComposer& c = *owner;
        c.SelectFieldExist("T", field);
        QSqlQuery q = Run(c);
        EXPECT_EQ(q.next(), exists) << field;
    }
}

TEST_F(SqlExecution, MappingColumnHoldsBlanks)
{
    auto owner = Composer();
        TSqlComposer& c = *owner;
    c.AddMappingFieldStr();
    Set(c, "Id", 1);
    QSqlQuery q = Run(c);
    ASSERT_TRUE(q.next());
    // SQLite fills the column with printf and PostgreSQL with repeat, and both must give exactly
    // 4095 blanks, so neither engine may trim the text.
    EXPECT_EQ(q.value(QStringLiteral("TABLE_MAPPING")).toString(), QString(4095, QLatin1Char(' ')));
}

} // namespace vendrix
