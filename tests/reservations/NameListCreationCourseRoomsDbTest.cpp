// The course rooms of reservation 500 on both engines: its room line keeps its
// initial rooms less those of the attendees with a room, in the caller's unit of
// work, also when two tills add attendees at the same time, and whether enough
// rooms are booked for a wanted number.

#include "MainReservationFixture.h"
#include "data/sets/BaseQuery.h"
#include "schema/defs/ReservationMeetingXTabDef.h"
#include "schema/defs/ReservationReservationXtabDef.h"
#include "settings/HotelSetupTX.h"

#include <gtest/gtest.h>
#include <atomic>
#include <chrono>
#include <thread>

namespace vendrix {

namespace {

// Works on course 500 with attendees added as reservations of their own. Rows are written directly
// by SQL, the room count is updated through the person set, and the result is read back from the
// table.
class NameListCreationCourseRooms : public TMainReservationTest {
protected:
    void SetUp() override
    {
        TMainReservationTest::SetUp();
        const TOrvantaDef& c = OrvantaDef();
        db.CreateTable(c.ReservationReservationXtab());
        db.CreateTable(c.ReservationMeetingXTab());
        // The course 500 is the main reservation of its group; its lines were
        // booked with 5 rooms.
        db.Exec("INSERT INTO ReservationReservationXtab (FK_ReferenceNumber, FK_ReferenceNumberSub) VALUES (500, 500)");
        // Both the initial and the current rooms are set to 5: the update counts down from the
        // initial number, so repeated updates do not subtract the same attendee twice.
        db.Exec(
            "UPDATE ReservationRoomline SET InitialNumberOfRooms = 5, NumberOfRooms = 5 WHERE LINENUMBER IN (1, 2)");
        // The room count is only kept up while this setting is on; the tests that need it off
        // switch it themselves.
        ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsRoomAssignmentBasedOnMainReservation, true, 0));
    }

    // Attendee AIndex: its own reservation 600 + AIndex with a line of one room, whose guest
    // address is that of the course's participant 10 + AIndex (with a meeting link).
    static QStringList AttendeeRows(int AIndex, int ARooms = 1)
    {
        const int reference = 600 + AIndex;
        const int line = 60 + AIndex;
        const int address = 90 + AIndex;
        // Returned as statements rather than executed, so that the same rows can be written
        // directly or inside a caller's unit of work. The address statement links one address both
        // to the attendee's guest 1 and to the participant of 500, which is what ties the two
        // reservations together.
        return {
            QStringLiteral("INSERT INTO ReservationReservationXtab (FK_ReferenceNumber, FK_ReferenceNumberSub)"
                           " VALUES (500, %1)")
                .arg(reference),
            QStringLiteral("INSERT INTO Reservations (ReferenceNumber, GuestNumber, Status) VALUES (%1, 1, 0)")
                .arg(reference),
            QStringLiteral("INSERT INTO ReservationRoomline (LINENUMBER, NumberOfRooms, ArrivalDate, DepartureDate)"
                           " VALUES (%1, %2, '20240501', '20240505')")
                .arg(line)
                .arg(ARooms),
            QStringLiteral("INSERT INTO ReservationRoomLineXTab (ReferenceNumber, GuestNumber, LINENUMBER)"
                           " VALUES (%1, 1, %2)")
                .arg(reference)
                .arg(line),
            QStringLiteral("INSERT INTO ReservationAddressXTab (REFERENCENUMBER, GUESTNUMBER, AddressTypeNumber,"
                           " ADDRESSNUMBER) VALUES (%1, 1, 1, %2), (500, %3, 1, %2)")
                .arg(reference)
                .arg(address)
                .arg(10 + AIndex),
            QStringLiteral(
                "INSERT INTO ReservationMeetingXTab (ReferenceNumber, GuestNumber, ReservationConfLineNumber)"
                " VALUES (500, %1, 81)")
                .arg(10 + AIndex),
        };
    }
    void AddAttendee(int AIndex, int ARooms = 1)
    {
        for (const QString& sql : AttendeeRows(AIndex, ARooms))
            db.Exec(sql);
    }
    // Runs every statement on the given state, so the rows belong to that unit of work and are
    // committed with it.
    static void AddAttendee(TDbState* AState, int AIndex)
    {
        for (const QString& sql : AttendeeRows(AIndex)) {
            TBaseQuery q(AState);
            q.SetCommand(sql);
            q.ExecSQL();
        }
    }
    // The course line's stored rooms after an update on the head's person set.
    int UpdateAndStore()
    {
        // Goes to the head first because the course's line hangs on guest 0, and returns the
        // number found in the table after saving, not the one held by the set.
        TReservationPerson& p = OpenPersons();
        EXPECT_TRUE(p.GotoGuest(0));
        p.UpdateNumberOfRooms();
        EXPECT_TRUE(p.RoomlinesExists());
        const int line = p.RoomLine().LineNumber();
        SavePersons();
        return StoredRooms(line);
    }
    int StoredRooms(int ALine)
    {
        return Count(QStringLiteral("SELECT NumberOfRooms FROM ReservationRoomline WHERE LINENUMBER = %1").arg(ALine));
    }
};

