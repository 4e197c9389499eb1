#pragma once
// The room meters of a folio task ("folio/controller: room meters"): the energy
// control interface's library charges the rise of a room's meters, the
// energy-meter file interface posts to the guest's energy folio, the heat system's
// reading to the guest, and a room's hand-read power meter is Rooms.ELECTRICITY.

#include "folio/controller/RoomMeters.h"

namespace vendrix {

class TDeviceRoomMeters : public TNoRoomMeters {
public:
    bool FlexControlCanActivate(int AHotelCustomerNumber) override;
    bool FlexControlChargeAll(TDbState* AState, int AReferenceNumber, int AGuestNumber, int ARoomNumber,
                              int ARoomTypeNumber, int AHotelCustomerNumber, bool ASilent) override;
    bool StoredReading(int ARoomNumber, double& AReading) override;
    bool StoreReading(TDbState* AState, int ARoomNumber, double AReading) override;

    bool EnergyEnabled() override;
    TEnergyCharge EnergyCharge(int AReferenceNumber, int AGuestNumber) override;
    bool PostEnergy(TDbState* AState, int ARoomNumber, int AFolioNumber, int AHotelCustomerNumber) override;

    bool HeatEnabled() override;
    double ReadHeatMeter(int ARoomNumber) override;
    bool PostHeatAndZero(TDbState* AState, int ARoomNumber, int AHotelCustomerNumber, int AFolioNumber,
                         int AGuestNumber) override;
    void CreateNulFile(int ARoomNumber) override;
};

} // namespace vendrix
