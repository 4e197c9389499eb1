// The rules of a letter's totals and address blocks that need no database: the
// week a stay is shown in, the persons counted from the Master row, the attention
// name turned round, the tolerant time reader and the rounding of products.

#include "data/sets/DataSet.h"
#include "documents/letters/LetterMaster.h"
#include "reports/engine/MergeDataSets.h"

#include <gtest/gtest.h>

namespace vendrix {

namespace {

TEST(LetterTotals, TheWeekIsTheArrivalsOrTheNextWhenMoreOfTheStayFallsInIt)
{
    struct Case {
        QDate Arrival;
        QDate Departure;
        int Week;
    };
    // 2024-06-08 is a Saturday of week 23, 2024-06-10 the Monday of week 24.
    const Case cases[] = {
        {QDate(2024, 6, 8), QDate(2024, 6, 11), 24}, // Saturday to Tuesday: 7 - 6 < 2
        {QDate(2024, 6, 3), QDate(2024, 6, 12), 23}, // Monday to Wednesday of the next week
        {QDate(2024, 6, 4), QDate(2024, 6, 6), 23},  // inside one week
        {QDate(2024, 6, 7), QDate(2024, 6, 9), 23},  // Friday to Sunday
        {QDate(2024, 6, 6), QDate(2024, 6, 10), 23}, // Thursday to Monday: 7 - 4 >= 1
    };
    for (const Case& c : cases)
        EXPECT_EQ(TLetterMaster::WeekNo(c.Arrival, c.Departure), c.Week)
            << c.Arrival.toString(Qt::ISODate).toStdString();
}

TEST(LetterTotals, ThePersonsOfTheMasterRowAreAtLeastOne)
{
    QList<TFieldDef> fields;
    CreateMasterFieldDefs(fields, false);
    struct Case {
        const char* Name;
        const char* GuestCompanyForm;
        const char* PassportNumber;
        const char* ChosenCompanyForm;
        int Pax;
    };
    const Case cases[] = {
        {"three and two", "3", "2", "", 5},
        {"both empty", "", "", "", 1},
        {"a passport that is no number", "3", "X12", "", 1},
        {"a recipient's company form with a guest's that is no number", "AS", "2", "AS", 1},
        {"a guest's company form that is no number without the recipient's", "AS", "2", "", 1},
        {"one of them", "4", "", "", 3},
    };
    for (const Case& c : cases) {
        TRowSet master(fields);
        master.Append();
        master.SetFieldByName(QStringLiteral("GuestCompanyForm"), QString::fromLatin1(c.GuestCompanyForm));
        master.SetFieldByName(QStringLiteral("PassportNumber"), QString::fromLatin1(c.PassportNumber));
        master.SetFieldByName(QStringLiteral("ChosenCompanyForm"), QString::fromLatin1(c.ChosenCompanyForm));
        master.Post();
        EXPECT_EQ(TLetterMaster::MasterPaxCount(master), c.Pax) << c.Name;
    }
}

TEST(LetterTotals, TheAttentionNameIsTurnedRoundAtItsFirstComma)
{
    EXPECT_EQ(TLetterMaster::AttentionFirstLast(QStringLiteral("Holm, Jens")), QStringLiteral(" Jens Holm"));
    EXPECT_EQ(TLetterMaster::AttentionFirstLast(QStringLiteral("Holm,Jens, Jr")), QStringLiteral("Jens, Jr Holm"));
    EXPECT_EQ(TLetterMaster::AttentionFirstLast(QStringLiteral("Jens Holm")), QStringLiteral("Jens Holm "));
    EXPECT_EQ(TLetterMaster::AttentionFirstLast(QString()), QStringLiteral(" "));
}

TEST(LetterTotals, ATimeIsReadWithAnyOfTheUsualSeparators)
{
    struct Case {
        QVariant Value;
        QTime Time;
    };
    const Case cases[] = {
        {QStringLiteral("14:30"), QTime(14, 30)},
        {QStringLiteral("14.30"), QTime(14, 30)},
        {QStringLiteral("9-05"), QTime(9, 5)},
        {QStringLiteral("23/59"), QTime(23, 59)},
        {QStringLiteral(""), QTime()},
        {QStringLiteral("noon"), QTime()},
        {QTime(8, 15), QTime(8, 15)},
        {QDateTime(QDate(2024, 1, 1), QTime(6, 0)), QTime(6, 0)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TLetterMaster::FieldAsTime(c.Value), c.Time) << c.Value.toString().toStdString();
}

TEST(LetterTotals, ProductsAreRoundedToFourDecimalsAnExactHalfToTheEvenStep)
{
    EXPECT_EQ(TLetterMaster::Money(1.00005).Units(), 10000); // 10000.5 units: to the even 10000
    EXPECT_EQ(TLetterMaster::Money(1.00015).Units(), 10002); // 10001.5 units: to the even 10002
    EXPECT_EQ(TLetterMaster::Money(0.00125).Units(), 12);    // 12.5 units: to the even 12
    EXPECT_EQ(TLetterMaster::Money(0.00375).Units(), 38);    // 37.5 units: to the even 38
    EXPECT_EQ(TLetterMaster::Money(-0.00125).Units(), -12);
    EXPECT_EQ(TLetterMaster::Money(1000.0 * 10 / 100).Units(), 1000000);
}

} // namespace

} // namespace vendrix
