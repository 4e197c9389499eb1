#pragma once
// The kinds of templates (Templates.TemplateGroup) and the views a template list
// is opened with. Stored ordinals never change.

#include "core/EnumSet.h"

#include <QString>

namespace vendrix {

enum TTemplateGroup {
    tgNone, tgReport, tg4OutputRule, tgRes, tgGroupRes, tgSMSTemplate, tgGiftCertificate, tgBillSpec,
    tgEconomyExport, tgCourseCertificate, tgAnalyticMISBudget, tgCloseNullGap, tgGDPRMailBody
};
using TTemplateGroupSet = TEnumSet<TTemplateGroup>;

enum TSupportedTemplateViewType {
    sttAll, sttBill, sttKitchen, sttReport, sttGiftCertificate, sttConfirmationLetter, sttCourseCertificate,
    sttVendrix
};

// The report-layout kind of the name-list bill (TemplateType of group tgReport).
constexpr int rrtNamelistBill = 7;

// The groups present in the set, ascending, joined by "," ("3,12"); empty for none.
QString TemplateGroupSetAsCSV(TTemplateGroupSet AGroups);

} // namespace vendrix
