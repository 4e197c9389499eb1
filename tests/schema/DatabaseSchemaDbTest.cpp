// Creating and keeping the database schema on the engine under test: every
// table of the catalogue with its columns and keys, as the engine's own
// catalogue reports them; migrations that run once; a failed update that leaves
// nothing behind; the command line.

#include "core/Passwords.h"
#include "core/Win32CL.h" // with RDBFX.h: one version type for both
#include "data/DbState.h"
#include "data/SqlFunctions.h"
#include "SchemaFixture.h"

#include "schema/OrvantaDef.h"
#include "schema/RDBFX.h"
#include "schema/fx/BaseCategoryGroupTypeFX.h"
#include "schema/fx/BaseGTB_TableFX.h"
#include "schema/defs/DebtorAccountingDef.h"
#include "schema/defs/TransactionsDef.h"
#include "schema/fx/BaseWareBillSortTypesXTabFX.h"

#include <QDate>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QSqlError>
#include <QSet>
#include <QTemporaryDir>

namespace vendrix {

namespace {

// One column in a form common to both engines, so that the comparison with the catalogue needs few
// branches. Type keeps the engine's own spelling, which ExpectedType reproduces.
struct TEngineColumn {
    QString Type;
    int Size = 0; // PostgreSQL: the text column's length
    bool NotNull = false;
    // Counted from 1 in the order of the primary key; 0 means the column is not part of it.
    int KeyPosition = 0;
};

// Lower-cased table -> lower-cased column -> column, as the engine reports it.
using TEngineCatalogue = QHash<QString, QHash<QString, TEngineColumn>>;

// SQLite answers with one query, because its table information already holds the NOT NULL flag and
// the key position. PostgreSQL needs two: the first fills the columns with position 0, the second
// adds the positions of the key columns. Names come out in lower case for both engines, and
// callers must look them up that way.
TEngineCatalogue EngineCatalogue(TTestDatabase& ADb)
{
    TEngineCatalogue tables;
    if (!TTestDatabase::UsePostgres()) {
        // The underscore is a wildcard in LIKE, so it is escaped to match itself; this leaves out
        // the tables SQLite keeps for its own use.
        QSqlQuery q = ADb.Exec("SELECT m.name, c.name, c.type, c.\"notnull\", c.pk FROM sqlite_schema m "
                               "JOIN pragma_table_info(m.name) c "
                               "WHERE m.type = 'table' AND m.name NOT LIKE 'sqlite!_%' ESCAPE '!'");
        while (q.next())
            tables[q.value(0).toString().toLower()][q.value(1).toString().toLower()] = {
                q.value(2).toString(), 0, q.value(3).toInt() == 1, q.value(4).toInt()};
        return tables;
    }
    // PostgreSQL reports a type that comes from an extension, such as citext, as USER-DEFINED, and
    // the real name is then in udt_name. A column without a length limit has NULL there, which is
    // read as 0.
    QSqlQuery q = ADb.Exec("SELECT table_name, column_name, "
                           "CASE WHEN data_type = 'USER-DEFINED' THEN udt_name ELSE data_type END, "
                           "COALESCE(character_maximum_length, 0), "
                           "is_nullable FROM information_schema.columns WHERE table_schema = current_schema()");
    // No lower-casing is needed here: PostgreSQL folds unquoted names to lower case when the table
    // is created.
    while (q.next())
        tables[q.value(0).toString()][q.value(1).toString()] = {q.value(2).toString(), q.value(3).toInt(),
                                                                q.value(4).toString() == "NO", 0};
    QSqlQuery keys = ADb.Exec("SELECT k.table_name, k.column_name, k.ordinal_position "
                              "FROM information_schema.table_constraints t "
                              "JOIN information_schema.key_column_usage k ON k.constraint_name = t.constraint_name "
                              "AND k.table_schema = t.table_schema "
                              "WHERE t.constraint_type = 'PRIMARY KEY' AND t.table_schema = current_schema()");
    // Has to follow the loop over the columns, which stores whole entries with position 0 and
    // would overwrite positions set earlier.
    while (keys.next())
        tables[keys.value(0).toString()][keys.value(1).toString()].KeyPosition = keys.value(2).toInt();
    return tables;
}

// The column type each engine stores a catalogue type as.
QString ExpectedType(const TAttribute& AA, bool APostgres)
{
    // Several catalogue types share one storage type, so the engine's catalogue cannot tell them
    // apart: ftSmallint, ftByte and ftBoolean are all smallint on PostgreSQL and INTEGER on
    // SQLite. The strings must match the engine's spelling exactly, as they are compared as text.
    switch (AA.DataType) {
    case ftString:
    case ftMemo:
    case ftWideMemo:
        // Text compares without regard to case (SQLite: the column's collation).
        return APostgres ? "citext" : "TEXT";
    case ftSmallint:
    case ftByte:
    case ftBoolean:
        return APostgres ? "smallint" : "INTEGER";
    case ftInteger:
    case ftAutoInc:
        return APostgres ? "integer" : "INTEGER";
    case ftFloat:
        return APostgres ? "double precision" : "REAL";
    case ftBCD:
    case ftFMTBcd:
        return APostgres ? "numeric" : "NUMERIC(19,4)";
    // A time of day has a type of its own on PostgreSQL, while SQLite's column is declared like a
    // date. ftDate, in the next case, is kept as a full timestamp on both.
    case ftTime:
        return APostgres ? "time without time zone" : "TIMESTAMP";
    case ftDate:
    case ftTimeStamp:
        return APostgres ? "timestamp without time zone" : "TIMESTAMP";
    case ftBlob:
        return APostgres ? "bytea" : "BLOB";
    default:
        // A text that no engine reports as a type, so a catalogue type without a mapping fails the
        // comparison and is named in the message.
        return "<no column type for " + FieldTypeName(AA.DataType) + ">";
    }
}

// Relations and lookups have no column in the database. A lookup does carry a data type, so the
// type alone would not tell it from a real column; the name of a related table does.
bool IsTableColumn(const TAttribute& AA)
{
    return AA.DataType != ftUnknown && AA.FTableName.isEmpty();
}

// On SQLite only the primary key numbers itself: a table whose self-numbering
// column is not its sole key keeps its declared key as a unique index.
bool HasUniqueIndexOn(TTestDatabase& ADb, const QString& ATable, const QStringList& AColumns)
{
    // Goes through the unique indexes of the table and reads the columns of each in index order.
    // The match is exact in names, capitals, order and number: for a key (A, B), neither an index
    // on (B, A) nor one on (A, B, C) counts.
    QSqlQuery indexes = ADb.Exec(
        QStringLiteral("SELECT name FROM pragma_index_list('%1') WHERE \"unique\" = 1").arg(ATable));
    while (indexes.next()) {
        QStringList indexed;
        QSqlQuery info = ADb.Exec(
            QStringLiteral("SELECT name FROM pragma_index_info('%1') ORDER BY seqno").arg(indexes.value(0).toString()));
        while (info.next())
            indexed << info.value(0).toString();
        if (indexed == AColumns)
            return true;
    }
    return false;
}

// Compares the engine's catalogue with the table catalogue: the same tables with
// the same columns, types, NOT NULL rules and keys.
void ExpectCatalogueInDatabase(TTestDatabase& ADb)
{
    // Walks the catalogue and looks each table and column up in the engine's answer, which is read
    // once. Failures do not stop the walk, so one run lists every difference. Extra tables and
    // columns, which such a walk cannot meet, are found by comparing the counts.
    const bool postgres = TTestDatabase::UsePostgres();
    const TEngineCatalogue engine = EngineCatalogue(ADb);
    int tablesFound = 0;
    for (int t = 0; t < OrvantaDef().Count(); ++t) {
        const TTableDef& def = OrvantaDef().Items(t);
        SCOPED_TRACE(def.TableName.toStdString());
        const auto table = engine.constFind(def.TableName.toLower());
        if (table == engine.constEnd()) {
            ADD_FAILURE() << "missing table";
            continue;
        }
        ++tablesFound;
        // Collected in the order of the definition, which is also the order expected of the
        // primary key.
        QStringList keys;
        QString identity;
        int columns = 0;
        for (int i = 0; i < def.Count(); ++i) {
            const TAttribute& a = def.Items(i);
            if (!IsTableColumn(a))
                continue;
            // Counted before the column is looked up, so the total is what the catalogue asks for
            // whether or not the database has it.
            ++columns;
            if (a.KeyField)
                keys << a.FieldName;
            if (a.DataType == ftAutoInc)
                identity = a.FieldName;
            const auto column = table->constFind(a.FieldName.toLower());
            if (column == table->constEnd()) {
                ADD_FAILURE() << "missing column " << a.FieldName.toStdString();
                continue;
            }
            EXPECT_EQ(column->Type, ExpectedType(a, postgres)) << a.FieldName.toStdString();
            if (postgres && a.DataType == ftString) {
                // No length, as on SQLite: the catalogue's sizes are for forms.
                EXPECT_EQ(column->Size, 0) << a.FieldName.toStdString();
            }
            // A column that numbers itself always has a value: PostgreSQL says
            // so, SQLite's INTEGER PRIMARY KEY does not.
            if (a.DataType != ftAutoInc) {
                // A key column may not be NULL even where the definition does not mark it as
                // required.
                EXPECT_EQ(column->NotNull, a.Required || a.KeyField) << a.FieldName.toStdString();
            } else if (postgres) {
                EXPECT_TRUE(column->NotNull) << a.FieldName.toStdString();
            }
        }
        EXPECT_EQ(table->size(), columns) << "columns the catalogue does not know";

        QStringList primaryKey;
        // Rebuilds the key in its own order, since the hash has none: it searches for the column
        // at position 1, then 2, and stops at the first position nobody holds. With b at 1 and a
        // at 2 the list is b, a. A table without a primary key stops at once and gives an empty
        // list.
        for (int position = 1;; ++position) {
            QString found;
            for (auto c = table->constBegin(); c != table->constEnd(); ++c)
                if (c->KeyPosition == position)
                    found = c.key();
            if (found.isEmpty())
                break;
            primaryKey << found;
        }
        QStringList expectedKey;
        for (const QString& k : keys)
            expectedKey << k.toLower();
        // On SQLite the self-numbering column is the whole primary key, whatever key the catalogue
        // declares. If the declared key is different, say a plan number together with the
        // self-numbering column, it must exist as a unique index. A table that declares no key at
        // all needs no such index.
        if (!postgres && !identity.isEmpty()) {
            EXPECT_EQ(primaryKey, QStringList{identity.toLower()});
            if (!keys.isEmpty() && keys != QStringList{identity}) {
                EXPECT_TRUE(HasUniqueIndexOn(ADb, def.TableName, keys));
            }
        } else {
            // On PostgreSQL, and on SQLite for tables without a self-numbering column, the primary
            // key is the declared one, with its columns in the same order.
            EXPECT_EQ(primaryKey, expectedKey);
        }
    }
    EXPECT_EQ(tablesFound, 467);
    // The catalogue's tables and the record of scripts run once, nothing else.
    EXPECT_EQ(engine.size(), 468);
}

// Lower-cased because SQLite returns a name as it was written, while PostgreSQL has already folded
// it. Callers must therefore ask in lower case. The indexes the engines make for keys are listed
// too.
QSet<QString> IndexNames(TTestDatabase& ADb)
{
    QSet<QString> names;
    QSqlQuery q = ADb.Exec(TTestDatabase::UsePostgres()
                               ? "SELECT indexname FROM pg_indexes WHERE schemaname = current_schema()"
                               : "SELECT name FROM sqlite_schema WHERE type = 'index'");
    while (q.next())
        names.insert(q.value(0).toString().toLower());
    return names;
}

class DatabaseSchema : public TSchemaTest {};

} // namespace

// Starts from a database that holds one outdated table, so a single run shows both the creation of
// missing tables and the completion of an existing one. A second run must find nothing to do and
// leave the first hotel and its supervisor single.
TEST_F(DatabaseSchema, CreatesEveryCatalogueTableWithItsKeysAndThenHasNothingLeftToDo)
{
    // A table of an older catalogue, with a row: it gains the columns it lacks.
    TTableDef oldZipCodes(QStringLiteral("ZipCodes"));
    oldZipCodes.Add("ZipCodeNumber", ftAutoInc, 4, false, false, true, 0, 0);
    oldZipCodes.Add("CityName", ftString, 50, false, true, false, 0, 0);
    db.CreateTable(oldZipCodes);
    db.Exec("INSERT INTO ZipCodes (CityName) VALUES ('Aarhus')");

    QStringList progress;
    const QStringList run = TDatabaseSchema::Update([&](const QString& line) { progress << line; });
    // The names are compared as a list, so the order in which the migrations run is part of the
    // expectation. The numbers have gaps; a new migration has to be added here at the place where
    // it runs.
    EXPECT_EQ(run, (QStringList{"MIGRATION0001_CATALOGUE",
                                "MIGRATION0002_INDEXES",
                                "MIGRATION0003_SQL_FUNCTIONS",
                                "MIGRATION0004_FIRST_HOTEL",
                                "MIGRATION0005_EXECUTION_LOG_DATE_INDEX",
                                "MIGRATION0006_RECENT_OBJECTS_INDEXES",
                                "MIGRATION0007_CASELESS_TEXT",
                                "MIGRATION0008_LOOKUP_INDEXES",
                                "MIGRATION0009_CUSTOMER_SQL_FUNCTIONS",
                                "MIGRATION0010_WARE_CODES_INDEXES",
                                "MIGRATION0011_SETTING_DEFAULTS",
                                "MIGRATION0013_INET_CUSTOMER_PASSWORDS",
                                "MIGRATION0014_POSTING_MONEY_AND_INDEXES",
                                "MIGRATION0019_COLUMN_WIDENINGS",
                                "MIGRATION0020_COUNTRY_CURRENCY",
                                "MIGRATION0021_LOGIN_SECURITY",
                                "MIGRATION0022_INET_CUSTOMER_UNIQUE_LOGINS",
                                "MIGRATION0023_GDPR_CONSENT_SEQUENCE",
                                "MIGRATION0024_TEXT_RULES",
                                "MIGRATION0025_NAME_AND_PHONE_SEARCH_INDEXES",
                                "MIGRATION0026_CUSTOMER_PHONE_COMPACT",
                                "MIGRATION0027_OBJECT_LOCKS",
                                "MIGRATION0028_CUSTOMER_NUMBER_SERIES",
                                "MIGRATION0029_FOLIO_BALANCE_AND_BILL_NUMBERS",
                                "MIGRATION0030_BILL_SPECIFICATION_VIEWS",
                                "MIGRATION0031_SYSTEM_CASH_BOX",
                                "MIGRATION0032_FOLIO_CONTENT_VIEWS",
                                "MIGRATION0033_SPLIT_BILLS_AND_FOLIO_PLACEMENT",
                                "MIGRATION0034_CARD_NUMBER_MASKS",
                                "MIGRATION0036_INVOICE_CANCELLING_STAFF",
                                "MIGRATION0037_FOLIO_CONTENT_VIEWS_BY_LINE",
                                "MIGRATION0039_CASH_AUDIT_TRAIL",
                                "MIGRATION0040_FISCAL_PENDING_SENDS",
                                "MIGRATION0041_REPORT_ARCHIVE_HOTEL",
                                "MIGRATION0042_CASH_AUDIT_TRAIL_CHANGE_DATE",
                                "MIGRATION0043_RESERVATION_CARD_CODES",
                                "MIGRATION0044_RESERVATION_SQL_FUNCTIONS",
                                "MIGRATION0045_CATEGORY_NUMBER_SERIES",
                                "MIGRATION0046_RESERVATION_TABLETS",
                                "MIGRATION0047_ROOM_PLAN_AND_INVOICE_VIEW_FUNCTIONS",
                                "MIGRATION0049_ROOM_LINE_DEPARTURE_INDEX",
                                "MIGRATION0050_ONLINE_RESERVATION_ORDERS",
                                "MIGRATION0051_HALL_LINE_INDEXES",
                                "MIGRATION0052_OWNER_ROOM_WINTER_FUNCTIONS",
                                "MIGRATION0053_GIFT_CERTIFICATE_FUNCTIONS",
                                "MIGRATION0054_RESERVATION_NAME_INDEX",
                                "MIGRATION0055_TELLER_FILE_HASH",
                                "MIGRATION0056_DEBTOR_RESERVATION_VIEW",
                                "MIGRATION0057_DEBTOR_ACCOUNTING_MONEY",
                                "MIGRATION0058_MIS_OBJECTS",
                                "MIGRATION0065_ARRANGEMENT_VIEWS",
                                "MIGRATION0066_ORDER_BOOK_INDEXES",
                                "MIGRATION0068_COURSE_FUNCTIONS",
                                "MIGRATION0072_RECURRENCE_FUNCTIONS",
                                "MIGRATION0073_ARRANGEMENT_LINE_FUNCTIONS",
                                "MIGRATION0080_FOLLOWUP_USER_INDEX",
                                "MIGRATION0081_ROOM_MARKER_ROWS",
                                "MIGRATION0082_VAT_SUMMARY_BY_KEY",
                                "MIGRATION0083_CARD_REGISTER",
                                "MIGRATION0084_CHANNEL_LOG_DATE_INDEXES",
                                "MIGRATION0085_TERMINAL_NAME_UNIQUE",
                                "MIGRATION0086_CHANNEL_OUTBOX_SEND_STATE",
                                "MIGRATION0087_ROOM_INTERFACES_TABLE",
                                "MIGRATION0088_ROOM_NIGHT_COUNTS",
                                "MIGRATION0089_FOLIO_SPLIT_INDEX",
                                "MIGRATION0090_INVOICE_SEARCH_INDEXES",
                                "MIGRATION0091_STAY_PRICE_INDEX",
                                "MIGRATION0092_FOLIO_LINE_INDEX",
                                "MIGRATION0093_FOLIO_NUMBER_INDEX_DROPPED",
                                "MIGRATION0094_FOLIO_CONTENT_BILL_BY_KEY",
                                "MIGRATION0095_FOLIO_CONTENT_BILL_ONCE"}));
    // One fewer than the 467 of the catalogue, because ZipCodes was already there and only gained
    // columns. The command line test, which starts from nothing, expects 467.
    EXPECT_TRUE(progress.contains("Created 466 tables")) << progress.join("\n").toStdString();

    ExpectCatalogueInDatabase(db);
    // The row written before the update is still there, so the table was extended and not made
    // anew.
    EXPECT_EQ(Text("SELECT CityName FROM ZipCodes"), "Aarhus");
    // Read after the update has finished; the checks that follow look at this one snapshot, with
    // both wanted and unwanted names.
    const QSet<QString> indexes = IndexNames(db);
    for (const TSchemaIndex& index : TDatabaseSchema::CatalogueIndexes())
        EXPECT_TRUE(indexes.contains(index.Name.toLower())) << index.Name.toStdString();
    EXPECT_TRUE(indexes.contains("ix_folios_fkfolio")) << "a folio's split folios are counted by their link";
    EXPECT_TRUE(indexes.contains("ix_invoice_bill_invoice_hotel")) << "a bill is found by its number from the index";
    EXPECT_TRUE(indexes.contains("ix_transactions_folio_gtn_balance")) << "a folio's balance is summed from the index";
    EXPECT_FALSE(indexes.contains("ix_transactions_folio_gtn")) << "the folio lines are indexed once";
    EXPECT_FALSE(indexes.contains("ix_transactions_folio_balance")) << "the folio lines are indexed once";
    EXPECT_FALSE(indexes.contains("ix_transactions_folionumber")) << "the folio lines are indexed once";
    EXPECT_TRUE(indexes.contains("ix_transactions_number_folio")) << "a line's folio is read from the index";
    EXPECT_TRUE(indexes.contains("ix_productprice_product_roomtype_day")) << "a stay's prices by product and day";
    EXPECT_TRUE(indexes.contains("ix_recentlyusedobjects_user_kind_number"));
    EXPECT_TRUE(indexes.contains("ix_recentlyusedobjects_kind_object"));
    EXPECT_TRUE(indexes.contains("ix_ware_barcodenumber"));
    EXPECT_TRUE(indexes.contains("ix_ware_plunumber"));
    EXPECT_TRUE(indexes.contains("ix_reservationconferenceline_hall_days"));
    EXPECT_TRUE(indexes.contains("ix_conferenceroomsxtab_collects"));
    EXPECT_TRUE(indexes.contains("ix_reservationaddress_lastname"));
    EXPECT_TRUE(indexes.contains("ix_personalfollowupxtab_user_followup"));
    for (const char* name : {"ix_customer_lastname", "ix_customer_phonenumbercompact",
                             "ix_customer_cellphonenumbercompact", "ix_ware_warename"})
        EXPECT_TRUE(indexes.contains(QLatin1String(name))) << name;

    // The first hotel, its business date, and its supervisor, who logs in to a
    // department of that hotel and sets a password first.
    EXPECT_EQ(Text("SELECT CustomerTypeNumber || '/' || HotelNumber || '/' || LocalHotel || '/' || LASTNAME "
                   "FROM Customer WHERE CustomerNumber = 1"),
              "7/1/1/Hotel");
    // The first business date is the day on which the database is made, stored as text of eight
    // digits, year first.
    EXPECT_EQ(Text("SELECT SystemDate FROM System"), QDate::currentDate().toString("yyyyMMdd"));
    EXPECT_EQ(Text("SELECT UserIDCode || '/' || UserGroup || '/[' || PasswordHash || ']' FROM Personel"),
              "SUPERVISOR/2/[]");
    // Counts through the join, so it is 1 only if the supervisor's department exists and belongs
    // to hotel 1; a link to a department of another hotel would not count.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM PersonelDepartmentsXtab x JOIN Departments d "
                     "ON d.PK_Department = x.FK_Department WHERE x.UserIDNumber = 1 AND d.HotelNumber = 1"),
              1);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM PersonelHotelXTab WHERE FK_UserIdNumber = 1 "
                     "AND FK_HotelCustomerNumber = 1"),
              1);

    // Emptied, so that what is found afterwards comes from the second run alone. It must return no
    // migration and report no line.
    progress.clear();
    EXPECT_TRUE(TDatabaseSchema::Update([&](const QString& line) { progress << line; }).isEmpty());
    EXPECT_TRUE(progress.isEmpty()) << progress.join("\n").toStdString();
    // One record for each migration, and none added by the second run. This is the record that
    // keeps a migration from running again.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ScriptsOnce"), static_cast<int>(TDatabaseSchema::Migrations().size()));
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Customer"), 1);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Personel"), 1);
}

