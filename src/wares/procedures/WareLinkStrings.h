#pragma once
// The database functions that show a ware's links as text, for the set-up grids
// and the reports: the names (or keys) of the linked rows joined by ",", in the
// order of their keys; an empty text when the ware has no link of that kind.
//
// GetWareDepartmentString(WareNumber, LinkType, Keys, Separated, HotelNumber): the
//   departments of the ware's links of that type (1 sold at the till, 2 serving,
//   3 table booking): with Keys 0 their department characters, with Keys 1 their
//   keys; with Separated 1 joined by ",", else run together; HotelNumber -1 takes
//   every hotel's departments, another number only that hotel's.
// GetWareHallString(WareNumber, Keys): the halls (names, or keys with Keys 1).
// GetWareRoomString(WareNumber, Keys): the rooms (visible room numbers, or keys).
// GetWareRoomTypeString(WareNumber, Keys): the room types (texts, or keys).
// GetWareWeekDayString(WareNumber): the weekday numbers (0 to 6) as digits run
//   together ("0156"), the form the set-up's weekday column is edited in.
// GetWareKeycardAddonString(WareNumber): the descriptions of its key-card add-ons.
// GetOnlineBookTypesForWare(WareNumber) / GetOnlineBookTypeKeysForWare(WareNumber):
//   the online booking types (names / keys).
// GetVatPercent(VATValueNumber): the rate of the VAT value 1 to 5 (the settings
//   VATValue1 … VATValue5, their defaults when not stored); 0 for any other number.
//
// Registered by RegisterWares(): every SQLite connection gets them when it opens,
// the schema maintenance creates them on PostgreSQL.

#include "data/SqlFunctions.h"

#include <vector>

namespace vendrix {

std::vector<TSqlFunction> WareLinkStringFunctions();

} // namespace vendrix
