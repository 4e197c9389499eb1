#pragma once
// The energy-meter file interface: an outside energy-management system writes the
// electricity, cold-water, warm-water and heat readings of every room into one text
// file. A room's four readings are read from it, stored as a reading of the room
// (RoomMeterExtFX.h) and the consumption since the reading before is posted to the
// folio, one consumption ware per meter type.
//
// The file's lines: without "/", characters 1-3 hold the room number and after the
// first four characters follow the heat, warm-water and cold-water readings, each
// ended by ";"; with "/", the electricity reading is the field after the first ";"
// when characters 1-3 hold the room number, else the field after the second ";"
// when characters 5-7 do. Readings are written with a decimal point. A later line
// of a room overrides an earlier one.

#include "devices/energy/RoomMeterExtFX.h"

#include <QString>
#include <QStringList>

namespace vendrix {

class TDbState;

class TVeradineSystem {
public:
    // Reads the interface's settings (common to every hotel).
    TVeradineSystem();

    bool Enabled() const { return FEnabled; }
    QString InputFile() const { return FInputFile; }

    // The room's four readings into AValues; false when the file is missing, has no
    // line of the room or a value of the room's lines cannot be read (ErrorText
    // says which). A reading missing from the file is the room's last positive
    // stored value, marked as carried over.
    bool ReadMeterValues(TDbState* AState, int ARoomNumber, TRoomMeterExtValues& AValues);
    // Reads the room's values again and stores them as a reading on AState.
    bool StoreValuesInRoomMeterExt(TDbState* AState, TRoomMeterExtValues& AValues, TRoomMeterReadType AReadType);
    // Stores the room's reading as a charge reading and posts the consumption
    // since the one before to the folio, on AState inside its unit of work (or on
    // one of its own, kept only when something was posted). False when nothing
    // was read, stored or posted.
    bool Post(TDbState* AState, int ARoomNumber, TRoomMeterExtValues* AValues, int AHotelCustomerNumber,
              int AFolioNumber, int AOverrideRealRoomNumber = -1);

    // What the last read or posting could not do, for the user.
    QString ErrorText() const { return FErrorText; }

private:
    bool ChargeConsumption(TDbState* AState, int ARoomNumber, int AOverrideRealRoomNumber, int AFolioNumber,
                           int AHotelCustomerNumber);
    int WareOf(TRoomMeterType AType) const;

    bool FEnabled = false;
    QString FInputFile;
    int FElectricityWare = 0;
    int FColdWaterWare = 0;
    int FWarmWaterWare = 0;
    int FHeatWare = 0;
    QString FErrorText;
};

} // namespace vendrix
