#pragma once
// The kinds of templates (Templates.TemplateGroup, TemplateType and Type_) and the
// views a template list is opened with (the enumerations with display names are
// core's), with their sets. Stored ordinals never change.

#include "core/EnumSet.h"
#include "core/TemplateTexts.h"

#include <QString>

namespace vendrix {

using TTemplateGroupSet = TEnumSet<TTemplateGroup>;
using TTemplateTypeReportSet = TEnumSet<TTemplateTypeReport>;
// The provision exports, and the first five of them.
constexpr TTemplateTypeReportSet kProvisionExportTypes{
    ttrProvisionExportExpedia, ttrProvisionExportJacobTravel,     ttrProvisionExportGullivers,
    ttrProvisionExportState,   ttrProvisionExportTouricoHolidays, ttrProvisionExportStateHall,
    ttrProvisionExportSKI};
constexpr TTemplateTypeReportSet kProvisionExportTypesFirst{ttrProvisionExportExpedia, ttrProvisionExportJacobTravel,
                                                            ttrProvisionExportGullivers, ttrProvisionExportState,
                                                            ttrProvisionExportTouricoHolidays};
using TTemplateTypeGiftCertificateSet = TEnumSet<TTemplateTypeGiftCertificate>;

// The kind of an SMS template (Type_ of group tgSMSTemplate).
enum TSMSType {
    stInformational,
    stArrival,
    stDeparture,
    stCheckout,
    stCheckInSucces,
    stNewPinCode,
    stCheckinNotPaid,
    stCheckoutNotPaid,
    stCreateNotPaid,
    stReminder,
    stInvoiceNotPaidPre,
    stInvoiceNotPaidPost,
    stCaptureError,
    stCheckinAdvise,
    stTableBooking,
    stRoomAllocated
};
using TSMSTypeSet = TEnumSet<TSMSType>;
// The kinds a user picks for a hand-written SMS template.
constexpr TSMSTypeSet kSMSTypesManual{stInformational, stArrival, stDeparture, stCheckout, stTableBooking};
// The kinds the program sends by itself.
constexpr TSMSTypeSet kSMSTypesAutomatic{stCheckInSucces, stNewPinCode,    stCheckinNotPaid,    stCheckoutNotPaid,
                                         stCreateNotPaid, stReminder,      stInvoiceNotPaidPre, stInvoiceNotPaidPost,
                                         stCaptureError,  stCheckinAdvise, stTableBooking,      stRoomAllocated};

// The groups present in the set, ascending, joined by "," ("3,12"); empty for none.
QString TemplateGroupSetAsCSV(TTemplateGroupSet AGroups);
// The gift-certificate kinds present in the set, ascending, joined by ","; empty for none.
QString GiftCertificvateTypeSetAsCSV(TTemplateTypeGiftCertificateSet ATypes);
// The SMS kinds present in the set, ascending, joined by ",".
QString SMSTypeSetAsCSV(TSMSTypeSet ATypes);

} // namespace vendrix
