/*
 * Pins the text helpers by example: comparing, searching, stripping characters and markup,
 * building LIKE conditions, encoding URL parameters and making random texts. Many of them have
 * conventions that differ from Qt's own, such as positions that count from 1 or arguments changed
 * in place. The empty text gets a check of its own in many places, because its result is often not
 * the obvious one.
 */
#include "core/StringCompare.h"

#include "core/OrvantaException.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace vendrix {

TEST(StringCompare, CompareStrByCharCountsMissingCharactersAndMayStripThem)
{
    QString s = "abc";
    // With coByChar the result is the number of characters of the first text that the second
    // lacks: only C is missing from ABD. The first argument is changed too, as folding case leaves
    // it in capitals.
    EXPECT_EQ(TString::CompareStr(s, "ABD", {coCaseInsensitive, coByChar}), 1);
    EXPECT_EQ(s, QString("ABC"));

    s = "abc";
    EXPECT_EQ(TString::CompareStr(s, "ABD", {coCaseInsensitive, coByChar, coRemoveInvalidChars}), 1);
    // The missing C is also removed from the caller's text, so a text still needed must be copied
    // first.
    EXPECT_EQ(s, QString("AB"));

    s = "abc";
    // Without coByChar this is an ordinary comparison, where 0 means equal. With it, 0 only means
    // that no character is missing.
    EXPECT_EQ(TString::CompareStr(s, "ABC", {coCaseInsensitive}), 0);
    s = "abc";
    EXPECT_NE(TString::CompareStr(s, "ABC", {}), 0);
    EXPECT_EQ(s, QString("abc"));
    // Texts that differ only in order: every character occurs, so 0.
    s = "ba";
    EXPECT_EQ(TString::CompareStr(s, "ab", {coByChar}), 0);
}

TEST(StringCompare, CountingAndSearching)
{
    EXPECT_EQ(TString::CountPos("aa", "aaaa"), 2);
    // Matches do not overlap: after the first "aa" only one a is left.
    EXPECT_EQ(TString::CountPos("aa", "aaa"), 1);
    EXPECT_EQ(TString::CountPos("", "aaa"), 0);
    // Positions count from 1, so 0 is free to mean "not found".
    EXPECT_EQ(TString::LastPos("bc", "abcabc"), 5);
    EXPECT_EQ(TString::LastPos("x", "abc"), 0);
    EXPECT_EQ(TString::CharacterCount('a', "banana"), 3);
    EXPECT_TRUE(TString::Unique(""));
    EXPECT_FALSE(TString::Unique("abca"));
    EXPECT_TRUE(TString::Unique("aA"));
    // The empty text passes as numeric, so a caller that needs a number has to test for empty
    // separately.
    EXPECT_TRUE(TString::IsNumeric(""));
    EXPECT_FALSE(TString::IsNumeric("12a"));
    // The underscore counts as a wildcard because it matches any one character in LIKE.
    EXPECT_TRUE(TString::AnyWildCard("a_b"));
    EXPECT_FALSE(TString::AnyWildCard("ab"));
    // Characters above 255 are never members of a character set.
    EXPECT_FALSE(TString::CharInString(TSysCharSet(u"\u20AC"), QString("\u20AC")));
    EXPECT_TRUE(TString::ValidateString("", TSysCharSet(u"x")));
}

TEST(StringCompare, StrippingCharacters)
{
    EXPECT_EQ(TString::StripInvalidChars("12-34", "0123456789", ""), QString("1234"));
    // The second argument lists the characters to keep. Only the first character of the
    // replacement is used here, so "xy" puts in x.
    EXPECT_EQ(TString::StripInvalidChars("12-34", "0123456789", "xy"), QString("12x34"));
    // This form also drops leading zeros: 0012a3 loses 00 and then the a. The next case shows that
    // it puts in the whole replacement, not just its first character.
    EXPECT_EQ(TString::StripInvalidChars("0012a3", "0123456789", true, '0', ""), QString("123"));
    EXPECT_EQ(TString::StripInvalidChars("00a1b", "0123456789", true, '0', "--"), QString("a1--"));
    // No last zero is kept, so a text of zeros becomes empty and not "0".
    EXPECT_EQ(TString::StripInvalidChars("000", "0123456789", true, '0', ""), QString());
    EXPECT_EQ(TString::StripInvalidFileChars("a b:c?.txt", "_"), QString("a_b_c_.txt"));
    EXPECT_EQ(TString::StripInvalidComponentNameChars("btn-Ok.1 @x", ""), QString("btnOk1x"));
    // ValidFileName accepts the space that StripInvalidFileChars replaces, so a name can be valid
    // and still be changed by stripping.
    EXPECT_TRUE(TString::ValidFileName("a b,c.txt"));
    EXPECT_FALSE(TString::ValidFileName("a/b"));
    // Space, # and the euro sign go, while hyphen, asterisk and the Nordic letters stay.
    EXPECT_EQ(TString::QualifyString(QString::fromUtf8("Å-1 #b*Ø€")), QString::fromUtf8("Å-1b*Ø"));
    EXPECT_EQ(TString::ExtractNumbers("+45 12-34"), QString("451234"));
    EXPECT_EQ(TString::StripInvalidSQLChars("a'b\"c"), QString("abc"));
    EXPECT_EQ(TString::StripBrackets("[a]"), QString("a"));
    // The part up to and including the underscore is the country code; a mask without one comes
    // back unchanged.
    EXPECT_EQ(TString::RemoveCountryCodeFromPhoneMask("+45_########"), QString("########"));
    EXPECT_EQ(TString::RemoveCountryCodeFromPhoneMask("########"), QString("########"));
}

