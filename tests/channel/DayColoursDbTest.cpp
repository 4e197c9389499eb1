// The day rows of a hotel on both engines: one row per day of a period with and
// without stored rows, with the colour of the day's yield filter; closing a range
// and reopening it; values written to existing and missing days, a null note
// cleared over the period, and a field name that is no column refused before
// anything is written; one query opened again gives what a new one gives.

#include "ChannelFixture.h"
#include "channel/restrictions/RoomBookingStatusYieldFX.h"
#include "data/sets/BaseQuery.h"
#include "support/TimeZoneInUse.h"

#include <QSqlQuery>

namespace vendrix {

namespace {

// addDays(n) is the (n+1)th of March, so addDays(1) and addDays(3) are the 2nd and 4th, the two
// days stored for hotel 1. The zone cases mix this date with fixed dates up to 2 April, so moving
// it would shift their periods off the clock changes of 10 and 31 March 2024.
const QDate kFirst(2024, 3, 1);

// Each test starts from the same three stored rows, two of hotel 1 and one of hotel 2, and a
// single filter. The row counts expected below rest on exactly these, so a row added in SetUp
// changes the numbers in several tests.
class DayColours : public TChannelTest {
protected:
    // The base set-up runs first, as the tables and rows are laid on top of what it prepares.
    void SetUp() override
    {
        TChannelTest::SetUp();
        {
            // The guard has a block of its own: the new tables are committed and the work is over
            // before the inserts, which go through db and not through this state.
            TXStateGuard work(QStringLiteral("DayColours.SetUp"));
            TDatabaseSchema::CreateTables(work.State(), {"RoomBookingStatusYield", "Yield"});
            work.Commit();
        }
        // The filter's colour, 4040, differs from each day colour stored below, so a test can tell
        // the joined filter colour from the day's own.
        db.Exec("INSERT INTO Yield (YieldNumber, FilterName, FilterType, FilterColorID) VALUES (7, 'Peak', 1, 4040)");
        // Hotel 1: 2 March coloured with filter 7, 4 March a note at ten
        // o'clock; hotel 2 on 2 March.
        Row(1, QDateTime(kFirst.addDays(1), QTime(0, 0)), 3, 7, "'busy'");
        // This row exists but has colour 0 and filter 0: it must be found as a stored row and yet
        // not be counted as a coloured day.
        Row(1, QDateTime(kFirst.addDays(3), QTime(10, 0)), 0, 0, "'late'");
        // The same day as hotel 1's coloured row, so a query that loses its hotel condition shows
        // a wrong count or colour.
        Row(2, QDateTime(kFirst.addDays(1), QTime(0, 0)), 9, 0, "NULL");
    }

    // Writes a row with plain SQL, past the class under test. Only the stamp is bound, in the form
    // the engine's dialect wants; the rest is pasted into the statement. ANote is therefore an SQL
    // expression and brings its own quotes: "'busy'" for a text, "NULL" for none.
    void Row(int AHotel, const QDateTime& ADay, int AColor, int AYield, const char* ANote)
    {
        TSqlParams day;
        day.Set(QStringLiteral("Day"), db.Dialect().DateTimeParam(ADay));
        db.Exec(QStringLiteral("INSERT INTO RoomBookingStatusYield (HotelNumber, DateStamp, DayColor, YieldFilter,"
                               " SalesNote) VALUES (%1, :Day, %2, %3, %4)")
                    .arg(AHotel)
                    .arg(AColor)
                    .arg(AYield)
                    .arg(QLatin1String(ANote)),
                day);
    }

