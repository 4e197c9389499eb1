#pragma once
// The workstation's card reader, chosen by Devices/CardReader of its settings file:
//
//   CardReader=keyboard                          a keyboard wedge (TKeyboardReader)
//   CardReader=simulator pty:/dev/ttyUSB0        a reader on a serial line (TLineCardReader)
//   CardReader=simulator tcp://127.0.0.1:7300    vendrix-devicesim's card reader
//   CardReader=none                              no reader (the same as no line)
//
// Every read is broadcast by the driver as the card-read notifications
// (ntCardReadStart, then ntCardReadDone with the card string or ntCardReadError).
// The switch the device layer installs for the windows reads the setting at each
// use, so a changed settings file takes effect at the next switch.

#include "cashbox/cards/CardReaderSwitch.h"

#include <QString>

namespace vendrix {

class TLineCardReader;

struct TCardReaderDevice {
    enum TDriver { crNone, crKeyboard, crLine };
    TDriver Driver = crNone;
    // The line's address (pty:<device> or tcp://<host>:<port>).
    QString Address;

    // Reads "keyboard", "simulator <address>" or "none"; anything else (a library
    // among them: no card reader library exists) is no reader.
    static TCardReaderDevice Parse(const QString& AText, bool* AValid = nullptr);
    // Devices/CardReader of the workstation; no reader without one (an unreadable
    // setting is logged).
    static TCardReaderDevice Configured();

    // The line reader of an address, one per process (made under the application
    // object); none without one.
    static TLineCardReader* LineReader(const QString& AAddress);
    // Whether the reader reads, and switching it; with no reader nothing reads.
    bool Enabled() const;
    void SetEnabled(bool AValue, const QString& ASource) const;

    // The switch of the configured reader.
    static TCardReaderSwitch ConfiguredSwitch();
};

} // namespace vendrix
