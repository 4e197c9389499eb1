/*
 * Answers whether a ware belongs to a room type by opening a query on both numbers and testing for
 * a first row.
 */
#include "rooms/roomtypes/WareRoomTypeXtabFX.h"

namespace vendrix {

TWareRoomTypeXtabFX::TWareRoomTypeXtabFX(TDbState* AState)
    : TBaseWareRoomTypeXTabFX(AState, QStringLiteral("TWareRoomTypeXtabFX"))
{
}

bool TWareRoomTypeXtabFX::Exists(int ARoomTypeNumber, int AWareNumber)
{
    TWareRoomTypeXtabFX q;
    q.Properties().SetFK_WareNumber(AWareNumber);
    q.Properties().SetFK_RoomTypeNumber(ARoomTypeNumber);
    q.Open();
    return !q.Eof();
}

} // namespace vendrix
