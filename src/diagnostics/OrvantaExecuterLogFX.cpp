/*
 * Stores execution log entries in bulk and reads them back by day. Writing splits the entries into
 * statements of at most a hundred rows, binds every value by a name built from row and column, and
 * turns a failure into an EDbError that carries the SQL. Reading only prepares the selection, and
 * the caller then opens the client dataset. The clean-up hands the retention days of the settings
 * to a stored procedure.
 */
#include "diagnostics/OrvantaExecuterLogFX.h"

#include "data/DbState.h"
#include "data/sets/StoredProc.h"
#include "diagnostics/DiagnosticsConfig.h"
#include "diagnostics/procedures/OrvantaExecuterLogCleanup.h"
#include "schema/defs/OrvantaExecuterLogDef.h"

#include <QSqlError>
#include <QSqlQuery>

namespace vendrix {

namespace {

const QString FXName = QStringLiteral("TOrvantaExecuterLogFX");

// Rows per INSERT: few round trips, and far below both engines' limits on the
// number of parameters of one statement.
constexpr int RowsPerStatement = 100;
// Must equal the number of columns listed in InsertSQL and of values bound in WriteToLog, in the
// same order. A full statement has 100 * 8 = 800 parameters.
constexpr int ColumnsPerRow = 8;

// Builds the statement for ARows rows with placeholders :p<row>_<column>, both counted from 0. Two
// rows give VALUES (:p0_0,...,:p0_7),(:p1_0,...,:p1_7). ARows must be at least 1, or nothing
// follows VALUES.
QString InsertSQL(int ARows)
{
    QString sql = QStringLiteral("/*TOrvantaExecuterLogFX.WriteToLog*/INSERT INTO OrvantaExecuterLog "
                                 "(LogType, ClassName, ProcedureName, FK_UserIDNumber, LogText, ModuleName, "
                                 "SessionId, DateStamp) VALUES ");
    for (int r = 0; r < ARows; ++r) {
        sql += r == 0 ? QStringLiteral("(") : QStringLiteral(",(");
        for (int c = 0; c < ColumnsPerRow; ++c)
            sql += (c == 0 ? QStringLiteral(":p%1_%2") : QStringLiteral(",:p%1_%2")).arg(r).arg(c);
        sql += QLatin1Char(')');
    }
    return sql;
}

// Empty texts are written as empty texts, never as NULL.
QString Text(const QString& AValue, int ASize = -1)
{
    // A negative size makes left() return the whole text, so the default means uncut.
    return AValue.isNull() ? QStringLiteral("") : AValue.left(ASize);
}

int ColumnSize(const QString& AColumn)
{
    return TOrvantaExecuterLogFX::Def().GetItem(AColumn).FieldSize;
}

} // namespace

void TOrvantaExecuterLogFieldsRec::Clear()
{
    LogType = letNone;
    ClassName.clear();
    ProcedureName.clear();
    LogText.clear();
    UserIDNumber = 0;
}

TOrvantaExecuterLogFX::TOrvantaExecuterLogFX(TDbState* AState) : TExtQuery(AState, FXName, &Def()) {}

const TTableDef& TOrvantaExecuterLogFX::Def()
{
    // Built on first use and kept until the program ends, because each query is constructed with
    // its address.
    static const TOrvantaExecuterLogDef def;
    return def;
}

bool TOrvantaExecuterLogFX::WriteToLog(TDbState* AState, const TOrvantaExecuterLogFieldsRec& AData)
{
    return WriteToLog(AState, std::vector<TOrvantaExecuterLogFieldsRec>{AData}) > 0;
}

// Works through AData in slices. 250 entries become statements of 100, 100 and 50 rows: the first
// two share one prepared query, the last gets its own. An empty list runs no statement and gives
// 0, but a missing or read-only state raises even then. When a later slice fails, the earlier ones
// have been executed, and without a transaction around the call they stay.
int TOrvantaExecuterLogFX::WriteToLog(TDbState* AState, const std::vector<TOrvantaExecuterLogFieldsRec>& AData)
{
    if (!AState || !AState->Writeable())
        throw EOrvantaException(FXName, QStringLiteral("WriteToLog"), QStringLiteral("Do not use ReadOnly connection!"));
    // The sizes come from the table definition and are looked up once per run of the program.
    // LogText has no such limit here and is bound whole.
    static const int classSize = ColumnSize(QStringLiteral("ClassName"));
    static const int procedureSize = ColumnSize(QStringLiteral("ProcedureName"));
    static const int moduleSize = ColumnSize(QStringLiteral("ModuleName"));
    static const int sessionSize = ColumnSize(QStringLiteral("SessionId"));
    const TSqlDialect& dialect = AState->Dialect();
    // Taken once, so all entries of this call without a valid time get the same stamp.
    const QDateTime now = QDateTime::currentDateTime();
    QSqlQuery full(AState->Database());
    bool fullPrepared = false;
    int written = 0;
    for (size_t first = 0; first < AData.size(); first += RowsPerStatement) {
        const int rows = int(std::min<size_t>(RowsPerStatement, AData.size() - first));
        QSqlQuery rest(AState->Database());
        QSqlQuery& q = rows == RowsPerStatement ? full : rest;
        const QString sql = InsertSQL(rows);
        // The full-size query is prepared only at its first use, since its SQL is the same for
        // every full slice; the shorter one is always prepared.
        if ((&q == &full && !fullPrepared) || &q == &rest) {
            if (!q.prepare(sql))
                throw EDbError(FXName + QStringLiteral(": ") + q.lastError().text() + QLatin1Char('\r') + sql,
                               q.lastError().nativeErrorCode());
            fullPrepared = fullPrepared || &q == &full;
        }
        for (int r = 0; r < rows; ++r) {
            const TOrvantaExecuterLogFieldsRec& e = AData[first + size_t(r)];
            // The order follows the column list of InsertSQL; swapping two values here would store
            // them in the wrong columns without a complaint from the binding.
            const QVariant values[ColumnsPerRow] = {
                int(e.LogType), Text(e.ClassName, classSize), Text(e.ProcedureName, procedureSize), e.UserIDNumber,
                Text(e.LogText), Text(e.ModuleName, moduleSize), Text(e.Guid, sessionSize),
                dialect.DateTimeParam(e.DateStamp.isValid() ? e.DateStamp : now)};
            for (int c = 0; c < ColumnsPerRow; ++c)
                q.bindValue(QStringLiteral(":p%1_%2").arg(r).arg(c), values[c]);
        }
        if (!q.exec()) {
            const QSqlError error = q.lastError();
            // This first error is never thrown. It only lets GetSQLErrorCode derive the general
            // code from the driver's native one, which the thrown error then carries as well.
            EDbError raw(error.text(), error.nativeErrorCode());
            throw EDbError(FXName + QStringLiteral(": ") + error.text() + QLatin1Char('\r') + sql,
                           error.nativeErrorCode(), TBaseQuery::GetSQLErrorCode(AState, raw));
        }
        written += rows;
    }
    // Set only when all slices succeeded; after an exception the state keeps its previous count.
    AState->LastRowCount = written;
    return written;
}

void TOrvantaExecuterLogFX::SelectByDate(const QDate& AFromDate, const QDate& AToDate)
{
    Close();
    ClearSQL(false);
    SelectSQL().Add(FXName, QStringLiteral("SelectByDate"), QStringLiteral("SELECT *"));
    SelectSQL().Add(QStringLiteral("FROM OrvantaExecuterLog") + GetTableHintSQL());
    SelectSQL().Add(QStringLiteral("WHERE OrvantaExecuterLog.DateStamp >= :pFromDate"));
    SelectSQL().Add(QStringLiteral("  AND OrvantaExecuterLog.DateStamp < :pToDate"));
    // Whole days: up to, not including, the start of the day after the last one.
    Params().Set(QStringLiteral("pFromDate"), Dialect().DateParam(AFromDate));
    // The upper bound is exclusive: for 3 to 5 March it is 6 March, so an entry of 5 March
    // 23:59:59.999 is still found. The same date for both ends selects that one day.
    Params().Set(QStringLiteral("pToDate"), Dialect().DateParam(AToDate.addDays(1)));
    SetOrderBySQL(QStringLiteral("ORDER BY OrvantaExecuterLog.ID DESC"));
}

bool TOrvantaExecuterLogFX::Cleanup(TDbState* AState)
{
    if (!AState)
        return true;
    TExtStoredProc proc(QStringLiteral("OrvantaExecuterLogCleanup"), AState);
    proc.ParamByName(QStringLiteral("KeepDays")).Value = DiagnosticsConfig()->ExecuterLogKeepDays;
    proc.ExecProc();
    return true;
}

void TOrvantaExecuterLogFX::CreateDateIndex(TDbState* AState)
{
    AState->Execute(QStringLiteral("/*TOrvantaExecuterLogFX.CreateDateIndex*/CREATE INDEX IF NOT EXISTS %1 "
                                   "ON OrvantaExecuterLog (DateStamp)")
                        .arg(DateIndexName()));
}

QString TOrvantaExecuterLogFX::LogTypeGetText(const QVariant& AValue)
{
    // The range is checked before the cast, so only a declared level reaches LogEntryDisplayName.
    // A NULL field becomes an empty text, fails the conversion and gives an empty result.
    bool ok = false;
    const int level = AValue.toString().trimmed().toInt(&ok);
    if (!ok || level < letNone || level > letError)
        return {};
    return LogEntryDisplayName(TLogEntryType(level));
}

} // namespace vendrix
