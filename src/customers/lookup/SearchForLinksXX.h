#pragma once
// The links search's controller, widget-free: which kinds of customer a customer
// of a kind may be linked to, how typing one criterion empties the others, the
// search kind and string the criteria make, and the search in the result grid's
// links mode (the customer himself and those linked to him left out).

#include "customers/search/CustomerSearchFX.h"
#include "customers/lookup/CustomerSearchTL.h"
#include "types/ChosenType.h"

#include <QObject>
#include <QString>
#include <array>
#include <functional>
#include <vector>

namespace vendrix {

class TCustomerSearchResultXX;

enum TLinkSearchField { lfLastName, lfFirstName, lfPhone, lfCustNo, lfIATA, lfCompNo, lfMail };
constexpr int kLinkSearchFieldCount = lfMail + 1;

// One entry of the search-type list: a kind and its header text.
struct TLinkSearchEntry {
    TChosenType Type = ctNotDefined;
    QString Header;
};

struct TLinkSearchAnswer {
    int ModalResult = 0;
    int CustomerNumber = 0;
    QString CustomerName;
    TChosenType CustomerType = ctNotDefined;
    bool NotFound = false;
};

class TSearchForLinksXX {
public:
    // The customer being edited, the kind of search (csLinks, else contact
    // persons) and the customer whose links are searched.
    TChosenType CustomerType = ctGuest;
    TCustomerSearchType SearchType = csLinks;
    int SelectedCustomerNumber = 0;

    // The entries for CustomerType and SearchType, in the order listed.
    std::vector<TLinkSearchEntry> Entries() const;
    // "Searching for link" or "Searching for Contactperson".
    QString Caption() const;
    // A person's kind is searched by first and last name, others by name, IATA and
    // company number.
    static bool PersonEntry(TChosenType AType) { return AType == ctGuest || AType == ctContactPerson; }

    const QString& Text(TLinkSearchField AField) const { return FTexts[AField]; }
    // Sets a field as typed; one that now holds text empties the others (first and
    // last name keep each other). Returns the fields emptied.
    std::vector<TLinkSearchField> SetText(TLinkSearchField AField, const QString& AValue);
    // An IATA number was typed: the search-type list stays disabled.
    bool TypeListDisabled() const { return FTypeListDisabled; }
    bool SearchEnabled() const;

    // The search kind and string the first given criterion makes.
    struct TSearchKind {
        int Kind = 0; // a TCustSearchType
        QString Text;
    };
    TSearchKind SearchKind() const;

    // Searches customers of AType; AShowGrid shows the result and answers its
    // modal result. Nothing found: "Customer not found" over AOver, mrNone.
    TLinkSearchAnswer Search(TChosenType AType, const std::function<int(TCustomerSearchResultXX&)>& AShowGrid,
                             QObject* AOver = nullptr) const;

private:
    std::array<QString, kLinkSearchFieldCount> FTexts;
    bool FTypeListDisabled = false;
};

} // namespace vendrix
