#include "cashbox/fiscal/EFiscalAuditFX.h"

#include "data/sets/BaseQuery.h"

#include <utility>

namespace vendrix {

namespace {

QVariantMap ReadOne(const QString& ASql, const QList<std::pair<QString, QVariant>>& AParams)
{
    TBaseQuery query;
    query.SetCommand(ASql);
    for (const auto& [name, value] : AParams)
        query.CommandParams().Set(name, value);
    query.Open();
    QVariantMap row;
    if (query.Eof())
        return row;
    for (const QString& field : query.FieldNames())
        row.insert(field, query.FieldByName(field));
    return row;
}

} // namespace

QStringList TEFiscalAuditFX::StoredReports(int AReportId, int ACashBox)
{
    TBaseQuery reports;
    reports.SetCommand(QStringLiteral("/*TEFiscalAuditFX.StoredReports*/SELECT XML FROM CashBoxReport"
                                      " WHERE ReportId = :Report AND FK_CashBoxId = :Box ORDER BY Id"));
    reports.CommandParams().Set(QStringLiteral("Report"), AReportId);
    reports.CommandParams().Set(QStringLiteral("Box"), ACashBox);
    reports.Open();
    QStringList texts;
    for (reports.First(); !reports.Eof(); reports.Next())
        texts << reports.FieldByName(QStringLiteral("XML")).toString();
    return texts;
}

QVariantMap TEFiscalAuditFX::Company(int AHotelCustomerNumber)
{
    return ReadOne(QStringLiteral("/*TEFiscalAuditFX.Company*/SELECT COMPANYNUMBER, LastName"
                                  " FROM Customer WHERE CustomerNumber = :Hotel"),
                   {{QStringLiteral("Hotel"), AHotelCustomerNumber}});
}

QVariantMap TEFiscalAuditFX::Employee(int AUserIDNumber)
{
    return ReadOne(QStringLiteral("/*TEFiscalAuditFX.Employee*/SELECT FirstName, LastName,"
                                  " EmploymentDate FROM Personel WHERE UserIDNumber = :User"),
                   {{QStringLiteral("User"), AUserIDNumber}});
}

QVariantMap TEFiscalAuditFX::Article(int AWareNumber)
{
    return ReadOne(QStringLiteral("/*TEFiscalAuditFX.Article*/SELECT WareName, Entry FROM Ware"
                                  " WHERE WareNumber = :Ware"),
                   {{QStringLiteral("Ware"), AWareNumber}});
}

QSet<int> TEFiscalAuditFX::ProvisionWares()
{
    TBaseQuery wares;
    wares.SetCommand(QStringLiteral("/*TEFiscalAuditFX.ProvisionWares*/SELECT W.WareNumber FROM Ware W"
                                    " INNER JOIN WareGroups WG ON WG.WareGroupNumber = W.WareGroupNumber"
                                    " WHERE WG.Payment = 5"));
    wares.Open();
    QSet<int> numbers;
    for (wares.First(); !wares.Eof(); wares.Next())
        numbers.insert(wares.FieldByName(QStringLiteral("WareNumber")).toInt());
    return numbers;
}

} // namespace vendrix
