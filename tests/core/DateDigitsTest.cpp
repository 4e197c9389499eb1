#include "core/DateDigits.h"

#include <gtest/gtest.h>

namespace vendrix {

// The texts written digit by digit are those of the format they stand for, with
// the leading zeros of every part, and the years outside four digits go through
// the format.
TEST(DateDigits, TheTextsAreThoseOfTheirFormatsForEveryPartsWidth)
{
    const QDateTime stamps[] = {
        {QDate(2027, 1, 4), QTime(0, 0)},
        {QDate(2024, 12, 31), QTime(23, 59, 59, 999)},
        {QDate(1000, 1, 1), QTime(9, 5, 7, 3)},
        {QDate(9999, 12, 31), QTime(12, 30, 0, 40)},
        {QDate(999, 12, 31), QTime(1, 2, 3, 4)},
        {QDate(10000, 1, 1), QTime(0, 0)},
        {QDate(2025, 10, 26), QTime(2, 30, 0, 500)},
        QDateTime(),
    };
    for (const QDateTime& stamp : stamps) {
        SCOPED_TRACE(stamp.toString(Qt::ISODateWithMs).toStdString());
        EXPECT_EQ(TimeStampDigits(stamp), stamp.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")));
        EXPECT_EQ(DayDigits(stamp.date()), stamp.date().toString(QStringLiteral("yyyyMMdd")));
    }
    EXPECT_EQ(DayDigits(QDate(7, 3, 9)), QStringLiteral("00070309"));
}

} // namespace vendrix
