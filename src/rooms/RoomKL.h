#pragma once
// The rooms' display texts: clean statuses, owner settlement types, room counts,
// overbooking kinds, plan frequencies and the room list's filters. The translated
// lists follow the user's language (TRoomRAH reloads them).

#include "core/Translation.h"
#include "rooms/RoomTL.h"

#include <QString>
#include <QStringList>

namespace vendrix {

namespace TRoomKL {
// "Clean", "Used", "Pick-up", "Urgent", "Ongoing", "" (no clean status), "Departure", "Stay".
QString CleanStatusName(TCleaningStatus AStatus);
// "<None>", "Percentage", "Fixed rate", "Product", "Rule", by OwnerSettlementType.
QStringList OwnerSettlementTypeNames();
// "Rooms", "Beds", "Both" (not translated).
QString ShowRoomOptionName(TShowRoomOption AOption);
// "" for obNone, then "Type", "Total", "Type closed", "Total closed" (not translated).
QString OverBookTypeName(TOverBookType AType);
// "Day", "Week", "Month".
QString FrequenceName(TRoomNumberPlanFrequence AFrequence);
// "All", "Only available".
QStringList RoomListFilterNames();
// "Allocation is locked on this reservation."
QString AllocationLockedNotice();
// The notice, a carriage return and "Do you wish to continue?".
QString AllocationLockedQuestion();
// Reads the frequency and filter names again in the language in use.
void ReloadTexts();
} // namespace TRoomKL

class TRoomRAH : public TRessourceArrayHandler {
public:
    void ReloadTexts() override { TRoomKL::ReloadTexts(); }
};

} // namespace vendrix
