#pragma once
// The settings store: resolves a setting for a hotel (the hotel's own value, else
// the global value, else the built-in default), writes values with their change
// logs, and keeps the hotel's business date. Resolved values are cached per setting
// and hotel, so reads for several hotels in turn stay in memory; the cache and the
// in-memory list of global values are safe to read from any thread (each thread
// reads the database on its own default state). The facade THotelSetupTX is what
// the rest of the system calls.
//
// It names settings by the generated names the sources use (settings/SettingNames.h)
// only; the catalogue of their pages, kinds and defaults (settings/SettingsTable.h)
// is included where it is read, and every member with their number
// (settings/SettingList.h) only by the store.

#include "core/EnumSet.h"
#include "settings/SettingNames.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <functional>

namespace vendrix {

class TDbState;

enum TSettingOption { shoBreakOnFirstDiffDefault };
using TSettingOptionSet = TEnumSet<TSettingOption>;

// Who is changing settings, as the change log records it.
struct TSettingsUser {
    bool SignedIn = false;
    int UserIdNumber = 0;
    // Whether the user holds the hotel set-up right; asked only when a setting
    // that needs it changes (none: no right).
    std::function<bool()> MaySetUp;
    // Whether the user signed in with the master login (none: not).
    std::function<bool()> IsMaster = {};
};

class THotelSetupMX {
public:
    // The value as stored, resolved for the customer number (1 or more: that hotel;
    // 0 or below: the global value). With shoBreakOnFirstDiffDefault and the global
    // value asked for, the first hotel whose value differs from the default (the
    // last hotel's when none does; empty without hotels), not cached. Database
    // errors reach the caller.
    static QString GetSetting(TSetting ASetting, int ACustomerNumber, TSettingOptionSet ASettingOptionSet = {});
    // Unreadable text: the default read the same way, then false / 0.
    static bool GetSettingBool(TSetting ASetting, int ACustomerNumber, TSettingOptionSet ASettingOptionSet = {});
    static int GetSettingInt(TSetting ASetting, int ACustomerNumber);
    // An empty value reads the default, an empty default 0; a text that is no
    // number raises, so that a damaged rate never reads as 0.
    static double GetSettingFloat(TSetting ASetting, int ACustomerNumber);

    // Writes the value within AState's transaction: the global row (customer
    // number below 1), or the hotel's own value, creating the global row with the
    // default first when the setting has none. Every change is logged when a user
    // is signed in. A port setting refuses a value outside 1-65535, and a setting
    // that names a program or folder of the tills (sfSetUpRight) raises when the
    // signed-in user lacks the hotel set-up right. True when done.
    // The cache entries of the setting are dropped, so that nothing read before the
    // commit outlives it; THotelSetupTX.SetSetting fills them after its commit.
    static bool SetSetting(TDbState* AState, TSetting ASetting, const QString& AKeyValue, int ACustomerNumber,
                           const QString& ALabelName = QString(), const QString& ATextValue = QString());

    // Empties the value cache; with Reload the list of global values is read again
    // at its next use. Forgets the business date in both cases.
    static void CacheClear(bool AReload);
    // The cache entry the facade fills after its commit.
    static void CachePut(TSetting ASetting, int ACustomerNumber, const QString& AValue);
    // Drops every cached value of the setting and the list of global values.
    static void CacheForget(TSetting ASetting);
    // Grows with every write and clear of the cache: a reader that keeps values
    // of its own reads them again when it changed.
    static quint64 CacheGeneration();

    // The business date: the first row of System, read once and kept. No row or
    // an unreadable date raises; nothing is kept then, so the next call reads again.
    static QDate SystemDate();
    // The business date with the database server's time of day.
    static QDateTime SystemDateTime();
    static void SystemDateReload();

    // The login registers who is signed in; without it nobody is, and changes are
    // not logged.
    static void SetUserSource(std::function<TSettingsUser()> ASource);
    static TSettingsUser CurrentUser();
    // The hotel whose values the workstation reads where no hotel is given (the
    // signed-in user's hotel customer number; 0, the general value, when nobody
    // is signed in). The login registers the source.
    static void SetCurrentHotelSource(std::function<int()> ASource);
    static int CurrentHotel();
    // The chain's hotels (hotel customer numbers) in the order of the hotel list
    // (settings/HotelList.h).
    static QList<int> Hotels();
};

} // namespace vendrix
