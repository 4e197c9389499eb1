// The extras a booking gets on their own, on a database: one a day over a period
// at the start's time, the ware's standard time and length, the product's rule
// lines with their sum, and the refusal before any line when no auto-charge
// department exists anywhere.

#include "ArrangementFixture.h"
#include "conference/arrangements/ArrangementExtrasFX.h"
#include "conference/recurrence/RecurringPatternMX.h"
#include "core/OrvantaException.h"
#include "schema/defs/ProductRecurringPatternXtabDef.h"
#include "schema/defs/RecurringPatternDef.h"
#include "schema/defs/RecurringPatternSpecifiedDef.h"
#include "schema/defs/RecurringPatternWareXTabDef.h"
#include "schema/defs/RecurringRuleDef.h"

#include <gtest/gtest.h>

namespace vendrix {

namespace {

class ArrangementExtras : public TArrangementTest {
protected:
    void SetUp() override
    {
        TArrangementTest::SetUp();
        const TOrvantaDef& c = OrvantaDef();
        for (const TTableDef* def : std::initializer_list<const TTableDef*>{
                 &c.RecurringPattern(), &c.RecurringPatternSpecified(), &c.RecurringRule(),
                 &c.RecurringPatternWareXTab(), &c.ProductRecurringPatternXtab()})
            db.CreateTable(*def);
        db.Exec("UPDATE Ware SET BookTimeInMinutes = 45 WHERE WareNumber = 52");
        first = Scalar(QStringLiteral("SELECT MAX(ArrangementLineNumber) FROM ArrangementLines"));
    }

    QStringList NewLines()
    {
        QSqlQuery q = db.Exec("SELECT Date, Time, DepartureTime, Pieces, FK_ExDepartment FROM ArrangementLines"
                              " WHERE ArrangementLineNumber > :f ORDER BY Date, Time",
                              P({{"f", first}}));
        QStringList out;
        while (q.next())
            out << QStringLiteral("%1 %2-%3 x%4 dep %5")
                       .arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                            q.value(4).toString());
        return out;
    }

    int first = 0;
};

} // namespace

TEST_F(ArrangementExtras, OneADayOverAPeriodAtTheStartsTime)
{
    {
        TXStateGuard work(QStringLiteral("ArrangementExtrasTest"));
        TArrangementExtras::CreateArrangementExtrasForPeriod(
            work.State(), kReference, 1, 1, 2, 52, QStringLiteral("Wine"), QString(),
            QDateTime(QDate(2024, 6, 1), QTime(18, 0)), QDateTime(QDate(2024, 6, 3), QTime(10, 0)),
            TCurrency::FromInt(8));
        TArrangementExtras::CreateArrangementExtrasForPeriod(
            work.State(), kReference, 1, 1, 2, 52, QStringLiteral("Wine"), QString(),
            QDateTime(QDate(2024, 7, 1), QTime(18, 0)), QDateTime(), TCurrency::FromInt(8));
        work.Commit();
    }
    EXPECT_EQ(NewLines(), (QStringList{"20240601 18:00-18:45 x2 dep -1", "20240602 18:00-18:45 x2 dep -1",
                                       "20240603 18:00-18:45 x2 dep -1"}))
        << "no auto-charge department: -1; no end: nothing";
    EXPECT_EQ(
        Scalar(QStringLiteral("SELECT COUNT(*) FROM ArrangementReservationsXtab X INNER JOIN ArrangementLines A"
                              " ON A.ArrangementLineNumber = X.ArrangementLineNumber"
                              " WHERE A.Date LIKE '202406%' AND X.GuestNumber = 1 AND X.PlusProductLineNumber = 1")),
        3);
}

TEST_F(ArrangementExtras, TheProductsRuleLinesAndTheirSum)
{
    db.Exec("UPDATE Departments SET AutoCharge = 1 WHERE PK_Department = 2");
    const auto add = [](int AProduct) {
        TXStateGuard work(QStringLiteral("ArrangementExtrasTest"));
        const TCurrency sum = TArrangementExtras::AddArrangementExtrasForProductByRule(
            work.State(), kReference, 1, AProduct, QDate(2024, 1, 10).startOfDay(), QDate(2024, 1, 12).startOfDay());
        work.Commit();
        return sum;
    };
    EXPECT_EQ(add(7), TCurrency()) << "a product without rules";
    EXPECT_TRUE(NewLines().isEmpty());

    TRecurringPatternRecord r;
    r.Name = QStringLiteral("Welcome wine");
    r.StartTime = QStringLiteral("17:00");
    r.EndTime = QStringLiteral("18:00");
    r.RecurringPeriod = rpDaily;
    r.Each = 1;
    r.StartRecurringDateTime = QDate(2024, 1, 1).startOfDay();
    r.EndRecurringDateTime = QDate(2024, 1, 31).startOfDay();
    r.RecurringRuleStr = QStringLiteral("1");
    int id = 0;
    {
        TXStateGuard work(QStringLiteral("ArrangementExtrasTest"));
        TRecurringPatternMX::SaveRecurringPattern(work.State(), 52, r, {{rtPricePerTime, QStringLiteral("12,5"), 0}},
                                                  id);
        work.Commit();
    }
    db.Exec("INSERT INTO ProductRecurringPatternXtab (FK_ProductNumber, FK_RecurringPatternID) VALUES (8, :p)",
            P({{"p", id}}));
    EXPECT_EQ(add(8), TCurrency::FromString(QStringLiteral("25")).value()) << "10 and 11 January at 12.50";
    EXPECT_EQ(NewLines(), (QStringList{"20240110 17:00- x1 dep 2", "20240111 17:00- x1 dep 2"}));

    db.Exec("UPDATE Departments SET AutoCharge = 0");
    db.Exec("DELETE FROM ArrangementLines WHERE ArrangementLineNumber > :f", P({{"f", first}}));
    TXStateGuard work(QStringLiteral("ArrangementExtrasTest"));
    EXPECT_THROW(TArrangementExtras::AddArrangementExtrasForProductByRule(
                     work.State(), kReference, 1, 8, QDate(2024, 1, 10).startOfDay(), QDate(2024, 1, 12).startOfDay()),
                 EOrvantaException);
    EXPECT_EQ(
        Scalar(QStringLiteral("SELECT COUNT(*) FROM ArrangementLines WHERE Date = '20240110' AND Time = '17:00'")), 0)
        << "no line before the refusal";
}

} // namespace vendrix
