// The manager's hall lines on both engines: a new line for a hall by its screen
// number, the conference day's start moving early times to the next day, the
// refusals of a hall that is not free, and the prices of the lines from their
// products with a time before the day's start counting for the day before.

#include "HallLinesFixture.h"
#include "core/OrvantaException.h"
#include "settings/HotelSetupTX.h"

#include <gtest/gtest.h>

namespace vendrix {

namespace {

// Drives the static hall-line methods of TReservationMX against a real database, while the
// fixture's fakes answer for halls and rates. The creation tests call CreateNewHallLine and read
// the row back column by column, and they also look at the availability request the fake recorded.
// The pricing tests insert lines directly, recalculate in a committed unit of work and compare
// both the stored amounts and the records that reached the rate service. Each test starts from the
// fixture's reservation 500.
class HallLineManager : public THallLinesTest {
protected:
    // Books for reservation 500, guest 0 and 12 persons. Returns the new line's number, or 0 when
    // no hall was found. A refusal leaves by exception before the Commit.
    int Create(int AScreen, const QDateTime& AStart, const QDateTime& AEnd, const QString& ADayStarts, int ALink = 0)
    {
        TXStateGuard unit(QStringLiteral("HallLineManagerTest"));
        const int line = TReservationMX::CreateNewHallLine(unit.State(), 500, 0, AScreen, 12, AStart, AEnd, ADayStarts,
                                                           ALink);
        unit.Commit();
        return line;
    }
    // Joins the four stored columns with blanks, for example "20240502 01:00 20240502 03:00", so
    // that one comparison covers both ends of the stay.
    QString Stay(int ALine)
    {
        return QStringList{HallLineValue(ALine, QStringLiteral("ArrivalDate")).toString(),
                           HallLineValue(ALine, QStringLiteral("ArrivalTime")).toString(),
                           HallLineValue(ALine, QStringLiteral("DepartureDate")).toString(),
                           HallLineValue(ALine, QStringLiteral("DepartureTime")).toString()}
            .join(QLatin1Char(' '));
    }
};

QDateTime At(int ADay, int AHour)
{
    return QDateTime(QDate(2024, 5, ADay), QTime(AHour, 0));
}

TEST_F(HallLineManager, ANewLineIsWrittenForTheHallWithTimesBeforeTheDaysStartOnTheNextDay)
{
    struct Case {
        const char* Why;
        QDateTime Start, End;
        QString DayStarts;
        QString Stay;
    };
    // Each end is compared with the day's start on its own. With days from 06:00, an end given as
    // 02:00 on the 1st becomes 02:00 on the 2nd, while a start at 20:00 stays on the 1st. In the
    // third case a comparison as text would put "10:00" before "6:00" and wrongly move the line to
    // the next day.
    const Case cases[] = {
        {"01:00 to 03:00 with days from 06:00: both ends a day later", At(1, 1), At(1, 3), QStringLiteral("06:00"),
         QStringLiteral("20240502 01:00 20240502 03:00")},
        {"10:00 to 12:00 stays on its day", At(1, 10), At(1, 12), QStringLiteral("06:00"),
         QStringLiteral("20240501 10:00 20240501 12:00")},
        {"the day's start compared as a time: 10:00 is after 6:00", At(1, 10), At(1, 12), QStringLiteral("6:00"),
         QStringLiteral("20240501 10:00 20240501 12:00")},
        {"only the end before the day's start moves", At(1, 20), At(1, 2), QStringLiteral("06:00"),
         QStringLiteral("20240501 20:00 20240502 02:00")},
    };
    // The fixture starts the room-line series at 5000, and the loop expects each case to draw
    // exactly one number.
    int expected = 5000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Why);
        const int line = Create(1, c.Start, c.End, c.DayStarts, 77);
        EXPECT_EQ(line, expected++) << "the next number of the room-line series";
        EXPECT_EQ(Stay(line), c.Stay);
        EXPECT_EQ(HallLineValue(line, QStringLiteral("ConferenceRoomNumber")).toInt(), 301);
        EXPECT_EQ(HallLineValue(line, QStringLiteral("BookedConferenceRoomTypeNumber")).toInt(), 31);
        EXPECT_EQ(HallLineValue(line, QStringLiteral("Adults")).toInt(), 12);
        EXPECT_EQ(HallLineValue(line, QStringLiteral("NumberOfRooms")).toInt(), 1);
        EXPECT_EQ(HallLineValue(line, QStringLiteral("FK_HallLineLinkNumber")).toInt(), 77);
        // The first 14 characters of Stay are the arrival date and time, for example "20240502
        // 01:00". Were the hall asked about the unmoved times, the check would cover the wrong
        // night.
        EXPECT_EQ(halls->Asked.last().Start, QDateTime::fromString(c.Stay.left(14), QStringLiteral("yyyyMMdd hh:mm")))
            << "availability is asked for the moved times";
    }
    // The request names the hall by its number 301, not by the screen number 1 that the caller
    // passed.
    const THallAvailabilityRequest asked = halls->Asked.last();
    EXPECT_EQ(asked.ReferenceNumber, 500);
    EXPECT_EQ(asked.HallNumber, 301);
    EXPECT_EQ(asked.HallLineID, 0);
    EXPECT_TRUE(asked.CheckMainResStatus);
    EXPECT_TRUE(asked.UseBookTimes);
}

