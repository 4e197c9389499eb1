// Where SQL text may be written, and that every statement says where it comes from.
//
// SQL text lives in the query (FX) classes of the area that owns the table
// (src/**/*FX*.cpp and *FX*.h), in the areas' database procedures
// (src/**/procedures/) and in the data layer (src/data/), which composes the
// generic inserts, updates and criteria and holds the engines' differences. Every
// other source calls a named method of those places; tools/ and tests/ are
// outside the rule. The schema area's migration statements live in
// schema/DatabaseSchemaFX.cpp and its table creation in the dialect and
// TMSSQLRDBFX, so the area needs no exception.
//
// How SQL text is recognised. The sources are read as the compiler reads their
// string literals: comments, character literals and preprocessor lines are
// skipped, escapes and raw strings are understood, and literals separated only
// by blanks or comments are joined into one text (a statement split over lines
// is seen whole, at the line it starts on). A text is SQL when, after blanks, an
// optional leading /*…*/ comment and an opening parenthesis or comma, it starts
// with an upper-case statement word (SELECT, INSERT, UPDATE, DELETE, WITH,
// CREATE, ALTER, DROP, PRAGMA, REINDEX) or clause word (WHERE, AND, OR, FROM,
// JOIN, INNER, LEFT, ORDER BY, GROUP BY, UNION, SET, VALUES, …) and that word is
// set off by a blank on at least one side: " WHERE ", "AND (x = 1)", "SELECT *".
// A lone word ("AND" on a button, "UPDATE" as a trigger's event) and
// sentence-case text ("Delete record?") are words a user reads, not SQL. SQL in
// the code is written in upper case; a lower-case statement would go unseen, and
// so would a piece that starts with a column name ("Ware.Price > 0"): such a
// piece is only ever appended to a text that starts with one of the words above,
// which the scan finds.
//
// A literal that starts a statement (its first character the statement word or a
// comment) begins with its origin, /*TClass.Method*/, so a statement in the
// server's log or an error report leads to its method; OriginNames says which
// names count. A piece that begins with a blank, or is added to text before it,
// goes on with a statement that text starts.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>
#include <optional>

