#include "schema/DatabaseSchema.h"

#include "schema/DatabaseSchemaFX.h"

#include "core/ServicePoint.h"
#include "core/TextCipher.h"
#include "data/CaselessText.h"
#include "data/DbState.h"
#include "data/SqlFunctions.h"
#include "data/XState.h"
#include "schema/OrvantaDef.h"
#include "schema/RDBFX.h"
#include "schema/fx/BaseCustomerFX.h"
#include "schema/fx/BaseDepartmentsFX.h"
#include "schema/fx/BasePersonelDepartmentsXtabFX.h"
#include "schema/fx/BasePersonelFX.h"
#include "schema/fx/BasePersonelHotelXTabFX.h"
#include "schema/fx/BaseSystemFX.h"
#include "schema/procedures/ReservationExternalReference.h"
#include "types/ChosenType.h"

#include <QCryptographicHash>
#include <QDate>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <atomic>

namespace vendrix {

namespace {

const QString kKeyFileScript = QStringLiteral("INSTALLATION_KEY_FILE");

const QString kClass = QStringLiteral("TDatabaseSchema");
// Identifiers longer than this are cut by PostgreSQL.
constexpr int kMaxIdentifier = 63;
// A second creator of the schema waits this long for the first to finish.
constexpr int kUpdateLockTimeOut = 60000;

// Customer types and user groups as the rest of the system stores them.
constexpr int kUserGroupSupervisor = 2;
constexpr int kUserTypeOrdinary = 1;

bool IsTableColumn(const TAttribute& AA)
{
    return AA.Original && AA.DataType != ftUnknown && AA.FTableName.isEmpty();
}

QString IndexName(const QString& ATable, const QStringList& AColumns)
{
    const QString name = QStringLiteral("IX_") + ATable + QLatin1Char('_') + AColumns.join(QLatin1Char('_'));
    if (name.size() <= kMaxIdentifier)
        return name;
    // Cut names stay apart by a digest of the whole name.
    const QByteArray digest = QCryptographicHash::hash(name.toLatin1(), QCryptographicHash::Md5).toHex().left(8);
    return name.left(kMaxIdentifier - 9) + QLatin1Char('_') + QString::fromLatin1(digest);
}

bool StartsWith(const QStringList& AList, const QStringList& APrefix)
{
    if (APrefix.size() > AList.size())
        return false;
    for (int i = 0; i < APrefix.size(); ++i)
        if (AList[i].compare(APrefix[i], Qt::CaseInsensitive) != 0)
            return false;
    return true;
}

std::atomic<quint64> columnInspections{0};

// Lower-cased table name -> lower-cased column names, as the engine has them.
QHash<QString, QSet<QString>> DatabaseColumns(TDbState* AState)
{
    ++columnInspections;
    TMSSQLRDBFX query(AState);
    query.SelectTableColumnList();
    query.Open();
    QHash<QString, QSet<QString>> tables;
    const int table = query.FieldIndex(QStringLiteral("TableName"));
    const int column = query.FieldIndex(QStringLiteral("ColumnName"));
    for (query.First(); !query.Eof(); query.Next())
        tables[query.FieldValue(table).toString().toLower()].insert(query.FieldValue(column).toString().toLower());
    return tables;
}

// Whether any of the catalogue's tables exists (one look at the table list).
bool HasCatalogueTable(TDbState& AState)
{
    TBaseQuery tables(&AState);
    tables.SetCommand(QStringLiteral("/*TDatabaseSchema.HasCatalogueTable*/") + AState.Dialect().TableListSQL());
    tables.Open();
    for (tables.First(); !tables.Eof(); tables.Next())
        if (OrvantaDef().GetTableByName(tables.FieldValue(0).toString()))
            return true;
    return false;
}

void Report(const TSchemaProgress& AProgress, const QString& ALine)
{
    if (AProgress)
        AProgress(ALine);
}

const TTableDef& CatalogueTable(const QString& AName)
{
    const TTableDef* def = OrvantaDef().GetTableByName(AName);
    if (!def)
        throw EOrvantaException(kClass, QStringLiteral("CreateTables"),
                                QStringLiteral("The catalogue has no table '%1'").arg(AName));
    return *def;
}

void CreateIndexes(TDbState& AState, const QSet<QString>& ATables, const TSchemaProgress& AProgress)
{
    std::vector<const TSchemaIndex*> wanted;
    for (const TSchemaIndex& index : TDatabaseSchema::CatalogueIndexes())
        if (ATables.contains(index.TableName.toLower()))
            wanted.push_back(&index);
    Report(AProgress, QStringLiteral("Creating %1 indexes").arg(wanted.size()));
    for (const TSchemaIndex* index : wanted)
        TMSSQLRDBFX::CreateIndex(&AState, index->Name, index->TableName, index->Columns);
}

QSet<QString> AllTables()
{
    QSet<QString> tables;
    for (int i = 0; i < OrvantaDef().Count(); ++i)
        tables.insert(OrvantaDef().Items(i).TableName.toLower());
    return tables;
}

// The wanted number of a new row, or the next above the highest when a row of
// the database's own holds it already.
int FreeNumber(TDbState& AState, const QString& ATable, const QString& AColumn, int AWanted)
{
    if (TDatabaseSchemaFX::CountOfNumber(AState, ATable, AColumn, AWanted) == 0)
        return AWanted;
    return TDatabaseSchemaFX::HighestNumber(AState, ATable, AColumn) + 1;
}

// The hotel, its business date, a department to log in to and the supervisor,
// each only when the database has none yet (it may hold data of its own).
void CreateFirstHotel(TDbState& AState, const TSchemaProgress& AProgress)
{
    int hotel = TDatabaseSchemaFX::FirstHotelCustomer(AState, HotelKindCondition());
    if (hotel == 0) {
        hotel = FreeNumber(AState, QStringLiteral("Customer"), QStringLiteral("CustomerNumber"),
                           TDatabaseSchema::FirstHotelCustomerNumber);
        Report(AProgress, QStringLiteral("Creating the hotel %1 (customer number %2)")
                              .arg(TDatabaseSchema::FirstHotelNumber)
                              .arg(hotel));
        TBaseCustomerFX customer(&AState, kClass);
        customer.Insert();
        customer.Properties().SetCustomerNumber(hotel);
        customer.Properties().SetCustomerTypeNumber(ctHotelKind);
        customer.Properties().SetHotelNumber(TDatabaseSchema::FirstHotelNumber);
        customer.Properties().SetLocalHotel(true);
        customer.Properties().SetLASTNAME(QStringLiteral("Hotel"));
        customer.Properties().SetMARKASDELETED(0);
        customer.ExecSQL();
    }

    if (TDatabaseSchemaFX::SystemRowCount(AState) == 0) {
        TBaseSystemFX system(&AState, kClass);
        system.Insert();
        system.Properties().SetNumber(1);
        system.Properties().SetSystemDate(QDate::currentDate().toString(QStringLiteral("yyyyMMdd")));
        system.ExecSQL();
    }

    if (TDatabaseSchemaFX::UserCountOfGroup(AState, kUserGroupSupervisor) > 0)
        return;
    const int user = FreeNumber(AState, QStringLiteral("Personel"), QStringLiteral("UserIDNumber"),
                                TDatabaseSchema::SupervisorUserIDNumber);
    Report(AProgress, QStringLiteral("Creating the supervisor %1 (password to be set at the first login)")
                          .arg(TDatabaseSchema::SupervisorLoginCode()));

    // A user logs in to a department of a hotel.
    TBaseDepartmentsFX department(&AState, kClass);
    department.Insert();
    department.Properties().SetName(QStringLiteral("Reception"));
    department.Properties().SetHotelNumber(TDatabaseSchema::FirstHotelNumber);
    department.Properties().SetMarkAsDeleted(false);
    department.ExecSQL();
    qint64 departmentId = 0;
    if (!department.GetIdentity(departmentId))
        throw EOrvantaException(kClass, QStringLiteral("CreateFirstHotel"),
                                QStringLiteral("The department got no number"));

    TBasePersonelFX personel(&AState, kClass);
    personel.Insert();
    personel.Properties().SetUserIDNumber(user);
    personel.Properties().SetUserIDCode(TDatabaseSchema::SupervisorLoginCode());
    // Required texts: empty, not NULL.
    personel.Properties().SetFirstName(QStringLiteral(""));
    personel.Properties().SetLastName(QStringLiteral("Supervisor"));
    // No password yet: the supervisor sets one at the first login.
    personel.Properties().SetPasswordHash(QStringLiteral(""));
    personel.Properties().SetUserGroup(kUserGroupSupervisor);
    personel.Properties().SetUserTypeNumber(kUserTypeOrdinary);
    personel.Properties().SetActivePerson(1);
    personel.Properties().SetMarkAsDeleted(0);
    personel.ExecSQL();

    TBasePersonelDepartmentsXtabFX inDepartment(&AState, kClass);
    inDepartment.Insert();
    inDepartment.Properties().SetUserIDNumber(user);
    inDepartment.Properties().SetFK_Department(static_cast<int>(departmentId));
    inDepartment.ExecSQL();

    TBasePersonelHotelXTabFX inHotel(&AState, kClass);
    inHotel.Insert();
    inHotel.Properties().SetFK_UserIdNumber(user);
    inHotel.Properties().SetFK_HotelCustomerNumber(hotel);
    inHotel.ExecSQL();
}

bool IsTextColumn(const TAttribute& AA)
{
    return IsTableColumn(AA)
           && (AA.DataType == ftString || AA.DataType == ftWideString || AA.DataType == ftMemo
               || AA.DataType == ftWideMemo);
}

// Text columns made before text compared without regard to case get the
// engine's case-insensitive type (see TSqlDialect::TextTypeSetupSQL).
void MakeTextCaseless(TDbState& AState, const TSchemaProgress& AProgress)
{
    Report(AProgress, QStringLiteral("Making text compare without regard to case"));
    if (AState.Dialect().Provider() == TDbProvider::PostgreSQL) {
        AState.Execute(QStringLiteral("/*TDatabaseSchema.MakeTextCaseless*/") + AState.Dialect().TextTypeSetupSQL());
        const QHash<QString, QSet<QString>> plain = TDatabaseSchemaFX::PostgresTextColumns(AState);
        for (int i = 0; i < OrvantaDef().Count(); ++i) {
            const TTableDef& def = OrvantaDef().Items(i);
            const auto table = plain.constFind(def.TableName.toLower());
            if (table == plain.constEnd())
                continue;
            QStringList changes;
            for (int c = 0; c < def.Count(); ++c)
                if (IsTextColumn(def.Items(c)) && table->contains(def.Items(c).FieldName.toLower()))
                    changes << TDatabaseSchemaFX::ColumnCaseless(def.Items(c).FieldName);
            if (!changes.isEmpty())
                TDatabaseSchemaFX::AlterColumns(AState, def.TableName, changes);
        }
        return;
    }
    // SQLite cannot alter a column: the collation is written into the table's
    // stored definition, and the indexes are built again in its order.
    QHash<QString, QString> changed;
    for (const auto& [name, stored] : TDatabaseSchemaFX::SqliteTableTexts(AState)) {
        const TTableDef* def = OrvantaDef().GetTableByName(name);
        if (!def)
            continue;
        QString sql = stored;
        for (int c = 0; c < def->Count(); ++c) {
            if (!IsTextColumn(def->Items(c)))
                continue;
            const QRegularExpression column(QStringLiteral("\\b(%1\\s+TEXT)\\b(?!\\s+COLLATE)")
                                                .arg(QRegularExpression::escape(def->Items(c).FieldName)),
                                            QRegularExpression::CaseInsensitiveOption);
            sql.replace(column, QStringLiteral("\\1 COLLATE ") + TCaselessText::CollationName());
        }
        if (sql != stored)
            changed.insert(name, sql);
    }
    TDatabaseSchemaFX::StoreSqliteTableTexts(AState, changed);
}

// Column changes ----------------------------------------------------------------

// A column's type in the words the dialect writes it, without its collation.
QString WantedType(const TSqlDialect& ADialect, const TAttribute& AA)
{
    const QString type = ADialect.ColumnTypeSQL(AA).toUpper();
    const int collate = type.indexOf(QStringLiteral(" COLLATE"));
    return collate < 0 ? type : type.left(collate);
}

// The type an engine reports for a column, in the same words.
QString FoundType(const TSqlDialect& ADialect, const QString& AType)
{
    const QString type = AType.trimmed().toUpper();
    if (ADialect.Provider() != TDbProvider::PostgreSQL)
        return type;
    static const QHash<QString, QString> names = {
        {QStringLiteral("NUMERIC"), QStringLiteral("NUMERIC(19,4)")},
        {QStringLiteral("TIME WITHOUT TIME ZONE"), QStringLiteral("TIME")},
        {QStringLiteral("TIMESTAMP WITHOUT TIME ZONE"), QStringLiteral("TIMESTAMP")},
        {QStringLiteral("USER-DEFINED"), QStringLiteral("CITEXT")},
        {QStringLiteral("CHARACTER VARYING"), QStringLiteral("VARCHAR(38)")},
    };
    return names.value(type, type);
}

// Whether every value of the first type is kept by the second.
bool Widens(const QString& AFrom, const QString& ATo)
{
    static const QHash<QString, QStringList> wider = {
        {QStringLiteral("SMALLINT"),
         {QStringLiteral("INTEGER"), QStringLiteral("BIGINT"), QStringLiteral("NUMERIC(19,4)"),
          QStringLiteral("DOUBLE PRECISION")}},
        {QStringLiteral("INTEGER"),
         {QStringLiteral("BIGINT"), QStringLiteral("NUMERIC(19,4)"), QStringLiteral("DOUBLE PRECISION"),
          QStringLiteral("REAL")}},
        {QStringLiteral("REAL"), {QStringLiteral("DOUBLE PRECISION")}},
        {QStringLiteral("TEXT"), {QStringLiteral("CITEXT")}},
        {QStringLiteral("VARCHAR(38)"), {QStringLiteral("CITEXT")}},
    };
    return wider.value(AFrom).contains(ATo);
}

QString Form(const QString& AType, bool ARequired)
{
    return AType + (ARequired ? QStringLiteral(" NOT NULL") : QStringLiteral(" NULL"));
}

// The change of one column, in the type words of the engine.
struct TColumnWork {
    TSchemaColumnChange Change;
    QString FoundType, WantedType;
    bool FoundRequired = false, WantedRequired = false;
};

QList<TColumnWork> ColumnWork(TDbState* AState)
{
    const TSqlDialect& dialect = AState->Dialect();
    const bool sqlite = dialect.Provider() != TDbProvider::PostgreSQL;
    ++columnInspections;
    TMSSQLRDBFX query(AState);
    query.SelectTableColumnList();
    query.Open();
    struct TFound {
        QString Type;
        bool Required;
    };
    QHash<QString, QHash<QString, TFound>> tables;
    const int table = query.FieldIndex(QStringLiteral("TableName"));
    const int column = query.FieldIndex(QStringLiteral("ColumnName"));
    const int type = query.FieldIndex(QStringLiteral("TypeName"));
    const int required = query.FieldIndex(QStringLiteral("Required"));
    const int key = query.FieldIndex(QStringLiteral("KeyPosition"));
    for (query.First(); !query.Eof(); query.Next())
        // SQLite reports its counting key column as nullable; it never is.
        tables[query.FieldValue(table).toString().toLower()][query.FieldValue(column).toString().toLower()] = TFound{
            FoundType(dialect, query.FieldValue(type).toString()),
            query.FieldValue(required).toInt() != 0 || (sqlite && query.FieldValue(key).toInt() > 0)};
    QList<TColumnWork> work;
    for (int i = 0; i < OrvantaDef().Count(); ++i) {
        const TTableDef& def = OrvantaDef().Items(i);
        const auto found = tables.constFind(def.TableName.toLower());
        if (found == tables.constEnd())
            continue;
        for (int c = 0; c < def.Count(); ++c) {
            const TAttribute& a = def.Items(c);
            const auto at = IsTableColumn(a) ? found->constFind(a.FieldName.toLower()) : found->constEnd();
            if (at == found->constEnd())
                continue;
            TColumnWork w;
            w.FoundType = at->Type;
            w.FoundRequired = at->Required;
            w.WantedType = WantedType(dialect, a);
            // A counting (identity) column is never NULL.
            w.WantedRequired = a.Required || a.KeyField || a.DataType == ftAutoInc;
            if (w.FoundType == w.WantedType && w.FoundRequired == w.WantedRequired)
                continue;
            w.Change.TableName = def.TableName;
            w.Change.ColumnName = a.FieldName;
            w.Change.Found = Form(w.FoundType, w.FoundRequired);
            w.Change.Wanted = Form(w.WantedType, w.WantedRequired);
            w.Change.Safe = (w.FoundType == w.WantedType || Widens(w.FoundType, w.WantedType))
                            && (w.FoundRequired || !w.WantedRequired);
            work << w;
        }
    }
    return work;
}

void ApplyWidenings(TDbState& AState, const QList<TColumnWork>& AWork)
{
    if (AState.Dialect().Provider() == TDbProvider::PostgreSQL) {
        for (const TColumnWork& w : AWork) {
            QStringList changes;
            if (w.FoundType != w.WantedType)
                changes << TDatabaseSchemaFX::ColumnType(w.Change.ColumnName, w.WantedType);
            if (w.FoundRequired && !w.WantedRequired)
                changes << TDatabaseSchemaFX::ColumnNullable(w.Change.ColumnName);
            TDatabaseSchemaFX::AlterColumns(AState, w.Change.TableName, changes);
        }
        return;
    }
    // The column's definition in the table's stored text: name, type, an optional
    // collation and NOT NULL.
    QHash<QString, QString> tables;
    QHash<QString, QString> names; // lower-case name -> stored name
    for (const auto& [name, text] : TDatabaseSchemaFX::SqliteTableTexts(AState)) {
        names.insert(name.toLower(), name);
        tables.insert(name, text);
    }
    QHash<QString, QString> changed;
    for (const TColumnWork& w : AWork) {
        const QString name = names.value(w.Change.TableName.toLower());
        QString sql = changed.value(name, tables.value(name));
        const QRegularExpression column(
            QStringLiteral("\\b(%1)\\s+%2(?![\\w(])(\\s+COLLATE\\s+\\w+)?(\\s+NOT\\s+NULL)?")
                .arg(QRegularExpression::escape(w.Change.ColumnName), QRegularExpression::escape(w.FoundType)),
            QRegularExpression::CaseInsensitiveOption);
        const QString kept = w.WantedRequired ? QStringLiteral("\\3") : QString();
        sql.replace(column, QStringLiteral("\\1 ") + w.WantedType + QStringLiteral("\\2") + kept);
        changed.insert(name, sql);
    }
    TDatabaseSchemaFX::StoreSqliteTableTexts(AState, changed);
}

// Runs AWork in a writable unit of work of its own that waits for another
// workstation's schema change, committed when AWork returns and rolled back when
// it raises (that error is the one reported).
void InSchemaWork(const QString& AName, const std::function<void(TDbState*)>& AWork)
{
    TDbState* state = TXState::Get(AName, nullptr, false);
    try {
        state->SetLockTimeOut(kUpdateLockTimeOut);
        TXState::Get(AName, state, true);
        AWork(state);
    } catch (...) {
        TXState::DropAfterFailure(state, AName);
        throw;
    }
    TXState::Drop(state, true);
}

// A money column that older databases hold as a float becomes the currency type
// of the catalogue. PostgreSQL converts the stored values to exact four-decimal
// amounts; SQLite keeps its values (they are rounded to four decimals when read)
// and takes the new type for the values written from now on.
void MakeColumnMoney(TDbState& AState, const QString& ATable, const QString& AColumn, const TSchemaProgress& AProgress)
{
    if (AState.Dialect().Provider() == TDbProvider::PostgreSQL) {
        const QString type = TDatabaseSchemaFX::PostgresColumnType(AState, ATable, AColumn);
        if (type.isEmpty() || type == QLatin1String("numeric"))
            return;
        Report(AProgress, QStringLiteral("Making %1.%2 an amount of money").arg(ATable, AColumn));
        TDatabaseSchemaFX::MakeColumnMoney(AState, ATable, AColumn);
        return;
    }
    const auto [name, stored] = TDatabaseSchemaFX::SqliteTableText(AState, ATable);
    if (name.isEmpty())
        return;
    QString sql = stored;
    const QRegularExpression real(QStringLiteral("\\b(%1)\\s+REAL\\b").arg(QRegularExpression::escape(AColumn)),
                                  QRegularExpression::CaseInsensitiveOption);
    if (!sql.contains(real))
        return;
    Report(AProgress, QStringLiteral("Making %1.%2 an amount of money").arg(ATable, AColumn));
    sql.replace(real, QStringLiteral("\\1 NUMERIC(19,4)"));
    TDatabaseSchemaFX::StoreSqliteTableTexts(AState, {{name, sql}});
}

TServicePoint<TDatabaseSchema::TStoredSettingsStep> storedSettingsCorrection("schema: stored settings correction",
                                                                             "settings");

QHash<QString, TDatabaseSchema::TMigrationStep>& MigrationSteps()
{
    static QHash<QString, TDatabaseSchema::TMigrationStep> steps;
    return steps;
}

bool& WritesKeyFile()
{
    static bool writes = false;
    return writes;
}

// A new database gets the keys of its installation: a key file of random keys
// (unless one is there; one left by a creation that did not finish is taken), and
// the record that the database depends on it, in the creation's unit of work.
void NewInstallationKeys(TDbState& AState, const TSchemaProgress& AProgress)
{
    if (!WritesKeyFile())
        return;
    const QString path = TCipherKeys::KeyFilePath();
    if (TCipherKeys::CreateKeyFile(path))
        Report(AProgress, QStringLiteral("Created the key file %1 (back it up with the database)").arg(path));
    TMSSQLRDBFX::SaveScriptDoneOnce(&AState, kKeyFileScript);
}

// The migration that runs a higher area's step; on a new database only when
// ANewDatabase (a step that only rewrites older rows has nothing to do there).
TSchemaMigration OwnerMigration(int ANumber, const QString& AName, const QString& ADescription, bool ANewDatabase)
{
    TSchemaMigration migration{ANumber, AName, ADescription, [AName](TDbState& state, const TSchemaProgress& progress) {
                                   const auto step = MigrationSteps().constFind(AName);
                                   if (step != MigrationSteps().constEnd() && *step)
                                       (*step)(state, progress);
                               }};
    if (!ANewDatabase)
        migration.RunOnNewDatabase = nullptr;
    return migration;
}

void CreatePostingIndexes(TDbState& AState)
{
    TMSSQLRDBFX::CreateIndex(&AState, QStringLiteral("IX_Transactions_GlobalTransactionNumber"),
                             QStringLiteral("Transactions"), QStringLiteral("GlobalTransactionNumber"));
    TMSSQLRDBFX::CreateIndex(&AState, QStringLiteral("IX_Transactions_Folio_GTN"), QStringLiteral("Transactions"),
                             QStringLiteral("FolioNumber;GlobalTransactionNumber"));
    TMSSQLRDBFX::CreateIndex(&AState, QStringLiteral("IX_Transactions_DateStamp"), QStringLiteral("Transactions"),
                             QStringLiteral("DateStamp"));
}

// A folio opened counts its split folios (SplitCount) through their link to it:
// without the index every folio of the store was read for each opening.
void CreateFolioSplitIndex(TDbState& AState)
{
    TMSSQLRDBFX::CreateIndex(&AState, QStringLiteral("IX_Folios_FkFolio"), QStringLiteral("Folios"),
                             QStringLiteral("FkFolio"));
}

// A user's open to-dos are counted through the user's links alone: the index
// holds the follow-up numbers, in order, so the links' rows are never read.
void CreateFollowUpUserIndex(TDbState& AState)
{
    TMSSQLRDBFX::CreateIndex(&AState, QStringLiteral("IX_PersonalFollowUpXTab_User_FollowUp"),
                             QStringLiteral("PersonalFollowUpXTab"), QStringLiteral("UserIDNumber;FollowUpNumber"));
}

// The channel logs are read by date windows and pruned by age.
void CreateChannelLogDateIndexes(TDbState& AState)
{
    TMSSQLRDBFX::CreateIndex(&AState, QStringLiteral("IX_OTALog_Datestamp"), QStringLiteral("OTALog"),
                             QStringLiteral("Datestamp"));
    TMSSQLRDBFX::CreateIndex(&AState, QStringLiteral("IX_DKStatSubmitLog_DateStamp"), QStringLiteral("DKStatSubmitLog"),
                             QStringLiteral("DateStamp"));
}

// The channel outbox's sender finds the messages still to send by their state.
void CreateOutboxSendStateIndex(TDbState& AState)
{
    TMSSQLRDBFX::CreateIndex(&AState, QStringLiteral("IX_OTAPostSendState_State"), QStringLiteral("OTAPostSendState"),
                             QStringLiteral("State;FK_OTAPostMainId"));
}

// A customer's order book is rebuilt and read by customer or contact person and
// day, however many rows the other customers have.
void CreateOrderBookIndexes(TDbState& AState)
{
    TMSSQLRDBFX::CreateIndex(&AState, QStringLiteral("IX_CustomerOrdreBook_Customer_Day"),
                             QStringLiteral("CustomerOrdreBook"), QStringLiteral("CustomerNumber;DateForValue"));
    TMSSQLRDBFX::CreateIndex(&AState, QStringLiteral("IX_CustomerOrdreBook_Contactperson_Day"),
                             QStringLiteral("CustomerOrdreBook"),
                             QStringLiteral("ContactpersonCustomerNumber;DateForValue"));
}

// A stay is priced from one product's prices for one room type over its nights.
// The key begins with the day, so a plan made for any value walks every
// product's prices of the stay's nights (PostgreSQL's statements are planned so).
void CreateStayPriceIndex(TDbState& AState)
{
    TMSSQLRDBFX::CreateIndex(&AState, QStringLiteral("IX_ProductPrice_Product_RoomType_Day"),
                             QStringLiteral("ProductPrice"), QStringLiteral("ProductNumber;RoomtypeNumber;DateStamp"));
}

void CreateRoomLineDepartureIndex(TDbState& AState)
{
    TMSSQLRDBFX::CreateIndex(&AState, QStringLiteral("IX_ReservationRoomline_Room_Departure"),
                             QStringLiteral("ReservationRoomline"), QStringLiteral("RoomNumber;DepartureDate"));
}

// A hall check reads the lines of one hall that depart on the span's first day
// or later, through the halls whose bookings occupy the asked one.
void CreateHallLineIndexes(TDbState& AState)
{
    TMSSQLRDBFX::CreateIndex(&AState, QStringLiteral("IX_ReservationConferenceLine_Hall_Days"),
                             QStringLiteral("ReservationConferenceLine"),
                             QStringLiteral("ConferenceRoomNumber;DepartureDate;ArrivalDate"));
    TMSSQLRDBFX::CreateIndex(&AState, QStringLiteral("IX_ConferenceroomsXTab_Collects"),
                             QStringLiteral("ConferenceroomsXTab"), QStringLiteral("CollectsConferenceRoomNumber"));
}

void CreateReservationNameIndex(TDbState& AState)
{
    TMSSQLRDBFX::CreateIndex(&AState, QStringLiteral("IX_ReservationAddress_LastName"),
                             QStringLiteral("ReservationAddress"), QStringLiteral("LASTNAME"));
}

void CreateBillNumberIndexes(TDbState& AState)
{
    TMSSQLRDBFX::CreateIndex(&AState, QStringLiteral("IX_Invoice_BillNumber"), QStringLiteral("Invoice"),
                             QStringLiteral("BillNumber"));
    TMSSQLRDBFX::CreateIndex(&AState, QStringLiteral("IX_Invoice_InvoiceNumber"), QStringLiteral("Invoice"),
                             QStringLiteral("InvoiceNumber"));
}

// The search by a bill's number reads its bill, its lines' folios and every
// folio's balance from indexes alone: the bill's number, invoice number and
// hotel customer beside its key; each line's folio by the line's number; and a
// folio's lines with the account, side and amount the balance sums (every
// folio balance reads them so; CreateFolioLineIndex later folds that index
// into the one by folio and posting). Without them a store of a million lines reads
// the bill's row and each line's row besides the index entries, from a table
// of lines seven times the size of those indexes, which no page cache keeps.
void CreateInvoiceSearchIndexes(TDbState& AState)
{
    TMSSQLRDBFX::CreateIndex(&AState, QStringLiteral("IX_Invoice_Bill_Invoice_Hotel"), QStringLiteral("Invoice"),
                             QStringLiteral("BillNumber;InvoiceNumber;FkCustomerHotel"));
    TMSSQLRDBFX::CreateIndex(&AState, QStringLiteral("IX_Transactions_Number_Folio"), QStringLiteral("Transactions"),
                             QStringLiteral("TransactionNumber;FolioNumber"));
    TMSSQLRDBFX::CreateIndex(&AState, QStringLiteral("IX_Transactions_Folio_Balance"), QStringLiteral("Transactions"),
                             QStringLiteral("FolioNumber;AccountNumber;Debit;PriceOverwrite"));
}

// The folio's lines were also indexed by their folio alone, as the relation
// from the folios asks; the index by folio and posting finds them by its first
// column as well, and every posting wrote both.
void DropFolioNumberIndex(TDbState& AState)
{
    TMSSQLRDBFX::DropIndex(&AState, QStringLiteral("IX_Transactions_FolioNumber"));
}

// Lookups the catalogue's relations ask for that an index of an update step
// serves by its first columns: the catalogue makes that index in their place.
const std::vector<TSchemaIndex>& WiderIndexes()
{
    static const std::vector<TSchemaIndex> indexes{
        {QStringLiteral("IX_Transactions_Folio_GTN_Balance"), QStringLiteral("Transactions"),
         QStringLiteral("FolioNumber;GlobalTransactionNumber;AccountNumber;Debit;PriceOverwrite")},
    };
    return indexes;
}

// A folio's lines by folio and posting, with the account, side and amount that
// a folio's balance sums: the postings of a folio are found by the key's
// beginning and the balance (and the invoice search) reads the index alone. It
// takes the place of the two indexes that kept those apart, which every
// posting wrote and committed twice over.
void CreateFolioLineIndex(TDbState& AState)
{
    TMSSQLRDBFX::DropIndex(&AState, QStringLiteral("IX_Transactions_Folio_GTN"));
    TMSSQLRDBFX::DropIndex(&AState, QStringLiteral("IX_Transactions_Folio_Balance"));
    const TSchemaIndex& index = WiderIndexes().front();
    TMSSQLRDBFX::CreateIndex(&AState, index.Name, index.TableName, index.Columns);
}

void CreateSearchIndexes(TDbState& AState)
{
    TMSSQLRDBFX::CreateIndex(&AState, QStringLiteral("IX_Customer_LastName"), QStringLiteral("Customer"),
                             QStringLiteral("LastName"));
    TMSSQLRDBFX::CreateIndex(&AState, QStringLiteral("IX_Customer_PhoneNumberCompact"), QStringLiteral("Customer"),
                             QStringLiteral("PhoneNumberCompact"));
    TMSSQLRDBFX::CreateIndex(&AState, QStringLiteral("IX_Customer_CellPhoneNumberCompact"), QStringLiteral("Customer"),
                             QStringLiteral("CellPhoneNumberCompact"));
    TMSSQLRDBFX::CreateIndex(&AState, QStringLiteral("IX_Ware_WareName"), QStringLiteral("Ware"),
                             QStringLiteral("WareName"));
}

std::vector<TSchemaMigration> MakeMigrations()
{
    return {
        {1, QStringLiteral("CATALOGUE"), QStringLiteral("the tables of the catalogue"),
         [](TDbState& state, const TSchemaProgress& progress) {
             Report(progress, QStringLiteral("Creating the tables of the catalogue"));
             const int created = TDatabaseSchema::CreateCatalogueTables(&state);
             Report(progress, QStringLiteral("Created %1 tables").arg(created));
         },
         [](TDbState& state, const TSchemaProgress& progress) {
             Report(progress, QStringLiteral("Creating the tables of the catalogue"));
             for (int i = 0; i < OrvantaDef().Count(); ++i)
                 TMSSQLRDBFX::CreateTable(&state, OrvantaDef().Items(i));
             Report(progress, QStringLiteral("Created %1 tables").arg(OrvantaDef().Count()));
         }},
        {2, QStringLiteral("INDEXES"), QStringLiteral("the indexes of lookups and relations"),
         [](TDbState& state, const TSchemaProgress& progress) { CreateIndexes(state, AllTables(), progress); }},
        {3, QStringLiteral("SQL_FUNCTIONS"), QStringLiteral("the SQL functions"),
         [](TDbState& state, const TSchemaProgress& progress) {
             Report(progress, QStringLiteral("Creating the SQL functions"));
             TDatabaseSchema::CreateSqlFunctions(&state);
         }},
        {4, QStringLiteral("FIRST_HOTEL"), QStringLiteral("the first hotel and its supervisor"),
         [](TDbState& state, const TSchemaProgress& progress) {
             CreateFirstHotel(state, progress);
             NewInstallationKeys(state, progress);
         }},
        // The execution log is read and cleaned up by day.
        {5, QStringLiteral("EXECUTION_LOG_DATE_INDEX"), QStringLiteral("the date index of the execution log"),
         [](TDbState& state, const TSchemaProgress&) {
             TMSSQLRDBFX::CreateIndex(&state, QStringLiteral("IX_OrvantaExecuterLog_DateStamp"),
                                      QStringLiteral("OrvantaExecuterLog"), QStringLiteral("DateStamp"));
         }},
        // A user's recent list of one kind is read newest first; recording a use
        // looks the object up by kind and number.
        {6, QStringLiteral("RECENT_OBJECTS_INDEXES"), QStringLiteral("the indexes of the recently used objects"),
         [](TDbState& state, const TSchemaProgress&) {
             TMSSQLRDBFX::CreateIndex(&state, QStringLiteral("IX_RecentlyUsedObjects_User_Kind_Number"),
                                      QStringLiteral("RecentlyUsedObjects"),
                                      QStringLiteral("UserIDNumber;ObjectTypeNumber;RecentlyUsedObjectNumber DESC"));
             TMSSQLRDBFX::CreateIndex(&state, QStringLiteral("IX_RecentlyUsedObjects_Kind_Object"),
                                      QStringLiteral("RecentlyUsedObjects"),
                                      QStringLiteral("ObjectTypeNumber;ObjectNumber"));
         }},
        {7,
         QStringLiteral("CASELESS_TEXT"),
         QStringLiteral("text that compares without regard to case"),
         [](TDbState& state, const TSchemaProgress& progress) { MakeTextCaseless(state, progress); },
         {}},
        // A number is drawn by series, hotel and department (the table's key
        // starts with the date of the change); a setting is looked up by its key.
        {8, QStringLiteral("LOOKUP_INDEXES"), QStringLiteral("the indexes of number series and settings"),
         [](TDbState& state, const TSchemaProgress&) {
             TMSSQLRDBFX::CreateIndex(&state, QStringLiteral("IX_IdentityFields_Series"),
                                      QStringLiteral("IdentityFields"),
                                      QStringLiteral("DBTableName;HotelCustomerNumber;FkDepartment"));
             TMSSQLRDBFX::CreateIndex(&state, QStringLiteral("IX_HotelSetup_SearchKey"), QStringLiteral("HotelSetup"),
                                      QStringLiteral("SearchKey"));
         }},
        // Databases made before the functions of the customer register and of the
        // wares existed.
        {9,
         QStringLiteral("CUSTOMER_SQL_FUNCTIONS"),
         QStringLiteral("the SQL functions of the customer register"),
         [](TDbState& state, const TSchemaProgress&) { TDatabaseSchema::CreateSqlFunctions(&state); },
         {}},
        // The till finds a ware by its bar code and its price look-up code.
        {10, QStringLiteral("WARE_CODES_INDEXES"), QStringLiteral("the bar code and PLU indexes of the wares"),
         [](TDbState& state, const TSchemaProgress&) {
             TMSSQLRDBFX::CreateIndex(&state, QStringLiteral("IX_Ware_BarcodeNumber"), QStringLiteral("Ware"),
                                      QStringLiteral("BarcodeNumber"));
             TMSSQLRDBFX::CreateIndex(&state, QStringLiteral("IX_Ware_PLUNumber"), QStringLiteral("Ware"),
                                      QStringLiteral("PLUNumber"));
         }},
        // Settings stored with a built-in default that did not fit the setting's
        // kind get the corrected default.
        {11,
         QStringLiteral("SETTING_DEFAULTS"),
         QStringLiteral("the corrected defaults of stored settings"),
         [](TDbState& state, const TSchemaProgress& progress) {
             if (const auto correction = storedSettingsCorrection.Get())
                 correction(state, progress);
         },
         {}},
        // Online passwords of customers were stored as typed: the column takes
        // a hash now, and the stored passwords are replaced by theirs.
        OwnerMigration(13, QStringLiteral("INET_CUSTOMER_PASSWORDS"),
                       QStringLiteral("the online passwords of customers as hashes"), false),
        // A line's amount is money, summed exactly; postings and folios are read
        // by their global transaction number, a folio's postings by folio and
        // number, the period reports by posting date.
        {14, QStringLiteral("POSTING_MONEY_AND_INDEXES"),
         QStringLiteral("the transaction amounts as money and the posting indexes"),
         [](TDbState& state, const TSchemaProgress& progress) {
             MakeColumnMoney(state, QStringLiteral("Transactions"), QStringLiteral("PriceOverwrite"), progress);
             CreatePostingIndexes(state);
         },
         [](TDbState& state, const TSchemaProgress&) { CreatePostingIndexes(state); }},
        // Columns whose type or NOT NULL rule the catalogue changed later: the safe
        // widenings are made, the rest is reported by table and column.
        {19,
         QStringLiteral("COLUMN_WIDENINGS"),
         QStringLiteral("the columns the catalogue widened"),
         [](TDbState& state, const TSchemaProgress& progress) {
             TDatabaseSchema::ApplyColumnWidenings(&state, progress);
         },
         {}},
        // The rate look-up reaches a currency through the country it belongs to.
        {20,
         QStringLiteral("COUNTRY_CURRENCY"),
         QStringLiteral("the countries of the currencies"),
         [](TDbState& state, const TSchemaProgress& progress) {
             Report(progress, QStringLiteral("Creating the countries of the currencies"));
             TDatabaseSchema::CreateTables(&state, {QStringLiteral("Country"), QStringLiteral("CountryCurrencyXTab")});
         },
         {}},
        // Failed logins are counted in the database, a password carries its tag,
        // and a consent and a rejection are ordered by their own sequence.
        {21,
         QStringLiteral("LOGIN_SECURITY"),
         QStringLiteral("the failed logins, password tags and consent order"),
         [](TDbState& state, const TSchemaProgress& progress) {
             Report(progress, QStringLiteral("Adding the failed logins, password tags and consent order"));
             TDatabaseSchema::CreateCatalogueTables(&state);
         },
         {}},
        OwnerMigration(22, QStringLiteral("INET_CUSTOMER_UNIQUE_LOGINS"), QStringLiteral("each online login name once"),
                       true),
        OwnerMigration(23, QStringLiteral("GDPR_CONSENT_SEQUENCE"),
                       QStringLiteral("the order of consents and rejections"), true),
        // The collation CASELESS lowers the capital dotted I to "i" now, as
        // PostgreSQL does: SQLite's indexes of text are sorted again by it. The SQL
        // functions are made again for GetVatPercent's rule on unreadable rates.
        {24,
         QStringLiteral("TEXT_RULES"),
         QStringLiteral("the text indexes and SQL functions under one text rule"),
         [](TDbState& state, const TSchemaProgress& progress) {
             if (state.Dialect().Provider() == TDbProvider::SQLite) {
                 Report(progress, QStringLiteral("Sorting the text indexes again"));
                 TDatabaseSchemaFX::Reindex(state, TCaselessText::CollationName());
             }
             TDatabaseSchema::CreateSqlFunctions(&state);
         },
         {}},
        // Searches by a beginning walk a key range of the column's index: customers
        // by last name and by their phone numbers without blanks (copies the
        // customer register keeps, filled by the next step), wares by name.
        {25, QStringLiteral("NAME_AND_PHONE_SEARCH_INDEXES"), QStringLiteral("the name and phone search indexes"),
         [](TDbState& state, const TSchemaProgress&) {
             TDatabaseSchema::CreateCatalogueTables(&state); // the phone copies
             CreateSearchIndexes(state);
         },
         [](TDbState& state, const TSchemaProgress&) { CreateSearchIndexes(state); }},
        OwnerMigration(26, QStringLiteral("CUSTOMER_PHONE_COMPACT"),
                       QStringLiteral("the customers' phone numbers without blanks"), false),
        // Locks on folios, reservations and customers are committed leases with
        // times from the database's clock.
        {27,
         QStringLiteral("OBJECT_LOCKS"),
         QStringLiteral("the leases of locked objects"),
         [](TDbState& state, const TSchemaProgress&) {
             TDatabaseSchema::CreateTables(&state, {QStringLiteral("ObjectLocks")});
             TDatabaseSchema::CreateSqlFunctions(&state);
         },
         {}},
        // The customer series started at 1 beside the hotel's own customer row: it
        // continues above the highest customer number stored (a new database too).
        OwnerMigration(28, QStringLiteral("CUSTOMER_NUMBER_SERIES"),
                       QStringLiteral("the customer number series above the stored customers"), true),
        // The folio balance as a database function, and the bills found by their
        // numbers for the invoice search.
        {29, QStringLiteral("FOLIO_BALANCE_AND_BILL_NUMBERS"),
         QStringLiteral("the folio balance function and the bill number indexes"),
         [](TDbState& state, const TSchemaProgress&) {
             TDatabaseSchema::CreateSqlFunctions(&state);
             CreateBillNumberIndexes(state);
         },
         [](TDbState& state, const TSchemaProgress&) { CreateBillNumberIndexes(state); }},
        // The bill itemisation reads a posting's net and VAT through views, and
        // the receipt its VAT summary through a function (PostgreSQL).
        OwnerMigration(30, QStringLiteral("BILL_SPECIFICATION_VIEWS"),
                       QStringLiteral("the price views and the VAT summary of bills"), true),
        // Work without a real cash box is booked on the one box named "System".
        OwnerMigration(31, QStringLiteral("SYSTEM_CASH_BOX"), QStringLiteral("the System cash box"), true),
        // The folio window reads a folio's lines, splits and products through
        // views, and its counters through the function GetTransactionCount.
        OwnerMigration(32, QStringLiteral("FOLIO_CONTENT_VIEWS"),
                       QStringLiteral("the folio content views and the transaction count"), true),
        // A folio's balance counts the package debtor accounts too, and the
        // balance of the folios billed to one address type is a function.
        {33,
         QStringLiteral("SPLIT_BILLS_AND_FOLIO_PLACEMENT"),
         QStringLiteral("the folio balance functions of split bills and folio placement"),
         [](TDbState& state, const TSchemaProgress&) { TDatabaseSchema::CreateSqlFunctions(&state); },
         {}},
        // Card numbers of card payments are kept as their first six and last four
        // digits; the rows stored whole before are masked.
        OwnerMigration(34, QStringLiteral("CARD_NUMBER_MASKS"),
                       QStringLiteral("the masked card numbers of card payments"), false),
        // A cancelled receipt keeps its maker in FkStaff; the user who cancelled it
        // has a column of its own.
        OwnerMigration(36, QStringLiteral("INVOICE_CANCELLING_STAFF"),
                       QStringLiteral("the user who cancelled a receipt"), false),
        // The folio content views look a line's split group, product prices and
        // move destination up per line instead of over the whole store; a new
        // database gets them from the content views' own step.
        OwnerMigration(37, QStringLiteral("FOLIO_CONTENT_VIEWS_BY_LINE"),
                       QStringLiteral("the folio content views that read per line"), false),
        // The database keeps the audit trail of drawer openings, petty cash, prices,
        // report prints and receipt copies that the fiscal journal reads.
        OwnerMigration(39, QStringLiteral("CASH_AUDIT_TRAIL"),
                       QStringLiteral("the audit trail of cash boxes, prices and prints"), true),
        // A receipt's send to the fiscal unit is recorded and committed before the
        // unit is called, so that a start after a crash can finish it.
        {40,
         QStringLiteral("FISCAL_PENDING_SENDS"),
         QStringLiteral("the pending sends of receipts to the fiscal unit"),
         [](TDbState& state, const TSchemaProgress&) {
             TDatabaseSchema::CreateTables(&state, {QStringLiteral("ReceiptFiscalPending")});
         },
         {}},
        // A stored report output names the hotel it is of, so a journal reads its
        // own hotels' reports only.
        OwnerMigration(41, QStringLiteral("REPORT_ARCHIVE_HOTEL"), QStringLiteral("the hotel of archived reports"),
                       false),
        // A report print's audit change carries the series row's change date, the
        // day the report is of; a new database gets it from the audit trail's step.
        OwnerMigration(42, QStringLiteral("CASH_AUDIT_TRAIL_CHANGE_DATE"),
                       QStringLiteral("the change dates of report prints in the audit trail"), false),
        // A reservation row never keeps a card's security code, and its card number
        // only enciphered; the rows stored before are cleared and enciphered.
        OwnerMigration(43, QStringLiteral("RESERVATION_CARD_CODES"),
                       QStringLiteral("the cleared card codes and enciphered card numbers of reservations"), false),
        // Databases made before the reservations' functions existed (the early
        // check-out kind, a row's room, the missing name list).
        {44,
         QStringLiteral("RESERVATION_SQL_FUNCTIONS"),
         QStringLiteral("the SQL functions of the reservations"),
         [](TDbState& state, const TSchemaProgress&) { TDatabaseSchema::CreateSqlFunctions(&state); },
         {}},
        // New categories, category groups and collections take their numbers from
        // series that continue above the highest numbers stored.
        OwnerMigration(45, QStringLiteral("CATEGORY_NUMBER_SERIES"),
                       QStringLiteral("the category, group and collection number series above the stored ones"), true),
        // A registration tablet shows the person its user sent to it; the front
        // desk's list joins a guest's note pages into one text in SQL.
        {46,
         QStringLiteral("RESERVATION_TABLETS"),
         QStringLiteral("the persons shown on registration tablets"),
         [](TDbState& state, const TSchemaProgress&) {
             TDatabaseSchema::CreateTables(&state, {QStringLiteral("ReservationTablet")});
             TDatabaseSchema::CreateSqlFunctions(&state);
         },
         {}},
        // Databases made before the room plans' sub-type list and the invoice
        // view's balance and departure functions existed.
        {47,
         QStringLiteral("ROOM_PLAN_AND_INVOICE_VIEW_FUNCTIONS"),
         QStringLiteral("the SQL functions of the room plans and the invoice view"),
         [](TDbState& state, const TSchemaProgress&) { TDatabaseSchema::CreateSqlFunctions(&state); },
         {}},
        // Whether a room is free for a stay is read from the lines departing on
        // the arrival day or later, however long the hotel's history is.
        {49, QStringLiteral("ROOM_LINE_DEPARTURE_INDEX"), QStringLiteral("the room lines' departure index"),
         [](TDbState& state, const TSchemaProgress&) { CreateRoomLineDepartureIndex(state); },
         [](TDbState& state, const TSchemaProgress&) { CreateRoomLineDepartureIndex(state); }},
        // The web shop's orders name the reservation row they were made for.
        {50,
         QStringLiteral("ONLINE_RESERVATION_ORDERS"),
         QStringLiteral("the reservation rows of online orders"),
         [](TDbState& state, const TSchemaProgress&) {
             TDatabaseSchema::CreateTables(&state, {QStringLiteral("OnlineReservationOrder")});
         },
         {}},
        // Whether a hall is free is read from its lines departing on the span's first
        // day or later, however long the hotel's history is.
        {51, QStringLiteral("HALL_LINE_INDEXES"), QStringLiteral("the hall lines' hall and day indexes"),
         [](TDbState& state, const TSchemaProgress&) { CreateHallLineIndexes(state); },
         [](TDbState& state, const TSchemaProgress&) { CreateHallLineIndexes(state); }},
        // Databases made before the owner rooms' winter rules were functions.
        {52,
         QStringLiteral("OWNER_ROOM_WINTER_FUNCTIONS"),
         QStringLiteral("the SQL functions of the owner rooms' winter rules"),
         [](TDbState& state, const TSchemaProgress&) { TDatabaseSchema::CreateSqlFunctions(&state); },
         {}},
        // Databases made before the gift certificates' status function existed.
        {53,
         QStringLiteral("GIFT_CERTIFICATE_FUNCTIONS"),
         QStringLiteral("the SQL function of the gift certificates"),
         [](TDbState& state, const TSchemaProgress&) { TDatabaseSchema::CreateSqlFunctions(&state); },
         {}},
        // The reservation search by a guest's last name walks a key range of the
        // name, however many reservations the hotel has.
        {54, QStringLiteral("RESERVATION_NAME_INDEX"), QStringLiteral("the guest last name index of the reservations"),
         [](TDbState& state, const TSchemaProgress&) { CreateReservationNameIndex(state); },
         [](TDbState& state, const TSchemaProgress&) { CreateReservationNameIndex(state); }},
        // An imported card settlement file is known by the hash of its content.
        OwnerMigration(55, QStringLiteral("TELLER_FILE_HASH"),
                       QStringLiteral("the content hash of imported card settlement files"), false),
        // The debtor report reads the reservation persons through a view.
        OwnerMigration(56, QStringLiteral("DEBTOR_RESERVATION_VIEW"),
                       QStringLiteral("the reservation view of the debtor report"), true),
        // A payment recorded against an invoice is money, summed exactly.
        {57,
         QStringLiteral("DEBTOR_ACCOUNTING_MONEY"),
         QStringLiteral("the recorded invoice payments as money"),
         [](TDbState& state, const TSchemaProgress& progress) {
             MakeColumnMoney(state, QStringLiteral("DebtorAccounting"), QStringLiteral("Amount"), progress);
         },
         {}},
        // The management statistics read their rows through views, and the
        // statistics and the audit trail's reads call functions of their own.
        OwnerMigration(58, QStringLiteral("MIS_OBJECTS"),
                       QStringLiteral("the statistics' views and the functions of the statistics and the audit trail"),
                       true),
        // The arrangement lines are read through views and two functions, and
        // found by day, ware, person and reservation through indexes.
        OwnerMigration(65, QStringLiteral("ARRANGEMENT_VIEWS"),
                       QStringLiteral("the arrangement line views, functions and indexes"), true),
        // The order book's rebuild and reads go by customer, through indexes.
        {66, QStringLiteral("ORDER_BOOK_INDEXES"), QStringLiteral("the order book's customer indexes"),
         [](TDbState& state, const TSchemaProgress&) { CreateOrderBookIndexes(state); },
         [](TDbState& state, const TSchemaProgress&) { CreateOrderBookIndexes(state); }},
        // Databases made before the course arrival list read its instructor roles
        // through a function.
        {68,
         QStringLiteral("COURSE_FUNCTIONS"),
         QStringLiteral("the SQL function of the course arrival list"),
         [](TDbState& state, const TSchemaProgress&) { TDatabaseSchema::CreateSqlFunctions(&state); },
         {}},
        // A ware's price at a moment is read from its recurrence rules by a function.
        OwnerMigration(72, QStringLiteral("RECURRENCE_FUNCTIONS"),
                       QStringLiteral("the rule value function of the recurrence patterns"), true),
        // Whether a line lies within its reservation's stay, and a person's day as text.
        OwnerMigration(73, QStringLiteral("ARRANGEMENT_LINE_FUNCTIONS"),
                       QStringLiteral("the arrangement line functions of the stay and the day text"), true),
        // The calendar's to-do counts read a user's follow-ups through one index.
        {80, QStringLiteral("FOLLOWUP_USER_INDEX"), QStringLiteral("the follow-ups' index by user"),
         [](TDbState& state, const TSchemaProgress&) { CreateFollowUpUserIndex(state); },
         [](TDbState& state, const TSchemaProgress&) { CreateFollowUpUserIndex(state); }},
        // Every room marker (out of order, available, out for service, occupied)
        // has a reservation head row of its own, which its lines are linked to.
        OwnerMigration(81, QStringLiteral("ROOM_MARKER_ROWS"),
                       QStringLiteral("the reservation rows of the room markers"), true),
        // The VAT summary function reads a bill's lines through its line links and a
        // folio's by the folio, each in a statement of its own; a new database gets
        // it from the bill specification's step.
        OwnerMigration(82, QStringLiteral("VAT_SUMMARY_BY_KEY"),
                       QStringLiteral("the VAT summary of a bill or folio read by its key"), false),
        // A swiped card is found by its card string through an index, and every
        // card kind has its row (disabled until the hotel switches it on).
        OwnerMigration(83, QStringLiteral("CARD_REGISTER"), QStringLiteral("the card string index and the card kinds"),
                       true),
        // The channel logs' date windows and their retention go through an index.
        {84, QStringLiteral("CHANNEL_LOG_DATE_INDEXES"), QStringLiteral("the channel logs' indexes by date"),
         [](TDbState& state, const TSchemaProgress&) { CreateChannelLogDateIndexes(state); },
         [](TDbState& state, const TSchemaProgress&) { CreateChannelLogDateIndexes(state); }},
        // A terminal name has one row, letter case and outer spaces aside; rows that
        // repeat a name are merged into the first with what refers to them.
        OwnerMigration(85, QStringLiteral("TERMINAL_NAME_UNIQUE"), QStringLiteral("each terminal name once"), true),
        // Every channel outbox message has its delivery state, written with it.
        {86, QStringLiteral("CHANNEL_OUTBOX_SEND_STATE"),
         QStringLiteral("the delivery state of the channel outbox's messages"),
         [](TDbState& state, const TSchemaProgress&) {
             TDatabaseSchema::CreateTables(&state, {QStringLiteral("OTAPostSendState")});
             CreateOutboxSendStateIndex(state);
         },
         [](TDbState& state, const TSchemaProgress&) { CreateOutboxSendStateIndex(state); }},
        // The interface service's table of its interfaces, which the telephone and
        // pay-TV open and close read.
        {87,
         QStringLiteral("ROOM_INTERFACES_TABLE"),
         QStringLiteral("the interface service's table of interfaces"),
         [](TDbState& state, const TSchemaProgress&) {
             TDatabaseSchema::CreateTables(&state, {QStringLiteral("Interfaces")});
         },
         {}},
        // The availability figures of a period read a count per night and room
        // type that the database keeps as room booking lines change.
        OwnerMigration(88, QStringLiteral("ROOM_NIGHT_COUNTS"),
                       QStringLiteral("the per-night count of the room booking lines"), true),
        // A folio's split folios are counted through an index of their link.
        {89, QStringLiteral("FOLIO_SPLIT_INDEX"), QStringLiteral("the folios' index by the folio they split"),
         [](TDbState& state, const TSchemaProgress&) { CreateFolioSplitIndex(state); },
         [](TDbState& state, const TSchemaProgress&) { CreateFolioSplitIndex(state); }},
        // The invoice search by a bill's number reads the bill, its lines'
        // folios and their balances from indexes alone.
        {90, QStringLiteral("INVOICE_SEARCH_INDEXES"),
         QStringLiteral("the bill, line folio and folio balance indexes of the invoice search"),
         [](TDbState& state, const TSchemaProgress&) { CreateInvoiceSearchIndexes(state); },
         [](TDbState& state, const TSchemaProgress&) { CreateInvoiceSearchIndexes(state); }},
        // A stay's prices are read through an index by product, room type and day.
        {91, QStringLiteral("STAY_PRICE_INDEX"),
         QStringLiteral("the product prices' index by product, room type and day"),
         [](TDbState& state, const TSchemaProgress&) { CreateStayPriceIndex(state); },
         [](TDbState& state, const TSchemaProgress&) { CreateStayPriceIndex(state); }},
        // A folio's lines are indexed once by folio and posting with what the
        // balance sums, in place of one index for each.
        {92, QStringLiteral("FOLIO_LINE_INDEX"),
         QStringLiteral("one index of the folio lines by folio, posting and balance"),
         [](TDbState& state, const TSchemaProgress&) { CreateFolioLineIndex(state); },
         [](TDbState& state, const TSchemaProgress&) { CreateFolioLineIndex(state); }},
        // The index of the folio lines by folio alone goes: the one by folio and
        // posting serves its lookups.
        {93, QStringLiteral("FOLIO_NUMBER_INDEX_DROPPED"),
         QStringLiteral("the folio lines' index by folio alone, served by the one by folio and posting"),
         [](TDbState& state, const TSchemaProgress&) { DropFolioNumberIndex(state); },
         [](TDbState& state, const TSchemaProgress&) { DropFolioNumberIndex(state); }},
        // The folio content views look a line's bill up by its links and the
        // bill's key instead of joining Invoice; a new database gets them from the
        // content views' own step.
        OwnerMigration(94, QStringLiteral("FOLIO_CONTENT_BILL_BY_KEY"),
                       QStringLiteral("the folio content views that look a line's bill up by key"), false),
        // The folio view looks a line's live bill up once a line on PostgreSQL,
        // not again for each of its bill's columns.
        OwnerMigration(95, QStringLiteral("FOLIO_CONTENT_BILL_ONCE"),
                       QStringLiteral("the folio content view that looks a line's live bill up once a line"), false),
    };
}

} // namespace

QString TSchemaMigration::ScriptName() const
{
    return QStringLiteral("MIGRATION%1_%2").arg(Number, 4, 10, QLatin1Char('0')).arg(Name).toUpper();
}

const std::vector<TSchemaMigration>& TDatabaseSchema::Migrations()
{
    static const std::vector<TSchemaMigration> migrations = MakeMigrations();
    return migrations;
}

void TDatabaseSchema::SetWritesKeyFile(bool AWrites)
{
    WritesKeyFile() = AWrites;
}

void TDatabaseSchema::InstallationKeys()
{
    QStringList done;
    TMSSQLRDBFX::MakeScriptList(TXState::GetDefaultState(), done);
    if (!done.contains(kKeyFileScript))
        return; // a database of before the key files: the built-in keys stay
    TCipherKeys::SetKeyFileRequired(true);
    TCipherKeys::Reload();
    // A missing key file is told now; any other fault of it when it is used.
    if (!QFileInfo::exists(TCipherKeys::KeyFilePath()))
        (void)TCipherKeys::Installed();
}

void TDatabaseSchema::SetStoredSettingsCorrection(TStoredSettingsStep AStep)
{
    storedSettingsCorrection.Install(std::move(AStep));
}

void TDatabaseSchema::SetMigrationStep(const QString& AName, TMigrationStep AStep)
{
    MigrationSteps().insert(AName, std::move(AStep));
}

bool TDatabaseSchema::UpToDate()
{
    TDbState* reader = TXState::GetDefaultState();
    return Pending(reader).isEmpty();
}

QStringList TDatabaseSchema::Pending(TDbState* AState)
{
    QStringList done;
    TMSSQLRDBFX::MakeScriptList(AState, done);
    QStringList pending;
    for (const TSchemaMigration& migration : Migrations())
        if (!done.contains(migration.ScriptName()))
            pending << migration.ScriptName();
    return pending;
}

QStringList TDatabaseSchema::Update(TDbState* AState, const TSchemaProgress& AProgress)
{
    if (!AState->Writeable() || !AState->InTransaction())
        throw EOrvantaException(kClass, QStringLiteral("Update"),
                                QStringLiteral("The schema is changed only in a unit of work"));
    // Another workstation updating at the same time waits here for it to end,
    // then sees its record and skips what it did. The lock comes first: even the
    // record's table is made under it.
    TMSSQLRDBFX::LockSchema(AState);
    QStringList done;
    TMSSQLRDBFX::MakeScriptList(AState, done);
    // A database the catalogue step is about to make from nothing needs none of
    // the upgrades of older databases.
    const bool fresh = !done.contains(Migrations().front().ScriptName()) && !HasCatalogueTable(*AState);
    QStringList run;
    for (const TSchemaMigration& migration : Migrations()) {
        if (done.contains(migration.ScriptName()))
            continue;
        Report(AProgress, QStringLiteral("Migration %1: %2").arg(migration.Number).arg(migration.Description));
        if (!fresh)
            migration.Run(*AState, AProgress);
        else if (migration.RunOnNewDatabase)
            migration.RunOnNewDatabase(*AState, AProgress);
        TMSSQLRDBFX::SaveScriptDoneOnce(AState, migration.ScriptName());
        run << migration.ScriptName();
    }
    // The catalogue made every column of a new database as it stands.
    if (fresh)
        TMSSQLRDBFX::SaveScriptDoneOnce(AState, ColumnCheckScriptName());
    if (!run.isEmpty()) {
        Report(AProgress, QStringLiteral("Refreshing the statistics"));
        TMSSQLRDBFX::UpdateStatisticsAfterCommit(AState);
    }
    return run;
}

QStringList TDatabaseSchema::Update(const TSchemaProgress& AProgress)
{
    // An up-to-date database is only read: no write lock is taken, so a start
    // never waits for another program's writer.
    if (UpToDate())
        return {};
    QStringList run;
    InSchemaWork(QStringLiteral("TDatabaseSchema.Update"), [&](TDbState* state) { run = Update(state, AProgress); });
    return run;
}

int TDatabaseSchema::CreateCatalogueTables(TDbState* AState)
{
    const QHash<QString, QSet<QString>> existing = DatabaseColumns(AState);
    int created = 0;
    for (int i = 0; i < OrvantaDef().Count(); ++i) {
        const TTableDef& def = OrvantaDef().Items(i);
        const auto table = existing.constFind(def.TableName.toLower());
        if (table == existing.constEnd()) {
            TMSSQLRDBFX::CreateTable(AState, def);
            ++created;
            continue;
        }
        for (int c = 0; c < def.Count(); ++c)
            if (IsTableColumn(def.Items(c)) && !table->contains(def.Items(c).FieldName.toLower()))
                TMSSQLRDBFX::AddColumn(AState, def, def.Items(c).FieldName);
    }
    return created;
}

void TDatabaseSchema::CreateTables(TDbState* AState, const QStringList& ATableNames)
{
    QSet<QString> tables;
    for (const QString& name : ATableNames) {
        const TTableDef& def = CatalogueTable(name);
        TMSSQLRDBFX::CreateTable(AState, def, true);
        tables.insert(def.TableName.toLower());
    }
    CreateIndexes(*AState, tables, {});
}

void TDatabaseSchema::CreateSqlFunctions(TDbState* AState)
{
    // The schema's own function even where its area was not registered.
    const TSqlFunction& own = GetReservationExternalReferenceFunction();
    std::vector<TSqlFunction> functions = TSqlFunctionRegistry::All();
    if (std::none_of(functions.begin(), functions.end(),
                     [&](const TSqlFunction& f) { return f.Name.compare(own.Name, Qt::CaseInsensitive) == 0; }))
        functions.push_back(own);
    if (AState->Dialect().Provider() != TDbProvider::PostgreSQL)
        return; // SQLite connections register them when they open
    for (const TSqlFunction& function : functions)
        if (!function.PostgreSQLCreate.isEmpty())
            AState->Execute(QStringLiteral("/*TDatabaseSchema.CreateSqlFunctions*/") + function.PostgreSQLCreate);
}

const std::vector<TSchemaIndex>& TDatabaseSchema::CatalogueIndexes()
{
    static const std::vector<TSchemaIndex> indexes = [] {
        std::vector<TSchemaIndex> result;
        QSet<QString> seen;
        const TOrvantaDef& catalogue = OrvantaDef();
        auto consider = [&](const QString& tableName, const QString& columnNames) {
            const TTableDef* def = catalogue.GetTableByName(tableName);
            if (!def)
                return; // a related table outside the catalogue
            QStringList columns;
            for (const QString& name : columnNames.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
                const int at = def->Exist(name);
                if (at < 0 || !IsTableColumn(def->Items(at)))
                    return;
                columns << def->Items(at).FieldName;
            }
            if (columns.isEmpty())
                return;
            const QStringList keys = def->GetKeyFieldNames().split(QLatin1Char(';'), Qt::SkipEmptyParts);
            if (StartsWith(keys, columns))
                return; // the primary key's index serves
            TSchemaIndex index{IndexName(def->TableName, columns), def->TableName, columns.join(QLatin1Char(';'))};
            for (const TSchemaIndex& wider : WiderIndexes())
                if (wider.TableName.compare(def->TableName, Qt::CaseInsensitive) == 0
                    && StartsWith(wider.Columns.split(QLatin1Char(';')), columns))
                    index = wider;
            const QString key = (index.TableName + QLatin1Char('|') + index.Columns).toLower();
            if (seen.contains(key))
                return;
            seen.insert(key);
            result.push_back(std::move(index));
        };
        for (int t = 0; t < catalogue.Count(); ++t) {
            const TTableDef& def = catalogue.Items(t);
            for (int i = 0; i < def.Count(); ++i) {
                const TAttribute& a = def.Items(i);
                if (a.FTableName.isEmpty())
                    continue;
                consider(def.TableName, a.KeyNames);
                consider(a.FTableName, a.FKeyNames);
            }
        }
        return result;
    }();
    return indexes;
}

QString TSchemaColumnChange::Text() const
{
    return QStringLiteral("%1.%2: %3 in the database, %4 in the catalogue").arg(TableName, ColumnName, Found, Wanted);
}

QList<TSchemaColumnChange> TDatabaseSchema::ColumnChanges(TDbState* AState)
{
    QList<TSchemaColumnChange> changes;
    for (const TColumnWork& w : ColumnWork(AState))
        changes << w.Change;
    return changes;
}

QList<TSchemaColumnChange> TDatabaseSchema::ApplyColumnWidenings(TDbState* AState, const TSchemaProgress& AProgress)
{
    QList<TColumnWork> safe;
    QList<TSchemaColumnChange> left;
    for (const TColumnWork& w : ColumnWork(AState)) {
        if (w.Change.Safe) {
            Report(AProgress, QStringLiteral("Widening %1").arg(w.Change.Text()));
            safe << w;
        } else {
            Report(AProgress, QStringLiteral("Not changed, to be changed by hand: %1").arg(w.Change.Text()));
            left << w.Change;
        }
    }
    ApplyWidenings(*AState, safe);
    return left;
}

QList<TSchemaColumnChange> TDatabaseSchema::ApplyColumnWidenings(const TSchemaProgress& AProgress)
{
    // Only read while nothing is to be widened: no write lock is taken.
    const QList<TSchemaColumnChange> changes = ColumnChanges(TXState::GetDefaultState());
    if (std::none_of(changes.begin(), changes.end(), [](const TSchemaColumnChange& c) { return c.Safe; })) {
        for (const TSchemaColumnChange& c : changes)
            Report(AProgress, QStringLiteral("Not changed, to be changed by hand: %1").arg(c.Text()));
        return changes;
    }
    QList<TSchemaColumnChange> left;
    InSchemaWork(QStringLiteral("TDatabaseSchema.ApplyColumnWidenings"), [&](TDbState* state) {
        TMSSQLRDBFX::LockSchema(state);
        left = ApplyColumnWidenings(state, AProgress);
    });
    return left;
}

quint64 TDatabaseSchema::ColumnInspections()
{
    return columnInspections.load();
}

QString TDatabaseSchema::ColumnCheckScriptName()
{
    static const QString name = [] {
        QCryptographicHash digest(QCryptographicHash::Md5);
        for (int i = 0; i < OrvantaDef().Count(); ++i) {
            const TTableDef& def = OrvantaDef().Items(i);
            for (int c = 0; c < def.Count(); ++c) {
                const TAttribute& a = def.Items(c);
                if (IsTableColumn(a))
                    digest.addData(QStringLiteral("%1.%2:%3:%4:%5;")
                                       .arg(def.TableName, a.FieldName)
                                       .arg(int(a.DataType))
                                       .arg(a.FieldSize)
                                       .arg(a.Required || a.KeyField ? 1 : 0)
                                       .toUtf8());
            }
        }
        return QStringLiteral("COLUMNS_") + QString::fromLatin1(digest.result().toHex().left(16)).toUpper();
    }();
    return name;
}

QList<TSchemaColumnChange> TDatabaseSchema::CheckColumnsAtStart(const TSchemaProgress& AProgress)
{
    const QString checked = ColumnCheckScriptName();
    QStringList done;
    TMSSQLRDBFX::MakeScriptList(TXState::GetDefaultState(), done);
    if (done.contains(checked))
        return {};
    const QList<TSchemaColumnChange> left = ApplyColumnWidenings(AProgress);
    if (left.isEmpty())
        InSchemaWork(QStringLiteral("TDatabaseSchema.CheckColumnsAtStart"), [&](TDbState* state) {
            // Another start may record it at the same time.
            TMSSQLRDBFX::LockSchema(state);
            QStringList recorded;
            TMSSQLRDBFX::MakeScriptList(state, recorded);
            if (!recorded.contains(checked))
                TMSSQLRDBFX::SaveScriptDoneOnce(state, checked);
        });
    return left;
}

} // namespace vendrix
