// Send schedules on both engines: a kind without a schedule or restriction always
// goes; once per guest or per reservation refuses a repeat, unless its recurrence
// has passed (hours to the minute, days and longer by the day); another receiver
// counts as never sent. The letter queue: written, taken off, emptied.

#include "data/PoolFixture.h"
#include "messaging/SendScheduleFX.h"
#include "schema/DatabaseSchema.h"
#include "settings/HotelSetupTX.h"

namespace vendrix {

namespace {

// The receiver is part of what identifies an earlier send, so Sent and Allowed share this default;
// the case of a changed number passes another one.
const QString kPhone = QStringLiteral("+47 90000001");

// The tests work on reservation 100 and the SMS template: Schedule sets the rule, Sent writes a
// past message and Allowed asks at a given moment. Both moments are passed in, so these results do
// not depend on the clock of the machine.
class SendSchedules : public TPoolTest {
protected:
    void SetUp() override
    {
        TPoolTest::SetUp();
        {
            TXStateGuard work(QStringLiteral("SendSchedules.SetUp"));
            TDatabaseSchema::CreateTables(work.State(), {"System", "Templates", "TemplateSendSchedule",
                                                         "ReservationSendLog", "ReservationSendLetter"});
            work.Commit();
        }
        db.Exec("INSERT INTO System (Number, SystemDate) VALUES (1, '20240502')");
        // Must follow the insert of the System row, so that the business date in use is 2 May
        // 2024; the test of new log entries expects that date.
        THotelSetupTX::SystemDateReload();
        // An SMS text of the check-in kind (4) and a check-in letter (mode 2: kind 102).
        db.Exec("INSERT INTO Templates (Name, TemplateGroup, TemplateType, Type_, Active, HotelNumber)"
                " VALUES ('Welcome SMS', 5, 0, 4, 1, 1)");
        db.Exec("INSERT INTO Templates (Name, TemplateGroup, TemplateType, Type_, Active, HotelNumber)"
                " VALUES ('Welcome letter', 3, 0, 2, 1, 1)");
        // The database gives out the template number, so it is read back by name. The log is kept
        // by this number, the schedules by the template's kind.
        sms = Scalar(QStringLiteral("SELECT TemplateNumber FROM Templates WHERE Name = 'Welcome SMS'"));
    }

    // Replaces whatever schedule there was, so one row at most applies. AScheduleType is 0 for no
    // restriction, 1 for once per guest and 2 for once per reservation; the row is for kind 4,
    // that of the SMS template.
    void Schedule(int AScheduleType, TTemplateSendRecurringType AType = tsrNone, int AEvery = 0)
    {
        db.Exec(QStringLiteral("DELETE FROM TemplateSendSchedule"));
        db.Exec(QStringLiteral("INSERT INTO TemplateSendSchedule (TemplateType, ScheduleType, RecurringType,"
                               " RecurringEvery) VALUES (4, %1, %2, %3)")
                    .arg(AScheduleType)
                    .arg(int(AType))
                    .arg(AEvery));
    }

    // A message sent at the moment to guest 1 of reservation 100.
    void Sent(const QDateTime& AWhen, int AGuest = 1, const QString& AReceiver = kPhone)
    {
        // Writes the log row directly, because NewLogEntry sets the time itself and the cases need
        // a chosen one. The unit is committed, so Allowed finds the row.
        TXStateGuard work(QStringLiteral("SendSchedules.Sent"));
        TReservationSendLogFX log(work.State());
        log.Insert();
        log.Properties().SetFK_ReferenceNumber(100);
        log.Properties().SetFK_GuestNumber(AGuest);
        log.Properties().SetFK_TemplateNumber(sms);
        log.Properties().SetReceiver(AReceiver);
        log.Properties().SetDateStamp(AWhen);
        log.Properties().SetSendType(int(sltSMS));
        log.ExecSQL();
        work.Commit();
    }

