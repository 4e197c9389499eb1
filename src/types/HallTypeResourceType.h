#pragma once
// The kinds of hall-side resource a hall type books (conference rooms, restaurant
// tables, bowling lanes, staff and the rest), stored by their ordinal in
// ConferenceRoomTypes.ResourceType; NULL and 0 read as htrtUndefined.

#include "core/EnumSet.h"

#include <QString>

namespace vendrix {

enum THallTypeResourceType {
    htrtUndefined,
    htrtHall,
    htrtTable,
    htrtBowling,
    htrtWellness,
    htrtShooting,
    htrtClimbing,
    htrtHallSchedule,
    htrtTableSchedule,
    htrtBowlingSchedule,
    htrtWellnessSchedule,
    htrtShootingSchedule,
    htrtClimbingSchedule,
    htrtStaffSchedule,
    htrtStand,
    htrtStandSchedule,
    htrtMainReservation,
    htrtInstructor,
    htrtFamily,
    htrtGolf,
    htrtActiv,
    htrtExplore,
    htrtPlus,
    htrtBusiness,
    htrtHoney,
    htrtShopping,
    htrtHappy,
};

constexpr int kHallTypeResourceTypeCount = htrtHappy + 1;

using THallTypeResourceTypeSet = TEnumSet<THallTypeResourceType>;

// A stored ordinal as a resource type: NULL, 0 and anything outside the kinds
// read as htrtUndefined.
inline THallTypeResourceType HallTypeResourceTypeFromOrdinal(int AOrdinal)
{
    return AOrdinal > 0 && AOrdinal < kHallTypeResourceTypeCount ? static_cast<THallTypeResourceType>(AOrdinal)
                                                                 : htrtUndefined;
}

// The ordinals of the set's members, ascending, joined by ","; empty for the empty
// set.
inline QString HallTypeResourceTypeToCSV(THallTypeResourceTypeSet ASet)
{
    return EnumSetToCSV(ASet, htrtUndefined, htrtHappy);
}

} // namespace vendrix
