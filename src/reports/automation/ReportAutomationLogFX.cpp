/*
 * Reads and writes the rows that tie an automation to a text in LogOrvanta and, where there is
 * one, to a schedule occurrence. The selection covers all automations and is narrowed in memory by
 * its user, while the static methods run their own statements for one automation on the caller's
 * state.
 */
#include "reports/automation/ReportAutomationLogFX.h"

#include "data/sets/BaseQuery.h"
#include "reports/automation/StoreStatements.h"

namespace vendrix {

TReportAutomationLogFX::TReportAutomationLogFX(TDbState* AState, const QString& AClassName)
    : TBaseReportAutomationLogFX(AState, AClassName)
{
}

void TReportAutomationLogFX::SelectForReportAutomation()
{
    Close();
    SelectSQL().Add(
        QStringLiteral("TLogOrvantaFX"), QStringLiteral("SelectForReportAutomation"),
        QStringLiteral("SELECT ReportAutomationLog.FK_ReportAutomationId, ReportAutomationLog.FK_LogOrvantaId,"
                       " ReportAutomationLog.FK_RecurringPatternSpecifiedId, LogOrvanta.LogNumber,"
                       " LogOrvanta.UserIdNumber, LogOrvanta.DateStamp, LogOrvanta.Text"
                       " FROM ReportAutomationLog")
            + GetTableHintSQL());
    // Inner join: a log row whose text is gone from LogOrvanta does not show.
    SelectSQL().Add(
        QStringLiteral("  INNER JOIN LogOrvanta ON LogOrvanta.LogNumber = ReportAutomationLog.FK_LogOrvantaId"));
    // Newest first goes by log number, not by DateStamp.
    SetOrderBySQL(QStringLiteral("ORDER BY LogOrvanta.LogNumber DESC"));
}

void TReportAutomationLogFX::Insert(TDbState* AState, int AReportAutomationId, int ALogNumber, int ARPSId)
{
    TBaseQuery insert(AState);
    insert.SetCommand(QStringLiteral("/*TReportAutomationLogFX.Insert*/INSERT INTO ReportAutomationLog"
                                     " (FK_ReportAutomationId, FK_LogOrvantaId, FK_RecurringPatternSpecifiedId)"
                                     " VALUES (:Automation, :Log, :Occurrence)"));
    insert.CommandParams().Set(QStringLiteral("Automation"), AReportAutomationId);
    insert.CommandParams().Set(QStringLiteral("Log"), ALogNumber);
    // Stored as NULL, the row is passed over by the MAX in SelectForReportGenerateSchedule, so a
    // run without an occurrence does not hold back scheduled ones.
    insert.CommandParams().Set(QStringLiteral("Occurrence"),
                               ARPSId > 0 ? QVariant(ARPSId) : QVariant(QMetaType::fromType<int>()));
    insert.ExecSQL();
}

QList<int> TReportAutomationLogFX::LogNumbers(TDbState* AState, int AReportAutomationId)
{
    TBaseQuery logs(AState);
    logs.SetCommand(
        QStringLiteral("/*TReportAutomationLogFX.LogNumbers*/SELECT FK_LogOrvantaId FROM ReportAutomationLog"
                       " WHERE FK_ReportAutomationId = :Id"));
    logs.CommandParams().Set(QStringLiteral("Id"), AReportAutomationId);
    logs.Open();
    QList<int> numbers;
    // The numbers come in no set order, and the list is empty for an automation without log rows.
    for (logs.First(); !logs.Eof(); logs.Next())
        numbers << logs.FieldValue(0).toInt();
    return numbers;
}

// Call LogNumbers first when the texts are to go too: these rows are the only link to them used
// here.
void TReportAutomationLogFX::DeleteForAutomation(TDbState* AState, int AReportAutomationId)
{
    TReportAutomationStatements::ExecWithId(AState,
                                            QStringLiteral("/*TReportAutomationLogFX.DeleteForAutomation*/DELETE FROM"
                                                           " ReportAutomationLog WHERE FK_ReportAutomationId = :Id"),
                                            AReportAutomationId);
}

} // namespace vendrix
