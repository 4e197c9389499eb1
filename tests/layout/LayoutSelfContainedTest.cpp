// A clone of the repository builds and passes its tests with nothing beside it: no
// source, test, script or CMake file names a path that climbs out of the checkout
// or an absolute folder of somebody's machine.
//
// A path with ".." segments is followed from the folder it starts at:
// - in CMake files, from the listing's own folder (a bare relative path, or one after
//   CMAKE_CURRENT_SOURCE_DIR or CMAKE_CURRENT_LIST_DIR) or from the root (after
//   PROJECT_SOURCE_DIR or CMAKE_SOURCE_DIR);
// - in shell scripts, from the script's folder after $(dirname "$0"), otherwise from
//   the root, where the scripts change to first;
// - in C++ files, from the folder a path macro of the build names (the project's
//   root, the golden files, the schema files) when the line starts there; in a file
//   that names such a macro, a literal made of ".." segments alone is taken to be
//   joined to it.
// A path that steps above the root on the way is a finding. The program's own
// look-ups beside its installed folder (the application folder and its parents)
// start from no folder of the checkout and are not judged.

#include "LayoutScan.h"

#include <QDir>
#include <QDirIterator>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace vendrix {

namespace {

// Where a path written in a file starts: a folder of the repository given by its
// depth below the root, or no folder of the checkout at all.
struct TAnchor {
    bool InCheckout = false;
    int Depth = 0;
};

int DepthOf(const QString& AFolder)
{
    return AFolder.isEmpty() ? 0 : int(AFolder.count(QLatin1Char('/'))) + 1;
}

QString FolderOf(const QString& ARelativePath)
{
    const qsizetype slash = ARelativePath.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : ARelativePath.left(slash);
}

// Whether the path's segments, taken from the anchor, step above the root.
bool ClimbsAboveTheRoot(const TAnchor& AAnchor, const QString& APath)
{
    if (!AAnchor.InCheckout)
        return false;
    int depth = AAnchor.Depth;
    for (const QString& segment : APath.split(QRegularExpression(QStringLiteral("[/\\\\]")), Qt::SkipEmptyParts)) {
        if (segment == QLatin1String(".."))
            --depth;
        else if (segment != QLatin1String("."))
            ++depth;
        if (depth < 0)
            return true;
    }
    return false;
}

// The build's path macros that C++ sources join paths to, with the folder each
// names.
const QList<QPair<QString, QString>>& PathMacros()
{
    static const QList<QPair<QString, QString>> macros{
        {QStringLiteral("VENDRIX_PROJECT_DIR"), QString()},
        {QStringLiteral("VENDRIX_SOURCE_DIR"), QString()},
        {QStringLiteral("VENDRIX_GOLDEN_DIR"), QStringLiteral("tests/golden")},
        {QStringLiteral("VENDRIX_SCHEMA_DIR"), QStringLiteral("tests/data/schemas")},
    };
    return macros;
}

enum class TKind { Cpp, CMake, Shell, Other };

TKind KindOf(const QString& ARelativePath)
{
    if (ARelativePath.endsWith(QLatin1String(".cpp")) || ARelativePath.endsWith(QLatin1String(".h")))
        return TKind::Cpp;
    if (ARelativePath.endsWith(QLatin1String("CMakeLists.txt")) || ARelativePath.endsWith(QLatin1String(".cmake")))
        return TKind::CMake;
    if (ARelativePath.endsWith(QLatin1String(".sh")) || ARelativePath.endsWith(QLatin1String(".py"))
        || ARelativePath == QLatin1String(".ci/run"))
        return TKind::Shell;
    return TKind::Other;
}

// Folders of a machine that a checkout's code never reads: the folder that holds
// this checkout, and the home folders of the administrator and of a Mac. (Paths
// such as "/srv/saft" that tests give the program as setting values are data of
// the test, not files it reads.)
QStringList MachineFolders(const QString& ALine)
{
    static const QString beside = QDir::cleanPath(QStringLiteral(VENDRIX_SOURCE_DIR "/..")) + QLatin1Char('/');
    static const QRegularExpression folder(QStringLiteral(R"((?:^|[\s"'=(:])(/(?:work|root|Users)/[\w.\-]+))"));
    QStringList found;
    auto matches = folder.globalMatch(ALine);
    while (matches.hasNext())
        found << matches.next().captured(1);
    if (beside != QLatin1String("/") && ALine.contains(beside) && found.isEmpty())
        found << beside;
    return found;
}

// The findings of one line of a file: the paths it names that leave the checkout.
QStringList LineFindings(const QString& ARelativePath, const QString& ALine, bool AFileNamesAPathMacro)
{
    QStringList findings;
    findings << MachineFolders(ALine);

    const TKind kind = KindOf(ARelativePath);
    const QString folder = FolderOf(ARelativePath);
    // A path token with a ".." segment; what stands before it says where it starts.
    static const QRegularExpression token(QStringLiteral(R"([\w.\-/]*(?<![\w.])\.\.(?![\w.])[\w.\-/]*)"));
    static const QRegularExpression cmakeVariable(QStringLiteral(R"(\$\{(\w+)\}$)"));
    static const QRegularExpression onlyDots(QStringLiteral(R"(^/?\.\.(/\.\.)*/?$)"));
    auto matches = token.globalMatch(ALine);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        const QString path = match.captured(0);
        const QString before = ALine.left(match.capturedStart(0));
        const bool relative = !path.startsWith(QLatin1Char('/'));
        TAnchor anchor;
        switch (kind) {
        case TKind::CMake: {
            const QRegularExpressionMatch variable = cmakeVariable.match(before);
            if (relative)
                anchor = {true, DepthOf(folder)};
            else if (variable.hasMatch()) {
                const QString name = variable.captured(1);
                if (name == QLatin1String("PROJECT_SOURCE_DIR") || name == QLatin1String("CMAKE_SOURCE_DIR"))
                    anchor = {true, 0};
                else if (name == QLatin1String("CMAKE_CURRENT_SOURCE_DIR")
                         || name == QLatin1String("CMAKE_CURRENT_LIST_DIR"))
                    anchor = {true, DepthOf(folder)};
            }
            break;
        }
        case TKind::Shell:
            if (relative)
                anchor = {true, 0};
            else if (before.endsWith(QLatin1String(")")) && before.contains(QLatin1String("dirname")))
                anchor = {true, DepthOf(folder)};
            break;
        case TKind::Cpp:
            for (const auto& [macro, macroFolder] : PathMacros())
                if (before.contains(macro))
                    anchor = {true, DepthOf(macroFolder)};
            // A literal of ".." segments alone, in a file that joins paths to the
            // project's folders, is taken to climb from the root.
            if (!anchor.InCheckout && AFileNamesAPathMacro && onlyDots.match(path).hasMatch()
                && before.endsWith(QLatin1Char('"')))
                anchor = {true, 0};
            break;
        case TKind::Other:
            break;
        }
        if (ClimbsAboveTheRoot(anchor, path))
            findings << path;
    }
    return findings;
}

QStringList FileFindings(const QString& ARelativePath, const QString& AText)
{
    bool namesMacro = false;
    for (const auto& macro : PathMacros())
        namesMacro = namesMacro || AText.contains(macro.first);
    QStringList findings;
    const QStringList lines = AText.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i)
        for (const QString& finding : LineFindings(ARelativePath, lines[i], namesMacro))
            findings << QStringLiteral("%1:%2: %3").arg(ARelativePath).arg(i + 1).arg(finding);
    return findings;
}

struct TPathCase {
    const char* File;
    const char* Text;
    bool LeavesTheCheckout;
};

} // namespace

