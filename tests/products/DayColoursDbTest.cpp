// The day colour store on a database: colours with their own colour values, each
// hotel's online colour and description, the colour lists a hotel uses, the
// shared lists of automatic and yield colours, the client filters and row
// operations, and what a closed query answers.

#include "ProductStoreFixture.h"
#include "data/XState.h"
#include "data/sets/BasicClient.h"
#include "products/colours/ColorFX.h"
#include "schema/defs/ColorDef.h"
#include "schema/defs/ColorHotelXTABDef.h"
#include "schema/defs/ColorRGBDef.h"
#include "schema/defs/HotelColorXTabDef.h"

#include <gtest/gtest.h>

namespace vendrix {

namespace {

class DayColours : public TProductStoreTest {
protected:
    void SetUp() override
    {
        TProductStoreTest::SetUp();
        const TOrvantaDef& c = OrvantaDef();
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
        db.Exec("INSERT INTO ColorHotelXTAB (ColorHotelXTABID, FK_ColorID, FK_ColorRGBID, HotelCustomerNumber,"
                " Description, OnlineColor) VALUES (1, 1, 5, 10, 'Busy', 1)");
        db.Exec("INSERT INTO HotelColorXTab (FKColorId, FKHotelCustomerNumber) VALUES (1, 20), (3, 20)");
        // The fixture numbered its rows itself; the server's numbering of new rows
        // starts after them.
        if (TTestDatabase::UsePostgres())
            for (const char* table : {"colorrgb", "color"})
                db.Exec(QStringLiteral("SELECT setval(pg_get_serial_sequence('%1', '%1id'), 10)")
                            .arg(QLatin1String(table)));
    }

    // Each row's columns named, separated by blanks; "-" for an empty value.
    static QStringList Rows(TDataSet& ARows, const QStringList& AColumns)
    {
        QStringList rows;
        for (ARows.First(); !ARows.Eof(); ARows.Next()) {
            QStringList row;
            for (const QString& column : AColumns) {
                const QVariant value = ARows.FieldByName(column);
                row << (value.isNull() ? QStringLiteral("-") : value.toString());
            }
            rows << row.join(QLatin1Char(' '));
        }
        return rows;
    }
};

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
        TColorFX colors;
        c.Select(colors);
        colors.Open();
        EXPECT_EQ(Rows(colors, {"ColorID", "ViewColor"}), c.Rows) << c.Name;
    }
    TColorFX descriptions;
    descriptions.SelectDescription();
    descriptions.Open();
    EXPECT_EQ(Rows(descriptions, {"ColorID", "Description", "HotelCustomerNumber"}), QStringList{"1 Busy 10"});
}

TEST_F(DayColours, AHotelsOnlineColoursAndItsListOfColours)
{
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
        for (QString& row : rows)
            row.replace(QStringLiteral("  "), QStringLiteral(" - ")); // an empty description reads as none
        EXPECT_EQ(rows, c.Rows) << c.Hotel << " " << c.UsedBy;
    }
}

TEST_F(DayColours, ColourValuesAreRedGreenAndBlueAndLookupsAnswerNoneWithMinusOne)
{
    EXPECT_EQ(ColorValue(0, 0, 0), 0) << "black is no colour";
    EXPECT_EQ(ColorValue(1, 2, 3), 1 + 2 * 256 + 3 * 65536);
    struct Case {
        const char* Name;
        int Got;
        int Expected;
    };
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

TEST_F(DayColours, TheAutomaticColoursFirstThenTheYieldColours)
{
    EXPECT_EQ(Rows(TColorFX::GetOnlyAutoDaysColors(), {"ColorID"}), (QStringList{"3", "1"}));
    EXPECT_EQ(Rows(TColorFX::GetOnlyYieldColors(), {"ColorID"}), (QStringList{"2", "3"}));
}

TEST_F(DayColours, TheYieldColoursFirstThenTheAutomaticColours)
{
    EXPECT_EQ(Rows(TColorFX::GetOnlyYieldColors(), {"ColorID"}), (QStringList{"2", "3"}));
    EXPECT_EQ(Rows(TColorFX::GetOnlyAutoDaysColors(), {"ColorID"}), (QStringList{"3", "1"}));
}

TEST_F(DayColours, TheClientsRowsAreFilteredEditedAndWrittenWithTheirNewIdentities)
{
    TXStateGuard work(QStringLiteral("DayColours.Write"));
    TColorRGBFX values(work.State());
    values.Client().Open();
    QList<std::pair<qint64, qint64>> newValueKeys;
    values.Client().OnNewKey = [&](qint64 ATemp, qint64 ANew) { newValueKeys << std::pair{ATemp, ANew}; };
    values.UpdateColor(2, 0, 128, 0);
    values.UpdateColor(77, 10, 20, 30);
    EXPECT_EQ(values.ColorByID(2), ColorValue(0, 128, 0));
    TColorFX colors(work.State());
    colors.SelectAll();
    colors.Client().Open();
    colors.OnlyYieldColor();
    EXPECT_EQ(Rows(colors.Client(), {"ColorID"}), (QStringList{"2", "3"}));
    colors.OnlyAutoDayColor();
    EXPECT_EQ(Rows(colors.Client(), {"ColorID"}), (QStringList{"3", "1"}));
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
    ASSERT_TRUE(values.Client().ExtApplyUpdates());
    ASSERT_TRUE(colors.Client().ExtApplyUpdates());
    work.Commit();
    EXPECT_EQ(newValueKeys.size(), 1) << "the new value row, not the changed one";
    ASSERT_EQ(newColorKeys.size(), 1);
    EXPECT_LT(newColorKeys.first().first, 0) << "a provisional key";
    EXPECT_EQ(Ints(QStringLiteral("SELECT SortOrder + SetupSortOrder FROM Color WHERE ColorID = %1")
                       .arg(newColorKeys.first().second)),
              QList<int>{999 + 999});
    EXPECT_EQ(Ints("SELECT Green FROM ColorRGB WHERE ColorRGBID = 2"), QList<int>{128});
    EXPECT_EQ(Ints(QStringLiteral("SELECT Red + Green + Blue FROM ColorRGB WHERE ColorRGBID = %1")
                       .arg(newValueKeys.first().second)),
              QList<int>{60});
    TColorHotelXTABFX online;
    online.SelectHotelCustomerNumber(10);
    online.Client().Open();
    EXPECT_TRUE(online.LocateRecord(1, 10));
    EXPECT_FALSE(online.LocateRecord(2, 10));
}

} // namespace

} // namespace vendrix
