/*
 * Calls an external hotel system, a key card reader, a viewer of not-posted transactions and an
 * SMS library through the driver that each one's setting names. A call takes one of two paths: a
 * JSON question over the simulator link, or a typed entry of the library, looked up by name and
 * cast to a signature declared here. Both paths fill the same results, so a caller need not know
 * which driver is in use. The wrappers for the reader, the viewer and SMS are built from the
 * settings on first use and shared until Forget drops them.
 */
#include "devices/libraries/SmallLibraries.h"

#include "core/LibraryCall.h"
#include "core/Log.h"
#include "messaging/SMSProviders.h"
#include "session/LoginSMX.h"
#include "settings/HotelSetupTX.h"

#include <algorithm>

#include <cstdint>
#include <memory>

namespace vendrix {

namespace {

// The entries on this platform; texts in are zero-terminated 8-bit strings, a
// text out a 256-byte length-prefixed buffer followed by 255, money 64-bit units
// of 1/10000.
using TExistsEntry = bool (*)(TWindowToken, std::uint8_t*, unsigned char*, std::int32_t, std::int32_t);
using TGetGuestEntry = bool (*)(TWindowToken, const char*, std::int64_t, std::int32_t*, unsigned char*, std::int32_t,
                                std::int32_t*, std::int32_t, std::int32_t, std::int32_t, bool, std::int32_t);
using TPostEntry = bool (*)(TWindowToken, const char*, std::int64_t, std::int32_t*, unsigned char*, std::int32_t,
                            std::int32_t, std::int32_t, std::int32_t, std::int32_t, bool, std::int32_t);
using TReadRoomKeyEntry = std::int32_t (*)(TWindowToken, std::int32_t);
using TViewNotPostedEntry = bool (*)(TWindowToken);
using TSendSMSEntry = bool (*)(const char*, const char*, const char*, unsigned char*, std::int32_t, unsigned char*,
                               std::int32_t, std::int32_t, bool);

// Builds the question for both GetGuest and Post. The amount goes out as whole units, the same
// number the library entries receive: 12.50 is sent as 125000. ErrorCode is left out because it
// only ever comes back from the device.
QJsonObject GuestJson(const TXpmsGuestInfo& ARec)
{
    return {{QStringLiteral("number"), ARec.Number},
            {QStringLiteral("numberIsRefNo"), ARec.NumberIsRefNo},
            {QStringLiteral("amount"), static_cast<qint64>(ARec.Amount.Units())},
            {QStringLiteral("guestName"), ARec.GuestName},
            {QStringLiteral("guestNumber"), ARec.GuestNumber},
            {QStringLiteral("folio"), ARec.FolioNumber},
            {QStringLiteral("restaurant"), ARec.RestaurantNumber},
            {QStringLiteral("terminal"), ARec.TerminalNumber},
            {QStringLiteral("waiter"), ARec.WaiterNumber},
            {QStringLiteral("hotel"), ARec.HotelNo}};
}

void LogGuest(const QString& ASource, bool AResult, const TXpmsGuestInfo& ARec)
{
    // The twelve values must keep the order of the twelve column names in the heading, as nothing
    // but their position ties them together.
    Log().Add(letInfo, ASource, QString(),
              QStringLiteral("Result;ECode;NumberIsRefNo;Number;Amount;SelGuestName;SelGuestNumber;Folio;RestNo;"
                             "Terminal;Waiter;HotelNo;"),
              TConstArray{AResult, static_cast<int>(ARec.ErrorCode), ARec.NumberIsRefNo, ARec.Number, ARec.Amount,
                          ARec.GuestName, ARec.GuestNumber, ARec.FolioNumber, ARec.RestaurantNumber,
                          ARec.TerminalNumber, ARec.WaiterNumber, ARec.HotelNo},
              ppsBasic);
}

} // namespace

TXpmsDLL::TXpmsDLL(const TDeviceSetting& ASetting)
    : TDeviceDll(QStringLiteral("external PMS"), QStringLiteral("QuandroPMSClient.dll"), ASetting)
{
}

bool TXpmsDLL::IsEnabled() const
{
    // The driver is tested first, so a workstation without one never asks for the hotel's setting.
    // The base class comes last and checks that a configured library can be used.
    return Setting().Driver != TDeviceSetting::dsNone && THotelSetupTX::SettingBool(hsQuandroPMSClientInterfaceDll, 0)
           && TDeviceDll::IsEnabled();
}

bool TXpmsDLL::Exists(TWindowToken AHandle, int AHotelNo, bool& ARefNoSupp, QString& AName)
{
    // On this way out ARefNoSupp and AName keep whatever the caller passed in.
    if (!IsEnabled())
        return false;
    // The object needs a name: it then lives until the method returns and so spans the simulator
    // path as well as the library path.
    const TLibraryCall announced(GetDLLName() + QStringLiteral(".ExtPMSConnectionExists"));
    if (Simulated()) {
        const QJsonObject answer = CallDevice(QStringLiteral("ExtPMSConnectionExists"),
                                              {{QStringLiteral("hotel"), AHotelNo}});
        ARefNoSupp = answer.value(QStringLiteral("refNoSupported")).toBool();
        AName = answer.value(QStringLiteral("name")).toString();
        return answer.value(QStringLiteral("result")).toBool();
    }
    // The flag comes back as a byte, and a value other than 0 counts as true. The name buffer has
    // 256 bytes for the 255 characters offered to the entry, plus the length byte in front.
    std::uint8_t refNo = 0;
    unsigned char name[256] = {};
    const bool result = Entry<TExistsEntry>(QStringLiteral("ExtPMSConnectionExists"))(AHandle, &refNo, name, 255,
                                                                                      AHotelNo);
    ARefNoSupp = refNo != 0;
    AName = ShortStringText(name);
    return result;
}

// The record is question and answer in one: number, amount and the identifying numbers go in, and
// ErrorCode, GuestName and GuestNumber are overwritten with what the device returns.
bool TXpmsDLL::GetGuest(TWindowToken AHandle, TXpmsGuestInfo& AXpmsRec)
{
    // Without a device the answers of no external system.
    if (Setting().Driver == TDeviceSetting::dsNone)
        return false;
    bool result = false;
    // Holds references rather than copies, so its destructor logs the values as they stand when
    // the method is left, by either return or by an exception. That is why result is assigned
    // before it is returned; after an exception it is still false. Being declared before
    // announced, it is destroyed after it.
    struct TLogAfter {
        const bool& Result;
        const TXpmsGuestInfo& Rec;
        ~TLogAfter() { LogGuest(QStringLiteral("TXpmsSystem.GetGuest"), Result, Rec); }
    } logAfter{result, AXpmsRec};
    const TLibraryCall announced(GetDLLName() + QStringLiteral(".ExtPMS_GetGuest"));
    if (Simulated()) {
        const QJsonObject answer = CallDevice(QStringLiteral("ExtPMS_GetGuest"), GuestJson(AXpmsRec));
        // Only the low byte is kept and read as a signed number, so 255 becomes -1 and 200 becomes
        // -56. The library path below treats its 32-bit code the same way.
        AXpmsRec.ErrorCode = static_cast<qint8>(answer.value(QStringLiteral("errorCode")).toInt() & 0xFF);
        AXpmsRec.GuestName = answer.value(QStringLiteral("guestName")).toString();
        AXpmsRec.GuestNumber = answer.value(QStringLiteral("guestNumber")).toInt();
        result = answer.value(QStringLiteral("result")).toBool();
        return result;
    }
    const QByteArray number = AXpmsRec.Number.toLatin1();
    std::int32_t error = 0;
    unsigned char name[256] = {};
    // The entry takes the guest number through a pointer and may replace it, so a 32-bit copy goes
    // in and its value after the call is written back to the record.
    std::int32_t guest = AXpmsRec.GuestNumber;
    result = Entry<TGetGuestEntry>(QStringLiteral("ExtPMS_GetGuest"))(
        AHandle, number.constData(), AXpmsRec.Amount.Units(), &error, name, 255, &guest, AXpmsRec.RestaurantNumber,
        AXpmsRec.TerminalNumber, AXpmsRec.WaiterNumber, AXpmsRec.NumberIsRefNo, AXpmsRec.HotelNo);
    AXpmsRec.ErrorCode = static_cast<qint8>(error & 0xFF);
    AXpmsRec.GuestName = ShortStringText(name);
    AXpmsRec.GuestNumber = guest;
    return result;
}

// Posts to the guest the record already names. Unlike in GetGuest, the guest's name and number are
// only sent, and ErrorCode is the one field written back.
bool TXpmsDLL::Post(TWindowToken AHandle, TXpmsGuestInfo& AXpmsRec)
{
    // Without a device the answers of no external system.
    if (Setting().Driver == TDeviceSetting::dsNone)
        return false;
    bool result = false;
    // Works as in GetGuest: a post that raised is logged too, with result false.
    struct TLogAfter {
        const bool& Result;
        const TXpmsGuestInfo& Rec;
        ~TLogAfter() { LogGuest(QStringLiteral("TXpmsSystem.Post"), Result, Rec); }
    } logAfter{result, AXpmsRec};
    const TLibraryCall announced(GetDLLName() + QStringLiteral(".ExtPMS_Post"));
    if (Simulated()) {
        const QJsonObject answer = CallDevice(QStringLiteral("ExtPMS_Post"), GuestJson(AXpmsRec));
        AXpmsRec.ErrorCode = static_cast<qint8>(answer.value(QStringLiteral("errorCode")).toInt() & 0xFF);
        result = answer.value(QStringLiteral("result")).toBool();
        return result;
    }
    const QByteArray number = AXpmsRec.Number.toLatin1();
    std::int32_t error = 0;
    // The entry wants a pointer it could write through, so the name is passed in a local array; a
    // change made there does not reach the record.
    QByteArray name = ShortStringBytes(AXpmsRec.GuestName);
    result = Entry<TPostEntry>(QStringLiteral("ExtPMS_Post"))(
        AHandle, number.constData(), AXpmsRec.Amount.Units(), &error, reinterpret_cast<unsigned char*>(name.data()),
        AXpmsRec.GuestNumber, AXpmsRec.FolioNumber, AXpmsRec.RestaurantNumber, AXpmsRec.TerminalNumber,
        AXpmsRec.WaiterNumber, AXpmsRec.NumberIsRefNo, AXpmsRec.HotelNo);
    AXpmsRec.ErrorCode = static_cast<qint8>(error & 0xFF);
    return result;
}

TReadKeyCardDll::TReadKeyCardDll(const TDeviceSetting& ASetting)
    : TDeviceDll(QStringLiteral("key card reader"), QStringLiteral("ReadKeyCard.dll"), ASetting)
{
}

bool TReadKeyCardDll::IsEnabled() const
{
    // Three conditions must hold together: a driver is chosen, the key card control setting is on,
    // and the base class finds the driver usable.
    return Setting().Driver != TDeviceSetting::dsNone && THotelSetupTX::SettingBool(hsEnableKeycardControl, 0)
           && TDeviceDll::IsEnabled();
}

int TReadKeyCardDll::ReadRoomKey(int AHotelNumber)
{
    const TLibraryCall announced(GetDLLName() + QStringLiteral(".ReadRoomKey"));
    // An answer that lacks a room, or gives it as something other than a number, yields 0, the
    // default of toInt.
    if (Simulated())
        return CallDevice(QStringLiteral("ReadRoomKey"), {{QStringLiteral("hotel"), AHotelNumber}})
            .value(QStringLiteral("room"))
            .toInt();
    return Entry<TReadRoomKeyEntry>(QStringLiteral("ReadRoomKey"))(DllWindows::App(), AHotelNumber);
}

TNotPostedTransactionsDLL::TNotPostedTransactionsDLL(const TDeviceSetting& ASetting)
    : TDeviceDll(QStringLiteral("not-posted viewer"), QStringLiteral("NotPostedTransactionsDll.dll"), ASetting)
{
}

// The window passed by the caller is ignored; the library entry receives DllWindows::App()
// instead.
bool TNotPostedTransactionsDLL::ViewNotPosted(TWindowToken)
{
    if (!IsEnabled())
        return false;
    // Loading comes before BeforeCall, so if it raises, no AfterCall is owed. The simulator has no
    // file to load.
    if (!Simulated())
        LoadLibrary();
    BeforeCall(QStringLiteral("ViewNotPosted"));
    // Runs AfterCall on return and on an exception alike. The guard is created once BeforeCall has
    // come back, so a BeforeCall that raised is not followed by AfterCall.
    struct TAfter {
        TNotPostedTransactionsDLL* Owner;
        ~TAfter() { Owner->AfterCall(); }
    } after{this};
    if (Simulated())
        return CallDevice(QStringLiteral("ViewNotPosted"), {}).value(QStringLiteral("result")).toBool();
    return Entry<TViewNotPostedEntry>(QStringLiteral("ViewNotPosted"))(DllWindows::App());
}

TEurobateSmsDLL::TEurobateSmsDLL(const TDeviceSetting& ASetting)
    : TDeviceDll(QStringLiteral("SMS gateway library"), QStringLiteral("ShortTextMessage.dll"), ASetting)
{
}

bool TEurobateSmsDLL::IsEnabled() const
{
    // The order matters: the provider setting is read for the hotel of the login, so SignedIn is
    // asked first and the chain stops there when nobody is signed in. The provider name must match
    // exactly, including its case.
    return Setting().Driver != TDeviceSetting::dsNone && GetLoginSMX()->SignedIn()
           && THotelSetupTX::Setting(hsInterface_ShortMessageServices_ProviderName,
                                     GetLoginSMX()->HotelCustomerNumber())
                  == QLatin1String(TSmsLibraryProvider::kName)
           && TDeviceDll::IsEnabled();
}

bool TEurobateSmsDLL::Load()
{
    if (Simulated()) {
        // With nothing to load, this flag stands for the loaded state. A repeated Load asks
        // IsEnabled afresh, so it can close an open simulator, for instance when the user has
        // signed out in between.
        FSimulatorOpen = IsEnabled();
        return FSimulatorOpen;
    }
    return LoadLibrary();
}

bool TEurobateSmsDLL::IsLoaded() const
{
    // For the simulator this tells what Load and Release last set, not whether a link is up; the
    // link is made only by the first call.
    return Simulated() ? FSimulatorOpen : TDeviceDll::IsLoaded();
}

bool TEurobateSmsDLL::Release()
{
    // Returns whether the simulator was open, so a second Release in a row gives false. The link
    // object itself is kept for a later Load.
    if (Simulated()) {
        const bool was = FSimulatorOpen;
        FSimulatorOpen = false;
        return was;
    }
    return FreeLibrary();
}

bool TEurobateSmsDLL::SendSMS(const QString& ACountryCode, const QString& APhoneNumber, const QString& ASMSMessage,
                              QString& AMsg, QString& AMsgId, int AHotelNumber, bool AAllowChainedSMS)
{
    // Cleared before the call, so that an exception leaves no text of an earlier message with the
    // caller.
    AMsg.clear();
    AMsgId.clear();
    bool result = false;
    if (Simulated()) {
        const QJsonObject answer = CallDevice(QStringLiteral("SendSMS"),
                                              {{QStringLiteral("countryCode"), ACountryCode},
                                               {QStringLiteral("phoneNumber"), APhoneNumber},
                                               {QStringLiteral("message"), ASMSMessage},
                                               {QStringLiteral("hotel"), AHotelNumber},
                                               {QStringLiteral("chained"), AAllowChainedSMS}});
        result = answer.value(QStringLiteral("result")).toBool();
        // The cut gives both drivers the same limit, as a library's length byte cannot announce
        // more than 255 characters.
        AMsg = answer.value(QStringLiteral("msg")).toString().left(255);
        AMsgId = answer.value(QStringLiteral("msgId")).toString().left(255);
    } else {
        // Both buffers start as blanks: the message's 255, the id's 15.
        unsigned char message[256];
        // The initialiser matters here: the blanks cover only bytes 1 to 15, and the 240 bytes
        // after them must not stay undefined. The message buffer needs none, since its length byte
        // and 255 blanks fill it completely.
        unsigned char id[256] = {};
        message[0] = 255;
        std::fill(message + 1, message + 256, ' ');
        id[0] = 15;
        std::fill(id + 1, id + 16, ' ');
        // These texts go out in the system's local 8-bit encoding, unlike the guest number of the
        // ExtPMS entries, which is Latin-1.
        const QByteArray country = ACountryCode.toLocal8Bit();
        const QByteArray phone = APhoneNumber.toLocal8Bit();
        const QByteArray text = ASMSMessage.toLocal8Bit();
        result = Entry<TSendSMSEntry>(QStringLiteral("SendSMS"))(country.constData(), phone.constData(),
                                                                 text.constData(), message, 255, id, 255, AHotelNumber,
                                                                 AAllowChainedSMS);
        AMsg = ShortStringText(message);
        AMsgId = ShortStringText(id);
    }
    // A message counts as sent only when the device both agreed and returned a text. Agreement
    // with an empty AMsg is reported as false, although AMsgId keeps what came back.
    return result && !AMsg.isEmpty();
}

namespace SmallLibraries {

namespace {
// Each holder is null until its accessor is first called. The SMS library is held by a shared
// pointer because its accessor hands out ownership, while the other two accessors return
// references.
std::unique_ptr<TReadKeyCardDll> keyCardReader;
std::unique_ptr<TNotPostedTransactionsDLL> notPosted;
std::shared_ptr<TEurobateSmsDLL> smsLibrary;
} // namespace

TReadKeyCardDll& KeyCardReader()
{
    // The setting is read only when the wrapper is built, so a changed line in the settings file
    // takes effect after Forget. The returned reference is valid until then.
    if (!keyCardReader)
        keyCardReader = std::make_unique<TReadKeyCardDll>(TDeviceSetting::Configured(QStringLiteral("KeyCardReader")));
    return *keyCardReader;
}

TNotPostedTransactionsDLL& NotPosted()
{
    // An object is built even when no viewer is configured; its driver is then dsNone, for which
    // TDeviceDll::IsEnabled answers false.
    if (!notPosted)
        notPosted = std::make_unique<TNotPostedTransactionsDLL>(
            TDeviceSetting::Configured(QStringLiteral("NotPosted")));
    return *notPosted;
}

// A caller that still holds the pointer keeps its object alive past Forget, while the next call
// here builds a new one from the current settings.
std::shared_ptr<TEurobateSmsDLL> SmsLibrary()
{
    if (!smsLibrary)
        smsLibrary = std::make_shared<TEurobateSmsDLL>(TDeviceSetting::Configured(QStringLiteral("Sms")));
    return smsLibrary;
}

// References obtained earlier from KeyCardReader and NotPosted dangle after this, so they must be
// fetched again rather than stored across the call.
void Forget()
{
    keyCardReader.reset();
    notPosted.reset();
    smsLibrary.reset();
}

} // namespace SmallLibraries

} // namespace vendrix
