// The order book dataset on both engines: which rows its settings select in
// detail and totals mode, the bounds on the sums, the period forms, the bonus
// rows of the bonus points service, and a failed open.

#include "customers/CustomerDbFixture.h"
#include "customers/orderbook/OrdreBookRows.h"
#include "customers/orderbook/OrdreBookValueFX.h"
#include "customers/services/OrderBookBonusPoints.h"
#include "support/RecordingPrompter.h"

#include <QLocale>
#include <map>

namespace vendrix {

namespace {

// Tests that seed three customers and six order book rows, open a TOrdreBookValue with chosen
// settings and compare the rows it returns with figures worked out by hand from the seed. The
// settings go in first and SetActive(true) then selects by them, so a changed setting needs a new
// dataset or a close and reopen. Bonus points come from a fake service that a test installs before
// opening, and the last test reads the same tables through TOrdreBookRows. A change to the seed
// rows shifts the expected sums and row counts of several tests.
class TFakeCustomersBonus : public TNoOrderBookBonusPoints {
public:
    QList<TOrderBookBonusRow> BonusRows;
    // Starts as -1, which is no customer here, so that a call with an empty list can be told from
    // no call at all.
    QList<int> AskedCustomers{-1};
    // An empty customer list means every customer. The two dates and the last list are ignored, so
    // the fake returns its rows whatever period the dataset asks for.
    QList<TOrderBookBonusRow> CustomersRows(const QList<int>& ACustomers, const QDate&, const QDate&,
                                            const QList<int>&) override
    {
        // Holds the list of the latest call only; a later open of another dataset overwrites it.
        AskedCustomers = ACustomers;
        QList<TOrderBookBonusRow> rows;
        for (const TOrderBookBonusRow& row : BonusRows)
            if (ACustomers.isEmpty() || ACustomers.contains(row.CustomerNumber))
                rows << row;
        return rows;
    }
};

TOrderBookBonusRow Bonus(int ACustomer, const QDate& ADay, int APoints)
{
    // Fields not set below keep the defaults of the row type.
    TOrderBookBonusRow row;
    row.CustomerNumber = ACustomer;
    row.Day = ADay;
    row.Points = TCurrency::FromInt(APoints);
    return row;
}

QString Two(const TCurrency& AValue)
{
    // Fixed two decimals make amounts comparable as text: 100.5 becomes "100.50" and 80 becomes
    // "80.00".
    return QString::number(AValue.ToDouble(), 'f', 2);
}

// The reservation statuses of a filter: bit p is status p - 1.
quint16 Filter(std::initializer_list<int> AStatuses)
{
    quint16 bits = 0;
    // Status -1 sets bit 0, status 0 bit 1 and status 1 bit 2, so Filter({0, 1}) is 2 + 4 = 6.
    // Statuses must lie in -1 to 14: a lower one would shift by a negative count, and a higher one
    // is cut off by the 16 bits. An empty list gives 0, the same as no filter.
    for (int status : AStatuses)
        bits |= quint16(1u << (status + 1));
    return bits;
}

class OrderBookValue : public TCustomerDbTest {
protected:
    void SetUp() override
    {
        TCustomerDbTest::SetUp();
        // Customer 1003 alone gets type 2, which the customer type test relies on. The first arg()
        // fills both places of %1, so the last name carries the number too.
        for (int n : {1001, 1002, 1003})
            db.Exec(QStringLiteral("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, LASTNAME)"
                                   " VALUES (%1, %2, 'Last%1')")
                        .arg(n)
                        .arg(n == 1003 ? 2 : 1));
        db.Exec("INSERT INTO Segments (Number, Text, MarkAsDeleted) VALUES (1, 'Business', 0)");
        // The segment marked as deleted is the disabled one. None of the rows below use it; tests
        // that need such a row add their own.
        db.Exec("INSERT INTO Segments (Number, Text, MarkAsDeleted) VALUES (2, 'Old fairs', 1)");
        // 1001: 100.50 over 3 nights in 2024; 1002: 80.00 without nights in 2024
        // and a 2023 row; 1003: 1000.00 over 10 nights and a correction of 5.00.
        AddRow(1001, "20240305", 0, 2, "100.00");
        // The only seeded row with status 1, so a selection on status 0 and one on status 1 each
        // find a single, different row of 1001.
        AddRow(1001, "20240306", 1, 1, "0.50");
        AddRow(1002, "20240305", 0, 0, "80.00");
        AddRow(1002, "20230101", 0, 4, "400.00");
        AddRow(1003, "20240410", 0, 10, "1000.00");
        // Left out of the sums unless corrections are asked for: 1003 counts 1000.00 without it
        // and 1005.00 with it.
        AddRow(1003, "20240411", 0, 0, "5.00", 1, true);
    }
    // The day is text in the form yyyymmdd, and the amount is passed as text so that its decimals
    // reach the SQL unchanged. Persons are derived as two per night, and other turnover is 0, so a
    // row's total turnover equals its room turnover.
    void AddRow(int ACustomer, const char* ADay, int AStatus, int ANights, const char* ARooms, int ASegment = 1,
                bool ACorrection = false)
    {
        db.Exec(QStringLiteral("INSERT INTO CustomerOrdreBook (CustomerNumber, ContactpersonCustomerNumber,"
                               " HotelCustomerNumber, DateForValue, ReservationStatus, SegmentNumber, Correction,"
                               " ReadOnly, TurnOverRooms, TurnOverOther, NumberOfNightRooms, NumberOfPaxRooms)"
                               " VALUES (%1, 0, 1, '%2', %3, %4, %5, 0, %6, 0, %7, %8)")
                    .arg(ACustomer)
                    .arg(QLatin1String(ADay))
                    .arg(AStatus)
                    .arg(ASegment)
                    .arg(ACorrection ? 1 : 0)
                    .arg(QLatin1String(ARooms))
                    .arg(ANights)
                    .arg(ANights * 2));
    }
    // The totals of 2024 at statuses 0 and 1, every customer.
    static void Totals2024(TOrdreBookValue& AValue)
    {
        // Call this before SetActive(true); it fills in settings and does not open the dataset.
        // Callers add their own bounds or filters afterwards.
        AValue.SetSelectTotals(true);
        AValue.SetPeriodYear(2024);
        AValue.SetReservationStatusFilter(Filter({0, 1}));
    }
    // Customer -> room turnover of the open rows.
    static std::map<int, QString> Rooms(TOrdreBookValue& AValue)
    {
        std::map<int, QString> rooms;
        // Assumes one row per customer, as in totals mode: with more, the last row would replace
        // the earlier ones. The map sorts by customer, so comparing it does not check the order of
        // the rows. The dataset is left at its end.
        for (AValue.First(); !AValue.Eof(); AValue.Next())
            rooms[int(AValue.CustomerNumber())] = Two(AValue.TurnOverRooms());
        return rooms;
    }
};

} // namespace

TEST_F(OrderBookValue, TheStatusSetWinsOverTheFilterAndNeitherSelectsNoRows)
{
    struct TCase {
        const char* Name;
        quint16 Filter;
        TReservationStatusSet Set;
        QStringList Days;
    };
    // In the fourth case the filter allows both rows of 1001, but the set holds just the
    // provisional status, so the row of 5 March drops out. The last case has a filter that is not
    // 0 and still finds nothing, because no seeded row has status -1.
    const TCase cases[] = {
        {"neither", 0, {}, {}},
        {"filter", Filter({0}), {}, {"20240305"}},
        {"filter of both", Filter({0, 1}), {}, {"20240305", "20240306"}},
        {"set wins", Filter({0, 1}), TReservationStatusSet{rsProvisional}, {"20240306"}},
        {"no status (-1)", Filter({-1}), {}, {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TOrdreBookValue value;
        value.SetCustomerNumber(1001);
        value.SetPeriodYear(2024);
        value.SetReservationStatusFilter(c.Filter);
        value.SetReservationStatusSet(c.Set);
        value.SetActive(true);
        // Selecting nothing is not a failure: the cases without rows must still give an open
        // dataset.
        ASSERT_TRUE(value.Active());
        QStringList days;
        for (value.First(); !value.Eof(); value.Next())
            days << value.FieldByName(QStringLiteral("DateForValue")).toString();
        // Totals are not switched on here, so each order book row keeps its own date, and
        // comparing lists checks the order as well.
        EXPECT_EQ(days, c.Days);
    }
}

TEST_F(OrderBookValue, TotalsBoundTheSumsOfEveryCustomer)
{
    // A bound of 0 leaves that side open. Join says how the second pair of bounds combines with
    // the first.
    struct TCase {
        const char* Name;
        TOrderBookSearch Search;
        double From;
        double To;
        TOrderBookSearch Search2;
        double From2;
        double To2;
        quint8 Join;
        std::map<int, QString> Rooms;
    };
    // Neither the 400.00 of 2023 nor the correction of 5.00 is in these sums.
    const std::map<int, QString> all{{1001, "100.50"}, {1002, "80.00"}, {1003, "1000.00"}};
    // The lower bound 100.75 loses its decimals, so 1001 with 100.50 passes; rounded to 101 or
    // kept whole it would drop out. For the joins, 1003 has the turnover (1000.00 against 500) but
    // 10 nights, and 1001 has 3 nights but just 100.50. So "and" finds nobody, "or" finds both,
    // and "and not" keeps 1003, whose nights lie outside 3 to 5.
    const TCase cases[] = {
        {"no bounds: every customer", obsRoomsTurnover, 0, 0, obsRoomsNo, 0, 0, osjAnd, all},
        {"100.75 counts as 100",
         obsRoomsTurnover,
         100.75,
         0,
         obsRoomsNo,
         0,
         0,
         osjAnd,
         {{1001, "100.50"}, {1003, "1000.00"}}},
        {"upper bound", obsRoomsTurnover, 0, 90, obsRoomsNo, 0, 0, osjAnd, {{1002, "80.00"}}},
        {"and", obsRoomsTurnover, 500, 0, obsRoomsNo, 3, 5, osjAnd, {}},
        {"or", obsRoomsTurnover, 500, 0, obsRoomsNo, 3, 5, osjOr, {{1001, "100.50"}, {1003, "1000.00"}}},
        {"and not", obsRoomsTurnover, 500, 0, obsRoomsNo, 3, 5, osjAndNot, {{1003, "1000.00"}}},
        // Averages of the sums: 100.50 / 3 and 1000 / 10; 1002 has no nights and
        // so no average.
        {"average from", obsRoomsAVG, 60, 0, obsRoomsNo, 0, 0, osjAnd, {{1003, "1000.00"}}},
        {"average to", obsRoomsAVG, 0, 40, obsRoomsNo, 0, 0, osjAnd, {{1001, "100.50"}}},
        {"total turnover", obsTotalTurnOver, 81, 999, obsRoomsNo, 0, 0, osjAnd, {{1001, "100.50"}}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TOrdreBookValue value;
        Totals2024(value);
        value.SetBooleanOnSearchForTotals(c.Join);
        // Writes only the pair of bounds that belongs to the given search, so the second call
        // leaves the first pair alone as long as the two searches differ. A search not named in
        // the branches is taken as total turnover.
        const auto set = [&](TOrderBookSearch ASearch, double AFrom, double ATo) {
            if (ASearch == obsRoomsTurnover) {
                value.SetSearchRoomsTurnoverFrom(TCurrency::FromDouble(AFrom));
                value.SetSearchRoomsTurnoverTo(TCurrency::FromDouble(ATo));
            } else if (ASearch == obsRoomsNo) {
                value.SetSearchRoomsNoFrom(TCurrency::FromDouble(AFrom));
                value.SetSearchRoomsNoTo(TCurrency::FromDouble(ATo));
            } else if (ASearch == obsRoomsAVG) {
                value.SetSearchRoomsAVGFrom(TCurrency::FromDouble(AFrom));
                value.SetSearchRoomsAVGTo(TCurrency::FromDouble(ATo));
            } else {
                value.SetSearchTotalTurnOverFrom(TCurrency::FromDouble(AFrom));
                value.SetSearchTotalTurnOverTo(TCurrency::FromDouble(ATo));
            }
        };
        set(c.Search, c.From, c.To);
        set(c.Search2, c.From2, c.To2);
        value.SetActive(true);
        ASSERT_TRUE(value.Active());
        EXPECT_EQ(Rooms(value), c.Rooms);
    }
}

TEST_F(OrderBookValue, TotalsSumTheRowsOfEachCustomer)
{
    TOrdreBookValue value;
    Totals2024(value);
    value.SetActive(true);
    ASSERT_TRUE(value.Active());
    // Recounted from the rows above: nights, persons (two per night) and the total.
    std::map<int, QString> figures;
    // The total turnover is read by field name and converted, with zero as the fallback when the
    // value cannot be read as an amount.
    for (value.First(); !value.Eof(); value.Next())
        figures[int(value.CustomerNumber())] = QStringLiteral("%1|%2|%3")
                                                   .arg(value.NumberOfNightRooms())
                                                   .arg(value.NumberOfPaxRooms())
                                                   .arg(Two(TCurrency::VarToCurrencyDef(
                                                       value.FieldByName(QStringLiteral("TurnOverTotal")), {})));
    EXPECT_EQ(figures, (std::map<int, QString>{{1001, "3|6|100.50"}, {1002, "0|0|80.00"}, {1003, "10|20|1000.00"}}));
    EXPECT_EQ(value.ExtractCustomerNumberFromDataset(), (QStringList{"1001", "1002", "1003"}));
    // The loop above ran to the end, yet the first customer is expected to be current once the
    // numbers have been extracted.
    EXPECT_EQ(value.CustomerNumber(), 1001u);

    TOrdreBookValue corrections;
    Totals2024(corrections);
    // The filter adds corrections to the ordinary rows instead of selecting them alone: 1000.00 +
    // 5.00 = 1005.00.
    corrections.SetOrderBookCorrectionFilter(true);
    corrections.SetCustomerNumber(1003);
    corrections.SetActive(true);
    EXPECT_EQ(Rooms(corrections), (std::map<int, QString>{{1003, "1005.00"}}));
}

TEST_F(OrderBookValue, ThePeriodIsADayAYearOrARangeOfDays)
{
    struct TCase {
        const char* Name;
        bool FullMatch;
        quint16 Year;
        quint8 Month;
        quint8 Day;
        QDate From;
        QDate To;
        std::map<int, QString> Rooms;
    };
    // Both ends of the range count: the 0.50 of 1001 lies on its first day and the 1000.00 of 1003
    // on its last, while the rows of 5 March fall outside. Without any period the years add up,
    // giving 1002 80.00 + 400.00 = 480.00.
    const TCase cases[] = {
        {"5 March 2024", true, 2024, 3, 5, {}, {}, {{1001, "100.00"}, {1002, "80.00"}}},
        {"a day that is not", true, 2024, 0, 5, {}, {}, {}},
        {"the year 2023", false, 2023, 0, 1, {}, {}, {{1002, "400.00"}}},
        {"a range", false, 0, 0, 1, QDate(2024, 3, 6), QDate(2024, 4, 10), {{1001, "0.50"}, {1003, "1000.00"}}},
        {"no period", false, 0, 0, 1, {}, {}, {{1001, "100.50"}, {1002, "480.00"}, {1003, "1000.00"}}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TOrdreBookValue value;
        value.SetSelectTotals(true);
        value.SetReservationStatusFilter(Filter({0, 1}));
        value.SetFullMatch(c.FullMatch);
        value.SetPeriodYear(c.Year);
        value.SetDay(c.Day);
        // Month 0 is not passed on, so the dataset keeps its initial month. With a full match that
        // makes no complete day, and no rows are expected.
        if (c.Month) {
            value.SetPeriodMonth(c.Month);
        }
        // The cases without a range pass a default QDate, which is null and sets no limit.
        value.SetPeriodDaysStart(c.From);
        value.SetPeriodDaysEnd(c.To);
        value.SetActive(true);
        ASSERT_TRUE(value.Active());
        EXPECT_EQ(Rooms(value), c.Rooms);
    }
}

TEST_F(OrderBookValue, SegmentsCountOnlyWhenTheCardForcesThem)
{
    // Lies in the disabled segment and brings 1001 to 107.50 for 2024, so each sum below shows
    // whether this row was counted.
    AddRow(1001, "20240401", 0, 1, "7.00", 2);
    struct TCase {
        const char* Name;
        bool Force;
        bool IncDisabled;
        int Segment;
        QString Rooms;
    };
    // Unless segments are forced, the disabled one counts like any other. When they are forced it
    // drops out, but choosing segment 2 by number still finds its 7.00 although disabled segments
    // are not included.
    const TCase cases[] = {
        {"not forced", false, false, 0, "107.50"},
        {"forced: the disabled segment left out", true, false, 0, "100.50"},
        {"forced with disabled segments", true, true, 0, "107.50"},
        {"forced, one segment", true, false, 2, "7.00"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // The setting is stored outside the dataset, so it is written before the open, and again
        // in each case so that none inherits the value of the one before.
        ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsForceOnSegment, c.Force, 0));
        TOrdreBookValue value;
        Totals2024(value);
        value.SetCustomerNumber(1001);
        value.SetOrderBookIncDisabledSegments(c.IncDisabled);
        value.SetSegmentNumber(c.Segment);
        value.SetActive(true);
        EXPECT_EQ(Rooms(value), (std::map<int, QString>{{1001, c.Rooms}}));
    }
    EXPECT_EQ(TOrdreBookValue::DisabledSegmentTexts(), QStringList{"Old fairs"});
}

TEST_F(OrderBookValue, TheCustomerTypeCountsEachRowOnce)
{
    // The contact person of 1003's row is of type 2 as well.
    db.Exec("INSERT INTO Customer (CustomerNumber, CustomerTypeNumber, LASTNAME) VALUES (1004, 2, 'Last1004')");
    // The date matches only the 1000.00 row of 1003. Now both its customer and its contact person
    // have type 2, and a join that matched the row once for each would give 2000.00.
    db.Exec("UPDATE CustomerOrdreBook SET ContactpersonCustomerNumber = 1004 WHERE DateForValue = '20240410'");
    TOrdreBookValue value;
    Totals2024(value);
    value.SetSearchCustomerType(TChosenType(2));
    value.SetActive(true);
    EXPECT_EQ(Rooms(value), (std::map<int, QString>{{1003, "1000.00"}}));
}

TEST_F(OrderBookValue, BonusPointsComeFromTheServiceAndTheirBoundsFilterCustomers)
{
    // The test keeps its own pointer to the fake so that it can read AskedCustomers after the
    // dataset has called the service.
    auto bonus = std::make_shared<TFakeCustomersBonus>();
    bonus->BonusRows = {Bonus(1001, QDate(2024, 2, 1), 30), Bonus(1001, QDate(2024, 5, 1), 20),
                        Bonus(1003, QDate(2024, 6, 1), 5)};
    TServiceInstall<TOrderBookBonusPoints, IOrderBookBonusPoints> installed(bonus);
    struct TCase {
        const char* Name;
        bool Select;
        int From;
        int To;
        std::map<int, QString> Points; // customer -> bonus points of its bonus row
        int Rows;
    };
    // Bonus points arrive as rows of their own, one per customer in totals mode: 3 turnover rows
    // plus 2 make 5, with 30 + 20 = 50 for 1001. A bound brings them in even when they are not
    // selected. Turnover rows carry 0 points, so "from 10" leaves just the 50 of 1001, while "to
    // 10" keeps the three turnover rows and the 5 of 1003, 4 in all.
    const TCase cases[] = {
        {"not selected", false, 0, 0, {}, 3},
        {"selected", true, 0, 0, {{1001, "50.00"}, {1003, "5.00"}}, 5},
        {"from 10", false, 10, 0, {{1001, "50.00"}}, 1},
        {"to 10", false, 0, 10, {{1003, "5.00"}}, 4},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TOrdreBookValue value;
        Totals2024(value);
        value.SetSelectBonusPoints(c.Select);
        value.SetSearchBonusPointsFrom(TCurrency::FromInt(c.From));
        value.SetSearchBonusPointsTo(TCurrency::FromInt(c.To));
        value.SetActive(true);
        ASSERT_TRUE(value.Active());
        std::map<int, QString> points;
        // Rows without points are skipped; otherwise a customer's turnover row could overwrite the
        // points with 0.00.
        for (value.First(); !value.Eof(); value.Next())
            if (value.OB_BonusPoints() != TCurrency())
                points[int(value.CustomerNumber())] = Two(value.OB_BonusPoints());
        EXPECT_EQ(points, c.Points);
        EXPECT_EQ(value.RecordCount(), c.Rows);
    }

    // Detail mode without statuses: only the customer's bonus rows.
    TOrdreBookValue detail;
    // No status filter or set is given, so no order book rows are selected and what remains comes
    // from the service. In this mode its rows stay apart by day instead of being summed to 50.
    detail.SetCustomerNumber(1001);
    detail.SetPeriodYear(2024);
    detail.SetSelectBonusPoints(true);
    detail.SetActive(true);
    EXPECT_EQ(bonus->AskedCustomers, QList<int>{1001});
    QStringList days;
    for (detail.First(); !detail.Eof(); detail.Next())
        days << detail.FieldByName(QStringLiteral("DateForValue")).toString() + "=" + Two(detail.OB_BonusPoints());
    EXPECT_EQ(days, (QStringList{"20240201=30.00", "20240501=20.00"}));
}

TEST_F(OrderBookValue, TheRowsFiguresAreWrittenOnlyWhileEdited)
{
    TOrdreBookValue closed;
    // Reading a dataset that was never opened gives zero values rather than an error.
    EXPECT_EQ(closed.CustomerNumber(), 0u);
    EXPECT_EQ(closed.TurnOverRooms(), TCurrency());
    EXPECT_EQ(closed.PeriodMonth(), 0);

    TOrdreBookValue value;
    value.SetCustomerNumber(1001);
    value.SetPeriodYear(2024);
    value.SetReservationStatusFilter(Filter({0}));
    value.SetActive(true);
    ASSERT_EQ(value.RecordCount(), 1);
    // Only the year was set, so the month 3 comes from the date of the current row.
    EXPECT_EQ(value.PeriodMonth(), 3);
    EXPECT_EQ(value.PeriodYear(), 2024);
    value.SetPeriodMonth(7); // browsing: the row stays
    EXPECT_EQ(value.FieldByName(QStringLiteral("DateForValue")).toString(), "20240305");
    value.Result().Edit();
    // In edit mode each setter replaces its own part of the row's date: 20240305 becomes 20250305,
    // then 20250309, then 20250209.
    value.SetPeriodYear(2025);
    value.SetDay(9);
    value.SetPeriodMonth(2);
    value.SetFigure(QStringLiteral("NumberOfNightRooms"), 4);
    value.Result().Post();
    EXPECT_EQ(value.FieldByName(QStringLiteral("DateForValue")).toString(), "20250209");
    EXPECT_EQ(value.NumberOfNightRooms(), 4);
}

TEST_F(OrderBookValue, ASecondFailureToOpenIsShownAndLeavesItClosed)
{
    TRecordingPrompter prompter;
    // The prompter is a local object registered with TDialog by address, so it has to be taken out
    // again before this test returns.
    TDialog::SetPrompter(&prompter);
    TOrdreBookValue value;
    Totals2024(value);
    // The second entry is not a segment number. The open has to fail with one message, which
    // quotes the entry, and leave the dataset closed.
    value.SetSelectTotalWithSegments({"1", "2) OR (1=1"});
    value.SetActive(true);
    // Comes before the first ASSERT, which leaves the function on failure and would keep the
    // address of a destroyed prompter registered.
    TDialog::SetPrompter(nullptr);
    EXPECT_FALSE(value.Active());
    ASSERT_EQ(prompter.Messages.size(), 1);
    // The box leaves the code's own name out of what the user reads.
    EXPECT_TRUE(prompter.Messages.first().contains("Error reading TableValue!\n"))
        << prompter.Messages.first().toStdString();
    EXPECT_TRUE(prompter.Messages.first().contains("2) OR (1=1")) << prompter.Messages.first().toStdString();
    EXPECT_EQ(prompter.Types.first(), mtError);

    TOrdreBookValue segments;
    Totals2024(segments);
    segments.SetSelectTotalWithSegments({"2"});
    segments.SetActive(true);
    // No seeded row lies in segment 2, so no customer has a total there.
    EXPECT_TRUE(segments.RecordCount() == 0);
    // Closed and opened again so that the new join takes effect. "And not" turns the choice round:
    // all three customers have their rows outside segment 2.
    segments.SetActive(false);
    segments.SetBooleanOnSearchForTotals(osjAndNot);
    segments.SetActive(true);
    EXPECT_EQ(segments.RecordCount(), 3);
}

TEST_F(OrderBookValue, TheFramesRowsShowTheCodesAndGreyTheDisabledSegments)
{
    // The codes are chosen for their texts: status -1, ware payment 7 and ware type 2 show as "No
    // status", "Manual Rooms" and "Restaurant". The date is the latest of 1001, which puts the row
    // third, at index 2.
    db.Exec("INSERT INTO CustomerOrdreBook (CustomerNumber, HotelCustomerNumber, DateForValue, ReservationStatus,"
            " SegmentNumber, Correction, ReadOnly, TurnOverRooms, NumberOfNightRooms, ReferenceNumber, WarePayment,"
            " WareType) VALUES (1001, 1, '20240401', -1, 2, 0, 0, 7, 1, 500, 7, 2)");
    TOrderBookFilterRec filter;
    // Here the statuses are a text list. Without -1 in it the added row would be missing.
    filter.ReservationStatusList = QStringLiteral("-1,0,1");
    filter.UseSegments = true;
    filter.DisabledSegments = true;
    struct TCase {
        bool ShowSegment;
        QStringList Rows; // segment|status|ware group|MIS type|grey
    };
    // The segment text is the same in both cases; only the grey mark depends on whether the
    // segment column is shown.
    const TCase cases[] = {
        {true,
         {"Business|Confirmed|Ware|None|0", "Business|Provisional|Ware|None|0",
          "Old fairs|No status|Manual Rooms|Restaurant|1"}},
        {false,
         {"Business|Confirmed|Ware|None|0", "Business|Provisional|Ware|None|0",
          "Old fairs|No status|Manual Rooms|Restaurant|0"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.ShowSegment);
        TOrdreBookRows rows(TOrdreBookValue::DisabledSegmentTexts(), c.ShowSegment);
        rows.GetOrdreBookData(1001, QStringLiteral("2024"), filter);
        const int segment = rows.ColumnOfField(QStringLiteral("Segment"));
        EXPECT_EQ(rows.Columns().at(segment).Visible, c.ShowSegment);
        QStringList shown;
        for (int r = 0; r < rows.RowCount(); ++r)
            shown << QStringList{rows.Text(r, segment), rows.Text(r, rows.ColumnOfField("ReservationStatus")),
                                 rows.Text(r, rows.ColumnOfField("WarePayment")),
                                 rows.Text(r, rows.ColumnOfField("WareType")), QString::number(rows.Grey(r))}
                         .join(QLatin1Char('|'));
        EXPECT_EQ(shown, c.Rows);
        // Fields no designed column shows get hidden columns.
        const int day = rows.ColumnOfField(QStringLiteral("DateForValue"));
        // Guards the access below, which needs a valid column index.
        ASSERT_GE(day, 0);
        EXPECT_FALSE(rows.Columns().at(day).Visible);
        // Footer and groups: 100.00 + 0.50 + 7.00 over 2 + 1 + 1 nights.
        const int turnover = rows.ColumnOfField(QStringLiteral("TurnOverRooms"));
        const int nights = rows.ColumnOfField(QStringLiteral("NumberOfNightRooms"));
        // The expected text is made with the current locale, so the test does not depend on the
        // decimal sign of the machine it runs on.
        EXPECT_EQ(rows.Sum(turnover), QLocale().toString(107.5, 'f', 2));
        EXPECT_EQ(rows.Sum(nights), "4");
        rows.SetGroupColumn(segment);
        const QList<TOrdreBookRows::TGroup> groups = rows.Groups();
        ASSERT_EQ(groups.size(), 2);
        EXPECT_EQ(groups.at(0).Text, "Business");
        // The addition "(Disabled)" belongs to the group heading; the cell itself reads "Old
        // fairs". It appears whether or not the segment column is visible.
        EXPECT_EQ(groups.at(1).Text, "Old fairs (Disabled)");
        // Summed over the rows of one group: 2 + 1 nights, without the night in the disabled
        // segment.
        EXPECT_EQ(rows.Sum(nights, groups.at(0).Rows), "3");
        // Replaces the grouping by segment. The two seeded rows have no type and come first, so
        // the restaurant group is second.
        rows.SetGroupColumn(rows.ColumnOfField("WareType"));
        EXPECT_EQ(rows.Groups().at(1).Text, "MIS Type : Restaurant");
        // A double click opens the reservation of a "Ref. No." cell only.
        EXPECT_EQ(rows.ReservationToOpen(2, rows.ColumnOfField("ReferenceNumber")), 500);
        EXPECT_EQ(rows.ReservationToOpen(2, rows.ColumnOfField("GuestNumber")), 0);
    }
    // A null status gives an empty text, unlike -1, which reads "No status". Codes outside the
    // known ones give an empty text too.
    EXPECT_EQ(TOrdreBookRows::StatusText(QVariant()), "");
    EXPECT_EQ(TOrdreBookRows::StatusText(10), "");
    EXPECT_EQ(TOrdreBookRows::WareGroupText(10), "");
    EXPECT_EQ(TOrdreBookRows::MisTypeText(-1), "");
}

} // namespace vendrix