TEST_F(DatabaseSchema, AFailedUpdateLeavesNoTableAndNoRecordBehind)
{
    // An index that holds the name of the catalogue's last table stops the
    // update after every other table was created.
    db.Exec("CREATE TABLE Blocker (Id INTEGER)");
    // Tables and indexes share one set of names in both engines, so creating the table ZipCodes
    // fails on this index. The failure comes late on purpose: a great deal of work then has to be
    // undone.
    db.Exec("CREATE INDEX ZipCodes ON Blocker (Id)");

    EXPECT_THROW(TDatabaseSchema::Update(), Exception);

    QStringList tables;
    QSqlQuery q = db.Exec(TTestDatabase::UsePostgres()
                              ? "SELECT tablename FROM pg_tables WHERE schemaname = current_schema()"
                              : "SELECT name FROM sqlite_schema WHERE type = 'table'");
    while (q.next())
        tables << q.value(0).toString().toLower();
    // What remains is the table this test made itself. Neither the tables created before the
    // failure nor ScriptsOnce may stay behind, or the next update would start from a half-made
    // database.
    EXPECT_EQ(tables, QStringList{"blocker"});
}

// Three places a self-numbering column can have in relation to the key, each with its own table.
// Only the columns this test needs are set, and never the number itself, which is read back from
// the database.
TEST_F(DatabaseSchema, ColumnsThatNumberThemselvesCountUpWhereverTheKeyIs)
{
    CreateTables({"GTB_Table", "WareBillSortTypesXTab", "CategoryGroupType"});
    TXStateGuard work("DatabaseSchema.Insert");
    // Asks the object that made the insert for the number the database gave. A failed read leaves
    // 0, which differs from each expected number.
    auto insertAndNumber = [](TExtQuery& row) {
        row.ExecSQL();
        qint64 id = 0;
        EXPECT_TRUE(row.GetIdentity(id));
        return id;
    };
    // Part of a composite key.
    for (qint64 expected : {1, 2}) {
        // A new object for each row, both with plan 7. The numbers run 1, 2, so the second row
        // gets its own number although the other part of the key repeats.
        TBaseGTB_TableFX table(work.State());
        table.Insert();
        table.Properties().SetPK_FK_GTB_Plan(7);
        table.Properties().SetFK_GTB_Image(1);
        EXPECT_EQ(insertAndNumber(table), expected);
    }
    // Beside a key of other columns, which stays unique.
    TBaseWareBillSortTypesXTabFX sort(work.State());
    sort.Insert();
    sort.Properties().SetBillTypeNumber(1);
    sort.Properties().SetSortTypeNumber(2);
    sort.Properties().SetWareNumber(3);
    EXPECT_EQ(insertAndNumber(sort), 1);
    // In a table without key.
    TBaseCategoryGroupTypeFX type(work.State());
    type.Insert();
    type.Properties().SetIsPermanent(true);
    type.Properties().SetName("Diet");
    type.Properties().SetTypeNumber(1);
    EXPECT_EQ(insertAndNumber(type), 1);
    // Must come before the checks below, which read through the test's own connection and not
    // through the work state.
    work.Commit();

    EXPECT_EQ(Scalar("SELECT MAX(PK_GTB_Table) FROM GTB_Table WHERE PK_FK_GTB_Plan = 7"), 2);
    // Run directly on the connection so that the refusal comes back as a false result which the
    // test can check. The values 1, 2, 3 are those of the row inserted above.
    QSqlQuery duplicate(db.Db());
    EXPECT_FALSE(duplicate.exec("INSERT INTO WareBillSortTypesXTab (BillTypeNumber, SortTypeNumber, WareNumber) "
                                "VALUES (1, 2, 3)"))
        << "the declared key stays unique";
    // The tables' lookup indexes came with them.
    const QSet<QString> indexes = IndexNames(db);
    for (const TSchemaIndex& index : TDatabaseSchema::CatalogueIndexes()) {
        if (index.TableName == "GTB_Table") {
            EXPECT_TRUE(indexes.contains(index.Name.toLower())) << index.Name.toStdString();
        }
    }
}

