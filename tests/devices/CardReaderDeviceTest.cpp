// The workstation's card reader by Devices/CardReader: the keyboard wedge, a line
// (a serial device or the simulator), or none; the switch the program installs
// turns the named reader on and off, and a changed setting takes effect at the
// next switch.

#include "DeviceSimProcess.h"
#include "cashbox/cards/CardReaderSwitch.h"
#include "cashbox/cards/KeyboardReader.h"
#include "devices/cards/CardReaderDevice.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vendrix {

TEST(CardReaderDevice, TheSettingNamesTheDriver)
{
    struct Case {
        const char* Text;
        TCardReaderDevice::TDriver Driver;
        const char* Address;
        bool Valid;
    };
    const Case cases[] = {
        {"keyboard", TCardReaderDevice::crKeyboard, "", true},
        {" Keyboard ", TCardReaderDevice::crKeyboard, "", true},
        {"simulator pty:/dev/ttyUSB0", TCardReaderDevice::crLine, "pty:/dev/ttyUSB0", true},
        {"simulator tcp://127.0.0.1:7300", TCardReaderDevice::crLine, "tcp://127.0.0.1:7300", true},
        {"none", TCardReaderDevice::crNone, "", true},
        {"", TCardReaderDevice::crNone, "", true},
        {"library /opt/reader.so", TCardReaderDevice::crNone, "", false}, // no card reader library exists
        {"wedge", TCardReaderDevice::crNone, "", false},
    };
    for (const Case& c : cases) {
        bool valid = !c.Valid;
        const TCardReaderDevice device = TCardReaderDevice::Parse(QString::fromLatin1(c.Text), &valid);
        EXPECT_EQ(device.Driver, c.Driver) << c.Text;
        EXPECT_EQ(device.Address, QString::fromLatin1(c.Address)) << c.Text;
        EXPECT_EQ(valid, c.Valid) << c.Text;
    }
}

TEST(CardReaderDevice, TheProgramsSwitchTurnsTheConfiguredReader)
{
    QTemporaryDir home;
    const TCardReaderSwitch reader = CardReaderSwitch();
    ASSERT_TRUE(reader.Enabled && reader.SetEnabled) << "the program's registrations fill the switch";
    TKeyboardReader* keyboard = TKeyboardReader::Instance();
    ASSERT_NE(keyboard, nullptr);

    UseDeviceSettings(home, QStringLiteral("CardReader=keyboard\n"));
    reader.SetEnabled(true, QStringLiteral("CardReaderDevice"));
    EXPECT_TRUE(keyboard->Enabled());
    EXPECT_TRUE(reader.Enabled());
    reader.SetEnabled(false, QStringLiteral("CardReaderDevice"));
    EXPECT_FALSE(keyboard->Enabled());

    // No reader: nothing reads and switching changes nothing.
    UseDeviceSettings(home, QStringLiteral("CardReader=none\n"));
    reader.SetEnabled(true, QStringLiteral("CardReaderDevice"));
    EXPECT_FALSE(reader.Enabled());
    EXPECT_FALSE(keyboard->Enabled());
    qunsetenv("ORVANTA_HOME");
}

} // namespace vendrix
