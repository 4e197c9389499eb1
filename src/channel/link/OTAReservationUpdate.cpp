/*
 * Turns what happens to a reservation person into outbox postings on the caller's unit of work.
 * Refresh decides the route: an ordinary hotel gets a list of accounts, and SendToAccounts picks
 * those that take the action; an hsIsBestWestern hotel gets a single hotel code, and the person's
 * confirmation and leg numbers decide what is sent. Both routes end in Post, which sets the
 * person's activity type, writes the message and collects its id in FPostings. After committing,
 * the caller can hand those ids to WaitForDelivery, which empties the list.
 */
#include "channel/link/OTAReservationUpdate.h"

#include "channel/accounts/CustomerOTAFX.h"
#include "channel/accounts/RateLevelChannelFX.h"
#include "channel/link/OTAInventoryUpdate.h"
#include "channel/link/OTAOutboxSender.h"
#include "channel/link/OTAPostLog.h"
#include "core/Log.h"
#include "data/XState.h"
#include "reservations/ReservationFX.h"
#include "reservations/codes/ReservationExternalRefXtabMX.h"
#include "session/Hotels.h"
#include "settings/HotelSetupTX.h"

namespace vendrix {

namespace {

const QString kClass = QStringLiteral("TOTAReservationUpdate");

bool IsCancelOrNoShow(TOTAChannelResAction AAction)
{
    return AAction == TOTAChannelResAction::Cancel || AAction == TOTAChannelResAction::NoShow;
}

void LogCall(const QString& AMethod, int AReferenceNumber, int AGuestNumber, const QString& AMore = {})
{
    Log().Add(letDebug, kClass + QLatin1Char('.') + AMethod,
              QStringLiteral("AReferenceNumber=%1;AGuestNumber=%2").arg(AReferenceNumber).arg(AGuestNumber) + AMore);
}

} // namespace

TOTAReservationUpdate::TOTAReservationUpdate(int AHotelNumber, int ARequestorId, int ARequestorIdExclude, bool ABatch)
    : RequestorId(ARequestorId), RequestorIdExclude(ARequestorIdExclude), Batch(ABatch), FHotelNumber(AHotelNumber)
{
    // Refresh filters by RequestorId and RequestorIdExclude, so the initialisers must have set
    // them. Changing these public fields later has no effect on the accounts until Refresh runs
    // again.
    Refresh();
}

void TOTAReservationUpdate::Refresh(int AHotelNumber)
{
    // Hotel number 0 is accepted as a number; only a negative one keeps the present hotel.
    if (AHotelNumber >= 0)
        FHotelNumber = AHotelNumber;
    FIsBestWestern = THotelSetupTX::SettingBool(hsIsBestWestern, 0);
    FHotelCustomerNumber = THotelSMX::CustomerNumberFromHotelNumber(FHotelNumber);
    // Both routes are cleared first, so a switch to another hotel leaves no account or code of the
    // former one. FPostings stays, because those messages may still have to be waited for.
    FAccounts.clear();
    FBestWesternHotelCode.clear();
    if (FIsBestWestern) {
        TCustomerOTAFX::GetHotelCodeByCustomerNumber(FHotelCustomerNumber, ofkBestWestern, FBestWesternHotelCode);
        // FAccounts stays empty here, so SendToAccounts would reach nobody; each operation
        // therefore has to branch on FIsBestWestern first.
        return;
    }
    for (const TCustomerOTAFX::TAccountRow& row : TCustomerOTAFX::AccountsWith(
             TCustomerOTAFX::asHotelResNotif, FHotelCustomerNumber, RequestorId, RequestorIdExclude))
        FAccounts << TAccount{row.HotelCode, row.CustomerNumber, row.RequestorID, row.CustomerID};
}

bool TOTAReservationUpdate::AccountTakesAction(const QList<int>& AActionTypes, TOTAChannelResAction AAction,
                                               TReservationStatus AStatus, const QDate& AArrival,
                                               const QDate& ASystemDate)
{
    // An action the account lists itself is taken whatever the status or arrival day.
    if (AActionTypes.contains(int(AAction)))
        return true;
    // These actions count only when listed themselves; the in-house fallback below must not let
    // them through.
    switch (AAction) {
    case TOTAChannelResAction::Cancel:
    case TOTAChannelResAction::NoShow:
    case TOTAChannelResAction::CheckIn:
    case TOTAChannelResAction::CheckOut:
    case TOTAChannelResAction::CheckOutFolio:
    case TOTAChannelResAction::PreCheckIn:
        return false;
    default:
        break;
    }
    // An account that lists ModifyInhouse also takes the remaining actions, but only for a person
    // in house or arriving on the system day. With the list {10}, a Modify (5) for an arrival
    // today is taken, for an arrival tomorrow it is not unless the person is in house, and a
    // Cancel (1) has already been refused above.
    return AActionTypes.contains(int(TOTAChannelResAction::ModifyInhouse))
           && (AStatus == rsInhouse || (AArrival.isValid() && AArrival == ASystemDate));
}

bool TOTAReservationUpdate::SendToAccounts(TDbState* AState, int AReferenceNumber, int AGuestNumber,
                                           TOTAChannelResAction AAction, const QDateTime& ACancelDate,
                                           int ACancelCodeNumber)
{
    // Without a reservation number there is nothing to send, which counts as success.
    if (AReferenceNumber < 1)
        return true;
    // The person as the caller's unit has it.
    TReservationStatus status = rsNone;
    QDate arrival;
    bool sent = false;
    TReservationFX::ChannelState(AState, AReferenceNumber, AGuestNumber, status, arrival, sent);
    const QDate today = THotelSetupTX::SystemDateGet();
    bool result = true;
    for (const TAccount& account : FAccounts) {
        // The action types are read anew for each message, unlike the accounts, which stay as
        // Refresh found them.
        const QList<int> actions = TCustomerOTAActionFX::ActionTypes(account.CustomerNumber, account.RequestorId,
                                                                     account.CustomerId, OtaATReservation, AState);
        // Post stands left of the && so that an earlier false cannot keep the remaining accounts
        // from getting their message.
        if (AccountTakesAction(actions, AAction, status, arrival, today))
            result = Post(AState, account.HotelCode, AReferenceNumber, AGuestNumber, AAction, ACancelDate,
                          ACancelCodeNumber)
                     && result;
    }
    return result;
}

bool TOTAReservationUpdate::Post(TDbState* AState, const QString& AHotelCode, int AReferenceNumber, int AGuestNumber,
                                 TOTAChannelResAction AAction, const QDateTime& ACancelDate, int ACancelCodeNumber)
{
    // An empty hotel code counts as nothing to send: no activity type, posting or SendToOTA is
    // written, and the answer is still true.
    if (AHotelCode.isEmpty())
        return true;
    SetActivity(AState, AReferenceNumber, AGuestNumber, AAction);
    const QString echoToken = TOTAPostLog::NextEchoToken(AState);
    TOTAPostLog post(AState, AHotelCode, echoToken, nullptr);
    const bool cancel = IsCancelOrNoShow(AAction);
    // The date and code go along only with a cancellation or no-show; any other action gets an
    // empty date and -1, whatever the caller passed.
    post.LogResNotif(AReferenceNumber, AGuestNumber, AAction, cancel ? ACancelDate : QDateTime(), QDateTime(),
                     cancel ? ACancelCodeNumber : -1, Batch);
    FPostings << post.MainIdentity();
    Log().Add(letDebug, kClass + QStringLiteral(".Post"),
              QStringLiteral("Reservation %1/%2 for HotelCode=%3 put in the outbox as %4")
                  .arg(AReferenceNumber)
                  .arg(AGuestNumber)
                  .arg(AHotelCode, echoToken));
    // Once SendToOTA is set, TChannelReservations sends the person's next change as a modification
    // instead of a new booking. A cancellation or no-show leaves it as it was.
    if (!cancel)
        TReservationFX::SetSendToOTA(AState, AReferenceNumber, AGuestNumber);
    return true;
}

void TOTAReservationUpdate::SetActivity(TDbState* AState, int AReferenceNumber, int AGuestNumber,
                                        TOTAChannelResAction AAction)
{
    // The waiting state depends on the action: cancellations and no-shows wait as
    // oatWaitingIgnore, bookings and changes as oatWaiting. The stay actions return without
    // touching the type, so a state set earlier survives a check-in or check-out.
    switch (AAction) {
    case TOTAChannelResAction::Cancel:
    case TOTAChannelResAction::NoShow:
        SetActivityType(AState, AReferenceNumber, AGuestNumber, oatWaitingIgnore);
        return;
    case TOTAChannelResAction::CheckIn:
    case TOTAChannelResAction::CheckOut:
    case TOTAChannelResAction::CheckOutFolio:
    case TOTAChannelResAction::PreCheckIn:
        return;
    default:
        SetActivityType(AState, AReferenceNumber, AGuestNumber, oatWaiting);
    }
}

void TOTAReservationUpdate::SetActivityType(TDbState* AState, int AReferenceNumber, int AGuestNumber,
                                            TOTAActivityType AType)
{
    TReservationFX::SetOTAActivityType(AState, AReferenceNumber, AGuestNumber, int(AType));
}

bool TOTAReservationUpdate::PostWhenConfirmed(TDbState* AState, int AReferenceNumber, int AGuestNumber,
                                              TOTAChannelResAction AAction, const QDateTime& ACancelDate,
                                              int ACancelCodeNumber, TOTAActivityType AOtherwise)
{
    QString confirmation, leg;
    TReservationFX::ExternalRefAndLeg(AReferenceNumber, AGuestNumber, confirmation, leg);
    // One missing number is enough to hold the message back. The answer is true because nothing
    // was to be written, so only the activity type shows the caller that no message went.
    if (confirmation.isEmpty() || leg.isEmpty()) {
        SetActivityType(AState, AReferenceNumber, AGuestNumber, AOtherwise);
        return true;
    }
    return Post(AState, FBestWesternHotelCode, AReferenceNumber, AGuestNumber, AAction, ACancelDate, ACancelCodeNumber);
}

bool TOTAReservationUpdate::CreateReservation(TDbState* AState, int AReferenceNumber, int AGuestNumber)
{
    LogCall(QStringLiteral("CreateReservation"), AReferenceNumber, AGuestNumber);
    if (!FIsBestWestern)
        return SendToAccounts(AState, AReferenceNumber, AGuestNumber, TOTAChannelResAction::Book, {}, -1);
    QString confirmation, leg, cancel;
    TReservationFX::ExternalRefLegCancel(AReferenceNumber, AGuestNumber, confirmation, leg, cancel);
    // A person with a cancel reference is not booked again from here; ReInstate is the way back.
    if (!cancel.isEmpty())
        return true;
    // Either number alone makes the person known, a looser test than in PostWhenConfirmed, which
    // needs both. With a confirmation but no leg this sends a Modify, with neither a Book.
    const bool known = !confirmation.isEmpty() || !leg.isEmpty();
    return Post(AState, FBestWesternHotelCode, AReferenceNumber, AGuestNumber,
                known ? TOTAChannelResAction::Modify : TOTAChannelResAction::Book, {}, -1);
}

bool TOTAReservationUpdate::Rebook(TDbState* AState, int AReferenceNumber, int AGuestNumber)
{
    if (!FIsBestWestern)
        return SendToAccounts(AState, AReferenceNumber, AGuestNumber, TOTAChannelResAction::ReBook, {}, -1);
    // Unlike a change or cancellation, a rebooking goes out without looking at the confirmation
    // and leg numbers.
    return Post(AState, FBestWesternHotelCode, AReferenceNumber, AGuestNumber, TOTAChannelResAction::ReBook, {}, -1);
}

bool TOTAReservationUpdate::ReInstate(TDbState* AState, int AReferenceNumber, int AGuestNumber)
{
    if (!FIsBestWestern)
        return SendToAccounts(AState, AReferenceNumber, AGuestNumber, TOTAChannelResAction::Reinstate, {}, -1);
    QString confirmation, leg;
    TReservationFX::ExternalRefAndLeg(AReferenceNumber, AGuestNumber, confirmation, leg);
    // A reinstatement without both numbers is a failure here, not a silent success, and
    // SendChainPerson stops on it.
    if (confirmation.isEmpty() || leg.isEmpty())
        return false;
    const bool result = Post(AState, FBestWesternHotelCode, AReferenceNumber, AGuestNumber,
                             TOTAChannelResAction::Reinstate, {}, -1);
    // While the CANCEL reference stands, SendCancel passes the person over, so it has to go with
    // the reinstatement. It is removed on the same unit of work as the posting, so both are
    // committed or dropped together.
    TReservationExternalRefXtabMX::Remove(AState, AReferenceNumber, AGuestNumber, QStringLiteral("CANCEL"));
    return result;
}

bool TOTAReservationUpdate::ModifyReservation(TDbState* AState, int AReferenceNumber, int AGuestNumber,
                                              TOTAChannelResAction AAction)
{
    // AAction is already the channel's ordinal here, not the one of TOtaReservationAction; callers
    // map it with ChannelResAction first.
    LogCall(QStringLiteral("ModifyReservation"), AReferenceNumber, AGuestNumber,
            QStringLiteral(";OTaResAction=%1").arg(int(AAction)));
    if (!FIsBestWestern)
        return SendToAccounts(AState, AReferenceNumber, AGuestNumber, AAction, {}, -1);
    // An unconfirmed person is left as oatModify and no message is written.
    return PostWhenConfirmed(AState, AReferenceNumber, AGuestNumber, AAction, {}, -1, oatModify);
}

bool TOTAReservationUpdate::CancelReservation(TDbState* AState, int AReferenceNumber, int AGuestNumber,
                                              const QDateTime& ACancelDate, int ACancelCodeNumber)
{
    LogCall(QStringLiteral("CancelReservation"), AReferenceNumber, AGuestNumber);
    if (!FIsBestWestern)
        return SendToAccounts(AState, AReferenceNumber, AGuestNumber, TOTAChannelResAction::Cancel, ACancelDate,
                              ACancelCodeNumber);
    // An unconfirmed person becomes oatIgnore, since no message is written for the cancellation.
    return PostWhenConfirmed(AState, AReferenceNumber, AGuestNumber, TOTAChannelResAction::Cancel, ACancelDate,
                             ACancelCodeNumber, oatIgnore);
}

bool TOTAReservationUpdate::NoshowReservation(TDbState* AState, int AReferenceNumber, int AGuestNumber,
                                              const QDateTime& ANoshowDate)
{
    if (!FIsBestWestern)
        return SendToAccounts(AState, AReferenceNumber, AGuestNumber, TOTAChannelResAction::NoShow, ANoshowDate, -1);
    // A no-show carries no cancel code, hence -1. Unconfirmed, the person is left as oatModify,
    // where a cancellation would leave oatIgnore.
    return PostWhenConfirmed(AState, AReferenceNumber, AGuestNumber, TOTAChannelResAction::NoShow, ANoshowDate, -1,
                             oatModify);
}

bool TOTAReservationUpdate::WaitForDelivery()
{
    // The exchange empties FPostings before the wait begins, so each posting is waited for once
    // and a second call covers only what was written since.
    return TOTADeltaProducer::WaitForPostings(std::exchange(FPostings, {}));
}

} // namespace vendrix
