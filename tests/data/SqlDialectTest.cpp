// The text a time stamp is bound as: the same on both engines and the same as
// CURRENT_TIMESTAMP writes it, so that stored times compare in order.

#include "data/SqlDialect.h"

#include <QDateTime>
#include <gtest/gtest.h>

namespace vendrix {

TEST(SqlDialect, ATimeStampIsBoundAsTextInTheOrderOfItsParts)
{
    struct Case {
        QDateTime Value;
        const char* Text;
    };
    const Case cases[] = {
        {QDateTime(QDate(2026, 12, 19), QTime(7, 5, 9, 42)), "2026-12-19 07:05:09.042"},
        {QDateTime(QDate(2026, 1, 1), QTime(0, 0)), "2026-01-01 00:00:00.000"},
        {QDateTime(QDate(1899, 12, 30), QTime(23, 59, 59, 999)), "1899-12-30 23:59:59.999"},
        {QDateTime(QDate(1000, 1, 1), QTime(12, 0)), "1000-01-01 12:00:00.000"},
        {QDateTime(QDate(2024, 2, 29), QTime(0, 0, 0, 1)), "2024-02-29 00:00:00.001"},
        {QDateTime(QDate(2031, 10, 5), QTime(10, 10, 10, 100)), "2031-10-05 10:10:10.100"},
        {QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59, 999)), "9999-12-31 23:59:59.999"},
        {QDateTime(), ""},
    };
    for (const TSqlDialect* dialect : {&TSqlDialect::SQLite(), &TSqlDialect::PostgreSQL()})
        for (const Case& c : cases)
            EXPECT_EQ(dialect->DateTimeParam(c.Value).toString(), QString::fromLatin1(c.Text)) << c.Text;
    // Outside four-digit years the text is the toolkit's own.
    const QDateTime early(QDate(999, 5, 6), QTime(1, 2, 3));
    EXPECT_EQ(TSqlDialect::SQLite().DateTimeParam(early).toString(),
              early.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")));
}

} // namespace vendrix
