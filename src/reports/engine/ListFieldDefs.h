#pragma once
// The columns of the report list datasets: stored report layouts bind to them by
// name, so names, types, sizes and order are a fixed contract. The room, name
// and hall layouts clear the list first; the arrangement layout appends to what
// the list holds. They live with the report engine so that the bill's stand-by
// name lists (receipts/output) and the list datasets (reports/lists) share them.

#include "data/FieldTypes.h"

#include <QList>
#include <QStringList>

namespace vendrix {

// The room list: 152 columns, 15 more with AIncludeBravikaInfo, the chain's columns (between HotelName
// and NumberOfDay).
void DefineRoomListFields(QList<TFieldDef>& ADefs, bool AIncludeBravikaInfo);
// The name list of one or more reservations: 53 columns.
void DefineNameListFields(QList<TFieldDef>& ADefs);
// The hall list: 109 columns, 3 more with AIncludeOfficeHotelInfo, and after
// WareLinkGroupTime one "WareLinkGroupTime<entry>" column per ware link group.
void DefineHallListFields(QList<TFieldDef>& ADefs, bool AIncludeOfficeHotelInfo,
                          const QStringList& AWareLinkGroups = {});
// The arrangement list: 62 columns after those the list already holds.
void DefineArrangementListFields(QList<TFieldDef>& ADefs);

} // namespace vendrix
