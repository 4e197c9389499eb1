#include "data/SqlParams.h"

#include "core/OrvantaException.h"

#include <optional>

namespace vendrix {

bool SqlUsesParam(const QString& ASql, const QString& AName)
{
    // A plain scan: compiling a pattern for every parameter of every statement
    // cost more than running many of the statements. A statement holds few
    // colons, and finding one character is much cheaper than finding a text.
    const qsizetype length = AName.size();
    for (qsizetype at = ASql.indexOf(QLatin1Char(':')); at >= 0; at = ASql.indexOf(QLatin1Char(':'), at + 1)) {
        if (QStringView(ASql).mid(at + 1, length) != AName)
            continue;
        const qsizetype next = at + 1 + length;
        if (next >= ASql.size())
            return true;
        const QChar c = ASql.at(next);
        const bool identifier = (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
                                || (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
                                || (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('_');
        if (!identifier)
            return true;
    }
    return false;
}

namespace {

// A name set again is most often the same literal: its text is then shared.
bool SameName(const QString& AItem, const QString& AName)
{
    return (AItem.size() == AName.size() && AItem.constData() == AName.constData()) || AItem == AName;
}

} // namespace

const QString* TParamUse::Placeholder(const QString& ASql, const QString& AName)
{
    const auto answer = [](const TEntry& AEntry) { return AEntry.Used ? &AEntry.Placeholder : nullptr; };
    if (FNext < FNames.size() && SameName(FNames[FNext].Name, AName))
        return answer(FNames[FNext++]);
    for (size_t i = 0; i < FNames.size(); ++i)
        if (SameName(FNames[i].Name, AName)) {
            FNext = i + 1;
            return answer(FNames[i]);
        }
    const bool used = SqlUsesParam(ASql, AName);
    FNames.push_back(TEntry{AName, used, used ? QLatin1Char(':') + AName : QString()});
    FNext = FNames.size();
    return answer(FNames.back());
}

namespace {

// A name's hash in TSqlParams' filter, its letters taken without case; nullopt
// when it holds a letter outside ASCII.
std::optional<quint32> NameHash(const QString& AName)
{
    quint32 hash = 2166136261u;
    for (const QChar *c = AName.constData(), *end = c + AName.size(); c != end; ++c) {
        const char16_t u = c->unicode();
        if (u > 0x7F)
            return std::nullopt;
        hash = (hash ^ (u >= u'A' && u <= u'Z' ? u | 0x20 : u)) * 16777619u;
    }
    return hash;
}

} // namespace

void TSqlParams::NoteName(const QString& AName)
{
    NoteHash(NameHash(AName));
}

void TSqlParams::NoteHash(std::optional<quint32> AHash)
{
    if (!AHash) {
        FSeenAnyName = true;
        return;
    }
    for (const quint32 bit : {*AHash & 255, (*AHash >> 8) & 255})
        FSeen[bit >> 6] |= quint64(1) << (bit & 63);
}

int TSqlParams::IndexOf(const QString& AName) const
{
    return IndexOf(AName, FSeenAnyName ? std::nullopt : NameHash(AName));
}

int TSqlParams::IndexOf(const QString& AName, std::optional<quint32> AHash) const
{
    if (!FSeenAnyName && AHash)
        for (const quint32 bit : {*AHash & 255, (*AHash >> 8) & 255})
            if ((FSeen[bit >> 6] & (quint64(1) << (bit & 63))) == 0)
                return -1;
    // Names are nearly always asked for as they were set: those are found by a
    // plain comparison first. Names of another length never match: only those
    // are compared without case.
    for (size_t i = 0; i < FItems.size(); ++i)
        if (SameName(FItems[i].first, AName))
            return static_cast<int>(i);
    for (size_t i = 0; i < FItems.size(); ++i) {
        const QString& item = FItems[i].first;
        if (item.size() == AName.size() && item.compare(AName, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    }
    return -1;
}

void TSqlParams::Set(const QString& AName, const QVariant& AValue)
{
    if (FNext < FItems.size() && SameName(FItems[FNext].first, AName)) {
        FItems[FNext++].second = AValue;
        return;
    }
    const std::optional<quint32> hash = NameHash(AName);
    const int index = IndexOf(AName, hash);
    if (index >= 0) {
        FItems[static_cast<size_t>(index)].second = AValue;
        FNext = static_cast<size_t>(index) + 1;
    } else {
        if (FItems.empty())
            FItems.reserve(16);
        FItems.emplace_back(AName, AValue);
        NoteHash(hash);
        FNext = FItems.size();
    }
}

QVariant TSqlParams::Value(const QString& AName) const
{
    const int index = IndexOf(AName);
    return index >= 0 ? FItems[static_cast<size_t>(index)].second : QVariant();
}

void TSqlParams::Remove(const QString& AName)
{
    const int index = IndexOf(AName);
    if (index >= 0)
        FItems.erase(FItems.begin() + index);
    FNext = 0;
    std::fill(std::begin(FSeen), std::end(FSeen), 0);
    FSeenAnyName = false;
    for (const Item& item : FItems)
        NoteName(item.first);
}

namespace {

bool IsNameStart(QChar AChar)
{
    return AChar.isLetter() || AChar == QLatin1Char('_');
}

bool IsNamePart(QChar AChar)
{
    return AChar.isLetterOrNumber() || AChar == QLatin1Char('_');
}

} // namespace

QString ReplacePlaceholders(const QString& ASql, const std::function<QString(const QString&)>& AReplace)
{
    QString out;
    out.reserve(ASql.size());
    const qsizetype n = ASql.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = ASql[i];
        const QChar next = i + 1 < n ? ASql[i + 1] : QChar();
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            // To the closing quote; a doubled quote stays inside.
            qsizetype end = i + 1;
            while (end < n && (ASql[end] != c || (end + 1 < n && ASql[end + 1] == c && ++end)))
                ++end;
            out += ASql.mid(i, end - i + 1);
            i = end;
        } else if (c == QLatin1Char('-') && next == QLatin1Char('-')) {
            const qsizetype end = ASql.indexOf(QLatin1Char('\n'), i);
            out += ASql.mid(i, end < 0 ? -1 : end - i + 1);
            i = end < 0 ? n : end;
        } else if (c == QLatin1Char('/') && next == QLatin1Char('*')) {
            const qsizetype end = ASql.indexOf(QLatin1String("*/"), i + 2);
            out += ASql.mid(i, end < 0 ? -1 : end - i + 2);
            i = end < 0 ? n : end + 1;
        } else if (c == QLatin1Char(':') && next == QLatin1Char(':')) {
            out += QLatin1String("::");
            ++i;
        } else if (c == QLatin1Char(':') && IsNameStart(next)) {
            qsizetype end = i + 1;
            while (end < n && IsNamePart(ASql[end]))
                ++end;
            out += AReplace(ASql.mid(i + 1, end - i - 1));
            i = end - 1;
        } else {
            out += c;
        }
    }
    return out;
}

QString PositionalSQL(const QString& ASql, QStringList& ANames)
{
    return ReplacePlaceholders(ASql, [&ANames](const QString& AName) {
        qsizetype at = 0;
        while (at < ANames.size() && ANames[at].compare(AName, Qt::CaseInsensitive) != 0)
            ++at;
        if (at == ANames.size())
            ANames << AName;
        return QLatin1Char('$') + QString::number(at + 1);
    });
}

void CheckBindableValue(const QString& AName, const QVariant& AValue)
{
    const int type = AValue.typeId();
    if (type != QMetaType::QString && type != QMetaType::QByteArray)
        return;
    if (type == QMetaType::QByteArray)
        return; // binary values are bound as such
    if (AValue.toString().contains(QChar(0)))
        throw EOrvantaException(
            QStringLiteral("TSqlParams"), QStringLiteral("Bind"),
            QStringLiteral("The text for %1 holds a NUL character, which cannot be stored").arg(AName));
}

namespace {

bool IdentifierChar(QChar AC)
{
    return AC.isLetterOrNumber() || AC == QLatin1Char('_') || AC == QLatin1Char('$');
}

// Where the statement ends (the index of its ";") read by one engine's rules, or
// -1 when the text holds no ";" at the statement level. PostgreSQL: backslash
// escapes in E'' strings, nested block comments, dollar-quoted bodies; SQLite:
// none of these. Anything that remains open runs to the end of the text.
qsizetype StatementEnd(const QString& ASql, bool APostgres)
{
    const qsizetype n = ASql.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = ASql[i];
        if (c == QLatin1Char('-') && i + 1 < n && ASql[i + 1] == QLatin1Char('-')) {
            while (i < n && ASql[i] != QLatin1Char('\n'))
                ++i;
        } else if (c == QLatin1Char('/') && i + 1 < n && ASql[i + 1] == QLatin1Char('*')) {
            int depth = 1;
            i += 2;
            while (i < n && depth > 0) {
                if (APostgres && ASql[i] == QLatin1Char('/') && i + 1 < n && ASql[i + 1] == QLatin1Char('*')) {
                    ++depth;
                    i += 2;
                } else if (ASql[i] == QLatin1Char('*') && i + 1 < n && ASql[i + 1] == QLatin1Char('/')) {
                    --depth;
                    i += 2;
                } else {
                    ++i;
                }
            }
            --i;
        } else if (c == QLatin1Char(';')) {
            return i;
        } else if (c == QLatin1Char('\'')) {
            // E'...' (not the end of a longer name) takes backslash escapes on PostgreSQL.
            const bool escapes = APostgres && i > 0
                                 && (ASql[i - 1] == QLatin1Char('E') || ASql[i - 1] == QLatin1Char('e'))
                                 && (i < 2 || !IdentifierChar(ASql[i - 2]));
            ++i;
            while (i < n && ASql[i] != QLatin1Char('\'')) {
                if (escapes && ASql[i] == QLatin1Char('\\'))
                    ++i;
                ++i;
            }
            // A doubled quote simply starts the next quoted part.
        } else if (c == QLatin1Char('"') || c == QLatin1Char('`') || (!APostgres && c == QLatin1Char('['))) {
            const QChar close = c == QLatin1Char('[') ? QLatin1Char(']') : c;
            const qsizetype end = ASql.indexOf(close, i + 1);
            i = end < 0 ? n : end;
        } else if (APostgres && c == QLatin1Char('$') && (i == 0 || !IdentifierChar(ASql[i - 1]))) {
            // A dollar-quoted body: $tag$ ... $tag$.
            qsizetype j = i + 1;
            while (j < n && (ASql[j].isLetterOrNumber() || ASql[j] == QLatin1Char('_')))
                ++j;
            if (j < n && ASql[j] == QLatin1Char('$') && (j == i + 1 || !ASql[i + 1].isDigit())) {
                const QString tag = ASql.mid(i, j - i + 1);
                const qsizetype end = ASql.indexOf(tag, j + 1);
                i = end < 0 ? n : end + tag.size() - 1;
            }
        }
    }
    return -1;
}

// Whether anything but blanks and comments follows position AFrom.
bool OnlyCommentsFrom(const QString& ASql, qsizetype AFrom)
{
    const qsizetype n = ASql.size();
    for (qsizetype i = AFrom; i < n; ++i) {
        const QChar c = ASql[i];
        if (c.isSpace())
            continue;
        if (c == QLatin1Char('-') && i + 1 < n && ASql[i + 1] == QLatin1Char('-')) {
            while (i < n && ASql[i] != QLatin1Char('\n'))
                ++i;
            continue;
        }
        if (c == QLatin1Char('/') && i + 1 < n && ASql[i + 1] == QLatin1Char('*')) {
            // A comment that opens another inside it is read alike by both engines
            // only when nothing follows it: refused.
            const qsizetype end = ASql.indexOf(QLatin1String("*/"), i + 2);
            const qsizetype inner = ASql.indexOf(QLatin1String("/*"), i + 2);
            if (end < 0 || (inner >= 0 && inner < end))
                return false;
            i = end + 1;
            continue;
        }
        return false;
    }
    return true;
}

} // namespace

void CheckSingleStatement(const QString& AMethod, const QString& ASql, TStatementSyntax ASyntax)
{
    // The text is read by the rules of the engine that runs it; text that would
    // add a statement on either engine is refused where the engine is not named.
    const bool sqlite = ASyntax != TStatementSyntax::PostgreSQL;
    const bool postgres = ASyntax != TStatementSyntax::SQLite;
    for (const bool pg : {false, true}) {
        if ((pg && !postgres) || (!pg && !sqlite))
            continue;
        const qsizetype end = StatementEnd(ASql, pg);
        if (end >= 0 && !OnlyCommentsFrom(ASql, end + 1))
            throw EOrvantaException(QStringLiteral("TBaseQuery"), AMethod,
                                    QStringLiteral("A second statement is not allowed here: %1").arg(ASql));
    }
}

} // namespace vendrix
