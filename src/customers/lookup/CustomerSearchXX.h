#pragma once
// The customer search dialog's controller, widget-free: the criteria the user
// typed, how typing one empties the others, the search string made of them, the
// kind of customer they name, when the search button is enabled, where the
// dialog may search, the user's last used customers and the search itself in the
// customer register with its hand-back of the chosen customer. The dialogs lay
// out the fields and show what this answers.

#include "customers/lookup/CustomerSearchTL.h"
#include "types/ChosenType.h"

#include <QDateTime>
#include <QString>
#include <array>
#include <functional>
#include <vector>

namespace vendrix {

class TCustomerSearchResultXX;

// One of the user's last used customers.
struct TLastUsedCustomer {
    int CustomerNumber = 0;
    // Six digits.
    QString Number;
    QString Name;
    QDateTime TimeStamp;
};

// How a search ended, as the dialog closes with it.
struct TCustomerSearchAnswer {
    int ModalResult = 0;
    int CustomerNumber = 0;
    QString CustomerName;
    // The room id the chosen customer owns in the login hotel; -1 without one.
    int OwnerHouseNumber = -1;
    // Nothing was found: the dialog says "Customer not found" and stays open.
    bool NotFound = false;
};

class TCustomerSearchXX {
public:
    TCustomerSearchXX();

    const QString& Text(TSearchField AField) const { return FTexts[AField]; }
    // Sets a field as typed; a field that now holds text empties the others (a
    // guest's first and last name keep each other). Returns the fields emptied.
    std::vector<TSearchField> SetText(TSearchField AField, const QString& AValue);
    void Clear();

    // The start-focus tag of a field; 999 for the plain fields, -1 for the owner room.
    static int Tag(TSearchField AField);
    // Whether a field takes digits only.
    static bool DigitsOnly(TSearchField AField);
    // The first of AVisible whose tag is ATag (the start-focus setting); sfCompanyName
    // when none is.
    static TSearchField StartFocus(int ATag, const std::vector<TSearchField>& AVisible);

    // The tagged search string of the fields.
    QString BuildCriteria() const;
    // The kind of customer the fields name; ctNotDefined for any kind.
    TChosenType CriteriaCustomerType() const;
    // Any criterion typed (the search button of the own register).
    bool AnyCriterion() const;
    // A field that names one customer (bonus card, customer number, IATA, EAN,
    // CPR/card) is given.
    bool UniqueKeyGiven() const;
    bool CanSearchDirectory(bool ADirectoryEnabled) const;
    bool CanSearchHostel(bool AHostelHotel) const;
    // Whether the search button is enabled in AMode.
    bool SearchEnabled(TCustomerSearchMode AMode, bool ADirectoryEnabled, bool AHostelHotel) const;

    // The modes offered at the login hotel, in the order the dialog lists them.
    static std::vector<TCustomerSearchMode> OfferedModes(bool ABestWesternEnabled);
    // The index the mode group starts on: the setting's, the first when out of range.
    static int StartModeIndex(int ACount);

    // The 11 characters of a swiped hostel card that end one before its last;
    // a short code gives what it has.
    static QString SwipedBonusCard(const QString& ACode);
    // The status a new reservation starts with (a reservation status): AStatus, or
    // the hotel's default when it is -1; anything but 1 to 4 is Confirmed (0).
    static int InitialStatus(int AStatus, int AHotelDefault);

    // The user's last used customers, newest first, each customer once.
    void LoadLastUsed(int AUserIdNumber, bool AIncludeDeletedCustomers);
    const std::vector<TLastUsedCustomer>& LastUsed() const { return FLastUsed; }
    int LastUsedIndex() const { return FLastUsedIndex; }
    // Up (-1) and Down (+1), kept within the list.
    void MoveLastUsed(int ADelta);
    void SetLastUsedIndex(int AIndex);

    // The signed-in user may write function AFunction of the customer register
    // (29: new customers from a search).
    static bool MayWrite(int AFunction);

    // The not-wanted warning of a customer (the setting's text, a line break and
    // the customer's first note page); empty when the customer is welcome.
    static QString NotWantedText(int ACustomerNumber);

    // The search in the own register. AShowGrid shows the result grid and answers
    // its modal result; it is not called when a unique key found one customer.
    TCustomerSearchAnswer Search(const std::function<int(TCustomerSearchResultXX&)>& AShowGrid,
                                 int AAutomaticLinkNumber = 0) const;

private:
    std::array<QString, kSearchFieldCount> FTexts;
    std::vector<TLastUsedCustomer> FLastUsed;
    int FLastUsedIndex = -1;
};

} // namespace vendrix
