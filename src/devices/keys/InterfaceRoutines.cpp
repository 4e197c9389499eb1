/*
 * Turns a guest's key request into a call on the workstation's key encoder and writes the outcome
 * back into the request that was passed in. Room events enter through SetInterfaceKey, which picks
 * the route by the room's key system: TimeLox goes to MakeTimeloxKey, key card and Roger go to
 * MakeKey. MakeTesaKey and MakeTimeloxKey share LockSystemCall, which checks everything before the
 * encoder is called. Exceptions derived from std::exception that the encoder calls throw are
 * caught here and become an error text or a plain false. Callers therefore read the result flags
 * and message, and a reused request carries the answer of its latest call.
 */
#include "devices/keys/InterfaceRoutines.h"

#include "core/LibraryCall.h"
#include "devices/keys/CardMX.h"
#include "core/Log.h"
#include "core/StringFormat.h"
#include "core/Win32CL.h"
#include "customers/CustomerFX.h"
#include "devices/cards/CardLinksFX.h"
#include "devices/keys/KeyCardDll.h"
#include "numbers/CentralOfficeSMX.h"
#include "reservations/ReservationArrangements.h"
#include "reservations/ReservationFX.h"
#include "rooms/KeyCardCL.h"
#include "rooms/RoomFX.h"
#include "session/LoginSMX.h"
#include "session/TerminalFX.h"
#include "settings/HotelSetupTX.h"

#include <QCoreApplication>
#include <QDir>

