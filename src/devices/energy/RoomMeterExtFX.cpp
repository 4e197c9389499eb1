/*
 * Keeps room meter readings in two tables and translates between a room's key and its displayed
 * number. StoreValues writes one reading as a group of rows in RoomMeterEXt, and LoadValues finds
 * the groups again by their common time stamp, so both must agree on stamp and row order.
 * TRoomMetersFX instead overwrites a single row per room in RoomMeters. A null state falls back to
 * the default one. Room lookups that find nothing throw, while missing readings come back as an
 * error flag, false or zero.
 */
#include "devices/energy/RoomMeterExtFX.h"

#include "core/OrvantaException.h"
#include "data/XState.h"
#include "data/sets/BaseQuery.h"
#include "data/sets/DataSetHelpers.h"
#include "settings/HotelSetupTX.h"

#include <QDateTime>
#include <atomic>
#include <cmath>

namespace vendrix {

namespace {

TDbState* Or(TDbState* AState)
{
    return AState ? AState : TXState::GetDefaultState();
}

// The first column of the first row; an invalid value when there is none.
QVariant First(TDbState* AState, const QString& ASql, const QVariantList& AValues)
{
    TBaseQuery q(Or(AState));
    q.SetCommand(ASql);
    // Values are bound by position, the first as P0 and the second as P1, so a statement passed to
    // First must name its placeholders that way.
    for (int i = 0; i < AValues.size(); ++i)
        q.CommandParams().Set(QStringLiteral("P%1").arg(i), AValues[i]);
    q.Open();
    return q.Eof() ? QVariant() : q.FieldValue(0);
}

// The key of the rooms whose column (Number or SideHouseNumber) holds the number;
// a number two rooms share is taken in the energy interface's hotel.
QVariant KeyBy(const QString& AColumn, int ANumber)
{
    // The count decides whether the hotel matters. If two rooms share the number, one in hotel 1
    // and one in hotel 2, and the setting is 2, the key from hotel 2 is taken. A shared number
    // that the set hotel lacks gives an invalid value, and RoomNumberToKey then goes on to the
    // next column.
    if (First(nullptr, TRoomMeterExtValues::RoomNumberToKeySQL(AColumn, true, false), {ANumber}).toInt() > 1)
        return First(nullptr, TRoomMeterExtValues::RoomNumberToKeySQL(AColumn, false, true),
                     {ANumber, THotelSetupTX::SettingInt(hsVeradineSystemDefaultHotel, 0)});
    return First(nullptr, TRoomMeterExtValues::RoomNumberToKeySQL(AColumn, false, false), {ANumber});
}

// Indexed by TRoomMeterType, so the order must follow that enum; otherwise readings would go to
// another meter's column.
const char* const kMeterColumns[] = {"Electricity", "Heat", "WarmWater", "ColdWater"};

} // namespace

TRoomMeterExtValues TRoomMeterExtValues::CreateKeyRoomNumber(TRoomMeterValuesType AValueType, int AReferenceNumber,
                                                             int AGuestNumber, int AKeyRoomNumber)
{
    TRoomMeterExtValues values;
    values.ValueType = AValueType;
    values.ReferenceNumber = AReferenceNumber;
    values.GuestNumber = AGuestNumber;
    values.KeyRoomNumber = AKeyRoomNumber;
    // Throws for an unknown key, so no set is returned for a room that does not exist. Key -1
    // passes through as number -1 and makes Errors() report rmeIsSideHouse.
    values.RealRoomNumber = RoomKeyToNumber(AKeyRoomNumber);
    values.Reread();
    return values;
}

TRoomMeterExtValues TRoomMeterExtValues::CreateRealRoomNumber(TRoomMeterValuesType AValueType, int AReferenceNumber,
                                                              int AGuestNumber, int ARealRoomNumber)
{
    // The number comes back by way of the key, so RealRoomNumber can differ from ARealRoomNumber:
    // if 901 is found only as the SideHouseNumber of the room with Number 101, the set holds 101.
    return CreateKeyRoomNumber(AValueType, AReferenceNumber, AGuestNumber, RoomNumberToKey(ARealRoomNumber));
}

void TRoomMeterExtValues::Reread()
{
    if (ValueType == rmvtCustom) {
        FValues = {};
        FHistorical = {};
    }
}

int TRoomMeterExtValues::RoomKeyToNumber(int ARoomKey)
{
    if (ARoomKey == -1)
        return -1;
    // In Rooms the column RoomNumber holds the key and Number the displayed number; swapping them
    // can find another room without any error.
    const QVariant number = First(
        nullptr,
        QStringLiteral("/*TRoomMeterExtValues.RoomKeyToNumber*/SELECT Number FROM Rooms WHERE RoomNumber = :P0"),
        {ARoomKey});
    if (!number.isValid())
        throw Exception(QStringLiteral("TRoomMeterExtValues.RoomKeyToNumber: Room key number not found %1 (it's the "
                                       "room key value)")
                            .arg(ARoomKey));
    return number.toInt();
}

QString TRoomMeterExtValues::RoomNumberToKeySQL(const QString& AColumn, bool ACount, bool AInHotel)
{
    // The column name becomes part of the statement text, so callers must pass a fixed name; the
    // numbers are bound as parameters. For Number, no count and one hotel the statement reads
    // SELECT RoomNumber FROM Rooms WHERE Number = :P0 AND HotelNumber = :P1.
    return QStringLiteral("/*TRoomMeterExtValues.RoomNumberToKey*/SELECT %1 FROM Rooms WHERE %2 = :P0%3")
        .arg(ACount ? QStringLiteral("COUNT(*)") : QStringLiteral("RoomNumber"), AColumn,
             AInHotel ? QStringLiteral(" AND HotelNumber = :P1") : QString());
}

int TRoomMeterExtValues::RoomNumberToKey(int ANumber)
{
    if (ANumber == -1)
        return -1;
    QVariant key = KeyBy(QStringLiteral("Number"), ANumber);
    if (!key.isValid())
        key = KeyBy(QStringLiteral("SideHouseNumber"), ANumber);
    if (!key.isValid())
        throw Exception(QStringLiteral("TRoomMeterExtValues.RoomNumberToKey: Room number not found %1 (it's the real "
                                       "number value)")
                            .arg(ANumber));
    return key.toInt();
}

TRoomMeterErrors TRoomMeterExtValues::Errors() const
{
    // The side-house flag is worked out on each call because KeyRoomNumber is public and may
    // change after SetErrors. Stored errors of 2 with key -1 give 3; stored 3 with key 5 gives 2.
    return KeyRoomNumber == -1 ? (FErrors | rmeIsSideHouse) : (FErrors & ~rmeIsSideHouse);
}

bool TRoomMeterExtFX::TableExists()
{
    // 0 unknown, 1 there, 2 missing.
    static std::atomic<int> known{0};
    // The answer is kept for the life of the process, so a table created later is not noticed
    // until a restart.
    if (known == 0)
        known = TTDataSet::SQLObjectExists(QStringLiteral("RoomMeterEXt"), sotUserTable, TXState::GetDefaultState())
                    ? 1
                    : 2;
    return known == 1;
}

void TRoomMeterExtFX::StoreValues(TDbState* AState, TRoomMeterReadType AReadType, const TRoomMeterExtValues& AValues)
{
    if (!TableExists() || AValues.Errors() != 0)
        return;
    // The four rows of one reading share its moment.
    const QDateTime stamp = QDateTime::currentDateTime();
    TBaseQuery q(Or(AState));
    q.SetCommand(QStringLiteral("/*TRoomMeterExtFX.StoreValues*/INSERT INTO RoomMeterEXt (ReferenceNumber, GuestNumber,"
                                " FK_RoomNumber, MeterType, MeterValue, ReadType, DateStamp) VALUES (:ReferenceNumber,"
                                " :GuestNumber, :FK_RoomNumber, :MeterType, :MeterValue, :ReadType, :DateStamp)"));
    for (int type = 0; type < kRoomMeterTypeCount; ++type) {
        const auto meter = TRoomMeterType(type);
        q.CommandParams().Set(QStringLiteral("ReferenceNumber"), AValues.ReferenceNumber);
        q.CommandParams().Set(QStringLiteral("GuestNumber"), AValues.GuestNumber);
        q.CommandParams().Set(QStringLiteral("FK_RoomNumber"), AValues.KeyRoomNumber);
        // The enum's number is what the table holds, so reordering TRoomMeterType would change the
        // meaning of rows already stored.
        q.CommandParams().Set(QStringLiteral("MeterType"), type);
        // Rounds to four decimals: 12.34567 becomes 123456.7, then 123457, then 12.3457.
        q.CommandParams().Set(QStringLiteral("MeterValue"), std::round(AValues.Values(meter) * 10000) / 10000);
        // A charge reading (1) with a carried-over value is stored as 11. The mark is set per
        // meter, so the rows of one reading can differ in it.
        q.CommandParams().Set(QStringLiteral("ReadType"), int(AReadType) + (AValues.Historical(meter) ? 10 : 0));
        q.CommandParams().Set(QStringLiteral("DateStamp"), stamp);
        q.ExecSQL();
    }
}

TRoomMeterExtValues TRoomMeterExtFX::LoadValues(TDbState* AState, int AReferenceNumber, int AGuestNumber,
                                                int AKeyRoomNumber, TRoomMeterExtLoadType ALoadType)
{
    TRoomMeterExtValues values;
    if (!TableExists()) {
        values.SetErrors(rmeTableDoesNotExists);
        return values;
    }
    TBaseQuery q(Or(AState));
    q.SetCommand(QStringLiteral("/*TRoomMeterExtFX.LoadValues*/SELECT ReferenceNumber, GuestNumber, FK_RoomNumber,"
                                " MeterType, MeterValue, DateStamp FROM RoomMeterEXt WHERE ReferenceNumber = :Reference"
                                " AND GuestNumber = :Guest AND FK_RoomNumber = :Room ORDER BY Id"));
    q.CommandParams().Set(QStringLiteral("Reference"), AReferenceNumber);
    q.CommandParams().Set(QStringLiteral("Guest"), AGuestNumber);
    q.CommandParams().Set(QStringLiteral("Room"), AKeyRoomNumber);
    q.Open();
    const int rows = q.RecordCount();
    if (rows == 0) {
        values.SetErrors(rmeLoadError);
        return values;
    }
    // Rows count from 0 here. The call also moves the cursor, so each FieldValue below belongs to
    // the row last passed to stampAt.
    auto stampAt = [&q](int ARow) {
        q.SetRecNo(ARow);
        return q.FieldValue(5).toDateTime();
    };
    const QDateTime last = stampAt(rows - 1);
    int secondLastRow = -1;
    // Walks back to the first row with another stamp. With rows 0 to 3 from one reading and 4 to 7
    // from the next, it stops at 3; the loop further down then collects 7 to 4 for rmeltLast or 3
    // to 0 for rmelt2ndLast.
    for (int row = rows - 2; row >= 0; --row)
        if (stampAt(row) != last) {
            secondLastRow = row;
            break;
        }
    // A single reading is an error even for rmeltLast, because one reading alone gives no
    // consumption.
    if (secondLastRow < 0) {
        values.SetErrors(rmeLoadError);
        return values;
    }
    int row = ALoadType == rmeltLast ? rows - 1 : secondLastRow;
    const QDateTime chosen = stampAt(row);
    values.ReferenceNumber = q.FieldValue(0).toInt();
    values.GuestNumber = q.FieldValue(1).toInt();
    values.KeyRoomNumber = q.FieldValue(2).toInt();
    for (; row >= 0 && stampAt(row) == chosen; --row) {
        const int type = q.FieldValue(3).toInt();
        // An unknown type is skipped, as it would index past the value array; a type without a row
        // stays 0.
        if (type >= 0 && type < kRoomMeterTypeCount)
            values.SetValues(TRoomMeterType(type), q.FieldValue(4).toDouble());
    }
    return values;
}

double TRoomMeterExtFX::LoadLastHistoricalValue(TDbState* AState, int AKeyRoomNumber, TRoomMeterType AMeterType)
{
    TBaseQuery q(Or(AState));
    // The search covers all guests of the room, not just the present one, and passes over zero
    // rows to the newest positive value.
    q.SetCommand(QStringLiteral("/*TRoomMeterExtFX.LoadLastHistoricalValue*/SELECT MeterValue FROM RoomMeterEXt"
                                " WHERE MeterValue > 0 AND FK_RoomNumber = :Room AND MeterType = :MeterType"
                                " ORDER BY Id DESC"));
    q.CommandParams().Set(QStringLiteral("Room"), AKeyRoomNumber);
    q.CommandParams().Set(QStringLiteral("MeterType"), int(AMeterType));
    q.Open();
    return q.Eof() ? 0 : q.FieldValue(0).toDouble();
}

QString TRoomMetersFX::LastReadingSQL(TRoomMeterType AType)
{
    // COALESCE makes a column not yet filled read as 0, so that LastReading can tell a row with an
    // empty column from a missing row.
    return QStringLiteral("/*TRoomMetersFX.LastReading*/SELECT COALESCE(%1, 0) FROM RoomMeters WHERE RoomNumber = :P0")
        .arg(QLatin1String(kMeterColumns[AType]));
}

QString TRoomMetersFX::StoreReadingSQL(TRoomMeterType AType, bool AInsert)
{
    return (AInsert ? QStringLiteral("/*TRoomMetersFX.StoreReading*/INSERT INTO RoomMeters (RoomNumber, %1)"
                                     " VALUES (:Room, :Value)")
                    : QStringLiteral("/*TRoomMetersFX.StoreReading*/UPDATE RoomMeters SET %1 = :Value"
                                     " WHERE RoomNumber = :Room"))
        .arg(QLatin1String(kMeterColumns[AType]));
}

bool TRoomMetersFX::LastReading(TDbState* AState, int ARoomKey, TRoomMeterType AType, double& AValue)
{
    const QVariant value = First(AState, LastReadingSQL(AType), {ARoomKey});
    AValue = value.toDouble();
    return value.isValid();
}

void TRoomMetersFX::StoreReading(TDbState* AState, int ARoomKey, TRoomMeterType AType, double AValue)
{
    double stored = 0;
    TBaseQuery q(Or(AState));
    // LastReading serves only to ask whether the room has a row; its value is ignored. A room's
    // first electricity reading inserts the row, and a later cold-water reading updates that same
    // row.
    q.SetCommand(StoreReadingSQL(AType, !LastReading(AState, ARoomKey, AType, stored)));
    q.CommandParams().Set(QStringLiteral("Room"), ARoomKey);
    q.CommandParams().Set(QStringLiteral("Value"), AValue);
    q.ExecSQL();
}

} // namespace vendrix
