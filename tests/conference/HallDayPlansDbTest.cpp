// The hall plans and lists on a database: the week plan's date kinds, its
// cancellation date and person limits, the business-day windows of the leads
// and of pre-charging, the in-use plan's blocking rows and the hall-type list
// function the scheduler reads.

#include "HallsFixture.h"
#include "conference/RegisterConference.h"
#include "conference/halls/HallFX.h"
#include "conference/procedures/HallReportProcedures.h"
#include "data/SqlFunctions.h"
#include "schema/defs/CountriesDef.h"
#include "schema/defs/FollowUpDef.h"
#include "schema/defs/InUseNoteDef.h"
#include "schema/defs/InUseNoteXTABDef.h"
#include "schema/defs/ProductsDef.h"
#include "schema/defs/ReservationAddressDef.h"
#include "schema/defs/ReservationAddressXTabDef.h"
#include "schema/defs/ReservationFollowUpXTabDef.h"
#include "schema/defs/ReservationMainDef.h"

#include <gtest/gtest.h>

namespace vendrix {

namespace {

// Fixture with two hall types of one hall each: hall 1 has type 1 and hall 2 has type 2. A query
// limited to type 1 must therefore leave out whatever is booked on hall 2, which the in-use and
// scheduler tests rely on.
class HallDayPlans : public THallsTest {
protected:
    void SetUp() override
    {
        // The base set-up has to come first: the steps below already use db, and the helpers write
        // to tables such as ReservationConferenceLine that are not in the list below.
        THallsTest::SetUp();
        RegisterConference();
        const TOrvantaDef& c = OrvantaDef();
        for (const TTableDef* def : std::initializer_list<const TTableDef*>{
                 &c.ReservationMain(), &c.ReservationAddress(), &c.ReservationAddressXTab(), &c.Products(),
                 &c.Countries(), &c.FollowUp(), &c.ReservationFollowUpXTab(), &c.InUseNote(), &c.InUseNoteXTAB()})
            db.CreateTable(*def);
        // The scheduler's SQL calls the list function by name, so it must exist before a query
        // runs. PostgreSQL keeps it in the database once the CREATE statement has run; SQLite
        // knows such functions per connection, so there it is installed on the open handle.
        if (TTestDatabase::UsePostgres())
            db.Exec(IsHallTypeInListFunction().PostgreSQLCreate);
        else
            TSqlFunctionRegistry::InstallOnSQLite(db.Db());
        AddType(1, QStringLiteral("PL"), 1, int(htrtHall));
        AddType(2, QStringLiteral("GR"), 1, int(htrtHall));
        AddHall(1, 11, 1);
        AddHall(2, 12, 2);
    }

    // Writes the two rows that make up a reservation head. The status goes in through
    // AddReservation alone; the ReservationMain row adds hotel 1 and reservation type 0 under the
    // same reference.
    void AddHead(int AReference, int AStatus)
    {
        AddReservation(AReference, AStatus);
        db.Exec("INSERT INTO ReservationMain (ReferenceNumber, HotelNumber, ReservationType) VALUES (:r, 1, 0)",
                P({{"r", AReference}}));
    }

    // A line with persons and a booked type on hall 1.
    void AddBooked(int ALine, int AReference, const QString& AArrivalDate, const QString& AArrivalTime,
                   const QString& ADepartureDate, const QString& ADepartureTime, int AAdults = 2)
    {
        AddLine({ALine, 1, AReference, AArrivalDate, AArrivalTime, ADepartureDate, ADepartureTime, {}, {}, {}, {}, 1});
        // The persons are set by a second statement, which finds the row by its line number. The
        // insert above must come first, or the update would match nothing and the person limits
        // would have no number to compare.
        db.Exec("UPDATE ReservationConferenceLine SET Adults = :a WHERE ReservationConfLineNumber = :n",
                P({{"a", AAdults}, {"n", ALine}}));
    }

