/*
 * Checks how separated text is cut into pieces, joined again, quoted and searched. Cutting and
 * joining are tested as counterparts, and comma text is also sent through both directions in one
 * round trip. The functions differ on purpose in their treatment of empty pieces, blanks, letter
 * case and bad input, and the tables fix those differences. Some functions rewrite a string passed
 * to them, so those tests check the changed argument as well as the return value.
 */
#include "core/OrvantaException.h"
#include "core/StringTokens.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace vendrix {

namespace {

// The order matters, because the set tests expect ordinals: counting from 0, rsInhouse is 5 and
// rsCancelled is 7.
enum TStatus { rsNone, rsOne, rsTwo, rsThree, rsFour, rsInhouse, rsSix, rsCancelled };

} // namespace

TEST(StringTokens, ResolveNextTokenTakesTheTextBeforeTheFirstSeparator)
{
    struct Case {
        const char* input;
        const char* token;
        const char* rest;
    };
    // The token and its separator are removed from the input, so repeated calls walk through a
    // list. Only one separator goes at a time: "a;;b" leaves ";b", and the next token is empty.
    // After the last token the rest is empty, whether or not a separator ended the text.
    const Case cases[] = {
        {"a;b", "a", "b"},
        {"b", "b", ""},
        {";b", "", "b"},
        {"a;", "a", ""},
        {"", "", ""},
        {"a;;b", "a", ";b"},
    };
    for (const Case& c : cases) {
        // A named variable is needed because the call shortens it.
        QString s = QString::fromUtf8(c.input);
        EXPECT_EQ(TString::ResolveNextToken(s, QLatin1Char(';')), QString::fromUtf8(c.token)) << c.input;
        EXPECT_EQ(s, QString::fromUtf8(c.rest)) << c.input;
    }
}

