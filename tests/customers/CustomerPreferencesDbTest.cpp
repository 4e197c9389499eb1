// A customer's preferences per hotel: one row per room, room type or ware whether
// the customer has a preference or not, saving and removing one, the yes/no
// preferences with the hotel's defaults, and rows of other hotels left out.

#include "CustomerDbFixture.h"
#include "customers/profile/PreferenceFX.h"
#include "data/XState.h"

#include <QSqlQuery>

namespace vendrix {

namespace {

// Shows the same preferences from two sides: Objects gives what a manager lists, Stored what is in
// the table. Hotel 2 gets three rooms and hotel 3 one, so a room leaking in from the other hotel
// changes the result.
class CustomerPreferences : public TCustomerDbTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first, because the insert below already uses db.
        TCustomerDbTest::SetUp();
        db.Exec("INSERT INTO Rooms (RoomNumber, Number, HotelNumber) VALUES (11, 101, 2), (12, 102, 2), (13, 103, 2),"
                " (21, 201, 3)");
    }
    // The manager's objects as "text:id:type:priority".
    static QStringList Objects(TPreferenceMX& AManager)
    {
        QStringList rows;
        TRowSet& set = AManager.MasterDataSet();
        for (set.First(); !set.Eof(); set.Next())
            rows << QStringLiteral("%1:%2:%3:%4")
                        .arg(set.FieldByName(QStringLiteral("ObjectText")).toString())
                        .arg(set.FieldByName(QStringLiteral("ObjectID")).toInt())
                        .arg(set.FieldByName(QStringLiteral("ObjectType")).toInt())
                        .arg(set.FieldByName(QStringLiteral("ObjectPriority")).toInt());
        // Sorting makes the result independent of the manager's row order.
        rows.sort();
        return rows;
    }
    // Gives each row as hotel/type/id/priority; the customer is not part of the text.
    QStringList Stored()
    {
        QSqlQuery q = db.Exec("SELECT HotelNumber, PreferenceType, PreferenceID, PreferencePriority"
                              " FROM CustomerPreferences ORDER BY 1, 2, 3");
        QStringList rows;
        while (q.next())
            rows << QStringLiteral("%1/%2/%3/%4")
                        .arg(q.value(0).toInt())
                        .arg(q.value(1).toInt())
                        .arg(q.value(2).toInt())
                        .arg(q.value(3).toInt());
        return rows;
    }
};

TEST_F(CustomerPreferences, RoomsWithoutPreferencesAndSavingAndRemovingOne)
{
    TPreferenceXX view(TXState::GetDefaultState(), 5, 2);
    view.LoadAdvancedItems(ptRoom, 5, 2, -1);
    EXPECT_EQ(Objects(view.PreferenceMX()),
              (QStringList{"Room 101:11:1:100", "Room 102:12:1:100", "Room 103:13:1:100"}));
    TPreferenceFX raw;
    raw.LoadAdvancedPreferences(ptRoom, 5, 2, -1);
    raw.Open();
    // The dataset marks a room without a preference by type 0, while the manager above reports
    // type 1 for the same rooms.
    EXPECT_EQ(raw.RecordCount(), 3);
    for (raw.First(); !raw.Eof(); raw.Next())
        EXPECT_EQ(raw.FieldByName(QStringLiteral("PreferenceType")).toInt(), 0) << "no preference: type 0";

    // The cases build on each other and must keep their order: the first inserts a row for room
    // 12, the second changes it to 120 without adding another, the third deletes it.
    const struct {
        const char* Case;
        int Priority;
        QStringList Stored;
    } cases[] = {
        {"neutral is stored too", 100, {"2/1/12/100"}},
        {"a new priority", 120, {"2/1/12/120"}},
        {"0 removes it", 0, {}},
    };
    for (const auto& c : cases) {
        // The dialog's unit of work.
        TXStateGuard work(QStringLiteral("CustomerPreferences.Save"));
        TPreferenceMX manager(work.State(), 5, 2);
        manager.Save(ptRoom, 12, 5, 2, c.Priority);
        work.Commit();
        EXPECT_EQ(Stored(), c.Stored) << c.Case;
    }
}

