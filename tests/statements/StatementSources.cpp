#include "statements/StatementSources.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>

namespace vendrix {

namespace {

QString Unescape(const QString& ALiteral)
{
    QString out;
    for (int i = 0; i < ALiteral.size(); ++i) {
        if (ALiteral[i] != QLatin1Char('\\') || i + 1 == ALiteral.size()) {
            out += ALiteral[i];
            continue;
        }
        const QChar c = ALiteral[++i];
        out += c == QLatin1Char('n')   ? QChar(QLatin1Char('\n'))
               : c == QLatin1Char('r') ? QChar(QLatin1Char('\r'))
               : c == QLatin1Char('t') ? QChar(QLatin1Char('\t'))
                                       : c;
    }
    return out;
}

bool IsSpace(QChar AC)
{
    return AC == QLatin1Char(' ') || AC == QLatin1Char('\t') || AC == QLatin1Char('\n') || AC == QLatin1Char('\r');
}

// The text of the literal that opens at AAt and of the literals adjacent to it;
// AAt is left after the last one's closing quote and the blanks that follow.
QString JoinedLiteral(const QString& ASource, qsizetype& AAt)
{
    static const QRegularExpression literal(QStringLiteral("\"((?:[^\"\\\\]|\\\\.)*)\""));
    QString text;
    for (;;) {
        const auto piece = literal.match(ASource, AAt, QRegularExpression::NormalMatch,
                                         QRegularExpression::AnchorAtOffsetMatchOption);
        if (!piece.hasMatch())
            break;
        text += Unescape(piece.captured(1));
        AAt = piece.capturedEnd();
        while (AAt < ASource.size() && IsSpace(ASource[AAt]))
            ++AAt;
        if (AAt >= ASource.size() || ASource[AAt] != QLatin1Char('"'))
            break;
    }
    return text;
}

TStatementEngine Merge(TStatementEngine AA, TStatementEngine AB)
{
    return AA == AB ? AA : TStatementEngine::Both;
}

void AddTag(QMap<QString, TStatementEngine>& ATags, const QString& ATag, TStatementEngine AEngine)
{
    const auto found = ATags.constFind(ATag);
    ATags.insert(ATag, found == ATags.constEnd() ? AEngine : Merge(*found, AEngine));
}

} // namespace

TStatementEngine EngineOfText(const QString& AText)
{
    // Inspection of one engine's own catalogue, and the server's own functions,
    // are that engine's only.
    static const QRegularExpression pg(QStringLiteral("\\b(pg_\\w+|information_schema|current_setting|set_config)\\b"));
    static const QRegularExpression sqlite(QStringLiteral("\\bsqlite_"));
    // SQLite's own statements: its settings, and REINDEX of a collation or of all
    // (PostgreSQL names what it rebuilds: INDEX, TABLE, SCHEMA, DATABASE, SYSTEM).
    static const QRegularExpression sqliteOwn(
        QStringLiteral(
            "^\\s*(?:/\\*[^*]*\\*/\\s*)?(?:PRAGMA\\b|REINDEX(?!\\s+(?:INDEX|TABLE|SCHEMA|DATABASE|SYSTEM)\\b))"),
        QRegularExpression::CaseInsensitiveOption);
    // A statement that writes inside WITH is PostgreSQL's alone.
    static const QRegularExpression writingWith(QStringLiteral("\\bAS\\s*\\(\\s*(?:UPDATE|INSERT|DELETE)\\b"),
                                                QRegularExpression::CaseInsensitiveOption);
    if (pg.match(AText).hasMatch() || writingWith.match(AText).hasMatch())
        return TStatementEngine::PostgreSQL;
    if (sqlite.match(AText).hasMatch() || sqliteOwn.match(AText).hasMatch())
        return TStatementEngine::SQLite;
    return TStatementEngine::Both;
}

QList<TFixedStatement> FindFixedStatements(const QString& ASource)
{
    static const QRegularExpression opening(QStringLiteral("QStringLiteral\\(\\s*\""));
    static const QRegularExpression origin(QStringLiteral("^/\\*T[A-Za-z0-9_]*\\.[A-Za-z0-9_]+\\*/"));
    static const QRegularExpression extendable(QStringLiteral("^\\s*QString\\s+\\w+\\s*=\\s*$"));
    static const QRegularExpression placeholder(QStringLiteral("%\\d"));
    QList<TFixedStatement> found;
    for (auto it = opening.globalMatch(ASource); it.hasNext();) {
        const auto open = it.next();
        qsizetype at = open.capturedEnd() - 1;
        const QString text = JoinedLiteral(ASource, at);
        if (at >= ASource.size() || ASource[at] != QLatin1Char(')'))
            continue;
        qsizetype before = open.capturedStart() - 1;
        while (before >= 0 && IsSpace(ASource[before]))
            --before;
        qsizetype after = at + 1;
        while (after < ASource.size() && IsSpace(ASource[after]))
            ++after;
        // A text put into a variable that is not const is the start of a statement
        // that the code goes on to build.
        const qsizetype lineStart = ASource.lastIndexOf(QLatin1Char('\n'), open.capturedStart()) + 1;
        const bool extended = extendable.match(ASource.mid(lineStart, open.capturedStart() - lineStart)).hasMatch();
        const bool joined = extended || (before >= 0 && ASource[before] == QLatin1Char('+'))
                            || (after < ASource.size()
                                && (ASource[after] == QLatin1Char('+') || ASource[after] == QLatin1Char('.')));
        // A text that ends in a blank is the head of a statement the code completes
        // (a savepoint's name after "RELEASE SAVEPOINT ").
        // So is an origin comment alone, put before the statements that follow it.
        const bool head = (!text.isEmpty() && IsSpace(text.back()))
                          || origin.match(text).capturedLength() == text.size();
        if (joined || head || !origin.match(text).hasMatch() || placeholder.match(text).hasMatch())
            continue;
        found << TFixedStatement{QString(), text, EngineOfText(text)};
    }
    return found;
}

QMap<QString, TStatementEngine> FindOriginTags(const QString& ASource)
{
    static const QRegularExpression literalTag(QStringLiteral("\"/\\*(T\\w+\\.[\\w%]+)\\*/"));
    static const QRegularExpression composerTag(
        QStringLiteral("\\.Add\\(\\s*ClassName\\(\\)\\s*,\\s*(?:QStringLiteral\\(\"(\\w+)\"\\)|(\\w+))"));
    // A member function's definition starts at the start of a line.
    static const QRegularExpression definition(QStringLiteral("^[A-Za-z][^\\n;]*?\\b(T\\w+)::(~?\\w+)\\s*\\("),
                                               QRegularExpression::MultilineOption);
    // A custom statement given to the composer under a class name written out.
    static const QRegularExpression namedTag(
        QStringLiteral("SQL\\(\\)\\.Add\\(\\s*QStringLiteral\\(\"(T\\w+)\"\\)\\s*,\\s*QStringLiteral\\(\"(\\w+)\"\\)"));
    QMap<QString, TStatementEngine> tags;
    for (auto it = namedTag.globalMatch(ASource); it.hasNext();) {
        const auto m = it.next();
        AddTag(tags, m.captured(1) + QLatin1Char('.') + m.captured(2), TStatementEngine::Both);
    }
    for (auto it = literalTag.globalMatch(ASource); it.hasNext();) {
        const auto m = it.next();
        qsizetype at = m.capturedStart();
        AddTag(tags, m.captured(1), EngineOfText(JoinedLiteral(ASource, at)));
    }
    struct TDefinition {
        qsizetype At;
        QString Class;
        QString Function;
    };
    QList<TDefinition> definitions;
    for (auto it = definition.globalMatch(ASource); it.hasNext();) {
        const auto m = it.next();
        definitions << TDefinition{m.capturedStart(), m.captured(1), m.captured(2)};
    }
    for (auto it = composerTag.globalMatch(ASource); it.hasNext();) {
        const auto m = it.next();
        const TDefinition* enclosing = nullptr;
        for (const TDefinition& d : definitions)
            if (d.At < m.capturedStart())
                enclosing = &d;
        if (!enclosing)
            continue;
        if (!m.captured(1).isEmpty()) {
            AddTag(tags, enclosing->Class + QLatin1Char('.') + m.captured(1), TStatementEngine::Both);
            continue;
        }
        // The method's name in a variable: set in the function, or handed in by the
        // callers in the same source.
        const QString body = ASource.mid(enclosing->At, m.capturedStart() - enclosing->At);
        const QRegularExpression local(
            QStringLiteral("\\b%1\\s*(?:=|\\()\\s*QStringLiteral\\(\"(\\w+)\"\\)").arg(m.captured(2)));
        const auto set = local.match(body);
        if (set.hasMatch()) {
            AddTag(tags, enclosing->Class + QLatin1Char('.') + set.captured(1), TStatementEngine::Both);
            continue;
        }
        const QRegularExpression call(
            QStringLiteral("\\b%1\\(\\s*QStringLiteral\\(\"(\\w+)\"\\)").arg(enclosing->Function));
        for (auto calls = call.globalMatch(ASource); calls.hasNext();)
            AddTag(tags, enclosing->Class + QLatin1Char('.') + calls.next().captured(1), TStatementEngine::Both);
    }
    return tags;
}

QString OriginTagOf(const QString& AText)
{
    static const QRegularExpression origin(QStringLiteral("^\\s*/\\*(\\w+\\.\\w+)\\*/"));
    const auto m = origin.match(AText);
    return m.hasMatch() ? m.captured(1) : QString();
}

bool TagCovers(const QString& ASourceTag, const QString& APreparedTag)
{
    if (!ASourceTag.contains(QLatin1Char('%')))
        return ASourceTag == APreparedTag;
    static const QRegularExpression placeholder(QStringLiteral("%\\d"));
    QString pattern;
    const QStringList pieces = ASourceTag.split(placeholder);
    for (int i = 0; i < pieces.size(); ++i)
        pattern += (i ? QStringLiteral("\\w+") : QString()) + QRegularExpression::escape(pieces[i]);
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(APreparedTag).hasMatch();
}

bool TagPrepared(const QString& ASourceTag, const QSet<QString>& APrepared, const QSet<QString>& AWritten)
{
    return std::any_of(APrepared.cbegin(), APrepared.cend(), [&](const QString& p) {
        return TagCovers(ASourceTag, p) && (p == ASourceTag || !AWritten.contains(p));
    });
}

QList<std::pair<QString, QString>> ReadSources(const QString& ARoot)
{
    QList<std::pair<QString, QString>> sources;
    QDirIterator it(ARoot, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            sources.append({QDir(ARoot).relativeFilePath(path), QString::fromUtf8(file.readAll())});
    }
    return sources;
}

} // namespace vendrix
