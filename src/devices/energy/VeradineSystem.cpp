/*
 * Reads a room's meter values from a text file, stores them as a reading and charges the
 * consumption since the previous one to a folio. Post ties the steps together: given a value set,
 * it stores a fresh reading and then charges; without one it only charges what is already stored.
 * ChargeConsumption does not look at the file but compares the last two stored readings, so
 * storing must come first and on the same state. A meter without a usable value carries its last
 * known one forward, which makes its consumption zero. FErrorText keeps the message of a failed
 * reading or room lookup.
 */
#include "devices/energy/VeradineSystem.h"

#include "core/Currency.h"
#include "core/Log.h"
#include "data/XState.h"
#include "devices/energy/EnergyMetersFX.h"
#include "folio/manager/Charge.h"
#include "settings/HotelSetupTX.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QTextStream>

namespace vendrix {

namespace {

QString Tr(const char* AText)
{
    return QCoreApplication::translate("vendrix::TVeradineSystem", AText);
}

// The room number in three fixed columns from AStart; -1 when unreadable.
int RoomAt(const QString& ALine, int AStart)
{
    // Blanks around the number are allowed, so "  7" reads as 7. A line too short for the columns
    // gives an empty text and thus -1.
    bool ok = false;
    const int room = ALine.mid(AStart, 3).trimmed().toInt(&ok);
    return ok ? room : -1;
}

// The field from AFrom up to the next ";"; none when it has no ";".
std::optional<QString> FieldAt(const QString& ALine, qsizetype& AFrom)
{
    // AFrom moves past the ";" only when one is found, so repeated calls step through the line. An
    // empty field between two ";" is returned as an empty text, not as none.
    const qsizetype end = ALine.indexOf(QLatin1Char(';'), AFrom);
    if (end < 0)
        return std::nullopt;
    QString field = ALine.mid(AFrom, end - AFrom).trimmed();
    AFrom = end + 1;
    return field;
}

// A reading written with a decimal point, whatever the workstation's locale; an
// empty field is no reading (0).
std::optional<double> Reading(const std::optional<QString>& AField)
{
    // A missing field counts as 0 just like an empty one, so no value is returned only for a field
    // that is present but is not a number.
    if (!AField || AField->isEmpty())
        return 0.0;
    bool ok = false;
    const double value = QLocale::c().toDouble(*AField, &ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

} // namespace

TVeradineSystem::TVeradineSystem() : FEnabled(THotelSetupTX::SettingBool(hsVeradineSystemEnabled, 0))
{
    // A disabled interface leaves the file name and wares unread; ReadMeterValues and
    // ChargeConsumption both test FEnabled and return false.
    if (!FEnabled)
        return;
    FInputFile = THotelSetupTX::Setting(hsVeradineSystemInputfile, 0).trimmed();
    FElectricityWare = THotelSetupTX::SettingInt(hsVeradineSystemElectricityWare, 0);
    FColdWaterWare = THotelSetupTX::SettingInt(hsVeradineSystemColdWaterWare, 0);
    FWarmWaterWare = THotelSetupTX::SettingInt(hsVeradineSystemWarmWaterWare, 0);
    FHeatWare = THotelSetupTX::SettingInt(hsVeradineSystemHeatWare, 0);
}

int TVeradineSystem::WareOf(TRoomMeterType AType) const
{
    switch (AType) {
    case rmtElectricity:
        return FElectricityWare;
    case rmtHeat:
        return FHeatWare;
    case rmtWarmWater:
        return FWarmWaterWare;
    case rmtColdWater:
        return FColdWaterWare;
    }
    // ChargeConsumption takes a ware of 0 or below as not set and does not charge that meter.
    return 0;
}

bool TVeradineSystem::ReadMeterValues(TDbState* AState, int ARoomNumber, TRoomMeterExtValues& AValues)
{
    FErrorText.clear();
    std::array<double, kRoomMeterTypeCount> read{};
    QFile file(FInputFile);
    if (!FEnabled || FInputFile.isEmpty() || !file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        FErrorText = Tr("File '%1' was not found!\n\nNo charging will be done.").arg(FInputFile);
        Log().Add(letWarning, QStringLiteral("TVeradineSystem.ReadMeterValues"), FErrorText);
        return false;
    }
    QTextStream in(&file);
    bool found = false;
    int lineNumber = 0;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        ++lineNumber;
        auto refuse = [&](const QString& AField) {
            FErrorText = Tr("The reading \"%1\" of room %2 on line %3 cannot be read. No charging will be done.")
                             .arg(AField)
                             .arg(ARoomNumber)
                             .arg(lineNumber);
            Log().Add(letError, QStringLiteral("TVeradineSystem.ReadMeterValues"), FErrorText);
            return false;
        };
        // The slash tells the two kinds of line apart: lines without one carry heat, warm water
        // and cold water, lines with one carry electricity. If a room has several lines of a kind,
        // the last one wins.
        if (!line.contains(QLatin1Char('/'))) {
            if (RoomAt(line, 0) != ARoomNumber)
                continue;
            // The values start after three room columns and a separator. "101;540.2;31.5;12.8;"
            // gives heat 540.2, warm water 31.5 and cold water 12.8; the last value counts only
            // with its closing ";".
            qsizetype from = 4;
            for (const TRoomMeterType type : {rmtHeat, rmtWarmWater, rmtColdWater}) {
                const std::optional<QString> field = FieldAt(line, from);
                const std::optional<double> value = Reading(field);
                // Reading fails only for a field that exists, so dereferencing it here is valid.
                // Returning at once leaves AValues untouched, because it is filled only after the
                // whole file has been read.
                if (!value)
                    return refuse(*field);
                read[type] = *value;
            }
            found = true;
            continue;
        }
        // An electricity line can serve two rooms, at columns 0 and 4, with their values in the
        // same order. In "101/102;350.5;410.2;" room 101 skips one field and gets 350.5, while
        // room 102 skips two and gets 410.2.
        qsizetype from = 0;
        if (RoomAt(line, 0) == ARoomNumber) {
            FieldAt(line, from);
        } else if (RoomAt(line, 4) == ARoomNumber) {
            FieldAt(line, from);
            FieldAt(line, from);
        } else {
            continue;
        }
        const std::optional<QString> field = from > 0 ? FieldAt(line, from) : std::nullopt;
        const std::optional<double> value = Reading(field);
        if (!value)
            return refuse(*field);
        read[rmtElectricity] = *value;
        found = true;
    }
    for (int type = 0; type < kRoomMeterTypeCount; ++type) {
        const auto meter = TRoomMeterType(type);
        // A zero would look like a meter that fell. If heat was last 540.2 and now reads 0,
        // carrying 540.2 forward gives no consumption, and a later 545.2 is charged as 5; with the
        // 0 stored, that later reading would be charged as 545.2.
        const bool carried = read[meter] <= 0 && TRoomMeterExtFX::TableExists();
        if (carried)
            read[meter] = TRoomMeterExtFX::LoadLastHistoricalValue(AState, AValues.KeyRoomNumber, meter);
        AValues.SetValues(meter, read[meter]);
        AValues.SetHistorical(meter, carried);
    }
    return found;
}

bool TVeradineSystem::StoreValuesInRoomMeterExt(TDbState* AState, TRoomMeterExtValues& AValues,
                                                TRoomMeterReadType AReadType)
{
    // The set needs both numbers: RealRoomNumber finds the lines in the file, KeyRoomNumber the
    // earlier values and the stored rows.
    if (!TRoomMeterExtFX::TableExists() || !ReadMeterValues(AState, AValues.RealRoomNumber, AValues))
        return false;
    TRoomMeterExtFX::StoreValues(AState, AReadType, AValues);
    Log().Add(letInfo, QStringLiteral("StoreMeterValues"), QStringLiteral("Room;ReadType"),
              TConstArray{AValues.RealRoomNumber, int(AReadType)}, ppsBasic);
    return true;
}

bool TVeradineSystem::Post(TDbState* AState, int ARoomNumber, TRoomMeterExtValues* AValues, int AHotelCustomerNumber,
                           int AFolioNumber, int AOverrideRealRoomNumber)
{
    if (!AValues)
        return ChargeConsumption(AState, ARoomNumber, AOverrideRealRoomNumber, AFolioNumber, AHotelCustomerNumber);
    // Without a state from the caller this method opens its own and must end it on each path, on
    // an exception too. A caller's state is left open for the caller to finish.
    TDbState* state = AState ? AState : TXState::Get(QStringLiteral("TransactionCommon.Charge"));
    bool result = false;
    try {
        // The order matters: the charge compares the last two stored readings, so the new one has
        // to be written first. A failed reading skips the charge.
        result = StoreValuesInRoomMeterExt(state, *AValues, rmrtCharge)
                 && ChargeConsumption(state, ARoomNumber, AOverrideRealRoomNumber, AFolioNumber, AHotelCustomerNumber);
    } catch (...) {
        if (!AState)
            TXState::DropAfterFailure(state, QStringLiteral("TVeradineSystem.Post"));
        throw;
    }
    // A reading of its own unit is kept only with what it charged.
    if (!AState)
        TXState::Drop(state, result);
    return result;
}

bool TVeradineSystem::ChargeConsumption(TDbState* AState, int ARoomNumber, int AOverrideRealRoomNumber,
                                        int AFolioNumber, int AHotelCustomerNumber)
{
    if (!FEnabled || ARoomNumber <= 0 || AFolioNumber <= 0)
        return false;
    // An unknown room number throws here and leaves the method, while an unknown override number
    // below is only logged and the room key of the folio's stay is kept.
    if (TRoomMeterExtValues::RoomNumberToKey(ARoomNumber) <= 0)
        return false;
    const bool charged = TEnergyMetersFX::RoomChargesHeat(AState, ARoomNumber);
    const TFolioStay stay = TEnergyMetersFX::FolioStay(AState, AFolioNumber);
    const int reference = stay.ReferenceNumber;
    const int guest = stay.GuestNumber;
    int roomKey = stay.RoomKey;
    if (AOverrideRealRoomNumber >= 0) {
        try {
            roomKey = TRoomMeterExtValues::RoomNumberToKey(AOverrideRealRoomNumber);
        } catch (const std::exception& e) {
            FErrorText = QString::fromUtf8(e.what());
            Log().Add(letWarning, QStringLiteral("TVeradineSystem.ChargeConsumption"), FErrorText);
        }
    }
    // With fewer than two readings both calls return zeros, so the total is 0 and nothing is
    // charged.
    const TRoomMeterExtValues previous = TRoomMeterExtFX::LoadValues(AState, reference, guest, roomKey, rmelt2ndLast);
    const TRoomMeterExtValues current = TRoomMeterExtFX::LoadValues(AState, reference, guest, roomKey, rmeltLast);
    std::array<TCurrency, kRoomMeterTypeCount> consumption{};
    TCurrency total;
    for (int type = 0; type < kRoomMeterTypeCount; ++type) {
        const auto meter = TRoomMeterType(type);
        consumption[type] = TCurrency::FromDouble(current.Values(meter))
                            - TCurrency::FromDouble(previous.Values(meter));
        // A meter that went back was replaced: its fall is no consumption.
        if (consumption[type] < TCurrency()) {
            Log().Add(letWarning, QStringLiteral("TVeradineSystem.ChargeConsumption"),
                      QStringLiteral("Negative consumption not charged (meter replaced?)"),
                      QStringLiteral("Room;MeterType;Previous;Current"),
                      TConstArray{ARoomNumber, type, previous.Values(meter), current.Values(meter)}, ppsBasic);
            // Setting the fall to zero keeps it from eating into the other meters. If electricity
            // goes from 5200 to 30 and heat from 100 to 112.5, the total is 12.5; with the fall
            // left in it would be -5157.5 and the heat would go uncharged.
            consumption[type] = TCurrency();
        }
        total = total + consumption[type];
    }
    // Tested only after the loop, so a fallen meter is logged even for a room that is not charged.
    if (total <= TCurrency() || !charged)
        return false;

    TCharge charge;
    charge.FolioNumber = AFolioNumber;
    charge.RoomNumber = ARoomNumber;
    charge.Note = QString::number(ARoomNumber);
    charge.PostOnGuestNumber = qint16(guest);
    charge.PostOnReferenceNumber = reference;
    bool result = true;
    bool first = true;
    for (const TRoomMeterType meter : {rmtElectricity, rmtColdWater, rmtWarmWater, rmtHeat}) {
        // Consumption without a ware is passed over; if that holds for each meter, nothing is
        // posted and the result is still true.
        if (consumption[meter] <= TCurrency() || WareOf(meter) <= 0)
            continue;
        // One TCharge serves all postings, so its counter is reset before each one after the
        // first.
        if (!first)
            charge.ResetUsedCounter();
        first = false;
        const TWarePrice ware = TEnergyMetersFX::WarePrice(AState, WareOf(meter));
        const double used = consumption[meter].ToDouble();
        const QLocale locale;
        charge.WareNumber = WareOf(meter);
        charge.Pieces = 1;
        // The details appear only if the ware's name contains [TEXT], in any case of letters;
        // other names stay as they are. The text in Tr is also the lookup key for translations, so
        // changing it loses the existing ones.
        charge.WareTextOverwrite = QString(ware.Name).replace(
            QStringLiteral("[TEXT]"),
            Tr("(Previous: %1. Current: %2. %3 enheder á %4)")
                .arg(QString::number(previous.Values(meter), 'f', 2), QString::number(current.Values(meter), 'f', 2),
                     locale.toString(used, 'f', 2), locale.toString(ware.Price.ToDouble(), 'f', 2)),
            Qt::CaseInsensitive);
        // The whole amount goes into the price of a single piece, since consumption is rarely a
        // whole number: 12.5 units at 2.40 give one piece at 30.00.
        charge.Price = TCurrency::FromDouble(used * ware.Price.ToDouble());
        result = TEnergyMetersFX::Post(AState, AHotelCustomerNumber, charge);
        // The first failed posting ends the loop and makes the result false, even if earlier
        // meters were posted. Post hands that false to Drop when the state is its own; otherwise
        // the caller has to decide about the unit.
        if (!result)
            break;
    }
    return result;
}

} // namespace vendrix
