#pragma once
// The result grid's controller, widget-free: runs one search in the customer
// register from a kind of search string and a customer type, keeps the rows the
// grid lists, the criteria list above it and the hit count, and hands back the
// customer chosen. A contact person already linked elsewhere is refused when a
// contact may have one link only; the choice is recorded among the user's
// recently used customers in a unit of its own after it is made.

#include "customers/search/CustomerSearchFX.h"
#include "customers/lookup/CustomerSearchTL.h"
#include "types/ChosenType.h"

#include <QString>
#include <QUrl>
#include <memory>
#include <vector>

namespace vendrix {

namespace CustomerFXComponents {
class TCustomerFX;
}
class TCustomerSearchXX;

// One listed customer, as the grid shows it.
struct TCustomerSearchRow {
    QString Title;
    QString FirstName;
    QString LastName;
    QString FullName;
    QString Address;
    QString ZipCode;
    QString City;
    QString Phone;
    QString Mobile;
    QString MemberCardNumber;
    QString CompanyNumber;
    QString IATANumber;
    QString EAN;
    // Six digits.
    QString CustomerNumber;
    QString CustomerType;
    int CustomerTypeNumber = 0;
    QString Country;
    QString MailAddress;
    QString WWWAddress;
    // The customer this contact person is linked to; empty without a link (or
    // when links are not asked for).
    QString CustomerLinkNumber;
    // The room number the customer owns; 0 without one.
    int OwnerRoomNumber = 0;
    QString HotelName;
};

// One line of the criteria list: what was searched by, checked when given.
struct TSearchCriterionItem {
    QString Text;
    bool Checked = false;
};

// The address a click on a grid's mail (AMail) or home-page cell opens: "mailto:"
// or "http://" and the cell's text (a leading "mailto:" or "http://" dropped
// first; a home page stored with "https://" keeps it). Empty for an empty cell
// and for a text that makes no such address.
QUrl CustomerSearchLink(bool AMail, const QString& ACell);

class TCustomerSearchResultXX {
public:
    // AOwner: the search dialog whose fields an stAll search reads; without one an
    // stAll search sets no criteria.
    explicit TCustomerSearchResultXX(const TCustomerSearchXX* AOwner = nullptr);
    ~TCustomerSearchResultXX();

    TCustSearchType SearchMode = stAll;
    TCustSearchType SearchTypeCustomer = stAll;
    TChosenType SearchType = ctNotDefined;
    int AutomaticLinkNumber = 0;
    // In a links search: the customer whose links are searched.
    int SelectedCustomerNumber = 0;
    QString SelectedCustomerName;
    TChosenType SelectedCustomerType = ctNotDefined;

    const QString& SearchString() const { return FSearchString; }
    // Stored upper-cased.
    void SetSearchString(const QString& AValue);
    bool IncludeCustomerLinkNumber() const { return FIncludeLink; }
    void SetIncludeCustomerLinkNumber(bool AValue) { FIncludeLink = AValue; }
    // The database holds more than one hotel: the hotel name column is shown.
    bool IsRozude() const { return FIsRozude; }

    // Runs the search and fills the rows; true when a customer was found.
    bool UpdateSearch();
    const std::vector<TCustomerSearchRow>& Rows() const { return FRows; }
    const std::vector<TSearchCriterionItem>& CriteriaItems() const { return FCriteriaItems; }
    // "1 hit", "n hits".
    QString HitLabel() const;
    // The words of the last search, for a new customer or an outside search.
    const QString& SearchFirstName() const { return FSearchFirstName; }
    const QString& SearchLastName() const { return FSearchLastName; }
    const QString& SearchPhoneNumber() const { return FSearchPhone; }
    const QString& SearchCellPhoneNumber() const { return FSearchCellPhone; }

    // Takes row ARow as the choice (and records it as recently used); false with
    // the message to show when the row may not be chosen.
    bool Choose(int ARow, QString& ARefusal);
    // The room id of the room the chosen customer owns in the login hotel; -1
    // without one.
    int OwnerHouseNumberSelected() const;

    // The grid's text of a customer type number ("Guest" ... "Contact Person").
    static QString CustomerTypeText(int ACustomerTypeNumber);

private:
    void ApplyCriteria(CustomerFXComponents::TCustomerFX& AQuery);
    void ApplyAll(CustomerFXComponents::TCustomerFX& AQuery);
    QString Read(const char* ATag);
    void FillRows(CustomerFXComponents::TCustomerFX& AQuery);

    const TCustomerSearchXX* FOwner;
    std::unique_ptr<CustomerFXComponents::TCustomerFX> FQuery;
    QString FSearchString;
    bool FIncludeLink = false;
    bool FIsRozude = false;
    int FOwnerRoom = -1;
    // Not empty: only customers of these kinds are listed.
    TChosenTypeSet FKinds;
    std::vector<TCustomerSearchRow> FRows;
    std::vector<TSearchCriterionItem> FCriteriaItems;
    QString FSearchFirstName;
    QString FSearchLastName;
    QString FSearchPhone;
    QString FSearchCellPhone;
};

} // namespace vendrix
