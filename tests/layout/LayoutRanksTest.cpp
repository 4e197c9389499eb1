// The one rank list: src/CMakeLists.txt builds the libraries lowest rank first, and
// the other two places that name the ranks (the rank table of docs/architecture.md
// and the "areas" lines of the table catalogue) must say the same, or a reader and
// the table-owner check work from a different order than the build.

#include "LayoutScan.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

QStringList Quoted(const QString& AText)
{
    static const QRegularExpression name(QStringLiteral("`([\\w/]+)`"));
    QStringList names;
    auto matches = name.globalMatch(AText);
    while (matches.hasNext())
        names << matches.next().captured(1);
    return names;
}

struct TRankTable {
    QStringList Built;   // one library per row, by rank
    QStringList Planned; // the row of the areas not built yet
    QStringList RankNumbers;
};

// The rank table of docs/architecture.md: rows "| <rank> | `<folder>` | ... |" and
// one row "| … | ..." naming the areas not built yet.
TRankTable DocumentedRanks()
{
    TRankTable table;
    const QString doc = vendrix::layout::ReadRepositoryFile(QStringLiteral("docs/architecture.md"));
    const qsizetype start = doc.indexOf(QStringLiteral("| rank | library |"));
    if (start < 0)
        return table;
    const QStringList lines = doc.mid(start).split(QLatin1Char('\n'));
    for (const QString& line : lines.mid(2)) {
        if (!line.startsWith(QLatin1Char('|')))
            break;
        const QStringList cells = line.split(QLatin1Char('|'));
        if (cells.size() < 4)
            continue;
        const QString rank = cells[1].trimmed();
        if (rank == QStringLiteral("…")) {
            table.Planned = Quoted(cells[2]);
            continue;
        }
        table.RankNumbers << rank;
        const QStringList names = Quoted(cells[2]);
        table.Built << (names.size() == 1 ? names[0] : cells[2].trimmed());
    }
    return table;
}

// The catalogue's "areas" and "planned" lines, in order.
void CatalogueAreas(QStringList& ABuilt, QStringList& APlanned)
{
    for (const QString& line :
         vendrix::layout::ReadRepositoryFile(QStringLiteral("src/schema/catalogue.tables")).split(QLatin1Char('\n'))) {
        QStringList words = line.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (words.isEmpty() || (words[0] != QLatin1String("areas") && words[0] != QLatin1String("planned")))
            continue;
        (words.takeFirst() == QLatin1String("areas") ? ABuilt : APlanned) << words;
    }
}

} // namespace

TEST(LayoutRanks, TheDocumentedRankTableIsTheBuildOrder)
{
    const QStringList order = vendrix::layout::BuildOrder();
    ASSERT_GT(order.size(), 10);
    const TRankTable table = DocumentedRanks();
    EXPECT_EQ(table.Built, order) << "docs/architecture.md's rank table, one library per row, is src/CMakeLists.txt";
    QStringList numbers;
    for (int rank = 1; rank <= table.RankNumbers.size(); ++rank)
        numbers << QString::number(rank);
    EXPECT_EQ(table.RankNumbers, numbers) << "ranks are numbered 1, 2, 3 … without gaps or letters";
    EXPECT_FALSE(table.Planned.isEmpty());
    for (const QString& planned : table.Planned)
        EXPECT_FALSE(order.contains(planned)) << planned.toStdString() << " is built and listed as not built yet";
}

TEST(LayoutRanks, TheCataloguesAreasAreTheBuildOrder)
{
    QStringList built, planned;
    CatalogueAreas(built, planned);
    QStringList order = vendrix::layout::BuildOrder();
    order.removeAll(QStringLiteral("app")); // the program owns no table
    EXPECT_EQ(built, order) << "the catalogue's \"areas\" lines name the built libraries in build order";
    EXPECT_EQ(planned, DocumentedRanks().Planned) << "the areas not built yet, in the same order in both places";
}

TEST(LayoutRanks, EveryLibraryHasOneBuildFileAndNoUiFolderHasItsOwn)
{
    const QString src = QStringLiteral(VENDRIX_SOURCE_DIR "/src/");
    QStringList withOwnFile;
    QDirIterator it(src, {QStringLiteral("CMakeLists.txt")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString folder = QFileInfo(it.next()).path().mid(src.size());
        if (!folder.isEmpty())
            withOwnFile << folder;
    }
    withOwnFile.sort();
    QStringList order = vendrix::layout::BuildOrder();
    order.sort();
    EXPECT_EQ(withOwnFile, order) << "a folder with a CMakeLists.txt is a library with a line in src/CMakeLists.txt";
    for (const QString& folder : withOwnFile)
        EXPECT_FALSE(folder.endsWith(QStringLiteral("/ui"))) << folder.toStdString();
}
