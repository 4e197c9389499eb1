// The day colour store on a database: colours with their own colour values, each
// hotel's online colour and description, the colour lists a hotel uses, the
// shared lists of automatic and yield colours, the client filters and row
// operations, what a closed query answers, and the product picker's day colour at
// the vacancy the rooms' figures agree on.

#include "AvailabilityAgreementFixture.h"
#include "ProductStoreFixture.h"
#include "data/XState.h"
#include "data/sets/BasicClient.h"
#include "data/sets/StoredProc.h"
#include "products/ProductFX.h"
#include "products/ProductMX.h"
#include "products/ProductPickerXX.h"
#include "products/colours/ColorFX.h"
#include "products/colours/ColorMX.h"
#include "rooms/availability/AvailabilityServices.h"
#include "rooms/availability/RoomBookingStatusFX.h"
#include "rooms/procedures/AvailabilityProcedures.h"
#include "schema/defs/AllotmentLinesDef.h"
#include "schema/defs/ReservationAddressDef.h"
#include "schema/defs/ReservationAddressXTabDef.h"
#include "schema/defs/ReservationMainDef.h"
#include "schema/defs/ReservationReservationXtabDef.h"
#include "schema/defs/ReservationRoomLineXTabDef.h"
#include "schema/defs/ReservationRoomlineDef.h"
#include "schema/defs/RoomBookingStatusDef.h"
#include "schema/defs/RoomBookingStatusInsaleDef.h"
#include "schema/defs/RoomsDef.h"
#include "schema/defs/RoomTypesDef.h"
#include "schema/defs/ColorDef.h"
#include "schema/defs/CountriesDef.h"
#include "schema/defs/ColorHotelXTABDef.h"
#include "schema/defs/ColorRGBDef.h"
#include "schema/defs/HotelColorXTabDef.h"
#include "schema/defs/RoomBookingStatusYieldDef.h"
#include "schema/defs/SalesChannelExtraFieldsDef.h"
#include "schema/defs/YieldDef.h"

#include <gtest/gtest.h>

namespace vendrix {

namespace {

// The tests build a few colour rows with known values and check them from the bottom up: the query
// classes, the static lookups, the manager TColorMX, and last the product checks and the picker
// that use a day's colour. The fixtures stack, each adding its tables and rows after its base's
// SetUp: colours, then yield filters and availability bands, then rooms, then a second hotel. A
// colour travels as one number, red + 256 * green + 65536 * blue, so black is 0 and reads as no
// colour. The colour and band tables name a hotel by its customer number (10, 20, 30), the yield
// and room tables by its hotel number (1, 2).
class DayColours : public TProductStoreTest {
protected:
    void SetUp() override
    {
        TProductStoreTest::SetUp();
        const TOrvantaDef& c = OrvantaDef();
        // Creates just the four colour tables; a derived fixture adds the ones its own tests read.
        for (const TTableDef* def : std::initializer_list<const TTableDef*>{&c.Color(), &c.ColorRGB(),
                                                                            &c.ColorHotelXTAB(), &c.HotelColorXTab()})
            db.CreateTable(*def);
        // Colour values 1 red, 2 green, 3 blue, 4 black (no colour), 5 the online red of hotel 10.
        db.Exec("INSERT INTO ColorRGB (ColorRGBID, Red, Green, Blue) VALUES (1, 255, 0, 0), (2, 0, 255, 0),"
                " (3, 0, 0, 255), (4, 0, 0, 0), (5, 200, 0, 0)");
        // Colours: 1 automatic, 2 yield, 3 both and offered to ware groups, 4 plain.
        db.Exec("INSERT INTO Color (ColorID, ColorName, FK_ColorRGBID, SortOrder, SetupSortOrder, AutoDayColor,"
                " YieldFilterColor, WareGroup, YieldFilterText) VALUES (1, 'Red', 1, 3, 1, 1, 0, 0, 'R'),"
                " (2, 'Green', 2, 1, 2, 0, 1, 0, 'G'), (3, 'Blue', 3, 2, 3, 1, 1, 1, 'B'),"
                " (4, 'Black', 4, 4, 4, 0, 0, 0, '')");
        // Red has value row 1 (255) of its own and value row 5 (200) as its online colour at hotel
        // 10, so a lookup that mixes up the two gives a different number.
        db.Exec("INSERT INTO ColorHotelXTAB (ColorHotelXTABID, FK_ColorID, FK_ColorRGBID, HotelCustomerNumber,"
                " Description, OnlineColor) VALUES (1, 1, 5, 10, 'Busy', 1)");
        // Hotel 20 uses red and blue. A hotel without rows here, such as 99, has an empty list of
        // its own.
        db.Exec("INSERT INTO HotelColorXTab (FKColorId, FKHotelCustomerNumber) VALUES (1, 20), (3, 20)");
        // The fixture numbered its rows itself; the server's numbering of new rows
        // starts after them.
        if (TTestDatabase::UsePostgres())
            for (const char* table : {"colorrgb", "color", "colorhotelxtab"})
                db.Exec(QStringLiteral("SELECT setval(pg_get_serial_sequence('%1', '%1id'), 10)")
                            .arg(QLatin1String(table)));
    }

