#pragma once
// The producer of the reservation messages (OTA_HotelResNotif): a booking, a
// change (also in house), a cancellation, a no-show, a reinstatement or a rebooking
// of one reservation person goes to every channel account of the hotel whose
// reservation actions include it. Each message is an outbox posting written on
// the caller's unit of work, with the person's OTAActivityType and SendToOTA, and
// the outbox sender delivers it after the caller's commit (WaitForDelivery).
//
// A Zavu Vizidiv hotel (hsIsBestWestern) has no account list: its messages go
// once to the hotel code of its Zavu Vizidiv account and depend on the
// confirmation and leg numbers its central reservation system gave the person.
//
// The Boolean operations answer whether every message was written (also when
// none was to be); whether it reached the channel is WaitForDelivery's answer.

#include "channel/link/OTATypes.h"
#include "core/CodeTexts.h"

#include <QDateTime>
#include <QList>
#include <QString>

namespace vendrix {

class TDbState;

// A person's channel state (Reservations.OTAActivityType).
enum TOTAActivityType { oatUnknown, oatSell, oatModify, oatIgnore, oatWaiting, oatWaitingIgnore };

class TOTAReservationUpdate {
public:
    // ARequestorId 0 or more: only that channel's accounts; else
    // ARequestorIdExclude 0 or more: all but that channel's.
    explicit TOTAReservationUpdate(int AHotelNumber, int ARequestorId = -1, int ARequestorIdExclude = -1,
                                   bool ABatch = false);

    // Reads the hotel's accounts again, for AHotelNumber (-1: the same hotel).
    void Refresh(int AHotelNumber = -1);

    bool CreateReservation(TDbState* AState, int AReferenceNumber, int AGuestNumber);
    bool Rebook(TDbState* AState, int AReferenceNumber, int AGuestNumber);
    bool ReInstate(TDbState* AState, int AReferenceNumber, int AGuestNumber);
    bool ModifyReservation(TDbState* AState, int AReferenceNumber, int AGuestNumber, TOTAChannelResAction AAction);
    bool CancelReservation(TDbState* AState, int AReferenceNumber, int AGuestNumber, const QDateTime& ACancelDate,
                           int ACancelCodeNumber);
    bool NoshowReservation(TDbState* AState, int AReferenceNumber, int AGuestNumber, const QDateTime& ANoshowDate);

    // After the caller's commit: True when sending asynchronously, else whether
    // every message written since the last call reached the channel in time.
    bool WaitForDelivery();
    // The OTAPostMain ids written since the last WaitForDelivery.
    const QList<int>& Postings() const { return FPostings; }

    int RequestorId = -1;
    int RequestorIdExclude = -1;
    bool Batch = false;

    // Whether an account with these reservation action types takes AAction for a
    // person of that status and arrival day (on the hotel's system day ADate).
    static bool AccountTakesAction(const QList<int>& AActionTypes, TOTAChannelResAction AAction,
                                   TReservationStatus AStatus, const QDate& AArrival, const QDate& ASystemDate);

private:
    struct TAccount {
        QString HotelCode;
        int CustomerNumber = 0;
        int RequestorId = 0;
        int CustomerId = 0;
    };
    bool SendToAccounts(TDbState* AState, int AReferenceNumber, int AGuestNumber, TOTAChannelResAction AAction,
                        const QDateTime& ACancelDate, int ACancelCodeNumber);
    bool Post(TDbState* AState, const QString& AHotelCode, int AReferenceNumber, int AGuestNumber,
              TOTAChannelResAction AAction, const QDateTime& ACancelDate, int ACancelCodeNumber);
    // The Zavu Vizidiv hotel's message of a person its central system confirmed
    // (confirmation and leg numbers); without them the person's activity type
    // becomes AOtherwise and nothing is sent.
    bool PostWhenConfirmed(TDbState* AState, int AReferenceNumber, int AGuestNumber, TOTAChannelResAction AAction,
                           const QDateTime& ACancelDate, int ACancelCodeNumber, TOTAActivityType AOtherwise);
    static void SetActivity(TDbState* AState, int AReferenceNumber, int AGuestNumber, TOTAChannelResAction AAction);
    static void SetActivityType(TDbState* AState, int AReferenceNumber, int AGuestNumber, TOTAActivityType AType);

    int FHotelNumber = 0;
    int FHotelCustomerNumber = 0;
    bool FIsBestWestern = false;
    QString FBestWesternHotelCode;
    QList<TAccount> FAccounts;
    QList<int> FPostings;
};

} // namespace vendrix