// Covers two ways of recording a script and the way the list is read back. The list comes back in
// upper case, so names can be compared without regard to case, while the table keeps the spelling
// of the list entry.
TEST_F(DatabaseSchema, ScriptsRunOnceAreRecordedUnderTheirOwnNames)
{
    // The entry shows that the list is emptied before it is filled: it must be gone even when
    // there is nothing to read.
    QStringList done{"stale entry"};
    TMSSQLRDBFX::MakeScriptList(TXState::GetDefaultState(), done);
    EXPECT_TRUE(done.isEmpty()) << "a read-only state sees no record and creates none";

    TXStateGuard work("DatabaseSchema.Scripts");
    // The quote in the name would end a text literal early, so it shows that the name reaches the
    // table intact.
    TMSSQLRDBFX::SaveScriptDoneOnce(work.State(), "o'brien.sql");
    // An entry is recorded when it starts with a colon, and the colon is not stored: ":Fix
    // Prices.sql" becomes "Fix Prices.sql", while "skipped.sql" leaves no record.
    TMSSQLRDBFX::SaveScriptList(work.State(), {":Fix Prices.sql", "skipped.sql"});
    // A name of 51 characters is refused with an exception instead of being cut. The list read
    // next on the same state shows that the refusal left the earlier records alone.
    EXPECT_THROW(TMSSQLRDBFX::SaveScriptDoneOnce(work.State(), QString(51, 'x')), EOrvantaException);
    TMSSQLRDBFX::MakeScriptList(work.State(), done);
    // Sorted first, because the order in which the records come back is not what is tested.
    done.sort();
    EXPECT_EQ(done, (QStringList{"FIX PRICES.SQL", "O'BRIEN.SQL"}));
    work.Commit();
    EXPECT_EQ(Text("SELECT FileName FROM ScriptsOnce WHERE FileName LIKE 'Fix%'"), "Fix Prices.sql")
        << "the list keeps the name as given";
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ScriptsOnce WHERE Done IS NULL"), 0);
}

