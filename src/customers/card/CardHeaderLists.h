#pragma once
// The header's lists without widgets: the spoken languages, the regions of the
// chosen country, the bill devices, the values the four flag fields suggest (one
// read for all four) and which name and address fields get capitals.

#include "customers/card/CardAgreements.h"
#include "session/output/OutputDeviceCustom.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace vendrix {

// One item of the region list: "<None>" carries the ID -1.
struct TCardRegionItem {
    int ID = -1;
    int CountryID = -1;
    QString Name;
    QString Abbreviation;
    bool operator==(const TCardRegionItem&) const = default;
};

class TCardHeaderLists {
public:
    TCardHeaderLists() = delete;

    // With the language display on: "<None>" (-1), then the active languages by
    // their shown name (the ISO name where none is given), sorted; empty otherwise.
    static QList<TCardListItem> LanguageItems();
    // "<None>", then the regions of the country (only "<None>" without a country).
    static QList<TCardRegionItem> RegionItems(int ACountryNumber);
    // The item of the region; 0 ("<None>") when none carries it.
    static int RegionIndex(const QList<TCardRegionItem>& AItems, int ARegion);
    // The bill devices a customer may prefer (e-invoice with an e-invoice export)
    // and the item of ADevice (-1 when the list lacks it).
    static TOutputDeviceList BillDeviceItems(int ADevice, int& AIndex);
    // The suggestions of the flag fields: every value of any of the four flag
    // columns, read once for all four; none without auto-completion.
    static QStringList FlagValues();
    // Whether the fields get capitals (hsCapitalLetters).
    static bool CapitalLetters();
    // The names of the fields that get capitals.
    static QStringList CapitalizedFields();
};

} // namespace vendrix