TEST(StringCompare, RemoveAmpersandDoublesSingleAmpersands)
{
    // A text that already holds a doubled ampersand is taken as done and left alone as a whole, so
    // the single one in A&B&&C stays single. Calling the function twice therefore does not double
    // again.
    const std::pair<const char*, const char*> cases[] = {
        {"Salt & Pepper", "Salt && Pepper"}, {"A&B&C", "A&&B&&C"}, {"A&&B", "A&&B"}, {"A&B&&C", "A&B&&C"}, {"", ""}};
    for (const auto& [in, out] : cases)
        EXPECT_EQ(TString::RemoveAmpersand(in), QString(out)) << in;
}

TEST(StringCompare, ExcludeRedundantPathKeepsTheLastFolders)
{
    // The number says how many folders to keep before the file name. The leading separator stays,
    // and asking for more folders than there are gives them all, without the drive.
    EXPECT_EQ(TString::ExcludeRedundantPath("C:\\a\\b\\c\\file.txt", 0), QString("\\file.txt"));
    EXPECT_EQ(TString::ExcludeRedundantPath("C:\\a\\b\\c\\file.txt", 1), QString("\\c\\file.txt"));
    EXPECT_EQ(TString::ExcludeRedundantPath("C:\\a\\b\\c\\file.txt", 9), QString("\\a\\b\\c\\file.txt"));
    // Without a separator there is nothing to cut, and none is added.
    EXPECT_EQ(TString::ExcludeRedundantPath("file.txt", 2), QString("file.txt"));
    EXPECT_EQ(TString::ExcludeRedundantPath("/srv/data/file.txt", 1), QString("/data/file.txt"));
}

TEST(StringCompare, MarkupRemoval)
{
    EXPECT_EQ(TString::StripHTMLTags("<b>A</b> &amp; B"), QString("A & B"));
    // Entities are decoded after the tags are removed; the other way round, &lt;x&gt; would turn
    // into a tag and vanish. Runs of blanks and line breaks shrink to one space, and &nbsp; is
    // left as it is.
    EXPECT_EQ(TString::StripHTMLTags("<p>a  \r\n b </p>&lt;x&gt;&nbsp;"), QString("a b<x>&nbsp;"));
    EXPECT_EQ(TString::StripHTMLTags(""), QString());
    // Control words go, but the braces around the group stay. Escaped braces and backslashes turn
    // into the plain characters.
    EXPECT_EQ(TString::StripRTFTags("{\\rtf1\\ansi;Hello \\{x\\}\\\\}"), QString("{Hello {x}\\}"));
    EXPECT_EQ(TString::StripRTFTags("a\\b"), QString("a"));
}

TEST(StringCompare, Trimming)
{
    EXPECT_EQ(TString::TrimChar("xxaxx", 'x'), QString("a"));
    EXPECT_EQ(TString::TrimChar("xxx", 'x'), QString());
    EXPECT_EQ(TString::TrimCharLeft("xxax", 'x'), QString("ax"));
    EXPECT_EQ(TString::TrimCharRight("xaxx", 'x'), QString("xa"));
    // The second argument is a set of characters, not an ending: dots and semicolons are removed
    // in any order.
    EXPECT_EQ(TString::RightTrimChars("a1.;.", ".;"), QString("a1"));
    // Removes one CR LF pair only, and the next line shows that a lone LF is not touched.
    EXPECT_EQ(TString::TrimTrailingLineFeed("a\r\n\r\n"), QString("a\r\n"));
    EXPECT_EQ(TString::TrimTrailingLineFeed("a\n"), QString("a\n"));
    EXPECT_EQ(TString::RightSubString("abcdef", 2), QString("ef"));
    // A count longer than the text gives the whole text.
    EXPECT_EQ(TString::RightSubString("ab", 5), QString("ab"));
}