// The names of these methods speak of another server, but the answers describe the engine that is
// connected. The text form and the number form must agree, which the last check ensures by finding
// Comments inside the text.
TEST_F(DatabaseSchema, ServerVersionIsTheEnginesOwn)
{
    TDbState* state = TXState::GetDefaultState();
    const QString version = TMSSQLRDBFX::GetMSSQLVersion(state);
    const TVersionNumber number = TMSSQLRDBFX::GetMSSQLVersionNew(state);
    if (TTestDatabase::UsePostgres()) {
        EXPECT_TRUE(version.startsWith("PostgreSQL ")) << version.toStdString();
        EXPECT_GE(number.V1, 15);
    } else {
        EXPECT_TRUE(version.startsWith("SQLite 3.")) << version.toStdString();
        EXPECT_EQ(number.V1, 3);
        EXPECT_GE(number.V2, 35) << "RETURNING needs 3.35";
    }
    EXPECT_TRUE(version.contains(number.Comments)) << number.Comments.toStdString();
}

// Runs the built program three times as a separate process: to create the database, to find it up
// to date, and to set the supervisor's password. Afterwards the test opens the database itself and
// checks what the runs left in it.
TEST_F(DatabaseSchema, CommandLineCreatesTheDatabaseOnceThenReportsItUpToDate)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    QHash<QString, QString> connection;
    // Takes the connection string apart at the semicolons, and each part at its first equals sign,
    // so a value may contain further equals signs.
    for (const QString& part : db.ConnectionString().split(';')) {
        const int eq = part.indexOf('=');
        connection.insert(part.left(eq), part.mid(eq + 1));
    }
    const bool postgres = TTestDatabase::UsePostgres();
    // On PostgreSQL a database that does not exist yet, with a capital in its
    // name that must survive.
    const QString database = postgres ? connection["Database"] + "_Cli" : connection["Database"];
    // The program reads its settings from the directory given in ORVANTA_HOME, so the test writes
    // them into a temporary one. The server lines are added on PostgreSQL; a SQLite database needs
    // no more than its file name.
    QFile settings(home.filePath("UserID.sys"));
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    QString ini = "[Database]\nProvider=" + connection["Provider"] + "\nDatabaseName=" + database + "\n";
    if (postgres)
        ini += "ServerName=" + connection["HostName"] + "\nPort=" + connection["Port"]
               + "\nUserName=" + connection["User_Name"] + "\n";
    settings.write(ini.toUtf8());
    // Closed before the first run, so that the content is on disk when the other process reads it.
    settings.close();

    auto run = [&](const QStringList& extra = {}, const QByteArray& input = {}) {
        QProcess vendrix;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("ORVANTA_HOME", home.path());
        vendrix.setProcessEnvironment(env);
        vendrix.start(VENDRIX_EXE, QStringList{"--create-database"} + extra);
        vendrix.write(input);
        // Ends the program's standard input. Without it, a program that reads to the end of its
        // input would wait until the time limit of 60 seconds.
        vendrix.closeWriteChannel();
        EXPECT_TRUE(vendrix.waitForFinished(60000));
        EXPECT_EQ(vendrix.exitCode(), 0) << vendrix.readAllStandardError().toStdString();
        return QString::fromUtf8(vendrix.readAllStandardOutput());
    };
    const QString first = run();
    // The line is expected on PostgreSQL and must be absent on SQLite, where no separate step
    // creates the database; comparing with the flag checks both cases at once.
    EXPECT_EQ(first.contains("Created the database " + database + "\n"), postgres) << first.toStdString();
    EXPECT_TRUE(first.contains("Created 467 tables")) << first.toStdString();
    EXPECT_TRUE(first.contains("Creating the supervisor SUPERVISOR")) << first.toStdString();
    EXPECT_TRUE(first.contains(QStringLiteral("%1 migrations run").arg(TDatabaseSchema::Migrations().size())))
        << first.toStdString();
    const QString second = run();
    EXPECT_TRUE(second.endsWith("The database is up to date.\n")) << second.toStdString();
    // The second run may mention neither a creation nor a migration, so the work of the first run
    // is not repeated even in part.
    EXPECT_FALSE(second.contains("Created") || second.contains("Migration")) << second.toStdString();
    // The supervisor's password, read from standard input, is stored only as a hash.
    const QString third = run({"--supervisor-password", "-"}, "Secret 42\n");
    EXPECT_TRUE(third.endsWith("The supervisor's password is set.\n")) << third.toStdString();
    QString storedPassword;

    // Starting at -1 makes a query that failed show up in the checks below, since no count can be
    // negative.
    int customers = -1, scripts = -1;
    {
        // A named connection in a block of its own: every copy of the connection object and every
        // query on it must be gone before removeDatabase is called with its name after the block.
        QSqlDatabase created = postgres ? QSqlDatabase::addDatabase("QPSQL", "cli_check")
                                        : QSqlDatabase::addDatabase("QSQLITE", "cli_check");
        created.setDatabaseName(database);
        created.setHostName(connection["HostName"]);
        created.setPort(connection["Port"].toInt());
        created.setUserName(connection["User_Name"]);
        ASSERT_TRUE(created.open());
        if (!postgres)
            TSqlFunctionRegistry::InstallOnSQLite(created); // text columns use our collation
        QSqlQuery q(created);
        if (q.exec("SELECT (SELECT COUNT(*) FROM Customer), (SELECT COUNT(*) FROM ScriptsOnce)") && q.next()) {
            customers = q.value(0).toInt();
            scripts = q.value(1).toInt();
        }
        if (q.exec("SELECT PasswordHash FROM Personel WHERE UserIDCode = 'SUPERVISOR'") && q.next())
            storedPassword = q.value(0).toString();
        // PostgreSQL does not drop a database from a connection to that same database, so the
        // query is ended, the connection closed and opened again on the server's postgres
        // database. The name is quoted because of its capital letters, and FORCE ends sessions
        // that may still be open there.
        if (postgres) {
            // The database this test created goes with the test.
            q.finish();
            created.close();
            created.setDatabaseName("postgres");
            ASSERT_TRUE(created.open());
            QSqlQuery drop(created);
            EXPECT_TRUE(drop.exec("DROP DATABASE \"" + database + "\" WITH (FORCE)"))
                << drop.lastError().text().toStdString();
        }
        created.close();
    }
    QSqlDatabase::removeDatabase("cli_check");
    EXPECT_EQ(customers, 1);
    // The prefix names the Argon2id format, so the stored text is a hash and not the password. The
    // check that follows accepts "Secret 42" without the line break that ended the input, so the
    // break was not taken as part of the password.
    EXPECT_TRUE(storedPassword.startsWith("$argon2id$")) << storedPassword.toStdString();
    EXPECT_TRUE(TString::CheckPassword(storedPassword, "Secret 42").Match);
    // Every migration, the record that the database's keys are in a key file and
    // the check of the new database's columns.
    EXPECT_EQ(scripts, static_cast<int>(TDatabaseSchema::Migrations().size()) + 2);
}

