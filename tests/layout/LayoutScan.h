#pragma once
// What the layout tests read from the source tree: the rank list, the area a source
// belongs to, the string literals of a source (where its SQL is), the tables a
// statement names, and the READS and CALLS declarations of an area's vendrix_area()
// call. Header-only, so that every layout test and a future documentation check
// read the tree the same way.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <functional>

namespace vendrix {

namespace layout {

// The root of the repository.
inline QString RepositoryFile(const QString& ARelativePath)
{
    return QStringLiteral(VENDRIX_SOURCE_DIR "/") + ARelativePath;
}

inline QString ReadRepositoryFile(const QString& ARelativePath)
{
    QFile file(RepositoryFile(ARelativePath));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// The folders of src/CMakeLists.txt's add_subdirectory lines: the built areas,
// lowest rank first.
inline QStringList BuildOrder()
{
    static const QRegularExpression line(QStringLiteral(R"(^\s*add_subdirectory\(\s*([\w/]+)\s*\))"),
                                         QRegularExpression::MultilineOption);
    QStringList order;
    auto matches = line.globalMatch(ReadRepositoryFile(QStringLiteral("src/CMakeLists.txt")));
    while (matches.hasNext())
        order << matches.next().captured(1);
    return order;
}

// What CodeOnly() does with preprocessor lines.
enum class TDirectives { Keep, Blank };

// AText with comments and the contents of string and character literals (and, when
// asked, preprocessor lines) replaced by spaces; line breaks stay, so positions keep
// their line numbers and braces or words inside text never read as code. A quote
// between a digit and a digit or letter is a digit separator (1'000), not a literal.
inline QString CodeOnly(const QString& AText, TDirectives ADirectives = TDirectives::Keep)
{
    QString out = AText;
    const qsizetype n = out.size();
    auto blank = [&](qsizetype AFrom, qsizetype ATo) {
        for (qsizetype i = AFrom; i < ATo && i < n; ++i)
            if (out[i] != QLatin1Char('\n'))
                out[i] = QLatin1Char(' ');
    };
    bool lineStart = true;
    qsizetype i = 0;
    while (i < n) {
        const QChar c = AText[i];
        const QChar next = i + 1 < n ? AText[i + 1] : QChar();
        if (c == QLatin1Char('/') && next == QLatin1Char('/')) {
            const qsizetype end = AText.indexOf(QLatin1Char('\n'), i);
            blank(i, end < 0 ? n : end);
            i = end < 0 ? n : end;
            continue;
        }
        if (c == QLatin1Char('/') && next == QLatin1Char('*')) {
            const qsizetype end = AText.indexOf(QStringLiteral("*/"), i + 2);
            blank(i, end < 0 ? n : end + 2);
            i = end < 0 ? n : end + 2;
            continue;
        }
        if (lineStart && c == QLatin1Char('#') && ADirectives == TDirectives::Blank) {
            // A directive runs to the first line break not escaped by a backslash.
            qsizetype end = i;
            while (end < n && !(AText[end] == QLatin1Char('\n') && AText[end - 1] != QLatin1Char('\\')))
                ++end;
            blank(i, end);
            i = end;
            continue;
        }
        if (c == QLatin1Char('R') && next == QLatin1Char('"')
            && (i == 0 || !(AText[i - 1].isLetterOrNumber() || AText[i - 1] == QLatin1Char('_')))) {
            const qsizetype open = AText.indexOf(QLatin1Char('('), i);
            const QString closing = QLatin1Char(')') + AText.mid(i + 2, open - i - 2) + QLatin1Char('"');
            const qsizetype end = AText.indexOf(closing, open);
            blank(i + 1, end < 0 ? n : end + closing.size());
            i = end < 0 ? n : end + closing.size();
            lineStart = false;
            continue;
        }
        const bool separator = c == QLatin1Char('\'') && i > 0 && AText[i - 1].isDigit() && next.isLetterOrNumber();
        if (c == QLatin1Char('"') || (c == QLatin1Char('\'') && !separator)) {
            qsizetype end = i + 1;
            while (end < n && AText[end] != c && AText[end] != QLatin1Char('\n'))
                end += AText[end] == QLatin1Char('\\') ? 2 : 1;
            blank(i + 1, end);
            i = end + 1;
            lineStart = false;
            continue;
        }
        if (c == QLatin1Char('\n'))
            lineStart = true;
        else if (!c.isSpace())
            lineStart = false;
        ++i;
    }
    return out;
}

// The area a source file belongs to: the longest of AAreas whose folder holds it
// (src/session/output/PrinterFX.cpp belongs to session/output, not session); a
// folder that is no area (app) is its own.
inline QString AreaOf(const QString& ARelativePath, const QStringList& AAreas)
{
    QString best;
    for (const QString& area : AAreas)
        if (ARelativePath.startsWith(area + QLatin1Char('/')) && area.size() > best.size())
            best = area;
    return best.isEmpty() ? ARelativePath.section(QLatin1Char('/'), 0, 0) : best;
}

struct TSource {
    QString Path; // relative to src/
    QString Text;
};

// Every .cpp and .h under src/, sorted by path so that reports come out the same
// on every machine.
inline QList<TSource> Sources()
{
    const QDir src(RepositoryFile(QStringLiteral("src")));
    QList<TSource> sources;
    QDirIterator it(src.path(), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly))
            sources << TSource{src.relativeFilePath(file.fileName()), QString::fromUtf8(file.readAll())};
    }
    std::sort(sources.begin(), sources.end(), [](const TSource& a, const TSource& b) { return a.Path < b.Path; });
    return sources;
}

struct TLiteral {
    QString Text; // escapes resolved as far as SQL cares (\" and \\)
    int Line = 0; // where the literal starts
};

// The string literals of a C++ source outside its comments, with literals that
// follow each other with only blanks, a QStringLiteral( / QLatin1String( opening or
// a "+" between them read as one ("SELECT …" "FROM …" on two lines is one
// statement). Raw literals R"(…)" are read as they stand; character literals and
// digit separators are skipped.
inline QList<TLiteral> StringLiterals(const QString& ASource)
{
    QList<TLiteral> literals;
    const QString& s = ASource;
    const qsizetype n = s.size();
    int line = 1;
    qsizetype endOfLast = -1; // just after the last literal
    // What may stand between two pieces of one statement: blanks, a wrapper's
    // opening, or a "+" that glues two wrapped pieces.
    const auto joinable = [&](qsizetype ATo) {
        static const QRegularExpression between(QStringLiteral(
            R"(^\s*(?:\)?\s*\+\s*)?(?:(?:QStringLiteral|QLatin1String|QLatin1StringView|QString)\(\s*)?$)"));
        return endOfLast >= 0 && between.match(s.mid(endOfLast, ATo - endOfLast)).hasMatch();
    };
    for (qsizetype i = 0; i < n;) {
        const QChar c = s[i];
        if (c == QLatin1Char('\n')) {
            ++line;
            ++i;
            continue;
        }
        if (c == QLatin1Char('/') && i + 1 < n && s[i + 1] == QLatin1Char('/')) {
            while (i < n && s[i] != QLatin1Char('\n'))
                ++i;
            continue;
        }
        if (c == QLatin1Char('/') && i + 1 < n && s[i + 1] == QLatin1Char('*')) {
            const qsizetype end = s.indexOf(QStringLiteral("*/"), i + 2);
            const qsizetype stop = end < 0 ? n : end + 2;
            line += int(s.mid(i, stop - i).count(QLatin1Char('\n')));
            i = stop;
            continue;
        }
        if (c == QLatin1Char('\'')) {
            if (i > 0 && s[i - 1].isLetterOrNumber()) { // 1'000
                ++i;
                continue;
            }
            ++i;
            while (i < n && s[i] != QLatin1Char('\'') && s[i] != QLatin1Char('\n'))
                i += s[i] == QLatin1Char('\\') ? 2 : 1;
            ++i;
            continue;
        }
        if (c != QLatin1Char('"')) {
            ++i;
            continue;
        }
        // A literal: raw when an R (after an optional u8/u/U/L prefix) touches the quote.
        const bool raw = i > 0 && s[i - 1] == QLatin1Char('R')
                         && (i < 2 || !s[i - 2].isLetterOrNumber() || s.mid(i - 3, 2) == QLatin1String("u8")
                             || s[i - 2] == QLatin1Char('u') || s[i - 2] == QLatin1Char('U')
                             || s[i - 2] == QLatin1Char('L'));
        const int startLine = line;
        const qsizetype open = i;
        QString text;
        if (raw) {
            const qsizetype paren = s.indexOf(QLatin1Char('('), i + 1);
            const QString close = QLatin1Char(')') + s.mid(i + 1, paren - i - 1) + QLatin1Char('"');
            const qsizetype end = s.indexOf(close, paren + 1);
            const qsizetype stop = end < 0 ? n : end;
            text = s.mid(paren + 1, stop - paren - 1);
            line += int(text.count(QLatin1Char('\n')));
            i = stop + close.size();
        } else {
            ++i;
            while (i < n && s[i] != QLatin1Char('"') && s[i] != QLatin1Char('\n')) {
                if (s[i] == QLatin1Char('\\') && i + 1 < n) {
                    const QChar e = s[i + 1];
                    text += e == QLatin1Char('n')   ? QChar(QLatin1Char('\n'))
                            : e == QLatin1Char('t') ? QChar(QLatin1Char(' '))
                                                    : e;
                    i += 2;
                    continue;
                }
                text += s[i++];
            }
            ++i;
        }
        // The opening of a wrapper right before the quote belongs to the gap.
        qsizetype from = open;
        while (from > 0 && (s[from - 1].isLetterOrNumber() || s[from - 1] == QLatin1Char('_')))
            --from;
        if (joinable(from))
            literals.last().Text += text;
        else
            literals << TLiteral{text, startLine};
        endOfLast = i;
    }
    return literals;
}

// The names a statement gives as tables: after FROM (each of a comma list), JOIN,
// INTO, UPDATE and TABLE, with an optional dbo. prefix and quotes. Keywords are
// matched in capitals, as every statement of the program writes them, so that
// prose in a message ("moved from the folio") is not read as SQL. Whether a name
// is a table is for the caller to say.
inline QStringList TableNames(const QString& AStatement)
{
    static const QRegularExpression single(QStringLiteral(
        R"(\b(?:JOIN|INTO|UPDATE|TABLE(?:\s+IF\s+(?:NOT\s+)?EXISTS)?)\s+(?:ONLY\s+)?(?:dbo\.)?["\[]?([A-Za-z_]\w*))"));
    static const QRegularExpression from(QStringLiteral(
        R"(\bFROM\s+((?:ONLY\s+)?(?:dbo\.)?["\[]?[A-Za-z_][\w"\]\s.,]*?)(?=\bWHERE\b|\bJOIN\b|\bLEFT\b|\bRIGHT\b|\bINNER\b|\bFULL\b|\bCROSS\b|\bOUTER\b|\bON\b|\bGROUP\b|\bORDER\b|\bUNION\b|\bHAVING\b|\bLIMIT\b|\bEXCEPT\b|\bINTERSECT\b|\bUSING\b|\bSET\b|[();=<>]|$))"));
    static const QRegularExpression firstWord(QStringLiteral(R"(^\s*(?:ONLY\s+)?(?:dbo\.)?["\[]?([A-Za-z_]\w*))"));
    QStringList names;
    for (auto it = single.globalMatch(AStatement); it.hasNext();)
        names << it.next().captured(1);
    for (auto it = from.globalMatch(AStatement); it.hasNext();) {
        // "FROM Folio F, Transactions T": each piece of the list starts with a table.
        for (const QString& piece : it.next().captured(1).split(QLatin1Char(','))) {
            const auto w = firstWord.match(piece);
            if (w.hasMatch())
                names << w.captured(1);
        }
    }
    return names;
}

// The arguments of the call whose "(" is at AOpen, split at the top-level commas
// (string literals, parentheses and braces are kept whole).
inline QStringList CallArguments(const QString& AText, qsizetype AOpen)
{
    QStringList arguments;
    QString current;
    int depth = 0;
    for (qsizetype i = AOpen + 1; i < AText.size(); ++i) {
        const QChar c = AText[i];
        if (c == QLatin1Char('"')) {
            const qsizetype start = i;
            for (++i; i < AText.size() && AText[i] != QLatin1Char('"'); ++i)
                i += AText[i] == QLatin1Char('\\') ? 1 : 0;
            current += AText.mid(start, i - start + 1);
            continue;
        }
        if (c == QLatin1Char('(') || c == QLatin1Char('{') || c == QLatin1Char('['))
            ++depth;
        if (c == QLatin1Char(')') || c == QLatin1Char('}') || c == QLatin1Char(']')) {
            if (depth == 0) {
                arguments << current.trimmed();
                return arguments;
            }
            --depth;
        }
        if (c == QLatin1Char(',') && depth == 0) {
            arguments << current.trimmed();
            current.clear();
            continue;
        }
        current += c;
    }
    return arguments;
}

struct TCall {
    QString Name;
    int Line = 0;
};

// The names of the procedures a source calls: the first argument of a
// TExtStoredProc it makes (TExtStoredProc proc(…), TExtStoredProc(…),
// std::make_unique<TExtStoredProc>(…)), of TStoredProcCL::StoredProcExists and of
// TStoredProcRegistry::Find. An argument is read as the identifier literals in it
// ("cond ? QStringLiteral(\"A\") : QStringLiteral(\"B\")" calls both), else as a
// name the file assigns a literal to (kPostering = QStringLiteral("Postering")),
// else, when it is a parameter of a helper of the file, as what the calls of that
// helper pass there (one level deep).
inline QList<TCall> ProcedureCalls(const QString& ASource)
{
    static const QRegularExpression forms(QStringLiteral(
        R"(\bTExtStoredProc\s*>\s*\(|\bTExtStoredProc(?:\s+[A-Za-z_]\w*)?\s*\(|\bStoredProcExists\s*\(|\bTStoredProcRegistry::Find\s*\()"));
    static const QRegularExpression identifierLiteral(QStringLiteral(R"re("([A-Za-z_]\w*)")re"));
    static const QRegularExpression identifier(QStringLiteral(R"(^[A-Za-z_]\w*$)"));
    const auto lineAt = [&](qsizetype AOffset) { return int(ASource.left(AOffset).count(QLatin1Char('\n'))) + 1; };
    QList<TCall> calls;
    std::function<void(const QString&, qsizetype, int)> resolve = [&](const QString& AArgument, qsizetype AAt,
                                                                      int ADepth) {
        bool literal = false;
        for (auto it = identifierLiteral.globalMatch(AArgument); it.hasNext();) {
            calls << TCall{it.next().captured(1), lineAt(AAt)};
            literal = true;
        }
        if (literal || !identifier.match(AArgument).hasMatch())
            return;
        const QRegularExpression assigned(
            QStringLiteral(R"re(\b%1\s*=\s*(?:QStringLiteral|QLatin1String|QString)?\(?\s*"([A-Za-z_]\w*)")re")
                .arg(AArgument));
        bool found = false;
        for (auto it = assigned.globalMatch(ASource); it.hasNext();) {
            calls << TCall{it.next().captured(1), lineAt(AAt)};
            found = true;
        }
        if (found || ADepth > 0)
            return;
        // A parameter of a helper: "Helper(…, const QString& AName, …) {".
        const QRegularExpression helper(
            QStringLiteral(R"(\b([A-Za-z_]\w*)\s*\(([^()]*\b%1\b[^()]*)\)\s*(?:const\s*)?\{)").arg(AArgument));
        for (auto it = helper.globalMatch(ASource); it.hasNext();) {
            const auto h = it.next();
            const QStringList parameters = h.captured(2).split(QLatin1Char(','));
            qsizetype position = -1;
            for (qsizetype i = 0; i < parameters.size(); ++i)
                if (parameters[i].contains(QRegularExpression(QStringLiteral(R"(\b%1\s*$)").arg(AArgument))))
                    position = i;
            if (position < 0)
                continue;
            const QRegularExpression use(QStringLiteral(R"(\b%1\s*\()").arg(h.captured(1)));
            for (auto u = use.globalMatch(ASource); u.hasNext();) {
                const auto m = u.next();
                if (m.capturedStart() == h.capturedStart(1))
                    continue;
                const QStringList arguments = CallArguments(ASource, m.capturedEnd() - 1);
                if (position < arguments.size())
                    resolve(arguments[position], m.capturedStart(), ADepth + 1);
            }
        }
    };
    for (auto it = forms.globalMatch(ASource); it.hasNext();) {
        const auto m = it.next();
        const QStringList arguments = CallArguments(ASource, m.capturedEnd() - 1);
        if (arguments.isEmpty())
            continue;
        // StoredProcExists(state, name): the name is the second argument.
        const bool second = m.captured().startsWith(QLatin1String("StoredProcExists"));
        if (second && arguments.size() > 1)
            resolve(arguments[1], m.capturedStart(), 0);
        else if (!second)
            resolve(arguments[0], m.capturedStart(), 0);
    }
    return calls;
}

// What a call of one of the SQL functions ANames looks like in a statement:
// "Name(", in any case. Built once for a scan of many statements.
inline QRegularExpression SqlFunctionCallPattern(const QStringList& ANames)
{
    QStringList escaped;
    for (const QString& name : ANames)
        escaped << QRegularExpression::escape(name);
    if (escaped.isEmpty())
        escaped << QStringLiteral("(?!)");
    return QRegularExpression(QStringLiteral(R"((?<![\w.])(%1)\s*\()").arg(escaped.join(QLatin1Char('|'))),
                              QRegularExpression::CaseInsensitiveOption);
}

// The SQL functions a statement calls, by APattern of SqlFunctionCallPattern(), but
// for the "FUNCTION Name(" that defines one.
inline QStringList SqlFunctionCalls(const QString& AStatement, const QRegularExpression& APattern)
{
    static const QRegularExpression definition(QStringLiteral(R"(\bFUNCTION\s+$)"),
                                               QRegularExpression::CaseInsensitiveOption);
    QStringList calls;
    if (!AStatement.contains(QLatin1Char('(')))
        return calls;
    for (auto it = APattern.globalMatch(AStatement); it.hasNext();) {
        const auto m = it.next();
        if (!definition.match(AStatement.left(m.capturedStart())).hasMatch())
            calls << m.captured(1);
    }
    return calls;
}

// One entry of a READS or CALLS declaration: the owner area and a table or a
// procedure name, with the line of the build file it is on.
struct TDeclared {
    QString Owner;
    QString Name;
    int Line = 0;
};

struct TDeclarations {
    QList<TDeclared> Items;
    QStringList Problems; // what the text gets wrong, one line each
};

// The entries after AKeyword ("READS", "CALLS") in the vendrix_area() or
// vendrix_program() call of a build file's text: "<owner area> <Name>... [<owner
// area> <Name>...]", up to the next keyword of the call. A token that is one of
// AAreas starts an owner's group; every other token is a name of the group before it.
inline TDeclarations DeclaredUses(const QString& ABuildFile, const QString& AKeyword, const QStringList& AAreas)
{
    static const QStringList keywords = {
        QStringLiteral("USES"),    QStringLiteral("UI_USES"),      QStringLiteral("DEPS"), QStringLiteral("UI_DEPS"),
        QStringLiteral("SOURCES"), QStringLiteral("COMPOSES_UI"),  QStringLiteral("UI"),   QStringLiteral("READS"),
        QStringLiteral("CALLS"),   QStringLiteral("ALSO_COMPILES")};
    static const QRegularExpression call(QStringLiteral(R"(^\s*vendrix_(?:area|program)\s*\()"),
                                         QRegularExpression::MultilineOption);
    TDeclarations result;
    const auto m = call.match(ABuildFile);
    if (!m.hasMatch())
        return result;
    int line = int(ABuildFile.left(m.capturedEnd()).count(QLatin1Char('\n'))) + 1;
    bool inside = false; // after AKeyword, before the next keyword
    bool seenKeyword = false;
    QString owner;
    for (qsizetype i = m.capturedEnd(); i < ABuildFile.size();) {
        const QChar c = ABuildFile[i];
        if (c == QLatin1Char(')'))
            break;
        if (c == QLatin1Char('\n')) {
            ++line;
            ++i;
            continue;
        }
        if (c == QLatin1Char('#')) {
            while (i < ABuildFile.size() && ABuildFile[i] != QLatin1Char('\n'))
                ++i;
            continue;
        }
        if (c.isSpace()) {
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < ABuildFile.size() && !ABuildFile[end].isSpace() && ABuildFile[end] != QLatin1Char(')')
               && ABuildFile[end] != QLatin1Char('#'))
            ++end;
        const QString token = ABuildFile.mid(i, end - i);
        i = end;
        if (keywords.contains(token)) {
            if (token == AKeyword && seenKeyword)
                result.Problems
                    << QStringLiteral("line %1: %2 is given twice; one list says it all").arg(line).arg(AKeyword);
            inside = token == AKeyword;
            seenKeyword = seenKeyword || inside;
            owner.clear();
            continue;
        }
        if (!inside)
            continue;
        if (AAreas.contains(token)) {
            owner = token;
            continue;
        }
        if (owner.isEmpty()) {
            result.Problems
                << QStringLiteral("line %1: %2 starts with '%3', which is no area").arg(line).arg(AKeyword, token);
            continue;
        }
        result.Items << TDeclared{owner, token, line};
    }
    return result;
}

// The build file of an area's folder (src/<area>/CMakeLists.txt).
inline QString BuildFileOf(const QString& AArea)
{
    return QStringLiteral("src/%1/CMakeLists.txt").arg(AArea);
}

// The tables an area declares it reads of areas ranked above it or not built yet.
inline TDeclarations DeclaredReads(const QString& AArea, const QStringList& AAreas)
{
    return DeclaredUses(ReadRepositoryFile(BuildFileOf(AArea)), QStringLiteral("READS"), AAreas);
}

// The procedures and SQL functions an area declares it calls by name, of areas
// ranked above it or not built yet.
inline TDeclarations DeclaredCalls(const QString& AArea, const QStringList& AAreas)
{
    return DeclaredUses(ReadRepositoryFile(BuildFileOf(AArea)), QStringLiteral("CALLS"), AAreas);
}

} // namespace layout

} // namespace vendrix