TEST(LayoutSelfContained, APathIsJudgedFromTheFolderItStartsAt)
{
    const TPathCase cases[] = {
        // A published schema read from a folder beside the checkout.
        {"tests/cashbox/SafTFileFixture.h",
         R"(QStringLiteral(VENDRIX_PROJECT_DIR) + QStringLiteral("/../beside/schemas/a.xsd"))", true},
        {"tests/cashbox/SafTFileFixture.h", R"(for (const char* up : {"/..", "/../.."}) { // VENDRIX_PROJECT_DIR)",
         true},
        {"tests/cashbox/SafTFileFixture.h", R"(QStringLiteral(VENDRIX_SCHEMA_DIR "/../../../../beside/a.xsd"))", true},
        {"tests/cashbox/SafTFileFixture.h", R"(QStringLiteral(VENDRIX_SCHEMA_DIR "/../golden/a.txt"))", false},
        {"tests/CMakeLists.txt", R"(set(schemas "${PROJECT_SOURCE_DIR}/../beside/schemas"))", true},
        {"tests/cashbox/CMakeLists.txt", R"(add_executable(x ${CMAKE_CURRENT_SOURCE_DIR}/../support/a.cpp))", false},
        {"tests/cashbox/CMakeLists.txt", R"(include(${CMAKE_CURRENT_LIST_DIR}/../../../beside/x.cmake))", true},
        {"tests/cashbox/CMakeLists.txt", R"(set(out "${CMAKE_BINARY_DIR}/../x"))", false},
        {"scripts/test.sh", R"(cd "$(dirname "$0")/..")", false},
        {"scripts/test.sh", R"(cd "$(dirname "$0")/../..")", true},
        {"scripts/test.sh", R"(xmllint --schema ../beside/schemas/a.xsd out.xml)", true},
        {"scripts/test.sh", R"(ls build/../tests)", false},
        // The program's look-up beside its installed folder starts at no folder of
        // the checkout.
        {"src/data/DbUser.cpp", R"(QStringList folders{appDir, appDir + QStringLiteral("/..")};)", false},
        // Absolute folders of a machine.
        {"tests/cashbox/SafTFileFixture.h", R"(QFile file("/work/beside/schemas/a.xsd");)", true},
        {"scripts/setup.sh", R"(cp /root/vendrix/keys.ini .)", true},
        {"tests/settings/HotelSetupMiscDbTest.cpp", R"(StoreGlobal(hsFileBackUpPath, "/srv/backup");)", false},
        {"scripts/pg-clusters.sh", R"(pgbin=/usr/lib/postgresql/15/bin)", false},
        {"scripts/pg-clusters.sh", R"(pgdir=$(mktemp -d /tmp/vendrix-pg.XXXXXX))", false},
    };
    for (const TPathCase& c : cases) {
        const QString file = QString::fromUtf8(c.File);
        const QString text = QString::fromUtf8(c.Text);
        EXPECT_EQ(!FileFindings(file, text).isEmpty(), c.LeavesTheCheckout)
            << c.File << ": " << c.Text << " -> " << FileFindings(file, text).join(u' ').toStdString();
    }
}

