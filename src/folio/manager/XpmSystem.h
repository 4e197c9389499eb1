#pragma once
// The till's calls into the external PMS library (ExternalPmsLibrary.h): each
// hands the library the window its dialogs open over, the main window when the
// caller names none (0).

#include "folio/manager/ExternalPmsLibrary.h"

namespace vendrix {

class TXpmSystem {
public:
    static bool Exists(TWindowToken AHandle, int AHotelNo, bool& ARefNoSupp, QString& AName);
    static bool GetGuest(TWindowToken AHandle, TXpmsGuestInfo& AXpmsRec);
    static bool Post(TWindowToken AHandle, TXpmsGuestInfo& AXpmsRec);

    // The main window's token, which the GUI sets once it has the window (0 until
    // then, and after it is gone).
    static void SetMainWindow(TWindowToken AHandle);
    static TWindowToken MainWindow();
};

} // namespace vendrix
