#pragma once
// What the front desk's commands tell the channels of a reservation, through the
// point "reservations/model: channel messages": the persons to send and whether
// each goes as a booking or a change, and the cancellations and no-shows of a
// list of persons. The messages are outbox postings of the caller's unit of
// work (TOTAReservationUpdate); the outbox sender delivers them after its commit.
//
// A person goes as a booking until it was sent once (SendToOTA), then as a
// change. Of a loaded reservation at its head (guest 0) every person goes: the
// head, and each name-list person with someone paying, whose check-in and
// check-out go by their own commands. A cancellation or no-show goes only for a
// person the channel was sent before; one never sent is skipped and the others
// still go. A Zavu Vizidiv hotel's person with a cancel number of its central
// reservation system is not cancelled twice, and its central system takes
// bookings only up to 357 days ahead: a confirmed person moved beyond is cancelled
// there, and reinstated when it comes back in range (ChainWindow).

#include "reservations/model/ReservationChannel.h"

#include <QDate>

namespace vendrix {

class TChannelReservations : public IReservationChannel {
public:
    bool SendModify(TDbState* AState, int AHotelNumber, TMainReservation& AReservation,
                    TOtaReservationAction AAction) override;
    bool ModifyReservation(TDbState* AState, int AHotelNumber, int AReferenceNumber, int AGuestNumber,
                           TOtaReservationAction AAction) override;
    bool SendCancel(TDbState* AState, int AHotelNumber, const QList<TChannelReservationInfo>& AList, int ACancelCode,
                    TReservationStatus AResStatus) override;

    // Whether any hotel sends reservations to a channel: a Zavu Vizidiv hotel,
    // or any account with HotelResNotifSend.
    static bool AnyChannel(TDbState* AState);

    // What a Zavu Vizidiv hotel sends for a person whose arrival moves from
    // AOldArrival (invalid: none before) to ANewArrival, on the system day AToday;
    // AConfirmed: the person has its central system's confirmation and leg.
    enum class TChainStep { Send, Hold, Cancel, ReinstateAndSend };
    static TChainStep ChainWindow(const QDate& AToday, const QDate& AOldArrival, const QDate& ANewArrival,
                                  bool AConfirmed);
    static constexpr int kChainWindowDays = 357;
};

} // namespace vendrix
