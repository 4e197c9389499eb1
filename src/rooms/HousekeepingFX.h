#pragma once
// The small housekeeping tables around the rooms: cleaning stations and sectors
// (code tables that group rooms, Rooms.CleaningStation and Rooms.Sector), the
// dates on which a room is due for a kind of cleaning (RoomCleaningDate) and the
// named calculation and schedule rules (Rules, of a recurrence kind given by its
// ordinal).

#include "rooms/RoomTL.h"
#include "schema/fx/BaseCleaningStationsFX.h"
#include "schema/fx/BaseRoomCleaningDateFX.h"
#include "schema/fx/BaseRulesFX.h"
#include "schema/fx/BaseSectorsFX.h"

namespace vendrix {

// Ordered by SortNumber, then Name.
class TCleaningStationFX : public TBaseCleaningStationsFX {
public:
    explicit TCleaningStationFX(TDbState* AState = nullptr);
    // Every cleaning station, opened on the first call; not refreshed after changes.
    static TCleaningStationFX& Shared();
};

// Ordered by SortNumber, then Name.
class TSectorFX : public TBaseSectorsFX {
public:
    explicit TSectorFX(TDbState* AState = nullptr);
    // Every sector, opened on the first call; not refreshed after changes.
    static TSectorFX& Shared();
};

class TRoomCleaningDateFX : public TBaseRoomCleaningDateFX {
public:
    using TBaseRoomCleaningDateFX::TBaseRoomCleaningDateFX;

    void SelectLatestDate(int ARoomNumber, TCleaningStatus ACleaningStatus);
    // The latest date of the room and kind; invalid (0) when there is none.
    static QDateTime GetLatestDate(int ARoomNumber, TCleaningStatus ACleaningStatus);
    // Inserts the room's date of that kind unless that very moment is stored.
    static void Save(TDbState* AState, int ARoomNumber, const QDateTime& ACleaningDate,
                     TCleaningStatus ACleaningStatus);
};

class TRulesFX : public TBaseRulesFX {
public:
    using TBaseRulesFX::TBaseRulesFX;

    // The rules of one kind for a check list: Checked (false) and every column.
    void SelectForSelect(int ARuleType);
    // Whether a rule with that id is stored (read on AState).
    static bool Exists(TDbState* AState, int AId);
};

} // namespace vendrix