    // The columns stay QVariants so that a day without a stored row (null) can be told from a
    // stored 0. Day and Midnight come from the same column, once as a plain date and once as the
    // engine gave it, for the checks of type and zone.
    struct TDay {
        QDate Day;
        QVariant Color, Yield, FilterColor, Note, Closed, Midnight;
    };
    // Reads the whole period into a list, where index i is the day AStart + i. An invalid AEnd
    // asks for AStart alone. The query is new in each call, so a test sees what is stored at that
    // moment and nothing of an earlier read.
    QList<TDay> Period(const QDate& AStart, const QDate& AEnd, int AHotel)
    {
        using F = TRoomBookingStatusYieldFX;
        TBaseQuery q(TXState::GetDefaultState());
        F::OpenBetweenDatesWithYieldColor(q, AStart, AEnd, AHotel);
        QList<TDay> days;
        // The values are filled in by position and must follow the order in which TDay declares
        // its members.
        for (; !q.Eof(); q.Next())
            days << TDay{q.FieldValue(F::ycIndividualDate).toDateTime().date(),
                         q.FieldValue(F::ycDayColor),
                         q.FieldValue(F::ycYieldFilter),
                         q.FieldValue(F::ycFilterColorID),
                         q.FieldValue(F::ycSalesNote),
                         q.FieldValue(F::ycIsClosed),
                         q.FieldValue(F::ycIndividualDate)};
        return days;
    }
};

} // namespace

TEST_F(DayColours, APeriodGivesOneRowPerDayWithAndWithoutStoredRows)
{
    // Both ends belong to the period: 1 to 5 March are five rows, of which only the 2nd and the
    // 4th have something stored.
    const QList<TDay> days = Period(kFirst, kFirst.addDays(4), 1);
    ASSERT_EQ(days.size(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(days[i].Day, kFirst.addDays(i));
        // Each day's midnight, of the kind the engine gives its stamps, whether
        // the day has a stored row at midnight (2 March), one later in the day
        // (4 March) or none.
        const QVariant& midnight = days[i].Midnight;
        // An engine may hand the stamp over as a date-time or as text. The first must be midnight
        // in local time, the second the full text with milliseconds, for the second row
        // "2024-03-02 00:00:00.000".
        if (midnight.typeId() == QMetaType::QDateTime) {
            EXPECT_EQ(midnight.toDateTime(), kFirst.addDays(i).startOfDay()) << i;
            EXPECT_EQ(midnight.toDateTime().timeSpec(), Qt::LocalTime) << i;
        } else {
            EXPECT_EQ(midnight.toString(), kFirst.addDays(i).toString(Qt::ISODate) + QStringLiteral(" 00:00:00.000"))
                << i;
        }
    }
    // Null and not 0: a day without a stored row has no colour at all.
    EXPECT_TRUE(days[0].Color.isNull());
    EXPECT_EQ(days[1].Color.toInt(), 3);
    EXPECT_EQ(days[1].Yield.toInt(), 7);
    // This value is not in the day's row; it is looked up in Yield through filter number 7.
    EXPECT_EQ(days[1].FilterColor.toInt(), 4040);
    EXPECT_EQ(days[1].Note.toString().toStdString(), "busy");
    // A row stamped later in the day still is that day's.
    EXPECT_EQ(days[3].Note.toString().toStdString(), "late");
    EXPECT_TRUE(days[4].Note.isNull());
    // A period without any row, and a single day.
    const QList<TDay> empty = Period(QDate(2025, 12, 30), QDate(2026, 1, 2), 1);
    // 30 and 31 December, 1 and 2 January: the four days are made without any stored row to start
    // from, and run over the end of a year.
    ASSERT_EQ(empty.size(), 4);
    EXPECT_EQ(empty.last().Day, QDate(2026, 1, 2));
    EXPECT_TRUE(empty.first().Color.isNull());
    // Without an end date the period is the start day only; hotel 2 has its one row there.
    EXPECT_EQ(Period(kFirst.addDays(1), QDate(), 2).size(), 1);
    EXPECT_EQ(Period(kFirst.addDays(1), QDate(), 2).first().Color.toInt(), 9);

    // OpenBetweenDates gives stored rows only, where the query above fills up the missing days:
    // two rows for the same five days. Hotel -1 stands for all hotels, so 2 March alone gives the
    // row of hotel 1 and that of hotel 2.
    TBaseQuery rows(TXState::GetDefaultState());
    TRoomBookingStatusYieldFX::OpenBetweenDates(rows, kFirst, kFirst.addDays(4), 1);
    EXPECT_EQ(rows.RecordCount(), 2);
    TRoomBookingStatusYieldFX::OpenBetweenDates(rows, kFirst.addDays(1), QDate(), -1);
    EXPECT_EQ(rows.RecordCount(), 2);
    // Hotel 1 has two rows in the period but only one with a colour other than 0. Over all hotels
    // the 9 of hotel 2 comes in addition, which makes two.
    EXPECT_EQ(TRoomBookingStatusYieldFX::GetNumberOfManualColors(1, kFirst, kFirst.addDays(4)), 1);
    EXPECT_EQ(TRoomBookingStatusYieldFX::GetNumberOfManualColors(-1, kFirst, kFirst.addDays(4)), 2);
}

// Each day's midnight is its local midnight in the zone in use, also where the
// period asked moves and where the zone changes between two openings of one
// period (a month over the change to summer time in Oslo, and in New York).
TEST_F(DayColours, EachDaysMidnightIsOfTheZoneInUse)
{
    struct TCase {
        const char* Case;
        const char* Zone;
        QDate Start, End;
    };
    // The order matters: each case is to differ from the one before it in zone, start or end, so a
    // midnight kept from an earlier opening would show. The last repeats the first after New York
    // has been in use.
    const TCase cases[] = {
        {"a month in Oslo", "Europe/Oslo", kFirst, QDate(2024, 4, 2)},
        {"the same month in New York", "America/New_York", kFirst, QDate(2024, 4, 2)},
        {"a later start", "America/New_York", QDate(2024, 3, 4), QDate(2024, 4, 2)},
        {"days within", "America/New_York", QDate(2024, 3, 9), QDate(2024, 3, 12)},
        {"an earlier start", "America/New_York", QDate(2024, 2, 27), QDate(2024, 3, 12)},
        {"the month in Oslo again", "Europe/Oslo", kFirst, QDate(2024, 4, 2)},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Case);
        // A named object, as it has to live through the whole pass: both Period and the expected
        // values below are worked out in the zone in use.
        const TTimeZoneInUse zone(c.Zone);
        const QList<TDay> days = Period(c.Start, c.End, 1);
        // daysTo leaves out the last day, hence the 1: from 9 to 12 March it gives 3, and there
        // are four rows.
        ASSERT_EQ(days.size(), c.Start.daysTo(c.End) + 1);
        for (int i = 0; i < days.size(); ++i) {
            const QDate day = c.Start.addDays(i);
            const QVariant& midnight = days[i].Midnight;
            EXPECT_EQ(days[i].Day, day);
            // A text carries no offset, so its wording is all there is to compare.
            if (midnight.typeId() != QMetaType::QDateTime) {
                EXPECT_EQ(midnight.toString(), day.toString(Qt::ISODate) + QStringLiteral(" 00:00:00.000")) << i;
                continue;
            }
            const QDateTime got = midnight.toDateTime();
            const QDateTime expected(day, QTime(0, 0));
            EXPECT_EQ(got.date(), day) << i;
            EXPECT_EQ(got.time(), QTime(0, 0)) << i;
            // Date and time alone would also agree for a value with the wrong offset. In New York
            // midnight of 10 March 2024 is five hours behind UTC and that of 11 March four; in
            // Oslo 31 March is one hour ahead and 1 April two. An offset carried from one day to
            // the next fails here.
            EXPECT_EQ(got.toMSecsSinceEpoch(), expected.toMSecsSinceEpoch()) << i;
            EXPECT_EQ(got.offsetFromUtc(), expected.offsetFromUtc()) << i;
        }
    }
}

// One query opened again and again (a screen moving between hotels and
// periods) gives each time the rows a query of its own gives: no value of an
// earlier opening stays behind in a day without a stored row, nor in a stored
// row's empty column.
TEST_F(DayColours, AQueryOpenedAgainGivesTheRowsOfANewQuery)
{
    using F = TRoomBookingStatusYieldFX;
    // The sequence goes from notes to none on the same days, so a "busy" left behind on 2 March
    // would show at hotel 2, whose note there is null. The row counts go 5, 5, 12, 1 and 5, both
    // growing and shrinking.
    const struct {
        QDate Start, End;
        int Hotel;
    } openings[] = {
        {kFirst, kFirst.addDays(4), 1},             // two stored days, with notes
        {kFirst, kFirst.addDays(4), 2},             // one stored day without a note
        {kFirst.addDays(-2), kFirst.addDays(9), 1}, // more days than before
        {kFirst.addDays(3), QDate(), 1},            // one day
        {kFirst, kFirst.addDays(4), 2},
    };
    // This one query lives through all openings, while its counterpart is made anew in each pass.
    TBaseQuery again(TXState::GetDefaultState());
    for (const auto& opening : openings) {
        SCOPED_TRACE(QStringLiteral("hotel %1 from %2")
                         .arg(opening.Hotel)
                         .arg(opening.Start.toString(Qt::ISODate))
                         .toStdString());
        F::OpenBetweenDatesWithYieldColor(again, opening.Start, opening.End, opening.Hotel);
        TBaseQuery fresh(TXState::GetDefaultState());
        F::OpenBetweenDatesWithYieldColor(fresh, opening.Start, opening.End, opening.Hotel);
        // Both counts must agree before the walk, since the loops are bounded by the fresh query
        // alone and step the other one along with it.
        ASSERT_EQ(again.RecordCount(), fresh.RecordCount());
        ASSERT_EQ(again.FieldCount(), fresh.FieldCount());
        for (int day = 0; !fresh.Eof(); fresh.Next(), again.Next(), ++day)
            for (int c = 0; c < fresh.FieldCount(); ++c) {
                const QVariant expected = fresh.FieldValue(c);
                const QVariant got = again.FieldValue(c);
                // Type and null are checked on their own: == between QVariants may convert, and
                // need not tell a null from the default value of its type.
                EXPECT_EQ(got.typeId(), expected.typeId()) << day << " " << c;
                EXPECT_EQ(got.isNull(), expected.isNull()) << day << " " << c;
                EXPECT_EQ(got, expected) << day << " " << c;
            }
    }
}

TEST_F(DayColours, ARangeIsClosedAndReopened)
{
    // Closes 1 to 3 March, both included. Only the 2nd has a row, so rows for the 1st and the 3rd
    // must be made on the way.
    TRoomBookingStatusYieldFX::ApplyIsClosed(kFirst, kFirst.addDays(2), true, 1);
    QList<TDay> days = Period(kFirst, kFirst.addDays(3), 1);
    ASSERT_EQ(days.size(), 4);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(days[i].Closed.toBool()) << i;
    // 4 March has a stored row as well, but lies one day past the range.
    EXPECT_FALSE(days[3].Closed.toBool());
    EXPECT_EQ(days[1].Color.toInt(), 3) << "closing keeps the colour";
    TRoomBookingStatusYieldFX::ApplyIsClosed(kFirst.addDays(1), kFirst.addDays(2), false, 1);
    days = Period(kFirst, kFirst.addDays(3), 1);
    EXPECT_TRUE(days[0].Closed.toBool());
    EXPECT_FALSE(days[1].Closed.toBool());
    EXPECT_FALSE(days[2].Closed.toBool());
    EXPECT_EQ(db.Exec("SELECT COUNT(*) FROM RoomBookingStatusYield WHERE HotelNumber = 1").next(), true);
    QSqlQuery count = db.Exec("SELECT COUNT(*) FROM RoomBookingStatusYield WHERE HotelNumber = 1");
    ASSERT_TRUE(count.next());
    // Stored were 2 and 4 March, made were 1 and 3 March. Reopening the 2nd and 3rd neither
    // removed their rows nor added others.
    EXPECT_EQ(count.value(0).toInt(), 4) << "two days had rows, two were made";
}

TEST_F(DayColours, ValuesAreWrittenToExistingAndMissingDaysAndABadNameIsRefused)
{
    // Names and values belong together by position, and a name is matched whatever its case
    // ("salesnote"). The note holds SQL on purpose: it must arrive as text, and the count of Yield
    // at the end shows that it was not run.
    ASSERT_TRUE(TRoomBookingStatusYieldFX::UpdateValues(1, kFirst, kFirst.addDays(2), {"DayColor", "salesnote"},
                                                        {5, QStringLiteral("Fair; DROP TABLE Yield")}));
    QList<TDay> days = Period(kFirst, kFirst.addDays(3), 1);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(days[i].Color.toInt(), 5) << i;
        EXPECT_EQ(days[i].Note.toString().toStdString(), "Fair; DROP TABLE Yield") << i;
    }
    EXPECT_EQ(days[1].Yield.toInt(), 7) << "the yield filter is not written here";
    // 4 March is outside the three days written and keeps its note.
    EXPECT_EQ(days[3].Note.toString().toStdString(), "late");