TEST_F(DatabaseSchema, ANewDatabaseGetsNoUpgradesAndAStartReadsItsColumnsOnlyAfterTheCatalogueChanged)
{
    // The counter is compared with its value at the start and not with 0, since earlier work in
    // the same process may have raised it.
    const quint64 before = TDatabaseSchema::ColumnInspections();
    const QStringList run = TDatabaseSchema::Update();
    EXPECT_EQ(run.size(), static_cast<int>(TDatabaseSchema::Migrations().size()));
    // A database that was just made from the catalogue cannot differ from it, so reading its
    // columns would cost time for nothing.
    EXPECT_EQ(TDatabaseSchema::ColumnInspections(), before) << "a new database was inspected";
    ExpectCatalogueInDatabase(db);
    const QSet<QString> indexes = IndexNames(db);
    for (const char* name : {"ix_transactions_globaltransactionnumber", "ix_customer_lastname",
                             "ix_customer_phonenumbercompact", "ix_ware_warename"})
        EXPECT_TRUE(indexes.contains(QLatin1String(name))) << name;

    // Up to date: a start reads no column.
    EXPECT_TRUE(TDatabaseSchema::CheckColumnsAtStart().isEmpty());
    EXPECT_EQ(TDatabaseSchema::ColumnInspections(), before);
    // The tables the creation filled have the planner's statistics at once.
    for (const char* table : {"Customer", "Personel"})
        EXPECT_GT(db.PlannerStatistics(QLatin1String(table)), 0) << table;
    // A server counts none of the rows the creation wrote as changed since: the
    // next analysis (a series' catch-up, the server's daemon) would take those
    // tables again, and every connection would plan its statements anew.
    if (TTestDatabase::UsePostgres()) {
        EXPECT_EQ(Scalar("SELECT CAST(COALESCE(SUM(n_mod_since_analyze), 0) AS INTEGER) FROM pg_stat_user_tables"
                         " WHERE schemaname = current_schema() AND relname IN ('customer', 'personel', 'roomnights')"),
                  0);
    }
    // A catalogue whose columns changed since (its record is another): the first
    // start checks them, the next does not.
    db.Exec(
        QStringLiteral("DELETE FROM ScriptsOnce WHERE FileName = '%1'").arg(TDatabaseSchema::ColumnCheckScriptName()));
    // With the record gone the columns are read again. The result is empty because nothing
    // differs, so the counter, now one higher, is what shows that the check took place.
    EXPECT_TRUE(TDatabaseSchema::CheckColumnsAtStart().isEmpty());
    EXPECT_EQ(TDatabaseSchema::ColumnInspections(), before + 1);
    // The check before this one wrote the record again, so this start relies on it and the counter
    // stays where it was.
    EXPECT_TRUE(TDatabaseSchema::CheckColumnsAtStart().isEmpty());
    EXPECT_EQ(TDatabaseSchema::ColumnInspections(), before + 1);
}

