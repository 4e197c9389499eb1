#pragma once
// The energy control interface: a room's electricity and water meters read through
// the hotel's consumption library ("CI_FlexControl.dll" unless the hotel names
// another), over the workstation's driver of Devices/roommeters. The rise since
// the room's last stored reading (RoomMeters) is charged to the guest as the
// consumption ware of its kind, and the new reading is stored.
//
// One library wrapper is kept per library file name, so hotels with different
// libraries each read their own.

#include "core/Currency.h"
#include "devices/libraries/DeviceDll.h"
#include "folio/controller/RoomMeters.h"

#include <QList>
#include <QString>
#include <memory>

namespace vendrix {

class TDbState;

enum TFlexConsumptionType { fctUnknown, fctElectricity, fctWater };
enum TFlexConsumptionUnit { fcuUnknown, fcuKilowatts, fcuLiters };

// A reading as the library fills it (520 bytes).
#pragma pack(push, 1)
struct TFlexExternalConsumptionRecord {
    unsigned char CI_Type[256];
    unsigned char CI_Unit[256];
    std::int64_t CI_Amount; // 1/10000
};
#pragma pack(pop)
static_assert(sizeof(TFlexExternalConsumptionRecord) == 520);

struct TFlexConsumptionRecord {
    TFlexConsumptionType CI_Type = fctUnknown;
    TFlexConsumptionUnit CI_Unit = fcuUnknown;
    TCurrency CI_Units;
};
using TFlexConsumptionArray = QList<TFlexConsumptionRecord>;

class TConsumptionDLL : public TDeviceDll {
public:
    TConsumptionDLL(const QString& ALibraryName, const TDeviceSetting& ASetting);
    QString ClassName() const override { return QStringLiteral("TConsumptionDLL"); }

    // A library name completed: ".dll" when it has no extension, "CI_" in front
    // unless it starts so in any letter case.
    static QString CompleteName(const QString& AName);
    // The hotel's library name (hsInterface_CounsumptionImport_Name), completed;
    // empty when the hotel has the interface off ("*").
    static QString LibraryNameOf(int AHotelCustomerNumber);
    // The wrapper of the hotel's library (one per file name); none when the hotel
    // has the interface off or no device is configured.
    static std::shared_ptr<TConsumptionDLL> ForHotel(int AHotelCustomerNumber);
    // Forgets the wrappers (a workstation's devices read again).
    static void Forget();

    // The room's readings ("CollectConsumption"); false when the library has none.
    // Raises EFlexControl ("Failed to get consumption info from FlexControl.") when
    // the line fails (time-out, lost, garbled, refused) or the library raises.
    bool GetConsumption(int AReferenceNumber, int AGuestNumber, int ARoomNumber,
                        QList<TFlexExternalConsumptionRecord>& AConsumption, int AHotelNumber, bool ASilentMode);

private:
    bool CollectConsumption(int AReferenceNumber, int AGuestNumber, int ARoomNumber,
                            QList<TFlexExternalConsumptionRecord>& AConsumption, int AHotelNumber, bool ASilentMode);
};

class TFlexControlMX {
public:
    explicit TFlexControlMX(TDbState* AState) : FState(AState) {}

    static bool CanActivate(int AHotelCustomerNumber);
    // The room's readings of known type and unit; false when the library has none.
    bool ReadConsumption(TFlexConsumptionArray& AConsumption, int AReferenceNumber, int AGuestNumber, int ARoomNumber,
                         int AHotelCustomerNumber, int AHotelNumber, bool ASilent);
    // Charges every reading's rise for the room (by key) and stores the readings;
    // true when any was posted. Raises EFlexControl when there is no reading or
    // no ware for electricity or water.
    bool ChargeAll(int AReferenceNumber, int AGuestNumber, int ARoomKey, int ARoomTypeNumber, int AHotelCustomerNumber,
                   bool ASilent);
    // Stores each reading as the room's (by key) last one, charging nothing.
    void StoreReadings(const TFlexConsumptionArray& AConsumption, int ARoomKey);
    // The amount the rise costs, added to AAmount, without charging.
    bool GetConsumptionAmount(TCurrency& AAmount, int AReferenceNumber, int AGuestNumber, int ARoomKey,
                              int ARoomTypeNumber, int AHotelCustomerNumber, bool ASilent);

    // A reading's rise since the stored one, and the stored one (0 without a row).
    TCurrency MeterDelta(const TFlexConsumptionRecord& ARecord, int ARoomKey, TCurrency& APrevious) const;
    // The whole units charged for a rise: halves to the even neighbour.
    static int Pieces(TCurrency AConsumption);
    static QString TypeText(TFlexConsumptionType AType);
    static QString UnitText(TFlexConsumptionUnit AUnit);

private:
    bool Charge(const TFlexConsumptionRecord& ARecord, int AReferenceNumber, int AGuestNumber, int ARoomKey,
                int ARoomNumber, int ARoomTypeNumber, int AHotelCustomerNumber, int AHotelNumber);
    void UpdateRoomMeters(const TFlexConsumptionRecord& ARecord, int ARoomKey);
    // The readings of the room (by key; ARoomNumber gets its displayed number);
    // raises EFlexControl when there are none.
    TFlexConsumptionArray ReadRoom(const QString& AMethod, int AReferenceNumber, int AGuestNumber, int ARoomKey,
                                   int AHotelCustomerNumber, int AHotelNumber, bool ASilent, int& ARoomNumber);

    TDbState* FState;
};

} // namespace vendrix
