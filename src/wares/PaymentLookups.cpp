// The hooks through which the payment entry reaches swiped cards and rooms.

#include "core/ServicePoint.h"
#include "wares/RoomLookups.h"
#include "wares/SwipeCardManager.h"

namespace vendrix {

namespace {
// These hooks belong to this file alone and are filled through the setters below; until then every
// reader here must expect null.
TServicePoint<std::shared_ptr<ISwipeCardRegistry>> swipeCards("wares: swipe-card registry", "devices");
TServicePoint<std::shared_ptr<IRoomNumbers>> roomNumbers("wares: room numbers", "rooms");
TServicePoint<std::shared_ptr<IStayRooms>> stayRooms("wares: stay rooms", "reservations");
} // namespace

void TSwipeCardManager::SetRegistry(std::shared_ptr<ISwipeCardRegistry> ARegistry)
{
    swipeCards.Install(std::move(ARegistry));
}

std::shared_ptr<ISwipeCardMX> TSwipeCardManager::Find(const QString& ACardString)
{
    // The local copy of the pointer keeps the registry alive for the whole call. Without a
    // registry the result is null.
    const std::shared_ptr<ISwipeCardRegistry> registry = swipeCards.Get();
    return registry ? registry->Find(ACardString) : nullptr;
}

void TRoomLookups::SetRoomNumbers(std::shared_ptr<IRoomNumbers> ARoomNumbers)
{
    roomNumbers.Install(std::move(ARoomNumbers));
}

void TRoomLookups::SetStayRooms(std::shared_ptr<IStayRooms> AStayRooms)
{
    stayRooms.Install(std::move(AStayRooms));
}

// Goes from guest to room id to visible number, and asks neither lookup unless both are installed.
int TRoomLookups::GuestRoomNumber(int AReferenceNumber, int AGuestNumber)
{
    const std::shared_ptr<IStayRooms> stays = stayRooms.Get();
    const std::shared_ptr<IRoomNumbers> rooms = roomNumbers.Get();
    if (!stays || !rooms)
        return 0;
    const int roomId = stays->StayRoomId(AReferenceNumber, AGuestNumber);
    // Only a positive id is translated; 0 or a negative id gives 0 without asking for a number.
    return roomId > 0 ? rooms->GetRoomNumberFromRoomID(roomId) : 0;
}

} // namespace vendrix
