#pragma once
// The procedure CalcAutoProfile(AType, AStartDate, AEndDate, AHotelNumber), which
// fills the automatic allocation profile of a kind for a hotel: its first profile
// of that kind gets the hotel's rooms (rooms of no hotel for hotel 0) in the
// kind's order, positions from 1 on. The stays and nights counted are those of
// guest lines (reference above 0, status below 7) inside the period, both ends
// included:
//   aptEqualStays  fewest stays first;
//   aptEqualDays   fewest booked nights first;
//   aptRoomNoSort  by visible number;
//   aptTurnover    highest total of the lines (TotalPrice) first.
// Ties go by visible number. Called on the read-only default state, it does its
// work in a short unit of work of its own and then writes the kind's date setting
// (customer 0) with the system date, so callers that go through
// TAllocationProfileFX::UpdateAllocationProfile calculate the year at most once a
// day. aptNormal fills nothing and writes nothing.

#include "rooms/RoomTL.h"
#include "settings/SettingNames.h"

namespace vendrix {

// The date setting of a kind's last calculation; hsDUMMYdoNOTuse for aptNormal.
TSetting AutoProfileDateSetting(TAllocationProfileType AType);

void RegisterAllocationProfileProcedure();

} // namespace vendrix
