#include "schema/RDBFX.h"

#include "data/DbState.h"
#include "data/DbUser.h"
#include "data/XState.h"

#include <QDate>
#include <QRegularExpression>

namespace vendrix {

namespace {

const QString kClass = QStringLiteral("TMSSQLRDBFX");
const QString kScriptsOnce = QStringLiteral("ScriptsOnce");
// The longest script name the bookkeeping table holds.
constexpr int kScriptNameSize = 50;

// Names are written into DDL text, so only plain identifiers pass.
void CheckName(const QString& AMethod, const QString& AName)
{
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!identifier.match(AName).hasMatch())
        throw EOrvantaException(kClass, AMethod, QStringLiteral("'%1' is no valid object name").arg(AName));
}

void RunDDL(TDbState* AState, const QString& AMethod, const QString& ASql)
{
    AState->Execute(QStringLiteral("/*TMSSQLRDBFX.%1*/").arg(AMethod) + ASql);
}

QString FirstValue(TMSSQLRDBFX& AQuery)
{
    AQuery.Open();
    return AQuery.IsEmpty() ? QString() : AQuery.FieldValue(0).toString();
}

// Whether the record of scripts exists; it is created when missing and the
// state may write. Created inside the caller's unit of work: a separate
// connection could not create it while this one holds SQLite's write lock, and
// a table created outside would outlive a roll-back of the scripts it records.
bool EnsureScriptsOnce(TDbState* AState)
{
    if (TMSSQLRDBFX::TableExists(AState, kScriptsOnce))
        return true;
    if (!AState->Writeable())
        return false;
    TMSSQLRDBFX::CreateTable(AState, TMSSQLRDBFX::ScriptsOnceDef(), true);
    return true;
}

void InsertScript(TDbState* AState, const QString& AMethod, const QString& AName)
{
    if (AName.isEmpty() || AName.size() > kScriptNameSize)
        throw EOrvantaException(
            kClass, AMethod,
            QStringLiteral("A script name must have 1 to %1 characters: '%2'").arg(kScriptNameSize).arg(AName));
    TBaseQuery insert(AState);
    insert.SetCommand(QStringLiteral("/*TMSSQLRDBFX.%1*/INSERT INTO ScriptsOnce (FileName, Done) "
                                     "VALUES (:pFileName, :pDone)")
                          .arg(AMethod));
    insert.CommandParams().Set(QStringLiteral("pFileName"), AName);
    insert.CommandParams().Set(QStringLiteral("pDone"), AState->Dialect().DateParam(QDate::currentDate()));
    insert.ExecSQL();
}

} // namespace

TMSSQLRDBFX::TMSSQLRDBFX(TDbState* AState) : TExtQuery(AState, kClass) {}

void TMSSQLRDBFX::SelectVersion()
{
    SelectSQL().Add(ClassName(), QStringLiteral("SelectVersion"), Dialect().ServerVersionSQL());
}

void TMSSQLRDBFX::SelectVersionNew()
{
    SelectSQL().Add(ClassName(), QStringLiteral("SelectVersionNew"), Dialect().ProductVersionSQL());
}

void TMSSQLRDBFX::SelectTableList()
{
    SelectSQL().Add(ClassName(), QStringLiteral("SelectTableList"), Dialect().TableListSQL());
}

void TMSSQLRDBFX::SelectTableColumnList()
{
    SelectSQL().Add(ClassName(), QStringLiteral("SelectTableColumnList"), Dialect().TableColumnsSQL());
}

void TMSSQLRDBFX::SelectIndexList()
{
    SelectSQL().Add(ClassName(), QStringLiteral("SelectIndexList"), Dialect().IndexListSQL());
}

QString TMSSQLRDBFX::GetMSSQLVersion(TDbState* AState)
{
    TMSSQLRDBFX query(AState);
    query.SelectVersion();
    const QString text = FirstValue(query);
    const QString marker = QStringLiteral("SQL Server ");
    const int at = text.indexOf(marker);
    return at < 0 ? text : text.mid(at + marker.size(), 7);
}

TVersionNumber TMSSQLRDBFX::GetMSSQLVersionNew(TDbState* AState)
{
    TMSSQLRDBFX query(AState);
    query.SelectVersionNew();
    TVersionNumber version;
    query.Open();
    if (query.IsEmpty())
        return version;
    version.Comments = query.FieldValue(0).toString();
    const QStringList parts = version.Comments.split(QLatin1Char('.'));
    quint16* numbers[] = {&version.V1, &version.V2, &version.V3, &version.V4};
    for (int i = 0; i < 4 && i < parts.size(); ++i)
        *numbers[i] = static_cast<quint16>(parts[i].toUShort());
    return version;
}

