#pragma once
// The queries of the settings tables: HotelSetup (one row per setting with its
// global value), HotelSetupValue and HotelSetupValueXTab (a value per hotel),
// HotelSetupLog (the old value of every change, with its LogOrvanta row) and
// HotelSetup_DefaultValues (the built-in defaults, for the suite's set-up program).
// Writes run on the caller's state and inside its transaction.

#include "schema/fx/BaseHotelSetupFX.h"
#include "schema/fx/BaseHotelSetupLogFX.h"
#include "schema/fx/BaseHotelSetupValueFX.h"
#include "schema/fx/BaseHotelSetupValueXTabFX.h"
#include "schema/fx/BaseHotelSetup_DefaultValuesFX.h"
#include "settings/SettingsTable.h"

#include <QDateTime>
#include <QList>
#include <optional>

namespace vendrix {

// A HotelSetup row as the writers need it.
struct THotelSetupRow {
    int HotelSetUpNumber = 0;
    QString SearchKey;
    QString KeyValue;
    bool KeyValueNull = true;
};

class THotelSetupFX : public TBaseHotelSetupFX {
public:
    // Constructing one forgets the cached business date, so that the next read
    // of it goes to the database again.
    explicit THotelSetupFX(TDbState* AState = nullptr);

    // The global value straight from the table; empty when there is no row (no
    // default) or no search key.
    static QString GetSetting(TSetting ASetting);
    // The first row of the search key (case ignored) on AState; none when absent.
    static std::optional<THotelSetupRow> FindRow(TDbState* AState, const QString& ASearchKey);
    // Every row, in HotelSetUpNumber order, read on AState.
    static QList<THotelSetupRow> SelectAll(TDbState* AState);
    // Inserts the row and returns its HotelSetUpNumber.
    static int InsertRow(TDbState* AState, const QString& ASearchKey, const QString& AKeyValue,
                         const QString& ALabelName, const QString& ATextValue);
    // Sets the global value, label and text of the row (empty texts included).
    static void UpdateRow(TDbState* AState, int AHotelSetUpNumber, const QString& AKeyValue,
                          const QString& ALabelName, const QString& ATextValue);
    // Rewrites the global and the per-hotel values of the search key that are
    // exactly AOldValue to ANewValue; returns the number of values rewritten.
    static int ReplaceStoredValue(TDbState* AState, const QString& ASearchKey, const QString& AOldValue,
                                  const QString& ANewValue);
    // Locks the setting's row until AState's transaction ends; true at once when
    // not AActive. False when another unit of work held the row past the lock
    // time-out. On SQLite the writer's transaction holds the whole database.
    static bool Lock(TDbState* AState, bool AActive, TSetting ASetting);

    static TTabPageName GetPageName(const QString& ASearchkey) { return TSettingsTable::PageOfSearchKey(ASearchkey); }
    static bool GetPerHotel(const QString& ASearchkey) { return TSettingsTable::PerHotelOfSearchKey(ASearchkey); }
    static void ReloadSystemDate();
    // The business date: the first row of System; raises when there is none or its
    // text is no "yyyymmdd" date. Read on AState (none: the default state).
    static QDate ReadSystemDate(TDbState* AState = nullptr);
};

class THotelSetupValueFX : public TBaseHotelSetupValueFX {
public:
    explicit THotelSetupValueFX(TDbState* AState = nullptr);

    // A hotel's own value (ACustomerNumber >= 1) or the global value (below 1) of
    // the HotelSetup row; false when there is none.
    static bool GetValue(TDbState* AState, int AHotelSetupNumber, int ACustomerNumber, QString& AValue);
    // The HotelSetupValue row holding the hotel's own value.
    static bool GetValueNumber(TDbState* AState, int AHotelSetupNumber, int ACustomerNumber, int& AValueNumber);
    // What the database function GetHotelSetupKeyValue gives for the key and hotel,
    // read on the calling thread's default state; Value empty and AIsNull set when it
    // gives NULL. False without a query when ASearchKey is empty.
    static bool GetValueDom(const QString& ASearchKey, int ACustomerNumber, QString& AValue, bool* AIsNull = nullptr);
    static int AppendValue(TDbState* AState, const QString& AKeyValue);
    // True when a row was changed.
    static bool EditValue(TDbState* AState, int AValueNumber, const QString& AKeyValue);
};

class THotelSetupValueXTabFX : public TBaseHotelSetupValueXTabFX {
public:
    explicit THotelSetupValueXTabFX(TDbState* AState = nullptr);

    static void AppendValue(TDbState* AState, int AHotelSetupNumber, int ACustomerNumber, int AValueNumber);
    // The hotels whose own value of the search key is "1".
    static QList<int> SelectCustomerNumbersWithSettingEnabled(const QString& ASettingName, TDbState* AState = nullptr);
};

class THotelSetupLogFX : public TBaseHotelSetupLogFX {
public:
    explicit THotelSetupLogFX(TDbState* AState = nullptr);

    // Records the old value of one change; nothing for a negative row number.
    static void Log(TDbState* AState, int AHotelSetupNumber, int ACustomerNumber, int ALogNumber,
                    const QString& AKeyValue);
};

class THotelSetup_DefaultValuesFX : public TBaseHotelSetup_DefaultValuesFX {
public:
    explicit THotelSetup_DefaultValuesFX(TDbState* AState = nullptr);

    // Brings the table in line with the program's defaults (settings 1 onwards,
    // keyed by enumeration name without "hs") in a transaction of its own; the
    // table is rewritten only when it differs. True when it was rewritten.
    static bool StoreDefaultValues();
};

} // namespace vendrix
