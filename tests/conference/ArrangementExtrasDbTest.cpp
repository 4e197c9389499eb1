// The extras a booking gets on their own, on a database: one a day over a period
// at the start's time, the ware's standard time and length, the product's rule
// lines with their sum, and the refusal before any line when no auto-charge
// department exists anywhere; the lines a reservation's product patterns call for,
// each written once, and a ware's price read from its rule at a moment.

#include "ArrangementFixture.h"
#include "conference/arrangements/ArrangementExtrasFX.h"
#include "conference/procedures/RecurrenceProcedures.h"
#include "conference/recurrence/RecurringPatternMX.h"
#include "core/OrvantaException.h"
#include "schema/defs/ProductRecurringPatternXtabDef.h"
#include "schema/defs/RecurringPatternDef.h"
#include "schema/defs/RecurringPatternSpecifiedDef.h"
#include "schema/defs/RecurringPatternWareXTabDef.h"
#include "schema/defs/RecurringRuleDef.h"
#include "wares/WareFX.h"

#include <gtest/gtest.h>

namespace vendrix {

namespace {

// Adds the recurrence tables and functions to the base fixture and marks where its own lines end,
// so that tests can look at the lines the code under test wrote. WelcomeWine supplies the pattern
// and NewLines the readable result.
class ArrangementExtras : public TArrangementTest {
protected:
    void SetUp() override
    {
        // Has to come first: the update of ware 52 and the highest line number below need the rows
        // the base class inserts.
        TArrangementTest::SetUp();
        const TOrvantaDef& c = OrvantaDef();
        for (const TTableDef* def : std::initializer_list<const TTableDef*>{
                 &c.RecurringPattern(), &c.RecurringPatternSpecified(), &c.RecurringRule(),
                 &c.RecurringPatternWareXTab(), &c.ProductRecurringPatternXtab()})
            db.CreateTable(*def);
        // This length turns into departure times: a line at 18:00 without an end of its own runs
        // to 18:45.
        db.Exec("UPDATE Ware SET BookTimeInMinutes = 45 WHERE WareNumber = 52");
        // The highest number among the fixture's four lines. Lines made later are found and
        // cleaned up with "greater than first", which leaves the fixture's own untouched; taken
        // later, it would hide lines written before it.
        first = Scalar(QStringLiteral("SELECT MAX(ArrangementLineNumber) FROM ArrangementLines"));
        // The functions are created after the tables, and the state is dropped with a commit so
        // that later units of work can use them.
        TDbState* state = TXState::Get(QStringLiteral("ArrangementExtras.SetUp"), nullptr, true);
        CreateRecurrenceFunctions(*state);
        TXState::Drop(state, true);
    }

    // A daily pattern of ware 52 at 17:00-18:00 in January 2024 with a price of
    // 12,50, bound to product 8.
    int WelcomeWine()
    {
        // The price is given as text with a decimal comma, the form in which the rule's value is
        // stored here; the tests expect it back as 12.50.
        const int id = SaveDailyWarePattern(QStringLiteral("Welcome wine"), QStringLiteral("17:00"),
                                            QStringLiteral("18:00"), QDate(2024, 1, 1), QDate(2024, 1, 31),
                                            {rtPricePerTime, QStringLiteral("12,5"), 0});
        // The pattern was committed by SaveDailyWarePattern, so its id can be linked from this
        // other connection. Without this row the pattern belongs to ware 52 but to no product, and
        // AddArrangementExtrasForProductByRule(8) would have nothing to add.
        db.Exec("INSERT INTO ProductRecurringPatternXtab (FK_ProductNumber, FK_RecurringPatternID) VALUES (8, :p)",
                P({{"p", id}}));
        return id;
    }

