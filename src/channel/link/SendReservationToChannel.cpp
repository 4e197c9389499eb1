#include "channel/link/SendReservationToChannel.h"

#include "channel/link/OTAReservationUpdate.h"
#include "data/DbState.h"
#include "channel/accounts/CustomerOTAFX.h"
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
    if (!SentBefore(AState, AReferenceNumber, AGuestNumber))
        return AUpdate.CreateReservation(AState, AReferenceNumber, AGuestNumber);
    return AUpdate.ModifyReservation(AState, AReferenceNumber, AGuestNumber, ChannelResAction(AAction));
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
    return !TCustomerOTAFX::AccountsWith(TCustomerOTAFX::asHotelResNotif, -1, -1, -1, AState).isEmpty();
}

bool TChannelReservations::SendModify(TDbState* AState, int AHotelNumber, TMainReservation& AReservation,
                                      TOtaReservationAction AAction)
{
    if (!AnyChannel(AState))
        return true;
    TOTAReservationUpdate update(AHotelNumber);
    TReservationPerson& persons = AReservation.Guest();
    const int reference = AReservation.ReferenceNumber();
    const int current = persons.GuestNumber();
    if (current != 0)
        return SendPerson(AState, update, reference, current, AAction);
    QList<int> guests;
    for (persons.First(); !persons.IsEOF(); persons.Next()) {
        const int guest = persons.GuestNumber();
        const bool paying = persons.PaysAdults() + persons.PaysChildren1() + persons.PaysChildren2() > 0;
        if (guest < 1 || (paying && !IsStayAction(AAction)))
            guests << guest;
    }
    // Back at the head, where the caller was.
    for (persons.First(); !persons.IsEOF() && persons.GuestNumber() != current;)
        persons.Next();
    bool result = true;
    for (int guest : guests)
        result = SendPerson(AState, update, reference, guest, AAction) && result;
    return result;
}

bool TChannelReservations::ModifyReservation(TDbState* AState, int AHotelNumber, int AReferenceNumber, int AGuestNumber,
                                             TOtaReservationAction AAction)
{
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
        result = (AResStatus == rsCancelled
                      ? update.CancelReservation(AState, person.ReferenceNumber, person.GuestNumber, now, ACancelCode)
                      : update.NoshowReservation(AState, person.ReferenceNumber, person.GuestNumber, now))
                 && result;
    }
    return result;
}

} // namespace vendrix
