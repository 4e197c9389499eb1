#pragma once
// The facade through which the whole system reads and writes hotel settings and
// the business date. A customer number of 1 or more addresses that hotel; 0 and
// -1 the global value. Reads resolve the hotel's own value, then the global value,
// then the built-in default, and are answered from memory after the first time for
// each setting and hotel, from any thread. Each write runs in a transaction of its
// own together with its change-log rows.

#include "settings/HotelSetupMX.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

namespace vendrix {

class TMailServer;

class THotelSetupTX {
public:
    static QString Setting(TSetting ASetting, int ACustomerNumber, TSettingOptionSet ASettingOptionSet = {});
    // Unreadable: the default read the same way, then false.
    static bool SettingBool(TSetting ASetting, int ACustomerNumber, TSettingOptionSet ASettingOptionSet = {});
    // Unreadable: the default, then 0. A port setting gives 0 when empty and raises
    // for a value outside 1-65535.
    static int SettingInt(TSetting ASetting, int ACustomerNumber);
    // Invariant "." or the decimal comma of older values; an empty value reads the
    // default; a value that is no number raises.
    static double SettingFloat(TSetting ASetting, int ACustomerNumber);
    // An invalid time when the value is empty (no default is read then); a value
    // that is no time of day raises.
    static QTime SettingTime(TSetting ASetting, int ACustomerNumber);
    // An invalid value for "" and "0" (no date); a value that is no date raises.
    static QDateTime SettingDateTime(TSetting ASetting, int ACustomerNumber);
    static QDate SettingDateTimeYYYYMMDD(TSetting ASetting, int ACustomerNumber);

    // Writes the value in a transaction of its own, committed when every write
    // succeeded and rolled back with its change-log rows otherwise (an error passes
    // on after the roll-back). A write for the travel-agent master hotel
    // (hsTravelAgentMasterHotel) is made for every hotel of the chain.
    static bool SetSetting(TSetting ASetting, const QString& AKeyValue, int ACustomerNumber,
                           const QString& ALabelName = QString(), const QString& ATextValue = QString());
    static bool SetSettingBool(TSetting ASetting, bool AValue, int ACustomerNumber);
    static bool SetSettingInt(TSetting ASetting, qint64 AValue, int ACustomerNumber);
    static bool SetSettingFloat(TSetting ASetting, double AValue, int ACustomerNumber);
    static bool SetSettingTime(TSetting ASetting, const QTime& AValue, int ACustomerNumber);
    static bool SetSettingDateTime(TSetting ASetting, const QDateTime& AValue, int ACustomerNumber);
    static bool SetSettingDateTimeYYYYMMDD(TSetting ASetting, const QDate& AValue, int ACustomerNumber);

    // The business date (kept after the first read); raises when System has none.
    static QDate SystemDateGet();
    // The business date with the time of day of the database server's clock.
    static QDateTime SystemDateTimeGet();
    // The business date with the workstation's time of day.
    static QDateTime SystemDateTimeLocalGet();
    static void SystemDateReload();
    static void CacheClear(bool AReload);

    // hsFileBackUpPath; when empty on a hosted database, the hosting's backup share
    // ([Hosting] BackupShare, or BackupShareNO on the Norwegian hosting) and the
    // database's name.
    static QString GetFileBackupPath();
    // hsEinvoiceCountry: 0 Denmark, 1 Norway, 2 Sweden.
    static quint8 GetEInvoiceCountry();
    static int GetEInvoiceIdMinLength();
    static int GetEInvoiceIdMaxLength();
    static TMailServer& GetMailServer();
};

} // namespace vendrix
