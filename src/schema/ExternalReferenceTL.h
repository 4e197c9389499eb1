#pragma once
// The groups of an external-reference tree: the nodes under a root that gather
// the identifiers an outside system gave one record.

#include <QString>

namespace vendrix {

enum TExternalRefGroup {
    efgRoot,
    efgHotelResID,
    efgUniqueID,
    efgCancellationID,
    efgPosID,
    efgComment,
    efgCCInfo,
    efgCustomerId,
    efgTransactionId,
};

// The group's node qualifier ("ROOT", "HOTELRESID", ...).
QString ExternalRefGroupName(TExternalRefGroup AGroup);

} // namespace vendrix
