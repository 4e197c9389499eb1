// The status change of a reservation guest, on both engines: each booking rule
// that refuses it with its code and text, what an accepted change writes (the
// guest, its room line, its table bookings, the log entry), the course head
// cancelled with its last attendee, an allotment that would be overbooked, and
// the till's deposit payment through the front desk the program installs.

#include "reservations/MainReservationFixture.h"
#include "session/LeaseTables.h"

#include "core/FormatSettings.h"
#include "folio/controller/FrontDeskCheckout.h"
#include "frontdesk/RegisterFrontdesk.h"
#include "frontdesk/commands/ChangeStatusNative.h"
#include "rooms/procedures/AllotmentProcedures.h"
#include "schema/DatabaseSchema.h"
#include "schema/defs/ReservationConferenceLineDef.h"
#include "session/LeaseService.h"
#include "settings/HotelSetupMX.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace vendrix {

namespace {

// Puts guest 1 of reservation 500 into a known state and gives the tests direct access to the rows
// a status change touches. One command object serves a whole test, and the loops run their cases
// against the same database. So each case first sets back what the case before it may have
// changed. Expected values are read with SQL from the tables, not from the command, which shows
// what was really written or rolled back.
class ChangeStatusCommand : public TMainReservationTest {
protected:
    void SetUp() override
    {
        TMainReservationTest::SetUp();
        TLeaseService::SetTimes({});
        CreateLeaseTables({QStringLiteral("LockedReservations"), QStringLiteral("Personel"), QStringLiteral("FollowUp"),
                           QStringLiteral("ReservationFollowUpXTab"), QStringLiteral("AllotmentLines"),
                           QStringLiteral("ReservationReservationXtab")});
        db.CreateTable(OrvantaDef().ReservationConferenceLine());
        RegisterAllotmentProcedures();
        // The overdue rule counts from this date. With 14 overdue days the limit is 4 May, after
        // the arrival on 2 May, so a change to provisional is refused. With 5 days it is 25 April
        // and the same change goes through.
        db.Exec("UPDATE System SET SystemDate = '20240420'");
        THotelSetupMX::SystemDateReload();
        THotelSetupTX::CacheClear(true);
        // Guest 1 (line 4, booked type 12, 2 to 4 May) starts confirmed, with a
        // table booking of its own not yet in house and one already in house.
        SetGuestStatus(rsConfirmed);
        // Three rows show which bookings may move. Row 1 belongs to guest 1 and is still at 0, row
        // 2 belongs to guest 1 but is already at 5, and row 3 belongs to guest 2. Read in order
        // they give "0,5,0", and a change of guest 1 may touch the first value alone.
        db.Exec(
            "INSERT INTO ReservationConferenceLine (ReservationConfLineNumber, ReferenceNumber, GuestNo,"
            " BookedConferenceRoomTypeNumber, DepartureDate, DepartureTime, TableBooking, TableStatus, Price,"
            " TotalPrice) VALUES (1, 500, 1, 31, '20240502', '20:00', 1, 0, 50, 50),"
            " (2, 500, 1, 31, '20240503', '20:00', 1, 5, 50, 50), (3, 500, 2, 31, '20240502', '20:00', 1, 0, 5, 5)");
        command = TBaseNativeComponent::Create<TChangeStatusNative>();
        command->ReferenceNumber = 500;
        command->GuestNumber = 1;
        command->LockComponent().UserIDNumber = 301;
        // Code and text are kept as one string, so a single comparison checks both as well as how
        // many times the callback ran.
        command->OnError = [this](TBaseNativeComponent*, int ACode, const QString& AText) {
            Errors << QStringLiteral("%1: %2").arg(ACode).arg(AText);
        };
    }
    // Writes the status straight to the guest's row, past the command. No rule is checked, no log
    // entry is written, and the room line and table bookings keep their values. Guest 0 is the
    // head of the reservation.
    void SetGuestStatus(TReservationStatus AStatus, int AGuest = 1)
    {
        db.Exec(QStringLiteral("UPDATE Reservations SET Status = %1 WHERE ReferenceNumber = 500 AND GuestNumber = %2")
                    .arg(int(AStatus))
                    .arg(AGuest));
    }
    // The stored row is removed before the new value goes in, so a loop can set the same key again
    // and again. Clearing the cache comes last; before that, a reader could still get the value of
    // the previous case.
    void SetSetting(TSetting ASetting, const QString& AValue)
    {
        db.Exec("DELETE FROM HotelSetup WHERE SearchKey = :k", P({{"k", TSettingsTable::Record(ASetting).SearchKey}}));
        StoreGlobal(ASetting, AValue);
        THotelSetupTX::CacheClear(true);
    }
    int GuestStatus(int AGuest = 1) { return StoredRow(AGuest, QStringLiteral("Status")).toInt(); }
    int LineStatus() { return Count(QStringLiteral("SELECT StatusRL FROM ReservationRoomline WHERE LINENUMBER = 4")); }
    // The rows are sorted by line number, so a place in the result stands for a fixed booking:
    // "1,5,0" means that guest 1's open booking became 1 while the other two stayed.
    QString TableStatuses()
    {
        QSqlQuery q = db.Exec("SELECT TableStatus FROM ReservationConferenceLine ORDER BY ReservationConfLineNumber");
        QStringList out;
        while (q.next())
            out << q.value(0).toString();
        return out.join(u',');
    }
    // "sub type/note" of the guest's log entries.
    QStringList LogEntries(int AGuest = 1)
    {
        QSqlQuery q = db.Exec(QStringLiteral("SELECT F.SubType, F.Note FROM FollowUp F INNER JOIN"
                                             " ReservationFollowUpXTab X ON X.FollowUpNumber = F.FollowUpNumber"
                                             " WHERE X.ReferenceNumber = 500 AND X.GuestNumber = %1"
                                             " ORDER BY F.FollowUpNumber")
                                  .arg(AGuest));
        QStringList out;
        while (q.next())
            out << QStringLiteral("%1/%2").arg(q.value(0).toInt()).arg(q.value(1).toString());
        return out;
    }
    // Writes one allotment line for each night from 1 to 4 May, which covers the stay of 2 to 4
    // May with a night to spare before it. The lines belong to allotment 9 and room type 12, the
    // type guest 1 has booked. A count of 0 still writes the lines: the allotment then knows these
    // nights but has no room to give.
    void HoldRooms(int ARooms)
    {
        for (const char* night : {"20240501", "20240502", "20240503", "20240504"})
            db.Exec(QStringLiteral("INSERT INTO AllotmentLines (AllotmentNumber, RoomTypeNumber, DateStamp,"
                                   " InitialCount, TotalChange) VALUES (9, 12, '%1', %2, 0)")
                        .arg(QLatin1String(night))
                        .arg(ARooms));
    }

