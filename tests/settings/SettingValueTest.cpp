// Setting texts read and written in the invariant form, with the older forms the
// built-in defaults carry.

#include "settings/SettingValue.h"

#include <gtest/gtest.h>

#include <QLocale>

namespace vendrix {

// A reader answers with an optional, so a refused text is told apart from one that was read as
// false or 0.
TEST(SettingValue, ReadersTakeInvariantAndLegacyTextsAndRejectTheRest)
{
    struct BoolCase {
        QString text;
        std::optional<bool> expected;
    };
    // Blanks around the text and letter case do not matter, and -1 counts as true. "1.5" is
    // refused, not cut to 1. Only the first element names its type, because the type of the braced
    // list is deduced from it.
    for (const BoolCase& c : {BoolCase{"1", true}, {"0", false}, {"-1", true}, {" 1 ", true}, {"TRUE", true},
                              {"false", false}, {"abc", std::nullopt}, {"", std::nullopt}, {"1.5", std::nullopt}})
        EXPECT_EQ(TSettingValue::ToBool(c.text), c.expected) << c.text.toStdString();

    struct IntCase {
        QString text;
        std::optional<int> expected;
    };
    // 99999999999 is beyond the 2147483647 of a 32-bit int and must come back as refused, not
    // wrapped. "1,5" is refused here although ToFloat takes a comma.
    for (const IntCase& c : {IntCase{"42", 42}, {"-1", -1}, {" 7 ", 7}, {"+3", 3}, {"", std::nullopt},
                             {"abc", std::nullopt}, {"1,5", std::nullopt}, {"99999999999", std::nullopt}})
        EXPECT_EQ(TSettingValue::ToInt(c.text), c.expected) << c.text.toStdString();

    struct FloatCase {
        QString text;
        std::optional<double> expected;
    };
    // One comma or one point may stand as the decimal sign. "1.234,50" has both and is refused,
    // since thousands are not grouped, and so is the exponent in "1e3".
    for (const FloatCase& c : {FloatCase{"25,00", 25.0}, {"25.00", 25.0}, {"00,00", 0.0}, {"11,5", 11.5},
                               {"-0.25", -0.25}, {"100", 100.0}, {",5", 0.5}, {"", std::nullopt},
                               {"1.234,50", std::nullopt}, {"25 %", std::nullopt}, {"1e3", std::nullopt},
                               {"abc", std::nullopt}})
        EXPECT_EQ(TSettingValue::ToFloat(c.text), c.expected) << c.text.toStdString();
}

TEST(SettingValue, NumbersReadTheSameOnEveryLocale)
{
    // The default locale belongs to the whole process, so it is kept here and put back after the
    // loop. The checks inside are EXPECT, which lets a failing one still reach the restore.
    const QLocale saved;
    for (const char* name : {"da_DK", "en_US", "de_DE", "sv_SE"}) {
        QLocale::setDefault(QLocale(QString::fromLatin1(name)));
        EXPECT_EQ(TSettingValue::ToFloat("25,00"), 25.0) << name;
        EXPECT_EQ(TSettingValue::ToFloat("25.00"), 25.0) << name;
        EXPECT_EQ(TSettingValue::FromFloat(12.5), "12.5") << name;
    }
    QLocale::setDefault(saved);
}

TEST(SettingValue, TimesAndDates)
{
    struct TimeCase {
        QString text;
        std::optional<QTime> expected;
    };
    // A point may separate hours and minutes, so "18.00" is a time here. "24:00" is refused, not
    // turned into midnight.
    for (const TimeCase& c : {TimeCase{"07:00", QTime(7, 0)}, {"7:05", QTime(7, 5)}, {"23:59:30", QTime(23, 59, 30)},
                              {"18.00", QTime(18, 0)}, {"24:00", std::nullopt}, {"240:00", std::nullopt},
                              {"noon", std::nullopt}})
        EXPECT_EQ(TSettingValue::ToTime(c.text), c.expected) << c.text.toStdString();

    struct DateTimeCase {
        QString text;
        std::optional<QDateTime> expected;
    };
    // An invalid QDateTime held in the optional means "no date", which is what an empty text and
    // "0" give. It differs from nullopt, which means the text could not be read.
    const QDateTime none;
    for (const DateTimeCase& c :
         {DateTimeCase{"", none}, {"0", none}, {"2021-01-01", QDateTime(QDate(2021, 1, 1), QTime(0, 0))},
          {"2024-12-31 08:15:00", QDateTime(QDate(2024, 12, 31), QTime(8, 15))},
          {"2024-12-31T08:15", QDateTime(QDate(2024, 12, 31), QTime(8, 15))},
          {"31-12-2024 08:15:00", QDateTime(QDate(2024, 12, 31), QTime(8, 15))},
          {"31.12.2024", QDateTime(QDate(2024, 12, 31), QTime(0, 0))},
          {"20240105", QDateTime(QDate(2024, 1, 5), QTime(0, 0))}, {"2024-02-30", std::nullopt},
          {"yesterday", std::nullopt}, {"45123.5", std::nullopt}})
        EXPECT_EQ(TSettingValue::ToDateTime(c.text), c.expected) << c.text.toStdString();

    struct DateCase {
        QString text;
        std::optional<QDate> expected;
    };
    for (const DateCase& c : {DateCase{"", QDate()}, {"0", QDate()}, {"20240105", QDate(2024, 1, 5)},
                              {"2024-01-05", QDate(2024, 1, 5)}, {"20241305", std::nullopt}, {"5-1-2024", std::nullopt}})
        EXPECT_EQ(TSettingValue::ToDateYYYYMMDD(c.text), c.expected) << c.text.toStdString();
}

TEST(SettingValue, WrittenFormsReadBack)
{
    EXPECT_EQ(TSettingValue::FromBool(true), "1");
    EXPECT_EQ(TSettingValue::FromBool(false), "0");
    EXPECT_EQ(TSettingValue::FromFloat(25), "25");
    EXPECT_EQ(TSettingValue::FromFloat(0.1), "0.1");
    // Seconds are dropped, not rounded: 07:05:59 gives 07:05 and not 07:06.
    EXPECT_EQ(TSettingValue::FromTime(QTime(7, 5, 59)), "07:05");
    const QDateTime stamp(QDate(2024, 3, 9), QTime(14, 30, 5));
    EXPECT_EQ(TSettingValue::FromDateTime(stamp), "2024-03-09 14:30:05");
    EXPECT_EQ(TSettingValue::ToDateTime(TSettingValue::FromDateTime(stamp)), stamp);
    EXPECT_EQ(TSettingValue::FromDateTime(QDateTime()), "");
    EXPECT_EQ(TSettingValue::FromDateYYYYMMDD(QDate(2024, 3, 9)), "20240309");
    // The comparison is exact, so enough digits must be written: 1234567.125 needs ten of them.
    for (double v : {0.0, -3.75, 1234567.125, 0.3})
        EXPECT_EQ(TSettingValue::ToFloat(TSettingValue::FromFloat(v)), v);
}

} // namespace vendrix