TEST(StringCompare, LikeCriteriaBindTheTypedPattern)
{
    struct Case {
        const char *field, *value;
        bool replaceSpaces;
        const char *sql, *pattern;
    };
    // The typed text is trimmed, * becomes % and ? becomes _. Without either of these a % is added
    // for a prefix search, so Han gives Han% but H?n stays H_n. With replaceSpaces both sides lose
    // their spaces: the column through REPLACE, and 12 34 as 1234%.
    const Case cases[] = {
        {"Allotments.Name", " Sum*er ", false,
         "CAST(Allotments.Name AS CITEXT) LIKE CAST(:pCriteria AS CITEXT) ESCAPE '\\'", "Sum%er"},
        {"Allotments.Name", "Han", false, "CAST(Allotments.Name AS CITEXT) LIKE CAST(:pCriteria AS CITEXT) ESCAPE '\\'",
         "Han%"},
        {"Text", "12 34", true, "CAST(REPLACE(Text, ' ', '') AS CITEXT) LIKE CAST(:pCriteria AS CITEXT) ESCAPE '\\'",
         "1234%"},
        {"Name", "O'Brien", false, "CAST(Name AS CITEXT) LIKE CAST(:pCriteria AS CITEXT) ESCAPE '\\'", "O'Brien%"},
        {"Name", "H?n", false, "CAST(Name AS CITEXT) LIKE CAST(:pCriteria AS CITEXT) ESCAPE '\\'", "H_n"},
        // What the user types is never a wildcard of its own: "%", "_" and "\" are
        // characters of the text; "[" and "]" too.
        {"Name", "50%_a\\b", false, "CAST(Name AS CITEXT) LIKE CAST(:pCriteria AS CITEXT) ESCAPE '\\'",
         "50\\%\\_a\\\\b%"},
        {"Name", "[x]*", false, "CAST(Name AS CITEXT) LIKE CAST(:pCriteria AS CITEXT) ESCAPE '\\'", "[x]%"},
        {"Name", "'); DROP TABLE x;--", false, "CAST(Name AS CITEXT) LIKE CAST(:pCriteria AS CITEXT) ESCAPE '\\'",
         "'); DROP TABLE x;--%"},
        // The field's own underscore does not turn off the prefix search.
        {"First_Name", "Ann", false, "CAST(First_Name AS CITEXT) LIKE CAST(:pCriteria AS CITEXT) ESCAPE '\\'", "Ann%"},
    };
    for (const Case& c : cases) {
        const TLikeCriterion criterion = TString::FormatCriteria(c.field, c.value, c.replaceSpaces);
        // The SQL depends on the field and the space option alone; what the user typed appears
        // only in the pattern, which is bound to the parameter.
        EXPECT_EQ(criterion.SQL, QString(c.sql)) << c.value;
        EXPECT_EQ(criterion.ParamName, QString("pCriteria"));
        EXPECT_EQ(criterion.Pattern, QString(c.pattern)) << c.value;
    }
    // Field and parameter names become part of the SQL text and cannot be bound, so anything but a
    // plain name is refused with an exception.
    EXPECT_THROW(TString::FormatCriteria("Name) OR (1=1", "x", false), EOrvantaException);
    EXPECT_THROW(TString::FormatCriteria("Name", "x", false, "p; DROP"), EOrvantaException);

    // Wildcards are escaped with brackets here, unlike the backslash of FormatCriteria, where a
    // bracket is an ordinary character; the two must not be mixed. The flag true leaves wildcards
    // alone, and the quote is doubled either way.
    EXPECT_EQ(TString::EscapeString("50%_it's", false), QString("50[%][_]it''s"));
    EXPECT_EQ(TString::EscapeString("50%_it's", true), QString("50%_it''s"));
}

TEST(StringCompare, ConvertParamEncodesForUrlQueries)
{
    EXPECT_EQ(TString::ConvertParam("a b&c"), QString("a+b%26c"));
    // Only letters and digits pass unchanged; even the four marks that URLs allow unescaped are
    // encoded.
    EXPECT_EQ(TString::ConvertParam("A-z_.~9"), QString("A%2Dz%5F%2E%7E9"));
    // One byte per character, not UTF-8: æ gives E6, where UTF-8 would give C3 A6. The euro sign
    // lies above 255 and passes through as it is.
    EXPECT_EQ(TString::ConvertParam(QString::fromUtf8("æ\n€")), QString::fromUtf8("%E6%0A€"));
}

TEST(StringCompare, KeystrokesAndRandomTexts)
{
    for (QChar c : QString("0,9\b")) {
        // A copy is needed because the function changes the key in place.
        QChar key = c;
        TString::NumKeyCommaOnly(key);
        EXPECT_EQ(key, c);
    }
    QChar key = 'a';
    TString::NumKeyCommaOnly(key);
    // A refused key is set to zero, which tells the caller to drop the keystroke.
    EXPECT_EQ(key, QChar(0));

    EXPECT_EQ(TString::RandomString(0), QString());
    // A negative length is treated like zero and does not throw.
    EXPECT_EQ(TString::RandomString(-3), QString());
    const QString r = TString::RandomString(64);
    EXPECT_EQ(r.size(), 64);
    EXPECT_TRUE(TString::ValidateString(r, TSysCharSet().AddRange('a', 'z').AddRange('A', 'Z').AddRange('0', '9')));
    // Two calls in the same instant must not repeat each other.
    EXPECT_NE(TString::RandomString(32), TString::RandomString(32));
    const QString digits = TString::RandomNumbers(20);
    EXPECT_EQ(digits.size(), 20);
    // The size check above is needed too, since IsNumeric also accepts the empty text.
    EXPECT_TRUE(TString::IsNumeric(digits));
}

} // namespace vendrix
