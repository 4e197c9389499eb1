// The allotments and their lines on a database: the selections' edge cases (the
// hotel filters, the search, open ends, the overlap of a period), the shared
// list, the sums of held rooms and the release of the rooms outside a period.

#include "AllotmentsFixture.h"
#include "core/OrvantaException.h"
#include "data/XState.h"
#include "rooms/allotments/AllotmentFX.h"
#include "rooms/allotments/AllotmentLineFX.h"

#include <functional>
#include <gtest/gtest.h>

namespace vendrix {

namespace {

// These cases turn on how three allotments differ. Number 1 runs from 10 to 12 January 2024 for
// hotel 1, number 2 starts on 1 February and has no end, and number 3 ended on 31 December and is
// marked as deleted. A change to any of their dates, hotels or marks shifts the expected lists
// below.
class Allotments : public TAllotmentsTest {
protected:
    void SetUp() override
    {
        // The base set-up must come first: it creates the tables and allotment 1, which the rows
        // added here build on.
        TAllotmentsTest::SetUp();
        // 2 "Summer" of hotel 2, open-ended, with SGL from 1 February; 3 "Spring"
        // of hotel 1, deleted, ended before the business date.
        AddAllotment(2, "Summer", "20240201", QVariant(), 2, 20);
        // The line lies inside the period 1 January to 1 March that the period cases ask for, so
        // allotment 2 holds rooms there.
        AddLine(2, singleType, "20240201", 4);
        AddAllotment(3, "Spring", "20231201", "20231231", 0, 10);
        // The mark is a date and time rather than a flag, and AddAllotment does not write it,
        // hence the separate update.
        db.Exec("UPDATE Allotments SET MarkAsDeleted = '2023-06-01 00:00:00' WHERE AllotmentNumber = 3");
    }

