#pragma once
// The camping-card check-in: the campsite's card system (the device kind
// "camping", RoomDevices.h) registers an arriving guest's camping card from the
// room, reservation, guest and hotel. In use only when the device is there and
// the setting hsCampingCardEnabled holds; a failed call is logged, never raised,
// and nothing is told to the user.

#include "data/framework/BaseNativeComponent.h"

#include <QDateTime>
#include <memory>

namespace vendrix {

class TRoomDeviceDll;

class TCampingCardNative : public TBaseNativeComponent {
public:
    TCampingCardNative();
    ~TCampingCardNative() override;

    static bool CampingCardInUse();
    bool IsLoaded() const { return FDevice != nullptr; }
    // Nothing to run on its own: the check-in is Fire.
    bool Execute() override { return IsLoaded(); }

    // False when the device or the entry is missing, or the system refused.
    bool Fire(int ARoom, int ARefNo, int AGuestNo, int AHotelNo);
    bool FireWithPreformattedData(const QString& ACampingCardNumber, const QDateTime& AArrivalDate,
                                  const QDateTime& ADepartureDate, int AAdults, int AChildren, int AHotelNo,
                                  const QString& AAccomodationType);

    // One guest's check-in when in use, with its log line when AUseLog.
    static void CheckInCampingCard(int ARoomNumber, int AReferenceNumber, int AGuestNumber, int AHotelNumber,
                                   bool AUseLog);

private:
    std::unique_ptr<TRoomDeviceDll> FDevice;
};

} // namespace vendrix