    // Each row's columns named, separated by blanks; "-" for an empty value.
    static QStringList Rows(TDataSet& ARows, const QStringList& AColumns)
    {
        QStringList rows;
        // Walks from the first row to the end and leaves the cursor there, so a test that cares
        // about the current row must position it again.
        for (ARows.First(); !ARows.Eof(); ARows.Next()) {
            QStringList row;
            for (const QString& column : AColumns) {
                const QVariant value = ARows.FieldByName(column);
                // Only a null becomes "-". An empty string adds nothing and leaves two blanks side
                // by side in the joined row.
                row << (value.isNull() ? QStringLiteral("-") : value.toString());
            }
            rows << row.join(QLatin1Char(' '));
        }
        return rows;
    }
};

// None of the three queries is opened. Reads must then answer -1 for a key, 0 for a colour and an
// empty text, and the edit calls must neither throw nor reach the tables.
TEST_F(DayColours, AClosedQueryAnswersItsDefaultsAndChangesNothing)
{
    TColorFX colors;
    EXPECT_EQ(colors.ColorID(), -1);
    EXPECT_EQ(colors.ColorRGBID(), -1);
    EXPECT_EQ(colors.ColorName(), QString());
    EXPECT_EQ(colors.YieldText(), QString());
    colors.SetColor(255, 1);
    colors.OnlyAutoDayColor();
    TColorRGBFX values;
    EXPECT_EQ(values.Color(), 0);
    EXPECT_FALSE(values.LocateRecord(1));
    EXPECT_EQ(values.ColorByID(1), 0);
    values.UpdateColor(9, 1, 2, 3);
    values.DeleteColor(1);
    TColorHotelXTABFX online;
    EXPECT_FALSE(online.LocateRecord(1, 10));
    online.InsertRecord(1, 5, 20);
    online.UpdateDescription(1, 10, QStringLiteral("Quiet"));
    // Still the five value rows of SetUp: UpdateColor(9) added none and DeleteColor(1) removed
    // none.
    EXPECT_EQ(Ints("SELECT COUNT(*) FROM ColorRGB"), QList<int>{5});
    EXPECT_EQ(Ints("SELECT COUNT(*) FROM ColorHotelXTAB"), QList<int>{1});
}

TEST_F(DayColours, TheSelectionsKeepTheirColoursInSortOrder)
{
    struct Case {
        const char* Name;
        std::function<void(TColorFX&)> Select;
        QStringList Rows;
    };
    // The rows follow SortOrder, not the key: green 1, blue 2, red 3, black 4. The second number
    // is the colour value: green is 255 * 256 = 65280, blue 255 * 65536 = 16711680, red 255.
    const Case cases[] = {
        {"all", [](TColorFX& q) { q.SelectAll(); }, {"2 65280", "3 16711680", "1 255", "4 0"}},
        {"automatic", [](TColorFX& q) { q.SelectOnlyAutoDayColor(); }, {"3 16711680", "1 255"}},
        {"yield", [](TColorFX& q) { q.SelectOnlyYieldColors(); }, {"2 65280", "3 16711680"}},
        {"ware groups", [](TColorFX& q) { q.SelectWareGroupColor(); }, {"3 16711680"}},
        {"yield or automatic", [](TColorFX& q) { q.SelectYieldAndAutoDayColor(); }, {"2 65280", "3 16711680", "1 255"}},
        {"a hotel's list", [](TColorFX& q) { q.SelectColorByHotel(20); }, {"3 16711680", "1 255"}},
        {"no hotel", [](TColorFX& q) { q.SelectColorByHotel(0); }, {"2 65280", "3 16711680", "1 255", "4 0"}},
    };
    for (const Case& c : cases) {
        // A new query for each case, so that no condition of the previous selection is carried
        // over.
        TColorFX colors;
        c.Select(colors);
        colors.Open();
        EXPECT_EQ(Rows(colors, {"ColorID", "ViewColor"}), c.Rows) << c.Name;
    }
    TColorFX descriptions;
    descriptions.SelectDescription();
    descriptions.Open();
    // Red at hotel 10 is the one row in ColorHotelXTAB, so the description query gives a single
    // line.
    EXPECT_EQ(Rows(descriptions, {"ColorID", "Description", "HotelCustomerNumber"}), QStringList{"1 Busy 10"});
}

TEST_F(DayColours, AHotelsOnlineColoursAndItsListOfColours)
{
    // Hotel decides whose online colours are joined to the rows. UsedBy narrows the rows to the
    // colours that hotel uses, and 0 leaves all four.
    struct Case {
        int Hotel;
        int UsedBy;
        QStringList Rows;
    };
    // Colour, own value, online value, description, online flag, online value row.
    const Case cases[] = {
        {10, 0, {"2 65280 - - 0 0", "3 16711680 - - 0 0", "1 255 200 Busy 1 5", "4 0 - - 0 0"}},
        {30, 0, {"2 65280 - - 0 0", "3 16711680 - - 0 0", "1 255 - - 0 0", "4 0 - - 0 0"}},
        {10, 20, {"3 16711680 - - 0 0", "1 255 200 Busy 1 5"}},
    };
    for (const Case& c : cases) {
        TColorFX colors;
        colors.SelectAllByHotelCustomer(c.Hotel, c.UsedBy);
        colors.Open();
        QStringList rows = Rows(
            colors, {"ColorID", "ViewColor", "ViewOnlineColor", "Description", "OnlineColor", "ViewOnlineColorID"});
        // Makes null and empty descriptions compare alike: "2 65280 -  0 0" with its double blank
        // becomes "2 65280 - - 0 0".
        for (QString& row : rows)
            row.replace(QStringLiteral("  "), QStringLiteral(" - ")); // an empty description reads as none
        EXPECT_EQ(rows, c.Rows) << c.Hotel << " " << c.UsedBy;
    }
}

TEST_F(DayColours, ColourValuesAreRedGreenAndBlueAndLookupsAnswerNoneWithMinusOne)
{
    EXPECT_EQ(ColorValue(0, 0, 0), 0) << "black is no colour";
    // The value is 1 + 512 + 196608 = 197121; unequal parts would show red and blue swapped.
    EXPECT_EQ(ColorValue(1, 2, 3), 1 + 2 * 256 + 3 * 65536);
    struct Case {
        const char* Name;
        int Got;
        int Expected;
    };
    // A missing value answers 0, the number for no colour, while a missing row number answers -1.
    // Own and online value rows are looked up apart: row 5 is unknown to TColorFX and row 1 to
    // TColorHotelXTABFX.
    const Case cases[] = {
        {"value of a row", TColorRGBFX::GetColorByID(3), ColorValue(0, 0, 255)},
        {"value of no row", TColorRGBFX::GetColorByID(99), 0},
        {"row of a value", TColorRGBFX::GetIDByColor(ColorValue(0, 255, 0)), 2},
        {"row of no value", TColorRGBFX::GetIDByColor(ColorValue(1, 1, 1)), -1},
        {"colour of a value row", TColorFX::GetColorIDByRGBID(3), 3},
        {"colour of an online value row", TColorFX::GetColorIDByRGBID(5), -1},
        {"value row of a colour", TColorFX::GetRGBIDByColorID(2), 2},
        {"value row of no colour", TColorFX::GetRGBIDByColorID(99), -1},
        {"hotel row of an online value row", TColorHotelXTABFX::GetColorIDByRGBID(5), 1},
        {"hotel row of a colour's own value row", TColorHotelXTABFX::GetColorIDByRGBID(1), -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.Got, c.Expected) << c.Name;
    EXPECT_EQ(TColorFX::GetColorIDsAsList(), (QList<int>{1, 2, 3, 4}));
}

// The two lists are shared by their callers. This test and the next ask for them in opposite
// order, so a list that took over the other's selection would show in one of them.
TEST_F(DayColours, TheAutomaticColoursFirstThenTheYieldColours)
{
    EXPECT_EQ(Rows(TColorFX::GetOnlyAutoDaysColors(), {"ColorID"}), (QStringList{"3", "1"}));
    EXPECT_EQ(Rows(TColorFX::GetOnlyYieldColors(), {"ColorID"}), (QStringList{"2", "3"}));
}

// The reverse order of the test before, with the same expected rows.
TEST_F(DayColours, TheYieldColoursFirstThenTheAutomaticColours)
{
    EXPECT_EQ(Rows(TColorFX::GetOnlyYieldColors(), {"ColorID"}), (QStringList{"2", "3"}));
    EXPECT_EQ(Rows(TColorFX::GetOnlyAutoDaysColors(), {"ColorID"}), (QStringList{"3", "1"}));
}

// The edits gather in the clients' rows and reach the tables when ExtApplyUpdates runs. Both
// queries use the state of one guard, so a single Commit makes the colours and the values
// permanent together.
TEST_F(DayColours, TheClientsRowsAreFilteredEditedAndWrittenWithTheirNewIdentities)
{
    TXStateGuard work(QStringLiteral("DayColours.Write"));
    TColorRGBFX values(work.State());
    values.Client().Open();
    QList<std::pair<qint64, qint64>> newValueKeys;
    // Called with the provisional key and the one the database gave; the tests below need the
    // second to find the new rows.
    values.Client().OnNewKey = [&](qint64 ATemp, qint64 ANew) { newValueKeys << std::pair{ATemp, ANew}; };
    values.UpdateColor(2, 0, 128, 0);
    // There is no row 77, so this adds a value row where the call above changed an existing one.
    values.UpdateColor(77, 10, 20, 30);
    // The changed green is already read back from the client, before anything is written.
    EXPECT_EQ(values.ColorByID(2), ColorValue(0, 128, 0));
    TColorFX colors(work.State());
    colors.SelectAll();
    colors.Client().Open();
    colors.OnlyYieldColor();
    EXPECT_EQ(Rows(colors.Client(), {"ColorID"}), (QStringList{"2", "3"}));
    // This filter replaces the yield filter. If the two were combined, blue alone would remain,
    // the one colour that is both.
    colors.OnlyAutoDayColor();
    EXPECT_EQ(Rows(colors.Client(), {"ColorID"}), (QStringList{"3", "1"}));
    // The filter is lifted before the edits, so the first row is green again from the full list.
    colors.Client().SetFiltered(false);
    colors.Client().First();
    colors.SetColor(7, 1);
    EXPECT_EQ(colors.Client().FieldByName(QStringLiteral("ViewColor")).toInt(), 7);
    colors.Append();
    colors.Properties().SetColorName(QStringLiteral("Purple"));
    colors.Properties().SetFK_ColorRGBID(3);
    colors.Post();
    QList<std::pair<qint64, qint64>> newColorKeys;
    colors.Client().OnNewKey = [&](qint64 ATemp, qint64 ANew) { newColorKeys << std::pair{ATemp, ANew}; };
    // Writes the value rows before the colours that refer to them by FK_ColorRGBID.
    ASSERT_TRUE(values.Client().ExtApplyUpdates());
    ASSERT_TRUE(colors.Client().ExtApplyUpdates());
    work.Commit();
    EXPECT_EQ(newValueKeys.size(), 1) << "the new value row, not the changed one";
    ASSERT_EQ(newColorKeys.size(), 1);
    EXPECT_LT(newColorKeys.first().first, 0) << "a provisional key";
    // Neither sort order was set, so both start at 999 and the new colour sorts behind the
    // existing ones.
    EXPECT_EQ(Ints(QStringLiteral("SELECT SortOrder + SetupSortOrder FROM Color WHERE ColorID = %1")
                       .arg(newColorKeys.first().second)),
              QList<int>{999 + 999});
    EXPECT_EQ(Ints("SELECT Green FROM ColorRGB WHERE ColorRGBID = 2"), QList<int>{128});
    // The parts 10, 20 and 30 add up to 60, which shows that all three were stored in the new row.
    EXPECT_EQ(Ints(QStringLiteral("SELECT Red + Green + Blue FROM ColorRGB WHERE ColorRGBID = %1")
                       .arg(newValueKeys.first().second)),
              QList<int>{60});
    TColorHotelXTABFX online;
    online.SelectHotelCustomerNumber(10);
    online.Client().Open();
    // A row is located by colour and hotel together: hotel 10 has one for colour 1 and none for
    // colour 2.
    EXPECT_TRUE(online.LocateRecord(1, 10));
    EXPECT_FALSE(online.LocateRecord(2, 10));
}

// Adds the three sources a day's colour is taken from: the yield filter of the day, the colour
// stored for the day, and the hotel's bands by number of vacant rooms.
class DayColoursOfADate : public DayColours {
protected:
    void SetUp() override
    {
        DayColours::SetUp();
        const TOrvantaDef& c = OrvantaDef();
        for (const TTableDef* def : std::initializer_list<const TTableDef*>{&c.RoomBookingStatusYield(), &c.Yield(),
                                                                            &c.SalesChannelExtraFields()})
            db.CreateTable(*def);
        // Hotel 10 has bands at 0 (red), 5 (green) and 10 (blue) vacant rooms, hotel
        // 30 at 5 (green) and 10 (blue) only, hotel 20 none.
        db.Exec("INSERT INTO SalesChannelExtraFields (CustomerNumber, FK_ColorID, Availability) VALUES (10, 1, 0),"
                " (10, 2, 5), (10, 3, 10), (30, 2, 5), (30, 3, 10)");
        // Filter 7 is green, filter 8's colour is black (no colour).
        db.Exec("INSERT INTO Yield (YieldNumber, FilterName, FilterType, FilterColorID) VALUES (7, 'High', 0, 2),"
                " (8, 'Black', 0, 4)");
        // Each day sets up one case: the 1st has a filter and a stored colour, the 2nd a stored
        // colour alone, the 3rd a filter whose colour is black, the 4th a filter number that is
        // not in Yield, the 5th neither. The rows carry hotel number 1, while the tests ask with
        // customer number 10.
        db.Exec("INSERT INTO RoomBookingStatusYield (HotelNumber, DateStamp, YieldFilter, DayColor) VALUES"
                " (1, '2024-03-01 00:00:00.000', 7, 12345), (1, '2024-03-02 00:00:00.000', 0, 12345),"
                " (1, '2024-03-03 00:00:00.000', 8, 0), (1, '2024-03-04 00:00:00.000', 9, 0),"
                " (1, '2024-03-05 00:00:00.000', 0, 0)");
    }
};

TEST_F(DayColoursOfADate, TheYieldFilterFirstThenTheStoredColourThenTheBand)
{
    struct Case {
        const char* Name;
        int Hotel;
        int Day;
        int Vacant;
        int Color;
        bool Automatic;
    };
    const int green = ColorValue(0, 255, 0);
    // On the 3rd, filter 8 leads to colour 4 with value 0 and the stored colour is 0 too, so 12
    // vacant rooms pick the band of 10, blue. Automatic is true just when a band gave the colour;
    // a hotel without bands gets 0 and false.
    const Case cases[] = {
        {"a yield filter's colour over the stored one", 10, 1, 7, green, false},
        {"the stored colour", 10, 2, 7, 12345, false},
        {"a colourless filter takes the band", 10, 3, 12, ColorValue(0, 0, 255), true},
        {"a filter that does not exist takes the band", 10, 4, 7, green, true},
        {"no stored colour takes the band", 10, 5, 3, ColorValue(255, 0, 0), true},
        {"a day without a row takes the band", 10, 9, 7, green, true},
        {"no row and no bands", 20, 9, 7, 0, false},
    };
    for (const Case& c : cases) {
        // Starts as the opposite of the expected flag, so a call that leaves the reference
        // unwritten fails.
        bool automatic = !c.Automatic;
        EXPECT_EQ(TColorMX::GetDayColor(c.Hotel, QDate(2024, 3, c.Day), c.Vacant, automatic), c.Color) << c.Name;
        EXPECT_EQ(automatic, c.Automatic) << c.Name;
    }
    // The overview gets its colour through this service, which must agree with TColorMX for the
    // same day.
    EXPECT_EQ(TDayColourService::Get()->GetDayColor(10, QDate(2024, 3, 1), 7), green)
        << "the availability overview's day colour";
}

TEST_F(DayColoursOfADate, TheBandWithTheMostVacantRoomsNotAboveTheVacancyGivesTheAutomaticColour)
{
    struct Case {
        int Hotel;
        int Vacant;
        int Color;
    };
    const int red = ColorValue(255, 0, 0);
    const int green = ColorValue(0, 255, 0);
    const int blue = ColorValue(0, 0, 255);
    // With bands at 0, 5 and 10, a vacancy of 7 takes the band of 5, green. An overbooked -1 is
    // treated like 0 and gets red. Hotel 30 starts at 5, so 3 vacant rooms find no band and give
    // 0.
    const Case cases[] = {{10, 7, green}, {10, 3, red}, {10, 0, red},   {10, -1, red}, {10, 12, blue},
                          {30, 3, 0},     {30, 0, 0},   {30, 6, green}, {20, 7, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(TColorMX::GetAutoDayColor(c.Hotel, c.Vacant), c.Color) << c.Hotel << " with " << c.Vacant;
}

TEST_F(DayColours, ColourValuesAndYieldTextsAreListedByColour)
{
    EXPECT_EQ(TColorMX::GetColorByColorID(3), ColorValue(0, 0, 255));
    EXPECT_EQ(TColorMX::GetColorByColorID(99), 0);
    // The second argument picks the place to search: 1 the colours' own values, 2 the hotels'
    // online values. With 3 nothing is found, even for a value that exists.
    EXPECT_EQ(TColorMX::GetColorIDByColor(ColorValue(0, 255, 0), 1), 2);
    EXPECT_EQ(TColorMX::GetColorIDByColor(ColorValue(200, 0, 0), 2), 1) << "a hotel's online colour";
    EXPECT_EQ(TColorMX::GetColorIDByColor(ColorValue(200, 0, 0), 1), -1);
    EXPECT_EQ(TColorMX::GetColorIDByColor(ColorValue(0, 255, 0), 3), -1);
    EXPECT_EQ(TColorMX::GetColorIDByColor(ColorValue(9, 9, 9), 1), -1);
    EXPECT_EQ(TColorMX::GetYieldTextByColor(ColorValue(0, 0, 255)), QStringLiteral("B"));
    EXPECT_EQ(TColorMX::GetYieldTextByColor(ColorValue(9, 9, 9)), QString());
    const QHash<int, int> colors{
        {1, ColorValue(255, 0, 0)}, {2, ColorValue(0, 255, 0)}, {3, ColorValue(0, 0, 255)}, {4, 0}};
    EXPECT_EQ(TColorMX::GetColorsAsList(), colors);
    // Keyed by colour value instead of colour number, so black's empty text stands under 0.
    // Colours with the same value would share one entry.
    const QHash<int, QString> texts{
        {ColorValue(255, 0, 0), "R"}, {ColorValue(0, 255, 0), "G"}, {ColorValue(0, 0, 255), "B"}, {0, ""}};
    EXPECT_EQ(TColorMX::GetColorTextsAsList(), texts);
}

// Adds rooms and the reservation, allotment and booking status tables the vacancy is read from.
// The latter stay empty, so all seven rooms are free on every day.
class DayColoursOfAPeriod : public DayColoursOfADate {
protected:
    void SetUp() override
    {
        DayColoursOfADate::SetUp();
        const TOrvantaDef& c = OrvantaDef();
        for (const TTableDef* def : std::initializer_list<const TTableDef*>{
                 &c.Rooms(), &c.RoomTypes(), &c.ReservationRoomline(), &c.ReservationRoomLineXTab(),
                 &c.ReservationMain(), &c.ReservationReservationXtab(), &c.ReservationAddressXTab(),
                 &c.ReservationAddress(), &c.AllotmentLines(), &c.RoomBookingStatus(), &c.RoomBookingStatusInsale()})
            db.CreateTable(*def);
        // The vacancy is worked out by stored procedures, which have to be in the registry before
        // a test asks for it.
        RegisterAvailabilityProcedures();
        // Hotel 1 has seven vacant rooms every day.
        db.Exec("INSERT INTO RoomTypes (RoomTypeNumber, Type, Text, HotelNumber) VALUES (1, 'DBL', 'Double', 1)");
        for (int room = 101; room <= 107; ++room)
            db.Exec("INSERT INTO Rooms (RoomNumber, Number, HotelNumber, RoomTypeNumber, CustomerNumber)"
                    " VALUES (:r, :r, 1, 1, 0)",
                    P({{"r", room}}));
    }
};

TEST_F(DayColoursOfAPeriod, EveryDayOfTheVacancyHasItsColourFromOneReadOfTheYieldRowsAndOfTheBands)
{
    std::unique_ptr<TRowSet> days = TColorMX::GetDayColor(10, QDate(2024, 3, 1), QDate(2024, 3, 6), false);
    QStringList rows;
    // Each row becomes day, filter number, colour, automatic flag and vacant rooms. The filter
    // number is reported even when its colour was not used, as with 8 on the 3rd and 9 on the 4th.
    for (days->First(); !days->Eof(); days->Next())
        rows << QStringLiteral("%1 %2 %3 %4 %5")
                    .arg(days->FieldByName(QStringLiteral("DateStamp")).toDateTime().date().day())
                    .arg(days->FieldByName(QStringLiteral("YieldFilterNumber")).toInt())
                    .arg(days->FieldByName(QStringLiteral("Color")).toInt())
                    .arg(days->FieldByName(QStringLiteral("IsAutoDayColor")).toBool())
                    .arg(days->FieldByName(QStringLiteral("NumberOfVacantRooms")).toInt());
    // Seven vacant rooms take the band of 5 (green, 65280) where no colour rules.
    EXPECT_EQ(rows.join(QLatin1Char('|')).toStdString(),
              "1 7 65280 0 7|2 0 12345 0 7|3 8 65280 1 7|4 9 65280 1 7|5 0 65280 1 7|6 0 65280 1 7");
    // The bed type column exists just when the last argument asks for it; FieldIndex gives -1 for
    // a missing column.
    EXPECT_EQ(days->FieldIndex(QStringLiteral("NumberOfVacantBedType")), -1);
    EXPECT_GE(TColorMX::GetDayColor(10, QDate(2024, 3, 1), QDate(2024, 3, 1), true)
                  ->FieldIndex(QStringLiteral("NumberOfVacantBedType")),
              0);
    // A period that ends before it starts gives an empty row set, not an error.
    EXPECT_EQ(TColorMX::GetDayColor(10, QDate(2024, 3, 2), QDate(2024, 3, 1), false)->RecordCount(), 0) << "no days";
    // A year: the vacancy as the rooms read it, then the yield rows and the bands
    // once each.
    const auto counted = [](const auto& ARead) {
        // The counter keeps running for the whole thread, so only the difference before and after
        // the call belongs to the read.
        const quint64 before = TBaseQuery::StatementsRunOnThisThread();
        ARead();
        return TBaseQuery::StatementsRunOnThisThread() - before;
    };
    const QDateTime first(QDate(2024, 1, 1), QTime(0, 0));
    // 2024 has 366 days, so stopping at 30 December gives 365.
    const QDateTime last(QDate(2024, 12, 30), QTime(0, 0));
    // Measures the vacancy read alone first; the comparison below then holds whatever number of
    // statements that read needs.
    const quint64 vacancy = counted(
        [&] { TRoomBookingStatusFX::GetVacantRoomsPeriod(first, last, 1, 7, false, false, false, 7, 0); });
    int yearDays = 0;
    const quint64 statements = counted(
        [&] { yearDays = TColorMX::GetDayColor(10, first.date(), last.date(), false)->RecordCount(); });
    EXPECT_EQ(yearDays, 365);
    // One statement for the yield rows and one for the bands. A lookup per day would add at least
    // 365.
    EXPECT_EQ(statements, vacancy + 2) << "the vacancy's " << vacancy << ", no statement a day";
}

// The product check takes the hotel number, 1, where TColorMX::GetDayColor was asked with customer
// 10. It finds the day's colour by the same order of filter, stored colour and band, and looks for
// it among the product's colours.
TEST_F(DayColoursOfADate, ProductValidityTheDayColourIsOneOfTheProductsColours)
{
    AddProduct({1, QStringLiteral("Green days")});
    AddProduct({2, QStringLiteral("Red days")});
    db.Exec("INSERT INTO ProductColorXTAB (ProductNumber, ColorID) VALUES (1, 2), (2, 1)");
    struct Case {
        const char* Why;
        int Hotel;
        int Product;
        int Day;
        int Vacant;
        bool Matches;
    };
    // On the 5th nothing is stored, so 3 vacant rooms fall into the band of 0, red, which product
    // 2 has. On the 2nd the stored 12345 wins over the band and belongs to no product. Without a
    // day colour or without product colours the answer is false.
    const Case cases[] = {
        {"the yield filter's green", 1, 1, 1, 7, true},          {"green is not red", 1, 2, 1, 7, false},
        {"the band of 0 vacant rooms is red", 1, 2, 5, 3, true}, {"a stored colour no product has", 1, 1, 2, 7, false},
        {"a hotel without colours", 2, 1, 9, 7, false},          {"a product without colours", 1, 3, 1, 7, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TProductFX::DayColorMatches(c.Hotel, c.Product, c.Vacant, QDate(2024, 3, c.Day)), c.Matches) << c.Why;
}

// A chain of two hotels: hotel 1 (customer 10) with availability bands of its
// own and seven rooms, hotel 2 (customer 20) without bands and three rooms. The
// hotels each availability question was asked for are recorded.
class ProductManagerDayColours : public DayColoursOfAPeriod {
protected:
    void SetUp() override
    {
        DayColoursOfAPeriod::SetUp();
        db.Exec("INSERT INTO RoomTypes (RoomTypeNumber, Type, Text, HotelNumber) VALUES (2, 'SGL', 'Single', 2)");
        // Three more rooms make ten in the whole database, enough for the band of 10, while hotel
        // 1 by itself stays at seven.
        for (int room = 201; room <= 203; ++room)
            db.Exec("INSERT INTO Rooms (RoomNumber, Number, HotelNumber, RoomTypeNumber, CustomerNumber)"
                    " VALUES (:r, :r, 2, 2, 0)",
                    P({{"r", room}}));
        AddProduct({1, QStringLiteral("Green days")});
        AddProduct({2, QStringLiteral("Blue days")});
        db.Exec("INSERT INTO ProductColorXTAB (ProductNumber, ColorID) VALUES (1, 2), (2, 3)");
        const TStoredProcRegistry::Entry* generate = TStoredProcRegistry::Find(QStringLiteral("GenerateAvailability"));
        // The entry is dereferenced next, so a missing procedure has to stop the SetUp here.
        ASSERT_NE(generate, nullptr);
        // Copied before Register replaces the entry, since the wrapper still has to run the
        // original body.
        const TStoredProcRegistry::Entry original = *generate;
        // The wrapper notes the hotel number and passes the call on unchanged, so the vacancy
        // figures stay real.
        TStoredProcRegistry::Register(
            original.Name, original.Params,
            [this, body = original.Body](TDbState& AState, TProcParams& AParams) {
                AskedHotels << AParams.ParamByName(QStringLiteral("TheHotelNumber")).AsString();
                return body(AState, AParams);
            },
            original.Atomic);
    }
    void TearDown() override
    {
        // Puts the real procedures back. The wrapper holds a pointer to this fixture, which is
        // gone after the test.
        RegisterAvailabilityProcedures();
        DayColoursOfAPeriod::TearDown();
    }

    // The hotel numbers as the procedure received them, one entry a call; "0" asks for all hotels
    // together.
    QStringList AskedHotels;
};

TEST_F(ProductManagerDayColours, EachHotelsOwnColoursFollowItsOwnVacancyAndTheOthersTheWholeDatabases)
{
    // 9 March has no yield row: the band of the vacancy decides. Hotel 1's seven
    // vacant rooms are green; the whole database's ten would be blue.
    const QDate day(2024, 3, 9);
    struct Case {
        const char* Why;
        int Hotel;
        int Product;
        bool Matches;
        QString Asked;
    };
    // Hotel 1 has 7 vacant rooms and so the band of 5, green: product 1 matches and the blue
    // product 2 does not. Hotel 2 has no bands, asks with 0 and gets no colour to match.
    const Case cases[] = {
        {"the hotel's own vacancy is green", 1, 1, true, QStringLiteral("1")},
        {"not the whole database's blue", 1, 2, false, QStringLiteral("1")},
        {"a hotel without colours of its own asks the whole database", 2, 1, false, QStringLiteral("0")},
    };
    for (const Case& c : cases) {
        AskedHotels.clear();
        EXPECT_EQ(TProductMX::MatchDayColor(c.Hotel, c.Product, day, false), c.Matches) << c.Why;
        // Comparing the whole list also proves that the vacancy was asked for exactly once.
        EXPECT_EQ(AskedHotels, QStringList{c.Asked}) << c.Why;
    }
    // With bands of its own hotel 2 decides by its own three vacant rooms: the
    // band of 0 to 4 is red.
    db.Exec("INSERT INTO SalesChannelExtraFields (CustomerNumber, FK_ColorID, Availability) VALUES (20, 1, 0),"
            " (20, 2, 5)");
    // Hotel 2's three vacant rooms fall into its new band of 0, so a red product is needed for a
    // match.
    AddProduct({3, QStringLiteral("Red days")});
    db.Exec("INSERT INTO ProductColorXTAB (ProductNumber, ColorID) VALUES (3, 1)");
    AskedHotels.clear();
    EXPECT_TRUE(TProductMX::MatchDayColor(2, 3, day, false));
    // The same hotel that was answered through 0 above is now asked for by its own number, because
    // it has bands.
    EXPECT_EQ(AskedHotels, QStringList{QStringLiteral("2")});
}

// The product picker on the hotel whose vacancy every way of asking agrees on
// (rooms/AvailabilityAgreementFixture.h): on 1 March 2024 its 6 rooms leave 4
// vacant, 3 with the allotment's free room taken off. Hotel 1 (customer 10) has
// the bands 2 red, 3 green and 4 blue; each product sells on one colour.
class AvailabilityEngineDayColours : public DayColours {
protected:
    void SetUp() override
    {
        DayColours::SetUp();
        const TOrvantaDef& c = OrvantaDef();
        for (const TTableDef* def : std::initializer_list<const TTableDef*>{
                 &c.RoomBookingStatusYield(), &c.Yield(), &c.SalesChannelExtraFields(), &c.Countries()})
            db.CreateTable(*def);
        // Fills the room and reservation tables that give the 4 vacant rooms; it comes before the
        // procedures are used and after the base tables exist.
        TAvailabilityAgreementHotel::Build(db);
        RegisterAvailabilityProcedures();
        // The bands lie one room apart, so a vacancy that is off by one puts a different product
        // in the list.
        db.Exec("INSERT INTO SalesChannelExtraFields (CustomerNumber, FK_ColorID, Availability) VALUES (10, 1, 2),"
                " (10, 2, 3), (10, 3, 4)");
        AddProduct({1, QStringLiteral("Red days")});
        AddProduct({2, QStringLiteral("Green days")});
        AddProduct({3, QStringLiteral("Blue days")});
        db.Exec("INSERT INTO ProductColorXTAB (ProductNumber, ColorID) VALUES (1, 1), (2, 2), (3, 3)");
        db.Exec("INSERT INTO ProductHotelXTAB (HotelCustomerNumber, ProductNumber) VALUES (10, 1), (10, 2), (10, 3)");
        // Without this setting the picker lists the products whatever the day's colour is.
        THotelSetupTX::SetSettingBool(hsProductMatchDayColor, true, 0);
    }
};

TEST_F(AvailabilityEngineDayColours, ThePickersDayColourTakesTheVacancyWithTheAllotmentsFreeRoomsOnly)
{
    struct Case {
        const char* Name;
        bool Allotment;
        int Vacant;
        QStringList Products;
    } cases[] = {
        {"the allotment's free room taken off: 3 vacant, green", true, 3, {"Green days"}},
        {"without the allotment: 4 vacant, blue", false, 4, {"Blue days"}},
    };
    for (const Case& c : cases) {
        // The setting decides whether the allotment's free room is taken off: 4 - 1 = 3 falls into
        // green, and 4 itself into blue.
        THotelSetupTX::SetSettingBool(hsVacantRoomsInclAllotment, c.Allotment, 0);
        // Settings are cached, so the cache is emptied for the picker to read the value just
        // written.
        THotelSetupTX::CacheClear(true);
        TProductPickerXX picker;
        picker.HotelNumber = TAvailabilityAgreementHotel::kHotel;
        picker.StartDate = picker.EndDate = QStringLiteral("20240301");
        picker.LoadProducts();
        // Checks the vacancy apart from the product list, so a failure tells a wrong count from a
        // wrong match of colours.
        EXPECT_EQ(picker.LastSearch().VacantRooms, c.Vacant) << c.Name;
        QStringList names;
        for (picker.Products().First(); !picker.Products().Eof(); picker.Products().Next())
            names << picker.Products().FieldByName(QStringLiteral("ProductName")).toString();
        EXPECT_EQ(names, c.Products) << c.Name;
    }
}

} // namespace

} // namespace vendrix

namespace vendrix {

namespace {

// The colour list of a hotel edited through the colour manager and written in
// one unit of work.
class DayColoursManager : public DayColours {
protected:
    // Counts by walking the rows, so a client's filter applies; the cursor ends behind the last
    // row.
    template <typename TRows>
    static int Count(TRows& ARows)
    {
        int n = 0;
        for (ARows.First(); !ARows.Eof(); ARows.Next())
            ++n;
        return n;
    }
    // Counts in the table itself, past every client and filter.
    int RowCount(const char* ATable)
    {
        return Ints(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(ATable))).value(0);
    }
};

TEST_F(DayColoursManager, DayColoursTheHotelsListIsFilteredToYieldOrAutomaticColours)
{
    struct TCase {
        int Hotel;
        bool Yield;
        QStringList Shown;
    };
    // Sort order: green 2, blue 3, red 1; hotel 20 uses red and blue.
    for (const TCase& c : {TCase{0, false, {"3", "1"}}, TCase{0, true, {"2", "3"}}, TCase{20, false, {"3", "1"}},
                           TCase{20, true, {"3"}}}) {
        // The setting picks the filter: yield colours when it is on, automatic colours when it is
        // off. For hotel 20, which uses red and blue, yield leaves just blue.
        THotelSetupTX::SetSettingBool(hsYieldEnabled, c.Yield, 0);
        TColorMX colors;
        // Hotel 10 is the one whose online colours are read; the hotel given to SetColorFilter
        // limits the list of colours.
        colors.SetHotelCustomerNumber(10);
        colors.SetColorFilter(c.Hotel);
        EXPECT_EQ(Rows(colors.Colors().Client(), {"ColorID"}), c.Shown) << c.Hotel << " " << c.Yield;
        EXPECT_TRUE(colors.OnlineColors().Client().Active());
    }
}

TEST_F(DayColoursManager, DayColoursAHotelWithoutColoursLeavesTheListOpenAndEmptyAndTheOtherRowsUnread)
{
    TColorMX colors;
    // Hotel 99 uses no colour, so the list opens empty and the value and online rows are not
    // opened at all.
    colors.SetColorFilter(99);
    EXPECT_TRUE(colors.Colors().Client().Active());
    EXPECT_EQ(colors.Colors().Client().RecordCount(), 0);
    EXPECT_FALSE(colors.ColorValues().Client().Active());
    EXPECT_FALSE(colors.OnlineColors().Client().Active());
    EXPECT_EQ(colors.ColorID(), -1);
    EXPECT_EQ(colors.Color(), 0);
    EXPECT_EQ(colors.Yieldtext(), QString());
    // True means that the colour may be added, not that a duplicate was found.
    EXPECT_TRUE(colors.CheckforDuplicateColor(255)) << "an empty list has no colour twice";
    EXPECT_FALSE(TColorMX().CheckforDuplicateColor(255)) << "a closed list answers no";
}

TEST_F(DayColoursManager, DayColoursTheDuplicateCheckSeesOnlyTheColoursShownAndKeepsTheCursor)
{
    TColorMX colors;
    colors.SetColorFilter(0); // automatic colours: blue, red
    // Puts the cursor on the second row, red, so that a check which ended on the first or last
    // match would be noticed for blue.
    colors.Colors().Client().First();
    colors.Colors().Client().Next(); // red
    const int current = colors.ColorID();
    EXPECT_FALSE(colors.CheckforDuplicateColor(ColorValue(255, 0, 0)));
    EXPECT_FALSE(colors.CheckforDuplicateColor(ColorValue(0, 0, 255)));
    // The check runs over the filtered rows, so a colour hidden by the filter passes although the
    // table has it.
    EXPECT_TRUE(colors.CheckforDuplicateColor(ColorValue(0, 255, 0))) << "green is a yield colour, filtered out";
    // The three checks walked through the list and came back to the row they started from.
    EXPECT_EQ(colors.ColorID(), current);
    EXPECT_EQ(colors.Color(), ColorValue(255, 0, 0));
    EXPECT_EQ(colors.Yieldtext(), QStringLiteral("R"));
    EXPECT_EQ(colors.GetColorByID(3), ColorValue(0, 0, 255));
    EXPECT_EQ(colors.ColorID(), 3) << "the lookup moves the cursor";
    // Colour 2 exists in the table; 0 is the answer for a row the filter hides as well as for
    // black.
    EXPECT_EQ(colors.GetColorByID(2), 0) << "not among the rows shown";
}

// Adds a colour and its online colour while their keys are still provisional. ApplyData has to
// swap those keys for the database's in every row that refers to them, which the joined query at
// the end confirms.
TEST_F(DayColoursManager, DayColoursANewColourAndItsOnlineColourAreWrittenWithTheirIdentities)
{
    TXStateGuard work(QStringLiteral("DayColours.Manager"));
    TColorMX colors(work.State());
    colors.SetHotelCustomerNumber(10);
    ASSERT_TRUE(colors.RefreshData());
    colors.Append(10);
    TBasicClient& rows = colors.Colors().Client();
    rows.SetFieldByName(QStringLiteral("ColorName"), QStringLiteral("Purple"));
    rows.Post();
    EXPECT_EQ(rows.FieldByName(QStringLiteral("SortOrder")).toInt(), 999);
    // The new row can be told by its negative key until ApplyData has written it.
    EXPECT_LT(colors.ColorID(), 0) << "a provisional key";
    // The value is 128 + 128 * 65536 = 8388736.
    const int purple = ColorValue(128, 0, 128);
    colors.SetViewColor(purple);
    colors.UpdateColor(1, 128, 0, 128);
    EXPECT_EQ(colors.Color(), purple);
    // Comes after the colour has its final value, since the online colour starts as a copy of it.
    colors.InsertOnlineColor(10);
    ASSERT_TRUE(colors.ApplyData());
    work.Commit();
    // The key was given by the database, so the row is looked up by its name.
    const QList<int> id = Ints("SELECT ColorID FROM Color WHERE ColorName = 'Purple'");
    ASSERT_EQ(id.size(), 1);
    EXPECT_EQ(TColorMX::GetColorByColorID(id.first()), purple);
    EXPECT_EQ(Ints(QStringLiteral("SELECT (256 * 256 * ColorRGB.Blue) + (256 * ColorRGB.Green) + ColorRGB.Red"
                                  " FROM ColorHotelXTAB INNER JOIN ColorRGB ON ColorRGBID = FK_ColorRGBID"
                                  " WHERE FK_ColorID = %1 AND HotelCustomerNumber = 10 AND OnlineColor = 1")
                       .arg(id.first())),
              QList<int>{purple})
        << "the online colour is a value row of its own, copied from the colour";
    // The five rows of SetUp, one for the new colour and one for its online colour.
    EXPECT_EQ(RowCount("ColorRGB"), 7);
}

// The last of the three tables is made to fail, so the value and colour rows have already been
// sent when the error comes. ApplyData must undo them, keep the edits in the clients and let the
// exception through.
TEST_F(DayColoursManager, DayColoursAFailingTableWritesNothingKeepsTheChangesAndReachesTheCaller)
{
    TXStateGuard work(QStringLiteral("DayColours.Failure"));
    TColorMX colors(work.State());
    colors.SetHotelCustomerNumber(10);
    ASSERT_TRUE(colors.RefreshData());
    colors.Append(10);
    TBasicClient& rows = colors.Colors().Client();
    rows.SetFieldByName(QStringLiteral("ColorName"), QStringLiteral("Purple"));
    rows.Post();
    colors.InsertOnlineColor(10);
    // The online colour, written last, lacks its hotel.
    TBasicClient& online = colors.OnlineColors().Client();
    online.Edit();
    // An online colour cannot be stored without its hotel, so the database refuses this row.
    online.SetFieldByName(QStringLiteral("HotelCustomerNumber"), QVariant());
    online.Post();
    EXPECT_ANY_THROW(colors.ApplyData());
    {
        // Reads through the same state as the failed write, so rows left behind in the open
        // transaction would be seen.
        TColorFX written(work.State());
        written.Properties().SetColorName(QStringLiteral("Purple"));
        written.Open();
        EXPECT_TRUE(written.Eof()) << "the colour was rolled back";
        TColorRGBFX values(work.State());
        values.Open();
        EXPECT_EQ(Count(values), 5) << "the values were rolled back";
    }
    // The changes still count as unwritten; if they had been marked as applied, the second attempt
    // would skip them.
    EXPECT_TRUE(colors.ColorValues().Client().UpdatesPending());
    EXPECT_TRUE(rows.UpdatesPending());
    // The failed attempt may already have swapped in a database key, which no longer has a row
    // after the rollback.
    EXPECT_LT(colors.ColorID(), 0) << "the provisional key is back";
    online.Edit();
    online.SetFieldByName(QStringLiteral("HotelCustomerNumber"), 10);
    online.Post();
    // Just the hotel number was repaired; the colour and the value rows are written from the kept
    // changes.
    ASSERT_TRUE(colors.ApplyData()) << "the kept changes are written on the next attempt";
    work.Commit();
    // One row shows that the failed attempt left no second copy.
    EXPECT_EQ(Ints("SELECT COUNT(*) FROM ColorHotelXTAB INNER JOIN Color ON ColorID = FK_ColorID"
                   " WHERE ColorName = 'Purple' AND HotelCustomerNumber = 10"),
              QList<int>{1});
    EXPECT_EQ(RowCount("ColorRGB"), 7);
}

TEST_F(DayColoursManager, DayColoursAPlainColourIsDeletedWithItsValuesAndAnAutomaticOneIsRefused)
{
    // Gives black an online colour with value row 6, so that its deletion has rows in all three
    // tables to take along.
    db.Exec("INSERT INTO ColorRGB (ColorRGBID, Red, Green, Blue) VALUES (6, 9, 9, 9)");
    db.Exec("INSERT INTO ColorHotelXTAB (ColorHotelXTABID, FK_ColorID, FK_ColorRGBID, HotelCustomerNumber,"
            " Description, OnlineColor) VALUES (2, 4, 6, 10, 'Quiet', 1)");
    TXStateGuard work(QStringLiteral("DayColours.Delete"));
    TColorMX colors(work.State());
    colors.SetHotelCustomerNumber(10);
    ASSERT_TRUE(colors.RefreshData());
    // The lookup also moves the cursor to red, and Delete works on the current row.
    ASSERT_EQ(colors.GetColorByID(1), ColorValue(255, 0, 0));
    colors.Delete(10);
    // The refusal is reported through the validation list, not by an exception.
    ASSERT_EQ(colors.ValidateDataSet().Count(), 1);
    const TValidateDataSet::Error& error = colors.ValidateDataSet().Items(0);
    EXPECT_EQ(error.ErrorCode, kColorInUseError);
    EXPECT_EQ(error.DataSetName, QStringLiteral("Color"));
    EXPECT_EQ(error.RecordNo, 1);
    EXPECT_EQ(error.Fields, QStringLiteral("ColorID"));
    // The refusal comes before any row is touched, so none of the three clients has a change
    // waiting.
    EXPECT_FALSE(colors.Colors().Client().UpdatesPending());
    EXPECT_FALSE(colors.ColorValues().Client().UpdatesPending());
    EXPECT_FALSE(colors.OnlineColors().Client().UpdatesPending());
    // The automatic colour loses its online colour only.
    colors.RemoveOnlineColor(10);
    ASSERT_EQ(colors.GetColorByID(4), 0) << "black is no colour";
    // The 0 above would also come back for a colour that was not found, so the key proves that the
    // cursor is on black.
    ASSERT_EQ(colors.ColorID(), 4);
    colors.Delete(10);
    // The earlier refusal is gone from the list, so the count speaks for this deletion alone.
    EXPECT_EQ(colors.ValidateDataSet().Count(), 0);
    ASSERT_TRUE(colors.ApplyData());
    work.Commit();
    EXPECT_EQ(Ints("SELECT ColorID FROM Color ORDER BY ColorID"), (QList<int>{1, 2, 3}));
    // Rows 4 and 6 went with black and row 5 with red's online colour; red keeps its own value row
    // 1.
    EXPECT_EQ(Ints("SELECT ColorRGBID FROM ColorRGB ORDER BY ColorRGBID"), (QList<int>{1, 2, 3}));
    EXPECT_EQ(RowCount("ColorHotelXTAB"), 0);
}

} // namespace

} // namespace vendrix