TEST_F(HallLineManager, AnUnknownOrBusyHallWritesNothing)
{
    // The fake still reports halls as free here, so the 0 comes from the failed lookup and not
    // from availability.
    EXPECT_EQ(Create(5, At(1, 10), At(1, 12), QStringLiteral("06:00")), 0) << "no hall with screen number 5";
    // The fake knows screen number 9 under hotel -1 alone, so a search in hotel 1 finds nothing.
    EXPECT_EQ(Create(9, At(1, 10), At(1, 12), QStringLiteral("06:00")), 0)
        << "another hotel's hall only with mixed resources";

    halls->Free = false;
    struct Case {
        int Screen;
        QString Message;
    };
    // Screen number 2 is resource 302, stored with IsStaff = 1, which is why its refusal speaks of
    // a therapist instead of a hall.
    for (const Case& c : {Case{1, QStringLiteral("The hall is not available at the specified time")},
                          Case{2, QStringLiteral("The therapist is not available at the specified time")}}) {
        TXStateGuard unit(QStringLiteral("HallLineManagerTest"));
        try {
            TReservationMX::CreateNewHallLine(unit.State(), 500, 0, c.Screen, 2, At(1, 10), At(1, 12),
                                              QStringLiteral("06:00"), 0);
            ADD_FAILURE() << "a busy hall was booked";
        } catch (const EOrvantaException& AError) {
            EXPECT_TRUE(AError.Message().contains(c.Message)) << AError.Message().toStdString();
        }
        // Committed even after the refusal, so a line written before the exception would be kept
        // and show up in the count below.
        unit.Commit();
    }
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM ReservationConferenceLine")), 0);
}

TEST_F(HallLineManager, WithMixedResourcesAHallOfAnyHotelIsBooked)
{
    // With this setting the search runs over all hotels, which the fake answers under hotel -1:
    // screen number 9 gives hall 401 of hotel 2.
    ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsBookMixedResourcesEnabled, true, 0));
    const int line = Create(9, At(1, 10), At(1, 12), QStringLiteral("06:00"));
    ASSERT_GT(line, 0);
    EXPECT_EQ(HallLineValue(line, QStringLiteral("ConferenceRoomNumber")).toInt(), 401);
    // Screen number 1 is registered for hotel 1 but not under -1, so this line can be booked only
    // if a second search in the reservation's own hotel follows.
    EXPECT_GT(Create(1, At(1, 10), At(1, 12), QStringLiteral("06:00")), 0)
        << "not found among all hotels: the reservation's hotel's hall";
}