    std::unique_ptr<TChangeStatusNative> command;
    QStringList Errors;
};

} // namespace

TEST_F(ChangeStatusCommand, EachBookingRuleRefusesWithItsCodeAndLeavesTheGuestAsItWas)
{
    // The closest arrival the rule accepts is the system date plus the overdue days: 20 April plus
    // 14 is 4 May. It is formatted with the current short date format because the message shows
    // the date that way.
    const QString closest = QDate(2024, 5, 4).toString(TFormatSettings::Current().ShortDateFormat);
    struct Case {
        const char* Name;
        TReservationStatus From;
        TReservationStatus To;
        int OverdueDays;
        int Allotment;
        TCheckInOutErrorCode Code;
        QString Message;
    };
    // The first two cases carry no text of their own, just the unknown code. An allotment of 0
    // stands for a reservation without one, and 0 overdue days keeps the provisional rule out of
    // the other cases.
    const Case cases[] = {
        {"the same status", rsConfirmed, rsConfirmed, 0, 0, cioecUnknown, QString()},
        {"no status", rsConfirmed, rsNone, 0, 0, cioecUnknown, QString()},
        {"provisional inside the overdue days", rsConfirmed, rsProvisional, 14, 0, cioecChangeStatusProvisional,
         QStringLiteral("You cannot change the status to Provisional\r\rbecause arrivaldate is before ") + closest},
        {"waiting list on an allotment", rsConfirmed, rsWaitinglist, 0, 9, cioecChangeStatusWaitinglistTentative,
         QStringLiteral("You cannot change the status to Tentative or Waitinglist\r\rbecause Reservation is booked "
                        "against an Allotment!")},
        {"tentative on an allotment", rsConfirmed, rsTentative, 0, 9, cioecChangeStatusWaitinglistTentative,
         QStringLiteral("You cannot change the status to Tentative or Waitinglist\r\rbecause Reservation is booked "
                        "against an Allotment!")},
        {"from in house", rsInhouse, rsConfirmed, 0, 0, cioecChangeStatusInhouse,
         QStringLiteral("You cannot change the status of the reservation because of it's current status!")},
        {"from cancelled", rsCancelled, rsGuaranteed, 0, 0, cioecChangeStatusInhouse,
         QStringLiteral("You cannot change the status of the reservation because of it's current status!")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Errors.clear();
        SetGuestStatus(c.From);
        SetSetting(hsDepositOverdueDays, QString::number(c.OverdueDays));
        db.Exec(QStringLiteral("UPDATE ReservationMain SET AllotmentNumber = %1").arg(c.Allotment));
        command->NewStatus = c.To;
        EXPECT_FALSE(command->Execute());
        EXPECT_EQ(command->ErrorCode(), c.Code);
        EXPECT_EQ(command->ErrorMessage(), c.Message);
        // The callback is expected exactly once for each refusal, even where there is no text. The
        // entry for those cases then ends right after the colon and space.
        EXPECT_EQ(Errors, QStringList{QStringLiteral("%1: %2").arg(int(c.Code)).arg(c.Message)});
        EXPECT_EQ(GuestStatus(), int(c.From));
        EXPECT_EQ(TableStatuses(), QStringLiteral("0,5,0"));
        EXPECT_TRUE(LogEntries().isEmpty());
        EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM LockedReservations")), 0) << "the lock let go";
    }
}

TEST_F(ChangeStatusCommand, AnAcceptedChangeSetsGuestLineAndTablesAndLogsIt)
{
    struct Case {
        const char* Name;
        TReservationStatus From;
        TReservationStatus To;
        const char* MarkTentativeAsCreated;
        QString Log;
    };
    // The leading number of the log text is the sub type. It is 1, with "(Created)" at the end,
    // when a tentative guest is confirmed and the setting is 0. With the setting at 1 the booking
    // was already marked as created, so the same change is logged as a plain change with sub type
    // 2. Cancelling a tentative guest gives 2 even with the setting at 0.
    const Case cases[] = {
        {"provisional outside the overdue days", rsConfirmed, rsProvisional, "1",
         QStringLiteral("2/Status changed from Confirmed to Provisional")},
        {"a tentative guest confirmed, not yet marked created", rsTentative, rsConfirmed, "0",
         QStringLiteral("1/Status changed from Tentative to Confirmed (Created)")},
        {"a tentative guest confirmed, marked created on booking", rsTentative, rsConfirmed, "1",
         QStringLiteral("2/Status changed from Tentative to Confirmed")},
        {"a tentative guest cancelled", rsTentative, rsCancelled, "0",
         QStringLiteral("2/Status changed from Tentative to X-Cancelled")},
    };
    SetSetting(hsDepositOverdueDays, QStringLiteral("5"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Removing the links is enough to hide older log entries, because LogEntries reaches them
        // through an inner join on this table.
        db.Exec("DELETE FROM ReservationFollowUpXTab");
        // Row 2 is left out of the reset: it has to stay at 5 to show that a booking already in
        // house does not follow the guest.
        db.Exec("UPDATE ReservationConferenceLine SET TableStatus = 0 WHERE ReservationConfLineNumber <> 2");
        SetGuestStatus(c.From);
        SetSetting(hsMarkTentativeReservationsAsCreated, QLatin1String(c.MarkTentativeAsCreated));
        command->NewStatus = c.To;
        EXPECT_TRUE(command->Execute()) << command->ErrorMessage().toStdString();
        EXPECT_EQ(command->ErrorCode(), cioecSucces);
        EXPECT_EQ(GuestStatus(), int(c.To));
        EXPECT_EQ(LineStatus(), int(c.To));
        EXPECT_EQ(GuestStatus(0), int(rsProvisional)) << "the head keeps its own";
        // The guest's table booking not yet in house follows a status before in house.
        const QString table = c.To < rsInhouse ? QString::number(int(c.To)) : QStringLiteral("0");
        EXPECT_EQ(TableStatuses(), table + QStringLiteral(",5,0"));
        EXPECT_EQ(LogEntries().join(u'|').toStdString(), c.Log.toStdString());
    }
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(u'\n').toStdString();
}

// The change is checked against the allotment's lines for the nights of the stay. The accepted
// case has to come last: it alters the room line and leaves a log entry, neither of which the loop
// resets, while the refused cases expect a line status of 0 and an empty log.
TEST_F(ChangeStatusCommand, AnAllotmentWithoutRoomsForTheStayRefusesAndNothingIsKept)
{
    db.Exec("UPDATE ReservationMain SET AllotmentNumber = 9");
    SetSetting(hsMarkTentativeReservationsAsCreated, QStringLiteral("0"));
    struct Case {
        const char* Name;
        int HeldRooms; // 0: the allotment holds no line for the stay
        bool Accepted;
    };
    const Case cases[] = {
        {"no line for the stay", 0, false}, {"every room held is booked", -1, false}, {"rooms free", 3, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        db.Exec("DELETE FROM AllotmentLines");
        if (c.HeldRooms != 0)
            HoldRooms(c.HeldRooms < 0 ? 0 : c.HeldRooms);
        SetGuestStatus(rsTentative);
        Errors.clear();
        command->NewStatus = rsConfirmed;
        EXPECT_EQ(command->Execute(), c.Accepted);
        if (c.Accepted) {
            EXPECT_EQ(GuestStatus(), int(rsConfirmed));
            EXPECT_EQ(LogEntries(),
                      QStringList{QStringLiteral("1/Status changed from Tentative to Confirmed (Created)")});
            continue;
        }
        EXPECT_EQ(command->ErrorCode(), cioecChangeStatusAllotmentOverbook);
        EXPECT_EQ(Errors, QStringList{QStringLiteral("%1: This is an overbooking of the allotment! You cannot change "
                                                     "status of the reservation!")
                                          .arg(int(cioecChangeStatusAllotmentOverbook))});
        EXPECT_EQ(GuestStatus(), int(rsTentative));
        // A refusal must leave no partial change behind: guest, room line, table bookings and log
        // all have to read as they did before the command ran.
        EXPECT_EQ(LineStatus(), 0) << "the line's status rolled back";
        EXPECT_EQ(TableStatuses(), QStringLiteral("0,5,0"));
        EXPECT_TRUE(LogEntries().isEmpty());
    }
}

TEST_F(ChangeStatusCommand, TheLastAttendeeCancelledCancelsTheCourseHead)
{
    SetSetting(hsInternalCourseProduction, QStringLiteral("1"));
    struct Case {
        const char* Name;
        bool OnlyAttendee;
        bool CourseSetting;
        TReservationStatus Head;
    };
    // Two conditions must hold together before the head is cancelled: no other attendee is left,
    // and the course setting is on. Each of the first two cases lacks one of them.
    const Case cases[] = {{"other attendees remain", false, true, rsProvisional},
                          {"the only attendee, no course production", true, false, rsProvisional},
                          {"the only attendee", true, true, rsCancelled}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The deleted guests are not put back, so the case that needs other attendees has to run
        // before the two that do not.
        if (c.OnlyAttendee)
            db.Exec("DELETE FROM Reservations WHERE ReferenceNumber = 500 AND GuestNumber > 1");
        SetSetting(hsInternalCourseProduction, c.CourseSetting ? QStringLiteral("1") : QStringLiteral("0"));
        SetGuestStatus(rsConfirmed);
        // The head is set back as well, so that its status after the command comes from this case
        // and not from an earlier one.
        SetGuestStatus(rsProvisional, 0);
        command->NewStatus = rsCancelled;
        EXPECT_TRUE(command->Execute()) << command->ErrorMessage().toStdString();
        EXPECT_EQ(GuestStatus(), int(rsCancelled));
        EXPECT_EQ(GuestStatus(0), int(c.Head));
    }
}

TEST_F(ChangeStatusCommand, TheTillsDepositMovesTheGuestInTheTillsUnit)
{
    // The registration has to run before Get, which hands out the front desk it installed.
    RegisterFrontdesk();
    const auto frontDesk = TFrontDeskCheckout::Get();
    // The roll-back runs first because it leaves the guest confirmed, which is the starting point
    // the committing round needs.
    for (const bool commit : {false, true}) {
        SCOPED_TRACE(commit ? "the till commits" : "the till rolls back");
        {
            // Leaving this block without Commit rolls the unit back. Both calls run in the
            // caller's unit, so their changes stand or fall together.
            TXStateGuard unit(QStringLiteral("ChangeStatusCommand.Deposit"));
            frontDesk->ChangeLineStatus(unit.State(), 500, 0, rsGuaranteed);
            EXPECT_TRUE(frontDesk->ChangeStatus(unit.State(), 500, 1, rsGuaranteed, true));
            EXPECT_TRUE(unit.State()->InTransaction()) << "the command leaves the till's unit open";
            if (commit)
                unit.Commit();
        }
        EXPECT_EQ(GuestStatus(), commit ? int(rsGuaranteed) : int(rsConfirmed));
        // After the commit the third value has moved too. That row belongs to guest 2 and stays at
        // 0 in the tests that change guest 1 alone; here the till also changes the line status
        // with guest number 0.
        EXPECT_EQ(TableStatuses(), commit ? QStringLiteral("2,5,2") : QStringLiteral("0,5,0"));
        EXPECT_EQ(LogEntries().size(), commit ? 1 : 0);
    }
    // The guest is guaranteed since the committed round, so asking for the same status again is
    // refused.
    TXStateGuard unit(QStringLiteral("ChangeStatusCommand.SameStatus"));
    EXPECT_FALSE(frontDesk->ChangeStatus(unit.State(), 500, 1, rsGuaranteed, true)) << "nothing to change";
}

} // namespace vendrix
