#pragma once
// The reservation search result's column table: 39 columns with their field
// names, captions (translated when read) and widths, and the three sets over
// them: offered in the column chooser, shown by default, and loyalty-only (only
// with hsIsBestWestern).

#include "uisettings/ColumnLayout.h"

#include <QList>

namespace vendrix {
namespace ReservationKL {

constexpr int kReservationResultColumnCount = 39;

// The row of the table, its caption in the language in use.
TColumnProperty ReservationResultColumn(int AIndex);
bool ResultColumnOffered(int AIndex);
bool ResultColumnShownByDefault(int AIndex);
bool ResultColumnLoyaltyOnly(int AIndex);
// The loyalty status name of a stored "BWR_Status": 4 "Active" to 9 "Temporary";
// empty for any other number or text.
QString BWRStatusText(const QString& AStored);

} // namespace ReservationKL
} // namespace vendrix
