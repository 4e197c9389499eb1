#pragma once
// The readings of a room's energy meters. A reading is a group of four rows of
// RoomMeterEXt (electricity, heat, warm water, cold water) tied to the reservation
// guest and the room's key, sharing one time stamp; the consumption between two
// readings is the difference of the last two groups. TRoomMeterExtValues is one
// reading in memory with the room's key and displayed number; TRoomMetersFX keeps
// the last reading of the energy control interface per room (RoomMeters).

#include <QString>
#include <array>

namespace vendrix {

class TDbState;

enum TRoomMeterType { rmtElectricity, rmtHeat, rmtWarmWater, rmtColdWater };
constexpr int kRoomMeterTypeCount = 4;
enum TRoomMeterReadType { rmrtCheckIn, rmrtCharge, rmrtMove };
enum TRoomMeterExtLoadType { rmelt2ndLast, rmeltLast };
enum TRoomMeterValuesType { rmvtCustom, rmvtVeradineSystem };
// Why a value set cannot be stored or gave no reading.
enum TRoomMeterError { rmeIsSideHouse = 1, rmeLoadError = 2, rmeTableDoesNotExists = 4 };
using TRoomMeterErrors = int;
// The outcome of a meter reading or charge.
enum TResultCodeHeat {
    rchNone,
    rchRoomNotFound,
    rchRoomByPkInSharedNotFound,
    rchWareNotFound,
    rchInputFileNotFound,
    rchRoomNotSpecified,
    rchWareNotCharged,
};

class TRoomMeterExtValues {
public:
    TRoomMeterExtValues() = default;
    // From the room's key; its displayed number is read (raises when no room has the key).
    static TRoomMeterExtValues CreateKeyRoomNumber(TRoomMeterValuesType AValueType, int AReferenceNumber,
                                                   int AGuestNumber, int AKeyRoomNumber);
    // From the displayed number, resolved to the room's key (raises when no room has it).
    static TRoomMeterExtValues CreateRealRoomNumber(TRoomMeterValuesType AValueType, int AReferenceNumber,
                                                    int AGuestNumber, int ARealRoomNumber);

    // A custom set back to zero; a set of the energy-meter file is filled by its reader.
    void Reread();

    // The displayed number of a room key (-1 stays -1); raises when no room has it.
    static int RoomKeyToNumber(int ARoomKey);
    // The key of a displayed number (-1 stays -1): a number two hotels use resolves
    // in hsVeradineSystemDefaultHotel, a number no room has is looked for among the
    // side-house numbers; raises when still none.
    static int RoomNumberToKey(int ANumber);
    // Its statements on the column (Number or SideHouseNumber): the count of rooms
    // with the number (ACount), else the key, in one hotel (AInHotel) or any.
    static QString RoomNumberToKeySQL(const QString& AColumn, bool ACount, bool AInHotel);

    TRoomMeterValuesType ValueType = rmvtCustom;
    int ReferenceNumber = 0;
    int GuestNumber = 0;
    int KeyRoomNumber = 0;
    int RealRoomNumber = 0;

    double Values(TRoomMeterType AType) const { return FValues[AType]; }
    void SetValues(TRoomMeterType AType, double AValue) { FValues[AType] = AValue; }
    bool Historical(TRoomMeterType AType) const { return FHistorical[AType]; }
    void SetHistorical(TRoomMeterType AType, bool AValue) { FHistorical[AType] = AValue; }
    // The stored errors, with rmeIsSideHouse exactly when the key is -1.
    TRoomMeterErrors Errors() const;
    void SetErrors(TRoomMeterErrors AErrors) { FErrors = AErrors; }

private:
    std::array<double, kRoomMeterTypeCount> FValues{};
    std::array<bool, kRoomMeterTypeCount> FHistorical{};
    TRoomMeterErrors FErrors = 0;
};

class TRoomMeterExtFX {
public:
    // Whether the readings table is there (asked once per run).
    static bool TableExists();
    // Stores the reading as four rows with one stamp on AState; nothing for a set
    // with errors. A carried-over value is stored with its read type plus 10.
    static void StoreValues(TDbState* AState, TRoomMeterReadType AReadType, const TRoomMeterExtValues& AValues);
    // The last or second-last reading of the guest in the room; rmeLoadError when
    // there are fewer than two.
    static TRoomMeterExtValues LoadValues(TDbState* AState, int AReferenceNumber, int AGuestNumber, int AKeyRoomNumber,
                                          TRoomMeterExtLoadType ALoadType);
    // The room's last positive value of the meter type; 0 when none.
    static double LoadLastHistoricalValue(TDbState* AState, int AKeyRoomNumber, TRoomMeterType AMeterType);
};

// The last reading of the energy control interface per room (by key).
class TRoomMetersFX {
public:
    // The stored electricity or cold-water reading; false when the room has no row.
    static bool LastReading(TDbState* AState, int ARoomKey, TRoomMeterType AType, double& AValue);
    // Stores the reading of the type, making the room's row when missing.
    static void StoreReading(TDbState* AState, int ARoomKey, TRoomMeterType AType, double AValue);
    // Their statements for the meter type's column.
    static QString LastReadingSQL(TRoomMeterType AType);
    static QString StoreReadingSQL(TRoomMeterType AType, bool AInsert);
};

} // namespace vendrix
