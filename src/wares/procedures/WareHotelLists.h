#pragma once
// The database functions that place wares and ware groups in hotels and list a
// group's departments. A ware (or group) is in a hotel when it has a link of type
// 1 (sold at the till) to a department of that hotel.
//
// IsWareInHotelList(WareNumber, HotelNumberCSV, Operator) and
// IsWareGroupInHotelList(WareGroupNumber, HotelNumberCSV, Operator): 1 when the
// ware (group) is in any (Operator 1, bfOR), every (0, bfAND) or none (3, bfNOT)
// of the listed hotels, else 0; an empty list or "-1" (every hotel) gives 1, any
// other operator 0. An item of the list that is not a whole number is an error.
//
// GetWareGroupDepartmentString(WareGroupNumber, LinkType, Keys, Separated,
// HotelNumber): the departments the group's links of that type name, in the order
// of their department characters: with Keys 0 their characters, with Keys 1 their
// keys; with Separated 1 joined by ",". HotelNumber -1 takes every hotel's
// departments, another number only that hotel's.
//
// Registered by RegisterWares(): every SQLite connection gets them when it opens,
// the schema maintenance creates them on PostgreSQL.

#include "data/SqlFunctions.h"

namespace vendrix {

const TSqlFunction& IsWareInHotelListFunction();
const TSqlFunction& IsWareGroupInHotelListFunction();
const TSqlFunction& GetWareGroupDepartmentStringFunction();

} // namespace vendrix
