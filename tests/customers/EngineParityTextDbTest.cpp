// Text rules that must be the same on both engines and on every PostgreSQL
// server: one table of letters folded alike by the customer and the ware search,
// a ware prefix search on a database sorting by a national collation, the VAT
// percentage of an unreadable setting, and a database on a cluster made with
// --locale=C (the test script starts one and names it in VENDRIX_TEST_PG_LOCALE_C).

#include "CustomerDbFixture.h"
#include "core/OrvantaException.h"
#include "customers/CustomerFXComponents.h"
#include "schema/DatabaseSchema.h"
#include "schema/RDBFX.h"
#include "wares/WareFX.h"

#include <QProcess>
#include <QSqlError>

namespace vendrix {

namespace {

const char* const kLocaleCCluster = "VENDRIX_TEST_PG_LOCALE_C";

// The rule: each letter is lowered by its simple Unicode mapping and texts then
// compare letter by letter. So "İ" and "I" lower to "i", while the dotless "ı"
// stays a letter of its own; "Σ" lowers to "σ", while the final "ς" stays a
// letter of its own; "ß" is no "ss", and the capital "ẞ" lowers to "ß".
struct TFoldCase {
    const char* Stored;
    const char* Typed;
    bool Found;
};
const TFoldCase kLetters[] = {
    {"Østergård", "ØSTERGÅ", true},     {"ØSTERGÅRD", "østergå", true},   {"æblehaven", "ÆBLE", true},
    {"Åse", "åSE", true},               {"Ärlig", "ärl", true},           {"Öland", "ÖLA", true},
    {"MÜLLER", "müll", true},           {"Straße", "STRASSE", false},     {"STRAẞE", "straße", true},
    {"PEÑA", "peña", true},             {"Ángel", "ÁNGEL", true},         {"Ægir", "aegir", false},
    {"İSTANBUL", "istan", true},        {"İzmir", "IZMIR", true},         {"ISPARTA", "ispar", true},
    {"Işık", "IŞIK", false},            {"ılgaz", "ILGAZ", false},        {"ılıca", "ılıc", true},
    {"ΣΟΦΟΣ", "σοφοσ", true},           {"σοφοσ", "ΣΟΦΟΣ", true},         {"Σοφος", "ΣΟΦΟΣ", false},
    {"Σοφος", "σοφος", true},           {"100% Foods", "100%", true},     {"A_B Trading", "a_b", true},
    {"O'Brien", "o'b", true},         {"Aalborg", "aal", true},
    {"Ålesund", "aa", false},
};

class EngineParityText : public TCustomerDbTest {
protected:
    // Customer n and ware n carry the name of case n.
    static void Seed(TTestDatabase& ADb)
    {
        ADb.Exec("INSERT INTO Waregroups (WareGroupNumber, Payment, SortNumber, Text) VALUES (1, 0, 1, 'Food')");
        int n = 0;
        for (const TFoldCase& c : kLetters) {
            ++n;
            TSqlParams params;
            params.Set("n", 1000 + n);
            params.Set("name", QString::fromUtf8(c.Stored));
            ADb.Exec("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, LASTNAME, MarkAsDeleted) "
                     "VALUES (:n, 1, :name, 0)",
                     params);
            ADb.Exec("INSERT INTO Ware (WareNumber, WareGroupNumber, SortNumber, WareName, PLUNumber, Payment, Type, "
                     "Arrangement) VALUES (:n, 1, :n, :name, :name, 0, 0, 1)",
                     params);
        }
    }
    static QList<int> Numbers(TDataSet& ARows, const char* AColumn)
    {
        QList<int> numbers;
        for (ARows.First(); !ARows.Eof(); ARows.Next())
            numbers << ARows.FieldByName(QLatin1String(AColumn)).toInt();
        return numbers;
    }
    static QList<int> Customers(const QString& ALastName)
    {
        CustomerFXComponents::TCustomerFX q;
        q.SetLastName(ALastName);
        q.Open();
        return Numbers(q, "CustomerNumber");
    }
    static QList<int> WaresByName(const QString& AText)
    {
        TWareFX q;
        q.OpenWaresByWareNameSearchStr(AText);
        q.Open();
        return Numbers(q, "WareNumber");
    }
    static QList<int> WaresByPlu(const QString& AText)
    {
        TWareFX q;
        q.OpenWaresByPLUSearchStr(AText);
        q.Open();
        return Numbers(q, "WareNumber");
    }
    // Every case of the letter table through the three searches.
    static void ExpectTheLetterTable(const char* AWhere)
    {
        int n = 0;
        for (const TFoldCase& c : kLetters) {
            const int number = 1000 + ++n;
            const QString typed = QString::fromUtf8(c.Typed);
            EXPECT_EQ(Customers(typed).contains(number), c.Found) << AWhere << ": customer " << c.Stored << " by " << c.Typed;
            EXPECT_EQ(WaresByName(typed).contains(number), c.Found) << AWhere << ": ware " << c.Stored << " by " << c.Typed;
            EXPECT_EQ(WaresByPlu(typed).contains(number), c.Found) << AWhere << ": PLU " << c.Stored << " by " << c.Typed;
        }
    }
};

TEST_F(EngineParityText, EveryLetterOfTheTableFoldsAlikeInTheCustomerWareAndPluSearch)
{
    Seed(db);
    ExpectTheLetterTable("database made by the test");
}

TEST_F(EngineParityText, APrefixSearchOnADatabaseSortingByANationalCollationMissesNoWare)
{
    // PostgreSQL takes the server's collation when none is named; a Norwegian one
    // sorts "aa" as "å" and passes over punctuation. SQLite has only its own.
    if (TTestDatabase::UsePostgres()) {
        QProcess locales;
        locales.start("locale", {"-a"});
        locales.waitForFinished();
        const QString known = QString::fromLocal8Bit(locales.readAllStandardOutput()).toLower();
        if (!known.contains(QLatin1String("nb_no.utf8")) && !known.contains(QLatin1String("nb_no.utf-8")))
            GTEST_SKIP() << "the locale nb_NO.UTF-8 is missing (scripts/setup.sh generates it)";
    }
    TTestDatabase national("TEMPLATE template0 LC_COLLATE 'nb_NO.UTF-8' LC_CTYPE 'C.UTF-8'");
    Repoint(national.ConnectionString());
    TDatabaseSchema::Update();
    Seed(national);
    ExpectTheLetterTable("Norwegian collation");
}

TEST_F(EngineParityText, TheVatPercentOfAnUnreadableSettingIsZeroOnBothEngines)
{
    const struct {
        int Value;
        const char* Stored;
        double Percent;
    } cases[] = {{1, "25%", 0}, {2, "1.234,50", 0}, {3, " 12,5 ", 12.5}, {4, "NaN", 0}, {5, "8", 8}};
    for (const auto& c : cases) {
        TSqlParams params;
        params.Set("row", 9000 + c.Value);
        params.Set("key", QStringLiteral("VATValue%1").arg(c.Value));
        params.Set("value", QString::fromUtf8(c.Stored));
        db.Exec("INSERT INTO HotelSetup (HotelSetUpNumber, SearchKey, KeyValue) VALUES (:row, :key, :value)", params);
    }
    for (const auto& c : cases) {
        TBaseQuery q;
        q.SetCommand(QStringLiteral("SELECT GetVatPercent(%1)").arg(c.Value));
        ASSERT_NO_THROW(q.Open()) << c.Stored;
        EXPECT_DOUBLE_EQ(q.FieldValue(0).toDouble(), c.Percent) << c.Stored;
    }
}

// A cluster made with initdb --locale=C lowers only A to Z. A database Vendrix
// creates there names its own rules and folds alike; one that took the cluster's
// rules is refused with a message naming the setting and the way out.
TEST_F(EngineParityText, OnAClusterMadeWithLocaleCVendrixFoldsAlikeOrRefusesWithTheSetting)
{
    if (!TTestDatabase::UsePostgres())
        GTEST_SKIP() << "a PostgreSQL cluster's locale; the embedded database has its own rules";
    if (!TTestDatabase::ClusterGiven(kLocaleCCluster))
        GTEST_SKIP() << kLocaleCCluster << " names no cluster made with --locale=C (scripts/test.sh starts one)";

    // Created by Vendrix: the placeholder database is dropped and made again by
    // the program's own creation, which names its rules.
    TTestDatabase created(QString(), kLocaleCCluster);
    const QString name = created.Db().databaseName();
    created.Db().close();
    created.Admin(QStringLiteral("DROP DATABASE %1").arg(name));
    ASSERT_TRUE(TMSSQLRDBFX::CreateDatabaseIfMissing(created.ConnectionString().split(QLatin1Char(';'))));
    created.Db().open();
    QSqlQuery rules = created.Exec("SELECT datctype, datcollate FROM pg_database WHERE datname = current_database()");
    ASSERT_TRUE(rules.next());
    EXPECT_EQ(rules.value(0).toString(), QStringLiteral("C.UTF-8"));
    EXPECT_EQ(rules.value(1).toString(), QStringLiteral("C"));
    Repoint(created.ConnectionString());
    TDatabaseSchema::Update();
    Seed(created);
    ExpectTheLetterTable("created by Vendrix on a --locale=C cluster");

    // Taken from the cluster: refused when opened, never searched wrongly.
    TTestDatabase inherited(QString(), kLocaleCCluster);
    Repoint(inherited.ConnectionString());
    try {
        TDatabaseSchema::Update();
        FAIL() << "a database lowering only A to Z was opened";
    } catch (const Exception& e) {
        const QString message = e.Message();
        EXPECT_TRUE(message.contains(QStringLiteral("LC_CTYPE 'C'"))) << message.toStdString();
        EXPECT_TRUE(message.contains(QStringLiteral("C.UTF-8"))) << message.toStdString();
        EXPECT_TRUE(message.contains(QStringLiteral("pg_dump"))) << message.toStdString();
    }
}

} // namespace

} // namespace vendrix
