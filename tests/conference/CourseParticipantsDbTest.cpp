// The participants of a course on a database: the counts by reservation and
// person, a person without rows, the medicals flag answering whether it was
// written, the hall name list by its criteria and with the periods of an internal
// course, the invoice name list and the course arrivals with their instructor
// roles.

#include "CourseFixture.h"
#include "conference/halls/ReservationMeetingXTabFX.h"
#include "settings/HotelSetupTX.h"

#include <gtest/gtest.h>

namespace vendrix {

namespace {

// Adds nothing to the fixture; it gives these tests their own suite name.
class CourseParticipants : public TCourseTest {};

TEST_F(CourseParticipants, CountsLeaveOutTheGuestAskedFor)
{
    // The count is of participant rows, not of adults, and leaves out the guest passed in.
    // Reservation 501 has rows for guests 0, 1 and 2: leaving out one of them gives 2, while guest
    // 9 has no row and the count stays 3. Reservation 502 has a single row, for guest 1, so asking
    // for that guest gives 0.
    const struct {
        int Reference;
        int Guest;
        int Count;
    } cases[] = {{kAttendee, 0, 2}, {kAttendee, 1, 2}, {kAttendee, 2, 2}, {kAttendee, 9, 3},
                 {kWaiting, 0, 1},  {kWaiting, 1, 0},  {999, 0, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(TReservationMeetingXTabFX::GetCount(c.Reference, c.Guest), c.Count) << c.Reference << "/" << c.Guest;
    // Still booked only: the waiting list counts, a cancelled person not.
    db.Exec("UPDATE Reservations SET Status = 7 WHERE ReferenceNumber = 501 AND GuestNumber = 2");
    // Without a guest the head is counted as well: guests 0 and 1 remain once person 2 is
    // cancelled.
    EXPECT_EQ(TReservationMeetingXTabFX::GetCount(kAttendee), 2);
    EXPECT_EQ(TReservationMeetingXTabFX::GetCount(kWaiting), 1);
    // The total of the line still includes the 2 adults of the cancelled person: 10 + 2 = 12.
    // Unlike the count above, it does not go by status.
    EXPECT_EQ(TReservationMeetingXTabFX::GetTotalPaxCount(5001), 12);
}

TEST_F(CourseParticipants, APersonWithoutRowsAnswersNothing)
{
    // The head of 502 exists as a person but takes part in no line, and 0 stands for that.
    EXPECT_EQ(TReservationMeetingXTabFX::GetConferenceLineNumber(kWaiting, 0), 0);
    EXPECT_FALSE(TReservationMeetingXTabFX::IsExistsMeetingLine(kWaiting, 0));
    EXPECT_EQ(TReservationMeetingXTabFX::GetConferenceLineNumber(kAttendee, 2), 5001);
    EXPECT_FALSE(TReservationMeetingXTabFX::GetIsHallNamelistCreated(600));
    EXPECT_TRUE(TReservationMeetingXTabFX::GetIsHallNamelistCreated(kWaiting));
    InWork([&](TDbState* AState) {
        EXPECT_EQ(TReservationMeetingXTabFX::GetOutlookEntryID(AState, kWaiting, 0), QString());
        EXPECT_FALSE(TReservationMeetingXTabFX::ExistsOutlookEntryID(AState, kWaiting, 0));
        EXPECT_FALSE(TReservationMeetingXTabFX::GetIsHallNamelistCreated(AState, 5000));
        EXPECT_TRUE(TReservationMeetingXTabFX::GetIsHallNamelistCreated(AState, 5001));
    });
}

TEST_F(CourseParticipants, TheMedicalsFlagAnswersWhetherARowWasWritten)
{
    InWork([&](TDbState* AState) {
        // Person 1 of 501 has a row for 5001 but none for 5002, so the second call finds nothing
        // to update and answers false, although both person and line exist.
        EXPECT_TRUE(TReservationMeetingXTabFX::UpdateIsMedicalsDelivered(AState, kAttendee, 1, 5001, true));
        EXPECT_FALSE(TReservationMeetingXTabFX::UpdateIsMedicalsDelivered(AState, kAttendee, 1, 5002, true));
        EXPECT_TRUE(TReservationMeetingXTabFX::GetIsMedicalsDelivered(AState, kAttendee, 1, 5001));
    });
    // Read after InWork has committed. The sum packs reference and guest into one number, 501 * 10
    // + 1 = 5011, and the one-element list shows that no other row was touched.
    EXPECT_EQ(Ints("SELECT ReferenceNumber * 10 + GuestNumber FROM ReservationMeetingXTab"
                   " WHERE IsMedicalsDelivered = 1"),
              QList<int>{5011});
}

TEST_F(CourseParticipants, TheNameListByItsCriteria)
{
    const struct {
        int Reference;
        int Guest;
        int Line;
        const char* Rows; // reference/guest, ordered
    } cases[] = {
        {0, 0, 0, "500/1 501/0 501/1 501/2 502/1"},
        {kAttendee, 0, 0, "501/0 501/1 501/2"},
        {kMain, 1, 0, "500/1"},
        {0, 0, 5002, "502/1"},
        {kWaiting, 0, 5001, ""},
    };
    for (const auto& c : cases) {
        TNLCriteria criteria;
        criteria.NLCReferenceNumber = c.Reference;
        criteria.NLCGuestNumber = c.Guest;
        criteria.NLCReservationConfLineNumber = c.Line;
        TReservationMeetingXTabFX q;
        q.SelectForHallNameList(criteria);
        q.Open();
        QStringList rows = Rows(q, {QStringLiteral("ReferenceNumber"), QStringLiteral("GuestNumber")});
        // The order of the list is not tested here, so the rows are sorted before they are
        // compared.
        rows.sort();
        EXPECT_EQ(rows.join(QLatin1Char(' ')), QString::fromLatin1(c.Rows)) << c.Reference << "/" << c.Line;
    }
}

TEST_F(CourseParticipants, AnInternalCourseShowsTheLinesOrThePersonsPeriod)
{
    StoreGlobal(hsInternalCourseProduction, QStringLiteral("1"));
    // The settings cache is cleared after the store, so that the query goes by the new value and
    // not by one read earlier.
    THotelSetupTX::CacheClear(true);
    // Person 1 of 501 stays from 9 to 13 January while the line runs from 10 to 12, so the
    // expected period is the person's own. The days are the difference of the dates, 13 - 9 = 4;
    // the course plan search counts both end days instead.
    const struct {
        int Reference;
        int Guest;
        QDate Arrival;
        QDate Departure;
        int Days;
    } cases[] = {{kMain, 1, QDate(2024, 1, 10), QDate(2024, 1, 12), 2},
                 {kAttendee, 1, QDate(2024, 1, 9), QDate(2024, 1, 13), 4}};
    for (const auto& c : cases) {
        TNLCriteria criteria;
        criteria.NLCReferenceNumber = c.Reference;
        criteria.NLCHotelCustomerNumber = 10;
        TReservationMeetingXTabFX q;
        q.SelectForHallNameList(criteria);
        q.Open();
        // Without this flag a list lacking the guest would pass, since the checks in the loop
        // would not run.
        bool found = false;
        for (q.First(); !q.Eof(); q.Next()) {
            if (q.FieldByName(QStringLiteral("GuestNumber")).toInt() != c.Guest)
                continue;
            found = true;
            EXPECT_EQ(q.FieldByName(QStringLiteral("ArrivalDate")).toDate(), c.Arrival) << c.Reference;
            EXPECT_EQ(q.FieldByName(QStringLiteral("DepartureDate")).toDate(), c.Departure) << c.Reference;
            EXPECT_EQ(q.FieldByName(QStringLiteral("NumberOfDays")).toInt(), c.Days) << c.Reference;
        }
        EXPECT_TRUE(found) << c.Reference;
    }
}

TEST_F(CourseParticipants, TheInvoiceListLeavesOutASlashOrNoName)
{
    // Takes 502 off the waiting list, so that the missing name and not the status keeps its person
    // out.
    db.Exec("UPDATE Reservations SET Status = 0 WHERE ReferenceNumber = 502");
    // For 501 the list holds Anna Berg alone: Bo's last name begins with a slash, and the head is
    // not listed although it has a participant row.
    const struct {
        int Reference;
        const char* Names;
    } cases[] = {{kAttendee, "Anna Berg"}, {kWaiting, ""}, {kMain, "Ida Holm"}};
    for (const auto& c : cases) {
        TReservationMeetingXTabFX q;
        q.SelectNamelist4Invoice(false);
        q.Params().Set(QStringLiteral("ReferenceNumber"), c.Reference);
        q.Open();
        EXPECT_EQ(Rows(q, {QStringLiteral("NameToPrint")}).join(QLatin1Char(',')), QString::fromLatin1(c.Names))
            << c.Reference;
    }
}

TEST_F(CourseParticipants, TheCourseArrivalsWithTheirInstructorRoles)
{
    // Customer 70 gets two roles for product 900 and one for 901. The row for 901 shows that roles
    // count for the course's own product: "Lead" must appear once.
    db.Exec("INSERT INTO CategoryGroup (GroupNumber, Type, GText) VALUES (4, 4, 'Instructors')");
    db.Exec("INSERT INTO Category (CategoryNumber, Text) VALUES (41, 'Lead'), (42, 'Belay')");
    db.Exec("INSERT INTO CustomerProductCatGroupXtab (FK_CustomerNumber, FK_ProductNumber, FK_CategoryGroupNumber,"
            " FK_CategoryNumber) VALUES (70, 900, 4, 41), (70, 900, 4, 42), (70, 901, 4, 41)");
    // An empty status set does not restrict the list. The roles come joined by a semicolon in the
    // order of their texts, "Belay;Lead", although Lead was stored first. The 3 in "502/1/3/" is
    // the number of adults, not the status.
    const struct {
        TReservationStatusSet Statuses;
        const char* Rows; // reference/guest/pax/roles, ordered
    } cases[] = {
        {{}, "500/1/1/Belay;Lead 501/0/0/ 501/1/10/ 501/2/2/ 502/1/3/"},
        {{rsWaitinglist}, "502/1/3/"},
    };
    for (const auto& c : cases) {
        TReservationMeetingXTabFX q;
        q.SelectCourseArrivals(kMain, true, false, c.Statuses);
        q.Open();
        // Here the rows are compared unsorted, so the order by reference and guest is part of what
        // is tested.
        EXPECT_EQ(Rows(q, {QStringLiteral("ReferenceNumber"), QStringLiteral("GuestNumber"), QStringLiteral("Pax"),
                           QStringLiteral("InstructorRoleText")})
                      .join(QLatin1Char(' ')),
                  QString::fromLatin1(c.Rows));
    }
}

} // namespace

} // namespace vendrix
