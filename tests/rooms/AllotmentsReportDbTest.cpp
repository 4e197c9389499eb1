// The amended allotment report on a database: one row per line with its held,
// booked and available rooms, the release window, the names of the day and the
// month, the ISO week, the lead days from booking to arrival and the filters.

#include "AllotmentsFixture.h"
#include "rooms/allotments/AllotmentFX.h"

#include <gtest/gtest.h>

namespace vendrix {

namespace {

// Runs the amended allotment report for January 2024 on the fixture's database and checks what
// comes back. Both tests fetch their rows through Report, so they share one period and differ in
// data and filters. The first books two stays, fixes their creation dates and compares the rows
// date by date; the second makes no booking and counts the rows left under each filter.
class AllotmentsReport : public TAllotmentsTest {
protected:
    // An empty text or a customer of 0 sets no filter, so a call without arguments returns the
    // lines of all three dates.
    std::shared_ptr<TRowSet> Report(const QString& AHotels = QString(), const QString& ATypes = QString(),
                                    int ACustomer = 0)
    {
        return TAllotmentFX::SelectForAllotmentAmendedReport(Day(20240101), Day(20240131), AHotels, QString(), ATypes,
                                                             ACustomer);
    }
};

TEST_F(AllotmentsReport, EachLineWithItsBookedAvailableAndLeadDays)
{
    // Release days 6 from the business date of 5 January: dates before 11 January
    // show the rooms free before the release.
    db.Exec("UPDATE Allotments SET ReleaseDays = 6");
    db.Exec("UPDATE AllotmentLines SET AvailBeforeRelease = 4");
    const int early = AddBooking(1, 1, doubleType, 0, "20240110", "20240112", 2);
    const int late = AddBooking(1, 1, doubleType, 0, "20240110", "20240111");
    // Lead days run from this creation date, so both bookings get a fixed one. The 18:00 of the
    // later booking costs it no day: from the 5th to the 10th counts as 5.
    db.Exec(QStringLiteral("UPDATE Reservations SET ReservationCreateDate = '2024-01-01 10:00:00' WHERE"
                           " ReferenceNumber = %1")
                .arg(early));
    db.Exec(QStringLiteral("UPDATE Reservations SET ReservationCreateDate = '2024-01-05 18:00:00' WHERE"
                           " ReferenceNumber = %1")
                .arg(late));
    const std::shared_ptr<TRowSet> rows = Report();
    ASSERT_EQ(rows->RecordCount(), 3);
    struct Case {
        const char* Date;
        int Booked, Available, LeadDays;
        const char* Day;
        int Week;
    };
    // On the 10th 2 + 1 rooms are booked, yet 4 are available, not 5 - 3 = 2, because that date
    // lies before the release limit. On the 11th the later stay has left, so 5 - 2 = 3. Lead days
    // add up per booking, not per room: 9 for the two-room stay plus 5 for the other.
    const Case cases[] = {
        {"20240110", 3, 4, 9 + 5, "Wednesday", 2},
        {"20240111", 2, 3, 9, "Thursday", 2},
        {"20240112", 0, 5, 0, "Friday", 2},
    };
    int row = 0;
    for (const Case& c : cases) {
        // Positions start at 0, and the cases rely on the report returning its rows in date order.
        rows->SetRecNo(row++);
        EXPECT_EQ(rows->FieldByName(QStringLiteral("AllotmentDateStamp")).toString(), QLatin1String(c.Date));
        EXPECT_EQ(rows->FieldByName(QStringLiteral("Booked")).toInt(), c.Booked) << c.Date;
        EXPECT_EQ(rows->FieldByName(QStringLiteral("Total")).toInt(), 5) << c.Date;
        EXPECT_EQ(rows->FieldByName(QStringLiteral("Available")).toInt(), c.Available) << c.Date;
        EXPECT_EQ(rows->FieldByName(QStringLiteral("LeadDays")).toInt(), c.LeadDays) << c.Date;
        EXPECT_EQ(rows->FieldByName(QStringLiteral("Day")).toString(), QLatin1String(c.Day)) << c.Date;
        EXPECT_EQ(rows->FieldByName(QStringLiteral("Week")).toInt(), c.Week) << c.Date;
        EXPECT_EQ(rows->FieldByName(QStringLiteral("Month")).toString(), QStringLiteral("January")) << c.Date;
        EXPECT_EQ(rows->FieldByName(QStringLiteral("HotelName")).toString(), QStringLiteral("Hotel 1")) << c.Date;
    }
}

TEST_F(AllotmentsReport, TheFiltersOfHotelRoomTypeAndCustomer)
{
    // The link matters only to the customer filter: with customer 0 the linked allotment still
    // shows its three rows.
    db.Exec("INSERT INTO CustomerAllotmentsXTab (AllotmentNumber, CustomerNumber, HotelNumber) VALUES (1, 77, 1)");
    struct Case {
        const char* What;
        QString Hotels, Types;
        int Customer;
        int Rows;
    };
    const Case cases[] = {
        {"everything", QString(), QString(), 0, 3},
        {"hotel 1", QStringLiteral("1"), QString(), 0, 3},
        {"hotel 2", QStringLiteral("2"), QString(), 0, 0},
        {"the room type", QString(), QString::number(doubleType), 0, 3},
        {"another room type", QString(), QString::number(singleType), 0, 0},
        {"a linked customer", QString(), QString(), 77, 3},
        {"a customer not linked", QString(), QString(), 78, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Report(c.Hotels, c.Types, c.Customer)->RecordCount(), c.Rows) << c.What;
}

} // namespace

} // namespace vendrix
