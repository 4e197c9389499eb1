#pragma once
// The kind of a folio, stored by its ordinal (1 to 7 in lists of folio types).

#include "core/EnumSet.h"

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
