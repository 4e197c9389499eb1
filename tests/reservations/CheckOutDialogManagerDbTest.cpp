// The check-out dialogs' reservation manager on reservation 500: the guest's
// total with its room discount and extras, the move of a loaded head to another
// hotel, and whether the head still waits for its name list.

#include "ReservationManagerFixture.h"
#include "reservations/manager/ReservationMXT.h"
#include "reservations/model/ReservationFollowUps.h"
#include "schema/DatabaseSchema.h"

namespace vendrix {

namespace {

// Stands in for the follow-ups and notes the reference and action of each CreateGroup call,
// leaving out state and date. It returns true, so the caller sees the group as created and goes
// on.
class TRecordedFollowUps : public TNoReservationFollowUps {
public:
    QList<QPair<int, int>> Groups;
    bool CreateGroup(TDbState*, int AReferenceNumber, int AReservationAction, const QDate&) override
    {
        Groups.append({AReferenceNumber, AReservationAction});
        return true;
    }
};

} // namespace

class CheckOutDialogManager : public TReservationManagerTest {
protected:
    void SetUp() override
    {
        TReservationManagerTest::SetUp();
        // No cancellation fee ware: the stored total alone.
        TXStateGuard work(QStringLiteral("CheckOutDialogManager.Tables"));
        // The tables are created in a unit of work of their own, committed here before a test
        // opens its own unit.
        TDatabaseSchema::CreateTables(work.State(), {QStringLiteral("Ware"), QStringLiteral("Waregroups")});
        work.Commit();
    }
    void TearDown() override
    {
        // Both hooks are installed statically and would outlive the test. Putting the neutral ones
        // back keeps this test's extras and recorder out of the next one.
        TReservationExtras::ArrangementExtras.Install(nullptr);
        TReservationFollowUps::Install(std::make_shared<TNoReservationFollowUps>());
        TReservationManagerTest::TearDown();
    }
};

TEST_F(CheckOutDialogManager, TheGuestsTotalTakesTheDiscountAndTheExtras)
{
    db.Exec("UPDATE Reservations SET TotalPrice = 1000, CancellationPercent = 0 WHERE ReferenceNumber = 500");
    db.Exec("UPDATE ReservationAddress SET RoomDiscountRate = 10 WHERE AddressNumber = 72");
    // Extras of 50 exist for guest 1 of 500 alone; any other person would get an empty amount.
    TReservationExtras::ArrangementExtras.Install(
        [](int AReference, int AGuest) { return AReference == 500 && AGuest == 1 ? Money(50) : TCurrency(); });
    const struct {
        const char* Name;
        bool Netto;
        bool IncludeExtras;
        double Expected;
    } cases[] = {
        {"the discount off, the extras on", false, true, 950},
        {"net prices take no discount", true, true, 1050},
        {"the stored total alone", false, false, 1000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        THotelSetupTX::SetSettingBool(hsDiscountAsNettoPrice, c.Netto, 0);
        // Settings are read through a cache, so it is cleared after each change; otherwise a case
        // could still see the previous value.
        THotelSetupTX::CacheClear(true);
        EXPECT_EQ(TReservationMXT::GetReservationTotalPrice(500, 1, c.IncludeExtras), Money(c.Expected));
    }
}

TEST_F(CheckOutDialogManager, AMoveChangesOnlyALoadedHead)
{
    auto followUps = std::make_shared<TRecordedFollowUps>();
    TReservationFollowUps::Install(followUps);
    locks = std::make_unique<TReservationLocks>();
    unit = std::make_unique<TXStateGuard>(QStringLiteral("CheckOutDialogManager"));
    TReservationMXT manager;
    ASSERT_TRUE(manager.LoadDataNoLock(unit->State(), 500, 0, sthRowLock));

    // 501 is not the reservation the manager has loaded, so the move is refused and no follow-up
    // group is created. The manager below, with nothing loaded, must refuse in the same way.
    EXPECT_FALSE(manager.MoveReservationToHotel(400, 501, 2, QDate(2024, 5, 1)));
    EXPECT_TRUE(followUps->Groups.isEmpty());
    EXPECT_FALSE(TReservationMXT().MoveReservationToHotel(400, 500, 2, QDate(2024, 5, 1)));
    EXPECT_TRUE(followUps->Groups.isEmpty());

    ASSERT_TRUE(manager.MoveReservationToHotel(400, 500, 2, QDate(2024, 5, 1)));
    // Two groups are expected in this order: the "from" action on 400 and the "to" action on 500.
    // The list comparison would notice a swap.
    const QList<QPair<int, int>> expected{{400, raChangeHotelFrom}, {500, raChangeHotelTo}};
    EXPECT_EQ(followUps->Groups, expected);
    // The move changes the loaded data; the new hotel number is read from the table after it has
    // been applied and committed.
    ASSERT_TRUE(manager.ApplyData(true));
    Commit();
    EXPECT_EQ(Count("SELECT HOTELNUMBER FROM ReservationMain WHERE ReferenceNumber = 500"), 2);
}

TEST_F(CheckOutDialogManager, AHeadWaitsForItsNameList)
{
    // The cases share one database and their setups add up, so the order must be kept. The third
    // removes the head's second line for good, and the sixth reuses the fifth's line of 2 adults
    // on product 12, changing the setting alone. The last sets Adults to 1, after which no name
    // list is awaited even with the setting on.
    const struct {
        const char* Name;
        const char* Setup;
        bool PerPersonMandatory;
        int Guest;
        bool Missing;
    } cases[] = {
        {"two lines on the head", "", false, 0, true},
        {"a guest never waits", "", false, 1, false},
        {"one line of one room",
         "DELETE FROM ReservationRoomLineXTab WHERE ReferenceNumber = 500 AND GuestNumber = 0"
         " AND LINENUMBER = 2",
         false, 0, false},
        {"one line of two rooms", "UPDATE ReservationRoomline SET NumberOfRooms = 2 WHERE LINENUMBER = 1", false, 0,
         true},
        {"one line of two persons booked per person",
         "UPDATE ReservationRoomline SET NumberOfRooms = 1, Adults = 2, Day2 = 0, ProductNumber = 12"
         " WHERE LINENUMBER = 1",
         true, 0, true},
        {"the same without the mandatory name list", "", false, 0, false},
        {"one person on the line", "UPDATE ReservationRoomline SET Adults = 1 WHERE LINENUMBER = 1", true, 0, false},
    };
    auto pricing = Pricing();
    // 12 is the ProductNumber the fifth case puts on the line; this makes it a product booked per
    // person.
    pricing->NameLists[12] = nlsNameListPerPerson;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        if (*c.Setup)
            db.Exec(c.Setup);
        THotelSetupTX::SetSettingBool(hsNamelistPerPersonMandatory, c.PerPersonMandatory, 0);
        THotelSetupTX::CacheClear(true);
        EXPECT_EQ(TReservationMX::NameListMissing(500, c.Guest), c.Missing);
    }
}

} // namespace vendrix
