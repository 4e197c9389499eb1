// What the loyalty manager reads from the services' texts the same on every
// workstation: "MM/dd/yyyy" dates (anything else the zero date), decimals with
// ".", integers with a fallback, the level "GCCI" as "BASE"; and the ticked
// special offers joined by ",".

#include "customers/lookup/loyalty/LoyaltyDatasets.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace vendrix {

using namespace loyalty;

TEST(LoyaltyManagerTexts, DatesAreMonthFirstWhateverTheLanguage)
{
    // Single digits and surrounding blanks are accepted. "31/12/2027" is refused and not swapped
    // into a day-first date, "02/30/2027" fails because there is no such day, and other separators
    // fail as well.
    const struct {
        const char* Text;
        QDate Date;
    } cases[] = {{"12/31/2027", QDate(2027, 12, 31)},
                 {"1/5/2027", QDate(2027, 1, 5)},
                 {" 02/03/2026 ", QDate(2026, 2, 3)},
                 {"13/01/2027", QDate()},
                 {"31/12/2027", QDate()},
                 {"02/30/2027", QDate()},
                 {"2027-12-31", QDate()},
                 {"12.31.2027", QDate()},
                 {"", QDate()}};
    // Remembers the default locale, which is shared by the whole process and restored at the end.
    const QLocale before;
    for (const auto language : {QLocale::Danish, QLocale::English}) {
        QLocale::setDefault(QLocale(language));
        for (const auto& c : cases) {
            const QDateTime read = LoyaltyDate(QString::fromLatin1(c.Text));
            EXPECT_EQ(read.date(), c.Date) << c.Text;
            // An unreadable date is a null QDateTime, so callers can test it with isNull().
            EXPECT_EQ(read.isNull(), !c.Date.isValid()) << c.Text;
        }
    }
    QLocale::setDefault(before);
}

TEST(LoyaltyManagerTexts, NumbersAndLevels)
{
    const QLocale before;
    // Danish uses the decimal comma. "12.5" must still be 12.5, and "12,5" must be 0, not 12.5 or
    // 125.
    QLocale::setDefault(QLocale(QLocale::Danish));
    EXPECT_DOUBLE_EQ(LoyaltyDecimal(QStringLiteral("12.5")), 12.5);
    EXPECT_DOUBLE_EQ(LoyaltyDecimal(QStringLiteral("-0.15")), -0.15);
    EXPECT_DOUBLE_EQ(LoyaltyDecimal(QStringLiteral("12,5")), 0);
    EXPECT_DOUBLE_EQ(LoyaltyDecimal(QStringLiteral("")), 0);
    QLocale::setDefault(before);
    EXPECT_EQ(LoyaltyInt(QStringLiteral(" 42 ")), 42);
    // An unreadable integer gives the fallback: 0 unless the caller passes another, such as -1.
    EXPECT_EQ(LoyaltyInt(QStringLiteral("x")), 0);
    EXPECT_EQ(LoyaltyInt(QStringLiteral(""), -1), -1);
    for (const char* level : {"GCCI", "gcci", "gCcI"})
        EXPECT_EQ(LoyaltyLevel(QString::fromLatin1(level)), QStringLiteral("BASE"));
    EXPECT_EQ(LoyaltyLevel(QStringLiteral("GOLD")), QStringLiteral("GOLD"));
    // Levels are not trimmed, unlike dates and integers, so a leading blank keeps "GCCI" from
    // being replaced.
    EXPECT_EQ(LoyaltyLevel(QStringLiteral(" GCCI")), QStringLiteral(" GCCI"));
}

TEST(LoyaltyManagerTexts, TheTickedOffersAreJoinedInTheirOrder)
{
    // Ticked holds row numbers from 0, and row n gets the id 11 + n: rows 1 and 3 give "12,14".
    // Nothing ticked gives an empty text without a comma.
    const struct {
        QList<int> Ticked;
        const char* Ids;
    } cases[] = {{{1, 3}, "12,14"}, {{}, ""}, {{0}, "11"}, {{0, 1, 2, 3, 4}, "11,12,13,14,15"}};
    for (const auto& c : cases) {
        TRowSet offers(PromotionFields());
        for (int row = 0; row < 5; ++row) {
            // Append, the field values and Post belong together for each row.
            offers.Append();
            offers.SetFieldByName(QStringLiteral("Selected"), c.Ticked.contains(row));
            offers.SetFieldByName(QStringLiteral("PromoID"), 11 + row);
            offers.Post();
        }
        EXPECT_EQ(SelectedPromotionIds(offers), QString::fromLatin1(c.Ids));
    }
}

} // namespace vendrix
