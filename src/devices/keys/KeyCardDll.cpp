/*
 * Carries requests for key cards to the encoder's library, or to a simulated device in its place.
 * A request travels as one TKeyEncoderCall: the plain key methods hand it with an entry name to
 * CallBool, while the one whose answer holds a message converts it itself, and both then split
 * into a JSON message for the simulation or a typed function call for a real library. Callers
 * share one object through KeyEncoder::Encoder and must ask HasEntry first, because the methods
 * that make keys do not check it.
 */
#include "devices/keys/KeyCardDll.h"

#include "core/LibraryCall.h"

#include <QJsonArray>

#include <cstdint>
#include <memory>

namespace vendrix {

namespace {

using TMakeKeyRNEntry = bool (*)(TWindowToken, std::int32_t, std::int32_t, const char*, const char*, const char*,
                                 double, double, std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t);
using TMakeKeyEntry = bool (*)(TWindowToken, const char*, const char*, const char*, double, double, std::int32_t,
                               std::int32_t, std::int32_t);
using TMakeKeyHNEntry = bool (*)(TWindowToken, const char*, const char*, const char*, double, double, std::int32_t,
                                 std::int32_t, std::int32_t, std::int32_t);
using TMakeRogerQueuedKeyEntry = bool (*)(TWindowToken, std::int32_t, std::int32_t, const char*, const char*,
                                          const char*, const char*, double, double, std::int32_t, std::int32_t,
                                          std::int32_t, std::int32_t, bool, std::int32_t, bool);
using TMakeKeyWithRetMsgAddonEntry = void (*)(unsigned char*, std::int32_t, const char*, std::int32_t, std::int32_t,
                                              const char*, const char*, const char*, double, double, std::int32_t,
                                              std::int32_t, std::int32_t, std::int32_t*, const char*, const char*, bool,
                                              std::int32_t);
using TRogerFlushQueuedEntry = bool (*)(TWindowToken);

const QDateTime kDayZero(QDate(1899, 12, 30), QTime(0, 0));

// Whole days are the integer part and the time of day is the fraction: 1899-12-31 12:00 lies
// 129600000 ms after day zero and gives 1.5. An invalid date gives 0, which the library cannot
// tell from day zero itself.
double DateValue(const QDateTime& AValue)
{
    if (!AValue.isValid())
        return 0;
    return static_cast<double>(kDayZero.msecsTo(AValue)) / 86400000.0;
}

// The simulation gets its dates as text, and an invalid date as an empty one, where the library
// gets the numbers of DateValue.
QString DateText(const QDateTime& AValue)
{
    return AValue.isValid() ? AValue.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) : QString();
}

// Returns the holder by reference, not the encoder, so that Encoder can fill it and Forget can
// empty the same one. It is null until first use and after each Forget.
std::unique_ptr<TKeyCardDll>& Instance()
{
    static std::unique_ptr<TKeyCardDll> instance;
    return instance;
}

} // namespace

TKeyCardDll::TKeyCardDll(const TDeviceSetting& ASetting)
    : TDeviceDll(QStringLiteral("key encoder"), QStringLiteral("DllKeyCard.dll"), ASetting)
{
}

// A disabled encoder has no entries and is not contacted. A real library is asked for its exports
// on every call, the simulation only until it has answered once.
bool TKeyCardDll::HasEntry(const QString& AEntry)
{
    if (!IsEnabled())
        return false;
    if (!Simulated())
        return Exports(AEntry);
    if (!FEntriesAsked) {
        const QJsonObject answer = CallDevice(QStringLiteral("Entries"), {});
        FSimulatedEntries.clear();
        for (const QJsonValue& entry : answer.value(QStringLiteral("entries")).toArray())
            FSimulatedEntries << entry.toString();
        // Set only after the answer has been read, so an exception from CallDevice leaves the
        // question open for the next call. The flag is needed beside the list because an empty
        // list is a valid answer too.
        FEntriesAsked = true;
    }
    return FSimulatedEntries.contains(AEntry);
}

