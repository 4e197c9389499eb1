// A ware's single rooms as a check list: every room of a hotel once, ticked only
// where the room is linked to the ware and named in the list.

#include "data/sets/BasicClient.h"
#include "RoomStoreFixture.h"
#include "rooms/WareRoomXtabFX.h"
#include "schema/defs/WareRoomXTabDef.h"

#include <gtest/gtest.h>

namespace vendrix {

namespace {

class WareRoomLinks : public TRoomStoreTest {
protected:
    void SetUp() override
    {
        TRoomStoreTest::SetUp();
        db.CreateTable(OrvantaDef().WareRoomXTab());
        // Beside the hotels "Hotel 1" and "Hotel 2" a guest of hotel 1, who must not repeat its rooms.
        db.Exec("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, HotelNumber, LastName)"
                " VALUES (930, 1, 1, 'Guest')");
        // Ware 5 has the rooms 101, 201 and a room that is gone; ware 6 has 102.
        for (auto [room, ware] : {std::pair{101, 5}, {201, 5}, {999, 5}, {102, 6}})
            db.Exec("INSERT INTO WareRoomXTab (FK_RoomNumber, FK_WareNumber) VALUES (:r, :w)",
                    P({{"r", room}, {"w", ware}}));
    }

    // "room:checked:hotel" for every row, by room id.
    static QStringList Rows(TWareRoomXtabFX& AQuery)
    {
        QStringList rows;
        TBasicClient& c = AQuery.Client();
        for (c.First(); !c.Eof(); c.Next())
            rows << QStringLiteral("%1:%2:%3")
                        .arg(c.FieldByName(QStringLiteral("RoomNumber")).toInt())
                        .arg(c.FieldByName(QStringLiteral("Checked")).toInt())
                        .arg(c.FieldByName(QStringLiteral("LastName")).toString());
        return rows;
    }
};

TEST_F(WareRoomLinks, OnlyLinkedRoomsOfTheListAreCheckedAndEveryHotelRoomIsListedOnce)
{
    struct Case {
        const char* Csv;
        int Ware;
        QStringList Rows;
        const char* Keys;
        const char* Numbers;
    } cases[] = {
        {"", 5, {"101:0:Hotel 1", "102:0:Hotel 1", "103:0:Hotel 1", "201:0:Hotel 2"}, "", ""},
        {"101,102", 5, {"101:1:Hotel 1", "102:0:Hotel 1", "103:0:Hotel 1", "201:0:Hotel 2"}, "101", "1"},
        {"101, 201,,999", 5, {"101:1:Hotel 1", "102:0:Hotel 1", "103:0:Hotel 1", "201:1:Hotel 2"}, "101,201", "1,1"},
        {"101,102", 6, {"101:0:Hotel 1", "102:1:Hotel 1", "103:0:Hotel 1", "201:0:Hotel 2"}, "102", "11"},
        {"101", 7, {"101:0:Hotel 1", "102:0:Hotel 1", "103:0:Hotel 1", "201:0:Hotel 2"}, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 for ware %2").arg(QLatin1String(c.Csv)).arg(c.Ware).toStdString());
        TWareRoomXtabFX q;
        q.SelectWithCSV(QLatin1String(c.Csv), c.Ware);
        q.SetOrderBySQL(QStringLiteral("ORDER BY Rooms.RoomNumber"));
        q.Client().Open();
        EXPECT_EQ(Rows(q), c.Rows);
        EXPECT_EQ(q.GetCheckedItemKeys(), QLatin1String(c.Keys));
        EXPECT_EQ(q.GetCheckedItems(), QLatin1String(c.Numbers));
    }
}

TEST_F(WareRoomLinks, ALinkExistsOnlyForItsRoomAndWareAndAListOfOtherThanNumbersIsRefused)
{
    EXPECT_TRUE(TWareRoomXtabFX::Exists(101, 5));
    EXPECT_FALSE(TWareRoomXtabFX::Exists(102, 5));
    EXPECT_FALSE(TWareRoomXtabFX::Exists(5, 101));
    TWareRoomXtabFX q;
    EXPECT_EQ(q.GetCheckedItemKeys(), QString()) << "a closed query has nothing checked";
    EXPECT_ANY_THROW(q.SelectWithCSV(QStringLiteral("101) OR (1=1"), 5));
}

} // namespace

} // namespace vendrix
