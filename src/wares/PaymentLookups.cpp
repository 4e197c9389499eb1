// The hooks through which the payment entry reaches swiped cards and rooms.

#include "wares/RoomLookups.h"
#include "wares/SwipeCardManager.h"

#include <mutex>

namespace {

// One installed implementation of a hook, read and replaced under a lock.
template <typename T>
class THook {
public:
    void Set(std::shared_ptr<T> AValue)
    {
        std::lock_guard guard(FLock);
        FValue = std::move(AValue);
    }
    std::shared_ptr<T> Get()
    {
        std::lock_guard guard(FLock);
        return FValue;
    }

private:
    std::mutex FLock;
    std::shared_ptr<T> FValue;
};

THook<ISwipeCardRegistry> swipeCards;
THook<IRoomNumbers> roomNumbers;
THook<IStayRooms> stayRooms;

} // namespace

void TSwipeCardManager::SetRegistry(std::shared_ptr<ISwipeCardRegistry> ARegistry)
{
    swipeCards.Set(std::move(ARegistry));
}

std::shared_ptr<ISwipeCardMX> TSwipeCardManager::Find(const QString& ACardString)
{
    const std::shared_ptr<ISwipeCardRegistry> registry = swipeCards.Get();
    return registry ? registry->Find(ACardString) : nullptr;
}

void TRoomLookups::SetRoomNumbers(std::shared_ptr<IRoomNumbers> ARoomNumbers)
{
    roomNumbers.Set(std::move(ARoomNumbers));
}

void TRoomLookups::SetStayRooms(std::shared_ptr<IStayRooms> AStayRooms)
{
    stayRooms.Set(std::move(AStayRooms));
}

int TRoomLookups::GuestRoomNumber(int AReferenceNumber, int AGuestNumber)
{
    const std::shared_ptr<IStayRooms> stays = stayRooms.Get();
    const std::shared_ptr<IRoomNumbers> rooms = roomNumbers.Get();
    if (!stays || !rooms)
        return 0;
    const int roomId = stays->StayRoomId(AReferenceNumber, AGuestNumber);
    return roomId > 0 ? rooms->GetRoomNumberFromRoomID(roomId) : 0;
}