// Sends the same set of fields whatever the entry is, leaving it to the simulation to pick those
// it needs. Folder is the one field of the request that is not sent.
QJsonObject TKeyCardDll::Simulate(const QString& AEntry, const TKeyEncoderCall& ACall)
{
    return CallDevice(AEntry, {{QStringLiteral("reference"), ACall.ReferenceNumber},
                               {QStringLiteral("guest"), ACall.GuestNumber},
                               {QStringLiteral("room"), ACall.Room},
                               {QStringLiteral("name"), ACall.Name},
                               {QStringLiteral("firstName"), ACall.FirstName},
                               {QStringLiteral("lastName"), ACall.LastName},
                               {QStringLiteral("keyCode"), ACall.KeyCode},
                               {QStringLiteral("validFrom"), DateText(ACall.ValidFrom)},
                               {QStringLiteral("validTo"), DateText(ACall.ValidTo)},
                               {QStringLiteral("keyPuncher"), ACall.KeyPuncher},
                               {QStringLiteral("persons"), ACall.Persons},
                               {QStringLiteral("keyType"), ACall.KeyType},
                               {QStringLiteral("hotel"), ACall.HotelNumber},
                               {QStringLiteral("silent"), ACall.Silent},
                               {QStringLiteral("extraParam"), ACall.ExtraParam},
                               {QStringLiteral("addToQueue"), ACall.AddToQueue},
                               {QStringLiteral("addOns"), ACall.AddOns},
                               {QStringLiteral("noGui"), ACall.NoGUI}});
}

// The entry name chooses the function type that the exported address is called through, so name
// and parameter list must agree exactly; a mismatch is undefined behaviour that the compiler
// cannot see. A new entry needs its own branch here, since every name not tested below is called
// with the parameters of MakeKey.
bool TKeyCardDll::CallBool(const QString& AEntry, const TKeyEncoderCall& ACall)
{
    // A named object, so that it lives until the method returns and spans the call; an unnamed
    // temporary would be gone at the end of this line.
    const TLibraryCall announced(GetDLLName() + QLatin1Char('.') + AEntry);
    if (Simulated())
        return Simulate(AEntry, ACall).value(QStringLiteral("result")).toBool();
    // The converted texts are kept in locals because constData only points into them, and they
    // must outlive the library call. Characters outside Latin-1 do not survive the conversion.
    const QByteArray room = ACall.Room.toLatin1();
    const QByteArray name = ACall.Name.toLatin1();
    const TWindowToken app = DllWindows::App();
    if (AEntry == QLatin1String("MakeKeyRN"))
        return Entry<TMakeKeyRNEntry>(AEntry)(app, ACall.ReferenceNumber, ACall.GuestNumber, room.constData(), "",
                                              name.constData(), DateValue(ACall.ValidFrom), DateValue(ACall.ValidTo),
                                              ACall.KeyPuncher, ACall.Persons, ACall.KeyType, ACall.HotelNumber, 0);
    if (AEntry == QLatin1String("MakeKeyHN"))
        return Entry<TMakeKeyHNEntry>(AEntry)(app, room.constData(), "", name.constData(), DateValue(ACall.ValidFrom),
                                              DateValue(ACall.ValidTo), ACall.KeyPuncher, ACall.Persons, ACall.KeyType,
                                              ACall.HotelNumber);
    // The number of persons is fixed at 1 for this entry, so ACall.Persons reaches the simulation
    // but not a real library.
    if (AEntry == QLatin1String("MakeRogerQueuedKey")) {
        const QByteArray code = ACall.KeyCode.toLatin1();
        return Entry<TMakeRogerQueuedKeyEntry>(AEntry)(
            app, ACall.ReferenceNumber, ACall.GuestNumber, room.constData(), "", name.constData(), code.constData(),
            DateValue(ACall.ValidFrom), DateValue(ACall.ValidTo), ACall.KeyPuncher, 1, ACall.KeyType, ACall.HotelNumber,
            ACall.Silent, ACall.ExtraParam, ACall.AddToQueue);
    }
    return Entry<TMakeKeyEntry>(AEntry)(app, room.constData(), "", name.constData(), DateValue(ACall.ValidFrom),
                                        DateValue(ACall.ValidTo), ACall.KeyPuncher, ACall.Persons, ACall.KeyType);
}

