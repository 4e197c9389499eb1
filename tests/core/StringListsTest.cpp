/*
 * Checks the helpers that join, trim, search and cut string lists, fill pick lists with type
 * numbers, and read options and number ranges. Several of them change the list they are given, so
 * the tests build a list, call the helper and then inspect that same list. Pick lists pair a text
 * with a value in the same slot, and lookups go from text to value or from value to index.
 */
#include "core/StringLists.h"

#include "support/QtPrinters.h"

#include <QObject>
#include <QPointer>
#include <gtest/gtest.h>

namespace vendrix {

TEST(StringLists, JoiningTrimmingAndSearching)
{
    // The brackets enclose the joined list as a whole, not its items, and an empty list gives no
    // brackets either.
    EXPECT_EQ(TTStrings::ToCSV({}, ",", "(", ")"), QString());
    EXPECT_EQ(TTStrings::ToCSV({"a"}, ",", "(", ")"), QString("(a)"));
    EXPECT_EQ(TTStrings::ToCSV({"a", "b"}, ", ", "(", ")"), QString("(a, b)"));

    QStringList items = {" a\t", "\n b "};
    TTStrings::Trim(items);
    EXPECT_EQ(items, QStringList({"a", "b"}));
    items = {" a "};
    TTStrings::TrimLeft(items);
    EXPECT_EQ(items, QStringList({"a "}));

    EXPECT_TRUE(TTStrings::StrInStr("bc", "abcd"));
    EXPECT_FALSE(TTStrings::StrInStr("BC", "abcd"));
    // The search ends at the first null character, so "cd" behind it is not found. The explicit
    // length of 5 is needed to get that character into the string.
    EXPECT_FALSE(TTStrings::StrInStr("cd", QString::fromLatin1("ab\0cd", 5)));
    EXPECT_TRUE(TTStrings::StrInStringList("x", {"abc", "axb"}));
    EXPECT_FALSE(TTStrings::StrInStringList("x", {"abc"}));
}

TEST(StringLists, StripLineDropsLinesFromEitherEnd)
{
    // The flag picks the end: true drops lines from the start, false from the end. Kept lines are
    // written with a carriage return and line feed, even if the input had a bare line feed or no
    // ending.
    EXPECT_EQ(TTStrings::StripLine("a\r\nb\r\nc", 1, true), QString("b\r\nc\r\n"));
    EXPECT_EQ(TTStrings::StripLine("a\r\nb\r\nc", 1, false), QString("a\r\nb\r\n"));
    // The last remaining line is not dropped, although one line was asked for.
    EXPECT_EQ(TTStrings::StripLine("a", 1, true), QString("a\r\n"));
    EXPECT_EQ(TTStrings::StripLine("a\nb\n", 1, true), QString("b\r\n"));
    EXPECT_EQ(TTStrings::StripLine("", 1, true), QString());
}

TEST(StringLists, PickListsCarryTheirTypeNumbers)
{
    TStringList list;
    // This entry must be gone afterwards: filling the list replaces what it held.
    list.Add("left over", 99);
    TTStrings::AddFolioType(list);
    ASSERT_EQ(list.Count(), 4);
    EXPECT_EQ(list.Texts(), QStringList({"Sales", "Invoice", "Room", "Table"}));
    // The stored type number is independent of the position: index 3 carries 5.
    EXPECT_EQ(list.Objects(3).toInt(), 5);

    TTStrings::AddPaymentType(list);
    ASSERT_EQ(list.Count(), 14);
    EXPECT_EQ(TTStrings::GetIdByNameDef(list, "gift cert. redeem", -1), 15);
    EXPECT_EQ(TTStrings::GetIdByNameDef(list, "Bonus", -1), 21);
    EXPECT_EQ(TTStrings::GetIdByNameDef(list, "SMS", -1), -1);

    // The start index is included in the search. Value 3 sits at index 2, so starting at 3 misses
    // it, and starting at Count finds nothing.
    EXPECT_EQ(IndexOfObjectFrom(list, 3, 0), 2);
    EXPECT_EQ(IndexOfObjectFrom(list, 3, 3), -1);
    EXPECT_EQ(IndexOfObjectFrom(list, 1, list.Count()), -1);
}

TEST(StringLists, FreeObjectsDeletesHeldObjectsAndClearsEverySlot)
{
    TStringList list;
    // QPointer turns null when its object is deleted, which lets the test see the deletion without
    // touching freed memory.
    QPointer<QObject> held = new QObject;
    list.Add("object", QVariant::fromValue(held.data()));
    list.Add("id", 7);
    TTStrings::FreeObjects(list);
    EXPECT_TRUE(held.isNull());
    EXPECT_EQ(list.Count(), 2);
    EXPECT_FALSE(list.Objects(0).isValid());
    EXPECT_FALSE(list.Objects(1).isValid());
}

TEST(StringLists, ExtractAppParmsTakesSlashOptions)
{
    QStringList found;
    // Without a list to fill the answer is false, even though an option is present.
    EXPECT_FALSE(TTStrings::ExtractAppParms(nullptr, {"prog", "/x"}));
    // The first argument is the program's own path and is skipped although it starts with a slash.
    EXPECT_TRUE(TTStrings::ExtractAppParms(&found, {"/prog/path", "/x", "plain", "a/b"}));
    EXPECT_EQ(found, QStringList({"x", "/b"}));
    QStringList none;
    EXPECT_FALSE(TTStrings::ExtractAppParms(&none, {"prog", "plain"}));
}

TEST(StringLists, NumberListsWithRanges)
{
    struct Case {
        const char* text;
        QChar delimiter;
        const char* expected;
    };
    // Both ends of a range are included, so 3-5 gives 3,4,5 and 2-2 gives one number. A falling
    // range gives nothing.
    const Case cases[] = {
        {"1, 3-5,8", ',', "1,3,4,5,8"},
        {"5-3", ',', ""},
        {"1;x", ';', ""},
        {"1,,3", ',', "1"},
        {"", ',', ""},
        {"1-3-9", ',', "1,2,3,9"},
        {"2-2", ',', "2"},
        {"1 -3", ',', ""}, // a blank before the dash does not read as a number
        {"7 ; 9", ';', "7,9"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TTStrings::GetNumbers(c.text, c.delimiter, '-'), QString(c.expected)) << c.text;

    // The result is optional, so a refused text can be told from a list.
    const auto list = TTStrings::GetNumbersStringList("1, 3-5,8", ',', '-');
    ASSERT_TRUE(list.has_value());
    EXPECT_EQ(*list, QStringList({"1", "3", "4", "5", "8"}));
    // A range too long to list is refused instead of filling memory.
    EXPECT_FALSE(TTStrings::GetNumbersStringList("1-2000000000", ',', '-').has_value());
}

} // namespace vendrix
