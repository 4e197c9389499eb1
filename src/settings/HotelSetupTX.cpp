/*
 * Passes settings calls on to THotelSetupMX and adds what the store leaves to its callers:
 * conversion of stored text to times and dates, a transaction around each write, and a few derived
 * values. Reads go to the store and its cache. The typed setters turn their value into text and
 * end in SetSetting, which writes, commits or rolls back, and only then touches the cache. The
 * cache and the business date live in the store, the mail parameters in an object held by the
 * nexus.
 */
#include "settings/HotelSetupTX.h"

#include "core/OrvantaException.h"
#include "data/DbState.h"
#include "data/Nexus.h"
#include "data/XState.h"
#include "settings/MailServer.h"
#include "settings/SettingValue.h"
#include "settings/SettingsTable.h"

namespace vendrix {

namespace {

const QString kClassName = QStringLiteral("THotelSetupTX");

// The value read by parse; a text it cannot read raises, naming the setting.
template <typename Parse>
auto ReadAs(const QString& AMethod, TSetting ASetting, int ACustomer, const QString& AWhat, Parse AParse)
{
    // The text is already resolved, so a default that cannot be read raises in the same way as a
    // stored value.
    const QString text = THotelSetupMX::GetSetting(ASetting, ACustomer);
    const auto value = AParse(text);
    // An empty optional means unreadable; an optional that holds an invalid date or time counts as
    // read and is returned. The message carries the text as MaskedValue gives it, not the raw
    // value.
    if (!value)
        throw EOrvantaException(kClassName, AMethod,
                                QStringLiteral("The setting '%1' holds \"%2\", which is not %3")
                                    .arg(TSettingsTable::Record(ASetting).SearchKey,
                                         TSettingsTable::MaskedValue(ASetting, text), AWhat));
    return *value;
}

} // namespace

QString THotelSetupTX::Setting(TSetting ASetting, int ACustomerNumber, TSettingOptionSet ASettingOptionSet)
{
    return THotelSetupMX::GetSetting(ASetting, ACustomerNumber, ASettingOptionSet);
}

bool THotelSetupTX::SettingBool(TSetting ASetting, int ACustomerNumber, TSettingOptionSet ASettingOptionSet)
{
    return THotelSetupMX::GetSettingBool(ASetting, ACustomerNumber, ASettingOptionSet);
}

int THotelSetupTX::SettingInt(TSetting ASetting, int ACustomerNumber)
{
    return THotelSetupMX::GetSettingInt(ASetting, ACustomerNumber);
}

double THotelSetupTX::SettingFloat(TSetting ASetting, int ACustomerNumber)
{
    return THotelSetupMX::GetSettingFloat(ASetting, ACustomerNumber);
}

QTime THotelSetupTX::SettingTime(TSetting ASetting, int ACustomerNumber)
{
    // The explicit optional around an invalid QTime is what lets an empty setting pass the check
    // in ReadAs; an empty optional here would raise instead.
    return ReadAs(QStringLiteral("SettingTime"), ASetting, ACustomerNumber, QStringLiteral("a time of day"),
                  [](const QString& text) {
                      // An empty time is no time; the default is not read then.
                      return text.trimmed().isEmpty() ? std::optional<QTime>(QTime()) : TSettingValue::ToTime(text);
                  });
}

QDateTime THotelSetupTX::SettingDateTime(TSetting ASetting, int ACustomerNumber)
{
    return ReadAs(QStringLiteral("SettingDateTime"), ASetting, ACustomerNumber, QStringLiteral("a date"),
                  TSettingValue::ToDateTime);
}

QDate THotelSetupTX::SettingDateTimeYYYYMMDD(TSetting ASetting, int ACustomerNumber)
{
    return ReadAs(QStringLiteral("SettingDateTimeYYYYMMDD"), ASetting, ACustomerNumber, QStringLiteral("a date"),
                  TSettingValue::ToDateYYYYMMDD);
}

bool THotelSetupTX::SetSetting(TSetting ASetting, const QString& AKeyValue, int ACustomerNumber,
                               const QString& ALabelName, const QString& ATextValue)
{
    // Declared outside the try block because the cache is filled from it after the guard has gone.
    QList<int> written;
    bool done = true;
    try {
        TXStateGuard work(kClassName + QStringLiteral(".SetSetting"));
        QList<int> hotels;
        // The master hotel's number is itself a global setting. With master 5 and hotels 5, 7 and
        // 9, a write for 5 is made for all three, a write for 7 only for 7. The test for a number
        // above 0 keeps a write of the global value from spreading to the hotels when no master is
        // set and the setting reads 0.
        if (ACustomerNumber > 0 && ACustomerNumber == THotelSetupMX::GetSettingInt(hsTravelAgentMasterHotel, 0))
            hotels = THotelSetupMX::Hotels();
        // Covers the ordinary write and also a master hotel with an empty hotel list, so at least
        // one write is attempted.
        if (hotels.isEmpty())
            hotels = {ACustomerNumber};
        for (int hotel : hotels) {
            // All hotels share the guard's transaction, so a refusal for the third hotel also
            // undoes the first two.
            done = THotelSetupMX::SetSetting(work.State(), ASetting, AKeyValue, hotel, ALabelName, ATextValue);
            if (!done)
                break;
            written << hotel;
        }
        if (done)
            work.Commit();
        else
            work.Rollback();
    } catch (...) {
        // Unwinding destroys the guard before this handler runs, so the entries are dropped once
        // the transaction is over.
        THotelSetupMX::CacheForget(ASetting);
        throw;
    }
    // A reader may have cached what it saw before the commit.
    THotelSetupMX::CacheForget(ASetting);
    // This must follow the forget above, which would drop the new entries again, and it is skipped
    // after a roll-back, when the new value is not in the database.
    if (done)
        for (int hotel : written)
            THotelSetupMX::CachePut(ASetting, hotel, AKeyValue);
    return done;
}

bool THotelSetupTX::SetSettingBool(TSetting ASetting, bool AValue, int ACustomerNumber)
{
    return SetSetting(ASetting, TSettingValue::FromBool(AValue), ACustomerNumber);
}

bool THotelSetupTX::SetSettingInt(TSetting ASetting, qint64 AValue, int ACustomerNumber)
{
    return SetSetting(ASetting, TSettingValue::FromInt(AValue), ACustomerNumber);
}

bool THotelSetupTX::SetSettingFloat(TSetting ASetting, double AValue, int ACustomerNumber)
{
    return SetSetting(ASetting, TSettingValue::FromFloat(AValue), ACustomerNumber);
}

bool THotelSetupTX::SetSettingTime(TSetting ASetting, const QTime& AValue, int ACustomerNumber)
{
    return SetSetting(ASetting, TSettingValue::FromTime(AValue), ACustomerNumber);
}

bool THotelSetupTX::SetSettingDateTime(TSetting ASetting, const QDateTime& AValue, int ACustomerNumber)
{
    return SetSetting(ASetting, TSettingValue::FromDateTime(AValue), ACustomerNumber);
}

bool THotelSetupTX::SetSettingDateTimeYYYYMMDD(TSetting ASetting, const QDate& AValue, int ACustomerNumber)
{
    return SetSetting(ASetting, TSettingValue::FromDateYYYYMMDD(AValue), ACustomerNumber);
}

QDate THotelSetupTX::SystemDateGet()
{
    return THotelSetupMX::SystemDate();
}

QDateTime THotelSetupTX::SystemDateTimeGet()
{
    return THotelSetupMX::SystemDateTime();
}

QDateTime THotelSetupTX::SystemDateTimeLocalGet()
{
    // The date does not follow the clock: with business date 3 May and the workstation at 00:30 on
    // 4 May, the result is 3 May 00:30.
    return QDateTime(THotelSetupMX::SystemDate(), QTime::currentTime());
}

void THotelSetupTX::SystemDateReload()
{
    THotelSetupMX::SystemDateReload();
}

void THotelSetupTX::CacheClear(bool AReload)
{
    THotelSetupMX::CacheClear(AReload);
}

QString THotelSetupTX::GetFileBackupPath()
{
    const QString path = Setting(hsFileBackUpPath, 0);
    // A configured path wins even on a hosted database; without one, a database that is not hosted
    // gets the empty text.
    if (!path.isEmpty() || !TXState::IsHosted())
        return path;
    TDbState* state = TXState::GetDefaultState();
    const QString share = state->GetServiceParam(QStringLiteral("Hosting"),
                                                 TXState::IsHostedNO() ? QStringLiteral("BackupShareNO")
                                                                       : QStringLiteral("BackupShare"),
                                                 QString());
    return QStringLiteral("%1/%2").arg(share, state->GetDatabaseName());
}

quint8 THotelSetupTX::GetEInvoiceCountry()
{
    return static_cast<quint8>(SettingInt(hsEinvoiceCountry, 0));
}

int THotelSetupTX::GetEInvoiceIdMinLength()
{
    // Only country 2 has a range, 10 here to 18 in GetEInvoiceIdMaxLength; 0 and 1 give the same
    // number in both. Any other country gives 0 from both, so the two switches have to change
    // together.
    switch (GetEInvoiceCountry()) {
    case 0: return 13;
    case 1: return 9;
    case 2: return 10;
    default: return 0;
    }
}

int THotelSetupTX::GetEInvoiceIdMaxLength()
{
    switch (GetEInvoiceCountry()) {
    case 0: return 13;
    case 1: return 9;
    case 2: return 18;
    default: return 0;
    }
}

TMailServer& THotelSetupTX::GetMailServer()
{
    // The new object starts with neither set loaded; the settings are read at the first call of
    // Gui or NoGui.
    return GetNexus().FindOrCreate<TMailServer>(QStringLiteral("THotelSetupTX_MailServerAuth"),
                                                [] { return std::make_unique<TMailServer>(); });
}

} // namespace vendrix