TEST_F(CustomerPreferences, YesNoPreferencesStoreTickedAndUntickedAndDefaultToTheSetting)
{
    THotelSetupTX::SetSettingBool(hsBooleanPreference2, true, 0);
    // Drops cached settings so that the views below read the value just written.
    THotelSetupTX::CacheClear(true);
    // 100 is the neutral priority, so 101 stands for ticked and 99 for unticked. Both are stored,
    // because an unticked box must stay apart from a missing row, which falls back to the hotel's
    // default.
    const struct {
        const char* Case;
        int Priority;
        QStringList Stored;
        bool Ticked;
    } cases[] = {
        {"ticked", 101, {"2/6/6/101"}, true},
        {"unticked", 99, {"2/6/6/99"}, false},
    };
    for (const auto& c : cases) {
        {
            TXStateGuard work(QStringLiteral("CustomerPreferences.YesNo"));
            TPreferenceMX manager(work.State(), 5, 2);
            // The enum value is passed both as type and as ID, which is why the stored text
            // repeats the 6 in "2/6/6/101".
            manager.Save(ptBooleanPreference3, int(ptBooleanPreference3), 5, 2, c.Priority);
            work.Commit();
        }
        EXPECT_EQ(Stored(), c.Stored) << c.Case;
        // A new view has to load the stored row, so the tick is not taken from the manager that
        // saved it.
        TPreferenceXX view(TXState::GetDefaultState(), 5, 2);
        EXPECT_EQ(view.PreferenceMX().BooleanDataSet().RecordCount(), 1) << c.Case;
        EXPECT_EQ(view.PreferenceMX().BooleanPreference(ptBooleanPreference3), c.Ticked) << c.Case;
    }
    TPreferenceXX view(TXState::GetDefaultState(), 5, 2);
    EXPECT_TRUE(view.PreferenceMX().BooleanPreference(ptBooleanPreference2)) << "no row: the hotel's default";
    EXPECT_FALSE(view.PreferenceMX().BooleanPreference(ptBooleanPreference4));
    view.LoadBooleanItems(5, 3);
    EXPECT_EQ(view.PreferenceMX().BooleanDataSet().RecordCount(), 0) << "another hotel's rows are not read";
}

TEST_F(CustomerPreferences, RowsOfOtherHotelsAndWaresOfOtherGroupsAreLeftOut)
{
    // Only the first row is a room preference of customer 5 in hotel 2; the others differ from it
    // in hotel, type and customer in turn.
    db.Exec("INSERT INTO CustomerPreferences (CustomerNumber, HotelNumber, PreferenceType, PreferenceID,"
            " PreferencePriority) VALUES (5, 2, 1, 11, 130), (5, 3, 1, 21, 140), (5, 2, 2, 7, 90), (6, 2, 1, 12, 150)");
    TPreferenceFX rooms;
    rooms.LoadRoomPrefences(5, 2);
    rooms.Open();
    EXPECT_EQ(rooms.RecordCount(), 1);
    EXPECT_EQ(rooms.Properties().PreferenceID(), 11);
    TPreferenceFX types;
    types.LoadRoomTypePrefences(5, 2);
    types.Open();
    EXPECT_EQ(types.RecordCount(), 1);

    TPreferenceMX manager(TXState::GetDefaultState(), 5, 2);
    // LoadWhatever goes by PreferenceType, so the type is set before each load. The same manager
    // is later switched to wares, and the room rows must be gone by then.
    manager.PreferenceType = ptRoom;
    manager.LoadWhatever();
    EXPECT_EQ(Objects(manager), (QStringList{"Room 101:11:1:130", "Room 102:12:1:100", "Room 103:13:1:100"}))
        << "another customer's preference is not this one's";
    manager.PreferenceType = ptWare;
    manager.WareGroupNumber = -1;
    manager.LoadWhatever();
    EXPECT_EQ(manager.MasterDataSet().RecordCount(), 0) << "ware group -1 has no wares";
    EXPECT_NE(manager.GetWareGroupDataSet(), nullptr);
}

} // namespace

} // namespace vendrix