TEST_F(DatabaseSchema, StatisticsAreRefreshedAlsoFromAReadingState)
{
    // One table with one row is enough: statistics about it can then be told from no statistics at
    // all.
    CreateTables({"TypeNoName"});
    db.Exec("INSERT INTO TypeNoName (Name, Number, Type_FK) VALUES ('Cash', 1, 1)");
    // A query that took long asks for fresh plans of its table on its own state.
    TMSSQLRDBFX::RecompileObject(TXState::GetDefaultState(), "TypeNoName");
    if (!TTestDatabase::UsePostgres()) {
        // SQLite keeps the result of an analysis in sqlite_stat1, so a row for the table shows
        // that the refresh was carried out and stored, although the default state was used.
        EXPECT_EQ(Scalar("SELECT COUNT(*) FROM sqlite_stat1 WHERE tbl = 'TypeNoName'"), 1);
    } else {
        EXPECT_EQ(Scalar("SELECT COUNT(*) FROM pg_stat_user_tables WHERE relname = 'typenoname' "
                         "AND last_analyze IS NOT NULL"),
                  1);
    }
    // The name goes into a statement where it cannot be a bound value, so a text that is more than
    // a table name has to be refused before it reaches the engine.
    EXPECT_THROW(TMSSQLRDBFX::RecompileObject(TXState::GetDefaultState(), "TypeNoName; DROP TABLE x"),
                 EOrvantaException);
}

// A table analysed while empty is planned for as small as it is when a
// statement is prepared; a till's connection that keeps such a plan scans the
// table whole once it has filled. The statistics pass after a database is made
// leaves the tables nobody has written yet to the engine's own guess.
TEST_F(DatabaseSchema, TheStatisticsPassLeavesTablesNeverWrittenUnanalysed)
{
    // Invoice stays empty on purpose. The pass must tell it from TypeNoName, which has a row.
    CreateTables({"TypeNoName", "Invoice"});
    db.Exec("INSERT INTO TypeNoName (Name, Number, Type_FK) VALUES ('Cash', 1, 1)");
    {
        TXStateGuard work(QStringLiteral("StatisticsPass"));
        TMSSQLRDBFX::UpdateStatistics(work.State());
        work.Commit();
    }
    // On SQLite an analysed table has a row in sqlite_stat1. PostgreSQL holds -1 in reltuples
    // until a table has been analysed or vacuumed, so 0 or more counts as analysed.
    const auto analysed = [&](const QString& ATable) {
        if (!TTestDatabase::UsePostgres())
            return Scalar(QStringLiteral("SELECT COUNT(*) FROM sqlite_stat1 WHERE tbl = '%1'").arg(ATable)) > 0;
        return Scalar(QStringLiteral("SELECT CASE WHEN reltuples >= 0 THEN 1 ELSE 0 END FROM pg_class "
                                     "WHERE oid = CAST('%1' AS regclass)")
                          .arg(ATable.toLower()))
               == 1;
    };
    EXPECT_TRUE(analysed(QStringLiteral("TypeNoName")));
    EXPECT_FALSE(analysed(QStringLiteral("Invoice")));
}

