/*
 * Turns the text of a workstation's device setting into a choice of driver and gives the device
 * wrappers their connection for it. Configured reads the settings file and hands the text to
 * Parse; the resulting setting then decides in TDeviceDll between a library file and a link to a
 * simulated device. The link is created by the first call that needs it and then kept, while the
 * two helpers at the end convert texts for library entries.
 */
#include "devices/libraries/DeviceDll.h"

#include "core/LibraryCall.h"
#include "core/Log.h"
#include "core/ModuleRecords.h"
#include "data/DbUser.h"
#include "data/UserIdFile.h"

#include <QDir>
#include <QFileInfo>

namespace vendrix {

// The first blank separates the driver word, compared without regard to case, from the target,
// which keeps its case and its inner blanks: "Library /opt/My Keys/a.so" gives dsLibrary with the
// target "/opt/My Keys/a.so".
TDeviceSetting TDeviceSetting::Parse(const QString& AText, bool* AValid)
{
    const QString text = AText.trimmed();
    const qsizetype blank = text.indexOf(QLatin1Char(' '));
    const QString word = (blank < 0 ? text : text.left(blank)).toLower();
    const QString rest = blank < 0 ? QString() : text.mid(blank + 1).trimmed();
    TDeviceSetting setting;
    bool valid = true;
    if (word == QLatin1String("simulator") && TDeviceLink::ValidAddress(rest)) {
        setting.Driver = dsSimulator;
        setting.Target = rest;
    } else if (word == QLatin1String("library") && !rest.isEmpty()) {
        setting.Driver = dsLibrary;
        setting.Target = rest;
    } else {
        // A simulator with an address that ValidAddress refuses and a library without a file end
        // here too: the driver stays dsNone and valid becomes false, whereas an empty text or
        // "none" is a valid choice of no device.
        valid = text.isEmpty() || word == QLatin1String("none");
    }
    if (AValid)
        *AValid = valid;
    return setting;
}

QString TDeviceSetting::ConfiguredText(const QString& AKind)
{
    const QString file = FindDbUserFile();
    return file.isEmpty() ? QString() : TUserIdFile::Read(file).Value(QStringLiteral("Devices/") + AKind);
}

int TDeviceSetting::DefaultCallTimeOut(const QString& AKind)
{
    // A card payment waits while the guest reads the amount and types a PIN.
    return AKind.compare(QLatin1String("CardTerminal"), Qt::CaseInsensitive) == 0 ? 120000 : 0;
}

TDeviceSetting TDeviceSetting::Configured(const QString& AKind)
{
    try {
        const QString file = FindDbUserFile();
        const TUserIdFile settings = file.isEmpty() ? TUserIdFile() : TUserIdFile::Read(file);
        const QString text = settings.Value(QStringLiteral("Devices/") + AKind);
        bool valid = false;
        TDeviceSetting setting = Parse(text, &valid);
        if (!valid)
            Log().Add(letWarning, QStringLiteral("TDeviceSetting.Configured"),
                      QStringLiteral("Devices/%1: \"%2\" names no driver; no device is used").arg(AKind, text));
        setting.CallTimeOut = DefaultCallTimeOut(AKind);
        const QString timeOut = settings.Value(QStringLiteral("DeviceTimeOuts/") + AKind);
        if (!timeOut.isEmpty()) {
            bool number = false;
            const double seconds = timeOut.toDouble(&number);
            // Fractions of a second are allowed, up to one day: 0.5 becomes 500 ms. A tiny value
            // such as 0.0001 would round to 0 ms, which means the line's own default, so qMax
            // raises it to 1.
            if (number && seconds > 0 && seconds <= 24 * 3600)
                setting.CallTimeOut = qMax(1, qRound(seconds * 1000));
            else
                Log().Add(letWarning, QStringLiteral("TDeviceSetting.Configured"),
                          QStringLiteral("DeviceTimeOuts/%1: \"%2\" is no number of seconds; the kind's own"
                                         " time-out is used")
                              .arg(AKind, timeOut));
        }
        return setting;
    } catch (const std::exception& e) {
        // An error while the settings are read becomes a warning and a default setting, so the
        // caller sees no device instead of an exception. ConfiguredText lets the same error pass
        // through.
        Log().Add(letWarning, QStringLiteral("TDeviceSetting.Configured"), QString::fromUtf8(e.what()));
        return TDeviceSetting();
    }
}

TDeviceDll::TDeviceDll(const QString& ADeviceName, const QString& ALibraryName, const TDeviceSetting& ASetting)
    : FDeviceName(ADeviceName), FLibraryName(ALibraryName), FSetting(ASetting)
{
}

QString TDeviceDll::GetFileName() const
{
    if (FSetting.Driver != TDeviceSetting::dsLibrary)
        return LocateFileName();
    // When LibraryFile finds nothing, the target stands in as written. A relative name therefore
    // stays relative, which is how IsEnabled tells it from an absolute path.
    const QString file = LibraryFile(FSetting.Target);
    return file.isEmpty() ? FSetting.Target : file;
}

bool TDeviceDll::IsEnabled() const
{
    switch (FSetting.Driver) {
    case TDeviceSetting::dsSimulator:
        return true;
    case TDeviceSetting::dsLibrary: {
        // A relative name found in no library folder is refused when it loads, not passed over.
        const QString file = GetFileName();
        return QDir::isRelativePath(file) || QFileInfo(file).isFile();
    }
    case TDeviceSetting::dsNone:
        break;
    }
    return false;
}

TDeviceLink& TDeviceDll::Link()
{
    if (!Simulated())
        throw Exception(QStringLiteral("%1 isn't loaded.").arg(FDeviceName));
    // Later calls share the one link, so its time-out is set just once, here. A CallTimeOut of 0
    // leaves the link's own default in place.
    if (!FLink) {
        FLink = std::make_unique<TDeviceLink>(FDeviceName, FSetting.Target);
        if (FSetting.CallTimeOut > 0)
            FLink->SetCallTimeOut(FSetting.CallTimeOut);
    }
    return *FLink;
}

QJsonObject TDeviceDll::CallDevice(const QString& AEntry, const QJsonObject& AArguments)
{
    return Link().Call(AEntry, AArguments);
}

QString ShortStringText(const unsigned char* ABuffer)
{
    // Takes 256 bytes whatever the length byte says, so the caller's buffer must be that large
    // even for a short text.
    return FromShortString(QByteArray(reinterpret_cast<const char*>(ABuffer), 256));
}

QByteArray ShortStringBytes(const QString& AText)
{
    // The cut comes before the conversion because a single length byte can count no further than
    // 255.
    return ToShortString(AText.left(255));
}

} // namespace vendrix
