#pragma once
// The catalogue of hotel settings. Every behaviour switch of the system is a
// TSetting member; its entry names the settings page that shows it, the search key
// of its HotelSetup row, its built-in default text, its value kind and whether it
// can differ per hotel, and marks secrets (masked wherever a value is shown) and
// network ports (range-checked). The members and their entries are generated from
// settings.table; the store that reads and writes the values is THotelSetupTX.

#include "settings/SettingNames.h"

#include <QString>
#include <optional>

namespace vendrix {

enum TSettingKind : unsigned char {
    skUnknown,
    skString,
    skBoolean,
    skInteger,
    skTime,
    skColor,
    skFloat,
    skDateTime,
    skDateTimeYYYYMMDD
};
constexpr int SettingKindCount = skDateTimeYYYYMMDD + 1;

// The pages of the suite's set-up program.
enum TTabPageName : unsigned char {
    tpnAllotment,
    tpnArrangement,
    tpnAutomization,
    tpnBill,
    tpnBonusPoints,
    tpnBooking,
    tpnVendrix,
    tpnChannel,
    tpnCheckIn,
    tpnCleaning,
    tpnCommissions,
    tpnCustomerFile,
    tpnEvents,
    tpnDatabaseClean,
    tpnDistributor,
    tpnRozude,
    tpnEconomy,
    tpnEmail,
    tpnEmailServer,
    tpnFileLocation,
    tpnGDPR,
    tpnHalls,
    tpnHallScheduler,
    tpnHeaderNames,
    tpnInterface,
    tpnKeySystems,
    tpnLetters,
    tpnLicenses,
    tpnMaintenance,
    tpnMisc,
    tpnVesk,
    tpnNameAddress,
    tpnNameList,
    tpnNightAudit,
    tpnOnline,
    tpnOrderBookAndBudget,
    tpnOwner,
    tpnPictures,
    tpnPackets,
    tpnPlans,
    tpnProducts,
    tpnRates,
    tpnReport,
    tpnResStatus,
    tpnRoomAssign,
    tpnRoomBooking,
    tpnSMS,
    tpnStatistic,
    tpnStock,
    tpnTableBooking,
    tpnTerminal,
    tpnToDoRules,
    tpnTodoSetup,
    tpnNotShown
};
constexpr int TabPageCount = tpnNotShown + 1;

enum TSettingFlag : unsigned {
    sfPerHotel = 1,    // can hold a value per hotel
    sfSecret = 2,      // a password, client secret or access code
    sfPort = 4,        // a network port
    sfUnused = 8,      // no setting: only keeps the ordinals after it
    sfSetUpRight = 16, // names what a till runs or where it writes: a change needs the set-up right
};

// One entry of the generated table, in ordinal order. SearchKey is null when the
// key is the name without its leading "hs".
struct TSettingData {
    const char* Name;
    const char* SearchKey;
    const char* Default; // UTF-8
    int SettingType;
    TTabPageName Tab;
    TSettingKind Kind;
    unsigned Flags;
};
// SettingCount entries (settings/SettingList.h, the store's).
extern const TSettingData SettingData[];

// A setting's entry as the program reads it.
struct TSettingRecord {
    TTabPageName Tab = tpnNotShown;
    QString SearchKey;
    QString Default;
    TSetting SettingType = hsDUMMYdoNOTuse;
    TSettingKind Kind = skUnknown;
    bool PH = false;
    bool Secret = false;
    bool Port = false;
    bool Unused = false;
    bool SetUpRight = false;
};

namespace TSettingsTable {

// The entry of a setting. The table is built on first use; a table out of step
// with the enumeration stops there (see Check).
const TSettingRecord& Record(TSetting ASetting);
// The enumeration name, "hsArrDisabling".
QString Name(TSetting ASetting);
// The member of that enumeration name, case ignored.
std::optional<TSetting> FromName(const QString& AName);

// The page that shows the setting whose enumeration name is "hs" + ASearchKey;
// tpnNotShown when there is none (so for every setting with a key of its own).
TTabPageName PageOfSearchKey(const QString& ASearchKey);
// That setting's per-hotel flag; false when there is none.
bool PerHotelOfSearchKey(const QString& ASearchKey);

QString PageDisplayName(TTabPageName APage);
QString KindDisplayName(TSettingKind AKind);

// The value as a screen or a log may show it: a secret that holds anything is
// shown as MaskText, whatever its length.
QString MaskedValue(TSetting ASetting, const QString& AValue);
inline const QString MaskText = QStringLiteral("********");

// Raises "HotelSetupKL (<entry's member>) <> HotelSetupTL (<ordinal's member>)" at
// the first entry whose SettingType differs from its position.
void Check(const TSettingData* AData, int ACount);

// The program-files folder that interface defaults point into.
QString ProgramFilesFolder();

} // namespace TSettingsTable

} // namespace vendrix
