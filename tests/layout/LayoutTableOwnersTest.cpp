// Every table has one owning area, and only that area's sources write it with
// statements of their own; other areas go through the owner's query classes or
// the table's generated business object.

#include "LayoutScan.h"
#include "schema/OrvantaDef.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace vendrix {

namespace {

// One write found in a source. Table carries the catalogue's spelling rather than the statement's,
// so it can be looked up and compared directly; Line counts from 1 in the source as it stands on
// disk.
struct TWrite {
    QString Table;
    int Line = 0;
};

// The tables that the statements in ASource write, with the line each starts on.
// Adjacent string literals are read as one, so a statement split over several
// lines of source is still seen whole.
QList<TWrite> WriteStatements(const QString& ASource, const TDatabaseDef& ACatalogue)
{
    static const QRegularExpression join(QStringLiteral("\"\\s*\\n\\s*(QStringLiteral\\(|QLatin1String\\()?\""));
    // Only upper-case keywords match, and the table name is captured without a dbo. prefix.
    // Comments are not stripped from the source, so prose can match too and is sorted out by the
    // catalogue lookup below.
    static const QRegularExpression write(
        QStringLiteral("\\b(?:INSERT\\s+INTO|UPDATE|DELETE\\s+FROM|MERGE\\s+INTO)\\s+(?:dbo\\.)?([A-Za-z_][A-Za-z0-9_]*)"));
    QList<TWrite> writes;
    // Joining removes line breaks; count lines on the original text by offset.
    QString text = ASource;
    QList<std::pair<int, int>> removed; // offset in the joined text, line breaks taken out there
    // Each search resumes where the last cut was made, because the text after it has moved up to
    // that offset. The cuts therefore run from left to right, and an offset already noted stays
    // valid, since later cuts only change text at or after it.
    for (auto m = join.match(text); m.hasMatch(); m = join.match(text, m.capturedStart())) {
        removed << std::pair{int(m.capturedStart()), int(m.captured().count(QLatin1Char('\n')))};
        text.remove(m.capturedStart(), m.capturedLength());
    }
    for (auto it = write.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        const TTableDef* table = ACatalogue.GetTableByName(m.captured(1));
        // A word that names no catalogue table is dropped: "an UPDATE of nothing we know" captures
        // "of" and ends here.
        if (!table)
            continue;
        int line = int(text.left(m.capturedStart()).count(QLatin1Char('\n'))) + 1;
        // Give back the breaks cut out before the statement. A cut exactly at its start counts,
        // since the keyword then stood on the later line; a cut inside the statement lies further
        // on and doesn't, so the line stays that of the keyword.
        for (const auto& [at, breaks] : removed)
            line += at <= m.capturedStart() ? breaks : 0;
        writes << TWrite{table->TableName, line};
    }
    return writes;
}

// Takes a path relative to src, without the leading "src/", because area names such as
// session/output are written that way.
QString AreaOf(const QString& ARelativePath)
{
    return layout::AreaOf(ARelativePath, TOrvantaDef::Areas());
}

TEST(LayoutTableOwners, EveryTableHasOneOwnerFromTheAreas)
{
    const TOrvantaDef& catalogue = OrvantaDef();
    const QStringList& areas = TOrvantaDef::Areas();
    ASSERT_FALSE(areas.isEmpty());
    // A set drops duplicates, so equal sizes mean that no area is listed twice.
    EXPECT_EQ(QSet<QString>(areas.begin(), areas.end()).size(), areas.size());
    for (int i = 0; i < catalogue.Count(); ++i) {
        const TTableDef& table = catalogue.Items(i);
        EXPECT_TRUE(areas.contains(table.Owner())) << table.TableName.toStdString() << " is owned by '"
                                                   << table.Owner().toStdString() << "'";
    }
    // A few owners that the rest of the program relies on.
    EXPECT_EQ(catalogue.GetTableByName(QStringLiteral("Departments"))->Owner(), QStringLiteral("wares"));
    EXPECT_EQ(catalogue.GetTableByName(QStringLiteral("PersonelDepartmentsXtab"))->Owner(), QStringLiteral("wares"));
    EXPECT_EQ(catalogue.GetTableByName(QStringLiteral("Personel"))->Owner(), QStringLiteral("session"));
    EXPECT_EQ(catalogue.GetTableByName(QStringLiteral("PersonnelLogInfo"))->Owner(), QStringLiteral("session"));
    EXPECT_EQ(catalogue.GetTableByName(QStringLiteral("Terminals"))->Owner(), QStringLiteral("session"));
    EXPECT_EQ(catalogue.GetTableByName(QStringLiteral("IdentityFields"))->Owner(), QStringLiteral("numbers"));
    EXPECT_EQ(catalogue.GetTableByName(QStringLiteral("HotelSetup"))->Owner(), QStringLiteral("settings"));
    EXPECT_EQ(catalogue.GetTableByName(QStringLiteral("System"))->Owner(), QStringLiteral("settings"));
    EXPECT_EQ(catalogue.GetTableByName(QStringLiteral("Printers"))->Owner(), QStringLiteral("session/output"));
    for (const char* store : {"Accounts", "AccountVatGroup", "Currency", "CurrencyRate"})
        EXPECT_EQ(catalogue.GetTableByName(QLatin1String(store))->Owner(), QStringLiteral("folio/store")) << store;
    EXPECT_EQ(catalogue.GetTableByName(QStringLiteral("Country"))->Owner(), QStringLiteral("customers"));
    EXPECT_EQ(catalogue.GetTableByName(QStringLiteral("CountryCurrencyXTab"))->Owner(), QStringLiteral("customers"));
}

// Starts from a default-constructed definition, so the owner can only have arrived through Assign.
TEST(LayoutTableOwners, AnAssignedDefinitionKeepsItsOwner)
{
    TTableDef copy;
    copy.Assign(*OrvantaDef().GetTableByName(QStringLiteral("Terminals")));
    EXPECT_EQ(copy.Owner(), QStringLiteral("session"));
}

// Looks at the top level of src only; a nested area such as session/output is not checked here.
// The app folder is exempt.
TEST(LayoutTableOwners, EverySourceFolderIsAnArea)
{
    const QStringList& areas = TOrvantaDef::Areas();
    const QDir src(layout::RepositoryFile(QStringLiteral("src")));
    // A missing folder would list no entries, and the loop below would pass without checking
    // anything.
    ASSERT_TRUE(src.exists());
    for (const QString& folder : src.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (folder != QLatin1String("app")) {
            EXPECT_TRUE(areas.contains(folder)) << "src/" << folder.toStdString() << " is not an area";
        }
}

TEST(LayoutTableOwners, ASourceBelongsToTheInnermostAreaThatHoldsIt)
{
    // This path lies under both session and session/output, and the longer one has to win.
    EXPECT_EQ(AreaOf(QStringLiteral("session/output/PrinterFX.cpp")), QStringLiteral("session/output"));
    EXPECT_EQ(AreaOf(QStringLiteral("session/LoginSMX.cpp")), QStringLiteral("session"));
    EXPECT_EQ(AreaOf(QStringLiteral("settings/HotelSetupFX.cpp")), QStringLiteral("settings"));
}

TEST(LayoutTableOwners, TheScanFindsWritesAcrossSplitLiterals)
{
    // Covers a plain insert, an update split over two literals with the table in lower case, prose
    // that must not count, and a delete with the dbo. prefix.
    const QString source = QStringLiteral(
        "q.SetCommand(QStringLiteral(\"/*TX.Y*/INSERT INTO PersonnelLogInfo (A) VALUES (:A)\"));\n"
        "q.SetCommand(QStringLiteral(\"/*TX.Z*/UPDATE\"\n"
        "                            \" terminals SET A = 1\"));\n"
        "// SELECT * FROM Departments, and an UPDATE of nothing we know\n"
        "q.SetCommand(QStringLiteral(\"DELETE FROM dbo.Personel WHERE 1 = 0\"));\n");
    const QList<TWrite> writes = WriteStatements(source, OrvantaDef());
    ASSERT_EQ(writes.size(), 3);
    EXPECT_EQ(writes[0].Table, QStringLiteral("PersonnelLogInfo"));
    EXPECT_EQ(writes[0].Line, 1);
    EXPECT_EQ(writes[1].Table, QStringLiteral("Terminals"));
    EXPECT_EQ(writes[1].Line, 2);
    EXPECT_EQ(writes[2].Table, QStringLiteral("Personel"));
    EXPECT_EQ(writes[2].Line, 5);
}

TEST(LayoutTableOwners, OnlyTheOwnerWritesATableWithItsOwnStatements)
{
    const QDir src(layout::RepositoryFile(QStringLiteral("src")));
    QStringList wrong;
    int seen = 0;
    QDirIterator it(src.path(), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = src.relativeFilePath(path);
        const QString area = AreaOf(relative);
        QFile file(path);
        // An unreadable file stops the test, as skipping it would let its writes go unchecked.
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        for (const TWrite& w : WriteStatements(QString::fromUtf8(file.readAll()), OrvantaDef())) {
            ++seen;
            // The name was taken from an entry of this same catalogue, so the lookup finds it
            // again.
            const QString owner = OrvantaDef().GetTableByName(w.Table)->Owner();
            // The match is exact, with no allowance for nesting: a source in session that writes
            // Printers is reported, because session/output owns that table.
            if (owner != area)
                wrong << QStringLiteral("src/%1:%2 writes %3, which %4 owns").arg(relative).arg(w.Line).arg(w.Table, owner);
        }
    }
    // Guards against an empty pass: if the patterns or the folder stopped matching, the list of
    // wrong writes would be empty as well.
    EXPECT_GT(seen, 0) << "the scan found no write statement at all";
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join(QLatin1Char('\n')).toStdString();
}

} // namespace

} // namespace vendrix
