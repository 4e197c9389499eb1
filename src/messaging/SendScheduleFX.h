#pragma once
// Send schedules and send logs of automatic messages to guests. A template kind
// may carry a schedule (TemplateSendSchedule): no restriction, once per
// reservation guest, or once per reservation, again after a recurrence interval.
// Every message sent is recorded in ReservationSendLog, and the schedule compares
// the latest entry with the server's time. ReservationSendLetter queues the
// reservations whose letters a separate sending process sends.

#include "core/TemplateTexts.h"
#include "data/framework/BaseMX.h"
#include "schema/fx/BaseReservationSendLetterFX.h"
#include "schema/fx/BaseReservationSendLogFX.h"
#include "schema/fx/BaseTemplateSendScheduleFX.h"

#include <QDateTime>
#include <QString>
#include <memory>

namespace vendrix {

class TDbState;

enum TSendLogType { sltUnkown, sltSMS, sltMail };

// ScheduleType 0: no restriction; 1: per reservation guest; any other: per reservation.
class TTemplateSendScheduleFX : public TBaseTemplateSendScheduleFX {
public:
    explicit TTemplateSendScheduleFX(TDbState* AState = nullptr);

    // Opens the schedule of the kind; true when it has one.
    bool GetByType(int ATemplateType);
    // The ScheduleType of the kind, 255 when it has no schedule.
    static int GetScheduleType(int ATemplateType);
};

// The recurrence arithmetic.
class TTemplateScheduleCL {
public:
    // ACurrentDate plus AEvery units; months and years by the calendar (the day
    // clipped to the target month); ACurrentDate itself for no unit or AEvery <= 0.
    static QDateTime CalcNewRecurringDateTime(TTemplateSendRecurringType ARecurringType, int ARecurringEvery,
                                              const QDateTime& ACurrentDate);
};

// The schedules of every kind for an editing screen, on the manager's state, and
// whether a message may go again.
class TTemplateSendScheduleMX : public TBaseMX {
public:
    explicit TTemplateSendScheduleMX(TDbState* AState);
    ~TTemplateSendScheduleMX() override;
    QString ClassName() const override { return QStringLiteral("TTemplateSendScheduleMX"); }

    // A new schedule row, or the current one deleted, in the client dataset.
    void Append();
    void Delete();
    // Writes the client dataset's changes.
    bool ApplyData() override;
    // Nothing to discard: the rows stay until a refresh.
    void DiscardData() override {}
    // Loads the schedules again; false when that fails.
    bool RefreshData() override;
    TBasicClient* GetMasterDataset() override;

    // Whether a message of the template may go to the receiver now (the server's
    // time, THotelSetupTX::SystemDateTimeGet) by its kind's schedule: always
    // without a schedule or restriction, never again without a recurrence, else
    // once the recurrence has passed: by the hour to the minute, otherwise by the
    // day. Another receiver text counts as never sent.
    static bool SendAllowed(int AReferenceNumber, int AGuestNumber, int ATemplateNumber, const QString& AReceiver,
                            TSendLogType ALogType);
    static bool SendAllowed(int AReferenceNumber, int AGuestNumber, int ATemplateNumber, const QString& AReceiver,
                            TSendLogType ALogType, const QDateTime& ANow);

private:
    std::unique_ptr<TTemplateSendScheduleFX> FSchedules;
};

class TReservationSendLogFX : public TBaseReservationSendLogFX {
public:
    explicit TReservationSendLogFX(TDbState* AState = nullptr);

    // Inserts an entry on the query's state, stamped with the server's time.
    void Add(int AReferenceNumber, int AGuestNumber, int ATemplateNumber, const QString& AReceiver,
             TSendLogType ALogType);
    // Inserts an entry in a unit of work of its own; a failure rolls it back and
    // is raised.
    static void NewLogEntry(int AReferenceNumber, int AGuestNumber, int ATemplateNumber, const QString& AReceiver,
                            TSendLogType ALogType);
    static bool Exists(int AReferenceNumber, int AGuestNumber, int ATemplateNumber, const QString& AReceiver,
                       TSendLogType ALogType);
    // Opens on the latest matching entry; the guest counts only when it is 0 or
    // more. True when there is one.
    bool GetLatest(int AReferenceNumber, int AGuestNumber, int ATemplateNumber, const QString& AReceiver,
                   TSendLogType ALogType);
};

// DoSend 0: nothing to send; 1: send; 2: send even when already sent.
class TReservationSendLetterFX : public TBaseReservationSendLetterFX {
public:
    // The status of a row discarded by emptying the queue.
    static constexpr int kStatusDiscarded = 12;

    explicit TReservationSendLetterFX(TDbState* AState = nullptr);

    // Queues the letter of the mode on AState; false, and the error logged, when
    // the row cannot be written.
    static bool SetDoSend(TDbState* AState, int AReferenceNumber, int AGuestNumber, TTemplateMode ADefaultTemplate,
                          bool AForceSend);
    // Takes a row off the queue with the sending process's status.
    static bool UnSetDoSend(TDbState* AState, int AID, int AStatus);
    // The rows waiting to be sent.
    void SelectReservationsToSend();
    // Discards every waiting row (DoSend 0, status 12), in a unit of work of its own.
    static void EmptyLetterQueue();
};

} // namespace vendrix
