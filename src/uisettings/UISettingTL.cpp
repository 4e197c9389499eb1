/*
 * Finds the names of a setting kind by using the enum value as table index, so kRecords must keep
 * the order of TUISettingKind.
 */
#include "uisettings/UISettingTL.h"

namespace vendrix {

namespace {
const TUISettingRecord kRecords[] = {
    {"Vendrix GUI Options", "TVendrixGuiOptionsForm"},
    {"Vendrix Invoice Resultlist", "TformSearchResultInvoice"},
    {"Vendrix Invoices", "VendraxInvoiceForm"},
};
} // namespace

const TUISettingRecord& UISettingRecord(TUISettingKind AKind)
{
    return kRecords[AKind];
}

} // namespace vendrix
