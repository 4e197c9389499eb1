// The price grid's reads on a database: a product's last price day and first
// adult price, a period's rows, the room types of a day, the day range every
// calendar statement takes its days from, the update log spread over its days,
// and the month grid of one row a day with its differentials and base prices.
// Expected days and weeks are recounted here with QDate.

#include "ProductStoreFixture.h"
#include "data/sets/StoredProc.h"
#include "products/procedures/DateRange.h"
#include "products/ProductPriceFX.h"
#include "schema/defs/RoomTypeDifferentialDef.h"
#include "schema/defs/RoomTypeDifferentialPerDateDef.h"
#include "schema/defs/RoomTypeDifferentialUpdateLogDef.h"
#include "schema/defs/RoomTypeDifferentialUpdateLogXTabDef.h"
#include "schema/defs/RoomTypesDef.h"

#include <QDateTime>
#include <gtest/gtest.h>

namespace vendrix {

namespace {

// Adds the room type and differential tables to the product store and two products: the first gets
// its prices from AddPrice, the second stays without any. Results are read through Rows as text,
// one string a row, so that a whole result can be compared with a list.
class PriceGrid : public TProductStoreTest {
protected:
    void SetUp() override
    {
        // The base's set-up comes first, since the tables and products below build on it.
        TProductStoreTest::SetUp();
        const TOrvantaDef& c = OrvantaDef();
        for (const TTableDef* def : std::initializer_list<const TTableDef*>{
                 &c.RoomTypes(), &c.RoomTypeDifferential(), &c.RoomTypeDifferentialPerDate(),
                 &c.RoomTypeDifferentialUpdateLog(), &c.RoomTypeDifferentialUpdateLogXTab()})
            db.CreateTable(*def);
        AddProduct({.Number = 1, .Name = "Room"});
        AddProduct({.Number = 2, .Name = "Unpriced"});
    }

    // Writes for product 1 only, and only the first adult price. The day is stored as the text
    // yyyyMMdd, so sorting it as text is sorting it by date.
    void AddPrice(int ARoomType, const char* ADay, int AAdult1)
    {
        db.Exec("INSERT INTO ProductPrice (ProductNumber, RoomtypeNumber, DateStamp, AdultPrice1)"
                " VALUES (1, :t, :d, :p)",
                P({{"t", ARoomType}, {"d", QLatin1String(ADay)}, {"p", AAdult1}}));
    }

