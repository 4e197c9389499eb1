#pragma once
// Display names of the template kinds, modes, sending rules and id parts, indexed
// by the ordinal of their enumeration (or by position where there is none). The
// names marked in the source as translatable come in the user's language at the
// time of the call; the others are fixed texts.

#include <QStringList>

namespace vendrix {

enum TSupportedTemplateViewType {
    sttAll, sttBill, sttKitchen, sttReport, sttGiftCertificate, sttConfirmationLetter, sttCourseCertificate, sttVendrix
};
enum TTemplateGroup {
    tgNone, tgReport, tg4OutputRule, tgRes, tgGroupRes, tgSMSTemplate, tgGiftCertificate, tgBillSpec,
    tgEconomyExport, tgCourseCertificate, tgAnalyticMISBudget, tgCloseNullGap, tgGDPRMailBody
};
enum TTemplateTypeGiftCertificate { ttgcUnknown, ttgcGenerateId, ttgcPrint, ttgcPDF };
enum TTemplateTypeCourseCertificate { ttccUnknown, ttccGenerateId, ttccPrint };
enum TTemplateTypeReport {
    ttrUnknown, ttrProvisionExportExpedia, ttrProvisionExportJacobTravel, ttrProvisionExportGullivers,
    ttrProvisionExportState, ttrProvisionExportTouricoHolidays, ttrProvisionExportStateHall, rrtNamelistBill,
    rrtAccountReceivableReminder, rrtNameTag, rrtRegistrationCard, rrtRegistrationCardHall, ttrProvisionExportSKI,
    ttrReportLabelsCustom
};
enum TTemplateMode {
    temNone, temCreation, temCheckin, temCheckinNotPaid, temCheckOutNotPaid, temCreateNotPaid, temCamping, temRooms,
    temDaymeeting, temConference, temCourse, temDeposit, temSettlement, temRequest, temGoHigh
};
enum TTemplateSendRecurringType { tsrNone, tsrHour, tsrDay, tsrWeek, tsrMonth, tsrYear };

QStringList SupportedTemplateViewTypeNames();
QStringList TemplateGroupNames();
QStringList TemplateTypeGiftCertificateNames();
QStringList TemplateTypeCourseCertificateNames();
QStringList TemplateTypeReportNames();
QStringList TemplateModeNames();
QStringList TemplateSendRecurringTypeNames();
// Positions 0-3: how often a template is sent.
QStringList TemplateSendFrequencyNames();
// Positions 0-7 and 0-9: the parts a certificate id is built from.
QStringList GiftCertificateIdPartNames();
QStringList CourseCertificateIdPartNames();

} // namespace vendrix
