#pragma once
// The run log of the report automations: one row per run naming the run's text in
// the general log (LogOrvanta) and the schedule occurrence it served.

#include "schema/fx/BaseReportAutomationLogFX.h"

#include <QList>

namespace vendrix {

class TReportAutomationLogFX : public TBaseReportAutomationLogFX {
public:
    explicit TReportAutomationLogFX(TDbState* AState = nullptr,
                                    const QString& AClassName = QStringLiteral("TReportAutomationLogFX"));

    // Every log row with its log text, date and user, newest first; the list
    // filters it to its current automation.
    void SelectForReportAutomation();
    // Writes a log row; an occurrence id of 0 or below is stored as none.
    static void Insert(TDbState* AState, int AReportAutomationId, int ALogNumber, int ARPSId);
    // The log numbers of the automation's rows, and the rows removed.
    static QList<int> LogNumbers(TDbState* AState, int AReportAutomationId);
    static void DeleteForAutomation(TDbState* AState, int AReportAutomationId);
};

} // namespace vendrix
