#pragma once
// Where a report's layout comes from by its name: the till's template of that name
// in Templates when it holds a layout of ours (read once per process), else the
// layout built into the program under that name.

#include "reports/engine/ReportLayout.h"

#include <QStringList>

namespace vendrix {

// Raises EOrvantaException when neither a stored nor a built-in layout has the name.
TReportLayout LoadReportLayout(const QString& AName);
// The built-in layout of that name; false when there is none.
bool BuiltInReportLayout(const QString& AName, TReportLayout& ALayout);
QStringList BuiltInReportLayoutNames();

} // namespace vendrix
