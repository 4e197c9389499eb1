/*
 * Cuts delimited texts into pieces and builds them again, in several formats that differ in
 * quoting, blanks and empty elements. CommaText and CommaTextToList form one pair, in which blanks
 * separate items too; NameListText and NameListItems form another, in which only commas do. The
 * tag functions wrap a value in a simple opening and closing tag and read it back, and the array
 * functions turn character arrays into an integer or a text. The functions keep no state between
 * calls; ResolveNextToken, though, shortens the text it is given, so that repeated calls walk
 * through it.
 */
#include "core/StringTokens.h"

#include "core/OrvantaException.h"

#include <QDate>
#include <QDateTime>

namespace vendrix {

namespace {

bool IsBlankOrControl(QChar AC)
{
    return AC.unicode() <= ' ';
}

QString TrimBlanksAndControls(const QString& AS)
{
    int begin = 0;
    int end = AS.size();
    while (begin < end && IsBlankOrControl(AS[begin]))
        ++begin;
    while (end > begin && IsBlankOrControl(AS[end - 1]))
        --end;
    return AS.mid(begin, end - begin);
}

// Changes a to z only, so "ä" stays as it is. The length never changes, which lets ExtractData use
// positions found in the upper-case copy on the original text.
QString AsciiUpper(const QString& AS)
{
    QString out = AS;
    for (QChar& c : out)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - ('a' - 'A'));
    return out;
}

// Fixed forms independent of the locale for numbers and dates: "." as decimal sign and year first.
// A null value becomes an empty text.
QString VariantText(const QVariant& AV)
{
    if (AV.isNull() || !AV.isValid())
        return {};
    switch (AV.typeId()) {
    case QMetaType::Bool:
        return AV.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::Double:
    case QMetaType::Float:
        // Fifteen significant digits hide the binary rounding of a double: 0.1 + 0.2 gives "0.3".
        return QString::number(AV.toDouble(), 'g', 15);
    case QMetaType::QDate:
        return AV.toDate().toString(QStringLiteral("yyyy-MM-dd"));
    case QMetaType::QDateTime:
        return AV.toDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    default:
        return AV.toString();
    }
}

} // namespace

