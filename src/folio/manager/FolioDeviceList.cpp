/*
 * Works out, per folio number, the set of devices offered and the one chosen, and remembers both.
 * The getters and the setter go through Ensure, which moves FCurrentIndex to the folio's entry and
 * builds that entry on first use. A choice made with SetDevice therefore lasts until
 * ClearFolioCashe drops the entry. The settings behind new entries are shared by the lists of a
 * state pool and guarded by a mutex, while the entries belong to one list and have no lock.
 */
#include "folio/manager/FolioDeviceList.h"

#include "data/NexusObject.h"
#include "settings/HotelSetupTX.h"

#include <mutex>
#include <optional>

namespace vendrix {

namespace {

struct TDeviceSettings {
    bool FiscalPrinter = false;
    bool BillExportOutlook = false;
    bool BillExportOIOXML = false;
    TOutputDevice Invoice = pdPrinter;
    TOutputDevice Room = pdPrinter;
    TOutputDevice Table = pdPrinter;
    TOutputDevice Sales = pdPrinter;
};

std::mutex& SettingsLock()
{
    static std::mutex lock;
    return lock;
}

// Read once per state pool: the settings are the database's.
std::optional<TDeviceSettings>& SettingsSlot()
{
    return NexusObject<std::optional<TDeviceSettings>>(QStringLiteral("FolioDeviceList_Settings"));
}

// Text that is blank, not a number or outside pdNone to pdPinpad gives pdPrinter. A stored pdNone
// is accepted and later means that the folio kind has no default.
TOutputDevice DeviceSetting(TSetting ASetting)
{
    const QString text = THotelSetupTX::Setting(ASetting, 0).trimmed();
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok && value >= pdNone && value <= pdPinpad ? TOutputDevice(value) : pdPrinter;
}

// Returns a copy made under the lock, so a ForgetSettings running at the same time cannot pull the
// values away from the caller.
TDeviceSettings Settings()
{
    std::lock_guard guard(SettingsLock());
    std::optional<TDeviceSettings>& slot = SettingsSlot();
    if (!slot) {
        TDeviceSettings s;
        s.FiscalPrinter = THotelSetupTX::SettingBool(hsFiscalPrinter, 0);
        s.BillExportOutlook = THotelSetupTX::SettingBool(hsBillExportOutlook, 0);
        s.BillExportOIOXML = THotelSetupTX::SettingBool(hsBillExportOIOXML, 0);
        s.Invoice = DeviceSetting(hsOrvantaDeviceType);
        s.Room = DeviceSetting(hsDefaultOutputDeviceRoom);
        s.Table = DeviceSetting(hsDefaultOutputDeviceTable);
        s.Sales = DeviceSetting(hsDefaultOutputDeviceSales);
        slot = s;
    }
    return *slot;
}

} // namespace

void TFolioDeviceList::ForgetSettings()
{
    std::lock_guard guard(SettingsLock());
    SettingsSlot().reset();
}

void TFolioDeviceList::Ensure(int AFolioNumber, TFolioType AFolioType)
{
    if (FCurrentIndex >= 0 && AFolioNumber == FCurrentFolio)
        return;
    FCurrentFolio = AFolioNumber;
    for (size_t i = 0; i < FItems.size(); ++i)
        if (FItems[i].FolioNumber == AFolioNumber) {
            FCurrentIndex = static_cast<int>(i);
            return;
        }
    // The owner must set CustomerDevice before the choice below reads it; without a handler the
    // value of the previous entry is used again.
    if (OnCustomerDevice)
        OnCustomerDevice(this);
    const TDeviceSettings settings = Settings();
    TFolioDevice entry;
    entry.FolioNumber = AFolioNumber;
    if (settings.FiscalPrinter) {
        entry.Devices.Include(pdFiscalPrinter);
    } else {
        entry.Devices.Include(pdPrinter).Include(pdIgnore);
        if (settings.BillExportOutlook)
            entry.Devices.Include(pdEmail);
        // E-invoice is offered only to a customer who prefers it, and only while the export is
        // switched on.
        if (CustomerDevice == pdEInvoice && settings.BillExportOIOXML)
            entry.Devices.Include(pdEInvoice);
        // A preference outside the offered set is passed over: a customer preferring pdEmail falls
        // to the folio kind's default while the Outlook export is off.
        if (CustomerDevice != pdNone && entry.Devices.Contains(CustomerDevice)) {
            entry.Device = CustomerDevice;
        } else {
            TOutputDevice fallback = pdNone;
            switch (AFolioType) {
            case ftSales:
                fallback = settings.Sales;
                break;
            case ftInvoice:
                fallback = settings.Invoice;
                break;
            case ftRoom:
            case ftHall:
                fallback = settings.Room;
                break;
            case ftTable:
                fallback = settings.Table;
                break;
            default:
                break;
            }
            if (fallback != pdNone && entry.Devices.Contains(fallback))
                entry.Device = fallback;
        }
    }
    // Reached with a fiscal printer, or when neither preference nor default was offered; the
    // lowest offered value wins.
    if (entry.Device == pdNone)
        for (int d = pdNone; d <= pdIgnore; ++d)
            if (entry.Devices.Contains(TOutputDevice(d))) {
                entry.Device = TOutputDevice(d);
                break;
            }
    FItems.push_back(entry);
    FCurrentIndex = static_cast<int>(FItems.size()) - 1;
}

TOutputDevice TFolioDeviceList::GetDevice(int AFolioNumber, TFolioType AFolioType)
{
    Ensure(AFolioNumber, AFolioType);
    return FCurrentIndex >= 0 ? FItems[size_t(FCurrentIndex)].Device : pdNone;
}

TOutputDeviceSet TFolioDeviceList::GetDeviceSet(int AFolioNumber, TFolioType AFolioType)
{
    Ensure(AFolioNumber, AFolioType);
    return FCurrentIndex >= 0 ? FItems[size_t(FCurrentIndex)].Devices : TOutputDeviceSet();
}

void TFolioDeviceList::SetDevice(int AFolioNumber, TFolioType AFolioType, TOutputDevice AValue)
{
    Ensure(AFolioNumber, AFolioType);
    if (FCurrentIndex >= 0)
        FItems[size_t(FCurrentIndex)].Device = AValue;
}

void TFolioDeviceList::ClearFolioCashe()
{
    if (FCurrentIndex >= 0)
        FItems.erase(FItems.begin() + FCurrentIndex);
    // Erasing shifts the later entries, so the index is dropped and the next Ensure searches by
    // folio number again.
    FCurrentIndex = -1;
    FCurrentFolio = 0;
}

} // namespace vendrix
