/*
 * Delivers the pending outbox messages to the channel service from one background thread, which
 * wakes when poked or when the poll time is over. Each pass opens a database state, sends the
 * messages that are due in Id order and records each outcome before the next message. A message
 * that could not be delivered holds back the later ones of its hotel code, while other hotels go
 * on. Callers can wait until given messages have an outcome; a counter raised after each record
 * tells them to look again. The worker is made on the first wake-up and joined when the
 * application quits.
 */
#include "channel/link/OTAOutboxSender.h"

#include "channel/link/OTAOutboxFX.h"
#include "channel/link/OTAOrvantaDirectWS.h"
#include "core/Log.h"
#include "data/DbError.h"
#include "data/DbState.h"
#include "data/XState.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <algorithm>
#include <memory>

namespace vendrix {

namespace {

const QString kClass = QStringLiteral("TOTAOutboxSender");

// Guards gInstance and gShuttingDown. It must not be held while a worker is joined, as Shutdown
// explains.
std::mutex gInstanceLock;
std::unique_ptr<TOTAOutboxSender> gInstance;
// While a worker is stopped and joined, a wake-up (its own last commit's, say)
// starts no new one: a worker started then would outlive the program's end.
bool gShuttingDown = false;

// Outcomes recorded so far: the waiters look again whenever it changes.
std::mutex gOutcomeLock;
std::condition_variable gOutcome;
// Changed only under gOutcomeLock. The number itself has no meaning to a waiter; only that it
// differs from the one seen before.
quint64 gOutcomes = 0;

// Atomic, because the worker reads these settings without a lock while SetPauses and Hold may
// change them.
std::atomic<int> gPollMs{3000};
std::atomic<int> gFirstRetryMs{2000};
std::atomic<int> gLastRetryMs{600000};
std::atomic<bool> gHeld{false};

struct TOutcome {
    TOTASendState State = ossPending;
    QString Error;
};

// The call of the message's send type.
bool Call(TOTAOrvantaDirectWS& AClient, const TOTAOutboxMessage& AMessage)
{
    switch (AMessage.RootType) {
    case ortOTA_HotelAvailNotifRQ:
        return AClient.OTA_HotelAvailNotif(AMessage.Deltas, AMessage.SpecificRateLevelId, AMessage.SyncRequestId,
                                           AMessage.Specified, AMessage.EchoToken);
    case ortOTA_HotelBookingRuleNotifRQ:
        return AClient.OTA_HotelBookingRuleNotif(AMessage.Deltas, AMessage.Group, AMessage.SyncRequestId,
                                                 AMessage.EchoToken);
    case ortOTA_HotelInvAdjustRQ:
        return AClient.OTA_HotelInvAdjust(AMessage.Deltas, AMessage.Group, AMessage.AdjustReason,
                                          AMessage.PromotionCode, AMessage.OneRecordPerDay, AMessage.GroupAction,
                                          AMessage.EchoToken);
    case ortOTA_HotelInvCountNotifRQ:
        return AClient.OTA_HotelInvCountNotif(AMessage.Deltas, AMessage.SpecificRateLevelId, AMessage.SyncRequestId,
                                              AMessage.Specified, AMessage.Group, AMessage.GroupAction,
                                              AMessage.EchoToken);
    case ortOTA_HotelRateAmountNotifRQ:
        return AClient.OTA_HotelRateAmountNotif(AMessage.Deltas, AMessage.Group, AMessage.SyncRequestId,
                                                AMessage.EchoToken);
    case ortOTA_HotelRatePlanNotifRQ:
        return AClient.OTA_HotelRatePlanNotif(AMessage.Deltas, AMessage.Group, AMessage.SyncRequestId,
                                              AMessage.EchoToken);
    case ortOTA_HotelResNotifRQ:
        return AClient.OTA_HotelResNotif(AMessage.ReferenceNumber, AMessage.GuestNumber, AMessage.Action,
                                         AMessage.CancelDateTime, AMessage.FromDate, AMessage.CancellationNumber,
                                         AMessage.EchoToken);
    case ortOTA_PurchaseItemRQ:
        return AClient.OTA_PurchaseItem(AMessage.EchoToken, AMessage.FolioType, AMessage.FolioNumber,
                                        AMessage.PkInvoice, AMessage.AddressNumber);
    case ortOTA_ProfileModifyRQ:
        // Only the Boolean decides the outcome of a create; the profile, code and text it returns
        // are not kept.
        if (AMessage.IsCreate) {
            QString answer, text;
            int code = 0;
            return AClient.OTA_ProfileCreate(AMessage.CustomerNumber, false, AMessage.EchoToken, AMessage.Batch, false,
                                             answer, code, text);
        }
        return AClient.OTA_ProfileModify(AMessage.CustomerNumber, AMessage.OldMailAddress, AMessage.EchoToken);
    // The portal's action is derived from the distance to the first portal type, two enum values
    // for each action: a type 4 above ortshpAccommodationRQ gives action 2. New portal types must
    // keep that spacing.
    default:
        return AClient.OTA_SummerHousePortal(AMessage.EchoToken, (AMessage.RootType - ortshpAccommodationRQ) / 2,
                                             AMessage.Deltas);
    }
}

// Turns a call into one of three outcomes: true is sent, which includes a notification switched
// off for the hotel; false is a refusal and final; an exception leaves the message pending, to be
// tried again.
TOutcome Send(const TOTAOutboxMessage& AMessage)
{
    // The inventory and availability messages go as a batch whatever their row says.
    const bool batch = AMessage.RootType == ortOTA_HotelAvailNotifRQ || AMessage.RootType == ortOTA_HotelInvCountNotifRQ
                       || AMessage.Batch;
    try {
        TOTAOrvantaDirectWS client(AMessage.HotelCode, batch);
        if (Call(client, AMessage))
            return {ossSent, {}};
        const QString text = client.LastErrorText();
        return {ossRefused, text.isEmpty() ? QStringLiteral("The channel service refused the message.") : text};
    } catch (const EDbError&) {
        throw;
    } catch (const std::exception& e) {
        return {ossPending, QString::fromUtf8(e.what())};
    }
}

// Doubles the first pause for each further try, up to the last pause. With 2000 and 600000 ms, try
// 1 gives 2000, try 2 gives 4000, try 9 gives 512000 and try 10 would give 1024000 but is held to
// 600000. The loop ends once the limit is reached, so many tries cannot overflow the number.
int RetryPauseMs(int ATries)
{
    qint64 pause = gFirstRetryMs;
    for (int i = 1; i < ATries && pause < gLastRetryMs; ++i)
        pause *= 2;
    return int(std::min<qint64>(pause, gLastRetryMs));
}

// AOutcome is a copy: turning it into ossGivenUp here does not reach SendDue, where the hotel's
// later messages still wait for the rest of this pass. The next pass no longer lists the message
// and goes on with them.
void Record(TDbState* AState, const TOTAOutboxMessage& AMessage, TOutcome AOutcome)
{
    const int tries = AMessage.Tries + 1;
    if (AOutcome.State == ossPending && tries >= TOTAOutboxSender::kGiveUpTries)
        AOutcome.State = ossGivenUp;
    TOTAOutboxFX::Record(AState, AMessage.MainId, AOutcome.State, tries,
                         QDateTime::currentDateTime().addMSecs(RetryPauseMs(tries)), AOutcome.Error);
    {
        // Counted only after the outcome is committed, so a waiter woken by it finds the new state
        // in the database.
        std::lock_guard lock(gOutcomeLock);
        ++gOutcomes;
    }
    gOutcome.notify_all();
}

} // namespace

TOTAOutboxSender::TOTAOutboxSender()
{
    setObjectName(kClass);
}

TOTAOutboxSender::~TOTAOutboxSender()
{
    // The thread must have ended before its lock and condition go. It looks at the finish flag
    // only between passes, so this can take as long as the pass in progress.
    Finish();
    wait();
}

// Must agree with Call and ReadArguments: a type accepted here without a case in Call would go out
// as a portal request. Loyalty redemptions give false, as their producer sends them itself.
bool TOTAOutboxSender::Sends(TOTARootType ARootType)
{
    switch (ARootType) {
    case ortOTA_HotelAvailNotifRQ:
    case ortOTA_HotelBookingRuleNotifRQ:
    case ortOTA_HotelInvAdjustRQ:
    case ortOTA_HotelInvCountNotifRQ:
    case ortOTA_HotelRateAmountNotifRQ:
    case ortOTA_HotelRatePlanNotifRQ:
    case ortOTA_HotelResNotifRQ:
    case ortOTA_PurchaseItemRQ:
    case ortOTA_ProfileModifyRQ:
    case ortshpAccommodationRQ:
    case ortshpArrivalRQ:
    case ortshpAvailabilityRQ:
    case ortshpFacilityRQ:
    case ortshpPriceRQ:
    case ortshpServiceRQ:
        return true;
    default:
        return false;
    }
}

void TOTAOutboxSender::Wake()
{
    std::lock_guard lock(gInstanceLock);
    if (gShuttingDown)
        return;
    if (!gInstance) {
        gInstance = std::make_unique<TOTAOutboxSender>();
        gInstance->start();
        // The worker's connections go with it before the program ends.
        if (QCoreApplication::instance())
            QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit,
                             [] { TOTAOutboxSender::Shutdown(); });
    }
    // Poked under the instance lock, so Shutdown cannot take the worker away in between.
    gInstance->Poke();
}

