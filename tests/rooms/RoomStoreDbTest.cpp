// The rooms on a database: the selections' hotel and number filters, the counts
// of rooms and beds, the lookups by id and visible number, the shared list and
// a room's sub-types.

#include "RoomStoreFixture.h"
#include "core/OrvantaException.h"
#include "data/XState.h"
#include "customers/services/OwnerSettlementService.h"
#include "folio/manager/BookingHotelsFX.h"
#include "rooms/RoomFX.h"

#include <QMap>
#include <functional>
#include <gtest/gtest.h>
#include <thread>

namespace vendrix {

namespace {

// Checks TRoomFX against five rooms: 101, 102 and 103 of hotel 1 with the visible numbers 1, 11
// and 12, 201 of hotel 2 with number 1, and 301 of no hotel with number 99. 102 and 103 are beds
// under 101. The selection tests build conditions on a TRoomFX, open it and read the room ids
// back, while the count and lookup tests call static methods, part of which answer from the shared
// list. That list does not follow a plain SQL write, so a test that changes the table has to patch
// a row or reload it. Tests that write take a state from TXState, do their work on it and drop it
// with true before they read the result.
class RoomStore : public TRoomStoreTest {
protected:
    // The room ids of an opened selection, in its order.
    static QList<int> Ids(TRoomFX& AQuery)
    {
        // The selection is opened here and not by the caller, so a test can go on adding
        // conditions until it asks for the ids.
        AQuery.Open();
        QList<int> ids;
        for (AQuery.First(); !AQuery.Eof(); AQuery.Next())
            ids << AQuery.Properties().RoomNumber();
        return ids;
    }
};

// Room 301 tells the hotel filters apart. The number form SelectHotelNumber(1) lists it beside
// hotel 1's rooms, the text form "1" does not, and the text form "0, 2" lists it because a missing
// hotel counts as 0 there. With a room type list even the number form leaves it out, though 301
// has type 1 as 101 has.
TEST_F(RoomStore, TheHotelFiltersListRoomsOfNoHotelOnlyWhereTheyShould)
{
    struct Case {
        const char* Name;
        // Adds the conditions to a fresh, unopened query. Their order matters, since the number
        // form of SelectHotelNumber discards what was set before it.
        std::function<void(TRoomFX&)> Select;
        QList<int> Ids;
    };
    const Case cases[] = {
        {"every room", [](TRoomFX&) {}, {101, 102, 103, 201, 301}},
        {"hotel 1 and no hotel", [](TRoomFX& q) { q.SelectHotelNumber(1); }, {101, 102, 103, 301}},
        {"-1 removes every earlier condition",
         [](TRoomFX& q) {
             // On its own this condition would leave just 102, so getting five rooms back shows
             // that -1 removed it and did not merely add no hotel condition.
             q.SelectByNumber(QStringLiteral("11"));
             q.SelectHotelNumber(-1);
         },
         {101, 102, 103, 201, 301}},
        {"a hotel replaces every earlier condition",
         [](TRoomFX& q) {
             // Number 11 belongs to hotel 1. Were the two conditions combined, the result would be
             // empty, as neither 201 nor 301 has that number.
             q.SelectByNumber(QStringLiteral("11"));
             q.SelectHotelNumber(2);
         },
         {201, 301}},
        {"the text form leaves out rooms of no hotel",
         [](TRoomFX& q) { q.SelectHotelNumber(QStringLiteral("1")); },
         {101, 102, 103}},
        {"unless the list holds 0", [](TRoomFX& q) { q.SelectHotelNumber(QStringLiteral("0, 2")); }, {201, 301}},
        {"an empty list adds nothing", [](TRoomFX& q) { q.SelectHotelNumber(QString()); }, {101, 102, 103, 201, 301}},
        {"room types of every hotel (-1)",
         [](TRoomFX& q) { q.SelectHotelNumber(QStringLiteral("-1"), QStringLiteral("1"), QStringLiteral("Rooms")); },
         {101, 301}},
        {"hotel and room type",
         [](TRoomFX& q) { q.SelectHotelNumber(1, QStringLiteral("1,2"), QStringLiteral("Rooms")); },
         {101, 102, 103}},
        {"visible numbers", [](TRoomFX& q) { q.SelectByNumber(QStringLiteral("1,99")); }, {101, 201, 301}},
        {"from a number on", [](TRoomFX& q) { q.SelectByStartRoomNumber(12); }, {103, 301}},
        {"numbers from min to max", [](TRoomFX& q) { q.SelectMinMaxNumber(11, 12); }, {102, 103}},
        {"with their type, of hotel 2", [](TRoomFX& q) { q.SelectWithType(QStringLiteral("2")); }, {201}},
        {"with their type, by code",
         [](TRoomFX& q) {
             // The filter by code comes after the selection that brings in the types and narrows
             // it to the two beds.
             q.SelectWithType();
             q.SelectRoomTypeText(QStringLiteral("BED"));
         },
         {102, 103}},
    };
    for (const Case& c : cases) {
        TRoomFX q;
        c.Select(q);
        QList<int> ids = Ids(q);
        // These cases check which rooms are listed, not their order, so the ids are sorted before
        // they are compared.
        std::sort(ids.begin(), ids.end());
        EXPECT_EQ(ids, c.Ids) << c.Name;
    }
}

// A list is checked piece by piece while the condition is being added. The two selections
// therefore throw before the query is opened, and the count throws instead of returning a number.
TEST_F(RoomStore, AListPieceThatIsNoNumberNeverReachesTheStatement)
{
    for (const QString& list :
         {QStringLiteral("1) OR (1=1"), QStringLiteral("1;DELETE FROM Rooms"), QStringLiteral("x")}) {
        TRoomFX q;
        EXPECT_THROW(q.SelectHotelNumber(list), EOrvantaException) << list.toStdString();
        EXPECT_THROW(q.SelectByNumber(list), EOrvantaException) << list.toStdString();
        EXPECT_THROW(TRoomFX::NumberOfRooms(list), EOrvantaException) << list.toStdString();
    }
    // The five rooms are still there, so no part of the second list was run as a statement.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Rooms"), 5);
}

// A bed carries its parent's visible number as MasterNumber and its own as SubNumber, so 102 reads
// 1 and 11. A room that is no bed carries its own number and -1. 201, whose parent is NULL, is
// treated as such a room and reads 1 and -1.
TEST_F(RoomStore, AllRoomsListEachParentFollowedByItsBeds)
{
    TRoomFX q;
    q.SelectAllRooms();
    q.Open();
    QList<QList<int>> rows;
    for (q.First(); !q.Eof(); q.Next())
        rows << QList<int>{q.Properties().RoomNumber(), q.GetAsInteger(QStringLiteral("MasterNumber")),
                           q.GetAsInteger(QStringLiteral("SubNumber"))};
    // Rooms of no hotel come first or last by the engine's NULL order; the rest is fixed.
    rows.removeIf([](const QList<int>& ARow) { return ARow[0] == 301; });
    EXPECT_EQ(rows, (QList<QList<int>>{{101, 1, -1}, {102, 1, 11}, {103, 1, 12}, {201, 1, -1}}));
}

TEST_F(RoomStore, TheCountPerRoomTypeTakesTheConditionsOfTheSelection)
{
    TRoomFX q;
    q.SelectCountPerRoomType();
    // The text form adds its condition to the grouped selection and leaves out rooms of no hotel.
    // 301 is a double room too, so the double type would count 2 if it were let in.
    q.SelectHotelNumber(QStringLiteral("1"));
    q.Open();
    QMap<int, int> counts;
    for (q.First(); !q.Eof(); q.Next())
        counts[q.GetAsInteger(QStringLiteral("RoomTypeNumber"))] = q.GetAsInteger(QStringLiteral("TotalRooms"));
    EXPECT_EQ(counts, (QMap<int, int>{{doubleType, 1}, {bedType, 2}}));
}

// The same question can get two answers. 201 has a NULL parent, which the shared list takes for
// neither room nor bed, while the text forms take it for a room. Rooms of every hotel are thus 2
// (101 and 301) in the shared list and 3 by text. Counting both kinds gives 5 either way.
TEST_F(RoomStore, CountsOfRoomsAndBeds)
{
    struct Case {
        const char* Name;
        // Held as a function so that each count runs in the loop below and not while the table is
        // being built.
        std::function<int()> Count;
        int Expected;
    };
    const Case cases[] = {
        // The shared list counts as rooms only a parent of exactly 0.
        {"shared, every hotel, rooms", [] { return TRoomFX::NumberOfRooms(-1, sroRooms); }, 2},
        {"shared, hotel 2's room has a NULL parent", [] { return TRoomFX::NumberOfRooms(2, sroRooms); }, 0},
        {"shared, hotel 1, rooms", [] { return TRoomFX::NumberOfRooms(1, sroRooms); }, 1},
        {"shared, hotel 1, beds", [] { return TRoomFX::NumberOfRooms(1, sroBeds); }, 2},
        {"shared, every hotel, both", [] { return TRoomFX::NumberOfRooms(-1, sroBoth); }, 5},
        // The text forms read NULL as 0.
        {"text, hotel 2, rooms", [] { return TRoomFX::NumberOfRooms(QStringLiteral("2"), sroRooms); }, 1},
        {"text, every hotel, rooms", [] { return TRoomFX::NumberOfRooms(QString(), sroRooms); }, 3},
        {"text, hotel 1, beds", [] { return TRoomFX::NumberOfRooms(QStringLiteral("1"), sroBeds); }, 2},
        {"text, hotels 1 and 2", [] { return TRoomFX::NumberOfRooms(QStringLiteral("1,2")); }, 4},
        {"text, every hotel", [] { return TRoomFX::NumberOfRooms(QString()); }, 5},
        {"by type, beds",
         [this] { return TRoomFX::NumberOfRoomsByRoomType(QString::number(bedType), QStringLiteral("1"), sroBeds); },
         2},
        {"by type, no hotel read as 0",
         [this] { return TRoomFX::NumberOfRoomsByRoomType(QString::number(doubleType), QStringLiteral("0"), sroBoth); },
         1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.Count(), c.Expected) << c.Name;
}

// The answer for a room that is not found differs by method, and callers must test for the right
// one. The static lookups of a room id, hotel or room type number give -1, the visible number and
// the highest number give 0, and the type code is empty. On the shared instance RoomTypeNumber
// gives 0 where the static GetRoomTypeNumber gives -1.
TEST_F(RoomStore, LookupsOfOneRoom)
{
    EXPECT_EQ(TRoomFX::GetRoomIDFromRoomNumber(1, 1), 101) << "the visible number 1 of hotel 1";
    EXPECT_EQ(TRoomFX::GetRoomIDFromRoomNumber(1, 2), 201) << "the visible number 1 of hotel 2";
    // Number 11 exists, but in hotel 1, so the hotel has to match as well.
    EXPECT_EQ(TRoomFX::GetRoomIDFromRoomNumber(11, 2), -1);
    EXPECT_EQ(TRoomFX::GetRoomNumberFromRoomID(102), 11);
    EXPECT_EQ(TRoomFX::GetRoomNumberFromRoomID(999), 0);
    EXPECT_EQ(TRoomFX::GetHotelNumber(201), 2);
    EXPECT_EQ(TRoomFX::GetHotelNumber(999), -1);
    EXPECT_EQ(TRoomFX::GetRoomTypeNumber(102), bedType);
    EXPECT_EQ(TRoomFX::GetRoomTypeNumber(999), -1);
    EXPECT_EQ(TRoomFX::GetRoomType(201), QStringLiteral("SGL"));
    EXPECT_EQ(TRoomFX::GetRoomType(999), QString());
    EXPECT_EQ(TRoomFX::GetMaxRoomNumber(1), 12);
    // Here -1 stands for every hotel and takes in rooms of none, hence the 99 of room 301.
    EXPECT_EQ(TRoomFX::GetMaxRoomNumber(-1), 99);
    EXPECT_EQ(TRoomFX::GetMaxRoomNumber(3), 0);
    EXPECT_FALSE(TRoomFX::HasInternet(101));

    TRoomFX& shared = TRoomFX::Shared();
    EXPECT_EQ(shared.GetRoomNumberID(103), QStringLiteral("12"));
    EXPECT_EQ(shared.GetRoomNumberID(999), QString());
    EXPECT_EQ(shared.GetHotelNumberFromRoomID(201), 2);
    EXPECT_EQ(shared.GetHotelNumberFromRoomID(301), 0) << "no hotel";
    EXPECT_EQ(shared.RoomTypeNumber(102), bedType);
    EXPECT_EQ(shared.RoomTypeNumber(999), 0);
    EXPECT_EQ(shared.GetFirstNumber(2), 1);
    EXPECT_EQ(shared.GetFirstNumber(3), 0);
    // Never opened, so it has no rows to search, and the calls return the same values as for an
    // unknown room or hotel.
    TRoomFX closed;
    EXPECT_EQ(closed.GetRoomNumberID(101), QString()) << "a closed instance answers nothing";
    EXPECT_EQ(closed.GetFirstNumber(1), 0);
}

// A missing row and a failed read are different cases: the first gives false, the second true. The
// table is dropped last because the earlier checks need it.
TEST_F(RoomStore, ChargingHeatIsAssumedWhenTheRoomCannotBeRead)
{
    AddRoom(104, 13, 1, doubleType, 0, true);
    EXPECT_TRUE(TRoomFX::DoCharge(104));
    EXPECT_FALSE(TRoomFX::DoCharge(101));
    EXPECT_FALSE(TRoomFX::DoCharge(999)) << "a room that does not exist is read as not charged";
    db.Exec("DROP TABLE Rooms");
    EXPECT_TRUE(TRoomFX::DoCharge(101)) << "the read fails";
}

TEST_F(RoomStore, ANoteIsStoredAsGivenOrTheFailureIsReported)
{
    // Both kinds of quotes and a semicolon are in the text, so a note pasted into the statement
    // unescaped would break it or come back changed.
    const QString note = QStringLiteral("Key 'B' at the desk; \"no\" pets");
    TDbState* state = TXState::Get(QStringLiteral("RoomStore.SetNote"));
    EXPECT_TRUE(TRoomFX::SetNote(state, 101, note));
    TXState::Drop(state, true);
    {
        // The block ends the query before the table is dropped, as SQLite refuses to drop a table
        // that a statement is still reading.
        QSqlQuery q = db.Exec("SELECT NOTES FROM Rooms WHERE RoomNumber = 101");
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toString(), note);
    }

    db.Exec("DROP TABLE Rooms");
    state = TXState::Get(QStringLiteral("RoomStore.SetNote"));
    // The failed write comes back as false and not as an exception, so the caller has to look at
    // the result. The state is then dropped with false, unlike after the write that succeeded.
    EXPECT_FALSE(TRoomFX::SetNote(state, 101, note));
    TXState::Drop(state, false);
}

// Room 101 has the sea view and no balcony. Only ticked items count: AND asks that none of them is
// missing, so it holds when nothing is ticked, while OR needs at least one hit and fails then. The
// other functions give false even where AND would match.
TEST_F(RoomStore, SubTypesMatchWithAndOrAndNothingElse)
{
    TRoomFX q;
    // The room number is set before opening and picks the row. The match is asked of the row the
    // query stands on, hence the check that there is one.
    q.Properties().SetRoomNumber(101);
    q.Open();
    ASSERT_FALSE(q.Eof());
    const QList<TSubTypeItem> seaTicked = {{QStringLiteral("Sea view"), seaView, true},
                                           {QStringLiteral("Balcony"), balcony, false}};
    const QList<TSubTypeItem> bothTicked = {{QStringLiteral("Sea view"), seaView, true},
                                            {QStringLiteral("Balcony"), balcony, true}};
    const QList<TSubTypeItem> noneTicked = {{QStringLiteral("Sea view"), seaView, false}};
    struct Case {
        const char* Name;
        QList<TSubTypeItem> Items;
        TBooleanFunction Function;
        bool Expected;
    };
    const Case cases[] = {
        {"OR, the room has a ticked one", bothTicked, bfOR, true},
        {"OR, nothing ticked", noneTicked, bfOR, false},
        {"AND, the room has every ticked one", seaTicked, bfAND, true},
        {"AND, the room lacks one", bothTicked, bfAND, false},
        {"AND, nothing ticked", noneTicked, bfAND, true},
        {"XOR is no match", seaTicked, bfXOR, false},
        {"Exact is no match", seaTicked, bfExact, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(q.SubTypesMatch(c.Items, c.Function), c.Expected) << c.Name;
}

TEST_F(RoomStore, UpdatingSubTypesKeepsTheNamedOnesAndAnEmptyTextRemovesAll)
{
    // Nothing is ticked in these items, yet the balcony is stored below: the quoted names in the
    // text decide, not the ticks.
    const QList<TSubTypeItem> items = {{QStringLiteral("Sea view"), seaView, false},
                                       {QStringLiteral("Balcony"), balcony, false}};
    const QString subTypes = QStringLiteral("SELECT SubTypeNumber FROM RoomRoomSubTypeXTab WHERE RoomNumber = 101"
                                            " ORDER BY SubTypeNumber");
    TDbState* state = TXState::Get(QStringLiteral("RoomStore.UpdateSubTypes"));
    {
        // The query works on the state, so the block ends its life before the state is dropped.
        TRoomFX q(state);
        q.Properties().SetRoomNumber(101);
        q.Open();
        // The name is matched without regard to case, so "balcony" finds Balcony. Garden is not
        // among the items and adds nothing, and the sea view goes because the text does not name
        // it.
        EXPECT_TRUE(q.UpdateSubTypes(items, QStringLiteral("\"balcony\",\"Garden\"")));
    }
    TXState::Drop(state, true);
    EXPECT_EQ(Ints(subTypes), QList<int>{balcony}) << "only the items whose quoted text is named";

    state = TXState::Get(QStringLiteral("RoomStore.UpdateSubTypes"));
    {
        TRoomFX q(state);
        q.Properties().SetRoomNumber(101);
        q.Open();
        EXPECT_TRUE(q.UpdateSubTypes(items, QString()));
    }
    TXState::Drop(state, true);
    EXPECT_TRUE(Ints(subTypes).isEmpty());
}

TEST_F(RoomStore, TheSharedListTakesThisProcesssChangesAndAReloadReadsItWhole)
{
    TRoomFX& shared = TRoomFX::Shared();
    EXPECT_EQ(&TRoomFX::Shared(), &shared) << "one list";
    db.Exec("UPDATE Rooms SET CleanStatus = 1 WHERE RoomNumber = 102");
    // The statement above changed the table alone. This call puts the same value into the one row
    // of the shared list, without a reload.
    TRoomFX::ChangeSharedRow(102, QStringLiteral("CleanStatus"), 1);
    ASSERT_TRUE(shared.Locate(QStringLiteral("RoomNumber"), {102}));
    EXPECT_EQ(shared.Properties().CleanStatus(), 1);

    AddRoom(401, 5, 2, singleType, 0);
    // One room is added and one removed, so the total stays 5 and would not reveal an outdated
    // list. The lookups of number 5 in hotel 2 and number 12 in hotel 1 do.
    db.Exec("DELETE FROM Rooms WHERE RoomNumber = 103");
    EXPECT_EQ(TRoomFX::GetRoomIDFromRoomNumber(5, 2), -1) << "not in the list yet";
    TRoomFX::ReloadShared();
    EXPECT_EQ(TRoomFX::GetRoomIDFromRoomNumber(5, 2), 401);
    EXPECT_EQ(TRoomFX::GetRoomIDFromRoomNumber(12, 1), -1) << "the reload replaced the list whole";
    EXPECT_EQ(TRoomFX::NumberOfRooms(-1, sroBoth), 5);
}

TEST_F(RoomStore, TheRegisteredHooksReadAndWriteTheRooms)
{
    EXPECT_EQ(TBookingHotels::Get()->RoomHotel(201), 20) << "the hotel customer of hotel 2";
    EXPECT_EQ(TBookingHotels::Get()->RoomHotel(301), 0) << "a room of no hotel";
    EXPECT_EQ(TBookingHotels::Get()->RoomHotel(999), 0);

    TDbState* state = TXState::Get(QStringLiteral("RoomStore.Owners"));
    // 102 gets customer 30 as its owner. 201 is given customer 0, which is stored as NULL and not
    // as a customer numbered 0.
    TOwnerSettlementService::Get()->SaveOwnerSettlement(state, {{102, 30, 1, 1, 12.5}, {201, 0, 2, 0, 0}});
    TXState::Drop(state, true);
    // With true only rooms that have an owner come back, so 201 is missing although it was saved
    // in the same call.
    const std::vector<TOwnerSettlementRoom> owned = TOwnerSettlementService::Get()->SelectOwnerSettlement(
        true, QString(), QString());
    ASSERT_EQ(owned.size(), 1u);
    EXPECT_EQ(owned[0].RoomNumber, 102);
    EXPECT_EQ(owned[0].CustomerNumber, 30);
    EXPECT_EQ(owned[0].OwnerSettlementType, 1);
    EXPECT_DOUBLE_EQ(owned[0].OwnerSettlementPercent, 12.5);
    // With false no owner is needed: one row is found although neither 101 nor 201 has one.
    EXPECT_EQ(TOwnerSettlementService::Get()
                  ->SelectOwnerSettlement(false, QStringLiteral("101,201"), QStringLiteral("2"))
                  .size(),
              1u);
    EXPECT_EQ(Ints("SELECT COUNT(*) FROM Rooms WHERE RoomNumber = 201 AND CustomerNumber IS NULL"), QList<int>{1})
        << "an owner of 0 is none";
}

TEST_F(RoomStore, AnotherThreadGetsASharedListOfItsOwn)
{
    TRoomFX* gui = &TRoomFX::Shared();
    TRoomFX* other = nullptr;
    // Starts at 0 so that the -1 expected below can only come from the lookup in the worker.
    int otherRoom = 0;
    std::thread worker([&] {
        other = &TRoomFX::Shared();
        // Unlike in the counts, -1 does not mean every hotel here, so number 99 of room 301 is not
        // found.
        otherRoom = TRoomFX::GetRoomIDFromRoomNumber(99, -1);
    });
    // The worker writes both variables, so they may be read only after the join. From then on its
    // list is compared by address and not used, since the thread it belonged to has ended.
    worker.join();
    EXPECT_NE(other, gui);
    EXPECT_EQ(otherRoom, -1) << "a room of no hotel is not found by a hotel number";
    EXPECT_EQ(TRoomFX::NumberOfRooms(-1, sroBoth), 5);
}

} // namespace

} // namespace vendrix
