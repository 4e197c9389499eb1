// The course plans on a database: free, used and waiting-list places of the plan
// search and the week plan against a count the test makes, a course without
// participants, a course arriving on the search's last day, empty dates, the
// product name as a prefix, the ISO week on both engines, and the participant
// counts and halls of a course.

#include "CourseFixture.h"
#include "conference/halls/CourseSql.h"
#include "conference/halls/HallLineFX.h"
#include "conference/halls/HallMeetingListMX.h"

#include <gtest/gtest.h>

namespace vendrix {

namespace {

// Both ends are at midnight, yet course 700, arriving on 12 January at 10:00, is expected within
// them: the last day counts as a whole.
const QDateTime kFrom(QDate(2024, 1, 10), QTime(0, 0));
const QDateTime kTo(QDate(2024, 1, 12), QTime(0, 0));

class CoursePlans : public TCourseTest {
protected:
    void SetUp() override
    {
        // The base rows must exist first: the courses added below use its hall 1, type 16 and
        // product 901.
        TCourseTest::SetUp();
        // Course 600 without participants; course 700 arrives on the search's last day.
        for (const auto& [reference, line, max, arrival, departure] :
             {std::tuple{600, 6000, 8, "20240111", "20240111"}, {700, 7000, 6, "20240112", "20240115"}}) {
            // The heads keep the default stay of 10 to 12 January, which differs from the dates of
            // their lines. A search for 10 January alone must not find 600, so it is the line's
            // dates that decide.
            Person(reference, 0, 0, QStringLiteral("Course"), QString::number(reference));
            // Linked to itself as 500 is, which makes the reservation the main one of its course.
            Link(reference, reference);
            CourseLine({line, reference, 0, 16, 1, QStringLiteral("10:00"), max, QString::fromLatin1(arrival),
                        QString::fromLatin1(departure), 901});
        }
    }

