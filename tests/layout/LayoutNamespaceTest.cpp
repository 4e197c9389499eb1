// All of the program's code is in the namespace vendrix: every header and source
// of src/ and every file the generators write into the build folder. Outside it
// stay only what must: main(), extern "C" entry points, forward declarations of
// Qt and SQLite types (inside, `class QWidget;` would declare a new
// vendrix::QWidget), and macros that have to be expanded at global scope.

#include "LayoutScan.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace vendrix {

namespace {

// "file:line: what" for each piece of code found outside the namespace, and for
// each forward declaration of an outside type made inside it.
QStringList Violations(const QString& AName, const QString& AText)
{
    static const QRegularExpression outsideType(QStringLiteral(R"(^(Q[A-Z]\w*|sqlite3\w*)$)"));
    static const QRegularExpression forward(QStringLiteral(R"(^(class|struct|union)\s+(\w+)\s*;$)"));
    static const QRegularExpression globalMacro(
        QStringLiteral(R"(^(Q_DECLARE_METATYPE\(\s*vendrix::[^)]*\)|SQLITE_EXTENSION_INIT1)$)"));
    static const QRegularExpression outsideItem(QStringLiteral(R"(^(int\s+main\s*\(|extern\s+" "))"));
    QStringList found;
    const QStringList lines = layout::CodeOnly(AText).split(u'\n');
    // What each open brace opened: true for namespace vendrix.
    QList<bool> blocks;
    QString statement;
    int statementLine = 0;
    bool continued = false;
    auto finish = [&](bool ABlockOpened) {
        const QString s = statement.simplified();
        const bool inside = !blocks.isEmpty() && blocks.last();
        const bool top = blocks.isEmpty();
        const auto m = forward.match(s);
        if (s.isEmpty() || s == QLatin1String(";")) {
            // the semicolon after a closing brace
        } else if (top && !ABlockOpened) {
            if (!(m.hasMatch() && outsideType.match(m.captured(2)).hasMatch()) && !globalMacro.match(s).hasMatch()
                && !outsideItem.match(s).hasMatch())
                found
                    << QStringLiteral("%1:%2: code outside namespace vendrix: %3").arg(AName).arg(statementLine).arg(s);
        } else if (inside && !ABlockOpened && m.hasMatch() && outsideType.match(m.captured(2)).hasMatch()) {
            found << QStringLiteral("%1:%2: %3 inside namespace vendrix declares vendrix::%4; it belongs before the "
                                    "namespace")
                         .arg(AName)
                         .arg(statementLine)
                         .arg(s, m.captured(2));
        }
        statement.clear();
    };
    for (int no = 0; no < lines.size(); ++no) {
        const QString& line = lines[no];
        const QString trimmed = line.trimmed();
        if (continued || trimmed.startsWith(u'#')) {
            continued = line.endsWith(u'\\');
            continue;
        }
        for (const QChar c : line) {
            if (statement.trimmed().isEmpty() && !c.isSpace())
                statementLine = no + 1;
            if (c == u'{') {
                const QString s = statement.simplified();
                const bool top = blocks.isEmpty();
                if (top && s == QLatin1String("namespace vendrix")) {
                    blocks << true;
                } else {
                    if (top && !outsideItem.match(s).hasMatch())
                        found << QStringLiteral("%1:%2: code outside namespace vendrix: %3 {")
                                     .arg(AName)
                                     .arg(statementLine)
                                     .arg(s);
                    blocks << false;
                }
                statement.clear();
            } else if (c == u'}') {
                if (!blocks.isEmpty())
                    blocks.removeLast();
                statement.clear();
            } else if (c == u';') {
                statement += c;
                finish(false);
            } else {
                statement += c;
            }
        }
        statement += u' ';
        // A macro invocation alone on its line ends without a semicolon.
        const QString s = statement.simplified();
        if (blocks.isEmpty() && globalMacro.match(s).hasMatch())
            finish(false);
    }
    if (!statement.simplified().isEmpty())
        finish(false);
    return found;
}

QStringList ViolationsUnder(const QString& AFolder, int& AFiles)
{
    QStringList found;
    QDirIterator it(AFolder, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (!file.open(QIODevice::ReadOnly)) {
            found << file.fileName() + QStringLiteral(": cannot be read");
            continue;
        }
        ++AFiles;
        found << Violations(QDir(AFolder).relativeFilePath(file.fileName()), QString::fromUtf8(file.readAll()));
    }
    return found;
}

} // namespace

TEST(LayoutNamespace, EverySourceKeepsItsCodeInTheProjectNamespace)
{
    int files = 0;
    const QStringList found = ViolationsUnder(QStringLiteral(VENDRIX_SOURCE_DIR "/src"), files);
    EXPECT_GT(files, 500) << "the sources were read";
    EXPECT_TRUE(found.isEmpty()) << found.size() << " places:\n" << found.join(u'\n').toStdString();
}

TEST(LayoutNamespace, TheGeneratedCodeIsInTheProjectNamespaceToo)
{
    int files = 0;
    QStringList found;
    for (const char* folder : {"/src/schema/generated", "/src/settings/generated"})
        found << ViolationsUnder(QStringLiteral(VENDRIX_BINARY_DIR) + QLatin1String(folder), files);
    EXPECT_GT(files, 10) << "the generated files were read";
    EXPECT_TRUE(found.isEmpty()) << found.size() << " places:\n" << found.join(u'\n').toStdString();
}

// The check itself, on small files: what it must accept and what it must report.
TEST(LayoutNamespace, TheCheckTellsCodeOutsideFromTheAllowedExceptions)
{
    struct Case {
        const char* Text;
        int Found;
    };
    const Case cases[] = {
        {"#include <QString>\nclass QWidget;\nnamespace vendrix {\nclass TFoo {};\n} // namespace vendrix\n", 0},
        {"#include <QMetaType>\nnamespace vendrix {\nstruct TFoo { int a; };\n}\nQ_DECLARE_METATYPE(vendrix::TFoo)\n",
         0},
        {"namespace vendrix {\nnamespace {\nint f() { return 1; }\n}\n}\nint main(int, char**)\n{\n    return 0;\n}\n",
         0},
        {"#include <sqlite3ext.h>\nSQLITE_EXTENSION_INIT1\nextern \"C\" int init(sqlite3*) { return 0; }\n", 0},
        {"namespace vendrix {\nconst char* s = \"} {\"; // }\n/* { */ int x;\n}\n", 0},
        {"class TFoo {};\n", 1},
        {"namespace {\nint f() { return 1; }\n}\nnamespace vendrix {\n}\n", 1},
        {"namespace vendrix {\nclass QWidget;\n}\n", 1},
        {"namespace vendrix {\n}\nint after = 1;\n", 1},
        {"#include <QMetaType>\nQ_DECLARE_METATYPE(TFoo)\n", 1},
        {"class TDbState;\n#include <memory>\nnamespace vendrix {\n}\n", 1},
    };
    for (const Case& c : cases) {
        const QStringList found = Violations(QStringLiteral("case.h"), QString::fromUtf8(c.Text));
        EXPECT_EQ(found.size(), c.Found) << c.Text << "\n" << found.join(u'\n').toStdString();
    }
}

} // namespace vendrix
