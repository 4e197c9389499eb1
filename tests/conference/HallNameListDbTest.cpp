// The hall name-list manager on a database: the course arrival list of a
// reservation, the meeting check-in of exactly one period and its undo, a
// participant brought back onto the course (a no show to the system date, a
// cancelled head restored and both changes logged), the log entry of the head
// written once, the total of a participant's line against a recount, the date
// type of a charge, the refused charge with its reason, the name-list state and
// the instructor's hall on the instructor's line.

#include "CourseFixture.h"
#include "conference/halls/HallMeetingListMX.h"
#include "data/sets/BasicClient.h"
#include "settings/HotelSetupTX.h"
#include "types/ReservationStatusName.h"

#include <gtest/gtest.h>

namespace vendrix {

namespace {

// The span that check-in has to match exactly; the charge test hands the same two moments over as
// its bounds.
const QDateTime kStart(QDate(2024, 1, 10), QTime(9, 0));
const QDateTime kEnd(QDate(2024, 1, 12), QTime(16, 0));

class HallNameList : public TCourseTest {
protected:
    // Gives one "guest:note" string per link between a note and a guest, not one per note. A note
    // linked to guests 0 and 2 comes out as two neighbouring entries, "0:..." and "2:...". The
    // inner join drops notes without a link, so emptying the link table is enough to make this
    // list empty.
    QStringList Log(int AReference)
    {
        QSqlQuery q = db.Exec(
            QStringLiteral("SELECT X.GuestNumber, F.Note FROM FollowUp F"
                           " INNER JOIN ReservationFollowUpXTab X ON X.FollowUpNumber = F.FollowUpNumber"
                           " WHERE X.ReferenceNumber = %1 ORDER BY F.FollowUpNumber, X.GuestNumber")
                .arg(AReference));
        QStringList out;
        while (q.next())
            out << QStringLiteral("%1:%2").arg(q.value(0).toInt()).arg(q.value(1).toString());
        return out;
    }
};

// A reservation on the course resolves to its main reservation: asked for kWaiting, the manager
// reports kMain with the same five rows as kMain itself. The unknown 999 is no failure either: the
// refresh still answers true, with reference 0 and no rows.
TEST_F(HallNameList, RefreshingFindsTheCourseOrNothing)
{
    const struct {
        int Reference;
        int Main;
        int Rows;
    } cases[] = {{999, 0, 0}, {kWaiting, kMain, 5}, {kMain, kMain, 5}};
    for (const auto& c : cases) {
        THallMeetingListMX list;
        list.SetReferenceNumber(c.Reference);
        // Before the first refresh there is no dataset at all; afterwards there is one even
        // without rows. Callers can tell "not loaded" from "empty" by the null pointer.
        EXPECT_EQ(list.GetMasterDataset(), nullptr);
        EXPECT_TRUE(list.RefreshData(nullptr, {}));
        EXPECT_EQ(list.ReferenceNumber(), c.Main);
        ASSERT_NE(list.GetMasterDataset(), nullptr);
        EXPECT_EQ(list.GetMasterDataset()->RecordCount(), c.Rows) << c.Reference;
        // Filling the list must not count as an edit, or a list that was merely opened would look
        // unsaved.
        EXPECT_FALSE(list.Modified());
    }
}

// The steps build on each other: the undo works on the rows the first step has set to rsInhouse,
// so their order matters.
TEST_F(HallNameList, CheckInTakesExactlyThePeriodAndUndoesIt)
{
    StoreGlobal(hsNameListMeetingEnabled, QStringLiteral("1"));
    StoreGlobal(hsEventsEnableAddReservation, QStringLiteral("1"));
    // The settings are cached, so the cache is cleared after they are stored and before the code
    // that reads them runs.
    THotelSetupTX::CacheClear(true);
    const struct {
        bool Undo;
        int Expected;
    } steps[] = {{false, rsInhouse}, {true, rsConfirmed}};
    for (const auto& step : steps) {
        InWork([&](TDbState* AState) { THallMeetingListMX::CheckinHallMeetings(AState, 1, kStart, kEnd, step.Undo); });
        for (const auto& [reference, guest] : {std::pair{kMain, 0}, {kMain, 1}, {kAttendee, 0}, {kAttendee, 2}})
            EXPECT_EQ(Status(reference, guest), step.Expected) << reference << "/" << guest;
        // This reservation must pass through both steps unchanged. Its guest 1 stands on the
        // waiting list, which also shows that the undo does not simply confirm whoever it meets.
        EXPECT_EQ(Status(kWaiting, 0), rsConfirmed);
        EXPECT_EQ(Status(kWaiting, 1), rsWaitinglist);
    }
}

// Same period and same head as in the check-in test, but hsEventsEnableAddReservation is not
// stored here. The head stays confirmed where that test saw rsInhouse, so one setting alone has no
// effect.
TEST_F(HallNameList, CheckInNeedsBothSettings)
{
    StoreGlobal(hsNameListMeetingEnabled, QStringLiteral("1"));
    THotelSetupTX::CacheClear(true);
    InWork([&](TDbState* AState) { THallMeetingListMX::CheckinHallMeetings(AState, 1, kStart, kEnd, false); });
    EXPECT_EQ(Status(kMain, 0), rsConfirmed);
}

TEST_F(HallNameList, AMoveGivesTheLinesParticipantsTheNewStay)
{
    // Takes the stays of both reservations as text. The order by reference and guest fixes the
    // positions: the three persons of 501 come first and those of 502 follow, which the comparison
    // at the end relies on.
    const auto stays = [&] {
        QSqlQuery q = db.Exec(
            QStringLiteral("SELECT ReferenceNumber, GuestNumber, ArrivalDate, ArrivalTime,"
                           " DepartureDate, DepartureTime FROM Reservations"
                           " WHERE ReferenceNumber IN (501, 502) ORDER BY ReferenceNumber, GuestNumber"));
        QStringList out;
        while (q.next())
            out << QStringLiteral("%1/%2 %3 %4-%5 %6")
                       .arg(q.value(0).toInt())
                       .arg(q.value(1).toInt())
                       .arg(q.value(2).toString(), q.value(3).toString(), q.value(4).toString(), q.value(5).toString());
        return out;
    };
    // The number of the settings row is kept so that the same row can be switched on later,
    // instead of a second one being stored beside it.
    const int enabled = StoreGlobal(hsNameListMeetingEnabled, QStringLiteral("0"));
    const QStringList before = stays();
    // One call used twice, so the setting is the sole difference between the two runs.
    const auto move = [&] {
        InWork([&](TDbState* AState) {
            // Each end of the stay is put together from two values, the day of the first and the
            // time of the second. 1 February 00:00 with 1 January 2000 08:30 gives "20240201
            // 08:30"; neither the midnight nor the year 2000 may reach the rows.
            THallMeetingListMX::MoveHallNamelistGuests(
                AState, 5001, QDateTime(QDate(2024, 2, 1), QTime(0, 0)), QDateTime(QDate(2000, 1, 1), QTime(8, 30)),
                QDateTime(QDate(2024, 2, 2), QTime(0, 0)), QDateTime(QDate(2000, 1, 1), QTime(15, 45)));
        });
    };
    move();
    EXPECT_EQ(stays(), before) << "only with name lists of meetings";
    db.Exec("UPDATE HotelSetup SET KeyValue = '1' WHERE HotelSetUpNumber = :n", P({{"n", enabled}}));
    // Without this the second move could still work with the cached "0" and leave the stays as
    // they were.
    THotelSetupTX::CacheClear(true);
    move();
    // mid(3) skips the three old rows of 501 and keeps the rows of 502, which have to be the same
    // as before the move.
    EXPECT_EQ(stays(), (QStringList{QStringLiteral("501/0 20240201 08:30-20240202 15:45"),
                                    QStringLiteral("501/1 20240201 08:30-20240202 15:45"),
                                    QStringLiteral("501/2 20240201 08:30-20240202 15:45")}
                        + before.mid(3)));
}

// Rebooking works on a single person: guest 2 gets a new arrival, while guest 1 of the same
// reservation keeps 9 January.
TEST_F(HallNameList, RebookingANoShowMovesItsArrivalToTheSystemDate)
{
    db.Exec("UPDATE Reservations SET Status = 8 WHERE ReferenceNumber = 501 AND GuestNumber = 2");
    InWork([&](TDbState* AState) { THallMeetingListMX::RebookHallnamelistReservation(AState, kAttendee, 2); });
    EXPECT_EQ(Status(kAttendee, 2), rsConfirmed);
    EXPECT_EQ(Value("SELECT ArrivalDate FROM Reservations WHERE ReferenceNumber = 501 AND GuestNumber = 2").toString(),
              QStringLiteral("20240105"));
    EXPECT_EQ(Value("SELECT ArrivalDate FROM Reservations WHERE ReferenceNumber = 501 AND GuestNumber = 1").toString(),
              QStringLiteral("20240109"));
    const QString change = QStringLiteral("Status for 501/2 changed from %1 to %2")
                               .arg(ReservationStatusName(rsNoShow), ReservationStatusName(rsConfirmed));
    // One change makes two entries, one for the head (0) and one for the person (2), both with the
    // same text naming 501/2.
    EXPECT_EQ(Log(kAttendee), (QStringList{QStringLiteral("0:") + change, QStringLiteral("2:") + change}));
}

// A person cannot come back under a cancelled head, so one call changes two statuses: the head
// from cancelled and guest 1 from the waiting list, both to confirmed.
TEST_F(HallNameList, RebookingUnderACancelledHeadRestoresItAndLogsBoth)
{
    db.Exec("UPDATE Reservations SET Status = 7 WHERE ReferenceNumber = 502 AND GuestNumber = 0");
    InWork([&](TDbState* AState) { THallMeetingListMX::RebookHallnamelistReservation(AState, kWaiting, 1); });
    EXPECT_EQ(Status(kWaiting, 0), rsConfirmed);
    EXPECT_EQ(Status(kWaiting, 1), rsConfirmed);
    const QString head = QStringLiteral("Status for 502/0 changed from %1 to %2")
                             .arg(ReservationStatusName(rsCancelled), ReservationStatusName(rsConfirmed));
    const QString person = QStringLiteral("Status for 502/1 changed from %1 to %2")
                               .arg(ReservationStatusName(rsWaitinglist), ReservationStatusName(rsConfirmed));
    // Three entries for two changes. The head's own change is linked once, to guest 0, and comes
    // first because it was written first; the person's change is linked to the head and to the
    // person.
    EXPECT_EQ(Log(kWaiting),
              (QStringList{QStringLiteral("0:") + head, QStringLiteral("0:") + person, QStringLiteral("1:") + person}));
}

// A note is linked to the head and to the person it concerns. When the person is the head, these
// are the same guest, and a second link would show the note twice.
TEST_F(HallNameList, TheHeadsLogEntryIsWrittenOnce)
{
    const struct {
        int Guest;
        int Entries;
    } cases[] = {{0, 1}, {1, 2}};
    for (const auto& c : cases) {
        // Removing the links is enough to start each case from nothing, as Log reads notes through
        // them.
        db.Exec("DELETE FROM ReservationFollowUpXTab");
        InWork([&](TDbState* AState) {
            THallMeetingListMX::WriteToLog(AState, kAttendee, c.Guest, fst2Unknown, QStringLiteral("Moved"),
                                           fustChanged);
        });
        EXPECT_EQ(Log(kAttendee).size(), c.Entries) << c.Guest;
    }
}

// The total depends on the product. With 100 as the price, 3 rooms and 3 days, product 901 gives 3
// * 100 * 3 = 900 whatever the number of persons, and product 900 gives 4 * 100 * 3 * 3 = 3600 for
// 4 adults.
TEST_F(HallNameList, TheLinesTotalFollowsItsPersonsAndProduct)
{
    Person(800, 0, 0, QStringLiteral("Firm"), QStringLiteral("Eight"));
    Person(800, 1, 0, QStringLiteral("Eva"), QStringLiteral("Lund"));
    // From 1 to 3 January is three days, since both the first and the last day count.
    CourseLine(
        {8000, 800, 1, 1, 1, QStringLiteral("10:00"), 0, QStringLiteral("20240101"), QStringLiteral("20240103"), 901});
    Participant(800, 1, 8000, 1);
    const struct {
        int Product;
        int Adults;
        int Rooms;
    } cases[] = {{901, 4, 3}, {900, 4, 3}, {900, 0, 3}};
    for (const auto& c : cases) {
        // The price is set again in each round because the update under test writes to that column
        // too. The children are set to 0 so that the adults alone make up the persons.
        db.Exec("UPDATE ReservationConferenceLine SET ProductNumber = :p, Adults = :a, Children1 = 0, Children2 = 0,"
                " NumberOfRooms = :r, Price = 100 WHERE ReservationConfLineNumber = 8000",
                P({{"p", c.Product}, {"a", c.Adults}, {"r", c.Rooms}}));
        InWork([&](TDbState* AState) { THallMeetingListMX::UpdateHallTotalPrice(AState, 800, 1); });
        // The recount: both days counted, a fixed price per unit, otherwise per person.
        const int days = 3;
        const bool fixed = c.Product == 901;
        // With no adults left the price itself is written back as 0, not just the total.
        const double price = c.Adults == 0 ? 0 : 100;
        const double total = fixed ? c.Rooms * price * days : c.Adults * price * c.Rooms * days;
        EXPECT_DOUBLE_EQ(
            Value("SELECT TotalPrice FROM ReservationConferenceLine WHERE ReservationConfLineNumber = 8000").toDouble(),
            total)
            << c.Product << "/" << c.Adults;
        EXPECT_DOUBLE_EQ(
            Value("SELECT Price FROM ReservationConferenceLine WHERE ReservationConfLineNumber = 8000").toDouble(),
            price);
    }
    EXPECT_DOUBLE_EQ(
        Value("SELECT COALESCE(TotalPrice, -1) FROM ReservationConferenceLine WHERE ReservationConfLineNumber = 5000")
            .toDouble(),
        -1);
    InWork([&](TDbState* AState) { THallMeetingListMX::UpdateHallTotalPrice(AState, kMain, 1); });
    EXPECT_DOUBLE_EQ(
        Value("SELECT COALESCE(TotalPrice, -1) FROM ReservationConferenceLine WHERE ReservationConfLineNumber = 5003")
            .toDouble(),
        -1);
}

TEST_F(HallNameList, TheLinesPersonsFollowItsParticipants)
{
    InWork([&](TDbState* AState) { THallMeetingListMX::UpdateHallLinePaxCount(AState, kAttendee, 1); });
    EXPECT_EQ(Value("SELECT Adults FROM ReservationConferenceLine WHERE ReservationConfLineNumber = 5001").toInt(), 12);
}

// Arrival gives 0, a day in between 1 and departure 2. The first and last day have types of their
// own, so comparing them as ordinary days of the stay would date the charge wrongly.
TEST_F(HallNameList, AChargeIsDatedByTheDayOfTheStay)
{
    const QDate arrival(2024, 1, 10);
    const QDate departure(2024, 1, 12);
    const struct {
        QDate Day;
        int Type;
    } cases[] = {{arrival, 0}, {QDate(2024, 1, 11), 1}, {departure, 2}};
    for (const auto& c : cases)
        EXPECT_EQ(THallMeetingListMX::ChargeDateType(c.Day, arrival, departure), c.Type);
}

// Nobody is signed in for either case, yet 4 January is refused for its date. The date is
// therefore examined before the user, and 10 January gets past it to the second reason.
TEST_F(HallNameList, ARefusedChargeAnswersItsReason)
{
    const struct {
        QDate Day;
        const char* Reason;
    } cases[] = {{QDate(2024, 1, 4), "The charge date lies before the system date."},
                 {QDate(2024, 1, 10), "Nobody is signed in."}};
    for (const auto& c : cases) {
        // Declared inside the loop, so a reason left by the first case cannot satisfy the second.
        QString reason;
        InWork([&](TDbState* AState) {
            EXPECT_FALSE(THallMeetingListMX::ChargeProduct(AState, kAttendee, 1, 900, 1, 0,
                                                           QDateTime(c.Day, QTime(12, 0)), kStart, kEnd,
                                                           TCurrency::FromInt(100), reason));
        });
        EXPECT_EQ(reason, QString::fromLatin1(c.Reason));
    }
}

TEST_F(HallNameList, TheNameListState)
{
    InWork([&](TDbState* AState) {
        // An unknown reservation counts as having its list added, so true does not prove that the
        // reservation exists.
        EXPECT_TRUE(THallMeetingListMX::IsHallNameListAdded(AState, 999));
        EXPECT_TRUE(THallMeetingListMX::IsHallNameListAdded(AState, kAttendee));
        EXPECT_FALSE(THallMeetingListMX::IsHallNamelistCustomerNumbersAdded(AState, kAttendee));
        EXPECT_EQ(THallMeetingListMX::GetHallLineIDForGuest(AState, kAttendee, 2), 5001);
        EXPECT_EQ(THallMeetingListMX::GetGuestDepartureDate(AState, kAttendee, 1), QDate(2024, 1, 13));
        EXPECT_EQ(THallMeetingListMX::GetGuestReservationStatus(AState, kWaiting, 1), rsWaitinglist);
        EXPECT_TRUE(THallMeetingListMX::SetGuestMedicalsState(AState, kWaiting, 1, 5002, true));
        // Same line and same value as the call before, but for the head, who gets false. The
        // answer depends on the person, not just on the line.
        EXPECT_FALSE(THallMeetingListMX::SetGuestMedicalsState(AState, kWaiting, 0, 5002, true));
        THallMeetingListMX::SaveCommentOnGuest(AState, kWaiting, 1, QStringLiteral("Needs a helmet"));
    });
    // Without its links 502 no longer counts as added, unlike the unknown 999. The comment saved
    // in the earlier unit of work is still found, so it does not depend on these rows.
    db.Exec("DELETE FROM ReservationMeetingXTab WHERE ReferenceNumber = 502");
    InWork([&](TDbState* AState) {
        EXPECT_FALSE(THallMeetingListMX::IsHallNameListAdded(AState, kWaiting));
        EXPECT_EQ(THallMeetingListMX::GetCommentOnGuest(AState, kWaiting, 1), QStringLiteral("Needs a helmet"));
    });
}

TEST_F(HallNameList, TheInstructorsLineGetsAndLosesTheInstructorsHall)
{
    // Ties customer 70 to hall 30, the source from which the instructor's line gets its hall.
    db.Exec("INSERT INTO CustomerConferenceRoomXtab (FK_CustomerNumber, FK_ConferenceRoomNumber) VALUES (70, 30)");
    // NULL and 0 both read as 0 here, so the check after the removal accepts either form of "no
    // hall".
    const auto hall = [&] {
        return Value("SELECT COALESCE(ConferenceRoomNumber, 0) FROM ReservationConferenceLine"
                     " WHERE ReservationConfLineNumber = 5003")
            .toInt();
    };
    InWork([&](TDbState* AState) { THallMeetingListMX::AddHallNumberForInstructor(AState, kMain, 1); });
    EXPECT_EQ(hall(), 30);
    InWork([&](TDbState* AState) { THallMeetingListMX::RemoveInstructorHallNumber(AState, kMain, 1); });
    EXPECT_EQ(hall(), 0);
    // Only a main course's person gets the hall.
    db.Exec("UPDATE ReservationAddress SET LINK = 70 WHERE AddressNumber = 5011");
    InWork([&](TDbState* AState) { THallMeetingListMX::AddHallNumberForInstructor(AState, kAttendee, 1); });
    EXPECT_EQ(Value("SELECT ConferenceRoomNumber FROM ReservationConferenceLine WHERE ReservationConfLineNumber = 5001")
                  .toInt(),
              1);
}

} // namespace

} // namespace vendrix
