#pragma once
// The room devices beside the key encoder, each a device kind of the
// workstation's settings (DeviceSetting.h) standing for an outside library:
//
//   kind      library           entries
//   checkio   CheckIo.dll       SetInterfaceHN (the check-in/check-out interface)
//   paytv     PayTvMsgDLL.dll   PayTVMsg PayTVMsgHN (messages to the room's TV)
//   ipchkio   IPCHKIO.DLL       TCPCheckInOrOutRoom TCPCheckIOByChoiceHN (telephone and pay-TV)
//   internet  Vemo_ISP_Int.dll  InternetAccessEx (the hotspot's internet access)
//   camping   SCR.dll           CheckInCampingCard CheckInCampingCardWithPreformattedDataFunc
//
// A device is opened for one call and closed after it, as the library is loaded
// and unloaded around its call; a simulated device has every entry. A device that
// is not configured (or whose library file is missing) is not there.

#include "devices/libraries/DeviceDll.h"

#include <QDateTime>
#include <memory>

namespace vendrix {

enum TRoomDevice { rdCheckIo, rdPayTv, rdRoomInterface, rdInternet, rdCamping };

class TRoomDeviceDll : public TDeviceDll {
public:
    TRoomDeviceDll(TRoomDevice ADevice, const TDeviceSetting& ASetting);
    QString ClassName() const override;
    TRoomDevice Device() const { return FDevice; }

    // The kind's name in the settings file ("checkio").
    static QString KindName(TRoomDevice ADevice);
    // The device of the kind as the workstation's settings name it now; none when
    // it is not there.
    static std::unique_ptr<TRoomDeviceDll> Open(TRoomDevice ADevice);
    // The settings' texts of every kind, to see that they changed.
    static QString SettingsText();

    // The device has the entry (a simulated one every entry); loads a library.
    bool HasEntry(const QString& AEntry);

    // The entries, each announced "<library>.<entry>". Raise what the device raises.
    bool SetInterfaceHN(const QString& AOldRoom, const QString& ANewRoom, const QDateTime& AExpires, int AHotelNumber);
    bool PayTVMsg(bool AWithHotel, const QString& ARoom, const QString& AReservation, const QString& AGuestName,
                  int AHotelNumber);
    bool TCPCheckInOrOutRoom(int ARoomNumber, int AInterfaceNumber, bool AOpen);
    bool TCPCheckIOByChoiceHN(int ARoomNumber);
    struct TInternetAccess {
        int ReferenceNumber = 0;
        int GuestNumber = 0;
        QString Room, FirstName, LastName, Address, Zip, City, CountryName, PassportNumber;
        // In: the phone number; out: the password.
        QString Phone;
        // In and out.
        QDateTime CheckOut;
        int Command = 0;
        int HotelNumber = 0;
    };
    // The library's status byte.
    int InternetAccessEx(TInternetAccess& AAccess);
    bool CheckInCampingCard(int ARoomNumber, int AReferenceNumber, int AGuestNumber, int AHotelNumber);
    bool CheckInCampingCardWithPreformattedData(const QString& ACardNumber, const QDateTime& AArrival,
                                                const QDateTime& ADeparture, int AAdults, int AChildren,
                                                int AHotelNumber, const QString& AAccommodationType);

private:
    TRoomDevice FDevice;
};

} // namespace vendrix
