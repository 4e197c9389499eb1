/*
 * Decides whether a template may be sent to a receiver again, logs what was sent and keeps the
 * queue of letters waiting to go out. SendAllowed finds the schedule of the template's type, takes
 * the latest matching log entry and moves its time on by the schedule's interval. It writes
 * nothing itself, so the sender has to log each message through Add or NewLogEntry, or the next
 * question gets the same answer. The letter queue is separate: SetDoSend puts a row in,
 * SelectReservationsToSend selects the waiting ones, and UnSetDoSend or EmptyLetterQueue takes
 * them out.
 */
#include "messaging/SendScheduleFX.h"

#include "core/Log.h"
#include "core/OrvantaException.h"
#include "data/DbState.h"
#include "data/XState.h"
#include "data/sets/BaseQuery.h"
#include "documents/TemplateFX.h"
#include "settings/HotelSetupTX.h"

namespace vendrix {

namespace {

// ScheduleType of a kind without a schedule, and of a restriction that reads -1.
constexpr int kNoSchedule = 255;
// With this schedule type the log is searched for the one guest; other restricting types search
// the whole reservation.
constexpr int kPerGuest = 1;
// The width of ReservationSendLog.Receiver: a receiver is written and compared cut to it.
constexpr int kReceiverWidth = 50;

const QString kDiscard = QStringLiteral("/*TReservationSendLetterFX.DiscardAllReadyToSend*/UPDATE ReservationSendLetter"
                                        " SET DoSend = :DoSend, Status = :Status WHERE DoSend > 0");

} // namespace

TTemplateSendScheduleFX::TTemplateSendScheduleFX(TDbState* AState)
    : TBaseTemplateSendScheduleFX(AState, QStringLiteral("TTemplateSendScheduleFX"))
{
}

// Closes first, so one object can be asked about several types in turn. After true, the properties
// hold the schedule found.
bool TTemplateSendScheduleFX::GetByType(int ATemplateType)
{
    Close();
    Properties().SetTemplateType(ATemplateType);
    Open();
    return !IsEmpty();
}

int TTemplateSendScheduleFX::GetScheduleType(int ATemplateType)
{
    TTemplateSendScheduleFX q;
    return q.GetByType(ATemplateType) ? q.Properties().ScheduleType() : kNoSchedule;
}

// Returns the date unchanged when there is no step to take, so a caller has to rule that case out
// before reading the result as a future time. Two weeks from 1 March give 15 March.
QDateTime TTemplateScheduleCL::CalcNewRecurringDateTime(TTemplateSendRecurringType ARecurringType, int ARecurringEvery,
                                                        const QDateTime& ACurrentDate)
{
    if (ARecurringEvery <= 0)
        return ACurrentDate;
    switch (ARecurringType) {
    case tsrHour:
        // The factor is widened before the multiplication, so a large number of hours does not
        // overflow an int.
        return ACurrentDate.addSecs(qint64(ARecurringEvery) * 3600);
    case tsrDay:
        return ACurrentDate.addDays(ARecurringEvery);
    case tsrWeek:
        return ACurrentDate.addDays(qint64(ARecurringEvery) * 7);
    case tsrMonth:
        // A day the target month lacks is moved back to its last one: 31 January plus one month
        // gives 28 or 29 February.
        return ACurrentDate.addMonths(ARecurringEvery);
    case tsrYear:
        // Years are counted as months, so 29 February 2024 plus one year gives 28 February 2025.
        return ACurrentDate.addMonths(ARecurringEvery * 12);
    case tsrNone:
        break;
    }
    return ACurrentDate;
}

TTemplateSendScheduleMX::TTemplateSendScheduleMX(TDbState* AState)
    : TBaseMX(AState), FSchedules(std::make_unique<TTemplateSendScheduleFX>(AState))
{
}

TTemplateSendScheduleMX::~TTemplateSendScheduleMX() = default;

void TTemplateSendScheduleMX::Append()
{
    FSchedules->Client().Append();
}

void TTemplateSendScheduleMX::Delete()
{
    FSchedules->Client().Delete();
}

// Append and Delete work on the client dataset; this is the step that passes its changes on.
bool TTemplateSendScheduleMX::ApplyData()
{
    return FSchedules->ApplyClientUpdates();
}

// The client dataset is closed before the query beneath it and then opened afresh. An exception
// does not leave this method: its text goes to StatusMsg and the answer is false, after which the
// dataset may still be closed.
bool TTemplateSendScheduleMX::RefreshData()
{
    try {
        FSchedules->Client().Close();
        FSchedules->Close();
        FSchedules->Client().Open();
        return true;
    } catch (const std::exception& e) {
        StatusMsg = QString::fromUtf8(e.what());
        return false;
    }
}

TBasicClient* TTemplateSendScheduleMX::GetMasterDataset()
{
    return &FSchedules->Client();
}

bool TTemplateSendScheduleMX::SendAllowed(int AReferenceNumber, int AGuestNumber, int ATemplateNumber,
                                          const QString& AReceiver, TSendLogType ALogType)
{
    // Uses the hotel's system time, the same clock that Add stamps log entries with, so the two
    // times can be compared.
    return SendAllowed(AReferenceNumber, AGuestNumber, ATemplateNumber, AReceiver, ALogType,
                       THotelSetupTX::SystemDateTimeGet());
}

// The checks run from the most permissive to the strictest: no schedule, no restriction or no
// earlier send allows the message, an earlier send without a valid interval forbids it, and
// otherwise the interval decides. The time is a parameter, so the answer can be worked out for any
// moment.
bool TTemplateSendScheduleMX::SendAllowed(int AReferenceNumber, int AGuestNumber, int ATemplateNumber,
                                          const QString& AReceiver, TSendLogType ALogType, const QDateTime& ANow)
{
    TTemplateSendScheduleFX schedule;
    if (!schedule.GetByType(TTemplateFX::GetTemplateType(ATemplateNumber)))
        return true;
    const int scheduleType = schedule.Properties().ScheduleType();
    if (scheduleType == 0 || scheduleType == -1 || scheduleType == kNoSchedule)
        return true;
    TReservationSendLogFX log;
    // A guest number of -1 makes GetLatest leave the guest out. A message to one guest then also
    // holds back the same template for a second guest of the reservation who has the same receiver
    // address or number.
    if (!log.GetLatest(AReferenceNumber, scheduleType == kPerGuest ? AGuestNumber : -1, ATemplateNumber, AReceiver,
                       ALogType))
        return true;
    const auto type = TTemplateSendRecurringType(schedule.Properties().RecurringType());
    const int every = schedule.Properties().RecurringEvery();
    // Without an interval, one send is final. The tests for a step of zero or less and for a type
    // past tsrYear matter, because CalcNewRecurringDateTime would return the log time unchanged
    // and the message would be allowed again at once.
    if (type == tsrNone || every <= 0 || type > tsrYear)
        return false;
    const QDateTime next = TTemplateScheduleCL::CalcNewRecurringDateTime(type, every, log.Properties().DateStamp());
    // Hourly steps compare exact times: sent at 10:00 with a step of 3, the next is allowed from
    // 13:00. Longer steps compare dates alone: sent on 1 June at 18:00 with a step of one day, the
    // next is allowed from midnight on 2 June, so a daily run that starts a little earlier than
    // the day before is not refused.
    return type == tsrHour ? next <= ANow : next.date() <= ANow.date();
}

TReservationSendLogFX::TReservationSendLogFX(TDbState* AState)
    : TBaseReservationSendLogFX(AState, QStringLiteral("TReservationSendLogFX"))
{
}

// Writes on the state this object was made with and commits nothing, so the caller's unit of work
// decides whether the entry stays.
void TReservationSendLogFX::Add(int AReferenceNumber, int AGuestNumber, int ATemplateNumber, const QString& AReceiver,
                                TSendLogType ALogType)
{
    Insert();
    Properties().SetFK_ReferenceNumber(AReferenceNumber);
    Properties().SetFK_GuestNumber(AGuestNumber);
    Properties().SetFK_TemplateNumber(ATemplateNumber);
    Properties().SetReceiver(AReceiver.left(kReceiverWidth));
    Properties().SetDateStamp(THotelSetupTX::SystemDateTimeGet());
    Properties().SetSendType(int(ALogType));
    ExecSQL();
}

// For callers without a unit of work of their own. An exception passes on to the caller, and the
// entry is then not committed.
void TReservationSendLogFX::NewLogEntry(int AReferenceNumber, int AGuestNumber, int ATemplateNumber,
                                        const QString& AReceiver, TSendLogType ALogType)
{
    TXStateGuard work(QStringLiteral("NewReservationLogEntry"));
    TReservationSendLogFX log(work.State());
    log.Add(AReferenceNumber, AGuestNumber, ATemplateNumber, AReceiver, ALogType);
    work.Commit();
}

// Ignores schedules and intervals: an entry of any age counts. A negative guest number asks about
// the whole reservation.
bool TReservationSendLogFX::Exists(int AReferenceNumber, int AGuestNumber, int ATemplateNumber,
                                   const QString& AReceiver, TSendLogType ALogType)
{
    TReservationSendLogFX log;
    return log.GetLatest(AReferenceNumber, AGuestNumber, ATemplateNumber, AReceiver, ALogType);
}

// The properties set here serve as the search conditions. The guest is a condition from 0 upwards,
// so 0 looks for entries logged with guest 0 and not for those of any guest.
bool TReservationSendLogFX::GetLatest(int AReferenceNumber, int AGuestNumber, int ATemplateNumber,
                                      const QString& AReceiver, TSendLogType ALogType)
{
    Close();
    // The object may have been made without a state, as in Exists and SendAllowed; the default
    // state then supplies the dialect, whose row limit is added after the ORDER BY.
    const TSqlDialect& dialect = (State() ? State() : TXState::GetDefaultState())->Dialect();
    SelectSQL().Add(ClassName(), QStringLiteral("GetLatest"), QStringLiteral("SELECT * FROM ReservationSendLog"));
    Properties().SetFK_ReferenceNumber(AReferenceNumber);
    if (AGuestNumber >= 0)
        Properties().SetFK_GuestNumber(AGuestNumber);
    Properties().SetFK_TemplateNumber(ATemplateNumber);
    Properties().SetReceiver(AReceiver.left(kReceiverWidth));
    Properties().SetSendType(int(ALogType));
    // Two entries of one moment: the later written is the latest.
    SetOrderBySQL(QStringLiteral("ORDER BY DateStamp DESC, ID DESC") + dialect.RowLimitSQL(QStringLiteral("1")));
    Open();
    return !IsEmpty();
}

TReservationSendLetterFX::TReservationSendLetterFX(TDbState* AState)
    : TBaseReservationSendLetterFX(AState, QStringLiteral("TReservationSendLetterFX"))
{
}

// A database error is logged and answered with false instead of being raised, so the caller has to
// check the result to learn that nothing was queued.
bool TReservationSendLetterFX::SetDoSend(TDbState* AState, int AReferenceNumber, int AGuestNumber,
                                         TTemplateMode ADefaultTemplate, bool AForceSend)
{
    try {
        TReservationSendLetterFX q(AState);
        q.Insert();
        q.Properties().SetFK_ReferenceNumber(AReferenceNumber);
        q.Properties().SetFK_GuestNumber(AGuestNumber);
        q.Properties().SetTemplateMode(int(ADefaultTemplate));
        // Both values count as waiting, since the queue is selected by DoSend above 0; the 2 lets
        // a reader of the row tell a forced letter from an ordinary one.
        q.Properties().SetDoSend(AForceSend ? 2 : 1);
        return q.ExecSQL() > 0;
    } catch (const Exception& e) {
        Log().Add(letError, QStringLiteral("TReservationSendLetterFX.SetDoSend"), e.Message());
        return false;
    }
}

// The row is kept with DoSend 0 and the given status, so it leaves the queue without being
// deleted. Errors are handled as in SetDoSend, and after false the letter may still be waiting.
bool TReservationSendLetterFX::UnSetDoSend(TDbState* AState, int AID, int AStatus)
{
    try {
        TReservationSendLetterFX q(AState);
        q.Properties().SetID(AID);
        q.Edit();
        q.Properties().SetDoSend(0);
        q.Properties().SetStatus(AStatus);
        return q.ExecSQL() > 0;
    } catch (const Exception& e) {
        Log().Add(letError, QStringLiteral("TReservationSendLetterFX.UnSetDoSend"), e.Message());
        return false;
    }
}

// Only prepares the statement; the caller opens it. Ordering by ID gives the waiting rows in a
// fixed sequence, lowest ID first.
void TReservationSendLetterFX::SelectReservationsToSend()
{
    SelectSQL().Add(ClassName(), QStringLiteral("SelectReservationsToSend"),
                    QStringLiteral("SELECT * FROM ReservationSendLetter"));
    WhereSQL().Add(QStringLiteral("AND DoSend > 0"));
    SetOrderBySQL(QStringLiteral("ORDER BY ID"));
}

void TReservationSendLetterFX::EmptyLetterQueue()
{
    // A failure rolls the unit back and passes on.
    TXStateGuard work(QStringLiteral("EmptyLetterQueue"));
    TBaseQuery discard(work.State());
    discard.SetCommand(kDiscard);
    // This is the new value; the condition in the statement has its own fixed 0. Rows already out
    // of the queue do not match it, so their earlier status is not overwritten.
    discard.CommandParams().Set(QStringLiteral("DoSend"), 0);
    discard.CommandParams().Set(QStringLiteral("Status"), kStatusDiscarded);
    discard.ExecSQL();
    work.Commit();
}

} // namespace vendrix