// Builds the old table from today's statement by taking out what makes its text ignore case.
// Letters outside ASCII are included, as these are the ones a simple comparison would miss.
TEST_F(DatabaseSchema, AnUpgradedDatabaseComparesItsTextWithoutRegardToCase)
{
    // A table made before text compared without regard to case, with its index.
    TTableDef oldZipCodes(QStringLiteral("ZipCodes"));
    oldZipCodes.Add("ZipCodeNumber", ftAutoInc, 4, false, false, true, 0, 0);
    oldZipCodes.Add("CityName", ftString, 50, false, true, false, 0, 0);
    QString oldTable = db.Dialect().CreateTableSQL(oldZipCodes);
    oldTable.replace(" COLLATE CASELESS", "").replace("CITEXT", "VARCHAR(50)");
    db.Exec(oldTable);
    db.Exec("CREATE INDEX IX_ZipCodes_CityName ON ZipCodes (CityName)");
    db.Exec("INSERT INTO ZipCodes (CityName) VALUES ('Århus'), ('aalborg')");
    // Fatal, because it proves the starting point: if the old table already found the name in
    // other capitals, the checks after the update would show nothing.
    ASSERT_EQ(Scalar("SELECT COUNT(*) FROM ZipCodes WHERE CityName = 'ÅRHUS'"), 0);

    TDatabaseSchema::Update();
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZipCodes WHERE CityName = 'ÅRHUS'"), 1);
    // The range shows that ordering ignores case too. Compared that way, aalborg lies before AB
    // and drops out, which leaves Århus. Compared by character code, a small a comes after a
    // capital A and aalborg would be found as well.
    EXPECT_EQ(Text("SELECT CityName FROM ZipCodes WHERE CityName > 'AB' ORDER BY CityName"), "Århus");
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM ZipCodes WHERE CityName LIKE 'AAL%'"), 1);
}

TEST_F(DatabaseSchema, AnUpgradedDatabaseKeepsTransactionAmountsAsMoneyAndIndexesPostings)
{
    // Transactions as older databases have it: the amount a float.
    QString oldTable = db.Dialect().CreateTableSQL(OrvantaDef().Transactions());
    // A replacement that finds nothing changes nothing and reports nothing. This check makes the
    // test stop if the column's declaration is ever written differently, instead of testing a
    // table that was never old.
    ASSERT_TRUE(oldTable.contains("PriceOverwrite NUMERIC(19,4)"));
    oldTable.replace("PriceOverwrite NUMERIC(19,4)",
                     TTestDatabase::UsePostgres() ? "PriceOverwrite DOUBLE PRECISION" : "PriceOverwrite REAL");
    if (TTestDatabase::UsePostgres())
        db.Exec(db.Dialect().TextTypeSetupSQL());
    // On PostgreSQL the text type has to be set up first, since the statement for the table
    // already uses it.
    db.Exec(oldTable);
    // The older index by folio alone, which the update has to remove; the last check of this test
    // looks for its absence.
    db.Exec("CREATE INDEX IX_Transactions_FolioNumber ON Transactions (FolioNumber)");
    db.Exec(
        "INSERT INTO Transactions (AccountNumber, CurrencyNumber, DateStamp, Debit, FK_DepartmentNumber, FolioNumber,"
        " GlobalTransactionNumber, MovedDeleted, OriginalGlobalTransactionNumber, Payment, Pieces, PriceOverwrite,"
        " RealDateTimeforTransaction, ShowOnBillFlag, TextOverwrite, UserIDNumber, WareNumber) VALUES (1, 0,"
        " CURRENT_TIMESTAMP, 1, 1, 1, 7, 0, 7, 0, 1, 12.34565, CURRENT_TIMESTAMP, 1, 'x', 1, 1)");

    TDatabaseSchema::Update();
    // The upgrade leaves the planner's statistics of the postings it kept.
    EXPECT_GT(db.PlannerStatistics("Transactions"), 0);
    if (TTestDatabase::UsePostgres())
        EXPECT_EQ(Text("SELECT data_type FROM information_schema.columns WHERE table_name = 'transactions'"
                       " AND column_name = 'priceoverwrite'"),
                  "numeric");
    else
        EXPECT_TRUE(
            Text("SELECT sql FROM sqlite_schema WHERE name = 'Transactions'").contains("PriceOverwrite NUMERIC(19,4)"));
    // The inserted 12.34565 has five decimals and money keeps four, so it must read as 12.3457.
    // The value goes through the program's own conversion, because the engines may return it in
    // different number types.
    QSqlQuery amount = db.Exec("SELECT PriceOverwrite FROM Transactions");
    ASSERT_TRUE(amount.next());
    EXPECT_EQ(TCurrency::VarToCurrencyDef(amount.value(0), {}).ToString(), QStringLiteral("12.3457"));
    // Reads the names through the dialect's own statement on the program's default state, so that
    // statement is exercised as well.
    TBaseQuery indexes(TXState::GetDefaultState());
    indexes.SetCommand(TXState::GetDefaultState()->Dialect().IndexListSQL());
    indexes.Open();
    QSet<QString> names;
    for (indexes.First(); !indexes.Eof(); indexes.Next())
        names.insert(indexes.FieldByName("IndexName").toString().toLower());
    for (const char* name :
         {"ix_transactions_globaltransactionnumber", "ix_transactions_folio_gtn_balance", "ix_transactions_datestamp"})
        EXPECT_TRUE(names.contains(QLatin1String(name))) << name;
    EXPECT_FALSE(names.contains("ix_transactions_folionumber")) << "the index by folio alone is gone";
}

namespace {

// What each engine plans for a statement, one line per step.
QString Plan(TTestDatabase& ADb, const QString& ASql)
{
    // The two engines answer in different shapes: PostgreSQL gives one column of text, while
    // SQLite gives four, of which the last, at position 3, describes the step. The statement
    // itself is only planned, not carried out.
    QStringList plan;
    QSqlQuery q = ADb.Exec((TTestDatabase::UsePostgres() ? "EXPLAIN " : "EXPLAIN QUERY PLAN ") + ASql);
    while (q.next())
        plan << q.value(TTestDatabase::UsePostgres() ? 0 : 3).toString();
    return plan.join('\n');
}

} // namespace

