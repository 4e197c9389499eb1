// Columns whose type or NOT NULL rule the catalogue changed after a database was
// made: a database made by the schema code has none; an older one has its safe
// widenings made (keeping the values) and every other change named by table and
// column, never made and never ignored.

#include "SchemaFixture.h"

#include <QSet>

namespace vendrix {

namespace {

class ColumnChanges : public TSchemaTest {
protected:
    // Two tables as an older catalogue made them.
    void MakeOlderTables()
    {
        const bool pg = TTestDatabase::UsePostgres();
        const QString floating = pg ? QStringLiteral("DOUBLE PRECISION") : QStringLiteral("REAL");
        const QString small = pg ? QStringLiteral("SMALLINT") : QStringLiteral("INTEGER");
        db.Exec("DROP TABLE YieldSegmentXtab");
        db.Exec(QStringLiteral("CREATE TABLE YieldSegmentXtab (AllocatedRooms %1, SalesPrice INTEGER,"
                               " Segment %2 NOT NULL, YieldNumber INTEGER NOT NULL, PRIMARY KEY (YieldNumber, Segment))")
                    .arg(floating, small));
        db.Exec("INSERT INTO YieldSegmentXtab (AllocatedRooms, SalesPrice, Segment, YieldNumber) VALUES (2.5, 12, 1, 7)");
        db.Exec("DROP TABLE RoomMeters");
        db.Exec("CREATE TABLE RoomMeters (ColdWater NUMERIC(19,4) NOT NULL, Electricity NUMERIC(19,4),"
                " Heat NUMERIC(19,4), RoomNumber INTEGER, WarmWater NUMERIC(19,4))");
        db.Exec("INSERT INTO RoomMeters (ColdWater, RoomNumber) VALUES (1.5, 101)");
        RestartNexusForTests(); // statements prepared on the old tables go
        GetStateCollection()->Init(ptNormal, db.ConnectionString());
    }

    static QSet<QString> Texts(const QList<TSchemaColumnChange>& AChanges, bool ASafe)
    {
        QSet<QString> texts;
        for (const TSchemaColumnChange& c : AChanges)
            if (c.Safe == ASafe)
                texts << c.Text();
        return texts;
    }
};

TEST_F(ColumnChanges, ADatabaseMadeByTheSchemaCodeMatchesTheCatalogue)
{
    TDatabaseSchema::Update();
    QStringList found;
    for (const TSchemaColumnChange& c : TDatabaseSchema::ColumnChanges(TXState::GetDefaultState()))
        found << c.Text();
    EXPECT_TRUE(found.isEmpty()) << found.join('\n').toStdString();
}

TEST_F(ColumnChanges, AWiderColumnIsMadeAndANarrowerOneIsNamed)
{
    TDatabaseSchema::Update();
    MakeOlderTables();
    const QString floating = TTestDatabase::UsePostgres() ? QStringLiteral("DOUBLE PRECISION") : QStringLiteral("REAL");
    const QSet<QString> safe = {
        "YieldSegmentXtab.SalesPrice: INTEGER NULL in the database, NUMERIC(19,4) NULL in the catalogue",
        "RoomMeters.ColdWater: NUMERIC(19,4) NOT NULL in the database, NUMERIC(19,4) NULL in the catalogue",
    };
    const QSet<QString> reported = {
        QStringLiteral("YieldSegmentXtab.AllocatedRooms: %1 NULL in the database, INTEGER NULL in the catalogue")
            .arg(floating),
        "RoomMeters.RoomNumber: INTEGER NULL in the database, INTEGER NOT NULL in the catalogue",
    };
    const QList<TSchemaColumnChange> before = TDatabaseSchema::ColumnChanges(TXState::GetDefaultState());
    EXPECT_EQ(Texts(before, true), safe);
    EXPECT_EQ(Texts(before, false), reported);

    QStringList progress;
    const QList<TSchemaColumnChange> left =
        TDatabaseSchema::ApplyColumnWidenings([&](const QString& line) { progress << line; });
    EXPECT_EQ(Texts(left, false), reported);
    EXPECT_TRUE(Texts(left, true).isEmpty());
    for (const QString& text : reported)
        EXPECT_TRUE(progress.contains("Not changed, to be changed by hand: " + text)) << progress.join('\n').toStdString();
    for (const QString& text : safe)
        EXPECT_TRUE(progress.contains("Widening " + text)) << progress.join('\n').toStdString();

    // Only the reported changes remain; the values are kept and the widened
    // columns take what they could not before.
    RestartNexusForTests();
    GetStateCollection()->Init(ptNormal, db.ConnectionString());
    const QList<TSchemaColumnChange> after = TDatabaseSchema::ColumnChanges(TXState::GetDefaultState());
    EXPECT_TRUE(Texts(after, true).isEmpty());
    EXPECT_EQ(Texts(after, false), reported);
    EXPECT_EQ(Text("SELECT CAST(SalesPrice AS VARCHAR(20)) FROM YieldSegmentXtab").toDouble(), 12.0);
    db.Exec("UPDATE YieldSegmentXtab SET SalesPrice = 12.3456");
    EXPECT_EQ(Text("SELECT CAST(SalesPrice AS VARCHAR(20)) FROM YieldSegmentXtab").toDouble(), 12.3456);
    db.Exec("INSERT INTO RoomMeters (ColdWater, RoomNumber) VALUES (NULL, 102)");
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM RoomMeters"), 2);
    EXPECT_EQ(Text("SELECT CAST(AllocatedRooms AS VARCHAR(20)) FROM YieldSegmentXtab").toDouble(), 2.5)
        << "a narrower column is left alone";

    // Nothing safe is left: a second run changes nothing and names the rest again.
    progress.clear();
    EXPECT_EQ(Texts(TDatabaseSchema::ApplyColumnWidenings([&](const QString& line) { progress << line; }), false),
              reported);
    EXPECT_EQ(progress.size(), 2);
}

} // namespace

} // namespace vendrix
