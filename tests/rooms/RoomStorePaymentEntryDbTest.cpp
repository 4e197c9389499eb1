// The payment entry shows the room of a swiped guest card by the room's visible
// number, read from the rooms the program's registration reaches; only the card
// registry and the reservation's stay, whose areas are not here, are the test's.

#include "RoomStoreFixture.h"
#include "wares/PaymentData.h"
#include "wares/RoomLookups.h"
#include "wares/SwipeCardManager.h"

#include <gtest/gtest.h>

namespace vendrix {

namespace {

class TGuestCard : public ISwipeCardMX {
public:
    TSwipeCardMember MemberOf() const override { return scmReservation; }
    int GetPrimaryKey(TPrimaryKey AIndex) const override { return AIndex == pkFirst ? 900 : 2; }
    TCardType Type() const override { return ctVing; }
};

class TOneCard : public ISwipeCardRegistry {
public:
    std::shared_ptr<ISwipeCardMX> Find(const QString& ACardString) override
    {
        return ACardString == QLatin1String("GUEST") ? std::make_shared<TGuestCard>() : nullptr;
    }
};

// Guest 2 of reservation 900 stays in the bed with the id 103.
class TStayInBed : public IStayRooms {
public:
    int StayRoomId(int AReferenceNumber, int AGuestNumber) override
    {
        return AReferenceNumber == 900 && AGuestNumber == 2 ? 103 : 0;
    }
};

class RoomStorePaymentEntry : public TRoomStoreTest {};

TEST_F(RoomStorePaymentEntry, ASwipedGuestCardShowsTheVisibleNumberOfTheStaysRoom)
{
    TSwipeCardManager::SetRegistry(std::make_shared<TOneCard>());
    TRoomLookups::SetStayRooms(std::make_shared<TStayInBed>());

    TPaymentData entry;
    entry.SetSwipedCardCode(QStringLiteral("GUEST"));
    EXPECT_EQ(entry.ReferenceNumber, 900);
    EXPECT_EQ(entry.GuestNumber, 2);
    EXPECT_EQ(entry.RoomNumber, 12) << "the visible number of room id 103";

    db.Exec("DELETE FROM Rooms WHERE RoomNumber = 103");
    entry.SetSwipedCardCode(QStringLiteral("GUEST"));
    EXPECT_EQ(entry.RoomNumber, 0) << "a room that is gone has no number";
}

} // namespace

} // namespace vendrix