    // One text per line, such as "20240601 18:00-18:45 x2 dep -1". A line without a departure time
    // shows nothing after the dash, as in "20240110 17:00- x1 dep 2". Sorting by date and time
    // keeps the expected lists independent of the order of writing.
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

// The period counts days, not hours: from 1 June 18:00 to 3 June 10:00 gives three lines, although
// 10:00 on the last day is before the 18:00 at which that line starts. Each line takes the start's
// time and adds the ware's 45 minutes.
TEST_F(ArrangementExtras, OneADayOverAPeriodAtTheStartsTime)
{
    {
        TXStateGuard work(QStringLiteral("ArrangementExtrasTest"));
        TArrangementExtras::CreateArrangementExtrasForPeriod(
            work.State(), kReference, 1, 1, 2, 52, QStringLiteral("Wine"), QString(),
            QDateTime(QDate(2024, 6, 1), QTime(18, 0)), QDateTime(QDate(2024, 6, 3), QTime(10, 0)),
            TCurrency::FromInt(8));
        // The same call with a null end, which must write nothing at all rather than a single line
        // for 1 July.
        TArrangementExtras::CreateArrangementExtrasForPeriod(
            work.State(), kReference, 1, 1, 2, 52, QStringLiteral("Wine"), QString(),
            QDateTime(QDate(2024, 7, 1), QTime(18, 0)), QDateTime(), TCurrency::FromInt(8));
        // Inside its own block because NewLines reads on another connection and sees the lines
        // only once they are committed.
        work.Commit();
    }
    EXPECT_EQ(NewLines(), (QStringList{"20240601 18:00-18:45 x2 dep -1", "20240602 18:00-18:45 x2 dep -1",
                                       "20240603 18:00-18:45 x2 dep -1"}))
        << "no auto-charge department: -1; no end: nothing";
    // The lines must also be tied to the person: one link per day to guest 1, with the product
    // line number that was passed in.
    EXPECT_EQ(
        Scalar(QStringLiteral("SELECT COUNT(*) FROM ArrangementReservationsXtab X INNER JOIN ArrangementLines A"
                              " ON A.ArrangementLineNumber = X.ArrangementLineNumber"
                              " WHERE A.Date LIKE '202406%' AND X.GuestNumber = 1 AND X.PlusProductLineNumber = 1")),
        3);
}

TEST_F(ArrangementExtras, OneLineTakesTheWaresStandardsOrItsHall)
{
    // The column holds a full date and time, of which only the time of day counts: 07:30 plus 45
    // minutes gives the 08:15 expected below, on the date of the call.
    db.Exec("UPDATE Ware SET DefaultArrangementTime = '1899-12-30 07:30:00.000' WHERE WareNumber = 52");
    {
        TXStateGuard work(QStringLiteral("ArrangementExtrasTest"));
        // At midnight: the ware's standard time and length, the hotel's (missing)
        // auto-charge department; at noon with an end: its own times and department.
        TArrangementExtras::CreateArrangementExtra(work.State(), kReference, 1, 1, 1, 52, QStringLiteral("Wine"),
                                                   QString(), QDate(2024, 6, 1).startOfDay(), QDateTime(),
                                                   TCurrency::FromInt(8), 0);
        TArrangementExtras::CreateArrangementExtra(work.State(), kReference, 1, 1, 1, 52, QStringLiteral("Wine"),
                                                   QString(), QDateTime(QDate(2024, 6, 2), QTime(12, 0)),
                                                   QDateTime(QDate(2024, 6, 2), QTime(14, 0)), TCurrency::FromInt(8),
                                                   5);
        work.Commit();
    }
    EXPECT_EQ(NewLines(), (QStringList{"20240601 07:30-08:15 x1 dep -1", "20240602 12:00-14:00 x1 dep 5"}));

    AddHall(11, 11);
    AddHall(12, 12);
    // A staff hall is recorded in another column: hall 11 ends up in HallNumber, hall 12 in
    // FK_HallNumber with HallNumber left empty.
    db.Exec("UPDATE ConferenceRooms SET IsStaff = 1 WHERE ConferenceRoomNumber = 12");
    // Removes the two lines just checked, as the loop reads a single row above first and takes it
    // for the line of its case.
    db.Exec("DELETE FROM ArrangementLines WHERE ArrangementLineNumber > :f", P({{"f", first}}));
    // A hall line number gives a link row whether or not the line follows it. Following adds the
    // number in FK_HallLineNumber as well, which is the difference between the last two cases:
    // "11||8100|1" and "11|||1".
    const struct {
        int Hall;
        int HallLine;
        bool Follow;
        const char* Expected; // HallNumber, FK_HallNumber, FK_HallLineNumber, hall links
    } cases[] = {
        {11, 0, false, "11|||0"},
        {12, 0, false, "|12||0"},
        {11, 8100, true, "11||8100|1"},
        {11, 8100, false, "11|||1"},
    };
    for (const auto& c : cases) {
        {
            TXStateGuard work(QStringLiteral("ArrangementExtrasTest"));
            TArrangementExtras::CreateNewArrangementLine(work.State(), QDateTime(QDate(2024, 6, 3), QTime(9, 0)),
                                                         QDateTime(QDate(2024, 6, 3), QTime(11, 0)), 4, c.Hall, 51,
                                                         kReference, 0, 0, c.HallLine, c.Follow);
            work.Commit();
        }
        // The links are counted in a subselect, so a line without one still gives a row, with 0,
        // where a join would drop it.
        QSqlQuery q = db.Exec("SELECT A.HallNumber, A.FK_HallNumber, A.FK_HallLineNumber, A.WareText, A.Price,"
                              " A.Time, A.DepartureTime, (SELECT COUNT(*) FROM ArrangementReservationConferenceLineXtab"
                              " H WHERE H.ArrangementLineNumber = A.ArrangementLineNumber)"
                              " FROM ArrangementLines A WHERE A.ArrangementLineNumber > :f",
                              P({{"f", first}}));
        ASSERT_TRUE(q.next());
        // NULL, zero and negative numbers all become an empty text, so the expected strings do not
        // depend on which of them is stored for "no hall".
        const QString hallNumber = q.value(0).toInt() > 0 ? q.value(0).toString() : QString();
        const QString staff = q.value(1).toInt() > 0 ? q.value(1).toString() : QString();
        EXPECT_EQ(QStringLiteral("%1|%2|%3|%4")
                      .arg(hallNumber, staff, q.value(2).toInt() > 0 ? q.value(2).toString() : QString(),
                           q.value(7).toString()),
                  QLatin1String(c.Expected))
            << "hall " << c.Hall << " line " << c.HallLine;
        EXPECT_EQ(q.value(3).toString(), QStringLiteral("Dinner"));
        EXPECT_EQ(q.value(4).toDouble(), 10.0) << "the ware's list price";
        EXPECT_EQ(q.value(5).toString() + q.value(6).toString(), QStringLiteral("09:0011:00"));
        // Links go along with their lines. If an engine handed out a line number again, a leftover
        // link would be counted for the next case.
        db.Exec("DELETE FROM ArrangementReservationConferenceLineXtab WHERE ArrangementLineNumber > :f",
                P({{"f", first}}));
        db.Exec("DELETE FROM ArrangementLines WHERE ArrangementLineNumber > :f", P({{"f", first}}));
    }
}

TEST_F(ArrangementExtras, TheProductsRuleLinesAndTheirSum)
{
    // Makes department 2 the one that extras are charged to, which is the "dep 2" of the lines
    // below. The base fixture sets no such department.
    db.Exec("UPDATE Departments SET AutoCharge = 1 WHERE PK_Department = 2");
    // Each call works in a unit of its own and commits it before returning the sum, so NewLines
    // can read the result straight away.
    const auto add = [](int AProduct) {
        TXStateGuard work(QStringLiteral("ArrangementExtrasTest"));
        const TCurrency sum = TArrangementExtras::AddArrangementExtrasForProductByRule(
            work.State(), kReference, 1, AProduct, QDate(2024, 1, 10).startOfDay(), QDate(2024, 1, 12).startOfDay());
        work.Commit();
        return sum;
    };
    EXPECT_EQ(add(7), TCurrency()) << "a product without rules";
    EXPECT_TRUE(NewLines().isEmpty());

    WelcomeWine();
    // The range ends at midnight on 12 January, before that day's occurrence at 17:00, so two
    // occurrences count: 2 x 12.50 = 25.
    EXPECT_EQ(add(8), TCurrency::FromString(QStringLiteral("25")).value()) << "10 and 11 January at 12.50";
    EXPECT_EQ(NewLines(), (QStringList{"20240110 17:00- x1 dep 2", "20240111 17:00- x1 dep 2"}));

    // Cleared on every department, not just on 2, so that no other one can step in. The lines of
    // the earlier call are deleted too, as their 17:00 line on 10 January would be found by the
    // last check.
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

// The daily 17:00 occurrence is laid over each person's stay. The head, 10 to 13 January, gets 10,
// 11 and 12; person 2, from 12 January 15:00 to 13 January, gets the 12th alone; person 1 has no
// product and gets nothing. Four lines in all.
TEST_F(ArrangementExtras, TheReservationsProductPatternsGiveTheirLinesOnce)
{
    db.Exec("UPDATE Departments SET AutoCharge = 1 WHERE PK_Department = 2");
    const int pattern = WelcomeWine();
    // The head on room line 7000 (10 to 13 January) and person 2 on a line of
    // product 8 from 12 January 15:00; person 1 on a line without a product.
    db.Exec("UPDATE ReservationRoomline SET ProductNumber = 8 WHERE LINENUMBER = 7000");
    db.Exec("INSERT INTO ReservationRoomline (LINENUMBER, ArrivalDate, ArrivalTime, DepartureDate, NumberOfRooms,"
            " ProductNumber) VALUES (7001, '20240112', '15:00', '20240113', 1, 8)");
    db.Exec("INSERT INTO ReservationRoomline (LINENUMBER, ArrivalDate, DepartureDate, NumberOfRooms)"
            " VALUES (7002, '20240110', '20240113', 1)");
    db.Exec("INSERT INTO ReservationRoomLineXTab (LINENUMBER, ReferenceNumber, GuestNumber) VALUES (7001, 100, 2)");
    db.Exec("INSERT INTO ReservationRoomLineXTab (LINENUMBER, ReferenceNumber, GuestNumber) VALUES (7002, 100, 1)");
    // Each run commits, so the second one meets the lines of the first as stored rows and has to
    // recognise them as already written.
    for (int run = 0; run < 2; ++run) {
        TXStateGuard work(QStringLiteral("ArrangementExtrasTest"));
        TRecurringPatternMX::UpdateArrangement(work.State(), kReference);
        work.Commit();
    }
    // The join gives one row per person and line: a line shared by two persons would appear twice
    // and break the expected list.
    QSqlQuery q = db.Exec(
        "SELECT X.GuestNumber, A.Date, A.Time, A.WareNumber, A.Price FROM ArrangementLines A"
        " INNER JOIN ArrangementReservationsXtab X ON X.ArrangementLineNumber = A.ArrangementLineNumber"
        " WHERE A.ArrangementLineNumber > :f ORDER BY X.GuestNumber, A.Date",
        P({{"f", first}}));
    // The price is filled in by a second arg call, because the form with several arguments takes
    // strings only; as a number it prints as 12.5 however the engine stores it.
    QStringList lines;
    while (q.next())
        lines << QStringLiteral("%1 %2 %3 w%4 %5")
                     .arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString())
                     .arg(q.value(4).toDouble());
    EXPECT_EQ(lines, (QStringList{"0 20240110 17:00 w52 12.5", "0 20240111 17:00 w52 12.5", "0 20240112 17:00 w52 12.5",
                                  "2 20240112 17:00 w52 12.5"}))
        << "a second run writes nothing again";

    // The ware's price inside an occurrence is the rule's; outside, and once the
    // occurrence is withdrawn, the ware's own.
    const struct {
        // The start of an occurrence belongs to it and the end does not: 17:00 and 17:59 give
        // 12.5, while 16:59 and 18:00 give the ware's 10. On 1 February the time would fit, but
        // the pattern ends on 31 January.
        QDateTime At;
        const char* Price;
    } prices[] = {{QDateTime(QDate(2024, 1, 5), QTime(17, 0)), "12.5"},
                  {QDateTime(QDate(2024, 1, 5), QTime(17, 59)), "12.5"},
                  {QDateTime(QDate(2024, 1, 5), QTime(18, 0)), "10"},
                  {QDateTime(QDate(2024, 1, 5), QTime(16, 59)), "10"},
                  {QDateTime(QDate(2024, 2, 1), QTime(17, 30)), "10"}};
    for (const auto& c : prices)
        EXPECT_EQ(TWareFX::GetPriceFromPattern(52, c.At), TCurrency::FromString(QLatin1String(c.Price)).value())
            << c.At.toString(Qt::ISODate).toStdString();
    EXPECT_EQ(TWareFX::GetPriceFromPattern(51, prices[0].At), TCurrency::FromInt(10)) << "a ware without a pattern";
    // Marks the occurrences alone; the pattern and its rule stay stored. The price must fall back
    // to the ware's even though the rule can still be found.
    db.Exec("UPDATE RecurringPatternSpecified SET Deleted = 1 WHERE FK_RecurringPatternId = :p", P({{"p", pattern}}));
    EXPECT_EQ(TWareFX::GetPriceFromPattern(52, prices[0].At), TCurrency::FromInt(10)) << "withdrawn";
}

} // namespace vendrix