    // A colour below 0 is 0; a null note is cleared over the period, colours kept.
    ASSERT_TRUE(TRoomBookingStatusYieldFX::UpdateValues(1, kFirst, QDate(), {"DayColor"}, {-2}));
    EXPECT_EQ(Period(kFirst, QDate(), 1).first().Color.toInt(), 0);
    ASSERT_TRUE(TRoomBookingStatusYieldFX::UpdateValues(1, kFirst, kFirst.addDays(3), {"SalesNote"}, {QVariant()}));
    days = Period(kFirst, kFirst.addDays(3), 1);
    for (const TDay& d : days)
        EXPECT_TRUE(d.Note.isNull());
    EXPECT_EQ(days[1].Color.toInt(), 5);

    // Names are never SQL: anything that is not a column refuses the call whole.
    for (const char* bad : {"DayColor = 1; --", "Colour", "SalesNote, DayColor", ""}) {
        SCOPED_TRACE(bad);
        // The good name comes first, with the value 8: if names were checked one by one while
        // writing, 11 March would get a row with that colour. It has no row before, so a null
        // colour shows that nothing was written.
        EXPECT_FALSE(TRoomBookingStatusYieldFX::UpdateValues(1, kFirst.addDays(10), QDate(),
                                                             {"DayColor", QString::fromLatin1(bad)}, {8, 1}));
        EXPECT_TRUE(Period(kFirst.addDays(10), QDate(), 1).first().Color.isNull());
    }
    QSqlQuery yield = db.Exec("SELECT COUNT(*) FROM Yield");
    ASSERT_TRUE(yield.next());
    EXPECT_EQ(yield.value(0).toInt(), 1);
}