    // The rows of an open query, each the values of the columns named; an empty
    // value for none.
    static QStringList Rows(TDataSet& AQuery, const QStringList& AColumns)
    {
        QStringList rows;
        // Starts from the first row whatever position the query is in.
        for (AQuery.First(); !AQuery.Eof(); AQuery.Next()) {
            QStringList row;
            for (const QString& column : AColumns) {
                const int field = AQuery.FieldIndex(column);
                const QVariant value = AQuery.FieldValue(field);
                const TFieldType type = AQuery.FieldDefs(field).DataType;
                // Amounts may arrive in several column types. Taking them all through TCurrency
                // makes 110.0000 and 110 read alike.
                const bool money = type == ftCurrency || type == ftBCD || type == ftFMTBcd || type == ftFloat;
                // The null test has to come first: a missing amount would otherwise turn into the
                // default and read as 0. The empty text keeps its place in the row, which leaves
                // two spaces side by side.
                row << (value.isNull() ? QString()
                        : money        ? QString::number(TCurrency::VarToCurrencyDef(value, TCurrency()).ToDouble())
                                       : value.toString());
            }
            rows << row.join(QLatin1Char(' '));
        }
        return rows;
    }
};

TEST_F(PriceGrid, AProductsLastDayAndFirstAdultPriceComeFromItsRows)
{
    EXPECT_FALSE(TProductPriceFX::GetExpireDate(2).isValid()) << "no rows";
    // Without rows the price is zero, not an error.
    EXPECT_EQ(TProductPriceFX::GetProductAdult1Price(nullptr, 2, QDate(2024, 1, 1), QDate(2024, 12, 31)), TCurrency());
    // The 2nd is written before the 1st, so the first price has to be found by date, not by the
    // order of insertion.
    AddPrice(5, "20240302", 120);
    AddPrice(5, "20240301", 110);
    AddPrice(6, "20240410", 300);
    // The last day is taken over all room types: 10 April belongs to type 6 alone.
    EXPECT_EQ(TProductPriceFX::GetExpireDate(1), QDate(2024, 4, 10));
    struct Case {
        QDate From;
        QDate To;
        int Price;
    };
    // All of March gives 110, the price of its earliest day. A period of one day finds that day,
    // so both ends count. From 3 March to 9 April there is no row, the nearest being 2 March and
    // 10 April, and a reversed period finds none either; both give 0.
    for (const Case& c :
         {Case{QDate(2024, 3, 1), QDate(2024, 3, 31), 110}, Case{QDate(2024, 3, 2), QDate(2024, 3, 2), 120},
          Case{QDate(2024, 3, 3), QDate(2024, 4, 9), 0}, Case{QDate(2024, 3, 31), QDate(2024, 3, 1), 0}})
        EXPECT_EQ(TProductPriceFX::GetProductAdult1Price(nullptr, 1, c.From, c.To), TCurrency::FromInt(c.Price))
            << c.From.toString().toStdString() << " to " << c.To.toString().toStdString();
}

TEST_F(PriceGrid, APeriodSelectsItsDaysInOrderAndNothingWhenItEndsBeforeItStarts)
{
    // Written out of order, so that the order read back can only come from the select.
    for (const char* day : {"20240303", "20240301", "20240302", "20240304"})
        AddPrice(5, day, 100);
    // The product is not an argument of SelectByDatePeriod but a property, so it is set before the
    // select is made.
    const auto days = [this](const QDate& AFrom, const QDate& ATo) {
        TProductPriceFX prices;
        prices.Properties().SetProductNumber(1);
        prices.SelectByDatePeriod(AFrom, ATo);
        prices.Open();
        return Rows(prices, {"DateStamp"});
    };
    EXPECT_EQ(days(QDate(2024, 3, 2), QDate(2024, 3, 3)), (QStringList{"20240302", "20240303"}));
    EXPECT_EQ(days(QDate(2024, 3, 3), QDate(2024, 3, 2)), QStringList());
}

TEST_F(PriceGrid, TheRoomTypesOfADayFollowTheirSortOrder)
{
    // The sort numbers run against the type numbers for 5 and 6, so sorting by number would fail.
    // Type 7 has a price on the 2nd only and must be missing from the 1st.
    db.Exec("INSERT INTO RoomTypes (RoomTypeNumber, Type, Text, SortNumber) VALUES (5, 'DBL', 'Double', 2),"
            " (6, 'SGL', 'Single', 1), (7, 'STE', 'Suite', 3)");
    AddPrice(5, "20240301", 100);
    AddPrice(6, "20240301", 100);
    AddPrice(7, "20240302", 100);
    TProductPriceFX prices;
    prices.SelectRoomTypesForCurrencyPlan(1, QDate(2024, 3, 1));
    prices.Open();
    EXPECT_EQ(Rows(prices, {"RoomTypeNumber", "Type", "Text"}), (QStringList{"6 SGL Single", "5 DBL Double"}));
}

TEST_F(PriceGrid, TheDayRangeHoldsEveryDayWithItsWeekdayAndIsoWeek)
{
    struct Case {
        QDate First;
        QDate Last;
    };
    // Leap years, a year of 53 weeks (2020), weeks across the new year, one day,
    // and a range that ends before it starts.
    const Case cases[] = {{QDate(2019, 12, 1), QDate(2026, 1, 31)},
                          {QDate(2024, 2, 29), QDate(2024, 2, 29)},
                          {QDate(2024, 3, 2), QDate(2024, 3, 1)}};
    for (const Case& c : cases) {
        TBaseQuery range;
        // DateRangeSQL gives just the named table expression, so the statement supplies WITH
        // RECURSIVE in front and its own select behind.
        range.SetCommand(QStringLiteral("WITH RECURSIVE ") + DateRangeSQL()
                         + QStringLiteral(" SELECT DateStamp, WeekDay, IsoWeek, N FROM DateRange ORDER BY N"));
        // The two bounds are parameters of the command, so they are bound once the text is set and
        // before the query opens.
        BindDateRange(range.CommandParams(), c.First, c.Last);
        range.Open();
        QStringList expected;
        // Weekdays run from 1 for Monday to 7 for Sunday, and the week stands on Mondays only. The
        // long range has the hard ones: Monday 30 December 2019 is in week 1 and Monday 28
        // December 2020 in week 53. A reversed range never enters the loop, so no rows are
        // expected.
        for (QDate day = c.First; day <= c.Last; day = day.addDays(1))
            expected << QStringLiteral("%1 %2 %3")
                            .arg(day.toString(QStringLiteral("yyyyMMdd")))
                            .arg(day.dayOfWeek())
                            .arg(day.dayOfWeek() == 1 ? QString::number(day.weekNumber()) : QString());
        QStringList got;
        // Open already stands on the first row, so the loop needs no First.
        for (; !range.Eof(); range.Next())
            got << QStringLiteral("%1 %2 %3")
                       .arg(range.FieldValue(0).toString())
                       .arg(range.FieldValue(1).toInt())
                       .arg(range.FieldValue(2).isNull() ? QString() : QString::number(range.FieldValue(2).toInt()));
        EXPECT_EQ(got, expected) << c.First.toString().toStdString();
    }
}

// Gives February 2024 its differentials and update logs on top of the price grid's tables. Both
// tests read the same data: one sees which log wins on a day, the other what the month shows of
// it.
class PriceGridMonth : public PriceGrid {
protected:
    void SetUp() override
    {
        PriceGrid::SetUp();
        // DifferentialType is 0 for a room type differential and 1 for a grid's, and each of the
        // two kinds has its own default.
        db.Exec("INSERT INTO RoomTypeDifferential (Id, Name, DifferentialType, IsDefault) VALUES"
                " (1, 'Default rooms', 0, 1), (2, 'High season', 0, 0), (3, 'Beds', 0, 0), (4, 'Grid default', 1, 1)");
        // ShowRoomOption keeps rooms (0) apart from beds (1), so the 14th can have a differential
        // of each. The 1st has one for rooms, which must win over the default.
        db.Exec(
            "INSERT INTO RoomTypeDifferentialPerDate (FK_RoomTypeDifferentialId, DateStamp, ShowRoomOption) VALUES"
            " (2, '2024-02-14 00:00:00.000', 0), (3, '2024-02-14 00:00:00.000', 1), (3, '2024-02-20 00:00:00.000', 1),"
            " (2, '2024-02-01 00:00:00.000', 0)");
        // Log 10 covers 10 to 20 February for rooms; log 11, written later, 15 to 16;
        // log 12 is a grid's for rooms on the 18th; log 13 covers beds on the 20th.
        db.Exec("INSERT INTO RoomTypeDifferentialUpdateLog (rtdulId, BasePrice, DateStamp, EndDate, FK_UserIdNumber,"
                " FromDate, NumberOfDecimals, ShowRoomOption) VALUES"
                " (10, 500, '2024-01-05 09:00:00', '2024-02-20 00:00:00', 1, '2024-02-10 00:00:00', 2, 0),"
                " (11, 550, '2024-01-06 09:00:00', '2024-02-16 00:00:00', 1, '2024-02-15 00:00:00', 2, 0),"
                " (12, 900, '2024-01-07 09:00:00', '2024-02-18 00:00:00', 1, '2024-02-18 00:00:00', 2, 0),"
                " (13, 80, '2024-01-08 09:00:00', '2024-02-20 00:00:00', 1, '2024-02-20 00:00:00', 2, 1)");
        // Log 11 gets no link, so its days come back with an empty DifferentialType. It still
        // counts as a log that covers them.
        db.Exec("INSERT INTO RoomTypeDifferentialUpdateLogXTab (FK_RTDifferentialUpdateLogId, FK_ForeignId,"
                " ForeignIdType) VALUES (10, 1, 0), (12, 4, 1), (13, 3, 1)");
    }
};

TEST_F(PriceGridMonth, TheUpdateLogGivesEachDayTheLogWrittenLastThatCoversIt)
{
    TExtStoredProc info(QStringLiteral("RoomTypeDifferentialUpdateLogInfo"));
    info.ParamByName(QStringLiteral("StartDate")).Value = QDateTime(QDate(2024, 2, 14), QTime(0, 0));
    info.ParamByName(QStringLiteral("EndDate")).Value = QDateTime(QDate(2024, 2, 21), QTime(0, 0));
    info.ExecProc();
    // Stops the test here, since the row set is dereferenced next.
    ASSERT_TRUE(info.ResultRows());
    // Log 10 holds the whole range except where a later one covers the day: 11 on the 15th and
    // 16th, 12 on the 18th. The 20th has two rows because rooms and beds are settled separately,
    // and the 21st has none because no log reaches it. Joining the rows into one string makes a
    // difference readable in the output.
    EXPECT_EQ(
        Rows(*info.ResultRows(), {"DateStamp", "ShowRoomOption", "rtdulId", "DifferentialType", "BasePrice", "LogDay"})
            .join(QLatin1Char('|'))
            .toStdString(),
        (QStringList{"20240214 0 10 0 500 20240105", "20240215 0 11  550 20240106", "20240216 0 11  550 20240106",
                     "20240217 0 10 0 500 20240105", "20240218 0 12 1 900 20240107", "20240219 0 10 0 500 20240105",
                     "20240220 0 10 0 500 20240105", "20240220 1 13 1 80 20240108"})
            .join(QLatin1Char('|'))
            .toStdString());
}

TEST_F(PriceGridMonth, AMonthHasOneRowADayWithItsWeekOnMondaysAndItsDifferentials)
{
    TProductPriceFX month;
    month.SelectForMonthTabPrice(QDate(2024, 2, 1), QDate(2024, 2, 29));
    month.Open();
    const QStringList rows = Rows(month, {"IndvDate", "IndvWeekNo", "rtdDateRoomID", "rtdRoomName", "rtdDateBedID",
                                          "rtdBedName", "LastBasePriceRoom", "LastBasePriceDateRoom",
                                          "LastBasePriceBed", "LastBasePriceDateBed"});
    // Must end the test when it fails, because the rows are taken by day number below.
    ASSERT_EQ(rows.size(), 29);
    // The week is the second column. When it is empty its place is still there between two spaces,
    // so the cut at single spaces stays right.
    QStringList mondays;
    for (const QString& row : rows)
        if (!row.section(QLatin1Char(' '), 1, 1).isEmpty())
            mondays << row.section(QLatin1Char(' '), 0, 1);
    EXPECT_EQ(mondays, (QStringList{"20240205 6", "20240212 7", "20240219 8", "20240226 9"}));
    struct Case {
        int Day;
        const char* Row;
    };
    // The default room differential on a day without its own; the rooms' base
    // price of a room type differential's log or a log without links, never a grid's.
    const Case cases[] = {
        {1, "20240201  2 High season      "},
        {2, "20240202  1 Default rooms      "},
        {14, "20240214  2 High season 3 Beds 500 20240105  "},
        {15, "20240215  1 Default rooms   550 20240106  "},
        {18, "20240218  1 Default rooms      "},
        {20, "20240220  1 Default rooms 3 Beds 500 20240105 80 20240108"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rows.at(c.Day - 1).toStdString(), c.Row) << c.Day;
}

} // namespace

} // namespace vendrix
