#pragma once
// The kinds the management statistics (MISTable) speak of: what a row counts
// (its ValueType), the axes and figures of the cross table and the groupings of
// the product turnover.

#include "core/EnumSet.h"

namespace vendrix {

enum TMISValueType { mvtNotDefined, mvtRooms, mvtHalls, mvtDaymeetings, mvtRestaurant, mvtOther };
using TMISValueTypes = TEnumSet<TMISValueType>;

// The kind of an axis of the cross table.
enum TSelectValueType { svtNone, svtSegments, svtPointOfSales, svtRooms, svtHalls, svtStatus };

// The figure the cross table shows.
enum TTurnType {
    tttOccReservations,
    tttOccRooms,
    tttOccPersons,
    tttMisPeriode,
    tttWithoutPackage,
    tttPackage,
    tttManagementBudget,
    tttAvgPcsMisPeriode,
    tttAvgPcsWithoutPackage,
    tttAvgPcsPackage,
    tttAvgPcsManagementBudget,
    tttAvgPersMisPeriode,
    tttAvgPersWithoutPackage,
    tttAvgPersPackage,
    tttAvgPersManagementBudget,
    dtMisWarecount,
    tttNone
};

// The grouping of the product turnover.
enum TMISProdTurnoverSort {
    mptsPensionType,
    mptsProductType,
    mptsSubProduct,
    mptsPOS,
    mptsSegment,
    mptsGuestType,
    mptsPurposeCode,
    mptsReservationType,
    mptsRoomType
};

// The grouping of the Horesta turnover.
enum TGroupByType { gbtNone, gbtPurpose, gbtDay, gbtCountry, gbtGuestType, gbtSegments, gbtPointOfSales };

} // namespace vendrix
