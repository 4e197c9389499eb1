// The cancel-by moment of a booking under a guarantee and cancellation policy.

#include "reservations/codes/CancelByDate.h"

#include <gtest/gtest.h>

namespace vendrix {

namespace {

// Runs a table of arrivals and policies through CancelByDate and compares each result with a date
// and clock time written out by hand. The expected day is the arrival less CancelDay calendar
// days, and the time of day comes from CancelByTime.
TEST(ReservationCodesCancelBy, TheDeadlineIsTheCancelDayBeforeArrivalAtThePolicysTime)
{
    struct Case {
        const char* Name;
        QDate Arrival;
        int CancelDay;
        QDateTime CancelByTime;
        QDateTime Expected;
    };
    // 1 March 2026 less one day is 28 February, whatever date CancelByTime carries. In a zone
    // whose clocks go forward on 29 March, taking 48 hours off would give 17:00, not 18:00.
    const Case cases[] = {
        {"two days, 18:00", QDate(2026, 3, 10), 2, QDateTime(QDate(1899, 12, 30), QTime(18, 0)),
         QDateTime(QDate(2026, 3, 8), QTime(18, 0))},
        {"the arrival day itself", QDate(2026, 3, 10), 0, QDateTime(QDate(1899, 12, 30), QTime(12, 30)),
         QDateTime(QDate(2026, 3, 10), QTime(12, 30))},
        {"the date part of the time is not used", QDate(2026, 3, 1), 1, QDateTime(QDate(2025, 7, 4), QTime(9, 0)),
         QDateTime(QDate(2026, 2, 28), QTime(9, 0))},
        {"across a change to summer time", QDate(2026, 3, 30), 2, QDateTime(QDate(1899, 12, 30), QTime(18, 0)),
         QDateTime(QDate(2026, 3, 28), QTime(18, 0))},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CancelByDate(c.Arrival, c.CancelDay, c.CancelByTime), c.Expected) << c.Name;
}

} // namespace

} // namespace vendrix
