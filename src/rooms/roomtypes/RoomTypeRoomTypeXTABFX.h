#pragma once
// The alternative room types (table RoomtypeRoomTypeXTAB): for a primary room type
// its secondary room types by priority, which cover the primary one where it is
// overbooked. The room type manager edits them with the room types; availability
// reads them all in priority order.

#include "schema/fx/BaseRoomtypeRoomTypeXTABFX.h"

namespace vendrix {

class TRoomTypeRoomTypeXTABFX : public TBaseRoomtypeRoomTypeXTABFX {
public:
    explicit TRoomTypeRoomTypeXTABFX(TDbState* AState = nullptr);

    // The rows of one primary room type (the only condition), by priority.
    void SelectByRoomType(int ARoomTypeNumber);
    void OrderByPrimaryRoomtype();
    void OrderByPriority();
    void SelectAllOrderedByPriority();
    // Every row of the open client with that primary room type becomes a pending
    // delete, those a filter hides too; the filter stays as it was.
    void DeleteByRoomType(int ARoomTypeNumber);

    // The cached lists of the calling thread, read again at every call.
    static TRoomTypeRoomTypeXTABFX& ByRoomType(int ARoomTypeNumber);
    static TRoomTypeRoomTypeXTABFX& SharedByPriority();

private:
    void OrderBy(const QString& AFirst, const QString& ASecond);
};

} // namespace vendrix
