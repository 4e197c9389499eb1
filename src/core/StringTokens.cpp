#include "core/StringTokens.h"

#include "core/OrvantaException.h"

#include <QDate>
#include <QDateTime>

namespace vendrix {

namespace {

bool IsBlankOrControl(QChar c)
{
    return c.unicode() <= ' ';
}

QString TrimBlanksAndControls(const QString& s)
{
    int begin = 0;
    int end = s.size();
    while (begin < end && IsBlankOrControl(s[begin]))
        ++begin;
    while (end > begin && IsBlankOrControl(s[end - 1]))
        --end;
    return s.mid(begin, end - begin);
}

QString AsciiUpper(const QString& s)
{
    QString out = s;
    for (QChar& c : out)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - ('a' - 'A'));
    return out;
}

QString VariantText(const QVariant& v)
{
    if (v.isNull() || !v.isValid())
        return {};
    switch (v.typeId()) {
    case QMetaType::Bool:
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::Double:
    case QMetaType::Float:
        return QString::number(v.toDouble(), 'g', 15);
    case QMetaType::QDate:
        return v.toDate().toString(QStringLiteral("yyyy-MM-dd"));
    case QMetaType::QDateTime:
        return v.toDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    default:
        return v.toString();
    }
}

} // namespace

namespace TString {

QString ResolveNextToken(QString& S, QChar Token)
{
    const int at = S.indexOf(Token);
    if (at < 0) {
        QString all = S;
        S.clear();
        return all;
    }
    QString token = S.left(at);
    S.remove(0, at + 1);
    return token;
}

QString GetField(const QString& s, int FieldIndex, QChar Delimiter)
{
    QString rest = s;
    QString field;
    for (int i = 1; i <= FieldIndex; ++i) {
        const int at = rest.indexOf(Delimiter);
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
    if (AStr.isEmpty())
        return {};
    return AStr.split(ASeparator);
}

void SplitIPAddress(QString& Host, QString& Port, const QString& Value)
{
    const int at = Value.indexOf(QLatin1Char(':'));
    Host = at < 0 ? Value : Value.left(at);
    Port = at < 0 ? QString() : Value.mid(at + 1);
}

QString Implode(const QList<QByteArray>& AList, QChar ASeparator)
{
    QStringList items;
    items.reserve(AList.size());
    for (const QByteArray& item : AList)
        items << QString::fromLocal8Bit(item);
    return items.join(ASeparator);
}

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
    flush();
    return quoted.join(QLatin1Char(','));
}

QString VarArrayToCSV(const QVariant& AVariant)
{
    if (AVariant.typeId() != QMetaType::QVariantList && AVariant.typeId() != QMetaType::QStringList)
        return {};
    QStringList texts;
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

QString SetToCSV(quint32 ASet)
{
    QStringList members;
    for (int bit = 0; bit < 32; ++bit)
        if (ASet & (quint32{1} << bit))
            members << QString::number(bit);
    return members.join(QLatin1Char(','));
}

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

QString ConcatWithWildcard(const QString& Target, const QString& Source, const QString& Wildcard)
{
    return Target.isEmpty() ? Source : Target + Wildcard + Source;
}

QString CommaText(const QStringList& AItems)
{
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
            if (i + 1 == n)
                items << QString();
            ++i;
            skipBlanks();
        }
    }
    return items;
}

int PosCSV(const QString& SubStr, const QString& Str, int EmptyValue, const QString& Sep)
{
    if (Str.isEmpty())
        return EmptyValue;
    return static_cast<int>(Str.toUpper().indexOf((Sep + SubStr + Sep).toUpper())) + 1;
}

int PosToken(const QString& SubStr, const QString& Str, int StartCount, int EndCount,
             const QVariant& StartValues, const QVariant& EndValues, bool BreakAfterFirstMatch)
{
    auto neighbours = [](const QVariant& values, int count) {
        if (values.typeId() != QMetaType::QVariantList && values.typeId() != QMetaType::QStringList)
            return QStringList{VariantText(values)};
        const QVariantList list = values.toList();
        QStringList texts;
        for (int i = 0; i < count && i < list.size(); ++i)
            texts << VariantText(list[i]);
        return texts;
    };
    int best = 0;
    for (const QString& left : neighbours(StartValues, StartCount)) {
        for (const QString& right : neighbours(EndValues, EndCount)) {
            const int pos = static_cast<int>(Str.indexOf(left + SubStr + right)) + 1;
            if (pos == 0)
                continue;
            if (BreakAfterFirstMatch)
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

bool IndexOf(const QString& Value, const QStringList& Array)
{
    const QString wanted = AsciiUpper(Value);
    return std::any_of(Array.begin(), Array.end(), [&](const QString& e) { return AsciiUpper(e) == wanted; });
}

bool TextInString(const QStringList& Texts, const QString& AString)
{
    const QString haystack = AsciiUpper(AString);
    return std::all_of(Texts.begin(), Texts.end(), [&](const QString& t) { return haystack.contains(AsciiUpper(t)); });
}

QString ValidNumberCSV(const QString& Value, QChar Separator)
{
    QStringList valid;
    for (const QString& element : Value.split(Separator)) {
        const bool digits = !element.isEmpty()
                            && std::all_of(element.begin(), element.end(), [](QChar c) {
                                   return c >= QLatin1Char('0') && c <= QLatin1Char('9');
                               });
        if (digits)
            valid << element;
    }
    return valid.join(Separator);
}

QString TagAdd(const QString& aTag, const QString& AString)
{
    const QString tag = aTag.trimmed();
    return QLatin1Char('<') + tag + QLatin1Char('>') + AString.trimmed() + QStringLiteral("</") + tag
           + QLatin1Char('>');
}

bool TaggedToString(const QString& aTag, const QString& ATaggedValue, QString& AString)
{
    AString.clear();
    const QString tag = aTag.trimmed();
    const QString open = QLatin1Char('<') + tag + QLatin1Char('>');
    const qsizetype openAt = ATaggedValue.indexOf(open);
    if (openAt < 0)
        return false;
    const qsizetype valueAt = openAt + open.size();
    const qsizetype closeAt = ATaggedValue.indexOf(QStringLiteral("</") + tag + QLatin1Char('>'));
    if (closeAt >= valueAt)
        AString = ATaggedValue.mid(valueAt, closeAt - valueAt);
    return true;
}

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

int Array2Int(const QList<QChar>& A, int FromPos)
{
    if (FromPos < 0 || A.size() - FromPos != 2)
        return 0;
    return static_cast<int>(A[FromPos + 1].unicode()) * 65536 + A[FromPos].unicode();
}

QString Array2String(const QList<QChar>& A, int FromPos)
{
    if (FromPos < 0 || FromPos >= A.size())
        return {};
    return QString(A.constData() + FromPos, A.size() - FromPos);
}

} // namespace TString

} // namespace vendrix
