#pragma once
// Which output devices a folio's receipts may go to and which one is chosen, kept
// per folio number for one folio window. The choice starts from the customer's
// preferred device, then the hotel's default for the folio kind, then the first
// device offered; with a fiscal printer only the fiscal printer is offered.
//
// The device settings (hsFiscalPrinter, hsBillExportOutlook, hsBillExportOIOXML,
// hsOrvantaDeviceType, hsDefaultOutputDeviceRoom/Table/Sales) are read once per
// process, when the first entry is made; a change takes effect after a restart.

#include "session/output/OutputKinds.h"
#include "types/FolioType.h"

#include <QStringList>
#include <functional>
#include <vector>

namespace vendrix {

struct TFolioDevice {
    int FolioNumber = 0;
    TOutputDeviceSet Devices;
    TOutputDevice Device = pdNone;
};

class TFolioDeviceList {
public:
    TOutputDevice GetDevice(int AFolioNumber, TFolioType AFolioType);
    TOutputDeviceSet GetDeviceSet(int AFolioNumber, TFolioType AFolioType);
    void SetDevice(int AFolioNumber, TFolioType AFolioType, TOutputDevice AValue);
    // Forgets the entry of the current folio and the current folio.
    void ClearFolioCashe();
    int Count() const { return static_cast<int>(FItems.size()); }

    // The customer's preferred device, set by OnCustomerDevice (pdNone: none).
    TOutputDevice CustomerDevice = pdNone;
    // Fired when an entry is made for a folio, so that the owner sets CustomerDevice.
    std::function<void(TFolioDeviceList* ASender)> OnCustomerDevice;

    // The settings are read again by the next entry made (after a restart, or in tests).
    static void ForgetSettings();

private:
    void Ensure(int AFolioNumber, TFolioType AFolioType);

    std::vector<TFolioDevice> FItems;
    int FCurrentFolio = 0;
    int FCurrentIndex = -1;
};

} // namespace vendrix