    // Only the moment, the guest and the receiver vary; reservation, template and send type are
    // those that Sent writes.
    bool Allowed(const QDateTime& ANow, int AGuest = 1, const QString& AReceiver = kPhone)
    {
        return TTemplateSendScheduleMX::SendAllowed(100, AGuest, sms, AReceiver, sltSMS, ANow);
    }

    static QDateTime At(int ADay, int AHour, int AMinute)
    {
        return QDateTime(QDate(2024, 5, ADay), QTime(AHour, AMinute));
    }

    int sms = 0;
};

} // namespace

TEST_F(SendSchedules, TheScheduleDecidesWhetherAMessageGoesAgain)
{
    struct Case {
        const char* What;
        int ScheduleType; // -2: no schedule row
        TTemplateSendRecurringType Type;
        int Every;
        QDateTime Now;
        int Guest;
        QString Receiver;
        bool Expected;
    };
    const QDateTime later = At(9, 12, 0);
    // Hours count from the minute of sending: 10:15 plus 2 hours refuses 12:14 and allows 12:15.
    // Days and longer units count from the date alone: sent on 3 May at 23:50, a daily message may
    // go at 00:00 on 4 May, ten minutes later, and a weekly one from 00:00 on 10 May.
    const std::vector<Case> cases = {
        {"no schedule", -2, tsrNone, 0, later, 1, kPhone, true},
        {"no restriction", 0, tsrNone, 0, later, 1, kPhone, true},
        {"per guest, no recurrence: the same guest is refused", 1, tsrNone, 0, later, 1, kPhone, false},
        {"per guest: another guest of the reservation goes", 1, tsrNone, 0, later, 2, kPhone, true},
        {"per reservation: another guest is refused too", 2, tsrNone, 0, later, 2, kPhone, false},
        {"a changed phone number counts as never sent", 2, tsrNone, 0, later, 1, QStringLiteral("+47 90000002"), true},
        {"every 2 hours after 10:15: refused at 12:14", 1, tsrHour, 2, At(2, 12, 14), 1, kPhone, false},
        {"every 2 hours after 10:15: allowed at 12:15", 1, tsrHour, 2, At(2, 12, 15), 1, kPhone, true},
        {"every day after 23:50: refused the same day", 1, tsrDay, 1, At(3, 23, 59), 1, kPhone, false},
        {"every day after 23:50: allowed from midnight", 1, tsrDay, 1, At(4, 0, 0), 1, kPhone, true},
        {"every week: refused on the sixth day", 1, tsrWeek, 1, At(9, 23, 0), 1, kPhone, false},
        {"every week: allowed on the seventh", 1, tsrWeek, 1, At(10, 0, 0), 1, kPhone, true},
        {"every month: refused the day before", 1, tsrMonth, 1, QDateTime(QDate(2024, 6, 2), QTime(8, 0)), 1, kPhone,
         false},
        {"every month: allowed on the day", 1, tsrMonth, 1, QDateTime(QDate(2024, 6, 3), QTime(8, 0)), 1, kPhone, true},
        {"every year: refused a day before", 1, tsrYear, 1, QDateTime(QDate(2025, 5, 2), QTime(8, 0)), 1, kPhone,
         false},
        {"every year: allowed on the day", 1, tsrYear, 1, QDateTime(QDate(2025, 5, 3), QTime(0, 0)), 1, kPhone, true},
    };
    // Sent on 3 May at 23:50 (the day cases), and on 2 May at 10:15 (the hour case):
    // the latest counts, so each case sees only its own send.
    for (const Case& c : cases) {
        // The cases share one database. A send left over from an earlier case could be the latest
        // one and decide the result.
        db.Exec(QStringLiteral("DELETE FROM ReservationSendLog"));
        db.Exec(QStringLiteral("DELETE FROM TemplateSendSchedule"));
        // With -2 the kind is left without a row, which must allow the message although one was
        // sent before.
        if (c.ScheduleType != -2)
            Schedule(c.ScheduleType, c.Type, c.Every);
        Sent(c.Type == tsrHour ? At(2, 10, 15) : At(3, 23, 50));
        EXPECT_EQ(Allowed(c.Now, c.Guest, c.Receiver), c.Expected) << c.What;
    }
}

TEST_F(SendSchedules, TheSchedulesAreEditedAndSavedThroughTheManager)
{
    Schedule(1);
    // This unit is never committed by the test itself, yet the checks after ApplyData expect the
    // changes to be readable without its state.
    TXStateGuard editor(QStringLiteral("SendSchedules.Editor"), false, false);
    TTemplateSendScheduleMX schedules(editor.State());
    ASSERT_TRUE(schedules.RefreshData());
    // A reference to the manager's own dataset: Append and Delete on the manager and the field
    // writes here work on the same current row.
    TBasicClient& rows = *schedules.GetMasterDataset();
    EXPECT_EQ(rows.RecordCount(), 1);
    // A schedule for the check-in letter (kind 102): every day, per reservation.
    schedules.Append();
    rows.SetFieldByName(QStringLiteral("TemplateType"), 102);
    rows.SetFieldByName(QStringLiteral("ScheduleType"), 2);
    rows.SetFieldByName(QStringLiteral("RecurringType"), int(tsrDay));
    rows.SetFieldByName(QStringLiteral("RecurringEvery"), 1);
    // Post only completes the row in the dataset. It reaches the table with ApplyData, which the
    // checks before and after show.
    rows.Post();
    EXPECT_TRUE(schedules.Modified());
    // 255 is the answer for a kind that has no schedule row, as distinct from 0, a row without
    // restriction.
    EXPECT_EQ(TTemplateSendScheduleFX::GetScheduleType(102), 255) << "not saved yet";
    ASSERT_TRUE(schedules.ApplyData());
    EXPECT_EQ(TTemplateSendScheduleFX::GetScheduleType(102), 2);
    // Moves to the row of kind 4 first, since Delete takes the current row, which would otherwise
    // be another one.
    ASSERT_TRUE(rows.Locate(QStringLiteral("TemplateType"), {4}));
    schedules.Delete();
    ASSERT_TRUE(schedules.ApplyData());
    EXPECT_EQ(TTemplateSendScheduleFX::GetScheduleType(4), 255);
    // Reads the rows again, so the count comes from the table: one at the start, one added, one
    // deleted.
    ASSERT_TRUE(schedules.RefreshData());
    EXPECT_EQ(rows.RecordCount(), 1);
}

TEST_F(SendSchedules, TheLatestEntryIsTheOneCompared)
{
    Schedule(1, tsrHour, 2);
    Sent(At(2, 10, 15));
    // If the entry written last counted, 8:00 plus 2 hours would allow 12:14. The refusal shows
    // that the time of sending decides.
    Sent(At(2, 8, 0)); // written later, sent earlier
    EXPECT_FALSE(Allowed(At(2, 12, 14)));
    EXPECT_TRUE(Allowed(At(2, 12, 15)));
}

TEST_F(SendSchedules, MonthsAndYearsFollowTheCalendar)
{
    const QDateTime endOfJanuary(QDate(2024, 1, 31), QTime(9, 30));
    // A day the target month lacks becomes its last day: 31 January gives 29 February 2024, and 29
    // February 2024 plus a year gives 28 February 2025. The time of day is kept.
    EXPECT_EQ(TTemplateScheduleCL::CalcNewRecurringDateTime(tsrMonth, 1, endOfJanuary),
              QDateTime(QDate(2024, 2, 29), QTime(9, 30)));
    EXPECT_EQ(TTemplateScheduleCL::CalcNewRecurringDateTime(tsrYear, 1, QDateTime(QDate(2024, 2, 29), QTime(9, 30))),
              QDateTime(QDate(2025, 2, 28), QTime(9, 30)));
    // An interval of 0, or no recurrence type, gives the moment back unchanged.
    EXPECT_EQ(TTemplateScheduleCL::CalcNewRecurringDateTime(tsrDay, 0, endOfJanuary), endOfJanuary);
    EXPECT_EQ(TTemplateScheduleCL::CalcNewRecurringDateTime(tsrNone, 3, endOfJanuary), endOfJanuary);
}

TEST_F(SendSchedules, ANewLogEntryIsStampedWithTheServersTimeOnTheBusinessDate)
{
    EXPECT_FALSE(TReservationSendLogFX::Exists(100, 1, sms, kPhone, sltSMS));
    TReservationSendLogFX::NewLogEntry(100, 1, sms, kPhone, sltSMS);
    EXPECT_TRUE(TReservationSendLogFX::Exists(100, 1, sms, kPhone, sltSMS));
    // Guest -1 matches an entry of whichever guest of the reservation, as the rule per reservation
    // needs.
    EXPECT_TRUE(TReservationSendLogFX::Exists(100, -1, sms, kPhone, sltSMS));
    // The send type belongs to the key too: the SMS does not count as a mail sent.
    EXPECT_FALSE(TReservationSendLogFX::Exists(100, 1, sms, kPhone, sltMail));
    TReservationSendLogFX log;
    // Asserted because the properties read next are filled by this call.
    ASSERT_TRUE(log.GetLatest(100, 1, sms, kPhone, sltSMS));
    EXPECT_EQ(log.Properties().DateStamp().date(), QDate(2024, 5, 2));
    // A log entry makes no schedule: the kind still answers 255 until a row is written.
    EXPECT_EQ(TTemplateSendScheduleFX::GetScheduleType(4), 255);
    Schedule(2);
    EXPECT_EQ(TTemplateSendScheduleFX::GetScheduleType(4), 2);
}

TEST_F(SendSchedules, TheLetterQueueIsWrittenTakenOffAndEmptied)
{
    {
        TXStateGuard work(QStringLiteral("SendSchedules.Queue"));
        EXPECT_TRUE(TReservationSendLetterFX::SetDoSend(work.State(), 100, 1, temCheckin, false));
        EXPECT_TRUE(TReservationSendLetterFX::SetDoSend(work.State(), 100, 2, temCheckin, true));
        EXPECT_TRUE(TReservationSendLetterFX::SetDoSend(work.State(), 101, 1, temCreation, false));
        work.Commit();
    }
    // Checks how the arguments are stored: the entry queued with true has DoSend 2, and temCheckin
    // is written as mode 2.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM ReservationSendLetter WHERE DoSend = 2 AND"
                                    " FK_GuestNumber = 2 AND TemplateMode = 2")),
              1);
    const int first = Scalar(QStringLiteral("SELECT MIN(ID) FROM ReservationSendLetter"));
    {
        TXStateGuard work(QStringLiteral("SendSchedules.TakeOff"));
        // The last argument becomes the entry's Status, checked at the end. An id that does not
        // exist gives false and leaves the unit usable, so the commit still follows.
        EXPECT_TRUE(TReservationSendLetterFX::UnSetDoSend(work.State(), first, 3));
        EXPECT_FALSE(TReservationSendLetterFX::UnSetDoSend(work.State(), 99999, 3));
        work.Commit();
    }
    TReservationSendLetterFX waiting;
    waiting.SelectReservationsToSend();
    waiting.Open();
    // Three entries were queued and one was taken off.
    EXPECT_EQ(waiting.RecordCount(), 2);
    waiting.Close();
    TReservationSendLetterFX::EmptyLetterQueue();
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM ReservationSendLetter WHERE DoSend > 0")), 0);
    // Emptying keeps the rows: the two that were waiting get Status 12 and no longer have a
    // positive DoSend. The entry taken off before keeps its 3, so only waiting ones are touched.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM ReservationSendLetter WHERE Status = 12")), 2);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT Status FROM ReservationSendLetter WHERE ID = %1").arg(first)), 3);
}

} // namespace vendrix
