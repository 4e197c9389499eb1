#pragma once
// The driver a workstation uses for one kind of device, chosen by the setting
// Devices/<kind> of its settings file (UserID.sys):
//
//   [Devices]
//   CardTerminal=simulator tcp://127.0.0.1:7300   the device line protocol (vendrix-devicesim)
//   ExternalPms=simulator pty:/dev/pts/7           the same over a serial line
//   KeyCardReader=library /opt/keys/libreadkey.so  a shared library with the device's entries
//                                                  (a relative name: in a library folder, BaseDll.h)
//   NotPosted=none                                 no device (the same as no line)
//
//   [DeviceTimeOuts]
//   CardTerminal=150                               seconds a call may wait for its answer
//
// A kind's call time-out is its DeviceTimeOuts line, else its default: the card
// terminal waits 120 s, long enough for a guest to type a PIN; the other kinds
// keep the line's own 10 s.
//
// TDeviceDll is the base of the device wrappers: it is a TBaseDLL whose library is
// the configured file, or the link to the configured device. Each wrapper calls
// the same entry by name either way: the library's function, or the line
// protocol's operation of that name.

#include "core/net/DeviceLink.h"
#include "devices/libraries/BaseDll.h"

#include <QJsonObject>
#include <QString>
#include <memory>

namespace vendrix {

struct TDeviceSetting {
    enum TDriver { dsNone, dsSimulator, dsLibrary };
    TDriver Driver = dsNone;
    // The simulator's address or the library's file.
    QString Target;
    // How long a call waits for its answer, in ms; 0: the line's own default.
    int CallTimeOut = 0;

    // Reads "none", "simulator <address>" or "library <file>"; anything else is
    // no device (an unreadable setting is logged by the caller).
    static TDeviceSetting Parse(const QString& AText, bool* AValid = nullptr);
    // Devices/<AKind> of the workstation's settings file (no device without one),
    // with the kind's call time-out.
    static TDeviceSetting Configured(const QString& AKind);
    // The call time-out of AKind without a DeviceTimeOuts line, in ms (0: the line's own).
    static int DefaultCallTimeOut(const QString& AKind);
    // The setting's text as written (empty without a settings file); raises when the
    // file cannot be read.
    static QString ConfiguredText(const QString& AKind);
};

class TDeviceDll : public TBaseDLL {
public:
    // ADeviceName names the device in errors; ALibraryName is the outside library
    // the device stands for (its calls are announced under it).
    TDeviceDll(const QString& ADeviceName, const QString& ALibraryName, const TDeviceSetting& ASetting);

    const TDeviceSetting& Setting() const { return FSetting; }
    bool Simulated() const { return FSetting.Driver == TDeviceSetting::dsSimulator; }

    QString GetDLLName() const override { return FLibraryName; }
    QString GetFileName() const override;
    // A device is configured (and, for a library, its file exists; a relative
    // name counts, so that one outside the library folders is refused aloud).
    bool IsEnabled() const override;

    // The link to the simulated device; raises when the driver is another.
    TDeviceLink& Link();
    // The operation AEntry of the simulated device, announced.
    QJsonObject CallDevice(const QString& AEntry, const QJsonObject& AArguments);

    // The typed entry of the library.
    template <typename TFunction>
    TFunction Entry(const QString& AName)
    {
        return reinterpret_cast<TFunction>(GetProcAddress(AName));
    }

private:
    QString FDeviceName;
    QString FLibraryName;
    TDeviceSetting FSetting;
    std::unique_ptr<TDeviceLink> FLink;
};

// A library's output text: a 256-byte buffer of a length byte and the characters.
QString ShortStringText(const unsigned char* ABuffer);
// AText as a length-prefixed 8-bit string of at most 255 characters.
QByteArray ShortStringBytes(const QString& AText);

} // namespace vendrix
