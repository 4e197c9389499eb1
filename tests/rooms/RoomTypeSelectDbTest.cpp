// The room type picker's rows on a register that holds more than hotels: guests,
// a company and a hotel's old, deleted customer row all carry a hotel's number.
// Each room type is listed once, named by its own hotel, and the hotel and
// persons filters keep to the types they ask for.

#include "RoomStoreFixture.h"
#include "rooms/roomtypes/RoomTypeSelection.h"

#include <gtest/gtest.h>

namespace vendrix {

namespace {

class RoomTypeSelect : public TRoomStoreTest {
protected:
    void SetUp() override
    {
        TRoomStoreTest::SetUp();
        // Hotels 1 to 3 are "Hotel 1" to "Hotel 3" (customers 10, 20, 30).
        AddType("STU", 3, 0, 1);
        AddType("ANY", QVariant(), 0, 9);
        db.Exec("UPDATE RoomTypes SET MaxPax = 2 WHERE Type = 'DBL'");
        db.Exec("UPDATE RoomTypes SET MaxPax = 1 WHERE Type = 'SGL'");
        db.Exec("UPDATE RoomTypes SET MaxPax = 4 WHERE Type = 'STU'");
        db.Exec("UPDATE RoomTypes SET MaxPax = 6 WHERE Type = 'ANY'");
        // BED keeps no MaxPax.
        const struct {
            int Number;
            int Type;
            int Hotel;
            const char* Name;
            int Deleted;
        } customers[] = {
            {101, 1, 1, "Berg", 0},       {102, 1, 1, "Hansen", 0},     {103, 2, 1, "Nordlys AS", 0},
            {201, 1, 2, "Nilsen", 0},     {202, 2, 2, "Fjell Bygg", 0}, {301, 1, 3, "Nordmann", 0},
            {21, 7, 2, "Old Hotel 2", 1},
        };
        for (const auto& c : customers)
            db.Exec("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, HotelNumber, LASTNAME, MarkAsDeleted)"
                    " VALUES (:n, :t, :h, :l, :d)",
                    P({{"n", c.Number}, {"t", c.Type}, {"h", c.Hotel}, {"l", c.Name}, {"d", c.Deleted}}));
    }

    // "type/max pax/hotel" of the rows shown, sorted.
    static QStringList Shown(int AHotel, int APax)
    {
        TRoomTypeSelection types;
        types.HotelNumber = AHotel;
        types.Pax = APax;
        QStringList shown;
        for (const TRoomTypeChoice& row : types.Rows())
            shown << QStringLiteral("%1/%2/%3")
                         .arg(row.Type, row.HasMaxPax ? QString::number(row.MaxPax) : QStringLiteral("-"),
                              row.HotelName);
        shown.sort();
        return shown;
    }
};

} // namespace

TEST_F(RoomTypeSelect, EachTypeIsListedOnceWithItsOwnHotelAndItsLargestNumberOfPersons)
{
    const struct {
        const char* Case;
        int Hotel;
        int Pax;
        QStringList Rows;
    } cases[] = {
        {"every hotel", -1, 0, {"ANY/6/", "BED/-/Hotel 1", "DBL/2/Hotel 1", "SGL/1/Hotel 2", "STU/4/Hotel 3"}},
        {"hotel 1", 1, 0, {"BED/-/Hotel 1", "DBL/2/Hotel 1"}},
        {"hotel 2, whose deleted customer row names it no more", 2, 0, {"SGL/1/Hotel 2"}},
        {"hotel 3", 3, 0, {"STU/4/Hotel 3"}},
        {"a hotel without room types", 4, 0, {}},
        {"hotel 1 for two", 1, 2, {"DBL/2/Hotel 1"}},
        {"hotel 1 for three: a type without persons drops out", 1, 3, {}},
        {"every hotel for three", -1, 3, {"ANY/6/", "STU/4/Hotel 3"}},
        {"every hotel for five", -1, 5, {"ANY/6/"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Shown(c.Hotel, c.Pax), c.Rows) << c.Case;
}

// A typed code is looked up among the dialog's hotel's types only, once each,
// however many customers the hotel has.
TEST_F(RoomTypeSelect, ATypedCodeIsFoundAmongTheHotelsOwnTypes)
{
    const struct {
        int Hotel;
        const char* Typed;
        bool Exists;
    } cases[] = {{1, " dbl ", true}, {1, "S.G.L", false}, {2, "s g l", true}, {2, "DBL", false}, {3, "stu.", true}};
    for (const auto& c : cases) {
        TRoomTypeSelection types;
        types.HotelNumber = c.Hotel;
        EXPECT_EQ(types.TypeExists(QLatin1String(c.Typed)), c.Exists) << c.Hotel << " " << c.Typed;
    }
}

} // namespace vendrix
