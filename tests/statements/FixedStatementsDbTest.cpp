// Every fixed statement of the query classes is prepared on the engine under test
// against a database made by the schema code, so that a text one engine refuses
// (a T-SQL habit, a misspelt column, a parameter whose type cannot be inferred)
// fails here and not at a till.
//
// The statements are found in the sources rather than registered by hand: a fixed
// text is a string literal (adjacent literals joined) that starts with the origin
// comment of a query class ("/*T<Name>FX.") and is used whole, neither joined with
// other text nor completed by arg(). A new query class is checked without anyone
// having to remember to list its statements.

#include "data/PoolFixture.h"
#include "data/SqlFunctions.h"
#include "schema/DatabaseSchema.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSqlError>

namespace {

struct TFixedText {
    QString File;
    QString Text;
};

QString Unescape(const QString& ALiteral)
{
    QString out;
    for (int i = 0; i < ALiteral.size(); ++i) {
        if (ALiteral[i] != QLatin1Char('\\') || i + 1 == ALiteral.size()) {
            out += ALiteral[i];
            continue;
        }
        const QChar c = ALiteral[++i];
        out += c == QLatin1Char('n') ? QChar(QLatin1Char('\n'))
               : c == QLatin1Char('r') ? QChar(QLatin1Char('\r'))
               : c == QLatin1Char('t') ? QChar(QLatin1Char('\t'))
                                       : c;
    }
    return out;
}

bool IsSpace(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r'); }

// The fixed statements of query classes in one source text.
QStringList FindFixedStatements(const QString& ASource)
{
    static const QRegularExpression opening(QStringLiteral("QStringLiteral\\(\\s*\""));
    static const QRegularExpression literal(QStringLiteral("\"((?:[^\"\\\\]|\\\\.)*)\""));
    static const QRegularExpression origin(QStringLiteral("^/\\*T[A-Za-z0-9_]*FX\\.[A-Za-z0-9_]+\\*/"));
    static const QRegularExpression extendable(QStringLiteral("^\\s*QString\\s+\\w+\\s*=\\s*$"));
    static const QRegularExpression placeholder(QStringLiteral("%\\d"));
    // Inspection of one engine's own catalogue is that engine's only.
    static const QRegularExpression engineOwn(QStringLiteral("\\b(pg_|sqlite_)"));
    QStringList found;
    for (auto it = opening.globalMatch(ASource); it.hasNext();) {
        const auto open = it.next();
        qsizetype at = open.capturedEnd() - 1;
        QString text;
        for (;;) {
            const auto piece = literal.match(ASource, at, QRegularExpression::NormalMatch,
                                             QRegularExpression::AnchorAtOffsetMatchOption);
            if (!piece.hasMatch())
                break;
            text += Unescape(piece.captured(1));
            at = piece.capturedEnd();
            while (at < ASource.size() && IsSpace(ASource[at]))
                ++at;
            if (at >= ASource.size() || ASource[at] != QLatin1Char('"'))
                break;
        }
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
        const bool extended =
            extendable.match(ASource.mid(lineStart, open.capturedStart() - lineStart)).hasMatch();
        const bool joined = extended || (before >= 0 && ASource[before] == QLatin1Char('+'))
                            || (after < ASource.size()
                                && (ASource[after] == QLatin1Char('+') || ASource[after] == QLatin1Char('.')));
        if (joined || !origin.match(text).hasMatch() || placeholder.match(text).hasMatch()
            || engineOwn.match(text).hasMatch())
            continue;
        found << text;
    }
    return found;
}

QList<TFixedText> AllFixedStatements()
{
    QList<TFixedText> all;
    const QString root = QStringLiteral(VENDRIX_SOURCE_DIR);
    QDirIterator it(root, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        for (const QString& text : FindFixedStatements(QString::fromUtf8(file.readAll())))
            all << TFixedText{QDir(root).relativeFilePath(path), text};
    }
    return all;
}

TEST(FixedStatementScan, FindsWholeTextsOfQueryClassesOnly)
{
    const QString source = QStringLiteral(
        "q.SetCommand(QStringLiteral(\"/*TWareFX.Select*/SELECT A\"\n"
        "                            \" FROM \\\"Ware\\\"\"));\n"
        "q.SetCommand(QStringLiteral(\"/*TWareFX.ByColumn*/SELECT %1 FROM Ware\").arg(column));\n"
        "q.SetCommand(QStringLiteral(\"/*TWareFX.Part*/SELECT A FROM Ware\") + where);\n"
        "q.SetCommand(head + QStringLiteral(\"/*TWareFX.Tail*/SELECT A FROM Ware\"));\n"
        "q.SetCommand(QStringLiteral(\"/*TSQLCL.Version*/SELECT 1\"));\n"
        "    QString sql = QStringLiteral(\"/*TWareFX.Insert*/INSERT INTO Ware VALUES \");\n"
        "q.SetCommand(QStringLiteral(\"/*TSystemFX.Id*/SELECT oid FROM pg_database\"));\n");
    EXPECT_EQ(FindFixedStatements(source), QStringList{QStringLiteral("/*TWareFX.Select*/SELECT A FROM \"Ware\"")});
}

class FixedStatements : public TPoolTest {
protected:
    void SetUp() override
    {
        TPoolTest::SetUp();
        TDatabaseSchema::Update();
    }
};

TEST_F(FixedStatements, EveryFixedStatementPreparesOnTheEngine)
{
    const QList<TFixedText> statements = AllFixedStatements();
    ASSERT_GT(statements.size(), 40) << "the scan of the sources found too few statements";
    // The test's own connection, outside any transaction: on PostgreSQL one
    // refused statement would otherwise abort the rest.
    QSqlDatabase& connection = db.Db();
    if (!TTestDatabase::UsePostgres())
        TSqlFunctionRegistry::InstallOnSQLite(connection);
    QStringList refused;
    for (const TFixedText& s : statements) {
        QSqlQuery q(connection);
        if (!q.prepare(s.Text))
            refused << QStringLiteral("src/%1: %2\n    %3").arg(s.File, q.lastError().text(), s.Text);
    }
    EXPECT_TRUE(refused.isEmpty()) << refused.join(QLatin1Char('\n')).toStdString();
}

} // namespace
