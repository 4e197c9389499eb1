#pragma once
// The report windows' logic by report automation type: report automation makes a
// report's controller from its type and its settings name and runs it without a
// window. Each report area registers its types from its Register<Area>().

#include "core/ReportAutomationTexts.h"
#include "reports/ReportFormXX.h"

#include <QList>
#include <QString>
#include <functional>
#include <memory>

namespace vendrix {

class TReportFormRegistry {
public:
    using TFactory = std::function<std::unique_ptr<TReportFormXX>(const QString& ASettingsName)>;

    // AType's controller under ASettingsName, the name its settings are kept under
    // unless the caller names another; a second registration of a type replaces
    // the first.
    static void Register(TReportAutomationReportType AType, const QString& ASettingsName, TFactory AFactory);
    static bool Registered(TReportAutomationReportType AType);
    // The settings name a type was registered with; empty for a type not registered.
    static QString SettingsName(TReportAutomationReportType AType);
    // A new controller of the type with the settings name (the registered one when
    // empty); nullptr for a type not registered.
    static std::unique_ptr<TReportFormXX> Create(TReportAutomationReportType AType,
                                                 const QString& ASettingsName = QString());
    // The registered types, in type order.
    static QList<TReportAutomationReportType> Types();
    static void Unregister(TReportAutomationReportType AType);
};

} // namespace vendrix
