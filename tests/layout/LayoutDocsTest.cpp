// The documents a newcomer reads stay short and true: docs/architecture.md is a map
// of two pages, every library folder has a README whose lower part (the tables the
// area owns, the hooks it declares and fills, the reads and calls it declares) is
// made from the catalogue, the sources and the area's CMakeLists.txt, and the
// decisions are numbered files that a document links. A stale README fails with a
// diff; VENDRIX_GOLDEN_UPDATE=1 rewrites the generated part in place.
//
// The hook scan reads the sources as text, with comments and literals blanked: a
// point is declared by "TServicePoint<…> name(\"<area>: <what>\")" or by the
// "kServiceName" of a TServiceInterface's stand-in; it is installed through the
// functions around its Install() calls (and the functions of the same file that
// forward to those), and an area fills it where its sources call one of them, or
// the interface's Install() or TServiceInstall.

#include "LayoutScan.h"
#include "schema/OrvantaDef.h"
#include "core/ServicePoint.h"
#include "support/GoldenFile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <gtest/gtest.h>
#include <algorithm>
#include <utility>
#include <vector>

namespace vendrix {

namespace {

constexpr int kArchitectureWordLimit = 1200;
const QString kGeneratedMark = QStringLiteral(
    "<!-- Generated below from the table catalogue, the sources and CMakeLists.txt "
    "(tests/layout/LayoutDocsTest.cpp); VENDRIX_GOLDEN_UPDATE=1 rewrites it. Edit above this line. -->");

QString Root()
{
    return QStringLiteral(VENDRIX_SOURCE_DIR "/");
}

// Words as wc -w counts them: runs of anything but white space.
int WordCount(const QString& AText)
{
    return int(AText.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts).size());
}

struct TSourceFile {
    QString Path; // relative to the repository
    QString Text; // as written
    QString Code; // CodeOnly(Text)
};

// A brace block of a file: where it opens and closes, the name of the namespace,
// class or struct it is ("" for any other block), and the text before it back to the
// previous statement or block (a function's head).
struct TBlock {
    qsizetype Open = 0;
    qsizetype Close = 0;
    QString Name;
    QString Head;
};

std::vector<TBlock> Blocks(const QString& ACode)
{
    static const QRegularExpression scope(QStringLiteral(R"(\b(?:namespace|struct|class)\s+(\w+)[^(){};=]*$)"));
    std::vector<TBlock> blocks;
    std::vector<TBlock> open;
    qsizetype statementStart = 0;
    for (qsizetype i = 0; i < ACode.size(); ++i) {
        const QChar c = ACode[i];
        if (c == QLatin1Char('{')) {
            TBlock block;
            block.Open = i;
            block.Head = ACode.mid(statementStart, i - statementStart).simplified();
            const auto m = scope.match(block.Head);
            if (m.hasMatch())
                block.Name = m.captured(1);
            else if (block.Head.endsWith(QStringLiteral("namespace")))
                block.Name = QStringLiteral("(anonymous)");
            open.push_back(block);
            statementStart = i + 1;
        } else if (c == QLatin1Char('}')) {
            if (!open.empty()) {
                open.back().Close = i;
                blocks.push_back(open.back());
                open.pop_back();
            }
            statementStart = i + 1;
        } else if (c == QLatin1Char(';')) {
            statementStart = i + 1;
        }
    }
    std::sort(blocks.begin(), blocks.end(), [](const TBlock& A, const TBlock& B) { return A.Open < B.Open; });
    return blocks;
}

// The named scopes around AOffset, outermost first, up to the first function body;
// and that function's name as its head writes it ("" outside any function).
struct TPlace {
    QStringList Scopes;
    QString Function;
};

TPlace PlaceOf(const std::vector<TBlock>& ABlocks, qsizetype AOffset)
{
    static const QRegularExpression name(QStringLiteral(R"(([A-Za-z_~][\w:~]*)\s*\()"));
    static const QStringList notFunctions{QStringLiteral("if"),     QStringLiteral("for"),    QStringLiteral("while"),
                                          QStringLiteral("switch"), QStringLiteral("return"), QStringLiteral("catch")};
    TPlace place;
    for (const TBlock& block : ABlocks) {
        if (block.Open > AOffset || block.Close < AOffset)
            continue;
        if (!block.Name.isEmpty()) {
            // The project namespace holds everything, so a caller never names it.
            if (block.Name != QStringLiteral("(anonymous)") && block.Name != QStringLiteral("vendrix"))
                place.Scopes << block.Name;
            continue;
        }
        for (auto it = name.globalMatch(block.Head); it.hasNext();) {
            const QString candidate = it.next().captured(1);
            if (!notFunctions.contains(candidate)) {
                place.Function = candidate;
                break;
            }
        }
        break;
    }
    return place;
}

// A function's name as a caller outside its scope writes it.
QString Qualified(const TPlace& APlace)
{
    if (APlace.Function.isEmpty() || APlace.Function.contains(QStringLiteral("::")) || APlace.Scopes.isEmpty())
        return APlace.Function;
    return APlace.Scopes.last() + QStringLiteral("::") + APlace.Function;
}

QString LastName(const QString& AQualified)
{
    return AQualified.section(QStringLiteral("::"), -1);
}

struct TLibrary {
    QString Folder;
    std::vector<TSourceFile> Files;
};

// Every library with its sources: a file belongs to the library whose folder is the
// longest that holds it (an area's ui/ is the area's).
std::vector<TLibrary> LibrarySources()
{
    std::vector<TLibrary> libraries;
    for (const QString& folder : layout::BuildOrder())
        libraries.push_back({folder, {}});
    const QString src = Root() + QStringLiteral("src/");
    QDirIterator it(src, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
    QStringList paths;
    while (it.hasNext())
        paths << it.next();
    paths.sort();
    for (const QString& path : paths) {
        const QString relative = path.mid(src.size());
        TLibrary* owner = nullptr;
        for (TLibrary& library : libraries)
            if (relative.startsWith(library.Folder + QLatin1Char('/'))
                && (!owner || library.Folder.size() > owner->Folder.size()))
                owner = &library;
        if (!owner)
            continue;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(file.readAll());
        owner->Files.push_back({QStringLiteral("src/") + relative, text, layout::CodeOnly(text)});
    }
    return libraries;
}

struct THook {
    QString Name; // "<area>: <what>"
    QString Area; // the library that declares it
    QString File;
    QStringList Calls; // what a caller writes to install it: "TX::SetY(", "TAlias::Install("
    QStringList FilledBy;
};

// The text before AOffset on its line declares the name there rather than calls it
// ("static void SetX(", "std::shared_ptr<X> SetX(").
bool IsDeclaration(const QString& ACode, qsizetype AOffset)
{
    static const QRegularExpression type(QStringLiteral(R"(^\s*(?:[\w:<>,*&]+\s+|[\w:<>,]+[*&]\s*)+$)"));
    const qsizetype lineStart = ACode.lastIndexOf(QLatin1Char('\n'), AOffset - 1) + 1;
    const QString before = ACode.mid(lineStart, AOffset - lineStart);
    const QString first = before.trimmed().section(QLatin1Char(' '), 0, 0);
    return type.match(before).hasMatch() && first != QStringLiteral("return") && first != QStringLiteral("else");
}

std::vector<THook> ScanHooks(const std::vector<TLibrary>& ALibraries)
{
    static const QRegularExpression point(QStringLiteral(
        R"re(TServicePoint<[^;{}()]*(?:\([^;{}]*\)[^;{}()]*)*>\s*((?:\w+::)*\w+)\s*[({]\s*"([^"]+)")re"));
    static const QRegularExpression noneName(
        QStringLiteral(R"re(\b(?:struct|class)\s+(\w+)[^;{]*\{[^}]*kServiceName\s*=\s*"([^"]+)")re"));
    static const QRegularExpression alias(
        QStringLiteral(R"(\busing\s+(\w+)\s*=\s*TServiceInterface<\s*\w+\s*,\s*(\w+)\s*>)"));
    std::vector<THook> hooks;
    QMap<QString, QString> aliasOfNone;
    for (const TLibrary& library : ALibraries)
        for (const TSourceFile& file : library.Files)
            for (auto it = alias.globalMatch(file.Code); it.hasNext();) {
                const auto m = it.next();
                aliasOfNone[m.captured(2)] = m.captured(1);
            }
    for (const TLibrary& library : ALibraries) {
        for (const TSourceFile& file : library.Files) {
            if (!file.Code.contains(QStringLiteral("TServicePoint<"))
                && !file.Text.contains(QStringLiteral("kServiceName")))
                continue;
            const std::vector<TBlock> blocks = Blocks(file.Code);
            for (auto it = point.globalMatch(file.Text); it.hasNext();) {
                const auto m = it.next();
                if (file.Code.mid(m.capturedStart(), 13) != QStringLiteral("TServicePoint"))
                    continue; // inside a comment or a literal
                THook hook{m.captured(2), library.Folder, file.Path, {}, {}};
                QString variable = m.captured(1);
                // A class's point defined outside the class: installed by its qualified name.
                if (variable.contains(QStringLiteral("::"))) {
                    hook.Calls << variable + QStringLiteral(".Install(");
                    variable = variable.section(QStringLiteral("::"), -1);
                }
                const TPlace declared = PlaceOf(blocks, m.capturedStart());
                if (declared.Function.isEmpty() && !declared.Scopes.isEmpty())
                    hook.Calls << declared.Scopes.last() + QStringLiteral("::") + variable
                                      + QStringLiteral(".Install(");
                // The functions that install it: around its Install() calls or returning it.
                QStringList functions;
                const QRegularExpression use(
                    QStringLiteral(R"(\b%1\s*\.\s*Install\s*\(|\breturn\s+%1\s*;)").arg(variable));
                for (auto u = use.globalMatch(file.Code); u.hasNext();) {
                    const auto found = u.next();
                    const QString function = Qualified(PlaceOf(blocks, found.capturedStart()));
                    if (function.isEmpty())
                        continue;
                    if (found.captured().startsWith(QStringLiteral("return")))
                        hook.Calls << function + QStringLiteral("().Install(");
                    else
                        functions << function;
                }
                // And the functions of the same file that forward to those.
                for (qsizetype known = -1; known != functions.size();) {
                    known = functions.size();
                    for (const QString& function : QStringList(functions)) {
                        const QRegularExpression forward(QStringLiteral(R"((?:\.|->|::)\s*%1\s*\()")
                                                             .arg(QRegularExpression::escape(LastName(function))));
                        for (auto f = forward.globalMatch(file.Code); f.hasNext();) {
                            const QString outer = Qualified(PlaceOf(blocks, f.next().capturedStart()));
                            if (!outer.isEmpty() && !functions.contains(outer))
                                functions << outer;
                        }
                    }
                }
                for (const QString& function : functions)
                    hook.Calls << function + QLatin1Char('(');
                hooks.push_back(hook);
            }
            for (auto it = noneName.globalMatch(file.Text); it.hasNext();) {
                const auto m = it.next();
                THook hook{m.captured(2), library.Folder, file.Path, {}, {}};
                const QString name = aliasOfNone.value(m.captured(1));
                if (!name.isEmpty())
                    hook.Calls << name + QStringLiteral("::Install(")
                               << QStringLiteral("TServiceInstall<") + name + QLatin1Char(',');
                hooks.push_back(hook);
            }
        }
    }
    // Who fills what: a call written as a caller outside the declaring file writes it.
    for (THook& hook : hooks) {
        QStringList patterns;
        for (const QString& call : std::as_const(hook.Calls)) {
            QString pattern = QRegularExpression::escape(call);
            pattern.replace(QStringLiteral("\\("), QStringLiteral("\\s*\\("));
            pattern.replace(QStringLiteral("\\,"), QStringLiteral("\\s*,"));
            patterns << pattern;
        }
        if (patterns.isEmpty())
            continue;
        const QRegularExpression written(QStringLiteral(R"((?<![\w:.>])(?:)") + patterns.join(QLatin1Char('|'))
                                         + QLatin1Char(')'));
        for (const TLibrary& library : ALibraries) {
            bool fills = false;
            for (const TSourceFile& file : library.Files) {
                if (file.Path == hook.File)
                    continue;
                for (auto it = written.globalMatch(file.Code); it.hasNext() && !fills;)
                    fills = !IsDeclaration(file.Code, it.next().capturedStart());
                if (fills)
                    break;
            }
            if (fills)
                hook.FilledBy << library.Folder;
        }
    }
    std::sort(hooks.begin(), hooks.end(), [](const THook& A, const THook& B) { return A.Name < B.Name; });
    return hooks;
}

// The sources and their hooks, read once for the test program.
const std::vector<TLibrary>& Sources()
{
    static const std::vector<TLibrary> libraries = LibrarySources();
    return libraries;
}

const std::vector<THook>& Hooks()
{
    static const std::vector<THook> hooks = ScanHooks(Sources());
    return hooks;
}

QString Quoted(const QString& AText)
{
    return QLatin1Char('`') + AText + QLatin1Char('`');
}

QString Bullets(const QStringList& ALines, const QString& AEmpty)
{
    if (ALines.isEmpty())
        return AEmpty + QLatin1Char('\n');
    return QStringLiteral("- ") + ALines.join(QStringLiteral("\n- ")) + QLatin1Char('\n');
}

// The names an area's build file declares after AKeyword ("READS", "CALLS"), per
// owning area, read by the one parser the reads and calls checks use.
QMap<QString, QStringList> DeclaredDependencies(const QString& ACMakeText, const QString& AKeyword,
                                                const QStringList& AKnownAreas)
{
    QMap<QString, QStringList> declared;
    for (const layout::TDeclared& d : layout::DeclaredUses(ACMakeText, AKeyword, AKnownAreas).Items)
        declared[d.Owner] << d.Name;
    return declared;
}

QStringList DeclaredLines(const QMap<QString, QStringList>& ADeclared)
{
    QStringList lines;
    for (auto it = ADeclared.cbegin(); it != ADeclared.cend(); ++it) {
        QStringList names;
        for (const QString& name : it.value())
            names << Quoted(name);
        lines << (it.key().isEmpty() ? QStringLiteral("(no area)") : Quoted(it.key())) + QStringLiteral(": ")
                     + names.join(QStringLiteral(", "));
    }
    return lines;
}

// The generated part of a library's README.
QString Generated(const QString& AFolder, const std::vector<THook>& AHooks)
{
    const TOrvantaDef& catalogue = OrvantaDef();
    QStringList tables;
    for (int i = 0; i < catalogue.Count(); ++i)
        if (catalogue.Items(i).Owner() == AFolder)
            tables << Quoted(catalogue.Items(i).TableName);
    std::sort(tables.begin(), tables.end(),
              [](const QString& A, const QString& B) { return A.compare(B, Qt::CaseInsensitive) < 0; });
    QStringList declared, filled;
    for (const THook& hook : AHooks) {
        if (hook.Area == AFolder) {
            QStringList by;
            for (const QString& area : hook.FilledBy)
                by << Quoted(area);
            declared << QStringLiteral("\"%1\" (`%2`): %3")
                            .arg(hook.Name, hook.File.mid(4),
                                 by.isEmpty() ? QStringLiteral("not filled, its stand-in answers")
                                              : QStringLiteral("filled by ") + by.join(QStringLiteral(", ")));
        }
        if (hook.FilledBy.contains(AFolder))
            filled << QStringLiteral("\"%1\", declared by `%2`").arg(hook.Name, hook.Area);
    }
    const QString cmake = layout::ReadRepositoryFile(QStringLiteral("src/") + AFolder
                                                     + QStringLiteral("/CMakeLists.txt"));
    const QStringList& areas = TOrvantaDef::Areas();
    QString text = kGeneratedMark + QStringLiteral("\n\n");
    text += QStringLiteral("## Tables it owns\n\n") + Bullets(tables, QStringLiteral("None.")) + QLatin1Char('\n');
    text += QStringLiteral("## Hooks it declares\n\n") + Bullets(declared, QStringLiteral("None.")) + QLatin1Char('\n');
    text += QStringLiteral("## Hooks it fills\n\n") + Bullets(filled, QStringLiteral("None.")) + QLatin1Char('\n');
    text += QStringLiteral("## Reads it declares\n\n")
            + Bullets(DeclaredLines(DeclaredDependencies(cmake, QStringLiteral("READS"), areas)),
                      QStringLiteral("None."))
            + QLatin1Char('\n');
    text += QStringLiteral("## Calls it declares\n\n")
            + Bullets(DeclaredLines(DeclaredDependencies(cmake, QStringLiteral("CALLS"), areas)),
                      QStringLiteral("None."));
    return text;
}

// A line diff of two texts, "-" for a line only in AWritten, "+" only in AWanted,
// with two lines of context around each change.
QString LineDiff(const QString& AWritten, const QString& AWanted)
{
    const QStringList a = AWritten.split(QLatin1Char('\n'));
    const QStringList b = AWanted.split(QLatin1Char('\n'));
    std::vector<std::vector<int>> common(a.size() + 1, std::vector<int>(b.size() + 1, 0));
    for (qsizetype i = a.size() - 1; i >= 0; --i)
        for (qsizetype j = b.size() - 1; j >= 0; --j)
            common[i][j] = a[i] == b[j] ? common[i + 1][j + 1] + 1 : std::max(common[i + 1][j], common[i][j + 1]);
    QStringList lines;
    std::vector<bool> changed;
    qsizetype i = 0, j = 0;
    while (i < a.size() || j < b.size()) {
        if (i < a.size() && j < b.size() && a[i] == b[j]) {
            lines << QStringLiteral("  ") + a[i++];
            ++j;
            changed.push_back(false);
        } else if (j < b.size() && (i == a.size() || common[i][j + 1] >= common[i + 1][j])) {
            lines << QStringLiteral("+ ") + b[j++];
            changed.push_back(true);
        } else {
            lines << QStringLiteral("- ") + a[i++];
            changed.push_back(true);
        }
    }
    QString diff;
    bool skipped = false;
    for (qsizetype k = 0; k < lines.size(); ++k) {
        bool near = false;
        for (qsizetype d = std::max<qsizetype>(0, k - 2); d <= std::min<qsizetype>(lines.size() - 1, k + 2); ++d)
            near = near || changed[d];
        if (near) {
            diff += lines[k] + QLatin1Char('\n');
            skipped = false;
        } else if (!skipped) {
            diff += QStringLiteral("  …\n");
            skipped = true;
        }
    }
    return diff;
}

struct TDecision {
    QString File;
    int Number = 0;
};

} // namespace

TEST(LayoutDocs, TheArchitectureIsAMapOfTwoPages)
{
    const QString doc = layout::ReadRepositoryFile(QStringLiteral("docs/architecture.md"));
    ASSERT_FALSE(doc.isEmpty()) << "docs/architecture.md is missing";
    const int words = WordCount(doc);
    EXPECT_LE(words, kArchitectureWordLimit)
        << "docs/architecture.md has " << words << " words (wc -w), more than " << kArchitectureWordLimit
        << ": keep it the map, move an area's detail to src/<area>/README.md and a rationale to docs/decisions/";
}

TEST(LayoutDocs, EveryLibraryFolderHasAReadme)
{
    const QStringList libraries = layout::BuildOrder();
    ASSERT_GT(libraries.size(), 10);
    for (const QString& folder : libraries)
        EXPECT_TRUE(QFile::exists(Root() + QStringLiteral("src/") + folder + QStringLiteral("/README.md")))
            << "src/" << folder.toStdString() << "/README.md is missing: say what the library holds, then run "
            << "the layout tests with VENDRIX_GOLDEN_UPDATE=1 to add its generated sections";
}

TEST(LayoutDocs, EachReadmesGeneratedSectionsSayWhatTheCatalogueAndSourcesSay)
{
    const std::vector<TLibrary>& libraries = Sources();
    const std::vector<THook>& hooks = Hooks();
    for (const TLibrary& library : libraries) {
        const QString path = QStringLiteral("src/") + library.Folder + QStringLiteral("/README.md");
        const QString readme = layout::ReadRepositoryFile(path);
        if (readme.isEmpty())
            continue; // the test above names it
        const qsizetype mark = readme.indexOf(kGeneratedMark);
        const QString written = mark < 0 ? QString() : readme.mid(mark);
        const QString wanted = Generated(library.Folder, hooks);
        if (written == wanted)
            continue;
        if (TGoldenCase::Updating()) {
            QFile file(Root() + path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
            QString hand = mark < 0 ? readme : readme.left(mark);
            if (!hand.endsWith(QStringLiteral("\n\n")))
                hand += hand.endsWith(QLatin1Char('\n')) ? QStringLiteral("\n") : QStringLiteral("\n\n");
            file.write((hand + wanted).toUtf8());
            continue;
        }
        ADD_FAILURE() << path.toStdString()
                      << ": the generated sections are stale (VENDRIX_GOLDEN_UPDATE=1 rewrites them); "
                      << (mark < 0 ? "the line that starts them is missing" : "- as written, + as generated:") << "\n"
                      << LineDiff(written, wanted).toStdString();
    }
}

// The scan that the READMEs are made from finds what the code does: each point this
// program registered at start is found where it is declared, and known fillers are
// seen, directly and through a forwarding function.
TEST(LayoutDocs, TheHookScanFindsDeclarationsAndFillers)
{
    const std::vector<THook>& hooks = Hooks();
    auto find = [&](const QString& AName) -> const THook* {
        for (const THook& hook : hooks)
            if (hook.Name == AName)
                return &hook;
        return nullptr;
    };
    for (const QString& name : TServicePoints::Names()) {
        if (name.startsWith(QStringLiteral("layout test:")))
            continue;
        EXPECT_TRUE(find(name)) << "the scan misses the point \"" << name.toStdString() << "\"";
    }
    struct Case {
        const char* Name;
        const char* Area;
        QStringList FilledBy;
    };
    const Case cases[] = {
        {"settings: hotel list", "settings", {QStringLiteral("customers")}},   // a namespace's function
        {"settings: signed-in user", "settings", {QStringLiteral("session")}}, // forwarded by the public class
        {"customers: folio store", "customers", {QStringLiteral("folio")}},    // an interface's Install()
        {"core: dialog prompter", "core", {QStringLiteral("forms")}},
        {"cashbox: fiscal control unit", "cashbox", {QStringLiteral("cashbox")}}, // filled by its own area
        {"wares: room numbers", "wares", {QStringLiteral("rooms")}},
        {"wares: stay rooms", "wares", {QStringLiteral("reservations")}},
        {"receipts: reservations of the invoice view", "receipts", {QStringLiteral("reservations")}},
        {"receipts/output: a reservation guest's open deposits",
         "receipts/output",
         {QStringLiteral("customers/followup")}},
        {"folio/controller: day product departure charge", "folio/controller", {QStringLiteral("products")}},
        {"folio/client: relation manager export", "folio/client", {QStringLiteral("customers/lookup")}},
        {"folio/client: power meter form", "folio/client", {QStringLiteral("devices")}},
        {"folio/client: channel loyalty calls", "folio/client", {QStringLiteral("channel")}},
    };
    for (const Case& c : cases) {
        const THook* hook = find(QString::fromUtf8(c.Name));
        ASSERT_TRUE(hook) << c.Name;
        EXPECT_EQ(hook->Area, QString::fromUtf8(c.Area)) << c.Name;
        for (const QString& area : c.FilledBy)
            EXPECT_TRUE(hook->FilledBy.contains(area)) << c.Name << " is filled by " << area.toStdString();
        if (c.FilledBy.isEmpty()) {
            EXPECT_TRUE(hook->FilledBy.isEmpty()) << c.Name << ": " << hook->FilledBy.join(u',').toStdString();
        }
    }
}

TEST(LayoutDocs, DeclaredReadsAndCallsAreListedPerOwningArea)
{
    const QStringList areas{QStringLiteral("customers"), QStringLiteral("folio"), QStringLiteral("folio/store"),
                            QStringLiteral("rooms")};
    using TLists = QMap<QString, QStringList>;
    struct Case {
        const char* What;
        const char* CMake;
        TLists Reads;
        TLists Calls;
    };
    const Case cases[] = {
        {"none", "vendrix_area(wares USES core data)", {}, {}},
        {"one owner, two tables",
         "vendrix_area(wares USES core READS customers Customer Country)",
         {{QStringLiteral("customers"), {QStringLiteral("Customer"), QStringLiteral("Country")}}},
         {}},
        {"two owners and calls, over lines with a comment",
         "vendrix_area(receipts USES core data\n  READS folio/store Folios # the bill's folios\n  rooms Rooms\n"
         "  CALLS folio Postering GetTransactions\n  UI_USES wares)",
         {{QStringLiteral("folio/store"), {QStringLiteral("Folios")}},
          {QStringLiteral("rooms"), {QStringLiteral("Rooms")}}},
         {{QStringLiteral("folio"), {QStringLiteral("Postering"), QStringLiteral("GetTransactions")}}}},
        {"the keyword twice adds up",
         "vendrix_area(x READS rooms Rooms USES core READS rooms RoomTypes)",
         {{QStringLiteral("rooms"), {QStringLiteral("Rooms"), QStringLiteral("RoomTypes")}}},
         {}},
        {"a program's declaration",
         "vendrix_program(vendrix USES core CALLS folio Postering)",
         {},
         {{QStringLiteral("folio"), {QStringLiteral("Postering")}}}},
    };
    for (const Case& c : cases) {
        const QString cmake = QString::fromUtf8(c.CMake);
        EXPECT_EQ(DeclaredDependencies(cmake, QStringLiteral("READS"), areas), c.Reads) << c.What;
        EXPECT_EQ(DeclaredDependencies(cmake, QStringLiteral("CALLS"), areas), c.Calls) << c.What;
    }
}

TEST(LayoutDocs, DecisionsAreNumberedFilesWithoutGapsEachLinked)
{
    static const QRegularExpression named(QStringLiteral(R"(^(\d{3})-[a-z0-9]+(?:-[a-z0-9]+)*\.md$)"));
    const QDir folder(Root() + QStringLiteral("docs/decisions"));
    const QStringList files = folder.entryList(QDir::Files, QDir::Name);
    ASSERT_FALSE(files.isEmpty()) << "docs/decisions/ holds no decision";
    // Where a decision may be linked from: the map and the libraries' READMEs.
    QString linking = layout::ReadRepositoryFile(QStringLiteral("docs/architecture.md"));
    for (const QString& library : layout::BuildOrder())
        linking += layout::ReadRepositoryFile(QStringLiteral("src/") + library + QStringLiteral("/README.md"));
    QMap<int, QStringList> byNumber;
    for (const QString& file : files) {
        const auto m = named.match(file);
        EXPECT_TRUE(m.hasMatch()) << "docs/decisions/" << file.toStdString()
                                  << " is not named NNN-<short-name>.md (three digits, lower case and dashes)";
        if (!m.hasMatch())
            continue;
        byNumber[m.captured(1).toInt()] << file;
        EXPECT_TRUE(linking.contains(QStringLiteral("decisions/") + file))
            << "docs/decisions/" << file.toStdString() << " is linked from neither docs/architecture.md nor a README";
    }
    int expected = 1;
    for (auto it = byNumber.cbegin(); it != byNumber.cend(); ++it, ++expected) {
        EXPECT_EQ(it.value().size(), 1) << "decision " << it.key() << " is numbered twice: "
                                        << it.value().join(QStringLiteral(", ")).toStdString();
        EXPECT_EQ(it.key(), expected) << "the decisions are numbered 001, 002 … without gaps; "
                                      << it.value().first().toStdString() << " comes after " << expected - 1;
        if (it.key() != expected)
            break;
    }
}

} // namespace vendrix