    // Opens the prepared query and collects its allotment numbers. Sorting frees the expected
    // lists from the database's row order. Duplicates stay in, so a selection that returned
    // allotment 1 twice would give {1, 1} and fail.
    static QList<int> Numbers(TAllotmentFX& AQuery)
    {
        AQuery.Open();
        QList<int> numbers;
        for (AQuery.First(); !AQuery.Eof(); AQuery.Next())
            numbers << AQuery.Properties().AllotmentNumber();
        std::sort(numbers.begin(), numbers.end());
        return numbers;
    }
};

TEST_F(Allotments, TheSelectionsEdgeCases)
{
    // Select only sets the conditions on the query; Numbers opens it afterwards.
    struct Case {
        const char* What;
        std::function<void(TAllotmentFX&)> Select;
        QList<int> Expected;
    };
    // The overlap cases follow from the dates: 11 January alone lies within 10 to 12 January, so
    // allotment 1 is found, while 2 starts on 1 February and 3 has already ended. In January 2025
    // just the open-ended 2 is still running.
    const Case cases[] = {
        {"every allotment, deleted ones too", [](TAllotmentFX& q) { q.SelectWithStartEndDate(true); }, {1, 2, 3}},
        {"not deleted", [](TAllotmentFX& q) { q.SelectNotDeleted(); }, {1, 2}},
        {"a negative hotel applies no filter",
         [](TAllotmentFX& q) { q.SelectHotelNumber(-1, true, false); },
         {1, 2, 3}},
        {"hotel 1, only live", [](TAllotmentFX& q) { q.SelectHotelNumber(1, true, true); }, {1}},
        {"a hotel list",
         [](TAllotmentFX& q) { q.SelectHotelNumberStr(QStringLiteral("1, 2"), false, false); },
         {1, 2, 3}},
        {"period, hotel -4 is every hotel",
         [](TAllotmentFX& q) { q.SelectWithPeriod(Day(20240101), Day(20240301), -4); },
         {1, 2}},
        {"period, hotel -1 is a hotel number",
         [](TAllotmentFX& q) { q.SelectWithPeriod(Day(20240101), Day(20240301), -1); },
         {}},
        {"period of hotel 2", [](TAllotmentFX& q) { q.SelectWithPeriod(Day(20240101), Day(20240301), 2); }, {2}},
        {"a period before the held lines",
         [](TAllotmentFX& q) { q.SelectWithPeriod(Day(20240101), Day(20240109), -4); },
         {}},
        {"overlap: an allotment spanning the period",
         [](TAllotmentFX& q) { q.SelectAllHotels(Day(20240111), Day(20240111)); },
         {1}},
        {"overlap: open end", [](TAllotmentFX& q) { q.SelectAllHotels(Day(20250101), Day(20250102)); }, {2}},
        {"overlap: start and end inside the period",
         [](TAllotmentFX& q) { q.SelectAllHotels(Day(20240101), Day(20240115)); },
         {1}},
        {"search: every hotel, all shown",
         [](TAllotmentFX& q) { q.SelectForSearch(QString(), true, true, QString(), QString(), false); },
         {1, 2, 3}},
        {"search: \"*\" without wildcards adds no name condition",
         [](TAllotmentFX& q) { q.SelectForSearch(QString(), true, true, QStringLiteral("*"), QString(), false); },
         {1, 2, 3}},
        {"search: a prefix",
         [](TAllotmentFX& q) { q.SelectForSearch(QString(), true, true, "su", QString(), false); },
         {2}},
        {"search: wildcards",
         [](TAllotmentFX& q) { q.SelectForSearch(QString(), true, true, "*pr?ng", QString(), true); },
         {3}},
        {"search: without expired keeps open ends, without deleted",
         [](TAllotmentFX& q) { q.SelectForSearch(QString(), false, false, QString(), QString(), false); },
         {1, 2}},
        {"search: hotel 2",
         [](TAllotmentFX& q) { q.SelectForSearch(QStringLiteral("2"), true, true, QString(), ";Name;", false); },
         {2}},
    };
    // A new query for each case keeps the conditions of one selection out of the next.
    for (const Case& c : cases) {
        TAllotmentFX q;
        c.Select(q);
        EXPECT_EQ(Numbers(q), c.Expected) << c.What;
    }
}

TEST_F(Allotments, AHotelListWithANonNumberIsRefused)
{
    TAllotmentFX q;
    // The text is not a plain list of numbers. The exception has to come from the selection call
    // itself, since the query is not opened here.
    EXPECT_THROW(q.SelectHotelNumberStr(QStringLiteral("1) OR (1=1"), true, false), EOrvantaException);
}

TEST_F(Allotments, TheCustomersAllotmentsAndTheHotelsChecked)
{
    // Customer 77 is linked to allotment 1 and to the deleted 3, so a link alone must not be
    // enough to be listed.
    db.Exec("INSERT INTO CustomerAllotmentsXTab (AllotmentNumber, CustomerNumber, HotelNumber) VALUES (1, 77, 1)");
    db.Exec("INSERT INTO CustomerAllotmentsXTab (AllotmentNumber, CustomerNumber, HotelNumber) VALUES (3, 77, 1)");
    TAllotmentFX chosen;
    chosen.SelectCustomerAllotments(77, 1);
    chosen.Open();
    QList<QPair<int, int>> rows;
    // AllotmentNumber and CHOSEN are read as a pair, so a listed allotment with the wrong mark
    // fails too.
    for (chosen.First(); !chosen.Eof(); chosen.Next())
        rows << qMakePair(chosen.GetAsInteger(QStringLiteral("AllotmentNumber")),
                          chosen.GetAsInteger(QStringLiteral("CHOSEN")));
    EXPECT_EQ(rows, (QList<QPair<int, int>>{{1, 1}})) << "deleted 3 is no current allotment";
    // Allotment 4 is current and belongs to hotel 1 but has no link to the customer. The checked
    // selection must leave it out, and the linked but deleted 3 as well.
    AddAllotment(4, "Always", "20230101", QVariant(), 0, 10);
    TAllotmentFX checked;
    checked.SelectCheckedAllotments(77, 1);
    EXPECT_EQ(Numbers(checked), QList<int>{1});
    TAllotmentFX hotels;
    // The argument is the allotment. The rows are hotels, including those the allotment does not
    // belong to, where Checked is null.
    hotels.SelectWithHotelsChecked(1);
    hotels.Open();
    QMap<int, bool> checkedHotels;
    for (hotels.First(); !hotels.Eof(); hotels.Next())
        checkedHotels[hotels.GetAsInteger(QStringLiteral("HotelNumber"))] = !hotels.GetIsNull(
            QStringLiteral("Checked"));
    // Allotment 1 is linked to customer 10, which is hotel 1, so hotels 2 and 3 appear unchecked.
    EXPECT_EQ(checkedHotels, (QMap<int, bool>{{1, true}, {2, false}, {3, false}}));
}

TEST_F(Allotments, TheSharedListFindsEveryAllotment)
{
    TAllotmentFX& shared = TAllotmentFX::Shared();
    // Allotment 3 is both deleted and ended, yet the shared list has it. Find also moves to the
    // row, so the date getters must be read after it.
    EXPECT_TRUE(shared.Find(3));
    EXPECT_EQ(shared.StartDateValue(), Day(20231201));
    EXPECT_TRUE(shared.Find(2));
    EXPECT_FALSE(shared.EndDateValue().isValid()) << "an open end";
    EXPECT_FALSE(shared.Find(9));
    TAllotmentFX closed;
    EXPECT_FALSE(closed.Find(1)) << "Find before open";
}

TEST_F(Allotments, TheLinesSumsAndTheReleaseOutsideAPeriod)
{
    // With the fixture's 5 rooms on 10, 11 and 12 January, DBL now holds 2 + 15 + (3 - 1) = 19
    // rooms. The change of -1 shows that the sums take TotalChange into account.
    AddLine(1, doubleType, "20240101", 2);
    AddLine(1, doubleType, "20240120", 3, -1);
    AddBooking(1, 1, doubleType, 0, "20240120", "20240121", 2);
    EXPECT_EQ(TAllotmentLineFX::InitialCountForRoomtype(1, doubleType, QDate(), QDate()), 19) << "0/0 sums all";
    // Both ends of the period count: 5 on the 11th and 5 on the 12th.
    EXPECT_EQ(TAllotmentLineFX::InitialCountForRoomtype(1, doubleType, Day(20240111), Day(20240112)), 10);
    // The business date is 5 January, so the 2 rooms of 1 January drop out although the period
    // starts in December: 15 + 2 = 17.
    EXPECT_EQ(TAllotmentLineFX::InitialCountForAllRoomtypes(1, 10, Day(20231201), QDate()), 17)
        << "nothing before the business date";
    EXPECT_EQ(TAllotmentLineFX::InitialCountForAllRoomtypes(1, 20, QDate(), QDate()), 0) << "not linked to hotel 2";
    // The line of 20 January holds its two booked rooms only: nothing free outside.
    EXPECT_TRUE(TAllotmentLineFX::ExistsAvailabilityOutsidePeriod(1, Day(20240110), Day(20240112)));
    // Only the line of 20 January lies outside this period, and its two rooms are booked. The
    // period before it also left out 1 January, where two rooms are free.
    EXPECT_FALSE(TAllotmentLineFX::ExistsAvailabilityOutsidePeriod(1, Day(20240101), Day(20240112)));
    EXPECT_FALSE(TAllotmentLineFX::ExistsAvailabilityOutsidePeriod(1, Day(20240101), Day(20240131)));
    {
        // The inner block commits and ends the unit of work before the checks read the lines.
        TXStateGuard work(QStringLiteral("Allotments.Release"));
        TAllotmentLineFX::ReleaseAllotmentOutsidePeriod(work.State(), 1, Day(20240110), Day(20240112));
        work.Commit();
    }
    // The two free rooms are released but the line stays: Held would answer -1 if it were gone.
    EXPECT_EQ(Held(1, doubleType, "20240101"), 0);
    EXPECT_EQ(Held(1, doubleType, "20240110"), 5) << "the period's first date untouched";
    EXPECT_EQ(Held(1, doubleType, "20240112"), 5) << "the period's last date untouched";
    // Two rooms are booked for that night, so the release leaves the line at 2.
    EXPECT_EQ(Held(1, doubleType, "20240120"), 2);
    {
        TXStateGuard work(QStringLiteral("Allotments.DeleteForHotel"));
        // The last arguments are the allotment and the hotel. Allotment 1 has only DBL lines,
        // which are not hotel 2's, so its five lines survive.
        TAllotmentLineFX::DeleteAllotmentLinesForHotel(work.State(), 1, 2);
        work.Commit();
    }
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM AllotmentLines WHERE AllotmentNumber = 1"), 5)
        << "a hotel without room types of the allotment";
    {
        TXStateGuard work(QStringLiteral("Allotments.DeleteForHotel"));
        TAllotmentLineFX::DeleteAllotmentLinesForHotel(work.State(), 1, 1);
        work.Commit();
    }
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM AllotmentLines WHERE AllotmentNumber = 1"), 0);
    // Deleting for hotel 1 must not reach the line of allotment 2.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM AllotmentLines WHERE AllotmentNumber = 2"), 1);
}

TEST_F(Allotments, TheHeldRoomsPerDateOfTheHotels)
{
    TAllotmentLineFX lines;
    // The text holds the hotel's customer number, 10 for hotel 1. The invalid end date leaves the
    // period open, yet allotment 2's line of 1 February is absent because it belongs to customer
    // 20.
    lines.SelectWithHotelNumberStr(QStringLiteral("10"), Day(20240111), QDate(), QString());
    lines.Open();
    QStringList days;
    for (lines.First(); !lines.Eof(); lines.Next())
        days << lines.GetAsString(QStringLiteral("DateStamp")) + QLatin1Char('=')
                    + QString::number(lines.GetAsInteger(QStringLiteral("count")));
    // The list is not sorted here, so the rows have to arrive in date order. 10 January lies
    // before the start and is left out.
    EXPECT_EQ(days, (QStringList{"20240111=5", "20240112=5"}));
}

} // namespace

} // namespace vendrix