void TMSSQLRDBFX::LockSchema(TDbState* AState)
{
    const QString lock = AState->Dialect().KeyLockSQL();
    if (lock.isEmpty())
        return;
    // The other program may be in the middle of a whole creation.
    constexpr int kSchemaLockWait = 120000;
    if (AState->LockTimeOut() < kSchemaLockWait)
        AState->SetLockTimeOut(kSchemaLockWait);
    TBaseQuery q(AState);
    q.SetCommand(QStringLiteral("/*TMSSQLRDBFX.LockSchema*/") + lock);
    q.CommandParams().Set(QStringLiteral("pLockKey"), QStringLiteral("vendrix.schema"));
    q.Open();
}

bool TMSSQLRDBFX::CreateDatabaseIfMissing(const QStringList& AParams)
{
    if (ParamValue(AParams, QStringLiteral("Provider")).compare(QLatin1String("postgres"), Qt::CaseInsensitive) != 0)
        return false;
    const QString name =
        ParamValue(AParams, QStringLiteral("Database")).remove(QLatin1Char('[')).remove(QLatin1Char(']'));
    if (name.isEmpty())
        throw EOrvantaException(kClass, QStringLiteral("CreateDatabaseIfMissing"), QStringLiteral("No database named"));
    if (name.toUtf8().size() > MaxPostgresNameBytes)
        throw EOrvantaException(kClass, QStringLiteral("CreateDatabaseIfMissing"),
                                QStringLiteral("The database name %1 is longer than %2 bytes; PostgreSQL would cut it")
                                    .arg(name)
                                    .arg(MaxPostgresNameBytes));
    QStringList params = AParams;
    SetParamValue(params, QStringLiteral("Database"), QStringLiteral("postgres"));
    std::unique_ptr<TDbState> server = CreateDbState(QStringLiteral("postgres"));
    server->SetupConnection(QStringLiteral("CreateDatabase"), params, false);
    server->SetTextRulesUnchecked();
    server->SetConnected(true);
    // Two creators at once take turns: the second finds the database made. The
    // lock is the session's and ends with the connection.
    server->Execute(QStringLiteral(
        "/*TMSSQLRDBFX.CreateDatabaseIfMissing*/SELECT pg_advisory_lock(hashtext('vendrix.create-database'))"));
    TBaseQuery exists(server.get());
    exists.SetCommand(QStringLiteral("/*TMSSQLRDBFX.CreateDatabaseIfMissing*/SELECT COUNT(*) FROM pg_database "
                                     "WHERE datname = :pName"));
    exists.CommandParams().Set(QStringLiteral("pName"), name);
    exists.Open();
    if (exists.FieldValue(0).toInt() > 0)
        return false;
    // Quoted, so the database keeps the name the settings file gives exactly,
    // as the connection asks for it.
    QString quoted = name;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    // The text rules are the database's own, not the cluster's defaults: text
    // columns lower letters under LC_CTYPE C.UTF-8 (glibc's, built in since 2.35:
    // each letter lowered by its simple Unicode mapping, as the embedded engine
    // does) and sort by LC_COLLATE C (code-point order, as the embedded engine
    // sorts, and a prefix is then a key range). An ICU locale would lower by full
    // and contextual mappings ("İ" to two characters, a final sigma by its place)
    // that the embedded engine does not share. template0 takes any locale.
    RunDDL(server.get(), QStringLiteral("CreateDatabaseIfMissing"),
           QStringLiteral("/*TMSSQLRDBFX.CreateDatabaseIfMissing*/CREATE DATABASE \"") + quoted
               + QStringLiteral("\" TEMPLATE template0 ENCODING 'UTF8' LOCALE_PROVIDER libc "
                                "LC_COLLATE 'C' LC_CTYPE 'C.UTF-8'"));
    return true;
}

void TMSSQLRDBFX::CreateTable(TDbState* AState, const TTableDef& ADef, bool AIfNotExists)
{
    CheckName(QStringLiteral("CreateTable"), ADef.TableName);
    const QString textType = AState->Dialect().TextTypeSetupSQL();
    if (!textType.isEmpty())
        RunDDL(AState, QStringLiteral("CreateTable"), textType);
    RunDDL(AState, QStringLiteral("CreateTable"), AState->Dialect().CreateTableSQL(ADef, AIfNotExists));
}

void TMSSQLRDBFX::DeleteTable(TDbState* AState, const QString& AName)
{
    CheckName(QStringLiteral("DeleteTable"), AName);
    AState->Execute(DeleteTableSQL(AState->Dialect(), AName));
}

QString TMSSQLRDBFX::DeleteTableSQL(const TSqlDialect& ADialect, const QString& AName)
{
    return QStringLiteral("/*TMSSQLRDBFX.DeleteTable*/DROP TABLE ") + ADialect.TableName(AName);
}