void TOTAOutboxSender::Shutdown()
{
    // The worker is moved out under the lock but destroyed after it is released. Its destructor
    // joins the thread, and a Wake from that thread needs the same lock; holding it here would
    // block both for good.
    std::unique_ptr<TOTAOutboxSender> ended;
    {
        std::lock_guard lock(gInstanceLock);
        ended = std::move(gInstance);
        gShuttingDown = true;
    }
    ended.reset();
    // From here on a Wake may start a new worker. Without a worker the whole method has no effect,
    // so it can be called again.
    std::lock_guard lock(gInstanceLock);
    gShuttingDown = false;
}

void TOTAOutboxSender::Poke()
{
    {
        std::lock_guard lock(FLock);
        // The flag keeps a poke that comes while the worker is busy or not yet waiting. Several
        // pokes before the next wait lead to one pass.
        FPoked = true;
    }
    FWake.notify_one();
}

void TOTAOutboxSender::Finish()
{
    {
        std::lock_guard lock(FLock);
        FFinish = true;
    }
    FWake.notify_one();
}

void TOTAOutboxSender::run()
{
    for (;;) {
        {
            std::unique_lock lock(FLock);
            // Running into the time-out also leads to a pass; that is how messages whose retry has
            // come due are found without a poke.
            FWake.wait_for(lock, std::chrono::milliseconds(gPollMs.load()), [this] { return FFinish || FPoked; });
            if (FFinish)
                return;
            // Cleared before the pass, not after it, so a message committed during the pass brings
            // another one.
            FPoked = false;
        }
        // The poke is used up while held; after the release, the next poll or poke starts the
        // sending.
        if (gHeld)
            continue;
        TDbState* state = nullptr;
        try {
            state = TXState::Get(kClass + QStringLiteral(".Execute"), nullptr, false);
            SendDue(state);
            TXState::Drop(state, false);
        } catch (const std::exception& e) {
            // The thread outlives a failed pass and tries again after the next wait. Outcomes
            // recorded before the failure stand. The state is null if getting it failed.
            Log().Add(letError, kClass + QStringLiteral(".Execute"), QString::fromUtf8(e.what()));
            if (state)
                TXState::DropAfterFailure(state, kClass + QStringLiteral(".Execute"));
        }
    }
}