TEST(StringTokens, GetFieldRepeatsTheLastFieldAndTrims)
{
    struct Case {
        const char* input;
        int index;
        const char* field;
    };
    // Fields count from 1. An index past the end returns the last field, so 5 on "a;b;c" gives
    // "c", while 0 and below give nothing. An empty field in the middle keeps its number.
    const Case cases[] = {
        {"a;b;c", 1, "a"}, {"a; b ;c", 2, "b"}, {"a;b;c", 3, "c"}, {"a;b;c", 5, "c"},
        {"a;b;c", 0, ""},  {"a;b;c", -1, ""},   {"\tx\n", 1, "x"}, {"a;;c", 2, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TString::GetField(QString::fromUtf8(c.input), c.index, QLatin1Char(';')), QString::fromUtf8(c.field))
            << c.input << " #" << c.index;
}

TEST(StringTokens, ExplodeKeepsEmptyPiecesAndThePieceAfterTheLastSeparator)
{
    // An empty text has no pieces at all, not one empty piece.
    EXPECT_TRUE(TString::Explode(QString(), QLatin1Char(',')).isEmpty());
    EXPECT_EQ(TString::Explode(QStringLiteral("x"), QLatin1Char(',')), QStringList{"x"});
    EXPECT_EQ(TString::Explode(QStringLiteral("a,,b,"), QLatin1Char(',')), (QStringList{"a", "", "b", ""}));
}

TEST(StringTokens, SplitIPAddressCutsAtTheFirstColon)
{
    QString host, port;
    // Anything behind the first colon belongs to the port, further colons included.
    TString::SplitIPAddress(host, port, QStringLiteral("10.0.0.1:8080:x"));
    EXPECT_EQ(host, QStringLiteral("10.0.0.1"));
    EXPECT_EQ(port, QStringLiteral("8080:x"));
    // The variables still hold the previous result, so this also shows that the port is cleared
    // when there is none.
    TString::SplitIPAddress(host, port, QStringLiteral("server"));
    EXPECT_EQ(host, QStringLiteral("server"));
    EXPECT_TRUE(port.isEmpty());
}

TEST(StringTokens, JoiningLists)
{
    EXPECT_EQ(TString::Implode({"a", "b"}, QLatin1Char(';')), QStringLiteral("a;b"));
    EXPECT_EQ(TString::Implode({}, QLatin1Char(';')), QString());
    // Prefix and suffix go round the individual elements, and the separator stands between the
    // finished pieces.
    EXPECT_EQ(TString::ArrayToCSV(QStringLiteral(", "), QStringLiteral("["), QStringLiteral("]"), {"a", "b"}),
              QStringLiteral("[a], [b]"));
    EXPECT_EQ(TString::ArrayToCSV(QStringLiteral(","), QStringLiteral("'"), QStringLiteral("'"), {}), QString());
    EXPECT_EQ(TString::IntegerArrayToStr({1, -2, 3}), QStringLiteral("1, -2, 3"));
    EXPECT_EQ(TString::VarArrayToCSV(QVariantList{1, QStringLiteral("x"), true, 2.5}), QStringLiteral("1,x,True,2.5"));
    // A value that is not an array gives an empty text instead of a list of one.
    EXPECT_EQ(TString::VarArrayToCSV(QVariant(5)), QString());
    EXPECT_EQ(TString::StringArrayElementMaxLength({"ab", "abcd", ""}), 4);
    EXPECT_EQ(TString::StringArrayElementMaxLength({}), 0);
    // The wildcard is a joint between two parts; with the first part empty it is left out.
    EXPECT_EQ(TString::ConcatWithWildcard(QString(), QStringLiteral("b"), QStringLiteral("%")), QStringLiteral("b"));
    EXPECT_EQ(TString::ConcatWithWildcard(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("%")),
              QStringLiteral("a%b"));
}

TEST(StringTokens, StringCSVToAnsiQuotedQuotesEachPieceForSql)
{
    struct Case {
        const char* input;
        const char* delimiters;
        const char* expected;
    };
    // Each character of the delimiter text separates on its own, so ",;" cuts at both. Pieces are
    // trimmed, and an empty one becomes ''. A quote inside a piece is doubled, so in the last row
    // the SQL text stays part of one literal instead of ending it.
    const Case cases[] = {
        {"", ",", ""},
        {"a, b", ",", "'a','b'"},
        {"a,b;c", ",;", "'a','b','c'"},
        {"it's", ",", "'it''s'"},
        {"a,,b", ",", "'a','','b'"},
        {"x'); DROP TABLE t; --", ",", "'x''); DROP TABLE t; --'"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TString::StringCSVToAnsiQuoted(QString::fromUtf8(c.input), QString::fromUtf8(c.delimiters)),
                  QString::fromUtf8(c.expected))
            << c.input;
}

TEST(StringTokens, StrToIntegerArrayIsStrictExceptForATrailingComma)
{
    // Blanks around a number are accepted, and one comma at the end adds no element.
    EXPECT_EQ(TString::StrToIntegerArray(QStringLiteral("1, 2,3,")), (QList<int>{1, 2, 3}));
    EXPECT_TRUE(TString::StrToIntegerArray(QString()).isEmpty());
    // An empty or unreadable piece throws instead of being skipped, and so does a comma with no
    // number before it.
    for (const char* bad : {"1,,2", "1,x", ",", "1, ,2"})
        EXPECT_THROW(TString::StrToIntegerArray(QString::fromUtf8(bad)), Exception) << bad;
}

TEST(StringTokens, SetsAsOrdinalsOrNames)
{
    EXPECT_EQ(TString::SetToCSV(TEnumSet<TStatus>{rsInhouse, rsCancelled}), QStringLiteral("5,7"));
    EXPECT_EQ(TString::SetToCSV(TEnumSet<TStatus>{}), QString());
    // The shift binds tighter than the or, so bits 31 and 0 are set. The unsigned type is needed
    // to reach the highest bit.
    EXPECT_EQ(TString::SetToCSV(quint32{1} << 31 | 1), QStringLiteral("0,31"));
    const QMetaEnum days = QMetaEnum::fromType<Qt::DayOfWeek>();
    // Bit n names the member whose value is n.
    EXPECT_EQ(TString::SetToNamedCSV(days, (1u << Qt::Monday) | (1u << Qt::Sunday)),
              QStringLiteral("Monday,Sunday"));
}

TEST(StringTokens, CommaTextFollowsTheStringListRules)
{
    // An item with a blank, a comma or a quote is put in quotes, and its own quotes are doubled.
    // The empty last item shows only as the comma at the end.
    EXPECT_EQ(TString::CommaText({"a", "b c", "d,e", "say \"hi\"", ""}),
              QStringLiteral("a,\"b c\",\"d,e\",\"say \"\"hi\"\"\","));
    // A single empty item is written as a pair of quotes, since nothing at all would read back as
    // an empty list.
    EXPECT_EQ(TString::CommaText({""}), QStringLiteral("\"\""));
    EXPECT_EQ(TString::CommaText({}), QString());

    struct Case {
        const char* text;
        QStringList items;
    };
    // Outside quotes a blank separates just like a comma, so New York without quotes is two items.
    // Blanks around a comma do not create empty items, but a comma at the end does. A quote that
    // is never closed runs to the end of the text.
    const Case cases[] = {
        {"New York,Oslo", {"New", "York", "Oslo"}},
        {"\"New York\",Oslo", {"New York", "Oslo"}},
        {" a , b ", {"a", "b"}},
        {"a,", {"a", ""}},
        {"\"say \"\"hi\"\"\"", {"say \"hi\""}},
        {"\"open", {"open"}},
        {"", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TString::CommaTextToList(QString::fromUtf8(c.text)), c.items) << c.text;
    // The items hold the characters that would break a plain comma join: a blank, a comma, quotes
    // and a leading tab.
    const QStringList roundTrip{"a", "b c", "d,e", "\"q\"", "\tt"};
    EXPECT_EQ(TString::CommaTextToList(TString::CommaText(roundTrip)), roundTrip);
}

TEST(StringTokens, SearchingSeparatedLists)
{
    // The result is a position in the text counted from 0, not the number of the element: in
    // ";Name;Address;" the second name starts at 6. Letter case is ignored, and 666 is the
    // caller's own value for not found.
    EXPECT_EQ(TString::PosCSV(QStringLiteral("name"), QStringLiteral("Name;Address"), 666, QStringLiteral(";")), 0);
    EXPECT_EQ(TString::PosCSV(QStringLiteral("name"), QStringLiteral(";Name;Address;"), 666, QStringLiteral(";")), 1);
    EXPECT_EQ(TString::PosCSV(QStringLiteral("address"), QStringLiteral(";Name;Address;"), 666, QStringLiteral(";")), 6);
    EXPECT_EQ(TString::PosCSV(QStringLiteral("name"), QString(), 666, QStringLiteral(";")), 666);

    // The list is read as comma text, so the unquoted blank makes "York" an element by itself. A
    // mere part of an element, such as "Ork", does not match.
    EXPECT_TRUE(TString::IsElementInCommalist(QStringLiteral("york"), QStringLiteral("New York,Oslo")));
    EXPECT_TRUE(TString::IsElementInCommalist(QStringLiteral("new york"), QStringLiteral("\"New York\",Oslo")));
    EXPECT_FALSE(TString::IsElementInCommalist(QStringLiteral("Ork"), QStringLiteral("New York,Oslo")));

    EXPECT_TRUE(TString::IndexOf(QStringLiteral("abc"), {"x", "ABC"}));
    EXPECT_FALSE(TString::IndexOf(QStringLiteral("ab"), {"x", "ABC"}));
    // The fragments must all occur in the text, in any letter case. With no fragments there is
    // nothing to miss, so the answer is true.
    EXPECT_TRUE(TString::TextInString({"LO", "wor"}, QStringLiteral("Hello World")));
    EXPECT_FALSE(TString::TextInString({"lo", "xyz"}, QStringLiteral("Hello World")));
    EXPECT_TRUE(TString::TextInString({}, QStringLiteral("Hello")));

    // Only pieces made of digits survive; a minus sign disqualifies. Survivors are copied as
    // typed, so 007 keeps its zeros.
    EXPECT_EQ(TString::ValidNumberCSV(QStringLiteral("1,,-2,x,3"), QLatin1Char(',')), QStringLiteral("1,3"));
    EXPECT_EQ(TString::ValidNumberCSV(QStringLiteral("007;a"), QLatin1Char(';')), QStringLiteral("007"));
    EXPECT_EQ(TString::ValidNumberCSV(QStringLiteral("a,b"), QLatin1Char(',')), QString());
}

TEST(StringTokens, PosTokenFindsTheWordBetweenAnyOfItsNeighbours)
{
    // Positions count from 1 here, since 0 means not found. They point at the left neighbour where
    // there is one: the first "=" is at 2.
    const QString text = QStringLiteral("x=a;y=b,z=a,");
    const QVariant lefts = QVariantList{QStringLiteral(";"), QStringLiteral("=")};
    const QVariant rights = QVariantList{QStringLiteral(","), QStringLiteral(";")};
    // "=a;" at 2, "=a," at 10: the smallest wins unless the first pair found is enough.
    EXPECT_EQ(TString::PosToken(QStringLiteral("a"), text, 2, 2, lefts, rights, false), 2);
    // Pairs are tried in list order, left by left. ";" matches with neither right neighbour, then
    // "=" with "," is found at 10 before "=" with ";" is tried.
    EXPECT_EQ(TString::PosToken(QStringLiteral("a"), text, 2, 2, lefts, rights, true), 10);
    // Only the first Count elements of a list are offered.
    EXPECT_EQ(TString::PosToken(QStringLiteral("a"), text, 2, 1, lefts, rights, false), 10);
    // A neighbour may also be a single text, and the counts are then 0.
    EXPECT_EQ(TString::PosToken(QStringLiteral("b"), text, 0, 0, QStringLiteral("="), QStringLiteral(","), false), 6);
    // Without a left neighbour the position is that of the word itself.
    EXPECT_EQ(TString::PosToken(QStringLiteral("y"), text, 0, 0, QVariant(), QStringLiteral("="), false), 5);
    EXPECT_EQ(TString::PosToken(QStringLiteral("q"), text, 2, 2, lefts, rights, false), 0);
}

TEST(StringTokens, Tags)
{
    EXPECT_EQ(TString::TagAdd(QStringLiteral(" a "), QStringLiteral(" 1 ")), QStringLiteral("<a>1</a>"));

    struct Case {
        const char* text;
        bool found;
        const char* value;
    };
    // The opening tag alone decides whether the tag counts as found. The value also needs a
    // closing tag behind it, so a missing or earlier one gives an empty value. Tag names are case
    // sensitive here, unlike in ExtractData below.
    const Case cases[] = {
        {"<a>1</a>", true, "1"},
        {"<a>1", true, ""},
        {"</a><a>1", true, ""},
        {"<b>1</b>", false, ""},
        {"<A>1</A>", false, ""},
    };
    for (const Case& c : cases) {
        // The old content must disappear even when the tag is not found.
        QString value = QStringLiteral("stale");
        EXPECT_EQ(TString::TaggedToString(QStringLiteral("a"), QString::fromUtf8(c.text), value), c.found) << c.text;
        EXPECT_EQ(value, QString::fromUtf8(c.value)) << c.text;
    }

    EXPECT_EQ(TString::ExtractData(QStringLiteral("name"), QStringLiteral("<x><NAME>Ann</name></x>"), false),
              QStringLiteral("Ann"));
    // The last argument turns the extracted value into capitals.
    EXPECT_EQ(TString::ExtractData(QStringLiteral("name"), QStringLiteral("<name>Ann</name>"), true),
              QStringLiteral("ANN"));
    EXPECT_EQ(TString::ExtractData(QStringLiteral("name"), QStringLiteral("</name><name>Ann"), false), QString());
    EXPECT_EQ(TString::ExtractData(QStringLiteral("name"), QStringLiteral("<name>Ann"), false), QString());
}

TEST(StringTokens, CharacterArrays)
{
    const QList<QChar> chars{QLatin1Char('a'), QChar(0x0001), QChar(0x0002)};
    // Two neighbouring characters form one number with the low half first: 1 + 2 * 65536 = 131073.
    EXPECT_EQ(TString::Array2Int(chars, 1), 2 * 65536 + 1);
    EXPECT_EQ(TString::Array2Int(chars, 0), 0);
    // Only one character is left from index 2, so no pair can be formed and the result is 0.
    EXPECT_EQ(TString::Array2Int(chars, 2), 0);
    EXPECT_EQ(TString::Array2String(chars, 0).size(), 3);
    EXPECT_EQ(TString::Array2String({QLatin1Char('a'), QLatin1Char('b')}, 1), QStringLiteral("b"));
    // A start index at or past the end gives an empty text.
    EXPECT_EQ(TString::Array2String({QLatin1Char('a')}, 1), QString());
    EXPECT_EQ(TString::Array2String({}, 0), QString());
}

} // namespace vendrix
