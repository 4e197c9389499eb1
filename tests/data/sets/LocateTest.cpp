// Locate on a row set: it finds the first matching row and scrolls only to it, so
// a client that follows the cursor (details, grids) hears one move, not one per
// row searched; a row being edited is posted first, as a move would post it.

#include "data/sets/BasicClient.h"
#include "data/sets/DataSet.h"

#include <gtest/gtest.h>

namespace vendrix {

namespace {

// A row set that counts the moves its subclass hears.
class TCountingRows : public TRowSet {
public:
    using TRowSet::TRowSet;
    int Scrolls = 0;

protected:
    void DoEvent(TRowSetEvent AEvent) override
    {
        if (AEvent == reAfterScroll)
            ++Scrolls;
    }
};

TCountingRows Rows(int ACount)
{
    TCountingRows rows({{QStringLiteral("Number"), ftInteger}, {QStringLiteral("Name"), ftString, 20}});
    for (int i = 0; i < ACount; ++i)
        rows.LoadRow({i * 10, QStringLiteral("n%1").arg(i % 7)});
    rows.First();
    return rows;
}

} // namespace

TEST(Locate, FindsTheFirstMatchAndScrollsOnlyThere)
{
    struct Case {
        const char* Why;
        const char* Fields;
        QVariantList Values;
        int Start;
        bool Found;
        int RecNo;
        int Scrolls;
    } cases[] = {
        {"a key far down", "Number", {700}, 0, true, 70, 1},
        {"the row it stands on", "Number", {30}, 3, true, 3, 0},
        {"two fields, the first of several names", "Name;Number", {"n2", 90}, 5, true, 9, 1},
        {"the first of several equal names", "Name", {"n2"}, 50, true, 2, 1},
        {"no such key", "Number", {5}, 40, false, 40, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Why);
        TCountingRows rows = Rows(100);
        rows.SetRecNo(c.Start);
        rows.Scrolls = 0;
        EXPECT_EQ(rows.Locate(QString::fromLatin1(c.Fields), c.Values), c.Found);
        EXPECT_EQ(rows.RecNo(), c.RecNo);
        EXPECT_EQ(rows.Scrolls, c.Scrolls);
        EXPECT_FALSE(rows.Eof());
    }
}

// A NULL of a whole-number column holds 0 as its value: seeking 0 passes it by.
TEST(Locate, ANullNumberIsNotTheNumberZero)
{
    for (const QMetaType type : {QMetaType::fromType<int>(), QMetaType::fromType<qlonglong>()}) {
        SCOPED_TRACE(type.name());
        TCountingRows rows({{QStringLiteral("Number"), ftLargeint}});
        for (const QVariant& value : {QVariant(5), QVariant(type), QVariant(type), QVariant(0)}) {
            QVariant held = value;
            if (!held.isNull())
                held.convert(type);
            rows.LoadRow({held});
        }
        rows.First();
        ASSERT_TRUE(rows.Locate(QStringLiteral("Number"), {0}));
        EXPECT_EQ(rows.RecNo(), 3);
        ASSERT_TRUE(rows.Locate(QStringLiteral("Number"), {qlonglong(5)}));
        EXPECT_EQ(rows.RecNo(), 0);
    }
}

TEST(Locate, ARowBeingEditedIsPostedBeforeTheSearch)
{
    TCountingRows rows = Rows(10);
    rows.SetRecNo(4);
    rows.Edit();
    rows.SetFieldValue(0, 999);
    ASSERT_TRUE(rows.Locate(QStringLiteral("Number"), {999}));
    EXPECT_EQ(rows.RecNo(), 4);
    EXPECT_EQ(rows.State(), dsBrowse);
    EXPECT_FALSE(rows.Locate(QStringLiteral("Number"), {40})) << "the old value is gone";
}

TEST(Locate, ALookupFieldIsSearchedByItsLookedUpValue)
{
    TBasicClient names(nullptr);
    names.SetFields({{QStringLiteral("Key"), ftInteger}, {QStringLiteral("Text"), ftString, 20}});
    for (int i = 0; i < 5; ++i)
        names.LoadRow({i, QStringLiteral("t%1").arg(i)});
    TBasicClient lines(nullptr);
    lines.SetFields({{QStringLiteral("Line"), ftInteger}, {QStringLiteral("NameKey"), ftInteger}});
    lines.AddLookupField(QStringLiteral("NameText"), ftString, 20, QStringLiteral("NameKey"), &names,
                         QStringLiteral("Key"), QStringLiteral("Text"));
    for (int i = 0; i < 5; ++i)
        lines.LoadRow({i, 4 - i, QVariant()});
    lines.First();
    ASSERT_TRUE(lines.Locate(QStringLiteral("NameText"), {QStringLiteral("t1")}));
    EXPECT_EQ(lines.FieldByName(QStringLiteral("Line")).toInt(), 3);
}

} // namespace vendrix
