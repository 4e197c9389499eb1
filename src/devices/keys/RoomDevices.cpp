#include "devices/keys/RoomDevices.h"

#include "core/LibraryCall.h"
#include "core/ModuleRecords.h"

#include <QJsonObject>

#include <cstdint>

namespace vendrix {

namespace {

// The entries on this platform: texts in are zero-terminated 8-bit strings,
// buffers 256-byte length-prefixed texts, date-times days since 30 December 1899.
using TSetInterfaceHNEntry = bool (*)(TWindowToken, const char*, const char*, double, double, std::int32_t);
using TPayTVMsgEntry = bool (*)(TWindowToken, const char*, const char*, const char*, std::int32_t);
using TPayTVMsgHNEntry = bool (*)(TWindowToken, const char*, const char*, const char*, std::int32_t, std::int32_t);
using TCheckInOrOutRoomEntry = bool (*)(TWindowToken, std::int32_t, std::int32_t, bool);
using TCheckIOByChoiceEntry = bool (*)(TWindowToken, std::int32_t, std::int32_t);
using TInternetAccessExEntry = std::uint8_t (*)(TWindowToken, std::int32_t, std::int32_t, unsigned char*,
                                                unsigned char*, unsigned char*, unsigned char*, unsigned char*,
                                                unsigned char*, unsigned char*, unsigned char*, unsigned char*,
                                                std::int32_t, double*, std::uint8_t, std::int32_t);
using TCampingEntry = bool (*)(std::int32_t, std::int32_t, std::int32_t, std::int32_t);
using TCampingPreformattedEntry = bool (*)(const unsigned char*, double, double, std::int32_t, std::int32_t,
                                           std::int32_t, const unsigned char*);

struct TKind {
    const char* Kind;
    const char* Device;
    const char* Library;
    const char* ClassName;
};
const TKind kKinds[] = {
    {"checkio", "check-in/check-out interface", "CheckIo.dll", "TCheckIoDll"},
    {"paytv", "pay-TV messages", "PayTvMsgDLL.dll", "TPayTvMsgDll"},
    {"ipchkio", "telephone and pay-TV interface", "IPCHKIO.DLL", "TIpChkIoDll"},
    {"internet", "internet access", "Vemo_ISP_Int.dll", "TFirstSpotExecuter"},
    {"camping", "camping cards", "SCR.dll", "TCampingCardNative"},
};

QString Text(const char* AText)
{
    return QString::fromLatin1(AText);
}

QString DateTimeText(const QDateTime& AValue)
{
    return AValue.isValid() ? AValue.toString(Qt::ISODate) : QString();
}

// A 256-byte length-prefixed buffer of AText.
struct TBuffer {
    explicit TBuffer(const QString& AText)
    {
        const QByteArray bytes = ShortStringBytes(AText);
        std::copy(bytes.begin(), bytes.begin() + qMin<qsizetype>(bytes.size(), 256), Data);
    }
    unsigned char Data[256] = {};
};

} // namespace

TRoomDeviceDll::TRoomDeviceDll(TRoomDevice ADevice, const TDeviceSetting& ASetting)
    : TDeviceDll(Text(kKinds[ADevice].Device), Text(kKinds[ADevice].Library), ASetting), FDevice(ADevice)
{
}

QString TRoomDeviceDll::ClassName() const
{
    return Text(kKinds[FDevice].ClassName);
}

QString TRoomDeviceDll::KindName(TRoomDevice ADevice)
{
    return Text(kKinds[ADevice].Kind);
}

std::unique_ptr<TRoomDeviceDll> TRoomDeviceDll::Open(TRoomDevice ADevice)
{
    auto device = std::make_unique<TRoomDeviceDll>(ADevice, TDeviceSetting::Configured(KindName(ADevice)));
    if (!device->IsEnabled())
        return nullptr;
    return device;
}

QString TRoomDeviceDll::SettingsText()
{
    QStringList texts;
    for (const TKind& kind : kKinds) {
        try {
            texts << TDeviceSetting::ConfiguredText(Text(kind.Kind));
        } catch (const std::exception&) {
            texts << QString();
        }
    }
    return texts.join(QLatin1Char('\n'));
}

bool TRoomDeviceDll::HasEntry(const QString& AEntry)
{
    return Simulated() || Exports(AEntry);
}

bool TRoomDeviceDll::SetInterfaceHN(const QString& AOldRoom, const QString& ANewRoom, const QDateTime& AExpires,
                                    int AHotelNumber)
{
    const TLibraryCall announced(GetDLLName() + QStringLiteral(".SetInterfaceHN"));
    if (Simulated())
        return CallDevice(QStringLiteral("SetInterfaceHN"), {{QStringLiteral("oldRoom"), AOldRoom},
                                                             {QStringLiteral("newRoom"), ANewRoom},
                                                             {QStringLiteral("executed"), 0},
                                                             {QStringLiteral("expires"), DateTimeText(AExpires)},
                                                             {QStringLiteral("hotel"), AHotelNumber}})
            .value(QStringLiteral("result"))
            .toBool();
    const QByteArray oldRoom = AOldRoom.toLatin1();
    const QByteArray newRoom = ANewRoom.toLatin1();
    return Entry<TSetInterfaceHNEntry>(QStringLiteral("SetInterfaceHN"))(
        DllWindows::App(), oldRoom.constData(), newRoom.constData(), 0.0, DateTimeToRecordDate(AExpires), AHotelNumber);
}

bool TRoomDeviceDll::PayTVMsg(bool AWithHotel, const QString& ARoom, const QString& AReservation,
                              const QString& AGuestName, int AHotelNumber)
{
    const QString entry = AWithHotel ? QStringLiteral("PayTVMsgHN") : QStringLiteral("PayTVMsg");
    const TLibraryCall announced(GetDLLName() + QLatin1Char('.') + entry);
    if (Simulated()) {
        QJsonObject arguments{{QStringLiteral("room"), ARoom},
                              {QStringLiteral("reservation"), AReservation},
                              {QStringLiteral("guestName"), AGuestName}};
        if (AWithHotel)
            arguments.insert(QStringLiteral("hotel"), AHotelNumber);
        return CallDevice(entry, arguments).value(QStringLiteral("result")).toBool();
    }
    const QByteArray room = ARoom.toLatin1();
    const QByteArray reservation = AReservation.toLatin1();
    const QByteArray name = AGuestName.toLatin1();
    if (AWithHotel)
        return Entry<TPayTVMsgHNEntry>(entry)(DllWindows::App(), room.constData(), reservation.constData(),
                                              name.constData(), 0, AHotelNumber);
    return Entry<TPayTVMsgEntry>(entry)(DllWindows::App(), room.constData(), reservation.constData(), name.constData(),
                                        0);
}

bool TRoomDeviceDll::TCPCheckInOrOutRoom(int ARoomNumber, int AInterfaceNumber, bool AOpen)
{
    const TLibraryCall announced(GetDLLName() + QStringLiteral(".TCPCheckInOrOutRoom"));
    if (Simulated())
        return CallDevice(QStringLiteral("TCPCheckInOrOutRoom"), {{QStringLiteral("room"), ARoomNumber},
                                                                  {QStringLiteral("interface"), AInterfaceNumber},
                                                                  {QStringLiteral("open"), AOpen}})
            .value(QStringLiteral("result"))
            .toBool();
    return Entry<TCheckInOrOutRoomEntry>(QStringLiteral("TCPCheckInOrOutRoom"))(DllWindows::App(), ARoomNumber,
                                                                                AInterfaceNumber, AOpen);
}

bool TRoomDeviceDll::TCPCheckIOByChoiceHN(int ARoomNumber)
{
    const TLibraryCall announced(GetDLLName() + QStringLiteral(".TCPCheckIOByChoiceHN"));
    if (Simulated())
        return CallDevice(QStringLiteral("TCPCheckIOByChoiceHN"), {{QStringLiteral("room"), ARoomNumber}})
            .value(QStringLiteral("result"))
            .toBool();
    return Entry<TCheckIOByChoiceEntry>(QStringLiteral("TCPCheckIOByChoiceHN"))(DllWindows::App(), ARoomNumber, -1);
}

int TRoomDeviceDll::InternetAccessEx(TInternetAccess& AAccess)
{
    const TLibraryCall announced(GetDLLName() + QStringLiteral(".InternetAccessEx"));
    if (Simulated()) {
        const QJsonObject answer = CallDevice(QStringLiteral("InternetAccessEx"),
                                              {{QStringLiteral("reference"), AAccess.ReferenceNumber},
                                               {QStringLiteral("guest"), AAccess.GuestNumber},
                                               {QStringLiteral("room"), AAccess.Room},
                                               {QStringLiteral("firstName"), AAccess.FirstName},
                                               {QStringLiteral("lastName"), AAccess.LastName},
                                               {QStringLiteral("address"), AAccess.Address},
                                               {QStringLiteral("zip"), AAccess.Zip},
                                               {QStringLiteral("city"), AAccess.City},
                                               {QStringLiteral("country"), AAccess.CountryName},
                                               {QStringLiteral("passport"), AAccess.PassportNumber},
                                               {QStringLiteral("phone"), AAccess.Phone},
                                               {QStringLiteral("checkOut"), DateTimeText(AAccess.CheckOut)},
                                               {QStringLiteral("command"), AAccess.Command},
                                               {QStringLiteral("hotel"), AAccess.HotelNumber}});
        AAccess.Phone = answer.value(QStringLiteral("password")).toString();
        const QDateTime checkOut = QDateTime::fromString(answer.value(QStringLiteral("checkOut")).toString(),
                                                         Qt::ISODate);
        if (checkOut.isValid())
            AAccess.CheckOut = checkOut;
        return answer.value(QStringLiteral("status")).toInt() & 0xFF;
    }
    TBuffer room(AAccess.Room), first(AAccess.FirstName), last(AAccess.LastName), address(AAccess.Address),
        zip(AAccess.Zip), city(AAccess.City), country(AAccess.CountryName), passport(AAccess.PassportNumber),
        phone(AAccess.Phone);
    double checkOut = DateTimeToRecordDate(AAccess.CheckOut);
    const std::uint8_t status = Entry<TInternetAccessExEntry>(QStringLiteral("InternetAccessEx"))(
        DllWindows::App(), AAccess.ReferenceNumber, AAccess.GuestNumber, room.Data, first.Data, last.Data, address.Data,
        zip.Data, city.Data, country.Data, passport.Data, phone.Data, 255, &checkOut, std::uint8_t(AAccess.Command),
        AAccess.HotelNumber);
    AAccess.Phone = ShortStringText(phone.Data);
    AAccess.CheckOut = RecordDateToDateTime(checkOut);
    return status;
}

bool TRoomDeviceDll::CheckInCampingCard(int ARoomNumber, int AReferenceNumber, int AGuestNumber, int AHotelNumber)
{
    const TLibraryCall announced(GetDLLName() + QStringLiteral(".CheckInCampingCard"));
    if (Simulated())
        return CallDevice(QStringLiteral("CheckInCampingCard"), {{QStringLiteral("room"), ARoomNumber},
                                                                 {QStringLiteral("reference"), AReferenceNumber},
                                                                 {QStringLiteral("guest"), AGuestNumber},
                                                                 {QStringLiteral("hotel"), AHotelNumber}})
            .value(QStringLiteral("result"))
            .toBool();
    return Entry<TCampingEntry>(QStringLiteral("CheckInCampingCard"))(ARoomNumber, AReferenceNumber, AGuestNumber,
                                                                      AHotelNumber);
}

bool TRoomDeviceDll::CheckInCampingCardWithPreformattedData(const QString& ACardNumber, const QDateTime& AArrival,
                                                            const QDateTime& ADeparture, int AAdults, int AChildren,
                                                            int AHotelNumber, const QString& AAccommodationType)
{
    const QString entry = QStringLiteral("CheckInCampingCardWithPreformattedDataFunc");
    const TLibraryCall announced(GetDLLName() + QLatin1Char('.') + entry);
    if (Simulated())
        return CallDevice(entry, {{QStringLiteral("card"), ACardNumber},
                                  {QStringLiteral("arrival"), DateTimeText(AArrival)},
                                  {QStringLiteral("departure"), DateTimeText(ADeparture)},
                                  {QStringLiteral("adults"), AAdults},
                                  {QStringLiteral("children"), AChildren},
                                  {QStringLiteral("hotel"), AHotelNumber},
                                  {QStringLiteral("accommodation"), AAccommodationType}})
            .value(QStringLiteral("result"))
            .toBool();
    const TBuffer card(ACardNumber);
    const TBuffer accommodation(AAccommodationType);
    return Entry<TCampingPreformattedEntry>(entry)(card.Data, DateTimeToRecordDate(AArrival),
                                                   DateTimeToRecordDate(ADeparture), AAdults, AChildren, AHotelNumber,
                                                   accommodation.Data);
}

} // namespace vendrix
