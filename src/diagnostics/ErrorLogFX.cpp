/*
 * Builds and runs the SQL that lists, counts, deletes and inserts error reports. The selecting
 * methods only prepare a statement, which the caller then opens, while the counting methods open
 * and close the query themselves. Both kinds replace the SQL held by the object, so one object
 * serves one selection at a time. Add needs no object and works on the caller's writeable state.
 */
#include "diagnostics/ErrorLogFX.h"

#include "data/DbState.h"
#include "schema/defs/ErrorLogDef.h"

namespace vendrix {

namespace {
const QString FXName = QStringLiteral("TErrorLogFX");
} // namespace

TErrorLogFX::TErrorLogFX(TDbState* AState) : TExtQuery(AState, FXName, &Def()) {}

const TTableDef& TErrorLogFX::Def()
{
    // Built once, on the first call, and kept until the program ends, so the pointer each query
    // takes in its constructor stays valid.
    static const TErrorLogDef def;
    return def;
}

void TErrorLogFX::SelectErrorLogs(TErrorLogStateSet AErrorLogState)
{
    // An empty set would produce "State IN()", which is no usable condition, so it is refused
    // before the current query is touched.
    if (AErrorLogState.IsEmpty())
        throw EOrvantaException(FXName, QStringLiteral("SelectErrorLogs"), QStringLiteral("No state given"));
    // Only the three known states are tested, and their stored ordinals go into the SQL: {eltNone,
    // eltSendt} gives "State IN(0,2)".
    QStringList states;
    for (TErrorLogState s : {eltNone, eltPending, eltSendt})
        if (AErrorLogState.Contains(s))
            states << QString::number(int(s));
    // Closing and clearing first lets the object be reused; otherwise conditions of an earlier
    // selection would remain.
    Close();
    ClearSQL(false);
    SelectSQL().Add(FXName, QStringLiteral("SelectErrorLogs"),
                    QStringLiteral("SELECT ErrorLogNumber, Date, Note, State FROM ErrorLog") + GetTableHintSQL());
    WhereSQL().Add(QStringLiteral("AND State IN(") + states.join(QLatin1Char(',')) + QLatin1Char(')'));
}

void TErrorLogFX::SelectNotMailedErrorLogs(int AMaxCount)
{
    Close();
    ClearSQL(false);
    SelectSQL().Add(FXName, QStringLiteral("SetupNotMailedErrorLogSQL"),
                    QStringLiteral("SELECT ErrorLog.* FROM ErrorLog") + GetTableHintSQL());
    WhereSQL().Add(QStringLiteral("AND State = %1").arg(int(eltPending)));
    // A count of 5 gives "ORDER BY Date LIMIT 5"; 0 or a negative count leaves the limit out and
    // selects every pending report.
    SetOrderBySQL(AMaxCount >= 1 ? QStringLiteral("ORDER BY Date LIMIT %1").arg(AMaxCount)
                                 : QStringLiteral("ORDER BY Date"));
}

int TErrorLogFX::GetNotMailedErrorLogCount()
{
    Close();
    ClearSQL(false);
    SelectSQL().Add(FXName, QStringLiteral("SetupNotMailedErrorLogSQL"),
                    QStringLiteral("SELECT Count(*) AS LogCount FROM ErrorLog") + GetTableHintSQL());
    WhereSQL().Add(QStringLiteral("AND State = %1").arg(int(eltPending)));
    Open();
    const int count = FieldByName(QStringLiteral("LogCount")).toInt();
    Close();
    return count;
}

// Leaves the query closed. An invalid day adds no condition, which is how all reports are counted.
int TErrorLogFX::GetErrorLogCount(const QDate& ADay)
{
    Close();
    ClearSQL(false);
    SelectSQL().Add(FXName, QStringLiteral("GetErrorLogCount"),
                    QStringLiteral("SELECT Count(*) FROM ErrorLog") + GetTableHintSQL());
    if (ADay.isValid()) {
        // Whole days: from the day's start up to, not including, the next day's.
        WhereSQL().Add(QStringLiteral("AND Date >= :pDayStart AND Date < :pDayEnd"));
        Params().Set(QStringLiteral("pDayStart"), Dialect().DateParam(ADay));
        Params().Set(QStringLiteral("pDayEnd"), Dialect().DateParam(ADay.addDays(1)));
    }
    Open();
    const int count = IsEmpty() ? 0 : FieldValue(0).toInt();
    Close();
    return count;
}

void TErrorLogFX::DeleteCsv(const QString& ACsv)
{
    if (ACsv.trimmed().isEmpty())
        return;
    QStringList numbers;
    // Each item is parsed and printed again, so only whole numbers reach the SQL text: "12, x,007"
    // becomes "12,7".
    for (const QString& item : ACsv.split(QLatin1Char(','))) {
        bool ok = false;
        const int number = item.trimmed().toInt(&ok);
        if (ok)
            numbers << QString::number(number);
    }
    if (numbers.isEmpty())
        return;
    // A separate statement on the same state does the deleting, so the selection held by this
    // object is not overwritten. Committing is left to the owner of that state.
    TBaseQuery statement(TBaseQuery::State());
    statement.SetCommand(QStringLiteral("/*TErrorLogFX.DeleteCsv*/DELETE FROM ErrorLog\nWHERE ErrorlogNumber in (%1)")
                             .arg(numbers.join(QLatin1Char(','))));
    statement.ExecSQL();
}

// Does not commit: the row lasts only if the caller commits its unit of work, as
// TErrorLogStore::SaveReport does.
qint64 TErrorLogFX::Add(TDbState* AState, const QDateTime& ADate, const QString& ANote, const QByteArray& AScreenDump,
                        const QByteArray& ALogFile)
{
    if (!AState || !AState->Writeable())
        throw EOrvantaException(FXName, QStringLiteral("Add"), QStringLiteral("Do not use ReadOnly connection!"));
    TBaseQuery insert(AState);
    insert.SetCommand(QStringLiteral(
        "/*TErrorLogFX.Add*/INSERT INTO ErrorLog (Date, State, Note, ScreenDump, LogFile)\n"
        "VALUES (:pDate, :pState, :pNote, :pScreenDump, :pLogFile) RETURNING ErrorLogNumber"));
    insert.CommandParams().Set(QStringLiteral("pDate"), AState->Dialect().DateTimeParam(ADate));
    // A new report starts as pending, the state SelectNotMailedErrorLogs looks for.
    insert.CommandParams().Set(QStringLiteral("pState"), int(eltPending));
    insert.CommandParams().Set(QStringLiteral("pNote"), ANote);
    // An empty picture is stored as no picture.
    insert.CommandParams().Set(QStringLiteral("pScreenDump"),
                               AScreenDump.isEmpty() ? QVariant(QMetaType::fromType<QByteArray>()) : QVariant(AScreenDump));
    // The column is required; an empty message is stored as empty data.
    insert.CommandParams().Set(QStringLiteral("pLogFile"), ALogFile.isNull() ? QByteArray("") : ALogFile);
    // RETURNING makes the insert deliver a row, so it is opened like a query instead of executed;
    // 0 means no number came back.
    insert.Open();
    return insert.IsEmpty() ? 0 : insert.FieldValue(0).toLongLong();
}

} // namespace vendrix
