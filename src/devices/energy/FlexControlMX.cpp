/*
 * Reads a room's meters through the hotel's consumption library and turns the rise since the
 * stored reading into folio charges or a quoted amount. TConsumptionDLL finds, caches and calls
 * the library and turns its failures into EFlexControl. TFlexControlMX converts the raw records,
 * compares them with the stored readings and posts through TEnergyMetersFX. ChargeAll and
 * GetConsumptionAmount both start with ReadRoom, so they refuse in the same way when the meters
 * can't be read. Wrappers are shared between callers under a lock, while stored readings and
 * charges go through the state given to TFlexControlMX.
 */
#include "devices/energy/FlexControlMX.h"

#include "core/LibraryCall.h"
#include "core/Log.h"
#include "customers/CustomerFX.h"
#include "devices/energy/EnergyMetersFX.h"
#include "devices/energy/RoomMeterExtFX.h"
#include "folio/manager/Charge.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupTX.h"
#include "wares/WareFX.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonArray>
#include <QMap>
#include <cmath>
#include <cstring>
#include <mutex>

namespace vendrix {

namespace {

// The context is spelled out because the free functions here have no class of their own to
// translate under; their texts are looked up with those of TFlexControlMX.
QString Tr(const char* AText)
{
    return QCoreApplication::translate("vendrix::TFlexControlMX", AText);
}

using TCollectConsumptionEntry = bool (*)(TWindowToken, std::int32_t, std::int32_t, const char*,
                                          TFlexExternalConsumptionRecord*, std::int32_t, std::int32_t, std::uint8_t);

// Indexed by TFlexConsumptionType, and the next table by TFlexConsumptionUnit, so the order must
// follow the enums. ReadConsumption also searches them backwards, from text to enum value, with
// entry 0 standing for no match.
const char* const kTypeTexts[] = {"Unknown", "Electricity", "Water"};
const char* const kUnitTexts[] = {"Unknown", "kWh", "L"};

// Guards the map below. Libraries() returns it by reference without locking, so callers take this
// lock first and hold it while they use the map.
std::mutex libraryLock;
QMap<QString, std::shared_ptr<TConsumptionDLL>>& Libraries()
{
    static QMap<QString, std::shared_ptr<TConsumptionDLL>> libraries;
    return libraries;
}

// Whatever is not water maps to electricity, here and in WareKindOf. Pass only known types, which
// is what ReadConsumption delivers.
TRoomMeterType MeterOf(TFlexConsumptionType AType)
{
    return AType == fctWater ? rmtColdWater : rmtElectricity;
}

TWareTypeWare WareKindOf(TFlexConsumptionType AType)
{
    return AType == fctWater ? wtWater : wtPower;
}

// Logs before throwing, so that the reason is in the log whatever the caller does with the
// exception. Being noreturn, it may end a function that has to return a value.
[[noreturn]] void Refuse(const QString& AMethod, const QString& AText)
{
    Log().Add(letInfo, AMethod, QStringLiteral("Exception: ") + AText);
    throw EFlexControl(AText.toStdString());
}

// The refusal of a reading type without a ware; other types have none.
void RefuseWithoutWare(TFlexConsumptionType AType, const QString& AMethod)
{
    if (AType == fctElectricity)
        Refuse(AMethod, Tr("No electricity ware defined for this department. Can not charge electricity."));
    if (AType == fctWater)
        Refuse(AMethod, Tr("No water ware defined for this department. Can not charge water."));
}

// The lookup's own result is not checked; the hotel number stays 0 if the lookup leaves it unset.
int HotelNumberOf(int AHotelCustomerNumber)
{
    int hotel = 0;
    TCustomerFX::GetHotelNumberFromCustomerNumber(AHotelCustomerNumber, hotel);
    return hotel;
}

} // namespace

TConsumptionDLL::TConsumptionDLL(const QString& ALibraryName, const TDeviceSetting& ASetting)
    : TDeviceDll(QStringLiteral("consumption library"), ALibraryName, ASetting)
{
}

// For example, " FlexControl " is trimmed, gains the extension and then the prefix, giving
// "CI_FlexControl.dll", while "ci_Meters.dll" stays as it is. Any extension counts: "Meters.v2"
// becomes "CI_Meters.v2" without ".dll".
QString TConsumptionDLL::CompleteName(const QString& AName)
{
    QString name = AName.trimmed();
    if (QFileInfo(name).suffix().isEmpty())
        name += QStringLiteral(".dll");
    if (!name.left(3).toUpper().startsWith(QLatin1String("CI_")))
        name.prepend(QStringLiteral("CI_"));
    return name;
}

QString TConsumptionDLL::LibraryNameOf(int AHotelCustomerNumber)
{
    const QString setting = THotelSetupTX::Setting(hsInterface_CounsumptionImport_Name, AHotelCustomerNumber);
    // A blank setting must be caught here as well as "*", because CompleteName would turn it into
    // "CI_.dll" and the interface would seem to be on.
    return setting.trimmed() == QLatin1String("*") || setting.trimmed().isEmpty() ? QString() : CompleteName(setting);
}

std::shared_ptr<TConsumptionDLL> TConsumptionDLL::ForHotel(int AHotelCustomerNumber)
{
    const QString name = LibraryNameOf(AHotelCustomerNumber);
    if (name.isEmpty())
        return nullptr;
    // The lock spans both lookup and creation, so two threads asking for the same name can't each
    // build a wrapper. The index operator inserts an empty pointer for a new name, which is filled
    // in below.
    const std::lock_guard<std::mutex> guard(libraryLock);
    std::shared_ptr<TConsumptionDLL>& library = Libraries()[name];
    if (!library) {
        TDeviceSetting setting = TDeviceSetting::Configured(QStringLiteral("roommeters"));
        // A folder of libraries holds each hotel's own.
        if (setting.Driver == TDeviceSetting::dsLibrary && QFileInfo(setting.Target).isDir())
            setting.Target = QDir(setting.Target).filePath(name);
        library = std::make_shared<TConsumptionDLL>(name, setting);
    }
    // A disabled wrapper stays in the map, so its setting is not read again until Forget is
    // called.
    return library->IsEnabled() ? library : nullptr;
}

// Only the map lets go: a caller still holding a shared pointer keeps its wrapper alive until it
// is done, and the next ForHotel builds a new one.
void TConsumptionDLL::Forget()
{
    const std::lock_guard<std::mutex> guard(libraryLock);
    Libraries().clear();
}

bool TConsumptionDLL::GetConsumption(int AReferenceNumber, int AGuestNumber, int ARoomNumber,
                                     QList<TFlexExternalConsumptionRecord>& AConsumption, int AHotelNumber,
                                     bool ASilentMode)
{
    // Whatever fails on the way to the meters (the line, its answer, the library)
    // is the interface's refusal to the check-out: told as such, nothing charged,
    // the device's own reason in the log.
    const QString method = QStringLiteral("TConsumptionDLL.GetConsumption");
    // A plain false from the library passes through unchanged; only exceptions are turned into the
    // refusal.
    try {
        return CollectConsumption(AReferenceNumber, AGuestNumber, ARoomNumber, AConsumption, AHotelNumber, ASilentMode);
    } catch (const EFlexControl&) {
        // This handler must come before the general ones, or a refusal already worded for the user
        // would be replaced by the generic text below.
        throw;
    } catch (const std::exception& e) {
        Log().Add(letError, method, QStringLiteral("%1: %2").arg(GetDLLName(), QString::fromUtf8(e.what())));
    } catch (...) {
        Log().Add(letError, method, QStringLiteral("%1: an exception of the library").arg(GetDLLName()));
    }
    Refuse(method, Tr("Failed to get consumption info from FlexControl."));
}

// Fills the caller's records in place and never resizes the list, so the caller decides how many
// readings fit and must clear them first. A simulated device answers in JSON, which is written
// into the same raw layout the library uses, so later steps need not know the source.
bool TConsumptionDLL::CollectConsumption(int AReferenceNumber, int AGuestNumber, int ARoomNumber,
                                         QList<TFlexExternalConsumptionRecord>& AConsumption, int AHotelNumber,
                                         bool ASilentMode)
{
    const TLibraryCall announced(GetDLLName() + QStringLiteral(".CollectConsumption"));
    if (Simulated()) {
        const QJsonObject answer = CallDevice(QStringLiteral("CollectConsumption"),
                                              {{QStringLiteral("library"), GetDLLName()},
                                               {QStringLiteral("reference"), AReferenceNumber},
                                               {QStringLiteral("guest"), AGuestNumber},
                                               {QStringLiteral("room"), QString::number(ARoomNumber)},
                                               {QStringLiteral("hotel"), AHotelNumber},
                                               {QStringLiteral("silent"), ASilentMode}});
        const QJsonArray readings = answer.value(QStringLiteral("readings")).toArray();
        // Readings beyond the caller's records are ignored, and records without a reading keep
        // their zeros.
        for (int i = 0; i < AConsumption.size() && i < readings.size(); ++i) {
            const QJsonObject reading = readings[i].toObject();
            TFlexExternalConsumptionRecord& record = AConsumption[i];
            const QByteArray type = ShortStringBytes(reading.value(QStringLiteral("type")).toString());
            const QByteArray unit = ShortStringBytes(reading.value(QStringLiteral("unit")).toString());
            // The limit of 256 is the size of the field; a longer text would run into the next
            // one.
            std::memcpy(record.CI_Type, type.constData(), std::min<qsizetype>(type.size(), 256));
            std::memcpy(record.CI_Unit, unit.constData(), std::min<qsizetype>(unit.size(), 256));
            // The amount is stored in ten-thousandths, so 12.5 becomes 125000.
            record.CI_Amount = TCurrency::FromDouble(reading.value(QStringLiteral("amount")).toDouble()).Units();
        }
        return answer.value(QStringLiteral("result")).toBool();
    }
    // Kept in a local variable because the library receives a bare pointer to its characters,
    // which must stay valid throughout the call.
    const QByteArray room = QByteArray::number(ARoomNumber);
    // The library is given the highest index, not the count: two records are passed as 1.
    return Entry<TCollectConsumptionEntry>(QStringLiteral("CollectConsumption"))(
        DllWindows::App(), AReferenceNumber, AGuestNumber, room.constData(), AConsumption.data(),
        std::int32_t(AConsumption.size() - 1), AHotelNumber, ASilentMode ? 1 : 0);
}

QString TFlexControlMX::TypeText(TFlexConsumptionType AType)
{
    return QLatin1String(kTypeTexts[AType]);
}

QString TFlexControlMX::UnitText(TFlexConsumptionUnit AUnit)
{
    return QLatin1String(kUnitTexts[AUnit]);
}

bool TFlexControlMX::CanActivate(int AHotelCustomerNumber)
{
    int hotel = AHotelCustomerNumber;
    // A negative number stands for the signed-in user's hotel. With nobody signed in it goes on
    // unchanged to the setting lookup.
    if (hotel < 0 && GetLoginSMX()->SignedIn())
        hotel = GetLoginSMX()->HotelCustomerNumber();
    const bool result = TConsumptionDLL::ForHotel(hotel) != nullptr;
    Log().Add(letInfo, QStringLiteral("TFlexControlMX.CanActivate"), QString(), QStringLiteral("Result"),
              TConstArray{result}, ppsBasic);
    return result;
}

bool TFlexControlMX::ReadConsumption(TFlexConsumptionArray& AConsumption, int AReferenceNumber, int AGuestNumber,
                                     int ARoomNumber, int AHotelCustomerNumber, int AHotelNumber, bool ASilent)
{
    // Cleared first, so that the caller has no stale readings when the result is false.
    AConsumption.clear();
    const std::shared_ptr<TConsumptionDLL> library = TConsumptionDLL::ForHotel(AHotelCustomerNumber);
    if (!library)
        return false;
    QList<TFlexExternalConsumptionRecord> external(2);
    // A record the library leaves untouched must hold zeros: its type then matches no text,
    // becomes fctUnknown and is dropped below.
    std::memset(external.data(), 0, sizeof(TFlexExternalConsumptionRecord) * external.size());
    if (!library->GetConsumption(AReferenceNumber, AGuestNumber, ARoomNumber, external, AHotelNumber, ASilent))
        return false;
    // Compares without regard to letter case and falls back to 0, the unknown value of both enums.
    // "WATER" gives 2, which is fctWater; "Gas" gives 0.
    const auto position = [](const QString& AText, const char* const* ATexts, int ACount) {
        for (int i = 0; i < ACount; ++i)
            if (QString::localeAwareCompare(AText.toLower(), QString::fromLatin1(ATexts[i]).toLower()) == 0)
                return i;
        return 0;
    };
    for (const TFlexExternalConsumptionRecord& record : external) {
        TFlexConsumptionRecord converted;
        converted.CI_Type = TFlexConsumptionType(position(ShortStringText(record.CI_Type), kTypeTexts, 3));
        converted.CI_Unit = TFlexConsumptionUnit(position(ShortStringText(record.CI_Unit), kUnitTexts, 3));
        converted.CI_Units = TCurrency::FromUnits(record.CI_Amount);
        // Logged before the filter, so that a record dropped for an unknown type or unit can still
        // be found in the log.
        Log().Add(letInfo, QStringLiteral("TFlexControlMX.ReadConsumption"), QString(),
                  QStringLiteral("CI_Type;CI_Unit;CI_Units"),
                  TConstArray{int(converted.CI_Type), int(converted.CI_Unit), converted.CI_Units}, ppsBasic);
        if (converted.CI_Type != fctUnknown && converted.CI_Unit != fcuUnknown)
            AConsumption << converted;
    }
    return true;
}

TCurrency TFlexControlMX::MeterDelta(const TFlexConsumptionRecord& ARecord, int ARoomKey, TCurrency& APrevious) const
{
    double stored = 0;
    APrevious = TCurrency();
    // Without a stored reading the rise is 0, so a meter's whole count is not taken for one
    // guest's consumption.
    if (!TRoomMetersFX::LastReading(FState, ARoomKey, MeterOf(ARecord.CI_Type), stored))
        return TCurrency();
    APrevious = TCurrency::FromDouble(stored);
    return ARecord.CI_Units - APrevious;
}

int TFlexControlMX::Pieces(TCurrency AConsumption)
{
    // With the default rounding mode 0.5 gives 0, 1.5 gives 2 and 12.5 gives 12.
    return int(std::nearbyint(AConsumption.ToDouble()));
}

// Stores whatever the rise is, unlike Charge, which leaves the stored reading alone when there is
// no piece to charge or the posting fails.
void TFlexControlMX::StoreReadings(const TFlexConsumptionArray& AConsumption, int ARoomKey)
{
    for (const TFlexConsumptionRecord& record : AConsumption)
        UpdateRoomMeters(record, ARoomKey);
}

void TFlexControlMX::UpdateRoomMeters(const TFlexConsumptionRecord& ARecord, int ARoomKey)
{
    TRoomMetersFX::StoreReading(FState, ARoomKey, MeterOf(ARecord.CI_Type), ARecord.CI_Units.ToDouble());
}

// Takes the room twice: the key finds the stored reading, the displayed number goes to
// RoomChargesHeat and onto the charge. The result is also true when the room is not charged for
// consumption and only its reading was stored.
bool TFlexControlMX::Charge(const TFlexConsumptionRecord& ARecord, int AReferenceNumber, int AGuestNumber, int ARoomKey,
                            int ARoomNumber, int ARoomTypeNumber, int AHotelCustomerNumber, int AHotelNumber)
{
    const QString method = QStringLiteral("TFlexControlMX.Charge");
    TWareFX wares(FState);
    // The consumption wares of the reading's kind (of the room type when it has one).
    wares.SelectConsumptionWare(ARoomTypeNumber, WareKindOf(ARecord.CI_Type));
    wares.SelectWithHotels(QString::number(AHotelNumber), bfOR);
    wares.SelectOnlyActive();
    wares.Open();
    // Checked before the rise is worked out, so a missing ware raises even if the meter has not
    // moved. For electricity and water the refusal throws; the return below serves other types.
    if (!GetLoginSMX()->SignedIn() || wares.Eof()) {
        RefuseWithoutWare(ARecord.CI_Type, method);
        return false;
    }
    TCurrency previous;
    const TCurrency consumption = MeterDelta(ARecord, ARoomKey, previous);
    if (consumption < TCurrency()) {
        // A meter that went back was replaced: nothing is charged, and its reading
        // is where the new meter starts.
        Log().Add(letWarning, method, QStringLiteral("Negative consumption not charged (meter replaced?)"),
                  QStringLiteral("Room;Type;Previous;Current"),
                  TConstArray{ARoomNumber, int(ARecord.CI_Type), previous, ARecord.CI_Units}, ppsBasic);
        UpdateRoomMeters(ARecord, ARoomKey);
        return false;
    }
    // A rise below half a unit charges no piece: no line of nothing is posted, and
    // the reading stays, so that the rise counts with the next one.
    if (consumption == TCurrency() || Pieces(consumption) == 0) {
        Log().Add(letInfo, method, QStringLiteral("Nothing to charge"));
        return false;
    }
    // Starts as true so that a room exempt from charging still gets its new reading stored;
    // otherwise its consumption would pile up and be billed once the exemption ends.
    bool posted = true;
    if (TEnergyMetersFX::RoomChargesHeat(FState, ARoomNumber)) {
        TCharge charge;
        charge.WareNumber = wares.Properties().WareNumber();
        charge.Price = wares.Properties().Price();
        charge.Pieces = Pieces(consumption);
        charge.PostOnReferenceNumber = AReferenceNumber;
        charge.PostOnGuestNumber = qint16(AGuestNumber);
        charge.RoomNumber = ARoomNumber;
        // Shows both meter states: stored 100 and read 112.5 give "(100.00 - 112.50 kWh)" after
        // the ware name, with 12 pieces charged. Passing all four values to one arg call keeps a
        // percent sign in the ware name from being taken as a placeholder.
        charge.WareTextOverwrite = Tr("%1 (%2 - %3 %4)")
                                       .arg(wares.Properties().WareName(), QString::number(previous.ToDouble(), 'f', 2),
                                            QString::number(ARecord.CI_Units.ToDouble(), 'f', 2),
                                            UnitText(ARecord.CI_Unit));
        charge.CountryNumber = -1;
        charge.Note = QString::number(ARoomNumber);
        charge.Payment = ptNotDefined;
        posted = TEnergyMetersFX::Post(FState, AHotelCustomerNumber, charge);
    }
    // A failed posting keeps the old reading, so that the rise is charged next time.
    if (posted)
        UpdateRoomMeters(ARecord, ARoomKey);
    return posted;
}

TFlexConsumptionArray TFlexControlMX::ReadRoom(const QString& AMethod, int AReferenceNumber, int AGuestNumber,
                                               int ARoomKey, int AHotelCustomerNumber, int AHotelNumber, bool ASilent,
                                               int& ARoomNumber)
{
    ARoomNumber = ARoomKey > 0 ? TRoomMeterExtValues::RoomKeyToNumber(ARoomKey) : 0;
    TFlexConsumptionArray readings;
    // The order matters: without a displayed number the library is not called at all. A successful
    // read whose records were all dropped as unknown does not raise but returns an empty list.
    if (ARoomNumber <= 0
        || !ReadConsumption(readings, AReferenceNumber, AGuestNumber, ARoomNumber, AHotelCustomerNumber, AHotelNumber,
                            ASilent))
        Refuse(AMethod, Tr("Failed to get consumption info from FlexControl."));
    return readings;
}

bool TFlexControlMX::ChargeAll(int AReferenceNumber, int AGuestNumber, int ARoomKey, int ARoomTypeNumber,
                               int AHotelCustomerNumber, bool ASilent)
{
    const QString method = QStringLiteral("TFlexControlMX.ChargeAll");
    const int hotel = HotelNumberOf(AHotelCustomerNumber);
    int room = 0;
    const TFlexConsumptionArray readings = ReadRoom(method, AReferenceNumber, AGuestNumber, ARoomKey,
                                                    AHotelCustomerNumber, hotel, ASilent, room);
    Log().Add(letInfo, method, QStringLiteral("TFlexControlMX.ChargeAll - ReadConsumption done"));
    bool any = false;
    for (const TFlexConsumptionRecord& reading : readings) {
        // Charge stands to the left of the "or" so that it runs for every reading. The other way
        // round, a posted electricity charge would cause the water reading to be skipped.
        any = Charge(reading, AReferenceNumber, AGuestNumber, ARoomKey, room, ARoomTypeNumber, AHotelCustomerNumber,
                     hotel)
              || any;
        Log().Add(letInfo, method, QStringLiteral("TFlexControlMX.ChargeAll - Charge done"));
    }
    return any;
}

// Adds to AAmount without resetting it, so the caller sets the starting value. RoomChargesHeat is
// not asked: the amount is what the rise costs, whether or not ChargeAll would post it.
bool TFlexControlMX::GetConsumptionAmount(TCurrency& AAmount, int AReferenceNumber, int AGuestNumber, int ARoomKey,
                                          int ARoomTypeNumber, int AHotelCustomerNumber, bool ASilent)
{
    const QString method = QStringLiteral("TFlexControlMX.GetConsumptionAmount");
    const int hotel = HotelNumberOf(AHotelCustomerNumber);
    int room = 0;
    const TFlexConsumptionArray readings = ReadRoom(method, AReferenceNumber, AGuestNumber, ARoomKey,
                                                    AHotelCustomerNumber, hotel, ASilent, room);
    for (const TFlexConsumptionRecord& reading : readings) {
        const TCurrency price = TWareFX::GetConsumptionPrice(ARoomTypeNumber, hotel, WareKindOf(reading.CI_Type));
        // A price of zero or less is treated like a missing ware, whereas Charge goes by whether a
        // ware row exists.
        if (price <= TCurrency()) {
            RefuseWithoutWare(reading.CI_Type, method);
            continue;
        }
        TCurrency previous;
        const TCurrency consumption = MeterDelta(reading, ARoomKey, previous);
        // Rounded to pieces as in Charge, so that quote and posting agree: 12.5 units at 0.30 add
        // 12 times 0.30, or 3.60. A meter that went back adds nothing.
        if (consumption > TCurrency())
            AAmount += price * Pieces(consumption);
    }
    return true;
}

} // namespace vendrix
