/*
 * Stores and looks up the XML of printed cash box reports. Exists and Insert are static and meet
 * only in the table: both tell a row by box, report number and type, so report 17 as an X report
 * (type 1) and report 17 as a Z report (type 0) are two rows.
 */
#include "reports/CashBoxReportFX.h"

#include "data/DbState.h"
#include "data/sets/BasicClient.h"

namespace vendrix {

TCashBoxReportFX::TCashBoxReportFX(TDbState* AState, const QString& AClassName)
    : TBaseCashBoxReportFX(AState, AClassName)
{
}

bool TCashBoxReportFX::Exists(int ACashBoxId, int AReportId, TCashBoxReportType AType, TDbState* AState)
{
    TCashBoxReportFX rows(AState);
    rows.Properties().SetFK_CashBoxId(ACashBoxId);
    rows.Properties().SetReportId(AReportId);
    rows.Properties().SetReportType(int(AType));
    rows.Client().Open();
    return !rows.Client().IsEmpty();
}

void TCashBoxReportFX::Insert(TDbState* AState, int ACashBoxId, int AReportId, TCashBoxReportType AType,
                              const QDateTime& AStamp, const QString& AXml)
{
    // Nothing here looks for an existing row or commits; both are left to the caller. AState must
    // not be null, because its dialect formats the stamp.
    TBaseQuery insert(AState);
    insert.SetCommand(QStringLiteral("/*TCashBoxReportFX.Insert*/INSERT INTO CashBoxReport (DateStamp, FK_CashBoxId,"
                                     " ReportId, ReportType, VersionNumber, XML)"
                                     " VALUES (:Stamp, :Box, :Report, :Type, :Version, :Xml)"));
    insert.CommandParams().Set(QStringLiteral("Stamp"), AState->Dialect().DateTimeParam(AStamp));
    insert.CommandParams().Set(QStringLiteral("Box"), ACashBoxId);
    insert.CommandParams().Set(QStringLiteral("Report"), AReportId);
    insert.CommandParams().Set(QStringLiteral("Type"), int(AType));
    insert.CommandParams().Set(QStringLiteral("Version"), VersionNumber());
    insert.CommandParams().Set(QStringLiteral("Xml"), AXml);
    insert.ExecSQL();
}

} // namespace vendrix
