/*
 * Collects deltas and puts them as messages in the outbox, one or more for each account that takes
 * the update, then waits for delivery if the settings ask for it. The base producer runs the loop;
 * its two kinds supply the action group, the account selection and the logging of a message. A
 * caller with its own unit of work uses PostOTASchema with a state, commits, and only then calls
 * WaitForDelivery.
 */
#include "channel/link/OTAInventoryUpdate.h"

#include "channel/accounts/RateLevelChannelFX.h"
#include "channel/link/OTADeltaList.h"
#include "channel/link/OTAOutboxSender.h"
#include "channel/link/OTAPostLog.h"
#include "core/Log.h"
#include "data/XState.h"
#include "data/sets/BaseQuery.h"
#include "settings/HotelSetupTX.h"

namespace vendrix {

namespace {

// How long a synchronous producer waits for its messages: the direct service's
// time-outs and a margin for the sender to come round.
int DeliveryTimeOutMs()
{
    // The sum is in milliseconds: time-outs of 5000 and 30000 give 45000.
    return THotelSetupTX::SettingInt(hsDirectServiceConnectTimeOut, 0)
           + THotelSetupTX::SettingInt(hsDirectServiceReceiveTimeout, 0) + 10000;
}

} // namespace

void TOTADeltaProducer::Add(const TOTADeltaRec& ADeltaRecord)
{
    // A delta equal to one already collected is skipped, so it is not sent twice in a message.
    if (!FDeltaPeriodSpecified.contains(ADeltaRecord))
        FDeltaPeriodSpecified << ADeltaRecord;
}

bool TOTADeltaProducer::AccountTakesUpdate(int ANumberOfLevels, const QList<int>& AActionTypes)
{
    // One level needs the one-level action, two or more the multiple-level action. With 0 levels
    // both tests fail and the account is passed over.
    if (ANumberOfLevels == 1)
        return AActionTypes.contains(OtaLAOneRateLevel);
    return ANumberOfLevels >= 2 && AActionTypes.contains(OtaLAMultipleRateLevels);
}

bool TOTADeltaProducer::GetSendAsynchronous()
{
    return THotelSetupTX::SettingBool(hsDirectServiceAsynchronous, 0);
}

bool TOTADeltaProducer::PostOTASchema()
{
    // Only the message ids of the last run are forgotten. The deltas stay, so a second call posts
    // them again.
    FPostings.clear();
    if (FDeltaPeriodSpecified.isEmpty())
        return true;
    {
        TXStateGuard work(StateName());
        PostOTASchema(work.State());
        work.Commit();
    }
    // Waits after the commit, since the sender cannot see the messages while their unit of work is
    // open.
    return WaitForDelivery();
}

void TOTADeltaProducer::PostOTASchema(TDbState* AState)
{
    FPostings.clear();
    if (FDeltaPeriodSpecified.isEmpty())
        return;
    TBaseQuery accounts(AState);
    Select(accounts);
    accounts.Open();
    for (; !accounts.Eof(); accounts.Next()) {
        // Select has read HotelCode as its filter; from here it holds the row's hotel, which Log
        // reads for the message.
        HotelCode = accounts.FieldByName(QStringLiteral("HotelCode")).toString();
        const int customerNumber = accounts.FieldByName(QStringLiteral("CustomerNumber")).toInt();
        const int requestorId = accounts.FieldByName(QStringLiteral("RequestorId")).toInt();
        const int customerId = accounts.FieldByName(QStringLiteral("CustomerId")).toInt();
        const bool perDay = accounts.FieldByName(QStringLiteral("OutboundPerDay")).toInt() != 0;
        const int levels = TRateLevelChannelFX::NumberOfLevels(requestorId);
        const QList<int> actions = TCustomerOTAActionFX::ActionTypes(customerNumber, requestorId, customerId,
                                                                     TOtaActionType(ActionGroup()), AState);
        if (!AccountTakesUpdate(levels, actions))
            continue;
        // For a delta of three days a per-day account gets three messages, each with its own echo
        // token; other accounts get one message with all deltas.
        const QList<TOTADeltaList> lists = perDay ? DeltaListPerDay(FDeltaPeriodSpecified)
                                                  : QList<TOTADeltaList>{FDeltaPeriodSpecified};
        for (const TOTADeltaList& list : lists) {
            const QString echoToken = TOTAPostLog::NextEchoToken(AState);
            FPostings << Log(AState, list, echoToken);
            // The namespace is needed because the member Log hides the function of that name.
            vendrix::Log().Add(
                letDebug, StateName(),
                QStringLiteral("%1 for HotelCode=%2 put in the outbox as %3").arg(Kind(), HotelCode, echoToken));
        }
    }
}

bool TOTADeltaProducer::WaitForDelivery() const
{
    return WaitForPostings(FPostings);
}

bool TOTADeltaProducer::WaitForPostings(const QList<int>& AMainIds)
{
    // True here means that there was nothing to wait for or that sending is asynchronous, not that
    // a message has arrived.
    if (AMainIds.isEmpty() || GetSendAsynchronous())
        return true;
    return TOTAOutboxSender::WaitFor(AMainIds, DeliveryTimeOutMs());
}

int TOTAInventoryUpdate::ActionGroup() const
{
    return OtaATInventory;
}

void TOTAInventoryUpdate::Select(TBaseQuery& AQuery) const
{
    // The channel id -1 asks for one row per account, without a split by product.
    TRateLevelChannelFX::SelectForOTAUpdate(AQuery, -1, true, HotelCode, false, orgHotelInvCountNotif, OnlyCentralized,
                                            InvPerType, SendRoomTypeAvailability, false);
}

int TOTAInventoryUpdate::Log(TDbState* AState, const TOTADeltaList& ADelta, const QString& AEchoToken)
{
    TOTAPostLog post(AState, HotelCode, AEchoToken, &ADelta);
    post.LogInvCountNotif(SpecificRateLevelId, SyncRequestId, true, false, OTAgaCreate, false);
    // This id goes into FPostings and is what WaitForDelivery waits on.
    return post.MainIdentity();
}

int TOTAStatusUpdate::ActionGroup() const
{
    return OtaATAvailability;
}

void TOTAStatusUpdate::Select(TBaseQuery& AQuery) const
{
    // Unlike the inventory update, this one passes fixed values for the last flags, so the
    // producer's own settings for them play no part.
    TRateLevelChannelFX::SelectForOTAUpdate(AQuery, -1, true, HotelCode, false, orgHotelAvailNotif, false, false, false,
                                            false);
}

int TOTAStatusUpdate::Log(TDbState* AState, const TOTADeltaList& ADelta, const QString& AEchoToken)
{
    TOTAPostLog post(AState, HotelCode, AEchoToken, &ADelta);
    post.LogAvailNotif(SpecificRateLevelId, SyncRequestId, true, false);
    return post.MainIdentity();
}

} // namespace vendrix