// Returns the number of tries recorded, whatever their outcome. With messages 5 and 7 of one hotel
// and 6 of another, a failed delivery of 5 skips 7 but still sends 6; a refusal of 5 lets 7 go.
int TOTAOutboxSender::SendDue(TDbState* AState, const std::function<void(TDbState*)>& AAfterSend)
{
    const QDateTime now = QDateTime::currentDateTime();
    QSet<QString> waiting;
    int recorded = 0;
    for (TOTAOutboxMessage& m : TOTAOutboxFX::ReadPending(AState)) {
        // A later message of a hotel code waits for its earlier ones.
        if (waiting.contains(m.HotelCode))
            continue;
        if (m.NextTryAt > now) {
            waiting.insert(m.HotelCode);
            continue;
        }
        TOTAOutboxFX::ReadArguments(AState, m);
        const TOutcome outcome = Send(m);
        // Called between sending and recording. If anything fails here, the row is still pending
        // and the message goes out again under the same echo token.
        if (AAfterSend)
            AAfterSend(AState);
        Record(AState, m, outcome);
        ++recorded;
        if (outcome.State == ossPending) {
            Log().Add(letWarning, kClass + QStringLiteral(".SendDue"),
                      QStringLiteral("Message %1 to %2 not delivered, tried again later: %3")
                          .arg(m.EchoToken, m.HotelCode, outcome.Error));
            waiting.insert(m.HotelCode);
        } else if (outcome.State == ossRefused) {
            Log().Add(letError, kClass + QStringLiteral(".SendDue"),
                      QStringLiteral("Message %1 to %2 refused: %3").arg(m.EchoToken, m.HotelCode, outcome.Error));
        }
    }
    return recorded;
}

int TOTAOutboxSender::StateOf(int AMainId)
{
    return TOTAOutboxFX::StateOf(AMainId);
}

// True only if each message was sent. A message without a state row counts as not sent, and an
// empty list gives true at once. The time limit covers the whole wait, not each round.
bool TOTAOutboxSender::WaitFor(const QList<int>& AMainIds, int ATimeOutMs)
{
    const QDeadlineTimer deadline(ATimeOutMs);
    for (;;) {
        quint64 seen = 0;
        {
            std::lock_guard lock(gOutcomeLock);
            // Taken before the states are read. An outcome recorded between that reading and the
            // wait below has then changed the counter, and the wait ends at once instead of
            // missing it.
            seen = gOutcomes;
        }
        bool pending = false;
        bool allSent = true;
        for (int id : AMainIds) {
            const int state = StateOf(id);
            pending = pending || state == ossPending;
            allSent = allSent && state == ossSent;
        }
        if (!pending)
            return allSent;
        std::unique_lock lock(gOutcomeLock);
        if (!gOutcome.wait_until(lock, deadline.deadline<std::chrono::steady_clock>(),
                                 [seen] { return gOutcomes != seen; }))
            return false;
    }
}

void TOTAOutboxSender::Hold(bool AHold)
{
    // Stops the next pass from starting; one already running goes on to its end.
    gHeld = AHold;
}

void TOTAOutboxSender::SetPauses(int APollMs, int AFirstRetryMs, int ALastRetryMs)
{
    // A wait already begun keeps its old poll time, and retry times already stored are not
    // recalculated.
    gPollMs = APollMs;
    gFirstRetryMs = AFirstRetryMs;
    gLastRetryMs = ALastRetryMs;
}

} // namespace vendrix