namespace vendrix {

namespace {

// The numbers are compared directly with the stored hsKeySystem setting and with
// TRoomFX::GetKeySystem, so renumbering an entry would send existing hotels to another lock
// system.
enum TKeySystemNumber { ksKeyCard = 0, ksRogerSystem = 1, ksTesaSystem = 2, ksTimeLoxSystem = 3 };

// QT_TRANSLATE_NOOP only marks these texts for extraction; the lookup happens later in Tr. The
// context given here must stay equal to the one Tr uses, or the translation is not found and the
// English text appears.
const char* const kNoEncoder = QT_TRANSLATE_NOOP("InterfaceRoutines",
                                                 "No key encoder is configured on this workstation");
const char* const kNoEntry = QT_TRANSLATE_NOOP("InterfaceRoutines", "The key encoder has no entry %1");
const char* const kNoPuncher = QT_TRANSLATE_NOOP("InterfaceRoutines", "This workstation has no key puncher");
const char* const kRoomNoPuncher = QT_TRANSLATE_NOOP("InterfaceRoutines", "Room %1 has no key puncher");
const char* const kNotMade = QT_TRANSLATE_NOOP("InterfaceRoutines", "The key encoder made no key for room %1");
const char* const kDemo = QT_TRANSLATE_NOOP(
    "InterfaceRoutines", "You cannot create keys in a demo system! Change hotelsetting if you need to test.");
const char* const kExpireBeforeExecute = QT_TRANSLATE_NOOP(
    "InterfaceRoutines", "Interface is called with an expire date which is before the execute date! (%1<%2)");
const char* const kWrongSystem = QT_TRANSLATE_NOOP("InterfaceRoutines", "Room %1 is not on the %2 key system");
const char* const kAddonMissing = QT_TRANSLATE_NOOP(
    "InterfaceRoutines",
    "Method 'MakeKeyWithRetMsg_Addon' doesn't exists in DLLKeycard.dll. Please update dll to latest version");
const char* const kTesaError = QT_TRANSLATE_NOOP("InterfaceRoutines", "Error code: %1. Error message: %2");
const char* const kNoStay = QT_TRANSLATE_NOOP("InterfaceRoutines", "No stay with a room for guest %1/%2");
const char* const kTimeloxError = QT_TRANSLATE_NOOP("InterfaceRoutines", "Interface errorcode: %1");

QString Tr(const char* AText)
{
    return QCoreApplication::translate("InterfaceRoutines", AText);
}

// Settings are stored by customer number while requests carry a hotel number. A negative hotel
// number or a failed lookup gives 0, so the settings are then read for customer 0 instead of the
// request being refused.
int HotelCustomerNumber(int AHotelNumber)
{
    int customer = 0;
    if (AHotelNumber < 0 || !TCustomerFX::GetCustomerNumberFromHotelNumber(AHotelNumber, customer))
        return 0;
    return customer;
}

// Surrounding blanks are ignored, but the rest must be a whole number: " 101 " gives true and 101,
// "12a" gives false and 0. "-5" gives false yet still stores -5, so check the result before using
// ANumber.
bool PositiveNumber(const QString& AText, int* ANumber = nullptr)
{
    bool ok = false;
    const int number = AText.trimmed().toInt(&ok);
    if (ANumber)
        *ANumber = ok ? number : 0;
    return ok && number > 0;
}

QString DateTimeText(const QDateTime& AValue)
{
    return AValue.toString(QStringLiteral("dd-MM-yyyy hh:mm:ss"));
}

// A date-time column as the selects give it: a date-time, or its text.
QDateTime DateTimeValue(const QVariant& AValue)
{
    if (AValue.metaType().id() == QMetaType::QDateTime)
        return AValue.toDateTime();
    const QString text = AValue.toString().trimmed();
    // The cut at 19 characters keeps exactly "yyyy-MM-dd hh:mm:ss" and drops a tail such as
    // fractions of a second, which would make the strict format fail. Text in another shape, for
    // instance with a T between date and time, falls through to the ISO parse; if that fails too,
    // the result is invalid.
    QDateTime value = QDateTime::fromString(text.left(19), QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    return value.isValid() ? value : QDateTime::fromString(text, Qt::ISODate);
}

// The room of a request has a key puncher (by number and hotel, or by number alone).
bool RoomHasKeyPuncher(const QString& ARoomNumber, int AHotelNumber)
{
    int number = 0;
    if (!PositiveNumber(ARoomNumber, &number))
        return false;
    // Starts at -1 so that a number that cannot be located fails the roomId > 0 test at the end,
    // and the puncher lookup is never asked about it.
    int roomId = -1;
    if (AHotelNumber >= 0) {
        roomId = TRoomFX::GetRoomIDFromRoomNumber(number, AHotelNumber);
    } else {
        TRoomFX& rooms = TRoomFX::Shared();
        // Two different columns are involved: the search goes by "Number", the number a request
        // carries, while the room id is read from "RoomNumber". Without a hotel number, the row
        // Locate stops at decides, so the answer does not distinguish hotels that share a room
        // number.
        if (rooms.Locate(QStringLiteral("Number"), {number}))
            roomId = rooms.FieldByName(QStringLiteral("RoomNumber")).toInt();
    }
    return roomId > 0 && TRoomFX::KeyPuncherIsSet(roomId);
}

// Read for customer 0, so one switch governs the logging of successes whichever hotel the request
// belongs to.
bool LogSuccessfulCalls()
{
    return THotelSetupTX::SettingBool(hsLogSuccessfulCallsToSetInterface, 0);
}

// ANames lists the column names separated by semicolons, and AValues must give the values in the
// same order, as in "Call;Success" with the room and the result.
void LogCall(const QString& ASource, const QString& ANames, const TConstArray& AValues, bool ASuccess)
{
    if (!ASuccess || LogSuccessfulCalls())
        Log().Add(letDebug, ASource, QString(), ANames, AValues, ppsBasic);
}

// No key made, for AReason.
bool NoKey(TMakeKeyParams& AParams, const QString& AReason)
{
    AParams.KeyGenerated = false;
    AParams.ErrorMessage = AReason;
    Log().Add(letInfo, QStringLiteral("InterfaceRoutines.MakeKey"),
              QStringLiteral("No key for room %1: %2").arg(AParams.RoomNumber, AReason));
    return false;
}

// The entries the request needs; false with the reason when one is missing.
bool HasEntries(TKeyCardDll& AEncoder, const QStringList& AEntries, QString& AReason)
{
    // Stops at the first missing entry, so AReason names one entry even when several are absent.
    // AReason is left as it was when all are present.
    for (const QString& entry : AEntries)
        if (!AEncoder.HasEntry(entry)) {
            AReason = Tr(kNoEntry).arg(entry);
            return false;
        }
    return true;
}

// ARoomText is the room with the hotel's prefix. When that text is not a positive number,
// PaxSetting is ignored and the adults alone count. With 2 adults, 1 in Children1 and 1 in
// Children2, mkpAdultsChildren12 gives 4 for room "101", but a prefix that makes it "V101" gives
// 2.
int Persons(const TMakeKeyParams& AParams, const QString& ARoomText, int AKeyPuncher)
{
    if (!PositiveNumber(ARoomText) || AKeyPuncher < 0)
        return AParams.Adults;
    switch (AParams.PaxSetting) {
    case mkpAdults:
        return AParams.Adults;
    case mkpAdultsChildren1:
        return AParams.Adults + AParams.Children1;
    case mkpAdultsChildren2:
        return AParams.Adults + AParams.Children2;
    case mkpAdultsChildren12:
        return AParams.Adults + AParams.Children1 + AParams.Children2;
    case mkpOne:
        return 1;
    }
    return AParams.Adults;
}

// Chooses the encoder entry for MakeKey. A false result has two meanings that the caller separates
// by AReason: filled means an entry was missing and nothing was called, empty means the encoder
// was called and made no key.
bool CallEncoder(TKeyCardDll& AEncoder, int AKeySystem, const TMakeKeyParams& AParams, TKeyEncoderCall& ACall,
                 QString& AReason)
{
    if (AKeySystem == ksRogerSystem) {
        if (!HasEntries(AEncoder, {QStringLiteral("MakeKeyXP"), QStringLiteral("MakeRogerQueuedKey")}, AReason))
            return false;
        int room = 0;
        PositiveNumber(AParams.RoomNumber, &room);
        // Replaces the prefixed room that MakeKey filled in with the bare number, and the sign
        // tells making from removing: room 101 is sent as "101" to make a key and as "-101" to
        // remove it. MakeKey has already established that the number is positive, so the sign is
        // unambiguous.
        ACall.Room = QString::number(AParams.RemoveKey ? -room : room);
        // Type 0 is raised to 1 for Roger, so the types 0 and 1 both reach the encoder as 1;
        // higher types pass unchanged.
        ACall.KeyType = AParams.KeyType == 0 ? 1 : AParams.KeyType;
        ACall.Persons = 1;
        ACall.KeyCode = AParams.RogerKeyCode;
        ACall.Silent = AParams.Silent;
        ACall.ExtraParam = AParams.ExtraParam;
        ACall.AddToQueue = AParams.AddToQueue;
        return AEncoder.MakeRogerQueuedKey(ACall);
    }
    // The entries are tried in a fixed order: MakeKeyRN wins whenever the library has it.
    // Otherwise MakeKey must exist, even where MakeKeyHN, used for central booking type cotMPMS,
    // is then preferred to it.
    if (AEncoder.HasEntry(QStringLiteral("MakeKeyRN")))
        return AEncoder.MakeKeyRN(ACall);
    if (!AEncoder.HasEntry(QStringLiteral("MakeKey"))) {
        AReason = Tr(kNoEntry).arg(QStringLiteral("MakeKeyRN&MakeKey"));
        return false;
    }
    if (TCentralOfficeSMX::CentralBookingType() == cotMPMS && AEncoder.HasEntry(QStringLiteral("MakeKeyHN")))
        return AEncoder.MakeKeyHN(ACall);
    return AEncoder.MakeKey(ACall);
}

// The folder the Tesa and TimeLox calls get, ending in a delimiter.
QString UserFolder(const QString& AUserIdPath)
{
    // An empty path falls back to the program's own folder. The delimiter is added only when
    // missing, so "keys" and "keys/" both become "keys/".
    QString folder = AUserIdPath.isEmpty() ? QCoreApplication::applicationDirPath() : AUserIdPath;
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

// The Tesa or TimeLox request; false with ErrorMessage when nothing could be called.
// ANegatePuncher: the key puncher is sent negated (Tesa).
bool LockSystemCall(TMakeTimeloxKeyParams& AParams, int AKeySystem, const QString& ASystemName, int AKeyPuncher,
                    bool ANegatePuncher, TKeyEncoderAnswer& AAnswer)
{
    AParams.KeyGenerated = false;
    AParams.Success = false;
    const int customer = HotelCustomerNumber(AParams.HotelNumber);
    if (!TRoomFX::KeyPuncherIsSet(AParams.RoomID)) {
        AParams.ErrorMessage = Tr(kRoomNoPuncher).arg(AParams.RoomNumber);
        return false;
    }
    // The room's own system must match the one requested, so a Tesa request for a TimeLox room is
    // turned down here instead of reaching the wrong locks.
    if (TRoomFX::GetKeySystem(AParams.RoomID, customer) != AKeySystem) {
        AParams.ErrorMessage = Tr(kWrongSystem).arg(AParams.RoomNumber, ASystemName);
        return false;
    }
    TKeyCardDll& encoder = KeyEncoder::Encoder();
    if (!encoder.IsEnabled()) {
        AParams.ErrorMessage = Tr(kNoEncoder);
        return false;
    }
    if (AKeyPuncher < 0) {
        AParams.ErrorMessage = Tr(kNoPuncher);
        return false;
    }
    TKeyEncoderCall call;
    call.Room = AParams.RoomNumber;
    call.ReferenceNumber = AParams.ReferenceNumber;
    call.GuestNumber = AParams.GuestNumber;
    call.FirstName = AParams.FirstName;
    call.LastName = AParams.LastName;
    call.KeyCode = AParams.KeyCode;
    call.ValidFrom = AParams.ArrivalDate;
    call.ValidTo = AParams.DepartureDate;
    // The sign is the only difference between the two systems in how the call is filled: puncher 3
    // is sent as -3 for Tesa and as 3 for TimeLox. The negative check above must come first, since
    // after negation a missing puncher of -1 would look like puncher 1.
    call.KeyPuncher = ANegatePuncher ? -AKeyPuncher : AKeyPuncher;
    call.Persons = 1;
    call.KeyType = AParams.KeyType;
    call.Folder = UserFolder(AParams.UserIDPath);
    call.AddOns = AParams.AddOns;
    call.NoGUI = AParams.NoGUI;
    call.HotelNumber = AParams.HotelNumber;
    // The entry lookup sits inside the try as well, so an exception from it ends in ErrorMessage
    // like one from the call itself.
    try {
        if (!encoder.HasEntry(QStringLiteral("MakeKeyWithRetMsg_Addon"))) {
            AParams.ErrorMessage = Tr(kAddonMissing);
            return false;
        }
        AAnswer = encoder.MakeKeyWithRetMsgAddon(call);
    } catch (const std::exception& e) {
        AParams.ErrorMessage = QString::fromUtf8(e.what());
        Log().Add(letError, QStringLiteral("InterfaceRoutines.") + ASystemName, AParams.ErrorMessage);
        return false;
    }
    return true;
}

} // namespace

namespace InterfaceRoutines {

int KeyPuncher(const QString& ATerminalName)
{
    QString terminal = ATerminalName;
    if (terminal.isEmpty()) {
        TLoginSMX* login = GetLoginSMX();
        // The login object may not exist yet; an empty name is then passed and GetTerminal settles
        // the terminal.
        terminal = TWin32CL::GetTerminal(login ? login->Terminal() : QString(), true);
    }
    return TTerminalFX::GetKeyPuncherFromName(terminal);
}

bool KeyCardDLLExists()
{
    return KeyEncoder::Configured();
}

// Works on the caller's request in place: besides the result fields it may change Expires and set
// KeyNeeded to false. It never sets KeyNeeded to true, so a caller that reuses a request keeps an
// earlier false.
bool MakeKey(TMakeKeyParams& AParams)
{
    AParams.KeyGenerated = false;
    AParams.ErrorMessage.clear();
    const int customer = HotelCustomerNumber(AParams.HotelNumber);
    // Comes before any encoder access, so a demo database drives no key hardware unless
    // hsAllowKeyInDemo is set. Both settings are read for customer 0, not for the request's hotel.
    if (THotelSetupTX::SettingBool(hsDemoHotel, 0) && !THotelSetupTX::SettingBool(hsAllowKeyInDemo, 0))
        return NoKey(AParams, Tr(kDemo));
    if (!RoomHasKeyPuncher(AParams.RoomNumber, AParams.HotelNumber)) {
        AParams.KeyNeeded = false;
        return NoKey(AParams, Tr(kRoomNoPuncher).arg(AParams.RoomNumber));
    }
    TKeyCardDll& encoder = KeyEncoder::Encoder();
    if (!encoder.IsEnabled())
        return NoKey(AParams, Tr(kNoEncoder));
    const int keyPuncher = KeyPuncher();
    if (keyPuncher < 0)
        return NoKey(AParams, Tr(kNoPuncher));
    TKeyEncoderCall call;
    call.Room = THotelSetupTX::Setting(hsInterFaceVingCardPrefix, customer) + AParams.RoomNumber.trimmed();
    const QString departureTime = THotelSetupTX::Setting(hsInterfaceDefaultDepartureTime, customer).trimmed();
    const QTime time = QTime::fromString(departureTime, QStringLiteral("hh:mm"));
    // Only the time of day is replaced; the date stays. With the setting "11:00", an expiry at
    // 18:20 becomes 11:00 on the same day. An empty setting or one not in hh:mm form leaves the
    // expiry alone. Repeating this on a reused request gives the same value.
    if (time.isValid() && AParams.Expires.isValid())
        AParams.Expires = QDateTime(AParams.Expires.date(), time);
    call.ReferenceNumber = AParams.ReferenceNumber;
    call.GuestNumber = AParams.GuestNumber;
    call.Name = AParams.Name;
    call.ValidFrom = AParams.ArrivalDateTime;
    call.ValidTo = AParams.Expires;
    call.KeyPuncher = keyPuncher;
    // Must follow the room assignment above, because Persons judges the prefixed room text. The
    // Roger route overwrites the count with 1.
    call.Persons = Persons(AParams, call.Room, keyPuncher);
    call.KeyType = AParams.KeyType;
    call.HotelNumber = AParams.HotelNumber;
    // This is the hotel's setting, whereas SetInterfaceKey asks for the system of the single room.
    // Here it only separates Roger from all other values.
    const int keySystem = THotelSetupTX::SettingInt(hsKeySystem, customer);
    QString reason;
    bool made = false;
    try {
        made = CallEncoder(encoder, keySystem, AParams, call, reason);
    } catch (const std::exception& e) {
        QString text = QStringLiteral("InterfaceRoutines.MakeKey.ShowInterfaceError: Call to MakeKey failed! room:%1"
                                      " name:%2 arrdatetime:%3 exp:%4 keypunch:%5 keytype:%6")
                           .arg(call.Room, call.Name, DateTimeText(call.ValidFrom), DateTimeText(call.ValidTo))
                           .arg(call.KeyPuncher)
                           .arg(call.KeyType);
        if (*e.what())
            text += QStringLiteral("\r\r") + QString::fromUtf8(e.what());
        Log().Add(letError, QStringLiteral("InterfaceRoutines.MakeKey"), text);
        return NoKey(AParams, text);
    }
    // A filled reason means the encoder was not called, so it is reported before the call is
    // logged and the message about a refusing encoder is not used.
    if (!reason.isEmpty())
        return NoKey(AParams, reason);
    AParams.KeyGenerated = made;
    LogCall(QStringLiteral("InterfaceRoutines.MakeKey"), QStringLiteral("Call;Success"), {call.Room, made}, made);
    // A refusal leaves two log lines: the debug line of the call above, and the information line
    // with the reason written by NoKey.
    if (!made)
        return NoKey(AParams, Tr(kNotMade).arg(call.Room));
    return true;
}

// Fills the request from the first row found. KeyType and PaxSetting are not in the reservation
// and stay as the caller set them. When no row is found, the stay fields keep their earlier
// values.
bool ReadStay(TMakeKeyParams& AParams, int AReferenceNumber, int AGuestNumber)
{
    TReservationFX guest;
    guest.SelectForKeyCard(AReferenceNumber, AGuestNumber);
    guest.Open();
    if (guest.Eof()) {
        AParams.KeyGenerated = false;
        AParams.ErrorMessage = Tr(kNoStay).arg(AReferenceNumber).arg(AGuestNumber);
        return false;
    }
    const auto value = [&guest](const char* AField) { return guest.FieldByName(QLatin1String(AField)); };
    AParams.Status = TReservationStatus(value("Status").toInt());
    AParams.RoomNumber = value("Number").toString();
    AParams.Name = TString::FormatFullName(QStringLiteral("L, F"), value("FirstName").toString().trimmed(),
                                           value("LastName").toString().trimmed(), QString());
    AParams.ReferenceNumber = AReferenceNumber;
    AParams.GuestNumber = AGuestNumber;
    AParams.Adults = value("Adults").toInt();
    AParams.Children1 = value("Children1").toInt();
    AParams.Children2 = value("Children2").toInt();
    AParams.HotelNumber = value("HotelNumber").toInt();
    // HotelNumber has to be filled before this point, since both date calculations take it. Date
    // and time come from separate columns, and only the matching half of each is used.
    AParams.ArrivalDateTime = TKeyCardCL::GetArrivalDate(
        DateTimeValue(value("ArrivalDate")).date(), DateTimeValue(value("ArrivalTime")).time(), AParams.HotelNumber);
    AParams.Expires = TKeyCardCL::GetDepartureDate(DateTimeValue(value("DepartureDate")).date(),
                                                   DateTimeValue(value("DepartureTime")).time(), AParams.HotelNumber);
    // Gives -1 for a hotel that is not on Roger. CallEncoder passes the value on only in its Roger
    // branch.
    AParams.ExtraParam = TCardXX::GetKeyCardExtraParam(value("Segment").toInt(), value("POS").toInt(),
                                                       value("GuestType").toInt(), value("Purpose").toInt(),
                                                       value("HotelCustomerNumber").toInt());
    return true;
}

bool MakeKey(int AKeyType, int AReferenceNumber, int AGuestNumber, TMakeKeyPax APaxSetting, TMakeKeyParams* AResult)
{
    const TLibraryCall announced(QStringLiteral("InterfaceRoutinesDBX.MakeKey"), true);
    TMakeKeyParams params;
    params.KeyType = AKeyType;
    params.PaxSetting = APaxSetting;
    // The second step runs only when the stay was read, so a missing guest keeps the message from
    // ReadStay instead of one from the encoder route. The request is copied to AResult in both
    // cases, which lets the caller see why no key came.
    const bool made = ReadStay(params, AReferenceNumber, AGuestNumber) && MakeKey(params);
    if (AResult)
        *AResult = params;
    return made;
}

void LogSetInterfaceCall(const TInterfaceParams& AParams, const QString& AReason)
{
    // An empty reason stands for success. It decides both whether the line needs the setting to be
    // written and whether the last column reads "Yes" or "No - " followed by the reason.
    if (!AReason.isEmpty() || LogSuccessfulCalls())
        Log().Add(letDebug, QStringLiteral("InterfaceRoutines.SetInterface1"), QString(),
                  QStringLiteral("CalledFrom;Name;OldRoomNumber;NewRoomNumber;Execute;Expire;CallSuccess"),
                  TConstArray{AParams.Description, AParams.Lastname, AParams.OldRoomNumber, AParams.NewRoomNumber,
                              DateTimeText(AParams.ToBeExecuted), DateTimeText(AParams.Expires),
                              AReason.isEmpty() ? QStringLiteral("Yes") : QStringLiteral("No - ") + AReason},
                  ppsBasic);
}

void SetInterfaceKey(TInterfaceParams& AParams)
{
    AParams.KeyCreated = false;
    AParams.KeyError.clear();
    // Captures the request by reference, so each log line shows the fields as they are at the
    // moment of logging.
    const auto logCall = [&AParams](const QString& AReason) { LogSetInterfaceCall(AParams, AReason); };
    int oldRoom = 0;
    if (!PositiveNumber(AParams.OldRoomNumber, &oldRoom)) {
        // No room, no key to make.
        AParams.KeyNeeded = false;
        return;
    }
    if (!KeyCardDLLExists()) {
        AParams.KeyError = Tr(kNoEncoder);
        logCall(QStringLiteral("No key encoder"));
        return;
    }
    // Equal times pass; only an expiry strictly before the start is refused. For a guest with
    // status rsOutOfHouse no KeyError is set, so the caller has nothing to report, but the refusal
    // is still logged.
    if (AParams.Expires < AParams.ToBeExecuted) {
        // The caller tells the user; no box is shown here.
        if (AParams.Status != rsOutOfHouse)
            AParams.KeyError = Tr(kExpireBeforeExecute)
                                   .arg(DateTimeText(AParams.Expires), DateTimeText(AParams.ToBeExecuted));
        logCall(QStringLiteral("Did not call - Expire before execute"));
        return;
    }
    const int roomId = TRoomFX::GetRoomIDFromRoomNumber(oldRoom, AParams.HotelNumber);
    const int customer = HotelCustomerNumber(AParams.HotelNumber);
    const int keySystem = TRoomFX::GetKeySystem(roomId, customer);
    // TimeLox is dealt with before the filter on action and status below, so that filter does not
    // hold back its keys. The key is for the old room number, whatever NewRoomNumber says.
    if (keySystem == ksTimeLoxSystem) {
        TMakeTimeloxKeyParams request;
        request.RoomID = roomId;
        request.RoomNumber = AParams.OldRoomNumber;
        request.ReferenceNumber = AParams.ReferenceNumber;
        request.GuestNumber = AParams.GuestNumber;
        request.FirstName = AParams.FirstName;
        request.LastName = AParams.Lastname;
        request.ArrivalDate = AParams.ToBeExecuted;
        request.DepartureDate = AParams.Expires;
        request.KeyType = AParams.IsCopy ? 1 : 0;
        request.AddOns = TReservationArrangements::Get()->AddOnsForKeyCard(AParams.ReferenceNumber,
                                                                           AParams.GuestNumber);
        request.HotelNumber = AParams.HotelNumber;
        MakeTimeloxKey(request);
        AParams.KeyCreated = request.KeyGenerated;
        if (!request.KeyGenerated)
            AParams.KeyError = request.ErrorMessage;
        logCall(AParams.KeyError);
        return;
    }
    const TSetInterfaceAction action = AParams.SetInterfaceAction;
    // Leaving here means no key is due: KeyCreated is false, KeyError is empty and no line is
    // logged. The room comparison is on text, so a period change with an empty new room passes (""
    // differs from "101"), while one that repeats "101" as the new room ends here.
    if ((action != iaCheckIn && action != iaMoveRoom && action != iaChangePeriod) || AParams.Status >= rsOutOfHouse
        || AParams.NewRoomNumber == AParams.OldRoomNumber)
        return;
    const bool newRoom = PositiveNumber(AParams.NewRoomNumber);
    // False only when an in-house guest is being moved. Such a move without a valid new room must
    // not produce a fresh key for the room the guest is leaving.
    const bool stayInOldRoom = !(AParams.Status == rsInhouse && action == iaMoveRoom);
    TMakeKeyParams request;
    request.KeyType = AParams.IsCopy ? 1 : 0;
    request.Status = AParams.Status;
    request.Name = TString::FormatFullName(QStringLiteral("L, F"), AParams.FirstName, AParams.Lastname, QString());
    request.ReferenceNumber = AParams.ReferenceNumber;
    request.GuestNumber = AParams.GuestNumber;
    request.Adults = AParams.Adults;
    request.Children1 = AParams.Children1;
    request.Children2 = AParams.Children2;
    request.PaxSetting = AParams.PaxSetting;
    request.ArrivalDateTime = AParams.ToBeExecuted;
    request.Expires = AParams.Expires;
    request.HotelNumber = AParams.HotelNumber;
    // Keeps "nothing was asked" apart from "asked and failed": KeyError is filled only in the
    // second case. A room on Tesa matches neither branch below, so no key is requested for it
    // here.
    bool requested = false;
    if (keySystem == ksKeyCard) {
        if (newRoom) {
            request.RoomNumber = AParams.NewRoomNumber;
            MakeKey(request);
            requested = true;
        } else if (stayInOldRoom) {
            request.RoomNumber = AParams.OldRoomNumber;
            MakeKey(request);
            AParams.KeyNeeded = request.KeyNeeded;
            requested = true;
        }
    } else if (keySystem == ksRogerSystem) {
        request.ExtraParam = AParams.ExtraParam;
        // Each Roger card of the guest is first removed from the old room and then issued again
        // with the same key code. One request object serves both calls and all cards, so every
        // field that differs between them has to be set again on each pass.
        for (const TReservationCardListRow& card : TReservationCardXTabFX::SelectForCardList(
                 AParams.ReferenceNumber, AParams.GuestNumber, TCardTypeSet{ctRoger})) {
            request.KeyType = 0;
            request.RoomNumber = AParams.OldRoomNumber;
            request.RogerKeyCode = card.CardString;
            request.RemoveKey = true;
            request.Silent = true;
            // Silent and AddToQueue are not changed between the two calls, so the new key is also
            // made silently and without queueing.
            request.AddToQueue = false;
            MakeKey(request);
            request.KeyType = AParams.IsCopy ? 1 : 0;
            request.RemoveKey = false;
            if (newRoom) {
                request.RoomNumber = AParams.NewRoomNumber;
                MakeKey(request);
            } else if (stayInOldRoom) {
                // RoomNumber still holds the old room from the removal, so the card is renewed for
                // the same room with the new validity.
                MakeKey(request);
            }
            requested = true;
        }
    }
    AParams.KeyCreated = requested && request.KeyGenerated;
    if (requested && !request.KeyGenerated)
        AParams.KeyError = request.ErrorMessage;
    logCall(AParams.KeyError);
}

// The return value follows the encoder's result code, while KeyGenerated also requires a pin code,
// so the two can differ. The puncher is always this workstation's; TerminalName is not consulted.
bool MakeTesaKey(TMakeTimeloxKeyParams& AParams)
{
    TKeyEncoderAnswer answer;
    const int keyPuncher = KeyPuncher();
    if (!LockSystemCall(AParams, ksTesaSystem, QStringLiteral("Tesa"), keyPuncher, true, answer))
        return false;
    const bool success = answer.ResultCode == 1;
    const QString source = QStringLiteral("InterfaceRoutines.MakeTesaKey");
    // The message carries the pin code: never logged.
    Log().Add(letInfo, source, QStringLiteral("Pincode received"));
    if (success) {
        // The first four characters of the message are dropped and the rest is the pin code: a
        // message of eight characters leaves four. One of four characters or fewer leaves an empty
        // pin, and KeyGenerated then stays false although the result code was 1.
        AParams.PinCode = answer.Message.mid(4);
        AParams.KeyGenerated = !AParams.PinCode.isEmpty();
    } else {
        AParams.ErrorMessage = Tr(kTesaError)
                                   .arg(answer.ResultCode)
                                   .arg(answer.Message.isEmpty() ? QStringLiteral("<undefined>") : answer.Message);
    }
    AParams.Success = success;
    AParams.ErrorCode = answer.ResultCode;
    Log().Add(letInfo, source,
              QStringLiteral("Pincode result: %1").arg(success ? QStringLiteral("True") : QStringLiteral("False")));
    Log().Add(letInfo, source, QStringLiteral("Key result: %1").arg(AParams.KeyGenerated ? 1 : 0));
    return success;
}

// Unlike Tesa, there is no pin to wait for: result code 1 alone sets both Success and
// KeyGenerated. If LockSystemCall stops early, ErrorCode is left unchanged, so it belongs to this
// call only after an answer came.
bool MakeTimeloxKey(TMakeTimeloxKeyParams& AParams)
{
    const int keyPuncher = KeyPuncher(AParams.TerminalName);
    const QString source = QStringLiteral("InterfaceRoutines.MakeTimeloxKey");
    Log().Add(letInfo, source, QStringLiteral("Keypuncher send to interface: %1").arg(keyPuncher));
    TKeyEncoderAnswer answer;
    if (!LockSystemCall(AParams, ksTimeLoxSystem, QStringLiteral("TimeLox"), keyPuncher, false, answer))
        return false;
    AParams.ErrorCode = answer.ResultCode;
    AParams.Success = answer.ResultCode == 1;
    AParams.KeyGenerated = AParams.Success;
    if (!AParams.Success)
        AParams.ErrorMessage = Tr(kTimeloxError).arg(answer.ResultCode);
    Log().Add(letInfo, source, QStringLiteral("Key result: %1").arg(AParams.KeyGenerated ? 1 : 0));
    return AParams.Success;
}

bool RogerKeyFlushQueue(int AHotelCustomerNumber)
{
    // A hotel on another system has no Roger queue; false is returned without touching the encoder
    // or writing a log line. A library without the flush entry gives the same silent false further
    // down.
    if (THotelSetupTX::SettingInt(hsKeySystem, AHotelCustomerNumber) != ksRogerSystem)
        return false;
    TKeyCardDll& encoder = KeyEncoder::Encoder();
    bool result = false;
    try {
        if (!encoder.HasEntry(QStringLiteral("RogerFlushQueued")))
            return false;
        result = encoder.RogerFlushQueued();
    } catch (const std::exception& e) {
        Log().Add(letError, QStringLiteral("InterfaceRoutines.RogerKeyFlushQueue"),
                  QStringLiteral("InterfaceRoutines.RogerKeyFlushQueue.ShowInterfaceError: Call to RogerKeyFlushQueue"
                                 " failed!\r\n")
                      + QString::fromUtf8(e.what()));
        return false;
    }
    // Reached only after the encoder answered: a refused flush is always logged, an accepted one
    // only when successful calls are logged. An exception has already left through the catch with
    // its own error line.
    LogCall(QStringLiteral("InterfaceRoutines.RogerKeyFlushQueue"), QStringLiteral("Success"), {result}, result);
    return result;
}

} // namespace InterfaceRoutines

void TDeviceKeyCardRoutines::MakeKeyCardForParams(TInterfaceParams& AParams)
{
    InterfaceRoutines::SetInterfaceKey(AParams);
}

bool TDeviceKeyCardRoutines::KeyCardRequestPincode(TMakeTimeloxKeyParams& AParams)
{
    return InterfaceRoutines::MakeTesaKey(AParams);
}

bool TDeviceKeyCardRoutines::KeyCardSendToKeyPuncher(TMakeTimeloxKeyParams& AParams)
{
    return InterfaceRoutines::MakeTimeloxKey(AParams);
}

bool TDeviceKeyCardRoutines::LibraryInstalled() const
{
    return InterfaceRoutines::KeyCardDLLExists();
}

// Picks which one of four reservation values travels with a Roger key, by the hotel's
// hsRogerKeyCardInfo setting. With the setting at 2 and a purpose of 7 the result is 7. Another
// system, or a setting outside 0 to 3, gives -1.
int TCardXX::GetKeyCardExtraParam(int ASegment, int APOS, int AGuestType, int APurpose, int AHotelCustomerNumber)
{
    if (THotelSetupTX::SettingInt(hsKeySystem, AHotelCustomerNumber) != ksRogerSystem)
        return -1;
    switch (THotelSetupTX::SettingInt(hsRogerKeyCardInfo, AHotelCustomerNumber)) {
    case 0:
        return AGuestType;
    case 1:
        return APOS;
    case 2:
        return APurpose;
    case 3:
        return ASegment;
    default:
        return -1;
    }
}

} // namespace vendrix