// After the older index is dropped, each listed statement must still reach the folio's lines by an
// index, the one that starts with the folio number. A new form of such a query belongs in the
// list, so that a plan that reads the whole table is noticed.
TEST_F(DatabaseSchema, AFoliosLinesAreFoundThroughTheIndexByFolioAndPostingOnceTheOneByFolioAloneIsGone)
{
    CreateTables({"Folios", "Transactions"});
    // As an older store has it.
    db.Exec("CREATE INDEX IX_Transactions_FolioNumber ON Transactions (FolioNumber)");
    {
        TXStateGuard work("DatabaseSchema.FolioNumberIndex");
        // Runs one migration by itself on freshly created tables. It is found by its Name, which
        // has no MIGRATION prefix or number here, and gets an empty function for its progress
        // lines.
        for (const TSchemaMigration& migration : TDatabaseSchema::Migrations())
            if (migration.Name == "FOLIO_NUMBER_INDEX_DROPPED")
                migration.Run(*work.State(), {});
        work.Commit();
    }
    // Checked first, since the planner could otherwise choose the old index and the plans would
    // say nothing about the remaining one.
    ASSERT_FALSE(IndexNames(db).contains("ix_transactions_folionumber"));
    // The tables are empty: the planner is told to prefer index lookups.
    if (TTestDatabase::UsePostgres())
        for (const char* off : {"enable_seqscan", "enable_hashjoin", "enable_mergejoin"})
            db.Exec(QStringLiteral("SET %1 = off").arg(off));
    // The shapes of the statements that find a folio's lines by its number.
    const struct {
        const char* Name;
        const char* Sql;
    } cases[] = {
        {"a folio's line count", "SELECT COUNT(*) FROM Transactions WHERE FolioNumber = 5"},
        {"a folio's postings", "SELECT DISTINCT GlobalTransactionNumber FROM Transactions WHERE FolioNumber = 5"
                               " ORDER BY GlobalTransactionNumber"},
        {"a split group in a folio",
         "SELECT TransactionNumber, Debit, PriceOverwrite FROM Transactions WHERE OriginalGlobalTransactionNumber = 7"
         " AND FolioNumber = 5 AND ShowOnBillFlag = 1 AND MovedDeleted = 0 ORDER BY TransactionNumber"},
        {"the deposits of listed folios",
         "SELECT TextOverwrite, FolioNumber FROM Transactions WHERE Payment = 11"
         " AND Debit = 1 AND FolioNumber IN (5, 6) ORDER BY TransactionNumber LIMIT 1"},
        {"folios without lines",
         "SELECT FolioNumber FROM Folios WHERE COALESCE(OpenFolio, 0) = 0"
         " AND NOT EXISTS (SELECT 1 FROM Transactions T WHERE T.FolioNumber = Folios.FolioNumber)"},
        {"a folio's first line", "SELECT (SELECT MIN(T.TransactionNumber) FROM Transactions T"
                                 " WHERE T.FolioNumber = Folios.FolioNumber) FROM Folios WHERE ReferenceNumber = 1"},
        {"a guest's lines", "SELECT COUNT(*) FROM Transactions INNER JOIN Folios ON Folios.FolioNumber ="
                            " Transactions.FolioNumber AND Folios.ReferenceNumber = 1 AND Folios.GuestNumber = 1"
                            " WHERE Transactions.MovedDeleted = 0"},
        {"the folios of a stay with their live lines",
         "SELECT F.FolioNumber, COUNT(T.TransactionNumber) FROM Folios F LEFT JOIN Transactions T"
         " ON T.FolioNumber = F.FolioNumber AND T.MovedDeleted = 0 WHERE F.ReferenceNumber = 1 GROUP BY F.FolioNumber"},
    };
    // The name is searched for without regard to case, because SQLite shows it as it was declared
    // and PostgreSQL in lower case. On failure the whole plan is printed, which shows what was
    // chosen instead.
    for (const auto& c : cases) {
        const QString plan = Plan(db, c.Sql);
        EXPECT_TRUE(plan.contains("ix_transactions_folio_gtn_balance", Qt::CaseInsensitive)) << c.Name << ":\n"
                                                                                             << plan.toStdString();
    }
}

// The same kind of upgrade as for the transactions, with several rows, to show that converting a
// float column to money keeps each amount and its sign.
TEST_F(DatabaseSchema, AnUpgradedDatabaseKeepsRecordedInvoicePaymentsAsMoney)
{
    // DebtorAccounting as older databases have it: the amount a float.
    QString oldTable = db.Dialect().CreateTableSQL(OrvantaDef().DebtorAccounting());
    // Guards the replacement below in the same way: without this text in the statement the table
    // would be made with the new type at once.
    ASSERT_TRUE(oldTable.contains("Amount NUMERIC(19,4)"));
    oldTable.replace("Amount NUMERIC(19,4)", TTestDatabase::UsePostgres() ? "Amount DOUBLE PRECISION" : "Amount REAL");
    if (TTestDatabase::UsePostgres())
        db.Exec(db.Dialect().TextTypeSetupSQL());
    db.Exec(oldTable);
    // 0.1 has no exact binary form, -99.99 carries a sign, and 100000.0001 needs its fourth
    // decimal kept beside a large whole part. A rounding to fewer places would change the last one
    // to 100000.0000.
    const QStringList amounts{"0.1", "1234.56", "-99.99", "100000.0001"};
    for (const QString& amount : amounts)
        db.Exec(QStringLiteral("INSERT INTO DebtorAccounting (Amount, DateStamp, FK_AccountNumberBalance,"
                               " FK_AccountNumberPayment, FK_Invoice, FK_UserIdNumber, FK_WareNumber)"
                               " VALUES (%1, CURRENT_TIMESTAMP, 3300, 3000, 1, 1, 2)")
                    .arg(amount));

    TDatabaseSchema::Update();
    if (TTestDatabase::UsePostgres())
        EXPECT_EQ(Text("SELECT data_type FROM information_schema.columns WHERE table_name = 'debtoraccounting'"
                       " AND column_name = 'amount'"),
                  "numeric");
    else
        EXPECT_TRUE(
            Text("SELECT sql FROM sqlite_schema WHERE name = 'DebtorAccounting'").contains("Amount NUMERIC(19,4)"));
    // Ordered by Id, the order of insertion, so that the result can be compared row by row with
    // the list. The text always has four decimals: 0.1 comes back as 0.1000.
    QSqlQuery rows = db.Exec("SELECT Amount FROM DebtorAccounting ORDER BY Id");
    QStringList kept;
    while (rows.next())
        kept << TCurrency::VarToCurrencyDef(rows.value(0), {}).ToString();
    EXPECT_EQ(kept, (QStringList{"0.1000", "1234.5600", "-99.9900", "100000.0001"}));
}

} // namespace vendrix
