#pragma once
// The kind of line a list (room list, table overview, invoice view) hands a folio
// task for: a sale, an invoice, a hall or room line of a reservation, a course or
// a table.

#include <QString>

namespace vendrix {

enum TLineType { ltNotDefined, ltSale, ltInvoice, ltHall, ltRoom, ltCourse, ltTable };

// The value's name as the log writes it ("ltRoom").
QString LineTypeName(TLineType AValue);

} // namespace vendrix