    // Criteria for Monday 8 to Sunday 14 January 2024. The status list includes 7, the cancelled
    // one, so a test that finds nothing has not lost its reservation to the status filter.
    static TWeekPlanCriteria Week(TShowForDateType AType)
    {
        TWeekPlanCriteria week;
        week.IncludeWithOutHall = true;
        week.FromDate = QDate(2024, 1, 8);
        week.ToDate = QDate(2024, 1, 14);
        week.Statuses = QStringLiteral("0,1,2,3,4,5,6,7,8");
        week.Types = QStringLiteral("0");
        week.DateType = AType;
        return week;
    }
};

// One line lies inside the week with 500 persons, the other on 1 March with 3. Only the arrival
// kind narrows by the week here; the other two kinds tried return the March reservation as well.
TEST_F(HallDayPlans, TheWeekPlansDateKindsAndPersonLimits)
{
    AddHead(100, 1);
    AddHead(200, 1);
    AddBooked(1, 100, "20240109", "10:00", "20240109", "12:00", 500);
    AddBooked(2, 200, "20240301", "10:00", "20240301", "12:00", 3);
    // A limit of 0 means no limit: 1 to 0 still finds the 500 persons. With 1 to 100 the 500 drop
    // out and reservation 200 stays, with 4 to 0 the 3 persons drop out, and from 501 the 500 are
    // one too few.
    const struct {
        TShowForDateType Type;
        int FromPax;
        int ToPax;
        QList<int> References;
    } cases[] = {
        {sfdtArrivalDate, 0, 0, {100}},  {sfdtMISDate, 0, 0, {100, 200}}, {sfdtInhouseDate, 0, 0, {100, 200}},
        {sfdtMISDate, 1, 0, {100, 200}}, {sfdtMISDate, 1, 100, {200}},    {sfdtMISDate, 4, 0, {100}},
        {sfdtArrivalDate, 501, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.Type) << " " << c.FromPax << "-" << c.ToPax);
        TWeekPlanCriteria week = Week(c.Type);
        week.FromPax = c.FromPax;
        week.ToPax = c.ToPax;
        THallFX q;
        // QList compares position by position, so the order of the references counts as well as
        // their presence.
        EXPECT_EQ(
            Select<THallFX>([&](THallFX& x) { x.SelectForWeekPlanReport(week); }, QStringLiteral("ReferenceNumber")),
            c.References);
    }
}

// Two follow-ups of the same type and subtype hang on one cancelled reservation. The one with the
// lowest number gives the cancellation date, even though the other is dated a week earlier.
TEST_F(HallDayPlans, ATwiceCancelledReservationIsDatedByItsFirstFollowUp)
{
    AddHead(100, 7);
    AddBooked(1, 100, "20240109", "10:00", "20240109", "12:00");
    // The lower number carries the later date: the number decides.
    db.Exec("INSERT INTO FollowUp (Type, SubType, Date, State) VALUES (5, 3, '2024-01-10 09:00:00', 0)");
    // The database hands out FollowUpNumber in insertion order, so this row gets the higher
    // number. Swapping the two inserts would make 3 January the cancellation date and turn the
    // expected results around.
    db.Exec("INSERT INTO FollowUp (Type, SubType, Date, State) VALUES (5, 3, '2024-01-03 09:00:00', 0)");
    for (int number : Ints(QStringLiteral("SELECT FollowUpNumber FROM FollowUp")))
        db.Exec(
            "INSERT INTO ReservationFollowUpXTab (FollowUpNumber, ReferenceNumber, GuestNumber) VALUES (:f, 100, 0)",
            P({{"f", number}}));
    // The line itself is on 9 January, outside the first window and inside the third, so a match
    // on arrival would give the opposite answers. The third window also contains the second
    // follow-up of 3 January and still finds nothing. The first shows that the end day counts in
    // full: the follow-up is stamped 09:00 on that day.
    const struct {
        QDate From;
        QDate To;
        bool Found;
    } cases[] = {{QDate(2024, 1, 10), QDate(2024, 1, 10), true},
                 {QDate(2024, 1, 3), QDate(2024, 1, 3), false},
                 {QDate(2024, 1, 1), QDate(2024, 1, 9), false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.From.toString().toStdString());
        TWeekPlanCriteria week = Week(sfdtCancelDate);
        week.FromDate = c.From;
        week.ToDate = c.To;
        THallFX q;
        EXPECT_EQ(
            Select<THallFX>([&](THallFX& x) { x.SelectForWeekPlanReport(week); }, QStringLiteral("ReferenceNumber")),
            c.Found ? QList<int>{100} : QList<int>{});
        // The same period is asked a second way, through the cancelled-after dates. The date kind
        // used here does not narrow by the week, so the two dates set below decide the result.
        TWeekPlanCriteria after = Week(sfdtMISDate);
        after.CancelledAfter = true;
        after.CreateModAfterDateFrom = c.From;
        after.CreateModAfterDateTo = c.To;
        EXPECT_EQ(
            Select<THallFX>([&](THallFX& x) { x.SelectForWeekPlanReport(after); }, QStringLiteral("ReferenceNumber")),
            c.Found ? QList<int>{100} : QList<int>{});
    }
}

// Reservations 100 and 101 differ only in arrival time on 6 January: 02:00 is before the 06:00
// start and still counts for the 5th, 08:00 does not. Both depart at 23:00 that day, so the
// arrival decides.
TEST_F(HallDayPlans, ALineBeforeTheDayStartIsPreChargedWithTheDayBefore)
{
    // System date 5 January, the day starting 06:00.
    const struct {
        int Reference;
        const char* Arrival;
        const char* Time;
        const char* Departure;
        int Status;
    } lines[] = {{100, "20240106", "02:00", "20240106", 1}, {101, "20240106", "08:00", "20240106", 1},
                 {102, "20240105", "10:00", "20240105", 1}, {103, "20240104", "10:00", "20240104", 1},
                 {104, "20240105", "10:00", "20240105", 6}, {105, "20240105", "05:00", "20240105", 1}};
    int line = 1;
    for (const auto& l : lines) {
        AddHead(l.Reference, l.Status);
        AddBooked(line++, l.Reference, QLatin1String(l.Arrival), QLatin1String(l.Time), QLatin1String(l.Departure),
                  QStringLiteral("23:00"));
    }
    // Of the others, 103 was over on the 4th and 104 has status 6, so both stay out. 105 arrives
    // at 05:00 on the system date, before the day start, and is charged all the same.
    EXPECT_EQ(Select<THallFX>([&](THallFX& x) { x.SelectForHallsPreCharge(QStringLiteral("06:00")); },
                              QStringLiteral("ReferenceNumber")),
              QList<int>({100, 102, 105}));
}

// For 10 January with a 06:00 start the window runs from 06:00 to 05:59 on the 11th, and touching
// either end is not enough. A line ending at 06:00 is out and one ending at 06:01 is in; an
// arrival at 05:30 on the 11th is in and one at 05:59 is out.
TEST_F(HallDayPlans, TheLeadsWindowOfADayEndsAMinuteBeforeTheNextDayStarts)
{
    const struct {
        int Line;
        const char* Arrival;
        const char* ArrivalTime;
        const char* Departure;
        const char* DepartureTime;
        bool Found;
    } lines[] = {{1, "20240110", "05:00", "20240110", "06:00", false},
                 {2, "20240110", "05:00", "20240110", "06:01", true},
                 {3, "20240110", "12:00", "20240110", "14:00", true},
                 {4, "20240111", "05:30", "20240111", "06:30", true},
                 {5, "20240111", "05:59", "20240111", "07:00", false}};
    // All five lines share one reservation, so the check below compares line numbers; the
    // reference would not tell them apart.
    AddHead(100, 1);
    QList<int> expected;
    for (const auto& l : lines) {
        AddBooked(l.Line, 100, QLatin1String(l.Arrival), QLatin1String(l.ArrivalTime), QLatin1String(l.Departure),
                  QLatin1String(l.DepartureTime));
        if (l.Found)
            expected << l.Line;
    }
    const QDateTime day(QDate(2024, 1, 10), QTime(0, 0));
    EXPECT_EQ(Select<THallFX>([&](THallFX& x) { x.SelectForLeads(day, day, QStringLiteral("06:00"), -1); },
                              QStringLiteral("ReservationConfLineNumber")),
              expected);
    // The window is unchanged and only the last argument differs: -1 sets no restriction, while 2
    // matches none of these lines.
    EXPECT_TRUE(Select<THallFX>([&](THallFX& x) { x.SelectForLeads(day, day, QStringLiteral("06:00"), 2); },
                                QStringLiteral("ReservationConfLineNumber"))
                    .isEmpty());
}

TEST_F(HallDayPlans, TheInUsePlanShowsTheBlockingRowsOfTheTypesWithTheirNotes)
{
    AddHead(100, 1);
    AddLine({1, 1, 0, "20240110", "08:00", "20240111", "08:00"});
    AddLine({2, 1, -2, "20240110", "08:00", "20240110", "12:00"});
    AddLine({3, 2, 0, "20240110", "08:00", "20240111", "08:00"});
    AddLine({4, 1, 100, "20240110", "08:00", "20240111", "08:00"});
    AddLine({5, 1, 0, "20240120", "08:00", "20240121", "08:00"});
    db.Exec("INSERT INTO InUseNote (Note) VALUES ('Painting')");
    // The note number is assigned by the database, so it is read back as the maximum, which is
    // right because this is the only note inserted.
    db.Exec("INSERT INTO InUseNoteXTAB (NoteNumber, ObjectNumber, ObjectType) VALUES (:n, 1, 1)",
            P({{"n", Value(QStringLiteral("SELECT MAX(NoteNumber) FROM InUseNote"))}}));
    const QDateTime start(QDate(2024, 1, 10), QTime(0, 0));
    const QDateTime end(QDate(2024, 1, 12), QTime(0, 0));
    EXPECT_EQ(Select<THallFX>([&](THallFX& x) { x.SelectForInUsePlan(QStringLiteral("1"), start, end); },
                              QStringLiteral("ReservationConfLineNumber")),
              QList<int>({1, 2}));
    THallFX q;
    q.SelectForInUsePlan(QStringLiteral("1"), start, end);
    q.Open();
    EXPECT_EQ(q.FieldByName(QStringLiteral("Note")).toString(), QStringLiteral("Painting"));
    q.Next();
    EXPECT_EQ(q.FieldByName(QStringLiteral("Kind")).toInt(), -2);
    q.Close();
    EXPECT_EQ(Select<THallFX>([&](THallFX& x) { x.SelectForInUsePlan(QString(), start, end); },
                              QStringLiteral("ReservationConfLineNumber")),
              QList<int>({1, 2, 3}));
    EXPECT_EQ(Select<THallFX>([&](THallFX& x) { x.SelectOOOHallsOnDay(QDate(2024, 1, 11)); },
                              QStringLiteral("ConferenceRoomNumber")),
              QList<int>({1, 2}));
}

TEST_F(HallDayPlans, TheSchedulersDayBeginsTheMinutesBeforeArrivalAndTheExportNamesEveryLine)
{
    // The scheduler from 10 January 10:00 with 30 minutes before arrival, on halls of type 1.
    const struct {
        int Line;
        int Hall;
        int Reference;
        const char* Day;
        const char* From;
        const char* To;
        int Status;
        bool Pattern;
        bool Shown;
    } lines[] = {
        {10, 1, 100, "20240110", "08:00", "09:30", 1, false, false}, // over before 09:30
        {11, 1, 101, "20240110", "09:00", "09:45", 1, false, true},
        {12, 1, 102, "20240110", "22:00", "23:00", 2, false, true},
        {13, 1, 103, "20240111", "09:00", "10:00", 1, false, false}, // the next day
        {14, 2, 104, "20240110", "12:00", "13:00", 1, false, false}, // a type not listed
        {15, 1, 105, "20240110", "12:00", "13:00", 1, true, false},  // a pattern line
        {16, 1, 106, "20240110", "12:00", "13:00", 7, false, false}, // a cancelled head
    };
    QList<int> shown;
    for (const auto& l : lines) {
        AddHead(l.Reference, l.Status);
        // An ordinary line gets a null pattern value, not 0; only the pattern line stores 1.
        AddLine({l.Line,
                 l.Hall,
                 l.Reference,
                 QLatin1String(l.Day),
                 QLatin1String(l.From),
                 QLatin1String(l.Day),
                 QLatin1String(l.To),
                 {},
                 l.Pattern ? QVariant(1) : QVariant()});
        if (l.Shown)
            shown << l.Line;
    }
    db.Exec("INSERT INTO Products (ProductNumber, ProductName, DayProduct, FixedPrice, MarkAsDeleted, PriceOverWrite)"
            " VALUES (70, 'Coffee', 0, 0, 0, 0)");
    db.Exec("UPDATE ReservationConferenceLine SET ProductNumber = 70 WHERE ReservationConfLineNumber = 11");
    db.Exec("INSERT INTO ReservationAddress (AddressNumber, LASTNAME, FIRSTNAME) VALUES (1, 'Berg', 'Bo'),"
            " (2, 'Oil Ltd', '')");
    // The address type decides the column in the export: type 1 supplies LastName, and type 2
    // supplies CompanyName, taken from the LASTNAME of its address.
    db.Exec("INSERT INTO ReservationAddressXTab (REFERENCENUMBER, GUESTNUMBER, AddressTypeNumber, ADDRESSNUMBER)"
            " VALUES (101, 0, 1, 1), (101, 0, 2, 2)");
    EXPECT_EQ(Select<THallFX>(
                  [](THallFX& x) {
                      x.SetupForHallSchedule(QDateTime(QDate(2024, 1, 10), QTime(10, 0)), QStringLiteral("1"), 30);
                  },
                  QStringLiteral("ReservationConfLineNumber")),
              shown);
    THallFX exported;
    exported.SetupForHallDataExport();
    QList<QStringList> rows;
    for (exported.Open(); !exported.Eof(); exported.Next())
        if (exported.FieldByName(QStringLiteral("ReservationConfLineNumber")).toInt() <= 11)
            rows << QStringList{exported.FieldByName(QStringLiteral("ReservationConfLineNumber")).toString(),
                                exported.FieldByName(QStringLiteral("ReservationStatus")).toString(),
                                exported.FieldByName(QStringLiteral("LastName")).toString(),
                                exported.FieldByName(QStringLiteral("CompanyName")).toString(),
                                exported.FieldByName(QStringLiteral("ProductName")).toString()};
    EXPECT_EQ(rows, QList<QStringList>({{"10", "1", "", "", ""}, {"11", "1", "Berg", "Oil Ltd", "Coffee"}}));
    EXPECT_EQ(exported.RecordCount(), int(std::size(lines)));
}

// The number has to equal a whole item: 3 is in 1,3 but not in 13,31, where a plain text search
// would find it. Blanks around the items and quotes around the list do not matter, and items that
// are not numbers give 0 and no error.
TEST_F(HallDayPlans, AHallTypeIsInAListOnlyAsOneOfItsNumbers)
{
    const struct {
        int Type;
        const char* List;
        int In;
    } cases[] = {{3, "1,3", 1}, {3, " 1 , 3 ", 1}, {3, "'1,3'", 1}, {3, "13,31", 0}, {3, "", 0}, {3, "a,b", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.List);
        // Called through SQL, so the test exercises whichever implementation SetUp put in place
        // for the current database.
        EXPECT_EQ(
            Value(QStringLiteral("SELECT IsHallTypeInList(:t, :l)"), P({{"t", c.Type}, {"l", QLatin1String(c.List)}}))
                .toInt(),
            c.In);
    }
}

} // namespace

} // namespace vendrix
