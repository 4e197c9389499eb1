/*
 * Builds the value lists of the card header from settings and the shared language and region
 * tables. "No choice" is an ordinary entry with ID -1 in the language and region lists, so callers
 * handle it like the others. The functions keep no state of their own, but the loops move the
 * cursor of the shared tables they read.
 */
#include "customers/card/CardHeaderLists.h"

#include "customers/geography/RegionFX.h"
#include "customers/profile/SpokenLanguageFX.h"
#include "customers/card/CustomerCardXX.h"
#include "settings/HotelSetupTX.h"
#include "settings/SettingList.h"

#include <QCoreApplication>
#include <algorithm>

namespace vendrix {

namespace {

QString Tr(const char* AText)
{
    return QCoreApplication::translate("vendrix::TCardHeaderLists", AText);
}

} // namespace

QList<TCardListItem> TCardHeaderLists::LanguageItems()
{
    QList<TCardListItem> items;
    if (!THotelSetupTX::SettingBool(hsDisplayLanguage, 0))
        return items;
    TSpokenLanguageFX& languages = TSpokenLanguageFX::Shared();
    for (languages.First(); !languages.Eof(); languages.Next()) {
        // Inactive languages are left out here, so a customer's language that was switched off
        // later has no entry in the list.
        if (!languages.FieldByName(QStringLiteral("Active")).toBool())
            continue;
        QString text = languages.FieldByName(QStringLiteral("Displayed_Name")).toString();
        if (text.isEmpty())
            text = languages.FieldByName(QStringLiteral("ISO_Name")).toString();
        items << TCardListItem{text, languages.FieldByName(QStringLiteral("ID")).toInt()};
    }
    items << TCardListItem{Tr("<None>"), -1};
    // "<None>" is sorted along with the names, so its place depends on the locale's collation;
    // find it by its ID -1, not by its position.
    std::stable_sort(items.begin(), items.end(), [](const TCardListItem& AA, const TCardListItem& AB) {
        return QString::localeAwareCompare(AA.Text, AB.Text) < 0;
    });
    return items;
}

QList<TCardRegionItem> TCardHeaderLists::RegionItems(int ACountryNumber)
{
    // "<None>" has to stay at position 0, because RegionIndex returns 0 for a region it cannot
    // find.
    QList<TCardRegionItem> items{{-1, -1, Tr("<None>"), Tr("<None>")}};
    if (ACountryNumber <= 0)
        return items;
    TRegionFX& regions = TRegionFX::Shared();
    for (regions.First(); !regions.Eof(); regions.Next())
        if (regions.FieldByName(QStringLiteral("Country")).toInt() == ACountryNumber)
            items << TCardRegionItem{regions.FieldByName(QStringLiteral("ID")).toInt(), ACountryNumber,
                                     regions.FieldByName(QStringLiteral("RegionName")).toString(),
                                     regions.FieldByName(QStringLiteral("RegionAbbreviation")).toString()};
    return items;
}

int TCardHeaderLists::RegionIndex(const QList<TCardRegionItem>& AItems, int ARegion)
{
    // With the IDs -1, 7 and 9 in the list, region 9 gives index 2 and region 8 gives 0. An
    // ARegion of 0 or less matches no entry.
    for (int i = 0; i < AItems.size(); ++i)
        if (AItems[i].ID == ARegion && ARegion > 0)
            return i;
    return 0;
}

TOutputDeviceList TCardHeaderLists::BillDeviceItems(int ADevice, int& AIndex)
{
    TOutputDeviceList items;
    // Either export, the one for bills or the one for deposits, is enough to offer the e-invoice
    // device.
    const bool eInvoice = THotelSetupTX::SettingBool(hsBillExportOIOXML, 0)
                          || THotelSetupTX::SettingBool(hsOioXmlExportDeposit, 0);
    AIndex = TOutputDeviceCustom::FillCustomerOutputList(items, eInvoice, ADevice);
    return items;
}

QStringList TCardHeaderLists::FlagValues()
{
    return TCustomerCardXX::FlagLookups();
}

bool TCardHeaderLists::CapitalLetters()
{
    return THotelSetupTX::SettingBool(hsCapitalLetters, 0);
}

QStringList TCardHeaderLists::CapitalizedFields()
{
    return {QStringLiteral("edtFirstName"), QStringLiteral("edtMiddlename"), QStringLiteral("edtLastName"),
            QStringLiteral("edtSuffix"),    QStringLiteral("EditAddress1"),  QStringLiteral("EditAddress2"),
            QStringLiteral("EditAddress3"), QStringLiteral("EditCity")};
}

} // namespace vendrix
