#include "core/StringCompare.h"

#include "core/OrvantaException.h"

#include <QRandomGenerator>
#include <QRegularExpression>

namespace vendrix {

TSysCharSet& TSysCharSet::Add(QStringView chars)
{
    for (QChar c : chars)
        if (c.unicode() < 256)
            FBits.set(c.unicode());
    return *this;
}

TSysCharSet& TSysCharSet::AddRange(char16_t first, char16_t last)
{
    for (char16_t c = first; c <= last && c < 256; ++c)
        FBits.set(c);
    return *this;
}

namespace {

bool IsDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

QString ReplaceMembers(const QString& value, const TSysCharSet& set, const QString& replacement)
{
    QString result;
    for (QChar c : value)
        if (set.Contains(c))
            result += replacement;
        else
            result += c;
    return result;
}

const TSysCharSet& InvalidFileChars()
{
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
    static const TSysCharSet set(u" \"$*,-./:<>?@\\{|}");
    return set;
}

const TSysCharSet& QualifyChars()
{
    static const TSysCharSet set = [] {
        TSysCharSet s(u"*+-/\u00C5\u00C6\u00D6\u00D8\u00E5\u00E6\u00F6\u00F8");
        s.AddRange(u'0', u'9').AddRange(u'A', u'Z').AddRange(u'a', u'z');
        return s;
    }();
    return set;
}

QString RandomFrom(QStringView alphabet, int length)
{
    QString result;
    for (int i = 0; i < length; ++i)
        result += alphabet[QRandomGenerator::system()->bounded(static_cast<int>(alphabet.size()))];
    return result;
}

} // namespace

namespace TString {

int CompareStr(QString& Str, const QString& AStr, TCompareOptionSet CompareOptionSet)
{
    QString other = AStr;
    if (CompareOptionSet.Contains(coCaseInsensitive)) {
        Str = Str.toUpper();
        other = other.toUpper();
    }
    int result = QString::localeAwareCompare(Str, other);
    if (result != 0 && CompareOptionSet.Contains(coByChar) && !Str.isEmpty() && !other.isEmpty()) {
        QString kept;
        int missing = 0;
        for (QChar c : Str) {
            if (other.contains(c))
                kept += c;
            else
                ++missing;
        }
        result = missing;
        if (CompareOptionSet.Contains(coRemoveInvalidChars))
            Str = kept;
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

int CountPos(const QString& SubStr, const QString& S)
{
    if (SubStr.isEmpty() || S.isEmpty())
        return 0;
    int count = 0;
    for (qsizetype i = S.indexOf(SubStr); i >= 0; i = S.indexOf(SubStr, i + SubStr.size()))
        ++count;
    return count;
}

int LastPos(const QString& SubStr, const QString& S)
{
    if (SubStr.isEmpty())
        return 0;
    return static_cast<int>(S.lastIndexOf(SubStr) + 1);
}

bool Unique(const QString& AString)
{
    for (qsizetype i = 0; i < AString.size(); ++i)
        if (AString.indexOf(AString[i], i + 1) >= 0)
            return false;
    return true;
}

bool IsNumeric(const QString& AStr)
{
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
    for (QChar c : AStr)
        if (!AValidChars.Contains(c))
            return false;
    return true;
}

QString FastKeepChars(const QString& AText, const TSysCharSet& AChars)
{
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
    qsizetype i = 0;
    while (i < AString.size() && AString[i] == ALeadingChar)
        ++i;
    if (i >= AString.size())
        return QString();
    QString result(AString[i]);
    for (++i; i < AString.size(); ++i)
        result += AValidChars.contains(AString[i]) ? QString(AString[i]) : AReplaceChar;
    return result;
}

QString StripInvalidFileChars(const QString& Value, const QString& AReplaceChar)
{
    return ReplaceMembers(Value, InvalidFileChars(), AReplaceChar);
}

QString StripInvalidComponentNameChars(const QString& Value, const QString& AReplaceChar)
{
    return ReplaceMembers(Value, InvalidComponentNameChars(), AReplaceChar);
}

bool ValidFileName(const QString& AFileName)
{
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

QString StripInvalidSQLChars(const QString& Value)
{
    QString s = Value;
    return s.remove(QLatin1Char('"')).remove(QLatin1Char('\''));
}

QString RemoveAmpersand(const QString& AValue)
{
    QString result;
    QString rest = AValue;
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
    return underscore < 0 ? APhoneMask : APhoneMask.mid(underscore + 1);
}

QString ExcludeRedundantPath(const QString& AFileName, int Depth)
{
    QChar sep;
    if (AFileName.contains(QLatin1Char('\\')))
        sep = QLatin1Char('\\');
    else if (AFileName.contains(QLatin1Char('/')))
        sep = QLatin1Char('/');
    else
        return AFileName;
    const QStringList parts = AFileName.split(sep);
    // The part before the first separator (the drive) is never shown.
    const qsizetype folders = std::min<qsizetype>(std::max(Depth, 0), parts.size() - 2);
    QString result;
    for (qsizetype i = parts.size() - 1 - folders; i < parts.size(); ++i)
        result += sep + parts[i];
    return result;
}

QString StripHTMLTags(const QString& AHTML)
{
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
        if ((c == QLatin1Char('\t') || c == QLatin1Char(' ')) && i + 1 < AHTML.size()) {
            const QChar next = AHTML[i + 1];
            if (next == QLatin1Char('\t') || next == QLatin1Char('\n') || next == QLatin1Char('\r')
                || next == QLatin1Char(' ') || next == QLatin1Char('<'))
                continue;
        }
        result += c;
    }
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
        const QChar next = i + 1 < ARTF.size() ? ARTF[i + 1] : QChar();
        if (next == QLatin1Char('\\') || next == QLatin1Char('{') || next == QLatin1Char('}')) {
            result += next;
            ++i;
            continue;
        }
        const qsizetype end = ARTF.indexOf(QLatin1Char(';'), i + 1);
        if (end < 0)
            break;
        i = end;
    }
    return result;
}

QString TrimChar(const QString& S, QChar C)
{
    return TrimCharRight(TrimCharLeft(S, C), C);
}

QString TrimCharLeft(const QString& S, QChar C)
{
    qsizetype i = 0;
    while (i < S.size() && S[i] == C)
        ++i;
    return S.mid(i);
}

QString TrimCharRight(const QString& S, QChar C)
{
    qsizetype n = S.size();
    while (n > 0 && S[n - 1] == C)
        --n;
    return S.left(n);
}

QString RightTrimChars(const QString& S, const QString& Chars)
{
    qsizetype n = S.size();
    while (n > 0 && Chars.contains(S[n - 1]))
        --n;
    return S.left(n);
}

QString TrimTrailingLineFeed(const QString& AString)
{
    return AString.endsWith(QLatin1String("\r\n")) ? AString.chopped(2) : AString;
}

QString RightSubString(const QString& S, int Index)
{
    return S.right(std::max(Index, 0));
}

QString EscapeString(const QString& AStr, bool AOnlyApostrophe)
{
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
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*(\\.[A-Za-z_][A-Za-z0-9_]*)*$"));
    if (!identifier.match(AFieldName).hasMatch())
        throw EOrvantaException(QStringLiteral("TString"), QStringLiteral("FormatCriteria"),
                                QStringLiteral("Invalid field name \"%1\"").arg(AFieldName));
    if (!identifier.match(AParamName).hasMatch() || AParamName.contains(QLatin1Char('.')))
        throw EOrvantaException(QStringLiteral("TString"), QStringLiteral("FormatCriteria"),
                                QStringLiteral("Invalid parameter name \"%1\"").arg(AParamName));

    QString field = AFieldName;
    QString value = AValue;
    if (AReplaceSpaces) {
        field = QStringLiteral("REPLACE(%1, ' ', '')").arg(AFieldName);
        value.remove(QLatin1Char(' '));
    }
    value = value.trimmed();
    value.replace(QLatin1Char('*'), QLatin1Char('%'));
    value.replace(QLatin1Char('?'), QLatin1Char('_'));
    // A value with wildcards is taken as the whole pattern; a plain one searches by
    // its beginning.
    if (!CharInString(TSysCharSet(u"%[]_"), value))
        value += QLatin1Char('%');
    // Without regard to case by the rule of the text columns on both engines
    // (CITEXT; SQLite's like()), also where REPLACE made plain text of the column.
    return {QStringLiteral("CAST(%1 AS CITEXT) LIKE CAST(:%2 AS CITEXT)").arg(field, AParamName), AParamName, value};
}

QString ConvertParam(const QString& AParam)
{
    QString result;
    for (QChar c : AParam) {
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

void NumKeyCommaOnly(QChar& Key)
{
    if (Key != QChar(8) && Key != QLatin1Char(',') && !IsDigit(Key))
        Key = QChar(0);
}

QString RandomNumbers(int ALength)
{
    return RandomFrom(u"0123456789", ALength);
}

QString RandomString(int ALength)
{
    return RandomFrom(u"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789", ALength);
}

} // namespace TString

} // namespace vendrix
