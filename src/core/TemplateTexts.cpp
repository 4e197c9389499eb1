/*
 * Builds the lists of display names that callers index by an enumeration's ordinal or by a fixed
 * position. Each call makes a new list, so the entries passed through Tr follow the translators
 * installed at that moment, while the other entries stay the same in every language. Order is the
 * contract: an entry added, dropped or moved here needs the same change in the matching
 * enumeration of the header.
 */
#include "core/TemplateTexts.h"

#include <QCoreApplication>

namespace vendrix {

namespace {

// The context must equal the one in the callers' QT_TRANSLATE_NOOP marks: these let the extraction
// tool find the literals, which it cannot see through AText. Without a translation the source text
// comes back.
QString Tr(const char* AText)
{
    return QCoreApplication::translate("TemplateTL", AText);
}

QStringList Fixed(std::initializer_list<const char*> ATexts)
{
    QStringList list;
    for (const char* text : ATexts)
        list << QString::fromLatin1(text);
    return list;
}

} // namespace

QStringList SupportedTemplateViewTypeNames()
{
    // The bill view has always been called "Output Rule".
    return {Tr(QT_TRANSLATE_NOOP("TemplateTL", "All")),
            Tr(QT_TRANSLATE_NOOP("TemplateTL", "Output Rule")),
            Tr(QT_TRANSLATE_NOOP("TemplateTL", "Kitchen")),
            Tr(QT_TRANSLATE_NOOP("TemplateTL", "Report")),
            Tr(QT_TRANSLATE_NOOP("TemplateTL", "GiftCertificate")),
            Tr(QT_TRANSLATE_NOOP("TemplateTL", "Confirmation Letter")),
            Tr(QT_TRANSLATE_NOOP("TemplateTL", "Course Certificate")),
            Tr(QT_TRANSLATE_NOOP("TemplateTL", "Vendrix All"))};
}

QStringList TemplateGroupNames()
{
    // Translated and fixed names are mixed, but each keeps its TTemplateGroup ordinal: tgBillSpec
    // is 7 and reads "Invoice EU Spec".
    return {QStringLiteral("None"),
            Tr(QT_TRANSLATE_NOOP("TemplateTL", "Report")),
            Tr(QT_TRANSLATE_NOOP("TemplateTL", "Output Rule")),
            QStringLiteral("Reservation"),
            QStringLiteral("Group"),
            QStringLiteral("SMS"),
            Tr(QT_TRANSLATE_NOOP("TemplateTL", "GiftCertificate")),
            QStringLiteral("Invoice EU Spec"),
            QStringLiteral("EconomyExport"),
            Tr(QT_TRANSLATE_NOOP("TemplateTL", "Course Certificate")),
            QStringLiteral("AnalyticMISBudget"),
            QStringLiteral("CloseNullGap"),
            QStringLiteral("GDPRMailBody")};
}

QStringList TemplateTypeGiftCertificateNames()
{
    return Fixed({"Unknown", "GenerateId", "IssuePrint", "IssueCard"});
}

QStringList TemplateTypeCourseCertificateNames()
{
    return Fixed({"Unknown", "GenerateId", "Print"});
}

QStringList TemplateTypeReportNames()
{
    // Position 0 belongs to ttrUnknown, so the fixed names start at 1 with "Expedia"
    // (ttrProvisionExportExpedia) and end at 13 with "ReportLabelsCustom".
    QStringList names = {Tr(QT_TRANSLATE_NOOP("TemplateTL", "Choose type"))};
    names << Fixed({"Expedia", "Jacob Travel", "Gullivers", "Statens Aftale DK", "Tourico Holidays",
                    "Statens Aftale DK halls", "Namelist bill", "Account receivable reminder", "NameTag",
                    "RegistrationCard", "RegistrationCard Hall", "SKI DK", "ReportLabelsCustom"});
    return names;
}

QStringList TemplateModeNames()
{
    return Fixed({"None", "Creation", "Checkin", "Checkin not paid", "Checkout not paid", "Create not paid", "Camping",
                  "Rooms", "Daymeeting", "Conference", "Course", "Deposit", "Settlement", "Request", "Go High"});
}

QStringList TemplateSendRecurringTypeNames()
{
    return Fixed({"None", "Hour", "Day", "Week", "Month", "Year"});
}

QStringList TemplateSendFrequencyNames()
{
    return Fixed({"Unknown", "Send every time", "Send only once per guest", "Send only once per reservation"});
}

QStringList GiftCertificateIdPartNames()
{
    // Dropping an entry would move those after it, such as "Unique id" at position 6.
    return Fixed({"Identity", "Year", "Month", "Day", "HotelNumber", "", "Unique id", "Radom"});
}

QStringList CourseCertificateIdPartNames()
{
    return Fixed({"Establishment Code", "Course Code", "Day", "Month", "Year 2 digits", "Year 4 digits", "Identity", "",
                  "Week no.", "Flag D (first 4 characters)"});
}

} // namespace vendrix
