#pragma once
// A bill shown to the person at the till where the workstation has no printer
// at all: its PDF opened by the desktop's viewer. (The screen device and a
// printer rule named "SCREEN" show the bill's report in the print preview.)

#include <QString>
#include <functional>

namespace vendrix {

class TBillOnScreen {
public:
    // Opens the PDF AFileName for the user; the desktop's viewer unless a test
    // installs another opener.
    static void OpenFile(const QString& AFileName);
    using TFileOpener = std::function<void(const QString& AFileName)>;
    static void SetFileOpener(TFileOpener AOpener);
};

} // namespace vendrix
