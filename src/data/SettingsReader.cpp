#include "data/SettingsReader.h"
using namespace TDataSettings;

#include "data/DataSetHelpers.h"
#include "data/XState.h"

#include <mutex>
#include <optional>

namespace {

struct TSettingInfo {
    const char* Name;
    const char* Default;
};

// Indexed by TDataSetting, so the rows must stand in the order of the enumeration. The assertion
// below compares only the number of rows and would not notice two that were swapped.
constexpr TSettingInfo settings[] = {
    {"hsBookkeepingPerHotel", "False"},
    {"hsCancellationNumberSeriesPerHotel", "False"},
    {"hsCentralBookingRefreshPlansOnActivate", "False"},
    {"hsCentralBookingType", "0"},
    {"hsCentralOfficeSeperateResSeries", "False"},
    {"hsExportOnRozude", "False"},
    {"hsGiftCertificateNumberPerHotel", "False"},
    {"hsSeparateEconomyByStaffDep", "False"},
    {"hsUseInvoiceSeries", "False"},
};
static_assert(std::size(settings) == hsUseInvoiceSeries + 1);

// Stands in for the settings store until the session area installs it.
class THotelSetupTableReader final : public ISettingsReader {
public:
    QString Setting(TDataSetting ASetting, int) override
    {
        TDbState* state = TXState::GetDefaultState();
        // Without this test the query would fail on a database that lacks the table.
        if (!TTDataSet::SQLObjectExists(QStringLiteral("HotelSetup"), sotUserTable, state))
            return TSettingsReader::DefaultText(ASetting);
        TBaseQuery q(state);
        q.SetCommand(QStringLiteral("/*THotelSetupTableReader.Setting*/SELECT KeyValue FROM HotelSetup "
                                    "WHERE SearchKey = :pSearchKey"));
        q.CommandParams().Set(QStringLiteral("pSearchKey"), TSettingsReader::SettingName(ASetting));
        q.Open();
        if (q.IsEmpty() || q.FieldValue(0).isNull())
            return TSettingsReader::DefaultText(ASetting);
        return q.FieldValue(0).toString();
    }
};

// Guards the installed pointer, not the calls made on the reader.
std::mutex readerLock;
std::shared_ptr<ISettingsReader>& InstalledReader()
{
    static std::shared_ptr<ISettingsReader> reader;
    return reader;
}

std::shared_ptr<ISettingsReader> Reader()
{
    std::lock_guard lock(readerLock);
    if (!InstalledReader())
        InstalledReader() = std::make_shared<THotelSetupTableReader>();
    // Returns a copy of the shared pointer, so a reader stays alive through a call even if Install
    // replaces it meanwhile, and the lock is not held during its query.
    return InstalledReader();
}

std::optional<bool> ToBool(const QString& text)
{
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return false;
    bool ok = false;
    const qlonglong n = t.toLongLong(&ok);
    if (ok)
        return n != 0;
    // No value means unreadable, which differs from false: " TRUE " and "2" give true, "0" gives
    // false, and "yes" gives no value.
    return std::nullopt;
}

} // namespace

QString TSettingsReader::SettingName(TDataSetting ASetting)
{
    return QString::fromLatin1(settings[ASetting].Name);
}

QString TSettingsReader::DefaultText(TDataSetting ASetting)
{
    return QString::fromLatin1(settings[ASetting].Default);
}

void TSettingsReader::Install(std::shared_ptr<ISettingsReader> AReader)
{
    std::lock_guard lock(readerLock);
    InstalledReader() = std::move(AReader);
}

QString TSettingsReader::Setting(TDataSetting ASetting, int ACustomerNumber)
{
    return Reader()->Setting(ASetting, ACustomerNumber);
}

bool TSettingsReader::SettingBool(TDataSetting ASetting, int ACustomerNumber)
{
    // Tests whether a value was read, not what it is, so a stored "False" is returned and does not
    // lead to the default.
    if (const auto value = ToBool(Setting(ASetting, ACustomerNumber)))
        return *value;
    return ToBool(DefaultText(ASetting)).value_or(false);
}

int TSettingsReader::SettingInt(TDataSetting ASetting, int ACustomerNumber)
{
    bool ok = false;
    const int value = Setting(ASetting, ACustomerNumber).trimmed().toInt(&ok);
    if (ok)
        return value;
    // A default such as "False" is no integer either, and then the result is 0.
    const int fallback = DefaultText(ASetting).toInt(&ok);
    return ok ? fallback : 0;
}