TEST_F(HallLineManager, TheLinesArePricedFromTheirProductsByTheConferenceDays)
{
    // Product 11 costs 100 a person and day; two adults on every line.
    AddHallLine(1, 0, QStringLiteral("20240501"), QStringLiteral("10:00"), QStringLiteral("20240503"),
                QStringLiteral("02:00"), 11);
    AddHallLine(2, 0, QStringLiteral("20240501"), QStringLiteral("09:00"), QStringLiteral("20240504"),
                QStringLiteral("09:00"), 11, 1, 999);
    AddHallLine(3, 0, QStringLiteral("20240501"), QStringLiteral("09:00"), QStringLiteral("20240504"),
                QStringLiteral("09:00"), 12, 0, 55);
    AddHallLine(4, 0, QStringLiteral("20240501"), QStringLiteral("05:00"), QStringLiteral("20240504"),
                QStringLiteral("09:00"), 11);
    struct Expect {
        int Line;
        double Price, Total;
        const char* Why;
    };
    const Expect expected[] = {
        {1, 200, 200, "10:00 on the 1st to 02:00 on the 3rd is one conference day"},
        {2, 999, 999, "a typed price is kept"},
        {3, 55, 55, "a product that doesn't exist leaves the prices"},
        {4, 200, 800, "05:00 on the 1st belongs to the 30th of April: four days"},
    };
    {
        TXStateGuard unit(QStringLiteral("HallLineManagerTest"));
        TReservationMX::RecalcHallPrices(unit.State(), 500, QStringLiteral("06:00"));
        unit.Commit();
    }
    for (const Expect& e : expected) {
        SCOPED_TRACE(e.Why);
        EXPECT_DOUBLE_EQ(HallLineValue(e.Line, QStringLiteral("Price")).toDouble(), e.Price);
        // Recount: the rate times the persons times the days the line spans.
        EXPECT_DOUBLE_EQ(HallLineValue(e.Line, QStringLiteral("TotalPrice")).toDouble(), e.Total);
    }
    ASSERT_EQ(pricing->Priced.size(), 2);
    EXPECT_EQ(pricing->Priced.first().ArrivalDate, QDate(2024, 5, 1));
    EXPECT_EQ(pricing->Priced.first().NumberOfDays, 1);
    EXPECT_EQ(pricing->Priced.first().HotelNumber, 1);
    EXPECT_EQ(pricing->Priced.last().ArrivalDate, QDate(2024, 4, 30));

    // The same by a time of day; the typed price still kept.
    db.Exec("UPDATE ReservationConferenceLine SET Adults = 3");
    {
        TXStateGuard unit(QStringLiteral("HallLineManagerTest"));
        TReservationMX::HallPricesRecalc(unit.State(), 500, QDateTime(QDate(2000, 1, 1), QTime(6, 0)));
        unit.Commit();
    }
    EXPECT_DOUBLE_EQ(HallLineValue(1, QStringLiteral("TotalPrice")).toDouble(), 300);
    EXPECT_DOUBLE_EQ(HallLineValue(2, QStringLiteral("TotalPrice")).toDouble(), 999);
}

TEST_F(HallLineManager, TheMainReservationOfAGroupIsNotPricedAgain)
{
    AddHallLine(1, 0, QStringLiteral("20240501"), QStringLiteral("10:00"), QStringLiteral("20240503"),
                QStringLiteral("12:00"), 11, 0, 5);
    // A row that links 500 to itself marks it as the main reservation of a group. The line would
    // otherwise qualify: product 11, no typed price, two days for two adults, which would make 400
    // instead of the 5 it keeps.
    db.Exec("INSERT INTO ReservationReservationXtab (FK_ReferenceNumber, FK_ReferenceNumberSub) VALUES (500, 500)");
    TXStateGuard unit(QStringLiteral("HallLineManagerTest"));
    TReservationMX::HallPricesRecalc(unit.State(), 500, QDateTime(QDate(2000, 1, 1), QTime(6, 0)));
    unit.Commit();
    EXPECT_DOUBLE_EQ(HallLineValue(1, QStringLiteral("TotalPrice")).toDouble(), 5);
    EXPECT_TRUE(pricing->Priced.isEmpty());
}

} // namespace

} // namespace vendrix
