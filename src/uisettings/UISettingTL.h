#pragma once
// Types of the per-user UI settings (table UISetting): what a row holds, and the
// kinds of arrangements the settings editors copy and delete between users.

#include "core/EnumSet.h"

#include <QString>

namespace vendrix {

// The Type column of a row.
enum TUISettingType { uistNone, uistRosiIniFile, uistHallScheduler, uistImportWizard, uistTellerImport };

enum TUISettingKind { uiskVendrixGuiOptions, uiskVendrixInvoiceResult, uiskVendrixInvoices };
constexpr TUISettingKind TUISettingKindFirst = uiskVendrixGuiOptions;
constexpr TUISettingKind TUISettingKindLast = uiskVendrixInvoices;
using TUISettingKindSet = TEnumSet<TUISettingKind>;

struct TUISettingRecord {
    const char* DisplayName;
    const char* DbName; // the Name key of the rows of that kind
};

const TUISettingRecord& UISettingRecord(TUISettingKind AKind);

} // namespace vendrix