namespace TString {

// Without a delimiter the whole text is the token and AS ends up empty. An empty token may thus
// mean an empty element or the end of the text, and a loop that stops on it also stops at the
// first empty element.
QString ResolveNextToken(QString& AS, QChar AToken)
{
    const int at = AS.indexOf(AToken);
    if (at < 0) {
        QString all = AS;
        AS.clear();
        return all;
    }
    QString token = AS.left(at);
    AS.remove(0, at + 1);
    return token;
}

// Fields count from 1, and an index of 0 or less gives an empty text. After the last delimiter
// rest is kept, so an index past the end repeats the last field: field 5 of "a;b" is "b".
QString GetField(const QString& AS, int AFieldIndex, QChar ADelimiter)
{
    QString rest = AS;
    QString field;
    for (int i = 1; i <= AFieldIndex; ++i) {
        const int at = rest.indexOf(ADelimiter);
        if (at < 0) {
            field = rest;
        } else {
            field = rest.left(at);
            rest.remove(0, at + 1);
        }
    }
    return TrimBlanksAndControls(field);
}

ShortStringArray Explode(const QString& AStr, QChar ASeparator)
{
    // Split would return one empty element for an empty text. Otherwise empty elements are kept:
    // "a,,b" has three.
    if (AStr.isEmpty())
        return {};
    return AStr.split(ASeparator);
}

// AHost is written before the port is read from AValue, so the two must not be the same string.
void SplitIPAddress(QString& AHost, QString& APort, const QString& AValue)
{
    const int at = AValue.indexOf(QLatin1Char(':'));
    AHost = at < 0 ? AValue : AValue.left(at);
    APort = at < 0 ? QString() : AValue.mid(at + 1);
}

QString Implode(const QList<QByteArray>& AList, QChar ASeparator)
{
    QStringList items;
    items.reserve(AList.size());
    for (const QByteArray& item : AList)
        items << QString::fromLocal8Bit(item);
    return items.join(ASeparator);
}

// The begin and end texts go around each element, the separator only between them: ",", "<", ">"
// with a and b give "<a>,<b>".
QString ArrayToCSV(const QString& ASeparatorStr, const QString& ABeginStr, const QString& AEndStr,
                   const QStringList& AArray)
{
    QString out;
    for (qsizetype i = 0; i < AArray.size(); ++i) {
        if (i > 0)
            out += ASeparatorStr;
        out += ABeginStr + AArray[i] + AEndStr;
    }
    return out;
}

// Every character of ADelimiter separates by itself, so ";," splits at either one. With ";" the
// text "a; O'Neil" becomes 'a','O''Neil'. An empty piece is kept as ''.
QString StringCSVToAnsiQuoted(const QString& AStrCSV, const QString& ADelimiter)
{
    if (AStrCSV.isEmpty())
        return {};
    QStringList quoted;
    QString piece;
    auto flush = [&] {
        QString p = TrimBlanksAndControls(piece);
        p.replace(QLatin1Char('\''), QStringLiteral("''"));
        quoted << QLatin1Char('\'') + p + QLatin1Char('\'');
        piece.clear();
    };
    for (const QChar c : AStrCSV) {
        if (ADelimiter.contains(c))
            flush();
        else
            piece += c;
    }
    // The last piece has no delimiter behind it and must be closed here.
    flush();
    return quoted.join(QLatin1Char(','));
}

QString VarArrayToCSV(const QVariant& AVariant)
{
    if (AVariant.typeId() != QMetaType::QVariantList && AVariant.typeId() != QMetaType::QStringList)
        return {};
    QStringList texts;
    // A null element becomes an empty piece, so the other elements keep their positions.
    for (const QVariant& element : AVariant.toList())
        texts << VariantText(element);
    return texts.join(QLatin1Char(','));
}

QString IntegerArrayToStr(const QList<int>& AArray)
{
    QStringList texts;
    texts.reserve(AArray.size());
    for (int value : AArray)
        texts << QString::number(value);
    return texts.join(QStringLiteral(", "));
}

// Reads what IntegerArrayToStr writes, since the blank after each comma is trimmed. One comma at
// the end is accepted, but "1,,2" throws because the empty piece is no number.
QList<int> StrToIntegerArray(const QString& AStr)
{
    QList<int> values;
    if (AStr.isEmpty())
        return values;
    QStringList pieces = AStr.split(QLatin1Char(','));
    if (pieces.last().isEmpty())
        pieces.removeLast();
    for (const QString& piece : pieces) {
        const QString text = piece.trimmed();
        bool ok = false;
        const int value = text.toInt(&ok, 10);
        if (!ok)
            throw Exception(QStringLiteral("'%1' is not a valid integer value").arg(text));
        values << value;
    }
    return values;
}

// Bit n stands for member n: 13 (bits 0, 2 and 3) gives "0,2,3".
QString SetToCSV(quint32 ASet)
{
    QStringList members;
    for (int bit = 0; bit < 32; ++bit)
        if (ASet & (quint32{1} << bit))
            members << QString::number(bit);
    return members.join(QLatin1Char(','));
}

// The enum's values must be bit positions, not masks: bit 3 takes the name of the constant with
// value 3. A bit without a constant leaves an empty piece.
QString SetToNamedCSV(const QMetaEnum& ASetType, quint32 ASet)
{
    QStringList members;
    for (int bit = 0; bit < 32; ++bit)
        if (ASet & (quint32{1} << bit))
            members << QString::fromLatin1(ASetType.valueToKey(bit));
    return members.join(QLatin1Char(','));
}

int StringArrayElementMaxLength(const QStringList& AStringArray)
{
    qsizetype longest = 0;
    for (const QString& s : AStringArray)
        longest = std::max(longest, s.size());
    return static_cast<int>(longest);
}

// The first piece goes in without AWildcard, so a loop can start from an empty target.
QString ConcatWithWildcard(const QString& ATarget, const QString& ASource, const QString& AWildcard)
{
    return ATarget.isEmpty() ? ASource : ATarget + AWildcard + ASource;
}

// An item holding a blank, control character, comma or quote is quoted, because CommaTextToList
// would split or misread it otherwise: "a b" and "c" give "a b",c with the quotes kept.
QString CommaText(const QStringList& AItems)
{
    // A single empty item is written as two quotes, since an empty result already stands for an
    // empty list.
    if (AItems.size() == 1 && AItems.first().isEmpty())
        return QStringLiteral("\"\"");
    QStringList out;
    out.reserve(AItems.size());
    for (const QString& item : AItems) {
        const bool quote = std::any_of(item.begin(), item.end(), [](QChar c) {
            return IsBlankOrControl(c) || c == QLatin1Char(',') || c == QLatin1Char('"');
        });
        if (!quote) {
            out << item;
            continue;
        }
        QString quoted = item;
        quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
        out << QLatin1Char('"') + quoted + QLatin1Char('"');
    }
    return out.join(QLatin1Char(','));
}

// Blanks end an unquoted item just as a comma does, so "a b,c" gives three items. Two commas in a
// row give an empty item between them, and a missing closing quote lets the item run to the end of
// the text.
QStringList CommaTextToList(const QString& ACommaText)
{
    QStringList items;
    const qsizetype n = ACommaText.size();
    qsizetype i = 0;
    auto skipBlanks = [&] {
        while (i < n && IsBlankOrControl(ACommaText[i]))
            ++i;
    };
    skipBlanks();
    while (i < n) {
        QString item;
        if (ACommaText[i] == QLatin1Char('"')) {
            // Quoted: up to the closing quote, a doubled quote standing for one.
            ++i;
            while (i < n) {
                if (ACommaText[i] == QLatin1Char('"')) {
                    if (i + 1 < n && ACommaText[i + 1] == QLatin1Char('"')) {
                        item += QLatin1Char('"');
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                item += ACommaText[i++];
            }
        } else {
            const qsizetype start = i;
            while (i < n && !IsBlankOrControl(ACommaText[i]) && ACommaText[i] != QLatin1Char(','))
                ++i;
            item = ACommaText.mid(start, i - start);
        }
        items << item;
        skipBlanks();
        if (i < n && ACommaText[i] == QLatin1Char(',')) {
            // A comma as the very last character announces one more, empty item. The loop ends
            // before it could read that item, so it is added here; "a," gives "a" and "".
            if (i + 1 == n)
                items << QString();
            ++i;
            skipBlanks();
        }
    }
    return items;
}

// Unlike CommaTextToList, blanks inside a name belong to it and empty names are dropped. A comma
// within quotes does not separate: "Smith, J" Jr, Bo gives the names Smith, J Jr and Bo.
QStringList NameListItems(const QString& AList)
{
    QStringList names;
    const qsizetype n = AList.size();
    for (qsizetype i = 0; i < n;) {
        while (i < n && IsBlankOrControl(AList[i]))
            ++i;
        QString name;
        if (i < n && AList[i] == QLatin1Char('"')) {
            // Quoted: up to the closing quote, a doubled quote standing for one;
            // what follows it up to the comma belongs to the name as well.
            for (++i; i < n; ++i) {
                if (AList[i] == QLatin1Char('"')) {
                    if (i + 1 < n && AList[i + 1] == QLatin1Char('"')) {
                        name += AList[++i];
                        continue;
                    }
                    ++i;
                    break;
                }
                name += AList[i];
            }
        }
        const qsizetype comma = AList.indexOf(QLatin1Char(','), i);
        const qsizetype end = comma < 0 ? n : comma;
        name += AList.mid(i, end - i);
        // Steps past the comma; without one this lands beyond the end and finishes the loop.
        i = end + 1;
        if (const QString trimmed = TrimBlanksAndControls(name); !trimmed.isEmpty())
            names << trimmed;
    }
    return names;
}

QString NameListText(const QStringList& ANames)
{
    QStringList items;
    for (const QString& name : ANames) {
        const bool quote = name.contains(QLatin1Char(',')) || name.contains(QLatin1Char('"'))
                           || TrimBlanksAndControls(name) != name;
        items << (quote ? QLatin1Char('"') + QString(name).replace(QLatin1String("\""), QLatin1String("\"\""))
                              + QLatin1Char('"')
                        : name);
    }
    return items.join(QLatin1Char(','));
}

// The result counts from 1, with 0 for not found, and case is ignored. AStr must begin and end
// with ASep, or its first and last elements are missed: "12" in ",1,12," gives 3, the place of the
// separator before it.
int PosCSV(const QString& ASubStr, const QString& AStr, int AEmptyValue, const QString& ASep)
{
    if (AStr.isEmpty())
        return AEmptyValue;
    return static_cast<int>(AStr.toUpper().indexOf((ASep + ASubStr + ASep).toUpper())) + 1;
}

// Finds ASubStr directly between one of the start texts and one of the end texts, case-sensitive,
// and returns the 1-based place of the start text, or 0. For "B" in "A B C;B" with starts ";" and
// " " and ends " " and "", the matches are at 6 and 2. The smallest, 2, is returned, or 6 with
// ABreakAfterFirstMatch, because the ";" pairs are tried first.
int PosToken(const QString& ASubStr, const QString& AStr, int AStartCount, int AEndCount, const QVariant& AStartValues,
             const QVariant& AEndValues, bool ABreakAfterFirstMatch)
{
    auto neighbours = [](const QVariant& values, int count) {
        // A value that is not a list is the one neighbour, whatever the count says. A null value
        // is an empty text, so that side may then be anything.
        if (values.typeId() != QMetaType::QVariantList && values.typeId() != QMetaType::QStringList)
            return QStringList{VariantText(values)};
        const QVariantList list = values.toList();
        QStringList texts;
        for (int i = 0; i < count && i < list.size(); ++i)
            texts << VariantText(list[i]);
        return texts;
    };
    int best = 0;
    for (const QString& left : neighbours(AStartValues, AStartCount)) {
        for (const QString& right : neighbours(AEndValues, AEndCount)) {
            const int pos = static_cast<int>(AStr.indexOf(left + ASubStr + right)) + 1;
            if (pos == 0)
                continue;
            if (ABreakAfterFirstMatch)
                return pos;
            if (best == 0 || pos < best)
                best = pos;
        }
    }
    return best;
}

bool IsElementInCommalist(const QString& AElement, const QString& ACommalist)
{
    return CommaTextToList(ACommalist).contains(AElement, Qt::CaseInsensitive);
}

bool IndexOf(const QString& AValue, const QStringList& AArray)
{
    const QString wanted = AsciiUpper(AValue);
    return std::any_of(AArray.begin(), AArray.end(), [&](const QString& e) { return AsciiUpper(e) == wanted; });
}

// True when every text occurs somewhere, in any order, and therefore also for an empty list.
bool TextInString(const QStringList& ATexts, const QString& AString)
{
    const QString haystack = AsciiUpper(AString);
    return std::all_of(ATexts.begin(), ATexts.end(),
                       [&](const QString& t) { return haystack.contains(AsciiUpper(t)); });
}

// Elements are not trimmed, so a blank or a sign rules one out: "1, 2,-3,4" gives "1,4". There is
// no limit on length, and leading zeros are kept.
QString ValidNumberCSV(const QString& AValue, QChar ASeparator)
{
    QStringList valid;
    for (const QString& element : AValue.split(ASeparator)) {
        const bool digits = !element.isEmpty() && std::all_of(element.begin(), element.end(), [](QChar c) {
            return c >= QLatin1Char('0') && c <= QLatin1Char('9');
        });
        if (digits)
            valid << element;
    }
    return valid.join(ASeparator);
}

QString TagAdd(const QString& ATag, const QString& AString)
{
    const QString tag = ATag.trimmed();
    return QLatin1Char('<') + tag + QLatin1Char('>') + AString.trimmed() + QStringLiteral("</") + tag
           + QLatin1Char('>');
}

// True means that the opening tag was found. When no closing tag follows, the result is still true
// and AString is empty. AString is cleared first, so it must not be the string passed as
// ATaggedValue or ATag. The case of the tag matters here, unlike in ExtractData.
bool TaggedToString(const QString& ATag, const QString& ATaggedValue, QString& AString)
{
    AString.clear();
    const QString tag = ATag.trimmed();
    const QString open = QLatin1Char('<') + tag + QLatin1Char('>');
    const qsizetype openAt = ATaggedValue.indexOf(open);
    if (openAt < 0)
        return false;
    const qsizetype valueAt = openAt + open.size();
    // This looks for the first closing tag in the whole text; one standing before the value, or
    // none (-1), fails the test below.
    const qsizetype closeAt = ATaggedValue.indexOf(QStringLiteral("</") + tag + QLatin1Char('>'));
    if (closeAt >= valueAt)
        AString = ATaggedValue.mid(valueAt, closeAt - valueAt);
    return true;
}

// The tags are searched in the upper-case copy, but the value is cut from the original and so
// keeps its case unless AUpperCaseResult is set. An empty result can mean a missing tag or an
// empty value.
QString ExtractData(const QString& ATag, const QString& AXMLStr, bool AUpperCaseResult)
{
    const QString upper = AsciiUpper(AXMLStr);
    const QString tag = AsciiUpper(ATag);
    const QString open = QLatin1Char('<') + tag + QLatin1Char('>');
    const qsizetype openAt = upper.indexOf(open);
    const qsizetype closeAt = upper.indexOf(QStringLiteral("</") + tag + QLatin1Char('>'));
    if (openAt < 0 || closeAt < 0)
        return {};
    const qsizetype valueAt = openAt + open.size();
    if (closeAt < valueAt)
        return {};
    const QString value = AXMLStr.mid(valueAt, closeAt - valueAt);
    return AUpperCaseResult ? AsciiUpper(value) : value;
}

// Needs exactly two elements from AFromPos on, else the result is 0. The low half comes first: 1
// and 2 give 2 * 65536 + 1 = 131073. The second element must stay below 32768 for the result to
// fit an int.
int Array2Int(const QList<QChar>& AA, int AFromPos)
{
    if (AFromPos < 0 || AA.size() - AFromPos != 2)
        return 0;
    return static_cast<int>(AA[AFromPos + 1].unicode()) * 65536 + AA[AFromPos].unicode();
}

QString Array2String(const QList<QChar>& AA, int AFromPos)
{
    if (AFromPos < 0 || AFromPos >= AA.size())
        return {};
    // The length is passed explicitly, so a NUL inside the array does not end the text.
    return QString(AA.constData() + AFromPos, AA.size() - AFromPos);
}

} // namespace TString

} // namespace vendrix