TEST(LayoutSelfContained, NoFileOfTheCheckoutNamesAPathOutsideIt)
{
    QStringList findings;
    int files = 0;
    for (const QString& top : {QStringLiteral("src"), QStringLiteral("tests"), QStringLiteral("scripts"),
                               QStringLiteral("cmake"), QStringLiteral("bench"), QStringLiteral("tools")}) {
        QDirIterator it(layout::RepositoryFile(top), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString relative = path.mid(QStringLiteral(VENDRIX_SOURCE_DIR "/").size());
            // The published files kept for the tests are data, not code; this file's
            // table plants the paths it must find.
            if (relative.startsWith(QLatin1String("tests/data/schemas/")) || KindOf(relative) == TKind::Other
                || relative == QLatin1String("tests/layout/LayoutSelfContainedTest.cpp"))
                continue;
            ++files;
            findings << FileFindings(relative, layout::ReadRepositoryFile(relative));
        }
    }
    for (const QString& top : {QStringLiteral("CMakeLists.txt"), QStringLiteral(".ci/run")}) {
        ++files;
        findings << FileFindings(top, layout::ReadRepositoryFile(top));
    }
    EXPECT_GT(files, 1000) << "the tree was not read";
    EXPECT_TRUE(findings.isEmpty()) << findings.join(u'\n').toStdString();
}

} // namespace vendrix
