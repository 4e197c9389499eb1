#pragma once
// The kind of a folio, stored by its ordinal (1 to 7 in lists of folio types).

#include "core/EnumSet.h"

#include <QString>

namespace vendrix {

enum TFolioType {
    ftNotDefined,
    ftSales,
    ftInvoice,
    ftRoom,
    ftHall,
    ftTable,
    ftMain,
    ftInvalidReservation,
};

using TFolioTypeSet = TEnumSet<TFolioType>;

// The folio kinds named by the digit codes of a text (settings, a payment ware's
// automatic check-out): "0" sales, "1" invoice, "2" room, "3" hall (table when
// ATableFlag is set), "4" table, wherever they stand; other characters are
// ignored.
TFolioTypeSet StrToFolioTypeSet(const QString& AText, bool ATableFlag);

} // namespace vendrix
