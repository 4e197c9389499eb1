/*
 * Decides which persons of a reservation the channel must hear about and whether each goes as a
 * booking, change, cancellation or no-show. Each entry point first asks AnyChannel, then builds
 * its own TOTAReservationUpdate and passes the persons through it on the caller's unit of work.
 * SendToOTA steers the choice between booking and change, and for a chain hotel SendModify also
 * applies the booking window. Nothing here waits for delivery, so the answers tell only whether
 * the messages were written.
 */
#include "channel/link/SendReservationToChannel.h"

#include "channel/accounts/CustomerOTAFX.h"
#include "channel/link/OTAReservationUpdate.h"
#include "data/DbState.h"
#include "reservations/ReservationFX.h"
#include "reservations/codes/ReservationExternalRefXtabMX.h"
#include "reservations/model/MainReservation.h"
#include "reservations/model/ReservationPerson.h"
#include "settings/HotelSetupTX.h"

#include <QDateTime>

namespace vendrix {

namespace {

// Whether the channel has the person (its SendToOTA as the caller's unit has it).
bool SentBefore(TDbState* AState, int AReferenceNumber, int AGuestNumber)
{
    TReservationStatus status = rsNone;
    QDate arrival;
    bool sent = false;
    return TReservationFX::ChannelState(AState, AReferenceNumber, AGuestNumber, status, arrival, sent) && sent;
}

bool SendPerson(TDbState* AState, TOTAReservationUpdate& AUpdate, int AReferenceNumber, int AGuestNumber,
                TOtaReservationAction AAction)
{
    // AAction is dropped for a person the channel does not have yet: even a check-in or deposit
    // then goes as a new booking.
    if (!SentBefore(AState, AReferenceNumber, AGuestNumber))
        return AUpdate.CreateReservation(AState, AReferenceNumber, AGuestNumber);
    return AUpdate.ModifyReservation(AState, AReferenceNumber, AGuestNumber, ChannelResAction(AAction));
}

// A Zavu Vizidiv hotel's person, within its central system's booking window.
bool SendChainPerson(TDbState* AState, TOTAReservationUpdate& AUpdate, int AReferenceNumber, int AGuestNumber,
                     TOtaReservationAction AAction, const QDate& AOldArrival, const QDate& ANewArrival)
{
    QString confirmation, leg;
    TReservationFX::ExternalRefAndLeg(AReferenceNumber, AGuestNumber, confirmation, leg);
    // Only a person with both numbers counts as confirmed for the window.
    switch (TChannelReservations::ChainWindow(THotelSetupTX::SystemDateGet(), AOldArrival, ANewArrival,
                                              !confirmation.isEmpty() && !leg.isEmpty())) {
    case TChannelReservations::TChainStep::Hold:
        return true;
    case TChannelReservations::TChainStep::Cancel:
        // The stay moved out of the window, so the channel gets a cancellation dated now and
        // without a code, although the reservation itself goes on.
        return AUpdate.CancelReservation(AState, AReferenceNumber, AGuestNumber, QDateTime::currentDateTime(), -1);
    case TChannelReservations::TChainStep::ReinstateAndSend:
        // The channel must have the person back before a change can follow. The break then leads
        // to SendPerson, so a moved person gets two messages, the reinstatement first.
        if (!AUpdate.ReInstate(AState, AReferenceNumber, AGuestNumber))
            return false;
        break;
    case TChannelReservations::TChainStep::Send:
        break;
    }
    return SendPerson(AState, AUpdate, AReferenceNumber, AGuestNumber, AAction);
}

bool IsStayAction(TOtaReservationAction AAction)
{
    return AAction == OtaResActionCheckIn || AAction == OtaResActionCheckOut || AAction == OtaResActionCheckOutFolio;
}

} // namespace

bool TChannelReservations::AnyChannel(TDbState* AState)
{
    if (THotelSetupTX::SettingBool(hsIsBestWestern, 0))
        return true;
    // No hotel is named in this question, so true does not promise an account for the hotel at
    // hand; its update then simply finds none to send to.
    return !TCustomerOTAFX::AccountsWith(TCustomerOTAFX::asHotelResNotif, -1, -1, -1, AState).isEmpty();
}

TChannelReservations::TChainStep TChannelReservations::ChainWindow(const QDate& AToday, const QDate& AOldArrival,
                                                                   const QDate& ANewArrival, bool AConfirmed)
{
    const QDate limit = AToday.addDays(kChainWindowDays);
    // An arrival exactly kChainWindowDays after today is still inside, one day later is beyond. An
    // invalid date is never beyond.
    const bool beyond = ANewArrival.isValid() && ANewArrival > limit;
    if (!AConfirmed)
        return beyond ? TChainStep::Hold : TChainStep::Send;
    // This comes before the look at the old arrival, so a confirmed person whose old and new
    // arrivals both lie beyond is cancelled, not reinstated.
    if (beyond)
        return TChainStep::Cancel;
    // The old arrival lay beyond the window and the new one does not, so the person is taken to
    // have been cancelled there and is brought back first.
    if (AOldArrival.isValid() && AOldArrival > limit)
        return TChainStep::ReinstateAndSend;
    return TChainStep::Send;
}

bool TChannelReservations::SendModify(TDbState* AState, int AHotelNumber, TMainReservation& AReservation,
                                      TOtaReservationAction AAction)
{
    if (!AnyChannel(AState))
        return true;
    TOTAReservationUpdate update(AHotelNumber);
    const bool chain = THotelSetupTX::SettingBool(hsIsBestWestern, 0);
    TReservationPerson& persons = AReservation.Guest();
    TReservationPerson& before = AReservation.GuestHistory();
    const int reference = AReservation.ReferenceNumber();
    const int current = persons.GuestNumber();
    // The persons to send with their arrival now and before the change.
    struct TPerson {
        int Guest;
        QDate Arrival;
    };
    // Number and arrival are copied first, because the walk moves the caller's current person,
    // which is put back before anything is sent.
    QList<TPerson> send;
    for (persons.First(); !persons.IsEOF(); persons.Next()) {
        const int guest = persons.GuestNumber();
        const bool paying = persons.PaysAdults() + persons.PaysChildren1() + persons.PaysChildren2() > 0;
        // With a current person only that one goes, paying or not. With current 0 the rows below 1
        // go, and the paying persons too unless it is a stay action. Take guests 0, 1 (paying) and
        // 2 (not paying): a modification sends 0 and 1, a check-in only 0, and with guest 2
        // current just 2 is sent.
        if (current != 0 ? guest == current : (guest < 1 || (paying && !IsStayAction(AAction))))
            send << TPerson{guest, persons.ArrivalDate()};
    }
    // Back at the person where the caller was.
    for (persons.First(); !persons.IsEOF() && persons.GuestNumber() != current;)
        persons.Next();
    bool result = true;
    for (const TPerson& person : send) {
        if (!chain) {
            // The call stands before && result so that one failure does not keep the other persons
            // from being sent.
            result = SendPerson(AState, update, reference, person.Guest, AAction) && result;
            continue;
        }
        // A person missing from the history gets an invalid old arrival, which ChainWindow never
        // takes as beyond, so no reinstatement follows.
        const QDate old = before.Find(reference, person.Guest) ? before.ArrivalDate() : QDate();
        result = SendChainPerson(AState, update, reference, person.Guest, AAction, old, person.Arrival) && result;
    }
    return result;
}

bool TChannelReservations::ModifyReservation(TDbState* AState, int AHotelNumber, int AReferenceNumber, int AGuestNumber,
                                             TOtaReservationAction AAction)
{
    // Guest number 0 is let through, only negative ones are refused. This path does not apply the
    // booking window, even for a chain hotel.
    if (AReferenceNumber < 1 || AGuestNumber < 0 || !AnyChannel(AState))
        return true;
    TOTAReservationUpdate update(AHotelNumber);
    return SendPerson(AState, update, AReferenceNumber, AGuestNumber, AAction);
}

bool TChannelReservations::SendCancel(TDbState* AState, int AHotelNumber, const QList<TChannelReservationInfo>& AList,
                                      int ACancelCode, TReservationStatus AResStatus)
{
    if (!AnyChannel(AState))
        return true;
    TOTAReservationUpdate update(AHotelNumber);
    const bool bestWestern = THotelSetupTX::SettingBool(hsIsBestWestern, 0);
    // Taken once, so all persons of the list carry the same cancellation or no-show time.
    const QDateTime now = QDateTime::currentDateTime();
    bool result = true;
    for (const TChannelReservationInfo& person : AList) {
        if (person.ReferenceNumber < 1 || person.GuestNumber < 0)
            continue;
        // A person the channel never had, or one its central system cancelled
        // already, has nothing to cancel there.
        if (!SentBefore(AState, person.ReferenceNumber, person.GuestNumber)
            || (bestWestern
                && TReservationExternalRefXtabMX::Exists(person.ReferenceNumber, person.GuestNumber,
                                                         QStringLiteral("CANCEL"), AState)))
            continue;
        // Any status other than rsCancelled goes as a no-show, and ACancelCode is then not passed
        // on.
        result = (AResStatus == rsCancelled
                      ? update.CancelReservation(AState, person.ReferenceNumber, person.GuestNumber, now, ACancelCode)
                      : update.NoshowReservation(AState, person.ReferenceNumber, person.GuestNumber, now))
                 && result;
    }
    return result;
}

} // namespace vendrix