namespace {

struct TLiteral {
    int Line = 0;           // where the first literal of the joined text starts
    qsizetype Offset = 0;   // its offset in the source
    QString Text;           // the joined text, escapes left as written
};

// The string literals of a C++ source, adjacent ones joined.
QList<TLiteral> Literals(const QString& ASource)
{
    QList<TLiteral> found;
    std::optional<TLiteral> current;
    const auto flush = [&] {
        if (current)
            found << *current;
        current.reset();
    };
    const auto append = [&](int ALine, qsizetype AOffset, QStringView AText) {
        if (!current)
            current = TLiteral{ALine, AOffset, {}};
        current->Text += AText;
    };
    static const QRegularExpression rawStart(QStringLiteral(R"(\G(?:u8|u|U|L)?R"([^(\s\\]{0,16})\()"));
    static const QRegularExpression plainStart(QStringLiteral(R"(\G(?:u8|u|U|L)?")"));
    const qsizetype n = ASource.size();
    int line = 1;
    qsizetype i = 0;
    const auto wordBefore = [&](qsizetype at) {
        return at > 0 && (ASource[at - 1].isLetterOrNumber() || ASource[at - 1] == u'_');
    };
    while (i < n) {
        const QChar c = ASource[i];
        if (c == u'\n') {
            ++line;
            ++i;
            continue;
        }
        if (c.isSpace()) {
            ++i;
            continue;
        }
        if (ASource.mid(i, 2) == u"//") {
            const qsizetype end = ASource.indexOf(u'\n', i);
            i = end < 0 ? n : end;
            continue;
        }
        if (ASource.mid(i, 2) == u"/*") {
            qsizetype end = ASource.indexOf(QStringLiteral("*/"), i + 2);
            end = end < 0 ? n : end + 2;
            line += int(ASource.mid(i, end - i).count(u'\n'));
            i = end;
            continue;
        }
        const qsizetype lineStart = ASource.lastIndexOf(u'\n', i) + 1;
        if (c == u'#' && QStringView(ASource).mid(lineStart, i - lineStart).trimmed().isEmpty()) {
            // A preprocessor line, continued over escaped line ends (#include "x.h").
            qsizetype end = i;
            while (true) {
                end = ASource.indexOf(u'\n', end);
                if (end < 0 || ASource[end - 1] != u'\\')
                    break;
                ++end;
            }
            end = end < 0 ? n : end;
            line += int(ASource.mid(i, end - i).count(u'\n'));
            i = end;
            flush();
            continue;
        }
        const auto raw = rawStart.match(ASource, i, QRegularExpression::NormalMatch,
                                        QRegularExpression::AnchorAtOffsetMatchOption);
        if (!wordBefore(i) && raw.hasMatch()) {
            const QString close = u')' + raw.captured(1) + u'"';
            const qsizetype body = raw.capturedEnd();
            qsizetype end = ASource.indexOf(close, body);
            end = end < 0 ? n : end;
            append(line, i, QStringView(ASource).mid(body, end - body));
            line += int(ASource.mid(body, end - body).count(u'\n'));
            i = end + close.size();
            continue;
        }
        const auto plain = plainStart.match(ASource, i, QRegularExpression::NormalMatch,
                                            QRegularExpression::AnchorAtOffsetMatchOption);
        if (!wordBefore(i) && plain.hasMatch()) {
            qsizetype j = plain.capturedEnd();
            while (j < n && ASource[j] != u'"' && ASource[j] != u'\n')
                j += ASource[j] == u'\\' ? 2 : 1;
            append(line, i, QStringView(ASource).mid(plain.capturedEnd(), j - plain.capturedEnd()));
            i = j + 1;
            continue;
        }
        if (c == u'\'' && !(i > 0 && ASource[i - 1].isDigit())) { // not a digit separator (1'000)
            qsizetype j = i + 1;
            while (j < n && ASource[j] != u'\'' && ASource[j] != u'\n')
                j += ASource[j] == u'\\' ? 2 : 1;
            i = j + 1;
            flush();
            continue;
        }
        flush();
        ++i;
    }
    flush();
    return found;
}

const QString kStatementWords = QStringLiteral("SELECT|INSERT|UPDATE|DELETE|WITH|CREATE|ALTER|DROP|PRAGMA|REINDEX");
const QString kClauseWords = QStringLiteral(
    "WHERE|AND|OR|FROM|JOIN|INNER|LEFT|RIGHT|FULL|CROSS|ON|ORDER\\s+BY|GROUP\\s+BY|HAVING|UNION|EXCEPT|"
    "INTERSECT|SET|VALUES|INTO|LIMIT|OFFSET|RETURNING|EXISTS|IN|CASE|WHEN|THEN|ELSE|END|BEGIN");

bool IsSqlText(const QString& AText)
{
    static const QRegularExpression sql(
        QStringLiteral(R"(^(\s*)(?:/\*.*?\*/\s*)?[(,]?\s*(?:%1|%2)\b(\s?))").arg(kStatementWords, kClauseWords),
        QRegularExpression::DotMatchesEverythingOption);
    const auto m = sql.match(AText);
    if (!m.hasMatch())
        return false;
    // A word set off by a blank on neither side is a word, not SQL.
    return !m.captured(1).isEmpty() || !m.captured(2).isEmpty() || m.capturedEnd() < AText.size();
}

// Where SQL text may be written, relative to the source root.
bool MayHoldSql(const QString& ARelativePath)
{
    return QFileInfo(ARelativePath).fileName().contains(QLatin1String("FX"))
           || ARelativePath.contains(QLatin1String("/procedures/")) || ARelativePath.startsWith(QLatin1String("src/data/"));
}

struct TSource {
    QString Path; // relative to the project
    QString Text;
};

QList<TSource> Sources()
{
    QList<TSource> sources;
    const QDir root(QStringLiteral(VENDRIX_SOURCE_DIR));
    QDirIterator it(root.filePath(QStringLiteral("src")), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly))
            sources << TSource{root.relativeFilePath(file.fileName()), QString::fromUtf8(file.readAll())};
    }
    return sources;
}

QStringList SqlOutsideItsPlaces(const QList<TSource>& ASources)
{
    QStringList wrong;
    for (const TSource& source : ASources) {
        if (MayHoldSql(source.Path))
            continue;
        for (const TLiteral& literal : Literals(source.Text))
            if (IsSqlText(literal.Text))
                wrong << QStringLiteral("%1:%2: SQL text outside a query class, procedure or the data layer: \"%3\"")
                             .arg(source.Path)
                             .arg(literal.Line)
                             .arg(literal.Text.left(60));
    }
    return wrong;
}

// The names a statement of this source may give as its origin (the part before
// the dot of /*TName.Method*/):
// - a class the file declares or defines members of, or one its own header
//   declares (X.cpp and X.h);
// - for the statements of free functions, an FX class of the file's area (one
//   declared in an *FX*.h of the same folder);
// - in procedures/, the procedure: a name the file defines as a function or
//   registers as a quoted name, as the server's log and the registry show it;
// - "%1" and the like, the class name a query fills in at run time
//   (.arg(ClassName())), which the generic composers of the data layer need.
// The data layer itself is left out: its composers write "/*%1.Method*/" with the
// class of the query they compose for, and the dialect's texts (server time,
// table lists, DDL of the catalogue's tables) are pieces its callers run after
// their own origin comment.
// A statement handed to TStringListFX::Add(class, method, text) or to a query's
// SetSelect(method, text) gets its origin from that call, which writes the comment.
QSet<QString> OriginNames(const TSource& ASource, const QList<TSource>& AAll)
{
    static const QRegularExpression declared(QStringLiteral(R"(\b(?:class|struct|namespace)\s+(?:\w+\s+)?(T\w+)\b)"));
    static const QRegularExpression member(QStringLiteral(R"(\b(T\w+)::~?\w+)"));
    static const QRegularExpression function(QStringLiteral(R"(\b([A-Za-z_]\w*)\s*\()"));
    static const QRegularExpression quoted(QStringLiteral(R"re("([A-Za-z_]\w*)")re"));
    QSet<QString> names;
    const auto collect = [&](const QRegularExpression& AWay, const QString& AText) {
        for (auto it = AWay.globalMatch(AText); it.hasNext();)
            names << it.next().captured(1);
    };
    const QFileInfo info(ASource.Path);
    const QString folder = info.path();
    const QString ownHeader = folder + u'/' + info.completeBaseName() + QStringLiteral(".h");
    collect(declared, ASource.Text);
    collect(member, ASource.Text);
    for (const TSource& other : AAll) {
        const QFileInfo otherInfo(other.Path);
        if (other.Path == ownHeader)
            collect(declared, other.Text);
        else if (otherInfo.path() == folder && otherInfo.fileName().contains(QLatin1String("FX"))
                 && otherInfo.suffix() == QLatin1String("h"))
            collect(declared, other.Text);
    }
    if (ASource.Path.contains(QLatin1String("/procedures/"))) {
        collect(function, ASource.Text);
        collect(quoted, ASource.Text);
    }
    return names;
}

// Whether the literal at AOffset is the text of a call that is handed the
// statement's method before it: TStringListFX::Add(class, method, text) or a
// query's SetSelect(method, text), which write the origin comment themselves.
bool OriginGivenByTheCall(const QString& ASource, qsizetype AOffset)
{
    // A literal added to text before it ("…" + QStringLiteral("SELECT …")) goes on
    // with a statement that text starts.
    static const QRegularExpression added(QStringLiteral(R"re(\+\s*(?:QStringLiteral\(|QLatin1String\()?\s*$)re"));
    static const QRegularExpression call(
        QStringLiteral(R"re(\b(?:Add\(\s*(?:[\w.>-]+(?:\(\))?|QStringLiteral\("\w+"\))\s*,|SetSelect\()\s*(?:QStringLiteral\(|QLatin1String\()?"?\w+"?\)?\s*,[^;{}]*$)re"));
    const qsizetype from = std::max<qsizetype>(0, AOffset - 300);
    const QString before = ASource.mid(from, AOffset - from);
    return call.match(before).hasMatch() || added.match(before).hasMatch();
}

QStringList StatementsWithoutOrigin(const QList<TSource>& ASources)
{
    static const QRegularExpression start(QStringLiteral(R"(^(?:/\*|(?:%1)\s))").arg(kStatementWords));
    static const QRegularExpression comment(QStringLiteral(R"(^/\*(.*?)\*/)"));
    static const QRegularExpression origin(QStringLiteral(R"(^([A-Za-z_]\w*|%\d)(?:\.[\w%]+)*$)"));
    QStringList wrong;
    for (const TSource& source : ASources) {
        if (!MayHoldSql(source.Path) || source.Path.startsWith(QLatin1String("src/data/")))
            continue; // the other test reports SQL outside its places
        const QSet<QString> names = OriginNames(source, ASources);
        const bool procedure = source.Path.contains(QLatin1String("/procedures/"));
        for (const TLiteral& literal : Literals(source.Text)) {
            if (!start.match(literal.Text).hasMatch())
                continue;
            const QString where = QStringLiteral("%1:%2: ").arg(source.Path).arg(literal.Line);
            const auto c = comment.match(literal.Text);
            if (!c.hasMatch()) {
                if (literal.Text.startsWith(QLatin1String("/*")))
                    continue; // the comment opener as a token the code looks for
                if (!OriginGivenByTheCall(source.Text, literal.Offset))
                    wrong << where + QStringLiteral("statement without its origin comment /*TClass.Method*/: \"%1\"")
                                         .arg(literal.Text.left(60));
                continue;
            }
            const auto o = origin.match(c.captured(1));
            const QString name = o.captured(1);
            const bool named = o.hasMatch() && (name.startsWith(u'%') || names.contains(name))
                               && (procedure || name.startsWith(u'%') || (name.startsWith(u'T') && c.captured(1).contains(u'.')));
            if (!named)
                wrong << where
                             + QStringLiteral("origin /*%1*/ names no class of this file or FX class of its area")
                                   .arg(c.captured(1));
        }
    }
    return wrong;
}

TEST(LayoutSql, TheScanReadsLiteralsAsTheCompilerJoinsThem)
{
    const QString source = QStringLiteral(
        "#include \"data/sets/SqlComposer.h\"\n"                                   // 1
        "// \"SELECT in a comment\"\n"                                         // 2
        "const char q = '\"'; auto a = QStringLiteral(\"/*TX.Y*/SELECT A\"\n" // 3
        "    /* between */ \" FROM B\"\n"                                       // 4
        "    \" WHERE C = \\\"x\\\"\");\n"                                       // 5
        "auto b = R\"(SELECT \"raw\"\n"                                        // 6
        "FROM T)\"; auto c = u\"AND\"; int d = 1'000; auto e = \"OR x\";\n");  // 7
    const QList<TLiteral> literals = Literals(source);
    ASSERT_EQ(literals.size(), 4);
    EXPECT_EQ(literals[0].Line, 3);
    EXPECT_EQ(literals[0].Text, QStringLiteral("/*TX.Y*/SELECT A FROM B WHERE C = \\\"x\\\""));
    EXPECT_EQ(literals[1].Line, 6);
    EXPECT_EQ(literals[1].Text, QStringLiteral("SELECT \"raw\"\nFROM T"));
    EXPECT_EQ(literals[2].Text, QStringLiteral("AND"));
    EXPECT_EQ(literals[3].Line, 7);
    EXPECT_EQ(literals[3].Text, QStringLiteral("OR x"));
}

TEST(LayoutSql, SqlTextIsAStatementOrAPieceOfOneNotAWordForTheUser)
{
    struct Case {
        const char* Text;
        bool Sql;
    };
    const Case cases[] = {
        {"SELECT * FROM Ware", true},
        {"/*TWareFX.Select*/ SELECT * FROM Ware", true},
        {"  INNER JOIN Ware W ON W.WareNumber = T.WareNumber", true},
        {" WHERE ", true},
        {" AND ", true},
        {"AND (Ware.Payment > 0)", true},
        {"ORDER BY Ware.SortNumber", true},
        {"(SELECT MAX(A) FROM B)", true},
        {", SUM(A) AS Total FROM B", false}, // a list piece starts with a name: found where it is joined
        {"DROP TRIGGER IF EXISTS ", true},
        {"WITH RECURSIVE Up(A) AS (SELECT 1)", true},
        {"AND", false},
        {"UPDATE", false},
        {"Select all", false},
        {"Delete record?", false},
        {"Create the database", false},
        {"SELECTED", false},
        {"Ware.Price > 0", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsSqlText(QString::fromUtf8(c.Text)), c.Sql) << c.Text;
}

TEST(LayoutSql, SqlTextOnlyInQueryClassesProceduresAndTheDataLayer)
{
    const QList<TSource> sources = Sources();
    ASSERT_GT(sources.size(), 100) << "the sources were read";
    const QStringList wrong = SqlOutsideItsPlaces(sources);
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join(u'\n').toStdString();
}

TEST(LayoutSql, TheOriginRuleTellsANamedStatementFromAnUnnamedOne)
{
    const TSource header{QStringLiteral("src/wares/WareFX.h"), QStringLiteral("class TWareFX : public TBaseWareFX {};")};
    const auto check = [&](const QString& APath, const QString& AText) {
        return StatementsWithoutOrigin({TSource{APath, AText}, header}).size();
    };
    const QString fx = QStringLiteral("src/wares/WareFXMenus.cpp");
    EXPECT_EQ(check(fx, QStringLiteral("void TWareFX::A() { Exec(\"/*TWareFX.A*/SELECT 1\"); }")), 0);
    EXPECT_EQ(check(fx, QStringLiteral("void TWareFX::A() { Exec(\"SELECT 1\"); }")), 1) << "no origin";
    EXPECT_EQ(check(fx, QStringLiteral("void TWareFX::A() { Exec(\"/*TFolioFX.A*/SELECT 1\"); }")), 1)
        << "another area's class";
    EXPECT_EQ(check(fx, QStringLiteral("void TWareFX::A() { Exec(\"/*TWareFX*/SELECT 1\"); }")), 1) << "no method";
    EXPECT_EQ(check(fx, QStringLiteral("void F() { Exec(\"/*TWareFX.F*/SELECT 1\"); }")), 0)
        << "a free function names its area's FX class";
    EXPECT_EQ(check(fx, QStringLiteral("void TWareFX::A() { Exec(QStringLiteral(\"/*%1.A*/SELECT 1\").arg(ClassName())); }")),
              0);
    EXPECT_EQ(check(fx, QStringLiteral("void TWareFX::A() {\n SelectSQL().Add(ClassName(), QStringLiteral(\"A\"),\n"
                                       "   QStringLiteral(\"SELECT 1\")); }")),
              0)
        << "the composer writes the origin";
    EXPECT_EQ(check(fx, QStringLiteral("void TWareFX::A() { SelectSQL().Add(QStringLiteral(\" SELECT 1\")); }")), 0)
        << "a piece that begins with a blank continues a statement";
    EXPECT_EQ(check(fx, QStringLiteral("void TWareFX::A() { Exec(head + QStringLiteral(\"SELECT 1\")); }")), 0)
        << "a piece added to text before it continues that text";
    EXPECT_EQ(check(QStringLiteral("src/wares/procedures/WareLists.cpp"),
                    QStringLiteral("void WareList(TDbState& s) { s.Exec(\"/*WareList.Read*/SELECT 1\"); }")),
              0)
        << "a procedure names itself";
}

TEST(LayoutSql, EveryStatementStartsWithItsOrigin)
{
    const QList<TSource> sources = Sources();
    ASSERT_GT(sources.size(), 100) << "the sources were read";
    const QStringList wrong = StatementsWithoutOrigin(sources);
    EXPECT_TRUE(wrong.isEmpty()) << wrong.size() << " statements:\n" << wrong.join(u'\n').toStdString();
}

} // namespace
