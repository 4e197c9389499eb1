// What a reservation command knows of its head's room lines: the counters of the
// loaded reservation against a recount of the head's links, whether any line is
// left on the head: one with lines, one whose lines all went to its persons, one
// with none, a cancelled line.

#include "reservations/MainReservationFixture.h"

#include "frontdesk/commands/BaseNativeReservationComponent.h"

#include <gtest/gtest.h>

namespace vendrix {

namespace {

// Loads the reservation without a lock and counts its head's lines.
class TLineCount : public TBaseNativeReservationComponent {
public:
    bool Execute() override
    {
        bool result = BeginExecute();
        result = OpenReservation(true);
        if (result) {
            GotoGuest(GuestNumber);
            CountRoomlines();
            NameList = RoomsWentToTheNameList();
        }
        EndWork(result);
        return result;
    }
    bool NameList = false;
};

class NativeCommandRoomlines : public TMainReservationTest {
protected:
    // The head's links as stored.
    int HeadLinks()
    {
        return Count(QStringLiteral("SELECT COUNT(*) FROM ReservationRoomLineXTab WHERE"
                                    " ReferenceNumber = 500 AND GuestNumber = 0"));
    }
};

} // namespace

TEST_F(NativeCommandRoomlines, TheHeadsLinesAreCountedAndWhetherAnyIsLeft)
{
    struct Case {
        const char* Name;
        const char* Change;
        bool Lines;
        bool NameList;
    } const cases[] = {
        {"a head with its two lines", "", true, false},
        {"a cancelled line stays the head's", "UPDATE ReservationRoomline SET StatusRL = 7 WHERE LINENUMBER = 2", true,
         false},
        {"the head's lines went to its persons",
         "UPDATE ReservationRoomLineXTab SET GuestNumber = 1 WHERE ReferenceNumber = 500 AND GuestNumber = 0", false,
         true},
        {"a head with no line at all", "DELETE FROM ReservationRoomLineXTab WHERE ReferenceNumber = 500", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        if (*c.Change)
            db.Exec(QString::fromLatin1(c.Change));
        auto command = TBaseNativeComponent::Create<TLineCount>();
        command->ReferenceNumber = 500;
        command->GuestNumber = 0;
        EXPECT_FALSE(command->HasLinesOnMainReservation()) << "nothing counted yet";
        ASSERT_TRUE(command->Execute());
        ASSERT_TRUE(command->RoomlineCount());
        EXPECT_EQ(command->RoomlineCount()->NumberOfLinesOnMainRes, HeadLinks());
        EXPECT_EQ(command->RoomlineCount()->RoomlinesToNameList().size(), HeadLinks());
        EXPECT_EQ(command->HasLinesOnMainReservation(), c.Lines);
        EXPECT_EQ(command->NameList, c.NameList);
    }
}

} // namespace vendrix
