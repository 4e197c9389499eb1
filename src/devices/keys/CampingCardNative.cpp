#include "devices/keys/CampingCardNative.h"

#include "core/Log.h"
#include "devices/keys/RoomDevices.h"
#include "settings/HotelSetupTX.h"

namespace vendrix {

TCampingCardNative::TCampingCardNative()
{
    if (CampingCardInUse())
        FDevice = TRoomDeviceDll::Open(rdCamping);
}

TCampingCardNative::~TCampingCardNative() = default;

bool TCampingCardNative::CampingCardInUse()
{
    return THotelSetupTX::SettingBool(hsCampingCardEnabled, 0) && TRoomDeviceDll::Open(rdCamping) != nullptr;
}

bool TCampingCardNative::Fire(int ARoom, int ARefNo, int AGuestNo, int AHotelNo)
{
    if (!FDevice || !FDevice->HasEntry(QStringLiteral("CheckInCampingCard")))
        return false;
    return FDevice->CheckInCampingCard(ARoom, ARefNo, AGuestNo, AHotelNo);
}

bool TCampingCardNative::FireWithPreformattedData(const QString& ACampingCardNumber, const QDateTime& AArrivalDate,
                                                  const QDateTime& ADepartureDate, int AAdults, int AChildren,
                                                  int AHotelNo, const QString& AAccomodationType)
{
    if (!FDevice || !FDevice->HasEntry(QStringLiteral("CheckInCampingCardWithPreformattedDataFunc")))
        return false;
    return FDevice->CheckInCampingCardWithPreformattedData(ACampingCardNumber, AArrivalDate, ADepartureDate, AAdults,
                                                           AChildren, AHotelNo, AAccomodationType);
}

void TCampingCardNative::CheckInCampingCard(int ARoomNumber, int AReferenceNumber, int AGuestNumber, int AHotelNumber,
                                            bool AUseLog)
{
    if (!CampingCardInUse())
        return;
    bool done = false;
    QString failure;
    try {
        auto component = TBaseNativeComponent::Create<TCampingCardNative>();
        done = component->Fire(ARoomNumber, AReferenceNumber, AGuestNumber, AHotelNumber);
    } catch (const std::exception& e) {
        failure = QString::fromUtf8(e.what());
    }
    if (!AUseLog)
        return;
    Log().Add(done ? letInfo : letError, QStringLiteral("TCampingCardNative.CheckInCampingCard"), failure,
              QStringLiteral("Res;RoomNo;HotelNo"),
              TConstArray{QStringLiteral("%1/%2").arg(AReferenceNumber).arg(AGuestNumber), ARoomNumber, AHotelNumber},
              ppsBasic);
}

} // namespace vendrix
