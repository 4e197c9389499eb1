#include "devices/energy/DeviceRoomMeters.h"

#include "core/Log.h"
#include "devices/energy/EnergyMetersFX.h"
#include "devices/energy/FlexControlMX.h"
#include "rooms/RoomFX.h"

#include <QCoreApplication>
#include "devices/energy/HeatSystem.h"
#include "devices/energy/VeradineSystem.h"

namespace vendrix {

bool TDeviceRoomMeters::FlexControlCanActivate(int AHotelCustomerNumber)
{
    return TFlexControlMX::CanActivate(AHotelCustomerNumber);
}

bool TDeviceRoomMeters::FlexControlChargeAll(TDbState* AState, int AReferenceNumber, int AGuestNumber, int ARoomNumber,
                                             int ARoomTypeNumber, int AHotelCustomerNumber, bool ASilent)
{
    if (!TFlexControlMX::CanActivate(AHotelCustomerNumber))
        throw EFlexControl(
            QCoreApplication::translate("vendrix::TFlexControlMX", "Failed to find consumption DLL.").toStdString());
    return TFlexControlMX(AState).ChargeAll(AReferenceNumber, AGuestNumber, ARoomNumber, ARoomTypeNumber,
                                            AHotelCustomerNumber, ASilent);
}

bool TDeviceRoomMeters::StoredReading(int ARoomNumber, double& AReading)
{
    return TEnergyMetersFX::PowerMeterStatus(ARoomNumber, AReading);
}

bool TDeviceRoomMeters::StoreReading(TDbState* AState, int ARoomNumber, double AReading)
{
    return TRoomFX::SetElectricity(AState, ARoomNumber, AReading);
}

bool TDeviceRoomMeters::EnergyEnabled()
{
    return TVeradineSystem().Enabled();
}

TEnergyCharge TDeviceRoomMeters::EnergyCharge(int AReferenceNumber, int AGuestNumber)
{
    return {0, TEnergyMetersFX::SplitBill(AReferenceNumber, AGuestNumber)};
}

bool TDeviceRoomMeters::PostEnergy(TDbState* AState, int ARoomNumber, int AFolioNumber, int AHotelCustomerNumber)
{
    TVeradineSystem energy;
    try {
        const TFolioStay stay = TEnergyMetersFX::FolioStay(AState, AFolioNumber);
        if (stay.ReferenceNumber <= 0)
            return false;
        TRoomMeterExtValues values = TRoomMeterExtValues::CreateRealRoomNumber(rmvtVeradineSystem, stay.ReferenceNumber,
                                                                               stay.GuestNumber, ARoomNumber);
        return energy.Post(AState, ARoomNumber, &values, AHotelCustomerNumber, AFolioNumber);
    } catch (const Exception& e) {
        // A room the meters do not know is left for the log; the check-out goes on.
        Log().Add(letError, QStringLiteral("TDeviceRoomMeters.PostEnergy"), e.Message());
        return false;
    }
}

bool TDeviceRoomMeters::HeatEnabled()
{
    return THeatSystem().Enabled();
}

double TDeviceRoomMeters::ReadHeatMeter(int ARoomNumber)
{
    // A room not in the file, or no file, has nothing to post.
    return std::max(THeatSystem().ReadHeatMeter(ARoomNumber), 0);
}

bool TDeviceRoomMeters::PostHeatAndZero(TDbState* AState, int ARoomNumber, int AHotelCustomerNumber, int AFolioNumber,
                                        int AGuestNumber)
{
    return THeatSystem().PostHeatAndZero(AState, ARoomNumber, 0, AGuestNumber, AFolioNumber, AHotelCustomerNumber);
}

void TDeviceRoomMeters::CreateNulFile(int ARoomNumber)
{
    THeatSystem().CreateFile(ARoomNumber, hftNUL);
}

} // namespace vendrix
