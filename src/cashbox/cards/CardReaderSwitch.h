#pragma once
// The workstation's card reader as the windows that switch it see it: whether it
// reads, and switching it (with the name of who switched). The device layer fills
// it with the reader that Devices/CardReader of the workstation's settings names
// (the keyboard wedge, a reader on a serial line or the simulator's); its stand-in
// is no reader.

#include <QString>
#include <functional>

namespace vendrix {

struct TCardReaderSwitch {
    std::function<bool()> Enabled;
    std::function<void(bool AValue, const QString& ASource)> SetEnabled;
};

// The installed switch, else the stand-in (both members empty).
TCardReaderSwitch CardReaderSwitch();
// A switch without members brings the stand-in back.
void InstallCardReaderSwitch(TCardReaderSwitch AReader);

} // namespace vendrix