    // The participants of the course by status, recounted from the rows.
    int Recount(int AMain, const QString& AStatuses)
    {
        // Counts independently of the code under test. GuestNumber > 0 leaves out the heads and
        // type 16 leaves out the instructor on 5003; COALESCE turns the NULL sum of a course
        // without participants into 0. The status list is put into the IN clause as text, for
        // example "0,1,2".
        return Value(QStringLiteral("SELECT COALESCE(SUM(M.Adults), 0) FROM ReservationMeetingXTab M"
                                    " INNER JOIN Reservations R ON R.ReferenceNumber = M.ReferenceNumber"
                                    " AND R.GuestNumber = M.GuestNumber"
                                    " INNER JOIN ReservationConferenceLine L"
                                    " ON L.ReservationConfLineNumber = M.ReservationConfLineNumber"
                                    " INNER JOIN ReservationReservationXtab X ON X.FK_ReferenceNumberSub"
                                    " = M.ReferenceNumber WHERE X.FK_ReferenceNumber = %1 AND M.GuestNumber > 0"
                                    " AND L.BookedConferenceRoomTypeNumber = 16 AND R.Status IN (%2)")
                         .arg(AMain)
                         .arg(AStatuses))
            .toInt();
    }
};

TEST_F(CoursePlans, ThePlanSearchCountsFreeUsedAndWaitingPlaces)
{
    // The lists leave out 7 and 8, the statuses that the tests give to persons who no longer
    // count, and take status 3, the waiting list, separately.
    const int used = Recount(kMain, QStringLiteral("0,1,2,4,5,6"));
    const int waiting = Recount(kMain, QStringLiteral("3"));
    // Pins the recount itself, so that the comparison below cannot succeed with two wrong but
    // equal numbers.
    ASSERT_EQ(used, 12);
    ASSERT_EQ(waiting, 3);
    THallLineFX q;
    q.SelectForCoursePlanSearch(QString(), kFrom, kTo, QDateTime(), false, 0, {});
    q.Open();
    // Course 500 has 20 - 12 - 3 = 5 places free: those waiting take places but are shown apart
    // from the used ones. The days include both ends, so 10 to 12 January gives 3, a one-day
    // course 1, and 12 to 15 January 4.
    EXPECT_EQ(Rows(q, {QStringLiteral("ReferenceNumber"), QStringLiteral("AvailablePax"), QStringLiteral("UsedPax"),
                       QStringLiteral("WaitinglistPax"), QStringLiteral("NumberOfDays"), QStringLiteral("WeekNumber")}),
              (QStringList{QStringLiteral("500/%1/%2/%3/3/2").arg(20 - used - waiting).arg(used).arg(waiting),
                           QStringLiteral("600/8/0/0/1/2"), QStringLiteral("700/6/0/0/4/2")}));
}

TEST_F(CoursePlans, TheWeekPlanCountsTheWaitingListAsUsed)
{
    THallLineFX q;
    // The span is the week from Monday 8 to Sunday 14 January. Course 700 leaves on the 15th and
    // is still listed, because it arrives within the week.
    q.SelectForCourseWeekPlan(QString(), QDateTime(QDate(2024, 1, 8), QTime(0, 0)),
                              QDateTime(QDate(2024, 1, 14), QTime(0, 0)), QDateTime(QDate(2024, 1, 8), QTime(0, 0)),
                              QString(), QString(), QString(), QString(), QString(), false);
    q.Open();
    // Used is 12 + 3 = 15 here, which leaves the same 5 places as in the plan search; only the
    // split between used and waiting is missing.
    EXPECT_EQ(Rows(q, {QStringLiteral("ReferenceNumber"), QStringLiteral("UsedPax"), QStringLiteral("AvailablePax"),
                       QStringLiteral("HallName")}),
              (QStringList{QStringLiteral("500/%1/5/Hall").arg(Recount(kMain, QStringLiteral("0,1,2,3,4,5,6"))),
                           QStringLiteral("600/0/8/Hall"), QStringLiteral("700/0/6/Hall")}));
}

TEST_F(CoursePlans, DatesAndTheProductNameChooseTheCourses)
{
    // The name is matched from its start, without regard to case and with leading blanks dropped.
    // A percent sign is an ordinary character and matches no product, where an unescaped LIKE
    // pattern would match them all. Empty dates give no course, even with a name that does not
    // restrict. Asked for 12 January alone, "Diving" finds 700 but not 600, which ended on the
    // 11th.
    const struct {
        const char* Name;
        QDateTime From;
        QDateTime To;
        const char* References;
    } cases[] = {
        {"", kFrom, kTo, "500,600,700"},
        {"", kFrom, kFrom, "500"},
        {"Clim", kFrom, kTo, "500"},
        {"clim", kFrom, kTo, "500"},
        {"  Div", kFrom, kTo, "600,700"},
        {"%", kFrom, kTo, ""},
        {"Diving", QDateTime(QDate(2024, 1, 12), QTime(0, 0)), QDateTime(QDate(2024, 1, 12), QTime(0, 0)), "700"},
        {"", QDateTime(), QDateTime(), ""},
    };
    for (const auto& c : cases) {
        THallLineFX q;
        q.SelectForCoursePlanSearch(QString::fromLatin1(c.Name), c.From, c.To, QDateTime(), false, 0, {});
        q.Open();
        EXPECT_EQ(Rows(q, {QStringLiteral("ReferenceNumber")}).join(QLatin1Char(',')),
                  QString::fromLatin1(c.References))
            << c.Name << " " << c.From.toString().toStdString();
    }
}

TEST_F(CoursePlans, TheWeekIsTheIsoWeekOnBothEngines)
{
    TXStateGuard work(QStringLiteral("CoursePlans.Weeks"));
    // The days lie mostly around New Year, where week and calendar year part: 30 December 2024 is
    // in week 1, 1 January 2021 in week 53 and 1 January 2023 in week 52. QDate::weekNumber
    // follows ISO 8601 and serves as the reference.
    for (const QDate& day : {QDate(2024, 1, 10), QDate(2024, 12, 30), QDate(2021, 1, 1), QDate(2020, 12, 31),
                             QDate(2023, 1, 1), QDate(2026, 12, 28)}) {
        TBaseQuery q(work.State());
        q.SetCommand(QStringLiteral("/*CoursePlans.Week*/SELECT ") + IsoWeekSQL(work.State()->Dialect(), ":Day"));
        // The day is passed as yyyyMMdd text, the form in which the fixture writes its date
        // columns.
        q.CommandParams().Set(QStringLiteral("Day"), day.toString(QStringLiteral("yyyyMMdd")));
        q.Open();
        EXPECT_EQ(q.FieldValue(0).toInt(), day.weekNumber()) << day.toString(Qt::ISODate).toStdString();
    }
    // The work has only read, so there is nothing to commit.
    work.Rollback();
}

TEST_F(CoursePlans, TheCoursesPersonsAndHalls)
{
    // The 12 leave out the 3 persons waiting and the instructor. Asked through attendee 502, the
    // total is again the 12 of the whole course and not the 3 of that reservation.
    EXPECT_EQ(THallMeetingListMX::GetPaxCount(kMain), 12);
    EXPECT_EQ(THallMeetingListMX::GetTotalPaxCount(kWaiting, false), 12);
    EXPECT_EQ(THallMeetingListMX::GetHallNameListPaxCount(kAttendee, 5001, true), 12);
    // Status 8 takes person 2 off the name list: 12 - 2 = 10.
    db.Exec("UPDATE Reservations SET Status = 8 WHERE ReferenceNumber = 501 AND GuestNumber = 2");
    EXPECT_EQ(THallMeetingListMX::GetHallNameListPaxCount(kAttendee, 5001, false), 10);
    EXPECT_EQ(THallMeetingListMX::GetHallNameListPaxCount(kMain, 5003, true), 0);
    EXPECT_EQ(THallMeetingListMX::GetHallNameListPaxCount(kMain, 5003, false), 1);
    const struct {
        int Reference;
        bool Main;
        const char* Lines;
    } cases[] = {{kMain, true, "5000,5001,5002"}, {kMain, false, "5000"}, {kAttendee, false, "5001"}};
    for (const auto& c : cases) {
        THallLineFX q;
        q.SelectForHallsAvailable(c.Reference, c.Main);
        q.Open();
        EXPECT_EQ(Rows(q, {QStringLiteral("ReservationConfLineNumber")}).join(QLatin1Char(',')),
                  QString::fromLatin1(c.Lines));
    }
    THallLineFX halls;
    halls.SelectForRoomHallNameList(kMain);
    halls.Open();
    EXPECT_TRUE(Rows(halls, {QStringLiteral("Name")}).isEmpty());
}

} // namespace

} // namespace vendrix
