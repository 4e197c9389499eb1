#include "reports/automation/ReportAutomationCustomerXTabFX.h"

#include "data/sets/BaseQuery.h"
#include "reports/automation/StoreStatements.h"

#include <QStringList>

namespace vendrix {

namespace {

void Change(TDbState* AState, const QString& ASql, int AReportAutomationId, int ACustomerNumber)
{
    TBaseQuery change(AState);
    change.SetCommand(ASql);
    change.CommandParams().Set(QStringLiteral("Automation"), AReportAutomationId);
    change.CommandParams().Set(QStringLiteral("Customer"), ACustomerNumber);
    change.ExecSQL();
}

} // namespace

TReportAutomationCustomerXTabFX::TReportAutomationCustomerXTabFX(TDbState* AState, const QString& AClassName)
    : TBaseReportAutomationCustomerXTabFX(AState, AClassName)
{
}

bool TReportAutomationCustomerXTabFX::Exists(TDbState* AState, int AReportAutomationId, int ACustomerNumber)
{
    TBaseQuery query(AState);
    query.SetCommand(QStringLiteral("/*TReportAutomationCustomerXTabFX.Exists*/SELECT COUNT(*)"
                                    " FROM ReportAutomationCustomerXTab WHERE FK_ReportAutomationId = :Automation"
                                    " AND FK_CustomerNumber = :Customer"));
    query.CommandParams().Set(QStringLiteral("Automation"), AReportAutomationId);
    query.CommandParams().Set(QStringLiteral("Customer"), ACustomerNumber);
    query.Open();
    return query.FieldValue(0).toInt() > 0;
}

QList<int> TReportAutomationCustomerXTabFX::HotelCustomerNumbers(TDbState* AState, int AReportAutomationId)
{
    TBaseQuery query(AState);
    query.SetCommand(QStringLiteral("/*TReportAutomationCustomerXTabFX.GetHotelCustomerNumberCSV*/SELECT"
                                    " FK_CustomerNumber FROM ReportAutomationCustomerXTab"
                                    " WHERE FK_ReportAutomationId = :Automation ORDER BY FK_CustomerNumber"));
    query.CommandParams().Set(QStringLiteral("Automation"), AReportAutomationId);
    query.Open();
    QList<int> numbers;
    for (query.First(); !query.Eof(); query.Next())
        numbers << query.FieldValue(0).toInt();
    return numbers;
}

QString TReportAutomationCustomerXTabFX::GetHotelCustomerNumberCSV(TDbState* AState, int AReportAutomationId)
{
    QStringList numbers;
    for (int n : HotelCustomerNumbers(AState, AReportAutomationId))
        numbers << QString::number(n);
    return numbers.join(QLatin1Char(','));
}

void TReportAutomationCustomerXTabFX::Insert(TDbState* AState, int AReportAutomationId, int ACustomerNumber)
{
    Change(AState,
           QStringLiteral("/*TReportAutomationCustomerXTabFX.Insert*/INSERT INTO ReportAutomationCustomerXTab"
                          " (FK_ReportAutomationId, FK_CustomerNumber) VALUES (:Automation, :Customer)"),
           AReportAutomationId, ACustomerNumber);
}

void TReportAutomationCustomerXTabFX::Delete(TDbState* AState, int AReportAutomationId, int ACustomerNumber)
{
    Change(AState,
           QStringLiteral("/*TReportAutomationCustomerXTabFX.Delete*/DELETE FROM ReportAutomationCustomerXTab"
                          " WHERE FK_ReportAutomationId = :Automation AND FK_CustomerNumber = :Customer"),
           AReportAutomationId, ACustomerNumber);
}

void TReportAutomationCustomerXTabFX::DeleteForAutomation(TDbState* AState, int AReportAutomationId)
{
    TReportAutomationStatements::ExecWithId(
        AState,
        QStringLiteral("/*TReportAutomationCustomerXTabFX.DeleteForAutomation*/DELETE"
                       " FROM ReportAutomationCustomerXTab"
                       " WHERE FK_ReportAutomationId = :Id"),
        AReportAutomationId);
}

} // namespace vendrix
