#pragma once
// Comparing, counting and searching texts; keeping or stripping characters that a
// file name, component name, SQL text or caption cannot hold; trimming given
// characters; removing markup; search criteria and URL parameters; keystroke
// filters and random texts.

#include "core/EnumSet.h"

#include <QChar>
#include <QString>
#include <QStringView>
#include <bitset>

namespace vendrix {

// A set of character codes 0..255; a character above 255 is never a member.
class TSysCharSet {
public:
    TSysCharSet() = default;
    // Every character of the text.
    explicit TSysCharSet(QStringView AChars) { Add(AChars); }

    TSysCharSet& Add(QStringView AChars);
    TSysCharSet& AddRange(char16_t AFirst, char16_t ALast);
    bool Contains(QChar AC) const { return AC.unicode() < 256 && FBits.test(AC.unicode()); }

private:
    std::bitset<256> FBits;
};

enum TCompareOption { coCaseInsensitive = 0, coRemoveInvalidChars = 1, coByChar = 2 };
using TCompareOptionSet = TEnumSet<TCompareOption>;

// A LIKE condition whose pattern travels as a bound parameter: add Pattern under
// ParamName to the statement's parameters.
struct TLikeCriterion {
    QString SQL;
    QString ParamName;
    QString Pattern;
};

namespace TString {

// Locale-aware comparison (negative, 0, positive). coCaseInsensitive upper-cases
// Str in place (the caller sees it) and a copy of AStr. When they differ and
// coByChar is set (both non-empty), the result is instead the number of characters
// of Str that occur nowhere in AStr; coRemoveInvalidChars then also drops those
// characters from Str.
int CompareStr(QString& AText, const QString& AOther, TCompareOptionSet ACompareOptionSet);
int CharacterCount(QChar ACharValue, const QString& AString);
bool CharInString(const TSysCharSet& ACharSet, const QString& AStr);
// Non-overlapping occurrences, counted from the left.
int CountPos(const QString& ASubStr, const QString& AS);
// 1-based position of the last occurrence; 0 when there is none.
int LastPos(const QString& ASubStr, const QString& AS);
// No character occurs twice (case-sensitive).
bool Unique(const QString& AString);
// Every character is 0-9 (an empty text included).
bool IsNumeric(const QString& AStr);
// Holds any of "%", "*", "?", "\", "_".
bool AnyWildCard(const QString& AStr);
bool ValidateString(const QString& AStr, const TSysCharSet& AValidChars);

QString FastKeepChars(const QString& AText, const TSysCharSet& AChars);
QString ExtractNumbers(const QString& AStr);
// Keeps "*", "+", "-", "/", digits, A-Z, a-z and the Nordic letters.
QString QualifyString(const QString& AStr);
// Every character not in AValidChars becomes the first character of AReplaceChar,
// or goes when AReplaceChar is empty.
QString StripInvalidChars(const QString& AString, const QString& AValidChars, const QString& AReplaceChar);
// With AOnlyLeading: leading ALeadingChar go, the first other character stays,
// and every later invalid character becomes the whole AReplaceChar.
QString StripInvalidChars(const QString& AString, const QString& AValidChars, bool AOnlyLeading, QChar ALeadingChar,
                          const QString& AReplaceChar);
QString StripInvalidFileChars(const QString& AValue, const QString& AReplaceChar);
QString StripInvalidComponentNameChars(const QString& AValue, const QString& AReplaceChar);
bool ValidFileName(const QString& AFileName);
QString StripBrackets(const QString& AString);
QString StripQuotationMarks(const QString& AString);
QString StripInvalidSQLChars(const QString& AValue);
// "A&B" -> "A&&B" so that a caption shows the ampersand; a text already holding
// "&&" is left as it is from there on.
QString RemoveAmpersand(const QString& AValue);
// "+45_########" -> "########".
QString RemoveCountryCodeFromPhoneMask(const QString& APhoneMask);
// The file name and its last Depth folders: "C:\a\b\c\file.txt" with 1 gives
// "\c\file.txt". Paths with "/" are shortened the same way.
QString ExcludeRedundantPath(const QString& AFileName, int ADepth);
QString StripHTMLTags(const QString& AHTML);
QString StripRTFTags(const QString& ARTF);

QString TrimChar(const QString& AS, QChar AC);
QString TrimCharLeft(const QString& AS, QChar AC);
QString TrimCharRight(const QString& AS, QChar AC);
QString RightTrimChars(const QString& AS, const QString& AChars);
// One final "\r\n" removed.
QString TrimTrailingLineFeed(const QString& AString);
QString RightSubString(const QString& AS, int AIndex);

// Apostrophes doubled and, unless AOnlyApostrophe, "%", "-", "[", "]", "_" put in
// brackets ("50%" -> "50[%]"). The bracket form is SQL Server's; SQLite and
// PostgreSQL read brackets literally, so criteria built here bind their patterns.
QString EscapeString(const QString& AStr, bool AOnlyApostrophe);
// A case-insensitive LIKE on a search field with the typed value as a bound
// pattern (LikePattern, "\" the escape). AReplaceSpaces ignores blanks on both sides.
// The field name must be an identifier (letters, digits, "_", "."); anything else
// raises EOrvantaException.
TLikeCriterion FormatCriteria(const QString& AFieldName, const QString& AValue, bool AReplaceSpaces,
                              const QString& AParamName = QStringLiteral("pCriteria"));
// A typed search text as a LIKE pattern with "\" as its escape: trimmed, "*" and
// "?" its only wildcards ("%" and "_"), a typed "%", "_" or "\" a character of the
// text, and a text without wildcards a beginning ("Han" -> "Han%"). ALiteral gets
// the typed text before the first wildcard.
QString LikePattern(const QString& AValue, QString* ALiteral = nullptr);
// URL query encoding: blank -> "+", letters, digits and characters above 255 kept,
// every other unit up to 255 as "%XX".
QString ConvertParam(const QString& AParam);

// Lets backspace, "," and digits through; any other key becomes 0 (swallowed).
void NumKeyCommaOnly(QChar& AKey);
QString RandomNumbers(int ALength);
// Letters and digits, uniformly drawn; empty for a length of 0 or less.
QString RandomString(int ALength);

} // namespace TString

} // namespace vendrix
