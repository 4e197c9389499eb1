#include "devices/cards/CardReaderDevice.h"

#include "cashbox/cards/KeyboardReader.h"
#include "core/Log.h"
#include "devices/cards/LineCardReader.h"
#include "devices/libraries/DeviceDll.h"

#include <QCoreApplication>
#include <QMap>
#include <QPointer>

namespace vendrix {

TCardReaderDevice TCardReaderDevice::Parse(const QString& AText, bool* AValid)
{
    TCardReaderDevice device;
    bool valid = true;
    if (AText.trimmed().compare(QLatin1String("keyboard"), Qt::CaseInsensitive) == 0) {
        device.Driver = crKeyboard;
    } else {
        const TDeviceSetting setting = TDeviceSetting::Parse(AText, &valid);
        if (setting.Driver == TDeviceSetting::dsSimulator) {
            device.Driver = crLine;
            device.Address = setting.Target;
        } else if (setting.Driver == TDeviceSetting::dsLibrary) {
            valid = false;
        }
    }
    if (AValid)
        *AValid = valid;
    return device;
}

TCardReaderDevice TCardReaderDevice::Configured()
{
    QString text;
    try {
        text = TDeviceSetting::ConfiguredText(QStringLiteral("CardReader"));
    } catch (const std::exception& e) {
        Log().Add(letWarning, QStringLiteral("TCardReaderDevice.Configured"), QString::fromUtf8(e.what()));
        return {};
    }
    bool valid = false;
    const TCardReaderDevice device = Parse(text, &valid);
    if (!valid)
        Log().Add(letWarning, QStringLiteral("TCardReaderDevice.Configured"),
                  QStringLiteral("Devices/CardReader: \"%1\" names no card reader; none is used").arg(text));
    return device;
}

TLineCardReader* TCardReaderDevice::LineReader(const QString& AAddress)
{
    static QMap<QString, QPointer<TLineCardReader>> readers;
    QPointer<TLineCardReader>& reader = readers[AAddress];
    if (!reader && QCoreApplication::instance())
        reader = new TLineCardReader(AAddress, QCoreApplication::instance());
    return reader.data();
}

bool TCardReaderDevice::Enabled() const
{
    switch (Driver) {
    case crKeyboard: {
        const TKeyboardReader* reader = TKeyboardReader::Instance();
        return reader && reader->Enabled();
    }
    case crLine: {
        const TLineCardReader* reader = LineReader(Address);
        return reader && reader->Enabled();
    }
    case crNone:
        break;
    }
    return false;
}

void TCardReaderDevice::SetEnabled(bool AValue, const QString& ASource) const
{
    if (Driver == crKeyboard) {
        if (TKeyboardReader* reader = TKeyboardReader::Instance())
            reader->SetEnabled(AValue, ASource);
    } else if (Driver == crLine) {
        if (TLineCardReader* reader = LineReader(Address))
            reader->SetEnabled(AValue, ASource);
    }
}

TCardReaderSwitch TCardReaderDevice::ConfiguredSwitch()
{
    return {[] { return Configured().Enabled(); },
            [](bool AValue, const QString& ASource) { Configured().SetEnabled(AValue, ASource); }};
}

} // namespace vendrix