TEST_F(NameListCreationCourseRooms, TheCourseLineKeepsItsInitialRoomsLessTheAttendeesRooms)
{
    struct Case {
        const char* Why;
        int Attendee;
        int Rooms;
        int Expected;
    };
    // The attendees add up from case to case, so the order matters: 5, then 5 - 1 = 4, then 4 - 3
    // = 1, and last 1 - 2, which is held at 0.
    const Case cases[] = {
        {"no attendee yet", 0, 0, 5},
        {"an attendee with a room", 1, 1, 4},
        {"an attendee with three rooms", 2, 3, 1},
        {"more rooms than the course booked: none left, never below", 3, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Why);
        // Attendee 0 stands for adding nobody.
        if (c.Attendee > 0)
            AddAttendee(c.Attendee, c.Rooms);
        EXPECT_EQ(UpdateAndStore(), c.Expected);
    }
    // Only 601 with its one room is left, so the line goes from 0 back up to 5 - 1 = 4. This shows
    // the number is worked out anew and not just lowered.
    db.Exec("UPDATE Reservations SET Status = 7 WHERE ReferenceNumber IN (602, 603)");
    EXPECT_EQ(UpdateAndStore(), 4) << "cancelled attendees give their rooms back";

    ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsRoomAssignmentBasedOnMainReservation, false, 0));
    // All attendees are active again, so an update that still counted them would store 0; the 4 of
    // the step before must remain.
    db.Exec("UPDATE Reservations SET Status = 0");
    EXPECT_EQ(UpdateAndStore(), 4) << "rooms not assigned from the main reservation: the line is left";
}

TEST_F(NameListCreationCourseRooms, TwoTillsAddingAttendeesAtOnceAreBothCounted)
{
    // Set once the first till has updated but not committed; it holds the second till back until
    // then, so the two units of work are sure to overlap.
    std::atomic<bool> firstUpdated{false};
    std::atomic<bool> failed{false};
    // A plain int is enough: only the first till writes it, and it is read after both threads have
    // been joined.
    int line = 0;
    // Each till has its own unit of work and its own person set. Exceptions are caught inside,
    // because one leaving a thread function would end the whole program.
    auto till = [&](int AAttendee, bool AFirst) {
        try {
            if (!AFirst)
                while (!firstUpdated)
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
            TXStateGuard unit(QStringLiteral("CourseRoomsTill%1").arg(AAttendee));
            // The attendee is added in the same unit before the count, so the till's own update
            // already sees it.
            AddAttendee(unit.State(), AAttendee);
            TReservationPerson persons(unit.State());
            persons.SetSearchReferenceNumber(500);
            persons.Open();
            persons.GotoGuest(0);
            persons.UpdateNumberOfRooms();
            if (AFirst) {
                line = persons.RoomLine().LineNumber();
                firstUpdated = true;
                // The other till reads and writes while this one has not committed.
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
            }
            unit.Commit();
        } catch (const std::exception& AError) {
            failed = true;
            // Also set on an error, or the second till would wait for ever and the join below
            // would never return.
            firstUpdated = true;
            ADD_FAILURE() << AError.what();
        }
    };
    std::thread first(till, 1, true);
    std::thread second(till, 2, false);
    first.join();
    second.join();
    // Checked only after both joins, since leaving the function with a thread still joinable would
    // end the program.
    ASSERT_FALSE(failed);
    // If the second till counted without the first one's attendee, it would store 5 - 1 = 4 over
    // the first result.
    EXPECT_EQ(StoredRooms(line), 3) << "5 booked, less one room of each attendee";
}

TEST_F(NameListCreationCourseRooms, EnoughRoomsUnlessTheCourseMayBeOverbooked)
{
    // The initial number stays at 5 while the current one drops to 2, so refusing 3 rooms shows
    // that the current number decides.
    db.Exec("UPDATE ReservationRoomline SET NumberOfRooms = 2 WHERE LINENUMBER IN (1, 2)");
    struct Case {
        const char* Why;
        bool ByMain, Overbooking;
        int Wanted;
        bool Enough;
    };
    // Only the first case refuses. Exactly as many rooms as booked is enough, and either setting
    // alone lifts the limit.
    const Case cases[] = {
        {"3 wanted of a line of 2", true, false, 3, false},
        {"2 wanted of a line of 2", true, false, 2, true},
        {"overbooking the course allowed", true, true, 3, true},
        {"rooms not assigned from the main reservation", false, false, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Why);
        // Both settings are written in every case, so none depends on what the case before left
        // behind, and before the set is opened.
        ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsRoomAssignmentBasedOnMainReservation, c.ByMain, 0));
        ASSERT_TRUE(THotelSetupTX::SetSettingBool(hsAllowCourseOverbookingOfRoom, c.Overbooking, 0));
        TReservationPerson& p = OpenPersons();
        ASSERT_TRUE(p.GotoGuest(0));
        ASSERT_TRUE(p.RoomlinesExists());
        EXPECT_EQ(p.EnoughRooms(c.Wanted), c.Enough);
        SavePersons();
    }
}

} // namespace

} // namespace vendrix
