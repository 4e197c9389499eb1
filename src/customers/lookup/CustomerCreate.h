#pragma once
// A new customer from what a search was typed with: the choice of its kind, the
// user's access to that kind's card and the card opened as a new customer,
// pre-filled; when the card is saved its number goes back to the caller. The
// three forms match the search dialogs' "New", the result grid's "New" and a
// caller that has a complete address found elsewhere.

#include "types/ChosenType.h"

#include <QObject>
#include <QString>

namespace vendrix {

// What a search dialog's "New" hands over (one name is filled at a time).
struct TSearchDialogNewCustomer {
    int NewCustomer = 0;
    QString CompanyName;
    QString ContactPerson;
    QString AgencyName;
    QString AgentName;
    QString GuestFirstName;
    QString GuestLastName;
    QString PhoneNumber;
    QString SENo;
    QString IATANo;
    QString EANNo;
    QString MemberCardNumber;
    QString Email;
    int AutomaticLinkNumber = 0;
    QObject* ParentForm = nullptr;
};

// A complete address found elsewhere.
struct TFoundCustomerAddress {
    QString Name;
    QString FirstName;
    QString Address1;
    QString ZipCode;
    QString City;
    QString Phone;
    QString Mobile;
    QString MemberCardNumber;
    QString Email;
    QString WWWAddress;
    QString CountryCode;
    QObject* ParentForm = nullptr;
};

class TCustomerCreate {
public:
    // The search dialogs' form: the number is 0 unless a card was saved; the modal
    // result is mrYes after a saved card, mrCancel after a card closed unsaved,
    // mrNone after the kind choice's Close, mrAbort after its "New res.".
    static void CreateCustomer(const TSearchDialogNewCustomer& ANew, int& ACustomerNumberSelected, int& AModalResult);
    // The result grid's form: mrOk after a saved card, otherwise as above.
    static void CreateCustomer(TChosenType ASearchType, QObject* AParentForm, int AAutomaticLinkNumber,
                               const QString& APhoneNumber, const QString& ACellPhone, const QString& AFirstName,
                               const QString& ALastName, int& ACustomerNumberSelected, int& AModalResult);
    // The address form: mrOk after a saved card, the modal result left alone
    // otherwise; ACustomerType is the kind chosen.
    static void CreateCustomer(const TFoundCustomerAddress& AAddress, int& ACustomerNumberSelected, int& AModalResult,
                               TChosenType& ACustomerType);

    // The kind a search dialog's "New" starts the choice on.
    static TChosenType PresetType(const TSearchDialogNewCustomer& ANew);
};

} // namespace vendrix
