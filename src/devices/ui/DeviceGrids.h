#pragma once
// The read-only list grid of the device windows: whole rows chosen one at a time,
// no row numbers, the last column taking the rest of the width.

class QString;
class QTableWidget;
class QWidget;

namespace vendrix {

QTableWidget* ReadOnlyGrid(QWidget* AParent, const QString& AName);

} // namespace vendrix
