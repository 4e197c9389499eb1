// Every statement text of the sources is prepared on the engine under test against
// a database made by the schema code, so that a text one engine refuses (a T-SQL
// habit, a misspelt column, a parameter whose type cannot be inferred) fails here
// and not at a till.
//
// The statements are found in the sources rather than registered by hand: a fixed
// text is a string literal (adjacent literals joined) that starts with an origin
// comment ("/*TClass.Method*/") and is used whole. A composed text (pieces joined,
// completed by arg(), or given to the SQL composer) is prepared through the sample
// compositions of StatementSamples.cpp, which call the code that composes it. Every
// origin tag in the sources counts as one statement text, so a statement that
// nothing prepares shows up in the count by its tag.

#include "data/PoolFixture.h"
#include "data/SqlFunctions.h"
#include "data/sets/StoredProc.h"
#include "schema/DatabaseSchema.h"
#include "statements/StatementSamples.h"
#include "statements/StatementSources.h"

#include <QRegularExpression>
#include <QSqlError>

#include <algorithm>
#include <iostream>

namespace vendrix {

namespace {

QString SourceRoot()
{
    return QStringLiteral(VENDRIX_SOURCE_DIR);
}

TEST(FixedStatementScan, FindsWholeTextsWithTheirEngines)
{
    const QString source = QStringLiteral(
        "q.SetCommand(QStringLiteral(\"/*TWareFX.Select*/SELECT A\"\n"
        "                            \" FROM \\\"Ware\\\"\"));\n"
        "q.SetCommand(QStringLiteral(\"/*TWareFX.ByColumn*/SELECT %1 FROM Ware\").arg(column));\n"
        "q.SetCommand(QStringLiteral(\"/*TWareFX.Part*/SELECT A FROM Ware\") + where);\n"
        "q.SetCommand(head + QStringLiteral(\"/*TWareFX.Tail*/SELECT A FROM Ware\"));\n"
        "q.SetCommand(QStringLiteral(\"/*TSQLCL.Version*/SELECT 1\"));\n"
        "q.SetCommand(QStringLiteral(\"SELECT 2\"));\n"
        "    QString sql = QStringLiteral(\"/*TWareFX.Insert*/INSERT INTO Ware VALUES \");\n"
        "q.SetCommand(QStringLiteral(\"/*TSystemFX.Id*/SELECT oid FROM pg_database\"));\n"
        "q.exec(QStringLiteral(\"/*TDbState.Tables*/SELECT COUNT(*) FROM sqlite_master\"));\n"
        "EndInnermost({QStringLiteral(\"/*TNestedTransaction.Commit*/RELEASE SAVEPOINT \")});\n"
        "const QString origin = QStringLiteral(\"/*TDatabaseSchema.FreeNumber*/\");\n"
        "state.Execute(QStringLiteral(\"/*TDatabaseSchema.Store*/REINDEX\"));\n"
        "state.Execute(QStringLiteral(\"/*TDatabaseSchema.Rebuild*/REINDEX TABLE Ware\"));\n"
        "q.SetCommand(QStringLiteral(\"/*TDatabaseSchema.Money*/SELECT data_type FROM information_schema.columns\"));\n"
        "q.SetCommand(QStringLiteral(\"/*TWareFX.Moved*/WITH M AS ( update Ware SET A = 1 RETURNING A) SELECT A FROM "
        "M\"));\n");
    const QList<TFixedStatement> found = FindFixedStatements(source);
    ASSERT_EQ(found.size(), 8);
    struct Case {
        QString Text;
        TStatementEngine Engine;
    };
    const Case expected[] = {
        {QStringLiteral("/*TWareFX.Select*/SELECT A FROM \"Ware\""), TStatementEngine::Both},
        {QStringLiteral("/*TSQLCL.Version*/SELECT 1"), TStatementEngine::Both},
        {QStringLiteral("/*TSystemFX.Id*/SELECT oid FROM pg_database"), TStatementEngine::PostgreSQL},
        {QStringLiteral("/*TDbState.Tables*/SELECT COUNT(*) FROM sqlite_master"), TStatementEngine::SQLite},
        {QStringLiteral("/*TDatabaseSchema.Store*/REINDEX"), TStatementEngine::SQLite},
        {QStringLiteral("/*TDatabaseSchema.Rebuild*/REINDEX TABLE Ware"), TStatementEngine::Both},
        {QStringLiteral("/*TDatabaseSchema.Money*/SELECT data_type FROM information_schema.columns"),
         TStatementEngine::PostgreSQL},
        {QStringLiteral("/*TWareFX.Moved*/WITH M AS ( update Ware SET A = 1 RETURNING A) SELECT A FROM M"),
         TStatementEngine::PostgreSQL},
    };
    for (int i = 0; i < found.size(); ++i) {
        EXPECT_EQ(found[i].Text, expected[i].Text);
        EXPECT_EQ(found[i].Engine, expected[i].Engine) << found[i].Text.toStdString();
    }
}

TEST(FixedStatementScan, CountsEveryStatementByItsOriginTag)
{
    const QString source = QStringLiteral(
        "void TWareFX::SelectMenu(int AMenu)\n{\n"
        "    SelectSQL().Add(ClassName(), QStringLiteral(\"SelectMenu\"), QStringLiteral(\"SELECT * FROM Ware\"));\n"
        "    WhereSQL().Add(QStringLiteral(\"AND MenuNumber = %1\").arg(AMenu));\n}\n"
        "void TWareFX::SelectReport()\n{\n"
        "    const QString method = QStringLiteral(\"SelectForReport\");\n"
        "    SelectSQL().Add(ClassName(), method, QStringLiteral(\"SELECT 1\"));\n}\n"
        "void TWareFX::SetSelect(const QString& AProcName, const QString& AText)\n{\n"
        "    SelectSQL().Add(ClassName(), AProcName, AText);\n}\n"
        "void TWareFX::SelectHotels()\n{\n"
        "    SetSelect(QStringLiteral(\"SelectHotels\"), QStringLiteral(\"SELECT 2\"));\n}\n"
        "QString TCountryFX::Keys(const QString& AKind)\n{\n"
        "    return QStringLiteral(\"/*TCountryFX.KeysFor%1*/SELECT 3 \").arg(AKind) + where;\n}\n"
        "const char* kId = \"/*TSystemMX.GetDatabaseId*/SELECT oid FROM pg_database\";\n"
        "query.SelectSQL().Add(QStringLiteral(\"TUISettingFX\"), QStringLiteral(\"RefreshData\"), sql);\n"
        "Log().Add(QStringLiteral(\"TCashDrawer\"), QStringLiteral(\"Read\"), text);\n"
        "// the statements of /*TWareFX.Commented*/ are not texts\n");
    const QMap<QString, TStatementEngine> expected{
        {QStringLiteral("TWareFX.SelectMenu"), TStatementEngine::Both},
        {QStringLiteral("TWareFX.SelectForReport"), TStatementEngine::Both},
        {QStringLiteral("TWareFX.SelectHotels"), TStatementEngine::Both},
        {QStringLiteral("TCountryFX.KeysFor%1"), TStatementEngine::Both},
        {QStringLiteral("TSystemMX.GetDatabaseId"), TStatementEngine::PostgreSQL},
        {QStringLiteral("TUISettingFX.RefreshData"), TStatementEngine::Both},
    };
    EXPECT_EQ(FindOriginTags(source), expected);

    struct Case {
        const char* SourceTag;
        const char* PreparedTag;
        bool Covers;
    };
    const Case cases[] = {
        {"TCountryFX.KeysFor%1", "TCountryFX.KeysForZip", true},  {"TCountryFX.KeysFor%1", "TCountryFX.Keys", false},
        {"TCountryFX.KeysFor%1", "TZipCodeFX.KeysForZip", false}, {"TWareFX.SelectMenu", "TWareFX.SelectMenu", true},
        {"TWareFX.SelectMenu", "TWareFX.SelectMenus", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TagCovers(QString::fromLatin1(c.SourceTag), QString::fromLatin1(c.PreparedTag)), c.Covers)
            << c.SourceTag << " / " << c.PreparedTag;

    // A list statement completed with its caller's name is not prepared by the
    // fixed statement of another method.
    const QSet<QString> written{QStringLiteral("TPersonnelFX.SelectForPicker")};
    EXPECT_FALSE(
        TagPrepared(QStringLiteral("TPersonnelFX.%1"), {QStringLiteral("TPersonnelFX.SelectForPicker")}, written));
    EXPECT_TRUE(TagPrepared(
        QStringLiteral("TPersonnelFX.%1"),
        {QStringLiteral("TPersonnelFX.SelectForPicker"), QStringLiteral("TPersonnelFX.SelectByDepartment")}, written));
    EXPECT_TRUE(TagPrepared(QStringLiteral("TPersonnelFX.SelectForPicker"),
                            {QStringLiteral("TPersonnelFX.SelectForPicker")}, written));
}

bool ForThisEngine(TStatementEngine AEngine)
{
    return AEngine == TStatementEngine::Both
           || AEngine == (TTestDatabase::UsePostgres() ? TStatementEngine::PostgreSQL : TStatementEngine::SQLite);
}

class FixedStatements : public TPoolTest {
protected:
    void SetUp() override
    {
        TPoolTest::SetUp();
        TDatabaseSchema::Update();
        if (!TTestDatabase::UsePostgres()) {
            TSqlFunctionRegistry::InstallOnSQLite(db.Db());
            // The schema code stores changed table definitions in sqlite_schema
            // with the schema writable, and that statement is prepared the same way.
            db.Exec(QStringLiteral("PRAGMA writable_schema = ON"));
        }
    }

    // Prepares the text on the test's own connection, outside any transaction: on
    // PostgreSQL one refused statement would otherwise abort the rest. Notes the
    // text's tag when the engine takes it, the refusal when not.
    void Prepare(const QString& AWhere, const QString& AText)
    {
        // "EXEC <procedure> :P1, ..." is run by the registered procedure, not by
        // the engine: it is taken when the procedure exists with that many inputs.
        static const QRegularExpression call(QStringLiteral("^\\s*(?:/\\*[^*]*\\*/\\s*)?EXEC\\s+(\\w+)\\s*(.*)$"),
                                             QRegularExpression::CaseInsensitiveOption
                                                 | QRegularExpression::DotMatchesEverythingOption);
        if (const auto m = call.match(AText); m.hasMatch()) {
            const TStoredProcRegistry::Entry* procedure = TStoredProcRegistry::Find(m.captured(1));
            const qsizetype arguments = m.captured(2).trimmed().isEmpty() ? 0
                                                                          : m.captured(2).count(QLatin1Char(',')) + 1;
            const qsizetype inputs = procedure ? std::count_if(procedure->Params.cbegin(), procedure->Params.cend(),
                                                               [](const TProcParam& p) {
                                                                   return p.ParamType == ptInput
                                                                          || p.ParamType == ptInputOutput;
                                                               })
                                               : 0;
            if (procedure && arguments <= inputs)
                Prepared.insert(OriginTagOf(AText));
            else
                Refused << QStringLiteral("%1: no procedure %2 of %3 inputs is registered\n    %4")
                               .arg(AWhere, m.captured(1))
                               .arg(arguments)
                               .arg(AText);
            return;
        }
        QSqlQuery q(db.Db());
        if (q.prepare(AText))
            Prepared.insert(OriginTagOf(AText));
        else
            Refused << QStringLiteral("%1: %2\n    %3").arg(AWhere, q.lastError().text(), AText);
    }

    void PrepareFixedStatements()
    {
        int found = 0;
        for (const auto& [file, source] : ReadSources(SourceRoot()))
            for (const TFixedStatement& s : FindFixedStatements(source)) {
                ++found;
                if (ForThisEngine(s.Engine))
                    Prepare(QStringLiteral("src/") + file, s.Text);
            }
        ASSERT_GT(found, 100) << "the scan of the sources found too few statements";
    }

    void PrepareSamples()
    {
        for (const TStatementSample& sample : StatementSamples()) {
            QString text;
            try {
                text = sample.Compose();
            } catch (const std::exception& e) {
                Refused << QStringLiteral("sample raised: %1").arg(QString::fromUtf8(e.what()));
                continue;
            }
            if (!text.isEmpty())
                Prepare(QStringLiteral("sample"), text);
        }
    }

    QSet<QString> Prepared;
    QStringList Refused;
};

TEST_F(FixedStatements, EveryFixedStatementPreparesOnTheEngine)
{
    PrepareFixedStatements();
    EXPECT_TRUE(Refused.isEmpty()) << Refused.join(QLatin1Char('\n')).toStdString();
}

TEST_F(FixedStatements, EverySampleCompositionPreparesOnTheEngine)
{
    PrepareSamples();
    EXPECT_TRUE(Refused.isEmpty()) << Refused.join(QLatin1Char('\n')).toStdString();
}

TEST_F(FixedStatements, NearlyEveryStatementIsPrepared)
{
    PrepareFixedStatements();
    PrepareSamples();
    QList<std::pair<QString, QMap<QString, TStatementEngine>>> tagsByFile;
    QSet<QString> written; // the tags written out whole in the sources
    for (const auto& [file, source] : ReadSources(SourceRoot())) {
        tagsByFile.append({file, FindOriginTags(source)});
        for (const QString& tag : tagsByFile.last().second.keys())
            if (!tag.contains(QLatin1Char('%')))
                written.insert(tag);
    }
    int total = 0;
    QStringList missing;
    for (const auto& [file, tags] : tagsByFile)
        for (auto it = tags.cbegin(); it != tags.cend(); ++it) {
            if (!ForThisEngine(it.value()))
                continue;
            ++total;
            if (!TagPrepared(it.key(), Prepared, written))
                missing << QStringLiteral("  %1 (src/%2)").arg(it.key(), file);
        }
    const int prepared = total - static_cast<int>(missing.size());
    const double percent = total ? 100.0 * prepared / total : 0.0;
    std::cout << QStringLiteral("prepared %1 of %2 statement texts (%3 %)\n")
                     .arg(prepared)
                     .arg(total)
                     .arg(percent, 0, 'f', 1)
                     .toStdString();
    if (!missing.isEmpty())
        std::cout << "not prepared:\n" << missing.join(QLatin1Char('\n')).toStdString() << '\n';
    EXPECT_GE(percent, 90.0) << "too few statement texts are prepared; give the ones listed a sample composition";
}

} // namespace

} // namespace vendrix
