/*
 * Writes sets of template, gift-certificate and SMS kinds as CSV between the two bounds passed to
 * EnumSetToCSV; an SMS kind added after stRoomAllocated needs a new bound.
 */
#include "documents/TemplateTL.h"

namespace vendrix {

QString TemplateGroupSetAsCSV(TTemplateGroupSet AGroups)
{
    return EnumSetToCSV(AGroups, tgNone, tgGDPRMailBody);
}

QString GiftCertificvateTypeSetAsCSV(TTemplateTypeGiftCertificateSet ATypes)
{
    return EnumSetToCSV(ATypes, ttgcUnknown, ttgcPDF);
}

QString SMSTypeSetAsCSV(TSMSTypeSet ATypes)
{
    return EnumSetToCSV(ATypes, stInformational, stRoomAllocated);
}

} // namespace vendrix
