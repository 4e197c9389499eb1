/*
 * Lists the room features and the rooms that have them through two shared queries, and tests
 * whether a feature may be deleted. SelectRoomSubTypes builds the room-feature join that both
 * SharedSubTypes and CanDelete rest on.
 */
#include "rooms/roomtypes/RoomSubTypeFX.h"

#include "data/sets/SharedQuery.h"
#include "rooms/SharedRoomLists.h"

namespace vendrix {

TRoomSubTypeFX::TRoomSubTypeFX(TDbState* AState) : TBaseRoomSubTypesFX(AState, QStringLiteral("TRoomSubTypeFX"))
{
    TableDef()->GetItem(QStringLiteral("SortNumber")).SortNumber = 1;
    TableDef()->GetItem(QStringLiteral("Text")).SortNumber = 2;
}

void TRoomSubTypeFX::SelectRoomSubTypes(bool AIncludeKeys)
{
    // The second entry names a column of Rooms, which is joined further down under the same flag;
    // the two must change together.
    static const QString keys[] = {QString(), QStringLiteral(", Rooms.RoomTypeNumber, RoomSubTypes.RoomSubTypeNumber")};
    const QString hint = GetTableHintSQL();
    ClearSQL(true);
    // The inner join gives a room one row per feature, and no row when it has none.
    SelectSQL().Add(ClassName(), QStringLiteral("SelectRoomSubTypes"),
                    QStringLiteral("SELECT RoomRoomSubTypeXTab.RoomNumber, RoomSubTypes.Text%1 FROM"
                                   " RoomRoomSubTypeXTab%2 INNER JOIN RoomSubTypes%2"
                                   " ON RoomSubTypes.RoomSubTypeNumber = RoomRoomSubTypeXTab.SubTypeNumber")
                        .arg(keys[AIncludeKeys ? 1 : 0], hint));
    if (AIncludeKeys)
        SelectSQL().Add(
            QStringLiteral(" INNER JOIN Rooms%1 ON Rooms.RoomNumber = RoomRoomSubTypeXTab.RoomNumber").arg(hint));
}

TRoomSubTypeFX& TRoomSubTypeFX::Shared()
{
    return SharedOpenQuery<TRoomSubTypeFX>(SharedListName(QStringLiteral("TRoomSubTypeFX.Shared")),
                                           [](TRoomSubTypeFX&) {});
}

TRoomSubTypeFX& TRoomSubTypeFX::SharedSubTypes()
{
    return SharedOpenQuery<TRoomSubTypeFX>(SharedListName(QStringLiteral("TRoomSubTypeFX.SharedSubTypes")),
                                           [](TRoomSubTypeFX& AList) { AList.SelectRoomSubTypes(true); });
}

bool TRoomSubTypeFX::CanDelete(int ARoomSubTypeNumber)
{
    if (ARoomSubTypeNumber < 1)
        return false;
    // The pairs are read by a fresh query, so the answer does not depend on when SharedSubTypes
    // was opened.
    TRoomSubTypeFX q;
    q.SelectRoomSubTypes(false);
    q.WhereSQL().Add(QStringLiteral("AND RoomSubTypes.RoomSubTypeNumber = :RoomSubTypeNumber"));
    q.Params().Set(QStringLiteral("RoomSubTypeNumber"), ARoomSubTypeNumber);
    q.Open();
    // No row means no room has the feature; a single room with it is enough to refuse.
    return q.Eof();
}

} // namespace vendrix