TEST_F(DayColours, ADaysColourIsSetByHandAndReset)
{
    // Both start at -1, so the zeros below show that the call sets them also when it finds no row
    // and returns false.
    int yield = -1, color = -1;
    EXPECT_FALSE(TRoomBookingStatusYieldFX::GetFilterColorForOneDay(1, kFirst, yield, color));
    EXPECT_EQ(yield, 0);
    EXPECT_EQ(color, 0);
    ASSERT_TRUE(TRoomBookingStatusYieldFX::GetFilterColorForOneDay(1, kFirst.addDays(1), yield, color));
    EXPECT_EQ(yield, 7);
    EXPECT_EQ(color, 3);
    {
        TXStateGuard work(QStringLiteral("DayColours.SetDayColor"));
        // Three kinds of day: with a row at midnight, without a row, and with a row stamped at
        // ten. The last must be found by its day and not by its exact stamp.
        EXPECT_TRUE(TRoomBookingStatusYieldFX::SetDayColor(work.State(), 1, kFirst.addDays(1), 6));
        EXPECT_TRUE(TRoomBookingStatusYieldFX::SetDayColor(work.State(), 1, kFirst, 8)) << "a day without a row";
        EXPECT_TRUE(TRoomBookingStatusYieldFX::SetDayColor(work.State(), 1, kFirst.addDays(3), 4)) << "stamped at ten";
        // Committed before the reads below, which are not given this state.
        work.Commit();
    }
    ASSERT_TRUE(TRoomBookingStatusYieldFX::GetFilterColorForOneDay(1, kFirst.addDays(1), yield, color));
    EXPECT_EQ(yield, 0) << "a colour by hand clears the filter";
    EXPECT_EQ(color, 6);
    QList<TDay> days = Period(kFirst, kFirst.addDays(4), 1);
    EXPECT_EQ(days[0].Color.toInt(), 8);
    EXPECT_EQ(days[3].Color.toInt(), 4);
    EXPECT_EQ(days[3].Note.toString().toStdString(), "late");
    // 1, 2 and 4 March now have the colours 8, 6 and 4.
    EXPECT_EQ(TRoomBookingStatusYieldFX::GetNumberOfManualColors(1, kFirst, kFirst.addDays(4)), 3);

    // The days are listed out of order, with different flags, and 4 March at midnight though its
    // row is stamped at ten. Both must be reset all the same.
    TSelectedDateClient listed;
    listed.Add(QDateTime(kFirst.addDays(3), QTime(0, 0)), false);
    listed.Add(QDateTime(kFirst.addDays(1), QTime(0, 0)), true);
    {
        TXStateGuard work(QStringLiteral("DayColours.Reset"));
        // An empty list resets nothing, rather than everything: the next call still finds colours
        // to clear. The result tells whether any colour was cleared, so the same list gives false
        // the second time.
        EXPECT_FALSE(TRoomBookingStatusYieldFX::ResetManualColors(work.State(), 1, TSelectedDateClient()));
        EXPECT_TRUE(TRoomBookingStatusYieldFX::ResetManualColors(work.State(), 1, listed));
        EXPECT_FALSE(TRoomBookingStatusYieldFX::ResetManualColors(work.State(), 1, listed)) << "nothing left";
        work.Commit();
    }
    days = Period(kFirst, kFirst.addDays(4), 1);
    // 1 March was not listed and keeps its colour.
    EXPECT_EQ(days[0].Color.toInt(), 8);
    EXPECT_EQ(days[1].Color.toInt(), 0);
    EXPECT_EQ(days[3].Color.toInt(), 0);
    {
        TXStateGuard work(QStringLiteral("DayColours.ResetPeriod"));
        // From 2 March on all colours are 0 by now, so there is nothing to reset; one day earlier
        // the period takes in the 8 of 1 March.
        EXPECT_FALSE(
            TRoomBookingStatusYieldFX::ResetManualColors(work.State(), 1, kFirst.addDays(1), kFirst.addDays(4)));
        EXPECT_TRUE(TRoomBookingStatusYieldFX::ResetManualColors(work.State(), 1, kFirst, kFirst.addDays(4)));
        work.Commit();
    }
    EXPECT_EQ(TRoomBookingStatusYieldFX::GetNumberOfManualColors(1, kFirst, kFirst.addDays(4)), 0);
    EXPECT_EQ(Period(kFirst.addDays(1), QDate(), 2).first().Color.toInt(), 9) << "another hotel's day";
}

