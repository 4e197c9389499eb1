#pragma once
// Settling a folio on a guest account of the external PMS: the one manager of the
// process asks whether a hotel is served (a positive answer is kept for the life
// of the process, a negative one asked again), looks the guest up by reservation
// or room, posts the amount to that guest and words the external error code.
// Every failure is a False answer whose text GetMsgByErrorCode gives; nothing is
// raised. GUI thread only.

#include "core/Currency.h"
#include "data/framework/BaseMX.h"
#include "folio/manager/ExternalPmsLibrary.h"

#include <QString>
#include <map>

namespace vendrix {

// What the external system answered for a hotel it serves.
struct TXpmsInfo {
    // It takes reservation numbers.
    bool RefNoSupp = false;
    // Its name, at most kNameLength characters.
    QString Name;
    static constexpr int kNameLength = 255;
};

class TXpmsSMX : public TBaseMX {
public:
    // The external system's code for a refused posting that it took all the same.
    static constexpr qint8 kPostedAnyway = 99;
    // The till's own code: neither a reservation nor a room was given.
    static constexpr qint8 kNumberNeeded = 3;

    static TXpmsSMX& Singleton();

    QString ClassName() const override { return QStringLiteral("TXpmsSMX"); }
    void DiscardData() override {}
    bool ApplyData() override { return false; }
    TBasicClient* GetMasterDataset() override { return nullptr; }
    TBasicClient* GetDetailDataset() override { return nullptr; }
    bool ValidateData() override { return false; }

    // Whether the external system serves the hotel (its hotel number); the full
    // form also gives whether it takes reservation numbers and its name, cut to
    // ANameLength characters.
    bool Exists(TWindowToken AHandle, int AHotelNo);
    bool Exists(TWindowToken AHandle, int AHotelNo, bool& ARefNoSupp, QString& AName,
                int ANameLength = TXpmsInfo::kNameLength);

    // Looks the guest up by the reservation, else by the room (a number of 1 or
    // above counts as given); without either the answer is False with error code 3
    // and the external system is not asked.
    bool GetGuest(TWindowToken AHandle, int ARefNo, int ARoomNo, int AFolioNumber, int ATerminalNumber,
                  int AWaiterNumber, int AHotelNo);
    // Posts the amount to the guest the last successful GetGuest found; True also
    // when the external system refuses with code 99. A success forgets the guest,
    // so the next posting needs a new look-up; without a guest nothing is sent.
    bool Post(TWindowToken AHandle, TCurrency AAmount);

    // Asks the external system again whether it serves a hotel (its library changed).
    void ForgetHotels() { FHotels.clear(); }

    // The message for the last refusal.
    QString GetMsgByErrorCode() const;

    const TXpmsGuestInfo& GuestXpmsInfo() const { return FGuestXpmsInfo; }

private:
    TXpmsSMX() = default;

    TXpmsGuestInfo FGuestXpmsInfo;
    // The record holds a guest the external system found.
    bool FGuestFound = false;
    // The last Post was refused for want of a guest.
    bool FNoGuestRefused = false;
    // The hotels the external system serves, by hotel number.
    std::map<int, TXpmsInfo> FHotels;
};

} // namespace vendrix
