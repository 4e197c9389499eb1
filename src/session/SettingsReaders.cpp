/*
 * Serves the data layer's setting requests from the hotel setup store. After
 * InstallDataSettingsReader has run, a request reaches TStoreReader, which turns the data layer's
 * enumeration value into the store's own and passes the customer number on unchanged.
 */
#include "session/SettingsReaders.h"

#include "data/SettingsReader.h"
#include "session/HotelSetupTX.h"

namespace {

// The data layer names its few settings in an enumeration of its own; each maps to
// the store's setting of the same name.
TSetting StoreSetting(TDataSetting ASetting)
{
    switch (ASetting) {
    case TDataSettings::hsBookkeepingPerHotel: return hsBookkeepingPerHotel;
    case TDataSettings::hsCancellationNumberSeriesPerHotel: return hsCancellationNumberSeriesPerHotel;
    case TDataSettings::hsCentralBookingRefreshPlansOnActivate: return hsCentralBookingRefreshPlansOnActivate;
    case TDataSettings::hsCentralBookingType: return hsCentralBookingType;
    case TDataSettings::hsCentralOfficeSeperateResSeries: return hsCentralOfficeSeperateResSeries;
    case TDataSettings::hsExportOnRozude: return hsExportOnRozude;
    case TDataSettings::hsGiftCertificateNumberPerHotel: return hsGiftCertificateNumberPerHotel;
    case TDataSettings::hsSeparateEconomyByStaffDep: return hsSeparateEconomyByStaffDep;
    case TDataSettings::hsUseInvoiceSeries: return hsUseInvoiceSeries;
    }
    // Reached only by a value that none of the cases names. The switch has no default, so a
    // compiler that checks enumerations can report a setting added without its case here.
    return hsUseInvoiceSeries;
}

class TStoreReader final : public ISettingsReader {
public:
    QString Setting(TDataSetting ASetting, int ACustomerNumber) override
    {
        return THotelSetupTX::Setting(StoreSetting(ASetting), ACustomerNumber);
    }
};

} // namespace

void TSessionSettings::InstallDataSettingsReader()
{
    TSettingsReader::Install(std::make_shared<TStoreReader>());
}
