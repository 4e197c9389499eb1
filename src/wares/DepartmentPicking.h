#pragma once
// The department list as other areas' dialogs open it to choose departments of
// every hotel: the departments whose keys the caller hands in come ticked, and
// after OK the call holds the ticked ones. The wares' forms install it; until
// then nothing is chosen.

#include "core/ServicePoint.h"

#include <QString>
#include <functional>

class QWidget;

namespace vendrix {

struct TDepartmentPickCall {
    QWidget* Owner = nullptr;
    // The keys, comma-separated: those to tick, and after OK the ticked ones.
    QString PK_DepartmentCSV;
    // After OK: the ticked departments' names, in list order, joined by ", ".
    QString Names;
};

struct TDepartmentPicking {
    // True after OK.
    static inline TServicePoint<std::function<bool(TDepartmentPickCall& ACall)>> Picker{"wares: department picker",
                                                                                        "wares"};
};

} // namespace vendrix