bool TKeyCardDll::MakeKeyRN(const TKeyEncoderCall& ACall)
{
    return CallBool(QStringLiteral("MakeKeyRN"), ACall);
}

bool TKeyCardDll::MakeKey(const TKeyEncoderCall& ACall)
{
    return CallBool(QStringLiteral("MakeKey"), ACall);
}

bool TKeyCardDll::MakeKeyHN(const TKeyEncoderCall& ACall)
{
    return CallBool(QStringLiteral("MakeKeyHN"), ACall);
}

bool TKeyCardDll::MakeRogerQueuedKey(const TKeyEncoderCall& ACall)
{
    return CallBool(QStringLiteral("MakeRogerQueuedKey"), ACall);
}

bool TKeyCardDll::RogerFlushQueued()
{
    const QString entry = QStringLiteral("RogerFlushQueued");
    const TLibraryCall announced(GetDLLName() + QLatin1Char('.') + entry);
    if (Simulated())
        return CallDevice(entry, {}).value(QStringLiteral("result")).toBool();
    return Entry<TRogerFlushQueuedEntry>(entry)(DllWindows::App());
}

// The real entry returns nothing itself: it writes the code through a pointer and the message into
// a buffer, and both are gathered into the answer here. The simulation delivers the same two
// values as JSON fields, where a missing one becomes 0 or an empty text.
TKeyEncoderAnswer TKeyCardDll::MakeKeyWithRetMsgAddon(const TKeyEncoderCall& ACall)
{
    const QString entry = QStringLiteral("MakeKeyWithRetMsg_Addon");
    const TLibraryCall announced(GetDLLName() + QLatin1Char('.') + entry);
    TKeyEncoderAnswer answer;
    if (Simulated()) {
        const QJsonObject reply = Simulate(entry, ACall);
        answer.ResultCode = reply.value(QStringLiteral("resultCode")).toInt();
        answer.Message = reply.value(QStringLiteral("message")).toString();
        return answer;
    }
    // One length byte and up to 255 characters. Zeroed beforehand, so a library that writes no
    // message leaves length 0 instead of stray bytes.
    unsigned char message[256] = {};
    std::int32_t resultCode = 0;
    const QByteArray room = ACall.Room.toLatin1();
    const QByteArray first = ACall.FirstName.toLatin1();
    const QByteArray last = ACall.LastName.toLatin1();
    const QByteArray code = ACall.KeyCode.toLatin1();
    // The folder is converted with the system's 8-bit encoding, unlike the Latin-1 texts around
    // it, so that a path keeps the characters of the local file system.
    const QByteArray folder = ACall.Folder.toLocal8Bit();
    const QByteArray addOns = ACall.AddOns.toLatin1();
    Entry<TMakeKeyWithRetMsgAddonEntry>(entry)(
        message, -99, room.constData(), ACall.ReferenceNumber, ACall.GuestNumber, first.constData(), last.constData(),
        code.constData(), DateValue(ACall.ValidFrom), DateValue(ACall.ValidTo), ACall.KeyPuncher, 1, ACall.KeyType,
        &resultCode, folder.constData(), addOns.constData(), ACall.NoGUI, ACall.HotelNumber);
    answer.ResultCode = resultCode;
    answer.Message = ShortStringText(message);
    return answer;
}

namespace KeyEncoder {

// The object is made on the first call and kept. The reference is good only until Forget, so fetch
// it anew for each use instead of storing it.
TKeyCardDll& Encoder()
{
    std::unique_ptr<TKeyCardDll>& instance = Instance();
    if (!instance)
        instance = std::make_unique<TKeyCardDll>(TDeviceSetting::Configured(QStringLiteral("KeyEncoder")));
    return *instance;
}

// Asking this also creates the encoder when there is none yet, and thereby reads the settings.
bool Configured()
{
    return Encoder().IsEnabled();
}

// Destroys the encoder together with its remembered list of simulated entries, so that the next
// one asks again.
void Forget()
{
    Instance().reset();
}

} // namespace KeyEncoder

} // namespace vendrix