TEST_F(DayColours, DaysAreFoundInTheOpenQueryAndSelectedByDayAndHotels)
{
    TRoomBookingStatusYieldFX rows;
    EXPECT_FALSE(rows.FindDate(kFirst.addDays(1), 1)) << "closed";
    // The selection is set before Open and then decides which rows are read. It names no hotel,
    // and only hotel 1 has a row on that day.
    rows.SelectForDate(kFirst.addDays(3));
    rows.Open();
    ASSERT_EQ(rows.RecordCount(), 1) << "a row stamped later in the day";
    // FindDate makes the row it finds the current one, and Properties reads from there. Hotel -1
    // accepts a row of any hotel.
    EXPECT_TRUE(rows.FindDate(kFirst.addDays(3), -1));
    EXPECT_EQ(rows.Properties().SalesNote().toStdString(), "late");

    struct Case {
        const char* Hotels;
        // Empty text sets no condition and gives all three rows. Text that is no list of numbers
        // selects nothing; had it reached the SQL as it stands, it would have given all rows
        // instead of 0.
        int Rows;
    } const cases[] = {{"1", 2}, {"1, 2", 3}, {"", 3}, {"2) OR (1=1", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Hotels);
        TRoomBookingStatusYieldFX hotels;
        hotels.SelectHotel(QString::fromLatin1(c.Hotels));
        hotels.Open();
        EXPECT_EQ(hotels.RecordCount(), c.Rows);
    }
    TRoomBookingStatusYieldFX all;
    all.Open();
    // Two rows share this day, so the hotel decides which becomes current: first the 9 of hotel 2,
    // then the 3 of hotel 1.
    EXPECT_TRUE(all.FindDate(kFirst.addDays(1), 2));
    EXPECT_EQ(all.Properties().DayColor(), 9);
    EXPECT_TRUE(all.FindDate(kFirst.addDays(1), 1));
    EXPECT_EQ(all.Properties().DayColor(), 3);
    EXPECT_FALSE(all.FindDate(kFirst, 1));
    EXPECT_EQ(TRoomBookingStatusYieldFX::Shared().RecordCount(), 3);

    // A request's hotel text wins over its number; no number is every hotel.
    TRoomBookingStatusParams request;
    request.StartDate = QDateTime(kFirst, QTime(0, 0));
    request.EndDate = QDateTime(kFirst.addDays(4), QTime(0, 0));
    request.HotelNumber = 2;
    TBaseQuery q(TXState::GetDefaultState());
    TRoomBookingStatusYieldFX::OpenBetweenDates(q, request);
    EXPECT_EQ(q.RecordCount(), 1);
    // HotelNumber is still 2 here; two rows instead of one show that the text decided.
    request.HotelNumberStr = QStringLiteral("1");
    TRoomBookingStatusYieldFX::OpenBetweenDates(q, request);
    EXPECT_EQ(q.RecordCount(), 2);
    request.HotelNumberStr = QStringLiteral("abc");
    TRoomBookingStatusYieldFX::OpenBetweenDates(q, request);
    EXPECT_EQ(q.RecordCount(), 3);
}

TEST(DayColoursList, ADayIsListedOnce)
{
    TSelectedDateClient dates;
    dates.Add(QDateTime(QDate(2024, 3, 3), QTime(0, 0)), true);
    dates.Add(QDateTime(QDate(2024, 3, 3), QTime(10, 0)), false);
    dates.Add(QDateTime(QDate(2024, 3, 4), QTime(0, 0)), false);
    // The first two entries are the same day at different times and count as one. The first one
    // stays, with its flag true.
    ASSERT_EQ(dates.Rows().size(), 2);
    EXPECT_TRUE(dates.Rows().first().second);
    // The time of day plays no part: 23:59 finds the entry made at midnight.
    EXPECT_TRUE(dates.AlreadyAdded(QDateTime(QDate(2024, 3, 4), QTime(23, 59))));
    EXPECT_FALSE(dates.AlreadyAdded(QDateTime(QDate(2024, 3, 5), QTime(0, 0))));
}

} // namespace vendrix
