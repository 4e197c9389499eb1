// Whether a statement refers to a parameter by its whole name, and which value
// a name holds however often and in whatever order the values are set.

#include "data/SqlParams.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <vector>

namespace vendrix {

TEST(SqlParams, StatementRefersToTheWholeName)
{
    struct Case {
        const char* sql;
        const char* name;
        bool used;
    };
    const Case cases[] = {
        {"SELECT * FROM T WHERE A = :Key", "Key", true},
        {"SELECT * FROM T WHERE A = :Key)", "Key", true},
        {"SELECT * FROM T WHERE A = :KeyValue", "Key", false},
        {"SELECT * FROM T WHERE A = :Key_2", "Key", false},
        {"SELECT * FROM T WHERE A = :KeyValue OR B = :Key", "Key", true},
        {"SELECT * FROM T WHERE A = :key", "Key", false},
        {"SELECT ':Key' FROM T", "Key", true},
        {"SELECT * FROM T", "Key", false},
        {"UPDATE T SET A = :A, B = :B", "A", true},
        {"SELECT CAST(:A AS INT), X::Key", "Key", true},
        {"SELECT 1 FROM T WHERE A = :Ke", "Key", false},
        {"SELECT 1 FROM T WHERE A = :", "Key", false},
        {"SELECT 1 FROM T WHERE A = :KEY OR B = :Keys OR C = :Key", "Key", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SqlUsesParam(QString::fromLatin1(c.sql), QString::fromLatin1(c.name)), c.used) << c.sql;
}

// A statement run again sets its values in the order it set them first; another
// order, another case, a removed name or a new one must still reach their own
// value and never the neighbour of the one set before.
TEST(SqlParams, EveryNameKeepsItsOwnValueInAnyOrderOfSetting)
{
    const QStringList names{"pA", "pB", "pC", "pD"};
    const std::vector<QStringList> rounds = {
        {"pA", "pB", "pC", "pD"}, // as first set
        {"pA", "pB", "pC", "pD"}, // again
        {"pD", "pC", "pB", "pA"}, // backwards
        {"pB", "pD", "pA", "pC"}, // mixed
        {"PA", "pb", "pC", "Pd"}, // another case
    };
    TSqlParams params;
    TParamUse use;
    const QString sql = QStringLiteral("SELECT :pA, :pC, :pD");
    int round = 0;
    for (const QStringList& order : rounds) {
        ++round;
        for (const QString& name : order)
            params.Set(name, name.toLower() + QString::number(round));
        ASSERT_EQ(params.Count(), 4) << round;
        for (const QString& name : names) {
            EXPECT_EQ(params.Value(name).toString(), name.toLower() + QString::number(round)) << round;
            const QString* placeholder = use.Placeholder(sql, name);
            EXPECT_EQ(placeholder ? *placeholder : QString(), name == "pB" ? QString() : ":" + name) << round;
        }
    }
    params.Remove("pB");
    params.Set("pC", 30);
    params.Set("pD", 40);
    params.Set("pE", 50);
    EXPECT_EQ(params.Count(), 4);
    EXPECT_EQ(params.Value("pA").toString(), "pa5");
    EXPECT_FALSE(params.Contains("pB"));
    EXPECT_EQ(params.Value("pC").toInt(), 30);
    EXPECT_EQ(params.Value("pD").toInt(), 40);
    EXPECT_EQ(params.Value("pE").toInt(), 50);
    params.Clear();
    params.Set("pD", 1);
    EXPECT_EQ(params.Count(), 1);
    EXPECT_EQ(params.Value("pD").toInt(), 1);
}

// A name is found in any case among many others, as a comparison without case
// finds it, also beyond ASCII; a name that was never set, or was removed, is not.
TEST(SqlParams, ANameIsFoundAmongManyAsAComparisonWithoutCaseFindsIt)
{
    TSqlParams params;
    for (int i = 0; i < 200; ++i)
        params.Set(QStringLiteral("pValue%1").arg(i), i);
    for (int i = 0; i < 220; ++i) {
        const QString asked = (i % 2 ? QStringLiteral("PVALUE%1") : QStringLiteral("pvalue%1")).arg(i);
        ASSERT_EQ(params.Contains(asked), i < 200) << asked.toStdString();
        if (i < 200) {
            ASSERT_EQ(params.Value(asked).toInt(), i);
        }
    }
    params.Remove(QStringLiteral("pValue7"));
    EXPECT_FALSE(params.Contains(QStringLiteral("PVALUE7")));
    EXPECT_EQ(params.Value(QStringLiteral("pValue8")).toInt(), 8);

    const QString kelvin = QString(QChar(0x212A));
    const QString sharpS = QString(QChar(0x00DF));
    const QStringList set{QStringLiteral("pk"), QStringLiteral("p") + kelvin + QStringLiteral("x"), sharpS};
    const QStringList asked{QStringLiteral("pK"),  QStringLiteral("p") + kelvin, QStringLiteral("pkX"),
                            QStringLiteral("PKx"), QStringLiteral("\u1E9E"),     sharpS.toUpper(),
                            QStringLiteral("ss")};
    for (int both = 0; both < 2; ++both) {
        TSqlParams names;
        for (const QString& name : set)
            if (both || name.front().unicode() < 0x80)
                names.Set(name, name);
        for (const QString& name : asked) {
            bool expected = false;
            for (const QString& kept : set)
                expected = expected
                           || ((both || kept.front().unicode() < 0x80) && kept.size() == name.size()
                               && kept.compare(name, Qt::CaseInsensitive) == 0);
            EXPECT_EQ(names.Contains(name), expected) << name.toStdString() << " among " << both;
        }
    }
}

// A statement made the server's numbers its values as PostgreSQL does: a name
// used again, in any case, keeps its first number; quotes, comments and casts
// are left as they stand.
TEST(SqlParams, PositionalNumbersEachNameOnceInTheOrderFirstUsed)
{
    struct Case {
        const char* sql;
        const char* positional;
        QStringList names;
    };
    const Case cases[] = {
        {"SELECT 1 FROM T WHERE A = :a AND B = :b", "SELECT 1 FROM T WHERE A = $1 AND B = $2", {"a", "b"}},
        {"UPDATE T SET A = :Key WHERE B = :Other OR C = :KEY",
         "UPDATE T SET A = $1 WHERE B = $2 OR C = $1",
         {"Key", "Other"}},
        {"SELECT ':a', \"x:b\", A::text /* :c */ FROM T -- :d\nWHERE A = :e",
         "SELECT ':a', \"x:b\", A::text /* :c */ FROM T -- :d\nWHERE A = $1",
         {"e"}},
        {"SELECT 1", "SELECT 1", {}},
    };
    for (const Case& c : cases) {
        QStringList names;
        EXPECT_EQ(PositionalSQL(QString::fromLatin1(c.sql), names), QString::fromLatin1(c.positional)) << c.sql;
        EXPECT_EQ(names, c.names) << c.sql;
    }
}

} // namespace vendrix
