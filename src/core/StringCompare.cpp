/*
 * Works on texts one character at a time, mostly by testing each against a bitset of the codes
 * below 256. The fixed character classes are built on first use and shared by the check and strip
 * functions, which return new texts. Search criteria take another path: FormatCriteria checks the
 * names it writes into the SQL, while the typed value goes through LikePattern and travels apart
 * as a bound pattern. CompareStr and NumKeyCommaOnly differ from the rest in changing an argument
 * of the caller.
 */
#include "core/StringCompare.h"

#include "core/OrvantaException.h"

#include <QRandomGenerator>
#include <QRegularExpression>

namespace vendrix {

// Characters from 256 up are left out without notice, because the bitset has no place for them and
// set() would throw. Returning the set itself lets calls be chained, as QualifyChars does.
TSysCharSet& TSysCharSet::Add(QStringView AChars)
{
    for (QChar c : AChars)
        if (c.unicode() < 256)
            FBits.set(c.unicode());
    return *this;
}

TSysCharSet& TSysCharSet::AddRange(char16_t AFirst, char16_t ALast)
{
    // Both ends belong to the range, and a first code above the last adds nothing. The test
    // against 256 also ends the loop for an ALast of 0xFFFF, where c would wrap to 0 and stay
    // within the range forever.
    for (char16_t c = AFirst; c <= ALast && c < 256; ++c)
        FBits.set(c);
    return *this;
}

namespace {

bool IsDigit(QChar AC)
{
    // Takes the ASCII digits alone; QChar::isDigit would also accept the digits of other scripts.
    return AC >= QLatin1Char('0') && AC <= QLatin1Char('9');
}

QString ReplaceMembers(const QString& AValue, const TSysCharSet& ASet, const QString& AReplacement)
{
    // The whole replacement goes in for each member found, and an empty one deletes the member.
    // Inserted text is not examined again, so a replacement may itself hold members of the set.
    QString result;
    for (QChar c : AValue)
        if (ASet.Contains(c))
            result += AReplacement;
        else
            result += c;
    return result;
}

const TSysCharSet& InvalidFileChars()
{
    // Has the blank and the comma on top of InvalidFileNameChars. "a b.txt" therefore passes
    // ValidFileName, yet StripInvalidFileChars changes it.
    static const TSysCharSet set(u" \"*,/:<>?\\|");
    return set;
}

const TSysCharSet& InvalidFileNameChars()
{
    static const TSysCharSet set(u"\"*/:<>?\\|");
    return set;
}

const TSysCharSet& InvalidComponentNameChars()
{
    // Wider than the file sets: the dot and the hyphen are members too, so "Edit-1.a" with "_"
    // becomes "Edit_1_a".
    static const TSysCharSet set(u" \"$*,-./:<>?@\\{|}");
    return set;
}

const TSysCharSet& QualifyChars()
{
    // The lambda lets the set be filled in steps and still be const; it runs once, on the first
    // call. The escaped letters all have codes below 256, which Add requires.
    static const TSysCharSet set = [] {
        TSysCharSet s(u"*+-/\u00C5\u00C6\u00D6\u00D8\u00E5\u00E6\u00F6\u00F8");
        s.AddRange(u'0', u'9').AddRange(u'A', u'Z').AddRange(u'a', u'z');
        return s;
    }();
    return set;
}

QString RandomFrom(QStringView AAlphabet, int ALength)
{
    QString result;
    // bounded(n) draws from 0 to n - 1, so each index is valid as long as the alphabet is not
    // empty. The system generator needs no seed.
    for (int i = 0; i < ALength; ++i)
        result += AAlphabet[QRandomGenerator::system()->bounded(static_cast<int>(AAlphabet.size()))];
    return result;
}

} // namespace

namespace TString {

int CompareStr(QString& AText, const QString& AOther, TCompareOptionSet ACompareOptionSet)
{
    // The other text is const for the caller, so upper-casing works on a copy, while AText is
    // changed for good.
    QString other = AOther;
    if (ACompareOptionSet.Contains(coCaseInsensitive)) {
        AText = AText.toUpper();
        other = other.toUpper();
    }
    int result = QString::localeAwareCompare(AText, other);
    // With coByChar the count replaces the ordering, so 0 no longer means equal texts: "ab"
    // against "ba" differs, but nothing is missing. "abcx" against "abd" gives 2 (c and x), and
    // coRemoveInvalidChars then leaves "ab". If either text is empty, the ordering result stands
    // and AText keeps its characters.
    if (result != 0 && ACompareOptionSet.Contains(coByChar) && !AText.isEmpty() && !other.isEmpty()) {
        QString kept;
        int missing = 0;
        for (QChar c : AText) {
            if (other.contains(c))
                kept += c;
            else
                ++missing;
        }
        result = missing;
        if (ACompareOptionSet.Contains(coRemoveInvalidChars))
            AText = kept;
    }
    return result;
}

int CharacterCount(QChar ACharValue, const QString& AString)
{
    return static_cast<int>(AString.count(ACharValue));
}

bool CharInString(const TSysCharSet& ACharSet, const QString& AStr)
{
    for (QChar c : AStr)
        if (ACharSet.Contains(c))
            return true;
    return false;
}

int CountPos(const QString& ASubStr, const QString& AS)
{
    // An empty search text would be found at each position while the step below stayed 0, so the
    // loop would not end.
    if (ASubStr.isEmpty() || AS.isEmpty())
        return 0;
    int count = 0;
    // Going on behind the whole match keeps occurrences apart: "aa" in "aaaa" is found at 0 and 2,
    // which makes 2 and not 3.
    for (qsizetype i = AS.indexOf(ASubStr); i >= 0; i = AS.indexOf(ASubStr, i + ASubStr.size()))
        ++count;
    return count;
}

int LastPos(const QString& ASubStr, const QString& AS)
{
    // lastIndexOf finds an empty text at the end, which would come out as a position instead of 0.
    if (ASubStr.isEmpty())
        return 0;
    // Adding 1 makes the position 1-based and also turns the -1 of a failed search into 0.
    return static_cast<int>(AS.lastIndexOf(ASubStr) + 1);
}

bool Unique(const QString& AString)
{
    // Looking just behind i is enough, since earlier characters have already been compared with
    // this one. The cost grows with the square of the length.
    for (qsizetype i = 0; i < AString.size(); ++i)
        if (AString.indexOf(AString[i], i + 1) >= 0)
            return false;
    return true;
}

bool IsNumeric(const QString& AStr)
{
    // Signs and separators fail the test: "-5" and "1,5" are not numeric here.
    for (QChar c : AStr)
        if (!IsDigit(c))
            return false;
    return true;
}

bool AnyWildCard(const QString& AStr)
{
    static const TSysCharSet wildcards(u"%*?\\_");
    return CharInString(wildcards, AStr);
}

bool ValidateString(const QString& AStr, const TSysCharSet& AValidChars)
{
    // An empty text passes, and a character above 255 fails whatever the set holds.
    for (QChar c : AStr)
        if (!AValidChars.Contains(c))
            return false;
    return true;
}

QString FastKeepChars(const QString& AText, const TSysCharSet& AChars)
{
    // The order of the kept characters stays. Characters above 255 go in any case, because a
    // TSysCharSet cannot hold them.
    QString result;
    for (QChar c : AText)
        if (AChars.Contains(c))
            result += c;
    return result;
}

QString ExtractNumbers(const QString& AStr)
{
    QString result;
    for (QChar c : AStr)
        if (IsDigit(c))
            result += c;
    return result;
}

QString QualifyString(const QString& AStr)
{
    return FastKeepChars(AStr, QualifyChars());
}

QString StripInvalidChars(const QString& AString, const QString& AValidChars, const QString& AReplaceChar)
{
    // Cutting the replacement to one character keeps the length of the text: "a#b" with "ab" valid
    // and "--" as replacement gives "a-b".
    const QString replacement = AReplaceChar.left(1);
    QString result;
    for (QChar c : AString)
        result += AValidChars.contains(c) ? QString(c) : replacement;
    return result;
}

QString StripInvalidChars(const QString& AString, const QString& AValidChars, bool AOnlyLeading, QChar ALeadingChar,
                          const QString& AReplaceChar)
{
    if (!AOnlyLeading)
        return StripInvalidChars(AString, AValidChars, AReplaceChar);
    // "007x9" with "0" leading, digits valid and "_" as replacement: i stops at 2, the "7" is
    // taken over unchecked, "x" becomes "_" and the result is "7_9".
    qsizetype i = 0;
    while (i < AString.size() && AString[i] == ALeadingChar)
        ++i;
    // A text of nothing but leading characters, or an empty one, ends here; AString[i] below needs
    // an existing character.
    if (i >= AString.size())
        return QString();
    QString result(AString[i]);
    for (++i; i < AString.size(); ++i)
        result += AValidChars.contains(AString[i]) ? QString(AString[i]) : AReplaceChar;
    return result;
}

QString StripInvalidFileChars(const QString& AValue, const QString& AReplaceChar)
{
    return ReplaceMembers(AValue, InvalidFileChars(), AReplaceChar);
}

QString StripInvalidComponentNameChars(const QString& AValue, const QString& AReplaceChar)
{
    return ReplaceMembers(AValue, InvalidComponentNameChars(), AReplaceChar);
}

bool ValidFileName(const QString& AFileName)
{
    // Meant for a bare name: slashes, backslash and colon are in the set, so a full path fails. An
    // empty name passes.
    return !CharInString(InvalidFileNameChars(), AFileName);
}

QString StripBrackets(const QString& AString)
{
    QString s = AString;
    return s.remove(QLatin1Char('[')).remove(QLatin1Char(']'));
}

QString StripQuotationMarks(const QString& AString)
{
    QString s = AString;
    return s.remove(QLatin1Char('"'));
}

QString StripInvalidSQLChars(const QString& AValue)
{
    QString s = AValue;
    return s.remove(QLatin1Char('"')).remove(QLatin1Char('\''));
}

QString RemoveAmpersand(const QString& AValue)
{
    QString result;
    QString rest = AValue;
    // Each round moves the text up to the next "&" into the result and doubles it there, so added
    // ampersands are never seen by the test: "A&B&C" becomes "A&&B&&C". A "&&" anywhere in the
    // input stops the loop before its first round, and the whole text comes back unchanged.
    while (!rest.contains(QLatin1String("&&")) && rest.contains(QLatin1Char('&'))) {
        const qsizetype amp = rest.indexOf(QLatin1Char('&'));
        result += rest.left(amp + 1) + QLatin1Char('&');
        rest = rest.mid(amp + 1);
    }
    return result + rest;
}

QString RemoveCountryCodeFromPhoneMask(const QString& APhoneMask)
{
    const qsizetype underscore = APhoneMask.indexOf(QLatin1Char('_'));
    // The cut is at the first underscore, so later ones stay in the mask. A mask without one comes
    // back whole.
    return underscore < 0 ? APhoneMask : APhoneMask.mid(underscore + 1);
}

QString ExcludeRedundantPath(const QString& AFileName, int ADepth)
{
    QChar sep;
    // The backslash is looked for first, so a path that mixes both is split at its backslashes.
    if (AFileName.contains(QLatin1Char('\\')))
        sep = QLatin1Char('\\');
    else if (AFileName.contains(QLatin1Char('/')))
        sep = QLatin1Char('/');
    else
        return AFileName;
    // A separator is present here, so there are at least two parts and the folder count cannot
    // fall below 0. "C:\a\b\c\file.txt" has five parts: depth 1 starts at index 3, and depth 10 is
    // held to 3 folders and starts at index 1, leaving out the drive.
    const QStringList parts = AFileName.split(sep);
    // The part before the first separator (the drive) is never shown.
    const qsizetype folders = std::min<qsizetype>(std::max(ADepth, 0), parts.size() - 2);
    QString result;
    for (qsizetype i = parts.size() - 1 - folders; i < parts.size(); ++i)
        result += sep + parts[i];
    return result;
}

QString StripHTMLTags(const QString& AHTML)
{
    // A single pass with one flag: text between "<" and ">" is dropped, and so are line breaks
    // everywhere.
    QString result;
    bool inTag = false;
    for (qsizetype i = 0; i < AHTML.size(); ++i) {
        const QChar c = AHTML[i];
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            continue;
        if (c == QLatin1Char('<')) {
            inTag = true;
            continue;
        }
        if (c == QLatin1Char('>')) {
            inTag = false;
            continue;
        }
        if (inTag)
            continue;
        // A blank or tab goes when more white space or a tag follows, so a run of blanks shrinks
        // to its last one: "A  B" becomes "A B", and "A <b>B" becomes "AB".
        if ((c == QLatin1Char('\t') || c == QLatin1Char(' ')) && i + 1 < AHTML.size()) {
            const QChar next = AHTML[i + 1];
            if (next == QLatin1Char('\t') || next == QLatin1Char('\n') || next == QLatin1Char('\r')
                || next == QLatin1Char(' ') || next == QLatin1Char('<'))
                continue;
        }
        result += c;
    }
    // Entities are decoded after the tags are gone, so a decoded "<" is not taken for a tag.
    // "&amp;" must come last: "&amp;lt;" then ends as the text "&lt;" and not as "<".
    result.replace(QLatin1String("&quot;"), QLatin1String("\""));
    result.replace(QLatin1String("&apos;"), QLatin1String("'"));
    result.replace(QLatin1String("&gt;"), QLatin1String(">"));
    result.replace(QLatin1String("&lt;"), QLatin1String("<"));
    result.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return result;
}

QString StripRTFTags(const QString& ARTF)
{
    QString result;
    for (qsizetype i = 0; i < ARTF.size(); ++i) {
        const QChar c = ARTF[i];
        if (c != QLatin1Char('\\')) {
            result += c;
            continue;
        }
        // A backslash before a backslash or brace stands for that character. The null QChar at the
        // end of the text matches none of them.
        const QChar next = i + 1 < ARTF.size() ? ARTF[i + 1] : QChar();
        if (next == QLatin1Char('\\') || next == QLatin1Char('{') || next == QLatin1Char('}')) {
            result += next;
            ++i;
            continue;
        }
        // Any other backslash starts a stretch that runs through the next ";", so "x\f0;y" gives
        // "xy". Without a ";" the rest of the text is dropped.
        const qsizetype end = ARTF.indexOf(QLatin1Char(';'), i + 1);
        if (end < 0)
            break;
        i = end;
    }
    return result;
}

QString TrimChar(const QString& AS, QChar AC)
{
    return TrimCharRight(TrimCharLeft(AS, AC), AC);
}

QString TrimCharLeft(const QString& AS, QChar AC)
{
    qsizetype i = 0;
    while (i < AS.size() && AS[i] == AC)
        ++i;
    return AS.mid(i);
}

QString TrimCharRight(const QString& AS, QChar AC)
{
    qsizetype n = AS.size();
    while (n > 0 && AS[n - 1] == AC)
        --n;
    return AS.left(n);
}

QString RightTrimChars(const QString& AS, const QString& AChars)
{
    // AChars is a set of characters, not a suffix: "1,500" with ",0" loses both zeros and stops at
    // the 5, giving "1,5".
    qsizetype n = AS.size();
    while (n > 0 && AChars.contains(AS[n - 1]))
        --n;
    return AS.left(n);
}

QString TrimTrailingLineFeed(const QString& AString)
{
    return AString.endsWith(QLatin1String("\r\n")) ? AString.chopped(2) : AString;
}

QString RightSubString(const QString& AS, int AIndex)
{
    // AIndex is a number of characters from the end, not a position: 2 takes "ef" from "abcdef".
    // The lower bound matters because QString::right returns the whole text for a negative count.
    return AS.right(std::max(AIndex, 0));
}

QString EscapeString(const QString& AStr, bool AOnlyApostrophe)
{
    // One pass keeps the added brackets from being escaped in turn, as successive replacements
    // would do: "[" becomes "[[]".
    QString result;
    for (QChar c : AStr) {
        if (c == QLatin1Char('\''))
            result += QLatin1String("''");
        else if (!AOnlyApostrophe && QStringView(u"%-[]_").contains(c))
            result += QLatin1Char('[') + c + QLatin1Char(']');
        else
            result += c;
    }
    return result;
}

TLikeCriterion FormatCriteria(const QString& AFieldName, const QString& AValue, bool AReplaceSpaces,
                              const QString& AParamName)
{
    // Names become part of the SQL text, since a column cannot be a bound parameter; hence the
    // check before anything is built. Dots allow a qualified field such as "t.Name".
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*(\\.[A-Za-z_][A-Za-z0-9_]*)*$"));
    if (!identifier.match(AFieldName).hasMatch())
        throw EOrvantaException(QStringLiteral("TString"), QStringLiteral("FormatCriteria"),
                                QStringLiteral("Invalid field name \"%1\"").arg(AFieldName));
    // The same pattern serves here, but the dot is refused, as the name follows the ":" of a
    // parameter.
    if (!identifier.match(AParamName).hasMatch() || AParamName.contains(QLatin1Char('.')))
        throw EOrvantaException(QStringLiteral("TString"), QStringLiteral("FormatCriteria"),
                                QStringLiteral("Invalid parameter name \"%1\"").arg(AParamName));

    QString field = AFieldName;
    QString value = AValue;
    // Blanks must go from both the column and the value, or the two could not match: for "De Luxe"
    // the pattern is "DeLuxe%", compared with the column after REPLACE.
    if (AReplaceSpaces) {
        field = QStringLiteral("REPLACE(%1, ' ', '')").arg(AFieldName);
        value.remove(QLatin1Char(' '));
    }
    value = LikePattern(value);
    // Without regard to case by the rule of the text columns on both engines
    // (CITEXT; SQLite's like()), also where REPLACE made plain text of the column.
    return {QStringLiteral("CAST(%1 AS CITEXT) LIKE CAST(:%2 AS CITEXT) ESCAPE '\\'").arg(field, AParamName),
            AParamName, value};
}

QString LikePattern(const QString& AValue, QString* ALiteral)
{
    // "50%*x" shows the steps: "50\%" for the typed text, "%" for the star, then "x". The literal
    // stops at the star and holds "50%" without the escape. An empty text gives the pattern "%",
    // which matches any text.
    const QString typed = AValue.trimmed();
    QString pattern;
    QString literal;
    bool wildcard = false;
    for (QChar c : typed) {
        if (c == QLatin1Char('*') || c == QLatin1Char('?')) {
            wildcard = true;
            pattern += c == QLatin1Char('*') ? QLatin1Char('%') : QLatin1Char('_');
            continue;
        }
        if (!wildcard)
            literal += c;
        if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_'))
            pattern += QLatin1Char('\\');
        pattern += c;
    }
    // A value with wildcards is taken as the whole pattern; a plain one searches by
    // its beginning.
    if (!wildcard)
        pattern += QLatin1Char('%');
    if (ALiteral)
        *ALiteral = literal;
    return pattern;
}

QString ConvertParam(const QString& AParam)
{
    QString result;
    for (QChar c : AParam) {
        // "a b&c" becomes "a+b%26c". Units from 128 to 255 are written as their one code, so "é"
        // is "%E9", and the padding gives small codes two digits, as in "%09" for a tab.
        const char16_t u = c.unicode();
        if (u == u' ')
            result += QLatin1Char('+');
        else if (u > 255 || IsDigit(c) || (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z'))
            result += c;
        else
            result += QLatin1Char('%') + QString::number(u, 16).toUpper().rightJustified(2, QLatin1Char('0'));
    }
    return result;
}

void NumKeyCommaOnly(QChar& AKey)
{
    if (AKey != QChar(8) && AKey != QLatin1Char(',') && !IsDigit(AKey))
        AKey = QChar(0);
}

QString RandomNumbers(int ALength)
{
    // The digits are drawn one by one, so the text may begin with zeros, which a conversion to a
    // number would lose.
    return RandomFrom(u"0123456789", ALength);
}

QString RandomString(int ALength)
{
    return RandomFrom(u"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789", ALength);
}

} // namespace TString

} // namespace vendrix
