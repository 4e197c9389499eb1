#pragma once
// The room meters a folio task settles before a room guest's folios close: the
// energy meter, whose consumption is charged to the guest's energy folio, and the
// heat meter, whose reading is posted to the guest and zeroed, after which the
// room's "NUL" signal file tells the meter to start again. The devices area
// installs them; until then no room has a meter.

#include "core/ServicePoint.h"

#include <stdexcept>

namespace vendrix {

class TDbState;

// What an energy charge is posted as: the first valid energy product and the
// split bill of the guest; the folio is found (or made) from them.
struct TEnergyCharge {
    int ProductNumber = 0;
    int SplitBillNumber = 0;
};

// The energy control interface refused a charge; its text is for the user.
class EFlexControl : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class IRoomMeters {
public:
    virtual ~IRoomMeters() = default;

    // ---- The energy control interface and the room's power meter -------------------
    // The energy control interface can be used for the hotel.
    virtual bool FlexControlCanActivate(int /*AHotelCustomerNumber*/) { return false; }
    // Charges the guest's energy on AState, inside its transaction; true when the
    // charge may be committed. Raises EFlexControl when the interface refuses.
    virtual bool FlexControlChargeAll(TDbState* /*AState*/, int /*AReferenceNumber*/, int /*AGuestNumber*/,
                                      int /*ARoomNumber*/, int /*ARoomTypeNumber*/, int /*AHotelCustomerNumber*/,
                                      bool /*ASilent*/)
    {
        return false;
    }
    // The room's stored meter reading; false when the room is not found.
    virtual bool StoredReading(int /*ARoomNumber*/, double& /*AReading*/) { return false; }
    // Stores the room's new reading on AState; true when it was written.
    virtual bool StoreReading(TDbState* /*AState*/, int /*ARoomNumber*/, double /*AReading*/) { return false; }

    // The energy meter interface is configured.
    virtual bool EnergyEnabled() = 0;
    virtual TEnergyCharge EnergyCharge(int AReferenceNumber, int AGuestNumber) = 0;
    // Posts the room's energy consumption to the folio on AState, inside its
    // transaction; true when posted.
    virtual bool PostEnergy(TDbState* AState, int ARoomNumber, int AFolioNumber, int AHotelCustomerNumber) = 0;

    // The heat meter interface is configured.
    virtual bool HeatEnabled() = 0;
    // The room's heat meter; 0 when there is nothing to post.
    virtual double ReadHeatMeter(int ARoomNumber) = 0;
    // Posts the reading to the guest on AState, inside its transaction, and zeroes
    // the meter's account of it; true when posted.
    virtual bool PostHeatAndZero(TDbState* AState, int ARoomNumber, int AHotelCustomerNumber, int AFolioNumber,
                                 int AGuestNumber) = 0;
    // Writes the room's "NUL" signal file.
    virtual void CreateNulFile(int ARoomNumber) = 0;
};

class TNoRoomMeters : public IRoomMeters {
public:
    static constexpr const char* kServiceName = "folio/controller: room meters";
    static constexpr const char* kServiceOwner = "devices";
    bool EnergyEnabled() override { return false; }
    TEnergyCharge EnergyCharge(int, int) override { return {}; }
    bool PostEnergy(TDbState*, int, int, int) override { return false; }
    bool HeatEnabled() override { return false; }
    double ReadHeatMeter(int) override { return 0; }
    bool PostHeatAndZero(TDbState*, int, int, int, int) override { return false; }
    void CreateNulFile(int) override {}
};

using TRoomMeters = TServiceInterface<IRoomMeters, TNoRoomMeters>;

} // namespace vendrix