void TMSSQLRDBFX::AddColumn(TDbState* AState, const TTableDef& ADef, const QString& AColumnName)
{
    CheckName(QStringLiteral("AddColumn"), ADef.TableName);
    CheckName(QStringLiteral("AddColumn"), AColumnName);
    RunDDL(AState, QStringLiteral("AddColumn"), AState->Dialect().AddColumnSQL(ADef, ADef.GetItem(AColumnName)));
}

void TMSSQLRDBFX::CreateIndex(TDbState* AState, const QString& AName, const QString& ATableName,
                              const QString& AColumns, bool AUnique, const QString& APartial)
{
    CheckName(QStringLiteral("CreateIndex"), AName);
    CheckName(QStringLiteral("CreateIndex"), ATableName);
    for (QString column : AColumns.split(QLatin1Char(';'))) {
        if (column.endsWith(QLatin1String(" DESC"), Qt::CaseInsensitive))
            column.chop(5);
        CheckName(QStringLiteral("CreateIndex"), column);
    }
    RunDDL(AState, QStringLiteral("CreateIndex"),
           AState->Dialect().CreateIndexSQL(AName, ATableName, AColumns, AUnique, APartial));
}

void TMSSQLRDBFX::DropIndex(TDbState* AState, const QString& AName)
{
    CheckName(QStringLiteral("DropIndex"), AName);
    AState->Execute(QStringLiteral("/*TMSSQLRDBFX.DropIndex*/DROP INDEX IF EXISTS ") + AName);
}

void TMSSQLRDBFX::RecompileObject(TDbState* AState, const QString& AValue)
{
    CheckName(QStringLiteral("RecompileObject"), AValue);
    const QString sql = AState->Dialect().AnalyzeSQL(AValue);
    if (AState->Writeable()) {
        RunDDL(AState, QStringLiteral("RecompileObject"), sql);
        return;
    }
    // Statistics are written into the database, which a reading state may not
    // do on SQLite: a short unit of work of its own writes them.
    TXStateGuard work(QStringLiteral("TMSSQLRDBFX.RecompileObject"));
    RunDDL(work.State(), QStringLiteral("RecompileObject"), sql);
    work.Commit();
}

void TMSSQLRDBFX::UpdateStatistics(TDbState* AState)
{
    // The changes committed just before would otherwise be counted after the
    // analysis, as if made since.
    const QString report = AState->Dialect().ReportChangesSQL();
    if (!report.isEmpty() && !AState->InTransaction())
        AState->Execute(report);
    RunDDL(AState, QStringLiteral("UpdateStatistics"), AState->Dialect().AnalyzeSQL());
}

void TMSSQLRDBFX::UpdateStatisticsAfterCommit(TDbState* AState)
{
    if (AState->Dialect().InProcess())
        UpdateStatistics(AState);
    else
        AState->AfterCommit([AState] { UpdateStatistics(AState); });
}

const TTableDef& TMSSQLRDBFX::ScriptsOnceDef()
{
    static const TTableDef def = [] {
        TTableDef d(kScriptsOnce);
        d.Add(QStringLiteral("FileName"), ftString, kScriptNameSize, true, true, false, 0, 0);
        d.Add(QStringLiteral("Done"), ftTimeStamp, 8, true, true, false, 0, 0);
        return d;
    }();
    return def;
}

bool TMSSQLRDBFX::TableExists(TDbState* AState, const QString& ATableName)
{
    TMSSQLRDBFX query(AState);
    query.SelectTableList();
    query.Open();
    for (query.First(); !query.Eof(); query.Next())
        if (query.FieldValue(0).toString().compare(ATableName, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

void TMSSQLRDBFX::MakeScriptList(TDbState* AState, QStringList& AStringList)
{
    AStringList.clear();
    if (!EnsureScriptsOnce(AState))
        return;
    TBaseQuery query(AState);
    query.SetCommand(QStringLiteral("/*TMSSQLRDBFX.MakeScriptList*/SELECT FileName FROM ScriptsOnce"));
    query.Open();
    for (query.First(); !query.Eof(); query.Next())
        AStringList << query.FieldValue(0).toString().toUpper();
}

void TMSSQLRDBFX::SaveScriptDoneOnce(TDbState* AState, const QString& AFileName)
{
    EnsureScriptsOnce(AState);
    InsertScript(AState, QStringLiteral("SaveScriptDoneOnce"), AFileName.toUpper());
}

void TMSSQLRDBFX::SaveScriptList(TDbState* AState, const QStringList& AStringList)
{
    EnsureScriptsOnce(AState);
    for (const QString& line : AStringList)
        if (line.startsWith(QLatin1Char(':')))
            InsertScript(AState, QStringLiteral("SaveScriptList"), line.mid(1));
}

} // namespace vendrix
