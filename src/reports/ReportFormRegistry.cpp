/*
 * Maps each report automation type to a settings name and a factory, in one table shared by the
 * whole program. A type has to be registered before Create can make its controller.
 */
#include "reports/ReportFormRegistry.h"

#include <QMap>

namespace vendrix {

namespace {

struct TEntry {
    QString SettingsName;
    TReportFormRegistry::TFactory Factory;
};

QMap<int, TEntry>& Entries()
{
    // Built on the first call, so a registration made during static initialisation finds the table
    // ready.
    static QMap<int, TEntry> entries;
    return entries;
}

} // namespace

void TReportFormRegistry::Register(TReportAutomationReportType AType, const QString& ASettingsName, TFactory AFactory)
{
    Entries().insert(AType, {ASettingsName, std::move(AFactory)});
}

bool TReportFormRegistry::Registered(TReportAutomationReportType AType)
{
    return Entries().contains(AType);
}

QString TReportFormRegistry::SettingsName(TReportAutomationReportType AType)
{
    // QMap::value gives a default entry for an unknown type, hence the empty name.
    return Entries().value(AType).SettingsName;
}

std::unique_ptr<TReportFormXX> TReportFormRegistry::Create(TReportAutomationReportType AType,
                                                           const QString& ASettingsName)
{
    const auto found = Entries().constFind(AType);
    // Calling an empty std::function would throw, so a type registered without a factory gives
    // nullptr too.
    if (found == Entries().constEnd() || !found->Factory)
        return nullptr;
    return found->Factory(ASettingsName.isEmpty() ? found->SettingsName : ASettingsName);
}

QList<TReportAutomationReportType> TReportFormRegistry::Types()
{
    QList<TReportAutomationReportType> types;
    for (const int type : Entries().keys())
        types << TReportAutomationReportType(type);
    return types;
}

void TReportFormRegistry::Unregister(TReportAutomationReportType AType)
{
    Entries().remove(AType);
}

} // namespace vendrix
