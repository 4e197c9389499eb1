#pragma once
// The hotel settings as the data layer reads them: one narrow interface that the
// settings store of the session area implements and installs at start-up. Until a
// store is installed, a stand-in answers: it reads a setting's general value from
// table HotelSetup (column KeyValue of the row whose SearchKey is the setting's
// name, e.g. "hsUseInvoiceSeries") when that table exists, else the setting's
// default; it knows no per-hotel values.

#include <QString>
#include <memory>

// The hotel settings that the data layer and the number series read (a namespace of
// their own: the session area's full TSetting enumeration holds the same names).
namespace TDataSettings {
enum TSetting {
    hsBookkeepingPerHotel,
    hsCancellationNumberSeriesPerHotel,
    hsCentralBookingRefreshPlansOnActivate,
    hsCentralBookingType,
    hsCentralOfficeSeperateResSeries,
    hsExportOnRozude,
    hsGiftCertificateNumberPerHotel,
    hsSeparateEconomyByStaffDep,
    hsUseInvoiceSeries,
};
} // namespace TDataSettings
using TDataSetting = TDataSettings::TSetting;

class ISettingsReader {
public:
    virtual ~ISettingsReader() = default;
    // The stored text of the setting for the hotel with that customer number (0 or
    // -1: the general value), else the setting's default text. Never raises for a
    // missing value.
    virtual QString Setting(TDataSetting ASetting, int ACustomerNumber) = 0;
};

namespace TSettingsReader {
// The setting's name as the settings table keys it.
QString SettingName(TDataSetting ASetting);
QString DefaultText(TDataSetting ASetting);

// Installs the reader that answers from now on (none: the stand-in again).
void Install(std::shared_ptr<ISettingsReader> AReader);

QString Setting(TDataSetting ASetting, int ACustomerNumber);
// The text read as a Boolean ("true"/"false" in any case, or a number: 0 is
// false); when it is neither, the default text read so; else false.
bool SettingBool(TDataSetting ASetting, int ACustomerNumber);
// The text read as an integer; when it is not one, the default text; else 0.
int SettingInt(TDataSetting ASetting, int ACustomerNumber);
} // namespace TSettingsReader
